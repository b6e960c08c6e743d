#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/Rt71Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt71 : public Flat3x3Fixture {
protected:
    Rt71() : Flat3x3Fixture(71) {}

    void SetUp() override {
        Flat3x3Fixture::SetUp();
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    }
    // The floor and fences of the last painting: its images but the object's.
    std::vector<uint32_t> Ground() const {
        std::vector<uint32_t> out;
        for (uint32_t image : m_Log.Images())
            if ((image & 0x7FFFF) < TRACK_PAINT_TEST_OBJECT_IMAGE)
                out.push_back(image);
        return out;
    }
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string P(uint32_t index) { return track_image("3", index); }
const std::string ALL = "block 0,1,2,3,4,5,6,7,8 | gen +128";

}  // namespace

TEST_F(Rt71, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt71_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt71, 71, (TrackPaintSweepOptions{}))

TEST_F(Rt71, TilesByRole) {
    // Direction 0: sequence s is role s.
    const std::string cases[9] = {
        "wood t0 s0 z+0 c3 | box " + T(22176) + " z+0 o0,0 l32,32,2 b0,0,0 | " + ALL,
        "wood | box " + T(22176) + " | child " + P(22180) + " z+0 o0,0 l32,1,8 b0,2,2 | child " + P(22177) +
            " z+0 o0,0 l1,32,8 b2,0,2 | seg 0,5,6 z+2 slope32 | block 1,2,3,4,7,8 | gen +128",
        "wood | box " + T(22176) + " | child " + P(22177) + " | " + ALL,
        // The floor in the supports' colours.
        "wood | box S|0x56A0 | child " + P(22177) + " | box " + P(22178) +
            " l32,1,8 b0,30,2 | box 3|0x9C40 z+3 o32,-32 l42,24,128 b6,0,0 | seg 2,6,8 z+2 slope32 | "
            "block 0,1,3,4,5,7 | gen +128",
        "wood | box " + T(22176) + " | child " + P(22180) + " | " + ALL,
        "wood | box " + T(22175) + " | box " + P(22178) + " | " + ALL,
        // 0, 1 and 7 at floor height, not 1, 5 and 7.
        "wood | box " + T(22174) + " | child " + P(22180) + " | box " + P(22179) +
            " l1,32,8 b30,0,2 | box 3|0x9C40 z+3 o-32,32 l24,42,128 b0,6,0 | seg 0,1,7 z+2 slope32 | "
            "block 2,3,4,5,6,8 | gen +128",
        // The far corner's fences stop short.
        "wood | box " + T(22173) + " | box " + P(22179) + " l1,28,8 b29,0,3 | box " + P(22178) +
            " l28,1,8 b0,29,3 | box 3|0x9C40 z+3 o-32,-32 l32,32,128 b-16,-16,0 | seg 3,7,8 z+2 | "
            "block 0,1,2,4,5,6 | gen +128",
        // An empty box, yet the structure is drawn.
        "wood | box " + T(22174) + " | box " + P(22179) +
            " l1,32,8 b30,0,2 | box 3|0x9C40 z+3 o-32,0 l0,0,128 b0,0,0 | " + ALL,
    };
    for (int s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        Piece(123, 0, s);
        EXPECT_TRUE(m_Log.Matches(cases[s]));
    }
    Piece(123, 1, 0);
    EXPECT_TRUE(m_Log.Matches("wood t1 s0 c3 | box " + T(22176) + " | " + ALL));
}

TEST_F(Rt71, TurningTheRideKeepsTheLayoutInTheView) {
    // Sequence s of direction d draws the ground of the role at its place; the structure's
    // picture is the direction's.
    struct Case {
        int d, s, role;
    } cases[] = {{1, 1, 3}, {1, 5, 8}, {1, 7, 6}, {2, 1, 7}, {2, 8, 2}, {2, 6, 3}, {3, 3, 1}, {3, 6, 7}, {3, 8, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(123, 0, c.role);
        const std::vector<uint32_t> ground = Ground();
        const bool structure = !Frames().empty();
        Piece(123, c.d, c.s);
        EXPECT_EQ(Ground(), ground);
        EXPECT_EQ(Frames(), structure ? std::vector<uint32_t>{uint32_t(c.d)} : std::vector<uint32_t>{});
    }
}

TEST_F(Rt71, LowFencesGiveWayToTheEntranceOrExitHighOnesNever) {
    // Role 2 with the entrance beside its low x side: no fence there.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(123, 0, 2);
    EXPECT_TRUE(m_Log.Matches("wood | box " + T(22176) + " | " + ALL));
    // Role 1 with the exit on its low y side keeps the low x fence, now the floor's child.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + P(22177) + " | seg 0,5,6 | ..."));
    // In view rotation 1 the low x side is y - 1 (direction 3 turned by 1 paints role 2).
    m_Rotation = 1;
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(123, 3, 2);
    EXPECT_TRUE(m_Log.Matches("wood | box " + T(22176) + " | " + ALL));
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(123, 3, 2);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + P(22177) + " | " + ALL));
    m_Rotation = 0;
    // The high sides keep theirs beside the entrance and the exit.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    Piece(123, 0, 7);
    EXPECT_TRUE(m_Log.Matches("wood | box | box " + P(22179) + " | box " + P(22178) + " | box | ..."));
    Piece(123, 0, 5);
    EXPECT_TRUE(m_Log.Matches("wood | box | box " + P(22178) + " | " + ALL));
}

TEST_F(Rt71, StructurePicksAsTheFirstVehicleOnceTheTrainsAreBuilt) {
    // No trains: the track's kind throughout.
    Piece(123, 0, 8);
    EXPECT_EQ(m_Log.Text().find("kind"), std::string::npos) << m_Log.Text();
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    Piece(123, 0, 8);
    EXPECT_TRUE(m_Log.Matches("wood | box | box | kind 2 | box 3|0x9C40 z+3 | kind 3 | " + ALL)) << m_Log.Text();
    // Trains built but no head car: never looked up, the track's kind kept.
    TheRide().m_Trains[0] = SPRITE_INDEX_NONE;
    Piece(123, 0, 8);
    EXPECT_TRUE(m_Log.Matches("wood | box | box | box 3|0x9C40 z+3 | " + ALL)) << m_Log.Text();
}

TEST_F(Rt71, NoObjectNoStructure) {
    TheRide().m_Object = 7;  // an empty slot
    Piece(123, 0, 7);
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(m_Log.Matches("wood | box | box | box | seg 3,7,8 | block | gen +128")) << m_Log.Text();
}

TEST_F(Rt71, OtherTypesAndTilesDrawNothing) {
    const Tile cases[] = {{0, 0}, {122, 0}, {124, 0}, {255, 0}, {123, 9}, {123, 15}};
    ExpectNothing(cases);
}
