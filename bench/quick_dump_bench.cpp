// A background quick dump of a full park (element store nearly full, all 15,000 sprite
// slots in use, trails filled) and its load, each beside a floor measured in the same
// run: the dump file read whole, summed and every chunk of it decoded into a buffer of
// its size. The dump's counters give its total time and its longest single call (the
// start with its snapshot copy, or one piece: the frame hitch), each as a ratio to the
// floor; the load's the same for the whole load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// One background dump to its end: the total, the longest call and the start (state
// upkeep and the snapshot copy), in milliseconds.
bool timed_dump(double* total_ms, double* longest_ms, double* begin_ms) {
    const Clock::time_point t0 = Clock::now();
    if (!qds_begin_save(true))
        return false;
    *begin_ms = ms_since(t0);
    double longest = *begin_ms;
    for (bool open = qds_save_active(); open;) {
        const Clock::time_point t = Clock::now();
        open = qds_save_step();
        longest = std::max(longest, ms_since(t));
    }
    *total_ms = ms_since(t0);
    *longest_ms = longest;
    return true;
}

bool load() { return game_load_begin("auto.qds", FILER_PATH_DOCUMENTS) && bench_run_steps(game_load_step); }

// The floor: the dump read whole, summed, and its chunks decoded; the best of a few runs.
double floor_ms() {
    const std::string path = bench_documents_folder("dump-bench") + "/auto.qds";
    std::vector<uint8_t> out(PARK_FILE_STATE_BYTES);
    double best = 0.0;
    for (int round = 0; round < 5; ++round) {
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
            decoded += file_read_chunk_bytes(bytes.data() + at, bytes.size() - 4 - at, &used, out.data(),
                                             uint32_t(out.size()));
            if (used == 0)
                break;
            at += used;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(decoded);
        const double ms = ms_since(t0);
        best = round == 0 ? ms : std::min(best, ms);
    }
    return best;
}

void BM_SnapshotDumpFullPark(benchmark::State& state) {
    if (!setup())
        return state.SkipWithError("no folder");
    double total = 0.0, longest = 0.0, longest_all = 0.0, begin = 0.0;
    for (auto _ : state) {
        double t = 0.0, l = 0.0, b = 0.0;
        if (!timed_dump(&t, &l, &b))
            return state.SkipWithError("dump failed");
        total += t;
        begin += b;
        longest_all = std::max(longest_all, l);
        longest += l;
    }
    const double n = double(state.iterations());
    const double floor = floor_ms();
    state.counters["total_ms"] = total / n;
    state.counters["longest_call_ms"] = longest / n;
    state.counters["longest_call_max_ms"] = longest_all;
    state.counters["begin_ms"] = begin / n;
    state.counters["floor_ms"] = floor;
    state.counters["total_ratio"] = floor > 0 ? total / n / floor : 0.0;
    state.counters["hitch_ratio"] = floor > 0 ? longest / n / floor : 0.0;
    state.counters["file_mb"] = double(filer_stat_size("auto.qds", FILER_PATH_DOCUMENTS)) / 1e6;
}
BENCHMARK(BM_SnapshotDumpFullPark)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadDumpFullPark(benchmark::State& state) {
    double a = 0.0, b = 0.0, c = 0.0;
    if (!setup() || !timed_dump(&a, &b, &c))
        return state.SkipWithError("dump failed");
    const GameCommandIssuerGuard commands(bench_refuse_command);
    const double floor = floor_ms();
    double total = 0.0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        if (!load())
            return state.SkipWithError("load failed");
        total += ms_since(t0);
    }
    const double n = double(state.iterations());
    state.counters["load_ms"] = total / n;
    state.counters["floor_ms"] = floor;
    state.counters["load_ratio"] = floor > 0 ? total / n / floor : 0.0;
}
BENCHMARK(BM_LoadDumpFullPark)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
