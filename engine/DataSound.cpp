// Sound buffers and the WAV reader that fills them.
#include "engine/DataSound.h"

#include <AL/al.h>

#include <cstdlib>

#include "engine/EngineLog.h"
#include "platform/host/WavReader.h"

DataSound::DataSound() { m_Kind = DATA_KIND_SOUND; }

DataSound::~DataSound() {
    if (m_Buffer != 0) {
        // OpenAL holds an error until it is read, so an old one is taken out first and the check
        // below speaks for the delete alone. Deleting a buffer that a source still uses is refused
        // by OpenAL and ends in the logged error.
        alGetError();
        ALuint b = m_Buffer;
        alDeleteBuffers(1, &b);
        if (alGetError() != AL_NO_ERROR)
            engine_log("DataSound: Error deleting Buffers");
        m_Buffer = 0;
    }
    free(m_pSamples);
    m_pSamples = nullptr;
}

void DataSound::LoadBuffer(const void* samples, int format, int size, int frequency) {
    if (samples == nullptr)
        return;
    // An error left by an earlier call would otherwise pass for a failed alGenBuffers and end the
    // upload early.
    alGetError();
    // A second upload reuses the buffer rather than losing it.
    if (m_Buffer == 0) {
        ALuint b = 0;
        alGenBuffers(1, &b);
        if (alGetError() != AL_NO_ERROR) {
            engine_log("DataSound: Error Generating Buffers");
            // With no buffer name the load state stays as it was, whereas a failed alBufferData
            // further down still reaches READY.
            return;
        }
        m_Buffer = b;
    }
    alBufferData(m_Buffer, format, samples, size, frequency);
    if (alGetError() != AL_NO_ERROR)
        engine_log("DataSound: Error attaching audio to buffer");
    SetLoadState(DATA_STATE_READY);
}

void* OpenALGetAudioData(const char* fileURL, int* outSize, int* outFormat, int* outFrequency) {
    // Zeroing the outputs first means a failure return leaves zeros instead of the caller's old
    // values.
    if (outSize != nullptr)
        *outSize = 0;
    if (outFormat != nullptr)
        *outFormat = 0;
    if (outFrequency != nullptr)
        *outFrequency = 0;

    host::WavFile file;  // closed on every path by its destructor
    host::WavStatus status = file.Open(fileURL);
    const int code = static_cast<int>(status);
    // There is no default: a status without its own case would drop out of the switch and be read
    // as Ok.
    switch (status) {
    case host::WavStatus::Ok: break;
    case host::WavStatus::OpenFailed:
    case host::WavStatus::NotWave:
        engine_print("OpenALGetAudioData: file open FAILED, Error = %d", code);
        return nullptr;
    case host::WavStatus::NoFormat:
        engine_print("OpenALGetAudioData: reading the data format FAILED, Error = %d", code);
        return nullptr;
    case host::WavStatus::TooManyChannels:
        engine_print("OpenALGetAudioData - Unsupported Format, channel count is greater than stereo");
        return nullptr;
    case host::WavStatus::BigEndian:
    case host::WavStatus::NotPcm:
        engine_print("OpenALGetAudioData - Unsupported Format, must be little-endian PCM");
        return nullptr;
    case host::WavStatus::BadBitDepth:
        engine_print("OpenALGetAudioData - Unsupported Format, must be 8 or 16 bit PCM");
        return nullptr;
    case host::WavStatus::NoData:
    case host::WavStatus::Truncated:
        engine_print("OpenALGetAudioData: reading the data byte count FAILED, Error = %d", code);
        return nullptr;
    }

    const host::WavFormat& f = file.Format();
    // The byte count is already clamped to the file, so the allocation is bounded by it.
    size_t bytes = f.dataBytes;
    // malloc(0) may return null, which would look like running out of memory, so an empty data
    // chunk still gets one byte.
    void* data = malloc(bytes > 0 ? bytes : 1);
    if (data == nullptr)
        return nullptr;
    size_t got = file.ReadData(0, data, bytes);
    // Drops a partial last frame: with 4-byte frames, 1003 bytes read become 1000. The modulo
    // needs a non-zero frameBytes.
    got -= got % static_cast<size_t>(f.frameBytes);

    int format = 0;
    if (f.channels == 1)
        format = f.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else
        format = f.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    // The size is an int, so a larger count is cut to 2147483644, a multiple of 4 that keeps
    // 16-bit stereo frames whole.
    if (outSize != nullptr)
        *outSize = static_cast<int>(got > INT32_MAX ? INT32_MAX - INT32_MAX % 4 : got);
    if (outFormat != nullptr)
        *outFormat = format;
    if (outFrequency != nullptr)
        *outFrequency = f.sampleRate;
    return data;
}
