/*
 * Checks which sounds the map effects ask for, using a recording sound manager in place of real
 * output. The audio is started with sound switched on and a view over the whole map, so nothing is
 * dropped for being out of earshot. One test then walks through a splash, a popped balloon, a duck
 * and a clearing, and counts the play requests for each sound.
 */
#include <gtest/gtest.h>

#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/misc_sprites.h"
#include "game/map/scenery_clear.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/support/RecordingSoundManager.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int COL = 70;
constexpr int ROW = 70;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;

// A view that hears the whole map.
const GameAudioView WHOLE_MAP{-20000, -20000, 40000, 40000};

struct EffectSounds : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        view_set_rotation_cache(0, 0);
        game_config_defaults();
        // Comes after the defaults, which would otherwise overwrite it.
        game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON);
        filer_set_search_path(1, m_Documents.Path().c_str());
        game_audio_init();
        game_audio_set_view(WHOLE_MAP, 0, 0);
        // Drops whatever the start-up requested, so that counts begin at zero.
        m_Rig.Manager().Clear();
    }
    void TearDown() override {
        game_audio_stop_all();
        game_audio_init();
        LandTest::TearDown();
    }
    // Counts since the last Clear, so within a test the numbers add up: an unchanged count means
    // that a step was silent.
    int Played(int sound) { return m_Rig.Manager().Count(SoundRequest::PlaySound, sound); }

    // As members, the folder and the rig exist before SetUp and until after TearDown, which still
    // uses the audio.
    TempDir m_Documents;
    RecordingSoundRig m_Rig;
};

}  // namespace

TEST_F(EffectSounds, SplashPopQuackAndClearing) {
    surface_element_set_water_level(land_test_surface(COL, ROW), 8);
    SpriteRecord* p = misc_create_crash_particle(X + 16, Y + 16, 200, 3, 4);
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X, 0);
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 4, 0);
    // Velocities have 16 fraction bits, so this is 20 units down per tick. From 200 to the water
    // at 128 is 72 units, well within the 20 ticks below.
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 8, uint32_t(-20 * 65536));
    // Long enough that the particle cannot expire before it reaches the water.
    misc_set_field_u16(*p, MISC_FIELD_PARTICLE_TICKS, 1000);
    for (int t = 0; t < 20; ++t)
        misc_update_all();
    EXPECT_EQ(Played(MISC_SOUND_SPLASH), 1);

    SpriteRecord* balloon = misc_create_balloon(X, Y, 100, false, 2);
    // A balloon whose index divides by 8 may dodge the tap. The next one made cannot, so its pop
    // is certain.
    if (balloon->m_Index % 8 == 0)
        balloon = misc_create_balloon(X, Y, 100, false, 2);
    misc_sprite_sounds(balloon);
    EXPECT_EQ(Played(MISC_SOUND_BALLOON_POP), 1);
    misc_sprite_sounds(balloon);  // popped already
    EXPECT_EQ(Played(MISC_SOUND_BALLOON_POP), 1);

    SpriteRecord* duck = misc_create_duck(X, Y);
    ASSERT_NE(duck, nullptr);
    misc_sprite_sounds(duck);
    EXPECT_EQ(Played(MISC_SOUND_DUCK), 1);
    // While the game is paused the duck stays silent and the count stays at 1.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 1;
    misc_sprite_sounds(duck);
    EXPECT_EQ(Played(MISC_SOUND_DUCK), 1);
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;

    scenery_test_small_object(0, SmallSceneryObject{});
    // Two tiles away from the one that was flooded above.
    const int dry = X + 64;
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, dry, Y, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0),
              GAME_COMMAND_FAILURE);
    ASSERT_NE(land_test_run(GAME_COMMAND_CLEAR_SCENERY_AREA, dry, Y, 0, dry, Y), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Played(SCENERY_CLEAR_SOUND), 0);  // a test pass is silent
    ASSERT_NE(land_test_run(GAME_COMMAND_CLEAR_SCENERY_AREA, dry, Y, GAME_COMMAND_FLAG_APPLY, dry, Y),
              GAME_COMMAND_FAILURE);
    // The apply call has a test pass of its own, yet one clearing sounds once.
    EXPECT_EQ(Played(SCENERY_CLEAR_SOUND), 1);
}
