/*
 * Keeps a folder to one holder at a time through an flock lock on a file inside it. Acquire makes
 * the folder, opens the file, takes the lock without waiting and then writes its process id, which
 * a refused caller reads to name the holder. The lock lives as long as the descriptor in m_Fd, and
 * a negative m_Fd means none is held. The file stays on disk after Release, so its presence alone
 * says nothing about a holder.
 */
#include "platform/host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The process id the lock file names, 0 when it names none.
long read_holder(int fd) {
    // One byte is held back so the text always ends in a zero for strtol.
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 && end != text ? pid : 0;
}

bool make_folder(const std::string& folder) {
    if (folder.empty())
        return false;
    // Makes each parent in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 skips a leading
    // slash.
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i < folder.size() && folder[i] != '/')
            continue;
        const std::string part = folder.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST is also reported for a plain file, so the final path is checked to be a folder.
    struct stat st;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

HXFolderLock::~HXFolderLock() { Release(); }

bool HXFolderLock::Acquire(const std::string& folder, std::string& reason, long* holder) {
    if (holder != nullptr)
        *holder = 0;
    // An earlier lock is given up first, even if the new attempt then fails.
    Release();
    if (!make_folder(folder)) {
        reason = "the player folder " + folder + " cannot be made: " + std::strerror(errno);
        return false;
    }
    // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise hold the
    // lock on after Release.
    const std::string path = folder + "/" + FILE_NAME;
    // Not truncated at the open: the holder's id stays readable until the lock is ours.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "the lock file " + path + " cannot be made: " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        reason = "the lock file " + path + " is not a regular file";
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since read_holder and close may change errno.
        const int error = errno;
        const long pid = read_holder(fd);
        close(fd);
        if (holder != nullptr)
            *holder = pid;
        if (error != EWOULDBLOCK) {
            reason = "the lock file " + path + " cannot be locked: " + std::strerror(error);
            return false;
        }
        reason = "the player folder " + folder + " is in use by another game";
        reason += pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string(" (its process is not known)");
        reason += "; only one game may use a player folder at a time";
        return false;
    }
    // Written only once the lock is held. A caller refused just before this may read an empty file
    // or an earlier id, so the reported process is only a hint.
    const std::string text = std::to_string(long(getpid())) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text.data(), text.size(), 0) != ssize_t(text.size())) {
        // The lock holds without the id; a second game then cannot name this one.
    }
    m_Fd = fd;
    return true;
}

void HXFolderLock::Release() {
    if (m_Fd < 0)
        return;
    close(m_Fd);  // the lock goes with the descriptor
    m_Fd = -1;
}
