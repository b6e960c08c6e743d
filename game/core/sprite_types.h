#pragma once
// The sprite pool's records: 15,000 slots of 256 bytes inside the game state.
#include <cstdint>

constexpr int SPRITE_SLOT_COUNT = 15000;
constexpr uint16_t SPRITE_INDEX_NONE = 0xFFFF;

// One sprite slot. The header fields are shared by every kind; the rest belongs to
// the kind (vehicle, person, effect, litter).
struct SpriteRecord {
    uint8_t m_Kind;          // 0 vehicle, 1 person, 2 effect, 3 litter, 255 free
    uint8_t m_Subtype;
    uint16_t m_NextInTile;
    uint16_t m_Next;
    uint16_t m_Previous;
    uint8_t m_List;
    uint8_t m_ExtentAbove;
    uint16_t m_Index;
    uint16_t m_Flags;
    int16_t m_X;             // 0x8000: off the map
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_HalfWidth;
    uint8_t m_ExtentBelow;
    int16_t m_BoxLeft;       // 0x8000: no box
    int16_t m_BoxTop;
    int16_t m_BoxRight;
    int16_t m_BoxBottom;
    uint8_t m_Orientation;
    uint8_t m_Raw31[3];
    uint16_t m_NameId;
    uint8_t m_Body[220];
};
static_assert(sizeof(SpriteRecord) == 256);

// The pool's list heads and counts, kept in the park state. Inner layout is the
// sprite module's.
struct SpritePoolState {
    uint8_t m_Raw[64];
};
static_assert(sizeof(SpritePoolState) == 64);
