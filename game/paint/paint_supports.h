#pragma once
// What the painters of one tile share about supports: nine segment heights, the general
// support height for tile-wide supports and the tile's water surface (SegmentSupportBlock),
// and the wooden supports drawn below raised elements. The tile painter resets the block
// for every tile. The support columns themselves come with the support painters; until
// then paint_wooden_support_variant draws nothing.
#include <cstdint>

constexpr int PAINT_SEGMENT_COUNT = 9;
constexpr int PAINT_SUPPORT_GENERAL = 9;
constexpr int PAINT_SUPPORT_WATER = 10;
constexpr int PAINT_SUPPORT_ENTRY_COUNT = 11;
constexpr uint16_t PAINT_SUPPORT_HEIGHT_NONE = 0xFFFF;  // blocked, or nothing recorded
constexpr uint8_t PAINT_SUPPORT_SLOPE_FLAT = 0x20;      // the top of a flat piece: no foot

// Segments 0-8 as bits of a mask: 0-3 the corners, 4 the centre, 5-8 the edges.
enum : uint16_t {
    PAINT_SEGMENT_CORNER_0 = 1u << 0,
    PAINT_SEGMENT_CORNER_1 = 1u << 1,
    PAINT_SEGMENT_CORNER_2 = 1u << 2,
    PAINT_SEGMENT_CORNER_3 = 1u << 3,
    PAINT_SEGMENT_CENTRE = 1u << 4,
    PAINT_SEGMENT_EDGE_5 = 1u << 5,
    PAINT_SEGMENT_EDGE_6 = 1u << 6,
    PAINT_SEGMENT_EDGE_7 = 1u << 7,
    PAINT_SEGMENT_EDGE_8 = 1u << 8,
    PAINT_SEGMENTS_ALL = 0x1FF,
    PAINT_SEGMENTS_OUTER = PAINT_SEGMENTS_ALL & ~PAINT_SEGMENT_CENTRE,
};

struct SegmentSupportEntry {
    uint16_t m_Height;
    uint8_t m_Slope;
    uint8_t m_Flags;  // general entry: bit 0 a land surface was painted, bit 1 highlighted
};

struct SegmentSupportBlock {
    SegmentSupportEntry m_Entries[PAINT_SUPPORT_ENTRY_COUNT];
};

extern SegmentSupportBlock g_PaintSupports;

// Every entry height 0xFFFF, slope 0, flags 0 (a new tile).
void paint_supports_reset();
// The segments of the mask take the height and slope code.
void paint_set_segment_support_height(uint16_t segments, uint16_t height, uint8_t slope);
// The general support height becomes `height` with slope `slope` when that is higher; 0xFFFF
// always sets it (a piece that blocks the tile).
void paint_set_general_support_height(uint16_t height, uint8_t slope);

// The segments of the tile quarter in painter's quadrant `q` (0-3, the view's frame):
// its corner and the two edges beside it.
uint16_t paint_quadrant_segments(int q);

// A tile-wide column of wooden supports from the general support height up to `height`
// in support `type` (0-11) and `colour`, then the special piece `special` (1-49, 0 none).
// 1 when a sprite was added. Draws nothing until the support painters exist.
int paint_wooden_support_variant(uint16_t height, uint32_t type, uint32_t colour, uint32_t special);
