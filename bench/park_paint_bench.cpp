// The painter over a dense park (hills, flat land, lakes, a third paths, a third trees)
// drawn from the generated art into a 1920 x 1080 bitmap at zooms 0 to 3, every strip
// dirty, beside two floors run after each frame in the same loop: a memset of the bitmap
// (x_memset) and the prepared list (x_list): every image of one full pass drawn once, the
// distinct placements recorded in drawing order and replayed through draw_sprite into the
// same bitmap. Zooms 1 to 3 also paint zoom 0 over the same centre in their loop: x_zoom0
// is their time over its. The strips case paints strip by strip, the reference the bands
// are held to, each zoomed-out strip a band of its own to the far-view cache (its cached and
// painted bands count strips). The far-view cache draws a kept band by copying its pixels.
// PW_PAINT_BENCH_ROTATION=1-3 turns the view. frame_hash hashes the first frame's
// pixels (exact in --benchmark_format=json), and a frame painted after the loop must hash the
// same (the far-view cache draws the zoomed-out frames of the loop): a
// change to the painter that keeps every pixel keeps it, and the strips case matches the
// bands'. The rides' case paints a flat map of the track families' circuits
// (track_elements counts them) the same way: their track, supports, stations and entrances.
// The present: a 1920 x 1024 view uploaded and drawn through the palette shader into a
// 1920 x 1080 headless frame buffer, beside a plain RGBA upload and draw of the same size
// after each in the same loop; x_rgba is their ratio. The program links the game's code
// optimised across files, as the game does (docs/build.md).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <GLES2/gl2.h>
#include "bench/park_scenes.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/view_render.h"
#include "game/rides/ride.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrackCircuitBuilder.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int VIEW = 1;

std::vector<uint8_t> s_SpriteData;

// The generated objects and art of the build's resource folder, and the park.
bool set_up(TempDir& resources, TempDir& extended) {
    return dense_park_set_up(resources.Path(), extended.Path(), s_SpriteData);
}

// PW_PAINT_BENCH_ROTATION (0 to 3) turns the view; 0 by default.
uint32_t bench_rotation() {
    const char* v = std::getenv("PW_PAINT_BENCH_ROTATION");
    return v ? uint32_t(std::atoi(v)) & 3 : 0;
}

double elapsed_ns(std::chrono::steady_clock::time_point since) {
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - since).count());
}

// FNV-1a over the bitmap's pixels: every zoom's frame fills all of them.
uint32_t pixels_hash(const IndexedBitmap& bitmap) {
    uint32_t h = 2166136261u;
    for (int y = 0; y < HEIGHT; ++y) {
        const uint8_t* row = bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch());
        for (int x = 0; x < WIDTH; ++x)
            h = (h ^ row[x]) * 16777619u;
    }
    return h;
}

// One full pass's draws, and their distinct placements in drawing order.
struct DrawList {
    std::vector<PaintObservedDraw> m_Draws;
    std::vector<PaintObservedDraw> m_Placements;

    static void Record(void* user, const PaintObservedDraw& draw) {
        static_cast<DrawList*>(user)->m_Draws.push_back(draw);
    }
    void Prepare() {
        std::set<std::tuple<uint32_t, uint32_t, int32_t, int32_t, bool>> seen;
        for (const PaintObservedDraw& d : m_Draws)
            if (seen.insert({d.m_Image, d.m_Second, d.m_X, d.m_Y, d.m_Mask}).second)
                m_Placements.push_back(d);
    }
    [[gnu::noinline]] void Replay(const DrawingTarget& target) const {
        for (const PaintObservedDraw& d : m_Placements) {
            if (d.m_Mask)
                draw_sprite_through_mask(target, d.m_Image, d.m_Second, d.m_X, d.m_Y);
            else
                draw_sprite(target, d.m_Image, d.m_X, d.m_Y, d.m_Second, false);
        }
    }
};

int s_TrackElements = 0;

bool set_up_rides(TempDir& resources, TempDir& extended) {
    return bench_rides_park_set_up(resources.Path(), extended.Path(), s_SpriteData, s_TrackElements);
}

void paint_dense_park(benchmark::State& state, bool strips, bool rides = false, bool cache = true) {
    TempDir resources, extended;
    if (!(rides ? set_up_rides(resources, extended) : set_up(resources, extended))) {
        state.SkipWithError(rides ? "the rides' park could not be built" : "the dense park could not be built");
        return;
    }
    const int zoom = int(state.range(0));
    IndexedBitmap bitmap(WIDTH, HEIGHT);
    const uint32_t rotation = bench_rotation();
    const DrawingTarget target = bench_park_view(bitmap, zoom, rotation);
    const size_t bytes = size_t(bitmap.GetPitch()) * HEIGHT;
    // Zoom 0 over the same centre: the zoomed cases paint it in their loop for x_zoom0.
    const DrawingTarget target0 = bench_park_view(bitmap, 0, rotation);

    std::optional<ViewRenderStripGuard> strips_only;
    if (strips)
        strips_only.emplace();
    ViewRenderCacheGuard far_view(cache);
    DrawList list;
    const PaintDrawObserver observer{DrawList::Record, &list};
    paint_session_set_draw_observer(&observer);
    view_mark_dirty(VIEW);
    game_view_render(target, VIEW, rotation, 0);
    paint_session_set_draw_observer(nullptr);
    list.Prepare();
    // The frame's pixels as a hash: a change to the painter that keeps every pixel keeps it.
    const uint32_t frame_hash = pixels_hash(bitmap);
    list.Replay(target);

    // Each iteration: the frame, then its floors in turn, so every ratio holds for the
    // load of the same moments.
    double paint_ns = 0, memset_ns = 0, list_ns = 0, zoom0_ns = 0;
    int memsets = 0;
    const FarViewCacheCounts counts0 = view_render_cache_counts();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, rotation, 0);
        benchmark::ClobberMemory();
        paint_ns += elapsed_ns(t0);
        t0 = std::chrono::steady_clock::now();
        std::memset(bitmap.GetPixels(), memsets++ & 0xFF, bytes);
        benchmark::ClobberMemory();
        memset_ns += elapsed_ns(t0);
        t0 = std::chrono::steady_clock::now();
        list.Replay(target);
        benchmark::ClobberMemory();
        list_ns += elapsed_ns(t0);
        if (zoom > 0) {
            t0 = std::chrono::steady_clock::now();
            view_mark_dirty(VIEW);
            game_view_render(target0, VIEW, rotation, 0);
            benchmark::ClobberMemory();
            zoom0_ns += elapsed_ns(t0);
        }
    }
    const FarViewCacheCounts counts1 = view_render_cache_counts();
    // The loop's frames (drawn from the far-view cache where it holds them) against the first.
    view_mark_dirty(VIEW);
    game_view_render(target, VIEW, rotation, 0);
    if (pixels_hash(bitmap) != frame_hash)
        state.SkipWithError("a frame of the loop differs from the first");
    strips_only.reset();
    const double n = double(state.iterations());
    // Bands of a frame drawn from the far-view cache and painted (zoom 0 keeps none).
    state.counters["cached_bands"] = double(counts1.m_Drawn - counts0.m_Drawn) / n;
    state.counters["painted_bands"] = double(counts1.m_Missed - counts0.m_Missed) / n;
    const double frame_ns = paint_ns / n;
    state.counters["frame_us"] = frame_ns / 1000.0;
    state.counters["memset_us"] = memset_ns / n / 1000.0;
    state.counters["list_us"] = list_ns / n / 1000.0;
    state.counters["x_memset"] = paint_ns / memset_ns;
    state.counters["x_list"] = paint_ns / list_ns;
    // Zoom 0 painted in the same loop (1 for zoom 0 itself).
    state.counters["x_zoom0"] = zoom > 0 ? paint_ns / zoom0_ns : 1.0;
    state.counters["frame_hash"] = double(frame_hash);
    state.counters["draws"] = double(list.m_Draws.size());
    state.counters["placements"] = double(list.m_Placements.size());
    state.counters["track_elements"] = rides ? double(s_TrackElements) : 0.0;
    views_clear_dirty();
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
}

void BM_PaintDensePark(benchmark::State& state) { paint_dense_park(state, false); }
void BM_PaintDenseParkStrips(benchmark::State& state) { paint_dense_park(state, true); }
void BM_PaintRideCircuits(benchmark::State& state) { paint_dense_park(state, false, true); }
void BM_PaintDenseParkUncached(benchmark::State& state) { paint_dense_park(state, false, false, false); }

// ---- Present -------------------------------------------------------------------------------------

constexpr int VIEW_HEIGHT = 1024;

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

// The floor: RGBA pixels of the view's size uploaded into a texture and drawn over the
// frame with a pass-through shader.
class RgbaPresent {
public:
    RgbaPresent() : m_Pixels(size_t(WIDTH) * VIEW_HEIGHT * 4) {
        for (size_t i = 0; i < m_Pixels.size(); ++i)
            m_Pixels[i] = uint8_t(i * 7);
        const GLuint vs = compile(GL_VERTEX_SHADER,
                                  "attribute vec2 a_pos; attribute vec2 a_uv; varying vec2 v_uv;"
                                  "void main() { gl_Position = vec4(a_pos, 0.0, 1.0); v_uv = a_uv; }");
        const GLuint fs = compile(GL_FRAGMENT_SHADER,
                                  "precision mediump float; varying vec2 v_uv; uniform sampler2D u_tex;"
                                  "void main() { gl_FragColor = texture2D(u_tex, v_uv); }");
        if (vs == 0 || fs == 0)
            return;
        m_Program = glCreateProgram();
        glAttachShader(m_Program, vs);
        glAttachShader(m_Program, fs);
        glBindAttribLocation(m_Program, 0, "a_pos");
        glBindAttribLocation(m_Program, 1, "a_uv");
        glLinkProgram(m_Program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
        if (!ok)
            return;
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GAME_VIEW_INDEX_TEXTURE_WIDTH, GAME_VIEW_INDEX_TEXTURE_HEIGHT, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        m_Ok = glGetError() == GL_NO_ERROR;
    }
    ~RgbaPresent() {
        glDeleteTextures(1, &m_Texture);
        glDeleteProgram(m_Program);
    }
    bool Ok() const { return m_Ok; }

    void Draw() {
        glUseProgram(m_Program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WIDTH, VIEW_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
        const float u = float(WIDTH) / GAME_VIEW_INDEX_TEXTURE_WIDTH;
        const float v = float(VIEW_HEIGHT) / GAME_VIEW_INDEX_TEXTURE_HEIGHT;
        const float top = 1.0f - 2.0f * float(HEIGHT - VIEW_HEIGHT) / float(HEIGHT);
        const float pos[] = {-1, -1, -1, top, 1, -1, 1, top};
        const float uv[] = {0, v, 0, 0, u, v, u, 0};
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, pos);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, uv);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    std::vector<uint8_t> m_Pixels;
    GLuint m_Program = 0;
    GLuint m_Texture = 0;
    bool m_Ok = false;
};

void BM_PresentView(benchmark::State& state) {
    HeadlessEngine gl(WIDTH, HEIGHT);
    if (gl.View() == nullptr) {
        state.SkipWithError("no OpenGL ES 2 surface");
        return;
    }
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();
    GameViewRenderer renderer;
    renderer.Setup();
    IndexedBitmap bitmap(WIDTH, VIEW_HEIGHT);
    for (int y = 0; y < VIEW_HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            bitmap.GetPixels()[size_t(y) * size_t(bitmap.GetPitch()) + size_t(x)] = uint8_t(1 + (x * 3 + y * 5) % 250);
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(uint8_t(i), uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 255);
    // The first draw picks the shader variant.
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, WIDTH, VIEW_HEIGHT, GAME_VIEW_OVERLAY_NONE);
    glFinish();

    RgbaPresent plain;
    if (!plain.Ok()) {
        state.SkipWithError("the RGBA floor could not be set up");
        return;
    }
    plain.Draw();
    glFinish();
    double present_ns = 0, floor_ns = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        renderer.DrawIndexedBitmap(&bitmap, 0, 0, WIDTH, VIEW_HEIGHT, GAME_VIEW_OVERLAY_NONE);
        glFinish();
        present_ns += elapsed_ns(t0);
        t0 = std::chrono::steady_clock::now();
        plain.Draw();
        glFinish();
        floor_ns += elapsed_ns(t0);
    }
    state.counters["rgba_ms"] = floor_ns / double(state.iterations()) / 1e6;
    state.counters["x_rgba"] = present_ns / floor_ns;
    renderer.ReleaseResources();
}

}  // namespace

BENCHMARK(BM_PaintDensePark)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintDenseParkStrips)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRideCircuits)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintDenseParkUncached)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentView)->Unit(benchmark::kMillisecond);
