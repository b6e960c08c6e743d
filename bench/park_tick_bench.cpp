// A whole park tick on a 256-tile map: 100 open rides, each with 4 trains of 4 cars on a
// 52-piece circuit, and 5,000 guests walking a grid of joined paths beside them, run to a
// steady state first. One run of the game tick's unpaused table, beside a floor measured
// in the same run: one pass reading and writing every guest and car record once. The
// counters give the mean, median and 99th percentile tick and the floor in microseconds,
// the mean's ratio to the floor, and each tick slot's share of the tick in percent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"

namespace {

constexpr int RIDES = 100;
constexpr int RIDES_PER_ROW = 10;
constexpr int TRAINS = 4;
constexpr int CARS = 4;
constexpr int SIDE = 12;  // pieces per side, the turn included once: 4 x 12 + 4 turns = 52
constexpr int QUARTER_TURN_LEFT = 16;
constexpr int CELL = 21;  // tiles between the circuits' corners
constexpr int MAP_TILES = 256;
constexpr int GUESTS = 5000;
constexpr int PATHS_X = 10;  // the guests' grid of paths, clear of the circuits
constexpr int PATHS_Y = 216;
constexpr int PATHS_W = 200;
constexpr int PATHS_H = 34;
constexpr int WARM_UP_TICKS = 4000;
constexpr size_t SLOT_CAPACITY = std::size(GameTickSlots{}.m_Unpaused);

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

uint32_t next_random(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

void lay_rides() {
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
        const int cell_x = 2 + (i % RIDES_PER_ROW) * CELL;
        const int cell_y = 2 + (i / RIDES_PER_ROW) * CELL;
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
}

void lay_guests() {
    const int ground = tile_element_get_base(map_get_surface_element_at(32, 32));
    for (int ty = PATHS_Y; ty < PATHS_Y + PATHS_H; ++ty) {
        for (int tx = PATHS_X; tx < PATHS_X + PATHS_W; ++tx) {
            TileElement* e = map_insert_element(tx * 32, ty * 32, ground, 0);
            tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
            tile_element_set_clearance(e, ground + 4);
            int edges = 0;
            edges |= tx > PATHS_X ? 1 : 0;
            edges |= ty < PATHS_Y + PATHS_H - 1 ? 2 : 0;
            edges |= tx < PATHS_X + PATHS_W - 1 ? 4 : 0;
            edges |= ty > PATHS_Y ? 8 : 0;
            path_element_set_edges(e, edges);
            path_element_set_ride(e, 255);
        }
    }
    for (ParkEntrance& e : g_GameState.m_Park.m_Head.m_Entrances)
        e.m_X = SPRITE_LOCATION_NULL;
    uint32_t seed = 7;
    for (int i = 0; i < GUESTS; ++i) {
        const int tx = PATHS_X + int(next_random(seed) % PATHS_W);
        const int ty = PATHS_Y + int(next_random(seed) % PATHS_H);
        SpriteRecord* s = guest_create(tx * 32 + 16, ty * 32 + 16, ground * 8);
        if (s == nullptr)
            break;
        Peep& p = *peep_of(s);
        p.m_OutsidePark = 0;
        p.m_State = PEEP_STATE_WALKING;
        p.m_Energy = uint8_t(64 + next_random(seed) % 64);
        p.m_EnergyTarget = p.m_Energy;
        p.m_Cash = 5000;  // enough to stay: a leaving guest searches at every junction
        p.m_NextX = uint16_t(tx * 32);
        p.m_NextY = uint16_t(ty * 32);
        p.m_NextZ = uint8_t(ground);
        p.m_DestX = int16_t(tx * 32 + 16);
        p.m_DestY = int16_t(ty * 32 + 16);
    }
    g_GameState.m_Park.m_GuestsInPark = uint16_t(sprite_list_count(SPRITE_LIST_PEOPLE));
}

std::vector<SpriteRecord*> s_Records;  // every guest and car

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
    lay_rides();
    lay_guests();
    for (int t = 0; t < WARM_UP_TICKS; ++t) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        game_slots_run(game_tick_slots().m_Unpaused);
    }
    s_Records.clear();
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord* s = sprite_get(i);
        if ((s->m_Kind == SPRITE_KIND_VEHICLE || s->m_Kind == SPRITE_KIND_PERSON) && s->m_List != SPRITE_LIST_FREE)
            s_Records.push_back(s);
    }
}

// The floor: every guest's and car's record read and written once.
void record_pass() {
    for (SpriteRecord* s : s_Records) {
        uint8_t copy[sizeof(SpriteRecord)];
        std::memcpy(copy, s, sizeof copy);
        benchmark::DoNotOptimize(copy);
        ++copy[sizeof copy - 1];
        std::memcpy(s, copy, sizeof copy);
    }
    benchmark::ClobberMemory();
}

void BM_ParkTick(benchmark::State& state) {
    make_object();
    RideObjectLookupGuard objects(bench_object);
    build_park();
    const uint16_t guests = sprite_list_count(SPRITE_LIST_PEOPLE);
    if (guests < GUESTS / 2) {
        state.SkipWithError("the park lost most of its guests while warming up");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const GameSlot* slots = game_tick_slots().m_Unpaused;
    size_t slot_count = 0;
    while (slot_count < SLOT_CAPACITY && slots[slot_count].m_Name)
        ++slot_count;
    std::vector<Clock::duration> slot_time(slot_count);
    std::vector<double> ticks_us;
    Clock::duration floor{};
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        // The slots one by one, as game_slots_run calls them, each timed.
        Clock::time_point at = a;
        for (size_t i = 0; i < slot_count; ++i) {
            if (slots[i].m_Fn)
                slots[i].m_Fn();
            const Clock::time_point next = Clock::now();
            slot_time[i] += next - at;
            at = next;
        }
        ticks_us.push_back(std::chrono::duration<double, std::micro>(at - a).count());
        record_pass();
        floor += Clock::now() - at;
    }
    const double n = double(state.iterations());
    double total_us = 0;
    for (double t : ticks_us)
        total_us += t;
    std::sort(ticks_us.begin(), ticks_us.end());
    const double tick_us = total_us / n;
    const double floor_us = std::chrono::duration<double, std::micro>(floor).count() / n;
    state.counters["tick_us"] = tick_us;
    state.counters["median_us"] = ticks_us[ticks_us.size() / 2];
    state.counters["p99_us"] = ticks_us[std::min(ticks_us.size() - 1, ticks_us.size() * 99 / 100)];
    state.counters["floor_us"] = floor_us;
    state.counters["ratio"] = floor_us > 0 ? tick_us / floor_us : 0;
    state.counters["guests"] = double(sprite_list_count(SPRITE_LIST_PEOPLE));
    state.counters["records"] = double(s_Records.size());
    int open = 0;
    for (int i = 0; i < RIDES; ++i)
        open += g_GameState.m_Park.m_Rides[i].m_Status == RIDE_STATUS_OPEN ? 1 : 0;
    state.counters["open_rides"] = open;
    for (size_t i = 0; i < slot_count; ++i) {
        const double us = std::chrono::duration<double, std::micro>(slot_time[i]).count() / n;
        if (slots[i].m_Fn && total_us > 0 && us / tick_us >= 0.005)
            state.counters[std::string("slot_") + slots[i].m_Name + "_%"] = 100.0 * us / tick_us;
    }
}
BENCHMARK(BM_ParkTick)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// ---- The same park through the park files ----

std::string s_Folder;

bool file_setup() {
    if (!s_Folder.empty())
        return true;
    char pattern[] = "/tmp/pw-tick-park-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    s_Folder = pattern;
    std::atexit([] { std::filesystem::remove_all(s_Folder); });
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Folder.c_str());
    return true;
}

bool run_steps(int (*step)(int*, int*)) {
    int percent = 0;
    for (int i = 0; i < 10000; ++i) {
        int error = 0;
        const int r = step(&percent, &error);
        if (r == 1)
            return true;
        if (error != 0)
            return false;
    }
    return false;
}

bool save_park() { return game_save_begin("tick.sv6", FILER_PATH_DOCUMENTS) && run_steps(game_save_step); }

void BM_SaveTickPark(benchmark::State& state) {
    make_object();
    RideObjectLookupGuard objects(bench_object);
    if (!file_setup())
        return state.SkipWithError("no folder");
    build_park();
    for (auto _ : state)
        if (!save_park())
            return state.SkipWithError("save failed");
    state.counters["bytes"] = double(std::filesystem::file_size(s_Folder + "/tick.sv6"));
}
BENCHMARK(BM_SaveTickPark)->Unit(benchmark::kMillisecond);

void BM_LoadTickPark(benchmark::State& state) {
    make_object();
    RideObjectLookupGuard objects(bench_object);
    if (!file_setup())
        return state.SkipWithError("no folder");
    build_park();
    if (!save_park())
        return state.SkipWithError("save failed");
    for (auto _ : state)
        if (!game_load_begin("tick.sv6", FILER_PATH_DOCUMENTS) || !run_steps(game_load_step))
            return state.SkipWithError("load failed");
    state.counters["guests"] = double(sprite_list_count(SPRITE_LIST_PEOPLE));
}
BENCHMARK(BM_LoadTickPark)->Unit(benchmark::kMillisecond);

}  // namespace
