#pragma once
// The game's file layer: files by name within numbered search paths.
// Search paths: 0 resources, 1 documents (player files), 2 extended resources
// (writable), 3 photos, 4 externally accessible. Names are plain file names; a name
// with a folder part, "..", or an empty name is refused.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

constexpr int FILER_SEARCH_PATH_COUNT = 5;

class HXAtomicFile;

struct FilerHandle {
    std::FILE* m_File = nullptr;       // the stream read, or written (a PNG writer streams to it)
    HXAtomicFile* m_Writer = nullptr;  // a write: the file replaces the old one at close
};

struct FilerFileRecord {
    char m_Name[256];
    uint32_t m_Size;
    uint32_t m_Date;
};

// The one file layer (created by the game interface; the folders can be set directly).
class cGame_Utils_Filer {
public:
    std::string m_Paths[FILER_SEARCH_PATH_COUNT];
};

cGame_Utils_Filer* filer_get();
void filer_destroy();

// Pass 0 at construction, pass 1 before the first start-up step: resources from the
// engine's resource folder, documents and extended resources in the player folder.
void filer_init_paths(cGame_Utils_Filer* filer, int pass);
void filer_set_search_path(int path, const char* directory);
const char* filer_search_path(int path);

// Only a regular file is opened for reading (a pipe or folder of that name is refused).
FilerHandle* filer_open_read(const char* name, int path, bool byte_mode);
// A write goes to "<name>.tmp" and replaces the file only when the handle is closed with
// every write done (engine/AtomicFile.h); until then, and after a failure, the old file stays.
FilerHandle* filer_open_write(const char* name, int path, bool byte_mode);
size_t filer_read(FilerHandle* handle, size_t length, void* buffer);
// Returns false when not every byte was written; the write then fails at close.
bool filer_write(FilerHandle* handle, size_t length, const void* bytes);
// Returns false when a write failed or could not replace the old file (which then stays).
bool filer_close(FilerHandle* handle);
bool filer_exists(const char* name, int path);
// Size of an open file (0 when unknown); the read position is kept.
size_t filer_size(FilerHandle* handle);
bool filer_full_path(int path, char* buffer, size_t length, const char* name);
bool filer_rename(const char* from, const char* to, int path);
bool filer_delete(const char* name, int path);

// Files of a search path whose names end in the extension (".tmp" files never match).
const FilerFileRecord* filer_find_first(int path, const char* extension);
const FilerFileRecord* filer_find_next();

// 0 "g1.dat" (the sprite data), 1 "plugin.idx", 2 "game.cfg", 5 the title-screen park;
// others "".
const char* file_get_fixed_name(int index);
