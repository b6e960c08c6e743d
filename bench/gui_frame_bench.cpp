// One widget frame: the manager's update (its passes and lazy layout) and its draw of 500
// widgets, 100 trees of five, a quarter of them textured and a tenth moved each frame, on the
// fake engine (draw calls do nothing). Reported per widget and frame, beside a floor measured
// in the same run: one plain virtual call on each of the same widgets. A second run makes the
// widgets collidable and moves two touches across them every frame, so the hover, press and
// move/release passes do their hit tests; its x_untouched counter is its time over the
// untouched frame's, both measured in that run.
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
void build(Scene& scene, bool collidable = false) {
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
            tree[k]->SetCanCollide(collidable);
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
            benchmark::DoNotOptimize(object->IsPastMinY(0.0f, false));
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

// Two touches sweeping back and forth over the rows of trees, through the engine's touch slots.
void move_touches(Scene& scene, int n) {
    const float t = static_cast<float>(n % 200) / 200.0f;
    const float sweep = t < 0.5f ? t * 2.0f : 2.0f - t * 2.0f;
    const MthVector2 first{20.0f + sweep * 980.0f, 60.0f + sweep * 600.0f};
    const MthVector2 second{1000.0f - sweep * 980.0f, 100.0f + sweep * 500.0f};
    scene.m_Engine->TouchMovePosition(0, &first);
    scene.m_Engine->TouchMovePosition(1, &second);
}

// Seconds per widget of `frames` frames without touches.
double untouched_seconds_per_widget(Scene& scene, int frames, int* n) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame(scene, (*n)++);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (static_cast<double>(frames) * WIDGETS);
}

void BM_GuiFrameTwoTouches(benchmark::State& state) {
    Scene scene;
    build(scene, true);
    const MthVector2 a{20.0f, 60.0f}, b{1000.0f, 100.0f};
    int n = 0;
    // The same collidable scene without touches, for the ratio.
    const double untouched = untouched_seconds_per_widget(scene, 2000, &n);
    scene.m_Engine->TouchAddPosition(&a, 0);
    scene.m_Engine->TouchAddPosition(&b, 1);
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    for (auto _ : state) {
        move_touches(scene, n);
        frame(scene, n++);
        ++frames;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double perWidget = elapsed.count() / (static_cast<double>(frames) * WIDGETS);
    const double floor = floor_seconds_per_widget(scene, 20000);
    state.SetItemsProcessed(state.iterations() * WIDGETS);
    state.counters["ns_per_widget"] = perWidget * 1e9;
    state.counters["untouched_ns"] = untouched * 1e9;
    state.counters["x_untouched"] = untouched > 0.0 ? perWidget / untouched : 0.0;
    state.counters["x_floor"] = floor > 0.0 ? perWidget / floor : 0.0;
}
BENCHMARK(BM_GuiFrameTwoTouches)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_VirtualCallFloor(benchmark::State& state) {
    Scene scene;
    build(scene);
    for (auto _ : state)
        for (GUIView* view : scene.m_Views) {
            GUIObject* object = view;
            benchmark::DoNotOptimize(object->IsPastMinY(0.0f, false));
        }
    state.SetItemsProcessed(state.iterations() * WIDGETS);
}
BENCHMARK(BM_VirtualCallFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
