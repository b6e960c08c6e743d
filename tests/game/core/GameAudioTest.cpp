/*
 * Drives the game's audio calls and judges them by the requests they leave in a recording sound
 * manager: which sound starts on which channel, with what volume, pan and frequency, and when it
 * is changed or stopped. The AudioGameSound fixture fixes the starting point: a new map, default
 * options, a known view and a tick counter of 100. Helpers turn a screen offset into a world
 * position and place trains, guests or ride music there. A test then runs one or more updates,
 * reads the requests and clears them, since counts add up until cleared. Audio, game state and
 * options are global, so TearDown resets them for the next test.
 */
#include "game/core/game_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_config.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map_setup.h"
#include "game/rides/vehicle.h"
#include "tests/support/RecordingHudTarget.h"
#include "tests/support/RecordingSoundManager.h"
#include "tests/support/TempDir.h"

// The painters read the same bit to hide entrances while front-end screens cover the park.
TEST(GameAudioSuppression, IsBit1OfTheViewRestrictionByte) {
    game_state_clear();
    // A reference into the global state, so the checks below read the byte that the setter has
    // just changed.
    uint8_t& restriction = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    // Bit 0 is set first to show that the setter touches bit 1 alone: 0x01 becomes 0x03 and then
    // 0x01 again.
    restriction = 0x01;  // the design scenery selection keeps its bit
    views_clear_dirty();
    game_set_game_audio_suppressed(true);
    EXPECT_EQ(restriction, 0x03);
    EXPECT_TRUE(game_is_game_audio_suppressed());
    EXPECT_TRUE(view_column_is_dirty(0, 0));  // the dirty records are reset: all redrawn
    game_set_game_audio_suppressed(false);
    EXPECT_EQ(restriction, 0x01);
    EXPECT_FALSE(game_is_game_audio_suppressed());

    // Here the byte is written directly, without the setter. The getter must still answer true, so
    // it reads this byte and keeps no flag of its own.
    restriction = 0x02;
    EXPECT_TRUE(game_is_game_audio_suppressed());
    game_state_clear();
    views_clear_dirty();
}

// ---- Sounds through a recording sound manager ----------------------------------------------

namespace {

// 112 in world units. Sounds placed at this height count as on the land; the cases below sink them
// under it.
constexpr int GROUND = 14 * 8;  // the new map's land, world units
constexpr int CENTRE_Y = 3000;  // screen y of the view's centre
// Covers screen x from -512 to 511 and y from 2744 to 3255, which puts (0, 3000) at its centre.
const GameAudioView VIEW{-512, CENTRE_Y - 256, 1024, 512};

// World x and y of the point at height z seen at screen offset (dx, dy) from the view's
// centre for rotation 0 (dx even).
void world_at(int dx, int dy, int z, int* x, int* y) {
    // Screen x is y - x and screen y is (x + y) / 2 - z, so the sum of x and y is fixed by the
    // wanted screen y and the height. For dx 0 and dy 0 at z 112 the sum is 6224 and both x and y
    // are 3112. The sum is even, so an odd dx would lose a half in the division and miss the
    // wanted height by that much.
    const int sum = 2 * (CENTRE_Y + dy + z);
    *y = (sum + dx) / 2;
    *x = *y - dx;
}

// 2000 hundredths of a decibel are a factor of ten in amplitude, so -2000 gives 0.1 and -600 about
// 0.501.
float gain(int volume) { return float(std::pow(10.0, volume / 2000.0)); }

// The linear gain of a volume in hundredths of a decibel.
::testing::AssertionResult IsGainOf(float actual, int volume) {
    // The tolerance is relative, one part in ten thousand, so very quiet volumes are compared as
    // strictly as loud ones.
    if (std::fabs(actual - gain(volume)) <= gain(volume) * 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the gain of " << volume << " (" << gain(volume) << ")";
}

// Shared by the test groups named below. The aliases give each group its own suite name while all
// of them run this SetUp and TearDown.
class AudioGameSound : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        map_init();
        sprite_pool_reset();
        views_clear_dirty();
        view_set_rotation_cache(0, 0);
        // Saved before the defaults overwrite the global options, because TearDown restores this
        // copy.
        m_Config = g_GameConfig;
        game_config_defaults();
        game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON | GAME_SOUND_MUSIC);
        // Sends the files written under search path 1 to a temporary directory. The title music
        // test reads game.cfg back from there, and without this line it would meet the user's own
        // file.
        filer_set_search_path(1, m_Documents.Path().c_str());
        g_EditorModeFlags = 0;
        // Vehicle sounds stay silent in the first ticks of a park. At 7 they are still silent and
        // at 100 they are heard, so the tests start beyond that wait.
        g_GameState.m_Date.m_TickCounter = 100;
        game_audio_init();
        game_audio_set_view(VIEW, 0, 0);
        // Drops whatever the set-up itself requested, so that a test counts its own requests only.
        Sounds().Clear();
    }
    void TearDown() override {
        // Runs while the recording manager still exists, since members are destroyed after
        // TearDown. Channels held by the audio code are given up before it is initialised again.
        game_audio_stop_all();
        game_audio_init();
        g_EditorModeFlags = 0;
        game_state_clear();
        // The defaults' options (upper-case text among them) are not the next test's.
        g_GameConfig = m_Config;
        game_text_set_options(GameTextOptions{});
    }

    RecordingSoundManager& Sounds() { return m_Rig.Manager(); }
    GameConfig m_Config{};

    TempDir m_Documents;
    RecordingSoundRig m_Rig;
};

using AudioGameSoundEffects = AudioGameSound;
using AudioGameSoundRideMusic = AudioGameSound;
using AudioGameSoundVehicles = AudioGameSound;
using AudioGameSoundCrowd = AudioGameSound;
using AudioGameSoundWeather = AudioGameSound;
using AudioGameSoundTitle = AudioGameSound;
using AudioGameSoundStops = AudioGameSound;

}  // namespace

// Each case places one sound and compares the single request, or the lack of one. Volume falls by
// 600 for each zoom step, and pan is the offset from the centre divided by half the view's width:
// 256 / 512 gives 0.5. The left edge at -512 is still in view, while 512 on the right is already
// outside.
TEST_F(AudioGameSoundEffects, VolumeByZoomAndDepthPanByScreenPlace) {
    struct Case {
        const char* name;
        int sound;
        int dx;     // screen offset from the centre
        int depth;  // units below the land
        int zoom;
        GameAudioView view;
        bool heard;
        int volume;
        float pan;
    };
    const GameAudioView narrow{-1, CENTRE_Y - 256, 1, 512};
    const GameAudioView no_width{-512, CENTRE_Y - 256, 0, 512};
    const Case cases[] = {
        {"on the land, centre", 5, 0, 0, 0, VIEW, true, 0, 0.0f},
        {"10 under at zoom 0", 5, 0, 10, 0, VIEW, true, -511, 0.0f},
        {"10 under at zoom 1", 5, 0, 10, 1, VIEW, false, 0, 0.0f},
        {"5 under is not underground", 5, 0, 5, 0, VIEW, true, 0, 0.0f},
        {"zoom 1", 5, 0, 0, 1, VIEW, true, -600, 0.0f},
        {"zoom 3", 5, 0, 0, 3, VIEW, true, -1800, 0.0f},
        {"base volume of sound 13", 13, 0, 0, 0, VIEW, true, -400, 0.0f},
        {"left edge", 5, -512, 0, 0, VIEW, true, 0, -1.0f},
        {"half way right", 5, 256, 0, 0, VIEW, true, 0, 0.5f},
        {"right of the view", 5, 512, 0, 0, VIEW, false, 0, 0.0f},
        {"view without width", 5, 0, 0, 0, no_width, false, 0, 0.0f},
        {"view too narrow to pan in", 5, 0, 0, 0, narrow, false, 0, 0.0f},
        {"not a game sound", 64, 0, 0, 0, VIEW, false, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_audio_set_view(c.view, c.zoom, 0);
        Sounds().Clear();
        int x = 0;
        int y = 0;
        // The position is worked out for the sunken height, so the sound keeps its place on the
        // screen and only its depth differs between the cases.
        world_at(c.dx, 0, GROUND - c.depth, &x, &y);
        play_sound_at_position(c.sound, x, y, GROUND - c.depth);
        std::vector<SoundRequest> played = Sounds().Of(SoundRequest::PlaySound);
        // An assertion that ends the test, because the lines below index the first request. A
        // silent case must have none at all.
        ASSERT_EQ(played.size(), c.heard ? 1u : 0u);
        if (!c.heard)
            continue;
        EXPECT_EQ(played[0].m_Id, c.sound);
        EXPECT_TRUE(IsGainOf(played[0].m_Volume, c.volume));
        EXPECT_FLOAT_EQ(played[0].m_Pan, c.pan);
    }

    // Above and below the view: nothing.
    game_audio_set_view(VIEW, 0, 0);
    Sounds().Clear();
    // One row beyond each end: -257 lands on screen y 2743, just above the first row 2744, and 256
    // on 3256, just below the last row 3255.
    for (int dy : {-257, 256}) {
        int x = 0;
        int y = 0;
        world_at(0, dy, GROUND, &x, &y);
        play_sound_at_position(5, x, y, GROUND);
    }
    EXPECT_EQ(Sounds().Count(SoundRequest::PlaySound), 0);
}

// First shows that a user interface sound does get through, at full volume and in the middle;
// otherwise a count of zero later would prove nothing. The blocks are then tried one after another
// without clearing, so a single leak in any of them fails the final count.
TEST_F(AudioGameSoundEffects, SilencedBySuppressionSoundOffAndTheTitleScreen) {
    int x = 0;
    int y = 0;
    world_at(0, 0, GROUND, &x, &y);
    game_audio_play_ui_sound(44);
    std::vector<SoundRequest> played = Sounds().Of(SoundRequest::PlaySound);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].m_Id, 44);
    EXPECT_FLOAT_EQ(played[0].m_Volume, 1.0f);
    EXPECT_FLOAT_EQ(played[0].m_Pan, 0.0f);

    Sounds().Clear();
    game_set_game_audio_suppressed(true);
    play_sound_at_position(5, x, y, GROUND);
    game_audio_play_ui_sound(44);
    // Lifted again before the next block is tried, so that the sound option has to silence the
    // calls by itself.
    game_set_game_audio_suppressed(false);
    // Leaves the music bit set without the sound bit, which shows that music being on does not let
    // effects through.
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_MUSIC);
    play_sound_at_position(5, x, y, GROUND);
    game_audio_play_ui_sound(44);
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON | GAME_SOUND_MUSIC);
    g_EditorModeFlags = EDITOR_MODE_TITLE_PARK;
    play_sound_at_position(5, x, y, GROUND);
    // A sound number of -1 must be ignored and leave no request.
    game_audio_play_ui_sound(-1);
    EXPECT_EQ(Sounds().Count(SoundRequest::PlaySound), 0);
}

namespace {

// One ride's music as the ride update keeps it.
struct RideTune {
    int dx;  // screen offset of its music from the view's centre
    // Passed by address on each tick, so the audio code can change it: at the end of a tune it
    // becomes GAME_MUSIC_TRACK_NONE.
    uint8_t track;
    // Byte offset into the tune, carried from tick to tick. One tick moves it on by 88200 / 32 =
    // 2756 bytes.
    uint32_t position = 0;
};

// One frame of ride music in the order the audio code needs: forget the last frame's candidates,
// offer each ride's music, then let the update start, adjust or stop channels. The vector index
// serves as the ride number, so a ride has to keep its place between ticks.
void ride_music_tick(std::vector<RideTune>& rides) {
    game_audio_reset_ride_music();
    for (size_t i = 0; i < rides.size(); ++i) {
        int x = 0;
        int y = 0;
        world_at(rides[i].dx, 0, 0, &x, &y);
        game_audio_play_ride_music(x, y, 0, 22050, int(i), &rides[i].track, &rides[i].position);
    }
    game_audio_update_ride_music();
}

// The order is that of the requests, so comparing the result with a list also checks which track
// was started first.
std::vector<int> started_tracks(const RecordingSoundManager& sounds) {
    std::vector<int> tracks;
    for (const SoundRequest& r : sounds.Of(SoundRequest::PlayMusic))
        tracks.push_back(r.m_Id);
    return tracks;
}

}  // namespace

// The farthest ride stands first in the list, so taking rides in list order would pick the wrong
// pair. Offsets 40 and 100 win over 200.
TEST_F(AudioGameSoundRideMusic, TheTwoNearestRidesAreHeardAndFadeIn) {
    std::vector<RideTune> rides = {{200, 22}, {40, 20}, {100, 21}};
    ride_music_tick(rides);
    EXPECT_EQ(started_tracks(Sounds()), (std::vector<int>{20, 21}));
    for (const SoundRequest& r : Sounds().Of(SoundRequest::PlayMusic)) {
        EXPECT_EQ(r.m_Volume, 0.0f);
        EXPECT_EQ(r.m_Value, 0);  // ride music does not loop
        // Playback starts where the tune stands after one tick: 2756 bytes at 88200 a second,
        // which is 31 ms in whole numbers.
        EXPECT_EQ(r.m_Position, int(int64_t(88200 / 32) * 1000 / 88200));
        EXPECT_EQ(Sounds().Count(SoundRequest::MusicFrequency, r.m_Channel), 1);
    }
    // A copy, kept because the recorder is cleared below while the channel number is still needed
    // for the last check.
    const std::vector<SoundRequest> plays = Sounds().Of(SoundRequest::PlayMusic);
    // The pan is cut to four decimals by whole number division: 40 * 4 * 10000 / 2048 is 781,
    // which gives 0.0781.
    EXPECT_FLOAT_EQ(plays[0].m_Pan, float(40 * 4 * 10000 / 2048) / 10000.0f);

    // The volume comes up over four frames, then is sent only when it changes.
    for (float fade : {0.5f, 0.75f, 1.0f}) {
        Sounds().Clear();
        ride_music_tick(rides);
        ASSERT_EQ(Sounds().Count(SoundRequest::MusicVolume), 2);
        // Dividing by the fade undoes it, so each frame must come back to the same full volume of
        // -700. The fade scales the linear gain and not the decibel value.
        EXPECT_TRUE(IsGainOf(Sounds().Of(SoundRequest::MusicVolume)[0].m_Volume / fade, -700));
        EXPECT_EQ(Sounds().Count(SoundRequest::PlayMusic), 0);
        EXPECT_EQ(Sounds().Count(SoundRequest::MusicFrequency), 0);
    }
    Sounds().Clear();
    ride_music_tick(rides);
    // Once the fade is complete, an unchanged frame must send nothing at all, although the tune's
    // position still moves on.
    EXPECT_TRUE(Sounds().m_Requests.empty());

    // The nearest ride moves out of earshot: its channel goes to the third ride.
    rides[1].dx = 4000;
    Sounds().Clear();
    ride_music_tick(rides);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic, plays[0].m_Channel), 1);
    EXPECT_EQ(started_tracks(Sounds()), (std::vector<int>{22}));
}

// The ride at 60 is the second nearest but has the same track as the nearest one. It is passed
// over, and the second channel goes to track 21 at offset 300.
TEST_F(AudioGameSoundRideMusic, ASharedTrackIsNeverPlayedTwice) {
    std::vector<RideTune> rides = {{40, 20}, {60, 20}, {300, 21}};
    ride_music_tick(rides);
    EXPECT_EQ(started_tracks(Sounds()), (std::vector<int>{20, 21}));
    const int first = Sounds().Of(SoundRequest::PlayMusic)[0].m_Channel;

    // A channel the device ended changes nothing of the rides: the tune plays on for the
    // game, by its rule.
    const uint32_t before = rides[0].position;
    // Acts as the device ending the channel by itself. The next tick must neither stop nor restart
    // it, while the ride's position still grows by 2756 bytes.
    Sounds().EndMusic(first);
    Sounds().Clear();
    ride_music_tick(rides);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic, first), 0);
    EXPECT_EQ(rides[0].track, 20);
    EXPECT_EQ(rides[0].position, before + 88200 / 32);
    EXPECT_EQ(started_tracks(Sounds()), (std::vector<int>{}));
}

TEST_F(AudioGameSoundRideMusic, StylesAndPositions) {
    const uint8_t* style1 = game_audio_style_tracks(1);
    EXPECT_EQ(style1[0], 11);
    EXPECT_EQ(game_audio_style_tracks(0)[1], 13);
    EXPECT_EQ(game_audio_style_tracks(32)[1], 45);
    // 33 is the first number past the highest style read above. Bad numbers must give a list that
    // can still be read, holding no track, so callers need no null check.
    for (int bad : {-1, 33, 255}) {
        EXPECT_EQ(game_audio_style_tracks(bad)[0], 1);
        EXPECT_EQ(game_audio_style_tracks(bad)[1], GAME_MUSIC_TRACK_NONE);
    }
    ASSERT_NE(game_audio_track(13), nullptr);
    EXPECT_EQ(game_audio_track(13)->m_Rate, 22050);
    EXPECT_EQ(game_audio_track(39)->m_Rate, 44100);
    EXPECT_EQ(game_audio_track(46)->m_Rate, 0);
    // Track 47 is valid and 48 is not, so the lookup must give null here instead of reading on
    // past the table.
    EXPECT_EQ(game_audio_track(48), nullptr);
    // The game's length of a tune at 88200 bytes a second, not the device's ten seconds.
    EXPECT_EQ(game_audio_track(47)->m_LengthBytes, 88200 * (GAME_MUSIC_TUNE_LENGTH_MS / 1000));

    // Out of earshot the tune still moves on, and ends at the track's end.
    uint32_t position = uint32_t(game_audio_track(20)->m_LengthBytes) - 100;
    uint8_t track = 20;
    game_audio_reset_ride_music();
    // World position (0, 0, 0) lies at screen y 0, far above the view's first row at 2744, so
    // nothing can be heard and only the bookkeeping runs.
    game_audio_play_ride_music(0, 0, 0, 22050, 7, &track, &position);
    EXPECT_EQ(track, GAME_MUSIC_TRACK_NONE);
    EXPECT_EQ(position, 0u);
    track = 30;
    // A real ride would have been moved on to 2756 here. A position still at 0 shows that the
    // number 255 was turned away before the tune was touched.
    game_audio_play_ride_music(0, 0, 0, 22050, 255, &track, &position);  // not a ride
    EXPECT_EQ(position, 0u);
    game_audio_update_ride_music();
    EXPECT_TRUE(Sounds().m_Requests.empty());
}

namespace {

struct Car {
    uint16_t mass;
    // Adds 16 to the running sound's frequency for each step. The tests use it as a name tag:
    // shift 5 gives 11025 + 80 = 11105, and heard_shifts turns that back into 5.
    int8_t shift;
    int32_t velocity = 0;
    uint8_t sound1 = 1;
    uint8_t sound2 = VEHICLE_SOUND_NONE;
};

// A train of cars at the view's centre; its head goes on the vehicle list.
std::vector<SpriteRecord*> add_train(const std::vector<Car>& cars, int dx = 0, int depth = 0) {
    std::vector<SpriteRecord*> made;
    for (const Car& c : cars) {
        SpriteRecord* s = sprite_allocate(0);
        // Clears the bytes a former user of the slot may have left, so that fields not set below
        // are zero.
        std::memset(s->m_Body, 0, sizeof s->m_Body);
        s->m_Kind = SPRITE_KIND_VEHICLE;
        s->m_Subtype = made.empty() ? 0 : 1;
        if (made.empty())
            sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
        else
            vehicle_set_next_car(made.back(), s->m_Index);
        // Ends the chain at this car for now. If another car follows, the next turn of the loop
        // overwrites this link.
        vehicle_set_next_car(s, SPRITE_INDEX_NONE);
        vehicle_set_mass(s, c.mass);
        vehicle_set_sound_shift(s, c.shift);
        vehicle_set_velocity(s, c.velocity);
        vehicle_set_sound1(s, c.sound1, 255);
        vehicle_set_sound2(s, c.sound2, 255);
        int x = 0;
        int y = 0;
        world_at(dx, 0, GROUND - depth, &x, &y);
        sprite_move(s, x, y, GROUND - depth);
        made.push_back(s);
    }
    return made;
}

// Which cars (by sound shift) have a running sound started, from the frequency sent
// after each play.
std::vector<int> heard_shifts(const RecordingSoundManager& sounds) {
    std::vector<int> shifts;
    for (const SoundRequest& play : sounds.Of(SoundRequest::PlayMonitored))
        for (const SoundRequest& f : sounds.Of(SoundRequest::MonitoredFrequency))
            if (f.m_Id == play.m_Channel)
                shifts.push_back((f.m_Value - 11025) / 16);
    std::sort(shifts.begin(), shifts.end());
    return shifts;
}

}  // namespace

// Priority: the car's mass and the mass of every car behind it, plus its speed.
TEST_F(AudioGameSoundVehicles, TheSevenCarsOfHighestPriorityAreHeard) {
    // Eight single cars with masses 100 to 800 and shifts 1 to 8, so the shift also tells a
    // standing car's rank among them.
    std::vector<SpriteRecord*> singles;
    for (int i = 1; i <= 8; ++i)
        singles.push_back(add_train({{uint16_t(i * 100), int8_t(i)}})[0]);
    vehicle_set_velocity(singles[1], -(500 << 13));                                            // mass 200, fast: 700
    // The two cars behind the head have no sound, so they only lend their mass: 10 + 10 + 600 =
    // 620. That lifts shift 20 above the single cars of 600 and less.
    add_train({{10, 20}, {10, 21, 0, VEHICLE_SOUND_NONE}, {600, 22, 0, VEHICLE_SOUND_NONE}});  // head: 620

    update_vehicle_sounds();
    // The sign of the velocity does not matter. 500 << 13 gives a speed part of 43062, plus 32 for
    // shift 2, and dividing by 16 gives 2693 as the number heard_shifts reports.
    const int fast = (2 * 16 + ((((500 << 13) >> 5) * 5512) >> 14)) / 16;  // its frequency carries its speed
    EXPECT_EQ(heard_shifts(Sounds()), (std::vector<int>{4, 5, 6, 7, 8, 20, fast}));
    EXPECT_EQ(Sounds().Count(SoundRequest::PlayMonitored), 7);

    // A car that goes stops its sound; the next in line takes the slot.
    const std::vector<SoundRequest> plays = Sounds().Of(SoundRequest::PlayMonitored);
    // The car is found by its frequency of 11153, because the slot and channel it was given are
    // not fixed by the test.
    int channel_of_8 = -1;
    for (const SoundRequest& f : Sounds().Of(SoundRequest::MonitoredFrequency))
        if (f.m_Value == 11025 + 8 * 16)
            channel_of_8 = f.m_Id;
    sprite_remove(singles[7]);
    Sounds().Clear();
    update_vehicle_sounds();
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored, channel_of_8), 1);
    // One new start only: mass 300 is the best of the cars left waiting. The six others go on
    // without being started again.
    EXPECT_EQ(heard_shifts(Sounds()), (std::vector<int>{3}));

    // In the scenario editor every car falls silent.
    g_EditorModeFlags = 0x02;
    Sounds().Clear();
    update_vehicle_sounds();
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored), 7);
    EXPECT_EQ(Sounds().Count(SoundRequest::PlayMonitored), 0);
}

TEST_F(AudioGameSoundVehicles, NothingInTheFirstTicksPausedOrWithSoundOff) {
    add_train({{100, 1}});
    // Each step sets up one obstacle and takes the other two away: paused, then tick 7, then the
    // sound option off. Each of them has to be enough by itself.
    for (int step = 0; step < 3; ++step) {
        game_tick_set_paused(step == 0);
        g_GameState.m_Date.m_TickCounter = step == 1 ? 7 : 100;
        game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, step == 2 ? GAME_SOUND_MUSIC : GAME_SOUND_ON);
        update_vehicle_sounds();
    }
    game_tick_set_paused(false);
    EXPECT_TRUE(Sounds().m_Requests.empty());
    // A track designer's test run is heard.
    g_EditorModeFlags = 0x04;
    g_GameState.m_Park.m_Mode.m_EditorStage = 6;
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON);
    update_vehicle_sounds();
    EXPECT_EQ(Sounds().Count(SoundRequest::PlayMonitored), 1);
}

// The speed part is the size of the velocity, shifted right by 5, times 5512, shifted right by 14:
// 1 << 20 gives 11024. INT32_MIN tests the extreme, where the product no longer fits 32 bits.
// Sound 16 follows the running frequency as twice its value less 3248 until that value reaches
// 14474, where the formula gives 25700, and stays there.
TEST_F(AudioGameSoundVehicles, FrequenciesVolumesAndTheOneShotScream) {
    struct Case {
        const char* name;
        Car car;
        int running;    // frequency of the running sound
        int screaming;  // of the second sound, -1 none
    };
    const Case cases[] = {
        {"speed", {100, 3, 1 << 20}, 3 * 16 + 11024 + 11025, -1},
        {"the fastest car", {100, 0, INT32_MIN}, 22577152 + 11025, -1},
        {"halved running sound", {100, 0, 0, 57}, 11025 / 2 + 4000, -1},
        {"fixed scream", {100, 0, 0, 1, 3}, 11025, 22050},
        {"scream below 14474", {100, 0, 0, 1, 16}, 11025, 11025 * 2 - 3248},
        {"scream above", {100, 0, 1 << 21, 1, 16}, 11025 + 22048, 25700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite_pool_reset();
        // Emptying the sprite pool does not silence the slots. Without this stop the new car could
        // take over a slot from the case before, and the fade would not begin afresh.
        game_audio_stop_vehicle_sounds();
        add_train({c.car});
        Sounds().Clear();
        update_vehicle_sounds();
        std::vector<SoundRequest> plays = Sounds().Of(SoundRequest::PlayMonitored);
        std::vector<SoundRequest> freqs = Sounds().Of(SoundRequest::MonitoredFrequency);
        ASSERT_EQ(plays.size(), c.screaming < 0 ? 1u : 2u);
        ASSERT_EQ(freqs.size(), plays.size());
        // The running sound is requested before the second one, so index 0 is the first sound and
        // index 1 the scream, in both the plays and the frequencies.
        EXPECT_EQ(plays[0].m_Id, c.car.sound1);
        EXPECT_EQ(plays[0].m_Value, game_audio_sound_info(c.car.sound1)->m_Looping);
        EXPECT_EQ(freqs[0].m_Value, c.running);
        if (c.screaming >= 0) {
            EXPECT_EQ(freqs[1].m_Value, c.screaming);
        }
        // A fresh slot fades in from 48: loudness 255 - 44, volume 255 x 211 / 8 - 8191.
        EXPECT_TRUE(IsGainOf(plays[0].m_Volume, 255 * 211 / 8 - 8191));
        EXPECT_FLOAT_EQ(plays[0].m_Pan, 0.0f);
    }

    // Sound 59 is heard once: when it ends the car forgets it.
    sprite_pool_reset();
    game_audio_stop_vehicle_sounds();
    SpriteRecord* car = add_train({{100, 0, 0, 1, VEHICLE_SOUND_SCREAM_ONCE}})[0];
    Sounds().Clear();
    update_vehicle_sounds();
    const int scream = Sounds().Of(SoundRequest::PlayMonitored)[1].m_Channel;
    // Acts as the device reaching the end of the scream. The next update has to notice it, release
    // the channel and clear the car's second sound.
    Sounds().EndMonitored(scream);
    Sounds().Clear();
    update_vehicle_sounds();
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored, scream), 1);
    EXPECT_EQ(vehicle_get_sound2_id(car), VEHICLE_SOUND_NONE);
    // The running sound's volume follows the fade and is sent only when it changes.
    EXPECT_EQ(Sounds().Count(SoundRequest::MonitoredVolume), 1);
    EXPECT_EQ(Sounds().Count(SoundRequest::MonitoredPan), 0);
    EXPECT_EQ(Sounds().Count(SoundRequest::MonitoredFrequency), 0);
    Sounds().Clear();
    // A further update shows that the finished scream is not started again.
    update_vehicle_sounds();
    EXPECT_EQ(Sounds().Count(SoundRequest::PlayMonitored), 0);
}

TEST_F(AudioGameSoundVehicles, ViewsTooSmallToScaleOffsetsAreSilent) {
    add_train({{100, 1}});
    // The car's screen point (0, 3000) lies inside both views, so it is the width or height of 1
    // that silences it and not its place.
    for (const GameAudioView& view : {GameAudioView{0, CENTRE_Y, 1, 512}, GameAudioView{-512, CENTRE_Y, 1024, 1}}) {
        game_audio_set_view(view, 0, 0);
        update_vehicle_sounds();
    }
    EXPECT_EQ(Sounds().Count(SoundRequest::PlayMonitored), 0);
}

namespace {

void add_guests(int count, uint8_t state, uint8_t type = 0, int dx = 0) {
    for (int i = 0; i < count; ++i) {
        SpriteRecord* s = sprite_allocate(0);
        std::memset(s->m_Body, 0, sizeof s->m_Body);
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        // Both indices are offsets in the whole record less 36, where the body starts: the state
        // is at body byte 7 and the type at byte 10.
        s->m_Body[43 - 36] = state;
        s->m_Body[46 - 36] = type;
        int x = 0;
        int y = 0;
        world_at(dx, 0, GROUND, &x, &y);
        sprite_move(s, x, y, GROUND);
    }
}

}  // namespace

// A guest counts 2, or 1 in state 6, and 12 is the least that is heard. Both audible cases add up
// to exactly 12, so one expected volume serves them both: 168896016 >> 16 is 2577, giving -2727.
TEST_F(AudioGameSoundCrowd, SixGuestsInViewAreACrowd) {
    struct Case {
        const char* name;
        int guests;
        uint8_t state;
        uint8_t type;
        bool heard;
    };
    const Case cases[] = {
        {"five guests count 10", 5, 0, 0, false},       {"six guests count 12", 6, 0, 0, true},
        {"twelve in state 6 count 12", 12, 6, 0, true}, {"eleven in state 6 count 11", 11, 6, 0, false},
        {"staff are no crowd", 8, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite_pool_reset();
        add_guests(c.guests, c.state, c.type);
        Sounds().Clear();
        game_audio_update_crowd();
        std::vector<SoundRequest> plays = Sounds().Of(SoundRequest::PlayMusic);
        ASSERT_EQ(plays.size(), c.heard ? 1u : 0u);
        if (c.heard) {
            EXPECT_EQ(plays[0].m_Id, GAME_MUSIC_TRACK_CROWD);
            EXPECT_EQ(plays[0].m_Value, 1);  // looping
            // m = 120 - 6: -((120^4 - (120^4 - m^4)) >> 16) - 150
            EXPECT_TRUE(IsGainOf(plays[0].m_Volume, -(168896016 >> 16) - 150));
        }
        game_audio_update_crowd();  // nothing changed: nothing sent
        EXPECT_EQ(Sounds().Count(SoundRequest::MusicVolume), 0);
        sprite_pool_reset();
        game_audio_update_crowd();
        // The recorder has not been cleared since the start of the case, so this also shows that
        // the crowd was not stopped while the guests were there.
        EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic), c.heard ? 1 : 0);
    }
}

TEST_F(AudioGameSoundCrowd, ZoomWidensTheAreaAndQuietensTheCrowd) {
    add_guests(6, 0, 0, 1024);  // a view's width right of the centre
    game_audio_update_crowd();
    EXPECT_EQ(Sounds().Count(SoundRequest::PlayMusic), 0);
    game_audio_set_view(VIEW, 0, 2);  // zoomed in: raw zoom -2 widens by the view's size
    game_audio_update_crowd();
    ASSERT_EQ(Sounds().Count(SoundRequest::PlayMusic), 1);

    game_audio_stop_all();
    Sounds().Clear();
    game_audio_set_view(VIEW, 1, 0);
    // The six guests at offset 1024 are still in the pool. At this zoom they are out of the area,
    // and the expected volume is that of six guests, not twelve.
    add_guests(6, 0);
    game_audio_update_crowd();
    ASSERT_EQ(Sounds().Count(SoundRequest::PlayMusic), 1);
    // Zoom 1 keeps 0.7 of the gain over an empty park: 26924788 instead of 38463984. The volume
    // becomes -2903, against -2727 at zoom 0.
    const int64_t o = int64_t(double(207360000 - 168896016) * 0.7);
    EXPECT_TRUE(IsGainOf(Sounds().Of(SoundRequest::PlayMusic)[0].m_Volume, int(-((207360000 - o) >> 16) - 150)));

    // Suppressed game sounds stop the crowd.
    Sounds().Clear();
    // Left set at the end of the test, because the bit lives in the game state, which TearDown
    // clears.
    game_set_game_audio_suppressed(true);
    game_audio_update_crowd();
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic), 1);
}

TEST_F(AudioGameSoundWeather, RainFadesInOverAbout33TicksAndOut) {
    g_GameState.m_Park.m_Climate.m_CurrentRain = 1;
    game_audio_update_rain();
    std::vector<SoundRequest> plays = Sounds().Of(SoundRequest::PlayMonitored);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].m_Id, GAME_SOUND_RAIN);
    EXPECT_EQ(plays[0].m_Value, 1);
    // 0.01 is the gain of -4000, the level at which the rain starts.
    EXPECT_FLOAT_EQ(plays[0].m_Volume, 0.01f);
    int ticks = 0;
    for (; ticks < 100; ++ticks) {
        Sounds().Clear();
        game_audio_update_rain();
        // An update without requests means that the volume has settled. The counter then holds the
        // number of updates that still changed something.
        if (Sounds().m_Requests.empty())
            break;
    }
    EXPECT_EQ(ticks, 33);  // (-1400 - -4000) / 80, the last step cut at -1400

    g_GameState.m_Park.m_Climate.m_CurrentRain = 0;
    int volumes = 0;
    // The condition looks at the records of the last update, since they are cleared at the top of
    // the body. The loop therefore ends with the stop request still there for the check below.
    for (int i = 0; i < 100 && Sounds().Count(SoundRequest::StopMonitored) == 0; ++i) {
        Sounds().Clear();
        game_audio_update_rain();
        volumes += Sounds().Count(SoundRequest::MonitoredVolume);
    }
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored, plays[0].m_Channel), 1);
    // 31 steps reach -3880, which is still sent. The 32nd would be -3960, and it stops the sound
    // instead of sending a volume.
    EXPECT_EQ(volumes, 31);  // from -1400 down by 80 until below -3919
}

// Thunder from a fixed state of the game's generator.
TEST_F(AudioGameSoundWeather, ThunderFromAFixedGeneratorState) {
    struct Case {
        uint32_t s0, s1;
        int tick;  // of the first thunder
        int sound;
        int volume;
        float pan;
        bool second;  // the same sound from the right one tick later
    };
    const Case cases[] = {
        {0xc5b80cc4, 0x5eed1234, 99, GAME_SOUND_THUNDER_1, -344, -1.0f, true},
        {0x78f00bf1, 0x5eed1234, 74, GAME_SOUND_THUNDER_2, 0, 0.0859375f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        game_audio_stop_all();
        game_audio_set_random_state(c.s0, c.s1);
        // The game's generator is not the audio's: a storm heard leaves it alone.
        g_GameState.m_Date.m_RandomS0 = 77;
        g_GameState.m_Date.m_RandomS1 = 88;
        g_GameState.m_Park.m_Climate.m_CurrentRain = 2;
        g_LightningFlag = 0;
        std::vector<SoundRequest> thunder;
        int first = 0;
        // 120 ticks are enough for both cases, whose first thunder comes at 99 and 74. Ticks count
        // from 1, so that 0 in first can mean none yet.
        for (int tick = 1; tick <= 120; ++tick) {
            Sounds().Clear();
            game_audio_update_rain();
            if (tick == 1) {
                // The lightning is raised on the very first tick, long before its thunder is
                // heard.
                EXPECT_EQ(g_LightningFlag, 1);
            }
            for (const SoundRequest& r : Sounds().Of(SoundRequest::PlayMonitored)) {
                // The rain itself is also started as a monitored sound, so it has to be filtered
                // out here.
                if (r.m_Id != GAME_SOUND_THUNDER_1 && r.m_Id != GAME_SOUND_THUNDER_2)
                    continue;
                thunder.push_back(r);
                if (!first)
                    first = tick;
            }
        }
        EXPECT_EQ(first, c.tick);
        EXPECT_EQ(g_GameState.m_Date.m_RandomS0, 77u);
        EXPECT_EQ(g_GameState.m_Date.m_RandomS1, 88u);
        ASSERT_EQ(thunder.size(), c.second ? 2u : 1u);
        EXPECT_EQ(thunder[0].m_Id, c.sound);
        EXPECT_EQ(thunder[0].m_Value, 0);
        EXPECT_TRUE(IsGainOf(thunder[0].m_Volume, c.volume));
        EXPECT_FLOAT_EQ(thunder[0].m_Pan, c.pan);
        if (c.second) {
            EXPECT_EQ(thunder[1].m_Id, c.sound);
            EXPECT_TRUE(IsGainOf(thunder[1].m_Volume, c.volume));
            EXPECT_FLOAT_EQ(thunder[1].m_Pan, 1.0f);
        }
    }
}

TEST_F(AudioGameSoundTitle, TitleTunesAlternateAndTheChoiceIsSaved) {
    g_EditorModeFlags = EDITOR_MODE_TITLE_PARK;
    std::vector<int> tracks;
    // Three rounds are the least that show the tunes taking turns: the first and third must agree
    // and the second must differ. Which of the two comes first is left open.
    for (int round = 0; round < 3; ++round) {
        Sounds().Clear();
        game_audio_update_title_music();
        game_audio_update_title_music();  // already playing
        std::vector<SoundRequest> plays = Sounds().Of(SoundRequest::PlayMusic);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].m_Value, 1);
        EXPECT_FLOAT_EQ(plays[0].m_Volume, 1.0f);
        tracks.push_back(plays[0].m_Id);
        // Read from the fixture's temporary directory. The sound option byte in the file must
        // match the live one, so the choice of tune has reached the disk by the time the tune
        // plays.
        const std::string saved = read_file(m_Documents.File("game.cfg"));
        ASSERT_EQ(saved.size(), GAME_CONFIG_BYTES);
        EXPECT_EQ(uint8_t(saved[GAME_CONFIG_OFFSET_SOUND]), game_config_get_u8(GAME_CONFIG_OFFSET_SOUND));
        // Leaving the title screen stops the tune.
        g_EditorModeFlags = 0;
        game_audio_update_title_music();
        EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic, plays[0].m_Channel), 1);
        g_EditorModeFlags = EDITOR_MODE_TITLE_PARK;
    }
    EXPECT_EQ(tracks[0], tracks[2]);
    EXPECT_NE(tracks[0], tracks[1]);
    EXPECT_TRUE(tracks[0] == GAME_MUSIC_TRACK_TITLE_1 || tracks[0] == GAME_MUSIC_TRACK_TITLE_2);
    EXPECT_TRUE(tracks[1] == GAME_MUSIC_TRACK_TITLE_1 || tracks[1] == GAME_MUSIC_TRACK_TITLE_2);
}

// Starts one channel of each kind, rain, car, crowd and ride, then takes them away in stages. The
// expected counts depend on what the earlier stages have left running, so the order of the blocks
// matters.
TEST_F(AudioGameSoundStops, PauseAndOptionsStopTheirChannels) {
    g_GameState.m_Park.m_Climate.m_CurrentRain = 1;
    game_audio_update_rain();
    add_train({{100, 1}});
    update_vehicle_sounds();
    add_guests(6, 0);
    game_audio_update_crowd();
    std::vector<RideTune> rides = {{40, 20}};
    ride_music_tick(rides);
    const int monitored = Sounds().Count(SoundRequest::PlayMonitored);
    const int music = Sounds().Count(SoundRequest::PlayMusic);
    ASSERT_EQ(monitored, 2);  // rain, the car
    ASSERT_EQ(music, 2);      // crowd, the ride

    // Music off: only ride music (and the title tune) stop.
    Sounds().Clear();
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON);
    game_audio_apply_options();
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic), 1);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored), 0);

    // Not paused: nothing; paused: every channel, and the effects.
    Sounds().Clear();
    game_audio_on_pause();
    EXPECT_TRUE(Sounds().m_Requests.empty());
    game_tick_set_paused(true);
    game_audio_on_pause();
    // The pause flag is global. It is lifted at once so that the updates below run as in a moving
    // game.
    game_tick_set_paused(false);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored), 2);
    // One and not two, because the options change above has already stopped the ride music. Only
    // the crowd is left.
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic), 1);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopAllSounds), 1);

    // Sound off stops what came back.
    game_audio_update_rain();
    // Rain and crowd are started again, but the vehicle update is not called. The car stays
    // silent, and one stop of each kind is expected below.
    game_audio_update_crowd();
    Sounds().Clear();
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, 0);
    game_audio_apply_options();
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMonitored), 1);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopMusic), 1);
    EXPECT_EQ(Sounds().Count(SoundRequest::StopAllSounds), 1);
}

// The raw zoom is the second argument less the third, so 0 and 3 give -3. The zoom used for the
// sounds does not go below 0.
TEST_F(AudioGameSoundStops, TheViewZoomGoesToHudCounters4And5) {
    RecordingHudTarget hud;
    game_audio_set_view(VIEW, 1, 0);
    EXPECT_EQ(hud.GetCounter(GAME_COUNTER_AUDIO_RAW_ZOOM), 1);
    EXPECT_EQ(hud.GetCounter(GAME_COUNTER_AUDIO_ZOOM), 1);
    game_audio_set_view(VIEW, 0, 3);
    EXPECT_EQ(hud.GetCounter(GAME_COUNTER_AUDIO_RAW_ZOOM), -3);
    EXPECT_EQ(hud.GetCounter(GAME_COUNTER_AUDIO_ZOOM), 0);
    EXPECT_EQ(game_audio_view_zoom(), 0);
}
