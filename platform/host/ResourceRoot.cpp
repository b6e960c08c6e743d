// Resource root and player folder.
#include "platform/host/ResourceRoot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace host {
namespace {

std::mutex s_RootMutex;
std::string s_Root;

bool is_folder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string default_root() {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = '\0';
        std::string dir(exe);
        size_t slash = dir.rfind('/');
        if (slash != std::string::npos) {
            std::string candidate = dir.substr(0, slash) + "/resources";
            if (is_folder(candidate))
                return candidate;
        }
    }
#ifdef PW_RESOURCE_DIR_DEFAULT
    return PW_RESOURCE_DIR_DEFAULT;
#else
    return "resources";
#endif
}

// Whether the folder is a real folder (not a link) of this user that others cannot enter;
// one of the user's own that others could enter is closed to them first.
bool is_own_private_folder(const std::string& folder, std::string& reason) {
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0) {
        reason = strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        reason = "not a folder";
        return false;
    }
    if (st.st_uid != geteuid()) {
        reason = "owned by another user";
        return false;
    }
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) {
        reason = std::string("cannot be closed to others: ") + strerror(errno);
        return false;
    }
    return true;
}

std::mutex s_TemporaryMutex;
std::string s_Fresh;  // the folder made for this run when the named one cannot be used
std::string s_Told;   // the folder last told on stderr

void tell_once(const std::string& folder, const std::string& line) {
    if (folder == s_Told)
        return;
    s_Told = folder;
    fprintf(stderr, "parkwright: %s\n", line.c_str());
}

// Without a home the player's files go to a folder of the user's own below the temporary
// folder: "parkwright-<uid>", or, when that name is taken by someone else, a new one made
// for this run. Told on stderr, since such files do not outlive the machine's cleaning.
std::string private_temporary_folder() {
    std::lock_guard<std::mutex> lock(s_TemporaryMutex);
    const char* tmp = getenv("TMPDIR");
    const std::string base = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    const std::string named = base + "/parkwright-" + std::to_string(geteuid());
    std::string reason;
    if ((mkdir(named.c_str(), 0700) == 0 || errno == EEXIST) && is_own_private_folder(named, reason)) {
        tell_once(named, "HOME is not set: player files go to " + named);
        return named;
    }
    if (reason.empty())
        reason = strerror(errno);
    std::string kept;
    if (s_Fresh.rfind(named + "-", 0) == 0 && is_own_private_folder(s_Fresh, kept))
        return s_Fresh;
    std::string fresh = named + "-XXXXXX";
    if (mkdtemp(fresh.data()) == nullptr) {
        tell_once(named, "HOME is not set and no player folder can be made in " + base + ": " + strerror(errno));
        return named;  // not made: every write there fails
    }
    s_Fresh = fresh;
    tell_once(fresh, "HOME is not set and " + named + " cannot be used (" + reason + "): player files go to " + fresh);
    return s_Fresh;
}

}  // namespace

void resource_root_set(const std::string& folder) {
    std::lock_guard<std::mutex> lock(s_RootMutex);
    s_Root = folder;
    while (s_Root.size() > 1 && s_Root.back() == '/')
        s_Root.pop_back();
}

const std::string& resource_root() {
    std::lock_guard<std::mutex> lock(s_RootMutex);
    if (s_Root.empty())
        s_Root = default_root();
    return s_Root;
}

bool resource_name_is_safe(const std::string& name) {
    if (name.empty() || name[0] == '/')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (part.find('\0') != std::string::npos)
            return false;
        start = end + 1;
    }
    return true;
}

bool resource_path(const std::string& name, std::string& out) {
    out.clear();
    if (!resource_name_is_safe(name))
        return false;
    out = resource_root() + "/" + name;
    return true;
}

std::string player_data_folder() {
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/parkwright";
    // A relative HOME would put the player's files below whatever folder the game was
    // started in: refused like a relative XDG_DATA_HOME.
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/share/parkwright";
    return private_temporary_folder();
}

bool make_folders(const std::string& folder) {
    if (folder.empty())
        return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        partial = folder.substr(0, pos);
        if (partial.empty())
            continue;
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return is_folder(folder);
}

}  // namespace host
