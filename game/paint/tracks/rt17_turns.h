/*
 * Works out, at compile time, what each tile of ride type 17's turns, shifts, curves, diagonals
 * and tall-sprite pieces paints. For each group of pieces one function turns a type, a direction
 * and a sequence into a Tile, starting from the defaults and changing what differs. tile_ops then
 * turns that Tile into a list of paint operations in a fixed order. The templates ending in _ops
 * join the two steps: they take a single index, split it into direction and sequence, and are what
 * the ride type's table instantiates. No state is kept between tiles, so each one depends on its
 * arguments and the constant tables alone.
 */
#pragma once
// Ride type 17's seven-tile turns (level and rising), four-tile shifts and one-tile pieces
// with a tall sprite at the far edge, as painters the table in rt17_track.cpp reads.
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_ops.h"

namespace rt17 {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};
constexpr TrackPaintXYZ X_BOX = {32, 20, 2};
constexpr TrackPaintXYZ Y_BOX = {20, 32, 2};
constexpr TrackPaintBox X_AT = {0, 6, 0};
constexpr TrackPaintBox Y_AT = {6, 0, 0};
// An upright box one unit thick and 27 high, standing at 27 across the tile. TALL_X covers the
// whole of x at y 27, and TALL_Y the reverse.
constexpr TrackPaintXYZ TALL_X = {32, 1, 27};
constexpr TrackPaintXYZ TALL_Y = {1, 32, 27};
constexpr TrackPaintBox TALL_X_AT = {0, 27, 0};
constexpr TrackPaintBox TALL_Y_AT = {27, 0, 0};

// One tile: a sprite (boxed, or plain at its offset), perhaps a second boxed one, its wooden
// column, a tunnel, the segments it takes and the general height.
struct Tile {
    // Zero drops the first sprite, the anchor and the second sprite. The column hangs on m_Support
    // alone: sequence 1 of a quarter turn has a column and no sprite.
    uint32_t m_Image = 0;  // 0: no sprite, no column
    // A plain sprite is placed by m_Offset. Its m_At and m_Lift are not read.
    bool m_Plain = false;
    TrackPaintXY m_Offset{};  // of a plain sprite
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_At{};
    bool m_Anchor = false;  // after the first sprite
    uint32_t m_Second = 0;
    TrackPaintXY m_SecondOffset{};
    TrackPaintXYZ m_SecondLength{};
    TrackPaintBox m_SecondAt{};
    int m_Lift = 0;      // added to the first image with the lift
    int m_Support = -1;  // -1: no wooden column
    int m_Special = 0;
    bool m_WoodVariant = false;  // the column's other form, up to h + 16
    int m_WoodDz = 0;
    // Read only when m_Support is negative, so a wooden column wins if both are set.
    int m_MetalSegment = -1;  // a metal column instead: -1 none
    int m_MetalType = 0;
    int m_Extension = 0;
    // tile_ops hands this on for every tile, so the default value stands for a tile without a
    // tunnel.
    TrackPaintTunnel m_Tunnel{};
    bool m_TunnelLast = false;  // after the segments
    // The default takes the whole tile. Zero leaves the block operation out altogether.
    uint16_t m_Blocked = PAINT_SEGMENTS_ALL;
    uint16_t m_Raised = 0;  // left at the track's height after the others are taken
    int m_General = 32;
};

// The order of the steps is part of the result: sprites first, with the anchor between them, then
// the column, the tunnel and segments, and the general height last. With every option set, the
// list holds eight entries, the size List is given.
constexpr List tile_ops(const Tile& t) {
    List l;
    if (t.m_Image != 0) {
        if (t.m_Plain)
            l.Add(track_op_sprite(T, t.m_Image, 0, t.m_Offset, t.m_Length));
        else
            l.Add(track_op_box(T, t.m_Image, 0, t.m_Offset, t.m_Length, t.m_At,
                               t.m_Lift != 0 ? track_lift(t.m_Lift) : TrackPaintVariant{}));
        if (t.m_Anchor)
            l.Add(track_op_anchor());
        if (t.m_Second != 0)
            l.Add(track_op_box(T, t.m_Second, 0, t.m_SecondOffset, t.m_SecondLength, t.m_SecondAt));
    }
    if (t.m_Support >= 0)
        l.Add(t.m_WoodVariant ? track_op_wooden_variant(t.m_Support, t.m_Special, t.m_WoodDz)
                              : track_op_wooden(t.m_Support, t.m_Special, t.m_WoodDz));
    else if (t.m_MetalSegment >= 0)
        l.Add(track_op_metal(t.m_MetalSegment, t.m_MetalType, 0, t.m_Extension));
    // m_TunnelLast moves the tunnel behind the segment operations. The two tests are opposites, so
    // the tunnel is handed on exactly once.
    if (!t.m_TunnelLast)
        track_add_tunnel(l, t.m_Tunnel);
    if (t.m_Blocked != 0)
        l.Add(track_op_block(t.m_Blocked));
    if (t.m_Raised != 0)
        l.Add(track_op_segments(t.m_Raised, 0));
    if (t.m_TunnelLast)
        track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}

// Clears one bit: all_but(3) is the full mask without 0x8. The cast brings the promoted result
// back to 16 bits.
constexpr uint16_t all_but(int s) { return uint16_t(PAINT_SEGMENTS_ALL & ~(1u << s)); }

// ---- Seven-tile turns (types 17, 23, 35, 37; 16, 22, 36, 34 through them) ----------------------

enum Turn { LEVEL_17, LEVEL_23, RISING_35, RISING_37 };

struct TurnPart {
    bool m_Plain;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_At;
    int m_Support;
};
// The part tiles (sequences 2, 3, 5) by direction.
constexpr TurnPart TURN_PARTS[3][4] = {
    {{false, {32, 16, 2}, {0, 16, 0}, 10},
     {false, {16, 32, 2}, {16, 0, 0}, 11},
     {true, {32, 16, 2}, {}, 8},
     {true, {16, 32, 2}, {}, 9}},
    {{true, {16, 16, 2}, {}, 8},
     {false, {16, 16, 2}, {0, 16, 0}, 9},
     {false, {16, 16, 2}, {16, 16, 0}, 10},
     {false, {16, 16, 2}, {16, 0, 0}, 11}},
    {{false, {16, 32, 2}, {16, 0, 0}, 10},
     {true, {32, 16, 2}, {}, 11},
     {true, {16, 32, 2}, {}, 8},
     {false, {32, 16, 2}, {0, 16, 0}, 9}},
};
constexpr uint16_t TURN_EDGE[4] = {track_segs(0, 5, 6), track_segs(2, 6, 8), track_segs(3, 7, 8), track_segs(1, 5, 6)};
// Rows are sequences 2, 3 and 5. The last row is the first one turned by a direction: sequence 5
// in direction 0 takes what sequence 2 takes in direction 1.
constexpr uint16_t TURN_BLOCKED[3][4] = {
    {track_segs(2, 3, 4, 6, 7, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(0, 1, 4, 5, 6, 7),
     track_segs(0, 2, 4, 5, 6, 8)},
    {all_but(3), all_but(1), all_but(0), all_but(2)},
    {track_segs(1, 3, 4, 5, 7, 8), track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 2, 4, 5, 6, 8),
     track_segs(2, 3, 4, 6, 7, 8)},
};

constexpr Tile turn_tile(Turn turn, int d, int s) {
    const bool rising = turn == RISING_35 || turn == RISING_37;
    Tile t;
    t.m_General = rising ? (s == 3 ? 64 : 72) : 32;
    // These two sequences draw nothing and have no column or tunnel. They only take segments and
    // set the general height.
    if (s == 1 || s == 4) {
        t.m_Blocked = TURN_EDGE[d];
        return t;
    }
    // Packs the five drawn sequences 0, 2, 3, 5 and 6 into 0 to 4, the order of the images within
    // a direction.
    const int i = s == 0 ? 0 : s == 2 ? 1 : s == 3 ? 2 : s == 5 ? 3 : 4;
    switch (turn) {
    case LEVEL_17: t.m_Image = uint32_t(0x4ED9 + 5 * d + i); break;
    case LEVEL_23: t.m_Image = uint32_t(0x4EED + 5 * d + i); break;
    case RISING_35: t.m_Image = uint32_t(0x4F2D + 5 * d + i); break;
    // The images run backwards through the turn and one direction back. Direction 0, sequence 0
    // gives 0x4F41 + 5 * 3 + 4 = 0x4F54, the last of the twenty, and direction 1, sequence 6 gives
    // the first, 0x4F41.
    case RISING_37: t.m_Image = uint32_t(0x4F41 + 5 * ((d + 3) & 3) + (4 - i)); break;
    }
    if (s == 0 || s == 6) {
        // Whole tiles: along x where sequence 0 of an even direction or 6 of an odd one lies.
        const bool along_x = (s == 0) == ((d & 1) == 0);
        t.m_Length = along_x ? X_BOX : Y_BOX;
        t.m_At = along_x ? X_AT : Y_AT;
        // Rising turns widen the whole tile's box from 20 to 27 across and start it 2 in instead
        // of 6.
        if (rising) {
            t.m_Length = along_x ? TrackPaintXYZ{32, 27, 2} : TrackPaintXYZ{27, 32, 2};
            t.m_At = along_x ? TrackPaintBox{0, 2, 0} : TrackPaintBox{2, 0, 0};
        }
        t.m_Support = along_x ? 6 : 7;
        // Uses the special pieces 9 to 12 that SLOPE_4 takes by direction. The end of the turn
        // faces one direction on, so direction 3 has 12 at the start and wraps to 9 at sequence 6.
        if (turn == RISING_35)
            t.m_Special = 9 + ((d + (s == 6)) & 3);
        // A falling end is a rising one seen from behind, hence two directions on: direction 0 has
        // 9 + 2 = 11 at its start and 9 + 3 = 12 at its end, which itself faces one on.
        if (turn == RISING_37)
            t.m_Special = 9 + ((d + (s == 6 ? 3 : 2)) & 3);
        // Direction 0 has a tunnel at both ends, direction 1 only at its end, direction 3 only at
        // its start and direction 2 none. Side 1 goes to the ends that run along y.
        const bool tunnel = (d == 0 && s == 0) || (d == 0 && s == 6) || (d == 1 && s == 6) || (d == 3 && s == 0);
        if (tunnel) {
            const int side = (d == 0 && s == 6) || (d == 3 && s == 0) ? 1 : 0;
            const bool low = s == 0;  // the turn's start
            int type = 6, offset = 0;
            if (turn == RISING_35) {
                type = low ? 7 : 8;
                offset = low ? -8 : 8;
            } else if (turn == RISING_37) {
                type = low ? 8 : 7;
                offset = low ? 8 : -8;
            }
            t.m_Tunnel = {int8_t(side), uint8_t(type), int8_t(offset)};
        }
    } else {
        const int part = s == 2 ? 0 : s == 3 ? 1 : 2;
        const TurnPart& p = TURN_PARTS[part][d];
        // Rising turns use a boxed sprite even where the table says plain, and those entries then
        // sit at 0, 0, 0.
        t.m_Plain = p.m_Plain && !rising;
        t.m_Length = p.m_Length;
        t.m_At = p.m_At;
        t.m_Support = p.m_Support;
        t.m_Blocked = TURN_BLOCKED[part][d];
    }
    if (turn == LEVEL_23) {
        // Type 23 lifts its far direction's part tiles over the track beside and stands its
        // whole tiles at the far edge.
        if (d == 1 && s == 6) {
            // The extra sprites follow the type's twenty images, which end at 0x4F00: here 0x4EF6
            // + 11 = 0x4F01, and in direction 3 0x4EFC + 6 = 0x4F02.
            t.m_Second = t.m_Image + 11;
            t.m_SecondLength = TALL_X;
            t.m_SecondAt = TALL_X_AT;
        } else if (d == 3 && s == 0) {
            t.m_Second = t.m_Image + 6;
            t.m_SecondLength = TALL_Y;
            t.m_SecondAt = TALL_Y_AT;
        } else if (d == 2) {
            // Sequences 2 and 5 are plain in this direction, and tile_ops would ignore the raised
            // positions set below if that stayed.
            t.m_Plain = false;
            if (s == 0) {
                t.m_Length = TALL_X;
                t.m_At = TALL_X_AT;
            } else if (s == 6) {
                t.m_Length = TALL_Y;
                t.m_At = TALL_Y_AT;
            } else if (s == 2) {
                t.m_At = {0, 0, 27};
            } else if (s == 3) {
                t.m_At = {16, 16, 27};
            } else {
                t.m_At = {0, 0, 27};
            }
        }
    }
    return t;
}

// The index is 7 * direction + sequence: 20 is direction 2, sequence 6.
template <Turn TURN>
constexpr List turn_ops(int i) {
    return tile_ops(turn_tile(TURN, i / 7, i % 7));
}

// ---- Four-tile shifts (types 38, 39): directions 0 and 1 ------------------------------------------

constexpr Tile shift_tile(bool type_39, int d, int s) {
    Tile t;
    const bool y = d & 1;
    t.m_Image = uint32_t((type_39 ? 0x4F5D : 0x4F55) + 4 * d + s);
    if (s == 0 || s == 3) {
        t.m_Length = y ? Y_BOX : X_BOX;
        t.m_At = y ? Y_AT : X_AT;
        t.m_Support = y ? 7 : 6;
        if ((d == 0 && s == 0) || (d == 1 && s == 3))
            t.m_Tunnel = {int8_t(y), 6, 0};
        return t;
    }
    // The part tiles: offset at the tile's edge or 6 in; which comes first turns with the type.
    const bool inset = (s == 2) != type_39;
    // In type 38 sequence 1 lies at the edge and sequence 2 is inset; type 39 has them the other
    // way round. The box is 26 across, so it covers 0 to 26 or 6 to 32.
    t.m_Plain = !inset;
    t.m_Length = y ? TrackPaintXYZ{26, 32, 2} : TrackPaintXYZ{32, 26, 2};
    t.m_At = inset ? (y ? TrackPaintBox{6, 0, 0} : TrackPaintBox{0, 6, 0}) : TrackPaintBox{};
    const uint16_t near = y ? track_segs(0, 2, 4, 5, 6, 8) : track_segs(0, 1, 4, 5, 6, 7);
    const uint16_t far = y ? track_segs(1, 3, 4, 5, 7, 8) : track_segs(2, 3, 4, 6, 7, 8);
    t.m_Blocked = inset ? far : near;
    // Direction 1 is direction 0 moved one on within 8 to 11, with 11 wrapping to 8. Inset type 38
    // goes from 9 to 10, and at the edge from 11 to 8.
    if (!y)
        t.m_Support = inset ? (type_39 ? 10 : 9) : (type_39 ? 8 : 11);
    else
        t.m_Support = inset ? (type_39 ? 11 : 10) : (type_39 ? 9 : 8);
    return t;
}
template <bool TYPE_39>
constexpr List shift_ops(int i) {
    return tile_ops(shift_tile(TYPE_39, i / 4, i % 4));
}

// ---- One-tile pieces with a tall sprite (types 18, 19, 32; 24 to 27) ------------------------------

constexpr Tile tall_level(int type, int d) {
    const bool y = d & 1;
    Tile t;
    t.m_Length = y ? Y_BOX : X_BOX;
    t.m_At = y ? Y_AT : X_AT;
    t.m_Support = y ? 7 : 6;
    t.m_Tunnel = {int8_t(y), 6, 0};
    // Types 18 and 19 have four track images each, 0x4EB1 to 0x4EB8, and the tall ones come after
    // both. Type 18 adds 8 to reach 0x4EB9 and 0x4EBA; type 19 adds 4 from directions 2 and 3 to
    // reach 0x4EBB and 0x4EBC.
    if (type == 18) {
        t.m_Image = uint32_t(0x4EB1 + d);
        if (d < 2)
            t.m_Second = t.m_Image + 8;
    } else if (type == 19) {
        t.m_Image = uint32_t(0x4EB5 + d);
        if (d >= 2)
            t.m_Second = t.m_Image + 4;
    } else {
        t.m_Image = uint32_t(0x4ED5 + d);
        // There is no second sprite here: in directions 0 and 1 the track sprite itself takes the
        // tall box.
        if (d < 2) {
            t.m_Length = y ? TALL_Y : TALL_X;
            t.m_At = y ? TALL_Y_AT : TALL_X_AT;
        }
    }
    t.m_SecondLength = y ? TALL_Y : TALL_X;
    t.m_SecondAt = y ? TALL_Y_AT : TALL_X_AT;
    return t;
}
template <int TYPE>
constexpr List tall_level_ops(int d) {
    return tile_ops(tall_level(TYPE, d));
}

constexpr Tile tall_slope(int type, int d) {
    const bool y = d & 1;
    const bool right = d == 1 || d == 2;
    const bool gentle = type == 24 || type == 25;
    Tile t;
    // Each type has six images, four for the track and two tall ones. Type 25 in direction 2 draws
    // 0x4EC5 and adds 2 for its tall sprite, 0x4EC7, because its pair belongs to directions 2 and
    // 3.
    t.m_Image = uint32_t(0x4EBD + 6 * (type - 24) + d);
    t.m_Length = y ? Y_BOX : X_BOX;
    t.m_At = y ? Y_AT : X_AT;
    t.m_Anchor = right;
    const bool second = (type == 24 || type == 26) ? d < 2 : d >= 2;
    if (second) {
        t.m_Second = t.m_Image + ((type == 24 || type == 26) ? 4 : 2);
        t.m_SecondLength = y ? TrackPaintXYZ{1, 32, 35} : TrackPaintXYZ{32, 1, 35};
        t.m_SecondAt = y ? TALL_Y_AT : TALL_X_AT;
    }
    t.m_Support = y ? 7 : 6;
    // The special pieces, tunnels and general heights match SLOPE_6 for the gentle types and
    // SLOPE_9 for the others, so a change to one belongs in both places.
    t.m_Special = (gentle ? 1 : 5) + d;
    if (gentle)
        t.m_Tunnel = right ? TrackPaintTunnel{int8_t(y), 8, 0} : TrackPaintTunnel{int8_t(y), 6, 0};
    else
        t.m_Tunnel = right ? TrackPaintTunnel{int8_t(y), 14, 8} : TrackPaintTunnel{int8_t(y), 6, -8};
    t.m_General = gentle ? 48 : 40;
    return t;
}
template <int TYPE>
constexpr List tall_slope_ops(int d) {
    return tile_ops(tall_slope(TYPE, d));
}

// ---- Quarter turns over 2 x 2 (types 43, 45, 47, 49; 42, 44, 48, 46 through them) ------------

enum Quarter { LEVEL_43, LEVEL_45, CLIMB_47, DESCENT_49 };

// The corner tile's quarter (sequence 2) by direction.
constexpr uint16_t QUARTER_CORNER[4] = {track_segs(3, 4, 7, 8), track_segs(1, 4, 5, 7), track_segs(0, 4, 5, 6),
                                        track_segs(2, 4, 6, 8)};
constexpr TrackPaintBox QUARTER_CORNER_AT[4] = {{16, 16, 0}, {16, 0, 0}, {0, 0, 0}, {0, 16, 0}};

constexpr Tile quarter_tile(Quarter q, int d, int s) {
    const bool level = q == LEVEL_43 || q == LEVEL_45;
    Tile t;
    // Set before the early returns so that it holds for all four sequences.
    t.m_TunnelLast = true;
    t.m_General = level ? 32 : (s == 1 || s == 2) ? 56 : 72;
    if (s == 1) {
        t.m_Support = 8 + d;
        // Sequence 1 has only a column and the general height; zero keeps tile_ops from taking any
        // segments.
        t.m_Blocked = 0;
        return t;
    }
    if (s == 2) {
        t.m_Blocked = QUARTER_CORNER[d];
        // The sloped quarters draw nothing on the corner tile but still take its segments.
        if (level) {
            t.m_Image = uint32_t((q == LEVEL_43 ? 0x4F03 : 0x4F0F) + 3 * d + 1);
            t.m_Length = {16, 16, 2};
            t.m_At = QUARTER_CORNER_AT[d];
            t.m_Plain = q == LEVEL_43 && d == 2;
            if (q == LEVEL_45 && d == 2)
                t.m_At = {0, 0, 27};
        }
        return t;
    }
    const bool along_x = (s == 0) == ((d & 1) == 0);
    t.m_Support = 8 + ((d + 2) & 3);
    if (q == DESCENT_49 && d == 3 && s == 3)
        t.m_Support = 3;
    if (d == 1 && s == 0)
        t.m_Blocked = uint16_t(PAINT_SEGMENTS_ALL & ~PAINT_SEGMENT_EDGE_7);
    // Sequences 1 and 2 have returned by now, so direction 0 means both of its ends.
    const bool tunnel = (d == 0) || (d == 1 && s == 3) || (d == 3 && s == 0);
    if (tunnel) {
        const int8_t side = (d == 0 && s == 3) || (d == 3 && s == 0) ? 1 : 0;
        // The sloped turns' lower end takes type 7 at -8, the higher type 8 at +8.
        const bool low = (s == 0) == (q == CLIMB_47);
        // Sequence 0 is the lower end of the climb and the higher end of the descent, so CLIMB_47
        // starts with type 7 at -8 and DESCENT_49 with type 8 at +8.
        t.m_Tunnel = level ? TrackPaintTunnel{side, 6, 0}
                     : low ? TrackPaintTunnel{side, 7, -8}
                           : TrackPaintTunnel{side, 8, 8};
    }
    if (level) {
        t.m_Image = uint32_t((q == LEVEL_43 ? 0x4F03 : 0x4F0F) + 3 * d + (s == 0 ? 0 : 2));
        t.m_Length = along_x ? X_BOX : Y_BOX;
        t.m_At = along_x ? X_AT : Y_AT;
        if (q == LEVEL_45) {
            if (d == 2) {
                t.m_Length = along_x ? TALL_X : TALL_Y;
                t.m_At = along_x ? TALL_X_AT : TALL_Y_AT;
            } else if (d == 1 && s == 3) {
                // The two tall images follow the type's twelve, 0x4F0F to 0x4F1A.
                t.m_Second = 0x4F1B;
                t.m_SecondLength = TALL_X;
                t.m_SecondAt = TALL_X_AT;
            } else if (d == 3 && s == 0) {
                t.m_Second = 0x4F1C;
                t.m_SecondLength = TALL_Y;
                t.m_SecondAt = TALL_Y_AT;
            }
        }
    } else {
        t.m_Image = uint32_t((q == CLIMB_47 ? 0x4F1D : 0x4F25) + 2 * d + (s == 0 ? 0 : 1));
        t.m_Plain = true;
        // A plain sprite has no use for m_At, so the 6 units across the track go into the offset
        // instead.
        t.m_Offset = along_x ? TrackPaintXY{0, 6} : TrackPaintXY{6, 0};
        t.m_Length = along_x ? X_BOX : Y_BOX;
    }
    return t;
}
template <Quarter Q>
constexpr List quarter_ops(int i) {
    return tile_ops(quarter_tile(Q, i / 4, i % 4));
}

// ---- Five-tile curves between straight and diagonal track (types 133, 134, 137, 138) ------------

struct CurveBox {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_At;
};
constexpr CurveBox WHOLE = {{32, 32, 2}, {0, 0, 0}};
// By direction and drawn tile (sequences 0, 1, 2, 4).
constexpr CurveBox CURVE_133[4][4] = {
    {WHOLE, {{32, 16, 2}, {0, 0, 0}}, {{16, 16, 2}, {0, 16, 0}}, {{16, 16, 2}, {16, 16, 0}}},
    {WHOLE, {{16, 34, 2}, {0, 0, 0}}, {{16, 16, 2}, {16, 16, 0}}, {{18, 16, 2}, {16, 0, 0}}},
    {WHOLE, {{32, 16, 2}, {0, 16, 0}}, {{16, 16, 2}, {16, 0, 0}}, {{16, 16, 2}, {0, 0, 0}}},
    {WHOLE, {{16, 32, 2}, {16, 0, 0}}, {{16, 16, 2}, {0, 0, 0}}, {{16, 16, 2}, {0, 16, 0}}},
};
constexpr CurveBox CURVE_134[4][4] = {
    {WHOLE, {{32, 16, 2}, {0, 16, 0}}, {{16, 16, 2}, {0, 0, 0}}, {{16, 16, 2}, {16, 0, 0}}},
    {WHOLE, {{16, 32, 2}, {16, 0, 0}}, {{16, 16, 2}, {0, 16, 0}}, {{16, 16, 2}, {0, 0, 0}}},
    {WHOLE, {{34, 16, 2}, {0, 0, 0}}, {{28, 28, 2}, {4, 4, 0}}, {{16, 18, 2}, {0, 16, 0}}},
    {WHOLE, {{16, 32, 2}, {0, 0, 0}}, {{16, 16, 2}, {16, 0, 0}}, {{16, 16, 2}, {16, 16, 0}}},
};

constexpr Tile curve_tile(int type, int d, int s) {
    const bool right = type == 134 || type == 138;
    const bool tall = type == 137 || type == 138;
    Tile t;
    // Sequence 3 draws nothing, but it still gets a column below and takes the whole tile.
    if (s != 3) {
        const int k = s == 4 ? 3 : s;
        // Each type has 16 images, four drawn tiles in four directions, with sequence 4 stored as
        // the fourth. Type 137, direction 1, sequence 4 gives 0x502B + 4 + 3 = 0x5032.
        const uint32_t base = type == 133 ? 0x500B : type == 134 ? 0x4FFB : type == 137 ? 0x502B : 0x501B;
        CurveBox b = (right ? CURVE_134 : CURVE_133)[d][k];
        // The second shape's far directions: the whole tile stands at the edge, and in one of
        // them the part tiles lie one unit thick 27 up.
        const int lifted = right ? 2 : 1;
        if (tall && s == 0 && (d == lifted || d == (right ? 3 : 0))) {
            const bool along_x = right ? d == 2 : d == 0;
            b = {along_x ? TALL_X : TALL_Y, along_x ? TALL_X_AT : TALL_Y_AT};
        } else if (tall && s != 0 && d == lifted) {
            // b is a copy, so raising the box here leaves the table that the flat types share as
            // it was.
            b.m_Length.m_Z = 1;
            b.m_At.m_Z = 27;
        }
        t.m_Image = base + uint32_t(4 * d + k);
        t.m_Length = b.m_Length;
        t.m_At = b.m_At;
    }
    if (s <= 1)
        t.m_Support = 6 + (d & 1);
    else if (s == 2)
        t.m_Support = 8 + (right ? d : (d + 1) & 3);
    else if (s == 3)
        t.m_Support = 8 + ((d + (right ? 2 : 3)) & 3);
    // Only the straight end can have a tunnel, and only in directions 0 and 3, the latter on side
    // 1.
    if (s == 0 && (d == 0 || d == 3))
        t.m_Tunnel = {int8_t(d == 3), 6, 0};
    return t;
}
template <int TYPE>
constexpr List curve_ops(int i) {
    return tile_ops(curve_tile(TYPE, i / 5, i % 5));
}

// ---- Diagonal pieces, track types 141 to 153 ------------------------------------------------------

struct Diagonal {
    uint32_t m_Base;
    // Added to the direction to pick the image, so two types can share four images: type 153 in
    // direction 0 draws 0x4FB3, the one type 144 draws in direction 2.
    int m_Turn;
    // With the lift, the sixteen images from 0x4FAD move on by 28 to 0x4FC9 to 0x4FD8, past the
    // steeper ones that have no lift form.
    bool m_Lift;
    bool m_Variant;  // the column's other form at h + 16
    int m_General;
};
constexpr Diagonal diagonal_member(int type) {
    switch (type) {
    case 141: return {0x4FAD, 0, true, false, 32};
    case 144: return {0x4FB1, 0, true, false, 48};
    case 153: return {0x4FB1, 2, true, false, 48};
    case 147: return {0x4FB5, 0, true, true, 56};
    case 150: return {0x4FB5, 2, true, true, 56};
    case 142: return {0x4FB9, 0, true, true, 56};
    case 148: return {0x4FB9, 2, true, true, 56};
    case 145: return {0x4FBD, 0, false, true, 72};
    case 152: return {0x4FBD, 2, false, true, 72};
    case 146: return {0x4FC1, 0, false, true, 72};
    case 151: return {0x4FC1, 2, false, true, 72};
    case 143: return {0x4FC5, 0, false, true, 104};
    default: return {0x4FC5, 2, false, true, 104};  // 149
    }
}
// The tile that draws the sprite, by direction.
constexpr int DIAGONAL_SPRITE_TILE[4] = {1, 3, 2, 0};

constexpr Tile diagonal_tile(int type, int d, int s) {
    const Diagonal m = diagonal_member(type);
    Tile t;
    t.m_General = type == 150 && d == 0 && s == 0 ? 48 : m.m_General;
    if (s == DIAGONAL_SPRITE_TILE[d]) {
        t.m_Image = m.m_Base + uint32_t((d + m.m_Turn) & 3);
        // The one sprite serves all four tiles, so it and its box start 16 before the drawing
        // tile's origin on both axes.
        t.m_Offset = {-16, -16};
        t.m_Length = {32, 32, 2};
        t.m_At = {-16, -16, 0};
        // Testing the image catches both types that share it: 146 in direction 1 and 151 in
        // direction 3, where (3 + 2) & 3 is also 1.
        if (t.m_Image == 0x4FC2) {
            t.m_Length = {16, 16, 2};
            t.m_At = {0, 0, 0};
        }
        t.m_Lift = m.m_Lift ? 28 : 0;
    }
    // Only the two middle tiles have columns, at opposite places: direction 3 gives 11 for tile 1
    // and 9 for tile 2.
    if (s == 1 || s == 2) {
        t.m_Support = s == 1 ? 8 + d : 8 + ((d + 2) & 3);
        t.m_WoodVariant = m.m_Variant;
        t.m_WoodDz = m.m_Variant ? 16 : 0;
    }
    return t;
}
template <int TYPE>
constexpr List diagonal_ops(int i) {
    return tile_ops(diagonal_tile(TYPE, i / 4, i % 4));
}

// ---- Diagonal pieces, track types 158 to 171 ------------------------------------------------------

struct Bank {
    uint32_t m_Base;
    // A type with a top has five images, the top being the fifth. It is 4 on from direction 0 or 2
    // on from direction 2: 0x4FDD + 4 = 0x4FE1 and 0x4FE4 + 2 = 0x4FE6.
    int m_TopWith;  // the direction whose sprite has a top: 0, 2, or -1 none
    int m_TopZ;
    bool m_Variant;
    int m_General;
};
// The base types; their reverses draw direction d, tile s as the base's d + 2, tile 3 - s.
constexpr int bank_base(int type) {
    switch (type) {
    case 161: return 158;
    case 160: return 159;
    case 169: return 162;
    case 168: return 163;
    case 167: return 164;
    case 166: return 165;
    case 171: return 170;
    default: return type;
    }
}
constexpr Bank bank_member(int base) {
    switch (base) {
    case 158: return {0x4FDD, 0, 27, false, 32};
    case 159: return {0x4FE2, 2, 27, false, 32};
    case 162: return {0x4FF1, 0, 35, false, 48};
    case 163: return {0x4FF6, 2, 35, false, 48};
    case 164: return {0x4FE7, 0, 35, true, 56};
    case 165: return {0x4FEC, 2, 35, true, 56};
    default: return {0x4FD9, -1, 0, false, 32};  // 170
    }
}
// Type 170's quarter of each tile, by direction and tile.
constexpr uint16_t BANK_QUARTERS[4][4] = {
    {track_segs(2, 4, 6, 8), track_segs(0, 4, 5, 6), track_segs(3, 4, 7, 8), track_segs(1, 4, 5, 7)},
    {track_segs(3, 4, 7, 8), track_segs(2, 4, 6, 8), track_segs(1, 4, 5, 7), track_segs(0, 4, 5, 6)},
    {track_segs(1, 4, 5, 7), track_segs(3, 4, 7, 8), track_segs(0, 4, 5, 6), track_segs(2, 4, 6, 8)},
    {track_segs(0, 4, 5, 6), track_segs(1, 4, 5, 7), track_segs(2, 4, 6, 8), track_segs(3, 4, 7, 8)},
};

constexpr Tile bank_tile(int type, int d, int s) {
    const int base = bank_base(type);
    const bool reverse = base != type;
    // Type 161 in direction 1, tile 3 becomes type 158 in direction 3, tile 0. That is the drawing
    // tile, and it shows 0x4FDD + 3 = 0x4FE0.
    const int bd = reverse ? (d + 2) & 3 : d;
    const int bs = reverse ? 3 - s : s;
    const Bank m = bank_member(base);
    Tile t;
    t.m_General = m.m_General;
    if ((type == 166 || type == 167) && d == 0 && s == 0)
        t.m_General = 48;
    // Types 170 and 171 take a quarter of each tile; the others keep the default, the whole tile.
    if (base == 170)
        t.m_Blocked = BANK_QUARTERS[bd][bs];
    if (bs == DIAGONAL_SPRITE_TILE[bd]) {
        t.m_Image = m.m_Base + uint32_t(bd);
        t.m_Offset = {-16, -16};
        // The casts are needed because braces refuse to narrow an int that isn't a constant.
        t.m_Length = {32, 32, int16_t(base == 170 ? 4 : 2)};
        t.m_At = {-16, -16, 0};
        if (base == 170 && bd == 0) {
            t.m_Length = {32, 32, 1};
            t.m_At = {-16, -16, 27};
        }
        if (bd == m.m_TopWith) {
            t.m_Second = t.m_Image + (m.m_TopWith == 0 ? 4 : 2);
            t.m_SecondOffset = {-16, -16};
            t.m_SecondLength = {32, 32, 1};
            t.m_SecondAt = {-16, -16, int16_t(m.m_TopZ)};
        }
    }
    // Turning both direction and tile cancels out for the columns. Type 161 in direction 0, tile 1
    // becomes direction 2, tile 2, which gives 8 + ((2 + 2) & 3) = 8, the same place type 158 has
    // there.
    if (bs == 1 || bs == 2) {
        t.m_Support = bs == 1 ? 8 + bd : 8 + ((bd + 2) & 3);
        t.m_WoodVariant = m.m_Variant;
        t.m_WoodDz = m.m_Variant ? 16 : 0;
    }
    return t;
}
template <int TYPE>
constexpr List bank_ops(int i) {
    return tile_ops(bank_tile(TYPE, i / 4, i % 4));
}

}  // namespace rt17
