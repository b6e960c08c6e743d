// The HUD's text utilities over the harness: its text table answers every key with the key,
// so "59HUD_SEC" reads as 59 and the seconds text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/core/game_session.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudText.h"
#include "tests/support/HudHarness.h"

namespace {

// Checks the HUD's text formatters, error texts, colour lookups and width fitting against literal
// expected output. Formatters write into a caller's buffer of a given capacity, so tests compare
// the buffer afterwards and some shrink the capacity to see where text is cut. Currency and unit
// options live in the session and are set before the calls that depend on them. Money cases go
// through one table and a helper that picks the full or whole form; the fitting test also needs a
// live text widget with a font.
struct HudTextUtils : HudHarness {};

struct MoneyCase {
    int64_t m_Money;
    int m_Currency;
    bool m_Whole;
    const char* m_Text;
};

// Capacity is passed on separately from the real 64-byte array, so a case can pretend the buffer
// is smaller. It must not exceed 64. The return copies the text into a string before the local
// array goes away.
std::string money(const MoneyCase& c, size_t capacity = HUD_MONEY_TEXT_BYTES) {
    char buffer[64];
    if (c.m_Whole)
        format_money_whole_in_currency(buffer, capacity, c.m_Money, c.m_Currency);
    else
        format_money_in_currency(buffer, capacity, c.m_Money, c.m_Currency);
    return buffer;
}

}  // namespace

TEST_F(HudTextUtils, MoneyInEachCurrencyForm) {
    // Amounts are in tenths of the main unit: 12345 is 1,234.50. The whole form drops the fraction
    // before any currency scaling, so currency 6 turns 1,234 into 12,340. The euro and pound
    // literals are split because a hex escape takes every hex digit after it, and the "0" of the
    // amount would be swallowed. The last case is 31 characters plus the terminator.
    const MoneyCase cases[] = {
        {0, 1, false, "$0.00"},
        {0, 2, false, "0.00F"},
        {-5, 9, false,
         "-\xE2\x82\xAC"
         "0.50"},
        {9, 0, true,
         "\xC2\xA3"
         "0"},
        {12345, 1, false, "$1,234.50"},
        {-12345, 1, false, "-$1,234.50"},
        {10, 1, false, "$1.00"},
        {12345, 4, false, "Y123,450"},
        {12345, 0, true,
         "\xC2\xA3"
         "1,234"},
        {12345, 6, true, "L12,340"},
        {12345678, 5, false, "1,234,567.80Pts"},
        {12345, 12, false, "1,234.50"},  // no such currency: no sign
        {INT32_MIN, 1, false, ""},       // the no-value marker
        {INT32_MIN, 1, true, ""},
        {int64_t(INT32_MIN) - 1, 1, true, "-$214,748,364"},
        // The widest value of the widest currency fills the money buffer exactly.
        {INT64_MIN, 7, false, "-Dfl.922,337,203,685,477,580.80"},
    };
    // The amount and currency are added to the failure message, since all the cases share this one
    // expectation.
    for (const MoneyCase& c : cases)
        EXPECT_EQ(money(c), c.m_Text) << c.m_Money << " in currency " << c.m_Currency;
}

TEST_F(HudTextUtils, MoneyFollowsTheCurrencyOptionAndIsCutOnACharacter) {
    m_Session->SetCurrency(1);
    char buffer[HUD_MONEY_TEXT_BYTES];
    format_money(buffer, sizeof buffer, 12345);
    EXPECT_STREQ(buffer, "$1,234.50");
    // The whole form truncates: 1,234.50 becomes 1,234.
    format_money_whole(buffer, sizeof buffer, 12345);
    EXPECT_STREQ(buffer, "$1,234");
    // Room for "-" and two bytes: the three-byte euro sign is left out whole.
    EXPECT_EQ(money({-5, 9, false, ""}, 4), "-");
    // Prefilled with 'x' so that the check proves a terminator was written: with a capacity of 1
    // there is room for nothing else.
    char none[1] = {'x'};
    format_money_in_currency(none, 1, 12345, 1);
    EXPECT_EQ(none[0], '\0');
}

TEST_F(HudTextUtils, GroupingKeepsTheSignAndPadsShortCents) {
    char buffer[32];
    group_thousands("1234567", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "1,234,567");
    // The sign is not counted as a digit. "-100" is four characters but three digits, so no comma
    // may follow the minus.
    group_thousands("-100", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "-100");
    group_thousands("-1000", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "-1,000");
    // The last two digits are the cents and only the rest is grouped: "123450" splits into 1234
    // and 50. A lone "5" is padded to 05 with a zero in front.
    group_thousands_with_cents("123450", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "1,234.50");
    group_thousands_with_cents("5", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "0.05");
}

TEST_F(HudTextUtils, DurationsUpToTheLargestValue) {
    // A zero part is left out, except that zero seconds still prints "0". 34953 is 2^21 / 60
    // rounded up; for 74939 the product is 2,619,342,867, which shifted right by 21 gives 1249
    // minutes instead of 1248. The last case is the largest uint32_t: 71582788 x 60 + 15.
    const struct {
        uint32_t m_Seconds;
        const char* m_Text;
    } cases[] = {
        {0, "0HUD_SEC"},
        {59, "59HUD_SEC"},
        {60, "1HUD_MIN"},
        {61, "1HUD_MIN:1HUD_SEC"},
        {74939, "1248HUD_MIN:59HUD_SEC"},  // a 32-bit product of s x 34953 breaks here
        {4294967295u, "71582788HUD_MIN:15HUD_SEC"},
    };
    char buffer[64];
    for (const auto& c : cases) {
        format_duration(buffer, sizeof buffer, c.m_Seconds);
        EXPECT_STREQ(buffer, c.m_Text) << c.m_Seconds;
    }
}

TEST_F(HudTextUtils, MeasuresFollowTheUnitOptions) {
    char buffer[64];
    // Unit setting 1 gives metric texts and 0 imperial ones. The formatters are called again after
    // each change, with no other step between, so they must read the option at the time of the
    // call.
    m_Session->SetMeasurementUnits(1);
    format_speed(buffer, sizeof buffer, 100);
    EXPECT_STREQ(buffer, "160km/h");
    format_length(buffer, sizeof buffer, 1234567);
    EXPECT_STREQ(buffer, "1,234,567m");
    format_length(buffer, sizeof buffer, -1000);
    EXPECT_STREQ(buffer, "-1,000m");
    m_Session->SetMeasurementUnits(0);
    format_speed(buffer, sizeof buffer, 100);
    EXPECT_STREQ(buffer, "100mph");
    // 1000 m is about 3280.84 ft; the integer and the float form must agree on 3,281.
    format_length(buffer, sizeof buffer, 1000);
    EXPECT_STREQ(buffer, "3,281ft");
    format_length_float(buffer, sizeof buffer, 1000.0f);
    EXPECT_STREQ(buffer, "3,281ft");

    m_Session->SetTemperatureUnits(0);
    format_temperature(buffer, sizeof buffer, 21);
    // The literal is split because "C" is itself a hex digit and would be read as part of the \xB0
    // escape.
    EXPECT_STREQ(buffer,
                 "21\xC2\xB0"
                 "C");
    m_Session->SetTemperatureUnits(1);
    // Only the suffix changes with the option: -4 stays -4, and the Fahrenheit form has no degree
    // sign.
    format_temperature(buffer, sizeof buffer, -4);
    EXPECT_STREQ(buffer, "-4F");

    // Positive values get an explicit plus, while zero gets no sign.
    const struct {
        int m_Value;
        const char* m_Text;
    } degrees[] = {{5, "+5\xC2\xB0"}, {0, "0\xC2\xB0"}, {-5, "-5\xC2\xB0"}};
    for (const auto& d : degrees) {
        format_signed_degrees(buffer, sizeof buffer, d.m_Value);
        EXPECT_STREQ(buffer, d.m_Text);
    }
    // Both inputs are in hundredths: 350 reads as 3.50 and 1234 as 12.34.
    format_g_force(buffer, sizeof buffer, 350);
    EXPECT_STREQ(buffer, "3.50g");
    format_seconds_hundredths(buffer, sizeof buffer, 1234);
    EXPECT_STREQ(buffer, "12.34sec");
}

TEST_F(HudTextUtils, IntensityWords) {
    const char* words[] = {"HUD_LOW",     "HUD_MEDIUM",        "HUD_HIGH", "HUD_VERY_HIGH",
                           "HUD_EXTREME", "HUD_ULTRA_EXTREME", "Unknown"};
    char buffer[32];
    // Level 6 is one past the last word and doubles as the index of "Unknown" in the table; -1
    // cannot index it and is checked apart.
    for (int level = 0; level <= 6; ++level) {
        intensity_word(buffer, sizeof buffer, level);
        EXPECT_STREQ(buffer, words[level]) << level;
    }
    intensity_word(buffer, sizeof buffer, -1);
    EXPECT_STREQ(buffer, "Unknown");
}

TEST_F(HudTextUtils, ErrorTexts) {
    char buffer[128];
    // Codes -15 and -16 show the caller's own text when it has any, and otherwise the unknown
    // error with the code. Code -16382 takes the own text even when empty, and only null gives the
    // fixed error line. Code -16383 ignores the own text.
    const struct {
        int m_Code;
        const char* m_Own;
        const char* m_Text;
    } cases[] = {
        {-1, nullptr, "HUD_ERROR_FOUNDNOTHING"},
        {-18, nullptr, "HUD_ERROR_RIDEPLACEMENTNOTREADY"},
        {-16, nullptr, "HUD_ERROR_UNKNOWNERROR -16"},
        {-15, "Can't remove this\nLand not owned", "Can't remove this\nLand not owned"},
        {-16, "Can't build this here", "Can't build this here"},
        {-15, "", "HUD_ERROR_UNKNOWNERROR -15"},
        {-16382, "Ride is open", "Ride is open"},
        {-16382, "", ""},
        {-16382, nullptr, "ERROR Error: ErrorString == NULL"},
        {-16383, "ignored", "HUD_ERROR_NONSPECIFICERROR"},
        {5, nullptr, "HUD_ERROR_UNKNOWNERROR 5"},
    };
    for (const auto& c : cases) {
        session_error_text(buffer, sizeof buffer, c.m_Code, c.m_Own);
        EXPECT_STREQ(buffer, c.m_Text) << c.m_Code;
    }
    load_save_error_text(buffer, sizeof buffer, -3, 0, 0, nullptr);
    EXPECT_STREQ(buffer, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE");
    // For -6 the object name is appended after a colon. The unknown code -8 ignores the name and
    // appends its number instead.
    load_save_error_text(buffer, sizeof buffer, -6, 1, 2, "wooden1");
    EXPECT_STREQ(buffer, "HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT: wooden1");
    load_save_error_text(buffer, sizeof buffer, -8, 0, 0, "x");
    EXPECT_STREQ(buffer, "HUD_ERROR_LOADSAVE_UNKNOWNERROR -8");
    // A long own text is cut to the buffer.
    const std::string longText(300, 'e');
    session_error_text(buffer, sizeof buffer, -16382, longText.c_str());
    EXPECT_EQ(std::string(buffer), longText.substr(0, sizeof buffer - 1));
}

TEST_F(HudTextUtils, ColourTablesStayInsideTheirOwnTable) {
    HudColour colour{};
    hud_palette_colour(31, &colour);
    EXPECT_EQ(colour, (HudColour{{235 / 255.0f, 159 / 255.0f, 159 / 255.0f, 1.0f}}));
    // Index 5 is asked of both the banner and the message table, and the differing colours show
    // that each lookup uses its own table.
    hud_banner_colour(5, &colour);
    EXPECT_EQ(colour, (HudColour{{1.0f, 243 / 255.0f, 95 / 255.0f, 1.0f}}));
    hud_message_colour(5, &colour);
    EXPECT_EQ(colour, (HudColour{{231 / 255.0f, 199 / 255.0f, 57 / 255.0f, 1.0f}}));
    hud_group_colour(10, &colour);
    EXPECT_EQ(colour, (HudColour{{153 / 255.0f, 205 / 255.0f, 238 / 255.0f, 1.0f}}));
    // Index 32 would be the first group colour: white instead, with a line.
    hud_palette_colour(32, &colour);
    EXPECT_EQ(colour, (HudColour{{1.0f, 1.0f, 1.0f, 1.0f}}));
    // A negative index falls back to white just as one past the end does.
    hud_message_colour(-1, &colour);
    EXPECT_EQ(colour, (HudColour{{1.0f, 1.0f, 1.0f, 1.0f}}));
    EXPECT_TRUE(Logs().Contains("hud_palette_colour: colour 32 outside 0..31"));
}

TEST_F(HudTextUtils, FittingDropsWholeCharactersAndEndsWithDots) {
    GUIText* text = GUIText::FromObject(Gui()->SpawnObject(GUITYPE_TEXT, 1));
    ASSERT_NE(text, nullptr);
    text->SetFont(&Resources().m_Font);
    // Measures at scale 1, the same scale that fit passes on, so the widths are comparable.
    auto measure = [&](const char* s) {
        float w = 0.0f;
        text->MeasureText(s, &w, nullptr, 1.0f, 1.0f);
        return w;
    };
    // The width whose limit, (width - 4) x 4, is the measure of `s`.
    auto width_for = [&](const char* s) { return measure(s) / 4.0f + 4.0f; };
    // The widget is given the string first, so that buffer and widget start out equal; fitting
    // then has to update both, which the GetText checks confirm.
    auto fit = [&](char* string, size_t capacity, float width) {
        text->SetText(string);
        fit_text_to_width(string, capacity, text, width, 1.0f, 1.0f);
        return std::string(string);
    };

    char fits[32] = "Hello";
    EXPECT_EQ(fit(fits, sizeof fits, width_for("Hello")), "Hello");
    EXPECT_EQ(text->GetText(), "Hello");

    char cut[32] = "HelloWorld";
    // The limit applies to the kept characters, not to the dots: "Hello" just fits, so the result
    // with its dots is wider than the limit.
    EXPECT_EQ(fit(cut, sizeof cut, width_for("Hello")), "Hello...");
    EXPECT_EQ(text->GetText(), "Hello...");

    char never[32] = "Hello";
    // Width 4 makes the limit (4 - 4) x 4 = 0, so no character fits and only the dots remain.
    EXPECT_EQ(fit(never, sizeof never, 4.0f), "...");

    // The two-byte character goes whole.
    ASSERT_GT(measure("AB\xC3\xA9"), measure("AB"));
    // The assertion before this makes sure the accented character has a width; without one the
    // string would fit uncut and the case would prove nothing.
    char accented[32] = "AB\xC3\xA9";
    EXPECT_EQ(fit(accented, sizeof accented, width_for("AB")), "AB...");

    // A full buffer gives up more characters to make room for the dots.
    char full[6] = "ABCDE";
    // "ABCD" fits the width, but with three dots and the terminator it needs 8 bytes. In 6 bytes
    // only two characters can stay: 2 + 3 + 1.
    EXPECT_EQ(fit(full, sizeof full, width_for("ABCD")), "AB...");
}
