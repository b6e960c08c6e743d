/*
 * Checks what ride type 69 draws for its three by three base, type 66, and its tower sections,
 * type 67. Single tiles are painted through the shared fixture and the log of paint calls is
 * matched against patterns. The cap on a section depends on its neighbours on the tile, so that
 * test builds a real stack before painting.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt69Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt69 = TrackRideTypeFixture<69>;

std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt69, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt69_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt69, 69, (TrackPaintSweepOptions{}))

TEST_F(Rt69, BaseTiles) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Here d is the direction and s the tile of the base. Opposite tiles trade places after half a
    // turn, so tile 5 in direction 1 and tile 4 in direction 3 both expect fence 15027. On the
    // outer tiles seg and block split the nine segments without overlap, as in 0,2,4,5,6,8 against
    // 1,3,7.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The centre at direction 1: the foot 14597, the two pieces above 14598, a tunnel on top.
        {1, 0,
         "wood t1 | box " + track_image("S", 15024) + " l32,32,2 | box " + T(14597) + " z+0 l2,2,28 b8,8,3 | box " +
             T(14598) + " z+32 l2,2,31 b8,8,0 | box " + T(14598) +
             " z+64 | block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 z+64 | gen +32"},
        {0, 0, "wood t0 | box | box " + T(14595) + " | box " + T(14596) + " | box " + T(14596) + " | ..."},
        // (+1, 0) takes column type 0 in every direction; (-1, 0) turns.
        {1, 5, "wood t0 | box | box " + T(15027) + " l1,32,8 b30,0,2 | seg 0,2,4,5,6,8 z+2 | block 1,3,7 | gen +32"},
        {3, 4, "wood t0 | box | box " + T(15027) + " | ..."},
        {1, 4, "wood t1 | box | child " + T(15025) + " | seg 1,3,4,5,7,8 | block 0,2,6 | gen +32"},
        {3, 5, "wood t1 | ..."},
        // (+1, +1): both high fences at full size, x first.
        {0, 7,
         "wood t0 | box | box " + T(15027) + " l1,32,8 b30,0,2 | box " + T(15026) +
             " l32,1,8 b0,30,2 | seg 0,4,5,6 | block 1,2,3,7,8 | gen +32"},
        // (-1, -1): both low fences as children.
        {0, 1,
         "wood t0 | box | child " + T(15028) + " | child " + T(15025) + " | seg 3,4,7,8 | block 0,1,2,5,6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(66, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt69, CapOnlyWhereNoSectionSitsOnTop) {
    // Three sections stacked at 12, 16 and 20 steps, a scenery element above the top not touching it.
    TileElement* low = Set(67, 0, 0);
    // A section is 32 units high, which is four base steps of 8, so bases four apart touch. The
    // top one ends at LAND + 16, leaving a gap of four steps below the scenery at LAND + 20.
    TileElement* middle = Track(67, 0, 0, LAND + 8);
    TileElement* top = Track(67, 0, 0, LAND + 12);
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(top, nullptr);
    land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, LAND + 20, LAND + 24, 0xF);
    int sections = 0;
    // The sections are found by walking the tile; the three pointers serve for the null checks
    // alone. Other kinds of element, such as the scenery, are skipped.
    for (TileElement* e = map_get_first_element_at(COL * MAP_TILE_SIZE, ROW * MAP_TILE_SIZE); e != nullptr;
         e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
            continue;
        const bool is_top = tile_element_get_base(e) == LAND + 12;
        SCOPED_TRACE(tile_element_get_base(e));
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(std::string("box ") + T(14593) + " l2,2,31 b8,8,0 | " +
                                  (is_top ? "child " + T(14594) + " l2,2,31 b8,8,0 | " : "") +
                                  "block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 | gen +32"));
        // Base steps are turned into height units by the factor 8: a base of 12 gives 96 + 32 =
        // 128.
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, tile_element_get_base(e) * 8 + 32);
        ++sections;
    }
    // Without this count the test would pass even if the walk met no section.
    EXPECT_EQ(sections, 3);
    ASSERT_NE(low, nullptr);
    // A section last on its tile wears the cap; the section's second tile draws nothing.
    Piece(67, 2, 0, false, 1, 0);
    EXPECT_TRUE(m_Log.Matches("box " + T(14593) + " | child " + T(14594) + " | ..."));
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Piece(67, d, 1), "");
}

TEST_F(Rt69, OtherTypesAndTilesDrawNothing) {
    // 65 and 68 are the types next to the painted 66 and 67. Tile 9 is the first past the base's 0
    // to 8, and tile 2 the first past the section's two.
    const Tile cases[] = {{0, 0}, {65, 0}, {68, 0}, {123, 0}, {66, 9}, {67, 2}};
    ExpectNothing(cases);
}
