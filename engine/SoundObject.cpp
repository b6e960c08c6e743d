#include "engine/SoundObject.h"

SoundObject::SoundObject() = default;

SoundObject::~SoundObject() = default;

// Until the audio device exists, binding succeeds for any sound buffer and nothing plays.
bool SoundObject::Init(DataSound* sound) {
    m_pSound = sound;
    return sound != nullptr;
}

bool SoundObject::IsPlaying() { return false; }

void SoundObject::Stop() {}
