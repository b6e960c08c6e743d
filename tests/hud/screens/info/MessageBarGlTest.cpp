// The message bar as the player sees it, on a headless GL screen of 960 x 640: drawn in its
// box at the bottom centre and nowhere else. The frames are saved beside the test binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoMessage.h"
#include "tests/hud/screens/info/MessageHarness.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int W = 960, H = 640;

class MessageBarGl : public MessageHarness {
protected:
    MessageBarGl() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = W;
        m_Options.m_ScreenHeight = H;
    }
    // A frame drawn over black after a few more, rows top to bottom.
    std::vector<uint8_t> Frame(const char* name) {
        return FrameOverBlack(std::string(PW_TEST_BINARY_DIR) + "/MessageBarGl_" + name + ".png");
    }
};

TEST_F(MessageBarGl, TheBarIsDrawnInItsBottomCentreBoxOnly) {
    Hud()->GetResourceManager()->LoadResources();  // the built art, fonts and texts
    PlayPark();
    const std::vector<uint8_t> before = Frame("none");
    Hud()->ShowMessage(Message(4, 1, "The park's finances are healthy"));
    Frames(30);  // the slide in ends
    auto* bar = static_cast<::LoMessage*>(FindLayout(LAYOUT_MESSAGE));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetBar(), nullptr);
    const std::vector<uint8_t> shown = Frame("bar");
    ASSERT_EQ(before.size(), shown.size());

    MthVector2 min{0, 0}, max{0, 0};
    bar->GetBar()->GetClipBounds(&min, &max);
    const float s = Engine()->GetUIScale();
    // Bottom centre: 3 units left of the middle, 24 high, 16 up.
    EXPECT_NEAR((min.x + max.x) / 2.0f, W / 2.0f - 3.0f * s, 1.0f);
    EXPECT_NEAR((min.y + max.y) / 2.0f, 16.0f * s, 1.0f);
    EXPECT_NEAR(max.x - min.x, (W / s - 212.0f) * s, 1.0f);

    int inside = 0, outside = 0, area = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool in = x > min.x + 1 && x < max.x - 1 && y > min.y + 1 && y < max.y - 1;
            const bool near = x >= min.x - 1 && x <= max.x + 1 && y >= min.y - 1 && y <= max.y + 1;
            area += in;
            if (in)
                inside += FramePixelDiffers(before, shown, x, y);
            else if (!near)
                outside += FramePixelDiffers(before, shown, x, y);
        }
    EXPECT_GT(inside, area / 2);
    EXPECT_EQ(outside, 0);
}

// With the built font: a text taller than the bar makes the bar taller (its bottom
// kept up from the screen's edge); a change of screen size brings it back to one line's height.
TEST_F(MessageBarGl, ALongTextMakesTheBarTallerUntilTheScreenChanges) {
    Hud()->GetResourceManager()->LoadResources();
    PlayPark();
    // Wrapped lines and line breaks: more than a bar's height of text.
    std::string text;
    while (text.size() < 120)
        text += "A long message about the park and its guests. ";
    text += "\nSecond line\nThird line\nFourth line\nFifth line";
    Hud()->ShowMessage(Message(4, 0, text.c_str()));
    Frames(30);  // the slide in ends
    auto* bar = static_cast<::LoMessage*>(FindLayout(LAYOUT_MESSAGE));
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->GetText()->GetLineCount(), 1);
    const float tall = bar->GetBar()->GetHeight();
    EXPECT_GT(tall, 24.0f);
    // h + 4 high at y = h / 2 + 4: its bottom edge 2 units up.
    const float s = Engine()->GetUIScale();
    MthVector2 min{0, 0}, max{0, 0};
    bar->GetBar()->GetClipBounds(&min, &max);
    EXPECT_NEAR(min.y, 2.0f * s, 1.0f);
    EXPECT_NEAR(max.y - min.y, tall * s, 1.0f);

    HelixEngineConfig& config = Engine()->GetConfig();
    config.m_ScreenWidth = 900;
    Layouts()->OnScreenResized(900.0f, float(H), float(W), float(H));
    Frames(1);
    EXPECT_FLOAT_EQ(bar->GetBar()->GetHeight(), 24.0f);
    EXPECT_FLOAT_EQ(bar->GetBar()->GetWidth(), 900.0f / s - 212.0f);
    EXPECT_FLOAT_EQ(bar->GetText()->GetMaxWidth(), (900.0f / s - 212.0f - 8.0f - 20.0f) * s);
}

}  // namespace
