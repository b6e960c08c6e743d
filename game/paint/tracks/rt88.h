#pragma once
// Ride type 88's shared forms: every tile is a TrackPieceTile whose metal column goes up
// before its segments are taken (so it stands on the segment as the land left it), type 1
// along x and 2 along y; one-tile pieces carry it on alternate tiles, longer pieces on the
// tiles that have one.
#include <array>
#include <cstddef>
#include <iterator>

#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_tile_table.h"

namespace rt88 {

using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Support = TrackTileSupport;
using Tunnel = TrackPaintTunnel;

constexpr Sprite box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, TrackPaintXY off = {0, 0}) {
    return {TRACK_TILE_BOX, image, 0, off, len, bb};
}
constexpr Sprite spr(uint32_t image, TrackPaintXYZ len) { return {TRACK_TILE_SPRITE, image, 0, {0, 0}, len, {}}; }
constexpr Sprite NO_SPRITE = {};

constexpr Support column(uint8_t op, int segment, int type, int extension) {
    return {int8_t(segment), op, uint8_t(type), 0, int16_t(extension), true};
}
constexpr Support M(int segment, int type, int extension) { return column(TRACK_OP_METAL, segment, type, extension); }
constexpr Support MS(int segment, int type, int extension) {
    return column(TRACK_OP_METAL_SIMPLE, segment, type, extension);
}
constexpr Support MA(int segment, int type, int extension) {
    return column(TRACK_OP_METAL_ALTERNATE, segment, type, extension);
}
constexpr Support NO_SUPPORT = {};

constexpr Tunnel L(int type, int offset = 0) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int type, int offset = 0) { return {1, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel NO_TUNNEL = {};

constexpr Tile tile(Sprite first, Sprite second, uint16_t segments, Support support, Tunnel tunnel, int general) {
    return track_tile_pair(first, second, segments, support, tunnel, general);
}
// A tile the track leaves alone: it only raises the general support.
constexpr Tile only(int general) { return track_tile_only(general); }

// A table drawn with another block of sprites: every image `step` on.
template <size_t N>
constexpr std::array<Tile, N> raised(const Tile (&base)[N], uint32_t step) {
    std::array<Tile, N> t{};
    for (size_t i = 0; i < N; ++i) {
        t[i] = base[i];
        for (Sprite& s : t[i].m_Sprites)
            if (s.m_Call != TRACK_TILE_NONE)
                s.m_Image += step;
    }
    return t;
}
// A tile of a derived table that is drawn otherwise (index direction x tiles + sequence).
struct TileAt {
    int m_Index;
    Tile m_Tile;
};
template <size_t N, size_t E>
constexpr std::array<Tile, N> raised(const Tile (&base)[N], uint32_t step, const TileAt (&except)[E]) {
    std::array<Tile, N> t = raised(base, step);
    for (const TileAt& e : except)
        t[size_t(e.m_Index)] = e.m_Tile;
    return t;
}

}  // namespace rt88
