// The launch before the engine, drawn headlessly: the still while the video plays, its fade
// over the dissolve, black without a picture, and the window handed to the engine's view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "platform/app/AppShell.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/LaunchScreen.h"
#include "platform/host/PngFile.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

namespace {

// The frame has a 4:3 shape. The stills below are sized against it: 32x24 has the same shape and
// fills it, while 64x16 is wider and leaves bands above and below.
constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;

struct Pixel {
    int r, g, b;
};

class LaunchVideoGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Drawable.Create(host::DrawableKind::Offscreen, WIDTH, HEIGHT, 2));
        // At reads back presented frames, so capture has to be on before a test draws its first
        // one.
        m_Drawable.SetCaptureOnPresent(true);
    }
    // A picture of one colour, `width` x `height`.
    std::string Still(int width, int height) {
        std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
        // Four bytes a pixel: red, green, blue, then full alpha. The three colours differ, so a
        // mix-up of channels on the way to the screen would show.
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = 200;
            rgba[i + 1] = 40;
            rgba[i + 2] = 80;
            rgba[i + 3] = 255;
        }
        const std::string path = m_Dir.File("video/main_screen.png");
        // The empty file is written first so that the video folder exists when the PNG goes into
        // it.
        EXPECT_TRUE(m_Dir.Write("video/.keep", ""));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(host::png_write_rgba(path, rgba.data(), rgba.size(), width, height, false));
        return path;
    }
    // The last presented frame's pixel, (x, y) from the top left.
    Pixel At(int x, int y) const {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!m_Drawable.GetPresentedFrame(rgba, w, h) || x >= w || y >= h)
            return {-1, -1, -1};
        // Rows are packed with the top one first, four bytes a pixel: in a frame 64 wide, (32, 24)
        // starts at byte (24 * 64 + 32) * 4 = 6272.
        const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static void ExpectNear(Pixel got, int r, int g, int b) {
        // Three steps either way leave room for rounding in scaling and blending, so a red of 100
        // passes from 97 to 103.
        EXPECT_NEAR(got.r, r, 3);
        EXPECT_NEAR(got.g, g, 3);
        EXPECT_NEAR(got.b, b, 3);
    }

    TempDir m_Dir;
    host::HostDrawable m_Drawable;
};

}  // namespace

TEST_F(LaunchVideoGl, TheStillShowsWhileTheVideoPlaysAndFadesOverTheDissolve) {
    // Counts the calls of the shell's start-up function, which has to run exactly once by the end.
    int startUps = 0;
    AppShell shell([&] { ++startUps; });
    host::LaunchScreen screen;
    // At twice its size this still covers the whole frame, which is why the corner is checked
    // below as well as the middle.
    ASSERT_TRUE(screen.Open(m_Drawable, Still(32, 24)));
    EXPECT_TRUE(screen.HasStill());
    shell.ShowLaunchVideo("intro.mp4", 2.0f, true);
    AppLaunch launch(shell, &m_Drawable, screen);

    ASSERT_TRUE(launch.Frame(0.5f));
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Playing);
    ExpectNear(At(WIDTH / 2, HEIGHT / 2), 200, 40, 80);
    ExpectNear(At(0, 0), 200, 40, 80);
    // A key skips; half the dissolve later the still is at half its brightness.
    launch.OnHostKey(13, true, 0);
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Dissolving);
    ASSERT_TRUE(launch.Frame(AppShell::DISSOLVE_SECONDS / 2.0f));
    ExpectNear(At(WIDTH / 2, HEIGHT / 2), 100, 20, 40);
    // With the half already spent this comes to one and a half dissolves. The shell is then
    // Waiting, not yet Started, and the still has gone to black.
    ASSERT_TRUE(launch.Frame(AppShell::DISSOLVE_SECONDS));
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Waiting);
    ExpectNear(At(WIDTH / 2, HEIGHT / 2), 0, 0, 0);
    // Taken before the frame that starts the game, so the comparison at the end covers that very
    // frame.
    const int presented = m_Drawable.GetPresentCount();
    ASSERT_TRUE(launch.Frame(AppShell::WAIT_SECONDS));
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Started);
    EXPECT_EQ(startUps, 1);
    // Started, the launch draws no more: the engine's view owns the frames.
    EXPECT_EQ(m_Drawable.GetPresentCount(), presented);
}

TEST_F(LaunchVideoGl, AWiderStillIsFittedWithBlackAroundIt) {
    AppShell shell(nullptr);
    host::LaunchScreen screen;
    // Four times as wide as it is high, the still fills the width of 64 and only 16 of the 48
    // rows, 16 to 31. Row 24 is inside it; rows 2 and 45 are in the black bands.
    ASSERT_TRUE(screen.Open(m_Drawable, Still(64, 16)));
    shell.ShowLaunchVideo("intro.mp4", 2.0f, false);
    AppLaunch launch(shell, &m_Drawable, screen);
    ASSERT_TRUE(launch.Frame(0.1f));
    ExpectNear(At(WIDTH / 2, HEIGHT / 2), 200, 40, 80);
    ExpectNear(At(WIDTH / 2, 2), 0, 0, 0);
    ExpectNear(At(WIDTH / 2, HEIGHT - 3), 0, 0, 0);
    // The first launch cannot be skipped, by a click or a key.
    const host::HostTouch click{host::HostDrawable::MOUSE_TOUCH_ID, 10.0f, 10.0f};
    launch.OnHostTouches(host::TouchPhase::Began, &click, 1);
    launch.OnHostKey(32, true, 0);
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Playing);
}

TEST_F(LaunchVideoGl, WithoutAPictureTheLaunchIsBlack) {
    struct Case {
        const char* m_Name;
        std::string m_Content;
    };
    // An empty content means that the file is never made, so the first case has no file and the
    // second has one that is not a PNG. Open succeeds for both, and only HasStill tells that there
    // is no picture.
    const Case cases[] = {{"missing.png", ""}, {"junk.png", "not a picture"}};
    for (const Case& c : cases) {
        if (!c.m_Content.empty()) {
            ASSERT_TRUE(m_Dir.Write(c.m_Name, c.m_Content));
        }
        AppShell shell(nullptr);
        host::LaunchScreen screen;
        ASSERT_TRUE(screen.Open(m_Drawable, m_Dir.File(c.m_Name)));
        EXPECT_FALSE(screen.HasStill()) << c.m_Name;
        shell.ShowLaunchVideo("intro.mp4", 1.0f, true);
        AppLaunch launch(shell, &m_Drawable, screen);
        ASSERT_TRUE(launch.Frame(0.1f));
        ExpectNear(At(WIDTH / 2, HEIGHT / 2), 0, 0, 0);
    }
}

TEST(LaunchVideoWindowGl, TheEnginesViewTakesTheLaunchsDrawable) {
    const HelixEngineConfig config = app_shell_engine_config();
    auto drawable = std::make_unique<host::HostDrawable>();
    ASSERT_TRUE(drawable->Create(host::DrawableKind::Offscreen, WIDTH, HEIGHT, 2));
    // Ownership moves away on the next line, so this plain pointer is kept to compare with the
    // context that the view ends up with.
    host::HostDrawable* launchDrawable = drawable.get();
    host::prepared_drawable_set(std::move(drawable));
    {
        // The block ends this engine before the next drawable is prepared.
        HeadlessEngine engine(WIDTH, HEIGHT, &config);
        ASSERT_NE(engine.View(), nullptr);
        EXPECT_EQ(engine.View()->GetContext(), launchDrawable);
        EXPECT_FALSE(host::prepared_drawable_waiting());
    }
    // One of another size is closed and the view opens its own.
    drawable = std::make_unique<host::HostDrawable>();
    // 128 points wide where the engine asks for 64, so it does not fit the view.
    ASSERT_TRUE(drawable->Create(host::DrawableKind::Offscreen, WIDTH * 2, HEIGHT, 2));
    host::prepared_drawable_set(std::move(drawable));
    HeadlessEngine engine(WIDTH, HEIGHT, &config);
    ASSERT_NE(engine.View(), nullptr);
    // The width tells the two apart: 64 is the view's own drawable, 128 would be the prepared one.
    // The prepared one must not be left waiting either.
    EXPECT_EQ(engine.View()->GetContext()->GetPointWidth(), WIDTH);
    EXPECT_FALSE(host::prepared_drawable_waiting());
}
