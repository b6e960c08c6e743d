// One widget frame: the manager's update (its passes and lazy layout) and its draw of 500
// widgets, 100 trees of five, a quarter of them textured and a tenth moved each frame, on the
// fake engine (draw calls do nothing). Reported per widget and frame, beside a floor measured
// in the same run: one plain virtual call on each of the same widgets. A second run makes the
// widgets collidable and moves two touches across them every frame, so the hover, press and
// move/release passes do their hit tests; its x_untouched counter is its time over the
// untouched frame's, both measured in that run. A third run flings a scrolling list of 300
// rows (a new fling whenever it comes to rest, so it always coasts or brakes); its x_resting
// counter is its time over the same list's resting frame, both measured in
// that run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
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
    // The floor runs after each frame in the same loop.
    constexpr int FLOOR_REPS = 20;
    double floorSum = 0.0;
    std::chrono::duration<double> elapsed{};
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame(scene, n++);
        elapsed += std::chrono::steady_clock::now() - start;
        floorSum += floor_seconds_per_widget(scene, FLOOR_REPS);
    }
    const double floor = floorSum / static_cast<double>(n);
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
    constexpr int FLOOR_REPS = 20;
    double floorSum = 0.0;
    std::chrono::duration<double> elapsed{};
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        move_touches(scene, n);
        frame(scene, n++);
        elapsed += std::chrono::steady_clock::now() - start;
        ++frames;
        floorSum += floor_seconds_per_widget(scene, FLOOR_REPS);
    }
    const double perWidget = elapsed.count() / (static_cast<double>(frames) * WIDGETS);
    const double floor = floorSum / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * WIDGETS);
    state.counters["ns_per_widget"] = perWidget * 1e9;
    state.counters["untouched_ns"] = untouched * 1e9;
    state.counters["x_untouched"] = untouched > 0.0 ? perWidget / untouched : 0.0;
    state.counters["x_floor"] = floor > 0.0 ? perWidget / floor : 0.0;
}
BENCHMARK(BM_GuiFrameTwoTouches)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// ---- A flung list ------------------------------------------------------------------------------

constexpr int LIST_ROWS = 300;
constexpr int LIST_WIDGETS = LIST_ROWS + 2;  // rows, content and container

struct ListScene {
    std::unique_ptr<FakeEngine> m_Engine;
    GUIMultiView* m_List = nullptr;
    GUIContentView* m_Content = nullptr;
    std::vector<GUIView*> m_Views;
    bool m_FlingDown = true;
    int m_Flings = 0;
};

// A 300 x 400 Top list of 300 rows 24 high, every fifth row textured, with a fading bar.
bool build_list(ListScene& scene, DataTexture& texture) {
    HelixEngineConfig config = helix_startup_config();
    config.m_DeviceType = 1;
    config.m_ContentScale = 1.0f;
    config.m_ScreenWidth = 1024;
    config.m_ScreenHeight = 768;
    scene.m_Engine = std::make_unique<FakeEngine>(&config);
    scene.m_Engine->Init();
    GUIManager* gui = scene.m_Engine->GetGUIManager();
    scene.m_List = GUIMultiView::FromObject(gui->SpawnObject(GUITYPE_MULTI_VIEW, 0));
    if (scene.m_List == nullptr || scene.m_List->GetContentView() == nullptr)
        return false;
    scene.m_List->SetSize(300, 400);
    scene.m_List->SetPositionXY(512, 384);
    scene.m_List->SetOrderType(GUIMultiView::ORDER_TOP);
    scene.m_List->SetContentSize(300, 24.0f * LIST_ROWS);
    const float barColor[4] = {1, 1, 1, 0.8f};
    scene.m_List->AddVerticalScrollBar(nullptr, -1, barColor, GUI_ANCHOR_RIGHT, 4, -3);
    scene.m_Content = scene.m_List->GetContentView();
    scene.m_Content->JumpBy(MthVector2{0.0f, 1.0f}, (24.0f * LIST_ROWS - 400.0f) / 2.0f / 16.0f);  // the middle
    for (int j = 0; j < LIST_ROWS; ++j) {
        GUIView* row = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
        if (row == nullptr)
            return false;
        row->SetParent(scene.m_Content);
        row->SetHorzAnchor(GUI_ANCHOR_LEFT);
        row->SetVertAnchor(GUI_ANCHOR_TOP);
        row->SetSize(300, 24);
        row->SetPositionXY(150, -12.0f - 24.0f * static_cast<float>(j));
        if (j % 5 == 0)
            row->SetTexture(&texture, j % 16, false, true);
        scene.m_Views.push_back(row);
    }
    gui->Update(1.0f / 60.0f);
    return true;
}

// Whenever it rests, a fling of 1920 units (a swipe step of 120), down and up by turns from the
// middle of the list, so it never reaches a limit (a fling needs room on its axis).
void list_frame(ListScene& scene, bool fling) {
    GUIContentView* content = scene.m_Content;
    if (fling && !content->IsMoving() && MthVector2_Length(content->GetVelocity()) <= 0.0001f) {
        const MthVector2 direction{0.0f, scene.m_FlingDown ? 1.0f : -1.0f};
        scene.m_FlingDown = !scene.m_FlingDown;
        content->OnSwipe(direction, 120.0f);
        ++scene.m_Flings;
    }
    GUIManager* gui = scene.m_Engine->GetGUIManager();
    gui->Update(1.0f / 60.0f);
    gui->Draw();
}

void BM_GuiFlungList(benchmark::State& state) {
    DataTexture texture;
    texture.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, 64.0f, 64.0f);
    texture.SetDeferredExtents(1.0f, 1.0f);
    texture.SetRegionGrid(4, 4);
    ListScene scene;
    if (!build_list(scene, texture)) {
        state.SkipWithError("the list did not spawn");
        return;
    }
    // The same list at rest, for the ratio; measured before and after, the faster counts.
    const auto resting_seconds = [&scene]() {
        const auto from = std::chrono::steady_clock::now();
        for (int i = 0; i < 2000; ++i)
            list_frame(scene, false);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - from;
        return took.count() / (2000.0 * LIST_WIDGETS);
    };
    double resting = resting_seconds();
    constexpr int FLOOR_REPS = 20;
    double floorSeconds = 0.0;
    std::chrono::duration<double> elapsed{};
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list_frame(scene, true);
        const auto end = std::chrono::steady_clock::now();
        elapsed += end - start;
        ++frames;
        // The floor after each frame in the same loop.
        for (int r = 0; r < FLOOR_REPS; ++r)
            for (GUIView* view : scene.m_Views) {
                GUIObject* object = view;
                benchmark::DoNotOptimize(object->IsPastMinY(0.0f, false));
            }
        floorSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - end).count();
    }
    // Back at rest first: the last fling coasts out.
    for (int i = 0; i < 600 && scene.m_Content->IsMoving(); ++i)
        list_frame(scene, false);
    const double after = resting_seconds();
    if (after < resting)
        resting = after;
    const double perWidget = elapsed.count() / (static_cast<double>(frames) * LIST_WIDGETS);
    const double floor = floorSeconds / (static_cast<double>(frames) * FLOOR_REPS * LIST_ROWS);
    state.SetItemsProcessed(state.iterations() * LIST_WIDGETS);
    state.counters["ns_per_widget"] = perWidget * 1e9;
    state.counters["resting_ns"] = resting * 1e9;
    state.counters["x_resting"] = resting > 0.0 ? perWidget / resting : 0.0;
    state.counters["x_floor"] = floor > 0.0 ? perWidget / floor : 0.0;
    state.counters["flings"] = scene.m_Flings;
}
BENCHMARK(BM_GuiFlungList)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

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
