#pragma once
// The land surface painter (element kind 0, always the first element of its tile): the
// ground by style and slope, the rock faces towards lower neighbours with the tunnel
// mouths the pieces below recorded, water, park fences, the tool overlays and the
// blending of style borders; it then fills the tile's support heights from the slope.
// Also what the element painters share of the game's display state.
#include <cstdint>

struct TileElement;

// What the land, path and track painters read of the game whose owners have not
// published it yet. The defaults show nothing: no patrol area, no selection centre, no
// path highlight, height markers counted from level 0, no design ride.
struct PaintGameInputs {
    uint16_t m_PatrolDisplay = 0xFFFF;  // bit 15 a staff type, else a staff sprite; 0xFFFF none
    uint16_t m_SelectionCentreX = 0xFFFF;
    uint16_t m_SelectionCentreY = 0xFFFF;
    uint16_t m_HeightMarkerBase = 0;
    uint8_t m_DesignRide = 0xFF;  // the ride whose design's scenery is being chosen (track_design_scenery)
    uint8_t m_PathHighlight = 0;
    uint8_t m_PathHighlightColour = 0;
    bool m_SelectionInView = true;  // the view being painted shows the map selection
};
extern PaintGameInputs g_PaintGameInputs;

// Game mode bits the painters test (the front end, the editors).
constexpr uint8_t PAINT_SCREEN_FRONT_END = 0x01;
constexpr uint8_t PAINT_SCREEN_SCENARIO_EDITOR = 0x02;
constexpr uint8_t PAINT_SCREEN_EDITORS = 0x0C;
uint8_t paint_screen_mode();
// The height-marker label of world height `z` (z >> 4 steps) in marker set `set` (the
// remap bits and the set's offset from the first label).
uint32_t paint_height_marker_image(int32_t z, uint32_t set);

// The ground-shape offset (0-18) of a slope as seen from the view (0-31).
uint32_t paint_slope_offset(int rotated_slope);
// A land slope seen from view rotation `rotation`.
int paint_rotate_slope(int slope, uint32_t rotation);
// The patrol overlay's colour word for the tile, 0 when it shows none.
uint32_t paint_patrol_colour(int x, int y);

// Slot 0 of the element painter table.
void paint_surface_element(TileElement* element, int direction, int height);
