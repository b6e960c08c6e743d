// The desktop window as a high-density screen: a large window draws two pixels to a point, so
// the engine's content scale, and with it the UI scale, double while the screen keeps the
// points of a 720p one; the mouse, in the window's pixels, lands on what is drawn under it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "gui/GUIManager.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "platform/IPhoneDeviceUtils.h"
#include "platform/host/HostDrawable.h"
#include "tests/support/TouchScript.h"

namespace {

TEST(HostScreenScale, TheKeyWindowTakesItsScaleFromItsSizeUnlessOneIsAsked) {
    using host::DrawableKind;
    struct Case {
        DrawableKind m_Kind;
        int m_PixelWidth, m_PixelHeight, m_Asked;
        int m_Scale, m_Width, m_Height;
    };
    const Case cases[] = {
        {DrawableKind::Window, 2560, 1440, 0, 2, 1280, 720},
        {DrawableKind::Window, 3840, 2160, 0, 2, 1920, 1080},
        {DrawableKind::Window, 1920, 1080, 0, 1, 1920, 1080},
        {DrawableKind::Window, 1280, 720, 0, 1, 1280, 720},
        // Twice 720p both ways, not one of them.
        {DrawableKind::Window, 2560, 1439, 0, 1, 2560, 1439},
        {DrawableKind::Window, 2559, 1600, 0, 1, 2559, 1600},
        // An odd side loses its last pixel: the surface is whole points.
        {DrawableKind::Window, 2561, 1441, 0, 2, 1280, 720},
        // The player's scale holds both ways.
        {DrawableKind::Window, 2560, 1440, 1, 1, 2560, 1440},
        {DrawableKind::Window, 1920, 1080, 2, 2, 960, 540},
        {DrawableKind::Window, 1920, 1080, 3, 3, 640, 360},
        // A scale out of range is not taken.
        {DrawableKind::Window, 1920, 1080, 7, 1, 1920, 1080},
        // Off screen (headless runs, the harnesses) a point is a pixel unless asked.
        {DrawableKind::Offscreen, 2560, 1440, 0, 1, 2560, 1440},
        {DrawableKind::Offscreen, 2560, 1440, 2, 2, 1280, 720},
        {DrawableKind::Window, 1, 1, 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        const host::KeyWindow w = host::key_window_for(c.m_Kind, c.m_PixelWidth, c.m_PixelHeight, c.m_Asked);
        SCOPED_TRACE(testing::Message() << c.m_PixelWidth << " x " << c.m_PixelHeight << " asked " << c.m_Asked);
        EXPECT_EQ(w.kind, c.m_Kind);
        EXPECT_EQ(w.screenScale, c.m_Scale);
        EXPECT_EQ(w.width, c.m_Width);
        EXPECT_EQ(w.height, c.m_Height);
        EXPECT_EQ(w.deviceType, host::KeyWindow{}.deviceType);
        // A window's scale chosen from its size is chosen again at each resize.
        const bool asked = c.m_Asked >= 1 && c.m_Asked <= host::SCREEN_SCALE_LARGEST;
        EXPECT_EQ(w.scaleFollowsSize, c.m_Kind == DrawableKind::Window && !asked);
    }
}

// An engine whose view is an off-screen surface of the key window's points at its scale.
class ScaledEngine {
public:
    explicit ScaledEngine(const host::KeyWindow& window) {
        host::key_window_set(window);
        const HelixEngineConfig startup = helix_startup_config();
        m_Engine = std::make_unique<HelixEngineiPhone>(&startup);
        if (View() != nullptr)
            View()->LayoutSubviews();
    }
    ~ScaledEngine() {
        m_Engine.reset();
        host::key_window_set(host::KeyWindow{});
    }
    HelixEngineiPhone* Engine() const { return m_Engine.get(); }
    iPhoneEAGLView* View() const { return m_Engine->GetView(); }

private:
    std::unique_ptr<HelixEngineiPhone> m_Engine;
};

struct Measured {
    float m_ContentScale = 0.0f, m_UIScale = 0.0f;
    int m_ScreenWidth = 0, m_ScreenHeight = 0;  // pixels
    int m_PointWidth = 0, m_PointHeight = 0;
    int m_PixelWidth = 0, m_PixelHeight = 0;  // the surface's
};

Measured measure(int pixelWidth, int pixelHeight, int asked) {
    // As the game opens its window, on a surface that needs no display.
    host::KeyWindow window = host::key_window_for(host::DrawableKind::Window, pixelWidth, pixelHeight, asked);
    window.kind = host::DrawableKind::Offscreen;
    ScaledEngine e(window);
    Measured m;
    if (e.View() == nullptr) {
        ADD_FAILURE() << "no view for " << pixelWidth << " x " << pixelHeight;
        return m;
    }
    const HelixEngineConfig& config = e.Engine()->GetConfig();
    m.m_ContentScale = config.m_ContentScale;
    m.m_UIScale = e.Engine()->GetUIScale();
    m.m_ScreenWidth = config.m_ScreenWidth;
    m.m_ScreenHeight = config.m_ScreenHeight;
    const host::HostDrawable* surface = e.View()->GetContext();
    m.m_PointWidth = surface->GetPointWidth();
    m.m_PointHeight = surface->GetPointHeight();
    m.m_PixelWidth = surface->GetPixelWidth();
    m.m_PixelHeight = surface->GetPixelHeight();
    return m;
}

TEST(HostScreenScale, ALargeWindowDoublesTheContentAndUIScalesOverTheSamePoints) {
    struct Case {
        int m_Width, m_Height, m_Asked;
        float m_ContentScale;
        int m_PointWidth, m_PointHeight;
    };
    const Case cases[] = {
        {2560, 1440, 0, 2.0f, 1280, 720},
        {1920, 1080, 0, 1.0f, 1920, 1080},
        {2560, 1440, 1, 1.0f, 2560, 1440},
        {1920, 1080, 2, 2.0f, 960, 540},
    };
    const Measured base = measure(1280, 720, 0);
    ASSERT_EQ(base.m_ContentScale, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Width << " x " << c.m_Height << " asked " << c.m_Asked);
        const Measured m = measure(c.m_Width, c.m_Height, c.m_Asked);
        EXPECT_EQ(m.m_ContentScale, c.m_ContentScale);
        // The engine's rule for the window's device type, times the content scale.
        EXPECT_EQ(m.m_UIScale, base.m_UIScale * c.m_ContentScale);
        EXPECT_EQ(m.m_PointWidth, c.m_PointWidth);
        EXPECT_EQ(m.m_PointHeight, c.m_PointHeight);
        // The frame buffer and the engine's screen stay at the window's full pixels, which
        // hold as many widget units as the 720p window's do.
        EXPECT_EQ(m.m_PixelWidth, c.m_Width);
        EXPECT_EQ(m.m_PixelHeight, c.m_Height);
        EXPECT_EQ(m.m_ScreenWidth, c.m_Width);
        EXPECT_EQ(m.m_ScreenHeight, c.m_Height);
        EXPECT_EQ(float(m.m_ScreenWidth) / m.m_UIScale, float(c.m_PointWidth) / base.m_UIScale);
        EXPECT_EQ(float(m.m_ScreenHeight) / m.m_UIScale, float(c.m_PointHeight) / base.m_UIScale);
    }
}

// A window opened at `pixelWidth` x `pixelHeight` (scale `asked`, 0 for none), resized to
// each size as a window's user resizes it; on a surface that needs no display.
class HostScreenScaleResize : public ::testing::Test {
protected:
    void Open(int pixelWidth, int pixelHeight, int asked) {
        host::KeyWindow window = host::key_window_for(host::DrawableKind::Window, pixelWidth, pixelHeight, asked);
        window.kind = host::DrawableKind::Offscreen;
        m_Engine.reset();  // one engine at a time
        m_Engine = std::make_unique<ScaledEngine>(window);
        ASSERT_NE(m_Engine->View(), nullptr);
    }
    struct Size {
        int m_Width, m_Height;
        float m_ContentScale;
        int m_PointWidth, m_PointHeight;
    };
    void ResizeThrough(const std::vector<Size>& sizes) {
        HelixEngineiPhone* engine = m_Engine->Engine();
        const float perContent = engine->GetUIScale() / engine->GetConfig().m_ContentScale;
        for (const Size& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.m_Width << " x " << size.m_Height);
            ASSERT_TRUE(m_Engine->View()->ResizeAsWindow(size.m_Width, size.m_Height));
            const HelixEngineConfig& config = engine->GetConfig();
            EXPECT_EQ(config.m_ContentScale, size.m_ContentScale);
            EXPECT_EQ(m_Engine->View()->GetContentScaleFactor(), size.m_ContentScale);
            EXPECT_EQ(IPhoneDeviceUtils::GetMainScreenScale(), size.m_ContentScale);
            EXPECT_EQ(engine->GetUIScale(), perContent * size.m_ContentScale);
            const host::HostDrawable* surface = m_Engine->View()->GetContext();
            EXPECT_EQ(surface->GetPointWidth(), size.m_PointWidth);
            EXPECT_EQ(surface->GetPointHeight(), size.m_PointHeight);
            // The engine's screen is the whole points' pixels.
            EXPECT_EQ(config.m_ScreenWidth, int(float(size.m_PointWidth) * size.m_ContentScale));
            EXPECT_EQ(config.m_ScreenHeight, int(float(size.m_PointHeight) * size.m_ContentScale));
        }
    }
    void TearDown() override { m_Engine.reset(); }

    std::unique_ptr<ScaledEngine> m_Engine;
};

TEST_F(HostScreenScaleResize, AWindowResizedAcrossTheDoubleSizeTakesTheScaleOfEachSize) {
    ASSERT_NO_FATAL_FAILURE(Open(2560, 1440, 0));
    ASSERT_EQ(m_Engine->Engine()->GetConfig().m_ContentScale, 2.0f);
    ResizeThrough({{1280, 720, 1.0f, 1280, 720},
                   {2560, 1440, 2.0f, 1280, 720},
                   {2559, 1440, 1.0f, 2559, 1440},
                   {2561, 1441, 2.0f, 1280, 720},
                   {1920, 1080, 1.0f, 1920, 1080},
                   {3840, 2160, 2.0f, 1920, 1080}});
}

TEST_F(HostScreenScaleResize, AWindowOpenedSmallGrowsIntoTheDoubleScale) {
    ASSERT_NO_FATAL_FAILURE(Open(1280, 720, 0));
    ASSERT_EQ(m_Engine->Engine()->GetConfig().m_ContentScale, 1.0f);
    ResizeThrough({{2560, 1440, 2.0f, 1280, 720}, {1280, 720, 1.0f, 1280, 720}});
}

TEST_F(HostScreenScaleResize, TheScaleAskedForHoldsAtEverySize) {
    for (int asked : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "asked " << asked);
        ASSERT_NO_FATAL_FAILURE(Open(2560, 1440, asked));
        const float c = float(asked);
        ResizeThrough({{1280, 720, c, 1280 / asked, 720 / asked}, {3840, 2160, c, 3840 / asked, 2160 / asked}});
    }
}

class HostScreenScaleInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        m_VideoUp = true;
        host::KeyWindow window = host::key_window_for(host::DrawableKind::Offscreen, 2560, 1440, 2);
        m_Engine = std::make_unique<ScaledEngine>(window);
        ASSERT_NE(m_Engine->View(), nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        m_Engine.reset();
        if (m_VideoUp)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The left button down and up at (x, y) of the window's pixels, top left origin.
    void Click(int x, int y) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            iPhoneEAGLView* view = m_Engine->View();
            EXPECT_TRUE(view->GetContext()->DispatchEvents(*view));
            m_Engine->Engine()->Update(1.0f / 60.0f);
        }
    }

    std::unique_ptr<ScaledEngine> m_Engine;
    bool m_VideoUp = false;
};

TEST_F(HostScreenScaleInput, AClickAtAPixelLandsOnTheWidgetDrawnThere) {
    HelixEngineiPhone* engine = m_Engine->Engine();
    GUIManager* gui = engine->GetGUIManager();
    ASSERT_NE(gui, nullptr);
    // A widget in the lower left quarter of the screen, laid out in scaled units.
    GUIView* view = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
    ASSERT_NE(view, nullptr);
    view->SetSize(80.0f, 60.0f);
    view->SetPositionXY(100.0f, 80.0f);
    view->SetCanCollide(true);
    gui->Update(1.0f / 60.0f);
    MthVector2 low, high;
    view->GetBounds(&low, &high, false);
    ASSERT_EQ(engine->GetConfig().m_ContentScale, 2.0f);
    const float s = engine->GetUIScale();
    // Drawn at the UI scale in the 2560 x 1440 pixels, from the bottom left.
    EXPECT_NEAR(high.x - low.x, 80.0f * s, 0.5f);
    EXPECT_NEAR(high.y - low.y, 60.0f * s, 0.5f);
    const int cx = int((low.x + high.x) / 2.0f), cy = int((low.y + high.y) / 2.0f);
    ASSERT_LT(high.x, 1280.0f) << "the widget must lie where a click read as points would miss it";
    ASSERT_LT(high.y, 720.0f);

    TouchScript script(engine);
    // The window's pixels from the top left; the pointer lands where the widget is drawn.
    Click(cx, 1440 - cy);
    EXPECT_NEAR(engine->GetPointerPosition().x, float(cx), 1.0f);
    EXPECT_NEAR(engine->GetPointerPosition().y, float(cy), 1.0f);
    const std::vector<int> pressed = {GUI_EVENT_TOUCH_ENTER, GUI_EVENT_PRESS, GUI_EVENT_RELEASE, GUI_EVENT_TOUCH_LEAVE};
    EXPECT_EQ(script.Types(view), pressed);

    // Its point, read as a pixel, is elsewhere: nothing there.
    script.Clear();
    Click(cx / 2, 1440 - cy / 2);
    EXPECT_TRUE(script.Types(view).empty());
}

}  // namespace
