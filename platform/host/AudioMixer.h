#pragma once
// The kit's software mixer: a fixed table of voices summed into 44.1 kHz float stereo.
//
// Every voice operation and Render take the one mixer lock, so the frame thread and the
// output thread share voices only under it. Render neither allocates nor decodes: streams
// arrive through their rings. A voice that reaches its end is marked finished by Render and
// its handle stops working at once; the slot returns to the pool through Reclaim (or the
// next Start), on the caller's thread, which also drops the voice's stream.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "platform/host/AudioKitTypes.h"
#include "platform/host/AudioStream.h"

namespace host {

// What a play starts from: samples in memory or a stream, and the sound's defaults.
struct MixSource {
    const void* owner = nullptr;  // the kit's sound, for Reclaim and StopOwner
    const float* samples = nullptr;
    int64_t lengthFrames = 0;
    int channels = 1;
    int rate = AUDIO_MIX_RATE;  // the sound's sample rate, for positions in milliseconds
    float frequency = AUDIO_MIX_RATE;
    bool soundLoops = false;
    std::shared_ptr<AudioStream> stream;
};

struct AudioChannelInfo {
    AudioChannel channel;
    const void* owner = nullptr;
    bool paused = false;
    float volume = 0.0f;
    float pan = 0.0f;
    float frequency = 0.0f;
    uint32_t mode = 0;
    int64_t positionFrames = 0;
};

// A finished voice handed back by Reclaim.
struct MixReclaimed {
    const void* owner = nullptr;
    std::shared_ptr<AudioStream> stream;
};

class AudioMixer {
public:
    static constexpr int MAX_VOICES = 4095;

    explicit AudioMixer(int voices);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int VoiceCount() const { return m_VoiceCount; }

    // Takes the lowest slot that is not playing. A finished stream found in that slot is
    // handed back in `reclaimed` for the caller to drop.
    AudioResult Start(const MixSource& source, bool paused, AudioChannel& out, MixReclaimed& reclaimed);
    AudioResult Stop(AudioChannel ch, std::shared_ptr<AudioStream>& released);
    AudioResult IsPlaying(AudioChannel ch, bool& playing);
    AudioResult SetPaused(AudioChannel ch, bool paused);
    AudioResult GetPaused(AudioChannel ch, bool& paused);
    AudioResult SetVolume(AudioChannel ch, float volume);
    AudioResult GetVolume(AudioChannel ch, float& volume);
    AudioResult SetPan(AudioChannel ch, float pan);
    AudioResult GetPan(AudioChannel ch, float& pan);
    AudioResult SetFrequency(AudioChannel ch, float hz);
    AudioResult GetFrequency(AudioChannel ch, float& hz);
    AudioResult SetMode(AudioChannel ch, uint32_t mode);
    AudioResult GetMode(AudioChannel ch, uint32_t& mode);
    AudioResult SetLoopCount(AudioChannel ch, int count);
    AudioResult SetPositionFrames(AudioChannel ch, int64_t frame);
    AudioResult GetPositionFrames(AudioChannel ch, int64_t& frame);
    // The sample rate of the channel's sound (for positions in milliseconds).
    AudioResult GetSourceRate(AudioChannel ch, int& rate);

    // Empties up to `capacity` finished slots into `out`; returns how many.
    int Reclaim(MixReclaimed* out, int capacity);
    // Stops every voice of `owner` (playing or finished); streams go to `out` as in Reclaim.
    int StopOwner(const void* owner, MixReclaimed* out, int capacity);
    int PlayingCount();
    int ListChannels(AudioChannelInfo* out, int capacity);

    void SetMasterVolume(float volume);
    float MasterVolume();
    void SetSuspended(bool suspended);
    bool Suspended();

    // Mixes `frames` frames of interleaved stereo into `out` (overwritten). Silence while
    // suspended; nothing advances then.
    void Render(float* out, int frames);

private:
    struct Voice;
    std::span<Voice> Voices();
    Voice* Find(AudioChannel ch);
    // Runs `fn` on the live voice of `ch` under the lock; InvalidHandle when there is none.
    template <typename Fn>
    AudioResult WithVoice(AudioChannel ch, Fn&& fn);
    static AudioChannel HandleOf(int index, uint32_t generation);
    void Finish(Voice& v);
    void PushLoop(Voice& v);
    void MixVoice(Voice& v, float* out, int frames);

    std::mutex m_Mutex;
    std::unique_ptr<Voice[]> m_Voices;  // sized once
    int m_VoiceCount = 0;
    float m_Master = 1.0f;
    bool m_Suspended = false;
};

}  // namespace host
