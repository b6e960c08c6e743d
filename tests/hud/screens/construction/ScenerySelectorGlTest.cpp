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

struct Box {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;  // pixels from the bottom left, end exclusive
};

class ScenerySelectorGl : public SceneryHarness {
protected:
    ScenerySelectorGl() { m_Options.m_Gl = true; }
    void TearDown() override {
        if (m_Drawer != nullptr && Engine() != nullptr)
            Engine()->RemoveExternalObject(m_Drawer.get());
        SceneryHarness::TearDown();
    }

    // The built park drawn under the widgets with the built palette and UI art, then the
    // fixture's scenery group loaded into it.
    void ShowPark() {
        WriteSceneryObjects();
        ASSERT_TRUE(BuildTestPark());
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        palette_set_default();
        m_Session->OnBecomeActive();
        for (int i = 0; i < 60 && m_Session->GetStatus().m_Kind != GAME_STATUS_IDLE; ++i)
            Frames(1);
        ASSERT_EQ(m_Session->GetStatus().m_Kind, GAME_STATUS_IDLE);
        g_GameInterface->RequestBuiltTitlePark();
        m_Session->EnsureRendererActive();
        m_Drawer = std::make_unique<ParkDrawer>(m_Session);
        Engine()->AddWorldLayerExternalObject(m_Drawer.get(), 0);
        Frames(10);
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
    static Box BoxOf(GUIObject* widget) {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return Box{int(min.x) + 1, int(min.y) + 1, int(max.x) - 1, int(max.y) - 1};
    }
    std::unique_ptr<ParkDrawer> m_Drawer;
    int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box) const {
        int n = 0;
        for (int y = std::max(0, box.m_Y0); y < std::min(Height(), box.m_Y1); ++y)
            for (int x = std::max(0, box.m_X0); x < std::min(Width(), box.m_X1); ++x)
                n += FramePixelDiffers(a, b, x, y);
        return n;
    }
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
        boxes.push_back(BoxOf(button));
        button->SetObject(nullptr, false);
    }
    const std::vector<uint8_t> empty = Frame("empty");
    for (int i = 0; i < SCENERY_TEST_ITEMS; ++i) {
        const Box& b = boxes[size_t(i)];
        ASSERT_GT(b.m_X1, b.m_X0) << i;
        ASSERT_GT(b.m_Y1, b.m_Y0) << i;
        EXPECT_GT(Changed(shown, empty, b), 20) << "item " << i;
    }
    tool.reset();
    Frames(2);
    EXPECT_EQ(lo_scenery_selector(), nullptr);
}

}  // namespace
