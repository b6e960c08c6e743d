/*
 * Makes sound one sample at a time from oscillators, noise, envelopes, sweeps, filters and delays,
 * and then mixes, levels, loops and converts whole buffers of it. Sine, exponential and logarithm
 * are worked out here by table or series, with no call to a maths library, and the other parts are
 * built on them. Phases are counted in cycles, not radians. Sources and shapers carry state from
 * one call to the next, so each sounding voice needs its own object, called once per sample in
 * order. Buffers hold interleaved floats, which become 16-bit integers only in the last step.
 */
#include "tools/soundgen/SoundSynth.h"

#include <array>
#include <bit>

// ---- Arithmetic ---------------------------------------------------------------------------------------

namespace {

// Steps in one cycle. The table holds one entry more, so that interpolation in the last step still
// has a right-hand neighbour.
constexpr int SINE_STEPS = 4096;

// sin(x) for |x| <= pi by its series: 30 terms leave an error far below a double's step.
double series_sin(double x) {
    double term = x;
    double sum = x;
    const double x2 = x * x;
    for (int n = 1; n < 30; ++n) {
        // Each term comes from the one before: n = 1 turns x into -x^3/6, n = 2 turns that into
        // x^5/120.
        term *= -x2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

const std::array<double, SINE_STEPS + 1>& sine_table() {
    static const std::array<double, SINE_STEPS + 1> table = [] {
        std::array<double, SINE_STEPS + 1> t{};
        for (int i = 0; i <= SINE_STEPS; ++i) {
            // Angles past pi drop by a whole turn to stay where the series is accurate: entry 3072
            // is worked out at -pi/2 instead of 3pi/2.
            double x = 2.0 * SYNTH_PI * double(i) / SINE_STEPS;
            if (x > SYNTH_PI)
                x -= 2.0 * SYNTH_PI;
            t[size_t(i)] = series_sin(x);
        }
        return t;
    }();
    return table;
}

// 2^k for any k a double can carry (below the normal range in two steps).
double power_of_two(int k) {
    // Writes the exponent field of a double directly, with a zero fraction; this holds only for e
    // from -1022 to 1023.
    auto normal = [](int e) { return std::bit_cast<double>(uint64_t(e + 1023) << 52); };
    if (k > 1023)
        k = 1023;
    if (k < -1022) {
        // For k = -1030 the product is 2^-1022 * 2^-8. The second factor is held at 2^-1022, so a
        // far smaller k gives 0.
        const int rest = k + 1022 < -1022 ? -1022 : k + 1022;
        return normal(-1022) * normal(rest);
    }
    return normal(k);
}

}  // namespace

double synth_floor(double x) {
    if (!(x > -4.0e18 && x < 4.0e18))
        return x;  // already whole (or not a number)
    // The cast cuts towards zero, so negative fractions need one more step down: -2.5 becomes -2,
    // then -3. The range test above keeps the cast within int64_t.
    const double t = double(int64_t(x));
    return t > x ? t - 1.0 : t;
}

int32_t synth_round(double x) {
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return x >= 0 ? int32_t(x + 0.5) : -int32_t(-x + 0.5);
}

double synth_abs(double x) { return x < 0 ? -x : x; }

double synth_clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

double synth_sin(double cycles) {
    const auto& t = sine_table();
    const double c = cycles - synth_floor(cycles);
    const double at = c * SINE_STEPS;
    // A tiny negative input can round c up to exactly 1.0, which would index past the last step.
    // The clamp then leaves f at 1, which reads the final entry.
    int i = int(at);
    if (i >= SINE_STEPS)
        i = SINE_STEPS - 1;
    const double f = at - double(i);
    return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

double synth_cos(double cycles) { return synth_sin(cycles + 0.25); }

double synth_tan_pi(double x) {
    // The tangent has its pole at 0.5, so x stops just short of it. The sine takes cycles, hence
    // the half: x = 0.25 becomes an eighth of a turn, whose tangent is 1.
    x = synth_clamp(x, 0.0, 0.4999);
    return synth_sin(x * 0.5) / synth_cos(x * 0.5);
}

double synth_exp(double x) {
    x = synth_clamp(x, -700.0, 700.0);
    // Splits x into k * ln 2 + r, so the series only sees a small r and the power of two is exact.
    // For x = 1, k is 1 and r about 0.307.
    const double k = synth_floor(x / SYNTH_LN2 + 0.5);
    const double r = x - k * SYNTH_LN2;  // |r| <= ln 2 / 2
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n < 18; ++n) {
        term *= r / double(n);
        sum += term;
    }
    return sum * power_of_two(int(k));
}

double synth_ln(double x) {
    // Zero, negatives and NaN give the lowest exponent synth_exp accepts, in place of minus
    // infinity.
    if (!(x > 0.0))
        return -700.0;
    int shift = 0;
    if (x < 2.2250738585072014e-308) {  // below the normal range: lift it first
        x *= 18014398509481984.0;       // 2^54
        shift = 54;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    int e = int((bits >> 52) & 0x7FF) - 1023 - shift;
    double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | (uint64_t(1023) << 52));
    // Keeps m between about 0.707 and 1.414 so the series converges fast. For x = 3, m = 1.5 and e
    // = 1 become 0.75 and 2, and z is -1/7.
    if (m > 1.4142135623730951) {
        m *= 0.5;
        ++e;
    }
    const double z = (m - 1.0) / (m + 1.0);  // |z| < 0.172
    const double z2 = z * z;
    double term = z;
    double sum = 0.0;
    for (int n = 0; n < 14; ++n) {
        sum += term / double(2 * n + 1);
        term *= z2;
    }
    return double(e) * SYNTH_LN2 + 2.0 * sum;
}

// A base of zero or below counts as e^-700, so its square comes out near 1e-304 and not as 0.
double synth_pow(double base, double exponent) { return synth_exp(exponent * synth_ln(base)); }

double synth_sqrt(double x) {
    if (!(x > 0.0))
        return 0.0;
    double y = synth_exp(0.5 * synth_ln(x));
    // One Newton step removes most of the error left by the logarithm and exponential.
    y = 0.5 * (y + x / y);
    return y;
}

double synth_db(double db) { return synth_exp(db * SYNTH_LN10 / 20.0); }

double synth_to_db(double gain) { return gain > 0.0 ? 20.0 * synth_ln(gain) / SYNTH_LN10 : -14000.0; }

double synth_whole_cycles_hz(double hz, int frames, int rate) {
    if (frames <= 0 || rate <= 0)
        return hz;
    const double seconds = double(frames) / rate;
    // Rounds to the nearest whole number of cycles: 440.3 Hz over 2 seconds is 880.6 cycles, so
    // 881 and 440.5 Hz. At least one cycle is kept, which raises very low tones in a short loop.
    double cycles = synth_floor(hz * seconds + 0.5);
    if (cycles < 1.0)
        cycles = 1.0;
    return cycles / seconds;
}

// ---- Sources ------------------------------------------------------------------------------------------

SynthNoise::SynthNoise(uint64_t seed) : m_State(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {
    // Mix the seed so near seeds give unrelated streams.
    for (int i = 0; i < 8; ++i)
        Next();
}

double SynthNoise::Next() { return Unit() * 2.0 - 1.0; }

// A xorshift generator. A zero state would stay zero for good, which is why the constructor swaps
// a zero seed for a constant. Next and Below draw from the same state, so adding or reordering
// calls changes every later value.
double SynthNoise::Unit() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 7;
    m_State ^= m_State << 17;
    // The top 53 bits fill a double's precision exactly, giving 0 up to but not including 1.
    return double(m_State >> 11) * (1.0 / 9007199254740992.0);
}

// With n at 0 nothing is drawn, so the stream does not move on.
uint32_t SynthNoise::Below(uint32_t n) { return n == 0 ? 0 : uint32_t(Unit() * n) % n; }

double SynthPinkNoise::Next() {
    // Three low-passes of different speeds run on the same white sample; their sum with a little
    // of the raw noise falls off roughly as pink noise does.
    const double w = m_White.Next();
    m_B0 = 0.99765 * m_B0 + w * 0.0990460;
    m_B1 = 0.96300 * m_B1 + w * 0.2965164;
    m_B2 = 0.57000 * m_B2 + w * 1.0526913;
    return (m_B0 + m_B1 + m_B2 + w * 0.1848) * 0.25;
}

SynthLfsr::SynthLfsr(int rate, double clockHz, bool shortMode)
    : m_Rate(rate), m_Step(clockHz / rate), m_Short(shortMode) {}

double SynthLfsr::Next() {
    m_Phase += m_Step;
    // A clock faster than the sample rate shifts several times per sample: 44100 Hz at rate 22050
    // shifts twice. A slower one holds the last output between shifts.
    while (m_Phase >= 1.0) {
        m_Phase -= 1.0;
        // The feedback bit enters at bit 14 of a 15-bit register. The tap at bit 6 makes the
        // pattern repeat far sooner, so it sounds pitched.
        const int tap = m_Short ? 6 : 1;
        const uint16_t bit = uint16_t((m_Register ^ (m_Register >> tap)) & 1u);
        m_Register = uint16_t((m_Register >> 1) | (bit << 14));
    }
    return (m_Register & 1u) ? 1.0 : -1.0;
}

namespace {

// The polyBLEP correction around a step at phase 0 of a wave whose phase moves `dt` a sample.
double blep(double t, double dt) {
    if (dt <= 0.0)
        return 0.0;
    // Just after the step the correction runs from -1 to 0, and just before it from 0 to 1. At t =
    // 0 a saw gives -1 - (-1) = 0, the middle of its jump, which softens aliasing.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap01(double x) { return x - synth_floor(x); }

}  // namespace

SynthOsc::SynthOsc(int rate, SynthWave wave, double phase) : m_Rate(rate), m_Wave(wave), m_Phase(wrap01(phase)) {}

void SynthOsc::SetPhase(double cycles) { m_Phase = wrap01(cycles); }

double SynthOsc::Next(double hz, double width) {
    // The correction needs a positive width even when a negative hz runs the phase backwards.
    const double dt = synth_abs(hz) / m_Rate;
    const double t = m_Phase;
    double v = 0.0;
    switch (m_Wave) {
    case SynthWave::Sine: v = synth_sin(t); break;
    case SynthWave::Saw: v = 2.0 * t - 1.0 - blep(t, dt); break;
    case SynthWave::Square: {
        width = synth_clamp(width, 0.02, 0.98);
        v = t < width ? 1.0 : -1.0;
        v += blep(t, dt);
        // Shifts the phase so that the falling edge lies at 0: with width 0.25, t = 0.25 wraps to
        // 0. It is subtracted because this edge goes down.
        v -= blep(wrap01(t + 1.0 - width), dt);
        break;
    }
    // Starts at 1, reaches -1 at half a cycle and has corners but no jumps, so it gets no step
    // correction.
    case SynthWave::Triangle: v = 4.0 * synth_abs(t - 0.5) - 1.0; break;
    }
    // Adding to the phase, not computing it from a time, lets hz change on each sample without a
    // jump in the wave.
    m_Phase = wrap01(t + hz / m_Rate);
    return v;
}

// ---- Shapers ------------------------------------------------------------------------------------------

SynthEnvelope::SynthEnvelope(int rate, const Shape& shape) : m_Shape(shape), m_Rate(rate) {
    // The constant is ln 0.001, a fall of 60 dB: with 0.5 s at 22050 Hz the distance to the
    // sustain level shrinks to a thousandth in 11025 samples.
    if (shape.m_DecayT60 > 0.0)
        m_DecayFactor = synth_exp(-6.907755278982137 / (shape.m_DecayT60 * rate));
    // Without an attack the envelope starts at full level, which also keeps Next from dividing by
    // a zero attack time.
    if (shape.m_Attack <= 0.0) {
        m_Stage = Stage::Hold;
        m_Level = 1.0;
    }
}

double SynthEnvelope::Next() {
    const double out = m_Stage == Stage::Attack ? m_Time / m_Shape.m_Attack : m_Level;
    const double dt = 1.0 / m_Rate;
    switch (m_Stage) {
    case Stage::Attack:
        m_Level = out;
        m_Time += dt;
        if (m_Time >= m_Shape.m_Attack) {
            m_Stage = Stage::Hold;
            m_Level = 1.0;
            m_Time = 0.0;
        }
        break;
    case Stage::Hold:
        m_Time += dt;
        // With no decay time the hold lasts until Release is called.
        if (m_Time >= m_Shape.m_Hold && m_Shape.m_DecayT60 > 0.0) {
            m_Stage = Stage::Decay;
            m_Time = 0.0;
        }
        break;
    // Closes in on the sustain level by a fixed ratio and stays in this stage until Release.
    case Stage::Decay: m_Level = m_Shape.m_Sustain + (m_Level - m_Shape.m_Sustain) * m_DecayFactor; break;
    case Stage::Release:
        m_Level -= m_ReleaseStep;
        if (m_Level <= 0.0) {
            m_Level = 0.0;
            m_Stage = Stage::Done;
        }
        break;
    case Stage::Done: break;
    }
    return out;
}

void SynthEnvelope::Release() {
    // A second call must not work out a new step from the already falling level, which would
    // stretch the fade.
    if (m_Stage == Stage::Done || m_Stage == Stage::Release)
        return;
    // During the attack m_Level lags one sample behind, so the level is taken from the time. The
    // fade then starts from the height reached, not from 1.
    if (m_Stage == Stage::Attack)
        m_Level = m_Time / m_Shape.m_Attack;
    if (m_Shape.m_Release <= 0.0) {
        m_Level = 0.0;
        m_Stage = Stage::Done;
        return;
    }
    // A straight fall to zero: from level 1 over 0.1 s at 22050 Hz, each sample takes off 1/2205.
    m_ReleaseStep = m_Level / (m_Shape.m_Release * m_Rate);
    m_Stage = Stage::Release;
}

SynthSweep::SynthSweep(int rate, double from, double to, double seconds, bool exponential)
    : m_Value(from), m_To(to), m_Left(int64_t(seconds * rate)) {
    // A sweep shorter than one sample is already at its end value.
    if (m_Left <= 0) {
        m_Value = to;
        m_Left = 0;
    } else if (exponential && from > 0.0 && to > 0.0) {
        // The same ratio on each sample: 440 to 880 over 100 samples multiplies by 2^(1/100). With
        // an end at or below zero there is no such ratio, so the branch below moves in equal
        // steps.
        m_Factor = synth_exp(synth_ln(to / from) / double(m_Left));
    } else {
        m_Add = (to - from) / double(m_Left);
    }
}

double SynthSweep::Next() {
    const double out = m_Value;
    if (m_Left > 0) {
        --m_Left;
        // The last step lands on the target itself, so rounding gathered on the way does not
        // remain in the value held afterwards.
        m_Value = m_Left == 0 ? m_To : m_Value * m_Factor + m_Add;
    }
    return out;
}

SynthSvf::SynthSvf(int rate, double cutoffHz, double q) : m_Rate(rate), m_Q(q) { Set(cutoffHz, q); }

// Replaces the coefficients but leaves m_S1 and m_S2 alone, so the cutoff can move while a sound
// runs.
void SynthSvf::Set(double cutoffHz, double q) {
    m_Q = synth_clamp(q, 0.3, 40.0);
    const double fc = synth_clamp(cutoffHz, 5.0, 0.49 * m_Rate);
    // The tangent makes up for the frequency warping of the digital form, and the clamp above
    // keeps the cutoff below half the rate.
    const double g = synth_tan_pi(fc / m_Rate);
    m_K = 1.0 / m_Q;
    m_A1 = 1.0 / (1.0 + g * (g + m_K));
    m_A2 = g * m_A1;
    m_A3 = g * m_A2;
}

SynthSvf::Out SynthSvf::Process(double x) {
    const double v3 = x - m_S2;
    const double v1 = m_A1 * m_S1 + m_A2 * v3;
    const double v2 = m_S2 + m_A2 * m_S1 + m_A3 * v3;
    // The two memories are updated by the trapezoidal rule and must change only after v1 and v2
    // have been worked out from their old values.
    m_S1 = 2.0 * v1 - m_S1;
    m_S2 = 2.0 * v2 - m_S2;
    // Low-pass, band-pass and high-pass, in that order, all from the same step.
    return {v2, v1, x - m_K * v1 - v2};
}

SynthDelay::SynthDelay(int rate, double seconds, double feedback, double mix)
    : m_Line(size_t(seconds * rate > 1.0 ? int64_t(seconds * rate) : 1), 0.0), m_Feedback(feedback), m_Mix(mix) {}

double SynthDelay::Process(double x) {
    // The cell at m_At holds the oldest sample and must be read before it is overwritten; the
    // line's length is the delay. With feedback 0.5 each repeat is half the one before.
    const double y = m_Line[m_At];
    m_Line[m_At] = x + m_Feedback * y;
    m_At = (m_At + 1) % m_Line.size();
    return x + m_Mix * y;
}

// ---- Buffers ------------------------------------------------------------------------------------------

SynthBuffer::SynthBuffer(int rate, int channels, int frames)
    : m_Rate(rate), m_Channels(channels), m_Samples(size_t(frames > 0 ? frames : 0) * size_t(channels), 0.0f) {}

void synth_mix(SynthBuffer& into, int atFrame, const float* mono, int frames, double gain, double pan) {
    const int total = into.Frames();
    double gains[2] = {gain, gain};
    if (into.m_Channels == 2) {
        // Constant-power panning: -1 gives gains 1 and 0, the centre gives about 0.707 on both
        // sides, and 1 gives 0 and 1. Other channel counts ignore the pan.
        const double turn = (synth_clamp(pan, -1.0, 1.0) + 1.0) / 8.0;  // a quarter cycle across
        gains[0] = gain * synth_cos(turn);
        gains[1] = gain * synth_sin(turn);
    }
    for (int i = 0; i < frames; ++i) {
        // A negative start drops the beginning of the source, and what runs past the end is cut;
        // the target never grows.
        const int f = atFrame + i;
        if (f < 0)
            continue;
        if (f >= total)
            break;
        for (int c = 0; c < into.m_Channels; ++c)
            into.At(f, c) += float(mono[i] * gains[c < 2 ? c : 1]);
    }
}

void synth_mix(SynthBuffer& into, int atFrame, const SynthBuffer& from, double gain) {
    // Buffers with different channel counts are not mixed at all, and the caller is not told.
    if (from.m_Channels != into.m_Channels)
        return;
    const int total = into.Frames();
    for (int i = 0; i < from.Frames(); ++i) {
        const int f = atFrame + i;
        if (f < 0)
            continue;
        if (f >= total)
            break;
        for (int c = 0; c < into.m_Channels; ++c)
            into.At(f, c) += float(from.At(i, c) * gain);
    }
}

double synth_peak(const SynthBuffer& buffer) {
    double peak = 0.0;
    for (float s : buffer.m_Samples)
        peak = synth_abs(s) > peak ? synth_abs(s) : peak;
    return peak;
}

void synth_normalise(SynthBuffer& buffer, double peakDb) {
    const double peak = synth_peak(buffer);
    // Silence stays silence; scaling it would divide by zero.
    if (peak <= 0.0)
        return;
    const double scale = synth_db(peakDb) / peak;
    for (float& s : buffer.m_Samples)
        s = float(s * scale);
}

SynthBuffer synth_loop_seam(const SynthBuffer& rendered, int loopFrames, int fadeFrames) {
    SynthBuffer out(rendered.m_Rate, rendered.m_Channels, loopFrames);
    const int have = rendered.Frames();
    if (fadeFrames > loopFrames)
        fadeFrames = loopFrames;
    for (int f = 0; f < loopFrames && f < have; ++f)
        for (int c = 0; c < out.m_Channels; ++c)
            out.At(f, c) = rendered.At(f, c);
    // Expects a render longer than the loop by the fade. What follows the loop's end fades out
    // over its start, so the last frame leads into the sound that came next in the render. Without
    // those extra frames the start stays as it was.
    for (int f = 0; f < fadeFrames && loopFrames + f < have; ++f) {
        // Sampled at the middle of each frame: a fade of 4 gives 0.125, 0.375, 0.625 and 0.875.
        // The sine and cosine keep the summed power even.
        const double w = (double(f) + 0.5) / fadeFrames;
        const double in = synth_sin(w / 4.0);
        const double tail = synth_cos(w / 4.0);
        for (int c = 0; c < out.m_Channels; ++c)
            out.At(f, c) = float(rendered.At(f, c) * in + rendered.At(loopFrames + f, c) * tail);
    }
    return out;
}

void synth_reverse(SynthBuffer& buffer) {
    const int n = buffer.Frames();
    // Whole frames are swapped, so each channel keeps its place; the middle frame of an odd count
    // stays put.
    for (int a = 0, b = n - 1; a < b; ++a, --b)
        for (int c = 0; c < buffer.m_Channels; ++c) {
            const float t = buffer.At(a, c);
            buffer.At(a, c) = buffer.At(b, c);
            buffer.At(b, c) = t;
        }
}

// The first and last frames drop to exactly 0: a fade in over 4 frames uses 0, 0.25, 0.5 and 0.75.
// A length of 0 skips its loop and so the division. Where the two fades overlap, both factors
// apply.
void synth_fade_ends(SynthBuffer& buffer, int inFrames, int outFrames) {
    const int n = buffer.Frames();
    for (int f = 0; f < inFrames && f < n; ++f)
        for (int c = 0; c < buffer.m_Channels; ++c)
            buffer.At(f, c) = float(buffer.At(f, c) * (double(f) / inFrames));
    for (int f = 0; f < outFrames && f < n; ++f)
        for (int c = 0; c < buffer.m_Channels; ++c)
            buffer.At(n - 1 - f, c) = float(buffer.At(n - 1 - f, c) * (double(f) / outFrames));
}

void synth_loop_rotate_to_quietest_step(SynthBuffer& loop) {
    const int n = loop.Frames();
    if (n < 2)
        return;
    int best = 0;
    double bestCost = 1e300;
    for (int f = 0; f < n; ++f) {
        // Frame 0 is compared with the last frame, as the loop plays round. The cost adds a
        // quarter of the level to the jump, so a start near zero is preferred; on a tie the
        // earliest frame wins.
        const int before = f == 0 ? n - 1 : f - 1;
        double cost = 0.0;
        for (int c = 0; c < loop.m_Channels; ++c)
            cost += synth_abs(double(loop.At(f, c)) - loop.At(before, c)) + 0.25 * synth_abs(loop.At(f, c));
        if (cost < bestCost) {
            bestCost = cost;
            best = f;
        }
    }
    // Only the starting point moves: with 5 frames and best = 2 the order becomes 2, 3, 4, 0, 1.
    // The old seam ends up inside, so it must already be smooth, as synth_loop_seam makes it.
    std::vector<float> turned(loop.m_Samples.size());
    const size_t channels = size_t(loop.m_Channels);
    for (int f = 0; f < n; ++f)
        for (size_t c = 0; c < channels; ++c)
            turned[size_t(f) * channels + c] = loop.m_Samples[size_t((f + best) % n) * channels + c];
    loop.m_Samples.swap(turned);
}

std::vector<int16_t> synth_to_pcm16(const SynthBuffer& buffer) {
    std::vector<int16_t> out(buffer.m_Samples.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // Full scale is 32767 on both sides, so -1.0 becomes -32767. Louder samples are clipped
        // and do not wrap round.
        const int32_t v = synth_round(double(buffer.m_Samples[i]) * 32767.0);
        out[i] = int16_t(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
    }
    return out;
}
