/*
 * Turns audio into a mono Clip, from a decoded file or from 16-bit samples, and measures it. Level
 * measures go from rms through to_db into level_curve_db, whose frames attack_seconds and
 * decay_seconds search. Spectral measures pass through power_spectrum, which windows a frame and
 * runs fft; average_spectrum averages such frames for the envelope and chroma. A spectrum vector
 * carries neither its sample rate nor its transform size, so centroid_hz and flatness must be
 * given the values it was made with. Nothing is kept between calls.
 */
#include "tests/support/AudioAnalysis.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/host/AudioDecoder.h"

namespace audio_analysis {

namespace {
constexpr double PI = 3.14159265358979323846;
}

// If opening fails, out is untouched; after a read error it holds the frames decoded up to then.
// The error text is written only on failure.
bool decode_file(const std::string& path, Clip& out, std::string& error) {
    std::unique_ptr<host::AudioDecoder> decoder;
    if (host::audio_decoder_open(path.c_str(), decoder) != host::AudioResult::Ok || !decoder) {
        error = path + ": cannot be decoded";
        return false;
    }
    out = Clip();
    out.m_Rate = decoder->Rate();
    out.m_Channels = decoder->Channels();
    // Read counts in frames, not samples, so the interleaved block needs 4096 times the channel
    // count.
    std::vector<float> block(size_t(4096) * size_t(out.m_Channels));
    for (;;) {
        const int n = decoder->Read(block.data(), 4096);
        if (n < 0) {
            error = path + ": decode error";
            return false;
        }
        if (n == 0)
            break;
        for (int f = 0; f < n; ++f) {
            double sum = 0.0;
            for (int c = 0; c < out.m_Channels; ++c)
                sum += block[size_t(f) * size_t(out.m_Channels) + size_t(c)];
            // Averaging rather than summing keeps the mono signal within the range of its
            // channels: 0.5 and 0.1 give 0.3.
            out.m_Mono.push_back(float(sum / out.m_Channels));
        }
    }
    return true;
}

Clip clip_from_pcm16(const std::vector<int16_t>& samples, int rate) {
    Clip clip;
    clip.m_Rate = rate;
    clip.m_Channels = 1;
    clip.m_Mono.reserve(samples.size());
    for (int16_t s : samples)
        clip.m_Mono.push_back(float(s) / 32768.0f);
    return clip;
}

// SIZE_MAX means "to the end" and is tested first, so from + count is not evaluated for it. The
// divisor is the number of samples actually present: from 8, count 5 on ten samples averages two.
// An empty range gives 0.
double rms(const std::vector<float>& x, size_t from, size_t count) {
    const size_t end = count == SIZE_MAX || from + count > x.size() ? x.size() : from + count;
    if (end <= from)
        return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < end; ++i)
        sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(end - from));
}

double peak(const std::vector<float>& x) {
    double p = 0.0;
    for (float s : x)
        p = std::max(p, double(std::fabs(s)));
    return p;
}

// The floor meets the formula exactly, as a gain of 1e-10 is -200 dB, and it keeps silence finite
// so that curves can be compared and subtracted.
double to_db(double gain) { return gain > 1e-10 ? 20.0 * std::log10(gain) : -200.0; }

// In-place forward radix-2 transform without scaling. The length must be a power of two, because
// both the index reversal and the doubling of len rely on it.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // j counts in bit-reversed order: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when
    // i < j stops a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len, with w stepping round
    // the unit circle.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * PI / double(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Applies a Hann window, which fades the frame edges to limit leakage between bins. Only size / 2
// + 1 bins are returned, since real input makes the rest a mirror image. Values are squared
// magnitudes, not amplitudes.
std::vector<double> power_spectrum(const std::vector<float>& x, size_t from, size_t size) {
    std::vector<std::complex<double>> a(size);
    for (size_t i = 0; i < size; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * PI * double(i) / double(size));
        // Samples past the end count as zero, so a frame may start anywhere in the clip.
        a[i] = from + i < x.size() ? x[from + i] * window : 0.0;
    }
    fft(a);
    std::vector<double> p(size / 2 + 1);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = std::norm(a[i]);
    return p;
}

// Frames overlap by half, so size must be at least 2 for the loop to advance. The end time limits
// where frames start, not what they read: the last may reach past it. With no frames the result is
// all zeros.
std::vector<double> average_spectrum(const Clip& clip, size_t size, double fromSeconds, double toSeconds) {
    std::vector<double> sum(size / 2 + 1, 0.0);
    const size_t from = size_t(std::max(0.0, fromSeconds) * clip.m_Rate);
    // The cap keeps a huge "until the end" time within what size_t can hold.
    const size_t to = std::min(clip.m_Mono.size(), size_t(std::min(toSeconds, 1e6) * clip.m_Rate));
    int frames = 0;
    for (size_t at = from; at < to; at += size / 2) {
        const std::vector<double> p = power_spectrum(clip.m_Mono, at, size);
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += p[i];
        ++frames;
    }
    if (frames > 0)
        for (double& v : sum)
            v /= frames;
    return sum;
}

double bin_hz(const Clip& clip, size_t size, size_t bin) { return double(bin) * clip.m_Rate / double(size); }

// Power-weighted mean frequency. Bin 0 is skipped so that a constant offset does not pull it down.
double centroid_hz(const std::vector<double>& spectrum, int rate, size_t size) {
    double weighted = 0.0;
    double total = 0.0;
    for (size_t i = 1; i < spectrum.size(); ++i) {
        weighted += spectrum[i] * double(i) * rate / double(size);
        total += spectrum[i];
    }
    return total > 0.0 ? weighted / total : 0.0;
}

// Geometric mean over arithmetic mean of the power between loHz and hiHz: near 1 for noise, near 0
// for a few strong tones. Powers 1 and 4 give 2 / 2.5 = 0.8. The 1e-30 floor keeps the logarithm
// finite, and makes an entirely silent band come out as 1.
double flatness(const std::vector<double>& spectrum, int rate, size_t size, double loHz, double hiHz) {
    double logSum = 0.0;
    double sum = 0.0;
    int n = 0;
    for (size_t i = 1; i < spectrum.size(); ++i) {
        const double hz = double(i) * rate / double(size);
        if (hz < loHz || hz > hiHz)
            continue;
        const double p = std::max(spectrum[i], 1e-30);
        logSum += std::log(p);
        sum += p;
        ++n;
    }
    if (n == 0 || sum <= 0.0)
        return 0.0;
    return std::exp(logSum / n) / (sum / n);
}

std::vector<double> level_curve_db(const Clip& clip, double frameSeconds) {
    const size_t frame = std::max<size_t>(1, size_t(frameSeconds * clip.m_Rate));
    std::vector<double> out;
    for (size_t at = 0; at < clip.m_Mono.size(); at += frame)
        out.push_back(to_db(rms(clip.m_Mono, at, frame)));
    return out;
}

// Time from the clip's start, not from the first sound, to the first frame within belowPeakDb of
// the loudest.
double attack_seconds(const Clip& clip, double belowPeakDb) {
    const double frame = 0.0005;
    const std::vector<double> curve = level_curve_db(clip, frame);
    if (curve.empty())
        return 0.0;
    const double top = *std::max_element(curve.begin(), curve.end());
    for (size_t i = 0; i < curve.size(); ++i)
        if (curve[i] >= top - belowPeakDb)
            return double(i) * frame;
    return 0.0;
}

// Uses the last frame still within dropDb of the peak, so a dip that recovers does not end the
// decay. With dropDb 20, levels -6, -20, -30, -25, -40 give 0.3 s.
double decay_seconds(const Clip& clip, double dropDb) {
    const double frame = 0.1;
    const std::vector<double> curve = level_curve_db(clip, frame);
    if (curve.empty())
        return 0.0;
    const size_t top = size_t(std::max_element(curve.begin(), curve.end()) - curve.begin());
    size_t last = top;
    for (size_t i = top; i < curve.size(); ++i)
        if (curve[i] >= curve[top] - dropDb)
            last = i;
    return double(last - top) * frame;
}

// Finds the period as the lag at which the signal best matches itself, in the manner of the YIN
// method. Returns 0 when no lag matches well enough or too few samples follow from.
double pitch_hz(const std::vector<float>& x, int rate, size_t from, size_t window, double minHz, double maxHz) {
    // The lower bound of 2 keeps best - 1 a computed lag. At 48000 Hz, limits of 50 and 1000 Hz
    // search lags 48 to 961.
    const size_t tauMin = std::max<size_t>(2, size_t(rate / maxHz));
    const size_t tauMax = size_t(rate / minHz) + 1;
    if (from + window + tauMax + 1 > x.size())
        return 0.0;
    // One lag beyond tauMax is computed because the refinement reads cmnd[best + 1].
    std::vector<double> d(tauMax + 2, 0.0);
    for (size_t tau = 1; tau <= tauMax + 1; ++tau) {
        double s = 0.0;
        for (size_t j = 0; j < window; ++j) {
            const double diff = double(x[from + j]) - x[from + j + tau];
            s += diff * diff;
        }
        d[tau] = s;
    }
    std::vector<double> cmnd(tauMax + 2, 1.0);
    double running = 0.0;
    for (size_t tau = 1; tau <= tauMax + 1; ++tau) {
        running += d[tau];
        // Dividing by the mean difference so far starts the curve at 1, so short lags, which
        // differ little in any smooth signal, do not pass as periods. Silence stays at 1 and is
        // reported as unpitched.
        cmnd[tau] = running > 0.0 ? d[tau] * double(tau) / running : 1.0;
    }
    size_t best = 0;
    // Takes the first good dip, not the deepest, since multiples of the period match too and would
    // give a pitch octaves low. The inner loop then walks down to the bottom of that dip.
    for (size_t tau = tauMin; tau <= tauMax; ++tau)
        if (cmnd[tau] < 0.15) {
            while (tau + 1 <= tauMax && cmnd[tau + 1] < cmnd[tau])
                ++tau;
            best = tau;
            break;
        }
    if (best == 0)
        return 0.0;
    // Parabolic refinement of the dip.
    const double a = cmnd[best - 1], b = cmnd[best], c = cmnd[best + 1];
    // Values 0.2, 0.1, 0.1 give a shift of 0.5, placing the minimum midway between best and best +
    // 1.
    const double denom = a - 2.0 * b + c;
    const double shift = denom != 0.0 ? 0.5 * (a - c) / denom : 0.0;
    return rate / (double(best) + std::clamp(shift, -1.0, 1.0));
}

// Unpitched frames stay in the list as 0, so an index still maps to a time.
std::vector<double> pitch_track(const Clip& clip, double hopSeconds, double windowSeconds, double minHz, double maxHz) {
    const size_t hop = std::max<size_t>(1, size_t(hopSeconds * clip.m_Rate));
    const size_t window = size_t(windowSeconds * clip.m_Rate);
    std::vector<double> out;
    for (size_t at = 0; at + window < clip.m_Mono.size(); at += hop)
        out.push_back(pitch_hz(clip.m_Mono, clip.m_Rate, at, window, minHz, maxHz));
    return out;
}

// Returns bands values for each segment in time order, low band first.
std::vector<double> spectral_envelope(const Clip& clip, int bands, int segments) {
    const size_t size = 1024;
    const double lo = 60.0, hi = 10000.0;
    std::vector<double> out;
    const double seconds = clip.Seconds();
    for (int s = 0; s < segments; ++s) {
        const std::vector<double> p =
            average_spectrum(clip, size, seconds * s / segments, seconds * (s + 1) / segments);
        std::vector<double> energy(size_t(bands), 0.0);
        for (size_t i = 1; i < p.size(); ++i) {
            const double hz = bin_hz(clip, size, i);
            if (hz < lo || hz >= hi)
                continue;
            // Bands are equal in frequency ratio, not in width: with 10 bands, 600 Hz falls at 4.5
            // and so in band 4.
            const int band = int(std::log(hz / lo) / std::log(hi / lo) * bands);
            energy[size_t(std::clamp(band, 0, bands - 1))] += p[i];
        }
        for (double e : energy)
            out.push_back(10.0 * std::log10(std::max(e, 1e-20)));
    }
    // Sixty decibels of range under the loudest cell, level aside.
    const double top = *std::max_element(out.begin(), out.end());
    double mean = 0.0;
    for (double& v : out) {
        v = std::max(v, top - 60.0);
        mean += v;
    }
    mean /= double(out.size());
    // A gain change adds the same decibels to every cell above the floor, so removing the mean
    // leaves the shape of the sound.
    for (double& v : out)
        v -= mean;
    return out;
}

// Root mean square difference in decibels. Zero also comes back for empty or unequal lengths, not
// just for a match.
double envelope_distance(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.empty())
        return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / double(a.size()));
}

// Sums only the rises in each bin's magnitude from frame to frame, so fading sound adds nothing.
// The first frame has no predecessor and scores 0.
std::vector<double> onsets(const Clip& clip, double hopSeconds) {
    const size_t size = 1024;
    const size_t hop = std::max<size_t>(1, size_t(hopSeconds * clip.m_Rate));
    std::vector<double> flux;
    std::vector<double> previous;
    for (size_t at = 0; at < clip.m_Mono.size(); at += hop) {
        std::vector<double> p = power_spectrum(clip.m_Mono, at, size);
        for (double& v : p)
            v = std::sqrt(v);
        double f = 0.0;
        if (!previous.empty())
            for (size_t i = 0; i < p.size(); ++i)
                f += std::max(0.0, p[i] - previous[i]);
        flux.push_back(f);
        previous = std::move(p);
    }
    std::vector<double> out;
    const double top = flux.empty() ? 0.0 : *std::max_element(flux.begin(), flux.end());
    for (size_t i = 1; i + 1 < flux.size(); ++i) {
        const size_t a = i >= 10 ? i - 10 : 0;
        const size_t b = std::min(flux.size(), i + 11);
        std::vector<double> around(flux.begin() + long(a), flux.begin() + long(b));
        std::nth_element(around.begin(), around.begin() + long(around.size() / 2), around.end());
        // The local median, over up to 21 frames, adapts to busy passages; the share of the global
        // top keeps tiny ripples in quiet ones from counting.
        const double threshold = 1.5 * around[around.size() / 2] + 0.05 * top;
        // The uneven comparisons report a plateau once, at its last frame: 1, 5, 5, 1 picks the
        // second 5.
        if (flux[i] > threshold && flux[i] >= flux[i - 1] && flux[i] > flux[i + 1])
            out.push_back(double(i) * hop / clip.m_Rate);
    }
    return out;
}

std::vector<double> chroma(const Clip& clip) {
    const size_t size = 8192;
    const std::vector<double> p = average_spectrum(clip, size);
    std::vector<double> out(12, 0.0);
    for (size_t i = 1; i < p.size(); ++i) {
        const double hz = bin_hz(clip, size, i);
        if (hz < 50.0 || hz > 5000.0)
            continue;
        // Adding 9 puts A at index 9 and C at 0. For 110 Hz the note is -24 + 9 = -15, which the
        // double modulo on the next line folds to 9.
        const int note = int(std::lround(12.0 * std::log2(hz / 440.0))) + 9;
        out[size_t(((note % 12) + 12) % 12)] += p[i];
    }
    double total = 0.0;
    for (double v : out)
        total += v;
    if (total > 0.0)
        for (double& v : out)
            v /= total;
    return out;
}

// Compares the jump from last sample back to first with the clip's typical step. Samples 0, 1, 2,
// 3 give a median step of 1 and a wrap step of 3. Below three samples the default LoopSeam is
// returned.
LoopSeam loop_seam(const Clip& clip) {
    LoopSeam seam;
    const std::vector<float>& x = clip.m_Mono;
    if (x.size() < 3)
        return seam;
    std::vector<double> steps;
    steps.reserve(x.size());
    for (size_t i = 0; i + 1 < x.size(); ++i)
        steps.push_back(std::fabs(double(x[i + 1]) - x[i]));
    // A median is barely moved by a few sharp jumps, as a mean would be. This reorders steps,
    // whose order no longer matters.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    seam.m_MedianStep = steps[steps.size() / 2];
    seam.m_WrapStep = std::fabs(double(x.front()) - x.back());
    return seam;
}

}  // namespace audio_analysis
