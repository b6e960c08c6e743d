// The scenery selector as the player sees it over the fixture park, on a headless GL harness:
// each item box of the list shows its item's picture (the fixture's items draw solid blocks),
// which a frame with the pictures taken away does not. The frames are kept beside the test
// binary (ScenerySelectorGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIFrameView.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

namespace {

using Box = FrameBox;

class ScenerySelectorGl : public ParkDrawnUnder<SceneryHarness> {
protected:
    ScenerySelectorGl() { m_Options.m_Gl = true; }

    // The built park drawn under the widgets with the built palette and UI art, then the
    // fixture's scenery group loaded into it.
    void ShowPark() {
        WriteSceneryObjects();
        ASSERT_TRUE(BuildTestPark());
        ASSERT_NO_FATAL_FAILURE(load_built_sprite_data(m_SpriteData));
        ASSERT_NO_FATAL_FAILURE(DrawPark());
        Hud()->GetResourceManager()->LoadResources();
        PointerMode(false);
        ASSERT_TRUE(LoadSceneryObjects());
        Frames(2);
    }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/ScenerySelectorGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
};

TEST_F(ScenerySelectorGl, GLItemBoxesDrawTheItemPreviews) {
    ShowPark();
    // Drawn, the session runs its own status: the tool is made as its owner makes it.
    auto tool = std::make_unique<HudScenery>();
    Frames(20);  // the window's opening fade
    LoScenerySelector* window = lo_scenery_selector();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetItemSlots(), int(SCENERY_TEST_ITEMS));
    const std::vector<uint8_t> shown = Frame("items");
    std::vector<Box> boxes;
    for (int i = 0; i < SCENERY_TEST_ITEMS; ++i) {
        GUIButtonBasaltDraw* button = window->GetItemButton(i);
        ASSERT_NE(button, nullptr) << i;
        ASSERT_NE(button->GetObject(), nullptr) << i;
        boxes.push_back(InnerBoxOf(button));
        button->SetObject(nullptr, false);
    }
    const std::vector<uint8_t> empty = Frame("empty");
    for (int i = 0; i < SCENERY_TEST_ITEMS; ++i) {
        const Box& b = boxes[size_t(i)];
        ASSERT_GT(b.m_X1, b.m_X0) << i;
        ASSERT_GT(b.m_Y1, b.m_Y0) << i;
        EXPECT_GT(FramePixelsChanged(shown, empty, b), 20) << "item " << i;
    }
    tool.reset();
    Frames(2);
    EXPECT_EQ(lo_scenery_selector(), nullptr);
}

}  // namespace
