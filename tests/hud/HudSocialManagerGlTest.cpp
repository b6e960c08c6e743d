// The achievement path of the game on this machine: the engine makes its achievement manager
// over the local game centre in the player folder, the HUD registers the achievements, and the
// title screen's first frame reports the completed groups.
#include <gtest/gtest.h>

#include <string>

#include "game/core/hud_bridge.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "platform/host/HostGameCentre.h"
#include "platform/social/SocialManageriOS.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/platform/social/SocialTestSupport.h"
#include "tests/support/PlayerFolder.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

class HudSocialManagerGl : public FrontEndHarness {
protected:
    HudSocialManagerGl() {
        EXPECT_TRUE(m_Player.Write("parkwright/GameCentre/config.ini", "id=G:77\nalias=Ann\n"));
        m_Options.m_Gl = true;
    }
    void TearDown() override {
        records_clear();
        scenario_list_scan();
        FrontEndHarness::TearDown();
    }
    SocialManageriOS* Social() const { return dynamic_cast<SocialManageriOS*>(Engine()->GetSocialManager()); }
    // Group 0's built-in scenarios, each with a record in the records file.
    void CompleteGroupZero() {
        for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
            const BuiltinScenario& row = builtin_scenarios()[i];
            if (row.m_Group != 1)  // the table counts groups from 1
                continue;
            const std::string file = std::string(row.m_Name) + ".sc6";
            ASSERT_TRUE(
                m_Dir.Write(file, scenario_fixture_file(scenario_fixture_info(row.m_Name, row.m_Category, 0xFF))));
            std::string key(RECORDS_KEY_BYTES, '\0');
            key.replace(0, file.size(), file);
            key[file.size() + 1] = char(0x80 | FILER_PATH_RESOURCES);
            key[file.size() + 2] = ' ';
            key[file.size() + 3] = 0x16;
            records_add(key.data());
            records_get(records_count() - 1)->m_Outcome = 1000;
        }
        ASSERT_TRUE(records_save(false));
    }
    // The records and the scenario list read while the HUD does not hear of them, so the
    // title frame is the first to report the groups.
    void LoadRecords() {
        hud_bridge_set_target(nullptr);
        records_clear();
        records_load();
        scenario_list_scan();
        hud_bridge_set_target(Hud());
        ASSERT_NE(scenario_list_group_head(0), nullptr);
    }
    std::string Store() const { return m_Player.File("parkwright/GameCentre/" + host::base64_url("G:77") + ".xml"); }

    PlayerFolder m_Player;
};

TEST_F(HudSocialManagerGl, GroupZeroRecordsUnlockOnTheTitleFrameAndStayUnlocked) {
    ASSERT_NE(Social(), nullptr);
    ASSERT_EQ(Social()->GetAchievements().size(), 11u);
    CompleteGroupZero();
    LoadRecords();
    Frames(4);  // signed in at start; the downloads and the sync
    ASSERT_TRUE(Social()->IsLoggedIn());
    EXPECT_FALSE(Social()->IsAchievementUnlocked(0));
    StartFrontEnd();
    EXPECT_TRUE(Social()->IsAchievementUnlocked(0));
    Frames(3);
    const std::string held = read_file(Store());
    EXPECT_NE(held.find("identifier=\"vlkcag_complete_pelmite\" percent=\"100.000000\""), std::string::npos) << held;
    EXPECT_TRUE(file_present(m_Player.File("parkwright/Documents/" + SocialManager::DataFileName("G:77"))));
    EXPECT_TRUE(Logs().Contains("SocialGCHandleriOS: Achievement unlocked."));

    // A new run: the data file has it, so the title frame reports nothing.
    Logs().Clear();
    Restart(m_Options);
    LoadRecords();
    Frames(4);
    EXPECT_TRUE(Social()->IsAchievementUnlocked(0));
    StartFrontEnd();
    Frames(3);
    EXPECT_FALSE(Logs().Contains("SocialGCHandleriOS: Achievement unlocked."));
    EXPECT_EQ(Social()->GetHandler()->GetAchievementQueueSize(), 0u);
    EXPECT_EQ(read_file(Store()), held);
}

TEST_F(HudSocialManagerGl, WithoutTheGameCentreTheNeutralManagerKeepsNothing) {
    host::game_centre_set_enabled(false);
    Restart(m_Options);
    host::game_centre_set_enabled(true);
    EXPECT_EQ(Social(), nullptr);
    ASSERT_NE(Engine()->GetSocialManager(), nullptr);
    EXPECT_FALSE(Engine()->GetSocialManager()->IsLoggedIn());
    EXPECT_EQ(Engine()->GetSocialManager()->GetAchievements().size(), 11u);
}

}  // namespace
