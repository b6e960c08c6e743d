/*
 * Checks the element store behind the map: one array in which each tile owns a run of elements,
 * sorted by base height and with a flag on the last one, while g_TileGrid.m_Tiles holds the index
 * where the run starts. Insertions can move a run to the end of the store and leave free slots;
 * removals, rolling compaction and defragmentation win slots back. The tests snapshot runs by
 * value, since pointers go stale when runs move, and compare them after such changes. Later tests
 * cover coordinate checks, element locators, map limits, spawn points and preview images.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "game/map/map_query.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

using MapStore = MapTest;

std::vector<int> bases_of(int x, int y) {
    std::vector<int> out;
    for (const TileElement& e : map_test_run(x, y))
        out.push_back(tile_element_get_base(&e));
    return out;
}

std::vector<bool> last_flags_of(int x, int y) {
    std::vector<bool> out;
    for (const TileElement& e : map_test_run(x, y))
        out.push_back(tile_element_is_last(&e));
    return out;
}

// A packed store whose slots in use stop `free_slots` short of the end (tile 65535
// carries the bulk).
void write_store_with_free_slots(uint32_t free_slots) {
    // One surface per tile already takes MAP_TILE_COUNT slots, so this is what remains after those
    // and the wanted gap. The arithmetic is unsigned: free_slots must not exceed the store size
    // minus the tile count.
    const uint32_t extra = MAP_ELEMENT_STORE_COUNT - free_slots - MAP_TILE_COUNT;
    map_test_write_store([&](int t, std::vector<TileElement>& run) {
        run.push_back(map_test_surface(14));
        if (t == MAP_TILE_COUNT - 1)
            for (uint32_t i = 0; i < extra; ++i)
                run.push_back(map_test_element(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF));
    });
    map_rebuild_tile_pointers();
    ASSERT_EQ(g_TileGrid.m_End, MAP_ELEMENT_STORE_COUNT - free_slots);
}

// Fragments the store: elements added on many tiles move their runs to the end.
void fragment_store() {
    // Steps of 37 and 53 share no factor with 140, so the first 140 rounds hit 140 different
    // tiles, in columns and rows 1 to 140. Later rounds return to them: rounds 0, 140 and 280 add
    // to the same tile.
    for (int i = 0; i < 300; ++i) {
        const int x = 32 + (i * 37 % 140) * 32;
        const int y = 32 + (i * 53 % 140) * 32;
        TileElement* e = map_test_add(x, y, TILE_ELEMENT_KIND_SMALL_SCENERY, 14 + i % 20, 20 + i % 20, 1 << (i % 4));
        ASSERT_NE(e, nullptr);
        small_scenery_element_set_slot(e, i % 200);
    }
}

std::vector<std::vector<TileElement>> all_runs() {
    std::vector<std::vector<TileElement>> runs;
    for (int t = 0; t < MAP_TILE_COUNT; ++t)
        runs.push_back(map_test_run((t % MAP_TILE_COLUMNS) * 32, (t / MAP_TILE_COLUMNS) * 32));
    return runs;
}

// Compares contents, not positions: two stores with their runs in different places count as equal
// if the tiles hold the same elements in the same order.
bool same_runs(const std::vector<std::vector<TileElement>>& a, const std::vector<std::vector<TileElement>>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t t = 0; t < a.size(); ++t) {
        if (a[t].size() != b[t].size())
            return false;
        for (size_t i = 0; i < a[t].size(); ++i)
            if (!tile_element_equal(&a[t][i], &b[t][i]))
                return false;
    }
    return true;
}

}  // namespace

TEST_F(MapStore, InsertionKeepsBaseOrderAndMovesTheLastFlag) {
    const int x = 64, y = 96;
    // On a fresh map slot t holds tile t, which is why the tile index can serve as a slot index
    // below.
    const uint32_t end_before = g_TileGrid.m_End;
    TileElement* a = map_test_add(x, y, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    ASSERT_NE(a, nullptr);
    // The run moved to the old end of the store; its old slot is free.
    EXPECT_EQ(g_TileGrid.m_Tiles[map_tile_index(x, y)], end_before);
    EXPECT_TRUE(tile_element_is_free_slot(&g_TileGrid.m_Store[map_tile_index(x, y)]));

    // Equal base: after the existing element. Above all: last, with the flag moved.
    map_test_add(x, y, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 20, 0x1);
    map_test_add(x, y, TILE_ELEMENT_KIND_WALL, 30, 34, 0x0);
    // Below the land: before the surface.
    map_test_add(x, y, TILE_ELEMENT_KIND_TRACK, 6, 10, 0xF);
    map_test_add(x, y, TILE_ELEMENT_KIND_BANNER, 20, 22, 0x0);

    const std::vector<TileElement> run = map_test_run(x, y);
    ASSERT_EQ(run.size(), 6u);
    const int kinds[] = {TILE_ELEMENT_KIND_TRACK,         TILE_ELEMENT_KIND_SURFACE, TILE_ELEMENT_KIND_PATH,
                         TILE_ELEMENT_KIND_SMALL_SCENERY, TILE_ELEMENT_KIND_BANNER,  TILE_ELEMENT_KIND_WALL};
    for (size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(tile_element_get_kind(&run[i]), kinds[i]) << i;
    EXPECT_EQ(bases_of(x, y), (std::vector<int>{6, 14, 14, 14, 20, 30}));
    EXPECT_EQ(last_flags_of(x, y), (std::vector<bool>{false, false, false, false, false, true}));

    TileElement* surface = map_get_surface_element_at(x, y);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(tile_element_get_kind(surface), TILE_ELEMENT_KIND_SURFACE);
    // The caller's bits stay; bytes 4-7 start at zero.
    TileElement* g = map_insert_element(x, y, 40, 0x3 | TILE_ELEMENT_FLAG_GHOST | TILE_ELEMENT_FLAG_LAST);
    // Base 40 is above the wall at 30, so the new element ends the run. Its clearance starts out
    // equal to its base.
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(tile_element_is_ghost(g));
    EXPECT_EQ(tile_element_get_quarters(g), 0x3);
    EXPECT_EQ(tile_element_get_clearance(g), 40);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(tile_element_get_byte(g, i), 0);
}

TEST_F(MapStore, RemovalShiftsTheRunAndLowersTheStoreEnd) {
    const int x = 128, y = 128;
    map_test_add(x, y, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    map_test_add(x, y, TILE_ELEMENT_KIND_SMALL_SCENERY, 16, 20, 0x1);
    TileElement* top = map_test_add(x, y, TILE_ELEMENT_KIND_WALL, 20, 24, 0);
    const uint32_t end = g_TileGrid.m_End;

    // The last element of a run just below the store end: the flag moves back, the end drops.
    map_remove_element(top);
    EXPECT_EQ(g_TileGrid.m_End, end - 1);
    EXPECT_EQ(bases_of(x, y), (std::vector<int>{14, 14, 16}));
    EXPECT_EQ(last_flags_of(x, y), (std::vector<bool>{false, false, true}));

    // A middle element: the rest moves down, the freed slot at the run's end.
    TileElement* path = map_get_surface_element_at(x, y) + 1;
    // Path and surface share base 14 and the surface was there first, so the path is at index 1;
    // this guards that before anything is removed.
    ASSERT_EQ(tile_element_get_kind(path), TILE_ELEMENT_KIND_PATH);
    map_remove_element(path);
    EXPECT_EQ(bases_of(x, y), (std::vector<int>{14, 16}));
    EXPECT_EQ(last_flags_of(x, y), (std::vector<bool>{false, true}));
    EXPECT_EQ(g_TileGrid.m_End, end - 2);
}

TEST_F(MapStore, RemovalRefusesWhatWouldBreakTheStore) {
    LogCapture log;
    const std::vector<TileElement> before = map_test_run(64, 64);
    TileElement outside{};
    TileElement* surface = map_get_surface_element_at(64, 64);
    map_remove_element(surface);   // a tile keeps its surface
    map_remove_element(&outside);  // not in the store
    map_remove_element(nullptr);
    // m_End is the first index not in use, so this is the lowest slot past the runs that must be
    // turned down.
    map_remove_element(g_TileGrid.m_Store + g_TileGrid.m_End);  // past the slots in use
    EXPECT_EQ(map_test_run(64, 64).size(), before.size());
    EXPECT_EQ(log.Count("Map: remove refused"), 4);
}

TEST_F(MapStore, CompactionRunsWhenFreeSlotsReach512) {
    struct Case {
        uint32_t free_slots;
        int expected_steps;
    };
    // The two cases straddle the limit: with 512 free slots the insertion runs a burst, with 513
    // none.
    for (const Case c : {Case{512, MAP_COMPACTION_BURST}, Case{513, 0}}) {
        SCOPED_TRACE(c.free_slots);
        write_store_with_free_slots(c.free_slots);
        // The cursor moves one tile per step, so its advance counts the steps. It wraps at
        // MAP_TILE_COUNT, hence the modulo below.
        const uint32_t cursor = g_GameState.m_Park.m_Map.m_CompactionCursor;
        ASSERT_NE(map_test_add(64, 64, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF), nullptr);
        EXPECT_EQ(g_GameState.m_Park.m_Map.m_CompactionCursor, (cursor + c.expected_steps) % MAP_TILE_COUNT);
    }
}

TEST_F(MapStore, CompactionLeavesAPackedStoreAlone) {
    std::vector<TileElement> before(g_TileGrid.m_Store, g_TileGrid.m_Store + MAP_ELEMENT_STORE_COUNT);
    std::vector<uint32_t> tiles(g_TileGrid.m_Tiles, g_TileGrid.m_Tiles + MAP_TILE_COUNT);
    const uint32_t end = g_TileGrid.m_End;
    // Ten steps beyond a full round take the cursor over the wrap as well.
    for (int i = 0; i < MAP_TILE_COUNT + 10; ++i)
        map_compact_step();
    EXPECT_EQ(g_TileGrid.m_End, end);
    EXPECT_EQ(std::memcmp(before.data(), g_TileGrid.m_Store, MAP_ELEMENT_STORE_BYTES), 0);
    EXPECT_EQ(std::memcmp(tiles.data(), g_TileGrid.m_Tiles, sizeof(g_TileGrid.m_Tiles)), 0);
}

TEST_F(MapStore, CompactionAndDefragmentationReclaimFreedSlotsAndKeepEveryRun) {
    // Three runs moved to the end leave three holes; the rolling compaction carries the
    // holes up to the end of the store within a few passes over the tiles.
    map_test_add(5000, 3000, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    map_test_add(1000, 1000, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    map_test_add(3000, 4000, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    const auto runs = all_runs();
    // Each of the three tiles now has two elements. Their runs took 6 new slots and left 3 behind,
    // so the end is 65536 + 6, which is used + 3.
    const uint32_t used = MAP_TILE_COUNT + 3;
    EXPECT_EQ(g_TileGrid.m_End, used + 3);
    int passes = 0;
    // The limit of 10 keeps the loop finite if the end stops falling; the tighter bound of 4 is
    // checked afterwards.
    while (g_TileGrid.m_End > used && passes < 10) {
        for (int i = 0; i < MAP_TILE_COUNT; ++i)
            map_compact_step();
        ++passes;
    }
    EXPECT_EQ(g_TileGrid.m_End, used);
    EXPECT_LE(passes, 4);
    EXPECT_TRUE(same_runs(runs, all_runs()));

    fragment_store();
    const auto runs2 = all_runs();
    uint32_t used2 = 0;
    for (const auto& r : runs2)
        used2 += uint32_t(r.size());
    // Without gaps the defragmentation would have nothing to reclaim and the checks after it would
    // prove little.
    ASSERT_GT(g_TileGrid.m_End, used2);
    map_defragment_elements();
    EXPECT_EQ(g_TileGrid.m_End, used2);
    EXPECT_TRUE(same_runs(runs2, all_runs()));
    // Runs lie back to back in tile order.
    for (int t = 1; t < MAP_TILE_COUNT; ++t)
        ASSERT_EQ(g_TileGrid.m_Tiles[t], g_TileGrid.m_Tiles[t - 1] + runs2[size_t(t - 1)].size()) << t;
}

TEST_F(MapStore, CompactionInterleavedWithChangesKeepsEveryRun) {
    // A model of 40 tiles' runs (kind, base) against the store, through insertions,
    // removals and compaction steps in a fixed pseudo-random order.
    struct Entry {
        int kind, base;
    };
    std::vector<std::vector<Entry>> model(40, std::vector<Entry>{{TILE_ELEMENT_KIND_SURFACE, 14}});
    auto tile_x = [](int i) { return (10 + (i % 8) * 13) * 32; };
    auto tile_y = [](int i) { return (20 + (i / 8) * 7) * 32; };
    uint32_t r = 12345;
    auto next = [&r](uint32_t n) {
        // A linear congruential generator with a fixed seed; unsigned overflow wraps by
        // definition, so the sequence repeats exactly. The low 8 bits are dropped because they
        // have short periods.
        r = r * 1103515245u + 12345u;
        return (r >> 8) % n;
    };
    for (int step = 0; step < 20000; ++step) {
        const int i = int(next(40));
        auto& run = model[size_t(i)];
        // About two in three steps insert, and a tile reduced to one element has to, since its
        // surface cannot be removed.
        if (next(3) != 0 || run.size() == 1) {
            // Bases 10 to 21 fall on both sides of the surface at 14, so its index in the run
            // changes.
            const int base = 10 + int(next(12));
            const int kind = 1 + int(next(7));
            ASSERT_NE(map_test_add(tile_x(i), tile_y(i), kind, base, base + 2, 0xF), nullptr);
            size_t at = 0;
            // Passing over equal bases mirrors the store's rule that a newcomer goes after its
            // equals.
            while (at < run.size() && run[at].base <= base)
                ++at;
            run.insert(run.begin() + long(at), Entry{kind, base});
        } else {
            // Picks an index from 1 to size - 1. The surface can be among them when lower elements
            // precede it; k = 0 then marks the round as skipped, compaction steps included.
            size_t k = 1 + next(uint32_t(run.size() - 1));
            if (run[k].kind == TILE_ELEMENT_KIND_SURFACE)
                k = 0;  // the surface stays
            if (k == 0)
                continue;
            // The element is looked up anew from the tile, as earlier insertions and compaction
            // steps may have moved the run.
            TileElement* e = map_get_first_element_at(tile_x(i), tile_y(i));
            for (size_t j = 0; j < k; ++j)
                e = map_next_element(e);
            map_remove_element(e);
            run.erase(run.begin() + long(k));
        }
        for (int c = int(next(4)); c > 0; --c)
            map_compact_step();
        // A full round of steps is sure to pass the 40 tiles, which the few steps above do not
        // guarantee.
        if (step % 4000 == 0)
            for (int f = 0; f < MAP_TILE_COUNT; ++f)
                map_compact_step();
    }
    for (int i = 0; i < 40; ++i) {
        const std::vector<TileElement> run = map_test_run(tile_x(i), tile_y(i));
        ASSERT_EQ(run.size(), model[size_t(i)].size()) << i;
        for (size_t k = 0; k < run.size(); ++k) {
            EXPECT_EQ(tile_element_get_kind(&run[k]), model[size_t(i)][k].kind) << i << ":" << k;
            EXPECT_EQ(tile_element_get_base(&run[k]), model[size_t(i)][k].base) << i << ":" << k;
        }
    }
    map_test_expect_well_formed();
    // Every slot in use belongs to exactly one run or is free.
    uint32_t in_runs = 0;
    for (int t = 0; t < MAP_TILE_COUNT; ++t)
        in_runs += uint32_t(map_count_elements_at((t % 256) * 32, (t / 256) * 32));
    uint32_t free_slots = 0;
    for (uint32_t k = 0; k < g_TileGrid.m_End; ++k)
        free_slots += tile_element_is_free_slot(&g_TileGrid.m_Store[k]);
    // A lost slot, or one counted in two runs, would upset this sum.
    EXPECT_EQ(in_runs + free_slots, g_TileGrid.m_End);
}

TEST_F(MapStore, CompactionForgetsFreeSlotsThatAnInsertionReused) {
    auto step_tile = [](int x, int y) {
        // A step advances the cursor before it handles a tile, so the cursor is set one below the
        // wanted index.
        g_GameState.m_Park.m_Map.m_CompactionCursor = uint32_t(map_tile_index(x, y) - 1);
        map_compact_step();
    };
    // Let E be the store end at this point. The first path's run takes E and E+1, the wall's run
    // E+2 and E+3, and the second path moves the first tile's run to E+4 through E+6, which frees
    // E and E+1.
    map_test_add(64, 64, TILE_ELEMENT_KIND_PATH, 20, 22, 0xF);
    map_test_add(96, 64, TILE_ELEMENT_KIND_WALL, 20, 22, 0);
    map_test_add(64, 64, TILE_ELEMENT_KIND_PATH, 22, 24, 0xF);  // on top again, two free slots below the wall's run
    // The wall's run drops to E and E+1, and the other then to E+2 through E+4. The end falls to
    // E+5, where the banner's run is expected to start.
    step_tile(96, 64);                                          // moves down into them
    step_tile(64, 64);                                          // follows; the slots it leaves are the top of the store
    const uint32_t end = g_TileGrid.m_End;
    // The next two runs take those slots and the ones after them.
    map_test_add(128, 64, TILE_ELEMENT_KIND_BANNER, 20, 22, 0);
    EXPECT_EQ(g_TileGrid.m_Tiles[map_tile_index(128, 64)], end);
    map_test_add(160, 64, TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 22, 0x1);
    // The scenery run lies at E+7 and E+8 with the banner's right below. If compaction still took
    // E+5 and E+6 for free, it would move the scenery over the banner.
    step_tile(160, 64);

    const auto banner = map_test_run(128, 64);
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&banner[1]), TILE_ELEMENT_KIND_BANNER);
    const auto scenery = map_test_run(160, 64);
    ASSERT_EQ(scenery.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&scenery[1]), TILE_ELEMENT_KIND_SMALL_SCENERY);
    EXPECT_EQ(map_test_run(64, 64).size(), 3u);
    EXPECT_EQ(map_test_run(96, 64).size(), 2u);
}

TEST_F(MapStore, CompactionWaitsWhileRideDesignSceneryIsSelected) {
    // The addition leaves a hole at the tile's old slot, so there is something to reclaim while
    // the selection holds it back.
    map_test_add(64, 64, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    std::vector<uint32_t> tiles(g_TileGrid.m_Tiles, g_TileGrid.m_Tiles + MAP_TILE_COUNT);
    track_design_scenery_select_begin(0);
    for (int i = 0; i < MAP_TILE_COUNT; ++i)
        map_compact_step();
    map_defragment_elements();
    EXPECT_EQ(std::memcmp(tiles.data(), g_TileGrid.m_Tiles, sizeof(g_TileGrid.m_Tiles)), 0);
    track_design_scenery_select_end();
    map_defragment_elements();
    // The same call does move runs once the selection has ended, so the equality above was due to
    // the waiting.
    EXPECT_NE(std::memcmp(tiles.data(), g_TileGrid.m_Tiles, sizeof(g_TileGrid.m_Tiles)), 0);
}

TEST_F(MapStore, FullStoreRefusesTheInsertAndChangesNothing) {
    for (uint32_t free_slots : {0u, 1u}) {
        SCOPED_TRACE(free_slots);
        write_store_with_free_slots(free_slots);
        std::vector<TileElement> before(g_TileGrid.m_Store, g_TileGrid.m_Store + MAP_ELEMENT_STORE_COUNT);
        LogCapture log;
        // A one-element run needs two slots at the end of the store.
        EXPECT_EQ(map_insert_element(64, 64, 20, 0xF), nullptr);
        // The last tile's run already ends at the store end, yet one free slot does not let it
        // grow in place.
        EXPECT_EQ(map_insert_element(255 * 32, 255 * 32, 20, 0xF), nullptr);
        EXPECT_TRUE(log.Contains("Map: element store full"));
        // Nothing may be half done: a run copied or a flag moved before the refusal would show
        // here.
        EXPECT_EQ(std::memcmp(before.data(), g_TileGrid.m_Store, MAP_ELEMENT_STORE_BYTES), 0);
        EXPECT_EQ(g_TileGrid.m_End, MAP_ELEMENT_STORE_COUNT - free_slots);
    }
}

TEST_F(MapStore, CoordinatesOutsideTheMapReachNothing) {
    // 8192 is 256 * 32, the first coordinate past the grid. INT_MIN and INT_MAX leave no room for
    // an offset to be subtracted or added before the range check.
    const int points[][2] = {{-1, 64}, {64, -1}, {8192, 64}, {64, 8192}, {INT_MIN, 0}, {0, INT_MAX}, {-32, -32}};
    for (const auto& p : points) {
        SCOPED_TRACE(p[0]);
        EXPECT_EQ(map_get_first_element_at(p[0], p[1]), nullptr);
        EXPECT_EQ(map_get_surface_element_at(p[0], p[1]), nullptr);
        EXPECT_EQ(map_insert_element(p[0], p[1], 20, 0xF), nullptr);
        EXPECT_EQ(map_get_element_at_point(p[0], p[1], 120), nullptr);
        // The leftover 7 shows that a failed lookup writes 0 to the global instead of leaving the
        // previous height there.
        g_LandHeightAtPoint = 7;
        EXPECT_EQ(land_get_height_and_slope(p[0], p[1]), nullptr);
        EXPECT_EQ(g_LandHeightAtPoint, 0);
    }
    // Heights that do not fit an element (255 marks a free slot).
    EXPECT_EQ(map_insert_element(64, 64, 255, 0), nullptr);
    EXPECT_EQ(map_insert_element(64, 64, -1, 0), nullptr);
    EXPECT_NE(map_get_first_element_at(8191, 8191), nullptr);
}

TEST_F(MapStore, LocatorsStopResolvingWhenTheirElementChanges) {
    TileElement* path = map_test_add(96, 96, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    // The type is set before the locator is built, because it is part of what the locator matches
    // on.
    path_element_set_type(path, 2);
    TileElementLocator locator;
    map_element_locator_init(&locator, path, 96 + 5, 96 + 7);
    EXPECT_EQ(locator.m_X, 96);

    // An insertion moves the run: the locator finds the element at its new place.
    map_test_add(96, 96, TILE_ELEMENT_KIND_SMALL_SCENERY, 30, 34, 0x1);
    TileElement* found = map_element_locator_find(&locator);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, path);
    EXPECT_EQ(path_element_get_type(found), 2);

    // A new footpath type is a different element to the locator.
    path_element_set_type(found, 3);
    EXPECT_EQ(map_element_locator_find(&locator), nullptr);
    // A failed search also clears m_Element, so no stale pointer stays behind.
    EXPECT_EQ(locator.m_Element, nullptr);

    // Large scenery is matched on its slot and tile index too.
    TileElement* piece = map_test_add(160, 160, TILE_ELEMENT_KIND_LARGE_SCENERY, 14, 30, 0xF);
    large_scenery_element_set_tile_index(piece, 2);
    map_element_locator_init(&locator, piece, 160, 160);
    EXPECT_EQ(map_element_locator_find(&locator), piece);
    large_scenery_element_set_tile_index(piece, 3);
    EXPECT_EQ(map_element_locator_find(&locator), nullptr);
}

TEST_F(MapStore, WorldLocatorKeysFindElementsOrLogTheFatalCheck) {
    TileElement* banner = map_test_add(200, 200, TILE_ELEMENT_KIND_BANNER, 16, 18, 0);
    banner_element_set_position(banner, 2);
    TileElement* piece = map_test_add(200, 200, TILE_ELEMENT_KIND_LARGE_SCENERY, 16, 30, 0xF);
    large_scenery_element_set_tile_index(piece, 5);
    const uint8_t banner_byte0 = tile_element_get_byte(banner, 0);
    const uint8_t piece_byte0 = tile_element_get_byte(piece, 0);

    banner = map_get_surface_element_at(200, 200) + 1;  // the second insertion moved the run
    EXPECT_EQ(map_find_element_from_locator(200, 200, 16 * 8, banner_byte0, 2), banner);
    // Any point in the tile and height step will do: 210 and 220 are in tile 6 like 200, and 16 *
    // 8 + 7 = 135 still divides down to height 16.
    EXPECT_EQ(map_find_element_from_locator(210, 220, 16 * 8 + 7, piece_byte0, tile_element_get_byte(piece, 5)), piece);

    LogCapture log;
    EXPECT_EQ(map_find_element_from_locator(200, 200, 16 * 8, banner_byte0, 1), nullptr);  // other position
    EXPECT_EQ(map_find_element_from_locator(200, 200, 16 * 8, piece_byte0, 4 << 2), nullptr);
    EXPECT_EQ(map_find_element_from_locator(200, 200, 17 * 8, banner_byte0, 2), nullptr);  // other height
    // Three failed lookups write two fatal lines each, hence 6 in the total.
    EXPECT_EQ(log.Count("***FATAL***GameCode/Game/Land:1506"), 3);
    EXPECT_EQ(log.Count("COULD NOT LOCATE LANDDATA FROM LOCATOR!!!!"), 3);
    EXPECT_EQ(log.Count("***FATAL***"), 6);
}

TEST_F(MapStore, MapLimitsFollowTheMapSize) {
    struct Case {
        int size, playable, outer, highest;
    };
    // The playable limit is (size - 1) * 32, the outer limit 286 more and the highest coordinate 1
    // less: size 50 gives 1568, 1854 and 1567.
    for (const Case c : {Case{150, 4768, 5054, 4767}, Case{200, 6368, 6654, 6367}, Case{50, 1568, 1854, 1567},
                         Case{256, 8160, 8446, 8159}}) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(map_set_size(c.size));
        const MapState& m = g_GameState.m_Park.m_Map;
        EXPECT_EQ(m.m_PlayableLimit, c.playable);
        EXPECT_EQ(m.m_OuterLimit, c.outer);
        EXPECT_EQ(m.m_MapSize, c.size);
        EXPECT_EQ(m.m_HighestCoordinate, c.highest);
    }
    LogCapture log;
    // Sizes 50 to 256 are accepted. A rejected size leaves the last one, 256, in force, and the
    // range checks below rely on it: 255 * 32 = 8160 is the first coordinate outside.
    EXPECT_FALSE(map_set_size(49));
    EXPECT_FALSE(map_set_size(257));
    EXPECT_EQ(map_get_size(), 256);
    EXPECT_TRUE(map_is_inside_playable_area(32, 8159));
    EXPECT_FALSE(map_is_inside_playable_area(31, 64));
    EXPECT_FALSE(map_is_inside_playable_area(64, 8160));
}

TEST_F(MapStore, SpawnPointsAreClearedWithTheirTile) {
    // Point 0 is in the tile at 31 * 32 = 992, 62 * 32 = 1984. Point 1 shares its row but not its
    // column, so a match on y alone would clear it by mistake.
    map_set_spawn_point(0, 1000, 2000, 7, 2);
    map_set_spawn_point(1, 3000, 2000, 4, 5);
    EXPECT_TRUE(map_spawn_point_exists(0));
    // Direction 5 comes back reduced to the four directions: 5 & 3 is 1.
    EXPECT_EQ(map_get_spawn_point(1)->m_Direction, 1);
    map_clear_spawn_points_on_tile(992, 1984);  // the tile of spawn point 0
    EXPECT_FALSE(map_spawn_point_exists(0));
    EXPECT_TRUE(map_spawn_point_exists(1));

    LogCapture log;
    EXPECT_EQ(map_get_spawn_point(2), nullptr);
    EXPECT_EQ(map_get_spawn_point(-1), nullptr);
    map_set_spawn_point(2, 0, 0, 0, 0);
    EXPECT_FALSE(map_spawn_point_exists(-1));
}

TEST_F(MapStore, LandButtonImagesAnimateByTime) {
    struct Case {
        int sub_kind;
        bool animate;
        uint32_t time;
        uint32_t image;
    };
    // The frame is time / 4 and wraps: for sub kind 0 frame 9 gives offset 1, for sub kind 1 frame
    // 15 is the last and 16 starts over. Without animation the time has no effect, as with 99.
    for (const Case c : {Case{0, false, 99, 5603}, Case{0, true, 4 * 9, 5603 + 1}, Case{1, true, 4 * 15, 5477 + 15},
                         Case{1, true, 4 * 16, 5477}, Case{1, false, 40, 5477}, Case{2, true, 40, 5235}}) {
        EXPECT_EQ(map_get_preview_image(c.sub_kind, c.animate, c.time), c.image) << c.sub_kind << " " << c.time;
    }
}

// A store packed already keeps every run where it is, and what lay behind its end is
// cleared as a pack clears it.
TEST_F(MapStore, DefragmentingAPackedStoreClearsOnlyWhatLiesBehindIt) {
    map_test_add(64, 64, TILE_ELEMENT_KIND_PATH, 14, 18, 0xF);
    map_test_add(96, 64, TILE_ELEMENT_KIND_PATH, 16, 20, 0x3);
    // The additions left holes at the old slots; this first call removes them, so the second one
    // meets a packed store.
    map_defragment_elements();
    const uint32_t end = g_TileGrid.m_End;
    std::vector<TileElement> runs(g_TileGrid.m_Store, g_TileGrid.m_Store + end);
    std::vector<uint32_t> tiles(g_TileGrid.m_Tiles, g_TileGrid.m_Tiles + MAP_TILE_COUNT);
    // Up to 40 slots behind the end are dirtied with a nonzero byte; the capacity check keeps the
    // writes inside the array.
    for (uint32_t i = end; i < end + 40 && i < g_TileGrid.m_Capacity; ++i)
        std::memset(&g_TileGrid.m_Store[i], 0x5A, sizeof(TileElement));
    map_defragment_elements();
    EXPECT_EQ(g_TileGrid.m_End, end);
    EXPECT_EQ(std::memcmp(runs.data(), g_TileGrid.m_Store, end * sizeof(TileElement)), 0);
    EXPECT_EQ(std::memcmp(tiles.data(), g_TileGrid.m_Tiles, sizeof(g_TileGrid.m_Tiles)), 0);
    const auto* rest = reinterpret_cast<const uint8_t*>(g_TileGrid.m_Store + end);
    const size_t rest_bytes = size_t(g_TileGrid.m_Capacity - end) * sizeof(TileElement);
    // Counting zero bytes up to m_Capacity covers the slots beyond those 40 as well.
    EXPECT_EQ(std::count(rest, rest + rest_bytes, uint8_t(0)), std::ptrdiff_t(rest_bytes));
}
