#pragma once
// Ride types 62 and 64: one tile of a multi-tile piece in both forms. Upright: the track at the
// element's height, the centre column (end tiles), the segments, the tunnel. Alternate: the
// track 24 higher, the segments (one more on the end tiles), then the column reaching past the
// track, the same tunnel. Tiles without track raise the general height alone in either form.
#include <array>
#include <cstddef>

#include "game/paint/tracks/track_paint_op_list.h"

namespace rt62 {

using TileList = TrackPaintOpList<8>;
constexpr int TILE_SUPPORT = 11;
constexpr int TILE_ALTERNATE_Z = 24;

struct TileSprite {
    uint32_t m_Image;  // 0: none
    bool m_Plain;      // added unsorted by its own box (from the offset), else boxed
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Z = 0;      // above the form's height
    int16_t m_Lift = 0;  // the lift's sprite this far on
};

struct Tile {
    bool m_Track;
    TileSprite m_Upright[2];
    bool m_Column;
    int8_t m_Extension;
    int8_t m_ColumnSegment = 4;
    uint16_t m_Segments;
    uint16_t m_AlternateExtra;  // taken as well in the alternate form
    TrackPaintTunnel m_Tunnel;
    int16_t m_Top;
    TileSprite m_Alternate;
    int8_t m_AlternateColumnZ;
};

constexpr Tile tile_inner(int top) {
    Tile t{};
    t.m_Top = int16_t(top);
    return t;
}
constexpr TileSprite tile_box(uint32_t image, TrackPaintXYZ length, TrackPaintBox box) {
    return {image, false, {0, 0}, length, box};
}
constexpr TileSprite tile_plain(uint32_t image, TrackPaintXY offset, TrackPaintXYZ length) {
    return {image, true, offset, length, {}};
}

template <size_t N>
constexpr void tile_add_sprite(TrackPaintOpList<N>& l, const TileSprite& s, int dz) {
    if (s.m_Image == 0)
        return;
    const TrackPaintVariant v = s.m_Lift != 0 ? track_lift(s.m_Lift) : TrackPaintVariant{};
    if (s.m_Plain)
        l.Add(track_op_sprite(TRACK_COLOUR_T, s.m_Image, dz + s.m_Z, s.m_Offset, s.m_Length, v));
    else
        l.Add(track_op_box(TRACK_COLOUR_T, s.m_Image, dz + s.m_Z, s.m_Offset, s.m_Length, s.m_Box, v));
}

// A tile without track may still take segments the track passes over; it serves both forms.
template <size_t N>
constexpr void tile_add_trackless(TrackPaintOpList<N>& l, const Tile& t) {
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    l.Add(track_op_general(t.m_Top));
}

constexpr TileList tile_alternate(const Tile& t) {
    TileList l;
    if (!t.m_Track) {
        tile_add_trackless(l, t);
        return l;
    }
    tile_add_sprite(l, t.m_Alternate, TILE_ALTERNATE_Z);
    l.Add(track_op_block(uint16_t(t.m_Segments | t.m_AlternateExtra)));
    if (t.m_Column)
        l.Add(track_op_metal(t.m_ColumnSegment, TILE_SUPPORT, t.m_AlternateColumnZ));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_Top));
    return l;
}

// A piece of one form only hands nothing over.
constexpr TileList tile_upright(const Tile& t, TrackPainter alternate, bool two_forms = true) {
    TileList l;
    if (!t.m_Track) {
        tile_add_trackless(l, t);
        return l;
    }
    if (two_forms)
        l.Add(track_op_hand_over(alternate));
    tile_add_sprite(l, t.m_Upright[0], 0);
    tile_add_sprite(l, t.m_Upright[1], 0);
    if (t.m_Column)
        l.Add(track_op_metal(t.m_ColumnSegment, TILE_SUPPORT, 0, t.m_Extension));
    l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_Top));
    return l;
}

// A family's painters from its tile function (index d x tiles + s): the upright ones, each
// handing the alternate form to its own alternate painter.
template <auto TILE>
constexpr TileList tile_alternate_of(int i) {
    return tile_alternate(TILE(i));
}
template <auto TILE, size_t N>
constexpr auto TILE_ALTERNATES = track_list_painters<tile_alternate_of<TILE>, N>();
template <auto TILE, size_t N>
constexpr TileList tile_upright_of(int i) {
    return tile_upright(TILE(i), TILE_ALTERNATES<TILE, N>[size_t(i)]);
}
template <auto TILE, size_t N>
constexpr std::array<TrackPainter, N> tile_painters() {
    return track_list_painters<tile_upright_of<TILE, N>, N>();
}
template <auto TILE>
constexpr TileList tile_single_of(int i) {
    return tile_upright(TILE(i), nullptr, false);
}

// The geometry of a track tile in the flat box of a turn, and its segments: the shape the
// families share between their sprite sets.
struct TileShape {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint16_t m_Segments;
    uint16_t m_AlternateExtra;  // end tiles: the alternate form's one more segment; 0 inner tiles
    int8_t m_Tunnel;            // side; -1: none
};
constexpr TileShape shape_end(int lx, int ly, int bx, int by, uint16_t segments, int extra, int tunnel = -1) {
    return {{int16_t(lx), int16_t(ly), 4}, {bx, by, 0}, segments, track_segs(extra), int8_t(tunnel)};
}
constexpr TileShape shape_mid(int lx, int ly, int bx, int by, uint16_t segments) {
    return {{int16_t(lx), int16_t(ly), 4}, {bx, by, 0}, segments, 0, -1};
}
constexpr TileShape SHAPE_INNER = {{0, 0, 0}, {}, 0, 0, -2};

}  // namespace rt62
