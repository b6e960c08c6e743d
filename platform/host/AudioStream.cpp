// Stream rings and the feeder thread.
#include "platform/host/AudioStream.h"

#include <pthread.h>

#include <chrono>
#include <cstring>

namespace host {

// Rounds up to a power of two so that masking can replace a modulo: 3000 becomes 4096 with mask
// 4095, and 0 or 1 becomes 1.
AudioRing::AudioRing(size_t capacity) {
    size_t c = 1;
    while (c < capacity)
        c <<= 1;
    m_Data = std::make_unique<float[]>(c);
    m_Mask = c - 1;
}

// Both positions are running totals that are masked only when indexing. The unsigned difference is
// the fill level, so full and empty stay distinct without a spare slot.
size_t AudioRing::Readable() const {
    return m_Write.load(std::memory_order_acquire) - m_Read.load(std::memory_order_acquire);
}

size_t AudioRing::Writable() const { return Capacity() - Readable(); }

bool AudioRing::Write(const float* data, size_t n) {
    size_t w = m_Write.load(std::memory_order_relaxed);
    size_t r = m_Read.load(std::memory_order_acquire);
    if (Capacity() - (w - r) < n)
        return false;
    // With capacity 8, w = 6 and n = 4, the samples land in slots 6, 7, 0 and 1.
    for (size_t i = 0; i < n; ++i)
        m_Data[(w + i) & m_Mask] = data[i];
    // Published only after the copy: a consumer that sees the new total also sees the samples.
    m_Write.store(w + n, std::memory_order_release);
    return true;
}

bool AudioRing::Read(float* out, size_t n) {
    size_t r = m_Read.load(std::memory_order_relaxed);
    size_t w = m_Write.load(std::memory_order_acquire);
    if (w - r < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        out[i] = m_Data[(r + i) & m_Mask];
    // Moved on only after the copy, as the producer may overwrite these slots from here on.
    m_Read.store(r + n, std::memory_order_release);
    return true;
}

// Two separate stores: a side running between them could see a fill level that never existed.
void AudioRing::Reset() {
    m_Read.store(0, std::memory_order_release);
    m_Write.store(0, std::memory_order_release);
}

// Members initialise in declaration order, so the channels, rate and length are read before
// m_Decoder takes over the pointer, which must not be null. The scratch buffer has room for two
// channels per frame. A stereo ring holds 32768 floats.
AudioStream::AudioStream(std::unique_ptr<AudioDecoder> decoder)
    : m_Channels(decoder->Channels()),
      m_Rate(decoder->Rate()),
      m_Length(decoder->LengthFrames()),
      m_Decoder(std::move(decoder)),
      m_Scratch(std::make_unique<float[]>(static_cast<size_t>(CHUNK_FRAMES) * 2)),
      m_Ring(static_cast<size_t>(RING_FRAMES) * static_cast<size_t>(m_Channels)) {}

// Tries the lock instead of waiting, so one busy stream does not hold up the others in a feeder
// round.
void AudioStream::Fill(int maxFrames) {
    std::unique_lock<std::mutex> lock(m_DecoderMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    FillLocked(maxFrames);
}

// The caller holds m_DecoderMutex, which makes it the ring's only producer.
void AudioStream::FillLocked(int maxFrames) {
    const size_t ch = static_cast<size_t>(m_Channels);
    int added = 0;
    int emptyPasses = 0;
    while (added < maxFrames && !m_Eof.load(std::memory_order_relaxed)) {
        // Whole frames only. The consumer can only add room meanwhile, so the Write below always
        // fits and its result needs no check.
        int room = static_cast<int>(m_Ring.Writable() / ch);
        int want = CHUNK_FRAMES;
        if (want > room)
            want = room;
        if (want > maxFrames - added)
            want = maxFrames - added;
        if (want <= 0)
            return;
        int got = m_Decoder->Read(m_Scratch.get(), want);
        // m_Error is set before m_Eof, so a consumer that sees the end also sees that a failure
        // caused it.
        if (got < 0) {
            m_Error.store(true, std::memory_order_release);
            m_Eof.store(true, std::memory_order_release);
            return;
        }
        // Zero frames means the end of the file. With a loop count of 2, the first end leaves 1,
        // the second leaves 0 and the third stops: three passes in all. A count of -1 is never
        // lowered.
        if (got == 0) {
            int count = m_LoopCount.load(std::memory_order_relaxed);
            // A loop over a file that yields nothing would spin: give up after two empty passes.
            bool again = m_Loop.load(std::memory_order_relaxed) && count != 0 && ++emptyPasses < 2;
            if (again && m_Decoder->Seek(0)) {
                if (count > 0)
                    m_LoopCount.compare_exchange_strong(count, count - 1, std::memory_order_relaxed);
                continue;
            }
            m_Eof.store(true, std::memory_order_release);
            return;
        }
        emptyPasses = 0;
        m_Ring.Write(m_Scratch.get(), static_cast<size_t>(got) * ch);
        added += got;
    }
}

// Waits for the decoder, unlike Fill. A negative m_Length turns off the upper check, and a frame
// equal to the length is accepted. On failure the ring and the flags stay as they were.
bool AudioStream::SeekAndRefill(int64_t frame) {
    std::lock_guard<std::mutex> lock(m_DecoderMutex);
    if (frame < 0 || (m_Length >= 0 && frame > m_Length) || !m_Decoder->Seek(frame))
        return false;
    m_Ring.Reset();
    // Must be cleared before the refill, since FillLocked decodes nothing while it is set.
    m_Eof.store(false, std::memory_order_release);
    m_Error.store(false, std::memory_order_release);
    FillLocked(RING_FRAMES);
    return true;
}

// Restarting here uses up one pass, so a count of 1 becomes 0 before decoding goes on. The ring is
// not emptied: frames still waiting play out before the new pass. After a decoder error nothing
// restarts.
void AudioStream::SetLoop(bool loop, int count) {
    std::lock_guard<std::mutex> lock(m_DecoderMutex);
    m_Loop.store(loop, std::memory_order_relaxed);
    m_LoopCount.store(count, std::memory_order_relaxed);
    if (loop && count != 0 && m_Eof.load(std::memory_order_acquire) && !m_Error.load(std::memory_order_acquire) &&
        m_Decoder->Seek(0)) {
        if (count > 0)
            m_LoopCount.store(count - 1, std::memory_order_relaxed);
        m_Eof.store(false, std::memory_order_release);
        FillLocked(CHUNK_FRAMES);
    }
}

// Wait means the decoder is behind and more may come; End means the ring holds no further frame
// and the producer has stopped.
AudioStream::Pop AudioStream::PopFrame(float* out) {
    const size_t ch = static_cast<size_t>(m_Channels);
    if (m_Ring.Read(out, ch))
        return Pop::Ok;
    if (!m_Eof.load(std::memory_order_acquire))
        return Pop::Wait;
    // The producer writes before it marks the end: look once more.
    return m_Ring.Read(out, ch) ? Pop::Ok : Pop::End;
}

AudioFeeder::~AudioFeeder() { Stop(); }

void AudioFeeder::Start() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Thread.joinable())
        return;
    m_Stop = false;
    m_Thread = std::thread(&AudioFeeder::Run, this);
}

// The join happens without m_Mutex, because Run needs it to leave its loop. The table is emptied
// even if no thread was ever started.
void AudioFeeder::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto& s : m_Streams)
        s.reset();
}

// The table shares ownership, so a stream stays alive until Remove or Stop. Returns false when all
// slots are taken.
bool AudioFeeder::Add(const std::shared_ptr<AudioStream>& stream) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        bool placed = false;
        for (auto& s : m_Streams) {
            if (!s) {
                s = stream;
                placed = true;
                break;
            }
        }
        if (!placed)
            return false;
    }
    m_Wake.notify_all();
    return true;
}

// A round already under way holds its own reference, so the stream may still be filled once after
// this returns.
void AudioFeeder::Remove(const AudioStream* stream) {
    std::shared_ptr<AudioStream> dropped;  // released outside the lock
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto& s : m_Streams) {
        if (s.get() == stream) {
            dropped = std::move(s);
            s.reset();
        }
    }
}

bool AudioFeeder::Full() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const auto& s : m_Streams)
        if (!s)
            return false;
    return true;
}

// Copies the references first, so that decoding runs outside m_Mutex and Add or Remove need not
// wait for it.
void AudioFeeder::Pump() {
    std::shared_ptr<AudioStream> local[MAX_STREAMS];
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (int i = 0; i < MAX_STREAMS; ++i)
            local[i] = m_Streams[i];
    }
    for (auto& s : local)
        if (s)
            s->Fill();
}

// Sets no flag, so a call made during a round is lost; the timed wait in Run then limits the
// delay.
void AudioFeeder::Wake() { m_Wake.notify_all(); }

void AudioFeeder::Run() {
    pthread_setname_np(pthread_self(), "AudioKitFeeder");
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_Stop) {
        // Pump takes m_Mutex itself, so holding it here would deadlock.
        lock.unlock();
        Pump();
        lock.lock();
        // Stop may have notified during the round, when nobody was waiting.
        if (m_Stop)
            break;
        // A ring holds about a third of a second; waking every 10 ms keeps it well ahead.
        m_Wake.wait_for(lock, std::chrono::milliseconds(10));
    }
}

}  // namespace host
