// The water page: raising water over dry land, lowering the lake, its prices and sizes.
#include "tests/hud/screens/construction/TerraformHarness.h"

namespace {

// Checks the water page by raising water over dry land and lowering the flooded lake. OpenWater
// plays the park and changes tab but selects nothing, so a test that needs a tile taps it
// afterwards.
class TerraformWater : public TerraformHarness {
protected:
    void OpenWater() {
        PlayTerraformPark();
        OpenTerraform();
        ChooseTab(TERRAFORM_TAB_WATER);
        ASSERT_EQ(Window()->GetTab(), TERRAFORM_TAB_WATER);
    }
};

TEST_F(TerraformWater, RaiseFillsTheAreaWithWater) {
    OpenWater();
    LoTerraform* w = Window();
    TapTile(AREA_X, AREA_Y);
    ASSERT_TRUE(w->IsSelectionValid());
    Press(w->GetLargerButton());
    Press(w->GetLargerButton());
    ASSERT_EQ(w->GetToolSize(), 3);
    ASSERT_TRUE(Drawn(w->GetRaiseButton()));
    EXPECT_EQ(Label(w->GetRaiseButton()), "HUD_TERRAFORM_RAISE:");
    // Water has no style to paint.
    EXPECT_EQ(w->GetStyleCost(), 0);
    const int32_t cash = Cash();
    const int32_t cost = w->GetRaiseCost();
    Press(w->GetRaiseButton());
    for (int x = AREA_X - 2; x <= AREA_X + 2; ++x)
        for (int y = AREA_Y - 2; y <= AREA_Y + 2; ++y) {
            const bool inside = std::abs(x - AREA_X) <= 1 && std::abs(y - AREA_Y) <= 1;
            // A dry tile reads 0, so the test asks only whether water is present, not how deep.
            EXPECT_EQ(WaterLevel(x, y) > 0, inside) << x << ", " << y;
        }
    EXPECT_EQ(Cash(), cash - cost);
    EXPECT_EQ(SurfaceBase(AREA_X, AREA_Y), LAND);  // the land stays
}

TEST_F(TerraformWater, LowerTakesTheLakeDown) {
    OpenWater();
    LoTerraform* w = Window();
    // The tap aims at the water's surface, not the bed: level 8 is height 16 in land units.
    TapTile(LAKE_X, LAKE_Y, LAKE_LEVEL * 2);
    ASSERT_TRUE(w->IsSelectionValid());
    ASSERT_EQ(w->GetSelectedTileX(), LAKE_X);
    ASSERT_TRUE(w->IsLowerPossible());
    Press(w->GetLowerButton());
    EXPECT_LT(WaterLevel(LAKE_X, LAKE_Y), LAKE_LEVEL);
    // At size 1 only the middle tile sinks.
    EXPECT_EQ(WaterLevel(LAKE_X + 1, LAKE_Y), LAKE_LEVEL);
}

TEST_F(TerraformWater, SizesRunFromOneToSevenWithTheIndicator) {
    OpenWater();
    LoTerraform* w = Window();
    w->Smaller();
    EXPECT_EQ(w->GetToolSize(), 1);
    // Six calls go from 1 to 7; the other three must change nothing.
    for (int i = 0; i < 9; ++i)
        w->Larger();
    Frames(1);
    EXPECT_EQ(w->GetToolSize(), 7);
    // 7 x 7 cells.
    EXPECT_EQ(w->GetIndicatorCellCount(), 49);
    EXPECT_FALSE(Enabled(w->GetLargerButton()));
    EXPECT_TRUE(Enabled(w->GetSmallerButton()));
}

}  // namespace
