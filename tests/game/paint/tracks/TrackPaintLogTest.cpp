/*
 * Checks the call log the painter tests lean on: how each painter call is written as text and how
 * an expectation is held against it. The first three tests call the paint functions directly after
 * Begin() and compare what m_Log recorded, with heights taken relative to H. The last test instead
 * registers a small floor-and-fence piece for a ride type, paints the whole tile and inspects the
 * paint structs that result. Begin() has to run before the direct calls, since it sets up the
 * tile, the supports, the colour words and the empty log.
 */
#include <gtest/gtest.h>

#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class TrackPaintLog : public TrackPaintFixture {
protected:
    void Begin() {
        BeginTile(0, 0);
        LandSupports();
        // Each event keeps the colour words in force when its call was made, so these must be set
        // before the first call. The log then writes T, S, 3 and 4 in place of the raw bits.
        g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
        // Cleared last but for the height, so that nothing recorded during the setup counts as a
        // call of the test.
        m_Log.Clear();
        m_Log.SetHeight(H);
    }
    // The painter height, from which the log measures: a sprite added at H + 8 is written z+8, one
    // at H - 2 as z-2.
    static constexpr int H = (LAND + 4) * 8;
};

}  // namespace

TEST_F(TrackPaintLog, TheCanonicalLine) {
    Begin();
    paint_add_sprite_box(TRACK_PAINT_TEST_T | 0x7096, H, 0, 6, 32, 20, 2, 0, 6, 0);
    paint_metal_support_segment(uint16_t(H), 4, 3, TRACK_PAINT_TEST_S, 0);
    paint_block_segments(PAINT_SEGMENT_CENTRE | PAINT_SEGMENT_EDGE_6 | PAINT_SEGMENT_EDGE_7);
    paint_push_tunnel(0, uint16_t(H), 0, 0);
    paint_raise_general_support(uint16_t(H + 32));
    EXPECT_EQ(m_Log.Text(),
              "box T|0x7096 z+0 o0,6 l32,20,2 b0,6,0 | metal s4 t3 e0 z+0 cS h64 r1 | block 4,6,7 | "
              "tunnel 0 +0 t0 | gen +32");
    // The support's own sprites are its business, not the painter's.
    EXPECT_EQ(m_Log.Events().size(), 5u);
    // One image for five calls: the metal support draws sprites too, but they are made inside its
    // call and stay out of the list.
    EXPECT_EQ(m_Log.Images(), std::vector<uint32_t>{TRACK_PAINT_TEST_T | 0x7096});

    // A case names only the fields it is about.
    EXPECT_TRUE(
        m_Log.Matches("box T|0x7096 z+0 o0,6 l32,20,2 b0,6,0 | metal s4 t3 e0 | block 4,6,7 | tunnel 0 +0 t0 | "
                      "gen +32"));
    // A word left out is not compared. A bare "block" accepts 4,6,7, and "tunnel t0" checks the
    // type but neither the side nor the offset.
    EXPECT_TRUE(m_Log.Matches("box T|0x7096 | metal s4 | block | tunnel t0 | gen +32"));
    EXPECT_TRUE(m_Log.Matches("box l32,20,2 | ..."));
    struct Miss {
        const char* expected;
        const char* why;
    };
    // Each expectation differs from the five painted calls in one place: a field, a kind or the
    // number of calls. Calls are counted from 1 in the message, so the metal support is call 2. An
    // add that went through has the outcome "placed", which is what "refused" collides with in the
    // last case.
    const Miss misses[] = {
        {"box S|0x7096 | metal | block | tunnel | gen", "has T|0x7096, not S|0x7096"},
        {"box b0,6,1 | metal | block | tunnel | gen", "has b0,6,0, not b0,6,1"},
        {"box | metal s5 | block | tunnel | gen", "has s4, not s5"},
        {"box | metalA | block | tunnel | gen", "call 2 is metal"},
        {"box | metal | block 4,6 | tunnel | gen", "has 4,6,7, not 4,6"},
        {"box | metal | block | tunnel 1 | gen", "has 0, not 1"},
        {"box | metal | block | tunnel | gen +40", "has +32, not +40"},
        {"box | metal | block | tunnel", "painted 5 calls, expected 4"},
        {"box | metal | block | tunnel | gen | gen", "painted 5 calls, expected 6"},
        {"box refused | ...", "has placed, not refused"},
    };
    for (const Miss& m : misses) {
        const ::testing::AssertionResult r = m_Log.Matches(m.expected);
        EXPECT_FALSE(r) << m.expected;
        // Searched as a part of the message, so the text around the reason may change freely.
        EXPECT_NE(std::string(r.message()).find(m.why), std::string::npos) << r.message();
    }
}

TEST_F(TrackPaintLog, ARefusedAddAndTheChildAfterIt) {
    Begin();
    // With the end marker at 0 the pool has no room, and both adds that follow are refused.
    g_PaintSession.m_EndMarker = 0;
    paint_add_sprite_box(TRACK_PAINT_TEST_T | 0x10, H, 0, 0, 32, 32, 2, 0, 0, 0);
    paint_add_sprite_child(TRACK_PAINT_TEST_T | 0x11, H, 0, 0, 32, 32, 2, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    g_PaintSession.m_EndMarker = PAINT_POOL_END_MARKER;
    // With no parent left by the refused add, the child is placed as a sorted struct.
    paint_add_sprite_child(TRACK_PAINT_TEST_3 | 0x12, H + 8, 0, 0, 32, 1, 8, 0, 2, 2);
    // The child before this one was placed as a sorted struct and serves as the parent here, so
    // this one is chained to it and logged as "placed".
    paint_add_sprite_child(TRACK_PAINT_TEST_3 | 0x13, H, 0, 0, 32, 1, 8, 0, 2, 2);
    EXPECT_TRUE(
        m_Log.Matches("box T|0x10 refused | child T|0x11 refused bK,K,K | child 3|0x12 z+8 sorted | "
                      "child 3|0x13 placed"))
        << m_Log.Text();
    // Two of the four adds took a slot; the refused ones used none.
    ASSERT_EQ(g_PaintSession.m_NextFree, 2u);
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Child, &g_PaintSession.m_Pool[1].m_Struct);
}

TEST_F(TrackPaintLog, TheOtherCallsAndTheirWords) {
    Vehicle* car = AddTrain();
    Begin();
    // Names outlive Clear(), which empties the events alone. Without this one the interaction
    // could not be expected as "@car".
    m_Log.Name(car, "car");
    paint_add_sprite(0x20000000 | 0x55, H - 2, 1, 2, 3, 4, 5);
    paint_set_support_anchor();
    paint_push_parent();
    paint_pop_parent();
    paint_attach_sprite(TRACK_PAINT_TEST_4 | 0x20, 4, -2);
    paint_set_interaction(PAINT_KIND_ENTITY, car);
    paint_wooden_support(uint16_t(H + 16), 1, TRACK_PAINT_TEST_S, 2);
    // The slope is logged in decimal, so 0x20 reads slope32.
    paint_set_segment_support_height(PAINT_SEGMENT_CORNER_0, uint16_t(H + 2), 0x20);
    paint_push_tunnel(1, uint16_t(H), 7, -8);
    // The "none" height is a marker, not a height, and is written as a word instead of a distance
    // from H.
    paint_raise_general_support(PAINT_SUPPORT_HEIGHT_NONE);
    track_paint_setup_station_images(RIDE, 1);
    track_paint_next_station_image();
    track_paint_station_wall(H + 5, 1, 5);
    track_paint_station_roof(H + 7, 3, 7);
    EXPECT_TRUE(
        m_Log.Matches("spr 3|0x55 z-2 o1,2 l3,4,5 | anchor @slot0 | push | pop | attach 4|0x20 at4,-2 | "
                      "kind 2 @car | wood t1 s2 z+16 cS h64 r1 | seg 0 z+2 slope32 | tunnel 1 -8 t7 | "
                      "gen none | station-images ride3 f1 | station-next | station-wall z+5 side1 o5 | "
                      "station-roof z+7 v3 o7"))
        << m_Log.Text();
}

namespace {

// The order matters: the fence is a child and hangs on the box added just before it.
constexpr TrackPaintOp FLOOR_AND_FENCE[] = {
    track_op_box(TRACK_COLOUR_T, 0x5000, 0, {0, 0}, {32, 32, 2}, {0, 0, 0}),
    track_op_child(TRACK_COLOUR_3, 0x5001, 0, {0, 0}, {32, 1, 8}, {0, 2, 2}),
    track_op_general(32),
};
// One entry per direction, all four the same, so the floor paints alike however the track is
// turned.
constexpr TrackPainter FLOOR[4] = {track_paint_ops<FLOOR_AND_FENCE>, track_paint_ops<FLOOR_AND_FENCE>,
                                   track_paint_ops<FLOOR_AND_FENCE>, track_paint_ops<FLOOR_AND_FENCE>};
constexpr TrackPaintRow FLOOR_ROWS[] = {track_row(0, FLOOR)};
using Floor = TrackPaintExpansion<FLOOR_ROWS>;

}  // namespace

TEST_F(TrackPaintLog, TheWholeTileAsTheViewPaintsIt) {
    RideTypePaintRowGuard row(85, &Floor::DECLARATION);
    SetRideType(85);
    Track(0);
    // The plain pass must come first: the ghost flag is set on the elements and not taken back.
    for (const bool ghost : {false, true}) {
        if (ghost)
            for (TileElement* e = map_get_first_element_at(COL * 32, ROW * 32); e != nullptr; e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                    tile_element_set_ghost(e, true);
        PaintTile();
        const std::vector<const PaintStruct*> structs = Structs();
        const PaintStruct* floor = nullptr;
        // The low 19 bits hold the image index. The mask drops the colour bits above them, which
        // depend on the ride and on the ghost.
        for (const PaintStruct* p : structs)
            if ((p->m_Image & 0x7FFFF) == 0x5000)
                floor = p;
        ASSERT_NE(floor, nullptr);
        // The land first, picked as land; the floor's box on the tile, its fence chained to it.
        EXPECT_EQ(structs[0]->m_Kind, PAINT_KIND_LAND);
        EXPECT_EQ(floor->m_Kind, ghost ? (PAINT_KIND_TRACK | PAINT_KIND_GHOST) : PAINT_KIND_TRACK);
        EXPECT_EQ(floor->m_BoxX0, COL * 32);
        EXPECT_EQ(floor->m_BoxZ0, (LAND + 4) * 8);
        const std::vector<const PaintStruct*> chain = Chain(floor);
        ASSERT_EQ(chain.size(), 2u);
        EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, 0x5001u);
        // The 2 is the fence's own box offset in y, from its op's {0, 2, 2}.
        EXPECT_EQ(chain[1]->m_BoxY0, ROW * 32 + 2);
        EXPECT_EQ(chain[1]->m_Kind, floor->m_Kind);
    }
}
