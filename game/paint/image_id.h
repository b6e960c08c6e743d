#pragma once
// The 32-bit image reference: an index into the sprite table plus the colour-remap mode
// of the draw.
//   bits 0-18   index (below SPRITE_TABLE_COUNT)
//   bits 19-23  colour 1, bits 24-28 colour 2       (with bit 31)
//   bits 19-25  colour map number                    (bit 29 alone)
//   bits 19-26  colour map number                    (bit 30 without bit 31)
//   bit 29      with 31: two colours; alone: the map recolours the image's pixels;
//               with 30 (run-length images): blend
//   bit 30      without 31: the map recolours the target's pixels under the image
//   bit 31      colours 1 and 2 (and, without bit 29, the draw's third colour)
#include <cstdint>

constexpr uint32_t IMAGE_ID_INDEX_MASK = 0x7FFFF;
constexpr uint32_t IMAGE_ID_COLOUR_MAP = 0x20000000;      // bit 29
constexpr uint32_t IMAGE_ID_TRANSLUCENT = 0x40000000;     // bit 30
constexpr uint32_t IMAGE_ID_REMAP_COLOURS = 0x80000000u;  // bit 31
constexpr uint32_t IMAGE_ID_REMAP_BITS = IMAGE_ID_COLOUR_MAP | IMAGE_ID_TRANSLUCENT | IMAGE_ID_REMAP_COLOURS;
constexpr int IMAGE_ID_COLOUR_1_SHIFT = 19;
constexpr int IMAGE_ID_COLOUR_2_SHIFT = 24;

constexpr uint32_t image_id_index(uint32_t image) { return image & IMAGE_ID_INDEX_MASK; }
constexpr uint32_t image_id_colour_1(uint32_t image) { return (image >> IMAGE_ID_COLOUR_1_SHIFT) & 31; }
constexpr uint32_t image_id_colour_2(uint32_t image) { return (image >> IMAGE_ID_COLOUR_2_SHIFT) & 31; }
// The colour map of a translucent draw (bit 30) and of a single map (bit 29 alone).
constexpr uint32_t image_id_translucent_map(uint32_t image) { return (image >> 19) & 0xFF; }
constexpr uint32_t image_id_single_map(uint32_t image) { return (image >> 19) & 0x7F; }

// An image with colours 1 and 2 (bit 31 and bit 29).
constexpr uint32_t image_id_with_two_colours(uint32_t index, uint32_t colour_1, uint32_t colour_2) {
    return index | (colour_1 << IMAGE_ID_COLOUR_1_SHIFT) | (colour_2 << IMAGE_ID_COLOUR_2_SHIFT) |
           IMAGE_ID_REMAP_COLOURS | IMAGE_ID_COLOUR_MAP;
}
// An image with colours 1, 2 and the draw's third colour (bit 31 alone).
constexpr uint32_t image_id_with_three_colours(uint32_t index, uint32_t colour_1, uint32_t colour_2) {
    return index | (colour_1 << IMAGE_ID_COLOUR_1_SHIFT) | (colour_2 << IMAGE_ID_COLOUR_2_SHIFT) |
           IMAGE_ID_REMAP_COLOURS;
}
// An image recoloured by one colour map (bit 29 alone, maps 0 to 127).
constexpr uint32_t image_id_with_colour_map(uint32_t index, uint32_t map) {
    return index | ((map & 0x7F) << 19) | IMAGE_ID_COLOUR_MAP;
}
// An image that recolours the target under it through a colour map (bit 30).
constexpr uint32_t image_id_translucent(uint32_t index, uint32_t map) {
    return index | ((map & 0xFF) << 19) | IMAGE_ID_TRANSLUCENT;
}
// A run-length image blended into the target through a blend map (bits 30 and 29).
constexpr uint32_t image_id_blend(uint32_t index, uint32_t map) {
    return index | ((map & 0xFF) << 19) | IMAGE_ID_TRANSLUCENT | IMAGE_ID_COLOUR_MAP;
}

// The glass remap of see-through structs: colour map 52 over the target.
constexpr uint32_t IMAGE_ID_GLASS = 0x41A00000;
static_assert(IMAGE_ID_GLASS == image_id_translucent(0, 52));
