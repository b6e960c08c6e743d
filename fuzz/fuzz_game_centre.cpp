// The local game centre's files: "GameCentre/config.ini" (sign-in, id, alias), the player's
// XML store named after the id it gives, and a post's image. The input's parts, split at the
// mark: the config, the store, the image.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/HostGameCentre.h"

namespace {
std::string s_Folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Folder = fuzz_make_folder("centre");
    return fuzz_default_flags(argc, argv, {"-max_len=16384"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz_parts(data, size, 3);
    std::error_code ec;
    std::filesystem::remove_all(s_Folder + "/GameCentre", ec);
    std::filesystem::remove_all(s_Folder + "/Outbox", ec);
    std::filesystem::create_directories(s_Folder + "/GameCentre", ec);
    if (!fuzz_write(s_Folder + "/GameCentre/config.ini", parts[0]))
        return 0;
    host::LocalGameCentre centre(s_Folder);
    bool signedIn = false;
    centre.Authenticate([&](int error) { signedIn = error == 0; });
    host::FrameQueue::Shared().Drain();
    if (signedIn) {
        // The store of the player the config named, then read as the sign-in reads it.
        if (fuzz_write(centre.StorePath(), parts[1]))
            centre.LoadStore();
        const std::string image = s_Folder + "/image.png";
        if (fuzz_write(image, parts[2]))
            centre.Post(0, "text", image, "", [](bool) {});
    }
    host::FrameQueue::Shared().Drain();
    return 0;
}
