#pragma once
// The pause object of a park, as far as the park HUD reaches it: made by HudGame when the
// pause menu opens (the menu, type 6, opens and the game pauses) and deleted when it closes.
// The menu comes with the front end and main HUD; this is its least form until then.

#include "game/core/game_session.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"

class HudPause {
public:
    HudPause() {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->OpenLayout(LAYOUT_PAUSE, true);
        if (g_GameSession != nullptr)
            g_GameSession->SetPaused(true);
    }
    // The menu closes and the game runs again.
    ~HudPause() {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_PAUSE);
        if (g_GameSession != nullptr)
            g_GameSession->SetPaused(false);
    }
    HudPause(const HudPause&) = delete;
    HudPause& operator=(const HudPause&) = delete;

    // True once finished (never yet).
    bool Update(float dt) {
        (void)dt;
        return false;
    }
};
