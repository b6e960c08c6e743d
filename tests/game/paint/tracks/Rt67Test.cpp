/*
 * Checks ride type 67's track tile by tile through the fixture's paint log: flat track and turns,
 * slopes, stations and the elements of two and three tiles. What is drawn depends on more than the
 * element, so tests also set the land, the station's entrance and exit, the paint flags and
 * whether the land was painted first. These settings stay in force from one Piece to the next
 * within a test, so the order of the steps matters. The expected census comes from the header that
 * Rt67CompleteTest.cpp uses too.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/map/LandTestSupport.h"
#include "tests/game/paint/tracks/Rt67Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt67 = TrackRideTypeFixture<67>;

// The track pictures are logged with the "T" prefix; the sides are logged with "3" and so call
// track_image directly.
std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt67, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt67_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt67, 67, (TrackPaintSweepOptions{}))

TEST_F(Rt67, SidesOnlyOffFlatLand) {
    // Stops before the general height, because the sides are logged between the tunnel and that
    // entry. The tests below join flat_x, sides_x where they are due, and "gen +32".
    const std::string flat_x =
        "box " + T(14439) + " z+0 o0,0 l32,20,2 b0,6,0 | metal s4 t3 z+0 e0 | block 4,6,7 | " + "tunnel 0 +0 t10";
    const std::string sides_x = "box " + track_image("3", 14441) + " z+0 o0,0 l32,1,8 b0,10,2 | box " +
                                track_image("3", 14443) + " z+0 o0,0 l32,1,8 b0,22,2";
    // Ends with its own height entry, as it is only matched whole. Image 14450 is a child of the
    // track with the same box, while 14454 is a slab 24 up and 14458 a small block at the corner.
    const std::string turn_0 = "box " + T(14446) + " z+0 o0,0 l26,24,2 b6,2,0 | child " + track_image("3", 14450) +
                               " z+0 o0,0 l26,24,2 b6,2,0 | metal s4 t3 | block 1,4,5,7 | tunnel 0 +0 t10 | box " +
                               track_image("3", 14454) + " l26,24,1 b6,2,24 | box " + track_image("3", 14458) +
                               " l5,5,6 b24,0,2 | gen +32";
    // Above the land (the fixture's track stands four steps up): the sides.
    Piece(0, 0);
    EXPECT_TRUE(m_Log.Matches(flat_x + " | " + sides_x + " | gen +32")) << m_Log.Text();
    Piece(0, 1);
    // Direction 1 swaps the two axes: the strips 1 deep and 32 long lie at x 10 and 22 instead of
    // y 10 and 22.
    EXPECT_TRUE(m_Log.Matches("box " + T(14440) + " l20,32,2 b6,0,0 | metal s4 t3 | block 4,5,8 | tunnel 1 | box " +
                              track_image("3", 14442) + " l1,32,8 b10,0,2 | box " + track_image("3", 14444) +
                              " l1,32,8 b22,0,2 | gen +32"))
        << m_Log.Text();
    Piece(50, 0);
    EXPECT_TRUE(m_Log.Matches(turn_0)) << m_Log.Text();
    // Type 51 turned by three is type 50.
    EXPECT_EQ(Piece(51, 1), Piece(50, 0));
    Piece(50, 3);
    // Both ends of the turn show a tunnel in this direction. The pictures step with the direction,
    // 14446 + 3 for the track and 14454 + 3 for the slab, but the corner block of direction 0 is
    // not drawn.
    EXPECT_TRUE(m_Log.Matches("box " + T(14449) + " | child | metal | block 3,4,7,8 | tunnel 1 +0 t10 | " +
                              "tunnel 0 +0 t10 | box " + track_image("3", 14457) + " l24,24,1 b6,6,24 | gen +32"))
        << m_Log.Text();

    // On flat land at the track's height with edge style 0: the track alone.
    SetLand(LAND + 4);
    Piece(0, 0);
    EXPECT_TRUE(m_Log.Matches(flat_x + " | gen +32")) << m_Log.Text();
    Piece(50, 1);
    // No child and no slab follow: on flat land the turn loses all its side pictures, not just the
    // strips of the straight track.
    EXPECT_TRUE(m_Log.Matches("box " + T(14447) + " l26,26,2 b0,0,0 | metal s4 t3 | block 0,4,5,6 | gen +32"))
        << m_Log.Text();
    // The same land with an edge style, or sloped: off flat land.
    surface_element_set_edge_style(land_test_surface(COL, ROW), 1);
    Piece(0, 0);
    EXPECT_TRUE(m_Log.Matches(flat_x + " | " + sides_x + " | gen +32")) << m_Log.Text();
    // The edge style goes back to 0 so that the slope set next is the one thing that brings the
    // sides back.
    surface_element_set_edge_style(land_test_surface(COL, ROW), 0);
    SetLand(LAND + 4, 1);
    Piece(50, 0);
    EXPECT_TRUE(m_Log.Matches(turn_0)) << m_Log.Text();

    // Track painted before the land (below its surface): no sides.
    SetLand(LAND);
    // The land is again four steps below the track, where the first case drew sides, so this flag
    // alone takes them away.
    m_LandPainted = false;
    Piece(0, 0);
    EXPECT_TRUE(m_Log.Matches(flat_x + " | gen +32")) << m_Log.Text();
    Piece(50, 2);
    EXPECT_TRUE(m_Log.Matches("box " + T(14448) + " l24,26,2 b2,6,0 | metal | block 2,4,6,8 | tunnel 1 | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt67, Slopes) {
    // A downward slope draws the upward one's picture two directions on. Type 4 starts at 14468,
    // so type 10 in direction 0 shows 14468 + 2 = 14470. Type 9 starts at 14464, and type 12 in
    // direction 2 comes round to 14464 itself, as (2 + 2) mod 4 is 0.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {4, 0,
         "box " + T(14468) + " z+0 o0,0 l32,20,2 b0,6,0 | metal s4 t3 z+0 e8 | block 4,6,7 | tunnel 0 -8 t1 | box " +
             track_image("3", 14488) + " l32,1,16 b0,10,2 | box " + track_image("3", 14492) +
             " l32,1,16 b0,22,2 | gen +56"},
        {10, 0, "box " + T(14470) + " | metal e8 | block 4,6,7 | tunnel 0 +8 t2 | box | box | gen +56"},
        {6, 3,
         "box " + T(14463) + " l20,32,2 b6,0,0 | metal s4 t3 e0 | block 4,5,8 | tunnel 1 +0 t10 | box " +
             track_image("3", 14475) + " l1,32,12 b10,0,2 | box " + track_image("3", 14483) +
             " l1,32,12 b22,0,2 | gen +48"},
        {9, 1, "box " + T(14465) + " | metal e8 | block 4,5,8 | tunnel 1 +8 t10 | box | box | gen +40"},
        {12, 2, "box " + T(14464) + " | metal e8 | block | tunnel 0 -8 t0 | box | box | gen +40"},
        {15, 1, "box " + T(14463) + " | metal e0 | block | tunnel 1 +0 t10 | box | box | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        // The slopes draw their sides on any land; the lift is not read.
        SetLand(LAND);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        // At this height flat track drops its sides. The land and the lift change together here
        // and the same text must still match, so neither may have an effect.
        SetLand(LAND + 4);
        Piece(c.type, c.d, 0, true);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    for (int type : {0, 50, 201, 205})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Piece(type, d, 0, true), Piece(type, d, 0, false)) << type << " d" << d;
}

TEST_F(Rt67, Stations) {
    // The far side is drawn whether or not the entrance or exit is near, so the cases along x
    // share it.
    const std::string far_x = "box " + track_image("3", 14443) + " z+0 o0,10 l32,1,8 b0,31,2";
    // Elsewhere: the near side and the next wall image, the far side, wall and roof.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images ride3 f0 | box " + T(14445) + " z+0 o0,0 l32,28,2 b0,0,0 | box " +
                              track_image("3", 14441) + " z+0 o0,-10 l32,1,8 b0,0,2 | station-next | " + far_x +
                              " | station-wall z+0 side0 o0 | station-roof z+0 v3 o0 | wood t0 s0 z+0 | " +
                              "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"))
        << m_Log.Text();
    // Beside the exit (x - 1 of a y-axis station in rotation 0): no near side, no next image.
    SetStation(0, RIDE_TILE_NONE, Key(COL - 1, ROW));
    // The plate is still 14445, with its box turned to 28 by 32. Only the far side's strip follows
    // it, and station-next is absent.
    Piece(1, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(14445) + " l28,32,2 | box " + track_image("3", 14444) +
                              " o10,0 l1,32,8 b31,0,2 | station-wall side1 | station-roof v2 | wood t1 | block | " +
                              "tunnel 1 +0 t6 | gen +32"))
        << m_Log.Text();
    // Beside the entrance along x (y - 1).
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(3, 2);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(14445) + " | " + far_x + " | station-wall | ..."))
        << m_Log.Text();
    // The roof only over land painted first or on the preview.
    m_LandPainted = false;
    // The entrance set above is still there, which is why just two boxes come before the wall: the
    // plate and the far side.
    Piece(3, 2);
    EXPECT_TRUE(m_Log.Matches("station-images | box | box | station-wall | wood | block | tunnel | gen +32"))
        << m_Log.Text();
    // The land still counts as not painted, so the roof comes back through the preview alone.
    m_Preview = true;
    Piece(3, 2);
    EXPECT_TRUE(m_Log.Matches("station-images | box | box | station-wall | station-roof | ...")) << m_Log.Text();
    // Another station's entrance, or a station index past the ride's four, is not this one's.
    m_Preview = false;
    TileElement* e = Set(3, 0);
    // Piece takes no station number, so the element is set, changed and then painted by hand. The
    // entrance beside the tile still belongs to station 0; with 5 on the element the near side
    // 14441 and station-next return.
    track_element_set_station(e, 5);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | box " + track_image("3", 14441) + " | station-next | ..."))
        << m_Log.Text();
}

TEST_F(Rt67, ElementsOfTwoAndThreeTiles) {
    // Column, segments, tunnel and height before the sprites; the track on the underlay where
    // the column drew.
    Piece(204, 0, 2);
    EXPECT_TRUE(m_Log.Matches("wood t1 s0 z+0 r1 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t10 | gen +32 | box " +
                              T(14558) + " z+0 o0,0 l23,2,4 b3,30,4 | two f1 " + T(14546) +
                              " z+0 o0,0 l23,32,2 b3,0,0 u0xD64"))
        << m_Log.Text();
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    // The same tile as above: without a column r1 and f1 become r0 and f0, but the block, tunnel
    // and height entries remain.
    Piece(204, 0, 2);
    EXPECT_TRUE(m_Log.Matches("wood r0 | block | tunnel | gen | box | two f0")) << m_Log.Text();
    // With supports hidden every tile adds two structs; shown, three, the main one the underlay's child.
    for (int type = 201; type <= 205; ++type)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < (type >= 204 ? 3 : 2); ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
                Piece(type, d, s);
                EXPECT_EQ(Structs().size(), 2u);
                m_PaintFlags = 0;
                Piece(type, d, s);
                const std::vector<const PaintStruct*> structs = Structs();
                // Guards the index below, since size() - 2 would wrap round on a shorter list. The
                // count is a lower bound, so the two structs of interest are taken from the end.
                ASSERT_GE(structs.size(), 3u);
                const PaintStruct* underlay = structs[structs.size() - 2];
                const uint32_t u = underlay->m_Image & 0x7FFFF;
                EXPECT_TRUE(u == 3427 || u == 3428) << u;
                ASSERT_NE(underlay->m_Child, nullptr);
                // As the underlay's child, the track piece is sorted together with it instead of
                // on its own.
                EXPECT_EQ(underlay->m_Child, structs.back());
            }
    m_PaintFlags = 0;
    // 205's images run backwards by direction; 203 ends its cover on four tiles.
    struct Case {
        // Pictures run by direction and then tile. Type 204 in direction 1, tile 0 is 14544 + 1 *
        // 3 + 0 = 14547; type 205 counts directions down, so direction 0, tile 2 is 14568 + 3 * 3
        // + 2 = 14579. The cover lies one full set further on: 12 pictures for three tiles in four
        // directions (14547 and 14559), 8 for two tiles (14496 and 14504).
        int type, d, s;
        std::string expected;
    } cases[] = {
        {205, 3, 0,
         "wood t1 | block | tunnel 1 +0 t10 | gen | box " + T(14580) + " l26,32,1 b3,0,24 | two " + T(14568)},
        {205, 3, 2,
         "wood t0 | block | gen | box " + T(14582) + " l2,23,4 b30,3,4 | two " + T(14570) + " l32,23,2 b0,3,0"},
        {205, 0, 0,
         "wood t0 | block | tunnel 0 +0 t10 | gen | box " + T(14589) + " l32,26,1 b0,3,24 | two " + T(14577)},
        {205, 0, 2,
         "wood t1 | block | tunnel 1 | gen | box " + T(14591) + " l26,2,4 b3,30,4 | two " + T(14579) +
             " l26,32,2 b3,0,0 u0xD64"},
        {204, 1, 0, "wood t1 | block | gen | box " + T(14559) + " l2,24,4 b30,3,4 | two " + T(14547) + " l24,32,2"},
        {201, 0, 0,
         "wood t0 | block | tunnel 0 +0 t10 | gen +32 | box " + T(14504) + " l32,26,1 b0,3,24 | two " + T(14496) +
             " l32,26,2 b0,3,0 u0xD63"},
        {202, 1, 1, "wood t1 | block | tunnel 1 | gen | box " + T(14523) + " l26,32,1 | two " + T(14515)},
        {203, 0, 1, "wood t0 | block | gen | box " + T(14537) + " l2,26,4 b30,3,4 | two " + T(14529)},
        {203, 3, 1, "wood t1 | block | gen | box " + T(14543) + " l26,2,4 b3,30,4 | two " + T(14535)},
        {203, 2, 1, "wood t0 | block | tunnel 0 | gen | box " + T(14541) + " l32,26,1 | two " + T(14533)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Tunnels over an element: one per two-tile element; 204 and 205 two in direction 0, none in 2.
    for (int type = 201; type <= 205; ++type)
        for (int d = 0; d < 4; ++d) {
            int tunnels = 0;
            for (int s = 0; s < (type >= 204 ? 3 : 2); ++s) {
                Piece(type, d, s);
                // Counts tiles that have a tunnel, so a tile with two would add just one. Type 205
                // in direction 0 reaches 2 through its tiles 0 and 2.
                tunnels += int(m_Log.Text().find("tunnel") != std::string::npos);
            }
            const int expected = type < 204 ? 1 : (d == 0 ? 2 : d == 2 ? 0 : 1);
            EXPECT_EQ(tunnels, expected) << type << " d" << d;
        }
}

TEST_F(Rt67, ReusedAndUnpaintedTypes) {
    // Slopes turn by two directions and type 51 by three: 51 in direction 2 is 50 in direction 1,
    // as (2 + 3) mod 4 is 1.
    const Reuse reuses[] = {
        {10, 1, 0, 4, 3, 0}, {12, 0, 0, 9, 2, 0}, {15, 3, 0, 6, 1, 0}, {51, 0, 0, 50, 3, 0}, {51, 2, 0, 50, 1, 0}};
    ExpectReuses(reuses);
    // Type 206 is the first past the census's 206 entries, and types 5, 49, 52 and 200 border on
    // painted ranges. The last two pairs are the first tile past a two-tile and a three-tile
    // element.
    const Tile nothing[] = {{5, 0}, {49, 0}, {52, 0}, {200, 0}, {206, 0}, {255, 0}, {201, 2}, {204, 3}};
    ExpectNothing(nothing);
}
