/*
 * Looks for a way to play sound and, when there is none, turns the audio libraries to silence.
 * Either a playback device node or a sign of a sound server is enough, and neither probe opens a
 * sound device. The choice is remembered in an atomic flag that can be read without a lock.
 */
#include "platform/host/SoundHardware.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "platform/host/AudioKit.h"

namespace host {

namespace {

std::atomic<bool> s_Silent{false};

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool playback_device_node() {
    DIR* dir = opendir("/dev/snd");
    if (dir == nullptr)
        return false;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        size_t n = strlen(entry->d_name);
        // ALSA ends playback nodes in p and capture nodes in c: pcmC0D0p counts, pcmC0D0c does
        // not.
        if (strncmp(entry->d_name, "pcmC", 4) == 0 && n > 0 && entry->d_name[n - 1] == 'p') {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

bool sound_server() {
    // A server named here counts without being contacted, since it need not have a socket on this
    // machine.
    const char* server = getenv("PULSE_SERVER");
    if (server != nullptr && server[0] != '\0')
        return true;
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    // A relative XDG_RUNTIME_DIR is ignored; user 1000 then gets /run/user/1000.
    std::string base = runtime != nullptr && runtime[0] == '/' ? runtime : "/run/user/" + std::to_string(getuid());
    return exists(base + "/pulse/native") || exists(base + "/pipewire-0");
}

}  // namespace

bool sound_hardware_present() { return playback_device_node() || sound_server(); }

void audio_prefer_silence_without_hardware() {
    const char* chosen = getenv("ALSOFT_DRIVERS");
    if (chosen != nullptr && chosen[0] != '\0')
        return;
    if (sound_hardware_present())
        return;
    setenv("ALSOFT_DRIVERS", "null", 0);
    s_Silent.store(true);
    if (audio_kit_default_output() == AudioOutputMode::Device)
        audio_kit_set_default_output(AudioOutputMode::Silent);
    engine_print("parkwright: no sound device found, running silent");
}

bool audio_running_silent() { return s_Silent.load(); }

}  // namespace host
