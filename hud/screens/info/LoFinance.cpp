/*
 * Runs the finance window: a draggable frame with a row of tabs, and one page of widgets at a time
 * built for the current tab. The game session owns the figures; FillData fetches the record into
 * m_Data and the pages are built or updated from it. A tab change goes through ClearTab and then
 * BuildTab, while the frame and tab buttons stay. Events reach the current page first and the
 * frame second, and Refresh either updates the page in place or rebuilds it.
 */
#include "hud/screens/info/LoFinance.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_preview_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/SpawnWidgets.h"

// Tab 0 needs no selection, because the constructor has already built it. An argument outside 1 to
// TAB_COUNT - 1 leaves the window on that first page.
HUD_LAYOUT(LAYOUT_FINANCE, HUD_OPEN_LAYOUT | HUD_OPEN_WITH_ARG, lo_finance_create) {
    LoFinance* window = new LoFinance();
    if (args.m_Form == HUD_OPEN_WITH_ARG && args.m_A > 0 && args.m_A < LoFinance::TAB_COUNT)
        window->SelectTab(args.m_A);
    return window;
}

namespace {

// The window's buttons are the game's finance-window buttons: each one is checked against it.
constexpr bool same_button(LoFinance::Button hud, FinanceWindowButton game) { return int(hud) == int(game); }
// A renumbering on either side stops the build here. The category buttons are pinned by their
// first and last numbers, so both ranges must start and end alike.
static_assert(same_button(LoFinance::BUTTON_BORROW, FINANCE_BUTTON_BORROW));
static_assert(same_button(LoFinance::BUTTON_REPAY, FINANCE_BUTTON_REPAY));
static_assert(same_button(LoFinance::BUTTON_FUNDING, FINANCE_BUTTON_FUNDING));
static_assert(same_button(LoFinance::BUTTON_CATEGORY_FIRST, FINANCE_BUTTON_CATEGORY_FIRST));
static_assert(same_button(LoFinance::BUTTON_CATEGORY_LAST, FINANCE_BUTTON_CATEGORY_LAST));

constexpr const char* TAB_NAME = "FinanceTab%d";
// The narrowest the window is made beside the corner controls: the summary's labels and the
// loan row keep their room.
constexpr float MIN_WIDTH = 280.0f;
constexpr float HEADER_HEIGHT = 39.0f;  // the tall header: title bar and tabs
constexpr float ROOM_BELOW = 34.0f;     // kept below the body for the bottom bars

}  // namespace

// The order matters: the width must be known before BuildFrame uses it, and the data filled before
// BuildTab reads it. BuildTab comes after the frame its page belongs to.
LoFinance::LoFinance() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_CurrentTab = 0;
    m_ScrollRegion = -1;
    m_Data = g_GameSession != nullptr ? g_GameSession->OpenFinanceWindow() : nullptr;
    m_BaseWidth = m_Width = FittedWidth();
    // A third of the width after 16 units are taken off: a window 280 wide gives (280 - 16) / 3 =
    // 88.
    m_ParkValueMaxWidth = (m_Width - 16.0f) / 3.0f;
    // Opening only resets the record: the pages are built from a fresh fill.
    FillData();
    BuildFrame();
    BuildTab();
    ApplyTabs();
    PlaceOpened();
}

LoFinance::~LoFinance() {
    if (g_GameSession != nullptr)
        g_GameSession->CloseFinanceWindow();
    ReleaseWidgets();
}

// A screen too short for the window to stand under the corner controls and too narrow for it
// beside them: the window narrows to stand beside them.
float LoFinance::FittedWidth() {
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = screen_ui_scale();
    // A scale of zero or less would spoil the division below, so the full width is used.
    if (engine == nullptr || s <= 0.0f)
        return WIDTH;
    const float beside = screen_units_wide() - BUILD_BAR_CORNER_WIDTH - 2.0f;
    // Pixels are turned into window units here: a screen 640 pixels high at scale 2 is 320 units
    // high.
    const float high = float(engine->GetConfig().m_ScreenHeight) / s;
    // What is left of the height once the corner controls, header, summary and bottom bars have
    // their share. Zero or more means the window fits under the controls at full width.
    const float under = high - build_bar_corner().m_Height - HEADER_HEIGHT - SummaryHeight(true) - ROOM_BELOW;
    if (WIDTH <= beside || under >= 0.0f)
        return WIDTH;
    // With 300 units beside the controls the window becomes 300 wide; with 250 it stops at
    // MIN_WIDTH, 280.
    return std::max(MIN_WIDTH, beside);
}

void LoFinance::BuildFrame() {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    g_HudTemplates->BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_TOP_AT_POINTER, true, false, true, false,
                                         m_BaseWidth, m_BaseHeight);
    drag_frame_parts(m_Frame, m_Widgets);
    g_HudTemplates->UseRoundButtonStyle();
    // Tab i shows the game's finance picture of kind i.
    info_tab_pictures_by_kind(OBJECT_PREVIEW_STAFF, TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, sizeof(SpritePreviewRecord), 0u);
    // The tab buttons are also entered in the widget slots, because OwnsWidget searches only
    // those.
    for (int i = 0; i < TAB_COUNT; ++i)
        m_Widgets[TAB_SLOT + i] = m_Tabs.m_Buttons[i];
}

void LoFinance::ApplyTabs() { m_Tabs.Apply(m_CurrentTab); }

// Without a session m_Data keeps its earlier value, which may be null, so readers must check it.
void LoFinance::FillData() {
    if (g_GameSession != nullptr)
        m_Data = g_GameSession->GetFinanceWindowData();
}

void LoFinance::ShowTitle(const char* key) {
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text(key));
}

void LoFinance::SetHeight(float height) {
    m_Height = height;
    SetFrameHeight(height);
}

// Expects the page slots to be empty. Except at construction, ClearTab must run first: it needs
// the old m_ScrollRegion, which is overwritten here, to release that region.
void LoFinance::BuildTab() {
    m_ScrollRegion = -1;
    m_CampaignPressActive = false;
    m_HeldWidget = -1;
    switch (m_CurrentTab) {
    case TAB_SUMMARY: BuildSummaryPage(); break;
    case TAB_CASH_GRAPH:
    case TAB_PARK_VALUE_GRAPH:
    case TAB_PROFIT_GRAPH: BuildGraphPage(); break;
    case TAB_MARKETING: BuildMarketingPage(); break;
    case TAB_RESEARCH: BuildResearchPage(); break;
    default: engine_log("LoFinance Error : Unknown tab"); break;
    }
}

// Nothing is updated while the window refuses input. The marketing page has no case because
// Refresh rebuilds it instead.
void LoFinance::UpdateTab() {
    if (!AcceptsInput())
        return;
    switch (m_CurrentTab) {
    case TAB_SUMMARY: UpdateSummaryPage(); break;
    case TAB_CASH_GRAPH:
    case TAB_PARK_VALUE_GRAPH:
    case TAB_PROFIT_GRAPH: UpdateGraphPage(); break;
    case TAB_RESEARCH: UpdateResearchPage(); break;
    default: break;
    }
}

void LoFinance::OnTabEvent(GUIObject* sender, int eventType) {
    switch (m_CurrentTab) {
    case TAB_SUMMARY: OnSummaryEvent(sender, eventType); break;
    case TAB_MARKETING: OnMarketingEvent(sender, eventType); break;
    case TAB_RESEARCH: OnResearchEvent(sender, eventType); break;
    default: break;
    }
}

void LoFinance::ClearTab() {
    lo_box_destroy(m_GraphLabels);
    m_GraphLabels = nullptr;
    // The column pointers are only forgotten here, so none outlives the page it was drawn on.
    for (GUIView*& column : m_Columns)
        column = nullptr;
    // Region 0 is valid; only a negative number means that the page has none.
    if (m_ScrollRegion >= 0)
        ClearScrollRegion(m_ScrollRegion);
    m_ScrollRegion = -1;
    for (int i = WIDGET_SLOTS - 1; i >= FIRST_PAGE_SLOT; --i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
}

// The page goes before the frame. Releasing the frame empties every slot, so ClearTab would then
// find no page widgets to destroy.
void LoFinance::ReleaseWidgets() {
    ClearTab();
    info_release_frame(m_Frame, m_Tabs, m_Widgets);
}

// The tab is not range-checked: a number without a page clears the old one and BuildTab only logs
// an error. Callers check it first.
void LoFinance::SelectTab(int tab) {
    m_CurrentTab = tab;
    ApplyTabs();
    ClearTab();
    BuildTab();
}

bool LoFinance::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // The table's content was spawned on the layer the window had then; it follows the
    // window's title to whatever layer raising gave it, so it draws and takes drags with it.
    HelixEngine* engine = HelixEngine::GetInstance();
    // Null on every tab but the summary, so the layer step below is skipped there.
    GUIMultiView* table = Table();
    GUIObject* content = table != nullptr ? table->GetContentView() : nullptr;
    if (engine != nullptr && content != nullptr && m_Frame.m_TitleBar != nullptr) {
        const int layer = engine->GetGUIObjectLayer(m_Frame.m_TitleBar);
        if (layer >= 0 && engine->GetGUIObjectLayer(content) != layer)
            engine->MoveGUIObjectToLayer(content, layer);
    }
    // With a pointer the widget whose pop-up is open stays lit.
    if (m_HeldWidget >= 0 && g_HudManager != nullptr && g_HudManager->IsMouseUI())
        if (GUIObject* held = GetWidget(m_HeldWidget))
            g_HudManager->ButtonSetOn(held);
    return finished;
}

// The record is fetched before any page reads it. Summary and research change their widgets in
// place; the graphs are rebuilt from the new figures.
void LoFinance::Refresh() {
    FillData();
    switch (m_CurrentTab) {
    case TAB_SUMMARY:
    case TAB_RESEARCH: UpdateTab(); break;
    case TAB_MARKETING: {
        // A held start button keeps its page: a rebuild would take the press away.
        const bool pointer = g_HudManager != nullptr && g_HudManager->IsMouseUI();
        // With a pointer, merely resting on a campaign button also holds the rebuild back; with
        // touch, only an active press does. The page then waits for a later refresh.
        if (m_CampaignPressActive || (pointer && IsPointerOverCampaignButton()))
            break;
        ClearTab();
        BuildTab();
        break;
    }
    default:
        ClearTab();
        BuildTab();
        break;
    }
}

void LoFinance::OnScreenResized() {
    // Only a changed row height forces a rebuild; otherwise the summary keeps its widgets and the
    // base class alone handles the resize.
    if (m_CurrentTab == TAB_SUMMARY &&
        SummaryRowHeight(m_Data != nullptr && m_Data->m_ObjectiveIsProfit != 0) != m_RowHeight) {
        ClearTab();
        BuildTab();
    }
    HudDragWindow::OnScreenResized();
}

// The end of any touch drops the held widget, so Update stops relighting it.
void LoFinance::OnTouchEnded(int, const MthVector2&) { m_HeldWidget = -1; }

void LoFinance::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    OnTabEvent(sender, eventType);
    int tab = -1;
    // The null title and title tap mean that this window has no rename, so the Rename answer needs
    // no action.
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::Close:
        // The campaign windows opened from here are closed along with this one.
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN);
        CloseNow();
        return;
    case InfoFrameAction::SwitchTab:
        m_CurrentTab = tab;
        ApplyTabs();
        ClearTab();
        BuildTab();
        return;
    case InfoFrameAction::CurrentTabTapped: ApplyTabs(); return;
    case InfoFrameAction::Rename:
    case InfoFrameAction::None: return;
    }
}

GUIObject* LoFinance::GetDragView() {
    GUIMultiView* table = m_CurrentTab == TAB_SUMMARY ? Table() : nullptr;
    return table != nullptr ? table->GetContentView() : nullptr;
}

bool LoFinance::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

GUIMultiView* LoFinance::Table() const {
    // The tab is tested first, so the slot is read as a table only while the summary page is
    // showing.
    return m_CurrentTab == TAB_SUMMARY ? GUIMultiView::FromObject(m_Widgets[SUMMARY_TABLE]) : nullptr;
}

GUIText* LoFinance::MakeText(GUIObject* parent, int horz, int vert, float x, float y, float size, const float ink[4],
                             int justifyH, int justifyV, const char* shown) const {
    GUIText* label = screen_text(m_Layer, parent, horz, vert, x, y, size, ink, justifyH);
    if (label == nullptr)
        return nullptr;
    label->SetVertJustify(justifyV);
    label->SetPremultipliedAlpha(true);
    // A null text leaves the label unset for the caller to fill later.
    if (shown != nullptr)
        label->SetText(shown);
    return label;
}

void LoFinance::ShowRefusal() const {
    if (m_Data == nullptr || g_HudManager == nullptr || !m_Data->m_MessageWaiting)
        return;
    char message[FINANCE_MESSAGE_BYTES];
    std::memcpy(message, m_Data->m_Message, sizeof message);
    // The copy's last byte is always overwritten with the terminator, so a message filling the
    // whole buffer loses its final byte rather than running on.
    message[sizeof message - 1] = '\0';
    if (message[0] != '\0')
        g_HudManager->ShowWarning(message, 2.0f);
}
