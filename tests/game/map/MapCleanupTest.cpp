/*
 * Checks the passes that run over the element store after a park is loaded: packing it to one
 * well-formed run per tile, building the tile index, and removing ghost elements and rides left
 * without track. The tests write a store by hand, run the passes in load order (pack, index, track
 * repair, ghost removal) or a part of that sequence, and inspect the runs, the index, the
 * invalid-data flag, the log and the recorded map commands. These are globals, so a test has to
 * reset what an earlier step could have left in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/core/game_config.h"
#include "game/rides/track_repair.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

using MapCleanup = MapTest;

// Tiles are numbered row by row, as in the callback of map_test_write_store. Tile 5 is therefore
// column 5 of row 0, which the check for the added surface depends on.
int tile_of(int col, int row) { return row * MAP_TILE_COLUMNS + col; }

// The load sequence on a hand-made store.
void load_store(const std::map<int, std::vector<TileElement>>& tiles) {
    // Tiles missing from the map still get one element, since each tile needs a run of its own.
    // The index is built last because packing shifts the elements behind a dropped one.
    map_clear_element_store();
    map_test_write_store([&](int t, std::vector<TileElement>& run) {
        auto it = tiles.find(t);
        if (it != tiles.end())
            run = it->second;
    });
    map_compact_after_load();
    EXPECT_TRUE(map_rebuild_tile_pointers());
}

// The direction is fixed at 3 and the block index is not set. The checks on command 4 rely on
// both: they expect 3 in v2 and 0 in the low half of v4.
TileElement track(int base, int ride, int type, bool ghost) {
    TileElement e = map_test_element(TILE_ELEMENT_KIND_TRACK, base, base + 4, 0xF, ghost);
    track_element_set_ride(&e, ride);
    track_element_set_type(&e, type);
    track_element_set_direction(&e, 3);
    return e;
}

// Returns copies, so a run that was read stays as it was even if a later pass moves the store.
std::vector<TileElement> run_at(int col, int row) { return map_test_run(col * 32, row * 32); }

}  // namespace

TEST_F(MapCleanup, LoadDropsElementsOfInvalidKinds) {
    TileElement path = map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    // Kind 9 ends its run, so the last flag has to pass to the path before it. Kind 12 lies
    // between two valid elements, so the gap has to be closed.
    TileElement bad9 = map_test_element(9, 16, 18, 0xF);
    TileElement bad12 = map_test_element(12, 15, 18, 0xF);
    TileElement scenery = map_test_element(TILE_ELEMENT_KIND_SMALL_SCENERY, 16, 20, 0x1);
    load_store({{tile_of(10, 20), {map_test_surface(14), path, bad9}},
                {tile_of(11, 20), {map_test_surface(14), bad12, scenery}}});

    EXPECT_TRUE(map_get_invalid_park_data());
    const auto a = run_at(10, 20);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&a[1]), TILE_ELEMENT_KIND_PATH);
    EXPECT_TRUE(tile_element_is_last(&a[1]));
    EXPECT_FALSE(tile_element_is_last(&a[0]));
    const auto b = run_at(11, 20);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&b[1]), TILE_ELEMENT_KIND_SMALL_SCENERY);
    // One element for each tile and one more on each of the two tiles above: the dropped elements
    // no longer take up slots.
    EXPECT_EQ(g_TileGrid.m_End, uint32_t(MAP_TILE_COUNT + 2));
    map_test_expect_well_formed();
    // Nothing is left behind the packed runs.
    for (uint32_t i = g_TileGrid.m_End; i < MAP_ELEMENT_STORE_COUNT; ++i)
        ASSERT_EQ(tile_element_get_byte(&g_GameState.m_Elements[i], 1), 0) << i;

    // Lowered by hand so that the second load, which is sound, can show that it leaves the flag
    // down.
    map_set_invalid_park_data(false);
    load_store({{tile_of(3, 3), {map_test_surface(14), path}}});
    EXPECT_FALSE(map_get_invalid_park_data());
}

TEST_F(MapCleanup, ASoundStoreKeepsEveryByteAndLosesWhatLiesBehindIt) {
    // Surfaces anywhere in their runs, a full last run; stale elements behind the end.
    const uint32_t end = map_test_write_store([](int t, std::vector<TileElement>& run) {
        // Tiles 3, 100, 197 and so on get three elements, with the surface behind the path. A
        // surface need not come first for a run to be sound, and the pack must not reorder it.
        if (t % 97 != 3)
            return;
        run.push_back(map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF));
        run.push_back(map_test_surface(12));
        run.push_back(track(20, 1, 4, false));
    });
    // Taken before the stale elements are written, as the reference for the byte comparison below.
    const std::vector<TileElement> runs(g_GameState.m_Elements, g_GameState.m_Elements + end);
    for (uint32_t i = end; i < end + 50; ++i)
        g_GameState.m_Elements[i] = map_test_element(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
    // A stale element in the very last slot catches a clearing loop that stops at the first empty
    // slot behind the end.
    g_GameState.m_Elements[MAP_ELEMENT_STORE_COUNT - 1] = map_test_surface(3);
    map_set_invalid_park_data(false);
    LogCapture log;
    // The pack and the index in one walk; the rebuild after it finds the same index.
    EXPECT_TRUE(map_compact_and_index_after_load());
    // Copied because the rebuild writes m_Tiles anew and the two results are compared.
    const std::vector<uint32_t> tiles(std::begin(g_TileGrid.m_Tiles), std::end(g_TileGrid.m_Tiles));
    EXPECT_EQ(g_TileGrid.m_End, end);
    EXPECT_TRUE(map_rebuild_tile_pointers());
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), g_TileGrid.m_Tiles));
    EXPECT_FALSE(map_get_invalid_park_data());
    EXPECT_FALSE(log.Contains("Map:"));
    EXPECT_EQ(g_TileGrid.m_End, end);
    EXPECT_EQ(std::memcmp(runs.data(), g_GameState.m_Elements, end * sizeof(TileElement)), 0);
    const TileElement zero{};
    for (uint32_t i = end; i < MAP_ELEMENT_STORE_COUNT; ++i)
        ASSERT_EQ(std::memcmp(&g_GameState.m_Elements[i], &zero, sizeof(zero)), 0) << i;
}

TEST_F(MapCleanup, DamagedStoresAreRepairedToOneRunPerTile) {
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // Each writer damages the store in a different way. The third one is used again by its index
    // after the loops, so the order of this table matters.
    const Case cases[] = {
        {"no last flag anywhere",
         [] {
             map_clear_element_store();
             std::memset(g_GameState.m_Elements, 0, MAP_ELEMENT_STORE_BYTES);
         }},
        {"the store ends after ten tiles",
         [] {
             map_test_write_store([](int, std::vector<TileElement>&) {});
             // The tiles have one element each here, so slots 0 to 9 hold tiles 0 to 9 and the
             // rest of the map is left without runs.
             std::memset(&g_GameState.m_Elements[10], 0, (MAP_ELEMENT_STORE_COUNT - 10) * sizeof(TileElement));
         }},
        {"a run without a surface",
         [] {
             map_test_write_store([](int t, std::vector<TileElement>& run) {
                 if (t == 5)
                     run.push_back(map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF));
             });
         }},
        {"a run that never ends",
         [] {
             // n is one past the single element of the last tile. The slots from there on are
             // filled with paths that do not end a run, so once the flag in slot n - 1 is cleared,
             // nothing ends it before the store does.
             const uint32_t n = map_test_write_store([](int, std::vector<TileElement>&) {});
             for (uint32_t i = n; i < MAP_ELEMENT_STORE_COUNT; ++i)
                 g_GameState.m_Elements[i] = map_test_element(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
             // Tile 65535's run runs on to the end of the store.
             tile_element_set_last(&g_GameState.m_Elements[n - 1], false);
         }},
        {"a free-slot mark inside a run",
         [] {
             map_test_write_store([](int t, std::vector<TileElement>& run) {
                 if (t != 7)
                     return;
                 run.push_back(map_test_surface(14));
                 run.push_back(map_test_element(TILE_ELEMENT_KIND_PATH, 255, 255, 0xF));
             });
         }},
    };
    // Both ways of loading must repair the same damage: pack and index as two calls, or as one.
    for (const bool together : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(together ? "packed and indexed in one call" : "packed, then indexed");
            // Without this the flag raised by the previous case would satisfy the check below.
            map_set_invalid_park_data(false);
            c.write();
            // Starts after the write and lasts for one case, so the message found comes from this
            // load.
            LogCapture log;
            if (together) {
                EXPECT_TRUE(map_compact_and_index_after_load());
            } else {
                map_compact_after_load();
                EXPECT_TRUE(map_rebuild_tile_pointers());
            }
            EXPECT_TRUE(map_get_invalid_park_data());
            EXPECT_TRUE(log.Contains("Map: loaded park data had"));
            map_test_expect_well_formed();
            // The repair adds surfaces to tiles that lack one, and the result must still fit, even
            // in the case that filled the store to its last slot.
            EXPECT_LE(g_TileGrid.m_End, MAP_ELEMENT_STORE_COUNT);
        }
    }
    // The tile without a surface got one, before its path.
    map_set_invalid_park_data(false);
    cases[2].write();
    map_compact_after_load();
    map_rebuild_tile_pointers();
    const auto run = run_at(5, 0);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&run[0]), TILE_ELEMENT_KIND_SURFACE);
    EXPECT_EQ(tile_element_get_kind(&run[1]), TILE_ELEMENT_KIND_PATH);
}

// Here the index is built without a pack before it. A zeroed store has no last flag, so the walk
// runs out of elements before it runs out of tiles. The call returns false to report this, yet
// leaves a well-formed store behind.
TEST_F(MapCleanup, IndexingAStoreThatEndsEarlyRepairsIt) {
    std::memset(g_GameState.m_Elements, 0, MAP_ELEMENT_STORE_BYTES);
    LogCapture log;
    EXPECT_FALSE(map_rebuild_tile_pointers());
    EXPECT_TRUE(log.Contains("Map: element store ends at tile"));
    map_test_expect_well_formed();
}

// Spreads ghosts over separate tiles, then checks what is left on them, which commands were sent
// and which rides were demolished. Rides 5, 7 and 8 consist of ghosts alone, ride 6 also has a
// real piece, and ride 9 has a ghost but no type.
TEST_F(MapCleanup, LoadRemovesGhostsAndRidesLeftWithoutTrack) {
    for (int ride : {5, 6, 7, 8})
        g_GameState.m_Park.m_Rides[ride].m_Type = 1;
    g_GameState.m_Park.m_Rides[9].m_Type = RIDE_TYPE_NONE;

    // A real path with a ghost addition: the addition must go while the path and its station stay.
    TileElement real_path = map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    path_element_set_addition(&real_path, 3);
    path_element_set_addition_ghost(&real_path, true);
    path_element_set_station(&real_path, 5);
    // A highlighted piece that is not a ghost stays and loses just its highlight. It is also what
    // keeps ride 6 from being demolished.
    TileElement real_track = track(14, 6, 10, false);
    track_element_set_highlighted(&real_track, true);
    TileElement ghost_wall = map_test_element(TILE_ELEMENT_KIND_WALL, 14, 18, 0, true);
    wall_element_set_edge(&ghost_wall, 2);
    TileElement ghost_entrance = map_test_element(TILE_ELEMENT_KIND_ENTRANCE, 14, 18, 0xF, true);
    entrance_element_set_ride(&ghost_entrance, 8);
    entrance_element_set_station(&ghost_entrance, 2);
    // The two park entrance tiles differ only in their sequence number. Sequence 0 is the middle
    // tile and the one the removal command is sent for, so the side tile at column 18 is left
    // standing.
    TileElement park_side = map_test_element(TILE_ELEMENT_KIND_ENTRANCE, 14, 26, 0xF, true);
    entrance_element_set_entrance_kind(&park_side, ENTRANCE_KIND_PARK_ENTRANCE);
    entrance_element_set_sequence(&park_side, 1);
    TileElement park_middle = park_side;
    entrance_element_set_sequence(&park_middle, 0);

    load_store({
        {tile_of(10, 10), {map_test_surface(14), map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF, true)}},
        {tile_of(11, 10), {map_test_surface(14), real_path}},
        {tile_of(12, 10), {map_test_surface(14), track(14, 5, 10, true)}},
        {tile_of(13, 10), {map_test_surface(14), real_track}},
        {tile_of(14, 10), {map_test_surface(14), track(14, 6, 10, true)}},
        {tile_of(15, 10),
         {map_test_surface(14), ghost_wall, map_test_element(TILE_ELEMENT_KIND_SMALL_SCENERY, 16, 20, 0x1, true)}},
        {tile_of(16, 10), {map_test_surface(14), track(14, 7, TRACK_TYPE_MAZE, true)}},
        {tile_of(17, 10), {map_test_surface(14), ghost_entrance}},
        {tile_of(18, 10), {map_test_surface(14), park_side}},
        {tile_of(19, 10), {map_test_surface(14), park_middle}},
        {tile_of(20, 10), {map_test_surface(14), track(14, 9, 10, true)}},
        // Beyond the playable area nothing is touched.
        {tile_of(149, 10), {map_test_surface(14), map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF, true)}},
    });
    // A value other than 0 lets the test see that rides are demolished with the flags at 0 and
    // that the old value is put back afterwards.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 1;
    // The wall removal, command 42, is refused and the others are carried out on the store. A
    // refusal must not keep the pass from reaching the scenery behind the wall on the same tile.
    g_MapCommandReply = [](const MapCommandCall& c) {
        return c.command == 42 ? GAME_COMMAND_FAILURE : map_test_remove_as_commanded(c);
    };
    map_remove_ghost_elements();

    EXPECT_EQ(run_at(10, 10).size(), 1u);
    const auto path = run_at(11, 10);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path_element_get_addition(&path[1]), 0);
    EXPECT_FALSE(path_element_is_addition_ghost(&path[1]));
    EXPECT_EQ(path_element_get_station(&path[1]), 5);
    EXPECT_EQ(run_at(12, 10).size(), 1u);
    const auto kept = run_at(13, 10);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(track_element_is_highlighted(&kept[1]));
    EXPECT_EQ(run_at(14, 10).size(), 1u);
    const auto wall = run_at(15, 10);  // the refused wall stays, the scenery after it went
    ASSERT_EQ(wall.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&wall[1]), TILE_ELEMENT_KIND_WALL);
    EXPECT_EQ(run_at(16, 10).size(), 1u);
    EXPECT_EQ(run_at(17, 10).size(), 1u);
    EXPECT_EQ(run_at(18, 10).size(), 2u);  // a side tile goes with its middle tile
    EXPECT_EQ(run_at(19, 10).size(), 1u);
    EXPECT_EQ(run_at(149, 10).size(), 2u);

    int maze_quarters = 0;
    std::vector<int> demolished;
    // The switch checks calls that were made, so a command that was not sent would go unnoticed
    // here. The counts after the loop cover that for the maze, park entrance and demolition
    // commands.
    for (const MapCommandCall& c : g_MapCommandCalls) {
        switch (c.command) {
        case 4:
            EXPECT_EQ(c.flags, 0x69u);
            EXPECT_EQ(c.v1, 14 * 8);
            EXPECT_EQ(c.v2, 3);  // direction, track type, block index | ride << 16
            EXPECT_EQ(c.v3, 10);
            // The upper half holds the ride, which differs between the ghost pieces of rides 5, 6
            // and 9, so the comparison is limited to the block index.
            EXPECT_EQ(c.v4 & 0xFFFF, 0);
            break;
        case 38:
            EXPECT_EQ(c.flags, 0x29u);
            EXPECT_EQ(c.v1, 14 * 8);
            EXPECT_EQ(c.v2, 7);
            // A maze tile goes in four quarters, expected in the order 0 to 3. The counter serves
            // both as the expected value and as the total checked below.
            EXPECT_EQ(c.v3, maze_quarters++);
            EXPECT_EQ(c.v4, 2);
            break;
        case 13:
            EXPECT_EQ(c.flags, 0x69u);
            // Ride 8 and station 2, as set on the ghost entrance.
            EXPECT_EQ(c.v1, 8);
            EXPECT_EQ(c.v2, 2);
            break;
        case 37:
            EXPECT_EQ(c.flags, 0x29u);
            EXPECT_EQ(c.x, 19 * 32);
            EXPECT_EQ(c.v1, 7);
            break;
        case 42:
            EXPECT_EQ(c.flags, 0x69u);
            // The edge and the base of the ghost wall. The base is passed as 14 here, while the
            // track and maze commands get it as a height, 14 * 8.
            EXPECT_EQ(c.v1, 2);
            EXPECT_EQ(c.v2, 14);
            break;
        case 7:
            EXPECT_EQ(c.flags, 0x21u);
            EXPECT_EQ(c.pause_flags, 0);
            demolished.push_back(c.v1);
            break;
        default: break;
        }
    }
    EXPECT_EQ(maze_quarters, 4);
    EXPECT_EQ(map_test_count_calls(37), 1);
    // The refused wall is still there after the first attempt, so the pass must not keep trying
    // it: two attempts are the limit.
    EXPECT_LE(map_test_count_calls(42), 2);
    // Ride 6 keeps its real track; ride 9's slot is free.
    EXPECT_EQ(demolished, (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(g_GameState.m_Park.m_Mode.m_PauseFlags, 1);
}

// A pass that starts a tile over for as long as a ghost remains would hang when a command is
// refused or does nothing. That the calls return at all is therefore part of what is tested.
TEST_F(MapCleanup, RemovalPassesEndWhateverTheCommandsDo) {
    // A tile crowded with ghosts of every kind the passes remove by command.
    const int kinds[] = {TILE_ELEMENT_KIND_PATH,     TILE_ELEMENT_KIND_TRACK, TILE_ELEMENT_KIND_SMALL_SCENERY,
                         TILE_ELEMENT_KIND_ENTRANCE, TILE_ELEMENT_KIND_WALL,  TILE_ELEMENT_KIND_LARGE_SCENERY,
                         TILE_ELEMENT_KIND_BANNER};
    std::vector<TileElement> crowded = {map_test_surface(14)};
    // i % 7 picks the kind and i / 7 raises the base from 14 to 20: i = 0 is a path at 14, i = 48
    // a banner at 20. With seven ghosts of each kind and the surface, the tile has 50 elements.
    for (int i = 0; i < 49; ++i)
        crowded.push_back(map_test_element(kinds[i % 7], 14 + i / 7, 18 + i / 7, 0xF, true));

    const std::function<int32_t(const MapCommandCall&)> replies[] = {
        nullptr,                                  // every command refused
        [](const MapCommandCall&) { return 0; },  // success that removes nothing
        [](const MapCommandCall& c) {             // every other removal carried out
            // The counter is static, so it runs on from the ghost pass into the outside-tile pass.
            // The first call is refused, the second carried out, and so on in turn.
            static int n = 0;
            return (n++ & 1) ? map_test_remove_as_commanded(c) : GAME_COMMAND_FAILURE;
        },
    };
    for (size_t r = 0; r < std::size(replies); ++r) {
        SCOPED_TRACE(r);
        // The previous round ended with a store whose crowded tile was at column 0, so the tile at
        // column 30 is written again.
        load_store({{tile_of(30, 30), crowded}});
        g_MapCommandCalls.clear();
        g_MapCommandReply = replies[r];
        map_remove_ghost_elements();
        const size_t left = run_at(30, 30).size();
        EXPECT_LE(left, crowded.size());
        if (r < 2) {
            EXPECT_EQ(left, crowded.size());
            // No removal happened, so no element was tried twice (maze tiles aside).
            EXPECT_LE(g_MapCommandCalls.size(), crowded.size());
        }

        // The outside-tile pass likewise.
        load_store({{tile_of(0, 30), crowded}});
        g_MapCommandCalls.clear();
        map_clear_outside_tile(0, 30 * 32);
        // How much goes depends on the reply, but the tile must keep at least one element because
        // a run cannot be empty.
        EXPECT_GE(map_count_elements_at(0, 30 * 32), 1);
    }
}

namespace {

// What the after-load passes leave: the state's bytes, the tile index, the flag, the
// commands and the log lines.
struct PassesOutcome {
    // Holds the bytes of g_GameState. The tile index is kept beside it because g_TileGrid is a
    // separate global.
    std::vector<uint8_t> m_State;
    std::vector<uint32_t> m_Tiles;
    bool m_Invalid = false;
    // One row per command in the order sent: number, position, flags and the four values. The
    // pause flags are not compared.
    std::vector<std::vector<int32_t>> m_Commands;
    std::vector<std::string> m_Log;
};

}  // namespace

// The map passes after a load, given what the walk that found the store sound learnt,
// act exactly as when each walks the store itself: on sound and damaged stores, with
// ghosts, highlights, ghost additions and broken track, and on a store changed after
// the walk.
TEST_F(MapCleanup, PassesGivenTheLoadWalkActAsPassesThatWalkTheStore) {
    for (int ride : {5, 6, 7})
        g_GameState.m_Park.m_Rides[ride].m_Type = 1;
    TileElement addition = map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    path_element_set_addition(&addition, 3);
    path_element_set_addition_ghost(&addition, true);
    // The track repair clears the highlight of complete pieces, never of maze tiles.
    TileElement highlighted = track(14, 6, TRACK_TYPE_MAZE, false);
    track_element_set_highlighted(&highlighted, true);
    // One block of a 2 x 2 turn: an incomplete piece.
    TileElement broken = track(16, 7, 42, false);
    track_element_set_sequence(&broken, 2);
    const std::map<int, std::vector<TileElement>> ghosts = {
        {tile_of(10, 10), {map_test_surface(14), map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF, true)}},
        {tile_of(11, 10), {map_test_surface(14), addition}},
        {tile_of(11, 11), {map_test_surface(14), highlighted}},
        {tile_of(12, 40),
         {map_test_surface(14), track(14, 5, 10, true), map_test_element(TILE_ELEMENT_KIND_WALL, 14, 18, 0, true)}},
        {tile_of(100, 3),
         {map_test_surface(14), track(20, 6, 10, false),
          map_test_element(TILE_ELEMENT_KIND_SMALL_SCENERY, 16, 20, 0x1, true)}},
        {tile_of(149, 12), {map_test_surface(14), map_test_element(TILE_ELEMENT_KIND_PATH, 14, 18, 0xF, true)}},
    };
    // The incomplete piece gives the track repair something to change, so a scan that was good
    // after the walk no longer holds for the ghost pass.
    std::map<int, std::vector<TileElement>> with_broken = ghosts;
    with_broken[tile_of(60, 60)] = {map_test_surface(14), broken};
    std::map<int, std::vector<TileElement>> unknown_kind = ghosts;
    unknown_kind[tile_of(30, 30)] = {map_test_surface(14), map_test_element(9, 16, 18, 0xF)};
    // Starts from the store with the broken piece, so damage found by the walk and work for the
    // track repair come together in one case.
    std::map<int, std::vector<TileElement>> two_surfaces = with_broken;
    two_surfaces[tile_of(31, 30)] = {map_test_surface(14), map_test_surface(12)};
    struct Case {
        const char* m_What;
        const std::map<int, std::vector<TileElement>>* m_Tiles;
        bool m_GhostAfterWalk;
        bool m_Holds;           // after the walk
        bool m_HoldsForGhosts;  // after the track repair too
    };
    // A scan holds while the store is sound and as the walk found it. An unknown kind or a second
    // surface rules it out from the start, an insertion ends it before the track repair, and a
    // repair that changes something ends it before the ghost pass. The results must match the run
    // without a scan in all five cases.
    const Case cases[] = {
        {"ghosts on a sound store", &ghosts, false, true, true},
        {"broken track beside ghosts", &with_broken, false, true, false},
        {"an element of an unknown kind", &unknown_kind, false, false, false},
        {"a tile with two surfaces", &two_surfaces, false, false, false},
        {"a ghost added after the walk", &ghosts, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        map_test_write_store([&](int t, std::vector<TileElement>& run) {
            auto it = c.m_Tiles->find(t);
            if (it != c.m_Tiles->end())
                run = it->second;
        });
        // The raw bytes of the state let both runs start from the same store and rides. The tile
        // index is not among them, but map_compact_and_index_after_load builds it again in each
        // run.
        const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&g_GameState),
                                          reinterpret_cast<const uint8_t*>(&g_GameState) + sizeof(GameState));
        PassesOutcome outcomes[2];
        // Round 0 passes null and gives the reference, round 1 passes the scan. Keep the rest of
        // the body the same for both, or the comparison loses its meaning.
        for (int with_scan = 0; with_scan < 2; ++with_scan) {
            std::memcpy(&g_GameState, before.data(), before.size());
            map_set_invalid_park_data(false);
            g_MapCommandCalls.clear();
            g_MapCommandReply = map_test_remove_as_commanded;
            LogCapture log;
            MapLoadScan scan;
            MapLoadScan* given = with_scan ? &scan : nullptr;
            map_compact_and_index_after_load(given);
            if (c.m_GhostAfterWalk) {
                // This ghost comes after the walk, so the scan cannot know of it. A ghost pass
                // that still relied on the scan could leave it standing.
                TileElement* e = map_insert_element(20 * 32, 20 * 32, 14, 0xF);
                ASSERT_NE(e, nullptr);
                tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
                tile_element_set_ghost(e, true);
            }
            if (with_scan) {
                EXPECT_EQ(map_load_scan_holds(&scan), c.m_Holds);
            }
            // The repair has to come before the ghost removal with the same scan, because it may
            // change the store and the scan must then stop holding.
            track_remove_broken_pieces(given);
            if (with_scan) {
                EXPECT_EQ(map_load_scan_holds(&scan), c.m_HoldsForGhosts);
            }
            map_remove_ghost_elements(given);
            PassesOutcome& o = outcomes[with_scan];
            const auto* state = reinterpret_cast<const uint8_t*>(&g_GameState);
            o.m_State.assign(state, state + sizeof(GameState));
            o.m_Tiles.assign(g_TileGrid.m_Tiles, g_TileGrid.m_Tiles + MAP_TILE_COUNT);
            o.m_Invalid = map_get_invalid_park_data();
            for (const MapCommandCall& call : g_MapCommandCalls)
                o.m_Commands.push_back(
                    {call.command, call.x, call.y, int32_t(call.flags), call.v1, call.v2, call.v3, call.v4});
            o.m_Log = log.Lines();
        }
        EXPECT_TRUE(outcomes[0].m_State == outcomes[1].m_State);
        EXPECT_TRUE(outcomes[0].m_Tiles == outcomes[1].m_Tiles);
        EXPECT_EQ(outcomes[0].m_Invalid, outcomes[1].m_Invalid);
        EXPECT_EQ(outcomes[0].m_Commands, outcomes[1].m_Commands);
        EXPECT_EQ(outcomes[0].m_Log, outcomes[1].m_Log);
        // The passes had work to do: the ghosts went.
        EXPECT_EQ(run_at(10, 10).size(), 1u);
        // This tile has a ghost in the last case alone. In the other cases it was a single element
        // from the start.
        EXPECT_EQ(run_at(20, 20).size(), 1u);
    }
    map_set_invalid_park_data(false);
}
