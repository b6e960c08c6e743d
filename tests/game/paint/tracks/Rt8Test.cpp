/*
 * Paints ride type 8's pieces and compares the paint log with expected lines. Station rows depend
 * on the entrance and exit given to SetStation and on m_LandPainted, so those are set before Piece
 * paints. Later tests compare one log with another instead: pieces with extra element bits against
 * plain ones, and reused tiles against their source.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt8Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt8 = TrackRideTypeFixture<8>;

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt8, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt8_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt8, 8, (TrackPaintSweepOptions{}))

TEST_F(Rt8, PiecesOfEachFamily) {
    // With neither entrance nor exit, the station rows in the table log station-next and take
    // 0x57AF or 0x57B0.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Type 50 takes two images a direction, starting at 0x6FA0 + 2 * d: direction 3 gives 0x6FA6
    // and 0x6FA7. There the small box is painted before the full-tile one, the reverse of
    // direction 0.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {0, 0,
         "box " + T(0x6F9C) + " z+0 o0,0 l32,1,4 b0,4,0 | box " + T(0x6F9D) +
             " z+0 o0,0 l32,1,4 b0,28,0 | block 4,6,7 | gen +16"},
        {0, 3, "box " + T(0x6F9E) + " l1,32,4 b4,0,0 | box " + T(0x6F9F) + " l1,32,4 b28,0,0 | block 4,5,8 | gen +16"},
        {50, 0,
         "box " + T(0x6FA0) + " l32,32,1 b0,0,0 | box " + T(0x6FA1) + " l3,3,4 b28,28,2 | block 4,5,7 | gen +16"},
        {50, 2, "box " + T(0x6FA4) + " l32,32,1 | box " + T(0x6FA5) + " l3,3,4 | block 4,6,8 | gen +16"},
        {50, 3,
         "box " + T(0x6FA6) + " l3,3,4 b28,28,2 | box " + T(0x6FA7) + " l32,32,1 b0,0,0 | block 4,7,8 | gen +16"},
        {1, 0,
         "station-images ride3 f0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | station-next | box " + S(0x57AF) +
             " z+0 o0,0 l32,6,2 b0,2,0 | station-wall z+0 side0 o0 | spr " + S(0x57AB) + " z+0 o0,24 l32,8,2 | spr " +
             S(0x57B1) + " z+2 o0,31 l32,1,8 | station-roof z+2 v3 o2 | gen +32"},
        {3, 1,
         "station-images | block | tunnel 1 +0 t6 | station-next | box " + S(0x57B0) +
             " l6,32,2 b2,0,0 | station-wall side1 | spr " + S(0x57AC) + " o24,0 l8,32,2 | spr " + S(0x57B2) +
             " z+2 o31,0 l1,32,8 | station-roof z+2 v2 o2 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Beside the station's entrance: the near edge's first image and the style's first wall.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    // The image is two below the one expected without an entrance: 0x57AF becomes 0x57AD.
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | block | tunnel | box " + S(0x57AD) + " | station-wall | ..."));
    // An exit counts like an entrance. In direction 1 the platform's back edge faces x - 1, so the
    // key moves to COL - 1 and 0x57B0 becomes 0x57AE.
    SetStation(0, RIDE_TILE_NONE, Key(COL - 1, ROW));
    Piece(2, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | block | tunnel | box " + S(0x57AE) + " | station-wall | ..."));
    // Over land not painted first nor on the preview: no fence, no roof.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    m_LandPainted = false;
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | block | tunnel | station-next | box " + S(0x57AF) +
                              " | station-wall | spr " + S(0x57AB) + " | gen +32"));
}

// The lift, block-closed and alternate-form bits change nothing; the station pieces draw alike.
TEST_F(Rt8, BitsAndStationTypesChangeNothing) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    for (int type : {0, 1, 50, 51})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            const std::string plain = Piece(type, d);
            TileElement* e = Set(type, d);
            // The three bits go on together, and the log must still equal the one taken before.
            track_element_set_lift(e, true);
            track_element_set_block_closed(e, true);
            track_element_set_inverted(e, true);
            Paint(e);
            EXPECT_EQ(m_Log.Text(), plain);
            if (type == 1) {
                EXPECT_EQ(Piece(2, d), plain);
                EXPECT_EQ(Piece(3, d), plain);
            }
        }
}

TEST_F(Rt8, ReusedAndUnpaintedTypes) {
    // Type 51 is type 50 turned one step back: direction 0 draws as 3, and 1 as 0. Types 0 and 1
    // repeat after a half turn.
    const Reuse reuses[] = {{51, 0, 0, 50, 3, 0}, {51, 1, 0, 50, 0, 0}, {51, 3, 0, 50, 2, 0},
                            {0, 2, 0, 0, 0, 0},   {0, 3, 0, 0, 1, 0},   {1, 2, 0, 1, 0, 0}};
    ExpectReuses(reuses);
    // 4, 49 and 52 border the painted ranges 0 to 3 and 50 to 51.
    const Tile nothing[] = {{4, 0}, {26, 0}, {49, 0}, {52, 0}, {99, 0}, {255, 0}};
    ExpectNothing(nothing);
}
