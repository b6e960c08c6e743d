// String expansion: the input gives the argument block and the texts of a small
// language, then every text is expanded, converted and compared.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "tests/support/LanguageFileBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameTextArgs args;
    std::memset(&args, 0, sizeof(args));
    const size_t arg_bytes = size < 80 ? size : 80;
    std::memcpy(args.m_Bytes, data, arg_bytes);
    const std::string rest(reinterpret_cast<const char*>(data) + arg_bytes, size - arg_bytes);

    // Texts separated by 0 bytes become language texts 0, 1, 2, ... and the first
    // few also user strings (slots from 1023 down).
    std::map<int, std::string> texts;
    size_t start = 0;
    for (int id = 0; start <= rest.size() && id < 64; ++id) {
        size_t end = rest.find('\0', start);
        if (end == std::string::npos)
            end = rest.size();
        texts[id] = rest.substr(start, end - start);
        start = end + 1;
    }
    game_text_unload_language();
    set_game_language(0);
    const std::string file = make_language_file(texts);
    load_language_file_bytes(file.data(), file.size());
    user_strings_clear_all();
    for (int id = 0; id < 4 && id < int(texts.size()); ++id)
        user_string_find_slot(texts[id].c_str(), uint8_t(args.m_Bytes[id] | 0x80));
    // Raw bytes in a slot, as a loaded park may hold them.
    std::memcpy(g_GameState.m_Park.m_UserStrings[0], args.m_Bytes, USER_STRING_BYTES);

    const size_t capacity = arg_bytes > 0 ? 1 + args.m_Bytes[0] % 255 : 64;
    char out[256];
    char utf8[512];
    char back[256];
    for (const auto& [id, text] : texts) {
        format_string(uint16_t(id), out, capacity, &args);
        format_string_upper(uint16_t(id), out, capacity, &args);
        game_charset_to_utf8(out, utf8, sizeof(utf8));
        utf8_to_game_charset(utf8, back, sizeof(back));
        get_string(uint16_t(id), utf8, capacity);
        text_first_colour(text.c_str());
        const char* source = text.c_str();
        GameTextOutput output = game_text_output(out, capacity);
        GameTextArgCursor cursor = game_text_arg_cursor(&args);
        format_string_codes(source, text.size() + 1, output, cursor);
        string_compare_natural(text.c_str(), texts[0].c_str(), id & 1);
        string_compare(text.c_str(), texts[0].c_str());
    }
    for (uint16_t id : {uint16_t(0x8000), uint16_t(0x83FF), uint16_t(0xA000 + size), uint16_t(3509)})
        format_string(id, out, capacity, &args);
    format_two_strings(0, 1, utf8, capacity);
    // The input read as UTF-8 typed by the player.
    player_text_to_game_charset(rest.c_str(), back, capacity);
    utf8_to_game_charset(rest.c_str(), back, capacity);
    return 0;
}
