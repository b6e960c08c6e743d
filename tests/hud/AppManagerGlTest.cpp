// The application on a headless GL harness, where the park renderer can run: the start-up
// dispatch once the session is initialised, and the world pass with park drawing on and off.
// (The overlays drawn after the park are the park view's, which come with the in-game HUD.)
#include <gtest/gtest.h>

#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_renderer.h"
#include "hud/AppManager.h"
#include "hud/HudManager.h"
#include "tests/hud/AppManagerFixture.h"
#include "tests/support/HudHarness.h"

namespace app_manager_tests {

namespace {

// Frames the park renderer drew: the park, or the blank frame of a mode without one.
int renders() {
    const GameViewRenderer::DrawCounts& counts = g_GameViewRenderer->Counts();
    return counts.m_BlankFrames + counts.m_BitmapDraws;
}

}  // namespace

TEST_F(AppManager, GlStartUpBindsThePadMakesTheFrontEndAndRequestsOnce) {
    Restart(HudHarnessOptions{true});
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(Engine()->HasGamepadBindings());
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
    EXPECT_EQ(Hud()->GetHudGame(), nullptr);
    EXPECT_TRUE(Logs().Contains("Initializing Gamepad Bindings."));
    // No title park file here: the park built in code is asked for.
    EXPECT_TRUE(Logs().Contains("no title park file"));
    Frames(30);
    EXPECT_EQ(Logs().Count("Game start-up finished"), 1);
    EXPECT_FALSE(Logs().Contains("Unknown startup state"));
}

TEST_F(AppManager, GlWithWorldDrawingOffTheWorldPassRendersNoPark) {
    Restart(HudHarnessOptions{true});
    ASSERT_TRUE(StartUp());
    const int before = renders();
    App()->Draw(0);
    const int drawn = renders();
    EXPECT_EQ(drawn, before + 1);
    Hud()->SetWorldDrawEnabled(false);
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    App()->Draw(0);
    EXPECT_EQ(renders(), drawn);
    Hud()->SetWorldDrawEnabled(true);
    App()->Draw(0);
    EXPECT_EQ(renders(), drawn + 1);
}

}  // namespace app_manager_tests
