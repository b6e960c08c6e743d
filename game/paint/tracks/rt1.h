#pragma once
// What ride type 1's painter files share: the tile form of its pieces and the builders that
// turn a table of tiles into painters. rt1_track.cpp holds the one-tile pieces, the
// stations and the element table; the headers of the group (rt1_*.h) the pieces of several
// tiles, one family each.
//
// Every tile draws its sprites, then its metal column (type 0) on the segment as the land
// left it, then takes its segments, records its tunnel and raises the general support.
// Ride type 19 draws in the same form and takes these helpers and several of the group's
// layouts (rt19_turns.h).
#include <array>
#include <cstddef>

#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_shared_art.h"
#include "game/paint/tracks/track_tile_table.h"

namespace rt1_paint {

using List = TrackPaintOpList<8>;
using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Tunnel = TrackPaintTunnel;

constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int SUPPORT = 0;  // metal support type of every column

// The segments a tile takes.
template <typename... A>
constexpr uint16_t S(A... segments) {
    return track_segs(segments...);
}

constexpr Sprite spr(uint32_t image, TrackPaintXY off, TrackPaintXYZ len, int z = 0) {
    return {TRACK_TILE_SPRITE, image, int16_t(z), off, len, {}};
}
constexpr Sprite box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, TrackPaintXY off = {0, 0}, int z = 0) {
    return {TRACK_TILE_BOX, image, int16_t(z), off, len, bb};
}
constexpr Sprite NO_SPRITE = {};

constexpr Tunnel L(int type, int offset = 0) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int type, int offset = 0) { return {1, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel NO_TUNNEL = {};

// The tunnels of the one-tile pieces by direction: level, onto or off a gentle slope, up
// it, up a steep one, and where steep and gentle meet.
constexpr Tunnel LEVEL_TUNNELS[4] = {L(0), R(0), L(0), R(0)};
constexpr Tunnel UP_TO_GENTLE[4] = {L(0), R(2), L(2), R(0)};
constexpr Tunnel GENTLE_TO_FLAT[4] = {L(0, -8), R(12, 8), L(12, 8), R(0, -8)};
constexpr Tunnel GENTLE_UP[4] = {L(1, -8), R(2, 8), L(2, 8), R(1, -8)};
constexpr Tunnel STEEP_UP[4] = {L(1, -8), R(2, 56), L(2, 56), R(1, -8)};
constexpr Tunnel STEEP_JOIN[4] = {L(1, -8), R(2, 24), L(2, 24), R(1, -8)};

// A column at a segment, drawn before the segments are taken (-1: none).
constexpr TrackTileSupport column(int segment, int extension = 0, uint8_t op = TRACK_OP_METAL, int z = 0) {
    return {int8_t(segment), op, SUPPORT, int16_t(z), int16_t(extension), true};
}
constexpr TrackTileSupport NO_COLUMN = {};

constexpr Tile tile(Sprite sprite, uint16_t segments, TrackTileSupport support, Tunnel tunnel, int general,
                    Sprite second = NO_SPRITE) {
    return track_tile_pair(sprite, second, segments, support, tunnel, general);
}
// A tile the piece passes over without drawing: it only raises the general support.
constexpr Tile only(int general) { return track_tile_only(general); }

// A tile of one plain sprite at z above h (image 0: none) with its column at segment 4 of
// extension `ext` (-1: none), its segments, general height and tunnel.
constexpr Tile row(uint32_t image, int z, TrackPaintXY off, TrackPaintXYZ len, int ext, uint16_t segments, int general,
                   Tunnel tunnel = NO_TUNNEL) {
    return tile(image != 0 ? spr(image, off, len, z) : NO_SPRITE, segments, ext >= 0 ? column(4, ext) : NO_COLUMN,
                tunnel, general);
}

constexpr TrackPaintVariant lift(int k) { return k != 0 ? track_lift(k) : TrackPaintVariant{}; }

// The table's tiles with the lift step k on every sprite.
template <size_t N>
constexpr std::array<Tile, N> lifted(std::array<Tile, N> tiles, int k) {
    if (k == 0)
        return tiles;
    for (Tile& t : tiles)
        t.m_Variant = lift(k);
    return tiles;
}

// ---- Track type 114: level track on a fixed-colour plate between two columns, three posts ---------

constexpr uint32_t PLATE_FLOOR = 0x20000000u | 22471u;  // keeps its colour in ghost drawing

// The track over the plate, as laid along x: along y the next image, offset and lengths turned.
struct PlateTrack {
    uint32_t m_Image;
    TrackPaintXY m_Offset;
    int m_Height;
};

constexpr TrackPaintOpList<10> plate(int d, PlateTrack track) {
    const int a = d & 1;
    TrackPaintOpList<10> l;
    l.Add(track_op_tunnel(a, 0));
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, PLATE_FLOOR, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a ? 6 : 5, SUPPORT));
    l.Add(track_op_metal(a ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_box(T, track.m_Image + uint32_t(a), 0,
                       a ? TrackPaintXY{track.m_Offset.m_Y, track.m_Offset.m_X} : track.m_Offset,
                       track_axis_lengths(d, 32, 20, track.m_Height), track_axis_box(d, 0, 6, 3)));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}

// A table of tiles (direction-major, N per direction) as painters.
template <const auto& TILES>
constexpr auto painters() {
    return track_tile_painters<TILES>();
}

}  // namespace rt1_paint
