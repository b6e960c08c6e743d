#include "platform/MediaPlayers.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/EngineLog.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"

bool iPhoneMoviePlayer::Play(const char* name, const char* extension) {
    std::string path;
    struct stat info;
    const std::string file = std::string("video/") + (name ? name : "") + "." + (extension ? extension : "");
    if (name == nullptr || extension == nullptr || !host::resource_path(file, path) || stat(path.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        engine_log("Movie %s not found; nothing plays", file.c_str());
        NotifyMovieFinished();
        return false;
    }
    m_Video.Play(host::HostVideoPlayer::ReadDuration(path));
    return true;
}

void iPhoneMoviePlayer::Update(float dt) {
    if (m_Video.Update(dt))
        NotifyMovieFinished();
}

bool iPhoneMoviePlayer::Stop() {
    if (!m_Video.Stop())
        return false;
    NotifyMovieFinished();
    return true;
}

bool iPhoneMoviePlayer::OnTouch() { return Stop(); }

void iPhoneMoviePlayer::NotifyMovieFinished() {
    if (m_OnFinished)
        m_OnFinished();
}

bool HostMusicLibrary::Load(std::vector<std::string>& tracks) const {
    tracks.clear();
    struct stat info;
    if (m_Source.empty() || stat(m_Source.c_str(), &info) != 0) {
        if (!m_Source.empty())
            engine_warn("Music library %s not found", m_Source.c_str());
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        DIR* dir = opendir(m_Source.c_str());
        if (dir == nullptr)
            return false;
        while (const dirent* entry = readdir(dir)) {
            const std::string path = m_Source + "/" + entry->d_name;
            struct stat track;
            if (entry->d_name[0] != '.' && lstat(path.c_str(), &track) == 0 && S_ISREG(track.st_mode))
                tracks.push_back(path);
        }
        closedir(dir);
        std::sort(tracks.begin(), tracks.end());
    } else {
        std::FILE* list = open_regular_file(m_Source.c_str());
        if (list == nullptr) {
            engine_warn("Music list %s cannot be read", m_Source.c_str());
            return false;
        }
        const size_t slash = m_Source.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : m_Source.substr(0, slash);
        char line[4096];
        long read = 0;
        while (tracks.size() < MAX_TRACKS && read < MAX_LIST_BYTES && std::fgets(line, sizeof line, list) != nullptr) {
            std::string text = line;
            read += long(text.size());
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            if (text.empty() || text[0] == '#')
                continue;
            tracks.push_back(text[0] == '/' ? text : folder + "/" + text);
        }
        std::fclose(list);
    }
    if (tracks.size() > MAX_TRACKS)
        tracks.resize(MAX_TRACKS);
    return !tracks.empty();
}

std::unique_ptr<iPhoneiPodMusicPlayer> iPhoneiPodMusicPlayer::Create(const std::string& source, MusicPickerHost& host) {
    std::vector<std::string> tracks;
    if (!HostMusicLibrary(source).Load(tracks))
        return nullptr;
    return std::unique_ptr<iPhoneiPodMusicPlayer>(new iPhoneiPodMusicPlayer(std::move(tracks), host));
}

void iPhoneiPodMusicPlayer::ShowMediaPicker() {
    if (m_PickerShown)
        return;
    m_PickerShown = true;
    m_Host.PauseCounts();
}

void iPhoneiPodMusicPlayer::OnPickerDone(bool picked) {
    if (!m_PickerShown)
        return;
    m_PickerShown = false;
    if (picked) {
        m_Playlist = m_Tracks;
        m_Host.StopGameTrack();
        m_Playing = true;
    }
    m_Host.ResumeCounts();
}

bool HasMusicLibraryPlayer(const std::string& source) {
    std::vector<std::string> tracks;
    return HostMusicLibrary(source).Load(tracks);
}
