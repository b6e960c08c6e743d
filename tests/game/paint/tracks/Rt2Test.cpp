#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt2Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt2 : public TrackElementFixture {
protected:
    Rt2() : TrackElementFixture(2) {}

    // A station piece on the centre tile, painted.
    void Station(int type, int direction, int station = 0) {
        TileElement* e = Set(type, direction);
        track_element_set_station(e, station);
        Paint(e);
    }
};

}  // namespace

TEST_F(Rt2, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt2_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt2, 2, (TrackPaintSweepOptions{{}, {}}))

TEST_F(Rt2, OneTilePieces) {
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box T|0x6598 z+29 o0,0 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t0 e0 z+44 | tunnel 0 +0 t3 | gen +48"},
        {0, 1, true, "box T|0x659B l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 | tunnel 1 +0 t3 | gen +48"},
        {0, 2, true, "box T|0x659A | ..."},
        {4, 0, false, "box T|0x65A4 z+29 b0,6,16 | block 4,6,7 | metalA s6 t0 z+62 | tunnel 0 -8 t4 | gen +72"},
        {10, 2, false, "box T|0x65A4 z+29 b0,6,16 | block 4,6,7 | metalA s6 t0 z+62 | tunnel 0 -8 t4 | gen +72"},
        {4, 3, true, "box T|0x65C3 | ..."},
        {6, 0, true, "box T|0x65B8 b0,6,8 | block 4,6,7 | metalA s6 z+54 | tunnel 0 +0 t3 | gen +64"},
        {9, 1, true, "box T|0x65BD b6,0,8 | block 4,5,8 | metalA s8 z+52 | tunnel 1 +8 t13 | gen +56"},
        {10, 0, true, "box T|0x65C2 | ..."},
        {12, 3, true, "box T|0x65BD | ..."},
        {15, 1, true, "box T|0x65BB | ..."},
        {5, 1, true, "box T|0x65B5 l2,32,82 b4,0,-18 | block 4,5,8 | tunnel 1 +56 t5 | gen +120"},
        {5, 0, false, "box T|0x65B4 l32,20,4 b0,6,64 | block 4,6,7 | tunnel 0 -8 t4 | gen +120"},
        {11, 0, false, "box T|0x65B6 l32,2,82 b0,4,-18 | block 4,6,7 | tunnel 0 +56 t5 | gen +120"},
        {7, 1, true,
         "box T|0x65AC z+29 o0,0 l10,32,50 b10,0,-18 | box T|0x65A9 l2,32,50 b4,0,-18 | block 4,5,8 | "
         "tunnel 1 +24 t5 | gen +88"},
        {14, 1, false, "box T|0x65AB l20,32,4 b6,0,32 | block 4,5,8 | tunnel 1 -8 t4 | gen +88"},
        {8, 0, true, "box T|0x65AE b0,6,32 | block 4,6,7 | metalA s6 z+76 | tunnel 0 -8 t4 | gen +88"},
        {8, 2, false,
         "box T|0x65B3 l32,10,50 b0,10,-18 | box T|0x65B0 l32,2,50 b0,4,-18 | block 4,6,7 | metalA s7 t0 z+76 | "
         "tunnel 0 +24 t5 | gen +88"},
        {13, 0, false,
         "box T|0x65B3 l32,10,50 b0,10,-18 | box T|0x65B0 l32,2,50 b0,4,-18 | block 4,6,7 | metalA s7 t0 z+76 | "
         "tunnel 0 +24 t5 | gen +88"},
        {13, 3, false, "box T|0x65B2 | box T|0x65AF | block 4,5,8 | metalA s8 z+76 | tunnel 1 +24 t5 | gen +88"},
        {99, 0, true, "box T|0x6634 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {216, 3, true, "box T|0x6635 l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 z+44 | tunnel 1 +0 t3 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The steep pieces and 99 / 216 take no lift images; 5, 7, 11 and 14 no column.
    for (int type : {5, 7, 8, 11, 13, 14, 99, 216})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            EXPECT_EQ(Piece(type, d, 0, true), Piece(type, d, 0, false));
            const bool column = type == 8 || type == 13 || type == 99 || type == 216;
            EXPECT_EQ(m_Log.Text().find("metal") != std::string::npos, column);
        }
}

TEST_F(Rt2, PartnersDrawTheirSourcesTilesUnturned) {
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},    {0, 3, 0, 0, 1, 0},    {99, 2, 0, 99, 0, 0}, {99, 3, 0, 99, 1, 0},
        {216, 0, 0, 99, 0, 0}, {216, 1, 0, 99, 1, 0}, {10, 1, 0, 4, 3, 0},  {11, 3, 0, 5, 1, 0},
        {12, 0, 0, 9, 2, 0},   {13, 1, 0, 8, 3, 0},   {14, 2, 0, 7, 0, 0},  {15, 3, 0, 6, 1, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt2, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    const Tile cases[] = {{18, 0}, {100, 0}, {50, 0}, {154, 0}, {215, 0}, {217, 0}, {255, 0}, {0, 1}, {99, 1}};
    ExpectNothing(cases);
}

TEST_F(Rt2, CheckerboardColumnsLeaveTheRestOfTheOneTilePieces) {
    ExpectAlternateColumns({0, 4, 6, 8, 9, 12, 13, 99, 216}, {0, 1, 2, 3});
}

TEST_F(Rt2, StationsAreTheRaisedFormWithTheirOwnTrackAndColumns) {
    const uint16_t behind = Key(COL, ROW - 1);
    SetStation(0, behind, Key(COL + 4, ROW));
    Station(1, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f3 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | box T|0x659A z+29 o0,0 l32,20,4 b0,6,0 | "
        "child S|0x57A7 z+29 o0,6 l32,20,4 bK,K,K | metal s5 t0 z+0 | metal s8 t0 z+0 | block 0,1,2,3,4,5,6,7,8 | "
        "tunnel 0 +0 t9 | spr S|0x579B z+6 o0,0 l32,8,2 | station-wall z+6 side0 o6 | ..."));
    Station(3, 1);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box 3|0x57C6 | box T|0x659B | child S|0x57A8 | metal s6 t0 | "
                      "metal s7 t0 | block | tunnel 1 +0 t9 | ..."));
    // Station indices past the ride's four match nothing: the back platform is the next wall's.
    SetStation(0, behind, behind);
    Station(1, 0, 5);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | ..."));
}
