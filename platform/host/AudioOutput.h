#pragma once
// Where the kit's mix goes: one OpenAL Soft streaming source on the kit's own device.
//
// The kit opens a device and context of its own and binds the context only to the
// threads that feed it (ALC_EXT_thread_local_context), so the process-wide current context
// that the engine's effects use is never changed and the two never share listener or
// device state. Without a device the mix still advances on the clock, silently.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/host/AudioKitTypes.h"

namespace host {

class AudioMixer;

class AudioOutput {
public:
    static constexpr int BLOCK_FRAMES = 1024;
    static constexpr int BUFFERS = 4;

    explicit AudioOutput(AudioMixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts output in `mode`. Device falls back to Silent when no device opens (logged
    // once per process). Returns the mode in effect.
    AudioOutputMode Open(AudioOutputMode mode);
    void Close();
    AudioOutputMode Mode() const { return m_Mode; }
    // Name of the OpenAL device in use, or "" without one.
    const char* DeviceName() const;

    // Loopback only, on the calling thread: mixes `frames` frames through the streaming
    // source and renders the device's 16-bit stereo output into `out` (capacity frames * 2).
    // `beforeBlock` runs before each block is mixed (the kit pumps its streams there).
    int RenderLoopback(int16_t* out, int frames, void (*beforeBlock)(void*), void* context);

    // Set by the output thread when OpenAL reported an error; read and cleared by the owner.
    bool TakeError();

private:
    struct Al;
    bool OpenAl(bool loopback);
    void CloseAl();
    bool BindContext();
    void UnbindContext();
    bool CreateSource();
    void DestroySource();
    // Mixes `frames` (at most BLOCK_FRAMES) into `buffer` and queues it on the source.
    void QueueBlock(unsigned buffer, int frames);
    void RunDevice();
    void RunClock();

    AudioMixer& m_Mixer;
    AudioOutputMode m_Mode = AudioOutputMode::Manual;
    std::unique_ptr<Al> m_Al;
    std::unique_ptr<float[]> m_Mix;    // BLOCK_FRAMES stereo floats
    std::unique_ptr<int16_t[]> m_Pcm;  // BLOCK_FRAMES stereo shorts
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stop = false;  // under m_Mutex
    std::thread m_Thread;
    std::atomic<bool> m_Error{false};
};

}  // namespace host
