// Saving and loading a full park (element store nearly full, all 15,000 sprite slots in
// use) through the stepwise savers and loaders, each beside a floor run after it in the
// same loop: reading the same file's bytes and decoding every chunk of it, which any loader has
// to pay. The save's figures: its time on the game thread (its steps up to handing the
// file to the file layer's worker, and the saved-park list made after it), its longest
// step, and its whole time to the end of the commit; the load's: its whole time. All but
// the save's whole time are taken by the thread's CPU clock. The save runs beside 0 and
// 10 other full saved parks in the folder (the list after each save shows them all).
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
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/saved_games.h"
#include "game/map/map.h"

namespace {

bool s_Built = false;

bool setup() {
    if (s_Built)
        return true;
    if (bench_documents_folder("park-bench").empty())
        return false;
    bench_full_park_build();
    s_Built = true;
    return true;
}

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A save to its end: whether it was saved, its game-thread time up to the commit, its
// longest step and its whole time.
struct SaveTimes {
    double m_GameThread = 0.0;
    double m_Longest = 0.0;
    double m_Whole = 0.0;
};
bool save(SaveTimes* times = nullptr) {
    const Clock::time_point t0 = Clock::now();
    double cpu = bench_thread_cpu_ms();
    if (!game_save_begin("bench.sv6", FILER_PATH_DOCUMENTS))
        return false;
    SaveTimes t;
    t.m_GameThread = bench_thread_cpu_ms() - cpu;
    t.m_Longest = t.m_GameThread;
    int percent = 0;
    for (int i = 0; i < 10000; ++i) {
        cpu = bench_thread_cpu_ms();
        int error = 0;
        const int r = game_save_step(&percent, &error);
        // By the thread's CPU clock: a step waiting for the commit costs the thread nothing.
        const double ms = bench_thread_cpu_ms() - cpu;
        t.m_GameThread += ms;
        t.m_Longest = std::max(t.m_Longest, ms);
        if (error != 0)
            return false;
        if (r == 1) {
            t.m_Whole = ms_since(t0);
            if (times)
                *times = t;
            return true;
        }
    }
    return false;
}

// The floor: the file read whole and every chunk decoded into a buffer of its size; run
// after each save or load in the same loop.
double read_and_decode_ms() {
    const std::string path = bench_documents_folder("park-bench") + "/bench.sv6";
    std::vector<uint8_t> out(sizeof(GameState));
    const double t0 = bench_thread_cpu_ms();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0.0;
    std::vector<uint8_t> bytes;
    uint8_t buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    uint32_t sum = 0;
    for (size_t i = 0; i + 4 < bytes.size(); ++i)
        sum += bytes[i];
    size_t at = 0;
    uint64_t decoded = 0;
    // Header, object table, date, map, state, preview, summary; the trail block after its marker.
    for (int chunk = 0; chunk < 7 + 1 + 15 && at + 5 <= bytes.size() - 44; ++chunk) {
        if (chunk == 7)
            at += 4;
        size_t used = 0;
        decoded += file_read_chunk_bytes(bytes.data() + at, bytes.size() - at, &used, out.data(), uint32_t(out.size()));
        at += used;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(decoded);
    return bench_thread_cpu_ms() - t0;
}

// Copies of the park's file as "other <i>.sv6" for i below `count`, none above.
bool place_other_parks(int count) {
    const std::string folder = bench_documents_folder("park-bench");
    std::error_code error;
    for (int i = 0; i < 100; ++i) {
        const std::string other = folder + "/other " + std::to_string(i) + ".sv6";
        if (i >= count)
            std::filesystem::remove(other, error);
        else if (!std::filesystem::exists(other) && !std::filesystem::copy_file(folder + "/bench.sv6", other, error))
            return false;
    }
    return true;
}

void BM_SaveFullPark(benchmark::State& state) {
    if (!setup() || !save() || !place_other_parks(int(state.range(0))))
        return state.SkipWithError("no folder");
    // The other parks listed once, as the game's start has.
    saved_games_refresh();
    SaveTimes sum;
    double floors = 0.0;
    for (auto _ : state) {
        SaveTimes t;
        if (!save(&t))
            return state.SkipWithError("save failed");
        sum.m_GameThread += t.m_GameThread;
        sum.m_Longest = std::max(sum.m_Longest, t.m_Longest);
        sum.m_Whole += t.m_Whole;
        floors += read_and_decode_ms();
    }
    const double n = double(state.iterations());
    const double floor = floors / n;
    state.counters["game_thread_ms"] = sum.m_GameThread / n;
    state.counters["longest_step_ms"] = sum.m_Longest;
    state.counters["whole_ms"] = sum.m_Whole / n;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? sum.m_GameThread / n / floor : 0.0;
    state.counters["elements"] = double(g_TileGrid.m_End);
    state.counters["listed"] = double(saved_games_count());
}
BENCHMARK(BM_SaveFullPark)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_LoadFullPark(benchmark::State& state) {
    if (!setup() || !save())
        return state.SkipWithError("save failed");
    const GameCommandIssuerGuard commands(bench_refuse_command);
    double total = 0.0, floors = 0.0;
    for (auto _ : state) {
        const double t0 = bench_thread_cpu_ms();
        if (!game_load_begin("bench.sv6", FILER_PATH_DOCUMENTS) || !bench_run_steps(game_load_step))
            return state.SkipWithError("load failed");
        total += bench_thread_cpu_ms() - t0;
        floors += read_and_decode_ms();
    }
    const double n = double(state.iterations());
    const double floor = floors / n;
    state.counters["load_ms"] = total / n;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? total / n / floor : 0.0;
    state.counters["sprites_free"] = double(sprite_free_count());
}
BENCHMARK(BM_LoadFullPark)->Unit(benchmark::kMillisecond);

}  // namespace
