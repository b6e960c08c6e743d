// Music libraries: a ".m3u" list read from its file and parsed (lines with NUL, long lines,
// comments), or a folder whose entries are the input's lines (bit 0 of the first byte).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/MediaPlayers.h"

namespace {
std::string s_Folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Folder = fuzz_make_folder("music");
    return fuzz_default_flags(argc, argv, {"-max_len=8192"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> tracks;
    if ((data[0] & 1) == 0) {
        HostMusicLibrary::ParseList(text, "/music", tracks);
        const std::string list = s_Folder + "/list.m3u";
        if (fuzz_write(list, text))
            HostMusicLibrary(list).Load(tracks);
        return 0;
    }
    // A folder of the names the lines give (at most 16; names a folder cannot hold are not made).
    const std::string folder = s_Folder + "/library";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directory(folder, ec);
    size_t start = 0;
    for (int n = 0; n < 16 && start < text.size(); ++n) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string name = text.substr(start, end - start);
        start = end + 1;
        if (!name.empty() && name.size() < 200 && name.find('/') == std::string::npos &&
            name.find('\0') == std::string::npos && name != "." && name != "..")
            fuzz_write(folder + "/" + name, name);
    }
    HostMusicLibrary(folder).Load(tracks);
    return 0;
}
