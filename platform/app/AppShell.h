#pragma once
// The outermost layer of the program: the launch video, the start-up that makes the engine
// and the application manager after it, the life-cycle notifications passed on once the
// application manager exists, and the orderly quit that lets the quick-resume save finish.

#include <functional>
#include <string>

#include "engine/HelixEngineConfig.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/HostVideoPlayer.h"
#include "platform/host/LaunchScreen.h"

// The launch video's resource name for a screen of `width` × `height` (either way round).
const char* app_shell_launch_video_name(int width, int height);
// The orientations the view accepts for an allowed-orientations mask (1 portrait, 2 upside
// down, 4 landscape right, 8 landscape left), as the platform's flags (2, 4, 8, 16).
int app_shell_supported_orientations(int mask);

// The engine configuration the application starts the engine with.
HelixEngineConfig app_shell_engine_config();

namespace host {
class UserDefaults;
}
// Whether the game was launched before ("isNotFirstLaunch"); a first launch stores the key.
bool app_shell_read_launch(host::UserDefaults& defaults);

// Who receives the life cycle: the application manager in the game, a fake in tests.
class AppLifecycleTarget {
public:
    virtual ~AppLifecycleTarget() = default;
    virtual void OnWillResignActive() = 0;
    virtual void OnDidEnterBackground() = 0;
    virtual void OnWillEnterForeground() = 0;
    virtual void OnDidBecomeActive() = 0;
    virtual void OnFileImported() = 0;
};

class AppShell {
public:
    static constexpr float DISSOLVE_SECONDS = 0.35f;
    static constexpr float WAIT_SECONDS = 1.5f;
    static constexpr float QUIT_SECONDS = 10.0f;
    static constexpr const char* FIRST_LAUNCH_KEY = "isNotFirstLaunch";

    enum class Stage { Idle, Playing, Dissolving, Waiting, Started };

    // `startUp` makes the engine and the application manager; it runs exactly once.
    explicit AppShell(std::function<void()> startUp) : m_StartUp(std::move(startUp)) {}

    // Starts the launch: `videoPath` "" starts at once (the fallback logged). On the first
    // launch (app_shell_read_launch false) the video cannot be skipped.
    void ShowLaunchVideo(const std::string& videoPath, float seconds, bool isNotFirstLaunch);
    // A click or key: the video ends and the dissolve starts, unless it is the first launch.
    // True when it skipped.
    bool Skip();
    // One step of the pre-engine loop.
    void Update(float dt);
    Stage GetStage() const { return m_Stage; }
    bool IsSkippable() const { return m_Skippable; }
    // How bright the launch's picture is: full while the video plays, fading out over the
    // dissolve, black while the shell waits and before and after the launch.
    float GetLaunchBrightness() const;
    const host::HostVideoPlayer& GetVideo() const { return m_Video; }

    // The application manager exists: it receives one activation and every later event.
    void SetTarget(AppLifecycleTarget* target);
    AppLifecycleTarget* GetTarget() const { return m_Target; }
    int GetActivations() const { return m_Activations; }

    // The platform's notifications, dropped while no application manager exists.
    void WillResignActive();
    void DidEnterBackground();
    void WillEnterForeground();
    void DidBecomeActive();
    void FileImported();

    // The window closed or the process was asked to stop: resign active and background, then
    // `pumpFrame(dt)` runs frames while `saveActive()` holds, for at most 10 s of `now()`.
    // True when the save reported done in time.
    bool Quit(const std::function<void()>& pumpFrame, const std::function<bool()>& saveActive,
              const std::function<double()>& now);

private:
    void RunStartUp();

    std::function<void()> m_StartUp;
    host::HostVideoPlayer m_Video;
    AppLifecycleTarget* m_Target = nullptr;
    Stage m_Stage = Stage::Idle;
    float m_Timer = 0.0f;
    int m_Activations = 0;
    bool m_Skippable = false;
    bool m_StartedUp = false;
};

// The launch before the engine in a drawable of its own (null: nothing shown, nothing read):
// each frame the window's events are read (a click or a key skips, as far as the shell
// allows), the shell steps and its picture is drawn.
class AppLaunch : public host::HostInputSink {
public:
    AppLaunch(AppShell& shell, host::HostDrawable* drawable, host::LaunchScreen& screen)
        : m_Shell(shell), m_Drawable(drawable), m_Screen(screen) {}
    // One frame of `dt` seconds; false once the window was asked to close.
    bool Frame(float dt);

    void OnHostTouches(host::TouchPhase phase, const host::HostTouch* touches, int count) override;
    void OnHostLayout() override {}
    void OnHostKey(int keyCode, bool down, int modifiers) override;
    void OnHostRightButton(bool down) override;

private:
    AppShell& m_Shell;
    host::HostDrawable* m_Drawable;
    host::LaunchScreen& m_Screen;
};

// Turns the window's events into the shell's notifications: focus lost → resign active,
// minimized → background, restored → foreground, focus gained → become active; a close asks
// for the quit and a dropped file goes to `onFile`.
class HostAppLifecycle {
public:
    HostAppLifecycle(AppShell& shell, std::function<void(const char*)> onFile)
        : m_Shell(shell), m_OnFile(std::move(onFile)) {}
    void OnWindowEvent(host::HostWindowEvent event, const char* path);
    bool QuitRequested() const { return m_Quit; }
    // Listens to the host window for the process (null to stop).
    static void Listen(HostAppLifecycle* lifecycle);

private:
    AppShell& m_Shell;
    std::function<void(const char*)> m_OnFile;
    bool m_Quit = false;
};
