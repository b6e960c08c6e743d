/*
 * Paints one station piece at a time and compares the painter's logged steps with a written
 * pattern, or looks at the structs it left in the paint pool. One track element stays on the
 * centre tile; a test first sets ride type, entrance style, entrance positions, rotation or flags,
 * then calls Station(), which rewrites the element and paints it. That order matters, as the
 * settings take effect during the paint. The last two tests work differently: one counts distinct
 * painters in the tables, the other runs the shared census on ride type 17.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/map/tile_element.h"
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

// Ride type 17's station painters on a row of their own until its table is written.
constexpr auto RT17_STATION_1 = track_station_painters<17, 1>();
constexpr auto RT17_STATION_2 = track_station_painters<17, 2>();
constexpr auto RT17_STATION_3 = track_station_painters<17, 3>();
// Rows for types 1 to 3 give a table of length 4 with nothing painted in slot 0, which is what the
// census at the end expects.
constexpr TrackPaintRow RT17_STATION_ROWS[] = {
    track_row(1, RT17_STATION_1),
    track_row(2, RT17_STATION_2),
    track_row(3, RT17_STATION_3),
};
using Rt17Stations = TrackPaintExpansion<RT17_STATION_ROWS>;

class TrackStation : public TrackPaintFixture {
protected:
    void SetUp() override {
        TrackPaintFixture::SetUp();
        SetRideType(11);
        m_Element = Track(3);
    }
    // The station piece on the centre tile as given (its other bits clear), painted; its
    // calls in m_Log.
    TileElement* Station(int type, int direction, int station = 0, bool signal = false, bool block = false) {
        // All five fields are written on each call, so a signal or block bit from an earlier case
        // cannot carry over. The ghost bit is left as it stands, which lets a test set it
        // beforehand.
        track_element_set_type(m_Element, type);
        track_element_set_direction(m_Element, direction);
        track_element_set_station(m_Element, station);
        track_element_set_station_signal(m_Element, signal);
        track_element_set_block_closed(m_Element, block);
        Paint(m_Element);
        return m_Element;
    }
    // The structs the last paint left in the pool.
    static uint32_t Placed() { return g_PaintSession.m_NextFree; }
    // An image word holds the image index in its low 19 bits (0x7FFFF) and colour bits above them;
    // masking lets 0x57C8 match in whatever colour it was drawn.
    static bool Drew(uint32_t index) {
        for (uint32_t i = 0; i < Placed(); ++i)
            if ((g_PaintSession.m_Pool[i].m_Struct.m_Image & 0x7FFFF) == index)
                return true;
        return false;
    }

    TileElement* m_Element = nullptr;

    // gtest builds the fixture before SetUp() and destroys it after TearDown(), so as a member the
    // guard spans the whole test.
    RideTypePaintRowGuard m_Rt17{17, &Rt17Stations::DECLARATION};
};

}  // namespace

// Direction 0 runs along x and direction 3 along y, so lengths swap: the floor box is 32 by 28,
// then 28 by 32. Tunnel side, support segments and roof variant change too, and type 2 adds an end
// fence, 0x578E, after the roof.
TEST_F(TrackStation, TheTemplateInItsOrder) {
    TheRide().m_EntranceStyle = 1;
    Station(3, 0);
    // A step lists only the fields it wants compared, and a closing "..." in later patterns leaves
    // the remaining steps unchecked.
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box 3|0x57C3 z-2 o0,0 l32,28,2 b0,2,2 | child T|0x7096 z+0 o0,6 l32,20,2 b0,0,0 | "
        "metal s5 t3 e0 z+0 cS | metal s8 t3 e0 z+0 cS | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | station-next | "
        "spr S|0x5783 z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr S|0x5781 z+5 o0,24 l32,8,2 | "
        "spr S|0x5789 z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"));
    Station(2, 3);
    EXPECT_TRUE(m_Log.Matches(
        "station-images | box 3|0x57C4 z-2 l28,32,2 b2,0,2 | child T|0x7097 o6,0 l20,32,2 | metal s6 | metal s7 | "
        "block | tunnel 1 +0 t6 | station-next | spr S|0x5784 l8,32,2 | station-wall side1 o5 | "
        "spr S|0x5782 o24,0 l8,32,2 | spr S|0x578C z+7 o31,0 l1,32,8 | station-roof v2 | spr S|0x578E z+7 o0,31 l8,1,8 "
        "| "
        "gen +32"));
}

// Type 66 lays its track first and the floor after it; 17, 50 and 54 make the floor the box and
// the track its child. Type 63 keeps the floor at z+0 but raises the track by 32, so its strips
// sit at z+6 instead of z+5 and the gen step reads +48 instead of +32.
TEST_F(TrackStation, FloorAndTrackByRideType) {
    struct Case {
        int ride_type;
        std::string expected;
    } cases[] = {
        {66,
         "station-images f0 | box T|0x4D3B z+0 o0,0 l32,20,2 b0,6,3 | spr 3|0x57C3 z+0 o0,0 l32,32,2 | metal t0 | "
         "metal t0 | block | tunnel 0 +0 t6 | ..."},
        {17,
         "station-images f0 | box 3|0x57C3 l32,28,2 | child T|0x4E87 o0,0 l32,20,2 | metal t3 | metal t3 | block | "
         "tunnel 0 +0 t6 | ..."},
        {50, "station-images f0 | box 3|0x57C3 l32,28,4 | child T|0x70C6 o0,0 l32,20,4 | ..."},
        {54, "station-images f0 | box 3|0x57C3 l32,28,3 | child T|0x4229 o0,0 l32,20,3 | ..."},
        {63,
         "station-images f3 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | box T|0x652C z+32 o0,0 l32,20,4 b0,6,0 | "
         "child S|0x57B9 z+32 o0,6 l32,20,4 bK,K,K | metal s5 t3 z+0 | metal s8 t3 z+0 | block | tunnel 0 +0 t9 | "
         "station-next | spr S|0x5783 z+6 | station-wall z+6 side0 o6 | spr S|0x5781 z+6 | spr S|0x579F z+8 | "
         "station-roof z+8 v3 o8 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ride_type);
        SetRideType(c.ride_type);
        Station(3, 0);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// Beside its own station's entrance or exit, strip A is 0x5781 at once; otherwise a station-next
// step comes first and the image is 0x5783. Another station's entrance on that tile does not
// count, and station index 5 finds no entrance even with all of them beside.
TEST_F(TrackStation, StripABesideTheStationsOwnEntranceOrExit) {
    // Element direction 0 in rotation 0: strip A's side is the tile at y - 1.
    const uint16_t beside = Key(COL, ROW - 1);
    const uint16_t elsewhere = Key(COL + 5, ROW);
    struct Case {
        const char* name;
        int station;
        uint16_t entrance0, exit0, entrance1;
        std::string expected;
    } cases[] = {
        {"entrance", 0, beside, elsewhere, elsewhere, "tunnel | spr S|0x5781 | station-wall | ..."},
        {"exit", 0, elsewhere, beside, elsewhere, "tunnel | spr S|0x5781 | station-wall | ..."},
        {"another station's entrance", 0, elsewhere, elsewhere, beside,
         "tunnel | station-next | spr S|0x5783 | station-wall | ..."},
        {"station 1's own", 1, elsewhere, elsewhere, beside, "tunnel | spr S|0x5781 | station-wall | ..."},
        {"station index past the ride's", 5, beside, beside, beside,
         "tunnel | station-next | spr S|0x5783 | station-wall | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStation(0, c.entrance0, c.exit0);
        SetStation(1, c.entrance1, RIDE_TILE_NONE);
        Station(3, 0, c.station);
        EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | " + c.expected));
    }
}

// The log has a station-wall step in both situations, so the pool is searched for the image
// itself: 0x57C8 beside the entrance, 0x57C9 without one, and the roof 0x57CA either way.
TEST_F(TrackStation, TheFirstWallBesideAnEntranceTheSecondElsewhere) {
    // With style 0 the wall and roof steps are logged but place no struct, so Drew() needs another
    // style to find them.
    TheRide().m_EntranceStyle = 1;
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Station(3, 0);
    EXPECT_TRUE(Drew(0x57C8));
    EXPECT_FALSE(Drew(0x57C9));
    EXPECT_TRUE(Drew(0x57C8 + 2));  // the roof
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Station(3, 0);
    EXPECT_FALSE(Drew(0x57C8));
    EXPECT_TRUE(Drew(0x57C9));
    EXPECT_TRUE(Drew(0x57C8 + 2));
}

TEST_F(TrackStation, NoEntranceOrExitTakesTheOtherImagesEveryWay) {
    // Rows are types 1 to 3, columns directions 0 to 3: type 2 in direction 1 reads other[1][1],
    // 0x5786.
    const uint32_t other[3][4] = {
        {0x5793, 0x5784, 0x5783, 0x5794}, {0x5783, 0x5786, 0x5785, 0x5784}, {0x5783, 0x5784, 0x5783, 0x5784}};
    for (int type = 1; type <= 3; ++type)
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            char expected[96];
            std::snprintf(expected, sizeof expected, "tunnel | station-next | spr S|0x%X | ...", other[type - 1][d]);
            Station(type, d);
            EXPECT_TRUE(
                m_Log.Matches(std::string("station-images | box | child | metal | metal | block | ") + expected));
        }
}

TEST_F(TrackStation, TheTestedNeighbourTurnsWithTheView) {
    // An element of direction 0: the tile at y - 1 in rotations 0 and 1, y + 1 in 2 and 3.
    struct Case {
        int dy;
        bool entry[4];
    } cases[] = {{-1, {true, true, false, false}}, {1, {false, false, true, true}}};
    // entry[r] tells whether strip A follows the tunnel directly or after a station-next step. For
    // dy -1 in rotation 2 it is false: the tile tested is now y + 1, so the entrance at y - 1 goes
    // unnoticed.
    for (const Case& c : cases)
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE("dy " + std::to_string(c.dy) + " rotation " + std::to_string(r));
            m_Rotation = r;
            SetStation(0, Key(COL, ROW + c.dy), RIDE_TILE_NONE);
            Station(3, 0);
            EXPECT_TRUE(m_Log.Matches(std::string("station-images | box | child | metal | metal | block | tunnel | ") +
                                      (c.entry[r] ? "spr | ..." : "station-next | ...")));
        }
}

// Without painted land or the preview two steps drop out, the fence 0x578B and the roof; the
// second strip, 0x5781, and the end fence 0x578D remain.
TEST_F(TrackStation, FenceAndRoofOnlyOverPaintedLandOrThePreview) {
    // Track type 2 direction 0 has an end fence, drawn whatever the land.
    const std::string tail = "station-wall | spr S|0x5781 o0,24 | ";
    struct Case {
        const char* name;
        bool land, preview;
        std::string expected;
    } cases[] = {
        {"above the land", true, false, tail + "spr S|0x578B o0,31 | station-roof | spr S|0x578D o31,0 | gen +32"},
        {"below the land", false, false, tail + "spr S|0x578D o31,0 | gen +32"},
        {"the preview", false, true, tail + "spr S|0x578B o0,31 | station-roof | spr S|0x578D o31,0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_LandPainted = c.land;
        m_Preview = c.preview;
        Station(2, 0);
        EXPECT_TRUE(m_Log.Matches(
            "station-images | box | child | metal | metal | block | tunnel | station-next | spr | " + c.expected));
    }
}

// The signal changes type 1's strips only in directions 0 and 3: direction 0 goes from 0x5793 and
// 0x579B to 0x5795 and 0x579D. A closed block changes the track image of ride type 17 (0x4E83
// becomes 0x4E85 in direction 0) but leaves type 11 at 0x7096.
TEST_F(TrackStation, StationSignalAndBlockClosedImages) {
    struct Case {
        int ride_type, direction;
        bool signal, block;
        std::string expected;
    } cases[] = {
        {11, 0, false, false,
         "box | child T|0x7096 | metal | metal | block | tunnel | station-next | spr S|0x5793 | "
         "station-wall | spr S|0x579B | ..."},
        {11, 0, true, false,
         "box | child T|0x7096 | metal | metal | block | tunnel | station-next | spr S|0x5795 | "
         "station-wall | spr S|0x579D | ..."},
        {11, 3, true, false,
         "box | child | metal | metal | block | tunnel | station-next | spr S|0x5796 | station-wall | "
         "spr S|0x579E | ..."},
        {11, 1, true, false,
         "box | child | metal | metal | block | tunnel | station-next | spr S|0x5784 | station-wall | "
         "spr S|0x5782 | ..."},
        {11, 2, true, false,
         "box | child | metal | metal | block | tunnel | station-next | spr S|0x5783 | station-wall | "
         "spr S|0x5781 | ..."},
        {11, 0, false, true, "box | child T|0x7096 | ..."},
        {17, 0, false, false, "box | child T|0x4E83 | ..."},
        {17, 0, false, true, "box | child T|0x4E85 | ..."},
        {17, 1, false, true, "box | child T|0x4E86 | ..."},
        {54, 0, false, true, "box | child T|0x422D | ..."},
        {50, 0, false, true, "box | child T|0x70C6 | ..."},
        {66, 0, false, true, "box T|0x4D3B | spr 3|0x57C3 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ride_type) + " d" + std::to_string(c.direction) + (c.signal ? " signal" : "") +
                     (c.block ? " block" : ""));
        SetRideType(c.ride_type);
        Station(1, c.direction, 0, c.signal, c.block);
        EXPECT_TRUE(m_Log.Matches("station-images | " + c.expected));
    }
    // Type 2 and 3 never read the signal, and the block only changes type 1's track.
    SetRideType(17);
    Station(3, 0, 0, true, true);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | child T|0x4E87 | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5783 | station-wall | spr S|0x5781 | ..."));
}

TEST_F(TrackStation, RaisedTrackWithoutStyleOrSupports) {
    SetRideType(63);
    TheRide().m_EntranceStyle = 0;
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    Station(3, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images f3 | box | box T|0x652C z+32 | child | metal s5 r1 | metal s8 r1 | "
                      "block 0,1,2,3,4,5,6,7,8 | tunnel | station-next | spr | station-wall | spr | spr | "
                      "station-roof | gen +48"));
    // Floor, track, underside, two strips and the fence: no column, wall or roof.
    EXPECT_EQ(Placed(), 6u);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
}

TEST_F(TrackStation, GhostWallAndRoofTakeTheGhostWord) {
    TheRide().m_EntranceStyle = 1;
    tile_element_set_ghost(m_Element, true);
    Station(3, 0);
    const uint32_t ghost = g_PaintColourWords.m_Track;
    ASSERT_NE(ghost, TRACK_PAINT_TEST_T);
    // Floor, track, two strips and fence make five; eight or more means that wall and roof structs
    // are in the pool and get checked as well.
    ASSERT_GE(Placed(), 8u);
    for (uint32_t i = 0; i < Placed(); ++i)
        EXPECT_EQ(g_PaintSession.m_Pool[i].m_Struct.m_Image & ~0x7FFFFu, ghost) << i;
}

// Six ride types by three pieces by four directions make 72. The set folds equal pointers
// together, so a painter shared by two slots would lower the count.
TEST_F(TrackStation, EveryRideTypeAndPieceHasPaintersOfItsOwn) {
    std::set<TrackPainter> painters;
    for (int ride_type : {11, 17, 50, 54, 63, 66}) {
        const TrackPaintElementTable* table = ride_type_paint_row(ride_type);
        ASSERT_NE(table, nullptr) << ride_type;
        for (int type = 1; type <= 3; ++type)
            for (int d = 0; d < 4; ++d)
                painters.insert(table->m_Quads[type]->m_Painters[d]);
    }
    EXPECT_EQ(painters.size(), 72u);
}

TEST_F(TrackStation, Rt17StationsCensus) {
    TrackPaintCensusExpectation e;
    e.m_RideType = 17;
    e.m_Length = 4;
    e.m_Painted = {{1, 3}};
    // The first range holds type 17's own track, such as 0x4E83 open, 0x4E85 closed and type 3's
    // 0x4E87. The shared station images include some that need the signal, such as 0x5795, hence
    // the variants below.
    e.m_Images = {{0x4E83, 0x4E88}, TRACKED_RIDE_STATION_IMAGES};
    e.m_Dispatchers = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    EXPECT_TRUE(track_paint_census_holds(*this, e, true));
}
