// The user defaults store: its bytes parsed, loaded from its file (a damaged one is kept
// aside) and written back with one more value.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/host/UserDefaults.h"

namespace {
std::string s_Folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Folder = fuzz_make_folder("defaults");
    return fuzz_default_flags(argc, argv, {"-max_len=4096"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t damagedAt = 0;
    host::UserDefaults::ParseStore(data, size, &damagedAt);
    const std::string path = s_Folder + "/userdefaults.bin";
    std::error_code ec;
    std::filesystem::remove(path + ".old", ec);
    if (!fuzz_write(path, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    host::UserDefaults defaults(path);
    std::string value;
    defaults.Get("UDID", value);
    defaults.Set("UDID", "0F0E", 4);
    host::UserDefaults again(path);
    if (!again.Get("UDID", value) || value != "0F0E")
        __builtin_trap();  // a store written whole must read back
    return 0;
}
