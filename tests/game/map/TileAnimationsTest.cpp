#include <gtest/gtest.h>

#include "game/map/map_animation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

struct TileAnimations : MapTest {
    void TearDown() override {
        map_animation_register_handler(MAP_ANIMATION_SMALL_SCENERY, nullptr);
        MapTest::TearDown();
    }
};

// Kind-2 test handler: keeps the entries whose x is not in the drop column.
int g_DropX = -1;
int g_Calls = 0;
int keep_unless_dropped(int x, int, int) {
    ++g_Calls;
    return x != g_DropX;
}

}  // namespace

TEST_F(TileAnimations, EntriesAreRoundedToTheirTileAndNeverDoubled) {
    EXPECT_TRUE(map_animation_create(45, 70, 9, MAP_ANIMATION_TRACK_112));
    EXPECT_TRUE(map_animation_create(32, 64, 9, MAP_ANIMATION_TRACK_112));
    EXPECT_TRUE(map_animation_create(40, 90, 9, MAP_ANIMATION_TRACK_112));
    ASSERT_EQ(map_animation_count(), 1);
    const MapAnimation* a = map_animation_get(0);
    EXPECT_EQ(a->m_X, 32);
    EXPECT_EQ(a->m_Y, 64);
    EXPECT_EQ(a->m_BaseHeight, 9);
    EXPECT_EQ(a->m_Kind, MAP_ANIMATION_TRACK_112);
    // Another height or kind is another entry.
    map_animation_create(32, 64, 10, MAP_ANIMATION_TRACK_112);
    map_animation_create(32, 64, 9, MAP_ANIMATION_TRACK_113);
    EXPECT_EQ(map_animation_count(), 3);
    EXPECT_EQ(map_animation_get(3), nullptr);
    EXPECT_EQ(map_animation_get(-1), nullptr);

    LogCapture log;
    EXPECT_FALSE(map_animation_create(-32, 64, 9, MAP_ANIMATION_TRACK_112));
    EXPECT_FALSE(map_animation_create(32, 64, 9, MAP_ANIMATION_KIND_COUNT));
    EXPECT_EQ(map_animation_count(), 3);
}

TEST_F(TileAnimations, TheListHoldsAtMost2000) {
    for (int i = 0; i < MAP_ANIMATION_CAPACITY; ++i)
        ASSERT_TRUE(map_animation_create((i % 250) * 32, (i / 250) * 32, 5, MAP_ANIMATION_WALL));
    EXPECT_FALSE(map_animation_create(0, 200 * 32, 5, MAP_ANIMATION_WALL));
    EXPECT_EQ(map_animation_count(), MAP_ANIMATION_CAPACITY);
    // An existing entry is still reported as present.
    EXPECT_TRUE(map_animation_create(0, 0, 5, MAP_ANIMATION_WALL));
}

TEST_F(TileAnimations, RefusedEntriesAreDroppedInTheSameTick) {
    map_animation_register_handler(MAP_ANIMATION_SMALL_SCENERY, keep_unless_dropped);
    const int xs[] = {32, 64, 64, 96, 64, 128};
    for (int i = 0; i < 6; ++i)
        map_animation_create(xs[i], 32 * (i + 1), 5, MAP_ANIMATION_SMALL_SCENERY);
    g_DropX = 64;
    g_Calls = 0;
    map_animations_update();
    EXPECT_EQ(g_Calls, 6);
    ASSERT_EQ(map_animation_count(), 3);
    EXPECT_EQ(map_animation_get(0)->m_X, 32);
    EXPECT_EQ(map_animation_get(1)->m_X, 96);
    EXPECT_EQ(map_animation_get(2)->m_X, 128);
    map_animations_update();
    EXPECT_EQ(map_animation_count(), 3);
}

TEST_F(TileAnimations, KindsWithoutAHandlerAreDroppedAndKindNineIsKept) {
    map_animation_create(64, 96, 5, MAP_ANIMATION_BANNER);  // nobody has registered banners
    map_animation_create(64, 96, 5, MAP_ANIMATION_UNHANDLED);
    // A loaded park may carry any kind and count.
    MapAnimationState& list = g_GameState.m_Park.m_TileAnimations;
    list.m_Entries[2] = MapAnimation{5, 200, 32, 32};
    list.m_Count = 3;
    LogCapture log;
    map_animations_update();
    ASSERT_EQ(map_animation_count(), 1);
    EXPECT_EQ(map_animation_get(0)->m_Kind, MAP_ANIMATION_UNHANDLED);
    EXPECT_TRUE(log.Contains("Unhandled anim type @ 64,96,5"));

    list.m_Count = 60000;
    EXPECT_EQ(map_animation_count(), MAP_ANIMATION_CAPACITY);
    EXPECT_TRUE(log.Contains("Map: tile animation count 60000 cut to 2000"));
}

TEST_F(TileAnimations, TrackPiecesAnimateWhileTheyStand) {
    struct Case {
        int kind, type;
    };
    for (const Case c : {Case{MAP_ANIMATION_TRACK_112, 112}, Case{MAP_ANIMATION_TRACK_113, 113},
                         Case{MAP_ANIMATION_TRACK_120, 120}, Case{MAP_ANIMATION_TRACK_173, 173}}) {
        SCOPED_TRACE(c.type);
        map_animations_clear();
        TileElement* piece = map_test_add(320, 320, TILE_ELEMENT_KIND_TRACK, 20, 24, 0xF);
        track_element_set_type(piece, c.type);
        map_animation_create(320, 320, 20, c.kind);
        map_animation_create(320, 320, 21, c.kind);  // no piece at that height
        map_animations_update();
        map_animations_update();
        ASSERT_EQ(map_animation_count(), 1);
        EXPECT_EQ(map_animation_get(0)->m_BaseHeight, 20);
        map_remove_element(map_get_surface_element_at(320, 320) + 1);
        map_animations_update();
        EXPECT_EQ(map_animation_count(), 0);
    }
}

TEST_F(TileAnimations, CountdownPieceRunsOutAfterItsSteps) {
    TileElement* piece = map_test_add(320, 320, TILE_ELEMENT_KIND_TRACK, 20, 24, 0xF);
    track_element_set_type(piece, 114);
    track_element_set_sequence(piece, 5);
    track_element_set_countdown(piece, 3);  // byte 5 = 0x35
    map_animation_create(320, 320, 20, MAP_ANIMATION_TRACK_114);
    for (uint8_t expected : {0x25, 0x15, 0x05}) {
        map_animations_update();
        ASSERT_EQ(map_animation_count(), 1);
        EXPECT_EQ(tile_element_get_byte(piece, 5), expected);
    }
    map_animations_update();
    EXPECT_EQ(map_animation_count(), 0);
    EXPECT_EQ(tile_element_get_byte(piece, 5), 0x05);
}
