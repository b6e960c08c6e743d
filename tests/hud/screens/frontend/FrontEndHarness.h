#pragma once
// The front end over a running title park: the HUD harness with HudFrontend made, the status of
// the title park set and the screens the menu opens stood in by stubs.

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "game/paint/game_view_list.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/frontend/LoMainMenu.h"
#include "tests/support/HudHarness.h"

class FrontEndHarness : public HudHarness {
protected:
    FrontEndHarness() {
        StubInfoWindows({LAYOUT_LOAD_SCENARIO_PROGRESSION, LAYOUT_LOAD_GAME, LAYOUT_OPTIONS, LAYOUT_ABOUT_PAGE,
                         LAYOUT_PRIVACY_POLICY, LAYOUT_EXPORT_FILE});
    }
    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    // The front end made afresh over the running title park, its menu open.
    void StartFrontEnd(bool openMenu = true) {
        Hud()->DeleteModeObjects();
        Hud()->CreateHudFrontend();
        GameViewList* views = g_GameInterface->GetViewList();
        if (views->View(0) == nullptr || !views->View(0)->m_InUse)
            views->AcquireView(1, 1);
        views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
        Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST);
        if (openMenu)
            Front()->OpenMainMenu();
        Frames(1);
    }
    HudFrontend* Front() const { return Hud()->GetHudFrontend(); }
    ::LoMainMenu* Menu() const { return static_cast<::LoMainMenu*>(FindLayout(LAYOUT_MAIN_MENU)); }
};
