/*
 * Checks two layers of redraw bookkeeping: window update requests, which a batch collects, strips
 * of duplicates and passes on at the flush, and the dirty marks kept for each game view. A
 * recording HUD turns calls into strings, so exact codes and their order can be compared. The view
 * tests put views over chosen screen areas, invalidate tiles, sprites or boxes, and read the
 * marked columns back as runs. A view has 512 columns of 32 units, so a screen x is first shifted
 * into 0 to 16383 by an amount that depends on the view's rotation.
 */
#include "game/core/window_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"
#include "game/core/sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

// Clearing the marks has to come last: a change of view 0's rotation marks that view wholly dirty,
// and the mark would otherwise leak into the test.
void reset_views() {
    for (int v = 0; v < GAME_VIEW_COUNT; ++v) {
        view_cache_set(v, nullptr);
        view_set_rotation_cache(v, 0);
    }
    game_views_reset();
    views_clear_dirty();
}

class WindowUpdates : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        sprite_pool_reset();
        // Flushing an empty batch leaves batch mode off, so a request posted by a test applies at
        // once unless the test begins a batch itself. No HUD recorder exists yet, so leftovers of
        // an earlier test cannot show up in a test's call list.
        begin_window_update_batch();
        flush_window_updates();
        reset_views();
        list_models_reset_all();
    }
    void TearDown() override {
        // A test may end inside a batch. Its local HUD recorder is already destroyed by now, so
        // this flush adds no calls to it.
        begin_window_update_batch();
        flush_window_updates();
    }
};

// Runs sees column marks only. A view marked dirty as a whole can still give no runs, so an empty
// result does not by itself mean that the view needs no redraw.
class ViewInvalidation : public WindowUpdates {
protected:
    // A view in use at the given zoom, over the screen area given (zoom-0 units).
    static void UseView(int view, int rotation, int zoom, int left, int top, int width, int height) {
        // The origin is held in signed and the size in unsigned 16-bit values: a left of -20000
        // with a width of 40000 fits, while a left of 40000 would not.
        ViewDrawingArea area;
        area.m_Left = int16_t(left);
        area.m_Top = int16_t(top);
        area.m_Width = uint16_t(width);
        area.m_Height = uint16_t(height);
        area.m_Zoom = uint16_t(zoom);
        view_cache_set(view, &area);
        view_set_rotation_cache(view, rotation);
        // Setting the rotation can itself mark a view, so the marks are dropped here. This clears
        // all views, not just the one being set up, so UseView belongs before the invalidation
        // under test.
        views_clear_dirty();
    }

    // The dirty columns of a view as [first, last] runs.
    static std::vector<std::pair<int, int>> Runs(int view) {
        std::vector<std::pair<int, int>> runs;
        for (int c = 0; c < 512; ++c) {
            if (!view_column_is_dirty(view, c))
                continue;
            // Both ends of a run are inclusive. Dirty columns 5, 6 and 9 give {5, 6} and {9, 9}: 6
            // extends the run that ended at 5, while 9 does not follow 6 and opens a new one.
            if (!runs.empty() && runs.back().second == c - 1)
                runs.back().second = c;
            else
                runs.push_back({c, c});
        }
        return runs;
    }
    using Runs_t = std::vector<std::pair<int, int>>;
};

}  // namespace

TEST_F(WindowUpdates, DuplicatesInABatchAreDroppedAndOrderKept) {
    RecordingHudTarget hud;
    begin_window_update_batch();
    // A request is a duplicate only if type word and index both match an earlier one, so these six
    // leave four, each in the place of its first posting. The refresh code is the index times 256
    // plus a window code. That code is 7 for rides, so ride 5 gives 5 * 256 + 7 = 1287 and ride 6
    // gives 1543. The targeted bit turns the second number into 1.
    post_window_update(WINDOW_UPDATE_RIDE, 5);
    post_window_update(WINDOW_UPDATE_PARK, 0);
    post_window_update(WINDOW_UPDATE_RIDE, 5);
    post_window_update(WINDOW_UPDATE_RIDE, 6);
    post_window_update(WINDOW_UPDATE_PARK, 0);
    post_window_update(WINDOW_UPDATE_RIDE | WINDOW_UPDATE_TARGETED, 5);  // another type word
    EXPECT_EQ(window_updates_queued(), 4);
    EXPECT_TRUE(hud.m_Calls.empty());
    flush_window_updates();
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"RefreshWindow 1287 0 0", "RefreshWindow 9 0 0",
                                                     "RefreshWindow 1543 0 0", "RefreshWindow 1287 1 0"}));

    // A new batch starts with nothing remembered.
    hud.m_Calls.clear();
    begin_window_update_batch();
    post_window_update(WINDOW_UPDATE_RIDE, 5);
    flush_window_updates();
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"RefreshWindow 1287 0 0"}));
}

TEST_F(WindowUpdates, TypesMapToRefreshCodesAndListModels) {
    RecordingHudTarget hud;
    // Person 300 with window code 8 gives 300 * 256 + 8 = 76808. In 0x0B97 the bit 0x80 makes the
    // request targeted, the low seven bits (0x17) are the type, and the high byte 0x0B is the
    // sub-id 11 passed as the last number.
    const struct {
        uint16_t type, index;
        const char* call;
    } cases[] = {
        {WINDOW_UPDATE_RIDE, 5, "RefreshWindow 1287 0 0"},
        {WINDOW_UPDATE_RESEARCH, 0, "RefreshWindow 10 0 0"},
        {WINDOW_UPDATE_INVENTION, 0, "RefreshWindow 12 0 0"},
        {WINDOW_UPDATE_PERSON, 300, "RefreshWindow 76808 0 0"},
        {0x0B97, 4, "RefreshWindow 1032 1 11"},  // person 4, targeted at sub-id 11
        {WINDOW_UPDATE_PARK, 0, "RefreshWindow 9 0 0"},
        {WINDOW_UPDATE_FINANCE, 0, "RefreshWindow 13 0 0"},
        {WINDOW_UPDATE_NEWS, 0, "RefreshWindow 11 0 0"},
    };
    for (const auto& c : cases) {
        hud.m_Calls.clear();
        apply_window_update(c.type, c.index);
        EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{c.call})) << "type " << c.type;
    }

    ride_list_open();
    // The flags are cleared after the lists are opened, so that a 1 further down comes from the
    // updates.
    ride_list_clear_changes();
    staff_list_open();
    staff_list_clear_changes();
    hud.m_Calls.clear();
    apply_window_update(WINDOW_UPDATE_RIDE_LIST, 0xFFFF);
    apply_window_update(WINDOW_UPDATE_GUEST_LIST, 17);
    apply_window_update(WINDOW_UPDATE_STAFF_LIST, 0xFFFF);
    apply_window_update(WINDOW_UPDATE_STAFF_LIST, 9);
    EXPECT_TRUE(hud.m_Calls.empty());
    EXPECT_EQ(ride_list_model()->m_ListChanged, 1);
    EXPECT_EQ(staff_list_model()->m_ListChanged, 1);

    LogCapture log;
    // An unknown type causes no refresh, just a log line with its number. 0x0B17 is logged whole
    // as 2839, while in 0x0B80 the targeted bit splits the word and leaves type 0.
    apply_window_update(99, 0);
    apply_window_update(0x0B17, 0);  // no targeted bit: the whole word is the type
    apply_window_update(0x0B80, 0);  // targeted type 0
    EXPECT_TRUE(hud.m_Calls.empty());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Update for type 99 needed", "Update for type 2839 needed",
                                                     "Update for type 0 needed"}));
}

TEST_F(WindowUpdates, OutsideABatchRequestsApplyAtOnce) {
    RecordingHudTarget hud;
    // With no batch open nothing is remembered, so two equal requests make two refreshes.
    post_window_update(WINDOW_UPDATE_PARK, 0);
    post_window_update(WINDOW_UPDATE_PARK, 0);
    EXPECT_EQ(hud.m_Calls.size(), 2u);
    EXPECT_EQ(window_updates_queued(), 0);

    // The flush ends the batch for the rest of the frame.
    begin_window_update_batch();
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    flush_window_updates();
    hud.m_Calls.clear();
    post_window_update(WINDOW_UPDATE_NEWS, 0);
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"RefreshWindow 11 0 0"}));
}

TEST_F(WindowUpdates, AFullQueueAppliesTheOverflowAtOnce) {
    RecordingHudTarget hud;
    begin_window_update_batch();
    // The indexes all differ, so the duplicate check drops none of them and the queue really fills
    // up.
    for (int i = 0; i < WINDOW_UPDATE_QUEUE_CAPACITY; ++i)
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(i));
    EXPECT_EQ(window_updates_queued(), 4096);
    EXPECT_TRUE(hud.m_Calls.empty());

    LogCapture log;
    post_window_update(WINDOW_UPDATE_PERSON, 1);
    post_window_update(WINDOW_UPDATE_RIDE, 0);  // a duplicate, but the queue cannot say so
    EXPECT_EQ(log.Count("****No space for window update!****"), 2);
    // The overflow goes out ahead of the 4096 requests still waiting, so posting order is not kept
    // here: person 1 is 1 * 256 + 8 = 264 and ride 0 is 7.
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"RefreshWindow 264 0 0", "RefreshWindow 7 0 0"}));

    hud.m_Calls.clear();
    // Ride 0 is refreshed a second time, because its first request is still in the queue. The last
    // code is 4095 * 256 + 7 = 1048327.
    flush_window_updates();
    ASSERT_EQ(hud.m_Calls.size(), 4096u);
    EXPECT_EQ(hud.m_Calls.front(), "RefreshWindow 7 0 0");
    EXPECT_EQ(hud.m_Calls[1], "RefreshWindow 263 0 0");
    EXPECT_EQ(hud.m_Calls.back(), "RefreshWindow " + std::to_string(4095 << 8 | 7) + " 0 0");
}

TEST_F(WindowUpdates, FullRefreshReplacesTheBatch) {
    RecordingHudTarget hud;
    ride_list_open();
    ride_list_clear_changes();
    staff_list_open();
    staff_list_clear_changes();
    begin_window_update_batch();
    post_window_update(WINDOW_UPDATE_PARK, 0);
    // The place of this call within the batch does not matter: the park request before it and the
    // finance request after it are both replaced by the one layout refresh.
    request_full_window_refresh();
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    flush_window_updates();
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"RefreshAllLayouts"}));
    // A full refresh marks the staff list as changed but leaves this flag of the ride list at 0.
    EXPECT_EQ(staff_list_model()->m_ListChanged, 1);
    EXPECT_EQ(ride_list_model()->m_ListChanged, 0);
    for (int v = 0; v < GAME_VIEW_COUNT; ++v)
        for (int w = 0; w < VIEW_COLUMN_WORDS; ++w)
            ASSERT_EQ(view_column_mask(v)[w], ~0u);

    // Only once.
    hud.m_Calls.clear();
    begin_window_update_batch();
    post_window_update(WINDOW_UPDATE_PARK, 0);
    flush_window_updates();
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"RefreshWindow 9 0 0"}));
}

TEST_F(WindowUpdates, WithoutAHudOnlyTheListModelsHear) {
    // No HUD recorder is created, so the flush has no target for the park request or the full
    // refresh and must get through without one.
    begin_window_update_batch();
    post_window_update(WINDOW_UPDATE_PARK, 0);
    post_window_update(WINDOW_UPDATE_GUEST_LIST, 3);
    request_full_window_refresh();
    flush_window_updates();
    // This read fills the name cache. Without it the last check would fetch a fresh name and pass
    // even if the ride list ignored the update.
    ride_list_cached_ride_name(4);
    g_GameState.m_Park.m_Rides[4].m_Type = RIDE_TYPE_NONE;
    post_window_update(WINDOW_UPDATE_RIDE_LIST, 4);
    EXPECT_STREQ(ride_list_cached_ride_name(4), "-blank-");  // the ride list heard
}

TEST_F(ViewInvalidation, MarksAndClears) {
    // Neither number belongs to a view. Together they raise the any-dirty state, yet no view
    // becomes wholly dirty.
    view_mark_dirty(20);
    view_mark_dirty(-1);
    EXPECT_TRUE(views_any_dirty());
    for (int v = 0; v < GAME_VIEW_COUNT; ++v)
        EXPECT_FALSE(view_is_wholly_dirty(v));
    view_mark_dirty(3);
    EXPECT_TRUE(view_is_wholly_dirty(3));
    EXPECT_FALSE(view_is_wholly_dirty(2));
    views_clear_dirty();
    EXPECT_FALSE(views_any_dirty());
    EXPECT_FALSE(view_is_wholly_dirty(3));
    views_mark_all_dirty();
    for (int v = 0; v < GAME_VIEW_COUNT; ++v)
        EXPECT_TRUE(view_is_wholly_dirty(v));
    // Views end at 14 and columns at 511; queries past these limits return null and false.
    EXPECT_EQ(view_column_mask(15), nullptr);
    EXPECT_FALSE(view_column_is_dirty(0, 512));
}

TEST_F(ViewInvalidation, TileColumnsByRotation) {
    // View v gets rotation v, so a single invalidation shows all four rotations. The remaining
    // views keep rotation 0 from SetUp.
    for (int v = 0; v < 4; ++v)
        view_set_rotation_cache(v, v);
    views_clear_dirty();
    // Tile (64, 96): centre (80, 112), 32 wide.
    invalidate_tile(70, 100);
    // The marked range reaches 16 units to each side of the centre. At rotation 0 it is 8208 to
    // 8240, and dividing by 32 and rounding down gives columns 256 and 257.
    EXPECT_EQ(Runs(0), (Runs_t{{256, 257}}));  // 112 - 80 + 8192 - 16 = 8208
    EXPECT_EQ(Runs(1), (Runs_t{{505, 506}}));  // 16384 - 192 - 16 = 16176
    EXPECT_EQ(Runs(2), (Runs_t{{254, 255}}));  // 80 - 112 + 8192 - 16 = 8144
    EXPECT_EQ(Runs(3), (Runs_t{{5, 6}}));      // 192 - 16 = 176
    // The column form does not look at zoom: views not in use are marked too.
    EXPECT_EQ(Runs(14), (Runs_t{{256, 257}}));

    views_clear_dirty();
    // The last argument is the full width, half of it on each side: 8190 + 8190 - 50 = 16330 lies
    // in column 510, and the right end is held at 511.
    view_invalidate_tile_column(8190, 8190, 100);  // rotation 3: 16330 to 16430, clamped
    EXPECT_EQ(Runs(3), (Runs_t{{510, 511}}));
    view_invalidate_tile_column(0, 0, 100);  // rotation 3: -50 to 50, clamped at 0
    // Marks add up until they are cleared, so the run from the call before is still there.
    EXPECT_EQ(Runs(3), (Runs_t{{0, 1}, {510, 511}}));
    views_clear_dirty();
    view_invalidate_tile_column(8192, 8192, 32);  // rotation 3: 16368 to 16400 -> 511
    view_invalidate_tile_column(9000, 9000, 32);  // wholly past the space: nothing
    EXPECT_EQ(Runs(3), (Runs_t{{511, 511}}));

    // A view already wholly dirty needs nothing more.
    views_clear_dirty();
    view_mark_dirty(2);
    invalidate_tile(70, 100);
    EXPECT_TRUE(Runs(2).empty());
    EXPECT_FALSE(Runs(0).empty());
}

TEST_F(ViewInvalidation, SpriteBoxesByZoomClass) {
    // Views 0 to 2 share one area and differ only in zoom, so differences between them come from
    // the zoom class. View 3 has zoom 0 and is kept out by its area alone.
    UseView(0, 0, 0, -1000, -1000, 2000, 2000);
    UseView(1, 0, 1, -1000, -1000, 2000, 2000);
    UseView(2, 0, 2, -1000, -1000, 2000, 2000);
    UseView(3, 0, 0, 5000, 5000, 100, 100);  // elsewhere on the screen
    SpriteRecord* s = sprite_allocate(0);
    s->m_Kind = SPRITE_KIND_PERSON;
    sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
    // At rotation 0 the screen x is y minus x, here 40 - 100 = -60. Shifted by 8192 the box runs
    // from 8116 to 8148, which is columns 253 and 254.
    sprite_move(s, 100, 40, 0);  // screen x -60: box -76 to -44
    const Runs_t expected{{(8192 - 76) >> 5, (8192 - 44) >> 5}};

    // The marks are not cleared between the three calls; each wider call is checked by the view it
    // adds.
    invalidate_entity_zoom0(s);
    EXPECT_EQ(Runs(0), expected);
    EXPECT_TRUE(Runs(1).empty());
    invalidate_entity_zoom01(s);
    EXPECT_EQ(Runs(1), expected);
    EXPECT_TRUE(Runs(2).empty());
    invalidate_entity(s);
    EXPECT_EQ(Runs(2), expected);
    EXPECT_TRUE(Runs(3).empty());
    EXPECT_TRUE(Runs(4).empty());  // not in use

    views_clear_dirty();
    // The marks were cleared before this move, so the loop below also checks that moving the
    // sprite to this x marks nothing. A null sprite must be accepted too.
    sprite_move(s, 0x8000, 0, 0);
    invalidate_entity(s);
    invalidate_entity(nullptr);
    for (int v = 0; v < GAME_VIEW_COUNT; ++v)
        EXPECT_TRUE(Runs(v).empty());
}

// A sprite's stored box is the main view's; a view turned otherwise marks the columns where
// it sees the sprite, so a guest walking in a ride's or a guest's window is redrawn there.
TEST_F(ViewInvalidation, AViewTurnedAwayFromTheMainViewMarksTheSpriteWhereItSeesIt) {
    UseView(0, 0, 0, -1000, -1000, 2000, 2000);
    UseView(1, 1, 0, -1000, -1000, 2000, 2000);
    UseView(2, 3, 1, -1000, -1000, 2000, 2000);
    SpriteRecord* s = sprite_allocate(0);
    s->m_Kind = SPRITE_KIND_PERSON;
    sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
    sprite_move(s, 100, 40, 0);  // rotation 0: x -60, box -76 to -44
    // Screen x is -(100 + 40) at rotation 1 and 100 + 40 at rotation 3. With shifts of 16384 and 0
    // the boxes land in columns 507 to 508 and 3 to 4. The function for zoom 0 alone is not in
    // this list because view 2 is at zoom 1.
    for (const auto& invalidate : {invalidate_entity, invalidate_entity_zoom01}) {
        views_clear_dirty();
        invalidate(s);
        EXPECT_EQ(Runs(0), (Runs_t{{(8192 - 76) >> 5, (8192 - 44) >> 5}}));
        EXPECT_EQ(Runs(1), (Runs_t{{(16384 - 156) >> 5, (16384 - 124) >> 5}}));  // x -140
        EXPECT_EQ(Runs(2), (Runs_t{{(140 - 16) >> 5, (140 + 16) >> 5}}));        // x 140
    }
}

TEST_F(ViewInvalidation, BoxesShiftIntoColumnSpaceByRotation) {
    for (int v = 0; v < 4; ++v)
        UseView(v, v, 0, -20000, -20000, 40000, 40000);
    // The box is already in screen units and is shifted, not turned: by 8192 for rotations 0 and
    // 2, by 16384 for 1 and by nothing for 3. That gives columns 252 to 254, 508 to 510, and no
    // column at all for rotation 3.
    view_invalidate_box(-100, 0, -50, 10, VIEW_ZOOM_CLASS_ALL);
    EXPECT_EQ(Runs(0), (Runs_t{{(8192 - 100) >> 5, (8192 - 50) >> 5}}));
    EXPECT_EQ(Runs(1), (Runs_t{{(16384 - 100) >> 5, (16384 - 50) >> 5}}));
    EXPECT_EQ(Runs(2), (Runs_t{{(8192 - 100) >> 5, (8192 - 50) >> 5}}));
    EXPECT_TRUE(Runs(3).empty());  // right edge below 0
    view_invalidate_box(-10, 0, 40, 10, VIEW_ZOOM_CLASS_ALL);
    EXPECT_EQ(Runs(3), (Runs_t{{0, 1}}));
}

TEST_F(ViewInvalidation, BoxesAtTheEdgesOfTheViewsMarkAsEachViewSeesThem) {
    UseView(0, 0, 0, 0, 0, 200, 100);
    UseView(1, 0, 0, 1000, 500, 100, 100);
    struct Case {
        int m_Left, m_Top, m_Right, m_Bottom;
        bool m_View0, m_View1;
    };
    // Edges count as inside on both axes. View 0 covers x 0 to 200 and y 0 to 100, so a box
    // starting at x 200 marks it and one starting at 201 does not.
    const Case cases[] = {
        {-50, 10, -1, 20, false, false},       // left of both
        {-50, 10, 0, 20, true, false},         // touching view 0's left edge
        {200, 10, 220, 20, true, false},       // at view 0's right edge
        {201, 10, 220, 20, false, false},      // just past it
        {10, -30, 20, -1, false, false},       // above both
        {10, 100, 20, 120, true, false},       // at view 0's bottom edge
        {10, 101, 20, 120, false, false},      // just below it
        {300, 50, 900, 400, false, false},     // between the two
        {1100, 600, 1200, 700, false, true},   // at view 1's far corner
        {1101, 600, 1200, 700, false, false},  // past it, outside both
        {-100, -100, 2000, 2000, true, true},  // over both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Left);
        SCOPED_TRACE(c.m_Top);
        views_clear_dirty();
        view_invalidate_box(c.m_Left, c.m_Top, c.m_Right, c.m_Bottom, VIEW_ZOOM_CLASS_ALL);
        EXPECT_EQ(!Runs(0).empty(), c.m_View0);
        EXPECT_EQ(!Runs(1).empty(), c.m_View1);
    }
    // A wholly dirty view takes no marks; once cleared it takes them again.
    views_clear_dirty();
    view_mark_dirty(0);
    view_invalidate_box(10, 10, 20, 20, VIEW_ZOOM_CLASS_ALL);
    view_invalidate_box(1010, 510, 1020, 520, VIEW_ZOOM_CLASS_ALL);
    EXPECT_TRUE(Runs(0).empty());
    EXPECT_FALSE(Runs(1).empty());
    views_clear_dirty();
    view_invalidate_box(10, 10, 20, 20, VIEW_ZOOM_CLASS_ALL);
    EXPECT_FALSE(Runs(0).empty());
    // A view no longer in use takes none either.
    views_clear_dirty();
    view_cache_set(0, nullptr);
    view_invalidate_box(10, 10, 20, 20, VIEW_ZOOM_CLASS_ALL);
    EXPECT_TRUE(Runs(0).empty());
}

TEST_F(ViewInvalidation, TileHeightsOnlyWhereTheViewSeesThem) {
    // Tile centre (80, 112) at rotation 0: screen x 32, y 96 - high z.
    UseView(0, 0, 0, 0, 0, 200, 200);
    UseView(1, 0, 0, 1000, 0, 200, 200);  // far to the right
    UseView(2, 0, 0, 0, 400, 200, 200);   // below
    UseView(3, 0, 1, 0, 0, 200, 200);     // zoom 1
    invalidate_tile_range(70, 100, 0, 40, VIEW_ZOOM_CLASS_ZOOM0);
    EXPECT_EQ(Runs(0), (Runs_t{{256, 257}}));
    EXPECT_TRUE(Runs(1).empty());
    EXPECT_TRUE(Runs(2).empty());
    EXPECT_TRUE(Runs(3).empty());
    invalidate_tile_range(70, 100, 0, 40, VIEW_ZOOM_CLASS_ALL);
    EXPECT_EQ(Runs(3), (Runs_t{{256, 257}}));
    EXPECT_TRUE(Runs(4).empty());  // not in use
}

TEST_F(ViewInvalidation, ResetMarksEverythingAndRotationMovesSprites) {
    views_reset_dirty_state();
    // The reset sets the column marks themselves, unlike view_mark_dirty, after which a view can
    // have no runs.
    EXPECT_EQ(Runs(7), (Runs_t{{0, 511}}));

    UseView(0, 0, 2, 100, 50, 640, 480);
    int x = 0, y = 0, rotation = -1, zoom = -1;
    ASSERT_TRUE(view_get_cached_centre(0, &x, &y, &rotation, &zoom));
    // The centre is the origin plus half the size: 100 + 320 = 420 and 50 + 240 = 290. The zoom is
    // reported but does not scale it.
    EXPECT_EQ(x, 420);
    EXPECT_EQ(y, 290);
    EXPECT_EQ(rotation, 0);
    EXPECT_EQ(zoom, 2);
    EXPECT_FALSE(view_get_cached_centre(15, &x, &y, &rotation, &zoom));

    SpriteRecord* s = sprite_allocate(0);
    s->m_Kind = SPRITE_KIND_EFFECT;
    sprite_move_to_list(s, SPRITE_LIST_EFFECTS);
    sprite_move(s, 100, 40, 0);
    view_set_rotation_cache(5, 2);  // not the main view: sprites stay
    EXPECT_EQ(view_current_rotation(), 0);
    EXPECT_EQ(s->m_BoxLeft, -60 - 16);
    view_set_rotation_cache(0, 3);
    EXPECT_EQ(view_current_rotation(), 3);
    EXPECT_TRUE(view_is_wholly_dirty(0));
    // Stored sprite boxes follow the rotation of view 0 alone. Turning view 5 left the edge at
    // -76; turning view 0 moves the screen x to 140 and the edge to 124.
    EXPECT_EQ(s->m_BoxLeft, 140 - 16);
    // TearDown does not touch the rotation, so it is put back here for tests with another fixture.
    view_set_rotation_cache(0, 0);
}
