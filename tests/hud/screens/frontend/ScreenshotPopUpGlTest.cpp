// The screenshot pop-up as the player sees it over the paused fixture park, with the built UI
// art on a headless GL harness: its four size buttons draw in their boxes, one above the other,
// in a panel left of the pause menu, and the park elsewhere is left as it was. The frames are
// kept beside the test binary (LoScreenshotGl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoPause.h"
#include "hud/screens/frontend/LoScreenshot.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct LoScreenshotGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/LoScreenshotGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(LoScreenshotGl, TheFourButtonsDrawLeftOfThePauseMenu) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    Hud()->DeleteModeObjects();
    m_Session->SetPaused(true);  // nothing moves between the frames compared
    auto* menu = static_cast<LoPause*>(Layouts()->OpenLayout(LAYOUT_PAUSE, false));
    ASSERT_NE(menu, nullptr);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> paused = Frame("paused");

    auto* popUp = static_cast<LoScreenshot*>(Layouts()->OpenLayout(LAYOUT_SCREENSHOT, false));
    ASSERT_NE(popUp, nullptr);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> shown = Frame("open");

    const Box pausePanel = BoxOf(menu->GetPanel());
    const Box panel = BoxOf(popUp->GetPanel());
    EXPECT_LE(panel.m_X1, pausePanel.m_X0) << "the pop-up stands left of the pause menu";
    EXPECT_GT(panel.m_X0, Width() / 2);
    const int middle = (panel.m_Y0 + panel.m_Y1) / 2;
    EXPECT_NEAR(middle, Height() / 2, 2) << "centred on the screen's height";

    GUIButtonFrame* buttons[] = {popUp->GetSmallButton(), popUp->GetMediumButton(), popUp->GetLargeButton(),
                                 popUp->GetFullButton()};
    int above = Height() + 1;
    for (GUIButtonFrame* button : buttons) {
        ASSERT_NE(button, nullptr);
        const Box box = BoxOf(button);
        EXPECT_TRUE(panel.Holds(box.m_X0, box.m_Y0, 0) && panel.Holds(box.m_X1 - 1, box.m_Y1 - 1, 0));
        EXPECT_LE(box.m_Y1, above) << "small, medium, large and full from the top, not overlapping";
        above = box.m_Y0;  // rows from the bottom: the next one lies lower
        int changed = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x)
                changed += FramePixelDiffers(paused, shown, x, y) ? 1 : 0;
        EXPECT_GT(changed, box.Area() / 2) << "the button covers its box";
    }

    int outside = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (FramePixelDiffers(paused, shown, x, y) && !panel.Holds(x, y, 2))
                ++outside;
    EXPECT_EQ(outside, 0) << "nothing changes outside the pop-up";
}
