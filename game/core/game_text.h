#pragma once
// Game text: the 8-bit game character set, string ids, format codes, the language
// file, user strings and conversions to and from UTF-8.
// Every function that writes text takes its buffer's capacity and always terminates;
// a capacity of 0 writes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/text_codes.h"

constexpr uint16_t STRING_ID_NONE = 0xFFFF;

// String id ranges.
constexpr int LANGUAGE_TEXT_COUNT = 3493;         // ids 0 to 3492
constexpr uint16_t STRING_ID_FIXED_FIRST = 3493;  // 16 fixed-text slots
constexpr int FIXED_TEXT_COUNT = 16;
constexpr uint16_t STRING_ID_OBJECT_FIRST = 3509;  // 979 object string slots
constexpr int OBJECT_STRING_COUNT = 979;
constexpr uint16_t STRING_ID_USER_FIRST = 0x8000;  // to 0x8FFF
constexpr uint16_t STRING_ID_USER_LAST = 0x8FFF;
constexpr uint16_t STRING_ID_GUEST_NAME_FIRST = 0xA000;

constexpr int LANGUAGE_COUNT = 15;

// The 80-byte little-endian format-argument block.
struct GameTextArgs {
    uint8_t m_Bytes[80];
};
static_assert(sizeof(GameTextArgs) == 80);

// The shared block callers fill before formatting with no block of their own.
extern GameTextArgs g_CommonFormatArgs;

void game_text_args_clear(GameTextArgs& args);
void game_text_args_set_u16(GameTextArgs& args, int offset, uint16_t value);
void game_text_args_set_u32(GameTextArgs& args, int offset, uint32_t value);

// Where an expansion writes: m_End is the last byte of the buffer, kept for the
// terminator, so text is written only while m_Pos < m_End.
struct GameTextOutput {
    char* m_Pos;
    char* m_End;
};
// An output over buffer[0 .. capacity - 1]; null when capacity is 0 (nothing is written).
GameTextOutput game_text_output(char* buffer, size_t capacity);

// Reads arguments in order; a read outside the block gives 0 bytes.
struct GameTextArgCursor {
    const uint8_t* m_Bytes;
    int m_Size;
    int m_Offset;
};
GameTextArgCursor game_text_arg_cursor(const GameTextArgs* args);

// The id's text (never null: ids without text give "Null String Pointer"); user strings
// and generated guest names move the argument cursor past their own arguments.
const char* string_id_lookup(uint16_t id, GameTextArgCursor& args);
// Whether the id has a text of its own now: false for ids that would read "Null String
// Pointer" (no language loaded, an empty object, user or fixed slot, an id never issued).
bool string_id_has_text(uint16_t id);

// Expands `source` into `out`; all three cursors advance; a 0 is written at the final
// output position without advancing it. Nesting through string ids stops at 8 levels.
// Inline bytes after a control code are stepped over by their count (image ids hold
// 0s), so a text given without a length must hold all of them before its 0. With a
// length, nothing from source + length on is read, and a control sequence that does
// not fit before the last of those bytes is dropped.
void format_string_codes(const char*& source, GameTextOutput& out, GameTextArgCursor& args);
void format_string_codes(const char*& source, size_t length, GameTextOutput& out, GameTextArgCursor& args);
void format_string_into(uint16_t id, GameTextOutput& out, GameTextArgCursor& args);

// The two options text follows: code 135 gives km/h instead of mph, and the interface
// form upper-cases. The options module sets them whenever the options change; text
// never reads the options itself.
struct GameTextOptions {
    bool m_MetricSpeeds = false;
    bool m_UpperCase = false;
};
void game_text_set_options(const GameTextOptions& options);

// Expansion of a string id into game text (`args` null: the shared block).
void format_string(uint16_t id, char* out, size_t capacity, const GameTextArgs* args);
void format_string_ui(uint16_t id, char* out, size_t capacity, const GameTextArgs* args);
void format_string_upper(uint16_t id, char* out, size_t capacity, const GameTextArgs* args);

// Display (UTF-8) forms. The display buffer returned is reused by the next call.
const char* game_string_to_display(uint16_t id);
void get_string(uint16_t id, char* buffer, size_t length);
void format_two_strings(uint16_t first, uint16_t second, char* buffer, size_t length);
void game_charset_to_utf8(const char* text, char* buffer, size_t length);
void utf8_to_game_charset(const char* text, char* buffer, size_t length);
// For text the player typed (names, signs): keeps only the printable characters of the
// set, so typed text can never carry format or control codes.
void player_text_to_game_charset(const char* text, char* buffer, size_t length);

// User strings (ids 0x8000 to 0x8FFF); the reason id is left in the executor's
// error reason on failure. Flags: 0, 2, 4 or 6 argument bytes, plus 0x80 to allow
// a duplicate text.
constexpr uint8_t USER_STRING_ALLOW_DUPLICATE = 0x80;
uint16_t user_string_find_slot(const char* text, uint8_t flags);
void user_string_free(uint16_t id);
void user_strings_clear_all();

// Object strings (ids 3509 to 4487): texts held by loaded objects.
void game_text_set_object_string(uint16_t id, const char* text);
void game_text_clear_object_string(uint16_t id);

// Language choice and the language file.
void set_game_language(int index);
int game_language_index();
void load_language_file();
bool game_language_loaded();
// Why the last language file load failed ("English.lng: header cut short"); empty after a
// load that worked.
const char* game_language_error();
// Reads a language file image already in memory; false (and every text "LANGUAGE FILE
// ERROR") when it is malformed.
bool load_language_file_bytes(const void* bytes, size_t size);
// Forgets the loaded language so another can be chosen and loaded (tests, tools).
void game_text_unload_language();
// Grows whenever the language, an object string or a text option changes, so that a text
// formatted and kept aside can tell that it may read differently now.
uint32_t game_text_generation();

// Small text utilities.
// Colour number (0 to 13) of the first colour code; 1 when there is none.
int text_first_colour(const char* text);
// Copies at most length - 1 bytes and always terminates; length 0 writes nothing.
void string_copy_bounded(char* destination, const char* source, size_t length);
size_t text_length_plain(const char* text);
// -1, 0 or 1.
int string_compare(const char* a, const char* b);
int string_compare_nocase(const char* a, const char* b);
// Runs of digits compare by value.
int string_compare_natural(const char* a, const char* b, bool fold_case);
int string_compare_natural_nocase(const char* a, const char* b);
// A key whose byte order (a shorter key first where one is the start of the other, as
// std::string compares) is the order of string_compare_natural with case folding: two
// texts compare as their keys do, so a text compared often is compared by its key. A key
// holds no zero byte, so keys padded with zeros to one length still order alike.
std::string string_natural_key(const char* text);
