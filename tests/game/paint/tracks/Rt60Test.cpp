/*
 * Checks ride type 60's drawing against log text and against the paint structs themselves. In the
 * table test Piece paints a row's type, direction and tile, and the log must match text that T and
 * S help to spell. The station test first moves the exit and switches off the painted land, since
 * edges, rail and roof depend on them. The slope test looks past the log and walks the chain of
 * structs hung on the track's body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/Rt60Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt60 = TrackRideTypeFixture<60>;

// Takes a decimal index, so the rows can be held directly against the census range 20859 to 21034.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt60, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt60_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt60, 60, (TrackPaintSweepOptions{}))

TEST_F(Rt60, RisingFallingAndMultiTileTrack) {
    // A body's image steps with the direction, and in level and rising track the wall is the image
    // four on: type 6 has 20867 and 20871 in direction 0, 20868 and 20872 in direction 1. Falling
    // track takes its wall from the rising piece two directions on, so type 15 in direction 2
    // pairs its own body 20891 with type 6's wall 20871.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 1, 0,
         "box " + T(20860) + " z+0 o0,0 l20,32,3 b6,0,0 | box " + T(20864) +
             " l1,32,27 b27,0,0 | wood t1 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t6 | gen +32"},
        {6, 0, 0,
         "box " + T(20867) + " l32,20,3 b0,6,0 | box " + T(20871) +
             " l32,1,43 b0,27,0 | wood t0 s1 | block | tunnel 0 +0 t6 | gen +48"},
        {4, 2, 0,
         "box " + T(20885) + " | anchor | box " + T(20889) +
             " l32,1,51 | wood t0 s11 | block | tunnel 0 +8 t8 | gen +56"},
        {9, 1, 0,
         "box " + T(20876) + " | anchor | box " + T(20880) +
             " l1,32,35 | wood t1 s6 | block | tunnel 1 +8 t14 | gen +40"},
        {7, 3, 0,
         "box " + T(20906) + " | box " + T(20910) + " l1,32,67 | wood t1 s16 | block | tunnel 1 -8 t7 | gen +72"},
        {8, 0, 0, "box " + T(20911) + " | box " + T(20915) + " | wood t0 s17 | block | tunnel 0 -8 t7 | gen +72"},
        // The falling types are the rising ones from the other end, with bodies of their own.
        {10, 0, 0,
         "box " + T(20901) + " l32,20,3 | anchor | box " + T(20889) +
             " l32,1,51 | wood t0 s11 | block | tunnel 0 +8 t8 | gen +56"},
        {12, 3, 0,
         "box " + T(20896) + " | anchor | box " + T(20880) + " | wood t1 s6 | block | tunnel 1 +8 t14 | gen +40"},
        {15, 2, 0, "box " + T(20891) + " | box " + T(20871) + " | wood t0 s1 | block | tunnel 0 +0 t6 | gen +48"},
        // Back to level in direction 3 opens its edge with type 7 where the rise has 8.
        {15, 3, 0,
         "box " + T(20892) + " | anchor | box " + T(20872) + " | wood t1 s2 | block | tunnel 1 +0 t7 | gen +48"},
        {6, 1, 0,
         "box " + T(20868) + " | anchor | box " + T(20872) + " | wood t1 s2 | block | tunnel 1 +0 t8 | gen +48"},
        {16, 0, 0,
         "box " + T(20976) + " l32,27,3 b0,2,0 | box " + T(20956) +
             " l32,27,1 b0,2,27 | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {16, 0, 1, "block 2,6,8 | gen +32"},
        {17, 0, 4, "block 0,5,6 | gen +32"},
        {38, 2, 0, "box " + T(21022) + " l32,27,3 b0,2,0 | box " + T(21006) + " | wood t0 | block | gen +32"},
        {38, 2, 3, "box " + T(21019) + " | box " + T(21003) + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt60, StationsBesideTheExitOrElsewhere) {
    // Along x the platform faces y - 1.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // With the exit at y - 1 the three station types must draw alike, so one text serves them all.
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        Piece(type, 0);
        EXPECT_TRUE(m_Log.Matches(
            "station-images ride3 f0 | box " + T(20859) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + track_image("3", 22467) +
            " z+0 o0,0 l32,32,2 | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22455) +
            " z+7 o0,0 l32,8,2 | station-wall z+7 side0 o7 | spr " + S(22451) + " z+7 o0,24 | spr " + S(22409) +
            " z+9 o0,31 l32,1,8 | station-roof z+9 v3 o9 | gen +32"));
    }
    // The exit on the platform's far side changes nothing of the far edge; the near edge
    // takes the other image and the wall the style's next.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW + 1));
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | wood | block | tunnel | station-next | spr " + S(22453) +
                              " | station-wall | spr " + S(22451) + " | spr | station-roof | gen +32"));
    // Neither flag of the land: no rail, no roof.
    m_LandPainted = false;
    // m_LandPainted stays false from here on, so this case has to come last in the test.
    Piece(2, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(20860) + " l20,32,2 b6,0,3 | spr " + track_image("3", 22468) +
                              " | wood t1 | block | tunnel 1 +0 t6 | station-next | spr " + S(22454) +
                              " | station-wall z+7 side1 o7 | spr " + S(22452) + " o24,0 | gen +32"));
}

TEST_F(Rt60, RisingTrackHangsItsColumnsSlopePartOnTheBody) {
    // Paints type 5 in direction d and returns the chain that starts at its body, image 20919 + d;
    // the mask keeps the low 19 bits, which hold the index. Without a body the list is empty, so
    // the size checks fail and no null pointer is followed.
    const auto chain_of = [&](int d) {
        Set(5, d);
        PaintTile();
        const PaintStruct* body = nullptr;
        for (const PaintStruct* p : Structs())
            if ((p->m_Image & 0x7FFFF) == 20919u + uint32_t(d))
                body = p;
        return body == nullptr ? std::vector<const PaintStruct*>{} : Chain(body);
    };
    // Direction 1: the column's part 22 follows the body straight away, ahead of the wall.
    const std::vector<const PaintStruct*> chain = chain_of(1);
    // The chain counts the body itself, so two means one attached struct. This has to be an
    // assertion that stops the test, because chain[1] is read next.
    ASSERT_EQ(chain.size(), 2u);
    const uint32_t part = chain[1]->m_Image & 0x7FFFF;
    // The ride's own track images span 20859 to 21034, so an index outside them shows that the
    // attached struct belongs to the column.
    EXPECT_TRUE(part < 20859 || part > 21034) << part;
    // Direction 0 sets no anchor: the body has nothing chained to it.
    EXPECT_EQ(chain_of(0).size(), 1u);
}

TEST_F(Rt60, ReusedAndUnpaintedTypes) {
    const Reuse reuses[] = {
        {11, 1, 0, 5, 3, 0}, {13, 0, 0, 8, 2, 0}, {14, 2, 0, 7, 0, 0}, {2, 1, 0, 1, 1, 0}, {3, 2, 0, 1, 2, 0}};
    ExpectReuses(reuses);
    // Type 49 is the last in the table of 50 and is unpainted; 50 and 255 lie past it. Type 17
    // ends at tile 6 and 38 at tile 3.
    const Tile nothing[] = {{18, 0}, {37, 0}, {40, 0}, {49, 0}, {50, 0}, {255, 0}, {17, 7}, {38, 4}};
    ExpectNothing(nothing);
}
