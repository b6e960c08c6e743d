// The pause menu as the player sees it over the paused fixture park, with the built UI art on a
// headless GL harness: the dark strip and the button panel draw in their box at the right edge
// and the park beside them is left exactly as it was. The frames are kept beside the test
// binary (PauseMenuGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoPause.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct PauseMenuGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/PauseMenuGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(PauseMenuGl, TheStripAndPanelDrawAtTheRightEdgeAndLeaveTheParkBesideThem) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    Hud()->DeleteModeObjects();
    m_Session->SetPaused(true);  // nothing moves between the frames compared
    const std::vector<uint8_t> park = Frame("park");

    auto* menu = static_cast<LoPause*>(Layouts()->OpenLayout(LAYOUT_PAUSE, false));
    ASSERT_NE(menu, nullptr);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> shown = Frame("open");
    ASSERT_NE(menu->GetStrip(), nullptr);
    ASSERT_NE(menu->GetPanel(), nullptr);
    const Box strip = BoxOf(menu->GetStrip());
    const Box panel = BoxOf(menu->GetPanel());
    EXPECT_GT(strip.m_X0, Width() * 3 / 4) << "the strip hugs the right edge";
    EXPECT_GT(strip.m_Y1 - strip.m_Y0, Height() * 3 / 4) << "the strip runs almost the screen's height";
    EXPECT_GT(panel.m_X0, Width() * 3 / 4);
    EXPECT_TRUE(strip.Holds(panel.m_X0, panel.m_Y0, 0) && strip.Holds(panel.m_X1 - 1, panel.m_Y1 - 1, 0))
        << "the panel lies on the strip";

    int changedStrip = 0, changedPanel = 0, changedOutside = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            if (!FramePixelDiffers(park, shown, x, y))
                continue;
            if (panel.Holds(x, y, 0))
                ++changedPanel;
            if (strip.Holds(x, y, 0))
                ++changedStrip;
            else if (!strip.Holds(x, y, 2))  // edge pixels blend into the park
                ++changedOutside;
        }
    EXPECT_GT(changedPanel, panel.Area() / 2) << "the panel covers its box";
    EXPECT_GT(changedStrip, strip.Area() / 2) << "the strip darkens its box";
    EXPECT_EQ(changedOutside, 0) << "the park beside the menu is unchanged";
}
