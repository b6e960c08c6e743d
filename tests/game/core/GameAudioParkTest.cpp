// The running test park in a storm beside a ride playing music: what the sound device is
// asked to play, or whether it plays at all, never changes the park.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/park.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/HeadlessParkTest.h"
#include "tests/support/RecordingSoundManager.h"

namespace {

constexpr int DAYS = 5;
constexpr int SAVE_DAY = 2;
// A view over the whole map: every sound is in front of the listener.
const GameAudioView EVERYWHERE{-16384, -16384, 32768, 32768};

class AudioGameSoundPark : public HeadlessParkTest {
protected:
    void TearDown() override {
        game_audio_stop_all();
        game_audio_init();
        HeadlessParkTest::TearDown();
    }
    // A ride of the first type with music, its station on the land by the park: no track,
    // no guests, only its tunes.
    static void AddMusicRide() {
        const uint8_t index = ride_get_free_slot();
        ASSERT_NE(index, RIDE_INDEX_NONE);
        int type = 0;
        while (type < RIDE_TYPE_COUNT && (!(ride_type_defaults(type)->m_FlagsA & RIDE_DEFAULTS_A_MUSIC) || type == 49))
            ++type;
        ASSERT_LT(type, RIDE_TYPE_COUNT);
        Ride& r = g_GameState.m_Park.m_Rides[index];
        std::memset(&r, 0, sizeof r);
        r.m_Type = uint8_t(type);
        r.m_Object = RIDE_OBJECT_NONE;
        r.m_Measurement = RIDE_MEASUREMENT_NONE;
        r.m_Status = RIDE_STATUS_OPEN;
        r.m_Mode = 1;
        r.m_Lifecycle = RIDE_LIFECYCLE_MUSIC_ON;
        r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        r.m_Excitement = RIDE_RATING_NONE;
        r.m_InspectionInterval = 6;
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            r.m_StationStarts[s] = RIDE_TILE_NONE;
            r.m_Entrances[s] = RIDE_TILE_NONE;
            r.m_Exits[s] = RIDE_TILE_NONE;
        }
        r.m_StationStarts[0] = uint16_t(58 | 68 << 8);
        r.m_StationHeights[0] = TEST_PARK_LAND;
    }
    // `days` days of storm with sound and music on or off, the park's frames asking for
    // rain and thunder after every tick.
    bool Play(int days, bool sound) {
        game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, sound ? GAME_SOUND_ON | GAME_SOUND_MUSIC : 0);
        game_audio_set_view(EVERYWHERE, 0, 0);
        HeadlessParkRun run;
        const bool ok = run.RunDays(days, [this](int, int tick) {
            if ((tick & 31) == 0 && m_Called < GUEST_CAP) {
                park_generate_new_guest();
                ++m_Called;
            }
            g_GameState.m_Park.m_Climate.m_CurrentRain = 2;
            game_audio_update_rain();
        });
        EXPECT_TRUE(ok) << run.Failure();
        return ok;
    }
    // From the start, `days` days: the park as a save writes it.
    std::string FromTheStart(int days, bool sound, const char* end) {
        EXPECT_TRUE(LoadGame("start.sv6"));
        game_audio_init();
        m_Called = 0;
        Play(days, sound);
        EXPECT_TRUE(SaveGame(end));
        return Bytes(end);
    }

    RecordingSoundRig m_Rig;
};

}  // namespace

TEST_F(AudioGameSoundPark, AStormAndRideMusicPlayTheSameHeardOrNot) {
    ASSERT_TRUE(BuildPark());
    AddMusicRide();
    ASSERT_TRUE(SaveGame("start.sv6"));

    m_Rig.Manager().Clear();
    const std::string heard = FromTheStart(DAYS, true, "heard.sv6");
    ASSERT_FALSE(heard.empty());
    // The run did ask for thunder and music.
    int thunder = 0;
    for (const SoundRequest& r : m_Rig.Manager().Of(SoundRequest::PlayMonitored))
        thunder += r.m_Id == GAME_SOUND_THUNDER_1 || r.m_Id == GAME_SOUND_THUNDER_2;
    EXPECT_GT(thunder, 0);
    EXPECT_GT(m_Rig.Manager().Count(SoundRequest::PlayMusic), 0);

    EXPECT_TRUE(FromTheStart(DAYS, false, "silent.sv6") == heard) << "sound and music off";

    // Saved in the storm and loaded, with sound on.
    FromTheStart(SAVE_DAY, true, "storm.sv6");
    const int called = m_Called;
    ASSERT_TRUE(LoadGame("storm.sv6"));
    m_Called = called;
    ASSERT_TRUE(Play(DAYS - SAVE_DAY, true));
    ASSERT_TRUE(SaveGame("loaded.sv6"));
    EXPECT_TRUE(Bytes("loaded.sv6") == heard) << "the storm saved and loaded";
}
