/*
 * Checks the list that hands out numbered views and keeps the centre, rotation, zoom, bitmap and
 * follow target of each. Each test builds its own list with make_list, so no state passes from one
 * to the next. A view is acquired first, then sized or moved, and the outcome is read back through
 * the getters, the drawing target or the bitmap. SetViewCentre runs the first update itself; an
 * eased move then goes on through repeated calls of UpdateView.
 */
#include "game/paint/game_view_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"

namespace {

constexpr int VIEW_COUNT = 15;

GameViewList make_list() { return GameViewList(VIEW_COUNT, 2048, 1024, 1024, 512); }

// A used view other than 0, sized exactly.
int acquire_sized(GameViewList& list, int wide, int32_t w, int32_t h) {
    // The 0 keeps view 0 out of the choice. A full list would give -1, but callers here take at
    // most two views from a new one.
    const int v = list.AcquireView(wide, 0);
    list.ResizeView(v, w, h, 1);
    return v;
}

}  // namespace

// Index 0 goes out only when the second argument asks for it, so fourteen calls without it use up
// 1 to 14 and the next gets -1 although 0 is still free.
TEST(GameViewList, AcquireWithoutMainNeverTakesViewZeroAndRunsOut) {
    GameViewList list = make_list();
    for (int i = 1; i < VIEW_COUNT; ++i)
        EXPECT_EQ(list.AcquireView(1, 0), i);
    EXPECT_EQ(list.AcquireView(1, 0), -1);
    EXPECT_EQ(list.AcquireView(0, 1), 0);
    // With 0 taken as well, 7 is now the one free index, so the next acquire must give it out
    // again.
    list.ReleaseView(7);
    EXPECT_EQ(list.AcquireView(0, 0), 7);
    // The walk starts from a reset, gives the active indices in rising order and ends with a
    // negative value.
    list.ResetIterator();
    int seen = 0;
    for (int v = list.NextActiveView(); v >= 0; v = list.NextActiveView())
        EXPECT_EQ(v, seen++);
    EXPECT_EQ(seen, VIEW_COUNT);
}

TEST(GameViewList, IndicesOutsideTheListOrUnusedDoNothing) {
    GameViewList list = make_list();
    // 15 is one past the end, -1 lies before the start, and 3 is in range but was not acquired;
    // all three must behave alike.
    for (int index : {15, -1, 3}) {
        SCOPED_TRACE(index);
        list.SetViewCentre(index, 1, 2, 3, GAME_VIEW_MOVE_JUMP, 0);
        list.SetRotation(index, 2);
        list.StepZoom(index, -1);
        list.SetFollowTarget(index, 44, 2);
        list.CountRender(index);
        // Starting at 9 shows that the getters write zeros for such an index instead of leaving
        // the caller's variables as they were.
        int32_t x = 9, y = 9, z = 9;
        list.GetViewCentre(index, &x, &y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        list.GetViewTarget(index, &x, &y, &z);
        EXPECT_EQ(z, 0);
        EXPECT_EQ(list.GetFollowTarget(index), -1);
        EXPECT_EQ(list.GetFollowKind(index), 0);
        EXPECT_EQ(list.GetAlternateTarget(index), -1);
        EXPECT_EQ(list.GetRotation(index), 0);
        EXPECT_EQ(list.GetZoomLevel(index), 0);
        EXPECT_FLOAT_EQ(list.GetZoomScale(index), 1.0f);
        EXPECT_EQ(list.GetLinkedView(index), 0);
        EXPECT_EQ(list.GetRenderCount(index), 0);
        EXPECT_EQ(list.GetBitmapInfo(index), nullptr);
        EXPECT_EQ(list.GetDrawingTarget(index), nullptr);
        EXPECT_EQ(list.GetScrollRecord(index), nullptr);
    }
}

TEST(GameViewList, TheDrawingTargetCentresTheViewForEachRotation) {
    GameViewList list = make_list();
    const int v = acquire_sized(list, 0, 1024, 512);
    // At rotation 0 this point projects to x = 4096 - 4096 = 0 and y = (4096 + 4096) / 2 = 4096.
    // Taking off half the size gives the origin: 0 - 512 = -512 and 4096 - 256 = 3840.
    list.SetViewCentre(v, 4096, 4096, 0, GAME_VIEW_MOVE_JUMP, 0);
    const DrawingTarget* t = list.GetDrawingTarget(v);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_X, -512);
    EXPECT_EQ(t->m_Y, 3840);
    EXPECT_EQ(t->m_Width, 1024);
    EXPECT_EQ(t->m_Height, 512);
    EXPECT_EQ(t->m_Pitch, 1024);

    for (int zoom = 0; zoom <= 3; ++zoom) {
        list.SetZoomLevel(v, zoom, 0);
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(zoom * 10 + r);
            list.SetRotation(v, r);
            list.SetViewCentre(v, 4096, 2048, 0, GAME_VIEW_MOVE_JUMP, 0);
            t = list.GetDrawingTarget(v);
            ASSERT_NE(t, nullptr);
            // The target's size is in unzoomed pixels, so each level doubles it: at zoom 3 the
            // view spans 8192 x 4096.
            EXPECT_EQ(t->m_Width, 1024 << zoom);
            EXPECT_EQ(t->m_Height, 512 << zoom);
            EXPECT_EQ(t->m_Zoom, zoom);
            EXPECT_EQ(t->m_X % (1 << zoom), 0);
            EXPECT_EQ(t->m_Y % (1 << zoom), 0);
            int32_t sx = 0, sy = 0;
            paint_world_to_screen(4096, 2048, 0, &sx, &sy, uint8_t(r));
            // The alignment moves the origin back by less than one zoomed pixel.
            EXPECT_NEAR(t->m_X + t->m_Width / 2, sx, 1 << zoom);
            EXPECT_NEAR(t->m_Y + t->m_Height / 2, sy, 1 << zoom);
        }
    }
}

TEST(GameViewList, ZoomScalesStepsAndSubLevels) {
    GameViewList list = make_list();
    const int plain = acquire_sized(list, 0, 1000, 500);
    const int wide = acquire_sized(list, 1, 1000, 500);
    struct Case {
        bool m_Wide;
        float m_Scale;
        int m_Level, m_Step;
    };
    // Only a view acquired as wide turns a scale into a sub-level: 0.8 gives step 2 there, but
    // plain level 0 otherwise.
    const Case cases[] = {
        {false, 0.5f, 2, 0}, {false, 0.8f, 0, 0}, {false, 0.1f, 3, 0},
        {true, 0.8f, 0, 2},  {true, 0.15f, 3, 0}, {true, 1.0f, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Scale);
        const int v = c.m_Wide ? wide : plain;
        list.SetZoomScale(v, c.m_Scale);
        // The scale reads back as it was given, not rounded to that of the chosen level.
        EXPECT_FLOAT_EQ(list.GetZoomScale(v), c.m_Scale);
        EXPECT_EQ(list.GetZoomLevel(v), c.m_Level);
        EXPECT_EQ(list.GetZoomStep(v), c.m_Step);
    }

    list.SetZoomLevel(plain, 3, 0);
    // Level 3 is the furthest out, so a step of -1 changes nothing.
    list.StepZoom(plain, -1);
    EXPECT_EQ(list.GetZoomLevel(plain), 3);
    EXPECT_FLOAT_EQ(list.GetZoomScale(plain), 0.25f);
    list.SetZoomLevel(plain, 0, 0);
    list.StepZoom(plain, 1);
    EXPECT_EQ(list.GetZoomStep(plain), 0);
    // Stepping in does not take a plain view into the sub-levels, but SetZoomLevel can put it
    // there directly.
    list.SetZoomLevel(plain, 0, 2);
    EXPECT_EQ(list.GetZoomStep(plain), 2);
    list.SetZoomLevel(wide, 0, 3);
    list.StepZoom(wide, 1);
    EXPECT_EQ(list.GetZoomStep(wide), 3);
    EXPECT_FLOAT_EQ(list.GetZoomScale(wide), 1.0f);
    // Step 2 has the scale 0.95 when reached by stepping, although a scale of 0.8 also chose step
    // 2 above.
    list.StepZoom(wide, -1);
    EXPECT_EQ(list.GetZoomStep(wide), 2);
    EXPECT_FLOAT_EQ(list.GetZoomScale(wide), 0.95f);
}

TEST(GameViewList, SubLevelsDivideTheBaseSize) {
    GameViewList list = make_list();
    ASSERT_EQ(list.AcquireView(0, 1), 0);
    list.ResizeView(0, 1000, 600, 1);
    const int32_t sizes[4][2] = {{1000, 600}, {500, 300}, {333, 200}, {250, 150}};
    // Sub-level s divides by s + 1 and drops the fraction, as in 1000 / 3 = 333. Going through 1,
    // 2, 3 and back to 0 shows that the base size is divided each time: 500 / 3 would give 166.
    for (int s : {1, 2, 3, 0}) {
        SCOPED_TRACE(s);
        list.SetZoomLevel(0, 0, s);
        const GameViewBitmapInfo* info = list.GetBitmapInfo(0);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->m_Width, sizes[s][0]);
        EXPECT_EQ(info->m_Height, sizes[s][1]);
        EXPECT_EQ(info->m_Bitmap->GetClipWidth(), sizes[s][0]);
        EXPECT_EQ(info->m_RequestedWidth, 1000);
    }
}

TEST(GameViewList, EasedMovesReachTheirTargetAfterTheirUpdateCount) {
    struct Case {
        int32_t m_Type;
        int m_Updates;
    };
    const Case cases[] = {{GAME_VIEW_MOVE_EASE_SLOW, 64}, {GAME_VIEW_MOVE_EASE, 51}, {GAME_VIEW_MOVE_EASE_FAST, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        GameViewList list = make_list();
        const int v = acquire_sized(list, 0, 256, 128);
        list.SetViewCentre(v, 1000, 1000, 0, GAME_VIEW_MOVE_JUMP, 0);
        EXPECT_EQ(list.SetViewCentre(v, 3000, 5000, 0, c.m_Type, 0), 1);  // the first update
        // Setting the centre was update 1 and the loop does 2 to N - 1, which leaves exactly one
        // to land on the target.
        for (int i = 2; i < c.m_Updates; ++i)
            list.UpdateView(v);
        int32_t x = 0, y = 0;
        list.GetViewCentre(v, &x, &y);
        // y has 4000 units to go and x only 2000, so a remainder shows in y first.
        EXPECT_NE(y, 5000);
        EXPECT_GT(y, 4900);  // the last steps are small: (steps / 256) squared of the way
        EXPECT_EQ(list.UpdateView(v), 1);
        list.GetViewCentre(v, &x, &y);
        EXPECT_EQ(x, 3000);
        EXPECT_EQ(y, 5000);
        EXPECT_EQ(list.UpdateView(v), 0);
    }

    GameViewList list = make_list();
    const int v = acquire_sized(list, 0, 256, 128);
    EXPECT_EQ(list.SetViewCentre(v, 640, 320, 0, GAME_VIEW_MOVE_JUMP, 0), 1);
    // The result tells whether the centre changed, so repeating a jump gives 0.
    EXPECT_EQ(list.SetViewCentre(v, 640, 320, 0, GAME_VIEW_MOVE_JUMP, 0), 0);
    // A height is folded into the position seen from the rotation.
    list.SetRotation(v, 2);
    // From rotation 2 the screen height is -(x + y) / 2 - z, so 16 units of z look the same as 16
    // more on both axes: 640 + 16 = 656 and 320 + 16 = 336.
    list.SetViewCentre(v, 640, 320, 16, GAME_VIEW_MOVE_JUMP, 0);
    int32_t x = 0, y = 0;
    list.GetViewCentre(v, &x, &y);
    EXPECT_EQ(x, 656);
    EXPECT_EQ(y, 336);
}

TEST(GameViewList, TheVoidTestRunsOnlyForTheMainViewAtRest) {
    enum Skip { NONE, FOLLOWING, DRAG, PINCH, FLAG, OTHER_VIEW };
    for (Skip skip : {NONE, FOLLOWING, DRAG, PINCH, FLAG, OTHER_VIEW}) {
        SCOPED_TRACE(int(skip));
        GameViewList list = make_list();
        const int v = skip == OTHER_VIEW ? list.AcquireView(0, 0) : list.AcquireView(0, 1);
        list.ResizeView(v, 400, 200, 1);
        GameView* view = list.View(v);
        // Whole rows are filled, up to the pitch, so no sampled pixel can differ and a result of 0
        // must come from the condition under test.
        std::memset(view->m_Bitmap->GetPixels(), GAME_VIEW_VOID_COLOUR,
                    size_t(view->m_Bitmap->GetPitch()) * size_t(view->m_Bitmap->GetClipHeight()));
        if (skip == FOLLOWING)
            list.SetFollowTarget(v, 12, 2);
        if (skip == DRAG)
            list.GetScrollRecord(v)[GAME_VIEW_SCROLL_DRAG_BYTE] = 1;
        if (skip == PINCH)
            list.GetScrollRecord(v)[GAME_VIEW_SCROLL_PINCH_BYTE] = 1;
        // The condition has to be set before this call, because the update it runs is what does
        // the void test. Bit 0 of the last argument holds the test back.
        list.SetViewCentre(v, 100, 100, 0, GAME_VIEW_MOVE_JUMP, skip == FLAG ? 0x100 | 1 : 0x100);
        EXPECT_EQ(list.IsVoidOnly(v), skip == NONE ? 1 : 0);
    }

    // One sampled pixel of something else is enough.
    GameViewList list = make_list();
    list.AcquireView(0, 1);
    list.ResizeView(0, 400, 200, 1);
    IndexedBitmap* bitmap = list.View(0)->m_Bitmap;
    std::memset(bitmap->GetPixels(), GAME_VIEW_VOID_COLOUR, size_t(bitmap->GetPitch()) * 200);
    // This is row 25, column 50 + 5 * 10 = 100; rows are a pitch apart, which need not equal the
    // width.
    bitmap->GetPixels()[size_t(bitmap->GetPitch()) * 25 + 50 + 5 * 10] = 11;
    list.UpdateView(0);
    EXPECT_EQ(list.IsVoidOnly(0), 0);
}

TEST(GameViewList, FollowingStopsAndPalettesGoByFlags) {
    GameViewList list = make_list();
    const int a = list.AcquireView(0, 0);
    const int b = list.AcquireView(0, 0);
    list.SetFollowTarget(a, 77, 2);
    list.SetFollowTarget(b, 78, 3);
    list.StopFollowing(-1);
    EXPECT_EQ(list.GetFollowTarget(a), 77);
    list.StopFollowing(77);
    EXPECT_EQ(list.GetFollowTarget(a), -1);
    EXPECT_EQ(list.GetFollowKind(a), 0);
    EXPECT_EQ(list.GetFollowTarget(b), 78);
    list.StopAllFollowing();
    // Stopping a single target left the kind at 0, while stopping all leaves -1.
    EXPECT_EQ(list.GetFollowKind(b), -1);

    list.SetViewFlags(b, 1);
    uint8_t palette[1024];
    // All four bytes of entry n hold n ^ 0x5A, so entry 200 comes in with 146 as its fourth byte
    // too; the view must still end up with 255 there.
    for (int i = 0; i < 1024; ++i)
        palette[i] = uint8_t((i / 4) ^ 0x5A);
    list.SetPaletteForFlags(palette, 1);
    const uint8_t* pb = list.View(b)->m_Bitmap->GetPalette();
    const uint8_t* pa = list.View(a)->m_Bitmap->GetPalette();
    EXPECT_EQ(pb[200 * 4], 200 ^ 0x5A);
    EXPECT_EQ(pb[200 * 4 + 3], 255);
    EXPECT_NE(pa[200 * 4], 200 ^ 0x5A);
    EXPECT_NE(pb[0], 0xEE);  // entry 0 is the background, set on its own
    // pb was fetched before this call, so the palette has to change in place. The fourth value is
    // stored as passed, not forced to 255.
    list.SetBackgroundColour(b, 0xEE, 1, 2, 3);
    EXPECT_EQ(pb[0], 0xEE);
    EXPECT_EQ(pb[3], 3);
}
