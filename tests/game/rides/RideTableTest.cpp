/*
 * Checks the ride table of the shared game state: the byte layout of its records, lookup by slot
 * and station, resets, the station and entrance checks, the searches for a ride on the map, and
 * the repairs and validation after a load. Each test starts from a table with its slots freed,
 * fills slots through add_ride, calls one table function and compares its result or the changed
 * records. The search tests use a fixture that lays a map first, because they need track elements
 * as well as rides. The checks also report through a global error reason, which has to be reset
 * before each call.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iterator>
#include <optional>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr uint8_t TYPE_RIDE = 0;  // a tracked ride
constexpr uint8_t TYPE_STALL = 28;
// Differs from the four reasons the checks give here, so finding it afterwards shows that a check
// wrote none.
constexpr uint16_t REASON_UNTOUCHED = 0xFFFF;

// Packs x into the low byte and y into the high byte: tile(51, 50) is 51 + 50 x 256 = 12851.
uint16_t tile(int x, int y) { return uint16_t(x | y << 8); }

// A used ride with no stations, entrances, exits or track.
Ride& add_ride(int index, uint8_t type, uint8_t mode = 1) {
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    // Wipes whatever the slot held, so a test can reuse one slot for many cases. Fields must
    // therefore be set after this call, through the returned reference.
    std::memset(&ride, 0, sizeof ride);
    ride.m_Type = type;
    ride.m_Mode = mode;
    ride.m_Object = RIDE_OBJECT_NONE;
    ride.m_Measurement = RIDE_MEASUREMENT_NONE;
    ride.m_OverallView = RIDE_TILE_NONE;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        // Zero would not do as "not set" here, because it is the valid tile (0, 0). The same holds
        // for the entrances, the exits and the overall view.
        ride.m_StationStarts[s] = RIDE_TILE_NONE;
        ride.m_Entrances[s] = RIDE_TILE_NONE;
        ride.m_Exits[s] = RIDE_TILE_NONE;
    }
    return ride;
}

struct RideTableTest : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        rides_reset_all();
    }
};

// ---- Record layout --------------------------------------------------------------------------------

using RideTableRecord = RideTableTest;

TEST_F(RideTableRecord, NamedFieldsLieAtTheirSavedOffsetsLittleEndian) {
    Ride ride{};
    ride.m_Status = RIDE_STATUS_TESTING;
    ride.m_Measurement = 6;
    ride.m_Excitement = 0x1234;
    ride.m_RunningCost = 0xABCD;
    ride.m_Lifecycle = 0x11223344;
    ride.m_QueueLengths[0] = 1000;
    // Reads the record as raw bytes, so that moving, resizing or reordering a field fails here
    // even when code using the field names still compiles and works.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&ride);
    EXPECT_EQ(bytes[73], 2);
    EXPECT_EQ(bytes[212], 6);
    EXPECT_EQ(read_le16(bytes + 320), 0x1234);
    EXPECT_EQ(read_le16(bytes + 386), 0xABCD);
    EXPECT_EQ(read_le32(bytes + 464), 0x11223344u);
    EXPECT_EQ(read_le16(bytes + 512), 1000);
    // The offset accessors read the same bytes.
    EXPECT_EQ(ride_field_u16(ride, RIDE_FIELD_EXCITEMENT), 0x1234);
    EXPECT_EQ(ride_field_u32(ride, RIDE_FIELD_LIFECYCLE), 0x11223344u);
}

TEST_F(RideTableRecord, MeasurementFieldsAreLittleEndianAtTheirUnalignedOffsets) {
    // The 32-bit last use begins at byte 2 and so is not on a four-byte boundary. The setters are
    // used to write it, and the raw bytes are then read one field at a time.
    RideMeasurement& m = g_GameState.m_Park.m_RideMeasurements[3];
    ride_measurement_set_last_use(m, 0x01020304);
    ride_measurement_set_num_samples(m, 4800);
    ride_measurement_set_current_sample(m, 17);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&m);
    EXPECT_EQ(read_le32(bytes + 2), 0x01020304u);
    EXPECT_EQ(read_le16(bytes + 6), 4800);
    EXPECT_EQ(ride_measurement_get_current_sample(m), 17);
}

// ---- Slots and stations ---------------------------------------------------------------------------

using RideTableSlots = RideTableTest;

TEST_F(RideTableSlots, GetByIndexGivesNoneForFreeSlotsAndIndicesOutside) {
    add_ride(7, TYPE_RIDE);
    EXPECT_EQ(ride_get_used(7), &g_GameState.m_Park.m_Rides[7]);
    EXPECT_TRUE(ride_is_valid(7));
    // Slots 6 and 254 are free after the reset, 6 being right beside the used one. The other
    // values cannot name a ride, and must be refused before the table is indexed.
    for (int index : {6, 254, 255, -1, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ride_get_used(index), nullptr);
        EXPECT_FALSE(ride_is_valid(index));
    }
}

TEST_F(RideTableSlots, FirstFreeSlotIsTheLowestAndNoneWhenFull) {
    add_ride(0, TYPE_RIDE);
    add_ride(2, TYPE_RIDE);
    EXPECT_EQ(ride_get_free_slot(), 1);
    // Refills slots 0 and 2 as well, which is harmless as add_ride starts each record anew.
    for (int i = 0; i < RIDE_COUNT; ++i)
        add_ride(i, TYPE_RIDE);
    EXPECT_EQ(ride_get_free_slot(), RIDE_INDEX_NONE);
}

TEST_F(RideTableSlots, StationAccessorsGiveNoneOutsideTheFourStations) {
    Ride& ride = add_ride(0, TYPE_RIDE);
    // Station 3 is the last valid one, so these values show that the bound is not one too low;
    // station 4 below shows that it is not one too high.
    ride.m_StationStarts[3] = tile(1, 2);
    ride.m_StationHeights[3] = 9;
    ride.m_Entrances[3] = tile(3, 4);
    ride.m_Exits[3] = tile(5, 6);
    EXPECT_EQ(ride_get_station_start(ride, 3), tile(1, 2));
    EXPECT_EQ(ride_get_station_height(ride, 3), 9);
    EXPECT_EQ(ride_get_entrance(ride, 3), tile(3, 4));
    EXPECT_EQ(ride_get_exit(ride, 3), tile(5, 6));
    for (int station : {4, 7, 255, -1}) {
        SCOPED_TRACE(station);
        EXPECT_EQ(ride_get_station_start(ride, station), RIDE_TILE_NONE);
        // The height has no "none" value: 0 is returned, which a real station could also have. A
        // caller has to test the start tile to learn whether the station exists.
        EXPECT_EQ(ride_get_station_height(ride, station), 0);
        EXPECT_EQ(ride_get_entrance(ride, station), RIDE_TILE_NONE);
        EXPECT_EQ(ride_get_exit(ride, station), RIDE_TILE_NONE);
    }
}

// ---- Whole-table operations -----------------------------------------------------------------------

using RideTableReset = RideTableTest;

TEST_F(RideTableReset, ResetFreesSlotsAndMeasurementsAndRestartsTheRatings) {
    add_ride(0, TYPE_RIDE);
    add_ride(254, TYPE_STALL);
    // Gives every measurement an owner first, so that the reset has something to undo in each of
    // them.
    for (RideMeasurement& m : g_GameState.m_Park.m_RideMeasurements)
        m.m_Ride = 4;
    g_GameState.m_Park.m_RideRatings.m_CurrentRide = 9;
    g_GameState.m_Park.m_RideRatings.m_State = 3;
    rides_reset_all();
    for (const Ride& ride : g_GameState.m_Park.m_Rides)
        EXPECT_EQ(ride.m_Type, RIDE_TYPE_NONE);
    for (const RideMeasurement& m : g_GameState.m_Park.m_RideMeasurements)
        EXPECT_EQ(m.m_Ride, RIDE_INDEX_NONE);
    EXPECT_EQ(g_GameState.m_Park.m_RideRatings.m_CurrentRide, 0);
    EXPECT_EQ(g_GameState.m_Park.m_RideRatings.m_State, 0);
}

TEST_F(RideTableReset, RebaseKeepsEachRidesAgeAcrossTheCounterRestart) {
    add_ride(0, TYPE_RIDE).m_BuildDate = 20;
    add_ride(1, TYPE_RIDE).m_BuildDate = 24;
    g_GameState.m_Park.m_Rides[2].m_BuildDate = 20;  // free slot: left alone
    g_GameState.m_Date.m_MonthYear = 24;
    rides_rebase_build_dates();
    // 20 - 24 = -4 wraps to 65532 in 16 bits. Once the month counter restarts at 0, 0 - 65532
    // wraps back to 4, so the age comes out right as long as it is also worked out in 16 bits.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[0].m_BuildDate, 65532);  // four months old
    EXPECT_EQ(g_GameState.m_Park.m_Rides[1].m_BuildDate, 0);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[2].m_BuildDate, 20);
}

// ---- Checks ---------------------------------------------------------------------------------------

// Which of a station's start, entrance and exit are set.
enum : uint8_t { S = 1, E = 2, X = 4 };

// One station layout with the result and error reason expected from each of the three checks: the
// station count, the plain entrance check and the strict one.
struct CheckCase {
    const char* m_Name;
    uint8_t m_Type;
    uint8_t m_Mode;
    std::array<uint8_t, 4> m_Stations;
    int m_Count;  // expected result of the station count check
    uint16_t m_CountReason;
    int m_Plain;
    uint16_t m_PlainReason;
    int m_Strict;
    uint16_t m_StrictReason;
};

// Expected where a check leaves the error reason alone, as it does whenever it passes.
constexpr uint16_t NONE = REASON_UNTOUCHED;
constexpr uint16_t ONE_ONLY = 1015;
constexpr uint16_t NEEDS_TWO = 1016;
constexpr uint16_t NEEDS_ENTRANCE = 1146;
constexpr uint16_t NEEDS_EXIT = 1147;

// The plain check wants an entrance and an exit somewhere among the stations, and no station with
// neither. The strict one wants both at each station and reports the first gap: with the entrance
// at 0 and the exit at 1, station 0 lacks an exit. Entrances without a station start are ignored.
// With no station at all the plain check fails while the strict one, having nothing to look at,
// passes. The stall passes both without either.
const CheckCase CHECK_CASES[] = {
    {"mode 4, one station", TYPE_RIDE, 4, {S | E | X, 0, 0, 0}, 0, NEEDS_TWO, 1, NONE, 1, NONE},
    {"lift, one station at its foot", 43, 4, {S | E | X, 0, 0, 0}, 1, NONE, 1, NONE, 1, NONE},
    {"lift, no station", 43, 4, {0, 0, 0, 0}, 0, NEEDS_TWO, 0, NEEDS_ENTRANCE, 1, NONE},
    {"mode 4, two stations", TYPE_RIDE, 4, {S | E | X, S | E | X, 0, 0}, 1, NONE, 1, NONE, 1, NONE},
    {"type 22, two stations", 22, 12, {S | E | X, S | E | X, 0, 0}, 0, ONE_ONLY, 1, NONE, 1, NONE},
    {"mode 2, two stations", TYPE_RIDE, 2, {S | E | X, 0, 0, S | E | X}, 0, ONE_ONLY, 1, NONE, 1, NONE},
    {"entrance at 0, exit at 1", TYPE_RIDE, 1, {S | E, S | X, 0, 0}, 1, NONE, 1, NONE, 0, NEEDS_EXIT},
    {"exit before entrance", TYPE_RIDE, 1, {S | X, S | E, 0, 0}, 1, NONE, 1, NONE, 0, NEEDS_ENTRANCE},
    {"no station", TYPE_RIDE, 1, {0, 0, 0, 0}, 1, NONE, 0, NEEDS_ENTRANCE, 1, NONE},
    {"no entrance anywhere", TYPE_RIDE, 1, {S | X, 0, 0, 0}, 1, NONE, 0, NEEDS_ENTRANCE, 0, NEEDS_ENTRANCE},
    {"no exit anywhere", TYPE_RIDE, 1, {S | E, S | E, 0, 0}, 1, NONE, 0, NEEDS_EXIT, 0, NEEDS_EXIT},
    {"a bare station", TYPE_RIDE, 1, {S | E | X, S, 0, 0}, 1, NONE, 0, NEEDS_ENTRANCE, 0, NEEDS_ENTRANCE},
    {"entrance without a station", TYPE_RIDE, 1, {E | X, S | E | X, 0, 0}, 1, NONE, 1, NONE, 1, NONE},
    {"stall", TYPE_STALL, 15, {S, 0, 0, 0}, 1, NONE, 1, NONE, 1, NONE},
};

using RideTableChecks = RideTableTest;

TEST_F(RideTableChecks, StationEntranceAndExitSetUps) {
    for (const CheckCase& c : CHECK_CASES) {
        SCOPED_TRACE(c.m_Name);
        Ride& ride = add_ride(5, c.m_Type, c.m_Mode);
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            if (c.m_Stations[s] & S)
                ride.m_StationStarts[s] = tile(10 + s, 10);
            if (c.m_Stations[s] & E)
                ride.m_Entrances[s] = tile(10 + s, 11);
            if (c.m_Stations[s] & X)
                ride.m_Exits[s] = tile(10 + s, 9);
        }
        // Reset before each of the three calls, or a reason left by one check would be taken for
        // the next one's.
        g_GameCommandErrorReason = REASON_UNTOUCHED;
        EXPECT_EQ(ride_check_station_count(5), c.m_Count);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_CountReason);
        g_GameCommandErrorReason = REASON_UNTOUCHED;
        EXPECT_EQ(ride_check_entrances_exits(5), c.m_Plain);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_PlainReason);
        g_GameCommandErrorReason = REASON_UNTOUCHED;
        EXPECT_EQ(ride_check_entrances_exits_strict(5), c.m_Strict);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_StrictReason);
    }
}

TEST_F(RideTableChecks, NoRideFailsEveryCheck) {
    // Slot 3 is free, and 255 and -1 name no ride. All must give 0, even from the strict check,
    // which passes a ride that has no stations.
    for (int index : {3, 255, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ride_check_station_count(index), 0);
        EXPECT_EQ(ride_check_entrances_exits(index), 0);
        EXPECT_EQ(ride_check_entrances_exits_strict(index), 0);
    }
}

// ---- Nearest ride ---------------------------------------------------------------------------------

struct RideTableFindNearest : MapTest {
    // The base set-up comes first, and the ride table is emptied on top of it, so the rides found
    // are those a test adds.
    void SetUp() override {
        MapTest::SetUp();
        rides_reset_all();
    }

    // A piece of the ride's track on tile (tx, ty).
    static void add_track(int tx, int ty, int ride, int base, int clearance) {
        // Map positions run in steps of 32 per tile, hence the factor; the callers pass tile
        // numbers.
        TileElement* e = map_test_add(tx * 32, ty * 32, TILE_ELEMENT_KIND_TRACK, base, clearance, 0x0F);
        // A failed assertion returns from this helper alone. The test goes on, with the failure
        // recorded and the piece missing.
        ASSERT_NE(e, nullptr);
        track_element_set_ride(e, ride);
    }
};

TEST_F(RideTableFindNearest, StackedTrackGivesTheFirstElementBelowItsReach) {
    add_ride(0, TYPE_RIDE);
    add_ride(1, TYPE_RIDE);
    add_track(40, 40, 0, 2, 4);    // reaches to 4 x 8 + 32 = 64
    add_track(40, 40, 1, 10, 12);  // reaches to 128
    // The middle of the tile, 1296, so the search has to round down to the tile that holds the
    // point.
    const int x = 40 * 32 + 16;
    const int y = 40 * 32 + 16;
    EXPECT_EQ(ride_find_track_at(x, y, 40), 0);  // both reach: the first on the tile
    EXPECT_EQ(ride_find_nearest(x, y, 40), 0);
    EXPECT_EQ(ride_find_nearest(x, y, 64), 1);
    EXPECT_EQ(ride_find_nearest(x, y, 127), 1);
    EXPECT_EQ(ride_find_nearest(x, y, 128), RIDE_INDEX_NONE);  // and no ride has an overall view
}

// The point is on tile (50, 50). The stall is one tile away and has both track and an overall
// view, so it would win by either rule if it were not skipped; the ride ten tiles away is returned
// instead.
TEST_F(RideTableFindNearest, ANeighbouringStallIsSkippedForTheDistanceRule) {
    add_ride(2, TYPE_STALL).m_OverallView = tile(51, 50);
    add_track(51, 50, 2, 2, 4);
    add_ride(3, TYPE_RIDE).m_OverallView = tile(60, 50);
    EXPECT_EQ(ride_find_track_at(51 * 32, 50 * 32, 0), RIDE_INDEX_NONE);
    EXPECT_EQ(ride_find_nearest(50 * 32, 50 * 32, 0), 3);
}

// Rides 4 and 5 are both five tiles from (50, 50), ride 6 is six away. Moving ride 5 one tile
// closer then makes it win, which shows that the lower index only settles ties.
TEST_F(RideTableFindNearest, EqualDistancesGiveTheLowerIndex) {
    add_ride(4, TYPE_RIDE).m_OverallView = tile(45, 50);
    add_ride(5, TYPE_RIDE).m_OverallView = tile(50, 55);
    add_ride(6, TYPE_RIDE).m_OverallView = tile(56, 50);
    EXPECT_EQ(ride_find_nearest(50 * 32, 50 * 32, 0), 4);
    g_GameState.m_Park.m_Rides[5].m_OverallView = tile(50, 54);
    EXPECT_EQ(ride_find_nearest(50 * 32, 50 * 32, 0), 5);
}

TEST_F(RideTableFindNearest, NoRideGivesNone) {
    EXPECT_EQ(ride_find_nearest(50 * 32, 50 * 32, 0), RIDE_INDEX_NONE);
    add_ride(0, TYPE_RIDE);  // no track, no overall view
    EXPECT_EQ(ride_find_nearest(50 * 32, 50 * 32, 0), RIDE_INDEX_NONE);
    // A point off the map's edge must give none rather than read a tile that does not exist.
    EXPECT_EQ(ride_find_track_at(-32, 0, 0), RIDE_INDEX_NONE);
}

// ---- Busiest station ------------------------------------------------------------------------------

using RideTableBusiest = RideTableFindNearest;

// The crowd (riders and queue) picks the ride; a stall, a ride without a station, one whose
// station lies off the map or holds none of its track (the map laid anew under the table) is
// passed over however crowded; without a ride the tile is left as it was.
TEST_F(RideTableBusiest, TheMostCrowdedRideWhoseStationTheMapHolds) {
    const int n = map_get_size();
    // Keeps tiles such as (50, 50) inside the map, so that those rides are passed over for the
    // reason given and not for lying outside.
    ASSERT_GT(n, 60);
    struct {
        uint8_t m_Type;
        int m_X, m_Y;
        bool m_Track, m_Station;
        uint8_t m_Riders;
        uint16_t m_Queue;
    } RIDES[] = {
        {TYPE_RIDE, 10, 10, true, true, 4, 2},       // 6
        {TYPE_RIDE, 20, 14, true, true, 3, 5},       // 8: the busiest of those that count
        {TYPE_STALL, 30, 30, true, true, 0, 90},     // a stall
        {TYPE_RIDE, 40, 40, false, true, 9, 90},     // no track on its station tile
        {TYPE_RIDE, 50, 50, true, false, 9, 90},     // no station
        {TYPE_RIDE, n + 2, 12, false, true, 9, 90},  // off the map
    };
    // Values no station tile can have, which shows that the first call, made on an empty table,
    // writes nothing.
    int x = -1, y = -1;
    EXPECT_FALSE(ride_find_busiest_station(&x, &y));
    EXPECT_EQ(x, -1);
    for (size_t i = 0; i < std::size(RIDES); ++i) {
        Ride& r = add_ride(int(i), RIDES[i].m_Type);
        if (RIDES[i].m_Station)
            r.m_StationStarts[0] = tile(RIDES[i].m_X, RIDES[i].m_Y);
        r.m_NumRiders = RIDES[i].m_Riders;
        r.m_QueueLengths[0] = RIDES[i].m_Queue;
        if (RIDES[i].m_Track)
            add_track(RIDES[i].m_X, RIDES[i].m_Y, int(i), 2, 4);
    }
    // Another ride's track on the tile does not make it this one's.
    add_track(40, 40, 0, 6, 8);
    ASSERT_TRUE(ride_find_busiest_station(&x, &y));
    // The result is in tile numbers, not in map positions 32 times as large.
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 14);
}

// ---- After a load ---------------------------------------------------------------------------------

constexpr int OBJECT_SLOT = 5;
// Kept outside the test because the lookup is a plain function and cannot capture a local record.
std::array<uint8_t, RIDE_OBJECT_RECORD_BYTES> s_Object;

const uint8_t* test_object_lookup(int slot) { return slot == OBJECT_SLOT ? s_Object.data() : nullptr; }

using RideTableLoad = RideTableTest;

TEST_F(RideTableLoad, ClampRaisesTheCarsOfClosedRidesOnly) {
    // Cleared first, so that the minimum number of cars is the one thing set in the record.
    s_Object = {};
    s_Object[15] = 3;  // fewest cars per train
    RideObjectLookupGuard objects(test_object_lookup);
    struct {
        uint8_t m_Status, m_Object, m_Cars, m_Expected;
    } const cases[] = {
        {RIDE_STATUS_CLOSED, OBJECT_SLOT, 1, 3},      {RIDE_STATUS_OPEN, OBJECT_SLOT, 1, 1},
        {RIDE_STATUS_TESTING, OBJECT_SLOT, 1, 1},     {RIDE_STATUS_CLOSED, OBJECT_SLOT, 4, 4},
        {RIDE_STATUS_CLOSED, RIDE_OBJECT_NONE, 1, 1}, {RIDE_STATUS_CLOSED, 6, 1, 1},  // slot 6 holds no object
    };
    // The clamp works on the whole table in one call, so each case gets a slot of its own and all
    // are filled before it runs.
    for (size_t i = 0; i < std::size(cases); ++i) {
        Ride& ride = add_ride(int(i), TYPE_RIDE);
        ride.m_Status = cases[i].m_Status;
        ride.m_Object = cases[i].m_Object;
        ride.m_NumCarsPerTrain = cases[i].m_Cars;
    }
    rides_clamp_cars_per_train_after_load();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_GameState.m_Park.m_Rides[i].m_NumCarsPerTrain, cases[i].m_Expected);
    }
}

TEST_F(RideTableLoad, ValidationRefusesIndicesNoTableHas) {
    // Each case spoils one field of a ride that is otherwise accepted, so a refusal can come from
    // that field alone. The limits are tried at the last good value and one above it for the type
    // (90, 91), mode (36, 37), object (127, 128) and station count (4, 5). Station numbers stop at
    // 3, except that the test station may also be none.
    struct {
        const char* m_Name;
        void (*m_Spoil)(Ride&);
        bool m_Ok;
    } const cases[] = {
        {"sound", [](Ride&) {}, true},
        {"last type", [](Ride& r) { r.m_Type = 90; }, true},
        {"type", [](Ride& r) { r.m_Type = 91; }, false},
        {"last mode", [](Ride& r) { r.m_Mode = 36; }, true},
        {"mode", [](Ride& r) { r.m_Mode = 37; }, false},
        {"last object", [](Ride& r) { r.m_Object = 127; }, true},
        {"object", [](Ride& r) { r.m_Object = 128; }, false},
        {"measurement", [](Ride& r) { r.m_Measurement = 8; }, false},
        {"four stations", [](Ride& r) { r.m_NumStations = 4; }, true},
        {"station count", [](Ride& r) { r.m_NumStations = 5; }, false},
        {"inspection station", [](Ride& r) { r.m_InspectionStation = 4; }, false},
        {"test station", [](Ride& r) { r.m_TestStation = 7; }, false},
        {"no test station", [](Ride& r) { r.m_TestStation = RIDE_STATION_NONE; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Name);
        rides_reset_all();
        // Mode 99 would be refused in a used ride, as 36 is the highest accepted.
        g_GameState.m_Park.m_Rides[3].m_Mode = 99;  // a free slot is not looked at
        // The field is spoiled after add_ride has filled the slot, as its memset would wipe the
        // change.
        c.m_Spoil(add_ride(9, TYPE_RIDE));
        LogCapture log;
        EXPECT_EQ(rides_validate_after_load(), c.m_Ok);
        // A refusal must name the ride in the log, and an accepted ride must not be mentioned
        // there.
        EXPECT_EQ(log.Contains("Ride 9: "), !c.m_Ok);
    }
}

}  // namespace
