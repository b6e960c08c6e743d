#pragma once
// RIFF WAVE reader: little-endian PCM, 8 or 16 bits, mono or stereo.
//
// Sound files are untrusted. The chunk walk is bounded by the bytes the file holds. A data
// size beyond the end of the file (the streaming placeholder 0xFFFFFFFF, or a file cut short
// in its samples) is clamped to the bytes the file holds. A file that ends inside its
// header, inside the format chunk, or inside the data chunk's header is truncated and
// refused, as is a data chunk with no bytes at all where it declares some. The data length
// is always a whole number of frames.

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace host {

enum class WavStatus : int {
    Ok = 0,
    OpenFailed = 1,       // cannot open or read the file
    NotWave = 2,          // not a RIFF WAVE file
    BigEndian = 3,        // RIFX or AIFF: refused
    NoFormat = 4,         // "fmt " chunk missing or malformed (no channels, no rate)
    TooManyChannels = 5,  // more than two channels
    NotPcm = 6,           // float or compressed samples
    BadBitDepth = 7,      // neither 8 nor 16 bits per sample
    NoData = 8,           // no "data" chunk
    Truncated = 9,        // the file ends inside its header chunks
};

const char* wav_status_text(WavStatus status);

struct WavFormat {
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    int frameBytes = 0;       // channels * bitsPerSample / 8
    uint64_t dataOffset = 0;  // from the start of the file
    uint32_t dataBytes = 0;   // whole frames, within the file
};

// Parses the header of a WAVE image held in memory.
WavStatus wav_parse_memory(const uint8_t* data, size_t size, WavFormat& out);

// An open WAVE file: header parsed, data read on demand.
class WavFile {
public:
    WavFile() = default;
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    WavStatus Open(const char* path);
    void Close();
    bool IsOpen() const { return m_File != nullptr; }
    const WavFormat& Format() const { return m_Format; }
    // Reads up to `capacity` bytes of audio data starting `offset` bytes into the data
    // chunk; returns the bytes read (0 past the end or on a read error).
    size_t ReadData(uint64_t offset, void* buffer, size_t capacity);

private:
    FILE* m_File = nullptr;
    WavFormat m_Format;
};

}  // namespace host
