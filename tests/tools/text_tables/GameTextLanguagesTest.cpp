// The built language files and HUD tables of every language against English's.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "game/core/game_text.h"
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

// The words of a text: runs of letters (bytes past ASCII are the set's letters).
int word_count(const std::string& text) {
    int words = 0;
    bool in_word = false;
    for (char c : text) {
        const uint8_t b = uint8_t(c);
        const bool letter = std::isalpha(b) || b >= 160;
        words += letter && !in_word;
        in_word = letter;
    }
    return words;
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

// A complete translation shares few texts with English, and no sentence: a line copied
// over untranslated shows here.
void expect_translated(const std::string& name, const std::vector<std::pair<std::string, std::string>>& pairs) {
    int shared = 0, worded = 0;
    for (const auto& [english, translated] : pairs) {
        if (word_count(english) == 0)
            continue;
        ++worded;
        if (translated != english)
            continue;
        ++shared;
        EXPECT_LT(word_count(english), 3) << name << ": \"" << english << "\" is English's";
    }
    EXPECT_GT(worded, 0) << name;
    EXPECT_LE(shared * 16, worded) << name << ": " << shared << " of " << worded << " texts are English's";
}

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
            expect_translated(language.m_File, pairs);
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

// Each HUD table carries a name the engine's languages read, every key English's table has,
// and (translated ones) its own language.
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
            pairs.push_back({text, found->second});
        }
        if (i > 0 && table.m_Complete)
            expect_translated(table.m_File, pairs);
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
