// The launch before the engine, the start-up after it, and the life cycle the window passes on.
#include "platform/app/AppShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/ResourceRoot.h"
#include "platform/host/UserDefaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Follows the application shell from the launch video to the quit. A video is chosen by screen
// ratio, Update carries the shell through its stages until the start-up callback runs once, and
// from SetTarget on the life cycle events reach the target. HostAppLifecycle turns window events
// into those calls, and Quit keeps running frames until a save ends or time runs out. The
// recording target notes its calls as words, so their order can be compared as one list.
class RecordingTarget : public AppLifecycleTarget {
public:
    void OnWillResignActive() override { m_Calls.push_back("resign"); }
    void OnDidEnterBackground() override { m_Calls.push_back("background"); }
    void OnWillEnterForeground() override { m_Calls.push_back("foreground"); }
    void OnDidBecomeActive() override { m_Calls.push_back("active"); }
    void OnFileImported() override { m_Calls.push_back("imported"); }
    std::vector<std::string> m_Calls;
};

// Runs the pre-engine loop in 1/60 s frames for `seconds`.
void run_for(AppShell& shell, float seconds) {
    // The summed 1/60 steps are rounded, so a run can come out a frame longer than asked; tests
    // that stop near a boundary leave a margin.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
        shell.Update(1.0f / 60.0f);
}

}  // namespace

TEST(LaunchVideo, TheScreenRatioPicksTheVideo) {
    struct Case {
        int m_Width, m_Height;
        const char* m_Name;
    };
    // The ratios include values between the named formats: 1.40 and 1.433 both give 4.3x3 and 1.48
    // gives 3X2, but 1.47 falls to the default. A ratio outside the accepted ranges is not rounded
    // to its nearest neighbour.
    const Case cases[] = {
        {2165, 1000, "19.5x9_Landscape"}, {1920, 1080, "16x9_Landscape_1920"}, {1024, 768, "4x3_Landscape"},
        {4300, 3000, "4.3x3_Landscape"},  {1480, 1000, "3X2_Landscape"},       {1400, 1000, "4.3x3_Landscape"},
        {1470, 1000, "default_video"},    {1200, 1000, "default_video"},       {1600, 1000, "default_video"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(app_shell_launch_video_name(c.m_Width, c.m_Height), c.m_Name) << c.m_Width;
        // With the sides swapped the name must stay the same, so the orientation at launch does
        // not matter.
        EXPECT_STREQ(app_shell_launch_video_name(c.m_Height, c.m_Width), c.m_Name) << "portrait " << c.m_Width;
    }
}

TEST(LaunchVideo, AMissingVideoLogsTheFallbackAndStartsAtOnce) {
    TempDir dir;
    host::resource_root_set(dir.Path());
    EXPECT_EQ(host::HostVideoPlayer::FindVideo("default_video"), "");
    int startUps = 0;
    AppShell shell([&] { ++startUps; });
    LogCapture log;
    // With no video to show, start-up runs inside this call; no Update is needed.
    shell.ShowLaunchVideo(host::HostVideoPlayer::FindVideo("default_video"), 0.0f, true);
    EXPECT_EQ(startUps, 1);
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Started);
    EXPECT_TRUE(log.Contains("Video file not found for device resolution. Using fallback."));
    // The resource root is shared by the whole process and would otherwise still name this test's
    // folder in the next one.
    host::resource_root_set("");
}

TEST(LaunchVideo, AVideoIsFoundWithTheLengthWrittenBesideIt) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("video/4x3_Landscape.mp4", "x"));
    // The line break after the number must not spoil the reading.
    ASSERT_TRUE(dir.Write("video/4x3_Landscape.duration", "2.5\n"));
    ASSERT_TRUE(dir.Write("video/bad.mp4", "x"));
    ASSERT_TRUE(dir.Write("video/bad.duration", "-3"));
    host::resource_root_set(dir.Path());
    const std::string path = host::HostVideoPlayer::FindVideo("4x3_Landscape");
    EXPECT_EQ(path, dir.File("video/4x3_Landscape.mp4"));
    EXPECT_FLOAT_EQ(host::HostVideoPlayer::ReadDuration(path), 2.5f);
    // A negative length and a missing length file both read as 0, so callers never get a length
    // below zero from them.
    EXPECT_FLOAT_EQ(host::HostVideoPlayer::ReadDuration(dir.File("video/bad.mp4")), 0.0f);
    EXPECT_FLOAT_EQ(host::HostVideoPlayer::ReadDuration(dir.File("video/none.mp4")), 0.0f);
    host::resource_root_set("");
}

TEST(AppShell, TheFirstLaunchCannotBeSkippedAndIsRemembered) {
    TempDir dir;
    host::UserDefaults defaults(dir.File("defaults.bin"));
    // Reading also records the launch: a second UserDefaults opened on the same file below already
    // reads true, while this one still exists.
    const bool launchedBefore = app_shell_read_launch(defaults);
    EXPECT_FALSE(launchedBefore);
    int startUps = 0;
    AppShell shell([&] { ++startUps; });
    // The length is passed in, so the shell can be timed without a real intro.mp4.
    shell.ShowLaunchVideo("intro.mp4", 2.0f, launchedBefore);
    EXPECT_FALSE(shell.Skip());
    // The end of the video and its dissolve are not enough; the wait after them has to pass as
    // well before start-up runs.
    run_for(shell, 2.0f + AppShell::DISSOLVE_SECONDS);
    EXPECT_EQ(startUps, 0);
    run_for(shell, AppShell::WAIT_SECONDS + 0.1f);
    EXPECT_EQ(startUps, 1);
    host::UserDefaults again(dir.File("defaults.bin"));
    EXPECT_TRUE(app_shell_read_launch(again));
}

TEST(AppShell, ALaterLaunchSkipsOnAClickAndStartsOnce) {
    int startUps = 0;
    AppShell shell([&] { ++startUps; });
    shell.ShowLaunchVideo("intro.mp4", 30.0f, true);
    EXPECT_TRUE(shell.Skip());
    EXPECT_FALSE(shell.GetVideo().IsPlaying());
    // The first skip has ended the video, so a second click finds nothing to skip and reports
    // false.
    EXPECT_FALSE(shell.Skip());
    // 40 s goes past the 30 s video, so an end of video that still counted after the skip would
    // show as a second start-up.
    run_for(shell, 40.0f);
    EXPECT_EQ(startUps, 1);
    EXPECT_EQ(shell.GetStage(), AppShell::Stage::Started);
}

TEST(AppShell, EventsBeforeStartUpAreDroppedAndOneActivationFollows) {
    AppShell shell(nullptr);
    shell.WillResignActive();
    shell.DidEnterBackground();
    shell.DidBecomeActive();
    // No target is set yet, and none of these four calls may be kept for later: the list below
    // holds only the activation.
    shell.FileImported();
    RecordingTarget app;
    shell.SetTarget(&app);
    // Setting the same target again must not activate it twice.
    shell.SetTarget(&app);
    EXPECT_EQ(app.m_Calls, std::vector<std::string>{"active"});
    EXPECT_EQ(shell.GetActivations(), 1);
    shell.FileImported();
    EXPECT_EQ(app.m_Calls.back(), "imported");
}

TEST(AppShell, TheEngineStartsWithTheApplicationsValues) {
    const HelixEngineConfig config = app_shell_engine_config();
    EXPECT_EQ(config.m_GraphicsAPI, 1);
    EXPECT_EQ(config.m_AllowedOrientations, 12u);
    EXPECT_EQ(config.m_GraphicsLevel, 6);
    EXPECT_EQ(config.m_DesignWidth, 640);
    EXPECT_EQ(config.m_DesignHeight, 480);
    EXPECT_FLOAT_EQ(config.m_MaxFrameTime, 1.0f);
    EXPECT_FLOAT_EQ(config.m_MinFrameTime, 1.0f / 256.0f);
    EXPECT_EQ(config.m_GUILayerCount, 20);
    EXPECT_EQ(config.m_GUISlotsPerLayer, 2304);
    EXPECT_FLOAT_EQ(config.m_HoverDelay, 0.5f);
    // Each bit moves up one place: 12 (bits 2 and 3) becomes 24 (bits 3 and 4), 2 becomes 4 and 15
    // becomes 30.
    EXPECT_EQ(app_shell_supported_orientations(12), 24);
    EXPECT_EQ(app_shell_supported_orientations(2), 4);
    EXPECT_EQ(app_shell_supported_orientations(15), 30);
}

TEST(HostLifecycle, WindowEventsReachTheApplicationInOrder) {
    AppShell shell(nullptr);
    RecordingTarget app;
    shell.SetTarget(&app);
    // SetTarget has already delivered an "active"; it is cleared so that only the window's events
    // are compared.
    app.m_Calls.clear();
    std::vector<std::string> dropped;
    // Dropped paths go to this callback and not to the target, which is why the two lists are
    // checked apart.
    HostAppLifecycle lifecycle(shell, [&](const char* path) { dropped.push_back(path); });
    lifecycle.OnWindowEvent(host::HostWindowEvent::FocusLost, nullptr);
    lifecycle.OnWindowEvent(host::HostWindowEvent::Minimized, nullptr);
    lifecycle.OnWindowEvent(host::HostWindowEvent::Restored, nullptr);
    lifecycle.OnWindowEvent(host::HostWindowEvent::FocusGained, nullptr);
    lifecycle.OnWindowEvent(host::HostWindowEvent::FileDropped, "/tmp/a.sv6");
    EXPECT_EQ(app.m_Calls, (std::vector<std::string>{"resign", "background", "foreground", "active"}));
    EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/a.sv6"});
    EXPECT_FALSE(lifecycle.QuitRequested());
    // Closing only raises a request, which the owner of the loop reads through QuitRequested.
    lifecycle.OnWindowEvent(host::HostWindowEvent::Closed, nullptr);
    EXPECT_TRUE(lifecycle.QuitRequested());
}

TEST(HostLifecycle, AQuitWaitsForTheQuickResumeSave) {
    AppShell shell(nullptr);
    RecordingTarget app;
    shell.SetTarget(&app);
    app.m_Calls.clear();
    int frames = 0;
    double clock = 0.0;
    // The save ends after three frames: the quit returns once it has.
    EXPECT_TRUE(shell.Quit(
        [&] {
            // Each frame moves the fake clock by half a second, so the time limit can be counted
            // in frames.
            ++frames;
            clock += 0.5;
        },
        [&] { return frames < 3; }, [&] { return clock; }));
    EXPECT_EQ(frames, 3);
    // Quit sends these two itself, with no window event before them.
    EXPECT_EQ(app.m_Calls, (std::vector<std::string>{"resign", "background"}));
    // A save that never ends is given up after ten seconds.
    frames = 0;
    clock = 0.0;
    LogCapture log;
    EXPECT_FALSE(shell.Quit(
        [&] {
            ++frames;
            clock += 0.5;
        },
        [] { return true; }, [&] { return clock; }));
    // Ten seconds at 0.5 s a frame make 20 frames, after which Quit returns false and logs it.
    EXPECT_EQ(frames, 20);
    EXPECT_TRUE(log.Contains("did not finish"));
}
