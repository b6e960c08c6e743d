#pragma once
// The game's music: a table of tracks (music.txt), a small composer and the files.
//
// A ride tune is made of a style (its chord progression, bass, accompaniment and drum
// patterns, from the style table below), the row's tempo, key, scale, metre and four
// voices (melody, accompaniment, bass, drums), and a seed that picks the melody. The title
// tune is written twice with one seed and two sets of voices; the crowd murmur is a
// seamless loop of babble. Everything comes from the synthesiser: the same row gives the
// same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/SoundSynth.h"

enum class MusicKind { Tune, Title, Crowd };

enum class MusicVoice {
    None,
    Organ,
    Piano,
    Pluck,
    Bell,
    Brass,
    Strings,
    Pad,
    Flute,
    Lead,
    Synth,
    Bass,
    Tuba,
    SynthBass,
    Kit,
    Perc,
    Electro,
};

enum class MusicScale { Major, Minor, Dorian, Mixolydian, Lydian, Phrygian, Harmonic };

struct MusicRow {
    int m_Track = -1;
    MusicKind m_Kind = MusicKind::Tune;
    int m_Style = -1;  // ride tunes only
    int m_Tempo = 120;
    int m_Key = 0;  // pitch class of the tonic, C = 0
    MusicScale m_Scale = MusicScale::Major;
    int m_Meter = 4;              // beats in a bar: 3 or 4
    MusicVoice m_Voices[4] = {};  // melody, accompaniment, bass, drums
    int m_Seconds = 0;            // full length
    uint32_t m_Seed = 0;
    int m_Line = 0;  // in the table, for messages
};

inline constexpr int MUSIC_TRACK_COUNT = 48;
inline constexpr int MUSIC_STYLE_COUNT = 33;
inline constexpr int MUSIC_CROWD_TRACK = 46;
inline constexpr double MUSIC_PEAK_DB = -1.5;

// Parses the table. Every track 0-47 but the empty ones must have exactly one row of the
// right kind and style; false with "file:line: reason" in `error` otherwise.
bool music_table_parse(const std::string& text, const std::string& fileName, std::vector<MusicRow>& rows,
                       std::string& error);

// The sample rate of a track's file: half the game's byte rate for the track (16-bit mono),
// 22050 for the crowd.
int music_track_rate(int track);

// The track's samples. `seconds` shorter than the row's length renders only the start (a
// whole loop for the crowd, whatever is asked).
SynthBuffer music_render(const MusicRow& row, int seconds);

// Whether the row's style swings its eighths (the second of each pair a little late).
bool music_row_swings(const MusicRow& row);

// "music_nn.ogg", and the file's bytes for the row rendered for `seconds`.
std::string music_file_name(int track);
bool music_file_bytes(const MusicRow& row, int seconds, std::string& bytes, std::string& error);

// The tool: renders every row of `tablePath` (jobs threads) and writes the files that
// changed into `folder`, then "music.manifest" listing them. A refused table writes nothing.
bool music_make_all(const std::string& tablePath, const std::string& folder, int seconds, int jobs, std::string& error,
                    int* written);
