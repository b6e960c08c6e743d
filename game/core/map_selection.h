#pragma once
// The map selection that the tools share with the game interface: the selection
// rectangle with its marker, and the land tool's corner mode. Session state, not saved
// with the park. Main thread only.
#include <cstdint>

enum : uint16_t {
    MAP_SELECTION_FLAG_RECTANGLE = 0x01,  // the rectangle is shown
    MAP_SELECTION_FLAG_TILE_LIST = 0x02,  // the selected-tile list is shown
    MAP_SELECTION_FLAG_ARROW = 0x04,      // the construction arrow is shown
    MAP_SELECTION_FLAG_MARKER = 0x10,     // a further marker
};

constexpr int MAP_SELECTION_TILE_LIST_CAPACITY = 7;
constexpr uint16_t MAP_SELECTION_TILE_LIST_END = 0xFFFF;  // x of the entry after the last

struct MapSelectionTile {
    uint16_t m_X;  // world units
    uint16_t m_Y;
};

// The corner argument of the land area commands that acts on whole tiles.
constexpr int MAP_SELECTION_WHOLE_TILES = 4;

struct MapSelection {
    uint16_t m_Flags;  // MAP_SELECTION_FLAG_*
    // Tile corners in world units, x1 <= x2 and y1 <= y2; both ends belong to the area.
    uint16_t m_X1;
    uint16_t m_Y1;
    uint16_t m_X2;
    uint16_t m_Y2;
    uint16_t m_MarkerKind;
    int32_t m_Size;
    // The land tool moves one corner (m_Corner, 0-3) of each tile rather than whole tiles.
    bool m_CornerMode;
    uint8_t m_Corner;
    // The construction arrow: its tile (world units), height and direction.
    uint16_t m_ArrowX;
    uint16_t m_ArrowY;
    uint16_t m_ArrowZ;
    uint8_t m_ArrowDirection;
    // Selected tiles, ended by an entry whose x is MAP_SELECTION_TILE_LIST_END.
    MapSelectionTile m_Tiles[MAP_SELECTION_TILE_LIST_CAPACITY + 1];
};

extern MapSelection g_MapSelection;

// Selects `size` tiles from (tile_x, tile_y) on (one tile for size 0): the near corner
// at least tile 1, the far corner at most tile map size - 2. Shows the rectangle.
void selection_rect_set(int tile_x, int tile_y, int size, int marker_kind);
// Repaints the tiles of the rectangle and hides it.
void selection_rect_clear();
// The corner the land tools pass on: m_Corner in corner mode, else whole tiles.
int selection_land_corner();
