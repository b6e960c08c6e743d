// The map's element store: insertion and removal over a whole map, the rolling
// compaction step and the full defragmentation, and one clearance test.
#include <benchmark/benchmark.h>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/map_setup.h"

namespace {

int32_t refuse_command(int, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*, int32_t*) {
    return 0;
}

void fresh_map() {
    game_state_clear();
    const GameCommandIssuerGuard commands(refuse_command);
    map_init();
}

// One element on every playable tile: every run moves to the end of the store.
void fragment(int stride) {
    for (int y = 32; y < 4768; y += 32 * stride)
        for (int x = 32; x < 4768; x += 32) {
            TileElement* e = map_insert_element(x, y, 20, 0xF);
            if (e)
                tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
        }
}

// Inserts an element on each of the 21,904 playable tiles of a 150-tile map, then
// removes them again. The freed slots pile up across iterations, so the figure
// includes the compaction bursts and defragmentations that make room.
void BM_InsertRemoveFullMap(benchmark::State& state) {
    fresh_map();
    int64_t elements = 0;
    int64_t refused = 0;
    for (auto _ : state) {
        for (int y = 32; y < 4768; y += 32)
            for (int x = 32; x < 4768; x += 32) {
                TileElement* e = map_insert_element(x, y, 20, 0xF);
                if (e)
                    tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
                else
                    ++refused;
            }
        for (int y = 32; y < 4768; y += 32)
            for (int x = 32; x < 4768; x += 32) {
                TileElement* e = map_get_surface_element_at(x, y);
                TileElement* next = map_next_element(e);
                if (next)
                    map_remove_element(next);
            }
        elements += 2 * 148 * 148;
    }
    state.SetItemsProcessed(elements);
    state.counters["refused"] = double(refused);
}
BENCHMARK(BM_InsertRemoveFullMap)->Unit(benchmark::kMillisecond);

// A full pass of 65,536 compaction steps over a store whose runs were all moved.
void BM_CompactionPass(benchmark::State& state) {
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fresh_map();
        fragment(1);
        state.ResumeTiming();
        for (int i = 0; i < MAP_TILE_COUNT; ++i)
            map_compact_step();
        steps += MAP_TILE_COUNT;
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_CompactionPass)->Unit(benchmark::kMillisecond);

// The per-tick cost once the store is packed: one step that finds nothing to move.
void BM_CompactionStepPacked(benchmark::State& state) {
    fresh_map();
    for (auto _ : state)
        map_compact_step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompactionStepPacked);

void BM_Defragment(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fresh_map();
        fragment(1);
        state.ResumeTiming();
        map_defragment_elements();
    }
}
BENCHMARK(BM_Defragment)->Unit(benchmark::kMillisecond);

// A clearance test on a tile holding a surface and six elements.
void BM_ClearanceTest(benchmark::State& state) {
    fresh_map();
    for (int i = 0; i < 6; ++i) {
        TileElement* e = map_insert_element(640, 640, 14 + 4 * i, 1 << (i % 4));
        tile_element_set_kind(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
        tile_element_set_clearance(e, 18 + 4 * i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(map_test_clearance_no_callback(640, 640, 40, 44, 0xF));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClearanceTest);

}  // namespace
