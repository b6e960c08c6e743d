// The application on a headless GL harness, where the park renderer can run: the start-up
// dispatch once the session is initialised, the world pass with park drawing on and off, and the
// game's pause across the application's trips to the background.
// (The overlays drawn after the park are the park view's, which come with the in-game HUD.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/park_load.h"
#include "game/paint/game_view_renderer.h"
#include "hud/AppManager.h"
#include "hud/HudManager.h"
#include "tests/hud/AppManagerFixture.h"
#include "tests/hud/AppWaysOutAndBack.h"
#include "tests/support/HudHarness.h"

namespace app_manager_tests {

namespace {

// Frames the park renderer drew: the park, or the blank frame of a mode without one.
int renders() {
    const GameViewRenderer::DrawCounts& counts = g_GameViewRenderer->Counts();
    return counts.m_BlankFrames + counts.m_BitmapDraws;
}

// Over the harness's scripted park files: whether the game was paused at each quick dump's start,
// which is what the dump keeps (a dump loads back to the state it was taken from).
class DumpPauseSpy {
public:
    DumpPauseSpy() : m_Under(&park_file_provider()) {
        s_Under = m_Under;
        s_Paused.clear();
        m_Provider = *m_Under;
        m_Provider.m_QdsBeginSave = [](bool periodic) {
            s_Paused.push_back(g_GameSession->IsPaused());
            return s_Under->m_QdsBeginSave(periodic);
        };
        park_file_provider_set(&m_Provider);
    }
    ~DumpPauseSpy() { park_file_provider_set(m_Under); }
    DumpPauseSpy(const DumpPauseSpy&) = delete;
    DumpPauseSpy& operator=(const DumpPauseSpy&) = delete;
    const std::vector<bool>& Paused() const { return s_Paused; }

private:
    const ParkFileProvider* m_Under;
    ParkFileProvider m_Provider{};
    static inline const ParkFileProvider* s_Under = nullptr;
    static inline std::vector<bool> s_Paused;
};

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

// Away and back, each way the platform tells it: a game left running is paused while the
// application is away (its dump holds it running) and runs again on the way back; a game the
// player paused stays paused throughout and after, its dump paused.
TEST_F(AppManager, GlTheWayBackUnpausesOnlyTheGameTheWayOutPaused) {
    Restart(HudHarnessOptions{true});
    ASSERT_TRUE(m_Dir.Write("quandle park.sea", "title"));
    ASSERT_TRUE(StartUp());
    Hud()->OnLoadGame("park.sc6", 1);
    for (int i = 0; i < 120 && g_GameInterface->GetCurrentMode() != GAME_MODE_PARK; ++i)
        Frames(1);
    ASSERT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_PARK);
    ::AppManager* app = App();
    const AppWayOutAndBack ways[] = {APP_WAY_FOCUS, APP_WAY_MINIMISED, APP_WAY_ENGINE};
    DumpPauseSpy dumps;
    for (const AppWayOutAndBack& way : ways)
        for (const bool playerPaused : {false, true}) {
            SCOPED_TRACE(std::string(way.m_Name) + (playerPaused ? ", paused by the player" : ", running"));
            m_Session->SetPaused(playerPaused);
            Frames(60, 0.1f);  // more than the 200 ticks a background dump waits for
            const size_t dumped = dumps.Paused().size();
            way.m_Out(app);
            ASSERT_EQ(dumps.Paused().size(), dumped + 1);
            EXPECT_EQ(dumps.Paused().back(), playerPaused);
            EXPECT_TRUE(m_Session->IsPaused());
            Frames(5);  // away: with the focus only, the HUD goes on
            EXPECT_TRUE(m_Session->IsPaused());
            way.m_Back(app);
            EXPECT_EQ(m_Session->IsPaused(), playerPaused);
            Frames(5);
            EXPECT_EQ(m_Session->IsPaused(), playerPaused);
            EXPECT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_PARK);
        }
    // Twice out before the way back is one pause and one resume, of the game and of the engine.
    m_Session->SetPaused(false);
    app->OnAppDeactivated();
    app->OnAppDeactivated();
    app->OnAppActivated();
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_EQ(Engine()->GetEngineUpdatePauseCount(), 0);
    EXPECT_EQ(Engine()->GetExternalUpdatePauseCount(), 0);
    EXPECT_EQ(Engine()->GetDrawPauseCount(), 0);
    // A game set running while away (a park started, say) and then paused by the player: that
    // pause is the player's, and stays.
    app->OnWillResignActive();
    m_Session->SetPaused(false);
    Frames(1);
    m_Session->SetPaused(true);
    app->OnDidBecomeActive();
    EXPECT_TRUE(m_Session->IsPaused());
}

}  // namespace app_manager_tests
