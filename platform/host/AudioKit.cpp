// The audio kit's system, sounds and channel calls.
#include "platform/host/AudioKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/EngineLog.h"
#include "platform/host/AudioDecoder.h"
#include "platform/host/AudioOutput.h"

namespace host {

namespace {

// Used by Init when the kit was given no mode through SetOutputMode. Held as an int and cast back
// on reading.
std::atomic<int> s_DefaultOutput{static_cast<int>(AudioOutputMode::Device)};

// Sounds held in memory are short effects; longer files must be streams.
constexpr int64_t MAX_MEMORY_FRAMES = int64_t(1) << 23;

constexpr uint32_t SOUND_MODE_MASK = AUDIO_MODE_LOOP_OFF | AUDIO_MODE_LOOP_NORMAL | AUDIO_MODE_2D | AUDIO_MODE_3D;

// Rejects unknown bits and contradictory pairs. Leaving out both flags of a pair is accepted.
bool valid_sound_mode(uint32_t mode) {
    if ((mode & ~SOUND_MODE_MASK) != 0)
        return false;
    if ((mode & AUDIO_MODE_LOOP_OFF) && (mode & AUDIO_MODE_LOOP_NORMAL))
        return false;
    return !((mode & AUDIO_MODE_2D) && (mode & AUDIO_MODE_3D));
}

}  // namespace

// One loaded sound, owned by the kit through the raw pointers in m_Sounds. Its address serves both
// as the caller's handle and as the owner tag on mixer voices, which is how StopOwner finds its
// plays.
class AudioSound {
public:
    bool stream = false;
    std::string path;
    uint32_t mode = AUDIO_MODE_DEFAULT;
    int channels = 0;
    int rate = 0;
    int64_t lengthFrames = 0;
    // PlaySound hands the address of this buffer to the mixer, so it must not be resized or freed
    // while a voice may still read it.
    std::vector<float> samples;  // memory sounds, decoded at their first play
    bool decoded = false;
    // Under the kit's sound lock:
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    // Lets the next PlaySound stop the earlier play of the same stream. Close resets it.
    AudioChannel lastChannel;  // streams: the one play
    // Set by a failed open or decode in PlaySound, or by DropReclaimed when a stream failed while
    // playing.
    bool decodeError = false;
};

void audio_kit_set_default_output(AudioOutputMode mode) { s_DefaultOutput.store(static_cast<int>(mode)); }

AudioOutputMode audio_kit_default_output() { return static_cast<AudioOutputMode>(s_DefaultOutput.load()); }

// Infinity and NaN are refused before they can reach the mixer's master volume.
AudioResult AudioChannelGroup::SetVolume(float volume) {
    if (!std::isfinite(volume))
        return AudioResult::InvalidParam;
    m_Mixer->SetMasterVolume(volume);
    return AudioResult::Ok;
}

AudioResult AudioChannelGroup::GetVolume(float& volume) const {
    volume = m_Mixer->MasterVolume();
    return AudioResult::Ok;
}

// The caller passes the header version it was built with; a mismatch creates nothing and leaves
// *out null. The new kit is freed through Release, not by the caller.
AudioResult AudioKit::Create(uint32_t headerVersion, AudioKit** out) {
    if (out == nullptr)
        return AudioResult::InvalidParam;
    *out = nullptr;
    if (headerVersion != AUDIO_KIT_HEADER_VERSION)
        return AudioResult::HeaderMismatch;
    *out = new AudioKit();
    return AudioResult::Ok;
}

AudioKit::~AudioKit() = default;

// An explicit choice takes priority over the default output, but must come before Init.
AudioResult AudioKit::SetOutputMode(AudioOutputMode mode) {
    std::lock_guard<std::mutex> lock(m_StateMutex);
    if (m_Initialised.load())
        return AudioResult::AlreadyInitialised;
    m_RequestedMode = mode;
    m_ModeChosen = true;
    return AudioResult::Ok;
}

// Works once per kit: m_Closed keeps a closed kit from being started again. The state lock keeps
// two callers from building the parts twice.
AudioResult AudioKit::Init(int maxChannels, uint32_t flags) {
    (void)flags;  // the kit has one way of working
    std::lock_guard<std::mutex> lock(m_StateMutex);
    if (m_Initialised.load() || m_Closed)
        return AudioResult::AlreadyInitialised;
    if (maxChannels < 1 || maxChannels > AudioMixer::MAX_VOICES)
        return AudioResult::InvalidParam;
    m_Mixer = std::make_unique<AudioMixer>(maxChannels);
    // One slot per voice. Update, Close and ReleaseSound share this array, so each uses it under
    // m_StateMutex.
    m_Reclaimed = std::make_unique<MixReclaimed[]>(static_cast<size_t>(maxChannels));
    m_ReclaimedCapacity = maxChannels;
    m_Master = std::make_unique<AudioChannelGroup>(m_Mixer.get());
    m_Feeder = std::make_unique<AudioFeeder>();
    m_Output = std::make_unique<AudioOutput>(*m_Mixer);
    AudioOutputMode wanted = m_ModeChosen ? m_RequestedMode : audio_kit_default_output();
    // Keeps the mode Open returns rather than the one asked for, since Render and RenderOutput
    // test the mode in use.
    m_Mode = m_Output->Open(wanted);
    // The other modes do not start the feeder: Render pumps the streams itself, and RenderOutput
    // passes PumpStreams along for the same purpose.
    if (m_Mode == AudioOutputMode::Device || m_Mode == AudioOutputMode::Silent)
        m_Feeder->Start();
    // Set last, because many calls test this flag without the lock and then use m_Mixer and
    // m_Feeder directly.
    m_Initialised.store(true);
    return AudioResult::Ok;
}

AudioResult AudioKit::DebugInit(uint32_t flags) {
    (void)flags;
    return AudioResult::Unsupported;
}

// The group stays owned by the kit, so the pointer must not be deleted or used after Release.
AudioResult AudioKit::GetMasterChannelGroup(AudioChannelGroup** out) {
    if (out == nullptr)
        return AudioResult::InvalidParam;
    *out = nullptr;
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    *out = m_Master.get();
    return AudioResult::Ok;
}

// The distance factor must be above zero, while the other two scales may be zero. All three are
// checked before the lock, so a bad value changes none of them.
AudioResult AudioKit::Set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale) {
    if (!std::isfinite(dopplerScale) || !std::isfinite(distanceFactor) || !std::isfinite(rolloffScale) ||
        dopplerScale < 0.0f || distanceFactor <= 0.0f || rolloffScale < 0.0f)
        return AudioResult::InvalidParam;
    std::lock_guard<std::mutex> lock(m_StateMutex);
    m_Doppler = dopplerScale;
    m_Distance = distanceFactor;
    m_Rolloff = rolloffScale;
    return AudioResult::Ok;
}

// Null pointers are skipped, so a caller can ask for just the values it needs.
AudioResult AudioKit::Get3DSettings(float* dopplerScale, float* distanceFactor, float* rolloffScale) {
    std::lock_guard<std::mutex> lock(m_StateMutex);
    if (dopplerScale != nullptr)
        *dopplerScale = m_Doppler;
    if (distanceFactor != nullptr)
        *distanceFactor = m_Distance;
    if (rolloffScale != nullptr)
        *rolloffScale = m_Rolloff;
    return AudioResult::Ok;
}

// Runs under m_StateMutex and takes m_SoundMutex itself, so a caller must not already hold the
// sound lock.
void AudioKit::DropReclaimed(MixReclaimed* items, int n) {
    for (int i = 0; i < n; ++i) {
        MixReclaimed& item = items[i];
        if (item.stream) {
            m_Feeder->Remove(item.stream.get());
            if (item.stream->Failed()) {
                std::lock_guard<std::mutex> lock(m_SoundMutex);
                // The owner may have been released since the play ended. It is therefore matched
                // by address against the live sounds and never dereferenced directly.
                for (AudioSound* s : m_Sounds)
                    if (s == item.owner)
                        s->decodeError = true;
            }
        }
        // Clearing the slot gives up the array's share of the stream now, instead of holding it
        // until the slot is next overwritten.
        item.stream.reset();
        item.owner = nullptr;
    }
}

// To be called regularly: it collects the streams of ended plays, takes them off the feeder and
// passes their failures on to the sounds.
AudioResult AudioKit::Update() {
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    std::lock_guard<std::mutex> lock(m_StateMutex);
    for (;;) {
        int n = m_Mixer->Reclaim(m_Reclaimed.get(), m_ReclaimedCapacity);
        DropReclaimed(m_Reclaimed.get(), n);
        // A full batch may mean that more is waiting. With 32 slots, a result of 32 causes another
        // round and a result of 5 ends the loop.
        if (n < m_ReclaimedCapacity)
            break;
    }
    // TakeError comes first in the test, so it is called on every update, even after the message
    // was logged.
    if (m_Output->TakeError() && !m_OutputErrorLogged) {
        m_OutputErrorLogged = true;  // once: a lost device would report on every frame
        engine_log("Audio kit: output error on device \"%s\"", m_Output->DeviceName());
    }
    return AudioResult::Ok;
}

// Suspending leaves the output open and the channels in place; MixerResume clears the same mixer
// flag.
AudioResult AudioKit::MixerSuspend() {
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    m_Mixer->SetSuspended(true);
    return AudioResult::Ok;
}

AudioResult AudioKit::MixerResume() {
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    m_Mixer->SetSuspended(false);
    return AudioResult::Ok;
}

AudioResult AudioKit::Close() {
    std::lock_guard<std::mutex> lock(m_StateMutex);
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    // The flag drops first, so that new calls get NotReady while the parts are shut down. The
    // output then closes before the feeder stops and the voices are cleared. The mixer object
    // itself stays until the kit is deleted.
    m_Initialised.store(false);
    m_Closed = true;
    m_Output->Close();
    m_Feeder->Stop();
    // The state lock is taken before the sound lock, as in ReleaseSound and in Update through
    // DropReclaimed. Taking them in the reverse order could deadlock.
    std::lock_guard<std::mutex> soundLock(m_SoundMutex);
    // Sounds lose their voices but stay in m_Sounds, so they can still be queried and released
    // after Close. The feeder has stopped, so the streams are dropped without Remove.
    for (AudioSound* s : m_Sounds) {
        int n = m_Mixer->StopOwner(s, m_Reclaimed.get(), m_ReclaimedCapacity);
        for (int i = 0; i < n; ++i)
            m_Reclaimed[i] = MixReclaimed();
        s->lastChannel = AudioChannel();
    }
    // Collects what was left by plays that had ended before the loop above.
    int n = m_Mixer->Reclaim(m_Reclaimed.get(), m_ReclaimedCapacity);
    for (int i = 0; i < n; ++i)
        m_Reclaimed[i] = MixReclaimed();
    return AudioResult::Ok;
}

AudioResult AudioKit::Release() {
    // Close locks both mutexes itself, so it has to run before the sound lock is taken below.
    if (m_Initialised.load())
        Close();
    {
        // The inner block releases the lock before the kit, and the mutex with it, is deleted.
        // Remaining sound handles become invalid here.
        std::lock_guard<std::mutex> lock(m_SoundMutex);
        for (AudioSound* s : m_Sounds)
            delete s;
        m_Sounds.clear();
    }
    delete this;
    return AudioResult::Ok;
}

// The caller must hold m_SoundMutex. Only addresses are compared, so a stale handle can be tested
// without reading through it.
bool AudioKit::Owns(const AudioSound* sound) {
    return sound != nullptr && std::find(m_Sounds.begin(), m_Sounds.end(), sound) != m_Sounds.end();
}

AudioResult AudioKit::CreateSound(const char* path, uint32_t mode, AudioSound** out) {
    return CreateSoundImpl(path, mode, false, out);
}

AudioResult AudioKit::CreateStream(const char* path, uint32_t mode, AudioSound** out) {
    return CreateSoundImpl(path, mode, true, out);
}

// The file is opened even when decoding is postponed, so that a missing or unsupported file is
// reported at creation rather than at the first play.
AudioResult AudioKit::CreateSoundImpl(const char* path, uint32_t mode, bool stream, AudioSound** out) {
    if (out == nullptr)
        return AudioResult::InvalidParam;
    *out = nullptr;
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    if (path == nullptr || !valid_sound_mode(mode))
        return AudioResult::InvalidParam;
    std::unique_ptr<AudioDecoder> decoder;
    AudioResult r = audio_decoder_open(path, decoder);
    if (r != AudioResult::Ok)
        return r;
    auto sound = std::make_unique<AudioSound>();
    sound->stream = stream;
    sound->path = path;
    sound->mode = mode;
    sound->channels = decoder->Channels();
    sound->rate = decoder->Rate();
    if (stream) {
        // An unknown stream length is stored as 0, which SoundGetLength then reports as 0 ms.
        sound->lengthFrames = decoder->LengthFrames() > 0 ? decoder->LengthFrames() : 0;
    } else {
        const int64_t declared = decoder->LengthFrames();
        // The limit is 8388608 frames, about 190 seconds at 44100 Hz. A file of exactly that
        // length still passes.
        if (declared > MAX_MEMORY_FRAMES)
            return AudioResult::Format;
        if (declared > 0) {
            // Decoded when first played: most effects of a session never are, and a silent
            // machine need not hold them.
            sound->lengthFrames = declared;
        } else {
            // Without a declared length the frames have to be counted, so this sound is decoded at
            // once.
            AudioResult r = DecodeSound(*sound, *decoder);
            if (r != AudioResult::Ok)
                return r;
        }
    }
    // Opening and decoding happen before the lock, so other sound calls are not held up by file
    // work. Once released from the unique_ptr, the sound belongs to m_Sounds.
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    m_Sounds.push_back(sound.get());
    *out = sound.release();
    return AudioResult::Ok;
}

// Decodes into a local vector and moves it in at the end, so a failure leaves the sound as it was.
// PlaySound calls this with m_SoundMutex held; CreateSoundImpl calls it before the sound is
// published.
AudioResult AudioKit::DecodeSound(AudioSound& sound, AudioDecoder& decoder) {
    const int64_t declared = decoder.LengthFrames();
    const size_t ch = static_cast<size_t>(sound.channels);
    std::vector<float> samples;
    if (declared > 0)
        samples.reserve(static_cast<size_t>(declared) * ch);
    constexpr int CHUNK = 4096;
    // Room for two channels, the most a decoder accepts. Mono data fills just the first half.
    float chunk[CHUNK * 2];
    int64_t frames = 0;
    for (;;) {
        int got = decoder.Read(chunk, CHUNK);
        if (got < 0)
            return AudioResult::FileBad;
        if (got == 0)
            break;
        frames += got;
        // Counted again here because the declared length may be missing or wrong. The check comes
        // before the insert, so the buffer does not grow past the limit.
        if (frames > MAX_MEMORY_FRAMES)
            return AudioResult::Format;
        samples.insert(samples.end(), chunk, chunk + static_cast<size_t>(got) * ch);
    }
    if (frames == 0)
        return AudioResult::FileBad;  // nothing to play
    sound.samples = std::move(samples);
    sound.lengthFrames = frames;
    sound.decoded = true;
    return AudioResult::Ok;
}

// Takes the state lock as well as the sound lock because it uses the shared m_Reclaimed array.
AudioResult AudioKit::ReleaseSound(AudioSound* sound) {
    std::lock_guard<std::mutex> state(m_StateMutex);
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    if (m_Mixer) {
        // Voices may be reading sound->samples, so all of them have to be stopped before the
        // delete below. Batches repeat until one comes back short.
        for (;;) {
            int n = m_Mixer->StopOwner(sound, m_Reclaimed.get(), m_ReclaimedCapacity);
            for (int i = 0; i < n; ++i) {
                if (m_Reclaimed[i].stream)
                    m_Feeder->Remove(m_Reclaimed[i].stream.get());
                m_Reclaimed[i] = MixReclaimed();
            }
            if (n < m_ReclaimedCapacity)
                break;
        }
    }
    m_Sounds.erase(std::find(m_Sounds.begin(), m_Sounds.end(), sound));
    delete sound;
    return AudioResult::Ok;
}

AudioResult AudioKit::SoundSet3DMinMaxDistance(AudioSound* sound, float minDistance, float maxDistance) {
    // Equal distances are allowed. The finite checks matter because a NaN would pass both
    // comparisons.
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance) || minDistance < 0.0f || maxDistance < minDistance)
        return AudioResult::InvalidParam;
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    sound->minDistance = minDistance;
    sound->maxDistance = maxDistance;
    return AudioResult::Ok;
}

AudioResult AudioKit::SoundGet3DMinMaxDistance(AudioSound* sound, float* minDistance, float* maxDistance) {
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    if (minDistance != nullptr)
        *minDistance = sound->minDistance;
    if (maxDistance != nullptr)
        *maxDistance = sound->maxDistance;
    return AudioResult::Ok;
}

AudioResult AudioKit::SoundGetLength(AudioSound* sound, uint32_t* lengthMs) {
    if (lengthMs == nullptr)
        return AudioResult::InvalidParam;
    *lengthMs = 0;
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    // The product is formed in 64 bits and the result rounds down: 66150 frames at 44100 Hz give
    // 1500 ms. Lengths beyond 32 bits are capped.
    uint64_t ms = static_cast<uint64_t>(sound->lengthFrames) * 1000u / static_cast<uint64_t>(sound->rate);
    *lengthMs = ms > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(ms);
    return AudioResult::Ok;
}

// The default frequency is the file's own sample rate, the same value PlaySound starts a channel
// with.
AudioResult AudioKit::SoundGetDefaults(AudioSound* sound, float* frequency) {
    if (frequency == nullptr)
        return AudioResult::InvalidParam;
    *frequency = 0.0f;
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    *frequency = static_cast<float>(sound->rate);
    return AudioResult::Ok;
}

// For a stream, the next successful PlaySound clears the flag, so read it before playing again.
AudioResult AudioKit::SoundGetDecodeError(AudioSound* sound, bool* failed) {
    if (failed == nullptr)
        return AudioResult::InvalidParam;
    *failed = false;
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    *failed = sound->decodeError;
    return AudioResult::Ok;
}

// Holds the sound lock throughout, including file access and decoding, so the sound cannot be
// released midway. The first play of a memory sound may therefore take noticeably longer than
// later ones.
AudioResult AudioKit::PlaySound(AudioSound* sound, bool paused, AudioChannel* out) {
    if (out == nullptr)
        return AudioResult::InvalidParam;
    *out = AudioChannel();
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    std::lock_guard<std::mutex> lock(m_SoundMutex);
    if (!Owns(sound))
        return AudioResult::InvalidHandle;
    MixSource source;
    source.owner = sound;
    source.channels = sound->channels;
    source.rate = sound->rate;
    source.frequency = static_cast<float>(sound->rate);
    source.soundLoops = (sound->mode & AUDIO_MODE_LOOP_NORMAL) != 0;
    if (sound->stream) {
        // A stream has one play at a time, and the old one stops before the file is reopened. If
        // the reopening fails, nothing is left playing. A failed Stop is ignored, as the earlier
        // play may already have ended.
        if (sound->lastChannel) {
            std::shared_ptr<AudioStream> old;
            if (m_Mixer->Stop(sound->lastChannel, old) == AudioResult::Ok && old)
                m_Feeder->Remove(old.get());
            sound->lastChannel = AudioChannel();
        }
        std::unique_ptr<AudioDecoder> decoder;
        AudioResult r = audio_decoder_open(sound->path.c_str(), decoder);
        if (r != AudioResult::Ok) {
            sound->decodeError = true;
            // A missing file keeps its own result; other failures count as a bad file, since it
            // was readable when the sound was created.
            return r == AudioResult::FileNotFound ? r : AudioResult::FileBad;
        }
        if (decoder->Channels() != sound->channels) {
            sound->decodeError = true;
            return AudioResult::FileBad;  // the file changed under the sound
        }
        source.stream = std::make_shared<AudioStream>(std::move(decoder));
        source.lengthFrames = source.stream->LengthFrames() > 0 ? source.stream->LengthFrames() : 0;
        // Filling comes before Add, while no other thread can reach the stream.
        source.stream->Fill();  // the first third of a second is ready before the play starts
        if (!m_Feeder->Add(source.stream))
            return AudioResult::StreamsExhausted;
    } else {
        // On failure decoded stays false, so a later play tries the file again.
        if (!sound->decoded) {
            std::unique_ptr<AudioDecoder> decoder;
            AudioResult r = audio_decoder_open(sound->path.c_str(), decoder);
            if (r == AudioResult::Ok && decoder->Channels() != sound->channels)
                r = AudioResult::FileBad;  // the file changed under the sound
            if (r == AudioResult::Ok)
                r = DecodeSound(*sound, *decoder);
            if (r != AudioResult::Ok) {
                sound->decodeError = true;
                return r == AudioResult::FileNotFound || r == AudioResult::Format ? r : AudioResult::FileBad;
            }
        }
        // The mixer gets a pointer into the sound, not a copy, so several channels can share one
        // decoded buffer.
        source.samples = sound->samples.data();
        source.lengthFrames = sound->lengthFrames;
    }
    MixReclaimed reclaimed;
    AudioResult r = m_Mixer->Start(source, paused, *out, reclaimed);
    // Start can hand back a stream that a voice held before. It leaves the feeder whether or not
    // the new play succeeded.
    if (reclaimed.stream)
        m_Feeder->Remove(reclaimed.stream.get());
    // The new stream was added to the feeder before Start, so a refused play has to take it off
    // again.
    if (r != AudioResult::Ok) {
        if (source.stream)
            m_Feeder->Remove(source.stream.get());
        return r;
    }
    // Recorded once the play has started, so that the next PlaySound or Close can deal with it.
    if (sound->stream) {
        sound->lastChannel = *out;
        sound->decodeError = false;
    }
    return AudioResult::Ok;
}

AudioResult AudioKit::ChannelIsPlaying(AudioChannel ch, bool* playing) {
    if (playing == nullptr)
        return AudioResult::InvalidParam;
    *playing = false;
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    return m_Mixer->IsPlaying(ch, *playing);
}

// The mixer hands back the stream the voice was using, if there was one, and it must then leave
// the feeder too.
AudioResult AudioKit::ChannelStop(AudioChannel ch) {
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    std::shared_ptr<AudioStream> released;
    AudioResult r = m_Mixer->Stop(ch, released);
    if (released)
        m_Feeder->Remove(released.get());
    return r;
}

// Returns from the method that uses it. The do-while form makes the macro a single statement, and
// expr is evaluated after the ready check, when m_Mixer exists.
#define PW_CHANNEL_CALL(expr)             \
    do {                                  \
        if (!m_Initialised.load())        \
            return AudioResult::NotReady; \
        return (expr);                    \
    } while (0)

// The null check has to come first, because expr dereferences out. On NotReady the caller's
// variable is left unchanged.
#define PW_CHANNEL_GET(out, expr)             \
    do {                                      \
        if ((out) == nullptr)                 \
            return AudioResult::InvalidParam; \
        if (!m_Initialised.load())            \
            return AudioResult::NotReady;     \
        return (expr);                        \
    } while (0)

AudioResult AudioKit::ChannelSetPaused(AudioChannel ch, bool paused) {
    PW_CHANNEL_CALL(m_Mixer->SetPaused(ch, paused));
}
AudioResult AudioKit::ChannelGetPaused(AudioChannel ch, bool* paused) {
    PW_CHANNEL_GET(paused, m_Mixer->GetPaused(ch, *paused));
}
AudioResult AudioKit::ChannelSetVolume(AudioChannel ch, float volume) {
    PW_CHANNEL_CALL(m_Mixer->SetVolume(ch, volume));
}
AudioResult AudioKit::ChannelGetVolume(AudioChannel ch, float* volume) {
    PW_CHANNEL_GET(volume, m_Mixer->GetVolume(ch, *volume));
}
AudioResult AudioKit::ChannelSetPan(AudioChannel ch, float pan) { PW_CHANNEL_CALL(m_Mixer->SetPan(ch, pan)); }
AudioResult AudioKit::ChannelGetPan(AudioChannel ch, float* pan) { PW_CHANNEL_GET(pan, m_Mixer->GetPan(ch, *pan)); }
AudioResult AudioKit::ChannelSetMode(AudioChannel ch, uint32_t mode) { PW_CHANNEL_CALL(m_Mixer->SetMode(ch, mode)); }
AudioResult AudioKit::ChannelGetMode(AudioChannel ch, uint32_t* mode) {
    PW_CHANNEL_GET(mode, m_Mixer->GetMode(ch, *mode));
}
AudioResult AudioKit::ChannelSetLoopCount(AudioChannel ch, int count) {
    PW_CHANNEL_CALL(m_Mixer->SetLoopCount(ch, count));
}
AudioResult AudioKit::ChannelSetFrequency(AudioChannel ch, float hz) { PW_CHANNEL_CALL(m_Mixer->SetFrequency(ch, hz)); }
AudioResult AudioKit::ChannelGetFrequency(AudioChannel ch, float* hz) {
    PW_CHANNEL_GET(hz, m_Mixer->GetFrequency(ch, *hz));
}

#undef PW_CHANNEL_CALL
#undef PW_CHANNEL_GET

AudioResult AudioKit::ChannelSetPosition(AudioChannel ch, uint32_t ms) {
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    int rate = 0;
    AudioResult r = m_Mixer->GetSourceRate(ch, rate);
    if (r != AudioResult::Ok)
        return r;
    // Rounded up, so that reading the position back gives the same milliseconds.
    int64_t frame = static_cast<int64_t>((static_cast<uint64_t>(ms) * static_cast<uint64_t>(rate) + 999u) / 1000u);
    return m_Mixer->SetPositionFrames(ch, frame);
}

AudioResult AudioKit::ChannelGetPosition(AudioChannel ch, uint32_t* ms) {
    if (ms == nullptr)
        return AudioResult::InvalidParam;
    *ms = 0;
    if (!m_Initialised.load())
        return AudioResult::NotReady;
    int rate = 0;
    AudioResult r = m_Mixer->GetSourceRate(ch, rate);
    if (r != AudioResult::Ok)
        return r;
    int64_t frame = 0;
    r = m_Mixer->GetPositionFrames(ch, frame);
    if (r != AudioResult::Ok)
        return r;
    // A negative frame counts as the start, and the result is capped to 32 bits. The division
    // rounds down, which pairs with the rounding up in ChannelSetPosition.
    uint64_t v = static_cast<uint64_t>(frame < 0 ? 0 : frame) * 1000u / static_cast<uint64_t>(rate);
    *ms = v > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(v);
    return AudioResult::Ok;
}

// Before Init there is no output, so the name is empty rather than null.
const char* AudioKit::OutputDeviceName() const { return m_Output ? m_Output->DeviceName() : ""; }

// Static with an untyped argument so that RenderLoopback can take it as a plain callback; the
// pointer must be the kit itself.
void AudioKit::PumpStreams(void* kit) { static_cast<AudioKit*>(kit)->m_Feeder->Pump(); }

// For Manual mode, where the caller drives the mixing. Returns 0 in other modes or on bad
// arguments, leaving out untouched, so the caller must provide its own silence.
int AudioKit::Render(float* out, int frames) {
    if (!m_Initialised.load() || m_Mode != AudioOutputMode::Manual || out == nullptr || frames <= 0)
        return 0;
    int done = 0;
    while (done < frames) {
        // Works in blocks so that streams are refilled before each one and a long request does not
        // run them dry. With 256-frame blocks, 600 frames would be mixed as 256, 256 and 88.
        int n = std::min(frames - done, AudioOutput::BLOCK_FRAMES);
        m_Feeder->Pump();
        m_Mixer->Render(out + static_cast<size_t>(done) * AUDIO_MIX_CHANNELS, n);
        done += n;
    }
    return done;
}

// Loopback counterpart of Render with 16-bit samples. The output object does the mixing and
// receives PumpStreams with this kit as its argument.
int AudioKit::RenderOutput(int16_t* out, int frames) {
    if (!m_Initialised.load() || m_Mode != AudioOutputMode::Loopback)
        return 0;
    return m_Output->RenderLoopback(out, frames, &AudioKit::PumpStreams, this);
}

// Gives 0 before Init and after Close, so it needs no separate ready check.
int AudioKit::PlayingCount() { return m_Initialised.load() ? m_Mixer->PlayingCount() : 0; }

// Returns 0 for a null array or a capacity below one, the same as when there is nothing to list.
int AudioKit::ListChannels(AudioChannelInfo* out, int capacity) {
    if (!m_Initialised.load() || out == nullptr || capacity <= 0)
        return 0;
    return m_Mixer->ListChannels(out, capacity);
}

}  // namespace host
