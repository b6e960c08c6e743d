/*
 * Runs the window of one staff member as three pages, with m_CurrentTab choosing which build,
 * refresh and event code applies. The builders fill m_Info, create widgets in m_Widgets and then
 * call their refresh, which writes the record's values into those widgets. All pages use the same
 * slots from FIRST_PAGE_SLOT up, so one page has to be released before the next is built. Changes
 * by the player go to g_GameSession, and the sack question and costume list answer later through
 * events whose names carry the subject.
 */
#include "hud/screens/info/LoInfoStaff.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/peeps/peep_info_types.h"
#include "game/peeps/person_window_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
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
#include "hud/screens/common/SelectorRows.h"
#include "hud/screens/common/SpawnWidgets.h"

// The layout table reads a registration from one line.
// clang-format off
HUD_LAYOUT(LAYOUT_INFO_STAFF, HUD_OPEN_INFO_LAYOUT | HUD_OPEN_INFO_LAYOUT_FOR_OBJECT, lo_info_staff_create) {
    // clang-format on
    if (args.m_Form == HUD_OPEN_INFO_LAYOUT)
        return args.m_Locator != nullptr ? LoInfoStaff::Create(*args.m_Locator) : nullptr;
    // The object form passes an untyped pointer, and the cast relies on it pointing at a Locator.
    // Null gives no window.
    const auto* locator = static_cast<const Locator*>(args.m_Object);
    return locator != nullptr ? LoInfoStaff::CreateForObject(*locator) : nullptr;
}

namespace {

// Each of these names ends its prefix with the subject in uppercase hex, so subject 0x1A2B gives
// "InfoStaffPatrolOn1A2B". That is how windows on different members tell their events apart.
// SACK_YES repeats SACK_PREFIX, so the two have to change together.
constexpr const char* PATROL_EVENT = "InfoStaffPatrolOn%llX";
constexpr const char* SACK_PREFIX = "DeleteStaff%llX";
constexpr const char* SACK_YES = "DeleteStaff%llXDialogYes";
constexpr const char* COSTUME_PREFIX = "InfoStaffCostumeName%llX";
constexpr int SACK_DIALOG_KIND = 5;
constexpr int PATROL_CURSOR = 20;
// Persons, paths, land and the like: whatever a patrol cell can be picked on.
constexpr uint32_t PATROL_PICK_MASK = 528385;
constexpr float STATS_SECONDS = 1.0f;
constexpr size_t TEXT_BYTES = 256;
constexpr uint16_t THIS_YEAR = 0xFFFF;

constexpr LoInfoPerson::Shape SHAPE = {
    LoInfoStaff::WIDGET_SLOTS, LoInfoStaff::TAB_COUNT, 0, LoInfoStaff::FIRST_PAGE_SLOT, "StaffInfoTab%d",
    "InfoStaffText%llX",       "LoInfoStaff"};

}  // namespace

LoInfoStaff* LoInfoStaff::Create(const Locator& picked) {
    // The check comes before construction because returning null is how the window is refused; the
    // constructor has no such way out.
    if (!IsPerson(picked, SHAPE.m_Window))
        return nullptr;
    return new LoInfoStaff(picked, true);
}

LoInfoStaff* LoInfoStaff::CreateForObject(const Locator& locator) {
    if (!IsPerson(locator, SHAPE.m_Window))
        return nullptr;
    return new LoInfoStaff(locator, false);
}

LoInfoStaff::LoInfoStaff(const Locator& locator, bool resumeHold) : LoInfoPerson(SHAPE, locator) {
    // Locate follows the member by its id alone.
    m_View.SetFocusKind(0);
    // The page builders attach their widgets to m_Frame.m_Body, so the frame has to exist before
    // any page is built.
    BuildFrame(HUD_PLACE_AT_POINTER, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    Open(resumeHold);
}

LoInfoStaff::~LoInfoStaff() {
    m_View.PutBack();
    ReleaseWidgets();
}

// ---- Tabs -----------------------------------------------------------------------------------------

void LoInfoStaff::BuildTab() {
    // A slot number means something else on each page: slot 17 is the costume button on the orders
    // page but the first caption on the statistics page. A pressed slot must therefore not outlive
    // its page.
    m_PressedWidget = -1;
    m_View.BeginPage();
    switch (m_CurrentTab) {
    case TAB_PATROL: BuildPatrol(); return;
    case TAB_ORDERS: BuildOrders(); return;
    case TAB_STATISTICS: BuildStatistics(); return;
    default: engine_log("LoInfoStaff Error : Unknown tab"); return;
    }
}

void LoInfoStaff::RefreshTab() {
    if (!AcceptsInput())
        return;
    // The orders and statistics refreshes redraw from m_Info as it stands and do not call
    // FillInfo, so they show new values only after something else has updated the record.
    switch (m_CurrentTab) {
    case TAB_PATROL: RefreshPatrol(); return;
    case TAB_ORDERS: RefreshOrders(); return;
    case TAB_STATISTICS: RefreshStatistics(); return;
    default: return;
    }
}

// The page's widgets go; the member this window holds is put back and its editing ended first.
void LoInfoStaff::ReleasePage() {
    m_View.EndPage();
    // This has to come before the slots are released, because StopPatrolEditing still sets the
    // toggle state of the patrol button.
    if (m_PatrolEditing)
        StopPatrolEditing();
    ReleasePageSlots();
    // Zero marks an unused row. Ids left behind would make OrderToggleSlot report slots of a page
    // that is gone.
    for (int& id : m_OrderIds)
        id = 0;
    m_PressedWidget = -1;
}

// The argument is ignored and no page is switched. Unless the patrol page is already current and
// its button exists, the call does nothing.
void LoInfoStaff::SelectTab(int) {
    if (m_CurrentTab == TAB_PATROL && m_Widgets[PATROL_BUTTON] != nullptr)
        StartPatrolEditing();
}

// ---- The HUD's calls ------------------------------------------------------------------------------

bool LoInfoStaff::Update(float dt) {
    // The base result is kept and returned on every path, so a window that no longer accepts input
    // can still report that it has finished.
    const bool finished = HudLayout::Update(dt);
    if (!AcceptsInput())
        return finished;
    const bool pointer = g_HudManager != nullptr && g_HudManager->IsMouseUI();
    // Repeated on each update to keep the pressed button lit under the mouse. In practice this is
    // the costume button while its list is open; setting m_PressedWidget to -1 ends it.
    if (pointer && m_PressedWidget >= 0)
        g_HudManager->ButtonSetOn(GetWidget(m_PressedWidget));
    switch (m_CurrentTab) {
    case TAB_PATROL:
        m_View.StepViews();
        RefreshPatrol();
        m_View.StepControls();
        break;
    case TAB_ORDERS: HudLayoutManager::ShowSelectedEntryOnButton(m_Widgets[ORDERS_COSTUME], &m_CostumeRows); break;
    case TAB_STATISTICS:
        m_StatsTimer += dt;
        // The timer restarts from zero and drops the remainder. With steps of 0.4 s it reaches
        // 0.4, 0.8 and 1.2, refreshes on the third step and then counts from 0 again.
        if (m_StatsTimer > STATS_SECONDS) {
            m_StatsTimer = 0.0f;
            RefreshStatistics();
        }
        break;
    default: break;
    }
    // The mouse where it hovers now (the HUD's own point is the last touch's).
    HelixEngine* engine = HelixEngine::GetInstance();
    // The patrol cursor is shown only where a click could reach the park, so it is not set while
    // the mouse is over a window.
    if (pointer && m_PatrolEditing && g_HudLayoutManager != nullptr && engine != nullptr &&
        !g_HudLayoutManager->IsPointOverLayout(engine->GetPointerPosition()))
        g_HudManager->SetCursor(PATROL_CURSOR);
    return finished;
}

void LoInfoStaff::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // The sack answer names this window's subject; it is heard on every page.
    if (eventType == GUI_EVENT_RELEASE && info_is_own_name(sender->GetId(), SACK_YES, GetSubject())) {
        Sack();
        return;
    }
    // The current page sees the event first and returns true to consume it. Only what the page
    // declines reaches the frame.
    if (m_CurrentTab == TAB_PATROL && OnPatrolEvent(sender, eventType))
        return;
    if (m_CurrentTab == TAB_ORDERS && OnOrdersEvent(sender, eventType))
        return;
    FrameEvent(sender, eventType);
}

void LoInfoStaff::OnNotify(int kind, const char* name, const char* text) {
    // StartPatrolEditing pushes this event under the window's own name, and the name test below
    // keeps a window from switching itself off on its own event. While the window is open the
    // event stops here even if nothing changes; other kinds go on to LoInfoPerson.
    if (!IsFinished() && kind == HUD_EVENT_PATROL_MODE) {
        // Another window took the patrol tool: this one stops showing its editing, the tool is
        // the other's now.
        if (m_CurrentTab == TAB_PATROL && m_PatrolEditing && !info_is_own_name(name, PATROL_EVENT, GetSubject())) {
            m_PatrolEditing = false;
            if (GUIButtonIcon* patrol = info_button_icon(m_Widgets[PATROL_BUTTON]))
                patrol->SetToggleState(true);
        }
        return;
    }
    LoInfoPerson::OnNotify(kind, name, text);
}

void LoInfoStaff::OnTouchBegan(int, const MthVector2& at) {
    if (!AcceptsInput() || m_CurrentTab != TAB_PATROL)
        return;
    m_View.OnTouchBegan(at);
    // Each touch starts as a possible tap. Moving beyond the drag threshold clears the flag, and
    // OnTouchEnded toggles a patrol cell only if it is still set, so dragging the view never edits
    // the area.
    m_PatrolTapCandidate = true;
}

void LoInfoStaff::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    LoInfoPerson::OnTouchMoved(index, from, to);
    if (m_CurrentTab == TAB_PATROL && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_PatrolTapCandidate = false;
}

void LoInfoStaff::OnTouchEnded(int, const MthVector2& at) {
    // Cleared ahead of the guard below, because the pressed button belongs to the orders page and
    // the guard returns early there.
    m_PressedWidget = -1;
    if (!AcceptsInput() || m_CurrentTab != TAB_PATROL)
        return;
    m_View.OnTouchEnded(at);
    const bool tap = m_PatrolTapCandidate;
    // The flag is used up before the tap is handled, so one touch can count as a tap only once.
    m_PatrolTapCandidate = false;
    if (tap && m_PatrolEditing)
        PatrolTap(at);
    RefreshPatrol();
}

bool LoInfoStaff::MiniViewHitTest(const MthVector2& point) {
    // Only the patrol page builds a live view. PatrolTap asks this of whichever information window
    // lies under the tap, so the answer also decides whether another member's patrol tap lands
    // here.
    return m_CurrentTab == TAB_PATROL &&
           m_View.MiniViewHitTest(point, {m_Widgets[PATROL_BUTTON], m_Widgets[PATROL_SACK]});
}

// Whoever is held goes back; a member of this window left hanging is held again.
void LoInfoStaff::OnBroughtToFront() {
    if (g_GameSession == nullptr)
        return;
    // Cancelling comes first, so that the record filled next is read after the pick-up has ended.
    g_GameSession->CancelGuestPickUp();
    FillInfo(PAGE_ALL);
    m_View.ResumeHold();
}

void LoInfoStaff::OnClosing() {
    m_View.PutBack();
    if (m_PatrolEditing)
        StopPatrolEditing();
}

int LoInfoStaff::OrderToggleSlot(int id) const {
    // Row 2 gives 18 + 3 * 2 = slot 24. The test for id 0 keeps unused rows, which hold 0, from
    // matching.
    for (int row = 0; row < ORDER_ROWS; ++row)
        if (m_OrderIds[row] == id && id != 0)
            return ORDERS_FIRST_ROW + 3 * row;
    return -1;
}

// ---- The patrol page ------------------------------------------------------------------------------

namespace {

// The caller sets the style and frames on g_HudTemplates before calling this. The result is null
// when there are no templates, and callers store or test it as such.
GUIButtonIcon* make_icon_button(int layer, GUIObject* parent, const char* id, float x, float y) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    return screen_make(GUITYPE_BUTTON_ICON, layer, [&](GUIObject* made) {
        return g_HudTemplates->MakeButton(made, parent, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, id, x, y);
    });
}

}  // namespace

void LoInfoStaff::BuildPatrol() {
    m_View.ClearLocateToggle();
    FillInfo(TAB_PATROL);
    BuildView(DEFAULT_WIDTH);
    GUIObject* body = m_Frame.m_Body;

    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.UseButtonStyle33();
        t.SetButtonFrames(SCREEN_FRAME_PATROL, SCREEN_FRAME_PATROL, SCREEN_FRAME_PATROL, SCREEN_FRAME_PATROL,
                          SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_TOGGLED,
                          SCREEN_FRAME_BUTTON_TOGGLED);
        t.SetButtonTintNormal(0.25f, 0.5f, 1.0f, 1.0f);
        t.SetButtonTintToggled(0.25f, 0.5f, 1.0f, 1.0f);
        if (GUIButtonIcon* patrol = make_icon_button(m_Layer, body, "StaffInfoPatrolArea", -14.0f, -14.0f)) {
            // Toggled (shown off) while not editing.
            patrol->SetToggle(true);
            patrol->SetToggleState(true);
            m_Widgets[PATROL_BUTTON] = patrol;
        }
        // The style is chosen again for the sack button, since the frames and tints above were set
        // for the patrol button.
        t.UseButtonStyle33();
        t.SetButtonFrames(SCREEN_FRAME_REMOVE, SCREEN_FRAME_REMOVE, SCREEN_FRAME_REMOVE, SCREEN_FRAME_REMOVE,
                          SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON,
                          SCREEN_FRAME_BUTTON_PRESSED);
        m_Widgets[PATROL_SACK] = make_icon_button(m_Layer, body, "StaffInfoSack", -14.0f, -38.0f);
    }

    BuildStatus(PATROL_STATUS_BAR);
    BuildViewControls();

    RefreshPatrol();
    m_View.ResumeHold();
    // The current width is passed back, so only the height changes here. The other two pages set
    // DEFAULT_WIDTH.
    ApplySize(m_Width, BASE_HEIGHT + VIEW_PAGE_HEIGHT);
}

void LoInfoStaff::RefreshPatrol() {
    RefreshStatus(PATROL_STATUS_BAR);
    m_View.Refresh();
}

bool LoInfoStaff::OnPatrolEvent(GUIObject* sender, int eventType) {
    GUIObject* patrol = m_Widgets[PATROL_BUTTON];
    GUIObject* sack = m_Widgets[PATROL_SACK];
    // The shared handler deals with the view and its controls. Only the release of one of the two
    // buttons listed here goes further, so the code below just has to tell sack from patrol.
    switch (TakeViewPageEvent(sender, eventType, PATROL_STATUS_BAR, {patrol, sack})) {
    case ViewPageEvent::NotOurs: return false;
    case ViewPageEvent::Taken: return true;
    case ViewPageEvent::OwnReleased: break;
    }
    if (sender == sack) {
        AskSack();
    } else if (GUIButtonIcon* button = info_button_icon(patrol)) {
        // The toggle flipped on activation: on (shown off) means editing was switched off.
        if (button->GetToggleState()) {
            // The same result as StopPatrolEditing, except that the button already shows the off
            // state after its own flip.
            m_PatrolEditing = false;
            if (g_GameSession != nullptr)
                g_GameSession->EndStaffPatrolTool();
        } else {
            StartPatrolEditing();
        }
    }
    return true;
}

// Takes over the patrol tool for this member and then announces it. Any other window that was
// editing hears the event and clears its own flag without ending the tool, which by then works for
// this window.
void LoInfoStaff::StartPatrolEditing() {
    if (GUIButtonIcon* patrol = info_button_icon(m_Widgets[PATROL_BUTTON]))
        patrol->SetToggleState(false);
    m_PatrolEditing = true;
    if (g_GameSession != nullptr)
        g_GameSession->BeginStaffPatrolTool(m_Locator);
    // The prefix has 17 characters and a 64-bit subject needs at most 16 hex digits, so 34 bytes
    // with the terminator are enough.
    char name[64];
    if (g_HudEventManager != nullptr && info_subject_name(name, sizeof name, PATROL_EVENT, GetSubject()))
        g_HudEventManager->PushEvent(HUD_EVENT_PATROL_MODE, name, "");
}

// Call this only while m_PatrolEditing is set, as the callers do. It ends the session's tool
// without asking who holds it, so calling it from an idle window would stop another window's
// editing.
void LoInfoStaff::StopPatrolEditing() {
    m_PatrolEditing = false;
    if (GUIButtonIcon* patrol = info_button_icon(m_Widgets[PATROL_BUTTON]))
        patrol->SetToggleState(true);
    if (g_GameSession != nullptr)
        g_GameSession->EndStaffPatrolTool();
}

// A tap on the park (view 0) or inside an information window's live view (that view) toggles
// the cell under it; any other part of a window, and pop-ups, take nothing.
void LoInfoStaff::PatrolTap(const MthVector2& at) {
    if (g_GameSession == nullptr || g_HudLayoutManager == nullptr)
        return;
    int view = 0;
    if (g_HudLayoutManager->IsPointOverLayout(at)) {
        if (g_HudLayoutManager->IsPointOverPopup(at))
            return;
        HudLayout* window = g_HudLayoutManager->FindTopLayoutOfCategoryAt(HUD_CATEGORY_INFO, at);
        GUIObject* object = window != nullptr ? window->GetMiniView() : nullptr;
        // The type test is what makes the static_cast below valid, as GetMiniView returns a plain
        // GUIObject.
        if (object == nullptr || object->GetTypeId() != GUITYPE_MINI_VIEW)
            return;
        auto* mini = static_cast<GUIMiniView*>(object);
        // The view must be drawn, the point must lie inside it, and the window itself must accept
        // the point. If one of these fails, the tap is dropped and does not fall through to the
        // park behind.
        if (!mini->GetDrawEnabled() || !hud_widget_covers(mini, at) || !window->MiniViewHitTest(at))
            return;
        view = mini->GetDrawViewIndex();
    }
    // The pick takes whole pixels, so the touch point is rounded to the nearest: 103.6 becomes
    // 104.
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(view, int32_t(std::lround(at.x)),
                                                                int32_t(std::lround(at.y)), PATROL_PICK_MASK);
    if (pick.m_HitType >= 0)
        g_GameSession->ToggleStaffPatrolTile(pick.m_TileX, pick.m_TileY);
}

void LoInfoStaff::AskSack() {
    // This only asks. Nothing happens to the member until the SACK_YES release arrives in OnEvent,
    // which may be while another page is shown.
    info_ask_about("HUD_STAFF_ARE_YOU_SURE_YOU_WANT_TO_SACK", m_Name, SACK_PREFIX, GetSubject(), SACK_DIALOG_KIND);
}

// The HUD closes the window when the member leaves the world; a refusal keeps it open.
void LoInfoStaff::Sack() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    // The locate toggle is cleared while the member is still there, before the request to remove
    // them.
    m_View.ClearLocateToggle();
    info_destroy_located(m_Locator);
}

// ---- The orders page ------------------------------------------------------------------------------

namespace {

constexpr float ORDER_SPACING = 22.0f;

// One line of the orders page. m_Id is the key that ties the parts together: it is stored in
// m_OrderIds, read back by order_on and sent to PersonWindowAdjustBool.
struct OrderRow {
    int m_Picture;
    const char* m_Key;
    int m_Id;
};
constexpr OrderRow HANDYMAN_ROWS[] = {
    {SCREEN_FRAME_SWEEP, "HUD_STAFF_SWEEP_FOOTPATHS", PERSON_WINDOW_BOOL_ORDER_0},
    {166, "HUD_STAFF_WATER_GARDENS", PERSON_WINDOW_BOOL_ORDER_1},
    {167, "HUD_STAFF_EMPTY_LITTER_BINS", PERSON_WINDOW_BOOL_ORDER_2},
    {168, "HUD_STAFF_MOW_GRASS", PERSON_WINDOW_BOOL_ORDER_3},
};
constexpr OrderRow MECHANIC_ROWS[] = {
    {SCREEN_FRAME_INSPECT, "HUD_STAFF_INSPECT_RIDES", PERSON_WINDOW_BOOL_MECHANIC_0},
    {164, "HUD_STAFF_FIX_RIDES", PERSON_WINDOW_BOOL_MECHANIC_1},
};

// The order flag of an adjust id in the record; false for any other id.
bool order_on(const PersonWindowRecord& person, int id) {
    // The index is the distance from the first id, so PERSON_WINDOW_BOOL_ORDER_2 reads
    // m_HandymanOrders[2]. This needs the ids to be consecutive and in the same order as the
    // record's array.
    if (id >= PERSON_WINDOW_BOOL_ORDER_0 && id <= PERSON_WINDOW_BOOL_ORDER_3)
        return person.m_HandymanOrders[id - PERSON_WINDOW_BOOL_ORDER_0] != 0;
    if (id >= PERSON_WINDOW_BOOL_MECHANIC_0 && id <= PERSON_WINDOW_BOOL_MECHANIC_1)
        return person.m_MechanicOrders[id - PERSON_WINDOW_BOOL_MECHANIC_0] != 0;
    return false;
}

}  // namespace

void LoInfoStaff::BuildOrders() {
    FillInfo(TAB_ORDERS);
    const float w = DEFAULT_WIDTH;
    float h = 0.0f;
    float y = -2.0f;
    GUIObject* body = m_Frame.m_Body;
    // These are flag bits and each block tests its own, so one member can get the costume button
    // and both sets of orders. y carries the next free position down the page and h adds up the
    // height used.
    const uint32_t kind = m_Info.m_Person.m_Extras;
    if (g_HudTemplates != nullptr)
        g_HudTemplates->Reset();
    if ((kind & PEEP_WINDOW_EXTRA_COSTUMES) != 0 && g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.UseFileListButtonStyle();
        t.SetListButtonSize(w - 2.0f, 16.0f);
        m_Widgets[ORDERS_COSTUME] = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
            return t.MakeListButton(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, "", "StaffInfoCostume", false, 0.0f,
                                    -10.0f);
        });
        h = 18.0f;
        y = -20.0f;
    }
    int row = 0;
    if ((kind & PEEP_WINDOW_EXTRA_HANDYMAN) != 0) {
        // The pointer difference is the row's index in the table. Without a costume button y is
        // -2, which puts the rows at -12, -34, -56 and -78; four rows of 22 make the 88 taken off
        // below.
        for (const OrderRow& r : HANDYMAN_ROWS)
            AddOrderRow(row++, y - 10.0f - ORDER_SPACING * float(&r - HANDYMAN_ROWS), r.m_Picture, r.m_Key, r.m_Id);
        h += 88.0f;
        y -= 88.0f;
    }
    if ((kind & PEEP_WINDOW_EXTRA_MECHANIC) != 0) {
        // row runs on from the handyman block, so these orders take rows 4 and 5 after it, or 0
        // and 1 when they stand alone.
        for (const OrderRow& r : MECHANIC_ROWS)
            AddOrderRow(row++, y - 10.0f - ORDER_SPACING * float(&r - MECHANIC_ROWS), r.m_Picture, r.m_Key, r.m_Id);
        h += 44.0f;
    }
    RefreshOrders();
    ApplySize(w, BASE_HEIGHT + h + 2.0f);
}

void LoInfoStaff::AddOrderRow(int row, float y, int picture, const char* key, int id) {
    // m_OrderIds and the row loops cover only ORDER_ROWS rows, so a row outside that range is
    // dropped before it can write past the array.
    if (row < 0 || row >= ORDER_ROWS || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    GUIObject* body = m_Frame.m_Body;
    // Three slots a row: row 1 has its toggle in slot 21, its picture in 22 and its label in 23.
    const int slot = ORDERS_FIRST_ROW + 3 * row;
    m_OrderIds[row] = id;
    t.UseToggleButtonStyle();
    if (GUIButtonIcon* toggle = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
            return t.MakeButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, nullptr, 12.0f, y);
        })) {
        toggle->SetToggle(true);
        m_Widgets[slot] = toggle;
    }
    if (GUIView* icon =
            info_make_view(m_Layer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 27.0f, y, 10.0f, 10.0f, SCREEN_INK_WHITE)) {
        icon->SetTexture(hud_ui_item(HUD_ITEM_UI), picture, false, true);
        icon->SetColorV(SCREEN_INK_WHITE);
        icon->SetCanCollide(false);
        m_Widgets[slot + 1] = icon;
    }
    if (GUIText* label = screen_text(m_Layer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 34.0f, y, INFO_TEXT_SIZE,
                                     SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT)) {
        // The label starts at 34 and may be 160 - 36 = 124 wide, so it ends at 158, just inside
        // the default width.
        label->SetMaxWidth(true, DEFAULT_WIDTH - 36.0f);
        label->SetAutoScale(true, 0.3f);
        label->SetText(hud_text(key));
        m_Widgets[slot + 2] = label;
    }
}

// The selector's rows from the record's costume list, bounded by both lists.
void LoInfoStaff::FillCostumeRows() { screen_selector_rows(m_CostumeRows, m_Info.m_Person.m_Costumes); }

void LoInfoStaff::RefreshOrders() {
    FillCostumeRows();
    HudLayoutManager::ShowSelectedEntryOnButton(m_Widgets[ORDERS_COSTUME], &m_CostumeRows);
    // The toggles follow the record and not the last click. If a change was refused and the record
    // stayed the same, the toggle flips back here.
    for (int row = 0; row < ORDER_ROWS; ++row)
        if (GUIButtonIcon* toggle = info_button_icon(m_Widgets[ORDERS_FIRST_ROW + 3 * row]))
            toggle->SetToggleState(order_on(m_Info.m_Person, m_OrderIds[row]));
}

bool LoInfoStaff::OnOrdersEvent(GUIObject* sender, int eventType) {
    GUIObject* costume = m_Widgets[ORDERS_COSTUME];
    const bool pointer = g_HudManager->IsMouseUI();
    char prefix[64];
    // If the name cannot be built, no costume list is opened and no answer is looked for, but the
    // order toggles still work.
    const bool named = info_subject_name(prefix, sizeof prefix, COSTUME_PREFIX, GetSubject());
    if (costume != nullptr && sender == costume) {
        if (eventType == GUI_EVENT_PRESS) {
            g_HudManager->PlayClickSound();
            // With a mouse the list opens on the press and the release ends the drag, so an entry
            // can be picked in one movement. With touch the press only clicks, and the list opens
            // on release.
            if (pointer && named && g_HudLayoutManager != nullptr) {
                m_PressedWidget = ORDERS_COSTUME;
                FillCostumeRows();
                g_HudLayoutManager->OpenTextSelector(costume, prefix, &m_CostumeRows, true);
            }
        } else if (eventType == GUI_EVENT_RELEASE) {
            g_HudManager->PlayReleaseSoundPanned();
            if (g_HudLayoutManager != nullptr) {
                if (pointer) {
                    g_HudLayoutManager->EndTextSelectorDrag();
                } else if (named) {
                    FillCostumeRows();
                    g_HudLayoutManager->OpenTextSelector(costume, prefix, &m_CostumeRows, false);
                }
            }
        }
        return true;
    }
    for (int row = 0; row < ORDER_ROWS; ++row) {
        GUIObject* toggle = m_Widgets[ORDERS_FIRST_ROW + 3 * row];
        if (toggle == nullptr || sender != toggle)
            continue;
        // Other events on the toggle are swallowed without effect. On release the toggle state is
        // already the new value, and that is what gets sent.
        if (info_button_released(eventType)) {
            GUIButtonIcon* button = info_button_icon(toggle);
            if (g_GameSession != nullptr && button != nullptr) {
                g_GameSession->PersonWindowAdjustBool(m_Locator, &m_Info, m_OrderIds[row], button->GetToggleState());
                m_View.ShowRefusal();
            }
            RefreshOrders();
        }
        return true;
    }
    if (eventType != GUI_EVENT_RELEASE || !named)
        return false;
    // A costume answer counts only for a row the list holds.
    const int answer = info_list_answer(sender, prefix, m_CostumeRows.m_Count, "LoInfoStaff: costume");
    // -1 means the event is not a costume answer, so it is passed on. Any other negative value is
    // consumed without changing the costume, but the button is still let go below.
    if (answer == -1)
        return false;
    if (answer >= 0 && g_GameSession != nullptr) {
        g_GameSession->PersonWindowAdjustMenuOption(m_Locator, &m_Info, PERSON_WINDOW_MENU_COSTUME, answer);
        m_View.ShowRefusal();
        RefreshOrders();
    }
    g_HudManager->ButtonSetOff(costume);
    // Without this, the next Update under the mouse would light the button again.
    m_PressedWidget = -1;
    return true;
}

// ---- The statistics page --------------------------------------------------------------------------

namespace {

constexpr float STAT_STEP = 12.0f;

}  // namespace

void LoInfoStaff::BuildStatistics() {
    FillInfo(TAB_STATISTICS);
    // Starting from zero gives the first timed refresh a full interval after the page is built.
    m_StatsTimer = 0.0f;
    const float w = DEFAULT_WIDTH;
    float h = 12.0f;
    float y = -2.0f;
    const PersonWindowRecord& person = m_Info.m_Person;
    // Makes the caption and value texts of one row. STAT_LAWNS is row 2, so its caption goes to
    // slot 21 and its value to slot 22, where RefreshStatistics looks for it. If no text is made,
    // the slots stay null.
    auto pair = [&](int row, const char* key, float at) {
        if (g_HudTemplates == nullptr)
            return;
        char caption[TEXT_BYTES];
        std::snprintf(caption, sizeof caption, "%s:", hud_text(key));
        GUIText* parts[2] = {nullptr, nullptr};
        g_HudTemplates->MakeShadowText(parts, m_Layer, m_Frame.m_Body, caption, 4.0f, at, w - 8.0f, INFO_TEXT_SIZE);
        m_Widgets[STATS_FIRST_PAIR + 2 * row] = parts[0];
        m_Widgets[STATS_FIRST_PAIR + 2 * row + 1] = parts[1];
    };
    // The hiring date moves up when there is no wage: it sits at -14 - 6 = -20 below a wage row
    // and at -2 - 6 = -8 without one.
    if (person.m_TakesMoney != 0) {
        pair(STAT_WAGE, "HUD_STAFF_WAGES", -8.0f);
        h = 24.0f;
        y = -14.0f;
    }
    pair(STAT_EMPLOYED, "HUD_STAFF_EMPLOYED", y - 6.0f);
    y -= STAT_STEP;
    if ((person.m_Extras & PEEP_WINDOW_EXTRA_HANDYMAN) != 0) {
        const char* keys[] = {"HUD_STAFF_LAWNS_MOWN", "HUD_STAFF_GARDENS_WATERED", "HUD_STAFF_LITTER_SWEPT",
                              "HUD_STAFF_BINS_EMPTIED"};
        y -= 2.0f;
        // keys has to keep the order of StatRow, because the row is STAT_LAWNS + i. With a wage
        // row y is -28 here, so the rows land at -34, -46, -58 and -70.
        for (int i = 0; i < 4; ++i)
            pair(STAT_LAWNS + i, keys[i], y - 6.0f - STAT_STEP * float(i));
        // Moves past the four rows so that a mechanic block, if there is one too, follows below
        // them.
        y -= 4.0f * STAT_STEP;
        h += 50.0f;
    }
    if ((person.m_Extras & PEEP_WINDOW_EXTRA_MECHANIC) != 0) {
        const char* keys[] = {"HUD_STAFF_RIDES_INSPECTED", "HUD_STAFF_RIDES_FIXED"};
        y -= 2.0f;
        for (int i = 0; i < 2; ++i)
            pair(STAT_INSPECTED + i, keys[i], y - 6.0f - STAT_STEP * float(i));
        h += 26.0f;
    }
    RefreshStatistics();
    ApplySize(w, BASE_HEIGHT + h + 4.0f);
}

void LoInfoStaff::RefreshStatistics() {
    const PersonWindowRecord& person = m_Info.m_Person;
    char shown[TEXT_BYTES];
    // Picks the second slot of the pair. The hiring date is row 1, so its value is in slot 17 + 2
    // + 1 = 20.
    auto value = [&](int row) { return m_Widgets[STATS_FIRST_PAIR + 2 * row + 1]; };
    if (person.m_TakesMoney != 0) {
        char money[64];
        // Passing through uint16_t keeps the amount within 0 to 65535, so a high wage is not shown
        // as negative.
        format_money(money, sizeof money, int64_t(uint16_t(person.m_Wage)));
        std::snprintf(shown, sizeof shown, "%s %s", money, hud_text("HUD_PER_MONTH"));
        screen_set_text(value(STAT_WAGE), shown);
    }
    char key[48];
    // The month number completes the text key: 3 gives "HUD_DATE_MONTHLONG3".
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", int(person.m_HireMonth));
    char month[96];
    // The month gets its own buffer, so it does not depend on what hud_text does in the calls that
    // follow.
    utf8_copy_bounded(month, sizeof month, hud_text(key));
    const uint16_t year = uint16_t(person.m_HireYear);
    // 0xFFFF is a marker and not a year; a stored -1 reads as this value after the cast. Other
    // years count from 0 and are shown one higher, so 0 appears as year 1.
    if (year == THIS_YEAR)
        std::snprintf(shown, sizeof shown, "%s, %s", month, hud_text("HUD_RIDE_THIS_YEAR"));
    else
        std::snprintf(shown, sizeof shown, "%s, %s %d", month, hud_text("HUD_DATE_YEAR"), int(year) + 1);
    screen_set_text(value(STAT_EMPLOYED), shown);
    auto count = [&](int row, int16_t number) {
        char digits[16];
        // The counts are read as unsigned: -25536 in the record is shown as 40000, with its
        // thousands grouped.
        std::snprintf(digits, sizeof digits, "%d", int(uint16_t(number)));
        group_thousands(digits, shown, sizeof shown);
        screen_set_text(value(row), shown);
    };
    for (int i = 0; i < 4; ++i)
        count(STAT_LAWNS + i, person.m_HandymanCounts[i]);
    for (int i = 0; i < 2; ++i)
        count(STAT_INSPECTED + i, person.m_MechanicCounts[i]);
}
