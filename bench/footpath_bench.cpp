// The footpath sweep on a 256 x 256 map covered with joined paths: one tick (128
// positions), a full pass (512 ticks) and one connection update (disconnect and connect
// a path in the middle), beside a plain walk of the same tiles' elements.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "game/core/GameState.h"
#include "game/map/footpath_connections.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"

namespace {

constexpr int LAND = 14;
constexpr int TICK_POSITIONS = FOOTPATH_SWEEP_POSITIONS;
constexpr int PASS_TICKS = MAP_TILE_COUNT / FOOTPATH_SWEEP_POSITIONS;

// Every tile a surface and, inside the border, a flat path joined on all sides with all
// corners filled; runs in tile order, as a loaded park holds them.
void lay_paved_map() {
    game_state_clear();
    map_init();
    map_set_size(MAP_SIZE_MAX);
    TileElement* store = g_GameState.m_Elements;
    std::memset(store, 0, MAP_ELEMENT_STORE_BYTES);
    uint32_t w = 0;
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        const int col = t % MAP_TILE_COLUMNS;
        const int row = t / MAP_TILE_COLUMNS;
        TileElement& s = store[w++];
        tile_element_set_base(&s, LAND);
        tile_element_set_clearance(&s, LAND);
        surface_element_set_grass(&s, 1);
        const bool inside = col > 0 && row > 0 && col < MAP_TILE_COLUMNS - 1 && row < MAP_TILE_COLUMNS - 1;
        if (!inside) {
            tile_element_set_last(&s, true);
            continue;
        }
        TileElement& p = store[w++];
        tile_element_set_kind(&p, TILE_ELEMENT_KIND_PATH);
        tile_element_set_base(&p, LAND);
        tile_element_set_clearance(&p, LAND + 4);
        tile_element_set_quarters(&p, 0x0F);
        tile_element_set_last(&p, true);
        path_element_set_edges(&p, 0x0F);
        path_element_set_corners(&p, 0x0F);
        path_element_set_ride(&p, 255);
    }
    map_rebuild_tile_pointers();
}

int walk_tile(int x, int y) {
    int sum = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        sum += tile_element_get_base(e) + tile_element_get_byte(e, 6);
    return sum;
}

void BM_FootpathSweepTick(benchmark::State& state) {
    lay_paved_map();
    for (auto _ : state)
        footpath_map_sweep();
    state.SetItemsProcessed(int64_t(state.iterations()) * TICK_POSITIONS);
}
BENCHMARK(BM_FootpathSweepTick)->Unit(benchmark::kMicrosecond);

// The 128 tiles one tick visits, walked plainly (the cursor moves on as the sweep's does).
void BM_WalkSweepTickTiles(benchmark::State& state) {
    lay_paved_map();
    int position = 0;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < TICK_POSITIONS; ++i, position = (position + 1) % MAP_TILE_COUNT)
            sum +=
                walk_tile((position % MAP_TILE_COLUMNS) * MAP_TILE_SIZE, (position / MAP_TILE_COLUMNS) * MAP_TILE_SIZE);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * TICK_POSITIONS);
}
BENCHMARK(BM_WalkSweepTickTiles)->Unit(benchmark::kMicrosecond);

void BM_FootpathSweepFullPass(benchmark::State& state) {
    lay_paved_map();
    for (auto _ : state)
        for (int i = 0; i < PASS_TICKS; ++i)
            footpath_map_sweep();
    state.SetItemsProcessed(int64_t(state.iterations()) * MAP_TILE_COUNT);
}
BENCHMARK(BM_FootpathSweepFullPass)->Unit(benchmark::kMillisecond);

void BM_WalkAllTiles(benchmark::State& state) {
    lay_paved_map();
    for (auto _ : state) {
        int sum = 0;
        for (int t = 0; t < MAP_TILE_COUNT; ++t)
            sum += walk_tile((t % MAP_TILE_COLUMNS) * MAP_TILE_SIZE, (t / MAP_TILE_COLUMNS) * MAP_TILE_SIZE);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * MAP_TILE_COUNT);
}
BENCHMARK(BM_WalkAllTiles)->Unit(benchmark::kMillisecond);

// Disconnecting and connecting again one path in the middle of the paving: its tile and
// the eight around it.
void BM_FootpathConnectionUpdate(benchmark::State& state) {
    lay_paved_map();
    const int x = 128 * MAP_TILE_SIZE;
    const int y = 128 * MAP_TILE_SIZE;
    TileElement* path = map_next_element(map_get_first_element_at(x, y));
    for (auto _ : state) {
        ride_connection_list_reset();
        footpath_update_neighbours(path, x, y);
        footpath_update_connections(path, x, y, 0);
        ride_connection_list_process();
    }
    state.counters["edges"] = double(path_element_get_edges(path));
}
BENCHMARK(BM_FootpathConnectionUpdate)->Unit(benchmark::kNanosecond);

// The nine tiles a connection update reads, walked plainly.
void BM_WalkNineTiles(benchmark::State& state) {
    lay_paved_map();
    const int x = 128 * MAP_TILE_SIZE;
    const int y = 128 * MAP_TILE_SIZE;
    for (auto _ : state) {
        int sum = 0;
        for (int dy = -32; dy <= 32; dy += 32)
            for (int dx = -32; dx <= 32; dx += 32)
                sum += walk_tile(x + dx, y + dy);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkNineTiles)->Unit(benchmark::kNanosecond);

}  // namespace
