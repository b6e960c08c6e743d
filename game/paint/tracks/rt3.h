#pragma once
// Ride type 3's shared pieces of table: a tile as TrackPieceTile, the helpers that write one,
// and the quarter turn of a tile's place and segments that gives the directions 1-3 of the
// pieces drawn alike in every direction. Its track lies 29 above the element on metal
// columns of type 3; a column asked for at a segment the tile has just taken stands aside on
// a crossbeam.
#include <cstdint>

#include "game/paint/tracks/track_tile_table.h"

namespace rt3_paint {

using Tile = TrackPieceTile;

constexpr int TRACK_Z = 29;
constexpr int SUPPORT = 3;

constexpr TrackTileSprite boxed(uint32_t image, int z, TrackPaintXYZ length, TrackPaintBox box,
                                TrackPaintXY offset = {0, 0}) {
    return {TRACK_TILE_BOX, image, int16_t(z), offset, length, box};
}
constexpr TrackTileSprite plain(uint32_t image, int z, TrackPaintXY offset, TrackPaintXYZ length) {
    return {TRACK_TILE_SPRITE, image, int16_t(z), offset, length, {}};
}
constexpr TrackTileSupport metal(int segment, int z, int extension = 0, bool first = false,
                                 uint8_t op = TRACK_OP_METAL) {
    return {int8_t(segment), op, SUPPORT, int16_t(z), int16_t(extension), first};
}
constexpr TrackTileSupport alternate(int segment, int z) {
    return metal(segment, z, 0, false, TRACK_OP_METAL_ALTERNATE);
}
constexpr TrackPaintTunnel left(int type, int offset = 0) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr TrackPaintTunnel right(int type, int offset = 0) { return {1, uint8_t(type), int8_t(offset)}; }
constexpr TrackPaintTunnel no_tunnel() { return {}; }

// A tile that only raises the general support.
constexpr Tile only(int general) {
    Tile t{};
    t.m_General = int16_t(general);
    return t;
}

// Segment n of a tile seen a quarter turn on.
constexpr uint8_t QUARTER_SEGMENT[9] = {2, 0, 3, 1, 4, 6, 8, 5, 7};
constexpr uint16_t turn_segments(uint16_t mask, int turns) {
    for (int t = 0; t < (turns & 3); ++t) {
        uint16_t turned = 0;
        for (int n = 0; n < 9; ++n)
            if (mask & (1u << n))
                turned = uint16_t(turned | (1u << QUARTER_SEGMENT[n]));
        mask = turned;
    }
    return mask;
}
// A place (offset) and its lengths a quarter turn on: (x, y) by (lx, ly) becomes (y, 32 - x - lx)
// by (ly, lx).
struct Place {
    TrackPaintXY m_At;
    TrackPaintXYZ m_Length;
};
constexpr Place turn_place(Place p, int turns) {
    for (int t = 0; t < (turns & 3); ++t)
        p = {{p.m_At.m_Y, int16_t(32 - p.m_At.m_X - p.m_Length.m_X)}, {p.m_Length.m_Y, p.m_Length.m_X, p.m_Length.m_Z}};
    return p;
}

}  // namespace rt3_paint
