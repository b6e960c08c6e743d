#pragma once
// The element painters of small and large scenery and the colour words the element
// painters share. Each painter is called by the tile painter as (element, direction seen
// from the view, height = base x 8) with the session's origin at the tile and the tile's
// world position in g_PaintSession.m_TileX / m_TileY; it adds its sprites, draws wooden
// supports below raised pieces and updates the tile's support segments (paint_supports.h).
#include <cstdint>

#include "game/map/map_types.h"

// Colour words that replace an element's own colours.
constexpr uint32_t PAINT_COLOUR_GREY = 0x21700000;         // not in a ride design's scenery selection
constexpr uint32_t PAINT_COLOUR_MARKED = 0x21880000;       // in the marked-element list
constexpr uint32_t PAINT_COLOUR_GHOST_PLAIN = 0x21780000;  // construction markers option 0
constexpr uint32_t PAINT_COLOUR_GHOST_GLASS = 0x42A80000;  // construction markers option 1
constexpr uint32_t PAINT_COLOUR_BITS = 0xFFF80000;         // the bits a colour word replaces

// The ghost remap of the construction-markers option.
uint32_t paint_ghost_colour_word();
// The zoom level (0-3) of the target being painted, 0 without one.
int paint_current_zoom();
// The interaction record the adds copy (the session's own, or the global one).
struct InteractionRecord;
InteractionRecord& paint_interaction();

// Kind 3 (interaction kind 5).
void small_scenery_paint(const TileElement* element, int direction, int height);
// Kind 6 (interaction kind 10).
void paint_large_scenery(const TileElement* element, int direction, int height);

// The bounding box of a large scenery tile by its quarter mask (16: a tile that names no
// wall edges): {x offset, y offset, x size, y size}.
struct PaintBoxRow {
    int8_t m_X;
    int8_t m_Y;
    int8_t m_SizeX;
    int8_t m_SizeY;
};
extern const PaintBoxRow g_LargeSceneryBoxes[17];
