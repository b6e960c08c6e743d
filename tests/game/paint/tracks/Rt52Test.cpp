#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/RideCensus52.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt52 : public TrackElementFixture {
protected:
    Rt52() : TrackElementFixture(52) {}
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }
// A pair's lower layer (the track word with the supports' main colour) and its upper layer.
std::string pair(uint32_t n, const std::string& geometry = "") {
    char lower[16];
    std::snprintf(lower, sizeof lower, "0x%X", ((TRACK_PAINT_TEST_T & ~(0x1Fu << 19)) | TRACK_PAINT_TEST_S) | n);
    return "box " + std::string(lower) + geometry + " | child " + T(n + 870) + geometry;
}

}  // namespace

TEST_F(Rt52, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt52_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt52, 52, (TrackPaintSweepOptions{}))

TEST_F(Rt52, PiecesOfEachFamily) {
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, 0, false,
         pair(23792, " z+0 o0,2 l32,25,3 b0,3,0") +
             " | wood t0 s0 cS | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {0, 2, 0, true, pair(23790) + " | wood t0 | tunnel 0 | block | gen +32"},
        {0, 2, 0, false, pair(23792) + " | ..."},
        {0, 3, 0, false, pair(23793, " o2,0 l25,32,3 b3,0,0") + " | wood t1 | tunnel 1 +0 t6 | block | gen +32"},
        {99, 0, 0, true, pair(23794) + " | ..."},
        {99, 3, 0, false, pair(23795) + " | ..."},
        // The slopes: the lift's pairs 34 on, the steeper pieces' alike with or without it.
        {4, 1, 0, true,
         pair(23619, " o0,0 l25,32,3 b3,0,0") + " | anchor | " + pair(23642, " l1,32,10 b26,0,5") +
             " | wood t1 s10 | tunnel 1 +8 t8 | block | gen +56"},
        {7, 1, 0, true,
         pair(23590, " l24,2,44 b4,28,2") + " | anchor | " + pair(23589, " l2,32,44 b4,0,0") +
             " | wood t1 s14 | tunnel 1 +24 t8 | block | gen +72"},
        {10, 0, 0, false,
         pair(23586, " l32,25,3 b0,3,0") + " | anchor | " + pair(23609, " l32,1,10 b0,26,5") +
             " | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {6, 0, 0, false, pair(23576) + " | wood t0 s1 | tunnel 0 +0 t6 | block | gen +48"},
        {5, 1, 0, false,
         pair(23601, " l24,2,94 b4,28,-16") + " | anchor | wood t1 s22 | tunnel 1 +56 t8 | block | gen +104"},
        {5, 0, 0, false, pair(23600) + " | wood t0 s21 | tunnel 0 -8 t7 | block | gen +104"},
        // The bank changes block their segments before the tunnel.
        {33, 1, 0, false, pair(23547) + " | wood t1 s0 | block | tunnel 1 +0 t6 | gen +32"},
        {18, 3, 0, false, pair(23539) + " | " + pair(23565, " l1,32,10 b26,0,5") + " | wood | block | tunnel | gen"},
        {18, 2, 0, false, pair(23538) + " | wood | block | tunnel | gen"},
        {19, 0, 0, false, pair(23540) + " | " + pair(23575, " l32,1,10 b0,26,5") + " | wood | block | tunnel | gen"},
        {19, 1, 0, false, pair(23541) + " | wood | block | tunnel | gen"},
        {31, 0, 0, false,
         pair(23558) + " | anchor | " + pair(23572) + " | wood t0 s3 | block | tunnel 0 +0 t8 | gen +48"},
        {27, 1, 0, false,
         pair(23553) + " | anchor | " + pair(23569) + " | wood t1 s6 | block | tunnel 1 +8 t14 | gen +40"},
        // S-bends and small turns.
        {42, 0, 0, false,
         pair(23871, " z+0 o0,6 l32,20,3 b0,6,0") + " | wood t5 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {38, 2, 0, false, pair(23767, " o0,0 l32,25,3 b0,3,0") + " | wood t0 | block | gen +32"},
        {38, 2, 3, false, pair(23764) + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {38, 1, 3, false,
         pair(23771, " l25,32,3 b3,0,0") + " | " + pair(23783, " l27,32,1 b2,0,27") +
             " | wood t1 | block | tunnel 1 | gen"},
        {43, 0, 1, false, "gen +32"},
        {47, 2, 1, false, "gen +56"},
        {47, 2, 2, false, "block 0,4,5,6 | gen +56"},
        {43, 1, 0, false, pair(23869, " o6,0 l20,32,3 b6,0,0") + " | wood t5 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {45, 1, 0, false, pair(23887, " o0,0 l20,32,3 b6,0,0") + " | wood t5 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {45, 0, 2, false,
         pair(23885, " o0,0 l16,16,3 b16,16,0") + " | " + pair(23897, " o0,0 l16,16,1 b16,16,27") +
             " | block 3,4,7,8 | gen +32"},
        {46, 3, 3, false,
         pair(23946, " o0,6 l32,20,3 b0,6,0") + " | " + pair(23959, " o0,6 l32,20,1 b0,6,67") +
             " | wood t4 | block | tunnel 0 +8 t8 | gen +72"},
        {49, 1, 3, false, pair(23949) + " | wood t5 | block | tunnel 0 -8 t7 | gen +72"},
        {47, 3, 0, false, pair(23944) + " | wood t3 | block | tunnel 1 -8 t7 | gen +72"},
        {178, 0, 0, false,
         pair(24001, " o0,6 l32,20,3 b0,6,0") + " | wood t5 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +64"},
        {181, 1, 0, false, pair(24000, " o6,0 l20,32,3 b6,0,0") + " | wood t5 | block 0,1,2,3,4,5,6,8 | gen +64"},
        {179, 0, 1, false, "gen +48"},
        {179, 0, 2, false, "block 3,4,7,8 | gen +48"},
        {179, 0, 3, false,
         pair(23991) + " | " + pair(24007, " l20,32,1 b6,0,67") + " | wood t4 | block | tunnel 1 +0 t8 | gen +64"},
        {217, 0, 0, false, pair(23975, " o0,6 l32,20,3 b0,6,0") + " | wood t5 s0 | block | tunnel 0 -8 t7 | gen +72"},
        // Banked slopes.
        {229, 0, 0, false,
         pair(24318, " l32,25,3 b0,3,0") + " | anchor | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {236, 2, 0, false,
         pair(24334) + " | anchor | " + pair(24343, " l32,1,10 b0,26,5") +
             " | wood t0 s7 | tunnel 0 +8 t14 | block | gen +40"},
        {225, 1, 0, false, pair(24305) + " | anchor | wood t1 s10 | tunnel 1 +8 t8 | block | gen +56"},
        {248, 1, 0, false, pair(24271, " l25,32,3 b3,0,0") + " | wood t1 s4 | tunnel 1 +0 t6 | block | gen +48"},
        // Seven-tile quarter turns.
        {16, 0, 0, false,
         pair(23653, " o0,2 l32,27,3 b0,2,0") + " | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {17, 1, 2, false, pair(23650, " o16,0 l16,34,3 b16,0,0") + " | wood t5 | block 1,3,4,5,7,8 | gen +32"},
        {23, 1, 2, false, pair(23680, " o0,0 l16,32,3 b16,0,0") + " | wood t5 | block | gen +32"},
        {17, 0, 1, false, "block 0,5,6 | gen +32"},
        {35, 0, 4, false, "block 0,5,6 | gen +72"},
        {35, 0, 3, false,
         pair(23806, " o0,0 l16,16,3 b0,0,0") + " | " + pair(23845, " l16,16,1 b0,0,59") +
             " | wood t2 s0 | block | gen +64"},
        {35, 0, 0, false, pair(23804, " l32,27,3 b0,2,0") + " | wood t0 s9 | block | tunnel 0 -8 t7 | gen +72"},
        {36, 3, 6, false, pair(23804) + " | wood t0 s9 | block | tunnel 0 -8 t7 | gen +72"},
        {224, 0, 6, false, pair(23839 + 540) + " | wood t1 s12 | block | tunnel 1 -8 t7 | gen +72"},
        {222, 2, 0, false, pair(23814 + 540) + " | " + pair(23850 + 540) + " | wood t0 s11 | block | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt52, TheBlockPiecesStateAndTheBrakesNone) {
    TileElement* e = Set(216, 0);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(pair(23798) + " | ..."));
    Set(216, 3);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(pair(23799) + " | ..."));
    // Track type 99 reads nothing of its element.
    Set(99, 2);
    track_element_set_block_closed(e, true);
    track_element_set_station_signal(e, true);
    track_element_set_station(e, 7);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(pair(23794) + " | ..."));
}

TEST_F(Rt52, AnchorHangsOnTheFirstPairsLastParent) {
    // Direction 0 never touches the anchor; direction 1 sets it between its two pairs.
    Piece(6, 0);
    EXPECT_EQ(m_Log.Text().find("anchor"), std::string::npos);
    Piece(6, 1);
    EXPECT_TRUE(m_Log.Matches("box | child | anchor @slot1 | box | child | wood s2 | ..."));
}

TEST_F(Rt52, StationsBesideAnEntranceOrElsewhere) {
    struct Case {
        int type, d;
        bool beside;
        std::string expected;
    } cases[] = {
        {2, 0, true,
         "station-images ride3 f0 | " + pair(24016, " z+0 o0,2 l32,27,3 b0,2,0") +
             " | wood t0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22401) +
             " z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr " + S(22401) + " z+9 o0,24 l32,8,2 | spr " +
             S(22411) + " z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | spr " + S(22413) +
             " z+11 o31,0 l1,8,8 | gen +32"},
        {2, 0, false,
         "station-images | box | child | wood | block | tunnel | station-next | spr " + S(22403) +
             " | station-wall | spr " + S(22401) + " | ..."},
        {1, 1, true,
         "station-images | " + pair(23801, " o2,0 l27,32,3 b2,0,0") + " | wood t1 | block | tunnel 1 | spr " +
             S(22402) + " l8,32,2 | station-wall z+9 side1 o9 | spr " + S(22402) + " o24,0 | spr " + S(22426) +
             " o31,0 l1,32,8 | station-roof z+11 v2 o11 | spr " + S(22424) + " o0,31 l8,1,8 | gen +32"},
        {3, 3, false,
         "station-images | box | child | wood | block | tunnel | station-next | spr " + S(22404) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        if (c.beside)
            SetStation(0, Key(COL, ROW - 1), Key(COL - 1, ROW));
        else
            SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Without the land painted first: no fence and no roof, but the end sprite.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    m_LandPainted = false;
    Piece(2, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr | "
                      "station-wall | spr | spr " +
                      S(22413) + " | gen +32"));
    // The station signal moves both edges of track type 1 in direction 0 only.
    m_LandPainted = true;
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(22421) +
                              " | station-wall | spr " + S(22429) + " | ..."));
    Set(1, 2);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(22403) +
                              " | station-wall | spr " + S(22401) + " | ..."));
}

TEST_F(Rt52, StationSideTurnsWithTheView) {
    // View rotation 3, painted in direction 2: the neighbour one tile towards x - 1.
    m_Rotation = 3;
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(2, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | spr " + S(22407) + " | ..."));
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(2, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(22405) +
                              " | ..."));
}

TEST_F(Rt52, TunnelsFromTheSlopesHeight) {
    TileElement* e = Set(9, 0);
    tile_element_set_base(e, 8);
    Paint(e);
    ASSERT_EQ(g_PaintTunnels.m_LeftCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, (64 - 8) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 6);
    Set(9, 1);
    Paint(e);
    ASSERT_EQ(g_PaintTunnels.m_RightCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Height, (64 + 8) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Type, 14);
}

TEST_F(Rt52, ReusedAndUnpaintedTypes) {
    const Reuse reuses[] = {{10, 0, 0, 4, 2, 0},  {33, 1, 0, 32, 3, 0},  {99, 2, 0, 99, 0, 0}, {216, 3, 0, 216, 1, 0},
                            {38, 2, 0, 38, 0, 3}, {39, 3, 1, 39, 1, 2},  {42, 0, 0, 43, 1, 3}, {44, 3, 2, 45, 0, 2},
                            {48, 1, 1, 47, 2, 1}, {219, 2, 3, 218, 3, 0}};
    ExpectReuses(reuses);
    const Tile nothing[] = {{50, 0},  {86, 0},  {112, 0}, {113, 0}, {200, 0},
                            {252, 0}, {253, 0}, {255, 0}, {43, 4},  {38, 15}};
    ExpectNothing(nothing);
}

TEST_F(Rt52, TheSteeperSmallTurnsAreTheSlopedOnesSpritesOn) {
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s) {
                SCOPED_TRACE(std::to_string(217 + t) + " d" + std::to_string(d) + " s" + std::to_string(s));
                Piece(46 + t, d, s);
                std::vector<uint32_t> expected = m_Log.Images();
                for (uint32_t& image : expected)
                    image += 26;
                Piece(217 + t, d, s);
                EXPECT_EQ(m_Log.Images(), expected);
            }
}
