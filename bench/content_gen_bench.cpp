// The content generator's first set (record, draw, encode) in memory, against loading the
// result and drawing every image once: the generator's cost as a multiple of a load.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"

namespace {

void BM_ContentGenerate(benchmark::State& state) {
    for (auto _ : state) {
        SpriteDataWriter writer;
        std::string error;
        const bool ok = content_build_sprite_data(writer, &error);
        std::vector<uint8_t> bytes = writer.Bytes();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ContentGenerate)->Unit(benchmark::kMillisecond);

// The objects: the footpath's and the trees' painters recorded, their images drawn.
void BM_ContentObjects(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<ContentObject> objects;
        std::string error;
        const bool ok = content_build_objects(&objects, &error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(BM_ContentObjects)->Unit(benchmark::kMillisecond);

void BM_ContentLoadAndDraw(benchmark::State& state) {
    cGame_Utils_Memory::Create();
    SpriteDataWriter writer;
    std::string error;
    content_build_sprite_data(writer, &error);
    const std::vector<uint8_t> bytes = writer.Bytes();
    std::vector<uint8_t> pixels(512 * 512, 0);
    const DrawingTarget target{pixels.data(), 0, 0, 512, 512, 512, 0};
    for (auto _ : state) {
        sprite_data_load_bytes(bytes.data(), bytes.size());
        for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
            const SpriteEntry* e = sprite_table_get(i);
            if (e && e->m_Width > 0 && (e->m_Flags & SPRITE_FLAG_RLE))
                draw_sprite(target, i, 256, 256, 0, false);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    cGame_Utils_Memory::Destroy();
}
BENCHMARK(BM_ContentLoadAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
