// Least body until the text module lands: every text is empty.
#include "game/core/game_text.h"

#include <cstring>

GameTextArgs g_CommonFormatArgs;

void game_text_args_clear(GameTextArgs& args) { std::memset(&args, 0, sizeof(args)); }
void game_text_args_set_u16(GameTextArgs& args, int offset, uint16_t value)
{
    if (offset < 0 || offset + 2 > 80) return;
    args.m_Bytes[offset] = uint8_t(value);
    args.m_Bytes[offset + 1] = uint8_t(value >> 8);
}
void game_text_args_set_u32(GameTextArgs& args, int offset, uint32_t value)
{
    game_text_args_set_u16(args, offset, uint16_t(value));
    game_text_args_set_u16(args, offset + 2, uint16_t(value >> 16));
}

static void empty(char* out, size_t capacity)
{
    if (out && capacity) out[0] = 0;
}
void format_string(uint16_t, char* out, size_t capacity, const GameTextArgs*) { empty(out, capacity); }
void format_string_ui(uint16_t, char* out, size_t capacity, const GameTextArgs*) { empty(out, capacity); }
void format_string_upper(uint16_t, char* out, size_t capacity, const GameTextArgs*) { empty(out, capacity); }
void get_string(uint16_t, char* buffer, size_t length) { empty(buffer, length); }
void format_two_strings(uint16_t, uint16_t, char* buffer, size_t length) { empty(buffer, length); }
void game_charset_to_utf8(const char*, char* buffer, size_t length) { empty(buffer, length); }
void utf8_to_game_charset(const char*, char* buffer, size_t length) { empty(buffer, length); }
uint16_t user_string_find_slot(const char*, uint8_t) { return STRING_ID_NONE; }
void user_string_free(uint16_t) {}
void user_strings_clear_all() {}
void set_game_language(int) {}
int game_language_index() { return 0; }
void load_language_file() {}
