#include "platform/DocumentImport.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/ResourceRoot.h"

namespace {

// The whole of a regular file, at most `limit` bytes; false with the reason otherwise. The
// open neither follows a link nor waits on a pipe, and the kind is read from the open file,
// so nothing can be swapped in between the test and the read.
bool read_regular(const std::string& path, long long limit, std::string& bytes, std::string& reason) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ELOOP ? "a link, not a file" : std::strerror(errno);
        return false;
    }
    struct stat info;
    bool ok = fstat(fd, &info) == 0;
    if (!ok)
        reason = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        ok = false, reason = "not a regular file";
    else if (info.st_size > limit)
        ok = false, reason = "larger than " + std::to_string(limit) + " bytes";
    if (ok) {
        bytes.clear();
        char buffer[65536];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                ok = false, reason = std::strerror(errno);
                break;
            }
            if (got == 0)
                break;
            // A file that grows while it is read is held to the same bound.
            if (static_cast<long long>(bytes.size()) + got > limit) {
                ok = false, reason = "larger than " + std::to_string(limit) + " bytes";
                break;
            }
            bytes.append(buffer, static_cast<size_t>(got));
        }
    }
    close(fd);
    return ok;
}

// True when `path` holds exactly `bytes` (a file of the same name parked again).
bool same_content(const std::string& path, const std::string& bytes) {
    std::string old, reason;
    return read_regular(path, DocumentImport::MAX_FILE_BYTES, old, reason) && old == bytes;
}

bool exists_no_follow(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// "a.SV_" numbered "a (2).SV_"; a name without a dot keeps its final "_" last.
std::string numbered(const std::string& name, int n) {
    const size_t dot = name.rfind('.');
    const size_t cut = dot != std::string::npos && dot > 0 ? dot : name.size() - 1;
    return name.substr(0, cut) + " (" + std::to_string(n) + ")" + name.substr(cut);
}

}  // namespace

DocumentImport::DocumentImport(std::string documentsFolder) : m_Folder(std::move(documentsFolder)) {}

std::string DocumentImport::BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DocumentImport::ParkedName(const std::string& name, std::string& reason) {
    reason.clear();
    if (name.empty() || name == "." || name == "..")
        reason = "not a file name";
    else if (name.size() > MAX_NAME_BYTES)
        reason = "a name over " + std::to_string(MAX_NAME_BYTES) + " bytes";
    for (const char c : name) {
        if (!reason.empty())
            break;
        if (c == '/')
            reason = "a name with a folder in it";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            reason = "a name with control characters";
    }
    if (!reason.empty())
        return {};
    std::string parked = name;
    parked.back() = '_';
    return parked;
}

bool DocumentImport::ParkFile(const std::string& path, std::string* parkedPath) {
    std::string reason;
    const std::string name = ParkedName(BaseName(path), reason);
    if (name.empty()) {
        engine_warn("Import refused: %s (%s)", path.c_str(), reason.c_str());
        return false;
    }
    std::string bytes;
    if (!read_regular(path, MAX_FILE_BYTES, bytes, reason)) {
        engine_warn("Import refused: %s (%s)", path.c_str(), reason.c_str());
        return false;
    }
    if (!host::make_folders(m_Folder)) {
        engine_warn("Import failed: the documents folder %s cannot be made", m_Folder.c_str());
        return false;
    }
    // A different file already parked under the name keeps it; the new one takes a number.
    std::string target = m_Folder + "/" + name;
    for (int n = 2; exists_no_follow(target) && !same_content(target, bytes); ++n) {
        if (n > MAX_CLASH_NUMBER) {
            engine_warn("Import refused: %s (%d files parked under its name)", path.c_str(), MAX_CLASH_NUMBER);
            return false;
        }
        target = m_Folder + "/" + numbered(name, n);
    }
    std::string error;
    if (!write_file_atomic(target, bytes.data(), bytes.size(), &error)) {
        engine_warn("Import failed: %s (%s)", path.c_str(), error.c_str());
        return false;
    }
    engine_print("Imported file %s successfully!", target.c_str());
    if (parkedPath != nullptr)
        *parkedPath = target;
    return true;
}

int DocumentImport::CleanInbox() {
    int removed = 0;
    const std::string inbox = GetInboxFolder();
    const int dirFd = open(inbox.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* dir = dirFd >= 0 ? fdopendir(dirFd) : nullptr;
    if (dir == nullptr && dirFd >= 0)
        close(dirFd);
    if (dir != nullptr) {
        while (const dirent* entry = readdir(dir)) {
            struct stat info;
            if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
                continue;  // ".", "..", folders and links stay
            if (unlinkat(dirFd, entry->d_name, 0) == 0)
                ++removed;
        }
        closedir(dir);
    }
    engine_print("Deleted %d temp inbox files", removed);
    return removed;
}

bool DocumentImport::importFileFromURL(const std::string& path) {
    if (!ParkFile(path))
        return false;
    CleanInbox();
    Notify();
    return true;
}
