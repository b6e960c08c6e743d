#pragma once
// Banners: the 250-slot banner table (shared with text walls and large scenery signs)
// and the banner object type (type 4; the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

#include "game/map/banner_types.h"

struct DrawingTarget;
struct TileElement;

// ---- The banner table ---------------------------------------------------------------------

// Marks all 250 slots free.
void banner_reset_all();
// The first free slot, or BANNER_INDEX_NONE (with a log line) when none is free. With
// BANNER_ALLOCATE_INITIALISE the slot is taken: object 0, flags 0, text TEXT_BANNER_TEXT_DEFAULT, colours 2
// and 2; without it the slot stays free (a command's test pass asks only whether one is).
uint8_t banner_allocate(uint8_t flags);
bool banner_can_allocate();
// The record of a slot, null outside 0-249 (slot numbers come from elements and files).
Banner* banner_get(int index);
// Whether the slot is 0-249 and taken.
bool banner_is_used(int index);
// Frees a slot and releases its user text; a slot outside 0-249 is ignored.
void banner_free(int index);

// ---- Commands ------------------------------------------------------------------------------

// Command 50: a banner of object `object_slot` on the path edge `position` (0-3) of the
// path at z / 8 or (z - 16) / 8 (z in world units), in `colour`. Costs the object's price.
void game_command_place_banner(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t object_slot, int32_t position,
                               int32_t colour, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 51: the banner at `base` in `position` whose ghost bit equals the ghost flag.
// Costs three quarters of the object's price. Finding nothing fails with no message.
void game_command_remove_banner(int32_t x, int32_t y, uint32_t flags, int32_t base, int32_t position, int32_t v3,
                                int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// ---- Banners on the map -----------------------------------------------------------------

// Sets the colour of the banner element (255 keeps it) when its object can be recoloured
// and repaints it; 0 for no element.
int banner_set_colour(int x, int y, TileElement* element, int colour);
// Tile animation kind 10: keeps repainting while a banner stands at the base.
int banner_animation_update(int x, int y, int base);
// Sets or clears no entry on the banner of the element: its slot's flag, and the edges
// guests may pass (all, or all but the banner's own). False for no banner.
bool banner_set_no_entry(TileElement* element, bool on);

// Painter of banner elements: two posts and, on the sides facing the viewer, the text.
// Nothing at zoom levels above 1, while design scenery is chosen or while the park is
// covered by the front end.
void paint_banner(TileElement* element, int direction, int height);

// ---- Object handlers ------------------------------------------------------------------------

// Name, first image and group slot; cleanup zeroes them.
void banner_object_load(uint8_t* data, uint32_t length, int slot);
void banner_object_unload(uint8_t* data, uint32_t length, int slot);
// The price must be above 0.
bool banner_object_validate(const uint8_t* data, uint32_t length);
void banner_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
