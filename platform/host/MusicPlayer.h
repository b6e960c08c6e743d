#pragma once
// The music player: one file (Ogg Vorbis or WAV) streamed through the audio kit.
//
// Every player plays through one kit shared by all players (its own output device). The
// delegate hears of the end of the track, decode errors and session interruptions, always
// on the frame thread from Update, one call per Update; the delegate may destroy the
// player from inside its call. An interruption pauses a playing track; it is the
// delegate's choice to play again when the interruption ends.

#include <memory>
#include <mutex>

#include "platform/host/AudioKit.h"
#include "platform/host/AudioSession.h"

namespace host {

class MusicPlayer;

class MusicPlayerDelegate {
public:
    virtual ~MusicPlayerDelegate() = default;
    // success is false when the track stopped on a decode error.
    virtual void MusicPlayerDidFinish(MusicPlayer* player, bool success) = 0;
    virtual void MusicPlayerDecodeError(MusicPlayer* player) = 0;
    virtual void MusicPlayerInterruptionBegan(MusicPlayer* player) = 0;
    virtual void MusicPlayerInterruptionEnded(MusicPlayer* player) = 0;
};

class MusicPlayer {
public:
    // A player for `path`; null when the file cannot be opened or is not a sound the kit
    // reads (only its header is read here).
    static std::unique_ptr<MusicPlayer> Create(const char* path);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void SetDelegate(MusicPlayerDelegate* delegate);
    // -1 repeats for ever, 0 plays once, n plays n more times.
    void SetNumberOfLoops(int loops);
    int NumberOfLoops() const;
    // 0 to 1.
    void SetVolume(float volume);
    float Volume() const;

    // Starts from the beginning, or resumes after Pause. False when the file cannot be
    // decoded (the delegate hears of it at the next Update).
    bool Play();
    void Pause();
    // Stops and goes back to the beginning.
    void Stop();
    bool IsPlaying() const;
    // Frame thread, once a frame.
    void Update();

    // The kit all players share; null while no player exists.
    static AudioKit* SharedKit();

private:
    enum class Event { None, Finished, Failed, DecodeError, InterruptionBegan, InterruptionEnded };
    static constexpr int MAX_EVENTS = 8;

    MusicPlayer(AudioKit* kit, AudioSound* sound);
    static void OnInterruption(void* self, AudioSessionInterruption state);
    void PushLocked(Event e);
    void ApplyLoopsLocked();

    mutable std::mutex m_Mutex;  // the session's observer may run on another thread
    AudioKit* m_Kit;
    AudioSound* m_Sound;
    AudioChannel m_Channel;
    MusicPlayerDelegate* m_Delegate = nullptr;
    int m_Loops = 0;
    float m_Volume = 1.0f;
    bool m_Playing = false;
    Event m_Events[MAX_EVENTS] = {};
    int m_EventCount = 0;
};

}  // namespace host
