/*
 * Paints the tower's base (type 66) and section (type 67) and compares the log with expected text.
 * The base is checked tile by tile, then under a turned view, then with an entrance or exit beside
 * it; the section is checked with and without another one on top. The fixture starts with a
 * station that has neither, and the tests that need one set it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt14Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt14 : public TrackElementFixture {
protected:
    Rt14() : TrackElementFixture(14) {}

    void SetUp() override {
        TrackElementFixture::SetUp();
        // Needed after the base set-up: an entrance or exit beside a tile takes away its back
        // fence, and BaseTiles expects them all to stand.
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    }
};

}  // namespace

TEST_F(Rt14, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt14_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt14, 14, (TrackPaintSweepOptions{}))

TEST_F(Rt14, OtherTypesAndTheSectionsSecondTileDrawNothing) {
    // 0, 1 and 65 lie below the painted types 66 and 67, and 68 is past the table's last entry.
    ExpectNothing({{0, 0}, {1, 0}, {65, 0}, {67, 1}, {68, 0}});
}

TEST_F(Rt14, BaseTiles) {
    // On the tiles around the foot, block and seg share out the numbers 0 to 8 with none left
    // over. A tile with two fences blocks five, tile 1 taking 0,1,2,5,6; tile 5 with its one fence
    // blocks 2,3,8.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        {0, 0,
         "wood t0 s0 z+0 c3 | box S|0x3AB0 z+0 o0,0 l32,32,2 b0,0,0 | box T|0x3AAD z+0 o0,0 l2,2,28 b8,8,3 | box "
         "T|0x3AAE z+32 l2,2,31 b8,8,0 | box T|0x3AAE z+64 l2,2,31 b8,8,0 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 2 +32 t6 z+64 | gen +32"},
        {1, 0, "wood t1 | box | box | box | box | block | tunnel 2 +32 t6 z+64 | gen +32"},
        // (-32, -32): both back fences, their edges taken, the rest at the floor.
        {0, 1,
         "wood t0 | box S|0x3AB0 | child T|0x3AB4 z+0 o0,0 l32,1,8 b0,2,2 | child T|0x3AB1 l1,32,8 b2,0,2 | "
         "block 0,1,2,5,6 | seg 3,4,7,8 z+2 slope32 | gen +32"},
        // (32, -32) in direction 0; the same place is tile 3 in direction 2.
        {0, 6,
         "wood | box | child T|0x3AB4 | box T|0x3AB3 l1,32,8 b30,0,2 | block 0,1,3,5,7 | seg 2,4,6,8 z+2 | gen +32"},
        {2, 3, "wood t0 | box | child T|0x3AB4 | box T|0x3AB3 | block 0,1,3,5,7 | seg 2,4,6,8 | gen +32"},
        {0, 7,
         "wood | box | box T|0x3AB3 | box T|0x3AB2 l32,1,8 b0,30,2 | block 1,2,3,7,8 | seg 0,4,5,6 z+2 | gen +32"},
        {0, 5, "wood | box | box T|0x3AB2 | block 2,3,8 | seg 0,1,4,5,6,7 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(66, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt14, TurningTheViewMovesEachPictureToTheTileNowThere) {
    // Tile s of direction d stands where tile t of direction 0 stands: the same pictures.
    struct Case {
        int d, s, t;
    } cases[] = {{1, 1, 3}, {1, 8, 4}, {2, 1, 7}, {3, 6, 7}, {3, 2, 4}, {2, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(66, 0, c.t);
        // Copied before the second Piece, which logs the turned view's pictures.
        const std::vector<uint32_t> there = m_Log.Images();
        m_Rotation = c.d;
        Piece(66, 0, c.s);
        // Back to the unturned view, or the next case's reference would be painted turned.
        m_Rotation = 0;
        EXPECT_EQ(m_Log.Images(), there);
    }
}

TEST_F(Rt14, BackFenceLeftOutBesideTheEntranceOrExit) {
    // The exit at y - 1 removes 0x3AB4, the fence along x; the entrance at x - 1 below removes
    // 0x3AB1. The block and seg lists stay as they are with both fences.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(66, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child T|0x3AB1 | block 0,1,2,5,6 | seg 3,4,7,8 | gen +32")) << m_Log.Text();
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(66, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child T|0x3AB4 | block 0,1,2,5,6 | seg 3,4,7,8 | gen +32")) << m_Log.Text();
    // Front fences stay.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    Piece(66, 0, 7);
    EXPECT_TRUE(m_Log.Matches("wood | box | box T|0x3AB3 | box T|0x3AB2 | block | seg | gen +32")) << m_Log.Text();
}

TEST_F(Rt14, SectionCappedUnlessAnotherStartsAtItsTop) {
    const std::string capped =
        "box T|0x3AAE z+0 o0,0 l2,2,31 b8,8,0 | child T|0x3AAF z+0 o0,0 l2,2,31 b8,8,0 | "
        "block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 | gen +32";
    const std::string open = "box T|0x3AAE | block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 | gen +32";
    // The last element of its tile.
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(67, d, 0);
        EXPECT_TRUE(m_Log.Matches(capped)) << m_Log.Text();
    }
    // Under another section at its clearance: no cap; over a gap: the cap.
    TileElement* above = Track(67, 0, 0, LAND + 8);
    // Stops the test here, since the base of this element is changed further down.
    ASSERT_NE(above, nullptr);
    // The section's clearance is +32 and a base unit is 4 high, so LAND + 8 is exactly its top;
    // LAND + 9 leaves a gap of one unit.
    Piece(67, 0, 0);
    EXPECT_TRUE(m_Log.Matches(open)) << m_Log.Text();
    tile_element_set_base(above, LAND + 9);
    Piece(67, 0, 0);
    EXPECT_TRUE(m_Log.Matches(capped)) << m_Log.Text();
}
