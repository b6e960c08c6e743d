// The track painters over the dense park: every tile holds one track element (each ride
// type with painters, each of its painted types, directions and tiles in turn, raised 0 to 3
// steps above the land), drawn from the generated art into a 1920 x 1080 bitmap at zoom 0,
// every strip dirty. Until ride types have painters, a small sample ride type stands in.
// Two floors are painted in the same run: the view with the track slot of the element
// painter table taken out (x_off is the ratio to it), and the view with each element's
// recorded painter calls replayed straight into the primitives (x_replay: what the
// dispatch, the tables and the span interpreter cost over the calls themselves).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_track.h"
#include "game/paint/sprite_data.h"
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_types.h"
#include "tests/game/paint/tracks/TrackPaintSample.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int VIEW = 1;
constexpr int TRACK_SLOT = TILE_ELEMENT_KIND_TRACK;
constexpr int SAMPLE_RIDE_TYPE = 85;  // a ride type with no painters of its own

std::vector<uint8_t> s_SpriteData;

double render_ns(const DrawingTarget& target) {
    const auto t0 = std::chrono::steady_clock::now();
    view_mark_dirty(VIEW);
    game_view_render(target, VIEW, 0, 0);
    benchmark::ClobberMemory();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
}

// One element to lay: a ride and a (type, direction, tile) its painters paint.
struct Piece {
    int m_Ride;
    int m_Type;
    int m_Direction;
    int m_Sequence;
};

// Every painted (type, direction, tile) of every ride type with a row, one ride each.
std::vector<Piece> pieces() {
    std::vector<Piece> out;
    int ride = 0;
    for (int rt = 0; rt < RIDE_TYPE_PAINT_ROWS && ride < 250; ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        if (d == nullptr)
            continue;
        Ride& r = g_GameState.m_Park.m_Rides[ride];
        r.m_Type = uint8_t(rt);
        r.m_Object = 0;
        for (int s = 0; s < 4; ++s) {
            r.m_TrackMainColours[s] = uint8_t(3 + s);
            r.m_TrackAdditionalColours[s] = uint8_t(7 + s);
            r.m_TrackSupportColours[s] = uint8_t(9 + s);
            r.m_Entrances[s] = r.m_Exits[s] = RIDE_TILE_NONE;
        }
        for (uint16_t& t : r.m_Trains)
            t = 0xFFFF;
        for (size_t i = 0; i < d->m_RowCount; ++i) {
            if (d->m_Rows[i].m_Kind == TRACK_ROW_NOTHING)
                continue;
            const int tiles = track_paint_detail::shape(d->m_Rows, d->m_RowCount, int(i)).m_Tiles;
            for (int dir = 0; dir < 4; ++dir)
                for (int s = 0; s < tiles; ++s)
                    out.push_back({ride, d->m_Rows[i].m_Type, dir, s});
        }
        ++ride;
    }
    return out;
}

// One element on every tile of the map's inner area, cycling through the pieces.
int lay_track(const std::vector<Piece>& all) {
    int laid = 0;
    const int size = map_get_size();
    size_t next = 0;
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const TileElement* surface = map_get_surface_element_at(x * 32, y * 32);
            if (surface == nullptr || all.empty())
                continue;
            const Piece& p = all[next++ % all.size()];
            const int base = tile_element_get_base(surface) + 4 + 2 * int((x + y) % 4);
            TileElement* e = map_insert_element(x * 32, y * 32, base, 0xF);
            if (e == nullptr)
                continue;
            tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
            tile_element_set_clearance(e, base + 4);
            track_element_set_type(e, p.m_Type);
            track_element_set_direction(e, p.m_Direction);
            track_element_set_sequence(e, p.m_Sequence);
            track_element_set_ride(e, p.m_Ride);
            track_element_set_lift(e, (x * 7 + y) % 5 == 0);
            ++laid;
        }
    return laid;
}

// ---- Recording and replay --------------------------------------------------------------------------

// The painters' calls in the order the tile walk paints the elements (the same in every
// pass over an unchanged view), each element's run behind one visit record.
struct Visit {
    const TileElement* m_Element;
    uint32_t m_First, m_Count;
};
std::vector<PaintObservedCall> s_Calls;
std::vector<Visit> s_Visits;
size_t s_NextVisit = 0;
bool s_Recording = false;
ElementPainter s_TrackPainter = nullptr;

void record_call(void*, const PaintObservedCall& call) {
    if (call.m_Depth == 0 && s_Recording)
        s_Calls.push_back(call);
}
void record_element(TileElement* element, int direction, int height) {
    const uint32_t first = uint32_t(s_Calls.size());
    s_Recording = true;
    s_TrackPainter(element, direction, height);
    s_Recording = false;
    s_Visits.push_back({element, first, uint32_t(s_Calls.size()) - first});
}
void ignore_add(void*, const PaintObservedAdd&) {}
void ignore_attach(void*, uint32_t, int16_t, int16_t) {}

// The element painter of the replay: the next visit's recorded calls, straight into the
// primitives, under the kind the track painter sets.
void replay_element(TileElement* element, int, int) {
    if (s_NextVisit >= s_Visits.size() || s_Visits[s_NextVisit].m_Element != element)
        return;
    const Visit& v = s_Visits[s_NextVisit++];
    g_PaintInteraction.m_Kind = PAINT_KIND_TRACK;
    for (uint32_t i = v.m_First; i < v.m_First + v.m_Count; ++i) {
        const PaintObservedCall& c = s_Calls[i];
        const int32_t* a = c.m_Args;
        switch (c.m_Kind) {
        case PAINT_CALL_SPRITE: paint_add_sprite(uint32_t(a[0]), a[1], a[2], a[3], a[4], a[5], a[6]); break;
        case PAINT_CALL_BOX:
            paint_add_sprite_box(uint32_t(a[0]), a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
            break;
        case PAINT_CALL_CHILD:
            paint_add_sprite_child(uint32_t(a[0]), a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
            break;
        case PAINT_CALL_METAL:
            paint_metal_support_segment(uint16_t(a[0]), uint32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]), a[4]);
            break;
        case PAINT_CALL_METAL_SIMPLE:
            paint_metal_support_segment_simple(uint16_t(a[0]), uint32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]), a[4]);
            break;
        case PAINT_CALL_METAL_ALTERNATE:
            paint_metal_support_alternate_tiles(uint16_t(a[0]), uint32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]), a[4]);
            break;
        case PAINT_CALL_METAL_GENERAL:
            paint_metal_support_segment_from_general(uint16_t(a[0]), uint32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]),
                                                     a[4]);
            break;
        case PAINT_CALL_WOODEN:
            paint_wooden_support(uint16_t(a[0]), uint32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]));
            break;
        case PAINT_CALL_WOODEN_VARIANT:
            paint_wooden_support_variant(uint16_t(a[0]), uint32_t(a[1]), uint32_t(a[2]), uint32_t(a[3]));
            break;
        case PAINT_CALL_TUNNEL: paint_push_tunnel(uint32_t(a[0]), uint16_t(a[1]), uint8_t(a[2]), a[3]); break;
        case PAINT_CALL_BLOCK: paint_block_segments(uint16_t(a[0])); break;
        case PAINT_CALL_SEGMENTS:
            paint_set_segment_support_height(uint16_t(a[0]), uint16_t(a[1]), uint8_t(a[2]));
            break;
        case PAINT_CALL_RAISE_GENERAL: paint_raise_general_support(uint16_t(a[0])); break;
        case PAINT_CALL_GENERAL: paint_set_general_support_height(uint16_t(a[0]), uint8_t(a[1])); break;
        case PAINT_CALL_STATION_IMAGES: track_paint_setup_station_images(uint8_t(a[0]), uint32_t(a[1])); break;
        case PAINT_CALL_STATION_NEXT: track_paint_next_station_image(); break;
        case PAINT_CALL_STATION_WALL: track_paint_station_wall(a[0], a[1], a[2]); break;
        case PAINT_CALL_STATION_ROOF: track_paint_station_roof(a[0], a[1], a[2]); break;
        case PAINT_CALL_ANCHOR: paint_set_support_anchor(); break;
        case PAINT_CALL_PUSH_PARENT: paint_push_parent(); break;
        case PAINT_CALL_POP_PARENT: paint_pop_parent(); break;
        default: break;
        }
    }
}

void BM_PaintTrack(benchmark::State& state) {
    TempDir resources, extended;
    if (!dense_park_set_up(resources.Path(), extended.Path(), s_SpriteData)) {
        state.SkipWithError("the dense park could not be built");
        return;
    }
    // The sample stands in while no ride type has painters.
    bool any = false;
    for (int rt = 0; rt < RIDE_TYPE_PAINT_ROWS; ++rt)
        any = any || track_paint_declaration(rt) != nullptr;
    RideTypePaintRowGuard sample(any ? -1 : SAMPLE_RIDE_TYPE, &g_TrackPaintSample);
    const int laid = lay_track(pieces());

    IndexedBitmap bitmap(WIDTH, HEIGHT);
    const int mid = map_get_size() * 16;
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, 0);
    const DrawingTarget target{bitmap.GetPixels(),
                               int16_t(sx - WIDTH / 2),
                               int16_t(sy - HEIGHT / 2),
                               uint16_t(WIDTH),
                               uint16_t(HEIGHT),
                               uint16_t(bitmap.GetPitch()),
                               0};

    // The calls of every element, recorded once.
    const ElementPainter track = g_ElementPainterTable.m_Painters[TRACK_SLOT];
    s_Calls.clear();
    s_Visits.clear();
    s_TrackPainter = track;
    g_ElementPainterTable.m_Painters[TRACK_SLOT] = record_element;
    const PaintObserver recorder{ignore_add, ignore_attach, nullptr, record_call};
    paint_session_set_observer(&recorder);
    render_ns(target);
    paint_session_set_observer(nullptr);
    g_ElementPainterTable.m_Painters[TRACK_SLOT] = track;
    const size_t calls = s_Calls.size();

    double on_ns = 0, off_ns = 0, replay_ns = 0;
    for (auto _ : state) {
        g_ElementPainterTable.m_Painters[TRACK_SLOT] = track;
        on_ns += render_ns(target);
        state.PauseTiming();
        g_ElementPainterTable.m_Painters[TRACK_SLOT] = paint_nothing_element;
        off_ns += render_ns(target);
        g_ElementPainterTable.m_Painters[TRACK_SLOT] = replay_element;
        s_NextVisit = 0;
        replay_ns += render_ns(target);
        state.ResumeTiming();
    }
    g_ElementPainterTable.m_Painters[TRACK_SLOT] = track;
    const double n = double(state.iterations());
    state.counters["elements"] = laid;
    state.counters["calls"] = double(calls);
    state.counters["with_ms"] = on_ns / n / 1e6;
    state.counters["off_ms"] = off_ns / n / 1e6;
    state.counters["replay_ms"] = replay_ns / n / 1e6;
    state.counters["x_off"] = on_ns / off_ns;
    state.counters["x_replay"] = on_ns / replay_ns;
    state.counters["replayed"] = double(s_NextVisit) / double(s_Visits.empty() ? 1 : s_Visits.size());
    s_Calls.clear();
    s_Visits.clear();
    views_clear_dirty();
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
}

}  // namespace

BENCHMARK(BM_PaintTrack)->Unit(benchmark::kMillisecond)->MinTime(2.0);
