// The window resized under a played park, on a headless GL harness whose frame buffer takes
// each new size as a desktop window's does: the engine's screen, the HUD's layout and the park
// view follow it, every widget stays inside the window, and the park is drawn over all of it
// (no band left from the first size, no stretch). The frames are kept beside the test binary
// (HudResizeGl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/iPhoneEAGLView.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "platform/host/PngFile.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

namespace {

struct HudResizeGl : ParkDrawnUnder<PlayedParkHarness> {
    HudResizeGl() { m_Options.m_Gl = true; }
    std::vector<uint8_t> m_SpriteData;

    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }

    // The frame at the screen's present size, rows bottom up as the census reads them.
    CensusFrame Frame(const std::string& name) {
        Frames(3);
        CensusFrame f;
        f.m_Width = Width();
        f.m_Height = Height();
        EXPECT_TRUE(Gl()->ReadPixels(f.m_Rgba));
        std::string error;
        host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/HudResizeGl_" + name + ".png", f.m_Rgba.data(),
                             f.m_Rgba.size(), f.m_Width, f.m_Height, false, &error);
        return f;
    }
};

}  // namespace

TEST_F(HudResizeGl, TheHudAndTheParkViewFollowTheWindowThroughEachSize) {
    ASSERT_TRUE(BuildTestPark());
    ASSERT_NO_FATAL_FAILURE(load_built_sprite_data(m_SpriteData));
    ASSERT_NO_FATAL_FAILURE(DrawPark());
    Hud()->GetResourceManager()->LoadResources();
    StartPlayedPark(false);
    ASSERT_NE(g_HudGame, nullptr);
    // The bars as HudGame opens them for a played park (the drawn session keeps its own status).
    for (int type : {LAYOUT_MAIN01, LAYOUT_MAIN02}) {
        if (FindLayout(type) == nullptr) {
            ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr) << type;
        }
    }
    m_Session->SetPaused(true);
    // A window over the park as well as the bars.
    const Locator park = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator;
    ASSERT_NE(g_HudGame->OpenParkInfo(park, 0), nullptr);
    Frames(30);

    struct Size {
        int m_Width, m_Height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 780}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height));
        if (size.m_Width != Width() || size.m_Height != Height()) {
            ASSERT_TRUE(Gl()->View()->Resize(size.m_Width, size.m_Height));
        }
        Frames(30);
        Gui()->RefreshAllLayouts(true);
        EXPECT_EQ(Width(), size.m_Width);
        EXPECT_EQ(Height(), size.m_Height);
        EXPECT_EQ(Hud()->GetScreenWidth(), size.m_Width);
        EXPECT_EQ(Hud()->GetScreenHeight(), size.m_Height);

        // Every widget drawn lies inside the window (a list's rows only inside their list).
        const CensusBox window{0.0f, 0.0f, float(size.m_Width), float(size.m_Height)};
        int drawn = 0;
        for (const CensusWidget& w : census_widgets(Gui())) {
            if (!w.m_Shows)
                continue;
            ++drawn;
            EXPECT_TRUE(window.Holds(w.m_Box, 1.0f)) << w.m_Name << " " << w.m_Box.Text();
        }
        EXPECT_GT(drawn, 20);
        // The corner controls stand at the window's own corners.
        for (const char* id : {"Main01Map", "Main01Pause"}) {
            GUIObject* widget = Widget(id);
            ASSERT_NE(widget, nullptr) << id << "\n" << DumpWidgets();
            MthVector2 min{0, 0}, max{0, 0};
            widget->GetClipBounds(&min, &max);
            EXPECT_GT(max.x, float(size.m_Width) - 24.0f) << id;
        }

        // The park view is the window's size, and the park covers the window: no black band
        // along the right or the top, where the first size ended.
        const GameView* view = g_GameInterface->GetViewList()->View(0);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_RequestedWidth, size.m_Width);
        EXPECT_EQ(view->m_RequestedHeight, size.m_Height);
        const CensusFrame frame = Frame(std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height));
        int black = 0, probed = 0;
        for (int y = size.m_Height / 8; y < size.m_Height * 7 / 8; y += 7)
            for (int x : {size.m_Width - 2, size.m_Width * 3 / 4}) {
                const uint8_t* p = frame.At(x, y);
                ASSERT_NE(p, nullptr);
                ++probed;
                black += p[0] < 8 && p[1] < 8 && p[2] < 8 ? 1 : 0;
            }
        EXPECT_LT(black, probed / 10) << "the park is drawn out to the right edge";
    }
}
