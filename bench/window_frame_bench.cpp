// The game's frame in a window: the default park played with the HUD over it, at 1280 x 720
// and 1920 x 1080, with no window open and with four (the ride list, the guest list, the
// finances and the map), in blocks of frames that alternate between the two. Each frame is
// split into the park's world pass (its paint, upload and draw), the HUD's widgets and the
// present, each waited for with glFinish; after each frame, in the same loop, the floor: a
// frame that only clears and presents. x_none is a frame with four windows over one with
// none. A child process per size plays the game as its main does. BM_StartUpToTheMainMenu:
// the game's start in a 1280 x 720 window, as its main makes it, to the first frame with the
// main menu open, beside the engine, its window and one presented frame alone, each in a
// child of its own, alternating. Without a display the program runs itself again under
// xvfb-run; with neither it skips with a message.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "engine/GLUtils.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "game/paint/game_view_renderer.h"
#include "gui/GUIManager.h"
#include "hud/AppManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "platform/app/AppShell.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/PngFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/SoundHardware.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WINDOWS[] = {LAYOUT_LIST_RIDE, LAYOUT_LIST_GUEST, LAYOUT_FINANCE, LAYOUT_MAP};
constexpr int BLOCK_FRAMES = 20;  // frames of one kind before the other
constexpr int BLOCKS = 8;         // alternating, none first
constexpr float DT = 1.0f / 60.0f;

// Milliseconds a frame, summed over a kind's frames.
struct Split {
    double m_Update = 0, m_World = 0, m_Hud = 0, m_Present = 0, m_Floor = 0;
    double m_HudSubmit = 0;                        // of m_Hud, the widgets' draw calls before the wait
    double m_HudCpu = 0;                           // the submitting thread's own time in them
    double m_WorldCpu = 0;                         // the thread's own time in the world pass
    double m_HudDraws = 0, m_HudPixels = 0;        // the HUD's draw calls and their pixels on screen
    double m_OpaqueDraws = 0, m_OpaquePixels = 0;  // of those, drawn with blending off
    double m_OneColourPixels = 0;                  // of those, textured draws of one colour drawn plain
    double m_UnderOpaque = 0;                      // held draws left out under an opaque one over all of them
    double m_Covered = 0, m_Cut = 0;               // widgets' draws left out as covered, and cut
    double m_Parts = 0;                            // frames drawn without their covered parts
    double m_Holes = 0;                            // frame parts drawn around a hole
    double m_Palettes = 0, m_PalettesKept = 0;     // palettes written, and found kept, in the frame
    double m_Bitmaps = 0;                          // bitmaps (and map bands) written to a texture in the frame
    double m_MapParts = 0, m_MapKept = 0;          // map picture bands written, and map textures found current
    double m_ParkCovered = 0;                      // pixels of the park's view left out under opaque widgets
    double m_ParkDraws = 0;                        // GL draws of the world pass
    int m_Frames = 0;
    double Frame() const { return m_World + m_Hud + m_Present; }
};

struct Result {
    Split m_Kinds[2];  // no window, four windows
    int m_Open = 0;    // windows found open in the four-window blocks
    bool m_Ok = false;
    char m_Error[120] = {};
};

double ms_since(Clock::time_point& at) {
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - at).count();
    at = now;
    return ms;
}

// One frame as the engine draws it, phase by phase, then (unless asked not to) the floor.
void timed_frame(HelixEngineiPhone* engine, iPhoneEAGLView* view, Split& s, bool floor = true) {
    const GameViewRenderer::DrawCounts counts =
        g_GameViewRenderer != nullptr ? g_GameViewRenderer->Counts() : GameViewRenderer::DrawCounts{};
    Clock::time_point at = Clock::now();
    engine->Update(DT);
    s.m_Update += ms_since(at);
    timespec w0{}, w1{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &w0);
    GLDrawStats world;
    gl_utils_set_draw_stats(&world);
    view->StartBGDraw();
    engine->DrawBackgroundLayers();
    view->StartDraw();
    engine->HelixEngine::Draw();
    gl_utils_set_draw_stats(nullptr);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &w1);
    s.m_WorldCpu += double(w1.tv_sec - w0.tv_sec) * 1e3 + double(w1.tv_nsec - w0.tv_nsec) / 1e6;
    glFinish();
    s.m_World += ms_since(at);
    s.m_ParkDraws += double(world.m_Draws);
    timespec c0{}, c1{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
    view->StartUIDraw();
    GLDrawStats stats;
    gl_utils_set_draw_stats(&stats);
    engine->DrawUILayers();
    const double submit = ms_since(at);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
    s.m_HudCpu += double(c1.tv_sec - c0.tv_sec) * 1e3 + double(c1.tv_nsec - c0.tv_nsec) / 1e6;
    glFinish();
    s.m_HudSubmit += submit;
    s.m_Hud += submit + ms_since(at);
    gl_utils_set_draw_stats(nullptr);
    s.m_HudDraws += double(stats.m_Draws);
    s.m_HudPixels += double(stats.m_Pixels);
    s.m_OpaqueDraws += double(stats.m_OpaqueDraws);
    s.m_OpaquePixels += double(stats.m_OpaquePixels);
    s.m_OneColourPixels += double(stats.m_OneColourPixels);
    s.m_UnderOpaque += double(stats.m_CoveredDraws);
    if (const GUIManager* gui = engine->GetGUIManager()) {
        s.m_Covered += gui->GetCoveredDraws();
        s.m_Cut += gui->GetCutDraws();
        s.m_Parts += gui->GetCoveredParts();
        s.m_Holes += gui->GetHoleCuts();
    }
    view->FinishDraw();
    glFinish();
    s.m_Present += ms_since(at);
    if (g_GameViewRenderer != nullptr) {
        const GameViewRenderer::DrawCounts& now = g_GameViewRenderer->Counts();
        s.m_Palettes += now.m_PaletteUploads - counts.m_PaletteUploads;
        s.m_PalettesKept += now.m_PalettesKept - counts.m_PalettesKept;
        s.m_Bitmaps += now.m_IndexUploads - counts.m_IndexUploads;
        s.m_MapParts += now.m_MapParts - counts.m_MapParts;
        s.m_MapKept += now.m_MapPicturesKept - counts.m_MapPicturesKept;
        s.m_ParkCovered += double(now.m_CoveredPixels - counts.m_CoveredPixels);
    }
    ++s.m_Frames;
    if (!floor)
        return;
    view->StartBGDraw();
    view->FinishDraw();
    glFinish();
    s.m_Floor += ms_since(at);
}

int open_windows() {
    int open = 0;
    for (int type : WINDOWS) {
        if (g_HudLayoutManager->FindLayout(type) == nullptr)
            g_HudLayoutManager->OpenLayout(type, false);
        open += g_HudLayoutManager->FindLayout(type) != nullptr ? 1 : 0;
    }
    return open;
}

void close_windows() {
    for (int type : WINDOWS)
        g_HudLayoutManager->CloseLayoutsOfType(type);
}

// With PW_WINDOW_BENCH_SHOTS=<folder>, the last frame of each kind as
// "<folder>/window-<width>-<none|four>.png", to see the scene measured.
void write_shot(HelixEngineiPhone* engine, iPhoneEAGLView* view, int width, int kind) {
    const char* folder = std::getenv("PW_WINDOW_BENCH_SHOTS");
    if (folder == nullptr || *folder == '\0')
        return;
    view->SetCaptureFrames(true);
    Split unused;
    timed_frame(engine, view, unused, false);
    view->SetCaptureFrames(false);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    const std::string path =
        std::string(folder) + "/window-" + std::to_string(width) + (kind ? "-four.png" : "-none.png");
    if (view->ReadPresentedFrame(rgba, w, h))
        host::png_write_rgba(path, rgba.data(), rgba.size(), w, h, false, &error);
}

void fail(Result& r, const char* why) { std::snprintf(r.m_Error, sizeof r.m_Error, "%s", why); }

Result play_in_window(int width, int height) {
    Result r;
    host::audio_prefer_silence_without_hardware();
    host::KeyWindow window;
    window.kind = host::choose_drawable_kind(false);
    window.width = width;
    window.height = height;
    if (window.kind != host::DrawableKind::Window) {
        fail(r, "no window could be had");
        return r;
    }
    host::key_window_set(window);
    HelixEngineConfig config = app_shell_engine_config();
    auto* engine = new HelixEngineiPhone(&config);
    iPhoneEAGLView* view = engine->GetView();
    if (view == nullptr) {
        fail(r, "no OpenGL ES 2 surface");
        delete engine;
        return r;
    }
    filer_set_game_folders(host::resource_root(), host::player_data_folder());
    auto* app = new AppManager();
    app->SetStartOptions(true, true);
    if (g_GameInterface != nullptr)
        g_GameInterface->SetFrameClock([view] { return view->Now(); });
    app->OnDidBecomeActive();
    // Into the park, then a second of play so the HUD has settled.
    int frames = 0;
    for (; frames < 2000 && (g_HudGame == nullptr || g_HudLayoutManager == nullptr); ++frames)
        if (!view->RunLoopOnce())
            break;
    if (g_HudGame == nullptr || g_HudLayoutManager == nullptr) {
        fail(r, "the park was not reached");
    } else {
        Split warm;
        for (int i = 0; i < 60; ++i)
            timed_frame(engine, view, warm);
        int open = 0;
        for (int block = 0; block < BLOCKS; ++block) {
            const int kind = block % 2;
            if (kind == 1) {
                open = open_windows();
                for (int i = 0; i < 5; ++i)  // opened, laid out and drawn once
                    timed_frame(engine, view, warm);
            }
            for (int i = 0; i < BLOCK_FRAMES; ++i)
                timed_frame(engine, view, r.m_Kinds[kind]);
            if (block >= BLOCKS - 2)
                write_shot(engine, view, width, kind);
            if (kind == 1) {
                close_windows();
                for (int i = 0; i < 5; ++i)
                    timed_frame(engine, view, warm);
            }
        }
        r.m_Open = open;
        r.m_Ok = open == int(std::size(WINDOWS));
        if (!r.m_Ok)
            fail(r, "not every window opened");
    }
    delete app;
    game_session_destroy();
    delete engine;
    filer_destroy();
    return r;
}

bool child_result(int width, int height, Result* out) {
    return bench_in_child([&] { return play_in_window(width, height); }, out);
}

// ---- Start-up to the main menu --------------------------------------------------------------------

struct StartUp {
    double m_Ms = 0;  // from the child's start to the first frame presented with the main menu open
    double m_Engine = 0, m_App = 0, m_FirstFrame = 0;  // the engine and window made, the application, one frame
    int m_Frames = 0;
    bool m_Ok = false;
};

// The game's start in a 1280 x 720 window as its main makes it, to the main menu drawn; with
// `engine_only`, the engine, its window and one presented frame alone (the floor).
StartUp start_to_main_menu(bool engine_only) {
    StartUp t;
    const Clock::time_point start = Clock::now();
    host::audio_prefer_silence_without_hardware();
    host::KeyWindow window;
    window.kind = host::choose_drawable_kind(false);
    window.width = 1280;
    window.height = 720;
    if (window.kind != host::DrawableKind::Window)
        return t;
    host::key_window_set(window);
    HelixEngineConfig config = app_shell_engine_config();
    auto* engine = new HelixEngineiPhone(&config);
    iPhoneEAGLView* view = engine->GetView();
    if (view == nullptr) {
        delete engine;
        return t;
    }
    t.m_Engine = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (engine_only) {
        view->StartBGDraw();
        view->FinishDraw();
        glFinish();
        t.m_Ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        t.m_Frames = 1;
        t.m_Ok = true;
        delete engine;
        return t;
    }
    filer_set_game_folders(host::resource_root(), host::player_data_folder());
    auto* app = new AppManager();
    app->SetStartOptions(false, true);
    if (g_GameInterface != nullptr)
        g_GameInterface->SetFrameClock([view] { return view->Now(); });
    app->OnDidBecomeActive();
    t.m_App = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    for (int frames = 0; frames < 5000; ++frames) {
        bool ticked = false;
        if (!view->RunLoopOnce(&ticked))
            break;
        if (!ticked)
            continue;
        if (++t.m_Frames == 1)
            t.m_FirstFrame = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (g_HudLayoutManager != nullptr && g_HudLayoutManager->FindLayout(LAYOUT_MAIN_MENU) != nullptr) {
            glFinish();
            t.m_Ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            t.m_Ok = true;
            break;
        }
    }
    delete app;
    game_session_destroy();
    delete engine;
    filer_destroy();
    return t;
}

void BM_StartUpToTheMainMenu(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return state.SkipWithError("no display, and xvfb-run was not found to make one");
    const std::string folder = std::filesystem::temp_directory_path() / ("pw-menu-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::vector<double> menus, floors;
    double engine = 0, app = 0, first = 0;
    int frames = 0;
    for (auto _ : state) {
        StartUp menu, floor;
        if (!bench_in_child([] { return start_to_main_menu(false); }, &menu) || !menu.m_Ok ||
            !bench_in_child([] { return start_to_main_menu(true); }, &floor) || !floor.m_Ok) {
            state.SkipWithError("a start did not reach the main menu");
            break;
        }
        menus.push_back(menu.m_Ms);
        floors.push_back(floor.m_Ms);
        frames = menu.m_Frames;
        engine += menu.m_Engine, app += menu.m_App, first += menu.m_FirstFrame;
    }
    std::filesystem::remove_all(folder);
    if (menus.empty())
        return;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
    };
    state.counters["menu_median_ms"] = median(menus);
    state.counters["menu_min_ms"] = *std::min_element(menus.begin(), menus.end());
    state.counters["menu_max_ms"] = *std::max_element(menus.begin(), menus.end());
    state.counters["floor_median_ms"] = median(floors);
    state.counters["x_floor"] = median(floors) > 0 ? median(menus) / median(floors) : 0.0;
    state.counters["frames"] = frames;
    // The mean start by phase: the engine and window, the application, its first frame, the
    // frames to the menu.
    const double n = double(menus.size());
    double total = 0;
    for (double m : menus)
        total += m;
    state.counters["engine_ms"] = engine / n;
    state.counters["app_ms"] = (app - engine) / n;
    state.counters["first_frame_ms"] = (first - app) / n;
    state.counters["to_menu_ms"] = (total - first) / n;
}
BENCHMARK(BM_StartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_WindowFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return state.SkipWithError("no display, and xvfb-run was not found to make one");
    const std::string folder = std::filesystem::temp_directory_path() / ("pw-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    const int width = int(state.range(0)), height = int(state.range(1));
    Result sum;
    for (auto _ : state) {
        Result r;
        if (!child_result(width, height, &r) || !r.m_Ok) {
            state.SkipWithError(r.m_Error[0] ? r.m_Error : "the game's child ended early");
            break;
        }
        for (int k = 0; k < 2; ++k) {
            Split& s = sum.m_Kinds[k];
            const Split& t = r.m_Kinds[k];
            s.m_Update += t.m_Update, s.m_World += t.m_World, s.m_Hud += t.m_Hud, s.m_Present += t.m_Present;
            s.m_Floor += t.m_Floor, s.m_Frames += t.m_Frames, s.m_HudSubmit += t.m_HudSubmit;
            s.m_HudCpu += t.m_HudCpu, s.m_WorldCpu += t.m_WorldCpu;
            s.m_HudDraws += t.m_HudDraws, s.m_HudPixels += t.m_HudPixels;
            s.m_OpaqueDraws += t.m_OpaqueDraws, s.m_OpaquePixels += t.m_OpaquePixels;
            s.m_OneColourPixels += t.m_OneColourPixels, s.m_UnderOpaque += t.m_UnderOpaque;
            s.m_Covered += t.m_Covered, s.m_Cut += t.m_Cut, s.m_Parts += t.m_Parts, s.m_Holes += t.m_Holes;
            s.m_Palettes += t.m_Palettes, s.m_PalettesKept += t.m_PalettesKept, s.m_Bitmaps += t.m_Bitmaps;
            s.m_MapParts += t.m_MapParts, s.m_MapKept += t.m_MapKept;
            s.m_ParkCovered += t.m_ParkCovered, s.m_ParkDraws += t.m_ParkDraws;
        }
        sum.m_Open = r.m_Open;
    }
    std::filesystem::remove_all(folder);
    const char* const names[2] = {"none_", "four_"};
    for (int k = 0; k < 2; ++k) {
        const Split& s = sum.m_Kinds[k];
        const double n = s.m_Frames > 0 ? double(s.m_Frames) : 1.0;
        const std::string p = names[k];
        state.counters[p + "frame_ms"] = s.Frame() / n;
        state.counters[p + "park_ms"] = s.m_World / n;
        state.counters[p + "park_cpu_ms"] = s.m_WorldCpu / n;
        state.counters[p + "hud_ms"] = s.m_Hud / n;
        state.counters[p + "hud_submit_ms"] = s.m_HudSubmit / n;
        state.counters[p + "hud_cpu_ms"] = s.m_HudCpu / n;
        state.counters[p + "present_ms"] = s.m_Present / n;
        state.counters[p + "update_ms"] = s.m_Update / n;
        state.counters[p + "floor_ms"] = s.m_Floor / n;
        state.counters[p + "hud_draws"] = s.m_HudDraws / n;
        state.counters[p + "hud_screens"] = s.m_HudPixels / n / (double(width) * height);
        state.counters[p + "opaque_draws"] = s.m_OpaqueDraws / n;
        state.counters[p + "opaque_screens"] = s.m_OpaquePixels / n / (double(width) * height);
        state.counters[p + "one_colour_screens"] = s.m_OneColourPixels / n / (double(width) * height);
        state.counters[p + "covered"] = s.m_Covered / n;
        state.counters[p + "under_opaque"] = s.m_UnderOpaque / n;
        state.counters[p + "cut"] = s.m_Cut / n;
        state.counters[p + "part_cut"] = s.m_Parts / n;
        state.counters[p + "hole_cut"] = s.m_Holes / n;
        state.counters[p + "palettes"] = s.m_Palettes / n;
        state.counters[p + "palettes_kept"] = s.m_PalettesKept / n;
        state.counters[p + "bitmaps"] = s.m_Bitmaps / n;
        state.counters[p + "map_parts"] = s.m_MapParts / n;
        state.counters[p + "map_kept"] = s.m_MapKept / n;
        state.counters[p + "park_covered_screens"] = s.m_ParkCovered / n / (double(width) * height);
        state.counters[p + "park_draws"] = s.m_ParkDraws / n;
        state.counters[p + "x_floor"] = s.m_Floor > 0 ? s.Frame() / s.m_Floor : 0.0;
    }
    const Split& none = sum.m_Kinds[0];
    const Split& four = sum.m_Kinds[1];
    if (none.m_Frames > 0 && four.m_Frames > 0 && none.Frame() > 0)
        state.counters["x_none"] = (four.Frame() / four.m_Frames) / (none.Frame() / none.m_Frames);
    state.counters["windows"] = sum.m_Open;
}
BENCHMARK(BM_WindowFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Without a display, the same program again under a virtual one when xvfb-run is there.
    const char* display = std::getenv("DISPLAY");
    if ((display == nullptr || *display == '\0') && std::getenv("PW_WINDOW_BENCH_XVFB") == nullptr) {
        setenv("PW_WINDOW_BENCH_XVFB", "1", 1);
        std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                   const_cast<char*>("-screen 0 1920x1080x24")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::fprintf(stderr, "bench_window_frame: no display and no xvfb-run: the window frames are skipped\n");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
