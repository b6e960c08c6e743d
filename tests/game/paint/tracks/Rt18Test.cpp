/*
 * Paints single pieces of ride type 18 through the fixture and searches the text left in m_Log,
 * besides running the shared census and sweep. Where a painter depends on its surroundings, the
 * test first sets the station's entrance, a neighbouring piece, the ride's wheel counter or the
 * land flag, and then calls Piece. Such settings stay in force for the next Piece of the same
 * test, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt18Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt18 = TrackRideTypeFixture<18>;

std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt18, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt18_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt18, 18, (TrackPaintSweepOptions{}))

TEST_F(Rt18, StationFormByTheNeighbour) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Type 2 with nothing behind: the end form, no track, the end piece and one post.
    Piece(2, 0, 0);
    EXPECT_EQ(m_Log.Text().find(T(20541)), std::string::npos);
    EXPECT_NE(m_Log.Text().find("box " + T(20579) + " z+0 o0,0 l4,4,27 b14,14,4 | child " + T(20583)),
              std::string::npos)
        << m_Log.Text();
    // With a piece of the ride behind (x + 1 at direction 0): through, two posts.
    Set(0, 0, 0, 1, 0);
    Piece(2, 0, 0);
    EXPECT_NE(m_Log.Text().find("box " + T(20541)), std::string::npos) << m_Log.Text();
    size_t posts = 0;
    // Keeping the low 19 bits compares the image index alone, whatever is set above it.
    for (uint32_t image : m_Log.Images())
        posts += (image & 0x7FFFF) == 20545;
    EXPECT_EQ(posts, 2u);
}

TEST_F(Rt18, TypeOneWithNothingAheadIsTheFarEnd) {
    Piece(1, 0, 0);
    // One unbroken search text also fixes the order: no other record may come between the end
    // piece, its post, the blocked segments and the support height.
    EXPECT_NE(m_Log.Text().find("child " + T(20585) + " z+0 o0,0 l4,4,27 b14,14,4 | box " + T(20545) +
                                " z+2 o30,16 l1,1,8 b1,16,0 | block 0,1,2,3,4,5,6,7,8 | gen +32"),
              std::string::npos)
        << m_Log.Text();
    EXPECT_EQ(m_Log.Text().find("tunnel"), std::string::npos);
}

TEST_F(Rt18, EndFrameFollowsTheCounter) {
    // The top two bits of the counter pick the frame, 20579 + (counter >> 14): 0x3FFF still gives
    // 0, 0x4000 gives 1 and 0xC000 gives 3, hence 20582.
    const std::pair<uint16_t, uint32_t> cases[] = {{0x0000, 20579}, {0x3FFF, 20579}, {0x4000, 20580}, {0xC000, 20582}};
    for (const auto& [counter, image] : cases) {
        SCOPED_TRACE(counter);
        TheRide().m_EndWheelRotation = counter;
        Piece(2, 3, 0);
        EXPECT_NE(m_Log.Text().find("box " + T(image) + " z+0 o0,0 l4,4,27 b14,14,4 | child " + T(20586)),
                  std::string::npos)
            << m_Log.Text();
    }
}

TEST_F(Rt18, FenceGivesWayToTheEntranceAndTheWallKeepsItsFirstImage) {
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(3, 0, 0);
    // Copied out, since the next Piece is recorded in the same log.
    const std::string beside = m_Log.Text();
    EXPECT_EQ(beside.find(T(14606)), std::string::npos);
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(3, 0, 0);
    const std::string other = m_Log.Text();
    EXPECT_NE(other.find("child " + T(14606) + " z+0 o0,0 l32,1,8 b0,2,2"), std::string::npos) << other;
    EXPECT_NE(beside, other);
}

TEST_F(Rt18, PanelAndRoofOnlyOverPaintedLand) {
    // The same piece is painted without and with land, so the flag is the only difference.
    m_LandPainted = false;
    Piece(3, 1, 0);
    EXPECT_EQ(m_Log.Text().find(T(14605)), std::string::npos);
    m_LandPainted = true;
    Piece(3, 1, 0);
    EXPECT_NE(m_Log.Text().find("box " + T(14605) + " z+0 o0,0 l1,32,28 b30,0,2"), std::string::npos) << m_Log.Text();
}

TEST_F(Rt18, PiecesAndSupports) {
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {0, 1, "box " + T(20540) + " l6,32,3 b13,0,28 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t6 | gen +32"},
        {4, 1, "box " + T(20556) + " | block | tunnel 1 +8 t8 | gen +56"},
        {10, 3, "box " + T(20556) + " | block | tunnel 1 +8 t8 | gen +56"},
        {9, 2,
         "box " + T(20553) + " | box S|0x5055 l4,4,26 b14,14,1 | metal s4 t10 | block | tunnel 0 +8 t14 | gen +40"},
        {6, 0, "box " + T(20547) + " | box | metal s4 t10 | block | tunnel 0 +0 t6 | gen +48"},
        {50, 3,
         "box " + T(20570) +
             " l16,16,3 b16,16,28 | box | box | metal s7 | metal s8 | block | tunnel 0 | tunnel 1 | gen +32"},
        {51, 0, "box " + T(20570) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d, 0);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt18, OtherTypesDrawNothing) {
    // These types border on painted runs: 5 follows 0 to 4, 49 precedes 50, and 52 is one past the
    // last of the ride's 52 types.
    const Tile cases[] = {{5, 0}, {7, 0}, {11, 0}, {49, 0}, {52, 0}};
    ExpectNothing(cases);
}
