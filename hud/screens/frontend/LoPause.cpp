#include "hud/screens/frontend/LoPause.h"

#include <cstring>

#include "engine/HelixEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/frontend/HudPause.h"

HUD_LAYOUT(LAYOUT_PAUSE, HUD_OPEN_LAYOUT, lo_pause_create) { return new LoPause(); }

namespace {

constexpr float STRIP_TINT[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr float STRIP_RIGHT = 52.0f;  // the strip's centre from the right edge
constexpr float PANEL_RIGHT = 36.0f;
constexpr float LABEL_SCALE = 0.65f;

float screen_height_in_ui_units() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return 0.0f;
    const float s = engine->GetUIScale() != 0.0f ? engine->GetUIScale() : 1.0f;
    return float(engine->GetConfig().m_ScreenHeight) / s;
}

void press_options(HudLayout* menu) {
    if (menu != nullptr && menu->GetLayoutId() == LAYOUT_PAUSE)
        static_cast<LoPause*>(menu)->PressOptions();
}

void show_toggled(GUIButtonFrame* button, bool toggled) {
    if (button != nullptr)
        button->SetToggleState(!toggled);
}

}  // namespace

LoPause::LoPause() {
    HudManager::SetPauseOptionsPress(press_options);
    BuildGame();
    RefreshButtons();
}

LoPause::~LoPause() { ReleaseWidgets(); }

void LoPause::BuildGame() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    m_Strip = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, STRIP_LAYER));
    if (m_Strip != nullptr) {
        m_Strip->SetHorzAnchor(2);
        m_Strip->SetVertAnchor(1);
        m_Strip->SetTexture(hud_ui_item(HUD_ITEM_UI), STRIP_REGION, false, true);
        m_Strip->SetSize(STRIP_WIDTH, screen_height_in_ui_units() - 20.0f);
        m_Strip->SetPositionXY(-STRIP_RIGHT, 0.0f);
        m_Strip->SetColorV(STRIP_TINT);
    }
    t.Reset();
    t.SetPanelFrame(PANEL_REGION);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 2, 1, "PausePanel", -PANEL_RIGHT, 0.0f,
                          PANEL_WIDTH, PANEL_HEIGHT);
    if (m_Panel == nullptr)
        return;
    m_Panel->SetCanCollide(true);
    m_OptionsButton = MakeMenuButton("PauseOptions", "HUD_PAUSE_OPTIONS", 50.0f, true);
    m_ScreenshotButton = MakeMenuButton("PauseScreenshot", "HUD_OPTIONS_SCREENSHOT", 25.0f, true);
    m_LoadButton = MakeMenuButton("PauseLoadGame", "HUD_LOAD", 0.0f, false);
    m_SaveButton = MakeMenuButton("PauseSaveGame", "HUD_SAVE", -25.0f, false);
    m_QuitButton = MakeMenuButton("PauseQuit", "HUD_PAUSE_QUIT", -50.0f, true);
}

GUIButtonFrame* LoPause::MakeMenuButton(const char* id, const char* labelKey, float y, bool fitLabel) {
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    t.SetTextButtonLabelScale(LABEL_SCALE, LABEL_SCALE);
    t.SetTextButtonFrames(1, 2, 124, 124);
    GUIButtonFrame* button =
        t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), m_Panel, 1, 1, hud_text(labelKey), id, 0.0f, y);
    if (button != nullptr)
        if (GUIText* label = button->GetLabel()) {
            label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            label->SetPositionXY(0.0f, 0.0f);
            if (!fitLabel)
                label->SetAutoScale(false, 1.0f);
        }
    return button;
}

void LoPause::ReleaseWidgets() {
    lo_box_destroy(m_Panel);
    lo_box_destroy(m_Strip);
    m_Panel = nullptr;
    m_Strip = nullptr;
    m_OptionsButton = nullptr;  // children of the panel
    m_ScreenshotButton = nullptr;
    m_LoadButton = nullptr;
    m_SaveButton = nullptr;
    m_QuitButton = nullptr;
}

bool LoPause::Update(float dt) {
    HudLayout::Update(dt);
    RefreshButtons();
    return IsFinished();
}

bool LoPause::HitTest(const MthVector2& point) { return hud_widget_covers(m_Panel, point); }

GUIObject* LoPause::GetRoot() { return m_Panel; }

void LoPause::RefreshButtons() {
    const int state = g_HudPause != nullptr ? g_HudPause->GetSubState() : HUD_PAUSE_MENU;
    show_toggled(m_OptionsButton, state == HUD_PAUSE_OPTIONS);
    show_toggled(m_ScreenshotButton, state == HUD_PAUSE_SCREENSHOT);
    show_toggled(m_LoadButton, state == HUD_PAUSE_LOAD);
    show_toggled(m_SaveButton, state == HUD_PAUSE_SAVE);
}

bool LoPause::IsMenuButton(GUIObject* sender) const {
    for (GUIButtonFrame* button : {m_OptionsButton, m_ScreenshotButton, m_LoadButton, m_SaveButton, m_QuitButton})
        if (button != nullptr && sender == static_cast<GUIObject*>(button))
            return true;
    return false;
}

void LoPause::SwitchSubScreen(int state) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    HudPause* pause = g_HudPause;
    if (pause == nullptr)
        return;
    // A pending save completes before anything else changes.
    if (pause->Update(0.0f) && g_HudGame != nullptr) {
        g_HudGame->ClosePauseHud();
        return;
    }
    const int open = pause->GetSubState();
    if (state != HUD_PAUSE_OPTIONS)
        pause->CloseOptionsScreen();
    if (state != HUD_PAUSE_SCREENSHOT)
        pause->CloseScreenshotScreen();
    pause->CloseScenarioPicker();
    if (state != HUD_PAUSE_LOAD)
        pause->CloseLoadScreen();
    if (state != HUD_PAUSE_SAVE)
        pause->CloseSaveScreen();
    switch (state) {
    case HUD_PAUSE_OPTIONS: open == state ? pause->CloseOptionsScreen() : pause->OpenOptionsScreen(); break;
    case HUD_PAUSE_SCREENSHOT: open == state ? pause->CloseScreenshotScreen() : pause->OpenScreenshotScreen(); break;
    case HUD_PAUSE_LOAD: open == state ? pause->CloseLoadScreen() : pause->OpenLoadScreen(); break;
    case HUD_PAUSE_SAVE: open == state ? pause->CloseSaveScreen() : pause->OpenSaveScreen(); break;
    default: break;
    }
}

void LoPause::PressOptions() {
    if (!AcceptsInput())
        return;
    SwitchSubScreen(HUD_PAUSE_OPTIONS);
    RefreshButtons();
}

void LoPause::AskQuit() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    if (m_QuitButton != nullptr)
        m_QuitButton->SetEnabled(false);
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    if (g_HudPause != nullptr) {
        g_HudPause->CloseScenarioPicker();
        g_HudPause->CloseOptionsScreen();
    }
    if (g_HudManager != nullptr)
        g_HudManager->ShowYesNoDialog(hud_text("HUD_PAUSE_QUIT_GAME_YOUR_CURRENT"), "QuitGame", QUIT_DIALOG_KIND);
}

void LoPause::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr)
        return;
    if (eventType == GUI_EVENT_PRESS) {
        if (IsMenuButton(sender) && g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    const char* id = sender->GetId();
    if (id != nullptr && std::strcmp(id, "QuitGameDialogYes") == 0) {
        if (g_HudGame != nullptr)
            g_HudGame->QuitToFrontend();
        return;
    }
    if (id != nullptr && std::strcmp(id, "QuitGameDialogNo") == 0) {
        if (m_QuitButton != nullptr)
            m_QuitButton->SetEnabled(true);
        return;
    }
    if (sender == static_cast<GUIObject*>(m_QuitButton)) {
        AskQuit();
        return;
    }
    if (sender == static_cast<GUIObject*>(m_OptionsButton)) {
        SwitchSubScreen(HUD_PAUSE_OPTIONS);
    } else if (sender == static_cast<GUIObject*>(m_ScreenshotButton)) {
        SwitchSubScreen(HUD_PAUSE_SCREENSHOT);
    } else if (sender == static_cast<GUIObject*>(m_LoadButton)) {
        SwitchSubScreen(HUD_PAUSE_LOAD);
        if (g_HudGame != nullptr)
            g_HudGame->CloseConstructionTools();
    } else if (sender == static_cast<GUIObject*>(m_SaveButton)) {
        SwitchSubScreen(HUD_PAUSE_SAVE);
        if (g_HudGame != nullptr)
            g_HudGame->CloseConstructionTools();
    } else {
        return;
    }
    RefreshButtons();
}
