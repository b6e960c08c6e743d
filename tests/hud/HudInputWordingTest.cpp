// The HUD's texts worded for a finger and their pointer forms, read from the text sources: every
// text that tells the player to tap, touch, pinch or use a finger has a "_DT" form in every
// language, the pointer's wording names no finger, and hud_input_key hands it out with a mouse
// (and the finger's text by touch).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "hud/HudResourceManager.h"

namespace {

const char* const SOURCES[] = {"hud_dutch", "hud_french", "hud_german", "hud_italian", "hud_spanish"};
const std::set<std::string> FINGER_WORDS = {"tap",     "taps",   "tapped",  "tapping", "touch",
                                            "touches", "finger", "fingers", "pinch",   "swipe"};
// Texts that name touch as a thing, not as what to do.
const std::set<std::string> NOT_AN_ACTION = {"HUD_OPTIONS_TOUCH_SCREEN"};

std::map<std::string, std::string> read_source(const std::string& name) {
    std::ifstream in(std::string(PW_SOURCE_DIR) + "/resources/text/" + name + ".txt");
    std::map<std::string, std::string> texts;
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return texts;
}

bool names_a_finger(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::string plain;
        for (char c : word)
            if (std::isalpha(static_cast<unsigned char>(c)))
                plain += char(std::tolower(static_cast<unsigned char>(c)));
        if (FINGER_WORDS.count(plain) != 0)
            return true;
    }
    return false;
}

bool is_pointer_form(const std::string& key) { return key.size() > 3 && key.compare(key.size() - 3, 3, "_DT") == 0; }

}  // namespace

TEST(HudInputWording, EveryFingersTextHasAPointersFormInEveryLanguage) {
    const std::map<std::string, std::string> english = read_source("hud");
    ASSERT_GT(english.size(), 1000u);
    int fingers = 0;
    for (const auto& [key, text] : english) {
        if (is_pointer_form(key)) {
            EXPECT_FALSE(names_a_finger(text)) << key << ": " << text;
            continue;
        }
        if (!names_a_finger(text) || NOT_AN_ACTION.count(key) != 0)
            continue;
        ++fingers;
        const std::string pointer = key + "_DT";
        EXPECT_EQ(english.count(pointer), 1u) << key << " has no pointer wording: " << text;
        EXPECT_EQ(hud_input_key(key.c_str(), true), pointer) << key;
        EXPECT_EQ(hud_input_key(key.c_str(), false), key) << key;
    }
    EXPECT_GE(fingers, 12);
    // Each translation words both forms; one missing would show the English pointer text.
    for (const char* name : SOURCES) {
        SCOPED_TRACE(name);
        const std::map<std::string, std::string> texts = read_source(name);
        ASSERT_FALSE(texts.empty());
        for (const auto& [key, text] : english)
            if (is_pointer_form(key)) {
                EXPECT_EQ(texts.count(key), 1u) << key;
            }
    }
    // A text without a finger's wording keeps its key with a mouse.
    for (const char* key : {"HUD_TIPSHINTS_HINT_1", "HUD_TIPSHINTS_TIP_2", "HELP_113", "NO_SUCH_KEY"})
        EXPECT_STREQ(hud_input_key(key, true), key);
    EXPECT_EQ(hud_input_key(nullptr, true), nullptr);
}
