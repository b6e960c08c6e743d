/*
 * Paints maze tiles of ride type 20 from a 16-bit wall mask and checks the walls, posts, column
 * and support heights that come of it. SetUp fixes the style through the supports colour, and Maze
 * stores a mask and paints it, leaving the log and the support entries to be read. The style and
 * the rotation stay as a test last set them.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt20Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt20 : public TrackElementFixture {
protected:
    Rt20() : TrackElementFixture(20) {}
    void SetUp() override {
        TrackElementFixture::SetUp();
        // Styles repeat after four, so 4 is style 0. A style has 13 images: this one starts at
        // 21990, and colour 1 starts at 21977.
        TheRide().m_TrackSupportColours[0] = 4;  // style 0
    }

    std::string Maze(int walls, int d) {
        TileElement* e = Set(101, d, 0);
        // Written after Set, because the mask's low nibble shares its bits with the tile number
        // given there.
        track_element_set_maze_walls(e, walls);
        Paint(e);
        return m_Log.Text();
    }
};

std::string W(uint32_t index) { return track_image("3", index); }

}  // namespace

TEST_F(Rt20, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt20_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt20, 20, (TrackPaintSweepOptions{}))

TEST_F(Rt20, WallsByTheTurnedMask) {
    struct Case {
        // The mask as stored, before turning. A direction moves each bit up by four within 16
        // bits, so in direction 1 bit 15 goes to 19, which wraps to 3.
        int walls, d;
        std::string expected;
    } cases[] = {
        // No walls: floor, column, eight segments taken.
        {0, 0, "spr " + W(2517) + " z+0 o0,0 l32,32,1 | wood t1 c4 | block 0,1,2,3,5,6,7,8 | gen +32"},
        // Bit 3 turned by direction 1 is bit 7: the block at (2, 18).
        {0x0008, 1, "spr | wood | block | box " + W(21990) + " z+0 o2,18 l10,10,10 b3,19,2 | gen +32"},
        // Bit 15 turned by direction 1 is bit 3.
        {0x8000, 1, "spr | wood | block | box " + W(21990) + " o2,2 b3,3,2 | gen +32"},
        // Walls before posts: bit 0 (w + 3) and its corner and edge posts.
        {0x0001, 0,
         "spr | wood | block | box " + W(21993) + " o2,0 l10,1,10 b3,1,2 | box " + W(22002) + " o0,0 l1,1,10 | box " +
             W(21999) + " o14,0 l2,1,10 b15,1,2 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walls);
        Maze(c.walls, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt20, CentrePostOnceAndSegmentFourAtTheFloor) {
    // The same wall of the four quarters, four bits apart; whichever stands alone must bring the
    // centre post.
    for (int bit : {2, 6, 10, 14}) {
        SCOPED_TRACE(bit);
        Maze(1 << bit, 0);
        int centre = 0;
        // The low 19 bits are the image index; the colour bits above them would spoil the
        // comparison.
        for (uint32_t image : m_Log.Images())
            centre += (image & 0x7FFFF) == 21990 + 7;
        EXPECT_EQ(centre, 1);
        EXPECT_EQ(g_PaintSupports.m_Entries[4].m_Height, uint16_t(LAND * 8 + 32));
        EXPECT_EQ(g_PaintSupports.m_Entries[4].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
    }
    // Without the centre post segment 4 keeps the land's value.
    Maze(0x0001, 0);
    EXPECT_NE(g_PaintSupports.m_Entries[4].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    EXPECT_NE(g_PaintSupports.m_Entries[4].m_Height, uint16_t(LAND * 8 + 32));
}

TEST_F(Rt20, ColumnByViewRotationAndStyleByTheSupportsColour) {
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        m_Rotation = r;
        Maze(0, 0);
        EXPECT_TRUE(m_Log.Matches(std::string("spr | wood t") + (r % 2 == 0 ? "1" : "0") + " | ..."));
    }
    m_Rotation = 0;
    TheRide().m_TrackSupportColours[0] = 1;
    // Direction 2 takes bit 3 to bit 11, whose block lies at (18, 18).
    Maze(0x0008, 2);
    EXPECT_TRUE(m_Log.Matches("spr | wood | block | box " + W(21977) + " o18,18 | gen"));
    // A style past the four wraps.
    TheRide().m_TrackSupportColours[0] = 7;
    // 7 wraps to style 3, which starts at 22016.
    Maze(0x0008, 0);
    EXPECT_TRUE(m_Log.Matches("spr | wood | block | box " + W(22016) + " | gen"));
}

TEST_F(Rt20, OtherTypesDrawNothing) {
    // The neighbours of type 101, then the last index of the table and the first past it.
    const Tile cases[] = {{0, 0}, {100, 0}, {102, 0}, {121, 0}, {122, 0}};
    ExpectNothing(cases);
}
