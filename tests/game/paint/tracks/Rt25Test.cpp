/*
 * Paints tiles of ride type 25's single piece, track type 111 of four by four tiles, and matches
 * floor, fences and cover. Which fences and which cover a tile gets follows from its place once
 * the direction is applied, so a case names both direction and tile. An entrance or exit next to a
 * tile removes the fence on that side, hence the station is set before painting. The last test
 * reads the support heights in g_PaintSupports instead of the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt25Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt25 = TrackRideTypeFixture<25>;

std::string S(uint32_t index) { return track_image("S", index); }
std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt25, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt25_census(), false)); }

// The see-through pictures over the cover keep their own colours.
TRACK_PAINT_SWEEP_TEST(Rt25, 25, (TrackPaintSweepOptions{{{21969, 21972}}, {}}))

TEST_F(Rt25, TilesByPlace) {
    // With neither entrance nor exit near, no fence is left out on their account.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // Tile 5 at direction 1 is (1, 2) of set B: no fences, cover 21966 with 21970 attached.
        {1, 5,
         "wood t1 c3 | box " + S(21964) + " z+0 o0,0 l30,30,2 b1,1,0 | spr " + T(21966) +
             " z+30 o0,0 l32,32,3 | attach | seg 0,1,2,3,4,5,6,7,8 z+36 slope32 | gen +48"},
        // (0, 0): both low fences; set A's cover for an even x.
        {0, 0,
         "wood t0 | box | child " + S(21976) + " l32,1,8 b0,2,2 | child " + S(21973) + " l1,32,8 b2,0,2 | spr " +
             T(21967) + " | attach | seg | gen"},
        // (3, 3) at direction 2 is tile 0: both high fences, parents.
        {2, 0,
         "wood t0 | box | box " + S(21974) + " l32,1,8 b0,30,2 | box " + S(21975) + " l1,32,8 b30,0,2 | spr " +
             T(21965) + " | attach | seg | gen"},
        // Set B's odd y takes 21968.
        {1, 0, "wood t1 | box | child " + S(21973) + " | box " + S(21974) + " | spr " + T(21968) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(111, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    Piece(111, 1, 5);
    // The attached picture is the cover's number plus four, 21966 + 4 = 21970, and is the last
    // image drawn. It carries its own colour bits in place of the ride's words, which is why the
    // sweep exempts 21969 to 21972.
    EXPECT_EQ(m_Log.Images().back(), 21970u | 0x41900000u);
}

// Tile 0 has two low fences. An exit at y - 1 removes 21976, which runs along x, and leaves 21973;
// an exit at x - 1 does the reverse.
TEST_F(Rt25, ExitBesideALowSideTakesThatFenceOnly) {
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(111, 0, 0);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + S(21973) + " | spr | ..."));
    SetStation(0, RIDE_TILE_NONE, Key(COL - 1, ROW));
    Piece(111, 0, 0);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + S(21976) + " | spr | ..."));
}

TEST_F(Rt25, SegmentsAreRaisedAboveTheCoverNeverTaken) {
    TileElement* e = Set(111, 0, 6);
    // A base of 10 units stands for a height of 80, eight to the unit, which the sums below start
    // from.
    tile_element_set_base(e, 10);
    Paint(e);
    // The segments end at 80 + 36 = 116, a height at which supports can still stand, while the
    // general height is 80 + 48 = 128.
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 80 + 36);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 80 + 48);
}
