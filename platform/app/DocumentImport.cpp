#include "platform/app/DocumentImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/ResourceRoot.h"

namespace {

DocumentImport::Stamp stamp_of(const struct stat& info) {
    DocumentImport::Stamp stamp;
    stamp.m_Device = info.st_dev;
    stamp.m_Inode = info.st_ino;
    stamp.m_Size = static_cast<long long>(info.st_size);
    stamp.m_ModifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + int64_t(info.st_mtim.tv_nsec);
    return stamp;
}

// The whole of a regular file, at most `limit` bytes, and its stamp as it was read; false
// with the reason otherwise. The open neither follows a link nor waits on a pipe, and the
// kind is read from the open file, so nothing can be swapped in between the test and the read.
bool read_regular(const std::string& path, long long limit, std::string& bytes, std::string& reason,
                  DocumentImport::Stamp* stamp = nullptr) {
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
    // The stamp after the read: a file that changed under the read no longer matches it.
    if (ok && stamp != nullptr) {
        struct stat after;
        if (fstat(fd, &after) == 0 && static_cast<long long>(after.st_size) == static_cast<long long>(bytes.size()))
            *stamp = stamp_of(after);
        else
            ok = false, reason = "it changed while it was read";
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

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool same_folder(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && S_ISDIR(x.st_mode) && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

// A name for a file beside others in a folder: `name`, else "name (n)"; the name cut so that
// it and `suffix` fit a folder entry.
std::string free_name(const std::string& folder, std::string name, const std::string& suffix) {
    constexpr size_t ENTRY_BYTES = 255;
    const size_t room = ENTRY_BYTES - suffix.size() - 8;
    if (name.size() > room)
        name.resize(room);
    std::string candidate = name;
    for (int n = 2; n < 1000 &&
                    (exists_no_follow(folder + "/" + candidate) || exists_no_follow(folder + "/" + candidate + suffix));
         ++n)
        candidate = name + " (" + std::to_string(n) + ")";
    return candidate;
}

}  // namespace

DocumentImport::DocumentImport(std::string documentsFolder) : m_Folder(std::move(documentsFolder)) {}

std::string DocumentImport::BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool DocumentImport::StampOf(const std::string& path, Stamp* stamp) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return false;
    *stamp = stamp_of(info);
    return true;
}

bool DocumentImport::IsInInbox(const std::string& path) const { return same_folder(folder_of(path), GetInboxFolder()); }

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

DocumentImport::Result DocumentImport::Take(const std::string& path, bool tellFailure) {
    Result result;
    const std::string name = ParkedName(BaseName(path), result.m_Reason);
    std::string bytes;
    if (name.empty() || !read_regular(path, MAX_FILE_BYTES, bytes, result.m_Reason, &result.m_Source)) {
        result.m_Outcome = Outcome::Refused;
        engine_warn("Import refused: %s (%s)", path.c_str(), result.m_Reason.c_str());
        return result;
    }
    result.m_Outcome = Outcome::Failed;
    if (!host::make_folders(m_Folder)) {
        result.m_Reason = "the documents folder " + m_Folder + " cannot be made";
        if (tellFailure)
            engine_warn("Import failed: %s (%s)", path.c_str(), result.m_Reason.c_str());
        return result;
    }
    // A different file already parked under the name keeps it; the new one takes a number.
    std::string target = m_Folder + "/" + name;
    for (int n = 2; exists_no_follow(target) && !same_content(target, bytes); ++n) {
        if (n > MAX_CLASH_NUMBER) {
            result.m_Reason = std::to_string(MAX_CLASH_NUMBER) + " files parked under its name";
            if (tellFailure)
                engine_warn("Import failed: %s (%s)", path.c_str(), result.m_Reason.c_str());
            return result;
        }
        target = m_Folder + "/" + numbered(name, n);
    }
    std::string error;
    if (!write_file_atomic(target, bytes.data(), bytes.size(), &error)) {
        result.m_Reason = error;
        if (tellFailure)
            engine_warn("Import failed: %s (%s)", path.c_str(), error.c_str());
        return result;
    }
    // Verified: what is parked reads back as what was read.
    if (!same_content(target, bytes)) {
        result.m_Reason = "the parked copy " + target + " does not read back as the file";
        if (tellFailure)
            engine_warn("Import failed: %s (%s)", path.c_str(), result.m_Reason.c_str());
        return result;
    }
    engine_print("Imported file %s successfully!", target.c_str());
    result.m_Outcome = Outcome::Parked;
    result.m_ParkedPath = target;
    return result;
}

bool DocumentImport::RemoveSource(const std::string& path, const Result& result) {
    Stamp now;
    if (!result.Parked() || !IsInInbox(path) || !StampOf(path, &now) || !(now == result.m_Source))
        return false;
    return unlink(path.c_str()) == 0;
}

bool DocumentImport::MoveToRefused(const std::string& path, const std::string& reason) {
    Stamp now;
    if (!IsInInbox(path) || !StampOf(path, &now))
        return false;
    const std::string folder = GetRefusedFolder();
    if (!host::make_folders(folder)) {
        engine_warn("Import: %s stays in the Inbox (the folder %s cannot be made)", path.c_str(), folder.c_str());
        return false;
    }
    const std::string kept = free_name(folder, BaseName(path), ".reason");
    const std::string target = folder + "/" + kept;
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        engine_warn("Import: %s stays in the Inbox (it cannot be moved to %s: %s)", path.c_str(), folder.c_str(),
                    std::strerror(errno));
        return false;
    }
    const std::string text = "Not imported: " + reason + "\n";
    write_file_atomic(target + ".reason", text.data(), text.size());
    engine_warn("Import: %s was refused (%s) and is kept as %s", path.c_str(), reason.c_str(), target.c_str());
    return true;
}

bool DocumentImport::importFileFromURL(const std::string& path) {
    const Result result = Take(path);
    if (!result.Parked()) {
        if (result.m_Outcome == Outcome::Refused)
            MoveToRefused(path, result.m_Reason);
        return false;
    }
    // Only an Inbox file is the game's to remove, and only once it is parked whole.
    const int removed = RemoveSource(path, result) ? 1 : 0;
    engine_print("Deleted %d temp inbox files", removed);
    Notify();
    return true;
}
