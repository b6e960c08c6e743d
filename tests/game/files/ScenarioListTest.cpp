/*
 * Checks how scenario files in two folders become lists with locks, and how those locks decide
 * which saved parks are enabled. The fixture points the resources and documents folders at
 * temporary ones; a test writes files there, calls scenario_list_scan to build the lists, and adds
 * records by hand to mark scenarios as completed. Lists, records and news are global state, so the
 * fixture resets them between tests. A new record changes what is unlocked once scenario_list_scan
 * or scenario_list_link_records has run again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/news.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"
#include "game/map/plugin.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHudTarget.h"
#include "tests/support/ScenarioFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

class ScenarioList : public ::testing::Test {
protected:
    void SetUp() override {
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        plugin_data_init();
        file_init();
        news_clear();
    }
    void TearDown() override {
        // The records go first so that the scan relinks the entries with nothing completed, and
        // filer_destroy goes last because the scan still needs the search paths. The temporary
        // folders are members, so they outlive this call.
        records_clear();
        scenario_list_scan();
        filer_destroy();
    }
    // Every grouped built-in scenario as a resource file named after its row.
    void WriteGroupedScenarios() {
        for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
            const BuiltinScenario& row = builtin_scenarios()[i];
            if (row.m_Group != SCENARIO_NO_GROUP)
                Scenario(m_Resources, std::string(row.m_Name) + ".sc6", row.m_Name, row.m_Category);
        }
    }
    void Scenario(const TempDir& folder, const std::string& file, const char* name, uint8_t category,
                  uint8_t stage = 0xFF) {
        // A failed ASSERT_TRUE returns from this helper alone; the calling test runs on with the
        // failure recorded. The default stage 0xFF keeps a file out of the landscape and workspace
        // lists, which the names test reaches with 3 and 0x83.
        ASSERT_TRUE(folder.Write(file, scenario_fixture_file(scenario_fixture_info(name, category, stage))));
    }

public:
    // Records for the first n scenarios of a group.
    void Complete(int group, int n) {
        // Needs the lists of an earlier scan. The walk stops at the end of the group, so n may be
        // larger than the group, and entries that have a record are skipped: Complete(0, 1)
        // followed by Complete(0, 8) adds seven records, not eight.
        ScenarioListEntry* e = scenario_list_group_head(group);
        for (int i = 0; i < n && e; ++i, e = e->m_Next)
            if (!records_find_for_entry(e->m_FileName, e->m_Folder))
                AddRecord(e->m_FileName, e->m_Folder);
    }
    // Builds the key bytes by hand: the file name, a zero byte, the folder with bit 0x80 set, a
    // space and 0x16. For "Amber Fair.sc6", 14 characters, the zero is byte 14, the folder byte
    // 15, the space byte 16 and 0x16 byte 17. The name must leave room for these four bytes within
    // RECORDS_KEY_BYTES.
    static void AddRecord(const std::string& file, int folder) {
        std::string key(RECORDS_KEY_BYTES, '\0');
        key.replace(0, file.size(), file);
        key[file.size() + 1] = char(0x80 | folder);
        key[file.size() + 2] = ' ';
        key[file.size() + 3] = 0x16;
        records_add(key.data());
        // The new record is reached as the last one, which relies on records_add appending.
        records_get(records_count() - 1)->m_Outcome = 1000;
    }

protected:
    static int Unlocked(int group) {
        int n = 0;
        // An empty group has a null head and counts as 0, the same as a group with every entry
        // locked.
        for (const ScenarioListEntry* e = scenario_list_group_head(group); e; e = e->m_Next)
            n += e->m_Unlocked ? 1 : 0;
        return n;
    }
    // An entry has two links because it can be on two lists at once: "Z land" is in its category
    // list through m_Next and in the landscape list through m_SortedNext. The caller has to pass
    // the flag that fits the head it gives.
    static std::vector<std::string> Names(const ScenarioListEntry* e, bool sorted) {
        std::vector<std::string> names;
        for (; e; e = sorted ? e->m_SortedNext : e->m_Next)
            names.push_back(e->m_DisplayName);
        return names;
    }
    TempDir m_Resources;
    TempDir m_Documents;
};

}  // namespace

TEST_F(ScenarioList, BuiltinTableShape) {
    // Indexed by the table's own group number, which runs to 11. The list functions count from 0,
    // so table group 11 is list group 10, the bonus.
    int per_group[12] = {};
    int collection1 = 0, collection2 = 0, licensed = 0, plain = 0;
    for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
        const BuiltinScenario& row = builtin_scenarios()[i];
        // The 4 is the length of an extension such as ".sc6".
        ASSERT_LE(std::strlen(row.m_Name) + 4, size_t(SCENARIO_NAME_MAX));
        EXPECT_EQ(row.m_Flags & BUILTIN_FLAG_OWN_CATEGORY, 0);
        // Comparing addresses also catches a repeated name: the lookup gives one row for one
        // string, so the other row of that name would fail here.
        EXPECT_EQ(builtin_scenario_find((std::string(row.m_Name) + ".sea").c_str()), &row) << row.m_Name;
        // The order of the tests decides where a row with several flags counts. One with both the
        // first collection and the licensed flag would add to collection1 alone.
        if (row.m_Group != SCENARIO_NO_GROUP)
            ++per_group[row.m_Group];
        else if (row.m_Flags & BUILTIN_FLAG_FIRST_COLLECTION)
            ++collection1;
        else if (row.m_Flags & BUILTIN_FLAG_SECOND_COLLECTION)
            ++collection2;
        else if (row.m_Flags & BUILTIN_FLAG_LICENSED)
            ++licensed;
        else
            ++plain;
    }
    // Five groups of nine, five of ten and the single bonus make 96 grouped rows.
    for (int g = 1; g <= 10; ++g)
        EXPECT_EQ(per_group[g], g <= 5 ? 9 : 10) << g;
    EXPECT_EQ(per_group[11], 1);
    EXPECT_EQ(collection1, 17);
    EXPECT_EQ(collection2, 14);
    EXPECT_EQ(licensed, 11);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(builtin_scenario_find(file_get_fixed_name(5))->m_Group, 11);
    EXPECT_EQ(builtin_scenario_find(file_get_fixed_name(6))->m_Flags, BUILTIN_FLAG_LICENSED);
    EXPECT_EQ(builtin_scenario_find("amber fair.sea"), nullptr);  // exact case
}

// Groups 0 to 2 start with three open entries each, and each completion opens one more in its
// group, so one record gives 3 + 1 = 4. A full group opens three entries in the group three
// further on: group 0 opens group 3, while group 4 still waits. The bonus opens when the ten
// regular groups are full.
TEST_F(ScenarioList, UnlockRules) {
    WriteGroupedScenarios();
    struct Case {
        const char* m_What;
        // A plain function pointer, so the lambdas can't capture and get the fixture as an
        // argument. Calling Complete through a base class pointer is what needs it to be public.
        void (*m_Complete)(ScenarioList*);
        std::vector<std::pair<int, int>> m_Unlocked;  // group, unlocked entries
    };
    const Case cases[] = {
        {"no records", [](ScenarioList*) {}, {{0, 3}, {1, 3}, {2, 3}, {3, 0}, {9, 0}, {10, 0}}},
        {"one completed", [](ScenarioList* t) { t->Complete(0, 1); }, {{0, 4}, {1, 3}, {3, 0}}},
        {"group 0 full", [](ScenarioList* t) { t->Complete(0, 9); }, {{0, 9}, {3, 3}, {4, 0}}},
        {"all regular groups full",
         [](ScenarioList* t) {
             // Ten is enough for each regular group; those of nine end early.
             for (int g = 0; g < SCENARIO_REGULAR_GROUPS; ++g)
                 t->Complete(g, 10);
         },
         {{9, 10}, {10, 1}}},
        {"the bonus completed too",
         [](ScenarioList* t) {
             for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g)
                 t->Complete(g, 10);
         },
         {{10, 1}}},
    };
    for (const Case& c : cases) {
        // Each case starts from no records, and the check for 3 shows that nothing of the case
        // before is left. The scan has to come before m_Complete, which walks the lists, and again
        // after it to work out the locks.
        records_clear();
        scenario_list_scan();
        ASSERT_EQ(Unlocked(0), 3);
        c.m_Complete(this);
        scenario_list_scan();
        for (const auto& [group, unlocked] : c.m_Unlocked)
            EXPECT_EQ(Unlocked(group), unlocked) << c.m_What << ", group " << group;
    }
}

TEST_F(ScenarioList, UnlockNewsTexts) {
    WriteGroupedScenarios();
    RecordingHudTarget hud;
    // The item text holds two strings one after the other. Stepping over the first and its zero
    // byte gives the second, which names the unlock. Another type of item gives an empty string,
    // so the searches below fail.
    auto live_text = [] {
        const NewsItem& item = g_GameState.m_Park.m_News.m_Live[0];
        const char* text = item.m_Text + std::strlen(item.m_Text) + 1;
        return item.m_Type == NEWS_TYPE_NEW_LEVEL ? std::string(text) : std::string();
    };
    scenario_list_scan();
    // One more in the same group.
    Complete(0, 1);
    scenario_list_link_records(true);
    EXPECT_NE(live_text().find("?HUD_UNOCK_SCENARIO_IN_GROUP"), std::string::npos) << live_text();
    // Three entries were open at the start, so the one just opened is the fourth.
    EXPECT_NE(live_text().find(scenario_list_group_head(0)->m_Next->m_Next->m_Next->m_DisplayName), std::string::npos);
    // The group full with nothing more to open in it: the group three on opens.
    Complete(0, 8);
    // With eight completed, all nine entries are open already. Linking with false takes that in,
    // and clearing the news means that the text read next comes from the ninth completion.
    scenario_list_link_records(false);
    news_clear();
    Complete(0, 9);
    scenario_list_link_records(true);
    EXPECT_NE(live_text().find("?HUD_UNOCK_SCENARIO_GROUP_1"), std::string::npos) << live_text();
    EXPECT_NE(live_text().find("?HUD_UNOCK_SCENARIO_GROUP_2"), std::string::npos) << live_text();
    EXPECT_EQ(Unlocked(3), 3);
    // The last regular scenario opens the bonus.
    records_clear();
    // Leaves one regular scenario uncompleted, the tenth of group 9. The scan makes this the
    // starting state, so the single record added later is what opens the bonus.
    for (int g = 0; g < SCENARIO_REGULAR_GROUPS; ++g)
        Complete(g, g == 9 ? 9 : 10);
    scenario_list_scan();
    news_clear();
    Complete(9, 10);
    scenario_list_link_records(true);
    EXPECT_NE(live_text().find("?HUD_UNOCK_SCENARIO_FINAL"), std::string::npos) << live_text();
    EXPECT_EQ(Unlocked(SCENARIO_BONUS_GROUP), 1);
}

// The longest file name kept is 62 characters: 58 letters and ".sc6" pass, 59 letters are dropped.
// Numbers in names sort by value, so "park 9" comes before "park 10".
TEST_F(ScenarioList, NamesAndCategories) {
    Scenario(m_Documents, std::string(58, 'a') + ".sc6", "Long enough", 0);
    Scenario(m_Documents, std::string(59, 'b') + ".sc6", "Too long", 0);
    Scenario(m_Resources, "Unknown.sc6", "Unknown", 2);
    Scenario(m_Resources, "Odd.sc6", "Odd", 9);
    Scenario(m_Resources, "Amber Fair.sc6", "Amber Fair", 0);
    Scenario(m_Documents, "Amber Fair.sc6", "Amber Fair", 0);
    Scenario(m_Documents, "park 10.sc6", "park 10", 0);
    Scenario(m_Documents, "park 9.sc6", "park 9", 0);
    Scenario(m_Documents, "Land.sc6", "Z land", 1, 3);
    // Lists sort by the name inside the file: "A work" comes before "Z land" although Land.sc6
    // comes before Work.rd6. The extension must match in full, which leaves the .rd6x file out.
    Scenario(m_Documents, "Work.rd6", "A work", 1, 0x83);
    Scenario(m_Documents, "Work.rd6x", "Not a workspace", 1, 0x83);
    scenario_list_scan();
    EXPECT_EQ(Names(scenario_list_sorted_head(2), false), (std::vector<std::string>{"Unknown"}));
    // Category 9 has no list of its own and falls into the last one, 4.
    EXPECT_EQ(Names(scenario_list_sorted_head(4), false), (std::vector<std::string>{"Odd"}));
    EXPECT_EQ(Names(scenario_list_sorted_head(0), false),
              (std::vector<std::string>{"Amber Fair", "Long enough", "park 9", "park 10"}));
    EXPECT_EQ(Names(scenario_list_sorted_head(1), false), (std::vector<std::string>{"A work", "Z land"}));
    EXPECT_EQ(Names(landscape_list_head(), true), (std::vector<std::string>{"Z land"}));
    EXPECT_EQ(Names(workspace_list_head(), true), (std::vector<std::string>{"A work"}));
    // The resource copy is grouped and locked beyond the first three; the player's copy is not.
    const ScenarioListEntry* builtin = scenario_list_group_head(0);
    ASSERT_NE(builtin, nullptr);
    EXPECT_TRUE(builtin->m_Unlocked);
    const ScenarioListEntry* copy = scenario_list_sorted_head(0);
    EXPECT_EQ(copy->m_Folder, FILER_PATH_DOCUMENTS);
    EXPECT_EQ(copy->m_Group, SCENARIO_NO_GROUP);
    EXPECT_TRUE(copy->m_Unlocked);
    // Each copy has its own record.
    AddRecord("Amber Fair.sc6", FILER_PATH_DOCUMENTS);
    // Relinking works on the entries in place, which the two pointers held here rely on.
    scenario_list_link_records(false);
    EXPECT_TRUE(copy->m_Completed);
    EXPECT_EQ(copy->m_RecordIndex, 0);
    EXPECT_FALSE(builtin->m_Completed);
    EXPECT_EQ(scenario_list_group_head(-1), nullptr);
    EXPECT_EQ(scenario_list_sorted_head(5), nullptr);
}

TEST_F(ScenarioList, SavedParkFromALockedBuiltinIsNotEnabled) {
    WriteGroupedScenarios();
    scenario_list_scan();
    // With no records group 5 is shut, so its first entry is locked, while the first of group 0 is
    // open.
    const ScenarioListEntry* locked = scenario_list_group_head(5);
    ASSERT_NE(locked, nullptr);
    const ScenarioListEntry* open = scenario_list_group_head(0);
    struct Case {
        const char* m_File;
        std::string m_Scenario;
        int m_Folder;
        bool m_Enabled;
    };
    // A park is refused when it names a locked built-in and is also marked as coming from the
    // resources folder. The same name with the documents mark, or with no mark (-1), stays
    // enabled.
    const Case cases[] = {
        {"locked.sv6", locked->m_FileName, FILER_PATH_RESOURCES, false},
        {"open.sv6", open->m_FileName, FILER_PATH_RESOURCES, true},
        {"mine.sv6", locked->m_FileName, FILER_PATH_DOCUMENTS, true},
        {"user.sv6", "My own.sc6", FILER_PATH_RESOURCES, true},
        {"nomark.sv6", locked->m_FileName, -1, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_Documents.Write(c.m_File, scenario_fixture_saved_park(c.m_Scenario, c.m_Folder)));
        LogCapture log;
        EXPECT_EQ(scenario_is_enabled(c.m_File, FILER_PATH_DOCUMENTS), c.m_Enabled) << c.m_File;
        EXPECT_TRUE(log.Contains(c.m_Enabled ? "Final decision: 1" : "Final decision: 0"));
    }
    // A park that can't be read counts as enabled, so it stays in the list below, where the locked
    // one is missing.
    ASSERT_TRUE(m_Documents.Write("broken.sv6", "nothing"));
    EXPECT_TRUE(scenario_is_enabled("broken.sv6", FILER_PATH_DOCUMENTS));
    saved_games_list_clear();
    saved_games_list_scan();
    std::vector<std::string> listed;
    for (const SavedGameEntry* e = saved_games_head(); e; e = e->m_Next)
        listed.push_back(e->m_DisplayName);
    EXPECT_EQ(listed, (std::vector<std::string>{"broken", "mine", "nomark", "open", "user"}));
    saved_games_list_clear();
}
