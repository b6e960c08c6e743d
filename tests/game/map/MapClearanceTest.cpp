/*
 * Checks which placements on a tile the map clearance test accepts, what error it leaves when it
 * refuses, and how a callback can overrule it. The table test drives plain placements through one
 * runner that rebuilds the game state for each row. The other tests work on the fixture's map and
 * build up elements step by step. Results come back through the return value and through globals:
 * the error reason, the result flags, the format arguments and the current callback. A test
 * therefore has to put its elements in place and reset what it reads before it makes the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "game/core/game_text.h"
#include "game/map/map_query.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

using MapClearance = MapTest;

// World coordinates, 32 units to a tile, so this is 2048, or tile 64, well inside the limits that
// the first table rows probe.
constexpr int TX = 64 * 32;  // the test tile
constexpr int TY = 64 * 32;

// Joins two argument bytes, low byte first: 1234 is 0x04D2 and is read from the bytes D2 04. The
// offset counts bytes, so successive 16-bit arguments sit at 0, 2 and 4.
uint16_t arg_u16(int offset) {
    return uint16_t(g_CommonFormatArgs.m_Bytes[offset] | (g_CommonFormatArgs.m_Bytes[offset + 1] << 8));
}

// Gives a ride a type, a name and the two values that go with the name. A track element blocking a
// placement is expected to report all three, in the order name, a0, a1.
void set_ride_name(int ride, uint16_t name, uint16_t a0, uint16_t a1) {
    Ride& r = g_GameState.m_Park.m_Rides[ride];
    r.m_Type = 3;
    r.m_Name = name;
    r.m_NameArg = a0;
    r.m_NameNumber = a1;
}

// One placement and its expected outcome. A row fills in both error and flags, but the result
// decides which of them is compared, so the other is just written as 0.
struct ClearanceCase {
    const char* name;
    std::function<void()> setup;
    // Heights are in base units of 8 world units. The low four bits of quarters say which quarters
    // the placement occupies; bit k + 4 turns off the land check under quarter k.
    int x, y, z_low, z_high, quarters;
    int result;
    uint16_t error;  // checked when refused
    uint8_t flags;   // checked when clear
};

// Runs rows independently: a row starts from a cleared state and a fresh map, so the elements,
// slopes, water and park flags of an earlier row cannot leak into it.
void run_cases(const ClearanceCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ClearanceCase& c = cases[i];
        SCOPED_TRACE(c.name);
        game_state_clear();
        map_init();
        // The setup has to come after map_init, because it changes the surface element and the run
        // that map_init has just built.
        if (c.setup)
            c.setup();
        // Wipes the reason left by the previous row, which could otherwise match the expected
        // error by accident.
        g_GameCommandErrorReason = STRING_ID_NONE;
        EXPECT_EQ(map_test_clearance_no_callback(c.x, c.y, c.z_low, c.z_high, c.quarters), c.result);
        if (c.result == 0)
            EXPECT_EQ(g_GameCommandErrorReason, c.error);
        else
            EXPECT_EQ(g_ClearanceResultFlags, c.flags);
    }
}

// Adds to the test tile and drops the returned pointer. An insertion can move the run, so callers
// look the element up again through surface().
void add(int kind, int base, int clearance, int quarters, bool ghost = false) {
    map_test_add(TX, TY, kind, base, clearance, quarters, ghost);
}

// Looks the surface up on every call instead of caching it. On a tile with one added element above
// the land, surface() + 1 is that element.
TileElement* surface() { return map_get_surface_element_at(TX, TY); }

// Shared with the callbacks, which are lambdas without captures. A test that reads the count sets
// it to 0 first.
int s_CallbackCalls = 0;

}  // namespace

// Covers the map limits, land, water, the height limit, and then elements in the way. Ranges are
// half open: an element from 20 to 24 does not block a placement from 24 to 28 or from 16 to 20.
TEST_F(MapClearance, TableOfPlacements) {
    // Flat land lies at 14, which gives the limits used here. With high construction forbidden, a
    // top of 14 + 18 = 32 passes and 33 fails. Slope 1 lifts corner 0 to 16, so a range from 15
    // hits the land in quarter 0 only. Water level 10 is height 20, as a level counts two base
    // units: 15 to 18 is wholly under water, 16 to 24 only dips into it. In the flags, 1 is above
    // ground, 2 underground and 4 in water.
    const ClearanceCase cases[] = {
        {"x = 31 is off the map", nullptr, 31, TY, 20, 24, 0xF, 0, 1028, 0},
        {"y = 31 is off the map", nullptr, TX, 31, 20, 24, 0xF, 0, 1028, 0},
        {"x = 32 is on it", nullptr, 32, TY, 20, 24, 0xF, 1, 0, 1},
        {"playable limit - 1 passes", nullptr, 4767, 4767, 20, 24, 0xF, 1, 0, 1},
        {"playable limit is off the map", nullptr, 4768, TY, 20, 24, 0xF, 0, 1028, 0},
        {"negative coordinates", nullptr, -64, TY, 20, 24, 0xF, 0, 1028, 0},
        {"flat land at 14 blocks a range from 13", nullptr, TX, TY, 13, 20, 0xF, 0, 933, 0},
        {"flat land at 14 does not block from 14", nullptr, TX, TY, 14, 20, 0xF, 1, 0, 1},
        {"quarters 0xF1 leave the land untested", nullptr, TX, TY, 13, 20, 0xF1, 1, 0, 1},
        {"a range below the land is underground", nullptr, TX, TY, 4, 14, 0xF, 1, 0, 2},
        {"a raised corner blocks its quarter", [] { surface_element_set_slope(surface(), 1); }, TX, TY, 15, 20, 0x1, 0,
         933, 0},
        {"a raised corner leaves the other quarters", [] { surface_element_set_slope(surface(), 1); }, TX, TY, 15, 20,
         0xE, 1, 0, 1},
        {"bit k + 4 skips the land under quarter k", [] { surface_element_set_slope(surface(), 1); }, TX, TY, 15, 20,
         0x11, 1, 0, 1},
        {"the doubly raised corner of a steep slope", [] { surface_element_set_slope(surface(), 27); }, TX, TY, 17, 24,
         0x1, 0, 933, 0},
        {"a steep slope's single corners", [] { surface_element_set_slope(surface(), 27); }, TX, TY, 16, 24, 0xA, 1, 0,
         1},
        {"a range wholly under water", [] { surface_element_set_water_level(surface(), 10); }, TX, TY, 15, 18, 0xF, 0,
         1029, 0},
        {"a range dipping into the water", [] { surface_element_set_water_level(surface(), 10); }, TX, TY, 16, 24, 0xF,
         1, 0, 1 | 4},
        {"a range above the water", [] { surface_element_set_water_level(surface(), 10); }, TX, TY, 20, 24, 0xF, 1, 0,
         1},
        {"high construction: base + 18 passes",
         [] { g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_FORBID_HIGH_CONSTRUCTION; }, TX, TY, 20, 32, 0xF, 1, 0, 1},
        {"high construction: base + 19 fails",
         [] { g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_FORBID_HIGH_CONSTRUCTION; }, TX, TY, 20, 33, 0xF, 0, 1035,
         0},
        {"a ghost never blocks", [] { add(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF, true); }, TX, TY, 20, 24, 0xF, 1, 0, 1},
        {"other quarters pass", [] { add(TILE_ELEMENT_KIND_PATH, 20, 24, 0x1); }, TX, TY, 20, 24, 0x2, 1, 0, 1},
        {"a shared quarter blocks", [] { add(TILE_ELEMENT_KIND_PATH, 20, 24, 0x1); }, TX, TY, 20, 24, 0x3, 0, 1179, 0},
        {"touching from above passes", [] { add(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF); }, TX, TY, 24, 28, 0xF, 1, 0, 1},
        {"touching from below passes", [] { add(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF); }, TX, TY, 16, 20, 0xF, 1, 0, 1},
        {"a ride entrance", [] { add(TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF); }, TX, TY, 20, 24, 0xF, 0, 934, 0},
        {"a ride exit",
         [] {
             add(TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
             // The previous row leaves the kind as map_test_add made it and expects the ride
             // entrance error, so the other kinds have to be set explicitly.
             entrance_element_set_entrance_kind(surface() + 1, ENTRANCE_KIND_RIDE_EXIT);
         },
         TX, TY, 20, 24, 0xF, 0, 935, 0},
        {"a park entrance",
         [] {
             add(TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
             entrance_element_set_entrance_kind(surface() + 1, ENTRANCE_KIND_PARK_ENTRANCE);
         },
         TX, TY, 20, 24, 0xF, 0, 936, 0},
        {"an entrance of unknown kind",
         [] {
             add(TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
             // A kind without an error of its own must fall back to the general error 881.
             entrance_element_set_entrance_kind(surface() + 1, 7);
         },
         TX, TY, 20, 24, 0xF, 0, 881, 0},
        {"a banner", [] { add(TILE_ELEMENT_KIND_BANNER, 20, 22, 0xF); }, TX, TY, 20, 24, 0xF, 0, 881, 0},
        {"a ride without a slot",
         [] {
             add(TILE_ELEMENT_KIND_TRACK, 20, 24, 0xF);
             track_element_set_ride(surface() + 1, 255);
         },
         TX, TY, 20, 24, 0xF, 0, 881, 0},
        {"small scenery of a slot past the table",
         [] {
             add(TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 24, 0xF);
             // Small scenery names start at 3893, so slot 252 would give 4145, which is already
             // the first large scenery name. The general error is expected instead of a wrong
             // name.
             small_scenery_element_set_slot(surface() + 1, 252);
         },
         TX, TY, 20, 24, 0xF, 0, 881, 0},
    };
    run_cases(cases, sizeof(cases) / sizeof(cases[0]));
}

// For rides and scenery the error is one shared text, and the blocker's name goes into the format
// arguments. For scenery and walls the name is a base id plus the slot, for example 3893 + 17 =
// 3910.
TEST_F(MapClearance, NamedBlockersLeaveTheirNameAsArgument) {
    struct Case {
        int kind;
        std::function<void(TileElement*)> fill;
        uint16_t name;
    };
    set_ride_name(9, 1234, 7, 8);
    const Case cases[] = {
        {TILE_ELEMENT_KIND_TRACK, [](TileElement* e) { track_element_set_ride(e, 9); }, 1234},
        {TILE_ELEMENT_KIND_SMALL_SCENERY, [](TileElement* e) { small_scenery_element_set_slot(e, 17); }, 3893 + 17},
        {TILE_ELEMENT_KIND_WALL, [](TileElement* e) { wall_element_set_slot(e, 5); }, 4273 + 5},
        {TILE_ELEMENT_KIND_LARGE_SCENERY, [](TileElement* e) { large_scenery_element_set_slot(e, 100); }, 4145 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TileElement* e = map_test_add(TX, TY, c.kind, 20, 24, 0xF);
        c.fill(e);
        // Clears the name left by the previous blocker, so the check below sees only what this
        // call wrote.
        game_text_args_clear(g_CommonFormatArgs);
        EXPECT_EQ(map_test_clearance_no_callback(TX, TY, 20, 24, 0xF), 0);
        EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_NAMED_IN_THE_WAY);
        EXPECT_EQ(arg_u16(0), c.name);
        // Only a ride name brings further arguments, which follow it at byte offsets 2 and 4.
        if (c.kind == TILE_ELEMENT_KIND_TRACK) {
            EXPECT_EQ(arg_u16(2), 7);
            EXPECT_EQ(arg_u16(4), 8);
        }
        // Takes the blocker away again; otherwise the next iteration would meet two elements in
        // the same range.
        map_remove_element(map_get_surface_element_at(TX, TY) + 1);
    }
    // A large scenery slot beyond the table names nothing.
    TileElement* e = map_test_add(TX, TY, TILE_ELEMENT_KIND_LARGE_SCENERY, 20, 24, 0xF);
    // The slot is wider than a byte. If only the low byte of 0x105 were used, this would look like
    // slot 5 and wrongly get the name 4150.
    large_scenery_element_set_slot(e, 0x105);
    EXPECT_EQ(map_test_clearance_no_callback(TX, TY, 20, 24, 0xF), 0);
    EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_SOMETHING_IN_THE_WAY);
}

// The callback is asked about an element in the way: 1 accepts it, 0 refuses. The land at 14 stays
// out of the ranges from 20, so it is involved only in the call with range 13 to 18, which in turn
// ends below both added elements.
TEST_F(MapClearance, CallbackDecidesWhatIsInTheWay) {
    add(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
    add(TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 24, 0x1);

    // Accepting everything: clear; the callback saw both.
    s_CallbackCalls = 0;
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 20, 24, 0xF,
                                               [](TileElement**) {
                                                   ++s_CallbackCalls;
                                                   return 1;
                                               }),
              1);
    EXPECT_EQ(s_CallbackCalls, 2);

    // The surface-or-scenery callback refuses the path with the path's error.
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 20, 24, 0xF, clearance_allow_scenery_or_surface), 0);
    // The callback returned 0 and left the scan position alone, so the error is worked out from
    // the element it refused.
    EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_FOOTPATH_IN_THE_WAY);
    // Land in the way is accepted by it.
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 13, 18, 0x1, clearance_allow_scenery_or_surface), 1);

    // A refusal that clears the scan position keeps the callback's own error.
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 20, 24, 0xF,
                                               [](TileElement** scan) {
                                                   g_GameCommandErrorReason = 4242;
                                                   *scan = nullptr;
                                                   return 0;
                                               }),
              0);
    EXPECT_EQ(g_GameCommandErrorReason, 4242);

    // The no-callback form clears the callback.
    EXPECT_EQ(map_test_clearance_no_callback(TX, TY, 20, 24, 0xF), 0);
    EXPECT_EQ(g_ClearanceCallback, nullptr);
}

TEST_F(MapClearance, CallbackThatRemovesGoesOnWithTheElementMovedIntoPlace) {
    // An underground path first in the run, then the surface, then two paths in the way.
    add(TILE_ELEMENT_KIND_PATH, 4, 8, 0xF);
    add(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
    add(TILE_ELEMENT_KIND_PATH, 21, 25, 0xF);
    add(TILE_ELEMENT_KIND_SMALL_SCENERY, 30, 34, 0xF);
    // Removing an element moves the later ones down one place, so the scan is set back to e - 1
    // and its next step lands on the element that took the free place. Leaving it at e would skip
    // that element. For the first element of the run, e - 1 lies before the run and must not be
    // read.
    const auto remover = [](TileElement** scan) {
        ++s_CallbackCalls;
        if (tile_element_get_kind(*scan) != TILE_ELEMENT_KIND_PATH)
            return 0;
        TileElement* e = *scan;
        map_remove_element(e);
        *scan = e - 1;
        return 1;
    };
    s_CallbackCalls = 0;
    // The high bits 0xF0 switch off the land check, so the callback is not asked about the
    // surface. The scenery starts at 30, above the top of 26. That leaves the three paths, hence
    // three calls.
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 2, 26, 0xF | 0xF0, remover), 1);
    EXPECT_EQ(s_CallbackCalls, 3);
    const std::vector<TileElement> run = map_test_run(TX, TY);
    // Stops the test here if the size is wrong, since the lines below index into the run.
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(tile_element_get_kind(&run[0]), TILE_ELEMENT_KIND_SURFACE);
    EXPECT_EQ(tile_element_get_kind(&run[1]), TILE_ELEMENT_KIND_SMALL_SCENERY);
}

// Level 10 puts the water at height 20, above the whole range from 15 to 18. With quarters 0xF0 no
// quarter is occupied and no land is checked, so the water alone brings the callback in. Accepting
// it still reports the water flag.
TEST_F(MapClearance, WaterOverTheRangeIsTheCallbacksToAccept) {
    surface_element_set_water_level(surface(), 10);
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 15, 18, 0xF0, [](TileElement**) { return 1; }), 1);
    EXPECT_EQ(g_ClearanceResultFlags, 1 | 4);
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 15, 18, 0xF0, [](TileElement**) { return 0; }), 0);
    EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_UNDER_WATER);
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 15, 18, 0xF0,
                                               [](TileElement** scan) {
                                                   *scan = nullptr;
                                                   g_GameCommandErrorReason = 77;
                                                   return 0;
                                               }),
              0);
    EXPECT_EQ(g_GameCommandErrorReason, 77);
}

// The clearance test keeps its callback in a global, so a nested test would disturb the outer one.
// It has to be refused, with a log entry, before it changes anything.
TEST_F(MapClearance, NoTestStartsInsideACallback) {
    add(TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
    LogCapture log;
    // Starts at -1 to tell a callback that never ran from a nested test that was refused with 0.
    static int inner = -1;
    EXPECT_EQ(map_test_clearance_with_callback(TX, TY, 20, 24, 0xF,
                                               [](TileElement**) {
                                                   // Nothing was added to the neighbouring tile, so
                                                   // this range would pass there; a result of 0 can
                                                   // only come from the refusal.
                                                   inner = map_test_clearance_no_callback(TX + 32, TY, 20, 24, 0xF);
                                                   return 1;
                                               }),
              1);
    EXPECT_EQ(inner, 0);
    EXPECT_TRUE(log.Contains("Map: clearance test refused inside a clearance callback"));
    // The outer test's callback was left alone.
    EXPECT_NE(g_ClearanceCallback, nullptr);
}
