// The effects the build made, as the game meets them: a file for every id that the sound
// manager loads without a complaint, levels and lengths that fit each kind, loops that wrap
// without a step, sounds that fit their roles and differ from one another, and a running
// park whose every sound was loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/SoundManager.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/park.h"
#include "hud/HudSoundFiles.h"
#include "tests/support/AudioAnalysis.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/HeadlessParkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingSoundManager.h"
#include "tests/support/TempDir.h"
#include "tools/soundgen/SoundEffects.h"

// Checks the built sound files in two ways: measuring their decoded samples, and loading them
// through the game's sound manager. The SoundCensus set-up parses the sound table and decodes the
// files once into static rows and clips, and its tests then look these up by id and compare them
// with fixed limits. The manager is reached through ResourceFolderEngine, which turns a sound's
// name and extension into a path in the resource folder. The in-play fixture loads the same files
// into a recording manager, runs a park, and afterwards reads the recorded requests. Both routes
// take a non-null entry in m_pSounds, read through the class here, as proof that a sound was
// loaded.
class SoundManagerTestAccess {
public:
    static bool Loaded(const SoundManager& m, int id) { return m.m_pSounds[id] != nullptr; }
};

namespace {

namespace aa = audio_analysis;

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

std::string file_of(int id) { return RESOURCES + "/" + hud_sound_name(id) + "." + hud_sound_extension(id); }

// An engine whose bundle is the build's resource folder.
class ResourceFolderEngine : public FakeEngine {
public:
    // The base class is built before any member of this one, so the config it is pointed at is
    // static and already exists when the first engine is made. All engines of this class share it.
    ResourceFolderEngine() : FakeEngine(&m_Startup) {}
    bool GetBundleResourcePath(char* buffer, size_t capacity, const char* name, const char* extension) override {
        const int n = std::snprintf(buffer, capacity, "%s/%s.%s", RESOURCES.c_str(), name, extension);
        // snprintf returns the length it wanted to write, or a negative number on failure. A
        // 10-character path in a 10-byte buffer returns 10 but loses its last character to the
        // terminator, so n must be strictly below the capacity. A path that fits but names no file
        // also counts as not found.
        return n > 0 && size_t(n) < capacity && std::filesystem::exists(buffer);
    }

private:
    inline static HelixEngineConfig m_Startup = helix_startup_config();
};

// Every effect decoded once, with its row.
class SoundCensus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(soundgen_read_effects(read_file(PW_SOUND_TABLE), PW_SOUND_TABLE, s_Rows, error)) << error;
        for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id) {
            aa::Clip clip;
            // A file that fails to decode gets no entry and stops nothing here. It shows up later,
            // when LevelsAndLengthsFitEachKind finds a clip without samples.
            if (aa::decode_file(file_of(id), clip, error))
                s_Clips[id] = std::move(clip);
        }
    }
    static void TearDownTestSuite() {
        s_Clips.clear();
        s_Rows.clear();
    }
    // The map's [] adds an empty clip for an id that has none, so the reference is valid even
    // then, and tests that index samples or divide by a length must expect that case.
    static const aa::Clip& Clip(int id) { return s_Clips[id]; }
    // An id without a row yields a shared default row rather than a null, so callers can read
    // m_Kind without a check.
    static const SoundEffectRow& Row(int id) {
        for (const SoundEffectRow& r : s_Rows)
            if (r.m_Id == id)
                return r;
        static const SoundEffectRow none;
        return none;
    }
    static bool Looping(int id) {
        const GameSoundInfo* info = game_audio_sound_info(id);
        return info != nullptr && info->m_Looping != 0;
    }

    inline static std::vector<SoundEffectRow> s_Rows;
    inline static std::map<int, aa::Clip> s_Clips;
};

// The table must give these ids, and no others, the kind Click; the levels test compares both
// ways.
const int CLICKS[] = {4, 5, 37};
const int SCREAMS[] = {3, 7, 8, 9, 10, 11, 35, 46, 47, 58};

TEST_F(SoundCensus, EveryIdHasItsFile) {
    for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file_of(id))) << file_of(id);
        // The rate comes from the decoded clip, so this looks inside the file as well as at its
        // presence.
        EXPECT_EQ(Clip(id).m_Rate, SOUNDGEN_EFFECT_RATE) << id;
    }
}

TEST_F(SoundCensus, TheSoundManagerLoadsEveryFileWithoutAnErrorLine) {
    // The output mode is a default shared by later users, so it is chosen before the manager is
    // built and put back only after the inner block has destroyed the manager and the engine.
    host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
    {
        ResourceFolderEngine engine;
        engine.Init();
        SoundManager manager;  // the kit's set-up logs a line of its own
        LogCapture log;
        for (const HudSoundFile& sound : HUD_SOUND_FILES)
            manager.CreateSound(sound.m_Id, sound.m_Name, hud_sound_extension(sound.m_Id), 1);
        // Counts through the ids instead of HUD_SOUND_FILES, so an id that the list leaves out
        // fails as well.
        for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id)
            EXPECT_TRUE(SoundManagerTestAccess::Loaded(manager, id)) << id;
        for (const std::string& line : log.Lines())
            ADD_FAILURE() << line;
    }
    host::audio_kit_set_default_output(host::AudioOutputMode::Device);
}

TEST_F(SoundCensus, LevelsAndLengthsFitEachKind) {
    for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id) {
        SCOPED_TRACE(hud_sound_name(id));
        const aa::Clip& clip = Clip(id);
        // A fatal check: the first id without samples ends the test, and the ids after it are not
        // measured.
        ASSERT_FALSE(clip.m_Mono.empty());
        // In amplitude, -30 dB is about 0.032 of full scale and -1 dB about 0.89, so a sound must
        // be audible on average yet keep clear of clipping.
        EXPECT_GE(aa::to_db(aa::rms(clip.m_Mono)), -30.0);
        EXPECT_LE(aa::to_db(aa::peak(clip.m_Mono)), -1.0);
        const bool click = std::count(std::begin(CLICKS), std::end(CLICKS), id) > 0;
        EXPECT_EQ(Row(id).m_Kind == SoundEffectKind::Click, click);
        // The game's looping sounds are the loops (it has no entries for 64 and 65).
        EXPECT_EQ(Row(id).m_Kind == SoundEffectKind::Loop, Looping(id));
        if (click) {
            EXPECT_LE(clip.Seconds(), 0.2);
        } else if (Looping(id)) {
            EXPECT_GE(clip.Seconds(), 1.0);
            EXPECT_LE(clip.Seconds(), 6.0);
        } else {
            EXPECT_LE(clip.Seconds(), 4.0);
        }
    }
}

TEST_F(SoundCensus, LoopsWrapWithoutAStep) {
    for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id) {
        if (!Looping(id))
            continue;
        // The jump from the end back to the start is judged against the clip's own median step,
        // which lets a rough loop jump further than a smooth one. With a median of 0.01, a wrap of
        // 0.02 passes and 0.021 fails.
        const aa::LoopSeam seam = aa::loop_seam(Clip(id));
        EXPECT_LE(seam.m_WrapStep, 2.0 * seam.m_MedianStep)
            << hud_sound_name(id) << ": wrap " << seam.m_WrapStep << ", median " << seam.m_MedianStep;
    }
}

TEST_F(SoundCensus, TheCashSoundIsBrightAndShort) {
    const aa::Clip& cash = Clip(13);
    EXPECT_GT(aa::centroid_hz(aa::average_spectrum(cash), cash.m_Rate, 2048), 2000.0);
    EXPECT_LE(cash.Seconds(), 1.0);
}

TEST_F(SoundCensus, RainIsFlatAndBroad) {
    const aa::Clip& rain = Clip(28);
    const std::vector<double> spectrum = aa::average_spectrum(rain);
    // Flatness is near 1 for evenly spread noise and near 0 for a tone, so a hum or whistle in the
    // rain pulls it down.
    EXPECT_GE(aa::flatness(spectrum, rain.m_Rate, 2048, 200.0, 8000.0), 0.5);
}

TEST_F(SoundCensus, ThunderIsLowAndRollsOff) {
    for (int id : {29, 30}) {
        const aa::Clip& thunder = Clip(id);
        EXPECT_LT(aa::centroid_hz(aa::average_spectrum(thunder), thunder.m_Rate, 2048), 300.0) << id;
        // A low centroid alone would let a short thud pass; this asks for a long tail too.
        EXPECT_GE(aa::decay_seconds(thunder, 20.0), 2.0) << id;
    }
}

TEST_F(SoundCensus, TheBalloonPopsAtOnce) {
    const aa::Clip& pop = Clip(33);
    EXPECT_LE(pop.Seconds(), 0.1);
    // The rise may take a fiftieth of the longest length allowed above, so a puff that swells up
    // fails even if it is short enough.
    EXPECT_LE(aa::attack_seconds(pop), 0.002);
}

TEST_F(SoundCensus, ScreamsArePitchedWithVibrato) {
    for (int id : SCREAMS) {
        SCOPED_TRACE(hud_sound_name(id));
        const aa::Clip& scream = Clip(id);
        // One pitch value every 10 ms, or 100 a second. A value of 0 marks a moment without a
        // pitch; those are dropped below and the rest joined up, so later times count voiced
        // moments only.
        const double hop = 0.01;
        const std::vector<double> track = aa::pitch_track(scream, hop, 0.03, 300.0, 2500.0);
        std::vector<double> voiced;
        for (double hz : track)
            if (hz > 0.0)
                voiced.push_back(hz);
        ASSERT_GE(voiced.size(), track.size() / 2) << "mostly voiced";
        std::vector<double> sorted = voiced;
        std::sort(sorted.begin(), sorted.end());
        // The median, unlike a mean, hardly moves when the tracker slips an octave on a few
        // values.
        const double median = sorted[sorted.size() / 2];
        EXPECT_GE(median, 500.0);
        EXPECT_LE(median, 1500.0);
        // Vibrato: the pitch, less its slow course (a 0.4 s mean), swings by a tenth of a
        // semitone or more and turns several times a second.
        std::vector<double> cents;
        // Cents measure pitch as a ratio, 100 to a semitone, so high and low screams share one
        // limit. With a median of 800 Hz, 880 Hz is 1200 * log2(1.1), about 165 cents.
        for (double hz : voiced)
            cents.push_back(1200.0 * std::log2(hz / median));
        // 0.2 / 0.01 gives 20 values on each side, a window of 41. Values nearer than that to
        // either end are skipped, so fewer than 41 voiced values leave counted at 0 and the test
        // fails before it divides.
        const size_t half = size_t(0.2 / hop);
        double swing = 0.0;
        int turns = 0;
        int counted = 0;
        double previous = 0.0;
        for (size_t i = half; i + half < cents.size(); ++i) {
            double mean = 0.0;
            for (size_t j = i - half; j <= i + half; ++j)
                mean += cents[j];
            mean /= double(2 * half + 1);
            const double d = cents[i] - mean;
            swing += d * d;
            ++counted;
            // The first value has no predecessor to compare with, hence i > half. A turn is a
            // change of side around the mean, and a steady vibrato makes two in each cycle.
            if (i > half && (d > 0.0) != (previous > 0.0))
                ++turns;
            previous = d;
        }
        ASSERT_GT(counted, 0);
        EXPECT_GE(std::sqrt(swing / counted), 10.0) << "cents of vibrato";
        // counted * hop is the measured time in seconds, so 4 turns a second corresponds to a
        // vibrato of about 2 Hz.
        EXPECT_GE(turns / (counted * hop), 4.0) << "turns a second";
    }
}

TEST_F(SoundCensus, TheFlushFallsInPitch) {
    const aa::Clip& flush = Clip(36);
    const double third = flush.Seconds() / 3.0;
    const double start = aa::centroid_hz(aa::average_spectrum(flush, 2048, 0.0, third), flush.m_Rate, 2048);
    const double end = aa::centroid_hz(aa::average_spectrum(flush, 2048, 2.0 * third), flush.m_Rate, 2048);
    // Only the first and last thirds are compared. If the end centres on 400 Hz, the start must
    // lie above 600 Hz.
    EXPECT_GT(start, 1.5 * end) << start << " Hz then " << end << " Hz";
}

TEST_F(SoundCensus, EveryTwoEffectsDiffer) {
    constexpr double FLOOR_DB = 2.5;
    std::vector<std::vector<double>> envelopes;
    for (int id = 0; id < SOUNDGEN_EFFECT_COUNT; ++id)
        envelopes.push_back(aa::spectral_envelope(Clip(id)));
    double closest = 1e9;
    // Starting b at a + 1 visits each pair once and never compares a sound with itself.
    for (int a = 0; a < SOUNDGEN_EFFECT_COUNT; ++a)
        for (int b = a + 1; b < SOUNDGEN_EFFECT_COUNT; ++b) {
            const double d = aa::envelope_distance(envelopes[size_t(a)], envelopes[size_t(b)]);
            closest = std::min(closest, d);
            EXPECT_GE(d, FLOOR_DB) << hud_sound_name(a) << " and " << hud_sound_name(b);
        }
    std::printf("closest pair %.2f dB\n", closest);
}

// ---- In play ------------------------------------------------------------------------------------------

// The test park in a storm with the build's effects loaded, every request recorded.
class SoundCensusInPlay : public HeadlessParkTest {
protected:
    void SetUp() override {
        HeadlessParkTest::SetUp();
        // CreateSound receives a name and an extension but no path, so the engine that finds the
        // files is made ready before the manager.
        m_Engine.Init();
        m_Manager = std::make_unique<RecordingSoundManager>();
        for (const HudSoundFile& sound : HUD_SOUND_FILES)
            m_Manager->CreateSound(sound.m_Id, sound.m_Name, hud_sound_extension(sound.m_Id), 1);
    }
    void TearDown() override {
        // The game's audio is stopped and set up afresh while the manager still exists; only then
        // is the manager destroyed, and the park last.
        game_audio_stop_all();
        game_audio_init();
        m_Manager.reset();
        HeadlessParkTest::TearDown();
    }

    ResourceFolderEngine m_Engine;
    std::unique_ptr<RecordingSoundManager> m_Manager;
};

TEST_F(SoundCensusInPlay, EverySoundPlayedHadItsFileLoaded) {
    ASSERT_TRUE(BuildPark());
    game_audio_init();
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON | GAME_SOUND_MUSIC);
    game_audio_set_view(GameAudioView{-16384, -16384, 32768, 32768}, 0, 0);
    HeadlessParkRun run;
    ASSERT_TRUE(run.RunDays(4, [this](int, int tick) {
        // Calls in one guest every 32 ticks until the cap, spreading arrivals over the run.
        if ((tick & 31) == 0 && m_Called < GUEST_CAP) {
            park_generate_new_guest();
            ++m_Called;
        }
        // Set again on each tick, before the rain sound is updated, so the park's own weather
        // cannot end the storm.
        g_GameState.m_Park.m_Climate.m_CurrentRain = 2;
        game_audio_update_rain();
        update_vehicle_sounds();
        game_audio_update_crowd();
    })) << run.Failure();
    std::set<int> played;
    for (const SoundRequest& r : m_Manager->m_Requests)
        if (r.m_Kind == SoundRequest::PlaySound || r.m_Kind == SoundRequest::PlayMonitored) {
            played.insert(r.m_Id);
            if (r.m_Kind == SoundRequest::PlayMonitored) {
                EXPECT_GE(r.m_Channel, 0) << "sound " << r.m_Id << " found no channel";
            }
        }
    // These two checks keep the last loop from passing on an empty set when nothing was played.
    EXPECT_TRUE(played.count(GAME_SOUND_RAIN)) << "it rained";
    EXPECT_TRUE(played.count(GAME_SOUND_THUNDER_1) || played.count(GAME_SOUND_THUNDER_2)) << "it thundered";
    for (int id : played)
        EXPECT_TRUE(SoundManagerTestAccess::Loaded(*m_Manager, id)) << hud_sound_name(id);
    std::string ids;
    for (int id : played)
        ids += " " + std::to_string(id);
    std::printf("played:%s\n", ids.c_str());
}

}  // namespace
