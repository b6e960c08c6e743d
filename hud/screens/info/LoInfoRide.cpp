/*
 * Shows and edits one ride in a window of ten tabs, all fed from a single record, m_Info. The
 * constructor fills that record, then builds the frame and the first tab; afterwards every tab
 * step is reached through the table in CurrentSteps. A change is sent to the session together with
 * m_Info, and CloseIfGone must then be asked before the record is used, because the ride may no
 * longer exist. Switching tabs runs in a fixed order: ClearTab while the old tab number stands,
 * then the new number, then BuildTab. List pop-ups answer by name, with the ride's subject in it,
 * so that several windows can be open together.
 */
#include "hud/screens/info/LoInfoRide.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTutorialManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/SelectorRows.h"
#include "hud/screens/info/InfoWindowCommon.h"

// Creates the window for a ride and returns null for anything else. `picked` records which
// argument carried the locator, and it later decides the first view, the placement and the
// entrance hint.
HUD_LAYOUT(LAYOUT_INFO_RIDE, HUD_OPEN_INFO_LAYOUT | HUD_OPEN_INFO_LAYOUT_FOR_OBJECT, lo_info_ride_create) {
    // A reference comes as the ride's locator.
    const bool picked = args.m_Locator != nullptr;
    const Locator* locator = picked ? args.m_Locator : static_cast<const Locator*>(args.m_Object);
    if (locator == nullptr || locator_kind(*locator) != LOCATOR_KIND_RIDE) {
        engine_log("LoInfoRide Error : Not a ride");
        return nullptr;
    }
    return new LoInfoRide(*locator, picked);
}

namespace {

// The window's controls are the game's ride-window controls: each one is checked against it.
constexpr bool same_control(LoInfoRide::RideControl hud, RideWindowControl game) { return int(hud) == int(game); }
// The HUD's enumerators are passed straight to the session's adjust calls. If either enumeration
// shifts, the build stops here instead of a button changing the wrong setting.
static_assert(same_control(LoInfoRide::STRING_NAME, RIDE_WINDOW_STRING_NAME));
static_assert(same_control(LoInfoRide::VALUE_VIEW, RIDE_WINDOW_VALUE_VIEW));
static_assert(same_control(LoInfoRide::VALUE_STATUS, RIDE_WINDOW_VALUE_STATUS));
static_assert(same_control(LoInfoRide::MENU_VIEW, RIDE_WINDOW_MENU_VIEW));
static_assert(same_control(LoInfoRide::MENU_TYPE, RIDE_WINDOW_MENU_VEHICLE_TYPE));
static_assert(same_control(LoInfoRide::MENU_TRAINS, RIDE_WINDOW_MENU_TRAINS));
static_assert(same_control(LoInfoRide::MENU_CARS, RIDE_WINDOW_MENU_CARS));
static_assert(same_control(LoInfoRide::MENU_MODE, RIDE_WINDOW_MENU_MODE));
static_assert(same_control(LoInfoRide::VALUE_CIRCUITS, RIDE_WINDOW_VALUE_CIRCUITS));
static_assert(same_control(LoInfoRide::VALUE_LIFT, RIDE_WINDOW_VALUE_LIFT_SPEED));
static_assert(same_control(LoInfoRide::BOOL_WAIT_FOR, RIDE_WINDOW_BOOL_WAIT_FOR));
static_assert(same_control(LoInfoRide::MENU_LOAD, RIDE_WINDOW_MENU_LOAD));
static_assert(same_control(LoInfoRide::BOOL_LEAVE, RIDE_WINDOW_BOOL_LEAVE));
static_assert(same_control(LoInfoRide::BOOL_MIN_WAIT, RIDE_WINDOW_BOOL_MIN_WAIT));
static_assert(same_control(LoInfoRide::VALUE_MIN_WAIT, RIDE_WINDOW_VALUE_MIN_WAIT));
static_assert(same_control(LoInfoRide::BOOL_MAX_WAIT, RIDE_WINDOW_BOOL_MAX_WAIT));
static_assert(same_control(LoInfoRide::VALUE_MAX_WAIT, RIDE_WINDOW_VALUE_MAX_WAIT));
static_assert(same_control(LoInfoRide::BOOL_SYNC, RIDE_WINDOW_BOOL_SYNC));
static_assert(same_control(LoInfoRide::VALUE_MODE, RIDE_WINDOW_VALUE_MODE));
static_assert(same_control(LoInfoRide::MENU_INSPECTION, RIDE_WINDOW_MENU_INSPECTION));
static_assert(same_control(LoInfoRide::MENU_SCHEME, RIDE_WINDOW_MENU_COLOUR_SCHEME));
static_assert(same_control(LoInfoRide::VALUE_TRACK_COLOUR, RIDE_WINDOW_VALUE_TRACK_COLOUR));
static_assert(same_control(LoInfoRide::MENU_ENTRANCE, RIDE_WINDOW_MENU_ENTRANCE));
static_assert(same_control(LoInfoRide::MENU_MAZE, RIDE_WINDOW_MENU_MAZE));
static_assert(same_control(LoInfoRide::MENU_METHOD, RIDE_WINDOW_MENU_VEHICLE_SCHEME));
static_assert(same_control(LoInfoRide::MENU_CHOICE, RIDE_WINDOW_MENU_VEHICLE_SET));
static_assert(same_control(LoInfoRide::VALUE_VEHICLE_COLOUR, RIDE_WINDOW_VALUE_VEHICLE_COLOUR));
static_assert(same_control(LoInfoRide::BOOL_MUSIC, RIDE_WINDOW_BOOL_MUSIC));
static_assert(same_control(LoInfoRide::MENU_MUSIC, RIDE_WINDOW_MENU_MUSIC));
static_assert(same_control(LoInfoRide::VALUE_PRICE, RIDE_WINDOW_VALUE_PRICE));
static_assert(same_control(LoInfoRide::BOOL_SAME_PRICE, RIDE_WINDOW_BOOL_SAME_PRICE));
static_assert(same_control(LoInfoRide::VALUE_SECOND_PRICE, RIDE_WINDOW_VALUE_SECOND_PRICE));
static_assert(same_control(LoInfoRide::BOOL_SECOND_SAME_PRICE, RIDE_WINDOW_BOOL_SECOND_SAME_PRICE));

constexpr const char* TAB_NAME = "RideInfoTab%d";
// The subject is formatted into the name, so an answer can be matched to the window that asked
// when several are open.
constexpr const char* RENAME_REQUESTER = "InfoRideText%llX";
constexpr const char* FOCUS_EVENT = "InfoFocusPressed%llX";
constexpr int ENTRANCE_CHECK_FRAME = 3;

// Enabled is the button kind's own state; other widgets are left alone.
void set_enabled(GUIObject* widget, bool enabled) {
    if (widget == nullptr)
        return;
    // The type id is checked before the casts, so a widget of another kind in the slot is never
    // treated as a button.
    switch (widget->GetTypeId()) {
    case GUITYPE_BUTTON_BAR: GUIButtonBar::FromObject(widget)->SetEnabled(enabled); break;
    case GUITYPE_BUTTON_ICON: static_cast<GUIButtonIcon*>(widget)->SetEnabled(enabled); break;
    case GUITYPE_BUTTON: GUIButton::FromObject(widget)->SetEnabled(enabled); break;
    default: break;
    }
}

}  // namespace

// A picked ride opens at the pointer showing the part that was tapped. A ride opened as an object
// goes to a free spot and arms the entrance check instead.
LoInfoRide::LoInfoRide(const Locator& locator, bool picked) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_Locator = locator;
    SetSubject(info_locator_subject(locator));
    // Comes first because view selection, title, tab mask and the tab pages all read m_Info.
    FillInfo();
    m_PickX = locator.m_X;
    m_PickY = locator.m_Y;
    m_PickZ = locator.m_Z;
    // The view is chosen before the frame and the first tab are built, so they are built after the
    // record has taken the choice.
    if (picked)
        SelectViewOfLocator(locator);
    else
        m_EntranceCheckArmed = true;
    BuildFrame(picked ? HUD_PLACE_AT_POINTER : HUD_PLACE_TOP_LEFT);
    BuildTab();
    UpdateTabButtons();
    if (picked) {
        PlaceOpened(true);
    } else if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr) {
        // Clamped to the screen first and then moved to a free spot. The root is checked because
        // BuildFrame may have returned without a frame.
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
        PlaceAtFreeSpot();
    }
}

// The ride's own name (the ride list's cache, renamed with it).
const char* LoInfoRide::RideName() const {
    return m_Info.m_Ride.m_Name != nullptr ? m_Info.m_Ride.m_Name : m_Info.m_Name;
}

LoInfoRide::~LoInfoRide() {
    // m_InfoOpen pairs this with FillInfo: a window that never got a record from a session has
    // nothing to close.
    if (m_InfoOpen && g_GameSession != nullptr)
        g_GameSession->CloseWorldInfo(&m_Info);
    m_InfoOpen = false;
    m_PaintMode = false;
    // This runs the current tab's leave step after the record was closed, so a leave step
    // shouldn't count on session data still held by m_Info.
    ReleaseWidgets();
}

void LoInfoRide::FillInfo() {
    if (g_GameSession == nullptr)
        return;
    g_GameSession->GetWorldInfo(m_Locator, &m_Info);
    // Marks the record for closing in the destructor. Refreshing many times still leads to one
    // close, since the flag is merely set again.
    m_InfoOpen = true;
}

// Asked after each call that refills m_Info. On true the window is already closing, and callers
// return without reading the record or touching widgets.
bool LoInfoRide::CloseIfGone() {
    if (m_Info.m_Type == LOCATOR_KIND_RIDE && m_Info.m_Ride.m_Result == 0)
        return false;
    EndScenerySelect();
    // The close button is switched off so that it can't start a second close while the window is
    // going away.
    if (m_Frame.m_Close != nullptr)
        m_Frame.m_Close->SetEnabled(false);
    CloseNow();
    return true;
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoInfoRide::BuildFrame(int placement) {
    utf8_copy_bounded(m_TitleBuffer, sizeof m_TitleBuffer, RideName());
    m_Layer = AcquireInfoLayer();
    // Without a frame the title and tabs are left unbuilt, which is why later code tests
    // m_Frame.m_Root and m_Frame.m_Title.
    if (!info_named_frame(m_Frame, m_Widgets, m_Layer, placement, true, BASE_WIDTH, BASE_HEIGHT))
        return;
    ShowTitle();
    // The game's tab records name the icons; the buttons draw pictures made from them.
    static_assert(sizeof m_TabPictures == sizeof RideWindowData{}.m_TabButtons);
    // A temporary array: the session's tab entries are copied field by field into the record shape
    // that info_tab_pictures reads. The finished pictures live in m_TabPictures, which the tab
    // buttons are given.
    ObjectPreviewRecord records[TAB_COUNT] = {};
    for (int i = 0; i < TAB_COUNT; ++i) {
        const RideTabButton& b = m_Info.m_Ride.m_TabButtons[i];
        records[i].m_Category = b.m_Category;
        records[i].m_Kind = b.m_SubKind;
        records[i].m_ColourEntry = b.m_Ride;
    }
    info_tab_pictures(records, TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    // Tab 0 always shows; the others by the ride's mask.
    const uint32_t skip = ~(m_Info.m_Ride.m_TabMask | 1u) & RIDE_WINDOW_ALL_TABS;
    g_HudTemplates->UseRoundButtonStyle();
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, RIDE_WINDOW_TAB_BUTTON_BYTES, skip);
    // The tab buttons are also entered in m_Widgets, so the ownership test, which looks through
    // that table, finds them.
    for (int i = 0; i < TAB_COUNT; ++i)
        m_Widgets[TAB_BUTTON_SLOT + i] = m_Tabs.m_Buttons[i];
}

// The root is the title bar for a finger; with a pointer the title panel takes the taps.
GUIObject* LoInfoRide::TitleObject() const { return info_title_object(m_Frame); }

void LoInfoRide::ShowTitle() {
    if (m_Frame.m_Title == nullptr)
        return;
    // Fitted in a copy: the whole name is what the keyboard offers.
    char shown[NAME_BYTES * 2];
    // The copy buffer is twice the name size, and fitting changes this copy alone; m_TitleBuffer
    // is what OnEvent hands to the keyboard.
    utf8_copy_bounded(shown, sizeof shown, m_TitleBuffer);
    m_Frame.m_Title->SetText(shown);
    if (g_HudTemplates != nullptr)
        g_HudTemplates->FitText(shown, sizeof shown, m_Frame.m_Title, m_Width);
}

GUIObject* LoInfoRide::GetBody() const { return m_Frame.m_Body; }

// Gives tab code a slot it can read or assign. Slots below TAB_SLOT belong to the frame and tab
// buttons and are refused like those past the end.
GUIObject*& LoInfoRide::Slot(int slot) {
    static GUIObject* s_None = nullptr;
    if (slot < TAB_SLOT || slot >= WIDGET_SLOTS) {
        s_None = nullptr;
        return s_None;
    }
    return m_Widgets[slot];
}

void LoInfoRide::SetWindowWidth(float width) {
    m_Width = width;
    SetFrameWidth(width);
}

void LoInfoRide::SetWindowHeight(float height) {
    m_Height = height;
    SetFrameHeight(height);
}

void LoInfoRide::UpdateTabButtons() { m_Tabs.Apply(m_CurrentTab); }

// ---- Tab dispatch -----------------------------------------------------------------------------------

void LoInfoRide::BuildTab() {
    // A held button or a selector owner from the old tab would refer to a widget that no longer
    // exists, or to a new one that happens to use the same slot.
    m_Hold.Clear();
    m_SelectorOwner = -1;
    m_MaintenanceTimer = 0.0f;
    m_PaintMode = false;
    ++m_BuildCount;
    if (const TabSteps* steps = CurrentSteps())
        (this->*steps->m_Build)();
    else
        engine_log("LoInfoRide Error : Unknown tab");
    // A taller tab grows the window downwards from where it stands: it moves up to keep its
    // body (the results' save button at its foot) on the screen.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutY(m_Frame);
    // The first clamp keeps the window on the screen; this one then keeps its foot off the bars at
    // the bottom.
    KeepAboveBottomBars();
}

// Must run while m_CurrentTab still names the old tab, because LeaveTab picks the leave step by
// that number.
void LoInfoRide::ClearTab() {
    // Runs before the widgets are destroyed, so a leave step can still read them.
    LeaveTab();
    m_MiniViewLinked = false;
    for (int i = TAB_SLOT; i < WIDGET_SLOTS; ++i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
}

// The steps of the current tab, or null when the number is out of range; every caller checks for
// null.
const LoInfoRide::TabSteps* LoInfoRide::CurrentSteps() const {
    using W = LoInfoRide;
    // Build, refresh, tick and event are called without a check and so must be filled in for every
    // row. Notify and leave may be null, and OnTabNotify and LeaveTab test for that.
    static constexpr TabSteps STEPS[] = {
        {RIDE_TAB_MAIN, &W::BuildMainTab, &W::RefreshMainTab, &W::TickMainTab, &W::OnMainTabEvent, &W::OnMainNotify,
         nullptr},
        {RIDE_TAB_VEHICLES, &W::BuildVehiclesTab, &W::RefreshVehiclesTab, &W::TickVehiclesTab, &W::OnVehiclesTabEvent,
         &W::OnVehiclesNotify, &W::LeaveVehiclesTab},
        {RIDE_TAB_OPERATING, &W::BuildOperatingTab, &W::RefreshOperatingTab, &W::TickOperatingTab,
         &W::OnOperatingTabEvent, nullptr, nullptr},
        {RIDE_TAB_MAINTENANCE, &W::BuildMaintenanceTab, &W::RefreshMaintenanceTab, &W::TickMaintenanceTab,
         &W::OnMaintenanceTabEvent, nullptr, nullptr},
        {RIDE_TAB_COLOURS, &W::BuildColoursTab, &W::RefreshColoursTab, &W::TickColoursTab, &W::OnColoursTabEvent,
         &W::OnColoursNotify, &W::LeaveColoursTab},
        {RIDE_TAB_MUSIC, &W::BuildMusicTab, &W::RefreshMusicTab, &W::TickMusicTab, &W::OnMusicTabEvent,
         &W::OnMusicNotify, &W::LeaveMusicTab},
        {RIDE_TAB_RESULTS, &W::BuildRatingsTab, &W::RefreshRatingsTab, &W::TickRatingsTab, &W::OnRatingsTabEvent,
         &W::OnRatingsNotify, &W::LeaveRatingsTab},
        {RIDE_TAB_GRAPHS, &W::BuildGraphsTab, &W::RefreshGraphsTab, &W::TickGraphsTab, &W::OnGraphsTabEvent,
         &W::OnGraphsNotify, &W::LeaveGraphsTab},
        {RIDE_TAB_INCOME, &W::BuildIncomeTab, &W::RefreshIncomeTab, &W::TickIncomeTab, &W::OnIncomeTabEvent,
         &W::OnIncomeNotify, &W::LeaveIncomeTab},
        {RIDE_TAB_CUSTOMERS, &W::BuildCustomersTab, &W::RefreshCustomersTab, &W::TickCustomersTab,
         &W::OnCustomersTabEvent, &W::OnCustomersNotify, &W::LeaveCustomersTab},
    };
    static_assert(sizeof STEPS / sizeof STEPS[0] == TAB_COUNT, "a row for each tab");
    // The table is indexed directly by tab number, so a row out of place would run another tab's
    // code. Checked during the build, it costs nothing at run time.
    static_assert(
        [] {
            for (int i = 0; i < TAB_COUNT; ++i)
                if (STEPS[i].m_Tab != i)
                    return false;
            return true;
        }(),
        "the rows in tab order");
    return m_CurrentTab >= 0 && m_CurrentTab < TAB_COUNT ? &STEPS[m_CurrentTab] : nullptr;
}

void LoInfoRide::UpdateTab() {
    if (const TabSteps* steps = CurrentSteps())
        (this->*steps->m_Refresh)();
}

// Skipped while the window doesn't accept input, so neither the pressed look below nor the tab's
// own timers advance then.
void LoInfoRide::TickTab(float dt) {
    if (!AcceptsInput())
        return;
    // While a drag-select pop-up is open its owner stays pressed: a list button, or a colour
    // swatch, which is an icon button.
    if (m_SelectorOwner >= 0 && g_HudManager != nullptr && g_HudManager->IsMouseUI()) {
        // The pressed look is set again on every tick until m_SelectorOwner is dropped, which
        // happens on the end of a touch, on the list's answer or on a tab build.
        GUIObject* owner = m_Widgets[m_SelectorOwner];
        if (owner != nullptr && owner->GetTypeId() == GUITYPE_BUTTON_ICON)
            g_HudManager->IconButtonSetOn(owner);
        else
            g_HudManager->ButtonSetOn(owner);
    }
    if (const TabSteps* steps = CurrentSteps())
        (this->*steps->m_Tick)(dt);
}

void LoInfoRide::OnTabEvent(GUIObject* sender, int eventType) {
    if (const TabSteps* steps = CurrentSteps())
        (this->*steps->m_Event)(sender, eventType);
}

void LoInfoRide::OnTabNotify(int kind, const char* name, const char* text) {
    const TabSteps* steps = CurrentSteps();
    if (steps != nullptr && steps->m_Notify != nullptr)
        (this->*steps->m_Notify)(kind, name, text);
}

void LoInfoRide::LeaveTab() {
    const TabSteps* steps = CurrentSteps();
    if (steps != nullptr && steps->m_Leave != nullptr)
        (this->*steps->m_Leave)();
}

// Ignores a tab the ride doesn't offer. With mask 0b101, tab 2 is accepted and tab 1 refused; tab
// 0 passes without looking at the mask. Asking for the current tab builds it anew.
void LoInfoRide::ShowTab(int tab) {
    if (tab < 0 || tab >= TAB_COUNT || (tab != 0 && ((m_Info.m_Ride.m_TabMask >> tab) & 1u) == 0))
        return;
    // The old tab's widgets and state go first: its leave step runs for it.
    ClearTab();
    m_CurrentTab = tab;
    UpdateTabButtons();
    BuildTab();
}

void LoInfoRide::ReleaseWidgets() {
    // Leaves the tab and frees its slots before the frame they hang in is released. After that the
    // slots are null.
    ClearTab();
    // The rest hangs from the shadow and the root.
    info_release_frame(m_Frame, m_Tabs, m_Widgets);
}

// ---- Per frame and refresh --------------------------------------------------------------------------

bool LoInfoRide::Update(float dt) {
    // Taken before the tab's tick, so a window closed by that tick isn't reflected in this call's
    // return value.
    const bool finished = HudLayout::Update(dt);
    // The increment comes before the comparison and counts the current frame, so from zero the
    // check fires on the third update. Disarming it makes the check run once per window.
    if (m_EntranceCheckArmed && ++m_EntranceCheckFrames >= ENTRANCE_CHECK_FRAME) {
        m_EntranceCheckArmed = false;
        // The record says whether every station has its entrance and exit.
        if (g_HudTutorialManager != nullptr && m_Info.m_Ride.m_EntrancesComplete == 0)
            g_HudTutorialManager->ShowHint16InRideMode();
    }
    if (!IsFinished())
        TickTab(dt);
    return finished;
}

void LoInfoRide::Refresh() {
    if (IsFinished())
        return;
    // The record is renewed even when input is off; in that case the widgets are left as they are
    // until a later refresh.
    FillInfo();
    if (CloseIfGone())
        return;
    if (!AcceptsInput())
        return;
    // The colours tab refreshes after its own changes only.
    if (m_CurrentTab != RIDE_TAB_COLOURS)
        UpdateTab();
}

// ---- Events -------------------------------------------------------------------------------------------

void LoInfoRide::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // The tab sees the event before the frame does. Both may look at it, as the tab handler
    // returns nothing to say that it used it.
    OnTabEvent(sender, eventType);
    // A tab handler may have closed the window (demolition): the record is not read again.
    if (IsFinished())
        return;
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, TitleObject(), &m_TitleTap, sender, eventType, &tab)) {
    case InfoFrameAction::Close:
        // Scenery selection is ended before the window closes, as in CloseIfGone, so it doesn't
        // outlive the window.
        EndScenerySelect();
        CloseNow();
        return;
    case InfoFrameAction::Rename: {
        // The keyboard takes over, so the window gives up its focus before it opens.
        m_Focused = false;
        char requester[64];
        if (info_subject_name(requester, sizeof requester, RENAME_REQUESTER, GetSubject()))
            g_HudManager->OpenKeyboard(requester, m_TitleBuffer, NAME_BYTES);
        return;
    }
    case InfoFrameAction::SwitchTab:
        // The old tab is cleared while its number is still current, then the number changes.
        // Swapping these lines would run the new tab's leave step on the old tab's widgets.
        ClearTab();
        m_CurrentTab = tab;
        UpdateTabButtons();
        BuildTab();
        return;
    // The tap has altered the tab button's own look, so the row is set again to show the current
    // tab; the page isn't rebuilt.
    case InfoFrameAction::CurrentTabTapped: UpdateTabButtons(); return;
    case InfoFrameAction::None: return;
    }
}

void LoInfoRide::OnTouchBegan(int index, const MthVector2& at) {
    if (m_CurrentTab == RIDE_TAB_RESULTS)
        OnRatingsTouchBegan(index, at);
    else if (m_CurrentTab == RIDE_TAB_COLOURS)
        OnColoursTouchBegan(at);
}

void LoInfoRide::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    // The title tap follows movement on every tab, while just the results and colours tabs have
    // touch handling of their own.
    m_TitleTap.Moved(to);
    if (m_CurrentTab == RIDE_TAB_RESULTS)
        OnRatingsTouchMoved(index, from, to);
    else if (m_CurrentTab == RIDE_TAB_COLOURS)
        OnColoursTouchMoved(to);
}

void LoInfoRide::OnTouchEnded(int index, const MthVector2& at) {
    // Any finger lifted ends the drag selection, so TickTab stops holding the list button down.
    m_SelectorOwner = -1;
    if (m_CurrentTab == RIDE_TAB_RESULTS)
        OnRatingsTouchEnded(index, at);
    else if (m_CurrentTab == RIDE_TAB_COLOURS)
        OnColoursTouchEnded(at);
}

void LoInfoRide::OnNotify(int kind, const char* name, const char* text) {
    if (IsFinished())
        return;
    // The tab gets every notification first, whatever its kind; the window's own focus and rename
    // handling comes after.
    OnTabNotify(kind, name, text);
    if (kind == HUD_EVENT_FOCUS_PRESSED) {
        // A focus press naming another window takes the focus from this one; its own press leaves
        // the flag unchanged.
        if (!IsOwnName(name, FOCUS_EVENT))
            m_Focused = false;
        return;
    }
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr || g_GameSession == nullptr)
        return;
    // Keyboard answers reach every window, so one meant for another ride or another field stops
    // here.
    if (!IsOwnName(name, RENAME_REQUESTER))
        return;
    char typed[NAME_BYTES * 4];
    utf8_copy_bounded(typed, sizeof typed, text);
    // Done before the name is sent, since the session would otherwise get characters that are
    // reserved in file names.
    g_GameSession->ReplaceReservedFileCharacters(typed);
    g_GameSession->RideWindowAdjustString(m_Locator, &m_Info, STRING_NAME, typed);
    // The adjust call refilled m_Info, so this test precedes the reading of the error and the
    // name.
    if (CloseIfGone())
        return;
    ShowAdjustError();
    // The refilled name: a refused one leaves the old.
    utf8_copy_bounded(m_TitleBuffer, sizeof m_TitleBuffer, RideName());
    ShowTitle();
}

// ---- Picks ----------------------------------------------------------------------------------------------

void LoInfoRide::SelectViewOfLocator(const Locator& pick) {
    // Turns a tapped spot into an entry of the view list. A train wins over a station entrance,
    // and with neither the value stays 0.
    if (g_GameSession == nullptr)
        return;
    int32_t value = 0;
    const int train = g_GameSession->GetLocatorTrainHead(pick);
    if (train >= 0) {
        // View values share one number range, with trains and stations starting at different
        // bases. Train 2 gives RIDE_VIEW_TRAIN + 2, which is then looked up in the list.
        value = RIDE_VIEW_TRAIN + train;
    } else {
        const int station = g_GameSession->GetLocatorStationEntrance(pick);
        if (station >= 0)
            value = RIDE_VIEW_STATION + station;
    }
    const DropdownList& list = m_Info.m_Ride.m_ViewTargets;
    const int count = screen_dropdown_count(list);
    int entry = -1;
    if (value == 0) {
        // With no specific target the first entry is used, or none when the list is empty.
        entry = count > 0 ? 0 : -1;
    } else {
        // Matched by value, since the menu call needs the entry's index. If nothing matches, the
        // entry stays -1 and ShowViewEntry leaves the view alone.
        for (int i = 0; i < count; ++i)
            if (list.m_Entries[i].m_Value == value) {
                entry = i;
                break;
            }
    }
    ShowViewEntry(entry);
}

void LoInfoRide::ShowViewEntry(int entry) {
    if (entry < 0 || g_GameSession == nullptr)
        return;
    g_GameSession->RideWindowAdjustMenuOption(m_Locator, &m_Info, MENU_VIEW, entry);
    if (CloseIfGone())
        return;
    ShowAdjustError();
    UpdateTab();
}

// Like SelectViewOfLocator but with the train already known. A train missing from the view list
// changes nothing.
void LoInfoRide::ShowTrain(int train) {
    if (train < 0 || g_GameSession == nullptr || IsFinished())
        return;
    const DropdownList& list = m_Info.m_Ride.m_ViewTargets;
    const int count = screen_dropdown_count(list);
    for (int i = 0; i < count; ++i) {
        if (list.m_Entries[i].m_Value != RIDE_VIEW_TRAIN + train)
            continue;
        ShowViewEntry(i);
        return;
    }
}

bool LoInfoRide::OnWorldPick(const Locator& picked) {
    if (IsFinished())
        return false;
    if (m_CurrentTab != RIDE_TAB_MAIN) {
        // In paint mode a tap on the ride is meant for colouring, so false hands the pick back and
        // the window stays on its tab.
        if (m_CurrentTab == RIDE_TAB_COLOURS && m_PaintMode)
            return false;
        // The first tap from another tab just brings the main tab up; riders are opened by taps
        // made once that tab is showing.
        ClearTab();
        m_CurrentTab = RIDE_TAB_MAIN;
        BuildTab();
        UpdateTabButtons();
    } else {
        OpenRiderWindow(picked);
    }
    // Opening a rider's window may have closed this one, for instance to make room, so that is
    // checked before the view is changed.
    if (!IsFinished())
        SelectViewOfLocator(picked);
    return true;
}

// Each tap on a full car opens the next rider's window: a rider whose window is open on its
// first tab is passed over; one open on another tab is brought to its first tab instead.
void LoInfoRide::OpenRiderWindow(const Locator& pick) {
    if (g_GameSession == nullptr || g_HudLayoutManager == nullptr)
        return;
    const CarRiderList& riders = g_GameSession->GetLocatorCarRiders(pick);
    // The count is capped at the array size before the loop, so a larger reported count can't lead
    // past the last rider.
    const uint32_t count = riders.m_Count <= CAR_RIDERS_MAX ? riders.m_Count : CAR_RIDERS_MAX;
    for (uint32_t i = 0; i < count; ++i) {
        // A copy, so the locator handed to OpenGuestInfo doesn't depend on the session's list
        // staying unchanged.
        const Locator rider = riders.m_Riders[i];
        const uint64_t id = info_locator_subject(rider);
        HudLayout* open = g_HudLayoutManager->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, id);
        if (open != nullptr && !open->IsFinished()) {
            // Example with riders A, B and C: if A is open on its first tab, this tap opens B and
            // the next one C. When all three are showing, the loop ends and nothing opens.
            if (open->GetCurrentTab() == 0)
                continue;
            open->SelectTab(0);
            open->BringToFront();
            return;
        }
        // When no room can be made for another window, the tap opens nothing and later riders
        // aren't tried.
        if (!info_make_room())
            return;
        // Beside the windows, in the top corner away from the pointer.
        HudGame::OpenGuestInfo(&rider, 1);
        return;
    }
}

// ---- Hit tests and views ------------------------------------------------------------------------

bool LoInfoRide::MiniViewHitTest(const MthVector2& point) {
    if (m_CurrentTab != RIDE_TAB_MAIN || m_Widgets[MAIN_VIEW] == nullptr ||
        !hud_widget_covers(m_Widgets[MAIN_VIEW], point))
        return false;
    for (int slot : {MAIN_STATE, MAIN_CONSTRUCT, MAIN_DEMOLISH, MAIN_LOCATE, MAIN_VIEW_LIST, MAIN_LINK_TARGET})
        if (hud_widget_covers(m_Widgets[slot], point))
            return false;
    return true;
}

GUIObject* LoInfoRide::GetMiniView() { return m_CurrentTab == RIDE_TAB_MAIN ? m_Widgets[MAIN_VIEW] : nullptr; }

bool LoInfoRide::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

void LoInfoRide::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    // The other tabs need no new layout here, as the main tab is the one with a view fitted to the
    // window.
    if (m_CurrentTab == RIDE_TAB_MAIN)
        LayoutMainTab();
}

// ---- Shared pieces for the tabs -----------------------------------------------------------------

void LoInfoRide::ShowAdjustError() {
    // Reads the error left in the record by the last adjust call, so it belongs straight after
    // one, once CloseIfGone has returned false.
    if (m_Info.m_Ride.m_Error != 0)
        info_warn(m_Info.m_Ride.m_ErrorText);
}

// The result points into a scratch buffer of the window, which the next call overwrites: use it at
// once and don't hold two results together.
const char* LoInfoRide::SubjectName(const char* format) {
    info_subject_name(m_NameScratch, sizeof m_NameScratch, format, GetSubject());
    return m_NameScratch;
}

bool LoInfoRide::IsOwnName(const char* name, const char* format) const {
    return info_is_own_name(name, format, GetSubject());
}

void LoInfoRide::SetEntryButtonText(int slot, const DropdownList& list) {
    GUIObject* button = GetWidget(slot);
    if (button == nullptr || g_HudTemplates == nullptr)
        return;
    const int count = screen_dropdown_count(list);
    // A selection index at or past the count means nothing is selected. With 3 entries, index 3
    // gives the "no selected entry" label; with 0 entries any index gives "no entries". Both leave
    // the button disabled.
    const bool selected = list.m_Selected < count;
    const char* label = selected    ? list.m_Entries[list.m_Selected].m_Text
                        : count > 0 ? hud_text("HUD_RIDE_NO_SELECTED_ENTRY")
                                    : hud_text("HUD_RIDE_NO_ENTRIES");
    g_HudTemplates->SetListButtonLabel(button, label);
    set_enabled(button, selected);
}

void LoInfoRide::EnableByControlFlag(int slot, uint32_t bit) {
    // One bit of the ride's option mask decides whether the control can be used at the moment.
    set_enabled(GetWidget(slot), (m_Info.m_Ride.m_OptionMask & bit) != 0);
}

void LoInfoRide::OpenListSelector(int slot, const char* prefixFormat, const DropdownList& list, bool dragSelect) {
    if (g_HudLayoutManager == nullptr)
        return;
    // The rows are built in a member, not a local, since the selector is given their address and
    // stays open after this call returns.
    screen_selector_rows(m_SelectorList, list);
    g_HudLayoutManager->OpenTextSelector(GetWidget(slot), SubjectName(prefixFormat), &m_SelectorList, dragSelect);
}

// Opens a list in one of two ways. With a pointer the press opens it and the release ends the drag
// over the rows; with a finger the press just clicks and the release opens it.
bool LoInfoRide::HandleListButton(GUIObject* sender, int eventType, int slot, const char* prefixFormat,
                                  const DropdownList& list) {
    if (sender == nullptr || sender != GetWidget(slot) || g_HudManager == nullptr)
        return false;
    const bool pointer = g_HudManager->IsMouseUI();
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        if (pointer) {
            m_Focused = false;
            // Remembered for TickTab, which keeps this button looking pressed while the pop-up is
            // open.
            m_SelectorOwner = slot;
            OpenListSelector(slot, prefixFormat, list, true);
        }
        return true;
    }
    if (eventType == GUI_EVENT_RELEASE) {
        if (pointer) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndTextSelectorDrag();
        } else {
            g_HudManager->PlayReleaseSoundPanned();
            m_Focused = false;
            OpenListSelector(slot, prefixFormat, list, false);
        }
        return true;
    }
    return false;
}

// Returns -1 when the event isn't an answer to this list, so a tab can try its lists in turn. Zero
// or more is the chosen row.
int LoInfoRide::HandleListAnswer(GUIObject* sender, int eventType, int slot, const char* prefixFormat, int menuId,
                                 const DropdownList& list) {
    if (sender == nullptr || eventType != GUI_EVENT_RELEASE || g_GameSession == nullptr)
        return -1;
    const int count = screen_dropdown_count(list);
    const int answer = info_list_answer(sender, SubjectName(prefixFormat), count, "LoInfoRide: row");
    if (answer == -1)
        return -1;
    // Any other negative answer belongs to this list but chooses nothing: the setting stays, and
    // the button is still released below.
    if (answer >= 0) {
        g_GameSession->RideWindowAdjustMenuOption(m_Locator, &m_Info, menuId, answer);
        // The ride is gone and the window closing, so the button isn't touched; the answer still
        // tells the caller that the event was used.
        if (CloseIfGone())
            return answer;
        ShowAdjustError();
    }
    if (g_HudManager != nullptr)
        g_HudManager->ButtonSetOff(GetWidget(slot));
    // Another list may have become the owner meanwhile, so the owner is dropped just when it is
    // this slot.
    if (m_SelectorOwner == slot)
        m_SelectorOwner = -1;
    return answer;
}

// Hands the button to m_Hold; BuildTab clears that again, so a hold can't outlast the tab it began
// on.
void LoInfoRide::StartHold(GUIObject* button) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayClickSound();
    m_Hold.Press(button);
}
