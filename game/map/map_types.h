#pragma once
// Records of the tile map. Element bytes are read and written only through the
// accessors of map.h.
#include <cstdint>

// One 8-byte map element. Byte 0: kind in bits 2-5; byte 1: quarter occupancy
// (bits 0-3), ghost (bit 4), last element of its tile (bit 7); byte 2: base height;
// byte 3: clearance height (heights in units of 8 world units; 255 in byte 2 marks a
// free store slot); bytes 4-7 depend on the kind.
struct TileElement {
    uint8_t m_Bytes[8];
};
static_assert(sizeof(TileElement) == 8);
static_assert(alignof(TileElement) == 1);

// The element store inside the game state: 0x180000 bytes of elements.
constexpr uint32_t MAP_ELEMENT_STORE_BYTES = 0x180000;
constexpr uint32_t MAP_ELEMENT_STORE_COUNT = MAP_ELEMENT_STORE_BYTES / sizeof(TileElement);

// Map values kept in the park state. The inner layout is the map module's.
struct MapState {
    uint8_t m_Raw[256];
};
static_assert(sizeof(MapState) == 256);
