/*
 * Opens and reads regular files only, and checks output paths and folders before they are used.
 * open_regular_fd is the base: open_regular_file wraps its descriptor in a stream, and
 * read_capped, which serves both read_regular_capped overloads, reads through it and turns its
 * errno into a reason. The two check functions work on names and leave nothing open, so their
 * answer holds only for the moment of the call.
 */
#include "platform/host/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <cstring>

#include "engine/EngineLog.h"

int open_regular_fd(const char* path) {
    if (path == nullptr || path[0] == '\0') {
        errno = ENOENT;
        return -1;
    }
    // Without O_NONBLOCK the open of a pipe waits for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    // The type is taken from the open descriptor and not from the path, so the file that was
    // checked is the one that gets read even if the name is replaced meanwhile.
    struct stat st;
    if (fstat(fd, &st) != 0) {
        // close may change errno, so the value meant for the caller is carried across it.
        int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        engine_log("File: %s is not a regular file, refused", path);
        // Set last, because close and the log call may both overwrite errno.
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // Non-blocking mode was needed for the open alone. Only that flag is taken off, and the caller
    // gets a descriptor with ordinary blocking reads.
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::FILE* open_regular_file(const char* path) {
    int fd = open_regular_fd(path);
    if (fd < 0)
        return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds; after a failure it is still ours to
    // close.
    if (file == nullptr) {
        int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

const char* file_kind_text(mode_t mode) {
    if (S_ISREG(mode))
        return "a regular file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return S_ISLNK(mode) ? "a link" : "not a file";
}

bool check_output_file(const std::string& path, std::string& reason) {
    struct stat st;
    if (path.empty()) {
        reason = "no file name";
        return false;
    }
    // stat follows links, so a link to a regular file passes and a link to a device is refused as
    // a device.
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode))
            return true;
        reason = path + " is " + file_kind_text(st.st_mode) + ", not a regular file";
        return false;
    }
    // Only a missing name goes on to the folder check; a denied search, for example, is reported
    // as it is.
    if (errno != ENOENT) {
        reason = path + " cannot be reached: " + std::strerror(errno);
        return false;
    }
    const size_t slash = path.rfind('/');
    // "shot.png" gives ".", "/shot.png" gives "/" and "out/shot.png" gives "out".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // Without a slash, npos + 1 wraps to 0, which cannot equal the size of a non-empty path.
    // "out/" has its slash at 3 and size 4, so it is refused.
    if (slash + 1 == path.size()) {
        reason = path + " names a folder, not a file";
        return false;
    }
    if (stat(folder.c_str(), &st) != 0) {
        reason = "the folder of " + path + " does not exist";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        reason = "the folder of " + path + " is " + file_kind_text(st.st_mode) + ", not a folder";
        return false;
    }
    return true;
}

bool check_readable_folder(const std::string& path, std::string& reason) {
    struct stat st;
    if (path.empty()) {
        reason = "no folder name";
        return false;
    }
    if (stat(path.c_str(), &st) != 0) {
        reason = errno == ENOENT ? path + " does not exist" : path + " cannot be reached: " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        reason = path + " is " + file_kind_text(st.st_mode) + ", not a folder";
        return false;
    }
    // stat does not tell whether the folder may be listed, so it is opened once to find out.
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) {
        reason = path + " cannot be read: " + std::strerror(errno);
        return false;
    }
    closedir(dir);
    return true;
}

namespace {

// Bytes is a vector or a string. `size` stays -1 until the file has been opened and measured,
// which lets a caller tell a failed open from a later failure.
template <typename Bytes>
bool read_capped(const std::string& path, size_t cap, Bytes& bytes, std::string& reason, long long* size) {
    bytes.clear();
    if (size != nullptr)
        *size = -1;
    const int fd = open_regular_fd(path.c_str());
    if (fd < 0) {
        reason = errno == EISDIR   ? "a folder, not a file"
                 : errno == EINVAL ? "not a regular file"
                                   : std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        close(fd);
        return false;
    }
    if (size != nullptr)
        *size = static_cast<long long>(st.st_size);
    const std::string larger = "larger than " + std::to_string(cap) + " bytes";
    if (static_cast<unsigned long long>(st.st_size) > cap) {
        reason = larger;
        close(fd);
        return false;
    }
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t have = 0;
    bool ok = true;
    // Reads until end of file, not just up to the measured size. With a cap of 100 and a file of
    // 100 bytes, the first pass fills the buffer, the next grows it to 101 and reads 0 bytes,
    // which ends the loop; had the file grown, the 101st byte would arrive and have > cap would
    // refuse it.
    for (;;) {
        // One byte more than the cap tells a file that grew past it.
        if (have == bytes.size())
            bytes.resize(have + 4096 > cap + 1 ? cap + 1 : have + 4096);
        if (have == bytes.size()) {
            ok = false;
            reason = larger;
            break;
        }
        const ssize_t got = read(fd, &bytes[have], bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ok = false;
            reason = std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        have += static_cast<size_t>(got);
        if (have > cap) {
            ok = false;
            reason = larger;
            break;
        }
    }
    close(fd);
    // Drops the unused tail of the buffer; after a failure no partial data is handed out.
    bytes.resize(ok ? have : 0);
    return ok;
}

}  // namespace

bool read_regular_capped(const std::string& path, size_t cap, std::vector<unsigned char>& bytes, std::string& reason,
                         long long* size) {
    return read_capped(path, cap, bytes, reason, size);
}

bool read_regular_capped(const std::string& path, size_t cap, std::string& bytes, std::string& reason,
                         long long* size) {
    return read_capped(path, cap, bytes, reason, size);
}
