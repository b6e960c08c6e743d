// The platform engine's audio device operations and sound resources. Each operation does
// nothing (and answers 0) when the audio device does not exist.
#include <cstdlib>
#include <string>

#include "engine/DataSound.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneAudio.h"

// Volume, music and fade calls are passed straight to the audio object, and nothing about them is
// kept here. Sound effects take a longer path: a resource name becomes a file path, the file is
// decoded to samples, and the samples fill a DataSound that is stored among the engine's data.
void HelixEngineiPhone::SetSFXMasterVolume(float volume) {
    if (m_pAudio != nullptr)
        m_pAudio->SetSFXVolume(volume);
}

float HelixEngineiPhone::GetSFXMasterVolume() { return m_pAudio != nullptr ? m_pAudio->GetSFXVolume() : 0.0f; }

void HelixEngineiPhone::LoadAndPlayMusic(const char* name, const char* extension, bool loop) {
    if (m_pAudio != nullptr)
        m_pAudio->LoadAndPlayMusic(name, extension, loop);
}

void HelixEngineiPhone::StopMusic() {
    if (m_pAudio != nullptr)
        m_pAudio->StopMusic();
}

void HelixEngineiPhone::PauseMusic() {
    if (m_pAudio != nullptr)
        m_pAudio->PauseMusic();
}

void HelixEngineiPhone::ResumeMusic() {
    if (m_pAudio != nullptr)
        m_pAudio->ResumeMusic();
}

void HelixEngineiPhone::SetMusicVolume(float volume) {
    if (m_pAudio != nullptr)
        m_pAudio->SetMusicVolume(volume);
}

float HelixEngineiPhone::GetMusicVolume() { return m_pAudio != nullptr ? m_pAudio->GetMusicVolume() : 0.0f; }

void HelixEngineiPhone::FadeMusic(float targetVolume, float fadeTime) {
    if (m_pAudio != nullptr)
        m_pAudio->FadeMusic(targetVolume, fadeTime);
}

DataSound* HelixEngineiPhone::LoadSound(const char* name, const char* extension) {
    std::string path;
    // A null extension is refused here, although ResourceFilePath itself would accept one and look
    // for the bare name.
    if (extension == nullptr || !ResourceFilePath(name, extension, true, path))
        return nullptr;
    return DataLoadSound(path.c_str());
}

DataSound* HelixEngineiPhone::DataLoadSound(const char* path) {
    // The slot test comes before the decoding, so a full table costs no file work.
    if (path == nullptr || FindFreeDataSlot() < 0)
        return nullptr;
    int size = 0, format = 0, frequency = 0;
    void* samples = OpenALGetAudioData(path, &size, &format, &frequency);
    if (samples == nullptr)
        return nullptr;
    auto* sound = new DataSound();
    sound->SetFileName(path);
    sound->LoadBuffer(samples, format, size, frequency);
    // The sample block is released with free, not delete, and only after LoadBuffer has used it.
    free(samples);
    // When StoreData refuses the sound it still belongs to this method, which must delete it.
    if (!StoreData(sound)) {
        delete sound;
        return nullptr;
    }
    return sound;
}
