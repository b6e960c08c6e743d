#include "platform/host/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/EngineLog.h"
#include "platform/host/RegularFile.h"

namespace {

std::atomic<int> s_FailNext{int(AtomicFileStep::None)};
std::atomic<int64_t> s_FailAfter{-1};
// Numbers this process's temporaries, so that no two writes share one.
std::atomic<uint64_t> s_TemporaryCount{0};
constexpr size_t NAME_BYTES = 255;

// True once when the test seam asked this step to fail.
bool fault(AtomicFileStep step) {
    int expected = int(step);
    if (!s_FailNext.compare_exchange_strong(expected, int(AtomicFileStep::None)))
        return false;
    errno = EIO;
    return true;
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is durable only once its folder is synced. Folders that cannot be synced
// (some file systems refuse) count as synced.
// False with the reason in `error`.
bool sync_folder(const std::string& path, std::string& error) {
    const std::string folder = folder_of(path);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the folder of " + path + ": " + strerror(errno);
        return false;
    }
    bool ok = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok)
        error = "cannot sync the folder of " + path + ": " + strerror(errno);
    close(fd);
    return ok;
}

// What is at `path` when it is something a commit must not replace: a folder, a pipe, a
// device or a socket; empty when it is a regular file, a link or nothing.
std::string not_replaceable(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return {};
    return file_kind_text(st.st_mode);
}

}  // namespace

std::string atomic_file_temporary_name(const std::string& path, uint64_t n) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld-%llu.tmp", long(getpid()), static_cast<unsigned long long>(n));
    const size_t room = NAME_BYTES - std::strlen(suffix);
    std::string name = path.substr(start);
    if (name.size() > room)
        name.resize(room);
    return path.substr(0, start) + name + suffix;
}

std::string atomic_file_new_temporary_name(const std::string& path) {
    return atomic_file_temporary_name(path, ++s_TemporaryCount);
}

bool atomic_file_is_temporary(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

bool atomic_file_is_writer_temporary(const std::string& name) {
    if (!atomic_file_is_temporary(name))
        return false;
    // Back from ".tmp": the count's digits, "-", the process id's digits, and a "." after
    // at least one character of the file's own name.
    size_t at = name.size() - 4;
    for (const char* part : {"-", "."}) {
        const size_t digits = at;
        while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9')
            --at;
        if (at == digits || at == 0 || name[at - 1] != *part)
            return false;
        --at;
    }
    return at > 0;
}

int atomic_file_clean_stale(const std::string& folder, double before) {
    const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    DIR* dir = fdopendir(dirFd);
    if (dir == nullptr) {
        close(dirFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st;
        if (!atomic_file_is_temporary(name) || fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        const double changed = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) * 1e-9;
        if (changed >= before)
            continue;  // a write of this run, or of a process that is still going
        if (unlinkat(dirFd, entry->d_name, 0) == 0) {
            ++removed;
            engine_log("AtomicFile: removed %s/%s, left by an interrupted write", folder.c_str(), name.c_str());
        }
    }
    closedir(dir);
    return removed;
}

namespace {

// Moves `path` to `candidate` unless something is there already: a rename that refuses to
// replace, or where the file system has none, a second link that cannot replace either.
// 0, else -1 with errno.
int rename_no_replace(const std::string& path, const std::string& candidate) {
    int result = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        result = link(path.c_str(), candidate.c_str());
        if (result == 0 && unlink(path.c_str()) != 0) {
            const int cause = errno;
            unlink(candidate.c_str());
            errno = cause;
            result = -1;
        }
    }
    return result;
}

// The highest n of the names "<base>-<n>" beside `base` (0 when there is none). Numbers of
// more than 18 digits are not counted, so the next one always fits.
uint64_t highest_kept_number(const std::string& base) {
    const size_t slash = base.rfind('/');
    const std::string prefix = (slash == std::string::npos ? base : base.substr(slash + 1)) + "-";
    DIR* dir = opendir(folder_of(base).c_str());
    if (dir == nullptr)
        return 0;
    uint64_t highest = 0;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
            continue;
        const char* digits = name + prefix.size();
        const size_t count = std::strlen(digits);
        if (count == 0 || count > 18 || std::strspn(digits, "0123456789") != count)
            continue;
        highest = std::max<uint64_t>(highest, std::strtoull(digits, nullptr, 10));
    }
    closedir(dir);
    return highest;
}

}  // namespace

bool atomic_file_keep_aside(const std::string& path, std::string* kept, std::string* error, const std::string& as,
                            const char* suffix) {
    const std::string base = (as.empty() ? path : as) + suffix;
    auto give = [&](const std::string& reason) {
        if (error != nullptr)
            *error = reason;
        return false;
    };
    auto take = [&](const std::string& candidate) {
        if (kept != nullptr)
            *kept = candidate;
        return true;
    };
    // The first free of the first names, so that a few kept files have short names.
    for (int n = 1; n <= ATOMIC_FILE_KEPT_SLOTS; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (rename_no_replace(path, candidate) == 0)
            return take(candidate);
        if (errno != EEXIST)
            return give("cannot rename " + path + ": " + std::strerror(errno));
    }
    // Past those, one after the highest number kept, looked up again should another writer
    // take it first: a bounded number of tries, never over a file.
    for (int tries = 0; tries < ATOMIC_FILE_KEPT_SLOTS; ++tries) {
        const uint64_t n = std::max<uint64_t>(highest_kept_number(base), ATOMIC_FILE_KEPT_SLOTS) + 1;
        const std::string candidate = base + "-" + std::to_string(n);
        if (rename_no_replace(path, candidate) == 0)
            return take(candidate);
        if (errno != EEXIST)
            return give("cannot rename " + path + ": " + std::strerror(errno));
    }
    return give("no free name after " + base + "-" + std::to_string(highest_kept_number(base)));
}

void atomic_file_fail_next(AtomicFileStep step) { s_FailNext.store(int(step)); }
void atomic_file_set_next_number(uint64_t n) { s_TemporaryCount.store(n - 1); }
void atomic_file_fail_after(int64_t bytes) { s_FailAfter.store(bytes < 0 ? -1 : bytes); }

HXAtomicFile::~HXAtomicFile() { Abort(); }

HXAtomicFile::HXAtomicFile(HXAtomicFile&& other) noexcept { *this = std::move(other); }

HXAtomicFile& HXAtomicFile::operator=(HXAtomicFile&& other) noexcept {
    if (this == &other)
        return *this;
    Abort();
    m_File = other.m_File;
    m_Path = std::move(other.m_Path);
    m_Temporary = std::move(other.m_Temporary);
    m_Failed = other.m_Failed;
    m_Written = other.m_Written;
    m_FailAfter = other.m_FailAfter;
    m_Error = std::move(other.m_Error);
    other.m_File = nullptr;
    other.m_Path.clear();
    other.m_Temporary.clear();
    other.m_Failed = false;
    other.m_Error.clear();
    return *this;
}

void HXAtomicFile::Fail(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    engine_log("AtomicFile: %s", text);
    if (m_Error.empty())
        m_Error = text;
}

bool HXAtomicFile::Open(const std::string& path) {
    if (m_File != nullptr) {
        Fail("%s is already being written", m_Path.c_str());
        return false;
    }
    if (path.empty() || path.back() == '/') {
        Fail("no file name to write");
        return false;
    }
    m_Path = path;
    m_Temporary = atomic_file_temporary_name(path, ++s_TemporaryCount);
    m_Failed = false;
    m_Error.clear();
    m_Written = 0;
    m_FailAfter = s_FailAfter.exchange(-1);
    // The name is this write's own; whatever already holds it (a folder, a pipe) makes the
    // exclusive create fail instead of being written through.
    int fd = open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // A name still held after a crash of an earlier process of the same id is passed over.
    for (int tries = 0; fd < 0 && errno == EEXIST && tries < 16; ++tries) {
        m_Temporary = atomic_file_temporary_name(path, ++s_TemporaryCount);
        fd = open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        Fail("cannot create %s: %s", m_Temporary.c_str(), strerror(errno));
        return false;
    }
    m_File = fdopen(fd, "wb");
    if (m_File == nullptr) {
        Fail("cannot open %s: %s", m_Temporary.c_str(), strerror(errno));
        close(fd);
        unlink(m_Temporary.c_str());
        return false;
    }
    return true;
}

bool HXAtomicFile::Write(const void* bytes, size_t length) {
    if (m_File == nullptr || m_Failed)
        return false;
    if (bytes == nullptr && length > 0) {
        Fail("no bytes to write to %s", m_Path.c_str());
        m_Failed = true;
        return false;
    }
    if (m_FailAfter >= 0 && m_Written + int64_t(length) > m_FailAfter) {
        fwrite(bytes, 1, size_t(m_FailAfter - m_Written), m_File);
        m_Written = m_FailAfter;
        errno = ENOSPC;
        Fail("cannot write %s: %s", m_Temporary.c_str(), strerror(errno));
        m_Failed = true;
        return false;
    }
    if (length > 0 && (fault(AtomicFileStep::Write) || fwrite(bytes, 1, length, m_File) != length)) {
        Fail("cannot write %s: %s", m_Temporary.c_str(), strerror(errno));
        m_Failed = true;
        return false;
    }
    m_Written += int64_t(length);
    return true;
}

bool HXAtomicFile::Commit() {
    if (m_File == nullptr) {
        Fail("nothing open to commit");
        return false;
    }
    if (m_Failed || ferror(m_File) != 0) {
        Fail("writing %s failed, the old file is kept", m_Path.c_str());
        Abort();
        return false;
    }
    bool ok = fflush(m_File) == 0;
    if (!ok)
        Fail("cannot write %s: %s", m_Temporary.c_str(), strerror(errno));
    if (ok && (fault(AtomicFileStep::Sync) || fsync(fileno(m_File)) != 0)) {
        Fail("cannot sync %s: %s", m_Temporary.c_str(), strerror(errno));
        ok = false;
    }
    if (fclose(m_File) != 0 && ok) {
        Fail("cannot close %s: %s", m_Temporary.c_str(), strerror(errno));
        ok = false;
    }
    m_File = nullptr;
    const std::string blocked = ok ? not_replaceable(m_Path) : std::string();
    if (!blocked.empty()) {
        Fail("cannot replace %s: it is %s, not a regular file", m_Path.c_str(), blocked.c_str());
        ok = false;
    }
    if (ok && (fault(AtomicFileStep::Rename) || rename(m_Temporary.c_str(), m_Path.c_str()) != 0)) {
        Fail("cannot replace %s: %s", m_Path.c_str(), strerror(errno));
        ok = false;
    }
    if (!ok) {
        unlink(m_Temporary.c_str());
        return false;
    }
    std::string error;
    if (sync_folder(m_Path, error))
        return true;
    Fail("%s", error.c_str());
    return false;
}

bool HXAtomicFile::Retarget(const std::string& path) {
    if (m_File == nullptr || path.empty())
        return false;
    m_Path = path;
    return true;
}

void HXAtomicFile::Abort() {
    if (m_File == nullptr)
        return;
    fclose(m_File);
    m_File = nullptr;
    unlink(m_Temporary.c_str());
}

bool write_file_atomic(const std::string& path, const void* bytes, size_t length, std::string* error) {
    HXAtomicFile file;
    bool ok = false;
    if (bytes == nullptr && length > 0) {
        engine_log("AtomicFile: no bytes to write to %s", path.c_str());
        if (error != nullptr)
            *error = "no bytes to write to " + path;
        return false;
    }
    if (file.Open(path)) {
        file.Write(bytes, length);
        ok = file.Commit();
    }
    if (!ok && error != nullptr)
        *error = file.GetError();
    return ok;
}

// ---- Commits on a worker ----

HXBackgroundCommit::~HXBackgroundCommit() { Collect(); }

bool HXBackgroundCommit::Start(HXAtomicFile&& file, const std::string& rename_to, std::vector<uint8_t> bytes) {
    if (m_Pending || !file.IsOpen()) {
        engine_log("AtomicFile: %s cannot be committed now, the old file is kept", file.GetPath().c_str());
        file.Abort();
        return false;
    }
    m_File = std::move(file);
    if (!rename_to.empty())
        m_File.Retarget(rename_to);
    m_Bytes = std::move(bytes);
    m_Result = false;
    m_Finished.store(false, std::memory_order_relaxed);
    m_Pending = true;
    m_Thread = std::thread(&HXBackgroundCommit::Run, this);
    return true;
}

void HXBackgroundCommit::Run() {
    // A failed write marks the file failed: the commit then refuses it and keeps the old one.
    if (!m_Bytes.empty())
        m_File.Write(m_Bytes.data(), m_Bytes.size());
    m_Result = m_File.Commit();
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Finished.store(true, std::memory_order_release);
    m_Done.notify_all();
}

bool HXBackgroundCommit::WaitFor(int milliseconds) {
    if (!m_Pending)
        return true;
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Done.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return Finished(); });
}

bool HXBackgroundCommit::Collect() {
    if (!m_Pending)
        return false;
    if (m_Thread.joinable())
        m_Thread.join();
    m_Pending = false;
    return m_Result;
}

std::vector<uint8_t> HXBackgroundCommit::TakeBytes() {
    if (m_Pending)
        return {};
    std::vector<uint8_t> bytes = std::move(m_Bytes);
    m_Bytes = {};
    bytes.clear();
    return bytes;
}
