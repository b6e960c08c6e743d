/*
 * Builds the staff list window and keeps it in step with the game session's staff model, which
 * m_Model points to and which session calls replace. The frame, hire button and patrol button are
 * made once; the list pool and uniform swatch belong to the current tab, so a tab switch runs
 * ReleaseTab and then BuildTab. Rows are filled through FillRows, whether after a hire, a scroll
 * or a change flag seen in Update. Input enters through OnEvent, which offers an event to one
 * handler after another until one takes it, while the touch callbacks serve patrol mode. Patrol
 * mode is shared with other windows by an event that carries the sender's name.
 */
#include "hud/screens/info/LoListStaff.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_LIST_STAFF, HUD_OPEN_LAYOUT, lo_list_staff_create) { return new LoListStaff(); }

namespace {

constexpr const char* TAB_NAME = "StaffListTab%d";
constexpr const char* ROW_NAME = "StaffListView%d";
constexpr const char* UNIFORM_PREFIX = "StaffListUniformColor";
constexpr const char* PATROL_EVENT = "ListStaffPatrol";
constexpr const char* TITLE_KEYS[LoListStaff::TAB_COUNT] = {"HUD_STAFF_STAFF_HANDYMEN", "HUD_STAFF_STAFF_MECHANICS",
                                                            "HUD_STAFF_STAFF_SECURITY_GUARDS",
                                                            "HUD_STAFF_STAFF_ENTERTAINERS"};
// Tabs 0 to 2 get a colour swatch; tab 3, the entertainers, shows a costume per row instead.
constexpr int UNIFORMED_TYPES = 3;
// A tab index, compared with the row type in BuildRow, not a number of people.
constexpr int ENTERTAINERS = 3;
constexpr int MAX_INFO_COLOUR = 31;

// The hire, patrol and uniform buttons are anchored to the frame's right edge, so their x values
// are negative and run leftwards: uniform at -12, patrol at -32, hire at -105.
constexpr float HIRE_X = -105.0f;
constexpr float HIRE_WIDTH = 126.0f;
constexpr float HIRE_HEIGHT = 20.0f;
constexpr float HEADER_Y = -30.0f;
// In the header row, right of the hire button (clear of the list below).
constexpr float UNIFORM_X = -12.0f;
// The top edge of the list. BuildTab places views by their centre and therefore subtracts half the
// list height from it.
constexpr float LIST_Y = -50.0f;
constexpr int POOL_ROWS = 12;
constexpr int COSTUME_REGION = 210;
constexpr float PATROL_X = -32.0f;
constexpr int PATROL_CURSOR = 10;
// Persons, paths and land: whatever a park tap can find a nearest member from.
constexpr uint32_t NEAREST_PICK_MASK = 0x81001;

constexpr float PATROL_TINT[4] = {0.25f, 0.5f, 1.0f, 1.0f};

// A square picture of the UI sheet with its left edge at x.
GUIView* make_icon(int layer, GUIObject* parent, const char* id, int region, float x, float size, const float tint[4]) {
    // Views are positioned by their centre, hence the added half size: an icon of size 16 with its
    // left edge at 100 is centred at 108.
    GUIView* view =
        screen_view(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, x + size / 2.0f, 0.0f, size, size, tint);
    if (view == nullptr)
        return nullptr;
    view->SetTexture(hud_ui_item(HUD_ITEM_UI), region, false, true);
    // The icon must not catch a tap that is meant for the row it sits on.
    view->SetCanCollide(false);
    view->SetId(id);
    return view;
}

// The context is cast to a Locator without a check, so whoever passes this callback on must pair
// it with a Locator's address, as Hire does.
HudLayout* open_staff_window(void* context) {
    return HudGame::OpenStaffInfoForObject(*static_cast<const Locator*>(context));
}

HudLayout* open_staff_window_first_tab(void* context) { return HudGame::OpenStaffInfoFirstTab(context); }

}  // namespace

// The model is fetched before any widget is made because the tab pictures are read from it.
// BuildControls needs the frame's main view and is skipped if the frame could not be built, while
// BuildTab still runs and checks the parts it uses. PlaceOpened comes last, once the tab has set
// the width and height.
LoListStaff::LoListStaff() : LoInfoList(SLOT_COUNT, TAB_COUNT, BASE_WIDTH, BODY_HEIGHT) {
    if (g_GameSession != nullptr) {
        g_GameSession->OpenStaffList();
        m_Model = g_GameSession->BuildStaffList(0);
    }
    ShowTabPictures();
    if (BuildListFrame(HUD_PLACE_TOP_AT_POINTER, true, BASE_WIDTH, BASE_HEIGHT, TAB_NAME))
        BuildControls();
    BuildTab();
    m_Tabs.Apply(m_Tab);
    PlaceOpened();
}

LoListStaff::~LoListStaff() {
    if (g_GameSession != nullptr)
        g_GameSession->CloseStaffList();
    // The session has just closed the list, so the pointer is dropped before the widgets are torn
    // down.
    m_Model = nullptr;
    ReleaseWidgets();
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoListStaff::BuildControls() {
    HudTemplates& t = *g_HudTemplates;
    // The template object is shared by the whole HUD and keeps its settings between calls, so each
    // button starts from a reset.
    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonSize(HIRE_WIDTH, HIRE_HEIGHT);
    GUIButtonFrame* hire = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
        return t.MakeTextButton(made, m_Frame.m_Main, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "", "StaffListHire", HIRE_X,
                                HEADER_Y);
    });
    if (GUIText* label = hire != nullptr ? hire->GetLabel() : nullptr) {
        label->SetPositionXY(0.0f, 0.0f);
        label->SetCharSize(INFO_TEXT_SIZE, INFO_TEXT_SIZE);
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        // The label may take 118 of the button's 126 units, and a longer wage text is scaled down
        // to stay inside.
        label->SetMaxWidth(true, HIRE_WIDTH - 8.0f);
        label->SetAutoScale(true, 0.1f);
    }
    m_Widgets[SLOT_HIRE] = hire;

    // Without this second reset the patrol button would inherit the hire button's style and size.
    t.Reset();
    t.UseButtonStyle33();
    // The same patrol picture serves every state; what changes between normal, pressed and toggled
    // is the frame behind it.
    t.SetButtonFrames(SCREEN_FRAME_PATROL, SCREEN_FRAME_PATROL, SCREEN_FRAME_PATROL, SCREEN_FRAME_PATROL,
                      SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_PRESSED,
                      SCREEN_FRAME_BUTTON_TOGGLED);
    t.SetButtonTintNormal(PATROL_TINT[0], PATROL_TINT[1], PATROL_TINT[2], PATROL_TINT[3]);
    t.SetButtonTintToggled(PATROL_TINT[0], PATROL_TINT[1], PATROL_TINT[2], PATROL_TINT[3]);
    GUIButtonIcon* patrol = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return t.MakeButton(made, m_Frame.m_Main, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "StaffListPatrol", PATROL_X,
                            HEADER_Y);
    });
    if (patrol != nullptr) {
        // Toggled (shown off) while patrol mode is off.
        patrol->SetToggle(true);
        patrol->SetToggleState(true);
    }
    m_Widgets[SLOT_PATROL] = patrol;
}

// Runs from BuildTab after the model has been rebuilt, since the wage differs by staff type. When
// NoMoney() holds or there is no model, the plain hire text is used. Otherwise the wage goes in
// brackets: the texts Hire, $50 and per month would give Hire ($50 per month).
void LoListStaff::LabelHire() {
    auto* hire = GUIButtonFrame::FromObject(m_Widgets[SLOT_HIRE]);
    if (hire == nullptr || hire->GetLabel() == nullptr)
        return;
    char label[NAME_BYTES * 3];
    if (NoMoney() || m_Model == nullptr) {
        utf8_copy_bounded(label, sizeof label, hud_text("HUD_STAFF_HIRE"));
    } else {
        char wage[NAME_BYTES];
        format_money(wage, sizeof wage, int64_t(m_Model->m_Wage));
        std::snprintf(label, sizeof label, "%s (%s %s)", hud_text("HUD_STAFF_HIRE"), wage, hud_text("HUD_PER_MONTH"));
    }
    hire->GetLabel()->SetText(label);
}

// Leaves the slot null on the entertainers' tab, and the other uniform methods treat a null slot
// as no swatch. On a tab switch ReleaseTab has already destroyed the previous button, so the slot
// can simply be overwritten here.
void LoListStaff::BuildUniformButton() {
    if (g_HudTemplates == nullptr || m_Frame.m_Main == nullptr || m_Tab >= UNIFORMED_TYPES)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.UseSwatchButtonStyle();
    GUIButtonIcon* button = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return t.MakeButton(made, m_Frame.m_Main, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "StaffListUniformColor", UNIFORM_X,
                            HEADER_Y);
    });
    if (button == nullptr)
        return;
    button->SetCheckParentCollision(false);
    button->SetToggle(true);
    m_Widgets[SLOT_UNIFORM] = button;
    PaintUniform(m_Model != nullptr ? m_Model->m_UniformColour : 0);
}

// Tints the swatch picture with the palette colour in all three button states, giving each state
// its own background frame. It finishes with the toggle on, which is the resting look;
// OnUniformEvent turns the toggle off while the selector is open.
void LoListStaff::PaintUniform(int colour) {
    GUIButtonIcon* button = GUIButtonIcon::FromObject(m_Widgets[SLOT_UNIFORM]);
    if (button == nullptr)
        return;
    HudColour swatch{};
    hud_palette_colour(colour, &swatch);
    DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
    struct Look {
        int m_State;
        int m_Back;
    };
    for (const Look& look :
         {Look{GUI_BUTTON_STATE_NORMAL, SCREEN_FRAME_BUTTON}, Look{GUI_BUTTON_STATE_DOWN, SCREEN_FRAME_BUTTON_PRESSED},
          Look{GUI_BUTTON_STATE_OFF, SCREEN_FRAME_BUTTON_TOGGLED}})
        button->SetStateImage(look.m_State, sheet, SCREEN_FRAME_SWATCH, false, swatch.m_Rgba, nullptr, nullptr, sheet,
                              look.m_Back, false, SCREEN_INK_WHITE);
    button->SetState(GUI_BUTTON_STATE_NORMAL);
    button->SetToggleState(true);
}

// ---- Tabs -----------------------------------------------------------------------------------------

void LoListStaff::BuildTab() {
    // m_Tab indexes TITLE_KEYS and is handed to the session, so a value out of range must stop
    // here.
    if (m_Tab < 0 || m_Tab >= TAB_COUNT) {
        engine_log("LoListStaff Error : Unknown tab");
        return;
    }
    // The model is rebuilt for this tab first, because the hire label and the swatch read their
    // wage and colour from it.
    if (g_GameSession != nullptr)
        m_Model = g_GameSession->BuildStaffList(m_Tab);
    m_Width = BASE_WIDTH;
    m_Height = BODY_HEIGHT;
    LabelHire();
    BuildUniformButton();

    if (m_Frame.m_Body != nullptr) {
        // With a body height of 100 the list is 95 high and its centre lies at -50 - 47.5 = -97.5,
        // which puts its top edge exactly at LIST_Y. The width becomes 260 - 4 = 256, the same
        // figure BuildRow works with.
        const float listHeight = m_Height - 5.0f;
        m_Widgets[SLOT_LIST] = m_Pool.Make(m_Layer, m_Frame.m_Main, m_Width - 4.0f, listHeight,
                                           LIST_Y - listHeight / 2.0f, ARROW_SIZE, ROW_HEIGHT, POOL_ROWS, true);
    }
    // Has to follow the pool's creation, as FillRows returns at once when there is no list.
    FillRows();
    ShowListTitle(hud_text(TITLE_KEYS[m_Tab]), NAME_BYTES * 2);
}

// Undoes what BuildTab made and leaves the hire and patrol buttons in place. Patrol mode is ended
// first because its tool was started for the old tab's staff type.
void LoListStaff::ReleaseTab() {
    if (m_PatrolMode)
        StopPatrolMode();
    m_Pool.Release();
    m_Widgets[SLOT_LIST] = nullptr;
    lo_box_destroy(m_Widgets[SLOT_UNIFORM]);
    m_Widgets[SLOT_UNIFORM] = nullptr;
    // Update uses this value to index m_Widgets, and the uniform button it would point at has just
    // been destroyed.
    m_SelectorOpener = -1;
}

// ---- Rows ------------------------------------------------------------------------------------------

void StaffPoolRow::ReleaseChildren() {
    // This version takes the place of the base one, so the common children have to be released by
    // an explicit call before the staff icons.
    InfoPoolRow::ReleaseChildren();
    lo_box_destroy(m_Patrol);
    for (GUIView* work : m_Work)
        lo_box_destroy(work);
}

// The one route by which rows reach the screen. It reads the total count, lets FillPool work out
// which part is visible, has the session fill just that part, and then builds a row view for each
// entry.
void LoListStaff::FillRows() {
    if (m_Pool.GetList() == nullptr || g_GameSession == nullptr)
        return;
    m_Model = g_GameSession->GetStaffListData();
    FillPool(
        info_clamp_count(m_Model != nullptr ? m_Model->m_Count : 0, STAFF_LIST_MAX), STAFF_LIST_ROWS,
        [&](int first, int count) {
            // The fill may hand back another model pointer, so m_Model is updated before any row
            // is read from it. The row builder below dereferences m_Model without a check and
            // depends on the zero returned here for a null model.
            m_Model = g_GameSession->FillStaffListRows(first, count);
            return m_Model != nullptr ? m_Model->m_RowCount : 0;
        },
        [&](int i, int position) { BuildRow(i, position, m_Model->m_Rows[i]); });
    // The rows now show the current state, so the change flags are cleared to keep Update from
    // refreshing again for the same change.
    g_GameSession->ClearStaffListChanges();
}

// Lays a row out as name, patrol mark, work icons and action, measured from e, the left edge of
// the patrol mark. With w = 256, e is 92.8 plus the type's ICON_SLOTS times f. ICON_SLOTS and
// VALUE_SLOTS add up to 5 for every type, so the action text starts at 90.8 + 5f on all tabs, and
// a type with fewer icons gives the spare room to the name.
void LoListStaff::BuildRow(int i, int position, const StaffListRow& source) {
    const float r = ROW_HEIGHT;
    const float w = m_Width - 4.0f;
    if (m_Pool.PrepareRow(i, position, ROW_NAME, w) == nullptr)
        return;
    PoolRow& row = m_Pool[i];
    const float f = 0.75f * r;
    // Room for the type's icons after the name: none, two orders, the patrol only, a costume.
    static constexpr float ICON_SLOTS[TAB_COUNT] = {0.0f, 2.0f, 4.0f, 3.0f};
    // Icon columns between e and the action text, counting the patrol mark: five for handymen,
    // three for mechanics, one for guards and two for entertainers. Change an entry together with
    // its partner in ICON_SLOTS, or the action column will shift between tabs.
    static constexpr int VALUE_SLOTS[TAB_COUNT] = {5, 3, 1, 2};
    const int type = m_Tab >= 0 && m_Tab < TAB_COUNT ? m_Tab : 0;
    const float e = 0.3f * w + 16.0f + ICON_SLOTS[type] * f;
    // This is the value that comes back from GetSelectedItem when the row is tapped, and it
    // decides whose window opens.
    row.m_Item = source.m_Sprite;

    // A local copy, because the fitting below is given the buffer to shorten and the model's own
    // text must stay whole.
    char name[STAFF_LIST_TEXT_BYTES];
    utf8_copy_bounded(name, sizeof name, source.m_Name);
    row.m_Desc = info_list_row_text(m_Layer, row.m_View, "ListDesc", GUI_ANCHOR_LEFT, 2.0f, GUIText::JUSTIFY_LEFT,
                                    info_row_name_ink(), name);
    // The text starts at 2 and gets e - 6 units, so it ends at least 4 units before the patrol
    // mark.
    if (row.m_Desc != nullptr)
        fit_text_to_width(name, sizeof name, row.m_Desc, e - 6.0f, INFO_TEXT_SIZE, INFO_TEXT_SIZE);

    if ((source.m_Flags & STAFF_ROW_PATROL) != 0)
        row.m_Patrol = make_icon(m_Layer, row.m_View, "ListPatrol", SCREEN_FRAME_PATROL, e, f, PATROL_TINT);
    // The costume number is an offset into the sheet, so costume 3 uses region 213. The picture is
    // a full row high, unlike the other icons at three quarters.
    if (type == ENTERTAINERS) {
        row.m_Work[0] =
            make_icon(m_Layer, row.m_View, "ListWork1", COSTUME_REGION + source.m_Costume, e + f, r, SCREEN_INK_WHITE);
    } else if (type == 1 || type == 0) {
        // Handymen orders are flag bits 0 to 3 and mechanics orders are bits 4 and 5. For a
        // mechanic with k = 1 the test is 1 << 5 = 0x20, and the icon is the region after
        // SCREEN_FRAME_INSPECT, placed at e + 2f. The regions of one type must therefore stay
        // consecutive in the sheet. Guards have no order icons.
        const int icons = type == 1 ? 2 : 4;
        const int shift = type == 1 ? 4 : 0;
        const int region = type == 1 ? SCREEN_FRAME_INSPECT : SCREEN_FRAME_SWEEP;
        for (int k = 0; k < icons; ++k) {
            // A missing order leaves its column empty instead of moving the next icon left, so the
            // same order lines up across rows.
            if ((source.m_Flags & (1u << (shift + k))) == 0)
                continue;
            char id[24];
            std::snprintf(id, sizeof id, "ListWork%d", k + 1);
            row.m_Work[k] = make_icon(m_Layer, row.m_View, id, region + k, e + f * float(k + 1), f, SCREEN_INK_WHITE);
        }
    }

    char action[STAFF_LIST_TEXT_BYTES];
    utf8_copy_bounded(action, sizeof action, source.m_Action);
    const float valueX = e + f * float(VALUE_SLOTS[type]) - 2.0f;
    row.m_Value = info_list_row_text(m_Layer, row.m_View, "ListVal", GUI_ANCHOR_LEFT, valueX, GUIText::JUSTIFY_LEFT,
                                     info_row_value_ink(false), action);
    if (row.m_Value != nullptr) {
        // Gives the action what is left of the row less a margin of 4. If rows were 20 high, f
        // would be 15, the text would start at 165.8 and 86.2 units would remain.
        row.m_Value->SetMaxWidth(true, w - valueX - 4.0f);
        row.m_Value->SetAutoScale(true, 0.1f);
    }
}

// ---- Hiring and members' windows -------------------------------------------------------------------

void LoListStaff::Hire() {
    if (g_GameSession == nullptr || m_Tab < 0 || m_Tab >= TAB_COUNT)
        return;
    // The returned model carries the outcome in flags: m_Hired with the new member's locator, or
    // m_HireFailed with an error text. If neither is set, nothing is shown.
    m_Model = g_GameSession->HireStaff(m_Tab);
    if (m_Model == nullptr)
        return;
    if (m_Model->m_Hired != 0) {
        // A copy: the next fill may change the model. Not on the map yet (x 0x8000): the window
        // is found and opened by the member's id, never by a position.
        Locator hired = m_Model->m_HiredStaff;
        // Clearing now keeps Update from seeing m_Hired later and handling the same hire a second
        // time.
        g_GameSession->ClearStaffListChanges();
        FillRows();
        info_raise_or_open(info_locator_subject(hired), open_staff_window, &hired);
    } else if (m_Model->m_HireFailed != 0) {
        // The error text lives in the model, so it is copied out before the flags are cleared and
        // the warning is opened.
        char error[STAFF_LIST_ERROR_BYTES];
        utf8_copy_bounded(error, sizeof error, m_Model->m_HireError);
        g_GameSession->ClearStaffListChanges();
        info_warn(error);
    }
}

void LoListStaff::OpenMemberWindow(int sprite) {
    OpenListed(LOCATOR_INFO_PERSON, sprite, LOCATOR_KIND_PERSON, open_staff_window);
}

// ---- Patrol mode --------------------------------------------------------------------------------------

bool LoListStaff::OnPatrolEvent(GUIObject* sender, int eventType) {
    // Takes every event from the patrol button, not just the release, so OnEvent does not go on to
    // test a press against the hire button or the rows.
    if (sender == nullptr || sender != m_Widgets[SLOT_PATROL] || g_HudManager == nullptr)
        return false;
    if (info_button_released(eventType)) {
        // The toggle flipped on activation: on (shown off) means patrol mode was switched off.
        auto* button = GUIButtonIcon::FromObject(sender);
        if (button != nullptr && button->GetToggleState())
            StopPatrolMode();
        else
            StartPatrolMode();
    }
    return true;
}

// The whole type's patrol areas are shown; other windows drop their own patrol editing.
void LoListStaff::StartPatrolMode() {
    // Sets the mode before announcing it. The event carries PATROL_EVENT as its name, which is how
    // OnNotify recognises this list's own announcement.
    if (g_GameSession == nullptr || m_Tab < 0 || m_Tab >= TAB_COUNT)
        return;
    if (auto* button = GUIButtonIcon::FromObject(m_Widgets[SLOT_PATROL]))
        button->SetToggleState(false);
    m_PatrolMode = true;
    g_GameSession->BeginStaffTypePatrolTool(m_Tab);
    if (g_HudEventManager != nullptr)
        g_HudEventManager->PushEvent(HUD_EVENT_PATROL_MODE, PATROL_EVENT, "");
}

void LoListStaff::StopPatrolMode() {
    // Also reached from ReleaseTab, where no click has flipped the button, so the toggle is set
    // here explicitly. Unlike OnNotify, this ends the session's tool as well, because the list
    // still owns it.
    m_PatrolMode = false;
    m_TapPending = false;
    if (auto* button = GUIButtonIcon::FromObject(m_Widgets[SLOT_PATROL]))
        button->SetToggleState(true);
    if (g_GameSession != nullptr)
        g_GameSession->EndStaffPatrolTool();
}

void LoListStaff::OnNotify(int kind, const char* name, const char* text) {
    (void)text;
    if (IsFinished() || kind != HUD_EVENT_PATROL_MODE || !m_PatrolMode)
        return;
    // The list's own announcement must be ignored, or starting patrol mode would switch it
    // straight off again. An event without a name counts as coming from another window.
    if (name != nullptr && std::strcmp(name, PATROL_EVENT) == 0)
        return;
    // The tool is the other window's now: only the mode's look goes.
    m_PatrolMode = false;
    m_TapPending = false;
    if (auto* button = GUIButtonIcon::FromObject(m_Widgets[SLOT_PATROL]))
        button->SetToggleState(true);
}

// A tap on the open park finds the member of the type nearest to it, whose window shows its
// patrol page with editing on.
void LoListStaff::PatrolTap(const MthVector2& at) {
    // A tap that lands on any HUD window is not meant for the park and is ignored.
    if (g_GameSession == nullptr || g_HudLayoutManager == nullptr || g_HudLayoutManager->IsPointOverLayout(at))
        return;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, int32_t(std::lround(at.x)),
                                                                int32_t(std::lround(at.y)), NEAREST_PICK_MASK);
    // A negative hit type means nothing was found under the tap, so there is no tile to search
    // from.
    if (pick.m_HitType < 0)
        return;
    // The pick refers to a record held by the session, so its tile is used here, before the next
    // lookup is made.
    const Locator* nearest = g_GameSession->FindNearestStaff(m_Tab, pick.m_TileX, pick.m_TileY);
    if (nearest == nullptr || locator_kind(*nearest) != LOCATOR_KIND_PERSON)
        return;
    // The member with its position, as a tap on it would give (the window's view opens there).
    const PickResult& member =
        g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, uint32_t(nearest->m_Id >> 8));
    // The lookup above drops the low 8 bits of the id, so 0x2A05 asks for index 0x2A, which is 42.
    // If it finds nothing, the locator from the nearest search is used instead.
    Locator locator = member.m_HitType != LOCATOR_HIT_NONE ? member.m_Locator : *nearest;
    // A window already open for this member is brought forward and switched to its first tab. One
    // that is finishing does not count, so a new window is opened in its place, provided
    // info_make_room agrees.
    if (HudLayout* open =
            g_HudLayoutManager->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, info_locator_subject(locator));
        open != nullptr && !open->IsFinished()) {
        open->Raise();
        open->Highlight();
        open->SelectTab(0);
        return;
    }
    if (info_make_room())
        open_staff_window_first_tab(&locator);
}

// ---- Uniform colour ------------------------------------------------------------------------------------

void LoListStaff::OpenUniformSelector(bool dragSelect) {
    // UNIFORM_PREFIX is passed along so that OnSelectorAnswer can tell this selector's buttons
    // from other senders. Without a model, colour 0 is preselected.
    if (g_HudLayoutManager == nullptr || m_Widgets[SLOT_UNIFORM] == nullptr)
        return;
    const int colour = m_Model != nullptr ? m_Model->m_UniformColour : 0;
    g_HudLayoutManager->OpenColourSelector(m_Widgets[SLOT_UNIFORM], UNIFORM_PREFIX, colour, dragSelect);
}

bool LoListStaff::OnUniformEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || sender != m_Widgets[SLOT_UNIFORM] || g_HudManager == nullptr)
        return false;
    // With a pointer the press opens the selector and the release ends the drag, so a colour can
    // be picked in one movement. In touch mode the press just clicks and the selector opens on
    // release.
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        if (screen_pointer_mode()) {
            // Recorded so that Update keeps the button lit while the pointer is held down;
            // OnTouchEnded clears it.
            m_SelectorOpener = SLOT_UNIFORM;
            OpenUniformSelector(true);
        }
    } else if (eventType == GUI_EVENT_RELEASE) {
        g_HudManager->PlayReleaseSoundPanned();
        if (screen_pointer_mode()) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndColourSelectorDrag();
        } else {
            OpenUniformSelector(false);
        }
        if (auto* button = GUIButtonIcon::FromObject(m_Widgets[SLOT_UNIFORM]))
            button->SetToggleState(false);
    }
    return true;
}

bool LoListStaff::OnSelectorAnswer(GUIObject* sender, int eventType) {
    // Interprets the index derived from the sender: -1 is not a selector button and leaves the
    // event to others, -2 restores the swatch's resting look without a colour change, and 0 to 31
    // is a palette colour to apply.
    if (eventType != GUI_EVENT_RELEASE)
        return false;
    const int n = HudLayoutManager::GetColourSelectorIndex(sender, UNIFORM_PREFIX);
    if (n == -1)
        return false;
    m_SelectorOpener = -1;
    auto* button = GUIButtonIcon::FromObject(m_Widgets[SLOT_UNIFORM]);
    if (n == -2) {
        if (button != nullptr)
            button->SetToggleState(true);
        return true;
    }
    // Only a palette colour, and only for a uniformed type still shown.
    if (n < 0 || n > MAX_INFO_COLOUR || m_Tab < 0 || m_Tab >= UNIFORMED_TYPES || button == nullptr ||
        g_GameSession == nullptr)
        return true;
    // The session's answer is painted rather than the request, so the swatch shows the colour
    // actually stored; n is used when no model comes back.
    m_Model = g_GameSession->SetStaffListUniformColour(m_Tab, n);
    PaintUniform(m_Model != nullptr ? m_Model->m_UniformColour : n);
    ShowTabPictures();
    return true;
}

// ---- Events ------------------------------------------------------------------------------------------

void LoListStaff::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // Asked before the window's own handlers, because the selector's buttons are recognised by
    // prefix and not by a slot of this window.
    if (OnSelectorAnswer(sender, eventType))
        return;
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_Tab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::SwitchTab:
        // The new tab is stored first since BuildTab reads it. The release must precede the build,
        // as both work on the same list and uniform slots.
        m_Tab = tab;
        m_Tabs.Apply(m_Tab);
        ReleaseTab();
        BuildTab();
        return;
    case InfoFrameAction::CurrentTabTapped: m_Tabs.Apply(m_Tab); return;
    case InfoFrameAction::Rename:
    case InfoFrameAction::None: break;
    }
    if (OnUniformEvent(sender, eventType))
        return;
    if (OnPatrolEvent(sender, eventType))
        return;
    if (sender == m_Widgets[SLOT_HIRE]) {
        // Other events on the hire button are swallowed, so one click hires one member.
        if (info_button_released(eventType)) {
            Hire();
        }
        return;
    }
    if (TakeRowChoice(sender, eventType))
        OpenMemberWindow(m_Pool.GetSelectedItem());
}

// In patrol mode each touch starts as a possible tap. OnTouchMoved withdraws it once the movement
// counts as a drag, so scrolling the park opens no window.
void LoListStaff::OnTouchBegan(int, const MthVector2&) { m_TapPending = m_PatrolMode; }

void LoListStaff::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (m_PatrolMode && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapPending = false;
}

void LoListStaff::OnTouchEnded(int, const MthVector2& at) {
    m_SelectorOpener = -1;
    // The flag is copied and cleared before PatrolTap runs, since that call can open or raise
    // windows.
    const bool tap = m_TapPending;
    m_TapPending = false;
    if (tap && m_PatrolMode && AcceptsInput())
        PatrolTap(at);
}

// ---- Per frame and refresh ---------------------------------------------------------------------------

bool LoListStaff::Update(float dt) {
    // The base update may finish the window, in which case none of the widgets below are touched.
    const bool finished = HudLayout::Update(dt);
    if (IsFinished())
        return finished;
    if (m_SelectorOpener >= 0 && screen_pointer_mode() && g_HudManager != nullptr)
        g_HudManager->IconButtonSetOn(m_Widgets[m_SelectorOpener]);
    info_follow_layer(m_Frame.m_Root, m_Pool.GetContent());
    // While the list is held the change flags are left standing, so the refresh happens on the
    // first update after it is let go.
    if (!m_Pool.IsHeld() && g_GameSession != nullptr) {
        const StaffListModel* model = g_GameSession->GetStaffListData();
        if (model != nullptr && (model->m_ListChanged != 0 || model->m_RowsChanged != 0 || model->m_Hired != 0 ||
                                 model->m_HireFailed != 0)) {
            Refresh();
            // FillRows clears the flags too, but not when it returns early for want of a list;
            // clearing here prevents a refresh on every frame.
            g_GameSession->ClearStaffListChanges();
        }
    }
    // Outside the held check on purpose: rows scrolled into view during a drag have to be filled
    // at once.
    if (m_Pool.TakeScrollChange())
        FillRows();
    HelixEngine* engine = HelixEngine::GetInstance();
    // The mouse where it hovers now (the HUD's own point is the last touch's).
    if (m_PatrolMode && screen_pointer_mode() && g_HudLayoutManager != nullptr && engine != nullptr &&
        !g_HudLayoutManager->IsPointOverLayout(engine->GetPointerPosition()))
        g_HudManager->SetCursor(PATROL_CURSOR);
    return finished;
}

// The tab icons wear the types' uniform colours.
void LoListStaff::ShowTabPictures() {
    if (m_Model != nullptr)
        TakeTabPictures(m_Model->m_TabImages);
}

void LoListStaff::Refresh() {
    if (IsFinished() || m_Pool.IsHeld())
        return;
    // A uniform colour set elsewhere comes with a refresh of every window.
    ShowTabPictures();
    // Comes before the refill, which can change the number of rows, so a list showing its end can
    // stay there.
    m_Pool.FollowEndIfShown(LIST_END_MARGIN);
    FillRows();
}
