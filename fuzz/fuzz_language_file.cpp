// Language files made from small inputs (fuzz/fuzz_language_input.h): load, then expand and
// convert the texts the input changed and the first and last ones (any other is the empty
// text at offset 0). The language is unloaded again, so that
// each input frees what it allocated.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_language_input.h"
#include "game/core/game_text.h"

namespace {

uint32_t take_u32(const uint8_t*& data, size_t& size) {
    uint8_t bytes[4] = {};
    const size_t n = size < 4 ? size : 4;
    std::memcpy(bytes, data, n);
    data += n;
    size -= n;
    return read_le32(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The argument block: the input's last bytes, last first.
    GameTextArgs args;
    for (int i = 0; i < 80; ++i)
        args.m_Bytes[i] = uint8_t(i < int(size) ? data[size - 1 - i] : 0);
    const uint8_t flags = data[0];
    const int language = data[1] % 16;
    data += 2;
    size -= 2;

    static FuzzLanguageImage s_Image;
    s_Image.Begin();
    uint16_t touched[LANGUAGE_INPUT_RECORD_MASK + 1];
    int records = 0;
    while (records < (flags & LANGUAGE_INPUT_RECORD_MASK) && size >= LANGUAGE_INPUT_RECORD_BYTES) {
        touched[records] = language_input_text_id(read_le16(data));
        s_Image.SetEntry(touched[records++], data + 2);
        data += LANGUAGE_INPUT_RECORD_BYTES;
        size -= LANGUAGE_INPUT_RECORD_BYTES;
    }
    const bool size_field = flags & LANGUAGE_INPUT_SIZE_FIELD;
    const uint32_t total = size_field ? take_u32(data, size) : 0;
    const size_t cut = (flags & LANGUAGE_INPUT_CUT) ? take_u32(data, size) : SIZE_MAX;
    s_Image.Append("", 1);  // the shared empty text
    s_Image.Append(data, size);
    const uint16_t count = uint16_t(LANGUAGE_TEXT_COUNT - ((flags & LANGUAGE_INPUT_SHORT_COUNT) ? 1 : 0));
    s_Image.SetHeader(size_field ? total : uint32_t(s_Image.Size()), count);

    game_text_unload_language();
    set_game_language(language);
    load_language_file_bytes(s_Image.Bytes(), cut < s_Image.Size() ? cut : s_Image.Size());

    char out[512];
    char utf8[1024];
    auto expand = [&](uint16_t id) {
        format_string(id, out, sizeof(out), &args);
        format_string_upper(id, out, sizeof(out), &args);
        game_charset_to_utf8(out, utf8, sizeof(utf8));
        get_string(id, utf8, sizeof(utf8));
    };
    for (int i = 0; i < records; ++i)
        expand(touched[i]);
    expand(0);
    expand(LANGUAGE_TEXT_COUNT - 1);
    game_text_unload_language();
    return 0;
}
