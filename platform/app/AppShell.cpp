/*
 * Takes the program from its launch video to the engine's start and passes window events on as
 * lifecycle calls. AppShell steps through playing, dissolving and waiting to started, where the
 * start-up callback runs once; without a video it goes there directly. AppLaunch drives those
 * steps each frame and turns input into skips. HostAppLifecycle translates window events for the
 * shell, which forwards them to its target, and quitting takes the same background path before
 * waiting for the save.
 */
#include "platform/app/AppShell.h"

#include <cmath>

#include "engine/EngineLog.h"
#include "platform/host/UserDefaults.h"

HelixEngineConfig app_shell_engine_config() {
    // Starts from the engine's start-up values, so fields not set below keep them.
    HelixEngineConfig config = helix_startup_config();
    config.m_GraphicsAPI = 1;
    config.m_AllowedOrientations = 12;  // the two landscapes
    config.m_GraphicsLevel = 6;         // the device's own setting
    config.m_DesignWidth = 640;
    config.m_DesignHeight = 480;
    config.m_MaxFrameTime = 1.0f;
    config.m_MinFrameTime = 1.0f / 256.0f;
    config.m_GUILayerCount = 20;
    config.m_GUISlotsPerLayer = 2304;
    config.m_HoverDelay = 0.5f;
    return config;
}

// Returns true when an earlier launch left its mark. The first call writes the mark and returns
// false, so ask once per run and keep the answer.
bool app_shell_read_launch(host::UserDefaults& defaults) {
    std::string value;
    if (defaults.Get(AppShell::FIRST_LAUNCH_KEY, value) && value == "1")
        return true;
    defaults.Set(AppShell::FIRST_LAUNCH_KEY, "1", 1);
    return false;
}

const char* app_shell_launch_video_name(int width, int height) {
    const double larger = width > height ? width : height;
    const double smaller = width > height ? height : width;
    // Longer side over shorter, so portrait and landscape sizes give the same ratio. A zero side
    // gives 0, which matches nothing and keeps the default name.
    const double r = smaller > 0 ? larger / smaller : 0.0;
    engine_print("Aspect ratio %f %f %f", r, std::fabs(r - 1.0), r - 1.0);
    const char* name = "default_video";
    if (std::fabs(r - 13.0 / 6.0) < 0.01)
        name = "19.5x9_Landscape";
    else if (std::fabs(r - 16.0 / 9.0) < 0.01)
        name = "16x9_Landscape_1920";
    else if (std::fabs(r - 4.0 / 3.0) < 0.01)
        name = "4x3_Landscape";
    else if (std::fabs(r - 4.3 / 3.0) < 0.01)
        name = "4.3x3_Landscape";
    else if (std::fabs(r - 1.5) < 0.025)
        name = "3X2_Landscape";
    else if (r >= 1.32 && r <= 1.44)
        name = "4.3x3_Landscape";
    engine_print("Video Path Url is %s", name);
    return name;
}

// Translates bit by bit, so combinations carry over: 12, the two landscapes, gives 16 | 8 = 24.
int app_shell_supported_orientations(int mask) {
    int flags = 0;
    if ((mask & 8) != 0)
        flags |= 16;  // landscape left
    if ((mask & 4) != 0)
        flags |= 8;  // landscape right
    if ((mask & 1) != 0)
        flags |= 2;  // portrait
    if ((mask & 2) != 0)
        flags |= 4;  // upside down
    return flags;
}

void AppShell::ShowLaunchVideo(const std::string& videoPath, float seconds, bool isNotFirstLaunch) {
    if (videoPath.empty()) {
        engine_print("Video file not found for device resolution. Using fallback.");
        engine_print("Launch video not found, skipping.");
        RunStartUp();
        return;
    }
    // On a first launch the video cannot be skipped.
    m_Skippable = isNotFirstLaunch;
    m_Video.Play(seconds);
    m_Stage = Stage::Playing;
}

bool AppShell::Skip() {
    if (m_Stage != Stage::Playing || !m_Skippable)
        return false;
    // The video ends with the skip, so its end cannot start the dissolve a second time.
    m_Video.Stop();
    m_Stage = Stage::Dissolving;
    m_Timer = 0.0f;
    engine_print("Launch video skipped");
    return true;
}

// Changes stage at most once per call. The timer restarts from 0 and drops any overshoot, so one
// long frame cannot jump over both the dissolve and the wait.
void AppShell::Update(float dt) {
    switch (m_Stage) {
    case Stage::Playing:
        if (m_Video.Update(dt)) {
            m_Stage = Stage::Dissolving;
            m_Timer = 0.0f;
        }
        break;
    case Stage::Dissolving:
    case Stage::Waiting:
        m_Timer += dt;
        if (m_Stage == Stage::Dissolving && m_Timer >= DISSOLVE_SECONDS) {
            m_Stage = Stage::Waiting;
            m_Timer = 0.0f;
        } else if (m_Stage == Stage::Waiting && m_Timer >= WAIT_SECONDS) {
            RunStartUp();
        }
        break;
    default: break;
    }
}

// Falls evenly from 1 to 0 over the dissolve, 0.5 at its halfway point, and stays at 0 while
// waiting.
float AppShell::GetLaunchBrightness() const {
    switch (m_Stage) {
    case Stage::Playing: return 1.0f;
    case Stage::Dissolving: return m_Timer >= DISSOLVE_SECONDS ? 0.0f : 1.0f - m_Timer / DISSOLVE_SECONDS;
    default: return 0.0f;
    }
}

void AppShell::RunStartUp() {
    m_Stage = Stage::Started;
    if (m_StartedUp)
        return;
    // Set before the callback runs, so a call back into the shell from there cannot start it
    // twice.
    m_StartedUp = true;
    if (m_StartUp)
        m_StartUp();
}

// An activation that arrives without a target is neither forwarded nor counted, so the first
// target is told here instead. A target that replaces another gets no such call.
void AppShell::SetTarget(AppLifecycleTarget* target) {
    const bool first = m_Target == nullptr && m_Activations == 0;
    m_Target = target;
    if (first && target != nullptr) {
        ++m_Activations;
        target->OnDidBecomeActive();
    }
}

void AppShell::WillResignActive() {
    if (m_Target != nullptr)
        m_Target->OnWillResignActive();
}

void AppShell::DidEnterBackground() {
    if (m_Target != nullptr)
        m_Target->OnDidEnterBackground();
}

void AppShell::WillEnterForeground() {
    if (m_Target != nullptr)
        m_Target->OnWillEnterForeground();
}

void AppShell::DidBecomeActive() {
    if (m_Target != nullptr) {
        ++m_Activations;
        m_Target->OnDidBecomeActive();
    }
}

void AppShell::FileImported() {
    if (m_Target != nullptr)
        m_Target->OnFileImported();
}

// Returns true at once, without a frame, when no save is active after the background call. The
// time limit is tested only between frames, so a slow pumpFrame can overrun it.
bool AppShell::Quit(const std::function<void()>& pumpFrame, const std::function<bool()>& saveActive,
                    const std::function<double()>& now) {
    WillResignActive();
    DidEnterBackground();
    const double start = now();
    while (saveActive()) {
        if (now() - start >= QUIT_SECONDS) {
            engine_warn("Quit: the quick-resume save did not finish within %.0f s", double(QUIT_SECONDS));
            return false;
        }
        pumpFrame();
    }
    engine_log("Quit: the quick-resume save is done");
    return true;
}

bool AppLaunch::Frame(float dt) {
    if (m_Drawable != nullptr && !m_Drawable->PollEvents(*this))
        return false;
    // Runs without a drawable too, so the stages advance and start-up is reached with no window. A
    // skip made during the poll already counts this frame's dt towards the dissolve.
    m_Shell.Update(dt);
    if (m_Drawable != nullptr && m_Shell.GetStage() != AppShell::Stage::Started)
        m_Screen.Draw(m_Shell.GetLaunchBrightness());
    return true;
}

void AppLaunch::OnHostTouches(host::TouchPhase phase, const host::HostTouch* touches, int count) {
    (void)touches;
    if (phase == host::TouchPhase::Began && count > 0)
        m_Shell.Skip();
}

void AppLaunch::OnHostKey(int keyCode, bool down, int modifiers) {
    (void)keyCode;
    (void)modifiers;
    // Repeated key-downs do no harm, as Skip refuses once the video has stopped playing.
    if (down)
        m_Shell.Skip();
}

void AppLaunch::OnHostRightButton(bool down) {
    if (down)
        m_Shell.Skip();
}

void HostAppLifecycle::OnWindowEvent(host::HostWindowEvent event, const char* path) {
    switch (event) {
    case host::HostWindowEvent::FocusLost: m_Shell.WillResignActive(); break;
    case host::HostWindowEvent::Minimized: m_Shell.DidEnterBackground(); break;
    case host::HostWindowEvent::Restored: m_Shell.WillEnterForeground(); break;
    case host::HostWindowEvent::FocusGained: m_Shell.DidBecomeActive(); break;
    // Only raises a flag; no lifecycle call is made from here.
    case host::HostWindowEvent::Closed: m_Quit = true; break;
    case host::HostWindowEvent::FileDropped:
        if (path != nullptr && m_OnFile)
            m_OnFile(path);
        break;
    }
}

void HostAppLifecycle::Listen(HostAppLifecycle* lifecycle) {
    if (lifecycle == nullptr) {
        host::host_window_listener_set(nullptr, nullptr);
        return;
    }
    // The lambda captures nothing, so it can serve as a plain function pointer, and the object
    // travels as the context. The listener holds a raw pointer: call Listen(nullptr) before the
    // object is destroyed.
    host::host_window_listener_set(
        [](void* context, host::HostWindowEvent event, const char* path) {
            static_cast<HostAppLifecycle*>(context)->OnWindowEvent(event, path);
        },
        lifecycle);
}
