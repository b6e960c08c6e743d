// A player's scenery journey in the played fixture park with the real selector window: the
// build bar's scenery tool, an item chosen in the window, placed by two taps on the park and
// read back from the map, the cash and the window; then the window's close button ends it.
#include <gtest/gtest.h>

#include <string>

#include "gui/GUIText.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

namespace {

struct SceneryFlow : SceneryHarness {
    void SetUp() override {
        SceneryHarness::SetUp();
        PlayPark();
    }
    static std::string ItemId(int item) { return "ScenerySelectorItem" + std::to_string(item); }
};

}  // namespace

TEST_F(SceneryFlow, ATreeChosenInTheSelectorIsPlacedByTwoTapsAndTheWindowEndsTheTool) {
    OpenTool();
    LoScenerySelector* window = lo_scenery_selector();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), 3);
    ASSERT_EQ(window->GetItemSlots(), int(SCENERY_TEST_ITEMS));
    // Another item first, then the tree: the window copies each into the tool.
    ASSERT_TRUE(Tap(ItemId(SCENERY_TEST_WALL).c_str()));
    EXPECT_EQ(Tool()->GetSelectedItem(), int(SCENERY_TEST_WALL));
    EXPECT_TRUE(Tool()->IsEdgePlacement());
    ASSERT_TRUE(Tap(ItemId(SCENERY_TEST_TREE).c_str()));
    EXPECT_EQ(Tool()->GetSelectedItem(), int(SCENERY_TEST_TREE));
    EXPECT_EQ(Tool()->GetItemVariant(), Slot(SCENERY_TEST_TREE));
    EXPECT_FALSE(Tool()->IsEdgePlacement());
    EXPECT_EQ(Tool()->GetCost(), TREE_PRICE * 10);
    EXPECT_EQ(Hud()->GetToolSetting(0), int(SCENERY_TEST_TREE));
    ASSERT_NE(window->GetItemLine(), nullptr);
    EXPECT_EQ(std::string(window->GetItemLine()->GetText()), "Test tree");
    Tool()->SetColour1(7);

    const int32_t before = Cash();
    TapTile(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsGhostValid());
    EXPECT_NE(TreeAt(FREE_X, FREE_Y, true), nullptr);
    EXPECT_EQ(Cash(), before);
    TapTile(FREE_X, FREE_Y);
    const TileElement* tree = TreeAt(FREE_X, FREE_Y);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(small_scenery_element_get_slot(tree), Slot(SCENERY_TEST_TREE));
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 7);
    EXPECT_EQ(Cash(), before - TREE_PRICE * 10);

    ASSERT_TRUE(Tap("DragLayoutClose"));
    Frames(2);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(lo_scenery_selector(), nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), 0);
    EXPECT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(CountAt(FREE_X, FREE_Y, TILE_ELEMENT_KIND_SMALL_SCENERY, true), 0);
    // Open again: the tree is still the group's item.
    OpenTool();
    EXPECT_EQ(Tool()->GetSelectedItem(), int(SCENERY_TEST_TREE));
    EXPECT_EQ(Tool()->GetColour1(), 7);
}
