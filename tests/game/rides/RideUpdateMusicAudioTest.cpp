/*
 * Runs one full ride update against a recording sound manager and reads back the frequency
 * requested for the ride's music. The fixture puts a ride that can play music at the centre of the
 * audio view, so that the update starts its tune. Each case restarts the audio, sets a breakdown
 * state and expects exactly one start and one frequency request.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map_setup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/RecordingSoundManager.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int RIDE = 6;
constexpr int CENTRE_Y = 3000;  // screen y of the view's centre
// Spans -512 to 512 across and 2744 to 3256 down, which puts its centre at (0, 3000).
const GameAudioView VIEW{-512, CENTRE_Y - 256, 1024, 512};

// A ride with music at the view's centre, its music switched on.
class AudioRideUpdateMusic : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        map_init();
        sprite_pool_reset();
        rides_reset_all();
        views_clear_dirty();
        view_set_rotation_cache(0, 0);
        game_config_defaults();
        game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON | GAME_SOUND_MUSIC);
        filer_set_search_path(1, m_Documents.Path().c_str());
        g_EditorModeFlags = 0;
        game_audio_init();
        game_audio_set_view(VIEW, 0, 0);
        // Drops the requests made during setup, so the counts cover the update alone.
        Sounds().Clear();
        Ride& r = g_GameState.m_Park.m_Rides[RIDE];
        std::memset(&r, 0, sizeof r);
        int type = 0;
        // Takes the first type with the music flag and passes over 49 even if it has one.
        while (!(ride_type_defaults(type)->m_FlagsA & RIDE_DEFAULTS_A_MUSIC) || type == 49)
            ++type;
        r.m_Type = uint8_t(type);
        r.m_Status = RIDE_STATUS_OPEN;
        r.m_Lifecycle = RIDE_LIFECYCLE_MUSIC_ON;
        // With no tune set, the update has to choose one and start it, which produces the requests
        // being checked.
        r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        r.m_Mode = 1;
        // The cleared record would otherwise read as stations on tile (0, 0).
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            r.m_StationStarts[s] = RIDE_TILE_NONE;
        // Screen (0, CENTRE_Y) at height 0 for rotation 0: x = y = CENTRE_Y.
        r.m_StationStarts[0] = uint16_t((CENTRE_Y / 32) | (CENTRE_Y / 32) << 8);
        r.m_StationHeights[0] = 0;
    }
    void TearDown() override {
        game_audio_stop_all();
        game_audio_init();
        game_state_clear();
    }
    RecordingSoundManager& Sounds() { return m_Rig.Manager(); }
    static Ride& R() { return g_GameState.m_Park.m_Rides[RIDE]; }

    TempDir m_Documents;
    // Declared after the folder, so it is destroyed first, while the folder still exists.
    RecordingSoundRig m_Rig;
};

TEST_F(AudioRideUpdateMusic, ThePitchFollowsTheBreakdownSound) {
    struct Case {
        const char* m_What;
        uint32_t m_Lifecycle;
        uint8_t m_Pending;
        uint8_t m_Sound;
        int m_Hz;
    };
    // The sound step is updated before the pitch is set. Broken down, 10 becomes 11 and the pitch
    // falls by 770 to 21280. The control fault moves only on every eighth tick, so at tick 3 it
    // stays at 10 and the pitch rises by 700 to 22750.
    const Case CASES[] = {
        {"running", 0, BREAKDOWN_NONE, 0, 22050},
        {"broken down: lower by 70 a step", RIDE_LIFECYCLE_BROKEN_DOWN, 1, 10, 22050 - 70 * 11},
        {"control fault: higher, between its steps", RIDE_LIFECYCLE_BREAKDOWN_PENDING, 7, 10, 22050 + 70 * 10},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        game_audio_stop_all();
        game_audio_init();
        game_audio_set_view(VIEW, 0, 0);
        Sounds().Clear();
        R().m_Lifecycle = RIDE_LIFECYCLE_MUSIC_ON | c.m_Lifecycle;
        R().m_BreakdownPending = c.m_Pending;
        R().m_BreakdownSound = c.m_Sound;
        R().m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        R().m_MusicPosition = 0;
        g_GameState.m_Park.m_ScenarioTicks = 3;
        ride_update_all();
        ASSERT_EQ(Sounds().Count(SoundRequest::PlayMusic), 1);
        ASSERT_EQ(Sounds().Count(SoundRequest::MusicFrequency), 1);
        EXPECT_EQ(Sounds().Of(SoundRequest::MusicFrequency)[0].m_Value, c.m_Hz);
    }
}

}  // namespace
