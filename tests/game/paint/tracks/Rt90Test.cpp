#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt15Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt90 : public TrackElementFixture {
protected:
    Rt90() : TrackElementFixture(90) {}
};

}  // namespace

TEST_F(Rt90, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt90_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt90, 90, (TrackPaintSweepOptions{}))

TEST_F(Rt90, OwnStationsAndLevelPiecesLightWhileTheBlockIsClosed) {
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
        track_element_set_block_closed(e, c.closed);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt90, SharedPiecesDrawAsRideType15s) {
    // The shared pool: the same painter for both ride types.
    const int types[] = {0, 4, 5, 7, 9, 10, 15, 16, 18, 21, 22, 23, 25, 30, 32};
    for (int type : types)
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            const std::string own = Piece(type, d);
            ASSERT_FALSE(own.empty());
            SetRideType(15);
            EXPECT_EQ(Piece(type, d), own);
            SetRideType(90);
        }
}

TEST_F(Rt90, UnpaintedTypesDrawNothing) {
    const Tile cases[] = {{100, 0}, {50, 0}, {253, 0}, {255, 0}};
    ExpectNothing(cases);
}
