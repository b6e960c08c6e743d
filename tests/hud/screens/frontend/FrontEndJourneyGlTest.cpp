// The whole start as a player makes it: the game starts on the title park, the main menu fades
// in, the start button opens the scenario picker, a scenario is picked and played, and once the
// menu and the picker have gone the park HUD takes over, the park window open on its objective
// page. The scenarios are the builder's files; the park-file loads are the harness's scripted ones.
#include <gtest/gtest.h>

#include <string>

#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "gui/GUIObject.h"
#include "hud/AppManager.h"
#include "hud/HudGame.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/screens/frontend/ScenarioPickerHarness.h"
#include "tests/support/ScenarioBuilderFixtures.h"

namespace {

class FrontEndJourney : public ScenarioPickerHarness {
protected:
    // On the headless GL engine: the session runs (and loads) only with its renderer up.
    FrontEndJourney() { m_Options.m_Gl = true; }

    // The game's resource folder holds the first scenarios and the title park (the bonus group's
    // head, a copy of the first scenario).
    void SetUp() override {
        ScenarioPickerHarness::SetUp();
        ASSERT_TRUE(ScenarioFixtureFolder::CopyInto(
            m_Resources.Path(), {"Amber Fair.sea", "Birch Heights.sea", "Cobalt Square.sea", "Sandbox Meadow.sea",
                                 SCENARIO_FIXTURE_BONUS}));
    }
    int Kind() const { return m_Session->GetStatus().m_Kind; }
    template <typename Condition>
    bool RunUntil(Condition done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }
};

TEST_F(FrontEndJourney, FromTheTitleParkThroughThePickerIntoTheScenarioOnItsObjectivePage) {
    // The launch: the start-up steps, the front end and its title park's load.
    App()->OnDidBecomeActive();
    ASSERT_TRUE(RunUntil([this] { return Hud()->IsHudStarted(); }, 600));
    ASSERT_NE(Front(), nullptr);
    scenario_list_scan();  // the start-up's scan, a step the harness leaves out
    // The finished load opens the menu; the title park plays from the frame after.
    ASSERT_TRUE(RunUntil([this] { return Menu() != nullptr; }));
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Name, SCENARIO_FIXTURE_BONUS);
    ASSERT_TRUE(RunUntil([this] { return Kind() == GAME_STATUS_PLAYING_FIRST; }, 3));
    // The menu fades in ("AlphaInAnim") over the running title park.
    EXPECT_TRUE(Front()->IsMenuShown());
    ASSERT_NE(Menu()->GetRoot(), nullptr);
    EXPECT_LT(Menu()->GetRoot()->GetMasterAlpha(), 0.5f);
    Wait(HudHarnessResources::ANIM_SECONDS + 0.1f);
    EXPECT_GT(Menu()->GetRoot()->GetMasterAlpha(), 0.95f);
    EXPECT_EQ(Kind(), GAME_STATUS_PLAYING_FIRST);

    // Start: the menu leaves, the picker opens on the main scenarios.
    ASSERT_TRUE(Tap("MainMenuStart"));
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(Picker()->GetScenarioSet(), 0);
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    Wait(0.5f);
    EXPECT_EQ(Menu(), nullptr);
    ASSERT_TRUE(Tap("ScenarioView0_0"));
    EXPECT_STREQ(Picker()->GetSelectedFile(), "Amber Fair.sea");

    // Play: the picker closes at once, every screen refuses input, and the hand-over waits for
    // the menu and the picker to be gone; the load then runs over three frames.
    m_Files.m_ScenarioLoad.m_StepsUntilDone = 3;
    ASSERT_TRUE(Tap("ScenarioPickerPlay"));
    bool gone = false;
    for (int i = 0; i < 60 && !gone; ++i) {
        gone = FindLayout(LAYOUT_MAIN_MENU) == nullptr && Picker() == nullptr;
        if (!gone) {
            EXPECT_EQ(Kind(), GAME_STATUS_PLAYING_FIRST);
            Frames(1);
        }
    }
    ASSERT_TRUE(gone);
    EXPECT_TRUE(App()->IsWorldDrawEnabled());
    if (Front() != nullptr)  // the frame the screens went, or the next, hands over
        Frames(1);
    EXPECT_EQ(Front(), nullptr);
    ASSERT_NE(Hud()->GetHudGame(), nullptr);
    Frames(1);
    EXPECT_EQ(Kind(), GAME_STATUS_LOADING);
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Name, "Amber Fair.sea");
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Location, FILER_PATH_RESOURCES);

    // Park play, the park HUD's bars and the park window on its objective page.
    ASSERT_TRUE(RunUntil([this] { return Kind() == GAME_STATUS_PLAYING_FIRST + 1; }));
    ASSERT_TRUE(RunUntil([this] { return FindLayout(LAYOUT_INFO_PARK) != nullptr; }, 10));
    EXPECT_NE(FindLayout(LAYOUT_MAIN01), nullptr);
    EXPECT_EQ(FindLayout(LAYOUT_INFO_PARK)->GetCurrentTab(), 5);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_EQ(Front(), nullptr);
}

}  // namespace
