// The social data file: the obfuscated XML of achievements and leaderboards, loaded from the
// documents folder as the manager does, and the same text parsed plain.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/PlatformServices.h"
#include "platform/SocialManager.h"

namespace {
std::string s_Folder;

void no_event(SocialCallbackArgs*) {}

// The records the file's entries are matched to, as the game registers them.
void register_records(SocialManager& social) {
    social.AddAchievement(1, "ACH_FIRST_PARK", "", "", "", "");
    social.AddAchievement(2, "ACH_MILLION", "", "", "", "");
    social.AddLeaderboard(1, "LB_PARK_VALUE", "", "", "", "");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Folder = fuzz_make_folder("social");
    return fuzz_default_flags(argc, argv, {"-max_len=16384"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SocialManagerHost social(&no_event, nullptr);
    social.SetDocumentsFolder(s_Folder);
    register_records(social);
    social.ParseXml(reinterpret_cast<const char*>(data), size, "fuzz");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    SocialManager::Obfuscate(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    if (!fuzz_write(social.DataFilePath(false), bytes))
        return 0;
    SocialManagerHost loaded(&no_event, nullptr);
    loaded.SetDocumentsFolder(s_Folder);
    register_records(loaded);
    loaded.Load();
    loaded.Save();
    return 0;
}
