// The worst searches: a guest and a staff member at a junction of a lattice of paths
// (joined every eighth tile, corridors between) with an unreachable goal, so every first
// direction runs until its budget, depth or junction allowance ends it; beside a floor of
// one pass over the lattice's path elements.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_pathfind.h"
#include "game/peeps/peep_record.h"

namespace {

constexpr int FIRST = 8;
constexpr int SIZE = 129;  // tiles per side
constexpr int SPACING = 8;

int s_Ground;

void lay_lattice() {
    game_state_clear();
    map_init();
    sprite_pool_reset();
    s_Ground = tile_element_get_base(map_get_surface_element_at(32, 32));
    auto on = [](int t) { return t >= 0 && t < SIZE; };
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const bool row = y % SPACING == 0, col = x % SPACING == 0;
            if (!row && !col)
                continue;
            int edges = 0;
            if (row && on(x - 1))
                edges |= 1;
            if (col && on(y + 1))
                edges |= 2;
            if (row && on(x + 1))
                edges |= 4;
            if (col && on(y - 1))
                edges |= 8;
            TileElement* e = map_insert_element((FIRST + x) * 32, (FIRST + y) * 32, s_Ground, 0);
            tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
            tile_element_set_clearance(e, s_Ground + 4);
            path_element_set_edges(e, edges);
            path_element_set_ride(e, 255);
        }
    }
}

void search(benchmark::State& state, uint8_t type) {
    lay_lattice();
    SpriteRecord* s = guest_create(0, 0, 0);
    Peep& p = *peep_of(s);
    p.m_PeepType = type;
    const int jx = (FIRST + SIZE / 2 / SPACING * SPACING) * 32;
    const int jy = jx;
    int64_t steps = 0;
    for (auto _ : state) {
        peep_reset_path_goal(p);
        p.m_PeepFlags = 0;
        g_PeepPathfind.m_GoalX = 250 * 32;
        g_PeepPathfind.m_GoalY = 250 * 32;
        g_PeepPathfind.m_GoalZ = uint8_t(s_Ground + 40);
        g_PeepPathfind.m_QueueRule = 1;
        g_PeepPathfind.m_QueueRide = 255;
        benchmark::DoNotOptimize(peep_pathfind_direction(p, jx, jy, s_Ground));
        steps += g_PeepPathfind.m_InitialBudget - g_PeepPathfind.m_RemainingBudget;
    }
    state.counters["steps_last_direction"] =
        benchmark::Counter(double(steps) / double(state.iterations() ? state.iterations() : 1));
}

void BM_PathfindGuest(benchmark::State& state) { search(state, PEEP_TYPE_GUEST); }
BENCHMARK(BM_PathfindGuest)->Unit(benchmark::kMicrosecond);

void BM_PathfindStaff(benchmark::State& state) { search(state, PEEP_TYPE_STAFF); }
BENCHMARK(BM_PathfindStaff)->Unit(benchmark::kMicrosecond);

// The floor: every path element of the lattice read once.
void BM_LatticePathPass(benchmark::State& state) {
    lay_lattice();
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                for (TileElement* e = map_get_first_element_at((FIRST + x) * 32, (FIRST + y) * 32); e;
                     e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
                        sum += path_element_get_edges(e);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LatticePathPass)->Unit(benchmark::kMicrosecond);

}  // namespace
