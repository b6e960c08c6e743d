/*
 * Paints single tiles of ride type 3's track pieces and checks the recorded paint calls. Most
 * tests are tables of type, direction, tile and lift flag, painted through Piece and compared with
 * a pattern of calls in order. Others compare two paintings with each other, a mirrored piece with
 * its twin or a piece with and without the lift, or read the support and tunnel records left
 * behind. Station keys, land height, rotation and preview are fixture state: they are set before
 * painting and hold for the rest of a test until set again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/Rt3Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt3 : public TrackElementFixture {
protected:
    Rt3() : TrackElementFixture(3) {}

    // A piece (type, direction, tile, with or without the lift) and the calls it makes.
    struct Case {
        int type, d, s;
        bool lift;
        // Calls are listed in drawing order, parted by bars. A field left out is not compared, so
        // a bare "block" passes for whatever segments are taken, and ... leaves the rest of the
        // calls open.
        std::string expected;
    };
    // Takes the table by reference so that its length is deduced. A mismatch does not stop the
    // loop, and the trace names the type, direction and tile that failed.
    template <size_t N>
    void ExpectPieces(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
            Piece(c.type, c.d, c.s, c.lift);
            EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        }
    }
};

// Names an image as the patterns do, with its colour group and then its index. T and S pick two of
// the groups; images of group 3 call track_image directly.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt3, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt3_census(), false)); }

// The floor plate of 114 keeps its own colour bits.
TRACK_PAINT_SWEEP_TEST(Rt3, 3, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt3, StationsAndFlatTrack) {
    // This table needs an exit key and no lift flag, so it has a row type of its own that hides
    // the fixture's Case.
    struct Case {
        int type, d;
        uint16_t exit;
        std::string expected;
    } cases[] = {
        // Beside the station's own exit: the first near image and the style's first wall.
        {1, 0, Key(COL, ROW - 1),
         "station-images ride3 f3 | box " + track_image("3", 22469) + " z+0 o0,0 l32,28,2 b0,2,0 | box " + T(27178) +
             " z+29 l32,20,4 b0,6,0 | child " + S(22437) +
             " z+29 o0,6 l32,20,4 bK,K,K | metal s5 t3 e0 z+0 cS h64 r1 | metal s8 t3 e0 z+0 h64 r1 | "
             "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t9 | spr " +
             S(22427) + " z+6 o0,0 l32,8,2 | station-wall z+6 side0 o6 | spr " + S(22427) +
             " z+6 o0,24 l32,8,2 | spr " + S(22431) + " z+8 o0,31 l32,1,8 | station-roof z+8 v3 o8 | gen +48"},
        // Elsewhere: the other near image and the next wall; end pieces add their end sprite.
        {2, 3, RIDE_TILE_NONE,
         "station-images | box " + track_image("3", 22470) + " l28,32,2 b2,0,0 | box " + T(27179) + " | child " +
             S(22438) + " o6,0 | metal s6 | metal s7 | block | tunnel 1 +0 t9 | station-next | spr " + S(22404) +
             " l8,32,2 | station-wall side1 o6 | spr " + S(22402) + " o24,0 | spr " + S(22434) +
             " o31,0 l1,32,8 | station-roof z+8 v2 | spr " + S(22414) + " z+8 o0,31 l8,1,8 | gen +48"},
        {3, 2, Key(COL, ROW + 1),
         "station-images | box | box | child | metal | metal | block | tunnel | station-next | ..."},
        // Flat track: its column asked for at its own taken segment, every other tile.
        {0, 0, RIDE_TILE_NONE,
         "box " + T(27176) +
             " z+29 o0,0 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t3 e0 z+44 h- | tunnel 0 +0 t3 | gen +48"},
        {0, 3, RIDE_TILE_NONE,
         "box " + T(27177) + " l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 | tunnel 1 +0 t3 | gen +48"},
        {99, 2, RIDE_TILE_NONE, "box " + T(27384) + " l32,20,4 | block 4,6,7 | metalA s4 t3 z+44 | tunnel 0 | gen +48"},
        {216, 1, RIDE_TILE_NONE, "box " + T(27385) + " | block 4,5,8 | metalA | tunnel 1 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        // Set anew for each row, so the exit of one row cannot reach the next. An exit at ROW - 1
        // changes the near edge of the first row, while the one at ROW + 1 leaves the third row
        // with station-next, as if nothing adjoined that side.
        SetStation(0, RIDE_TILE_NONE, c.exit);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The lift shows flat track's other images only; 99 and 216 have none.
    EXPECT_TRUE(m_Log.Matches(Piece(0, 2, 0, true).substr(0, 0) + "box " + T(27178) + " | ..."));
    // Piece is called here for its painting, and substr(0, 0) drops the text it returns. Arguments
    // are evaluated before Matches runs, so the log already holds the lifted piece. Type 0 in
    // direction 2 moves from 27176 to 27178, while 99 keeps 27385 in direction 1.
    EXPECT_TRUE(m_Log.Matches(Piece(99, 1, 0, true).substr(0, 0) + "box " + T(27385) + " | ..."));
}

TEST_F(Rt3, StationNeighbours) {
    // Another station's exit, a station index past the ride's four and keys 0xFFFF match nothing.
    SetStation(1, Key(COL, ROW - 1), Key(COL, ROW - 1));
    // Both keys of station 1 name the tile beside this piece, yet the near edge stays the plain
    // one, because only the piece's own station counts.
    Piece(3, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | spr " +
                      S(22403) + " | ..."));
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    TileElement* e = Set(3, 0);
    // The entrance of station 0 does adjoin the piece, but index 4 is past the ride's stations 0
    // to 3, so it must not be found.
    track_element_set_station(e, 4);
    Paint(e);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | ..."));
    // Nothing but the station index changes between the two paintings, so the switch from
    // station-next to image 22401 comes from the index alone.
    track_element_set_station(e, 0);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | spr " + S(22401) +
                              " | ..."));
    // The neighbour turns with the view: in rotation 1 along x it is x + 1.
    m_Rotation = 1;
    // The same edge that faces y - 1 in rotation 0 faces x + 1 here, so the key has to be given
    // for the turned view.
    SetStation(0, Key(COL + 1, ROW), RIDE_TILE_NONE);
    Piece(3, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | spr " + S(22401) +
                              " | ..."));
}

// The signal changes the edges in directions 0 and 3 only, where both pictures move two on:
// direction 0 goes from 22427 to 22429 on the far side. Directions 1 and 2 keep the plain pictures
// with the signal set.
TEST_F(Rt3, StationSignalAndBareLand) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The calls up to the near edge are the same in these cases, so the patterns differ only from
    // the next sprite on.
    const std::string head =
        "station-images | box | box | child | metal | metal | block | tunnel | station-next | spr ";
    struct Case {
        int d;
        uint32_t near, far;
    } cases[] = {{0, 22419 + 2, 22427 + 2}, {3, 22420 + 2, 22428 + 2}, {1, 22404, 22402}, {2, 22403, 22401}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        TileElement* e = Set(1, c.d);
        // The signal is set on the element before painting, which is why these cases go through
        // Set and Paint and not through Piece.
        track_element_set_station_signal(e, true);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(head + S(c.near) + " | station-wall | spr " + S(c.far) + " | ..."));
    }
    // Without the land painted first (and off the preview) no far edge and no roof; the end
    // piece stays.
    m_LandPainted = false;
    Piece(1, 1);
    EXPECT_TRUE(m_Log.Matches(head + S(22404) + " | station-wall | spr " + S(22402) + " | spr " + S(22424) +
                              " z+8 o0,31 l8,1,8 | gen +48"));
    // The land flag is still false here, so the far edge 22436 and the roof come back because of
    // the preview alone.
    m_Preview = true;
    Piece(1, 1);
    EXPECT_TRUE(m_Log.Matches(head + S(22404) + " | station-wall | spr | spr " + S(22436) + " | station-roof | spr " +
                              S(22424) + " | gen +48"));
}

TEST_F(Rt3, ColumnsOfFlatTrack) {
    // Every other tile only; with no free candidate below the crossbeam's top (height + 38) the
    // tile has none, its segments and general support as ever.
    ExpectAlternateColumns({0, 4, 6, 8, 9, 10, 12, 13, 15, 18, 19, 24, 27, 32, 99, 110, 233, 244, 248}, {0, 1, 2, 3});
    // The piece lies at (LAND + 4) * 8, so land at LAND + 9 is 40 units above it, more than the 38
    // at which the crossbeam's top ends. The column is still asked for, but the call reports r0.
    SetLand(LAND + 9);
    Piece(0, 0);
    EXPECT_TRUE(m_Log.Matches("box | block 4,6,7 | metalA s4 t3 z+44 h- r0 | tunnel 0 +0 t3 | gen +48"));
    // The track's own sprite is the one image left, so no part of a column was drawn.
    EXPECT_EQ(m_Log.Images().size(), 1u);
    // The general support is set to 48 above the piece whether or not a column stands.
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t((LAND + 4) * 8 + 48));
    // The stations and 114 stand theirs on their own segments before they take the nine.
    SetLand(LAND);
    // Land goes back to its usual height first, or the raised land above would still stop the
    // columns.
    for (int type : {1, 114}) {
        SCOPED_TRACE(type);
        Piece(type, 1);
        const std::string text = m_Log.Text();
        // The text is searched for one unbroken run, as the calls around it differ between the two
        // types. It fixes the order as well: both columns succeed with r1 before the nine segments
        // are taken.
        EXPECT_NE(text.find("metal s6 t3 e0 z+0 cS h64 r1 | metal s7 t3 e0 z+0 cS h64 r1 | block 0,1,2,3,4,5,6,7,8"),
                  std::string::npos)
            << text;
    }
}

TEST_F(Rt3, SingleTileSlopes) {
    // The parity of the direction decides the axis. Even directions take tunnel 0 and, with the
    // usual box, 32 by 20 units; odd ones take tunnel 1 and 20 by 32. Segments follow it too, 4,
    // 6, 7 against 4, 5, 8 on plain slopes. Rows with the lift set but no added 28, such as 5, 7,
    // 8 and 110, show that the lift leaves those pieces alone.
    const Case cases[] = {
        {4, 0, 0, true,
         "box " + T(27268 + 28) +
             " z+29 o0,0 l32,20,4 b0,6,16 | block 4,6,7 | metalA s6 t3 e0 z+62 | tunnel 0 -8 t4 | gen +72"},
        {6, 3, 0, true,
         "box " + T(27263 + 28) + " l20,32,4 b6,0,8 | block 4,5,8 | metalA s5 t3 z+54 | tunnel 1 +0 t3 | gen +64"},
        {9, 1, 0, false, "box " + T(27265) + " b6,0,8 | block 4,5,8 | metalA s8 z+52 | tunnel 1 +8 t13 | gen +56"},
        {10, 1, 0, false, "box " + T(27271) + " | block 4,5,8 | metalA s5 z+62 | tunnel 1 -8 t4 | gen +72"},
        // 5 and 7 have no column and no lift images; in directions 1 and 2 7 and 8 stand in two
        // tall boxes, the wider first.
        {5, 1, 0, true, "box " + T(27285) + " l2,32,82 b4,0,-18 | block 4,5,8 | tunnel 1 +56 t5 | gen +120"},
        {5, 0, 0, false, "box " + T(27284) + " l32,20,4 b0,6,64 | block | tunnel 0 -8 t4 | gen +120"},
        {7, 1, 0, true,
         "box " + T(27276) + " z+29 l10,32,50 b10,0,-18 | box " + T(27273) +
             " z+29 l2,32,50 b4,0,-18 | block 4,5,8 | tunnel 1 +24 t5 | gen +88"},
        {7, 0, 0, false, "box " + T(27272) + " l32,20,4 b0,6,32 | block | tunnel 0 -8 t4 | gen +88"},
        {8, 2, 0, false,
         "box " + T(27283) + " l32,10,50 b0,10,-18 | box " + T(27280) +
             " l32,2,50 b0,4,-18 | block 4,6,7 | metalA s7 z+76 | tunnel 0 +24 t5 | gen +88"},
        {8, 3, 0, true, "box " + T(27281) + " l20,32,4 b6,0,32 | block | metalA s5 z+76 | tunnel 1 -8 t4 | gen +88"},
        // Side rows: six segments, the column at the track's own segment.
        {21, 0, 0, false,
         "box " + T(27318) + " b0,6,0 | block 0,1,4,5,6,7 | metalA s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {18, 1, 0, false, "box " + T(27317) + " | block 1,3,4,5,7,8 | metalA s4 | tunnel 1 +0 t3 | gen +48"},
        {19, 3, 0, false, "box " + T(27323) + " | block 1,3,4,5,7,8 | ..."},
        {32, 3, 0, false, "box " + T(27343) + " | block 0,2,4,5,6,8 | metalA s4 z+44 | ..."},
        {24, 1, 0, false,
         "box " + T(27325) + " b6,0,8 | block 1,3,4,5,7,8 | metalA s8 z+52 | tunnel 1 +0 t5 | gen +64"},
        {27, 2, 0, false, "box " + T(27338) + " | block 2,3,4,6,7,8 | metalA s7 z+52 | tunnel 0 +8 t13 | gen +56"},
        // The lift-less sets of 110 and on.
        {110, 1, 0, true,
         "box " + T(27759) + " l20,32,4 b6,0,16 | block 4,5,8 | metalA s8 z+62 | tunnel 1 +8 t5 | gen +72"},
        {248, 0, 0, false, "box " + T(27744) + " b0,6,8 | block 4,6,7 | metalA s7 z+54 | tunnel 0 +0 t5 | gen +64"},
        {235, 3, 0, false, "box " + T(27793) + " | block | metalA s5 z+52 | tunnel 1 -8 t3 | gen +56"},
    };
    ExpectPieces(cases);
    // 5, 7, 11 and 14 never ask for a column.
    for (int type : {5, 7, 11, 14})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            // Searching for "metal" also catches metalA and metalS, so no kind of column call may
            // appear.
            EXPECT_EQ(Piece(type, d).find("metal"), std::string::npos);
        }
}

TEST_F(Rt3, TurnsAndShifts) {
    // The lift is set in every row, and the plain image numbers show that it does not matter for
    // these pieces. A row with "gen" alone is a tile that draws no sprite and takes no segment but
    // still sets the general support height.
    const Case cases[] = {
        {17, 0, 0, true,
         "box " + T(27180) +
             " z+29 l32,20,4 b0,6,0 | block 2,4,5,6,7 | metal s4 t3 e0 z+44 h- | tunnel 0 +0 t3 | gen +48"},
        {17, 0, 3, true, "spr " + T(27182) + " z+29 o0,0 l16,16,4 | block 0,4,5,6 | gen +48"},
        {17, 1, 6, true,
         "box " + T(27189) + " l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 | tunnel 0 +0 t3 | gen +48"},
        {17, 2, 6, true, "box " + T(27194) + " | block 2,4,5,7,8 | metal s4 | gen +48"},
        {17, 1, 1, true, "gen +48"},
        {17, 3, 4, true, "gen +48"},
        {23, 3, 5, true, "box " + T(27218) + " l32,16,4 b0,16,0 | block 2,3,4,6,7,8 | gen +48"},
        {35, 0, 0, true,
         "spr " + T(27344) + " z+29 o0,6 l32,20,4 | block 2,4,5,6,7 | metal s4 z+54 | tunnel 0 -8 t4 | gen +88"},
        {35, 2, 3, true, "spr " + T(27356) + " o16,16 l16,16,4 | block 3,4,7,8 | gen +80"},
        {35, 1, 4, true, "gen +88"},
        {37, 1, 3, true, "spr " + T(27366) + " o0,16 | block 2,4,6,8 | gen +80"},
        {37, 0, 6, true,
         "spr " + T(27379) + " o6,0 l20,32,4 | block 1,4,5,6,8 | metal s4 z+54 | tunnel 1 -8 t4 | gen +88"},
        {222, 0, 0, true, "spr " + T(27814) + " | block | metal s4 z+54 | tunnel 0 -8 t4 | gen +88"},
        {224, 1, 6, true, "spr " + T(27834) + " | block | metal | tunnel 0 -8 t4 | gen +88"},
        {224, 3, 3, true, "spr " + T(27846) + " o16,0 l16,16,4 | block 1,4,5,7 | gen +80"},
        {218, 0, 3, true,
         "spr " + T(27799) + " o6,0 l20,32,4 | block 1,4,5,6,8 | metal s4 z+52 | tunnel 1 +8 t5 | gen +88"},
        {220, 3, 0, true, "spr " + T(27812) + " o6,0 | block 0,4,5,7,8 | metal s4 z+52 | tunnel 1 +8 t5 | gen +88"},
        {218, 2, 1, true, "gen +72"},
        {43, 2, 2, true, "box " + T(27441) + " l16,16,4 b0,0,0 | block 0,4,5,6 | gen +48"},
        {45, 1, 3, true,
         "box " + T(27451) + " l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {43, 0, 1, true, "gen +48"},
        {47, 1, 3, true,
         "spr " + T(27461) + " o0,6 l32,20,4 | block 0,4,6,7,8 | metal s4 z+52 | tunnel 0 +8 t5 | gen +88"},
        {49, 3, 0, true, "spr " + T(27472) + " o6,0 | block 0,4,5,7,8 | metal | tunnel 1 +8 t5 | gen +88"},
        {47, 0, 2, true, "gen +72"},
        {38, 2, 3, true, "box " + T(27300) + " | block 0,4,6,7 | metal s4 | tunnel 0 +0 t3 | gen +48"},
        {38, 2, 0, true, "box " + T(27303) + " | block 3,4,6,7 | metal s4 | gen +48"},
        {38, 0, 1, true, "box " + T(27301) + " l32,26,4 b0,0,0 | block 0,1,4,5,6,7 | metal s5 z+44 | gen +48"},
        {39, 1, 1, true, "box " + T(27313) + " l26,32,4 b6,0,0 | block 1,3,4,5,7,8 | metal s7 | gen +48"},
        // Raised turns: the low end's box 6 up, column to height + 46, tunnel at the height; the
        // raised end's box 14 up, column to + 58, tunnel a step up.
        {103, 0, 0, true, "box " + T(27220) + " b0,6,6 | block 2,4,5,6,7 | metal s4 z+46 | tunnel 0 +0 t3 | gen +48"},
        {105, 0, 0, true, "box " + T(27240) + " b0,6,14 | block 2,4,5,6,7 | metal s4 z+58 | tunnel 0 +16 t3 | gen +48"},
        {103, 0, 6, true, "box " + T(27224) + " b6,0,14 | block | metal s4 z+58 | tunnel 1 +16 t3 | gen +48"},
        {105, 1, 6, true, "box " + T(27249) + " b0,6,6 | block | metal s4 z+46 | tunnel 0 +0 t3 | gen +48"},
        {103, 2, 3, true, "box " + T(27232) + " l16,16,4 b16,16,14 | block 3,4,7,8 | gen +48"},
        {103, 2, 0, true, "box | block | metal | gen +48"},
    };
    ExpectPieces(cases);
}

TEST_F(Rt3, RaisedEndsTunnelsAStepUp) {
    // One element is used for both paintings. In direction 0 the raised end, tile 6, goes to
    // tunnel 1; turning the piece to direction 1 brings it to the left list, where it can be
    // compared with the low end.
    TileElement* e = Track(103, 0, 0, 8, -1, 0);
    Paint(e);
    EXPECT_EQ(g_PaintTunnels.m_LeftCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, 4);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 3);
    track_element_set_direction(e, 1);
    track_element_set_sequence(e, 6);
    Paint(e);
    // The table above gives the raised end's tunnel as +16 and the low end's as +0. Here that is 5
    // against 4, so one step of the record is 16 units.
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, 5);
}

TEST_F(Rt3, TallAndDroppingPieces) {
    // The order of column and segments is part of these patterns. Columns listed with h64 stand on
    // segments that must still be free, so they come before the block; those with h- come after
    // it. Some rows also show mirrored pieces sharing a picture: 54 tile 0 in direction 0 and 52
    // tile 2 in direction 2 both draw 27477.
    const Case cases[] = {
        {40, 2, 0, true,
         "box " + T(27409) + " z+29 o0,6 l32,2,4 b0,29,0 | block 0,2,3,4,5,6,7,8 | metal s7 t3 z+55 h- | gen +72"},
        {40, 2, 9, true, "box " + T(27402) + " | block 0,1,3,4,5,6,7,8 | metal s6 z+55 | tunnel 0 -8 t4 | gen +72"},
        {40, 0, 2, true, "box " + T(27404) + " z+2 o16,0 l5,2,120 b16,29,0 | block 1,4,5,7 | gen +168"},
        {40, 0, 3, true, "box " + T(27405) + " z+34 o0,0 l32,2,4 b0,0,-40 | block 0,1,4,5,6,7 | gen +64"},
        {41, 1, 9, true, "box " + T(27418) + " | block 0,2,3,4,5,6,7,8 | metal s5 | tunnel 1 -8 t4 | gen +72"},
        {41, 0, 7, true, "box " + T(27428) + " o12,0 l32,2,120 b0,-6,0 | block 0,4,5,6 | gen +168"},
        {40, 1, 4, true, "gen +64"},
        {40, 3, 5, true, "gen +64"},
        {41, 0, 4, true, "gen +64"},
        {41, 2, 5, true, "gen +64"},
        {56, 0, 0, true,
         "box " + T(27498) + " z+29 o0,6 l32,20,4 b0,6,16 | block 4,6,7 | metal s6 z+62 | tunnel 0 -8 t4 | gen +72"},
        {57, 0, 0, true, "box " + T(27501) + " z+34 | block 4,6,7 | tunnel 0 +32 t3 | gen +64"},
        {57, 0, 3, true, "box " + T(27498) + " | block | metal s6 | tunnel 0 -8 t4 | gen +72"},
        {56, 1, 2, true, "box " + T(27508) + " z+2 o0,12 l2,32,120 b-6,0,0 | block 0,4,5,6,7 | gen +168"},
        // One end at the element's height: its column under the track, asked for first.
        {54, 0, 0, true,
         "spr " + T(27477) +
             " z+0 o0,6 l32,20,4 | metal s4 t3 z+0 h64 r1 | block 0,1,4,5,6,7 | tunnel 0 +0 t3 | gen +48"},
        {54, 0, 2, true, "spr " + T(27479) + " z+29 | block 0,1,4,5,6,7 | metal s4 z+44 h- | gen +48"},
        {52, 2, 0, true, "spr " + T(27479) + " z+29 | block 0,1,4,5,6,7 | metal s4 z+44 | gen +48"},
        {52, 2, 2, true, "spr " + T(27477) + " z+0 | metal s4 z+0 | block | tunnel 0 +0 t3 | gen +48"},
        {53, 1, 2, true,
         "spr " + T(27494) + " z+0 o6,0 l20,32,4 | metal s4 z+0 | block 0,2,4,5,6,8 | tunnel 1 +0 t3 | gen +48"},
        {58, 0, 0, true,
         "box " + T(27514) +
             " z+29 l32,20,4 b0,6,4 | block 0,2,3,4,6,7,8 | metal s4 z+50 h- | tunnel 0 +0 t3 | gen +64"},
        {58, 0, 1, true, "box " + T(27515) + " z+14 l20,20,4 b6,6,10 | block 0,1,2,3,4,5,6,7,8 | gen +88"},
        {59, 2, 1, true, "box " + T(27533) + " z+14 | block 0,1,2,3,4,5,6,7,8 | gen +88"},
        {61, 0, 0, true,
         "box " + T(27525) + " b0,6,10 | metal s4 z+28 h64 | block 0,1,2,4,5,6,7 | tunnel 0 +40 t3 | gen +64"},
        // Two-level corners: no column, all nine taken, the same on every tile.
        {96, 0, 0, true,
         "box " + T(27390) + " z+0 l28,28,4 b2,2,0 | box " + T(27386) +
             " z+0 l28,28,2 b2,2,99 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 -8 t4 | tunnel 1 +56 t4 | gen +104"},
        {95, 3, 0, true,
         "box " + T(27398) + " | box " + T(27394) + " | block | tunnel 0 +56 t4 | tunnel 1 -8 t4 | gen +104"},
        {97, 3, 0, true, "box " + T(27390) + " | box " + T(27386) + " | block | tunnel 0 | tunnel 1 | gen +104"},
        {98, 1, 0, true, "box " + T(27399) + " | box " + T(27395) + " | block | tunnel 0 -8 t5 | gen +104"},
        {96, 2, 0, true, "box " + T(27392) + " | box " + T(27388) + " | block | gen +104"},
        // Tall boxes from the element's height; the last tile's column reaches on above it.
        {183, 0, 6, true,
         "box " + T(27692) +
             " z+0 l32,16,1 b0,16,32 | metal s4 t3 e27 z+0 h64 r1 | block 2,3,4,6,7,8 | tunnel 0 +32 t6 | gen +40"},
        {183, 2, 6, true, "box " + T(27706) + " | metal s4 e25 | block | gen +40"},
        {184, 1, 6, true, "box " + T(27734) + " l16,32,1 b0,0,0 | metal s4 e25 | block | gen +40"},
        {184, 0, 0, true, "box " + T(27735) + " l32,20,4 b0,6,29 | block 4,6,7 | tunnel 0 -8 t4 | gen +56"},
        {183, 1, 4, true, "box " + T(27697) + " l16,16,1 b16,0,0 | block 1,4,5,7 | gen +128"},
        {183, 0, 3, true, "box " + T(27689) + " l8,16,4 b24,0,29 | block 0,1,4,5,6,7 | gen +224"},
        {184, 3, 5, true, "box " + T(27719) + " l16,2,4 b16,30,140 | block | gen +224"},
        {186, 3, 0, true, "box " + T(27713) + " | metal s4 e27 | block | tunnel 1 +32 t6 | gen +40"},
    };
    ExpectPieces(cases);
}

// The post's picture follows the direction and whether the count is zero. The rows fit 25662 + (d
// + 2) % 4, plus 4 for a count that is not zero: direction 0 gives 25664 and with a count 25668,
// direction 1 with a count 25669, direction 2 with a count 25666. How large the count is makes no
// difference.
TEST_F(Rt3, PlatedTrackShowsItsPostWhileTheCountRuns) {
    struct Case {
        int d;
        uint8_t count;
        uint32_t third;
    } cases[] = {{0, 0x00, 25664}, {0, 0x10, 25668}, {1, 0x30, 25669}, {2, 0x20, 25666}, {3, 0x00, 25663}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " " + std::to_string(c.count));
        TileElement* e = Set(114, c.d);
        // The table keeps the count in the high four bits, while the setter takes the bare number:
        // 0x30 is passed as 3.
        track_element_set_countdown(e, c.count >> 4);
        Paint(e);
        // 0x57C7 is the plate, 22471. The track above it picks its image and its tunnel side by
        // the direction's parity.
        EXPECT_TRUE(
            m_Log.Matches("spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal z+0 | metal z+0 | block 0,1,2,3,4,5,6,7,8 | box " +
                          T(27176 + uint32_t(c.d & 1)) + " z+29 | tunnel " + std::to_string(c.d & 1) +
                          " +0 t3 | spr | spr | spr " + track_image("3", c.third) + " z+3 l1,1,20 | gen +64"))
            << m_Log.Text();
    }
    // The plate keeps its colour bits under a ghost; the posts take the ghost word.
    TileElement* e = Set(114, 0);
    // The ghost flag has to be on the element before Paint, as the colour words are chosen while
    // painting.
    tile_element_set_ghost(e, true);
    Paint(e);
    ASSERT_GE(m_Log.Images().size(), 2u);
    // The plate comes first in the log, with the same colour bits as on a real piece.
    EXPECT_EQ(m_Log.Images()[0], 0x20000000u | 22471u);
    EXPECT_NE(m_Log.Images()[2] & 0xFFF80000u, 0x20000000u);
}

TEST_F(Rt3, TurnsOntoTheDiagonal) {
    // A tile without a sprite can still take segments, as 133's tile 3 does in direction 1.
    // Pictures are shared between a piece and its mirror: 27554 is drawn by 133 tile 0 in
    // direction 0 and by 136 tile 4 in direction 1.
    const Case cases[] = {
        {133, 0, 0, true,
         "box " + T(27554) + " z+29 l32,20,4 b0,6,0 | block 4,6,7 | metal s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {137, 0, 0, true, "box " + T(27586) + " | block 4,6,7,8 | metal s4 | tunnel 0 | gen +48"},
        {133, 1, 3, true, "block 0,4,5,6 | gen +48"},
        {134, 2, 2, true, "box " + T(27548) + " l28,28,4 b4,4,0 | block 2,3,4,7,8 | gen +48"},
        {138, 1, 4, true, "box " + T(27577) + " l16,16,4 b0,0,0 | block 0,2,4,5,6,7,8 | metal s0 z+44 h- | gen +48"},
        {138, 3, 4, true, "box " + T(27585) + " | block 1,3,4,5,6,7,8 | metal s3 | gen +48"},
        {136, 0, 0, true, "box " + T(27569) + " l16,16,4 b0,16,0 | block 2,4,5,6,7,8 | metal s2 z+44 | gen +48"},
        {136, 0, 4, true, "box " + T(27566) + " l20,32,4 b6,0,0 | block 4,5,8 | metal s4 | tunnel 1 +0 t3 | gen +48"},
        {136, 1, 4, true, "box " + T(27554) + " | block | metal | tunnel 0 +0 t3 | gen +48"},
        {135, 2, 4, true, "box " + T(27538) + " | block | metal | tunnel 0 +0 t3 | gen +48"},
    };
    ExpectPieces(cases);
    // Only the straight end pushes a tunnel: 133 in directions 0 and 3, 136 in 1 and 0.
    for (int type : {133, 134, 135, 136, 137, 138, 139, 140})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 5; ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                // These four types start at the straight end, so their tunnel belongs to tile 0.
                // The other four are their mirrors and end there, on tile 4.
                const bool own = type == 133 || type == 134 || type == 137 || type == 138;
                // The turn from a mirrored piece to its twin: 136 in direction d is drawn as 133
                // in direction d + 3, and 135 as 134 in direction d + 2, modulo 4.
                const int k = type == 135 || type == 139 ? 2 : 3;
                // Solves d + k = 0 or 3 modulo 4, the twin directions that show a tunnel. For k =
                // 3 that is d = 1 and 0; for k = 2 it is d = 2 and 1.
                const bool expected =
                    own ? s == 0 && (d == 0 || d == 3) : s == 4 && (d == (4 - k) % 4 || d == (7 - k) % 4);
                // Comparing with expected both ways also catches a tunnel pushed on a tile or in a
                // direction that should have none.
                EXPECT_EQ(Piece(type, d, s).find("tunnel") != std::string::npos, expected);
            }
}

TEST_F(Rt3, DiagonalPieces) {
    // A diagonal's sprite sits on tile 1, 3, 2 or 0 for directions 0 to 3, while the column stands
    // on tile 3. Only direction 1 has both on one tile. The column's segment turns with the piece
    // as well: 1, 0, 2 and 3 for directions 0 to 3. Lifted pieces show images 56 further on, so
    // 141 draws 27658 in place of 27602.
    const Case cases[] = {
        {141, 0, 1, true, "box " + T(27602 + 56) + " z+29 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +48"},
        {141, 0, 3, true, "block 1,4,5,7 | metal s1 t3 e0 z+44 h- | gen +48"},
        {141, 0, 0, true, "block 2,4,6,8 | gen +48"},
        {153, 0, 1, true, "box " + T(27608 + 56) + " b-16,-16,8 | block | gen +64"},
        {145, 0, 1, true, "box " + T(27618) + " b-16,-16,32 | block | gen +88"},
        {152, 2, 2, false, "box " + T(27618) + " b-16,-16,32 | block 0,4,5,6 | gen +88"},
        {152, 2, 3, false, "block 2,4,6,8 | metalS s2 t3 e8 z+44 | gen +88"},
        {145, 0, 3, false, "block 1,4,5,7 | metalS s1 t3 e16 z+44 | gen +88"},
        // In direction 1 tile 3 is the sprite's and the column's.
        {146, 1, 3, false,
         "box " + T(27623) + " z+29 o-16,-16 l16,16,4 b0,0,32 | block 0,4,5,6 | metalS s0 e21 | gen +88"},
        {149, 2, 2, false, "box " + T(27626) + " b-16,-16,64 | block | gen +120"},
        {143, 1, 3, false, "box " + T(27627) + " l32,32,4 b-16,-16,0 | block | metalS s0 e36 | gen +120"},
        {170, 0, 3, false, "block 1,3,4,5,7 | metal s1 t3 z+44 | gen +48"},
        {171, 0, 3, false, "block 0,1,4,5,7 | metal s1 | gen +48"},
        {160, 2, 3, false, "block 0,2,4,6,8 | metal s2 | gen +48"},
        {150, 0, 0, false, "block | gen +64"},
        {150, 0, 1, false, "box | block | gen +72"},
        {150, 1, 0, false, "block | gen +72"},
        {166, 0, 0, false, "block | gen +64"},
        {167, 0, 0, false, "block | gen +64"},
        {167, 3, 0, false, "box " + T(27643) + " | block | gen +72"},
        {142, 3, 3, true, "block 3,4,7,8 | metal s3 t3 e0 z+56 | gen +72"},
        {168, 1, 3, true, "box " + T(27657) + " b-16,-16,8 | block | metal s0 z+48 | gen +64"},
    };
    ExpectPieces(cases);
}

TEST_F(Rt3, MirroredPiecesDrawTheirTwinsTiles) {
    // Each row gives a type, direction and tile and then the twin's. Tiles are paired by place,
    // not simply counted backwards: the seven-tile turns pair 0 with 6, 2 with 5 and 3 with
    // itself, and the turns onto the diagonal pair 0 with 4, 1 with 2, 2 with 3 and 3 with 1. A
    // wrong pair draws a tile from another part of the curve.
    const Reuse cases[] = {
        {10, 0, 0, 4, 2, 0},    {11, 1, 0, 5, 3, 0},    {12, 0, 0, 9, 2, 0},    {13, 2, 0, 8, 0, 0},
        {14, 3, 0, 7, 1, 0},    {15, 0, 0, 6, 2, 0},    {0, 2, 0, 0, 0, 0},     {21, 0, 0, 18, 2, 0},
        {20, 1, 0, 19, 3, 0},   {28, 0, 0, 27, 2, 0},   {31, 3, 0, 24, 1, 0},   {33, 2, 0, 32, 0, 0},
        {16, 0, 0, 17, 1, 6},   {22, 3, 2, 23, 0, 5},   {36, 3, 6, 35, 0, 0},   {34, 0, 3, 37, 1, 3},
        {38, 3, 1, 38, 1, 2},   {39, 2, 0, 39, 0, 3},   {40, 2, 0, 40, 0, 9},   {41, 3, 2, 41, 1, 7},
        {42, 0, 0, 43, 1, 3},   {44, 3, 2, 45, 0, 2},   {48, 0, 0, 47, 1, 3},   {46, 1, 3, 49, 2, 0},
        {52, 2, 0, 54, 0, 2},   {54, 3, 1, 52, 1, 1},   {53, 2, 2, 55, 0, 0},   {55, 3, 0, 53, 1, 2},
        {57, 2, 1, 56, 2, 2},   {61, 0, 0, 58, 3, 2},   {60, 1, 0, 59, 2, 2},   {97, 3, 0, 96, 0, 0},
        {98, 0, 0, 95, 3, 0},   {216, 1, 0, 99, 1, 0},  {104, 0, 0, 103, 1, 6}, {102, 2, 5, 105, 3, 2},
        {116, 1, 0, 110, 3, 0}, {115, 0, 0, 111, 2, 0}, {136, 0, 0, 133, 3, 4}, {135, 1, 2, 134, 3, 3},
        {140, 2, 1, 137, 1, 2}, {139, 0, 3, 138, 2, 1}, {186, 2, 0, 183, 2, 6}, {185, 1, 2, 184, 1, 4},
        {219, 3, 0, 218, 0, 3}, {217, 1, 1, 220, 2, 1}, {223, 0, 0, 222, 1, 6}, {221, 2, 2, 224, 3, 5},
        {229, 0, 0, 228, 2, 0}, {232, 1, 0, 225, 3, 0}, {237, 1, 0, 236, 3, 0}, {240, 2, 0, 233, 0, 0},
        {245, 3, 0, 244, 1, 0}, {248, 0, 0, 241, 2, 0},
    };
    ExpectReuses(cases);
    // Twins must also agree when the view is turned. The first row repeats one from the table
    // above, so a pairing that depended on the rotation would fail here.
    for (int r = 1; r < 4; ++r) {
        SCOPED_TRACE(r);
        m_Rotation = r;
        const Reuse turned[] = {{16, 0, 0, 17, 1, 6}, {136, 1, 2, 133, 0, 3}, {52, 2, 1, 54, 0, 1}};
        ExpectReuses(turned);
    }
}

TEST_F(Rt3, TheLiftMovesOnlyTheSpritesOfPiecesWithLiftImages) {
    // 4, 6, 9 (and 10, 12, 15 through them) and seven diagonals show images 28 or 56 on; the
    // rest of every piece, and every other piece, stays as it was.
    struct Case {
        // k is how many images further on the lifted sprite lies, with 0 for pieces that have no
        // lift images. Diagonal rows name the tile that holds the sprite in that direction, since
        // the test needs at least one image.
        int type, d, s, k;
    } cases[] = {{0, 1, 0, 2},    {4, 2, 0, 28},   {6, 0, 0, 28},   {9, 3, 0, 28},   {10, 0, 0, 28},  {12, 1, 0, 28},
                 {15, 2, 0, 28},  {141, 1, 3, 56}, {144, 0, 1, 56}, {147, 2, 2, 56}, {142, 3, 0, 56}, {153, 0, 1, 56},
                 {150, 1, 3, 56}, {148, 2, 2, 56}, {5, 0, 0, 0},    {7, 1, 0, 0},    {8, 2, 0, 0},    {17, 0, 0, 0},
                 {99, 0, 0, 0},   {145, 0, 1, 0},  {170, 0, 1, 0},  {110, 0, 0, 0},  {1, 0, 0, 0},    {114, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        Piece(c.type, c.d, c.s, false);
        // Images and text are copied before the second painting, because the log is then filled
        // with the lifted piece.
        const std::vector<uint32_t> plain = m_Log.Images();
        const std::string plain_text = m_Log.Text();
        Piece(c.type, c.d, c.s, true);
        const std::vector<uint32_t> lifted = m_Log.Images();
        // Equal sizes and a first image are asserted before indexing. A failure here ends the
        // whole test, not just this row.
        ASSERT_EQ(lifted.size(), plain.size());
        ASSERT_FALSE(plain.empty());
        // A station draws its near image first, so its track sprite is the second image; the other
        // pieces have the compared sprite first.
        EXPECT_EQ(lifted[c.type == 1 ? 1 : 0], plain[c.type == 1 ? 1 : 0] + uint32_t(c.k));
        // What follows the track sprite must not move with the lift. For type 1 the loop passes
        // over its track sprite, already compared above; its first image is covered by the text
        // comparison below.
        for (size_t i = 1; i < plain.size(); ++i)
            if (c.type != 1 || i != 1) {
                EXPECT_EQ(lifted[i], plain[i]);
            }
        if (c.k == 0) {
            // Pieces without lift images must give the same log to the letter, heights, boxes,
            // segments and tunnels included.
            EXPECT_EQ(m_Log.Text(), plain_text);
        }
    }
}

TEST_F(Rt3, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // The first rows are types at the edges of the gaps between painted ranges, such as 50 and 51
    // between 49 and 52. 253 is the first index past the 253 entries. The later rows ask a painted
    // piece for a tile it does not have: 7 of a seven-tile turn, 10 of type 40, 3 of type 52, 5 of
    // type 133.
    const Tile cases[] = {{50, 0},  {51, 0},  {62, 0},  {94, 0},  {100, 0}, {101, 0}, {106, 0}, {109, 0}, {112, 0},
                          {113, 0}, {117, 0}, {132, 0}, {154, 0}, {157, 0}, {172, 0}, {182, 0}, {187, 0}, {215, 0},
                          {249, 0}, {252, 0}, {253, 0}, {255, 0}, {17, 7},  {35, 7},  {40, 10}, {56, 4},  {43, 4},
                          {52, 3},  {58, 3},  {133, 5}, {141, 4}, {183, 7}, {218, 4}, {224, 7}, {104, 7}, {186, 15}};
    ExpectNothing(cases);
}
