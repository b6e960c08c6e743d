#pragma once
// Measures of sound for tests: decoding a file to mono float, levels, an FFT and the
// spectra built on it (average power spectrum, centroid, flatness, a band-by-time spectral
// envelope), a short-time level curve, pitch by the YIN difference function, onsets and
// chroma. Slow and plain on purpose: clarity over speed.
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

namespace audio_analysis {

struct Clip {
    int m_Rate = 0;
    int m_Channels = 0;
    std::vector<float> m_Mono;  // the channels averaged

    double Seconds() const { return m_Rate > 0 ? double(m_Mono.size()) / m_Rate : 0.0; }
};

// Decodes a WAV or Ogg Vorbis file through the audio kit's decoder. False with the reason.
bool decode_file(const std::string& path, Clip& out, std::string& error);
// 16-bit samples (mono) as a clip.
Clip clip_from_pcm16(const std::vector<int16_t>& samples, int rate);

double rms(const std::vector<float>& x, size_t from = 0, size_t count = SIZE_MAX);
double peak(const std::vector<float>& x);
double to_db(double gain);  // -200 for silence

// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a);
// Power spectrum (size / 2 + 1 bins) of `size` samples from `from` under a Hann window
// (zeros past the end).
std::vector<double> power_spectrum(const std::vector<float>& x, size_t from, size_t size);
// The power spectra of frames (hop = size / 2) averaged over the clip, or over
// [fromSeconds, toSeconds).
std::vector<double> average_spectrum(const Clip& clip, size_t size = 2048, double fromSeconds = 0.0,
                                     double toSeconds = 1e9);
double bin_hz(const Clip& clip, size_t size, size_t bin);
// Power-weighted mean frequency of a spectrum of an FFT of `size`.
double centroid_hz(const std::vector<double>& spectrum, int rate, size_t size);
// Geometric over arithmetic mean of the power in [loHz, hiHz] (1 flat, near 0 tonal).
double flatness(const std::vector<double>& spectrum, int rate, size_t size, double loHz, double hiHz);

// Short-time levels in dB of frames of `frameSeconds` (no overlap).
std::vector<double> level_curve_db(const Clip& clip, double frameSeconds);
// Seconds from the clip's start until its level first reaches `belowPeakDb` under the
// peak (the attack), measured on 0.5 ms frames.
double attack_seconds(const Clip& clip, double belowPeakDb = 3.0);
// Seconds from the loudest frame to the last frame still within `dropDb` of it (frames of
// 100 ms).
double decay_seconds(const Clip& clip, double dropDb = 20.0);

// Fundamental of a window by YIN (threshold 0.15) within [minHz, maxHz]; 0 when unvoiced.
double pitch_hz(const std::vector<float>& x, int rate, size_t from, size_t window, double minHz, double maxHz);
// A pitch track: one value a hop (0 where unvoiced).
std::vector<double> pitch_track(const Clip& clip, double hopSeconds, double windowSeconds, double minHz, double maxHz);

// Log band energies (dB, `bands` bands spaced evenly in log frequency from 60 Hz to
// 10 kHz) in `segments` equal stretches of the clip, less their mean: the shape of a sound
// in frequency and time, level aside.
std::vector<double> spectral_envelope(const Clip& clip, int bands = 16, int segments = 4);
// Root-mean-square difference of two envelopes, dB.
double envelope_distance(const std::vector<double>& a, const std::vector<double>& b);

// Onset times (s): peaks of the positive spectral flux above its running median.
std::vector<double> onsets(const Clip& clip, double hopSeconds = 0.01);
// Twelve pitch classes (0 = C) of the clip's power between 50 Hz and 5 kHz, summing to 1.
std::vector<double> chroma(const Clip& clip);

// Largest sample-to-sample step of a loop's wrap (last to first) against the median step.
struct LoopSeam {
    double m_WrapStep = 0.0;
    double m_MedianStep = 0.0;
};
LoopSeam loop_seam(const Clip& clip);

}  // namespace audio_analysis
