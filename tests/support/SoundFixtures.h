#pragma once
// Sound files made at test time: WAV images of every kind the reader meets, and small
// Ogg Vorbis sine waves through libvorbisenc.

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct WavLayout {
    int channels = 1;
    int bits = 16;
    int rate = 22050;
    int frames = 441;
    uint16_t formatTag = 1;   // 1 PCM, 3 IEEE float
    bool extensible = false;  // WAVE_FORMAT_EXTENSIBLE wrapping formatTag
    bool rifx = false;        // big-endian container
    // Samples: a sine of `sineHz` (0: a constant) at `amplitude` (full scale 1.0).
    double sineHz = 0.0;
    double amplitude = 0.5;
    enum class DataSize { Exact, Streaming, PastEnd } dataSize = DataSize::Exact;
    uint32_t pastEndBytes = 1000;  // PastEnd: how many bytes the size claims beyond the file
    int cutBytes = 0;              // bytes cut off the end of the finished image
};

// The bytes of a WAVE file.
std::string make_wav(const WavLayout& layout);

// Named cases.
std::string wav_8bit_mono(int frames = 441, int rate = 22050, double amplitude = 0.5);
std::string wav_16bit_stereo(int frames = 441, int rate = 44100, double amplitude = 0.5);
std::string wav_24bit(int frames = 441);
std::string wav_3_channels(int frames = 441);
std::string wav_rifx(int frames = 441);
std::string wav_float(int frames = 441);
// The file ends inside the data chunk's header.
std::string wav_truncated_data(int frames = 441);
// The data chunk claims more bytes than the file holds (by `extra` bytes); 0xFFFFFFFF
// when `extra` is 0, as streaming writers leave it.
std::string wav_data_size_past_file(int frames = 441, uint32_t extra = 0);

// Ogg Vorbis file of a sine wave (0.2 s by default). Empty on an encoder error.
std::string make_ogg_sine(int channels, int rate = 44100, double seconds = 0.2, double hz = 440.0,
                          double amplitude = 0.5);

// Level of interleaved stereo: root mean square and peak per side.
struct StereoLevel {
    double rmsLeft = 0;
    double rmsRight = 0;
    double peakLeft = 0;
    double peakRight = 0;
};
StereoLevel stereo_level(const float* frames, int count);
StereoLevel stereo_level(const int16_t* frames, int count);  // scaled to full scale 1.0

}  // namespace fixtures
