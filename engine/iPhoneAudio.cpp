// Audio session, effects device and music track.
#include "engine/iPhoneAudio.h"

#include <AL/al.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "platform/host/SoundHardware.h"

// ---- iPhoneAudioSFX ----------------------------------------------------------------------

iPhoneAudioSFX::iPhoneAudioSFX() {
    // Without sound hardware a device would be the silent one: its context is memory for nothing.
    if (host::audio_running_silent())
        return;
    bool failed = false;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        failed = true;  // no sound device: the effects stay silent
    } else {
        m_Context = alcCreateContext(device, nullptr);
        // A context that cannot be made current is given up with its device. m_Context then stays
        // null, which is what the other methods test before they touch OpenAL.
        if (m_Context == nullptr || alcMakeContextCurrent(m_Context) != ALC_TRUE) {
            if (m_Context != nullptr)
                alcDestroyContext(m_Context);
            m_Context = nullptr;
            alcCloseDevice(device);
            failed = true;
        } else if (alGetError() != AL_NO_ERROR || alcGetError(device) != ALC_NO_ERROR) {
            // Here the context stays in use; the error is just logged.
            failed = true;
        }
    }
    if (failed)
        engine_log("iPhoneAudioSFX: Error after creating OpenAL Systems");
}

iPhoneAudioSFX::~iPhoneAudioSFX() {
    if (m_Context == nullptr)
        return;
    // No member keeps the device, so it is asked from the context while that still exists.
    ALCdevice* device = alcGetContextsDevice(m_Context);
    // Our own context, whichever is current: a current context cannot be destroyed.
    if (alcGetCurrentContext() == m_Context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    m_Context = nullptr;
    // The device goes after its context, because OpenAL refuses to close a device that still has
    // one.
    if (device != nullptr)
        alcCloseDevice(device);
}

void iPhoneAudioSFX::Suspend() {
    if (m_Context == nullptr)
        return;
    ALCdevice* device = alcGetContextsDevice(m_Context);
    alcMakeContextCurrent(nullptr);
    alcSuspendContext(m_Context);
    if (alcGetError(device) != ALC_NO_ERROR)
        engine_log("iPhoneAudioSFX: Error after suspending OpenAL Systems");
}

void iPhoneAudioSFX::Resume() {
    if (m_Context == nullptr)
        return;
    ALCdevice* device = alcGetContextsDevice(m_Context);
    // The context is made current first, as alGetError below reports on the current context.
    bool made = alcMakeContextCurrent(m_Context) == ALC_TRUE;
    alcProcessContext(m_Context);
    if (!made || alcGetError(device) != ALC_NO_ERROR || alGetError() != AL_NO_ERROR)
        engine_log("iPhoneAudioSFX: Error after resuming OpenAL Systems");
}

void iPhoneAudioSFX::SetMasterVolume(float volume) {
    if (m_Context == nullptr)
        return;
    // Drops an error left by an earlier call, so the check below speaks for the gain call alone.
    alGetError();
    alListenerf(AL_GAIN, volume);
    if (alGetError() != AL_NO_ERROR)
        engine_log("iPhoneAudioSFX: error setting master volume");
}

float iPhoneAudioSFX::GetMasterVolume() {
    if (m_Context == nullptr)
        return 0.0f;
    float gain = -1.0f;
    alGetError();
    alGetListenerf(AL_GAIN, &gain);
    if (alGetError() != AL_NO_ERROR)
        engine_log("iPhoneAudioSFX: error getting master volume");
    return gain;
}

// ---- iPhoneAudioMusic --------------------------------------------------------------------

iPhoneAudioMusic::iPhoneAudioMusic() = default;

iPhoneAudioMusic::~iPhoneAudioMusic() = default;

// Reached from the game and from Update, which plays a queued track through it. The queue holds
// one entry: a second request during the same fade overwrites the first.
void iPhoneAudioMusic::LoadAndPlayMusic(const char* name, const char* extension, bool loop) {
    if (name == nullptr || extension == nullptr)
        return;
    if (m_FadeTime > 0.0f) {
        // A cut name would play another file: refuse it instead.
        if (strlen(name) >= QUEUED_NAME_CAPACITY || strlen(extension) >= QUEUED_EXTENSION_CAPACITY) {
            engine_log("Music Player: queued track name too long, not queued (%.40s.%.10s)", name, extension);
            return;
        }
        snprintf(m_QueuedFilename, sizeof m_QueuedFilename, "%s", name);
        snprintf(m_QueuedExtension, sizeof m_QueuedExtension, "%s", extension);
        m_bQueuedLoop = loop;
        return;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    char path[512];
    // An unresolved path returns before the old player is released, so the current track goes on
    // playing.
    if (engine == nullptr || !engine->GetBundleResourcePath(path, sizeof path, name, extension))
        return;
    // The old player goes before the new one is made, so the two tracks do not overlap. If Create
    // then fails, there is no music.
    m_pAudioPlayer.reset();
    m_pAudioPlayer = host::MusicPlayer::Create(path);
    if (m_pAudioPlayer) {
        m_pAudioPlayer->SetDelegate(this);
        m_pAudioPlayer->SetNumberOfLoops(loop ? -1 : 0);
        // Set before the first block is mixed as well, so the start is never louder.
        m_pAudioPlayer->SetVolume(m_Volume);
        m_pAudioPlayer->Play();
        m_pAudioPlayer->SetVolume(m_Volume);
    }
    // Loading took time that must not count as a frame.
    engine->ResetFrameTimer();
}

// The fade and the queue are left alone: a track queued during a fade still starts when Update
// reaches the end of that fade.
void iPhoneAudioMusic::StopMusic() {
    if (m_pAudioPlayer)
        m_pAudioPlayer->Stop();
    m_pAudioPlayer.reset();
}

void iPhoneAudioMusic::PauseMusic() {
    if (m_pAudioPlayer)
        m_pAudioPlayer->Pause();
}

void iPhoneAudioMusic::ResumeMusic() {
    if (m_pAudioPlayer)
        m_pAudioPlayer->Play();
}

void iPhoneAudioMusic::SetVolume(float volume) {
    // NaN or infinity must not reach m_Volume, which later tracks and fades start from.
    if (!std::isfinite(volume))
        return;
    if (m_pAudioPlayer)
        m_pAudioPlayer->SetVolume(volume);
    // Kept even without a player, so the next track starts at this volume.
    m_Volume = volume;
}

void iPhoneAudioMusic::FadeMusic(float target, float seconds) {
    if (!m_pAudioPlayer)
        return;
    m_FadeTime = seconds;
    m_FadeTimer = 0.0f;
    m_FadeTargetVolume = target;
    m_FadeStartVolume = m_Volume;
}

void iPhoneAudioMusic::Update(float dt) {
    // A bad or negative step counts as no time, so the fade timer cannot run backwards or turn
    // into NaN.
    if (!std::isfinite(dt) || dt < 0.0f)
        dt = 0.0f;
    if (m_FadeTime > 0.0f) {
        m_FadeTimer += dt;
        // For a fade from 1.0 to 0.2 over 2 seconds, 0.5 seconds in gives t = 0.25 and a player
        // volume of 1.0 - 0.8 * 0.25 = 0.8.
        float t = m_FadeTimer / m_FadeTime;
        if (t >= 1.0f) {
            // Zero marks the fade as over. It has to be set before the LoadAndPlayMusic call
            // below, which would otherwise queue the track again instead of playing it.
            m_FadeTime = 0.0f;
            t = 1.0f;
        }
        if (m_pAudioPlayer)
            m_pAudioPlayer->SetVolume(m_FadeStartVolume + (m_FadeTargetVolume - m_FadeStartVolume) * t);
        if (m_FadeTime <= 0.0f && m_QueuedFilename[0] != '\0') {
            // The queue is emptied before the track starts, so name and extension are copied out
            // first; the call would otherwise read cleared buffers.
            char name[QUEUED_NAME_CAPACITY];
            char extension[QUEUED_EXTENSION_CAPACITY];
            snprintf(name, sizeof name, "%s", m_QueuedFilename);
            snprintf(extension, sizeof extension, "%s", m_QueuedExtension);
            bool loop = m_bQueuedLoop;
            m_QueuedFilename[0] = '\0';
            m_QueuedExtension[0] = '\0';
            m_bQueuedLoop = false;
            LoadAndPlayMusic(name, extension, loop);
        }
    }
    // Last: a delegate call may replace the player.
    if (m_pAudioPlayer)
        m_pAudioPlayer->Update();
}

// A track that ended without success is not reported to the engine.
void iPhoneAudioMusic::MusicPlayerDidFinish(host::MusicPlayer*, bool success) {
    if (!success)
        return;
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->NotifyMusicFinished();
}

void iPhoneAudioMusic::MusicPlayerDecodeError(host::MusicPlayer*) { engine_log("Music Player: Decode Error"); }

void iPhoneAudioMusic::MusicPlayerInterruptionBegan(host::MusicPlayer*) {
    engine_log("Music Player: Interruption began");
}

void iPhoneAudioMusic::MusicPlayerInterruptionEnded(host::MusicPlayer* player) {
    engine_log("Music Player: Interruption ended");
    if (player != nullptr)
        player->Play();
}

// ---- iPhoneAudio -------------------------------------------------------------------------

iPhoneAudio::iPhoneAudio() {
    // The listener is registered here, before the effects object exists. An interruption may
    // arrive on another thread at once, so m_pSFX is set under the lock and the listener tests it
    // for null.
    InitSession();
    std::lock_guard<std::mutex> lock(m_SFXMutex);
    m_pSFX = std::make_unique<iPhoneAudioSFX>();
    m_pMusic = std::make_unique<iPhoneAudioMusic>();
}

iPhoneAudio::~iPhoneAudio() {
    host::audio_session_clear_listener(&iPhoneAudio::InterruptionListener, this);
    {
        std::lock_guard<std::mutex> lock(m_SFXMutex);
        m_pSFX.reset();
    }
    // Needs no lock, since the listener does not touch the music object.
    m_pMusic.reset();
}

// A failed step skips the remaining ones and is logged; the constructor still makes the effects
// and music objects afterwards.
void iPhoneAudio::InitSession() {
    if (host::audio_session_initialize(&iPhoneAudio::InterruptionListener, this) != 0) {
        engine_log("Audio Session: Error creating");
        return;
    }
    if (host::audio_session_set_category(host::AudioSessionCategory::Ambient) != 0) {
        engine_log("Audio Session: Error setting audio session category!");
        return;
    }
    if (host::audio_session_set_active(true) != 0)
        engine_log("Audio Session: Error setting audio session active!");
}

// A static function, as the session takes a plain callback; the object comes back through
// userData. The session goes inactive before the context is suspended, and is active again before
// the context resumes.
void iPhoneAudio::InterruptionListener(void* userData, host::AudioSessionInterruption state) {
    auto* self = static_cast<iPhoneAudio*>(userData);
    if (state == host::AudioSessionInterruption::Begin) {
        engine_log("Audio: Interruption began");
        if (host::audio_session_set_active(false) != 0)
            engine_log("Audio Session: Error setting audio session inactive!");
        // The lock covers just the effects object, so the frame thread cannot change the gain or
        // delete the object halfway through the suspend.
        std::lock_guard<std::mutex> lock(self->m_SFXMutex);
        if (self->m_pSFX)
            self->m_pSFX->Suspend();
    } else {
        engine_log("Audio: Interruption ended");
        // Solo ambient after an interruption, not the ambient category used at start.
        if (host::audio_session_set_category(host::AudioSessionCategory::SoloAmbient) != 0)
            engine_log("Audio Session: Error setting audio session category after interruption!");
        if (host::audio_session_set_active(true) != 0)
            engine_log("Audio Session: Error restarting audio session after interruption!");
        std::lock_guard<std::mutex> lock(self->m_SFXMutex);
        if (self->m_pSFX)
            self->m_pSFX->Resume();
    }
}

// The music calls take no lock: they belong to the frame thread, and the listener leaves m_pMusic
// alone.
void iPhoneAudio::LoadAndPlayMusic(const char* name, const char* extension, bool loop) {
    if (m_pMusic)
        m_pMusic->LoadAndPlayMusic(name, extension, loop);
}

void iPhoneAudio::StopMusic() {
    if (m_pMusic)
        m_pMusic->StopMusic();
}

void iPhoneAudio::PauseMusic() {
    if (m_pMusic)
        m_pMusic->PauseMusic();
}

void iPhoneAudio::ResumeMusic() {
    if (m_pMusic)
        m_pMusic->ResumeMusic();
}

void iPhoneAudio::SetMusicVolume(float volume) {
    if (m_pMusic)
        m_pMusic->SetVolume(volume);
}

float iPhoneAudio::GetMusicVolume() { return m_pMusic ? m_pMusic->GetVolume() : 0.0f; }

void iPhoneAudio::FadeMusic(float target, float seconds) {
    if (m_pMusic)
        m_pMusic->FadeMusic(target, seconds);
}

void iPhoneAudio::Update(float dt) {
    if (m_pMusic)
        m_pMusic->Update(dt);
}

void iPhoneAudio::SetSFXVolume(float volume) {
    // Waits for an interruption that is suspending or resuming the same context.
    std::lock_guard<std::mutex> lock(m_SFXMutex);
    if (m_pSFX)
        m_pSFX->SetMasterVolume(volume);
}

float iPhoneAudio::GetSFXVolume() {
    std::lock_guard<std::mutex> lock(m_SFXMutex);
    return m_pSFX ? m_pSFX->GetMasterVolume() : 0.0f;
}
