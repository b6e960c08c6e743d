// 2,000 guests walking a 64 x 64 grid of joined paths: one update_all_guests (walkers
// driven by the walk step, as the walking state does), beside a floor of one pass over
// the people list that reads and writes every person record.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/path_grid.h"
#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/core/sprite_types.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride.h"

namespace {

// Compares the cost of a guest tick with the cost of merely touching the same records. Both
// benchmarks call lay_park once, before their timed loop, so each starts from an identical park
// and its iterations then build on one another's state. lay_park clears the game state, lays the
// paths, places the guests from a fixed seed and finally routes the walking state to walk.
constexpr int GRID = 64;
constexpr int FIRST = 10;
constexpr int GUESTS = 2000;

// Advances the caller's seed modulo 2^32 and drops the low 8 bits, because the lowest bits of such
// a generator repeat after very few calls and the callers take small remainders.
uint32_t next_random(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

void walk(Peep& p) { peep_walk_step(p); }

void lay_park() {
    game_state_clear();
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    const int ground = tile_element_get_base(map_get_surface_element_at(32, 32));
    for (int ty = 1; ty < map_get_size() - 1; ++ty)
        for (int tx = 1; tx < map_get_size() - 1; ++tx)
            surface_element_set_ownership(map_get_surface_element_at(tx * 32, ty * 32), 0x20);
    bench_lay_path_grid(FIRST, FIRST, GRID, GRID, ground);
    for (ParkEntrance& e : g_GameState.m_Park.m_Head.m_Entrances)
        e.m_X = SPRITE_LOCATION_NULL;
    uint32_t seed = 7;
    for (int i = 0; i < GUESTS; ++i) {
        // Gives tiles 10 to 73, the extent of the path grid; several guests may share a tile.
        const int tx = FIRST + int(next_random(seed) % GRID);
        const int ty = FIRST + int(next_random(seed) % GRID);
        SpriteRecord* s = guest_create(tx * 32 + 16, ty * 32 + 16, ground * 8);
        // A failed creation ends the filling early, which is why the item counts below use the
        // list's length instead of GUESTS.
        if (s == nullptr)
            break;
        Peep& p = *peep_of(s);
        p.m_OutsidePark = 0;
        p.m_State = PEEP_STATE_WALKING;
        p.m_Action = PEEP_ACTION_NONE;
        p.m_SpriteSet = 0;
        p.m_AnimGroup = 0;
        p.m_Energy = uint8_t(64 + next_random(seed) % 64);
        p.m_EnergyTarget = p.m_Energy;
        p.m_Happiness = p.m_HappinessTarget = 128;
        p.m_Hunger = p.m_Thirst = 200;
        p.m_Cash = 5000;  // enough to stay: a leaving guest searches at every junction
        // The next position is the tile's corner and the destination its centre, where the guest
        // already stands: tile 10 gives 320 and 336.
        p.m_NextX = uint16_t(tx * 32);
        p.m_NextY = uint16_t(ty * 32);
        p.m_NextZ = uint8_t(ground);
        p.m_DestX = int16_t(tx * 32 + 16);
        p.m_DestY = int16_t(ty * 32 + 16);
        p.m_NextInQueue = SPRITE_INDEX_NONE;
        p.m_PreviousRide = p.m_CurrentRide = p.m_LastEntranceRide = p.m_FavouriteRide = 255;
        p.m_PathGoal = {0xFF, 0xFF, 0xFF, 0xFF};
        for (PeepThought& t : p.m_Thoughts)
            t = {PEEP_THOUGHT_NONE, 255, 0, 0};
    }
    peep_set_state_handler(PEEP_STATE_WALKING, walk);
}

void BM_UpdateAllGuests(benchmark::State& state) {
    lay_park();
    for (auto _ : state) {
        update_all_guests();
        ++g_GameState.m_Park.m_ScenarioTicks;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * sprite_list_count(SPRITE_LIST_PEOPLE));
}
BENCHMARK(BM_UpdateAllGuests)->Unit(benchmark::kMicrosecond);

// The floor: every person record read and written once, in list order.
void BM_PeopleListPass(benchmark::State& state) {
    lay_park();
    for (auto _ : state) {
        uint32_t sum = 0;
        uint16_t at = sprite_list_head(SPRITE_LIST_PEOPLE);
        while (at != SPRITE_INDEX_NONE) {
            Peep& p = *peep_of(sprite_get(at));
            // The sum wraps at 256, so 200 plus 100 stores 44; the record only needs a read and a
            // write.
            p.m_StepBudget = uint8_t(p.m_StepBudget + p.m_Energy);
            sum += p.m_StepBudget;
            at = p.m_Next;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * sprite_list_count(SPRITE_LIST_PEOPLE));
}
BENCHMARK(BM_PeopleListPass)->Unit(benchmark::kMicrosecond);

}  // namespace
