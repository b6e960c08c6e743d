// String expansion: the input gives the argument block and the texts of a small
// language, then every text is expanded, converted and compared.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_language_image.h"
#include "game/core/GameState.h"
#include "game/core/game_text.h"

namespace {

constexpr int MAX_TEXTS = 64;
constexpr int USER_STRINGS = 4;

uint16_t text_id(int index) { return uint16_t(1 + index); }

}  // namespace

// Longer inputs only add texts, each expanded several times.
FUZZ_DEFAULT_FLAGS("-max_len=1024")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameTextArgs args;
    std::memset(&args, 0, sizeof(args));
    const size_t arg_bytes = size < 80 ? size : 80;
    std::memcpy(args.m_Bytes, data, arg_bytes);
    const std::string_view rest(reinterpret_cast<const char*>(data) + arg_bytes, size - arg_bytes);

    // Texts separated by 0 bytes become language texts 1, 2, 3, ... (in a file laid out
    // as the test builder lays it out) and the first few also user strings. Text 0 stays
    // the empty text: a string code whose argument block has run out names text 0, and
    // were that a text of string codes, every input made of them would fan out until the
    // expansion's step budget (some ten milliseconds each here).
    static FuzzLanguageImage s_Image;
    std::string_view texts[MAX_TEXTS];
    int count = 0;
    s_Image.Begin();
    s_Image.Append("", 1);  // the shared empty text
    for (size_t start = 0; start <= rest.size() && count < MAX_TEXTS; ++count) {
        size_t end = rest.find('\0', start);
        if (end == std::string_view::npos)
            end = rest.size();
        texts[count] = rest.substr(start, end - start);
        s_Image.SetEntry(text_id(count), uint32_t(s_Image.BlockSize()), uint16_t(texts[count].size()));
        s_Image.Append(texts[count].data(), texts[count].size());
        s_Image.Append("", 1);
        start = end + 1;
    }
    s_Image.SetHeader();
    game_text_unload_language();
    set_game_language(0);
    load_language_file_bytes(s_Image.Bytes(), s_Image.Size());

    // Each text also on its own, in a block of its exact size, so that reading past its
    // end is an overflow.
    std::unique_ptr<char[]> copies[MAX_TEXTS];
    const char* strings[MAX_TEXTS];
    for (int id = 0; id < count; ++id) {
        copies[id].reset(new char[texts[id].size() + 1]);
        std::memcpy(copies[id].get(), texts[id].data(), texts[id].size());
        copies[id][texts[id].size()] = 0;
        strings[id] = copies[id].get();
    }
    const char* first = count > 0 ? strings[0] : "";
    static std::string s_Rest;
    s_Rest.assign(rest.data(), rest.size());

    uint16_t user_ids[USER_STRINGS];
    int users = 0;
    for (int id = 0; id < USER_STRINGS && id < count; ++id)
        user_ids[users++] = user_string_find_slot(strings[id], uint8_t(args.m_Bytes[id] | 0x80));
    // Raw bytes in a slot, as a loaded park may hold them.
    std::memcpy(g_GameState.m_Park.m_UserStrings[0], args.m_Bytes, USER_STRING_BYTES);

    const size_t capacity = arg_bytes > 0 ? 1 + args.m_Bytes[0] % 255 : 64;
    char out[256];
    char utf8[512];
    char back[256];
    for (int id = 0; id < count; ++id) {
        // The plain expansion is the first step of the upper-case one.
        format_string_upper(text_id(id), out, capacity, &args);
        game_charset_to_utf8(out, utf8, sizeof(utf8));
        utf8_to_game_charset(utf8, back, sizeof(back));
        get_string(text_id(id), utf8, capacity);
        text_first_colour(strings[id]);
        const char* source = strings[id];
        GameTextOutput output = game_text_output(out, capacity);
        GameTextArgCursor cursor = game_text_arg_cursor(&args);
        format_string_codes(source, texts[id].size() + 1, output, cursor);
        string_compare_natural(strings[id], first, id & 1);
        string_compare(strings[id], first);
    }
    for (uint16_t id : {uint16_t(0x8000), uint16_t(0x83FF), uint16_t(0xA000 + size), uint16_t(3509)})
        format_string(id, out, capacity, &args);
    format_two_strings(text_id(0), text_id(1), utf8, capacity);
    // The input read as UTF-8 typed by the player.
    player_text_to_game_charset(s_Rest.c_str(), back, capacity);
    utf8_to_game_charset(s_Rest.c_str(), back, capacity);

    // Only the slots this input filled are emptied again.
    for (int i = 0; i < users; ++i)
        user_string_free(user_ids[i]);
    user_string_free(STRING_ID_USER_FIRST);
    return 0;
}
