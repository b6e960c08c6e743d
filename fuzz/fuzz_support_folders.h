#pragma once
// Scratch folders of a fuzz target, in memory where the system has a memory file system;
// they are removed when the target exits. A target that crashed (no exit handlers) leaves
// its folders: they carry the process id, and the next target to make one removes those
// of processes that no longer run.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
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

// Removes "pwfuzz-<name>-<pid>-..." folders of `root` whose process is gone.
inline void fuzz_remove_stale_folders(const std::string& root) {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pwfuzz-", 0) != 0 || !entry.is_directory(ec))
            continue;
        // The pid is the second number-only part from the end: pwfuzz-<name>-<pid>-XXXXXX.
        const size_t last = name.rfind('-');
        const size_t before = last == std::string::npos || last == 0 ? std::string::npos : name.rfind('-', last - 1);
        if (before == std::string::npos)
            continue;
        const std::string digits = name.substr(before + 1, last - before - 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const pid_t pid = pid_t(std::stol(digits));
        if (pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH)
            stale.push_back(entry.path());
    }
    for (const auto& path : stale)
        std::filesystem::remove_all(path, ec);
}

inline std::string fuzz_make_folder(const char* name) {
    const char* base = std::getenv("TMPDIR");
    std::string root = "/dev/shm";
    if (base && base[0])
        root = base;
    const std::string tail = std::string("/pwfuzz-") + name + "-" + std::to_string(getpid()) + "-XXXXXX";
    std::string pattern = root + tail;
    if (!mkdtemp(pattern.data())) {
        root = "/tmp";
        pattern = root + tail;
        if (!mkdtemp(pattern.data()))
            std::abort();
    }
    if (fuzz_folders().empty()) {
        fuzz_remove_stale_folders(root);
        std::atexit(fuzz_remove_folders);
    }
    fuzz_folders().push_back(pattern);
    return pattern;
}
