/*
 * Checks the list of animated map tiles, from creating entries to the screen columns their updates
 * mark. Entries go in through map_animation_create, and map_animations_update then asks the
 * handler of their kind whether they stay. The list is part of the global g_GameState, so a test
 * that loops over cases clears it before adding the next entry. The last test compares what an
 * update marks in view 0 with what a direct call to invalidate_tile_range marks there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map_animation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

// Handler registration outlasts a single test, so the small scenery handler is taken out here
// before the base class tears the map down. Without this a later test would still run
// keep_unless_dropped on its small scenery entries.
struct TileAnimations : MapTest {
    void TearDown() override {
        map_animation_register_handler(MAP_ANIMATION_SMALL_SCENERY, nullptr);
        MapTest::TearDown();
    }
};

// Kind-2 test handler: keeps the entries whose x is not in the drop column.
int s_DropX = -1;
int s_Calls = 0;
// A handler's result decides the fate of its entry: nonzero keeps it, 0 drops it. With s_DropX at
// 64, an entry at x 64 gives 0 and one at x 96 gives 1.
int keep_unless_dropped(int x, int, int) {
    ++s_Calls;
    return x != s_DropX;
}

}  // namespace

TEST_F(TileAnimations, EntriesAreRoundedToTheirTileAndNeverDoubled) {
    // Coordinates round down to a multiple of 32, so (45, 70) and (40, 90) both become (32, 64).
    // The second and third calls add nothing but still return true, because the entry is present.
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
    // Duplicates would not grow the list, so each i needs its own tile: 250 columns to a row, with
    // i = 1999 landing on column 249, row 7. Row 200 below is therefore a new tile, refused for
    // lack of room.
    for (int i = 0; i < MAP_ANIMATION_CAPACITY; ++i)
        ASSERT_TRUE(map_animation_create((i % 250) * 32, (i / 250) * 32, 5, MAP_ANIMATION_WALL));
    EXPECT_FALSE(map_animation_create(0, 200 * 32, 5, MAP_ANIMATION_WALL));
    EXPECT_EQ(map_animation_count(), MAP_ANIMATION_CAPACITY);
    // An existing entry is still reported as present.
    EXPECT_TRUE(map_animation_create(0, 0, 5, MAP_ANIMATION_WALL));
}

TEST_F(TileAnimations, RefusedEntriesAreDroppedInTheSameTick) {
    map_animation_register_handler(MAP_ANIMATION_SMALL_SCENERY, keep_unless_dropped);
    // The y values differ, so the three entries at x 64 stay separate. Two of them are adjacent,
    // which catches a removal that skips the entry following a dropped one; six handler calls show
    // that none was skipped or visited twice.
    const int xs[] = {32, 64, 64, 96, 64, 128};
    for (int i = 0; i < 6; ++i)
        map_animation_create(xs[i], 32 * (i + 1), 5, MAP_ANIMATION_SMALL_SCENERY);
    s_DropX = 64;
    s_Calls = 0;
    map_animations_update();
    EXPECT_EQ(s_Calls, 6);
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
    // Writing into the array directly gets round the kind check in map_animation_create. The two
    // calls above filled slots 0 and 1, so this is slot 2 and the count has to be raised by hand.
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
        // Two entries start out, at heights 20 and 21. The one at 21 finds no matching piece and
        // goes, while the other must survive both updates.
        map_animation_create(320, 320, 21, c.kind);  // no piece at that height
        map_animations_update();
        map_animations_update();
        ASSERT_EQ(map_animation_count(), 1);
        EXPECT_EQ(map_animation_get(0)->m_BaseHeight, 20);
        // A tile's elements lie next to each other with the surface first, so surface + 1 is the
        // track piece. The entry itself is not touched here; the next update notices that the
        // piece is gone.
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
    // The countdown sits in the high half of byte 5 and the sequence in the low half, so each
    // update takes off 0x10 and leaves the 5 alone. The fourth update finds a countdown of 0,
    // drops the entry and does not write the byte.
    for (uint8_t expected : {0x25, 0x15, 0x05}) {
        map_animations_update();
        ASSERT_EQ(map_animation_count(), 1);
        EXPECT_EQ(tile_element_get_byte(piece, 5), expected);
    }
    map_animations_update();
    EXPECT_EQ(map_animation_count(), 0);
    EXPECT_EQ(tile_element_get_byte(piece, 5), 0x05);
}

namespace {

// The dirty columns of view 0 after `mark` runs on a clean view of `area`.
std::vector<uint32_t> columns_marked(const ViewDrawingArea& area, const std::function<void()>& mark) {
    view_cache_set(0, &area);
    // Clearing comes after the view is set and before mark runs, so the columns read back belong
    // to mark alone. The mask is then copied, because the next call clears it again.
    views_clear_dirty();
    mark();
    const uint32_t* mask = view_column_mask(0);
    return std::vector<uint32_t>(mask, mask + VIEW_COLUMN_WORDS);
}

}  // namespace

TEST_F(TileAnimations, TrackPiecesMarkTheirHeightRangeInTheirZoomClass) {
    // Heights in world units above the piece's base x 8; kind 6 up to its clearance x 8.
    struct Case {
        int m_Kind, m_Type;
        int m_Low, m_High;
        int m_ZoomClass;
    };
    // Stands for a range that ends at the piece's clearance, 27 * 8 = 216, instead of at a fixed
    // height above its base.
    constexpr int TO_CLEARANCE = -1;
    const Case cases[] = {
        {MAP_ANIMATION_TRACK_112, 112, 14, 60, VIEW_ZOOM_CLASS_ZOOM0},
        {MAP_ANIMATION_TRACK_113, 113, 14, 32, VIEW_ZOOM_CLASS_ZOOM0},
        {MAP_ANIMATION_TRACK_120, 120, 14, 32, VIEW_ZOOM_CLASS_ZOOM0},
        {MAP_ANIMATION_TRACK_173, 173, 14, 46, VIEW_ZOOM_CLASS_ZOOM01},
        {MAP_ANIMATION_TRACK_114, 114, 0, TO_CLEARANCE, VIEW_ZOOM_CLASS_ZOOM01},
    };
    constexpr int X = 320, Y = 320, BASE = 20, CLEARANCE = 27;
    for (int view = 0; view < GAME_VIEW_COUNT; ++view)
        view_cache_set(view, nullptr);
    int sx = 0, sy = 0;
    sprite_world_to_screen(X + 16, Y + 16, BASE * 8, 0, &sx, &sy);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        map_animations_clear();
        TileElement* piece = map_test_add(X, Y, TILE_ELEMENT_KIND_TRACK, BASE, CLEARANCE, 0xF);
        track_element_set_type(piece, c.m_Type);
        map_animation_create(X, Y, BASE, c.m_Kind);
        // For track type 112 the range is 160 + 14 = 174 up to 160 + 60 = 220.
        const int low = BASE * 8 + c.m_Low;
        const int high = c.m_High == TO_CLEARANCE ? CLEARANCE * 8 : BASE * 8 + c.m_High;
        // A short view swept down over the piece: where its top edge starts and stops
        // seeing the range tells both heights; each zoom tells the class.
        for (uint16_t zoom = 0; zoom < 4; ++zoom) {
            int seen = 0, mismatches = 0;
            for (int top = sy - 200; top < sy + 100; ++top) {
                const ViewDrawingArea area{nullptr, int16_t(sx - 400), int16_t(top), 800, 24, 800, zoom};
                const std::vector<uint32_t> by_handler = columns_marked(area, [piece] {
                    // Each update uses up one step of the countdown. Setting it again before every
                    // update keeps the entry alive through the 300 positions of a sweep.
                    track_element_set_countdown(piece, 8);  // kind 6 keeps its entry
                    map_animations_update();
                });
                const std::vector<uint32_t> expected =
                    columns_marked(area, [&] { invalidate_tile_range(X, Y, low, high, c.m_ZoomClass); });
                mismatches += by_handler != expected;
                seen += expected != std::vector<uint32_t>(VIEW_COLUMN_WORDS, 0);
            }
            EXPECT_EQ(mismatches, 0) << "zoom " << zoom;
            // Zoom 0 is marked for both classes and zoom 1 just for VIEW_ZOOM_CLASS_ZOOM01. At
            // zooms 2 and 3 nothing may be marked.
            const bool in_class = zoom == 0 || (zoom == 1 && c.m_ZoomClass == VIEW_ZOOM_CLASS_ZOOM01);
            EXPECT_EQ(seen > 0, in_class) << "zoom " << zoom;
            EXPECT_LT(seen, 300) << "zoom " << zoom;  // the sweep passes both edges
        }
        ASSERT_EQ(map_animation_count(), 1);
        map_remove_element(piece);
    }
    view_cache_set(0, nullptr);
    views_clear_dirty();
}
