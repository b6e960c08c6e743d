// The footpath tool object: its life with the park HUD and the taps it turns into placements.
#include "tests/hud/screens/construction/FootpathHarness.h"

namespace {

struct FootpathTool : FootpathHarness {};

TEST_F(FootpathTool, OpensTheWindowAndEndsTheGameToolWithIt) {
    PlayPark();
    OpenTool();
    EXPECT_TRUE(footpath_tool_is_open());
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_PATH);
    EXPECT_EQ(Tool()->GetTypes().m_Count, 2);
    g_HudGame->ClosePathTool();
    Frames(2);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_FALSE(footpath_tool_is_open());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_PATH_CONSTRUCTION), 0);
}

}  // namespace
