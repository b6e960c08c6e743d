/*
 * Gives the game its files by name and search path, through a fixed pool of handles. path_of
 * checks each name and makes the full path; filer_open then sets up a read stream, an atomic
 * writer or, for an update, a copy in memory, and the read, write and seek calls pick their branch
 * by which of these the handle holds. Closing commits or writes back, discarding drops. A held
 * write can be committed by a worker, one at a time, and filer_open waits for it first. Handles,
 * spare read memory and the cloud folder have locks of their own.
 */
#include "game/files/filer.h"

#include <fcntl.h>
#include <sanitizer/asan_interface.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/game_utils.h"
#include "platform/host/RegularFile.h"

namespace {

// Made on the first filer_get and deleted by filer_destroy. The handles live inside it, so
// destroying it ends every handle pointer given out.
cGame_Utils_Filer* s_Filer;
// Handles are taken and released from the cloud thread too. Which are taken is kept
// here under the lock: a handle's own flags belong to the thread that holds it.
std::mutex s_HandleMutex;
bool s_HandleTaken[FILER_HANDLE_COUNT];

// The one directory scan. filer_find_first fills m_Records completely and m_Next is the index of
// the record to give out next; returned pointers point into m_Records.
struct ScanState {
    bool m_Open = false;
    std::vector<FilerFileRecord> m_Records;
    size_t m_Next = 0;
};
ScanState s_Scan;

// Two words of generator state shared by all keys. keystream_fill moves them on, so both seeds
// have to be set before a fill whose bytes must be repeatable.
struct KeyStream {
    uint32_t m_Seed[2] = {0, 0};
};
KeyStream s_KeyStream;

// Accepts one plain path component. A separator or ".." would let the joined path leave the folder
// it is put in, and "." would name the folder itself.
bool name_is_safe(const char* name) {
    if (!name || !name[0])
        return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\'))
        return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return true;
}

// An absolute path without "." or ".." parts or empty parts.
bool path_is_plain(const std::string& path) {
    // Refuses relative paths, "/" alone and a trailing slash, so the loop starts on a first part
    // after the leading slash.
    if (path.size() < 2 || path[0] != '/' || path.back() == '/')
        return false;
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // For "/a//b" the first part is "a"; the next search starts at index 3 and finds the slash
        // right there, which gives an empty part and refuses the path.
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The engine managed folder is kept outside m_Paths. The caller has to rule out
// FILER_PATH_ABSOLUTE and numbers out of range first, as path_of and absolute_name_is_known do.
const std::string& folder_of(const cGame_Utils_Filer* filer, int path) {
    return path == FILER_PATH_ENGINE_MANAGED ? filer->m_EngineManaged : filer->m_Paths[path];
}

// The cloud container's documents folder (the cloud service's thread reads files there).
std::mutex s_CloudFolderMutex;
std::string s_CloudFolder;

bool file_is_directly_in(const std::string& path, const std::string& folder) {
    if (folder.empty())
        return false;
    // n is the folder's length without a final slash. For folder "/save/" n is 5: "/save/a.dat"
    // passes, "/saves/a.dat" fails because path[5] is "s", and "/save/x/a.dat" fails on its second
    // slash.
    const size_t n = folder.size() - (folder.back() == '/' ? 1 : 0);
    return path.size() > n + 1 && path.compare(0, n, folder, 0, n) == 0 && path[n] == '/' &&
           path.find('/', n + 1) == std::string::npos;
}

// A search path 5 name: a path the program built, inside one of its folders.
bool absolute_name_is_known(const char* name) {
    if (!name || std::strlen(name) > FILER_PATH_MAX)
        return false;
    const std::string path = name;
    if (!path_is_plain(path))
        return false;
    {
        std::lock_guard<std::mutex> lock(s_CloudFolderMutex);
        if (file_is_directly_in(path, s_CloudFolder))
            return true;
    }
    const cGame_Utils_Filer* filer = filer_get();
    for (int i = 0; i < FILER_SEARCH_PATH_COUNT; ++i) {
        if (i == FILER_PATH_ABSOLUTE)
            continue;
        const std::string& folder = folder_of(filer, i);
        if (folder.empty())
            continue;
        // The same direct-child test as for the cloud folder: a file deeper inside a search folder
        // is refused too.
        const size_t n = folder.size() - (folder.back() == '/' ? 1 : 0);
        if (path.size() > n + 1 && path.compare(0, n, folder, 0, n) == 0 && path[n] == '/' &&
            path.find('/', n + 1) == std::string::npos)
            return true;
    }
    return false;
}

// Why the last write through the layer failed, for the lines that tell the player. One per
// thread: the cloud and other threads write files of their own beside the game's.
thread_local std::string s_WriteError;

// Keeps a failed write's reason (the first one since its open).
void note_write_error(const std::string& reason) {
    // An empty s_WriteError means no failure yet, so a failure that comes without a text is given
    // one here; otherwise it would read as success.
    if (s_WriteError.empty())
        s_WriteError = reason.empty() ? "the write failed" : reason;
}

// Turns a name and search path into the full path in `out`, which may be used only when this
// returns true. For FILER_PATH_ABSOLUTE the name is the whole path and must lie in a known folder;
// for the others it is one component joined to the folder, so "a.sv6" in "/p" gives "/p/a.sv6".
bool path_of(const char* name, int path, std::string& out) {
    if (path < 0 || path >= FILER_SEARCH_PATH_COUNT) {
        engine_log("Filer: search path %d invalid", path);
        return false;
    }
    if (path == FILER_PATH_ABSOLUTE) {
        if (!absolute_name_is_known(name)) {
            engine_log("Filer: path refused");
            return false;
        }
        out = name;
        return true;
    }
    if (!name_is_safe(name)) {
        engine_log("Filer: file name refused");
        return false;
    }
    const std::string& dir = folder_of(filer_get(), path);
    if (dir.empty()) {
        // Never the working folder or "/": a file would land wherever the game was started.
        engine_log("Filer: search path %d is not set", path);
        return false;
    }
    out = dir + "/" + name;
    if (out.size() > FILER_PATH_MAX) {
        engine_log("Filer: path too long");
        return false;
    }
    return true;
}

// stat follows links, so a link to a regular file counts as one; folders and devices do not.
bool stat_regular(const std::string& full, struct stat& st) {
    return stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Sizes and positions in the handle calls are int32_t, so a file of 3 GB is reported as INT32_MAX
// instead of wrapping to a negative number.
int32_t clamp_size(off_t size) { return size < 0 ? 0 : size > INT32_MAX ? INT32_MAX : int32_t(size); }

// The room of the last whole read given back at close, for the next whole read: park and
// dump loads read megabytes, and fresh memory for each cost a page fault every 4 KB. While
// spare it is poisoned for the address sanitizer, and while lent so is what lies past the
// file's end, so a read through a closed handle or past the end is still found. Whole reads
// may come from any thread.
std::mutex s_ReadSpareMutex;
uint8_t* s_ReadSpare = nullptr;
size_t s_ReadSpareBytes = 0;
constexpr size_t READ_SPARE_MAX_BYTES = size_t(32) << 20;

// Lends at least `size` bytes, from the spare if it is large enough, else fresh. *room is the real
// size of the block and must come back with it to give_back_read_room: the poisoning and the
// choice of which spare to keep both go by it. Null when malloc fails.
uint8_t* take_read_room(size_t size, size_t* room) {
    uint8_t* memory = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_ReadSpareMutex);
        if (s_ReadSpare && s_ReadSpareBytes >= size) {
            memory = s_ReadSpare;
            *room = s_ReadSpareBytes;
            // Cleared under the lock, so ownership moves to this caller and a second thread cannot
            // be lent the same block.
            s_ReadSpare = nullptr;
            s_ReadSpareBytes = 0;
        }
    }
    if (memory) {
        // Just the bytes asked for are opened up; with 2 MB wanted from a 5 MB spare, the last 3
        // MB stay poisoned.
        ASAN_UNPOISON_MEMORY_REGION(memory, size);
        return memory;
    }
    *room = size;
    return static_cast<uint8_t*>(std::malloc(size));
}

void give_back_read_room(uint8_t* memory, size_t room) {
    if (!memory)
        return;
    // A block above 32 MiB is not kept, so one huge file does not hold its memory for good. Such a
    // block was never the spare, so no part of it is poisoned when it is freed.
    if (room > READ_SPARE_MAX_BYTES) {
        std::free(memory);
        return;
    }
    // Poisoned before it can become the spare: once it is published another thread may take and
    // unpoison it, and poisoning it then would hit memory in use.
    ASAN_POISON_MEMORY_REGION(memory, room);
    uint8_t* dropped = memory;
    size_t dropped_bytes = room;
    {
        std::lock_guard<std::mutex> lock(s_ReadSpareMutex);
        // The larger room is kept.
        if (!s_ReadSpare || s_ReadSpareBytes < room) {
            // After the swap `dropped` is the old spare, or null if there was none. With a 2 MB
            // spare, a returned 5 MB block replaces it and the 2 MB are freed; a returned 1 MB
            // block is itself freed.
            std::swap(dropped, s_ReadSpare);
            std::swap(dropped_bytes, s_ReadSpareBytes);
        }
    }
    if (dropped) {
        // The allocator gets the block back unpoisoned, and the free runs outside the lock.
        ASAN_UNPOISON_MEMORY_REGION(dropped, dropped_bytes);
        std::free(dropped);
    }
}

// Brings a handle back to its empty state and gives up its memory. It does not close m_File, so
// the caller must have closed, committed or moved the stream away before.
void reset_handle(FilerHandle& h) {
    h.m_Name[0] = 0;
    h.m_SearchPath = 0;
    h.m_File = nullptr;
    h.m_Size = 0;
    // The memory goes back the way it came: a whole read and an update still in lent memory return
    // it to the spare with its full room, while an update that has grown owns a malloc block. This
    // has to run before the flags, capacity and room are cleared, as they decide the branch.
    if ((h.m_Flags & FILER_FLAG_MEMORY) && (h.m_Flags & FILER_FLAG_READ))
        give_back_read_room(h.m_Memory, h.m_MemoryCapacity);
    else if (h.m_UpdateRoom != 0)
        give_back_read_room(h.m_Memory, h.m_UpdateRoom);
    else
        std::free(h.m_Memory);
    h.m_UpdateRoom = 0;
    h.m_Flags = 0;
    h.m_Memory = nullptr;
    h.m_MemoryPosition = 0;
    h.m_MemoryCapacity = 0;
    h.m_MemoryDirty = false;
    h.m_KeyStream = nullptr;
    h.m_KeyLength = 0;
    h.m_FullPath.clear();
    h.m_Held = false;
    h.m_HeldBytes = {};
    h.m_HeldAt = 0;
}

// Lends the first free slot, or null when all FILER_HANDLE_COUNT are taken. s_HandleTaken[i]
// speaks for m_Handles[i], so both are changed together under the lock.
FilerHandle* take_handle() {
    cGame_Utils_Filer* filer = filer_get();  // made outside the lock: making it takes the lock
    std::lock_guard<std::mutex> lock(s_HandleMutex);
    for (int i = 0; i < FILER_HANDLE_COUNT; ++i) {
        if (!s_HandleTaken[i]) {
            s_HandleTaken[i] = true;
            FilerHandle& h = filer->m_Handles[i];
            reset_handle(h);
            h.m_Flags = FILER_FLAG_IN_USE;
            return &h;
        }
    }
    return nullptr;
}

// Resetting clears FILER_FLAG_IN_USE, so is_handle refuses the pointer until the slot is lent
// again. The holder must drop its pointer here, as the slot may soon belong to someone else. The
// spare's lock is taken inside this one, so code holding the spare's lock must not ask for the
// handle lock.
void release_handle(FilerHandle* h) {
    std::lock_guard<std::mutex> lock(s_HandleMutex);
    reset_handle(*h);
    if (s_Filer && h >= s_Filer->m_Handles && h < s_Filer->m_Handles + FILER_HANDLE_COUNT)
        s_HandleTaken[h - s_Filer->m_Handles] = false;
}

// The gate of the calls that take a handle: the pointer must lie in the current pool and be in
// use. Null, closed handles and handles of a destroyed pool are turned away here.
bool is_handle(const FilerHandle* handle) {
    if (!handle || !s_Filer)
        return false;
    const FilerHandle* first = s_Filer->m_Handles;
    return handle >= first && handle < first + FILER_HANDLE_COUNT && (handle->m_Flags & FILER_FLAG_IN_USE);
}

bool mask_matches(const char* mask, const std::string& name) {
    // A mask is an extension without its dot. An empty mask or one starting with "*" takes every
    // name, even names without a dot and "config.dat", which the other masks leave out.
    if (!mask || !mask[0] || mask[0] == '*')
        return true;
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || name == "config.dat")
        return false;
    const char* ext = name.c_str() + dot + 1;
    for (const char* m = mask; *m; ++m, ++ext) {
        if (*m == '*')
            return true;
        // ASCII letters differ from their other case by 0x20 alone: mask "sv6" meets "Park.SV6" as
        // "s" ^ "S" = 0x20, "v" ^ "V" = 0x20 and "6" equal to "6".
        if (*ext == 0 || (*m != *ext && (*m ^ *ext) != 0x20))
            return false;
    }
    return true;
}

bool ends_with(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// n must be 1 to 31: for 0 the left shift would be by 32, which C++ leaves undefined.
uint32_t rotr32(uint32_t v, unsigned n) { return v >> n | v << (32 - n); }

// Descrambles bytes that were stored from file position `position` on.
void descramble(const FilerHandle* h, uint8_t* bytes, size_t length, uint64_t position) {
    // A scrambled handle's key is always FILER_KEY_LENGTH long: the constant length lets the
    // key positions be masked instead of divided for each byte.
    if (h->m_KeyLength != FILER_KEY_LENGTH)
        return;
    const uint8_t* k = h->m_KeyStream;
    constexpr uint64_t L = FILER_KEY_LENGTH;
    for (size_t i = 0; i < length; ++i) {
        // The key position comes from the place in the file, not in this buffer, so a read may
        // start anywhere and still descramble correctly.
        const uint64_t p = position + i;
        uint8_t b = bytes[i];
        // Undoes filer_scramble's three steps in reverse order. With key bytes 7, 1 and 2 at 7p,
        // 3p and 7p + 1, clear 5 is stored as 5 - 7 = 254, ^ 1 = 255, + 2 = 1; here 1 - 2 = 255, ^
        // 1 = 254, + 7 = 5, all modulo 256.
        b = uint8_t(b - k[(7 * p + 1) % L]);
        b = uint8_t(b ^ k[(3 * p) % L]);
        b = uint8_t(b + k[(7 * p) % L]);
        bytes[i] = b;
    }
}

}  // namespace

// ---- The instance and its folders -------------------------------------------------

cGame_Utils_Filer* filer_create() {
    // An instance already there goes first, together with its handles and folders.
    filer_destroy();
    s_Filer = new cGame_Utils_Filer;
    return s_Filer;
}

cGame_Utils_Filer* filer_get() {
    if (!s_Filer)
        filer_create();
    return s_Filer;
}

void filer_destroy() {
    // Quitting waits for a commit on its way, so the file it writes is whole.
    filer_wait_for_commits();
    if (s_Filer) {
        for (FilerHandle& h : s_Filer->m_Handles) {
            if (h.m_Flags & FILER_FLAG_IN_USE) {
                // A write handle's m_File is the writer's own stream, so it is closed here only
                // when no writer is open; closing it twice would be undefined. Writes still open
                // are aborted, and changed updates are dropped without being written back.
                if (h.m_File && !h.m_Writer.IsOpen())
                    std::fclose(h.m_File);
                h.m_Writer.Abort();
            }
            reset_handle(h);
        }
    }
    delete s_Filer;
    s_Filer = nullptr;
    s_Scan = ScanState{};
    std::lock_guard<std::mutex> lock(s_HandleMutex);
    std::fill(std::begin(s_HandleTaken), std::end(s_HandleTaken), false);
}

void filer_set_cloud_folder(const char* directory) {
    std::lock_guard<std::mutex> lock(s_CloudFolderMutex);
    // A null or too long folder is stored as empty, and file_is_directly_in matches nothing in an
    // empty folder.
    s_CloudFolder = directory && std::strlen(directory) <= FILER_PATH_MAX ? directory : "";
}

void filer_set_search_path(int path, const char* directory) {
    cGame_Utils_Filer* filer = filer_get();
    std::string value = directory ? directory : "";
    // A path that is too long is dropped whole rather than cut, since a cut path could name
    // another folder. path_of then refuses the search path as not set.
    if (value.size() > FILER_PATH_MAX)
        value.clear();
    if (path >= 0 && path < FILER_FOLDER_COUNT)
        filer->m_Paths[path] = value;
    else if (path == FILER_PATH_ENGINE_MANAGED)
        filer->m_EngineManaged = value;
}

// The player's other folders hang below the documents folder: with player "/p", photos go to
// "/p/photos". This sets the names alone; the folders are made by filer_init_paths in pass 1.
void filer_set_game_folders(const std::string& resources, const std::string& player) {
    filer_set_search_path(FILER_PATH_RESOURCES, resources.c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, player.c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, (player + "/extended").c_str());
    filer_set_search_path(FILER_PATH_PHOTOS, (player + "/photos").c_str());
    filer_set_search_path(FILER_PATH_EXTERNAL, (player + "/external").c_str());
}

// The pointer is into the instance's string, so it holds until that search path is set again or
// the instance is destroyed.
const char* filer_search_path(int path) {
    if (path >= 0 && path < FILER_FOLDER_COUNT)
        return filer_get()->m_Paths[path].c_str();
    if (path == FILER_PATH_ENGINE_MANAGED)
        return filer_get()->m_EngineManaged.c_str();
    return "";
}

void filer_init_paths(cGame_Utils_Filer* filer, int pass) {
    if (!filer)
        return;
    filer_find_close();
    engine_log(
        "File paths:\nDocuments:%s\nResources:%s\nExtended Resources:%s\nPhoto Path: %s\nExternally accessible: %s",
        filer->m_Paths[1].c_str(), filer->m_Paths[0].c_str(), filer->m_Paths[2].c_str(), filer->m_Paths[3].c_str(),
        filer->m_Paths[4].c_str());
    if (pass != 1)
        return;
    std::error_code ec;
    // Starts at 1 because entry 0 is the resources folder, which this layer reads but does not
    // write. A folder that cannot be made is not reported here.
    for (int i = 1; i < FILER_FOLDER_COUNT; ++i)
        if (!filer->m_Paths[i].empty())
            std::filesystem::create_directories(filer->m_Paths[i], ec);
}

// ---- Opening and closing ---------------------------------------------------------

FilerHandle* filer_open(const char* name, int path, int mode, bool binary) {
    if (mode < FILER_MODE_READ || mode > FILER_MODE_UPDATE)
        return nullptr;
    // A file opened while a commit is on its way may be the one it writes or replaces.
    filer_wait_for_commits();
    // Reads leave the last write's reason alone, so a file read between a failed save and its
    // message does not wipe the text.
    if (mode != FILER_MODE_READ)
        s_WriteError.clear();
    FilerHandle* h = take_handle();
    if (!h) {
        engine_log("Failed to assign internal handle");
        if (mode != FILER_MODE_READ)
            note_write_error("no file handle is free");
        return nullptr;
    }
    if (name) {
        std::strncpy(h->m_Name, name, FILER_NAME_KEPT);
        // strncpy writes no end when the name fills the room. The kept name matters beyond
        // display: filer_set_scrambled derives the key from it.
        h->m_Name[FILER_NAME_KEPT] = 0;
    }
    h->m_SearchPath = uint8_t(path);
    if (mode == FILER_MODE_READ)
        h->m_Flags |= FILER_FLAG_READ;
    if (mode == FILER_MODE_UPDATE)
        h->m_Flags |= FILER_FLAG_UPDATE;
    if (binary || mode == FILER_MODE_UPDATE)
        h->m_Flags |= FILER_FLAG_BINARY;

    std::string full;
    // Resources can be opened for reading only. The refusal comes before anything is opened, so
    // releasing the handle is all the cleanup needed.
    if (!path_of(name, path, full) || (path == FILER_PATH_RESOURCES && mode != FILER_MODE_READ)) {
        if (mode != FILER_MODE_READ)
            note_write_error("the file name or its folder is refused");
        release_handle(h);
        return nullptr;
    }
    if (mode == FILER_MODE_WRITE) {
        // A write handle has neither the read nor the update flag, so filer_read gives 0 and
        // filer_size gives -1 for it.
        h->m_Size = -1;
        if (!h->m_Writer.Open(full)) {
            note_write_error(h->m_Writer.GetError());
            release_handle(h);
            return nullptr;
        }
        // Borrowed from the writer for seeking and telling. The writer keeps ownership, so this
        // stream must not be closed through m_File while the writer is open.
        h->m_File = h->m_Writer.Stream();
        return h;
    }
    std::FILE* f = open_regular_file(full.c_str());
    if (!f) {
        release_handle(h);
        return nullptr;
    }
    struct stat st;
    h->m_Size = fstat(fileno(f), &st) == 0 ? clamp_size(st.st_size) : 0;
    if (mode == FILER_MODE_READ) {
        h->m_File = f;
        return h;
    }
    // An update works on a copy in memory: the file is replaced whole at close, so a
    // failure half way never leaves it damaged. The copy is lent from the whole reads' room
    // (a dump's resume stamp updates two megabytes); its capacity is the file's size, as
    // what lies past it is poisoned while lent.
    const uint32_t size = uint32_t(h->m_Size);
    // An empty file still gets one byte: malloc(0) may return null, which would look like a
    // failure, and a non-null m_Memory is what makes the read, write and seek calls treat this as
    // a memory handle.
    h->m_Memory = take_read_room(size ? size : 1, &h->m_UpdateRoom);
    bool ok = h->m_Memory && std::fread(h->m_Memory, 1, size, f) == size;
    std::fclose(f);
    if (!ok) {
        release_handle(h);
        return nullptr;
    }
    h->m_MemoryCapacity = size ? size : 1;
    // Kept because the stream is closed by now: filer_close writes the copy back to this path.
    h->m_FullPath = full;
    return h;
}

FilerHandle* filer_open_read(const char* name, int path, bool binary) {
    return filer_open(name, path, FILER_MODE_READ, binary);
}
FilerHandle* filer_open_write(const char* name, int path, bool binary) {
    return filer_open(name, path, FILER_MODE_WRITE, binary);
}
FilerHandle* filer_open_update(const char* name, int path) { return filer_open(name, path, FILER_MODE_UPDATE, true); }

namespace {

// The buffer of the last held write, back from the worker: the next one reuses its room
// (a park file is megabytes). Main thread.
std::vector<uint8_t> s_HeldSpare;

}  // namespace

// Opens a write whose bytes gather in m_HeldBytes, so it can seek back and overwrite before
// anything reaches the writer. They are written at filer_close, or travel to the worker with
// filer_close_in_background.
FilerHandle* filer_open_write_held(const char* name, int path) {
    FilerHandle* h = filer_open(name, path, FILER_MODE_WRITE, true);
    if (!h)
        return nullptr;
    h->m_Held = true;
    h->m_HeldBytes = std::move(s_HeldSpare);
    // A moved-from vector has no promised content, so the spare is set empty by hand. The clear
    // below drops the old bytes but keeps their capacity, which is the point of the reuse.
    s_HeldSpare = {};
    h->m_HeldBytes.clear();
    h->m_HeldAt = 0;
    return h;
}

// Ends the handle and tells whether its data was stored. A pointer that is no open handle gives
// true, so closing null counts as success.
bool filer_close(FilerHandle* handle) {
    if (!is_handle(handle))
        return true;
    bool ok = true;
    if (handle->m_Writer.IsOpen()) {
        // The held bytes must be in the writer before the commit, as until now none of them were.
        if (handle->m_Held && !handle->m_HeldBytes.empty())
            handle->m_Writer.Write(handle->m_HeldBytes.data(), handle->m_HeldBytes.size());
        ok = handle->m_Writer.Commit();
        if (!ok)
            note_write_error(handle->m_Writer.GetError());
    } else if (handle->m_File) {
        // Reached by streams opened for reading. A read loaded to memory has no stream any more
        // and skips all three branches.
        ok = std::fclose(handle->m_File) == 0;
    } else if ((handle->m_Flags & FILER_FLAG_UPDATE) && handle->m_MemoryDirty) {
        // An update that wrote nothing leaves the file alone, so its modification time does not
        // change.
        std::string error;
        ok = write_file_atomic(handle->m_FullPath, handle->m_Memory, uint32_t(handle->m_Size), &error);
        if (!ok)
            note_write_error(error);
    }
    // Comes last because the branches above still use the handle's writer, memory and path.
    release_handle(handle);
    return ok;
}

// ---- Commits in the background ----

namespace {

// One worker with at most one commit running. Tickets count from 1, which leaves 0 free to mean
// none. A result waits in m_Results until filer_commit_result asks for its ticket.
struct BackgroundCommits {
    HXBackgroundCommit m_Worker;
    uint32_t m_Running = 0;  // the ticket on the worker, 0 none
    uint32_t m_LastTicket = 0;
    std::vector<std::pair<uint32_t, bool>> m_Results;  // finished, not asked for yet
};
BackgroundCommits& commits() {
    static BackgroundCommits s_Commits;
    return s_Commits;
}

void collect_commit() {
    BackgroundCommits& c = commits();
    if (c.m_Running == 0)
        return;
    // Takes the running commit's result off the worker and files it under its ticket, so whoever
    // started it can ask later, even if it was an unrelated filer_open that collected it.
    c.m_Results.emplace_back(c.m_Running, c.m_Worker.Collect());
    c.m_Running = 0;
    std::vector<uint8_t> bytes = c.m_Worker.TakeBytes();
    // The buffer with the larger room survives as the spare, so a small file's buffer does not
    // displace a park's.
    if (bytes.capacity() > s_HeldSpare.capacity())
        s_HeldSpare = std::move(bytes);
}

}  // namespace

// Ends the handle at once and leaves the commit to the worker, with an optional new name in the
// folder `path`. Returns a ticket for filer_commit_result, or 0 when no commit was started; the
// handle is gone in either case.
uint32_t filer_close_in_background(FilerHandle* handle, const char* rename_to, int path) {
    if (!is_handle(handle) || !handle->m_Writer.IsOpen()) {
        filer_discard(handle);
        return 0;
    }
    std::string target;
    // The target is checked before the worker starts, while the write can still be dropped as a
    // whole.
    if (rename_to && (path == FILER_PATH_RESOURCES || !path_of(rename_to, path, target))) {
        engine_log("cGame_Utils_Filer: no path for %s, the write is dropped", rename_to);
        filer_discard(handle);
        return 0;
    }
    // The worker takes one commit at a time, and another may have started since this handle was
    // opened. Its result is filed first.
    filer_wait_for_commits();
    // Writer and bytes are moved out of the handle, so its slot can be lent again while the worker
    // is still writing.
    HXAtomicFile file = std::move(handle->m_Writer);
    std::vector<uint8_t> bytes = std::move(handle->m_HeldBytes);
    handle->m_File = nullptr;
    release_handle(handle);
    BackgroundCommits& c = commits();
    if (!c.m_Worker.Start(std::move(file), target, std::move(bytes)))
        return 0;
    c.m_Running = ++c.m_LastTicket;
    return c.m_Running;
}

// Asks after a ticket, waiting up to wait_ms milliseconds, or just looking when that is 0 or less.
// A finished result is handed out once: asking again gives FILER_COMMIT_FAILED, as does ticket 0,
// which is what a background close that did not start returns.
int filer_commit_result(uint32_t ticket, int wait_ms) {
    BackgroundCommits& c = commits();
    if (ticket != 0 && ticket == c.m_Running) {
        if (!(wait_ms > 0 ? c.m_Worker.WaitFor(wait_ms) : c.m_Worker.Finished()))
            return FILER_COMMIT_PENDING;
        collect_commit();
    }
    for (auto it = c.m_Results.begin(); it != c.m_Results.end(); ++it) {
        if (it->first == ticket) {
            // Copied first, since the erase ends the iterator.
            const bool ok = it->second;
            c.m_Results.erase(it);
            return ok ? FILER_COMMIT_DONE : FILER_COMMIT_FAILED;
        }
    }
    return FILER_COMMIT_FAILED;
}

void filer_wait_for_commits() { collect_commit(); }

const char* filer_write_error() { return s_WriteError.c_str(); }

// Closes without storing: an open write is aborted, and an update's copy is thrown away, which
// leaves the file on disk as it was.
void filer_discard(FilerHandle* handle) {
    if (!is_handle(handle))
        return;
    if (handle->m_Writer.IsOpen())
        handle->m_Writer.Abort();
    else if (handle->m_File)
        std::fclose(handle->m_File);
    release_handle(handle);
}

// ---- Reading, writing, positions ---------------------------------------------------

int32_t filer_read(FilerHandle* handle, uint32_t length, void* buffer) {
    if (!is_handle(handle))
        return -1;
    if (!buffer || !(handle->m_Flags & (FILER_FLAG_READ | FILER_FLAG_UPDATE)))
        return 0;
    if (length > uint32_t(INT32_MAX))
        length = uint32_t(INT32_MAX);
    size_t n = 0;
    uint64_t start = 0;
    if (handle->m_Memory) {
        const uint32_t size = uint32_t(handle->m_Size);
        start = handle->m_MemoryPosition;
        // With size 10 and position 8, a request for 5 bytes gets 2; at or past the end it gets 0
        // instead of a wrapped difference.
        const uint32_t left = handle->m_MemoryPosition < size ? size - handle->m_MemoryPosition : 0;
        n = std::min(length, left);
        std::memcpy(buffer, handle->m_Memory + handle->m_MemoryPosition, n);
        handle->m_MemoryPosition += uint32_t(n);
    } else if (handle->m_File) {
        // Asked before the read moves the stream, as descrambling needs the position of the first
        // byte.
        const long at = std::ftell(handle->m_File);
        start = at < 0 ? 0 : uint64_t(at);
        n = std::fread(buffer, 1, length, handle->m_File);
    }
    // Both sources hold the bytes as stored, so descrambling is done in the caller's buffer and
    // the memory copy stays scrambled.
    if (handle->m_Flags & FILER_FLAG_SCRAMBLED)
        descramble(handle, static_cast<uint8_t*>(buffer), n, start);
    return int32_t(n);
}

// Lends the next `length` bytes without copying, all or nothing: with 2 bytes left a request for 3
// gives null and the position stays. Scrambled handles are refused because their memory is not
// descrambled. The pointer ends with the handle, or with a write that moves an update's memory.
const uint8_t* filer_read_view(FilerHandle* handle, uint32_t length) {
    if (!is_handle(handle) || !handle->m_Memory || !(handle->m_Flags & (FILER_FLAG_READ | FILER_FLAG_UPDATE)) ||
        (handle->m_Flags & FILER_FLAG_SCRAMBLED))
        return nullptr;
    const uint32_t size = uint32_t(handle->m_Size);
    // The first test keeps the subtraction in the second from wrapping below zero.
    if (handle->m_MemoryPosition > size || length > size - handle->m_MemoryPosition)
        return nullptr;
    const uint8_t* bytes = handle->m_Memory + handle->m_MemoryPosition;
    handle->m_MemoryPosition += length;
    return bytes;
}

// Returns `length` when all bytes were taken and 0 when they were not, so a caller compares the
// result with what it sent; -1 means no handle.
int32_t filer_write(FilerHandle* handle, uint32_t length, const void* data) {
    if (!is_handle(handle))
        return -1;
    if (length == 0)
        return 0;
    if (!data || length > uint32_t(INT32_MAX))
        return 0;
    // Tested before the writer, because a held handle has an open writer too and its bytes must
    // not reach it yet.
    if (handle->m_Held) {
        // Added in 64 bits so the sum cannot wrap before it is compared. A write inside the held
        // bytes overwrites them: at position 4 of 100, writing 4 bytes moves to 8 and the size
        // stays 100.
        const uint64_t end = uint64_t(handle->m_HeldAt) + length;
        if (end > uint64_t(INT32_MAX))
            return 0;
        std::vector<uint8_t>& held = handle->m_HeldBytes;
        if (end > held.size()) {
            // Doubling room: a park file's thousands of pieces are not copied again each time.
            if (end > held.capacity())
                held.reserve(std::max<size_t>(size_t(end), std::max<size_t>(held.capacity() * 2, 65536)));
            held.resize(size_t(end));
        }
        std::memcpy(held.data() + handle->m_HeldAt, data, length);
        handle->m_HeldAt = uint32_t(end);
        return int32_t(length);
    }
    if (handle->m_Writer.IsOpen()) {
        if (handle->m_Writer.Write(data, length))
            return int32_t(length);
        note_write_error(handle->m_Writer.GetError());
        return 0;
    }
    // What is left is an update; a read handle loaded to memory also has m_Memory, so the flag is
    // what keeps it from being written.
    if (!(handle->m_Flags & FILER_FLAG_UPDATE) || !handle->m_Memory)
        return 0;
    const uint64_t end = uint64_t(handle->m_MemoryPosition) + length;
    if (end > uint64_t(INT32_MAX))
        return 0;
    if (end > handle->m_MemoryCapacity) {
        // Doubles, or takes the end if that is more: capacity 1000 with an end of 1001 grows to
        // 2000, with an end of 5000 to 5000. The cap at INT32_MAX still holds the write, as the
        // end was checked against it.
        uint64_t capacity = std::max<uint64_t>(end, uint64_t(handle->m_MemoryCapacity) * 2);
        capacity = std::min<uint64_t>(capacity, uint64_t(INT32_MAX));
        uint8_t* grown = nullptr;
        if (handle->m_UpdateRoom != 0) {
            // Lent memory goes back to the room; the update goes on in its own.
            grown = static_cast<uint8_t*>(std::malloc(size_t(capacity)));
            if (grown) {
                std::memcpy(grown, handle->m_Memory, uint32_t(handle->m_Size));
                give_back_read_room(handle->m_Memory, handle->m_UpdateRoom);
                handle->m_UpdateRoom = 0;
            }
        } else {
            grown = static_cast<uint8_t*>(std::realloc(handle->m_Memory, size_t(capacity)));
        }
        // On failure the old block still belongs to the handle, as realloc leaves it untouched, so
        // the update keeps what it had.
        if (!grown)
            return 0;
        handle->m_Memory = grown;
        handle->m_MemoryCapacity = uint32_t(capacity);
    }
    if (handle->m_MemoryPosition > uint32_t(handle->m_Size))
        std::memset(handle->m_Memory + handle->m_Size, 0, handle->m_MemoryPosition - uint32_t(handle->m_Size));
    std::memcpy(handle->m_Memory + handle->m_MemoryPosition, data, length);
    handle->m_MemoryPosition = uint32_t(end);
    handle->m_Size = std::max(handle->m_Size, int32_t(end));
    // Without this mark filer_close would not write the copy back.
    handle->m_MemoryDirty = true;
    return int32_t(length);
}

// Moves to an offset from the start, or to the end for a negative one, and returns the new
// position. Held and memory handles stop at their size: in 100 bytes, both -1 and 500 lead to 100.
int32_t filer_seek(FilerHandle* handle, int32_t offset) {
    if (!is_handle(handle))
        return -1;
    // The held bytes are the file for now: the writer's stream behind m_File has not received
    // them, so its position says nothing.
    if (handle->m_Held) {
        const uint32_t size = uint32_t(handle->m_HeldBytes.size());
        handle->m_HeldAt = offset < 0 ? size : std::min(uint32_t(offset), size);
        return int32_t(handle->m_HeldAt);
    }
    if (handle->m_Memory) {
        const uint32_t size = uint32_t(handle->m_Size);
        handle->m_MemoryPosition = offset < 0 ? size : std::min(uint32_t(offset), size);
        return int32_t(handle->m_MemoryPosition);
    }
    if (!handle->m_File)
        return -1;
    if (offset < 0)
        std::fseek(handle->m_File, 0, SEEK_END);
    else
        std::fseek(handle->m_File, offset, SEEK_SET);
    return filer_tell(handle);
}

int32_t filer_tell(FilerHandle* handle) {
    if (!is_handle(handle))
        return -1;
    if (handle->m_Held)
        return int32_t(handle->m_HeldAt);
    if (handle->m_Memory)
        return int32_t(handle->m_MemoryPosition);
    if (!handle->m_File)
        return -1;
    const long at = std::ftell(handle->m_File);
    return at < 0 ? -1 : at > INT32_MAX ? INT32_MAX : int32_t(at);
}

int32_t filer_skip(FilerHandle* handle, int32_t count) {
    const int32_t at = filer_tell(handle);
    if (at < 0)
        return -1;
    const int64_t target = int64_t(at) + count;
    // Clamped at 0 because filer_seek reads a negative offset as the end: from position 10, a skip
    // of -20 goes to the start, not to the end.
    return filer_seek(handle, int32_t(std::clamp<int64_t>(target, 0, INT32_MAX)));
}

// Besides giving the size, this moves the handle back to the start, so a caller in the middle of a
// file has to keep its position and seek back.
int32_t filer_size(FilerHandle* handle) {
    if (!is_handle(handle) || !(handle->m_Flags & (FILER_FLAG_READ | FILER_FLAG_UPDATE)))
        return -1;
    if (handle->m_Memory) {
        handle->m_MemoryPosition = 0;
        return handle->m_Size;
    }
    if (!handle->m_File)
        return -1;
    struct stat st;
    const int32_t size = fstat(fileno(handle->m_File), &st) == 0 ? clamp_size(st.st_size) : 0;
    std::fseek(handle->m_File, 0, SEEK_SET);
    return size;
}

// Reads the whole file into memory and closes its stream; the other calls then work on m_Memory.
// Returns 1 also when that was done before, and 0 for an empty file or a handle not open for
// reading. Success puts the position at 0.
int filer_load_to_memory(FilerHandle* handle) {
    if (!is_handle(handle))
        return 0;
    if (handle->m_Flags & FILER_FLAG_MEMORY)
        return 1;
    if (!(handle->m_Flags & FILER_FLAG_READ) || handle->m_Size <= 0 || !handle->m_File)
        return 0;
    const uint32_t size = uint32_t(handle->m_Size);
    size_t room = 0;
    uint8_t* memory = take_read_room(size, &room);
    if (!memory)
        return 0;
    const long at = std::ftell(handle->m_File);
    std::fseek(handle->m_File, 0, SEEK_SET);
    if (std::fread(memory, 1, size, handle->m_File) != size) {
        give_back_read_room(memory, room);
        // After a failure the handle goes on as a stream from where it was, so the caller can
        // still read piece by piece.
        std::fseek(handle->m_File, at < 0 ? 0 : at, SEEK_SET);
        return 0;
    }
    std::fclose(handle->m_File);
    handle->m_File = nullptr;
    handle->m_Memory = memory;
    // A read handle is never written: its capacity is the room lent, given back at close.
    handle->m_MemoryCapacity = uint32_t(room);
    handle->m_MemoryPosition = 0;
    // Tells reset_handle that this memory is lent and has to go back to the spare.
    handle->m_Flags |= FILER_FLAG_MEMORY;
    return 1;
}

namespace {

// The key of a scrambled file comes from its base name alone.
void key_from_name(const char* name, uint8_t* key) {
    const char* base = name;
    // Ends with `base` after the last slash or backslash, so the same file has the same key in any
    // folder.
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    const size_t n = std::min(std::strlen(base), FILER_NAME_KEPT);
    char reversed[FILER_NAME_KEPT + 1];
    for (size_t i = 0; i < n; ++i) {
        char c = base[n - 1 - i];
        // "Z" becomes "z" while "A" to "Y" stay as they are. Any change to this mapping changes
        // the keys, and files scrambled before would no longer read back.
        if (uint8_t(c) > 'Y')
            c = char(c | 0x20);
        reversed[i] = c;
    }
    // Two hashes of the same characters in opposite directions: h0 starts at the name's last
    // character, h1 at its first. For "ab", h0 is 98 * 33 ^ 97 = 3267 and h1 is 97 * 33 ^ 98 =
    // 3299.
    uint32_t h0 = 0, h1 = 0;
    for (size_t i = 0; i < n; ++i)
        h0 = (h0 * 33) ^ uint8_t(reversed[i]);
    for (size_t i = n; i > 0; --i)
        h1 = (h1 * 33) ^ uint8_t(reversed[i - 1]);
    // Both seeds are set anew, as an earlier fill has left the shared state somewhere else.
    keystream_set_seed(0, h0);
    keystream_set_seed(1, h1);
    keystream_fill(key, FILER_KEY_LENGTH);
}

}  // namespace

// Makes the later reads of this handle descramble, with a key from the name it was opened by.
// filer_write pays no heed to the flag: scrambled files are prepared with filer_scramble before
// they are written.
int filer_set_scrambled(FilerHandle* handle) {
    if (!is_handle(handle))
        return 0;
    handle->m_Flags &= ~FILER_FLAG_SCRAMBLED;
    handle->m_KeyStream = nullptr;
    handle->m_KeyLength = 0;
    key_from_name(handle->m_Name, handle->m_Key);
    // Points into the handle itself, so it needs no freeing and lasts as long as the slot is held.
    handle->m_KeyStream = handle->m_Key;
    handle->m_KeyLength = FILER_KEY_LENGTH;
    handle->m_Flags |= FILER_FLAG_SCRAMBLED;
    return 1;
}

void filer_scramble(const char* name, uint8_t* bytes, size_t length) {
    // Keyed as a handle opened with this name would be: only its first characters are kept.
    char kept[FILER_NAME_KEPT + 1] = {};
    std::strncpy(kept, name, FILER_NAME_KEPT);
    uint8_t key[FILER_KEY_LENGTH];
    key_from_name(kept, key);
    const uint64_t L = FILER_KEY_LENGTH;
    // p counts from 0 at the first byte, so the array must hold the file from its start; a later
    // part scrambled alone would get the wrong key bytes.
    for (size_t p = 0; p < length; ++p) {
        uint8_t b = bytes[p];
        b = uint8_t(b - key[(7 * p) % L]);
        b = uint8_t(b ^ key[(3 * p) % L]);
        b = uint8_t(b + key[(7 * p + 1) % L]);
        bytes[p] = b;
    }
}

void keystream_set_seed(int index, uint32_t value) {
    if (index == 0 || index == 1)
        s_KeyStream.m_Seed[index] = value;
}

// Each round makes one word and writes it low byte first. If the seeds are 8 and
// FILER_KEYSTREAM_MASK, t is 0, the first seed stays 8 and the second becomes 8 rotated right by
// 3, which is 1: the bytes are 1, 0, 0, 0. A round is used up whole, so a length of 5 moves the
// state on by two words.
void keystream_fill(uint8_t* buffer, uint32_t length) {
    uint32_t& s0 = s_KeyStream.m_Seed[0];
    uint32_t& s1 = s_KeyStream.m_Seed[1];
    for (uint32_t i = 0; i < length; i += 4) {
        const uint32_t t = rotr32(s1 ^ FILER_KEYSTREAM_MASK, 7);
        const uint32_t old_s0 = s0;
        s0 += t;
        s1 = rotr32(old_s0, 3);
        for (uint32_t b = 0; b < 4 && i + b < length; ++b)
            buffer[i + b] = uint8_t(s1 >> (8 * b));
    }
}

// ---- Files by name -----------------------------------------------------------------

bool filer_exists(const char* name, int path) {
    std::string full;
    if (!path_of(name, path, full))
        return false;
    struct stat st;
    // An empty file counts as not there.
    return stat_regular(full, st) && st.st_size > 0;
}

uint32_t filer_stat_size(const char* name, int path) {
    std::string full;
    struct stat st;
    // Gives 0 for a missing file as well as for an empty one. Search paths numbered above
    // FILER_PATH_ABSOLUTE are refused before path_of sees them.
    if (path > FILER_PATH_ABSOLUTE || !path_of(name, path, full) || !stat_regular(full, st))
        return 0;
    return uint32_t(std::min<off_t>(std::max<off_t>(st.st_size, 0), UINT32_MAX));
}

uint32_t filer_file_time(const char* name, int path) {
    std::string full;
    struct stat st;
    // Any kind of entry has a time here, a folder too, unlike the size, which wants a regular
    // file.
    if (path > FILER_PATH_ABSOLUTE || !path_of(name, path, full) || stat(full.c_str(), &st) != 0)
        return 0;
    return uint32_t(st.st_mtime);
}

bool filer_file_stamp(const char* name, int path, FilerFileStamp* stamp) {
    if (!stamp)
        return false;
    *stamp = FilerFileStamp{};
    std::string full;
    struct stat st;
    if (path > FILER_PATH_ABSOLUTE || !path_of(name, path, full) || !stat_regular(full, st))
        return false;
    // Device and inode tell a replaced file from the one before even if size and time agree. The
    // times are whole nanoseconds: 2 s and 5 ns give 2000000005.
    stamp->m_Device = uint64_t(st.st_dev);
    stamp->m_Inode = uint64_t(st.st_ino);
    stamp->m_Size = int64_t(st.st_size);
    stamp->m_ModifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp->m_ChangedNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

void filer_file_date(const char* name, int path, uint16_t* year, uint8_t* month, uint8_t* day, uint8_t* hour,
                     uint8_t* minute, uint8_t* second) {
    uint16_t y = 0;
    uint8_t mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string full;
    struct stat st;
    if (path <= FILER_PATH_ABSOLUTE && path_of(name, path, full) && stat(full.c_str(), &st) == 0) {
        const time_t when = st.st_mtime;
        struct tm local;
        if (localtime_r(&when, &local)) {
            y = uint16_t(local.tm_year + 1900);
            // The month stays 0 to 11 as struct tm has it, while the day counts from 1. If the
            // file or its time cannot be had, all six values are 0.
            mo = uint8_t(local.tm_mon);
            d = uint8_t(local.tm_mday);
            h = uint8_t(local.tm_hour);
            mi = uint8_t(local.tm_min);
            s = uint8_t(local.tm_sec);
        }
    }
    if (year)
        *year = y;
    if (month)
        *month = mo;
    if (day)
        *day = d;
    if (hour)
        *hour = h;
    if (minute)
        *minute = mi;
    if (second)
        *second = s;
}

bool filer_delete(const char* name, int path) {
    std::string full;
    if (path == FILER_PATH_RESOURCES || !path_of(name, path, full))
        return false;
    struct stat st;
    // lstat looks at the entry itself: with stat, a link to a regular file would pass the test
    // below.
    if (lstat(full.c_str(), &st) != 0)
        return false;
    // Only what the game writes is deleted: an empty folder or someone's link stays.
    if (!S_ISREG(st.st_mode)) {
        engine_warn("cGame_Utils_Filer: %s is %s, not a file; it is not deleted", full.c_str(),
                    file_kind_text(st.st_mode));
        return false;
    }
    return unlink(full.c_str()) == 0;
}

bool filer_keep_aside(const char* name, int path, std::string* kept) {
    std::string full, error, where;
    if (path == FILER_PATH_RESOURCES || !path_of(name, path, full))
        return false;
    if (!atomic_file_keep_aside(full, &where, &error)) {
        engine_warn("cGame_Utils_Filer: %s could not be kept aside: %s", full.c_str(), error.c_str());
        return false;
    }
    // Gives the bare name without the folder. Should there be no slash, rfind's npos plus 1 wraps
    // to 0 and the whole text is kept.
    if (kept != nullptr)
        *kept = where.substr(where.rfind('/') + 1);
    return true;
}

bool filer_rename(const char* from, const char* to, int path) {
    std::string a, b;
    if (path == FILER_PATH_RESOURCES || !path_of(from, path, a) || !path_of(to, path, b))
        return false;
    // The rename replaces the file of the new name in one step.
    return std::rename(a.c_str(), b.c_str()) == 0;
}

bool filer_rename_no_replace(const char* from, const char* to, int path) {
    std::string a, b;
    if (path == FILER_PATH_RESOURCES || !path_of(from, path, a) || !path_of(to, path, b))
        return false;
    if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors are real refusals, such as EEXIST for a name already taken. These two mean that
    // the file system or the kernel lacks this kind of rename.
    if (errno != EINVAL && errno != ENOSYS) {
        engine_log("cGame_Utils_Filer: rename of %s to %s failed: %s", from, to, std::strerror(errno));
        return false;
    }
    // A folder without the no-replace rename: a hard link is refused onto an existing name
    // just the same, and the old name goes once the new one holds the file.
    if (link(a.c_str(), b.c_str()) != 0) {
        engine_log("cGame_Utils_Filer: rename of %s to %s failed: %s", from, to, std::strerror(errno));
        return false;
    }
    // If the old name cannot be removed, the new link is taken away again, so the file is left
    // under its old name alone. The log line comes first because that second unlink may change
    // errno.
    if (unlink(a.c_str()) != 0) {
        engine_log("cGame_Utils_Filer: %s kept beside %s: %s", from, to, std::strerror(errno));
        unlink(b.c_str());
        return false;
    }
    return true;
}

int filer_full_path(char* buffer, size_t length, const char* name, int path) {
    if (!buffer || length == 0)
        return 0;
    buffer[0] = 0;
    std::string full;
    // A path that does not fit with its end gives 0 and an empty buffer, not a cut path.
    if (path == FILER_PATH_RESOURCES || !path_of(name, path, full) || full.size() + 1 > length)
        return 0;
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return 1;
}

// ---- Directory scans ---------------------------------------------------------------

const FilerFileRecord* filer_find_first(const char* mask, int path) {
    // There is one scan at a time, so starting this one ends the last and the record pointers it
    // gave out.
    filer_find_close();
    if (path < 0 || path >= FILER_FOLDER_COUNT) {
        game_fatal_check("cGame_Utils_Filer", 412, "INVALID SEARCH PATH %d in FINDFILE", path);
        return nullptr;
    }
    char kept[16] = {};
    if (mask)
        std::strncpy(kept, mask, sizeof(kept) - 1);
    s_Scan.m_Open = true;
    const std::string& folder = filer_get()->m_Paths[path];
    if (folder.empty())
        return nullptr;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Names ending in ".tmp" stay out of every listing. A name too long for the record is left
        // out too, as a cut name could not be opened again.
        const std::string name = it->path().filename().string();
        if (ends_with(name, ".tmp") || !mask_matches(kept, name) || name.size() >= sizeof(FilerFileRecord::m_Name))
            continue;
        struct stat st;
        if (stat(it->path().c_str(), &st) != 0)
            continue;
        FilerFileRecord record{};
        std::memcpy(record.m_Name, name.c_str(), name.size() + 1);
        record.m_SearchPath = uint8_t(path);
        record.m_Size = uint32_t(std::min<off_t>(std::max<off_t>(st.st_size, 0), UINT32_MAX));
        record.m_Date = uint32_t(st.st_mtime);
        s_Scan.m_Records.push_back(record);
    }
    // Directory order is not stable: keep scans repeatable.
    std::sort(s_Scan.m_Records.begin(), s_Scan.m_Records.end(),
              [](const FilerFileRecord& a, const FilerFileRecord& b) { return std::strcmp(a.m_Name, b.m_Name) < 0; });
    // The listing is complete before the first record is given out, so files made or deleted while
    // the caller walks it do not disturb the scan.
    return filer_find_next();
}

const FilerFileRecord* filer_find_next() {
    if (!s_Scan.m_Open || s_Scan.m_Next >= s_Scan.m_Records.size())
        return nullptr;
    // The records do not move while the scan is open, so a returned pointer holds until
    // filer_find_close or the next filer_find_first.
    return &s_Scan.m_Records[s_Scan.m_Next++];
}

void filer_find_close() { s_Scan = ScanState{}; }

namespace {
struct FixedName {
    const char* m_Name;
    uint8_t m_SearchPath;
};
// Callers ask by index, so the order is fixed: 3 is "records.idx" in the documents folder, and an
// entry put in the middle would shift all after it.
constexpr FixedName FIXED_NAMES[] = {
    {"g1.dat", FILER_PATH_RESOURCES},
    {"plugin.idx", FILER_PATH_DOCUMENTS},
    {"game.cfg", FILER_PATH_DOCUMENTS},
    {"records.idx", FILER_PATH_DOCUMENTS},
    {"tracks.idx", FILER_PATH_DOCUMENTS},
    {"quandle park.sea", FILER_PATH_RESOURCES},
    {"build your own tallpine park.sea", FILER_PATH_RESOURCES},
    {"", FILER_PATH_DOCUMENTS},
    {"++(autosave)++.sv6", FILER_PATH_RESOURCES},
    {"temp.qds", FILER_PATH_DOCUMENTS},
    {"auto.qds", FILER_PATH_DOCUMENTS},
    {"dezu.qds", FILER_PATH_DOCUMENTS},
};
constexpr int FIXED_NAME_COUNT = int(sizeof(FIXED_NAMES) / sizeof(FIXED_NAMES[0]));
}  // namespace

const char* file_get_fixed_name(int index) {
    return index >= 0 && index < FIXED_NAME_COUNT ? FIXED_NAMES[index].m_Name : "";
}

int file_get_fixed_name_path(int index) {
    // An index outside the table, such as -1, gives the documents folder.
    return index >= 0 && index < FIXED_NAME_COUNT ? int(FIXED_NAMES[index].m_SearchPath) : int(FILER_PATH_DOCUMENTS);
}
