#pragma once
// One tile of a piece as the tables of the tracked ride types give it: up to two sprites
// (boxed or plain), the segments the tile takes, one metal support, up to two tunnels and
// the general support height. track_tile_ops makes its span, in the order the painters
// keep: the sprites, the segments, the support, the tunnels, the height. A support asked for
// after its segment is taken stands aside on a crossbeam; one marked first is drawn before
// the segments are taken and stands on the segment as the land left it.
//
//   constexpr TrackPieceTile TURN[16] = {...};        // direction-major, one per tile
//   constexpr auto TURN_PAINTERS = track_tile_painters<TURN>();
//   track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_PAINTERS),
#include <array>
#include <cstddef>
#include <iterator>

#include "game/paint/tracks/track_paint_op_list.h"

enum : uint8_t {
    TRACK_TILE_NONE,    // no sprite
    TRACK_TILE_BOX,     // paint_add_sprite_box
    TRACK_TILE_SPRITE,  // paint_add_sprite: the box starts at the sprite offset
};

struct TrackTileSprite {
    uint8_t m_Call = TRACK_TILE_NONE;
    uint32_t m_Image = 0;
    int16_t m_Z = 0;  // above the painter's height
    TrackPaintXY m_Offset{};
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_Box{};  // boxed sprites
};

struct TrackTileSupport {
    int8_t m_Segment = -1;          // -1: none
    uint8_t m_Op = TRACK_OP_METAL;  // or TRACK_OP_METAL_ALTERNATE, TRACK_OP_METAL_SIMPLE
    uint8_t m_Type = 0;
    int16_t m_Z = 0;  // above the painter's height
    int16_t m_Extension = 0;
    bool m_First = false;  // before the segments are taken
};

struct TrackPieceTile {
    TrackTileSprite m_Sprites[2]{};  // track colour word
    TrackPaintVariant m_Variant{};   // of both sprites (the lift images)
    uint16_t m_Segments = 0;         // taken (0: none)
    TrackTileSupport m_Support{};
    TrackPaintTunnel m_Tunnels[2]{};
    int16_t m_General = 0;  // the general support height above the painter's
};

// The usual row of a table: one sprite, the segments, the support, one tunnel, the height.
constexpr TrackPieceTile track_tile(TrackTileSprite sprite, uint16_t segments, TrackTileSupport support,
                                    TrackPaintTunnel tunnel, int general) {
    TrackPieceTile t;
    t.m_Sprites[0] = sprite;
    t.m_Segments = segments;
    t.m_Support = support;
    t.m_Tunnels[0] = tunnel;
    t.m_General = int16_t(general);
    return t;
}
// The same with two sprites.
constexpr TrackPieceTile track_tile_pair(TrackTileSprite first, TrackTileSprite second, uint16_t segments,
                                         TrackTileSupport support, TrackPaintTunnel tunnel, int general) {
    TrackPieceTile t = track_tile(first, segments, support, tunnel, general);
    t.m_Sprites[1] = second;
    return t;
}
// A tile that only raises the general support.
constexpr TrackPieceTile track_tile_only(int general) { return track_tile({}, 0, {}, {}, general); }

constexpr TrackPaintOpList<8> track_tile_ops(const TrackPieceTile& t) {
    TrackPaintOpList<8> l;
    for (const TrackTileSprite& s : t.m_Sprites) {
        if (s.m_Call == TRACK_TILE_BOX)
            l.Add(track_op_box(TRACK_COLOUR_T, s.m_Image, s.m_Z, s.m_Offset, s.m_Length, s.m_Box, t.m_Variant));
        else if (s.m_Call == TRACK_TILE_SPRITE)
            l.Add(track_op_sprite(TRACK_COLOUR_T, s.m_Image, s.m_Z, s.m_Offset, s.m_Length, t.m_Variant));
    }
    const TrackTileSupport& p = t.m_Support;
    TrackPaintOp support = track_op_metal(p.m_Segment, p.m_Type, p.m_Z, p.m_Extension);
    support.m_Op = p.m_Op;
    if (p.m_Segment >= 0 && p.m_First)
        l.Add(support);
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    if (p.m_Segment >= 0 && !p.m_First)
        l.Add(support);
    for (const TrackPaintTunnel& tunnel : t.m_Tunnels)
        track_add_tunnel(l, tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}

template <const auto& TILES>
constexpr TrackPaintOpList<8> track_tile_list(int i) {
    return track_tile_ops(TILES[i]);
}

// The painters of a table of tiles, one per entry in its order (rows take direction-major
// arrays: entry d x tiles + s).
template <const auto& TILES>
constexpr auto track_tile_painters() {
    return track_list_painters<track_tile_list<TILES>, std::size(TILES)>();
}

// A falling set of tiles from its rising set: the same tiles with images `images` on and the
// high end at the other side (a column reaches `high` where the rising set's reaches `low`,
// every other column `low`; tunnel offsets 0 and 8 swap).
template <size_t N>
constexpr std::array<TrackPieceTile, N> track_tiles_falling(const TrackPieceTile (&rising)[N], uint32_t images, int low,
                                                            int high) {
    std::array<TrackPieceTile, N> out{};
    for (size_t i = 0; i < N; ++i) {
        TrackPieceTile t = rising[i];
        for (TrackTileSprite& s : t.m_Sprites)
            if (s.m_Call != TRACK_TILE_NONE)
                s.m_Image += images;
        if (t.m_Support.m_Segment >= 0)
            t.m_Support.m_Extension = int16_t(t.m_Support.m_Extension == low ? high : low);
        for (TrackPaintTunnel& tunnel : t.m_Tunnels)
            if (tunnel.m_Side >= 0)
                tunnel.m_Offset = int8_t(tunnel.m_Offset == 0 ? 8 : 0);
        out[i] = t;
    }
    return out;
}
