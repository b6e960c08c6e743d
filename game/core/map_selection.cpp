// The selection rectangle, the selected-tile list, the marked elements' kind, the pick
// highlight, the land tool's corner mode and the land queries under the views.
#include "game/core/map_selection.h"

#include <algorithm>

#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/marked_elements.h"

// The end marker must be written at start-up, because a zeroed list would read as entries for tile
// (0, 0) instead of as empty.
MapSelection g_MapSelection = [] {
    MapSelection s{};
    s.m_Tiles[0] = {MAP_SELECTION_TILE_LIST_END, MAP_SELECTION_TILE_LIST_END};
    return s;
}();

namespace {

constexpr int HEIGHT_UNIT = 8;
constexpr int UNDERGROUND_UNITS = 4;
constexpr int EDGE = 32;
constexpr int TILE_HALF = 16;

// Lets the land queries below take null for any output the caller doesn't want.
void put(int* out, int value) {
    if (out)
        *out = value;
}

}  // namespace

// Repaints nothing and leaves the rectangle's corners in place; with the flags at 0 they are
// simply not shown.
void map_selection_reset() {
    MapSelection& s = g_MapSelection;
    s.m_Flags = 0;
    s.m_Tiles[0].m_X = MAP_SELECTION_TILE_LIST_END;
    s.m_MarkedKind = 0;
    s.m_Highlight = 0;
}

// Overwrites the old corners without repainting them, so a shown rectangle has to go through
// selection_rect_clear first if its tiles are to be redrawn.
void selection_rect_set(int tile_x, int tile_y, int size, int marker_kind) {
    const int n = map_get_size();
    const int x1 = std::max(tile_x, 1);
    const int y1 = std::max(tile_y, 1);
    int x2 = x1;
    int y2 = y1;
    if (size != 0) {
        // The far tile is start + size - 1: tile 5 with size 3 ends at 7, stored as 160 to 224. A
        // part before tile 1 is cut off, not shifted: tile -1 with size 3 leaves tile 1 alone.
        x2 = std::min(std::max(tile_x + size, 2) - 1, n - 2);
        y2 = std::min(std::max(tile_y + size, 2) - 1, n - 2);
    }
    MapSelection& s = g_MapSelection;
    // Tile numbers beyond the grid would not fit the 16-bit corners.
    s.m_X1 = uint16_t(std::min(x1, MAP_TILE_COLUMNS - 1) * MAP_TILE_SIZE);
    s.m_Y1 = uint16_t(std::min(y1, MAP_TILE_COLUMNS - 1) * MAP_TILE_SIZE);
    s.m_X2 = uint16_t(std::clamp(x2, 0, MAP_TILE_COLUMNS - 1) * MAP_TILE_SIZE);
    s.m_Y2 = uint16_t(std::clamp(y2, 0, MAP_TILE_COLUMNS - 1) * MAP_TILE_SIZE);
    s.m_MarkerKind = uint16_t(marker_kind);
    s.m_Size = size;
    s.m_Flags = uint16_t((s.m_Flags | MAP_SELECTION_FLAG_RECTANGLE) & ~MAP_SELECTION_FLAG_MARKER);
}

void selection_rect_clear() {
    MapSelection& s = g_MapSelection;
    // The corners mean something on screen just while the flag is set, so a hidden rectangle costs
    // no repaint.
    if (s.m_Flags & MAP_SELECTION_FLAG_RECTANGLE) {
        for (int y = s.m_Y1; y <= s.m_Y2; y += MAP_TILE_SIZE)
            for (int x = s.m_X1; x <= s.m_X2; x += MAP_TILE_SIZE)
                invalidate_tile(x, y);
    }
    s.m_Flags = uint16_t(s.m_Flags & ~(MAP_SELECTION_FLAG_RECTANGLE | MAP_SELECTION_FLAG_MARKER));
}

void selection_list_clear() {
    MapSelection& s = g_MapSelection;
    for (const MapSelectionTile& tile : s.m_Tiles) {
        if (tile.m_X == MAP_SELECTION_TILE_LIST_END)
            break;
        invalidate_tile(tile.m_X, tile.m_Y);
    }
    s.m_Flags &= uint16_t(~(MAP_SELECTION_FLAG_RECTANGLE | MAP_SELECTION_FLAG_TILE_LIST | MAP_SELECTION_FLAG_MARKER));
    s.m_Tiles[0].m_X = MAP_SELECTION_TILE_LIST_END;
}

void game_clear_marked_elements() {
    // Must come before the clear, which drops the marks that say which elements to repaint.
    map_invalidate_marked_elements();
    marked_elements_clear();
    g_MapSelection.m_MarkedKind = 0;
}

void game_set_pick_highlight(bool on) {
    if (on) {
        g_MapSelection.m_HighlightColour = MAP_SELECTION_HIGHLIGHT_COLOUR;
        g_MapSelection.m_Highlight = 1;
    } else {
        g_MapSelection.m_Highlight = 0;
    }
    views_reset_dirty_records();
}

int selection_land_corner() {
    const MapSelection& s = g_MapSelection;
    if (!s.m_CornerMode || s.m_Corner == MAP_SELECTION_WHOLE_TILES)
        return MAP_SELECTION_WHOLE_TILES;
    // Keeps a stray value within the four corners: 5 becomes 1.
    return s.m_Corner & 3;
}

void game_get_selection_centre_land(bool water, int* x, int* y, int* height) {
    const MapSelection& s = g_MapSelection;
    // The far corner names the near edge of its tile, so 32 is added before halving: 160 to 224
    // gives 208, a tile's middle, while 160 to 192 gives 192, the border between two tiles.
    const int cx = (s.m_X1 + s.m_X2 + 32) / 2;
    const int cy = (s.m_Y1 + s.m_Y2 + 32) / 2;
    int h = 0;
    // The query leaves its answers in the two globals, so they are read before another query can
    // replace them. A water height of 0 stands for no water.
    if (land_get_height_and_slope(cx, cy)) {
        h = g_LandHeightAtPoint;
        if (water && g_WaterHeightAtPoint != 0)
            h = g_WaterHeightAtPoint;
    }
    put(x, cx);
    put(y, cy);
    put(height, h);
}

void game_get_land_info_at(int tile_x, int tile_y, int* x, int* y, int* height) {
    const int n = map_get_size();
    if (tile_x < 0 || tile_y < 0 || tile_x >= n || tile_y >= n) {
        put(x, 0);
        put(y, 0);
        put(height, 0);
        return;
    }
    const int cx = tile_x * MAP_TILE_SIZE + TILE_HALF;
    const int cy = tile_y * MAP_TILE_SIZE + TILE_HALF;
    land_get_height_and_slope(cx, cy);
    put(x, cx);
    put(y, cy);
    put(height, g_LandHeightAtPoint);
}

int map_point_underground(int x, int y, int z) {
    if (!map_coords_valid(x, y) || !land_get_height_and_slope(x, y))
        return 0;
    // Each height is cut to whole units before subtracting: land at 112 is unit 14, so z 79 (unit
    // 9) counts as underground and z 80 (unit 10) does not.
    return int(g_LandHeightAtPoint) / HEIGHT_UNIT - z / HEIGHT_UNIT > UNDERGROUND_UNITS ? 1 : 0;
}

int map_clamp_to_land(int x, int y, int* outX, int* outY, int* outZ) {
    const int high = map_get_size() * MAP_TILE_SIZE - EDGE;
    const bool inside = x >= EDGE && x <= high && y >= EDGE && y <= high;
    int cx = x;
    int cy = y;
    int cz = 0;
    if (!inside) {
        // Both coordinates move by 16 even if just one was outside. On a 128-tile map, (5000, 100)
        // becomes (4080, 116), which is still on the map.
        cx = std::clamp(x, EDGE, high) + TILE_HALF;
        cy = std::clamp(y, EDGE, high) + TILE_HALF;
        land_get_height_and_slope(cx, cy);
        cz = g_LandHeightAtPoint;
    }
    put(outX, cx);
    put(outY, cy);
    put(outZ, cz);
    return inside ? 0 : 1;
}
