// Opens the game's window with the whole application (as the game's main does, pointer UI),
// waits for the front end, then opens the keyboard through HudManager::OpenKeyboard and
// listens for the HUD event that hands its text back. Prints:
//   "mode <m>" and "ready" once the keyboard has been open for half a second,
//   "typed <text>" when HUD event 3 for the probe's requester arrives (then exits 0).
// Exits 1 when no text came within 60 s of frames or the keyboard closed without one, 2 when
// no window could be opened.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "gui/GUIKeyboard.h"
#include "hud/AppManager.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoKeyboard.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/SoundHardware.h"

namespace {

constexpr int LISTENER_TYPE = 65;  // a type no screen uses
constexpr const char* REQUESTER = "KeyboardProbe";

std::string s_Typed;
bool s_Heard = false;

// A screen without widgets that hears the HUD's notifications.
class Listener : public HudLayout {
public:
    void OnNotify(int kind, const char* name, const char* text) override {
        if (kind == HUD_EVENT_KEYBOARD_TEXT && name != nullptr && strcmp(name, REQUESTER) == 0) {
            s_Typed = text != nullptr ? text : "";
            s_Heard = true;
        }
    }
};

HudLayout* make_listener(const HudLayoutArgs&) { return new Listener(); }

void set_game_folders() {
    const std::string player = host::player_data_folder();
    filer_set_search_path(0, host::resource_root().c_str());
    filer_set_search_path(1, player.c_str());
}

}  // namespace

int main() {
    host::audio_prefer_silence_without_hardware();
    host::KeyWindow window;
    window.kind = host::choose_drawable_kind(false);
    if (window.kind != host::DrawableKind::Window) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    host::key_window_set(window);
    HelixEngineConfig config = helix_startup_config();
    auto* engine = new HelixEngineiPhone(&config);
    iPhoneEAGLView* view = engine->GetView();
    if (view == nullptr) {
        fprintf(stderr, "no window\n");
        delete engine;
        return 2;
    }
    set_game_folders();
    auto* app = new AppManager();
    app->SetStartOptions(false, true);
    if (g_GameInterface != nullptr)
        g_GameInterface->SetFrameClock([view] { return view->Now(); });
    app->OnDidBecomeActive();
    HudLayoutRegistry::Register(LISTENER_TYPE, HUD_OPEN_LAYOUT, &make_listener, "probe listener");

    int status = 1;
    long frontEndAt = -1, openAt = -1;
    while (view->GetTickCount() < 3600 && view->RunLoopOnce()) {
        const long tick = long(view->GetTickCount());
        HudLayoutManager* layouts = g_HudManager != nullptr ? g_HudManager->GetLayoutManager() : nullptr;
        if (layouts == nullptr)
            continue;
        if (frontEndAt < 0) {
            if (g_HudManager->GetHudFrontend() != nullptr)
                frontEndAt = tick;
            continue;
        }
        // The front end's park settles first.
        if (openAt < 0 && tick - frontEndAt > 240) {
            layouts->OpenLayout(LISTENER_TYPE, false);
            g_HudManager->OpenKeyboard(REQUESTER, "", 32);
            openAt = tick;
            continue;
        }
        if (openAt < 0)
            continue;
        if (s_Heard) {
            printf("typed %s\n", s_Typed.c_str());
            status = 0;
            break;
        }
        auto* keyboard = static_cast<LoKeyboard*>(layouts->FindLayout(LAYOUT_KEYBOARD));
        if (keyboard == nullptr) {
            printf("the keyboard closed without a text\n");
            break;
        }
        if (tick - openAt == 30) {
            printf("mode %d\nready\n", keyboard->GetKeyboard() != nullptr ? keyboard->GetKeyboard()->GetMode() : -1);
        }
        fflush(stdout);
    }
    fflush(stdout);
    delete app;
    game_session_destroy();
    delete engine;
    filer_destroy();
    return status;
}
