/*
 * Plays movies as timed stills and the player's own music as a list of tracks. A movie's path is
 * resolved and its duration read once, then Update runs the clock until the finished notice is
 * given. For music, HostMusicLibrary turns the configured source into paths, and the music player
 * works through them. Its picker, its pauses and its track changes all meet in Update, which has
 * to be called each frame for a shown picker to be answered or the next track to start.
 */
#include "platform/MediaPlayers.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/EngineLog.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"

namespace {
std::string s_MusicSource;
}

void music_library_source_set(const std::string& source) { s_MusicSource = source; }

// Returns a reference to the stored string, so a later set changes what a caller still holding it
// sees.
const std::string& music_library_source() { return s_MusicSource; }

bool iPhoneMoviePlayer::Play(const char* name, const char* extension) {
    std::string path;
    struct stat info;
    // Null parts become empty text here, because building a string from null is undefined; the
    // test below then refuses them.
    const std::string file = std::string("video/") + (name ? name : "") + "." + (extension ? extension : "");
    if (name == nullptr || extension == nullptr || !host::resource_path(file, path) || stat(path.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        engine_log("Movie %s not found; nothing plays", file.c_str());
        // The notice comes before Play returns, so a caller waiting for the movie's end is
        // released on this path too.
        NotifyMovieFinished();
        return false;
    }
    // A pause left from an earlier movie would otherwise hold the new one at its start.
    m_Paused = false;
    m_Video.Play(host::HostVideoPlayer::ReadDuration(path));
    return true;
}

void iPhoneMoviePlayer::Update(float dt) {
    // A paused movie's clock gets no time at all, so the pause does not shorten it.
    if (!m_Paused && m_Video.Update(dt))
        NotifyMovieFinished();
}

bool iPhoneMoviePlayer::Stop() {
    m_Paused = false;
    // Without a playing movie no notice is given, so a second Stop or a stray touch does not
    // report an end twice.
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

// The result is rebuilt from nothing on each call. An empty source fails silently, as it means no
// library was configured, while a missing one is logged.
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
            // Names with a leading dot are skipped, which covers "." and "..", and lstat does not
            // follow links, so a linked track is left out.
            if (entry->d_name[0] != '.' && lstat(path.c_str(), &track) == 0 && S_ISREG(track.st_mode))
                tracks.push_back(path);
        }
        closedir(dir);
        // readdir promises no order. Sorting before the cut below makes the tracks kept the first
        // by name; the order is by bytes, so "10.mp3" comes before "2.mp3".
        std::sort(tracks.begin(), tracks.end());
    } else {
        std::string bytes, reason;
        if (!read_regular_capped(m_Source, size_t(MAX_LIST_BYTES), bytes, reason)) {
            engine_warn("Music list %s cannot be read: %s", m_Source.c_str(), reason.c_str());
            return false;
        }
        const size_t slash = m_Source.rfind('/');
        // "/music/a.m3u" gives the folder "/music" and a bare "a.m3u" gives "."; for "/a.m3u" the
        // folder is empty, and the slash ParseList adds makes the paths start at the root.
        ParseList(bytes, slash == std::string::npos ? "." : m_Source.substr(0, slash), tracks);
    }
    if (tracks.size() > MAX_TRACKS)
        tracks.resize(MAX_TRACKS);
    return !tracks.empty();
}

// Appends to `tracks` without clearing it, and entries already there count towards the limit. With
// the folder "/m", the lines "a.mp3", "#x" and "/b.mp3" give "/m/a.mp3" and "/b.mp3". The files
// are not looked for here.
void HostMusicLibrary::ParseList(const std::string& bytes, const std::string& folder,
                                 std::vector<std::string>& tracks) {
    size_t start = 0;
    while (start < bytes.size() && tracks.size() < MAX_TRACKS) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        start = end + 1;
        // Lists written with CR LF line ends would otherwise leave a "\r" at the end of each path.
        while (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#' || text.size() > MAX_LINE_BYTES || text.find('\0') != std::string::npos)
            continue;
        tracks.push_back(text[0] == '/' ? text : folder + "/" + text);
    }
}

std::unique_ptr<iPhoneiPodMusicPlayer> iPhoneiPodMusicPlayer::Create(const std::string& source, MusicPickerHost& host) {
    std::vector<std::string> tracks;
    if (!HostMusicLibrary(source).Load(tracks))
        return nullptr;
    return std::unique_ptr<iPhoneiPodMusicPlayer>(new iPhoneiPodMusicPlayer(std::move(tracks), host));
}

iPhoneiPodMusicPlayer::~iPhoneiPodMusicPlayer() {
    // The counts a shown picker paused are the engine's: they are given back.
    if (m_PickerShown)
        m_Host.ResumeCounts();
}

void iPhoneiPodMusicPlayer::ShowMediaPicker() {
    // A second call while the picker is up must not pause the counts again, since they are resumed
    // once.
    if (m_PickerShown)
        return;
    m_Track.reset();
    m_PickerShown = true;
    m_Host.PauseCounts();
}

void iPhoneiPodMusicPlayer::OnPickerDone(bool picked) {
    if (!m_PickerShown)
        return;
    // Cleared before the host is called, so the destructor or a repeated answer does not resume
    // the counts a second time.
    m_PickerShown = false;
    m_Host.ResumeCounts();
    if (!picked)
        return;
    m_Playlist = m_Tracks;
    PlayFrom(0);
    m_Host.StopGameTrack();
}

void iPhoneiPodMusicPlayer::Update() {
    if (m_PickerShown)
        OnPickerDone(true);
    if (m_Track != nullptr)
        m_Track->Update();
    if (m_TrackEnded) {
        m_TrackEnded = false;
        // After entry 2 this starts at 3; past the last entry PlayFrom finds nothing and the music
        // stops, as the list does not repeat.
        PlayFrom(size_t(m_Current + 1));
    }
}

// The old track is dropped first, and m_Current stays -1 unless an entry really starts. Entries
// that cannot be opened or started are passed over, so one bad file does not end the playlist.
void iPhoneiPodMusicPlayer::PlayFrom(size_t index) {
    m_Track.reset();
    m_Current = -1;
    m_Paused = false;
    for (size_t i = index; i < m_Playlist.size(); ++i) {
        std::unique_ptr<host::MusicPlayer> track = host::MusicPlayer::Create(m_Playlist[i].c_str());
        if (track == nullptr) {
            engine_log("Music track %s cannot be played; skipped", m_Playlist[i].c_str());
            continue;
        }
        track->SetDelegate(this);
        // Each track is a new player object, so the volume kept in m_Volume has to be given to it
        // again.
        track->SetVolume(m_Volume);
        if (!track->Play())
            continue;
        m_Track = std::move(track);
        m_Current = int(i);
        return;
    }
}

void iPhoneiPodMusicPlayer::MusicPlayerDidFinish(host::MusicPlayer* player, bool success) {
    (void)player;
    (void)success;
    // The next track starts after the player's update has returned.
    m_TrackEnded = true;
}

void iPhoneiPodMusicPlayer::MusicPlayerInterruptionEnded(host::MusicPlayer* player) {
    // A track the player paused stays paused when the interruption ends.
    if (!m_Paused)
        player->Play();
}

void iPhoneiPodMusicPlayer::Pause() {
    m_Paused = true;
    if (m_Track != nullptr)
        m_Track->Pause();
}

void iPhoneiPodMusicPlayer::Resume() {
    m_Paused = false;
    if (m_Track != nullptr)
        m_Track->Play();
}

void iPhoneiPodMusicPlayer::SetVolume(float volume) {
    m_Volume = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
    if (m_Track != nullptr)
        m_Track->SetVolume(m_Volume);
}

// Loads the whole list just to test it, by the same rule as Create, so the two agree while the
// source is unchanged.
bool HasMusicLibraryPlayer(const std::string& source) {
    std::vector<std::string> tracks;
    return HostMusicLibrary(source).Load(tracks);
}
