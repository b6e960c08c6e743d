#pragma once
// The movie player and the music-library player over this machine's stand-ins: a movie is a
// timed still that ends through the finished notice, and the music library is a folder of
// tracks or a ".m3u" list the player configured (none configured, no library player).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostVideoPlayer.h"
#include "platform/host/MusicPlayer.h"

// The music source the player configured: a folder or a ".m3u" list, "" for none. The engine
// reads it when it makes its music-library player.
void music_library_source_set(const std::string& source);
const std::string& music_library_source();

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
    // A paused movie keeps its place: its clock stands until Resume.
    void Pause() { m_Paused = m_Video.IsPlaying(); }
    void Resume() { m_Paused = false; }
    bool IsPaused() const { return m_Paused; }
    // A touch stops a playing movie and is swallowed (true); without a movie it goes on.
    bool OnTouch();
    void NotifyMovieFinished();

private:
    host::HostVideoPlayer m_Video;
    std::function<void()> m_OnFinished;
    bool m_Paused = false;
};

// The tracks of a folder (sorted by name) or of a ".m3u" list (its lines that are not
// comments, relative ones below the list's folder), at most MAX_TRACKS.
class HostMusicLibrary {
public:
    static constexpr size_t MAX_TRACKS = 1000;
    static constexpr long MAX_LIST_BYTES = 1L << 20;
    explicit HostMusicLibrary(std::string source) : m_Source(std::move(source)) {}
    static constexpr size_t MAX_LINE_BYTES = 4096;
    // False with a log line when the source is neither a folder nor a readable list. A list
    // over MAX_LIST_BYTES is refused unread.
    bool Load(std::vector<std::string>& tracks) const;
    // The tracks of a list's bytes: one path a line (relative ones below `folder`), blank
    // lines and "#" comments skipped, and so are lines over MAX_LINE_BYTES or holding a NUL
    // (no path has one); at most MAX_TRACKS.
    static void ParseList(const std::string& bytes, const std::string& folder, std::vector<std::string>& tracks);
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

// Plays the tracks of the configured library one after another through the host's music
// player. No picker window exists here: a picker shown takes the configured playlist at the
// next update.
class iPhoneiPodMusicPlayer : private host::MusicPlayerDelegate {
public:
    // Null when `source` is empty or holds no track: the machine has no music library.
    static std::unique_ptr<iPhoneiPodMusicPlayer> Create(const std::string& source, MusicPickerHost& host);
    ~iPhoneiPodMusicPlayer() override;

    // Stops the library music and pauses the counts until the player picks or cancels.
    void ShowMediaPicker();
    // The picker's answer: a pick takes the configured playlist, plays it and stops the game's
    // track; a cancel leaves the library music stopped.
    void OnPickerDone(bool picked);
    // Frame thread, once a frame: a shown picker answers, the track plays on or the next starts.
    void Update();
    bool IsPickerShown() const { return m_PickerShown; }
    bool IsPlaying() const { return m_Track != nullptr && m_Track->IsPlaying(); }
    void Pause();
    void Resume();
    const std::vector<std::string>& GetPlaylist() const { return m_Playlist; }
    // The playlist entry playing, -1 for none.
    int GetCurrentTrack() const { return m_Track != nullptr ? m_Current : -1; }
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }

private:
    iPhoneiPodMusicPlayer(std::vector<std::string> tracks, MusicPickerHost& host)
        : m_Tracks(std::move(tracks)), m_Host(host) {}
    // Plays the first entry from `index` on that the host player reads; none: nothing plays.
    void PlayFrom(size_t index);
    void MusicPlayerDidFinish(host::MusicPlayer* player, bool success) override;
    void MusicPlayerDecodeError(host::MusicPlayer* player) override { (void)player; }
    void MusicPlayerInterruptionBegan(host::MusicPlayer* player) override { (void)player; }
    void MusicPlayerInterruptionEnded(host::MusicPlayer* player) override;

    std::vector<std::string> m_Tracks;
    std::vector<std::string> m_Playlist;
    MusicPickerHost& m_Host;
    std::unique_ptr<host::MusicPlayer> m_Track;
    int m_Current = -1;
    float m_Volume = 1.0f;
    bool m_PickerShown = false;
    bool m_TrackEnded = false;
    bool m_Paused = false;
};

// True when a music library player can be made for the configured source.
bool HasMusicLibraryPlayer(const std::string& source);
