/*
 * Drives group completions from the HUD bridge, or from the records file, through the handler
 * registered with the engine and the achievement manager to a game centre. The centre is either a
 * scripted one, whose reports and banners can be read back, or a local one that keeps its state in
 * files under the test folder. Signing in and reporting are asynchronous, so tests call Steps to
 * let completions arrive before they look at the service. Install wires everything up and may be
 * called again to act out a restart, where only the files carry over.
 */
#include "hud/HudSocialManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/core/hud_bridge.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "gui/GUIText.h"
#include "hud/LoWarning.h"
#include "platform/host/HostGameCentre.h"
#include "platform/social/SocialManageriOS.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/platform/social/SocialTestSupport.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

// The front end over a title park, with an achievement manager over a game centre in the
// engine and the HUD's achievements registered with it.
class HudSocialManager : public FrontEndHarness {
protected:
    // Uninstall comes before the base TearDown because it still talks to the engine. The records,
    // the scenario list and the frame queue are shared by the whole process, so leftovers would
    // reach the next test.
    void TearDown() override {
        Uninstall();
        records_clear();
        scenario_list_scan();
        host::FrameQueue::Shared().Clear();
        FrontEndHarness::TearDown();
    }
    // The manager must be set on the engine before Create runs, since Create takes no arguments
    // and has to find it there. The recorder is connected last, so m_Events holds nothing from the
    // set-up.
    void Install(std::unique_ptr<host::HostGameCentre> service) {
        Uninstall();
        m_Social = new SocialManageriOS(&HelixEngine::OnSocialEvent, Engine(), std::move(service), Engine());
        m_Social->SetDocumentsFolder(m_Dir.Path());
        Recording()->SetSocialManager(m_Social);
        // The leading :: is needed: inside the fixture the plain name means the fixture class
        // itself.
        m_Hud = ::HudSocialManager::Create();
        m_Social->SetCallback(&SocialEvents::On, &m_Events);
    }
    // Can be called twice, or before Install, because both pointers return to null. The engine's
    // pointer is cleared before the manager is deleted, so it never refers to a dead object.
    void Uninstall() {
        delete m_Hud;
        m_Hud = nullptr;
        if (Recording() != nullptr)
            Recording()->SetSocialManager(nullptr);
        delete m_Social;
        m_Social = nullptr;
    }
    host::ScriptedGameCentre* InstallScripted() {
        auto service = std::make_unique<host::ScriptedGameCentre>();
        // The raw pointer is taken before the move, as the manager owns the service afterwards. It
        // is valid only until the next Uninstall.
        host::ScriptedGameCentre* scripted = service.get();
        scripted->m_Boards.push_back({"board", {}});
        Install(std::move(service));
        return scripted;
    }
    // Engine frames with the game centre's completions first, as the engine on this machine runs them.
    void Steps(int count) {
        // A completion queued during a frame waits for the drain of the next turn, so a chain of
        // callbacks needs several turns.
        for (int i = 0; i < count; ++i) {
            host::FrameQueue::Shared().Drain();
            Frames(1);
        }
    }
    // The ASSERT leaves only this helper; a test that calls it carries on after a failure.
    void SignIn() {
        m_Social->LogIn();
        Steps(6);
        ASSERT_TRUE(m_Social->IsLoggedIn());
    }
    // Every group-0 built-in scenario as a resource file, each with a record in the records file.
    void CompleteGroupZero() {
        for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
            const BuiltinScenario& row = builtin_scenarios()[i];
            if (row.m_Group != 1)  // the table counts groups from 1
                continue;
            // With a five-character file name, bytes 0 to 4 hold the name, byte 5 stays zero, byte
            // 6 takes the folder with its top bit set, and bytes 7 and 8 take the space and 0x16.
            // The key keeps its full RECORDS_KEY_BYTES length because replace swaps equal counts.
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
        // Memory is emptied and read back so that the test depends on what the file holds. The
        // scan follows, when both scenario files and records are in place.
        records_clear();
        records_load();
        scenario_list_scan();
        ASSERT_NE(scenario_list_group_head(0), nullptr);
    }

    SocialManageriOS* m_Social = nullptr;
    ::HudSocialManager* m_Hud = nullptr;
    SocialEvents m_Events;
};

TEST_F(HudSocialManager, RegistersElevenAchievementsInIdOrder) {
    InstallScripted();
    static const char* const KEYS[] = {"CompletePelmite",  "CompleteEmerald", "CompleteRuby",  "CompleteSapphire",
                                       "CompleteAmethyst", "CompleteCoral",   "CompleteIvory", "CompleteBronze",
                                       "CompleteSilver",   "CompleteGold",    "CompleteBonus"};
    const auto& records = m_Social->GetAchievements();
    ASSERT_EQ(records.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const SocialAchievementRecord& r = records[size_t(i)];
        EXPECT_EQ(r.m_Id, i);
        EXPECT_STREQ(r.m_Key, KEYS[i]);
        // Skips the eight letters of "Complete": "CompleteRuby" gives "Ruby", then
        // "vlkcag_complete_ruby".
        std::string lower = "vlkcag_complete_" + std::string(KEYS[i] + strlen("Complete"));
        for (char& c : lower)
            c = char(tolower(c));
        EXPECT_STREQ(r.m_PlatformId[1], lower.c_str());
        EXPECT_STREQ(r.m_PlatformId[3], lower.c_str());
        EXPECT_STREQ(r.m_PlatformId[2], "");
        EXPECT_STREQ(r.m_PlatformId[4], "");
        EXPECT_FALSE(r.m_Unlocked);
        EXPECT_EQ(r.m_Percentage, 0.0f);
    }
    EXPECT_EQ(Engine()->GetExternalSocialHandler(), m_Hud);
}

TEST_F(HudSocialManager, IndicesOutsideTheTableDoNothing) {
    InstallScripted();
    m_Hud->UnlockAchievement(11);
    // Becomes the largest unsigned value, so an upper bound check alone has to catch it.
    m_Hud->UnlockAchievement(unsigned(-1));
    hud_bridge_report_group_complete(hud_bridge_get(), -1);
    EXPECT_TRUE(m_Events.m_List.empty());
    for (const SocialAchievementRecord& r : m_Social->GetAchievements())
        EXPECT_FALSE(r.m_Unlocked);
}

TEST_F(HudSocialManager, AReportedGroupUnlocksItsAchievementOnce) {
    host::ScriptedGameCentre* service = InstallScripted();
    service->m_Descriptions = {{"vlkcag_complete_ruby", "Ruby"}};
    SignIn();
    // Drops the sign-in events, so that entry 0 below is the unlock.
    m_Events.Clear();
    hud_bridge_report_group_complete(hud_bridge_get(), 2);
    EXPECT_TRUE(m_Social->IsAchievementUnlocked(2));
    // The unlock event arrives within the call, before any frame; the service hears of it only
    // after the steps.
    ASSERT_EQ(m_Events.Count(10), 1);
    EXPECT_EQ(m_Events.m_List[0].m_AchievementId, 2);
    Steps(3);
    ASSERT_EQ(service->m_AchievementReports.size(), 1u);
    EXPECT_EQ(service->m_AchievementReports[0].first, "vlkcag_complete_ruby");
    EXPECT_EQ(service->m_Banners, std::vector<std::string>{"Achievement Unlocked!: Ruby"});
    m_Events.Clear();
    // A repeat of the same group must raise no event and send no second report.
    hud_bridge_report_group_complete(hud_bridge_get(), 2);
    Steps(3);
    EXPECT_TRUE(m_Events.m_List.empty());
    EXPECT_EQ(service->m_AchievementReports.size(), 1u);
}

TEST_F(HudSocialManager, TheLocalGameCentreShowsTheBannerAsALine) {
    ASSERT_TRUE(m_Dir.Write("player/GameCentre/config.ini", "id=G:5\n"));
    // The player's file is named by the encoded id from config.ini, so both must use the same id.
    ASSERT_TRUE(m_Dir.Write("player/GameCentre/" + host::base64_url("G:5") + ".xml",
                            "<GameCentre><Description identifier=\"vlkcag_complete_ruby\" title=\"Ruby\"/>"
                            "<Leaderboard identifier=\"board\"/></GameCentre>"));
    Install(std::make_unique<host::LocalGameCentre>(m_Dir.File("player")));
    SignIn();
    hud_bridge_report_group_complete(hud_bridge_get(), 2);
    Steps(3);
    EXPECT_TRUE(Logs().Contains("HostGameCentre: banner \"Achievement Unlocked!\": Ruby"));
    EXPECT_EQ(m_Events.Count(11), 1);
}

// A player new to the local game centre has no descriptions of their own: the game's (each
// achievement named by its scenario group) give the banner, a notice in the game's window
// that leaves the open pop-ups alone.
TEST_F(HudSocialManager, AFreshLocalPlayerSeesTheBannerInTheWindow) {
    ASSERT_TRUE(m_Dir.Write("player/GameCentre/config.ini", "id=G:6\n"));
    Install(std::make_unique<host::LocalGameCentre>(m_Dir.File("player")));
    SignIn();
    // Opened before the report, to prove that the banner does not replace it.
    Hud()->ShowDialog("Saved");
    hud_bridge_report_group_complete(hud_bridge_get(), 2);
    Steps(3);
    EXPECT_TRUE(Logs().Contains("HostGameCentre: banner \"Achievement Unlocked!\": HUD_SCENARIOGROUP2"));
    auto* banner = dynamic_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->GetText(), nullptr);
    EXPECT_EQ(banner->GetText()->GetText(), std::string("Achievement Unlocked!\nHUD_SCENARIOGROUP2"));
    EXPECT_NE(FindLayout(LAYOUT_DIALOG), nullptr) << "the dialog stays";
}

TEST_F(HudSocialManager, TheBonusGroupIsTheLastAchievement) {
    InstallScripted();
    // The bonus has its own bridge call without a group number and lands on id 10, the last of the
    // eleven.
    hud_bridge_report_bonus_complete(hud_bridge_get());
    EXPECT_TRUE(m_Social->IsAchievementUnlocked(10));
}

// From the records file to the game centre's file, through the title screen's first frame.
TEST_F(HudSocialManager, GroupZeroRecordsUnlockOnTheTitleFrameAndStayUnlocked) {
    CompleteGroupZero();
    ASSERT_TRUE(m_Dir.Write("player/GameCentre/config.ini", "id=G:77\nalias=Ann\n"));
    Install(std::make_unique<host::LocalGameCentre>(m_Dir.File("player")));
    SignIn();
    // Signing in alone unlocks nothing; the records are looked at when the front end starts.
    EXPECT_FALSE(m_Social->IsAchievementUnlocked(0));
    StartFrontEnd();
    EXPECT_TRUE(m_Social->IsAchievementUnlocked(0));
    EXPECT_EQ(m_Events.Count(10), 1);
    for (int i = 1; i < 11; ++i)
        EXPECT_FALSE(m_Social->IsAchievementUnlocked(i)) << i;
    Steps(3);
    EXPECT_EQ(m_Events.Count(11), 1);
    const std::string store = m_Dir.File("player/GameCentre/" + host::base64_url("G:77") + ".xml");
    const std::string held = read_file(store);
    EXPECT_NE(held.find("identifier=\"vlkcag_complete_pelmite\" percent=\"100.000000\""), std::string::npos) << held;
    EXPECT_TRUE(file_present(m_Dir.File(SocialManager::DataFileName("G:77"))));

    // Started again: the data file has it, the service has it, nothing goes out.
    m_Events.Clear();
    // Destroys the first manager and builds a new one over the same folder, so the unlocked state
    // can come only from disk.
    Install(std::make_unique<host::LocalGameCentre>(m_Dir.File("player")));
    SignIn();
    EXPECT_TRUE(m_Social->IsAchievementUnlocked(0));
    StartFrontEnd();
    Steps(3);
    EXPECT_EQ(m_Events.Count(10), 0);
    EXPECT_EQ(m_Events.Count(11), 0);
    EXPECT_EQ(m_Social->GetHandler()->GetAchievementQueueSize(), 0u);
    // Byte for byte the same file, so the second run rewrote nothing different.
    EXPECT_EQ(read_file(store), held);
}

}  // namespace
