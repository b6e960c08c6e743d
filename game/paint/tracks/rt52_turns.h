/*
 * Builds the paint lists of the S-bends and small quarter turns from tables. bend() and
 * small_turn() look up one tile, gather its images, boxes, column, segments and tunnel into a
 * TurnTile, and turn_tile_ops() turns that into a list in a fixed order. The painter arrays at the
 * end, which the ride type's row table names, are made from these lists. A single index covers
 * direction and tile, as direction * 4 + tile, so every table must keep that order. The quarter
 * turns share one table of shapes and differ in images, tunnels and heights.
 */
#pragma once
// Ride type 52: the four-tile S-bends and small quarter turns, flat, banked and sloped. A tile draws a lower pair and
// an optional upper pair (a thin deck above it), its column, its segments, its tunnel.
#include <array>

#include "game/paint/tracks/rt52.h"

namespace rt52 {

// 0 is a real column value, used by the straight tiles of the S-bends, so absence needs a value of
// its own.
constexpr int NO_COLUMN = -1;
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;

// Filled by position in bend() and small_turn(), so the order of the fields matters to both.
struct TurnTile {
    uint32_t m_Lower;  // 0: no track on this tile
    uint32_t m_Upper;  // 0: none
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    TrackPaintXYZ m_UpperLength;
    TrackPaintBox m_UpperBox;
    bool m_OffsetAtBox;  // the sprite at the box's x and y, else at (0, 0)
    int8_t m_Column;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
    int16_t m_Top;
};

// A tile may lack any part except the general height. Tile 1 of a quarter turn has no track,
// column, segments or tunnel, and its list comes down to that height.
constexpr List turn_tile_ops(const TurnTile& t) {
    List l;
    // The upper pair is only looked at when there is a lower one. Column, segments and tunnel stay
    // outside this test, because tile 2 of a sloped turn draws no track but still blocks its
    // segments.
    if (t.m_Lower != 0) {
        const TrackPaintXY at =
            t.m_OffsetAtBox ? TrackPaintXY{int16_t(t.m_Box.m_X), int16_t(t.m_Box.m_Y)} : TrackPaintXY{0, 0};
        add_pair(l, t.m_Lower, {at, t.m_Length, t.m_Box});
        if (t.m_Upper != 0) {
            const TrackPaintXY up = t.m_OffsetAtBox ? TrackPaintXY{int16_t(t.m_UpperBox.m_X), int16_t(t.m_UpperBox.m_Y)}
                                                    : TrackPaintXY{0, 0};
            add_pair(l, t.m_Upper, {up, t.m_UpperLength, t.m_UpperBox});
        }
    }
    if (t.m_Column != NO_COLUMN)
        l.Add(track_op_wooden(t.m_Column));
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_Top));
    return l;
}

// ---- S-bends (track types 38, 39; directions 0 and 1) ----------------------------------------------

struct Bend {
    uint32_t m_Lower, m_Upper;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    TrackPaintXYZ m_UpperLength;
    TrackPaintBox m_UpperBox;
    int8_t m_Column;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
};
constexpr TrackPaintTunnel NONE = {};
// Entries 0 to 3 are direction 0, entries 4 to 7 direction 1. Row 0 has upper pairs only in
// direction 1, row 1 only in direction 0. Tunnels appear at the first tile of direction 0 and the
// last tile of direction 1.
constexpr Bend BENDS[2][8] = {
    {{23764, 0, {32, 25, 3}, {0, 3, 0}, {}, {}, 0, ALL, {0, 6, 0}},
     {23765, 0, {32, 26, 3}, {0, 0, 0}, {}, {}, 5, track_segs(0, 1, 4, 5, 6, 7), NONE},
     {23766, 0, {32, 26, 3}, {0, 6, 0}, {}, {}, 3, track_segs(2, 3, 4, 6, 7, 8), NONE},
     {23767, 0, {32, 25, 3}, {0, 3, 0}, {}, {}, 0, ALL, NONE},
     {23768, 23780, {25, 32, 3}, {3, 0, 0}, {25, 32, 1}, {3, 0, 27}, 1, ALL, NONE},
     {23769, 23781, {26, 32, 3}, {0, 0, 0}, {26, 32, 1}, {0, 0, 27}, 2, track_segs(0, 2, 4, 5, 6, 8), NONE},
     {23770, 23782, {26, 32, 3}, {6, 0, 0}, {26, 32, 1}, {6, 0, 27}, 4, track_segs(1, 3, 4, 5, 7, 8), NONE},
     {23771, 23783, {25, 32, 3}, {3, 0, 0}, {27, 32, 1}, {2, 0, 27}, 1, ALL, {1, 6, 0}}},
    {{23772, 23784, {32, 25, 3}, {0, 3, 0}, {32, 25, 1}, {0, 3, 27}, 0, ALL, {0, 6, 0}},
     {23773, 23785, {32, 26, 3}, {0, 6, 0}, {32, 26, 1}, {0, 6, 27}, 4, track_segs(2, 3, 4, 6, 7, 8), NONE},
     {23774, 23786, {32, 26, 3}, {0, 0, 0}, {32, 26, 1}, {0, 0, 27}, 2, track_segs(0, 1, 4, 5, 6, 7), NONE},
     {23775, 23787, {32, 25, 3}, {0, 3, 0}, {32, 25, 1}, {0, 3, 27}, 0, ALL, NONE},
     {23776, 0, {25, 32, 3}, {3, 0, 0}, {}, {}, 1, ALL, NONE},
     {23777, 0, {26, 32, 3}, {6, 0, 0}, {}, {}, 5, track_segs(1, 3, 4, 5, 7, 8), NONE},
     {23778, 0, {26, 32, 3}, {0, 0, 0}, {}, {}, 3, track_segs(0, 2, 4, 5, 6, 8), NONE},
     {23779, 0, {25, 32, 3}, {3, 0, 0}, {}, {}, 1, ALL, {1, 6, 0}}},
};
// TYPE is the row in BENDS, 0 for track type 38 and 1 for 39, not the track type itself.
template <int TYPE>
constexpr List bend(int i) {
    const Bend& b = BENDS[TYPE][i];
    return turn_tile_ops({b.m_Lower, b.m_Upper, b.m_Length, b.m_Box, b.m_UpperLength, b.m_UpperBox, false, b.m_Column,
                          b.m_Segments, b.m_Tunnel, 32});
}

// ---- Small quarter turns (track types 43, 45, 47, 49) -----------------------------------------------

// The shape of a turn's tile in one direction, shared by the four sets.
struct TurnPlace {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Column;
    uint16_t m_Segments;
};
// Indexed by direction and tile. Tile 1 is empty in each direction; tile 2 covers one 16 by 16
// quarter and has no column, and tiles 0 and 3 share a column value.
constexpr TurnPlace TURN_PLACES[4][4] = {
    {{{32, 20, 3}, {0, 6, 0}, 4, ALL},
     {{}, {}, NO_COLUMN, 0},
     {{16, 16, 3}, {16, 16, 0}, NO_COLUMN, track_segs(3, 4, 7, 8)},
     {{20, 32, 3}, {6, 0, 0}, 4, ALL}},
    {{{20, 32, 3}, {6, 0, 0}, 5, uint16_t(ALL & ~track_segs(7))},
     {{}, {}, NO_COLUMN, 0},
     {{16, 16, 3}, {16, 0, 0}, NO_COLUMN, track_segs(1, 4, 5, 7)},
     {{32, 20, 3}, {0, 6, 0}, 5, ALL}},
    {{{32, 20, 3}, {0, 6, 0}, 2, ALL},
     {{}, {}, NO_COLUMN, 0},
     {{16, 16, 3}, {0, 0, 0}, NO_COLUMN, track_segs(0, 4, 5, 6)},
     {{20, 32, 3}, {6, 0, 0}, 2, ALL}},
    {{{20, 32, 3}, {6, 0, 0}, 3, ALL},
     {{}, {}, NO_COLUMN, 0},
     {{16, 16, 3}, {0, 16, 0}, NO_COLUMN, track_segs(2, 4, 6, 8)},
     {{32, 20, 3}, {0, 6, 0}, 3, ALL}},
};

// Lower and upper pair of each tile, direction-major; 0 where the tile has none.
struct TurnImages {
    uint32_t m_Lower, m_Upper;
};
// An empty {} gives two zeros, which turn_tile_ops() takes as no track. Upper pairs exist in
// directions 0 and 2 only.
constexpr TurnImages TURN_43[16] = {
    {23866, 23878}, {}, {23867, 23879}, {23868, 23880}, {23869, 0}, {}, {23870, 0}, {23871, 0},
    {23872, 23881}, {}, {23873, 23882}, {23874, 23883}, {23875, 0}, {}, {23876, 0}, {23877, 0}};
constexpr TurnImages TURN_45[16] = {
    {23884, 23896}, {}, {23885, 23897}, {23886, 23898}, {23887, 0}, {}, {23888, 0}, {23889, 0},
    {23890, 23899}, {}, {23891, 23900}, {23892, 23901}, {23893, 0}, {}, {23894, 0}, {23895, 0}};
// The sloped turns draw no track on tile 2.
constexpr TurnImages TURN_47[16] = {{23938, 23954}, {}, {}, {23939, 23955}, {23940, 0}, {}, {}, {23941, 23956},
                                    {23942, 23957}, {}, {}, {23943, 23958}, {23944, 0}, {}, {}, {23945, 0}};
// The fifth upper pair moves with the slope: direction 3, tile 0 here, but direction 1, tile 3 in
// TURN_47.
constexpr TurnImages TURN_49[16] = {{23946, 23959}, {}, {}, {23947, 23960}, {23948, 0},     {}, {}, {23949, 0},
                                    {23950, 23961}, {}, {}, {23951, 23962}, {23952, 23963}, {}, {}, {23953, 0}};

// Tunnels sit at indices 0, 3, 7 and 12: both ends in direction 0, the last tile of direction 1
// and the first of direction 3. The other tunnel tables use the same places.
constexpr TrackPaintTunnel TURN_TUNNELS_FLAT[16] = {{0, 6, 0}, NONE, NONE, {1, 6, 0}, NONE,      NONE, NONE, {0, 6, 0},
                                                    NONE,      NONE, NONE, NONE,      {1, 6, 0}, NONE, NONE, NONE};
constexpr TrackPaintTunnel TURN_TUNNELS_UP[16] = {{0, 7, -8}, NONE, NONE, {1, 8, 8}, NONE,       NONE, NONE, {0, 8, 8},
                                                  NONE,       NONE, NONE, NONE,      {1, 7, -8}, NONE, NONE, NONE};
// Mirrors the climbing table: tile 0 now has the high end at 8 and tile 3 the low one at -8.
constexpr TrackPaintTunnel TURN_TUNNELS_DOWN[16] = {{0, 8, 8}, NONE,       NONE, {1, 7, -8}, NONE, NONE,
                                                    NONE,      {0, 7, -8}, NONE, NONE,       NONE, NONE,
                                                    {1, 8, 8}, NONE,       NONE, NONE};

constexpr TrackPaintTunnel TURN_TUNNELS_UP_BANKED[16] = {
    {0, 6, 0}, NONE, NONE, {1, 8, 0}, NONE, NONE, NONE, {0, 8, 0}, NONE, NONE, NONE, NONE, {1, 6, 0}, NONE, NONE, NONE};
constexpr TrackPaintTunnel TURN_TUNNELS_DOWN_BANKED[16] = {
    {0, 8, 0}, NONE, NONE, {1, 6, 0}, NONE, NONE, NONE, {0, 6, 0}, NONE, NONE, NONE, NONE, {1, 8, 0}, NONE, NONE, NONE};
// Track types 179 and 181: from banked flat onto the slope and back.
// Track types 218 and 220 climb twice as far on the sloped turns' tiles, their sprites 26 on.
constexpr std::array<TurnImages, 16> turn_offset(const TurnImages (&a)[16], uint32_t k) {
    // Returns a std::array because a function can't return a plain one. Zeros must stay zero, or
    // an empty tile would draw image 26: entry 0 of TURN_47 becomes {23964, 23980}, while entry 1
    // stays empty.
    std::array<TurnImages, 16> b{};
    for (int i = 0; i < 16; ++i)
        b[size_t(i)] = {a[i].m_Lower != 0 ? a[i].m_Lower + k : 0, a[i].m_Upper != 0 ? a[i].m_Upper + k : 0};
    return b;
}
constexpr std::array<TurnImages, 16> TURN_218 = turn_offset(TURN_47, 26);
constexpr std::array<TurnImages, 16> TURN_220 = turn_offset(TURN_49, 26);

constexpr TurnImages TURN_179[16] = {{23990, 24006}, {}, {}, {23991, 24007}, {23992, 0}, {}, {}, {23993, 24008},
                                     {23994, 24009}, {}, {}, {23995, 24010}, {23996, 0}, {}, {}, {23997, 0}};
constexpr TurnImages TURN_181[16] = {{23998, 24011}, {}, {}, {23999, 24012}, {24000, 0},     {}, {}, {24001, 0},
                                     {24002, 24013}, {}, {}, {24003, 24014}, {24004, 24015}, {}, {}, {24005, 0}};

// The upper deck's box z and the general heights of the tiles with and without track.
struct TurnForm {
    bool m_AtBox;
    int16_t m_Deck;
    int16_t m_TopDrawn, m_TopOther;
};
// Takes the images by pointer so that plain tables and std::array data both fit; the caller must
// supply 16 entries. For turn_47, i = 7 is direction 1, tile 3: images 23941 and 23956, column 5,
// upper box {0, 6, 67}, tunnel {0, 8, 8} and height 72. With i = 6 nothing is drawn and the height
// is 56.
constexpr List small_turn(const TurnImages* images, const TrackPaintTunnel (&tunnels)[16], TurnForm f, int i) {
    const TurnPlace& p = TURN_PLACES[i / 4][i % 4];
    const TurnImages& m = images[i];
    return turn_tile_ops({m.m_Lower,
                          m.m_Upper,
                          p.m_Length,
                          p.m_Box,
                          {p.m_Length.m_X, p.m_Length.m_Y, 1},
                          {p.m_Box.m_X, p.m_Box.m_Y, f.m_Deck},
                          f.m_AtBox,
                          p.m_Column,
                          p.m_Segments,
                          tunnels[i],
                          m.m_Lower != 0 ? f.m_TopDrawn : f.m_TopOther});
}
constexpr TurnForm TURN_FLAT = {true, 27, 32, 32};
// The deck lies 40 higher than on flat turns, and a tile without track gets the lower of the two
// heights.
constexpr TurnForm TURN_SLOPED = {true, 67, 72, 56};
constexpr TurnForm TURN_BANKED_SLOPE = {true, 67, 64, 48};
constexpr List turn_43(int i) { return small_turn(TURN_43, TURN_TUNNELS_FLAT, TURN_FLAT, i); }
// Differs from TURN_FLAT only in the first value: the sprites are placed at (0, 0) while the boxes
// stay where they are.
constexpr List turn_45(int i) { return small_turn(TURN_45, TURN_TUNNELS_FLAT, {false, 27, 32, 32}, i); }
constexpr List turn_47(int i) { return small_turn(TURN_47, TURN_TUNNELS_UP, TURN_SLOPED, i); }
constexpr List turn_49(int i) { return small_turn(TURN_49, TURN_TUNNELS_DOWN, TURN_SLOPED, i); }
constexpr List turn_218(int i) { return small_turn(TURN_218.data(), TURN_TUNNELS_UP, TURN_SLOPED, i); }
constexpr List turn_220(int i) { return small_turn(TURN_220.data(), TURN_TUNNELS_DOWN, TURN_SLOPED, i); }
constexpr List turn_179(int i) { return small_turn(TURN_179, TURN_TUNNELS_UP_BANKED, TURN_BANKED_SLOPE, i); }
constexpr List turn_181(int i) { return small_turn(TURN_181, TURN_TUNNELS_DOWN_BANKED, TURN_BANKED_SLOPE, i); }

// The counts are directions times four tiles: 8 for the two directions of a bend, 16 for the four
// of a turn.
constexpr auto BEND_38 = track_list_painters<bend<0>, 8>();
constexpr auto BEND_39 = track_list_painters<bend<1>, 8>();
constexpr auto TURN_43_PAINTERS = track_list_painters<turn_43, 16>();
constexpr auto TURN_45_PAINTERS = track_list_painters<turn_45, 16>();
constexpr auto TURN_47_PAINTERS = track_list_painters<turn_47, 16>();
constexpr auto TURN_49_PAINTERS = track_list_painters<turn_49, 16>();
constexpr auto TURN_218_PAINTERS = track_list_painters<turn_218, 16>();
constexpr auto TURN_220_PAINTERS = track_list_painters<turn_220, 16>();
constexpr auto TURN_179_PAINTERS = track_list_painters<turn_179, 16>();
constexpr auto TURN_181_PAINTERS = track_list_painters<turn_181, 16>();

}  // namespace rt52
