#pragma once
// The HUD's text utilities: game values turned into display text (money in the chosen
// currency, grouped numbers, speeds, lengths, temperatures, durations, G-forces, intensity
// words, the texts of the session's and of loading and saving's error codes), the HUD's
// colour tables, and the shortening of a label to a width.
//
// Every formatter writes into the caller's buffer of `capacity` bytes and always terminates
// it; a text too long is cut before the character the limit falls in (never inside a UTF-8
// character). A capacity of 0 writes nothing. Options come from the game session (none: no
// unit and no currency sign), texts from HudResourceManager::GetMLTString. Main thread only.

#include <cstddef>
#include <cstdint>

#include "hud/HudColour.h"

class GUIText;

// Any money value fits this much, sign, currency and NUL included.
constexpr size_t HUD_MONEY_TEXT_BYTES = 32;
constexpr int HUD_CURRENCY_COUNT = 10;

struct HudCurrency {
    const char* m_Prefix;  // UTF-8, "" for none
    const char* m_Suffix;
    bool m_Whole;  // whole units, grouped (else with cents)
};

// Currency 0..9 (the currency option); any other has no prefix or suffix and cents.
const HudCurrency& hud_currency(int currency);

// Money in tenths of the currency unit. With cents: 0 gives "0.00", 1..9 tenths "0.10".."0.90",
// more the decimal tenths and a "0", grouped with cents (or as whole thousands in currencies 4
// and 6); then "-" when negative, the prefix, the digits and the suffix. The game's no-value
// marker (the 32-bit 0x80000000, read signed) prints nothing.
void format_money(char* buffer, size_t capacity, int64_t money);
void format_money_in_currency(char* buffer, size_t capacity, int64_t money, int currency);
// Whole units: 0 and below one unit "0"; more m / 10 (and a "0" in currencies 4 and 6),
// grouped; sign, prefix and suffix as above.
void format_money_whole(char* buffer, size_t capacity, int64_t money);
void format_money_whole_in_currency(char* buffer, size_t capacity, int64_t money, int currency);

// "," before every group of three digits counted from the right (1234567: 1,234,567). A
// leading "-" stays in front of the groups.
void group_thousands(const char* digits, char* buffer, size_t capacity);
// "." before the last two digits and "," between the groups in front (123450: 1,234.50);
// fewer than three digits are read with leading zeros (5: 0.05).
void group_thousands_with_cents(const char* digits, char* buffer, size_t capacity);

// The value and "°C" (option 0) or "F" (option 1); unchanged, without a unit otherwise.
void format_temperature(char* buffer, size_t capacity, int value);
// Imperial: the value and "mph"; metric: value x 1648 / 1024 and "km/h"; else the value alone.
void format_speed(char* buffer, size_t capacity, int mph);
// Metric: the metres and "m"; imperial: metres x 840 / 256 and "ft"; grouped.
void format_length(char* buffer, size_t capacity, int metres);
// The same from a float, rounded to whole units before grouping.
void format_length_float(char* buffer, size_t capacity, float metres);
// "59<sec>", "1<min>", "1<min>:1<sec>" with the "HUD_MIN" and "HUD_SEC" texts.
void format_duration(char* buffer, size_t capacity, uint32_t seconds);
// "%.2fsec" of value / 100.
void format_seconds_hundredths(char* buffer, size_t capacity, uint32_t value);
// "%.2fg" of value / 100.
void format_g_force(char* buffer, size_t capacity, int value);
// "+" above 0, the number and "°".
void format_signed_degrees(char* buffer, size_t capacity, int value);
// The text of "HUD_LOW" (0) .. "HUD_ULTRA_EXTREME" (5); "Unknown" for other levels.
void intensity_word(char* buffer, size_t capacity, int level);

// The texts of the session's negative result codes (its error keys). -16382 carries the caller's
// own text: copied, empty when empty, "ERROR Error: ErrorString == NULL" when null. Unknown
// codes: the unknown-error text and the code.
void session_error_text(char* buffer, size_t capacity, int code, const char* ownText);
// The load and save error codes; -6 and -7 name the missing object. The second and third codes
// come with the status record and are not used by these codes.
void load_save_error_text(char* buffer, size_t capacity, int code, int secondCode, int thirdCode,
                          const char* objectName);

// The colour tables (RGB bytes as floats, alpha 1): ride colours 0..31, scenario group colours
// 0..10, banner text colours 0..13, message window colours 0..13. An index outside its table
// gives white and a line; it never reads the next table.
void hud_palette_colour(int index, HudColour* out);
void hud_group_colour(int index, HudColour* out);
void hud_banner_colour(int index, HudColour* out);
void hud_message_colour(int index, HudColour* out);

// `string` (a buffer of `capacity` bytes) is the text's current string. While it measures
// wider than (width - 4) x 4 at the character size and is not empty, its last character goes
// (whole, never a byte of one) and the text is set to it; a string that was cut gets "..."
// (more characters go when the buffer has no room for it) and the text is set once more. A
// string that fits is left alone.
void fit_text_to_width(char* string, size_t capacity, GUIText* text, float width, float charWidth, float charHeight);
