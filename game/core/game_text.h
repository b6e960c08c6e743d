#pragma once
// Game text: the 8-bit game character set, string ids, format codes, the language
// file, user strings and conversions to and from UTF-8.
// Every function that writes text takes its buffer's capacity and always terminates.
#include <cstddef>
#include <cstdint>

constexpr uint16_t STRING_ID_NONE = 0xFFFF;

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

// Expansion of a string id into game text (`args` null: the shared block).
void format_string(uint16_t id, char* out, size_t capacity, const GameTextArgs* args);
void format_string_ui(uint16_t id, char* out, size_t capacity, const GameTextArgs* args);
void format_string_upper(uint16_t id, char* out, size_t capacity, const GameTextArgs* args);

// Display (UTF-8) forms.
void get_string(uint16_t id, char* buffer, size_t length);
void format_two_strings(uint16_t first, uint16_t second, char* buffer, size_t length);
void game_charset_to_utf8(const char* text, char* buffer, size_t length);
void utf8_to_game_charset(const char* text, char* buffer, size_t length);

// User strings (ids 0x8000 to 0x8FFF); the reason id is left in the executor's
// error reason on failure.
uint16_t user_string_find_slot(const char* text, uint8_t flags);
void user_string_free(uint16_t id);
void user_strings_clear_all();

// Language choice and the language file.
void set_game_language(int index);
int game_language_index();
void load_language_file();
