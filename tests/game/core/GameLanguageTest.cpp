/*
 * Checks how a language is chosen, how its text file is loaded, and what texts, dates and speeds
 * read as before, after and without a successful load. Each test writes its language file into a
 * temporary directory that the filer searches, picks a language by number, loads, and then formats
 * strings by id. The choice and the loaded texts are global state, and a load freezes both until
 * they are unloaded. Choosing must therefore come before loading, and unloading before choosing
 * again.
 */
#include "game/core/game_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/files/filer.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Deliberately sparse. 3492 is the highest id a language file covers, and id 2 is left out to show
// what a gap reads as.
const std::map<int, std::string> TEXTS = {
    {0, "First"},
    {1, "Second"},
    {3492, "Last"},
};

// The texts are unloaded on both sides of a test, so neither a load left from before nor one made
// here affects another test. In TearDown the unload has to come before set_game_language(0), which
// is ignored while a language is loaded.
class GameLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        game_text_unload_language();
        filer_set_search_path(0, m_Dir.Path().c_str());
    }
    void TearDown() override {
        game_text_unload_language();
        set_game_language(0);
        filer_destroy();
    }
    TempDir m_Dir;
};

std::string text_of(uint16_t id, const GameTextArgs* args = nullptr) {
    char out[128];
    format_string(id, out, sizeof(out), args);
    return out;
}

// A language text holding only the code is not needed: the code can be expanded
// straight from a source text.
std::string expand_code(const char* source, uint16_t value) {
    // The value is stored at offset 0, where the cursor starts, so the first code in the source
    // reads it.
    GameTextArgs args;
    game_text_args_clear(args);
    game_text_args_set_u16(args, 0, value);
    char out[64];
    GameTextOutput output = game_text_output(out, sizeof(out));
    GameTextArgCursor cursor = game_text_arg_cursor(&args);
    format_string_codes(source, output, cursor);
    return out;
}

// The value is a count of months from March of year 1, with eight months to a year: 17 = 2 * 8 + 1
// gives the second month of the third year, April, Year 3.
std::string date_of(uint16_t months) { return expand_code("\x85", months); }
std::string speed_of(uint16_t speed) { return expand_code("\x87", speed); }

}  // namespace

TEST_F(GameLanguage, LoadsTheChosenLanguageFile) {
    ASSERT_TRUE(m_Dir.Write("English.lng", make_language_file(TEXTS)));
    set_game_language(0);
    EXPECT_EQ(text_of(0), "Null String Pointer");  // nothing loaded yet
    LogCapture log;
    load_language_file();
    EXPECT_TRUE(game_language_loaded());
    EXPECT_FALSE(log.Contains("Failed to load language text file correctly"));
    EXPECT_EQ(text_of(0), "First");
    EXPECT_EQ(text_of(1), "Second");
    EXPECT_EQ(text_of(3492), "Last");
    // An id inside the file's range but without a text is empty, unlike the placeholder seen
    // before loading.
    EXPECT_EQ(text_of(2), "");
    EXPECT_EQ(date_of(17), "April, Year 3");
}

TEST_F(GameLanguage, LanguageChoiceAndItsDates) {
    struct Case {
        int m_Request;
        int m_Chosen;
        const char* m_Line;  // a line the choice must log
        std::string m_Date;  // months 0
        std::string m_Speed;
    };
    // Requests 9 and 14 are known languages without support, while 15 and -1 are out of range; all
    // four fall back to 0. The French date is split into two literals because a hex escape takes
    // in every hex digit after it, so the "e" following \xE9 would become part of the escape.
    const Case cases[] = {
        {13, 13, "Setting basaltgame language to 13(BrazilianPortuguese)", "Mar\xE7o, Ano 1", "40mph"},
        {9, 0, "basaltgame language requested (9 - Korean) not available - using English", "March, Year 1", "40mph"},
        {14, 0, "basaltgame language requested (14 - Swiss) not available - using English", "March, Year 1", "40mph"},
        {15, 0, "basaltgame language request 15 invalid", "March, Year 1", "40mph"},
        {-1, 0, "basaltgame language request -1 invalid", "March, Year 1", "40mph"},
        {2, 2, "Setting basaltgame language to 2(French)",
         "Mars, Ann\xE9"
         "e 1",
         "40miles/h"},
        {3, 3, "Setting basaltgame language to 3(German)", "M\xE4rz, Jahr 1", "40mph"},
        {4, 4, "Setting basaltgame language to 4(Spanish)", "Marzo, A\xF1o 1", "40mph"},
        {6, 6, "Setting basaltgame language to 6(Dutch)", "maart, jaar 1", "40mph"},
        {7, 7, "Setting basaltgame language to 7(Swedish)", "Mars, \xC5r 1", "40mph"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's lines from satisfying this one.
        LogCapture log;
        set_game_language(c.m_Request);
        EXPECT_TRUE(log.Contains("Setting language")) << c.m_Request;
        EXPECT_TRUE(log.Contains(c.m_Line)) << c.m_Request;
        EXPECT_EQ(game_language_index(), c.m_Chosen) << c.m_Request;
        // No file is loaded in this test, so the month names and speed units come from the
        // language choice alone. That is also why the choice can change on every pass.
        EXPECT_EQ(date_of(0), c.m_Date) << c.m_Request;
        EXPECT_EQ(speed_of(40), c.m_Speed) << c.m_Request;
    }
}

TEST_F(GameLanguage, PortugueseDatesReadTheEnglishFile) {
    ASSERT_TRUE(m_Dir.Write("English.lng", make_language_file(TEXTS)));
    // Language 13 has its own dates but takes its texts from English.lng, the only file in the
    // directory.
    set_game_language(13);
    load_language_file();
    EXPECT_EQ(text_of(0), "First");
    EXPECT_EQ(date_of(1), "Abril, Ano 1");
}

TEST_F(GameLanguage, TheChoiceIsFixedOnceLoaded) {
    ASSERT_TRUE(m_Dir.Write("French.lng", make_language_file({{0, "Premier"}})));
    set_game_language(2);
    load_language_file();
    EXPECT_EQ(text_of(0), "Premier");
    // Opened after the first load, so an empty log shows that the second choice and the second
    // load both did nothing. A load actually tried for German would have logged a failure, as no
    // such file exists here.
    LogCapture log;
    set_game_language(3);
    load_language_file();
    EXPECT_EQ(game_language_index(), 2);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(text_of(0), "Premier");
}

TEST_F(GameLanguage, AMissingFileClearsEveryText) {
    // No file is written for language 5. The failed load still counts as loaded and fills the
    // range up to 3492 with the error text; 3493 lies just past it and keeps the placeholder.
    set_game_language(5);
    LogCapture log;
    load_language_file();
    EXPECT_TRUE(log.Contains("Failed to load language text file correctly - clearing text!"));
    EXPECT_TRUE(game_language_loaded());
    for (uint16_t id : {0, 1, 1700, 3492})
        EXPECT_EQ(text_of(id), "LANGUAGE FILE ERROR") << id;
    EXPECT_EQ(text_of(3493), "Null String Pointer");
}

TEST_F(GameLanguage, MalformedFilesAreRefused) {
    struct Case {
        const char* m_Name;
        LanguageFileFault m_Fault;
        bool m_Loads;
    };
    const Case cases[] = {
        {"wrong count", LanguageFileFault::WrongCount, false},
        {"short header", LanguageFileFault::ShortHeader, false},
        {"short table", LanguageFileFault::ShortTable, false},
        {"short block", LanguageFileFault::ShortBlock, false},
        {"offset past the block", LanguageFileFault::OffsetPastBlock, false},
        {"negative offset", LanguageFileFault::NegativeOffset, false},
        {"size below the table", LanguageFileFault::SizeBelowTable, false},
        {"size beyond the file", LanguageFileFault::SizeBeyondFile, false},
        {"last text unterminated", LanguageFileFault::LastTextUnterminated, true},
    };
    for (const Case& c : cases) {
        // The load of the previous pass, even a failed one, would otherwise make both the choice
        // and the load below do nothing.
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(m_Dir.Write("English.lng", make_language_file(TEXTS, c.m_Fault))) << c.m_Name;
        LogCapture log;
        load_language_file();
        EXPECT_EQ(log.Contains("Failed to load language text file correctly - clearing text!"), !c.m_Loads) << c.m_Name;
        // A refused file leaves none of its texts behind, even those that were intact.
        EXPECT_EQ(text_of(1), c.m_Loads ? "Second" : "LANGUAGE FILE ERROR") << c.m_Name;
        if (c.m_Loads) {
            // The text without its terminator is the last one, and it must still end where the
            // data does.
            EXPECT_EQ(text_of(3492), "Last") << c.m_Name;
        }
    }
}

TEST_F(GameLanguage, LoadingClearsObjectStrings) {
    // Static storage keeps the characters valid even if only the pointer is kept.
    static const char TEXT[] = "Bench";
    // 3600 lies above the language file's range, so the string can only have come from this call,
    // and loading a file must remove it.
    game_text_set_object_string(3600, TEXT);
    ASSERT_EQ(text_of(3600), "Bench");
    set_game_language(0);
    // The pointer and the size come from two separate builds of the same texts; both temporaries
    // live until the end of the full expression, so the pointer is valid throughout the call.
    EXPECT_TRUE(load_language_file_bytes(make_language_file(TEXTS).data(), make_language_file(TEXTS).size()));
    EXPECT_EQ(text_of(3600), "Null String Pointer");
    EXPECT_FALSE(load_language_file_bytes(nullptr, 0));  // already loaded: nothing happens
    EXPECT_EQ(text_of(0), "First");
}
