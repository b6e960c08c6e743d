#include "hud/HudManager.h"

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/SoundManager.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonScenarioNSW.h"
#include "gui/GUIButtonTitleNSW.h"
#include "gui/GUICarryingView.h"
#include "gui/GUICircularBar.h"
#include "gui/GUICustomDraw.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIGraphViewFinance.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITallpineView.h"
#include "gui/GUITrailView.h"
#include "hud/HudEventManager.h"
#include "hud/HudGameContent.h"
#include "hud/HudHelp.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"

HudManager* g_HudManager = nullptr;

namespace {

constexpr int RELEASE_CHANNEL = 2;
constexpr int RELEASE_SOUND = 5;  // "BRELESE1"
constexpr int ERROR_CHANNEL = 4;
constexpr int ERROR_SOUND = 50;  // "error_1"
constexpr float UI_SOUND_VOLUME = 0.2f;

void play_ui_sound(int channel, int sound, float volume, float pan) {
    if (g_GameSession == nullptr || !g_GameSession->AreButtonSoundsOn())
        return;
    if (SoundManager* sounds = SoundManager::GetInstance())
        sounds->PlayUISound(channel, sound, volume, pan);
}

struct WidgetType {
    int32_t m_Id;
    const char* m_Name;
    GUICreateFunction m_Create;
};

// The HUD's widget kinds (the engine registers 0 to 10), in this order. The on-screen
// keyboard (16) joins them with its widget.
const WidgetType WIDGET_TYPES[] = {
    {GUITYPE_CUSTOM_DRAW, "GUICustomDraw", &GUICustomDraw::Create},
    {GUITYPE_BUTTON_BASALT_DRAW, "GUIButtonBasaltDraw", &GUIButtonBasaltDraw::Create},
    {GUITYPE_MULTI_VIEW_BASALT, "GUIMultiViewBasalt", &GUIMultiViewBasalt::Create},
    {GUITYPE_MINI_VIEW, "GUIMiniView", &GUIMiniView::Create},
    {GUITYPE_SIMPLE_MINI_VIEW, "GUISimpleMiniView", &GUISimpleMiniView::Create},
    {GUITYPE_PREVIEW_VIEW, "GUIPreviewView", &GUIPreviewView::Create},
    {GUITYPE_GRAPH_VIEW, "GUIGraphView", &GUIGraphView::Create},
    {GUITYPE_GRAPH_VIEW_FINANCE, "GUIGraphViewFinance", &GUIGraphViewFinance::Create},
    {GUITYPE_MAP_VIEW, "GUIMapView", &GUIMapView::Create},
    {GUITYPE_BAR_VIEW, "GUIBarView", &GUIBarView::Create},
    {GUITYPE_BUTTON_BAR, "GUIButtonBar", &GUIButtonBar::Create},
    {GUITYPE_BUTTON_FRAME, "GUIButtonFrame", &GUIButtonFrame::Create},
    {GUITYPE_LOADING_BAR, "GUILoadingBar", &GUILoadingBar::Create},
    {GUITYPE_CIRCULAR_BAR, "GUICircularBar", &GUICircularBar::Create},
    {GUITYPE_CARRYING_VIEW, "GUICarryingView", &GUICarryingView::Create},
    {GUITYPE_TRAIL_VIEW, "GUITrailView", &GUITrailView::Create},
    {GUITYPE_TALLPINE_VIEW, "GUITallpineView", &GUITallpineView::Create},
    {GUITYPE_FACE_LIST_VIEW, "GUIFaceListView", &GUIFaceListView::Create},
    {GUITYPE_BUTTON_TITLE_NSW, "GUIButtonTitleNSW", &GUIButtonTitleNSW::Create},
    {GUITYPE_BUTTON_SCENARIO_NSW, "GUIButtonScenarioNSW", &GUIButtonScenarioNSW::Create},
};

// A kind the manager already knows (a HUD made again on the same engine) is not added twice:
// the registry's table is fixed in size.
void register_widget_types(GUIManager* gui) {
    if (gui == nullptr)
        return;
    for (const WidgetType& type : WIDGET_TYPES)
        if (gui->FindType(type.m_Id) == nullptr)
            gui->RegisterObjectType(type.m_Id, type.m_Name, type.m_Create);
}

}  // namespace

HudManager::HudManager() {
    g_HudManager = this;
    if (HelixEngine* engine = HelixEngine::GetInstance()) {
        m_ScreenWidth = engine->GetConfig().m_ScreenWidth;
        m_ScreenHeight = engine->GetConfig().m_ScreenHeight;
        register_widget_types(engine->GetGUIManager());
    }
    m_EventManager = new HudEventManager();
    m_ResourceManager = new HudResourceManager();
    m_LayoutManager = new HudLayoutManager();
    m_GameContent = new HudGameContent();
    if (g_HudHelp == nullptr)
        m_Help = new HudHelp();
    HelixEngine* engine = HelixEngine::GetInstance();
    m_InstalledOn = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (m_InstalledOn != nullptr)
        m_InstalledOn->SetGameContent(m_GameContent);
}

HudManager::~HudManager() {
    HelixEngine* engine = HelixEngine::GetInstance();
    // Only while the GUI manager it was installed on still exists and still has it.
    if (m_InstalledOn != nullptr && engine != nullptr && engine->GetGUIManager() == m_InstalledOn &&
        m_InstalledOn->GetGameContent() == m_GameContent)
        m_InstalledOn->SetGameContent(nullptr);
    // Each pointer is cleared before its object goes, so a screen's destructor that asks
    // the HUD meets no freed object.
    HudLayoutManager* layouts = m_LayoutManager;
    m_LayoutManager = nullptr;
    delete layouts;
    HudHelp* help = m_Help;
    m_Help = nullptr;
    delete help;
    delete m_GameContent;
    m_GameContent = nullptr;
    delete m_ResourceManager;
    m_ResourceManager = nullptr;
    HudEventManager* events = m_EventManager;
    m_EventManager = nullptr;
    delete events;
    if (g_HudManager == this)
        g_HudManager = nullptr;
}

bool HudManager::Update(float dt) {
    m_FrameTime = dt;
    if (m_ResourceManager != nullptr)
        m_ResourceManager->Update(dt);
    if (m_LayoutManager != nullptr)
        m_LayoutManager->Update(dt);
    if (m_EventManager != nullptr)
        m_EventManager->Flush();
    return false;
}

void HudManager::OnEvent(GUIObject* sender, int eventType) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnEvent(sender, eventType);
}

void HudManager::BroadcastHudEvent(int kind, const char* name, const char* text) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->NotifyAll(kind, name, text);
}

void HudManager::OnGameEvent(int id) { (void)id; }

bool HudManager::IsKeyForAction(int keyCode, int action) const {
    if (m_KeyboardOpen || m_HotkeysBlocked || g_GameSession == nullptr)
        return false;
    const int32_t bound = g_GameSession->GetKeyBinding(action);
    return bound >= 0 && bound == keyCode;
}

void HudManager::ApplyInputDeviceSettings(bool closeWindows) {
    const bool touch = g_GameSession == nullptr || g_GameSession->GetTouchScreenUI();
    m_InputStyle[0] = touch ? 1 : 0;
    for (int i = 1; i < INPUT_STYLE_FLAGS; ++i)
        m_InputStyle[i] = touch ? 0 : 1;
    if (touch)
        SetViewDragging(false);
    if (closeWindows && m_LayoutManager != nullptr)
        m_LayoutManager->CloseFocusableWindows();
}

void HudManager::SetViewDragging(bool dragging) {
    const uint8_t value = dragging ? 1 : 0;
    if (value == m_ViewDragging)
        return;
    m_ViewDragging = value;
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->SetPauseMenuActive(dragging);
}

void HudManager::PlayReleaseSoundCentred() { play_ui_sound(RELEASE_CHANNEL, RELEASE_SOUND, UI_SOUND_VOLUME, 0.0f); }

void HudManager::PlayErrorSound() { play_ui_sound(ERROR_CHANNEL, ERROR_SOUND, UI_SOUND_VOLUME, 0.0f); }

void HudManager::ShowWarning(const char* text, float seconds) {
    if (text == nullptr || text[0] == '\0')
        return;
    engine_log("HudManager: warning (%.1f s): %s", double(seconds), text);
    ClosePopups();
    if (m_LayoutManager != nullptr)
        if (HudLayout* warning = m_LayoutManager->OpenWarning(LAYOUT_WARNING, text, false, seconds))
            warning->PlayAnim("AlphaInAnim");
}

void HudManager::ShowWarningAtWorldPos(const char* text, int x, int y, int z, float seconds) {
    if (text == nullptr || text[0] == '\0')
        return;
    engine_log("HudManager: warning (%.1f s) at %d, %d, %d: %s", double(seconds), x, y, z, text);
    ClosePopups();
    if (m_LayoutManager != nullptr)
        if (HudLayout* warning = m_LayoutManager->OpenWarningAt(LAYOUT_WARNING, text, x, y, z, false, seconds))
            warning->PlayAnim("AlphaInAnim");
}

void HudManager::ClosePopups() {
    if (m_LayoutManager == nullptr)
        return;
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_DIALOG);
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_DIALOG_YES_NO);
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_WARNING);
}

bool HudManager::IsPopupOpen() const {
    return m_LayoutManager != nullptr &&
           (m_LayoutManager->IsLayoutOpen(LAYOUT_DIALOG) || m_LayoutManager->IsLayoutOpen(LAYOUT_DIALOG_YES_NO) ||
            m_LayoutManager->IsLayoutOpen(LAYOUT_WARNING));
}
