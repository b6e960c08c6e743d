#pragma once
// The markers the tools show on the map (the selected-tile list) and the land queries
// the views ask: whether a point lies under the land, and where the land nearest to a
// point off the map is.
#include <cstdint>

// Selection flags.
enum : uint16_t {
    GAME_SELECTION_RECT = 0x0001,
    GAME_SELECTION_LIST = 0x0002,
    GAME_SELECTION_MARKER = 0x0010,
};

constexpr int GAME_SELECTION_TILES_MAX = 7;
constexpr uint16_t GAME_SELECTION_LIST_END = 0xFFFF;

struct GameSelectionTile {
    uint16_t m_X;  // world units; GAME_SELECTION_LIST_END ends the list
    uint16_t m_Y;
};

// Shared with the tools that set it.
struct GameSelection {
    uint16_t m_Flags;
    GameSelectionTile m_Tiles[GAME_SELECTION_TILES_MAX + 1];
};

extern GameSelection g_GameSelection;

// Redraws the listed tiles, hides the rectangle, the list and the marker, and empties
// the list.
void selection_list_clear();

// 1 when (x, y) is on the map and z lies more than 4 height units (8 world units each)
// below the land surface there, else 0.
int map_point_underground(int x, int y, int z);
// 0 with the point unchanged and height 0 when both coordinates lie within 32 to the
// map's size - 32 (world units); else 1 with each coordinate clamped into that range
// plus 16 and the land height at the clamped point.
int map_clamp_to_land(int x, int y, int* outX, int* outY, int* outZ);
