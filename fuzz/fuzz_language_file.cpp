// Language files: load the input as a ".lng" image, then expand and convert texts.
#include <cstddef>
#include <cstdint>

#include "game/core/game_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game_text_unload_language();
    set_game_language(size > 0 ? data[0] % 16 : 0);
    load_language_file_bytes(data, size);
    GameTextArgs args;
    for (int i = 0; i < 80; ++i)
        args.m_Bytes[i] = uint8_t(i < int(size) ? data[size - 1 - i] : 0);
    char out[512];
    char utf8[1024];
    // The first texts, the last ones and a spread between them.
    for (int id = 0; id < LANGUAGE_TEXT_COUNT; id += id < 16 || id > LANGUAGE_TEXT_COUNT - 16 ? 1 : 97) {
        format_string(uint16_t(id), out, sizeof(out), &args);
        format_string_upper(uint16_t(id), out, sizeof(out), &args);
        game_charset_to_utf8(out, utf8, sizeof(utf8));
        get_string(uint16_t(id), utf8, sizeof(utf8));
    }
    return 0;
}
