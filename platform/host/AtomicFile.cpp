#include "platform/host/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <utility>

#include "engine/EngineLog.h"

namespace {

std::atomic<int> s_FailNext{int(AtomicFileStep::None)};
std::atomic<int64_t> s_FailAfter{-1};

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

}  // namespace

void atomic_file_fail_next(AtomicFileStep step) { s_FailNext.store(int(step)); }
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
    m_Temporary = path + ".tmp";
    m_Failed = false;
    m_Error.clear();
    m_Written = 0;
    m_FailAfter = s_FailAfter.exchange(-1);
    // A stale temporary (an interrupted earlier write) is replaced; whatever else holds the
    // name (a folder, a pipe) makes the exclusive create fail instead of being written through.
    unlink(m_Temporary.c_str());
    int fd = open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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
    m_RenameTo = rename_to;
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
    bool ok = m_File.Commit();
    if (ok && !m_RenameTo.empty()) {
        const std::string& from = m_File.GetPath();
        if (fault(AtomicFileStep::Rename) || rename(from.c_str(), m_RenameTo.c_str()) != 0) {
            engine_log("AtomicFile: %s cannot replace %s: %s", from.c_str(), m_RenameTo.c_str(), strerror(errno));
            unlink(from.c_str());
            ok = false;
        } else {
            std::string error;
            ok = sync_folder(m_RenameTo, error);
            if (!ok)
                engine_log("AtomicFile: %s", error.c_str());
        }
    }
    m_Result = ok;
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
