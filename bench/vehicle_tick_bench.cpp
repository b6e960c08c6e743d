// Trains running: 20 open rides, each with 4 trains of 6 cars on a 100-piece circuit
// (three station pieces, straights and four 3 x 3 turns), and 12 open coasters of ride
// type 1, each with a train of 6 cars on a 105-piece circuit of every kind of piece. One
// tick of vehicles_update_all and ride_update_all, beside a floor for each park: one pass
// reading and writing every car's record once. The ratio of the two says what the motion,
// status and sound code costs.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/circuit_rides.h"
#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/vehicle.h"

namespace {

constexpr CircuitRides RIDES = {20, 5, 33, 24, 4, 6, 5};  // 4 x 24 + 4 turns = 100 pieces each
constexpr int MAP_TILES = 200;
constexpr int WARM_UP_TICKS = 3000;
constexpr int COASTERS = 12;
constexpr int COASTER_CARS = 6;

std::vector<SpriteRecord*> s_Cars;

void build_park(bool coasters) {
    circuit_rides_clear_park(MAP_TILES);
    if (coasters)
        circuit_rides_lay_coasters(COASTERS, 3, 60, 20, 1, COASTER_CARS);
    else
        circuit_rides_lay(RIDES);
    for (int t = 0; t < WARM_UP_TICKS; ++t) {
        ++g_GameState.m_Date.m_TickCounter;
        vehicles_update_all();
        ride_update_all();
    }
    s_Cars.clear();
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord* s = sprite_get(i);
        if (s->m_Kind == SPRITE_KIND_VEHICLE && s->m_List != SPRITE_LIST_FREE)
            s_Cars.push_back(s);
    }
}

size_t expected_cars(bool coasters) {
    return coasters ? size_t(COASTERS * COASTER_CARS) : size_t(RIDES.m_Rides * RIDES.m_Trains * RIDES.m_Cars);
}

void BM_VehicleTick(benchmark::State& state) {
    const bool coasters = state.range(0) != 0;
    circuit_rides_make_object(RIDES);
    circuit_rides_make_coaster_object(COASTER_CARS);
    RideObjectLookupGuard objects(circuit_rides_object);
    build_park(coasters);
    if (s_Cars.size() != expected_cars(coasters)) {
        state.SkipWithError("the park did not build every car");
        return;
    }
    for (auto _ : state) {
        ++g_GameState.m_Date.m_TickCounter;
        vehicles_update_all();
        ride_update_all();
    }
    state.counters["cars"] = double(s_Cars.size());
}
BENCHMARK(BM_VehicleTick)->ArgName("coasters")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The floor: every car's record read and written once.
void BM_VehicleRecordPass(benchmark::State& state) {
    circuit_rides_make_object(RIDES);
    circuit_rides_make_coaster_object(COASTER_CARS);
    RideObjectLookupGuard objects(circuit_rides_object);
    build_park(state.range(0) != 0);
    for (auto _ : state) {
        for (SpriteRecord* s : s_Cars) {
            uint8_t copy[sizeof(SpriteRecord)];
            std::memcpy(copy, s, sizeof copy);
            benchmark::DoNotOptimize(copy);
            ++copy[sizeof copy - 1];
            std::memcpy(s, copy, sizeof copy);
        }
        benchmark::ClobberMemory();
    }
    state.counters["cars"] = double(s_Cars.size());
}
BENCHMARK(BM_VehicleRecordPass)->ArgName("coasters")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
