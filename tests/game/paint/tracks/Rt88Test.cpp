#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt88Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt88 : public TrackElementFixture {
protected:
    Rt88() : TrackElementFixture(88) {}

    // A station piece of station 0 with its entrance and exit keys as given.
    std::string Station(int type, int d, uint16_t entrance, uint16_t exit, bool signal = false) {
        SetStation(0, entrance, exit);
        TileElement* e = Set(type, d);
        track_element_set_station_signal(e, signal);
        Paint(e);
        return m_Log.Text();
    }
};

}  // namespace

TEST_F(Rt88, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt88_census(), false)); }

// Track type 114's plate keeps its own colour bits in ghost drawing.
TRACK_PAINT_SWEEP_TEST(Rt88, 88, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt88, PiecesOfEachFamily) {
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        // A mirror type is its partner turned by two.
        {10, 0, 0,
         "box T|0x4BE5 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t1 e14 z+0 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        // The half turn entered from its high end.
        {89, 0, 0,
         "box T|0x4C40 l32,20,4 b0,6,0 | box T|0x4C47 l32,1,27 b0,27,0 | metal s4 t1 e15 | block 0,4,5,6,7 | "
         "tunnel 0 +8 t6 | gen +32"},
        {92, 2, 3, "box T|0x4C63 z+0 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {92, 0, 3, "box T|0x4C59 z+0 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +32"},
        // The diagonal end of a turn entered from there: no tunnel.
        {136, 0, 0, "box T|0x4CA2 l16,16,4 b0,16,0 | metal s2 t2 e6 | block 2,4,5,6,7,8 | gen +32"},
        {141, 1, 3, "box T|0x4CC4 o-16,-16 l32,32,4 b-16,-16,0 | metal s0 t2 e6 | block 0,4,5,6 | gen +32"},
        {141, 0, 0, "block 2,4,6,8 | gen +32"},
        {150, 2, 0, "block 1,4,5,7 | gen +56"},
        {150, 0, 0, "block 2,4,6,8 | gen +48"},
        {170, 0, 1, "box T|0x4CD3 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {170, 1, 3, "box T|0x4CD4 o-16,-16 l32,32,4 b-16,-16,0 | metal s0 t2 e6 | block 0,4,5,6 | gen +32"},
        {17, 0, 1, "gen +32"},
        {38, 0, 1, "spr T|0x4C2C l32,26,4 | metal s5 t1 e3 | block 0,1,4,5,6,7 | gen +32"},
        {32, 0, 0, "box T|0x4BD7 l32,1,27 b0,27,0 | metalA s4 t1 e6 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt88, ReusedEntriesDrawTheirSourcesTiles) {
    const Reuse cases[] = {
        {10, 0, 0, 4, 2, 0},  {33, 2, 0, 32, 0, 0},   {16, 0, 0, 17, 1, 6},   {16, 0, 6, 17, 1, 0},
        {38, 2, 0, 38, 0, 3}, {88, 0, 4, 88, 1, 0},   {88, 3, 4, 88, 0, 0},   {92, 3, 7, 92, 0, 0},
        {89, 0, 0, 88, 1, 3}, {136, 0, 0, 133, 3, 4}, {135, 1, 2, 134, 3, 3}, {44, 1, 0, 45, 2, 3},
    };
    ExpectReuses(cases);
}

TEST_F(Rt88, UnpaintedTypesAndTilesDrawNothing) {
    const Tile cases[] = {{5, 0}, {40, 0}, {143, 0}, {172, 0}, {255, 0}, {17, 7}, {88, 8}, {141, 4}, {133, 15}};
    ExpectNothing(cases);
}

TEST_F(Rt88, OneTilePiecesStandOnAlternateTiles) {
    // The block's centre tile has the even tile sum of (10, 4), its neighbour the odd one of (11, 4).
    ExpectAlternateColumns({0, 4, 18, 32}, {0, 1});
    EXPECT_TRUE(Piece(0, 0, 0, false, 1, 0) == Piece(0, 2, 0, false, 1, 0));
    EXPECT_TRUE(m_Log.Matches("box T|0x4BB1 | metalA s4 t1 e6 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"));
}

TEST_F(Rt88, StationsTestTheTileBehindTheirBackStrip) {
    const uint16_t behind = Key(COL, ROW - 1);
    const uint16_t front = Key(COL, ROW + 1);
    // The exit behind keeps the wall's gap; nothing there takes the next wall image.
    Station(3, 0, RIDE_TILE_NONE, behind);
    EXPECT_TRUE(
        m_Log.Matches("station-images f0 | box T|0x4BB1 l32,20,2 b0,6,3 | spr 3|0x57C1 l32,32,2 | "
                      "metal s5 t0 e0 | metal s8 t0 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
                      "spr S|0x5781 z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr S|0x5781 z+9 o0,24 | ..."));
    const std::string beside = m_Log.Text();
    Station(3, 0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5783 | station-wall | spr S|0x5781 | ..."));
    // An entrance beyond the front edge changes nothing.
    EXPECT_EQ(Station(3, 0, front, RIDE_TILE_NONE), m_Log.Text());
    EXPECT_NE(Station(3, 0, front, RIDE_TILE_NONE), beside);
    // Turned twice the view sees the element as painter 3.0 again, whose back edge is now y + 1.
    m_Rotation = 2;
    EXPECT_EQ(Station(3, 0, front, RIDE_TILE_NONE), beside);
    EXPECT_NE(Station(3, 0, behind, RIDE_TILE_NONE), beside);
    m_Rotation = 0;
    // The station signal on track type 1: both strips two on.
    Station(1, 0, RIDE_TILE_NONE, RIDE_TILE_NONE, true);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5795 | station-wall | spr S|0x579D | ..."));
    // A station 2 tile beside station 0's entrance draws the closed form.
    SetStation(0, behind, RIDE_TILE_NONE);
    TileElement* e = Set(3, 0);
    track_element_set_station(e, 2);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | ..."));
}

TEST_F(Rt88, PlateTrackShowsTheCountdownOnItsThirdPost) {
    for (const auto& [byte5, post] :
         {std::pair{0x30, "0x6444"}, std::pair{0x10, "0x6444"}, std::pair{0x00, "0x6440"}}) {
        SCOPED_TRACE(byte5);
        TileElement* e = Set(114, 0);
        e->m_Bytes[5] = uint8_t(byte5);
        Paint(e);
        EXPECT_TRUE(
            m_Log.Matches("tunnel 0 +0 t6 | spr 3|0x57C7 l32,32,2 | metal s5 t1 e6 | metal s8 t1 e6 | "
                          "block 0,1,2,3,4,5,6,7,8 | box T|0x4BB1 l32,20,1 b0,6,3 | spr 3|0x6446 z+3 o26,0 | "
                          "spr 3|0x6446 z+3 o26,31 | spr 3|" +
                          std::string(post) + " z+3 o6,0 l1,1,20 | gen +48"));
    }
    // Byte 5 0x0F holds no tile for a one-tile piece: it paints as 0x00.
    TileElement* past = Set(114, 0);
    past->m_Bytes[5] = 0x00;
    Paint(past);
    const std::string still = m_Log.Text();
    EXPECT_FALSE(still.empty());
    past->m_Bytes[5] = 0x0F;
    Paint(past);
    EXPECT_EQ(m_Log.Text(), still);
    // In ghost drawing the plate keeps its bits while the track takes the ghost word.
    TileElement* e = Set(114, 1);
    tile_element_set_ghost(e, true);
    Paint(e);
    const std::vector<uint32_t> images = m_Log.Images();
    ASSERT_GE(images.size(), 2u);
    EXPECT_EQ(images[0], 0x20000000u | 22471u);
    EXPECT_NE(images[1] & ~0x7FFFFu, 0x20000000u);
}
