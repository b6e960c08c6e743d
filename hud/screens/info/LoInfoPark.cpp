/*
 * Runs the park's information window: a fixed frame with title and tabs, and one page at a time
 * beneath them. Page widgets share the table m_Widgets with the frame, so changing tab means
 * ReleasePage first and BuildTab after. Page 0 has its own update, step and event handlers, while
 * the other pages share a second set. Pages draw on m_Info, which FillInfo reads again from the
 * game. Touches also drive the land and rights buying tools, and keyboard text comes back through
 * OnNotify.
 */
#include "hud/screens/info/LoInfoPark.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/core/locator_preview_types.h"
#include "game/core/park_window_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"

HUD_LAYOUT(LAYOUT_INFO_PARK, HUD_OPEN_PARK_WINDOW, lo_info_park_create) {
    if (args.m_Locator == nullptr)
        return nullptr;
    // The openers choose the tab afterwards.
    return new LoInfoPark(*args.m_Locator, args.m_A != 0);
}

namespace {

constexpr int TAB_SLOT = 10;
constexpr int ADMISSIONS_TAB = 3;
constexpr const char* TAB_NAME = "ParkInfoTab%d";
constexpr const char* RENAME_REQUESTER = "InfoParkText%llX";

}  // namespace

LoInfoPark::LoInfoPark(const Locator& locator, bool placeTop) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_Locator = locator;
    if (g_GameSession != nullptr)
        SetSubject(uint64_t(g_GameSession->GetLocatorUniqueId(m_Locator)));
    // The record must be filled before BuildFrame, which takes the park's name from it.
    FillInfo();
    // The preview looks at where the park was picked: its locator carries that position.
    m_FocusX = m_Locator.m_X;
    m_FocusY = m_Locator.m_Y;
    m_FocusZ = m_Locator.m_Z;
    BuildFrame(placeTop);
    BuildTab();
    m_Tabs.Apply(m_CurrentTab);
    PlaceOpened(true);
}

LoInfoPark::~LoInfoPark() { ReleaseWidgets(); }

void LoInfoPark::FillInfo() {
    // Cleared first, so that without a session the window holds an empty record rather than the
    // previous one.
    m_Info = WorldInfoRecord{};
    if (g_GameSession != nullptr)
        g_GameSession->GetWorldInfo(m_Locator, &m_Info);
}

// Without a session this answers true, so the admissions tab is left out.
bool LoInfoPark::NoMoney() const { return g_GameSession == nullptr || g_GameSession->GetStatus().m_NoMoney != 0; }

void LoInfoPark::BuildFrame(bool placeTop) {
    utf8_copy_bounded(m_NameBuffer, sizeof m_NameBuffer,
                      m_Info.m_Park != nullptr ? m_Info.m_Park->m_ParkName : m_Info.m_Name);
    m_Layer = AcquireInfoLayer();
    const int placement = placeTop ? HUD_PLACE_TOP_AT_POINTER : HUD_PLACE_AT_POINTER;
    if (!info_named_frame(m_Frame, m_Widgets, m_Layer, placement, true, m_BaseWidth, m_BaseHeight))
        return;
    ShowTitle();
    // One bit per tab to leave out: without money this is 1 << 3 = 8, which skips the admissions
    // tab alone.
    const uint32_t skip = NoMoney() ? 1u << ADMISSIONS_TAB : 0u;
    // Tab i shows the game's park picture of kind i: the park, its rating, its guests, its
    // takings, its statistics, its objective, its awards.
    info_tab_pictures_by_kind(OBJECT_PREVIEW_PEEP_TYPES, TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, PARK_WINDOW_PAGE_BYTES, skip);
    info_tab_slots(m_Tabs, TAB_COUNT, &m_Widgets[TAB_SLOT]);
}

// The root is the title bar for a finger; with a pointer the title panel takes the taps.
GUIObject* LoInfoPark::TitleObject() const { return info_title_object(m_Frame); }

void LoInfoPark::ShowTitle() { info_show_title(m_Frame.m_Title, m_NameBuffer, NAME_BYTES, m_Width); }

// The width is kept as well as applied, because ShowTitle fits the name to m_Width.
void LoInfoPark::SetWindowWidth(float width) {
    m_Width = width;
    SetFrameWidth(width);
}

void LoInfoPark::SetWindowHeight(float height) {
    m_Height = height;
    SetFrameHeight(height);
}

// Expects the previous page to be released already. An index out of range is logged and builds
// nothing.
void LoInfoPark::BuildTab() {
    if (m_CurrentTab < 0 || m_CurrentTab >= TAB_COUNT) {
        engine_log("LoInfoPark Error : Unknown tab");
        return;
    }
    ClearPageState();
    switch (m_CurrentTab) {
    case 0: BuildStatusPage(); break;
    case 1: BuildRatingPage(); break;
    case 2: BuildGuestsPage(); break;
    case 3: BuildAdmissionsPage(); break;
    case 4: BuildStatisticsPage(); break;
    case 5: BuildObjectivePage(); break;
    default: BuildAwardsPage(); break;
    }
}

void LoInfoPark::UpdateTab() {
    if (m_CurrentTab == 0)
        UpdateStatusPage();
    else
        UpdatePage();
}

void LoInfoPark::StepTab(float dt) {
    if (m_CurrentTab == 0)
        StepStatusPage(dt);
    else
        StepPage(dt);
}

void LoInfoPark::OnTabEvent(GUIObject* sender, int eventType) {
    if (m_CurrentTab == 0)
        OnStatusPageEvent(sender, eventType);
    else
        OnPageEvent(sender, eventType);
}

// Takes down the current page and ends what belongs to it, including an armed buy tap, so a finger
// lifted after a tab change buys nothing. The slots are set to nullptr because ReleaseWidgets
// comes through here again when the window closes.
void LoInfoPark::ReleasePage() {
    m_ListenerLinked = false;
    m_BuyTapArmed = false;
    EndBuyTools();
    // FIRST_PAGE_SLOT itself is passed over: it outlives the pages and is destroyed in
    // ReleaseWidgets.
    for (int i = FIRST_PAGE_SLOT + 1; i < WIDGET_SLOTS; ++i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
}

void LoInfoPark::ReleaseWidgets() {
    ReleasePage();
    // The rest hangs from the shadow and the root.
    lo_box_destroy(m_Widgets[FIRST_PAGE_SLOT]);
    info_release_frame(m_Frame, m_Tabs, m_Widgets);
}

// Unlike a tap on a tab, this reads the park's record again before building the page.
void LoInfoPark::SelectTab(int tab) {
    FillInfo();
    m_CurrentTab = tab;
    m_Tabs.Apply(m_CurrentTab);
    // Releasing after BuildTab would destroy the new page's widgets, since both pages use the same
    // slots.
    ReleasePage();
    BuildTab();
}

bool LoInfoPark::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    if (AcceptsInput())
        StepTab(dt);
    return finished;
}

void LoInfoPark::Refresh() {
    FillInfo();
    // The rating, guests and objective pages are rebuilt from the new record; the others keep
    // their widgets and are only updated below.
    if (m_CurrentTab == 1 || m_CurrentTab == 2 || m_CurrentTab == 5) {
        ReleasePage();
        BuildTab();
    }
    UpdateTab();
}

void LoInfoPark::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // The page sees the event before the frame does, so its handler still runs on the old tab when
    // the event switches tabs.
    OnTabEvent(sender, eventType);
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, TitleObject(), &m_TitleTap, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::Rename: {
        char requester[64];
        // The requester name carries the window's subject, which lets OnNotify tell this window's
        // rename from other keyboard text.
        if (info_subject_name(requester, sizeof requester, RENAME_REQUESTER, GetSubject()))
            g_HudManager->OpenKeyboard(requester, m_NameBuffer, NAME_BYTES);
        return;
    }
    case InfoFrameAction::SwitchTab:
        m_CurrentTab = tab;
        m_Tabs.Apply(m_CurrentTab);
        ReleasePage();
        BuildTab();
        return;
    case InfoFrameAction::CurrentTabTapped: m_Tabs.Apply(m_CurrentTab); return;
    case InfoFrameAction::None: return;
    }
}

// A buy tool follows the pointer with a mouse (every tile it passes is bought, refusals shown
// for the press only) and takes taps with a finger (a drag is the view's).
void LoInfoPark::OnTouchBegan(int, const MthVector2& at) {
    if (!AcceptsInput() || (!m_BuyLandActive && !m_BuyRightsActive))
        return;
    if (g_HudManager != nullptr && g_HudManager->IsMouseUI()) {
        ApplyBuyTool(at, true);
    } else {
        // With a finger nothing is bought yet: the tap is only armed, and OnTouchEnded buys if it
        // is still armed then.
        m_BuyTapArmed = true;
        m_BuyTapAt = at;
    }
}

void LoInfoPark::OnTouchMoved(int, const MthVector2&, const MthVector2& to) {
    // The title tap has to hear of every move, so this comes before the returns that concern the
    // buy tools.
    m_TitleTap.Moved(to);
    if (!AcceptsInput() || (!m_BuyLandActive && !m_BuyRightsActive) || g_HudManager == nullptr)
        return;
    if (g_HudManager->IsMouseUI())
        ApplyBuyTool(to, false);
    else if (m_BuyTapArmed && g_HudManager->IsBeyondDragThreshold(m_BuyTapAt, to))
        m_BuyTapArmed = false;
}

void LoInfoPark::OnTouchEnded(int, const MthVector2& at) {
    const bool armed = m_BuyTapArmed;
    // Disarmed before the other checks, so a tap is used up even when it can't be applied.
    m_BuyTapArmed = false;
    if (armed && AcceptsInput() && g_HudManager != nullptr && !g_HudManager->IsMouseUI())
        ApplyBuyTool(at, true);
}

void LoInfoPark::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr || g_GameSession == nullptr)
        return;
    char typed[NAME_BYTES * 4];
    utf8_copy_bounded(typed, sizeof typed, text);
    // Cleaned before the branch, so page texts and the park's name both arrive with reserved
    // characters replaced.
    g_GameSession->ReplaceReservedFileCharacters(typed);
    if (!info_is_own_name(name, RENAME_REQUESTER, GetSubject())) {
        OnPageKeyboardText(name, typed);
        return;
    }
    g_GameSession->ParkWindowAdjustString(m_Locator, &m_Info, 1, typed);
    info_show_change_error();
    // The name is read back from the record instead of copied from the typed text, so the title
    // shows what the record holds after the change was tried.
    utf8_copy_bounded(m_NameBuffer, sizeof m_NameBuffer,
                      m_Info.m_Park != nullptr ? m_Info.m_Park->m_ParkName : m_Info.m_Name);
    ShowTitle();
}

bool LoInfoPark::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

void LoInfoPark::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    // Page 0 is the one page laid out again here; on other tabs the base class's handling is all
    // that runs.
    if (m_CurrentTab == 0)
        RelayStatusPage();
}
