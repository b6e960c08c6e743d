#pragma once
// The audio kit: a system of sounds and channels for effects and music.
//
// A system owns its sounds, a software mixer of `maxChannels` voices, a feeder thread that
// decodes streams ahead, and an output (its own OpenAL Soft device, or none). Sounds are
// decoded into memory (CreateSound: at their first play when the header gives their length,
// which a play that cannot decode them reports) or streamed from their file on each play
// (CreateStream: only the header is read at creation). Channels are handles with a
// generation: once a play ends, or its slot is reused, calls on the old handle return
// InvalidHandle and touch nothing. Every call returns an AudioResult; nothing throws.
//
// Thread safety: every call may come from any thread. The manager that owns a system
// calls it from the frame thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/host/AudioKitTypes.h"
#include "platform/host/AudioMixer.h"

namespace host {

class AudioDecoder;
class AudioOutput;
class AudioSound;

// The system's master group: its volume scales the whole mix.
class AudioChannelGroup {
public:
    explicit AudioChannelGroup(AudioMixer* mixer) : m_Mixer(mixer) {}
    AudioResult SetVolume(float volume);
    AudioResult GetVolume(float& volume) const;

private:
    AudioMixer* m_Mixer;
};

// The output mode a system takes at Init unless SetOutputMode chose one: Device unless
// changed (tests choose Manual).
void audio_kit_set_default_output(AudioOutputMode mode);
AudioOutputMode audio_kit_default_output();

class AudioKit {
public:
    // Creates a system; `headerVersion` must be AUDIO_KIT_HEADER_VERSION.
    static AudioResult Create(uint32_t headerVersion, AudioKit** out);

    AudioKit(const AudioKit&) = delete;
    AudioKit& operator=(const AudioKit&) = delete;

    // Before Init only.
    AudioResult SetOutputMode(AudioOutputMode mode);
    AudioResult Init(int maxChannels, uint32_t flags);
    // Debug logging is not part of this kit: always Unsupported.
    AudioResult DebugInit(uint32_t flags);
    AudioResult GetMasterChannelGroup(AudioChannelGroup** out);
    AudioResult Set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    AudioResult Get3DSettings(float* dopplerScale, float* distanceFactor, float* rolloffScale);
    // Frame thread, once a frame: returns finished channels' slots to the pool.
    AudioResult Update();
    AudioResult MixerSuspend();
    AudioResult MixerResume();
    // Stops every channel and the output; sounds stay until Release.
    AudioResult Close();
    // Closes, frees every sound and the system itself; the pointer is dead afterwards.
    AudioResult Release();

    // `mode`: AUDIO_MODE_DEFAULT, AUDIO_MODE_2D or AUDIO_MODE_3D, optionally with a loop mode.
    AudioResult CreateSound(const char* path, uint32_t mode, AudioSound** out);
    AudioResult CreateStream(const char* path, uint32_t mode, AudioSound** out);
    // Stops the sound's channels, then frees it.
    AudioResult ReleaseSound(AudioSound* sound);
    AudioResult SoundSet3DMinMaxDistance(AudioSound* sound, float minDistance, float maxDistance);
    AudioResult SoundGet3DMinMaxDistance(AudioSound* sound, float* minDistance, float* maxDistance);
    AudioResult SoundGetLength(AudioSound* sound, uint32_t* lengthMs);
    AudioResult SoundGetDefaults(AudioSound* sound, float* frequency);
    // True when the stream's last play stopped on a decode error.
    AudioResult SoundGetDecodeError(AudioSound* sound, bool* failed);

    // Starts `sound` on a free channel. A stream has one play at a time: a new play of it
    // stops the old one.
    AudioResult PlaySound(AudioSound* sound, bool paused, AudioChannel* out);

    // A channel counts as playing while paused; on an ended channel `playing` is false
    // and the result InvalidHandle.
    AudioResult ChannelIsPlaying(AudioChannel ch, bool* playing);
    AudioResult ChannelStop(AudioChannel ch);
    AudioResult ChannelSetPaused(AudioChannel ch, bool paused);
    AudioResult ChannelGetPaused(AudioChannel ch, bool* paused);
    AudioResult ChannelSetVolume(AudioChannel ch, float volume);
    AudioResult ChannelGetVolume(AudioChannel ch, float* volume);
    // -1 left to 1 right.
    AudioResult ChannelSetPan(AudioChannel ch, float pan);
    AudioResult ChannelGetPan(AudioChannel ch, float* pan);
    // 0 the sound's own, 1 loop off, 2 loop normal.
    AudioResult ChannelSetMode(AudioChannel ch, uint32_t mode);
    AudioResult ChannelGetMode(AudioChannel ch, uint32_t* mode);
    // -1 loops for ever (the default), n plays n more times.
    AudioResult ChannelSetLoopCount(AudioChannel ch, int count);
    // Playback rate in Hz (the sound's default frequency plays at its own pitch).
    AudioResult ChannelSetFrequency(AudioChannel ch, float hz);
    AudioResult ChannelGetFrequency(AudioChannel ch, float* hz);
    AudioResult ChannelSetPosition(AudioChannel ch, uint32_t ms);
    AudioResult ChannelGetPosition(AudioChannel ch, uint32_t* ms);

    // The output mode in effect after Init, and the OpenAL device's name ("" without one).
    AudioOutputMode OutputMode() const { return m_Mode; }
    const char* OutputDeviceName() const;
    // Manual mode: mixes `frames` frames of float stereo into `out`, pumping streams first.
    // Returns the frames rendered (0 in other modes).
    int Render(float* out, int frames);
    // Loopback mode: the same through the OpenAL Soft source, as 16-bit stereo.
    int RenderOutput(int16_t* out, int frames);
    int PlayingCount();
    int ListChannels(AudioChannelInfo* out, int capacity);

private:
    AudioKit() = default;
    ~AudioKit();
    bool Owns(const AudioSound* sound);
    AudioResult CreateSoundImpl(const char* path, uint32_t mode, bool stream, AudioSound** out);
    // A memory sound's samples, read whole; its length becomes the frames read.
    static AudioResult DecodeSound(AudioSound& sound, AudioDecoder& decoder);
    void DropReclaimed(MixReclaimed* items, int n);
    static void PumpStreams(void* kit);

    std::mutex m_SoundMutex;  // guards m_Sounds
    std::vector<AudioSound*> m_Sounds;
    std::unique_ptr<AudioMixer> m_Mixer;
    std::unique_ptr<AudioOutput> m_Output;
    std::unique_ptr<AudioFeeder> m_Feeder;
    std::unique_ptr<AudioChannelGroup> m_Master;
    std::unique_ptr<MixReclaimed[]> m_Reclaimed;  // sized with the mixer, so Update never allocates
    int m_ReclaimedCapacity = 0;
    std::mutex m_StateMutex;  // guards the fields below against concurrent calls
    AudioOutputMode m_RequestedMode = AudioOutputMode::Device;
    bool m_ModeChosen = false;
    AudioOutputMode m_Mode = AudioOutputMode::Manual;
    std::atomic<bool> m_Initialised{false};
    bool m_Closed = false;
    bool m_OutputErrorLogged = false;
    float m_Doppler = 1.0f;
    float m_Distance = 1.0f;
    float m_Rolloff = 1.0f;
};

}  // namespace host
