/*
 * Paints single tiles of ride type 23 and compares the calls the painter logs with expected
 * patterns. A test first stages the surroundings (entrance or exit, rotation, land flag), then
 * paints through Piece, or through Set and Paint when the element itself must be altered, and last
 * reads m_Log. The log shows the latest paint, while settings such as the station or the rotation
 * stay in force for later paints of the same test. The census compares with the shared
 * expectation; the hand-written cases pin down chosen tiles.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_session.h"
#include "tests/game/paint/tracks/Rt23Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt23 : public TrackElementFixture {
protected:
    Rt23() : TrackElementFixture(23) {}

    // Looks for the logged step that moves on to the closed platform image. An empty log gives
    // false as well, so the answer means something only after a paint.
    bool Advanced() const { return m_Log.Text().find("station-next") != std::string::npos; }
};

// The letter is the colour word the image must carry, so the right picture in the wrong colours
// fails too.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt23, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt23_census(), false)); }

// The plate, image 22471, is exempted as a range of one because it keeps its own colours even
// under a ghost, which PlatedTrackCountsDown tests by itself.
TRACK_PAINT_SWEEP_TEST(Rt23, 23, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt23, OneTileTypes) {
    // Pictures count up with the direction, so a falling form's side can be worked out from its
    // rise. Type 4 has side 21072 in direction 1, hence 21071 in direction 0, and type 10 in
    // direction 0 takes 21071 + 2 = 21073. In the same way type 12 in direction 3 turns to
    // direction 1 of type 9's side: 21063 + 1 = 21064. A pattern may leave out fields it does not
    // care about.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {0, 0,
         "box " + T(21035) + " z+0 o0,0 l32,20,3 b0,6,0 | box " + T(21039) +
             " l32,1,27 b0,27,0 | metalA s4 t3 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {172, 1,
         "box " + T(21044) + " l20,32,3 b6,0,0 | box " + T(21048) +
             " l1,32,27 b27,0,0 | metal s4 t3 e0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {4, 1, "box " + T(21068) + " | box " + T(21072) + " l1,32,51 | metalA e8 | block | tunnel 1 +8 t2 | gen +56"},
        // The falling forms draw their own track and the rise's side turned by two.
        {10, 0, "box " + T(21085) + " | box " + T(21073) + " l32,1,51 | metalA e8 | block | tunnel 0 +8 t2 | gen +56"},
        {12, 3, "box " + T(21080) + " | box " + T(21064) + " l1,32,35 | metalA e6 | block | tunnel 1 +8 t12 | gen +40"},
        {6, 1, "box " + T(21052) + " | box " + T(21056) + " l1,32,43 | metalA e3 | block | tunnel 1 +0 t2 | gen +48"},
        {15, 3, "box " + T(21076) + " | box " + T(21056) + " | metalA e3 | block | tunnel 1 +0 t1 | gen +48"},
        {9, 0, "box " + T(21059) + " | box " + T(21063) + " | metalA e6 | block | tunnel 0 -8 t0 | gen +40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt23, ColumnsOnEveryOtherTileButOnTheLongLevelTrack) {
    ExpectAlternateColumns({0, 4, 6, 9, 10, 12, 15}, {0, 1, 2, 3});
    // Type 172 is the exception: the tile one step along x must paint just as the first does,
    // where the types above alternate.
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const std::string here = Piece(172, d, 0, false, 0, 0);
        // Kept for the second paint: an equal m_NextFree shows that as many paint structs were
        // used, beyond what the log text says.
        const uint32_t placed = g_PaintSession.m_NextFree;
        EXPECT_EQ(Piece(172, d, 0, false, 1, 0), here);
        EXPECT_EQ(g_PaintSession.m_NextFree, placed);
    }
}

// Two things are told apart here: whether the entrance lies beside the platform's back edge, and
// which axis the track runs along.
TEST_F(Rt23, StationBesideItsEntranceOrElsewhere) {
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + T(21035) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + track_image("3", 22467) +
        " l32,32,2 | metal s5 t3 e0 | metal s8 t3 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22401) +
        " z+7 o0,0 l32,8,2 | station-wall z+7 side0 o7 | spr " + S(22401) + " z+7 o0,24 l32,8,2 | spr " + S(22409) +
        " z+9 o0,31 l32,1,8 | station-roof z+9 v3 o9 | gen +32"))
        << m_Log.Text();
    // With the entrance at y - 1 the open image 22401 is used at once, so the log must hold no
    // advance.
    EXPECT_FALSE(Advanced());
    // Any other neighbour: the closed image, the station image advanced before the wall.
    SetStation(0, Key(COL + 1, ROW), RIDE_TILE_NONE);
    Piece(3, 0);
    // Closed is open plus two: 22401 + 2 = 22403. The front platform stays at 22401, and the place
    // of station-next in the pattern fixes the advance before the wall.
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | ..."))
        << m_Log.Text();
    // Along y the track's own image and the columns follow the direction.
    Piece(3, 3);
    // Direction 3 gives 21035 + 3 = 21038 for the track, but 22467 + 1 = 22468 for the platform
    // floor, which knows only the two axes. The columns move from segments 5 and 8 to 6 and 7.
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(21038) + " l20,32,2 b6,0,3 | spr " + track_image("3", 22468) +
                              " | metal s6 | metal s7 | block | tunnel 1 +0 t6 | ..."))
        << m_Log.Text();
}

// The track keeps direction 0 on the map, so its neighbours stay at y - 1 and y + 1 while the view
// turns. In rotations 0 and 1 the back edge faces y - 1; from rotation 2 on the other side has
// come to the back and y + 1 counts.
TEST_F(Rt23, StationLooksBeyondItsBackEdgeInTheView) {
    struct Case {
        int rotation, dy;
        bool open;
    } cases[] = {{0, -1, true}, {1, -1, true}, {2, -1, false}, {3, -1, false},
                 {0, 1, false}, {1, 1, false}, {2, 1, true},   {3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rotation) + " " + std::to_string(c.dy));
        m_Rotation = c.rotation;
        // The neighbour is given as the exit this time, with no entrance, so an exit must open the
        // platform just as an entrance does.
        SetStation(0, RIDE_TILE_NONE, Key(COL, ROW + c.dy));
        Piece(3, 0);
        // An open platform has no advance, so the two flags are opposites.
        EXPECT_EQ(Advanced(), !c.open);
        // The front platform is the same image whatever lies behind.
        const uint32_t front = (c.rotation & 1) ? 22402u : 22401u;
        // Rotation 1 with dy 1 is closed: the front is 22402 and the back 22402 + 2 = 22404.
        // Rotation 2 with dy 1 is open, so both are 22401.
        const std::string near = S(front + (c.open ? 0u : 2u));
        EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | " +
                                  std::string(c.open ? "" : "station-next | ") + "spr " + near +
                                  " | station-wall | spr " + S(front) + " | ..."))
            << m_Log.Text();
    }
}

TEST_F(Rt23, StationSignalAndEdges) {
    // Track type 1 in directions 0 and 3 lights both platforms, the closed image as well.
    const int lit[] = {0, 3};
    // Directions 0 and 3 lie on different axes, so both image pairs are seen: 22421 with 22429,
    // and 22422 with 22430.
    for (int d : lit) {
        SCOPED_TRACE(d);
        TileElement* e = Set(1, d);
        // The signal is kept in the element, so the element is made with Set, altered and only
        // then painted; Piece takes no signal.
        track_element_set_station_signal(e, true);
        Paint(e);
        const uint32_t a = d == 0 ? 22421 : 22422, b = d == 0 ? 22429 : 22430;
        EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                                  S(a) + " | station-wall | spr " + S(b) + " | ..."))
            << m_Log.Text();
    }
    // The signal changes nothing on the other directions and types.
    TileElement* e = Set(2, 1);
    // Type 2 in direction 1 has the signal set as well, yet must show the unlit pair 22406 and
    // 22408.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22406) + " | station-wall | spr " + S(22408) + " | ..."));
    // With the general flags clear: no edge, no roof, but the end sprite.
    m_LandPainted = false;
    // The cleared flag would hold for later paints too, which is why this case comes last. The
    // wall step is still logged; the pattern goes from it straight to the front platform and the
    // end sprite 22413.
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22413) +
                              " z+9 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt23, FourTileTypes) {
    // The tile within the piece is s, from 0 to 3. The two pictures of a tile lie 16 apart for
    // types 38 and 39 (21155 and 21139), which fits four directions of four tiles, but 12 apart
    // for types 42 and 43 (21121 and 21109), as their outer corner has no picture. Only the
    // segments listed after block are taken, so the rest of the tile stays free for supports.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {38, 0, 0,
         "box " + T(21155) + " z+0 o0,0 l32,27,3 b0,2,0 | box " + T(21139) +
             " l32,27,1 b0,2,27 | metal s4 t3 e0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {38, 3, 2,
         "box " + T(21160) + " l26,32,3 | box " + T(21144) + " | metal s6 t3 e1 | block 0,2,4,5,6,8 | gen +32"},
        {39, 1, 2, "box " + T(21137) + " l26,32,3 b0,0,0 | box " + T(21153) + " | block 0,2,4,5,6,8 | gen +32"},
        {39, 3, 0, "box " + T(21170) + " | box " + T(21154) + " | metal s4 | block 0,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {42, 2, 2, "box " + T(21121) + " l16,16,3 b0,16,0 | box " + T(21109) + " | block 2,4,6,8 | gen +32"},
        {43, 1, 3, "box " + T(21092) + " | box " + T(21104) + " | metal s4 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        // The outer corner draws and takes nothing.
        {42, 0, 1, "gen +32"},
        {43, 3, 1, "gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt23, PlatedTrackCountsDown) {
    // The expected post fits 25662 + ((d + 2) & 3), plus 4 while the countdown runs. Direction 0
    // at rest gives 25662 + 2 = 25664 and running 25668; direction 2 running gives 25662 + 0 + 4 =
    // 25666.
    struct Case {
        int d, count;
        uint32_t post;
    } cases[] = {{0, 0, 25664}, {0, 16, 25668}, {1, 15, 25665}, {2, 48, 25666}, {3, 0, 25663}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " " + std::to_string(c.count));
        TileElement* e = Set(114, c.d);
        // Only whole sixteens reach the element: 15 becomes 0 and counts as at rest, 16 becomes 1
        // and 48 becomes 3.
        track_element_set_countdown(e, c.count >> 4);
        Paint(e);
        // The parity of the direction is the axis. It picks the tunnel side, the column segments
        // and the bounds, while the track pictures use the full direction.
        const int a = c.d & 1;
        EXPECT_TRUE(m_Log.Matches("tunnel " + std::to_string(a) + " +0 t6 | spr 3|0x57C7 z+0 l32,32,2 | metal s" +
                                  std::to_string(a ? 6 : 5) + " t" + std::to_string(a ? 2 : 1) + " e6 | metal s" +
                                  std::to_string(a ? 7 : 8) + " e6 | block 0,1,2,3,4,5,6,7,8 | box " +
                                  T(21035 + uint32_t(c.d)) + " z+0 b" + (a ? "6,0,3" : "0,6,3") + " | box " +
                                  T(21039 + uint32_t(c.d)) + " | spr " + track_image("3", 25670 + uint32_t(c.d)) +
                                  " z+3 l1,1,20 | spr | spr " + track_image("3", c.post) + " z+3 | gen +48"))
            << m_Log.Text();
    }
    // The plate keeps its own colours under a ghost; the track takes the ghost word.
    TileElement* e = Set(114, 0);
    tile_element_set_ghost(e, true);
    Paint(e);
    // Stops the test before the two images below are indexed.
    ASSERT_GE(m_Log.Images().size(), 2u);
    EXPECT_EQ(m_Log.Images()[0], 0x20000000u | 22471u);
    // The mask drops the low 19 bits, the image index, and leaves the colour part. The plate is
    // drawn first and the track second, so swapping them in the painter would break both
    // expectations.
    EXPECT_NE(m_Log.Images()[1] & 0xFFF80000u, 0x20000000u);
}

TEST_F(Rt23, UnpaintedTypesAndTiles) {
    // Most entries sit right next to a painted type, to catch a range that reaches too far. Type
    // 173 is the first past the census length of 173, and tile 4 is the first past the four tiles
    // of types 38 and 42.
    const Tile nothing[] = {{5, 0},  {7, 0},   {8, 0},   {11, 0},  {13, 0},  {16, 0},  {40, 0}, {41, 0},
                            {44, 0}, {113, 0}, {115, 0}, {171, 0}, {173, 0}, {255, 0}, {38, 4}, {42, 4}};
    ExpectNothing(nothing);
}
