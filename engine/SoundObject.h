// A positional sound source bound to one sound buffer. The engine owns sound objects in its
// 128 sound-object slots.
#pragma once

#include <cstdint>

class DataSound;

class SoundObject {
public:
    SoundObject();
    virtual ~SoundObject();
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;

    // Binds the object to a sound buffer; false when that fails.
    bool Init(DataSound* sound);
    bool IsPlaying();
    void Stop();

private:
    uint32_t m_Source = 0;
    DataSound* m_pSound = nullptr;
};
