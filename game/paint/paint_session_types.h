#pragma once
// The paint session's records: paint structs (a sprite, its screen point and the world box
// that orders it), the sprites attached to them, the interaction record painters fill and
// the session globals. Every record lives in one fixed pool; all lists are intrusive.
#include <cstdint>

#include "game/paint/drawing_target.h"

constexpr int PAINT_POOL_SIZE = 4000;
// Adds refuse once the cursor reaches the end marker; the slots behind it stay free for
// the ordered list's head.
constexpr int PAINT_POOL_END_MARKER = 3936;
constexpr int PAINT_QUADRANT_COUNT = 512;  // depth lists of 32 depth units
constexpr uint32_t PAINT_QUADRANT_NONE = 0xFFFFFFFF;
// An argument that keeps the stored box offset or colour word.
constexpr int32_t PAINT_KEEP = 0x7FFFFFFF;

// Interaction kinds: what a struct stands for when picked; + 0x80 for a ghost
// (construction preview) element.
enum : uint8_t {
    PAINT_KIND_NONE = 0,
    PAINT_KIND_LAND = 1,
    PAINT_KIND_ENTITY = 2,  // guests, staff, vehicles, effects, litter
    PAINT_KIND_TRACK = 3,   // also ride entrances and exits
    PAINT_KIND_WATER = 4,
    PAINT_KIND_SMALL_SCENERY = 5,
    PAINT_KIND_FOOTPATH = 6,
    PAINT_KIND_PATH_ADDITION = 7,
    PAINT_KIND_PARK_ENTRANCE = 8,  // and park fences
    PAINT_KIND_WALL = 9,
    PAINT_KIND_LARGE_SCENERY = 10,
    PAINT_KIND_ENTRANCE = 11,  // before the entrance painter narrows it to 3 or 8
    PAINT_KIND_BANNER = 12,
    PAINT_KIND_GHOST = 0x80,
};

// Paint flags of a pass (set by the renderer).
enum : uint16_t {
    PAINT_FLAG_SEE_THROUGH_WALLS = 0x0001,
    PAINT_FLAG_SEE_THROUGH_TRACK = 0x0002,
    PAINT_FLAG_SEE_THROUGH_SCENERY = 0x0004,
    PAINT_FLAG_HIDE_SUPPORTS = 0x0008,
    PAINT_FLAG_LAND_HEIGHTS = 0x0010,
    PAINT_FLAG_TRACK_HEIGHTS = 0x0020,
    PAINT_FLAG_PATH_HEIGHTS = 0x0040,
    PAINT_FLAG_GRID = 0x0080,
    PAINT_FLAG_ENTRY_POINTS = 0x0100,
    PAINT_FLAG_RIGHTS = 0x0200,
    PAINT_FLAG_HIDE_PEOPLE = 0x0800,  // guests and staff (and the golf players) are not drawn
    PAINT_FLAG_SEE_THROUGH_LAND = 0x1000,
    PAINT_FLAG_NO_EDGES = 0x2000,
    PAINT_FLAG_NO_SPRITES = 0x4000,  // and background colour 0
};

// What the adds copy into every struct they make.
struct InteractionRecord {
    uint8_t m_Kind;
    uint16_t m_TileX;
    uint16_t m_TileY;
    void* m_Element;  // the map element, or the sprite record of an entity
};

struct PaintAttachedSprite;

struct PaintStruct {
    uint32_t m_Image;
    uint32_t m_ThirdColour;  // written by painters of three-colour images after the add
    int16_t m_BoxX0;
    int16_t m_BoxY0;
    int16_t m_BoxZ0;
    int16_t m_BoxZ1;
    int16_t m_BoxX1;
    int16_t m_BoxY1;
    int16_t m_ScreenX;
    int16_t m_ScreenY;
    uint16_t m_Quadrant;
    uint8_t m_SortFlags;
    PaintAttachedSprite* m_Attached;
    PaintStruct* m_Child;
    PaintStruct* m_Next;
    uint8_t m_Kind;
    uint16_t m_TileX;
    uint16_t m_TileY;
    void* m_Element;
};

struct PaintAttachedSprite {
    uint32_t m_Image;
    uint32_t m_Second;  // the colour image (flag bit 0) or the third colour, set by the caller
    int16_t m_X;        // view pixels from the owning struct's screen point
    int16_t m_Y;
    uint8_t m_Flags;  // bit 0: m_Image is a mask for the m_Second image
    PaintAttachedSprite* m_Next;
};

constexpr uint8_t PAINT_ATTACHED_MASK = 0x01;

union PaintSlot {
    PaintStruct m_Struct;
    PaintAttachedSprite m_Attached;
};

// The colour words the track element painter sets before each track painter runs; the
// painters OR them onto their images.
struct PaintColourWords {
    uint32_t m_Track;
    uint32_t m_Supports;
    uint32_t m_Third;
    uint32_t m_Fourth;
};

// The session: one set of state, reset before each strip is painted.
struct PaintSession {
    PaintSlot m_Pool[PAINT_POOL_SIZE];
    // The slots adds take: null for m_Pool, else a larger pool of m_SlotCount slots that
    // the view render lends for a band (paint_session_use_slots).
    PaintSlot* m_Slots = nullptr;
    uint32_t m_SlotCount = 0;
    uint32_t m_NextFree = 0;                       // pool cursor
    uint32_t m_EndMarker = PAINT_POOL_END_MARKER;  // set by the caller before each pass
    PaintStruct* m_SortedHead;
    PaintStruct* m_LastParent;
    PaintAttachedSprite* m_LastAttached;
    PaintStruct* m_ParentStack[2];
    uint32_t m_ParentDepth;
    PaintStruct* m_Quadrants[PAINT_QUADRANT_COUNT];
    uint32_t m_QuadrantLowest = PAINT_QUADRANT_NONE;  // none: nothing added
    uint32_t m_QuadrantHighest;
    PaintStruct* m_SortResume[2];
    PaintStruct* m_Picked;
    // Box offset register: kept from call to call and tile to tile.
    int16_t m_BoxOffsetX;
    int16_t m_BoxOffsetY;
    int16_t m_BoxOffsetZ;
    uint32_t m_Rotation;  // low 2 bits used
    uint16_t m_PaintFlags;
    int16_t m_OriginX;  // the world point painters' offsets turn about
    int16_t m_OriginY;
    int16_t m_TileX;
    int16_t m_TileY;
    const DrawingTarget* m_Target;  // adds cull against it; drawing and picking draw into it
    uint8_t m_PickMode;             // 1 while the tile walk runs for a pick
    PaintStruct* m_SupportAnchor;
    InteractionRecord* m_Interaction;  // the record adds copy from; null: g_PaintInteraction
};
