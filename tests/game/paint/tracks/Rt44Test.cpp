/*
 * Paints pieces of ride type 44 tile by tile and compares the logged calls with expected text,
 * from level and sloping track through stations, turns, curves and diagonals to upright track and
 * the countdown signal. The larger tests are tables: a row gives type, direction and, where
 * needed, tile and chain, Piece paints it, and m_Log is matched against the row's pattern. Tests
 * that need more than Piece offers place an element with Set, alter it and call Paint. Rotation,
 * stations and the land flag outlast a paint, so a test restores or overwrites them where a later
 * case depends on them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/paint/paint_scenery.h"
#include "tests/game/paint/tracks/Rt44Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt44 = TrackRideTypeFixture<44>;

// Spells an image as colour, bar and hexadecimal index: image("T", 17181) gives T|0x431D. The bar,
// the prefix and eight digits take 11 characters and the terminator one, so a colour name of up to
// 20 characters fits the buffer; snprintf would cut a longer one short.
std::string image(const char* colour, uint32_t index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s|0x%X", colour, index);
    return buf;
}
std::string T(uint32_t index) { return image("T", index); }
std::string S(uint32_t index) { return image("S", index); }

}  // namespace

TEST_F(Rt44, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt44_census(), false)); }

// Image 22471 is 0x57C7, the floor sprite of type 114. It is named here as a range of one because
// it does not follow the usual colouring, as the ghost case in CountdownSignalAndFloor shows.
TRACK_PAINT_SWEEP_TEST(Rt44, 44, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt44, TypesWithoutPaintersDrawNothing) { ExpectNothing({{50, 0}, {61, 0}, {100, 0}, {215, 0}, {253, 0}}); }

TEST_F(Rt44, SingleTiles) {
    // Plain level track has two pictures, one an axis, so directions 0 and 2 share 17181 and
    // directions 1 and 3 share 17182. With the chain it has four, 17523 to 17526, because the
    // chain's direction shows. Type 18 has no chain picture: its two rows name the same images,
    // 17193 and 17201.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box " + T(17181) +
             " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t3 e0 z+0 cS | block 4,6,7 | tunnel 0 +0 t6 | "
             "gen +32"},
        {0, 1, false, "box " + T(17182) + " l20,32,4 b6,0,0 | metalA s4 t3 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {0, 2, false, "box " + T(17181) + " | ..."},
        {0, 3, false, "box " + T(17182) + " | ..."},
        {0, 0, true, "box " + T(17523) + " | ..."},
        {0, 1, true, "box " + T(17524) + " | ..."},
        {0, 2, true, "box " + T(17525) + " | ..."},
        {0, 3, true, "box " + T(17526) + " | ..."},
        {7, 1, true,
         "box " + T(17540) + " l20,32,4 b6,0,0 | box " + T(17543) +
             " l1,32,67 b27,0,0 | metalA s4 t3 e12 | block 4,5,8 | tunnel 1 +24 t8 | gen +72"},
        {7, 1, false, "box " + T(17246) + " | box " + T(17249) + " | ..."},
        {4, 0, true, "box " + T(17535) + " | metalA t3 e8 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {5, 0, false, "box " + T(17257) + " l32,20,4 | metalA t3 e32 | block | tunnel 0 -8 t7 | gen +104"},
        {5, 1, false, "box " + T(17258) + " l1,32,99 b27,0,0 | metalA t3 e32 | block | tunnel 1 +56 t8 | gen +104"},
        {9, 2, true, "box " + T(17533) + " | metalA t3 e6 | block | tunnel 0 +8 t14 | gen +40"},
        {99, 1, false, "box " + T(17184) + " l20,32,4 | metalA t3 | block | tunnel 1 +0 t6 | gen +32"},
        {99, 2, true, "box " + T(17183) + " l32,20,4 | ..."},
        {216, 3, false, "box " + T(17186) + " l20,32,4 | ..."},
        // Reversed slopes: type 10 is type 4 turned by two.
        {10, 0, false, "box " + T(17243) + " | metalA t3 e8 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {15, 1, true, "box " + T(17530) + " | metalA t3 e3 | block | tunnel 1 +0 t6 | gen +48"},
        {18, 0, false,
         "box " + T(17193) + " l32,20,4 b0,6,0 | box " + T(17201) +
             " l32,1,27 b0,27,0 | metalA s4 t3 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {18, 0, true, "box " + T(17193) + " | box " + T(17201) + " | metalA | ..."},
        {21, 0, false, "box " + T(17195) + " | metalA t3 | block | tunnel 0 | gen +32"},
        {25, 3, false,
         "box " + T(17214) + " | box " + T(17216) + " l1,32,35 | metalA t3 e3 | block | tunnel 1 +0 t6 | gen +48"},
        {27, 2, false, "box " + T(17225) + " | box " + T(17227) + " | metalA t3 e6 | block | tunnel 0 +8 t14 | ..."},
        {31, 0, false, "box " + T(17207) + " | metalA t3 e3 | block | tunnel 0 +0 t8 | gen +48"},
        {32, 0, false, "box " + T(17229) + " l32,1,27 b0,27,0 | metalA t3 | block | tunnel 0 | gen +32"},
        {33, 0, false, "box " + T(17231) + " l32,20,4 b0,6,0 | metalA t3 | block | tunnel 0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " chain" : ""));
        // The tile is fixed at 0, since the pieces in this table are matched on their first tile;
        // the trace therefore names just type, direction and chain.
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt44, BlockElementsShowTheOccupiedBlockWhateverTheChain) {
    // Type 1 is a station piece, so the station is given neither entrance nor exit before
    // painting, which keeps its platform the same through the loops.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    for (int type : {1, 216})
        for (bool lift : {false, true})
            for (int d : {0, 1, 2}) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + (lift ? " chain" : ""));
                // Type 1 logs its station images before the track box, while type 216 starts with
                // the box, so the shared image check needs a different opening for each.
                const std::string head = type == 1 ? "station-images | box " : "box ";
                TileElement* e = Set(type, d);
                track_element_set_lift(e, lift);
                Paint(e);
                // Only the axis counts in d & 1: directions 0 and 2 show 17185 and direction 1
                // shows 17186. Closing the block adds two, giving 17187 and 17188. The chain flag
                // has no part in either sum.
                EXPECT_TRUE(m_Log.Matches(head + T(17185 + uint32_t(d & 1)) + " | ...")) << m_Log.Text();
                track_element_set_block_closed(e, true);
                // The same element is painted again after just the closed flag has changed, so a
                // changed picture can come from that flag alone.
                Paint(e);
                EXPECT_TRUE(m_Log.Matches(head + T(17187 + uint32_t(d & 1)) + " | ...")) << m_Log.Text();
            }
}

// Level track, slopes and banked track log their column as metalA in the table above, unlike the
// plain metal of stations and turns. Whether such a column stands depends on the tile's place,
// which a table of single pieces does not vary, so it is tested separately here.
TEST_F(Rt44, ColumnsOnAlternateTiles) { ExpectAlternateColumns({0, 4, 5, 7, 18, 32, 99, 216}, {0, 1}); }

TEST_F(Rt44, Stations) {
    // The two columns stand on either side of the track: segments 5 and 8 for a station along x, 6
    // and 7 for one along y. The track box starts 3 above the base, over a platform sprite taken
    // from colour 3. The image is 17191 or 17192 for types 2 and 3, and the block picture 17186
    // for type 1 in direction 1.
    struct Case {
        int type, d;
        uint16_t exit;
        std::string expected;
    } cases[] = {
        // The exit beside the far platform: its first image, the station image kept.
        {3, 0, Key(COL, ROW - 1),
         "station-images ride3 f0 | box " + T(17191) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + image("3", 22465) +
             " z+0 o0,0 l32,32,2 | metal s5 t3 e0 | metal s8 t3 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
             "spr " +
             S(22455) + " z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr " + S(22451) +
             " z+9 o0,24 l32,8,2 | spr " + S(22409) + " z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | gen +32"},
        {2, 0, RIDE_TILE_NONE,
         "station-images | box " + T(17191) + " | spr | metal | metal | block | tunnel | station-next | spr " +
             S(22453) + " | station-wall | spr " + S(22451) + " | spr | station-roof | gen +32"},
        {1, 1, RIDE_TILE_NONE,
         "station-images | box " + T(17186) + " l20,32,2 b6,0,3 | spr " + image("3", 22466) +
             " | metal s6 t3 | metal s7 t3 | block | tunnel 1 +0 t6 | station-next | spr " + S(22454) +
             " o0,0 l8,32,2 | station-wall side1 o9 | spr " + S(22452) + " o24,0 | spr " + S(22410) +
             " o31,0 l1,32,8 | station-roof v2 | gen +32"},
        {3, 3, RIDE_TILE_NONE, "station-images | box " + T(17192) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        // The entrance stays off the map, so the exit alone decides the near edge: 22455 with the
        // exit beside the tile, station-next and 22453 without it.
        SetStation(0, RIDE_TILE_NONE, c.exit);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Seen turned by 180 degrees the tile on the other side is tested.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // The exit is put back first, since the last row cleared it. At rotation 2 the same exit no
    // longer lies on the side that is tested, so the edge falls back to 22453. Rotation must
    // return to 0 before the cases that follow, which count on the unturned view.
    m_Rotation = 2;
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22453) + " | ..."));
    m_Rotation = 0;
    // Another station's exit beside the tile does not count, nor does station index 4.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Station 0 is cleared and the exit given to station 1, on the very tile that mattered before.
    // The piece belongs to station 0, so station-next must still appear.
    SetStation(1, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | ..."));
    for (int station : {4, 7}) {
        SCOPED_TRACE(station);
        // Stations 0 to 3 get an entrance and an exit beside the tile, so an index wrapped into
        // range would be noticed: 4 taken modulo 4 would find station 0, and 7 would find station
        // 3.
        for (int s = 0; s < 4; ++s)
            SetStation(s, Key(COL, ROW - 1), Key(COL, ROW - 1));
        TileElement* e = Set(2, 0);
        // The station index is written into the element by hand, because Piece has no argument for
        // it.
        track_element_set_station(e, station);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | ..."));
    }
    // Stations 1 to 3 are cleared again so that the last case depends on station 0's exit alone.
    for (int s = 1; s < 4; ++s)
        SetStation(s, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Without the land painted first: no near edge, no roof.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    m_LandPainted = false;
    // The exit is beside the tile here, hence 22455 and no station-next. The flag is cleared in
    // the test's last case, so nothing after it has to set it again.
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | spr " + S(22455) +
                              " | station-wall | spr " + S(22451) + " | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt44, Turns) {
    // A mirrored tile can be found by adding one to the direction and counting tiles from the far
    // end. Type 22, direction 0, tile 0 shows 17316 and 17327, just as type 23, direction 1, tile
    // 6 does. Some banked types share everything but the picture with a level one: types 47 and
    // 218 in direction 2, tile 3, both stand on a column at segment 4 with e10 and block 2,4,5,8,
    // but 218 draws a box 1 wide and 35 tall where 47 draws a flat sprite.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        // Mirrored turns are their twins turned by one, tiles reversed.
        {16, 0, 0,
         "box " + T(17296) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t3 e0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {16, 0, 6, "box " + T(17292) + " l20,32,4 b6,0,0 | metal s4 t3 e0 | block 3,4,5,8 | gen +32"},
        {17, 0, 1, "gen +32"},
        {17, 2, 4, "gen +32"},
        {42, 0, 1, "gen +32"},
        {38, 2, 0, "box " + T(17348) + " | metal s4 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, "box " + T(17345) + " | metal s4 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {38, 0, 1, "box " + T(17346) + " l32,26,4 b0,0,0 | metal s5 t3 e0 | block 0,1,4,5,6,7 | gen +32"},
        {38, 1, 1, "box " + T(17350) + " | metal s6 t3 e1 | block | gen +32"},
        {39, 0, 1, "box " + T(17354) + " | metal s8 t3 e0 | block | gen +32"},
        {39, 1, 1, "box " + T(17358) + " | metal s7 t3 e0 | block | gen +32"},
        // The banked turns' thin sides and raised flats.
        {23, 1, 6,
         "box " + T(17316) + " l32,20,4 | box " + T(17327) + " l32,1,27 b0,27,0 | metal s4 | block | tunnel 0 | ..."},
        {23, 2, 0, "box " + T(17317) + " l32,1,27 b0,27,0 | metal s4 t3 e0 | block 1,4,6,7 | gen +32"},
        {23, 2, 2, "box " + T(17318) + " l32,16,2 b0,0,27 | block | gen +32"},
        {23, 2, 5, "box " + T(17320) + " l16,32,2 b0,0,27 | metal s6 t3 e1 | block 0,2,4,5,6,8 | gen +32"},
        {23, 2, 6, "box " + T(17321) + " l1,32,27 b27,0,0 | block 2,4,5,8 | gen +32"},
        {23, 0, 6, "box " + T(17311) + " | metal s4 t3 e0 | block | tunnel 1 +0 t6 | gen +32"},
        {22, 0, 0, "box " + T(17316) + " | box " + T(17327) + " | metal s4 | block | tunnel 0 +0 t6 | gen +32"},
        {45, 3, 0,
         "box " + T(17282) + " l20,32,4 | box " + T(17286) + " l1,32,27 b27,0,0 | metal | block | tunnel 1 | ..."},
        {44, 1, 3, "box " + T(17279) + " l32,1,27 | metal s4 | block 1,4,6,7 | gen +32"},
        {45, 2, 2, "box " + T(17280) + " l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        // Rising and falling turns.
        {36, 0, 0, "box " + T(17370) + " l32,20,4 b0,6,0 | metal s4 t3 e8 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {34, 0, 0, "box " + T(17381) + " | metal s4 t3 e8 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {35, 0, 3, "box " + T(17363) + " l16,16,4 b0,0,0 | block 0,4,5,6 | gen +64"},
        {35, 0, 4, "gen +72"},
        {37, 0, 0, "box " + T(17400) + " | metal s4 t3 e8 | block 2,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {37, 2, 5, "box " + T(17387) + " l16,32,4 | block 0,2,4,5,6,8 | gen +72"},
        {222, 2, 2, "box " + T(18006) + " l1,1,35 b30,30,0 | block 0,1,4,5,6,7 | gen +72"},
        {222, 1, 6, "box " + T(18004) + " l32,1,35 b0,27,0 | metal s4 t3 e8 | block | tunnel 0 +8 t8 | gen +72"},
        {224, 3, 2, "box " + T(18028) + " l1,32,35 b27,0,0 | block 0,2,4,5,6,8 | gen +72"},
        {224, 0, 6, "box " + T(18030) + " l20,32,4 | metal s4 t3 e8 | block | tunnel 1 -8 t7 | gen +72"},
        {221, 0, 0, "box " + T(18015) + " | metal | block | tunnel 0 -8 t7 | gen +72"},
        {47, 0, 0,
         "spr " + T(17401) + " z+0 o0,6 l32,20,4 | metal s4 t3 e8 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {47, 0, 1, "gen +56"},
        {49, 3, 2, "gen +56"},
        {47, 2, 3, "spr " + T(17406) + " o6,0 l20,32,4 | metal s4 t3 e10 | block 2,4,5,8 | gen +72"},
        {218, 2, 3, "box " + T(18056) + " o6,0 l1,32,35 b27,0,0 | metal s4 t3 e10 | block 2,4,5,8 | gen +72"},
        {49, 2, 3, "spr " + T(17414) + " | metal s4 t3 e8 | block | gen +72"},
        {220, 2, 3, "box " + T(18064) + " o6,0 l1,32,35 | metal s4 t3 e8 | block | gen +72"},
        {48, 0, 0, "spr " + T(17404) + " o0,6 | metal s4 t3 e8 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {217, 2, 3, "box " + T(18065) + " o6,0 l1,32,35 | metal | block | tunnel 1 +8 t8 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // These turns have no chain pictures, so setting the flag must leave the pattern true.
        // Painting both ways catches a turn that starts to read it.
        for (bool lift : {false, true}) {
            Piece(c.type, c.d, c.s, lift);
            EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        }
    }
}

// These tiles belong to a turn but have no track over them. They must still set the general
// height, yet log no block entry, so the segments stay as the ground left them.
TEST_F(Rt44, TurnTilesThatDrawNothingKeepTheSegments) {
    for (int type : {16, 17, 22, 23, 34, 35, 221, 224})
        for (int s : {1, 4}) {
            SCOPED_TRACE(std::to_string(type) + " s" + std::to_string(s));
            Piece(type, 3, s);
            // The bound of 24 splits the list: 16, 17, 22 and 23 lie below it and clear 32, while
            // 34, 35, 221 and 224 are sloping turns and clear 72.
            EXPECT_TRUE(m_Log.Matches(type < 24 ? "gen +32" : "gen +72")) << m_Log.Text();
        }
}

TEST_F(Rt44, FiveTileCurves) {
    // Five tiles run from 0 to 4, so a curve followed backwards swaps tile s for 4 - s: 135's tile
    // 4 is 134's tile 0. In the same way type 136, direction 0, tile 4 shows 17595 with tunnel 1,
    // as type 133 does in direction 3 on tile 0. Tile 2 of 135 in direction 2 has no picture but
    // still blocks 3,4,7,8, unlike the empty tiles of the turns above.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        // 135 in direction 2 is 134's direction 0 run backwards.
        {135, 2, 4, "box " + T(17567) + " l32,20,4 b0,6,0 | metal s4 t3 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {135, 2, 0, "box " + T(17570) + " l16,16,4 b16,0,0 | metal s1 t3 e0 | block 1,4,5,6,7,8 | gen +32"},
        {135, 2, 2, "block 3,4,7,8 | gen +32"},
        {138, 0, 1, "box " + T(17600) + " z+0 o0,0 l32,16,4 b0,16,0 | block 2,3,4,6,7,8 | gen +32"},
        {133, 3, 0, "box " + T(17595) + " l20,32,4 | metal s4 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {133, 1, 0, "box " + T(17587) + " | metal s4 | block 4,5,8 | gen +32"},
        {137, 0, 0, "box " + T(17615) + " l32,1,27 b0,27,0 | metal s4 | block | tunnel 0 +0 t6 | gen +32"},
        {137, 1, 4, "box " + T(17622) + " l18,16,1 b16,0,27 | metal s1 t3 e0 | block | gen +32"},
        {138, 2, 2, "box " + T(17609) + " l28,28,1 b4,4,27 | block 2,3,4,7,8 | gen +32"},
        {138, 3, 0, "box " + T(17611) + " l1,32,27 b27,0,0 | metal s4 | block | tunnel 1 +0 t6 | gen +32"},
        {136, 0, 4, "box " + T(17595) + " | metal s4 | block | tunnel 1 +0 t6 | gen +32"},
        {140, 1, 1, "box " + T(17617) + " | block | gen +32"},
        {139, 0, 3, "box " + T(17608) + " l34,16,1 b0,0,27 | block 0,1,4,5,6,7 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // Chain on or off, the same pattern has to hold, because the five-tile curves have no
        // chain pictures.
        for (bool lift : {false, true}) {
            Piece(c.type, c.d, c.s, lift);
            EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        }
    }
}

TEST_F(Rt44, Diagonals) {
    // A diagonal piece covers four tiles, but in these rows its picture comes from one of them:
    // tile 1 in direction 0, 3 in direction 1, 2 in direction 2 and 0 in direction 3. The offset
    // of -16,-16 with a 32 by 32 box from -16 to 16 centres it on the tile's origin. The column
    // stands on tile 3 in each direction, at segment 1, 0, 2 or 3 for directions 0 to 3. Tile 3 in
    // direction 1 thus logs both a picture and a column.
    struct Case {
        int type, d, s;
        // The chain is part of the row because some diagonals change picture with it: type 142,
        // direction 0, tile 1 goes from 17837 to 17907.
        bool lift;
        // The e figure of the column can depend on the direction too. Type 143 has 32 in
        // directions 0 and 2 but 36 in 1 and 3, and type 149 has 24 and 28, so the rows check the
        // four directions one by one.
        std::string expected;
    } cases[] = {
        {142, 0, 1, true, "box " + T(17907) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +56"},
        {142, 0, 1, false, "box " + T(17837) + " | block 0,4,5,6 | gen +56"},
        {142, 0, 3, true, "metalS s1 t3 e8 | block 1,4,5,7 | gen +56"},
        {142, 1, 3, false, "box " + T(17838) + " | metalS s0 t3 e8 | block 0,4,5,6 | gen +56"},
        {142, 0, 0, true, "block 2,4,6,8 | gen +56"},
        {143, 0, 3, false, "metalS s1 t3 e32 | block | gen +104"},
        {143, 1, 3, false, "box | metalS s0 t3 e36 | block | gen +104"},
        {143, 2, 3, false, "metalS s2 t3 e32 | ..."},
        {143, 3, 3, false, "metalS s3 t3 e36 | ..."},
        {149, 0, 3, false, "metalS s1 t3 e24 | ..."},
        {149, 1, 3, false, "box " + T(17852) + " | metalS s0 t3 e28 | ..."},
        {149, 2, 3, false, "metalS s2 t3 e24 | ..."},
        {149, 3, 3, false, "metalS s3 t3 e28 | ..."},
        {141, 0, 3, false, "metal s1 t3 e0 | block | gen +32"},
        {146, 1, 3, true, "box " + T(17916) + " o-16,-16 l16,16,4 b0,0,0 | metalS s0 t3 e21 | ..."},
        {151, 3, 0, false, "box " + T(17846) + " l16,16,4 b0,0,0 | block | gen +72"},
        {154, 2, 2, false, "box " + T(17855) + " l32,32,5 | block | gen +64"},
        {157, 2, 2, true, "box " + T(17923) + " l32,32,5 | block | gen +64"},
        {170, 0, 1, true, "box " + T(17861) + " l32,32,1 b-16,-16,27 | block | gen +32"},
        {171, 2, 2, false, "box " + T(17861) + " l32,32,1 b-16,-16,27 | block | gen +32"},
        {171, 0, 1, true, "box " + T(17863) + " l32,32,4 b-16,-16,0 | block | gen +32"},
        // Banking diagonals: the layer in one direction only.
        {160, 0, 1, true,
         "box " + T(17872) + " l32,32,4 | box " + T(17874) + " o-16,-16 l32,32,1 b-16,-16,27 | block | gen +32"},
        {160, 2, 2, false, "box " + T(17870) + " | block 0,4,5,6 | gen +32"},
        {158, 1, 3, false, "box " + T(17866) + " | metal s0 t3 e0 | block 0,4,5,6 | gen +32"},
        {158, 0, 1, false, "box " + T(17865) + " | box " + T(17869) + " b-16,-16,27 | block | gen +32"},
        {164, 0, 3, false, "metalS s1 t3 e4 | block | gen +56"},
        {162, 0, 3, false, "metalS s1 t3 e0 | block | gen +48"},
        {169, 0, 1, false, "box " + T(17887) + " | block | gen +48"},
        {169, 2, 2, false, "box " + T(17885) + " | box " + T(17889) + " b-16,-16,35 | block | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " chain" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt44, LargeCurvesAndTallElements) {
    // Elements that share pictures are matched by tile arithmetic. In a half turn tile 4 of one
    // direction is tile 0 of the next, so type 88 shows 17420 on both. A ten-tile element run
    // backwards swaps tile s for 9 - s: tile 9 of type 40 in direction 2 stands for tile 0 of
    // direction 0, with 17631. Type 91 ends on tile 13 with 17467, where type 94 begins.
    struct Case {
        int type, d, s;
        // The general height belongs to the tile, not the element: type 40 clears 168 on tile 2,
        // where a sprite 120 tall stands, but 48 on tile 3 and 56 on tile 9.
        std::string expected;
    } cases[] = {
        // Half turns: the second half of direction d is the first of d + 1.
        {88, 1, 0, "box " + T(17420) + " l20,32,4 b6,0,0 | metal s4 t3 e2 | block 3,4,5,7,8 | gen +32"},
        {88, 0, 4, "box " + T(17420) + " | metal s4 t3 e2 | block 3,4,5,7,8 | gen +32"},
        {89, 0, 0,
         "box " + T(17422) + " l32,20,4 | box " + T(17429) +
             " l32,1,27 b0,27,0 | metal s4 t3 e6 | block 0,4,5,6,7 | tunnel 0 +8 t6 | gen +32"},
        {87, 3, 7, "box " + T(17440) + " | box " + T(17444) + " | metal s4 t3 e6 | block | tunnel 1 +8 t6 | gen +32"},
        {90, 0, 0, "box " + T(17431) + " | metal s4 t3 e6 | block 2,4,6,7,8 | tunnel 0 +8 t6 | gen +32"},
        {88, 2, 1, "gen +32"},
        {92, 1, 6, "box " + T(17454) + " | box " + T(17465) + " | metal s4 t3 e3 | block | tunnel 0 +8 t6 | gen +32"},
        {94, 1, 6, "box " + T(17476) + " | box " + T(17487) + " | metal s4 t3 e1 | block | tunnel 0 +0 t6 | gen +32"},
        {94, 0, 0, "box " + T(17467) + " | metal s4 t3 e7 | block | tunnel 0 +8 t6 | gen +32"},
        {92, 0, 4, "gen +32"},
        {91, 0, 13, "box " + T(17467) + " | metal s4 t3 e7 | block 2,4,6,7,8 | tunnel 0 +8 t6 | gen +32"},
        // Ten-tile elements: directions 2 and 3 run 0 and 1 backwards.
        {40, 2, 9,
         "spr " + T(17631) + " z+0 o0,6 l32,20,4 | metal s4 t3 e8 | block 0,1,4,5,6,7 | tunnel 0 -8 t7 | gen +56"},
        {40, 2, 0, "spr " + T(17638) + " | metal s4 t3 e8 | block 2,3,4,6,7,8 | gen +56"},
        {40, 0, 3, "spr " + T(17634) + " z+32 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +48"},
        {40, 0, 2, "spr " + T(17633) + " z+0 o16,0 l3,16,120 | block 1,4,5,7 | gen +168"},
        {40, 1, 9, "spr " + T(17646) + " o6,0 l20,32,8 | metal s4 t3 e6 | block | tunnel 1 -8 t7 | gen +56"},
        {40, 3, 4, "gen +48"},
        {41, 0, 0, "spr " + T(17662) + " l32,20,8 | metal s4 t3 e8 | block 0,2,4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {41, 0, 2, "spr " + T(17660) + " o16,16 l2,16,120 | block 1,4,5,7 | gen +168"},
        {41, 3, 0, "spr " + T(17647) + " | metal s4 t3 e8 | block | tunnel 1 -8 t7 | gen +56"},
        // Quarter turns over a 2 by 2 block.
        {180, 1, 3,
         "spr " + T(17755) + " o0,6 l32,20,4 | box " + T(17767) +
             " o0,6 l32,1,27 b0,27,0 | metal s4 t3 e0 | block 1,4,6,7 | gen +64"},
        {179, 2, 3, "spr " + T(17756) + " o6,0 | metal s4 t3 e2 | block 2,4,5,8 | gen +64"},
        {179, 0, 3, "spr " + T(17752) + " | metal s4 t3 e0 | block | tunnel 1 +0 t8 | gen +64"},
        {179, 0, 1, "gen +48"},
        {178, 0, 0, "spr " + T(17762) + " | metal | block 0,4,6,7 | tunnel 0 +0 t6 | gen +64"},
        {181, 2, 3, "spr " + T(17764) + " | box " + T(17768) + " o6,0 l1,32,27 b27,0,0 | metal | block | gen +64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // Both chain settings are painted against one pattern, since the pictures in this table do
        // not depend on the chain.
        for (bool lift : {false, true}) {
            Piece(c.type, c.d, c.s, lift);
            EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        }
    }
}

TEST_F(Rt44, ShortElements) {
    // A reversed type repeats its twin turned by two: 116 in direction 3 shows 17952 as 110 does
    // in direction 1, and 129 in direction 2 matches 128 in direction 0 call for call.
    struct Case {
        int type, d, s;
        bool lift;
        // The order of calls is part of the check. Type 62 logs its tunnel before its block, where
        // type 225 does the reverse, and type 128 logs the opening in its top before the block and
        // the one in its side after it.
        std::string expected;
    } cases[] = {
        // Banked slopes: the second sprite is the first's picture moved on.
        {225, 1, 0, false,
         "box " + T(17960) + " l20,32,4 b6,0,0 | box " + T(17967) +
             " l1,32,35 b27,0,0 | metalA s4 t3 e8 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        {226, 2, 0, true,
         "box " + T(17965) + " | box " + T(17968) +
             " l32,1,35 | metalA | block | tunnel 0 +8 t8"
             " | gen +56"},
        {110, 1, 0, true, "box " + T(17952) + " l1,32,35 b27,0,0 | metalA s4 t3 e8 | block | tunnel 1 +8 t8 | gen +56"},
        {116, 3, 0, false, "box " + T(17952) + " | metalA | block | tunnel 1 +8 t8 | gen +56"},
        {233, 0, 0, false, "box " + T(17979) + " l32,1,35 | metalA t3 e3 | block | tunnel 0 +0 t6 | gen +48"},
        {236, 3, 0, false, "box " + T(17994) + " l20,32,4 | metalA t3 e6 | block | tunnel 1 -8 t6 | gen +40"},
        {248, 0, 0, false, "box " + T(17933) + " | metalA t3 e3 | block | tunnel 0 +0 t8 | gen +48"},
        // Level to steep: the upright pair hangs the wooden support's part on its first sprite.
        {62, 1, 0, true,
         "box " + T(17502) + " l24,1,44 b4,29,2 | anchor | box " + T(17505) +
             " l2,32,44 b4,0,0 | metal s4 t3 e1 | tunnel 1 +24 t8 | block 4,5,8 | gen +64"},
        {62, 0, 0, false,
         "box " + T(17489) + " l32,27,5 b0,2,0 | metal s4 t3 e1 | tunnel 0 +0 t6 | block 4,6,7 | gen +64"},
        {63, 3, 0, true, "box " + T(17510) + " l27,32,5 b2,0,0 | metal s4 t3 e16 | tunnel 1 -8 t7 | block | gen +72"},
        {65, 3, 0, false, "box " + T(17490) + " | anchor | box " + T(17493) + " | metal | tunnel 1 +24 t8 | ..."},
        {132, 0, 0, true,
         "box " + T(17519) + " l1,24,44 b29,4,2 | anchor | box " + T(17522) +
             " l32,2,44 b0,4,0 | metal s4 t3 e16 | tunnel 0 +24 t6 | block 4,6,7 | gen +72"},
        // Steep quarter-turning climbs: two tunnels, one, none.
        {96, 0, 0, false,
         "box " + T(17329) + " l28,28,4 b2,2,0 | box " + T(17333) +
             " l28,28,2 b2,2,99 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 -8 t7 | tunnel 1 +56 t7 | gen +104"},
        {96, 2, 0, true, "box " + T(17331) + " | box " + T(17335) + " | block | gen +104"},
        {95, 3, 0, false, "box " + T(17337) + " | box | block | tunnel 0 +56 t7 | tunnel 1 -8 t7 | gen +104"},
        // Vertical elements: tile 1 of the two-tile ones paints nothing at all.
        {126, 0, 0, false, "box " + T(17563) + " l2,20,32 b4,6,8 | tunnel 2 +32 t6 | block 4,6,7 | gen +32"},
        {127, 0, 0, false, "box " + T(17565) + " l2,20,32 b24,6,8 | tunnel 2 +32 t6 | block | gen +32"},
        {128, 0, 0, false,
         "box " + T(17555) + " l32,20,4 b0,6,0 | tunnel 2 +56 t6 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {129, 2, 0, false,
         "box " + T(17555) + " l32,20,4 b0,6,0 | tunnel 2 +56 t6 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {131, 0, 0, false, "box " + T(17561) + " l2,20,32 b24,6,8 | block | tunnel 0 +48 t8 | gen +80"},
        {130, 0, 0, false, "box " + T(17559) + " l32,20,4 b0,6,8 | block 4,6,7 | gen +80"},
        {249, 1, 0, false,
         "box " + T(18036) + " l20,2,64 b6,4,8 | box " + T(18044) +
             " l20,2,64 b6,24,8 | tunnel 2 +96 t6 | block 4,5,8 | gen +96"},
        {250, 3, 0, false, "box " + T(18042) + " l20,2,64 b6,4,8 | tunnel 2 +96 t6 | block 4,5,8 | gen +96"},
        {251, 0, 0, false, "box " + T(18048) + " | tunnel 2 +96 t6 | block | gen +96"},
        {252, 1, 0, false, "box " + T(18035) + " | tunnel | block | gen +96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " chain" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Eight types in four directions give 32 paints of the second tile.
    for (int type : {126, 127, 128, 131, 249, 250, 251, 252})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " tile 1");
            // The text must be empty, without even a gen entry. That sets these tiles apart from
            // the bare turn tiles, which still log their general height.
            EXPECT_EQ(Piece(type, d, 1), "");
        }
}

TEST_F(Rt44, CountdownSignalAndFloor) {
    auto third = [](uint32_t i) { return image("3", i); };
    // The element is kept in a variable because the same one is painted again with a changed byte.
    TileElement* e = Set(114, 0);
    Paint(e);
    EXPECT_TRUE(
        m_Log.Matches("tunnel 0 +0 t6 | spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal s5 t3 e0 | metal s8 t3 e0 | "
                      "block 0,1,2,3,4,5,6,7,8 | box " +
                      T(17181) + " z+0 o0,0 l32,20,1 b0,6,3 | spr " + third(25670) + " z+3 o26,0 l1,1,20 | spr " +
                      third(25670) + " z+3 o26,31 l1,1,20 | spr " + third(25664) + " z+3 o6,0 l1,1,20 | gen +48"))
        << m_Log.Text();
    // Writing 0x30 to byte 5 moves the last sprite in direction 0 from 25664 to 25668. The posts
    // before it and the floor under it stay as they were, so the second pattern shortens them to
    // bare names.
    e->m_Bytes[5] = 0x30;
    Paint(e);
    EXPECT_TRUE(
        m_Log.Matches("tunnel | spr | metal | metal | block | box | spr | spr | spr " + third(25668) + " | ..."));
    e = Set(114, 3);
    // With 0x10 in the same byte, direction 3 shows 25667, three on from the 25664 of direction 0.
    // The post image moves on by three as well, from 25670 to 25673, so both runs of pictures go
    // by direction here.
    e->m_Bytes[5] = 0x10;
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("tunnel 1 +0 t6 | spr | metal s6 | metal s7 | block | box " + T(17182) +
                              " l20,32,1 b6,0,3 | spr " + third(25673) + " o0,26 | spr o31,26 | spr " + third(25667) +
                              " o31,6 | gen +48"))
        << m_Log.Text();
    // A ghost keeps the floor's own image; the rest takes the ghost word.
    e = Set(114, 1);
    // The flag has to be set before painting, because the colours are chosen while the calls are
    // logged.
    tile_element_set_ghost(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("tunnel 1 | spr 0x200057C7 | ..."));
    for (uint32_t i : m_Log.Images())
        if ((i & 0x7FFFF) != 22471) {
            // Clearing the index bits leaves just the colouring, which has to equal the ghost word
            // exactly; a leftover ride colour in those bits would fail here.
            EXPECT_EQ(i & ~0x7FFFFu, paint_ghost_colour_word()) << i;
        }
}

TEST_F(Rt44, AnAnchorOnARefusedFirstSpriteIsNone) {
    // The whole tile off the drawing target: the upright pair records no anchor, and the
    // column, tunnel, segments and general height follow as ever.
    for (int type : {62, 63, 132}) {
        SCOPED_TRACE(type);
        // The direction is chosen so that the upright pair, and with it the anchor call, comes up:
        // 0 for type 132 and 1 for 62 and 63. The table above shows the anchor for 62 in direction
        // 1 and for 132 in direction 0, while 62 in direction 0 has a single flat box and no
        // anchor.
        TileElement* e = Set(type, type == 132 ? 0 : 1);
        track_element_set_lift(e, true);
        // Preparing and painting are separate calls here so that the target can be swapped between
        // them.
        PaintPrepare(e);
        // A target of one by one at 30000, 30000 lies far from the tile, so both boxes of the pair
        // are refused.
        m_Target = DrawingTarget{nullptr, 30000, 30000, 1, 1, 0, 0};
        PaintRun(e);
        EXPECT_TRUE(m_Log.Matches("box refused | anchor @none | box refused | metal | tunnel | block | gen"))
            << m_Log.Text();
        // The session must hold null as well as the log saying none. A pointer left from an
        // earlier sprite would let a support part attach to the wrong picture.
        EXPECT_EQ(g_PaintSession.m_SupportAnchor, nullptr);
    }
}
