/*
 * Paints single tiles of ride type 10's track and compares the log that each paint leaves with a
 * written pattern. Piece sets up and paints one tile from a type, direction, sequence and lift
 * flag; where the element must be changed first, Set and Paint take its place. A pattern lists
 * sprites, supports, blocked segments, tunnels and the general support height in paint order, and
 * a detail left out of it is not compared. The checks read the latest paint, while station, land
 * and flag settings carry over to later paints in the same test.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt10Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt10 = TrackRideTypeFixture<10>;

// These two build the image part of an expected entry, so the cases can give sprite indices in
// decimal.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt10, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt10_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt10, 10, (TrackPaintSweepOptions{}))

TEST_F(Rt10, LevelTrackAndOneTileSlopes) {
    // Sequence is fixed at 0 because these pieces are checked on their first tile. Even directions
    // expect support type t4, segments 4,6,7 and tunnel side 0; odd ones expect t5, segments 4,5,8
    // and side 1.
    struct Case {
        int type, d;
        // For type 0 the image is 28682, plus 1 in an odd direction, plus 2 with the lift:
        // direction 1 with lift gives 28685. Types 99 and 216 expect the 28684 pair with or
        // without it.
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "spr " + T(28682) + " z+0 o0,6 l32,20,4 | metal s4 t4 z+0 e0 cS | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 3, false, "spr " + T(28683) + " o6,0 l20,32,4 | metal s4 t5 e0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {0, 2, true, "spr " + T(28684) + " o0,6 | metal s4 t4 | block 4,6,7 | tunnel 0 | gen +32"},
        {0, 1, true, "spr " + T(28685) + " o6,0 | metal s4 t5 | block 4,5,8 | tunnel 1 | gen +32"},
        {99, 0, false, "spr " + T(28684) + " o0,6 l32,20,4 | metal s4 t4 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {99, 1, true, "spr " + T(28685) + " o6,0 l20,32,4 | metal s4 t5 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {216, 2, true, "spr " + T(28684) + " | metal s4 t4 | block 4,6,7 | tunnel 0 | gen +32"},
        {4, 0, false, "spr " + T(28686) + " o0,6 l32,20,4 | metal s4 t4 e8 | block 4,6,7 | tunnel 0 -8 t1 | gen +56"},
        {4, 1, true, "spr " + T(28704) + " o6,0 | metal s4 t5 e8 | block 4,5,8 | tunnel 1 +8 t2 | gen +56"},
        // Type 10 is type 4 run the other way.
        {10, 0, false, "spr " + T(28688) + " o0,6 | metal s4 t4 e8 | block 4,6,7 | tunnel 0 +8 t2 | gen +56"},
        {10, 0, true, "spr " + T(28700) + " | metal e8 | block | tunnel 0 +8 t2 | gen +56"},
        {6, 0, false, "spr " + T(28687) + " | metal s4 t4 e3 | block 4,6,7 | tunnel 0 +0 t0 | gen +48"},
        {6, 3, true, "spr " + T(28707) + " | metal s4 t5 e2 | block 4,5,8 | tunnel 1 +0 t0 | gen +48"},
        {15, 1, false, "spr " + T(28695) + " | metal t5 e2 | block | tunnel 1 +0 t0 | gen +48"},
        {9, 1, false, "spr " + T(28697) + " | metal s4 t5 e6 | block 4,5,8 | tunnel 1 +8 t12 | gen +40"},
        {9, 2, true, "spr " + T(28702) + " | metal s4 t4 e5 | block | tunnel 0 +8 t12 | gen +40"},
        {12, 0, false, "spr " + T(28690) + " | metal t4 e5 | block | tunnel 0 +8 t12 | gen +40"},
    };
    for (const Case& c : cases) {
        // The cases share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // 99 and 216 do not read the lift.
    for (int type : {99, 216})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Piece(type, d, 0, true), Piece(type, d, 0, false)) << type << " d" << d;
}

// Station 0's entrance or exit picks the near platform's image. In direction 1 an entrance on the
// faced tile gives 22402; with neither there, a station-next entry comes first and the image is
// 22404. The far platform stays 22402 in both cases.
TEST_F(Rt10, StationsBesideTheEntranceOrExitOrElsewhere) {
    // Along x the near platform faces y - 1.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // Here it is the exit that lies on the faced tile, which counts just as the entrance does in
    // the direction 1 case.
    Piece(3, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images ride3 f0 | box " + track_image("3", 22467) +
                      " z-2 o0,0 l32,28,4 b0,2,2 | child " + T(28684) + " z+0 o0,6 l32,20,4 | metal s5 t3 z+0 | " +
                      "metal s8 t3 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22401) +
                      " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22401) + " z+5 o0,24 l32,8,2 | spr " +
                      S(22409) + " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | " + "gen +32"))
        << m_Log.Text();
    // Along y (direction 1, view rotation 0) it faces x - 1; elsewhere the other image and the next wall.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + track_image("3", 22468) + " l28,32,4 b2,0,2 | child " +
                              T(28685) + " o6,0 l20,32,4 | metal s6 t3 | metal s7 t3 | block | tunnel 1 +0 t6 | spr " +
                              S(22402) + " o0,0 l8,32,2 | station-wall side1 | spr " + S(22402) + " o24,0 | spr " +
                              S(22410) + " o31,0 | station-roof v2 | gen +32"))
        << m_Log.Text();
    // This clears both places for the rest of the test, which is why the later patterns all
    // contain station-next.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22404) + " | station-wall | spr " + S(22402) + " | ..."))
        << m_Log.Text();
    // The signal bit gives track type 1 in direction 0 its second images, not in 1 and 2.
    TileElement* e = Set(1, 0);
    // The signal is a bit of the element, so it must be set after Set and before Paint. Direction
    // 0 then expects 22421 and 22429.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22421) + " | station-wall | spr " + S(22429) + " | ..."));
    e = Set(1, 2);
    // With the same bit set, direction 2 still expects the plain pair, 22403 near and 22401 far.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | ..."));
    // Without the land painted first: no fence, no roof, but the end post.
    m_LandPainted = false;
    Piece(2, 0);
    // There is no closing "..." here: the pattern has to cover the whole log, and that is what
    // proves the fence and roof absent.
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22413) +
                              " z+7 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt10, StationTakesItsTile) {
    // A station at height 32: every segment taken, the general support at 64.
    SetLand(2);
    // The metal entries are still logged with supports hidden, so the pattern can go on naming s6
    // and s7.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    TileElement* e = Set(2, 1);
    // The base counts steps of 8 units, so 4 puts the track at 32, and the station's clearance of
    // 32 above that gives the 64 checked below. It must be changed before Paint reads the element.
    tile_element_set_base(e, 4);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal s6 | metal s7 | block 0,1,2,3,4,5,6,7,8 | ..."))
        << m_Log.Text();
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 64);
    // 0xFFFF is the height a blocked segment holds. The loop covers indices 0 to 8, the same nine
    // that the block entry names.
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 0xFFFF) << s;
}

TEST_F(Rt10, ReusedAndUnpaintedTypes) {
    // Each row holds type, direction and sequence, then the same three for the tile it must match.
    // Types 10, 15 and 12 take their source at the opposite direction, (d + 2) & 3, so type 10 in
    // direction 1 is type 4 in direction 3. Type 216 keeps its direction.
    const Reuse reuses[] = {{10, 1, 0, 4, 3, 0}, {15, 2, 0, 6, 0, 0}, {12, 3, 0, 9, 1, 0}, {216, 3, 0, 99, 3, 0}};
    ExpectReuses(reuses);
    // These pairs are type and sequence, not type and direction.
    const Tile nothing[] = {{5, 0}, {7, 0}, {11, 0}, {14, 0}, {100, 0}, {215, 0}, {217, 0}, {255, 0}};
    ExpectNothing(nothing);
}

// Covers pieces of several tiles, where the sequence decides what a tile draws. Some tiles draw no
// sprite and only block segments or raise the general support, so an expected "gen +32" on its own
// also proves that nothing else was logged.
TEST_F(Rt10, TurnsShiftsAndDiagonals) {
    struct Case {
        // The s field is the tile's sequence within the piece. The lift matters for the diagonals:
        // type 141 at sequence 1 expects 28790 without it and 28806 with it.
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        // Columns before the segments; an empty tile only raises the general support.
        {17, 0, 0, false,
         "spr " + T(28738) + " z+0 o0,6 l32,20,4 | metal s4 t4 z-2 e0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {17, 0, 1, false, "gen +32"},
        {17, 2, 6, false, "spr " + T(28752) + " o6,0 l20,32,4 | metal s4 t5 z+0 e1 | block 2,4,5,8 | gen +32"},
        {16, 0, 0, true,
         "spr " + T(28747) + " o0,6 l32,20,4 | metal s4 t4 z+0 e1 | block 0,4,6,7 | tunnel 0 | gen +32"},
        {43, 1, 3, false, "spr " + T(28731) + " | metal s4 t4 z+0 e3 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {42, 0, 1, false, "gen +32"},
        // A shift run backwards takes its direction-0 tiles in reverse order.
        {38, 2, 3, false,
         "spr " + T(28714) + " o0,6 l32,20,4 | metal s4 t4 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {38, 2, 0, false, "spr " + T(28717) + " o0,6 l32,20,4 | metal s4 t4 | block 3,4,6,7 | gen +32"},
        {39, 0, 1, false, "spr " + T(28711) + " o0,6 l32,26,4 | metal s8 t4 z-2 | block 2,3,4,6,7,8 | gen +32"},
        {39, 3, 0, false, "spr " + T(28722) + " o6,0 l20,32,4 | metal s4 t5 | block 0,4,5,8 | tunnel 1 | gen +32"},
        // Onto the diagonal: the third tile only takes its segments, the last stands on a corner.
        {133, 3, 2, false, "box " + T(28788) + " z+0 o0,0 l16,16,4 b0,0,0 | block 0,2,4,5,6 | gen +32"},
        {136, 0, 1, false, "box " + T(28788) + " z+0 o0,0 l16,16,4 b0,0,0 | block 0,2,4,5,6 | gen +32"},
        {136, 0, 4, true,
         "box " + T(28786) + " l20,32,4 b6,0,0 | metal s4 t5 z+0 e0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {133, 0, 3, false, "block 1,4,5,7 | gen +32"},
        {134, 2, 2, false, "box " + T(28768) + " l28,28,4 b4,4,0 | block 2,3,4,7,8 | gen +32"},
        {135, 2, 0, false, "box " + T(28761) + " l16,16,4 b16,0,0 | metal s1 t4 | block 1,4,5,6,7,8 | gen +32"},
        // Diagonals: one sprite over the shared corner, the lift's images 16 on.
        {141, 0, 1, false, "box " + T(28790) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, true, "box " + T(28806) + " o-16,-16 | block 0,4,5,6 | gen +32"},
        {141, 0, 3, false, "metal s1 t4 z+0 e0 | block 1,4,5,7 | gen +32"},
        {141, 0, 0, false, "block 2,4,6,8 | gen +32"},
        {147, 1, 3, true, "box " + T(28815) + " | metalS s0 t5 z+0 e4 | block 0,4,5,6 | gen +56"},
        {150, 2, 2, false, "box " + T(28798) + " | block 0,4,5,6 | gen +56"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +48"},
        {150, 1, 0, false, "block 3,4,7,8 | gen +56"},
        {153, 3, 0, false, "box " + T(28795) + " | block 0,4,5,6 | gen +48"},
        {148, 2, 3, false, "metalS s2 t4 e6 | block 2,4,6,8 | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        // Piece must come first, as the match and the text printed on failure both read the log it
        // leaves.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // 150's later tiles and the other directions' first tiles reach h + 56.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            Piece(150, d, s);
            // The track stands four steps above the land, hence (LAND + 4) * 8. The sum d + s is
            // zero for just one of the sixteen tiles, direction 0 sequence 0, which expects 48;
            // the other fifteen expect 56.
            EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height,
                      (LAND + 4) * 8 + (d + s == 0 ? 48 : 56))
                << "d" << d << " s" << s;
        }
    // Only the diagonals have lift images.
    for (int type : {16, 17, 38, 39, 42, 43, 133, 134, 135, 136})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Piece(type, d, 0, true), Piece(type, d, 0, false)) << type << " d" << d;
}

TEST_F(Rt10, MultiTileReuses) {
    // The rows fix how direction and sequence are remapped. Types 16 and 42 use the source's next
    // direction, (d + 1) & 3, so 42 in direction 3 reads 43 in direction 0. Type 38 turns by two
    // and counts backwards, s to 3 - s: direction 2 sequence 1 becomes direction 0 sequence 2.
    // Type 135 also turns by two, and 136 by three.
    const Reuse reuses[] = {
        {16, 0, 0, 17, 1, 6},   {16, 3, 2, 17, 0, 5},   {16, 2, 6, 17, 3, 0},   {42, 0, 0, 43, 1, 3},
        {42, 3, 2, 43, 0, 2},   {38, 2, 1, 38, 0, 2},   {38, 3, 0, 38, 1, 3},   {39, 3, 2, 39, 1, 1},
        {135, 0, 0, 134, 2, 4}, {135, 1, 1, 134, 3, 2}, {135, 3, 2, 134, 1, 3}, {136, 0, 4, 133, 3, 0},
        {136, 2, 3, 133, 1, 1},
    };
    ExpectReuses(reuses);
    // The first four pairs are one past the piece's last tile, such as sequence 7 of type 17,
    // whose tiles run from 0 to 6. The rest are types that paint nothing even at sequence 0.
    const Tile nothing[] = {{17, 7}, {43, 4}, {133, 5}, {141, 4}, {140, 0}, {143, 0}, {154, 0}};
    ExpectNothing(nothing);
}
