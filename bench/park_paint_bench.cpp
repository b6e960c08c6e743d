// The painter over a dense park (hills, flat land, lakes, a third paths, a third trees)
// drawn from the generated art into a 1920 x 1080 bitmap at zoom 0, every strip dirty,
// beside a memset of the same bitmap; x_memset is the ratio of the two in this run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int VIEW = 1;

std::vector<uint8_t> s_SpriteData;

// The generated objects and art of the build's resource folder, and the park.
bool set_up(TempDir& resources, TempDir& extended) {
    cGame_Utils_Memory::Create();
    for (const char* name : {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob", "scgtrees.pob"})
        std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name, resources.File(name));
    filer_set_search_path(FILER_PATH_RESOURCES, resources.Path().c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, extended.Path().c_str());
    plugin_data_init();
    game_state_clear();
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
    s_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (sprite_data_load_bytes(s_SpriteData.data(), s_SpriteData.size()) != 1) {
        std::fprintf(stderr, "sprite data: %s\n", sprite_data_last_error());
        return false;
    }
    return dense_park_build();
}

void BM_PaintDensePark(benchmark::State& state) {
    TempDir resources, extended;
    if (!set_up(resources, extended)) {
        state.SkipWithError("the dense park could not be built");
        return;
    }
    IndexedBitmap bitmap(WIDTH, HEIGHT);
    const int mid = map_get_size() * 16;
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, 0);
    const DrawingTarget target{bitmap.GetPixels(),
                               int16_t(sx - WIDTH / 2),
                               int16_t(sy - HEIGHT / 2),
                               uint16_t(WIDTH),
                               uint16_t(HEIGHT),
                               uint16_t(bitmap.GetPitch()),
                               0};
    const size_t bytes = size_t(bitmap.GetPitch()) * HEIGHT;
    // The memset of the same bitmap, timed here so the ratio holds for this run's load.
    constexpr int MEMSETS = 200;
    const auto m0 = std::chrono::steady_clock::now();
    for (int i = 0; i < MEMSETS; ++i) {
        std::memset(bitmap.GetPixels(), i & 0xFF, bytes);
        benchmark::ClobberMemory();
    }
    const double memset_ns =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m0).count()) /
        MEMSETS;
    double paint_ns = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, 0, 0);
        benchmark::ClobberMemory();
        paint_ns +=
            double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["memset_us"] = memset_ns / 1000.0;
    state.counters["x_memset"] = paint_ns / double(state.iterations()) / memset_ns;
    views_clear_dirty();
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
}

}  // namespace

BENCHMARK(BM_PaintDensePark)->Unit(benchmark::kMillisecond);
