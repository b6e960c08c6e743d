// Ride type 2: track drawn 29 above its elements on metal columns of type 0. One-tile pieces
// stand their columns on alternate tiles, after the segments are taken (on a crossbeam).
// Tables are written out by direction; partners reuse them.
#include <array>

#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Tunnel = TrackPaintTunnel;

constexpr int SUPPORT = 0;
constexpr int TRACK_Z = 29;

constexpr Sprite box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb) {
    return {TRACK_TILE_BOX, image, int16_t(TRACK_Z), {0, 0}, len, bb};
}
constexpr Sprite NO_SPRITE = {};

constexpr Tunnel L(int offset, int type) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int offset, int type) { return {1, uint8_t(type), int8_t(offset)}; }

constexpr TrackPaintVariant lift(int k) { return k != 0 ? track_lift(k) : TrackPaintVariant{}; }

// ---- One-tile pieces (track types 0, 4-9, 99; 10-15 and 216 through them) ---------------------------

// A piece by direction: its sprites, the lift's image step, the column's segment (-1: none)
// and height, the tunnel and the general height. Directions 0 and 2 take segments 4, 6 and 7,
// 1 and 3 take 4, 5 and 8.
struct Single {
    Sprite m_Sprites[4][2];
    int m_Lift;
    int8_t m_Support[4];
    int m_SupportZ;
    Tunnel m_Tunnels[4];
    int m_General;
};

constexpr int8_t CENTRE[4] = {4, 4, 4, 4};
constexpr int8_t SIDE[4] = {6, 8, 7, 5};
constexpr int8_t NONE[4] = {-1, -1, -1, -1};

// One box per direction along the track, bz above the sprite.
constexpr Single single(const uint32_t (&images)[4], int lift_k, int bz, const int8_t (&support)[4], int support_z,
                        const Tunnel (&tunnels)[4], int general) {
    Single p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Sprites[d][0] = box(images[d], track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6, bz));
        p.m_Support[d] = support[d];
        p.m_Tunnels[d] = tunnels[d];
    }
    p.m_Lift = lift_k;
    p.m_SupportZ = support_z;
    p.m_General = general;
    return p;
}

template <const Single& P>
constexpr TrackPaintOpList<8> single_ops(int d) {
    Tile t;
    t.m_Sprites[0] = P.m_Sprites[d][0];
    t.m_Sprites[1] = P.m_Sprites[d][1];
    t.m_Variant = lift(P.m_Lift);
    t.m_Segments = track_straight_segs(d);
    if (P.m_Support[d] >= 0)
        t.m_Support = {P.m_Support[d], TRACK_OP_METAL_ALTERNATE, SUPPORT, int16_t(P.m_SupportZ), 0, false};
    t.m_Tunnels[0] = P.m_Tunnels[d];
    t.m_General = int16_t(P.m_General);
    return track_tile_ops(t);
}

constexpr Tunnel FLAT_TUNNELS[4] = {L(0, 3), R(0, 3), L(0, 3), R(0, 3)};

constexpr Single FLAT = single({0x6598, 0x6599, 0x6598, 0x6599}, 2, 0, CENTRE, 44, FLAT_TUNNELS, 48);
constexpr Single FLAT_99 = single({0x6634, 0x6635, 0x6634, 0x6635}, 0, 0, CENTRE, 44, FLAT_TUNNELS, 48);
constexpr Single SLOPE_6 =
    single({0x659C, 0x659D, 0x659E, 0x659F}, 28, 8, SIDE, 54, {L(0, 3), R(0, 5), L(0, 5), R(0, 3)}, 64);
constexpr Single SLOPE_9 =
    single({0x65A0, 0x65A1, 0x65A2, 0x65A3}, 28, 8, SIDE, 52, {L(-8, 3), R(8, 13), L(8, 13), R(-8, 3)}, 56);
constexpr Single SLOPE_4 =
    single({0x65A4, 0x65A5, 0x65A6, 0x65A7}, 28, 16, SIDE, 62, {L(-8, 4), R(8, 5), L(8, 5), R(-8, 4)}, 72);

// The steep pieces stand up in directions 1 and 2: a thin tall box, and for 7 and 8 a wider
// one in front of it. They take no lift images.
constexpr Single steep(const Sprite (&sprites)[4][2], const int8_t (&support)[4], int support_z, int rise,
                       int general) {
    Single p = single({0, 0, 0, 0}, 0, 0, support, support_z, {L(-8, 4), R(rise, 5), L(rise, 5), R(-8, 4)}, general);
    for (int d = 0; d < 4; ++d) {
        p.m_Sprites[d][0] = sprites[d][0];
        p.m_Sprites[d][1] = sprites[d][1];
    }
    return p;
}
constexpr Single SLOPE_7 = steep({{box(0x65A8, {32, 20, 4}, {0, 6, 32}), NO_SPRITE},
                                  {box(0x65AC, {10, 32, 50}, {10, 0, -18}), box(0x65A9, {2, 32, 50}, {4, 0, -18})},
                                  {box(0x65AD, {32, 10, 50}, {0, 10, -18}), box(0x65AA, {32, 2, 50}, {0, 4, -18})},
                                  {box(0x65AB, {20, 32, 4}, {6, 0, 32}), NO_SPRITE}},
                                 NONE, 0, 24, 88);
constexpr Single SLOPE_8 = steep({{box(0x65AE, {32, 20, 4}, {0, 6, 32}), NO_SPRITE},
                                  {box(0x65B2, {10, 32, 50}, {10, 0, -18}), box(0x65AF, {2, 32, 50}, {4, 0, -18})},
                                  {box(0x65B3, {32, 10, 50}, {0, 10, -18}), box(0x65B0, {32, 2, 50}, {0, 4, -18})},
                                  {box(0x65B1, {20, 32, 4}, {6, 0, 32}), NO_SPRITE}},
                                 SIDE, 76, 24, 88);
constexpr Single SLOPE_5 = steep({{box(0x65B4, {32, 20, 4}, {0, 6, 64}), NO_SPRITE},
                                  {box(0x65B5, {2, 32, 82}, {4, 0, -18}), NO_SPRITE},
                                  {box(0x65B6, {32, 2, 82}, {0, 4, -18}), NO_SPRITE},
                                  {box(0x65B7, {20, 32, 4}, {6, 0, 64}), NO_SPRITE}},
                                 NONE, 0, 56, 120);

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_1 = track_station_painters<2, 1>();
constexpr auto STATION_2 = track_station_painters<2, 2>();
constexpr auto STATION_3 = track_station_painters<2, 3>();

// Directions 2 and 3 of the flat pieces are 0 and 1.
template <const std::array<TrackPainter, 4>& P>
constexpr std::array<TrackPainter, 4> axes() {
    return {P[0], P[1], P[0], P[1]};
}
constexpr auto FLAT_ALL = track_list_painters<single_ops<FLAT>, 4>();
constexpr auto FLAT_99_ALL = track_list_painters<single_ops<FLAT_99>, 4>();
constexpr auto FLAT_PAINTERS = axes<FLAT_ALL>();
constexpr auto FLAT_99_PAINTERS = axes<FLAT_99_ALL>();
constexpr auto SLOPE_4_PAINTERS = track_list_painters<single_ops<SLOPE_4>, 4>();
constexpr auto SLOPE_5_PAINTERS = track_list_painters<single_ops<SLOPE_5>, 4>();
constexpr auto SLOPE_6_PAINTERS = track_list_painters<single_ops<SLOPE_6>, 4>();
constexpr auto SLOPE_7_PAINTERS = track_list_painters<single_ops<SLOPE_7>, 4>();
constexpr auto SLOPE_8_PAINTERS = track_list_painters<single_ops<SLOPE_8>, 4>();
constexpr auto SLOPE_9_PAINTERS = track_list_painters<single_ops<SLOPE_9>, 4>();

constexpr TrackPaintRow RT2_ROWS[] = {
    track_row(0, FLAT_PAINTERS),    track_row(1, STATION_1),         track_row(2, STATION_2),
    track_row(3, STATION_3),        track_row(4, SLOPE_4_PAINTERS),  track_row(5, SLOPE_5_PAINTERS),
    track_row(6, SLOPE_6_PAINTERS), track_row(7, SLOPE_7_PAINTERS),  track_row(8, SLOPE_8_PAINTERS),
    track_row(9, SLOPE_9_PAINTERS), track_row_reuse(10, 4, 2),       track_row_reuse(11, 5, 2),
    track_row_reuse(12, 9, 2),      track_row_reuse(13, 8, 2),       track_row_reuse(14, 7, 2),
    track_row_reuse(15, 6, 2),      track_row(99, FLAT_99_PAINTERS), track_row_reuse(216, 99, 0),
};

}  // namespace

using Rt2Table = TrackPaintExpansion<RT2_ROWS>;
TRACK_PAINT_RIDE_TYPE(2, Rt2Table);
