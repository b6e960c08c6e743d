/*
 * Checks ride type 74's track painting piece by piece, with one table of cases for each family of
 * shapes. A case puts an element on the tile, paints it and matches the log of draws, supports,
 * segments and tunnels against a written list. The lists are put together from decimal image
 * indices through small helpers, as the log writes them in hexadecimal. The station tests also
 * depend on where the entrance and exit stand, on the view's rotation and on whether the land was
 * painted first. Loops after some tables extend a rule from a few samples to every direction or
 * tile.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt74Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt74 = TrackRideTypeFixture<74>;

// Gives the form in which the log writes an image: a colour letter, a bar and the index in
// upper-case hexadecimal. image("T", 27854) becomes "T|0x6CCE". With a one-letter colour the
// longest result is 11 characters, well within the buffer.
std::string image(const char* colour, uint32_t index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s|0x%X", colour, index);
    return buf;
}
// These two only choose the colour letter, so the tables can give indices in decimal, as
// rt74_census does.
std::string T(uint32_t index) { return image("T", index); }
std::string S(uint32_t index) { return image("S", index); }

}  // namespace

TEST_F(Rt74, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt74_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt74, 74, (TrackPaintSweepOptions{}))

TEST_F(Rt74, TypesWithoutPaintersDrawNothing) { ExpectNothing({{50, 0}, {40, 0}, {215, 0}, {100, 0}}); }

TEST_F(Rt74, SingleTilePieces) {
    // The lift picks another picture where one exists and is ignored otherwise. Type 0 goes from
    // 27854 to 28030, but 5, 7, 8 and 99 keep their usual image with the lift set. Flat track
    // shares a picture between opposite directions, so 0 and 2 both show 27854, while the lifted
    // slope 4 needs four, 28040 to 28043. Type 10 in direction 0 is type 4 in direction 2, which
    // is why its lift picture is 28042.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "spr " + T(27854) + " z+0 o0,6 l32,20,2 | metalA s4 t1 e0 z+0 cS | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 2, false, "spr " + T(27854) + " | ..."},
        {0, 1, false, "spr " + T(27855) + " o6,0 l20,32,2 | metalA s4 t2 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {0, 3, false, "spr " + T(27855) + " | ..."},
        {0, 0, true, "spr " + T(28030) + " | ..."},
        {0, 3, true, "spr " + T(28031) + " | ..."},
        {4, 0, true, "spr " + T(28040) + " | metalA s4 t1 e8 | block 4,6,7 | tunnel 0 -8 t1 | gen +56"},
        {4, 1, true, "spr " + T(28041) + " | metalA t2 e8 | block 4,5,8 | tunnel 1 +8 t2 | gen +56"},
        {4, 2, true, "spr " + T(28042) + " | ..."},
        {4, 3, true, "spr " + T(28043) + " | ..."},
        {6, 1, true, "spr " + T(28033) + " | metalA t2 e3 | block | tunnel 1 +0 t2 | gen +48"},
        {9, 2, true, "spr " + T(28038) + " | metalA t1 e6 | block | tunnel 0 +8 t12 | gen +40"},
        // Pieces without a lift picture.
        {5, 0, true, "spr " + T(27857) + " o0,6 | metalA t1 e35 | block | tunnel 0 -8 t1 | gen +104"},
        {5, 1, true,
         "box " + T(27869) + " o6,0 l10,1,76 b10,29,0 | metalA t2 e29 | block | tunnel 1 +56 t2 | gen +104"},
        {7, 3, true, "spr " + T(27875) + " o6,0 | metalA t2 e14 | block | tunnel 1 -8 t1 | gen +72"},
        {8, 2, true,
         "box " + T(27901) + " o0,6 l32,10,44 b0,10,0 | box " + T(27865) +
             " o0,6 l32,2,44 b0,4,0 | metalA t1 e20 | block 4,6,7 | tunnel 0 +24 t2 | gen +72"},
        {7, 1, false,
         "box " + T(27902) + " o6,0 l10,32,44 b10,0,0 | box " + T(27873) +
             " o6,0 l2,32,44 b4,0,0 | metalA s4 t2 e12 | block 4,5,8 | tunnel 1 +24 t2 | gen +72"},
        {99, 1, true, "spr " + T(28239) + " o6,0 | metalA t2 | block | tunnel 1 +0 t0 | gen +32"},
        // Reversed slopes: type 10 is type 4 turned by two.
        {10, 0, false, "spr " + T(27860) + " o0,6 | metalA t1 e8 | block 4,6,7 | tunnel 0 +8 t2 | gen +56"},
        {10, 0, true, "spr " + T(28042) + " | ..."},
        {15, 1, false, "spr " + T(27874) + " | metalA t2 e3 | block | tunnel 1 +0 t0 | gen +48"},
        // Banking pieces: the track box, the side where the bank rises.
        {18, 0, false,
         "box " + T(28044) + " o0,0 l32,20,2 b0,6,0 | box " + T(28052) +
             " o0,0 l32,1,27 b0,27,0 | metalA s4 t1 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {21, 0, false, "box " + T(28046) + " l32,20,2 | metalA t1 | block | tunnel 0 | gen +32"},
        {24, 1, false,
         "box " + T(28057) + " l20,32,2 b6,0,0 | box " + T(28061) + " l1,32,35 b27,0,0 | metalA t2 e3 | ..."},
        {27, 3, false,
         "box " + T(28077) + " | box " + T(28079) + " l1,32,35 | metalA t2 e6 | block | tunnel 1 -8 t0 | gen +40"},
        {32, 0, false, "box " + T(28080) + " l32,1,27 b0,27,0 | metalA t1 | block | tunnel 0 | gen +32"},
        {33, 0, false, "box " + T(28082) + " l32,20,2 b0,6,0 | metalA t1 | block | tunnel 0 | gen +32"},
        // The submerged piece: on wood, every segment.
        {68, 1, false,
         "box " + T(20860) + " o0,0 l20,32,3 b6,0,0 | box " + T(20864) +
             " l1,32,27 b27,0,0 | wood t1 s0 z+0 cS | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        // An expected text may stop early with "...", so on a failure the full log is printed to
        // show what was really drawn.
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt74, BlockPieceShowsTheOccupiedBlockWhateverTheLift) {
    for (bool lift : {false, true})
        for (int d : {0, 1}) {
            SCOPED_TRACE(std::to_string(d) + (lift ? " lift" : ""));
            // The same element is painted twice with only the block flag changed in between, so
            // the flag alone can explain the difference. In direction 1 the image goes from 28241
            // to 28243, two on, and the lift loop shows that no lift picture is taken in either
            // state.
            TileElement* e = Set(216, d);
            track_element_set_lift(e, lift);
            Paint(e);
            EXPECT_TRUE(m_Log.Matches("spr " + T(28240 + uint32_t(d)) + " | ..."));
            track_element_set_block_closed(e, true);
            Paint(e);
            EXPECT_TRUE(m_Log.Matches("spr " + T(28242 + uint32_t(d)) + " | ..."));
        }
}

TEST_F(Rt74, ColumnsOnAlternateTilesButWoodUnderTheSubmergedPiece) {
    // Directions 0 and 1 are enough to cover one column along each axis. Type 68 is not in this
    // list because its support does not follow the checkerboard.
    ExpectAlternateColumns({0, 4, 5, 7, 18, 32, 99, 216}, {0, 1});
    // The wooden support stands on both tiles of the checkerboard.
    for (int dx : {0, 1}) {
        SCOPED_TRACE(dx);
        // The last two arguments move the piece along x by dx. Neighbouring tiles fall on
        // different colours of the checkerboard, so a support that alternated would be absent from
        // one of the two logs.
        Piece(68, 0, 0, false, dx, 0);
        EXPECT_TRUE(m_Log.Matches("box | box | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"));
    }
}

TEST_F(Rt74, Stations) {
    // Only the exit varies, as the entrance is left out throughout. With the exit behind the tile
    // both platforms of type 3 show 22401 and no station-next is logged. Without it the far one
    // shows 22403 and station-next comes before it. Type 2 adds 22413 as an end piece after the
    // roof, where type 3 stops.
    struct Case {
        int type, d;
        uint16_t exit;
        std::string expected;
    } cases[] = {
        // The exit beside the far platform: its first image, the station image kept.
        {3, 0, Key(COL, ROW - 1),
         "station-images ride3 f0 | box " + image("3", 22467) + " z-2 o0,0 l32,28,2 b0,2,2 | child " + T(28236) +
             " z+0 o0,6 l32,20,2 b0,0,0 | metal s5 t3 e0 | metal s8 t3 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
             "spr " +
             S(22401) + " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22401) +
             " z+5 o0,24 l32,8,2 | spr " + S(22409) + " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"},
        {3, 0, RIDE_TILE_NONE,
         "station-images | box | child | metal | metal | block | tunnel | station-next | spr " + S(22403) +
             " | station-wall | spr " + S(22401) + " | spr | station-roof | gen +32"},
        {2, 0, RIDE_TILE_NONE,
         "station-images | box | child " + T(28236) + " | metal | metal | block | tunnel | station-next | spr " +
             S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22411) + " | station-roof | spr " +
             S(22413) + " z+7 o31,0 l1,8,8 | gen +32"},
        {1, 1, RIDE_TILE_NONE,
         "station-images | box " + image("3", 22468) + " l28,32,2 b2,0,2 | child " + T(28237) +
             " o6,0 l20,32,2 | metal s6 t3 | metal s7 t3 | block | tunnel 1 +0 t6 | station-next | spr " + S(22404) +
             " l8,32,2 | station-wall side1 o5 | spr " + S(22402) + " o24,0 | spr " + S(22426) +
             " o31,0 l1,32,8 | station-roof v2 | spr " + S(22424) + " o0,31 l8,1,8 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        // Station positions stay set from one case to the next, so each case writes them anew
        // before it paints.
        SetStation(0, RIDE_TILE_NONE, c.exit);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Seen turned by 180 degrees the tile on the other side is tested: closed platform.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // The exit has not moved, but the half turn makes y + 1 the far side, so the exit at y - 1 no
    // longer lies behind the platform.
    m_Rotation = 2;
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | ..."));
    // The last check needs the first view again. Left at 2, it would test the other side and pass
    // without saying anything about station 1.
    m_Rotation = 0;
    // Another station's exit beside the tile does not count.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    SetStation(1, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | ..."));
}

TEST_F(Rt74, StationSignalLiftsTypeOnesPlatformsInTwoDirections) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The signal changes directions 0 and 3 only. In direction 1 the pair 22404 and 22402 is the
    // one that the Stations test finds without the signal.
    struct Case {
        int d;
        uint32_t far, near;
    } cases[] = {{0, 22421, 22429}, {3, 22422, 22430}, {1, 22404, 22402}, {2, 22403, 22401}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        TileElement* e = Set(1, c.d);
        // Set on the element before Paint, because the painter reads it from there.
        track_element_set_station_signal(e, true);
        Paint(e);
        EXPECT_TRUE(
            m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                          S(c.far) + " | station-wall | spr " + S(c.near) + " | ..."));
    }
    // Beside the exit the lit far platform is the first image + 2; without the land painted
    // first no fence and no roof.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    m_LandPainted = false;
    // The entrance and exit decide the far platform's image even with the signal on: in direction
    // 0 it was 22421 in the loop above and is 22429 now, the same as the near platform.
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | spr " + S(22429) +
                              " | station-wall | spr " + S(22429) + " | gen +32"));
}

TEST_F(Rt74, StationTrackIsTheBasesChild) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The log can only show that a child was asked for. This test looks at the paint entries
    // themselves to see that the track really hangs on the floor, which decides how the two are
    // sorted.
    Set(3, 0);
    PaintTile();
    // The floor is found by the low 19 bits of its image, since the bits above them hold colour.
    // It stays null if the floor was not drawn.
    const PaintStruct* base = nullptr;
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 22467)
            base = p;
    // Ends the test before Chain is handed a null pointer.
    ASSERT_NE(base, nullptr);
    const auto chain = Chain(base);
    // The chain starts with the floor itself, so two entries mean exactly one child. The size is
    // asserted because the next line reads the second entry.
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, 28236u);
}

TEST_F(Rt74, Turns) {
    // The tile in the third field counts along the piece, and the lift is off in most cases. Type
    // 17 in direction 1 runs from 27885 at tile 0 to 27889 at tile 6, five images for seven tiles,
    // because inner tiles such as 4 only raise the general support. Type 16 borrows them: in
    // direction 0 its tile 0 shows 27889 and its tile 6 shows 27885. The S-bend 38 in direction 2
    // starts with 27951 and ends with 27948, the reverse of direction 0.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {17, 1, 6, false,
         "spr " + T(27889) + " z+0 o0,6 l32,20,2 | metal s4 t1 e0 z+0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        // The mirrored turn is the other's direction + 1, tiles (6, 4, 5, 3, 1, 2, 0).
        {16, 0, 0, false,
         "spr " + T(27889) + " z+0 o0,6 l32,20,2 | metal s4 t1 e0 z+0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {16, 0, 6, false, "spr " + T(27885) + " o6,0 | metal s4 t2 z-1 | block 3,4,5,8 | gen +32"},
        {16, 3, 0, false, "spr " + T(27884) + " | metal s4 t2 z-1 | block 1,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {17, 2, 4, false, "gen +32"},
        {23, 1, 6, true,
         "box " + T(28093) + " o0,0 l32,20,2 b0,6,0 | box " + T(28104) +
             " l32,1,27 b0,27,0 | metal s4 t1 | block 0,4,6,7 | tunnel 0 | gen +32"},
        {23, 2, 3, false, "box " + T(28096) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {34, 0, 0, false, "spr " + T(27924) + " | metal s4 t1 e10 | block 0,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {35, 0, 3, false, "spr " + T(27906) + " | block 0,4,5,6 | gen +64"},
        {36, 1, 1, false, "gen +72"},
        {37, 3, 6, false, "spr " + T(27934) + " | metal t1 e8 | block 3,4,6,7 | gen +72"},
        // S-bends: directions 2 and 3 run 0 and 1 backwards.
        {38, 2, 0, false, "spr " + T(27951) + " | metal s4 t1 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, false, "spr " + T(27948) + " | metal s4 t1 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {38, 1, 1, false, "spr " + T(27954) + " o0,0 l26,32,2 | metal s6 t2 | block 0,2,4,5,6,8 | gen +32"},
        {39, 0, 1, false, "spr " + T(27945) + " o0,6 l32,26,2 | metal s8 t1 | block 2,3,4,6,7,8 | gen +32"},
        {43, 0, 2, true, "spr " + T(28107) + " o16,16 l16,16,2 | block 3,4,7,8 | gen +32"},
        {42, 0, 0, false, "spr " + T(28111) + " | metal s4 t1 | block 0,4,6,7 | tunnel 0 | gen +32"},
        {45, 3, 0, false,
         "box " + T(28127) + " l20,32,2 b6,0,0 | box " + T(28131) +
             " l1,32,27 b27,0,0 | metal t2 | block | tunnel 1 | "
             "gen +32"},
        {44, 1, 1, false, "gen +32"},
        {47, 0, 3, false, "spr " + T(28133) + " | metal t2 e8 | block 1,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {48, 2, 1, false, "gen +56"},
        {49, 3, 0, false, "spr " + T(28146) + " | metal t2 e8 | block 0,4,5,8 | tunnel 1 +8 t2 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // The lift is passed for every case, though it is set for only a few. Type 43 at tile 2
        // shows 28107 with it.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // No tile past a piece's count.
    ExpectNothing({{17, 7}, {43, 4}, {38, 4}});
}

TEST_F(Rt74, FiveTileCurves) {
    // On these curves a tile may draw, carry a column, do both or only take segments. 133 in
    // direction 2 at tile 3 blocks four segments and draws nothing. 138 in direction 2 at tile 2
    // draws only a thin box whose bounds start 27 up. 135 in direction 2 goes from 28337 at tile 0
    // to 28334 at tile 4, so a change to 134's images shows up here in reverse order.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        // The column stands before the tile takes its segments.
        {133, 0, 4, true,
         "box " + T(28353) + " z+0 o0,0 l16,16,2 b16,16,0 | metal s3 t2 e0 | block 3,4,5,6,7,8 | gen +32"},
        {137, 0, 4, false, "box " + T(28385) + " | metal s3 t1 | block 3,4,5,6,7,8 | gen +32"},
        {137, 0, 0, false,
         "box " + T(28382) + " l32,1,27 b0,27,0 | metal s4 t1 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {133, 2, 3, false, "block 2,4,6,8 | gen +32"},
        {138, 0, 1, false, "box " + T(28367) + " l32,16,2 b0,16,0 | block 2,3,4,6,7,8 | gen +32"},
        {138, 2, 2, false, "box " + T(28376) + " l28,28,1 b4,4,27 | block 2,3,4,7,8 | gen +32"},
        // Off the diagonal: 135 in direction 2 is 134's direction 0 backwards.
        {135, 2, 0, false, "box " + T(28337) + " | metal s1 t2 | block 1,4,5,6,7,8 | gen +32"},
        {135, 2, 4, false, "box " + T(28334) + " | metal s4 t1 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {135, 2, 2, false, "block 3,4,7,8 | gen +32"},
        {136, 1, 4, false, "box " + T(28350) + " | metal s4 t1 | block 4,6,7 | tunnel 0 | gen +32"},
        {140, 0, 0, false, "box " + T(28397) + " | metal s2 t2 | block 2,4,5,6,7,8 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // The case at tile 4 of 133 has the lift set, and the lift must not alter the order of
        // box, column and segments.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt74, DiagonalPieces) {
    // A diagonal piece spans four tiles, but one of them carries the picture: tile 1, 3, 2 or 0
    // for directions 0 to 3. The column stands on tile 3 in every direction, under segment 1, 0, 2
    // or 3. That is why direction 1 has both on one tile. Lift pictures lie 72 images on where
    // they exist, so 141 goes from 28246 to 28318, while 143 keeps 28270 with the lift set. Type
    // 161 is 158 in reverse: its direction 2 at tile 2 shows the 28402 and 28406 that 158 shows in
    // direction 0 at tile 1.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {141, 0, 1, true, "box " + T(28246 + 72) + " z+0 o-16,-16 l32,32,2 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 0, false, "block 2,4,6,8 | gen +32"},
        {141, 0, 3, false, "metal s1 t1 e0 | block 1,4,5,7 | gen +32"},
        // Direction 1's tile 3 draws both: the sprite, then the column.
        {141, 1, 3, false, "box " + T(28247) + " | metal s0 t2 | block 0,4,5,6 | gen +32"},
        {148, 0, 1, true, "box " + T(28260 + 72) + " | block 0,4,5,6 | gen +56"},
        {142, 2, 2, false, "box " + T(28260) + " | block 0,4,5,6 | gen +56"},
        {143, 0, 1, true, "box " + T(28270) + " | block | gen +104"},
        {149, 3, 3, false, "metalS s3 t2 e28 | block 3,4,7,8 | gen +104"},
        {152, 2, 3, false, "metalS s2 t1 e8 | block 2,4,6,8 | gen +72"},
        {153, 0, 2, false, "block 3,4,7,8 | gen +48"},
        {146, 1, 3, false, "box " + T(28267) + " o-16,-16 l16,16,2 b0,0,0 | metalS s0 t2 e21 | block | gen +72"},
        {171, 2, 2, false, "box " + T(28398) + " o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {170, 3, 0, true, "box " + T(28401) + " l32,32,2 | block 0,4,5,6 | gen +32"},
        // Banking onto and off the diagonal: the side after the track in one direction.
        {158, 0, 1, true,
         "box " + T(28402) + " o-16,-16 l32,32,2 b-16,-16,0 | box " + T(28406) +
             " o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {158, 2, 2, false, "box " + T(28404) + " | block 0,4,5,6 | gen +32"},
        {161, 2, 2, false, "box " + T(28402) + " | box " + T(28406) + " | block | gen +32"},
        {158, 0, 3, false, "metal s1 t1 e0 | block 1,4,5,7 | gen +32"},
        {164, 0, 3, false, "metalS s1 t1 e4 | block 1,4,5,7 | gen +56"},
        {165, 2, 2, false, "box " + T(28419) + " | box " + T(28421) + " l32,32,1 b-16,-16,35 | block | gen +56"},
        {168, 1, 3, false, "box " + T(28430) + " | metalS s0 t2 e0 | block 0,4,5,6 | gen +48"},
        {169, 0, 0, false, "block 2,4,6,8 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // Tiles without the picture still have to take their segments and raise the general
        // support, so they are matched in full as well.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt74, HalfTurns) {
    // A half turn is two quarters in a row, of four tiles each for 87 to 90 and of seven each for
    // 91 to 94. The column's extra height, the e value, follows the climb: 88 in direction 3 has
    // e2 at tile 4 and e6 at tile 7. A falling piece reads its rising partner from the far end: 93
    // at tile 0 shows 28201 and 28212 with e7, which 92 has at tile 13, and 93 at tile 13 is back
    // at 28192 with e1.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        // Direction 3's second half is the first quarter again: the low end's tunnel at 0,
        // the high end's at 8 with the longer column.
        {88, 3, 4,
         "box " + T(28164) +
             " z+0 o0,0 l32,20,2 b0,6,0 | metal s4 t1 e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | "
             "gen +32"},
        {88, 3, 5, "gen +32"},
        {88, 3, 6, "box " + T(28165) + " l16,16,2 b16,16,0 | block 3,4,7,8 | gen +32"},
        {88, 3, 7,
         "box " + T(28166) + " l20,32,2 b6,0,0 | metal s4 t2 e6 | block 1,4,5,7,8 | tunnel 1 +8 t0 | gen +32"},
        {88, 2, 6, "box " + T(28174) + " l16,16,2 b0,16,0 | block 2,4,6,8 | gen +32"},
        // The falling hand reads the rising one backwards, one quarter on first.
        {89, 0, 0,
         "box " + T(28169) + " | box " + T(28176) +
             " l32,1,27 b0,27,0 | metal s4 t1 e6 | block 0,4,5,6,7 | tunnel 0 +8 t0 | gen +32"},
        {89, 0, 7, "box " + T(28164) + " | metal s4 t1 e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {89, 1, 5, "gen +32"},
        // The falling set: images 14 on, the high end at the quarter's first tile.
        {90, 0, 0,
         "box " + T(28178) + " l32,20,2 b0,6,0 | metal s4 t1 e6 | block 2,4,6,7,8 | tunnel 0 +8 t0 | gen +32"},
        {90, 0, 3, "box " + T(28180) + " | metal s4 t2 e2 | block 1,4,5,7,8 | tunnel 1 +0 t0 | gen +32"},
        {87, 0, 3, "box " + T(28181) + " l20,32,2 b6,0,0 | metal s4 t2 e6 | block 3,4,5,7,8 | gen +32"},
        {87, 3, 7,
         "box " + T(28187) + " | box " + T(28191) +
             " l1,32,27 b27,0,0 | metal s4 t2 e6 | block 0,4,5,6,8 | tunnel 1 +8 t0 | gen +32"},
        // Seven-tile quarters.
        {92, 0, 0, "box " + T(28192) + " | metal s4 t1 e1 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {92, 0, 13,
         "box " + T(28201) + " | box " + T(28212) + " | metal s4 t1 e7 | block 0,4,5,6,7 | tunnel 0 +8 t0 | gen +32"},
        {92, 1, 10, "box " + T(28204) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {93, 0, 0, "box " + T(28201) + " | box " + T(28212) + " | metal s4 t1 e7 | ..."},
        {93, 0, 13, "box " + T(28192) + " | metal s4 t1 e1 | ..."},
        {94, 2, 0, "box " + T(28224) + " l32,1,27 b0,27,0 | metal s4 t1 e7 | block 1,4,5,6,7 | gen +32"},
        {94, 3, 6, "box " + T(28233) + " l32,20,2 | metal s4 t1 e1 | block 3,4,6,7,8 | gen +32"},
        {91, 0, 0,
         "box " + T(28223) + " | box " + T(28234) + " | metal s4 t1 e1 | block 0,4,5,6,7 | tunnel 0 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // Paint is given the element straight from Set, with no lift, as none of these cases has a
        // lift field.
        Paint(Set(c.type, c.d, c.s));
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The tiles the curve passes by raise the general support alone, in every direction.
    for (int type : {87, 88, 89, 90, 91, 92, 93, 94})
        for (int d = 0; d < 4; ++d)
            for (int s : type < 91 ? std::vector<int>{1, 5} : std::vector<int>{1, 4, 8, 11}) {
                // The second quarter repeats the first one's gaps. With four tiles a quarter the
                // gap at 1 comes again at 1 + 4 = 5; with seven the gaps at 1 and 4 come again at
                // 8 and 11. A full match on "gen +32" means that these tiles take no segments
                // either.
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                Paint(Set(type, d, s));
                EXPECT_TRUE(m_Log.Matches("gen +32")) << m_Log.Text();
            }
    ExpectNothing({{87, 8}, {90, 8}, {91, 14}, {94, 14}});
}

TEST_F(Rt74, SubmergedQuarterTurns) {
    // The images run in three blocks of 20, one for each direction and drawn tile, with five drawn
    // tiles a direction. 82's base images start at 20927, its upper layers 20 later and 81's base
    // images 40 later. 82 in direction 1 at tile 2 is the seventh of its block, 20933, with layer
    // 20953. 81 in direction 0 at tile 5 shows the same place, so it draws 20973 under that same
    // layer 20953.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {82, 0, 0,
         "box " + T(20927) + " z+0 o0,0 l32,32,3 b0,2,0 | box " + T(20947) +
             " z+0 o0,0 l32,32,1 b0,2,27 | wood t0 s0 z+0 cS | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        // The one tile whose box runs 34 long.
        {82, 1, 2,
         "box " + T(20933) + " o0,0 l16,34,3 b16,0,0 | box " + T(20953) +
             " l16,34,1 b16,0,27 | wood t5 s0 | block 1,3,4,5,7,8 | gen +32"},
        {82, 2, 3,
         "box " + T(20939) + " l16,16,3 b16,16,0 | box " + T(20959) + " | wood t4 | block 1,2,3,4,5,6,7,8 | gen +32"},
        {82, 3, 0, "box " + T(20942) + " l27,32,3 b2,0,0 | box | wood t1 | block | tunnel 1 +0 t6 | gen +32"},
        // 81 is 82 one direction on, backwards, with its own base images and 82's layers.
        {81, 0, 0,
         "box " + T(20976) + " l32,27,3 b0,2,0 | box " + T(20956) +
             " l32,27,1 b0,2,27 | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {81, 0, 5, "box " + T(20973) + " l16,34,3 b16,0,0 | box " + T(20953) + " l16,34,1 | wood t5 | ..."},
        {81, 3, 6, "box " + T(20967) + " l32,32,3 | box " + T(20947) + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        // The clipped tiles: a corner and the two edges beside it.
        {82, 0, 1, "block 0,5,6 | gen +32"},
        {82, 1, 4, "block 2,6,8 | gen +32"},
        {82, 2, 1, "block 3,7,8 | gen +32"},
        {82, 3, 4, "block 1,5,7 | gen +32"},
        {81, 3, 1, "block 0,5,6 | gen +32"},
        {81, 0, 4, "block 2,6,8 | gen +32"},
        {81, 1, 1, "block 3,7,8 | gen +32"},
        {81, 2, 4, "block 1,5,7 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // The clipped tiles, 1 and 4, draw nothing and take three segments only, and which three
        // changes with the direction.
        Paint(Set(c.type, c.d, c.s));
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Every drawn tile stands on wood, and both ends take every segment.
    for (int type : {81, 82})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 7; ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                Paint(Set(type, d, s));
                const std::string text = m_Log.Text();
                // The comparison works both ways: tiles 1 and 4 must have no wooden support, and
                // the other five must have one.
                EXPECT_EQ(text.find("wood ") != std::string::npos, s != 1 && s != 4) << text;
                // Tiles 0 and 6 are where the piece meets its neighbours. The inner tiles may
                // leave segments free, as tile 2 in direction 1 of type 82 does with 0, 2 and 6.
                if (s == 0 || s == 6) {
                    EXPECT_TRUE(m_Log.Matches("box | box | wood | block 0,1,2,3,4,5,6,7,8 | ..."));
                }
            }
    ExpectNothing({{81, 7}, {82, 7}});
}
