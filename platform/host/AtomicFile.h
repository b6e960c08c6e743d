#pragma once
// Writes a file so that its previous content survives any failure: the bytes go to a
// temporary "<path>.<process id>-<n>.tmp" in the same folder, which is synced and renamed
// over the file, and then the folder is synced. Every file the program writes goes through
// here. The commit may run on a worker thread (HXBackgroundCommit), so that a frame never
// waits for the disk. Each write has a temporary of its own, so two writers of one file
// (two threads, two processes) never put each other's half-written file in place: a reader
// sees one whole file or the other.
//
// Only a regular file (or a link) is replaced: a folder, pipe, device or socket at the path
// fails the commit and stays. A failure is logged with its reason and returned; the
// temporary is deleted and the old file (if any) is left as it was. Not shared between
// threads.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HXAtomicFile {
public:
    HXAtomicFile() = default;
    // An open write that was not committed is abandoned.
    ~HXAtomicFile();
    HXAtomicFile(const HXAtomicFile&) = delete;
    HXAtomicFile& operator=(const HXAtomicFile&) = delete;
    // The open write moves with the object; the one moved from is left closed (and a
    // write open in the one moved to is abandoned first).
    HXAtomicFile(HXAtomicFile&& other) noexcept;
    HXAtomicFile& operator=(HXAtomicFile&& other) noexcept;

    // Starts a write of `path` under a temporary of its own. False when the temporary
    // cannot be made, or a write is already open.
    bool Open(const std::string& path);
    // Makes the open write replace `path` instead when committed; the temporary stays
    // where it is, so `path` must be in the same folder. False when nothing is open.
    bool Retarget(const std::string& path);
    // Appends bytes; false when not all were written, which marks the write failed (later
    // writes are refused too).
    bool Write(const void* bytes, size_t length);
    // The open temporary's stream, for writers that stream themselves (null when not open).
    // Errors on it are found by Commit.
    std::FILE* Stream() const { return m_File; }
    // Finishes the write: flush, sync, rename over the path, sync the folder. False when
    // anything failed or was marked failed; before the rename the old file is untouched.
    // A failed sync of the folder after the rename leaves the new file in place.
    bool Commit();
    // Drops the write: the temporary is deleted, the old file stays.
    void Abort();

    // Marks the write failed so that Commit refuses it (for a stream writer's own errors).
    void MarkFailed() { m_Failed = true; }
    bool IsOpen() const { return m_File != nullptr; }
    const std::string& GetPath() const { return m_Path; }
    // The open write's temporary (empty when none is open).
    const std::string& GetTemporary() const { return m_Temporary; }
    // Why the last write failed, as logged ("cannot create a.tmp: Permission denied"); empty
    // while nothing failed since Open.
    const std::string& GetError() const { return m_Error; }

private:
    // Logs the failure and keeps the first reason of this write.
    void Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::FILE* m_File = nullptr;
    std::string m_Path;
    std::string m_Temporary;
    bool m_Failed = false;
    int64_t m_Written = 0;
    int64_t m_FailAfter = -1;  // the seam's limit for this file, -1 none
    std::string m_Error;
};

// A commit on a worker thread: the write moves in and is committed there (flush, sync,
// rename into place, folder sync); a write opened under one name may be committed over
// another of the same folder instead (its temporary renamed straight there). The worker touches nothing but the
// write and the names it was given, and logs its failures like Commit. One commit at a
// time; the owner polls or waits for it, and the destructor waits.
class HXBackgroundCommit {
public:
    HXBackgroundCommit() = default;
    ~HXBackgroundCommit();
    HXBackgroundCommit(const HXBackgroundCommit&) = delete;
    HXBackgroundCommit& operator=(const HXBackgroundCommit&) = delete;

    // Starts committing `file`, over `rename_to` instead of its own path when that is not empty;
    // `bytes` are written to it first, on the worker. False (the write abandoned, the old
    // file kept) when the write is not open or an earlier commit is not collected yet.
    bool Start(HXAtomicFile&& file, const std::string& rename_to = {}, std::vector<uint8_t> bytes = {});
    // Started and not collected yet.
    bool Pending() const { return m_Pending; }
    // The worker is done, so Collect does not wait.
    bool Finished() const { return m_Finished.load(std::memory_order_acquire); }
    // Waits at most `milliseconds` for the worker to be done; whether it is.
    bool WaitFor(int milliseconds);
    // Waits for the worker and gives its result once: true when the commit (and the
    // rename) went through; false also when nothing was pending.
    bool Collect();
    // The buffer of the bytes written on the worker, once collected (emptied, its room kept).
    std::vector<uint8_t> TakeBytes();

private:
    void Run();

    HXAtomicFile m_File;
    std::vector<uint8_t> m_Bytes;
    std::thread m_Thread;
    std::mutex m_Mutex;  // with the condition, tells a waiter that the worker is done
    std::condition_variable m_Done;
    std::atomic<bool> m_Finished{false};
    bool m_Result = false;
    bool m_Pending = false;
};

// One whole file in one call; false (old file kept) on any failure, with the reason in
// `error` when given.
bool write_file_atomic(const std::string& path, const void* bytes, size_t length, std::string* error = nullptr);

// The temporary name of this process's `n`th write of `path`: "<path>.<pid>-<n>.tmp", the
// file name part cut so that the whole name stays within a folder entry's 255 bytes.
std::string atomic_file_temporary_name(const std::string& path, uint64_t n);
// A temporary name of `path` that no other write of this process takes (for a file that is
// to be renamed into place by its writer itself).
std::string atomic_file_new_temporary_name(const std::string& path);
// True when `name` (a file name without folder) ends like a writer's temporary: ".tmp".
bool atomic_file_is_temporary(const std::string& name);
// True when `name` has the whole form of this writer's temporaries: "<name>.<pid>-<n>.tmp".
bool atomic_file_is_writer_temporary(const std::string& name);
// Removes the temporaries that interrupted writes (a crash, kill -9) left directly in
// `folder`: files ending ".tmp" last changed before `before` (seconds since 1970, the
// process's start). Links, folders and anything not a regular file stay. Logs each removal;
// the number removed.
int atomic_file_clean_stale(const std::string& folder, double before);

// Test seam: the next write of the named step fails as the system call would.
enum class AtomicFileStep { None, Write, Sync, Rename };
void atomic_file_fail_next(AtomicFileStep step);
// Moves a file the program cannot use (a damaged or foreign one) out of the way without
// losing it or an earlier one: renamed to the first free of "<as>.old", "<as>.old-2", ...
// "<as>.old-16" (`as` the path itself when empty, `suffix` in place of ".old" when given),
// and once those are all taken to "<as>.old-<n>", n one past the highest number beside it;
// never over a file. True with the new path in `kept`; false (the file left where it is)
// when it is missing or the rename fails, with the reason in `error` when given.
constexpr int ATOMIC_FILE_KEPT_SLOTS = 16;
bool atomic_file_keep_aside(const std::string& path, std::string* kept, std::string* error = nullptr,
                            const std::string& as = {}, const char* suffix = ".old");

// Test seam: the number the next temporary takes (atomic_file_temporary_name).
void atomic_file_set_next_number(uint64_t n);
// Test seam: the next file opened for writing fails as a full disk would once `bytes` of it
// are written (the bytes before go out); a negative count takes the seam back.
void atomic_file_fail_after(int64_t bytes);
