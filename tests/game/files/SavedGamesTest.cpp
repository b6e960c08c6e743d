/*
 * Tests the saved game list and the naming rules for park files, using two temporary folders as
 * the documents and resources paths. The tests write small park files, then scan, add, rename or
 * remove by name and compare the linked list with what is on disk. Names pass through a filter
 * that decides what may be listed or used as a rename target. The list and the search paths are
 * global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/files/file_names.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

class SavedGames : public ::testing::Test {
protected:
    void SetUp() override {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
        saved_games_list_clear();
    }
    void TearDown() override {
        saved_games_list_clear();
        filer_destroy();
    }
    void Park(const std::string& name) {
        ASSERT_TRUE(m_Documents.Write(name, park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    }
    // Follows the links from the head, so the result shows the list's own order as well as its
    // content.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const SavedGameEntry* e = saved_games_head(); e; e = e->m_Next)
            names.push_back(e->m_DisplayName);
        return names;
    }
    TempDir m_Documents;
    TempDir m_Resources;
};

}  // namespace

TEST_F(SavedGames, ListsSafeNamesWithTheAutosaveFirst) {
    for (const char* name :
         {"b.sv6", "A park.sv6", AUTOSAVE_FILE_NAME, "x#y.sv6", "a.sv6x", "park 10.sv6", "park 9.sv6"})
        Park(name);
    saved_games_list_scan();
    // Two of the seven files are left out: "x#y.sv6" for its "#" and "a.sv6x" for its extension.
    // The autosave is listed and comes first although "+" is not a safe character elsewhere.
    // Digits compare as numbers, so "park 9" precedes "park 10".
    const std::vector<std::string> expected = {"++(autosave)++", "A park", "b", "park 9", "park 10"};
    EXPECT_EQ(Listed(), expected);
}

TEST_F(SavedGames, SafeNames) {
    struct Case {
        const char* m_Text;
        const char* m_Safe;
    };
    // A multi-byte character gives one underscore, not one per byte. The literal before "5" is
    // split because a hexadecimal escape takes in all the hex digits that follow, and "5" would
    // become part of it.
    const Case cases[] = {
        {"Caf\xC3\xA9", "Caf_"},
        {"a/b", "a_b"},
        {"Fun & Games (2)", "Fun & Games (2)"},
        {"it's-ok_1", "it's-ok_1"},
        {"..", "__"},
        {"\xE2\x82\xAC"
         "5",
         "_5"},                       // a three-byte sequence is one "_"
        {"\xF0\x9F\x8E\xA2!", "__"},  // four bytes, then "!"
        {"cut\xE2", "cut_"},          // a sequence cut by the end stays inside the text
        {"a+b,c!", "a_b_c_"},
    };
    for (const Case& c : cases) {
        char out[FILE_SAFE_NAME_BYTES];
        EXPECT_STREQ(file_make_safe_name(out, c.m_Text), c.m_Safe) << c.m_Text;
    }
    const std::string longer(100, 'a');
    // A name that is too long is cut, not refused, with the last byte of the buffer kept for the
    // terminator.
    EXPECT_EQ(std::string(file_make_safe_name_to_buffer(longer.c_str())).size(), FILE_SAFE_NAME_BYTES - 1);
    EXPECT_STREQ(file_make_safe_name_temp("a/b"), "a_b");
}

// The text is changed in place and keeps its length, which is why it is an array and not a pointer
// to a literal. Brackets are replaced here, while the safe name filter keeps "(" and ")".
TEST_F(SavedGames, ReservedCharactersBecomeUnderscores) {
    char text[] = "a(b)c=#^~{}|[]d";
    file_replace_reserved_chars(text);
    EXPECT_STREQ(text, "a_b_c_________d");
}

TEST_F(SavedGames, RenameIsRefusedOntoAnExistingOrUnsafeName) {
    Park("Old.sv6");
    Park("New.sv6");
    // Rename returns 0 when it refuses and 1 when it succeeds. After a refusal the old file must
    // still be there.
    EXPECT_EQ(saved_game_rename("Old", "New"), 0);
    EXPECT_TRUE(saved_game_exists("Old"));
    for (const char* unsafe : {"../up", "a/b", "Caf\xC3\xA9", ""}) {
        EXPECT_EQ(saved_game_rename("Old", unsafe), 0) << unsafe;
        EXPECT_TRUE(saved_game_exists("Old"));
    }
    // Another kind of the same name does not stop it.
    ASSERT_TRUE(m_Documents.Write("Next.sc6", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0xFF)));
    EXPECT_EQ(saved_game_rename("Old", "Next"), 1);
    EXPECT_FALSE(saved_game_exists("Old"));
    EXPECT_TRUE(saved_game_exists("Next"));
    EXPECT_TRUE(scenario_file_exists("Next"));
    // The test never calls the scan, so the renamed game and the untouched one are listed through
    // the calls above.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"New", "Next"}));

    ASSERT_TRUE(m_Documents.Write("W.rd6", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0x83)));
    // "Next" already exists as a saved game and as a scenario, but the collision check looks at
    // the extension being renamed. The same holds below, where a scenario becomes "New" beside
    // New.sv6.
    EXPECT_EQ(workspace_file_rename("W", "Next"), 1);  // only workspaces are in the way
    EXPECT_TRUE(workspace_file_exists("Next"));
    EXPECT_TRUE(workspace_file_delete("Next"));
    EXPECT_FALSE(workspace_file_exists("Next"));
    EXPECT_EQ(scenario_file_rename("Next", "New"), 1);
    EXPECT_TRUE(scenario_file_delete("New"));
    EXPECT_FALSE(scenario_file_exists("New"));
}

TEST_F(SavedGames, RemovingAnUnlistedNameStillDeletesTheFile) {
    Park("a.sv6");
    Park("x#y.sv6");
    saved_games_list_scan();
    ASSERT_EQ(saved_games_count(), 1);
    // The scan left this file out, so there is no entry to take off, yet the file still has to go.
    saved_games_remove_entry("x#y");
    EXPECT_FALSE(filer_exists("x#y.sv6", FILER_PATH_DOCUMENTS));
    saved_games_remove_entry("A");  // any case takes the entry off
    EXPECT_EQ(saved_games_count(), 0);
    EXPECT_FALSE(saved_game_exists("a"));
}

TEST_F(SavedGames, AddBeyondTheTableDoesNothing) {
    Park("p.sv6");
    // Adding does not look for duplicates, so one file is enough to fill the table. The add after
    // that returns null and leaves the count alone.
    for (int i = 0; i < SAVED_GAME_ENTRY_COUNT; ++i)
        ASSERT_NE(saved_games_add("p.sv6", FILER_PATH_DOCUMENTS), nullptr) << i;
    EXPECT_FALSE(saved_games_has_free_entry());
    EXPECT_EQ(saved_games_add("p.sv6", FILER_PATH_DOCUMENTS), nullptr);
    EXPECT_EQ(saved_games_count(), SAVED_GAME_ENTRY_COUNT);
}

TEST_F(SavedGames, NameBuffers) {
    file_set_display_name("My/Park.sv6");
    EXPECT_STREQ(file_get_display_name(), "My_Park");
    // The name is cut at its first dot, not at the extension: "Lake.two.sc6" gives "Lake".
    file_set_park_file_name("Lake.two.sc6");
    EXPECT_STREQ(file_get_park_file_name(), "Lake");
    park_file_set_current_park_name("Forest.sea");
    EXPECT_STREQ(file_get_scenario_file_name(), "Forest");
    char out[FILE_NAME_FORMAT_MAX + 1];
    // The limit applies to the name, the dot and the extension together: 125 + 4 = 129 is too
    // long, while 123 + 4 = 127 fits.
    EXPECT_FALSE(file_format_name(out, std::string(125, 'a').c_str(), "sv6"));
    EXPECT_TRUE(file_format_name(out, std::string(123, 'a').c_str(), "sv6"));
}
