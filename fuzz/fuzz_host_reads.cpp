// Small host files: the launch still (a PNG read through libpng's simplified reader) and the
// launch video's ".duration" text. Bit 0 of the first byte picks which.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/host/HostVideoPlayer.h"
#include "platform/host/LaunchScreen.h"

namespace {
std::string s_Folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Folder = fuzz_make_folder("launch");
    return fuzz_default_flags(argc, argv, {"-max_len=65536"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        if (!fuzz_write(s_Folder + "/main.duration", bytes))
            return 0;
        const float seconds = host::HostVideoPlayer::ReadDuration(s_Folder + "/main.mp4");
        if (!(seconds >= 0.0f && seconds <= host::HostVideoPlayer::MAX_SECONDS))
            __builtin_trap();
        return 0;
    }
    if (!fuzz_write(s_Folder + "/still.png", bytes))
        return 0;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (host::LaunchScreen::ReadPicture(s_Folder + "/still.png", rgba, width, height) &&
        rgba.size() != size_t(width) * size_t(height) * 4)
        __builtin_trap();
    return 0;
}
