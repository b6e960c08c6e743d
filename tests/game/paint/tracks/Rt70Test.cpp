/*
 * Paints tiles of track type 111 for ride type 70 and compares the logged calls with strings
 * joined from shared parts: wood supports, floor, fences, then the support heights. Square sets
 * the entrance and exit before each painting, since these decide which back fences are left out.
 * Two tests look past the log, at the paint structs' links and at the global support entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt70Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt70 : public TrackElementFixture {
protected:
    Rt70() : TrackElementFixture(70) {}

    // Sets both places on each call, so an entrance or exit from an earlier call can't carry over
    // into the next.
    std::string Square(int d, int s, uint16_t entrance = RIDE_TILE_NONE, uint16_t exit = RIDE_TILE_NONE) {
        SetStation(0, entrance, exit);
        return Piece(111, d, s);
    }
};

const std::string FLOOR = "box T|0x55C7 z+0 o0,0 l30,30,2 b1,1,0";
// The low fences are children of the floor and the high ones boxes of their own, so the low parts
// must follow FLOOR directly in an expected string.
const std::string LOW_Y = "child T|0x55CB z+0 o0,0 l32,1,8 b0,2,2";
const std::string LOW_X = "child T|0x55C8 z+0 o0,0 l1,32,8 b2,0,2";
const std::string HIGH_Y = "box T|0x55C9 l32,1,8 b0,30,2";
const std::string HIGH_X = "box T|0x55CA l1,32,8 b30,0,2";
const std::string EPILOGUE = "seg 0,1,2,3,4,5,6,7,8 z+36 slope32 | gen +48";

}  // namespace

TEST_F(Rt70, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt70_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt70, 70, (TrackPaintSweepOptions{}))

TEST_F(Rt70, TilesByDirectionAndStation) {
    const uint16_t low_x = Key(COL - 1, ROW);
    const uint16_t low_y = Key(COL, ROW - 1);
    struct Case {
        int d, s;
        uint16_t entrance, exit;
        std::string expected;
    } cases[] = {
        {0, 0, RIDE_TILE_NONE, RIDE_TILE_NONE,
         "wood t0 s0 c3 | " + FLOOR + " | " + LOW_Y + " | " + LOW_X + " | " + EPILOGUE},
        // The exit beyond the low-x edge takes that fence; the low-y one is tested by itself.
        {0, 0, RIDE_TILE_NONE, low_x, "wood t0 | " + FLOOR + " | " + LOW_Y + " | " + EPILOGUE},
        {0, 1, RIDE_TILE_NONE, low_x, "wood t0 | " + FLOOR + " | " + EPILOGUE},
        {0, 0, low_y, low_x, "wood t0 | " + FLOOR + " | " + EPILOGUE},
        // Front edges are drawn whatever lies beyond.
        {0, 15, Key(COL + 1, ROW), Key(COL, ROW + 1),
         "wood t0 | " + FLOOR + " | " + HIGH_Y + " | " + HIGH_X + " | " + EPILOGUE},
        // Set A 15, set B 3, set B 12.
        {2, 0, RIDE_TILE_NONE, RIDE_TILE_NONE,
         "wood t0 | " + FLOOR + " | " + HIGH_Y + " | " + HIGH_X + " | " + EPILOGUE},
        {1, 0, RIDE_TILE_NONE, RIDE_TILE_NONE,
         "wood t1 | " + FLOOR + " | " + LOW_X + " | " + HIGH_Y + " | " + EPILOGUE},
        {3, 0, RIDE_TILE_NONE, RIDE_TILE_NONE,
         "wood t1 | " + FLOOR + " | " + LOW_Y + " | " + HIGH_X + " | " + EPILOGUE},
        {1, 5, RIDE_TILE_NONE, RIDE_TILE_NONE, "wood t1 | " + FLOOR + " | " + EPILOGUE},
    };
    // An odd direction changes the wood supports from t0 to t1. Direction 2 starts at the opposite
    // corner, so its sequence 0 has the two high fences that sequence 15 has in direction 0.
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Square(c.d, c.s, c.entrance, c.exit);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt70, TurnedViewsTestTheirOwnBackEdges) {
    // Rotation 3: the element of direction 1 is painter 0 of set A; its low-y edge is step 4,
    // the repeated x - 1, and its low-x edge y + 1.
    m_Rotation = 3;
    // Direction 1 plus rotation 3 is 0 modulo 4, hence t0 and the corner with two low fences. Each
    // exit removes one of them and leaves the other, which shows that the two edges look at
    // different tiles.
    Square(1, 0, RIDE_TILE_NONE, Key(COL - 1, ROW));
    EXPECT_TRUE(m_Log.Matches("wood t0 | " + FLOOR + " | " + LOW_X + " | " + EPILOGUE));
    Square(1, 0, RIDE_TILE_NONE, Key(COL, ROW + 1));
    EXPECT_TRUE(m_Log.Matches("wood t0 | " + FLOOR + " | " + LOW_Y + " | " + EPILOGUE));
}

TEST_F(Rt70, BackFencesChainToTheFloor) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Set(111, 0, 0);
    PaintTile();
    const PaintStruct* floor = nullptr;
    // The mask drops the bits above the image number, so the colours don't matter; 21959 is
    // FLOOR's 0x55C7.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 21959)
            floor = p;
    // Stops the test here, as the chain below is taken from this pointer.
    ASSERT_NE(floor, nullptr);
    const std::vector<const PaintStruct*> chain = Chain(floor);
    // The chain counts the floor itself, followed by the low-y fence 21963 and the low-x fence
    // 21960 in the order they are drawn.
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, 21963u);
    EXPECT_EQ(chain[2]->m_Image & 0x7FFFF, 21960u);
}

TEST_F(Rt70, SupportHeights) {
    SetLand(0);
    TileElement* e = Set(111, 0, 5);
    // Base 0 puts the element at height 0, so the entries read as the plain offsets 36 and 48.
    tile_element_set_base(e, 0);
    Paint(e);
    const SegmentSupportEntry* entries = g_PaintSupports.m_Entries;
    for (int i = 0; i < PAINT_SEGMENT_COUNT; ++i) {
        EXPECT_EQ(entries[i].m_Height, 36);
        EXPECT_EQ(entries[i].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
    }
    EXPECT_EQ(entries[PAINT_SUPPORT_GENERAL].m_Height, 48);
    // A general height already at h + 48 keeps its slope byte.
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope = 0x10;
    PaintRun(e);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 48);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 0x10);
}

TEST_F(Rt70, OtherTypesDrawNothing) {
    // Types 110 and 112 are the neighbours of the painted 111; 123 is the last of the 124 entries
    // and 124 the first past them.
    const Tile cases[] = {{0, 0}, {1, 0}, {110, 0}, {112, 0}, {123, 0}, {124, 0}, {255, 0}};
    ExpectNothing(cases);
}
