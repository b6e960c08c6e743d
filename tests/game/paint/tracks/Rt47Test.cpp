/*
 * Checks that ride type 47 draws its structure in parts spread over four of the nine tiles, and
 * that a vehicle can add a second image over a part. Each handwritten test paints tiles of track
 * type 123, then reads the images from Frames and their placement from m_Log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt47 : public Flat3x3Fixture {
protected:
    Rt47() : Flat3x3Fixture(47) {}
};

}  // namespace

TEST_F(Rt47, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(47), false)); }

TRACK_PAINT_SWEEP_TEST(Rt47, 47, (TrackPaintSweepOptions{}))

TEST_F(Rt47, StructureInPartsFromFourTiles) {
    // Direction 0: (-1, +1) part 0, (+1, -1) part 4, (+1, +1) part 2, (+1, 0) part 3; no other tile.
    struct Case {
        int s;
        std::string part;
    } cases[] = {
        {3, "box 3|0x9C40 z+3 o32,-32 l42,24,128 b6,0,0"},
        {6, "box 3|0x9C40 z+3 o-32,32 l24,42,128 b0,6,0"},
        {7, "box 3|0x9C40 z+3 o-32,-32 l32,32,128 b-16,-16,0"},
        {8, "box 3|0x9C40 z+3 o-32,0 l0,0,128 b0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Piece(123, 0, c.s);
        // The pattern fixes just the order of the first steps; the part's image, offset and bounds
        // are searched for in the text below.
        EXPECT_TRUE(m_Log.Matches("wood | box | ... ")) << m_Log.Text();
        EXPECT_NE(m_Log.Text().find(c.part), std::string::npos) << m_Log.Text();
    }
    for (int s : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(s);
        Piece(123, 0, s);
        EXPECT_TRUE(Frames().empty());
    }
}

TEST_F(Rt47, DoorsOverTheStructureWhileTheyMove) {
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    v->m_Pitch = 6;
    Piece(123, 2, 1);  // direction 2, tile 1: (+1, +1)
    // Pitch 6 makes the second image 36 + 6 + 3 = 45. It lies over part 2, the part that direction
    // 0 shows on tile 7.
    EXPECT_EQ(Frames(), (std::vector<uint32_t>{2, 18 * 2 + 6 + 3}));
    EXPECT_TRUE(m_Log.Matches(
        "wood | box | box | box | kind 2 | box z+3 l32,32,128 | child z+3 l32,32,128 bK,K,K | kind 3 | seg | ..."));
    // At zoom 1 the doors are dropped and the part stays.
    m_Zoom = 1;
    Piece(123, 2, 1);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{2});
}
