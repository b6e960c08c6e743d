// Scratch folders of a fuzz target, in memory where the system has a memory file system.
#pragma once

#include <cstdlib>
#include <string>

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
    return pattern;
}
