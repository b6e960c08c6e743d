/*
 * Drives a SocialManageriOS over a scripted game centre service and checks what reaches the
 * service, the event callback, the log and the data files. A test scripts the service's answers,
 * signs in, then runs frames; a frame drains the shared frame queue and then updates the manager,
 * so queued completions take effect only while frames run. Settings made on m_Service belong to
 * the current manager's service and have to be made again after Make or Fresh. SocialSync is the
 * same fixture under a second name, for the tests that compare local records with those of the
 * service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/HostGameCentre.h"
#include "platform/social/SocialManageriOS.h"
#include "tests/platform/social/SocialTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using host::GameCentreOp;

// A manager over the scripted service with three achievements ("gc.0" ...) registered.
class SocialGameCentre : public ::testing::Test {
protected:
    // The frame queue is shared by the whole process, so completions left by an earlier test are
    // dropped first. The documents path has to be set before Make, because the engine answers
    // false for an empty path.
    void SetUp() override {
        host::FrameQueue::Shared().Clear();
        m_Engine.m_Documents = m_Dir.Path();
        Make();
    }
    // The manager goes before the queue is cleared, so nothing still queued for it can run in the
    // next test.
    void TearDown() override {
        m_Manager.reset();
        host::FrameQueue::Shared().Clear();
    }
    // A new manager and service over the same documents folder.
    void Make() {
        // The old manager ends before its successor is built over the same engine and event list.
        m_Manager.reset();
        auto service = std::make_unique<host::ScriptedGameCentre>();
        // The raw pointer is taken before the move, after which `service` is null.
        m_Service = service.get();
        m_Manager = std::make_unique<SocialManageriOS>(&SocialEvents::On, &m_Events, std::move(service), &m_Engine);
        // Achievement 2, for example, gets the key "Key2" and the service identifier "gc.2";
        // WriteUnlockedFile and the expected reports depend on this pattern.
        for (int i = 0; i < 3; ++i) {
            const std::string key = "Key" + std::to_string(i), gc = "gc." + std::to_string(i);
            m_Manager->AddAchievement(i, key.c_str(), gc.c_str(), gc.c_str(), "", "");
        }
    }
    // A new one as on another device: no data file, no user data.
    void Fresh() {
        Make();
        // The files are removed after Make, so whatever the old manager wrote up to its end goes
        // too. Only these two ids are covered: a case that signs in under another id keeps its
        // file.
        for (const char* id : {"", "G:1000"})
            unlink(m_Dir.File(SocialManager::DataFileName(id)).c_str());
        // This also forgets the flag that the sign-in alert was shown.
        m_Engine.m_UserData.clear();
    }
    void Frames(int count = 1) { social_frames(*m_Manager, count); }
    // Signed in and every download done (one leaderboard on the service unless it has some).
    void SignIn(bool withBoard = true) {
        // Without a leaderboard on the service the sync does not run, as NoLeaderboardsNoSync
        // shows. The board has to be there before LogIn starts the downloads.
        if (withBoard && m_Service->m_Boards.empty())
            m_Service->m_Boards.push_back({"gc.board", {}});
        m_Manager->LogIn();
        // The downloads take several frames, since their completions come through the queue.
        // Retries need more, so the retry test runs further frames itself.
        Frames(8);
    }
    // The data file of the player without an id, holding achievement 2 unlocked.
    void WriteUnlockedFile() {
        std::string xml =
            "<Social><Players><Player><Achievements><Achievement key=\"Key2\" unlocked=\"1\" "
            "percentage=\"100\"/></Achievements></Player></Players></Social>";
        // The text is transformed in place, at the same length, into the form the manager reads
        // from disk.
        SocialManager::Obfuscate(reinterpret_cast<uint8_t*>(xml.data()), xml.size());
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(m_Dir.Write("SocialData.sav", xml));
    }
    // The name follows the service's present id, so a test that changes m_Id gets another file.
    std::string DataFile() { return m_Dir.File(SocialManager::DataFileName(m_Service->m_Id.c_str())); }

    TempDir m_Dir;
    UserDataEngine m_Engine;
    SocialEvents m_Events;
    // Not owned: the service was handed to m_Manager, and this pointer is replaced by each Make.
    host::ScriptedGameCentre* m_Service = nullptr;
    // Declared after the engine and the events, whose addresses it was given, so it is destroyed
    // before them.
    std::unique_ptr<SocialManageriOS> m_Manager;
    LogCapture m_Log;
};

using SocialSync = SocialGameCentre;

TEST_F(SocialGameCentre, NotSignedInUnlocksLocallyOnly) {
    EXPECT_TRUE(m_Manager->UnlockAchievement(1, true, 100.0f));
    EXPECT_EQ(m_Events.Types(), std::vector<int>{10});
    // The frames give a report or a save the chance to happen before the test checks that neither
    // did.
    Frames(4);
    EXPECT_EQ(m_Manager->GetHandler()->GetAchievementQueueSize(), 0u);
    EXPECT_TRUE(m_Service->m_AchievementReports.empty());
    EXPECT_FALSE(file_present(m_Dir.File("SocialData.sav")));
}

TEST_F(SocialGameCentre, SignInFailureAlertsOnceAndLoadsForNoPlayer) {
    m_Service->m_SignInSucceeds = false;
    // The file has to exist before LogIn, as the failed sign-in is what loads it.
    WriteUnlockedFile();
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_Manager->LogIn();
        Frames(1);
    }
    EXPECT_EQ(m_Service->m_Alerts, 1);
    // The flag is stored as a single byte of value 1. It lives in the engine, which outlasts the
    // managers.
    EXPECT_EQ(m_Engine.m_UserData["ShownGameCenterAlert"], std::string(1, '\1'));
    EXPECT_EQ(m_Events.Errors(3), 2);
    EXPECT_EQ(m_Events.Count(2), 2);
    EXPECT_EQ(m_Log.Count("SocialGCHandleriOS: Error authenticating local player."), 2);
    // The empty player's file was loaded.
    EXPECT_TRUE(m_Manager->IsAchievementUnlocked(2));
    // The flag is kept by the device: a new manager shows no alert.
    Make();
    // Make built a new service, whose sign-in would succeed again.
    m_Service->m_SignInSucceeds = false;
    m_Manager->LogIn();
    Frames(1);
    EXPECT_EQ(m_Service->m_Alerts, 0);
}

TEST_F(SocialGameCentre, DownloadsRetryAtMostThreeTimes) {
    struct Case {
        GameCentreOp m_Op;
        // The first try counts too: after 2 failures the third call succeeds, after 3 the download
        // is given up.
        int m_Failures;
        int m_Event;      // the download's event
        int m_ErrorCode;  // raised after the third failure
    } cases[] = {
        {GameCentreOp::LoadAchievements, 2, 8, 8}, {GameCentreOp::LoadAchievements, 3, 8, 8},
        {GameCentreOp::LoadScores, 2, 9, 9},       {GameCentreOp::LoadScores, 3, 9, 9},
        {GameCentreOp::LoadDescriptions, 3, 0, 0}, {GameCentreOp::LoadLeaderboards, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << int(c.m_Op) << ", failures " << c.m_Failures);
        Fresh();
        // The event list outlives Fresh, so the previous case's events would be counted again.
        m_Events.Clear();
        // Achievement 0 is completed on the service alone, so finding it unlocked locally proves
        // that the sync ran.
        m_Service->m_Achievements["gc.0"] = 100.0;
        m_Service->FailNext(c.m_Op, c.m_Failures);
        SignIn();
        Frames(6);
        const bool gaveUp = c.m_Failures == 3;
        // Both kinds of case make three calls: two failures and a success, or three failures.
        EXPECT_EQ(m_Service->Calls(c.m_Op), 3);
        // An m_Event of 0 marks a download without an event; giving it up must not raise the
        // errors of the other two. Where there is an event, it comes once, whether the download
        // succeeded or not.
        if (c.m_Event != 0) {
            EXPECT_EQ(m_Events.Errors(c.m_ErrorCode), gaveUp ? 1 : 0);
            EXPECT_EQ(m_Events.Count(c.m_Event), 1);
        } else {
            EXPECT_EQ(m_Events.Errors(8) + m_Events.Errors(9), 0);
        }
        // The sync runs only when every download came through.
        EXPECT_EQ(m_Manager->IsAchievementUnlocked(0), !gaveUp);
    }
}

TEST_F(SocialGameCentre, ReportsGoNewestFirstWithTheBanner) {
    m_Service->m_Descriptions = {{"gc.0", "Zero"}, {"gc.1", "One"}};
    // Signing in comes first, since unlocks made while signed out are not queued.
    SignIn();
    EXPECT_TRUE(m_Manager->UnlockAchievement(0, true, 100.0f));
    EXPECT_TRUE(m_Manager->UnlockAchievement(1, true, 100.0f));
    EXPECT_TRUE(m_Manager->UnlockAchievement(2, false, 100.0f));
    EXPECT_EQ(m_Manager->GetHandler()->GetAchievementQueueSize(), 3u);
    Frames(8);
    ASSERT_EQ(m_Service->m_AchievementReports.size(), 3u);
    EXPECT_EQ(m_Service->m_AchievementReports[0].first, "gc.2");
    EXPECT_EQ(m_Service->m_AchievementReports[1].first, "gc.1");
    EXPECT_EQ(m_Service->m_AchievementReports[2].first, "gc.0");
    EXPECT_EQ(m_Service->m_AchievementReports[0].second, 100.0);
    // Asked for and described: achievements 1 and 0; 2 asked for none.
    EXPECT_EQ(m_Service->m_Banners,
              (std::vector<std::string>{"Achievement Unlocked!: One", "Achievement Unlocked!: Zero"}));
    EXPECT_EQ(m_Events.Count(11), 3);
    EXPECT_TRUE(file_present(DataFile()));
    // Done on the service: unlocking again queues nothing.
    m_Manager->FindAchievement(0)->m_Unlocked = false;
    // With the local flag cleared the unlock counts as new and returns true, but the service side
    // is skipped.
    EXPECT_TRUE(m_Manager->UnlockAchievement(0, true, 100.0f));
    EXPECT_EQ(m_Manager->GetHandler()->GetAchievementQueueSize(), 0u);
}

TEST_F(SocialGameCentre, ThreeReportFailuresRaiseErrorSixAndKeepTheQueue) {
    SignIn();
    m_Service->FailNext(GameCentreOp::ReportAchievement, 3);
    m_Manager->UnlockAchievement(0, true, 100.0f);
    // Eight frames would allow more tries, so exactly three calls show that the retries stop.
    Frames(8);
    EXPECT_EQ(m_Service->Calls(GameCentreOp::ReportAchievement), 3);
    ASSERT_EQ(m_Events.Errors(6), 1);
    EXPECT_EQ(m_Events.m_List.back().m_AchievementId, 0);
    EXPECT_EQ(m_Manager->GetHandler()->GetAchievementQueueSize(), 1u);
    EXPECT_TRUE(file_present(DataFile()));
    // A new item starts the count again: both go, the newest first.
    m_Manager->UnlockAchievement(1, true, 100.0f);
    Frames(6);
    // Failed tries are recorded as well: three for "gc.0", then the two successes at indexes 3 and
    // 4.
    ASSERT_EQ(m_Service->m_AchievementReports.size(), 5u);
    EXPECT_EQ(m_Service->m_AchievementReports[3].first, "gc.1");
    EXPECT_EQ(m_Service->m_AchievementReports[4].first, "gc.0");
    EXPECT_EQ(m_Manager->GetHandler()->GetAchievementQueueSize(), 0u);
}

// Quotes, brackets and other punctuation are dropped and spaces kept, so the second alias leaves
// "Ace " with its trailing space. A letter outside ASCII is not dropped: it makes the whole name
// or id come back empty, with a log line.
TEST_F(SocialGameCentre, PlayerNamesAndIds) {
    struct Case {
        const char* m_Alias;
        const char* m_Id;
        const char* m_Name;
        const char* m_WantId;
    } cases[] = {
        {"O'Brien (Jr.)", "G:1", "OBrien Jr", "G:1"},
        {"\xE2\x80\x9C"
         "Ace"
         "\xE2\x80\x9D <&@!?,;:#/\\\">",
         "G:2", "Ace ", "G:2"},
        {"Zo\xC3\xAB", "G:\xC3\xA9", "", ""},
    };
    for (const Case& c : cases) {
        // Each case needs a manager that is not signed in yet, for the check before SignIn.
        Make();
        m_Service->m_Alias = c.m_Alias;
        m_Service->m_Id = c.m_Id;
        EXPECT_STREQ(m_Manager->GetUserName(), "") << "not signed in";
        SignIn();
        EXPECT_STREQ(m_Manager->GetUserName(), c.m_Name) << c.m_Alias;
        EXPECT_STREQ(m_Manager->GetUserID(), c.m_WantId) << c.m_Alias;
    }
    EXPECT_TRUE(m_Log.Contains("SocialGCHandler: User name is null!"));
    EXPECT_TRUE(m_Log.Contains("SocialGCHandler: User ID is null!"));
}

TEST_F(SocialGameCentre, DashboardsSendTheirFourEvents) {
    m_Manager->LaunchDashboard();
    EXPECT_TRUE(m_Events.m_List.empty()) << "not signed in";
    SignIn();
    m_Events.Clear();
    m_Manager->LaunchAchievementDashboard();
    // All four events are sent within the call, without a frame, so the dashboard already counts
    // as closed on return.
    EXPECT_EQ(m_Events.Types(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(m_Manager->IsDashboardLaunched());
    EXPECT_EQ(m_Service->m_Dashboards, std::vector<host::GameCentreDashboard>{host::GameCentreDashboard::Achievements});
    m_Manager->LaunchLeaderboardDashboard(5);  // no such leaderboard
    EXPECT_EQ(m_Service->m_Dashboards.size(), 1u);
}

TEST_F(SocialGameCentre, EventsOnlyOnTheFrameThread) {
    host::FrameQueue::Shared().Drain();  // this thread is the frame thread
    SocialEventRecord event;
    event.m_Type = 5;
    m_Manager->SendEvent(&event);
    EXPECT_EQ(m_Events.Count(5), 1);
    // A debug build runs the block in a child process and expects it to die there. With NDEBUG
    // defined the block simply runs in place and no death is expected.
    EXPECT_DEBUG_DEATH(
        {
            std::thread other([this] {
                SocialEventRecord e;
                m_Manager->SendEvent(&e);
            });
            other.join();
        },
        "off the frame thread");
}

// The service holds achievement 0 completed.
TEST_F(SocialSync, CompletedOnTheServiceUnlocksLocallyAndSaves) {
    m_Service->m_Achievements["gc.0"] = 100.0;
    // Half done is not completed, so achievement 1 has to stay locked.
    m_Service->m_Achievements["gc.1"] = 50.0;
    SignIn();
    EXPECT_TRUE(m_Manager->IsAchievementUnlocked(0));
    EXPECT_FALSE(m_Manager->IsAchievementUnlocked(1));
    EXPECT_TRUE(file_present(DataFile()));
    EXPECT_TRUE(m_Log.Contains("SocialGCHandleriOS: Data synced."));
    EXPECT_TRUE(m_Service->m_AchievementReports.empty());
}

TEST_F(SocialSync, LocalUnlocksAreReportedWithoutABanner) {
    m_Service->m_Descriptions = {{"gc.1", "One"}};
    // Unlocked while signed out, with a banner asked for and a description at hand: the sync
    // reports it later and still shows none.
    m_Manager->UnlockAchievement(1, true, 100.0f);
    SignIn();
    ASSERT_EQ(m_Service->m_AchievementReports.size(), 1u);
    EXPECT_EQ(m_Service->m_AchievementReports[0].first, "gc.1");
    EXPECT_TRUE(m_Service->m_Banners.empty());
}

TEST_F(SocialSync, ScoresBothWays) {
    struct Case {
        const char* m_What;
        // 0 ranks higher scores first and 1 lower ones. With 500 locally and 300 on the service,
        // order 0 reports 500, while order 1 takes over 300 and reports nothing.
        int m_SortOrder;
        int64_t m_Local;    // -1 none
        int64_t m_Service;  // -1 none
        std::vector<int64_t> m_Reported;
        int64_t m_Best;
    } cases[] = {
        {"only local", 0, 500, -1, {500}, 500},    {"only the service", 0, -1, 700, {}, 700},
        {"local better", 0, 500, 300, {500}, 500}, {"the service better", 1, 500, 300, {}, 300},
        {"equal", 0, 400, 400, {}, 400},           {"neither", 0, -1, -1, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        Fresh();
        m_Manager->AddLeaderboard(4, "Best", "gc.best", "", "", "");
        m_Manager->FindLeaderboard(4)->m_SortOrder = c.m_SortOrder;
        // Submitted while signed out, so the score is a local record when the sync compares the
        // two sides.
        if (c.m_Local != -1)
            m_Manager->SubmitScore(4, c.m_Local);
        // As this is the service's only board, SignIn adds none and index 0 below is this one.
        m_Service->m_Boards.push_back({"gc.best", {}});
        if (c.m_Service != -1)
            m_Service->m_Boards[0].m_Scores.push_back({m_Service->m_Id, "Ann", c.m_Service});
        m_Service->m_Alias = "Ann";
        SignIn();
        std::vector<int64_t> reported;
        for (const auto& [identifier, value] : m_Service->m_ScoreReports)
            reported.push_back(value);
        EXPECT_EQ(reported, c.m_Reported);
        EXPECT_EQ(m_Manager->GetBestScore(4), c.m_Best);
        // The row came from the service here, so it has to carry the player's name and id from
        // there.
        if (c.m_Local == -1 && c.m_Service != -1) {
            EXPECT_STREQ(m_Manager->FindLeaderboard(4)->m_Scores[0].m_PlayerName, "Ann");
            EXPECT_STREQ(m_Manager->FindLeaderboard(4)->m_Scores[0].m_PlayerId, m_Service->m_Id.c_str());
        }
    }
}

TEST_F(SocialSync, NoLeaderboardsNoSync) {
    m_Service->m_Achievements["gc.0"] = 100.0;
    SignIn(false);
    // Ten more frames show that the sync is not merely late. CanSyncData staying true means it has
    // not been used up.
    Frames(10);
    EXPECT_FALSE(m_Manager->IsAchievementUnlocked(0));
    EXPECT_EQ(m_Events.Count(9), 0);
    EXPECT_TRUE(m_Manager->GetHandler()->CanSyncData());
}

}  // namespace
