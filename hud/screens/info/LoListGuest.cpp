/*
 * Builds and runs a window that lists the park's guests on one tab and groups them by action or
 * thought on the other. The guest data lives in g_GameSession: nearly each call there hands back
 * the model pointer, which is stored again in m_Model before it is read. A tab is built by setting
 * the view mode, then the title, the kind button, the list view and the rows; FillRows makes
 * widgets just for the page of positions the pool asks for. Update polls the model's change flags
 * and refills, while OnEvent turns taps into guest windows, group filters, tab switches or a new
 * kind.
 */
#include "hud/screens/info/LoListGuest.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_LIST_GUEST, HUD_OPEN_LAYOUT | HUD_OPEN_WITH_TWO_ARGS, lo_list_guest_create) {
    // With two arguments m_A is the filter type and m_B its value; a request in another form opens
    // the unfiltered list.
    return args.m_Form == HUD_OPEN_WITH_TWO_ARGS ? LoListGuest::CreateWithFilter(args.m_A, args.m_B)
                                                 : LoListGuest::Create();
}

namespace {

constexpr const char* TAB_NAME = "GuestListTab%d";
constexpr const char* LIST_ROW_NAME = "GuestListView%d";
constexpr const char* SUMMARY_ROW_NAME = "GuestListAllView%d";
// The selector is opened under one of these names, and its answer is matched against the same
// text, so the two tabs use different names and the subject number tells windows apart.
constexpr const char* LIST_POPUP = "GuestListGuestsSearchType%llX";
constexpr const char* SUMMARY_POPUP = "GuestListAllSearchType%llX";
constexpr int SUMMARY_KINDS = 2;  // actions, thoughts
constexpr int ID_BYTES = 64;

// The frame's header; the list starts 50 below the window's top, the count text under it.
constexpr float HEADER_HEIGHT = 39.0f;
// The list hangs from the frame body under the header, so the code uses the difference: 50 - 39
// puts its top 11 below the body's top.
constexpr float LIST_TOP = 50.0f;
constexpr float COUNT_ROOM = 16.0f;
constexpr float SUMMARY_FOOT = 4.0f;
constexpr float END_MARGIN = 16.0f;
constexpr float NAME_SHARE = 0.3f;
constexpr float GROUP_NAME_SHARE = 0.85f;
constexpr float CHAR_SIZE = 0.6f;
constexpr float LIST_ARROW_SIZE = 12.0f;
constexpr float SUMMARY_ARROW_SIZE = 16.0f;
constexpr float INFO_BUTTON_WIDTH = 80.0f;
constexpr float INFO_BUTTON_HEIGHT = 20.0f;

// A face the sheet has, else the unknown face.
int face_region(int face) {
    // Negative numbers and numbers from FACE_COUNT up both give the unknown face, so a bad record
    // value cannot pick a region outside the face pictures.
    return face >= 0 && face < LoListGuest::FACE_COUNT ? LoListGuest::FACE_REGION + face
                                                       : LoListGuest::UNKNOWN_FACE_REGION;
}

GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size,
                   const float colour[4], int justify) {
    return screen_text(layer, parent, horz, vert, x, y, size, colour, justify);
}

// A row text shortened to its room; the record's text is copied first (its own bytes may lack
// an end).
void set_fitted(GUIText* text, const char* source, size_t sourceBytes, float width) {
    if (text == nullptr)
        return;
    // The copy takes sourceBytes bytes whether or not the text ends sooner, so the caller must
    // pass the real size of the field. It is capped one short of the buffer, which leaves room for
    // the end mark written at shown[n].
    char shown[GUEST_LIST_TEXT_BYTES * 2] = {};
    const size_t n = sourceBytes < sizeof shown - 1 ? sourceBytes : sizeof shown - 1;
    std::memcpy(shown, source, n);
    shown[n] = '\0';
    text->SetText(shown);
    fit_text_to_width(shown, sizeof shown, text, width, CHAR_SIZE, CHAR_SIZE);
}

GUIView* make_image(int layer, GUIObject* parent, int region, float x, float size) {
    GUIView* view = screen_view(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, x, 0.0f, size, size, nullptr);
    if (view == nullptr)
        return nullptr;
    // Here x is the middle of the picture, not its left edge: callers pass split - h / 2 to make a
    // picture of size h end at split. Collision is turned off below so that the picture does not
    // take the row's touches.
    view->SetTexture(hud_ui_item(HUD_ITEM_UI), region, false, true);
    view->SetCanCollide(false);
    return view;
}

HudLayout* open_guest_window(void* context) {
    // The context must point to a Locator that is still alive during the call; OpenGuestWindow
    // passes the address of a local one.
    return HudGame::OpenGuestInfoForObject(*static_cast<const Locator*>(context));
}

}  // namespace

HudLayout* LoListGuest::Create() { return new LoListGuest(false, GUEST_FILTER_NONE, 0); }

HudLayout* LoListGuest::CreateWithFilter(int filterType, int filterValue) {
    return new LoListGuest(true, filterType, filterValue);
}

// The order matters: the session opens its list and takes the filter first, so the model is ready
// when BuildTab reads the title and rows, and the frame exists before the tab's widgets are hung
// from it. Type and value are cut to one byte each, so 258 would arrive as 2.
LoListGuest::LoListGuest(bool filtered, int filterType, int filterValue)
    : LoInfoList(WIDGET_SLOTS, TAB_COUNT, BASE_WIDTH, BASE_HEIGHT) {
    const uint8_t type = filtered ? uint8_t(filterType) : uint8_t(GUEST_FILTER_NONE);
    const uint8_t value = filtered ? uint8_t(filterValue) : 0;
    if (g_GameSession != nullptr) {
        m_Model = g_GameSession->OpenGuestList();
        // Mode 1 groups by thoughts and mode 0 by actions. A filter on guests thinking of a ride
        // needs the thoughts kind; the other filters start with actions.
        g_GameSession->SetGuestListGroupMode(type == GUEST_FILTER_THINKING_OF_RIDE ? 1 : 0);
        m_Model = g_GameSession->SetGuestListRideFilter(type, value);
    }
    if (m_Model != nullptr)
        TakeTabPictures(m_Model->m_TabImages);
    if (BuildListFrame(filtered ? HUD_PLACE_AT_POINTER : HUD_PLACE_TOP_AT_POINTER, false, BASE_WIDTH, BASE_HEIGHT,
                       TAB_NAME) &&
        m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetAutoScale(false, 0.0f);
    BuildTab();
    UpdateTabButtons();
    PlaceOpened();
}

LoListGuest::~LoListGuest() {
    // The model belongs to the session, so the pointer is dropped as soon as the list is closed
    // and before the widgets are released.
    if (g_GameSession != nullptr)
        g_GameSession->CloseGuestList();
    m_Model = nullptr;
    ReleaseWidgets();
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoListGuest::ShowTitle(const char* text) { info_show_title(m_Frame.m_Title, text, TITLE_BYTES, m_Width); }

// Keeps m_Height and the frame's real height the same; change the height through here rather than
// by setting the member alone.
void LoListGuest::SetWindowHeight(float height) {
    m_Height = height;
    SetFrameHeight(height);
}

GUIMultiView* LoListGuest::GetList() const { return m_Pool.GetList(); }

GUIContentView* LoListGuest::GetContent() const { return m_Pool.GetContent(); }

// ---- Tabs -------------------------------------------------------------------------------------------

void LoListGuest::BuildTab() {
    // State left from the tab before must not leak into the new one: m_PopupOpener is a slot whose
    // widget may have been destroyed, and a hold left on would stop Update from refreshing the
    // rows.
    m_PopupOpener = -1;
    m_Pool.EndHold();
    m_Pool.ClearSelection();
    switch (m_Tab) {
    case TAB_LIST: BuildListTab(); break;
    case TAB_SUMMARY: BuildSummaryTab(); break;
    default: engine_log("LoListGuest Error : Unknown tab"); break;
    }
}

// The list view belongs to the pool, so its slot is just set to null after the pool's release. The
// slots from SLOT_INFO_TYPE to the end are destroyed here, so a new widget made per tab needs a
// slot in that range.
void LoListGuest::ClearTab() {
    m_Pool.Release();
    m_Widgets[SLOT_LIST] = nullptr;
    for (int slot = SLOT_INFO_TYPE; slot < WIDGET_SLOTS; ++slot) {
        lo_box_destroy(m_Widgets[slot]);
        m_Widgets[slot] = nullptr;
    }
}

// View mode 0 is the guest list and 1 the summary. The width goes back to BASE_WIDTH before a tab
// is built, because the title, list and row widths are all worked out from m_Width.
void LoListGuest::BeginTab(int viewMode, float height) {
    if (g_GameSession != nullptr)
        m_Model = g_GameSession->SetGuestListViewMode(viewMode);
    if (m_Width != BASE_WIDTH && g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutWidth(m_Frame, BASE_WIDTH);
    m_Width = BASE_WIDTH;
    SetWindowHeight(height);
}

void LoListGuest::BuildListTab() {
    BeginTab(0, LIST_HEIGHT);

    char title[TITLE_BYTES];
    if (m_Model == nullptr || m_Model->m_FilterTitle[0] == '\0') {
        utf8_copy_bounded(title, sizeof title, hud_text("HUD_GUEST_ALL_GUESTS"));
    } else {
        // The copy is one byte longer than the model's title and zeroed, so it ends even when the
        // title fills its field. The prefix brings its own trailing space: "P " and "Ride 1" give
        // " P Ride 1", and an empty prefix gives " Ride 1".
        char filter[GUEST_LIST_TITLE_BYTES + 1] = {};
        std::memcpy(filter, m_Model->m_FilterTitle, GUEST_LIST_TITLE_BYTES);
        std::snprintf(title, sizeof title, " %s%s", m_Prefix, filter);
    }
    ShowTitle(title);
    BuildInfoTypeButton();
    // What is left of the height after the 11 above the list and the 16 kept for the count: a
    // LIST_HEIGHT of 200 would give a list 173 high.
    BuildListView(LIST_HEIGHT - (LIST_TOP - HEADER_HEIGHT) - COUNT_ROOM, LIST_ARROW_SIZE, LIST_ROW_HEIGHT, LIST_POOL,
                  nullptr, nullptr);
    FillRows();

    if (m_Frame.m_Body != nullptr) {
        GUIText* count = make_text(m_Layer, m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 4.0f, 7.5f,
                                   INFO_TEXT_SIZE, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT);
        if (count != nullptr)
            count->SetMaxWidth(true, m_Width - 8.0f);
        m_Widgets[SLOT_COUNT] = count;
    }
    // ShowCount finds its text through SLOT_COUNT, so it must follow the store above. It also
    // comes after FillRows, which renews the model the count is read from.
    ShowCount();
}

void LoListGuest::BuildSummaryTab() {
    BeginTab(1, SUMMARY_HEIGHT);
    ShowTitle(hud_text("HUD_GUEST_ALL_GUESTS_SUMMARIZED"));
    BuildInfoTypeButton();
    // This tab has no count text, so just 4 are kept free at the foot, and SLOT_COUNT stays null
    // as ClearTab left it.
    BuildListView(SUMMARY_HEIGHT - (LIST_TOP - HEADER_HEIGHT) - SUMMARY_FOOT, SUMMARY_ARROW_SIZE, SUMMARY_ROW_HEIGHT,
                  SUMMARY_POOL, "GuestAllMultiView", "GuestAllContentView");
    FillRows();
}

void LoListGuest::BuildInfoTypeButton() {
    if (g_HudTemplates == nullptr || m_Frame.m_Main == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetListButtonSize(INFO_BUTTON_WIDTH, INFO_BUTTON_HEIGHT);
    GUIButtonBar* button = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
        // The button is made with an empty label. Its x is -80 / 2 - 24 = -64 from the right edge,
        // so an 80 wide button ends 24 short of that edge and leaves the corner free.
        return t.MakeListButton(made, m_Frame.m_Main, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "", "GuestListInfoType", true,
                                -INFO_BUTTON_WIDTH / 2.0f - 24.0f, -30.0f);
    });
    if (button == nullptr)
        return;
    button->SetCheckParentCollision(false);
    // The slot must be set before the label is written, since LabelInfoTypeButton looks the button
    // up there and does nothing when the slot is null.
    m_Widgets[SLOT_INFO_TYPE] = button;
    LabelInfoTypeButton();
}

void LoListGuest::LabelInfoTypeButton() {
    if (m_Widgets[SLOT_INFO_TYPE] == nullptr || g_HudTemplates == nullptr)
        return;
    // The button shows the kind in force, not the one a tap would choose; without a model it reads
    // as actions.
    const bool thoughts = m_Model != nullptr && m_Model->m_SummaryKind != 0;
    g_HudTemplates->SetListButtonLabel(m_Widgets[SLOT_INFO_TYPE],
                                       hud_text(thoughts ? "HUD_GUEST_THOUGHTS" : "HUD_GUEST_ACTIONS"));
}

void LoListGuest::BuildListView(float height, float arrowSize, float rowHeight, int poolSize, const char* name,
                                const char* contentName) {
    // The y passed is the middle of the list, measured down from the body's top: with a height of
    // 200 it is -11 - 100 = -111, which leaves the top edge at -11.
    GUIMultiView* list =
        m_Pool.Make(m_Layer, m_Frame.m_Body, m_Width - 4.0f, height, -(LIST_TOP - HEADER_HEIGHT) - height / 2.0f,
                    arrowSize, rowHeight, poolSize, false);
    if (list == nullptr)
        return;
    m_Widgets[SLOT_LIST] = list;
    if (name != nullptr)
        list->SetId(name);
    if (GUIContentView* content = list->GetContentView())
        if (contentName != nullptr)
            content->SetId(contentName);
}

void LoListGuest::ShowCount() {
    GUIText* text = GUIText::FromObject(m_Widgets[SLOT_COUNT]);
    if (text == nullptr)
        return;
    // A missing model shows as 0 guests. The singular word is used for exactly 1, so 0 takes the
    // plural.
    const int count = m_Model != nullptr ? info_clamp_count(m_Model->m_ListedCount, GUEST_LIST_LISTED_MAX) : 0;
    char digits[16], grouped[32], shown[96];
    std::snprintf(digits, sizeof digits, "%d", count);
    group_thousands(digits, grouped, sizeof grouped);
    std::snprintf(shown, sizeof shown, "%s %s", grouped, hud_text(count == 1 ? "HUD_GUEST_GUEST" : "HUD_GUEST_GUESTS"));
    text->SetText(shown);
}

void LoListGuest::ShowFilteredList() {
    // m_Tab is set first because the tab buttons and BuildTab read it. ClearTab must run before
    // BuildTab, which overwrites the widget slots without destroying what they held.
    m_Tab = TAB_LIST;
    UpdateTabButtons();
    ClearTab();
    BuildTab();
}

// Despite the name, this applies a packed filter and shows the list tab. The low byte is the type
// and the next byte the value, so 0x0503 means type 3 with value 5; higher bits are dropped.
void LoListGuest::SelectTab(int filter) {
    if (IsFinished())
        return;
    const uint8_t type = uint8_t(filter & 0xFF);
    const uint8_t value = uint8_t((filter >> 8) & 0xFF);
    m_Prefix[0] = '\0';
    if (g_GameSession != nullptr) {
        g_GameSession->SetGuestListGroupMode(type == GUEST_FILTER_THINKING_OF_RIDE ? 1 : 0);
        m_Model = g_GameSession->SetGuestListRideFilter(type, value);
    }
    ShowFilteredList();
}

// Lists the guests who have one given thought. The group mode is set to thoughts to match, and the
// prefix is kept for BuildListTab to put before the model's filter title.
void LoListGuest::CancelModes(int thought) {
    if (IsFinished())
        return;
    std::snprintf(m_Prefix, sizeof m_Prefix, "%s ", hud_text("HUD_GUEST_THINKING"));
    if (g_GameSession != nullptr) {
        g_GameSession->SetGuestListGroupMode(1);
        m_Model = g_GameSession->SetGuestListThoughtFilter(thought);
    }
    ShowFilteredList();
}

void LoListGuest::SwitchTab(int tab) {
    m_Tab = tab;
    // Going to the list tab by its button drops the prefix and the filter, while going to the
    // summary leaves both as they are. Filtered openings use ShowFilteredList instead, which would
    // be pointless if it cleared the filter here.
    if (tab == TAB_LIST) {
        m_Prefix[0] = '\0';
        if (g_GameSession != nullptr)
            m_Model = g_GameSession->SetGuestListRideFilter(GUEST_FILTER_NONE, 0);
    }
    UpdateTabButtons();
    ClearTab();
    BuildTab();
}

// ---- Rows -------------------------------------------------------------------------------------------

void GuestPoolRow::ReleaseChildren() {
    // The list tab fills m_Face, and m_Tracking for tracked guests; the summary tab fills m_Faces.
    // These widgets are destroyed here after the base's own release, so a further child kept by
    // this row type needs adding to the list.
    InfoPoolRow::ReleaseChildren();
    for (GUIObject* child :
         {static_cast<GUIObject*>(m_Tracking), static_cast<GUIObject*>(m_Face), static_cast<GUIObject*>(m_Faces)})
        lo_box_destroy(child);
}

// index is the row's place in the pool and position its place in the whole list. Null means the
// row could not be made; both fill loops stop there and report just the rows made so far.
LoListGuest::Row* LoListGuest::PrepareRow(int index, int position, const char* nameFormat) {
    return m_Pool.PrepareRow(index, position, nameFormat, m_Width - 8.0f) != nullptr ? &m_Pool[index] : nullptr;
}

void LoListGuest::FillRows() {
    if (g_GameSession != nullptr && GetContent() != nullptr)
        m_Model = g_GameSession->GetGuestListData();
    // Without a session, a list view or a model the old rows are removed rather than left showing
    // stale guests. Past this point FillListRows and FillSummaryRows use the model without
    // checking it at entry.
    if (g_GameSession == nullptr || GetContent() == nullptr || m_Model == nullptr) {
        m_Pool.DestroyRowsFrom(0);
        return;
    }
    const int built = m_Tab == TAB_LIST ? FillListRows() : m_Tab == TAB_SUMMARY ? FillSummaryRows() : 0;
    // The rows now show the current data, so the change flags are cleared; left set, they would
    // make Update rebuild the same rows on its next pass.
    m_Model = g_GameSession->ClearGuestListChanges();
    m_Pool.EndFill(built);
}

int LoListGuest::FillListRows() {
    const int total = info_clamp_count(m_Model->m_ListedCount, GUEST_LIST_LISTED_MAX);
    const InfoRowPage page = m_Pool.BeginFill(total);
    // The session fills m_Rows for this page alone, so m_Rows is indexed from the page's start.
    // With m_First at 40, pool row 0 reads m_Rows[0] but stands at position 40.
    m_Model = g_GameSession->FillGuestListRows(page.m_First, page.m_Count);
    const int filled = info_clamp_count(m_Model->m_RowCount, GUEST_LIST_ROWS);
    // The session may deliver fewer rows than asked for, so the smaller of the two counts is used.
    const int rows = filled < page.m_Count ? filled : page.m_Count;

    const float w = m_Width - 8.0f;
    const float h = m_Pool.GetRowHeight();
    const float split = w * NAME_SHARE;
    int built = 0;
    for (int i = 0; i < rows; ++i) {
        Row* row = PrepareRow(i, page.m_First + i, LIST_ROW_NAME);
        if (row == nullptr)
            break;
        built = i + 1;
        const GuestListRow& entry = m_Model->m_Rows[i];
        // On this tab m_Item is the guest's sprite number, which a released tap hands to
        // OpenGuestWindow; on the summary tab it is a position instead.
        row->m_Item = entry.m_Sprite;
        GUIView* view = row->m_View;
        const bool tracked = entry.m_Tracked != 0;
        // The name keeps clear of the face (and the tracking mark) at the end of its share.
        const float nameRoom = split - h * (tracked ? 2.0f : 1.0f) - 2.0f;
        row->m_Desc = make_text(m_Layer, view, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 2.0f, 0.0f, CHAR_SIZE,
                                info_row_name_ink(), GUIText::JUSTIFY_LEFT);
        if (row->m_Desc != nullptr) {
            row->m_Desc->SetId("ListDesc");
            set_fitted(row->m_Desc, entry.m_Name, sizeof entry.m_Name, nameRoom);
        }
        if (tracked) {
            row->m_Tracking = make_image(m_Layer, view, TRACKING_REGION, split - h * 1.5f, h);
            if (row->m_Tracking != nullptr)
                row->m_Tracking->SetId("ListTracking");
        }
        row->m_Face = make_image(m_Layer, view, face_region(entry.m_Face), split - h / 2.0f, h);
        if (row->m_Face != nullptr)
            row->m_Face->SetId("ListFace");
        row->m_Value = make_text(m_Layer, view, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, split + 2.0f, 0.0f, CHAR_SIZE,
                                 info_row_value_ink(false), GUIText::JUSTIFY_LEFT);
        if (row->m_Value != nullptr) {
            row->m_Value->SetId("ListVal");
            set_fitted(row->m_Value, entry.m_Text, sizeof entry.m_Text, w - split - 4.0f);
        }
    }
    return built;
}

int LoListGuest::FillSummaryRows() {
    const int total = info_clamp_count(m_Model->m_GroupCount, GUEST_LIST_GROUPS);
    // A shrinking summary follows its end only when the page had to move back.
    const bool shrank = total < m_Pool.GetLastCount();
    const InfoRowPage page = m_Pool.BeginFill(total);
    // Three cases: a total that grew or stayed equal turns following off; a smaller total that
    // pulled the page back turns it on; a smaller total that left the page in place keeps the
    // earlier setting.
    if (!shrank)
        m_Pool.SetFollowEnd(false);
    else if (page.m_Pulled)
        m_Pool.SetFollowEnd(true);

    const float w = m_Width - 8.0f;
    const float h = m_Pool.GetRowHeight();
    int built = 0;
    for (int i = 0; i < page.m_Count; ++i) {
        const int position = page.m_First + i;
        Row* row = PrepareRow(i, position, SUMMARY_ROW_NAME);
        if (row == nullptr)
            break;
        built = i + 1;
        // The position in the displayed order is stored, not the group's index, because
        // FilterGuestListByGroup is given this number by OpenGroup.
        row->m_Item = position;
        // The order names groups the model made; anything else shows an empty row.
        const int group = m_Model->m_GroupOrder[position];
        if (group >= total)
            continue;
        const GuestListGroup& entry = m_Model->m_Groups[group];
        GUIView* view = row->m_View;
        // The row is split in two: the name sits a quarter of the height above the middle and the
        // faces fill the lower half. With h 32 the faces are 16 high, centred 8 above the bottom.
        row->m_Desc = make_text(m_Layer, view, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 2.0f, h / 4.0f, CHAR_SIZE,
                                info_row_name_ink(), GUIText::JUSTIFY_LEFT);
        if (row->m_Desc != nullptr) {
            row->m_Desc->SetId("ListDesc");
            set_fitted(row->m_Desc, entry.m_Name, sizeof entry.m_Name, w * GROUP_NAME_SHARE - 4.0f);
        }
        GUIObject* spawned = lo_box_spawn(GUITYPE_FACE_LIST_VIEW, m_Layer);
        // The cast below is valid just for a face list view, so an object of another type is
        // destroyed and the row goes without faces.
        if (spawned != nullptr && spawned->GetTypeId() != GUITYPE_FACE_LIST_VIEW) {
            lo_box_destroy(spawned);
            spawned = nullptr;
        }
        row->m_Faces = static_cast<GUIFaceListView*>(spawned);
        if (GUIFaceListView* faces = row->m_Faces) {
            screen_place(faces, view, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 2.0f + h / 4.0f, h / 4.0f, h / 2.0f,
                         h / 2.0f);
            faces->SetColorV(SCREEN_INK_NONE);
            faces->SetCanCollide(false);
            faces->SetId("ListFaces");
            const int stored = info_clamp_count(entry.m_FacesStored, GUEST_LIST_GROUP_FACES);
            // The stored count is clamped to the record's array first, then to the number the row
            // shows, so the loop cannot read past m_Faces.
            const int shown = stored < SHOWN_FACES ? stored : SHOWN_FACES;
            faces->SetFaceCount(shown);
            for (int k = 0; k < shown; ++k)
                faces->SetFace(k, face_region(entry.m_Faces[k]));
        }
        char count[24];
        std::snprintf(count, sizeof count, "(%d)", int(entry.m_GuestCount));
        row->m_Value = make_text(m_Layer, view, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -2.0f, 0.0f, CHAR_SIZE,
                                 info_row_value_ink(false), GUIText::JUSTIFY_RIGHT);
        if (row->m_Value != nullptr) {
            row->m_Value->SetId("ListVal");
            row->m_Value->SetText(count);
            // The count gets the share the name leaves. With w 200 the name has 170 - 4 = 166 from
            // x 2, ending at 168; the count has 30 and ends at 198, so it starts at 168 and the
            // two do not overlap.
            row->m_Value->SetMaxWidth(true, w * (1.0f - GROUP_NAME_SHARE));
        }
    }
    return built;
}

// ---- Per frame and refresh ------------------------------------------------------------------------------

bool LoListGuest::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // The base update can finish the window, so this is tested before widgets or the model are
    // touched.
    if (IsFinished())
        return finished;
    info_follow_layer(m_Frame.m_Root, GetContent());
    // While the pop-up opened by a press is up, its button is lit again each frame; m_PopupOpener
    // is a slot number, with -1 for none.
    if (m_PopupOpener >= 0 && screen_pointer_mode() && g_HudManager != nullptr)
        g_HudManager->ButtonSetOn(m_Widgets[m_PopupOpener]);
    if (g_GameSession == nullptr || (m_Tab != TAB_LIST && m_Tab != TAB_SUMMARY))
        return finished;
    // Rows are not rebuilt under a finger or during a scroll. The change flags are not cleared in
    // that case, so the refresh happens once the list is let go.
    if (!m_Pool.IsHeld() && !m_Pool.IsScrolling()) {
        m_Model = g_GameSession->GetGuestListData();
        const bool changed =
            m_Model != nullptr && (m_Model->m_ListChanged != 0 ||
                                   (m_Tab == TAB_LIST ? m_Model->m_RowsChanged : m_Model->m_GroupsChanged) != 0);
        if (changed) {
            Refresh();
            m_Model = g_GameSession->ClearGuestListChanges();
        }
    }
    // Scrolling can bring other positions onto the page, so the rows are filled again even when
    // the data has not changed.
    if (m_Pool.TakeScrollChange()) {
        if (m_Tab == TAB_SUMMARY)
            m_Pool.ClearSelection();
        FillRows();
    }
    return finished;
}

void LoListGuest::Refresh() {
    if (IsFinished() || m_Pool.IsHeld() || g_GameSession == nullptr)
        return;
    // Whether the end of the list is in view has to be judged before the rows are replaced.
    m_Pool.FollowEndIfShown(END_MARGIN);
    m_Model = g_GameSession->GetGuestListData();
    LabelInfoTypeButton();
    if (m_Tab == TAB_LIST)
        ShowCount();
    if (m_Tab == TAB_LIST || m_Tab == TAB_SUMMARY)
        FillRows();
}

// ---- Events -----------------------------------------------------------------------------------------

void LoListGuest::OnTouchEnded(int, const MthVector2&) { m_PopupOpener = -1; }

void LoListGuest::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // The answer comes from a widget of the selector, not of this window, so it is tested before
    // the window's own button, rows and frame.
    if (OnPopupAnswer(sender, eventType))
        return;
    if (m_Widgets[SLOT_INFO_TYPE] != nullptr && sender == m_Widgets[SLOT_INFO_TYPE]) {
        OnInfoTypeEvent(eventType);
        return;
    }
    const int row = m_Pool.RowOf(sender);
    if (row >= 0) {
        // Only a press holds the list: a pointer resting over the list enters its rows too.
        const InfoRowTouch touch = m_Pool.OnRowEvent(row, eventType);
        if (touch == InfoRowTouch::Pressed)
            BringToFront();
        else if (touch == InfoRowTouch::Released && m_Tab == TAB_LIST)
            OpenGuestWindow(m_Pool[row].m_Item);
        else if (touch == InfoRowTouch::Released && m_Tab == TAB_SUMMARY)
            OpenGroup(m_Pool[row].m_Item);
        return;
    }
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_Tab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::SwitchTab: SwitchTab(tab); return;
    case InfoFrameAction::CurrentTabTapped:
        // The current tab again: the list tab drops its filter.
        g_HudManager->PlayReleaseSoundPanned();
        // On the summary tab the same call just rebuilds the page and leaves the filter alone.
        SwitchTab(m_Tab);
        return;
    case InfoFrameAction::Rename:
    case InfoFrameAction::None: return;
    }
}

void LoListGuest::OpenGuestWindow(int sprite) {
    // The range is checked before the cast to unsigned, which would turn -1 into a huge index.
    if (g_GameSession == nullptr || sprite < 0 || sprite >= GUEST_LIST_LISTED_MAX)
        return;
    const PickResult& pick = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, uint32_t(sprite));
    if (pick.m_HitType < 0) {
        engine_log("LoListGuest: guest %d is no longer there", sprite);
        return;
    }
    // The session's pick record is refilled by later calls: the opener gets a copy.
    Locator locator = pick.m_Locator;
    info_raise_or_open(info_locator_subject(locator), open_guest_window, &locator);
}

void LoListGuest::OpenGroup(int position) {
    if (g_GameSession == nullptr || m_Model == nullptr)
        return;
    // The kind is read before the filter call below replaces m_Model, and the prefix is set before
    // ShowFilteredList builds the title from it.
    const bool thoughts = m_Model->m_SummaryKind != 0;
    std::snprintf(m_Prefix, sizeof m_Prefix, "%s ", hud_text(thoughts ? "HUD_GUEST_THINKING" : "HUD_GUEST_GUESTS_C"));
    m_Model = g_GameSession->FilterGuestListByGroup(position);
    ShowFilteredList();
    // This comes after ShowFilteredList, which updates the tab buttons, so the list button ends up
    // enabled and a tap on it can drop the group filter.
    if (GUIButtonBasaltDraw* list = m_Tabs.m_Buttons[TAB_LIST])
        list->SetEnabled(true);
}

// ---- Summary-kind pop-up ----------------------------------------------------------------------------

const char* LoListGuest::PopupPrefix() {
    // The text is built in m_PopupName and overwritten by the next call. It depends on the current
    // tab, so an answer matches just while the tab is the one the pop-up was opened on.
    info_subject_name(m_PopupName, sizeof m_PopupName, m_Tab == TAB_SUMMARY ? SUMMARY_POPUP : LIST_POPUP, GetSubject());
    return m_PopupName;
}

void LoListGuest::OpenSummaryKindPopup(bool dragSelect) {
    GUIObject* button = m_Widgets[SLOT_INFO_TYPE];
    if (g_HudLayoutManager == nullptr || button == nullptr)
        return;
    g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    // Cleared for each opening, so that the release handler can tell whether this pop-up has been
    // answered yet.
    m_PopupAnswered = false;
    HudLayout* selector = g_HudLayoutManager->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, PopupPrefix(), false);
    if (selector == nullptr)
        return;
    selector->SetWidthFrom(button);
    selector->SetDragSelect(dragSelect);
    const int kind = m_Model != nullptr ? m_Model->m_SummaryKind : 0;
    // The order of the entries is the meaning of the answer: row 0 is actions and row 1 thoughts,
    // and OnPopupAnswer passes that number straight on as the group mode.
    selector->AddEntry(hud_text("HUD_GUEST_ACTIONS"), true, kind);
    selector->AddEntry(hud_text("HUD_GUEST_THOUGHTS"), true, kind);
    selector->AttachTo(button, 2, 0.0f);
}

void LoListGuest::OnInfoTypeEvent(int eventType) {
    GUIObject* button = m_Widgets[SLOT_INFO_TYPE];
    // In pointer mode the press opens the pop-up so that one drag can choose an entry, and the
    // release ends the drag. Otherwise the press just clicks and the release opens the pop-up.
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        if (screen_pointer_mode()) {
            m_PopupOpener = SLOT_INFO_TYPE;
            OpenSummaryKindPopup(true);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    g_HudManager->PlayReleaseSoundPanned();
    if (!screen_pointer_mode()) {
        OpenSummaryKindPopup(false);
        return;
    }
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->EndTextSelectorDrag();
    // The release came after the pop-up's answer and lit the button again.
    if (m_PopupAnswered)
        g_HudManager->ButtonSetOff(button);
}

bool LoListGuest::OnPopupAnswer(GUIObject* sender, int eventType) {
    if (eventType != GUI_EVENT_RELEASE)
        return false;
    // The selector answers for rows it does not have: only the two kinds are taken.
    const int n = info_list_answer(sender, PopupPrefix(), SUMMARY_KINDS, "LoListGuest: summary kind");
    // -1 means the event was not this pop-up's and goes on to the other handlers. Other negative
    // results are still taken as an answer, which puts the button out but leaves the kind
    // unchanged.
    if (n == -1)
        return false;
    m_PopupAnswered = true;
    m_PopupOpener = -1;
    if (n >= 0) {
        if (g_GameSession != nullptr)
            m_Model = g_GameSession->SetGuestListGroupMode(n);
        m_Pool.ClearSelection();
        LabelInfoTypeButton();
        // The rows are filled directly because Refresh returns at once while the list is held.
        FillRows();
    }
    g_HudManager->ButtonSetOff(m_Widgets[SLOT_INFO_TYPE]);
    return true;
}
