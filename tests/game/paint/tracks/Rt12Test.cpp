#include <gtest/gtest.h>

#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt12Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt12 : public TrackElementFixture {
protected:
    Rt12() : TrackElementFixture(12) {}

    // The fences a base tile draws, in order (low y, low x, high x, high y).
    std::string Fences(int d, int s) {
        Piece(66, d, s);
        std::string out;
        for (uint32_t image : m_Log.Images())
            if ((image & 0x7FFFF) >= 0x390B && (image & 0x7FFFF) <= 0x390E)
                out += (out.empty() ? "" : " ") + std::to_string((image & 0x7FFFF) - 0x390B);
        return out;
    }
};

// Fence names by image: 0 low x, 1 high y, 2 high x, 3 low y.
constexpr const char* LOW_X = "0";
constexpr const char* LOW_Y = "3";

}  // namespace

TEST_F(Rt12, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt12_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt12, 12, (TrackPaintSweepOptions{}))

TEST_F(Rt12, BaseTilesByPlace) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The centre: the foot and two sections, the tunnel on top before the segments go.
        {0, 0,
         "wood t0 s0 z+0 c3 | box S|0x390A z+0 o0,0 l32,32,2 b0,0,0 | box T|0x3907 z+0 o0,0 l2,2,28 b8,8,3 | "
         "box T|0x3908 z+32 l2,2,31 b8,8,0 | box T|0x3908 z+64 l2,2,31 b8,8,0 | tunnel 2 +32 t6 z+64 | "
         "block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {3, 0, "wood t1 | box S|0x390A | box T|0x3907 | box T|0x3908 | box T|0x3908 | tunnel | block | gen"},
        // Direction 1's first tile stands at (-1, +1).
        {1, 1,
         "wood t1 c3 | box S|0x390A | child T|0x390B z+0 o0,0 l1,32,8 b2,0,2 | box T|0x390C z+0 o0,0 l32,1,8 b0,30,2 | "
         "block 0,2,3,6,8 | seg 1,4,5,7 z+2 slope32 | gen +32"},
        // (-1, -1): both back fences, chained; (+1, +1): both front ones, x first.
        {0, 1,
         "wood t0 | box S|0x390A | child T|0x390E l32,1,8 b0,2,2 | child T|0x390B | block 0,1,2,5,6 | "
         "seg 3,4,7,8 z+2 | gen +32"},
        {0, 7, "wood t0 | box | box T|0x390D l1,32,8 b30,0,2 | box T|0x390C | block 1,2,3,7,8 | seg 0,4,5,6 | gen +32"},
        {2, 8, "wood t0 | box | child T|0x390B | block 0,2,6 | seg 1,3,4,5,7,8 | gen +32"},
        {3, 4, "wood t1 | box | box T|0x390D | block 1,3,7 | seg 0,2,4,5,6,8 | gen +32"},
        {0, 4, "wood t0 | box | child T|0x390E | block 0,1,5 | seg 2,3,4,6,7,8 | gen +32"},
        {0, 6, "wood t0 | box | child T|0x390E | box T|0x390D | block 0,1,3,5,7 | seg 2,4,6,8 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(66, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt12, BackFencesOpenOntoTheStationsOwnEntranceOrExit) {
    const uint16_t none = RIDE_TILE_NONE;
    const uint16_t below = Key(COL, ROW - 1), right = Key(COL + 1, ROW), front_y = Key(COL, ROW + 1);
    struct Case {
        int rotation, station;  // the station whose entrance and exit are set
        uint16_t entrance, exit;
        int d, s;
        const char* fences;
    } cases[] = {
        // Place (0, -1): the tile beyond its low-y edge is y - 1.
        {0, 0, below, none, 0, 4, ""},
        {0, 0, none, below, 0, 4, ""},
        {0, 1, below, below, 0, 4, LOW_Y},
        {0, 0, none, none, 0, 4, LOW_Y},
        // An entrance beyond a front edge keeps its fence.
        {0, 0, front_y, none, 0, 5, "1"},
        {0, 0, right, none, 0, 8, "2"},
        // Rotation 1, place (-1, -1): low y looks at x + 1, low x at y - 1.
        {1, 0, right, none, 0, 6, LOW_X},
        {1, 0, none, below, 0, 6, LOW_Y},
        {1, 0, below, right, 0, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation) + " station " + std::to_string(c.station) + " d" +
                     std::to_string(c.d) + " s" + std::to_string(c.s));
        SetStation(0, none, none);
        SetStation(1, none, none);
        SetStation(c.station, c.entrance, c.exit);
        m_Rotation = c.rotation;
        EXPECT_EQ(Fences(c.d, c.s), c.fences);
    }
    // The rest of the tile is as without the gap.
    m_Rotation = 0;
    SetStation(0, below, none);
    Piece(66, 0, 4);
    EXPECT_TRUE(m_Log.Matches("wood t0 | box S|0x390A l32,32,2 | block 0,1,5 | seg 2,3,4,6,7,8 z+2 | gen +32"));
    // A station index past the ride's four matches no entrance.
    TileElement* e = Set(66, 0, 4);
    track_element_set_station(e, 4);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("wood | box | child T|0x390E | ..."));
}

TEST_F(Rt12, BaseWithoutLandDrawsNoWoodButSetsItsSegments) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    m_LandPainted = false;
    Piece(66, 0, 2);
    EXPECT_TRUE(m_Log.Matches("wood t0 r0 | box S|0x390A | child T|0x390B | block 0,2,6 | seg 1,3,4,5,7,8 | gen +32"));
    EXPECT_EQ(g_PaintSession.m_NextFree, 2u);  // the floor and the fence
    const uint16_t h = uint16_t((LAND + 4) * 8);
    EXPECT_EQ(g_PaintSupports.m_Entries[1].m_Height, h + 2);
    EXPECT_EQ(g_PaintSupports.m_Entries[1].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
    EXPECT_EQ(g_PaintSupports.m_Entries[0].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
}

TEST_F(Rt12, SectionCappedUnlessTheNextStartsOnTop) {
    // Sections at 12, 16 and 21 steps (a gap of one over the second), scenery above the top.
    Set(67, 0, 0);
    ASSERT_NE(Track(67, 0, 0, LAND + 8), nullptr);
    ASSERT_NE(Track(67, 0, 0, LAND + 13), nullptr);
    land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, LAND + 21, LAND + 25, 0xF);
    int sections = 0;
    for (TileElement* e = map_get_first_element_at(COL * MAP_TILE_SIZE, ROW * MAP_TILE_SIZE); e != nullptr;
         e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
            continue;
        SCOPED_TRACE(tile_element_get_base(e));
        Paint(e);
        const bool cap = m_Log.Matches("box T|0x3908 | child T|0x3909 l2,2,31 b8,8,0 | ...");
        EXPECT_TRUE(m_Log.Matches(std::string("box T|0x3908 z+0 o0,0 l2,2,31 b8,8,0 | ") + (cap ? "child | " : "") +
                                  "block 0,1,2,3,4,5,6,7,8 | tunnel 2 +32 t6 | gen +32"));
        EXPECT_EQ(cap, tile_element_get_base(e) != LAND + 4);
        ++sections;
    }
    EXPECT_EQ(sections, 3);
    // Alone on its tile, in any direction.
    for (int d = 0; d < 4; ++d) {
        Piece(67, d, 0, false, 1, 0);
        EXPECT_TRUE(m_Log.Matches("box T|0x3908 | child T|0x3909 | ..."));
    }
}

TEST_F(Rt12, OtherTypesAndTilesDrawNothing) {
    const Tile cases[] = {{0, 0}, {1, 0}, {65, 0}, {68, 0}, {255, 0}, {66, 9}, {67, 1}, {67, 2}};
    ExpectNothing(cases);
}
