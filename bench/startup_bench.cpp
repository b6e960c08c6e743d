// The game's start-up, headless, to the first frame that paints the default park: a child
// process per repetition does what the game's main does, timing its phases (the engine
// with its GL view, the session, the start-up steps, the default park, the frames up to
// the first painted one). Beside it, a floor measured in the same run: a child that makes
// the engine and its GL view alone. The player folder is a scratch folder of the run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/default_park.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "hud/IExternalObject.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/SoundHardware.h"

namespace {

using Clock = std::chrono::steady_clock;

// The phases, in milliseconds from the child's start.
enum Phase { PHASE_ENGINE, PHASE_SESSION, PHASE_STARTED, PHASE_PARK, PHASE_PAINTED, PHASE_COUNT };
const char* const PHASE_NAMES[PHASE_COUNT] = {"engine_ms", "session_ms", "start_up_ms", "park_ms", "painted_ms"};

struct Timings {
    double m_At[PHASE_COUNT] = {};
    int m_Frames = 0;
    bool m_Ok = false;
};

// Stands in for the game's driver: the session each update, the default park once idle,
// and the views drawn each frame; notes when the park is first painted.
class StartupDriver : public IExternalObject {
public:
    StartupDriver(GameSession* session, Timings& timings, Clock::time_point start)
        : m_pSession(session), m_Timings(timings), m_Start(start) {}

    bool Update(float dt) override {
        ++m_Timings.m_Frames;
        m_pSession->Update(dt);
        if (!m_Idle && m_pSession->GetStatus().m_Kind == GAME_STATUS_IDLE) {
            m_Idle = true;
            Mark(PHASE_STARTED);
            if (g_GameInterface && default_park_build())
                g_GameInterface->RequestBuiltTitlePark();
            Mark(PHASE_PARK);
        }
        return false;
    }
    void Draw(int) override {
        if (!m_Painted && g_GameInterface && g_GameInterface->RenderViews() == 1) {
            m_Painted = true;
            Mark(PHASE_PAINTED);
            m_Timings.m_Ok = true;
        }
    }
    bool Painted() const { return m_Painted; }

private:
    void Mark(Phase phase) {
        m_Timings.m_At[phase] = std::chrono::duration<double, std::milli>(Clock::now() - m_Start).count();
    }

    GameSession* m_pSession;
    Timings& m_Timings;
    Clock::time_point m_Start;
    bool m_Idle = false;
    bool m_Painted = false;
};

// One start-up in this (child) process; `engine_only` stops after the engine and its view.
Timings run_start_up(bool engine_only) {
    Timings t;
    const Clock::time_point start = Clock::now();
    host::audio_prefer_silence_without_hardware();
    host::KeyWindow window;
    window.kind = host::choose_drawable_kind(true);
    host::key_window_set(window);
    HelixEngineConfig config = helix_startup_config();
    auto* engine = new HelixEngineiPhone(&config);
    iPhoneEAGLView* view = engine->GetView();
    t.m_At[PHASE_ENGINE] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (view == nullptr || engine_only) {
        t.m_Ok = view != nullptr;
        delete engine;
        return t;
    }
    filer_set_game_folders(host::resource_root(), host::player_data_folder());
    GameSession* session = game_session_create();
    session->CreateGame(0);
    if (g_GameInterface)
        g_GameInterface->SetFrameClock([view] { return view->Now(); });
    session->OnBecomeActive();
    t.m_At[PHASE_SESSION] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    StartupDriver driver(session, t, start);
    engine->AddExternalObject(&driver);
    engine->AddWorldLayerExternalObject(&driver, 0);
    for (int frame = 0; frame < 600 && !driver.Painted(); ++frame)
        if (!view->RunLoopOnce())
            break;
    engine->RemoveWorldLayerExternalObject(&driver);
    engine->RemoveExternalObject(&driver);
    game_session_destroy();
    delete engine;
    filer_destroy();
    return t;
}

// The start-up in a child process; false unless it reached what it was timing.
bool timed_child(bool engine_only, Timings* out) {
    return bench_in_child([engine_only] { return run_start_up(engine_only); }, out) && out->m_Ok;
}

void BM_StartUpToThePaintedPark(benchmark::State& state) {
    // A player folder of the run's own, never the real one.
    const std::string folder = std::filesystem::temp_directory_path() / ("pw-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    Timings sum;
    double floor = 0.0;
    int frames = 0;
    std::vector<double> totals, floors;
    for (auto _ : state) {
        Timings t, engine;
        if (!timed_child(false, &t) || !timed_child(true, &engine)) {
            state.SkipWithError("a start-up did not reach the painted park");
            break;
        }
        for (int i = 0; i < PHASE_COUNT; ++i)
            sum.m_At[i] += t.m_At[i];
        floor += engine.m_At[PHASE_ENGINE];
        frames = t.m_Frames;
        totals.push_back(t.m_At[PHASE_PAINTED]);
        floors.push_back(engine.m_At[PHASE_ENGINE]);
    }
    std::filesystem::remove_all(folder);
    const double n = double(state.iterations());
    // Each phase's own share, then the whole.
    double before = 0.0;
    for (int i = 0; i < PHASE_COUNT; ++i) {
        state.counters[PHASE_NAMES[i]] = sum.m_At[i] / n - before;
        before = sum.m_At[i] / n;
    }
    state.counters["total_ms"] = sum.m_At[PHASE_PAINTED] / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["ratio"] = floor > 0 ? sum.m_At[PHASE_PAINTED] / floor : 0.0;
    state.counters["frames"] = frames;
    // The loaded machine's outliers move the means: medians and the range beside them.
    if (!totals.empty()) {
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
        };
        state.counters["total_median_ms"] = median(totals);
        state.counters["total_min_ms"] = *std::min_element(totals.begin(), totals.end());
        state.counters["total_max_ms"] = *std::max_element(totals.begin(), totals.end());
        state.counters["floor_median_ms"] = median(floors);
        state.counters["median_ratio"] = median(floors) > 0 ? median(totals) / median(floors) : 0.0;
    }
}
BENCHMARK(BM_StartUpToThePaintedPark)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
