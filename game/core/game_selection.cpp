/*
 * Empties the tools' marker list and answers two questions about land height. The list is a shared
 * array closed by an end mark, so clearing it walks to the mark, redraws the tiles on the way and
 * then puts the mark in front. Both queries call land_get_height_and_slope and then read the
 * height it leaves in g_LandHeightAtPoint, so nothing may come between the call and the read.
 */
#include "game/core/game_selection.h"

#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_query.h"

GameSelection g_GameSelection = {0, {{GAME_SELECTION_LIST_END, GAME_SELECTION_LIST_END}}};

namespace {

constexpr int HEIGHT_UNIT = 8;
constexpr int UNDERGROUND_UNITS = 4;
constexpr int EDGE = 32;
constexpr int TILE_HALF = 16;

int clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

void selection_list_clear() {
    for (const GameSelectionTile& tile : g_GameSelection.m_Tiles) {
        if (tile.m_X == GAME_SELECTION_LIST_END)
            break;
        invalidate_tile(tile.m_X, tile.m_Y);
    }
    g_GameSelection.m_Flags &= uint16_t(~(GAME_SELECTION_RECT | GAME_SELECTION_LIST | GAME_SELECTION_MARKER));
    // Done after the walk above, which needs the old entries to know what to redraw.
    g_GameSelection.m_Tiles[0].m_X = GAME_SELECTION_LIST_END;
}

int map_point_underground(int x, int y, int z) {
    if (!map_coords_valid(x, y) || !land_get_height_and_slope(x, y))
        return 0;
    // Each height is divided before the subtraction, so parts of a unit are dropped: land 80 is 10
    // units, z 47 is 5 and gives 1, while z 48 is 6 and gives 0.
    return int(g_LandHeightAtPoint) / HEIGHT_UNIT - z / HEIGHT_UNIT > UNDERGROUND_UNITS ? 1 : 0;
}

int map_clamp_to_land(int x, int y, int* outX, int* outY, int* outZ) {
    const int high = map_get_size() * MAP_TILE_SIZE - EDGE;
    const bool inside = x >= EDGE && x <= high && y >= EDGE && y <= high;
    int cx = x;
    int cy = y;
    int cz = 0;
    if (!inside) {
        // An x of -100 becomes 32 + 16 = 48. Both coordinates are treated this way, even if just
        // one was outside.
        cx = clamp(x, EDGE, high) + TILE_HALF;
        cy = clamp(y, EDGE, high) + TILE_HALF;
        land_get_height_and_slope(cx, cy);
        cz = g_LandHeightAtPoint;
    }
    if (outX)
        *outX = cx;
    if (outY)
        *outY = cy;
    if (outZ)
        *outZ = cz;
    return inside ? 0 : 1;
}
