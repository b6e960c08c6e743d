/*
 * Checks what ride type 7 paints for one-tile pieces, stations and pieces of four, five and seven
 * tiles, with and without the lift. Piece or Station paints a tile, and the log is matched against
 * a pattern or compared with a second painting. Two ideas run through the tests: some pieces paint
 * as a partner turned by two directions, and the lift flag changes images only for certain types.
 * The station test also sets support heights by hand between preparing and painting.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/tracks/track_paint_shared.h"
#include "tests/game/paint/tracks/Rt7Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt7 : public TrackElementFixture {
protected:
    Rt7() : TrackElementFixture(7) {}

    // A station piece on the centre tile, painted.
    std::string Station(int type, int direction, bool lift = false, int station = 0) {
        // Station index and lift are stored in the element, so both have to be set before it is
        // painted. The returned text lets two paintings be compared; the log keeps the last one
        // for Matches.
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
    // The lift swaps the picture: type 0 has 0x6F10 and 0x6F11 without it, and 0x6F42 and 0x6F43
    // with it. For type 4 the tunnel depends on which end shows: in direction 0 it is 8 below the
    // element with type 1, in direction 1 it is 8 above with type 2.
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
    // In each pair the source direction is (d + 2) & 3: type 10 in direction 3 paints as type 4 in
    // direction 1, since 3 + 2 = 5 wraps to 1. The tile number stays as it is.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},  {0, 3, 0, 0, 1, 0},  {10, 0, 0, 4, 2, 0},
        {10, 3, 0, 4, 1, 0}, {12, 1, 0, 9, 3, 0}, {15, 2, 0, 6, 0, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt7, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // Types from the gaps between the painted ranges, with 154 the first past the census length of
    // 154 types. The last four are the first tile past pieces of seven, four, five and four tiles.
    const Tile cases[] = {{5, 0},   {7, 0},   {8, 0},   {11, 0},  {13, 0},  {14, 0},  {18, 0},
                          {34, 0},  {99, 0},  {107, 0}, {143, 0}, {149, 0}, {152, 0}, {154, 0},
                          {216, 0}, {255, 0}, {17, 7},  {43, 4},  {133, 5}, {141, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt7, CheckerboardColumnsLeaveTheRestOfTheOneTilePieces) {
    // These are the painted one-tile types except stations 1 to 3, which stand on two columns and
    // are tested below.
    ExpectAlternateColumns({0, 4, 6, 9, 10, 12, 15}, {0, 1, 2, 3});
}

TEST_F(Rt7, StationsLayAPlainTrackSpriteOverTheFloor) {
    // The entrance is on the tile beside the painted one and the exit four columns away, out of
    // its reach.
    SetStation(0, Key(COL, ROW - 1), Key(COL + 4, ROW));
    // The track is a plain sprite, so the child under it keeps the floor's box (0, 2, h).
    Station(2, 0);
    // The track image is 0x6F42, the one type 0 takes only with the lift, though no lift is set
    // here. The order of the calls matters: floor box, then the track sprite, then the child,
    // whose bounds of K are the ones kept from the floor.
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
    // The element's base is (LAND + 4) * 8, and the casts match the 16-bit height field.
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t((LAND + 4) * 8 + 32));
    TileElement* e = Set(3, 2);
    // The 40 has to be written after preparing and before painting, so that the painter finds a
    // height above its own 32 and must leave it.
    PaintPrepare(e);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height = uint16_t((LAND + 4) * 8 + 40);
    PaintRun(e);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t((LAND + 4) * 8 + 40));
    // Station indices past the ride's four match nothing.
    SetStation(0, Key(COL, ROW - 1), Key(COL, ROW - 1));
    // Entrance and exit of station 0 are both on the neighbouring tile now, yet station 5 must not
    // take them for its own: the pattern has station-next, which the matching station 0 did not.
    Station(2, 0, false, 5);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | child | metal | metal | block | tunnel | station-next | ..."));
}

TEST_F(Rt7, FamiliesOfSeveralTiles) {
    // Tiles of one piece do different work: some carry a picture and a column, some only a column
    // or blocked segments, and some only raise the general height. That height may differ within a
    // piece, as type 150 in direction 0 has +64 at tile 0 and +72 at tiles 1 and 3. For the lift,
    // type 141 at tile 1 goes from 0x6F7C to 0x6F8C, while its tile 3 has no picture to change.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        // Seven-tile turn and shifts: plain sprites 2 high, the general at 48.
        {17, 0, 0, false,
         "spr T|0x6F1E z+24 o0,6 l32,20,2 | block 2,4,5,6,7 | metal s4 t1 e0 z+30 | tunnel 0 +0 t0 | gen +48"},
        {16, 0, 0, false,
         "spr T|0x6F27 z+24 o0,6 l32,20,2 | block 0,4,6,7,8 | metal s4 t1 z+30 | tunnel 0 +0 t0 | gen +48"},
        {16, 2, 4, false, "gen +48"},
        {17, 3, 0, true, "spr T|0x6F2D o6,0 l20,32,2 | block 0,4,5,7,8 | metal s4 t2 | tunnel 1 +0 t0 | gen +48"},
        {38, 2, 0, false, "spr T|0x6F39 o0,6 l32,20,2 | block 3,4,6,7 | metal s4 t1 z+30 | gen +48"},
        {38, 2, 3, false, "spr T|0x6F36 | block 0,4,6,7 | metal s4 t1 | tunnel 0 +0 t0 | gen +48"},
        {38, 2, 2, false, "spr T|0x6F37 z+24 o0,0 l32,26,2 | block 0,1,4,5,6,7 | metal s5 t1 z+30 | gen +48"},
        {39, 1, 1, false, "spr T|0x6F40 o6,0 l26,32,2 | block 1,3,4,5,7,8 | metal s7 t2 | gen +48"},
        {39, 3, 0, false, "spr T|0x6F3E | block 0,4,5,8 | metal s4 t2 | tunnel 1 +0 t0 | gen +48"},
        // The quarter turn: boxes 4 high, the general at 32.
        {43, 0, 3, false, "spr T|0x6F52 o6,0 l20,32,4 | block 1,4,5,6,8 | metal s4 t2 | tunnel 1 +0 t0 | gen +32"},
        {43, 0, 1, false, "gen +32"},
        {42, 1, 2, false, "spr T|0x6F57 z+24 o0,0 l16,16,4 | block 0,4,5,6 | gen +32"},
        // Five-tile turns: boxed, tile 3 only takes segments, the column's type by the painter's direction.
        {133, 0, 0, false,
         "box T|0x6F6C z+24 o0,0 l32,20,2 b0,6,0 | block 4,6,7,8 | metal s4 t1 z+30 | tunnel 0 +0 t0 | gen +48"},
        {133, 1, 4, false, "box T|0x6F73 l18,16,2 b16,0,0 | block 1,3,4,5,6,7,8 | metal s1 t2 z+30 | gen +48"},
        {133, 2, 3, false, "block 2,4,6,8 | gen +48"},
        {134, 2, 2, false, "box T|0x6F66 l28,28,2 b4,2,0 | block 2,3,4,7,8 | gen +48"},
        {135, 0, 0, false, "box T|0x6F67 l16,18,2 b0,16,0 | block 1,2,4,5,6,7,8 | metal s2 t1 | gen +48"},
        {135, 3, 4, false, "box T|0x6F60 l20,32,2 b6,0,0 | block 4,5,6,8 | metal s4 t2 z+30 | gen +48"},
        {136, 0, 0, false, "box T|0x6F7B l16,16,2 b0,16,0 | block 0,2,4,5,6,7,8 | metal s2 t2 z+30 | gen +48"},
        {136, 0, 4, false, "box T|0x6F78 | block 4,5,6,8 | metal s4 t2 | tunnel 1 +0 t0 | gen +48"},
        // Diagonals: every image 16 on with the lift; 147's direction 0 column is a simple one.
        {141, 0, 1, true, "box T|0x6F8C z+24 o-16,-16 l32,32,2 b-16,-16,0 | block 0,4,5,6 | gen +48"},
        {141, 0, 1, false, "box T|0x6F7C | block 0,4,5,6 | gen +48"},
        {141, 0, 3, true, "block 1,4,5,7 | metal s1 t1 e0 z+30 | gen +48"},
        {147, 0, 3, false, "block 1,4,5,7 | metalS s1 t1 z+36 | gen +72"},
        {147, 1, 3, false, "box T|0x6F85 b-16,-16,8 | block 0,4,5,6 | metal s0 t2 z+36 | gen +72"},
        {150, 0, 1, true, "box T|0x6F96 b-16,-16,8 | block 0,4,5,6 | gen +72"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +64"},
        {150, 0, 3, false, "block 1,4,5,7 | metal s1 t1 z+36 | gen +72"},
        {148, 3, 3, false, "block 3,4,7,8 | metal s3 t2 z+42 | gen +72"},
        {148, 3, 0, true, "box T|0x6F99 b-16,-16,16 | block | gen +72"},
        {153, 2, 2, true, "box T|0x6F90 b-16,-16,8 | block | gen +64"},
        {144, 2, 3, false, "block | metal s2 t1 z+34 | gen +64"},
        {142, 1, 3, false, "box T|0x6F89 b-16,-16,16 | block | metal s0 t2 z+42 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// Only the diagonals take lift images, on their sprite tile.
TEST_F(Rt7, LiftImagesOfTheFamiliesOfSeveralTiles) {
    // The tile counts must follow the census: 14 + 16 + 20 + 28 = 78 tiles in four directions are
    // its 312 entries. Too small a count would leave tiles unchecked.
    struct Family {
        int type, tiles;
    } families[] = {{16, 7},  {17, 7},  {38, 4},  {39, 4},  {42, 4},  {43, 4},  {133, 5}, {134, 5}, {135, 5},
                    {136, 5}, {141, 4}, {142, 4}, {144, 4}, {147, 4}, {148, 4}, {150, 4}, {153, 4}};
    for (const Family& f : families)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < f.tiles; ++s) {
                SCOPED_TRACE(std::to_string(f.type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                // Types from 141 up are the diagonals in this list. By the cases above, their
                // picture is on tile 1 in direction 0, tile 3 in direction 1, tile 2 in direction
                // 2 and tile 0 in direction 3.
                const bool lift_images = f.type >= 141 && s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d];
                // Checks both ways: the lift must change the picture tile, and must change nothing
                // on the others, which covers columns, segments, tunnels and heights too.
                EXPECT_EQ(Piece(f.type, d, s, true) != Piece(f.type, d, s, false), lift_images);
            }
}
