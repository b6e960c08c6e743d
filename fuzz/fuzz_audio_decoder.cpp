// Sound file decoding on arbitrary bytes: Ogg Vorbis through libvorbisfile (and WAV, by the
// same first-bytes choice), read to the end, sought and read again. The decoder takes a
// path, so each input is a file in memory.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_memory_file.h"
#include "platform/host/AudioDecoder.h"

namespace {

constexpr int CHUNK_FRAMES = 1024;
// Decoding is the cost of an input; what lies past this many frames adds little.
constexpr int64_t MAX_FRAMES = 1 << 16;

volatile float g_Sink;

// Reads up to MAX_FRAMES, touching every sample handed back.
void read_frames(host::AudioDecoder& decoder) {
    static float s_Buffer[CHUNK_FRAMES * 2];
    float sum = 0.0f;
    for (int64_t total = 0; total < MAX_FRAMES;) {
        const int n = decoder.Read(s_Buffer, CHUNK_FRAMES);
        if (n <= 0)
            break;
        if (n > CHUNK_FRAMES)
            std::abort();
        for (int i = 0; i < n * decoder.Channels(); ++i)
            sum += std::isfinite(s_Buffer[i]) ? s_Buffer[i] : 0.0f;
        total += n;
    }
    g_Sink = sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzMemoryFile s_File;
    std::unique_ptr<host::AudioDecoder> decoder;
    if (host::audio_decoder_open(s_File.Hold(data, size), decoder) != host::AudioResult::Ok)
        return 0;
    if (decoder->Channels() < 1 || decoder->Channels() > 2 || decoder->Rate() <= 0)
        std::abort();
    read_frames(*decoder);
    const int64_t length = decoder->LengthFrames();
    if (length > 0 && decoder->Seek(length / 2))
        read_frames(*decoder);
    if (decoder->Seek(0))
        read_frames(*decoder);
    decoder->Seek(length + 1);
    return 0;
}
