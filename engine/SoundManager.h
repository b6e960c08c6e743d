#pragma once
// Every sound effect and music track of the game, through the audio kit.
//
// Sounds (ids 0 to 65) and music streams (ids 0 to 47) are loaded into slots; they play
// through four pools of channel records: fire-and-forget effects that the manager reclaims
// itself, monitored effects the caller holds by index, music channels, and seven UI
// channels the caller picks by number. A per-sound instance limit keeps a much-repeated
// effect from piling up. Volumes of effect and music channels are squared before they reach
// the kit; UI volumes are passed as given. Every kit error is logged; ids and channel
// indices outside their ranges are refused with a log line.
//
// One manager at a time, published through GetInstance. Frame thread only; the kit keeps
// threads of its own.

#include <cstdint>

#include "platform/host/AudioKit.h"

class SoundManager {
public:
    static constexpr int SOUND_SLOTS = 66;
    static constexpr int MUSIC_SLOTS = 48;
    static constexpr int UNMONITORED_CHANNELS = 128;
    static constexpr int MUSIC_CHANNELS = 32;
    static constexpr int MONITORED_CHANNELS = 128;
    static constexpr int UI_CHANNELS = 7;
    static constexpr int KIT_CHANNELS = 512;

    struct ChannelRecord {
        uint8_t m_InUse = 0;
        int32_t m_SoundId = -1;
        host::AudioChannel m_Channel;
    };
    struct UnmonitoredRecord : ChannelRecord {
        uint32_t m_Sequence = 0;
    };

    // Creates and initialises the kit (512 channels) and publishes the manager. Kit errors
    // are logged; construction always completes.
    SoundManager();
    virtual ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static SoundManager* GetInstance();

    // Once a frame: the kit's update, then finished fire-and-forget channels return to the
    // pool. Answers false (the manager never finishes).
    bool Update();
    void MixerSuspend();
    void MixerResume();

    // Type 1: 2D, type 2: 3D (distances 1 to 1000); another type logs and loads as 2D.
    void CreateSound(int id, const char* name, const char* extension, int type);
    void CreateMusic(int id, const char* name, const char* extension, int type);
    void RemoveSound(int id);
    void RemoveMusic(int id);
    void RemoveAllSounds();
    void RemoveAllMusic();

    // The requests the game makes are virtual, so a test can stand a recording manager in
    // its place.
    virtual void PlayUnmonitored(int soundId, float volume, float pan);
    virtual void StopAllUnmonitored();

    // The monitored channel's index, or -1 when no record is free or the play failed.
    virtual int PlayMonitored(int soundId, bool loop, float volume, float pan);
    virtual void StopMonitored(int channel);
    virtual void SetMonitoredFrequency(int channel, int hz);
    virtual void SetMonitoredVolume(int channel, float volume);
    virtual void SetMonitoredPan(int channel, float pan);
    virtual bool IsMonitoredPlaying(int channel);

    // The music channel's index, or -1 when no record is free or the play failed.
    virtual int PlayMusic(int musicId, bool loop, int positionMs, float volume, float pan);
    virtual void StopMusicChannel(int channel);
    virtual void SetMusicFrequency(int channel, int hz);
    virtual void SetMusicVolume(int channel, float volume);
    virtual void SetMusicPan(int channel, float pan);
    // Milliseconds; -1 when the channel is out of range or not playing, 0 after a kit error.
    virtual int GetMusicPosition(int channel);
    // Milliseconds; 0 for an empty slot.
    virtual int GetMusicTrackLength(int musicId);
    // Hz; 0 for an empty slot.
    virtual int GetMusicTrackFrequency(int musicId);

    // The caller picks the UI channel (0 to 6); an earlier sound on it plays on to its end.
    virtual bool PlayUISound(int uiChannel, int soundId, float volume, float pan);

    // The last title-screen track started (14 or 47), 0 until one starts.
    int GetTitleTrack() const { return m_TitleTrack; }

    // Called with its context whenever a title-screen track starts. The front end registers
    // it to restart its title sequence (the engine knows nothing of the front end); null
    // removes it. It outlives any one manager.
    using TitleTrackHook = void (*)(void* context);
    static void SetTitleTrackHook(TitleTrackHook hook, void* context);

    // The kit system (null when it could not be created), for diagnostics.
    host::AudioKit* GetSystem() const { return m_pSystem; }

private:
    friend class SoundManagerTestAccess;  // reaches the per-record operations in tests
    enum class Pool { Unmonitored, Monitored, Music, UI };

    bool SoundIdValid(int id, const char* what) const;
    bool MusicIdValid(int id, const char* what) const;
    void ReclaimFinishedChannels();
    void EnforceInstanceLimit(int soundId);
    bool ChannelPlaying(const ChannelRecord& record);
    void EmptyRecord(ChannelRecord& record);

    // The per-record operations; each logs its pool's messages.
    void RecordSetPaused(Pool pool, ChannelRecord& record, bool paused);
    bool RecordStop(Pool pool, ChannelRecord& record);
    void RecordSetVolume(Pool pool, ChannelRecord& record, float volume);
    void RecordSetPan(Pool pool, ChannelRecord& record, float pan);
    void RecordSetMode(Pool pool, ChannelRecord& record, int mode);
    void RecordSetFrequency(Pool pool, ChannelRecord& record, int hz);
    void RecordSetPosition(ChannelRecord& record, int ms);
    int RecordGetPosition(ChannelRecord& record);

    int32_t m_TitleTrack = 0;
    host::AudioKit* m_pSystem = nullptr;
    host::AudioSound* m_pSounds[SOUND_SLOTS] = {};
    UnmonitoredRecord m_Unmonitored[UNMONITORED_CHANNELS];
    host::AudioSound* m_pMusic[MUSIC_SLOTS] = {};
    ChannelRecord m_MusicChannels[MUSIC_CHANNELS];
    ChannelRecord m_Monitored[MONITORED_CHANNELS];
    ChannelRecord m_UIChannels[UI_CHANNELS];
    host::AudioChannelGroup* m_pMasterGroup = nullptr;
    uint32_t m_SequenceCounter = 0;
    int32_t m_SuspendState = -1;  // -1 neither yet, 1 suspended, 0 resumed
};
