// Ride type 7: track drawn 24 above its elements on metal columns, type 1 along x and 2 along
// y, standing on alternate tiles for the one-tile pieces. The columns go up after the
// segments are taken (on a crossbeam). Tables are written out by direction; partners reuse
// them.
#include <array>

#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Tunnel = TrackPaintTunnel;

constexpr int TRACK_Z = 24;
constexpr int LIFT = 50;

constexpr Tunnel L(int offset, int type) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int offset, int type) { return {1, uint8_t(type), int8_t(offset)}; }

// The column type by axis.
constexpr int column_type(int d) { return (d & 1) ? 2 : 1; }

// ---- One-tile pieces (track types 0, 4, 6, 9; 10, 15, 12 through them) ----------------------------

// A piece by direction: the image, the box's lift above the sprite (-1: a plain sprite), the
// column's height, the tunnel and the general height. The sprite sits 6 across the track.
struct Single {
    uint32_t m_Images[4];
    int m_Bz;
    int8_t m_Support[4];
    int m_SupportZ;
    Tunnel m_Tunnels[4];
    int m_General;
};

template <const Single& P>
constexpr TrackPaintOpList<8> single_ops(int d) {
    const TrackPaintXY off = (d & 1) ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6};
    const TrackPaintXYZ len = track_axis_lengths(d, 32, 20, 2);
    Tile t;
    if (P.m_Bz < 0)
        t.m_Sprites[0] = {TRACK_TILE_SPRITE, P.m_Images[d], int16_t(TRACK_Z), off, len, {}};
    else
        t.m_Sprites[0] = {TRACK_TILE_BOX, P.m_Images[d], int16_t(TRACK_Z), off, len, track_axis_box(d, 0, 6, P.m_Bz)};
    t.m_Variant = track_lift(LIFT);
    t.m_Segments = track_straight_segs(d);
    t.m_Support = {P.m_Support[d], TRACK_OP_METAL_ALTERNATE, uint8_t(column_type(d)), int16_t(P.m_SupportZ), 0, false};
    t.m_Tunnels[0] = P.m_Tunnels[d];
    t.m_General = int16_t(P.m_General);
    return track_tile_ops(t);
}

constexpr Single FLAT = {{0x6F10, 0x6F11, 0x6F10, 0x6F11},     -1, {4, 4, 4, 4}, 30,
                         {L(0, 0), R(0, 0), L(0, 0), R(0, 0)}, 48};
constexpr Single SLOPE_4 = {{0x6F12, 0x6F18, 0x6F14, 0x6F19},       16, {6, 8, 7, 5}, 46,
                            {L(-8, 1), R(8, 2), L(8, 2), R(-8, 1)}, 72};
constexpr Single SLOPE_6 = {{0x6F13, 0x6F1A, 0x6F15, 0x6F1B},     8, {6, 8, 7, 5}, 38,
                            {L(0, 0), R(0, 2), L(0, 2), R(0, 0)}, 64};
constexpr Single SLOPE_9 = {{0x6F17, 0x6F1D, 0x6F16, 0x6F1C},         8, {6, 8, 7, 5}, 38,
                            {L(-8, 0), R(8, 12), L(8, 12), R(-8, 0)}, 56};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_1 = track_station_painters<7, 1>();
constexpr auto STATION_2 = track_station_painters<7, 2>();
constexpr auto STATION_3 = track_station_painters<7, 3>();

// Directions 2 and 3 of the flat piece are 0 and 1.
constexpr auto FLAT_ALL = track_list_painters<single_ops<FLAT>, 4>();
constexpr std::array<TrackPainter, 4> FLAT_PAINTERS = {FLAT_ALL[0], FLAT_ALL[1], FLAT_ALL[0], FLAT_ALL[1]};
constexpr auto SLOPE_4_PAINTERS = track_list_painters<single_ops<SLOPE_4>, 4>();
constexpr auto SLOPE_6_PAINTERS = track_list_painters<single_ops<SLOPE_6>, 4>();
constexpr auto SLOPE_9_PAINTERS = track_list_painters<single_ops<SLOPE_9>, 4>();

constexpr TrackPaintRow RT7_ROWS[] = {
    track_row(0, FLAT_PAINTERS),    track_row(1, STATION_1),        track_row(2, STATION_2),
    track_row(3, STATION_3),        track_row(4, SLOPE_4_PAINTERS), track_row(6, SLOPE_6_PAINTERS),
    track_row(9, SLOPE_9_PAINTERS), track_row_reuse(10, 4, 2),      track_row_reuse(12, 9, 2),
    track_row_reuse(15, 6, 2),      track_row_nothing(153),
};

}  // namespace

using Rt7Table = TrackPaintExpansion<RT7_ROWS>;
TRACK_PAINT_RIDE_TYPE(7, Rt7Table);
