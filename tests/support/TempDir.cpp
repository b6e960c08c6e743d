/*
 * Makes a uniquely named folder for a test and deletes it with the object. If the folder cannot be
 * made, the path stays empty and the destructor removes nothing.
 */
#include "tests/support/TempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/pwtest-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
    std::string buf = pattern;
    char* made = mkdtemp(buf.data());
    m_Path = made != nullptr ? std::string(made) : std::string();
}

TempDir::~TempDir() {
    if (!m_Path.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
}

bool TempDir::Write(const std::string& name, const std::string& bytes) const {
    return Write(name, bytes.data(), bytes.size());
}

bool TempDir::Write(const std::string& name, const void* data, size_t size) const {
    std::filesystem::path path = std::filesystem::path(m_Path) / name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    // An empty file needs no data pointer.
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    // The file is closed even after a short write, and closing can itself report a failure of
    // buffered data.
    return fclose(f) == 0 && ok;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
