#pragma once
// Scratch folders of a fuzz target, in memory where the system has a memory file system;
// they are removed when the target exits.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string>& fuzz_folders() {
    static std::vector<std::string> folders;
    return folders;
}

inline void fuzz_remove_folders() {
    std::error_code ec;
    for (const std::string& folder : fuzz_folders())
        std::filesystem::remove_all(folder, ec);
}

inline std::string fuzz_make_folder(const char* name) {
    const char* base = std::getenv("TMPDIR");
    std::string root = "/dev/shm";
    if (base && base[0])
        root = base;
    std::string pattern = root + "/pwfuzz-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        pattern = std::string("/tmp/pwfuzz-") + name + "-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
    }
    if (fuzz_folders().empty())
        std::atexit(fuzz_remove_folders);
    fuzz_folders().push_back(pattern);
    return pattern;
}
