/*
 * Turns a raw RGBA buffer into a new PNG in the picture folder. Save checks the buffer against the
 * stated size, makes the folder, takes an unused name from FreeName, turns the rows over in a copy
 * and hands that copy to the PNG writer. A step that fails ends the save there, with the reason
 * logged as well as returned. Shared chooses between the installed library and a static default.
 */
#include "platform/host/HostPhotoLibrary.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/EngineLog.h"
#include "platform/host/PngFile.h"
#include "platform/host/ResourceRoot.h"

namespace host {

namespace {

// Not owned: Install only stores the pointer, so a library must stay alive until Install is called
// with another one or with null.
HostPhotoLibrary* s_Installed = nullptr;

// Any entry counts, a dangling link too: a name that is there in any form is not free.
bool name_taken(const std::string& path) {
    struct stat info;
    // Only ENOENT means free. If lstat fails for another reason, such as a folder that may not be
    // searched, the name counts as taken, and FreeName ends up empty instead of offering a name it
    // could not check.
    return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

void set_error(std::string* error, std::string text) {
    // Logged before the move below, which takes the text away; a caller that gives no error string
    // still leaves a trace in the log.
    engine_log("HostPhotoLibrary: %s", text.c_str());
    if (error != nullptr)
        *error = std::move(text);
}

}  // namespace

HostPhotoLibrary::HostPhotoLibrary(std::string folder) : m_Folder(std::move(folder)) {}

std::string HostPhotoLibrary::Folder() const {
    return m_Folder.empty() ? player_data_folder() + "/Documents/Pictures" : m_Folder;
}

std::string HostPhotoLibrary::FreeName(const std::string& folder, time_t when) {
    struct tm local;
    // A time that cannot be converted still gives a usable name: the zeroed fields print as
    // "screenshot_19000100_000000".
    if (localtime_r(&when, &local) == nullptr)
        std::memset(&local, 0, sizeof local);
    char stem[64];
    snprintf(stem, sizeof stem, "screenshot_%04d%02d%02d_%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    for (int n = 1; n <= MAX_NAME_NUMBER; ++n) {
        char name[96];
        if (n == 1)
            snprintf(name, sizeof name, "%s.png", stem);
        else
            snprintf(name, sizeof name, "%s (%d).png", stem, n);
        if (!name_taken(folder + "/" + name))
            return name;
    }
    return {};
}

bool HostPhotoLibrary::Save(const uint8_t* pixels, size_t length, int width, int height, std::string* savedPath,
                            std::string* error) {
    // Divides instead of multiplying, so a huge width and height cannot overflow and pass. A 3 x 2
    // picture needs 24 bytes: with 23, 23 / 4 = 5 and 5 / 3 = 1, which is less than 2, so it is
    // refused. Bytes beyond the needed size are ignored.
    if (pixels == nullptr || width <= 0 || height <= 0 ||
        length / 4 / static_cast<size_t>(width) < static_cast<size_t>(height)) {
        set_error(error, "no picture, or fewer bytes than its size needs");
        return false;
    }
    const std::string folder = Folder();
    if (!make_folders(folder)) {
        set_error(error, "cannot make the folder " + folder);
        return false;
    }
    const std::string name = FreeName(folder, m_Clock != nullptr ? m_Clock() : time(nullptr));
    if (name.empty()) {
        set_error(error, "every picture name of this second is taken in " + folder);
        return false;
    }

    // The rows come bottom row first; the file holds them top first.
    const size_t row = static_cast<size_t>(width) * 4;
    // This product cannot overflow, because the check at the top showed that it is at most length.
    std::vector<uint8_t> upright(row * static_cast<size_t>(height));
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
        std::memcpy(upright.data() + y * row, pixels + (static_cast<size_t>(height) - 1 - y) * row, row);

    const std::string path = folder + "/" + name;
    std::string reason;
    if (!png_write_rgba(path, upright.data(), upright.size(), width, height, false, &reason)) {
        set_error(error, "writing " + path + " failed: " + (reason.empty() ? std::string("no reason given") : reason));
        return false;
    }
    if (savedPath != nullptr)
        *savedPath = path;
    return true;
}

HostPhotoLibrary& HostPhotoLibrary::Shared() {
    static HostPhotoLibrary s_Player;
    return s_Installed != nullptr ? *s_Installed : s_Player;
}

void HostPhotoLibrary::Install(HostPhotoLibrary* library) { s_Installed = library; }

}  // namespace host
