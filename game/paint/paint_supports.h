#pragma once
// What the painters of one tile share about supports: nine segment heights, the general
// support height for tile-wide supports and the tile's water surface (SegmentSupportBlock),
// and the supports drawn below raised elements: wooden columns across the whole tile and
// metal columns at one segment. The tile painter resets the block for every tile, the
// land painter fills it from the land's slope, and each raised piece draws its supports
// from the recorded heights and then records itself (segments blocked, general raised).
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

// The land's slope (0-31) fills segments 0-8 and the general entry with the heights and
// foot codes of that shape at land height `height`; flags and the water entry stay.
void paint_set_segment_heights_flat(uint16_t height);
void paint_set_segment_heights_for_slope(int slope, uint16_t height);

constexpr int PAINT_WOODEN_SUPPORT_TYPES = 12;
constexpr int PAINT_WOODEN_SPECIAL_PIECES = 49;
constexpr int PAINT_METAL_SUPPORT_TYPES = 13;

// A tile-wide column of wooden supports from the general support height up to `height`
// in support `type` (0-11) and `colour`, then the special piece `special` (1-49, 0 none).
// 1 when a sprite was added. A type or special piece outside its table draws nothing of it.
int paint_wooden_support(uint16_t height, uint32_t type, uint32_t colour, uint32_t special);
// The same, but a tile with no general height counts as ground 0, and on top of a flat
// piece with no room for a column only the special piece is drawn.
int paint_wooden_support_variant(uint16_t height, uint32_t type, uint32_t colour, uint32_t special);

// The images of one wooden support set, and its special pieces.
struct WoodenSpecialPiece {
    uint8_t m_X;
    uint8_t m_Y;
    uint8_t m_Z;
    int8_t m_LengthX;
    int8_t m_LengthY;
    uint8_t m_LengthZLess1;
    uint8_t m_Hung;  // hangs under the session's support anchor when one is set
    uint8_t m_Valid;
};
struct WoodenSupportImages {
    uint32_t m_Full;       // 32 units
    uint32_t m_Half;       // 16 units
    uint32_t m_FlatFoot;   // on top of a flat piece
    uint32_t m_SlopeFoot;  // + the foot offset of the slope; 0 none
    uint32_t m_Special;    // + piece - 1; 0 none
    const WoodenSpecialPiece* m_Pieces;
    int m_PieceCount;
};
// The column of paint_wooden_support (variant false) or its variant with any image set.
int paint_wooden_support_with(const WoodenSupportImages& images, uint16_t height, uint32_t colour, uint32_t special,
                              bool variant);

// A metal column at segment `segment` (0-8) up to `height` in support `type` (0-12) and
// `colour` (added to the image); when the segment is taken or higher, a crossbeam carries
// the piece over to a lower neighbouring segment. `extension` adds pieces above (positive)
// or below (negative) the top. 1 when done (or not drawn because supports are hidden or
// the tile has no land), 0 when no segment could carry it.
int paint_metal_support_segment(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension);
// The same, but a crossbeam across the whole tile (kinds 4-7) counts as no place.
int paint_metal_support_segment_simple(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour,
                                       int32_t extension);
// The column stands on the general support height instead of the segment's own.
int paint_metal_support_segment_from_general(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour,
                                             int32_t extension);
// Only on every other tile (in a checkerboard); 1 without drawing on the others.
int paint_metal_support_alternate_tiles(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour,
                                        int32_t extension);

// The metal column parts a painter may draw itself: tile-local segment positions.
struct PaintSegmentPosition {
    int8_t m_X;
    int8_t m_Y;
};
extern const PaintSegmentPosition g_PaintSegmentPositions[PAINT_SEGMENT_COUNT];
// Foot offsets by slope code (0-31) of wooden and metal feet.
uint32_t paint_wooden_foot_offset(uint8_t code);
uint32_t paint_metal_foot_offset(uint8_t code);

// The piece epilogue: the segments of the mask are taken (0xFFFF), and the general height
// rises to `top` (code 0x20) when that is higher; a top of 0xFFFF blocks the tile.
void paint_block_segments(uint16_t segments);
void paint_raise_general_support(uint16_t top);
