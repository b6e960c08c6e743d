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
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/common/BuildBarCommon.h"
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

    // A played park paused with its bars as HudGame opens them (the drawn session keeps its own
    // status) and the park's window open over them.
    void PlayWithParkWindow(HudLayout** window) {
        ASSERT_TRUE(BuildTestPark());
        ASSERT_NO_FATAL_FAILURE(load_built_sprite_data(m_SpriteData));
        ASSERT_NO_FATAL_FAILURE(DrawPark());
        Hud()->GetResourceManager()->LoadResources();
        StartPlayedPark(false);
        ASSERT_NE(g_HudGame, nullptr);
        for (int type : {LAYOUT_MAIN01, LAYOUT_MAIN02}) {
            if (FindLayout(type) == nullptr) {
                ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr) << type;
            }
        }
        m_Session->SetPaused(true);
        const Locator park = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator;
        *window = g_HudGame->OpenParkInfo(park, 0);
        ASSERT_NE(*window, nullptr);
        Frames(30);
    }

    // Every widget drawn lies inside the window (a list's rows only inside their list).
    void ExpectEveryWidgetInside(int width, int height) {
        const CensusBox window{0.0f, 0.0f, float(width), float(height)};
        int drawn = 0;
        for (const CensusWidget& w : census_widgets(Gui())) {
            if (!w.m_Shows)
                continue;
            ++drawn;
            EXPECT_TRUE(window.Holds(w.m_Box, 1.0f)) << w.m_Name << " " << w.m_Subject << " " << w.m_Box.Text();
        }
        EXPECT_GT(drawn, 20);
    }
};

}  // namespace

TEST_F(HudResizeGl, TheHudAndTheParkViewFollowTheWindowThroughEachSize) {
    HudLayout* parkWindow = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayWithParkWindow(&parkWindow));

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

        ExpectEveryWidgetInside(size.m_Width, size.m_Height);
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

namespace {

// A window opened without --screen-scale, at 2560 x 1440 pixels: two pixels to a point.
struct HudRescaleGl : HudResizeGl {
    HudRescaleGl() {
        m_Options.m_ScreenWidth = 2560;
        m_Options.m_ScreenHeight = 1440;
        m_Options.m_ScreenScale = 2;
        m_Options.m_ScaleFollowsSize = true;
    }
};

CensusBox clip_box(GUIObject* widget) {
    MthVector2 min{0, 0}, max{0, 0};
    widget->GetClipBounds(&min, &max);
    return CensusBox{min.x, min.y, max.x, max.y};
}

}  // namespace

TEST_F(HudRescaleGl, ResizedAcrossTheDoubleSizeTheHudTakesTheScaleOfEachSizeAndKeepsWhatIsOpen) {
    HudLayout* parkWindow = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayWithParkWindow(&parkWindow));
    ASSERT_EQ(Engine()->GetConfig().m_ContentScale, 2.0f);
    const float startScale = Engine()->GetUIScale();
    GUIObject* root = parkWindow->GetRoot();
    ASSERT_NE(root, nullptr);
    // The window's size in the HUD's own units, which the scale does not change.
    const CensusBox startBox = clip_box(root);
    const GameView* view = g_GameInterface->GetViewList()->View(0);
    ASSERT_NE(view, nullptr);
    const int centreX = view->m_CentreX, centreY = view->m_CentreY;
    const int zoom = view->m_ZoomLevel, step = view->m_ZoomStep;

    struct Size {
        int m_Width, m_Height;
        float m_ContentScale;
    };
    // Down across the threshold, back up, across it on one side only, and back.
    for (const Size size : {Size{1280, 720, 1.0f}, Size{2560, 1440, 2.0f}, Size{2559, 1440, 1.0f},
                            Size{2560, 1440, 2.0f}, Size{1920, 1080, 1.0f}}) {
        SCOPED_TRACE(std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height));
        ASSERT_TRUE(Gl()->View()->ResizeAsWindow(size.m_Width, size.m_Height));
        Frames(30);
        EXPECT_EQ(Engine()->GetConfig().m_ContentScale, size.m_ContentScale);
        EXPECT_EQ(Engine()->GetUIScale(), startScale / 2.0f * size.m_ContentScale);
        // A side of odd pixels at two to a point loses its last pixel, as a window's does.
        const int width = size.m_Width / int(size.m_ContentScale) * int(size.m_ContentScale);
        const int height = size.m_Height / int(size.m_ContentScale) * int(size.m_ContentScale);
        EXPECT_EQ(Width(), width);
        EXPECT_EQ(Height(), height);
        EXPECT_EQ(Hud()->GetScreenWidth(), width);
        EXPECT_EQ(Hud()->GetScreenHeight(), height);
        const float s = Engine()->GetUIScale();

        ExpectEveryWidgetInside(width, height);
        // The park bar's corner controls stand at the window's corner, at the scale's size.
        for (const char* id : {"Main01Map", "Main01Pause"}) {
            GUIObject* widget = Widget(id);
            ASSERT_NE(widget, nullptr) << id << "\n" << DumpWidgets();
            const CensusBox box = clip_box(widget);
            EXPECT_GT(box.m_X1, float(width) - 12.0f * s) << id;
        }
        // The corner's art at the density of the scale: doubled where a unit takes four pixels.
        auto* rotate = GUIButtonIcon::FromObject(Widget("Main01RotateRight"));
        ASSERT_NE(rotate, nullptr);
        const GUIButtonIcon::StateRecord* look = rotate->GetRecord(rotate->GetCurrentState());
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->m_Region, s > 2.0f ? 276 : BUILD_BAR_ROTATE_RIGHT_ICON);
        EXPECT_EQ(look->m_BackRegion, s > 2.0f ? 278 : 203);
        // The park window is still open, as large in the HUD's units as it was, and inside.
        ASSERT_EQ(FindLayout(LAYOUT_INFO_PARK), parkWindow);
        const CensusBox box = clip_box(root);
        EXPECT_NEAR(box.Width() / s, startBox.Width() / startScale, 1.0f);
        EXPECT_NEAR(box.Height() / s, startBox.Height() / startScale, 1.0f);
        EXPECT_TRUE((CensusBox{0.0f, 0.0f, float(width), float(height)}.Holds(box, 1.0f))) << box.Text();
        // The park view looks where it did, as near.
        EXPECT_EQ(view->m_CentreX, centreX);
        EXPECT_EQ(view->m_CentreY, centreY);
        EXPECT_EQ(view->m_ZoomLevel, zoom);
        EXPECT_EQ(view->m_ZoomStep, step);
        EXPECT_EQ(view->m_RequestedWidth, width);
        EXPECT_EQ(view->m_RequestedHeight, height);
        Frame(std::string("rescaled_") + std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height));
    }
}
