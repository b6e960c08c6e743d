// Voices, their handles and the mix.
#include "platform/host/AudioMixer.h"

#include <cmath>
#include <cstring>

namespace host {
namespace {

// Mixes sounds into float stereo through a fixed table of voices, each taken by Start and reached
// afterwards through a packed handle. Control calls find the voice under m_Mutex and change its
// fields; Render, under the same lock, resamples active voices and adds them into the caller's
// buffer. A voice turns Finished when MixVoice runs out of frames, and Reclaim, StopOwner or a
// later Start then empties the slot and hands its stream to the caller. Ending a play advances the
// slot's generation, which is what makes old handles fail.
constexpr uint32_t INDEX_BITS = 12;
// The low 12 bits of a handle hold slot + 1, so MAX_VOICES must not exceed this mask (4095). The
// upper 20 bits hold the generation.
constexpr uint32_t INDEX_MASK = (1u << INDEX_BITS) - 1;
constexpr uint32_t GENERATION_MASK = (1u << (32 - INDEX_BITS)) - 1;
constexpr float MAX_VOLUME = 16.0f;
constexpr float MAX_FREQUENCY = AUDIO_MIX_RATE * 16.0f;
constexpr double PI = 3.14159265358979323846;

}  // namespace

// A null `stream` selects the memory path. Finished voices still hold owner and stream for
// collection; Free ones hold neither.
struct AudioMixer::Voice {
    enum State : uint8_t { Free, Active, Finished };
    State state = Free;
    uint32_t generation = 1;

    const void* owner = nullptr;
    const float* samples = nullptr;
    int64_t length = 0;
    int channels = 1;
    int rate = AUDIO_MIX_RATE;
    bool soundLoops = false;
    std::shared_ptr<AudioStream> streamRef;  // set and dropped only outside Render
    AudioStream* stream = nullptr;

    bool paused = false;
    bool seeking = false;
    uint32_t mode = AUDIO_MODE_DEFAULT;
    // -1 repeats without end, 0 plays out, n allows n more passes. MixVoice counts it down for
    // memory sounds and leaves it alone for streams.
    int loopCount = -1;
    float volume = 1.0f;
    float pan = 0.0f;
    float frequency = AUDIO_MIX_RATE;

    // Streaming linear resampler: output lies between cur and nxt at `phase`.
    double phase = 2.0;
    float cur[2] = {0, 0};
    float nxt[2] = {0, 0};
    int64_t curIndex = -1;
    int64_t nxtIndex = -1;
    int64_t startIndex = 0;
    int64_t fetchPos = 0;  // memory sounds: the next frame to read
    bool atEnd = false;

    bool Loops() const { return mode == AUDIO_MODE_LOOP_NORMAL || (mode == AUDIO_MODE_DEFAULT && soundLoops); }

    // A phase of 2.0 makes MixVoice fetch twice before its first output: the start frame enters
    // nxt, then shifts to cur while its successor is loaded, leaving phase 0. Playback thus begins
    // exactly on `frame`, with no ramp up from the zeroed samples.
    void Rewind(int64_t frame) {
        phase = 2.0;
        cur[0] = cur[1] = nxt[0] = nxt[1] = 0.0f;
        curIndex = nxtIndex = -1;
        startIndex = frame;
        fetchPos = frame;
        atEnd = false;
    }

    int64_t Position() const { return curIndex >= 0 ? curIndex : startIndex; }

    // Back to a fresh voice; the generation stays so old handles keep failing.
    void Clear() {
        // Plain assignment would put the generation back to 1, and a handle from the slot's first
        // play would match again.
        uint32_t kept = generation;
        *this = Voice();
        generation = kept;
    }
};

AudioMixer::AudioMixer(int voices) {
    if (voices < 1)
        voices = 1;
    if (voices > MAX_VOICES)
        voices = MAX_VOICES;
    m_Voices = std::make_unique<Voice[]>(static_cast<size_t>(voices));
    m_VoiceCount = voices;
}

AudioMixer::~AudioMixer() = default;

std::span<AudioMixer::Voice> AudioMixer::Voices() {
    return std::span<Voice>(m_Voices.get(), static_cast<size_t>(m_VoiceCount));
}

// Slot index 2 in generation 5 gives (5 << 12) | 3 = 20483. The + 1 keeps the low bits non-zero,
// so no real handle equals the empty id 0.
AudioChannel AudioMixer::HandleOf(int index, uint32_t generation) {
    AudioChannel ch;
    ch.id = (generation << INDEX_BITS) | (static_cast<uint32_t>(index) + 1);
    return ch;
}

// Undoes HandleOf: 20483 requires m_Voices[2] to be Active in generation 5. Call it with m_Mutex
// held, and drop the pointer before unlocking, since the slot can be reused after that.
AudioMixer::Voice* AudioMixer::Find(AudioChannel ch) {
    uint32_t slot = ch.id & INDEX_MASK;
    if (slot == 0 || slot > static_cast<uint32_t>(m_VoiceCount))
        return nullptr;
    Voice& v = m_Voices[slot - 1];
    if (v.state != Voice::Active || v.generation != (ch.id >> INDEX_BITS))
        return nullptr;
    return &v;
}

// Retires the handle but releases nothing, so the output thread can call it while rendering. The
// generation stays within the 20 bits that Find compares and skips 0, going from 1048575 back to
// 1.
void AudioMixer::Finish(Voice& v) {
    v.state = Voice::Finished;
    v.generation = (v.generation + 1) & GENERATION_MASK;
    if (v.generation == 0)
        v.generation = 1;
}

// A stream does its own looping, so changes of mode or count must be passed on to it. For memory
// sounds MixVoice reads the voice's fields directly.
void AudioMixer::PushLoop(Voice& v) {
    if (v.stream != nullptr)
        v.stream->SetLoop(v.Loops(), v.loopCount);
}

// `fn` must not call a method that locks m_Mutex, which is not recursive. On a dead handle `fn`
// does not run, so the outputs it would write stay untouched.
template <typename Fn>
AudioResult AudioMixer::WithVoice(AudioChannel ch, Fn&& fn) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    Voice* v = Find(ch);
    if (v == nullptr)
        return AudioResult::InvalidHandle;
    fn(*v);
    return AudioResult::Ok;
}

// `samples` may be null for a stream. The channel counts must agree because MixVoice chooses its
// mono or stereo path from v.channels. `reclaimed` is written just when the chosen slot was
// Finished; its stream is moved out so that dropping it is left to the caller, outside the lock.
AudioResult AudioMixer::Start(const MixSource& source, bool paused, AudioChannel& out, MixReclaimed& reclaimed) {
    out = AudioChannel();
    if (source.channels < 1 || source.channels > 2 || (!source.stream && source.samples == nullptr) ||
        (source.stream && source.stream->Channels() != source.channels))
        return AudioResult::InvalidParam;
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (int i = 0; i < m_VoiceCount; ++i) {
        Voice& v = m_Voices[i];
        if (v.state == Voice::Active)
            continue;
        if (v.state == Voice::Finished) {
            reclaimed.owner = v.owner;
            reclaimed.stream = std::move(v.streamRef);
        }
        v.Clear();
        v.state = Voice::Active;
        v.owner = source.owner;
        v.samples = source.samples;
        v.length = source.lengthFrames;
        v.channels = source.channels;
        v.rate = source.rate > 0 ? source.rate : AUDIO_MIX_RATE;
        v.soundLoops = source.soundLoops;
        v.streamRef = source.stream;
        v.stream = source.stream.get();
        v.paused = paused;
        v.frequency = source.frequency;
        v.Rewind(0);
        PushLoop(v);
        out = HandleOf(i, v.generation);
        return AudioResult::Ok;
    }
    return AudioResult::ChannelsExhausted;
}

// The stream goes straight to the caller, so nothing is left to reclaim: Finish is called for its
// new generation, and its Finished state is then overwritten with Free.
AudioResult AudioMixer::Stop(AudioChannel ch, std::shared_ptr<AudioStream>& released) {
    return WithVoice(ch, [&](Voice& v) {
        released = std::move(v.streamRef);
        v.Clear();
        Finish(v);
        v.state = Voice::Free;
    });
}

// Does its own lookup because WithVoice would leave `playing` unset for a dead handle.
AudioResult AudioMixer::IsPlaying(AudioChannel ch, bool& playing) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    playing = Find(ch) != nullptr;
    return playing ? AudioResult::Ok : AudioResult::InvalidHandle;
}

AudioResult AudioMixer::SetPaused(AudioChannel ch, bool paused) {
    return WithVoice(ch, [&](Voice& v) { v.paused = paused; });
}

AudioResult AudioMixer::GetPaused(AudioChannel ch, bool& paused) {
    return WithVoice(ch, [&](Voice& v) { paused = v.paused; });
}

AudioResult AudioMixer::SetVolume(AudioChannel ch, float volume) {
    // NaN fails both clamp comparisons, so it would pass through and spoil the sum of all voices.
    if (!std::isfinite(volume))
        return AudioResult::InvalidParam;
    return WithVoice(ch,
                     [&](Voice& v) { v.volume = volume < 0.0f ? 0.0f : (volume > MAX_VOLUME ? MAX_VOLUME : volume); });
}

AudioResult AudioMixer::GetVolume(AudioChannel ch, float& volume) {
    return WithVoice(ch, [&](Voice& v) { volume = v.volume; });
}

AudioResult AudioMixer::SetPan(AudioChannel ch, float pan) {
    if (!std::isfinite(pan))
        return AudioResult::InvalidParam;
    return WithVoice(ch, [&](Voice& v) { v.pan = pan < -1.0f ? -1.0f : (pan > 1.0f ? 1.0f : pan); });
}

AudioResult AudioMixer::GetPan(AudioChannel ch, float& pan) {
    return WithVoice(ch, [&](Voice& v) { pan = v.pan; });
}

AudioResult AudioMixer::SetFrequency(AudioChannel ch, float hz) {
    if (!std::isfinite(hz) || hz < 0.0f)
        return AudioResult::InvalidParam;
    return WithVoice(ch, [&](Voice& v) { v.frequency = hz > MAX_FREQUENCY ? MAX_FREQUENCY : hz; });
}

AudioResult AudioMixer::GetFrequency(AudioChannel ch, float& hz) {
    return WithVoice(ch, [&](Voice& v) { hz = v.frequency; });
}

AudioResult AudioMixer::SetMode(AudioChannel ch, uint32_t mode) {
    // The 2D and 3D bits are accepted and dropped: 10 becomes 2, loop normal, while 3 or 4 is
    // refused.
    uint32_t loop = mode & ~(AUDIO_MODE_2D | AUDIO_MODE_3D);
    if (loop > AUDIO_MODE_LOOP_NORMAL)
        return AudioResult::InvalidParam;
    return WithVoice(ch, [&](Voice& v) {
        v.mode = loop;
        PushLoop(v);
    });
}

AudioResult AudioMixer::GetMode(AudioChannel ch, uint32_t& mode) {
    return WithVoice(ch, [&](Voice& v) { mode = v.mode; });
}

AudioResult AudioMixer::SetLoopCount(AudioChannel ch, int count) {
    if (count < -1)
        return AudioResult::InvalidParam;
    return WithVoice(ch, [&](Voice& v) {
        v.loopCount = count;
        PushLoop(v);
    });
}

// A memory sound simply rewinds under the lock. A stream is marked as seeking, refilled with the
// lock released so that Render is not held up, then looked up again, as its play may have been
// stopped meanwhile. The local `stream` keeps the object alive across that gap.
AudioResult AudioMixer::SetPositionFrames(AudioChannel ch, int64_t frame) {
    std::shared_ptr<AudioStream> stream;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        Voice* v = Find(ch);
        if (v == nullptr)
            return AudioResult::InvalidHandle;
        if (v->stream == nullptr) {
            if (frame < 0 || frame >= v->length)
                return AudioResult::InvalidParam;
            v->Rewind(frame);
            return AudioResult::Ok;
        }
        // A stream may be placed at frame == length, where a memory sound may not. A negative
        // length leaves the upper bound unchecked.
        if (frame < 0 || (v->length >= 0 && frame > v->length))
            return AudioResult::InvalidParam;
        // Held off the ring while the frame thread refills it.
        v->seeking = true;
        stream = v->streamRef;
    }
    bool ok = stream->SeekAndRefill(frame);
    std::lock_guard<std::mutex> lock(m_Mutex);
    Voice* v = Find(ch);
    if (v == nullptr)
        return AudioResult::InvalidHandle;
    // Cleared before `ok` is tested, or a failed seek would leave Render skipping the voice.
    v->seeking = false;
    if (!ok)
        return AudioResult::InvalidParam;
    v->Rewind(frame);
    PushLoop(*v);
    return AudioResult::Ok;
}

AudioResult AudioMixer::GetPositionFrames(AudioChannel ch, int64_t& frame) {
    return WithVoice(ch, [&](Voice& v) { frame = v.Position(); });
}

AudioResult AudioMixer::GetSourceRate(AudioChannel ch, int& rate) {
    return WithVoice(ch, [&](Voice& v) { rate = v.rate; });
}

// Finish has already advanced the generation of these slots, so Clear is enough to free them.
// Those beyond `capacity` stay Finished for a later call.
int AudioMixer::Reclaim(MixReclaimed* out, int capacity) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    int n = 0;
    for (Voice& v : Voices()) {
        if (n >= capacity)
            break;
        if (v.state != Voice::Finished)
            continue;
        out[n].owner = v.owner;
        out[n].stream = std::move(v.streamRef);
        ++n;
        v.Clear();
    }
    return n;
}

// Once `capacity` is reached the remaining voices are left as they are, playing ones included, so
// room for VoiceCount() entries is needed to be sure of stopping them all.
int AudioMixer::StopOwner(const void* owner, MixReclaimed* out, int capacity) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    int n = 0;
    for (Voice& v : Voices()) {
        if (v.state == Voice::Free || v.owner != owner)
            continue;
        if (n >= capacity)
            break;
        out[n].owner = v.owner;
        out[n].stream = std::move(v.streamRef);
        ++n;
        // Read before Clear resets the state. An active voice still needs its handle retired; a
        // finished one has had that done.
        bool active = v.state == Voice::Active;
        v.Clear();
        if (active)
            Finish(v);
        v.state = Voice::Free;
    }
    return n;
}

int AudioMixer::PlayingCount() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    int n = 0;
    for (const Voice& v : Voices())
        if (v.state == Voice::Active)
            ++n;
    return n;
}

int AudioMixer::ListChannels(AudioChannelInfo* out, int capacity) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    int n = 0;
    for (int i = 0; i < m_VoiceCount && n < capacity; ++i) {
        const Voice& v = m_Voices[i];
        if (v.state != Voice::Active)
            continue;
        AudioChannelInfo& info = out[n++];
        info.channel = HandleOf(i, v.generation);
        info.owner = v.owner;
        info.paused = v.paused;
        info.volume = v.volume;
        info.pan = v.pan;
        info.frequency = v.frequency;
        info.mode = v.mode;
        info.positionFrames = v.Position();
    }
    return n;
}

void AudioMixer::SetMasterVolume(float volume) {
    if (!std::isfinite(volume))
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Master = volume < 0.0f ? 0.0f : (volume > MAX_VOLUME ? MAX_VOLUME : volume);
}

float AudioMixer::MasterVolume() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Master;
}

void AudioMixer::SetSuspended(bool suspended) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Suspended = suspended;
}

bool AudioMixer::Suspended() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Suspended;
}

// The buffer is zeroed first because voices add to it and a suspended mixer must still yield
// silence. Sums are not clamped here and can pass 1.0.
void AudioMixer::Render(float* out, int frames) {
    if (out == nullptr || frames <= 0)
        return;
    memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * AUDIO_MIX_CHANNELS);
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Suspended)
        return;
    for (Voice& v : Voices())
        if (v.state == Voice::Active && !v.paused && !v.seeking)
            MixVoice(v, out, frames);
}

// Interpolates between cur and nxt, fetching a source frame each time phase reaches 1. At 22050 Hz
// step is 0.5, so each source frame yields two outputs: itself, then the midpoint to the next.
// Phase and both frames stay in the voice, so playback carries on across blocks. Needs m_Mutex
// held.
void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const float volume = v.volume * m_Master;
    float gl;
    float gr;
    if (v.channels == 1) {
        // Constant power: the centre sits at -3 dB on each side.
        double angle = (static_cast<double>(v.pan) + 1.0) * PI / 4.0;
        gl = volume * static_cast<float>(std::cos(angle));
        gr = volume * static_cast<float>(std::sin(angle));
    } else {
        // Stereo is balanced, not repositioned: the centre leaves both sides at full level and pan
        // lowers the far one, so 0.5 gives left 0.5 and right 1.
        gl = volume * (v.pan > 0.0f ? 1.0f - v.pan : 1.0f);
        gr = volume * (v.pan < 0.0f ? 1.0f + v.pan : 1.0f);
    }
    const double step = static_cast<double>(v.frequency) / AUDIO_MIX_RATE;
    const bool loops = v.Loops();

    for (int i = 0; i < frames; ++i) {
        while (v.phase >= 1.0) {
            if (v.atEnd) {
                Finish(v);
                return;
            }
            float next[2] = {0.0f, 0.0f};
            bool ended = false;
            int64_t index = 0;
            if (v.stream != nullptr) {
                AudioStream::Pop r = v.stream->PopFrame(next);
                if (r == AudioStream::Pop::Wait)
                    return;  // the feeder is behind: silence until it catches up
                ended = r == AudioStream::Pop::End;
                // PopFrame returns no frame number, so it is counted on from the last one: with a
                // length of 1000, 999 is followed by 1000, which wraps to 0 when looping.
                index = v.nxtIndex < 0 ? v.startIndex : v.nxtIndex + 1;
                if (loops && v.length > 0 && index >= v.length)
                    index -= v.length;
            } else {
                // Wrapping at the fetch lets the last frame interpolate straight into the first,
                // without a gap. A loopCount of 2 falls to 1, then 0, giving three passes in all.
                if (v.fetchPos >= v.length && loops && v.loopCount != 0 && v.length > 0) {
                    if (v.loopCount > 0)
                        --v.loopCount;
                    v.fetchPos = 0;
                }
                if (v.fetchPos < v.length) {
                    const float* s = v.samples + v.fetchPos * v.channels;
                    next[0] = s[0];
                    next[1] = v.channels == 2 ? s[1] : 0.0f;
                    index = v.fetchPos++;
                } else {
                    ended = true;
                }
            }
            // The shift happens at the end too: the last frame moves to cur and fades towards a
            // zeroed nxt, and the voice finishes at the fetch after that. nxtIndex keeps its
            // value, so the position stays on the last frame.
            v.cur[0] = v.nxt[0];
            v.cur[1] = v.nxt[1];
            v.curIndex = v.nxtIndex;
            if (ended) {
                v.nxt[0] = v.nxt[1] = 0.0f;
                v.atEnd = true;
            } else {
                v.nxt[0] = next[0];
                v.nxt[1] = next[1];
                v.nxtIndex = index;
            }
            v.phase -= 1.0;
        }
        const float t = static_cast<float>(v.phase);
        float l = v.cur[0] + (v.nxt[0] - v.cur[0]) * t;
        float r = v.channels == 2 ? v.cur[1] + (v.nxt[1] - v.cur[1]) * t : l;
        out[2 * i] += l * gl;
        out[2 * i + 1] += r * gr;
        v.phase += step;
    }
}

}  // namespace host
