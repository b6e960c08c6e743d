#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt7Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt7 : public TrackElementFixture {
protected:
    Rt7() : TrackElementFixture(7) {}

    // A station piece on the centre tile, painted.
    std::string Station(int type, int direction, bool lift = false, int station = 0) {
        TileElement* e = Set(type, direction);
        track_element_set_station(e, station);
        track_element_set_lift(e, lift);
        Paint(e);
        return m_Log.Text();
    }
};

}  // namespace

TEST_F(Rt7, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt7_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt7, 7, (TrackPaintSweepOptions{{}, {}}))

TEST_F(Rt7, OneTilePieces) {
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 2, false,
         "spr T|0x6F10 z+24 o0,6 l32,20,2 | block 4,6,7 | metalA s4 t1 e0 z+30 | tunnel 0 +0 t0 | gen +48"},
        {0, 3, false,
         "spr T|0x6F11 z+24 o6,0 l20,32,2 | block 4,5,8 | metalA s4 t2 e0 z+30 | tunnel 1 +0 t0 | gen +48"},
        {0, 0, true, "spr T|0x6F42 | ..."},
        {0, 1, true, "spr T|0x6F43 | ..."},
        {4, 0, false,
         "box T|0x6F12 z+24 o0,6 l32,20,2 b0,6,16 | block 4,6,7 | metalA s6 t1 z+46 | tunnel 0 -8 t1 | gen +72"},
        {10, 0, false,
         "box T|0x6F14 z+24 o0,6 l32,20,2 b0,6,16 | block 4,6,7 | metalA s7 t1 z+46 | tunnel 0 +8 t2 | gen +72"},
        {4, 1, true, "box T|0x6F4A o6,0 l20,32,2 b6,0,16 | block 4,5,8 | metalA s8 t2 | tunnel 1 +8 t2 | gen +72"},
        {6, 3, false, "box T|0x6F1B b6,0,8 | block 4,5,8 | metalA s5 t2 z+38 | tunnel 1 +0 t0 | gen +64"},
        {15, 3, true, "box T|0x6F4C | block 4,5,8 | metalA s8 t2 z+38 | tunnel 1 +0 t2 | gen +64"},
        {9, 2, false, "box T|0x6F16 b0,6,8 | block 4,6,7 | metalA s7 t1 z+38 | tunnel 0 +8 t12 | gen +56"},
        {12, 3, true,
         "box T|0x6F4F z+24 o6,0 l20,32,2 b6,0,8 | block 4,5,8 | metalA s8 t2 z+38 | tunnel 1 +8 t12 | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt7, PartnersDrawTheirSourcesTilesUnturned) {
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},  {0, 3, 0, 0, 1, 0},  {10, 0, 0, 4, 2, 0},
        {10, 3, 0, 4, 1, 0}, {12, 1, 0, 9, 3, 0}, {15, 2, 0, 6, 0, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt7, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    const Tile cases[] = {{5, 0},  {7, 0},  {8, 0},   {11, 0},  {13, 0},  {14, 0},
                          {18, 0}, {99, 0}, {154, 0}, {216, 0}, {255, 0}, {0, 1}};
    ExpectNothing(cases);
}

TEST_F(Rt7, CheckerboardColumnsLeaveTheRestOfTheOneTilePieces) {
    ExpectAlternateColumns({0, 4, 6, 9, 10, 12, 15}, {0, 1, 2, 3});
}

TEST_F(Rt7, StationsLayAPlainTrackSpriteOverTheFloor) {
    SetStation(0, Key(COL, ROW - 1), Key(COL + 4, ROW));
    // The track is a plain sprite, so the child under it keeps the floor's box (0, 2, h).
    Station(2, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f2 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | spr T|0x6F42 z+24 o0,6 l32,20,2 | "
        "child S|0x57A9 z+24 o0,6 l32,20,2 bK,K,K | metal s5 t3 z+0 | metal s8 t3 z+0 | block 0,1,2,3,4,5,6,7,8 | "
        "tunnel 0 +0 t6 | spr z+6 | station-wall z+6 side0 o6 | ..."));
    Station(1, 1);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box 3|0x57C6 l28,32,2 b2,0,0 | spr T|0x6F43 o6,0 l20,32,2 | "
                      "child S|0x57AA o6,0 l20,32,2 bK,K,K | metal s6 t3 | metal s7 t3 | block | "
                      "tunnel 1 +0 t6 | ..."));
    // The lift changes nothing of a station.
    for (int type = 1; type <= 3; ++type)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Station(type, d, true), Station(type, d, false)) << type << " d" << d;
    // The general support rises to h + 32 and no further; one already higher stays.
    Station(3, 2);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t((LAND + 4) * 8 + 32));
    TileElement* e = Set(3, 2);
    PaintPrepare(e);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height = uint16_t((LAND + 4) * 8 + 40);
    PaintRun(e);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t((LAND + 4) * 8 + 40));
    // Station indices past the ride's four match nothing.
    SetStation(0, Key(COL, ROW - 1), Key(COL, ROW - 1));
    Station(2, 0, false, 5);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | child | metal | metal | block | tunnel | station-next | ..."));
}
