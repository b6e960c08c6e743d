#pragma once
// A file in memory with a path, for readers that take a path: each input is written into one
// memfd that stays open for the whole run, so no file is left behind and no disk is touched.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

class FuzzMemoryFile {
public:
    FuzzMemoryFile() {
        m_Fd = memfd_create("fuzz-input", 0);
        if (m_Fd < 0)
            std::abort();
        std::snprintf(m_Path, sizeof(m_Path), "/proc/self/fd/%d", m_Fd);
    }

    // The file's path once it holds exactly `size` bytes of `data`.
    const char* Hold(const uint8_t* data, size_t size) {
        if (ftruncate(m_Fd, 0) != 0 || (size > 0 && pwrite(m_Fd, data, size, 0) != static_cast<ssize_t>(size)))
            std::abort();
        return m_Path;
    }

private:
    int m_Fd = -1;
    char m_Path[40] = {};
};
