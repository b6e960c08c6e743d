#pragma once
// Small scenery: items on one tile or one quarter of it (object type 1): the object
// handlers, commands 15 (place) and 14 (remove), the clearance rule that lets placement
// clear small scenery, ageing, the animation of animated items and recolouring. The
// painter is game/paint/paint_scenery.h; the object record game/map/plugin_types.h.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "game/map/map.h"
#include "game/map/plugin_types.h"

struct DrawingTarget;

// Flags of a small-scenery object (u32 at SMALL_SCENERY_FLAGS).
enum : uint32_t {
    SMALL_SCENERY_FLAG_FULL_TILE = 1u << 0,
    SMALL_SCENERY_FLAG_SHELTERS = 1u << 1,  // plants below are not watered; a 26 x 26 box
    SMALL_SCENERY_FLAG_NEEDS_FLAT_GROUND = 1u << 2,
    SMALL_SCENERY_FLAG_ROTATABLE = 1u << 3,
    SMALL_SCENERY_FLAG_ANIMATED = 1u << 4,  // a kind-2 tile animation
    SMALL_SCENERY_FLAG_WITHERS = 1u << 5,
    SMALL_SCENERY_FLAG_NEEDS_WATER = 1u << 6,  // rain resets the age
    SMALL_SCENERY_FLAG_PREVIEW_OVERLAY = 1u << 7,
    SMALL_SCENERY_FLAG_QUADRANT_PAIR = 1u << 8,  // with full tile: two opposite quarters
    SMALL_SCENERY_FLAG_GLASS = 1u << 9,
    SMALL_SCENERY_FLAG_PRIMARY_COLOUR = 1u << 10,
    SMALL_SCENERY_FLAG_ANIMATION_CYCLE = 1u << 11,
    SMALL_SCENERY_FLAG_ANIMATION_TURNING = 1u << 12,
    SMALL_SCENERY_FLAG_CLOCK = 1u << 13,
    SMALL_SCENERY_FLAG_ANIMATION_BY_POSITION = 1u << 14,
    // Bit 15: SMALL_SCENERY_FLAG_FRAME_SEQUENCE (plugin_types.h).
    SMALL_SCENERY_FLAG_SEQUENCE_SHIFTED = 1u << 16,
    SMALL_SCENERY_FLAG_RAISABLE = 1u << 17,  // on water and at a chosen height
    SMALL_SCENERY_FLAG_FILLS_TILE = 1u << 18,
    SMALL_SCENERY_FLAG_SECONDARY_COLOUR = 1u << 19,
    SMALL_SCENERY_FLAG_NO_SUPPORTS = 1u << 20,
    SMALL_SCENERY_FLAG_ANIMATED_ONLY = 1u << 21,
    SMALL_SCENERY_FLAG_SEQUENCE_FIXED = 1u << 22,
    SMALL_SCENERY_FLAG_FLOOR = 1u << 23,
    SMALL_SCENERY_FLAG_HALF_TILE = 1u << 24,
    SMALL_SCENERY_FLAG_THREE_QUARTERS = 1u << 25,
    SMALL_SCENERY_FLAG_SUPPORTS_COLOURED = 1u << 26,
    SMALL_SCENERY_FLAG_SUPPORTS_FULL_TILE = 1u << 27,
    SMALL_SCENERY_FLAGS_ANIMATION = 0x1F800,  // bits 11-15: the painter adds animation images
};

// Command 15's flag bit that lets placement clear small scenery in the way.
constexpr uint32_t SMALL_SCENERY_PLACE_CLEARS_SCENERY = 0x80;
// Items taller than this (world units) stay where the park protects tall scenery.
constexpr int SMALL_SCENERY_TALL_HEIGHT = 64;
constexpr int SMALL_SCENERY_AGE_MAX = 255;
constexpr int SMALL_SCENERY_WITHER_AGE_1 = 40;
constexpr int SMALL_SCENERY_WITHER_AGE_2 = 55;

// What map code reads of a small-scenery object.
struct SmallSceneryInfo {
    uint32_t m_Flags;
    uint8_t m_Height;  // world units
    int16_t m_Price;
    int16_t m_RemovalPrice;
    uint32_t m_FirstImage;
    uint16_t m_AnimationDelay;
    uint16_t m_AnimationMask;
    uint16_t m_FrameCount;
};

// The object loaded in a slot; false (and *info zeroed) for an empty slot, a slot outside
// 0-251 or data shorter than the record, which callers treat as no object.
bool small_scenery_get_info(int slot, SmallSceneryInfo* info);
// Entry p of the object's frame sequence: 0 when p is not below its entry count or the
// sequence ends (or the data end) before p.
int small_scenery_frame(int slot, int p);

// Name, group slot, frame sequence offset (flag bit 15) and images; cleanup zeroes them.
void small_scenery_object_load(uint8_t* data, uint32_t length, int slot);
void small_scenery_object_unload(uint8_t* data, uint32_t length, int slot);
// The object selection's picture of the item, at (x, y) of the target.
void small_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

// ---- Commands ---------------------------------------------------------------------------

// What command 15 leaves for its clearance callback and the scenery tool.
struct SmallSceneryPlaceState {
    uint32_t m_Flags;  // the command's flags
    int32_t m_X;       // the test point
    int32_t m_Y;
    uint8_t m_Rotation;
    int32_t m_Z;         // the height used (world units)
    bool m_HeightGiven;  // z was given
    bool m_OnWater;
    uint8_t m_SecondaryColour;
    int64_t m_ClearedCost;            // removal costs of the small scenery the callback cleared
    TileElementLocator m_LastPlaced;  // the element inserted last (m_Element null: none)
    uint8_t m_GroundFlags;            // the clearance test's above and below ground bits
};
extern SmallSceneryPlaceState g_SmallSceneryPlace;

// Command 15: (x, y) the tile, v1 z (0: on the surface or water), v2 object slot, v3
// quadrant | rotation << 8, v4 primary | secondary << 8. Category 3. Flag 0x80 lets it
// clear small scenery in the way (tall items stay in a park that protects them).
void small_scenery_place(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t slot, int32_t quadrant_rotation,
                         int32_t colours, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 14: (x, y) the tile, v1 base height, v2 object slot, v3 element byte 0 (matched
// whole). The removal price x 10.
void small_scenery_remove(int32_t x, int32_t y, uint32_t flags, int32_t base, int32_t slot, int32_t byte0, int32_t v4,
                          int32_t* cost, int32_t* res1, int32_t* res2);
// Command 15's clearance callback: lets small scenery in the way go (see above).
int small_scenery_clearance_callback(TileElement** scan);

// ---- Upkeep -------------------------------------------------------------------------------

// The periodic tile update's visit: rain waters unsheltered plants that need water; the
// age rises by one (at most 255) unless the element is a ghost.
void small_scenery_age_tick(int x, int y, TileElement* element);
// Tile animation kind 2: keeps animated items redrawn; a clock stops one walking person
// on the tile it faces every 1024 ticks. 0 drops the entry.
int small_scenery_animation_update(int x, int y, int base);
// Recolours the element (255 keeps a colour); 0 when it is null or not in the store.
int small_scenery_set_colours(int x, int y, TileElement* element, int primary, int secondary);
