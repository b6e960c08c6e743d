// The blitters and the paint session's sort and draw, each per pixel of the images' screen
// area beside a memcpy of the same rectangles (rows of the same widths into the same
// target) timed in the same run: the counter "x_memcpy" is how many memcpy times a pixel
// costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/core/game_memory.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

constexpr uint32_t IMG_BITMAP = 20000;  // 64 x 64, three quarters opaque
constexpr uint32_t IMG_RLE = 20001;     // the same as run-length rows
constexpr uint32_t IMG_STRUCT = 20002;  // 32 x 24 run-length, for the sort and draw
constexpr int SIDE = 64;
constexpr int TARGET = 512;  // full-size units
constexpr int STRUCTS = 3000;

using Clock = std::chrono::steady_clock;

bool s_Loaded;

void load_images() {
    if (s_Loaded)
        return;
    s_Loaded = true;
    cGame_Utils_Memory::Create();
    SpriteDataWriter writer;
    sprite_data_add_standard_images(writer);
    // Runs of 12 opaque pixels and gaps of 4, shifted each row.
    std::vector<uint8_t> pixels(SIDE * SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            pixels[size_t(y * SIDE + x)] = ((x + y) % 16) < 12 ? uint8_t(20 + (x ^ y) % 200) : 0;
    writer.SetBitmap(IMG_BITMAP, SIDE, SIDE, 0, 0, pixels.data());
    writer.SetRle(IMG_RLE, SIDE, SIDE, 0, 0, pixels.data());
    std::vector<uint8_t> box(32 * 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            box[size_t(y * 32 + x)] = (x + y) % 8 ? uint8_t(30 + y) : 0;
    writer.SetRle(IMG_STRUCT, 32, 24, -16, -20, box.data());
    const std::vector<uint8_t> bytes = writer.Bytes();
    sprite_data_load_bytes(bytes.data(), bytes.size());
    sprite_draw_init_remap_tables();
}

// Screen points of the draws: a grid of images wholly inside the target.
std::vector<std::pair<int, int>> positions() {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y + SIDE <= TARGET; y += 56)
        for (int x = 0; x + SIDE <= TARGET; x += 56)
            out.emplace_back(x, y);
    return out;
}

// One pass of memcpy of rows `width` bytes wide, `rows` high, into `dst` at each of `rects`:
// its nanoseconds, and its bytes added to `bytes`. Run after each iteration in the same loop.
double memcpy_pass_ns(uint8_t* dst, size_t pitch, const std::vector<std::pair<int, int>>& rects, int width, int rows,
                      int zoom, size_t* bytes) {
    static std::vector<uint8_t> source(size_t(SIDE) * SIDE, 7);
    const auto start = Clock::now();
    for (const auto& [x, y] : rects) {
        uint8_t* row = dst + size_t(y >> zoom) * pitch + size_t(x >> zoom);
        for (int r = 0; r < rows; ++r, row += pitch)
            std::memcpy(row, source.data() + size_t(r) * size_t(width), size_t(width));
        *bytes += size_t(width) * size_t(rows);
    }
    benchmark::ClobberMemory();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

void blit(benchmark::State& state, uint32_t image) {
    load_images();
    const int zoom = int(state.range(0));
    const int side = TARGET >> zoom;
    std::vector<uint8_t> surface(size_t(side) * size_t(side));
    const DrawingTarget target{surface.data(), 0, 0, TARGET, TARGET, uint16_t(side), uint16_t(zoom)};
    const std::vector<std::pair<int, int>> at = positions();
    const int drawn = SIDE >> zoom;  // target pixels per side of an image
    size_t pixels = 0, copied = 0;
    double ns = 0.0, floor_ns = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& [x, y] : at)
            draw_sprite(target, image, x, y, 0, false);
        benchmark::ClobberMemory();
        ns += double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        pixels += at.size() * size_t(drawn) * size_t(drawn);
        floor_ns += memcpy_pass_ns(surface.data(), size_t(side), at, drawn, drawn, zoom, &copied);
    }
    state.SetItemsProcessed(int64_t(pixels));
    state.counters["x_memcpy"] = (ns / double(pixels)) / (floor_ns / double(copied));
}

void BM_BlitBitmap(benchmark::State& state) { blit(state, IMG_BITMAP); }
BENCHMARK(BM_BlitBitmap)->Arg(0)->Arg(2);

void BM_BlitRle(benchmark::State& state) { blit(state, IMG_RLE); }
BENCHMARK(BM_BlitRle)->Arg(0)->Arg(2);

// 3,000 structs scattered over a 1024 x 512 view: reset, adds, sort and draw, per pixel of
// the structs' images.
void BM_SortAndDraw3000(benchmark::State& state) {
    load_images();
    constexpr int VIEW_W = 1024;
    constexpr int VIEW_H = 512;
    std::vector<uint8_t> surface(size_t(VIEW_W) * VIEW_H);
    const DrawingTarget target{surface.data(), -512, 0, VIEW_W, VIEW_H, VIEW_W, 0};
    struct Place {
        int16_t m_X, m_Y, m_Z;
    };
    std::vector<Place> places;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    while (places.size() < size_t(STRUCTS)) {
        // Points whose screen projection lies inside the view with the image's margins.
        const int16_t x = int16_t(32 + next(960));
        const int16_t y = int16_t(32 + next(960));
        const int16_t z = int16_t(next(8) * 8);
        const int sx = y - x;
        const int sy = (x + y) / 2 - z;
        if (sx - 16 >= -512 && sx + 16 <= 512 && sy - 20 >= 0 && sy + 4 <= VIEW_H)
            places.push_back(Place{x, y, z});
    }
    // The floor: the images' rectangles copied row by row.
    std::vector<std::pair<int, int>> rects;
    for (const Place& p : places)
        rects.emplace_back(p.m_Y - p.m_X - 16 + 512, (p.m_X + p.m_Y) / 2 - p.m_Z - 20);

    g_PaintSession.m_Target = &target;
    g_PaintSession.m_Rotation = 0;
    g_PaintSession.m_EndMarker = PAINT_POOL_END_MARKER;
    g_PaintInteraction = InteractionRecord{};
    size_t pixels = 0, copied = 0;
    double ns = 0.0, floor_ns = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        paint_session_reset();
        for (const Place& p : places) {
            g_PaintSession.m_OriginX = p.m_X;
            g_PaintSession.m_OriginY = p.m_Y;
            paint_add_sprite(IMG_STRUCT, p.m_Z, 0, 0, 16, 16, 16);
        }
        paint_arrange();
        paint_draw_structs();
        benchmark::ClobberMemory();
        ns += double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        pixels += places.size() * 32 * 24;
        floor_ns += memcpy_pass_ns(surface.data(), VIEW_W, rects, 32, 24, 0, &copied);
    }
    g_PaintSession.m_Target = nullptr;
    state.SetItemsProcessed(int64_t(pixels));
    state.counters["x_memcpy"] = (ns / double(pixels)) / (floor_ns / double(copied));
}
BENCHMARK(BM_SortAndDraw3000);

}  // namespace
