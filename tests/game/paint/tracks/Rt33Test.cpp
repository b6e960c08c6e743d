/*
 * Checks what ride type 33 adds to the flat 3x3 template: its floor images and box, and a
 * structure whose frame, riders and height come from the head car of train 0. Train sets that car
 * up, Piece paints one tile, and Frames gives the object pictures drawn as offsets from the
 * object's base image. The car must exist before the tile is painted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt33 : public Flat3x3Fixture {
protected:
    Rt33() : Flat3x3Fixture(33) {}

    // The head car of train 0 with `riders` riders.
    Vehicle* Train(uint8_t frame, uint8_t riders) {
        // A null car is handed on to the caller, which is why the tests assert on the result
        // before they paint.
        Vehicle* v = AddTrain();
        if (v != nullptr) {
            v->m_Pitch = frame;
            v->m_RiderCount = riders;
        }
        return v;
    }
};

std::string P(uint32_t index) { return track_image("3", index); }

}  // namespace

TEST_F(Rt33, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(33), false)); }

TRACK_PAINT_SWEEP_TEST(Rt33, 33, (TrackPaintSweepOptions{}))

TEST_F(Rt33, TilesOfTheTemplate) {
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The centre and the near corner take the third colour; the structure's box is 49 high.
        {0, 0, "wood | box " + P(22176) + " | block 0,1,2,3,4,5,6,7,8 | gen +64"},
        {0, 7, "wood | box " + P(22173) + " | box | box | box z+7 o-32,-32 l24,24,49 b-16,-16,0 | seg 3,7,8 | ..."},
        // (+1, 0) is 22175 here and raises 1, 5, 7 at (+1, -1).
        {0, 8, "wood | box T|0x569F | box " + P(22179) + " | box z+7 o-32,0 | block 0,1,2,3,4,5,6,7,8 | gen +64"},
        {0, 6, "wood | box T|0x569E | child | box | box z+7 | seg 1,5,7 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(123, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt33, RidersShowOnlyOnTheNearSide) {
    // Turn 0: pairs 0, 3 and 7 (turns 0, 96, 112) draw nothing; 1 is base + 51, 6 base + 99.
    ASSERT_NE(Train(0, 16), nullptr);
    // The leading 0 is the structure at frame 0; the five pairs that show follow it in order, 1,
    // 2, 4, 5 and 6.
    Piece(123, 0, 1);
    EXPECT_EQ(Frames(), (std::vector<uint32_t>{0, 51, 83, 35, 67, 99}));
    // Three riders: pairs 0 and 1.
    TheRide().m_Trains[0] = RIDE_TILE_NONE;
    ASSERT_NE(Train(0, 3), nullptr);
    // An odd rider still counts as a pair, so three riders make two. Pair 0 draws nothing at this
    // turn, which leaves the structure and 51.
    Piece(123, 0, 1);
    EXPECT_EQ(Frames(), (std::vector<uint32_t>{0, 51}));
    // Not at other zooms.
    m_Zoom = 1;
    Piece(123, 0, 1);
    EXPECT_EQ(Frames(), (std::vector<uint32_t>{0}));
}

// A bounce needs three things at once: breakdown 7, broken down or pending, and a counter of at
// least 0x80. The last three rows each fail one of them and stay at the normal 7; the first two
// give 7 + 4 = 11.
TEST_F(Rt33, BouncesOnlyInItsBreakdownWhileTheCounterSaysSo) {
    Vehicle* v = Train(4, 4);
    ASSERT_NE(v, nullptr);
    v->m_SwingAngle = 8;  // bounce step 4: 4 units
    struct Case {
        uint32_t lifecycle;
        uint8_t breakdown, counter;
        int z;
    } cases[] = {
        {RIDE_LIFECYCLE_BROKEN_DOWN, 7, 0x80, 11},
        {RIDE_LIFECYCLE_BREAKDOWN_PENDING, 7, 0x81, 11},
        {RIDE_LIFECYCLE_BROKEN_DOWN, 7, 0x7F, 7},
        {RIDE_LIFECYCLE_BROKEN_DOWN, 6, 0x80, 7},
        {0, 7, 0x80, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // The trains-built bit stays on in each row, so that the breakdown bits are all that
        // varies in the lifecycle.
        TheRide().m_Lifecycle = RIDE_LIFECYCLE_TRAINS_BUILT | c.lifecycle;
        TheRide().m_BreakdownPending = c.breakdown;
        TheRide().m_BreakdownSound = c.counter;
        Piece(123, 0, 5);
        const std::string z = "z+" + std::to_string(c.z);
        // The structure and its riders alike.
        EXPECT_TRUE(m_Log.Matches("wood | box | box | kind 2 | box " + z + " | child " + z + " | ..."));
        // The bounce moves the height alone; the frame is still the 4 given to Train.
        EXPECT_EQ(Frames().front(), 4u);
    }
}

TEST_F(Rt33, StructurePicksAsTheVehicleAndGhostsTakeTheirWord) {
    Vehicle* v = Train(3, 0);
    ASSERT_NE(v, nullptr);
    TileElement* e = Set(123, 0, 3);
    PaintTile();
    bool found = false;
    // The mask keeps the 19 bits of the image index, so that the colour bits above them do not
    // hide the match with frame 3.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == TRACK_PAINT_TEST_OBJECT_IMAGE + 3) {
            found = true;
            EXPECT_EQ(p->m_Kind, PAINT_KIND_ENTITY);
        } else {
            EXPECT_NE(p->m_Kind, PAINT_KIND_ENTITY);
        }
    // Without this the loop would also pass if the structure had not been painted at all.
    EXPECT_TRUE(found);
    // A ghost's structure is the base in the ghost word, without the frame.
    tile_element_set_ghost(e, true);
    Paint(e);
    EXPECT_EQ(FrameWords(), std::vector<uint32_t>{g_PaintColourWords.m_Third | TRACK_PAINT_TEST_OBJECT_IMAGE});
}
