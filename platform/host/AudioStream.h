#pragma once
// One play of a streamed sound: a decoder that fills a ring buffer ahead of the mixer.
//
// The ring has one producer (whoever holds the decoder lock: the feeder thread, or the
// frame thread while it starts or seeks the play) and one consumer (the mixer, under the
// mixer's lock). The mixer never decodes, never allocates and never waits on the decoder.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/host/AudioDecoder.h"

namespace host {

// Single-producer single-consumer ring of floats; the capacity is a power of two.
class AudioRing {
public:
    explicit AudioRing(size_t capacity);
    size_t Capacity() const { return m_Mask + 1; }
    size_t Readable() const;
    size_t Writable() const;
    // Producer: copies all `n` floats, or none when they do not fit.
    bool Write(const float* data, size_t n);
    // Consumer: copies `n` floats when that many are readable.
    bool Read(float* out, size_t n);
    // Only while neither side runs.
    void Reset();

private:
    std::unique_ptr<float[]> m_Data;
    size_t m_Mask;
    std::atomic<size_t> m_Read{0};
    std::atomic<size_t> m_Write{0};
};

class AudioStream {
public:
    static constexpr int RING_FRAMES = 16384;
    static constexpr int CHUNK_FRAMES = 1024;

    explicit AudioStream(std::unique_ptr<AudioDecoder> decoder);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int Channels() const { return m_Channels; }
    int Rate() const { return m_Rate; }
    int64_t LengthFrames() const { return m_Length; }

    // Producer: decodes until the ring is full, the file ends or `maxFrames` are added.
    // Skips the round when another producer holds the decoder (a seek in progress).
    void Fill(int maxFrames = RING_FRAMES);
    // Producer, with the consumer held off by the caller: moves the decoder to `frame`,
    // empties the ring and fills it again. False when the decoder cannot seek there.
    bool SeekAndRefill(int64_t frame);
    // Whether the end of the file starts it again; count: -1 for ever, else the number of
    // further passes. Turning the loop on after the decoder reached the end restarts it.
    void SetLoop(bool loop, int count);

    // Consumer.
    enum class Pop { Ok, End, Wait };
    Pop PopFrame(float* out);
    bool Failed() const { return m_Error.load(std::memory_order_acquire); }

private:
    void FillLocked(int maxFrames);

    int m_Channels;
    int m_Rate;
    int64_t m_Length;
    std::mutex m_DecoderMutex;
    std::unique_ptr<AudioDecoder> m_Decoder;  // under m_DecoderMutex
    std::unique_ptr<float[]> m_Scratch;       // under m_DecoderMutex
    AudioRing m_Ring;
    std::atomic<bool> m_Eof{false};
    std::atomic<bool> m_Error{false};
    std::atomic<bool> m_Loop{false};
    std::atomic<int> m_LoopCount{-1};
};

// The feeder thread: keeps the rings of every playing stream filled.
class AudioFeeder {
public:
    static constexpr int MAX_STREAMS = 64;

    AudioFeeder() = default;
    ~AudioFeeder();
    AudioFeeder(const AudioFeeder&) = delete;
    AudioFeeder& operator=(const AudioFeeder&) = delete;

    // Starts the thread; without it the owner pumps by hand (Pump).
    void Start();
    void Stop();
    bool Add(const std::shared_ptr<AudioStream>& stream);
    void Remove(const AudioStream* stream);
    bool Full() const;
    // One round over every stream, on the calling thread.
    void Pump();
    void Wake();

private:
    void Run();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::shared_ptr<AudioStream> m_Streams[MAX_STREAMS];  // under m_Mutex
    bool m_Stop = false;                                  // under m_Mutex
    std::thread m_Thread;
};

}  // namespace host
