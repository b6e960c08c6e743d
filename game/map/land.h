#pragma once
// Land and terraforming: one tile's height and slope (command 1), raising and lowering
// an area (23, 24), raising or lowering with smoothing (25), surface and edge styles
// (20), and the land tool's entry points for the game interface. Heights are in height
// units (8 world units) unless named world units. Main thread only.
#include <cstdint>

#include "game/paint/sprite_group.h"

// ---- Commands -------------------------------------------------------------------------

// Command 1: tile (x, y), v1 the new base height, v2 the new slope (bits 0-4). Cost 200
// plus the removal price of the small scenery in the way.
void game_command_set_land_height(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t slope, int32_t v3,
                                  int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// Commands 23 and 24: the tiles from (x0, y0) to (v1, v2) whose base is the lowest (23) or
// whose top is the highest (24) move by one step of the slope tables at corner v3 (0-3,
// or 4 for whole tiles), each through command 1.
void game_command_raise_land_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t corner,
                                  int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_lower_land_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t corner,
                                  int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 25: the area's centre tile raised (v3 >= 0) or lowered (v3 < 0) as a whole,
// then up to 32 rings around it pulled one step towards it.
void game_command_smooth_land_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t direction,
                                   int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 20: surface style v3 and edge style v4 (-1 each: unchanged) over the area.
void game_command_set_surface_style_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t style,
                                         int32_t edge_style, int32_t* cost, int32_t* res1, int32_t* res2);

// ---- Slope tables -----------------------------------------------------------------------

// Rows 0-3 move corner k, row 4 the whole tile; indexed by the current slope. Bits 0-4 of
// an entry are the new slope, bit 5 moves the base by 2 (up when raising, down when
// lowering). Slopes that are not valid map to themselves.
constexpr int LAND_SLOPE_ROWS = 5;
constexpr int LAND_SLOPE_COUNT = 32;
constexpr uint8_t LAND_SLOPE_MASK = 0x1F;
constexpr uint8_t LAND_SLOPE_BASE_MOVES = 0x20;
extern const uint8_t g_LandRaiseTable[LAND_SLOPE_ROWS][LAND_SLOPE_COUNT];
extern const uint8_t g_LandLowerTable[LAND_SLOPE_ROWS][LAND_SLOPE_COUNT];

// Height of a surface's top above its base: 0 flat, 2 sloped, 4 steep.
int land_slope_rise(int slope);

// Prices of the surface styles 0-13 and of one tile's edge style.
constexpr int LAND_SURFACE_STYLE_COUNT = 14;
constexpr int LAND_EDGE_STYLE_COUNT = 16;
extern const int16_t g_LandSurfaceStylePrices[LAND_SURFACE_STYLE_COUNT];
constexpr int32_t LAND_EDGE_STYLE_PRICE = 100;

// Set by command 20 when a tile's style would change (or changed).
bool land_surface_changed();

// While set, the area commands play no sound (the tools set it for one call).
void land_set_sound_muted(bool muted);
bool land_sound_muted();

// ---- The land tool ----------------------------------------------------------------------
// Over the map selection (game/core/map_selection.h).

// Corner mode: command 24 (23) at the selected corner; else command 25 with -1 (+1).
int32_t land_tool_lower(uint32_t flags);
int32_t land_tool_raise(uint32_t flags);
// Applies (free in the editors) with the sound muted as asked; refreshes the
// construction screens.
void land_tool_apply(bool raise, int32_t* cost, bool mute);
// The executor's last cost of a lowering test, then of a raising test.
void land_tool_get_costs(int32_t* raise_cost, int32_t* lower_cost);
// Command 20 over the selection, a test when previewing: 0 in the editors, the last cost
// when previewing, else the command's result; *changed the surface-changed flag.
int32_t land_tool_set_surface_style(int style, int edge_style, bool preview, bool* changed);
// World units: with land_only, the tile's base and the land height at the point; else
// (base, land height) where the water lies below the land, (water, water) otherwise.
void land_get_height_for_ui(int x, int y, int* low, int* high, bool land_only);

// The pictures of the surface styles (images 5614-5627) and of four edge styles
// (5628-5631), each sized.
constexpr int LAND_SURFACE_LIST_EDGES = 4;
constexpr uint32_t LAND_SURFACE_FIRST_IMAGE = 5614;
constexpr uint32_t LAND_EDGE_FIRST_IMAGE = 5628;
struct LandSurfaceList {
    SpriteGroup m_Styles[LAND_SURFACE_STYLE_COUNT];
    SpriteGroup m_Edges[LAND_SURFACE_LIST_EDGES];
};
void land_tool_build_surface_list(LandSurfaceList* record);
