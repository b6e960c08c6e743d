#pragma once
// The pause object of a park: made by HudGame when the player pauses from the main bar and
// deleted when the pause ends. While it exists the game is paused and the pause menu (type 6)
// is open; it remembers which of the menu's sub-screens is open and runs the park's save once
// the save screen has gone. Published in g_HudPause while one exists. Main thread only.

#include <cstdint>

#include "hud/IExternalObject.h"

class HudPause;
inline HudPause* g_HudPause = nullptr;

enum HudPauseState : int32_t {
    HUD_PAUSE_MENU = 0,
    HUD_PAUSE_OPTIONS = 1,
    HUD_PAUSE_SCREENSHOT = 3,
    HUD_PAUSE_LOAD = 5,
    HUD_PAUSE_SAVE = 6,
    HUD_PAUSE_SAVE_PENDING = 7,  // waiting for the save screen to go
};

class HudPause : public IExternalObject {
public:
    static constexpr int SAVE_NAME_BYTES = 67;

    // Published; the menu opens and the game pauses.
    HudPause();
    // The game runs again; the menu, its sub-screens (7, 9, 17, 21, 22), the pop-ups and the
    // speed selectors close.
    ~HudPause() override;
    HudPause(const HudPause&) = delete;
    HudPause& operator=(const HudPause&) = delete;

    // Once a requested save's screen has gone: the saving overlay, the save, and true (HudGame
    // then deletes the object and the game resumes). Otherwise an open speed selector shows only
    // while no sub-screen is open, and false.
    bool Update(float dt) override;

    int GetSubState() const { return m_SubState; }
    const char* GetSaveName() const { return m_SaveName; }

    void OpenOptionsScreen();
    void CloseOptionsScreen();
    void OpenScreenshotScreen();
    void CloseScreenshotScreen();
    void CloseScenarioPicker();
    void OpenLoadScreen();
    void CloseLoadScreen();
    void OpenSaveScreen();
    void CloseSaveScreen();
    // The save screen's confirm: the guest-trail mode ends, the sub-screens and pop-ups close and
    // every layout stops taking input until the save has run. A name that does not fit is
    // refused (a cut name would name another file).
    bool RequestSave(const char* name);

private:
    int32_t m_SubState = HUD_PAUSE_MENU;
    char m_SaveName[SAVE_NAME_BYTES] = {};
};
