#include "game/files/filer.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"
#include "engine/RegularFile.h"

namespace {

cGame_Utils_Filer* s_Filer;

struct FindState {
    std::vector<FilerFileRecord> m_Records;
    size_t m_Next = 0;
};
FindState s_Find;

bool name_is_safe(const char* name) {
    if (!name || !name[0])
        return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\'))
        return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return true;
}

bool path_of(const char* name, int path, std::string& out) {
    if (path < 0 || path >= FILER_SEARCH_PATH_COUNT) {
        engine_log("Filer: search path %d invalid", path);
        return false;
    }
    if (!name_is_safe(name)) {
        engine_log("Filer: file name refused");
        return false;
    }
    const std::string& dir = filer_get()->m_Paths[path];
    if (dir.empty()) {
        // Never the working folder: a file would land wherever the game was started.
        engine_log("Filer: search path %d is not set", path);
        return false;
    }
    out = dir + "/" + name;
    return true;
}

bool ends_with(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

}  // namespace

cGame_Utils_Filer* filer_get() {
    if (!s_Filer)
        s_Filer = new cGame_Utils_Filer;
    return s_Filer;
}

void filer_destroy() {
    delete s_Filer;
    s_Filer = nullptr;
    s_Find = FindState{};
}

void filer_set_search_path(int path, const char* directory) {
    if (path < 0 || path >= FILER_SEARCH_PATH_COUNT)
        return;
    filer_get()->m_Paths[path] = directory ? directory : "";
}

const char* filer_search_path(int path) {
    if (path < 0 || path >= FILER_SEARCH_PATH_COUNT)
        return "";
    return filer_get()->m_Paths[path].c_str();
}

void filer_init_paths(cGame_Utils_Filer* filer, int pass) {
    // The folders are set by the caller; pass 1 (before the first start-up step) makes
    // the writable ones, so pass 0 has nothing left to do.
    if (!filer || pass != 1)
        return;
    std::error_code ec;
    for (int i = 1; i < FILER_SEARCH_PATH_COUNT; ++i)
        if (!filer->m_Paths[i].empty())
            std::filesystem::create_directories(filer->m_Paths[i], ec);
}

FilerHandle* filer_open_read(const char* name, int path, bool byte_mode) {
    (void)byte_mode;  // no text-mode translation on this platform
    std::string full;
    if (!path_of(name, path, full))
        return nullptr;
    std::FILE* f = open_regular_file(full.c_str());
    if (!f)
        return nullptr;
    auto* handle = new FilerHandle;
    handle->m_File = f;
    return handle;
}

FilerHandle* filer_open_write(const char* name, int path, bool byte_mode) {
    (void)byte_mode;
    std::string full;
    if (!path_of(name, path, full))
        return nullptr;
    auto* writer = new HXAtomicFile;
    if (!writer->Open(full)) {
        delete writer;
        return nullptr;
    }
    auto* handle = new FilerHandle;
    handle->m_Writer = writer;
    handle->m_File = writer->Stream();
    return handle;
}

size_t filer_read(FilerHandle* handle, size_t length, void* buffer) {
    if (!handle || !handle->m_File || handle->m_Writer || !buffer)
        return 0;
    return std::fread(buffer, 1, length, handle->m_File);
}

bool filer_write(FilerHandle* handle, size_t length, const void* bytes) {
    if (!handle || !handle->m_Writer)
        return false;
    return handle->m_Writer->Write(bytes, length);
}

bool filer_close(FilerHandle* handle) {
    if (!handle)
        return true;
    bool ok = true;
    if (handle->m_Writer) {
        ok = handle->m_Writer->Commit();
        delete handle->m_Writer;
    } else if (handle->m_File) {
        ok = std::fclose(handle->m_File) == 0;
    }
    delete handle;
    return ok;
}

size_t filer_size(FilerHandle* handle) {
    if (!handle || !handle->m_File)
        return 0;
    struct stat st;
    if (fstat(fileno(handle->m_File), &st) != 0 || st.st_size < 0)
        return 0;
    return size_t(st.st_size);
}

bool filer_exists(const char* name, int path) {
    std::string full;
    if (!path_of(name, path, full))
        return false;
    struct stat st;
    return stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

bool filer_full_path(int path, char* buffer, size_t length, const char* name) {
    if (!buffer || length == 0)
        return false;
    buffer[0] = 0;
    std::string full;
    if (!path_of(name, path, full))
        return false;
    if (full.size() + 1 > length)
        return false;
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return true;
}

bool filer_rename(const char* from, const char* to, int path) {
    std::string a, b;
    if (!path_of(from, path, a) || !path_of(to, path, b))
        return false;
    return std::rename(a.c_str(), b.c_str()) == 0;
}

bool filer_delete(const char* name, int path) {
    std::string full;
    if (!path_of(name, path, full))
        return false;
    return std::remove(full.c_str()) == 0;
}

const FilerFileRecord* filer_find_first(int path, const char* extension) {
    s_Find = FindState{};
    if (path < 0 || path >= FILER_SEARCH_PATH_COUNT || !extension)
        return nullptr;
    std::error_code ec;
    std::filesystem::directory_iterator it(filer_get()->m_Paths[path], ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::string name = it->path().filename().string();
        if (ends_with(name, ".tmp") || !ends_with(name, extension))
            continue;
        if (name.size() >= sizeof(FilerFileRecord::m_Name))
            continue;
        FilerFileRecord record{};
        std::memcpy(record.m_Name, name.c_str(), name.size() + 1);
        uintmax_t size = it->file_size(ec);
        record.m_Size = uint32_t(std::min<uintmax_t>(size, UINT32_MAX));
        struct stat st;
        if (stat(it->path().c_str(), &st) == 0)
            record.m_Date = uint32_t(st.st_mtime);
        s_Find.m_Records.push_back(record);
    }
    // Directory order is not stable: keep the scan repeatable.
    std::sort(s_Find.m_Records.begin(), s_Find.m_Records.end(),
              [](const FilerFileRecord& a, const FilerFileRecord& b) { return std::strcmp(a.m_Name, b.m_Name) < 0; });
    return filer_find_next();
}

const FilerFileRecord* filer_find_next() {
    if (s_Find.m_Next >= s_Find.m_Records.size())
        return nullptr;
    return &s_Find.m_Records[s_Find.m_Next++];
}

const char* file_get_fixed_name(int index) {
    switch (index) {
    case 0: return "g1.dat";
    case 1: return "plugin.idx";
    case 2: return "game.cfg";
    default: return "";
    }
}
