#pragma once
// The movie player and the music-library player over this machine's stand-ins: a movie is a
// timed still that ends through the finished notice, and the music library is a folder of
// tracks or a ".m3u" list the player configured (none configured, no library player).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostVideoPlayer.h"

class iPhoneMoviePlayer {
public:
    // Told once when a movie ends, by itself or stopped.
    explicit iPhoneMoviePlayer(std::function<void()> onFinished) : m_OnFinished(std::move(onFinished)) {}

    // Plays "video/<name>.<extension>" for its written length; false (nothing plays, the
    // notice given at once) when the file is missing.
    bool Play(const char* name, const char* extension);
    void Update(float dt);
    // True when a movie was playing.
    bool Stop();
    bool IsPlaying() const { return m_Video.IsPlaying(); }
    // A touch stops a playing movie and is swallowed (true); without a movie it goes on.
    bool OnTouch();
    void NotifyMovieFinished();

private:
    host::HostVideoPlayer m_Video;
    std::function<void()> m_OnFinished;
};

// The tracks of a folder (sorted by name) or of a ".m3u" list (its lines that are not
// comments, relative ones below the list's folder), at most MAX_TRACKS.
class HostMusicLibrary {
public:
    static constexpr size_t MAX_TRACKS = 1000;
    static constexpr long MAX_LIST_BYTES = 1L << 20;
    explicit HostMusicLibrary(std::string source) : m_Source(std::move(source)) {}
    // False with a log line when the source is neither a folder nor a readable list.
    bool Load(std::vector<std::string>& tracks) const;
    const std::string& GetSource() const { return m_Source; }

private:
    std::string m_Source;
};

// What the picker pauses while it is shown, and the game's own track it replaces.
class MusicPickerHost {
public:
    virtual ~MusicPickerHost() = default;
    virtual void PauseCounts() = 0;
    virtual void ResumeCounts() = 0;
    virtual void StopGameTrack() = 0;
};

class iPhoneiPodMusicPlayer {
public:
    // Null when `source` is empty or holds no track: the machine has no music library.
    static std::unique_ptr<iPhoneiPodMusicPlayer> Create(const std::string& source, MusicPickerHost& host);

    // Pauses the counts until the player picks or cancels.
    void ShowMediaPicker();
    // The picker's answer: a pick takes the configured playlist and stops the game's track.
    void OnPickerDone(bool picked);
    bool IsPickerShown() const { return m_PickerShown; }
    bool IsPlaying() const { return m_Playing; }
    void Pause() { m_Playing = false; }
    void Resume() { m_Playing = !m_Playlist.empty(); }
    const std::vector<std::string>& GetPlaylist() const { return m_Playlist; }
    void SetVolume(float volume) { m_Volume = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume; }
    float GetVolume() const { return m_Volume; }

private:
    iPhoneiPodMusicPlayer(std::vector<std::string> tracks, MusicPickerHost& host)
        : m_Tracks(std::move(tracks)), m_Host(host) {}

    std::vector<std::string> m_Tracks;
    std::vector<std::string> m_Playlist;
    MusicPickerHost& m_Host;
    float m_Volume = 1.0f;
    bool m_PickerShown = false;
    bool m_Playing = false;
};

// True when a music library player can be made for the configured source.
bool HasMusicLibraryPlayer(const std::string& source);
