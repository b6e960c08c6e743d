// The main bar as the player sees it, on a headless GL screen of 960 x 640: the frame with the
// bars against the same frame with the HUD hidden, and the pause button's look while paused.
// The frames are saved beside the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int W = 960, H = 640;

class MainBarGl : public MainBarHarness {
protected:
    MainBarGl() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = W;
        m_Options.m_ScreenHeight = H;
    }
    // A frame drawn over black after a few more, rows top to bottom (the engine draws over the
    // last frame; no park is drawn under the bars here).
    std::vector<uint8_t> Frame(const char* name) {
        return FrameOverBlack(std::string(PW_TEST_BINARY_DIR) + "/MainBarGl_" + name + ".png");
    }
    struct Box {
        MthVector2 m_Min{0, 0}, m_Max{0, 0};
        int Area() const { return int((m_Max.x - m_Min.x - 2) * (m_Max.y - m_Min.y - 2)); }
    };
    static Box BoxOf(GUIObject* widget) {
        Box b;
        widget->GetClipBounds(&b.m_Min, &b.m_Max);
        return b;
    }
    // Pixels inside the box (its edge row left out) that differ between the frames.
    int DiffersInside(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box) const {
        int n = 0;
        for (int y = std::max(0, int(box.m_Min.y) + 1); y < std::min(H, int(box.m_Max.y) - 1); ++y)
            for (int x = std::max(0, int(box.m_Min.x) + 1); x < std::min(W, int(box.m_Max.x) - 1); ++x)
                n += FramePixelDiffers(a, b, x, y);
        return n;
    }
    // Pixels of the widget's box in the pause toggle's yellow (its tint over the light art).
    int Tinted(const std::vector<uint8_t>& frame, const Box& box) const {
        int n = 0;
        for (int y = std::max(0, int(box.m_Min.y)); y < std::min(H, int(box.m_Max.y)); ++y)
            for (int x = std::max(0, int(box.m_Min.x)); x < std::min(W, int(box.m_Max.x)); ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                n += p[0] > 160 && p[1] > 0.7 * p[0] && p[1] < 0.95 * p[0] && p[2] < 0.45 * p[0];
            }
        return n;
    }
};

TEST_F(MainBarGl, TheBarsDrawOnlyInsideTheirHitBoxesAndThePauseButtonShowsPaused) {
    Hud()->GetResourceManager()->LoadResources();  // the built art, fonts and texts
    PlayPark();
    ASSERT_EQ(Engine()->GetConfig().m_ScreenWidth, W);
    const std::vector<uint8_t> bars = Frame("bars");
    ASSERT_NE(Bar()->GetMainBar(), nullptr);
    ASSERT_NE(Bar()->GetDateButton(), nullptr);
    // The boxes read now: hiding the HUD takes the bars away.
    const Box mainBar = BoxOf(Bar()->GetMainBar()), date = BoxOf(Bar()->GetDateButton());
    std::vector<bool> hit(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            hit[size_t(y) * W + size_t(x)] = Bar()->HitTest(MthVector2{float(x) + 0.5f, float(y) + 0.5f});

    Hud()->ToggleHudHidden();
    const std::vector<uint8_t> hidden = Frame("hidden");
    ASSERT_EQ(Bar(), nullptr);
    ASSERT_EQ(bars.size(), hidden.size());
    // Most of each box changes (its icons may share the background's colour here and there).
    EXPECT_GT(DiffersInside(bars, hidden, mainBar), mainBar.Area() / 2);
    EXPECT_GT(DiffersInside(bars, hidden, date), date.Area() / 2);
    int outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!hit[size_t(y) * W + size_t(x)] && FramePixelDiffers(bars, hidden, x, y))
                ++outside;
    EXPECT_EQ(outside, 0);

    // Back, then paused: the pause button's box changes to its toggled tint.
    Hud()->ToggleHudHidden();
    ASSERT_NE(Bar(), nullptr);
    const std::vector<uint8_t> running = Frame("running");
    ASSERT_TRUE(Tap("Main01Pause"));
    ASSERT_TRUE(m_Session->IsPaused());
    Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);  // the pop-up opens over the button
    const std::vector<uint8_t> paused = Frame("paused");
    ASSERT_TRUE(m_Session->IsPaused());
    const Box pause = BoxOf(Bar()->GetPauseButton());
    EXPECT_GT(DiffersInside(running, paused, pause), pause.Area() / 2);
    // The toggled icon tint (1, 0.85, 0.25) shows only while paused.
    EXPECT_EQ(Tinted(running, pause), 0);
    EXPECT_GT(Tinted(paused, pause), pause.Area() / 8);
}

}  // namespace
