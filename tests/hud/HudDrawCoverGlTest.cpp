// Four windows over a played park with the built UI art: drawn with covered widgets and frame
// parts left out, draws joined, opaque draws without blending, the map's one-colour box plain
// and its picture only over the park, the frame is the same, byte for byte, as drawn widget by widget with every draw
// blended and every map draw through the palette. The frames are kept beside the test binary
// (HudDrawCoverGl_*.png). Drawn in a window of a display (the test hud_window_frame_xvfb runs it
// under its own X server), the frame is the one drawn off screen but for a rounding step: what
// the player sees is what the frame tests read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/GLUtils.h"
#include "engine/iPhoneEAGLView.h"
#include "game/paint/game_view_renderer.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "platform/host/HostDrawable.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

namespace {

struct HudDrawCoverGl : PlayedParkHarness {
    HudDrawCoverGl() {
        m_Options.m_Gl = true;
        StubMainBarsAndWindows();
    }
    // One frame, drawn with the cover pass on or off over a screen filled with magenta (the
    // frame need not clear it, so nothing of the last frame shows through); its GL draws counted.
    std::vector<uint8_t> Frame(bool leaveOut, const char* name, GLDrawStats* draws) {
        Gui()->SetLeaveOutCovered(leaveOut);
        if (g_GameViewRenderer != nullptr)
            g_GameViewRenderer->SetShortcuts(leaveOut);
        Gl()->Fill(1.0f, 0.0f, 1.0f, 1.0f);
        *draws = GLDrawStats{};
        gl_utils_set_draw_stats(draws);
        Frames(1);
        gl_utils_set_draw_stats(nullptr);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/HudDrawCoverGl_" + name + ".png");
    }
    // The played park, paused, with the four windows open and settled.
    void FourWindows() {
        StartPlayedPark(false);
        m_Session->SetPaused(true);
        Hud()->GetResourceManager()->LoadResources();
        for (int type : {LAYOUT_LIST_RIDE, LAYOUT_LIST_GUEST, LAYOUT_FINANCE, LAYOUT_MAP})
            ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr) << type;
        Wait(3.0f);  // opened, slid in and settled
    }
    // The pixels that differ between two frames, and their box (rows from the top).
    static std::string Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
        if (a.size() != b.size())
            return "frames of different sizes";
        int count = 0, x0 = width, y0 = 1 << 30, x1 = -1, y1 = -1;
        for (size_t i = 0; i < a.size(); i += 4) {
            if (std::memcmp(&a[i], &b[i], 4) == 0)
                continue;
            const int p = int(i / 4), x = p % width, y = p / width;
            ++count;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        if (count == 0)
            return "";
        return std::to_string(count) + " pixels in " + std::to_string(x0) + "," + std::to_string(y0) + " .. " +
               std::to_string(x1) + "," + std::to_string(y1);
    }
};

}  // namespace

TEST_F(HudDrawCoverGl, FourWindowsDrawTheSamePixelsWithCoveredPartsLeftOut) {
    FourWindows();
    GLDrawStats before, covered, after;  // GL draws of each frame
    const std::vector<uint8_t> all = Frame(false, "all", &before);
    EXPECT_EQ(Gui()->GetCoveredDraws() + Gui()->GetCutDraws() + Gui()->GetCoveredParts(), 0);
    ASSERT_NE(g_GameViewRenderer, nullptr);
    const int plainFills = g_GameViewRenderer->Counts().m_PlainFills;
    const std::vector<uint8_t> light = Frame(true, "covered_left_out", &covered);
    // The map's box of one colour drawn as that colour, its image unblended.
    EXPECT_GT(g_GameViewRenderer->Counts().m_PlainFills, plainFills);
    const int left = Gui()->GetCoveredDraws(), cut = Gui()->GetCutDraws(), parts = Gui()->GetCoveredParts();
    const int holes = Gui()->GetHoleCuts();
    const std::vector<uint8_t> again = Frame(false, "all_again", &after);
    ASSERT_FALSE(all.empty());
    const int width = Engine()->GetConfig().m_ScreenWidth;
    // The scene stands still between the frames, so any difference is the drawing's.
    EXPECT_EQ(Differences(all, again, width), "") << "the scene moved between frames";
    // Windows over windows: whole widgets left out, others cut, frames drawn without parts.
    EXPECT_GT(left, 0);
    EXPECT_GT(cut, 0);
    EXPECT_GT(parts, 0);
    EXPECT_LT(covered.m_Draws, before.m_Draws);
    // Window panels and opaque pictures drawn with blending off, only in the light frame.
    EXPECT_EQ(before.m_OpaqueDraws, 0u);
    EXPECT_GT(covered.m_OpaqueDraws, 0u);
    EXPECT_GT(covered.m_OpaquePixels, covered.m_Pixels / 4);
    // Panel centres of one colour drawn plain, and window bodies drawn around the panels over them.
    EXPECT_EQ(before.m_OneColourPixels, 0u);
    EXPECT_GT(covered.m_OneColourPixels, covered.m_OpaquePixels / 4);
    EXPECT_GT(holes, 0);
    EXPECT_EQ(Differences(all, light, width), "");
}

TEST_F(HudDrawCoverGl, FourWindowsInAWindowAreTheFrameDrawnOffScreen) {
    const char* window = std::getenv("PW_TEST_WINDOW");
    if (window == nullptr || std::strcmp(window, "1") != 0 || !host::display_available())
        GTEST_SKIP() << "drawn in a window only under a display of its own (hud_window_frame_xvfb)";
    FourWindows();
    GLDrawStats offDraws, windowDraws;
    const std::vector<uint8_t> off = Frame(true, "off_screen", &offDraws);
    HudHarnessOptions options = m_Options;
    options.m_Window = true;
    Restart(options);
    ASSERT_EQ(Gl()->View()->GetContext()->GetKind(), host::DrawableKind::Window);
    // Neither frame buffer has a depth buffer: a rasteriser may round blends differently with one.
    EXPECT_FALSE(Gl()->View()->GetContext()->HasBuiltInDepth());
    FourWindows();
    const std::vector<uint8_t> shown = Frame(true, "window", &windowDraws);
    ASSERT_FALSE(off.empty());
    ASSERT_EQ(off.size(), shown.size());
    // The same draws, opaque ones among them, and the same picture: the window's blue-first
    // pixels take the software rasteriser's fixed-point path, which rounds some products a step
    // apart from the off-screen frame's, and nothing more.
    EXPECT_EQ(windowDraws.m_Draws, offDraws.m_Draws);
    EXPECT_GT(windowDraws.m_OpaqueDraws, 0u);
    int stepApart = 0, further = 0;
    for (size_t i = 0; i < off.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c)
            most = std::max(most, std::abs(int(off[i + c]) - int(shown[i + c])));
        stepApart += most == 1 ? 1 : 0;
        further += most > 1 ? 1 : 0;
    }
    EXPECT_EQ(further, 0);
    EXPECT_LT(stepApart, int(off.size() / 4) / 20);
}
