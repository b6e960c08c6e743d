#pragma once
// Walls and fences on tile edges (object type 3): the commands that place and remove
// them (41, 42), the placement check against the tile's other elements, the routines
// other commands clear walls with, the door and sign animations and the painter. The
// wall init loads path additions (type 6) too, at their own offsets. A wall occupies no
// quarter of its tile; its edge is a footpath direction. Heights in height units.
#include <cstddef>
#include <cstdint>

struct DrawingTarget;
struct TileElement;

// Wall object flags A (WALL_FLAGS) and B (WALL_FLAGS_B).
enum : uint8_t {
    WALL_FLAG_PRIMARY_COLOUR = 0x01,
    WALL_FLAG_TWO_SIDED = 0x02,  // a glass image is drawn behind
    WALL_FLAG_NO_SLANT = 0x04,
    WALL_FLAG_SECOND_IMAGE_SET = 0x08,
    WALL_FLAG_DOOR = 0x10,
    WALL_FLAG_DOOR_FRAMES_13_14 = 0x20,
    WALL_FLAG_TWO_COLOURS = 0x40,
    WALL_FLAG_THREE_COLOURS = 0x80,
    WALL_FLAG_B_ANIMATED = 0x10,
};
constexpr uint8_t WALL_SCROLL_MODE_NONE = 255;

// Slant values (byte 0 bits 6-7, as wall_element_get_slant reads them).
enum : int {
    WALL_SLANT_NONE = 0,
    WALL_SLANT_40 = 1,
    WALL_SLANT_80 = 2,
};

// The edge-and-slope table: for edge 0-3 and land slope 0-31, bit 0 raises the wall by 2,
// bits 6-7 its slant (0x40 or 0x80).
extern const uint8_t g_WallEdgeSlopes[4][32];

// Command 41's colours argument: bits 0-4 primary, 8-12 secondary, 16-23 tertiary.
// Command 41: a wall of `object_slot` on `edge`; z = 0 stands it on the land (raised and
// slanted by the land's slope), any other z (world units) at that height, straight.
void game_command_place_wall(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t object_slot, int32_t edge,
                             int32_t colours, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 42: the wall on `edge` at `base` whose ghost bit equals the ghost flag. Cost 0;
// finding nothing fails with no message.
void game_command_remove_wall(int32_t x, int32_t y, uint32_t flags, int32_t edge, int32_t base, int32_t v3, int32_t v4,
                              int32_t* cost, int32_t* res1, int32_t* res2);

// 1 when no element of the tile blocks a wall of `object_slot` on `edge` over [base,
// clearance); else 0 with the blocking element's error. A door across a ride's track
// sets the door mark that command 41 stores.
int wall_check_placement(int x, int y, int base, int clearance, int edge, int object_slot);
bool wall_placement_found_door();

// Whether a real (not ghost) wall stands on the edge of the tile overlapping [z_low,
// z_high); footpaths do not connect across it.
bool wall_blocks_edge(int x, int y, int z_low, int z_high, int edge);
// Colours of a wall element (255 keeps one); the tertiary colour only for three-colour
// objects without text. 0 for no element.
int wall_set_colours(int x, int y, TileElement* element, int primary, int secondary, int tertiary);

// Tile animations: doors (kind 12) move every other tick; walls with animated objects or
// text (kind 13) repaint. Each returns 0 to drop its entry.
int wall_door_animation_update(int x, int y, int base);
int wall_animation_update(int x, int y, int base);

// Painter of wall elements: `direction` is the edge as seen in the view.
void paint_wall(TileElement* element, int direction, int height);

// ---- Object handlers ------------------------------------------------------------------------

// Name, group slot and first image, for a wall or a path addition (`type` 3 or 6).
void wall_object_load(uint8_t* data, uint32_t length, int type, int slot);
void wall_object_unload(uint8_t* data, uint32_t length, int slot);
// The height must be above 0.
bool wall_object_validate(const uint8_t* data, uint32_t length);
void wall_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

// ---- Clearing walls -------------------------------------------------------------------
// Each removes every wall of the tile that matches, ghosts included, frees the banner
// slot and text of walls with text and repaints from its base for 72 units. A point off
// the map removes nothing.

// The walls overlapping the 48 world units from z (world units).
void wall_remove_at_height(int x, int y, int z);
// The walls overlapping [z / 8, z / 8 + range / 8) (z and range in world units).
void wall_remove_in_height_range(int x, int y, int z, int range);
// The walls on one edge overlapping [low, high) (height units).
void wall_remove_on_edge(int x, int y, int low, int high, int edge);
