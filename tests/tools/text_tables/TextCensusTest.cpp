// The built text tables against what the game and the HUD ask of them.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "game/core/game_text.h"
#include "game/files/filer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "text_ids.h"

namespace {

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

class TextCensus : public ::testing::Test {
protected:
    void SetUp() override {
        game_text_unload_language();
        filer_set_search_path(0, RESOURCES.c_str());
    }
    void TearDown() override {
        game_text_unload_language();
        set_game_language(0);
        filer_destroy();
    }
};

bool load_english() {
    const std::string image = read_file(RESOURCES + "/English.lng");
    return !image.empty() && load_language_file_bytes(image.data(), image.size());
}

// The source text of a language id as loaded (format codes unexpanded).
std::string raw_text(uint16_t id) {
    GameTextArgCursor cursor = game_text_arg_cursor(nullptr);
    return string_id_lookup(id, cursor);
}

const TextIdEntry* find_symbol(const char* symbol) {
    for (const TextIdEntry& entry : TEXT_ID_TABLE)
        if (std::strcmp(entry.m_Symbol, symbol) == 0)
            return &entry;
    return nullptr;
}

// Source files of the code tree, recursively.
void collect_sources(const std::string& dir, std::vector<std::string>& out) {
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = dir + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            collect_sources(path, out);
        else if (name.size() > 2 && (name.rfind(".cpp") == name.size() - 4 || name.rfind(".h") == name.size() - 2))
            out.push_back(path);
    }
    closedir(d);
}

std::unique_ptr<DataMLT> load_hud_table() {
    auto table = std::make_unique<DataMLT>();
    const std::string bytes = read_file(RESOURCES + "/HudText_US.mlt");
    table->ParseText(bytes.data(), bytes.size());
    return table;
}

// A text id spelled as a number where code names it one by one:
// "constexpr uint16_t <NAME> = <1 to 3492>;" with a name that says it is a text. Empty
// when the line is not one; else the name.
std::string numeric_text_id(const std::string& line) {
    static const char* const WORDS[] = {"TEXT",      "STRING",  "NEWS", "NAME",      "TITLE",   "STATUS",  "TRAIL",
                                        "OBJECTIVE", "THOUGHT", "WARN", "INVENTORY", "COSTUME", "VOUCHER", "HANDLER"};
    const std::string lead = "constexpr uint16_t ";
    const size_t at = line.find(lead);
    if (at == std::string::npos)
        return {};
    size_t p = at + lead.size();
    const size_t name_start = p;
    while (p < line.size() && (std::isupper(uint8_t(line[p])) || std::isdigit(uint8_t(line[p])) || line[p] == '_'))
        ++p;
    const std::string name = line.substr(name_start, p - name_start);
    if (name.empty() || line.compare(p, 3, " = ") != 0)
        return {};
    p += 3;
    const size_t digits = p;
    while (p < line.size() && std::isdigit(uint8_t(line[p])))
        ++p;
    if (p == digits || p - digits > 4 || p >= line.size() || line[p] != ';')
        return {};
    const int value = std::stoi(line.substr(digits, p - digits));
    if (value < 1 || value > 3492)
        return {};
    const std::string words = "_" + name + "_";
    for (const char* word : WORDS)
        if (words.find(std::string("_") + word + "_") != std::string::npos)
            return name;
    return {};
}

}  // namespace

TEST_F(TextCensus, EveryTextConstantHasText) {
    ASSERT_TRUE(load_english());
    ASSERT_GT(sizeof(TEXT_ID_TABLE) / sizeof(TEXT_ID_TABLE[0]), 300u);
    for (const TextIdEntry& entry : TEXT_ID_TABLE)
        for (int k = 0; k < entry.m_Count; ++k)
            EXPECT_FALSE(raw_text(uint16_t(entry.m_Id + k)).empty()) << entry.m_Symbol << "[" << k << "]";
}

TEST_F(TextCensus, EveryRunTheGameCountsOnIsComplete) {
    struct Run {
        const char* m_Symbol;
        uint16_t m_Base;
        uint16_t m_Count;
    };
    // Bases and lengths the game computes "base + n" from.
    const Run runs[] = {
        {"RIDE_TYPE_NAME", 2, 91},
        {"DAY_OF_MONTH", 779, 31},
        {"RIDE_CATEGORY", 977, 7},
        {"OPERATING_MODE", 1061, 37},
        {"VEHICLE_STATUS", 1098, 23},
        {"VEHICLE_STATUS_ALT", 1121, 7},
        {"LOAD_LEVEL", 1148, 5},
        {"THOUGHT", 1480, 174},
        {"PARK_OPEN_STATE", 1721, 2},
        {"COSTUME", 1775, 3},
        {"BREAKDOWN", 1800, 8},
        {"INSPECTION_INTERVAL", 1879, 7},
        {"ITEM_PRICE_LABEL", 1960, 28},
        {"ITEM_NAME", 1988, 28},
        {"ITEM_NAME_PLURAL", 2016, 28},
        {"ITEM_CARRIED", 2044, 28},
        {"ITEM_INVENTORY", 2072, 28},
        {"ITEM_PRICE_LABEL_HIGH", 2100, 22},
        {"ITEM_NAME_HIGH", 2122, 22},
        {"ITEM_NAME_PLURAL_HIGH", 2144, 22},
        {"ITEM_CARRIED_HIGH", 2166, 22},
        {"ITEM_INVENTORY_HIGH", 2188, 22},
        {"RESEARCH_MONTH", 2238, 8},
        {"RESEARCH_FUNDING", 2260, 4},
        {"RESEARCH_CATEGORY", 2278, 7},
        {"RESEARCH_STAGE", 2285, 3},
        {"OBJECTIVE", 2385, 12},
        {"VOUCHER", 2418, 4},
        {"CAMPAIGN", 2424, 6},
        {"CAMPAIGN_RUNNING", 2430, 6},
        {"NEWS_CAMPAIGN_ENDED", 2446, 6},
        {"AWARD", 2814, 17},
        {"NEWS_AWARD", 2831, 17},
        {"TRACK_COLOUR_SCHEME", 2973, 4},
        {"MUSIC_STYLE", 3014, 33},
        {"MAZE_STYLE", 3060, 4},
        {"SCENARIO_CATEGORY", 3066, 5},
        {"ENTRANCE_STYLE", 3080, 12},
        {"OBJECT_TYPE", 3186, 11},
        {"CLIMATE", 3295, 4},
    };
    for (const Run& run : runs) {
        const TextIdEntry* entry = find_symbol(run.m_Symbol);
        ASSERT_NE(entry, nullptr) << run.m_Symbol;
        EXPECT_EQ(entry->m_Id, run.m_Base) << run.m_Symbol;
        EXPECT_EQ(entry->m_Count, run.m_Count) << run.m_Symbol;
    }
    // The ride types' nouns: fourteen runs of seven from 1229 to 1326.
    int nouns = 0;
    for (const TextIdEntry& entry : TEXT_ID_TABLE)
        if (entry.m_Id >= 1229 && entry.m_Id <= 1326) {
            EXPECT_EQ(entry.m_Count, 7) << entry.m_Symbol;
            EXPECT_EQ((entry.m_Id - 1229) % 7, 0) << entry.m_Symbol;
            ++nouns;
        }
    EXPECT_EQ(nouns, 14);
    // The invention list's divider has a text of its own, not ride type 31's name.
    EXPECT_NE(TEXT_INVENTION_LIST_DIVIDER, TEXT_RIDE_TYPE_NAME + 31);
}

// Code that names a text one by one uses its constant, so a renumbered or moved text
// cannot leave a caller on the wrong line (tables copied whole keep their numbers).
TEST_F(TextCensus, GameCodeNamesItsTextsByTheirConstants) {
    struct Case {
        const char* m_Line;
        bool m_Numeric;
    };
    const Case cases[] = {
        {"constexpr uint16_t TRAIL_TEXT_RIDE = 3483;", true},
        {"    constexpr uint16_t NO_HANDLER = 3359;  // a note", true},
        {"constexpr uint16_t TRAIL_TEXT_RIDE = TEXT_TRAIL_RODE;", false},
        {"constexpr uint16_t AWARD_MONTHS = 5;", false},              // not a text
        {"constexpr uint16_t STRING_ID_FIXED_FIRST = 3493;", false},  // past the language's ids
        {"constexpr uint16_t NEWS_TYPE_PEEP = 0x2;", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!numeric_text_id(c.m_Line).empty(), c.m_Numeric) << c.m_Line;

    std::vector<std::string> files;
    collect_sources(std::string(PW_SOURCE_DIR) + "/game", files);
    ASSERT_GT(files.size(), 100u);
    for (const std::string& file : files) {
        const std::string text = read_file(file);
        size_t line_number = 1;
        for (size_t start = 0; start < text.size(); ++line_number) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string name = numeric_text_id(text.substr(start, end - start));
            EXPECT_TRUE(name.empty()) << file << ":" << line_number << ": " << name
                                      << " spells a text id as a number; use its TEXT_ constant";
            start = end + 1;
        }
    }
}

TEST_F(TextCensus, EveryHudKeyOfTheCodeAndEveryBuiltKeyHasText) {
    const std::unique_ptr<DataMLT> hud = load_hud_table();
    ASSERT_GE(hud->GetEntryCount(), 2u);
    std::set<std::string> keys;
    std::vector<std::string> prefixes;  // literals the code completes with a number
    std::vector<std::string> files;
    for (const char* dir : {"engine", "game", "gui", "hud", "platform"})
        collect_sources(std::string(PW_SOURCE_DIR) + "/" + dir, files);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string text = read_file(file);
        for (const char* start : {"\"HUD_", "\"HELP_"}) {
            for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
                size_t end = at + 1;
                while (end < text.size() && (std::isalnum(uint8_t(text[end])) || text[end] == '_'))
                    ++end;
                const std::string key = text.substr(at + 1, end - at - 1);
                if (end < text.size() && text[end] == '%')
                    prefixes.push_back(key);
                else
                    keys.insert(key);
            }
        }
    }
    std::map<std::string, int> runFirst;  // a run's prefix and its first number
    const auto add_run = [&](const std::string& prefix, int first, int last, const char* suffix = "") {
        for (int n = first; n <= last; ++n)
            keys.insert(prefix + std::to_string(n) + suffix);
        if (suffix[0] == '\0' && runFirst.count(prefix) == 0)
            runFirst[prefix] = first;
    };
    add_run("HUD_TIPSHINTS_TIP_", 1, 22);
    add_run("HUD_TIPSHINTS_HINT_", 1, 10);
    add_run("HUD_FRONTEND_CREDITS_LINE_", 0, 20);
    add_run("HUD_FRONTEND_CREDITS_MUSIC_", 1, 45);
    add_run("HUD_TUTORIALHINTS_TIP_", 0, 31);
    for (int n : {1, 3})
        add_run("HUD_TIPSHINTS_TIP_", n, n, "_DT");
    for (int n : {1, 20, 23, 25, 26})
        add_run("HUD_TUTORIALHINTS_TIP_", n, n, "_DT");
    add_run("HUD_DATE_MONTH", 0, 11);
    add_run("HUD_DATE_MONTHLONG", 0, 11);
    add_run("HUD_SCENARIOGROUP", 0, 10);
    add_run("HUD_SCENARIOGROUPORIG", 0, 4);
    add_run("HUD_OPTIONS_CURRENCY_", 1, 10);
    for (const char* option : {"DISTANCE", "TEMPERATURE", "HEIGHTMARKERS", "CONSTRUCTIONMARKERS"})
        add_run(std::string("HUD_OPTIONS_") + option + "_", 1, 2);
    add_run("HUD_OPTIONS_GRIDLINES_", 1, 3);
    LogCapture log;
    for (const std::string& key : keys)
        EXPECT_NE(hud->GetText(key.c_str()), key) << key;
    // A prefix the code completes with a number: its first key, that of its run when it has one.
    for (const std::string& prefix : prefixes) {
        const auto run = runFirst.find(prefix);
        const std::string first = prefix + std::to_string(run != runFirst.end() ? run->second : 0);
        EXPECT_NE(hud->GetText(first.c_str()), first) << prefix << "%d";
    }
    EXPECT_FALSE(log.Contains("Missing MLT!"));
}

// Hint 12 follows the placing of a stall, a shop or a facility (the construction window of
// kind 1), which has no entrance or exit to build: it asked for them.
TEST_F(TextCensus, TheHintAfterAStallIsPlacedAsksForNoEntrance) {
    const std::unique_ptr<DataMLT> hud = load_hud_table();
    std::string text = hud->GetText("HUD_TUTORIALHINTS_TIP_12");
    ASSERT_NE(text, "HUD_TUTORIALHINTS_TIP_12");
    for (char& c : text)
        c = char(std::tolower(uint8_t(c)));
    for (const char* word : {"entrance", "exit"})
        EXPECT_EQ(text.find(word), std::string::npos) << text;
}

TEST_F(TextCensus, AllEightLanguageFilesLoadWithEveryText) {
    // The languages with a file of their own, and one that borrows English's.
    for (int language : {0, 1, 2, 3, 4, 5, 6, 7, 13}) {
        game_text_unload_language();
        set_game_language(language);
        LogCapture log;
        load_language_file();
        EXPECT_FALSE(log.Contains("Failed to load language text file")) << language;
        EXPECT_FALSE(log.Contains("cannot be opened")) << language;
        char text[64];
        get_string(TEXT_RIDE_TYPE_NAME, text, sizeof(text));
        EXPECT_STRNE(text, "") << language;
        EXPECT_STRNE(text, "LANGUAGE FILE ERROR") << language;
    }
    for (const char* file : {"English.lng", "American.lng", "French.lng", "German.lng", "Spanish.lng", "Italian.lng",
                             "Dutch.lng", "Swedish.lng"}) {
        const std::string bytes = read_file(RESOURCES + "/" + file);
        ASSERT_GE(bytes.size(), 8u) << file;
        EXPECT_EQ(uint8_t(bytes[4]) | uint8_t(bytes[5]) << 8, LANGUAGE_TEXT_COUNT) << file;
        EXPECT_EQ(uint32_t(uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8 | uint8_t(bytes[2]) << 16 |
                           uint32_t(uint8_t(bytes[3])) << 24),
                  bytes.size())
            << file;
    }
}

// A run's member does not stand in as its place's number ("Mode 12"), and no text is a
// marker left for later.
TEST_F(TextCensus, NoEnglishTextIsAPlaceholder) {
    ASSERT_TRUE(load_english());
    for (const TextIdEntry& run : TEXT_ID_TABLE)
        for (int k = 0; k < run.m_Count; ++k) {
            const std::string text = raw_text(uint16_t(run.m_Id + k));
            if (run.m_Count > 1)
                for (int number : {k, k + 1}) {
                    const std::string tail = " " + std::to_string(number);
                    EXPECT_FALSE(text.size() > tail.size() &&
                                 text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                        << run.m_Symbol << "[" << k << "]: " << text;
                }
            for (const char* marker : {"???", "TODO", "XXX", "_", "laceholder", "nused"})
                EXPECT_EQ(text.find(marker), std::string::npos) << run.m_Symbol << "[" << k << "]: " << text;
        }
    // A run's members say different things (one sentence for every item's thought is a
    // stand-in); the adverts for the park and for a ride differ by the name they carry.
    for (const TextIdEntry& run : TEXT_ID_TABLE) {
        if (run.m_Count < 2 || std::strcmp(run.m_Symbol, "CAMPAIGN_RUNNING") == 0)
            continue;
        std::map<std::string, int> first;
        for (int k = 0; k < run.m_Count; ++k) {
            const std::string text = raw_text(uint16_t(run.m_Id + k));
            if (text.empty())
                continue;
            const auto [at, fresh] = first.emplace(text, k);
            EXPECT_TRUE(fresh) << run.m_Symbol << "[" << k << "] repeats [" << at->second << "]: " << text;
        }
    }
}

// A count reads right for one and for many: the code picks the singular text for one, and a
// text that counts in the plural without one is one whose count is never one.
TEST_F(TextCensus, CountsReadRightForOneAndMany) {
    ASSERT_TRUE(load_english());
    struct Pair {
        uint16_t m_One, m_Many;
    };
    std::vector<Pair> pairs = {{TEXT_FAVOURITE_OF_ONE, TEXT_FAVOURITE_OF},
                               {TEXT_QUEUE_TIME_MINUTE, TEXT_QUEUE_TIME_MINUTES},
                               {TEXT_RIDE_STATUS_ONE_RIDER, TEXT_RIDE_STATUS_RIDERS},
                               {TEXT_QUEUE_ONE_GUEST, TEXT_QUEUE_GUESTS},
                               {TEXT_CARS_PER_TRAIN_ONE, TEXT_CARS_PER_TRAIN}};
    for (const TextIdEntry& run : TEXT_ID_TABLE)
        if (std::strncmp(run.m_Symbol, "NOUN_", 5) == 0)
            pairs.push_back({uint16_t(run.m_Id + 4), uint16_t(run.m_Id + 5)});
    std::set<uint16_t> plural;
    for (const Pair& p : pairs) {
        plural.insert(p.m_Many);
        char one[128], many[128];
        game_text_args_clear(g_CommonFormatArgs);
        game_text_args_set_u16(g_CommonFormatArgs, 0, 1);
        format_string(p.m_One, one, sizeof(one), nullptr);
        game_text_args_set_u16(g_CommonFormatArgs, 0, 2);
        format_string(p.m_Many, many, sizeof(many), nullptr);
        std::string a = one, b = many;
        ASSERT_EQ(a.rfind("1 ", 0) == 0 || a.find(" 1 ") != std::string::npos, true) << a;
        ASSERT_EQ(b.rfind("2 ", 0) == 0 || b.find(" 2 ") != std::string::npos, true) << b;
        EXPECT_NE(a.substr(a.find('1') + 1), b.substr(b.find('2') + 1)) << a << " / " << b;
    }
    game_text_args_clear(g_CommonFormatArgs);
    // Counts in the plural with no singular beside them: ages past last year, objectives of
    // hundreds of guests.
    const std::set<uint16_t> never_one = {TEXT_AGE_YEARS, uint16_t(TEXT_OBJECTIVE + 1), uint16_t(TEXT_OBJECTIVE + 6)};
    for (int id = 1; id < LANGUAGE_TEXT_COUNT; ++id) {
        const std::string text = raw_text(uint16_t(id));
        for (const char code : {char(TEXT_FORMAT_COMMA16), char(TEXT_FORMAT_INT32), char(TEXT_FORMAT_COMMA32)})
            for (size_t at = text.find(std::string(1, code) + " "); at != std::string::npos;
                 at = text.find(std::string(1, code) + " ", at + 1)) {
                size_t end = at + 2;
                while (end < text.size() && std::isalpha(uint8_t(text[end])))
                    ++end;
                const std::string word = text.substr(at + 2, end - at - 2);
                const bool counted_plural = (word.size() > 2 && word.back() == 's') || word == "people";
                EXPECT_TRUE(!counted_plural || plural.count(uint16_t(id)) || never_one.count(uint16_t(id)))
                    << id << ": " << text << " has no text for one";
            }
    }
}
