// A whole park tick, beside a floor measured in the same run: one pass reading and writing
// every guest and car record once. BM_ParkTick: a 256-tile map with 100 open rides, each
// with 4 trains of 4 cars on a 52-piece circuit, and 5,000 guests walking a grid of joined
// paths beside them. BM_ActiveParkTick: the busy park of the tests' builder with 100 rides
// of one to three trains of two cars, with queues of eight tiles, entrances and exits on its
// paths, food and drink stalls and toilets, staff, the gate open with a fee and guests
// arriving at both spawn points, 5,000 guests who queue, ride (free, behind the gate's fee),
// buy and leave; it refuses to run when the last window of its warm-up finds the park not
// busy or jammed (measure_busy), and fails when a crowd gathered while it was timed. Each is
// run to a steady state first: the active park, whose guests are placed at once, is warmed
// up past its first queues and its first wave of guests going home, so that the ticks timed
// early and late are alike (the first and last tenths' medians) and their number, which the
// library chooses, does not move the figures. The counters give the mean, least, median, 99th percentile and
// greatest tick, the median of the first and of the last tenth of the ticks in their order
// and the floor in microseconds, the mean's ratio to the floor and the median of
// each round's ratio (a tick over the floor pass right after it), the real-time
// factor (a tick is 25 ms of play) and each tick slot's share of the tick in percent; the active park adds
// its guests by state, its queues, its trains by status, and its riders and purchases and
// arrivals per 1,000 ticks, the guests outside the park and the most people on one tile.
// With PW_TICK_HASH=N in the environment the active park runs N more ticks after warming up
// and prints a hash of its whole state: a change meant to save time only prints the same line.
// With PW_EVERY_TICK=1 the guests' thought and previous-ride timers count every tick (the
// reference form) instead of being owed and worked out when due; counters_owed_% gives the
// guests that owe counts at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/circuit_rides.h"
#include "bench/park_scenes.h"
#include "bench/path_grid.h"
#include "game/core/GameState.h"
#include "game/core/game_tick.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/peeps/guest.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_status.h"
#include "tests/support/BusyParkBuilder.h"
#include "tests/support/HeadlessParkRun.h"

namespace {

constexpr CircuitRides RIDES = {100, 10, 21, 12, 4, 4, 0};  // 4 x 12 + 4 turns = 52 pieces each
constexpr int MAP_TILES = 256;
constexpr int GUESTS = 5000;
constexpr int PATHS_X = 10;  // the guests' grid of paths, clear of the circuits
constexpr int PATHS_Y = 216;
constexpr int PATHS_W = 200;
constexpr int PATHS_H = 34;
constexpr int WARM_UP_TICKS = 4000;
constexpr size_t SLOT_CAPACITY = std::size(GameTickSlots{}.m_Unpaused);

uint32_t next_random(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

void lay_guests() {
    const int ground = tile_element_get_base(map_get_surface_element_at(32, 32));
    bench_lay_path_grid(PATHS_X, PATHS_Y, PATHS_W, PATHS_H, ground);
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

void collect_records() {
    s_Records.clear();
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord* s = sprite_get(i);
        if ((s->m_Kind == SPRITE_KIND_VEHICLE || s->m_Kind == SPRITE_KIND_PERSON) && s->m_List != SPRITE_LIST_FREE)
            s_Records.push_back(s);
    }
}

void build_park() {
    circuit_rides_clear_park(MAP_TILES);
    circuit_rides_lay(RIDES);
    lay_guests();
    for (int t = 0; t < WARM_UP_TICKS; ++t) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        game_slots_run(game_tick_slots().m_Unpaused);
    }
    collect_records();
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

// The median of a run of tick times, taken from a copy.
double median_of(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    std::vector<double> copy(from, to);
    if (copy.empty())
        return 0;
    std::nth_element(copy.begin(), copy.begin() + ptrdiff_t(copy.size() / 2), copy.end());
    return copy[copy.size() / 2];
}

// Times each iteration's tick, slot by slot as game_slots_run calls them, and the floor
// after it; `between` runs after both, untimed. Fills the counters both parks report.
void time_ticks(benchmark::State& state, void (*between)()) {
    using Clock = std::chrono::steady_clock;
    const GameSlot* slots = game_tick_slots().m_Unpaused;
    size_t slot_count = 0;
    while (slot_count < SLOT_CAPACITY && slots[slot_count].m_Name)
        ++slot_count;
    std::vector<Clock::duration> slot_time(slot_count);
    std::vector<double> ticks_us;
    std::vector<double> round_ratios;  // each iteration's tick over its own floor
    Clock::duration floor{};
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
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
        const Clock::time_point floor_end = Clock::now();
        floor += floor_end - at;
        const double round_floor = std::chrono::duration<double, std::micro>(floor_end - at).count();
        round_ratios.push_back(round_floor > 0 ? ticks_us.back() / round_floor : 0);
        if (between)
            between();
    }
    const double n = double(state.iterations());
    double total_us = 0;
    for (double t : ticks_us)
        total_us += t;
    // The median of the first and of the last tenth of the ticks in their order: apart when
    // the park changes over the run, and then every figure above depends on how many ticks
    // the library chose to run.
    const size_t tenth = std::max<size_t>(1, ticks_us.size() / 10);
    state.counters["median_first_tenth_us"] = median_of(ticks_us.begin(), ticks_us.begin() + ptrdiff_t(tenth));
    state.counters["median_last_tenth_us"] = median_of(ticks_us.end() - ptrdiff_t(tenth), ticks_us.end());
    std::sort(ticks_us.begin(), ticks_us.end());
    const double tick_us = total_us / n;
    const double floor_us = std::chrono::duration<double, std::micro>(floor).count() / n;
    state.counters["tick_us"] = tick_us;
    state.counters["min_us"] = ticks_us.front();
    state.counters["median_us"] = ticks_us[ticks_us.size() / 2];
    state.counters["max_us"] = ticks_us.back();
    state.counters["p99_us"] = ticks_us[std::min(ticks_us.size() - 1, ticks_us.size() * 99 / 100)];
    state.counters["floor_us"] = floor_us;
    state.counters["ratio"] = floor_us > 0 ? tick_us / floor_us : 0;
    // A preemption spike in a few ticks moves the mean's ratio; the median of the rounds'
    // own ratios does not.
    std::nth_element(round_ratios.begin(), round_ratios.begin() + round_ratios.size() / 2, round_ratios.end());
    state.counters["ratio_median"] = round_ratios.empty() ? 0 : round_ratios[round_ratios.size() / 2];
    state.counters["real_time_x"] = tick_us > 0 ? 25000.0 / tick_us : 0;
    state.counters["guests"] = double(sprite_list_count(SPRITE_LIST_PEOPLE));
    state.counters["records"] = double(s_Records.size());
    for (size_t i = 0; i < slot_count; ++i) {
        const double us = std::chrono::duration<double, std::micro>(slot_time[i]).count() / n;
        if (slots[i].m_Fn && total_us > 0 && us / tick_us >= 0.005)
            state.counters[std::string("slot_") + slots[i].m_Name + "_%"] = 100.0 * us / tick_us;
    }
}

void BM_ParkTick(benchmark::State& state) {
    circuit_rides_make_object(RIDES);
    RideObjectLookupGuard objects(circuit_rides_object);
    build_park();
    const uint16_t guests = sprite_list_count(SPRITE_LIST_PEOPLE);
    if (guests < GUESTS / 2) {
        state.SkipWithError("the park lost most of its guests while warming up");
        return;
    }
    time_ticks(state, nullptr);
    int open = 0;
    for (int i = 0; i < RIDES.m_Rides; ++i)
        open += g_GameState.m_Park.m_Rides[i].m_Status == RIDE_STATUS_OPEN ? 1 : 0;
    state.counters["open_rides"] = open;
}
BENCHMARK(BM_ParkTick)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// ---- The busy park ----

// Past the first hour of a park filled at once: its queues fill and empty again, and the
// guests who rode nothing go home together once their time in the park reaches five
// 2,048-tick units (10,240 ticks). Timed from 6,000 ticks, the tick grew by half over the run.
constexpr int ACTIVE_WARM_UP_TICKS = 16000;
constexpr int RIDE_COUNT_FOR_BENCH = 256;
constexpr int VEHICLE_STATUS_COUNT_FOR_BENCH = 24;

// The PW_TICK_HASH check, on the first build only (the library builds the park again for
// each of its runs): N more ticks, then the state's bytes hashed (64-bit FNV-1a).
void print_state_hash() {
    static bool s_Printed = false;
    const char* value = std::getenv("PW_TICK_HASH");
    if (value == nullptr || s_Printed)
        return;
    s_Printed = true;
    const int ticks = std::clamp(std::atoi(value), 0, 1000000);
    for (int t = 0; t < ticks; ++t) {
        headless_park_tick();
        bench_active_park_call_in_guests();
    }
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : headless_park_state_bytes())
        hash = (hash ^ b) * 1099511628211ull;
    std::printf("state after %d more ticks: %016llx, %d people\n", ticks, static_cast<unsigned long long>(hash),
                int(sprite_list_count(SPRITE_LIST_PEOPLE)));
}

// The guests outside the park (arriving, or gone through the gate on the way home) and the
// most people on one tile: a crowd that grows makes the walk that counts who is on a tile
// ever longer, and then the ticks timed late are not the ticks timed early.
struct CrowdFigures {
    int m_Outside = 0;
    int m_MostOnATile = 0;
};

CrowdFigures count_crowd() {
    CrowdFigures c;
    std::vector<uint16_t> on_tile(size_t(MAP_TILE_COLUMNS) * MAP_TILE_COLUMNS, 0);
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        c.m_Outside += p.m_PeepType == PEEP_TYPE_GUEST && p.m_OutsidePark != 0 ? 1 : 0;
        if (map_coords_valid(sprite.m_X, sprite.m_Y))
            c.m_MostOnATile = std::max<int>(c.m_MostOnATile, ++on_tile[size_t(map_tile_index(sprite.m_X, sprite.m_Y))]);
    });
    return c;
}

// A park in its steady running has a few guests on the way in or out and no tile crowded
// past what a queue holds; more is a jam.
constexpr int MOST_OUTSIDE = 150;
constexpr int MOST_ON_A_TILE = 40;

std::string jammed(const CrowdFigures& c) {
    if (c.m_Outside > MOST_OUTSIDE)
        return std::to_string(c.m_Outside) + " guests outside the park";
    if (c.m_MostOnATile > MOST_ON_A_TILE)
        return std::to_string(c.m_MostOnATile) + " people on one tile";
    return {};
}

// What makes the park busy, read after a window of ticks at the end of the warm-up: the
// guests by state, the queues, the trains by status, and what the rides and stalls served.
struct BusyFigures {
    int m_Guests = 0;
    int m_States[PEEP_STATE_COUNT] = {};
    int m_Queuing = 0;       // in a queue or at its front
    int m_LongestQueue = 0;  // guests queuing for one ride
    int m_RidesQueued = 0;   // rides with a queue of at least BUSY_QUEUE
    int m_RidesFull = 0;     // rides whose queue was full when a guest last came to it
    int m_TrainStatus[VEHICLE_STATUS_COUNT_FOR_BENCH] = {};
    int m_Trains = 0;
    int m_RidesRidden = 0;  // rides whose customers rose in the window
    int m_StallsSold = 0;   // food and drink stalls that sold in the window
    int m_Stalls = 0;
    int m_Purchases = 0;  // stall and toilet customers in the window
    int m_RideCustomers = 0;
    int m_WindowTicks = 0;
    std::string m_NotBusy;  // empty when the park is the one described
};
BusyFigures s_Busy;

constexpr int BUSY_WINDOW_TICKS = 2000;
constexpr int BUSY_QUEUE = 8;

std::vector<uint32_t> customers_of(const std::vector<uint8_t>& rides) {
    std::vector<uint32_t> out;
    for (uint8_t r : rides)
        out.push_back(g_GameState.m_Park.m_Rides[r].m_TotalCustomers);
    return out;
}

void measure_busy(const BusyPark& park) {
    BusyFigures b;
    const std::vector<uint32_t> rides_before = customers_of(park.m_Rides);
    const std::vector<uint32_t> stalls_before = customers_of(park.m_Stalls);
    for (int t = 0; t < BUSY_WINDOW_TICKS; ++t) {
        headless_park_tick();
        bench_active_park_call_in_guests();
    }
    b.m_WindowTicks = BUSY_WINDOW_TICKS;
    const std::vector<uint32_t> rides_after = customers_of(park.m_Rides);
    const std::vector<uint32_t> stalls_after = customers_of(park.m_Stalls);
    for (size_t i = 0; i < rides_after.size(); ++i) {
        b.m_RidesRidden += rides_after[i] > rides_before[i] ? 1 : 0;
        b.m_RideCustomers += int(rides_after[i] - rides_before[i]);
    }
    for (size_t i = 0; i < stalls_after.size(); ++i) {
        b.m_Purchases += int(stalls_after[i] - stalls_before[i]);
        if (i % 3 != 2) {  // every third is toilets
            ++b.m_Stalls;
            b.m_StallsSold += stalls_after[i] > stalls_before[i] ? 1 : 0;
        }
    }
    std::vector<int> queued(RIDE_COUNT_FOR_BENCH, 0);
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_PeepType != PEEP_TYPE_GUEST || p.m_State >= PEEP_STATE_COUNT)
            return;
        ++b.m_Guests;
        ++b.m_States[p.m_State];
        if (p.m_State == PEEP_STATE_QUEUING || p.m_State == PEEP_STATE_QUEUING_FRONT) {
            ++b.m_Queuing;
            if (p.m_CurrentRide < RIDE_COUNT_FOR_BENCH)
                ++queued[p.m_CurrentRide];
        }
    });
    for (uint8_t r : park.m_Rides) {
        b.m_LongestQueue = std::max(b.m_LongestQueue, queued[r]);
        b.m_RidesQueued += queued[r] >= BUSY_QUEUE ? 1 : 0;
        // A queue that turned a guest away as full since it last took one.
        b.m_RidesFull += (g_GameState.m_Park.m_Rides[r].m_Lifecycle & RIDE_LIFECYCLE_QUEUE_FULL) ? 1 : 0;
        const Ride& ride = g_GameState.m_Park.m_Rides[r];
        for (int t = 0; t < ride.m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
            SpriteRecord* head = ride.m_Trains[t] < SPRITE_SLOT_COUNT ? sprite_get(ride.m_Trains[t]) : nullptr;
            if (head == nullptr)
                continue;
            ++b.m_Trains;
            ++b.m_TrainStatus[std::min<int>(vehicle_get_status(head), VEHICLE_STATUS_COUNT_FOR_BENCH - 1)];
        }
    }
    // The park the benchmark describes, in its steady running: nine rides in ten ridden in
    // the window, with one to three trains loading, running and unloading; one guest in
    // twenty queuing, a tenth of the rides with a queue of BUSY_QUEUE and some queues full;
    // nine food and drink stalls in ten selling; no crowd outside the park or on one tile.
    const int rides = int(park.m_Rides.size());
    const int loading = b.m_TrainStatus[VEHICLE_STATUS_WAITING_FOR_PASSENGERS];
    const int running = b.m_TrainStatus[VEHICLE_STATUS_TRAVELLING];
    const int unloading = b.m_TrainStatus[VEHICLE_STATUS_ARRIVING] + b.m_TrainStatus[VEHICLE_STATUS_UNLOADING];
    if (b.m_Queuing * 20 < b.m_Guests)
        b.m_NotBusy = "fewer than one guest in twenty queues";
    else if (b.m_RidesQueued * 10 < rides)
        b.m_NotBusy = "fewer than a tenth of the rides have a queue of " + std::to_string(BUSY_QUEUE);
    else if (b.m_RidesFull == 0)
        b.m_NotBusy = "no queue is full";
    else if (b.m_RidesRidden * 10 < rides * 9)
        b.m_NotBusy = std::to_string(rides - b.m_RidesRidden) + " rides carried no one in the window";
    else if (b.m_Trains < rides || b.m_Trains > 3 * rides)
        b.m_NotBusy = "not one to three trains a ride";
    else if (loading == 0 || running == 0 || unloading == 0)
        b.m_NotBusy = "no train is loading, running or unloading";
    else if (b.m_StallsSold * 10 < b.m_Stalls * 9)
        b.m_NotBusy = std::to_string(b.m_Stalls - b.m_StallsSold) + " stalls sold nothing in the window";
    else
        b.m_NotBusy = jammed(count_crowd());
    s_Busy = b;
}

bool build_active_park() {
    std::optional<BusyParkBuilder> builder;
    if (!bench_active_park_build(builder))
        return false;
    for (int t = 0; t < ACTIVE_WARM_UP_TICKS - BUSY_WINDOW_TICKS; ++t) {
        headless_park_tick();
        bench_active_park_call_in_guests();
    }
    measure_busy(builder->Park());
    print_state_hash();
    collect_records();
    return true;
}

void BM_ActiveParkTick(benchmark::State& state) {
    // PW_EVERY_TICK=1 runs the guests' counters in the every-tick form, the reference.
    peep_counters_set_lazy(std::getenv("PW_EVERY_TICK") == nullptr);
    // PW_EVERY_STEP=1 visits every person every walk (the movement budget added each tick).
    if (std::getenv("PW_EVERY_STEP") != nullptr)
        peep_motion_set_deferred(false);
    if (!build_active_park())
        return state.SkipWithError("the busy park could not be built");
    if (!s_Busy.m_NotBusy.empty())
        return state.SkipWithError(("the park is not busy: " + s_Busy.m_NotBusy).c_str());
    const uint32_t entered = g_GameState.m_Park.m_Admissions.m_EnteredTotal;
    const uint32_t start_tick = g_GameState.m_Date.m_TickCounter;
    const uint64_t visits = g_PeepMotion.m_Visits, walks_before = g_PeepMotion.m_Walks;
    const uint64_t rebuilds = g_PeepMotion.m_Rebuilds, fallbacks = g_PeepMotion.m_Fallbacks;
    time_ticks(state, bench_active_park_call_in_guests);
    // The deferred walk's work: people visited a walk, positions built again and walks
    // finished in the every-tick form per 1,000 walks.
    const PeepMotion& motion = g_PeepMotion;
    const double walks = double(motion.m_Walks - walks_before);
    if (walks > 0) {
        state.counters["visited_per_walk"] = double(motion.m_Visits - visits) / walks;
        state.counters["rebuilds_per_1000_walks"] = 1000.0 * double(motion.m_Rebuilds - rebuilds) / walks;
        state.counters["fallbacks_per_1000_walks"] = 1000.0 * double(motion.m_Fallbacks - fallbacks) / walks;
    }
    const uint32_t ticks = g_GameState.m_Date.m_TickCounter - start_tick;
    state.counters["arrivals_per_1000_ticks"] =
        ticks ? 1000.0 * double(g_GameState.m_Park.m_Admissions.m_EnteredTotal - entered) / ticks : 0;
    // The park as the warm-up's last window found it.
    const BusyFigures& b = s_Busy;
    const double per_1000 = 1000.0 / b.m_WindowTicks;
    state.counters["purchases_per_1000_ticks"] = b.m_Purchases * per_1000;
    state.counters["riders_per_1000_ticks"] = b.m_RideCustomers * per_1000;
    state.counters["rides_ridden"] = b.m_RidesRidden;
    state.counters["stalls_sold"] = b.m_StallsSold;
    state.counters["queuing"] = b.m_Queuing;
    state.counters["queue_mean"] = double(b.m_Queuing) / std::max<size_t>(1, BENCH_ACTIVE_RIDES);
    state.counters["queue_longest"] = b.m_LongestQueue;
    state.counters["rides_queued"] = b.m_RidesQueued;
    state.counters["rides_queue_full"] = b.m_RidesFull;
    state.counters["trains"] = b.m_Trains;
    for (int i = 0; i < VEHICLE_STATUS_COUNT_FOR_BENCH; ++i)
        if (b.m_TrainStatus[i] > 0)
            state.counters["trains_status_" + std::to_string(i)] = b.m_TrainStatus[i];
    for (int i = 0; i < PEEP_STATE_COUNT; ++i)
        if (b.m_States[i] > 0)
            state.counters["guests_state_" + std::to_string(i)] = b.m_States[i];
    // Guests whose thoughts age this tick, and guests whose tick bits are all clear (they
    // skip the record line of the thoughts, the previous ride and the flags).
    int guests = 0, thinking = 0, idle = 0;
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_PeepType == PEEP_TYPE_GUEST) {
            ++guests;
            thinking += p.m_Thoughts[0].m_Type != PEEP_THOUGHT_NONE ? 1 : 0;
            idle += peep_tick_bits(sprite) == 0 ? 1 : 0;
        }
    });
    state.counters["thoughts_to_age_%"] = guests ? 100.0 * thinking / guests : 0.0;
    // The crowd at the end: a park that jammed while it was timed fails the run.
    const CrowdFigures crowd = count_crowd();
    state.counters["guests_outside"] = crowd.m_Outside;
    state.counters["most_people_on_a_tile"] = crowd.m_MostOnATile;
    // Guests whose counters the lazy form owes now (0 in the every-tick form).
    int owing = 0;
    for (const PeepCounterEntry& e : g_PeepCounters.m_Entries)
        owing += e.m_Owed != 0 ? 1 : 0;
    state.counters["counters_owed_%"] = guests ? 100.0 * owing / guests : 0.0;
    state.counters["idle_guests_%"] = guests ? 100.0 * idle / guests : 0.0;
    if (const std::string jam = jammed(crowd); !jam.empty())
        state.SkipWithError(("the park jammed while timed: " + jam).c_str());
}
BENCHMARK(BM_ActiveParkTick)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// ---- The same park through the park files ----

bool file_setup() { return !bench_documents_folder("tick-park-bench").empty(); }

bool save_park() { return game_save_begin("tick.sv6", FILER_PATH_DOCUMENTS) && bench_run_steps(game_save_step); }

void BM_SaveTickPark(benchmark::State& state) {
    circuit_rides_make_object(RIDES);
    RideObjectLookupGuard objects(circuit_rides_object);
    if (!file_setup())
        return state.SkipWithError("no folder");
    build_park();
    for (auto _ : state)
        if (!save_park())
            return state.SkipWithError("save failed");
    state.counters["bytes"] =
        double(std::filesystem::file_size(bench_documents_folder("tick-park-bench") + "/tick.sv6"));
}
BENCHMARK(BM_SaveTickPark)->Unit(benchmark::kMillisecond);

void BM_LoadTickPark(benchmark::State& state) {
    circuit_rides_make_object(RIDES);
    RideObjectLookupGuard objects(circuit_rides_object);
    if (!file_setup())
        return state.SkipWithError("no folder");
    build_park();
    if (!save_park())
        return state.SkipWithError("save failed");
    for (auto _ : state)
        if (!game_load_begin("tick.sv6", FILER_PATH_DOCUMENTS) || !bench_run_steps(game_load_step))
            return state.SkipWithError("load failed");
    state.counters["guests"] = double(sprite_list_count(SPRITE_LIST_PEOPLE));
}
BENCHMARK(BM_LoadTickPark)->Unit(benchmark::kMillisecond);

}  // namespace
