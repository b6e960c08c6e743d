// Ride type 2: track drawn 29 above its elements on metal columns of type 0. One-tile pieces
// stand their columns on alternate tiles, elements of several tiles on every tile that has one;
// all after the segments are taken (on a crossbeam).
// Tables are written out by direction; partners reuse them.
#include <array>

#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Tunnel = TrackPaintTunnel;

// The column type used by single_ops(), at() and diagonal_ops() alike, so changing it changes the
// columns of all the pieces built from these tables.
constexpr int SUPPORT = 0;
// Heights of boxes count from the sprite, not from the element: a box at 32 starts 29 + 32 = 61
// above the element. Column heights and clearances are given separately and don't follow a change
// made here.
constexpr int TRACK_Z = 29;

// Short form for sprites at the common height with no offset of their own. The longer overload
// further down takes both, and the number of arguments decides which one is meant.
constexpr Sprite box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb) {
    return {TRACK_TILE_BOX, image, int16_t(TRACK_Z), {0, 0}, len, bb};
}
// Fills the second sprite place of pieces that draw one picture, and the only one of tiles that
// draw nothing but still take segments.
constexpr Sprite NO_SPRITE = {};

// L is a tunnel on side 0 and R one on side 1. The offset comes first here but last in the struct:
// L(-8, 4) becomes {0, 4, -8}. Both numbers are narrowed to eight bits.
constexpr Tunnel L(int offset, int type) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int offset, int type) { return {1, uint8_t(type), int8_t(offset)}; }

// A step of 0 means that the piece has no lift pictures, and gives an empty variant instead of a
// lift variant with a step of nothing.
constexpr TrackPaintVariant lift(int k) { return k != 0 ? track_lift(k) : TrackPaintVariant{}; }

// ---- One-tile pieces (track types 0, 4-9, 99; 10-15 and 216 through them) ---------------------------

// A piece by direction: its sprites, the lift's image step, the column's segment (-1: none)
// and height, the tunnel and the general height. Directions 0 and 2 take segments 4, 6 and 7,
// 1 and 3 take 4, 5 and 8.
struct Single {
    // By direction, then up to two boxes in drawing order. single() fills the first only; steep()
    // may fill both.
    Sprite m_Sprites[4][2];
    // Added to the picture number for the lift's version. The flat piece has two pictures, 0x6598
    // and 0x6599, so its step of 2 leads to 0x659A and 0x659B; a slope with 28 goes from 0x659C to
    // 0x65B8.
    int m_Lift;
    // Signed because -1 stands for no column; single_ops() tests for that before it builds the
    // support.
    int8_t m_Support[4];
    int m_SupportZ;
    Tunnel m_Tunnels[4];
    int m_General;
};

// Segment 4 is among the segments taken in each of the four directions, so level track can use it
// whichever way it runs.
constexpr int8_t CENTRE[4] = {4, 4, 4, 4};
// Each side segment belongs to the set its direction takes: 6 and 7 for directions 0 and 2, 8 and
// 5 for 1 and 3. Reordering the list would stand columns outside the track's own segments.
constexpr int8_t SIDE[4] = {6, 8, 7, 5};
constexpr int8_t NONE[4] = {-1, -1, -1, -1};

// One box per direction along the track, bz above the sprite.
constexpr Single single(const uint32_t (&images)[4], int lift_k, int bz, const int8_t (&support)[4], int support_z,
                        const Tunnel (&tunnels)[4], int general) {
    // Zeroed first, so the second sprite of each direction stays empty unless steep() fills it
    // afterwards.
    Single p{};
    for (int d = 0; d < 4; ++d) {
        // The box is 32 long, 20 wide and 4 high, starting 6 in from the side; the axis helpers
        // swap the first two numbers for directions 1 and 3. Thus one set of numbers serves all
        // four directions.
        p.m_Sprites[d][0] = box(images[d], track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6, bz));
        p.m_Support[d] = support[d];
        p.m_Tunnels[d] = tunnels[d];
    }
    p.m_Lift = lift_k;
    p.m_SupportZ = support_z;
    p.m_General = general;
    return p;
}

// Turns one direction of a Single into the op list of its tile. The piece is a template argument
// by reference, so it has to be a constant at namespace scope, and the finished function can be
// handed on as a template argument itself.
template <const Single& P>
constexpr TrackPaintOpList<8> single_ops(int d) {
    Tile t;
    t.m_Sprites[0] = P.m_Sprites[d][0];
    t.m_Sprites[1] = P.m_Sprites[d][1];
    t.m_Variant = lift(P.m_Lift);
    t.m_Segments = track_straight_segs(d);
    // With -1 the tile's support is left as it was built, empty. Only these one-tile pieces use
    // the alternating column; at() below asks for the plain metal one, so longer elements get a
    // column on every tile that names a segment.
    if (P.m_Support[d] >= 0)
        t.m_Support = {P.m_Support[d], TRACK_OP_METAL_ALTERNATE, SUPPORT, int16_t(P.m_SupportZ), 0, false};
    t.m_Tunnels[0] = P.m_Tunnels[d];
    t.m_General = int16_t(P.m_General);
    return track_tile_ops(t);
}

constexpr Tunnel FLAT_TUNNELS[4] = {L(0, 3), R(0, 3), L(0, 3), R(0, 3)};

// Opposite directions list the same picture, which lets axes() below use two painters for four
// directions.
constexpr Single FLAT = single({0x6598, 0x6599, 0x6598, 0x6599}, 2, 0, CENTRE, 44, FLAT_TUNNELS, 48);
constexpr Single FLAT_99 = single({0x6634, 0x6635, 0x6634, 0x6635}, 0, 0, CENTRE, 44, FLAT_TUNNELS, 48);
// The raised end shows in directions 1 and 2, so those take tunnel type 5 while 0 and 3 keep the
// level track's type 3. The column moves from the centre to the side segments and reaches 54
// instead of 44.
constexpr Single SLOPE_6 =
    single({0x659C, 0x659D, 0x659E, 0x659F}, 28, 8, SIDE, 54, {L(0, 3), R(0, 5), L(0, 5), R(0, 3)}, 64);
// Tunnels lie 8 below the element's height at the low end (directions 0 and 3) and 8 above it at
// the high end (1 and 2), a difference of 16 across the tile.
constexpr Single SLOPE_9 =
    single({0x65A0, 0x65A1, 0x65A2, 0x65A3}, 28, 8, SIDE, 52, {L(-8, 3), R(8, 13), L(8, 13), R(-8, 3)}, 56);
// Both ends slope here, so the types are those of sloped track, 4 low and 5 high, and the box sits
// 16 above the sprite where the two easing pieces have 8.
constexpr Single SLOPE_4 =
    single({0x65A4, 0x65A5, 0x65A6, 0x65A7}, 28, 16, SIDE, 62, {L(-8, 4), R(8, 5), L(8, 5), R(-8, 4)}, 72);

// The steep pieces stand up in directions 1 and 2: a thin tall box, and for 7 and 8 a wider
// one in front of it. They take no lift images.
constexpr Single steep(const Sprite (&sprites)[4][2], const int8_t (&support)[4], int support_z, int rise,
                       int general) {
    // The zero pictures are placeholders: the loop below replaces the first sprite of every
    // direction. single() is used for the columns, tunnels and clearance only. The low tunnels lie
    // at -8 for all the steep pieces, the high ones at the given rise.
    Single p = single({0, 0, 0, 0}, 0, 0, support, support_z, {L(-8, 4), R(rise, 5), L(rise, 5), R(-8, 4)}, general);
    for (int d = 0; d < 4; ++d) {
        p.m_Sprites[d][0] = sprites[d][0];
        p.m_Sprites[d][1] = sprites[d][1];
    }
    return p;
}
// The flat boxes start 29 + 32 = 61 above the element, and the tall ones run from 29 - 18 = 11 up
// to 11 + 50 = 61, so both kinds end at about the same height. No column in any direction, hence
// the support height of 0 is never used.
constexpr Single SLOPE_7 = steep({{box(0x65A8, {32, 20, 4}, {0, 6, 32}), NO_SPRITE},
                                  {box(0x65AC, {10, 32, 50}, {10, 0, -18}), box(0x65A9, {2, 32, 50}, {4, 0, -18})},
                                  {box(0x65AD, {32, 10, 50}, {0, 10, -18}), box(0x65AA, {32, 2, 50}, {0, 4, -18})},
                                  {box(0x65AB, {20, 32, 4}, {6, 0, 32}), NO_SPRITE}},
                                 NONE, 0, 24, 88);
// The same boxes and tunnels as 7, six pictures further on, but with a column at the side segments
// reaching up to 76.
constexpr Single SLOPE_8 = steep({{box(0x65AE, {32, 20, 4}, {0, 6, 32}), NO_SPRITE},
                                  {box(0x65B2, {10, 32, 50}, {10, 0, -18}), box(0x65AF, {2, 32, 50}, {4, 0, -18})},
                                  {box(0x65B3, {32, 10, 50}, {0, 10, -18}), box(0x65B0, {32, 2, 50}, {0, 4, -18})},
                                  {box(0x65B1, {20, 32, 4}, {6, 0, 32}), NO_SPRITE}},
                                 SIDE, 76, 24, 88);
// Steeper, so everything reaches higher: the flat boxes start at 29 + 64 = 93, the tall ones end
// at 11 + 82 = 93, and the high tunnel lies at 56 instead of 24. One box a direction is enough.
constexpr Single SLOPE_5 = steep({{box(0x65B4, {32, 20, 4}, {0, 6, 64}), NO_SPRITE},
                                  {box(0x65B5, {2, 32, 82}, {4, 0, -18}), NO_SPRITE},
                                  {box(0x65B6, {32, 2, 82}, {0, 4, -18}), NO_SPRITE},
                                  {box(0x65B7, {20, 32, 4}, {6, 0, 64}), NO_SPRITE}},
                                 NONE, 0, 56, 120);

// ---- Elements of several tiles ----------------------------------------------------------------------
// Every tile that has a column stands it at its segment after the segments are taken.

using Support = TrackTileSupport;

// Keeps the sprite's offset and its box apart: the offset moves the picture, the box only decides
// how it sorts against its neighbours.
constexpr Sprite box(uint32_t image, int z, TrackPaintXY off, TrackPaintXYZ len, TrackPaintBox bb) {
    return {TRACK_TILE_BOX, image, int16_t(z), off, len, bb};
}
// A sprite without a box of its own. Here the offset also says where its extent begins, so entries
// give {0, 6} as offset where a box entry has {0, 0} and a box at {0, 6, 0}.
constexpr Sprite spr(uint32_t image, int z, TrackPaintXY off, TrackPaintXYZ len) {
    return {TRACK_TILE_SPRITE, image, int16_t(z), off, len, {}};
}
// The segment must be one the tile itself takes; the tables below keep to that, with 4 in the
// middle of the tile and other numbers where the track runs off centre.
constexpr Support at(int segment, int z) { return {int8_t(segment), TRACK_OP_METAL, SUPPORT, int16_t(z), 0, false}; }
constexpr Support NO_SUPPORT = {};
constexpr Tunnel NO_TUNNEL = {};

// Short names bound by reference to the functions. With auto this works only while each of them is
// a single function; a second overload would leave the compiler unable to choose.
constexpr auto& tile = track_tile;
constexpr auto& only = track_tile_only;

// ---- Seven-tile turns (track types 17, 35, 34; 16, 36, 37 through them) -----------------------------
// Tiles 1 and 4 only raise the general support; the end tiles carry the columns.

constexpr Tile TURN_17[28] = {
    tile(box(0x65C4, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(2, 4, 5, 6, 7), at(4, 44), L(0, 3), 48),
    only(48),
    tile(box(0x65C5, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(spr(0x65C6, TRACK_Z, {0, 0}, {16, 16, 4}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65C7, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65C8, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(1, 4, 5, 6, 8), at(4, 44), R(0, 3), 48),
    tile(box(0x65C9, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(3, 4, 5, 6, 8), at(4, 44), NO_TUNNEL, 48),
    only(48),
    tile(box(0x65CA, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65CB, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 0}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(spr(0x65CC, TRACK_Z, {0, 0}, {32, 16, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x65CD, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(0, 4, 6, 7, 8), at(4, 44), L(0, 3), 48),
    tile(box(0x65CE, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(1, 4, 6, 7, 8), at(4, 44), NO_TUNNEL, 48),
    only(48),
    tile(spr(0x65CF, TRACK_Z, {0, 0}, {32, 16, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x65D0, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 0}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(spr(0x65D1, TRACK_Z, {0, 0}, {16, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x65D2, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(2, 4, 5, 7, 8), at(4, 44), NO_TUNNEL, 48),
    tile(box(0x65D3, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(0, 4, 5, 7, 8), at(4, 44), R(0, 3), 48),
    only(48),
    tile(spr(0x65D4, TRACK_Z, {0, 0}, {16, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x65D5, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 0}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65D6, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65D7, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(3, 4, 5, 6, 7), at(4, 44), NO_TUNNEL, 48),
};
// Seven entries a direction, so tile s of direction d is entry 7 * d + s: direction 2, tile 6 is
// entry 20, picture 0x661A. Tile 0 is the low end (tunnel offset -8), tile 6 the high one (+8).
// Tunnels are given only at ends facing the viewer: both in direction 0, the last in 1, none in 2,
// the first in 3.
constexpr Tile TURN_35[28] = {
    tile(spr(0x660C, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(2, 4, 5, 6, 7), at(4, 54), L(-8, 4), 88),
    only(88),
    tile(spr(0x660D, TRACK_Z, {0, 16}, {32, 16, 4}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x660E, TRACK_Z, {0, 0}, {16, 16, 4}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(box(0x660F, TRACK_Z, {16, 0}, {16, 32, 4}, {16, 0, 8}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         88),
    tile(spr(0x6610, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 6, 8), at(4, 54), R(8, 5), 88),
    tile(spr(0x6611, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 6, 8), at(4, 54), NO_TUNNEL, 88),
    only(88),
    tile(spr(0x6612, TRACK_Z, {16, 0}, {16, 32, 4}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6613, TRACK_Z, {0, 16}, {16, 16, 4}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(spr(0x6614, TRACK_Z, {0, 0}, {32, 16, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6615, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7, 8), at(4, 54), L(8, 5), 88),
    tile(spr(0x6616, TRACK_Z, {0, 6}, {32, 20, 12}), track_segs(1, 4, 6, 7, 8), at(4, 54), NO_TUNNEL, 88),
    only(88),
    tile(spr(0x6617, TRACK_Z, {0, 0}, {32, 16, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6618, TRACK_Z, {16, 16}, {16, 16, 4}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(spr(0x6619, TRACK_Z, {0, 0}, {16, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x661A, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(2, 4, 5, 7, 8), at(4, 54), NO_TUNNEL, 88),
    tile(spr(0x661B, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 7, 8), at(4, 54), R(-8, 4), 88),
    only(88),
    tile(spr(0x661C, TRACK_Z, {0, 0}, {16, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x661D, TRACK_Z, {16, 0}, {16, 16, 4}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(spr(0x661E, TRACK_Z, {0, 16}, {32, 16, 4}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x661F, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(3, 4, 5, 6, 7), at(4, 54), NO_TUNNEL, 88),
};
// Bends the other way from 35, so the ends facing the viewer change too: the first in direction 0,
// none in 1, the last in 2 and both in 3. Low and high ends keep their tiles, 0 and 6. Pictures go
// five a direction from 0x6620; only 0x6632 has a box of its own.
constexpr Tile TURN_34[28] = {
    tile(spr(0x6620, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7, 8), at(4, 54), L(-8, 4), 88),
    only(88),
    tile(spr(0x6621, TRACK_Z, {0, 0}, {32, 16, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6622, TRACK_Z, {0, 16}, {16, 16, 4}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(spr(0x6623, TRACK_Z, {16, 0}, {16, 32, 4}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6624, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 6, 8), at(4, 54), NO_TUNNEL, 88),
    tile(spr(0x6625, TRACK_Z, {6, 0}, {20, 32, 12}), track_segs(2, 4, 5, 7, 8), at(4, 54), NO_TUNNEL, 88),
    only(88),
    tile(spr(0x6626, TRACK_Z, {0, 0}, {16, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6627, TRACK_Z, {16, 16}, {16, 16, 4}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(spr(0x6628, TRACK_Z, {0, 0}, {32, 16, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6629, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(1, 4, 6, 7, 8), at(4, 54), NO_TUNNEL, 88),
    tile(spr(0x662A, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(3, 4, 5, 6, 7), at(4, 54), NO_TUNNEL, 88),
    only(88),
    tile(spr(0x662B, TRACK_Z, {0, 16}, {32, 16, 4}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x662C, TRACK_Z, {16, 0}, {16, 16, 4}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(spr(0x662D, TRACK_Z, {0, 0}, {16, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x662E, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 7, 8), at(4, 54), R(8, 5), 88),
    tile(spr(0x662F, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 6, 8), at(4, 54), R(-8, 4), 88),
    only(88),
    tile(spr(0x6630, TRACK_Z, {16, 0}, {16, 32, 4}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 88),
    tile(spr(0x6631, TRACK_Z, {0, 0}, {16, 16, 4}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 80),
    only(88),
    tile(box(0x6632, TRACK_Z, {0, 16}, {32, 16, 4}, {0, 16, 8}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         88),
    tile(spr(0x6633, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(2, 4, 5, 6, 7), at(4, 54), L(8, 5), 88),
};

// ---- Four-tile shifts (track types 38, 39: directions 0 and 1, the others read backwards) -----------

constexpr Tile SHIFT_38[8] = {
    tile(spr(0x664A, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7), at(4, 44), L(0, 3), 48),
    tile(spr(0x664B, TRACK_Z, {0, 0}, {32, 26, 4}), track_segs(0, 1, 4, 5, 6, 7), at(5, 44), NO_TUNNEL, 48),
    tile(spr(0x664C, TRACK_Z, {0, 6}, {32, 26, 4}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x664D, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(3, 4, 6, 7), at(4, 44), NO_TUNNEL, 48),
    tile(spr(0x6651, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(2, 4, 5, 8), at(4, 44), NO_TUNNEL, 48),
    tile(spr(0x6650, TRACK_Z, {0, 0}, {26, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), at(6, 44), NO_TUNNEL, 48),
    tile(spr(0x664F, TRACK_Z, {6, 0}, {26, 32, 4}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x664E, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 8), at(4, 44), R(0, 3), 48),
};
// Eight entries, two directions of four tiles. In direction 1 the pictures count down, 0x6655 to
// 0x6652. The second tile has its column off centre, on segment 8 or 7 where 38 uses 5 or 6, since
// the shift goes to the other side; the third tile has none.
constexpr Tile SHIFT_39[8] = {
    tile(spr(0x6646, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(2, 4, 6, 7), at(4, 44), L(0, 3), 48),
    tile(spr(0x6647, TRACK_Z, {0, 6}, {32, 26, 4}), track_segs(2, 3, 4, 6, 7, 8), at(8, 44), NO_TUNNEL, 48),
    tile(spr(0x6648, TRACK_Z, {0, 0}, {32, 26, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6649, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(1, 4, 6, 7), at(4, 44), NO_TUNNEL, 48),
    tile(spr(0x6655, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 8), at(4, 44), NO_TUNNEL, 48),
    tile(spr(0x6654, TRACK_Z, {6, 0}, {26, 32, 4}), track_segs(1, 3, 4, 5, 7, 8), at(7, 44), NO_TUNNEL, 48),
    tile(spr(0x6653, TRACK_Z, {0, 0}, {26, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6652, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 8), at(4, 44), R(0, 3), 48),
};

// ---- Quarter turns over 2 x 2 (track types 43, 47, 49; 42, 48, 46 through them) ---------------------

constexpr Tile TURN_43[16] = {
    tile(box(0x6600, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(2, 4, 5, 6, 7), at(4, 44), L(0, 3), 48),
    only(48),
    tile(box(0x6601, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 0}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6602, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(1, 4, 5, 6, 8), at(4, 44), R(0, 3), 48),
    tile(box(0x6603, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(3, 4, 5, 6, 8), at(4, 44), NO_TUNNEL, 48),
    only(48),
    tile(box(0x6604, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 0}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6605, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(0, 4, 6, 7, 8), at(4, 44), L(0, 3), 48),
    tile(box(0x6606, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(1, 4, 6, 7, 8), at(4, 44), NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6607, TRACK_Z, {0, 0}, {16, 16, 4}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6608, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(2, 4, 5, 7, 8), at(4, 44), NO_TUNNEL, 48),
    tile(box(0x6609, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(0, 4, 5, 7, 8), at(4, 44), R(0, 3), 48),
    only(48),
    tile(box(0x660A, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 0}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x660B, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(3, 4, 5, 6, 7), at(4, 44), NO_TUNNEL, 48),
};
// Four tiles a direction, of which only the two ends draw: two pictures each, 0x6636 + 2 * d and
// the next. Tiles 1 and 2 take no segments and just raise the clearance, to 72 against 88 at the
// ends. Tile 0 is the low end, tile 3 the high one.
constexpr Tile TURN_47[16] = {
    tile(spr(0x6636, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(2, 4, 5, 6, 7), at(4, 54), L(-8, 4), 88),
    only(72),
    only(72),
    tile(spr(0x6637, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 6, 8), at(4, 54), R(8, 5), 88),
    tile(spr(0x6638, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 6, 8), at(4, 54), NO_TUNNEL, 88),
    only(72),
    only(72),
    tile(spr(0x6639, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7, 8), at(4, 54), L(8, 5), 88),
    tile(spr(0x663A, TRACK_Z, {0, 6}, {32, 20, 12}), track_segs(1, 4, 6, 7, 8), at(4, 54), NO_TUNNEL, 88),
    only(72),
    only(72),
    tile(spr(0x663B, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(2, 4, 5, 7, 8), at(4, 54), NO_TUNNEL, 88),
    tile(spr(0x663C, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 7, 8), at(4, 54), R(-8, 4), 88),
    only(72),
    only(72),
    tile(spr(0x663D, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(3, 4, 5, 6, 7), at(4, 54), NO_TUNNEL, 88),
};
// Takes the same segments and columns as 47 but runs downwards, so the high tunnel (8, type 5) is
// at tile 0 and the low one (-8, type 4) at tile 3. As in 47, direction 0 shows both tunnels, 1
// the last, 2 none and 3 the first.
constexpr Tile TURN_49[16] = {
    tile(spr(0x663E, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(2, 4, 5, 6, 7), at(4, 54), L(8, 5), 88),
    only(72),
    only(72),
    tile(spr(0x663F, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 6, 8), at(4, 54), R(-8, 4), 88),
    tile(spr(0x6640, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 6, 8), at(4, 54), NO_TUNNEL, 88),
    only(72),
    only(72),
    tile(spr(0x6641, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7, 8), at(4, 54), L(-8, 4), 88),
    tile(spr(0x6642, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(1, 4, 6, 7, 8), at(4, 54), NO_TUNNEL, 88),
    only(72),
    only(72),
    tile(spr(0x6643, TRACK_Z, {6, 0}, {20, 32, 12}), track_segs(2, 4, 5, 7, 8), at(4, 54), NO_TUNNEL, 88),
    tile(spr(0x6644, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 7, 8), at(4, 54), R(8, 5), 88),
    only(72),
    only(72),
    tile(spr(0x6645, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(3, 4, 5, 6, 7), at(4, 54), NO_TUNNEL, 88),
};

// ---- Seven-tile turns with a low and a high end (track types 107, 109; 108, 106 through them) -------
// The low end's box sits 6 above the sprite, every other tile's 14; the high end's column and
// tunnel stand 12 and 16 higher. 109 is 107's layout run the other way, its images 20 on.

constexpr Tile BAND_107[28] = {
    tile(box(0x65D8, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 6}), track_segs(2, 4, 5, 6, 7), at(4, 46), L(0, 3), 48),
    only(48),
    tile(box(0x65D9, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 14}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65DA, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 0, 14}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65DB, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 14}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65DC, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 14}), track_segs(1, 4, 5, 6, 8), at(4, 58), R(16, 3), 48),
    tile(box(0x65DD, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 6}), track_segs(3, 4, 5, 6, 8), at(4, 46), NO_TUNNEL, 48),
    only(48),
    tile(box(0x65DE, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 14}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65DF, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 14}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65E0, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 0, 14}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65E1, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 14}), track_segs(0, 4, 6, 7, 8), at(4, 58), L(16, 3), 48),
    tile(box(0x65E2, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 6}), track_segs(1, 4, 6, 7, 8), at(4, 46), NO_TUNNEL, 48),
    only(48),
    tile(box(0x65E3, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 0, 14}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65E4, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 14}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65E5, TRACK_Z, {0, 0}, {16, 32, 4}, {0, 0, 14}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65E6, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 14}), track_segs(2, 4, 5, 7, 8), at(4, 58), NO_TUNNEL, 48),
    tile(box(0x65E7, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 6}), track_segs(0, 4, 5, 7, 8), at(4, 46), R(0, 3), 48),
    only(48),
    tile(box(0x65E8, TRACK_Z, {0, 0}, {16, 32, 4}, {0, 0, 14}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65E9, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 14}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65EA, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 14}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65EB, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 14}), track_segs(3, 4, 5, 6, 7), at(4, 58), NO_TUNNEL, 48),
};
// Segments are the same, tile by tile, as in 107; only the ends change places. In direction 0 tile
// 0 now has the column at 58 and the tunnel at 16, and tile 6 those at 46 and 0. A change to one
// table's segments has to be repeated in the other.
constexpr Tile BAND_109[28] = {
    tile(box(0x65EC, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 14}), track_segs(2, 4, 5, 6, 7), at(4, 58), L(16, 3), 48),
    only(48),
    tile(box(0x65ED, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 14}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65EE, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 0, 14}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65EF, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 14}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65F0, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 6}), track_segs(1, 4, 5, 6, 8), at(4, 46), R(0, 3), 48),
    tile(box(0x65F1, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 14}), track_segs(3, 4, 5, 6, 8), at(4, 58), NO_TUNNEL, 48),
    only(48),
    tile(box(0x65F2, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 14}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65F3, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 14}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65F4, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 0, 14}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65F5, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 6}), track_segs(0, 4, 6, 7, 8), at(4, 46), L(0, 3), 48),
    tile(box(0x65F6, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 14}), track_segs(1, 4, 6, 7, 8), at(4, 58), NO_TUNNEL, 48),
    only(48),
    tile(box(0x65F7, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 0, 14}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65F8, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 14}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65F9, TRACK_Z, {0, 0}, {16, 32, 4}, {0, 0, 14}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65FA, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 6}), track_segs(2, 4, 5, 7, 8), at(4, 46), NO_TUNNEL, 48),
    tile(box(0x65FB, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 14}), track_segs(0, 4, 5, 7, 8), at(4, 58), R(16, 3), 48),
    only(48),
    tile(box(0x65FC, TRACK_Z, {0, 0}, {16, 32, 4}, {0, 0, 14}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65FD, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 14}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x65FE, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 14}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x65FF, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 6}), track_segs(3, 4, 5, 6, 7), at(4, 46), NO_TUNNEL, 48),
};

// ---- Five-tile turns (track types 133, 134; 136, 135 through them) ----------------------------------
// Tile 3 only takes its segments; tile 4 stands its column at a corner.

constexpr Tile TURN_133[20] = {
    tile(box(0x6666, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(4, 6, 7, 8), at(4, 44), L(0, 3), 48),
    tile(box(0x6667, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6668, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 0}), track_segs(2, 3, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6669, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 0}), track_segs(2, 3, 4, 5, 6, 7, 8), at(3, 44), NO_TUNNEL,
         48),
    tile(box(0x666A, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(4, 5, 7, 8), at(4, 44), NO_TUNNEL, 48),
    tile(box(0x666B, TRACK_Z, {0, 0}, {16, 34, 4}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x666C, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 0}), track_segs(1, 3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x666D, TRACK_Z, {0, 0}, {18, 16, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 6, 7, 8), at(1, 44), NO_TUNNEL,
         48),
    tile(box(0x666E, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(4, 5, 6, 7), at(4, 44), NO_TUNNEL, 48),
    tile(box(0x666F, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x6670, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 0}), track_segs(0, 1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6671, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6, 7, 8), at(0, 44), NO_TUNNEL,
         48),
    tile(box(0x6672, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(4, 5, 6, 8), at(4, 44), R(0, 3), 48),
    tile(box(0x6673, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x6674, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6675, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 0}), track_segs(0, 2, 4, 5, 6, 7, 8), at(2, 44), NO_TUNNEL,
         48),
};
// Five entries a direction, four of them with pictures: direction d starts at 0x6656 + 4 * d. The
// corner that carries tile 4's column turns with the direction: segments 1, 0, 2 and 3. Tile 0 has
// a tunnel in directions 0 and 3 only, and tile 4, which ends at a corner, in none.
constexpr Tile TURN_134[20] = {
    tile(box(0x6656, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(4, 5, 6, 7), at(4, 44), L(0, 3), 48),
    tile(box(0x6657, TRACK_Z, {0, 0}, {32, 16, 4}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x6658, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6659, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 0}), track_segs(0, 1, 4, 5, 6, 7, 8), at(1, 44), NO_TUNNEL,
         48),
    tile(box(0x665A, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(4, 5, 6, 8), at(4, 44), NO_TUNNEL, 48),
    tile(box(0x665B, TRACK_Z, {0, 0}, {16, 32, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL,
         48),
    tile(box(0x665C, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 0}), track_segs(0, 2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x665D, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6, 7, 8), at(0, 44), NO_TUNNEL,
         48),
    tile(box(0x665E, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(4, 6, 7, 8), at(4, 44), NO_TUNNEL, 48),
    tile(box(0x665F, TRACK_Z, {0, 0}, {34, 16, 4}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6660, TRACK_Z, {0, 0}, {28, 28, 4}, {4, 4, 0}), track_segs(2, 3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6661, TRACK_Z, {0, 0}, {16, 18, 4}, {0, 16, 0}), track_segs(1, 2, 4, 5, 6, 7, 8), at(2, 44), NO_TUNNEL,
         48),
    tile(box(0x6662, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(4, 5, 7, 8), at(4, 44), R(0, 3), 48),
    tile(box(0x6663, TRACK_Z, {0, 0}, {16, 32, 4}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6664, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6665, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 0}), track_segs(1, 3, 4, 5, 6, 7, 8), at(3, 44), NO_TUNNEL,
         48),
};

// ---- Diagonals over 2 x 2 (track types 141-153) -----------------------------------------------------
// One sprite from the direction's sprite tile, each tile its corner's segments, tile 3 the
// column at its corner.

constexpr uint8_t NO_COLUMN = 0xFF;

// All four tiles of a direction are worked out from this one record by diagonal_ops(), instead of
// being written out like the tables above.
struct Diagonal {
    // One picture a direction is enough because a single tile of the four draws it for the whole
    // square.
    uint32_t m_Images[4];
    int m_Lift;
    int m_Bz;
    // Kept by direction, although diagonal() fills in one op for all four, because 147 changes the
    // op of a single direction afterwards.
    uint8_t m_SupportOp[4];  // NO_COLUMN: none
    int m_SupportZ;
    // Extra column length on top of m_SupportZ. Only the records made by steep() give a value
    // other than 0.
    int m_Extension[4];
    int m_General;
    int m_FirstGeneral;  // direction 0, tile 0
};

// Spreads one column op over the four directions and copies the arrays, which can't be assigned as
// a whole.
constexpr Diagonal diagonal(const uint32_t (&images)[4], int lift_k, int bz, uint8_t op, int support_z,
                            const int (&extension)[4], int general, int first_general = 0) {
    Diagonal p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Images[d] = images[d];
        p.m_SupportOp[d] = op;
        p.m_Extension[d] = extension[d];
    }
    p.m_Lift = lift_k;
    p.m_Bz = bz;
    p.m_SupportZ = support_z;
    p.m_General = general;
    // 0 means not given, so the first tile gets the same clearance as the others unless a caller
    // passes a value.
    p.m_FirstGeneral = first_general != 0 ? first_general : general;
    return p;
}
constexpr int NO_EXTENSION[4] = {0, 0, 0, 0};
// Diagonals with lift pictures, 28 further on, and full metal columns. Unlike the columns of
// steep() below, these take their height from support_z alone.
constexpr Diagonal level(const uint32_t (&images)[4], int bz, int support_z, int general, int first_general = 0) {
    return diagonal(images, 28, bz, TRACK_OP_METAL, support_z, NO_EXTENSION, general, first_general);
}
// Steep diagonals: simple columns at 44 lengthened by an extension, no lift images.
constexpr Diagonal steep(const uint32_t (&images)[4], int bz, const int (&extension)[4], int general) {
    // Support height and lift step are fixed, so callers vary only the pictures, the box height,
    // the extension and the clearance. In 145 the column is given as 44 with an extension of 16.
    return diagonal(images, 0, bz, TRACK_OP_METAL_SIMPLE, 44, extension, general);
}

// Two images keep their own boxes wherever they are drawn.
constexpr uint32_t DIAGONAL_SMALL_BOX = 0x668B;
// Tested by picture and not by direction, because a piece and its reverse draw the same picture in
// opposite directions: 0x668F belongs to direction 1 of 143 and direction 3 of 149, 0x668B to
// direction 1 of 146 and direction 3 of 151.
constexpr uint32_t DIAGONAL_LOW_BOX = 0x668F;

// Called with i from 0 to 15, direction times four plus tile: i = 7 is tile 3 of direction 1. Each
// call builds that tile's ops from the direction's part of the record, so most tiles end up with
// segments and clearance only.
template <const Diagonal& P>
constexpr TrackPaintOpList<8> diagonal_ops(int i) {
    const int d = i / 4;
    const int s = i % 4;
    Tile t;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const uint32_t image = P.m_Images[d];
        // The usual box covers 32 by 32 shifted by -16 both ways, the same shift as the sprite's
        // offset, so it is centred on the tile's corner and not on the tile.
        TrackPaintXYZ length = {32, 32, 4};
        TrackPaintBox bb = {-16, -16, P.m_Bz};
        if (image == DIAGONAL_SMALL_BOX) {
            length = {16, 16, 4};
            // Half the size and not shifted, so the box keeps to the tile's own first quarter; the
            // sprite itself is still drawn at -16, -16.
            bb = {0, 0, 32};
        } else if (image == DIAGONAL_LOW_BOX) {
            // The box drops to the sprite's own height, where the other three directions of 143
            // and 149 have it 64 above. Length and shift stay as usual.
            bb.m_Z = 0;
        }
        t.m_Sprites[0] = box(image, TRACK_Z, {-16, -16}, length, bb);
        t.m_Variant = lift(P.m_Lift);
    }
    // Taken on every tile, whether it draws or not, because the picture from the one sprite tile
    // spreads over the whole square.
    t.m_Segments = track_paint_diagonal_segments(d, s);
    // Both conditions matter: the column belongs to the last tile alone, and NO_COLUMN is no real
    // op, so it must not reach the op list.
    if (s == 3 && P.m_SupportOp[d] != NO_COLUMN)
        t.m_Support = {int8_t(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d]),
                       P.m_SupportOp[d],
                       SUPPORT,
                       int16_t(P.m_SupportZ),
                       int16_t(P.m_Extension[d]),
                       false};
    // Only 150 gives a first clearance of its own: 64 at tile 0 of direction 0 and 72 on the other
    // fifteen entries.
    t.m_General = int16_t(d == 0 && s == 0 ? P.m_FirstGeneral : P.m_General);
    return track_tile_ops(t);
}

// Level diagonal: the box lies at the sprite's height, and column height and clearance are the 44
// and 48 of flat track.
constexpr Diagonal DIAGONAL_141 = level({0x6676, 0x6677, 0x6678, 0x6679}, 0, 44, 48);
constexpr Diagonal DIAGONAL_144 = level({0x667A, 0x667B, 0x667C, 0x667D}, 8, 48, 64);
// The pictures of 144 turned by two directions: what 144 draws in direction 0 is drawn here in
// direction 2. The other reversed diagonals pair up alike, 147 with 150, 142 with 148, 145 with
// 152, 146 with 151 and 143 with 149.
constexpr Diagonal DIAGONAL_153 = level({0x667C, 0x667D, 0x667A, 0x667B}, 8, 48, 64);
// 147 stands its column of direction 0 as a simple one.
constexpr Diagonal DIAGONAL_147 = [] {
    Diagonal p = level({0x667E, 0x667F, 0x6680, 0x6681}, 8, 50, 72);
    // Changed after level() has filled all four with the same op. The extension stays 0, so the
    // simple column has just the height of 50.
    p.m_SupportOp[0] = TRACK_OP_METAL_SIMPLE;
    return p;
}();
// Uses 147's pictures turned by two, but keeps the full metal column in all directions; 147's
// exception is not carried over.
constexpr Diagonal DIAGONAL_150 = level({0x6680, 0x6681, 0x667E, 0x667F}, 8, 50, 72, 64);
constexpr Diagonal DIAGONAL_142 = level({0x6682, 0x6683, 0x6684, 0x6685}, 16, 56, 72);
constexpr Diagonal DIAGONAL_148 = level({0x6684, 0x6685, 0x6682, 0x6683}, 16, 56, 72);
constexpr Diagonal DIAGONAL_145 = steep({0x6686, 0x6687, 0x6688, 0x6689}, 32, {16, 16, 16, 16}, 88);
// Same pictures and box as 145, yet the extension is 8 and not 16: the column's corner stays with
// the direction while the slope above it is reversed, so the pair can't share one value.
constexpr Diagonal DIAGONAL_152 = steep({0x6688, 0x6689, 0x6686, 0x6687}, 32, {8, 8, 8, 8}, 88);
constexpr Diagonal DIAGONAL_146 = steep({0x668A, 0x668B, 0x668C, 0x668D}, 32, {21, 21, 21, 21}, 88);
constexpr Diagonal DIAGONAL_151 = steep({0x668C, 0x668D, 0x668A, 0x668B}, 32, {17, 17, 17, 17}, 88);
// The only diagonal whose extension changes with the direction, 32 for 0 and 2 and 36 for 1 and 3.
// Its box height of 64 and clearance of 120 match the one-tile piece SLOPE_5.
constexpr Diagonal DIAGONAL_143 = steep({0x668E, 0x668F, 0x6690, 0x6691}, 64, {32, 36, 32, 36}, 120);
// 149 draws 143's images turned by two but stands no column on any tile.
constexpr Diagonal DIAGONAL_149 = [] {
    Diagonal p = steep({0x6690, 0x6691, 0x668E, 0x668F}, 64, NO_EXTENSION, 120);
    // The loop clears the op in every direction, which diagonal_ops() reads as no support. The 44
    // that steep() stored as height is then left unused.
    for (uint8_t& op : p.m_SupportOp)
        op = NO_COLUMN;
    return p;
}();

// ---- The table --------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<2>();

// Directions 2 and 3 of the flat pieces are 0 and 1.
template <const std::array<TrackPainter, 4>& P>
constexpr std::array<TrackPainter, 4> axes() {
    // Repeats the first two painters, so opposite directions point to the same functions. That is
    // right only for pieces whose pictures, tunnels and column agree in d and d + 2, as they do in
    // FLAT and FLAT_99.
    return {P[0], P[1], P[0], P[1]};
}
// Named separately because axes() takes the array by reference as a template argument and so needs
// a constant at namespace scope, not a temporary.
constexpr auto FLAT_ALL = track_list_painters<single_ops<FLAT>, 4>();
constexpr auto FLAT_99_ALL = track_list_painters<single_ops<FLAT_99>, 4>();
constexpr auto FLAT_PAINTERS = axes<FLAT_ALL>();
constexpr auto FLAT_99_PAINTERS = axes<FLAT_99_ALL>();

// One painter for each entry of a tile table, in the table's order, so the order of tiles and
// directions written above is what the rows below rely on.
constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17>();
constexpr auto TURN_35_PAINTERS = track_tile_painters<TURN_35>();
constexpr auto TURN_34_PAINTERS = track_tile_painters<TURN_34>();
constexpr auto SHIFT_38_PAINTERS = track_tile_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = track_tile_painters<SHIFT_39>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto TURN_47_PAINTERS = track_tile_painters<TURN_47>();
constexpr auto TURN_49_PAINTERS = track_tile_painters<TURN_49>();
constexpr auto BAND_107_PAINTERS = track_tile_painters<BAND_107>();
constexpr auto BAND_109_PAINTERS = track_tile_painters<BAND_109>();
constexpr auto TURN_133_PAINTERS = track_tile_painters<TURN_133>();
constexpr auto TURN_134_PAINTERS = track_tile_painters<TURN_134>();

// Thirteen lists of sixteen painters, 208 in all, in the order of their type numbers from 141 to
// 153. The row family below gets nothing but the types and this table, so position is the only
// link between them and the order must be kept.
constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal_ops<DIAGONAL_141>, diagonal_ops<DIAGONAL_142>, diagonal_ops<DIAGONAL_143>,
                         diagonal_ops<DIAGONAL_144>, diagonal_ops<DIAGONAL_145>, diagonal_ops<DIAGONAL_146>,
                         diagonal_ops<DIAGONAL_147>, diagonal_ops<DIAGONAL_148>, diagonal_ops<DIAGONAL_149>,
                         diagonal_ops<DIAGONAL_150>, diagonal_ops<DIAGONAL_151>, diagonal_ops<DIAGONAL_152>,
                         diagonal_ops<DIAGONAL_153>>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
// In the order 4, 5, 6, 7, 8, 9, four painters each. As with the diagonals, swapping two lists
// would draw one slope with another's pictures without any error from the compiler.
constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, single_ops<SLOPE_4>, single_ops<SLOPE_5>, single_ops<SLOPE_6>, single_ops<SLOPE_7>,
                         single_ops<SLOPE_8>, single_ops<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Holds one piece of each mirrored or reversed pair; the partners get no row of their own here.
// The two S-bends use the both-ends form because their tables have eight entries, two directions
// instead of four.
constexpr TrackPaintRow RT2_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_LEFT, TURN_34_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, FLAT_99_PAINTERS),
    track_row(TRACK_TYPE_QUARTER_HELIX_UP_RIGHT, BAND_107_PAINTERS),
    track_row(TRACK_TYPE_QUARTER_HELIX_DOWN_RIGHT, BAND_109_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TURN_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TURN_134_PAINTERS),
    track_row_reuse(TRACK_TYPE_BLOCK_BRAKES, TRACK_TYPE_BRAKES, 0),
};

}  // namespace

// Joins the single rows with the three families. Slopes, stations and diagonals are found only in
// the families, so a new type goes either into RT2_ROWS or into a family, not into both.
TRACK_PAINT_RIDE_TYPE_ROWS(2, RT2_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
