/*
 * Drives a pause through one state value: each Open method shows a sub-screen and records it, and
 * each Close method removes it and falls back to the menu state. RequestSave differs: it closes
 * the sub-screens, stores the name and leaves a pending state behind. Update polls for that state,
 * and once the save screen is gone it shows the overlay, saves and returns true to end the pause.
 */
#include "hud/screens/frontend/HudPause.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "gui/GUIObject.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/common/ScreenCalls.h"

HudPause::HudPause() {
    // Published before the menu opens, so code run while it opens can already reach this object.
    g_HudPause = this;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_PAUSE, true);
    if (g_GameSession != nullptr)
        g_GameSession->SetPaused(true);
}

HudPause::~HudPause() {
    if (g_GameSession != nullptr)
        g_GameSession->SetPaused(false);
    // Cleared only if it still names this object, so destroying an old pause leaves a newer one
    // published.
    if (g_HudPause == this)
        g_HudPause = nullptr;
    for (int type : {LAYOUT_PAUSE, LAYOUT_OPTIONS, LAYOUT_SCREENSHOT, LAYOUT_LOAD_SCENARIO_PROGRESSION,
                     LAYOUT_LOAD_GAME, LAYOUT_SAVE_GAME})
        screen_close_type(type);
    m_SubState = HUD_PAUSE_MENU;
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    screen_close_type(LAYOUT_SPEED_SELECTOR);
}

bool HudPause::Update(float dt) {
    (void)dt;
    // The save is held back as long as the save screen counts as open; until then each update
    // falls through to the speed selector code.
    if (m_SubState == HUD_PAUSE_SAVE_PENDING && !screen_layout_open(LAYOUT_SAVE_GAME)) {
        if (g_HudResourceManager != nullptr)
            g_HudResourceManager->ShowSavingScreen();
        if (g_GameSession != nullptr)
            g_GameSession->SaveGame(m_SaveName);
        m_SubState = HUD_PAUSE_MENU;
        return true;
    }
    if (g_HudGame != nullptr && g_HudLayoutManager != nullptr)
        if (HudLayout* speed = g_HudLayoutManager->FindLayout(LAYOUT_SPEED_SELECTOR))
            if (GUIObject* root = speed->GetRoot())
                root->SetCanDraw(m_SubState == HUD_PAUSE_MENU);
    return false;
}

void HudPause::OpenOptionsScreen() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_OPTIONS, true);
    m_SubState = HUD_PAUSE_OPTIONS;
}

void HudPause::CloseOptionsScreen() {
    screen_close_type(LAYOUT_OPTIONS);
    m_SubState = HUD_PAUSE_MENU;
}

void HudPause::OpenScreenshotScreen() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_SCREENSHOT, true);
    m_SubState = HUD_PAUSE_SCREENSHOT;
}

void HudPause::CloseScreenshotScreen() {
    screen_close_type(LAYOUT_SCREENSHOT);
    m_SubState = HUD_PAUSE_MENU;
}

void HudPause::CloseScenarioPicker() {
    screen_close_type(LAYOUT_LOAD_SCENARIO_PROGRESSION);
    m_SubState = HUD_PAUSE_MENU;
}

void HudPause::OpenLoadScreen() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 0, true);
    m_SubState = HUD_PAUSE_LOAD;
}

void HudPause::CloseLoadScreen() {
    screen_close_type(LAYOUT_LOAD_GAME);
    m_SubState = HUD_PAUSE_MENU;
}

void HudPause::OpenSaveScreen() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_SAVE_GAME, true);
    m_SubState = HUD_PAUSE_SAVE;
}

void HudPause::CloseSaveScreen() {
    screen_close_type(LAYOUT_SAVE_GAME);
    m_SubState = HUD_PAUSE_MENU;
}

bool HudPause::RequestSave(const char* name) {
    const size_t length = name != nullptr ? std::strlen(name) : 0;
    // The terminator needs one of the 67 bytes, so 66 characters is the longest name taken and 67
    // is refused. Nothing has changed yet at this point, so a refused save leaves the screens as
    // they were.
    if (name == nullptr || length >= sizeof m_SaveName) {
        engine_log("HudPause: the save name does not fit; the save is refused");
        return false;
    }
    if (g_HudLayoutManager != nullptr)
        if (HudLayout* bar = g_HudLayoutManager->FindLayout(LAYOUT_MAIN01))
            bar->SelectTab(0);
    std::memcpy(m_SaveName, name, length + 1);
    CloseOptionsScreen();
    CloseScenarioPicker();
    CloseLoadScreen();
    CloseSaveScreen();
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    // Set after the Close calls, as each of them puts the state back to the menu; set earlier, the
    // request would be lost and Update would not save.
    m_SubState = HUD_PAUSE_SAVE_PENDING;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->SetInputEnabledAll(false);
    return true;
}
