/*
 * Drives the ride entrance, park entrance and maze wall code on a small map, mainly through
 * game_command_issue, and reads the results back from the tile elements, the ride record and the
 * global game state. The first fixture lays a track circuit with a station and no trains, the
 * second takes a built park with a guest on its ride, and the maze test sets its elements by hand.
 * Each fixture keeps a ride index and looks the ride up when asked. The order of commands within a
 * test matters, since later checks build on what earlier ones placed.
 */
#include <gtest/gtest.h>

#include "game/core/park_types.h"
#include "game/core/sprite.h"
#include "game/map/map_animation.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/entrance.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_map.h"
#include "game/rides/track_check.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr int HEIGHT_TEST = 255;  // the station value of a height-only test

struct RideEntrance : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        // Every park entrance slot is marked free first, so the park entrance test can fill all of
        // them and knows that its first entrance lands in slot 0.
        for (ParkEntrance& p : g_GameState.m_Park.m_Head.m_Entrances)
            p.m_X = PARK_ENTRANCE_NONE;
        m_Ride = ride_create(0, RIDE_OBJECT_NONE);
        ASSERT_NE(m_Ride, RIDE_INDEX_NONE);
        track_test_lay(m_Ride, track_test_circuit_types(), AT);
        // Without a recorded station start there is nothing for an entrance to attach to, so
        // set-up stops here if the circuit failed.
        ASSERT_NE(ride().m_StationStarts[0], RIDE_TILE_NONE);
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[m_Ride]; }
    // Takes tile coordinates and turns them into world units, 32 to a tile. The last argument is
    // the station number, here 0. The result is GAME_COMMAND_FAILURE when refused, and other
    // values count as success.
    int32_t Place(int tx, int ty, int direction, bool exit, uint32_t flags = APPLY) {
        return game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, tx * 32, ty * 32, flags, direction, m_Ride,
                                  exit ? 1 : 0, 0);
    }
    // Counts elements of entrance kind on one tile by adding the comparison as 0 or 1. Ride
    // entrances, ride exits and park entrance parts share that kind, so the count doesn't tell
    // them apart.
    int Entrances(int tx, int ty) {
        int n = 0;
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
            n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE;
        return n;
    }
    int32_t PlacePark(int tx, int ty, uint32_t flags = APPLY) {
        return game_command_issue(GAME_COMMAND_PLACE_PARK_ENTRANCE, tx * 32, ty * 32, flags, TRACK_TEST_GROUND / 16, 0);
    }
    uint8_t m_Ride = 0;
};

}  // namespace

TEST_F(RideEntrance, PlacingAgainMovesTheEntranceAndAGhostNeverReplaces) {
    ASSERT_NE(Place(64, 63, 1, false), GAME_COMMAND_FAILURE);
    // A station's entrance tile is packed with x in the low byte and y in the high byte: 64 | 63
    // << 8 is 0x3F40.
    EXPECT_EQ(ride().m_Entrances[0], uint16_t(64 | 63 << 8));
    EXPECT_EQ(Entrances(64, 63), 1);
    // The ghost is refused because station 0 already has an entrance, and the refusal must leave
    // no element behind. The same tile without the ghost flag succeeds next, so the tile itself
    // wasn't the reason.
    EXPECT_EQ(Place(63, 63, 1, false, APPLY | GAME_COMMAND_FLAG_GHOST), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Entrances(63, 63), 0);
    ASSERT_NE(Place(63, 63, 1, false), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Entrances(64, 63), 0);
    EXPECT_EQ(Entrances(63, 63), 1);
    EXPECT_EQ(ride().m_Entrances[0], uint16_t(63 | 63 << 8));
    // The exit goes on the opposite side of the station, facing the other way, and is stored apart
    // from the entrance in m_Exits.
    ASSERT_NE(Place(64, 65, 3, true), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_Exits[0], uint16_t(64 | 65 << 8));
    EXPECT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, m_Ride, RIDE_STATUS_OPEN), 0);
    // An open ride keeps its entrances.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(Place(62, 63, 1, false), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_RIDE_MUST_BE_CLOSED);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(RideEntrance, TheAnimationEndsWithTheEntrance) {
    ASSERT_NE(Place(64, 63, 1, false), GAME_COMMAND_FAILURE);
    // The animation is looked up by tile and base height, so the height is read once here and used
    // for both lookups, before and after the removal.
    const int base = ride().m_StationHeights[0];
    EXPECT_EQ(map_animation_ride_entrance(64 * 32, 63 * 32, base), 1);
    ASSERT_NE(game_command_issue(GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT, 64 * 32, 63 * 32, APPLY, m_Ride, 0),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_EQ(map_animation_ride_entrance(64 * 32, 63 * 32, base), 0);
}

TEST_F(RideEntrance, ParkEntrances) {
    // The reason is set to a value that isn't the expected text, so a match below proves that this
    // command wrote it and that it isn't left over from an earlier one.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(PlacePark(1, 20), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_CLOSE_TO_EDGE);
    // The entrances stand at x = 10, 15, 20 and so on until each slot is used. The assertion
    // prints the index of the one that failed.
    for (int i = 0; i < PARK_ENTRANCE_COUNT; ++i)
        ASSERT_NE(PlacePark(10 + 5 * i, 20), GAME_COMMAND_FAILURE) << i;
    // One park entrance covers three tiles along y, here 19, 20 and 21, with the commanded tile in
    // the middle.
    EXPECT_EQ(Entrances(10, 20), 1);
    EXPECT_EQ(Entrances(10, 19), 1);
    EXPECT_EQ(Entrances(10, 21), 1);
    // The animation takes its height in steps of 8 units while the place command takes steps of
    // 16, hence the two divisors for the same ground.
    EXPECT_EQ(map_animation_park_entrance(10 * 32, 20 * 32, TRACK_TEST_GROUND / 8), 1);
    g_GameCommandErrorReason = 0xFFFF;
    // This tile is refused only for want of a free slot: the same call succeeds at the end of the
    // test, once one entrance is gone.
    EXPECT_EQ(PlacePark(40, 20), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_MANY_PARK_ENTRANCES);
    // Nothing to remove: success, nothing changes.
    EXPECT_EQ(game_command_issue(GAME_COMMAND_REMOVE_PARK_ENTRANCE, 40 * 32, 20 * 32, APPLY, TRACK_TEST_GROUND / 16),
              0);
    // Removing from a side tile finds the middle.
    TileElement* side = nullptr;
    for (TileElement* e = map_get_first_element_at(10 * 32, 21 * 32); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE)
            side = e;
    ASSERT_NE(side, nullptr);
    park_entrance_remove_at_element(side, 10 * 32, 21 * 32);
    // Removal through one side part must take all three parts, free the slot and end the
    // animation. A part left behind would show up in this sum.
    EXPECT_EQ(Entrances(10, 19) + Entrances(10, 20) + Entrances(10, 21), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Head.m_Entrances[0].m_X, PARK_ENTRANCE_NONE);
    EXPECT_EQ(map_animation_park_entrance(10 * 32, 20 * 32, TRACK_TEST_GROUND / 8), 0);
    EXPECT_NE(PlacePark(40, 20), GAME_COMMAND_FAILURE);
}

namespace {

struct RideEntrancePark : TestParkTest {
    // The builder's park with its ride closed once: trains built, a guest riding.
    void SetUp() override {
        TestParkTest::SetUp();
        TestParkBuilder builder(m_Resources.Path());
        ASSERT_TRUE(builder.Build());
        m_Ride = builder.Park().m_Ride;
        // Closing once leaves the trains on the track, which the height test below relies on.
        ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, m_Ride, RIDE_STATUS_CLOSED), 0);
        SpriteRecord* s = guest_create(TEST_PARK_STATION_X * 32 + 16, TEST_PARK_STATION_Y * 32 + 16, 14 * 8);
        ASSERT_NE(s, nullptr);
        m_Rider = peep_of(s);
        // The guest is put on the ride by hand, so the state, the current ride and the rider count
        // must be set together to agree with each other.
        m_Rider->m_State = PEEP_STATE_ON_RIDE;
        m_Rider->m_CurrentRide = m_Ride;
        ride().m_NumRiders = 1;
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[m_Ride]; }
    uint8_t m_Ride = 0;
    Peep* m_Rider = nullptr;
};

}  // namespace

TEST_F(RideEntrancePark, AHeightTestKeepsTheTrainsARefusedPlacementTakesThemOff) {
    // The height test on water: TEXT_NOT_IN_WATER, and the ride as it was.
    const int tx = 30;
    surface_element_set_water_level(map_get_surface_element_at(tx * 32, tx * 32), 9);
    g_GameCommandErrorReason = 0xFFFF;
    // With station 255 the ride argument carries a height instead of a ride index. The flags are
    // 0, so nothing is applied.
    EXPECT_EQ(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, tx * 32, tx * 32, 0, 0, TEST_PARK_LAND / 2, 0,
                                 HEIGHT_TEST),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_NOT_IN_WATER);
    EXPECT_TRUE(ride().m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(m_Rider->m_State, PEEP_STATE_ON_RIDE);

    // A real station on the test pass, refused on the track: the trains go, no guest stays
    // on them.
    EXPECT_EQ(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, TEST_PARK_STATION_X * 32,
                                 TEST_PARK_STATION_Y * 32, 0, 1, m_Ride, 0, 0),
              GAME_COMMAND_FAILURE);
    EXPECT_FALSE(ride().m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(ride().m_Trains[0], 0xFFFF);
    EXPECT_EQ(m_Rider->m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(ride().m_NumRiders, 0);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

namespace {

using RideEntranceMaze = TrackTest;

// Inserts an element covering all four quarters of the tile, with its top 4 above its base.
// Returns null if the insert fails. An insert can move other elements, so pointers taken earlier
// must be looked up again with find.
TileElement* put(int tx, int ty, int kind, int base) {
    TileElement* e = map_insert_element(tx * 32, ty * 32, base, 0x0F);
    if (e) {
        tile_element_set_kind(e, kind);
        tile_element_set_clearance(e, base + 4);
    }
    return e;
}

TileElement* find(int tx, int ty, int kind) {
    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == kind)
            return e;
    return nullptr;
}

}  // namespace

TEST_F(RideEntranceMaze, TheWallInFrontOfAnEntranceOpensAndCloses) {
    struct Case {
        int m_Direction;
        uint16_t m_OpenClears;
        uint16_t m_CloseSets;
    };
    // Each direction turns the masks of the one before left by 4 bits, with wrap-around: 0x9E00
    // becomes 0xE009 and 0x1200 becomes 0x2001. The bits that closing sets are a subset of those
    // that opening clears.
    const Case CASES[] = {{0, 0x9E00, 0x1200}, {1, 0xE009, 0x2001}, {2, 0x009E, 0x0012}, {3, 0x09E0, 0x0120}};
    constexpr int TX = 64;
    constexpr int BASE = 14;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_Direction);
        // gtest runs SetUp once per test, while each direction needs its own entrance on the same
        // tile, so it is called again for each case.
        SetUp();
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 20);
        r.m_Entrances[0] = uint16_t(TX | TX << 8);
        r.m_StationHeights[0] = BASE;
        TileElement* entrance = put(TX, TX, TILE_ELEMENT_KIND_ENTRANCE, BASE);
        ASSERT_NE(entrance, nullptr);
        entrance_element_set_direction(entrance, c.m_Direction);
        entrance_element_set_entrance_kind(entrance, ENTRANCE_KIND_RIDE_ENTRANCE);
        entrance_element_set_ride(entrance, TRACK_TEST_RIDE);
        const int mx = TX + DIRECTION_STEP[c.m_Direction].m_X / 32;
        const int my = TX + DIRECTION_STEP[c.m_Direction].m_Y / 32;
        TileElement* maze = put(mx, my, TILE_ELEMENT_KIND_TRACK, BASE);
        ASSERT_NE(maze, nullptr);
        track_element_set_type(maze, TRACK_TYPE_MAZE);
        track_element_set_ride(maze, TRACK_TEST_RIDE);
        // All walls start set, so the result shows exactly which bits opening clears. For
        // direction 0 that leaves 0x61FF. The walls are zeroed before closing for the same reason.
        track_element_set_maze_walls(maze, 0xFFFF);
        // Opening the maze opens the wall at its entrance (the elements may have moved).
        entrance = find(TX, TX, TILE_ELEMENT_KIND_ENTRANCE);
        maze = find(mx, my, TILE_ELEMENT_KIND_TRACK);
        ASSERT_TRUE(entrance && maze);
        ride_prepare_track_for_opening(TRACK_TEST_RIDE, mx * 32, my * 32, maze);
        EXPECT_EQ(track_element_get_maze_walls(maze), 0xFFFF & ~c.m_OpenClears);
        track_element_set_maze_walls(maze, 0);
        maze_close_wall_at_entrance(entrance, TX * 32, TX * 32);
        EXPECT_EQ(track_element_get_maze_walls(maze), c.m_CloseSets);
    }
}
