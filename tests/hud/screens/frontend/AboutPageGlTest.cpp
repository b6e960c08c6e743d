// The credits page as the player sees it, on a headless GL screen over the drawn fixture park
// with the built UI art: with insets at the sides, the backdrop leaves not one park pixel on the
// screen, outside the panel all is black, and closing shows the park again (under the main menu,
// which comes back). The frames are saved beside the test binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ScreenCover.h"
#include "game/paint/game_view_renderer.h"
#include "gui/GUIFrameView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoAboutPage.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

constexpr int W = HudHarness::SCREEN_WIDTH, H = HudHarness::SCREEN_HEIGHT;

struct AboutPageGl : ShownParkHarness {
    AboutPageGl() { UseRegisteredScreen(LAYOUT_ABOUT_PAGE); }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/AboutPageGl_" + name + ".png");
    }
    bool Black(const std::vector<uint8_t>& frame, int x, int y) const {
        const uint8_t* p = FramePixel(frame, x, y);
        return p[0] < 3 && p[1] < 3 && p[2] < 3;
    }
};

TEST_F(AboutPageGl, TheBackdropLeavesNoParkPixelAndClosingShowsTheParkAgain) {
    Engine()->GetConfig().m_SafeAreaLeft = 60;
    Engine()->GetConfig().m_SafeAreaRight = 60;
    ASSERT_NO_FATAL_FAILURE(ShowPark());
    Hud()->GetResourceManager()->LoadResources();
    const std::vector<uint8_t> park = Frame("park");
    int lit = 0;
    for (int y = 0; y < H; y += 4)
        for (int x = 0; x < W; x += 4)
            lit += !Black(park, x, y);
    ASSERT_GT(lit, (W / 4) * (H / 4) / 2);

    auto* page = static_cast<LoAboutPage*>(Layouts()->OpenLayout(LAYOUT_ABOUT_PAGE, false));
    ASSERT_NE(page, nullptr);
    const std::vector<uint8_t> shown = Frame("page");
    MthVector2 lo{0, 0}, hi{0, 0};
    page->GetFrame().m_Panel->GetClipBounds(&lo, &hi);
    EXPECT_NEAR(lo.x, 60.0f, 1.0f);
    EXPECT_NEAR(hi.x, W - 60.0f, 1.0f);
    // Outside the panel (a pixel's margin for its edge) every pixel is black; inside it none
    // is the park's.
    int outside = 0, black = 0, inside = 0, parkShowing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (x < int(lo.x) - 1 || x > int(hi.x) || y < int(lo.y) - 1 || y > int(hi.y)) {
                ++outside;
                black += Black(shown, x, y);
            } else if (!Black(park, x, y)) {
                ++inside;
                parkShowing += !FramePixelDiffers(park, shown, x, y);
            }
        }
    EXPECT_GT(outside, 2 * 55 * H);
    EXPECT_EQ(black, outside);
    ASSERT_GT(inside, W * H / 4);
    EXPECT_LT(parkShowing, inside / 200);

    ASSERT_TRUE(Tap("AboutPageClose"));
    Frames(1);
    EXPECT_EQ(FindLayout(LAYOUT_ABOUT_PAGE), nullptr);
    const std::vector<uint8_t> after = Frame("after");
    // The park as it was, but where the main menu came back over it.
    int same = 0;
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2)
            same += !FramePixelDiffers(park, after, x, y);
    EXPECT_GT(same, (W / 2) * (H / 2) * 3 / 4);
}

// The park's view is drawn only where the page's opaque panel leaves it to be seen: the frame
// is the one drawn with the whole park under the panel, byte for byte, over a magenta screen
// the frame need not clear.
TEST_F(AboutPageGl, TheParkUnderThePanelIsLeftOutAndTheFrameStaysTheSame) {
    ASSERT_NO_FATAL_FAILURE(ShowPark());
    Hud()->GetResourceManager()->LoadResources();
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_ABOUT_PAGE, false), nullptr);
    Wait(1.0f);  // opened and settled
    m_Session->SetPaused(true);
    Frames(2);
    const auto frame = [this](bool cut, const char* name, uint64_t* leftOut) {
        screen_cover_set_enabled(cut);
        Gl()->Fill(1.0f, 0.0f, 1.0f, 1.0f);
        const uint64_t before = g_GameViewRenderer->Counts().m_CoveredPixels;
        Frames(1);
        *leftOut = g_GameViewRenderer->Counts().m_CoveredPixels - before;
        screen_cover_set_enabled(true);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/AboutPageGl_" + name + ".png");
    };
    ASSERT_NE(g_GameViewRenderer, nullptr);
    uint64_t wholeLeftOut = 0, cutLeftOut = 0;
    const std::vector<uint8_t> whole = frame(false, "park_whole", &wholeLeftOut);
    const std::vector<uint8_t> cut = frame(true, "park_cut", &cutLeftOut);
    EXPECT_EQ(wholeLeftOut, 0u);
    EXPECT_GT(cutLeftOut, uint64_t(W) * H / 4);
    ASSERT_EQ(whole.size(), cut.size());
    size_t differ = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        differ += whole[i] != cut[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u);
}

}  // namespace
