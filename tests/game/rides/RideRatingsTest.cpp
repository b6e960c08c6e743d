#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/rides/ride_ratings.h"
#include "game/rides/ride_ratings_calc.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr TrackCursor START{64 * 32, 64 * 32, TRACK_TEST_GROUND, 0};

RideRatingsState& rating_state() { return g_GameState.m_Park.m_RideRatings; }

struct RideRatings : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        add_ride(RIDE, 0);
        // The next step of state 0 picks the test ride.
        rating_state().m_CurrentRide = RIDE - 1;
        rating_state().m_State = RIDE_RATINGS_STATE_FIND_RIDE;
        // The cycle's own steps, without any type's formula.
        m_Calculators = g_RideTypeRatingsCalculator;
        g_RideTypeRatingsCalculator.fill(nullptr);
    }
    void TearDown() override { g_RideTypeRatingsCalculator = m_Calculators; }

    std::array<RideRatingsCalculator, RIDE_TYPE_COUNT> m_Calculators{};

    static Ride& add_ride(int index, int type) {
        Ride& ride = track_test_add_ride(index, type);
        ride.m_Status = RIDE_STATUS_OPEN;
        ride.m_Excitement = RIDE_RATING_NONE;
        return ride;
    }

    // The ride's first station starts at the start piece, with an entrance or without.
    static void set_station(int station, const TrackCursor& c, bool entrance) {
        Ride& ride = g_GameState.m_Park.m_Rides[RIDE];
        ride.m_StationStarts[station] = uint16_t(c.x / 32 | (c.y / 32) << 8);
        ride.m_StationHeights[station] = uint8_t(c.z / 8);
        ride.m_Entrances[station] = entrance ? uint16_t(0x0101) : RIDE_TILE_NONE;
    }

    // Steps until the cycle is back in state 0; the states after each step.
    static std::vector<int> run_pass(int limit = 200) {
        std::vector<int> states;
        do {
            ride_ratings_update();
            states.push_back(rating_state().m_State);
        } while (rating_state().m_State != RIDE_RATINGS_STATE_FIND_RIDE && int(states.size()) < limit);
        return states;
    }
};

TEST_F(RideRatings, ClosedCircuitScoresEachPieceOnceAndCalculates) {
    const std::vector<int> types{50, 0, 50, 0, 50, 0, 50, 0};
    ASSERT_EQ(track_test_lay(RIDE, types, START, true), START);
    set_station(0, START, true);
    // State 1 chooses the start (state 2), then one piece per step.
    EXPECT_EQ(run_pass(), (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 0}));
    EXPECT_EQ(rating_state().m_PiecesScored, types.size());
    EXPECT_EQ(rating_state().m_CurrentRide, RIDE);
}

TEST_F(RideRatings, OpenTrackScoresItsStartTwiceAndWalksBackToTheOtherEnd) {
    // Start on the middle piece of five: forwards 3, backwards 3 (the start again).
    TrackCursor c = track_test_lay(RIDE, {0, 0}, START, true);
    set_station(0, c, true);
    track_test_lay(RIDE, {0, 0, 0}, c, true);
    const std::vector<int> states = run_pass();
    EXPECT_EQ(states, (std::vector<int>{1, 2, 2, 2, 4, 5, 5, 5, 3, 0}));
    EXPECT_EQ(rating_state().m_PiecesScored, 6);
}

TEST_F(RideRatings, StationWithoutEntranceScoresNothingUntilAStationWithOne) {
    const TrackCursor c = track_test_lay(RIDE, {1, 0}, START, true);
    track_test_lay(RIDE, {1, 0}, c, true);
    set_station(0, START, false);
    set_station(1, c, true);
    track_element_set_station(track_test_block(RIDE, STANDARD, 1, START), 0);
    track_element_set_station(track_test_block(RIDE, STANDARD, 1, c), 1);
    run_pass();
    // Forwards: the second station piece and the one after it; backwards: nothing.
    EXPECT_EQ(rating_state().m_PiecesScored, 2);
}

TEST_F(RideRatings, MazeGoesStraightToTheCalculation) {
    add_ride(RIDE, 20);
    set_station(0, START, true);
    static int s_Calls;
    s_Calls = 0;
    g_RideTypeRatingsCalculator[20] = [](Ride&, const RideRatingsState&) { ++s_Calls; };
    rating_state().m_PiecesScored = 9;
    rating_state().m_Proximity[3] = 9;
    EXPECT_EQ(run_pass(), (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(s_Calls, 1);
    EXPECT_EQ(rating_state().m_PiecesScored, 0);
    for (uint16_t counter : rating_state().m_Proximity)
        EXPECT_EQ(counter, 0);
}

TEST_F(RideRatings, TypesWithoutACalculatorStillGetTheirValue) {
    Ride& ride = g_GameState.m_Park.m_Rides[RIDE];
    track_test_lay(RIDE, {0}, START, true);
    set_station(0, START, true);
    ride.m_Excitement = 600;
    ride.m_Intensity = 500;
    ride.m_Nausea = 300;
    ride.m_Value = RIDE_VALUE_NONE;
    run_pass();
    EXPECT_EQ(ride.m_Value, 75);
}

TEST_F(RideRatings, ClosedOrFreedRidesAreSkippedAndEndTheirTurn) {
    g_GameState.m_Park.m_Rides[RIDE].m_Status = RIDE_STATUS_CLOSED;
    ride_ratings_update();
    EXPECT_EQ(rating_state().m_State, RIDE_RATINGS_STATE_FIND_RIDE);
    EXPECT_EQ(rating_state().m_CurrentRide, RIDE);
    // Opened again but closed mid-walk.
    g_GameState.m_Park.m_Rides[RIDE].m_Status = RIDE_STATUS_TESTING;
    track_test_lay(RIDE, {0, 0, 0}, START, true);
    set_station(0, START, true);
    rating_state().m_CurrentRide = RIDE - 1;
    ride_ratings_update();
    ride_ratings_update();
    EXPECT_EQ(rating_state().m_State, RIDE_RATINGS_STATE_FORWARDS);
    g_GameState.m_Park.m_Rides[RIDE].m_Type = RIDE_TYPE_NONE;
    ride_ratings_update();
    EXPECT_EQ(rating_state().m_State, RIDE_RATINGS_STATE_FIND_RIDE);
}

TEST_F(RideRatings, WalkIntoALoopThatMissesTheStartEnds) {
    // A lead-in of two straights into a closed loop of four turns: going forwards
    // never meets the start again.
    const TrackCursor loop = track_test_lay(RIDE, {0, 0}, START, true);
    ASSERT_EQ(track_test_lay(RIDE, {50, 50, 50, 50}, loop, true), loop);
    set_station(0, START, true);
    const std::vector<int> states = run_pass(3000);
    ASSERT_LT(states.size(), 3000u);
    EXPECT_EQ(states.back(), RIDE_RATINGS_STATE_FIND_RIDE);
    // 1024 steps go by before the pieces are counted, then the walk turns back; the
    // start piece has nothing behind it.
    EXPECT_EQ(rating_state().m_PiecesScored, 1024 + 1 + 1);
}

TEST_F(RideRatings, EditorBitFreezesTheStateRecord) {
    track_test_lay(RIDE, {0, 0}, START, true);
    set_station(0, START, true);
    ride_ratings_update();
    ride_ratings_update();
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 2;
    const RideRatingsState before = rating_state();
    for (int i = 0; i < 10; ++i)
        ride_ratings_update();
    EXPECT_EQ(std::memcmp(&before, &rating_state(), sizeof before), 0);
}

TEST_F(RideRatings, DamagedLoadedRecordRestartsAtRideZero) {
    struct Case {
        uint8_t ride;
        uint8_t state;
    };
    for (const Case& c : {Case{255, 2}, Case{7, 6}, Case{255, 200}}) {
        rating_state().m_CurrentRide = c.ride;
        rating_state().m_State = c.state;
        ride_ratings_update();
        // Restarted at ride 0 in state 0, which then moves on to ride 1.
        EXPECT_EQ(rating_state().m_CurrentRide, 1) << int(c.ride) << " " << int(c.state);
        EXPECT_EQ(rating_state().m_State, RIDE_RATINGS_STATE_FIND_RIDE);
    }
}

// ---- Scoring --------------------------------------------------------------------------------

struct RideRatingsScore : RideRatings {
    // Scores the block-0 element of the piece at `c` as the walk would, as a piece of
    // `walk_type` (255 for a start piece).
    static void score(int type, const TrackCursor& c, int walk_type) {
        TileElement* e = track_test_block(RIDE, STANDARD, type, c);
        ASSERT_NE(e, nullptr);
        RideRatingsState& s = rating_state();
        s.m_CurrentRide = RIDE;
        s.m_X = uint16_t(c.x);
        s.m_Y = uint16_t(c.y);
        s.m_Z = uint16_t(tile_element_get_base(e) * 8);
        s.m_TrackType = uint8_t(walk_type);
        ride_ratings_measure_track(e);
    }
};

TEST_F(RideRatingsScore, BrakeRunsAtOneHeightCountOnce) {
    track_test_lay(RIDE, {0, 99, 99, 0}, START, true);
    set_station(0, START, true);
    run_pass();
    EXPECT_EQ(rating_state().m_BrakeCount, 1);
}

TEST_F(RideRatingsScore, BrakesOnTwoHeightsCountTwice) {
    const TrackCursor a = START;
    const TrackCursor b = track_test_advance(STANDARD, 99, a);
    const TrackCursor b_high{b.x, b.y, b.z + 16, b.dir};
    track_test_put_piece(RIDE, STANDARD, 99, a);
    track_test_put_piece(RIDE, STANDARD, 99, b_high);
    score(99, a, 99);
    score(99, b_high, 99);
    EXPECT_EQ(rating_state().m_BrakeCount, 2);
    // The start piece of a walk counts nothing.
    score(99, a, RIDE_RATINGS_TRACK_TYPE_ANY);
    EXPECT_EQ(rating_state().m_BrakeCount, 2);
}

TEST_F(RideRatingsScore, BoostersCountAsReversersOnlyOnTheirRideTypes) {
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        const bool counts = (ride_type_defaults(t)->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS) != 0;
        EXPECT_EQ(counts, t == 4 || t == 15 || t == 51 || t == 68) << t;
    }
    track_test_put_piece(RIDE, STANDARD, 100, START);
    for (const int type : {0, 4, 15, 51, 68}) {
        g_GameState.m_Park.m_Rides[RIDE].m_Type = uint8_t(type);
        rating_state().m_ReverserCount = 0;
        score(100, START, 100);
        EXPECT_EQ(rating_state().m_ReverserCount, type == 0 ? 0 : 1) << type;
    }
    rating_state().m_ReverserCount = 0;
    score(100, START, 211);
    score(100, START, 212);
    EXPECT_EQ(rating_state().m_ReverserCount, 2);
}

TEST_F(RideRatingsScore, SurroundingsFillTheirCounters) {
    track_test_put_piece(RIDE, STANDARD, 0, START);
    // Another ride's piece beside (direction 1 is +y) at the same height, a path on
    // the other side two steps lower, and the water level at the piece's height.
    track_test_add_ride(RIDE + 1, 0);
    track_test_put_piece(RIDE + 1, STANDARD, 0, {START.x, START.y + 32, START.z, 0});
    TileElement* path = map_insert_element(START.x, START.y - 32, START.z / 8 - 2, 15);
    ASSERT_NE(path, nullptr);
    tile_element_set_kind(path, TILE_ELEMENT_KIND_PATH);
    tile_element_set_clearance(path, START.z / 8 + 2);
    surface_element_set_water_level(map_get_surface_element_at(START.x, START.y), START.z / 16);
    score(0, START, 0);
    const uint16_t* p = rating_state().m_Proximity;
    EXPECT_EQ(rating_state().m_PiecesScored, 1);
    EXPECT_EQ(p[0], 1);  // at or above the water
    EXPECT_EQ(p[1], 1);  // on the water
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[4], 1);   // on the ground
    EXPECT_EQ(p[23], 1);  // path beside
    EXPECT_EQ(p[24], 1);  // another ride beside
    EXPECT_EQ(p[12], 0);  // nothing of another ride on the piece's own tile
}

TEST_F(RideRatingsScore, StackedAndNearbyElementsCountByHeight) {
    // The scored piece lies on the ground: base 14, clearance 18.
    struct Case {
        int kind;
        int beside;  // 0 the piece's own tile, 1 the tile beside
        int base;
        int clearance;
        int ride;  // track only
        int track_type;
        int path_slot;
        int counter;
        int expected;
    };
    constexpr int OTHER = RIDE + 1;
    const Case cases[] = {
        {TILE_ELEMENT_KIND_TRACK, 0, 18, 22, RIDE, 0, 0, 10, 1},       // resting on the piece
        {TILE_ELEMENT_KIND_TRACK, 0, 8, 12, RIDE, 0, 0, 11, 1},        // 2 below
        {TILE_ELEMENT_KIND_TRACK, 0, 18, 22, RIDE, 1, 0, 17, 1},       // a station piece on it
        {TILE_ELEMENT_KIND_TRACK, 0, 40, 44, OTHER, 0, 0, 12, 1},      // another ride anywhere
        {TILE_ELEMENT_KIND_TRACK, 0, 18, 22, OTHER, 0, 0, 13, 1},      // touching
        {TILE_ELEMENT_KIND_TRACK, 0, 24, 28, OTHER, 0, 0, 14, 1},      // 6 above
        {TILE_ELEMENT_KIND_TRACK, 0, 29, 33, OTHER, 0, 0, 14, 0},      // 11 above: too far
        {TILE_ELEMENT_KIND_TRACK, 0, 24, 28, OTHER, 40, 0, 22, 0},     // loop piece, sequence 0
        {TILE_ELEMENT_KIND_PATH, 0, 18, 22, 0, 0, 0, 7, 1},            // path on the piece
        {TILE_ELEMENT_KIND_PATH, 0, 10, 14, 0, 0, 0, 6, 1},            // piece on the path
        {TILE_ELEMENT_KIND_PATH, 0, 18, 22, 0, 0, 1, 9, 1},            // other footpath slot
        {TILE_ELEMENT_KIND_SMALL_SCENERY, 1, 14, 20, 0, 0, 0, 15, 1},  // beside, reaching up
        {TILE_ELEMENT_KIND_SMALL_SCENERY, 1, 10, 12, 0, 0, 0, 16, 1},  // beside, below
        {TILE_ELEMENT_KIND_LARGE_SCENERY, 1, 18, 30, 0, 0, 0, 15, 0},  // beside, above
    };
    for (const Case& c : cases) {
        TrackTest::SetUp();
        add_ride(RIDE, 0);
        track_test_add_ride(OTHER, 0);
        track_test_put_piece(RIDE, STANDARD, 0, START);
        TileElement* x = map_insert_element(START.x, START.y + 32 * c.beside, c.base, 15);
        ASSERT_NE(x, nullptr);
        tile_element_set_kind(x, c.kind);
        tile_element_set_clearance(x, c.clearance);
        if (c.kind == TILE_ELEMENT_KIND_TRACK) {
            track_element_set_ride(x, c.ride);
            track_element_set_type(x, c.track_type);
        } else if (c.kind == TILE_ELEMENT_KIND_PATH) {
            path_element_set_type(x, c.path_slot);
        }
        score(0, START, 0);
        EXPECT_EQ(rating_state().m_Proximity[c.counter], c.expected)
            << "kind " << c.kind << " base " << c.base << " counter " << c.counter;
    }
}

TEST_F(RideRatingsScore, LoopPiecesCountCrossingTrackAndPathsOnTheirTileAndAhead) {
    // The track tables hold no loop blocks yet: one element stands for the piece.
    const int base = START.z / 8;
    TileElement* e = map_insert_element(START.x, START.y, base, 15);
    ASSERT_NE(e, nullptr);
    tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
    track_element_set_ride(e, RIDE);
    track_element_set_type(e, 40);
    tile_element_set_clearance(e, base + 4);
    // Crossing another ride's track on the tile ahead (direction 0 is -x), a quarter
    // turn off, 2 steps up; a path on the piece's own tile 16 up.
    track_test_add_ride(RIDE + 1, 0);
    TileElement* cross = map_insert_element(START.x - 32, START.y, base + 2, 15);
    ASSERT_NE(cross, nullptr);
    tile_element_set_kind(cross, TILE_ELEMENT_KIND_TRACK);
    track_element_set_ride(cross, RIDE + 1);
    track_element_set_direction(cross, 1);
    tile_element_set_clearance(cross, base + 6);
    TileElement* path = map_insert_element(START.x, START.y, base + 16, 15);
    ASSERT_NE(path, nullptr);
    tile_element_set_kind(path, TILE_ELEMENT_KIND_PATH);
    tile_element_set_clearance(path, base + 20);
    RideRatingsState& s = rating_state();
    s.m_CurrentRide = RIDE;
    s.m_X = uint16_t(START.x);
    s.m_Y = uint16_t(START.y);
    s.m_Z = uint16_t(START.z);
    s.m_TrackType = 40;
    // Inserting moves a tile's elements: find the piece again.
    e = nullptr;
    for (TileElement* t = map_get_first_element_at(START.x, START.y); t != nullptr; t = map_next_element(t))
        if (tile_element_get_kind(t) == TILE_ELEMENT_KIND_TRACK)
            e = t;
    ASSERT_NE(e, nullptr);
    ride_ratings_measure_track(e);
    const uint16_t* p = s.m_Proximity;
    EXPECT_EQ(p[19], 1);
    EXPECT_EQ(p[20], 1);
    EXPECT_EQ(p[21], 0);
}

// ---- Value ----------------------------------------------------------------------------------

TEST(RideRatingsValue, WeightsRatingsAgeAndRidesOfTheSameType) {
    struct Case {
        int type;
        uint16_t e, i, n;
        uint16_t age;
        bool second_ride;
        uint16_t value;
    };
    const Case cases[] = {
        {0, 600, 500, 300, 4, false, 75},     // 29 + 14 + 2 + 30
        {0, 600, 500, 300, 4, true, 57},      // another ride of the type
        {0, 600, 500, 300, 12, false, 55},    // + 10 up to a year and a half
        {5, 100, 100, 900, 20, false, 0},     // 6 + 0 - 9: below zero stored as 0
        {0, 10000, 0, 0, 39, false, 488},     // full value
        {0, 10000, 0, 0, 40, false, 366},     // 3/4
        {0, 10000, 0, 0, 64, false, 275},     // 9/16
        {0, 10000, 0, 0, 199, false, 39},     // 81/1024
        {0, 10000, 0, 0, 200, false, 275},    // 9/16 again
        {0, 10000, 0, 0, 65535, false, 275},  // the month counter wrapped past the build date
        {28, 10000, 10000, 10000, 4, false, 30},
    };
    for (const Case& c : cases) {
        game_state_clear();
        for (Ride& r : g_GameState.m_Park.m_Rides)
            r.m_Type = RIDE_TYPE_NONE;
        Ride& ride = g_GameState.m_Park.m_Rides[7];
        ride.m_Type = uint8_t(c.type);
        if (c.second_ride)
            g_GameState.m_Park.m_Rides[200].m_Type = uint8_t(c.type);
        ride.m_Excitement = c.e;
        ride.m_Intensity = c.i;
        ride.m_Nausea = c.n;
        g_GameState.m_Date.m_MonthYear = 300;
        ride.m_BuildDate = uint16_t(300 - c.age);
        ride_ratings_calculate_value(7);
        EXPECT_EQ(ride.m_Value, c.value) << c.type << " age " << c.age;
    }
}

TEST(RideRatingsValue, UnratedRideKeepsItsValue) {
    game_state_clear();
    Ride& ride = g_GameState.m_Park.m_Rides[7];
    ride.m_Type = 0;
    ride.m_Excitement = RIDE_RATING_NONE;
    ride.m_Value = 123;
    ride_ratings_calculate_value(7);
    EXPECT_EQ(ride.m_Value, 123);
}

TEST(RideRatingsValue, WeightsOfTheTable) {
    struct Case {
        int type;
        RideTypeRatingData w;
    };
    for (const Case& c : {Case{0, {50, 30, 10}}, Case{5, {70, 6, -10}}, Case{20, {50, 0, 0}}, Case{22, {120, 20, 0}},
                          Case{72, {50, 10, 10}}, Case{90, {50, 30, 10}}, Case{84, {0, 0, 0}}, Case{91, {0, 0, 0}}}) {
        const RideTypeRatingData& w = ride_type_rating_data(c.type);
        EXPECT_EQ(w.m_Excitement, c.w.m_Excitement) << c.type;
        EXPECT_EQ(w.m_Intensity, c.w.m_Intensity) << c.type;
        EXPECT_EQ(w.m_Nausea, c.w.m_Nausea) << c.type;
    }
}

}  // namespace
