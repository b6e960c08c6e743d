// The music the build composed: every track's file, played by the sound manager, heard
// for its tempo and key, and the table's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SoundManager.h"
#include "game/core/game_audio.h"
#include "hud/HudSoundFiles.h"
#include "platform/host/AudioDecoder.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/soundgen/MusicComposer.h"

namespace {

// Reads in binary so the bytes and line ends arrive unchanged. A file that cannot be opened gives
// an empty string rather than an error, so the caller's own checks must catch it.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parses the table on the first call and keeps it for the life of the process, so the row pointers
// handed out by row_of stay valid. A parse failure is reported once, in whichever test asks first.
const std::vector<MusicRow>& table() {
    static const std::vector<MusicRow> rows = [] {
        std::vector<MusicRow> r;
        std::string error;
        EXPECT_TRUE(music_table_parse(read_text(PW_MUSIC_TABLE), "music.txt", r, error)) << error;
        return r;
    }();
    return rows;
}

// Returns null when the table has no row for the track.
const MusicRow* row_of(int track) {
    for (const MusicRow& r : table())
        if (r.m_Track == track)
            return &r;
    return nullptr;
}

std::string file_of(int track) { return std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + music_file_name(track); }

struct Decoded {
    int m_Rate = 0;
    int m_Channels = 0;
    std::vector<float> m_Mono;
};

// A file that will not open gives an empty result with a rate of 0, and callers have to look for
// that. Reading ends at the first count of zero or less, so an error midway looks like a shorter
// track.
Decoded decode(const std::string& path) {
    Decoded d;
    std::unique_ptr<host::AudioDecoder> decoder;
    if (host::audio_decoder_open(path.c_str(), decoder) != host::AudioResult::Ok)
        return d;
    d.m_Rate = decoder->Rate();
    d.m_Channels = decoder->Channels();
    std::vector<float> block(size_t(4096) * size_t(d.m_Channels));
    for (;;) {
        const int n = decoder->Read(block.data(), 4096);
        if (n <= 0)
            break;
        // Samples are interleaved and n counts frames, so stepping by the channel count keeps the
        // first channel and drops the others; nothing is mixed down.
        for (int i = 0; i < n; ++i)
            d.m_Mono.push_back(block[size_t(i * d.m_Channels)]);
    }
    return d;
}

// Decodes each track once and shares it between the tests in this process. The cache has its full
// size from the start and holds pointers, so returned references stay good as other tracks are
// added. A failed decode is kept too, as an empty result. The track must lie within 0 to
// MUSIC_TRACK_COUNT - 1.
const Decoded& decoded(int track) {
    static std::vector<std::unique_ptr<Decoded>> cache(MUSIC_TRACK_COUNT);
    if (!cache[size_t(track)])
        cache[size_t(track)] = std::make_unique<Decoded>(decode(file_of(track)));
    return *cache[size_t(track)];
}

// Onset times: where the energy of the signal's rise (its first difference, which favours
// attacks over held tones) jumps well above its level 15-20 ms before: by a factor of five,
// or of half the largest jumps' when the tune's attacks are soft.
std::vector<double> onsets(const Decoded& d) {
    const int hop = d.m_Rate / 200;  // 5 ms
    std::vector<double> energy;
    for (size_t at = 1; at + size_t(hop) <= d.m_Mono.size(); at += size_t(hop)) {
        double e = 0;
        for (size_t i = at; i < at + size_t(hop); ++i) {
            // This takes the change of the change between samples: a straight ramp adds nothing,
            // while sharp, bright movement adds a lot. Sample 1 has too little before it and
            // counts as 0.
            const double step = i >= 2 ? d.m_Mono[i] - 2.0 * d.m_Mono[i - 1] + d.m_Mono[i - 2] : 0.0;
            e += step * step;
        }
        // The logarithm turns ratios into differences, so quiet and loud passages are judged
        // alike. The small constant keeps it finite in silence.
        energy.push_back(std::log(e + 1e-9));
    }
    std::vector<double> rise(energy.size(), 0.0);
    for (size_t i = 4; i < energy.size(); ++i)
        rise[i] = energy[i] - (energy[i - 4] + energy[i - 3]) / 2.0;
    // A sorted copy, because rise itself must stay in time order for the search below.
    std::vector<double> sorted = rise;
    std::sort(sorted.begin(), sorted.end());
    // A rise of 1.6 in natural logarithm is a factor of about 5. The other limit is half of a
    // value near the top, skipping the largest 1 in 200 so a few freak jumps cannot set it: eight
    // seconds give about 1600 hops, so the 8 largest are passed over. The lower limit wins, which
    // lets soft tunes through.
    const double threshold = std::min(1.6, 0.5 * sorted[sorted.size() - 1 - sorted.size() / 200]);
    std::vector<double> times;
    double last = -1.0;
    for (size_t i = 4; i + 1 < energy.size(); ++i) {
        const double t = double(i) * hop / d.m_Rate;
        // Besides passing the threshold, the hop must be nearly as loud as the next one, so the
        // time lands near the top of the attack and not on its way up. The 60 ms gap stops one
        // attack counting twice, yet is shorter than a sixteenth at any tempo below 250.
        if (rise[i] > threshold && energy[i] >= energy[i + 1] - 0.2 && t - last > 0.06) {
            times.push_back(t);
            last = t;
        }
    }
    return times;
}

// How well onsets keep to a sixteenth-note grid of `tempo`: the length of the mean of the
// onsets' phases on that grid as unit vectors (1 when every onset is on it; near 0 when
// the grid drifts through them). Swung eighths, a third of a sixteenth late, pull it down
// but keep it peaked at the tune's tempo.
double grid_fit(const std::vector<double>& times, double tempo) {
    if (times.empty())
        return 0.0;
    // A quarter of a beat in seconds: 0.125 at tempo 120. Onsets at 0, 0.125 and 0.375 then make
    // whole turns and their unit vectors add up fully.
    const double step = 60.0 / tempo / 4.0;
    double re = 0, im = 0;
    for (double t : times) {
        re += std::cos(2.0 * M_PI * t / step);
        im += std::sin(2.0 * M_PI * t / step);
    }
    // Taking the length drops the direction, so a tune that starts late by a constant amount
    // scores as well as one starting at zero.
    return std::sqrt(re * re + im * im) / double(times.size());
}

// The tempo within a tenth of `around` whose grid the onsets keep best.
double best_tempo_near(const std::vector<double>& times, double around) {
    double best = around, bestFit = -1;
    for (double t = around * 0.9; t <= around * 1.1; t += around * 0.002) {
        const double fit = grid_fit(times, t);
        if (fit > bestFit) {
            bestFit = fit;
            best = t;
        }
    }
    return best;
}

// Energy per pitch class over the notes `low` to `high` (Goertzel at each note, windows of
// a fifth of a second: fine enough that a bass note's energy stays in its own semitone),
// from `from` to `to` seconds.
std::vector<double> chroma(const Decoded& d, double from = 0.0, double to = 1e9, int low = 43, int high = 96) {
    std::vector<double> c(12, 0.0);
    const int window = d.m_Rate / 5;
    // The default end lies far past any track, so the minimum turns it into the whole recording.
    const size_t end = std::min(d.m_Mono.size(), size_t(to * d.m_Rate));
    // The Hann taper fades each window in and out, because hard edges would smear a note's energy
    // over its neighbours.
    std::vector<double> hann(size_t(window), 0.0);
    for (int i = 0; i < window; ++i)
        hann[size_t(i)] = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (window - 1));
    // Windows do not overlap, and a last piece shorter than a window is left out, so a range under
    // a fifth of a second gives all zeros.
    for (size_t at = size_t(from * d.m_Rate); at + size_t(window) <= end; at += size_t(window)) {
        for (int midi = low; midi <= high; ++midi) {
            const double hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
            // Stops short of half the sample rate, beyond which a pitch cannot be represented.
            // Pitches rise with midi, so the remaining notes are out as well.
            if (hz >= d.m_Rate * 0.45)
                break;
            const double w = 2.0 * std::cos(2.0 * M_PI * hz / d.m_Rate);
            double s1 = 0, s2 = 0;
            for (int i = 0; i < window; ++i) {
                const double s = d.m_Mono[at + size_t(i)] * hann[size_t(i)] + w * s1 - s2;
                s2 = s1;
                s1 = s;
            }
            // The squared magnitude at this pitch, from the last two filter states. Note 60 is a C
            // and 60 % 12 is 0, so class 0 is C and class 9 is A; octaves of a note fall together.
            c[size_t(midi % 12)] += s1 * s1 + s2 * s2 - w * s1 * s2;
        }
    }
    return c;
}

// Semitones above the key for the seven notes of each scale. The MusicScale value is the row
// index, so the rows must stay in the order of that enum.
constexpr int SCALE_STEPS[7][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 9, 10}, {0, 2, 4, 5, 7, 9, 10},
    {0, 2, 4, 6, 7, 9, 11}, {0, 1, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11},
};

// The root of the row scale's tonic triad that best matches the chroma.
int heard_triad_root(const std::vector<double>& c, MusicScale scale) {
    const int* steps = SCALE_STEPS[int(scale)];
    int best = -1;
    double bestScore = -1;
    for (int root = 0; root < 12; ++root) {
        const double score = c[size_t(root)] + c[size_t((root + steps[2]) % 12)] + c[size_t((root + steps[4]) % 12)];
        if (score > bestScore) {
            bestScore = score;
            best = root;
        }
    }
    return best;
}

// The share of the chroma's energy on the notes of the scale at the key.
double share_in_scale(const std::vector<double>& c, MusicScale scale, int key) {
    double in = 0, all = 0;
    for (int pc = 0; pc < 12; ++pc)
        all += c[size_t(pc)];
    for (int i = 0; i < 7; ++i)
        in += c[size_t((key + SCALE_STEPS[int(scale)][i]) % 12)];
    return all > 0 ? in / all : 0.0;
}

// An engine whose bundle is the build's resource folder.
class ResourceFolderEngine : public FakeEngine {
public:
    ResourceFolderEngine() : FakeEngine(&m_Startup) {}
    bool GetBundleResourcePath(char* buffer, size_t capacity, const char* name, const char* extension) override {
        const int n = snprintf(buffer, capacity, "%s/%s.%s", PW_RESOURCE_DIR_DEFAULT, name, extension);
        // snprintf returns the length it wanted to write, so a path cut short by the buffer is
        // reported as a failure.
        return n > 0 && size_t(n) < capacity;
    }

private:
    // Static, so it already exists when the constructor hands its address to the base class; an
    // ordinary member would not be constructed yet at that point.
    inline static HelixEngineConfig m_Startup = helix_startup_config();
};

// Gives each test its own engine and sound manager, with output set to manual so that a test draws
// the audio itself through Render. The mode is set before the manager is created, and TearDown
// undoes the steps in reverse and puts device output back for later tests.
class MusicGen : public ::testing::Test {
protected:
    void SetUp() override {
        host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
        m_Engine = std::make_unique<ResourceFolderEngine>();
        m_Engine->Init();
        m_Manager = std::make_unique<SoundManager>();
        ASSERT_NE(m_Manager->GetSystem(), nullptr);
    }
    void TearDown() override {
        m_Manager.reset();
        m_Engine.reset();
        host::audio_kit_set_default_output(host::AudioOutputMode::Device);
    }
    void LoadAllMusic() {
        char name[32];
        for (int id = 0; id < MUSIC_TRACK_COUNT; ++id) {
            // Empty slots have no file to open, so asking for them would only produce failures.
            if (hud_music_slot_empty(id))
                continue;
            snprintf(name, sizeof name, HUD_MUSIC_NAME_FORMAT, id);
            m_Manager->CreateMusic(id, name, "ogg", 1);
        }
    }

    LogCapture m_Logs;
    std::unique_ptr<ResourceFolderEngine> m_Engine;
    std::unique_ptr<SoundManager> m_Manager;
};

}  // namespace

TEST_F(MusicGen, EveryTrackButTheEmptyOnesHasItsFileAtItsRate) {
    int files = 0;
    for (int track = 0; track < MUSIC_TRACK_COUNT; ++track) {
        std::ifstream f(file_of(track));
        if (hud_music_slot_empty(track)) {
            // A file left behind for an empty slot is a failure too.
            EXPECT_FALSE(f.good()) << track;
            continue;
        }
        ASSERT_TRUE(f.good()) << file_of(track);
        ++files;
        const Decoded& d = decoded(track);
        EXPECT_EQ(d.m_Rate, music_track_rate(track)) << track;
        EXPECT_EQ(d.m_Channels, 1) << track;
        const MusicRow* row = row_of(track);
        ASSERT_NE(row, nullptr);
        // Test builds render the first eight seconds; the crowd is always its whole loop.
        const double seconds = double(d.m_Mono.size()) / d.m_Rate;
        // A 120 second tune is expected to last 8 seconds here, while a row shorter than 8 keeps
        // its own length.
        const double wanted = row->m_Kind == MusicKind::Crowd ? row->m_Seconds : std::min(8, row->m_Seconds);
        EXPECT_NEAR(seconds, wanted, 0.05) << track;
        float peak = 0;
        double power = 0;
        for (float s : d.m_Mono) {
            peak = std::max(peak, std::fabs(s));
            power += double(s) * s;
        }
        // The limit leaves 1 dB of room above the composer's level because lossy encoding can push
        // peaks up. Silence would pass here, as its level is minus infinity, but fails the
        // loudness floor that follows.
        EXPECT_LE(20 * std::log10(peak), -0.5) << track;  // -1.5 dBFS before the encoder
        EXPECT_GE(10 * std::log10(power / double(d.m_Mono.size())), -30.0) << track;
    }
    // Pins the number of recordings, so a slot that becomes empty or filled has to be changed here
    // as well.
    EXPECT_EQ(files, 44);
}

TEST_F(MusicGen, EachTrackStreamsToItsEndAndTheGameLearnsItsFrequency) {
    LoadAllMusic();
    game_audio_init();
    for (int track = 0; track < MUSIC_TRACK_COUNT; ++track) {
        const GameMusicTrack* info = game_audio_track(track);
        ASSERT_NE(info, nullptr);
        if (hud_music_slot_empty(track)) {
            EXPECT_EQ(m_Manager->GetMusicTrackLength(track), 0) << track;
            continue;
        }
        EXPECT_EQ(info->m_Frequency, music_track_rate(track)) << track;
        const Decoded& d = decoded(track);
        const int lengthMs = int(int64_t(d.m_Mono.size()) * 1000 / d.m_Rate);
        EXPECT_NEAR(m_Manager->GetMusicTrackLength(track), lengthMs, 2) << track;

        const int channel = m_Manager->PlayMusic(track, false, 0, 1.0f, 0.0f);
        ASSERT_GE(channel, 0) << track;
        // One block is 4410 stereo frames, a tenth of a second at 44100.
        std::vector<float> out(size_t(4410) * 2);
        int rendered = 0;
        // The position turns negative once the track has ended. The cap of 20 seconds makes a
        // track that never ends fail the length check instead of hanging the test.
        while (m_Manager->GetMusicPosition(channel) >= 0 && rendered < 44100 * 20) {
            ASSERT_EQ(m_Manager->GetSystem()->Render(out.data(), 4410), 4410);
            rendered += 4410;
            m_Manager->Update();
        }
        // Time advances in blocks of 0.1 seconds, so the end can be noticed up to a block late;
        // the tolerance covers that and a little more.
        EXPECT_NEAR(rendered / 44100.0, lengthMs / 1000.0, 0.15) << track;
        m_Manager->StopMusicChannel(channel);  // music records stay the caller's until stopped
    }
    EXPECT_FALSE(m_Logs.Contains("Create Music"));
    EXPECT_FALSE(m_Logs.Contains("Play Music"));
}

TEST(MusicGenHeard, EachTuneKeepsTheTempoAndKeyOfItsRow) {
    for (const MusicRow& row : table()) {
        if (row.m_Kind == MusicKind::Crowd)
            continue;
        const Decoded& d = decoded(row.m_Track);
        // Comes before onsets, which picks its threshold out of the sorted hops and so needs
        // samples to work on.
        ASSERT_FALSE(d.m_Mono.empty()) << row.m_Track;
        const std::vector<double> times = onsets(d);
        ASSERT_GE(times.size(), 8u) << row.m_Track;
        const double fit = grid_fit(times, row.m_Tempo);
        EXPECT_GE(fit, 0.4) << "track " << row.m_Track << " onsets off its grid";
        // The fit above shows the row's tempo works; this shows that no tempo clearly off it works
        // better. At 132 the best one may differ by just under 2.
        EXPECT_NEAR(best_tempo_near(times, row.m_Tempo), row.m_Tempo, row.m_Tempo * 0.015) << row.m_Track;
        // The opening bar is the tonic chord (heard in the register of the chords and the bass,
        // below the drums' bright tones); the whole excerpt keeps to the scale.
        const double bar = 60.0 / row.m_Tempo * row.m_Meter;
        // Three beats at 132 last 1.36 seconds, which gives chroma six whole windows to judge the
        // chord by.
        EXPECT_EQ(heard_triad_root(chroma(d, 0.0, bar, 43, 71), row.m_Scale), row.m_Key) << "track " << row.m_Track;
        EXPECT_GE(share_in_scale(chroma(d), row.m_Scale, row.m_Key), 0.75) << "track " << row.m_Track;
    }
}

TEST(MusicGenHeard, TheOrganTunesDifferInTempoOrKey) {
    // The first entry is the number of tracks and the track numbers follow it, hence the 1 + i
    // below. Eleven tunes make 55 pairs.
    const uint8_t* organ = game_audio_style_tracks(1);
    ASSERT_EQ(organ[0], 11);
    std::vector<std::vector<double>> notes, times;
    for (int i = 0; i < organ[0]; ++i) {
        notes.push_back(chroma(decoded(organ[1 + i])));
        times.push_back(onsets(decoded(organ[1 + i])));
    }
    for (int a = 0; a < organ[0]; ++a)
        for (int b = a + 1; b < organ[0]; ++b) {
            const MusicRow* ra = row_of(organ[1 + a]);
            const MusicRow* rb = row_of(organ[1 + b]);
            ASSERT_TRUE(ra && rb);
            // b's notes outside a's scale, or b's onsets off a's grid.
            const bool keys = share_in_scale(notes[size_t(b)], ra->m_Scale, ra->m_Key) < 0.8;
            // Needed because keys alone cannot part every pair: C major and A minor hold the same
            // seven notes. The tempos count as different when b fits a's grid worse than its own
            // by more than 0.2.
            const bool tempos = grid_fit(times[size_t(b)], ra->m_Tempo) < grid_fit(times[size_t(b)], rb->m_Tempo) - 0.2;
            EXPECT_TRUE(keys || tempos) << ra->m_Track << " and " << rb->m_Track << " sound alike";
        }
}

TEST(MusicGenHeard, TheCrowdMurmurLoopsWithoutASeam) {
    const Decoded& d = decoded(MUSIC_CROWD_TRACK);
    ASSERT_GT(d.m_Mono.size(), 1000u);
    std::vector<float> steps;
    for (size_t i = 1; i < d.m_Mono.size(); ++i)
        steps.push_back(std::fabs(d.m_Mono[i] - d.m_Mono[i - 1]));
    // Only the middle element is needed, so a full sort is avoided. This reorders steps, which are
    // no longer in time order afterwards.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    const float median = steps[steps.size() / 2];
    // When the loop restarts, the last sample is followed by the first. That jump may be at most
    // twice the typical step, or it would be heard as a click.
    EXPECT_LE(std::fabs(d.m_Mono.front() - d.m_Mono.back()), 2 * median);
}

// Rendering must depend on nothing but its arguments, so no clock, leftover state or unseeded
// randomness may leak into the bytes.
TEST(MusicGenTable, TwoRendersGiveTheSameBytes) {
    for (int track : {0, 14, 19, 46}) {
        const MusicRow* row = row_of(track);
        ASSERT_NE(row, nullptr);
        std::string first, second, error;
        ASSERT_TRUE(music_file_bytes(*row, 3, first, error)) << error;
        ASSERT_TRUE(music_file_bytes(*row, 3, second, error)) << error;
        EXPECT_EQ(first, second) << track;
    }
    // The two title arrangements share a melody but not their voices.
    std::string a, b, error;
    ASSERT_TRUE(music_file_bytes(*row_of(14), 3, a, error));
    ASSERT_TRUE(music_file_bytes(*row_of(47), 3, b, error));
    EXPECT_NE(a, b);
}

TEST(MusicGenTable, RefusesBadRowsWithTheirLine) {
    const std::string good = read_text(PW_MUSIC_TABLE);
    // Replaces the row of a track (or adds a line) and expects the reason at that line.
    struct Case {
        const char* m_Row;
        const char* m_Reason;
    };
    const Case cases[] = {
        {"0 tune 1 132 C major 3 organ,organ,tuba,- 120", "expected 10 columns"},
        {"0 tune 2 132 C major 3 organ,organ,tuba,- 120 1", "not one of style 2's tracks"},
        {"0 tune 1 132 H major 3 organ,organ,tuba,- 120 1", "unknown key 'H'"},
        {"0 tune 1 132 C ionian 3 organ,organ,tuba,- 120 1", "unknown scale"},
        {"0 tune 1 300 C major 3 organ,organ,tuba,- 120 1", "tempo '300'"},
        {"0 tune 1 132 C major 5 organ,organ,tuba,- 120 1", "metre '5'"},
        {"0 tune 1 132 C major 3 organ,kazoo,tuba,- 120 1", "unknown voice 'kazoo'"},
        {"0 tune 1 132 C major 3 organ,organ,kit,- 120 1", "cannot play that part"},
        {"0 tune 1 132 C major 3 -,organ,tuba,- 120 1", "needs a melody"},
        {"0 tune 1 132 C major 3 organ,organ,tuba,- 4 1", "8 to 300 seconds"},
        {"0 title - 132 C major 3 organ,organ,tuba,- 120 1", "cannot be a title"},
        {"6 tune 1 132 C major 3 organ,organ,tuba,- 120 1", "track 6 has no recording"},
        {"46 crowd - - - - - - 9 46", "1 to 6 seconds"},
    };
    // Matching the newline as well finds a row that starts with track 0, not a 0 inside another
    // row. rowZero is therefore the end of the line before.
    const size_t rowZero = good.find("\n0 ");
    ASSERT_NE(rowZero, std::string::npos);
    const size_t rowZeroEnd = good.find('\n', rowZero + 1);
    const int line = int(std::count(good.begin(), good.begin() + long(rowZero), '\n')) + 2;
    for (const Case& c : cases) {
        // Both newlines around the old row are kept, so the line number holds for each case.
        std::string text = good.substr(0, rowZero + 1) + c.m_Row + good.substr(rowZeroEnd);
        std::vector<MusicRow> rows;
        std::string error;
        EXPECT_FALSE(music_table_parse(text, "music.txt", rows, error)) << c.m_Row;
        EXPECT_NE(error.find("music.txt:" + std::to_string(line) + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
    }
    // A repeated track and a missing one.
    std::vector<MusicRow> rows;
    std::string error;
    EXPECT_FALSE(
        music_table_parse(good + "0 tune 1 132 C major 3 organ,organ,tuba,- 120 1\n", "music.txt", rows, error));
    EXPECT_NE(error.find("track 0 already has a row"), std::string::npos) << error;
    // Here the row goes together with its newline, leaving a table whose other rows are unchanged.
    EXPECT_FALSE(
        music_table_parse(good.substr(0, rowZero + 1) + good.substr(rowZeroEnd + 1), "music.txt", rows, error));
    EXPECT_NE(error.find("no row for track 0"), std::string::npos) << error;
}

TEST(MusicGenTable, AToolRunOverABadTableWritesNothing) {
    TempDir folder;
    ASSERT_TRUE(folder.Write("music.txt", read_text(PW_MUSIC_TABLE) + "99 tune 1 1 C major 3 organ,-,-,- 8 1\n"));
    std::string error;
    // Starts at -1, a count no run can report, to show that a refused run leaves it untouched
    // rather than setting it to 0.
    int written = -1;
    EXPECT_FALSE(music_make_all(folder.File("music.txt"), folder.Path(), 1, 2, error, &written));
    EXPECT_NE(error.find("track '99'"), std::string::npos) << error;
    EXPECT_EQ(written, -1);
    // The bad row is the last one, so finding no manifest and no file for track 0 shows that the
    // good rows ahead of it were not rendered first.
    EXPECT_FALSE(std::ifstream(folder.File("music.manifest")).good());
    EXPECT_FALSE(std::ifstream(folder.File(music_file_name(0))).good());
}
