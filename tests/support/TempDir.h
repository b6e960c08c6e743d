#pragma once
// A fresh folder under the system's temporary folder, removed with its contents.

#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_Path; }
    // Path of `name` inside the folder.
    std::string File(const std::string& name) const { return m_Path + "/" + name; }
    // Writes `bytes` to `name` (creating subfolders); false on failure.
    bool Write(const std::string& name, const std::string& bytes) const;
    bool Write(const std::string& name, const void* data, size_t size) const;

private:
    std::string m_Path;
};

// Reads a whole file; empty when it cannot be read.
std::string read_file(const std::string& path);
