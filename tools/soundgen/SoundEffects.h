#pragma once
// The game's sound effects, one row of sounds.txt per id 0 to 65: the id, the file name the
// HUD loads (hud/HudSoundFiles.h), a kind (click, oneshot or loop), a length in seconds and
// the layers mixed into it. A row is read whole, checked, rendered by the synthesiser and
// written as Ogg Vorbis (effect 57 as a WAV file); a table with any fault writes nothing.
//
// The table's form (docs/audio.md has the layer reference):
//   # a comment
//   13  BUY1  oneshot  0.6
//       | fm hz=2600 ratio=2.76 index=2>0.3 d=0.5
//       | noise hp=4000 d=0.01 gain=-6
// A line starting with "|" adds a layer to the row above. Sources (sine, saw, square, tri,
// fm, noise, pink, lfsr, dust) are mixed in order; effects (echo, reverse) act on what is mixed
// so far. A loop's tones, LFOs and repeats are set to whole cycles of its length and its
// seam is cross-faded; the loop then starts where it steps least, so it plays round
// without a step.
#include <string>
#include <vector>

#include "tools/soundgen/SoundFiles.h"

constexpr int SOUNDGEN_EFFECT_RATE = 22050;
constexpr int SOUNDGEN_EFFECT_COUNT = 66;
// Peak level of every effect, dB below full scale.
constexpr double SOUNDGEN_EFFECT_PEAK_DB = -2.0;
constexpr float SOUNDGEN_OGG_QUALITY = 1.0f;
// The list of the files written, one name a line, beside them.
constexpr const char SOUNDGEN_MANIFEST[] = "sounds.manifest";
// The cross-faded stretch at a loop's seam, seconds.
constexpr double SOUNDGEN_LOOP_FADE = 0.2;

enum class SoundEffectKind { Click, OneShot, Loop };

struct SoundKindBounds {
    const char* m_Word;
    double m_MinSeconds;
    double m_MaxSeconds;
};
const SoundKindBounds& soundgen_kind_bounds(SoundEffectKind kind);

// A value that may sweep over its layer ("A>B", exponential).
struct SoundRange {
    double m_From = 0.0;
    double m_To = 0.0;
    bool Set() const { return m_From > 0.0; }
};

enum class SoundLayerType { Sine, Saw, Square, Triangle, Fm, Noise, Pink, Lfsr, Dust, Echo, Reverse };

struct SoundLayer {
    SoundLayerType m_Type = SoundLayerType::Sine;
    int m_Line = 0;
    double m_At = 0.0;    // start, seconds
    double m_Len = -1.0;  // seconds; -1 to the end
    double m_Gain = 0.0;  // dB
    double m_Attack = 0.0, m_Hold = 0.0, m_Decay = 0.0, m_Sustain = 0.0, m_Release = 0.0;
    SoundRange m_Hz{440.0, 440.0};
    SoundRange m_Lp, m_Hp, m_Bp;
    SoundRange m_Index{1.0, 1.0};
    double m_Q = 0.707;
    double m_TremRate = 0.0, m_TremDepth = 0.0;
    double m_VibRate = 0.0, m_VibDepth = 0.0;  // Hz, semitones
    double m_Repeat = 0.0, m_Jitter = 0.0, m_Vary = 0.0;
    double m_Density = 0.0, m_Tail = 0.0;
    double m_Ratio = 1.0, m_Width = 0.5;
    int m_Vowel = -1;  // a e i o u
    bool m_Short = false;
    int m_Seed = 0;
    double m_DelayMs = 0.0, m_Feedback = 0.0, m_Mix = 0.0;
};

struct SoundEffectRow {
    int m_Id = -1;
    std::string m_Name;
    SoundEffectKind m_Kind = SoundEffectKind::OneShot;
    double m_Seconds = 0.0;
    int m_Line = 0;
    std::vector<SoundLayer> m_Layers;
};

// Reads and checks a whole table (`label` names it in messages). Refused, with
// "label:line: reason" in `error`: an unknown layer or setting, a bad value, an id outside
// 0 to 65 or given twice, a name other than the id's, an unknown kind, a length outside its
// kind's bounds, a row without layers; and a table missing an id (at its end).
bool soundgen_read_effects(const std::string& text, const std::string& label, std::vector<SoundEffectRow>& rows,
                           std::string& error);

// The row's samples at SOUNDGEN_EFFECT_RATE, mono 16-bit, peak at SOUNDGEN_EFFECT_PEAK_DB.
SoundPcm soundgen_render_effect(const SoundEffectRow& row);

// The file a row becomes: "<name>.ogg" ("<name>.wav" for 57) and its bytes.
struct SoundFileOut {
    std::string m_FileName;
    std::string m_Bytes;
};
bool soundgen_encode_effect(const SoundEffectRow& row, const SoundPcm& pcm, SoundFileOut& out, std::string& error);

// Reads the table file, renders and encodes every row, then writes the files into `folder`
// (each under a temporary name renamed into place, only when its bytes changed), then the
// manifest. Nothing is written when any row is refused. `written` (may be null) counts the files changed.
bool soundgen_make_effects(const std::string& tablePath, const std::string& folder, std::string& error,
                           int* written = nullptr);
