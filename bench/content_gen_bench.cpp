// The content generator's first set (record, draw, encode) in memory, against loading the
// result and drawing every image once: the generator's cost as a multiple of a load; and
// the rides' art per image against the land's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/assetgen/ContentTrack.h"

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

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The rides' art: every ride type's track painters recorded and their images drawn, per
// image, beside the land's recipe per image (recorded and drawn the same way): x_land.
void BM_ContentRideArt(benchmark::State& state) {
    double land_per_image = 0;
    {
        const auto start = std::chrono::steady_clock::now();
        ContentRecorder land;
        content_record_land(land);
        SpriteDataWriter writer;
        std::string error;
        content_add_recorded_images(writer, land, &error);
        land_per_image = seconds_since(start) / double(std::max<size_t>(land.Uses().size(), 1));
    }
    double total = 0;
    size_t images = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ContentTrackRecording recording = content_record_track();
        SpriteDataWriter writer;
        std::vector<uint32_t> named;
        std::vector<std::string> lines;
        std::string error;
        ContentPassContext context{writer, named, lines, error};
        const bool ok = content_track_draw(context, recording);
        total += seconds_since(start);
        images += recording.m_Images.size();
        benchmark::DoNotOptimize(ok);
    }
    const double per_image = total / double(std::max<size_t>(images, 1));
    state.counters["images"] = double(images) / double(state.iterations());
    state.counters["us_per_image"] = per_image * 1e6;
    state.counters["land_us_per_image"] = land_per_image * 1e6;
    state.counters["x_land"] = land_per_image > 0 ? per_image / land_per_image : 0;
}
BENCHMARK(BM_ContentRideArt)->Unit(benchmark::kMillisecond)->Iterations(2);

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
