#pragma once
// Ride types 62 and 64: the level seven-tile curves (track types 17 and 23; 16 and 22 are their
// mirror images) and the quarter turns on two by two tiles (42, 44, 46, 47; 43, 45, 48, 49 the
// same tiles entered from the other end), in both forms.
#include "game/paint/tracks/rt62_tiles.h"

namespace rt62 {

// ---- Seven-tile curves -----------------------------------------------------------------------------

// Track type 17's tiles by direction and sequence; 23 lies on the same boxes.
constexpr TileShape CURVE_SHAPES[4][7] = {
    {shape_end(32, 20, 0, 6, track_segs(2, 4, 6, 7), 5, 0), SHAPE_INNER,
     shape_mid(32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8)), shape_mid(16, 16, 0, 0, track_segs(0, 4, 5, 6)),
     SHAPE_INNER, shape_mid(16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8)),
     shape_end(20, 32, 6, 0, track_segs(1, 4, 5, 8), 6, 1)},
    {shape_end(20, 32, 6, 0, track_segs(3, 4, 5, 8), 6), SHAPE_INNER,
     shape_mid(16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8)), shape_mid(16, 16, 0, 16, track_segs(2, 4, 6, 8)),
     SHAPE_INNER, shape_mid(32, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7)),
     shape_end(32, 20, 0, 6, track_segs(0, 4, 6, 7), 8, 0)},
    {shape_end(32, 20, 0, 6, track_segs(1, 4, 6, 7), 8), SHAPE_INNER,
     shape_mid(32, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7)), shape_mid(16, 16, 16, 16, track_segs(3, 4, 7, 8)),
     SHAPE_INNER, shape_mid(16, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8)),
     shape_end(20, 32, 6, 0, track_segs(2, 4, 5, 8), 7)},
    {shape_end(20, 32, 6, 0, track_segs(0, 4, 5, 8), 7, 1), SHAPE_INNER,
     shape_mid(16, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8)), shape_mid(16, 16, 16, 0, track_segs(1, 4, 5, 7)),
     SHAPE_INNER, shape_mid(32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8)),
     shape_end(32, 20, 0, 6, track_segs(3, 4, 6, 7), 5)},
};

// A track tile of a shape: its sprite, a column on the end tiles, the shape's level tunnel
// unless the tile gives its own.
constexpr Tile shape_tile(const TileShape& p, TileSprite upright, TileSprite alternate, int column_z, int extension = 0,
                          TrackPaintTunnel tunnel = {}, int top = 32) {
    Tile t{};
    t.m_Track = true;
    t.m_Upright[0] = upright;
    t.m_Column = p.m_AlternateExtra != 0;
    t.m_Extension = int8_t(extension);
    t.m_Segments = p.m_Segments;
    t.m_AlternateExtra = p.m_AlternateExtra;
    t.m_Tunnel = tunnel;
    if (p.m_Tunnel >= 0)
        t.m_Tunnel = {p.m_Tunnel, 0, 0};
    t.m_Top = int16_t(top);
    t.m_Alternate = alternate;
    t.m_AlternateColumnZ = int8_t(column_z);
    return t;
}

// The drawn tiles of a seven-tile curve take their sprites in order, five per direction.
constexpr int CURVE_ORDER[7] = {0, -1, 1, 2, -1, 3, 4};

constexpr Tile curve_17(int i) {
    const int d = i / 7, s = i % 7;
    const TileShape& p = CURVE_SHAPES[d][s];
    if (CURVE_ORDER[s] < 0)
        return tile_inner(32);
    const uint32_t image = 16369 + uint32_t(5 * d + CURVE_ORDER[s]);
    return shape_tile(p, tile_box(image, p.m_Length, p.m_Box),
                      tile_box(image + 10363, p.m_Length, {p.m_Box.m_X, p.m_Box.m_Y, -2}), 33);
}

// The banked curve: in direction 2 its upright sprites sort on raised decks and end slabs, and
// two end tiles add a sprite on a slab. Its alternate sprites at a box's corner are unsorted.
constexpr Tile curve_23(int i) {
    const int d = i / 7, s = i % 7;
    const TileShape& p = CURVE_SHAPES[d][s];
    if (CURVE_ORDER[s] < 0)
        return tile_inner(32);
    const uint32_t image = 16389 + uint32_t(5 * d + CURVE_ORDER[s]);
    TileSprite upright = tile_box(image, p.m_Length, p.m_Box);
    if (d == 2) {
        if (s == 0 || s == 6) {
            upright.m_Length = s == 0 ? TrackPaintXYZ{32, 1, 27} : TrackPaintXYZ{1, 32, 27};
            upright.m_Box = s == 0 ? TrackPaintBox{0, 27, 0} : TrackPaintBox{27, 0, 0};
        } else {
            upright.m_Length.m_Z = 2;
            upright.m_Box.m_Z = 27;
        }
    }
    const bool corner = p.m_Box.m_X == 0 && p.m_Box.m_Y == 0;
    const TileSprite alternate =
        corner ? tile_plain(image + 10387, {0, 0}, p.m_Length) : tile_box(image + 10387, p.m_Length, p.m_Box);
    Tile t = shape_tile(p, upright, alternate, 33);
    if (d == 1 && s == 6)
        t.m_Upright[1] = tile_box(16409, {32, 1, 27}, {0, 27, 0});
    if (d == 3 && s == 0)
        t.m_Upright[1] = tile_box(16410, {1, 32, 27}, {27, 0, 0});
    return t;
}

// The sloped curves 35 (climbing) and 37 (descending) lie on 17's tiles; a sprite at a tile's
// corner is unsorted, and the alternate sprites are all unsorted, from the box's corner.
template <bool DESCENDING>
constexpr Tile sloped_curve(int i) {
    const int d = i / 7, s = i % 7;
    const TileShape& p = CURVE_SHAPES[d][s];
    if (CURVE_ORDER[s] < 0)
        return tile_inner(72);
    constexpr uint32_t DESCENDING_FIRST[4] = {16564, 16549, 16554, 16559};
    const uint32_t image =
        DESCENDING ? DESCENDING_FIRST[d] - uint32_t(CURVE_ORDER[s]) : 16525 + uint32_t(5 * d + CURVE_ORDER[s]);
    const TrackPaintXY at = {int16_t(p.m_Box.m_X), int16_t(p.m_Box.m_Y)};
    const bool corner = at.m_X == 0 && at.m_Y == 0;
    TrackPaintTunnel tunnel = {};
    if (p.m_Tunnel >= 0) {
        // The low end opens a slope's foot, the high end its top.
        tunnel = ((s == 0) != DESCENDING) ? TrackPaintTunnel{p.m_Tunnel, 1, -8} : TrackPaintTunnel{p.m_Tunnel, 2, 8};
    }
    TileShape shape = p;
    shape.m_Tunnel = -1;
    return shape_tile(shape, corner ? tile_plain(image, {0, 0}, p.m_Length) : tile_box(image, p.m_Length, p.m_Box),
                      tile_plain(image + 10451, at, p.m_Length), 43, 8, tunnel, s == 3 ? 64 : 72);
}

constexpr auto CURVE_17 = tile_painters<curve_17, 28>();
constexpr auto CURVE_35 = tile_painters<sloped_curve<false>, 28>();
constexpr auto CURVE_37 = tile_painters<sloped_curve<true>, 28>();
constexpr auto CURVE_23 = tile_painters<curve_23, 28>();

// ---- Quarter turns on two by two tiles -------------------------------------------------------------

// Track type 42's tiles by direction and sequence, with their sprites (sequence 1 has none).
struct TurnTile {
    uint32_t m_Image;
    TileShape m_Shape;
};
constexpr TurnTile TURN_42[4][4] = {
    {{16416, shape_end(32, 20, 0, 6, track_segs(0, 4, 6, 7), 8, 0)},
     {0, SHAPE_INNER},
     {16415, shape_mid(16, 16, 16, 0, track_segs(1, 4, 5, 7))},
     {16414, shape_end(20, 32, 6, 0, track_segs(3, 4, 5, 8), 6)}},
    {{16419, shape_end(20, 32, 6, 0, track_segs(2, 4, 5, 8), 7)},
     {0, SHAPE_INNER},
     {16418, shape_mid(16, 16, 0, 0, track_segs(0, 4, 5, 6))},
     {16417, shape_end(32, 20, 0, 6, track_segs(1, 4, 6, 7), 8)}},
    {{16422, shape_end(32, 20, 0, 6, track_segs(3, 4, 6, 7), 5)},
     {0, SHAPE_INNER},
     {16421, shape_mid(16, 16, 0, 16, track_segs(2, 4, 6, 8))},
     {16420, shape_end(20, 32, 6, 0, track_segs(0, 4, 5, 8), 7, 1)}},
    {{16413, shape_end(20, 32, 6, 0, track_segs(1, 4, 5, 8), 6, 1)},
     {0, SHAPE_INNER},
     {16412, shape_mid(16, 16, 16, 16, track_segs(3, 4, 7, 8))},
     {16411, shape_end(32, 20, 0, 6, track_segs(2, 4, 6, 7), 5, 0)}},
};

// Flat (k 0) and banked (k 12) turns: the alternate sprite 2 below its box on the flat tile's box.
constexpr Tile flat_turn(int i, uint32_t k) {
    const TurnTile& t = TURN_42[i / 4][i % 4];
    if (t.m_Image == 0)
        return tile_inner(32);
    const TileShape& p = t.m_Shape;
    return shape_tile(p, tile_box(t.m_Image + k, p.m_Length, p.m_Box),
                      tile_box(t.m_Image + k + 10341, p.m_Length, {p.m_Box.m_X, p.m_Box.m_Y, -2}), 33);
}
constexpr Tile turn_42(int i) { return flat_turn(i, 0); }
// The banked turn's upright form sorts some tiles on slabs and decks and adds two slab sprites.
constexpr Tile turn_44(int i) {
    Tile t = flat_turn(i, 12);
    constexpr TrackPaintXYZ SLAB_X = {32, 1, 27}, SLAB_Y = {1, 32, 27};
    constexpr TrackPaintBox SLAB_X_AT = {0, 27, 0}, SLAB_Y_AT = {27, 0, 0};
    switch (i) {
    case 0: t.m_Upright[1] = tile_box(16435, SLAB_X, SLAB_X_AT); break;
    case 4: t.m_Upright[0] = tile_box(16431, SLAB_Y, SLAB_Y_AT); break;
    case 6: t.m_Upright[0] = tile_box(16430, {16, 16, 2}, {0, 0, 27}); break;
    case 7: t.m_Upright[0] = tile_box(16429, SLAB_X, SLAB_X_AT); break;
    case 11: t.m_Upright[1] = tile_box(16436, SLAB_Y, SLAB_Y_AT); break;
    default: break;
    }
    return t;
}

// The climbing turns: end tiles only, unsorted sprites, a slope's columns, heights and tunnels.
struct SlopedTurnTile {
    uint32_t m_Image;
    TrackPaintTunnel m_Tunnel;
    int8_t m_Extension;
};
constexpr TrackPaintTunnel LOW = {0, 1, -8}, HIGH = {0, 2, 8}, NO_END = {};
constexpr TrackPaintTunnel side(TrackPaintTunnel t, int s) {
    t.m_Side = int8_t(s);
    return t;
}
// By direction: sequence 0, sequence 3.
constexpr SlopedTurnTile TURN_46[4][2] = {
    {{16576, side(LOW, 0), 8}, {16575, NO_END, 8}},
    {{16578, NO_END, 8}, {16577, NO_END, 8}},
    {{16580, NO_END, 8}, {16579, side(HIGH, 1), 8}},
    {{16574, side(LOW, 1), 8}, {16573, side(HIGH, 0), 8}},
};
constexpr SlopedTurnTile TURN_47[4][2] = {
    {{16565, side(LOW, 0), 8}, {16566, side(HIGH, 1), 8}},
    {{16567, NO_END, 8}, {16568, side(HIGH, 0), 8}},
    {{16569, NO_END, 8}, {16570, NO_END, 10}},
    {{16571, side(LOW, 1), 8}, {16572, NO_END, 8}},
};
// Track type 47 turns as 43, whose tiles are 42's of the direction before, ends exchanged.
constexpr const TileShape& turn_43_shape(int d, int s) { return TURN_42[(d + 3) & 3][3 - s].m_Shape; }

template <bool AS_43>
constexpr Tile sloped_turn(int i) {
    const int d = i / 4, s = i % 4;
    if (s == 1 || s == 2)
        return tile_inner(56);
    const SlopedTurnTile& t = (AS_43 ? TURN_47 : TURN_46)[d][s == 3];
    TileShape p = AS_43 ? turn_43_shape(d, s) : TURN_42[d][s].m_Shape;
    p.m_Tunnel = -1;  // the slope's own
    const TrackPaintXY at = {int16_t(p.m_Box.m_X), int16_t(p.m_Box.m_Y)};
    return shape_tile(p, tile_plain(t.m_Image, at, p.m_Length), tile_plain(t.m_Image + 10395, at, p.m_Length), 41,
                      t.m_Extension, t.m_Tunnel, 72);
}

constexpr auto TURN_42_PAINTERS = tile_painters<turn_42, 16>();
constexpr auto TURN_44_PAINTERS = tile_painters<turn_44, 16>();
constexpr auto TURN_46_PAINTERS = tile_painters<sloped_turn<false>, 16>();
constexpr auto TURN_47_PAINTERS = tile_painters<sloped_turn<true>, 16>();

}  // namespace rt62
