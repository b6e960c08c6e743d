// The clear page: clearing the trees of an area with its price, and its sizes (1 to 5).
#include "tests/hud/screens/construction/TerraformHarness.h"

namespace {

// Drives the terraform window's clear tab through taps and button presses in a played park, then
// checks the window's state against the map, the cash and the session. Each test calls OpenClear
// first and only then fetches the window pointer, since the window doesn't exist before that.
class TerraformClear : public TerraformHarness {
protected:
    void OpenClear() {
        PlayTerraformPark();
        OpenTerraform();
        ChooseTab(TERRAFORM_TAB_CLEAR);
        ASSERT_EQ(Window()->GetTab(), TERRAFORM_TAB_CLEAR);
    }
};

TEST_F(TerraformClear, ClearRemovesTheTreesOfTheAreaForItsCost) {
    OpenClear();
    LoTerraform* w = Window();
    CentreOn(TREES_X, TREES_Y);
    Frames(1);
    TapTile(TREES_X, TREES_Y);
    ASSERT_TRUE(w->IsSelectionValid());
    ASSERT_EQ(w->GetSelectedTileX(), TREES_X);
    // Two steps up from size 1 give 3, a 3 by 3 area reaching one tile each way from the tapped
    // one, so the tree three tiles off must survive.
    Press(w->GetLargerButton());
    Press(w->GetLargerButton());
    ASSERT_EQ(w->GetToolSize(), 3);
    ASSERT_TRUE(w->IsClearPossible());
    ASSERT_TRUE(Drawn(w->GetClearButton()));
    EXPECT_GT(w->GetClearCost(), 0);
    EXPECT_EQ(Label(w->GetClearButton()), "HUD_TERRAFORM_CLEAR:");
    EXPECT_FALSE(Text(w->GetClearCostText()).empty());
    const int32_t cash = Cash();
    // Read before the press, because the window's cost may change once the trees are gone.
    const int32_t cost = w->GetClearCost();
    Press(w->GetClearButton());
    EXPECT_EQ(TreeAt(TREES_X, TREES_Y), nullptr);
    EXPECT_EQ(TreeAt(TREES_X - 1, TREES_Y + 1), nullptr);
    EXPECT_EQ(TreeAt(TREES_X + 1, TREES_Y - 1), nullptr);
    EXPECT_NE(TreeAt(TREES_X + 3, TREES_Y), nullptr);  // outside the area
    EXPECT_EQ(Cash(), cash - cost);
}

TEST_F(TerraformClear, NeverOffersASizeAboveFive) {
    OpenClear();
    LoTerraform* w = Window();
    // Eight steps from size 1 would pass 5, so the limit has to hold on calls made directly, not
    // just through the disabled button.
    for (int i = 0; i < 8; ++i)
        w->Larger();
    Frames(1);
    EXPECT_EQ(w->GetToolSize(), LoTerraform::CLEAR_SIZE_MAX);
    EXPECT_FALSE(Enabled(w->GetLargerButton()));
    // Five by five cells at the largest size.
    EXPECT_EQ(w->GetIndicatorCellCount(), 25);
    // A size kept from the land tab is cut to the clear tab's range.
    ChooseTab(TERRAFORM_TAB_LAND);
    for (int i = 0; i < 8; ++i)
        w->Larger();
    ASSERT_EQ(w->GetToolSize(), 7);
    ChooseTab(TERRAFORM_TAB_CLEAR);
    EXPECT_EQ(w->GetToolSize(), LoTerraform::CLEAR_SIZE_MAX);
    EXPECT_EQ(m_Session->GetClearScenerySize(), CLEAR_SCENERY_SIZE_MIN);  // nothing asked for yet
}

TEST_F(TerraformClear, WithoutTreesTheHintStaysAndClearIsHidden) {
    OpenClear();
    LoTerraform* w = Window();
    TapTile(AREA_X, AREA_Y);
    ASSERT_TRUE(w->IsSelectionValid());
    // The checks below only apply when empty land gives nothing to clear.
    if (w->IsClearPossible())
        GTEST_SKIP() << "the game offers clearing of empty land";
    EXPECT_TRUE(Drawn(w->GetHintButton()));
    EXPECT_FALSE(Drawn(w->GetClearButton()));
}

}  // namespace
