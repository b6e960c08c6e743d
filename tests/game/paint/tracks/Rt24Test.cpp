/*
 * Paints single tiles of ride type 24 and matches the logged boxes, wooden supports, tunnels and
 * heights against patterns. Piece stages and paints in one call and returns the log as text, so
 * two paints can be compared directly. Animated pieces also depend on the ticks set beforehand,
 * and type 114 on byte 5 of its element. Both must be set before the paint that is to show them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/PlatformRideCensus.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt24 = TrackRideTypeFixture<24>;

}  // namespace

TEST_F(Rt24, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt24_census(), false)); }

// No image is exempted here, unlike in the sweeps of ride types 23 and 25.
TRACK_PAINT_SWEEP_TEST(Rt24, 24, (TrackPaintSweepOptions{}))

TEST_F(Rt24, PiecesOfEachFamily) {
    // Image numbers are in hex and grow with the direction: type 0 has 0x52B3 and 0x52B7 in
    // direction 0, and 0x52B6 and 0x52BA in direction 3. For types 50 and 51 the last picture lies
    // 8 after the first, as in 0x52EE and 0x52F6; type 50 in direction 1 adds one at 4, 0x52F5.
    // The order of tunnel and block differs between families and is part of the expectation.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {0, 0,
         "box T|0x52B3 z+0 o0,0 l32,24,12 b0,4,0 | box T|0x52B7 o0,0 l32,1,4 b0,27,17 | wood t0 s0 z+0 cS | "
         "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {0, 3,
         "box T|0x52B6 l24,32,12 b4,0,0 | box T|0x52BA l1,32,4 b27,0,17 | wood t1 s0 | block | tunnel 1 +0 t6 | gen "
         "+32"},
        // Seen from the other end: the geometry of type 6 in direction 3, with its own images.
        {15, 1,
         "box T|0x52D6 l24,32,12 b4,0,0 | box T|0x52DA l1,32,27 b27,0,16 | wood t1 s4 | tunnel 1 +0 t6 | block | "
         "gen +48"},
        {12, 0,
         "box T|0x52DD l32,24,5 b0,4,0 | anchor | box T|0x52E1 l32,1,19 b0,27,16 | wood t0 s7 | tunnel 0 +8 t14 | "
         "block | gen +40"},
        {4, 1, "box T|0x52CC | anchor | box T|0x52D0 l1,32,35 | wood t1 s10 | tunnel 1 +8 t8 | block | gen +56"},
        {10, 3, "box T|0x52E4 | anchor | box T|0x52E8 | wood t1 s10 | tunnel 1 +8 t8 | block | gen +56"},
        {50, 1,
         "box T|0x52F1 l28,28,12 b0,0,0 | box T|0x52F5 l1,30,8 b27,1,13 | box T|0x52F9 l30,1,8 b1,27,13 | wood t1 | "
         "block | gen +32"},
        {51, 3,
         "box T|0x52EE l26,28,12 b2,4,0 | box T|0x52F6 l1,28,8 b27,2,13 | wood t0 | block | tunnel 1 +0 t6 | gen +32"},
        {50, 3, "box T|0x52EF | box T|0x52F7 | wood t1 | block | tunnel 0 +0 t6 | tunnel 1 +0 t6 | gen +32"},
        {1, 0,
         "station-images ride3 f0 | box T|0x52B3 l32,24,12 | box T|0x52B7 | wood t0 | block | tunnel 0 +0 t6 | "
         "station-next | spr S|0x57B5 z+12 o0,0 l32,8,2 | station-wall z+12 side0 o12 | "
         "spr S|0x57B3 z+12 o0,24 l32,8,2 | spr S|0x5789 z+14 o0,31 l32,1,8 | station-roof z+14 v3 o14 | gen +32"},
        {3, 1,
         "station-images | box T|0x52B4 l24,32,12 | box T|0x52B8 | wood t1 | block | tunnel 1 +0 t6 | station-next | "
         "spr S|0x57B6 z+12 l8,32,2 | station-wall side1 | spr S|0x57B4 o24,0 l8,32,2 | spr S|0x578A z+14 o31,0 "
         "l1,32,8 | station-roof v2 o14 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt24, TheThreeStationTypesPaintAlike) {
    // The entrance lies at y - 1 and the exit at x - 1, so track along either axis has a neighbour
    // at its low side and the comparison is not limited to closed platforms.
    SetStation(0, Key(COL, ROW - 1), Key(COL - 1, ROW));
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const std::string first = Piece(1, d);
        EXPECT_EQ(Piece(2, d), first);
        EXPECT_EQ(Piece(3, d), first);
    }
}

TEST_F(Rt24, UnpaintedTypesDrawNothing) {
    // The list holds neighbours of painted types, such as 5 and 7 around 6, 49 and 52 around 50
    // and 51, and 119 and 121 around 120.
    const Tile cases[] = {{5, 0}, {7, 0}, {16, 0}, {49, 0}, {52, 0}, {111, 0}, {115, 0}, {119, 0}, {121, 0}, {255, 0}};
    ExpectNothing(cases);
}

TEST_F(Rt24, AnimatedFramesFollowTheTicks) {
    // Ticks 10 give frame 5, as the frame moves on every second tick.
    SetTicks(10);
    Piece(112, 0);
    EXPECT_TRUE(m_Log.Matches(
        "box T|0x52FB | child T|0x5308 l32,24,12 b0,4,0 | box T|0x5328 l32,1,28 b0,4,17 | box T|0x52FF b0,27,17 | "
        "child T|0x5318 l32,1,28 b0,27,17 | wood t0 | block | tunnel 0 +0 t9 | gen +48"));
    // Direction 1 lies eight pictures after direction 0, 0x5308 + 8 = 0x5310, and the three moving
    // layers lie 0x10 apart: 0x5310, 0x5320 and 0x5330.
    Piece(112, 1);
    EXPECT_TRUE(
        m_Log.Matches("box T|0x52FC | child T|0x5310 | box T|0x5330 l1,32,28 b4,0,17 | box T|0x5300 | "
                      "child T|0x5320 | wood t1 | block | tunnel 1 +0 t9 | gen +48"));
    Piece(120, 0);
    EXPECT_TRUE(
        m_Log.Matches("box T|0x52B3 | child T|0x5347 l32,24,12 b0,4,0 | box T|0x52B7 | wood | block | "
                      "tunnel 0 +0 t6 | gen +32"));
    Piece(113, 1);
    EXPECT_TRUE(m_Log.Matches("box T|0x5341 l24,32,12 | box T|0x5344 l1,32,12 b27,0,17 | wood t1 | ..."));
    // Type 113 looks the same from both ends, so only its axis matters.
    EXPECT_EQ(Piece(113, 2), Piece(113, 0));
    SetTicks(11);
    // Ticks 11 still halve to 5 and keep 0x5347; ticks 12 halve to 6 and give 0x5348. Direction 2
    // shares the pictures of direction 0.
    EXPECT_TRUE(Piece(120, 2).find("T|0x5347") != std::string::npos);
    SetTicks(12);
    EXPECT_TRUE(Piece(120, 2).find("T|0x5348") != std::string::npos);
}

TEST_F(Rt24, TheFittingShowsWhileTheCountdownRuns) {
    // Only the upper nibble counts; the lower, the tile of a longer piece, is nothing to a
    // one-tile piece: it paints whatever the nibble holds.
    struct Case {
        // Any upper nibble other than zero moves the third sprite on by four, from 0x6440 to
        // 0x6444, whatever its value: 0x10 and 0x80 look alike, and 0x0F counts as at rest.
        int byte5;
        uint32_t third;
    } cases[] = {{0x20, 0x6444}, {0x30, 0x6444}, {0x10, 0x6444}, {0x80, 0x6444}, {0x0F, 0x6440}, {0x00, 0x6440}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte5);
        TileElement* e = Set(114, 0);
        e->m_Bytes[5] = uint8_t(c.byte5);
        // This form of Paint is handed type, direction, height and tile directly, so the colour
        // words are set by hand before it. The tile is passed as 0 even where the low nibble holds
        // 0x0F.
        g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
        Paint(114, 0, (LAND + 4) * 8, 0, e);
        char expected[200];
        std::snprintf(expected, sizeof expected,
                      "box | box | wood | block | tunnel 0 +0 t6 | spr 3|0x6446 z+13 o26,0 l1,1,20 | "
                      "spr 3|0x6446 z+13 o26,31 | spr 3|0x%X z+13 o6,0 l1,1,20 | gen +48",
                      c.third);
        EXPECT_TRUE(m_Log.Matches(expected));
    }
    TileElement* e = Set(114, 0);
    e->m_Bytes[5] = 0x20;
    Paint(e);
    const std::string countdown = m_Log.Text();
    // Without this, two empty logs would compare as equal below.
    EXPECT_FALSE(countdown.empty());
    // Here the tile is left to the element: the low nibble says 15, and the one-tile piece must
    // still paint as before.
    e->m_Bytes[5] = 0x2F;
    Paint(e);
    EXPECT_EQ(m_Log.Text(), countdown);
}
