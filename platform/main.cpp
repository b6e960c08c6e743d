// parkwright: the game's entry point.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/default_park.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_tick.h"
#include "game/files/filer.h"
#include "hud/IExternalObject.h"
#include "platform/RunOptions.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/PngFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/SoundHardware.h"

namespace {

// Until the application manager derives it from the device language.
constexpr int GAME_LANGUAGE = 0;

// The file layer's folders: resources where the engine finds its own, the player's
// files in the player folder. The game interface keeps them when it makes its file layer.
void set_game_folders() {
    const std::string player = host::player_data_folder();
    filer_set_search_path(0, host::resource_root().c_str());
    filer_set_search_path(1, player.c_str());
    filer_set_search_path(2, (player + "/extended").c_str());
    filer_set_search_path(3, (player + "/photos").c_str());
    filer_set_search_path(4, (player + "/external").c_str());
}

// Stands in for the application manager until it exists: the session's update in the
// engine's update pass and its render in the draw pass. Once start-up leaves the session
// idle, the default park is built and shown as the title park (the front end will load
// its title park file instead).
class GameDriver : public IExternalObject {
public:
    explicit GameDriver(GameSession* session) : m_pSession(session) {}

    bool Update(float dt) override {
        ++m_Frames;
        m_pSession->Update(dt);
        const GameStatusRecord& status = m_pSession->GetStatus();
        if (status.m_Kind == GAME_STATUS_IDLE && !m_IdleReported) {
            engine_log("Game start-up finished after %ld frames", m_Frames);
            engine_log("Game session idle: status %d, progress %d of %d", int(status.m_Kind),
                       int(status.m_ProgressValue), int(status.m_ProgressMax));
            m_IdleReported = true;
            ShowDefaultPark();
        }
        if (status.m_Kind == GAME_STATUS_PLAYING_FIRST && !m_PlayingReported) {
            engine_log("Game session playing: status %d", int(status.m_Kind));
            m_PlayingReported = true;
        }
        if (status.m_ErrorCode == GAME_ERROR_INIT_FAILURE && !m_FailureReported) {
            game_init_print_failure();  // the step and its reason, shown without --log too
            m_FailureReported = true;
        }
        return false;
    }

    void Draw(int) override { m_pSession->Render(); }

    bool StartUpFailed() const { return game_init_failure_step() >= 0 && !game_init_is_done(); }
    // Nothing to play: the run ends (a bad language file or object set).
    bool Stopped() const { return m_ParkFailed || game_init_stopped(); }
    bool Failed() const { return m_ParkFailed || StartUpFailed(); }

private:
    void ShowDefaultPark() {
        if (g_GameInterface == nullptr || !default_park_build()) {
            fprintf(stderr, "parkwright: the default park could not be built: %s\n",
                    g_GameInterface ? default_park_failure_reason() : "no game interface");
            m_ParkFailed = true;
            return;
        }
        g_GameInterface->RequestBuiltTitlePark();
        engine_log("Default park built: %d tiles a side", DEFAULT_PARK_SIZE);
    }

    GameSession* m_pSession;
    long m_Frames = 0;
    bool m_IdleReported = false;
    bool m_PlayingReported = false;
    bool m_FailureReported = false;
    bool m_ParkFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    std::string reason;
    if (!run_options_parse(argc, argv, options, reason)) {
        fprintf(stderr, "parkwright: %s\n%s\n", reason.c_str(), run_options_usage());
        return 2;
    }
    if (options.m_Help) {
        printf("%s\n", run_options_usage());
        return 0;
    }
    if (!options.m_Resources.empty())
        host::resource_root_set(options.m_Resources);
    // The key window the engine finds: a window where a display exists, else the headless
    // frame buffer.
    host::audio_prefer_silence_without_hardware();
    host::KeyWindow window;
    window.kind = host::choose_drawable_kind(options.m_Headless);
    host::key_window_set(window);

    HelixEngineConfig config = helix_startup_config();
    config.m_LoggingEnabled = options.m_Log ? 1 : 0;
    auto* engine = new HelixEngineiPhone(&config);
    iPhoneEAGLView* view = engine->GetView();
    if (view == nullptr) {
        fprintf(stderr, "parkwright: no OpenGL ES 2 surface could be made\n");
        delete engine;
        return 1;
    }
    if (!options.m_Screenshot.empty())
        view->SetCaptureFrames(true);

    // The session makes the game interface, which makes the game's memory pool, file
    // layer and view renderer.
    set_game_folders();
    GameSession* session = game_session_create();
    session->CreateGame(GAME_LANGUAGE);
    // Start-up's frame budget by the view's own clock, so an off-screen run stays repeatable.
    if (g_GameInterface != nullptr)
        g_GameInterface->SetFrameClock([view] { return view->Now(); });
    // The application is active from the start (the application manager will tell it).
    session->OnBecomeActive();
    GameDriver game(session);
    engine->AddExternalObject(&game);
    engine->AddWorldLayerExternalObject(&game, 0);

    // The main loop is the view's: a window runs until it is closed or the frame count is
    // reached; a headless run stops after its frame count (60 when none is given).
    long frames = options.m_Frames;
    if (frames < 0 && window.kind != host::DrawableKind::Window)
        frames = 60;
    while (frames < 0 || view->GetTickCount() < frames) {
        if (!view->RunLoopOnce() || game.Stopped())
            break;
    }

    int status = 0;
    engine_log("Game ticks run: %u", unsigned(game_tick_run_total()));
    if (game.StartUpFailed())
        fprintf(stderr, "parkwright: the game could not start (step %d failed: %s)\n", game_init_failure_step(),
                game_init_failure_reason());
    if (game.Failed())
        status = 1;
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
    engine->RemoveWorldLayerExternalObject(&game);
    engine->RemoveExternalObject(&game);
    game_session_destroy();
    delete engine;
    filer_destroy();
    return status;
}
