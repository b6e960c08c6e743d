// Not a benchmark: the run the release build trains its profile-guided optimisation on
// (docs/build.md). The park painting and busy tick benchmarks' scenes, run a fixed number of
// frames and ticks on one thread, so that the same sources give the same profile: the dense
// park and the rides' park painted at zooms 0 to 3 in each rotation, the far-view cache on as
// in the game, then the busy park ticked past its first hour.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench/park_scenes.h"
#include "game/core/game_memory.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/view_render.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int VIEW = 1;
constexpr int FRAMES = 8;  // per zoom and rotation: the first fills the far-view cache
constexpr int TICKS = 18000;

bool paint_park(bool rides) {
    TempDir resources, extended;
    std::vector<uint8_t> sprite_data;
    int track_elements = 0;
    if (!(rides ? bench_rides_park_set_up(resources.Path(), extended.Path(), sprite_data, track_elements)
                : dense_park_set_up(resources.Path(), extended.Path(), sprite_data))) {
        std::fprintf(stderr, "profile_training: the %s could not be built\n", rides ? "rides' park" : "dense park");
        return false;
    }
    IndexedBitmap bitmap(WIDTH, HEIGHT);
    for (uint32_t rotation = 0; rotation < 4; ++rotation)
        for (int zoom = 0; zoom <= 3; ++zoom) {
            const DrawingTarget target = bench_park_view(bitmap, zoom, rotation);
            ViewRenderCacheGuard far_view(true);
            for (int frame = 0; frame < FRAMES; ++frame) {
                view_mark_dirty(VIEW);
                game_view_render(target, VIEW, rotation, 0);
            }
        }
    views_clear_dirty();
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
    return true;
}

}  // namespace

int main() {
    if (!paint_park(false) || !paint_park(true))
        return 1;
    std::optional<BusyParkBuilder> builder;
    if (!bench_active_park_build(builder)) {
        std::fprintf(stderr, "profile_training: the busy park could not be built\n");
        return 1;
    }
    for (int t = 0; t < TICKS; ++t) {
        headless_park_tick();
        bench_active_park_call_in_guests();
    }
    std::printf("profile_training: painted, ticked %d ticks, %d people\n", TICKS,
                int(sprite_list_count(SPRITE_LIST_PEOPLE)));
    return 0;
}
