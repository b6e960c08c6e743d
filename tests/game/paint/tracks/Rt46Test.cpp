/*
 * Checks how ride type 46 turns direction, vehicle state and rider colours into images. The census
 * and the sweep compare it broadly, while the three handwritten tests paint single tiles of track
 * type 123 and read the result back through Frames, FrameWords, m_Log or g_PaintSupports. AddTrain
 * changes what later Piece calls draw, so the case without a vehicle comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt46 : public Flat3x3Fixture {
protected:
    Rt46() : Flat3x3Fixture(46) {}
};

}  // namespace

TEST_F(Rt46, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(46), false)); }

TRACK_PAINT_SWEEP_TEST(Rt46, 46, (TrackPaintSweepOptions{}))

TEST_F(Rt46, FrameFromTheDirectionAndTheVehicle) {
    // Direction 3 without a vehicle: frame 48 -> picture 0, no riders.
    Piece(123, 3, 1);
    EXPECT_EQ(Frames(), std::vector<uint32_t>{0});
    EXPECT_TRUE(
        m_Log.Matches("wood t1 | box | child | box | box z+7 o-32,32 l24,24,49 b-16,48,0 | seg | block | gen +64"));
    // Frame byte 5, direction 17: 48 + 5 + 32 = 85, picture 13, pair 0 at 24 + 85.
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    v->m_Pitch = 5;
    v->m_Header14[16] = 17;
    v->m_RiderCount = 1;
    Piece(123, 3, 1);
    // The structure's picture is the frame's remainder by 24: 48 gives 0 above, and 85 gives 13
    // here.
    EXPECT_EQ(Frames(), (std::vector<uint32_t>{13, 109}));
    EXPECT_TRUE(
        m_Log.Matches("wood | box | child | box | kind 2 | box z+7 | child z+7 l24,24,29 bK,K,K | kind 3 | seg | ..."));
}

TEST_F(Rt46, FiveRidersMakeThreePairs) {
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    v->m_RiderCount = 5;
    for (int s = 0; s < 6; ++s)
        v->m_RiderColours[s] = uint8_t(s + 1);
    // Slot 5 is cleared, so the third pair's word carries just the colour in slot 4, which the
    // loop set to 5.
    v->m_RiderColours[5] = 0;
    Piece(123, 0, 1);
    const std::vector<uint32_t> words = FrameWords();
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[3], (TRACK_PAINT_TEST_OBJECT_IMAGE + 24 + 48) | 0xA0000000u | 5u << 19);
    // At zoom 2 the riders are dropped and the structure's single image is left.
    m_Zoom = 2;
    Piece(123, 0, 1);
    EXPECT_EQ(Frames().size(), 1u);
}

TEST_F(Rt46, TileBesideTheCentreKeepsSegmentOne) {
    // (+1, 0) is tile 8 in direction 0; ride type 33 takes the segment there.
    TileElement* e = Set(123, 0, 8);
    PaintPrepare(e);
    // The marker is written between prepare and run; if it survives, painting left segment 1
    // alone.
    g_PaintSupports.m_Entries[1].m_Height = 77;
    PaintRun(e);
    EXPECT_EQ(g_PaintSupports.m_Entries[1].m_Height, 77);
    EXPECT_EQ(g_PaintSupports.m_Entries[0].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    EXPECT_TRUE(m_Log.Matches("wood | box T|0x569E | box | box z+7 | block 0,2,3,4,5,6,7,8 | gen +64"));
}
