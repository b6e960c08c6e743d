#pragma once
// A real sound manager over the audio kit (OpenAL Soft's null device under CTest) that
// records every request the game makes and passes it on. Every game sound slot and every
// music slot holds a ten-second tone, so nothing ends while a test runs unless the test
// says so (EndMonitored, EndMusic).

#include <set>
#include <string>
#include <vector>

#include "engine/SoundManager.h"
#include "tests/support/AudioTestEngine.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

struct SoundRequest {
    enum Kind {
        PlaySound,
        StopAllSounds,
        PlayMonitored,
        StopMonitored,
        MonitoredFrequency,
        MonitoredVolume,
        MonitoredPan,
        PlayMusic,
        StopMusic,
        MusicFrequency,
        MusicVolume,
        MusicPan,
    };
    Kind m_Kind;
    int m_Id;  // sound or track for plays, else the channel
    float m_Volume = 0.0f;
    float m_Pan = 0.0f;
    int m_Value = 0;     // frequency; the loop flag of a play
    int m_Position = 0;  // start of a music play, milliseconds
    int m_Channel = -1;  // what a play handed out
};

class RecordingSoundManager : public SoundManager {
public:
    std::vector<SoundRequest> m_Requests;

    void Clear() { m_Requests.clear(); }
    std::vector<SoundRequest> Of(SoundRequest::Kind kind) const {
        std::vector<SoundRequest> out;
        for (const SoundRequest& r : m_Requests)
            if (r.m_Kind == kind)
                out.push_back(r);
        return out;
    }
    int Count(SoundRequest::Kind kind) const { return int(Of(kind).size()); }
    // Requests of a kind on one channel (or, for plays, of one sound or track).
    int Count(SoundRequest::Kind kind, int id) const {
        int n = 0;
        for (const SoundRequest& r : m_Requests)
            n += r.m_Kind == kind && r.m_Id == id;
        return n;
    }

    // From now on the channel answers as one whose sound has ended.
    void EndMonitored(int channel) { m_EndedMonitored.insert(channel); }
    void EndMusic(int channel) { m_EndedMusic.insert(channel); }

    void PlayUnmonitored(int soundId, float volume, float pan) override {
        m_Requests.push_back({SoundRequest::PlaySound, soundId, volume, pan});
        SoundManager::PlayUnmonitored(soundId, volume, pan);
    }
    void StopAllUnmonitored() override {
        m_Requests.push_back({SoundRequest::StopAllSounds, -1});
        SoundManager::StopAllUnmonitored();
    }
    int PlayMonitored(int soundId, bool loop, float volume, float pan) override {
        const int channel = SoundManager::PlayMonitored(soundId, loop, volume, pan);
        m_EndedMonitored.erase(channel);
        m_Requests.push_back({SoundRequest::PlayMonitored, soundId, volume, pan, loop ? 1 : 0, 0, channel});
        return channel;
    }
    void StopMonitored(int channel) override {
        m_Requests.push_back({SoundRequest::StopMonitored, channel});
        SoundManager::StopMonitored(channel);
    }
    void SetMonitoredFrequency(int channel, int hz) override {
        m_Requests.push_back({SoundRequest::MonitoredFrequency, channel, 0, 0, hz});
        SoundManager::SetMonitoredFrequency(channel, hz);
    }
    void SetMonitoredVolume(int channel, float volume) override {
        m_Requests.push_back({SoundRequest::MonitoredVolume, channel, volume});
        SoundManager::SetMonitoredVolume(channel, volume);
    }
    void SetMonitoredPan(int channel, float pan) override {
        m_Requests.push_back({SoundRequest::MonitoredPan, channel, 0, pan});
        SoundManager::SetMonitoredPan(channel, pan);
    }
    bool IsMonitoredPlaying(int channel) override {
        return m_EndedMonitored.count(channel) == 0 && SoundManager::IsMonitoredPlaying(channel);
    }
    int PlayMusic(int musicId, bool loop, int positionMs, float volume, float pan) override {
        const int channel = SoundManager::PlayMusic(musicId, loop, positionMs, volume, pan);
        m_EndedMusic.erase(channel);
        m_Requests.push_back({SoundRequest::PlayMusic, musicId, volume, pan, loop ? 1 : 0, positionMs, channel});
        return channel;
    }
    void StopMusicChannel(int channel) override {
        m_Requests.push_back({SoundRequest::StopMusic, channel});
        SoundManager::StopMusicChannel(channel);
    }
    void SetMusicFrequency(int channel, int hz) override {
        m_Requests.push_back({SoundRequest::MusicFrequency, channel, 0, 0, hz});
        SoundManager::SetMusicFrequency(channel, hz);
    }
    void SetMusicVolume(int channel, float volume) override {
        m_Requests.push_back({SoundRequest::MusicVolume, channel, volume});
        SoundManager::SetMusicVolume(channel, volume);
    }
    void SetMusicPan(int channel, float pan) override {
        m_Requests.push_back({SoundRequest::MusicPan, channel, 0, pan});
        SoundManager::SetMusicPan(channel, pan);
    }
    int GetMusicPosition(int channel) override {
        return m_EndedMusic.count(channel) ? -1 : SoundManager::GetMusicPosition(channel);
    }

private:
    std::set<int> m_EndedMonitored;
    std::set<int> m_EndedMusic;
};

// The engine a sound manager needs, the tone files and a recording manager with every
// game sound and track loaded from them.
class RecordingSoundRig {
public:
    static constexpr int TONE_RATE = 8000;
    static constexpr int TONE_SECONDS = 10;

    RecordingSoundRig() {
        fixtures::WavLayout tone;
        tone.rate = TONE_RATE;
        tone.frames = TONE_RATE * TONE_SECONDS;
        tone.sineHz = 220.0;
        m_Dir.Write("tone.wav", fixtures::make_wav(tone));
        m_Engine = new AudioTestEngine(m_Dir);
        m_Engine->Init();
        m_Manager = new RecordingSoundManager();
        for (int id = 0; id < 64; ++id)
            m_Manager->CreateSound(id, "tone", "wav", 1);
        for (int id = 0; id < SoundManager::MUSIC_SLOTS; ++id)
            m_Manager->CreateMusic(id, "tone", "wav", 1);
    }
    ~RecordingSoundRig() {
        delete m_Manager;
        delete m_Engine;
    }
    RecordingSoundRig(const RecordingSoundRig&) = delete;
    RecordingSoundRig& operator=(const RecordingSoundRig&) = delete;

    RecordingSoundManager& Manager() { return *m_Manager; }

private:
    TempDir m_Dir;
    AudioTestEngine* m_Engine = nullptr;
    RecordingSoundManager* m_Manager = nullptr;
};
