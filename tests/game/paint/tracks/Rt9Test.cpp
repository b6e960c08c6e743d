#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_session.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt9Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt9 : public TrackElementFixture {
protected:
    Rt9() : TrackElementFixture(9) {}

    uint16_t Height() const { return uint16_t((LAND + 4) * 8); }
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt9, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt9_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt9, 9, (TrackPaintSweepOptions{}))

TEST_F(Rt9, FlatTrackLeavesItsSideSegmentsFree) {
    const std::string along_x = "spr " + T(0x6FA8) +
                                " z+0 o0,6 l32,20,2 | wood t0 s0 z+0 cS | block 4,6,7 | seg 0,1,2,3,5,8 z+0 slope32 | "
                                "tunnel 0 +0 t0 | gen +32";
    const std::string along_y = "spr " + T(0x6FA9) +
                                " z+0 o6,0 l20,32,2 | wood t1 s0 z+0 cS | block 4,5,8 | seg 0,1,2,3,6,7 z+0 slope32 | "
                                "tunnel 1 +0 t0 | gen +32";
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE("d" + std::to_string(d));
        Piece(0, d);
        EXPECT_TRUE(m_Log.Matches(d & 1 ? along_y : along_x)) << m_Log.Text();
        // The lift changes nothing.
        EXPECT_EQ(Piece(0, d, 0, true), Piece(0, d));
    }
    Piece(0, 2);
    for (int s : {0, 1, 2, 3, 5, 8}) {
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, Height()) << s;
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Slope, PAINT_SUPPORT_SLOPE_FLAT) << s;
    }
    for (int s : {4, 6, 7})
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 0xFFFF) << s;
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, Height() + 32);
}

TEST_F(Rt9, StationsBesideTheEntranceOrExitOrElsewhere) {
    // Along x the entrance side faces y - 1 (rotation 0).
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + track_image("3", 0x57C3) + " z-2 o0,0 l32,28,2 b0,2,2 | child " + T(0x6FA8) +
        " z+0 o0,6 l32,20,2 b0,0,0 | wood t0 s0 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(0x5781) +
        " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(0x5781) + " z+5 o0,24 l32,8,2 | spr " + S(0x5789) +
        " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"))
        << m_Log.Text();
    // Along y (direction 1) it faces x - 1; elsewhere the wall without opening and the next image.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + track_image("3", 0x57C4) +
                              " z-2 o0,0 l28,32,2 b2,0,2 | child " + T(0x6FA9) +
                              " o6,0 l20,32,2 | wood t1 s0 | block | tunnel 1 +0 t6 | spr " + S(0x5782) +
                              " z+5 o0,0 l8,32,2 | station-wall z+5 side1 o5 | spr " + S(0x5782) + " o24,0 | spr " +
                              S(0x578A) + " z+7 o31,0 l1,32,8 | station-roof z+7 v2 o7 | gen +32"))
        << m_Log.Text();
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5784) +
                              " | station-wall | spr " + S(0x5782) + " | ..."))
        << m_Log.Text();
    // The signal moves type 1's walls two on in direction 0 (and 3), not in 1 and 2.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | spr " + S(0x579D) +
                              " | station-wall | spr " + S(0x579D) + " | ..."))
        << m_Log.Text();
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5795) +
                              " | station-wall | spr " + S(0x579D) + " | ..."))
        << m_Log.Text();
    e = Set(1, 2);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5783) +
                              " | station-wall | spr " + S(0x5781) + " | ..."))
        << m_Log.Text();
    // Without the land painted first: no roof edge, no roof, but the end post; the lift changes nothing.
    m_LandPainted = false;
    const std::string end_post = Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5783) +
                              " | station-wall | spr " + S(0x5781) + " | spr " + S(0x578D) +
                              " z+7 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
    EXPECT_EQ(Piece(2, 0, 0, true), end_post);
}

TEST_F(Rt9, StationTrackIsChainedToItsSlab) {
    Set(2, 1);
    PaintTile();
    const PaintStruct* slab = nullptr;
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 0x57C4)
            slab = p;
    ASSERT_NE(slab, nullptr);
    const auto chain = Chain(slab);
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, 0x6FA9u);
}

TEST_F(Rt9, TypesWithoutPaintersAndTilesPastAPiece) {
    std::vector<int> nothing;
    for (int type = 16; type <= 41; ++type)
        nothing.push_back(type);
    for (int type : {44, 45})
        nothing.push_back(type);
    for (int type = 52; type <= 61; ++type)
        nothing.push_back(type);
    // The table ends at 65.
    for (int type = 66; type <= 255; ++type)
        nothing.push_back(type);
    for (int type : nothing)
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            EXPECT_EQ(Piece(type, d, 0, true), "");
            EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
        }
    const Tile past[] = {{0, 1}, {1, 1}, {3, 15}};
    ExpectNothing(past);
}
