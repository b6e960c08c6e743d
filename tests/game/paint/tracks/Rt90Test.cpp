/*
 * Checks ride type 90 by its paint log, both against fixed expected lines and against what ride
 * type 15 paints for the same piece. The fixed tables cover stations and level track with the
 * block open or closed, upright pieces, covered and climbing pieces, and loops. The comparisons
 * switch the ride type on the fixture and must switch it back to 90 before the next piece. Failed
 * table rows add the painted text to the message, since a pattern may leave out details.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt15Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt90 = TrackRideTypeFixture<90>;

}  // namespace

TEST_F(Rt90, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt90_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt90, 90, (TrackPaintSweepOptions{}))

TEST_F(Rt90, OwnStationsAndLevelTrackLightWhileTheBlockIsClosed) {
    // A closed block raises the image by two for track types 1 and 216: 0x3ACF becomes 0x3AD1 and
    // 0x3AD0 becomes 0x3AD2. Types 2, 3 and 99 stay on 0x3ACD or 0x3ACE with the block closed.
    struct Case {
        int type, d;
        bool closed;
        std::string expected;
    } cases[] = {
        {1, 0, false,
         "station-images | box T|0x3ACF l32,20,2 b0,6,3 | spr 3|0x57C3 | metal s5 t0 | metal s8 t0 | block | tunnel 0 "
         "+0 t6 | station-next | spr | station-wall | spr | spr | station-roof | gen +32"},
        {1, 0, true,
         "station-images | box T|0x3AD1 l32,20,2 b0,6,3 | spr 3|0x57C3 | metal s5 t0 | metal s8 t0 | block | tunnel 0 "
         "+0 t6 | station-next | spr | station-wall | spr | spr | station-roof | gen +32"},
        {2, 0, true,
         "station-images | box T|0x3ACD | spr | metal | metal | block | tunnel | station-next | spr | station-wall | "
         "spr | spr | station-roof | spr | gen"},
        {3, 2, true,
         "station-images | box T|0x3ACD | spr | metal | metal | block | tunnel | station-next | spr | station-wall | "
         "spr | spr | station-roof | gen"},
        {3, 1, false,
         "station-images | box T|0x3ACE l20,32,2 b6,0,3 | spr 3|0x57C4 | metal s6 t0 | metal s7 t0 | block | tunnel 1 "
         "+0 t6 | station-next | spr | station-wall | spr | spr | station-roof | gen +32"},
        {216, 1, false, "box T|0x3AD0 l20,32,4 b6,0,0 | metalA s4 t0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {216, 1, true, "box T|0x3AD2 | metalA | block | tunnel | gen"},
        {99, 1, true, "box T|0x3ACE l20,32,4 b6,0,0 | metalA s4 t0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.closed ? " closed" : ""));
        TileElement* e = Set(c.type, c.d);
        // The bit is written for open rows too, so a row does not depend on what Set leaves there.
        track_element_set_block_closed(e, c.closed);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt90, SharedTypesDrawAsRideType15s) {
    // The shared pool: the same painter for both ride types.
    const int types[] = {0, 4, 5, 7, 9, 10, 15, 16, 18, 21, 22, 23, 25, 30, 32};
    for (int type : types)
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            const std::string own = Piece(type, d);
            // Two empty logs would be equal, so the piece must have painted something for the
            // comparison to count.
            ASSERT_FALSE(own.empty());
            SetRideType(15);
            EXPECT_EQ(Piece(type, d), own);
            // The next pass paints own first and expects ride type 90.
            SetRideType(90);
        }
}

TEST_F(Rt90, UnpaintedTypesDrawNothing) {
    const Tile cases[] = {{100, 0}, {50, 0}, {253, 0}, {255, 0}};
    ExpectNothing(cases);
}

TEST_F(Rt90, UprightTrackStandsOnNoColumn) {
    // Type 129 in direction 0 expects the same line as 128 in direction 2. Sequence 1 of 126, 128
    // and 250 and sequence 3 of 208 leave the log empty, without even a gen item.
    struct Case {
        int type, d, s;
        std::string expected;  // empty: nothing at all
    } cases[] = {
        {128, 0, 1, ""},
        {126, 0, 1, ""},
        {250, 2, 1, ""},
        {208, 0, 3, ""},
        {128, 2, 0, "box T|0x3D73 l2,20,56 b24,6,0 | tunnel 2 +56 t6 | block 4,6,7 | gen +56"},
        {129, 0, 0, "box T|0x3D73 l2,20,56 b24,6,0 | tunnel 2 +56 t6 | block 4,6,7 | gen +56"},
        {128, 3, 0, "box T|0x3D74 | tunnel 2 +56 t6 | block 4,5,8 | tunnel 1 -8 t1 | gen +56"},
        {127, 0, 0, "box T|0x3D7B l2,20,32 b24,6,8 | tunnel 2 +32 t6 | block 4,6,7 | gen +32"},
        {131, 0, 0, "box T|0x3D77 l2,20,32 b39,6,8 | block 4,6,7 | tunnel 0 +48 t2 | gen +80"},
        {130, 0, 0, "box T|0x3D75 l6,20,4 b0,6,2 | block 4,6,7 | gen +80"},
        {252, 0, 0,
         "box T|0x3D80 l20,2,64 b6,4,8 | box T|0x3D88 l20,2,64 b6,24,8 | tunnel 2 +96 t6 | block 4,5,8 | gen +96"},
        {251, 3, 0, "box T|0x3D81 | box T|0x3D89 b24,6,8 | tunnel 2 +96 t6 | block 4,6,7 | gen +96"},
        {208, 0, 0, "box T|0x3D8F l32,20,4 b0,6,24 | block 4,5,8 | tunnel 0 +16 t0 | gen +48"},
        {207, 0, 1, "box T|0x3D8E l2,20,32 b-8,6,0 | block 4,5,8 | gen +64"},
        {207, 3, 2, "box T|0x3D98 l20,32,4 b6,0,24 | block 4,5,8 | tunnel 1 +16 t0 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        // An empty expectation is compared as plain text, so that nothing at all may be logged.
        if (c.expected.empty())
            EXPECT_EQ(painted, "");
        else
            EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
        // Checked on the empty rows as well; the search also finds "metalA".
        EXPECT_EQ(painted.find("metal"), std::string::npos);
    }
}

TEST_F(Rt90, CoveredStraightsAndClimbingTurns) {
    // A cover is the track image plus 0x18: 0x3DB9 goes with 0x3DD1 and 0x3DC5 with 0x3DDD. Its
    // box is one unit high and starts at 44 in the rows of types 54 and 55, and at 28 where the
    // rows of 52 and 53 give it a position.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {54, 0, 0,
         "box T|0x3DB9 l32,20,4 b0,6,0 | box T|0x3DD1 l32,20,1 b0,6,44 | block 0,4,5,6,7 | tunnel 0 -32 t3 | gen +0"},
        {52, 2, 2, "box T|0x3DB9 | box T|0x3DD1 | block | tunnel 0 -32 t3 | gen +0"},
        {55, 0, 0,
         "box T|0x3DC5 l32,20,4 b0,6,0 | box T|0x3DDD l32,20,1 b0,6,44 | block 2,4,6,7,8 | tunnel 0 +32 t3 | gen +64"},
        {53, 2, 0, "box T|0x3DC3 | box T|0x3DDB b0,6,28 | metal s4 t0 e0 | block 2,3,4,7,8 | gen +32"},
        {53, 2, 1, "box T|0x3DC4 | box T|0x3DDC | block 0,1,4,5,6,7 | gen +48"},
        {52, 1, 0,
         "box T|0x3DB4 l20,32,4 b6,0,0 | box T|0x3DCC l20,32,1 b6,0,28 | metal s4 t0 | block 3,4,5,7,8 | gen +32"},
        // 61 d0 runs 58 d3 backwards; the middle takes the whole tile and stands on nothing.
        {61, 0, 0, "box T|0x3DA4 l32,20,4 b0,6,24 | block 3,4,6,7,8 | metal s4 t0 z+35 | tunnel 0 +8 t0 | gen +48"},
        {61, 0, 1, "box T|0x3DA3 l20,20,4 b6,6,10 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {61, 0, 2, "box T|0x3DA2 l20,32,4 b6,0,4 | metal s4 t0 z+0 | block 1,4,5,7,8 | tunnel 1 +0 t0 | gen +48"},
        {60, 0, 0, "box T|0x3DAA | block 0,4,5,6,7 | metal s4 z+35 | tunnel 0 +8 t0 | gen +48"},
        {58, 2, 0, "box T|0x3D9F l32,20,4 b0,6,4 | block 3,4,6,7,8 | metal s4 t0 z+0 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt90, LoopsStandOnTheirEndTiles) {
    // In type 40, the rows for sequences 0 and 9 name a metal support and those between name none.
    // Sequence 4 in direction 3 expects gen +48 alone: no sprite or box, but the support height is
    // still set.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {40, 2, 0, "spr T|0x3C46 o0,6 l32,20,4 | metal s4 t0 e8 | block 2,3,4,6,7,8 | gen +56"},
        {40, 2, 9, "spr T|0x3C3F o0,6 l32,20,4 | metal s4 t0 e8 | block 0,1,4,5,6,7 | tunnel 0 -8 t1 | gen +56"},
        {40, 1, 9, "spr T|0x3C4E o6,0 l20,32,8 | metal s4 t0 e6 | block 1,3,4,5,7,8 | tunnel 1 -8 t1 | gen +56"},
        {40, 0, 2, "box T|0x3C41 o16,0 l3,16,120 b16,0,0 | block 1,4,5,7 | gen +168"},
        {40, 3, 4, "gen +48"},
        {41, 0, 2, "box T|0x3C5C o16,16 l2,16,120 b16,16,0 | block 1,4,5,7 | gen +168"},
        {41, 1, 8, "spr T|0x3C50 o0,0 l26,32,4 | block 0,2,4,5,6,8 | gen +72"},
        {41, 0, 3, "spr T|0x3C5B z+32 o0,16 l32,16,4 | block 2,3,4,6,7,8 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt90, SharedTypesCount) {
    // The types both ride types draw alike, tile for tile.
    int shared = 0;
    // Up to 253 types times 4 directions times 14 sequences are painted under each ride type; the
    // first difference ends both inner loops through same.
    for (int type = 0; type < 253; ++type) {
        bool same = true, painted = false;
        for (int d = 0; d < 4 && same; ++d)
            for (int s = 0; s < 14 && same; ++s) {
                // own is held as its own string, so it outlasts the repaint under ride type 15.
                const std::string own = Piece(type, d, s);
                SetRideType(15);
                same = Piece(type, d, s) == own;
                SetRideType(90);
                // Types that neither ride type paints also compare equal, and painted keeps them
                // out of the count.
                painted = painted || !own.empty();
            }
        shared += same && painted ? 1 : 0;
    }
    // The count is exact: it moves when a track type gains or loses its match between the two ride
    // types, whichever painter changed.
    EXPECT_EQ(shared, 129);
}
