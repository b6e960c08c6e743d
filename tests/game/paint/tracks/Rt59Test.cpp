/*
 * Paints one track piece at a time and compares the log of what was drawn with an expected text,
 * whose entries stand in drawing order between bars. Table rows pair the inputs with that text, so
 * most new cases need only a new row. A text ending in dots spells out just the start of the log.
 * Rotation and the land flag are fixture members that outlast a single paint, so a test sets them
 * before the paint that relies on them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/game/paint/tracks/Rt59Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt59 = TrackRideTypeFixture<59>;

// T(21497) gives T|0x53F9. A one-letter prefix with eight hex digits takes 13 bytes including the
// terminator; snprintf would cut off a prefix too long for the buffer.
std::string image(const char* colour, uint32_t index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s|0x%X", colour, index);
    return buf;
}
std::string T(uint32_t index) { return image("T", index); }
std::string S(uint32_t index) { return image("S", index); }

// Ends in a separator so that the next entry can be appended directly. It leaves out image numbers
// and offsets, for checks that are about the platforms.
const std::string STATION_BASE = "station-images | box | child | wood | block | tunnel | ";

}  // namespace

TEST_F(Rt59, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt59_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt59, 59, (TrackPaintSweepOptions{}))

TEST_F(Rt59, TypesWithoutPaintersDrawNothing) { ExpectNothing({{5, 0}, {11, 0}, {44, 0}, {49, 0}, {52, 0}}); }

// Plain flat track has two pictures, so directions 0 and 2 share 21497, while its lift has four,
// 21527 plus the direction. The sloped lift rows lie 32 above their plain picture: type 10 at
// direction 0 goes from 21509 to 21541.
TEST_F(Rt59, TrackAndItsLiftPictures) {
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box " + T(21497) +
             " z+0 o0,0 l32,27,3 b0,2,0 | wood t0 s0 z+0 cS | tunnel 0 +0 t6 | "
             "block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {0, 1, false, "box " + T(21498) + " l27,32,3 b2,0,0 | wood t1 s0 | tunnel 1 +0 t6 | block | gen +32"},
        {0, 2, false, "box " + T(21497) + " | ..."},
        {0, 3, false, "box " + T(21498) + " | ..."},
        {0, 0, true, "box " + T(21527) + " | ..."},
        {0, 1, true, "box " + T(21528) + " | ..."},
        {0, 2, true, "box " + T(21529) + " | ..."},
        {0, 3, true, "box " + T(21530) + " | ..."},
        {6, 1, false, "box " + T(21500) + " | wood t1 s2 | tunnel 1 +0 t8 | block | gen +48"},
        {9, 2, true, "box " + T(21505 + 32) + " | wood t0 s7 | tunnel 0 +8 t14 | block | gen +40"},
        {4, 0, false, "box " + T(21507) + " | wood t0 s9 | tunnel 0 -8 t7 | block | gen +56"},
        // A reverse is its twin turned by two.
        {10, 0, false, "box " + T(21509) + " | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {10, 0, true, "box " + T(21541) + " | ..."},
        {15, 1, false, "box " + T(21502) + " l27,32,3 | wood t1 s4 | tunnel 1 +0 t6 | block | gen +48"},
    };
    for (const Case& c : cases) {
        // Many rows share the same code, so the trace names the failing one, such as "0 d2 lift".
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt59, Stations) {
    // Track never shows a lift picture on a station.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // The lift flag is set, yet the child stays 21497 and not 21527.
    Piece(3, 0, 0, true);
    EXPECT_TRUE(m_Log.Matches("station-images ride3 f0 | box " + image("3", 22467) +
                              " z-2 o0,0 l32,28,3 b0,2,2 | child " + T(21497) +
                              " z+0 o0,0 l32,20,3 b0,0,0 | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
                              "spr " +
                              S(22401) + " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22401) +
                              " z+5 o0,24 l32,8,2 | spr " + S(22409) +
                              " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | "
                              "gen +32"))
        << m_Log.Text();
    // Direction 0 tests y - 1 in rotations 0 and 1, y + 1 in 2 and 3; the front platform
    // never changes.
    struct Case {
        int rotation;
        uint16_t exit;
        // True when the exit lies on the tile behind the back platform: station-next is then
        // absent and both platforms use the same picture.
        bool open;
    } cases[] = {
        {0, Key(COL, ROW - 1), true}, {1, Key(COL, ROW - 1), true}, {2, Key(COL, ROW - 1), false},
        {2, Key(COL, ROW + 1), true}, {3, Key(COL, ROW + 1), true}, {0, Key(COL, ROW + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        m_Rotation = c.rotation;
        SetStation(0, RIDE_TILE_NONE, c.exit);
        Piece(3, 0);
        // The piece keeps direction 0, so the view rotation alone picks the picture. Rotation 2
        // with the exit at ROW - 1 is closed and expects 22403 at the back and 22401 in front.
        const int d = c.rotation;
        const uint32_t first = d & 1 ? 22402 : 22401;
        EXPECT_TRUE(m_Log.Matches(STATION_BASE + (c.open ? "" : "station-next | ") + "spr " +
                                  S(c.open ? first : first + 2) + " | station-wall | spr " + S(first) + " | ..."))
            << m_Log.Text();
    }
    // The loop leaves rotation 3 behind, which would select the odd pictures 22404 and 22402
    // below.
    m_Rotation = 0;
    // End pieces: D whatever the flags; with the flags clear no C and no roof.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    m_LandPainted = false;
    Piece(2, 0);
    // The text runs to the final gen entry without dots, because a missing roof only shows against
    // the whole log.
    EXPECT_TRUE(m_Log.Matches(STATION_BASE + "station-next | spr " + S(22403) + " | station-wall | spr " + S(22401) +
                              " | spr " + S(22413) + " z+7 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
}

// Only directions 0 and 3 change picture with the signal on; 1 and 2 keep the ordinary closed back
// platform and front platform.
TEST_F(Rt59, StationLightLiftsBothPlatformsOfTypeOne) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    struct Case {
        int d;
        uint32_t back, front;
    } cases[] = {{0, 22421, 22429}, {3, 22422, 22430}, {1, 22404, 22402}, {2, 22403, 22401}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // Set and Paint stand in for Piece because the signal must be on the element before it is
        // painted.
        TileElement* e = Set(1, c.d);
        track_element_set_station_signal(e, true);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(STATION_BASE + "station-next | spr " + S(c.back) + " | station-wall | spr " +
                                  S(c.front) + " | ..."))
            << m_Log.Text();
    }
}

// Each direction of type 43 has three pictures, for tiles 0, 2 and 3: direction 1 starts at 21514,
// so its tile 2 is 21515. Type 42 at direction 0, tile 0 is therefore 43's tile 3 at direction 1,
// 21516. Type 50 uses 21523 plus the direction, and type 51 matches 50 turned by three: 51 at
// direction 0 shows 21526, as 50 does at 3.
TEST_F(Rt59, Turns) {
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {43, 0, 0,
         "box " + T(21511) + " o0,0 l32,20,3 b0,6,0 | wood t4 s0 | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        // The outer corner only raises the general support.
        {43, 0, 1, "gen +32"},
        {42, 3, 1, "gen +32"},
        {43, 1, 2, "box " + T(21515) + " l16,16,3 b16,0,0 | block 1,4,5,7 | gen +32"},
        {43, 2, 2, "box " + T(21518) + " l16,16,3 b0,0,0 | block 0,4,5,6 | gen +32"},
        {43, 3, 3, "box " + T(21522) + " | wood t3 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        // Type 42's tiles 0-3 are 43's 3, 1, 2, 0 turned by one.
        {42, 0, 0, "box " + T(21516) + " | wood t5 | tunnel 0 +0 t6 | block | gen +32"},
        {42, 1, 2, "box " + T(21518) + " | block 0,4,5,6 | gen +32"},
        {50, 1, 0, "box " + T(21524) + " l26,26,3 b0,0,0 | wood t2 s0 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {50, 3, 0,
         "box " + T(21526) + " l24,24,3 b6,6,0 | wood t4 | tunnel 0 +0 t6 | tunnel 1 +0 t6 | block | gen +32"},
        {51, 0, 0, "box " + T(21526) + " | wood t4 | tunnel 0 | tunnel 1 | block | gen +32"},
        {51, 2, 0, "box " + T(21524) + " | wood t2 | block | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}
