// Tab 0 of the ride window: the live mini view aimed at the whole ride, a train or a station,
// the status line, the open/close/test, construct, demolish and locate buttons, and the
// mini-view link.
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// The height used until the tab has been laid out at another size. After that BuildMainTab puts
// the remembered size in its place.
constexpr float TAB_HEIGHT = 124.0f;
// view_list_y places the middle of the view list from this: with Taller() at 0 it is -16 / 2 - 2 =
// -10.
constexpr float HEADER = 16.0f;
constexpr int DEMOLISH_DIALOG_KIND = 4;
constexpr int FOLLOW_ZOOM = 2;
// NextStatus compares the session's status kind with this to choose between the two tables below.
constexpr int STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;
// These names carry the id of the window's subject, so that windows of several rides can be open
// and each recognises its own answers.
constexpr const char* VIEW_PREFIX = "InfoRideMainViewOption%llX";
// The confirmation dialog is opened under this name and its answer is recognised by DEMOLISH_YES,
// so the two must begin alike.
constexpr const char* DEMOLISH_PREFIX = "DemolishRide%llX";
constexpr const char* DEMOLISH_YES = "DemolishRide%llXDialogYes";
constexpr const char* FOCUS_EVENT = "InfoFocusPressed%llX";

// Ride states, and the pictures of the status button.
enum : int { STATE_CLOSED = 0, STATE_OPEN = 1, STATE_TESTING = 2 };
constexpr int FRAME_TESTING = 27;
constexpr int FRAME_CONSTRUCT = 75;

constexpr float ALERT_INK[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr uint8_t STATUS_ALERT = 3;

// Next status by [crashed][testable][status]; the track designer has its own table.
constexpr int NEXT_STATUS[2][2][3] = {
    {{STATE_OPEN, STATE_CLOSED, STATE_TESTING}, {STATE_TESTING, STATE_CLOSED, STATE_OPEN}},
    {{STATE_CLOSED, STATE_CLOSED, STATE_TESTING}, {STATE_CLOSED, STATE_CLOSED, STATE_OPEN}},
};
// A testable ride that has not crashed goes from closed to testing and back to closed here, while
// NEXT_STATUS takes it from closed to testing, open and closed again. An entry equal to its own
// index leaves the status as it is. In both tables a crashed ride that is closed stays closed.
constexpr int NEXT_STATUS_DESIGNER[2][2][3] = {
    {{STATE_OPEN, STATE_CLOSED, STATE_TESTING}, {STATE_TESTING, STATE_OPEN, STATE_CLOSED}},
    {{STATE_CLOSED, STATE_CLOSED, STATE_TESTING}, {STATE_CLOSED, STATE_OPEN, STATE_CLOSED}},
};

// An icon button at the right edge of the view: the picture over the usual backings.
GUIButtonIcon* make_button(int layer, GUIObject* parent, int vert, const char* id, float x, float y, int picture) {
    // The right edge is the anchor for each of these buttons, so x is negative. y is negative from
    // the top anchor and positive from the bottom one.
    return info_icon_button(
        layer, parent, GUI_ANCHOR_RIGHT, vert, id, x, y, picture,
        {SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_PRESSED});
}

// The count comes from the game's record. Limiting it to the array's size keeps loops and indexes
// within m_Entries whatever the record says.
int list_count(const DropdownList& list) {
    return list.m_Count <= DROPDOWN_LIST_MAX ? list.m_Count : DROPDOWN_LIST_MAX;
}

// An index at or past the count stands for no selection, so in an empty list even index 0 is none.
// Check this before reading m_Entries[m_Selected].
bool has_selection(const DropdownList& list) { return list.m_Selected < list_count(list); }

}  // namespace

// ---- Build and layout ---------------------------------------------------------------------------

namespace {
// The view list between the link target at the top left and the status button at the top
// right (24 narrower, it ran under the status button).
constexpr float LIST_INSET = 56.0f;
// The view list's middle: its top edge 2 under the body's, by touch too where it is taller.
float view_list_y() { return -HEADER / 2 - 2.0f - LoInfoRide::Taller() / 2.0f; }
}  // namespace

// The tab is built at its default size, the view is aimed, and only then is a remembered size put
// back, so LayoutMainTab finds the widgets it has to resize.
void LoInfoRide::BuildMainTab() {
    m_Focused = false;
    m_MiniWidth = BASE_WIDTH - 4.0f;
    m_MiniHeight = 118.0f;
    m_Width = BASE_WIDTH;
    GUIObject* body = GetBody();
    const float w = m_MiniWidth;
    // This reads m_MiniWidth and m_MiniHeight, so they have to be set before it.
    BuildMainView();

    if (g_HudTemplates != nullptr) {
        if (GUIButtonBar* list = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
                return g_HudTemplates->MakeListButton(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, "",
                                                      "RideInfoViewOptions", false, 0.0f, view_list_y());
            })) {
            list->SetSize(w - LIST_INSET, ListHeight());
            m_Widgets[MAIN_VIEW_LIST] = list;
        }
    }
    m_Widgets[MAIN_STATE] =
        make_button(m_Layer, body, GUI_ANCHOR_TOP, "RideInfoState", -14.0f, -14.0f, SCREEN_FRAME_STATUS_CLOSED);
    m_Widgets[MAIN_CONSTRUCT] =
        make_button(m_Layer, body, GUI_ANCHOR_TOP, "RideInfoConstruction", -14.0f, -38.0f, FRAME_CONSTRUCT);
    m_Widgets[MAIN_DEMOLISH] =
        make_button(m_Layer, body, GUI_ANCHOR_TOP, "RideInfoDelete", -14.0f, -62.0f, SCREEN_FRAME_REMOVE);
    // The status text gets 30 less than the window's width. RefreshMainStatus fits the text to the
    // same width, so change both together.
    info_status_strip(m_Layer, body, 12.0f, w, m_Width - 30.0f, &m_Widgets[MAIN_STATUS_BAR],
                      &m_Widgets[MAIN_STATUS_TEXT]);
    m_Widgets[MAIN_LOCATE] =
        make_button(m_Layer, body, GUI_ANCHOR_BOTTOM, "InfoLocate", -14.0f, 12.0f, SCREEN_FRAME_LOCATE);
    info_sound_link(m_Layer, body, false, &m_Widgets[MAIN_LINK_TARGET], &m_Widgets[MAIN_LINK_ICON]);

    // Updating the tab can end the window, and then nothing more may be sent to the game or
    // resized.
    UpdateTab();
    if (IsFinished())
        return;
    // The view is aimed at once.
    const DropdownList& views = m_Info.m_Ride.m_ViewTargets;
    // The game is told the current choice even though it has not changed, because the view made
    // above has not been aimed yet. views refers into m_Info, which is handed to this call, so its
    // contents may differ afterwards.
    if (has_selection(views) && g_GameSession != nullptr) {
        g_GameSession->RideWindowAdjustMenuOption(m_Locator, &m_Info, MENU_VIEW, views.m_Selected);
        if (CloseIfGone())
            return;
    }
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(TAB_HEIGHT);
    // Both are set by LayoutMainTab, so a size the player chose survives a change of tab. Setting
    // the window's size does not move the widgets by itself here, hence the layout call.
    if (m_RememberedWidth > 0.0f && m_RememberedHeight > 0.0f) {
        SetWindowWidth(m_RememberedWidth);
        SetWindowHeight(m_RememberedHeight);
        LayoutMainTab();
    }
}

// The mini view takes a game view at the pick and the game learns which one it is.
void LoInfoRide::BuildMainView() {
    // The new view is set up right here, so a rebind still waiting from ReleaseMiniView is no
    // longer needed.
    m_RebindPending = false;
    GUIObject* body = GetBody();
    GUIObject* object = info_preview_view(m_Layer, body, m_MiniWidth, m_MiniHeight);
    if (object == nullptr)
        return;
    // MainView() looks in this slot, so it must be filled before the call below.
    m_Widgets[MAIN_VIEW] = object;
    GUIMiniView* view = MainView();
    // The view has to be set up before its index is read, because that index is what the game is
    // told to aim from now on.
    view->Setup(m_PickX, m_PickY, m_PickZ, 0);
    if (g_GameSession != nullptr) {
        g_GameSession->RideWindowAdjustValue(m_Locator, &m_Info, VALUE_VIEW, view->GetDrawViewIndex());
        if (CloseIfGone())
            return;
    }
    m_Widgets[MAIN_VIEW_FRAME] = info_preview_border(m_Layer, object, m_MiniWidth, m_MiniHeight);
}

// The view is 4 smaller than the window each way, so a window 200 wide gets a view 196 wide. The
// buttons are anchored to the edges and need no change.
void LoInfoRide::LayoutMainTab() {
    const float w = m_Width - 4.0f;
    const float h = m_Height - 4.0f;
    m_MiniWidth = w;
    m_MiniHeight = h;
    if (GUIObject* bar = m_Widgets[MAIN_STATUS_BAR])
        bar->SetSize(w, INFO_STRIP_HEIGHT);
    // The slots hold plain GUIObject pointers, so the type is checked before the cast.
    if (GUIObject* border = m_Widgets[MAIN_VIEW_FRAME])
        if (border->GetTypeId() == GUITYPE_FRAME_VIEW)
            static_cast<GUIFrameView*>(border)->SetFrameSize(w, h);
    if (GUIMiniView* view = MainView()) {
        view->SetSize(w, h);
        view->ResizeView();
    }
    if (GUIObject* list = m_Widgets[MAIN_VIEW_LIST]) {
        list->SetSize(w - LIST_INSET, ListHeight());
        list->SetPositionXY(0.0f, view_list_y());
    }
    // Kept for BuildMainTab, which uses them the next time this tab is opened.
    m_RememberedWidth = m_Width;
    m_RememberedHeight = m_Height;
}

// Gives null both for an empty slot and for a widget of another type, so callers need one check
// before they use the view.
GUIMiniView* LoInfoRide::MainView() const {
    GUIObject* object = m_Widgets[MAIN_VIEW];
    return object != nullptr && object->GetTypeId() == GUITYPE_MINI_VIEW ? static_cast<GUIMiniView*>(object) : nullptr;
}

// ---- Per frame and refresh ----------------------------------------------------------------------

void LoInfoRide::TickMainTab(float) {
    GUIMiniView* view = MainView();
    // ReleaseMiniView gave the game view up. The first tick after it takes a new one and reports
    // its index, and the flag is cleared first so that this happens once.
    if (m_RebindPending && view != nullptr) {
        m_RebindPending = false;
        view->Setup(m_PickX, m_PickY, m_PickZ, 0);
        if (g_GameSession != nullptr) {
            g_GameSession->RideWindowAdjustValue(m_Locator, &m_Info, VALUE_VIEW, view->GetDrawViewIndex());
            if (CloseIfGone())
                return;
        }
    }
    // When the view has lost the listener, only this window's flag and icon are put back. Calling
    // ToggleLink here would act on the link itself.
    if (m_MiniViewLinked && info_lost_listener(view)) {
        m_MiniViewLinked = false;
        if (GUIObject* icon = m_Widgets[MAIN_LINK_ICON])
            icon->SetCanDraw(false);
    }
    RefreshMainStatus();
    // Re-sent each frame: the view follows a moving train.
    const DropdownList& views = m_Info.m_Ride.m_ViewTargets;
    if (has_selection(views) && g_GameSession != nullptr) {
        g_GameSession->RideWindowAdjustMenuOption(m_Locator, &m_Info, MENU_VIEW, views.m_Selected);
        if (CloseIfGone())
            return;
    }
    SetEntryButtonText(MAIN_VIEW_LIST, m_Info.m_Ride.m_ViewTargets);
    GUIButtonIcon* locate = info_button_icon(m_Widgets[MAIN_LOCATE]);
    // While the button is held its picture is left alone, so that the pressed look is not
    // overwritten in mid-press.
    if (locate == nullptr || locate->IsPressed() || g_GameSession == nullptr)
        return;
    const int64_t target = FollowTarget();
    const int64_t followed = g_GameSession->GetViewSubjectInfo(0, 0).m_UniqueId;
    // -1 means there is nothing to follow. Without the first test, a main view that also reports
    // -1 would count as following it.
    const bool following = target != -1 && target == followed;
    // The main view may have been moved or pointed at something else since the press. Dropping the
    // flag makes the next press follow again, where PressLocate would otherwise clear the focus.
    if (!following)
        m_Focused = false;
    locate->SetStateImage(GUI_BUTTON_STATE_NORMAL, nullptr, -1, false, nullptr, nullptr, nullptr,
                          hud_ui_item(HUD_ITEM_UI), following ? SCREEN_FRAME_ROUND_TOGGLED : SCREEN_FRAME_ROUND, false,
                          nullptr);
    locate->RefreshState();
}

// What the locate button follows: the ride, or the selected entry's moving part (-1 for a
// station, which has none).
int64_t LoInfoRide::FollowTarget() {
    const DropdownList& views = m_Info.m_Ride.m_ViewTargets;
    // Without a selected entry the whole ride is meant, and the window's subject id serves as the
    // target.
    if (!has_selection(views))
        return int64_t(GetSubject());
    if (g_GameSession == nullptr)
        return -1;
    return g_GameSession->GetLocatorUniqueId(m_Locator, uint32_t(views.m_Entries[views.m_Selected].m_Value));
}

void LoInfoRide::RefreshMainTab() {
    if (GUIButtonIcon* state = info_button_icon(m_Widgets[MAIN_STATE])) {
        // An unknown status is logged below and keeps this picture, so the button is not left
        // without one.
        int frame = SCREEN_FRAME_STATUS_CLOSED;
        switch (m_Info.m_Ride.m_Status) {
        case STATE_CLOSED: frame = SCREEN_FRAME_STATUS_CLOSED; break;
        case STATE_OPEN: frame = SCREEN_FRAME_STATUS_OPEN; break;
        case STATE_TESTING: frame = FRAME_TESTING; break;
        default: engine_log("LoInfoRide Error : Unknown State"); break;
        }
        DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
        // The normal and pressed states get the same picture, so it does not change while the
        // button is held.
        for (int s : {GUI_BUTTON_STATE_NORMAL, GUI_BUTTON_STATE_DOWN})
            state->SetStateImage(s, sheet, frame, false, nullptr, nullptr, nullptr, nullptr, -1, false, nullptr);
        state->RefreshState();
        m_StateFrame = frame;
    }
    RefreshMainStatus();
    SetEntryButtonText(MAIN_VIEW_LIST, m_Info.m_Ride.m_ViewTargets);
}

void LoInfoRide::RefreshMainStatus() {
    GUIText* status = GUIText::FromObject(m_Widgets[MAIN_STATUS_TEXT]);
    if (status == nullptr)
        return;
    char line[RIDE_WINDOW_LINE_BYTES * 2];
    utf8_copy_bounded(line, sizeof line, m_Info.m_Ride.m_ViewStatus);
    // This runs every frame from TickMainTab, so the text is set and fitted only when it differs
    // from what is shown.
    if (status->GetText() != line) {
        status->SetText(line);
        if (g_HudTemplates != nullptr)
            g_HudTemplates->FitText(line, sizeof line, status, m_Width - 30.0f);
    }
    // The colour is outside the check because it can change while the text stays the same.
    status->SetColorV(m_Info.m_Ride.m_ViewStatusColour == STATUS_ALERT ? ALERT_INK : SCREEN_INK_DIM);
}

// A status outside the three known ones is treated as closed, so the index stays within the table.
// An open, testable ride that has not crashed reads NEXT_STATUS[0][1][1] and becomes closed, and a
// testing one becomes open.
int LoInfoRide::NextStatusOf(int status, bool crashed, bool testable, bool designer) {
    const int from = status >= STATE_CLOSED && status <= STATE_TESTING ? status : int(STATE_CLOSED);
    const auto& table = designer ? NEXT_STATUS_DESIGNER : NEXT_STATUS;
    return table[crashed ? 1 : 0][testable ? 1 : 0][from];
}

int LoInfoRide::NextStatus() const {
    const RideWindowData& d = m_Info.m_Ride;
    // Without a session the ordinary table is used. The record's m_OpenAllowed is what selects the
    // testable half of either table.
    const bool designer = g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == STATUS_TRACK_DESIGNER;
    return NextStatusOf(d.m_Status, d.m_Crashed != 0, d.m_OpenAllowed != 0, designer);
}

// ---- Events ---------------------------------------------------------------------------------------

void LoInfoRide::OnMainTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    GUIObject* list = m_Widgets[MAIN_VIEW_LIST];
    GUIObject* state = m_Widgets[MAIN_STATE];
    GUIObject* construct = m_Widgets[MAIN_CONSTRUCT];
    GUIObject* demolish = m_Widgets[MAIN_DEMOLISH];
    GUIObject* locate = m_Widgets[MAIN_LOCATE];
    GUIObject* status = m_Widgets[MAIN_STATUS_TEXT];
    GUIObject* link = m_Widgets[MAIN_LINK_TARGET];
    const bool pointer = g_HudManager->IsMouseUI();
    if (eventType == GUI_EVENT_PRESS) {
        for (GUIObject* control : {list, state, construct, demolish, locate, status, link})
            if (control != nullptr && sender == control)
                g_HudManager->PlayClickSound();
        // With a pointer the list drops down on the press already. Without one it waits for the
        // release, which is handled further down.
        if (list != nullptr && sender == list && pointer) {
            m_Focused = false;
            m_SelectorOwner = MAIN_VIEW_LIST;
            OpenListSelector(MAIN_VIEW_LIST, VIEW_PREFIX, m_Info.m_Ride.m_ViewTargets, true);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // Only this window's own question: another ride's answer is not ours.
    if (IsOwnName(sender->GetId(), DEMOLISH_YES)) {
        OnDemolishConfirmed();
        return;
    }
    GUIMiniView* view = MainView();
    if (view != nullptr && sender == view) {
        m_Focused = false;
        info_forward_preview_tap(view);
        return;
    }
    // The ride's own construction is ended first, and NextStatus is worked out from the record
    // after that. If the ride is gone after the call, the function leaves at once. Otherwise an
    // error is shown and the tab redrawn, so the button shows the status the game really holds.
    if (state != nullptr && sender == state) {
        g_HudManager->PlayReleaseSoundPanned();
        EndOwnConstruction();
        m_Focused = false;
        if (g_GameSession != nullptr) {
            g_GameSession->RideWindowAdjustValue(m_Locator, &m_Info, VALUE_STATUS, NextStatus());
            if (CloseIfGone())
                return;
            ShowAdjustError();
        }
        UpdateTab();
        return;
    }
    if (construct != nullptr && sender == construct) {
        PressConstruct();
        return;
    }
    if (locate != nullptr && sender == locate) {
        PressLocate();
        return;
    }
    if (demolish != nullptr && sender == demolish) {
        PressDemolish();
        return;
    }
    if ((status != nullptr && sender == status) || (link != nullptr && sender == link)) {
        g_HudManager->PlayReleaseSoundPanned();
        m_Focused = false;
        ToggleLink();
        return;
    }
    if (list != nullptr && sender == list) {
        g_HudManager->PlayReleaseSoundPanned();
        // The press has already opened the list, so a release still on the button is a plain
        // click: it steps to the next entry and closes the list again. Clearing m_SelectorOwner
        // records that no list is open.
        if (pointer) {
            CycleViewEntry();
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
            g_HudManager->ButtonSetOff(list);
            m_SelectorOwner = -1;
        } else {
            m_Focused = false;
            OpenListSelector(MAIN_VIEW_LIST, VIEW_PREFIX, m_Info.m_Ride.m_ViewTargets, false);
        }
        return;
    }
    // What is left may be an entry of the open list. A negative result means it was not one of
    // this window's, and choosing an entry can end the window, so that is checked before the tab
    // is updated.
    if (HandleListAnswer(sender, eventType, MAIN_VIEW_LIST, VIEW_PREFIX, MENU_VIEW, m_Info.m_Ride.m_ViewTargets) >= 0 &&
        !IsFinished())
        UpdateTab();
}

void LoInfoRide::OnMainNotify(int, const char*, const char*) {}

// In pointer mode a release on the list button steps to the next entry that can be shown.
void LoInfoRide::CycleViewEntry() {
    const DropdownList& views = m_Info.m_Ride.m_ViewTargets;
    const int count = list_count(views);
    if (count <= 1 || g_GameSession == nullptr)
        return;
    // With -1 the search begins at entry 0, and the test for coming back to the start cannot
    // match, so each entry is tried once.
    const int from = has_selection(views) ? views.m_Selected : -1;
    int next = -1;
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the sum from being negative. With 4 entries and from at 1, the steps
        // visit 2, 3 and 0 and stop at 1. Entries with a non-zero m_Flag are passed over, and next
        // stays -1 if none is left.
        const int i = (from + step + count) % count;
        if (i == from)
            break;
        if (views.m_Entries[i].m_Flag == 0) {
            next = i;
            break;
        }
    }
    ShowViewEntry(next);
}

void LoInfoRide::ToggleLink() { info_toggle_sound_link(m_MiniViewLinked, m_Widgets[MAIN_LINK_ICON]); }

void LoInfoRide::LinkMiniView() {
    if (IsFinished())
        return;
    // The link icon and the view belong to the main tab, so that tab is built first. The old tab
    // is cleared before m_CurrentTab changes, and the new one is built after.
    if (m_CurrentTab != RIDE_TAB_MAIN) {
        ClearTab();
        m_CurrentTab = RIDE_TAB_MAIN;
        BuildTab();
        UpdateTabButtons();
    }
    // Sets the link on whatever it was before, unlike ToggleLink.
    m_MiniViewLinked = true;
    if (GUIObject* icon = m_Widgets[MAIN_LINK_ICON])
        icon->SetCanDraw(true);
}

void LoInfoRide::ReleaseMiniView() {
    GUIMiniView* view = MainView();
    if (view == nullptr)
        return;
    // The view lets go of its index first and the game is told -1 after that, so neither keeps
    // using the old one. The tab stays in place, and the next TickMainTab takes a new view through
    // m_RebindPending.
    view->SetDrawViewIndex(-1);
    if (g_GameSession != nullptr) {
        g_GameSession->RideWindowAdjustValue(m_Locator, &m_Info, VALUE_VIEW, -1);
        if (CloseIfGone())
            return;
    }
    m_RebindPending = true;
}

// ---- Construction ---------------------------------------------------------------------------------

// This ride's construction (or design placement) ends, before its status changes or it goes.
void LoInfoRide::EndOwnConstruction() {
    if (g_HudLayoutManager == nullptr || g_GameSession == nullptr)
        return;
    const int ride = m_Info.m_Ride.m_RideIndex;
    HudLayout* building = g_HudLayoutManager->FindLayout(LAYOUT_RIDE_CONSTRUCTION);
    // An open construction window may belong to another ride, so the game is asked which ride is
    // being built. The game's construction ends before the window is sent back.
    if (g_HudRide != nullptr && building != nullptr && g_GameSession->GetConstructionRide() == ride) {
        g_GameSession->EndRideConstruction();
        g_HudRide->SetActive(false);
        building->OnBack();
    }
    HudLayout* placing = g_HudLayoutManager->FindLayout(LAYOUT_RIDE_DESIGN_PLACE);
    // A design being placed has a ride of its own as a ghost, and its index tells whether the
    // placement is this ride's.
    if (placing != nullptr && g_GameSession->GetTrackDesignPlaceStatus().m_GhostRide == ride) {
        g_GameSession->EndTrackDesignTool();
        placing->OnBack();
    }
}

void LoInfoRide::PressConstruct() {
    if (g_HudManager == nullptr || g_GameSession == nullptr || g_HudLayoutManager == nullptr)
        return;
    g_HudManager->PlayReleaseSoundPanned();
    m_Focused = false;
    HudLayout* building = g_HudLayoutManager->FindLayout(LAYOUT_RIDE_CONSTRUCTION);
    HudLayout* placing = g_HudLayoutManager->FindLayout(LAYOUT_RIDE_DESIGN_PLACE);
    // The layer of a construction window that is already open is noted before it can be replaced,
    // and is used at the end to arrange the info windows. It stays -1 when there is none.
    int layer = -1;
    if (g_HudRide != nullptr && building != nullptr && building->GetRoot() != nullptr)
        layer = building->GetRoot()->GetLayer();
    int ride = g_GameSession->GetConstructionRide();
    // While a design is being placed, its ghost ride counts as the one under construction and
    // takes the place of the game's answer.
    if (placing != nullptr)
        ride = g_GameSession->GetTrackDesignPlaceStatus().m_GhostRide;
    const int own = m_Info.m_Ride.m_RideIndex;
    // This ride is already being built or placed, so its window is brought to notice and nothing
    // is restarted.
    if (ride == own) {
        if (building != nullptr)
            building->Highlight();
        if (placing != nullptr)
            placing->Highlight();
        return;
    }
    RideConstructionState result{};
    // 255 and negative values both mean that no ride is under construction, so there is nothing to
    // end first. A negative result shows the game's message and leaves the screen as it was.
    if (ride == 255 || ride < 0) {
        result = g_GameSession->BeginRideConstruction(m_Locator);
        if (result.m_Result < 0) {
            info_warn(result.m_MessageText);
            return;
        }
    } else {
        if (placing != nullptr)
            g_GameSession->EndTrackDesignTool();
        // The other ride's construction ends with its tool: one ride is built at a time.
        g_GameSession->EndRideConstruction();
        if (g_HudRide != nullptr)
            g_HudRide->SetActive(false);
        if (g_HudGame != nullptr)
            g_HudGame->CloseRideTool();
        result = g_GameSession->BeginRideConstruction(m_Locator);
        if (result.m_Result < 0) {
            info_warn(result.m_MessageText);
            // The other ride's construction has already been ended here, so a refusal cannot
            // simply return: if no construction mode is left, the info windows are put back.
            if (g_HudManager->GetConstructionMode() == HUD_CONSTRUCTION_NONE)
                g_HudLayoutManager->RestoreInfoLayouts();
            return;
        }
    }
    // The calls above can end this window, so its state is checked before the tool is opened for
    // it.
    if (IsFinished())
        return;
    if (g_HudGame != nullptr)
        g_HudGame->OpenRideTool(false);
    if (g_HudRide != nullptr)
        g_HudRide->OpenRideConstruction(result, true, GetSubject());
    // The mode is read after the construction window was asked for, so the info windows make way
    // only if construction really began.
    if (g_HudManager->GetConstructionMode() != HUD_CONSTRUCTION_NONE)
        g_HudLayoutManager->ArrangeInfoLayouts(layer);
    else
        g_HudLayoutManager->RestoreInfoLayouts();
}

// ---- Locate ---------------------------------------------------------------------------------------

void LoInfoRide::PressLocate() {
    if (g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    g_HudManager->PlayReleaseSoundPanned();
    if (g_HudLayoutManager != nullptr)
        if (HudLayout* bar = g_HudLayoutManager->FindLayout(LAYOUT_MAIN01))
            bar->SelectTab(0);
    // TickMainTab clears m_Focused once the main view has left the target, so a press after that
    // starts following again.
    if (m_Focused) {
        // A second press stops following.
        g_HudManager->ClearFocus();
        m_Focused = false;
    } else {
        const DropdownList& views = m_Info.m_Ride.m_ViewTargets;
        const int64_t target = FollowTarget();
        if (target != -1) {
            g_GameSession->SetViewFollowTarget(0, target, FOLLOW_ZOOM);
            // Set only when there is something to follow. After centring on a station it stays
            // false, so another press centres on it once more.
            m_Focused = true;
            g_HudManager->SetFocusTarget(LOCATOR_KIND_RIDE, m_Info.m_Ride.m_RideIndex, target);
        } else {
            // A station has nothing moving to follow: the view is only centred on it.
            const uint32_t value = has_selection(views) ? uint32_t(views.m_Entries[views.m_Selected].m_Value) : 0;
            g_GameSession->ZoomMainViewToObject(m_Locator, value, FOLLOW_ZOOM);
        }
    }
    // The event is sent when following stops as well as when it starts, under a name that carries
    // this window's subject.
    if (g_HudEventManager != nullptr)
        g_HudEventManager->PushEvent(HUD_EVENT_FOCUS_PRESSED, SubjectName(FOCUS_EVENT), "");
}

// ---- Demolition -----------------------------------------------------------------------------------

void LoInfoRide::PressDemolish() {
    if (g_HudManager == nullptr)
        return;
    g_HudManager->PlayReleaseSoundPanned();
    m_Focused = false;
    // Nothing is demolished yet. A yes comes back to OnMainTabEvent under the DEMOLISH_YES name
    // and leads to OnDemolishConfirmed.
    info_ask_about("HUD_RIDE_ARE_YOU_SURE_DEMOLISH", m_TitleBuffer, DEMOLISH_PREFIX, GetSubject(),
                   DEMOLISH_DIALOG_KIND);
}

void LoInfoRide::OnDemolishConfirmed() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    EndOwnConstruction();
    // If the ride could not be removed, the window and the focus stay as they are, though its
    // construction has already been ended.
    if (!info_destroy_located(m_Locator))
        return;
    // Worked out before the window closes because it needs the ride's index from m_Info. The kind
    // is compared too, as another kind of subject could have the same number.
    const bool focused = g_HudManager->GetFocusKind() == LOCATOR_KIND_RIDE &&
                         g_HudManager->GetFocusId() == int(m_Info.m_Ride.m_RideIndex);
    // Nothing reads the record after this.
    CloseNow();
    if (focused)
        g_HudManager->ClearFocus();
}
