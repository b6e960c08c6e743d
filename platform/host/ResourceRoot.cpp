// Resource root and player folder.
#include "platform/host/ResourceRoot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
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
    return "/tmp/parkwright";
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
