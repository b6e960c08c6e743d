#pragma once
// The map selection that the tools share with the game interface and the painters: the
// selection rectangle with its marker, the selected-tile list, the kind of the marked
// elements, the pick highlight and the land tool's corner mode; and the land queries
// the views ask under it. Session state, not saved with the park. Main thread only.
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
constexpr uint8_t MAP_SELECTION_HIGHLIGHT_COLOUR = 48;

struct MapSelection {
    uint16_t m_Flags;  // MAP_SELECTION_FLAG_*
    // Tile corners in world units, x1 <= x2 and y1 <= y2; both ends belong to the area.
    uint16_t m_X1;
    uint16_t m_Y1;
    uint16_t m_X2;
    uint16_t m_Y2;
    uint16_t m_MarkerKind;
    int32_t m_Size;
    int32_t m_MarkedKind;  // what the marked elements are marked for
    uint8_t m_Highlight;   // the pick highlight is on
    uint8_t m_HighlightColour;
    // The land tool raises and lowers with the game's area commands: one corner (m_Corner 0-3)
    // of each tile, or whole tiles (m_Corner 4); off, it smooths the land around the centre.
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

// Nothing selected: flags 0, an empty tile list, marked kind 0, highlight off.
void map_selection_reset();

// Selects `size` tiles from (tile_x, tile_y) on (one tile for size 0): the near corner
// at least tile 1, the far corner at most tile map size - 2. Shows the rectangle.
void selection_rect_set(int tile_x, int tile_y, int size, int marker_kind);
// Repaints the tiles of the rectangle and hides it.
void selection_rect_clear();
// Redraws the listed tiles, hides the rectangle, the list and the marker, and empties
// the list.
void selection_list_clear();
// Repaints and forgets the elements marked for removal; the marked kind becomes 0.
void game_clear_marked_elements();
// On: colour 48 and the flag; off: the flag cleared. Every view is redrawn either way.
void game_set_pick_highlight(bool on);
// The corner the land tools pass on: m_Corner in corner mode, else whole tiles.
int selection_land_corner();

// The centre of the selection rectangle and the land height there (with `water`, the
// water level instead where there is water).
void game_get_selection_centre_land(bool water, int* x, int* y, int* height);
// The centre of the tile and its land height; zeros outside the map.
void game_get_land_info_at(int tile_x, int tile_y, int* x, int* y, int* height);

// 1 when (x, y) is on the map and z lies more than 4 height units (8 world units each)
// below the land surface there, else 0.
int map_point_underground(int x, int y, int z);
// 0 with the point unchanged and height 0 when both coordinates lie within 32 to the
// map's size - 32 (world units); else 1 with each coordinate clamped into that range
// plus 16 and the land height at the clamped point.
int map_clamp_to_land(int x, int y, int* outX, int* outY, int* outZ);
