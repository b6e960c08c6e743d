#pragma once
// The shorthand of ride type 44's tables of tiles: boxed track sprites, columns of type 3
// drawn before the segments are taken, tunnels, tiles that only raise the general support.
#include "game/paint/tracks/track_tile_table.h"

namespace rt44_paint {

constexpr uint8_t COLUMN = 3;
constexpr uint8_t T_COLOUR = TRACK_COLOUR_T;

// A column at `segment`, drawn before the tile's segments are taken.
constexpr TrackTileSupport col(int segment = 4, int extension = 0, int dz = 0) {
    return {int8_t(segment), TRACK_OP_METAL, COLUMN, int16_t(dz), int16_t(extension), true};
}
constexpr TrackTileSupport NO_COL = {};
constexpr TrackTileSprite box(uint32_t image, int lx, int ly, int lz, int bx = 0, int by = 0, int bz = 0, int z = 0) {
    return {TRACK_TILE_BOX, image, int16_t(z), {0, 0}, {int16_t(lx), int16_t(ly), int16_t(lz)}, {bx, by, bz}};
}
// A box away from the tile's origin.
constexpr TrackTileSprite obox(uint32_t image, int ox, int oy, int lx, int ly, int lz, int bx, int by, int bz) {
    TrackTileSprite s = box(image, lx, ly, lz, bx, by, bz);
    s.m_Offset = {int16_t(ox), int16_t(oy)};
    return s;
}
// A plain sprite: its box starts at its offset, `z` above the painter's height.
constexpr TrackTileSprite spr(uint32_t image, int ox, int oy, int lx, int ly, int lz, int z = 0) {
    return {
        TRACK_TILE_SPRITE, image, int16_t(z), {int16_t(ox), int16_t(oy)}, {int16_t(lx), int16_t(ly), int16_t(lz)}, {}};
}
constexpr TrackPaintTunnel NO_TUNNEL = {};
constexpr TrackPaintTunnel tun(int side, int type, int offset = 0) {
    return {int8_t(side), uint8_t(type), int8_t(offset)};
}
constexpr TrackPaintTunnel L6 = {0, 6, 0};
constexpr TrackPaintTunnel R6 = {1, 6, 0};
constexpr TrackPieceTile tile(TrackTileSprite first, uint16_t segments, TrackTileSupport support = NO_COL,
                              TrackPaintTunnel tunnel = NO_TUNNEL, int general = 32, TrackTileSprite second = {},
                              TrackPaintVariant variant = {}) {
    return {{first, second}, variant, segments, support, {tunnel, {}}, int16_t(general)};
}
// A tile the track passes only at its corner: the general support alone.
constexpr TrackPieceTile only(int general) { return {{}, {}, 0, {}, {}, int16_t(general)}; }

template <typename... A>
constexpr uint16_t S(A... segments) {
    return track_segs(segments...);
}

// The usual track boxes: along x anchored at y 6, along y at x 6, 4 high.
constexpr TrackTileSprite X(uint32_t image) { return box(image, 32, 20, 4, 0, 6); }
constexpr TrackTileSprite Y(uint32_t image) { return box(image, 20, 32, 4, 6, 0); }

}  // namespace rt44_paint
