// Ride type 61: track at the element's own height, with no lift images, on metal columns of
// type 4 (5 under level track along y). The one-tile shapes stand their columns on alternate
// tiles, the four-tile pair and the stations on every tile; every column goes up before its
// segments are taken, on the segment as the land left it.
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Support = TrackTileSupport;
using Tunnel = TrackPaintTunnel;

constexpr Sprite box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb) {
    return {TRACK_TILE_BOX, image, 0, {0, 0}, len, bb};
}

constexpr Tunnel L(int offset, int type) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int offset, int type) { return {1, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel NO_TUNNEL = {};

// ---- One-tile shapes (track types 0, 4, 6, 9; 10, 15, 12 through them) ----------------------------

// A shape by direction: the image, the column's type and its top (a negative extension:
// the top reaches that far below h), the tunnel and the general height.
struct Single {
    uint32_t m_Images[4];
    uint8_t m_Types[4];
    int m_Extension;
    Tunnel m_Tunnels[4];
    int m_General;
};

template <const Single& P>
constexpr TrackPaintOpList<8> single_ops(int d) {
    Tile t;
    t.m_Sprites[0] = box(P.m_Images[d], track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6, 0));
    t.m_Segments = track_straight_segs(d);
    t.m_Support = {4, TRACK_OP_METAL_ALTERNATE, P.m_Types[d], 0, int16_t(P.m_Extension), true};
    t.m_Tunnels[0] = P.m_Tunnels[d];
    t.m_General = int16_t(P.m_General);
    return track_tile_ops(t);
}

constexpr Single FLAT = {{0x4209, 0x420A, 0x4209, 0x420A}, {4, 5, 4, 5}, -1, {L(0, 0), R(0, 0), L(0, 0), R(0, 0)}, 32};
constexpr Single SLOPE_6 = {
    {0x4217, 0x4218, 0x4219, 0x421A}, {4, 4, 4, 4}, -4, {L(0, 0), R(0, 2), L(0, 2), R(0, 0)}, 48};
constexpr Single SLOPE_9 = {
    {0x421B, 0x421C, 0x421D, 0x421E}, {4, 4, 4, 4}, -7, {L(-8, 0), R(8, 12), L(8, 12), R(-8, 0)}, 40};
constexpr Single SLOPE_4 = {
    {0x421F, 0x4220, 0x4221, 0x4222}, {4, 4, 4, 4}, -9, {L(-8, 1), R(8, 2), L(8, 2), R(-8, 1)}, 56};

// ---- The four-tile turn (track type 43; 42 through it) ---------------------------------------------

constexpr Tile turn(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, bool column, uint16_t segments,
                    Tunnel tunnel) {
    Tile t;
    t.m_Sprites[0] = box(image, len, bb);
    if (column)
        t.m_Support = {4, TRACK_OP_METAL, 4, 0, -1, true};
    t.m_Segments = segments;
    t.m_Tunnels[0] = tunnel;
    t.m_General = 32;
    return t;
}
constexpr Tile only(int general) {
    Tile t;
    t.m_General = int16_t(general);
    return t;
}
constexpr TrackPaintXYZ ALONG_X = {32, 20, 4};
constexpr TrackPaintXYZ ALONG_Y = {20, 32, 4};
constexpr TrackPaintXYZ CORNER = {16, 16, 4};
constexpr Tile TURN_43[16] = {
    turn(0x420B, ALONG_X, {0, 6, 0}, true, track_segs(2, 4, 6, 7), L(0, 0)),
    only(32),
    turn(0x420C, CORNER, {16, 16, 0}, false, track_segs(3, 4, 7, 8), NO_TUNNEL),
    turn(0x420D, ALONG_Y, {6, 0, 0}, true, track_segs(1, 4, 5, 8), R(0, 0)),
    turn(0x420E, ALONG_Y, {6, 0, 0}, true, track_segs(3, 4, 5, 8), NO_TUNNEL),
    only(32),
    turn(0x420F, CORNER, {16, 0, 0}, false, track_segs(1, 4, 5, 7), NO_TUNNEL),
    turn(0x4210, ALONG_X, {0, 6, 0}, true, track_segs(0, 4, 6, 7), L(0, 0)),
    turn(0x4211, ALONG_X, {0, 6, 0}, true, track_segs(1, 4, 6, 7), NO_TUNNEL),
    only(32),
    turn(0x4212, CORNER, {0, 0, 0}, false, track_segs(0, 4, 5, 6), NO_TUNNEL),
    turn(0x4213, ALONG_Y, {6, 0, 0}, true, track_segs(2, 4, 5, 8), NO_TUNNEL),
    turn(0x4214, ALONG_Y, {6, 0, 0}, true, track_segs(0, 4, 5, 8), R(0, 0)),
    only(32),
    turn(0x4215, CORNER, {0, 16, 0}, false, track_segs(2, 4, 6, 8), NO_TUNNEL),
    turn(0x4216, ALONG_X, {0, 6, 0}, true, track_segs(3, 4, 6, 7), NO_TUNNEL),
};

// ---- The one-tile pair (track type 50; 51 through it) -----------------------------------------------

constexpr Tile bend(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, uint16_t segments, Tunnel first,
                    Tunnel second) {
    Tile t;
    t.m_Sprites[0] = box(image, len, bb);
    t.m_Segments = segments;
    t.m_Tunnels[0] = first;
    t.m_Tunnels[1] = second;
    t.m_General = 32;
    return t;
}
constexpr Tile BEND_50[4] = {
    bend(0x4223, {26, 24, 2}, {6, 2, 0}, track_segs(1, 4, 5, 7), L(0, 0), NO_TUNNEL),
    bend(0x4224, {26, 26, 2}, {0, 0, 0}, track_segs(0, 4, 5, 6), NO_TUNNEL, NO_TUNNEL),
    bend(0x4225, {24, 26, 2}, {2, 6, 0}, track_segs(2, 4, 6, 8), R(0, 0), NO_TUNNEL),
    bend(0x4226, {24, 24, 2}, {6, 6, 0}, track_segs(3, 4, 7, 8), R(0, 0), L(0, 0)),
};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<61>();

constexpr auto FLAT_PAINTERS = track_list_painters<single_ops<FLAT>, 4>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto BEND_50_PAINTERS = track_tile_painters<BEND_50>();

constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, single_ops<SLOPE_4>, single_ops<SLOPE_6>, single_ops<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT61_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, BEND_50_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(61, RT61_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
