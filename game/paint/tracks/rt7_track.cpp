// Ride type 7: track drawn 24 above its elements on metal columns, type 1 along x and 2 along
// y, standing on alternate tiles for the one-tile elements and on every tile that has one for
// the elements of several tiles. The columns go up after the segments are taken (on a
// crossbeam). Tables are written out by direction; partners reuse them.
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

// The sprites of all the tile tables here take this one height, through single_ops, spr, box or
// diagonal_ops. Column, tunnel and general heights are separate numbers, so a change here moves
// the pictures alone and the others must be matched by hand.
constexpr int TRACK_Z = 24;
// Only single_ops uses this, for flat and sloped pieces alike. The diagonals pass 16 to track_lift
// instead, and the turn and shift tables set no lift.
constexpr int LIFT = 50;

// The arguments come in the opposite order to the members: offset first, then type. L(-8, 1)
// builds {0, 1, -8}. The offset is cast to int8_t, so it has to stay within -128 to 127.
constexpr Tunnel L(int offset, int type) { return {0, uint8_t(type), int8_t(offset)}; }
// The twin of L, with 1 as the first member. In the one-tile pieces L serves directions 0 and 2
// and R serves 1 and 3, following the axis of the track.
constexpr Tunnel R(int offset, int type) { return {1, uint8_t(type), int8_t(offset)}; }

// The column type by axis.
constexpr int column_type(int d) { return (d & 1) ? 2 : 1; }

// ---- One-tile pieces (track types 0, 4, 6, 9; 10, 15, 12 through them) ----------------------------

// A piece by direction: the image, the box's lift above the sprite (-1: a plain sprite), the
// column's height, the tunnel and the general height. The sprite sits 6 across the track.
struct Single {
    // Indexed by direction. The numbers need not follow each other: SLOPE_4 goes 0x6F12, 0x6F18,
    // 0x6F14, 0x6F19.
    uint32_t m_Images[4];
    // Only the sign picks the kind of sprite. Any negative value gives the plain one, while 0
    // would still give a box, with no lift.
    int m_Bz;
    // The segment the column stands on, by direction. single_ops has no test for a missing column,
    // so all four entries must name a real segment.
    int8_t m_Support[4];
    int m_SupportZ;
    // One tunnel for each direction, since a sloped piece shows its low end in some directions and
    // its high end in others.
    Tunnel m_Tunnels[4];
    int m_General;
};

// The piece is a template parameter, so each Single gets a function of its own that can itself be
// passed as a template argument to the painter lists. That is why the pieces are constexpr objects
// at namespace scope. The fields of the tile may be filled in any order; track_tile_ops turns the
// finished tile into operations.
template <const Single& P>
constexpr TrackPaintOpList<8> single_ops(int d) {
    // Even directions run along x and are shifted in y, odd ones the reverse. With a width of 20
    // the track covers 6 to 26 of the tile's 32, leaving the same margin on both sides.
    const TrackPaintXY off = (d & 1) ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6};
    const TrackPaintXYZ len = track_axis_lengths(d, 32, 20, 2);
    Tile t;
    // FLAT takes the first branch with its -1. The slopes take the second, where the box repeats
    // the 6 across the track and adds m_Bz: for SLOPE_4 it starts 16 above the sprite.
    if (P.m_Bz < 0)
        t.m_Sprites[0] = {TRACK_TILE_SPRITE, P.m_Images[d], int16_t(TRACK_Z), off, len, {}};
    else
        t.m_Sprites[0] = {TRACK_TILE_BOX, P.m_Images[d], int16_t(TRACK_Z), off, len, track_axis_box(d, 0, 6, P.m_Bz)};
    t.m_Variant = track_lift(LIFT);
    t.m_Segments = track_straight_segs(d);
    // The alternate operation is what sets these pieces apart from the larger elements, whose
    // columns come from at() with TRACK_OP_METAL. For SLOPE_4 in direction 1 this gives segment 8,
    // column type 2 and height 46.
    t.m_Support = {P.m_Support[d], TRACK_OP_METAL_ALTERNATE, uint8_t(column_type(d)), int16_t(P.m_SupportZ), 0, false};
    t.m_Tunnels[0] = P.m_Tunnels[d];
    t.m_General = int16_t(P.m_General);
    return track_tile_ops(t);
}

// The entries for directions 2 and 3 repeat those for 0 and 1, and FLAT_PAINTERS relies on it: a
// change made to the last two entries alone would never reach the screen.
constexpr Single FLAT = {{0x6F10, 0x6F11, 0x6F10, 0x6F11},     -1, {4, 4, 4, 4}, 30,
                         {L(0, 0), R(0, 0), L(0, 0), R(0, 0)}, 48};
// In the three slopes the column height is the flat track's 30 plus m_Bz, here 30 + 16 = 46.
// Directions 0 and 3 carry the low tunnel, at -8, and directions 1 and 2 the high one, at 8.
constexpr Single SLOPE_4 = {{0x6F12, 0x6F18, 0x6F14, 0x6F19},       16, {6, 8, 7, 5}, 46,
                            {L(-8, 1), R(8, 2), L(8, 2), R(-8, 1)}, 72};
// The box is lifted by 8, so the column is 38 high. The tunnels keep offset 0 in all directions
// and differ only by type: 0 in directions 0 and 3, 2 in directions 1 and 2.
constexpr Single SLOPE_6 = {{0x6F13, 0x6F1A, 0x6F15, 0x6F1B},     8, {6, 8, 7, 5}, 38,
                            {L(0, 0), R(0, 2), L(0, 2), R(0, 0)}, 64};
// Column and box match SLOPE_6, but the tunnels move by 8 either way and the general height is 56
// instead of 64.
constexpr Single SLOPE_9 = {{0x6F17, 0x6F1D, 0x6F16, 0x6F1C},         8, {6, 8, 7, 5}, 38,
                            {L(-8, 0), R(8, 12), L(8, 12), R(-8, 0)}, 56};

// ---- Elements of several tiles ----------------------------------------------------------------------
// Every tile that has a column stands it at its segment after the segments are taken, 30 above
// the element, of the type of the sprite's axis.

using Support = TrackTileSupport;

// The same height as the column of the flat piece, so columns meet level track alike on straights
// and turns. The diagonals do not use it; they bring their own heights.
constexpr int COLUMN_Z = 30;

// Here the offset places the sprite within the tile and the box stays empty. In box() it is the
// other way round: the sprite stays at the tile's origin and the box carries the position.
constexpr Sprite spr(uint32_t image, TrackPaintXY off, TrackPaintXYZ len) {
    return {TRACK_TILE_SPRITE, image, int16_t(TRACK_Z), off, len, {}};
}
// Arguments are the image, the lengths, then the box's origin. In box(0x6F6C, {32, 20, 2}, {0, 6,
// 0}) the box covers 0 to 32 in x and 6 to 26 in y.
constexpr Sprite box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb) {
    return {TRACK_TILE_BOX, image, int16_t(TRACK_Z), {0, 0}, len, bb};
}
// A tile with no sprite still takes its segments and raises the general height, whereas only() is
// given nothing but a height. This and the two empty values below need the default members of
// their types to mean none.
constexpr Sprite NO_SPRITE = {};
// A column at COLUMN_Z that does not skip alternate tiles. The type has to be given by hand to
// match the axis of the sprite: 1 along x, 2 along y.
constexpr Support at(int segment, int type) {
    return {int8_t(segment), TRACK_OP_METAL, uint8_t(type), int16_t(COLUMN_Z), 0, false};
}
constexpr Support NO_SUPPORT = {};
constexpr Tunnel NO_TUNNEL = {};

// Short names for the table entries. A reference declared with auto can bind to a single function
// only, so an overload of either target would stop this from compiling.
constexpr auto& tile = track_tile;
constexpr auto& only = track_tile_only;

// ---- Seven-tile turn (track type 17; 16 through it) -----------------------------------------------
// Tiles 1 and 4 only raise the general support; the end tiles carry the columns.

constexpr Tile TURN_17[28] = {
    tile(spr(0x6F1E, {0, 6}, {32, 20, 2}), track_segs(2, 4, 5, 6, 7), at(4, 1), L(0, 0), 48),
    only(48),
    tile(spr(0x6F1F, {0, 16}, {32, 16, 2}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F20, {0, 0}, {16, 16, 2}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6F21, {16, 0}, {16, 32, 2}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F22, {6, 0}, {20, 32, 2}), track_segs(1, 4, 5, 6, 8), at(4, 2), R(0, 0), 48),
    tile(spr(0x6F23, {6, 0}, {20, 32, 2}), track_segs(3, 4, 5, 6, 8), at(4, 2), NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6F24, {16, 0}, {16, 32, 2}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F25, {0, 16}, {16, 16, 2}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6F26, {0, 0}, {32, 16, 2}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F27, {0, 6}, {32, 20, 2}), track_segs(0, 4, 6, 7, 8), at(4, 1), L(0, 0), 48),
    tile(spr(0x6F28, {0, 6}, {32, 20, 2}), track_segs(1, 4, 6, 7, 8), at(4, 1), NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6F29, {0, 0}, {32, 16, 2}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F2A, {16, 16}, {16, 16, 2}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6F2B, {0, 0}, {16, 32, 2}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F2C, {6, 0}, {20, 32, 2}), track_segs(2, 4, 5, 7, 8), at(4, 2), NO_TUNNEL, 48),
    tile(spr(0x6F2D, {6, 0}, {20, 32, 2}), track_segs(0, 4, 5, 7, 8), at(4, 2), R(0, 0), 48),
    only(48),
    tile(spr(0x6F2E, {0, 0}, {16, 32, 2}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F2F, {16, 0}, {16, 16, 2}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6F30, {0, 16}, {32, 16, 2}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F31, {0, 6}, {32, 20, 2}), track_segs(3, 4, 5, 6, 7), at(4, 1), NO_TUNNEL, 48),
};

// ---- Quarter turn over 2 x 2 (track type 43; 42 through it): boxes 4 high, the general at 32 ------

constexpr Tile TURN_43[16] = {
    tile(spr(0x6F50, {0, 6}, {32, 20, 4}), track_segs(2, 4, 5, 6, 7), at(4, 1), L(0, 0), 32),
    only(32),
    tile(spr(0x6F51, {16, 16}, {16, 16, 4}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(spr(0x6F52, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 6, 8), at(4, 2), R(0, 0), 32),
    tile(spr(0x6F53, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 6, 8), at(4, 2), NO_TUNNEL, 32),
    only(32),
    tile(spr(0x6F54, {16, 0}, {16, 16, 4}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(spr(0x6F55, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7, 8), at(4, 1), L(0, 0), 32),
    tile(spr(0x6F56, {0, 6}, {32, 20, 4}), track_segs(1, 4, 6, 7, 8), at(4, 1), NO_TUNNEL, 32),
    only(32),
    tile(spr(0x6F57, {0, 0}, {16, 16, 4}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(spr(0x6F58, {6, 0}, {20, 32, 4}), track_segs(2, 4, 5, 7, 8), at(4, 2), NO_TUNNEL, 32),
    tile(spr(0x6F59, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 7, 8), at(4, 2), R(0, 0), 32),
    only(32),
    tile(spr(0x6F5A, {0, 16}, {16, 16, 4}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(spr(0x6F5B, {0, 6}, {32, 20, 4}), track_segs(3, 4, 5, 6, 7), at(4, 1), NO_TUNNEL, 32),
};

// ---- Four-tile shifts (track types 38, 39: directions 0 and 1, the others read backwards) ----------

constexpr Tile SHIFT_38[8] = {
    tile(spr(0x6F36, {0, 6}, {32, 20, 2}), track_segs(0, 4, 6, 7), at(4, 1), L(0, 0), 48),
    tile(spr(0x6F37, {0, 0}, {32, 26, 2}), track_segs(0, 1, 4, 5, 6, 7), at(5, 1), NO_TUNNEL, 48),
    tile(spr(0x6F38, {0, 6}, {32, 26, 2}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F39, {0, 6}, {32, 20, 2}), track_segs(3, 4, 6, 7), at(4, 1), NO_TUNNEL, 48),
    tile(spr(0x6F3D, {6, 0}, {20, 32, 2}), track_segs(2, 4, 5, 8), at(4, 2), NO_TUNNEL, 48),
    tile(spr(0x6F3C, {0, 0}, {26, 32, 2}), track_segs(0, 2, 4, 5, 6, 8), at(6, 2), NO_TUNNEL, 48),
    tile(spr(0x6F3B, {6, 0}, {26, 32, 2}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F3A, {6, 0}, {20, 32, 2}), track_segs(1, 4, 5, 8), at(4, 2), R(0, 0), 48),
};
// Entries 0 to 3 are direction 0 and 4 to 7 direction 1. Columns stand on tiles 0, 1 and 3 of
// each, the one on tile 1 off the centre: segment 8 in direction 0, segment 7 in direction 1.
// Direction 1 lists its images downwards, 0x6F41 to 0x6F3E.
constexpr Tile SHIFT_39[8] = {
    tile(spr(0x6F32, {0, 6}, {32, 20, 2}), track_segs(2, 4, 6, 7), at(4, 1), L(0, 0), 48),
    tile(spr(0x6F33, {0, 6}, {32, 26, 2}), track_segs(2, 3, 4, 6, 7, 8), at(8, 1), NO_TUNNEL, 48),
    tile(spr(0x6F34, {0, 0}, {32, 26, 2}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F35, {0, 6}, {32, 20, 2}), track_segs(1, 4, 6, 7), at(4, 1), NO_TUNNEL, 48),
    tile(spr(0x6F41, {6, 0}, {20, 32, 2}), track_segs(3, 4, 5, 8), at(4, 2), NO_TUNNEL, 48),
    tile(spr(0x6F40, {6, 0}, {26, 32, 2}), track_segs(1, 3, 4, 5, 7, 8), at(7, 2), NO_TUNNEL, 48),
    tile(spr(0x6F3F, {0, 0}, {26, 32, 2}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(spr(0x6F3E, {6, 0}, {20, 32, 2}), track_segs(0, 4, 5, 8), at(4, 2), R(0, 0), 48),
};

// ---- Five-tile turns (track types 133, 134; 136, 135 through them) ---------------------------------
// Tile 3 only takes its segments; tile 4 stands its column at a corner.

constexpr Tile TURN_133[20] = {
    tile(box(0x6F6C, {32, 20, 2}, {0, 6, 0}), track_segs(4, 6, 7, 8), at(4, 1), L(0, 0), 48),
    tile(box(0x6F6D, {32, 16, 2}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F6E, {16, 16, 2}, {0, 16, 0}), track_segs(2, 3, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F6F, {16, 16, 2}, {16, 16, 0}), track_segs(2, 3, 4, 5, 6, 7, 8), at(3, 1), NO_TUNNEL, 48),
    tile(box(0x6F70, {20, 32, 2}, {6, 0, 0}), track_segs(4, 5, 7, 8), at(4, 2), NO_TUNNEL, 48),
    tile(box(0x6F71, {16, 34, 2}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F72, {16, 16, 2}, {16, 16, 0}), track_segs(1, 3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F73, {18, 16, 2}, {16, 0, 0}), track_segs(1, 3, 4, 5, 6, 7, 8), at(1, 2), NO_TUNNEL, 48),
    tile(box(0x6F74, {32, 20, 2}, {0, 6, 0}), track_segs(4, 5, 6, 7), at(4, 1), NO_TUNNEL, 48),
    tile(box(0x6F75, {32, 16, 2}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F76, {16, 16, 2}, {16, 0, 0}), track_segs(0, 1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F77, {16, 16, 2}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6, 7, 8), at(0, 1), NO_TUNNEL, 48),
    tile(box(0x6F78, {20, 32, 2}, {6, 0, 0}), track_segs(4, 5, 6, 8), at(4, 2), R(0, 0), 48),
    tile(box(0x6F79, {16, 32, 2}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F7A, {16, 16, 2}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F7B, {16, 16, 2}, {0, 16, 0}), track_segs(0, 2, 4, 5, 6, 7, 8), at(2, 2), NO_TUNNEL, 48),
};
// Five entries for each direction, so direction 2, tile 1 is entry 11, the box 34 long. Tile 4's
// column stands on segment 1, 0, 2 and 3 for directions 0 to 3, with types 1, 2, 1, 2. The
// compiler rejects an entry too many but fills a missing one with an empty tile, so a dropped line
// shifts all that follow without an error.
constexpr Tile TURN_134[20] = {
    tile(box(0x6F5C, {32, 20, 2}, {0, 6, 0}), track_segs(4, 5, 6, 7), at(4, 1), L(0, 0), 48),
    tile(box(0x6F5D, {32, 16, 2}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F5E, {16, 16, 2}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F5F, {16, 16, 2}, {16, 0, 0}), track_segs(0, 1, 4, 5, 6, 7, 8), at(1, 1), NO_TUNNEL, 48),
    tile(box(0x6F60, {20, 32, 2}, {6, 0, 0}), track_segs(4, 5, 6, 8), at(4, 2), NO_TUNNEL, 48),
    tile(box(0x6F61, {16, 32, 2}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F62, {16, 16, 2}, {0, 16, 0}), track_segs(0, 2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F63, {16, 16, 2}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6, 7, 8), at(0, 2), NO_TUNNEL, 48),
    tile(box(0x6F64, {32, 20, 2}, {0, 6, 0}), track_segs(4, 6, 7, 8), at(4, 1), NO_TUNNEL, 48),
    tile(box(0x6F65, {34, 16, 2}, {0, 0, 0}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F66, {28, 28, 2}, {4, 2, 0}), track_segs(2, 3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F67, {16, 18, 2}, {0, 16, 0}), track_segs(1, 2, 4, 5, 6, 7, 8), at(2, 1), NO_TUNNEL, 48),
    tile(box(0x6F68, {20, 32, 2}, {6, 0, 0}), track_segs(4, 5, 7, 8), at(4, 2), R(0, 0), 48),
    tile(box(0x6F69, {16, 32, 2}, {0, 0, 0}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F6A, {16, 16, 2}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6F6B, {16, 16, 2}, {16, 16, 0}), track_segs(1, 3, 4, 5, 6, 7, 8), at(3, 2), NO_TUNNEL, 48),
};

// ---- Diagonals over 2 x 2 (track types 141, 142, 144, 147, 148, 150, 153) -------------------------
// One sprite from the direction's sprite tile, 16 on with the lift; each tile its corner's
// segments, tile 3 the column at its corner.

struct Diagonal {
    uint32_t m_Images[4];
    // How far the box starts above the sprite. Unlike in Single there is no value for a plain
    // sprite: a diagonal is drawn with a box even at 0.
    int m_Bz;
    int m_SupportZ;
    int m_General;
    // Must be given even where nothing differs; such pieces repeat m_General.
    int m_FirstGeneral;  // direction 0, tile 0
    bool m_SimpleFirst;  // direction 0's column is a simple one
};

// The index runs from 0 to 15 and holds both the direction and the tile. Index 14, for example, is
// direction 3, tile 2.
template <const Diagonal& P>
constexpr TrackPaintOpList<8> diagonal_ops(int i) {
    const int d = i / 4;
    const int s = i % 4;
    Tile t;
    // One tile in each direction draws the picture of the whole piece. Its box runs from -16 to 16
    // on both axes, around the tile's origin instead of inside the tile, so drawing it on a second
    // tile would show the track twice.
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        t.m_Sprites[0] = {TRACK_TILE_BOX, P.m_Images[d], int16_t(TRACK_Z), {-16, -16}, {32, 32, 2}, {-16, -16, P.m_Bz}};
        t.m_Variant = track_lift(16);
    }
    // Set outside the test above, because the tiles without a sprite must take their segments too.
    t.m_Segments = track_paint_diagonal_segments(d, s);
    // This test is separate from the sprite's, so the column stays on tile 3 wherever the sprite
    // is drawn. The simple kind needs both direction 0 and the flag: DIAGONAL_147 gets it at index
    // 3, while its indices 7, 11 and 15 get the ordinary one.
    if (s == 3)
        t.m_Support = {int8_t(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d]),
                       d == 0 && P.m_SimpleFirst ? TRACK_OP_METAL_SIMPLE : TRACK_OP_METAL,
                       uint8_t(column_type(d)),
                       int16_t(P.m_SupportZ),
                       0,
                       false};
    // Only index 0 reads the first height. DIAGONAL_150 gives 64 there and 72 at the other fifteen
    // indices.
    t.m_General = int16_t(d == 0 && s == 0 ? P.m_FirstGeneral : P.m_General);
    return track_tile_ops(t);
}

constexpr Diagonal DIAGONAL_141 = {{0x6F7C, 0x6F7D, 0x6F7E, 0x6F7F}, 0, 30, 48, 48, false};
constexpr Diagonal DIAGONAL_144 = {{0x6F80, 0x6F81, 0x6F82, 0x6F83}, 8, 34, 64, 64, false};
// DIAGONAL_144 with its images turned by two directions: direction 0 here shows 0x6F82, which is
// direction 2 there. Heights are equal, so a change to one belongs in both.
constexpr Diagonal DIAGONAL_153 = {{0x6F82, 0x6F83, 0x6F80, 0x6F81}, 8, 34, 64, 64, false};
constexpr Diagonal DIAGONAL_147 = {{0x6F84, 0x6F85, 0x6F86, 0x6F87}, 8, 36, 72, 72, true};
// The images of DIAGONAL_147 turned by two directions, but not a plain copy: the first tile has
// its own height and direction 0 keeps the ordinary column.
constexpr Diagonal DIAGONAL_150 = {{0x6F86, 0x6F87, 0x6F84, 0x6F85}, 8, 36, 72, 64, false};
constexpr Diagonal DIAGONAL_142 = {{0x6F88, 0x6F89, 0x6F8A, 0x6F8B}, 16, 42, 72, 72, false};
// DIAGONAL_142 turned by two directions, with the same heights.
constexpr Diagonal DIAGONAL_148 = {{0x6F8A, 0x6F8B, 0x6F88, 0x6F89}, 16, 42, 72, 72, false};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<7>();

// Directions 2 and 3 of the flat piece are 0 and 1.
constexpr auto FLAT_ALL = track_list_painters<single_ops<FLAT>, 4>();
// The same painters are entered twice, so opposite directions share one function instead of having
// two that draw alike.
constexpr std::array<TrackPainter, 4> FLAT_PAINTERS = {FLAT_ALL[0], FLAT_ALL[1], FLAT_ALL[0], FLAT_ALL[1]};

constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
// Eight painters, for two directions only. They need track_row_both_ends in the table below, where
// the full turns use track_row.
constexpr auto SHIFT_38_PAINTERS = track_tile_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = track_tile_painters<SHIFT_39>();
constexpr auto TURN_133_PAINTERS = track_tile_painters<TURN_133>();
constexpr auto TURN_134_PAINTERS = track_tile_painters<TURN_134>();

// Seven lists of sixteen painters. Nothing in a list names its track type, so order alone ties it
// to TRACK_DIAGONAL_GENTLE_TYPES. The order is by rising track type, not the order of the
// definitions above.
constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal_ops<DIAGONAL_141>, diagonal_ops<DIAGONAL_142>, diagonal_ops<DIAGONAL_144>,
                         diagonal_ops<DIAGONAL_147>, diagonal_ops<DIAGONAL_148>, diagonal_ops<DIAGONAL_150>,
                         diagonal_ops<DIAGONAL_153>>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
// Three lists of four painters, tied by their order to the gentle slope types in the same way.
constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, single_ops<SLOPE_4>, single_ops<SLOPE_6>, single_ops<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Only pieces with tables of their own have rows here; the mirrored or reversed partners get
// theirs by reuse. Stations, diagonals and slopes come from the row families above.
constexpr TrackPaintRow RT7_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TURN_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TURN_134_PAINTERS),
};

}  // namespace

// Joins the four sets of rows into the table for ride type 7. A new family of rows has to be named
// here as well to take part.
TRACK_PAINT_RIDE_TYPE_ROWS(7, RT7_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
