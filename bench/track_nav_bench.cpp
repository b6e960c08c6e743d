// Track navigation on a 200-piece circuit (a station, straights and four 3 x 3 turns):
// the next and the previous piece (one call per item) and the circuit's length (two whole
// walks), beside a floor: one loop reading every element of the circuit's tiles once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_check.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

constexpr int RIDE = 0;
constexpr int SIDE = 49;  // straights per side: 4 x 49 + 4 turns = 200 pieces
constexpr int QUARTER_TURN_LEFT = 16;

// The element pointer leads into the map's own elements, so a Piece is good only until the map is
// next rebuilt; lay_circuit refills the list after doing so.
struct Piece {
    int m_X;
    int m_Y;
    TileElement* m_Element;
};

std::vector<Piece> s_Pieces;
std::vector<int> s_Tiles;  // tile indices the circuit covers, each once

// Places one piece and moves the cursor (x, y, z, dir) to where the next one begins, so successive
// calls join end to end. The command's result isn't looked at; a gap shows up later, when the
// navigation benchmarks report an open circuit.
void place(int type, int& x, int& y, int& z, int& dir) {
    // The shift binds tighter than the or: the ride sits in the low byte and the type above it, so
    // a turn (16) on ride 0 is sent as 4096.
    execute_game_command(GAME_COMMAND_PLACE_TRACK, x, y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, z, dir,
                         RIDE | type << 8, 0, nullptr, nullptr);
    const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
    int dx = 0;
    int dy = 0;
    // The exit offset is turned by the direction in which the piece was entered, so this must come
    // before dir is updated. The step to the neighbouring tile then uses the new direction.
    track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
    // The mask keeps the direction in 0 to 3: 3 + 1 wraps to 0.
    dir = (dir + g->m_ExitDirection) & 3;
    x += dx + DIRECTION_STEP[dir].m_X;
    y += dy + DIRECTION_STEP[dir].m_Y;
    z += g->m_ExitHeight;
}

void lay_circuit() {
    game_state_clear();
    map_init();
    rides_reset_all();
    for (int x = 32; x < 149 * 32; x += 32)
        for (int y = 32; y < 149 * 32; y += 32)
            surface_element_set_ownership(map_get_surface_element_at(x, y), OWNERSHIP_OWNED);
    Ride& ride = g_GameState.m_Park.m_Rides[RIDE];
    // Starts from a default ride, then marks the object, the overall view and each station's
    // start, entrance and exit as none, so that none of them refers to a tile before the track is
    // laid.
    ride = Ride{};
    ride.m_Type = 0;
    ride.m_Object = RIDE_OBJECT_NONE;
    ride.m_OverallView = RIDE_TILE_NONE;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        ride.m_StationStarts[s] = ride.m_Entrances[s] = ride.m_Exits[s] = RIDE_TILE_NONE;

    int x = 120 * 32;
    int y = 120 * 32;
    int z = 14 * 8;
    int dir = 0;
    for (int side = 0; side < 4; ++side) {
        // Type 1 is used once, for the very first piece; the other 195 pieces of the sides are
        // type 0.
        for (int i = 0; i < SIDE; ++i)
            place(side == 0 && i == 0 ? 1 : 0, x, y, z, dir);
        place(QUARTER_TURN_LEFT, x, y, z, dir);
    }
    s_Pieces.clear();
    s_Tiles.clear();
    // Scans the map for what was really placed instead of noting it in place(). A tile can hold
    // several track elements, and the flags keep its index from entering s_Tiles twice.
    std::vector<bool> seen(MAP_TILE_COUNT);
    for (int tx = 0; tx < MAP_WORLD_SIZE; tx += 32) {
        for (int ty = 0; ty < MAP_WORLD_SIZE; ty += 32) {
            for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
                    continue;
                if (!seen[map_tile_index(tx, ty)]) {
                    seen[map_tile_index(tx, ty)] = true;
                    s_Tiles.push_back(map_tile_index(tx, ty));
                }
                // A turn lays several elements with different sequence numbers. Taking only
                // sequence 0 lists it once, so a full circuit gives 4 * 49 + 4 = 200 entries. They
                // are in scan order, not in the order of travel.
                if (track_element_get_sequence(e) == 0)
                    s_Pieces.push_back({tx, ty, e});
            }
        }
    }
}

void BM_TrackBlockGetNext(benchmark::State& state) {
    lay_circuit();
    // Any piece will do as a start, since the circuit is closed.
    Piece at = s_Pieces[0];
    for (auto _ : state) {
        TrackNext n;
        if (!track_block_get_next(at.m_X, at.m_Y, at.m_Element, &n)) {
            state.SkipWithError("the circuit is open");
            break;
        }
        // Each result is the next call's input, so the calls can't overlap, and the walk goes
        // round the circuit for as long as the library asks.
        at = {n.m_X, n.m_Y, n.m_Element};
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    // Should read 200; another number means that the circuit wasn't laid as planned.
    state.counters["pieces"] = double(s_Pieces.size());
}
BENCHMARK(BM_TrackBlockGetNext);

void BM_TrackBlockGetPrevious(benchmark::State& state) {
    lay_circuit();
    Piece at = s_Pieces[0];
    for (auto _ : state) {
        TrackPrevious p;
        if (!track_block_get_previous(at.m_X, at.m_Y, at.m_Element, &p)) {
            state.SkipWithError("the circuit is open");
            break;
        }
        // The position handed back in is m_LastX and m_LastY, the pair that goes with m_Element
        // here.
        at = {p.m_LastX, p.m_LastY, p.m_Element};
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_TrackBlockGetPrevious);

void BM_RideTrackLength(benchmark::State& state) {
    lay_circuit();
    // One item is a whole length calculation, not a step along the track, so this rate isn't
    // comparable with the two above.
    for (auto _ : state)
        benchmark::DoNotOptimize(ride_track_length(RIDE));
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_RideTrackLength)->Unit(benchmark::kMicrosecond);

// The floor: every element of the circuit's tiles read once per iteration; items are
// tiles, so items per second compare with one next or previous call.
void BM_WalkCircuitTiles(benchmark::State& state) {
    lay_circuit();
    for (auto _ : state) {
        int sum = 0;
        for (int t : s_Tiles) {
            // Splits the index back into column and row: 3 * MAP_TILE_COLUMNS + 5 gives column 5,
            // row 3.
            const int x = (t % MAP_TILE_COLUMNS) * MAP_TILE_SIZE;
            const int y = (t / MAP_TILE_COLUMNS) * MAP_TILE_SIZE;
            // Reads elements of all kinds on the tile, the surface included, not just the track.
            for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
                sum += tile_element_get_base(e) + tile_element_get_byte(e, 4);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(s_Tiles.size()));
    state.counters["tiles"] = double(s_Tiles.size());
}
BENCHMARK(BM_WalkCircuitTiles)->Unit(benchmark::kMicrosecond);

}  // namespace
