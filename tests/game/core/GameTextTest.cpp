/*
 * Runs the text engine on a small synthetic language and checks byte for byte how text ids and raw
 * code strings turn into output. The fixture loads that language before a test and empties the
 * user strings before and after it. Many tests go through two helpers: one formats a text by id,
 * the other expands a raw string against a block of arguments that the codes consume from left to
 * right. Later tests turn to character set conversion, user and object strings, bounded copies,
 * text ordering and the unit and case options. Language, user strings, common arguments, options
 * and HUD target are global, so a test that changes them relies on the fixture or on its own
 * restoring steps.
 */
#include "game/core/game_config.h"
#include "game/core/game_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

// Texts of the synthetic language the text tests run on.
const std::map<int, std::string> TEXTS = {
    {10, "Hello"},
    {11, "[\x82]"},  // a nested string id
    {12, "a\x82"},   // nests itself as long as the arguments say so
    {13, "   lead and  inner"},
    {14, "Title"},
    {15, "Reason"},
    {16, "Caf\xE9 \xB4quoted\xB4 \xF6\xC5\xE5\x9F\xA3"},
    {17, std::string("x\x17\x10\x27\x00\x00y", 7)},  // an inline image whose id holds 0 bytes
    {18, "abc\xE9\xF7"},
    {2414, "Choose"},
};

std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// The engine's state is global, so SetUp rebuilds it rather than trusting the test before, and
// TearDown drops the language and the user strings for whatever suite runs next.
class GameText : public ::testing::Test {
protected:
    void SetUp() override {
        game_text_unload_language();
        set_game_language(0);
        std::map<int, std::string> texts = TEXTS;
        // 0x82 takes a 16-bit id from the arguments and expands that text; 0x89 steps the
        // arguments back two bytes. The pair therefore reads the same id again and again, 50 times
        // in this text, without moving on.
        texts[19] = repeated("\x82\x89", 50);  // each code nests the same text again
        // The file bytes die at the end of SetUp while the tests read the texts later, so the
        // loader must not depend on this buffer once it has returned.
        const std::string file = make_language_file(texts);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
        game_text_args_clear(g_CommonFormatArgs);
        user_strings_clear_all();
        game_text_set_options(GameTextOptions{});  // whatever options an earlier test left
    }
    void TearDown() override {
        game_text_unload_language();
        user_strings_clear_all();
    }
};

// Formats into a buffer prefilled with '#', so a byte the formatter leaves alone shows up in the
// result. The result is read up to the first 0, which means capacity has to be at least 1; the
// test for capacity 0 uses its own array for that reason.
std::string format_id(uint16_t id, const GameTextArgs* args = nullptr, size_t capacity = 512) {
    std::vector<char> out(capacity, '#');
    format_string(id, out.data(), capacity, args);
    return std::string(out.data());
}

// Expands `source` from an exactly sized heap copy of known length, so any read past
// its end is caught.
std::string expand(const std::string& source, const GameTextArgs& args, size_t capacity = 256) {
    // A vector of exactly the text plus one 0 has no slack behind it, unlike a std::string, whose
    // spare capacity could hide a read past the end from a memory checker.
    std::vector<char> text(source.begin(), source.end());
    text.push_back(0);
    std::vector<char> out(capacity, '#');
    const char* cursor = text.data();
    GameTextOutput output = game_text_output(out.data(), capacity);
    GameTextArgCursor arg_cursor = game_text_arg_cursor(&args);
    // The length passed counts the terminating 0. The overload without a length, used in
    // DirectTextsKeepInlineImagesWithZeroBytes, has to find the end from the codes alone.
    format_string_codes(cursor, text.size(), output, arg_cursor);
    return std::string(out.data());
}

struct Arg {
    // Byte position in the argument block, not an argument index: after a 4-byte value at 0 the
    // next one starts at 4.
    int m_Offset;
    uint32_t m_Value;
    int m_Bytes;  // 2 or 4
};

// Builds an argument block from a list of placed values. The block is cleared first, so bytes that
// no entry names read as 0; the "comma32 zero" row counts on that with an empty list.
GameTextArgs make_args(std::initializer_list<Arg> list) {
    GameTextArgs args;
    game_text_args_clear(args);
    for (const Arg& a : list) {
        if (a.m_Bytes == 4)
            game_text_args_set_u32(args, a.m_Offset, a.m_Value);
        else
            game_text_args_set_u16(args, a.m_Offset, uint16_t(a.m_Value));
    }
    return args;
}

// One row of an expansion table. Sources and results are std::string, but expand() stops at the
// first 0 it wrote, so an expected text can't hold a 0 byte.
struct FormatCase {
    const char* m_Name;
    std::string m_Source;
    GameTextArgs m_Args;
    std::string m_Expected;
};

}  // namespace

TEST_F(GameText, FormatCodesExpandExactly) {
    // Literals are split after some codes because a hex escape swallows every hex digit that
    // follows: "\x07big" would read the b as part of the number. Dates count months in years of
    // eight, starting in March: 17 is 2 * 8 + 1, so the second month of the third year, April,
    // Year 3. In "u32 across the end" 19 four-byte skips reach offset 76 and a two-byte skip
    // reaches 78; the 32-bit read finds 0xFFFF there and takes the half beyond the block as 0,
    // giving 65535.
    const FormatCase cases[] = {
        {"comma32 max", "\x7B", make_args({{0, 4294967295u, 4}}), "4,294,967,295"},
        {"comma32 small", "\x7B", make_args({{0, 999, 4}}), "999"},
        {"comma32 zero", "\x7B", make_args({}), "0"},
        {"int32", "\x7C", make_args({{0, 1234567, 4}}), "1234567"},
        {"hundredths 5", "\x7D", make_args({{0, 5, 4}}), ".05"},
        {"hundredths 123", "\x7D", make_args({{0, 123, 4}}), "1.23"},
        {"hundredths 100000", "\x7D", make_args({{0, 100000, 4}}), "1,000.00"},
        {"comma16 999", "\x7E", make_args({{0, 999, 2}}), "999"},
        {"comma16 1000", "\x7E", make_args({{0, 1000, 2}}), "1,000"},
        {"comma16 65535", "\x7E", make_args({{0, 65535, 2}}), "65,535"},
        {"uint16", "\x7F", make_args({{0, 65535, 2}}), "65535"},
        {"two in order", "\x7F-\x7B", make_args({{0, 7, 2}, {2, 12345, 4}}), "7-12,345"},
        {"date 0", "\x85", make_args({{0, 0, 2}}), "March, Year 1"},
        {"date 17", "\x85", make_args({{0, 17, 2}}), "April, Year 3"},
        {"date year 1001", "\x85", make_args({{0, 8000, 2}}), "March, Year 1,001"},
        {"date then more", "\x85 \x7F", make_args({{0, 7, 2}, {2, 9, 2}}), "October, Year 1 9"},
        {"month low byte", "\x86", make_args({{0, 0x0109, 2}}), "April"},
        {"speed imperial", "\x87", make_args({{0, 40, 2}}), "40mph"},
        {"pop16", "\x88\x7F", make_args({{0, 1, 2}, {2, 7, 2}}), "7"},
        {"push16", "\x7F\x89\x7F", make_args({{0, 5, 2}}), "55"},
        {"skip32", "\x8D\x7F", make_args({{0, 1, 2}, {4, 8, 2}}), "8"},
        {"before the block", "\x89\x89\x7F", make_args({{0, 5, 2}}), "0"},
        {"past the block", std::string(19, '\x8D') + "\x7F\x7F", make_args({{76, 3, 2}}), "30"},
        {"u32 across the end", std::string(19, '\x8D') + "\x88\x7C", make_args({{78, 0xFFFF, 2}}), "65535"},
        {"colour and font codes",
         "\x8E"
         "red\x07"
         "big\x0A"
         "small\x9B",
         make_args({}),
         "\x8E"
         "red\x07"
         "big\x0A"
         "small\x9B"},
        {"inline bytes copied",
         "\x01\x05"
         "a\x11\x01\x02"
         "b\x17\x01\x02\x03\x04"
         "c",
         make_args({}),
         "\x01\x05"
         "a\x11\x01\x02"
         "b\x17\x01\x02\x03\x04"
         "c"},
        {"ends inside inline bytes", "ab\x17\x01\x02", make_args({}), "ab"},
        {"ends inside a pen move", "ab\x01", make_args({}), "ab"},
        {"dropped and mapped",
         "a\x9C\x9D\x9E\xA0\xA3\xB5"
         "b\xB4"
         "c\xA1\x9F\xE9",
         make_args({}), "ab\"c\xA1\x9F\xE9"},
        {"unbuilt codes", "\x83\x84\x8A\x8B\x7F", make_args({{0, 9, 2}}), "9"},
        {"money without a HUD",
         "a\x80"
         "b\x81\x7F",
         make_args({{8, 6, 2}}), "ab6"},
        {"length without a HUD", "\x8C\x7F", make_args({{2, 4, 2}}), "4"},
    };
    // The money and length rows show that a code takes its arguments even when no HUD writes its
    // text: 0x80 and 0x81 use four bytes each, so the 0x7F after them reads offset 8. Without
    // that, later values in the text would shift.
    for (const FormatCase& c : cases)
        EXPECT_EQ(expand(c.m_Source, c.m_Args), c.m_Expected) << c.m_Name;
}

TEST_F(GameText, UnbuiltCodesAreLogged) {
    LogCapture log;
    expand("\x83\x84\x8A\x8B", make_args({}));
    EXPECT_TRUE(log.Contains("TEXCODETODO TEXTCODE TC_STRINGI"));
    EXPECT_TRUE(log.Contains("TEXCODETODO TEXTCODE TC_STRINGADDRESS"));
    EXPECT_TRUE(log.Contains("TEXCODETODO TEXTCODE TC_TIMESECS"));
    EXPECT_TRUE(log.Contains("TEXCODETODO TEXTCODE TC_TIMEMINS"));
}

TEST_F(GameText, NestedStringsGuestNamesAndUserStrings) {
    // A user string id is 0x8000 plus the slot in the low ten bits plus flag bits 1 and 2 moved up
    // by nine. Here the highest slot, 1023, and flag 2 give 1023 + 2 * 512.
    const uint16_t user = user_string_find_slot("Big Wheel", 2);
    ASSERT_EQ(user, 0x8000 + 1023 + 1024);
    // Nested texts share one argument cursor: in "nested twice" the outer code takes 11, whose own
    // 0x82 then takes the next value, 10. A guest name id holds the first name in its low ten bits
    // and the initial above them, so 0xA000 + 1 + 1024 is name 1 with initial 1, "Abdul C.". After
    // its id a guest name skips four more bytes and a user string two, which moves the next value
    // to offset 6 or 4. A free user slot gives an empty text, unlike an id with no text.
    const FormatCase cases[] = {
        {"nested", "<\x82>", make_args({{0, 10, 2}}), "<Hello>"},
        {"nested twice", "\x82", make_args({{0, 11, 2}, {2, 10, 2}}), "[Hello]"},
        {"guest name", "\x82", make_args({{0, 0xA000, 2}}), "Aaron B."},
        {"guest name letter", "\x82", make_args({{0, 0xA000 + 1 + (1 << 10), 2}}), "Abdul C."},
        {"guest name last", "\x82", make_args({{0, 0xFFFF, 2}}), "Zola K."},
        {"guest name skips 4", "\x82\x7F", make_args({{0, 0xA000, 2}, {6, 77, 2}}), "Aaron B.77"},
        {"user string skips 2", "\x82\x7F", make_args({{0, user, 2}, {4, 5, 2}}), "Big Wheel5"},
        {"no text", "\x82", make_args({{0, 3500, 2}}), "Null String Pointer"},
        {"past the objects", "\x82", make_args({{0, 4488, 2}}), "Null String Pointer"},
        {"never issued", "\x82", make_args({{0, 0x9000, 2}}), "Null String Pointer"},
        {"free user slot", "\x82", make_args({{0, 0x8005, 2}}), ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(expand(c.m_Source, c.m_Args), c.m_Expected) << c.m_Name;
}

// Text 12 is an 'a' followed by a nested id, and the arguments keep naming 12, so each level adds
// one 'a'. Eight of them show that the outermost text counts as a level. The message must come
// once, at the point where the ninth level is refused.
TEST_F(GameText, NestingStopsAtEightLevels) {
    // No clear is needed here, as the loop fills the 80 bytes from offset 0 to 79.
    GameTextArgs args;
    for (int i = 0; i < 40; ++i)
        game_text_args_set_u16(args, i * 2, 12);
    LogCapture log;
    EXPECT_EQ(format_id(12, &args), "aaaaaaaa");
    EXPECT_EQ(log.Count("Text nesting deeper than 8 levels"), 1);
}

// The depth limit alone can't stop this text: 50 codes per level would start 50 to the 7th power,
// about 781 billion, texts at the eighth level. No character is ever written either, so a full
// output buffer doesn't end it. Only a limit on the total work does, and it must end the whole
// expansion, with one message rather than one per level.
TEST_F(GameText, WideNestingIsCutByAWorkLimit) {
    GameTextArgs args;
    for (int i = 0; i < 40; ++i)
        game_text_args_set_u16(args, i * 2, 19);
    LogCapture log;
    EXPECT_EQ(format_id(19, &args), "");
    EXPECT_EQ(log.Count("Text expansion too long: cut"), 1);
}

TEST_F(GameText, OutputIsCutAndAlwaysTerminated) {
    // Capacity includes the terminator: 5 leaves room for four characters, 1 only for the 0, and
    // with 0 nothing may be written at all.
    EXPECT_EQ(format_id(10, nullptr, 5), "Hell");
    EXPECT_EQ(format_id(10, nullptr, 1), "");
    char untouched[4] = {'z', 'z', 'z', 0};
    format_string(10, untouched, 0, nullptr);
    EXPECT_STREQ(untouched, "zzz");
    // A control sequence that does not fit ends the output; nothing after it is written.
    EXPECT_EQ(expand("ab\x17\x01\x02\x03\x04"
                     "cd",
                     make_args({}), 5),
              "ab");
    // Numbers and nested texts are cut like any other text.
    EXPECT_EQ(expand("\x7B", make_args({{0, 4294967295u, 4}}), 6), "4,294");
}

TEST_F(GameText, LanguageTextsKeepInlineImagesWithZeroBytes) {
    char out[32];
    format_string(17, out, sizeof(out), nullptr);
    // Built with an explicit length, as the image id holds two 0 bytes at which a C string
    // comparison would stop.
    EXPECT_EQ(std::string(out, 7), std::string("x\x17\x10\x27\x00\x00y", 7));
}

// Uses the overload without a length, where the number of bytes that belongs to a code is the only
// way to tell a 0 inside an image or pen move from the end of the text.
TEST_F(GameText, DirectTextsKeepInlineImagesWithZeroBytes) {
    // An image id below 2^24 after code 23: its high bytes are 0s, not the end of the text.
    const std::string image("x\x17\x10\x27\x00\x00y\x01\x00z", 10);
    std::vector<char> exact(image.begin(), image.end());
    exact.push_back(0);
    char out[32];
    std::memset(out, '#', sizeof(out));
    const char* cursor = exact.data();
    GameTextOutput output = game_text_output(out, sizeof(out));
    GameTextArgCursor args = game_text_arg_cursor(nullptr);
    format_string_codes(cursor, output, args);
    EXPECT_EQ(std::string(out, 11), image + std::string(1, '\0'));
    // The ten bytes are x, the code with its four bytes, y, code 1 with its 0, and z. The output
    // position rests on the terminator and not behind it, so a caller can go on appending from
    // there.
    EXPECT_EQ(output.m_Pos - out, 10);
    EXPECT_EQ(cursor, exact.data() + 10);  // on the text's own 0
}

TEST_F(GameText, BridgeCodesGoThroughTheHud) {
    RecordingHudTarget hud;
    // The amounts are hundredths: 1234 becomes $12.34. The three codes read offsets 0, 4 and 8,
    // the same steps they take with no HUD attached.
    EXPECT_EQ(expand("\x80 \x81 \x8C", make_args({{0, 1234, 4}, {4, 12, 4}, {8, 30, 2}})), "$12.34 $12 30m");
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"money", "money_whole", "length"}));
}

TEST_F(GameText, BridgeTextIsConvertedToTheGameSet) {
    // Registers itself for its own lifetime, so the target is gone when the test ends, even after
    // a failed check. Were it left registered, the "without a HUD" rows would reach a dead object.
    struct EuroTarget : HudBridgeTarget {
        EuroTarget() { hud_bridge_set_target(this); }
        ~EuroTarget() override { hud_bridge_set_target(nullptr); }
        void FormatMoney(int32_t value, bool, char* out, size_t capacity) override {
            std::snprintf(out, capacity, "%d \xE2\x82\xAC", int(value));
        }
    } hud;
    // The three UTF-8 bytes of the euro sign must arrive as the single game code 0xB5. The same
    // code is dropped when it stands in a source text, so HUD text can't simply be run through the
    // format codes again.
    EXPECT_EQ(expand("\x81", make_args({{0, 5, 4}})), "5 \xB5");
}

TEST_F(GameText, UpperCaseSparesInlineBytes) {
    char out[32];
    format_string_upper(18, out, sizeof(out), nullptr);
    // Accented letters have their capital 0x20 lower, 0xE9 to 0xC9, but 0xF7 is the division sign
    // and has no capital, so a plain range test over the upper codes would spoil it.
    EXPECT_STREQ(out, "ABC\xC9\xF7");
    format_string_upper(0xA000 + 1023, out, sizeof(out), nullptr);  // a guest name
    EXPECT_STREQ(out, "ZOLA B.");
    format_string_upper(17, out, sizeof(out), nullptr);
    EXPECT_EQ(std::string(out, 7), std::string("X\x17\x10\x27\x00\x00Y", 7));
    format_string_ui(18, out, sizeof(out), nullptr);  // the option is off by default
    EXPECT_STREQ(out, "abc\xE9\xF7");
}

TEST_F(GameText, DisplayTextsAndTheirBuffers) {
    char buffer[64];
    // Only the leading spaces go; the double space inside the text stays. The result is UTF-8, so
    // one game character can take two bytes of the buffer.
    get_string(13, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "lead and  inner");
    get_string(16, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "Caf\xC3\xA9 \"quoted\" \xC3\xB6\xC3\xA5??");
    // Cut on a character boundary: "Caf" and the two bytes of é need 6 bytes.
    get_string(16, buffer, 5);
    EXPECT_STREQ(buffer, "Caf");
    get_string(10, buffer, 1);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'q';
    get_string(10, buffer, 0);
    EXPECT_EQ(buffer[0], 'q');
    // Inline bytes never show as characters.
    get_string(17, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "xy");

    format_two_strings(14, 15, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "Title\nReason");
    format_two_strings(14, STRING_ID_NONE, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "Title");
    // Eight bytes hold "Title", the newline, one letter and the 0. With seven the newline would
    // still fit but nothing after it, so it is left out as well and the text doesn't end in an
    // empty line.
    format_two_strings(14, 15, buffer, 8);
    EXPECT_STREQ(buffer, "Title\nR");
    format_two_strings(14, 15, buffer, 7);
    EXPECT_STREQ(buffer, "Title");
}

TEST_F(GameText, CharsetRoundTripsThroughUtf8) {
    // Every code the table knows survives the trip out and back.
    std::string all;
    for (int c = 128; c < 256; ++c) {
        char one[2] = {char(c), 0};
        char utf8[8];
        game_charset_to_utf8(one, utf8, sizeof(utf8));
        // An empty result means the table has no entry for the code, so there is nothing to bring
        // back. 180 would return as an ordinary quote and not as itself.
        if (!utf8[0] || c == 180)
            continue;  // 180 shows as a plain double quote
        char back[4];
        utf8_to_game_charset(utf8, back, sizeof(back));
        EXPECT_EQ(uint8_t(back[0]), c) << c;
        EXPECT_EQ(back[1], 0) << c;
        all += char(c);
    }
    // Pins the number of entries; without it the loop would also pass on an empty table, since
    // codes without an entry are skipped.
    EXPECT_EQ(all.size(), 50u);

    char out[64];
    utf8_to_game_charset("\xC3\xB6", out, sizeof(out));
    EXPECT_STREQ(out, "\xF6");
    // Code 5 turns into a newline. The brace is 0x7B, the number code from the expansion table, so
    // it vanishes like the other format codes.
    game_charset_to_utf8(
        "a\x05"
        "b\xE5\xA1{c",
        out, sizeof(out));
    EXPECT_STREQ(out, "a\nbc");  // no entry for 229 or 161; format codes dropped
    // ABCD are printable, yet they are the four bytes belonging to code 23 and must go with it.
    game_charset_to_utf8(
        "a\x17"
        "ABCD"
        "b",
        out, sizeof(out));
    EXPECT_STREQ(out, "ab");
    game_charset_to_utf8("ab\xE9", out, 4);
    EXPECT_STREQ(out, "ab");  // é needs two bytes and does not fit
    game_charset_to_utf8(nullptr, out, sizeof(out));
    EXPECT_STREQ(out, "");
}

TEST_F(GameText, BadUtf8IsLoggedAndSkipped) {
    char out[32];
    {
        LogCapture log;
        // The sequence is well-formed UTF-8 for a capital A with ring, but the game set has no
        // code for it. It is skipped and logged with its bytes in hex.
        utf8_to_game_charset("\xC3\x85", out, sizeof(out));
        EXPECT_STREQ(out, "");
        EXPECT_TRUE(log.Contains("Bad UTF8 character in string \xC3\x85 (c3 85)"));
    }
    // Sequences are stepped over by their real length and never past the terminator.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\xF0\x9F\x98\x80"
         "b",
         "ab"},
        {"a\xE2\x82", "a"},
        {"a\xC3", "a"},
        {"\x80\x80z", "z"},
    };
    // The copies end exactly at their 0. A lead byte such as 0xE2 promises three bytes where only
    // two are present; stepping by the promised length would jump over the terminator.
    for (const auto& [in, expected] : cases) {
        std::vector<char> exact(in.begin(), in.end());
        exact.push_back(0);
        utf8_to_game_charset(exact.data(), out, sizeof(out));
        EXPECT_EQ(std::string(out), expected);
    }
    utf8_to_game_charset("abcdef", out, 4);
    EXPECT_STREQ(out, "abc");
    utf8_to_game_charset(nullptr, out, sizeof(out));
    EXPECT_STREQ(out, "");
}

TEST_F(GameText, TypedTextCannotCarryCodes) {
    char out[32];
    // The characters { | } ~ are 0x7B to 0x7E, which the formatter reads as number codes, so typed
    // ones have to go. 0x17 is removed alone: the 'c' after it stays, whereas game_charset_to_utf8
    // would drop the next four bytes too.
    player_text_to_game_charset(
        "A{b}|~\x7F\x01\x17"
        "c\xC3\xAB\xC3\x85\t",
        out, sizeof(out));
    EXPECT_STREQ(out, "Abc\xEB");
    const std::string typed = "x{y";
    player_text_to_game_charset(typed.c_str(), out, sizeof(out));
    // Had the brace survived, it would have printed the argument and given "x99y".
    EXPECT_EQ(expand(out, make_args({{0, 99, 4}})), "xy");
}

TEST_F(GameText, UserStringsTakeTheHighestFreeSlot) {
    // A value the store doesn't use here, so the later check proves that the refusal itself set
    // the reason.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(user_string_find_slot("Bob", 0), 0x8000 + 1023);
    EXPECT_EQ(user_string_find_slot("Bob", 0), STRING_ID_NONE);
    EXPECT_EQ(g_GameCommandErrorReason, 825);
    user_strings_clear_all();
    // Flag 0x80 lets a name in that is already stored. It affects only that check and never shows
    // in the id, as the "Pip" line confirms: 0x84 adds 2048, just like 4.
    EXPECT_EQ(user_string_find_slot("Bob", 0x80), 0x8000 + 1023);
    EXPECT_EQ(user_string_find_slot("Bob", 0x80), 0x8000 + 1022);
    EXPECT_EQ(user_string_find_slot("Ann", 4), 0x8000 + 1021 + 2048);
    EXPECT_EQ(user_string_find_slot("Pip", 0x84), 0x8000 + 1020 + 2048);
    // Odd flag bits would move the id into the slot bits or past 0x8FFF.
    EXPECT_EQ(user_string_find_slot("Odd", 0x1F), 0x8000 + 1019 + 3072);

    const std::string forty(40, 'n');
    const uint16_t id = user_string_find_slot(forty.c_str(), 0);
    // A slot keeps 31 characters and a 0. The mask strips the range and flag bits and leaves the
    // slot index.
    EXPECT_EQ(std::string(g_GameState.m_Park.m_UserStrings[id & 0x3FF]), std::string(31, 'n'));

    user_string_free(0x8000 + 1023);
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[1023][0], 0);
    // Its low ten bits name slot 1022, which holds "Bob", so freeing by the masked index without
    // checking the range would erase a live name.
    user_string_free(0x9000 + 1022);  // not a user string id
    EXPECT_STREQ(g_GameState.m_Park.m_UserStrings[1022], "Bob");
    EXPECT_EQ(user_string_find_slot("Zed", 0), 0x8000 + 1023);
}

TEST_F(GameText, AFullStoreRefusesWithItsReason) {
    char name[16];
    // The names have to differ: with flag 0 a repeated one would be refused as a duplicate before
    // the store is full.
    for (int i = 0; i < USER_STRING_COUNT; ++i) {
        std::snprintf(name, sizeof(name), "n%d", i);
        ASSERT_NE(user_string_find_slot(name, 0), STRING_ID_NONE) << i;
    }
    g_GameCommandErrorReason = 0xFFFF;
    // 0x80 turns the duplicate check off, so the reason can only be the full store: 826 and not
    // 825.
    EXPECT_EQ(user_string_find_slot("one more", 0x80), STRING_ID_NONE);
    EXPECT_EQ(g_GameCommandErrorReason, 826);
}

TEST_F(GameText, AnUnterminatedSlotReadsAsThirtyOneCharacters) {
    std::memset(g_GameState.m_Park.m_UserStrings[7], 'x', USER_STRING_BYTES);
    // The neighbouring slot gets another letter, so a read running over the end of slot 7 would
    // show up as 'y' in the result.
    std::memset(g_GameState.m_Park.m_UserStrings[8], 'y', USER_STRING_BYTES);
    EXPECT_EQ(format_id(0x8000 + 7), std::string(31, 'x'));
}

TEST_F(GameText, ObjectStringsComeAndGo) {
    // Static because the entry for 4487 is still set when the test ends; a local array would be
    // gone by then.
    static const char TEXT[] = "Oak Tree";
    game_text_set_object_string(3509, TEXT);
    game_text_set_object_string(4487, TEXT);
    game_text_set_object_string(4488, TEXT);  // outside the range: ignored
    EXPECT_EQ(format_id(3509), "Oak Tree");
    EXPECT_EQ(format_id(4487), "Oak Tree");
    EXPECT_EQ(format_id(4488), "Null String Pointer");
    game_text_clear_object_string(3509);
    EXPECT_EQ(format_id(3509), "Null String Pointer");
    EXPECT_EQ(format_id(3493), "Null String Pointer");  // fixed slots are never filled
}

TEST_F(GameText, FirstColourAndBoundedCopies) {
    // The first colour code from the left wins, and its number is its distance from 0x8E: 0x90
    // gives 2, 0x9B gives 13. A text without any gives 1, as do a null pointer and an image cut
    // off by the end of the text.
    EXPECT_EQ(text_first_colour("ab\x90"
                                "c\x8E"),
              2);
    EXPECT_EQ(text_first_colour("\x8E"), 0);
    EXPECT_EQ(text_first_colour("\x9B"), 13);
    EXPECT_EQ(text_first_colour("plain"), 1);
    EXPECT_EQ(text_first_colour("\x17\x8E\x8E\x8E\x8E\x91"), 3);  // image bytes are no colour
    EXPECT_EQ(text_first_colour("\x17\x8E"), 1);
    EXPECT_EQ(text_first_colour(nullptr), 1);

    char out[4] = {'q', 'q', 'q', 'q'};
    string_copy_bounded(out, "abcdef", 0);
    EXPECT_EQ(out[0], 'q');
    string_copy_bounded(out, "abcdef", sizeof(out));
    EXPECT_STREQ(out, "abc");
    string_copy_bounded(out, "ab", sizeof(out));
    EXPECT_STREQ(out, "ab");
    // Counts the colour code as a byte like any other; nothing is interpreted.
    EXPECT_EQ(text_length_plain("abc\x8E"), 4u);
}

TEST(GameTextCompare, OrdersTexts) {
    struct Case {
        const char* m_A;
        const char* m_B;
        int m_Plain, m_NoCase, m_Natural, m_NaturalNoCase;
    };
    // "Ride 9" sorts after "Ride 10" by characters, as '9' is above '1', but before it naturally,
    // as 9 is below 10. Leading zeros don't count in natural order, so x007 equals x7, and x7a
    // against x07b is decided by the letters.
    const Case cases[] = {
        {"abc", "abc", 0, 0, 0, 0},          {"ab", "abc", -1, -1, -1, -1},        {"abc", "ab", 1, 1, 1, 1},
        {"abc", "ABC", 1, 0, 1, 0},          {"a\xE9", "az", -1, -1, -1, -1},  // signed bytes: 233 sorts before 'z'
        {"", "\xE9", -1, -1, -1, -1},                                          // a text that ends first sorts first
        {"Ride 9", "Ride 10", 1, 1, -1, -1}, {"Ride 10", "ride 9", -1, -1, -1, 1}, {"x007", "x7", -1, -1, 0, 0},
        {"x7a", "x07b", 1, 1, -1, -1},       {"a1", "ab", -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_compare(c.m_A, c.m_B), c.m_Plain) << c.m_A << " / " << c.m_B;
        EXPECT_EQ(string_compare_nocase(c.m_A, c.m_B), c.m_NoCase) << c.m_A << " / " << c.m_B;
        EXPECT_EQ(string_compare_natural(c.m_A, c.m_B, false), c.m_Natural) << c.m_A << " / " << c.m_B;
        EXPECT_EQ(string_compare_natural_nocase(c.m_A, c.m_B), c.m_NaturalNoCase) << c.m_A << " / " << c.m_B;
    }
    // Digit runs longer than any integer still compare by value.
    const std::string big1 = "n" + std::string(100, '9');
    const std::string big2 = "n1" + std::string(100, '0');
    EXPECT_EQ(string_compare_natural(big1.c_str(), big2.c_str(), false), -1);
}

// Keys order as the natural comparison with case folding does, on the table above and on
// texts drawn from digits, zeros, both cases, signed bytes and runs past 127 digits.
TEST(GameTextCompare, NaturalKeysOrderAsTheComparison) {
    const auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    const auto check = [&](const std::string& a, const std::string& b) {
        // std::string compares bytes as unsigned and promises only the sign of the result, hence
        // sign(). The text comparison treats bytes as signed, so a key can't just hold the raw
        // characters.
        const int keys = sign(string_natural_key(a.c_str()).compare(string_natural_key(b.c_str())));
        ASSERT_EQ(keys, string_compare_natural(a.c_str(), b.c_str(), true)) << a << " / " << b;
    };
    // '/' and ':' are the characters directly below '0' and above '9', where a digit run in a key
    // could be confused with ordinary text. The zero-only entries try runs with no significant
    // digit.
    const char* fixed[] = {"abc", "ABC", "ab",   "a\xE9", "az", "",   "\xE9", "Ride 9", "Ride 10", "ride 9", "x007",
                           "x7",  "x7a", "x07b", "a1",    "ab", "a/", "a:",   "0",      "00",      "a0b",    "a00b"};
    for (const char* a : fixed)
        for (const char* b : fixed)
            check(a, b);
    const char alphabet[] = "0019aAzZ /:\x80\xE9";
    // A fixed seed and an explicit generator give the same texts on every platform, so a failing
    // pair can be reproduced. draw() discards the low eight bits, which repeat quickly in this
    // kind of generator.
    uint32_t seed = 12345;
    const auto draw = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        std::string text;
        const int length = draw(8);
        // The minus one leaves out the literal's terminator; a drawn 0 would cut the text short.
        for (int k = 0; k < length; ++k)
            text.push_back(alphabet[draw(int(sizeof(alphabet)) - 1)]);
        // Every 50th text gets a run of 120 to 139 equal digits, so lengths fall on both sides of
        // 127.
        if (i % 50 == 0)
            text += std::string(size_t(120 + draw(20)), char('0' + draw(10)));
        texts.push_back(text);
    }
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            check(a, b);
}

// The unit and upper-case options come from the options block.
TEST_F(GameText, OptionsChooseSpeedUnitsAndCase) {
    const uint8_t units = game_config_get_u8(GAME_CONFIG_OFFSET_UNITS);
    struct Case {
        int m_Language;
        uint8_t m_Metric;
        const char* m_Expected;
    } cases[] = {
        {0, 1, "64km/h"},
        {6, 1, "64kmu"},
        {2, 0, "40miles/h"},
        {6, 0, "40mph"},
    };
    for (const Case& c : cases) {
        game_text_unload_language();
        set_game_language(c.m_Language);
        const std::string file = make_language_file(TEXTS);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
        game_config_set_u8(GAME_CONFIG_OFFSET_UNITS, c.m_Metric);
        EXPECT_EQ(expand("\x87", make_args({{0, 40, 2}})), c.m_Expected) << c.m_Language;
    }
    // The defaults by language bring their units along.
    const GameConfig saved = g_GameConfig;
    // This changes the units but not the language in use, which is still 6 from the last case. So
    // language 2 brings metric units, yet the suffix remains that of language 6.
    game_config_defaults_for_language(2);
    EXPECT_EQ(expand("\x87", make_args({{0, 40, 2}})), "64kmu");
    game_config_defaults_for_language(0);
    EXPECT_EQ(expand("\x87", make_args({{0, 40, 2}})), "40mph");
    g_GameConfig = saved;
    // Has to come after the line above: the saved block was taken once the loop had already
    // changed the units, so the value read at the top of the test goes back last.
    game_config_set_u8(GAME_CONFIG_OFFSET_UNITS, units);

    char out[64];
    game_set_uppercase_banners(true);
    format_string_ui(18, out, sizeof(out), nullptr);
    EXPECT_STREQ(out, "ABC\xC9\xF7");  // the accented letter too; the division sign stays
    game_set_uppercase_banners(false);
    format_string_ui(18, out, sizeof(out), nullptr);
    EXPECT_STREQ(out, "abc\xE9\xF7");
}
