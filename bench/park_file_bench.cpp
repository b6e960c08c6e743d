// Saving and loading a full park (element store nearly full, all 15,000 sprite slots in
// use) through the stepwise savers and loaders, against reading the same file's bytes
// and decoding every chunk of it, the floor any loader has to pay.
#include <benchmark/benchmark.h>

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
#include "game/files/park_load.h"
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

bool save() { return game_save_begin("bench.sv6", FILER_PATH_DOCUMENTS) && bench_run_steps(game_save_step); }

void BM_SaveFullPark(benchmark::State& state) {
    if (!setup())
        return state.SkipWithError("no folder");
    for (auto _ : state)
        if (!save())
            return state.SkipWithError("save failed");
    state.counters["elements"] = double(g_TileGrid.m_End);
}
BENCHMARK(BM_SaveFullPark)->Unit(benchmark::kMillisecond);

void BM_LoadFullPark(benchmark::State& state) {
    if (!setup() || !save())
        return state.SkipWithError("save failed");
    const GameCommandIssuerGuard commands(bench_refuse_command);
    for (auto _ : state)
        if (!game_load_begin("bench.sv6", FILER_PATH_DOCUMENTS) || !bench_run_steps(game_load_step))
            return state.SkipWithError("load failed");
    state.counters["sprites_free"] = double(sprite_free_count());
}
BENCHMARK(BM_LoadFullPark)->Unit(benchmark::kMillisecond);

// The floor: the file read whole and every chunk decoded into a buffer of its size.
void BM_ReadAndDecodeSameFile(benchmark::State& state) {
    if (!setup() || !save())
        return state.SkipWithError("save failed");
    const std::string path = bench_documents_folder("park-bench") + "/bench.sv6";
    std::vector<uint8_t> out(sizeof(GameState));
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return state.SkipWithError("no file");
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
            decoded +=
                file_read_chunk_bytes(bytes.data() + at, bytes.size() - at, &used, out.data(), uint32_t(out.size()));
            at += used;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_ReadAndDecodeSameFile)->Unit(benchmark::kMillisecond);

}  // namespace
