// The scenery tool in the played fixture park, with the selector standing in: what is placed is
// chosen by the test as the selector would copy it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Gamepad.h"
#include "gui/GUIFrameView.h"
#include "hud/HudEventManager.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

namespace {

struct SceneryTool : SceneryHarness {
    SceneryTool() { StubSelector(); }
    void SetUp() override {
        SceneryHarness::SetUp();
        PlayPark();
        OpenTool();
    }
};

}  // namespace

TEST_F(SceneryTool, ATapPutsTheGhostElsewhereMovesItAndTheSameTileBuildsWithTheColours) {
    Choose(SCENERY_TEST_TREE);
    Tool()->SetColour1(5);
    Tool()->SetColour2(9);
    const int32_t before = Cash();
    TapTile(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsGhostValid());
    EXPECT_TRUE(Tool()->IsItemPlaced());
    EXPECT_EQ(Tool()->GetCost(), TREE_PRICE * 10);
    EXPECT_NE(TreeAt(FREE_X, FREE_Y, true), nullptr);
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
    // Another tile: the ghost moves, nothing is built.
    TapTile(FREE_X + 2, FREE_Y);
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y, true), nullptr);
    EXPECT_NE(TreeAt(FREE_X + 2, FREE_Y, true), nullptr);
    EXPECT_EQ(CountAt(FREE_X + 2, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);
    EXPECT_EQ(Cash(), before);
    // The same tile again builds.
    TapTile(FREE_X + 2, FREE_Y);
    const TileElement* tree = TreeAt(FREE_X + 2, FREE_Y);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tile_element_get_base(tree), LAND);
    EXPECT_EQ(small_scenery_element_get_slot(tree), Slot(SCENERY_TEST_TREE));
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 5);
    EXPECT_EQ(small_scenery_element_get_secondary_colour(tree), 9);
    EXPECT_EQ(Cash(), before - TREE_PRICE * 10);
    EXPECT_EQ(CountAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);
}

// A tap dragged slowly onto a tutorial hint ends there and places nothing; the next touch,
// begun on the hint, is the hint's even when the hint fades away before the finger lifts: the
// first tap, still pending, put the ghost under it.
TEST_F(SceneryTool, ATouchBegunOnAHintThatLeavesPlacesNothing) {
    Choose(SCENERY_TEST_TREE);
    HudLayout* hint = nullptr;
    MthVector2 on{};
    ASSERT_NO_FATAL_FAILURE(OpenHint(&hint, &on));
    MthVector2 p = TilePoint(FREE_X, FREE_Y);
    const int slow = Down(p);
    // Steps within the drag threshold: still a tap when it ends.
    while (!Layouts()->IsPointOverLayout(p)) {
        const float dx = on.x - p.x, dy = on.y - p.y;
        const float step = 1.5f / std::max(1.0f, std::sqrt(dx * dx + dy * dy));
        p.x += dx * step;
        p.y += dy * step;
        Move(slow, p);
    }
    ASSERT_TRUE(Tool()->IsTapPending());
    Up(slow);
    EXPECT_FALSE(Tool()->IsGhostValid());
    ASSERT_NO_FATAL_FAILURE(HoldWhileTheHintLeaves(hint, on));
    EXPECT_FALSE(Tool()->IsGhostValid());
}

TEST_F(SceneryTool, AWallNeedsTheSameEdgeAndAQuarterItemTheSameQuarter) {
    struct Case {
        int m_Item;
        MthVector2 (SceneryHarness::*m_Point)(int, int, int, int) const;
        int m_Kind;
    };
    const Case cases[] = {
        {SCENERY_TEST_WALL, &SceneryHarness::EdgePoint, TILE_ELEMENT_KIND_WALL},
        {SCENERY_TEST_QUARTER, &SceneryHarness::QuarterPoint, TILE_ELEMENT_KIND_SMALL_SCENERY},
    };
    int tx = FREE_X;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Item);
        Choose(c.m_Item);
        const int32_t before = Cash();
        TapAt((this->*c.m_Point)(tx, FREE_Y, 0, LAND));
        ASSERT_TRUE(Tool()->IsGhostValid());
        const int first = c.m_Item == SCENERY_TEST_WALL ? Tool()->GetTargetEdge() : Tool()->GetTargetQuadrant();
        // The same tile and height on another edge or quarter only moves the ghost.
        TapAt((this->*c.m_Point)(tx, FREE_Y, 2, LAND));
        EXPECT_TRUE(Tool()->IsGhostValid());
        const int second = c.m_Item == SCENERY_TEST_WALL ? Tool()->GetTargetEdge() : Tool()->GetTargetQuadrant();
        EXPECT_NE(first, second);
        EXPECT_FALSE(Tool()->IsSameSpot());
        EXPECT_EQ(CountAt(tx, FREE_Y, c.m_Kind), 0);
        EXPECT_EQ(Cash(), before);
        // Again on that one: built there.
        TapAt((this->*c.m_Point)(tx, FREE_Y, 2, LAND));
        const TileElement* e = ElementAt(tx, FREE_Y, c.m_Kind);
        ASSERT_NE(e, nullptr);
        if (c.m_Item == SCENERY_TEST_WALL)
            EXPECT_EQ(wall_element_get_edge(e), second);
        else
            EXPECT_EQ(small_scenery_element_get_quadrant(e), second);
        EXPECT_LT(Cash(), before);
        tx += 3;
    }
}

namespace {

// The display distance (screen units, upwards) the drag takes to cover `units` view units.
int display_for(GameSession* s, int units) {
    int d = 0;
    while (s->DisplayToViewDistance(d) < units && d < 1000)
        ++d;
    return d;
}

}  // namespace

TEST_F(SceneryTool, AHeightDragMovesTheGhostInWholeStepsFromATouchOnIt) {
    Choose(SCENERY_TEST_TREE);
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsGhostValid());
    Tool()->SetHeightSet(true);
    Tool()->Raise();
    ASSERT_EQ(Tool()->GetHeightOffset(), 8);
    ASSERT_NE(ElementAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true, LAND + 1), nullptr);
    const MthVector2 ghost = ItemPoint(FREE_X, FREE_Y, LAND_Z + 8);
    // Up by less than a step: nothing is asked.
    const int below_step = display_for(m_Session, 8) - 1;
    ASSERT_GT(below_step, 0);
    int slot = Down(ghost);
    EXPECT_TRUE(Tool()->IsHeightDragActive());
    EXPECT_FALSE(g_Hud3DView->IsScrollEnabled());
    EXPECT_FALSE(g_Hud3DView->IsZoomEnabled());
    Move(slot, MthVector2{ghost.x, ghost.y + float(below_step)});
    EXPECT_EQ(Tool()->GetHeightOffset(), 8);
    EXPECT_FALSE(Tool()->IsHeightSet() && Tool()->IsGroundMode());
    Up(slot);
    EXPECT_FALSE(Tool()->IsHeightDragActive());
    EXPECT_TRUE(g_Hud3DView->IsScrollEnabled());
    EXPECT_TRUE(g_Hud3DView->IsZoomEnabled());
    EXPECT_NE(ElementAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true, LAND + 1), nullptr);
    // Down by one view unit: one step lower, and the drag built nothing.
    slot = Down(ghost);
    Move(slot, MthVector2{ghost.x, ghost.y - float(display_for(m_Session, 1))});
    EXPECT_EQ(Tool()->GetHeightOffset(), 0);
    Up(slot);
    EXPECT_NE(ElementAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true, LAND), nullptr);
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
}

TEST_F(SceneryTool, ADragDownNeverTakesTheGhostUnderHeightZero) {
    Choose(SCENERY_TEST_TREE);
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsGhostValid());
    const MthVector2 ghost = ItemPoint(FREE_X, FREE_Y, LAND_Z);
    const int slot = Down(ghost);
    ASSERT_TRUE(Tool()->IsHeightDragActive());
    for (int step = 1; step <= 8; ++step) {
        Move(slot, MthVector2{ghost.x, ghost.y - float(display_for(m_Session, 40 * step))});
        EXPECT_GE(Tool()->GetBaseHeight() + Tool()->GetHeightOffset(), 0);
        EXPECT_EQ(Tool()->GetHeightOffset() % 8, 0);
    }
    Up(slot);
    EXPECT_TRUE(g_Hud3DView->IsScrollEnabled());
    if (const TileElement* e = TreeAt(FREE_X, FREE_Y, true)) {
        EXPECT_GE(tile_element_get_base(e), 0);
    }
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
}

TEST_F(SceneryTool, AfterADraggedHeightTheGhostKeepsItsHeightOnAnotherTileUntilGround) {
    Choose(SCENERY_TEST_TREE);
    TapTile(FREE_X, FREE_Y);
    const MthVector2 ghost = ItemPoint(FREE_X, FREE_Y, LAND_Z);
    const int slot = Down(ghost);
    Move(slot, MthVector2{ghost.x, ghost.y + float(display_for(m_Session, 16))});
    Up(slot);
    ASSERT_TRUE(Tool()->IsHeightSet());
    ASSERT_FALSE(Tool()->IsGroundMode());
    const int offset = Tool()->GetHeightOffset();
    ASSERT_GE(offset, 16);
    const int absolute = LAND_Z + offset;
    // A tap where the other tile shows at that height: the ghost stands there, as high.
    const int tx = FREE_X + 3;
    TapAt(WorldPoint(tx * 32 + 16, FREE_Y * 32 + 16, absolute));
    EXPECT_EQ(Tool()->GetTargetX() / 32, tx);
    EXPECT_EQ(Tool()->GetTargetY() / 32, FREE_Y);
    EXPECT_EQ(Tool()->GetBaseHeight() + Tool()->GetHeightOffset(), absolute);
    EXPECT_NE(ElementAt(tx, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true, absolute / 8), nullptr);
    // Ground (as the panel chooses it): back on the land, here and on the next tile.
    Tool()->SetGroundMode(true);
    Tool()->SetHeightOffset(0);
    Tool()->PlaceGhost();
    TapTile(tx + 2, FREE_Y);
    EXPECT_EQ(Tool()->GetTargetX() / 32, tx + 2);
    EXPECT_NE(ElementAt(tx + 2, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true, LAND), nullptr);
}

// ---- Removal, repair, repaint -------------------------------------------------------------------

namespace {

// Where the bin shows on the path: the first of its drawn sides a pick of additions finds.
MthVector2 bin_point(const SceneryHarness& h, GameSession* s) {
    static constexpr int AT[4][2] = {{7, 16}, {16, 25}, {25, 16}, {16, 7}};
    for (const auto& at : AT)
        for (int lift = 2; lift <= 12; lift += 2) {
            const MthVector2 p = h.WorldPoint(SceneryHarness::PATH_X * 32 + at[0], SceneryHarness::PATH_Y * 32 + at[1],
                                              SceneryHarness::LAND_Z + lift);
            if (s->LocateAtScreenPoint(0, int32_t(p.x), int32_t(p.y), HUD_SCENERY_PICK_ADDITION).m_HitType >= 0)
                return p;
        }
    ADD_FAILURE() << "no point shows the bin";
    return MthVector2{0, 0};
}

}  // namespace

TEST_F(SceneryTool, DeleteThenTwoTapsOnATreeRemoveItForItsRemovalPrice) {
    Choose(SCENERY_TEST_TREE);
    TapTile(FREE_X, FREE_Y);
    TapTile(FREE_X, FREE_Y);
    ASSERT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    Tool()->SetRemoveMode(true);
    EXPECT_FALSE(Tool()->IsGhostValid());
    EXPECT_FALSE(Tool()->HasTarget());
    const int32_t before = Cash();
    const MthVector2 tree = ItemPoint(FREE_X, FREE_Y, LAND_Z);
    TapAt(tree);
    EXPECT_TRUE(Tool()->IsRemoveTargetValid());
    EXPECT_STREQ(Tool()->GetRemoveName(), "Test tree");
    // The object's removal price, charged only by the second tap.
    EXPECT_EQ(Tool()->GetRemoveValue(), TREE_REMOVAL_PRICE * 10);
    EXPECT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), before);
    TapAt(tree);
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_FALSE(Tool()->IsRemoveTargetValid());
    EXPECT_EQ(Cash(), before - TREE_REMOVAL_PRICE * 10);
    // Nothing under the next tap: no target.
    TapAt(tree);
    EXPECT_FALSE(Tool()->IsRemoveTargetValid());
    EXPECT_FALSE(Tool()->HasTarget());
}

TEST_F(SceneryTool, ABrokenBinIsRepairedWithItsCostByTwoTaps) {
    ASSERT_TRUE(PlaceBin(true));
    Frames(1);
    Choose(SCENERY_TEST_BIN);
    Tool()->SetRepairMode(true);
    const MthVector2 bin = bin_point(*this, m_Session);
    const int32_t before = Cash();
    TapAt(bin);
    EXPECT_TRUE(Tool()->IsRepairTargetValid());
    EXPECT_GT(Tool()->GetRepairValue(), 0);
    EXPECT_TRUE(path_element_is_addition_broken(PathAt(PATH_X, PATH_Y)));
    TapAt(bin);
    EXPECT_FALSE(path_element_is_addition_broken(PathAt(PATH_X, PATH_Y)));
    EXPECT_EQ(path_element_get_addition(PathAt(PATH_X, PATH_Y)), Slot(SCENERY_TEST_BIN) + 1);
    EXPECT_FALSE(Tool()->IsRepairTargetValid());
    EXPECT_EQ(Cash(), before - BIN_COST);
}

TEST_F(SceneryTool, AWholeBinIsNoRepairTarget) {
    ASSERT_TRUE(PlaceBin(false));
    Frames(1);
    Tool()->SetRepairMode(true);
    const int32_t before = Cash();
    const MthVector2 bin = bin_point(*this, m_Session);
    TapAt(bin);
    TapAt(bin);
    EXPECT_FALSE(Tool()->IsRepairTargetValid());
    EXPECT_EQ(Cash(), before);
}

TEST_F(SceneryTool, RepaintRecoloursTheTappedItemAndLeavesNoGhost) {
    Choose(SCENERY_TEST_TREE);
    TapTile(FREE_X, FREE_Y);
    TapTile(FREE_X, FREE_Y);
    ASSERT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    Tool()->SetPaintMode(true);
    Tool()->SetColour1(12);
    Tool()->SetColour2(20);
    Tool()->SetColour1(40);  // not a palette colour: refused
    EXPECT_EQ(Tool()->GetColour1(), 12);
    const int32_t before = Cash();
    TapAt(ItemPoint(FREE_X, FREE_Y, LAND_Z));
    const TileElement* tree = TreeAt(FREE_X, FREE_Y);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 12);
    EXPECT_EQ(small_scenery_element_get_secondary_colour(tree), 20);
    EXPECT_FALSE(Tool()->IsGhostValid());
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y, true), nullptr);
    EXPECT_EQ(CountAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY), 1);
    EXPECT_EQ(Cash(), before);
}

// ---- Banners ------------------------------------------------------------------------------------

TEST_F(SceneryTool, BuildingABannerOpensItsWindowBesideIt) {
    Choose(SCENERY_TEST_BANNER);
    Tool()->RotateGhostNext();  // along the path: a banner stands on a joined edge
    const int32_t before = Cash();
    const MthVector2 path = TilePoint(PATH_X, PATH_Y);
    TapAt(path);
    ASSERT_TRUE(Tool()->IsGhostValid());
    EXPECT_NE(BannerAt(PATH_X, PATH_Y, true), nullptr);
    TapAt(path);
    EXPECT_NE(BannerAt(PATH_X, PATH_Y), nullptr);
    EXPECT_EQ(Cash(), before - BANNER_COST);
    // A fixed-height piece ends its target with the build.
    EXPECT_FALSE(Tool()->HasTarget());
    EXPECT_FALSE(Tool()->IsGhostValid());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_BANNER), 1);
    // The window opened by the banner: the pointer was put where it shows.
    const MthVector2 at = Hud()->GetPointerPosition();
    EXPECT_LT(std::abs(at.x - path.x), 40.0f);
    EXPECT_LT(std::abs(at.y - path.y), 60.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_SIGN), 0);
}

TEST_F(SceneryTool, WithSevenPinnedWindowsABannerOpensNone) {
    StubLayoutShape pinned;
    pinned.m_Window = true;
    pinned.m_HoldOnBack = true;
    pinned.m_X = 80.0f;
    pinned.m_Y = 700.0f;
    pinned.m_Width = 20.0f;
    pinned.m_Height = 20.0f;
    Stub(LAYOUT_INFO_RIDE, pinned);
    for (int i = 0; i < HudLayoutManager::MAX_INFO_WINDOWS; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false), nullptr);
    Choose(SCENERY_TEST_BANNER);
    Tool()->RotateGhostNext();
    TapTile(PATH_X, PATH_Y);
    TapTile(PATH_X, PATH_Y);
    EXPECT_NE(BannerAt(PATH_X, PATH_Y), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_BANNER), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), HudLayoutManager::MAX_INFO_WINDOWS);
}

// ---- Life ---------------------------------------------------------------------------------------

TEST_F(SceneryTool, OpeningTellsTheWindowsAndTakesTheRotationAndColoursClosingGivesThemBack) {
    // Open now, with the selector; the colour selector open beside it and the view locked.
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SCENERY_SELECTOR), 1);
    EXPECT_EQ(Hud()->GetConstructionMode(), 3);
    Stub(LAYOUT_COLOUR_SELECTOR);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_COLOUR_SELECTOR, false), nullptr);
    Tool()->RotateGhostNext();
    Tool()->RotateGhostNext();
    Tool()->SetColour1(3);
    Tool()->SetColour2(4);
    Tool()->SetColour3(5);
    g_Hud3DView->SetScrollEnabled(false);
    g_Hud3DView->SetZoomEnabled(false);
    g_HudGame->CloseSceneryTool();
    Frames(1);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SCENERY_SELECTOR), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 0);
    EXPECT_TRUE(g_Hud3DView->IsScrollEnabled());
    EXPECT_TRUE(g_Hud3DView->IsZoomEnabled());
    const int32_t* state = Hud()->GetToolState();
    EXPECT_EQ(state[1], 2);
    EXPECT_EQ(state[2], 3);
    EXPECT_EQ(state[3], 4);
    EXPECT_EQ(state[4], 5);
    // Again: the same rotation and colours, nothing chosen, and the windows hear of paint mode.
    ListenForHudEvents();
    OpenTool();
    EXPECT_EQ(Tool()->GetRotation(), 2);
    EXPECT_EQ(Tool()->GetColour1(), 3);
    EXPECT_EQ(Tool()->GetColour2(), 4);
    EXPECT_EQ(Tool()->GetColour3(), 5);
    EXPECT_EQ(Tool()->GetSelectedItem(), -1);
    EXPECT_FALSE(Tool()->HasTarget());
    bool heard = false;
    for (const StubNotice& n : HudEvents())
        heard = heard || (n.m_Kind == HUD_EVENT_PAINT_MODE && n.m_Name == "InfoRidePaintOnScenery");
    EXPECT_TRUE(heard);
}

TEST_F(SceneryTool, ClosingInRemoveOrRepairModeClearsTheMarksAndEndsThePick) {
    Choose(SCENERY_TEST_TREE);
    TapTile(FREE_X, FREE_Y);
    TapTile(FREE_X, FREE_Y);
    Tool()->SetRemoveMode(true);
    TapAt(ItemPoint(FREE_X, FREE_Y, LAND_Z));
    ASSERT_TRUE(Tool()->IsRemoveTargetValid());
    g_HudGame->CloseSceneryTool();
    Frames(1);
    // The tree stays, and the tool's removal selection is gone with the tool.
    EXPECT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(CountAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true), 0);
    OpenTool();
    EXPECT_FALSE(Tool()->IsRemoveMode());
    EXPECT_FALSE(Tool()->IsRemoveTargetValid());
}

TEST_F(SceneryTool, TouchesAreIgnoredInPointerModeAndATwoFingerTouchIsNoTap) {
    Choose(SCENERY_TEST_TREE);
    PointerMode(true);
    TapTile(FREE_X, FREE_Y);
    EXPECT_FALSE(Tool()->IsGhostValid());
    PointerMode(false);
    const MthVector2 p = TilePoint(FREE_X, FREE_Y);
    const int other = Down(TilePoint(FREE_X + 4, FREE_Y));
    Up(Down(p));
    Up(other);
    EXPECT_FALSE(Tool()->IsGhostValid());
    EXPECT_EQ(CountAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true), 0);

    // A touch on a window is no part of the park's gesture: the finger on the park still taps.
    StubLayoutShape window;
    window.m_Window = true;
    window.m_X = 150.0f;  // off the tile, which is at the centre
    window.m_Y = 150.0f;
    Stub(LAYOUT_FINANCE, window);
    HudLayout* open = Layouts()->OpenLayout(LAYOUT_FINANCE, false);
    ASSERT_NE(open, nullptr);
    Frames(1);
    const MthVector2 hud = Centre(open->GetRoot());
    ASSERT_TRUE(Layouts()->IsPointOverLayout(hud));
    ASSERT_FALSE(Layouts()->IsPointOverLayout(p));
    const int park = Down(p);
    Up(Down(hud));
    EXPECT_TRUE(Tool()->IsTapPending());
    Up(park);
    EXPECT_TRUE(Tool()->IsGhostValid());
}

// ---- Quick remove (controller) ------------------------------------------------------------------

namespace {

struct PadButton : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

}  // namespace

TEST_F(SceneryTool, QuickRemoveWorksZoomedInOffTheHudAndAlwaysGivesTheCursorBack) {
    static constexpr int ACTIONS[] = {12, 14, 39};
    GamepadState pad;
    PadButton buttons[3];
    for (int i = 0; i < 3; ++i)
        pad.SetPhysicalInput(i, &buttons[i]);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadInitBindings(76);
    for (int i = 0; i < 3; ++i)
        Engine()->GamepadSetBindingUniversal(i, 1u, ACTIONS[i]);
    auto press = [&](int index) {
        buttons[index].Hold(true);
        Frames(1);
        buttons[index].Hold(false);
        Frames(1);
    };
    Choose(SCENERY_TEST_TREE);
    Tool()->SetCursorKind(17);
    Hud()->SetPointerPosition(TilePoint(FREE_X, FREE_Y));
    // Zoomed out to 0.6: nothing.
    m_Session->SetViewZoomScale(0, 0.6f);
    press(0);
    EXPECT_FALSE(Tool()->IsRemoveMode());
    m_Session->SetViewZoomScale(0, 1.0f);
    ASSERT_GT(m_Session->GetViewZoomScale(0), 0.6f);
    // Over the HUD: nothing.
    StubLayoutShape window;
    window.m_Window = true;
    Stub(LAYOUT_INFO_RIDE, window);
    HudLayout* over = Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false);
    ASSERT_NE(over, nullptr);
    Frames(1);
    Hud()->SetPointerPosition(Centre(over->GetRoot()));
    press(0);
    EXPECT_FALSE(Tool()->IsRemoveMode());
    over->CloseNow();
    Frames(1);
    // Off the HUD, zoomed in: remove mode with the removal cursor, until action 39.
    Hud()->SetPointerPosition(TilePoint(FREE_X, FREE_Y));
    press(0);
    EXPECT_TRUE(Tool()->IsRemoveMode());
    EXPECT_TRUE(g_HudSceneryQuickRemove);
    EXPECT_EQ(Tool()->GetCursorKind(), 12);
    press(2);
    EXPECT_FALSE(Tool()->IsRemoveMode());
    EXPECT_FALSE(g_HudSceneryQuickRemove);
    EXPECT_EQ(Tool()->GetCursorKind(), 17);
    // Remove mode ended some other way (the panel's Delete): quick remove ends with it.
    press(0);
    ASSERT_TRUE(g_HudSceneryQuickRemove);
    Tool()->SetRemoveMode(false);
    Frames(1);
    EXPECT_FALSE(g_HudSceneryQuickRemove);
    EXPECT_EQ(Tool()->GetCursorKind(), 17);
    // Action 14 removes the selected item and leaves.
    TapTile(FREE_X, FREE_Y);
    TapTile(FREE_X, FREE_Y);
    ASSERT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    press(0);
    ASSERT_TRUE(Tool()->SelectRemoveTarget(ItemPoint(FREE_X, FREE_Y, LAND_Z)));
    press(1);
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_FALSE(Tool()->IsRemoveMode());
    EXPECT_EQ(Tool()->GetCursorKind(), 17);
    Engine()->SetGamepadState(nullptr);
}

TEST_F(SceneryTool, ABinTappedOntoLandWithoutAPathIsLocatedOnTheLand) {
    Choose(SCENERY_TEST_BIN);
    TapTile(FREE_X, FREE_Y);
    EXPECT_EQ(Tool()->GetTargetX() / 32, FREE_X);
    EXPECT_EQ(Tool()->GetTargetY() / 32, FREE_Y);
    EXPECT_EQ(Tool()->GetBaseHeight(), LAND_Z);
    EXPECT_FALSE(Tool()->IsGhostValid());  // an addition needs a path
    // On the path: the bin's ghost stands there.
    TapTile(PATH_X, PATH_Y);
    EXPECT_EQ(Tool()->GetTargetX() / 32, PATH_X);
    EXPECT_TRUE(Tool()->IsGhostValid());
    // The ghost goes with the tool's clear; the path is as it was.
    Tool()->ClearGhost();
    EXPECT_EQ(path_element_get_addition(PathAt(PATH_X, PATH_Y)), 0);
}

TEST_F(SceneryTool, AMatchTakesTheHeightOfTheObjectTappedForTheGhost) {
    Choose(SCENERY_TEST_TREE);
    // A tree two steps up on one tile.
    TapTile(FREE_X, FREE_Y);
    Tool()->SetHeightSet(true);
    Tool()->Raise();
    Tool()->Raise();
    ASSERT_EQ(Tool()->GetHeightOffset(), 16);
    Tool()->Build();
    ASSERT_NE(ElementAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, false, LAND + 2), nullptr);
    // On the ground on another tile, then a match on that tree.
    Tool()->SetHeightSet(false);
    Tool()->SetHeightOffset(0);
    TapTile(FREE_X + 4, FREE_Y);
    ASSERT_EQ(Tool()->GetTargetX() / 32, FREE_X + 4);
    Tool()->SetHeightSet(true);
    Tool()->SetMatchPending(true);
    TapAt(ItemPoint(FREE_X, FREE_Y, LAND_Z + 16));
    EXPECT_FALSE(Tool()->IsMatchPending());
    EXPECT_EQ(Tool()->GetTargetX() / 32, FREE_X + 4);
    EXPECT_EQ(Tool()->GetHeightOffset(), 16);
    EXPECT_NE(ElementAt(FREE_X + 4, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true, LAND + 2), nullptr);
}

TEST_F(SceneryTool, BuildingAWallThatCarriesTextOpensTheSignWindow) {
    // The fixture's wall made a sign (its object's scroll mode set).
    uint8_t* wall = plugin_slot_data(OBJECT_TYPE_WALL, Slot(SCENERY_TEST_WALL));
    ASSERT_NE(wall, nullptr);
    wall[::WALL_SCROLL_MODE] = 0;
    Choose(SCENERY_TEST_WALL);
    const MthVector2 at = EdgePoint(FREE_X, FREE_Y, 0);
    TapAt(at);
    ASSERT_TRUE(Tool()->IsGhostValid());
    TapAt(at);
    EXPECT_NE(WallAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_SIGN), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_BANNER), 0);
}
