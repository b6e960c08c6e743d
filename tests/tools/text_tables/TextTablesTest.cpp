/*
 * Checks the text-table builder at three levels: single parsing and hashing calls, a round trip
 * through the game's own readers, and whole builds on disk. Round-trip cases turn sample sources
 * into an image or a HUD table, load it, and compare what the game reads back. Refusal cases write
 * a full set of sources with one broken, then expect an error naming the spot and an empty output
 * folder. Build cases use the real sources and compare bytes between runs and time stamps across a
 * repeat. Loaded texts, options and format arguments are global and must be reset after use.
 */
#include "tools/text_tables/TextTables.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "game/core/game_text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceTestEngine.h"
#include "tests/support/TempDir.h"

namespace {

// Gives the entries in readdir's order, unsorted, without the two dot entries that even an empty
// folder has.
std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// A complete translation of a source: every line, the symbol left out.
std::string copy_of(const std::string& source, bool hud) {
    std::string out;
    size_t start = 0;
    while (start < source.size()) {
        // find gives npos for a last line without a newline; min turns that into the source's
        // size, so the line is still taken.
        const size_t end = std::min(source.find('\n', start), source.size());
        const std::string line = source.substr(start, end - start);
        const size_t tab = line.find('\t');
        // The second tab, where the text begins, or npos when there is none. The copy keeps the id
        // and everything from that tab on: "1\tONE\tOne" has its tabs at 1 and 5 and becomes
        // "1\t\tOne", the symbol's place left empty.
        const size_t text = tab == std::string::npos ? tab : line.find('\t', tab + 1);
        // Comments, blank lines, lines with no tab and, in a language source, lines with only one
        // tab are left out, so a fault of that kind does not spread from the source to its copies.
        if (!line.empty() && line[0] != '#' && tab != std::string::npos)
            out += hud                         ? line + "\n"
                   : text == std::string::npos ? ""
                                               : line.substr(0, tab) + "\t" + line.substr(text) + "\n";
        start = end + 1;
    }
    return out;
}

// Sources of a build: english.txt and hud.txt as given, every complete translation a copy
// of them, the spelling variants empty; `translated_file` holds `translation` instead.
void write_sources(const TempDir& dir, const std::string& english, const std::string& hud,
                   const std::string& translated_file = "", const std::string& translation = "") {
    // The english.txt branch comes first, so that file is taken from `english` even when it is
    // also named as `translated_file`. A failed ASSERT leaves only this function; the calling test
    // runs on.
    for (const TextTableLanguage& language : TEXT_TABLE_LANGUAGES)
        ASSERT_TRUE(dir.Write(language.m_Source, std::string(language.m_Source) == "english.txt" ? english
                                                 : language.m_Source == translated_file          ? translation
                                                 : language.m_Complete ? copy_of(english, false)
                                                                       : "# none\n"));
    // The first HUD table is the source the others translate, so it takes `hud` whatever
    // `translated_file` says. HUD copies keep whole lines, having no symbol to leave out.
    for (size_t i = 0; i < TEXT_TABLE_HUD_COUNT; ++i) {
        const TextTableLanguage& table = TEXT_TABLE_HUDS[i];
        ASSERT_TRUE(dir.Write(table.m_Source, i == 0                              ? hud
                                              : table.m_Source == translated_file ? translation
                                              : table.m_Complete                  ? copy_of(hud, true)
                                                                                  : "# none\n"));
    }
}

// Loads a language image made from the source (and a translation) as the game's texts.
void load_texts(const std::string& english, const std::string& translation = "") {
    // An empty translation is parsed and checked like any other but then handed on as null, so the
    // image holds the English alone. The `false` given to check_translation lets a translation
    // lack ids: "2\t\tDeux\n" passes beside an English source that also has id 1.
    LanguageSource source, translated;
    std::string error;
    ASSERT_TRUE(parse_language_source("english.txt", english, true, source, error)) << error;
    ASSERT_TRUE(parse_language_source("french.txt", translation, false, translated, error)) << error;
    ASSERT_TRUE(check_translation(source, translated, false, error)) << error;
    const std::string image = make_language_file_image(source, translation.empty() ? nullptr : &translated);
    game_text_unload_language();
    ASSERT_TRUE(load_language_file_bytes(image.data(), image.size()));
}

// The loaded language and the options outlive a test, so they are reset even when it stopped at an
// ASSERT. The format arguments are not covered; a test that sets them clears them itself.
class TextTablesRoundTrip : public ::testing::Test {
protected:
    void TearDown() override {
        game_text_set_options(GameTextOptions());
        game_text_unload_language();
    }
};

}  // namespace

// Reads each sample by both routes: format_string gives the game's own bytes, with control codes
// and their operands still inside, while get_string gives UTF-8 with those codes gone.
TEST_F(TextTablesRoundTrip, LanguageSamplesExpandAsWritten) {
    load_texts(
        "10\tACCENTS\tCaf\xC3\xA9 \xC3\x96l \xC3\xB1\n"
        "11\tCOUNT\t{COMMA16} guests\n"
        "12\tOUTER\tRide: {STRINGID}!\n"
        "13\tINNER\tCar {COMMA16}\n"
        "14\tDATE\t{MONTHYEAR}\n"
        "15\tSPEED\t{VELOCITY}\n"
        "16\tCOLOURED\t{COLOUR_3}Red\n"
        "17\tINLINE\tA{MOVE_X 10}B{INLINE_IMAGE 5563}C\n"
        "18\tRUN[0]\tfirst\n"
        "19\tRUN[1]\tsecond\n");
    struct Case {
        uint16_t m_Id;
        std::vector<uint16_t> m_Args;
        bool m_Metric;
        std::string m_Game;     // format_string's game text
        std::string m_Display;  // get_string's UTF-8
    };
    // For id 12, {STRINGID} takes 13 and so names INNER, whose {COMMA16} takes the next word, 7.
    // For id 17, {MOVE_X 10} becomes 01 0A, and {INLINE_IMAGE 5563} becomes 17 and then 0x15BB as
    // four bytes, low byte first: BB 15 00 00. With the three letters that makes 10 bytes; the
    // length is given because two of them are zero. For id 15, 40 times 1.609 is 64.4, shown as
    // 64.
    const Case cases[] = {
        {10, {}, false, "Caf\xE9 \xD6l \xF1", "Caf\xC3\xA9 \xC3\x96l \xC3\xB1"},
        {11, {1000}, false, "1,000 guests", "1,000 guests"},
        {12, {13, 7}, false, "Ride: Car 7!", "Ride: Car 7!"},
        {14, {17}, false, "April, Year 3", "April, Year 3"},
        {15, {40}, true, "64km/h", "64km/h"},
        {16, {}, false, "\x91Red", "Red"},
        {17,
         {},
         false,
         std::string("A\x01\x0A"
                     "B\x17\xBB\x15\x00\x00"
                     "C",
                     10),
         "ABC"},
        {19, {}, false, "second", "second"},
    };
    for (const Case& c : cases) {
        GameTextOptions options;
        options.m_MetricSpeeds = c.m_Metric;
        game_text_set_options(options);
        game_text_args_clear(g_CommonFormatArgs);
        for (size_t i = 0; i < c.m_Args.size(); ++i)
            game_text_args_set_u16(g_CommonFormatArgs, int(2 * i), c.m_Args[i]);
        char game[64] = {};
        format_string(c.m_Id, game, sizeof(game), nullptr);
        // Right for text without zero bytes. For id 17 it would stop after 7 of the 10 bytes, at
        // the image number's first zero.
        size_t length = std::strlen(game);
        if (c.m_Id == 17)
            length = c.m_Game.size();  // the image id holds zero bytes
        EXPECT_EQ(std::string(game, length), c.m_Game) << c.m_Id;
        char display[64];
        get_string(c.m_Id, display, sizeof(display));
        EXPECT_STREQ(display, c.m_Display.c_str()) << c.m_Id;
    }
    // The arguments are global and TearDown leaves them alone, so the last case's are cleared
    // here.
    game_text_args_clear(g_CommonFormatArgs);
}

TEST_F(TextTablesRoundTrip, TranslationsReplaceOnlyTheirIds) {
    load_texts("1\tONE\tOne\n2\tTWO\tTwo\n", "2\t\tDeux\n");
    char text[32];
    get_string(1, text, sizeof(text));
    EXPECT_STREQ(text, "One");
    get_string(2, text, sizeof(text));
    EXPECT_STREQ(text, "Deux");
    get_string(3, text, sizeof(text));
    EXPECT_STREQ(text, "");  // absent ids are empty
}

TEST(TextTablesHud, EveryKeyReadsBackFromTheTable) {
    HudSource hud;
    std::string error;
    const std::string source =
        "# comment\nHUD_OK\tOK\nHUD_CANCEL\tCancel\nHELP_1\tA caf\xC3\xA9 | no\nHUD_LAST\tThe last line\n";
    ASSERT_FALSE(parse_hud_source("hud.txt", source, hud, error));  // '|' is refused
    ASSERT_TRUE(parse_hud_source(
        "hud.txt", "HUD_OK\tOK\nHUD_CANCEL\tCancel\nHELP_1\tA caf\xC3\xA9\nHUD_ZZ_LAST\tThe last line\n", hud, error))
        << error;
    const std::string table = make_hud_table(hud);
    ASSERT_EQ(table.substr(table.size() - 2), "\r\n");
    ResourceTestEngine engine;
    ASSERT_TRUE(engine.Write("HudText_US.mlt", table));
    // Capture starts before the table is loaded, so the check at the end covers the load and the
    // lookups.
    LogCapture log;
    DataMLT* loaded = engine->LoadMLT("HudText", 2);
    ASSERT_NE(loaded, nullptr);
    // Texts are kept by their key's hash, so the builder's hash must agree with the engine's for
    // each key or lookups would miss.
    for (const auto& [key, text] : hud) {
        EXPECT_EQ(loaded->GetText(key.c_str()), text) << key;
        EXPECT_EQ(hud_key_hash(key), DataMLT::HashKey(key.c_str())) << key;
    }
    EXPECT_FALSE(log.Contains("Missing MLT!"));
}

TEST(TextTablesHud, PlaceholdersAreReadInOrderWithTheirFlags) {
    // "%%" is listed beside the placeholders that take a value, and flags, width and precision
    // stay part of each entry, so "%2d" and "%d" are different placeholders.
    EXPECT_EQ(hud_placeholders("%s of %2d, 50%% and %-.1f"), (std::vector<std::string>{"%s", "%2d", "%%", "%-.1f"}));
    EXPECT_TRUE(hud_placeholders("No placeholder").empty());
    EXPECT_EQ(hud_placeholders("ends in %"), (std::vector<std::string>{"%"}));
}

namespace {
struct BadSource {
    const char* m_File;
    std::string m_Contents;
    std::string m_Where;         // "file:line:"
    std::string m_Reason;        // part of the reason
    std::string m_English = {};  // english.txt when not the good one
};
}  // namespace

TEST(TextTablesRefusals, MalformedSourcesNameTheLineAndWriteNothing) {
    const std::string good_english = "1\tONE\tOne\n";
    const std::string good_hud = "HUD_A\tFirst\nHUD_B\tSecond\n";
    // Columns count from 1, a tab being one: in "2\tA\tbrace }" the text starts at column 5 and
    // the brace stands at 11. Limits are probed one past the end: id 3493 after 3492, 512 letters
    // against 511, 4294967296 against a 32-bit value. A run must start at R[0] and have
    // consecutive ids, and it takes the name R_COUNT as well.
    const BadSource cases[] = {
        {"english.txt", good_english + "2\tNO_TEXT_TAB", "english.txt:2:", "missing tab"},
        {"english.txt", good_english + "x2\tA\tText", "english.txt:2:1:", "bad id"},
        {"english.txt", good_english + "3493\tA\tText", "english.txt:2:1:", "outside 0-3492"},
        {"english.txt", good_english + "1\tA\tText", "english.txt:2:1:", "repeated"},
        {"english.txt", "5\tA\tFive\n4\tB\tFour\n", "english.txt:2:1:", "ascend"},
        {"english.txt", good_english + "2\tA\tSee {NOPE}", "english.txt:2:", "unknown escape {NOPE}"},
        {"english.txt", good_english + "2\tA\tOpen {COMMA16 and on", "english.txt:2:", "open brace"},
        {"english.txt", good_english + "2\tA\tMove {MOVE_X}", "english.txt:2:", "wrong inline bytes"},
        {"english.txt", good_english + "2\tA\t{INLINE_IMAGE 4294967296}", "english.txt:2:", "bad value"},
        {"english.txt", good_english + "2\tA\t{CODE 17 1}", "english.txt:2:", "wrong inline bytes"},
        {"english.txt", good_english + "2\tA\t{COLOUR_14}", "english.txt:2:", "unknown escape"},
        {"english.txt", good_english + "2\tA\tbrace }", "english.txt:2:11:", "raw '}'"},
        {"english.txt", good_english + "2\tA\tbar |", "english.txt:2:9:", "raw '|'"},
        {"english.txt", good_english + "2\tA\ttilde ~", "english.txt:2:11:", "raw '~'"},
        {"english.txt", good_english + "2\tA\tRing \xC3\x85", "english.txt:2:10:", "the set lacks"},
        {"english.txt", good_english + "2\tA\tBell \x07", "english.txt:2:10:", "the set lacks"},
        {"english.txt", good_english + "2\tA\tHalf \xC3", "english.txt:2:10:", "malformed UTF-8"},
        {"english.txt", good_english + "2\tA\t" + std::string(512, 'a'), "english.txt:2:", "over 511"},
        {"english.txt", good_english + "2\tA\t", "english.txt:2:", "symbol A without text"},
        {"english.txt", good_english + "2\tlower\tText", "english.txt:2:3:", "bad symbol"},
        {"english.txt", good_english + "2\tONE\tAgain", "english.txt:2:", "symbol ONE repeated"},
        {"english.txt", good_english + "2\tR[0]\ta\n4\tR[1]\tb\n", "english.txt:3:", "run R has a gap"},
        {"english.txt", good_english + "2\tR[1]\ta\n", "english.txt:2:", "run R has a gap"},
        {"english.txt", good_english + "2\tR[0]\ta\n3\tR_COUNT\tb\n", "english.txt:3:", "symbol R_COUNT repeated"},
        {"french.txt", "2\t\tDeux\n", "french.txt:1:", "no text in english.txt"},
        {"french.txt", "1\tOTHER\tUn\n", "french.txt:1:", "differs"},
        {"french.txt", "# none\n", "french.txt:", "id 1 (ONE, english.txt:1) has no text"},
        {"french.txt", "1\t\t  \n", "french.txt:1:", "only spaces"},
        {"french.txt", "1\t\t{STRINGID} de {COMMA16}\n",
         "french.txt:1:", "format codes {STRINGID} {COMMA16} differ from english.txt's {COMMA16} {STRINGID}",
         "1\tONE\t{COMMA16} of {STRINGID}\n"},
        {"french.txt", "1\t\tUn\n", "french.txt:1:", "format codes none differ", "1\tONE\t{COMMA16} one\n"},
        {"american.txt", "1\t\tOne\n", "american.txt:1:", "the same as english.txt's"},
        {"hud_american.txt", "HUD_A\tFirst\n", "hud_american.txt:1:", "the same as hud.txt's"},
        {"hud_american.txt", "HUD_Z\tLast\n", "hud_american.txt:1:", "key HUD_Z has no text in hud.txt"},
        {"hud_french.txt", "HUD_A\tPremier %s\nHUD_B\tDeuxi\xC3\xA8me\n",
         "hud_french.txt:1:", "key HUD_A: placeholders %s differ from hud.txt's none"},
        {"hud_french.txt", "HUD_A\tPremier\nHUD_B\t100 %\n", "hud_french.txt:2:", "key HUD_B: placeholders % differ"},
        {"hud.txt", good_hud + "HUD_C\tC\xC5\x93ur", "hud.txt:3:8:", "the HUD's fonts lack"},
        {"hud.txt", good_hud + "HUD_C", "hud.txt:3:", "missing tab"},
        {"hud.txt", good_hud + "HUD-C\tThird", "hud.txt:3:1:", "bad key"},
        {"hud.txt", good_hud + "HUD_A\tAgain", "hud.txt:3:1:", "key HUD_A repeated (line 1)"},
        {"hud.txt", good_hud + "HUD_C\tleft|right", "hud.txt:3:11:", "'|'"},
        {"hud.txt", good_hud + "HUD_C\tline\r", "hud.txt:3:11:", "carriage return"},
        {"hud.txt", good_hud + "HUD_C\tx", "hud.txt:3:", "under two characters"},
        {"hud.txt", "HUD_ONLY\tAlone\n", "hud.txt:", "under two entries"},
    };
    for (const BadSource& c : cases) {
        TempDir sources;
        TempDir out;
        const bool hud = std::string(c.m_File) == "hud.txt";
        const bool english = std::string(c.m_File) == "english.txt";
        // The broken text goes in as english.txt, as hud.txt or as the named translation. For the
        // two sources the file name passed has no effect, since write_sources tries those first.
        write_sources(sources,
                      english               ? c.m_Contents
                      : c.m_English.empty() ? good_english
                                            : c.m_English,
                      hud ? c.m_Contents : good_hud, c.m_File, c.m_Contents);
        std::string error;
        std::vector<std::string> notes;
        // The header is directed into the output folder too, so the empty-folder check below
        // covers it.
        EXPECT_FALSE(build_text_tables(sources.Path(), out.Path(), out.File("text_ids.h"), error, notes)) << c.m_Reason;
        // rfind with position 0 matches only at the very start, so the error must begin with the
        // place.
        EXPECT_EQ(error.rfind(c.m_Where, 0), 0u) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
        EXPECT_TRUE(files_in(out.Path()).empty()) << c.m_Reason;
    }
}

TEST(TextTablesRefusals, TwoKeysOfOneHashAreRefused) {
    // The table keeps one text per hash: (0x41 << 5) ^ 0x31 = 0x811 = (0x42 << 5) ^ 0x51.
    ASSERT_EQ(hud_key_hash("A1"), hud_key_hash("BQ"));
    HudSource hud;
    std::string error;
    EXPECT_FALSE(parse_hud_source("hud.txt", "A1\tOne\nBQ\tTwo\n", hud, error));
    EXPECT_NE(error.find("hud.txt:2:1: key BQ has the hash of key A1 (line 1)"), std::string::npos) << error;
}

namespace {

// The resource files a build writes. The id header is not among them; callers add or compare it
// themselves.
std::vector<std::string> output_names() {
    std::vector<std::string> names;
    for (const TextTableLanguage& language : TEXT_TABLE_LANGUAGES)
        names.push_back(language.m_File);
    for (size_t i = 0; i < TEXT_TABLE_HUD_COUNT; ++i)
        names.push_back(TEXT_TABLE_HUDS[i].m_File);
    return names;
}

}  // namespace

// Runs the tool as its own process into two folders and holds the results to each other and to the
// resource folder. Output that depended on the run, or resources older than the sources, would
// show as differing bytes.
TEST(TextTablesBuild, TwoRunsGiveTheBuildsBytes) {
    TempDir first, second;
    for (const TempDir* dir : {&first, &second}) {
        const std::string command = std::string("\"") + PW_MAKE_TEXT_TABLES + "\" \"" + PW_TEXT_SOURCE_DIR + "\" \"" +
                                    dir->Path() + "\" \"" + dir->File("text_ids.h") + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::vector<std::string> names = output_names();
    for (const std::string& name : names) {
        const std::string bytes = read_file(first.File(name));
        // Two empty results would compare equal, so emptiness is ruled out first.
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, read_file(second.File(name))) << name;
        EXPECT_EQ(bytes, read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name)) << name;
    }
    EXPECT_EQ(read_file(first.File("text_ids.h")), read_file(second.File("text_ids.h")));
    EXPECT_EQ(read_file(first.File("text_ids.h")), read_file(PW_TEXT_IDS_HEADER));
}

// Builds twice from the same sources: a file whose bytes would not change must not be written
// again, which its time stamp shows.
TEST(TextTablesBuild, UnchangedFilesAreLeftUntouched) {
    TempDir out;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(build_text_tables(PW_TEXT_SOURCE_DIR, out.Path(), out.File("text_ids.h"), error, notes)) << error;
    // The HUD part follows the table, one note for each entry but the first; the 7 is fixed and
    // has to be kept in step by hand.
    ASSERT_EQ(notes.size(), 7u + TEXT_TABLE_HUD_COUNT - 1);
    EXPECT_NE(notes[0].find("american.txt: "), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find(" spelt differently"), std::string::npos) << notes[0];
    std::vector<std::string> names = output_names();
    names.push_back("text_ids.h");
    // Back-dated files show whether the second build rewrites them.
    for (const std::string& name : names) {
        const std::string command = "touch -d '2001-01-01' \"" + out.File(name) + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    ASSERT_TRUE(build_text_tables(PW_TEXT_SOURCE_DIR, out.Path(), out.File("text_ids.h"), error, notes)) << error;
    for (const std::string& name : names) {
        struct stat after;
        ASSERT_EQ(stat(out.File(name).c_str(), &after), 0);
        // 1000000000 seconds fall in September 2001, and 365 days more make the limit September
        // 2002. The back-dated files lie well before it in any time zone touch may use, a file
        // written now far after.
        EXPECT_LT(after.st_mtime, 1000000000 + 86400 * 365) << name;
    }
}
