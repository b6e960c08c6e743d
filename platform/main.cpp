// parkwright: the game's entry point.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/game_init.h"
#include "game/core/game_memory.h"
#include "game/core/game_tick.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "hud/IExternalObject.h"
#include "platform/RunOptions.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/PngFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/SoundHardware.h"

namespace {

// The file layer's folders: resources where the engine finds its own, the player's
// files in the player folder.
void set_game_folders() {
    const std::string player = host::player_data_folder();
    filer_set_search_path(0, host::resource_root().c_str());
    filer_set_search_path(1, player.c_str());
    filer_set_search_path(2, (player + "/extended").c_str());
    filer_set_search_path(3, (player + "/photos").c_str());
    filer_set_search_path(4, (player + "/external").c_str());
    filer_init_paths(filer_get(), 0);
}

// Stands in for the game interface until it exists: one start-up step per frame, then
// the frame tick inside a window-update batch.
class GameDriver : public IExternalObject {
public:
    explicit GameDriver(HelixEngine* engine) : m_pEngine(engine) {}

    bool Update(float dt) override {
        ++m_Frames;
        if (!game_init_is_done()) {
            StartUpStep();
            return false;
        }
        begin_window_update_batch();
        game_frame_tick(dt);
        flush_window_updates();
        return false;
    }

    bool StartUpFailed() const { return game_init_failure_step() >= 0 && !game_init_is_done(); }

private:
    void StartUpStep() {
        if (game_init_failure_step() >= 0) {
            if (!m_FailureReported)
                game_init_print_failure();  // the step and its reason, shown without --log too
            m_FailureReported = true;
            return;
        }
        const int before = game_init_current_step();
        if (before == 0)
            filer_init_paths(filer_get(), 1);
        game_init_step();
        if (before == 0 && game_init_current_step() == 1) {
            engine_log("Code base %s", game_version_string());
            char text[128] = {};
            m_pEngine->GetAppVersion(text, sizeof(text));
            parse_version_string(text);
            engine_log("Bundle version (engine) %s (config)%s", text, game_bundle_version_string());
            char id[128] = {};
            m_pEngine->GetDeviceUniqueId(id, sizeof(id));
            game_config_hash(id);
        }
        if (game_init_is_done())
            engine_log("Game start-up finished after %ld frames", m_Frames);
    }

    HelixEngine* m_pEngine;
    long m_Frames = 0;
    bool m_FailureReported = false;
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

    // Until the game interface exists, the game's memory pool and file layer are made here.
    cGame_Utils_Memory::Create();
    set_game_folders();
    GameDriver game(engine);
    engine->AddExternalObject(&game);

    // The main loop is the view's: a window runs until it is closed or the frame count is
    // reached; a headless run stops after its frame count (60 when none is given).
    long frames = options.m_Frames;
    if (frames < 0 && window.kind != host::DrawableKind::Window)
        frames = 60;
    while (frames < 0 || view->GetTickCount() < frames) {
        if (!view->RunLoopOnce())
            break;
    }

    int status = 0;
    engine_log("Game ticks run: %u", unsigned(game_tick_run_total()));
    if (game.StartUpFailed()) {
        fprintf(stderr, "parkwright: the game could not start (step %d failed: %s)\n", game_init_failure_step(),
                game_init_failure_reason());
        status = 1;
    }
    if (!options.m_Screenshot.empty()) {
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        if (!view->ReadPresentedFrame(rgba, width, height) ||
            !host::png_write_rgba(options.m_Screenshot, rgba.data(), rgba.size(), width, height, false)) {
            fprintf(stderr, "parkwright: the screenshot %s could not be written\n", options.m_Screenshot.c_str());
            status = 1;
        }
    }
    engine->RemoveExternalObject(&game);
    delete engine;
    filer_destroy();
    cGame_Utils_Memory::Destroy();
    return status;
}
