/*
 * Moves cars that leave the track behind: dodgems inside their arena and hire boats on a lake. The
 * dodgem tests ask whether a spot is free of edges and other cars, then drive a car into an edge
 * and let a finished run unload. The boat tests flood a square of tiles, seed the game's random
 * generator so that the next draw is known, and check which tile a boat picks next. Two longer
 * runs then let a boat move by itself, once back onto the station track and once around the lake.
 * While a boat is out, m_TrackTypeDir holds its target tile instead of a track piece.
 */
#include <gtest/gtest.h>

#include "game/core/game_random.h"
#include "game/map/tile_element.h"
#include "game/rides/vehicle_animation.h"
#include "game/rides/vehicle_free_move.h"
#include "game/rides/vehicle_status.h"
#include "tests/game/rides/VehicleTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr int ARENA_SMALL = 110;

// One ride whose object has the dodgems flag, on an empty sprite pool. Tests add their own cars
// with Car().
struct VehicleFreeMove : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
        track_test_add_ride(TRACK_TEST_RIDE, 0).m_Object = 0;
        vehicle_test_make_object(VEHICLE_ENTRY_FLAG_DODGEMS);
    }
    // A dodgem of the arena piece at AT; its reach is 171 x 30 / 512 = 10 units.
    Vehicle* Car() {
        Vehicle* car = vehicle_test_add_car(TRACK_TEST_RIDE, 0, AT, 0);
        // The piece type sits above two direction bits, so type 110 facing 0 is stored as 440.
        car->m_TrackTypeDir = uint16_t(ARENA_SMALL * 4);
        car->m_HalfLength = 171;
        return car;
    }
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

TEST_F(VehicleFreeMove, ArenaEdgesAllowTheInnerEdgeOnly) {
    Vehicle* car = Car();
    // Takes the car's own sprite away from the arena, so the answer depends on the spot passed in
    // and not on where the car stands.
    sprite_move(reinterpret_cast<SpriteRecord*>(car), 0x8000, 0, 0);
    const int x0 = AT.x;
    const int y0 = AT.y;
    struct Case {
        int m_X;
        int m_Y;
        bool m_Blocked;
    };
    // Pairs on either side of each limit. With a reach of 10, a centre from 14 to 49 keeps the car
    // between 4 and 59 units from the piece's origin, on both axes.
    const Case cases[] = {
        {x0 + 14, y0 + 30, false}, {x0 + 13, y0 + 30, true}, {x0 + 49, y0 + 30, false}, {x0 + 50, y0 + 30, true},
        {x0 + 30, y0 + 14, false}, {x0 + 30, y0 + 13, true}, {x0 + 30, y0 + 49, false}, {x0 + 30, y0 + 50, true},
    };
    for (const Case& c : cases) {
        // Starts at 0 so that the 0xFFFF expected below must have been written by the call: an
        // edge blocks without naming a car.
        uint16_t other = 0;
        EXPECT_EQ(dodgem_spot_blocked(car, c.m_X, c.m_Y, &other), c.m_Blocked) << c.m_X - x0 << "," << c.m_Y - y0;
        EXPECT_EQ(other, 0xFFFF);
        EXPECT_EQ(vehicle_free_spot_is_free(car, c.m_X, c.m_Y), !c.m_Blocked);
    }
}

TEST_F(VehicleFreeMove, AnotherCarOfTheRideBlocksWithinReach) {
    Vehicle* car = Car();
    sprite_move(reinterpret_cast<SpriteRecord*>(car), 0x8000, 0, 0);
    Vehicle* other = Car();
    sprite_move(reinterpret_cast<SpriteRecord*>(other), AT.x + 25, AT.y + 25, AT.z);
    // Reach between the two: 171 x 30 / 256 = 20 units by the larger axis.
    uint16_t hit = 0xFFFF;
    // 19 units apart is within the reach of 20. The spot is at offset (44, 25), clear of the arena
    // edges, so only the other car can block it.
    EXPECT_TRUE(dodgem_spot_blocked(car, AT.x + 25 + 19, AT.y + 25, &hit));
    EXPECT_EQ(hit, vehicle_index(other));
    // 20 units along x is just out of reach, and the 10 along y change nothing because the larger
    // axis decides.
    EXPECT_FALSE(dodgem_spot_blocked(car, AT.x + 25 + 20, AT.y + 25 - 10, &hit));
    // A car of another ride is ignored, even at the distance that blocked before.
    other->m_Ride = TRACK_TEST_RIDE + 1;
    EXPECT_FALSE(dodgem_spot_blocked(car, AT.x + 25 + 19, AT.y + 25, &hit));
}

// Runs the same collision one unit below the push speed and exactly at it. Both stop the car and
// make it bounce; only the second sets the bump state.
TEST_F(VehicleFreeMove, AHitPushesOnlyFromThePushSpeed) {
    for (int32_t speed : {DODGEM_PUSH_SPEED - 1, DODGEM_PUSH_SPEED}) {
        Vehicle* car = Car();
        SpriteRecord* s = reinterpret_cast<SpriteRecord*>(car);
        s->m_Orientation = 0;  // towards -x, at the arena's inner edge
        // Offset 14 is the last free x, so the first step towards -x is blocked and the car has to
        // stay where it is.
        sprite_move(s, AT.x + 14, AT.y + 30, AT.z);
        car->m_Velocity = speed;
        car->m_Acceleration = 0;
        car->m_RemainingDistance = 20000;
        vehicle_update_dodgems(car);
        EXPECT_EQ(s->m_X, AT.x + 14) << speed;
        EXPECT_EQ(car->m_Velocity, 0) << speed;
        EXPECT_NE(int8_t(car->m_TrackProgress & 0xFF), 0) << speed;  // bouncing off the edge
        EXPECT_EQ(car->m_BumpState != 0, speed >= DODGEM_PUSH_SPEED) << speed;
        // The next round puts its car on the same spot, where one left behind would block it.
        sprite_remove(s);
    }
}

// A run's end leaves the tick counter in the sub-state: the car unloads from sub-state 0 all
// the same (from another it stayed unloading for good, and the dodgems never loaded again).
TEST_F(VehicleFreeMove, ACarWhoseRunEndsUnloadsAndLoadsAgain) {
    // The values a tick counter might have left behind, with 0 as the plain case.
    for (const int counted : {0, 1, 96, 200}) {
        Vehicle* car = Car();
        car->m_Status = VEHICLE_STATUS_DODGEMS;
        car->m_SubState = uint8_t(counted);
        car->m_RestraintPosition = 0;
        // With no race running the car's run is over, and the status updates below should take it
        // through unloading.
        g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Lifecycle &= ~RIDE_LIFECYCLE_RACE_RUNNING;
        int ticks = 0;
        for (; ticks < 100 && car->m_Status != VEHICLE_STATUS_MOVING_TO_END_OF_STATION; ++ticks)
            vehicle_update_status(car);
        EXPECT_EQ(car->m_Status, VEHICLE_STATUS_MOVING_TO_END_OF_STATION) << "counted " << counted;
        sprite_remove(reinterpret_cast<SpriteRecord*>(car));
    }
}

// ---- Hire boats ----

namespace {

constexpr int LAKE_FROM = 60;
constexpr int LAKE_TO = 70;
constexpr int WATER_LEVEL = 8;  // a boat floats at track_z 128
constexpr int RETURN_X = 59;    // the station tile west of the lake
constexpr int ROW = 65;

// A lake of 11 by 11 tiles with the return tile just outside its west edge. Return direction 0
// makes (60, 65), the lake tile next to it, the approach tile.
struct VehicleBoat : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
        r.m_Object = 0;
        r.m_Mode = 5;
        r.m_BoatReturnDirection = 0;
        // Packs a tile into one word, x in the low byte and y in the high one: 59 + 256 * 65 =
        // 16699. Boat targets use the same form.
        r.m_BoatReturnPosition = uint16_t(RETURN_X + 256 * ROW);
        vehicle_test_make_object(0);
        for (int x = LAKE_FROM; x <= LAKE_TO; ++x)
            for (int y = LAKE_FROM; y <= LAKE_TO; ++y)
                Water(x, y, true);
    }
    // Takes tile numbers, while the map lookup wants units. Level 0 means no water.
    void Water(int tx, int ty, bool on) {
        surface_element_set_water_level(map_get_surface_element_at(tx * 32, ty * 32), on ? WATER_LEVEL : 0);
    }
    // A boat at the centre of tile (tx, ty) plus `dx`, facing `quarter`.
    Vehicle* Boat(int tx, int ty, int quarter, int dx = 0) {
        Vehicle* boat = vehicle_test_add_car(TRACK_TEST_RIDE, 1, AT, 0);
        boat->m_TrackX = uint16_t(tx * 32);
        boat->m_TrackY = uint16_t(ty * 32);
        boat->m_TrackZ = uint16_t(WATER_LEVEL * 16);
        boat->m_Status = VEHICLE_STATUS_HIRE_BOAT;
        SpriteRecord* s = reinterpret_cast<SpriteRecord*>(boat);
        // A full turn has 32 steps, 8 to a quarter: quarter 0 faces -x and quarter 2 faces +x.
        s->m_Orientation = uint8_t(quarter * 8);
        sprite_move(s, tx * 32 + 16 + dx, ty * 32 + 16, WATER_LEVEL * 16);
        return boat;
    }
    // Seeds the generator so that its next word passes `want`.
    template <typename F>
    void SeedFor(F want) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            uint32_t s0 = seed * 2654435761u;
            uint32_t s1 = seed;
            // The draw is made on copies, and the pair from before it is stored, so the game's
            // next draw yields the very word tested here.
            uint32_t a = s0;
            uint32_t b = s1;
            if (want(game_random_seeded(a, b))) {
                g_GameState.m_Date.m_RandomS0 = s0;
                g_GameState.m_Date.m_RandomS1 = s1;
                return;
            }
        }
        FAIL() << "no seed";
    }
    static int TargetX(const Vehicle* v) { return v->m_TrackTypeDir & 0xFF; }
    static int TargetY(const Vehicle* v) { return v->m_TrackTypeDir >> 8; }
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

TEST_F(VehicleBoat, OpenWaterIsTheSurfaceAtTheBoatsHeightWithNothingInTheWay) {
    Vehicle* boat = Boat(65, ROW, 2);
    EXPECT_TRUE(boat_tile_is_open_water(boat, 65 * 32, ROW * 32));
    // The return tile lies outside the lake and has no water; the spot after it is off the map.
    EXPECT_FALSE(boat_tile_is_open_water(boat, RETURN_X * 32, ROW * 32));
    EXPECT_FALSE(boat_tile_is_open_water(boat, -32, ROW * 32));
    // A bridge deck well above the water is clear, one just above it is not.
    map_test_add(66 * 32, ROW * 32, TILE_ELEMENT_KIND_PATH, 18, 20, 0x0F);
    EXPECT_TRUE(boat_tile_is_open_water(boat, 66 * 32, ROW * 32));
    map_test_add(67 * 32, ROW * 32, TILE_ELEMENT_KIND_PATH, 17, 19, 0x0F);
    EXPECT_FALSE(boat_tile_is_open_water(boat, 67 * 32, ROW * 32));
}

// The home turn (bit 15 of the draw) sends a boat towards the approach tile east of the
// return tile at once, or, for an object that keeps its boats out, only after 1920 ticks.
TEST_F(VehicleBoat, HeadsHomeAtOnceOrAfterTheTripForObjectsThatKeepBoatsOut) {
    struct Case {
        bool m_Late;
        uint16_t m_Trip;
        bool m_Home;
    };
    for (const Case& c :
         {Case{false, 0, true}, Case{true, 0, false}, Case{true, 1919, false}, Case{true, 1920, true}}) {
        write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS,
                   c.m_Late ? uint32_t(RIDE_OBJECT_FLAG_BOATS_RETURN_LATE) : 0u);
        // Clears away the boat of the case before, so each case has a single boat on the lake.
        sprite_pool_reset();
        Vehicle* boat = Boat(65, 62, 1);
        boat->m_LostTimer = c.m_Trip;
        // The low bits ask for direction 2, which leads to x 66. Home is at (60, 65), five tiles
        // off in x and three in y, so a home turn goes to x 64 and the two outcomes can be told
        // apart.
        SeedFor([](uint32_t r) { return (r & 0x8000) && (r & 3) == 2; });
        boat_choose_next_tile(boat);
        EXPECT_EQ(boat->m_SubState, 0);
        EXPECT_EQ(TargetX(boat), c.m_Home ? 64 : 66) << c.m_Late << " " << c.m_Trip;
        EXPECT_EQ(TargetY(boat), 62);
    }
}

// Leaves three water tiles in an L. The boat faces +x, so (64, 65) is straight behind it and (65,
// 66) is the one other way out.
TEST_F(VehicleBoat, NeverTurnsStraightBackWhileAnotherWayIsOpen) {
    for (int x = LAKE_FROM; x <= LAKE_TO; ++x)
        for (int y = LAKE_FROM; y <= LAKE_TO; ++y)
            Water(x, y, false);
    Water(64, ROW, true);
    Water(65, ROW, true);
    Water(65, ROW + 1, true);
    Vehicle* boat = Boat(65, ROW, 2);
    for (uint32_t g = 0; g < 4; ++g) {
        // Tries each of the four directions as the first choice, with bit 15 clear so that the
        // home turn cannot take over.
        SeedFor([g](uint32_t r) { return (r & 3) == g && !(r & 0x8000); });
        boat_choose_next_tile(boat);
        EXPECT_EQ(TargetX(boat), 65) << g;
        EXPECT_EQ(TargetY(boat), ROW + 1) << g;
    }
    // With the side tile dry only the way back is left, and now the boat has to take it.
    Water(65, ROW + 1, false);
    for (uint32_t g = 0; g < 4; ++g) {
        SeedFor([g](uint32_t r) { return (r & 3) == g && !(r & 0x8000); });
        boat_choose_next_tile(boat);
        EXPECT_EQ(TargetX(boat), 64) << g;
        EXPECT_EQ(TargetY(boat), ROW) << g;
    }
}

// Next to the return tile the boat heads home, lines up and takes the station track.
TEST_F(VehicleBoat, ComesBackOntoTheTrackAtTheReturnPoint) {
    const TrackCursor station{RETURN_X * 32, ROW * 32, WATER_LEVEL * 16, 0};
    track_test_put_piece(TRACK_TEST_RIDE, TRACK_SET_STANDARD, TRACK_TYPE_STATION_FRONT, station);
    Vehicle* boat = Boat(LAKE_FROM, ROW, 0, 6);
    // The target is the tile the boat is already on, so it has to choose its next one beside the
    // return tile.
    boat->m_TrackTypeDir = uint16_t(LAKE_FROM + 256 * ROW);
    SpriteRecord* s = reinterpret_cast<SpriteRecord*>(boat);
    // Puts the boat 3 units off the middle of the row, so it must line up before it can join the
    // track; the last check finds it on the centre line.
    sprite_move(s, s->m_X, s->m_Y + 3, s->m_Z);
    int ticks = 0;
    for (; ticks < 2000 && boat->m_Status == VEHICLE_STATUS_HIRE_BOAT; ++ticks) {
        // Set anew each tick, so the boat keeps its pace whatever the update does to its speed.
        boat->m_Velocity = 200000;
        vehicle_update_boat(boat);
        // The centre of the return tile, 59 * 32 + 16 = 1904, is as far west as the boat may go.
        EXPECT_GE(s->m_X, RETURN_X * 32 + 16);
    }
    ASSERT_EQ(boat->m_Status, VEHICLE_STATUS_TRAVELLING);
    EXPECT_EQ(boat->m_TrackX, RETURN_X * 32);
    EXPECT_EQ(boat->m_TrackY, ROW * 32);
    EXPECT_EQ(boat->m_TrackTypeDir, TRACK_TYPE_STATION_FRONT * 4);
    EXPECT_EQ(boat->m_TrackProgress, 0);
    EXPECT_EQ(s->m_Y, ROW * 32 + 16);
}

// A boat left to roam the lake for a long trip stays on open water inside it.
TEST_F(VehicleBoat, ARoamingBoatStaysOnOpenWater) {
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_POWERED);
    // Written after the object is made. The run of 1500 ticks is shorter than the 1920 such an
    // object waits, so the boat roams throughout and does not head home.
    write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS, RIDE_OBJECT_FLAG_BOATS_RETURN_LATE);
    Vehicle* boat = Boat(65, 65, 2);
    boat->m_TrackTypeDir = uint16_t(66 + 256 * 65);
    boat->m_TopSpeed = 10;
    boat->m_Power = 50;
    const SpriteRecord* s = reinterpret_cast<const SpriteRecord*>(boat);
    int tiles = 0;
    // No lake tile packs to this value, so the first tile counts as a change.
    uint16_t last = 0xFFFF;
    for (int t = 0; t < 1500; ++t) {
        vehicle_update_boat(boat);
        ASSERT_EQ(boat->m_Status, VEHICLE_STATUS_HIRE_BOAT) << t;
        ASSERT_TRUE(boat_tile_is_open_water(boat, s->m_X, s->m_Y)) << t << ": " << s->m_X / 32 << ", " << s->m_Y / 32;
        // Clearing the low five bits gives the tile's corner; the boat's track position must
        // follow its sprite from tile to tile.
        EXPECT_EQ(boat->m_TrackX, s->m_X & ~31);
        const uint16_t tile = uint16_t((s->m_X >> 5) | (s->m_Y >> 5) << 8);
        if (tile != last)
            ++tiles;
        last = tile;
    }
    // A boat that stood still would pass the checks above, so this one demands that it really
    // moved. It counts changes of tile, and a tile entered again counts again.
    EXPECT_GT(tiles, 5);
}
