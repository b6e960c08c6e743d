// The in-park options screen as the player sees it over the fixture park, with the built UI art
// on a headless GL harness: its panel draws in a box right of the screen's middle and the park
// beside it is left exactly as it was. The frames are kept beside the test binary
// (OptionsScreenGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoOptions.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct OptionsScreenGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/OptionsScreenGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(OptionsScreenGl, ThePanelDrawsOnTheRightAndLeavesTheParkBesideIt) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    Hud()->DeleteModeObjects();  // no front end: the screen is built as in a park
    m_Session->SetPaused(true);  // nothing moves between the frames compared
    const std::vector<uint8_t> park = Frame("park");

    auto* options = static_cast<LoOptions*>(Layouts()->OpenLayout(LAYOUT_OPTIONS, false));
    ASSERT_NE(options, nullptr);
    ASSERT_FALSE(options->IsFrontEndVariant());
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> shown = Frame("open");
    const Box box = BoxOf(options->GetPanel());
    ASSERT_GT(box.m_X1 - box.m_X0, 200);
    ASSERT_GT(box.m_Y1 - box.m_Y0, 200);
    EXPECT_GT(box.m_X0 + box.m_X1, Width()) << "the box lies right of the middle";

    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            if (!FramePixelDiffers(park, shown, x, y))
                continue;
            if (box.Holds(x, y, 0))
                ++changedInside;
            else if (!box.Holds(x, y, 2))  // the panel's edge pixels blend into the park
                ++changedOutside;
        }
    const int area = (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0);
    EXPECT_GT(changedInside, area / 2) << "the panel covers its box";
    EXPECT_EQ(changedOutside, 0) << "the park beside the panel is unchanged";
}
