// One widget frame: the manager's update (its passes and lazy layout) and its draw of 500
// widgets, 100 trees of five, a quarter of them textured and a tenth moved each frame, on the
// fake engine (draw calls do nothing). Reported per widget and frame, beside a floor measured
// in the same run: one plain virtual call on each of the same widgets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "tests/support/FakeEngine.h"

namespace {

constexpr int TREES = 100;
constexpr int TREE_SIZE = 5;
constexpr int WIDGETS = TREES * TREE_SIZE;

struct Scene {
    std::unique_ptr<FakeEngine> m_Engine;
    DataTexture m_Texture;
    std::vector<GUIView*> m_Views;
    std::vector<GUIView*> m_Moved;
};

// Each tree: a root with two children, each with one child of its own.
void build(Scene& scene) {
    HelixEngineConfig config = helix_startup_config();
    config.m_DeviceType = 1;
    config.m_ContentScale = 1.0f;
    config.m_ScreenWidth = 1024;
    config.m_ScreenHeight = 768;
    scene.m_Engine = std::make_unique<FakeEngine>(&config);
    scene.m_Engine->Init();
    scene.m_Texture.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, 64.0f, 64.0f);
    scene.m_Texture.SetDeferredExtents(1.0f, 1.0f);
    scene.m_Texture.SetRegionGrid(4, 4);
    GUIManager* gui = scene.m_Engine->GetGUIManager();
    for (int t = 0; t < TREES; ++t) {
        GUIView* tree[TREE_SIZE];
        for (int k = 0; k < TREE_SIZE; ++k) {
            tree[k] = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
            GUIObject* parent = k == 0 ? nullptr : (k <= 2 ? tree[0] : tree[k - 2]);
            tree[k]->SetParent(parent);
            tree[k]->SetSize(40.0f - 6.0f * static_cast<float>(k), 30.0f);
            tree[k]->SetPositionXY(k == 0 ? static_cast<float>((t % 10) * 100 + 50) : 4.0f * static_cast<float>(k),
                                   k == 0 ? static_cast<float>((t / 10) * 70 + 40) : 3.0f);
            const int index = t * TREE_SIZE + k;
            if (index % 4 == 0)
                tree[k]->SetTexture(&scene.m_Texture, index % 16, true, true);
            if (index % 10 == 0)
                scene.m_Moved.push_back(tree[k]);
            scene.m_Views.push_back(tree[k]);
        }
    }
    gui->Update(1.0f / 60.0f);
}

void frame(Scene& scene, int n) {
    GUIManager* gui = scene.m_Engine->GetGUIManager();
    const float dx = (n & 1) != 0 ? 1.0f : -1.0f;  // back and forth
    for (GUIView* view : scene.m_Moved) {
        MthVector2 p;
        view->GetPosition(&p);
        view->SetPositionXY(p.x + dx, p.y);
    }
    gui->Update(1.0f / 60.0f);
    gui->Draw();
}

// Seconds per widget of one virtual call on each widget, over `reps` rounds.
double floor_seconds_per_widget(const Scene& scene, int reps) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r)
        for (GUIView* view : scene.m_Views) {
            GUIObject* object = view;
            benchmark::DoNotOptimize(object->IsPastMinY());
        }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (static_cast<double>(reps) * WIDGETS);
}

void BM_GuiFrame(benchmark::State& state) {
    Scene scene;
    build(scene);
    double floor = floor_seconds_per_widget(scene, 20000);
    int n = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        frame(scene, n++);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Measured again once the clock has settled; the faster of the two is the floor.
    const double after = floor_seconds_per_widget(scene, 20000);
    if (after < floor)
        floor = after;
    const double perWidget = elapsed.count() / (static_cast<double>(n) * WIDGETS);
    state.SetItemsProcessed(state.iterations() * WIDGETS);
    state.counters["ns_per_widget"] = perWidget * 1e9;
    state.counters["floor_ns"] = floor * 1e9;
    state.counters["x_floor"] = floor > 0.0 ? perWidget / floor : 0.0;
}
BENCHMARK(BM_GuiFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_VirtualCallFloor(benchmark::State& state) {
    Scene scene;
    build(scene);
    for (auto _ : state)
        for (GUIView* view : scene.m_Views) {
            GUIObject* object = view;
            benchmark::DoNotOptimize(object->IsPastMinY());
        }
    state.SetItemsProcessed(state.iterations() * WIDGETS);
}
BENCHMARK(BM_VirtualCallFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
