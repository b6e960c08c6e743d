#pragma once
// The game character set's control and format codes, the inline bytes that follow them,
// the names the text sources spell them with and the UTF-8 conversion table. The game's
// text code and the build's text table tool both read this one definition; it includes
// nothing of the game.
#include <cstdint>

// Codes of the set.
enum : uint8_t {
    TEXT_MOVE_X = 1,  // moves the pen right by its inline byte
    TEXT_NEWLINE = 5,
    TEXT_FONT_2 = 7,
    TEXT_FONT_3 = 8,
    TEXT_FONT_1 = 9,
    TEXT_FONT_0 = 10,
    TEXT_INLINE_IMAGE = 23,  // four inline bytes: a little-endian image id
    TEXT_FORMAT_COMMA32 = 123,
    TEXT_FORMAT_INT32 = 124,
    TEXT_FORMAT_COMMA2DP32 = 125,
    TEXT_FORMAT_COMMA16 = 126,
    TEXT_FORMAT_UINT16 = 127,
    TEXT_FORMAT_CURRENCY2DP = 128,
    TEXT_FORMAT_CURRENCY = 129,
    TEXT_FORMAT_STRINGID = 130,
    TEXT_FORMAT_STRING = 131,
    TEXT_FORMAT_STRINGADDRESS = 132,
    TEXT_FORMAT_MONTHYEAR = 133,
    TEXT_FORMAT_MONTH = 134,
    TEXT_FORMAT_VELOCITY = 135,
    TEXT_FORMAT_POP16 = 136,
    TEXT_FORMAT_PUSH16 = 137,
    TEXT_FORMAT_DURATION = 138,
    TEXT_FORMAT_REALTIME = 139,
    TEXT_FORMAT_LENGTH = 140,
    TEXT_FORMAT_SKIP32 = 141,
    TEXT_COLOUR_FIRST = 142,
    TEXT_COLOUR_LAST = 155,
};

// Inline bytes that follow a control code in expanded text.
constexpr int text_inline_byte_count(uint8_t code) {
    if (code >= 1 && code <= 4)
        return 1;
    if (code >= 17 && code <= 22)
        return 2;
    if (code == TEXT_INLINE_IMAGE)
        return 4;
    return 0;
}

// Names of the codes in text sources ("{COMMA16}"); a colour is "COLOUR_<n>", any other
// control code "CODE <n>" with its inline bytes.
struct TextCodeName {
    const char* m_Name;
    uint8_t m_Code;
};

inline constexpr TextCodeName TEXT_CODE_NAMES[] = {
    {"MOVE_X", TEXT_MOVE_X},
    {"NEWLINE", TEXT_NEWLINE},
    {"FONT_2", TEXT_FONT_2},
    {"FONT_3", TEXT_FONT_3},
    {"FONT_1", TEXT_FONT_1},
    {"FONT_0", TEXT_FONT_0},
    {"INLINE_IMAGE", TEXT_INLINE_IMAGE},
    {"COMMA32", TEXT_FORMAT_COMMA32},
    {"INT32", TEXT_FORMAT_INT32},
    {"COMMA2DP32", TEXT_FORMAT_COMMA2DP32},
    {"COMMA16", TEXT_FORMAT_COMMA16},
    {"UINT16", TEXT_FORMAT_UINT16},
    {"CURRENCY2DP", TEXT_FORMAT_CURRENCY2DP},
    {"CURRENCY", TEXT_FORMAT_CURRENCY},
    {"STRINGID", TEXT_FORMAT_STRINGID},
    {"STRING", TEXT_FORMAT_STRING},
    {"STRINGADDRESS", TEXT_FORMAT_STRINGADDRESS},
    {"MONTHYEAR", TEXT_FORMAT_MONTHYEAR},
    {"MONTH", TEXT_FORMAT_MONTH},
    {"VELOCITY", TEXT_FORMAT_VELOCITY},
    {"POP16", TEXT_FORMAT_POP16},
    {"PUSH16", TEXT_FORMAT_PUSH16},
    {"DURATION", TEXT_FORMAT_DURATION},
    {"REALTIME", TEXT_FORMAT_REALTIME},
    {"LENGTH", TEXT_FORMAT_LENGTH},
    {"SKIP32", TEXT_FORMAT_SKIP32},
};

// The conversion between game characters and UTF-8: searched in this order, the first
// match wins both ways. Game code 197 is the small letter a with ring; no entry gives
// its capital.
struct TextCharsetEntry {
    uint8_t m_Code;
    const char* m_Utf8;
};

inline constexpr TextCharsetEntry TEXT_CHARSET_TABLE[] = {
    {163, "\xC2\xA3"}, {181, "\xE2\x82\xAC"}, {169, "\xC2\xA9"}, {228, "\xC3\xA4"}, {196, "\xC3\x84"},
    {226, "\xC3\xA2"}, {194, "\xC3\x82"},     {224, "\xC3\xA0"}, {192, "\xC3\x80"}, {225, "\xC3\xA1"},
    {193, "\xC3\x81"}, {197, "\xC3\xA5"},     {235, "\xC3\xAB"}, {203, "\xC3\x8B"}, {233, "\xC3\xA9"},
    {201, "\xC3\x89"}, {232, "\xC3\xA8"},     {200, "\xC3\x88"}, {234, "\xC3\xAA"}, {202, "\xC3\x8A"},
    {236, "\xC3\xAC"}, {204, "\xC3\x8C"},     {237, "\xC3\xAD"}, {205, "\xC3\x8D"}, {238, "\xC3\xAE"},
    {206, "\xC3\x8E"}, {239, "\xC3\xAF"},     {207, "\xC3\x8F"}, {246, "\xC3\xB6"}, {214, "\xC3\x96"},
    {243, "\xC3\xB3"}, {211, "\xC3\x93"},     {242, "\xC3\xB2"}, {210, "\xC3\x92"}, {245, "\xC3\xB5"},
    {213, "\xC3\x95"}, {244, "\xC3\xB4"},     {212, "\xC3\x94"}, {249, "\xC3\xB9"}, {217, "\xC3\x99"},
    {250, "\xC3\xBA"}, {218, "\xC3\x9A"},     {251, "\xC3\xBB"}, {219, "\xC3\x9B"}, {252, "\xC3\xBC"},
    {220, "\xC3\x9C"}, {231, "\xC3\xA7"},     {223, "\xC3\x9F"}, {241, "\xC3\xB1"}, {209, "\xC3\x91"},
};
static_assert(sizeof(TEXT_CHARSET_TABLE) / sizeof(TEXT_CHARSET_TABLE[0]) == 50);
