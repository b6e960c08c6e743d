#pragma once
// Ride types 57 and 58 share one table. Most tiles have a normal and an alternate form
// (byte 6 bit 2): the normal painter hands an element of the alternate form to its alternate
// painter (direction and sequence 0), which draws the tile's whole alternate form. The
// alternate form lays the track 24 higher from a block of its own and takes its segments
// before its column, so the column stands aside on a crossbeam.
//
// A tile of a form is data (Rt57Form): up to two layers, a column, segments, a tunnel and the
// general height. Tables write direction 0 and get directions 1-3 by the quarter turn: a point
// (x, y) goes to (y, 32 - x), segments move with it; tunnels are per direction.
#include <array>
#include <cstddef>

#include "game/paint/tracks/track_paint_op_list.h"

namespace rt57 {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int SUPPORT = 11;
constexpr int ALTERNATE_Z = 24;
// No column.
constexpr uint8_t COLUMN_NONE = 0xFF;

struct Layer {
    uint32_t m_Image = 0;  // 0: none
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_Box{};
    int8_t m_Z = 0;        // above the painter's height
    bool m_Plain = false;  // added by its own box, the sprite offset at the box's
    TrackPaintVariant m_Variant{};
    TrackPaintXY m_Offset{};  // the sprite's, of a layer added with a box
};

constexpr Layer layer(uint32_t image, TrackPaintXYZ length, TrackPaintBox box, int z = 0,
                      TrackPaintVariant variant = {}) {
    return {image, length, box, int8_t(z), false, variant};
}

// The layer turned n quarter turns.
constexpr Layer turn(Layer l, int n) {
    for (int i = 0; i < (n & 3); ++i) {
        l.m_Box = {l.m_Box.m_Y, 32 - l.m_Box.m_X - l.m_Length.m_X, l.m_Box.m_Z};
        l.m_Length = {l.m_Length.m_Y, l.m_Length.m_X, l.m_Length.m_Z};
    }
    return l;
}

// Segment s moves to TURNED[s] with each quarter turn.
constexpr int TURNED_SEGMENT[9] = {2, 0, 3, 1, 4, 6, 8, 5, 7};
constexpr int turn_segment(int s, int n) {
    for (int i = 0; i < (n & 3); ++i)
        s = TURNED_SEGMENT[s];
    return s;
}
constexpr uint16_t turn_segs(uint16_t mask, int n) {
    uint16_t out = 0;
    for (int s = 0; s < 9; ++s)
        if (mask & (1u << s))
            out = uint16_t(out | (1u << turn_segment(s, n)));
    return out;
}

// The wall a banked tile raises along its low edge: 1 thick at 27, along x or y.
constexpr Layer front(uint32_t image, int along_y, int height) {
    return along_y ? layer(image, {1, 32, int16_t(height)}, {27, 0, 0})
                   : layer(image, {32, 1, int16_t(height)}, {0, 27, 0});
}

struct Rt57Form {
    Layer m_Layers[2];
    uint8_t m_Column = COLUMN_NONE;  // TRACK_OP_METAL or TRACK_OP_METAL_ALTERNATE
    int8_t m_Segment = 4;
    int8_t m_ColumnZ = 0;
    int8_t m_Extension = 0;
    bool m_BlockFirst = false;  // the segments before the column (alternate forms)
    uint16_t m_Segments = 0;
    TrackPaintTunnel m_Tunnel;
    int16_t m_Top = 32;
};

template <size_t N>
constexpr void add_layer(TrackPaintOpList<N>& l, const Layer& s) {
    if (s.m_Image == 0)
        return;
    if (s.m_Plain)
        l.Add(track_op_sprite(T, s.m_Image, s.m_Z, {int16_t(s.m_Box.m_X), int16_t(s.m_Box.m_Y)}, s.m_Length,
                              s.m_Variant));
    else
        l.Add(track_op_box(T, s.m_Image, s.m_Z, s.m_Offset, s.m_Length, s.m_Box, s.m_Variant));
}

// The form's ops; a normal form of a tile of two forms hands over first.
constexpr List form_ops(const Rt57Form& f, TrackPainter alternate = nullptr, bool two_forms = false) {
    List l;
    if (two_forms)
        l.Add(track_op_hand_over(alternate));
    add_layer(l, f.m_Layers[0]);
    add_layer(l, f.m_Layers[1]);
    TrackPaintOp column = track_op_metal(f.m_Segment, SUPPORT, f.m_ColumnZ, f.m_Extension);
    if (f.m_Column != COLUMN_NONE)
        column.m_Op = f.m_Column;
    if (f.m_BlockFirst && f.m_Segments != 0)
        l.Add(track_op_block(f.m_Segments));
    if (f.m_Column != COLUMN_NONE)
        l.Add(column);
    if (!f.m_BlockFirst && f.m_Segments != 0)
        l.Add(track_op_block(f.m_Segments));
    track_add_tunnel(l, f.m_Tunnel);
    l.Add(track_op_general(f.m_Top));
    return l;
}

constexpr TrackPaintTunnel tunnel(int side, int type, int offset = 0) {
    return {int8_t(side), uint8_t(type), int8_t(offset)};
}

// A family's painters from BUILD(i, alternate) (i = direction x tiles + tile): the alternate
// painters first, then the normal ones handing over to theirs. A tile whose form says
// m_Single has one form and hands nothing over.
struct Rt57Tile {
    Rt57Form m_Normal;
    Rt57Form m_Alternate;
    bool m_Single = false;
};

template <auto TILE>
constexpr List tile_alternate_ops(int i) {
    return form_ops(TILE(i).m_Alternate);
}
template <auto TILE, size_t N>
constexpr auto TILE_ALTERNATES = track_list_painters<tile_alternate_ops<TILE>, N>();
template <auto TILE, size_t N>
constexpr List tile_normal_ops(int i) {
    const Rt57Tile t = TILE(i);
    return form_ops(t.m_Normal, TILE_ALTERNATES<TILE, N>[size_t(i)], !t.m_Single);
}
template <auto TILE, size_t N>
constexpr std::array<TrackPainter, N> tile_painters() {
    return track_list_painters<tile_normal_ops<TILE, N>, N>();
}

}  // namespace rt57
