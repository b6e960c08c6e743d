// The built language files and HUD tables of every language against English's.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "game/core/game_text.h"
#include "tests/support/ResourceTestEngine.h"
#include "tests/support/TempDir.h"
#include "text_ids.h"
#include "tools/text_tables/TextTables.h"

namespace {

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

// Every text of a built language file, by id (format codes unexpanded).
std::vector<std::string> language_texts(const char* file) {
    std::vector<std::string> texts(TEXT_TABLE_TEXT_COUNT);
    const std::string image = read_file(RESOURCES + "/" + file);
    game_text_unload_language();
    if (image.empty() || !load_language_file_bytes(image.data(), image.size()))
        return {};
    for (int id = 0; id < TEXT_TABLE_TEXT_COUNT; ++id) {
        GameTextArgCursor cursor = game_text_arg_cursor(nullptr);
        texts[size_t(id)] = string_id_lookup(uint16_t(id), cursor);
    }
    game_text_unload_language();
    return texts;
}

// A built HUD table's "KEY|text" lines.
std::map<std::string, std::string> hud_texts(const char* file) {
    std::map<std::string, std::string> texts;
    const std::string bytes = read_file(RESOURCES + "/" + file);
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        const size_t bar = line.find('|');
        if (bar != std::string::npos)
            texts[line.substr(0, bar)] = line.substr(bar + 1);
        start = end + 2;
    }
    return texts;
}

// English's spelling turned American, whole words and their starts alike.
std::string american_spelling(std::string text) {
    static const char* const PAIRS[][2] = {{"colour", "color"}, {"favourite", "favorite"},
                                           {"metre", "meter"},  {"travelling", "traveling"},
                                           {"tyre", "tire"},    {"programme", "program"}};
    for (const auto& pair : PAIRS)
        for (int capital = 0; capital < 2; ++capital) {
            std::string from = pair[0], to = pair[1];
            if (capital) {
                from[0] = char(std::toupper(uint8_t(from[0])));
                to[0] = char(std::toupper(uint8_t(to[0])));
            }
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        }
    return text;
}

// Words a language writes as English does: names, loanwords, units and the words the two
// spell alike. A translated text the same as English's is made of these alone (or of no
// words); any other is a line left untranslated.
struct SharedWords {
    const char* m_Language;  // the source's name without ".txt" and "hud_"
    const char* m_Words;
};
constexpr SharedWords SHARED_WORDS[] = {
    {"french",
     "actions blues bonus celsius costume country description disco distances dollars euros fahrenheit folk francs "
     "funk intense inversions jazz jungle marketing marks min minute minutes normal ok options orchestral parkwright "
     "pesetas pirates pop ragtime reggae rock rotor sandwich satisfaction sec shirt shirts smoothie smoothies soda "
     "sodas souvenir souvenirs station stations structure structures t techno total train trains transport type"},
    {"german",
     "april august banner blues bonus burger celsius country disco entertainer fahrenheit folk funk hunger in "
     "information jazz land lire marketing normal november ok park parkwright pop popcorn ragtime reggae retro rock "
     "rotor sandwich sandwiches september smoothie smoothies station techno transport warm wild yen"},
    {"spanish",
     "blues celsius country disco euros fahrenheit folk funk jazz marketing medieval min no normal parkwright pesetas "
     "pop pretzel pretzels ragtime reggae retro rock rotor smoothie smoothies total"},
    {"italian",
     "blues celsius costume country dog fahrenheit file folk funk gondola hot jazz lire marketing min nausea no ok "
     "parkwright pesetas pop popcorn pretzel privacy ragtime reggae rock scenario sec souvenir techno yen"},
    {"dutch",
     "abstract blues canvas celsius country disco dollars entertainers fahrenheit folk funk hint hole holes in jazz "
     "jungle land lift marketing milkshake milkshakes min object ok open park parkwright pop popcorn pretzel pretzels "
     "privacy race ragtime reggae retro rock rotor scenario sec shirt shirts smoothie smoothies souvenir souvenirs "
     "station stations t techno tip toilet warm water week wild yen"},
    {"swedish",
     "blues country disco funk jazz milkshake milkshakes normal pop popcorn ragtime reggae retro rock rotor smoothie "
     "smoothies station techno transport"},
};

// The words of a text, lower-cased: runs of letters (bytes past ASCII are letters of the
// game's set or of UTF-8).
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const uint8_t b = i < text.size() ? uint8_t(text[i]) : 0;
        if (std::isalpha(b) || b >= 160) {
            word += char(std::tolower(b));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Every text of a complete translation the same as English's is made of words the language
// shares with English.
void expect_translated(const std::string& source, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string language = source.substr(0, source.find('.'));
    if (language.rfind("hud_", 0) == 0)
        language = language.substr(4);
    const SharedWords* shared = nullptr;
    for (const SharedWords& s : SHARED_WORDS)
        if (language == s.m_Language)
            shared = &s;
    ASSERT_NE(shared, nullptr) << source;
    std::set<std::string> allowed;
    for (const std::string& w : words_of(shared->m_Words))
        allowed.insert(w);
    for (const auto& [english, translated] : pairs) {
        if (translated != english)
            continue;
        for (const std::string& w : words_of(english)) {
            EXPECT_TRUE(allowed.count(w)) << source << ": \"" << english << "\" is English's (\"" << w
                                          << "\" is no word " << language << " shares with English)";
        }
    }
}

bool is_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

class GameTextLanguages : public ::testing::Test {
protected:
    void TearDown() override { game_text_unload_language(); }
};

}  // namespace

TEST_F(GameTextLanguages, EveryLanguageHasEveryTextWithEnglishsArguments) {
    const std::vector<std::string> english = language_texts(TEXT_TABLE_LANGUAGES[0].m_File);
    ASSERT_EQ(english.size(), size_t(TEXT_TABLE_TEXT_COUNT));
    for (int l = 1; l < 8; ++l) {
        const TextTableLanguage& language = TEXT_TABLE_LANGUAGES[l];
        const std::vector<std::string> texts = language_texts(language.m_File);
        ASSERT_EQ(texts.size(), english.size()) << language.m_File;
        std::vector<std::pair<std::string, std::string>> pairs;
        for (int id = 0; id < TEXT_TABLE_TEXT_COUNT; ++id) {
            const std::string& e = english[size_t(id)];
            const std::string& t = texts[size_t(id)];
            EXPECT_EQ(t.empty(), e.empty()) << language.m_File << " id " << id;
            EXPECT_EQ(text_format_codes(t), text_format_codes(e)) << language.m_File << " id " << id << ": " << t;
            if (!e.empty())
                pairs.push_back({e, t});
        }
        if (language.m_Complete)
            expect_translated(language.m_Source, pairs);
    }
}

TEST_F(GameTextLanguages, AmericanDiffersFromEnglishOnlyInSpelling) {
    const std::vector<std::string> english = language_texts("English.lng");
    const std::vector<std::string> american = language_texts("American.lng");
    ASSERT_EQ(american.size(), english.size());
    int respelt = 0;
    for (size_t id = 0; id < english.size(); ++id) {
        EXPECT_EQ(american[id], american_spelling(english[id])) << "id " << id;
        respelt += american[id] != english[id];
    }
    EXPECT_GT(respelt, 0);
    const std::map<std::string, std::string> en = hud_texts("HudText_EN.mlt"), us = hud_texts("HudText_US.mlt");
    ASSERT_GT(en.size(), 100u);
    ASSERT_EQ(us.size(), en.size());
    for (const auto& [key, text] : en) {
        const auto found = us.find(key);
        ASSERT_NE(found, us.end()) << key;
        EXPECT_EQ(found->second, american_spelling(text)) << key;
    }
}

// Each HUD table carries a name the engine's languages read, every key English's table has with
// its placeholders and its blank lines, and (translated ones) its own language.
TEST_F(GameTextLanguages, EveryHudTableHasEveryKeyUnderALanguageTheEngineReads) {
    const std::map<std::string, std::string> english = hud_texts(TEXT_TABLE_HUDS[0].m_File);
    ASSERT_GT(english.size(), 100u);
    for (size_t i = 0; i < TEXT_TABLE_HUD_COUNT; ++i) {
        const TextTableLanguage& table = TEXT_TABLE_HUDS[i];
        bool named = false;
        for (int language = 0; language < DataMLT::LANGUAGE_COUNT; ++language)
            named = named || (DataMLT::GetLanguageCode(language)[0] != '\0' &&
                              std::string("HudText_") + DataMLT::GetLanguageCode(language) + ".mlt" == table.m_File);
        EXPECT_TRUE(named) << table.m_File;
        const std::map<std::string, std::string> texts = hud_texts(table.m_File);
        EXPECT_EQ(texts.size(), english.size()) << table.m_File;
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [key, text] : english) {
            const auto found = texts.find(key);
            ASSERT_NE(found, texts.end()) << table.m_File << ": " << key;
            EXPECT_GE(found->second.size(), 2u) << table.m_File << ": " << key;
            EXPECT_EQ(hud_placeholders(found->second), hud_placeholders(text)) << table.m_File << ": " << key;
            // Blank lines space out a page (the credits): a translation keeps them where English has them.
            EXPECT_EQ(is_blank(found->second), is_blank(text))
                << table.m_File << ": " << key << " \"" << found->second << "\" against \"" << text << "\"";
            pairs.push_back({text, found->second});
        }
        if (i > 0 && table.m_Complete)
            expect_translated(table.m_Source, pairs);
    }
}

// Members of a run name different things (a mode, a thought, an award); only a text with an
// argument may repeat, its argument telling the two apart. The nouns' runs hold one word's
// forms, which may coincide.
TEST_F(GameTextLanguages, EveryRunsMembersReadDifferentlyInEveryLanguage) {
    for (const TextTableLanguage& language : TEXT_TABLE_LANGUAGES) {
        const std::vector<std::string> texts = language_texts(language.m_File);
        ASSERT_EQ(texts.size(), size_t(TEXT_TABLE_TEXT_COUNT)) << language.m_File;
        for (const TextIdEntry& run : TEXT_ID_TABLE) {
            if (run.m_Count < 2 || std::strncmp(run.m_Symbol, "NOUN_", 5) == 0)
                continue;
            std::map<std::string, int> first;
            for (int k = 0; k < run.m_Count; ++k) {
                const std::string& text = texts[size_t(run.m_Id + k)];
                if (text.find(char(TEXT_FORMAT_STRINGID)) != std::string::npos)
                    continue;
                const auto [at, fresh] = first.emplace(text, k);
                EXPECT_TRUE(fresh) << language.m_File << ": " << run.m_Symbol << "[" << k << "] repeats [" << at->second
                                   << "]: " << text;
            }
        }
    }
}

// The HUD follows the system's language: with the locale switched, the engine loads that
// language's table (a language without one, Swedish, the US table), and the texts change.
TEST_F(GameTextLanguages, SwitchingTheLanguageSwitchesTheHudsTexts) {
    ResourceTestEngine engine;
    for (size_t i = 0; i < TEXT_TABLE_HUD_COUNT; ++i)
        ASSERT_TRUE(engine.Write(TEXT_TABLE_HUDS[i].m_File, read_file(RESOURCES + "/" + TEXT_TABLE_HUDS[i].m_File)));
    struct Case {
        const char* m_Locale;
        const char* m_File;
    };
    const Case cases[] = {{"en_GB.UTF-8", "HudText_EN.mlt"}, {"en_US.UTF-8", "HudText_US.mlt"},
                          {"fr_FR.UTF-8", "HudText_FR.mlt"}, {"it_IT.UTF-8", "HudText_IT.mlt"},
                          {"de_DE.UTF-8", "HudText_DE.mlt"}, {"es_ES.UTF-8", "HudText_ES.mlt"},
                          {"nl_NL.UTF-8", "HudText_NL.mlt"}, {"sv_SE.UTF-8", "HudText_US.mlt"}};
    const char* const saved = std::getenv("LANGUAGE");
    const std::string was = saved ? saved : "";
    std::set<std::string> titles;
    for (const Case& c : cases) {
        setenv("LANGUAGE", c.m_Locale, 1);
        DataMLT* table = engine->LoadMLT("HudText", 0);
        ASSERT_NE(table, nullptr) << c.m_Locale;
        const std::map<std::string, std::string> built = hud_texts(c.m_File);
        for (const char* key : {"HUD_OPTIONS_TITLE_GAME", "HELP_1917", "HUD_RIDE_GUEST_FAVOURITE"})
            EXPECT_EQ(table->GetText(key), built.at(key)) << c.m_Locale << " " << key;
        titles.insert(table->GetText("HUD_OPTIONS_TITLE_GAME"));
    }
    if (saved)
        setenv("LANGUAGE", was.c_str(), 1);
    else
        unsetenv("LANGUAGE");
    EXPECT_EQ(titles.size(), 6u);  // English and American share theirs, Swedish shows American's
}
