/*
 * Runs the game interface's view calls (zoom, rotation, scrolling, picking, follow targets,
 * repainting) against view 0, which the fixture opens at 640 by 480 and centres on (3000, 3000).
 * Picks go to a scripted function instead of the real locator: it records each mask it is asked
 * for and answers with whatever the test has set up. A test therefore sets the answer first, makes
 * the interface call, then checks both the result and the recorded masks. That script lives in
 * file-level variables shared by the tests, so the fixture resets the mask list and the hit flag
 * before each one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "game/core/game_interface.h"
#include "game/core/locator.h"
#include "game/core/locator_edit.h"
#include "game/core/locator_registry.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/paint_session.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_info.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int32_t W = 640;
constexpr int32_t H = 480;

// What the scripted pick saw, and what it answers.
std::vector<uint32_t> s_Masks;
// Not reset between tests. It is read only while s_Hit is true, so a test that turns s_Hit on must
// also fill this in.
InteractionRecord s_Answer;
bool s_Hit = false;

// Ignores the point and the target, so a test decides alone whether a pick hits. The mask is
// recorded on misses too, which lets a test tell "asked and found nothing" from "never asked". The
// returned pointer refers to static storage and stays valid after the call, but a later change to
// s_Answer shows through it.
const InteractionRecord* scripted_pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t,
                                       uint32_t mask, Locator*) {
    s_Masks.push_back(mask);
    return s_Hit ? &s_Answer : nullptr;
}

struct GameViews : GameSessionTest {
    void SetUp() override {
        GameSessionTest::SetUp();
        s_Masks.clear();
        s_Hit = false;
        g_GameViewRenderer->SetDeviceSize(W, H);  // not high resolution
        // The tests address the main view as index 0, so setup stops here if another index comes
        // back.
        ASSERT_EQ(Views().AcquireView(1, 1), 0);
        Views().ResizeView(0, W, H, 1);
        Views().SetViewCentre(0, 3000, 3000, 0, GAME_VIEW_MOVE_JUMP, 1);
    }
    // Screen y of picks runs up from the bottom of the main view.
    static int32_t up(int32_t y) { return H - 1 - y; }

    // As a member, the guard is constructed before SetUp runs and lives until the fixture object
    // is destroyed.
    LocatorPickGuard m_Pick{scripted_pick};
};

TEST_F(GameViews, ScreenToMapRoundTripsAtEveryRotationAndZoom) {
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (int zoom = 0; zoom < 4; ++zoom) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " zoom " << zoom);
            Interface().SetViewZoomLevel(0, zoom, 0);
            Interface().SetViewRotation(0, rotation);
            // The height goes in with the point and again into the way back, because a screen
            // point alone does not fix a map position: each height gives a different one.
            const int32_t wx = 3040, wy = 2976, wz = 64;
            int32_t sx = 0, sy = 0;
            ASSERT_TRUE(Interface().WorldToViewPoint(0, wx, wy, wz, &sx, &sy));
            int32_t x = 0, y = 0, h = 0;
            Interface().ScreenToTile(0, sx, up(sy), wz, &x, &y, &h);
            // The tolerance doubles with each zoom level, from 2 units at level 0 to 16 at level
            // 3, since a screen pixel spans more of the map the further out the view is.
            EXPECT_NEAR(x, wx, 2 << zoom);
            EXPECT_NEAR(y, wy, 2 << zoom);
            EXPECT_EQ(h, wz);
        }
    }
}

TEST_F(GameViews, APointOnTheBorderOrBeyondFindsNothing) {
    PickResult r{};
    // The pick would hit if it were asked, so the misses below can only come from the bounds check
    // made before it. Columns run from 0 to 639, which makes W the first one outside.
    s_Hit = true;
    s_Answer = {PAINT_KIND_LAND, 320, 320, map_get_surface_element_at(320, 320)};
    Interface().LocateAtScreenPoint(0, W, 100, 1, &r);  // bx = W
    EXPECT_EQ(r.m_HitType, -1);
    EXPECT_EQ(r.m_Locator.m_Id, ~uint64_t(0));
    EXPECT_TRUE(s_Masks.empty());
    Interface().LocateAtScreenPoint(0, 10, H, 1, &r);  // by = -1
    EXPECT_TRUE(s_Masks.empty());
    // A display size of -1 negates in 64 bits rather than overflowing.
    Views().View(0)->m_RequestedWidth = -1;
    int32_t bx = 0, by = 0;
    // Negating INT_MIN gives 2147483648, one more than int32_t can hold. The column that results
    // lies outside the bitmap, so the call reports false.
    EXPECT_FALSE(Interface().ScreenToBitmap(0, INT_MIN, 10, &bx, &by));
    Views().View(0)->m_RequestedWidth = 0;
    // With a requested width of 0 there is nothing to scale by: x = 77 still succeeds and gives
    // column 0.
    EXPECT_TRUE(Interface().ScreenToBitmap(0, 77, 10, &bx, &by));
    EXPECT_EQ(bx, 0);
    EXPECT_FALSE(Interface().ScreenToBitmap(5, 77, 10, &bx, &by));  // not in use
}

TEST_F(GameViews, APickFillsTheSurfacePointOfItsTile) {
    s_Hit = true;
    s_Answer = {PAINT_KIND_LAND, 3008, 2976, map_get_surface_element_at(3008, 2976)};
    PickResult r{};
    // The caller's mask must reach the pick unchanged, and a single pick must be enough. Edge and
    // quarter are checked only for range, as their exact values depend on where in the tile the
    // screen centre falls.
    Interface().LocateAtScreenPoint(0, W / 2, H / 2, 0x21, &r);
    ASSERT_EQ(s_Masks.size(), 1u);
    EXPECT_EQ(s_Masks[0], 0x21u);
    EXPECT_EQ(r.m_HitType, 0);
    EXPECT_EQ(r.m_Locator.m_ElementFlag, 1);
    EXPECT_LT(r.m_Edge, 4);
    EXPECT_LE(r.m_Quarter, 3);
}

TEST_F(GameViews, StepZoomZeroOnBothRenderers) {
    // On the small device a step argument of 0 leads to level 1 and an argument of 2 leads back to
    // level 0, which reads as step 1.
    Interface().StepViewZoom(0, 0);
    EXPECT_EQ(Interface().GetViewZoomLevel(0), 1);
    Interface().StepViewZoom(0, 2);
    EXPECT_EQ(Interface().GetViewZoomLevel(0), 0);
    EXPECT_EQ(Interface().GetViewZoomStep(0), 1);
    // The larger device has a step below that: the same call now keeps level 0 and reaches step 0.
    // SetUp sets the device size again for each test, so this change does not carry over.
    g_GameViewRenderer->SetDeviceSize(1600, 1200);
    ASSERT_TRUE(Interface().IsHighResolutionRenderer());
    Interface().StepViewZoom(0, 0);
    EXPECT_EQ(Interface().GetViewZoomLevel(0), 0);
    EXPECT_EQ(Interface().GetViewZoomStep(0), 0);
    Interface().ResetViewZoom(0);
    EXPECT_EQ(Interface().GetViewZoomStep(0), 1);
    // View 9 was never acquired, and its scale reads as 1.
    EXPECT_FLOAT_EQ(Interface().GetViewZoomScale(9), 1.0f);
}

TEST_F(GameViews, AVoidOnlyViewRotatesAboutItsCentreAtHeightZero) {
    int32_t x0 = 0, y0 = 0, z0 = 0;
    Interface().GetViewCentre(0, &x0, &y0, &z0);
    EXPECT_EQ(Interface().RotateView(0, 3), 3);
    // Both picks miss because s_Hit is false, so the second mask is tried after the first. The
    // list is compared before the next rotation can add to it.
    EXPECT_EQ(s_Masks, (std::vector<uint32_t>{41, 573}));
    // z starts at 9 so that the zero expected below must have been written by the call.
    int32_t x = 0, y = 0, z = 9;
    Interface().GetViewCentre(0, &x, &y, &z);
    EXPECT_EQ(x, x0);
    EXPECT_EQ(y, y0);
    EXPECT_EQ(z, 0);
    // The second argument is added to the current rotation and wraps at four: 3 + 2 = 5, which
    // gives 1.
    EXPECT_EQ(Interface().RotateView(0, 2), 1);
    EXPECT_EQ(Interface().RotateView(7, 1), 0);  // not in use
}

TEST_F(GameViews, APinchWithinEightTimesTheScaleOnlyPans) {
    Interface().SetViewZoomScale(0, 0.5f);
    const float scale0 = Interface().GetViewZoomScale(0);
    int32_t x0 = 0, y0 = 0;
    Interface().GetViewCentre(0, &x0, &y0, nullptr);
    // The first update only records the finger positions, here 100 apart, and returns 0. Later
    // updates are measured against it.
    EXPECT_EQ(Interface().UpdateViewScroll(0, 100, 200, 200, 200, W, H, 2.0f), 0);
    // Distance 100 -> 116: 16 is not above 8 x 2; the midpoint moves by 8.
    EXPECT_EQ(Interface().UpdateViewScroll(0, 100, 200, 216, 200, W, H, 2.0f), 1);
    EXPECT_FLOAT_EQ(Interface().GetViewZoomScale(0), scale0);
    int32_t x = 0, y = 0;
    Interface().GetViewCentre(0, &x, &y, nullptr);
    EXPECT_NE(x, x0);
    // Distance 100 -> 150 zooms.
    EXPECT_EQ(Interface().UpdateViewScroll(0, 100, 200, 250, 200, W, H, 2.0f), 1);
    // The change counts from the starting distance, not from the previous update: 150 - 100 = 50,
    // which is above 16 and adds 0.1 to the scale. Counting from 116 would give only 34.
    EXPECT_FLOAT_EQ(Interface().GetViewZoomScale(0), scale0 + 0.002f * 50);
    const GameViewScroll s = Interface().EndViewScroll(0);
    EXPECT_EQ(s.m_PinchActive, 0);
    EXPECT_EQ(s.m_DragActive, 0);
}

// Lifting the finger ends a drag where the drag left the view, whether it was a plain drag, a drag a pinch
// joined, or no drag at all.
TEST_F(GameViews, EndingADragLeavesTheViewWhereTheDragPutIt) {
    int32_t x0 = 0, y0 = 0, x = 0, y = 0;
    Interface().GetViewCentre(0, &x0, &y0, nullptr);
    Interface().BeginViewScroll(0);
    Interface().ScrollView(0, 40, -24, 0);
    int32_t xd = 0, yd = 0;
    Interface().GetViewCentre(0, &xd, &yd, nullptr);
    // If the drag had not moved the view, the equalities that follow would hold without proving
    // anything.
    ASSERT_TRUE(xd != x0 || yd != y0);
    GameViewScroll s = Interface().ApplyViewScroll(0);
    EXPECT_EQ(s.m_DragActive, 0);
    EXPECT_EQ(s.m_Dx, 0);
    Interface().GetViewCentre(0, &x, &y, nullptr);
    EXPECT_EQ(x, xd);
    EXPECT_EQ(y, yd);

    // A pinch joining the drag starts from where the drag stands.
    Interface().BeginViewScroll(0);
    Interface().ScrollView(0, -30, 10, 0);
    Interface().GetViewCentre(0, &xd, &yd, nullptr);
    // Returns 0 as the first update of a pinch, and must not throw away the offset the drag has
    // already built up.
    EXPECT_EQ(Interface().UpdateViewScroll(0, 100, 200, 200, 200, W, H, 2.0f), 0);
    Interface().GetViewCentre(0, &x, &y, nullptr);
    EXPECT_EQ(x, xd);
    EXPECT_EQ(y, yd);
    Interface().EndViewScroll(0);
    // The pinch is ended before the drag is applied, and neither step may shift the centre.
    Interface().ApplyViewScroll(0);
    Interface().GetViewCentre(0, &x, &y, nullptr);
    EXPECT_EQ(x, xd);
    EXPECT_EQ(y, yd);

    // Stopping with nothing under way moves nothing.
    Interface().ApplyViewScroll(0);
    Interface().GetViewCentre(0, &x, &y, nullptr);
    EXPECT_EQ(x, xd);
    EXPECT_EQ(y, yd);
}

TEST_F(GameViews, ScrollByZoomStepsFollowsTheRotation) {
    // a = 3, b = 5 at zoom level 1 (s = 4): B = -20, A = 6.
    const int32_t expected[4][2] = {{26, 14}, {-14, 26}, {-26, -14}, {14, -26}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        // Each round scrolls the view, so the centre goes back to (3000, 3000) for the differences
        // below to be measured from it. At rotation 0 the move is (A - B, -A - B) = (26, 14), and
        // each further rotation turns (x, y) into (-y, x), giving (-14, 26) next.
        Views().SetViewCentre(0, 3000, 3000, 0, GAME_VIEW_MOVE_JUMP, 1);
        Interface().SetViewZoomLevel(0, 1, 0);
        Views().SetRotation(0, rotation);
        Interface().ScrollViewByZoomSteps(0, 3, 5);
        int32_t x = 0, y = 0;
        Interface().GetViewCentre(0, &x, &y, nullptr);
        EXPECT_EQ(x - 3000, expected[rotation][0]) << rotation;
        EXPECT_EQ(y - 3000, expected[rotation][1]) << rotation;
    }
}

TEST_F(GameViews, DrawViewOnViewZeroOnlyMovesItsOffset) {
    // A baseline, since setup may already have drawn something; the checks below compare against
    // it rather than against zero.
    const int draws = g_GameViewRenderer->Counts().m_BitmapDraws;
    Interface().DrawView(0, 12, 34, 100, 100);
    EXPECT_EQ(g_GameViewRenderer->Counts().m_BitmapDraws, draws);
    EXPECT_EQ(Views().View(0)->m_ScreenX, 12);
    EXPECT_EQ(Views().View(0)->m_ScreenY, 34);
    const int view = Interface().CreateView(0);
    ASSERT_EQ(view, 1);
    Views().ResizeView(view, 200, 100, 1);
    EXPECT_EQ(Interface().DrawViewResized(view, -1, 5, 6, -1, -1), 1);
    EXPECT_EQ(g_GameViewRenderer->Counts().m_BitmapDraws, draws + 1);
    EXPECT_EQ(Interface().DrawViewResized(9, -1, 5, 6, -1, -1), 0);
}

TEST_F(GameViews, CentreLogsMissingSmoothing) {
    // Must exist before the calls whose messages it is to catch.
    LogCapture log;
    const int view = Interface().CreateView(1);
    Views().ResizeView(view, 200, 100, 1);
    Interface().SetViewCentre(view, 1000, 1000, 0, -1);
    EXPECT_TRUE(log.Contains("Set Centre Coord for screen 1 no smooth parameter"));
    Interface().SetViewCentre(view, 1200, 1000, 0, 2);
    EXPECT_TRUE(log.Contains("non main view not instantly zoomed!"));
    Interface().SetViewFollowTarget(view, 5 * 256 + 14, 1);
    // Whatever its name suggests, this call stores the id it is given as the alternate target:
    // after the swap that id is the one followed, and the earlier follow target has become the
    // alternate.
    Interface().ClearViewAlternateTarget(view, 9 * 256 + 8);
    Interface().SwapViewTargets(view);
    EXPECT_EQ(Views().GetFollowTarget(view), 9 * 256 + 8);
    EXPECT_EQ(Views().GetAlternateTarget(view), 5 * 256 + 14);
    GameViewSubjectInfo info{};
    // The kind sits in the low byte and the index above it: 3 * 256 + 20 = 788 has kind 20, the
    // number shown in the name.
    Interface().SetViewFollowTarget(view, 3 * 256 + 20, 0);
    Interface().GetViewSubjectInfo(view, 1, &info);
    EXPECT_STREQ(info.m_Name, "Other (20)");
    EXPECT_EQ(info.m_Alternate, 0);
}

TEST_F(GameViews, AFollowedGuestIsNamedAsAPersonByItsOwnUniqueId) {
    SpriteRecord* guest = guest_create(40 * 32 + 16, 40 * 32 + 16, 0);
    ASSERT_NE(guest, nullptr);
    const uint16_t index = sprite_index_of(guest);
    Locator person{};
    person.m_Id = LOCATOR_KIND_PERSON + 256u * index;
    const int64_t id = Interface().GetLocatorUniqueId(person);
    // A person's unique id carries the vehicle kind, not LOCATOR_KIND_PERSON, so the view has to
    // recognise a guest from an id of that kind.
    ASSERT_EQ(id, int64_t(index) * 256 + LOCATOR_UNIQUE_KIND_VEHICLE);
    Interface().SetViewFollowTarget(0, id, 0);
    GameViewSubjectInfo info{};
    Interface().GetViewSubjectInfo(0, 1, &info);
    char name[PEEP_INFO_TEXT_BYTES], status[PEEP_INFO_TEXT_BYTES], both[GAME_VIEW_SUBJECT_NAME_BYTES];
    peep_get_name_and_status(index, name, status);
    // The expected text is built from the guest's current name and status and cut to the size of
    // the subject name, so the test does not depend on which name the guest was given.
    std::snprintf(both, sizeof both, "%s %s", name, status);
    EXPECT_STREQ(info.m_Name, both);
    EXPECT_EQ(info.m_UniqueId, id);
}

TEST_F(GameViews, RepaintRecoloursWhatThePickFinds) {
    TileElement* tree = map_insert_element(3008, 2976, 10, 0);
    ASSERT_NE(tree, nullptr);
    tile_element_set_kind(tree, TILE_ELEMENT_KIND_SMALL_SCENERY);
    small_scenery_element_set_primary_colour(tree, 1);
    small_scenery_element_set_secondary_colour(tree, 2);
    PickResult r{};
    // On a miss the pick is still asked, once, with the repaint's own mask, and the tree keeps its
    // colours.
    Interface().RepaintAtScreenPoint(0, W / 2, H / 2, 7, LOCATOR_KEEP_COLOUR, 9, &r);  // nothing under the point
    ASSERT_EQ(s_Masks.size(), 1u);
    EXPECT_EQ(s_Masks[0], 1808u);
    EXPECT_EQ(r.m_HitType, -1);
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 1);

    s_Hit = true;
    s_Answer = {PAINT_KIND_SMALL_SCENERY, 3008, 2976, tree};
    // LOCATOR_KEEP_COLOUR leaves the secondary colour at 2 while the primary goes from 1 to 7. The
    // result pointer may be null.
    Interface().RepaintAtScreenPoint(0, W / 2, H / 2, 7, LOCATOR_KEEP_COLOUR, 9, nullptr);
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 7);
    EXPECT_EQ(small_scenery_element_get_secondary_colour(tree), 2);
}

}  // namespace
