#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "tests/game/paint/tracks/Rt38Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt38 : public TrackElementFixture {
protected:
    Rt38() : TrackElementFixture(38) {}

    void SetUp() override {
        TrackElementFixture::SetUp();
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        Ride& ride = TheRide();
        ride.m_VehicleColours[0][0] = 5;
        ride.m_VehicleColours[0][1] = 9;
    }
    Vehicle* Train(uint8_t frame, uint8_t opening) {
        Vehicle* car = rt38_census_train(*this);
        if (car != nullptr) {
            car->m_AnimationFrame = frame;
            car->m_RestraintPosition = opening;
        }
        return car;
    }
};

std::string W(uint32_t word) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", word);
    return buf;
}
constexpr uint32_t B = TRACK_PAINT_TEST_OBJECT_IMAGE;
constexpr uint32_t CAR = 0xA0000000u | 9u << 24 | 5u << 19;

}  // namespace

TEST_F(Rt38, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt38_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt38, 38, (TrackPaintSweepOptions{}))

TEST_F(Rt38, OtherTypesDrawNothing) { ExpectNothing({{0, 0}, {1, 0}, {109, 0}, {111, 0}, {123, 0}}); }

TEST_F(Rt38, Tiles) {
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The back tile: both back fences tested, no front fence, no moving part.
        {0, 0,
         "wood t0 s0 z+0 c3 | box S|0x569D z+0 o0,0 l32,32,2 b0,0,0 | child T|0x507E z+0 o0,0 l32,1,8 b0,2,2 | "
         "child T|0x507B z+0 o0,0 l1,32,8 b2,0,2 | block 0,1,2,3,4,5,6,7,8 | gen +128"},
        // (0, 32): a back fence, a front one, the part from (16, -16).
        {0, 1,
         "wood t0 | box S|0x569D | child T|0x507B | box T|0x507C l32,1,8 b0,30,2 | box " + W(CAR | B) +
             " z+2 o16,-16 l20,20,45 b16,-16,0 | child 3|0x56B1 z+2 o16,-16 | box 3|0x56B5 l20,2,45 b16,16,0 | "
             "block | gen +128"},
        // (32, 0) in direction 1: the front tile's fence drawn as a child on tile 3.
        {1, 3,
         "wood t1 | box S|0x569D | child T|0x507E | child T|0x507D l1,32,8 b30,0,2 | box " + W(CAR | (B + 1)) +
             " o-16,16 | child 3|0x56B2 | box 3|0x56B6 l2,20,45 b18,16,0 | block | gen +128"},
        // The front tile of direction 2 is tile 0: a narrower floor.
        {2, 0,
         "wood t0 | box S|0x569D l31,31,2 b1,1,0 | box T|0x507D | box T|0x507C | box 3|0x56B7 o-16,-16 b-16,-26,0 | "
         "box 3|0x56B3 b-16,-11,0 | child " +
             W(CAR | (B + 2)) + " b-16,-11,0 | block | gen +128"},
        {3, 2, "wood t1 | box S|0x569D l32,32,2 b0,0,0 | box T|0x507D | box T|0x507C | box 3|0x56B8 o-16,-16 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(110, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt38, FencesLeftOutBesideTheEntranceOrExit) {
    // The back tile's y = 0 edge beside the exit: that fence only goes.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(110, 0, 0);
    EXPECT_TRUE(m_Log.Matches("wood | box | child T|0x507B | block | gen +128")) << m_Log.Text();
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(110, 0, 0);
    EXPECT_TRUE(m_Log.Matches("wood | box | child T|0x507E | block | gen +128")) << m_Log.Text();
    // Front fences stay whatever adjoins them.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    Piece(110, 0, 3);
    EXPECT_TRUE(m_Log.Matches("wood | box | box T|0x507D | box T|0x507C | ...")) << m_Log.Text();
}

TEST_F(Rt38, FrameFromTheRestraintOrTheAnimation) {
    struct Case {
        uint8_t frame, opening;
        uint32_t picture;
    } cases[] = {{2, 64, 1}, {2, 255, 3}, {2, 63, 2}, {0, 0, 0}, {7, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + std::to_string(c.opening));
        Vehicle* car = Train(c.frame, c.opening);
        ASSERT_NE(car, nullptr);
        m_Log.Name(car, "car");
        Piece(110, 0, 3);
        EXPECT_TRUE(m_Log.Matches("wood | box | box | box | kind 2 @car | box " + W(CAR | (B + 4 * c.picture)) +
                                  " | child | box | ..."))
            << m_Log.Text();
    }
}

TEST_F(Rt38, MovingPartPicksAsTheCarAndRestoresTheRecord) {
    for (bool train : {false, true}) {
        SCOPED_TRACE(train);
        if (train)
            Train(1, 0);
        // The record as the dispatch set it for the tile.
        TileElement* e = Set(110, 0, 3);
        Paint(e);
        EXPECT_EQ(g_PaintInteraction.m_Kind, PAINT_KIND_TRACK);
        EXPECT_EQ(g_PaintInteraction.m_Element, static_cast<void*>(e));
        // Without a train the part picks as the track; with one as its car.
        EXPECT_EQ(m_Log.Text().find("kind 2") != std::string::npos, train) << m_Log.Text();
    }
    // A ghost draws the part in the ghost word, not the car's colours.
    Train(0, 0);
    TileElement* e = Set(110, 0, 3);
    tile_element_set_ghost(e, true);
    Paint(e);
    EXPECT_EQ(m_Log.Text().find(W(CAR | B)), std::string::npos);
    for (const uint32_t image : m_Log.Images())
        EXPECT_EQ(image & ~0x7FFFFu, g_PaintColourWords.m_Third & ~0x7FFFFu);
}
