// The sound manager: slots, channel pools and instance limits over the audio kit.
#include "engine/SoundManager.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

namespace {

// What GetInstance returns: the manager constructed last, or null before the first one and after
// that one is destroyed.
SoundManager* s_PSoundManager = nullptr;
// Held outside the object, so the hook and its context outlive any one manager.
SoundManager::TitleTrackHook s_TitleTrackHook = nullptr;
void* s_pTitleTrackContext = nullptr;

constexpr int PATH_CAPACITY = 512;
// The two music ids that PlayMusic notes in m_TitleTrack and announces through the hook; other ids
// touch neither.
constexpr int TITLE_TRACK_A = 14;
constexpr int TITLE_TRACK_B = 47;

// Instance limits by sound id: -1 none; 0 stops the oldest playing instance on every play.
constexpr int INSTANCE_LIMIT(int id) {
    if (id == 17)
        return 4;
    if (id == 63 || id == 64 || id == 65)
        return 0;
    return -1;
}

// The log texts of one pool, which let the Record functions serve different pools with the same
// code. The "Empty" texts are for a record that holds no sound, the "Error" texts take the kit's
// result code through %d. A null text silences the log line only: log_kit_error still returns true
// for the failure.
struct PoolMessages {
    const char* pausedEmpty;
    const char* pausedError;
    const char* stopEmpty;
    const char* stopError;
    const char* volumeEmpty;
    const char* volumeError;
    const char* panEmpty;
    const char* panError;
    const char* modeEmpty;
    const char* modeError;
    const char* frequencyEmpty;
    const char* frequencyError;
};

// The entries are matched by position, so a new member of PoolMessages needs its text at the same
// place in each table. Mode and frequency are null here because the code below sets them on
// monitored and music channels only.
const PoolMessages UNMONITORED_MESSAGES = {
    "SoundManager: Set Paused (Slot empty) error!",
    "SoundManager: Set Paused Audio Kit error! (%d)",
    "SoundManager: Stop (Slot empty) error!",
    "SoundManager: Stop Audio Kit error! (%d)",
    "SoundManager: Set Volume (Slot empty) error!",
    "SoundManager: Set Volume Audio Kit error! (%d)",
    "SoundManager: Sound Set Pan (Slot empty) error!",
    "SoundManager: Sound Set Pan Audio Kit error! (%d)",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// A kit error on stopping stays out of the log for this pool and for music; their stop functions
// empty the record whatever the kit answers.
const PoolMessages MONITORED_MESSAGES = {
    "SoundManager: Monitored sound Set Paused (Slot empty) error!",
    "SoundManager: Monitored sound Set Paused Audio Kit error! (%d)",
    "SoundManager: Monitored sound Stop (Slot empty) error!",
    nullptr,
    "SoundManager: Monitored sound Set Volume (Slot empty) error!",
    "SoundManager: Monitored sound Set Volume Audio Kit error! (%d)",
    "SoundManager: Monitored sound Set Pan (Slot empty) error!",
    "SoundManager: Monitored sound Set Pan Audio Kit error! (%d)",
    "SoundManager: Monitored sound Set Mode (Slot empty) error!",
    "SoundManager: Monitored sound Set Mode Audio Kit error! (%d)",
    "SoundManager: Monitored sound Set Frequency (Slot empty) error!",
    "SoundManager: Monitored sound Set Frequency Audio Kit error! (%d)",
};

const PoolMessages MUSIC_MESSAGES = {
    "SoundManager: Music Set Paused (Slot empty) error!",    "SoundManager: Music Set Paused Audio Kit error! (%d)",
    "SoundManager: Music Stop (Slot empty) error!",          nullptr,
    "SoundManager: Music Set Volume (Slot empty) error!",    "SoundManager: Music Set Volume Audio Kit error! (%d)",
    "SoundManager: Music Set Pan (Slot empty) error!",       "SoundManager: Music Set Pan Audio Kit error! (%d)",
    "SoundManager: Music Set Mode (Slot empty) error!",      "SoundManager: Music Set Mode Audio Kit error! (%d)",
    "SoundManager: Music Set Frequency (Slot empty) error!", "SoundManager: Music Set Frequency Audio Kit error! (%d)",
};

// There are no stop texts because RecordStop is not called for the UI pool: its sounds are left to
// run out.
const PoolMessages UI_MESSAGES = {
    "SoundManager: Set UIPaused (Slot empty) error!",
    "SoundManager: Set UIPaused Audio Kit error! (%d)",
    nullptr,
    nullptr,
    "SoundManager: Set UISetVolume (Slot empty) error!",
    "SoundManager: Set UISetVolume Audio Kit error! (%d)",
    "SoundManager: UISound Set Pan (Slot empty) error!",
    "SoundManager: UISound Set Pan Audio Kit error! (%d)",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

void log_line(const char* text) {
    if (text != nullptr)
        engine_log("%s", text);
}

// Logs a kit error with its code; true when there was one.
bool log_kit_error(const char* format, host::AudioResult r) {
    if (r == host::AudioResult::Ok)
        return false;
    if (format != nullptr)
        engine_log(format, host::audio_result_code(r));
    return true;
}

// Has to pass before a channel number indexes a pool's array. The pool name serves the log line
// only.
bool channel_in_range(int channel, int count, const char* pool) {
    if (channel >= 0 && channel < count)
        return true;
    engine_log("SoundManager: %s channel %d out of range", pool, channel);
    return false;
}

// The bundle path of a sound file; empty when the engine cannot resolve it, so the kit
// reports the failure through the usual message.
void bundle_path(char* out, size_t capacity, const char* name, const char* extension) {
    // Makes the result a valid empty string from the start, so capacity must be at least 1. It is
    // emptied again below if the lookup fails, in case something was written by then.
    out[0] = '\0';
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || name == nullptr || extension == nullptr ||
        !engine->GetBundleResourcePath(out, capacity, name, extension))
        out[0] = '\0';
}

}  // namespace

SoundManager* SoundManager::GetInstance() { return s_PSoundManager; }

// Errors are logged and construction goes on. Even without a kit system the object is published as
// the global manager, which is why the public methods test m_pSystem before they reach the kit.
SoundManager::SoundManager() {
    host::AudioResult r = host::AudioKit::Create(host::AUDIO_KIT_HEADER_VERSION, &m_pSystem);
    log_kit_error("SoundManager: Create Audio Kit error! (%d)", r);
    if (m_pSystem != nullptr) {
        log_kit_error("SoundManager: Init Audio Kit error! (%d)",
                      m_pSystem->Init(KIT_CHANNELS, host::AUDIO_INIT_NORMAL));
        // The kit has no debug logging and says so; as with any error, only logged.
        log_kit_error("SoundManager: Debug Init Audio Kit error! (%d)", m_pSystem->DebugInit(0));
        log_kit_error("SoundManager: Get Master Channel Group Audio Kit error! (%d)",
                      m_pSystem->GetMasterChannelGroup(&m_pMasterGroup));
        log_kit_error("SoundManager: Set 3D Settings Audio Kit error! (%d)",
                      m_pSystem->Set3DSettings(1.0f, 1.0f, 1.0f));
    }
    s_PSoundManager = this;
}

// The order matters: sounds and music are released through m_pSystem, so they go before the system
// is closed and released. The global pointer is cleared first, and only if it still points here,
// so that destroying an older manager does not unpublish a newer one.
SoundManager::~SoundManager() {
    if (s_PSoundManager == this)
        s_PSoundManager = nullptr;
    engine_log("SoundManager: Removing Sounds");
    RemoveAllSounds();
    engine_log("SoundManager: Removing Moosic");
    RemoveAllMusic();
    if (m_pSystem != nullptr) {
        engine_log("SoundManager: close system");
        log_kit_error("SoundManager: Close Audio Kit error! (%d)", m_pSystem->Close());
        engine_log("SoundManager: release system");
        log_kit_error("SoundManager: Release Audio Kit error! (%d)", m_pSystem->Release());
        m_pSystem = nullptr;
        m_pMasterGroup = nullptr;
    }
}

// Guards the use of id as an index into m_pSounds; `what` names the refused operation in the log.
bool SoundManager::SoundIdValid(int id, const char* what) const {
    if (id >= 0 && id < SOUND_SLOTS)
        return true;
    engine_log("SoundManager: %s: sound id %d out of range", what, id);
    return false;
}

bool SoundManager::MusicIdValid(int id, const char* what) const {
    if (id >= 0 && id < MUSIC_SLOTS)
        return true;
    engine_log("SoundManager: %s: music id %d out of range", what, id);
    return false;
}

// ---- Life cycle ----------------------------------------------------------------------------

bool SoundManager::Update() {
    if (m_pSystem == nullptr)
        return false;
    log_kit_error("SoundManager: Update Audio Kit error! (%d)", m_pSystem->Update());
    // Runs after the kit's own update, so that it judges the channels by the state that update
    // left.
    ReclaimFinishedChannels();
    return false;
}

// Only the unmonitored pool is swept, since its callers hold no channel number. Monitored and
// music records stay taken after their sound ends, until their stop function is called; freeing
// them here would let a caller's number come to mean somebody else's sound.
void SoundManager::ReclaimFinishedChannels() {
    for (UnmonitoredRecord& r : m_Unmonitored)
        if (r.m_InUse && !ChannelPlaying(r))
            EmptyRecord(r);
}

void SoundManager::MixerSuspend() {
    if (m_SuspendState == 1)
        return;
    if (m_pSystem != nullptr)
        log_kit_error("SoundManager: mixerSuspend Audio Kit error! (%d)", m_pSystem->MixerSuspend());
    // Set even when the kit reported an error or there is no system, so a second suspend does
    // nothing until MixerResume has put the state back to 0.
    m_SuspendState = 1;
    engine_log("SoundManager: Audio Kit Suspended");
}

void SoundManager::MixerResume() {
    if (m_SuspendState == 0)
        return;
    if (m_pSystem != nullptr)
        log_kit_error("SoundManager: mixerResume Audio Kit error! (%d)", m_pSystem->MixerResume());
    m_SuspendState = 0;
    engine_log("SoundManager: Audio Kit Resumed");
}

// ---- Loading -------------------------------------------------------------------------------

void SoundManager::CreateSound(int id, const char* name, const char* extension, int type) {
    if (!SoundIdValid(id, "Create Sound"))
        return;
    // A filled slot is refused, because overwriting it would lose the handle needed to release the
    // old sound. RemoveSound has to empty it first.
    if (m_pSounds[id] != nullptr) {
        engine_log("Create Sound (Slot already used) error!");
        return;
    }
    uint32_t mode = host::AUDIO_MODE_DEFAULT;
    // Type 2 loads as 3D and type 1 with the default mode. Any other type is logged but not
    // refused: it loads like type 1.
    if (type == 2) {
        mode = host::AUDIO_MODE_3D;
    } else if (type != 1) {
        engine_log("SoundManager: Create Sound (Unknown type) error! (%d)", type);
    }
    if (m_pSystem == nullptr)
        return;
    char path[PATH_CAPACITY];
    bundle_path(path, sizeof path, name, extension);
    if (log_kit_error("SoundManager: Create Sound Audio Kit error! (%d)",
                      m_pSystem->CreateSound(path, mode, &m_pSounds[id])))
        return;
    // Reached only after a successful create, so the slot holds a handle to set the distances on.
    if (mode == host::AUDIO_MODE_3D)
        log_kit_error("SoundManager: Create Sound Set 3D Min Max Distance Audio Kit error! (%d)",
                      m_pSystem->SoundSet3DMinMaxDistance(m_pSounds[id], 1.0f, 1000.0f));
}

// Follows the same steps as CreateSound, over the music slots, but opens the file with
// CreateStream. RemoveMusic later gives it back through the same ReleaseSound call that sounds
// use.
void SoundManager::CreateMusic(int id, const char* name, const char* extension, int type) {
    if (!MusicIdValid(id, "Create Music"))
        return;
    if (m_pMusic[id] != nullptr) {
        engine_log("Create Music (Slot already used) error!");
        return;
    }
    uint32_t mode = host::AUDIO_MODE_DEFAULT;
    if (type == 2) {
        mode = host::AUDIO_MODE_3D;
    } else if (type != 1) {
        engine_log("SoundManager: Create Music (Unknown type) error! (%d)", type);
    }
    if (m_pSystem == nullptr)
        return;
    char path[PATH_CAPACITY];
    bundle_path(path, sizeof path, name, extension);
    if (log_kit_error("SoundManager: Create Music Audio Kit error! (%d)",
                      m_pSystem->CreateStream(path, mode, &m_pMusic[id])))
        return;
    if (mode == host::AUDIO_MODE_3D)
        log_kit_error("SoundManager: Create Music Set 3D Min Max Distance Audio Kit error! (%d)",
                      m_pSystem->SoundSet3DMinMaxDistance(m_pMusic[id], 1.0f, 1000.0f));
}

// An empty slot is passed over without a log line, which lets RemoveAllSounds walk the whole range
// and makes a second removal do nothing. Channel records are not touched: one that was playing
// this sound keeps its id until it is stopped, reclaimed or reused.
void SoundManager::RemoveSound(int id) {
    if (!SoundIdValid(id, "Remove Sound") || m_pSounds[id] == nullptr)
        return;
    if (m_pSystem != nullptr)
        log_kit_error("SoundManager: Remove Sound Audio Kit error! (%d)", m_pSystem->ReleaseSound(m_pSounds[id]));
    // Cleared even if the release failed, so the slot can be loaded again.
    m_pSounds[id] = nullptr;
}

void SoundManager::RemoveMusic(int id) {
    if (!MusicIdValid(id, "Remove Music") || m_pMusic[id] == nullptr)
        return;
    if (m_pSystem != nullptr)
        log_kit_error("SoundManager: Remove Music Audio Kit error! (%d)", m_pSystem->ReleaseSound(m_pMusic[id]));
    m_pMusic[id] = nullptr;
}

void SoundManager::RemoveAllSounds() {
    for (int id = 0; id < SOUND_SLOTS; ++id)
        RemoveSound(id);
}

void SoundManager::RemoveAllMusic() {
    for (int id = 0; id < MUSIC_SLOTS; ++id)
        RemoveMusic(id);
}

// ---- Records -------------------------------------------------------------------------------

bool SoundManager::ChannelPlaying(const ChannelRecord& record) {
    // No kit, no sound, no channel and an error from the kit all count as not playing. The last of
    // these lets Update take back an unmonitored record whose channel the kit no longer accepts.
    if (m_pSystem == nullptr || record.m_SoundId == -1 || !record.m_Channel)
        return false;
    bool playing = false;
    return m_pSystem->ChannelIsPlaying(record.m_Channel, &playing) == host::AudioResult::Ok && playing;
}

// The three fields go together: the searches for a free record read m_InUse, the Record functions
// take an id of -1 as empty, and the fresh channel value drops the old handle.
void SoundManager::EmptyRecord(ChannelRecord& record) {
    record.m_InUse = 0;
    record.m_SoundId = -1;
    record.m_Channel = host::AudioChannel();
}

// Takes the pool as a number, so the cases have to agree with the values of Pool. Anything but 0,
// 1 or 2 gets the UI texts.
static const PoolMessages& messages_of(int pool) {
    switch (pool) {
    case 0: return UNMONITORED_MESSAGES;
    case 1: return MONITORED_MESSAGES;
    case 2: return MUSIC_MESSAGES;
    default: return UI_MESSAGES;
    }
}

// The Record functions share this shape: a record without a sound is logged and left alone,
// otherwise the kit is called straight away. They do not test m_pSystem, so the caller has to,
// directly or through ChannelPlaying.
void SoundManager::RecordSetPaused(Pool pool, ChannelRecord& record, bool paused) {
    const PoolMessages& m = messages_of(static_cast<int>(pool));
    if (record.m_SoundId == -1) {
        log_line(m.pausedEmpty);
        return;
    }
    log_kit_error(m.pausedError, m_pSystem->ChannelSetPaused(record.m_Channel, paused));
}

// True only when the kit accepted the stop. The record is not emptied here; the unmonitored
// callers do so only on true, the monitored and music ones in either case.
bool SoundManager::RecordStop(Pool pool, ChannelRecord& record) {
    const PoolMessages& m = messages_of(static_cast<int>(pool));
    if (record.m_SoundId == -1) {
        log_line(m.stopEmpty);
        return false;
    }
    return !log_kit_error(m.stopError, m_pSystem->ChannelStop(record.m_Channel));
}

// A volume of 0.5 reaches the kit as 0.25 for the unmonitored, monitored and music pools, but as
// 0.5 for the UI pool. The value is not clamped here.
void SoundManager::RecordSetVolume(Pool pool, ChannelRecord& record, float volume) {
    const PoolMessages& m = messages_of(static_cast<int>(pool));
    if (record.m_SoundId == -1) {
        log_line(m.volumeEmpty);
        return;
    }
    // Squared for a rise that sounds even; the UI channels take their volume as given.
    float v = pool == Pool::UI ? volume : volume * volume;
    log_kit_error(m.volumeError, m_pSystem->ChannelSetVolume(record.m_Channel, v));
}

void SoundManager::RecordSetPan(Pool pool, ChannelRecord& record, float pan) {
    const PoolMessages& m = messages_of(static_cast<int>(pool));
    if (record.m_SoundId == -1) {
        log_line(m.panEmpty);
        return;
    }
    log_kit_error(m.panError, m_pSystem->ChannelSetPan(record.m_Channel, pan));
}

void SoundManager::RecordSetMode(Pool pool, ChannelRecord& record, int mode) {
    const PoolMessages& m = messages_of(static_cast<int>(pool));
    if (record.m_SoundId == -1) {
        log_line(m.modeEmpty);
        return;
    }
    // Modes 0 to 2 go to the kit unchanged. Any other is logged and replaced by 0, so the channel
    // still gets a mode set.
    if (mode < 0 || mode > 2) {
        engine_log("SoundManager: Set Mode (Unknown mode) error! (%d)", mode);
        mode = 0;
    }
    log_kit_error(m.modeError, m_pSystem->ChannelSetMode(record.m_Channel, static_cast<uint32_t>(mode)));
}

void SoundManager::RecordSetFrequency(Pool pool, ChannelRecord& record, int hz) {
    const PoolMessages& m = messages_of(static_cast<int>(pool));
    if (record.m_SoundId == -1) {
        log_line(m.frequencyEmpty);
        return;
    }
    log_kit_error(m.frequencyError, m_pSystem->ChannelSetFrequency(record.m_Channel, static_cast<float>(hz)));
}

// Takes no pool because only PlayMusic uses it. A negative position becomes 0; cast straight to
// unsigned, -1 would ask for 4294967295 ms.
void SoundManager::RecordSetPosition(ChannelRecord& record, int ms) {
    if (record.m_SoundId == -1) {
        engine_log("SoundManager: Music Set Position (Slot empty) error!");
        return;
    }
    log_kit_error("SoundManager: Music Set Position Audio Kit error! (%d)",
                  m_pSystem->ChannelSetPosition(record.m_Channel, static_cast<uint32_t>(ms < 0 ? 0 : ms)));
}

// Gives -1 for a record without a sound, but 0 when the kit fails, which a caller cannot tell from
// the very start of the track.
int SoundManager::RecordGetPosition(ChannelRecord& record) {
    if (record.m_SoundId == -1) {
        engine_log("SoundManager: Music Get Position (Slot empty) error!");
        return -1;
    }
    uint32_t ms = 0;
    if (log_kit_error("SoundManager: Music Get Position Audio Kit error! (%d)",
                      m_pSystem->ChannelGetPosition(record.m_Channel, &ms)))
        return 0;
    // The kit's unsigned value can exceed an int, so it stops at 2147483647 and never turns
    // negative.
    return ms > INT32_MAX ? INT32_MAX : static_cast<int>(ms);
}

// ---- Unmonitored ---------------------------------------------------------------------------

void SoundManager::EnforceInstanceLimit(int soundId) {
    // Makes room for a play that is about to start, by stopping at most one instance. With a limit
    // of 4, three playing instances are left alone, while four lose their oldest, so the new one
    // is again the fourth. Call it only for ids that have a limit: with -1 the count is never
    // below the limit, and the oldest would be stopped.
    const int limit = INSTANCE_LIMIT(soundId);
    int count = 0;
    int oldest = -1;
    // Above any sequence number in use.
    uint64_t oldestSequence = static_cast<uint64_t>(m_SequenceCounter) + 2;
    for (int i = 0; i < UNMONITORED_CHANNELS; ++i) {
        UnmonitoredRecord& r = m_Unmonitored[i];
        // A record stays in use after its sound has ended until the next Update, so the kit is
        // asked as well; finished sounds must not count towards the limit.
        if (!r.m_InUse || r.m_SoundId != soundId || !ChannelPlaying(r))
            continue;
        ++count;
        if (r.m_Sequence < oldestSequence) {
            oldestSequence = r.m_Sequence;
            oldest = i;
        }
    }
    // The second test matters for a limit of 0, where the count is never below the limit: with
    // nothing playing, oldest is still -1 and must not be used as an index.
    if (count < limit || oldest < 0)
        return;
    UnmonitoredRecord& r = m_Unmonitored[oldest];
    // If the kit refuses the stop, the record stays in use and ReclaimFinishedChannels takes it
    // back once the channel no longer plays.
    if (r.m_InUse && ChannelPlaying(r) && RecordStop(Pool::Unmonitored, r))
        EmptyRecord(r);
}

// Starts a sound the caller will not steer: no channel number is returned. The record comes back
// through Update when the sound ends, or earlier through the instance limit or StopAllUnmonitored.
// When no record is free, the play is dropped with a log line.
void SoundManager::PlayUnmonitored(int soundId, float volume, float pan) {
    if (!SoundIdValid(soundId, "Play Sound"))
        return;
    UnmonitoredRecord* record = nullptr;
    for (UnmonitoredRecord& r : m_Unmonitored) {
        if (!r.m_InUse) {
            record = &r;
            break;
        }
    }
    if (record == nullptr) {
        engine_log("SoundManager: No Unmonitored sound slot available");
        return;
    }
    // The record chosen above was free, and the limit only empties records in use, so the choice
    // still holds after this call.
    if (INSTANCE_LIMIT(soundId) != -1)
        EnforceInstanceLimit(soundId);
    if (m_pSounds[soundId] == nullptr || m_pSystem == nullptr) {
        engine_log("SoundManager: Play Sound (Slot empty) error!");
        return;
    }
    // The sound is started paused, so that volume and pan are in place before anything is heard;
    // the last Record call lets it run. On an error nothing has been written to the record, which
    // therefore stays free.
    host::AudioChannel channel;
    if (log_kit_error("SoundManager: Play Sound Audio Kit error! (%d)",
                      m_pSystem->PlaySound(m_pSounds[soundId], true, &channel)))
        return;
    record->m_Channel = channel;
    record->m_SoundId = soundId;
    record->m_InUse = 1;
    // A lower number means an older play, which is how EnforceInstanceLimit picks the one to stop.
    // The counter moves on only at the end, so a failed play uses up no number.
    record->m_Sequence = m_SequenceCounter;
    RecordSetVolume(Pool::Unmonitored, *record, volume);
    RecordSetPan(Pool::Unmonitored, *record, pan);
    RecordSetPaused(Pool::Unmonitored, *record, false);
    ++m_SequenceCounter;
}

// Records whose sound has already ended are skipped here and left for the next Update to empty.
void SoundManager::StopAllUnmonitored() {
    for (UnmonitoredRecord& r : m_Unmonitored)
        if (r.m_InUse && ChannelPlaying(r) && RecordStop(Pool::Unmonitored, r))
            EmptyRecord(r);
}

// ---- Monitored -----------------------------------------------------------------------------

int SoundManager::PlayMonitored(int soundId, bool loop, float volume, float pan) {
    // Returns the record's index, which the caller uses to adjust, query and finally stop the
    // sound, or -1 if nothing was started. The record belongs to the caller until StopMonitored,
    // even if the sound runs out by itself; without that call the pool fills up and further plays
    // are refused.
    if (!SoundIdValid(soundId, "Monitored sound Play Sound"))
        return -1;
    int index = -1;
    for (int i = 0; i < MONITORED_CHANNELS; ++i) {
        if (!m_Monitored[i].m_InUse) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        engine_log("SoundManager: No Monitored sound slot available");
        return -1;
    }
    ChannelRecord& record = m_Monitored[index];
    if (m_pSounds[soundId] == nullptr || m_pSystem == nullptr) {
        engine_log("SoundManager: Monitored sound Play Sound (Slot empty) error!");
        return -1;  // the record stays free: no index for the caller to stop later
    }
    host::AudioChannel channel;
    if (log_kit_error("SoundManager: Monitored sound Play Sound Audio Kit error! (%d)",
                      m_pSystem->PlaySound(m_pSounds[soundId], true, &channel)))
        return -1;
    record.m_Channel = channel;
    record.m_InUse = 1;
    // Must be set before the Record calls below: with the id still -1 they would take the record
    // for empty, and the channel would stay paused.
    record.m_SoundId = soundId;
    RecordSetVolume(Pool::Monitored, record, volume);
    RecordSetPan(Pool::Monitored, record, pan);
    RecordSetPaused(Pool::Monitored, record, false);
    if (loop)
        RecordSetMode(Pool::Monitored, record, static_cast<int>(host::AUDIO_MODE_LOOP_NORMAL));
    return index;
}

// Empties the record even if the kit fails or is absent, so the index is free for the next
// PlayMonitored. The caller must drop its copy, which may soon stand for another sound. Stopping
// an index that is already empty only logs.
void SoundManager::StopMonitored(int channel) {
    if (!channel_in_range(channel, MONITORED_CHANNELS, "Monitored"))
        return;
    ChannelRecord& r = m_Monitored[channel];
    if (m_pSystem != nullptr)
        RecordStop(Pool::Monitored, r);
    EmptyRecord(r);
}

// The test for the kit belongs here, because RecordSetFrequency does not make it. An index in
// range whose record is empty only logs; the volume and pan setters work the same way.
void SoundManager::SetMonitoredFrequency(int channel, int hz) {
    if (!channel_in_range(channel, MONITORED_CHANNELS, "Monitored") || m_pSystem == nullptr)
        return;
    RecordSetFrequency(Pool::Monitored, m_Monitored[channel], hz);
}

void SoundManager::SetMonitoredVolume(int channel, float volume) {
    if (!channel_in_range(channel, MONITORED_CHANNELS, "Monitored") || m_pSystem == nullptr)
        return;
    RecordSetVolume(Pool::Monitored, m_Monitored[channel], volume);
}

void SoundManager::SetMonitoredPan(int channel, float pan) {
    if (!channel_in_range(channel, MONITORED_CHANNELS, "Monitored") || m_pSystem == nullptr)
        return;
    RecordSetPan(Pool::Monitored, m_Monitored[channel], pan);
}

// False does not mean that the channel is free: a sound that ran out keeps its record until
// StopMonitored.
bool SoundManager::IsMonitoredPlaying(int channel) {
    if (!channel_in_range(channel, MONITORED_CHANNELS, "Monitored"))
        return false;
    return ChannelPlaying(m_Monitored[channel]);
}

// ---- Music ---------------------------------------------------------------------------------

void SoundManager::SetTitleTrackHook(TitleTrackHook hook, void* context) {
    s_TitleTrackHook = hook;
    // Removing the hook drops its context too, so no pointer to it lingers.
    s_pTitleTrackContext = hook != nullptr ? context : nullptr;
}

// Works like PlayMonitored on the music pool, with a start position added. The returned index
// stays taken until StopMusicChannel, even after the track has ended.
int SoundManager::PlayMusic(int musicId, bool loop, int positionMs, float volume, float pan) {
    if (!MusicIdValid(musicId, "Music Play Sound"))
        return -1;
    int index = -1;
    for (int i = 0; i < MUSIC_CHANNELS; ++i) {
        if (!m_MusicChannels[i].m_InUse) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        engine_log("SoundManager: No Music slot available");
        return -1;
    }
    // Comes after the search for a record but before the check that the track is loaded. A full
    // pool therefore leaves m_TitleTrack and the hook alone, while a play that fails further down
    // has already set the one and called the other.
    if (musicId == TITLE_TRACK_A || musicId == TITLE_TRACK_B) {
        m_TitleTrack = musicId;
        if (s_TitleTrackHook != nullptr)
            s_TitleTrackHook(s_pTitleTrackContext);
    }
    ChannelRecord& record = m_MusicChannels[index];
    if (m_pMusic[musicId] == nullptr || m_pSystem == nullptr) {
        engine_log("SoundManager: Music Play Sound (Slot empty) error!");
        return -1;  // as for monitored plays: the empty record is not handed out
    }
    host::AudioChannel channel;
    if (log_kit_error("SoundManager: Music Play Sound Audio Kit error! (%d)",
                      m_pSystem->PlaySound(m_pMusic[musicId], true, &channel)))
        return -1;
    record.m_Channel = channel;
    record.m_InUse = 1;
    record.m_SoundId = musicId;
    // Set while the channel is still paused, so the track is first heard from this position and
    // not from its beginning.
    RecordSetPosition(record, positionMs);
    RecordSetVolume(Pool::Music, record, volume);
    RecordSetPan(Pool::Music, record, pan);
    RecordSetPaused(Pool::Music, record, false);
    if (loop)
        RecordSetMode(Pool::Music, record, static_cast<int>(host::AUDIO_MODE_LOOP_NORMAL));
    return index;
}

// The counterpart of PlayMusic: the record is emptied whatever the kit answers, and the index may
// then be handed out again.
void SoundManager::StopMusicChannel(int channel) {
    if (!channel_in_range(channel, MUSIC_CHANNELS, "Music"))
        return;
    ChannelRecord& r = m_MusicChannels[channel];
    if (m_pSystem != nullptr)
        RecordStop(Pool::Music, r);
    EmptyRecord(r);
}

void SoundManager::SetMusicFrequency(int channel, int hz) {
    if (!channel_in_range(channel, MUSIC_CHANNELS, "Music") || m_pSystem == nullptr)
        return;
    RecordSetFrequency(Pool::Music, m_MusicChannels[channel], hz);
}

void SoundManager::SetMusicVolume(int channel, float volume) {
    if (!channel_in_range(channel, MUSIC_CHANNELS, "Music") || m_pSystem == nullptr)
        return;
    RecordSetVolume(Pool::Music, m_MusicChannels[channel], volume);
}

void SoundManager::SetMusicPan(int channel, float pan) {
    if (!channel_in_range(channel, MUSIC_CHANNELS, "Music") || m_pSystem == nullptr)
        return;
    RecordSetPan(Pool::Music, m_MusicChannels[channel], pan);
}

int SoundManager::GetMusicPosition(int channel) {
    if (!channel_in_range(channel, MUSIC_CHANNELS, "Music"))
        return -1;
    ChannelRecord& r = m_MusicChannels[channel];
    // A track that has ended or was never started gives -1 without a log line, since the check
    // comes before RecordGetPosition would complain about an empty record.
    if (!ChannelPlaying(r))
        return -1;
    return RecordGetPosition(r);
}

// Asks the loaded track and not a channel, so the id is a music slot and nothing needs to be
// playing. Every failure gives 0.
int SoundManager::GetMusicTrackLength(int musicId) {
    if (!MusicIdValid(musicId, "Music Get Track Length"))
        return 0;
    if (m_pMusic[musicId] == nullptr || m_pSystem == nullptr) {
        engine_log("SoundManager: Music Get Track Length (No Data) error!");
        return 0;
    }
    uint32_t ms = 0;
    if (log_kit_error("SoundManager: Music Get Track Length Audio Kit error! (%d)",
                      m_pSystem->SoundGetLength(m_pMusic[musicId], &ms)))
        return 0;
    return ms > INT32_MAX ? INT32_MAX : static_cast<int>(ms);
}

int SoundManager::GetMusicTrackFrequency(int musicId) {
    if (!MusicIdValid(musicId, "Music Get Track Frequency"))
        return 0;
    if (m_pMusic[musicId] == nullptr || m_pSystem == nullptr) {
        engine_log("SoundManager: Music Get Track Frequency (No Data) error!");
        return 0;
    }
    float hz = 0.0f;
    if (log_kit_error("SoundManager: Music Get Track Frequency Audio Kit error! (%d)",
                      m_pSystem->SoundGetDefaults(m_pMusic[musicId], &hz)))
        return 0;
    // The fraction is cut off, not rounded: 44100.9 would give 44100.
    return static_cast<int>(hz);
}

// ---- UI ------------------------------------------------------------------------------------

bool SoundManager::PlayUISound(int uiChannel, int soundId, float volume, float pan) {
    // The caller names the channel, so there is no search for a free record and no refusal for a
    // busy one. m_InUse is not written, and the record simply describes the sound started last.
    if (!channel_in_range(uiChannel, UI_CHANNELS, "UI") || !SoundIdValid(soundId, "Play UISound"))
        return false;
    ChannelRecord& record = m_UIChannels[uiChannel];
    if (m_pSounds[soundId] == nullptr || m_pSystem == nullptr) {
        engine_log("SoundManager: Play UISound (Slot empty) error!");
        return false;
    }
    // A new handle: a sound still playing on this record plays on to its end.
    if (log_kit_error("SoundManager: Play UISound Audio Kit error! (%d)",
                      m_pSystem->PlaySound(m_pSounds[soundId], true, &record.m_Channel)))
        return false;
    // Set before the calls below, which would skip a record whose id is -1 and leave the new sound
    // paused.
    record.m_SoundId = soundId;
    RecordSetVolume(Pool::UI, record, volume);
    RecordSetPan(Pool::UI, record, pan);
    RecordSetPaused(Pool::UI, record, false);
    return true;
}
