/*
 * Each formatter builds its text as a std::string and hands it to put, which does the bounded copy
 * into the caller's buffer. Currency and units are read from the game session on each call, so a
 * changed option shows with the next formatted text. Money is split into a magnitude, which
 * becomes digits, and a sign, which put_money sets in front again. The four colour functions share
 * one table and differ only in start offset and count. fit_text_to_width works differently: it
 * edits the caller's buffer in place and measures through the GUIText.
 */
#include "hud/HudText.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"

namespace {

// Indexed by the currency option, so the order must stay. An entry left out would be zero-filled,
// and its null prefix would break the concatenation in put_money; that is why an absent sign is ""
// here.
const HudCurrency CURRENCIES[HUD_CURRENCY_COUNT] = {
    {"\xC2\xA3", "", false}, {"$", "", false}, {"", "F", false},    {"DM", "", false}, {"Y", "", true},
    {"", "Pts", false},      {"L", "", true},  {"Dfl.", "", false}, {"", "kr", false}, {"\xE2\x82\xAC", "", false},
};
const HudCurrency NO_CURRENCY = {"", "", false};

// The game's no-value marker, read as a signed 32-bit number.
constexpr int64_t NO_VALUE_MARKER = INT32_MIN;

constexpr const char* DEGREE_SIGN = "\xC2\xB0";
constexpr const char* ELLIPSIS = "...";

// The formatters end here, so the check for a null buffer or a capacity of 0 is needed only once.
void put(char* buffer, size_t capacity, const std::string& text) {
    if (buffer != nullptr && capacity > 0)
        utf8_copy_bounded(buffer, capacity, text.c_str());
}

// Without a resource manager the placeholder stands in, so callers can append the result without a
// check of their own.
const char* text_of(const char* key) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetMLTString(key) : HUD_MISSING_TEXT;
}

// The -1 for a missing session matches no option: hud_currency answers it with NO_CURRENCY, and
// the unit tests against 0 and 1 both fail.
int currency_option() { return g_GameSession != nullptr ? g_GameSession->GetCurrency() : -1; }
int measurement_option() { return g_GameSession != nullptr ? g_GameSession->GetMeasurementUnits() : -1; }
int temperature_option() { return g_GameSession != nullptr ? g_GameSession->GetTemperatureUnits() : -1; }

std::string number(int64_t value) { return std::to_string(value); }

// Groups by position and doesn't check that the characters are digits. Only a leading '-' is set
// aside; an empty string stays empty.
std::string grouped(const std::string& digits) {
    size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    const size_t count = digits.size() - start;
    for (size_t i = 0; i < count; ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three. For
        // 1234567 that is at i = 1 and i = 4, giving 1,234,567. The i > 0 test keeps 123456 from
        // starting with a comma.
        if (i > 0 && (count - i) % 3 == 0)
            out += ',';
        out += digits[start + i];
    }
    return out;
}

// Takes a copy because it pads it. At least three digits are needed to leave one in front of the
// point: "5" becomes "005" and then "0.05", and an empty string becomes "0.00".
std::string grouped_with_cents(std::string digits) {
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return grouped(digits.substr(0, digits.size() - 2)) + "." + digits.substr(digits.size() - 2);
}

// The subtraction is done unsigned because negating the smallest int64_t would overflow; this way
// it gives 2^63.
uint64_t magnitude(int64_t value) { return value < 0 ? 0 - static_cast<uint64_t>(value) : uint64_t(value); }

// The sign, the currency and the digits; nothing at all for the no-value marker.
void put_money(char* buffer, size_t capacity, int64_t money, const HudCurrency& currency, const std::string& digits) {
    // The digits come in without a sign, so the "-" can stand before the prefix: -1234 tenths in
    // currency 1 reads "-$123.40". The marker still writes an empty string, which clears whatever
    // the buffer held.
    if (money == NO_VALUE_MARKER)
        put(buffer, capacity, "");
    else
        put(buffer, capacity, std::string(money < 0 ? "-" : "") + currency.m_Prefix + digits + currency.m_Suffix);
}

}  // namespace

const HudCurrency& hud_currency(int currency) {
    // Both entries have static storage, so the returned reference stays valid for the caller.
    return currency >= 0 && currency < HUD_CURRENCY_COUNT ? CURRENCIES[currency] : NO_CURRENCY;
}

// ---- Money --------------------------------------------------------------------------------------------

void format_money(char* buffer, size_t capacity, int64_t money) {
    format_money_in_currency(buffer, capacity, money, currency_option());
}

void format_money_in_currency(char* buffer, size_t capacity, int64_t money, int currency) {
    const HudCurrency& c = hud_currency(currency);
    // From here on only the magnitude is used; put_money looks at the signed value again for the
    // marker and the "-".
    const uint64_t m = magnitude(money);
    std::string digits;
    // The small amounts are tested before m_Whole, so 5 tenths gives "0.50" in currencies 4 and 6
    // too. From 10 tenths up, a "0" is appended to the digits instead of multiplying by ten, which
    // can't overflow: 12345 becomes "123450", shown as "$1,234.50" in currency 1 and "Y123,450" in
    // currency 4.
    if (m == 0)
        digits = "0.00";
    else if (m < 10)
        digits = "0." + std::to_string(m) + "0";
    else if (c.m_Whole)
        digits = grouped(std::to_string(m) + "0");
    else
        digits = grouped_with_cents(std::to_string(m) + "0");
    put_money(buffer, capacity, money, c, digits);
}

void format_money_whole(char* buffer, size_t capacity, int64_t money) {
    format_money_whole_in_currency(buffer, capacity, money, currency_option());
}

void format_money_whole_in_currency(char* buffer, size_t capacity, int64_t money, int currency) {
    const HudCurrency& c = hud_currency(currency);
    const uint64_t m = magnitude(money);
    // The division drops the tenths without rounding: 1239 gives "$123" in currency 1. In currency
    // 4 the "0" is added after the division, before grouping, which gives "Y1,230".
    const std::string digits = m < 10 ? "0" : grouped(std::to_string(m / 10) + (c.m_Whole ? "0" : ""));
    put_money(buffer, capacity, money, c, digits);
}

void group_thousands(const char* digits, char* buffer, size_t capacity) {
    put(buffer, capacity, grouped(digits != nullptr ? digits : ""));
}

void group_thousands_with_cents(const char* digits, char* buffer, size_t capacity) {
    // A null pointer counts as no digits and comes out as "0.00", while group_thousands turns it
    // into an empty string.
    put(buffer, capacity, grouped_with_cents(digits != nullptr ? digits : ""));
}

// ---- Measures -----------------------------------------------------------------------------------------

void format_temperature(char* buffer, size_t capacity, int value) {
    const int option = temperature_option();
    // The literal is split because C is a hexadecimal digit: written in one piece, the escape
    // would run on and take the C into it.
    const char* unit = option == 0   ? "\xC2\xB0"
                                       "C"
                       : option == 1 ? "F"
                                     : "";
    put(buffer, capacity, number(value) + unit);
}

void format_speed(char* buffer, size_t capacity, int mph) {
    const int option = measurement_option();
    // Multiplied in 64 bits before dividing, so large speeds don't overflow and the fraction is
    // lost only once: 60 gives 98880 / 1024, shown as "96km/h".
    if (option == 1)
        put(buffer, capacity, number(int64_t(mph) * 1648 / 1024) + "km/h");
    else
        put(buffer, capacity, number(mph) + (option == 0 ? "mph" : ""));
}

void format_length(char* buffer, size_t capacity, int metres) {
    const int option = measurement_option();
    // Widened because metres x 840 can exceed an int. The result is cut, not rounded: 100 metres
    // give 328.125, shown as "328ft".
    const int64_t value = option == 0 ? int64_t(metres) * 840 / 256 : metres;
    put(buffer, capacity, grouped(number(value)) + (option == 0 ? "ft" : option == 1 ? "m" : ""));
}

void format_length_float(char* buffer, size_t capacity, float metres) {
    const int option = measurement_option();
    const float value = option == 0 ? metres * 840.0f / 256.0f : metres;
    // The largest float has 39 digits before the point, so 64 bytes hold any value with its sign.
    // Here the number is rounded: 1000.6 metric reads "1,001m".
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", double(value));
    put(buffer, capacity, grouped(digits) + (option == 0 ? "ft" : option == 1 ? "m" : ""));
}

void format_duration(char* buffer, size_t capacity, uint32_t seconds) {
    // There is no hours step, so 3600 reads as 60 minutes. 125 splits into 2 and 5, and the
    // seconds aren't padded to two digits. Because zero minutes is tested first, 0 shows as zero
    // seconds rather than zero minutes.
    const uint32_t minutes = seconds / 60;
    const uint32_t rest = seconds - minutes * 60;
    std::string text;
    if (minutes == 0)
        text = std::to_string(rest) + text_of("HUD_SEC");
    else if (rest == 0)
        text = std::to_string(minutes) + text_of("HUD_MIN");
    else
        text = std::to_string(minutes) + text_of("HUD_MIN") + ":" + std::to_string(rest) + text_of("HUD_SEC");
    put(buffer, capacity, text);
}

void format_seconds_hundredths(char* buffer, size_t capacity, uint32_t value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2fsec", double(value) / 100.0);
    put(buffer, capacity, text);
}

void format_g_force(char* buffer, size_t capacity, int value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2fg", double(value) / 100.0);
    put(buffer, capacity, text);
}

void format_signed_degrees(char* buffer, size_t capacity, int value) {
    // Negative numbers bring their own "-", and 0 gets no sign.
    put(buffer, capacity, std::string(value > 0 ? "+" : "") + number(value) + DEGREE_SIGN);
}

void intensity_word(char* buffer, size_t capacity, int level) {
    static const char* const KEYS[] = {"HUD_LOW",       "HUD_MEDIUM",  "HUD_HIGH",
                                       "HUD_VERY_HIGH", "HUD_EXTREME", "HUD_ULTRA_EXTREME"};
    // The upper bound comes from the array, so a word added to KEYS is reachable without a change
    // here. The list position is the level.
    const bool known = level >= 0 && level < int(sizeof KEYS / sizeof KEYS[0]);
    put(buffer, capacity, known ? text_of(KEYS[level]) : "Unknown");
}

// ---- Error texts --------------------------------------------------------------------------------------

void session_error_text(char* buffer, size_t capacity, int code, const char* ownText) {
    // The codes have gaps (-14 is followed by -18 and -16383), so each row carries its code
    // instead of relying on its position.
    struct Row {
        int m_Code;
        const char* m_Key;
    };
    static const Row ROWS[] = {
        {-1, "HUD_ERROR_FOUNDNOTHING"},
        {-2, "HUD_ERROR_MODENOTREADY"},
        {-3, "HUD_ERROR_NOTENOUGHCASH"},
        {-4, "HUD_ERROR_TERRAFORMFAILED"},
        {-5, "HUD_ERROR_CANTREMOVETHIS"},
        {-6, "HUD_ERROR_LANDTOOFARBELOWTRACK"},
        {-7, "HUD_ERROR_TOOHIGH"},
        {-8, "HUD_ERROR_TOOLOW"},
        {-9, "HUD_ERROR_OFFMAP"},
        {-10, "HUD_ERROR_FORBIDDENBYAUTHORITY"},
        {-11, "HUD_ERROR_NOTWHILEGAMEPAUSED"},
        {-12, "HUD_ERROR_CANTRAISELAND"},
        {-13, "HUD_ERROR_LANDNOTOWNED"},
        {-14, "HUD_ERROR_TILECLEARFAILED"},
        {-18, "HUD_ERROR_RIDEPLACEMENTNOTREADY"},
        {-16383, "HUD_ERROR_NONSPECIFICERROR"},
    };
    // Handled ahead of the general use of ownText below, because here an empty text is a valid
    // answer and is copied, while for other codes an empty text counts as none.
    if (code == -16382) {
        put(buffer, capacity, ownText != nullptr ? ownText : "ERROR Error: ErrorString == NULL");
        return;
    }
    // A code listed in the table wins over ownText, which is then ignored.
    for (const Row& row : ROWS) {
        if (row.m_Code == code) {
            put(buffer, capacity, text_of(row.m_Key));
            return;
        }
    }
    // A code without a text of its own (a removal or a placement refused): the game's reason
    // says what went wrong, where there is one.
    if (ownText != nullptr && ownText[0] != '\0') {
        put(buffer, capacity, ownText);
        return;
    }
    // Reached, for example, by -15 with no text of its own: the unknown-error text followed by "
    // -15".
    put(buffer, capacity, std::string(text_of("HUD_ERROR_UNKNOWNERROR")) + " " + number(code));
}

void load_save_error_text(char* buffer, size_t capacity, int code, int secondCode, int thirdCode,
                          const char* objectName) {
    (void)secondCode;
    (void)thirdCode;
    // Ordered by code: -code - 1 turns -1 into index 0 and -7 into index 6. A new key in the
    // middle would shift the codes after it.
    static const char* const KEYS[] = {
        "HUD_ERROR_LOADSAVE_INITFAILURE",
        "HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE",
        "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE",
        "HUD_ERROR_LOADSAVE_INVALIDSCENARIODATAFILE",
        "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILEFORSAVE",
        "HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT",
        "HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT",
    };
    if (code >= -5 && code <= -1) {
        put(buffer, capacity, text_of(KEYS[-code - 1]));
    } else if (code == -6 || code == -7) {
        // A null name leaves the message ending in ": ". Zero, positive codes and those below -7
        // go on to the last branch.
        put(buffer, capacity, std::string(text_of(KEYS[-code - 1])) + ": " + (objectName != nullptr ? objectName : ""));
    } else {
        put(buffer, capacity, std::string(text_of("HUD_ERROR_LOADSAVE_UNKNOWNERROR")) + " " + number(code));
    }
}

// ---- Colour tables ------------------------------------------------------------------------------------

namespace {

// The four tables one after another: ride colours (32), group colours (11), banner colours
// (14), message colours (14).
const uint8_t COLOURS[][3] = {
    // Ride colours.
    {35, 51, 51},
    {91, 115, 115},
    {159, 175, 175},
    {51, 55, 103},
    {99, 99, 155},
    {123, 63, 171},
    {7, 51, 167},
    {43, 103, 223},
    {119, 187, 239},
    {23, 127, 119},
    {99, 187, 187},
    {23, 103, 0},
    {59, 115, 75},
    {87, 127, 51},
    {55, 159, 23},
    {111, 135, 79},
    {119, 123, 47},
    {243, 203, 27},
    {191, 139, 15},
    {119, 63, 0},
    {255, 83, 0},
    {147, 63, 0},
    {159, 115, 51},
    {111, 75, 23},
    {107, 83, 51},
    {187, 115, 83},
    {143, 39, 39},
    {115, 0, 0},
    {199, 0, 0},
    {123, 11, 63},
    {183, 39, 111},
    {235, 159, 159},
    // Scenario group colours.
    {51, 50, 49},
    {59, 115, 75},
    {115, 0, 0},
    {7, 51, 167},
    {123, 63, 171},
    {255, 83, 0},
    {251, 253, 255},
    {147, 63, 0},
    {162, 163, 164},
    {243, 203, 27},
    {153, 205, 238},
    // Banner text colours.
    {23, 35, 35},
    {159, 175, 175},
    {239, 243, 243},
    {255, 7, 0},
    {111, 207, 87},
    {255, 243, 95},
    {255, 183, 107},
    {175, 219, 195},
    {143, 211, 243},
    {215, 195, 243},
    {219, 199, 135},
    {255, 191, 191},
    {131, 207, 207},
    {155, 131, 99},
    // Message window colours.
    {23, 35, 35},
    {159, 175, 175},
    {239, 243, 243},
    {255, 7, 0},
    {111, 207, 87},
    {231, 199, 57},
    {255, 183, 107},
    {175, 219, 195},
    {143, 211, 243},
    {215, 195, 243},
    {219, 199, 135},
    {255, 191, 191},
    {131, 207, 207},
    {155, 131, 99},
};
// A row added or lost would shift the tables behind it away from the start offsets passed below.
// Only the sum is checked, so a row moved from one table to another goes unnoticed.
static_assert(sizeof COLOURS / sizeof COLOURS[0] == 32 + 11 + 14 + 14, "the four colour tables");

void table_colour(const char* table, int start, int count, int index, HudColour* out) {
    if (out == nullptr)
        return;
    // The index counts within its own table, so it has to be checked against count before start is
    // added.
    if (index < 0 || index >= count) {
        engine_log("%s: colour %d outside 0..%d, white instead", table, index, count - 1);
        *out = HudColour{{1.0f, 1.0f, 1.0f, 1.0f}};
        return;
    }
    // Group colour 2, for example, is row 32 + 2 = 34, {115, 0, 0}, and its red becomes 115 / 255,
    // about 0.451.
    const uint8_t* rgb = COLOURS[start + index];
    *out = HudColour{{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f}};
}

}  // namespace

// The start offsets are running sums of the counts: 32, 32 + 11 = 43, 43 + 14 = 57. When a table
// changes size, its count, the later offsets and the static check change with it.
void hud_palette_colour(int index, HudColour* out) { table_colour("hud_palette_colour", 0, 32, index, out); }
void hud_group_colour(int index, HudColour* out) { table_colour("hud_group_colour", 32, 11, index, out); }
void hud_banner_colour(int index, HudColour* out) { table_colour("hud_banner_colour", 43, 14, index, out); }
void hud_message_colour(int index, HudColour* out) { table_colour("hud_message_colour", 57, 14, index, out); }

// ---- Fitting ------------------------------------------------------------------------------------------

namespace {

// The start of the last UTF-8 character of the first `length` bytes.
size_t last_char_start(const char* string, size_t length) {
    // Continuation bytes have the form 10xxxxxx, so the walk goes back over them to the lead byte.
    // With "5" and a degree sign (35 C2 B0) and length 3 it returns 1. For a length above 0 the
    // result is smaller than the length, which lets the trimming loops end.
    size_t i = length;
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(string[i]) & 0xC0) != 0x80)
            break;
    }
    return i;
}

float measured_width(GUIText* text, const char* string, float charWidth, float charHeight) {
    float width = 0.0f;
    text->MeasureText(string, &width, nullptr, charWidth, charHeight);
    return width;
}

}  // namespace

void fit_text_to_width(char* string, size_t capacity, GUIText* text, float width, float charWidth, float charHeight) {
    if (string == nullptr || capacity == 0 || text == nullptr)
        return;
    // A width of 104 gives 400. Below 4 the limit is negative, so no measured width passes and the
    // loop runs until the string is empty.
    const float limit = (width - 4.0f) * 4.0f;
    size_t length = std::strlen(string);
    if (measured_width(text, text->GetText().c_str(), charWidth, charHeight) <= limit || length == 0)
        return;
    // The test above has already found the text too wide, so at least one character goes. The
    // label must be set before each measurement, since the width is taken from its text and not
    // from the buffer.
    do {
        length = last_char_start(string, length);
        string[length] = '\0';
        text->SetText(string);
    } while (length > 0 && measured_width(text, text->GetText().c_str(), charWidth, charHeight) > limit);
    const size_t dots = std::strlen(ELLIPSIS);
    // Makes room for the dots and the terminator. With capacity 8 and length 6, single-byte
    // characters go until length 4, since 4 + 3 is the first sum below 8.
    while (length > 0 && length + dots >= capacity) {
        length = last_char_start(string, length);
        string[length] = '\0';
    }
    // With a capacity of 3 or less the dots don't fit even in the emptied string, and it stays
    // empty. The <= in the loop copies the terminating NUL as well.
    if (length + dots < capacity) {
        for (size_t i = 0; i <= dots; ++i)
            string[length + i] = ELLIPSIS[i];
    }
    text->SetText(string);
}
