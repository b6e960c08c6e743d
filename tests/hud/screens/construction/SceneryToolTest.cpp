// The scenery tool in the played fixture park, with the selector standing in: what is placed is
// chosen by the test as the selector would copy it in.
#include <gtest/gtest.h>

#include <string>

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
