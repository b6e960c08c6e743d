// Sound sources.
#include "engine/SoundObject.h"

#include <AL/al.h>

#include <chrono>
#include <thread>

#include "engine/DataSound.h"
#include "engine/EngineLog.h"

// Owns one OpenAL source and plays a DataSound's buffer through it. Init creates the source on
// first use and attaches the buffer; the other methods treat a source id of 0 as nothing to act
// on. Errors are logged and do not propagate beyond a false return.
SoundObject::SoundObject() = default;

SoundObject::~SoundObject() {
    if (m_Source == 0)
        return;
    if (IsPlaying()) {
        engine_log("SoundObject: destroying sound that is currently playing.....");
        Stop();
        // A stop takes effect at once on every device we know; the bound keeps a source
        // that never reads stopped from holding the frame thread.
        for (int poll = 0; poll < STOP_POLLS; ++poll) {
            ALint state = AL_PLAYING;
            alGetError();
            alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
            if (alGetError() != AL_NO_ERROR) {
                engine_log("SoundObject: error getting sound state");
                break;
            }
            if (state == AL_STOPPED) {
                engine_log("SoundObject: sound stopped, continuing");
                break;
            }
            engine_log("SoundObject: waiting for sound to stop");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Clears any older error, so the check after the delete reports only the detach and the
    // delete.
    alGetError();
    alSourcei(m_Source, AL_BUFFER, 0);
    ALuint source = m_Source;
    alDeleteSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        engine_log("SoundObject: Error deleting source");
    m_Source = 0;
}

bool SoundObject::Init(DataSound* sound) {
    if (sound == nullptr)
        return false;
    alGetError();
    // A repeated Init keeps the existing source and only swaps its buffer; OpenAL refuses the swap
    // while the source is playing or paused.
    if (m_Source == 0) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            engine_log("SoundObject: Error generating sources!");
            return false;
        }
        m_Source = source;
    }
    alSourcef(m_Source, AL_REFERENCE_DISTANCE, 50.0f);
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(sound->GetBuffer()));
    // One check covers both calls above. On failure the source is kept, for a later Init to reuse
    // or the destructor to delete.
    if (alGetError() != AL_NO_ERROR) {
        engine_log("SoundObject: Error attaching buffer to source");
        return false;
    }
    return true;
}

bool SoundObject::IsPlaying() {
    if (m_Source == 0)
        return false;
    ALint state = AL_STOPPED;
    alGetError();
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    if (alGetError() != AL_NO_ERROR) {
        engine_log("SoundObject: error getting sound state");
        return false;
    }
    // A paused source also reads as false.
    return state == AL_PLAYING;
}

void SoundObject::Stop() {
    if (m_Source == 0)
        return;
    alGetError();
    alSourceStop(m_Source);
    if (alGetError() != AL_NO_ERROR)
        engine_log("SoundObject: error stopping source");
}
