#include "hud/screens/info/LoFinance.h"

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/LoWarning.h"

HUD_LAYOUT(LAYOUT_FINANCE, HUD_OPEN_LAYOUT | HUD_OPEN_WITH_ARG, lo_finance_create) {
    LoFinance* window = new LoFinance();
    if (args.m_Form == HUD_OPEN_WITH_ARG && args.m_A > 0 && args.m_A < LoFinance::TAB_COUNT)
        window->SelectTab(args.m_A);
    return window;
}

namespace {

constexpr const char* TAB_NAME = "FinanceTab%d";

}  // namespace

LoFinance::LoFinance() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_CurrentTab = 0;
    m_ScrollRegion = -1;
    m_Data = g_GameSession != nullptr ? g_GameSession->OpenFinanceWindow() : nullptr;
    BuildFrame();
    BuildTab();
    ApplyTabs();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr) {
        g_HudTemplates->ClampDragLayoutX(m_Frame);
        PlaceAtFreeSpot();
        g_HudTemplates->ClampDragLayoutY(m_Frame);
    }
}

LoFinance::~LoFinance() {
    if (g_GameSession != nullptr)
        g_GameSession->CloseFinanceWindow();
    ReleaseWidgets();
}

void LoFinance::BuildFrame() {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    g_HudTemplates->BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_AT_POINTER, true, false, true, false, m_BaseWidth,
                                         m_BaseHeight);
    GUIObject* frame[10] = {m_Frame.m_Shadow, m_Frame.m_Root,     m_Frame.m_Main, m_Frame.m_TitleBar, m_Frame.m_Title,
                            m_Frame.m_Close,  m_Frame.m_CloseHit, m_Frame.m_Back, m_Frame.m_Strip,    m_Frame.m_Body};
    for (int i = 0; i < 10; ++i)
        m_Widgets[i] = frame[i];
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, sizeof(SpritePreviewRecord), 0u);
    for (int i = 0; i < TAB_COUNT; ++i)
        m_Widgets[TAB_SLOT + i] = m_Tabs.m_Buttons[i];
}

void LoFinance::ApplyTabs() { m_Tabs.Apply(m_CurrentTab); }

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
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutHeight(m_Frame, height);
}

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
    if (m_ScrollRegion >= 0)
        ClearScrollRegion(m_ScrollRegion);
    m_ScrollRegion = -1;
    for (int i = WIDGET_SLOTS - 1; i >= FIRST_PAGE_SLOT; --i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
}

void LoFinance::ReleaseWidgets() {
    ClearTab();
    lo_box_destroy(m_Frame.m_Shadow);
    lo_box_destroy(m_Frame.m_Root);
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    m_Frame = DragLayoutParts{};
    m_Tabs.Forget();
}

void LoFinance::SelectTab(int tab) {
    m_CurrentTab = tab;
    ApplyTabs();
    ClearTab();
    BuildTab();
}

bool LoFinance::Update(float dt) { return HudLayout::Update(dt); }

void LoFinance::Refresh() {
    FillData();
    UpdateTab();
}

void LoFinance::OnTouchEnded(int, const MthVector2&) { m_HeldWidget = -1; }

void LoFinance::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    OnTabEvent(sender, eventType);
    GUIObject* close = m_Frame.m_Close;
    GUIObject* closeHit = m_Frame.m_CloseHit;
    const int tab = m_Tabs.TabOf(sender);
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (sender == closeHit)
            g_HudManager->ReleaseButton(close);
    } else if (eventType == GUI_EVENT_PRESS) {
        if (sender == close)
            g_HudManager->PlayClickSound();
        else if (sender == closeHit)
            g_HudManager->PressButton(close);
        else if (tab >= 0 && tab != m_CurrentTab)
            g_HudManager->PlayClickSound();
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (sender == close || sender == closeHit) {
            g_HudManager->PlayReleaseSoundPanned();
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN);
            if (m_Frame.m_Close != nullptr)
                m_Frame.m_Close->SetEnabled(false);
            CloseNow();
            return;
        }
        if (tab >= 0 && tab != m_CurrentTab) {
            g_HudManager->PlayReleaseSoundPanned();
            m_CurrentTab = tab;
            ApplyTabs();
            ClearTab();
            BuildTab();
            return;
        }
        if (tab >= 0)
            ApplyTabs();
    }
}

bool LoFinance::HitTest(const MthVector2& point) { return drag_layout_covers(m_Frame, point); }

GUIObject* LoFinance::GetRoot() { return m_Frame.m_Root; }

GUIObject* LoFinance::GetHighlightTarget() { return m_Frame.m_Main; }

GUIObject* LoFinance::GetDragView() { return nullptr; }

bool LoFinance::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    for (GUIObject* widget : m_Widgets)
        if (widget == object)
            return true;
    return false;
}

void LoFinance::OnScreenResized() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->KeepDragLayoutOnScreen(m_Frame);
}

GUIView* LoFinance::GetMonthColumn(int) const { return nullptr; }

void LoFinance::BuildSummaryPage() {}
void LoFinance::UpdateSummaryPage() {}
void LoFinance::BuildMonthColumns() {}
void LoFinance::BuildMonthColumn(GUIView*, int, int) {}
void LoFinance::OnSummaryEvent(GUIObject*, int) {}
void LoFinance::ChangeLoan(int) {}
void LoFinance::BuildGraphPage() {}
void LoFinance::UpdateGraphPage() {}
void LoFinance::BuildGraph(const int32_t*, bool) {}
