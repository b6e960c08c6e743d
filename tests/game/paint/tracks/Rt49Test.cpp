/*
 * Checks the 3x3 piece of ride type 49: floor, fences, vehicle, supports and pick data. Expected
 * steps are written as log patterns and matched after Piece has painted one tile. SetStation
 * decides which of the tested fences appear and stays in force for later Piece calls, so it comes
 * before the painting. Where the log says too little, the tests read the paint structs or
 * g_PaintSupports directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt49 = TrackRideTypeFixture<49>;

// T and P build the image part of a pattern; the floor numbers go through T, the fence numbers
// 22177 to 22180 through P.
std::string T(uint32_t index) { return track_image("T", index); }
std::string P(uint32_t index) { return track_image("3", index); }

}  // namespace

TEST_F(Rt49, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt49_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt49, 49, (TrackPaintSweepOptions{}))

TEST_F(Rt49, TilesByDirection) {
    // With no entrance or exit recorded, the fences that depend on a neighbour are expected too.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The centre: column and floor, every segment taken.
        {0, 0, "wood t0 s0 c3 | box " + T(22176) + " z+0 o0,0 l32,32,2 b0,0,0 | block 0,1,2,3,4,5,6,7,8 | gen +128"},
        {3, 0, "wood t1 c3 | box " + T(22176) + " | block 0,1,2,3,4,5,6,7,8 | gen +128"},
        // Painter 1: both fences and the vehicle from the far corner.
        {0, 1,
         "wood | box " + T(22176) + " | child " + P(22180) + " l32,1,8 b0,2,2 | child " + P(22177) +
             " l1,32,8 b2,0,2 | box z+3 o32,32 l24,24,48 b48,48,0 | seg 0,5,6 z+2 slope32 | "
             "block 1,2,3,4,7,8 | gen +128"},
        // Direction 2, tile 1 is painter 7: the near corner's two fixed fences.
        {2, 1,
         "wood t0 | box " + T(22173) + " | box " + P(22179) + " l1,28,8 b29,0,3 | box " + P(22178) +
             " l28,1,8 b0,29,3 | box o-32,-32 b-16,-16,0 | seg 3,7,8 | block 0,1,2,4,5,6 | gen +128"},
        // Painters 2 and 4: one tested fence, no vehicle.
        {0, 2, "wood | box " + T(22176) + " | child " + P(22177) + " | block 0,1,2,3,4,5,6,7,8 | gen +128"},
        {1, 8, "wood t1 | box " + T(22176) + " | child " + P(22180) + " | block | gen +128"},
        // Painter 5 in direction 3 (tile 8).
        {3, 8,
         "wood | box " + T(22175) + " | box " + P(22178) +
             " l32,1,8 b0,30,2 | box o0,-32 | "
             "block 0,1,2,3,4,5,6,7,8 | gen +128"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(123, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt49, FencesBesideTheEntranceOrExitAreLeftOut) {
    // The neighbour by step rotation + 1 (y - 1) holds the exit, by step rotation (x - 1) the entrance.
    SetStation(0, Key(COL - 1, ROW), Key(COL, ROW - 1));
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box " + T(22176) + " | box z+3 | seg | block | gen"));
    // Clearing the entrance brings back 22177, the fence on the x - 1 side, while the exit still
    // holds back 22180, which would otherwise come before it.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + P(22177) + " | box z+3 | ..."));
    // The fixed fences stand whatever is beside them.
    SetStation(0, Key(COL - 1, ROW), Key(COL, ROW - 1));
    for (int s : {3, 5, 6, 7, 8}) {
        SCOPED_TRACE(s);
        Piece(123, 0, s);
        // The mask keeps the low 19 bits, the image number without the colour bits above it. Tile
        // 7 is the near corner and has both fixed fences, the other four tiles one each.
        size_t fixed = 0;
        for (uint32_t image : m_Log.Images())
            fixed += (image & 0x7FFFF) == 22178 || (image & 0x7FFFF) == 22179;
        EXPECT_EQ(fixed, s == 7 ? 2u : 1u);
    }
}

TEST_F(Rt49, VehiclePicksAsTheTrainWhileItIsBuilt) {
    // Returns the first struct showing the vehicle's image, or null when there is none, hence the
    // assertion before each use.
    auto vehicle_struct = [&]() -> const PaintStruct* {
        for (const PaintStruct* p : Structs())
            if ((p->m_Image & 0x7FFFF) == TRACK_PAINT_TEST_OBJECT_IMAGE + 0)
                return p;
        return nullptr;
    };
    TileElement* e = Set(123, 0, 5);
    PaintTile();
    const PaintStruct* v = vehicle_struct();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_Kind, PAINT_KIND_TRACK);
    EXPECT_EQ(v->m_Element, e);
    Vehicle* car = AddTrain();
    ASSERT_NE(car, nullptr);
    PaintTile();
    // The lookup is repeated because the check concerns the structs of the second paint. m_Element
    // can point to a tile element or to a vehicle, and m_Kind tells which.
    v = vehicle_struct();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_Kind, PAINT_KIND_ENTITY);
    EXPECT_EQ(v->m_Element, car);
    // The floor and fences stay the track's.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) >= 22173 && (p->m_Image & 0x7FFFF) <= 22180) {
            EXPECT_EQ(p->m_Kind, PAINT_KIND_TRACK);
        }
    // A ghost's vehicle takes the ghost word.
    tile_element_set_ghost(e, true);
    Paint(e);
    const std::vector<uint32_t> images = m_Log.Images();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // painted.
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.back(), g_PaintColourWords.m_Third + TRACK_PAINT_TEST_OBJECT_IMAGE);
}

TEST_F(Rt49, RaisedSegmentsAndTheGeneralHeight) {
    // Painter 6 at h 64: segments 0, 1 and 7 at 66, the rest taken, the general at least 192.
    TileElement* e = Set(123, 0, 6);
    tile_element_set_base(e, 8);
    Paint(e);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s) {
        SCOPED_TRACE(s);
        const bool raised = s == 0 || s == 1 || s == 7;
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, raised ? 66 : PAINT_SUPPORT_HEIGHT_NONE);
        if (raised) {
            EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
        }
    }
    // This is 64 + 128, the same +128 that the patterns in TilesByDirection end with.
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 192);
}

TEST_F(Rt49, OtherTypesAndTilesDrawNothing) {
    // The pairs are track type and tile: five types other than 123, then 123 itself at tiles past
    // its last one, 8.
    const Tile cases[] = {{0, 0}, {1, 0}, {122, 0}, {124, 0}, {255, 0}, {123, 9}, {123, 15}};
    ExpectNothing(cases);
}
