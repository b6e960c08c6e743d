/*
 * Builds the paint lists of five pieces from tables that hold one row per tile, ordered by
 * direction and then by tile. Small helpers fill the rows, transition picks the table for a track
 * type, and transition_ops turns a row into operations whose order depends on where the column
 * stands. The resulting painter arrays are what the ride type's table refers to. No list contains
 * a hand-over, so the same operations serve an element whichever form it has.
 */
#pragma once
// Ride types 62 and 64: the pieces that move the track between its two positions along their
// length (track types 187 to 196), one form only: a tile at the element's height stands its
// column before taking its segments, a tile above it takes them first so that the column
// stands aside on a crossbeam.
#include "game/paint/tracks/rt62_tiles.h"

namespace rt62 {

// Fill rows through tt, which derives m_BlockFirst from the column's height. A raised column with
// that flag unset would be placed at height 0, because transition_ops does not pass m_Column on
// that path.
struct TransitionTile {
    TileSprite m_Sprite;
    int8_t m_Column;  // the column's height above the element's; -1: none
    int8_t m_Extension;
    uint16_t m_Segments;
    bool m_BlockFirst;  // a column at the element's height after the segments
    TrackPaintTunnel m_Tunnel;
    int16_t m_Top;
};

constexpr TileSprite tp(uint32_t image, int z, TrackPaintXY at, TrackPaintXYZ length) {
    TileSprite s = tile_plain(image, at, length);
    // transition_ops adds no height of its own, so a raised tile has to carry its 24 or 32 here.
    s.m_Z = int8_t(z);
    return s;
}
constexpr TileSprite tb(uint32_t image, int z, TrackPaintXY at, TrackPaintXYZ length, TrackPaintBox box) {
    TileSprite s = tile_box(image, length, box);
    // tile_box sets a zero offset, so the real one has to be stored afterwards.
    s.m_Offset = at;
    s.m_Z = int8_t(z);
    return s;
}
constexpr TransitionTile tt(TileSprite s, int column, int extension, uint16_t segments, int top,
                            TrackPaintTunnel tunnel = {}, bool block_first = false) {
    // A column of 33 sets the block-first flag by itself, while 0 and -1 leave it to the caller.
    return {s, int8_t(column), int8_t(extension), segments, block_first || column > 0, tunnel, int16_t(top)};
}
constexpr TrackPaintTunnel tun(int side, int type = 0, int offset = 0) {
    return {int8_t(side), uint8_t(type), int8_t(offset)};
}
constexpr int NONE_COLUMN = -1;
constexpr uint16_t ALL_SEGMENTS = PAINT_SEGMENTS_ALL;
// The offsets centre a track 20 wide on a tile 32 wide: 6 + 20 + 6.
constexpr TrackPaintXY O_X = {0, 6}, O_Y = {6, 0}, O_0 = {0, 0};
constexpr TrackPaintXYZ L_X = {32, 20, 4}, L_Y = {20, 32, 4};

// Three tiles per direction: the first at height 0 with a column, the second 24 up without one,
// the third 24 up with its column at 33. Sprite numbers rise along the piece in directions 0 and 1
// and fall in 2 and 3, so they cannot be computed from the index alone.
constexpr TransitionTile TRANSITION_187[12] = {
    tt(tp(27019, 0, O_X, L_X), 0, 0, track_segs(0, 1, 4, 5, 6, 7), 32, tun(0)),
    tt(tb(27020, 24, O_X, L_X, {0, 6, 0}), NONE_COLUMN, 0, track_segs(0, 1, 4, 5, 6, 7), 32),
    tt(tb(27021, 24, O_X, L_X, {0, 6, 0}), 33, 0, track_segs(0, 1, 4, 5, 6, 7), 32),
    tt(tp(27025, 0, O_Y, L_Y), 0, 0, track_segs(0, 2, 4, 5, 6, 8), 32),
    tt(tp(27026, 24, O_Y, L_Y), NONE_COLUMN, 0, track_segs(0, 2, 4, 5, 6, 8), 32),
    tt(tp(27027, 24, O_Y, L_Y), 33, 0, track_segs(0, 2, 4, 5, 6, 8), 32, tun(1)),
    tt(tp(27018, 0, O_X, L_X), 0, 0, track_segs(2, 3, 4, 6, 7, 8), 32),
    tt(tp(27017, 24, O_X, L_X), NONE_COLUMN, 0, track_segs(2, 3, 4, 6, 7, 8), 32),
    tt(tp(27016, 24, O_X, L_X), 33, 0, track_segs(2, 3, 4, 6, 7, 8), 32, tun(0)),
    tt(tp(27024, 0, O_Y, L_Y), 0, 0, track_segs(1, 3, 4, 5, 7, 8), 32, tun(1)),
    tt(tp(27023, 24, O_Y, L_Y), NONE_COLUMN, 0, track_segs(1, 3, 4, 5, 7, 8), 32),
    tt(tp(27022, 24, O_Y, L_Y), 33, 0, track_segs(1, 3, 4, 5, 7, 8), 32),
};
// Each sprite number is 12 above the one at the same index in TRANSITION_187, and the segments are
// those of that table's opposite direction: direction 0 here blocks what direction 2 blocks there.
constexpr TransitionTile TRANSITION_188[12] = {
    tt(tp(27031, 0, O_X, L_X), 0, 0, track_segs(2, 3, 4, 6, 7, 8), 32, tun(0)),
    tt(tp(27032, 24, O_X, L_X), NONE_COLUMN, 0, track_segs(2, 3, 4, 6, 7, 8), 32),
    tt(tp(27033, 24, O_X, L_X), 33, 0, track_segs(2, 3, 4, 6, 7, 8), 32),
    tt(tp(27037, 0, O_Y, L_Y), 0, 0, track_segs(1, 3, 4, 5, 7, 8), 32),
    tt(tp(27038, 24, O_Y, L_Y), NONE_COLUMN, 0, track_segs(1, 3, 4, 5, 7, 8), 32),
    tt(tp(27039, 24, O_Y, L_Y), 33, 0, track_segs(1, 3, 4, 5, 7, 8), 32, tun(1)),
    tt(tp(27030, 0, O_X, L_X), 0, 0, track_segs(0, 1, 4, 5, 6, 7), 32),
    tt(tp(27029, 24, O_X, L_X), NONE_COLUMN, 0, track_segs(0, 1, 4, 5, 6, 7), 32),
    tt(tp(27028, 24, O_X, L_X), 33, 0, track_segs(0, 1, 4, 5, 6, 7), 32, tun(0)),
    tt(tp(27036, 0, O_Y, L_Y), 0, 0, track_segs(0, 2, 4, 5, 6, 8), 32, tun(1)),
    tt(tp(27035, 24, O_Y, L_Y), NONE_COLUMN, 0, track_segs(0, 2, 4, 5, 6, 8), 32),
    tt(tp(27034, 24, O_Y, L_Y), 33, 0, track_segs(0, 2, 4, 5, 6, 8), 32),
};
// Four tiles per direction, so direction d starts at 4 x d. The first two stand on columns at
// height 0 with differing extensions; the last two have none, and the fourth draws its sprite 32
// up. The third tile needs the greatest clearance, 168.
constexpr TransitionTile TRANSITION_191[16] = {
    tt(tp(16629, 0, O_X, L_X), 0, 8, track_segs(4, 6, 7), 56, tun(0, 1, -8)),
    tt(tb(16630, 0, O_0, L_X, {0, 6, 0}), 0, 20, ALL_SEGMENTS, 72),
    tt(tp(16631, 0, {16, 0}, {2, 16, 120}), NONE_COLUMN, 0, track_segs(1, 3, 4, 5, 7, 8), 168),
    tt(tp(16632, 32, O_0, {32, 16, 4}), NONE_COLUMN, 0, track_segs(4, 6, 7), 48, tun(0)),
    tt(tp(16637, 0, O_Y, {20, 32, 12}), 0, 8, track_segs(4, 5, 8), 56),
    tt(tb(16638, 0, {14, 0}, {20, 3, 64}, {6, 28, 0}), 0, 15, ALL_SEGMENTS, 72),
    tt(tb(16639, 0, {0, 12}, {16, 3, 120}, {0, 12, 0}), NONE_COLUMN, 0, track_segs(0, 4, 5, 6, 7), 168),
    tt(tp(16640, 32, O_0, {16, 32, 4}), NONE_COLUMN, 0, track_segs(4, 5, 8), 48),
    tt(tp(16636, 0, O_X, {32, 20, 10}), 0, 8, track_segs(4, 6, 7), 56),
    tt(tb(16635, 0, O_X, {3, 20, 64}, {28, 6, 0}), 0, 16, ALL_SEGMENTS, 72),
    tt(tp(16634, 0, {10, 16}, {4, 12, 120}), NONE_COLUMN, 0, track_segs(0, 2, 4, 5, 6, 8), 168),
    tt(tp(16633, 32, {0, 16}, {32, 12, 4}), NONE_COLUMN, 0, track_segs(4, 6, 7), 48),
    tt(tp(16644, 0, O_Y, {20, 32, 8}), 0, 8, track_segs(4, 5, 8), 56, tun(1, 1, -8)),
    tt(tp(16643, 0, O_Y, L_Y), 0, 16, ALL_SEGMENTS, 72),
    tt(tb(16642, 0, {16, 16}, {16, 2, 120}, {6, 15, 0}), NONE_COLUMN, 0, track_segs(2, 3, 4, 6, 7, 8), 168),
    tt(tp(16641, 32, {16, 0}, {12, 32, 4}), NONE_COLUMN, 0, track_segs(4, 5, 8), 48, tun(1)),
};
// The climbing quarter turns: boxes 4, 10 and 24 up, the last column to 35.
constexpr TransitionTile climb(uint32_t first, int d, int s, uint16_t segments, TrackPaintTunnel tunnel = {},
                               bool block_first = false) {
    // The last tile lies a quarter turn on from the first, so its axis is the other one. With d 1
    // and s 2, (1 + 1) % 2 is 0 and the tile takes the x lengths, although the first tile of
    // direction 1 takes the y lengths.
    const bool x = (d + (s == 2 ? 1 : 0)) % 2 == 0;
    const uint32_t image = first + uint32_t(3 * d + s);
    // The middle tile ignores the segments, tunnel and flag passed in. The 0 given for its
    // segments in the tables below is never used; the tile blocks them all.
    if (s == 1)
        return tt(tb(image, 0, O_0, {20, 20, 4}, {6, 6, 10}), NONE_COLUMN, 0, ALL_SEGMENTS, 72);
    // Only the sorting box rises, to 4 or 24; the sprite itself is still added at the element's
    // height.
    const TrackPaintBox at = x ? TrackPaintBox{0, 6, s == 0 ? 4 : 24} : TrackPaintBox{6, 0, s == 0 ? 4 : 24};
    // The last tile's 35 makes tt put the segments first, so block_first matters only for the
    // first tile, whose column is at 0.
    return tt(tb(image, 0, O_0, x ? L_X : L_Y, at), s == 0 ? 0 : 35, 0, segments, 48, tunnel, block_first);
}
// The d and s arguments must match the row's position, 3 x d + s: the sprite comes from the
// arguments but the painter from the position. Row 6 sets block_first, so its column at height 0
// is still added after its segments.
constexpr TransitionTile TRANSITION_193[12] = {
    climb(16645, 0, 0, track_segs(0, 4, 5, 6, 7), tun(0)),
    climb(16645, 0, 1, 0),
    climb(16645, 0, 2, track_segs(1, 4, 5, 7, 8)),
    climb(16645, 1, 0, track_segs(2, 4, 5, 6, 8)),
    climb(16645, 1, 1, 0),
    climb(16645, 1, 2, track_segs(0, 4, 5, 6, 7)),
    climb(16645, 2, 0, track_segs(3, 4, 6, 7, 8), {}, true),
    climb(16645, 2, 1, 0),
    climb(16645, 2, 2, track_segs(2, 4, 5, 6, 8), tun(1, 0, 8)),
    climb(16645, 3, 0, track_segs(1, 4, 5, 7, 8), tun(1)),
    climb(16645, 3, 1, 0),
    climb(16645, 3, 2, track_segs(3, 4, 6, 7, 8), tun(0, 0, 8)),
};
// Sprites start 12 after those of TRANSITION_193, directly behind its twelve. No row sets
// block_first, so the first tile's column here comes before the segments.
constexpr TransitionTile TRANSITION_194[12] = {
    climb(16657, 0, 0, track_segs(2, 4, 6, 7, 8), tun(0)),
    climb(16657, 0, 1, 0),
    climb(16657, 0, 2, track_segs(1, 4, 5, 7, 8), tun(1, 0, 8)),
    climb(16657, 1, 0, track_segs(3, 4, 5, 7, 8)),
    climb(16657, 1, 1, 0),
    climb(16657, 1, 2, track_segs(0, 4, 5, 6, 7), tun(0, 0, 8)),
    climb(16657, 2, 0, track_segs(1, 4, 5, 6, 7)),
    climb(16657, 2, 1, 0),
    climb(16657, 2, 2, track_segs(2, 4, 5, 6, 8)),
    climb(16657, 3, 0, track_segs(0, 4, 5, 6, 8), tun(1)),
    climb(16657, 3, 1, 0),
    climb(16657, 3, 2, track_segs(3, 4, 6, 7, 8)),
};

// Adds at most one column, before or after the segments, because the two tests on m_BlockFirst
// exclude each other. That keeps a list to five operations at most, within the eight a TileList is
// declared for.
constexpr TileList transition_ops(const TransitionTile& t) {
    TileList l;
    tile_add_sprite(l, t.m_Sprite, 0);
    // Passing a literal 0 is enough, since tt never leaves a column above 0 on this path.
    if (t.m_Column >= 0 && !t.m_BlockFirst)
        l.Add(track_op_metal(4, TILE_SUPPORT, 0, t.m_Extension));
    l.Add(track_op_block(t.m_Segments));
    // Reached with 33 or 35 on raised tiles, and with 0 where a row asked for its segments first.
    if (t.m_Column >= 0 && t.m_BlockFirst)
        l.Add(track_op_metal(4, TILE_SUPPORT, t.m_Column, t.m_Extension));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_Top));
    return l;
}
template <int TYPE>
constexpr TileList transition(int i) {
    // The final else takes any TYPE not named above it, so a new table needs its own branch or its
    // painters would silently draw 194's rows.
    if constexpr (TYPE == 187)
        return transition_ops(TRANSITION_187[i]);
    else if constexpr (TYPE == 188)
        return transition_ops(TRANSITION_188[i]);
    else if constexpr (TYPE == 191)
        return transition_ops(TRANSITION_191[i]);
    else if constexpr (TYPE == 193)
        return transition_ops(TRANSITION_193[i]);
    else
        return transition_ops(TRANSITION_194[i]);
}
constexpr auto TRANSITION_187_PAINTERS = track_list_painters<transition<187>, 12>();
constexpr auto TRANSITION_188_PAINTERS = track_list_painters<transition<188>, 12>();
// Sixteen is 4 directions x 4 tiles, against 4 x 3 for the other pieces; each count has to match
// the length of its table.
constexpr auto TRANSITION_191_PAINTERS = track_list_painters<transition<191>, 16>();
constexpr auto TRANSITION_193_PAINTERS = track_list_painters<transition<193>, 12>();
constexpr auto TRANSITION_194_PAINTERS = track_list_painters<transition<194>, 12>();

}  // namespace rt62
