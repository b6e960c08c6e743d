#pragma once
// The world-object locator: what a pick, a news item or a window names in the park.
// Held in memory only (never in a file), so it may carry a pointer.
#include <cstdint>

// Locator kinds (the low byte of the first word).
enum : uint8_t {
    LOCATOR_KIND_MAP_POSITION = 0,
    LOCATOR_KIND_FOOTPATH = 2,
    LOCATOR_KIND_FOOTPATH_ADDITION = 3,
    LOCATOR_KIND_SCENERY = 4,
    LOCATOR_KIND_BANNER = 5,
    LOCATOR_KIND_SIGN = 6,
    LOCATOR_KIND_RIDE = 7,
    LOCATOR_KIND_PERSON = 8,
    LOCATOR_KIND_PARK = 9,
    LOCATOR_KIND_NONE = 255,
};

// What finds the named map element again: its position, byte 0 and bytes 4 to 7.
struct LocatorElementKey {
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_Byte0;
    uint8_t m_Bytes4To7[4];
};

struct Locator {
    uint64_t m_Id;          // kind + 256 x index (ride, sprite, banner, or x | y << 16)
    uint8_t m_ElementFlag;  // 1: names a map element
    uint8_t m_PickKind;     // 1 map position, 2 sprite, 3 ride, 7 footpath addition
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    void* m_Pointer;  // the element, sprite or ride record
    LocatorElementKey m_Key;
};
static_assert(sizeof(void*) != 8 || sizeof(Locator) == 40);

inline uint8_t locator_kind(const Locator& locator) { return uint8_t(locator.m_Id & 0xFF); }
inline uint64_t locator_index(const Locator& locator) { return locator.m_Id >> 8; }
