/*
 * Paints single tiles of ride type 6 and compares the logged paint calls, in their order, with
 * expected strings. An expected call may leave out arguments that another case already pins, and a
 * closing "..." leaves the rest of the log open. Table tests go through ExpectCases, while the
 * station and support tests set up entrance, rotation, land or flags by hand before they paint.
 * Those settings live in the fixture and stay for later paintings of the same test, and the
 * supports are read from the global g_PaintSupports, so the order of setting, painting and
 * checking matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt6Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt6 : public TrackElementFixture {
protected:
    Rt6() : TrackElementFixture(6) {}

    // A case: the piece's tile painted in rotation 0 matches the expected calls.
    struct Case {
        // Track type, direction and sequence, in the order Piece takes them.
        int type, d, s;
        std::string expected;
    };
    // Taking the array by reference lets N be deduced, so a table can grow without a count to keep
    // in step.
    template <size_t N>
    void ExpectCases(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            // The trace names the row that failed, for example "17 d2 s4", since a failed
            // expectation lets the loop go on to the next row.
            SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
            Piece(c.type, c.d, c.s);
            EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        }
    }
    // Holds the result of the latest painting, so read it after Paint and before painting anything
    // else.
    uint16_t General() const { return g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height; }
};

// The letter becomes part of the expected text, so a sprite listed under T does not stand for the
// same number under S.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt6, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt6_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt6, 6, (TrackPaintSweepOptions{}))

TEST_F(Rt6, LevelTrackAndOneTileSlopes) {
    // The direction's parity picks the axis: rows in direction 0 take segments 4, 6 and 7 and
    // tunnel side 0, those in 1 and 3 take 4, 5 and 8 and side 1. The tunnel's offset tells which
    // end of the slope shows: type 4 gives -8 in direction 0 and +8 in direction 1, while type 10
    // gives +8 in direction 0.
    const Case cases[] = {
        {0, 0, 0,
         "spr " + T(23270) + " z+0 o0,6 l32,20,4 | metalA s4 t3 z+0 e0 cS | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {0, 3, 0, "spr " + T(23271) + " o6,0 l20,32,4 | metalA s4 t3 e0 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {4, 0, 0, "spr " + T(23292) + " o0,6 l32,20,4 | metalA s4 t3 e8 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {4, 1, 0, "spr " + T(23298) + " o6,0 l20,32,4 | metalA e8 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        // Type 10 is type 4 run the other way.
        {10, 0, 0, "spr " + T(23294) + " o0,6 | metalA s4 t3 e8 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {6, 3, 0, "spr " + T(23301) + " | metalA e3 | block 4,5,8 | tunnel 1 +0 t6 | gen +48"},
        {15, 0, 0, "spr " + T(23295) + " | metalA e3 | block 4,6,7 | tunnel 0 +0 t8 | gen +48"},
        {9, 1, 0, "spr " + T(23303) + " | metalA e6 | block 4,5,8 | tunnel 1 +8 t14 | gen +40"},
        {12, 1, 0, "spr " + T(23302) + " | metalA e6 | block 4,5,8 | tunnel 1 -8 t6 | gen +40"},
    };
    ExpectCases(cases);
}

TEST_F(Rt6, NoPieceReadsTheLift) {
    // A sample of level track, stations, slopes, turns, shifts and diagonals; sequences 0 to 3 are
    // compared even for the one-tile types.
    const int types[] = {0, 1, 4, 10, 16, 38, 42, 133, 135, 141, 150};
    for (int type : types)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s) {
                // Kept as a string of its own, because the next call paints again and replaces the
                // log.
                const std::string plain = Piece(type, d, s, false);
                EXPECT_EQ(Piece(type, d, s, true), plain) << type << " d" << d << " s" << s;
            }
    // Equal texts alone would also pass if both paintings used a lift image, so this pins the
    // plain level image 23270 for a piece with the lift set.
    Piece(0, 2, 0, true);
    EXPECT_TRUE(m_Log.Matches("spr " + T(23270) + " | ...")) << m_Log.Text();
}

TEST_F(Rt6, StationsBesideTheEntranceOrExitOrElsewhere) {
    // Along x the near platform faces y - 1: beside the exit, the first wall and the open image.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + track_image("3", 22467) + " z-2 o0,0 l32,28,3 b0,2,2 | child " + T(23270) +
        " z+0 o0,6 l32,20,3 b0,0,0 | metal s5 t3 " +
        "z+0 e0 | metal s8 t3 z+0 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22401) +
        " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22401) + " z+5 o0,24 l32,8,2 | spr " + S(22411) +
        " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | spr " + S(22413) + " z+7 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
    // Along y it faces x - 1; elsewhere the closed image after the next wall.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + track_image("3", 22468) + " l28,32,3 b2,0,2 | child " +
                              T(23271) + " o6,0 l20,32,3 | metal s6 t3 | metal s7 t3 | block | tunnel 1 +0 t6 | spr " +
                              S(22402) + " o0,0 l8,32,2 | station-wall side1 | spr " + S(22402) + " o24,0 | spr " +
                              S(22410) + " o31,0 | station-roof v2 | gen +32"))
        << m_Log.Text();
    // With neither beside the platform the log gains a station-next call, and the first wall
    // changes from 22402 to 22404 for the same piece.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22404) + " | station-wall | spr " + S(22402) + " | ..."))
        << m_Log.Text();
    // The signal bit gives track type 1 in direction 0 its second images, not in 1 and 2.
    TileElement* e = Set(1, 0);
    // The bit sits on the element itself, so it has to be set between Set and Paint, and the
    // element is painted directly instead of through Piece.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22421) + " | station-wall | spr " + S(22429) + " | ..."));
    for (int d : {1, 2}) {
        e = Set(1, d);
        track_element_set_station_signal(e, true);
        // The comma operator paints first and then copies the log; the Piece call below overwrites
        // that log with the painting it is compared to.
        const std::string with = (Paint(e), m_Log.Text());
        EXPECT_EQ(Piece(1, d), with) << d;
    }
    // Without the land painted first: no fence, no roof, but the end post.
    m_LandPainted = false;
    // The expected text ends at gen +32 without "...", so a fence or roof logged after the end
    // post would fail.
    Piece(1, 2);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22423) +
                              " z+7 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt6, StationInViewRotation3FacesXMinus1) {
    // Painter directions 0 and 2 in rotation 3 are the elements of directions 1 and 3.
    m_Rotation = 3;
    // The view's rotation is added to the element's direction modulo 4: 1 + 3 gives 0 and 3 + 3
    // gives 2. That is why the expected image 22467, the columns on segments 5 and 8 and tunnel
    // side 0 are those of direction 0 in the unturned view.
    for (int element_d : {1, 3}) {
        SCOPED_TRACE(element_d);
        SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
        Piece(3, element_d);
        EXPECT_TRUE(m_Log.Matches("station-images | box " + track_image("3", 22467) +
                                  " | child | metal s5 | metal s8 | block | tunnel 0 +0 t6 | spr " + S(22401) +
                                  " | ..."))
            << m_Log.Text();
        // The tile at y - 1, which opens the wall in the unturned view, must no longer count here:
        // the station-next call and image 22403 show the closed form.
        SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
        Piece(3, element_d);
        EXPECT_TRUE(
            m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                          S(22403) + " | ..."))
            << m_Log.Text();
    }
}

TEST_F(Rt6, StationTakesItsTile) {
    // A station at height 32 with its columns refused: every segment taken, the general support at 64.
    SetLand(2);
    // The column calls are still logged with this flag, so the test shows that the segments are
    // taken whether or not a column gets built.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    TileElement* e = Set(2, 1);
    // Base 4 is height 32, and the station adds 32, which gives the 64 expected of the general
    // support.
    tile_element_set_base(e, 4);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal s6 | metal s7 | block 0,1,2,3,4,5,6,7,8 | ..."))
        << m_Log.Text();
    EXPECT_EQ(General(), 64);
    // 0xFFFF marks a taken segment; the general support has an entry of its own and keeps a real
    // height.
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 0xFFFF) << s;
}

// Some tiles are only grazed by the track: type 17's sequences 1 and 4 draw nothing and take no
// segment, yet still raise the general support by 32. Types 38 and 39 run back over the same tiles
// when turned by two directions, so type 39's sequence 1 in direction 1 and sequence 2 in
// direction 3 share image 23318 and the same segments.
TEST_F(Rt6, TurnsAndShifts) {
    // Each column is asked for before its segment is taken.
    const Case cases[] = {
        {17, 0, 0,
         "spr " + T(23272) + " z+0 o0,6 l32,20,4 | metal s4 t3 z+0 e0 cS | block 2,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {17, 0, 1, "gen +32"},
        {17, 2, 4, "gen +32"},
        {17, 2, 3, "spr " + T(23284) + " o16,16 l16,16,4 | block 3,4,7,8 | gen +32"},
        {16, 0, 0, "spr " + T(23281) + " o0,6 l32,20,4 | metal s4 t3 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {16, 0, 1, "gen +32"},
        {43, 3, 0, "spr " + T(23329) + " o6,0 l20,32,4 | metal s4 | block 0,4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {42, 0, 3, "spr " + T(23323) + " o6,0 l20,32,4 | metal s4 | block 3,4,5,8 | gen +32"},
        {42, 0, 2, "spr " + T(23324) + " o16,0 l16,16,4 | block 1,4,5,7 | gen +32"},
        {38, 0, 1, "spr " + T(23309) + " o0,0 l32,26,4 | metal s5 t3 | block 0,1,4,5,6,7 | gen +32"},
        {38, 2, 0, "spr " + T(23311) + " o0,6 l32,20,4 | metal s4 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, "spr " + T(23308) + " | metal s4 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {39, 1, 1, "spr " + T(23318) + " o6,0 l26,32,4 | metal s7 | block 1,3,4,5,7,8 | gen +32"},
        {39, 3, 2, "spr " + T(23318) + " | metal s7 | block 1,3,4,5,7,8 | gen +32"},
        {39, 0, 2, "spr " + T(23306) + " o0,0 l32,26,4 | block 0,1,4,5,6,7 | gen +32"},
    };
    ExpectCases(cases);
}

// A tile may take segments without drawing, as type 133's sequence 3 does. Type 136 is type 133
// run from its other end: its sequence 4 in direction 1 gives image 23348, the one of type 133's
// sequence 0 in direction 0.
TEST_F(Rt6, TurnsOntoTheDiagonal) {
    const Case cases[] = {
        {133, 0, 0,
         "box " + T(23348) + " z+0 o0,0 l32,20,3 b0,6,0 | metal s4 t3 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {133, 0, 3, "block 1,4,5,7 | gen +32"},
        {133, 1, 4, "box " + T(23355) + " o0,0 l18,16,3 b16,0,0 | metal s1 t3 | block 1,4,5,6,7,8 | gen +32"},
        {134, 3, 0, "box " + T(23344) + " l20,32,3 b6,0,0 | metal s4 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {134, 2, 2, "box " + T(23342) + " o0,0 l28,28,3 b4,4,0 | block 2,3,4,7,8 | gen +32"},
        {135, 0, 0, "box " + T(23343) + " o0,0 l16,18,3 b0,16,0 | metal s2 t3 | block 2,4,5,6,7,8 | gen +32"},
        {135, 0, 4, "box " + T(23340) + " l32,20,3 b0,6,0 | metal s4 | block 4,6,7 | gen +32"},
        {136, 1, 4, "box " + T(23348) + " | metal s4 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
    };
    ExpectCases(cases);
    // Their own tile 3 takes its four segments and nothing more in every direction.
    for (int type : {133, 134})
        for (int d = 0; d < 4; ++d) {
            // The bare "block" checks that nothing else is called; which segments it takes is
            // spelled out in the case for type 133, direction 0. Types 135 and 136 are left out
            // because they number their tiles from the other end, so 136's sequence 2 is the one
            // that matches 133's 3.
            Piece(type, d, 3);
            EXPECT_TRUE(m_Log.Matches("block | gen +32")) << type << " d" << d << ": " << m_Log.Text();
        }
}

TEST_F(Rt6, Diagonals) {
    // One picture covers the whole piece, so it hangs on a single tile that changes with the
    // direction: sequence 1, 3, 2 and 0 for directions 0 to 3 in these rows. The column stays on
    // sequence 3. In direction 1 both meet on one tile, while in direction 0 sequence 1 has the
    // box and sequence 3 the column.
    const Case cases[] = {
        {141, 1, 3,
         "box " + T(23365) + " z+0 o-16,-16 l32,32,3 b-16,-16,0 | metal s0 t3 z+0 e0 cS | block 0,4,5,6 | gen +32"},
        {141, 0, 0, "block 2,4,6,8 | gen +32"},
        {141, 0, 1, "box " + T(23364) + " | block 0,4,5,6 | gen +32"},
        {141, 0, 3, "metal s1 t3 e0 | block 1,4,5,7 | gen +32"},
        {144, 2, 3, "metalS s2 t3 e0 | block 2,4,6,8 | gen +48"},
        {147, 3, 3, "metalS s3 t3 e4 | block 3,4,7,8 | gen +56"},
        {142, 0, 3, "metalS s1 t3 e8 | block 1,4,5,7 | gen +56"},
        {148, 2, 2, "box " + T(23376) + " | block 0,4,5,6 | gen +56"},
        {153, 0, 1, "box " + T(23370) + " | block 0,4,5,6 | gen +48"},
        {150, 3, 0, "box " + T(23373) + " | block 0,4,5,6 | gen +56"},
    };
    ExpectCases(cases);
    // Type 150 raises the general support 48 on its first tile in direction 0, 56 on the others.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const std::string text = Piece(150, d, s);
            const std::string top = d == 0 && s == 0 ? "gen +48" : "gen +56";
            // The general support is the last call logged, so comparing the tail is enough, and
            // the picture and columns may differ between tiles.
            EXPECT_EQ(text.substr(text.size() - top.size()), top) << "d" << d << " s" << s;
        }
}

TEST_F(Rt6, TopOfTheRangeBlocksTheTile) {
    // The general support reaches 0xFFFF exactly where height + the piece's top does.
    struct Top {
        // Each height is 65535 less the piece's raise: 65503 + 32 for level track, 65495 + 40 for
        // type 9, 65487 + 48 for type 6 and 65479 + 56 for type 4. Type 150 appears twice because
        // its first tile in direction 0 raises 48 and the next one 56.
        int type, d, s, h;
    } tops[] = {{0, 0, 0, 65503},   {4, 0, 0, 65479},   {6, 1, 0, 65487},   {9, 2, 0, 65495},   {141, 0, 0, 65503},
                {142, 1, 2, 65479}, {144, 0, 0, 65487}, {150, 0, 0, 65487}, {150, 0, 1, 65479}, {2, 0, 0, 65503}};
    for (const Top& t : tops) {
        Paint(t.type, t.d, t.h, t.s, Set(t.type, t.d, t.s));
        EXPECT_EQ(General(), 0xFFFF) << t.type << " d" << t.d << " s" << t.s;
    }
}

TEST_F(Rt6, ReusedAndUnpaintedTypes) {
    // The first three numbers name a tile, the last three the tile it must be painted as. Types
    // 10, 15 and 12 are 4, 6 and 9 turned by two directions, so direction 1 becomes 3. Type 42
    // maps to 43 one direction on with its sequence counted back, 3 becoming 0.
    const Reuse reuses[] = {
        {10, 1, 0, 4, 3, 0},    {15, 2, 0, 6, 0, 0},    {12, 3, 0, 9, 1, 0},    {16, 0, 0, 17, 1, 6},
        {16, 3, 5, 17, 0, 2},   {42, 0, 3, 43, 1, 0},   {42, 2, 0, 43, 3, 3},   {38, 2, 0, 38, 0, 3},
        {38, 3, 1, 38, 1, 2},   {39, 2, 3, 39, 0, 0},   {135, 0, 0, 134, 2, 4}, {135, 1, 1, 134, 3, 2},
        {136, 1, 4, 133, 0, 0}, {136, 0, 2, 133, 3, 3},
    };
    ExpectReuses(reuses);
    // Besides types without a painter, this tries the edges: 154 is the first type past the 154
    // entries, sequence 7 the first past a seven-tile turn, and sequence 5 the first past type
    // 133's five tiles.
    const Tile nothing[] = {{5, 0}, {7, 0}, {11, 0}, {14, 0}, {99, 0}, {143, 0}, {154, 0}, {255, 0}, {17, 7}, {133, 5}};
    ExpectNothing(nothing);
    // A station index past the ride's four matches no entrance or exit.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    TileElement* e = Set(3, 0);
    // The exit set above belongs to station 0 and lies where direction 0 looks for it, so the
    // station-next call can come only from the element's own station index.
    track_element_set_station(e, 5);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | ..."))
        << m_Log.Text();
}
