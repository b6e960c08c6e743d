// Smoothing (command 25, test and apply through the executor) over a rough 64 x 64
// area, beside a plain walk of the same tiles' surface elements.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/rides/ride.h"

namespace {

constexpr int AREA_TILES = 64;
constexpr int FIRST_TILE = 40;  // the area's first column and row
constexpr int AREA_X0 = FIRST_TILE * MAP_TILE_SIZE;
// 40 + 64 - 1 = 103, so this is the origin of the area's last tile, not of the one past it. The
// same two bounds serve for x and for y, which keeps the area square.
constexpr int AREA_X1 = (FIRST_TILE + AREA_TILES - 1) * MAP_TILE_SIZE;
// Valid slopes, flat ones twice as likely.
constexpr int SHAPES[] = {0, 0, 0, 1, 2, 3, 4, 6, 8, 9, 12};

// Shift-xor and multiply rounds spread nearby inputs over all 32 bits; the unsigned products wrap
// by definition. With no state or seed, a tile hashes to the same value in each run.
uint32_t hash(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

// The same rough ground every time: bases 14 to 28 in steps of 2, a shape per tile.
void lay_rough_area() {
    for (int row = FIRST_TILE; row < FIRST_TILE + AREA_TILES; ++row) {
        for (int col = FIRST_TILE; col < FIRST_TILE + AREA_TILES; ++col) {
            TileElement* s = map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
            // Columns stay below 256, so row * 256 + col gives each tile its own key: row 41,
            // column 40 gives 10536.
            const uint32_t h = hash(uint32_t(row * 256 + col));
            // The low three bits choose the height: a remainder of 5 gives 14 + 10 = 24.
            const int base = 14 + int(h % 8) * 2;
            tile_element_set_base(s, base);
            // The clearance follows the base, so nothing is left over from the height that the
            // last smoothing gave this tile.
            tile_element_set_clearance(s, base);
            // The shape comes from the bits above the low eight, so it isn't tied to the three
            // bits that chose the base.
            surface_element_set_slope(s, SHAPES[(h >> 8) % std::size(SHAPES)]);
        }
    }
}

// Counts the commands the smoothing issues, then runs them.
int64_t s_Issued = 0;
// Passes its arguments and the result through unchanged, so counting doesn't alter what the
// smoothing does. The benchmark calls execute_game_command itself for the outer command, so that
// call isn't in the count.
int32_t counting_issuer(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                        int32_t v4, int32_t* res1, int32_t* res2) {
    ++s_Issued;
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}

// Resets the game state before building the map, then gives the park tiles 1 to 148 both ways,
// which take in the whole benchmark area (40 to 103).
void park_with_owned_land() {
    game_state_clear();
    plugin_data_init();
    game_mode_set_editor_flags(0);
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    finance_reset();
    for (int row = 1; row < 149; ++row)
        for (int col = 1; col < 149; ++col)
            surface_element_set_ownership(map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE),
                                          OWNERSHIP_OWNED);
}

void BM_SmoothRoughArea(benchmark::State& state) {
    park_with_owned_land();
    const GameCommandIssuerGuard counting(counting_issuer);
    // The library may call this function several times while it settles on an iteration count. The
    // counter outlives a call, so without the reset commands_per_run would divide an older total
    // by the new count.
    s_Issued = 0;
    int64_t failures = 0;
    for (auto _ : state) {
        // Smoothing changes the ground it works on, so the rough area is laid again for each
        // iteration, with the clock stopped. Without that, later iterations would time land that
        // is already smoothed.
        state.PauseTiming();
        lay_rough_area();
        state.ResumeTiming();
        const int32_t cost = execute_game_command(GAME_COMMAND_SMOOTH_LAND_AREA, AREA_X0, AREA_X0,
                                                  GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, AREA_X1, AREA_X1, 1,
                                                  0, nullptr, nullptr);
        // The comparison adds 1 for a failed command and 0 otherwise.
        failures += cost == GAME_COMMAND_FAILURE;
        benchmark::DoNotOptimize(cost);
    }
    // 64 * 64 = 4096 tiles per iteration, the same unit as the walk below, so the two item rates
    // can be compared.
    state.SetItemsProcessed(int64_t(state.iterations()) * AREA_TILES * AREA_TILES);
    state.counters["failed"] = double(failures);
    state.counters["mismatches"] = double(game_command_pass_mismatches());
    state.counters["commands_per_run"] = double(s_Issued) / double(state.iterations());
}
BENCHMARK(BM_SmoothRoughArea)->Unit(benchmark::kMicrosecond);

void BM_WalkAreaSurfaces(benchmark::State& state) {
    park_with_owned_land();
    // Laid once, outside the loop, because the walk only reads the tiles.
    lay_rough_area();
    for (auto _ : state) {
        int sum = 0;
        for (int row = FIRST_TILE; row < FIRST_TILE + AREA_TILES; ++row) {
            for (int col = FIRST_TILE; col < FIRST_TILE + AREA_TILES; ++col) {
                const TileElement* s = map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
                sum += tile_element_get_base(s) + surface_element_get_slope(s);
            }
        }
        // Uses the sum, so the compiler can't drop the reads that produce it.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * AREA_TILES * AREA_TILES);
}
BENCHMARK(BM_WalkAreaSurfaces)->Unit(benchmark::kMicrosecond);

}  // namespace
