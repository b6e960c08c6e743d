/*
 * Finds a video and its length on disk, and runs a countdown in place of playback. The two lookups
 * are static and touch no player state; Play takes a length in seconds, and Update subtracts the
 * frame time until nothing is left.
 */
#include "platform/host/HostVideoPlayer.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"

namespace host {

std::string HostVideoPlayer::FindVideo(const std::string& name) {
    std::string path;
    struct stat info;
    if (!resource_path("video/" + name + ".mp4", path) || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return path;
}

float HostVideoPlayer::ReadDuration(const std::string& videoPath) {
    const size_t dot = videoPath.rfind('.');
    const std::string path = (dot == std::string::npos ? videoPath : videoPath.substr(0, dot)) + ".duration";
    std::FILE* file = open_regular_file(path.c_str());
    if (file == nullptr)
        return 0.0f;
    // At most 31 bytes are read, which leaves room for the terminator strtof needs.
    char text[32] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[got] = '\0';
    char* end = nullptr;
    const float seconds = std::strtof(text, &end);
    // Anything but a plain length in range is taken as none.
    if (end == text || !std::isfinite(seconds) || seconds < 0.0f)
        return 0.0f;
    return seconds > MAX_SECONDS ? MAX_SECONDS : seconds;
}

void HostVideoPlayer::Play(float seconds) {
    m_Playing = true;
    // A zero, negative or NaN length becomes 0. The player still counts as playing until the next
    // Update, so the end is reported in that case too.
    m_Remaining = seconds > 0.0f ? seconds : 0.0f;
}

bool HostVideoPlayer::Update(float dt) {
    if (!m_Playing)
        return false;
    m_Remaining -= dt;
    if (m_Remaining > 0.0f)
        return false;
    m_Remaining = 0.0f;
    m_Playing = false;
    return true;
}

bool HostVideoPlayer::Stop() {
    const bool was = m_Playing;
    m_Playing = false;
    m_Remaining = 0.0f;
    return was;
}

}  // namespace host
