#pragma once
// A positional sound source bound to one sound buffer, in the effects context. The engine
// owns sound objects in its 128 sound-object slots.

#include <cstdint>

class DataSound;

class SoundObject {
public:
    // Polls of a stopping source before the destructor deletes it anyway.
    static constexpr int STOP_POLLS = 100;

    SoundObject();
    // Stops a playing source, waits a bounded time for it to read stopped, then deletes it.
    virtual ~SoundObject();
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;

    // Binds the object to a sound buffer (making its source on the first call); false when
    // that fails.
    bool Init(DataSound* sound);
    bool IsPlaying();
    void Stop();

    uint32_t GetSource() const { return m_Source; }

private:
    uint32_t m_Source = 0;
};
