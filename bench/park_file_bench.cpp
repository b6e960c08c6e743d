// Saving and loading a full park (element store nearly full, all 15,000 sprite slots in
// use) through the stepwise savers and loaders, against reading the same file's bytes
// and decoding every chunk of it, the floor any loader has to pay.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride.h"

namespace {

int32_t refuse_command(int, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*, int32_t*) {
    return 0;
}

std::string s_Folder;

void full_park() {
    game_state_clear();
    const GameCommandIssuerGuard commands(refuse_command);
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    finance_reset();
    guest_trails_restart();
    research_list_set_empty();
    // Walls on every tile, layer by layer, until the store is nearly full.
    for (int z = 2; z < 200 && g_TileGrid.m_End + 1024 < g_TileGrid.m_Capacity; z += 2) {
        for (int y = 0; y < 256 * 32 && g_TileGrid.m_End + 1024 < g_TileGrid.m_Capacity; y += 32)
            for (int x = 0; x < 256 * 32; x += 32) {
                TileElement* e = map_insert_element(x, y, z, 0x1);
                if (e)
                    tile_element_set_kind(e, TILE_ELEMENT_KIND_WALL);
            }
        map_defragment_elements();
    }
    sprite_pool_extend();
    for (int i = 0; SpriteRecord* s = sprite_allocate(0); ++i) {
        s->m_Kind = SPRITE_KIND_LITTER;
        sprite_move_to_list(s, SPRITE_LIST_LITTER);
        sprite_move(s, 64 + (i % 4000), 64 + (i / 4000) * 32, 16);
    }
    for (uint32_t i = 0; i < GUEST_TRAIL_STORE_BYTES; i += 97)
        guest_trail_store()[i] = uint8_t(i);
}

bool setup() {
    if (!s_Folder.empty())
        return true;
    char pattern[] = "/tmp/pw-park-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    s_Folder = pattern;
    std::atexit([] { std::filesystem::remove_all(s_Folder); });
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Folder.c_str());
    full_park();
    return true;
}

bool run(int (*step)(int*, int*)) {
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

bool save() { return game_save_begin("bench.sv6", FILER_PATH_DOCUMENTS) && run(game_save_step); }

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
    const GameCommandIssuerGuard commands(refuse_command);
    for (auto _ : state)
        if (!game_load_begin("bench.sv6", FILER_PATH_DOCUMENTS) || !run(game_load_step))
            return state.SkipWithError("load failed");
    state.counters["sprites_free"] = double(sprite_free_count());
}
BENCHMARK(BM_LoadFullPark)->Unit(benchmark::kMillisecond);

// The floor: the file read whole and every chunk decoded into a buffer of its size.
void BM_ReadAndDecodeSameFile(benchmark::State& state) {
    if (!setup() || !save())
        return state.SkipWithError("save failed");
    const std::string path = s_Folder + "/bench.sv6";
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
