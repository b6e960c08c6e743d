/*
 * Turns a text table of music rows into one Ogg file per track, with every tune composed from its
 * row rather than sampled. The text is checked row by row first, then each row is rendered and
 * encoded on a pool of threads, and files are written only after all rows have succeeded. A tune
 * becomes a list of timed notes drawn from a style's chords and patterns; each note is then
 * synthesised by itself and mixed into one mono buffer. The crowd row skips composing and is built
 * straight from filtered noise as a loop. All randomness comes from the row's seed, so the order
 * of random draws is part of the result: an added or moved draw changes what follows it.
 */
#include "tools/soundgen/MusicComposer.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "game/core/game_audio.h"
#include "hud/HudSoundFiles.h"
#include "tools/common/ToolFiles.h"
#include "tools/soundgen/SoundFiles.h"

namespace {

// ---- Styles -------------------------------------------------------------------------------------------

enum BassPattern { BASS_QUARTERS, BASS_ROOT_FIFTH, BASS_WALKING, BASS_OCTAVES, BASS_HELD, BASS_FUNK, BASS_OFFBEAT };
// How the accompaniment spreads a bar's chord over time; Accompaniment has one case for each
// value.
enum CompPattern { COMP_PAD, COMP_STABS, COMP_OOMPAH, COMP_ARPEGGIO, COMP_STRUM };
// The value is used directly as an index into DRUM_BARS, so both lists must keep the same order
// and length. DRUMS_NONE comes first and lands on the row of empty strings.
enum DrumPattern {
    DRUMS_NONE,
    DRUMS_ROCK,
    DRUMS_FLOOR,
    DRUMS_WALTZ,
    DRUMS_MARCH,
    DRUMS_ONE_DROP,
    DRUMS_SWING,
    DRUMS_HAND,
    DRUMS_FUNK,
    DRUMS_BREAK,
    DRUMS_LIGHT
};

// One row of musical choices that the Composer reads for a whole tune. Rows are found by position:
// a table row's style number is the index into STYLES, so inserting a row in the middle shifts the
// styles after it.
struct MusicStyle {
    const char* m_Name;    // as the game's texts name it
    // Chords are given as degrees, not pitches, so the same progression follows the row's key and
    // scale. Degree 5 in C major is G, and in A minor it is E minor.
    int m_Progression[8];  // the chord of each bar, as a degree of the scale 1-7
    BassPattern m_Bass;
    CompPattern m_Comp;
    DrumPattern m_Drums;
    int m_Step;  // the melody's usual note, in sixteenths: 2 or 4
    // Delays the second eighth of each beat; see StepTime.
    bool m_Swing;
    // Limits the melody's off-beat notes to five of the seven scale steps; chords and bass ignore
    // it.
    bool m_Pentatonic;
    // Adds a fourth note to each chord, and lets the melody treat that note as part of the chord.
    bool m_Sevenths;
};

// Ride styles 0-32, then the title tune's.
constexpr MusicStyle STYLES[MUSIC_STYLE_COUNT + 1] = {
    {"Park theme", {1, 5, 6, 4, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_STRUM, DRUMS_LIGHT, 2, false, false, false},
    {"Carousel organ", {1, 1, 4, 1, 5, 5, 1, 1}, BASS_ROOT_FIFTH, COMP_OOMPAH, DRUMS_WALTZ, 2, false, false, false},
    {"Rock", {1, 4, 5, 4, 1, 4, 5, 5}, BASS_OCTAVES, COMP_STRUM, DRUMS_ROCK, 2, false, true, false},
    {"Jazz", {2, 5, 1, 6, 2, 5, 1, 1}, BASS_WALKING, COMP_STABS, DRUMS_SWING, 2, true, false, true},
    {"Classical", {1, 4, 5, 1, 6, 2, 5, 1}, BASS_HELD, COMP_ARPEGGIO, DRUMS_NONE, 2, false, false, false},
    {"Pop", {1, 5, 6, 4, 1, 5, 6, 4}, BASS_QUARTERS, COMP_STRUM, DRUMS_ROCK, 2, false, false, false},
    {"Electronic", {1, 6, 4, 5, 1, 6, 4, 5}, BASS_OCTAVES, COMP_ARPEGGIO, DRUMS_FLOOR, 2, false, false, false},
    {"Folk", {1, 4, 1, 5, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_STRUM, DRUMS_HAND, 2, false, true, false},
    {"Brass band", {1, 4, 5, 1, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_OOMPAH, DRUMS_MARCH, 2, false, false, false},
    {"Ragtime", {1, 6, 2, 5, 1, 6, 2, 5}, BASS_ROOT_FIFTH, COMP_OOMPAH, DRUMS_NONE, 2, false, false, true},
    {"Waltz", {1, 5, 5, 1, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_OOMPAH, DRUMS_WALTZ, 4, false, false, false},
    {"Techno", {1, 1, 6, 6, 1, 1, 7, 7}, BASS_OCTAVES, COMP_ARPEGGIO, DRUMS_FLOOR, 2, false, false, false},
    {"Country", {1, 4, 1, 5, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_STRUM, DRUMS_LIGHT, 2, false, true, false},
    {"Reggae", {1, 4, 1, 5, 1, 4, 5, 1}, BASS_OFFBEAT, COMP_STABS, DRUMS_ONE_DROP, 2, false, false, false},
    {"Blues", {1, 4, 1, 1, 4, 4, 1, 5}, BASS_WALKING, COMP_STABS, DRUMS_SWING, 2, true, true, true},
    {"Funk", {1, 1, 4, 1, 1, 1, 4, 5}, BASS_FUNK, COMP_STABS, DRUMS_FUNK, 2, false, true, true},
    {"Orchestral", {1, 6, 4, 5, 1, 6, 2, 5}, BASS_HELD, COMP_PAD, DRUMS_LIGHT, 4, false, false, false},
    {"Space", {1, 2, 1, 5, 1, 2, 4, 1}, BASS_HELD, COMP_ARPEGGIO, DRUMS_NONE, 4, false, false, false},
    {"Jungle", {1, 7, 6, 7, 1, 7, 6, 5}, BASS_OFFBEAT, COMP_STABS, DRUMS_BREAK, 2, false, true, false},
    {"Arctic", {1, 6, 4, 5, 1, 6, 4, 1}, BASS_HELD, COMP_ARPEGGIO, DRUMS_NONE, 4, false, false, false},
    {"Desert", {1, 2, 1, 7, 1, 2, 7, 1}, BASS_QUARTERS, COMP_ARPEGGIO, DRUMS_HAND, 2, false, false, false},
    {"Underwater", {1, 4, 6, 5, 1, 4, 5, 1}, BASS_HELD, COMP_ARPEGGIO, DRUMS_NONE, 4, false, false, false},
    {"Medieval", {1, 7, 1, 4, 1, 7, 5, 1}, BASS_ROOT_FIFTH, COMP_ARPEGGIO, DRUMS_HAND, 2, false, false, false},
    {"Western", {1, 4, 5, 1, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_STRUM, DRUMS_LIGHT, 2, false, true, false},
    {"Eastern", {1, 2, 1, 5, 1, 2, 5, 1}, BASS_HELD, COMP_ARPEGGIO, DRUMS_HAND, 2, false, true, false},
    {"Spooky", {1, 6, 4, 5, 1, 6, 2, 5}, BASS_HELD, COMP_ARPEGGIO, DRUMS_NONE, 4, false, false, false},
    {"Sweets", {1, 6, 4, 5, 1, 6, 4, 5}, BASS_QUARTERS, COMP_OOMPAH, DRUMS_HAND, 2, false, false, false},
    {"Pirates", {1, 7, 6, 5, 1, 7, 5, 1}, BASS_ROOT_FIFTH, COMP_OOMPAH, DRUMS_WALTZ, 2, false, false, false},
    {"Mountains", {1, 5, 4, 1, 1, 5, 4, 1}, BASS_ROOT_FIFTH, COMP_STRUM, DRUMS_HAND, 2, false, true, false},
    {"Fairy tale", {1, 3, 4, 1, 6, 4, 5, 1}, BASS_HELD, COMP_ARPEGGIO, DRUMS_NONE, 4, false, false, false},
    {"Retro", {1, 6, 4, 5, 1, 6, 4, 5}, BASS_QUARTERS, COMP_ARPEGGIO, DRUMS_ROCK, 2, false, false, false},
    {"Disco", {1, 1, 4, 4, 6, 6, 5, 5}, BASS_OCTAVES, COMP_STABS, DRUMS_FLOOR, 2, false, false, true},
    {"Festive", {1, 4, 5, 1, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_OOMPAH, DRUMS_MARCH, 2, false, false, false},
    {"Title tune", {1, 5, 6, 4, 1, 4, 5, 1}, BASS_ROOT_FIFTH, COMP_ARPEGGIO, DRUMS_LIGHT, 2, false, false, false},
};
// The title tune's style sits one past the last style number a row may name, so a ride tune cannot
// pick it.
constexpr int TITLE_STYLE = MUSIC_STYLE_COUNT;

// Hits per step of a bar, 16 steps in 4/4 and 12 in 3/4: kick, snare, hat ('x' loud,
// 'o' soft, '.' none).
struct DrumBar {
    // Patterns are read a character per sixteenth, so 16 characters fill a 4/4 bar. An empty
    // string means that drum stays silent.
    const char* m_Four[3];
    const char* m_Three[3];
};
constexpr DrumBar DRUM_BARS[] = {
    {{"", "", ""}, {"", "", ""}},
    {{"x.......x.x.....", "....x.......x...", "x.o.x.o.x.o.x.o."}, {"x.......x...", "....x.......", "x.o.x.o.x.o."}},
    {{"x...x...x...x...", "....x.......x...", "..x...x...x...x."}, {"x...x...x...", "....x...x...", "..x...x...x."}},
    {{"x.......x.......", "....o.o.....o.o.", ""}, {"x...........", "....o...o...", ""}},
    {{"x.......x.......", "....x.o.....x.oo", "o...o...o...o..."}, {"x...........", "....x.o.x.o.", "o...o...o..."}},
    {{"........x.......", "........x.......", "x.o.x.o.x.o.x.o."}, {"......x.....", "......x.....", "x.o.x.o.x.o."}},
    {{"x.......x.......", "....o.......o...", "x...x..ox...x..o"}, {"x...........", "....o...o...", "x...x..ox..o"}},
    {{"x.....x...x.....", "....o.......o..o", "o.o.o.o.o.o.o.o."}, {"x.....x.....", "....o...o...", "o.o.o.o.o.o."}},
    {{"x..x..x...x.....", "....x..o.o..x...", "xoxoxoxoxoxoxoxo"}, {"x..x..x.....", "....x..o.o..", "xoxoxoxoxoxo"}},
    {{"x.........x.....", "....x..o.o..x..o", "x.o.x.o.x.o.x.o."}, {"x.......x...", "....x..o.o..", "x.o.x.o.x.o."}},
    {{"x.......x.......", "....o.......o...", "o...o...o...o..."}, {"x...........", "....o...o...", "o...o...o..."}},
};

// ---- Table --------------------------------------------------------------------------------------------

struct Named {
    // A word of the table and the number it stands for, kept as int so that keys, scales and
    // voices can share one lookup.
    const char* m_Name;
    int m_Value;
};
// Semitones above C, added to MIDI note 60 by scale_note. Two names may share a number.
constexpr Named KEYS[] = {{"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
                          {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
                          {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
// The enum's numeric value also picks the row of SCALE_STEPS, so the enum and that table must stay
// in the same order.
constexpr Named SCALES[] = {{"major", int(MusicScale::Major)},      {"minor", int(MusicScale::Minor)},
                            {"dorian", int(MusicScale::Dorian)},    {"mixolydian", int(MusicScale::Mixolydian)},
                            {"lydian", int(MusicScale::Lydian)},    {"phrygian", int(MusicScale::Phrygian)},
                            {"harmonic", int(MusicScale::Harmonic)}};
// The dash leaves a part silent; parse_row refuses it for the melody only.
constexpr Named VOICES[] = {
    {"-", int(MusicVoice::None)},          {"organ", int(MusicVoice::Organ)},
    {"piano", int(MusicVoice::Piano)},     {"pluck", int(MusicVoice::Pluck)},
    {"bell", int(MusicVoice::Bell)},       {"brass", int(MusicVoice::Brass)},
    {"strings", int(MusicVoice::Strings)}, {"pad", int(MusicVoice::Pad)},
    {"flute", int(MusicVoice::Flute)},     {"lead", int(MusicVoice::Lead)},
    {"synth", int(MusicVoice::Synth)},     {"bass", int(MusicVoice::Bass)},
    {"tuba", int(MusicVoice::Tuba)},       {"synthbass", int(MusicVoice::SynthBass)},
    {"kit", int(MusicVoice::Kit)},         {"perc", int(MusicVoice::Perc)},
    {"electro", int(MusicVoice::Electro)},
};

// Matches the exact spelling, case included. When nothing matches, value is left as it was, so
// callers must test the result before using it.
template <size_t N>
bool find_named(const Named (&table)[N], const std::string& name, int& value) {
    for (const Named& n : table)
        if (name == n.m_Name) {
            value = n.m_Value;
            return true;
        }
    return false;
}

// Tells the voices that render_drum plays from those that render_pitched plays. A new drum voice
// has to be added here, or parse_row will refuse it in the drum column.
bool is_drum_set(MusicVoice v) { return v == MusicVoice::Kit || v == MusicVoice::Perc || v == MusicVoice::Electro; }

// Accepts plain digits only, so a sign, a space or a decimal point is refused, and leading zeros
// are allowed. Both bounds are inclusive. The limit of ten characters is just enough for the
// largest bound in use, 2147483647. On failure out keeps its old value.
bool parse_int(const std::string& text, long lo, long hi, int& out) {
    if (text.empty() || text.size() > 10)
        return false;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi)
        return false;
    out = int(v);
    return true;
}

// Keeps empty parts, so n separators always give n + 1 parts. For lines this keeps the line count
// right across blank lines; for voices, "organ,,bass,kit" still gives four parts and the empty one
// is then refused as an unknown voice.
std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : line) {
        if (c == by) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// Unlike split, runs of blanks count as one gap, so columns can be lined up freely. The carriage
// return is a blank too, which lets files with Windows line ends parse the same way.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string w;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!w.empty())
                out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty())
        out.push_back(w);
    return out;
}

// The list from the game starts with its own length and the track numbers follow, hence the offset
// of one. The style must already be in range, since it goes straight to the game's lookup.
bool track_in_style(int track, int style) {
    const uint8_t* list = game_audio_style_tracks(style);
    for (int i = 0; i < list[0]; ++i)
        if (list[1 + i] == track)
            return true;
    return false;
}

// The reason a row is refused, or empty.
std::string parse_row(const std::vector<std::string>& w, MusicRow& row) {
    // The column count is settled first because everything below indexes w without further checks.
    if (w.size() != 10)
        return "expected 10 columns (track kind style tempo key scale metre voices seconds seed), found " +
               std::to_string(w.size());
    if (!parse_int(w[0], 0, MUSIC_TRACK_COUNT - 1, row.m_Track))
        return "track '" + w[0] + "' is not 0-47";
    // Needs the range check above to have passed, as it looks the track up by number.
    if (hud_music_slot_empty(row.m_Track))
        return "track " + w[0] + " has no recording";
    if (w[1] == "tune")
        row.m_Kind = MusicKind::Tune;
    else if (w[1] == "title")
        row.m_Kind = MusicKind::Title;
    else if (w[1] == "crowd")
        row.m_Kind = MusicKind::Crowd;
    else
        return "unknown kind '" + w[1] + "'";
    // Tracks and kinds are tied in both directions by the test below. Track 14 marked "tune" fails
    // because title is true while the kind is not Title, and track 5 marked "title" fails the
    // other way round.
    const bool title = row.m_Track == 14 || row.m_Track == 47;
    const bool crowd = row.m_Track == MUSIC_CROWD_TRACK;
    if (title != (row.m_Kind == MusicKind::Title) || crowd != (row.m_Kind == MusicKind::Crowd))
        return "track " + w[0] + " cannot be a " + w[1];
    // Read as int and then widened to unsigned, which is why the bound is the largest 32-bit
    // signed value.
    int seed = 0;
    if (!parse_int(w[9], 0, 2147483647L, seed))
        return "seed '" + w[9] + "' is not a number";
    row.m_Seed = uint32_t(seed);
    // A crowd row needs only its length and seed, so it returns before the musical columns are
    // looked at. Those columns must be present for the count but may hold anything, and the
    // matching fields of row are not filled in.
    if (row.m_Kind == MusicKind::Crowd) {
        if (!parse_int(w[8], 1, 6, row.m_Seconds))
            return "a loop lasts 1 to 6 seconds, not '" + w[8] + "'";
        return {};
    }
    // Only a tune gets m_Style from the table. Code that indexes STYLES with it must test the kind
    // first, as render_tune and title_of do.
    if (row.m_Kind == MusicKind::Tune) {
        if (!parse_int(w[2], 0, MUSIC_STYLE_COUNT - 1, row.m_Style))
            return "style '" + w[2] + "' is not 0-32";
        if (!track_in_style(row.m_Track, row.m_Style))
            return "track " + w[0] + " is not one of style " + w[2] + "'s tracks";
    } else if (w[2] != "-") {
        return "a title tune has no style";
    }
    // The lower bound also keeps the tempo away from zero, since the Composer divides by it.
    if (!parse_int(w[3], 40, 240, row.m_Tempo))
        return "tempo '" + w[3] + "' is not 40-240";
    if (!find_named(KEYS, w[4], row.m_Key))
        return "unknown key '" + w[4] + "'";
    int scale = 0;
    if (!find_named(SCALES, w[5], scale))
        return "unknown scale '" + w[5] + "'";
    row.m_Scale = MusicScale(scale);
    if (!parse_int(w[6], 3, 4, row.m_Meter))
        return "metre '" + w[6] + "' is not 3 or 4";
    // The position in this list is the part number used throughout: 0 melody, 1 accompaniment, 2
    // bass, 3 drums.
    const std::vector<std::string> voices = split(w[7], ',');
    if (voices.size() != 4)
        return "voices are melody,accompaniment,bass,drums";
    for (size_t i = 0; i < 4; ++i) {
        int v = 0;
        if (!find_named(VOICES, voices[i], v))
            return "unknown voice '" + voices[i] + "'";
        row.m_Voices[i] = MusicVoice(v);
        // A drum set must be in the last place and a pitched voice must not be. "kit" as melody
        // gives true against false and is refused; "organ" as drums gives false against true and
        // is refused; a dash skips the test.
        if (row.m_Voices[i] != MusicVoice::None && is_drum_set(row.m_Voices[i]) != (i == 3))
            return "voice '" + voices[i] + "' cannot play that part";
    }
    if (row.m_Voices[0] == MusicVoice::None)
        return "a tune needs a melody voice";
    if (!parse_int(w[8], 8, 300, row.m_Seconds))
        return "a tune lasts 8 to 300 seconds, not '" + w[8] + "'";
    return {};
}

// ---- Pitch --------------------------------------------------------------------------------------------

constexpr int SCALE_STEPS[7][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 9, 10}, {0, 2, 4, 5, 7, 9, 10},
    {0, 2, 4, 6, 7, 9, 11}, {0, 1, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11},
};

// Rounds down for negative a as well, where plain division would round towards zero: floor_div(-1,
// 7) is -1 and floor_div(-8, 7) is -2. The divisor must be positive.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Brings any scale index to 0-6, negative ones included: -1 becomes 6, the seventh step of the
// octave below.
int wrap7(int i) { return i - 7 * floor_div(i, 7); }

// The MIDI note of a scale index (0 = the tonic just above middle C's octave start).
int scale_note(const MusicRow& row, int index) {
    // The index counts scale steps, seven to the octave, and may be negative. In C major index 9
    // gives 60 + 12 + 4 = 76, and index -1 gives 60 - 12 + 11 = 59.
    return 60 + row.m_Key + 12 * floor_div(index, 7) + SCALE_STEPS[int(row.m_Scale)][wrap7(index)];
}

// Equal temperament with A at 440 Hz as MIDI note 69; 12 more doubles the frequency, so 81 is 880
// Hz.
double note_hz(double midi) { return 440.0 * synth_pow(2.0, (midi - 69.0) / 12.0); }

// Chords are stacked thirds, so a member lies 0, 2 or 4 scale steps above the root, or 6 with
// sevenths, in whatever octave. For degree 5 the index 8 counts, because 8 - 4 = 4.
bool in_chord(int index, int degree, bool sevenths) {
    const int d = wrap7(index - (degree - 1));
    return d == 0 || d == 2 || d == 4 || (sevenths && d == 6);
}

// Searches outwards one step at a time and tries the lower side first, so a tie goes down: from
// index 3 over degree 1 the answer is 2, not 4. No scale step is more than one away from a chord
// note, so a melody note is moved by one step at most.
int nearest_chord_index(int from, int degree, bool sevenths) {
    for (int r = 0; r < 7; ++r) {
        if (in_chord(from - r, degree, sevenths))
            return from - r;
        if (in_chord(from + r, degree, sevenths))
            return from + r;
    }
    return from;
}

// ---- Voices -------------------------------------------------------------------------------------------

struct Note {
    // One event of the tune, with times already in seconds and swing applied. The velocity is a
    // plain factor on the mix gain; the renderers don't read it.
    MusicVoice m_Voice;
    int m_Part;  // 0 melody, 1 accompaniment, 2 bass, 3 drums (then m_Midi is the drum: 0 kick, 1 snare, 2 hat)
    double m_Start;
    double m_Length;
    double m_Midi;
    double m_Velocity;
};

// Keeps filter cutoffs below half the sample rate. It matters on the slow tracks: at 11025 Hz the
// ceiling is about 4961 Hz, so a hat asking for 7500 gets that instead.
double limit_cutoff(double hz, int rate) { return synth_clamp(hz, 20.0, rate * 0.45); }

// An envelope from a shape, read sample by sample with the release at `length`.
struct Gate {
    // Spares each voice from tracking its own release. Next must be called exactly once per output
    // sample, because m_At is the only clock.
    SynthEnvelope m_Env;
    int m_ReleaseAt;
    int m_At = 0;
    Gate(int rate, const SynthEnvelope::Shape& s, double length) : m_Env(rate, s), m_ReleaseAt(int(length * rate)) {}
    double Next() {
        // The count matches once only, so the release happens a single time, just before the
        // sample at that position is read. A length of zero releases before the first sample.
        if (m_At++ == m_ReleaseAt)
            m_Env.Release();
        return m_Env.Next();
    }
};

// One note of a pitched voice; `out` holds length plus the voice's tail.
std::vector<float> render_pitched(const Note& n, int rate, uint32_t seed) {
    // Works in two passes over the voice: the first switch picks the envelope and tail, which fix
    // the buffer size, and the second fills the buffer. A new voice needs a case in both.
    const double hz = note_hz(n.m_Midi);
    // Time kept after the note's end for its fade. In each case that sets a shape, the tail is a
    // little longer than the shape's last figure; change the two together, or the buffer may end
    // before the sound does.
    double tail = 0.1;
    SynthEnvelope::Shape shape;
    switch (n.m_Voice) {
    case MusicVoice::Organ:
        shape = {0.008, 0.0, 0.0, 1.0, 0.05};
        tail = 0.06;
        break;
    case MusicVoice::Piano:
        shape = {0.003, 0.0, 2.2, 0.0, 0.15};
        tail = 0.2;
        break;
    case MusicVoice::Bell:
        shape = {0.002, 0.0, 1.8, 0.0, 0.6};
        tail = 0.8;
        break;
    case MusicVoice::Brass:
        shape = {0.03, 0.0, 0.0, 1.0, 0.08};
        tail = 0.1;
        break;
    case MusicVoice::Strings:
        shape = {0.12, 0.0, 0.0, 1.0, 0.25};
        tail = 0.3;
        break;
    case MusicVoice::Pad:
        shape = {0.25, 0.0, 0.0, 1.0, 0.4};
        tail = 0.45;
        break;
    case MusicVoice::Flute:
        shape = {0.04, 0.0, 0.0, 1.0, 0.06};
        tail = 0.08;
        break;
    case MusicVoice::Lead:
        shape = {0.005, 0.0, 0.0, 1.0, 0.04};
        tail = 0.05;
        break;
    case MusicVoice::Synth:
        shape = {0.003, 0.0, 0.9, 0.3, 0.06};
        tail = 0.08;
        break;
    case MusicVoice::Bass:
        shape = {0.004, 0.0, 1.4, 0.0, 0.05};
        tail = 0.06;
        break;
    case MusicVoice::Tuba:
        shape = {0.035, 0.0, 0.0, 1.0, 0.08};
        tail = 0.1;
        break;
    case MusicVoice::SynthBass:
        shape = {0.003, 0.0, 0.8, 0.4, 0.05};
        tail = 0.06;
        break;
    // Has no shape because its sound dies away inside the string loop below; the tail only gives
    // that decay room.
    case MusicVoice::Pluck: tail = 0.6; break;
    default: break;
    }
    // The added sample keeps the buffer from being empty. It starts as zeros, so a voice without a
    // case below comes back as silence of the right length.
    const int frames = int((n.m_Length + tail) * rate) + 1;
    std::vector<float> out(size_t(frames), 0.0f);
    Gate gate(rate, shape, n.m_Length);
    // Set somewhat under half the sample rate; partials at or above it are left out, since they
    // would fold back as false tones.
    const double nyquist = rate * 0.45;
    const double dt = 1.0 / rate;
    switch (n.m_Voice) {
    // Adds up six sine partials with a slight 6 Hz tremolo. Phases here count cycles, not radians,
    // so each sample adds frequency times dt.
    case MusicVoice::Organ: {
        static constexpr double ratio[6] = {1, 2, 3, 4, 6, 8};
        static constexpr double weight[6] = {1.0, 0.6, 0.4, 0.3, 0.18, 0.1};
        double phase[6] = {};
        for (int i = 0; i < frames; ++i) {
            const double trem = 1.0 + 0.08 * synth_sin(6.0 * i * dt);
            double v = 0;
            for (int h = 0; h < 6; ++h) {
                // Leaving the loop early is enough because the ratios rise: once one partial is
                // too high, the rest are too.
                if (hz * ratio[h] >= nyquist)
                    break;
                v += weight[h] * synth_sin(phase[h]);
                phase[h] += hz * ratio[h] * dt;
            }
            out[size_t(i)] = float(0.45 * v * trem * gate.Next());
        }
        break;
    }
    case MusicVoice::Piano: {
        double phase[8] = {};
        double level[8];
        double fall[8];
        for (int h = 0; h < 8; ++h) {
            // Higher partials start quieter: the first at 1.0, the second at 1 / 2.3, about 0.43.
            level[h] = 1.0 / (1.0 + h * 1.3);
            // A per-sample factor that brings the partial down to about a thousandth over its own
            // time, 2.5 seconds for the first and about 0.48 for the eighth. The tone therefore
            // grows duller as it rings.
            fall[h] = synth_exp(-6.9 / ((2.5 / (1.0 + h * 0.6)) * rate));
        }
        for (int i = 0; i < frames; ++i) {
            double v = 0;
            for (int h = 0; h < 8; ++h) {
                // Stretches upper partials slightly sharp, as stiff strings do. The eighth lies at
                // 8 * 1.0196, about 8.16 times the note instead of 8.
                const double f = hz * (h + 1) * (1.0 + 0.0004 * h * h);
                if (f >= nyquist)
                    break;
                v += level[h] * synth_sin(phase[h]);
                phase[h] += f * dt;
                level[h] *= fall[h];
            }
            out[size_t(i)] = float(0.5 * v * gate.Next());
        }
        break;
    }
    case MusicVoice::Pluck: {
        // A plucked string: a burst of noise round a delay line, averaged as it circulates.
        const int length = int(rate / hz) < 2 ? 2 : int(rate / hz);
        // The length of the line sets the pitch, as the burst goes round once per period: 440 Hz
        // at 22050 gives 50 samples, in truth 441 Hz. The minimum of two keeps the next slot
        // different from the current one.
        std::vector<double> line(static_cast<size_t>(length));
        SynthNoise noise(seed);
        // Softens the burst in proportion to the pitch before it enters the loop, so low notes
        // start darker than high ones.
        SynthSvf soften(rate, limit_cutoff(hz * 8.0, rate), 0.7);
        for (double& s : line)
            s = soften.Low(noise.Next());
        size_t at = 0;
        const int stop = int(n.m_Length * rate);
        for (int i = 0; i < frames; ++i) {
            const size_t next = (at + 1) % size_t(length);
            // Loses little per round while the note is held and much more after its end, which
            // stands in for a finger damping the string.
            const double damp = i < stop ? 0.996 : 0.97;
            const double v = line[at];
            // Averaging neighbours takes away high frequencies faster than low ones on each round.
            // The old value was saved in v first, because this line overwrites it.
            line[at] = damp * 0.5 * (line[at] + line[next]);
            at = next;
            out[size_t(i)] = float(0.9 * v);
        }
        break;
    }
    case MusicVoice::Bell: {
        // One sine bends the phase of another. The bend starts at 3.5 and sinks towards 0.5, so
        // the strike is bright and the ring plain.
        double carrier = 0, modulator = 0;
        for (int i = 0; i < frames; ++i) {
            const double index = 0.5 + 3.0 * synth_exp(-i * dt * 3.0);
            // The index is in radians while phases count cycles, hence the division by two pi.
            const double v = synth_sin(carrier + index * synth_sin(modulator) / (2.0 * SYNTH_PI));
            carrier += hz * dt;
            // A ratio that is not a whole number puts the overtones off the harmonic series, which
            // gives the metallic sound.
            modulator += hz * 3.5 * dt;
            out[size_t(i)] = float(0.5 * v * gate.Next());
        }
        break;
    }
    case MusicVoice::Brass: {
        SynthOsc saw(rate, SynthWave::Saw);
        SynthSvf filter(rate, limit_cutoff(hz * 2, rate), 0.9);
        for (int i = 0; i < frames; ++i) {
            const double t = i * dt;
            // Opens the filter over the first 60 ms, from 1.5 to 5 times the note's frequency, for
            // the swelling attack of a horn.
            const double open = t < 0.06 ? t / 0.06 : 1.0;
            filter.SetCutoff(limit_cutoff(hz * (1.5 + 3.5 * open), rate));
            // Vibrato waits until the note has held for 0.2 seconds. At 5 Hz that is exactly one
            // full cycle, so it comes in from zero without a step in pitch.
            const double vib = t > 0.2 ? 1.0 + 0.004 * synth_sin(5.0 * t) : 1.0;
            out[size_t(i)] = float(0.5 * filter.Low(saw.Next(hz * vib)) * gate.Next());
        }
        break;
    }
    case MusicVoice::Strings: {
        // Three saws start a third of a cycle apart and are tuned 0.4 percent up and down from the
        // middle one, so they drift against each other like several players.
        SynthOsc a(rate, SynthWave::Saw, 0.0), b(rate, SynthWave::Saw, 0.33), c(rate, SynthWave::Saw, 0.67);
        // The cutoff follows the pitch only up to 3000 Hz, which notes above 1200 Hz reach; this
        // keeps high strings from turning harsh.
        SynthSvf filter(rate, limit_cutoff(hz * 2.5 < 3000 ? hz * 2.5 : 3000, rate), 0.7);
        for (int i = 0; i < frames; ++i) {
            const double vib = 1.0 + 0.003 * synth_sin(5.5 * i * dt);
            const double v = a.Next(hz * vib) + b.Next(hz * 1.004 * vib) + c.Next(hz * 0.996 * vib);
            out[size_t(i)] = float(0.22 * filter.Low(v) * gate.Next());
        }
        break;
    }
    case MusicVoice::Pad: {
        // Two triangles 0.6 percent apart beat slowly against each other, and a sine an octave
        // below gives them body.
        SynthOsc a(rate, SynthWave::Triangle), b(rate, SynthWave::Triangle, 0.5), sub(rate, SynthWave::Sine);
        for (int i = 0; i < frames; ++i) {
            const double v = a.Next(hz) + b.Next(hz * 1.006) + 0.5 * sub.Next(hz * 0.5);
            out[size_t(i)] = float(0.25 * v * gate.Next());
        }
        break;
    }
    case MusicVoice::Flute: {
        SynthOsc tone(rate, SynthWave::Sine), over(rate, SynthWave::Sine);
        SynthNoise noise(seed);
        // A narrow band at the note's own pitch, so the breath noise sounds as part of the tone
        // and not as hiss beside it.
        SynthSvf breath(rate, limit_cutoff(hz, rate), 6.0);
        for (int i = 0; i < frames; ++i) {
            const double t = i * dt;
            const double vib = t > 0.15 ? 1.0 + 0.005 * synth_sin(5.0 * t) : 1.0;
            const double v = tone.Next(hz * vib) + 0.15 * over.Next(2 * hz * vib) + 0.12 * breath.Band(noise.Next());
            out[size_t(i)] = float(0.55 * v * gate.Next());
        }
        break;
    }
    case MusicVoice::Lead: {
        SynthOsc square(rate, SynthWave::Square);
        SynthSvf filter(rate, limit_cutoff(hz * 5.0, rate), 0.7);
        for (int i = 0; i < frames; ++i) {
            const double t = i * dt;
            const double vib = t > 0.12 ? 1.0 + 0.006 * synth_sin(6.0 * t) : 1.0;
            out[size_t(i)] = float(0.35 * filter.Low(square.Next(hz * vib)) * gate.Next());
        }
        break;
    }
    case MusicVoice::Synth: {
        SynthOsc saw(rate, SynthWave::Saw);
        SynthSvf filter(rate, limit_cutoff(hz * 8.0, rate), 3.0);
        // The cutoff falls from 10 times the note's frequency to 1.5 times, which makes the bright
        // start. It replaces the filter's initial cutoff before the first sample is filtered.
        SynthSweep cutoff(rate, limit_cutoff(hz * 10.0, rate), limit_cutoff(hz * 1.5, rate), 0.25);
        for (int i = 0; i < frames; ++i) {
            filter.SetCutoff(cutoff.Next());
            out[size_t(i)] = float(0.35 * filter.Low(saw.Next(hz)) * gate.Next());
        }
        break;
    }
    case MusicVoice::Bass: {
        SynthOsc sine(rate, SynthWave::Sine), tri(rate, SynthWave::Triangle);
        for (int i = 0; i < frames; ++i)
            out[size_t(i)] = float((0.8 * sine.Next(hz) + 0.35 * tri.Next(hz * 2)) * gate.Next());
        break;
    }
    case MusicVoice::Tuba: {
        SynthOsc saw(rate, SynthWave::Saw);
        SynthSvf filter(rate, limit_cutoff(hz * 2.5, rate), 0.8);
        for (int i = 0; i < frames; ++i)
            out[size_t(i)] = float(0.8 * filter.Low(saw.Next(hz)) * gate.Next());
        break;
    }
    case MusicVoice::SynthBass: {
        SynthOsc square(rate, SynthWave::Square);
        SynthSvf filter(rate, limit_cutoff(1200, rate), 2.5);
        // Starts at a fixed 1800 Hz, so each bass note opens with a similar bite, and sinks to
        // twice the note's own frequency.
        SynthSweep cutoff(rate, limit_cutoff(1800, rate), limit_cutoff(hz * 2.0, rate), 0.2);
        for (int i = 0; i < frames; ++i) {
            filter.SetCutoff(cutoff.Next());
            out[size_t(i)] = float(0.6 * filter.Low(square.Next(hz)) * gate.Next());
        }
        break;
    }
    default: break;
    }
    return out;
}

// One drum hit: 0 kick, 1 snare, 2 hat, in the voice of a kit, hand percussion or a drum machine.
std::vector<float> render_drum(MusicVoice set, int drum, int rate, uint32_t seed) {
    // The drum number picks the branch and the set only changes figures inside it. Unlike pitched
    // notes, a hit ignores the written length and plays out in full.
    const double dt = 1.0 / rate;
    SynthNoise noise(seed);
    // Gives the factor per sample that reaches a thousandth, or -60 dB, after t60 seconds; the
    // constant is the natural logarithm of 1000.
    auto decay = [rate](double t60) { return synth_exp(-6.907755278982137 / (t60 * rate)); };
    std::vector<float> out;
    if (drum == 0) {
        const bool hand = set == MusicVoice::Perc;
        const bool machine = set == MusicVoice::Electro;
        // Used both as buffer length and as decay time, so the hit is already 60 dB down where the
        // buffer ends and no release is needed.
        const double len = machine ? 0.7 : (hand ? 0.15 : 0.35);
        out.assign(size_t(len * rate), 0.0f);
        // The quick drop in pitch makes the thump. A hand drum falls only from 130 to 85 Hz, while
        // the other two go down to 46.
        SynthSweep pitch(rate, hand ? 130.0 : (machine ? 110.0 : 150.0), hand ? 85.0 : 46.0, machine ? 0.06 : 0.1);
        SynthOsc body(rate, SynthWave::Sine);
        double level = 1.0;
        const double fall = decay(len);
        for (size_t i = 0; i < out.size(); ++i) {
            // A noise click over the first 2 ms marks the stroke: 44 samples at 22050 Hz.
            const double click = i < size_t(rate / 500) ? 0.3 * noise.Next() : 0.0;
            out[i] = float((body.Next(pitch.Next()) + click) * level);
            level *= fall;
        }
    } else if (drum == 1) {
        const double len = set == MusicVoice::Perc ? 0.08 : 0.2;
        out.assign(size_t(len * rate), 0.0f);
        SynthSvf band(rate, limit_cutoff(set == MusicVoice::Electro ? 1300 : 1900, rate), 0.8);
        SynthOsc tone(rate, SynthWave::Sine);
        double level = 1.0;
        const double fall = decay(len);
        for (size_t i = 0; i < out.size(); ++i) {
            double v;
            if (set == MusicVoice::Perc) {
                v = 0.7 * tone.Next(1250.0) + 0.2 * band.Band(noise.Next());
            } else if (set == MusicVoice::Electro) {
                // A clap: three bursts close together, then the tail.
                const double t = i * dt;
                // Each 10 ms of the first 30 is loud for 4 ms and a quarter as loud for the rest.
                // At 12 ms, 12 % 10 = 2 gives 1.0; at 17 ms, 7 gives 0.25. After 30 ms the level
                // stays at 0.6 and only the decay shapes it.
                const double burst = t < 0.03 ? (int(t * 1000) % 10 < 4 ? 1.0 : 0.25) : 0.6;
                v = burst * band.Band(noise.Next()) * 1.6;
            } else {
                v = 0.9 * band.Band(noise.Next()) + 0.45 * tone.Next(190.0);
            }
            out[i] = float(v * level);
            level *= fall;
        }
    } else {
        const double len = set == MusicVoice::Perc ? 0.09 : 0.05;
        out.assign(size_t(len * rate), 0.0f);
        SynthSvf high(rate, limit_cutoff(set == MusicVoice::Perc ? 4500 : 7500, rate), 0.7);
        double level = 1.0;
        const double fall = decay(len);
        for (size_t i = 0; i < out.size(); ++i) {
            // Hand percussion swells over its first 10 ms, like a shaker; the other sets start at
            // full level at once.
            const double rise = set == MusicVoice::Perc && i < size_t(rate / 100) ? double(i) / (rate / 100) : 1.0;
            out[i] = float(high.High(noise.Next()) * level * rise);
            level *= fall;
        }
    }
    return out;
}

// ---- Composer -----------------------------------------------------------------------------------------

// The rhythms of a bar's melody: onsets in sixteenths.
struct Rhythm {
    // How many entries of m_At count; the others are zero and must not be read as onsets. Every
    // rhythm starts at 0, so each bar opens with a note.
    int m_Count;
    int m_At[8];
};
// MakeMotif holds the lengths of these four tables as plain numbers, so adding or removing a
// rhythm means changing its choices line too.
constexpr Rhythm RHYTHMS_FOUR_QUICK[] = {{4, {0, 4, 8, 12}},     {5, {0, 4, 6, 8, 12}},      {6, {0, 2, 4, 8, 10, 12}},
                                         {5, {0, 6, 8, 12, 14}}, {6, {0, 4, 8, 10, 12, 14}}, {5, {0, 3, 6, 8, 12}}};
constexpr Rhythm RHYTHMS_FOUR_SLOW[] = {{2, {0, 8}}, {3, {0, 4, 8}}, {3, {0, 8, 12}}, {3, {0, 4, 12}}, {2, {0, 12}}};
constexpr Rhythm RHYTHMS_THREE_QUICK[] = {{3, {0, 4, 8}}, {4, {0, 4, 6, 8}}, {4, {0, 2, 4, 8}}, {3, {0, 8, 10}}};
constexpr Rhythm RHYTHMS_THREE_SLOW[] = {{1, {0}}, {2, {0, 8}}, {2, {0, 4}}, {3, {0, 4, 8}}};

// Builds the note list for one tune. It keeps references to the row and style, so both must
// outlive it, and the notes end up grouped by phrase rather than sorted by time.
struct Composer {
    const MusicRow& m_Row;
    const MusicStyle& m_Style;
    int m_StepsPerBar;
    // The length of one sixteenth: at tempo 120 it is 60 / 120 / 4 = 0.125.
    double m_Step;  // seconds
    std::vector<Note> m_Notes;
    SynthNoise m_Random;

    // The seed is mixed with a constant, so seed 0 also gives a usable start. The same row always
    // yields the same notes.
    Composer(const MusicRow& row, const MusicStyle& style)
        : m_Row(row),
          m_Style(style),
          m_StepsPerBar(row.m_Meter * 4),
          m_Step(60.0 / row.m_Tempo / 4.0),
          m_Random(0x9E3779B97F4A7C15ull ^ row.m_Seed) {}

    double StepTime(int bar, int step) const {
        // Swing moves only the step halfway through a beat, by a third of a sixteenth. At tempo
        // 120 step 2 falls at 0.291 seconds instead of 0.25; steps 1 and 3 stay in place.
        double t = (double(bar) * m_StepsPerBar + step) * m_Step;
        if (m_Style.m_Swing && step % 4 == 2)
            t += m_Step * 0.33;
        return t;
    }
    // Varies loudness slightly between notes. Callers evaluate it before Add looks at the voice,
    // so silencing a part uses up the same draws and leaves the other parts unchanged.
    double Humanise() { return 0.9 + 0.1 * m_Random.Unit(); }

    // The one place where notes enter the list. Position and length come in sixteenths and are
    // turned into seconds here; a part whose voice is None is dropped.
    void Add(int part, int bar, int step, double steps, double midi, double velocity) {
        const MusicVoice v = m_Row.m_Voices[part];
        if (v == MusicVoice::None)
            return;
        m_Notes.push_back({v, part, StepTime(bar, step), steps * m_Step, midi, velocity});
    }

    // The plan of an eight-bar phrase without pitches: which rhythm each bar uses, and by how many
    // scale steps each note moves. Melody fits it to the chords, so one motif can sound different
    // over another progression.
    struct Motif {
        int m_Rhythm[8];
        int m_Moves[8][8];
    };

    Motif MakeMotif() {
        Motif m{};
        const bool quick = m_Style.m_Step == 2;
        // Must equal the number of rhythms in the table that RhythmOf picks for the same metre and
        // pace, or the index would run past it.
        const int choices = m_Row.m_Meter == 4 ? (quick ? 6 : 5) : 4;
        // Repeated entries act as weights: half of the ten are single steps and only two are leaps
        // of three, so tunes move mostly by neighbours.
        static constexpr int MOVES[] = {1, -1, 2, -2, 1, -1, 0, 3, -3, 1};
        // Draws values for all eight bars, including those overwritten below, so the number of
        // calls does not depend on the form.
        for (int b = 0; b < 8; ++b) {
            m.m_Rhythm[b] = int(m_Random.Below(uint32_t(choices)));
            for (int k = 0; k < 8; ++k)
                m.m_Moves[b][k] = MOVES[m_Random.Below(10)];
        }
        // Bars 3-4 answer 1-2, bar 7 returns to bar 1.
        m.m_Rhythm[2] = m.m_Rhythm[0];
        // Only the rhythm is copied here. Bar 4 keeps its own moves, so the answer begins like the
        // question but ends differently.
        m.m_Rhythm[3] = m.m_Rhythm[1];
        m.m_Rhythm[6] = m.m_Rhythm[0];
        for (int k = 0; k < 8; ++k) {
            m.m_Moves[2][k] = m.m_Moves[0][k];
            m.m_Moves[6][k] = m.m_Moves[0][k];
        }
        return m;
    }

    // The choice must come from a motif made for the same row and style, as the tables differ in
    // length.
    const Rhythm& RhythmOf(int choice) const {
        const bool quick = m_Style.m_Step == 2;
        if (m_Row.m_Meter == 4)
            return quick ? RHYTHMS_FOUR_QUICK[choice] : RHYTHMS_FOUR_SLOW[choice];
        return quick ? RHYTHMS_THREE_QUICK[choice] : RHYTHMS_THREE_SLOW[choice];
    }

    bool Avoided(int index) const {
        if (!m_Style.m_Pentatonic)
            return false;
        // Five notes of the seven: no fourth and seventh over a major third, else no second and sixth.
        const int d = wrap7(index);
        // Looks at the scale's third step, four semitones in the major-like scales and three in
        // the minor-like ones, and so works for all seven scales.
        const bool major = SCALE_STEPS[int(m_Row.m_Scale)][2] == 4;
        return major ? (d == 3 || d == 6) : (d == 1 || d == 5);
    }

    // The index is passed by reference and carries on from phrase to phrase, so a new phrase
    // starts near where the last one ended.
    void Melody(int firstBar, int bars, const Motif& motif, int (&progression)[8], int& index) {
        for (int b = 0; b < bars; ++b) {
            const int bar = firstBar + b;
            const int degree = progression[b % 8];
            const bool last = b % 8 == 7;
            if (last) {
                // The phrase ends on the tonic, held.
                index = nearest_chord_index(index, 1, false);
                // Walks down to the tonic from the chord note just found: 5 becomes 4 and then 0,
                // while 6 becomes 7, which already is a tonic.
                while (wrap7(index) != 0)
                    --index;
                Add(0, bar, 0, m_StepsPerBar * 0.9, scale_note(m_Row, index), 0.9);
                continue;
            }
            const Rhythm& r = RhythmOf(motif.m_Rhythm[b % 8]);
            for (int k = 0; k < r.m_Count; ++k) {
                const int at = r.m_At[k];
                // A note reaches to the next onset, or to the bar line for the last one, and
                // sounds for 85 percent of that so repeated notes stay apart.
                const int next = k + 1 < r.m_Count ? r.m_At[k + 1] : m_StepsPerBar;
                if (k == 0) {
                    // The first note of each bar always belongs to the chord, whatever the motif's
                    // first move says.
                    index = nearest_chord_index(index, degree, m_Style.m_Sevenths);
                } else {
                    index += motif.m_Moves[b % 8][k];
                    // Notes on a beat are pulled to the chord and those between beats may pass
                    // through. A passing note on an avoided step goes one further the same way: in
                    // a major scale 4 with move -1 lands on 3 and ends on 2.
                    if (at % 4 == 0)
                        index = nearest_chord_index(index, degree, m_Style.m_Sevenths);
                    else if (Avoided(index))
                        index += motif.m_Moves[b % 8][k] >= 0 ? 1 : -1;
                }
                // Keep to about an octave and a half above the tonic.
                if (index > 11)
                    index -= 7;
                // Moves by a whole octave, so the note keeps its place in the chord. A move
                // changes the index by four at most, so one shift is enough to bring it back into
                // 0-11.
                if (index < 0)
                    index += 7;
                Add(0, bar, at, (next - at) * 0.85, scale_note(m_Row, index), (at == 0 ? 1.0 : 0.85) * Humanise());
            }
        }
    }

    // Fills three or four entries of out and returns how many, so callers must not read past that
    // count. The -7 puts chords an octave under the melody's tonic: degree 1 in C major gives 48,
    // 52, 55.
    int Chord(int degree, int (&out)[4]) const {
        const int n = m_Style.m_Sevenths ? 4 : 3;
        for (int i = 0; i < n; ++i)
            out[i] = scale_note(m_Row, degree - 1 + 2 * i - 7);
        return n;
    }

    void Accompaniment(int bar, int degree) {
        int chord[4];
        const int n = Chord(degree, chord);
        const int beats = m_Row.m_Meter;
        switch (m_Style.m_Comp) {
        case COMP_PAD:
            for (int i = 0; i < n; ++i)
                Add(1, bar, 0, m_StepsPerBar, chord[i], 0.7);
            break;
        // Plays halfway through each beat, on the very steps that swing delays.
        case COMP_STABS:
            for (int beat = 0; beat < beats; ++beat)
                for (int i = 0; i < n; ++i)
                    Add(1, bar, beat * 4 + 2, 1.2, chord[i], 0.75 * Humanise());
            break;
        case COMP_OOMPAH:
            // Leaves the first beat to the bass: beats 2 and 4 in four-four time, beats 2 and 3 in
            // three-four.
            for (int beat = 1; beat < beats; beat += (beats == 4 ? 2 : 1))
                for (int i = 0; i < n; ++i)
                    Add(1, bar, beat * 4, 2.0, chord[i], 0.8 * Humanise());
            break;
        case COMP_ARPEGGIO:
            for (int s = 0; s < m_StepsPerBar; s += 2) {
                // Runs up the chord and back without repeating either end. Three notes give 0, 1,
                // 2, 1 and four give 0, 1, 2, 3, 2, 1; the figure starts afresh with each bar.
                const int k = (s / 2) % (2 * n - 2);
                const int i = k < n ? k : 2 * n - 2 - k;
                Add(1, bar, s, 1.8, chord[i], (s % 4 == 0 ? 0.85 : 0.7) * Humanise());
            }
            break;
        case COMP_STRUM:
            for (int beat = 0; beat < beats; ++beat)
                for (int i = 0; i < n; ++i)
                    Add(1, bar, beat * 4, 3.0, chord[i], (beat == 0 ? 0.85 : 0.7) * Humanise());
            break;
        }
    }

    void Bass(int bar, int degree, int nextDegree) {
        // The -14 sets the line two octaves under the melody's tonic, so degree 1 in C major is
        // MIDI note 36.
        const int root = scale_note(m_Row, degree - 1 - 14);
        const int third = scale_note(m_Row, degree - 1 + 2 - 14);
        const int fifth = scale_note(m_Row, degree - 1 + 4 - 14);
        const int nextRoot = scale_note(m_Row, nextDegree - 1 - 14);
        const int beats = m_Row.m_Meter;
        switch (m_Style.m_Bass) {
        case BASS_QUARTERS:
            for (int beat = 0; beat < beats; ++beat)
                Add(2, bar, beat * 4, 3.2, root, beat == 0 ? 1.0 : 0.85);
            break;
        case BASS_ROOT_FIFTH:
            // In three-four there is one note per bar, root in even bars and fifth in odd ones.
            // Bars count from the intro, so the tune's first bar, number 1, takes the fifth.
            Add(2, bar, 0, beats == 4 ? 6.0 : 3.5, (beats == 3 && bar % 2 == 1) ? fifth : root, 1.0);
            if (beats == 4)
                Add(2, bar, 8, 6.0, fifth, 0.9);
            break;
        case BASS_WALKING: {
            // The last beat leads into the next bar from a semitone away, below if the next root
            // is higher and above otherwise. From 36 to 41 it plays 40; for a repeated 36 it plays
            // 37.
            const int walk[4] = {root, third, fifth, nextRoot + (nextRoot > root ? -1 : 1)};
            // In three-four the fifth is dropped and not the leading note, since the last beat
            // always takes walk[3].
            for (int beat = 0; beat < beats; ++beat)
                Add(2, bar, beat * 4, 3.5, beat == beats - 1 ? walk[3] : walk[beat], 0.9 * Humanise());
            break;
        }
        case BASS_OCTAVES:
            for (int s = 0; s < m_StepsPerBar; s += 2)
                Add(2, bar, s, 1.6, (s / 2) % 2 ? root + 12 : root, (s % 4 == 0 ? 1.0 : 0.8));
            break;
        case BASS_HELD: Add(2, bar, 0, m_StepsPerBar * 0.95, root, 0.9); break;
        case BASS_FUNK: {
            static constexpr int at[5] = {0, 3, 6, 10, 11};
            const int notes[5] = {root, root + 12, fifth, root, root + 12};
            for (int i = 0; i < 5; ++i)
                if (at[i] < m_StepsPerBar)
                    Add(2, bar, at[i], 1.5, notes[i], i == 0 ? 1.0 : 0.8);
            break;
        }
        case BASS_OFFBEAT:
            Add(2, bar, 0, 3.0, root, 1.0);
            Add(2, bar, 6, 2.0, fifth, 0.85);
            if (m_StepsPerBar > 10)
                Add(2, bar, 10, 2.0, root, 0.85);
            break;
        }
    }

    void Drums(int bar) {
        const DrumBar& d = DRUM_BARS[m_Style.m_Drums];
        const char* const* lines = m_Row.m_Meter == 4 ? d.m_Four : d.m_Three;
        for (int drum = 0; drum < 3; ++drum) {
            const char* line = lines[drum];
            // Stops at the end of the string as well as of the bar, which is how the empty
            // patterns play nothing. The drum number travels in the pitch field.
            for (int s = 0; line[s] != '\0' && s < m_StepsPerBar; ++s)
                if (line[s] != '.')
                    Add(3, bar, s, 1.0, drum, (line[s] == 'x' ? 1.0 : 0.55) * Humanise());
        }
    }

    // An intro bar, A twice, then B over the progression's second half first, then A again, to
    // the length.
    void Compose(int bars) {
        // Both motifs are drawn before any loudness, so the melody's plan depends only on the seed
        // and style, and a shorter render opens with the same notes.
        int progressionA[8];
        int progressionB[8];
        for (int i = 0; i < 8; ++i) {
            progressionA[i] = m_Style.m_Progression[i];
            // Starts the contrasting part from the second half: 1 5 6 4 1 4 5 1 becomes 1 4 5 1 1
            // 5 6 4, and the last chord is then set to 1 so the phrase closes at home.
            progressionB[i] = m_Style.m_Progression[(i + 4) % 8];
        }
        progressionB[7] = 1;
        const Motif a = MakeMotif();
        const Motif b = MakeMotif();
        // The order of phrases, A A B A, repeated as long as needed. The phrase starting at bar 17
        // gives (16 / 8) % 4 = 2 and is the B.
        static constexpr bool FORM_B[4] = {false, false, true, false};
        // Starts on the fifth of the scale, near the middle of the melody's range.
        int index = 4;
        // A bar of the tonic chord before the tune sets its key.
        Accompaniment(0, 1);
        Bass(0, 1, progressionA[0]);
        Drums(0);
        for (int first = 1; first < bars; first += 8) {
            const bool isB = FORM_B[((first - 1) / 8) % 4];
            int(&progression)[8] = isB ? progressionB : progressionA;
            // The last phrase is cut to the bars that remain, so a tune may stop before the
            // closing tonic bar.
            const int count = bars - first < 8 ? bars - first : 8;
            Melody(first, count, isB ? b : a, progression, index);
            for (int k = 0; k < count; ++k) {
                const int degree = progression[k];
                Accompaniment(first + k, degree);
                // The bar after the eighth is taken from the start of the same progression, even
                // when the next phrase uses the other one.
                Bass(first + k, degree, progression[(k + 1) % 8]);
                Drums(first + k);
            }
        }
    }
};

// Balance between the parts, indexed by part number; the drums are then scaled once more by drum
// number.
constexpr double PART_GAIN[4] = {0.5, 0.2, 0.45, 0.4};
constexpr double DRUM_GAIN[3] = {1.0, 0.7, 0.35};

SynthBuffer render_tune(const MusicRow& row, int seconds) {
    const int rate = music_track_rate(row.m_Track);
    const MusicStyle& style = STYLES[row.m_Kind == MusicKind::Title ? TITLE_STYLE : row.m_Style];
    Composer composer(row, style);
    const double barSeconds = 60.0 / row.m_Tempo * row.m_Meter;
    // One bar more than fit whole, so the music reaches the end: 60 seconds at tempo 120 in
    // four-four are 30 bars, and 31 are composed.
    const int bars = int(seconds / barSeconds) + 1;
    composer.Compose(bars);
    SynthBuffer buffer(rate, 1, seconds * rate);
    uint32_t seed = row.m_Seed * 2654435761u;
    for (const Note& n : composer.m_Notes) {
        // Steps the seed for every note, needed or not, so each gets its own noise and two equal
        // drum hits differ. The unsigned arithmetic is meant to wrap.
        seed = seed * 1664525u + 1013904223u;
        std::vector<float> samples =
            n.m_Part == 3 ? render_drum(n.m_Voice, int(n.m_Midi), rate, seed) : render_pitched(n, rate, seed);
        const double gain = PART_GAIN[n.m_Part] * n.m_Velocity * (n.m_Part == 3 ? DRUM_GAIN[int(n.m_Midi)] : 1.0);
        synth_mix(buffer, int(n.m_Start * rate), samples.data(), int(samples.size()), gain);
    }
    // A 5 ms fade avoids a click at one end. The other gets two seconds in tunes of at least 30
    // seconds, and a quarter of a second in short ones, where two would take up too much.
    synth_fade_ends(buffer, rate / 200, seconds >= 30 ? rate * 2 : rate / 4);
    // Comes last because overlapping notes add up freely until here, and the fades could otherwise
    // alter the peak.
    synth_normalise(buffer, MUSIC_PEAK_DB);
    return buffer;
}

// Babble: talkers whose syllables are noise through two moving vowel bands, with a low
// room rumble under them; rendered past the loop and cross-faded into its start.
SynthBuffer render_crowd(const MusicRow& row) {
    const int rate = music_track_rate(row.m_Track);
    const int loop = row.m_Seconds * rate;
    // Half a second of extra sound to blend into the start. The table allows no loop under one
    // second, so the fade is never longer than half the loop.
    const int fade = rate / 2;
    SynthBuffer rendered(rate, 1, loop + fade);
    // Shared by all talkers for timing and vowels, while each has its own noise below; otherwise
    // syllables that overlap would be copies of one signal.
    SynthNoise random(0xC0FFEEull ^ row.m_Seed);
    constexpr int TALKERS = 14;
    std::vector<float> voice(rendered.m_Samples.size());
    for (int talker = 0; talker < TALKERS; ++talker) {
        SynthNoise noise(row.m_Seed * 31u + uint32_t(talker) + 1);
        SynthSvf f1(rate, 500, 4.0), f2(rate, 1500, 5.0);
        // Shifts both vowel bands of one talker together, so each keeps the same voice size
        // through all syllables.
        const double pitch = 0.8 + 0.4 * random.Unit();
        // Staggers the entries within the first half second, so the talkers don't all begin at
        // once.
        int frame = int(random.Below(uint32_t(rate / 2)));
        // The buffer is reused between talkers; without clearing, the last talker's syllables
        // would remain in this one's pauses.
        std::fill(voice.begin(), voice.end(), 0.0f);
        // Each round moves ahead by at least 0.09 seconds of syllable, so the loop always ends.
        while (frame < int(voice.size())) {
            const int length = int((0.09 + 0.2 * random.Unit()) * rate);
            const double v1 = (350 + 450 * random.Unit()) * pitch;
            const double v2 = (1000 + 1300 * random.Unit()) * pitch;
            const double loud = 0.4 + 0.6 * random.Unit();
            f1.SetCutoff(limit_cutoff(v1, rate));
            f2.SetCutoff(limit_cutoff(v2, rate));
            for (int i = 0; i < length && frame + i < int(voice.size()); ++i) {
                const double x = double(i) / length;
                // Rises over the first fifth of the syllable and falls evenly to zero, meeting at
                // 1.0 where x is 0.2. Starting and ending at zero keeps syllables from clicking.
                const double shape = x < 0.2 ? x / 0.2 : (1.0 - x) / 0.8;
                const double n = noise.Next();
                voice[size_t(frame + i)] = float(loud * shape * (f1.Band(n) + 0.6 * f2.Band(n)));
            }
            // About one pause in five may last up to half a second, like the end of a sentence;
            // the others stay under a tenth.
            frame += length + int((0.02 + (random.Below(5) == 0 ? 0.5 : 0.08) * random.Unit()) * rate);
        }
        synth_mix(rendered, 0, voice.data(), int(voice.size()), 0.3);
    }
    SynthNoise room(row.m_Seed + 7);
    SynthSvf rumble(rate, 180, 0.7);
    for (float& s : rendered.m_Samples)
        s += float(0.25 * rumble.Low(room.Next()));
    // Joins before normalising, since blending the overlap can change the peak.
    SynthBuffer looped = synth_loop_seam(rendered, loop, fade);
    synth_normalise(looped, MUSIC_PEAK_DB);
    return looped;
}

const char* title_of(const MusicRow& row) {
    if (row.m_Kind == MusicKind::Crowd)
        return "Crowd";
    // A title row has no style number of its own, so the name is taken from the fixed entry.
    if (row.m_Kind == MusicKind::Title)
        return STYLES[TITLE_STYLE].m_Name;
    return STYLES[row.m_Style].m_Name;
}

}  // namespace

bool music_table_parse(const std::string& text, const std::string& fileName, std::vector<MusicRow>& rows,
                       std::string& error) {
    // Clears rows first, so nothing from an earlier call remains. On failure it keeps the rows
    // read before the bad line, so callers must go by the result.
    rows.clear();
    int lineNumber = 0;
    // Holds the line where each track was found. Lines count from 1, so 0 can mean not seen.
    int seen[MUSIC_TRACK_COUNT] = {};
    for (const std::string& raw : split(text, '\n')) {
        ++lineNumber;
        // Cuts the line at the first '#'. Without one, find returns npos and substr keeps the
        // whole line.
        const std::string line = raw.substr(0, raw.find('#'));
        const std::vector<std::string> w = words(line);
        if (w.empty())
            continue;
        MusicRow row;
        row.m_Line = lineNumber;
        const std::string reason = parse_row(w, row);
        // The reason is tested first because m_Track is only known to be a valid index once the
        // row has been accepted.
        if (reason.empty() && seen[row.m_Track] != 0) {
            error = fileName + ":" + std::to_string(lineNumber) + ": track " + std::to_string(row.m_Track) +
                    " already has a row (line " + std::to_string(seen[row.m_Track]) + ")";
            return false;
        }
        if (!reason.empty()) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + reason;
            return false;
        }
        seen[row.m_Track] = lineNumber;
        rows.push_back(row);
    }
    // The table must cover each slot that has a recording, so a forgotten track is an error and
    // not a silent gap. The message gives the file's last line, as no single row is at fault.
    for (int track = 0; track < MUSIC_TRACK_COUNT; ++track)
        if (!hud_music_slot_empty(track) && seen[track] == 0) {
            error = fileName + ":" + std::to_string(lineNumber) + ": no row for track " + std::to_string(track);
            return false;
        }
    return true;
}

// The rate belongs to the track, not the table. It sets the size of the buffer, the rate in the
// file and the ceiling for filters, so changing it alters the sound too.
int music_track_rate(int track) {
    if (track == MUSIC_CROWD_TRACK)
        return 22050;
    if (track <= 12 || track == 39)
        return 22050;
    if (track == 13)
        return 11025;
    return 44100;
}

SynthBuffer music_render(const MusicRow& row, int seconds) {
    // The crowd ignores the requested length, because cutting a loop would break its seam.
    if (row.m_Kind == MusicKind::Crowd)
        return render_crowd(row);
    // Zero or less asks for the full length, and longer requests are cut to it, so seconds can
    // only shorten a tune.
    if (seconds <= 0 || seconds > row.m_Seconds)
        seconds = row.m_Seconds;
    return render_tune(row, seconds);
}

// The kind is tested first because the style number is only filled in for tunes.
bool music_row_swings(const MusicRow& row) { return row.m_Kind == MusicKind::Tune && STYLES[row.m_Style].m_Swing; }

std::string music_file_name(int track) {
    char name[32];
    // Uses the HUD's own format, so the file names agree with the ones the game builds.
    std::snprintf(name, sizeof name, HUD_MUSIC_NAME_FORMAT, track);
    return std::string(name) + ".ogg";
}

bool music_file_bytes(const MusicRow& row, int seconds, std::string& bytes, std::string& error) {
    // Touches nothing but its arguments and locals, which lets music_make_all run it on several
    // threads at once.
    const SynthBuffer buffer = music_render(row, seconds);
    SoundPcm pcm;
    pcm.m_Rate = buffer.m_Rate;
    pcm.m_Channels = 1;
    pcm.m_Samples = synth_to_pcm16(buffer);
    const std::string name = music_file_name(row.m_Track);
    // The stream's serial is asked for by file name alone, with no clock or counter involved,
    // which suits the write-if-changed step later.
    return soundgen_encode_ogg(pcm, soundgen_serial(name), title_of(row), 0.2f, bytes, error);
}

bool music_make_all(const std::string& tablePath, const std::string& folder, int seconds, int jobs, std::string& error,
                    int* written) {
    std::string text;
    if (!tool_read_file(tablePath, text, error))
        return false;
    std::vector<MusicRow> rows;
    if (!music_table_parse(text, tablePath, rows, error))
        return false;
    // Sized before the threads start, so each worker writes only its own elements and the vectors
    // never grow while shared. No lock is needed.
    std::vector<std::string> files(rows.size());
    std::vector<std::string> errors(rows.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each increment hands out a different row, so no two workers share one. Quick rows free a
        // worker for the next, which evens out tunes of different length.
        for (size_t i = next++; i < rows.size(); i = next++)
            if (!music_file_bytes(rows[i], seconds, files[i], errors[i]))
                errors[i] = music_file_name(rows[i].m_Track) + ": " + errors[i];
    };
    if (jobs < 1)
        jobs = 1;
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread does a share as well; with one job no thread is
    // started.
    for (int j = 1; j < jobs; ++j)
        threads.emplace_back(work);
    work();
    // All threads must have finished before errors and files are read.
    for (std::thread& t : threads)
        t.join();
    // Reports the first failure in table order, whichever thread met it first. No file has been
    // written yet at this point, so a failed render leaves the folder as it was.
    for (const std::string& e : errors)
        if (!e.empty()) {
            error = e;
            return false;
        }
    int count = 0;
    std::string manifest;
    for (size_t i = 0; i < rows.size(); ++i) {
        bool changed = false;
        const std::string name = music_file_name(rows[i].m_Track);
        // Leaves unchanged files alone and counts only real changes, so a repeated run with the
        // same table can report zero.
        if (!soundgen_write_if_changed(folder + "/" + name, files[i], &changed, error))
            return false;
        count += changed ? 1 : 0;
        // Lists every track, changed or not, in table order.
        manifest += name + "\n";
    }
    // Written last, so a failed track write returns before the manifest is touched. It is not
    // included in the count.
    if (!soundgen_write_if_changed(folder + "/music.manifest", manifest, nullptr, error))
        return false;
    // Set only on success; after a failure the caller's number is unchanged. Pass null when the
    // count is of no interest.
    if (written != nullptr)
        *written = count;
    return true;
}
