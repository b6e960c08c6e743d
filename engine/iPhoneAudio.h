#pragma once
// The engine's own audio layer: the audio session and its interruptions, the effects device
// (an OpenAL device and context with a master gain) and one streamed music track with timed
// fades and a one-track queue.
//
// Frame thread, except the session's interruption listener (the thread that raised the
// interruption), which touches only the session and the effects context.

#include <AL/alc.h>

#include <memory>
#include <mutex>

#include "platform/host/AudioSession.h"
#include "platform/host/MusicPlayer.h"

// The effects device: the process-wide current OpenAL context that sound buffers and sound
// objects use.
class iPhoneAudioSFX {
public:
    // Opens the default device and makes a context on it current. Without a device there
    // is no context, and every call below does nothing.
    iPhoneAudioSFX();
    // Destroys its own context (first making no context current if it was) and closes its device.
    virtual ~iPhoneAudioSFX();
    iPhoneAudioSFX(const iPhoneAudioSFX&) = delete;
    iPhoneAudioSFX& operator=(const iPhoneAudioSFX&) = delete;

    void Suspend();
    void Resume();
    // The listener gain.
    void SetMasterVolume(float volume);
    // 0 without a context; -1 when the query leaves the gain unset.
    float GetMasterVolume();

    ALCcontext* GetContext() const { return m_Context; }

private:
    ALCcontext* m_Context = nullptr;
};

// One music track played through the platform's music player.
class iPhoneAudioMusic : public host::MusicPlayerDelegate {
public:
    static constexpr size_t QUEUED_NAME_CAPACITY = 32;
    static constexpr size_t QUEUED_EXTENSION_CAPACITY = 8;

    // init: volume 1, no player, empty queue.
    iPhoneAudioMusic();
    // dealloc: releases the player.
    ~iPhoneAudioMusic() override;
    iPhoneAudioMusic(const iPhoneAudioMusic&) = delete;
    iPhoneAudioMusic& operator=(const iPhoneAudioMusic&) = delete;

    // During a fade the request is only queued (a name over 31 or an extension over 7
    // characters is refused). Otherwise the old player is released and the bundle file
    // plays at the music volume; the engine's frame timer is reset once the file resolved.
    void LoadAndPlayMusic(const char* name, const char* extension, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }
    // Only with a player: moves the player's volume from the music volume to `target` over
    // `seconds`. The music volume itself stays.
    void FadeMusic(float target, float seconds);
    // Runs the fade, starts a queued track when the fade ends, and lets the player deliver
    // its delegate calls.
    void Update(float dt);

    host::MusicPlayer* GetPlayer() const { return m_pAudioPlayer.get(); }
    bool IsFading() const { return m_FadeTime > 0.0f; }
    const char* GetQueuedFilename() const { return m_QueuedFilename; }

    // The player's delegate.
    void MusicPlayerDidFinish(host::MusicPlayer* player, bool success) override;
    void MusicPlayerDecodeError(host::MusicPlayer* player) override;
    void MusicPlayerInterruptionBegan(host::MusicPlayer* player) override;
    void MusicPlayerInterruptionEnded(host::MusicPlayer* player) override;

private:
    std::unique_ptr<host::MusicPlayer> m_pAudioPlayer;
    float m_Volume = 1.0f;
    float m_FadeTime = 0.0f;
    float m_FadeTimer = 0.0f;
    float m_FadeTargetVolume = 0.0f;
    float m_FadeStartVolume = 0.0f;
    char m_QueuedFilename[QUEUED_NAME_CAPACITY] = {};
    char m_QueuedExtension[QUEUED_EXTENSION_CAPACITY] = {};
    bool m_bQueuedLoop = false;
};

class iPhoneAudio {
public:
    // Sets up the session (ambient category, active), then the effects device, then the
    // music object.
    iPhoneAudio();
    // Withdraws from the session first, so no interruption reaches a deleted object.
    virtual ~iPhoneAudio();
    iPhoneAudio(const iPhoneAudio&) = delete;
    iPhoneAudio& operator=(const iPhoneAudio&) = delete;

    void LoadAndPlayMusic(const char* name, const char* extension, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float volume);
    float GetMusicVolume();
    void FadeMusic(float target, float seconds);
    void Update(float dt);
    void SetSFXVolume(float volume);
    float GetSFXVolume();

    iPhoneAudioSFX* GetSFX() const { return m_pSFX.get(); }
    iPhoneAudioMusic* GetMusic() const { return m_pMusic.get(); }

private:
    void InitSession();
    static void InterruptionListener(void* userData, host::AudioSessionInterruption state);

    std::mutex m_SFXMutex;  // the listener may run on another thread
    std::unique_ptr<iPhoneAudioSFX> m_pSFX;
    std::unique_ptr<iPhoneAudioMusic> m_pMusic;
};
