// OpenAL Soft output for the kit: device thread, clock thread, loopback rendering.
#include "platform/host/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "platform/host/AudioMixer.h"

namespace host {
namespace {

// Carries the mix to OpenAL Soft, or just keeps it moving when no device can take it. Open settles
// the mode and starts at most one thread: RunDevice keeps a queue of buffers filled through
// QueueBlock, while RunClock renders by elapsed time and discards the samples. Loopback has no
// thread and renders inside RenderLoopback on the caller's. The context is bound per thread and
// the previous one restored afterwards, and Close joins the thread before the device is closed.
std::atomic<bool> s_LoggedNoDevice{false};

// The flag is shared by the whole process, so the message appears once however many outputs fail.
void log_no_device(const char* why) {
    if (!s_LoggedNoDevice.exchange(true))
        engine_log("Audio kit: no output device (%s), sound is off", why);
}

void to_pcm16(const float* in, int16_t* out, int samples) {
    for (int i = 0; i < samples; ++i) {
        float v = in[i] * 32767.0f;
        if (v > 32767.0f)
            v = 32767.0f;
        if (v < -32768.0f)
            v = -32768.0f;
        out[i] = static_cast<int16_t>(v);
    }
}

}  // namespace

// freeBuffers is a stack of buffers not queued on the source. The device thread empties it once
// and then requeues each buffer directly; loopback rendering returns them to it. A source of 0
// means there is none.
struct AudioOutput::Al {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    ALuint buffers[BUFFERS] = {};
    ALuint freeBuffers[BUFFERS] = {};
    int freeCount = 0;
    bool loopback = false;
    ALCcontext* previous = nullptr;  // the thread's context before BindContext
    char name[128] = {};
    PFNALCSETTHREADCONTEXTPROC setThreadContext = nullptr;
    PFNALCGETTHREADCONTEXTPROC getThreadContext = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
};

AudioOutput::AudioOutput(AudioMixer& mixer)
    : m_Mixer(mixer),
      m_Mix(std::make_unique<float[]>(static_cast<size_t>(BLOCK_FRAMES) * AUDIO_MIX_CHANNELS)),
      m_Pcm(std::make_unique<int16_t[]>(static_cast<size_t>(BLOCK_FRAMES) * AUDIO_MIX_CHANNELS)) {}

AudioOutput::~AudioOutput() { Close(); }

// The pointer leads into m_Al, so it dies with the next Open or Close.
const char* AudioOutput::DeviceName() const { return m_Al ? m_Al->name : ""; }

// Reads and clears in one step, so an error the output thread raises meanwhile is not lost.
bool AudioOutput::TakeError() { return m_Error.exchange(false); }

// Returns the mode that took effect: a failed Device becomes Silent, a failed Loopback becomes
// Manual. Close must run first, since assigning to a std::thread that is still joinable terminates
// the process and m_Stop may be reset only when no thread reads it.
AudioOutputMode AudioOutput::Open(AudioOutputMode mode) {
    Close();
    m_Stop = false;
    m_Mode = mode;
    if (mode == AudioOutputMode::Device || mode == AudioOutputMode::Loopback) {
        bool loopback = mode == AudioOutputMode::Loopback;
        if (!OpenAl(loopback)) {
            CloseAl();
            m_Mode = loopback ? AudioOutputMode::Manual : AudioOutputMode::Silent;
        }
    }
    if (m_Mode == AudioOutputMode::Device)
        m_Thread = std::thread(&AudioOutput::RunDevice, this);
    else if (m_Mode == AudioOutputMode::Silent)
        m_Thread = std::thread(&AudioOutput::RunClock, this);
    return m_Mode;
}

void AudioOutput::Close() {
    {
        // Set under the lock, so the thread cannot test m_Stop, miss the notify and then sleep out
        // its wait.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
    // The device thread deletes its own source before it ends. Loopback has no thread, so its
    // source is deleted here, with the context bound.
    if (m_Al && m_Al->loopback && m_Al->source != 0 && BindContext()) {
        DestroySource();
        UnbindContext();
    }
    CloseAl();
}

// Returns false at the first missing piece, possibly with a device or context already made; Open
// then calls CloseAl to free them. The loopback source is created here, while in device mode
// RunDevice creates it on its own thread.
bool AudioOutput::OpenAl(bool loopback) {
    m_Al = std::make_unique<Al>();
    Al& al = *m_Al;
    al.loopback = loopback;
    al.setThreadContext =
        reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(alcGetProcAddress(nullptr, "alcSetThreadContext"));
    al.getThreadContext =
        reinterpret_cast<PFNALCGETTHREADCONTEXTPROC>(alcGetProcAddress(nullptr, "alcGetThreadContext"));
    if (!alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context") || al.setThreadContext == nullptr ||
        al.getThreadContext == nullptr) {
        // Without per-thread contexts the kit would have to change the process-wide one.
        log_no_device("no per-thread contexts");
        return false;
    }
    if (loopback) {
        auto openLoopback =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        al.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (openLoopback == nullptr || supported == nullptr || al.renderSamples == nullptr)
            return false;
        al.device = openLoopback(nullptr);
        if (al.device == nullptr || !supported(al.device, AUDIO_MIX_RATE, ALC_STEREO_SOFT, ALC_SHORT_SOFT))
            return false;
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_SHORT_SOFT,
                                ALC_FREQUENCY,
                                AUDIO_MIX_RATE,
                                0};
        al.context = alcCreateContext(al.device, attrs);
    } else {
        al.device = alcOpenDevice(nullptr);
        if (al.device == nullptr) {
            log_no_device("none opens");
            return false;
        }
        const ALCint attrs[] = {ALC_FREQUENCY, AUDIO_MIX_RATE, 0};
        al.context = alcCreateContext(al.device, attrs);
    }
    if (al.context == nullptr) {
        log_no_device("no context");
        return false;
    }
    const ALCchar* name = alcGetString(al.device, ALC_DEVICE_SPECIFIER);
    snprintf(al.name, sizeof al.name, "%s", name != nullptr ? name : "");
    if (loopback) {
        if (!BindContext())
            return false;
        bool made = CreateSource();
        UnbindContext();
        if (!made)
            return false;
    }
    return true;
}

void AudioOutput::CloseAl() {
    if (!m_Al)
        return;
    // The context goes first, because alcCloseDevice fails on a device that still has one.
    if (m_Al->context != nullptr)
        alcDestroyContext(m_Al->context);
    if (m_Al->device != nullptr)
        alcCloseDevice(m_Al->device);
    m_Al.reset();
}

// There is room for one saved context, so BindContext and UnbindContext pairs must not nest.
bool AudioOutput::BindContext() {
    m_Al->previous = m_Al->getThreadContext();
    return m_Al->setThreadContext(m_Al->context) == ALC_TRUE;
}

void AudioOutput::UnbindContext() {
    m_Al->setThreadContext(m_Al->previous);
    m_Al->previous = nullptr;
}

bool AudioOutput::CreateSource() {
    Al& al = *m_Al;
    // Clears an error left by earlier calls, so the next check speaks for alGenSources alone.
    alGetError();
    alGenSources(1, &al.source);
    if (alGetError() != AL_NO_ERROR) {
        al.source = 0;
        return false;
    }
    alGenBuffers(BUFFERS, al.buffers);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &al.source);
        al.source = 0;
        return false;
    }
    // The mix is already placed: a plain stereo stream at the listener.
    alSourcei(al.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(al.source, AL_ROLLOFF_FACTOR, 0.0f);
    for (int i = 0; i < BUFFERS; ++i)
        al.freeBuffers[i] = al.buffers[i];
    al.freeCount = BUFFERS;
    return alGetError() == AL_NO_ERROR;
}

void AudioOutput::DestroySource() {
    Al& al = *m_Al;
    if (al.source == 0)
        return;
    // Buffers cannot be deleted while a source holds them, so it is stopped and its queue detached
    // first.
    alSourceStop(al.source);
    alSourcei(al.source, AL_BUFFER, 0);
    alDeleteSources(1, &al.source);
    alDeleteBuffers(BUFFERS, al.buffers);
    al.source = 0;
    al.freeCount = 0;
    alGetError();
}

// Needs the context bound and `frames` no larger than BLOCK_FRAMES, the size of m_Mix and m_Pcm.
// The size in bytes is frames * 2 channels * 2 bytes, so 100 frames make 400. alBufferData copies
// the samples, which lets m_Pcm be reused for the next block.
void AudioOutput::QueueBlock(unsigned buffer, int frames) {
    m_Mixer.Render(m_Mix.get(), frames);
    to_pcm16(m_Mix.get(), m_Pcm.get(), frames * AUDIO_MIX_CHANNELS);
    ALuint b = buffer;
    alBufferData(b, AL_FORMAT_STEREO16, m_Pcm.get(), frames * AUDIO_MIX_CHANNELS * 2, AUDIO_MIX_RATE);
    alSourceQueueBuffers(m_Al->source, 1, &b);
}

void AudioOutput::RunDevice() {
    pthread_setname_np(pthread_self(), "AudioKitOutput");
    bool bound = BindContext();
    if (!bound || !CreateSource()) {
        if (bound)
            UnbindContext();
        m_Error.store(true);
        RunClock();  // plays must still end
        return;
    }
    Al& al = *m_Al;
    const bool canDisconnect = alcIsExtensionPresent(al.device, "ALC_EXT_disconnect") == ALC_TRUE;
    // The queue is filled before alSourcePlay, since a source with nothing queued stops at once.
    while (al.freeCount > 0)
        QueueBlock(al.freeBuffers[--al.freeCount], BLOCK_FRAMES);
    alSourcePlay(al.source);
    bool lost = false;
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_Stop) {
        // Four blocks of 23 ms are queued; polling every 5 ms keeps the queue full.
        m_Wake.wait_for(lock, std::chrono::milliseconds(5));
        if (m_Stop)
            break;
        // Released during the mixing and OpenAL calls, so Close can set m_Stop without waiting for
        // them.
        lock.unlock();
        ALint state = AL_STOPPED;
        alGetSourcei(al.source, AL_SOURCE_STATE, &state);
        if (m_Mixer.Suspended()) {
            // Pausing keeps the queued blocks, which are then heard after the resume.
            if (state == AL_PLAYING)
                alSourcePause(al.source);
        } else {
            ALint processed = 0;
            alGetSourcei(al.source, AL_BUFFERS_PROCESSED, &processed);
            // Refilling comes before the restart below: a stopped source plays its queue from the
            // front, so blocks already heard would sound again.
            while (processed-- > 0) {
                ALuint b = 0;
                alSourceUnqueueBuffers(al.source, 1, &b);
                QueueBlock(b, BLOCK_FRAMES);
            }
            if (state != AL_PLAYING)
                alSourcePlay(al.source);  // after an underrun or a pause
        }
        if (alGetError() != AL_NO_ERROR)
            m_Error.store(true);
        if (canDisconnect) {
            ALCint connected = 1;
            alcGetIntegerv(al.device, ALC_CONNECTED, 1, &connected);
            lost = connected == 0;
        }
        lock.lock();
        if (lost)
            break;
    }
    // Each way out of the loop holds the lock. It must be released before RunClock, which locks
    // the same mutex.
    lock.unlock();
    DestroySource();
    UnbindContext();
    if (lost) {
        // A device that went away consumes nothing: run on the clock so plays still end.
        m_Error.store(true);
        RunClock();
    }
}

// Rendering into m_Mix and ignoring the result makes voices advance and end in real time. The
// frames due come from total elapsed time, so late wake-ups do not add up: after 50 ms, 2205 are
// due, and as many whole blocks as fit are rendered.
void AudioOutput::RunClock() {
    pthread_setname_np(pthread_self(), "AudioKitClock");
    using Clock = std::chrono::steady_clock;
    Clock::time_point base = Clock::now();
    int64_t rendered = 0;
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_Stop) {
        m_Wake.wait_for(lock, std::chrono::milliseconds(10));
        if (m_Stop)
            break;
        lock.unlock();
        Clock::time_point now = Clock::now();
        if (m_Mixer.Suspended()) {
            // Restarting the count keeps the suspended time from being rendered as a backlog
            // afterwards.
            base = now;
            rendered = 0;
        } else {
            auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - base).count();
            int64_t due = elapsed * AUDIO_MIX_RATE / 1000000;
            // After 5 s without a render, due is 220500 and rendered jumps to 176400, leaving one
            // second to catch up.
            if (due - rendered > AUDIO_MIX_RATE)
                rendered = due - AUDIO_MIX_RATE;  // after a stall, skip rather than race
            while (rendered + BLOCK_FRAMES <= due) {
                m_Mixer.Render(m_Mix.get(), BLOCK_FRAMES);
                rendered += BLOCK_FRAMES;
            }
        }
        lock.lock();
    }
}

// Works in blocks: queue n frames, then have the device render n, so source and output keep step.
// `beforeBlock` runs ahead of each mix, so what it prepares can be heard in that block. Returns
// `frames`, or 0 when the mode, arguments or context do not allow rendering.
int AudioOutput::RenderLoopback(int16_t* out, int frames, void (*beforeBlock)(void*), void* context) {
    if (m_Mode != AudioOutputMode::Loopback || !m_Al || out == nullptr || frames <= 0)
        return 0;
    if (!BindContext())
        return 0;
    Al& al = *m_Al;
    int done = 0;
    while (done < frames) {
        int n = frames - done < BLOCK_FRAMES ? frames - done : BLOCK_FRAMES;
        if (beforeBlock != nullptr)
            beforeBlock(context);
        // With no buffer free, nothing is mixed in this round and the device renders from what is
        // already queued.
        if (al.freeCount > 0) {
            QueueBlock(al.freeBuffers[--al.freeCount], n);
            ALint state = AL_STOPPED;
            alGetSourcei(al.source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING)
                alSourcePlay(al.source);
        }
        al.renderSamples(al.device, out + static_cast<size_t>(done) * AUDIO_MIX_CHANNELS, n);
        ALint processed = 0;
        alGetSourcei(al.source, AL_BUFFERS_PROCESSED, &processed);
        // Played buffers return to the stack for later rounds; the freeCount test keeps the push
        // inside the array.
        while (processed-- > 0 && al.freeCount < BUFFERS) {
            ALuint b = 0;
            alSourceUnqueueBuffers(al.source, 1, &b);
            al.freeBuffers[al.freeCount++] = b;
        }
        done += n;
    }
    if (alGetError() != AL_NO_ERROR)
        m_Error.store(true);
    UnbindContext();
    return done;
}

}  // namespace host
