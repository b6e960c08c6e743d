// A background quick dump of a full park (element store nearly full, all 15,000 sprite
// slots in use, trails filled) and its load. The dump's counters give its longest single
// call (the start, a piece or a look at the commit: the frame hitch), its start, its
// longest other call, its total and the calls it takes, beside a floor measured in the
// same run: a copy into warm memory of the state bytes its start must copy at once (the
// date, the elements in use, the sprite slots and the park state). The copy with the
// trail store as well (what a start copied before the trails were read from the live
// store) is given beside it. Before a run's first dump the
// calls between dumps touch the snapshot's fresh pages, as the game's frames do; those
// calls and the first dump are timed apart. The load's counters give the
// whole load beside its own floor: the dump file read whole, summed and every chunk of it
// decoded into a buffer of its size. The calls, the start and the floors are timed by the
// thread's CPU clock; the totals by the wall clock, the commit on its worker included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/full_park.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/map/map.h"
#include "game/peeps/guest_trail.h"

namespace {

using Clock = std::chrono::steady_clock;

bool s_Built = false;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

bool setup() {
    if (s_Built)
        return true;
    if (bench_documents_folder("dump-bench").empty())
        return false;
    cGame_Utils_Memory::Create();
    bench_full_park_build();
    s_Built = true;
    return true;
}

// One background dump to its end: the total, the longest call, the start (state upkeep
// and the snapshot copy) in milliseconds, and the calls after the start; the longest of
// those in `step_ms` when asked.
bool timed_dump(double* total_ms, double* longest_ms, double* begin_ms, int* calls, double* step_ms = nullptr) {
    const Clock::time_point t0 = Clock::now();
    double cpu = bench_thread_cpu_ms();
    if (!qds_begin_save(true))
        return false;
    *begin_ms = bench_thread_cpu_ms() - cpu;
    double longest_step = 0.0;
    *calls = 0;
    for (bool open = qds_save_active(); open;) {
        cpu = bench_thread_cpu_ms();
        open = qds_save_step();
        longest_step = std::max(longest_step, bench_thread_cpu_ms() - cpu);
        // The calls that wrote pieces, not the looks at the commit after them.
        if (!qds_save_committing() && open)
            ++*calls;
    }
    *total_ms = ms_since(t0);
    *longest_ms = std::max(*begin_ms, longest_step);
    if (step_ms)
        *step_ms = longest_step;
    return qds_last_dump_written();
}

// The start's floor: the state bytes a dump writes (the date, the elements in use, then
// everything from the state word on) copied into warm memory, and with `trails` the trail
// store as well; run after each dump in the same loop.
double snapshot_copy_ms(bool trails) {
    std::vector<uint8_t> copy(sizeof(GameState) + GUEST_TRAIL_STORE_BYTES, 1);
    const auto* state = reinterpret_cast<const uint8_t*>(&g_GameState);
    const size_t used = offsetof(GameState, m_Elements) + size_t(g_TileGrid.m_End) * sizeof(TileElement);
    const size_t rest = offsetof(GameState, m_StateWord);
    // Once untimed, so the copy's memory is warm as the dump's blocks are.
    double ms = 0.0;
    for (int round = 0; round < 2; ++round) {
        const double t0 = bench_thread_cpu_ms();
        std::memcpy(copy.data(), state, used);
        std::memcpy(copy.data() + rest, state + rest, sizeof(GameState) - rest);
        if (trails)
            std::memcpy(copy.data() + sizeof(GameState), guest_trail_store(), GUEST_TRAIL_STORE_BYTES);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        ms = bench_thread_cpu_ms() - t0;
    }
    return ms;
}

bool load() { return game_load_begin("auto.qds", FILER_PATH_DOCUMENTS) && bench_run_steps(game_load_step); }

// The floor: the dump read whole, summed, and its chunks decoded; run after each load in
// the same loop.
double floor_ms() {
    const std::string path = bench_documents_folder("dump-bench") + "/auto.qds";
    std::vector<uint8_t> out(PARK_FILE_STATE_BYTES);
    const Clock::time_point t0 = Clock::now();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0.0;
    std::vector<uint8_t> bytes;
    uint8_t buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    uint32_t sum = 0;
    for (size_t i = QDS_HEAD_BYTES; i + 4 < bytes.size(); ++i)
        sum += bytes[i];
    uint64_t decoded = 0;
    for (size_t at = QDS_HEAD_BYTES; at + 5 + 4 <= bytes.size();) {
        size_t used = 0;
        decoded +=
            file_read_chunk_bytes(bytes.data() + at, bytes.size() - 4 - at, &used, out.data(), uint32_t(out.size()));
        if (used == 0)
            break;
        at += used;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(decoded);
    return ms_since(t0);
}

void BM_SnapshotDumpFullPark(benchmark::State& state) {
    if (!setup())
        return state.SkipWithError("no folder");
    // The frames before a run's first dump warm its snapshot blocks a piece a call.
    int warm_calls = 0;
    double warm_longest = 0.0;
    while (!qds_snapshot_warm() && warm_calls < 1000) {
        const double cpu = bench_thread_cpu_ms();
        qds_save_step();
        warm_longest = std::max(warm_longest, bench_thread_cpu_ms() - cpu);
        ++warm_calls;
    }
    double first_total = 0.0, first_longest = 0.0, first_begin = 0.0;
    int calls = 0;
    if (!timed_dump(&first_total, &first_longest, &first_begin, &calls))
        return state.SkipWithError("dump failed");
    double total = 0.0, longest = 0.0, longest_all = 0.0, begin = 0.0, step = 0.0, floors = 0.0, trails = 0.0;
    for (auto _ : state) {
        double t = 0.0, l = 0.0, b = 0.0, s = 0.0;
        if (!timed_dump(&t, &l, &b, &calls, &s))
            return state.SkipWithError("dump failed");
        total += t;
        begin += b;
        step = std::max(step, s);
        longest_all = std::max(longest_all, l);
        longest += l;
        floors += snapshot_copy_ms(false);
        trails += snapshot_copy_ms(true);
    }
    const double n = double(state.iterations());
    const double floor = floors / n;
    const double with_trails = trails / n;
    state.counters["longest_call_ms"] = longest / n;
    state.counters["longest_call_max_ms"] = longest_all;
    state.counters["begin_ms"] = begin / n;
    state.counters["longest_step_ms"] = step;
    state.counters["total_ms"] = total / n;
    state.counters["calls"] = calls;
    state.counters["floor_ms"] = floor;
    state.counters["copy_with_trails_ms"] = with_trails;
    state.counters["longest_ratio"] = floor > 0 ? longest / n / floor : 0.0;
    state.counters["total_ratio"] = floor > 0 ? total / n / floor : 0.0;
    state.counters["first_begin_ms"] = first_begin;
    state.counters["first_longest_call_ms"] = first_longest;
    state.counters["warm_calls"] = warm_calls;
    state.counters["warm_longest_call_ms"] = warm_longest;
    state.counters["file_mb"] = double(filer_stat_size("auto.qds", FILER_PATH_DOCUMENTS)) / 1e6;
}
BENCHMARK(BM_SnapshotDumpFullPark)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadDumpFullPark(benchmark::State& state) {
    double a = 0.0, b = 0.0, c = 0.0;
    int calls = 0;
    if (!setup() || !timed_dump(&a, &b, &c, &calls))
        return state.SkipWithError("dump failed");
    const GameCommandIssuerGuard commands(bench_refuse_command);
    double total = 0.0, floors = 0.0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        if (!load())
            return state.SkipWithError("load failed");
        total += ms_since(t0);
        floors += floor_ms();
    }
    const double n = double(state.iterations());
    const double floor = floors / n;
    state.counters["load_ms"] = total / n;
    state.counters["floor_ms"] = floor;
    state.counters["load_ratio"] = floor > 0 ? total / n / floor : 0.0;
}
BENCHMARK(BM_LoadDumpFullPark)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
