// The interpreter of painter spans.
#include "game/paint/tracks/track_paint_ops.h"

#include "game/map/tile_element.h"

namespace {

// Turns an op's colour choice into the bits ORed onto its image, reading g_PaintColourWords at
// call time, so one constant span follows whatever colours are set when it runs.
uint32_t colour_word(uint8_t colour) {
    switch (colour) {
    case TRACK_COLOUR_T: return g_PaintColourWords.m_Track;
    case TRACK_COLOUR_S: return g_PaintColourWords.m_Supports;
    case TRACK_COLOUR_3: return g_PaintColourWords.m_Third;
    case TRACK_COLOUR_4: return g_PaintColourWords.m_Fourth;
    // Bits 19-23 of the track word are cleared first because OR would merge the two colours: 5
    // (00101) with 10 (01010) would give 15 instead of 10. The whole supports word is then ORed
    // in, so its other set bits come along too.
    case TRACK_COLOUR_TS: return (g_PaintColourWords.m_Track & ~(0x1Fu << 19)) | g_PaintColourWords.m_Supports;
    case TRACK_COLOUR_MIXED: {
        const uint32_t track = g_PaintColourWords.m_Track;
        // The mask keeps bits 24-28 and 31: a track word of 0xA3280000 contributes 0x83000000, and
        // one with bit 31 clear contributes nothing.
        return g_PaintColourWords.m_Supports | ((track & 0x80000000u) ? (track & 0x9F000000u) : 0);
    }
    // TRACK_COLOUR_FIXED ends here, and ORing 0 leaves the image's own colour bits as they are.
    default: return 0;
    }
}

// Gives the signed amount to add to the image number. The element must not be null;
// track_paint_op_image checks that before calling.
int32_t variant_step(const TrackPaintVariant& v, const TileElement* e) {
    switch (v.m_Rule) {
    case TRACK_RULE_LIFT: return track_element_has_lift(e) ? v.m_K : 0;
    case TRACK_RULE_CABLE_LIFT:
        // The cable-lift test comes first, so an element that also has a lift gets k2 and not k.
        if (track_element_is_cable_lift_run(e))
            return v.m_K2;
        return track_element_has_lift(e) ? v.m_K : 0;
    case TRACK_RULE_BLOCK_CLOSED: return track_element_is_block_closed(e) ? v.m_K : 0;
    case TRACK_RULE_STATION: return track_element_get_station_signal(e) ? v.m_K : 0;
    case TRACK_RULE_COUNTDOWN: return track_element_get_countdown(e) != 0 ? v.m_K : 0;
    // With shift 2, mask 3 and k 1, ticks 13 gives (13 >> 2) & 3 = 3, and ticks 16 wraps back to
    // 0, so each frame lasts four ticks.
    case TRACK_RULE_TICKS: return v.m_K * int32_t((track_paint_ticks() >> v.m_Shift) & v.m_Mask);
    default: return 0;
    }
}

}  // namespace

// A null element gives step 0 for every rule, the tick rule included, so such a drawing does not
// animate.
uint32_t track_paint_op_image(const TrackPaintOp& op, const TileElement* element) {
    const int32_t step =
        op.m_Variant.m_Rule == TRACK_RULE_NONE || element == nullptr ? 0 : variant_step(op.m_Variant, element);
    // The step is added before the colour bits are ORed in. A negative step works through unsigned
    // wraparound: image 100 with step -2 gives 98.
    return colour_word(op.m_Colour) | (op.m_Image + uint32_t(step));
}

// Ops run strictly in order and share one piece of state, the support flag, so reordering a span
// can change what it draws. The flag starts at 0 on each run, so a span run through a call op has
// its own.
void track_paint_run(const TrackPaintOp* ops, size_t count, const TileElement* element, int32_t direction,
                     int32_t height, int32_t sequence) {
    // The flag of a two-layer add: whether the last support drew.
    int support = 0;
    for (size_t i = 0; i < count; ++i) {
        const TrackPaintOp& op = ops[i];
        const int32_t z = height + op.m_Dz;
        switch (op.m_Op) {
        case TRACK_OP_SPRITE:
            paint_add_sprite(track_paint_op_image(op, element), z, op.m_Offset.m_X, op.m_Offset.m_Y, op.m_Length.m_X,
                             op.m_Length.m_Y, op.m_Length.m_Z);
            break;
        case TRACK_OP_BOX:
            paint_add_sprite_box(track_paint_op_image(op, element), z, op.m_Offset.m_X, op.m_Offset.m_Y,
                                 op.m_Length.m_X, op.m_Length.m_Y, op.m_Length.m_Z, op.m_Box.m_X, op.m_Box.m_Y,
                                 op.m_Box.m_Z);
            break;
        case TRACK_OP_BOX_IF_DRAWN:
            // Each support op overwrites the flag, so this follows the nearest earlier one, not
            // whether any drew.
            if (support != 0)
                paint_add_sprite_box(track_paint_op_image(op, element), z, op.m_Offset.m_X, op.m_Offset.m_Y,
                                     op.m_Length.m_X, op.m_Length.m_Y, op.m_Length.m_Z, op.m_Box.m_X, op.m_Box.m_Y,
                                     op.m_Box.m_Z);
            break;
        case TRACK_OP_CHILD:
            paint_add_sprite_child(track_paint_op_image(op, element), z, op.m_Offset.m_X, op.m_Offset.m_Y,
                                   op.m_Length.m_X, op.m_Length.m_Y, op.m_Length.m_Z, op.m_Box.m_X, op.m_Box.m_Y,
                                   op.m_Box.m_Z);
            break;
        case TRACK_OP_TWO_LAYER:
            // The underlay's dz travels in the unsigned m_Segment, and the cast back restores its
            // sign: -8 is stored as 65528 and read as -8 again.
            paint_add_sprite_two_layer(support, 0, track_paint_op_image(op, element), z, op.m_Offset.m_X,
                                       op.m_Offset.m_Y, op.m_Length.m_X, op.m_Length.m_Y, op.m_Length.m_Z,
                                       int16_t(op.m_Box.m_X), int16_t(op.m_Box.m_Y), int16_t(op.m_Box.m_Z),
                                       op.m_Extension, PAINT_KEEP, int16_t(op.m_Segment));
            break;
        case TRACK_OP_ATTACH:
            paint_attach_sprite(track_paint_op_image(op, element), op.m_Offset.m_X, op.m_Offset.m_Y);
            break;
        case TRACK_OP_METAL:
            support = paint_metal_support_segment(uint16_t(z), op.m_Segment, op.m_Type, colour_word(op.m_Colour),
                                                  op.m_Extension);
            break;
        case TRACK_OP_METAL_SIMPLE:
            support = paint_metal_support_segment_simple(uint16_t(z), op.m_Segment, op.m_Type, colour_word(op.m_Colour),
                                                         op.m_Extension);
            break;
        case TRACK_OP_METAL_ALTERNATE:
            support = paint_metal_support_alternate_tiles(uint16_t(z), op.m_Segment, op.m_Type,
                                                          colour_word(op.m_Colour), op.m_Extension);
            break;
        case TRACK_OP_METAL_GENERAL:
            support = paint_metal_support_segment_from_general(uint16_t(z), op.m_Segment, op.m_Type,
                                                               colour_word(op.m_Colour), op.m_Extension);
            break;
        case TRACK_OP_WOODEN:
            support = paint_wooden_support(uint16_t(z), op.m_Type, colour_word(op.m_Colour), op.m_Segment);
            break;
        case TRACK_OP_WOODEN_VARIANT:
            support = paint_wooden_support_variant(uint16_t(z), op.m_Type, colour_word(op.m_Colour), op.m_Segment);
            break;
        // The tunnel gets the plain height with dz as a separate offset, not z, which already
        // includes dz.
        case TRACK_OP_TUNNEL: paint_push_tunnel(op.m_Segment, uint16_t(height), op.m_Type, op.m_Dz); break;
        case TRACK_OP_BLOCK: paint_block_segments(op.m_Segment); break;
        case TRACK_OP_SEGMENTS: paint_set_segment_support_height(op.m_Segment, uint16_t(z), op.m_Type); break;
        case TRACK_OP_GENERAL: paint_raise_general_support(uint16_t(z)); break;
        case TRACK_OP_ANCHOR: paint_set_support_anchor(); break;
        case TRACK_OP_PUSH_PARENT: paint_push_parent(); break;
        case TRACK_OP_POP_PARENT: paint_pop_parent(); break;
        case TRACK_OP_CALL:
            if (op.m_Painter != nullptr)
                op.m_Painter(element, direction, height, sequence);
            break;
        case TRACK_OP_HAND_OVER:
            // For the normal form this break leaves just the switch, and the ops after the
            // hand-over draw the piece.
            if (element == nullptr || !track_element_is_inverted(element))
                break;
            if (op.m_Painter != nullptr) {
                if (op.m_Type == TRACK_HAND_OVER_SAME)
                    op.m_Painter(element, direction, height, sequence);
                else
                    op.m_Painter(element, 0, height, 0);
            }
            // The span ends here even with a null painter. Ops placed before the hand-over have
            // already run for both forms.
            return;
        case TRACK_OP_ONLY_SEQUENCE:
            // This ends the whole run, not one op, so anything meant for every tile must stand
            // before it.
            if (sequence != int32_t(op.m_Segment))
                return;
            break;
        default: break;
        }
    }
}
