#pragma once
// Records of the tile map. Element bytes are read and written only through the
// accessors of tile_element.h; the bit layout of every kind is in docs/map-elements.md.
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

// The tile grid: 256 x 256 tiles of 32 world units; world coordinates 0 to 8191.
constexpr int MAP_TILE_COLUMNS = 256;
constexpr int MAP_TILE_COUNT = MAP_TILE_COLUMNS * MAP_TILE_COLUMNS;
constexpr int MAP_TILE_SIZE = 32;
constexpr int MAP_WORLD_SIZE = MAP_TILE_COLUMNS * MAP_TILE_SIZE;

// Map sizes (tiles per side) the editors may choose; new maps use 150 and 200.
constexpr int MAP_SIZE_MIN = 50;
constexpr int MAP_SIZE_MAX = 256;

constexpr uint16_t MAP_SPAWN_POINT_NONE = 0xFFFF;
constexpr int MAP_SPAWN_POINT_COUNT = 2;

// A guest spawn point: world position, height in steps of 16 world units and the
// direction guests walk in (0 -x, 1 +y, 2 +x, 3 -y). x = MAP_SPAWN_POINT_NONE: none.
struct MapSpawnPoint {
    uint16_t m_X;
    uint16_t m_Y;
    uint8_t m_Z;
    uint8_t m_Direction;
};
static_assert(sizeof(MapSpawnPoint) == 6);

// Map values kept in the park state (saved with the park).
struct MapState {
    uint16_t m_PlayableLimit;                            //  0  placeable tiles lie above 31 and below it
    uint16_t m_OuterLimit;                               //  2
    uint16_t m_MapSize;                                  //  4  tiles per side
    uint16_t m_HighestCoordinate;                        //  6
    uint16_t m_HeightLabelOffset;                        //  8  subtracted from heights by the height labels
    uint16_t m_TileUpdateCounter;                        // 10  tile upkeep position
    uint32_t m_CompactionCursor;                         // 12  last tile moved by a compaction step
    uint16_t m_FootpathSweepX;                           // 16
    uint16_t m_FootpathSweepY;                           // 18
    MapSpawnPoint m_SpawnPoints[MAP_SPAWN_POINT_COUNT];  // 20
    uint8_t m_Reserved32[224];                           // 32
};
static_assert(sizeof(MapState) == 256);
static_assert(alignof(MapState) <= 4);

// One tile animation: a tile, a height and the kind of element that moves there.
struct MapAnimation {
    uint8_t m_BaseHeight;
    uint8_t m_Kind;
    uint16_t m_X;  // world units, multiple of 32
    uint16_t m_Y;
};
static_assert(sizeof(MapAnimation) == 6);

constexpr int MAP_ANIMATION_CAPACITY = 2000;

// The tile-animation list, kept in the park state so a loaded park keeps animating.
struct MapAnimationState {
    uint16_t m_Count;
    uint16_t m_Reserved2;
    MapAnimation m_Entries[MAP_ANIMATION_CAPACITY];
};
static_assert(sizeof(MapAnimationState) == 12004);
