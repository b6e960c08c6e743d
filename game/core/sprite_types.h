#pragma once
// The sprite pool's records: 15,000 slots of 256 bytes inside the game state.
// Park files carry the slots byte for byte, so every header offset is fixed.
#include <cstddef>
#include <cstdint>

constexpr int SPRITE_SLOT_COUNT = 15000;
constexpr int SPRITE_BASE_SLOT_COUNT = 10000;  // linked at a reset; the rest on extension
constexpr uint16_t SPRITE_INDEX_NONE = 0xFFFF;
constexpr int16_t SPRITE_LOCATION_NULL = INT16_MIN;  // 0x8000: x of a sprite off the map

// Kinds (byte 0).
enum : uint8_t {
    SPRITE_KIND_VEHICLE = 0,
    SPRITE_KIND_PERSON = 1,
    SPRITE_KIND_EFFECT = 2,
    SPRITE_KIND_LITTER = 3,
    SPRITE_KIND_FREE = 255,
};

// List codes (byte 8); half the code indexes the pool's heads and counts.
enum : uint8_t {
    SPRITE_LIST_FREE = 0,
    SPRITE_LIST_VEHICLES = 2,
    SPRITE_LIST_PEOPLE = 4,
    SPRITE_LIST_EFFECTS = 6,
    SPRITE_LIST_LITTER = 8,
    SPRITE_LIST_NEW = 10,
};
constexpr int SPRITE_LIST_COUNT = 6;

// One sprite slot. The header fields are shared by every kind; the rest belongs to
// the kind (vehicle, person, effect, litter).
struct SpriteRecord {
    uint8_t m_Kind;  // SPRITE_KIND_*
    uint8_t m_Subtype;
    uint16_t m_NextInTile;  // next sprite in the same tile chain, 0xFFFF: end
    uint16_t m_Next;        // next in the same list, 0xFFFF: end
    uint16_t m_Previous;    // previous in the same list, 0xFFFF: none
    uint8_t m_List;         // SPRITE_LIST_*
    uint8_t m_ExtentAbove;  // screen pixels above the position (box top)
    uint16_t m_Index;       // own slot index
    uint16_t m_Flags;
    int16_t m_X;  // world units; 0x8000: off the map
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_HalfWidth;    // screen pixels
    uint8_t m_ExtentBelow;  // screen pixels below the position
    int16_t m_BoxLeft;      // 0x8000: no box
    int16_t m_BoxTop;
    int16_t m_BoxRight;
    int16_t m_BoxBottom;
    uint8_t m_Orientation;
    uint8_t m_Raw31[3];
    uint16_t m_NameId;  // user string id, 0: none
    uint8_t m_Body[220];
};
static_assert(sizeof(SpriteRecord) == 256);
static_assert(alignof(SpriteRecord) <= 4);
static_assert(offsetof(SpriteRecord, m_Subtype) == 1);
static_assert(offsetof(SpriteRecord, m_NextInTile) == 2);
static_assert(offsetof(SpriteRecord, m_Next) == 4);
static_assert(offsetof(SpriteRecord, m_Previous) == 6);
static_assert(offsetof(SpriteRecord, m_List) == 8);
static_assert(offsetof(SpriteRecord, m_ExtentAbove) == 9);
static_assert(offsetof(SpriteRecord, m_Index) == 10);
static_assert(offsetof(SpriteRecord, m_Flags) == 12);
static_assert(offsetof(SpriteRecord, m_X) == 14);
static_assert(offsetof(SpriteRecord, m_Y) == 16);
static_assert(offsetof(SpriteRecord, m_Z) == 18);
static_assert(offsetof(SpriteRecord, m_HalfWidth) == 20);
static_assert(offsetof(SpriteRecord, m_ExtentBelow) == 21);
static_assert(offsetof(SpriteRecord, m_BoxLeft) == 22);
static_assert(offsetof(SpriteRecord, m_BoxTop) == 24);
static_assert(offsetof(SpriteRecord, m_BoxRight) == 26);
static_assert(offsetof(SpriteRecord, m_BoxBottom) == 28);
static_assert(offsetof(SpriteRecord, m_Orientation) == 30);
static_assert(offsetof(SpriteRecord, m_NameId) == 34);
static_assert(offsetof(SpriteRecord, m_Body) == 36);

// The pool's list heads and counts, kept in the park state, indexed by list code / 2
// (free, vehicles, people, effects, litter, new). The free count also counts the free
// slots not yet linked (10,000 to 14,999 before the pool is extended). Whether the
// pool is extended is park flag PARK_FLAG_EXTENDED_SPRITES.
struct SpritePoolState {
    uint16_t m_ListHeads[SPRITE_LIST_COUNT];  // 0xFFFF: empty
    uint16_t m_ListCounts[SPRITE_LIST_COUNT];
    uint8_t m_Raw24[40];
};
static_assert(sizeof(SpritePoolState) == 64);
static_assert(offsetof(SpritePoolState, m_ListCounts) == 12);
