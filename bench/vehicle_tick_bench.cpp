// Trains running: 20 open rides, each with 4 trains of 6 cars on a 100-piece circuit
// (three station pieces, straights and four 3 x 3 turns). One tick of vehicles_update_all
// and ride_update_all, beside a floor: one pass reading and writing every car's record
// once. The ratio of the two says what the motion, status and sound code costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"

namespace {

constexpr int RIDES = 20;
constexpr int TRAINS = 4;
constexpr int CARS = 6;
constexpr int SIDE = 24;  // pieces per side, the turn included once: 4 x 24 + 4 turns = 100
constexpr int QUARTER_TURN_LEFT = 16;
constexpr int CELL = 33;  // tiles between the circuits' corners
constexpr int MAP_TILES = 200;
constexpr int WARM_UP_TICKS = 3000;

uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];
const uint8_t* bench_object(int slot) { return slot == 0 ? s_Object : nullptr; }

void make_object() {
    std::memset(s_Object, 0, sizeof s_Object);
    s_Object[RIDE_OBJECT_MIN_CARS] = CARS;
    s_Object[RIDE_OBJECT_MAX_CARS] = CARS;
    s_Object[RIDE_OBJECT_FIXED_TRAIN_COUNT] = RIDE_OBJECT_FIXED_TRAINS_NONE;
    for (uint32_t e : {RIDE_OBJECT_FIRST_CAR_ENTRY, RIDE_OBJECT_SECOND_CAR_ENTRY, RIDE_OBJECT_LAST_CAR_ENTRY,
                       RIDE_OBJECT_THIRD_CAR_ENTRY})
        s_Object[e] = RIDE_OBJECT_CAR_ENTRY_DEFAULT;
    uint8_t* entry = s_Object + RIDE_OBJECT_VEHICLE_ENTRIES;
    write_le16(entry + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED);
    write_le32(entry + VEHICLE_ENTRY_CAR_SPACING, 20000);
    write_le16(entry + VEHICLE_ENTRY_CAR_MASS, 100);
    entry[VEHICLE_ENTRY_SEAT_COUNT] = 2;
    write_le32(entry + VEHICLE_ENTRY_FLAGS, VEHICLE_ENTRY_FLAG_POWERED);
    entry[VEHICLE_ENTRY_POWERED_ACCELERATION] = 20;
    entry[VEHICLE_ENTRY_POWERED_TOP_SPEED] = 10;
    entry[VEHICLE_ENTRY_RUNNING_SOUND] = 5;
}

std::vector<int> circuit() {
    std::vector<int> types;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < SIDE; ++i)
            types.push_back(side == 0 && i < 3 ? 1 : 0);
        types.push_back(QUARTER_TURN_LEFT);
    }
    return types;
}

struct Cursor {
    int m_X;
    int m_Y;
    int m_Z;
    int m_Dir;
};

void advance(int type, Cursor& c) {
    const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
    int dx = 0;
    int dy = 0;
    track_piece_rotate(g->m_ExitX, g->m_ExitY, c.m_Dir, dx, dy);
    c.m_Dir = (c.m_Dir + g->m_ExitDirection) & 3;
    c.m_X += dx + DIRECTION_STEP[c.m_Dir].m_X;
    c.m_Y += dy + DIRECTION_STEP[c.m_Dir].m_Y;
    c.m_Z += g->m_ExitHeight;
}

// Where a circuit starting at tile (0, 0) reaches: its lowest x and y tiles.
void circuit_low_corner(int& low_x, int& low_y) {
    Cursor c{0, 0, 0, 0};
    low_x = 0;
    low_y = 0;
    for (int type : circuit()) {
        advance(type, c);
        low_x = std::min(low_x, c.m_X / 32 - 3);
        low_y = std::min(low_y, c.m_Y / 32 - 3);
    }
}

std::vector<SpriteRecord*> s_Cars;

void build_park() {
    game_state_clear();
    map_init();
    map_set_size(MAP_TILES);
    game_mode_set_editor_flags(0);
    sprite_pool_reset();
    rides_reset_all();
    track_data_init_motion();
    for (int x = 32; x < (MAP_TILES - 1) * 32; x += 32)
        for (int y = 32; y < (MAP_TILES - 1) * 32; y += 32)
            surface_element_set_ownership(map_get_surface_element_at(x, y), OWNERSHIP_OWNED);
    int low_x = 0;
    int low_y = 0;
    circuit_low_corner(low_x, low_y);
    constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
    for (int i = 0; i < RIDES; ++i) {
        const uint8_t index = ride_create(0, 0);
        Ride& r = g_GameState.m_Park.m_Rides[index];
        r.m_Mode = 1;
        r.m_DepartFlags = 0;
        r.m_ProposedNumTrains = TRAINS;
        r.m_ProposedNumCarsPerTrain = CARS;
        const int cell_x = 2 + (i % 5) * CELL;
        const int cell_y = 2 + (i / 5) * CELL;
        Cursor c{(cell_x - low_x) * 32, (cell_y - low_y) * 32, 14 * 8 + 16, 0};
        for (int type : circuit()) {
            execute_game_command(GAME_COMMAND_PLACE_TRACK, c.m_X, c.m_Y, APPLY, c.m_Z, c.m_Dir, index | type << 8, 0,
                                 nullptr, nullptr);
            advance(type, c);
        }
        const uint16_t start = r.m_StationStarts[0];
        r.m_Entrances[0] = uint16_t(start + (1 << 8));
        r.m_Exits[0] = uint16_t(start - (1 << 8));
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN);
    }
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

void BM_VehicleTick(benchmark::State& state) {
    make_object();
    RideObjectLookupGuard objects(bench_object);
    build_park();
    if (s_Cars.size() != size_t(RIDES * TRAINS * CARS)) {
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
BENCHMARK(BM_VehicleTick)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The floor: every car's record read and written once.
void BM_VehicleRecordPass(benchmark::State& state) {
    make_object();
    RideObjectLookupGuard objects(bench_object);
    build_park();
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
BENCHMARK(BM_VehicleRecordPass)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
