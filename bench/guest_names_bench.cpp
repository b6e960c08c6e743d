// The people list kept in name order: one guest's arrival into a park of 1,000 or 5,000
// guests with generated names (an arrival lands inside the list, not at its end), and the
// switch of every guest between numbered and generated names at 5,000. Each figure stands
// beside a floor measured in the same run: formatting one guest's name for an arrival,
// formatting every guest's name for the switch. Arrivals are timed 64 at a time, all by
// the thread's CPU clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/map/map_setup.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {

// The thread's own CPU time, so that other work on a shared machine does not count.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::nanoseconds;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::nanoseconds(int64_t(t.tv_sec) * 1000000000 + t.tv_nsec);
    }
};
// Arrivals are timed in batches, so that reading the clock costs little beside them.
constexpr int BATCH = 64;

void load_texts() {
    game_text_unload_language();
    const std::string file = make_language_file({{PEEP_NAME_NUMBERED, "Guest \x7c"}});
    load_language_file_bytes(file.data(), file.size());
}

void fill_park(int guests) {
    game_state_clear();
    map_init();
    sprite_pool_reset();
    load_texts();
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_SHOW_REAL_NAMES;
    for (int i = 0; i < guests; ++i)
        guest_create(10 * 32 + 16, 10 * 32 + 16, 112);
}

// The floor's unit: one guest's displayed name formatted as the list compares it.
void format_name(const Peep& p, char* out) {
    GameTextArgs args;
    game_text_args_clear(args);
    game_text_args_set_u32(args, 0, p.m_GuestId);
    format_string_upper(p.m_NameId, out, 256, &args);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_GuestArrival(benchmark::State& state) {
    const int guests = int(state.range(0));
    fill_park(guests);
    Clock::duration arrival{};
    Clock::duration floor{};
    char name[256];
    SpriteRecord* batch[BATCH];
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        for (SpriteRecord*& s : batch)
            s = guest_create(10 * 32 + 16, 10 * 32 + 16, 112);
        const Clock::time_point b = Clock::now();
        for (SpriteRecord* s : batch) {
            format_name(*peep_of(s), name);
            benchmark::DoNotOptimize(name);
        }
        const Clock::time_point c = Clock::now();
        arrival += b - a;
        floor += c - b;
        // Back to the same size, outside the timing.
        for (SpriteRecord* s : batch)
            peep_remove(*peep_of(s));
    }
    const double n = double(state.iterations()) * BATCH;
    state.counters["arrival_us"] = seconds(arrival) * 1e6 / n;
    state.counters["floor_us"] = seconds(floor) * 1e6 / n;
    state.counters["ratio"] = seconds(floor) > 0 ? seconds(arrival) / seconds(floor) : 0;
    state.counters["guests"] = double(sprite_list_count(SPRITE_LIST_PEOPLE));
}
BENCHMARK(BM_GuestArrival)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_GuestNameSwitch(benchmark::State& state) {
    const int guests = int(state.range(0));
    fill_park(guests);
    bool numbered = true;
    Clock::duration toggle{};
    Clock::duration floor{};
    char name[256];
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        peep_set_generated_names(numbered);
        const Clock::time_point b = Clock::now();
        peep_for_each([&](SpriteRecord& s) {
            format_name(*peep_of(&s), name);
            benchmark::DoNotOptimize(name);
        });
        const Clock::time_point c = Clock::now();
        toggle += b - a;
        floor += c - b;
        numbered = !numbered;
    }
    const double n = double(state.iterations());
    state.counters["switch_ms"] = seconds(toggle) * 1e3 / n;
    state.counters["floor_ms"] = seconds(floor) * 1e3 / n;
    state.counters["ratio"] = seconds(floor) > 0 ? seconds(toggle) / seconds(floor) : 0;
    state.counters["guests"] = double(sprite_list_count(SPRITE_LIST_PEOPLE));
}
BENCHMARK(BM_GuestNameSwitch)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
