/*
 * Checks the achievement and leaderboard records of SocialManager without any service: return
 * values, the events sent and the saving of the data file. The fixture's manager sends its events
 * to m_Events during the call itself, so no frames are run and the list can be read straight
 * afterwards. Tests clear that list between steps to see one call's events alone. In these events
 * type 1 is an error, with m_Code telling which.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/SocialManager.h"
#include "tests/platform/social/SocialTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

class SocialManagerRecords : public ::testing::Test {
protected:
    void SetUp() override {
        m_Manager.SetCallback(&SocialEvents::On, &m_Events);
        m_Manager.SetDocumentsFolder(m_Dir.Path());
    }
    // Fills the rows directly, without InsertScore or its ranking, so `values` must already be in
    // the board's order and fit its rows. Rows beyond them stay empty. The returned record belongs
    // to the manager.
    static SocialLeaderboardRecord* Board(SocialManager& manager, int sortOrder, const std::vector<int64_t>& values) {
        manager.AddLeaderboard(1, "Board", "gc.board", "", "", "");
        SocialLeaderboardRecord* board = manager.FindLeaderboard(1);
        board->m_SortOrder = sortOrder;
        for (size_t i = 0; i < values.size(); ++i) {
            board->m_Scores[i].m_Empty = false;
            board->m_Scores[i].m_Value = values[i];
        }
        return board;
    }
    // Empty rows are skipped, so a partly filled board compares equal to a short list.
    static std::vector<int64_t> Values(const SocialLeaderboardRecord* board) {
        std::vector<int64_t> values;
        for (const SocialScoreEntry& e : board->m_Scores)
            if (!e.m_Empty)
                values.push_back(e.m_Value);
        return values;
    }

    TempDir m_Dir;
    SocialEvents m_Events;
    // Declared last, so it is destroyed before the event list and the folder it was pointed at.
    SocialManager m_Manager;
};

TEST_F(SocialManagerRecords, UnlockByWholePercentThenInFull) {
    m_Manager.AddAchievement(7, "Seven", "gc.seven", "", "", "");
    EXPECT_TRUE(m_Manager.UnlockAchievement(7, true, 50.0f));
    // 50.7 is cut to 50, which is no progress over the stored 50, so the call returns false.
    // Partial progress sends no event either way.
    EXPECT_FALSE(m_Manager.UnlockAchievement(7, true, 50.7f));  // the same whole number
    EXPECT_TRUE(m_Events.m_List.empty());
    EXPECT_TRUE(m_Manager.UnlockAchievement(7, true, 100.0f));
    ASSERT_EQ(m_Events.Types(), std::vector<int>{10});
    EXPECT_EQ(m_Events.m_List[0].m_AchievementId, 7);
    EXPECT_TRUE(m_Manager.IsAchievementUnlocked(7));
    // Already unlocked: false again, and no second event.
    EXPECT_FALSE(m_Manager.UnlockAchievement(7, true, 100.0f));
    EXPECT_EQ(m_Events.m_List.size(), 1u);
}

TEST_F(SocialManagerRecords, UnknownAchievementIsErrorFourWithoutIds) {
    EXPECT_FALSE(m_Manager.UnlockAchievement(3, true, 100.0f));
    ASSERT_EQ(m_Events.m_List.size(), 1u);
    const SocialEventRecord& e = m_Events.m_List[0];
    EXPECT_EQ(e.m_Type, 1);
    EXPECT_EQ(e.m_Code, 4);
    EXPECT_STREQ(e.m_Text, "Achievement doesn't exist.");
    // The event does not tell which id was asked for: 3 appears nowhere in it.
    EXPECT_EQ(e.m_AchievementId, -1);
    EXPECT_EQ(e.m_LeaderboardId, -1);
}

// InsertScore returns the row the score took, counted from 0, or -1 when it was not kept. A full
// board has ten rows: 950 goes to row 0 and pushes out the last 100, while a new 100 would rank
// behind the equal last row and so falls off.
TEST_F(SocialManagerRecords, InsertScore) {
    const std::vector<int64_t> full0 = {900, 800, 700, 600, 500, 400, 300, 300, 200, 100};
    const std::vector<int64_t> full1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* m_What;
        int m_SortOrder;
        std::vector<int64_t> m_Before;
        int64_t m_New;
        int m_Position;
        std::vector<int64_t> m_After;
    } cases[] = {
        {"a tie goes behind", 0, {500, 300}, 300, 2, {500, 300, 300}},
        {"a new best drops the last", 0, full0, 950, 0, {950, 900, 800, 700, 600, 500, 400, 300, 300, 200}},
        {"lower first", 1, {10, 20}, 15, 1, {10, 15, 20}},
        {"a full board beating it", 0, full0, 100, -1, full0},
        {"a full board of lower first beating it", 1, full1, 11, -1, full1},
        {"a sort order keeping none", 2, {}, 5, -1, {}},
    };
    for (const Case& c : cases) {
        // A manager of its own for each case, since Board registers the same id 1 each time.
        SocialManager manager;
        SocialLeaderboardRecord* board = Board(manager, c.m_SortOrder, c.m_Before);
        SocialScoreEntry entry;
        entry.m_Value = c.m_New;
        EXPECT_EQ(manager.InsertScore(entry, board), c.m_Position) << c.m_What;
        EXPECT_EQ(Values(board), c.m_After) << c.m_What;
    }
}

TEST_F(SocialManagerRecords, SubmitAndBestScores) {
    Board(m_Manager, 0, {});
    // -1 stands both for a board without scores and for an unknown board.
    EXPECT_EQ(m_Manager.GetBestScore(1), -1);
    EXPECT_EQ(m_Manager.GetBestScore(9), -1);
    EXPECT_EQ(m_Manager.SubmitScore(1, 500), 0);
    // 700 beats 500, so it takes row 0 as well and moves the older score down.
    EXPECT_EQ(m_Manager.SubmitScore(1, 700), 0);
    EXPECT_EQ(m_Manager.GetBestScore(1), 700);
    EXPECT_EQ(m_Events.Count(12), 2);
    m_Events.Clear();
    EXPECT_EQ(m_Manager.SubmitScore(9, 1), -1);
    // The submit event goes out even for an unknown board, ahead of the error. Unlike the unknown
    // achievement's error, this one carries the id.
    EXPECT_EQ(m_Events.Types(), (std::vector<int>{12, 1}));
    EXPECT_EQ(m_Events.m_List[1].m_Code, 5);
    EXPECT_EQ(m_Events.m_List[1].m_LeaderboardId, 9);
}

// The number is read from the leading digits of the identifier, so "13abc" is found as 13. The
// search by name needs the whole text.
TEST_F(SocialManagerRecords, FindByNumber) {
    m_Manager.AddAchievement(4, "Four", "12", "", "", "");
    m_Manager.AddAchievement(5, "Five", "13abc", "", "", "");
    // Identifier 0 is always empty, which counts as 0: the first record.
    EXPECT_EQ(m_Manager.FindAchievementIdByNumber(0), 4);
    EXPECT_EQ(m_Manager.FindAchievementIdByNumber(12), 4);
    EXPECT_EQ(m_Manager.FindAchievementIdByNumber(13), 5);
    EXPECT_EQ(m_Manager.FindAchievementIdByNumber(14), -1);
    EXPECT_EQ(m_Manager.FindAchievementIdByName("13abc"), 5);
}

TEST_F(SocialManagerRecords, FinishedOnlineReportsSendTheirEventThenTheErrorAndSave) {
    m_Manager.AddAchievement(3, "Three", "gc.three", "", "", "");
    m_Manager.AddLeaderboard(2, "Two", "gc.two", "", "", "");
    m_Manager.OnOnlineUnlockResult(3, false);
    ASSERT_EQ(m_Events.Types(), (std::vector<int>{11, 1}));
    EXPECT_EQ(m_Events.m_List[1].m_Code, 6);
    EXPECT_EQ(m_Events.m_List[1].m_AchievementId, 3);
    EXPECT_TRUE(file_present(m_Dir.File("SocialData.sav")));
    // The first save is removed, so that finding the file again proves the second call saved too.
    unlink(m_Dir.File("SocialData.sav").c_str());
    m_Events.Clear();
    m_Manager.OnOnlineSubmitResult(2, false);
    ASSERT_EQ(m_Events.Types(), (std::vector<int>{13, 1}));
    EXPECT_EQ(m_Events.m_List[1].m_Code, 7);
    EXPECT_EQ(m_Events.m_List[1].m_LeaderboardId, 2);
    EXPECT_TRUE(file_present(m_Dir.File("SocialData.sav")));
    m_Events.Clear();
    // A success sends the finished event alone, without an error after it.
    m_Manager.OnOnlineUnlockResult(3, true);
    EXPECT_EQ(m_Events.Types(), std::vector<int>{11});
}

}  // namespace
