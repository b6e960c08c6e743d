#pragma once
// Footpaths and queue lines: the commands that build, change and remove them (17, 18 and
// 19), the queries guests and rides ask, the last-queue memory of piece-by-piece queue
// building, and the object handlers of footpaths (type 5) and path additions (type 6,
// whose init is wall_object_load; the records: game/map/plugin_types.h). Connections are
// footpath_connections.h. Heights are in height units (8 world units) unless named
// world units. Main thread only.
//
// Directions: 0 towards -x, 1 towards +y, 2 towards +x, 3 towards -y; the opposite of d
// is d ^ 2.
#include <cstddef>
#include <cstdint>

struct DrawingTarget;
struct TileElement;

constexpr int FOOTPATH_DIRECTION_OFFSETS[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

// Command flags of the footpath commands besides apply, free and ghost.
enum : uint32_t {
    FOOTPATH_FLAG_WHILE_PAUSED = 0x08,   // also keeps litter and guests as they are
    FOOTPATH_FLAG_NEW_ONLY = 0x10,       // refuse unless a new path is built
    FOOTPATH_FLAG_NO_CONNECTIONS = 0x80  // no connection work
};

// Command 17's type argument and command 18's.
enum : int {
    FOOTPATH_TYPE_SLOT_MASK = 0x0F,
    FOOTPATH_TYPE_QUEUE = 0x80,
};
// Command 17's slope argument.
enum : int {
    FOOTPATH_SLOPE_DIRECTION_MASK = 0x03,
    FOOTPATH_SLOPE_SLOPED = 0x04,
    FOOTPATH_SLOPE_UNUSABLE = 0x08,
};
// Command 18's shape argument: bits 0-3 the edges, bit 4 sloped, bits 5-6 uphill.
enum : int {
    FOOTPATH_SHAPE_EDGES_MASK = 0x0F,
    FOOTPATH_SHAPE_SLOPED = 0x10,
    FOOTPATH_SHAPE_DIRECTION_SHIFT = 5,
};

// Path addition object flags (u16 at PATH_ADDITION_FLAGS).
enum : uint16_t {
    PATH_ADDITION_FLAG_CLEARS_RIDE = 0x0001,  // placing it resets byte 7 to 255
    PATH_ADDITION_FLAG_FOUNTAIN_A = 0x0010,
    PATH_ADDITION_FLAG_FOUNTAIN_B = 0x0020,
    PATH_ADDITION_FLAG_FOUNTAIN = 0x0030,
    PATH_ADDITION_FLAG_NOT_ON_QUEUE = 0x0040,
    PATH_ADDITION_FLAG_NOT_ON_SLOPE = 0x0080,
    PATH_ADDITION_FLAG_QUEUE_ONLY = 0x0100,
};
// Footpath object flags (FOOTPATH_FLAGS).
constexpr uint8_t FOOTPATH_OBJECT_FLAG_HIDDEN = 0x04;  // offered only in the scenario editor

// Costs of the footpath commands.
constexpr int32_t FOOTPATH_BUILD_COST = 120;
constexpr int32_t FOOTPATH_HEIGHT_STEP_COST = 50;  // per 2 height units above the land
constexpr int32_t FOOTPATH_CHANGE_COST = 60;
constexpr int32_t FOOTPATH_REMOVE_REFUND = -100;

// ---- Commands -------------------------------------------------------------------------------

// Command 17 at tile (x, y), base height v1: builds a path of type v2 (bits 0-3 the object
// slot, bit 7 queue) with slope v3 (bit 2 sloped, bits 0-1 uphill, bit 3 unusable), or
// changes the type or the addition v4 (addition slot + 1, 0 none) of the path there.
void game_command_modify_footpath(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t type, int32_t slope,
                                  int32_t addition, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 18: a path of a ride design with given edges and no connection work (v3 the
// shape).
void game_command_place_footpath(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t type, int32_t shape,
                                 int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 19: removes the path at base v1. Refunds 100 when a path was removed; with none
// at that height it succeeds at cost 0.
void game_command_remove_footpath(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t v2, int32_t v3,
                                  int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// The clearance callback of commands 17 and 18: small scenery in the way is accepted and
// priced (and removed when a real path is applied), unless the park protects it as tall.
int footpath_clearance_callback(TileElement** scan);
// The price of the addition the last command 17 placed: its price when it changed or was
// broken, else 0.
int32_t footpath_last_addition_price();

// Takes the path's addition away (also its ghost and broken bits) and redraws the tile:
// command 17 asked for no addition succeeds and keeps the one there, so a removal that went
// through it finishes here.
void footpath_clear_addition(TileElement* path, int x, int y);

// Removes, through command 51, the banners that follow the path element on its tile, up
// to the next path element.
void footpath_remove_banners(TileElement* path, int x, int y);

// ---- Last-queue memory ----------------------------------------------------------------------

struct FootpathLastQueue {
    uint16_t m_X;  // 0xFFFF: none
    uint16_t m_Y;
    uint16_t m_Z;  // height x 16
};
constexpr uint16_t FOOTPATH_LAST_QUEUE_NONE = 0xFFFF;
const FootpathLastQueue& footpath_last_queue();
void footpath_last_queue_reset();

// ---- Queries -------------------------------------------------------------------------------

// From the entrance on the tile at base *height (height units), the far end of its queue
// line: x, y and height become the last queue path the walk moved on from; unchanged
// when there is none.
void footpath_find_entrance_target(int* x, int* y, int* height);
// Height offset (0-15) inside a sloped path at world point (x, y); 0 for a flat path.
// `slope_bits` are the path's byte 4 bits 0-2.
int footpath_get_slope_height(int x, int y, int slope_bits);
// The first direction start, start + 1, ... whose neighbour tile has a flat, non-queue
// path at base z / 8 (z world units); 255 when none.
int footpath_find_adjacent_flat(int x, int y, int z, int start);
// Writes the tile's flat, non-queue path at `height` (or null) at the cursor and moves it on.
void footpath_find_flat_at(int x, int y, int height, TileElement**& cursor);

// ---- Object handlers ------------------------------------------------------------------------

// Name, first image and the second image set (first + 109); cleanup zeroes them. Then
// selects as the tool's type the first loaded footpath that is not hidden, or the last
// loaded one.
void footpath_object_init(uint8_t* data, uint32_t length, int slot);
void footpath_object_unload(uint8_t* data, uint32_t length, int slot);
// The property must be below 2.
bool footpath_object_validate(const uint8_t* data, uint32_t length);
// The footpath and queue images (first + 71 and + 72) beside each other.
void footpath_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

void path_addition_object_unload(uint8_t* data, uint32_t length, int slot);
// The property must not be 0.
bool path_addition_object_validate(const uint8_t* data, uint32_t length);
void path_addition_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
