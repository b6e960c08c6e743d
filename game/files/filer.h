#pragma once
// The game's file layer: every file the game reads or writes, named by a bare name and a
// numbered search path. Eight handles, the folder of each search path, one directory scan
// at a time, and the descrambling of packaged data files.
//
// Search paths: 0 resources (read only: no write, update, delete or rename there, and no
// full path is handed out), 1 documents (player files), 2 extended resources (writable),
// 3 photos, 4 externally accessible, 5 absolute (the name is a whole path), 6
// engine-managed. Names are plain file names: a name with a folder part, "." or "..",
// or an empty name is refused. A search path 5 name must be a path the program built:
// absolute, without "." or ".." parts, inside one of the folders of paths 0 to 4 or 6.
// A folder that is not set refuses every name (never the working folder or "/").
//
// Writes never damage a file: a write handle writes a temporary of its own beside it, which
// replaces the file only when the handle is closed with every write done
// (platform/host/AtomicFile.h); an update handle works on a copy in memory that replaces the
// file the same way at close.
//
// Main thread, except that taking and releasing handles is safe from another thread.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/files/filer_types.h"
#include "platform/host/AtomicFile.h"

constexpr int FILER_HANDLE_COUNT = 8;
constexpr int FILER_SEARCH_PATH_COUNT = 7;
constexpr int FILER_FOLDER_COUNT = 5;  // the folders of search paths 0 to 4
constexpr size_t FILER_NAME_KEPT = 63;
constexpr size_t FILER_PATH_MAX = 511;
constexpr uint32_t FILER_KEY_LENGTH = 4096;

enum FilerMode : int { FILER_MODE_READ = 0, FILER_MODE_WRITE = 1, FILER_MODE_UPDATE = 2 };

enum : uint32_t {
    FILER_FLAG_IN_USE = 0x01,
    FILER_FLAG_READ = 0x02,
    FILER_FLAG_UPDATE = 0x04,
    FILER_FLAG_BINARY = 0x08,
    FILER_FLAG_MEMORY = 0x10,
    FILER_FLAG_SCRAMBLED = 0x20,
};

// The mask of the key stream generator (the same wherever data is scrambled).
constexpr uint32_t FILER_KEYSTREAM_MASK = 0x6B2F19D3;

struct FilerHandle {
    char m_Name[128] = {};  // as given to open, at most 63 characters kept
    uint8_t m_SearchPath = 0;
    uint32_t m_Flags = 0;         // FILER_FLAG_*; a write handle has only in use (and binary)
    std::FILE* m_File = nullptr;  // the stream read (or written), null while in memory
    int32_t m_Size = 0;           // read and update: the size at open (0 missing); write: -1
    uint8_t* m_Memory = nullptr;  // the whole file of a memory-backed or update handle
    uint32_t m_MemoryPosition = 0;
    uint32_t m_MemoryCapacity = 0;
    bool m_MemoryDirty = false;      // an update handle was written to
    size_t m_UpdateRoom = 0;         // an update's memory lent from the whole reads' room (its size), else 0
    uint8_t* m_KeyStream = nullptr;  // the key of a scrambled handle (m_Key), else null
    uint32_t m_KeyLength = 0;
    uint8_t m_Key[FILER_KEY_LENGTH] = {};
    HXAtomicFile m_Writer;  // the write of a write handle
    // A held write's bytes (filer_open_write_held) and its position in them.
    bool m_Held = false;
    std::vector<uint8_t> m_HeldBytes;
    uint32_t m_HeldAt = 0;
    std::string m_FullPath;  // where an update handle is written back
};

// Found by a directory scan; readable until the next scan call.
struct FilerFileRecord {
    char m_Name[512];
    uint8_t m_SearchPath;
    uint32_t m_Size;
    uint32_t m_Date;  // modification time, seconds
};

// The one file layer.
class cGame_Utils_Filer {
public:
    FilerHandle m_Handles[FILER_HANDLE_COUNT];
    // Folders of search paths 0 to 4 and the engine-managed folder (search path 6).
    std::string m_Paths[FILER_FOLDER_COUNT];
    std::string m_EngineManaged;
};

// The global instance, made on first use; filer_create replaces it.
cGame_Utils_Filer* filer_create();
cGame_Utils_Filer* filer_get();
void filer_destroy();

// Pass 0 at construction, pass 1 before the first start-up step: clears the handles and
// the scan and logs the folders; pass 1 also makes the writable folders. The folders
// themselves are set by the program (filer_set_search_path): resources from the engine's
// resource folder, the others in the player folder.
void filer_init_paths(cGame_Utils_Filer* filer, int pass);
// Paths 0 to 4 and 6.
void filer_set_search_path(int path, const char* directory);
// The game's folders: resources in `resources`, the player's files in `player` and its
// "extended", "photos" and "external" folders (paths 0 to 4).
void filer_set_game_folders(const std::string& resources, const std::string& player);
// Files directly in the cloud container's documents folder may be named by absolute path
// (received cloud files are read from there); empty: none.
void filer_set_cloud_folder(const char* directory);
const char* filer_search_path(int path);

// A free handle or null ("Failed to assign internal handle" when all eight are open).
// Only a regular file is opened for reading or update. Waits first for a commit on its
// way (filer_close_in_background).
FilerHandle* filer_open(const char* name, int path, int mode, bool binary);
FilerHandle* filer_open_read(const char* name, int path, bool binary);
FilerHandle* filer_open_write(const char* name, int path, bool binary);
FilerHandle* filer_open_update(const char* name, int path);
// A binary write handle whose bytes are held in memory (written, sought and told there)
// and reach the temporary, made at open as for any write, only when the handle is
// closed: on the file layer's worker by filer_close_in_background, so that the game
// thread never waits for the writes themselves. A write that fails there fails the commit.
FilerHandle* filer_open_write_held(const char* name, int path);
// Closes and frees the handle (null allowed): false when a write or update could not
// replace the file (the old one then stays).
bool filer_close(FilerHandle* handle);
// Closes and frees the handle without keeping what was written: a write handle's
// temporary is deleted and the old file stays (null allowed).
void filer_discard(FilerHandle* handle);

// Commits in the background. The write of `handle` (opened for writing) goes to the file
// layer's worker, which syncs it and renames it into place, then (when `rename_to` is
// not null) renames it over `rename_to` in the same search path; the handle is freed at
// once. One commit runs at a time: a second waits for the first. The ticket (> 0) tells
// the result; 0 when nothing could be started (the write dropped, the old file kept).
uint32_t filer_close_in_background(FilerHandle* handle, const char* rename_to, int path);
enum FilerCommitResult { FILER_COMMIT_PENDING, FILER_COMMIT_DONE, FILER_COMMIT_FAILED };
// The commit's result: pending while it runs (after waiting at most `wait_ms` for it);
// done or failed once, after which (and for a ticket never given) it reads failed.
int filer_commit_result(uint32_t ticket, int wait_ms = 0);
// Waits until no commit runs (its result stays to be asked for).
void filer_wait_for_commits();
// Why the last write or update opened failed to open, write or replace its file ("cannot
// create a.tmp: Permission denied"); "" while it has not failed.
const char* filer_write_error();
// Bytes read; -1 for a null handle, 0 for a handle that does not read.
int32_t filer_read(FilerHandle* handle, uint32_t length, void* buffer);
// The next `length` bytes of a read handle held in memory, passed over as a read would
// pass them: no copy. Null (nothing moved) for a handle not in memory, one that
// descrambles its reads, or fewer bytes left.
const uint8_t* filer_read_view(FilerHandle* handle, uint32_t length);
// Bytes written (fewer when a write failed: the write then fails at close); -1 for null.
int32_t filer_write(FilerHandle* handle, uint32_t length, const void* data);
// An offset of 0 or more is a position, a negative one the end; a memory-backed handle
// clamps to its size. The new position, -1 for null.
int32_t filer_seek(FilerHandle* handle, int32_t offset);
int32_t filer_tell(FilerHandle* handle);
int32_t filer_skip(FilerHandle* handle, int32_t count);
// The file's size; a read or update handle is moved back to the start. -1 for a write
// handle or null.
int32_t filer_size(FilerHandle* handle);
// 1 when the read handle is (now) held in memory whole, else 0 (nothing changed).
int filer_load_to_memory(FilerHandle* handle);
// Builds the key stream from the handle's base name: reads then descramble. 1 or 0.
int filer_set_scrambled(FilerHandle* handle);
// Stores bytes as a scrambled file of that name holds them (the reverse of a scrambled read).
void filer_scramble(const char* name, uint8_t* bytes, size_t length);

bool filer_exists(const char* name, int path);
// Search paths 0 to 5: size (0 missing), modification time (seconds), and that time
// broken down in local time (all 0 when it cannot be; month counted from 0).
uint32_t filer_stat_size(const char* name, int path);
uint32_t filer_file_time(const char* name, int path);
void filer_file_date(const char* name, int path, uint16_t* year, uint8_t* month, uint8_t* day, uint8_t* hour,
                     uint8_t* minute, uint8_t* second);
// What tells one state of a regular file from another without reading it: a write
// replaces the file (a new inode) and any change moves its times. Search paths 0 to 5;
// false (all 0) when the file is missing or not regular.
struct FilerFileStamp {
    uint64_t m_Device = 0;
    uint64_t m_Inode = 0;
    int64_t m_Size = 0;
    int64_t m_ModifiedNs = 0;
    int64_t m_ChangedNs = 0;
    bool operator==(const FilerFileStamp&) const = default;
};
bool filer_file_stamp(const char* name, int path, FilerFileStamp* stamp);
// Deletes a regular file only: a folder, link, pipe or device under the name is left alone
// with a log line saying what it is; false then, and when the file is missing.
bool filer_delete(const char* name, int path);
// Keeps a file the game cannot use aside (atomic_file_keep_aside: "<name>.old", then
// "<name>.old-2" ..., never over an earlier one). True with the kept name in `kept` when given.
bool filer_keep_aside(const char* name, int path, std::string* kept = nullptr);
// Replaces any file of the new name.
bool filer_rename(const char* from, const char* to, int path);
// Renames only while no file of the new name exists, checked and done in one step; false
// (both files as they were) when one does or the rename fails.
bool filer_rename_no_replace(const char* from, const char* to, int path);
// 1 and the whole path in the buffer; 0 (buffer "") for resources or a path that does not fit.
int filer_full_path(char* buffer, size_t length, const char* name, int path);

// Files of search path 0 to 4 whose extension (after the last ".") starts with the mask,
// ignoring case ("*" in the mask ends the comparison); names without a ".", "config.dat"
// and ".tmp" files never match. An empty, null or "*" mask takes every entry but ".tmp"
// files. Entries come in name order.
const FilerFileRecord* filer_find_first(const char* mask, int path);
const FilerFileRecord* filer_find_next();
void filer_find_close();

// The key stream generator of scrambled data files.
void keystream_set_seed(int index, uint32_t value);
void keystream_fill(uint8_t* buffer, uint32_t length);

// The fixed file names: 0 "g1.dat" (the sprite data), 1 "plugin.idx", 2 "game.cfg", 3
// "records.idx", 4 "tracks.idx", 5 the title-screen park, 6 the build-your-own
// park, 8 the autosave, 9 to 11 the dumps; 7 and 12 on "". And the search path each is
// opened in.
const char* file_get_fixed_name(int index);
int file_get_fixed_name_path(int index);
