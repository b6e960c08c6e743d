// The HUD's frame: HudManager's update (every sub-object, every open screen, the event flush)
// plus the widget manager's update and draw, over seven movable windows of about 60 widgets
// each (the standard frame and six list rows of a bar, an icon and a text) and two bar
// stubs of eight buttons, on the fake engine (draw calls do nothing). Reported per widget and
// frame, beside a floor measured in the same run: the same widgets' bare widget frame (the
// manager's update and draw alone), as a ratio.
//
// The park frame adds the in-game HUD over a game session's main view: HudGame with its
// park-view input (Hud3DView) and 128 floating money texts kept alive (each expired one is
// started again), over the same windows and bars; the same ratio to its own bare frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/SoundManager.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "platform/host/AudioKit.h"
#include "tests/support/FakeEngine.h"

namespace {

constexpr int WINDOWS = 7;
constexpr int ROWS = 6;
constexpr int BAR_BUTTONS = 8;
constexpr float DT = 1.0f / 60.0f;
// Seven information-window types and the two main bars.
constexpr int WINDOW_TYPES[WINDOWS] = {LAYOUT_INFO_BANNER, LAYOUT_INFO_SIGN, LAYOUT_INFO_RIDE, LAYOUT_INFO_VISITOR,
                                       LAYOUT_INFO_STAFF,  LAYOUT_INFO_PARK, LAYOUT_LIST_RIDE};
constexpr int BAR_TYPES[2] = {LAYOUT_MAIN01, LAYOUT_MAIN02};

GUIManager* gui() { return HelixEngine::GetInstance()->GetGUIManager(); }
GUIObject* spawn(int type, int layer) { return gui()->SpawnObject(type, layer); }

// A movable window with a list of rows.
class BenchWindow : public HudLayout {
public:
    explicit BenchWindow(int index) {
        const int layer = AcquireInfoLayer();
        HudTemplates& t = *g_HudTemplates;
        if (t.BuildDragLayoutFrame(m_Parts, layer, HUD_PLACE_CENTRED, true, false, true, true, 220.0f, 300.0f) ==
            nullptr)
            return;
        char id[32];
        for (int r = 0; r < ROWS; ++r) {
            std::snprintf(id, sizeof id, "Row%d", r);
            GUIButtonBar* row = t.MakeListButton(spawn(GUITYPE_BUTTON_BAR, layer), m_Parts.m_Body, 0, 0, "A ride", id,
                                                 false, 4.0f, 4.0f + 22.0f * float(r));
            t.MakeButton(spawn(GUITYPE_BUTTON_ICON, layer), row, 2, 1, nullptr, -4.0f, 0.0f);
            if (GUIText* text = GUIText::FromObject(spawn(GUITYPE_TEXT, layer))) {
                text->SetParent(row);
                text->SetText("12.5");
            }
        }
        m_Parts.m_Root->SetPositionXY(140.0f + 110.0f * float(index), 200.0f + 40.0f * float(index % 3));
    }
    ~BenchWindow() override { ReleaseWidgets(); }
    GUIObject* GetRoot() override { return m_Parts.m_Root; }
    void ReleaseWidgets() override {
        if (m_Parts.m_Shadow != nullptr)
            gui()->DestroyObject(m_Parts.m_Shadow);
        if (m_Parts.m_Root != nullptr)
            gui()->DestroyObject(m_Parts.m_Root);
        m_Parts = DragLayoutParts{};
    }

private:
    DragLayoutParts m_Parts;
};

// A bar of buttons along the screen's bottom edge.
class BenchBar : public HudLayout {
public:
    explicit BenchBar(int index) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        m_Root = t.MakePanel(spawn(GUITYPE_FRAME_VIEW, 2), nullptr, index == 0 ? 0 : 2, 2, nullptr, 0.0f, 0.0f,
                             8.0f + 40.0f * BAR_BUTTONS, 44.0f);
        if (m_Root == nullptr)
            return;
        char id[32];
        for (int b = 0; b < BAR_BUTTONS; ++b) {
            std::snprintf(id, sizeof id, "Bar%dButton%d", index, b);
            t.MakeButton(spawn(GUITYPE_BUTTON_ICON, 2), m_Root, 0, 1, id, 4.0f + 40.0f * float(b), 0.0f);
        }
    }
    ~BenchBar() override { ReleaseWidgets(); }
    GUIObject* GetRoot() override { return m_Root; }
    void ReleaseWidgets() override {
        if (m_Root != nullptr)
            gui()->DestroyObject(m_Root);
        m_Root = nullptr;
    }

private:
    GUIFrameView* m_Root = nullptr;
};

HudLayout* make_window(const HudLayoutArgs& args) {
    for (int i = 0; i < WINDOWS; ++i)
        if (WINDOW_TYPES[i] == args.m_Type)
            return new BenchWindow(i);
    return nullptr;
}
HudLayout* make_bar(const HudLayoutArgs& args) { return new BenchBar(args.m_Type == LAYOUT_MAIN01 ? 0 : 1); }

SoundManager* silent_sounds() {
    const host::AudioOutputMode output = host::audio_kit_default_output();
    host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
    SoundManager* sounds = new SoundManager();
    host::audio_kit_set_default_output(output);
    return sounds;
}

struct Scene {
    std::unique_ptr<FakeEngine> m_Engine;
    std::unique_ptr<HudManager> m_Hud;
    int m_Widgets = 0;
    bool m_Park = false;

    // With `park`: a game session whose main view covers the screen, and a park's HUD object.
    explicit Scene(bool park = false) : m_Park(park) {
        HelixEngineConfig config = helix_startup_config();
        config.m_DeviceType = 1;
        config.m_ContentScale = 1.0f;
        config.m_ScreenWidth = 1024;
        config.m_ScreenHeight = 768;
        m_Engine = std::make_unique<FakeEngine>(&config);
        m_Engine->Init();
        if (park) {
            game_session_create()->CreateGame(0);
            if (g_GameInterface != nullptr) {
                GameViewList* views = g_GameInterface->GetViewList();
                views->AcquireView(1, 1);
                views->ResizeView(0, config.m_ScreenWidth, config.m_ScreenHeight, 0);
                views->SetScreenOffset(0, 0, 0);
            }
        }
        HudManager::SetSoundManagerMaker(&silent_sounds);
        m_Hud = std::make_unique<HudManager>();
        HudManager::SetSoundManagerMaker(nullptr);
        for (int type : WINDOW_TYPES) {
            HudLayoutRegistry::Unregister(type);
            HudLayoutRegistry::Register(type, HUD_OPEN_LAYOUT, &make_window, "BenchWindow");
            m_Hud->GetLayoutManager()->OpenLayout(type, false);
        }
        for (int type : BAR_TYPES) {
            HudLayoutRegistry::Unregister(type);
            HudLayoutRegistry::Register(type, HUD_OPEN_LAYOUT, &make_bar, "BenchBar");
            m_Hud->GetLayoutManager()->OpenLayout(type, false);
        }
        if (park) {
            m_Hud->CreateHudGame();
            m_Hud->GetHudGame()->CreateParkViewInput();
            TopUpFloatingTexts();
        }
        GUIManager* g = gui();
        g->Update(DT);
        for (int layer = 0; layer < g->GetLayerCount(); ++layer)
            for (int slot = 0; slot <= g->GetHighestSlot(layer); ++slot)
                m_Widgets += g->GetObject(slot, layer) != nullptr ? 1 : 0;
    }
    ~Scene() {
        m_Hud.reset();
        HudLayoutRegistry::Reset();
        if (m_Park)
            game_session_destroy();
    }
    // Every free floating-text slot started again, at points spread over the main view.
    void TopUpFloatingTexts() {
        HudFloatingInfo* texts = g_Hud3DView != nullptr ? g_Hud3DView->GetFloatingInfo() : nullptr;
        if (texts == nullptr || g_GameInterface == nullptr)
            return;
        int32_t cx = 0, cy = 0, cz = 0;
        g_GameInterface->GetViewCentre(0, &cx, &cy, &cz);
        for (int i = texts->CountActive(), n = 0;
             i < HudFloatingInfo::SLOT_COUNT && n < 4 * HudFloatingInfo::SLOT_COUNT; ++n) {
            const int32_t dx = (n % 16 - 8) * 24, dy = (n / 16 % 16 - 8) * 24;
            g_Hud3DView->ShowFloatingInfo(0, 125 + n, cx + dx, cy + dy, cz);
            i = texts->CountActive();
        }
    }
    int FloatingTexts() const {
        HudFloatingInfo* texts = g_Hud3DView != nullptr ? g_Hud3DView->GetFloatingInfo() : nullptr;
        return texts != nullptr ? texts->CountActive() : 0;
    }
};

void bare_frame() {
    gui()->Update(DT);
    gui()->Draw();
}

void hud_frame(Scene& scene) {
    scene.m_Hud->Update(DT);
    if (scene.m_Park)
        scene.TopUpFloatingTexts();
    bare_frame();
}

// Seconds per widget of the bare widget frame, over `frames` frames.
double floor_seconds_per_widget(const Scene& scene, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f)
        bare_frame();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (double(frames) * scene.m_Widgets);
}

void run_frames(benchmark::State& state, bool park) {
    Scene scene(park);
    if (park && scene.FloatingTexts() != HudFloatingInfo::SLOT_COUNT) {
        state.SkipWithError("the park view holds no 128 floating texts");
        return;
    }
    // The floor: bare frames after each frame in the same loop.
    double floorSum = 0.0;
    std::chrono::duration<double> elapsed{};
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        hud_frame(scene);
        elapsed += std::chrono::steady_clock::now() - start;
        ++frames;
        floorSum += floor_seconds_per_widget(scene, 1);
    }
    const double floor = floorSum / double(frames);
    const double perWidget = elapsed.count() / (double(frames) * scene.m_Widgets);
    state.SetItemsProcessed(state.iterations() * scene.m_Widgets);
    state.counters["widgets"] = scene.m_Widgets;
    state.counters["ns_per_widget"] = perWidget * 1e9;
    state.counters["floor_ns"] = floor * 1e9;
    state.counters["x_floor"] = floor > 0.0 ? perWidget / floor : 0.0;
    if (park)
        state.counters["floating_texts"] = scene.FloatingTexts();
}

void BM_HudFrame(benchmark::State& state) { run_frames(state, false); }
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_HudParkFrame(benchmark::State& state) { run_frames(state, true); }
BENCHMARK(BM_HudParkFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
