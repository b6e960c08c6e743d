/*
 * Turns a text table of interface sounds into encoded sound files. Parsing comes first: a row line
 * names a sound, the "|" lines after it add layers to that row, and the first bad line stops the
 * read with its file and line number. Rendering then walks a row's layers in table order over one
 * shared mix, so a reverse or echo acts on what the layers before it left there. The finished mix
 * is normalised, turned into 16-bit samples and encoded, and files are written after the whole
 * table has been read and encoded.
 */
#include "tools/soundgen/SoundEffects.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "hud/HudSoundFiles.h"
#include "tools/common/ToolFiles.h"
#include "tools/soundgen/SoundSynth.h"

namespace {

// ---- Reading ------------------------------------------------------------------------------------------

const SoundKindBounds KIND_BOUNDS[] = {
    {"click", 0.01, 0.2},
    {"oneshot", 0.05, 4.0},
    {"loop", 1.0, 6.0},
};

struct LayerWord {
    const char* m_Word;
    SoundLayerType m_Type;
};
// Each word carries its type, so the order here is free, unlike KIND_BOUNDS.
const LayerWord LAYER_WORDS[] = {
    {"sine", SoundLayerType::Sine},    {"saw", SoundLayerType::Saw},         {"square", SoundLayerType::Square},
    {"tri", SoundLayerType::Triangle}, {"fm", SoundLayerType::Fm},           {"noise", SoundLayerType::Noise},
    {"pink", SoundLayerType::Pink},    {"lfsr", SoundLayerType::Lfsr},       {"dust", SoundLayerType::Dust},
    {"echo", SoundLayerType::Echo},    {"reverse", SoundLayerType::Reverse},
};

bool is_tone(SoundLayerType t) {
    return t == SoundLayerType::Sine || t == SoundLayerType::Saw || t == SoundLayerType::Square ||
           t == SoundLayerType::Triangle;
}

// Which settings a layer type takes.
bool key_allowed(SoundLayerType t, const std::string& key) {
    // The two effects on the mix answer before the common list is looked at, so "gain" or "at" on
    // an echo or a reverse is refused rather than silently ignored.
    if (t == SoundLayerType::Reverse)
        return false;
    if (t == SoundLayerType::Echo)
        return key == "ms" || key == "fb" || key == "mix";
    // Settings for all layers that make sound. Noise and pink take these and nothing more, since
    // they match none of the tests below and end at the last return.
    static const char* const COMMON[] = {"at", "len", "gain", "a",    "h",   "d",   "s",    "r",   "lp",
                                         "hp", "bp",  "q",    "trem", "rep", "jit", "vary", "seed"};
    for (const char* c : COMMON)
        if (key == c)
            return true;
    if (is_tone(t))
        return key == "hz" || key == "vib" || key == "vowel" || (t == SoundLayerType::Square && key == "width");
    if (t == SoundLayerType::Fm)
        return key == "hz" || key == "vib" || key == "ratio" || key == "index";
    if (t == SoundLayerType::Lfsr)
        return key == "hz" || key == "short";
    if (t == SoundLayerType::Dust)
        return key == "density" || key == "tail";
    return false;
}

// Takes the whole text or nothing: strtod stops at the first character it can't use, so "12x"
// leaves end short of the text and fails. The out == out test refuses "nan", which would otherwise
// slip through the bounds checks, as comparisons with NaN are false.
bool parse_number(const std::string& text, double& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && out == out;
}

std::string number_text(double v) {
    char text[32];
    // %g drops trailing zeros, so a message says "0.05 to 4" where std::to_string would give
    // "0.050000 to 4.000000".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Carries the label and the caller's error string through the parsing functions. Fail returns
// false so that a caller can report and leave in one statement; m_Error points at a string the
// reader doesn't own.
struct Reader {
    std::string m_Label;
    std::string* m_Error;
    bool Fail(int line, const std::string& why) {
        *m_Error = m_Label + ":" + std::to_string(line) + ": " + why;
        return false;
    }
};

// One number within bounds.
bool number_in(Reader& r, int line, const std::string& key, const std::string& value, double lo, double hi,
               double& out) {
    // The value lands in out before its bounds are checked, so after a false return out may hold a
    // refused number.
    if (!parse_number(value, out))
        return r.Fail(line, "'" + key + "=" + value + "' is not a number");
    if (out < lo || out > hi)
        return r.Fail(line, "'" + key + "=" + value + "' is outside " + number_text(lo) + " to " + number_text(hi));
    return true;
}

// "A" or "A>B".
bool range_in(Reader& r, int line, const std::string& key, const std::string& value, double lo, double hi,
              SoundRange& out) {
    // "800>200" gives From 800 and To 200. A plain "800" fills both ends alike, and the renderer
    // relies on that equality to tell a steady pitch from a sweep.
    const size_t sweep = value.find('>');
    if (sweep == std::string::npos) {
        if (!number_in(r, line, key, value, lo, hi, out.m_From))
            return false;
        out.m_To = out.m_From;
        return true;
    }
    return number_in(r, line, key, value.substr(0, sweep), lo, hi, out.m_From) &&
           number_in(r, line, key, value.substr(sweep + 1), lo, hi, out.m_To);
}

// "rate:depth".
bool pair_in(Reader& r, int line, const std::string& key, const std::string& value, double hiRate, double hiDepth,
             double& rate, double& depth) {
    // For example "5:0.5" gives rate 5 and depth 0.5. Both halves must be there, because an empty
    // one is not a number.
    const size_t colon = value.find(':');
    if (colon == std::string::npos)
        return r.Fail(line, "'" + key + "=" + value + "' wants rate:depth");
    return number_in(r, line, key, value.substr(0, colon), 0.0, hiRate, rate) &&
           number_in(r, line, key, value.substr(colon + 1), 0.0, hiDepth, depth);
}

// Stores one setting after checking its range. A setting given twice on a layer keeps the later
// value, as each one simply overwrites its field.
bool read_setting(Reader& r, int line, SoundLayer& l, const std::string& key, const std::string& v) {
    // The upper limit for pitches and cutoffs stays 25 Hz below half the sample rate. Their lower
    // limits are above zero, so that both ends of a sweep are positive and it can move
    // exponentially.
    const double nyquist = SOUNDGEN_EFFECT_RATE / 2.0 - 25.0;
    double n = 0.0;
    if (key == "at")
        return number_in(r, line, key, v, 0.0, 6.0, l.m_At);
    if (key == "len")
        return number_in(r, line, key, v, 0.001, 6.0, l.m_Len);
    if (key == "gain")
        return number_in(r, line, key, v, -60.0, 12.0, l.m_Gain);
    if (key == "a")
        return number_in(r, line, key, v, 0.0, 6.0, l.m_Attack);
    if (key == "h")
        return number_in(r, line, key, v, 0.0, 6.0, l.m_Hold);
    if (key == "d")
        return number_in(r, line, key, v, 0.0, 30.0, l.m_Decay);
    if (key == "s")
        return number_in(r, line, key, v, 0.0, 1.0, l.m_Sustain);
    if (key == "r")
        return number_in(r, line, key, v, 0.0, 6.0, l.m_Release);
    if (key == "hz")
        return range_in(r, line, key, v, 1.0, nyquist, l.m_Hz);
    if (key == "lp")
        return range_in(r, line, key, v, 20.0, nyquist, l.m_Lp);
    if (key == "hp")
        return range_in(r, line, key, v, 20.0, nyquist, l.m_Hp);
    if (key == "bp")
        return range_in(r, line, key, v, 20.0, nyquist, l.m_Bp);
    if (key == "index")
        return range_in(r, line, key, v, 0.001, 30.0, l.m_Index);
    if (key == "q")
        return number_in(r, line, key, v, 0.3, 40.0, l.m_Q);
    if (key == "trem")
        return pair_in(r, line, key, v, 60.0, 1.0, l.m_TremRate, l.m_TremDepth);
    if (key == "vib")
        return pair_in(r, line, key, v, 30.0, 12.0, l.m_VibRate, l.m_VibDepth);
    if (key == "rep")
        return number_in(r, line, key, v, 0.005, 6.0, l.m_Repeat);
    if (key == "jit")
        return number_in(r, line, key, v, 0.0, 0.5, l.m_Jitter);
    if (key == "vary")
        return number_in(r, line, key, v, 0.0, 24.0, l.m_Vary);
    if (key == "density")
        return number_in(r, line, key, v, 0.1, 5000.0, l.m_Density);
    if (key == "tail")
        return number_in(r, line, key, v, 0.0, 1.0, l.m_Tail);
    if (key == "ratio")
        return number_in(r, line, key, v, 0.05, 20.0, l.m_Ratio);
    if (key == "width")
        return number_in(r, line, key, v, 0.02, 0.98, l.m_Width);
    if (key == "ms")
        return number_in(r, line, key, v, 1.0, 2000.0, l.m_DelayMs);
    if (key == "fb")
        return number_in(r, line, key, v, 0.0, 0.95, l.m_Feedback);
    if (key == "mix")
        return number_in(r, line, key, v, 0.0, 1.0, l.m_Mix);
    if (key == "seed") {
        // The limit of 1000000 is below 2^20 (1048576), which keeps the seed clear of the layer
        // index bits in layer_seed.
        if (!number_in(r, line, key, v, 0.0, 1000000.0, n))
            return false;
        l.m_Seed = int(n);
        return true;
    }
    if (key == "short") {
        if (v != "0" && v != "1")
            return r.Fail(line, "'short=" + v + "' wants 0 or 1");
        l.m_Short = v == "1";
        return true;
    }
    if (key == "vowel") {
        // The position in this string becomes the row of VOWEL_FORMANTS, so "e" stores 1; the two
        // must keep the same order.
        static const char VOWELS[] = "aeiou";
        for (int i = 0; i < 5; ++i)
            if (v.size() == 1 && v[0] == VOWELS[i]) {
                l.m_Vowel = i;
                return true;
            }
        return r.Fail(line, "'vowel=" + v + "' is not one of a e i o u");
    }
    // read_layer asks key_allowed first, so a new setting has to be added both there and here; one
    // added to key_allowed alone ends up at this line.
    return r.Fail(line, "unknown setting '" + key + "'");
}

// Splits at runs of blanks and gives no empty words. Counting '\r' as a blank lets a table with
// Windows line ends parse the same way.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\r')
            ++j;
        if (j > i)
            out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Reads what follows the "|": a layer word, then key=value settings in any order.
bool read_layer(Reader& r, int line, const std::string& text, SoundLayer& layer) {
    const std::vector<std::string> words = words_of(text);
    if (words.empty())
        return r.Fail(line, "an empty layer");
    bool known = false;
    for (const LayerWord& w : LAYER_WORDS)
        if (words[0] == w.m_Word) {
            layer.m_Type = w.m_Type;
            known = true;
        }
    if (!known)
        return r.Fail(line, "unknown layer '" + words[0] + "'");
    layer.m_Line = line;
    for (size_t i = 1; i < words.size(); ++i) {
        // The first '=' splits the word, and one at position 0 is refused because it leaves no
        // key.
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0)
            return r.Fail(line, "'" + words[i] + "' is not a setting (key=value)");
        const std::string key = words[i].substr(0, eq);
        if (!key_allowed(layer.m_Type, key))
            return r.Fail(line, "unknown setting '" + key + "' for layer '" + words[0] + "'");
        if (!read_setting(r, line, layer, key, words[i].substr(eq + 1)))
            return false;
    }
    // These checks wait until all settings are read, since order is free. read_setting accepts
    // density from 0.1 and ms from 1, so a value that isn't positive here means the setting was
    // left out.
    if (layer.m_Type == SoundLayerType::Dust && layer.m_Density <= 0.0)
        return r.Fail(line, "a dust layer needs density=");
    if (layer.m_Type == SoundLayerType::Echo && layer.m_DelayMs <= 0.0)
        return r.Fail(line, "an echo needs ms=");
    return true;
}

bool read_row_head(Reader& r, int line, const std::string& text, SoundEffectRow& row) {
    const std::vector<std::string> words = words_of(text);
    if (words.size() != 4)
        return r.Fail(line, "a row is: id name kind seconds");
    double id = 0.0;
    // Comparing with the truncated value refuses fractions: "7.5" becomes 7 and no longer matches.
    if (!parse_number(words[0], id) || id != double(int(id)))
        return r.Fail(line, "'" + words[0] + "' is not an id");
    if (id < 0 || id >= SOUNDGEN_EFFECT_COUNT)
        return r.Fail(line, "id " + words[0] + " is outside 0 to 65");
    row.m_Id = int(id);
    row.m_Line = line;
    row.m_Name = words[1];
    // The name in the table is a cross-check, not a choice: it must equal the one the HUD uses for
    // this id, because the output file is named after it.
    const char* name = hud_sound_name(row.m_Id);
    if (name == nullptr || row.m_Name != name)
        return r.Fail(line,
                      "id " + words[0] + " is named '" + std::string(name ? name : "") + "', not '" + row.m_Name + "'");
    bool kindKnown = false;
    for (int k = 0; k < 3; ++k)
        if (words[2] == KIND_BOUNDS[k].m_Word) {
            // The index into KIND_BOUNDS becomes the enum value, so that table must list its kinds
            // in the order of SoundEffectKind.
            row.m_Kind = SoundEffectKind(k);
            kindKnown = true;
        }
    if (!kindKnown)
        return r.Fail(line, "unknown kind '" + words[2] + "' (click, oneshot or loop)");
    const SoundKindBounds& bounds = soundgen_kind_bounds(row.m_Kind);
    if (!parse_number(words[3], row.m_Seconds))
        return r.Fail(line, "'" + words[3] + "' is not a length in seconds");
    if (row.m_Seconds < bounds.m_MinSeconds || row.m_Seconds > bounds.m_MaxSeconds)
        return r.Fail(line, "a " + std::string(bounds.m_Word) + " lasts " + number_text(bounds.m_MinSeconds) + " to " +
                                number_text(bounds.m_MaxSeconds) + " s, not " + words[3]);
    return true;
}

}  // namespace

const SoundKindBounds& soundgen_kind_bounds(SoundEffectKind kind) { return KIND_BOUNDS[int(kind)]; }

// Fills rows in table order, and succeeds when each id from 0 to SOUNDGEN_EFFECT_COUNT - 1 has one
// row with at least one layer. On failure rows keeps what was read up to then, so a caller must
// not use it.
bool soundgen_read_effects(const std::string& text, const std::string& label, std::vector<SoundEffectRow>& rows,
                           std::string& error) {
    rows.clear();
    Reader r{label, &error};
    // Holds the line where each id was first seen. Lines count from 1, which leaves 0 free to mean
    // "not seen".
    std::vector<int> seenAt(SOUNDGEN_EFFECT_COUNT, 0);
    size_t at = 0;
    int line = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string content = text.substr(at, end - at);
        // For a last line without a newline, end is the text size, so at passes it and the loop
        // stops.
        at = end + 1;
        ++line;
        const size_t hash = content.find('#');
        // A '#' starts a comment anywhere in a line, also after settings. A line left blank by the
        // cut is skipped but still counted, which keeps line numbers in messages right.
        if (hash != std::string::npos)
            content.resize(hash);
        const size_t first = content.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        if (content[first] == '|') {
            if (rows.empty())
                return r.Fail(line, "a layer before any row");
            SoundLayer layer;
            if (!read_layer(r, line, content.substr(first + 1), layer))
                return false;
            rows.back().m_Layers.push_back(layer);
            continue;
        }
        // A row is known to be complete once the next one begins, so its missing layers are found
        // here and reported at its own line, not the current one.
        if (!rows.empty() && rows.back().m_Layers.empty())
            return r.Fail(rows.back().m_Line, "id " + std::to_string(rows.back().m_Id) + " has no layers");
        SoundEffectRow row;
        if (!read_row_head(r, line, content, row))
            return false;
        if (seenAt[size_t(row.m_Id)] != 0)
            return r.Fail(line, "id " + std::to_string(row.m_Id) + " again (first at line " +
                                    std::to_string(seenAt[size_t(row.m_Id)]) + ")");
        seenAt[size_t(row.m_Id)] = line;
        rows.push_back(row);
    }
    // The last row has no successor to trigger the check above, so it is repeated after the loop.
    if (!rows.empty() && rows.back().m_Layers.empty())
        return r.Fail(rows.back().m_Line, "id " + std::to_string(rows.back().m_Id) + " has no layers");
    for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id)
        if (seenAt[size_t(id)] == 0)
            return r.Fail(line, "no row for id " + std::to_string(id) + " (" + hud_sound_name(id) + ")");
    return true;
}

// ---- Rendering ----------------------------------------------------------------------------------------

namespace {

// Formants of five vowels (a high voice): centre, relative level.
struct Formant {
    double m_Hz;
    double m_Gain;
};
// Rows follow the order a, e, i, o, u that read_setting uses for the index.
const Formant VOWEL_FORMANTS[5][3] = {
    {{800, 1.0}, {1150, 0.5}, {2900, 0.15}},  // a
    {{400, 1.0}, {1600, 0.35}, {2700, 0.2}},  // e
    {{350, 0.7}, {2100, 0.5}, {2950, 0.3}},   // i
    {{450, 1.0}, {800, 0.6}, {2830, 0.1}},    // o
    {{325, 1.0}, {700, 0.3}, {2700, 0.05}},   // u
};

// Gives each layer its own repeatable noise. The id, the layer index and the seed sit in separate
// bit ranges, and XOR with a constant keeps different inputs different. As the index counts all
// layers of a row, inserting a line above a noise layer changes how that layer sounds.
uint64_t layer_seed(int id, int index, int seed) {
    return (uint64_t(id + 1) << 40) ^ (uint64_t(index + 1) << 20) ^ uint64_t(seed) ^ 0x5DEECE66Dull;
}

// A value moving over `frames` (exponential when both ends are positive).
class RangeCurve {
public:
    RangeCurve(const SoundRange& range, int frames)
        : m_Sweep(SOUNDGEN_EFFECT_RATE, range.m_From, range.m_To, double(frames) / SOUNDGEN_EFFECT_RATE) {}
    double Next() { return m_Sweep.Next(); }

private:
    SynthSweep m_Sweep;
};

// A band-pass whose peak is at unity (the filter's band output peaks at q).
double band_unity(SynthSvf& f, double q, double x) { return f.Band(x) / q; }

// Produces the samples of one sound-making layer. The constructor prepares all generators, filters
// and curves, and Render then advances them a frame at a time. That state isn't reset, so a
// renderer is meant for one Render call. It keeps a reference to the layer, which must outlive it.
class LayerRenderer {
public:
    LayerRenderer(const SoundEffectRow& row, const SoundLayer& layer, int index, int frames, int loopFrames)
        : m_Layer(layer),
          m_Frames(frames),
          m_Noise(layer_seed(row.m_Id, index, layer.m_Seed)),
          m_Pink(layer_seed(row.m_Id, index, layer.m_Seed)),
          m_Hits(layer_seed(row.m_Id, index, layer.m_Seed) ^ 0xA5A5A5A5ull) {
        const int rate = SOUNDGEN_EFFECT_RATE;
        m_Hz = layer.m_Hz;
        m_TremRate = layer.m_TremRate;
        m_VibRate = layer.m_VibRate;
        m_Repeat = layer.m_Repeat;
        // Snapping has to come before the oscillators and curves are built from these values.
        // Swept pitches stay as given. For the repeat it is the hit rate that gets snapped:
        // rep=0.3 in a 2 s loop means 6.67 hits, which has to become a whole number, and 7 hits
        // would make the repeat about 0.286 s.
        if (loopFrames > 0) {
            // Whole cycles of the loop, so its end meets its start.
            if (m_Hz.m_From == m_Hz.m_To)
                m_Hz.m_From = m_Hz.m_To = synth_whole_cycles_hz(m_Hz.m_From, loopFrames, rate);
            if (m_TremRate > 0.0)
                m_TremRate = synth_whole_cycles_hz(m_TremRate, loopFrames, rate);
            if (m_VibRate > 0.0)
                m_VibRate = synth_whole_cycles_hz(m_VibRate, loopFrames, rate);
            if (m_Repeat > 0.0)
                m_Repeat = 1.0 / synth_whole_cycles_hz(1.0 / m_Repeat, loopFrames, rate);
        }
        SynthWave wave = SynthWave::Sine;
        if (layer.m_Type == SoundLayerType::Saw)
            wave = SynthWave::Saw;
        else if (layer.m_Type == SoundLayerType::Square)
            wave = SynthWave::Square;
        else if (layer.m_Type == SoundLayerType::Triangle)
            wave = SynthWave::Triangle;
        m_Osc = std::make_unique<SynthOsc>(rate, wave);
        m_Mod = std::make_unique<SynthOsc>(rate, SynthWave::Sine);
        m_Lfsr = std::make_unique<SynthLfsr>(rate, m_Hz.m_From, layer.m_Short);
        m_Pitch = std::make_unique<RangeCurve>(m_Hz, frames);
        m_Index = std::make_unique<RangeCurve>(layer.m_Index, frames);
        if (layer.m_Lp.Set()) {
            m_LpCurve = std::make_unique<RangeCurve>(layer.m_Lp, frames);
            m_LpFilter = std::make_unique<SynthSvf>(rate, layer.m_Lp.m_From, layer.m_Q);
        }
        if (layer.m_Hp.Set()) {
            m_HpCurve = std::make_unique<RangeCurve>(layer.m_Hp, frames);
            m_HpFilter = std::make_unique<SynthSvf>(rate, layer.m_Hp.m_From, layer.m_Q);
        }
        if (layer.m_Bp.Set()) {
            m_BpCurve = std::make_unique<RangeCurve>(layer.m_Bp, frames);
            m_BpFilter = std::make_unique<SynthSvf>(rate, layer.m_Bp.m_From, layer.m_Q);
        }
        if (layer.m_Vowel >= 0)
            for (int f = 0; f < 3; ++f)
                m_Formants[f] = std::make_unique<SynthSvf>(rate, VOWEL_FORMANTS[layer.m_Vowel][f].m_Hz, 8.0);
        // The shape is kept as a member because a repeating layer builds a new envelope from it at
        // each hit.
        m_Shape.m_Attack = layer.m_Attack;
        m_Shape.m_Hold = layer.m_Hold;
        m_Shape.m_DecayT60 = layer.m_Decay;
        m_Shape.m_Sustain = layer.m_Sustain;
        m_Shape.m_Release = layer.m_Release;
        m_Envelope = std::make_unique<SynthEnvelope>(rate, m_Shape);
        // A release longer than the layer starts with it.
        m_ReleaseAt = m_Repeat > 0.0 || layer.m_Release <= 0.0 ? -1 : frames - int(layer.m_Release * rate);
        if (m_Repeat <= 0.0 && layer.m_Release > 0.0 && m_ReleaseAt < 0)
            m_ReleaseAt = 0;
        m_NextHit = m_Repeat > 0.0 ? 0 : -1;
        if (layer.m_Tail > 0.0)
            m_TailFactor = synth_exp(-6.907755278982137 / (layer.m_Tail * rate));
    }

    // The order of calls within a frame matters for repeatable output: Source and Envelope both
    // draw from m_Hits when a dust layer also repeats.
    void Render(std::vector<float>& out) {
        out.assign(size_t(m_Frames), 0.0f);
        const double rate = SOUNDGEN_EFFECT_RATE;
        const double gain = synth_db(m_Layer.m_Gain);
        for (int i = 0; i < m_Frames; ++i) {
            const double t = i / rate;
            double hz = m_Pitch->Next();
            if (m_VibRate > 0.0)
                hz *= synth_exp(SYNTH_LN2 * m_Layer.m_VibDepth / 12.0 * synth_sin(m_VibRate * t));
            double x = Source(hz);
            x = Filter(x);
            x *= Envelope(i);
            if (m_TremRate > 0.0)
                x *= 1.0 - m_Layer.m_TremDepth * (0.5 + 0.5 * synth_sin(m_TremRate * t));
            out[size_t(i)] = float(x * gain);
        }
    }

private:
    double Source(double hz) {
        const SoundLayer& l = m_Layer;
        switch (l.m_Type) {
        case SoundLayerType::Sine:
        case SoundLayerType::Saw:
        case SoundLayerType::Triangle: return m_Osc->Next(hz);
        case SoundLayerType::Square: return m_Osc->Next(hz, l.m_Width);
        case SoundLayerType::Fm: {
            const double index = m_Index->Next();
            const double mod = m_Mod->Next(hz * l.m_Ratio);
            // Phase modulation: the carrier's phase moves by index radians at most.
            const double phase = m_Osc->Phase();
            m_Osc->Next(hz);
            // Dividing by 2 pi turns radians into the cycles synth_sin expects, so an index of 2
            // shifts the phase by up to about 0.32 of a cycle.
            return synth_sin(phase + index * mod / (2.0 * SYNTH_PI));
        }
        case SoundLayerType::Noise: return m_Noise.Next();
        case SoundLayerType::Pink: return m_Pink.Next();
        case SoundLayerType::Lfsr: m_Lfsr->SetClock(hz); return m_Lfsr->Next();
        case SoundLayerType::Dust: {
            // Sparse impulses, each ringing out as a burst of noise for `tail` seconds.
            if (m_Hits.Unit() < l.m_Density / SOUNDGEN_EFFECT_RATE)
                m_Burst = m_Hits.Next();
            const double v = l.m_Tail > 0.0 ? m_Burst * m_Noise.Next() : m_Burst;
            // Without a tail the burst is cleared at once, which leaves an impulse of a single
            // sample.
            m_Burst = l.m_Tail > 0.0 ? m_Burst * m_TailFactor : 0.0;
            return v;
        }
        case SoundLayerType::Echo:
        case SoundLayerType::Reverse: break;
        }
        return 0.0;
    }

    // Runs the vowel, high-pass, low-pass and band-pass stages in that order, skipping those not
    // set. Each cutoff curve moves one step per call, so this must be called exactly once per
    // frame for the sweeps to last as long as the layer.
    double Filter(double x) {
        const SoundLayer& l = m_Layer;
        // The three formant filters work side by side on the same input and their weighted outputs
        // are summed; chaining them would leave almost nothing.
        if (l.m_Vowel >= 0) {
            double y = 0.0;
            for (int f = 0; f < 3; ++f)
                y += band_unity(*m_Formants[f], 8.0, x) * VOWEL_FORMANTS[l.m_Vowel][f].m_Gain;
            x = y;
        }
        if (m_HpFilter) {
            m_HpFilter->SetCutoff(m_HpCurve->Next());
            x = m_HpFilter->High(x);
        }
        if (m_LpFilter) {
            m_LpFilter->SetCutoff(m_LpCurve->Next());
            x = m_LpFilter->Low(x);
        }
        if (m_BpFilter) {
            m_BpFilter->SetCutoff(m_BpCurve->Next());
            x = band_unity(*m_BpFilter, l.m_Q, x);
        }
        return x;
    }

    // Returns the level for frame i, which must rise by one from call to call: the release is
    // caught by equality, and skipping its frame would miss it. The vary and jit settings take
    // effect only with rep, since they are read when a hit starts.
    double Envelope(int i) {
        if (m_NextHit >= 0 && i >= m_NextHit) {
            // A new hit: a fresh envelope, its level varied, the next one a repeat on (jittered).
            m_Envelope = std::make_unique<SynthEnvelope>(SOUNDGEN_EFFECT_RATE, m_Shape);
            // Variation only takes level away, so hits don't get louder than the layer's gain
            // sets.
            m_HitLevel = m_Layer.m_Vary > 0.0 ? synth_db(-m_Layer.m_Vary * m_Hits.Unit()) : 1.0;
            m_HitCount += 1;
            // Counted from the layer's start rather than from the previous hit, so jitter shifts
            // single hits without adding up. With rep=0.5 the third repeat is planned around 1.5 s
            // however the first two were moved.
            double next = m_HitCount * m_Repeat;
            if (m_Layer.m_Jitter > 0.0)
                next += m_Repeat * m_Layer.m_Jitter * m_Hits.Next();
            m_NextHit = int(next * SOUNDGEN_EFFECT_RATE);
            // Keeps the next hit ahead of the current frame. This also rules out a negative value,
            // which would read as "no repeats".
            if (m_NextHit <= i)
                m_NextHit = i + 1;
        }
        if (i == m_ReleaseAt)
            m_Envelope->Release();
        return m_Envelope->Next() * m_HitLevel;
    }

    const SoundLayer& m_Layer;
    int m_Frames;
    SoundRange m_Hz;
    double m_TremRate, m_VibRate, m_Repeat;
    SynthNoise m_Noise;
    SynthPinkNoise m_Pink;
    // Drives hit times and levels apart from m_Noise, with a different seed so that the two
    // sequences don't run in step.
    SynthNoise m_Hits;
    std::unique_ptr<SynthOsc> m_Osc, m_Mod;
    std::unique_ptr<SynthLfsr> m_Lfsr;
    std::unique_ptr<RangeCurve> m_Pitch, m_Index, m_LpCurve, m_HpCurve, m_BpCurve;
    std::unique_ptr<SynthSvf> m_LpFilter, m_HpFilter, m_BpFilter;
    std::unique_ptr<SynthSvf> m_Formants[3];
    SynthEnvelope::Shape m_Shape;
    std::unique_ptr<SynthEnvelope> m_Envelope;
    // Frame at which the release begins, or -1 for none.
    int m_ReleaseAt;
    // Frame of the next hit, or -1 when the layer doesn't repeat.
    int m_NextHit;
    int m_HitCount = 0;
    double m_HitLevel = 1.0;
    double m_Burst = 0.0;
    double m_TailFactor = 0.0;
};

}  // namespace

// Builds the mix, closes the loop or fades the ends, and scales the level last. Because of that
// last step, gain= sets the balance between layers and not the loudness of the finished sound.
SoundPcm soundgen_render_effect(const SoundEffectRow& row) {
    const int rate = SOUNDGEN_EFFECT_RATE;
    const int length = synth_round(row.m_Seconds * rate);
    const bool loop = row.m_Kind == SoundEffectKind::Loop;
    // A loop is rendered longer than its final length by this many frames, giving synth_loop_seam
    // material to blend across the join.
    const int fade = loop ? synth_round(SOUNDGEN_LOOP_FADE * rate) : 0;
    SynthBuffer mix(rate, 1, length + fade);
    for (size_t i = 0; i < row.m_Layers.size(); ++i) {
        const SoundLayer& layer = row.m_Layers[i];
        // Reverses what is in the mix so far; layers further down are added afterwards and play
        // forwards.
        if (layer.m_Type == SoundLayerType::Reverse) {
            synth_reverse(mix);
            continue;
        }
        if (layer.m_Type == SoundLayerType::Echo) {
            // One delay runs over the whole mix in place, so its repeats die at the end of the
            // buffer, and layers below this line stay dry.
            SynthDelay delay(rate, layer.m_DelayMs / 1000.0, layer.m_Feedback, layer.m_Mix);
            for (float& s : mix.m_Samples)
                s = float(delay.Process(s));
            continue;
        }
        const int at = synth_round(layer.m_At * rate);
        // Without a length a layer runs to the end of the mix, including the extra fade frames of
        // a loop. A longer one is cut: at=0.8 with len=0.5 in a 1 s click or one-shot sound keeps
        // 0.2 s. A layer that starts past the end gets no frames and is skipped.
        int frames = layer.m_Len > 0.0 ? synth_round(layer.m_Len * rate) : mix.Frames() - at;
        if (at + frames > mix.Frames())
            frames = mix.Frames() - at;
        if (frames <= 0)
            continue;
        // The loop period passed on is length without the fade, because that is the span that
        // repeats.
        LayerRenderer renderer(row, layer, int(i), frames, loop ? length : 0);
        std::vector<float> samples;
        renderer.Render(samples);
        synth_mix(mix, at, samples.data(), frames, 1.0);
    }
    if (loop) {
        mix = synth_loop_seam(mix, length, fade);
        synth_loop_rotate_to_quietest_step(mix);
    } else {
        // Clicks and one-shots get short fades, as a waveform cut off away from zero is heard as a
        // click.
        synth_fade_ends(mix, 4, synth_round(0.004 * rate));
    }
    synth_normalise(mix, SOUNDGEN_EFFECT_PEAK_DB);
    SoundPcm pcm;
    pcm.m_Rate = rate;
    pcm.m_Channels = 1;
    pcm.m_Samples = synth_to_pcm16(mix);
    return pcm;
}

// One id is stored as WAV and the others as Ogg. The file name must be set first, since the Ogg
// serial is derived from it; with no time or random value passed in here, unchanged sounds can be
// recognised as unchanged.
bool soundgen_encode_effect(const SoundEffectRow& row, const SoundPcm& pcm, SoundFileOut& out, std::string& error) {
    const char* extension = hud_sound_extension(row.m_Id);
    out.m_FileName = row.m_Name + "." + extension;
    if (row.m_Id == HUD_WAV_SOUND) {
        out.m_Bytes = soundgen_encode_wav(pcm);
        return true;
    }
    if (!soundgen_encode_ogg(pcm, soundgen_serial(out.m_FileName), row.m_Name, SOUNDGEN_OGG_QUALITY, out.m_Bytes,
                             error)) {
        error = out.m_FileName + ": " + error;
        return false;
    }
    return true;
}

// Reads, renders, encodes and writes the whole table. If written is given, it counts the files
// whose content changed, the manifest included, and it is cleared first so that an early failure
// reports 0.
bool soundgen_make_effects(const std::string& tablePath, const std::string& folder, std::string& error, int* written) {
    if (written)
        *written = 0;
    std::string text;
    if (!tool_read_file(tablePath, text, error))
        return false;
    std::vector<SoundEffectRow> rows;
    if (!soundgen_read_effects(text, tablePath, rows, error))
        return false;
    // Every file is made before any is written: a failure leaves the folder as it was.
    std::vector<SoundFileOut> files(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (!soundgen_encode_effect(rows[i], soundgen_render_effect(rows[i]), files[i], error))
            return false;
    for (const SoundFileOut& file : files) {
        bool changed = false;
        if (!soundgen_write_if_changed(folder + "/" + file.m_FileName, file.m_Bytes, &changed, error))
            return false;
        if (written && changed)
            ++*written;
    }
    std::string manifest;
    // The manifest lists file names in table order, so reordering rows changes it even when no
    // sound does.
    for (const SoundFileOut& file : files)
        manifest += file.m_FileName + "\n";
    bool changed = false;
    if (!soundgen_write_if_changed(folder + "/" + SOUNDGEN_MANIFEST, manifest, &changed, error))
        return false;
    if (written && changed)
        ++*written;
    return true;
}
