// The ratings cycle on a 200-piece circuit (a station, straights and four 3 x 3 turns)
// with a path along one side and scenery along the other: the time of one cycle step
// and of one whole rating pass of the ride, each beside a floor measured in the same
// run: the same 200 pieces walked with track_block_get_next alone. The counters give
// each time and its ratio to the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/rides/ride.h"
#include "game/rides/ride_ratings.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

constexpr int RIDE = 0;
constexpr int SIDE = 49;  // straights per side: 4 x 49 + 4 turns = 200 pieces
constexpr int PIECES = 4 * SIDE + 4;
constexpr int QUARTER_TURN_LEFT = 16;
constexpr int START_X = 120 * 32;
constexpr int START_Y = 120 * 32;
constexpr int GROUND = 14 * 8;

using Clock = std::chrono::steady_clock;

void place(int type, int& x, int& y, int& z, int& dir) {
    execute_game_command(GAME_COMMAND_PLACE_TRACK, x, y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, z, dir,
                         RIDE | type << 8, 0, nullptr, nullptr);
    const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
    int dx = 0;
    int dy = 0;
    track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
    dir = (dir + g->m_ExitDirection) & 3;
    x += dx + DIRECTION_STEP[dir].m_X;
    y += dy + DIRECTION_STEP[dir].m_Y;
    z += g->m_ExitHeight;
}

// An element of `kind` on the tile beside (x, y) in direction `side` unless something
// of the ride is there.
void add_beside(int x, int y, int side, int kind) {
    const int bx = x + DIRECTION_STEP[side].m_X;
    const int by = y + DIRECTION_STEP[side].m_Y;
    for (TileElement* e = map_get_first_element_at(bx, by); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SURFACE)
            return;
    TileElement* e = map_insert_element(bx, by, GROUND / 8, 15);
    if (e == nullptr)
        return;
    tile_element_set_kind(e, kind);
    tile_element_set_clearance(e, GROUND / 8 + 4);
}

void build_park() {
    game_state_clear();
    map_init();
    rides_reset_all();
    for (int x = 32; x < 149 * 32; x += 32)
        for (int y = 32; y < 149 * 32; y += 32)
            surface_element_set_ownership(map_get_surface_element_at(x, y), OWNERSHIP_OWNED);
    Ride& ride = g_GameState.m_Park.m_Rides[RIDE];
    ride = Ride{};
    ride.m_Type = 0;
    ride.m_Object = RIDE_OBJECT_NONE;
    ride.m_OverallView = RIDE_TILE_NONE;
    ride.m_Excitement = 600;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        ride.m_StationStarts[s] = ride.m_Entrances[s] = ride.m_Exits[s] = RIDE_TILE_NONE;
    int x = START_X;
    int y = START_Y;
    int z = GROUND;
    int dir = 0;
    struct Straight {
        int m_X;
        int m_Y;
        int m_Dir;
    };
    std::vector<Straight> straights;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < SIDE; ++i) {
            straights.push_back({x, y, dir});
            place(side == 0 && i == 0 ? 1 : 0, x, y, z, dir);
        }
        place(QUARTER_TURN_LEFT, x, y, z, dir);
    }
    // The surroundings go in once the circuit is closed, so they never block it.
    for (const Straight& p : straights) {
        add_beside(p.m_X, p.m_Y, (p.m_Dir + 1) & 3, TILE_ELEMENT_KIND_PATH);
        add_beside(p.m_X, p.m_Y, (p.m_Dir + 3) & 3, TILE_ELEMENT_KIND_SMALL_SCENERY);
    }
    ride.m_Status = RIDE_STATUS_OPEN;
    ride.m_StationStarts[0] = uint16_t(START_X / 32 | (START_Y / 32) << 8);
    ride.m_StationHeights[0] = uint8_t(GROUND / 8);
    ride.m_Entrances[0] = uint16_t(START_X / 32 | (START_Y / 32 + 1) << 8);
}

// One rating pass of the ride: from the step that picks it to the step after its
// calculation. Returns the steps taken.
int rating_pass() {
    RideRatingsState& s = g_GameState.m_Park.m_RideRatings;
    s.m_CurrentRide = RIDE_COUNT - 1;
    s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
    int steps = 0;
    do {
        ride_ratings_update();
        ++steps;
    } while (s.m_State != RIDE_RATINGS_STATE_FIND_RIDE && steps < 10 * PIECES);
    return steps;
}

// The floor: the 200 pieces walked with track_block_get_next alone, in microseconds a walk;
// run after each pass in the same loop.
double floor_walk_us() {
    TileElement* first = nullptr;
    for (TileElement* e = map_get_first_element_at(START_X, START_Y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
            first = e;
    if (first == nullptr)
        return 0.0;
    constexpr int ROUNDS = 4;
    const Clock::time_point t0 = Clock::now();
    for (int r = 0; r < ROUNDS; ++r) {
        int x = START_X;
        int y = START_Y;
        TileElement* e = first;
        for (int i = 0; i < PIECES; ++i) {
            TrackNext n;
            if (!track_block_get_next(x, y, e, &n))
                break;
            x = n.m_X;
            y = n.m_Y;
            e = n.m_Element;
        }
        benchmark::DoNotOptimize(e);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / ROUNDS;
}

void BM_RatingsPass(benchmark::State& state) {
    build_park();
    double total_us = 0.0, floors_us = 0.0;
    int64_t steps = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        steps += rating_pass();
        total_us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        floors_us += floor_walk_us();
    }
    const double passes = double(state.iterations());
    const double floor_us = floors_us / passes;
    const double pass_us = total_us / passes;
    const double step_us = total_us / double(steps);
    const double floor_step_us = floor_us / PIECES;
    state.counters["pass_us"] = pass_us;
    state.counters["step_us"] = step_us;
    state.counters["floor_pass_us"] = floor_us;
    state.counters["floor_step_us"] = floor_step_us;
    state.counters["pass_ratio"] = floor_us > 0 ? pass_us / floor_us : 0.0;
    state.counters["step_ratio"] = floor_step_us > 0 ? step_us / floor_step_us : 0.0;
    state.counters["steps"] = double(steps) / passes;
    const RideRatingsState& r = g_GameState.m_Park.m_RideRatings;
    state.counters["scored"] = r.m_PiecesScored;
    state.counters["paths_beside"] = r.m_Proximity[23];
    state.counters["scenery_beside"] = r.m_Proximity[15];
}
BENCHMARK(BM_RatingsPass)->Unit(benchmark::kMicrosecond);

}  // namespace
