// The content generator's first set (record, draw, encode) in memory, against loading the
// result and drawing every image once: the generator's cost as a multiple of a load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentZoom.h"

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

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The ride-art passes per image they draw, beside the land's recipe per image: `x_land` is a
// pass's time per image as a multiple of the land's (recording and drawing both counted; the
// track pass records once a process, so its later rounds time the drawing alone).
void BM_ContentRideArtPerImage(benchmark::State& state) {
    double land = 0, people = 0, flat = 0, track = 0, objects = 0;
    double land_images = 0, people_images = 0, flat_images = 0, track_images = 0, object_images = 0;
    for (auto _ : state) {
        SpriteDataWriter writer;
        std::string error;
        auto t0 = std::chrono::steady_clock::now();
        ContentRecorder recorder;
        content_record_land(recorder);
        content_add_recorded_images(writer, recorder, &error);
        land += seconds_since(t0);
        land_images += double(recorder.Uses().size());
        std::vector<uint32_t> named;
        std::vector<std::string> lines;
        ContentPassContext context{writer, named, lines, error};
        for (ContentSpritePass pass : content_sprite_passes()) {
            const size_t before = named.size();
            t0 = std::chrono::steady_clock::now();
            pass(context);
            const double t = seconds_since(t0);
            const double n = double(named.size() - before);
            if (pass == content_models_pass) {
                people += t;
                people_images += n;
            } else if (pass == content_flat_rides_pass) {
                flat += t;
                flat_images += n;
            } else if (pass == content_track_pass) {
                track += t;
                track_images += n;
            }
        }
        t0 = std::chrono::steady_clock::now();
        std::vector<ContentObject> rides;
        content_build_ride_objects(&rides, &error);
        objects += seconds_since(t0);
        for (const ContentObject& o : rides)
            object_images += double(o.m_Recorded.Uses().size());
        benchmark::DoNotOptimize(writer);
    }
    const auto per = [](double t, double n) { return n > 0 ? t / n * 1e6 : 0.0; };
    const double x = per(land, land_images);
    state.counters["land_us"] = x;
    state.counters["people_us"] = per(people, people_images);
    state.counters["people_x_land"] = x > 0 ? per(people, people_images) / x : 0;
    state.counters["flat_rides_us"] = per(flat, flat_images);
    state.counters["flat_rides_x_land"] = x > 0 ? per(flat, flat_images) / x : 0;
    state.counters["track_us"] = per(track, track_images);
    state.counters["track_x_land"] = x > 0 ? per(track, track_images) / x : 0;
    state.counters["ride_objects_us"] = per(objects, object_images);
    state.counters["ride_objects_x_land"] = x > 0 ? per(objects, object_images) / x : 0;
}
BENCHMARK(BM_ContentRideArtPerImage)->Unit(benchmark::kMillisecond)->Iterations(2);

// The zoom pass per image it reduces, beside the land's recipe per image: the land recorded
// and drawn, then its run-length images given their chains (`zoom_x_land` the pass's time
// per reduced image as a multiple of the land's per drawn image).
void BM_ContentZoomPerImage(benchmark::State& state) {
    double land = 0, zoom = 0, land_images = 0, reduced = 0;
    for (auto _ : state) {
        SpriteDataWriter writer;
        std::string error;
        auto t0 = std::chrono::steady_clock::now();
        ContentRecorder recorder;
        content_record_land(recorder);
        std::vector<ContentZoomSource> drawn;
        content_add_recorded_images(writer, recorder, &error, &drawn);
        land += seconds_since(t0);
        land_images += double(recorder.Uses().size());
        std::vector<uint32_t> named;
        for (const auto& [index, use] : recorder.Uses())
            named.push_back(index);
        ContentZoomReport report;
        t0 = std::chrono::steady_clock::now();
        content_add_zoom_chains(writer, drawn, named, &report, &error);
        zoom += seconds_since(t0);
        reduced += double(report.m_Stored);
        benchmark::DoNotOptimize(writer);
    }
    const auto per = [](double t, double n) { return n > 0 ? t / n * 1e6 : 0.0; };
    const double x = per(land, land_images);
    state.counters["land_us"] = x;
    state.counters["zoom_us"] = per(zoom, reduced);
    state.counters["zoom_x_land"] = x > 0 ? per(zoom, reduced) / x : 0;
}
BENCHMARK(BM_ContentZoomPerImage)->Unit(benchmark::kMillisecond)->Iterations(2);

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
