#pragma once
// The sound synthesiser the build's sound tools share: its own arithmetic (a sine table,
// exp and log by series, no libm), oscillators, noise, envelopes, sweeps, filters, a delay
// line, and buffers of float samples mixed, looped and turned into 16-bit PCM. Nothing reads
// a clock or an outside generator: the same calls give the same samples, bit for bit.
//
// Index:
//   ---- Arithmetic    synth_sin, synth_exp, synth_ln, synth_pow, synth_db, ...
//   ---- Sources       SynthNoise, SynthPinkNoise, SynthLfsr, SynthOsc
//   ---- Shapers       SynthEnvelope, SynthSweep, SynthSvf, SynthDelay
//   ---- Buffers       SynthBuffer, synth_mix, synth_normalise, synth_loop_seam,
//                      synth_loop_rotate_to_quietest_step, synth_to_pcm16
//
// Times are in seconds, frequencies in Hz, gains linear unless a name says dB. Every object
// takes the sample rate once, at construction.
#include <cstddef>
#include <cstdint>
#include <vector>

// ---- Arithmetic ---------------------------------------------------------------------------------------

constexpr double SYNTH_PI = 3.14159265358979323846;
constexpr double SYNTH_LN2 = 0.69314718055994530942;
constexpr double SYNTH_LN10 = 2.30258509299404568402;

// Sine of a phase in cycles (1.0 = a whole turn), from a 4096-entry table with linear
// interpolation (error below 1e-6). Any phase, negative or beyond 1, wraps.
double synth_sin(double cycles);
double synth_cos(double cycles);
// tan(pi * x) for 0 <= x < 0.5 (a filter's pre-warped cutoff, x = cutoff / rate).
double synth_tan_pi(double x);
// e^x (x clamped to +-700) and the natural log (x <= 0 gives -700), by range reduction and
// series; relative error below 1e-12.
double synth_exp(double x);
double synth_ln(double x);
double synth_pow(double base, double exponent);  // base > 0
double synth_sqrt(double x);                     // x <= 0 gives 0
double synth_db(double db);                      // 10^(db / 20)
double synth_to_db(double gain);                 // 20 log10(gain); gain <= 0 gives -14000
double synth_floor(double x);
int32_t synth_round(double x);  // halves away from zero, clamped to int32
double synth_abs(double x);
double synth_clamp(double x, double lo, double hi);
// The frequency nearest `hz` that runs a whole number of cycles (at least one) in `frames`
// frames: what a loop's tones and LFOs use so the loop's end meets its start.
double synth_whole_cycles_hz(double hz, int frames, int rate);

// ---- Sources ------------------------------------------------------------------------------------------

// White noise from a 64-bit xorshift register (a linear feedback shift register), uniform
// in [-1, 1). Seed 0 is replaced by a fixed non-zero seed.
class SynthNoise {
public:
    explicit SynthNoise(uint64_t seed = 1);
    double Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform integer in [0, n) for n > 0.
    uint32_t Below(uint32_t n);

private:
    uint64_t m_State;
};

// Pink noise (power falling 3 dB an octave) from white noise through three leaky
// integrators; roughly +-1.
class SynthPinkNoise {
public:
    explicit SynthPinkNoise(uint64_t seed = 1) : m_White(seed) {}
    double Next();

private:
    SynthNoise m_White;
    double m_B0 = 0, m_B1 = 0, m_B2 = 0;
};

// A 15-bit Fibonacci LFSR clocked at a rate of its own: the buzzy, metallic noise of short
// registers. `shortMode` taps bit 6 as well, giving a 93-step pitched cycle. Output +-1.
class SynthLfsr {
public:
    SynthLfsr(int rate, double clockHz, bool shortMode);
    void SetClock(double hz) { m_Step = hz / m_Rate; }
    double Next();

private:
    double m_Rate;
    double m_Step;
    double m_Phase = 0;
    uint16_t m_Register = 0x7FFF;
    bool m_Short;
};

enum class SynthWave { Sine, Saw, Square, Triangle };

// A phase-accumulating oscillator. Saw and square are band-limited at their edges (polyBLEP),
// so high notes alias little. `Next` takes the frequency of this sample, so sweeps and
// vibrato are the caller's frequency curves.
class SynthOsc {
public:
    SynthOsc(int rate, SynthWave wave, double phase = 0.0);
    // One sample in [-1, 1] at `hz`; `width` is the square's duty cycle (0.5 even).
    double Next(double hz, double width = 0.5);
    double Phase() const { return m_Phase; }
    void SetPhase(double cycles);

private:
    double m_Rate;
    SynthWave m_Wave;
    double m_Phase;
    double m_Triangle = 0;  // the integrated square of the triangle
};

// ---- Shapers ------------------------------------------------------------------------------------------

// Attack (linear rise from 0), hold at 1, decay towards the sustain level (exponential,
// `decayT60` seconds to fall 60 dB; 0 means no decay: hold at 1 for ever), and a linear
// release to 0 started by Release().
class SynthEnvelope {
public:
    struct Shape {
        double m_Attack = 0.0;
        double m_Hold = 0.0;
        double m_DecayT60 = 0.0;
        double m_Sustain = 0.0;
        double m_Release = 0.0;
    };
    SynthEnvelope(int rate, const Shape& shape);
    double Next();
    void Release();
    bool Done() const { return m_Stage == Stage::Done; }
    double Level() const { return m_Level; }

private:
    enum class Stage { Attack, Hold, Decay, Release, Done };
    Shape m_Shape;
    double m_Rate;
    Stage m_Stage = Stage::Attack;
    double m_Level = 0.0;
    double m_Time = 0.0;  // seconds in the stage
    double m_DecayFactor = 1.0;
    double m_ReleaseStep = 0.0;
};

// A value moving from `from` to `to` over `seconds`: exponentially (pitch, cutoff; both
// ends > 0) or linearly, then staying at `to`.
class SynthSweep {
public:
    SynthSweep(int rate, double from, double to, double seconds, bool exponential = true);
    double Next();
    double Value() const { return m_Value; }

private:
    double m_Value;
    double m_To;
    double m_Factor = 1.0;  // exponential step
    double m_Add = 0.0;     // linear step
    int64_t m_Left;
};

// A state-variable filter (trapezoidal, stable at every cutoff and resonance): one call
// gives low-, band- and high-pass outputs of the same input.
class SynthSvf {
public:
    struct Out {
        double m_Low;
        double m_Band;
        double m_High;
    };
    // q 0.5 to about 20 (0.707 flat).
    SynthSvf(int rate, double cutoffHz, double q = 0.707);
    void Set(double cutoffHz, double q);
    void SetCutoff(double cutoffHz) { Set(cutoffHz, m_Q); }
    Out Process(double x);
    double Low(double x) { return Process(x).m_Low; }
    double Band(double x) { return Process(x).m_Band; }
    double High(double x) { return Process(x).m_High; }

private:
    double m_Rate;
    double m_Q;
    double m_K = 1.0;
    double m_A1 = 0, m_A2 = 0, m_A3 = 0;
    double m_S1 = 0, m_S2 = 0;
};

// A feedback delay line (echo, comb): out = x + mix * delayed, where the line holds
// x + feedback * delayed.
class SynthDelay {
public:
    SynthDelay(int rate, double seconds, double feedback, double mix);
    double Process(double x);

private:
    std::vector<double> m_Line;
    size_t m_At = 0;
    double m_Feedback;
    double m_Mix;
};

// ---- Buffers ------------------------------------------------------------------------------------------

// Interleaved float samples, full scale +-1.
struct SynthBuffer {
    int m_Rate = 22050;
    int m_Channels = 1;
    std::vector<float> m_Samples;

    SynthBuffer() = default;
    SynthBuffer(int rate, int channels, int frames);
    int Frames() const { return m_Channels > 0 ? int(m_Samples.size() / size_t(m_Channels)) : 0; }
    float& At(int frame, int channel = 0) { return m_Samples[size_t(frame) * size_t(m_Channels) + size_t(channel)]; }
    float At(int frame, int channel = 0) const {
        return m_Samples[size_t(frame) * size_t(m_Channels) + size_t(channel)];
    }
};

// Adds mono samples into the buffer from `atFrame` (clipped to its end) with a gain and a
// pan (-1 left .. 1 right, constant power; ignored for a mono buffer).
void synth_mix(SynthBuffer& into, int atFrame, const float* mono, int frames, double gain, double pan = 0.0);
// Adds a whole buffer of the same rate and channel count.
void synth_mix(SynthBuffer& into, int atFrame, const SynthBuffer& from, double gain);
double synth_peak(const SynthBuffer& buffer);
// Scales so the highest peak is `peakDb` (<= 0); a silent buffer stays silent.
void synth_normalise(SynthBuffer& buffer, double peakDb);
// A loop of `loopFrames` from a render of loopFrames + fadeFrames: the last fadeFrames are
// cross-faded (equal power) into the first, so frame loopFrames - 1 runs on into frame 0
// as it ran on in the render.
SynthBuffer synth_loop_seam(const SynthBuffer& rendered, int loopFrames, int fadeFrames);
void synth_reverse(SynthBuffer& buffer);
// Fades the first and last frames linearly (ends of one-shots without clicks).
void synth_fade_ends(SynthBuffer& buffer, int inFrames, int outFrames);
// Turns a loop (its end running on into its start) so that it starts where one sample
// steps least to the next, near a zero: the seam then falls where nothing moves.
void synth_loop_rotate_to_quietest_step(SynthBuffer& loop);
// Rounded and clipped to 16 bits.
std::vector<int16_t> synth_to_pcm16(const SynthBuffer& buffer);
