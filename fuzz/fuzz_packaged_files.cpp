// Resource files read raw or through the packaged scrambling: a ".sea" file's descrambling
// layer (the name keys it; reads at any position and seeks must give what the scrambler was
// given), and the rain and grab ".tga" overlays. The first byte picks the reader (bit 0) and,
// for the scrambling, the length of the name (bits 1 to 6); then the name, then the bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "game/files/filer.h"
#include "game/paint/game_view_renderer.h"

namespace {
std::string s_Resources;
std::vector<uint8_t> s_Overlay(GAME_VIEW_OVERLAY_BYTES);
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Resources = fuzz_make_folder("packaged");
    filer_set_search_path(FILER_PATH_RESOURCES, s_Resources.c_str());
    return fuzz_default_flags(argc, argv, {"-max_len=70000"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    if ((data[0] & 1) == 0) {
        if (!fuzz_write(s_Resources + "/rainlight.tga", std::string(reinterpret_cast<const char*>(data + 1), size - 1)))
            return 0;
        game_view_read_overlay("rainlight.tga", s_Overlay.data());
        return 0;
    }
    // A name of letters and digits (a file name the resource folder can hold), then ".sea".
    const size_t length = std::min<size_t>(size - 1, size_t((data[0] >> 1) & 63));
    std::string name;
    for (size_t i = 0; i < length; ++i)
        name += char("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-"[data[1 + i] % 65]);
    name += ".sea";
    const uint8_t* plain = data + 1 + length;
    const size_t bytes = size - 1 - length;
    std::vector<uint8_t> stored(plain, plain + bytes);
    filer_scramble(name.c_str(), stored.data(), stored.size());
    if (!fuzz_write(s_Resources + "/" + name, std::string(stored.begin(), stored.end())))
        return 0;
    FilerHandle* file = filer_open_read(name.c_str(), FILER_PATH_RESOURCES, true);
    if (!file)
        return 0;
    filer_set_scrambled(file);
    // Read whole, then a stretch from the middle (the key stream follows the position).
    std::vector<uint8_t> back(bytes + 1);
    const int32_t got = filer_read(file, uint32_t(bytes), back.data());
    if (got != int32_t(bytes) || std::memcmp(back.data(), plain, bytes) != 0)
        __builtin_trap();
    if (bytes > 2) {
        const int32_t at = int32_t(bytes / 3);
        filer_seek(file, at);
        if (filer_read(file, 1, back.data()) != 1 || back[0] != plain[at])
            __builtin_trap();
    }
    if (filer_load_to_memory(file) && bytes > 0) {
        filer_seek(file, 0);
        if (filer_read(file, uint32_t(bytes), back.data()) != int32_t(bytes) || std::memcmp(back.data(), plain, bytes))
            __builtin_trap();
    }
    filer_close(file);
    return 0;
}
