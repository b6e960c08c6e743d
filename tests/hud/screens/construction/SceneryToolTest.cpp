// The scenery tool in the played fixture park, with the selector standing in: what is placed is
// chosen by the test as the selector would copy it in.
#include <gtest/gtest.h>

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

TEST_F(SceneryTool, FirstTapPutsTheGhostAndASecondOnTheSameTileBuilds) {
    Choose(SCENERY_TEST_TREE);
    const int32_t before = Cash();
    TapTile(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsGhostValid());
    EXPECT_NE(TreeAt(FREE_X, FREE_Y, true), nullptr);
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(Tool()->GetCost(), TREE_PRICE * 10);
    TapTile(FREE_X, FREE_Y);
    EXPECT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), before - TREE_PRICE * 10);
}
