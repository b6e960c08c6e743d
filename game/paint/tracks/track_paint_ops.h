#pragma once
// The painters' form. A painter is a span of TrackPaintOp, one op per call into the paint
// session, the supports, the tunnels and the support block, run in order by
// track_paint_run; track_paint_ops<SPAN> is the TrackPainter that runs SPAN, so spans sit
// in quads and sequence tables like any painter. A painter that decides (stations, flat
// rides, the maze, tower caps) is a plain TrackPainter function instead, and may run spans.
// docs/track-painting.md says how to write them.
//
// Every op names the colour word it ORs onto its image (track, supports, third, fourth, or
// none: the image carries fixed colour bits), its heights as the painter's height plus dz,
// and a variant rule that adds to the image what the element's bits or the ticks select.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/paint/tracks/track_paint.h"

enum : uint8_t {
    TRACK_OP_SPRITE,           // paint_add_sprite
    TRACK_OP_BOX,              // paint_add_sprite_box
    TRACK_OP_CHILD,            // paint_add_sprite_child
    TRACK_OP_TWO_LAYER,        // paint_add_sprite_two_layer, flag = the last support's result
    TRACK_OP_ATTACH,           // paint_attach_sprite
    TRACK_OP_METAL,            // paint_metal_support_segment
    TRACK_OP_METAL_SIMPLE,     // paint_metal_support_segment_simple
    TRACK_OP_METAL_ALTERNATE,  // paint_metal_support_alternate_tiles
    TRACK_OP_METAL_GENERAL,    // paint_metal_support_segment_from_general
    TRACK_OP_WOODEN,           // paint_wooden_support
    TRACK_OP_WOODEN_VARIANT,   // paint_wooden_support_variant
    TRACK_OP_TUNNEL,           // paint_push_tunnel
    TRACK_OP_BLOCK,            // paint_block_segments
    TRACK_OP_SEGMENTS,         // paint_set_segment_support_height at height + dz
    TRACK_OP_GENERAL,          // paint_raise_general_support to height + dz
    TRACK_OP_ANCHOR,           // paint_set_support_anchor
    TRACK_OP_PUSH_PARENT,      // paint_push_parent
    TRACK_OP_POP_PARENT,       // paint_pop_parent
    TRACK_OP_CALL,             // another painter with the same arguments
    TRACK_OP_HAND_OVER,        // alternate form set: the alternate painter, then the span ends
    TRACK_OP_ONLY_SEQUENCE,    // the span ends unless the sequence is the op's
    TRACK_OP_BOX_IF_DRAWN,     // paint_add_sprite_box, only when the last support op drew
};

// The colour word an op ORs onto its image.
enum : uint8_t {
    TRACK_COLOUR_T,      // track
    TRACK_COLOUR_S,      // supports
    TRACK_COLOUR_3,      // third
    TRACK_COLOUR_4,      // fourth
    TRACK_COLOUR_FIXED,  // none: the image holds its own colour bits (kept in ghost drawing)
    TRACK_COLOUR_TS,     // track, its main colour (bits 19-23) taken from the supports word
    // supports, with the track word's second colour and flag (bits 24-28, 31) when its bit 31
    // is set (a highlighted or ghost word without it leaves the supports word alone)
    TRACK_COLOUR_MIXED,
};

// What an op adds to its image, from the element or the ticks.
enum : uint8_t {
    TRACK_RULE_NONE,
    TRACK_RULE_LIFT,          // + k with a lift (byte 0 bit 7)
    TRACK_RULE_CABLE_LIFT,    // + k2 on a cable-lift run (byte 6 bit 3), else + k with a lift
    TRACK_RULE_BLOCK_CLOSED,  // + k while the block is closed (byte 1 bit 5)
    TRACK_RULE_STATION,       // + k with the station signal (byte 5 bit 7)
    TRACK_RULE_COUNTDOWN,     // + k while the countdown runs (byte 5 16 or more)
    TRACK_RULE_TICKS,         // + k x ((ticks >> shift) & mask)
};

// How a hand-over passes the arguments: direction and sequence 0, or all as received.
enum : uint8_t {
    TRACK_HAND_OVER_ZERO,
    TRACK_HAND_OVER_SAME,
};

struct TrackPaintVariant {
    uint8_t m_Rule = TRACK_RULE_NONE;
    uint8_t m_Shift = 0;
    uint8_t m_Mask = 0;
    int16_t m_K = 0;
    int16_t m_K2 = 0;
};

constexpr TrackPaintVariant track_lift(int k) { return {TRACK_RULE_LIFT, 0, 0, int16_t(k), 0}; }
constexpr TrackPaintVariant track_cable_lift(int k_lift, int k_cable) {
    return {TRACK_RULE_CABLE_LIFT, 0, 0, int16_t(k_lift), int16_t(k_cable)};
}
constexpr TrackPaintVariant track_block_closed(int k) { return {TRACK_RULE_BLOCK_CLOSED, 0, 0, int16_t(k), 0}; }
constexpr TrackPaintVariant track_station_signal(int k) { return {TRACK_RULE_STATION, 0, 0, int16_t(k), 0}; }
constexpr TrackPaintVariant track_countdown(int k) { return {TRACK_RULE_COUNTDOWN, 0, 0, int16_t(k), 0}; }
constexpr TrackPaintVariant track_ticks(int shift, int mask, int k = 1) {
    return {TRACK_RULE_TICKS, uint8_t(shift), uint8_t(mask), int16_t(k), 0};
}

struct TrackPaintXY {
    int16_t m_X, m_Y;
};
struct TrackPaintXYZ {
    int16_t m_X, m_Y, m_Z;
};
// Box offsets; PAINT_KEEP keeps the register's value.
struct TrackPaintBox {
    int32_t m_X, m_Y, m_Z;
};
constexpr TrackPaintBox TRACK_BOX_KEEP = {PAINT_KEEP, PAINT_KEEP, PAINT_KEEP};

struct TrackPaintOp {
    uint8_t m_Op;
    uint8_t m_Colour;
    TrackPaintVariant m_Variant;
    uint32_t m_Image;
    int16_t m_Dz;  // heights: the painter's height + dz; tunnels: the offset
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    // Supports: segment (wooden: special piece), type, extension. Tunnels: side, type.
    // Segment writes: mask, slope. Two layers: the underlay's dz and image (supports word).
    uint16_t m_Segment;
    uint8_t m_Type;
    int32_t m_Extension;
    TrackPainter m_Painter;  // calls and hand-overs
};

// ---- Ops -------------------------------------------------------------------------------------------

constexpr TrackPaintOp track_op_sprite(uint8_t colour, uint32_t image, int dz, TrackPaintXY offset,
                                       TrackPaintXYZ length, TrackPaintVariant variant = {}) {
    return {TRACK_OP_SPRITE, colour, variant, image, int16_t(dz), offset, length, {}, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_box(uint8_t colour, uint32_t image, int dz, TrackPaintXY offset, TrackPaintXYZ length,
                                    TrackPaintBox box, TrackPaintVariant variant = {}) {
    return {TRACK_OP_BOX, colour, variant, image, int16_t(dz), offset, length, box, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_child(uint8_t colour, uint32_t image, int dz, TrackPaintXY offset, TrackPaintXYZ length,
                                      TrackPaintBox box, TrackPaintVariant variant = {}) {
    return {TRACK_OP_CHILD, colour, variant, image, int16_t(dz), offset, length, box, 0, 0, 0, nullptr};
}
// The underlay `under` (supports word, raised by under_dz) only when the last support op drew.
constexpr TrackPaintOp track_op_two_layer(uint8_t colour, uint32_t image, int dz, TrackPaintXY offset,
                                          TrackPaintXYZ length, TrackPaintBox box, uint32_t under, int under_dz = 0,
                                          TrackPaintVariant variant = {}) {
    return {TRACK_OP_TWO_LAYER, colour, variant,        image,  int16_t(dz), offset, length, box,
            uint16_t(under_dz), 0,      int32_t(under), nullptr};
}
// A boxed sprite only when the last support op drew (the underlay of a column on a tile
// without track).
constexpr TrackPaintOp track_op_box_if_drawn(uint8_t colour, uint32_t image, int dz, TrackPaintXY offset,
                                             TrackPaintXYZ length, TrackPaintBox box) {
    return {TRACK_OP_BOX_IF_DRAWN, colour, {}, image, int16_t(dz), offset, length, box, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_attach(uint8_t colour, uint32_t image, TrackPaintXY at,
                                       TrackPaintVariant variant = {}) {
    return {TRACK_OP_ATTACH, colour, variant, image, 0, at, {}, {}, 0, 0, 0, nullptr};
}
// Metal supports at `segment` up to height + dz (supports word unless `colour` says).
constexpr TrackPaintOp track_op_metal(int segment, int type, int dz = 0, int extension = 0,
                                      uint8_t colour = TRACK_COLOUR_S) {
    return {TRACK_OP_METAL,    colour,        {},        0,      int16_t(dz), {}, {}, {},
            uint16_t(segment), uint8_t(type), extension, nullptr};
}
constexpr TrackPaintOp track_op_metal_simple(int segment, int type, int dz = 0, int extension = 0,
                                             uint8_t colour = TRACK_COLOUR_S) {
    TrackPaintOp op = track_op_metal(segment, type, dz, extension, colour);
    op.m_Op = TRACK_OP_METAL_SIMPLE;
    return op;
}
constexpr TrackPaintOp track_op_metal_alternate(int segment, int type, int dz = 0, int extension = 0,
                                                uint8_t colour = TRACK_COLOUR_S) {
    TrackPaintOp op = track_op_metal(segment, type, dz, extension, colour);
    op.m_Op = TRACK_OP_METAL_ALTERNATE;
    return op;
}
constexpr TrackPaintOp track_op_metal_general(int segment, int type, int dz = 0, int extension = 0,
                                              uint8_t colour = TRACK_COLOUR_S) {
    TrackPaintOp op = track_op_metal(segment, type, dz, extension, colour);
    op.m_Op = TRACK_OP_METAL_GENERAL;
    return op;
}
// A wooden column of `type` up to height + dz with special piece `special` (0 none).
constexpr TrackPaintOp track_op_wooden(int type, int special = 0, int dz = 0, uint8_t colour = TRACK_COLOUR_S) {
    return {TRACK_OP_WOODEN, colour, {}, 0, int16_t(dz), {}, {}, {}, uint16_t(special), uint8_t(type), 0, nullptr};
}
constexpr TrackPaintOp track_op_wooden_variant(int type, int special = 0, int dz = 0, uint8_t colour = TRACK_COLOUR_S) {
    TrackPaintOp op = track_op_wooden(type, special, dz, colour);
    op.m_Op = TRACK_OP_WOODEN_VARIANT;
    return op;
}
constexpr TrackPaintOp track_op_tunnel(int side, int type, int offset = 0) {
    return {TRACK_OP_TUNNEL, TRACK_COLOUR_FIXED, {}, 0,      int16_t(offset), {}, {}, {},
            uint16_t(side),  uint8_t(type),      0,  nullptr};
}
// Segments of the mask taken (height 0xFFFF).
constexpr TrackPaintOp track_op_block(uint16_t mask) {
    return {TRACK_OP_BLOCK, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, mask, 0, 0, nullptr};
}
// Segments of the mask set to height + dz with `slope`.
constexpr TrackPaintOp track_op_segments(uint16_t mask, int dz, int slope = PAINT_SUPPORT_SLOPE_FLAT) {
    return {TRACK_OP_SEGMENTS, TRACK_COLOUR_FIXED, {}, 0, int16_t(dz), {}, {}, {}, mask, uint8_t(slope), 0, nullptr};
}
// The general support raised to height + n (the epilogue).
constexpr TrackPaintOp track_op_general(int n) {
    return {TRACK_OP_GENERAL, TRACK_COLOUR_FIXED, {}, 0, int16_t(n), {}, {}, {}, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_anchor() {
    return {TRACK_OP_ANCHOR, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_push_parent() {
    return {TRACK_OP_PUSH_PARENT, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_pop_parent() {
    return {TRACK_OP_POP_PARENT, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, 0, 0, 0, nullptr};
}
constexpr TrackPaintOp track_op_call(TrackPainter painter) {
    return {TRACK_OP_CALL, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, 0, 0, 0, painter};
}
// With the alternate form (byte 6 bit 2) the span hands the element to `painter` and ends.
constexpr TrackPaintOp track_op_hand_over(TrackPainter painter, uint8_t mode = TRACK_HAND_OVER_ZERO) {
    return {TRACK_OP_HAND_OVER, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, 0, mode, 0, painter};
}
// Tiles other than `sequence` end the span (direct painters of two-tile pieces).
constexpr TrackPaintOp track_op_only_sequence(int sequence) {
    return {TRACK_OP_ONLY_SEQUENCE, TRACK_COLOUR_FIXED, {}, 0, 0, {}, {}, {}, uint16_t(sequence), 0, 0, nullptr};
}

// The segment mask of a list of segments 0-8: track_segs(4, 6, 7).
template <typename... T>
constexpr uint16_t track_segs(T... segments) {
    return uint16_t(((1u << segments) | ... | 0u));
}

// ---- Running ---------------------------------------------------------------------------------------

// The image an op adds for `element`: its colour word | (image + the variant's step).
uint32_t track_paint_op_image(const TrackPaintOp& op, const TileElement* element);

// Runs `count` ops as the painter of (element, direction, height, sequence).
void track_paint_run(const TrackPaintOp* ops, size_t count, const TileElement* element, int32_t direction,
                     int32_t height, int32_t sequence);

// The TrackPainter of a span with static storage.
template <const auto& OPS>
void track_paint_ops(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    track_paint_run(OPS, std::size(OPS), element, direction, height, sequence);
}
