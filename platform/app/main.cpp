// parkwright: the game's entry point.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/default_park.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_tick.h"
#include "game/core/game_utils.h"
#include "game/files/filer.h"
#include "game/files/park_file_info.h"
#include "game/files/quick_dump.h"
#include "gui/GUIManager.h"
#include "hud/AppManager.h"
#include "hud/HudGame.h"
#include "hud/HudTrace.h"
#include "hud/HudWidgetDump.h"
#include "platform/MediaPlayers.h"
#include "platform/app/AppShell.h"
#include "platform/app/DocumentImport.h"
#include "platform/app/HostDocumentInbox.h"
#include "platform/app/ResourceCheck.h"
#include "platform/app/RunOptions.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/FolderLock.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/HostGameCentre.h"
#include "platform/host/LaunchScreen.h"
#include "platform/host/PlayerFolder.h"
#include "platform/host/PngFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/SoundHardware.h"
#include "platform/host/UserDefaults.h"

namespace {

// SIGINT and SIGTERM ask for the same orderly quit as closing the window.
volatile std::sig_atomic_t s_StopRequested = 0;
void on_stop_signal(int) { s_StopRequested = 1; }

// The application manager as the shell's life-cycle target.
class AppManagerLifecycle : public AppLifecycleTarget {
public:
    explicit AppManagerLifecycle(AppManager& app) : m_App(app) {}
    void OnWillResignActive() override { m_App.OnWillResignActive(); }
    void OnDidEnterBackground() override { m_App.OnDidEnterBackground(); }
    void OnWillEnterForeground() override { m_App.OnWillEnterForeground(); }
    void OnDidBecomeActive() override { m_App.OnDidBecomeActive(); }
    void OnFileImported() override { m_App.ImportOpenedFiles(); }

private:
    AppManager& m_App;
};

// The launch video before the engine exists, by the wall clock: its still in the window the
// engine takes over afterwards, the dissolve and the wait; a click or key skips it on a later
// launch. A missing video starts the game at once. False when the window was closed or the
// process asked to stop before the game started.
bool run_launch_video(AppShell& shell, const host::KeyWindow& window) {
    const std::string video =
        host::HostVideoPlayer::FindVideo(app_shell_launch_video_name(window.width, window.height));
    const bool launchedBefore = app_shell_read_launch(host::UserDefaults::Shared());
    if (video.empty()) {
        shell.ShowLaunchVideo(video, 0.0f, launchedBefore);
        return true;
    }
    // The engine draws through OpenGL ES 2 (graphics API 1); its view takes this drawable.
    auto drawable = std::make_unique<host::HostDrawable>();
    host::LaunchScreen screen;
    std::string still;
    if (drawable->Create(window.kind, window.width, window.height, 2, window.screenScale, window.scaleFollowsSize)) {
        drawable->DisableScreenSaver();
        host::resource_path("video/main_screen.png", still);
        screen.Open(*drawable, still);
    } else {
        drawable.reset();
    }
    shell.ShowLaunchVideo(video, host::HostVideoPlayer::ReadDuration(video), launchedBefore);
    AppLaunch launch(shell, drawable.get(), screen);
    constexpr float frame = 1.0f / 60.0f;
    bool open = true;
    while (shell.GetStage() != AppShell::Stage::Started) {
        if (s_StopRequested != 0 || !launch.Frame(frame)) {
            open = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<float>(frame));
    }
    screen.Close();
    if (open && drawable != nullptr)
        host::prepared_drawable_set(std::move(drawable));
    return open;
}

bool start_up_failed() { return game_init_failure_step() >= 0 && !game_init_is_done(); }

}  // namespace

int main(int argc, char** argv) {
    const double started = host::wall_clock_now();
    RunOptions options;
    std::string reason;
    if (!run_options_parse(argc, argv, options, reason)) {
        fprintf(stderr, "parkwright: %s\n%s\n", reason.c_str(), run_options_usage());
        return 2;
    }
    if (options.m_Help) {
        printf("%s\n", run_options_help().c_str());
        return 0;
    }
    // Outputs and the resource folder are checked before anything runs; then the player
    // folder is this game's alone for the run.
    if (!run_options_check_paths(options, reason)) {
        fprintf(stderr, "parkwright: %s\n", reason.c_str());
        return 2;
    }
    HXFolderLock playerLock;
    if (!host::player_folder_claim(host::player_data_folder(), started, playerLock, reason)) {
        fprintf(stderr, "parkwright: %s\n", reason.c_str());
        return 1;
    }
    if (!options.m_Resources.empty())
        host::resource_root_set(options.m_Resources);
    // A folder the build left unfinished would start a game without a menu or sounds.
    ResourceCheckResult resources;
    if (!resource_check_folder(host::resource_root(), resources)) {
        fprintf(stderr, "parkwright: %s\n", resource_check_message(host::resource_root(), resources).c_str());
        return 1;
    }
    // The key window the engine finds: a window where a display exists, else the headless
    // frame buffer.
    host::audio_prefer_silence_without_hardware();
    // Its scale is chosen from the size it opens at, and again at each resize, unless one was
    // asked.
    const host::DrawableKind kind = host::choose_drawable_kind(options.m_Headless);
    const host::KeyWindow window = host::key_window_for(
        kind, options.m_WindowWidth > 0 ? options.m_WindowWidth : host::DEFAULT_WINDOW_WIDTH,
        options.m_WindowWidth > 0 ? options.m_WindowHeight : host::DEFAULT_WINDOW_HEIGHT, options.m_ScreenScale);
    host::key_window_set(window);

    std::signal(SIGINT, on_stop_signal);
    std::signal(SIGTERM, on_stop_signal);
    // The test aids (--trace, --shot-dir) are inert unless asked for.
    HudTrace trace;
    if (!trace.Start(options.m_Trace, options.m_ShotDir, reason)) {
        fprintf(stderr, "parkwright: %s\n", reason.c_str());
        return 2;
    }
    // Files given on the command line are parked before anything starts; the game offers
    // them once its import count runs.
    DocumentImport documents(host::player_data_folder());
    HostDocumentInbox inbox(documents);
    AppShell shell(nullptr);
    documents.SetImportedNotice([&shell] { shell.FileImported(); });
    // The window's life cycle and dropped files are heard from the launch on; the shell
    // drops the life cycle until the application manager exists.
    HostAppLifecycle lifecycle(shell, [&inbox](const char* path) { inbox.Open(path); });
    HostAppLifecycle::Listen(&lifecycle);
    if (!options.m_NoVideo && !run_launch_video(shell, window)) {
        HostAppLifecycle::Listen(nullptr);
        return 0;
    }
    inbox.StartUp(options.m_OpenFiles);

    // The engine makes its music-library player only for a configured source.
    music_library_source_set(options.m_Music);
    host::game_centre_set_enabled(!options.m_NoGameCentre);
    HelixEngineConfig config = app_shell_engine_config();
    config.m_LoggingEnabled = options.m_Log ? 1 : 0;
    host::cloud_container_configure(options.m_CloudFolder, !options.m_NoCloud);
    auto* engine = new HelixEngineiPhone(&config);
    host::prepared_drawable_set(nullptr);  // a launch window the view did not take
    // A park brought down from the cloud folder replaces one of the player's only when the
    // game's check of a saved park passes.
    if (auto* cloud = dynamic_cast<CloudManageriOS*>(engine->GetCloudManager()))
        cloud->SetSaveCheck(
            [](const std::string& path, std::string* why) { return saved_game_file_check(path.c_str(), why); });
    iPhoneEAGLView* view = engine->GetView();
    if (view == nullptr) {
        fprintf(stderr, "parkwright: no OpenGL ES 2 surface could be made\n");
        HostAppLifecycle::Listen(nullptr);
        delete engine;
        return 1;
    }
    if (!options.m_Screenshot.empty())
        view->SetCaptureFrames(true);
    // A slow start on demand: the engine's frames run before the game exists.
    for (int i = 0; i < options.m_HoldStart && s_StopRequested == 0; ++i)
        if (!view->RunLoopOnce())
            break;

    // The application makes the session (whose game interface makes the game's memory pool,
    // file layer and view renderer), the HUD and the game, in that order.
    // Resources where the engine finds its own, the player's files in the player folder;
    // the game interface keeps them when it makes its file layer.
    filer_set_game_folders(host::resource_root(), host::player_data_folder());
    auto* app = new AppManager();
    // Pointer play where no touch screen is attached (the engine's window asked), as --mouse-ui.
    app->SetStartOptions(options.m_Play, run_options_pointer_play(options, host::touch_device_present()));
    // Start-up's frame budget by the view's own clock, so an off-screen run stays repeatable.
    if (g_GameInterface != nullptr)
        g_GameInterface->SetFrameClock([view] { return view->Now(); });
    // So does its local time, which clock scenery shows: a fixed morning moved on by the view's
    // stepped clock (two runs a minute apart drew different hands).
    if (window.kind != host::DrawableKind::Window)
        game_local_time_source_set([view](std::tm& out) {
            constexpr long MORNING = (10 * 60 + 10) * 60;
            const long seconds = MORNING + long(view->Now());
            out = std::tm{};
            out.tm_year = 2000 - 1900;
            out.tm_mon = 5;
            out.tm_mday = 1 + int(seconds / 86400 % 28);
            out.tm_hour = int(seconds / 3600 % 24);
            out.tm_min = int(seconds / 60 % 60);
            out.tm_sec = int(seconds % 60);
            return true;
        });
    // The application manager gets its one activation now; the window's life cycle reaches it
    // from here on.
    AppManagerLifecycle target(*app);
    shell.SetTarget(&target);

    // The main loop is the view's: a window runs until it is closed or the frame count is
    // reached; a headless run stops after its frame count (60 when none is given). The count
    // starts when the first park is shown, so a run's last frame shows the same moment of the
    // park however many frames its start took; a start that shows no park within
    // START_WAIT_FRAMES counts from there.
    constexpr long START_WAIT_FRAMES = 3600;
    long frames = options.m_Frames;
    if (frames < 0 && window.kind != host::DrawableKind::Window)
        frames = 60;
    long countFrom = -1;
    const auto counted = [&] {
        const long tick = long(view->GetTickCount());
        if (countFrom < 0) {
            const int kind = g_GameSession != nullptr ? g_GameSession->GetStatus().m_Kind : 0;
            if ((kind >= GAME_STATUS_PLAYING_FIRST && kind <= GAME_STATUS_PLAYING_LAST) || tick >= START_WAIT_FRAMES) {
                countFrom = tick;
                engine_log("Frames counted from frame %ld", countFrom);
            }
        }
        return countFrom < 0 ? 0 : tick - countFrom;
    };
    // Nothing to play ends the run: a start-up that stopped (a bad language file or object set)
    // or a front end without a park.
    bool quit = false;
    double lastPoll = view->Now();
    while (frames < 0 || counted() < frames) {
        if (s_StopRequested != 0 || !view->RunLoopOnce() || lifecycle.QuitRequested()) {
            quit = true;
            break;
        }
        trace.Poll(view, engine->GetGUIManager());
        if (game_init_stopped() || app->TitleParkFailed())
            break;
        const double now = view->Now();
        inbox.Poll(float(now - lastPoll));
        lastPoll = now;
    }
    // A quit from the window or a signal: the game resigns and goes to the background as on
    // the phone, and the quick-resume save it starts is finished before the process ends.
    if (quit) {
        const auto start = std::chrono::steady_clock::now();
        shell.Quit(
            [] {
                qds_save_step();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            },
            [] { return qds_save_active(); },
            [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
    }
    HostAppLifecycle::Listen(nullptr);
    shell.SetTarget(nullptr);

    int status = 0;
    engine_log("Game ticks run: %u", unsigned(game_tick_run_total()));
    if (start_up_failed()) {
        fprintf(stderr, "parkwright: the game could not start (step %d failed: %s)\n", game_init_failure_step(),
                game_init_failure_reason());
        status = 1;
    } else if (app->TitleParkFailed()) {
        fprintf(stderr, "parkwright: the default park could not be built: %s\n",
                g_GameInterface ? default_park_failure_reason() : "no game interface");
        status = 1;
    }
    if (!options.m_Screenshot.empty()) {
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        std::string error = "no frame was presented";
        if (!view->ReadPresentedFrame(rgba, width, height) ||
            !host::png_write_rgba(options.m_Screenshot, rgba.data(), rgba.size(), width, height, false, &error)) {
            fprintf(stderr, "parkwright: the screenshot %s could not be written: %s\n", options.m_Screenshot.c_str(),
                    error.c_str());
            status = 1;
        }
    }
    if (!options.m_WidgetDump.empty()) {
        std::string error;
        const std::string tree = hud_dump_widgets(engine->GetGUIManager());
        if (!write_file_atomic(options.m_WidgetDump, tree.data(), tree.size(), &error)) {
            fprintf(stderr, "parkwright: the widget dump could not be written: %s\n", error.c_str());
            status = 1;
        }
    }
    if (g_HudGame != nullptr)
        HudGame::LogParkView("exit");
    game_local_time_source_set(nullptr);  // it reads the view
    delete app;                           // the HUD goes before the session it reads
    game_session_destroy();
    delete engine;
    filer_destroy();
    return status;
}
