// Opens the game's window (a display must exist), presents frames through the view's main
// loop and prints the touches that reach the engine's slots:
//   "ready" after 60 frames, then "touch began <slot> <x> <y>" and "touch ended <slot> ...".
// Exits 0 once two touches began and ended after at least 60 presented frames, 1 when they
// did not come within 30 s of frames, 2 when no window could be opened.
#include <cstdio>

#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "hud/IExternalObject.h"
#include "platform/host/HostDrawable.h"

namespace {

class TouchPrinter : public IExternalObject {
public:
    void OnTouchBegan(int index, const MthVector2& position) override {
        printf("touch began %d %.1f %.1f\n", index, static_cast<double>(position.x), static_cast<double>(position.y));
        fflush(stdout);
        began = true;
    }
    void OnTouchEnded(int index, const MthVector2& position) override {
        printf("touch ended %d %.1f %.1f\n", index, static_cast<double>(position.x), static_cast<double>(position.y));
        fflush(stdout);
        if (began)
            ++ended;
    }
    bool began = false;
    int ended = 0;
};

}  // namespace

int main() {
    host::KeyWindow window;
    window.kind = host::choose_drawable_kind(false);
    window.width = 320;
    window.height = 240;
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
    TouchPrinter printer;
    engine->SetExternalTouchHandler(&printer);
    bool ready = false;
    while (view->GetTickCount() < 1800 && view->RunLoopOnce()) {
        if (!ready && view->GetContext()->GetPresentCount() >= 60) {
            ready = true;
            printf("ready\n");
            fflush(stdout);
        }
        if (ready && printer.ended >= 2)
            break;
    }
    printf("presented %d\n", view->GetContext()->GetPresentCount());
    int status = ready && printer.ended >= 2 ? 0 : 1;
    engine->ClearExternalTouchHandler();
    delete engine;
    return status;
}
