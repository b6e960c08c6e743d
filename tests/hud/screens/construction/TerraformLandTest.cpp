// The land page: selecting, raising and lowering an area, one corner, smoothing in the editor,
// the corner buttons and the style painting.
#include "tests/hud/screens/construction/TerraformHarness.h"

namespace {

class TerraformLand : public TerraformHarness {};

TEST_F(TerraformLand, TapSelectsTileAndShowsCosts) {
    PlayTerraformPark();
    OpenTerraform();
    LoTerraform* w = Window();
    EXPECT_EQ(w->GetTab(), TERRAFORM_TAB_LAND);
    TapTile(AREA_X, AREA_Y);
    ASSERT_TRUE(w->IsSelectionValid());
    EXPECT_EQ(w->GetSelectedTileX(), AREA_X);
    EXPECT_EQ(w->GetSelectedTileY(), AREA_Y);
    EXPECT_TRUE(w->IsRaisePossible());
    EXPECT_GT(w->GetRaiseCost(), 0);
    EXPECT_TRUE(Drawn(w->GetRaiseButton()));
    EXPECT_EQ(Label(w->GetRaiseButton()), "HUD_TERRAFORM_RAISE:");
    EXPECT_FALSE(Text(w->GetRaiseCostText()).empty());
    EXPECT_FALSE(Drawn(w->GetHintButton()));
}

}  // namespace
