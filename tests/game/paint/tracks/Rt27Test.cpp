/*
 * Paints the four tiles of ride type 27's one track type, 119, and matches floor, edge and the
 * swinging vehicle. Tiles 0 and 2 stand in the middle with floor and columns, tiles 1 and 3 at the
 * ends draw the vehicle only. The vehicle is drawn again from each tile, so its offset must bring
 * the copies to one point on screen. Its picture comes from the train's m_Pitch and the direction,
 * or is the picture at rest when there is no train.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/Rt27Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt27 : public Flat3x3Fixture {
protected:
    Rt27() : Flat3x3Fixture(27) {}
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt27, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt27_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt27, 27, (TrackPaintSweepOptions{}))

TEST_F(Rt27, MiddleTilesStandOnTwoColumns) {
    // The vehicle hangs on the border between the two middle tiles, not on a tile's own origin. In
    // direction 0 its offset is -16 less 32 for each place: tile 0 has -16, tile 2 at place -1 has
    // 16 and tile 1 at place -2 has 48.
    struct Case {
        int m_Direction, m_Sequence;
        std::string m_Expected;
    };
    const Case cases[] = {
        {0, 0,
         "metal s5 t0 e0 cS | metal s8 t0 | spr " + S(22471) + " z+0 o0,0 l32,32,2 | block 0,1,2,3,4,5,6,7,8 | spr " +
             T(22401) + " z+9 o0,24 l32,8,2 | box " + T(22037) + " z+7 o-16,0 l32,16,128 b0,8,0 | child | gen +176"},
        {1, 2,
         "metal s6 | metal s7 | spr " + S(22471) + " | block | spr " + T(22402) + " z+9 o24,0 l8,32,2 | box " +
             T(22038) + " z+7 o0,-16 l16,32,128 b8,0,0 | child | gen +176"},
        // Away from the viewer the edge hangs on the floor and the vehicle is in front.
        {2, 0,
         "metal s5 | metal s8 | spr | block | child " + T(22401) +
             " z+9 o0,0 l32,8,2 b-2,0,0 | box z+7 o16,0 "
             "l32,16,128 b0,8,0 | child " +
             T(22039) + " | gen +176"},
        {3, 2,
         "metal s6 | metal s7 | spr | block | child " + T(22402) +
             " z+9 o0,0 l8,32,2 b0,-2,0 | box o0,16 b8,0,0 | "
             "child " +
             T(22040) + " | gen +176"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_Direction) + " s" + std::to_string(c.m_Sequence));
        Piece(119, c.m_Direction, c.m_Sequence);
        EXPECT_TRUE(m_Log.Matches(c.m_Expected)) << m_Log.Text();
    }
}

TEST_F(Rt27, EndTilesDrawTheVehicleOnly) {
    TileElement* e = Set(119, 0, 1);
    PaintPrepare(e);
    // Planted between prepare and run, so that a write to segment 5 or 8 shows up as a lost value.
    g_PaintSupports.m_Entries[5].m_Height = 70;
    g_PaintSupports.m_Entries[8].m_Height = 71;
    PaintRun(e);
    EXPECT_TRUE(m_Log.Matches("block 0,1,2,3,4,6,7 | box " + T(22037) + " o48,0 | child | gen +176")) << m_Log.Text();
    EXPECT_EQ(g_PaintSupports.m_Entries[5].m_Height, 70);
    EXPECT_EQ(g_PaintSupports.m_Entries[8].m_Height, 71);
    Piece(119, 3, 3);
    EXPECT_TRUE(m_Log.Matches("block 0,1,2,3,4,6,7 | box o0,-48 | child " + T(22040) + " | gen +176")) << m_Log.Text();
}

TEST_F(Rt27, SwingPicksThePicture) {
    // No trains: at rest, picked as the track.
    Piece(119, 0, 0);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{0});
    // With no train there is nothing to pick as a vehicle, so kind 2 must not appear.
    EXPECT_EQ(m_Log.Text().find("kind 2"), std::string::npos);
    Piece(119, 1, 0);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{16});
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    struct Case {
        int8_t m_Swing;
        int m_Direction;
        uint32_t m_Frame;
    };
    // Frames fit this rule: directions 2 and 3 flip the swing's sign, odd directions add 1, and
    // sizes above 70 are held at 70. A forward swing n takes 32 + 2(n - 1), a backward one 32 +
    // 2(71 - n). Swing 2 gives 34 and -3 gives 32 + 136 = 168. Swing 127 is held at 70 and gives
    // 32 + 138 = 170, the same picture as -2, since the two ends meet.
    const Case cases[] = {
        {0, 0, 0},    {0, 2, 0},    {0, 1, 16},    {0, 3, 16},    {1, 0, 32},     {2, 0, 34},   {-1, 0, 172},
        {-3, 0, 168}, {1, 1, 33},   {-1, 1, 173},  {1, 2, 172},   {-1, 2, 32},    {1, 3, 173},  {-2, 3, 35},
        {70, 0, 170}, {-70, 0, 34}, {127, 0, 170}, {-128, 1, 35}, {-128, 2, 170}, {100, 3, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_Swing) + " d" + std::to_string(c.m_Direction));
        // The byte is unsigned, so -1 is stored as 255 and has to be read back as signed. In
        // direction 2, -128 turns into 128, which a signed byte cannot hold; the flip needs a
        // wider type to reach 170.
        v->m_Pitch = uint8_t(c.m_Swing);
        Piece(119, c.m_Direction, 2);
        EXPECT_EQ(Frames(), std::vector<uint32_t>{c.m_Frame});
        // Both pictures pick as the vehicle; the track's record comes back before the height.
        const std::string edge = c.m_Direction < 2 ? "spr" : "child";
        EXPECT_TRUE(
            m_Log.Matches("metal | metal | spr | block | " + edge + " | kind 2 | box | child | kind 3 | gen +176"))
            << m_Log.Text();
    }
}

TEST_F(Rt27, GhostTakesTheThirdWordForTheVehicle) {
    TileElement* e = Set(119, 0, 0);
    tile_element_set_ghost(e, true);
    Paint(e);
    // Read after the paint, when the words hold what the ghost was drawn with.
    const uint32_t ghost = g_PaintColourWords.m_Third;
    const std::vector<uint32_t> images = m_Log.Images();
    // Floor, edge, frame and vehicle, in that order. The frame 22037 keeps the track's word while
    // the vehicle takes the third.
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[2], g_PaintColourWords.m_Track | 22037);
    EXPECT_EQ(images[3], ghost | TRACK_PAINT_TEST_OBJECT_IMAGE);
}

TEST_F(Rt27, FourTilesMeetAtOnePoint) {
    // Direction 0 along x: tile 2 at x - 1, tile 0, tile 3 at x + 1.
    const int tiles[3][2] = {{2, -1}, {0, 0}, {3, 1}};
    // The three tiles are placed before any is painted, so that they stand side by side as in a
    // built piece.
    for (const auto& t : tiles)
        Track(119, 0, t[0], LAND + 4, t[1], 0);
    int screen_x = 0, screen_y = 0;
    bool first = true;
    for (const auto& t : tiles) {
        SCOPED_TRACE(t[0]);
        PaintTile(t[1], 0);
        const PaintStruct* vehicle = nullptr;
        // The vehicle is a child, so the chain behind each struct is searched as well; the mask
        // leaves the image index without its colours.
        for (const PaintStruct* p : Structs())
            for (const PaintStruct* c : Chain(p))
                if ((c->m_Image & 0x7FFFF) == TRACK_PAINT_TEST_OBJECT_IMAGE)
                    vehicle = c;
        ASSERT_NE(vehicle, nullptr);
        if (first) {
            screen_x = vehicle->m_ScreenX;
            screen_y = vehicle->m_ScreenY;
            first = false;
        }
        EXPECT_EQ(vehicle->m_ScreenX, screen_x);
        EXPECT_EQ(vehicle->m_ScreenY, screen_y);
        // The picture is shared but its bounds are not: each copy's box stays within the tile that
        // draws it, as sorting by tile relies on the box.
        const int x0 = (COL + t[1]) * 32;
        EXPECT_GE(vehicle->m_BoxX0, x0);
        EXPECT_LT(vehicle->m_BoxX1, x0 + 32);
    }
}

TEST_F(Rt27, TopOfTheMapBlocksTheTile) {
    TileElement* e = Set(119, 0, 1);
    // The height is chosen so that adding the piece's 176 reaches exactly 0xFFFF, the top value of
    // 16 bits.
    Paint(119, 0, 0xFFFF - 176, 1, e);
    EXPECT_TRUE(m_Log.Matches("block | box | child | gen")) << m_Log.Text();
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt27, OtherTypesAndTilesDrawNothing) {
    // Types 118 and 120 lie on either side of the painted one, and tile 4 is the first past tiles
    // 0 to 3.
    const Tile cases[] = {{0, 0}, {118, 0}, {120, 0}, {123, 0}, {119, 4}, {119, 15}};
    ExpectNothing(cases);
}
