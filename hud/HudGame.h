#pragma once
// The in-game HUD object, as far as the layout manager reaches it: whether a park is being
// played (a HudGame exists). Its views, tools, bars and pending actions come with the in-game
// HUD; this is its least form until then. Published in g_HudGame while one exists.

#include "hud/IExternalObject.h"

class HudGame;
inline HudGame* g_HudGame = nullptr;

class HudGame : public IExternalObject {
public:
    HudGame() { g_HudGame = this; }
    ~HudGame() override {
        if (g_HudGame == this)
            g_HudGame = nullptr;
    }
    HudGame(const HudGame&) = delete;
    HudGame& operator=(const HudGame&) = delete;
};
