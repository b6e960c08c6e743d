// The tile walk's painting of land, edges and paths over a hilly 64 x 64 area, beside the
// same walk with every element painter empty; ns per tile is the counter to compare.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"

namespace {

// Times one walk over a block of tiles twice: with the regular element painters, and with each
// swapped for one that does nothing, so the gap between the two is the cost of the painting. Both
// runs rebuild the same images and land first, then paint row by row through the global paint
// session. That session and the painter table outlive a run, so the walk puts the table back and
// clears the target when it ends.
constexpr int AREA_TILES = 64;
constexpr int FIRST_TILE = 40;
constexpr uint32_t PATH_IMAGES = 70000;
// Zero is listed three times, so it gets about 3 of every 13 tiles.
constexpr int SHAPES[] = {0, 0, 0, 1, 2, 3, 4, 6, 8, 9, 12, 7, 11};

// Mixes bits with no stored state, so a tile gets the same land on every run and both benchmarks
// walk the same area.
uint32_t hash(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

uint8_t s_Pixel = 1;

// One-pixel images for every id the painters use, so no add is culled for want of one.
void stub_images() {
    // The upper bound takes in the path images at 70000 and 70109; the table's own size caps it if
    // smaller.
    for (uint32_t i = 1500; i < 72000 && i < uint32_t(SPRITE_TABLE_COUNT); ++i) {
        SpriteEntry& e = sprite_table[i];
        e.m_Pixels = &s_Pixel;
        e.m_Width = 1;
        e.m_Height = 1;
        e.m_XOffset = 0;
        e.m_YOffset = 0;
    }
}

// Hills with cliffs, some water, and a path every fourth row.
void lay_area() {
    game_state_clear();
    plugin_data_init();
    map_init();
    const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH];
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    write_le32(data + FOOTPATH_FIRST_IMAGE, PATH_IMAGES);
    write_le32(data + FOOTPATH_SECOND_IMAGE, PATH_IMAGES + 109);
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_FOOTPATH;
    plugin_install_in_slot(OBJECT_TYPE_FOOTPATH, 0, data, length, header);
    for (int row = FIRST_TILE; row < FIRST_TILE + AREA_TILES; ++row) {
        for (int col = FIRST_TILE; col < FIRST_TILE + AREA_TILES; ++col) {
            TileElement* s = map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
            const uint32_t h = hash(uint32_t(row * 256 + col));
            // Even heights from 8 to 18: a hash with remainder 4 gives 8 + 4 * 2 = 16. The choices
            // below use higher bits, so they hardly follow the height.
            const int base = 8 + int(h % 6) * 2;
            tile_element_set_base(s, base);
            tile_element_set_clearance(s, base);
            surface_element_set_slope(s, SHAPES[(h >> 8) % std::size(SHAPES)]);
            surface_element_set_edge_style(s, int(h >> 16) & 3);
            // About one tile in nine gets water; base 8 gives level 5, base 18 gives 10.
            if ((h >> 20) % 9 == 0)
                surface_element_set_water_level(s, base / 2 + 1);
            if (row % 4 == 0) {
                // The surface is finished before this call, because an insertion can move the
                // tile's elements; s is not used after it.
                TileElement* p = map_insert_element(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE, base + 4, 0x0F);
                if (p == nullptr)
                    continue;
                tile_element_set_kind(p, TILE_ELEMENT_KIND_PATH);
                tile_element_set_clearance(p, base + 8);
                path_element_set_edges(p, 0b0101);
                path_element_set_ride(p, 255);
            }
        }
    }
}

void walk(benchmark::State& state, bool painters) {
    stub_images();
    lay_area();
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    PaintSession& s = g_PaintSession;
    s.m_Target = &target;
    s.m_Rotation = 0;
    s.m_PaintFlags = 0;
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    // The loop variable is a reference, so this overwrites the global table itself.
    if (!painters)
        for (ElementPainter& p : g_ElementPainterTable.m_Painters)
            p = paint_nothing_element;
    int64_t structs = 0;
    for (auto _ : state) {
        for (int row = FIRST_TILE; row < FIRST_TILE + AREA_TILES; ++row) {
            // Resetting per row means the pool holds 64 tiles at a time, and m_NextFree below is
            // that row's use alone.
            paint_session_reset();
            for (int col = FIRST_TILE; col < FIRST_TILE + AREA_TILES; ++col)
                map_paint_tile(uint16_t(col * MAP_TILE_SIZE), uint16_t(row * MAP_TILE_SIZE), 0);
            structs += s.m_NextFree;
        }
    }
    g_ElementPainterTable = element_painter_table_default();
    // The target is a local, so the session must not keep its address.
    s.m_Target = nullptr;
    const double tiles = double(AREA_TILES) * AREA_TILES;
    // The inverted rate is seconds per tile: 4,096 tiles in 409.6 microseconds show as 100n.
    state.counters["ns_per_tile"] =
        benchmark::Counter(tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["slots_per_tile"] = double(structs) / (tiles * double(state.iterations()));
}

void BM_PaintLandAndPaths(benchmark::State& state) { walk(state, true); }
void BM_WalkWithoutPainters(benchmark::State& state) { walk(state, false); }

}  // namespace

BENCHMARK(BM_PaintLandAndPaths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkWithoutPainters)->Unit(benchmark::kMicrosecond);
