/*
 * Paints the five tiles of ride type 26's one piece, track type 116, and matches platform, edges
 * and the swinging structure. The three middle tiles carry floor and edges, the two end tiles only
 * supports and their share of the structure. A train set up through AddTrain then drives the
 * structure's picture and the riders, read back with Frames and FrameWords. The train and the zoom
 * persist between paints, so the order of steps in the swing test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/Rt26Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt26 : public Flat3x3Fixture {
protected:
    Rt26() : Flat3x3Fixture(26) {}
};

std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt26, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt26_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt26, 26, (TrackPaintSweepOptions{}))

TEST_F(Rt26, PlatformTilesAndTheirNearEdge) {
    // The exit on the middle tile's y-low side (y - 1 in direction 0).
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // Piece puts whichever tile is asked for at the same spot, so the exit at y - 1 is beside tile
    // 2 just as it is beside tile 0.
    Piece(116, 0, 0);
    EXPECT_TRUE(m_Log.Matches("metal s5 t0 e0 cS | metal s8 | spr " + track_image("S", 22465) +
                              " z+0 o0,0 l32,32,2 | block "
                              "0,1,2,3,4,5,6,7,8 | child " +
                              T(22401) + " z+9 o0,0 l32,8,2 b-2,0,0 | spr " + T(22401) + " z+9 o0,24 l32,8,2 | spr " +
                              T(22409) + " z+11 o0,31 l32,1,8 | box " + T(22033) +
                              " z+7 o0,0 l31,16,81 b1,8,0 | child | child " + T(22034) + " | gen +112"));
    // Tile 2 is place -1: 22407 beside it; tile 3 (+1) takes 22403 elsewhere, the rail 22411 and the end.
    Piece(116, 0, 2);
    // The box offset cancels the tile's place so that the tiles share one structure: place -1
    // gives 32, place +1 gives -32, and the end tile at place -2 gives 64.
    EXPECT_TRUE(m_Log.Matches("metal | metal | spr | block | child " + T(22407) + " | spr " + T(22407) + " | spr " +
                              T(22409) + " | box z+7 o32,0 | ..."));
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(116, 0, 0);
    // Without a neighbour tile 0 goes from 22401 to 22403, but tile 2 goes from 22407 down to
    // 22405.
    EXPECT_TRUE(m_Log.Matches("metal | metal | spr | block | child " + T(22403) + " | ..."));
    Piece(116, 0, 2);
    EXPECT_TRUE(m_Log.Matches("metal | metal | spr | block | child " + T(22405) + " | ..."));
    Piece(116, 0, 3);
    EXPECT_TRUE(m_Log.Matches("metal | metal | spr | block | child " + T(22403) + " | spr " + T(22401) + " | spr " +
                              T(22411) + " | spr " + T(22413) + " z+11 o31,0 l1,8,8 | box o-32,0 | ..."));
    // Along y: the other images, the x-low side tested.
    Piece(116, 1, 2);
    EXPECT_TRUE(m_Log.Matches("metal s6 | metal s7 | spr " + track_image("S", 22466) + " | block | child " + T(22404) +
                              " l8,32,2 b0,-2,0 | spr " + T(22402) + " o24,0 | spr " + T(22412) +
                              " o31,0 l1,32,8 | spr " + T(22414) + " o0,31 | box " + T(22035) +
                              " o0,-32 l16,31,81 b8,1,0 | ..."));
}

TEST_F(Rt26, EndTilesKeepSegmentsFiveAndEight) {
    TileElement* e = Set(116, 0, 1);
    // Preparing and running are split so that known heights can be planted between them. A segment
    // the painter touched would lose its 70 or 71.
    PaintPrepare(e);
    g_PaintSupports.m_Entries[5].m_Height = 70;
    g_PaintSupports.m_Entries[8].m_Height = 71;
    PaintRun(e);
    EXPECT_TRUE(m_Log.Matches("wood t0 cS | block 0,1,2,3,4,6,7 | box " + T(22033) + " o64,0 | child | child " +
                              T(22034) + " | gen +112"));
    EXPECT_EQ(g_PaintSupports.m_Entries[5].m_Height, 70);
    EXPECT_EQ(g_PaintSupports.m_Entries[8].m_Height, 71);
    // The other end on the other axis leaves the same two segments free; its offset of -64 again
    // leads back to the middle.
    Piece(116, 3, 4);
    EXPECT_TRUE(m_Log.Matches("wood t1 | block 0,1,2,3,4,6,7 | box " + T(22035) + " o0,-64 | ..."));
}

TEST_F(Rt26, SwingAndRiders) {
    // No vehicle: the side's first picture.
    Piece(116, 1, 0);
    // The sides along y start at 9, those along x at 0, as in the census.
    EXPECT_EQ(Frames(), std::vector<uint32_t>{9});
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    // Swing 3 at direction 2 is -3: 18 x 12 on.
    v->m_Pitch = 3;
    // Each swing position has 18 pictures. Direction 2 looks from behind and flips the sign, so 3
    // lands in block 12, picture 216; direction 0 keeps it in block 3, picture 54.
    Piece(116, 2, 0);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{18 * 12});
    Piece(116, 0, 0);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{18 * 3});
    // Back at rest, so that the rider pictures below are counted from block 0.
    v->m_Pitch = 0;
    // Five riders: pairs 0-2, the third at 2 + 1 + q with seats 4 and 5.
    v->m_RiderCount = 5;
    v->m_RiderColours[4] = 7;
    v->m_RiderColours[5] = 9;
    Piece(116, 2, 0);
    // The structure comes first, then a picture for each pair: five riders need three, the last
    // one half filled.
    EXPECT_EQ(Frames(), (std::vector<uint32_t>{0, 2, 1, 4}));
    // Both seats of the pair are packed into the word, colour 7 at bit 19 and colour 9 at bit 24,
    // although the sixth seat has no rider.
    EXPECT_EQ(FrameWords()[3], (TRACK_PAINT_TEST_OBJECT_IMAGE + 4) | 0xA0000000u | 7u << 19 | 9u << 24);
    // At zoom 2 no riders; the structure stays.
    m_Zoom = 2;
    Piece(116, 2, 0);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{0});
    // The structure is marked as kind 2, the vehicle, and kind 3, the track, must be back before
    // the height is set, even with no riders drawn.
    EXPECT_TRUE(
        m_Log.Matches("metal | metal | spr | block | child | spr | spr | kind 2 | box | child | "
                      "child " +
                      T(22034) + " | kind 3 | gen +112"));
}

TEST_F(Rt26, OtherTypesAndTilesDrawNothing) {
    // Tiles run from 0 to 4, so 5 is the first past the piece, and 15 is the most a nibble can
    // hold.
    const Tile cases[] = {{0, 0}, {115, 0}, {117, 0}, {123, 0}, {116, 5}, {116, 15}};
    ExpectNothing(cases);
}
