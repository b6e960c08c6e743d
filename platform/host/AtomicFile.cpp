#include "platform/host/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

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
