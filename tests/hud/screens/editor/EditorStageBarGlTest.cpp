// The editor's stage bar as the author sees it on the headless GL screen: the stage plate at the
// bottom centre with its title drawn on it. The frames are saved beside the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/LoEditorMain01.h"
#include "tests/hud/screens/editor/EditorHarness.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class EditorStageBarGl : public EditorHarness {
protected:
    LoEditorMain01* Bar() const { return static_cast<LoEditorMain01*>(FindLayout(LAYOUT_EDITOR_MAIN01)); }
    // A frame drawn over black after a few more (the engine draws over the last frame).
    std::vector<uint8_t> Frame(const char* name) {
        return FrameOverBlack(std::string(PW_TEST_BINARY_DIR) + "/EditorStageBarGl_" + name + ".png");
    }
    struct Box {
        MthVector2 m_Min{0, 0}, m_Max{0, 0};
        bool Holds(int x, int y) const {
            return float(x) >= m_Min.x && float(x) < m_Max.x && float(y) >= m_Min.y && float(y) < m_Max.y;
        }
    };
    static Box BoxOf(GUIObject* widget) {
        Box b;
        widget->GetClipBounds(&b.m_Min, &b.m_Max);
        return b;
    }
};

TEST_F(EditorStageBarGl, TheStagePlateAtTheBottomCentreShowsItsTitle) {
    Hud()->GetResourceManager()->LoadResources();  // the built art, fonts and texts
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    editor_set_stage(EDITOR_STAGE_LANDSCAPE);
    Refresh();
    Wait(0.5f);
    ASSERT_NE(Bar(), nullptr);
    GUIText* title = Bar()->GetTitleText();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), hud_text("HUD_EDITOR_LANDSCAPE_EDITOR"));
    const int w = Engine()->GetConfig().m_ScreenWidth, h = Engine()->GetConfig().m_ScreenHeight;

    const std::vector<uint8_t> shown = Frame("title");
    const Box plate = BoxOf(Bar()->GetStagePlate());
    // Centred across the screen, in its bottom quarter.
    EXPECT_NEAR((plate.m_Min.x + plate.m_Max.x) / 2.0f, float(w) / 2.0f, 2.0f);
    EXPECT_GT(plate.m_Max.x - plate.m_Min.x, 0.0f);
    const float bottomGap = std::min(plate.m_Min.y, float(h) - plate.m_Max.y);
    EXPECT_LT(bottomGap, float(h) / 4.0f);

    // The title taken away changes pixels on the plate only, light ones among them.
    title->SetCanDraw(false);
    const std::vector<uint8_t> bare = Frame("bare");
    title->SetCanDraw(true);
    ASSERT_EQ(shown.size(), bare.size());
    int inside = 0, outside = 0, light = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!FramePixelDiffers(shown, bare, x, y))
                continue;
            if (!plate.Holds(x, y)) {
                ++outside;
                continue;
            }
            ++inside;
            const uint8_t* p = FramePixel(shown, x, y);
            light += p[0] > 200 && p[1] > 190 && p[2] > 180;
        }
    EXPECT_GT(inside, 50);
    EXPECT_GT(light, 10);
    EXPECT_EQ(outside, 0);
}

}  // namespace
