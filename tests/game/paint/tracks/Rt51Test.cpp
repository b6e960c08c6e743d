/*
 * Paints single pieces of ride type 51 and compares the log of each paint with a written row. Rows
 * name pictures by number, so a shifted table or a wrong direction shows up as a different number.
 * Lift, cable and closed flags travel with the row, while station and photo pieces have their
 * element changed by hand and are painted afterwards. Further lists pin which pieces share a
 * drawing and which draw nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt68Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt51 : public Rt68_51Fixture {
protected:
    Rt51() : Rt68_51Fixture(51) {}
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt51, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt51_census(), false)); }

// The single picture in the range, 22471, is the one the photo piece draws right after its tunnel
// in OnRidePhoto below.
TRACK_PAINT_SWEEP_TEST(Rt51, 51, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt51, LevelTrackReadsTheLiftOnly) {
    // Level pictures fit 17181 + d, and with the lift flag 17523 + d: 17524 for d1, 17525 for d2.
    // The cable flag alone leaves 17181 in place. Type 99 stays with the plain set even under the
    // lift flag: 17181 + 3 = 17184.
    const Rt68_51Case cases[] = {
        {0, 0, 0, RT68_51_CABLE,
         "box " + T(17181) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {0, 1, 0, RT68_51_LIFT | RT68_51_CABLE, "box " + T(17524) + " l20,32,4 | ..."},
        {0, 2, 0, RT68_51_LIFT, "box " + T(17525) + " | ..."},
        // One picture for brakes, booster and block brakes.
        {216, 0, 0, RT68_51_CLOSED, "box " + T(17187) + " | metalA s4 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {99, 3, 0, RT68_51_LIFT | RT68_51_CABLE, "box " + T(17184) + " | metalA | block 4,5,8 | tunnel 1 | gen +32"},
        {100, 2, 0, 0, "box " + T(17189) + " | metalA | ..."},
        {8, 2, 0, RT68_51_LIFT,
         "box " + T(17547) + " l32,20,4 b0,6,0 | box " + T(17550) +
             " l32,1,67 b0,27,0 | metalA s4 t0 e20 | block 4,6,7 | "
             "tunnel 0 +24 t8 | gen +72"},
        {5, 0, 0, RT68_51_LIFT | RT68_51_CABLE, "box " + T(17551) + " | metalA e32 | ..."},
        {4, 0, 0, RT68_51_CABLE, "box " + T(17241) + " | metalA e8 | ..."},
    };
    ExpectCases(cases);
    // 13 and 10 are 8 and 4 run from the other end, so their direction turns by two: 3 becomes 1
    // and 0 becomes 2. 3 keeps the direction of its source 2.
    const Reuse reuses[] = {{13, 3, 0, 8, 1, 0}, {10, 0, 0, 4, 2, 0}, {3, 1, 0, 2, 1, 0}};
    ExpectReuses(reuses);
}

TEST_F(Rt51, StationsShareOnePlatformSet) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The element is set and painted in separate calls, so that the closed and signal bits are on
    // it before the paint reads them.
    TileElement* e = Set(1, 0);
    track_element_set_block_closed(e, true);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(
        "station-images | box " + T(17187) + " l32,20,2 b0,6,3 | spr " + track_image("3", 22465) +
        " | metal s5 | metal s8 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | station-next | spr " + S(22453) +
        " z+9 | station-wall | spr " + S(22451) + " o0,24 | spr " + S(22409) + " | station-roof | gen +32"))
        << m_Log.Text();
    // An entrance now stands on the neighbouring tile, and the expected log loses its station-next
    // item.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(2, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(17192) + " | spr " + track_image("3", 22466) +
                              " | metal s6 | metal s7 | block | tunnel 1 | spr " + S(22456) + " | station-wall | spr " +
                              S(22452) + " o24,0 | spr " + S(22410) + " | station-roof | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt51, OnRidePhoto) {
    TileElement* e = Set(114, 2);
    track_element_set_countdown(e, 3);
    Paint(e);
    // The tunnel is expected first and the track's box only after the segments, unlike level
    // track, whose box comes first. The streamed text prints the actual log when the match fails.
    EXPECT_TRUE(m_Log.Matches("tunnel 0 | spr " + track_image("3", 22471) + " | metal s5 | metal s8 | block | box " +
                              T(17181) + " | spr " + track_image("3", 25672) + " o6,0 | spr o6,31 | spr " +
                              track_image("3", 25666) + " o26,31 | gen +48"))
        << m_Log.Text();
}

TEST_F(Rt51, BanksAndTurnsArePicturesOf68Lower) {
    // A second box is an extra picture over the first: 23 d3 draws 17322 and 17328. The spr items
    // have no b field, so 47 and 49 are pinned by picture and offset.
    const Rt68_51Case cases[] = {
        {21, 0, 0, 0, "box " + T(17195) + " l32,20,4 b0,6,0 | metalA s4 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {32, 0, 0, 0, "box " + T(17229) + " l32,1,27 b0,27,0 | metalA | block | tunnel | gen +32"},
        {16, 0, 0, 0, "box " + T(17296) + " | metal s4 e0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {23, 3, 0, 0, "box " + T(17322) + " | box " + T(17328) + " l1,32,27 | metal | block | tunnel | gen +32"},
        {43, 0, 0, 0, "box " + T(17261) + " | metal s4 | block 2,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {45, 1, 3, 0, "box " + T(17278) + " | box " + T(17285) + " | ..."},
        {47, 0, 0, 0, "spr " + T(17401) + " o0,6 | metal e8 | ..."},
        {49, 3, 3, 0, "spr " + T(17416) + " | ..."},
        {92, 0, 0, 0, "box " + T(17445) + " | metal e1 | ..."},
        {96, 0, 0, 0, "box " + T(17329) + " | box " + T(17333) + " b2,2,99 | block | tunnel | tunnel | gen +104"},
        {90, 1, 3, 0, "box " + T(17436) + " | box " + T(17443) + " | metal e2 | ..."},
    };
    ExpectCases(cases);
}

TEST_F(Rt51, TypesItDoesNotPaintDrawNothing) {
    // 123 is ride type 68's own type; 253 lies past the table.
    const Tile cases[] = {{123, 0}, {101, 0}, {253, 0}, {255, 0}};
    ExpectNothing(cases);
}

TEST_F(Rt51, SharedFamiliesTakeTheirOwnPictures) {
    // With the lift offset of 70, 141 d3 is 17825 + 70 + 3 = 17898. 119 numbers its pictures by
    // tile, 18083 for tile 0 and 18085 for tile 2, and each tile has its own column value, e20 and
    // e13.
    const Rt68_51Case cases[] = {
        // 51 has a lift picture on every diagonal slope, 70 on.
        {143, 0, 1, RT68_51_LIFT, "box " + T(17919) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +104"},
        {142, 0, 1, 0, "box " + T(17837) + " | block 0,4,5,6 | gen +56"},
        {146, 1, 3, RT68_51_LIFT, "box " + T(17916) + " z+0 o-16,-16 l16,16,4 b0,0,0 | metalS s0 t0 e21 | ..."},
        {141, 3, 0, RT68_51_LIFT, "box " + T(17825 + 70 + 3) + " | block 0,4,5,6 | gen +32"},
        {133, 0, 0, RT68_51_LIFT, "box " + T(17583) + " l32,20,4 | metal s4 | block | tunnel 0 +0 t6 | gen +32"},
        {158, 0, 1, 0, "box " + T(17865) + " | box " + T(17869) + " b-16,-16,27 | block | gen +32"},
        {170, 0, 1, 0, "box " + T(17861) + " l32,32,1 | block | gen +32"},
        {38, 2, 0, 0, "box " + T(17348) + " l32,20,4 b0,6,0 | metal s4 | block 3,4,6,7 | gen +32"},
        {110, 0, 0, 0, "box " + T(17951) + " | metalA e8 | block | tunnel 0 -8 t7 | gen +56"},
        {232, 3, 0, 0, "box " + T(17960) + " | box " + T(17967) + " l1,32,35 | ..."},
        {241, 0, 0, 0, "box " + T(17931) + " | metalA e3 | ..."},
        {244, 2, 0, 0, "box " + T(17947) + " | box " + T(17950) + " | ..."},
        {218, 0, 0, 0, "spr " + T(18051) + " o0,6 | metal s4 e8 | ..."},
        {220, 3, 3, 0, "spr " + T(18066) + " | ..."},
        {222, 0, 0, 0, "box " + T(17995) + " | ..."},
        {224, 0, 0, 0, "box " + T(18034) + " | ..."},
        {218, 2, 3, 0, "box | metal s4 t0 e10 | ..."},
        // The long transitions ignore the cable lift and take their own columns.
        {121, 0, 0, RT68_51_CABLE | RT68_51_LIFT,
         "box " + T(18078) + " z+0 o0,0 l32,1,99 b0,27,0 | metalA s4 t0 e18 | block 4,6,7 | tunnel 0 +24 t8 | gen +80"},
        {118, 0, 1, 0, "box " + T(18068) + " | metalA e7 | block | gen +48"},
        {119, 0, 0, 0, "box " + T(18083) + " | metalA e20 | block | tunnel 0 +0 t7 | gen +80"},
        {119, 0, 2, 0, "box " + T(18085) + " | metalA e13 | block | gen +56"},
    };
    ExpectCases(cases);
    // 123 is 68's alone.
    const Tile nothing[] = {{123, 0}, {123, 2}};
    // Tile 2 is checked as well, since a piece could be skipped on its first tile and still paint
    // further on.
    ExpectNothing(nothing);
}
