/*
 * Paints the tower base (type 66, nine tiles) and the tower section (type 67, one painted tile) of
 * ride type 43 and compares the logged calls with expected text. The centre tile of the base
 * stacks three sections, and its outer tiles carry the floor and fences. Fences depend on where
 * station 0 has its entrance and exit, so the fixture starts with neither and the fence test
 * places them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt43Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt43 : public TrackElementFixture {
protected:
    Rt43() : TrackElementFixture(43) {}

    // The base class is set up first and the station cleared after it, so tests start with no
    // entrance or exit on the map. One left beside the tile could take a low fence out of the
    // expected text.
    void SetUp() override {
        TrackElementFixture::SetUp();
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    }
};

std::string T(uint32_t index) { return track_image("T", index); }
// A section's two posts at z + dz, the near one `first`.
std::string posts(uint32_t first, int dz) {
    // The two post boxes are 2 wide and start at 2 and 28, so both stand 2 in from their corner of
    // the 32-wide tile. At 31 tall they stay just under the 32 between sections.
    const std::string z = " z+" + std::to_string(dz) + " o0,0 l2,2,31 ";
    return "box " + T(first) + z + "b2,2,0 | box " + T(first + 1) + z + "b28,28,0";
}

}  // namespace

TEST_F(Rt43, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt43_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt43, 43, (TrackPaintSweepOptions{}))

TEST_F(Rt43, OtherTypesAndTheSectionsSecondTileDrawNothing) {
    ExpectNothing({{0, 0}, {65, 0}, {66, 9}, {67, 1}, {67, 2}, {68, 0}, {123, 0}, {255, 0}});
}

TEST_F(Rt43, NoTileStandsOnASupport) {
    SetLand(LAND - 4);  // room under the base
    // Nine tiles of the base and one of the section in four directions make 40 paints, with
    // neither a wood nor a metal entry allowed in their text.
    for (int type : {66, 67})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < (type == 66 ? 9 : 1); ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                const std::string text = Piece(type, d, s);
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find("wood"), std::string::npos) << text;
                EXPECT_EQ(text.find("metal"), std::string::npos) << text;
                EXPECT_TRUE(m_Log.Matches("box z+0 o0,0 | ...")) << text;
            }
}

TEST_F(Rt43, CentreDrawsThreeSectionsTheLowestTurning) {
    const std::string upper =
        posts(15029, 32) + " | " + posts(15029, 64) + " | block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 z+64 | gen +32";
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(66, d, 0);
        // The lowest pair moves on by two images a direction: 15031 and 15032 in direction 0,
        // 15037 and 15038 in direction 3. The upper two pairs stay 15029 and 15030.
        EXPECT_TRUE(m_Log.Matches(posts(15031 + 2 * uint32_t(d), 0) + " | " + upper)) << m_Log.Text();
    }
}

TEST_F(Rt43, SectionIsTheSameInEveryDirection) {
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(67, d, 0);
        // The tunnel at the section's own height (the text names z only where it differs).
        EXPECT_EQ(m_Log.Text(), posts(15029, 0) + " | block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 | gen +32");
    }
}

TEST_F(Rt43, OuterTiles) {
    const std::string floor = "box S|0x3AB0 z+0 o0,0 l32,32,2 b0,0,0";
    // In the direction 0 rows the blocked segments and those set to the floor's height together
    // make up 0 to 8 with no overlap. A fence blocks its edge's three segments, and two fences
    // meeting share a corner: 0,1,5 and 0,2,6 give 0,1,2,5,6.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // (-1, -1): both low fences as children, their edges taken, the rest at the floor.
        {0, 1,
         floor + " | child " + T(15028) + " z+0 o0,0 l32,1,8 b0,2,2 | child " + T(15025) +
             " z+0 o0,0 l1,32,8 b2,0,2 | block 0,1,2,5,6 | seg 3,4,7,8 z+2 slope32 | gen +32"},
        {0, 2, floor + " | child " + T(15025) + " | block 0,2,6 | seg 1,3,4,5,7,8 z+2 | gen +32"},
        {0, 3,
         floor + " | child " + T(15025) + " | box " + T(15026) +
             " z+0 o0,0 l32,1,8 b0,30,2 | block 0,2,3,6,8 | seg 1,4,5,7 | gen +32"},
        {0, 6,
         floor + " | child " + T(15028) + " | box " + T(15027) +
             " z+0 o0,0 l1,32,8 b30,0,2 | block 0,1,3,5,7 | seg 2,4,6,8 | gen +32"},
        {0, 7, floor + " | box " + T(15027) + " | box " + T(15026) + " | block 1,2,3,7,8 | seg 0,4,5,6 | gen +32"},
        {0, 8, floor + " | box " + T(15027) + " | block 1,3,7 | seg 0,2,4,5,6,8 z+2 slope32 | gen +32"},
        // Turned: direction 1's sequence 1 stands where role 3 does, direction 2's 8 where role 2.
        {1, 1, floor + " | child " + T(15025) + " | box " + T(15026) + " | block 0,2,3,6,8 | seg | gen +32"},
        {2, 8, floor + " | child " + T(15025) + " | block 0,2,6 | seg | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(66, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt43, LowFenceLeftOutBesideTheExitItsEdgeStillTaken) {
    // Tile 4 has just the fence on the y - 1 side. The exit there removes its sprite, but segments
    // 0, 1 and 5 stay blocked.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(66, 0, 4);
    EXPECT_TRUE(m_Log.Matches("box S|0x3AB0 | block 0,1,5 | seg 2,3,4,6,7,8 z+2 | gen +32")) << m_Log.Text();
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(66, 0, 1);
    EXPECT_TRUE(m_Log.Matches("box | child " + T(15028) + " | block 0,1,2,5,6 | seg 3,4,7,8 | gen +32"))
        << m_Log.Text();
    // The high sides keep theirs.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    // Tile 7 has its fences on the x + 1 and y + 1 sides, so the entrance and exit stand beside
    // both and neither fence goes.
    Piece(66, 0, 7);
    EXPECT_TRUE(m_Log.Matches("box | box " + T(15027) + " | box " + T(15026) + " | block | seg | gen +32"))
        << m_Log.Text();
}
