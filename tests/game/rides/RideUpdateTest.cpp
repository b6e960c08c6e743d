/*
 * Covers the periodic ride updates: music tunes, race and dodgem signals, wheel rotation, path
 * warnings, favourite counts and hourly income. The tests write ride, vehicle and guest records
 * directly, run one update step and compare the fields or news items it leaves behind. Random use
 * is checked by seeding the generator and counting draws, so an extra draw anywhere in the
 * measured step shows up as a failure. Some steps depend on the scenario tick, which is therefore
 * set before the update runs.
 */
#include <gtest/gtest.h>

#include "game/core/game_audio.h"
#include "game/peeps/guest_create.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_update.h"
#include "game/rides/ride_upkeep.h"
#include "game/rides/shop_item.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle_status.h"
#include "tests/game/rides/RideUpkeepTestSupport.h"

namespace {

constexpr int RIDE = 4;

using RideUpdateMusic = RideUpkeepTest;
using RideUpdateRace = RideUpkeepTest;
using RideUpdateWheel = RideUpkeepTest;
using RideUpdatePaths = RideUpkeepTest;
using RideUpdateFavourites = RideUpkeepTest;
using RideUpdateStatistics = RideUpkeepTest;

void update_at(uint32_t tick) {
    g_GameState.m_Park.m_ScenarioTicks = tick;
    ride_update_all();
}

// How many draws the update took from a known random state.
int draws_during(const std::function<void()>& fn) {
    // Replays the generator from the same seed until its state matches the one the update left. Up
    // to seven draws can be recognised; more give -1. The function passed in must not reseed, or
    // the two sequences no longer belong together.
    ride_upkeep_seed(99);
    fn();
    uint32_t s0 = 99;
    // Has to equal the second state word that the seeding helper sets, or not even zero draws
    // would match.
    uint32_t s1 = 0x9E3779B9u;
    for (int n = 0; n < 8; ++n) {
        if (s0 == g_GameState.m_Date.m_RandomS0 && s1 == g_GameState.m_Date.m_RandomS1)
            return n;
        game_random_seeded(s0, s1);
    }
    return -1;
}

// Looks for a ride with music that cannot break down, so that breakdown rolls do not add to the
// draws being counted. Returns -1 if there is none.
int music_type() {
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        const RideTypeDefaultsEntry* d = ride_type_defaults(t);
        if (t != 49 && d && (d->m_FlagsA & (RIDE_DEFAULTS_A_MUSIC_ON | RIDE_DEFAULTS_A_MUSIC)) &&
            !ride_type_is_stall_or_facility(t) && ride_type_breakdowns(t) == 0)
            return t;
    }
    return -1;
}

struct RideUpdateMusicRide : RideUpkeepTest {
    void SetUp() override {
        RideUpkeepTest::SetUp();
        const int type = music_type();
        ASSERT_GE(type, 0);
        Ride& r = AddRide(RIDE, type);
        r.m_Lifecycle = RIDE_LIFECYCLE_MUSIC_ON;
        r.m_StationStarts[0] = uint16_t(10 | 10 << 8);
        r.m_MusicStyle = 0;
    }
};

TEST_F(RideUpdateMusicRide, ATuneIsDrawnFromTheStyleWhileOpenWithMusicOn) {
    // The one draw is the choice of tune, made because the ride is open, its music is on and no
    // tune is playing.
    EXPECT_EQ(draws_during([] { update_at(1); }), 1);
    // A playing tune is planted so that its removal can be seen, first by closing the ride and
    // then by switching the music off while it is open.
    R(RIDE).m_MusicTune = 3;
    R(RIDE).m_Status = RIDE_STATUS_CLOSED;
    update_at(2);
    EXPECT_EQ(R(RIDE).m_MusicTune, RIDE_MUSIC_TUNE_NONE);
    R(RIDE).m_MusicTune = 3;
    R(RIDE).m_Status = RIDE_STATUS_OPEN;
    R(RIDE).m_Lifecycle = 0;
    update_at(3);
    EXPECT_EQ(R(RIDE).m_MusicTune, RIDE_MUSIC_TUNE_NONE);
}

TEST_F(RideUpdateMusicRide, ALoadedStyleOutsideTheTableIsSilent) {
    // A loaded ride may carry any byte here, so the style has to be checked against the table size
    // before it is used as an index.
    R(RIDE).m_MusicStyle = 200;
    update_at(1);
    EXPECT_EQ(R(RIDE).m_MusicTune, RIDE_MUSIC_TUNE_NONE);
}

TEST_F(RideUpdateMusicRide, TheBreakdownSoundRisesToSilence) {
    struct Case {
        const char* m_What;
        uint32_t m_Lifecycle;
        uint8_t m_Pending;
        uint8_t m_Sound;
        uint32_t m_Tick;
        uint8_t m_After;
        int m_Draws;
    };
    // Most breakdowns raise the sound by one every tick. A control fault (7) does so on every
    // eighth tick, so 10 becomes 11 at tick 16 and stays 10 at 17. Brakes (6) count while still
    // pending, doors (3) do not. At 255 the value stops instead of wrapping to 0, and no tune is
    // drawn from then on.
    const Case CASES[] = {
        {"control fault, 8th tick", RIDE_LIFECYCLE_BREAKDOWN_PENDING, 7, 10, 16, 11, 1},
        {"control fault, between", RIDE_LIFECYCLE_BREAKDOWN_PENDING, 7, 10, 17, 10, 1},
        {"control fault broken down, between", RIDE_LIFECYCLE_BROKEN_DOWN, 7, 10, 17, 10, 1},
        {"broken down", RIDE_LIFECYCLE_BROKEN_DOWN, 1, 10, 17, 11, 1},
        {"brakes pending", RIDE_LIFECYCLE_BREAKDOWN_PENDING, 6, 10, 17, 11, 1},
        {"doors pending", RIDE_LIFECYCLE_BREAKDOWN_PENDING, 3, 10, 17, 10, 1},
        {"reaches 255: silence", RIDE_LIFECYCLE_BROKEN_DOWN, 0, 254, 17, 255, 0},
        {"stays at 255", RIDE_LIFECYCLE_BROKEN_DOWN, 0, 255, 17, 255, 0},
        {"no breakdown", 0, 0, 200, 17, 200, 1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        Ride& r = R(RIDE);
        r.m_Lifecycle = RIDE_LIFECYCLE_MUSIC_ON | c.m_Lifecycle;
        r.m_BreakdownPending = c.m_Pending;
        r.m_BreakdownSound = c.m_Sound;
        // Without a tune the update has to draw one, so the draw count tells whether the music is
        // still allowed to play.
        r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        EXPECT_EQ(draws_during([&] { update_at(c.m_Tick); }), c.m_Draws);
        EXPECT_EQ(r.m_BreakdownSound, c.m_After);
        if (c.m_After == 255) {
            EXPECT_EQ(r.m_MusicTune, RIDE_MUSIC_TUNE_NONE);
        }
    }
}

TEST_F(RideUpdateMusic, TypesWithoutMusicAreLeftAlone) {
    int type = 0;
    while (ride_type_defaults(type)->m_FlagsA & (RIDE_DEFAULTS_A_MUSIC_ON | RIDE_DEFAULTS_A_MUSIC))
        ++type;
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_MUSIC_ON;
    r.m_MusicTune = 3;
    // The ride has its music switch on, yet its type has no music, so the update must neither draw
    // nor clear the planted tune.
    EXPECT_EQ(draws_during([] { update_at(1); }), 0);
    EXPECT_EQ(r.m_MusicTune, 3);
}

// A ride in mode 12 or 13 with a station at (10, 10) and two one-car trains.
struct RideUpdateRaceRide : RideUpkeepTest {
    void SetUp() override {
        RideUpkeepTest::SetUp();
        Ride& r = AddRide(RIDE, ride_upkeep_find_type([](uint32_t) { return true; }));
        r.m_Mode = 12;
        // In mode 12 this is the number of laps to win; the dodgem test reads it as a distance
        // instead.
        r.m_OperationOption = 3;
        r.m_StationStarts[0] = uint16_t(10 | 10 << 8);
        m_Cars[0] = AddCar(RIDE);
        m_Cars[1] = AddCar(RIDE);
        // Different rider numbers, so the recorded winner tells which train won.
        m_Cars[0]->m_Riders[0] = 111;
        m_Cars[1]->m_Riders[0] = 222;
        m_Cars[0]->m_RiderCount = 1;
        m_Cars[1]->m_RiderCount = 1;
    }
    void Status(uint8_t a, uint8_t b) {
        m_Cars[0]->m_Status = a;
        m_Cars[1]->m_Status = b;
    }
    bool Running() const { return (R(RIDE).m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING) != 0; }
    // The top bit of the departure byte is the signal; the other bits are left out of the check.
    bool Signal() const { return (R(RIDE).m_StationDepart[0] & 0x80) != 0; }
    Vehicle* m_Cars[2] = {};
};

TEST_F(RideUpdateRaceRide, ARaceWithEveryTrainWaitingStartsAtOnce) {
    // One train is still under way, so the race must not begin.
    Status(VEHICLE_STATUS_WAITING_TO_DEPART, VEHICLE_STATUS_TRAVELLING);
    ride_update_station_signals(RIDE);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Signal());
    // A train that is already departing counts as ready in a race, unlike in the dodgem mode
    // below.
    Status(VEHICLE_STATUS_WAITING_TO_DEPART, VEHICLE_STATUS_DEPARTING);
    // A collision mark left from the last race, which the start has to clear.
    m_Cars[0]->m_UpdateFlags = VEHICLE_UPDATE_COLLIDED;
    // Two draws, one per train, for the top speeds.
    EXPECT_EQ(draws_during([] { ride_update_station_signals(RIDE); }), 2);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Signal());
    EXPECT_FALSE(m_Cars[0]->m_UpdateFlags & VEHICLE_UPDATE_COLLIDED);
    EXPECT_TRUE(R(RIDE).m_WindowRefresh & RIDE_REFRESH_STATUS);
}

TEST_F(RideUpdateRaceRide, TheFirstRidersSpecialNameTunesTheTopSpeed) {
    struct Case {
        const char* m_Name;
        int m_Add;  // -1: the speed becomes 9
    };
    // The comparison ignores case, as the lower-case and upper-case entries show. The special
    // names add a fixed amount to the random speed, except for the one that replaces it with 9.
    const Case CASES[] = {
        {"Rollo Marsh", 35}, {"senna croft", 25},  {"TOBIAS WREN", 55},
        {"Mavis Pell", -1},  {"Snapshot Sam", 15}, {"Plain Name", 0},
    };
    SpriteRecord* guest = park_test_add_guest();
    ASSERT_NE(guest, nullptr);
    // The name is looked up through the first rider, so car 0 has to carry the real guest and not
    // the number from the fixture.
    m_Cars[0]->m_Riders[0] = guest->m_Index;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_Name);
        ASSERT_EQ(peep_rename(guest->m_Index, c.m_Name), 1);
        ride_upkeep_seed(31);
        uint32_t s0 = 31;
        uint32_t s1 = 0x9E3779B9u;
        // Repeats the first draw after seeding, which belongs to train 0. The base runs from -8 to
        // 7, so an added 35 gives 27 to 42.
        const int base = int(game_random_seeded(s0, s1) & 15) - 8;
        ride_prepare_race(RIDE);
        // The speed is stored in one byte, so a negative sum wraps: with nothing added, a base of
        // -3 is expected as 253.
        EXPECT_EQ(m_Cars[0]->m_TopSpeed, c.m_Add < 0 ? 9 : uint8_t(base + c.m_Add));
    }
}

TEST_F(RideUpdateRaceRide, TheFirstFinisherInTrainOrderWinsAndLaterOnesDoNot) {
    R(RIDE).m_Lifecycle |= RIDE_LIFECYCLE_RACE_RUNNING;
    R(RIDE).m_RaceWinner = 0xFFFF;
    Status(VEHICLE_STATUS_TRAVELLING, VEHICLE_STATUS_TRAVELLING);
    // Two laps of three: the race goes on and the signal stays lit.
    m_Cars[0]->m_LapCount = 2;
    ride_update_station_signals(RIDE);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Signal());
    // Train 0 has done its laps but waits in the station: train 1 finishes first.
    m_Cars[0]->m_Status = VEHICLE_STATUS_WAITING_TO_DEPART;
    // Nine laps would be enough, but a train waiting in the station is passed over. Train 1, under
    // way with three laps, wins and its rider 222 is recorded.
    m_Cars[0]->m_LapCount = 9;
    m_Cars[1]->m_LapCount = 3;
    ride_update_station_signals(RIDE);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Signal());
    EXPECT_EQ(R(RIDE).m_RaceWinner, 222);
    // The faster train 0 comes in later.
    m_Cars[0]->m_Status = VEHICLE_STATUS_TRAVELLING;
    ride_update_station_signals(RIDE);
    EXPECT_EQ(R(RIDE).m_RaceWinner, 222);
    EXPECT_FALSE(Running());
}

TEST_F(RideUpdateRaceRide, AnEmptyWinnerLeavesTheLastWinner) {
    R(RIDE).m_Lifecycle |= RIDE_LIFECYCLE_RACE_RUNNING;
    // An earlier winner, planted to show that an empty train ends the race without overwriting it.
    R(RIDE).m_RaceWinner = 555;
    Status(VEHICLE_STATUS_TRAVELLING, VEHICLE_STATUS_TRAVELLING);
    m_Cars[0]->m_RiderCount = 0;
    m_Cars[0]->m_Riders[0] = 0xFFFF;
    m_Cars[0]->m_LapCount = 3;
    ride_update_station_signals(RIDE);
    EXPECT_FALSE(Running());
    EXPECT_EQ(R(RIDE).m_RaceWinner, 555);
}

TEST_F(RideUpdateRaceRide, ClosedBrokenOrCrashedTurnsTheSignalOff) {
    struct Case {
        const char* m_What;
        uint8_t m_Status;
        uint32_t m_Lifecycle;
    };
    const Case CASES[] = {
        {"closed", RIDE_STATUS_CLOSED, 0},
        {"broken down", RIDE_STATUS_OPEN, RIDE_LIFECYCLE_BROKEN_DOWN},
        {"crashed", RIDE_STATUS_OPEN, RIDE_LIFECYCLE_CRASHED},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        // The whole lifecycle is assigned, so a case does not inherit the flags of the one before.
        // Both trains are waiting, a state that would otherwise keep the signal on. The running
        // bit stays set because the race is halted, not finished.
        R(RIDE).m_Status = c.m_Status;
        R(RIDE).m_Lifecycle = RIDE_LIFECYCLE_TRAINS_BUILT | RIDE_LIFECYCLE_RACE_RUNNING | c.m_Lifecycle;
        R(RIDE).m_StationDepart[0] = 0x80;
        Status(VEHICLE_STATUS_WAITING_TO_DEPART, VEHICLE_STATUS_WAITING_TO_DEPART);
        ride_update_station_signals(RIDE);
        EXPECT_FALSE(Signal());
        EXPECT_TRUE(Running());
    }
}

TEST_F(RideUpdateRaceRide, ADodgemRunStartsWithAllWaitingAndEndsAtItsDistance) {
    R(RIDE).m_Mode = 13;
    R(RIDE).m_OperationOption = 10;  // 320 units
    Status(VEHICLE_STATUS_WAITING_TO_DEPART, VEHICLE_STATUS_DEPARTING);
    // Departing does not count as waiting in this mode, so the run holds until both cars are
    // waiting.
    ride_update_station_signals(RIDE);
    EXPECT_FALSE(Running());
    Status(VEHICLE_STATUS_WAITING_TO_DEPART, VEHICLE_STATUS_WAITING_TO_DEPART);
    ride_update_station_signals(RIDE);
    EXPECT_TRUE(Running());
    Status(VEHICLE_STATUS_DODGEMS, VEHICLE_STATUS_DODGEMS);
    // The distance is laps * 256 plus the sub-state. At 256 + 63 = 319 the run goes on, and one
    // more unit reaches the limit of 10 * 32 = 320. Car 1 gets there first, so its rider wins.
    m_Cars[1]->m_LapCount = 1;
    m_Cars[1]->m_SubState = 63;
    ride_update_station_signals(RIDE);
    EXPECT_TRUE(Running());
    m_Cars[1]->m_SubState = 64;
    ride_update_station_signals(RIDE);
    EXPECT_FALSE(Running());
    EXPECT_EQ(R(RIDE).m_RaceWinner, 222);
}

TEST_F(RideUpdateWheel, TurnsBySpeedUnlessASafetyCutOutStopsIt) {
    Ride& r = AddRide(RIDE, 18);
    r.m_OperationOption = 3;
    r.m_EndTiles[0] = 0x0505;
    r.m_EndTiles[1] = RIDE_TILE_NONE;
    // Without built trains the wheel stands still, even with a speed set.
    update_at(1);
    EXPECT_EQ(r.m_EndWheelRotation, 0);
    r.m_Lifecycle = RIDE_LIFECYCLE_TRAINS_BUILT;
    update_at(2);
    update_at(3);
    // Each tick adds the speed times 2048, so two ticks at speed 3 give 12288.
    EXPECT_EQ(r.m_EndWheelRotation, 2 * 3 * 2048);
    r.m_Lifecycle |= RIDE_LIFECYCLE_BROKEN_DOWN;
    // Of the two breakdowns tried, the safety stop holds the wheel where it is, while with a
    // vehicle fault it turns on by another 6144.
    r.m_BreakdownPending = BREAKDOWN_SAFETY_STOP;
    update_at(4);
    EXPECT_EQ(r.m_EndWheelRotation, 2 * 3 * 2048);
    r.m_BreakdownPending = BREAKDOWN_VEHICLE_FAULT;
    update_at(5);
    EXPECT_EQ(r.m_EndWheelRotation, 3 * 3 * 2048);
}

// ---- Footpaths at entrances, exits and stalls ----

TileElement* add_path(int tx, int ty, int base, int slope = -1) {
    // Takes tile numbers and a base height, while the map helper expects world units of 32 per
    // tile. A slope of -1 means a flat path. The element may be null, so callers that need it
    // check the result.
    TileElement* p = map_test_add(tx * 32, ty * 32, TILE_ELEMENT_KIND_PATH, base, base + 4, 0x0F);
    if (p && slope >= 0) {
        path_element_set_sloped(p, true);
        path_element_set_slope_direction(p, slope);
    }
    return p;
}

TEST_F(RideUpdatePaths, AnEntranceNeedsAFittingPathInFront) {
    struct Case {
        const char* m_What;
        int m_Base;
        int m_Slope;
        int m_Result;
    };
    // The entrance faces direction 0 (-x): its path is on the tile at +x.
    const Case CASES[] = {
        {"flat, same height", 14, -1, 1},
        {"flat, higher", 15, -1, 0},
        {"rising towards it from 2 lower", 12, 0, 1},
        {"rising towards it at the same height", 14, 0, 0},
        {"falling away at the same height", 14, 2, 1},
        {"sloping sideways", 14, 1, 0},
        {"none", -1, -1, 0},
    };
    AddRide(RIDE, ride_upkeep_find_type([](uint32_t) { return true; }));
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        // A fresh map removes the path of the previous case, which could otherwise satisfy this
        // one.
        map_init();
        ASSERT_NE(AddEntrance(30, 30, 0, ENTRANCE_KIND_RIDE_ENTRANCE), nullptr);
        if (c.m_Base >= 0) {
            ASSERT_NE(add_path(31, 30, c.m_Base, c.m_Slope), nullptr);
        }
        EXPECT_EQ(ride_entrance_has_path(uint16_t(30 | 30 << 8), 0, RIDE), c.m_Result);
    }
    map_init();
    // A missing entrance element counts as served, so no warning follows from it.
    EXPECT_EQ(ride_entrance_has_path(uint16_t(30 | 30 << 8), 0, RIDE), 1) << "no entrance element";
}

struct RideUpdatePathCheck : RideUpkeepTest {
    // An open ride whose station 0 has an entrance at (tx, 40) facing -x and an exit at
    // (tx, 42); paths in front of both unless left out.
    Ride& AddStationRide(int index, int tx, bool entrance_path, bool exit_path) {
        Ride& r = AddRide(index, ride_upkeep_find_type([](uint32_t) { return true; }));
        // The entrance, station and exit lie in a row at y 40, 41 and 42, with the paths one tile
        // further along x at the same height.
        r.m_StationStarts[0] = uint16_t(tx | 41 << 8);
        r.m_Entrances[0] = uint16_t(tx | 40 << 8);
        r.m_Exits[0] = uint16_t(tx | 42 << 8);
        AddEntrance(tx, 40, 0, ENTRANCE_KIND_RIDE_ENTRANCE);
        AddEntrance(tx, 42, 0, ENTRANCE_KIND_RIDE_EXIT);
        if (entrance_path)
            add_path(tx + 1, 40, RIDE_UPKEEP_HEIGHT);
        if (exit_path)
            add_path(tx + 1, 42, RIDE_UPKEEP_HEIGHT);
        return r;
    }
};

TEST_F(RideUpdatePathCheck, OneWarningPerQuarterThenThreeQuartersWait) {
    Ride& a = AddStationRide(3, 10, false, true);
    Ride& b = AddStationRide(7, 20, true, false);
    // Has neither path and would report at once if closed rides were checked.
    AddStationRide(9, 30, false, false).m_Status = RIDE_STATUS_CLOSED;
    // The job stops at its first report, so a ride later in the table counts down only in
    // the quarters that reach it.
    const int expected[][2] = {{1, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 0}, {0, 1}};
    for (int quarter = 0; quarter < 6; ++quarter) {
        SCOPED_TRACE(quarter);
        // Clearing the news makes each count belong to a single quarter.
        news_clear();
        rides_update_quarter_month();
        EXPECT_EQ(NewsCount(TEXT_NEWS_ENTRANCE_NO_PATH), expected[quarter][0]);
        EXPECT_EQ(NewsCount(TEXT_NEWS_EXIT_NO_PATH), expected[quarter][1]);
    }
    EXPECT_EQ(a.m_PathCheckCountdown, 1);
    EXPECT_EQ(b.m_PathCheckCountdown, 3);
}

TEST_F(RideUpdatePathCheck, AStallNeedsAPathOnASideThatServesGuests) {
    int stall = -1;
    for (int t = 0; t < RIDE_TYPE_COUNT && stall < 0; ++t)
        if (ride_type_is_stall_or_facility(t))
            stall = t;
    ASSERT_GE(stall, 0);
    Ride& r = AddRide(RIDE, stall);
    const int set = track_ride_table_set(RIDE);
    int piece = -1;
    for (int type = 0; type < 256 && piece < 0; ++type)
        if (track_block_sides(set, type, 0) & 0x0F)
            piece = type;
    ASSERT_GE(piece, 0);
    const int dir = 1;
    const uint8_t sides = track_block_sides(set, piece, 0) & 0x0F;
    // Turns the four side bits by the piece's direction, with bits that leave the top coming back
    // at the bottom. For sides 1000 and direction 1 the result is 0001.
    const int served = ((sides << dir) | (sides >> (4 - dir))) & 0x0F;
    int side = 0;
    // Ends because the chosen piece has at least one side bit and turning does not lose any.
    while (!(served & (1 << side)))
        ++side;
    r.m_StationStarts[0] = uint16_t(50 | 50 << 8);
    TileElement* e =
        map_test_add(50 * 32, 50 * 32, TILE_ELEMENT_KIND_TRACK, RIDE_UPKEEP_HEIGHT, RIDE_UPKEEP_HEIGHT + 4, 0x0F);
    ASSERT_NE(e, nullptr);
    track_element_set_type(e, piece);
    track_element_set_direction(e, dir);
    track_element_set_ride(e, RIDE);
    rides_check_entrance_exit_paths();
    EXPECT_EQ(NewsCount(TEXT_NEWS_ENTRANCE_NO_PATH), 1);
    news_clear();
    // The first report started a wait. Without this reset the check would be skipped, and the
    // missing warning would prove nothing about the path.
    r.m_PathCheckCountdown = 0;
    // The direction steps are in world units, so they are divided by 32 to name the neighbouring
    // tile.
    add_path(50 + DIRECTION_STEP[side].m_X / 32, 50 + DIRECTION_STEP[side].m_Y / 32, RIDE_UPKEEP_HEIGHT);
    rides_check_entrance_exit_paths();
    EXPECT_EQ(NewsCount(TEXT_NEWS_ENTRANCE_NO_PATH), 0);
    // A stall whose piece is missing is not reported.
    r.m_StationStarts[0] = uint16_t(60 | 60 << 8);
    rides_check_entrance_exit_paths();
    EXPECT_EQ(NewsCount(TEXT_NEWS_ENTRANCE_NO_PATH), 0);
}

TEST_F(RideUpdateFavourites, CountedFromGuestsAndStaffOfUsedRides) {
    const int type = ride_upkeep_find_type([](uint32_t) { return true; });
    AddRide(2, type);
    // The old count of 7 has to be replaced and not added to, so one guest gives 1 and not 8.
    AddRide(4, type).m_FavouriteCount = 7;
    AddRide(9, type).m_FavouriteCount = 7;
    // 255 and 200 match no ride in use and must be ignored without touching any other count.
    for (uint8_t favourite : {2, 2, 255, 4, 200}) {
        SpriteRecord* guest = park_test_add_guest();
        ASSERT_NE(guest, nullptr);
        peep_of(guest)->m_FavouriteRide = favourite;
    }
    // The one vote for ride 9 comes from a staff member, which shows that staff are counted like
    // guests.
    peep_of(park_test_add_staff(0))->m_FavouriteRide = 9;
    rides_count_favourites_weekly();
    EXPECT_EQ(R(2).m_FavouriteCount, 2);
    EXPECT_EQ(R(4).m_FavouriteCount, 1);
    EXPECT_EQ(R(9).m_FavouriteCount, 1);
    EXPECT_TRUE(R(2).m_WindowRefresh & RIDE_REFRESH_FAVOURITE);
}

}  // namespace

TEST_F(RideUpdateStatistics, IncomePerHourOfTwoItemsEachPeriodAndSaturatedOnALoadedHistory) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    ASSERT_GE(type, 0);
    park_test_ride_objects().Set(0, 0, 0, 0);
    // Gives the ride a second item to sell, so both prices count towards the income.
    park_test_ride_objects().m_Data[0][RIDE_OBJECT_SECOND_SHOP_ITEM] = 1;
    Ride& r = AddRide(RIDE, type);
    r.m_Object = 0;
    r.m_Price = 300;
    r.m_SecondaryPrice = 200;
    r.m_RunningCost = 10;
    r.m_PeriodTicks = 0;
    r.m_PeriodCustomers = 5;
    for (uint16_t& h : r.m_CustomerHistory)
        h = 0;
    r.m_IncomePerHour = 7;
    // A period lasts 960 ticks. These 959 updates must leave the income at its planted 7, and the
    // next one closes the period and starts the tick count again from 0.
    for (int tick = 1; tick < 960; ++tick)
        ride_update_all();
    EXPECT_EQ(r.m_IncomePerHour, 7);
    ride_update_all();
    // With two items, the gain per customer is the mean of both margins, each being price minus
    // item cost.
    const int32_t margin = ((200 - shop_item_cost(1)) + (300 - shop_item_cost(0))) / 2;
    EXPECT_EQ(r.m_CustomerHistory[0], 5);
    EXPECT_EQ(r.m_PeriodTicks, 0);
    // The five customers of the closed period, now at the front of the history, are scaled by 12
    // to an hour. The profit takes off 16 times the running cost, 10 * 16 = 160.
    EXPECT_EQ(r.m_IncomePerHour, 5 * 12 * margin);
    EXPECT_EQ(r.m_ProfitPerHour, 5 * 12 * margin - 160);

    // Ten full periods of a loaded history at the highest prices pass 32 bits.
    for (uint16_t& h : r.m_CustomerHistory)
        h = 65535;
    r.m_PeriodCustomers = 65535;
    r.m_Price = 65535;
    r.m_SecondaryPrice = 65535;
    // One tick short of the end, so a single update closes the period.
    r.m_PeriodTicks = 959;
    ride_update_all();
    EXPECT_EQ(r.m_IncomePerHour, INT32_MAX);
    // The income is held at the 32-bit maximum first and the running cost comes off afterwards, so
    // the profit ends 160 below it.
    EXPECT_EQ(r.m_ProfitPerHour, INT32_MAX - 160);
}
