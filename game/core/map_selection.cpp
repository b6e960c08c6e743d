// The selection rectangle and the land tool's corner mode.
#include "game/core/map_selection.h"

#include <algorithm>

#include "game/core/window_update.h"
#include "game/map/map.h"

MapSelection g_MapSelection;

void selection_rect_set(int tile_x, int tile_y, int size, int marker_kind) {
    const int n = map_get_size();
    const int x1 = std::max(tile_x, 1);
    const int y1 = std::max(tile_y, 1);
    int x2 = x1;
    int y2 = y1;
    if (size != 0) {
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
    if (s.m_Flags & MAP_SELECTION_FLAG_RECTANGLE) {
        for (int y = s.m_Y1; y <= s.m_Y2; y += MAP_TILE_SIZE)
            for (int x = s.m_X1; x <= s.m_X2; x += MAP_TILE_SIZE)
                invalidate_tile(x, y);
    }
    s.m_Flags = uint16_t(s.m_Flags & ~(MAP_SELECTION_FLAG_RECTANGLE | MAP_SELECTION_FLAG_MARKER));
}

int selection_land_corner() {
    return g_MapSelection.m_CornerMode ? (g_MapSelection.m_Corner & 3) : MAP_SELECTION_WHOLE_TILES;
}
