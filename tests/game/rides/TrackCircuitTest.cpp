#include <gtest/gtest.h>

#include <vector>

#include "game/rides/ride_commands.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_ratings.h"
#include "game/rides/track_check.h"
#include "game/rides/vehicle_flat_ride.h"
#include "game/rides/vehicle_update.h"
#include "tests/game/rides/ConstructionTestSupport.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
// The ride object's flag for rides that never break down: with no mechanic a stuck
// restraint would hold the train for good.
constexpr uint32_t OBJECT_NO_BREAKDOWNS = 1u << 14;

// Stations, a lift of 17 elements, a steep drop, loop 40, banked turns both ways with their
// transitions, helix 87, a long return, quarter turn 16, across the diagonal (133, 141, 135),
// brakes and a block brake: 105 elements.
std::vector<int> coaster_types() {
    std::vector<int> types = {2, 3, 1, 0, 6};
    types.insert(types.end(), 15, 4);
    for (int type : {9, 0, 12, 10, 10, 13, 11, 11, 14, 10, 10, 15, 6, 40, 15, 18, 22, 20, 19, 23, 21, 0, 18, 87, 20})
        types.push_back(type);
    types.insert(types.end(), 49, 0);
    for (int type : {16, 0, 0, 0, 0, 133, 141, 135, 99, 216, 0})
        types.push_back(type);
    return types;
}

struct TrackCircuit : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_test_add_ride(RIDE, 0);
    }
    TrackPosition at(int type, const TrackCursor& c) { return {c.x, c.y, track_test_block(RIDE, STANDARD, type, c)}; }
    // The cursor of piece `index` of a laid list.
    TrackCursor cursor_of(const std::vector<int>& types, int index) {
        TrackCursor c = AT;
        for (int i = 0; i < index; ++i)
            c = track_test_advance(STANDARD, types[i], c);
        return c;
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[RIDE]; }
    // Lays the coaster of coaster_types() from AT by the place-track command, the lift on
    // elements 4-20; the cursor of each element goes to `at_piece`. False when one is refused
    // or the track does not come back to AT.
    bool lay_coaster(int ride, std::vector<TrackCursor>* at_piece) {
        const std::vector<int> types = coaster_types();
        TrackCursor c = AT;
        for (size_t i = 0; i < types.size(); i++) {
            const bool lift = i >= 4 && i <= 20;
            at_piece->push_back(c);
            if (track_test_place(ride, types[i], c, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, lift) ==
                GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << "element " << i << " type " << types[i] << " refused: " << g_GameCommandErrorReason;
                return false;
            }
            c = track_test_advance(STANDARD, types[i], c);
        }
        EXPECT_EQ(c, AT);
        return c == AT;
    }
};

TEST_F(TrackCircuit, AClosedCircuitHasNoBreakAndBothLengthSumsAgree) {
    const std::vector<int> types = track_test_circuit_types();
    ASSERT_EQ(track_test_lay(RIDE, types, AT), AT);
    TrackPosition pos = at(1, AT);
    EXPECT_TRUE(track_circuit_find_break(&pos));
    uint32_t sum = 0;
    for (int type : types)
        sum += track_piece_length(type);
    EXPECT_EQ(ride_track_length(RIDE), int32_t(sum));
    EXPECT_TRUE(track_check_no_inversions(at(1, AT)));
    EXPECT_TRUE(track_check_no_banking(at(1, AT)));
    EXPECT_TRUE(track_check_block_brakes(at(1, AT)));
    // Closed circuits have no open ends and no station-length answer.
    EXPECT_FALSE(track_check_station_lengths(at(1, AT)));
    EXPECT_FALSE(track_find_open_ends(at(1, AT)));
    // Without a cable lift every piece keeps the bit clear.
    track_element_set_cable_lift_run(track_test_block(RIDE, STANDARD, 0, cursor_of(types, 6)), true);
    EXPECT_TRUE(track_mark_cable_lift_run(true, RIDE));
    EXPECT_FALSE(track_element_is_cable_lift_run(track_test_block(RIDE, STANDARD, 0, cursor_of(types, 6))));
}

// No generated piece is banked; an inverted piece of a ride type with inverted track
// reads its flat ends as upside down, which is the same break.
TEST_F(TrackCircuit, AnUpsideDownEndMeetingAnUprightStartIsABreak) {
    int inverted_type = -1;
    for (int t = 0; t < RIDE_TYPE_COUNT && inverted_type < 0; ++t)
        if ((ride_type_defaults(t)->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK) &&
            !ride_type_has_flags(t, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
            inverted_type = t;
    ASSERT_GE(inverted_type, 0);
    track_test_add_ride(RIDE, inverted_type);
    const std::vector<int> types = track_test_circuit_types();
    ASSERT_EQ(track_test_lay(RIDE, types, AT, true), AT);
    const TrackCursor last = cursor_of(types, int(types.size()) - 1);
    track_element_set_inverted(track_test_block(RIDE, STANDARD, 0, last), true);
    TrackPosition pos = at(1, AT);
    EXPECT_FALSE(track_circuit_find_break(&pos));
    EXPECT_EQ(pos.m_Element, track_test_block(RIDE, STANDARD, 0, last)) << "the inverted piece follows an upright one";
    // The same bit on a ride type without inverted track changes nothing.
    track_test_add_ride(RIDE, 0);
    pos = at(1, AT);
    EXPECT_TRUE(track_circuit_find_break(&pos));
}

TEST_F(TrackCircuit, AnOpenEndIsABreakAtTheLastPiece) {
    std::vector<int> types = track_test_circuit_types();
    types.pop_back();
    track_test_lay(RIDE, types, AT);
    TrackPosition pos = at(1, AT);
    EXPECT_FALSE(track_circuit_find_break(&pos));
    EXPECT_EQ(pos.m_Element, track_test_block(RIDE, STANDARD, 16, cursor_of(types, int(types.size()) - 1)));
}

TEST_F(TrackCircuit, SlopesMustMeetAtEveryJoin) {
    // Flat to gentle up, then a piece laid by hand whose entry is flat at the same point.
    track_test_lay(RIDE, {1, 6}, AT, true);
    const TrackCursor after = track_test_advance(STANDARD, 6, track_test_advance(STANDARD, 1, AT));
    track_test_put_piece(RIDE, STANDARD, 0, after);
    TrackPosition pos = at(1, AT);
    EXPECT_FALSE(track_circuit_find_break(&pos));
    EXPECT_EQ(pos.m_Element, track_test_block(RIDE, STANDARD, 0, after));
}

struct BrakeCase {
    std::vector<int> types;
    std::vector<bool> lifts;
    uint16_t reason;
};

TEST_F(TrackCircuit, BlockBrakesNeedASectionBeforeThem) {
    const BrakeCase cases[] = {
        {{1, 216, 0}, {false, false, false}, TEXT_BLOCK_BRAKE_PLACEMENT},
        {{0, 216, 216, 0}, {false, false, false, false}, TEXT_BLOCK_BRAKE_AFTER_BLOCK_BRAKE},
        {{0, 0, 216, 0}, {false, true, false, false}, TEXT_BLOCK_BRAKE_AFTER_LIFT},
        {{0, 0}, {false, false}, TEXT_BLOCK_BRAKE_PLACEMENT},  // the open end
    };
    for (const BrakeCase& c : cases) {
        SCOPED_TRACE(c.reason);
        game_state_clear();
        SetUp();
        TrackCursor cur = AT;
        for (size_t i = 0; i < c.types.size(); ++i) {
            track_test_put_piece(RIDE, STANDARD, c.types[i], cur, -1, c.lifts[i]);
            cur = track_test_advance(STANDARD, c.types[i], cur);
        }
        g_GameCommandErrorReason = 0xFFFF;
        EXPECT_FALSE(track_check_block_brakes(at(c.types[0], AT)));
        EXPECT_EQ(g_GameCommandErrorReason, c.reason);
    }
}

TEST_F(TrackCircuit, OpenTracksReportStationsAndEnds) {
    // station, station, straights, station: the last station is one piece long.
    const std::vector<int> types{1, 1, 0, 0, 1};
    track_test_lay(RIDE, types, AT);
    const TrackPosition middle = at(0, cursor_of(types, 2));
    EXPECT_FALSE(track_check_station_lengths(middle));
    EXPECT_TRUE(track_find_open_ends(middle));
    EXPECT_EQ(ride().m_EndTiles[0], (AT.x / 32) | (AT.y / 32) << 8);
    const TrackCursor last = cursor_of(types, 4);
    EXPECT_EQ(ride().m_EndTiles[1], (last.x / 32) | (last.y / 32) << 8);
    // One more station piece makes both stations two long; a straight at the end leaves
    // an end that is no station.
    track_test_lay(RIDE, {1}, track_test_advance(STANDARD, 1, last));
    EXPECT_TRUE(track_check_station_lengths(middle));
    track_test_lay(RIDE, {0}, track_test_advance(STANDARD, 1, track_test_advance(STANDARD, 1, last)));
    EXPECT_FALSE(track_find_open_ends(middle));
    // The open track's length is the longer sum from the first station.
    uint32_t sum = 0;
    for (int type : {1, 1, 0, 0, 1, 1, 0})
        sum += track_piece_length(type);
    EXPECT_EQ(ride_track_length(RIDE), int32_t(sum) - int32_t(track_piece_length(1)));
}

// No generated piece inverts or banks yet: an open track of plain pieces passes both.
TEST_F(TrackCircuit, PlainOpenTracksHaveNoInversionsOrBanks) {
    track_test_lay(RIDE, {0, 0}, AT);
    EXPECT_TRUE(track_check_no_inversions(at(0, AT)));
    EXPECT_TRUE(track_check_no_banking(at(0, AT)));
}

// A tail that runs into a loop of four one-tile turns: the walks that look for their
// start never find it again and end all the same.
TEST_F(TrackCircuit, WalksEndOnARhoShapedTrack) {
    const TrackCursor loop{AT.x, AT.y, AT.z, 0};
    track_test_lay(RIDE, {50, 50, 50, 50}, loop, true);
    const TrackCursor tail{AT.x + 64, AT.y, AT.z, 0};
    track_test_lay(RIDE, {1, 0}, tail, true);
    ride().m_StationStarts[0] = uint16_t((tail.x / 32) | (tail.y / 32) << 8);
    ride().m_StationHeights[0] = uint8_t(tail.z / 8);
    const TrackPosition start = at(1, tail);
    TrackPosition pos = start;
    track_circuit_find_break(&pos);
    track_check_block_brakes(start);
    EXPECT_TRUE(track_check_no_inversions(start));
    EXPECT_FALSE(track_check_station_lengths(at(50, loop)));
    EXPECT_FALSE(track_find_open_ends(at(50, loop)));
    EXPECT_GT(ride_track_length(RIDE), 0);
    EXPECT_TRUE(track_mark_cable_lift_run(false, RIDE));
    EXPECT_EQ(track_count_ride_pieces(RIDE), 6);
}

TEST_F(TrackCircuit, ACableLiftRunNeedsAStation) {
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_FALSE(track_mark_cable_lift_run(false, RIDE));
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_CABLE_LIFT_INVALID);
    EXPECT_EQ(ride_track_length(RIDE), 0);
}

// A coaster of ride type 1 by the place-track command: station, lift, drop, a loop, banked
// turns both ways, a helix, the turn across the diagonal, brakes and a block brake. It
// closes, and a car run round it ten times (the lift pulling as a running lift does) never
// leaves its track and settles to one lap time.
TEST_F(TrackCircuit, ACoasterOfEveryKindOfPieceClosesAndRunsEvenLaps) {
    const std::vector<int> types = coaster_types();
    track_test_add_ride(RIDE, 1);
    track_data_init_motion();
    std::vector<TrackCursor> at_piece;
    ASSERT_TRUE(lay_coaster(RIDE, &at_piece));
    TrackPosition pos = at(2, AT);
    const bool closed = track_circuit_find_break(&pos);
    int reached = -1;
    for (size_t i = 0; i < types.size(); i++)
        for (int b = 0; b < track_piece_block_count(STANDARD, types[i]); b++)
            if (pos.m_Element == track_test_block(RIDE, STANDARD, types[i], at_piece[i], b))
                reached = int(i);
    EXPECT_TRUE(closed) << "stops at piece " << reached;

    // The brakes slow the car to a walking pace, not to a crawl.
    TileElement* brakes = track_test_block(RIDE, STANDARD, 99, at_piece[types.size() - 4]);
    ASSERT_NE(brakes, nullptr);
    track_element_set_half_speed(brakes, 2);

    sprite_pool_reset();
    vehicle_test_make_object(0);
    RideObjectLookupGuard objects{vehicle_test_object};
    ride().m_Object = 0;
    Vehicle* car = vehicle_test_add_car(RIDE, 2, AT, 0);
    ASSERT_NE(car, nullptr);
    car->m_Velocity = 2 * 65536;
    std::vector<int> laps;
    int last = 0;
    bool away = false;
    for (int tick = 0; tick < 60000 && laps.size() < 10; tick++) {
        int station = -1;
        const uint32_t result = vehicle_update_track_motion(car, &station);
        ASSERT_EQ(result & (MOTION_TRACK_END | MOTION_DERAILED), 0u)
            << "tick " << tick << " type " << car->m_TrackTypeDir / 4 << " point " << car->m_TrackProgress;
        // A lift of speed 5 pulls what goes slower than it (the status machine's rule).
        if ((result & MOTION_ON_LIFT) && car->m_Velocity <= 5 * 31079)
            car->m_Acceleration = 15539;
        // A lap ends each time the car comes back onto the first station piece.
        const bool home = car->m_TrackTypeDir / 4 == 2 && car->m_TrackX == AT.x && car->m_TrackY == AT.y;
        if (home && away) {
            laps.push_back(tick - last);
            last = tick;
        }
        away = !home;
    }
    ASSERT_EQ(laps.size(), 10u);
    // The first laps start from the station at rest; from the third on the time holds.
    for (size_t i = 2; i < laps.size(); i++)
        EXPECT_NEAR(laps[i], laps.back(), 1) << "lap " << i;
}

// The same coaster opened in the park with a train of six cars and no riders: the train's
// own run through the status machine tests it (no crash, a drop, the loop, the lift), and
// the ratings cycle then rates it.
TEST_F(TrackCircuit, TheCoasterOpenedInAParkIsTestedAndRated) {
    track_data_init_motion();
    sprite_pool_reset();
    vehicle_test_make_object(0, 2, 20000, 6, 6);
    write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS, OBJECT_NO_BREAKDOWNS);
    RideObjectLookupGuard objects{vehicle_test_object};
    const uint8_t index = ride_create(1, 0);
    ASSERT_LT(index, RIDE_COUNT);
    Ride& r = g_GameState.m_Park.m_Rides[index];
    r.m_Mode = 1;
    r.m_DepartFlags = 0;  // leave without waiting for riders
    r.m_LiftSpeed = 5;
    r.m_ProposedNumTrains = 1;
    r.m_ProposedNumCarsPerTrain = 6;
    std::vector<TrackCursor> at_piece;
    ASSERT_TRUE(lay_coaster(index, &at_piece));
    track_element_set_half_speed(track_test_block(index, STANDARD, 99, at_piece[at_piece.size() - 4]), 2);
    r.m_Entrances[0] = uint16_t(r.m_StationStarts[0] + (1 << 8));
    r.m_Exits[0] = uint16_t(r.m_StationStarts[0] - (1 << 8));
    ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                                 index, RIDE_STATUS_OPEN),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    ASSERT_EQ(r.m_NumTrains, 1);
    int ticks = 0;
    for (; ticks < 40000 && !(r.m_Lifecycle & RIDE_LIFECYCLE_TESTED); ++ticks) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        vehicles_update_all();
        ride_update_all();
        ASSERT_EQ(r.m_Lifecycle & RIDE_LIFECYCLE_CRASHED, 0u) << "tick " << ticks;
    }
    ASSERT_NE(r.m_Lifecycle & RIDE_LIFECYCLE_TESTED, 0u) << "after " << ticks << " ticks";
    EXPECT_GT(r.m_MaxSpeed, 0u);
    EXPECT_GT(r.m_StationRideLengths[0], 0u);
    EXPECT_GT(r.m_StationRideTimes[0], 0);
    EXPECT_EQ(r.m_Inversions & 0x1F, 1) << "the loop";
    EXPECT_GE(r.m_Drops & 0x3F, 1);
    EXPECT_EQ(r.m_Drops >> 6, 1) << "the lift";
    EXPECT_GT(r.m_HighestDropHeight, 0);
    EXPECT_GT(r.m_MaxPositiveG, 100) << "the loop and the valleys press down";
    for (int tick = 0; tick < 4 * (RIDE_COUNT + 128) && r.m_Excitement == RIDE_RATING_NONE; ++tick)
        ride_ratings_update();
    EXPECT_NE(r.m_Excitement, RIDE_RATING_NONE);
    EXPECT_GT(r.m_Excitement, 0);
    EXPECT_GT(r.m_Intensity, 0);
    EXPECT_NE(r.m_Value, RIDE_VALUE_NONE);
}

struct RefusalCase {
    const char* m_Name;
    int m_Type;
    int m_Height;  // the entry height, from the ground
    uint16_t m_Reason;
};

// The command's refusals a finished catalogue first reaches: a second on-ride photo section,
// and an element that may not go below ground, laid under it.
TEST_F(TrackCircuit, ThePlaceCommandRefusesWhatTheRideCannotHave) {
    track_test_add_ride(RIDE, 1);
    ASSERT_NE(track_test_place(RIDE, TRACK_TYPE_ONE_PER_RIDE, AT), GAME_COMMAND_FAILURE) << g_GameCommandErrorReason;
    EXPECT_NE(ride().m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION, 0u);
    int below_ground = -1;
    for (int t = 0; t < TRACK_TYPE_COUNT && below_ground < 0; ++t)
        if (t != TRACK_TYPE_ONE_PER_RIDE && track_piece_profile(STANDARD, t) != nullptr &&
            (track_piece_flags(STANDARD, t) & TRACK_FLAG_NOT_BELOW_GROUND) &&
            !(track_piece_flags(STANDARD, t) & TRACK_FLAG_HALF_STEP))
            below_ground = t;
    ASSERT_GE(below_ground, 0);
    const RefusalCase cases[] = {
        {"a second photo section", TRACK_TYPE_ONE_PER_RIDE, 16, TEXT_ONE_PHOTO_SECTION},
        {"below ground", below_ground, -48, TEXT_UNDERGROUND},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        const TrackCursor there{AT.x + 10 * 32, AT.y + 10 * 32, TRACK_TEST_GROUND + c.m_Height, 0};
        g_GameCommandErrorReason = 0xFFFF;
        EXPECT_EQ(track_test_place(RIDE, c.m_Type, there), GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason);
        EXPECT_EQ(track_test_block(RIDE, STANDARD, c.m_Type, there), nullptr) << "nothing placed";
    }
}

// The flat rides on the larger footprints: the 3 x 3 one of ride type 40 and the 4 x 4 one
// of ride type 81 are placed by the command and opened with one car and no riders; the car
// leaves the station into its flat motion, comes back and leaves again, and the ratings
// cycle rates the ride (a flat ride has no test run of its own).
TEST_F(TrackCircuit, FlatRidesOnTheLargeFootprintsArePlacedAndRun) {
    for (int type : {40, 81}) {
        SCOPED_TRACE(type);
        game_state_clear();
        SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        vehicle_test_make_object(0, 4, 200000, 1, 1, 1);
        write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS, OBJECT_NO_BREAKDOWNS);
        RideObjectLookupGuard objects{vehicle_test_object};
        const uint8_t index = ride_create(type, 0);
        ASSERT_LT(index, RIDE_COUNT);
        Ride& r = g_GameState.m_Park.m_Rides[index];
        r.m_DepartFlags = 0;
        r.m_ProposedNumTrains = 1;
        r.m_ProposedNumCarsPerTrain = 1;
        const int first = ride_type_layout(type)->m_FirstTrackType;
        const int set = track_ride_table_set(index);
        ASSERT_NE(track_test_place(index, first, AT), GAME_COMMAND_FAILURE) << g_GameCommandErrorReason;
        // Every block of the footprint is the ride's, on its own tile.
        for (int b = 0; b < track_piece_block_count(set, first); ++b)
            EXPECT_NE(track_test_block(index, set, first, AT, b), nullptr) << "block " << b;
        ASSERT_NE(r.m_StationStarts[0], RIDE_TILE_NONE);
        r.m_Entrances[0] = uint16_t(r.m_StationStarts[0] + (3 << 8));
        r.m_Exits[0] = uint16_t(r.m_StationStarts[0] - (3 << 8));
        ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0,
                                     GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, index, RIDE_STATUS_OPEN),
                  GAME_COMMAND_FAILURE)
            << g_GameCommandErrorReason;
        Vehicle* head = ride_get_train_head(r, 0);
        ASSERT_NE(head, nullptr);
        int flat_status = -1;
        int departures = 0;
        int last = head->m_Status;
        for (int tick = 0; tick < 20000 && departures < 2; ++tick) {
            ++g_GameState.m_Date.m_TickCounter;
            ++g_GameState.m_Park.m_ScenarioTicks;
            vehicles_update_all();
            ride_update_all();
            ASSERT_EQ(head, ride_get_train_head(r, 0));
            if (vehicle_status_is_flat_ride(head->m_Status) && head->m_Status != last) {
                flat_status = head->m_Status;
                ++departures;
            }
            last = head->m_Status;
        }
        EXPECT_EQ(departures, 2) << "in its flat status " << flat_status;
        // The footprint is an element of its own: no block of it comes before its centre.
        EXPECT_FALSE(track_block_get_previous(AT.x, AT.y, track_test_block(index, set, first, AT), nullptr));
        for (int tick = 0; tick < 4 * (RIDE_COUNT + 16) && r.m_Excitement == RIDE_RATING_NONE; ++tick)
            ride_ratings_update();
        EXPECT_NE(r.m_Excitement, RIDE_RATING_NONE);
        EXPECT_NE(r.m_Lifecycle & RIDE_LIFECYCLE_TESTED, 0u);
    }
}

struct TrackCircuitSpecials : ConstructionTest {};

// With every group on, the finished catalogue offers a coaster more special elements than
// the list holds: it fills in type order and stops at its cap; the block brake, past the
// cap, is listed once its group is the only one on.
TEST_F(TrackCircuitSpecials, TheSpecialListStopsAtItsCap) {
    AddRide(1, 0xFFFFFFFFu, 0xFFFFFFFFu);
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    const DropdownList& full = m_Record.m_SpecialPieces;
    ASSERT_EQ(full.m_Count, RIDE_CONSTRUCTION_SPECIAL_MAX);
    for (int i = 1; i < full.m_Count; ++i)
        EXPECT_LT(full.m_Entries[i - 1].m_Value & 0xFF, full.m_Entries[i].m_Value & 0xFF) << "entry " << i;
    EXPECT_LT(full.m_Entries[full.m_Count - 1].m_Value & 0xFF, TRACK_TYPE_BLOCK_BRAKES);

    const int group = track_piece_profile(STANDARD, TRACK_TYPE_BLOCK_BRAKES)->m_Group;
    ASSERT_GT(group, 0);
    ASSERT_LT(group, 64);
    game_state_clear();
    SetUp();
    AddRide(1, group < 32 ? 1u << group : 0, group < 32 ? 0 : 1u << (group - 32));
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    const DropdownList& one = m_Record.m_SpecialPieces;
    bool listed = false;
    for (int i = 0; i < one.m_Count; ++i)
        listed = listed || (one.m_Entries[i].m_Value & 0xFF) == TRACK_TYPE_BLOCK_BRAKES;
    EXPECT_TRUE(listed);
}

// Four go-karts race three laps round a square circuit, opened in the park with no
// riders: the race starts with all four waiting, each kart runs its lane, karts held up
// behind another change lane, and the race ends with the first kart home.
TEST_F(TrackCircuit, FourGoKartsRaceThreeLapsAndChangeLanes) {
    track_data_init_motion();
    sprite_pool_reset();
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_GO_KART | VEHICLE_ENTRY_FLAG_POWERED, 1, 90000);
    uint8_t* entry = g_VehicleTestObject + RIDE_OBJECT_VEHICLE_ENTRIES;
    entry[VEHICLE_ENTRY_POWERED_ACCELERATION] = 20;
    entry[VEHICLE_ENTRY_POWERED_TOP_SPEED] = 10;
    write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS, OBJECT_NO_BREAKDOWNS);
    RideObjectLookupGuard objects{vehicle_test_object};
    const uint8_t index = ride_create(51, 0);
    ASSERT_LT(index, RIDE_COUNT);
    Ride& r = g_GameState.m_Park.m_Rides[index];
    r.m_Mode = 12;
    r.m_OperationOption = 3;
    r.m_DepartFlags = 0;
    r.m_ProposedNumTrains = 4;
    r.m_ProposedNumCarsPerTrain = 1;
    std::vector<int> types;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 8; ++i)
            types.push_back(side == 0 && i < 4 ? 1 : 0);
        types.push_back(16);
    }
    ASSERT_EQ(track_test_lay(index, types, AT), AT);
    r.m_Entrances[0] = uint16_t(r.m_StationStarts[0] + (1 << 8));
    r.m_Exits[0] = uint16_t(r.m_StationStarts[0] - (1 << 8));
    ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                                 index, RIDE_STATUS_OPEN),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    ASSERT_EQ(r.m_NumTrains, 4);
    bool raced = false;
    bool changed_lane = false;
    int ticks = 0;
    for (; ticks < 40000; ++ticks) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        vehicles_update_all();
        ride_update_all();
        ASSERT_EQ(r.m_Lifecycle & RIDE_LIFECYCLE_CRASHED, 0u) << "tick " << ticks;
        for (int t = 0; t < 4; ++t) {
            const Vehicle* kart = ride_get_train_head(r, t);
            ASSERT_NE(kart, nullptr);
            ASSERT_TRUE(kart->m_MotionKind >= 5 && kart->m_MotionKind <= 8) << "kart " << t << " tick " << ticks;
            changed_lane = changed_lane || kart->m_MotionKind == 7 || kart->m_MotionKind == 8;
        }
        if (r.m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING)
            raced = true;
        else if (raced)
            break;
    }
    ASSERT_TRUE(raced);
    EXPECT_LT(ticks, 40000) << "the race ends";
    int finished = 0;
    for (int t = 0; t < 4; ++t)
        finished += ride_get_train_head(r, t)->m_LapCount >= 3 ? 1 : 0;
    EXPECT_GE(finished, 1);
    EXPECT_TRUE(changed_lane);
}

}  // namespace
