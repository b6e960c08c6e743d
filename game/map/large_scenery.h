#pragma once
// Large scenery: pieces over several tiles (object type 2), one kind-6 element on every
// tile of a piece, each knowing its index in the object's tile list. The object handlers,
// commands 43 (place) and 44 (remove), the walkers that find every tile of a piece from
// any one of them, and the tile animation of animated pieces. Signs (a scrolling text
// mode other than 255) hold a banner slot for their text. The painter is
// game/paint/paint_scenery.h; the object record game/map/plugin_types.h. Main thread only.
#include <cstddef>
#include <cstdint>

#include "game/map/map.h"

struct DrawingTarget;

// Object flags (byte LARGE_SCENERY_FLAGS).
enum : uint8_t {
    LARGE_SCENERY_FLAG_PRIMARY_COLOUR = 0x01,
    LARGE_SCENERY_FLAG_SECONDARY_COLOUR = 0x02,
    // LARGE_SCENERY_FLAG_LETTERING (0x04, plugin_types.h): 3D lettering
    LARGE_SCENERY_FLAG_ANIMATED = 0x08,
};

// Bits of a tile's u16 word.
enum : uint16_t {
    LARGE_SCENERY_TILE_NO_SUPPORTS = 0x0020,
    LARGE_SCENERY_TILE_FLOOR = 0x0040,
    LARGE_SCENERY_TILE_WALL_EDGES = 0x0F00,  // when any is set the painter boxes by quarters
};

constexpr uint8_t LARGE_SCENERY_NOT_A_SIGN = 255;
// The tile index has six bits: no piece has more tiles.
constexpr int LARGE_SCENERY_TILE_MAX = 64;
constexpr int LARGE_SCENERY_SLOT_COUNT = 128;

// One entry of a piece's tile list.
struct LargeSceneryTile {
    int16_t m_X;  // offset from the origin, world units
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_Height;  // world units
    uint16_t m_Flags;  // bits 12-15 quarters before rotation
};

// What map code reads of a large-scenery object.
struct LargeSceneryInfo {
    uint8_t m_Flags;
    int16_t m_Price;
    int16_t m_RemovalPrice;
    uint8_t m_ScrollMode;  // 255: not a sign
    uint32_t m_FirstImage;
    uint32_t m_GlyphImage;
    int m_TileCount;             // entries before the end mark (at most 64)
    const uint8_t* m_Lettering;  // the 1038-byte block, null without lettering
};

// The object in a slot; false (and *info zeroed) for an empty slot, a slot outside
// 0-127, data shorter than the record or a tile list outside the data.
bool large_scenery_get_info(int slot, LargeSceneryInfo* info);
// Entry `index` of the slot's tile list; false past its end.
bool large_scenery_get_tile(int slot, int index, LargeSceneryTile* tile);

// The tile position of offset (dx, dy) from origin (x0, y0) for direction d.
void large_scenery_rotate_offset(int dx, int dy, int direction, int* x, int* y);
// A tile's quarter mask turned by the direction.
int large_scenery_rotate_quarters(int quarters, int direction);

// Name, group slot, lettering and tile list offsets, images (the glyphs first when the
// piece carries lettering); cleanup zeroes them.
void large_scenery_object_load(uint8_t* data, uint32_t length, int slot);
void large_scenery_object_unload(uint8_t* data, uint32_t length, int slot);
// The price must be above 0 and at least the negated removal price.
bool large_scenery_object_validate(const uint8_t* data, uint32_t length);
// The object selection's picture of the piece, 39 pixels above (x, y).
void large_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

// ---- Commands ---------------------------------------------------------------------------

// What command 43 leaves for its clearance callback and the scenery tool.
struct LargeSceneryPlaceState {
    uint32_t m_Flags;  // the command's flags
    int32_t m_TileX;   // the tile being tested (for the callback's redraw)
    int32_t m_TileY;
    int64_t m_ClearedCost;            // removal costs of the small scenery the callback cleared
    uint8_t m_Banner;                 // the sign's banner slot, 255 none
    TileElementLocator m_LastPlaced;  // tile 0 of the piece placed last (m_Element null: none)
    TileElementLocator m_Sign;        // the first element of a sign placed last, for its text
};
extern LargeSceneryPlaceState g_LargeSceneryPlace;

// Command 43: (x, y) the origin tile, v1 z (0: on the origin's surface), v2 object slot, v3
// direction, v4 primary | secondary << 8. Category 3. Flag 0x80 keeps small scenery
// in the way (without it small scenery is cleared, tall items excepted in a park that
// protects them).
void game_command_place_large_scenery(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t slot, int32_t direction,
                                      int32_t colours, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 44: (x, y) any tile of the piece, v1 its base height, v2 its tile index, v3 the
// direction. Removes every tile; a sign's banner and text go too.
void game_command_remove_large_scenery(int32_t x, int32_t y, uint32_t flags, int32_t base, int32_t tile_index,
                                       int32_t direction, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
int large_scenery_clearance_callback(TileElement** scan);

// ---- Walking a placed piece -----------------------------------------------------------------

// Adds every tile of the piece to the marked-element list (while it has room); unless
// `keep_list`, the list is emptied first and its flags become large scenery.
void large_scenery_collect_tiles(TileElement* element, int x, int y, bool keep_list);
// The element of tile 0 of the element's piece (tile 0 gives itself), null when it is
// missing; its tile position in *origin_x, *origin_y when given.
TileElement* large_scenery_get_origin(int x, int y, TileElement* element, int* origin_x = nullptr,
                                      int* origin_y = nullptr);
// Recolours every tile of the piece (255 keeps a colour): 0, changing nothing, for a ghost,
// a tile without construction rights (outside the editors) or a missing tile.
int large_scenery_repaint(int x, int y, TileElement* element, int primary, int secondary);
// Tile animation kind 11: keeps animated pieces redrawn; 0 drops the entry.
int large_scenery_animation_update(int x, int y, int base);
