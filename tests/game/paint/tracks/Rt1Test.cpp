/*
 * Paints single tiles of ride type 1's track and compares the recorder's log with short text
 * patterns. A tile goes through Set and then Paint, with element flags changed between the two, or
 * through Piece in one call; the log then tells of the latest paint, so a test matches it before
 * painting again. The census and the sweep cover the ride type broadly, and the tests after them
 * pin chosen cases. Stations, rotation and the painted land are fixture state that lasts from one
 * paint to the next, which makes the order of steps matter in the station test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/Rt1Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

// The recorder's text of a track image: "T|0x62DA" for 25306.
std::string T(uint32_t index) {
    // Room for the longest result: four characters of prefix, eight hex digits of a 32-bit index
    // and the terminator make 13.
    char text[16];
    std::snprintf(text, sizeof text, "T|0x%X", unsigned(index));
    return text;
}

class Rt1 : public TrackElementFixture {
protected:
    Rt1() : TrackElementFixture(1) {}

    // Paints one station tile. The entrance and exit go to station 0 whatever `station` is, for
    // that index is written to the track element alone; passing 5 therefore gives a tile whose
    // station is not the one holding the entrance. The state must be complete before Paint, which
    // comes last.
    std::string Station(int type, int d, uint16_t entrance, uint16_t exit, int station = 0) {
        SetStation(0, entrance, exit);
        TileElement* e = Set(type, d);
        track_element_set_station(e, station);
        Paint(e);
        return m_Log.Text();
    }
};

}  // namespace

// The same expectation as in Rt1Complete; the false here is the one difference between the two
// runs.
TEST_F(Rt1, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt1_census(), false)); }

// Track type 114's plate keeps its own colour bits in ghost drawing.
TRACK_PAINT_SWEEP_TEST(Rt1, 1, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt1, TypesOutsideTheTableDrawNothing) {
    // The first three ranges are gaps between the census's painted ranges, such as 50 to 55
    // between 49 and 56. The last starts at 217, the census's length and so the first index past
    // the table, and ends at 255, the largest value of a byte.
    for (const auto& [first, last] : {std::pair{50, 55}, std::pair{62, 86}, std::pair{95, 98}, std::pair{217, 255}})
        for (int type = first; type <= last; ++type)
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
                EXPECT_EQ(Piece(type, d), "");
                // An empty log does not show that the support state was left alone, so the general
                // height is read as well: it must still be at the land, LAND * 8.
                EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
            }
    // Tiles past a piece's count.
    const Tile past[] = {{17, 7}, {38, 4}, {35, 15}};
    // The reuse cases below reach tile 6 of type 17 and tile 3 of type 38, so 7 and 4 are the
    // first tiles past them.
    ExpectNothing(past);
}

TEST_F(Rt1, ReusedEntriesDrawTheirSourcesTiles) {
    // Type, direction and tile of the reusing piece, then the same three of its source. A piece
    // run from its other end counts its tiles backwards: type 38 turned from direction 2 to 0
    // swaps tiles 0 and 3, and tile 0 of type 16 in direction 3 is tile 6 of type 17 in direction
    // 0.
    const Reuse cases[] = {
        {99, 2, 0, 99, 0, 0}, {99, 3, 0, 99, 1, 0}, {216, 2, 0, 216, 0, 0}, {216, 3, 0, 216, 1, 0},
        {16, 0, 2, 17, 1, 5}, {10, 1, 0, 4, 3, 0},  {38, 2, 0, 38, 0, 3},   {38, 2, 3, 38, 0, 0},
        {16, 3, 0, 17, 0, 6}, {36, 1, 4, 35, 2, 1}, {34, 0, 0, 37, 1, 6},   {33, 1, 0, 32, 3, 0},
        {15, 0, 0, 6, 2, 0},  {12, 3, 0, 9, 1, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt1, PiecesOfEachFamily) {
    // One painted tile and the pattern for its log. A pattern may give a part by its first word
    // alone, as in `block`, or with the fields that matter to the case, and a closing `...` leaves
    // the rest of the log open. Parts are listed in the order they are drawn, so a changed order
    // fails too.
    struct Case {
        int type, d, s;
        // Can change the image and not just its colour: tile 1 of type 141 draws 25800 with it and
        // 25738 without, and tile 1 of type 149 draws 25826 and 25764, both 62 apart.
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 2, 0, true,
         "spr " + T(25500) + " z+0 o0,6 l32,20,4 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 0, 0, true, "spr " + T(25430) + " | ..."},
        {10, 0, 0, false, "spr " + T(25282) + " | metalA s4 t0 e8 | block 4,6,7 | tunnel 0 +8 t2 | gen +56"},
        {16, 3, 0, false,
         "spr " + T(25306) + " o6,0 l20,32,4 | metal s4 t0 e0 | block 1,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {17, 0, 1, false, "gen +32"},
        {35, 0, 4, true, "gen +72"},
        {35, 2, 3, true, "spr " + T(25472) + " | block 3,4,7,8 | gen +64"},
        {38, 2, 0, false, "spr " + T(25421) + " o0,6 l32,20,4 | metal s4 t0 e0 | block 3,4,6,7 | gen +32"},
        {38, 1, 1, false, "spr " + T(25424) + " | metal s6 t0 e1 | block 0,2,4,5,6,8 | gen +32"},
        {7, 1, 0, true,
         "box " + T(25458) + " o6,0 l10,32,44 b10,0,0 | box " + T(25449) +
             " l2,32,44 b4,0,0 | metalA s4 t0 e12 | block 4,5,8 | tunnel 1 +24 t2 | gen +72"},
        {5, 2, 0, false,
         "box " + T(25283) + " o0,6 l1,10,76 b29,10,0 | metalA s4 e32 | block | tunnel 0 +56 t2 | gen +104"},
        {23, 2, 6, false, "box " + T(25516) + " o0,0 l1,32,27 b27,0,0 | metal s4 | block 2,4,5,8 | gen +32"},
        {23, 3, 0, false,
         "box " + T(25517) + " l20,32,4 b6,0,0 | box " + T(25523) + " l1,32,27 b27,0,0 | metal s4 | ..."},
        {48, 0, 0, true,
         "spr " + T(25601) + " o0,6 l32,20,4 | metal s4 t0 e8 | block 0,4,6,7 | tunnel 0 +8 t2 | gen +72"},
        {47, 2, 3, false, "spr " + T(25587) + " | metal s4 t0 e10 | block 2,4,5,8 | gen +72"},
        {40, 2, 5, true, "gen +48"},
        {40, 0, 3, false, "spr " + T(25527) + " z+32 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +48"},
        {45, 2, 2, false, "box " + T(25575) + " l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {57, 0, 3, false, "spr " + T(25622) + " | metal s4 t0 e8 | block 4,6,7 | tunnel 0 -8 t1 | gen +56"},
        {57, 0, 0, false, "spr " + T(25625) + " z+32 | block 4,6,7 | tunnel 0 +0 t0 | gen +48"},
        {58, 2, 0, false, "box " + T(25644) + " l32,20,4 b0,6,4 | block 3,4,6,7,8 | metal s4 t0 e0 z+0 | gen +48"},
        {61, 3, 2, false, "box " + T(25644) + " | block | metal | gen +48"},
        {58, 0, 2, false, "box " + T(25640) + " b6,0,24 | block 1,4,5,7,8 | metal s4 t0 e0 z+35 | gen +48"},
        {58, 0, 1, false, "box " + T(25639) + " l20,20,4 b6,6,10 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {88, 0, 0, false,
         "box " + T(25872) + " o0,0 l32,20,4 b0,6,0 | metal s4 t0 e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {88, 0, 3, false,
         "box " + T(25874) + " l20,32,4 b6,0,0 | metal s4 t0 e6 | block 1,4,5,7,8 | tunnel 1 +8 t0 | gen +32"},
        {88, 0, 7, false,
         "box " + T(25877) + " | box " + T(25884) + " l32,1,27 b0,27,0 | metal s4 e6 | block | tunnel 0 +8 | gen +32"},
        {87, 0, 0, true,
         "box " + T(25891) + " | box " + T(25898) + " | metal s4 e2 | block | tunnel 0 +0 t0 | gen +32"},
        {92, 1, 4, false, "gen +32"},
        {146, 1, 3, false,
         "box " + T(25759) + " o-16,-16 l16,16,4 b0,0,0 | metalS s0 t0 e21 | block 0,4,5,6 | gen +72"},
        {151, 3, 0, false, "box " + T(25759) + " o-16,-16 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +72"},
        {141, 0, 1, true, "box " + T(25800) + " o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, false, "box " + T(25738) + " | block | gen +32"},
        {141, 0, 3, false, "metal s1 t0 e0 | block 1,4,5,7 | gen +32"},
        {143, 1, 3, false, "box " + T(25763) + " | metalS s0 e36 | block 0,4,5,6 | gen +104"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +48"},
        {150, 0, 1, false, "box " + T(25748) + " | block | gen +56"},
        {149, 0, 1, true, "box " + T(25826) + " | block 0,4,5,6 | gen +104"},
        {149, 0, 1, false, "box " + T(25764) + " | block 0,4,5,6 | gen +104"},
        {149, 0, 3, false, "metalS s1 t0 e24 | block 1,4,5,7 | gen +104"},
        {158, 0, 1, true,
         "box " + T(25770) + " o-16,-16 l32,32,4 | box " + T(25774) +
             " o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {167, 2, 2, false, "box " + T(25780) + " | box " + T(25784) + " b-16,-16,35 | block 0,4,5,6 | gen +56"},
        {170, 0, 1, false, "box " + T(25766) + " l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {137, 0, 0, false, "box " + T(25722) + " l32,1,27 b0,27,0 | metal s4 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {137, 0, 3, false, "block 1,4,5,7 | gen +32"},
        {137, 0, 4, false, "box " + T(25725) + " | metal s3 | block 3,4,5,6,7,8 | gen +32"},
        {216, 1, 0, false, "spr " + T(25619) + " o6,0 l20,32,4 | metalA s4 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        // The whole log is printed on failure, since the pattern does not tell which part
        // differed.
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Type 216 with the block closed: the second form.
    TileElement* e = Set(216, 2);
    // The flag has to be on the element before it is painted, so this case goes through Set and
    // Paint and not through Piece. Direction 2 draws direction 0's tile, as the reuse cases show.
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("spr " + T(25620) + " | ..."));
}

// Type 4 in direction 0 has its tunnel 8 below the piece. A base of 2 is a height of 16, which
// leaves 8, and the shift drops that remainder to 0; a rounding division would give 1.
TEST_F(Rt1, TunnelHeightIsInSixteens) {
    TileElement* e = Set(4, 0);
    tile_element_set_base(e, 2);  // h 16: (16 - 8) >> 4
    Paint(e);
    // Asserted, not just expected: the first entry means something only when a tunnel was pushed.
    ASSERT_EQ(g_PaintTunnels.m_LeftCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, 0);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 1);
}

TEST_F(Rt1, OneTilePiecesStandOnAlternateTiles) { ExpectAlternateColumns({0, 4, 9, 18, 24, 99}, {0, 1}); }

// Two things in the log tell whether the tile beside is an opening. With the entrance there the
// near platform is 0x5781 and no `station-next` is logged; without it `station-next` comes first
// and the near platform is 0x5783.
TEST_F(Rt1, StationsTestTheTileBesideTheirNearPlatform) {
    const uint16_t near_x = Key(COL, ROW - 1);  // direction 0, rotation 0
    Station(2, 0, near_x, RIDE_TILE_NONE);
    EXPECT_TRUE(
        m_Log.Matches("station-images f0 | box " + T(25614) +
                      " o0,6 l32,20,2 b0,6,3 | spr 3|0x57C1 l32,32,2 | "
                      "metal s5 t0 e0 | metal s8 t0 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
                      "spr S|0x5781 z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr S|0x5781 z+9 o0,24 | "
                      "spr S|0x578B z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | spr S|0x578D z+11 o31,0 l1,8,8 | "
                      "gen +32"));
    const std::string beside = m_Log.Text();
    // Another station's entrance there is no opening.
    SetStation(1, near_x, RIDE_TILE_NONE);
    // Station rewrites station 0 and leaves station 1 as just set, so the tile beside does hold an
    // entrance during this paint, though not one of this element's station.
    Station(2, 0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5783 | station-wall | spr S|0x5781 | ..."));
    // Rotation 1: the near neighbour of direction 0 is x + 1.
    m_Rotation = 1;
    // Taken away by hand, because the Station helper would leave it standing for the cases below.
    SetStation(1, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Direction 3 seen from rotation 1 is (3 + 1) & 3 = 0, so the tile is viewed as in the first
    // case while its neighbour on the map is another one.
    Station(3, 3, Key(COL + 1, ROW), RIDE_TILE_NONE);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | spr S|0x5781 | ..."));
    m_Rotation = 0;
    // Station indices 4-7 match nothing.
    Station(3, 0, near_x, RIDE_TILE_NONE, 5);
    // The entrance of station 0 does lie at near_x, but the element names station 5, so
    // `station-next` is back.
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | ..."));
    // The land not painted first: no roof, but the end piece.
    m_LandPainted = false;
    // For direction 1 the tile beside is x - 1. The entrance there keeps `station-next` out of the
    // log, so the missing roof is due to the land alone.
    Station(1, 1, Key(COL - 1, ROW), RIDE_TILE_NONE);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(25619) +
                              " | spr | metal | metal | block | tunnel | spr S|0x5782 | station-wall | "
                              "spr S|0x5782 | spr S|0x5798 z+11 o0,31 l8,1,8 | gen +32"));
}

// Byte 5 of the element picks the third post: 0x10 gives 25668 (0x6444) and 0 gives 25664
// (0x6440). The first two posts stay 0x6446 in both cases.
TEST_F(Rt1, PlateTrackCountsDownOnItsThirdPost) {
    for (const auto& [byte5, post] : {std::pair{0x10, 25668u}, std::pair{0x00, 25664u}}) {
        SCOPED_TRACE(byte5);
        TileElement* e = Set(114, 0);
        e->m_Bytes[5] = uint8_t(byte5);
        Paint(e);
        EXPECT_TRUE(
            m_Log.Matches("tunnel 0 +0 t0 | spr 3|0x57C7 l32,32,2 | metal s5 t0 | metal s8 t0 | "
                          "block 0,1,2,3,4,5,6,7,8 | box " +
                          T(25276) +
                          " o0,6 l32,20,2 b0,6,3 | spr 3|0x6446 z+3 o26,0 l1,1,20 | "
                          "spr 3|0x6446 z+3 o26,31 | spr 3|0x" +
                          [](uint32_t i) {
                              // Bare hex digits, because the pattern already holds the `3|0x`
                              // before them and T would add its own prefix. The two posts need
                              // four digits, well within the eight bytes.
                              char t[8];
                              std::snprintf(t, sizeof t, "%X", unsigned(i));
                              return std::string(t);
                          }(post) +
                          " z+3 o6,0 l1,1,20 | gen +48"))
            << m_Log.Text();
    }
    // A ghost keeps the plate's own colour.
    TileElement* e = Set(114, 1);
    // Set before Paint, as the image word is made while painting. 0x57C7 is 22471, the image that
    // the sweep's options name as an exception.
    tile_element_set_ghost(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("tunnel 1 | spr 0x200057C7 | ..."));
}
