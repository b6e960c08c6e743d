// Ride type 5: low track on wooden columns. Wherever a column stands under level track the
// track goes down as the child of a flat underlay of the column's type (only when the column
// drew), and a tile without track shows the underlay alone. Level track, slopes with the
// columns' wedges, turns of four and seven tiles, sideways shifts, turns onto and off the
// diagonal, diagonal pieces, and stations on a floor plate under the platform block.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;

// The underlay of each column type.
constexpr uint32_t UNDERLAY[6] = {0xD63, 0xD64, 0xD69, 0xD6A, 0xD6B, 0xD6C};

// ---- A tile: column, track or underlay, segments, tunnel, general support -------------------------

enum : uint8_t {
    TILE_NONE,      // segments and the general support alone
    TILE_TRACK,     // column, then the track over its underlay
    TILE_BOX,       // the track alone, boxed (a column may stand under it)
    TILE_PLAIN,     // the track alone as a plain sprite
    TILE_UNDERLAY,  // column, and its underlay where it drew
};

struct Tile {
    uint8_t m_Kind = TILE_NONE;
    int8_t m_Support = -1;  // wooden type, -1 none
    bool m_Variant = false;
    int8_t m_SupportDz = 0;
    uint32_t m_Image = 0;  // the track's, or the underlay's for TILE_UNDERLAY
    TrackPaintXY m_Offset{};
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_Box{};
    int8_t m_UnderDz = 0;
    uint16_t m_Segments = ALL;
    int8_t m_Tunnel = -1;    // side, -1 none
    int16_t m_General = 32;  // -1 none
};

constexpr List tile(const Tile& t) {
    List l;
    if (t.m_Support >= 0)
        l.Add(t.m_Variant ? track_op_wooden_variant(t.m_Support, 0, t.m_SupportDz)
                          : track_op_wooden(t.m_Support, 0, t.m_SupportDz));
    switch (t.m_Kind) {
    case TILE_TRACK:
        l.Add(track_op_two_layer(T, t.m_Image, 0, t.m_Offset, t.m_Length, t.m_Box, UNDERLAY[t.m_Support], t.m_UnderDz));
        break;
    case TILE_BOX: l.Add(track_op_box(T, t.m_Image, 0, t.m_Offset, t.m_Length, t.m_Box)); break;
    case TILE_PLAIN: l.Add(track_op_sprite(T, t.m_Image, 0, t.m_Offset, t.m_Length)); break;
    case TILE_UNDERLAY:
        l.Add(track_op_box_if_drawn(TRACK_COLOUR_S, t.m_Image, t.m_UnderDz, O, t.m_Length, t.m_Box));
        break;
    default: break;
    }
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 6));
    if (t.m_General >= 0)
        l.Add(track_op_general(t.m_General));
    return l;
}

// Track on column `support` over its underlay; the sprite at `offset`, its box at `box`.
constexpr Tile track(int support, uint32_t image, TrackPaintXY offset, TrackPaintXYZ length, TrackPaintBox box,
                     uint16_t segments = ALL, int tunnel = -1) {
    Tile t;
    t.m_Kind = TILE_TRACK;
    t.m_Support = int8_t(support);
    t.m_Image = image;
    t.m_Offset = offset;
    t.m_Length = length;
    t.m_Box = box;
    t.m_Segments = segments;
    t.m_Tunnel = int8_t(tunnel);
    return t;
}
// The same with the sprite at its box's place.
constexpr Tile placed(int support, uint32_t image, TrackPaintXY at, TrackPaintXYZ length, uint16_t segments = ALL,
                      int tunnel = -1) {
    return track(support, image, at, length, {at.m_X, at.m_Y, 0}, segments, tunnel);
}
// A column and, where it drew, its underlay over the box.
constexpr Tile underlay(int support, TrackPaintXYZ length, TrackPaintBox box, uint16_t segments = ALL) {
    Tile t;
    t.m_Kind = TILE_UNDERLAY;
    t.m_Support = int8_t(support);
    t.m_Image = UNDERLAY[support];
    t.m_Length = length;
    t.m_Box = box;
    t.m_Segments = segments;
    return t;
}
constexpr Tile only(uint16_t segments) {
    Tile t;
    t.m_Segments = segments;
    return t;
}

// ---- Level track (track type 0) --------------------------------------------------------------------

constexpr List flat(int d) {
    const bool y = d & 1;
    return tile(placed(y, y ? 0x5B55 : 0x5B54, y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                       track_axis_lengths(d, 32, 20, 3), ALL, y));
}

// ---- Stations: a floor plate 2 below with the track its child, over a column ----------------------

constexpr TrackStationPiece station(int type, int d) {
    const bool y = d & 1;
    TrackStationPiece p;
    p.m_Under.Add(track_op_wooden(y));
    p.m_Under.Add(track_op_box(TRACK_COLOUR_3, y ? 0x57C2 : 0x57C1, -2, O, track_axis_lengths(d, 32, 28, 3),
                               track_axis_box(d, 0, 2, 2)));
    p.m_Under.Add(track_op_child(T, y ? 0x5B93 : 0x5B92, 0, y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                                 track_axis_lengths(d, 32, 20, 3), {0, 0, 0}));
    p.m_Under.Add(track_op_block(ALL));
    p.m_Under.Add(track_op_tunnel(y, 6));
    p.m_Platform = 7;
    p.m_Images = track_station_platform(type, d);
    p.m_General = 30;
    return p;
}

// ---- Slopes (track types 4, 6, 9; 10, 15, 12 are them from the other end) -------------------------

struct SlopeDirection {
    uint32_t m_Image;
    uint8_t m_Special;
    TrackPaintTunnel m_Tunnel;
};
struct Slope {
    SlopeDirection m_Directions[4];
    int m_General;
};
constexpr Slope SLOPE_4 = {
    {{0x5B7A, 45, {0, 7, -8}}, {0x5B80, 46, {1, 8, 8}}, {0x5B7C, 47, {0, 8, 8}}, {0x5B81, 48, {1, 7, -8}}}, 56};
constexpr Slope SLOPE_6 = {
    {{0x5B7B, 37, {0, 6, 0}}, {0x5B82, 38, {1, 8, 0}}, {0x5B7D, 39, {0, 8, 0}}, {0x5B83, 40, {1, 6, 0}}}, 48};
constexpr Slope SLOPE_9 = {
    {{0x5B7F, 41, {0, 6, -8}}, {0x5B85, 42, {1, 14, 8}}, {0x5B7E, 43, {0, 14, 8}}, {0x5B84, 44, {1, 6, -8}}}, 40};

constexpr List slope(const Slope& s, int d) {
    const bool y = d & 1;
    const SlopeDirection& sd = s.m_Directions[d];
    List l;
    l.Add(track_op_box(T, sd.m_Image, 0, y ? TrackPaintXY{2, 0} : TrackPaintXY{0, 2}, track_axis_lengths(d, 32, 25, 3),
                       track_axis_box(d, 0, 3)));
    // The wedge of the rising directions would hang on the track.
    if (d == 1 || d == 2)
        l.Add(track_op_anchor());
    l.Add(track_op_wooden(y, sd.m_Special));
    track_add_tunnel(l, sd.m_Tunnel);
    l.Add(track_op_block(ALL));
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Seven-tile turn (track type 17; 16 through it) -----------------------------------------------

constexpr Tile box_on_column(int support, uint32_t image, TrackPaintXY at, TrackPaintXYZ length, uint16_t segments) {
    Tile t = placed(support, image, at, length, segments);
    t.m_Kind = TILE_BOX;
    return t;
}

constexpr Tile TURN_LARGE[4][7] = {
    {placed(0, 0x5B56, {0, 2}, {32, 32, 3}, ALL, 0), only(track_segs(0, 5, 6)),
     placed(4, 0x5B57, {0, 16}, {32, 16, 3}, track_segs(2, 3, 4, 6, 7, 8)),
     placed(2, 0x5B58, {0, 0}, {16, 16, 3}, track_segs(0, 1, 2, 4, 5, 6, 7, 8)), only(track_segs(0, 5, 6)),
     placed(4, 0x5B59, {16, 0}, {16, 32, 3}, track_segs(1, 3, 4, 5, 7, 8)),
     placed(1, 0x5B5A, {2, 0}, {32, 32, 3}, ALL, 1)},
    {placed(1, 0x5B5B, {2, 0}, {32, 32, 3}), only(track_segs(2, 6, 8)),
     placed(5, 0x5B5C, {16, 0}, {16, 34, 3}, track_segs(1, 3, 4, 5, 7, 8)),
     placed(3, 0x5B5D, {0, 16}, {16, 16, 3}, track_segs(0, 2, 3, 4, 5, 6, 7, 8)), only(track_segs(2, 6, 8)),
     placed(5, 0x5B5E, {0, 0}, {32, 16, 3}, track_segs(0, 1, 4, 5, 6, 7)),
     placed(0, 0x5B5F, {0, 2}, {32, 27, 3}, ALL, 0)},
    {placed(0, 0x5B60, {0, 2}, {32, 27, 3}), only(track_segs(3, 7, 8)),
     placed(2, 0x5B61, {0, 0}, {32, 16, 3}, track_segs(0, 1, 4, 5, 6, 7)),
     box_on_column(4, 0x5B62, {16, 16}, {16, 16, 3}, track_segs(1, 2, 3, 4, 5, 6, 7, 8)), only(track_segs(3, 7, 8)),
     placed(2, 0x5B63, {0, 0}, {16, 32, 3}, track_segs(0, 2, 4, 5, 6, 8)), placed(1, 0x5B64, {2, 0}, {27, 32, 3})},
    {placed(1, 0x5B65, {2, 0}, {27, 32, 3}, ALL, 1), only(track_segs(1, 5, 6)),
     placed(3, 0x5B66, {0, 0}, {16, 32, 3}, track_segs(0, 2, 4, 5, 6, 8)),
     placed(5, 0x5B67, {16, 0}, {16, 16, 3}, track_segs(0, 1, 3, 4, 5, 6, 7, 8)), only(track_segs(1, 5, 6)),
     placed(3, 0x5B68, {0, 16}, {32, 16, 3}, track_segs(2, 3, 4, 6, 7, 8)), placed(0, 0x5B69, {0, 2}, {32, 32, 3})},
};
constexpr List turn_large(int i) { return tile(TURN_LARGE[i / 7][i % 7]); }

// ---- Sideways shifts (track types 38 and 39), directions 0 and 1; 2 and 3 are them reversed -------

constexpr Tile S_CURVE[2][2][4] = {
    {
        {placed(0, 0x5B6E, {0, 2}, {32, 27, 3}, ALL, 0),
         placed(5, 0x5B6F, {0, 0}, {32, 26, 3}, track_segs(0, 1, 4, 5, 6, 7)),
         placed(3, 0x5B70, {0, 6}, {32, 26, 3}, track_segs(2, 3, 4, 6, 7, 8)), placed(0, 0x5B71, {0, 2}, {32, 27, 3})},
        {placed(1, 0x5B75, {2, 0}, {27, 32, 3}), placed(2, 0x5B74, {0, 0}, {26, 32, 3}, track_segs(0, 2, 4, 5, 6, 8)),
         placed(4, 0x5B73, {6, 0}, {26, 32, 3}, track_segs(1, 3, 4, 5, 7, 8)),
         placed(1, 0x5B72, {2, 0}, {27, 32, 3}, ALL, 1)},
    },
    {
        {placed(0, 0x5B6A, {0, 2}, {32, 27, 3}, ALL, 0),
         placed(4, 0x5B6B, {0, 6}, {32, 26, 3}, track_segs(2, 3, 4, 6, 7, 8)),
         placed(2, 0x5B6C, {0, 0}, {32, 26, 3}, track_segs(0, 1, 4, 5, 6, 7)), placed(0, 0x5B6D, {0, 2}, {32, 27, 3})},
        {placed(1, 0x5B79, {2, 0}, {27, 32, 3}), placed(5, 0x5B78, {6, 0}, {26, 32, 3}, track_segs(1, 3, 4, 5, 7, 8)),
         placed(3, 0x5B77, {0, 0}, {26, 32, 3}, track_segs(0, 2, 4, 5, 6, 8)),
         placed(1, 0x5B76, {2, 0}, {27, 32, 3}, ALL, 1)},
    },
};
constexpr List s_curve_38(int i) { return tile(S_CURVE[0][i / 4][i % 4]); }
constexpr List s_curve_39(int i) { return tile(S_CURVE[1][i / 4][i % 4]); }

// ---- Four-tile turn (track type 43; 42 through it): no column on the inner tile -------------------

constexpr Tile inner(uint32_t image, TrackPaintXY at, uint16_t segments) {
    Tile t;
    t.m_Kind = TILE_PLAIN;
    t.m_Image = image;
    t.m_Offset = at;
    t.m_Length = {16, 16, 4};
    t.m_Segments = segments;
    return t;
}

constexpr Tile TURN_SMALL[4][4] = {
    {placed(4, 0x5B86, {0, 6}, {32, 20, 4}, ALL, 0), only(0), inner(0x5B87, {16, 16}, track_segs(3, 4, 7, 8)),
     placed(4, 0x5B88, {6, 0}, {20, 32, 4}, ALL, 1)},
    {placed(5, 0x5B89, {6, 0}, {20, 32, 4}, track_segs(0, 1, 2, 3, 4, 5, 6, 8)), only(0),
     inner(0x5B8A, {16, 0}, track_segs(1, 4, 5, 7)), placed(5, 0x5B8B, {0, 6}, {32, 20, 4}, ALL, 0)},
    {placed(2, 0x5B8C, {0, 6}, {32, 20, 4}), only(0), inner(0x5B8D, {0, 0}, track_segs(0, 4, 5, 6)),
     placed(2, 0x5B8E, {6, 0}, {20, 32, 4})},
    {placed(3, 0x5B8F, {6, 0}, {20, 32, 4}, ALL, 1), only(0), inner(0x5B90, {0, 16}, track_segs(2, 4, 6, 8)),
     placed(3, 0x5B91, {0, 6}, {32, 20, 4})},
};
constexpr List turn_small(int i) { return tile(TURN_SMALL[i / 4][i % 4]); }

// ---- Turns onto the diagonal (track types 133 and 134) ---------------------------------------------

// The sprite at the tile's origin, its box placed.
constexpr Tile at_origin(int support, uint32_t image, TrackPaintXYZ length, TrackPaintXY box, int tunnel = -1) {
    return track(support, image, O, length, {box.m_X, box.m_Y, 0}, ALL, tunnel);
}
constexpr Tile corner(int support, TrackPaintXY box) { return underlay(support, {16, 16, 1}, {box.m_X, box.m_Y, 0}); }

constexpr Tile TO_DIAGONAL[2][4][5] = {
    // Track type 133.
    {
        {at_origin(0, 0x5BA4, {32, 32, 3}, {0, 0}, 0), at_origin(0, 0x5BA5, {32, 16, 3}, {0, 0}),
         at_origin(3, 0x5BA6, {16, 16, 3}, {0, 16}), corner(5, {16, 0}), at_origin(1, 0x5BA7, {30, 30, 1}, {0, 0})},
        {at_origin(1, 0x5BA8, {32, 32, 3}, {0, 0}), at_origin(1, 0x5BA9, {16, 34, 3}, {0, 0}),
         at_origin(4, 0x5BAA, {14, 14, 3}, {16, 16}), corner(2, {0, 0}), at_origin(0, 0x5BAB, {34, 32, 1}, {0, 0})},
        {at_origin(0, 0x5BAC, {32, 32, 3}, {0, 0}), at_origin(0, 0x5BAD, {32, 16, 3}, {0, 16}),
         at_origin(5, 0x5BAE, {16, 16, 3}, {16, 0}), corner(3, {0, 16}), at_origin(1, 0x5BAF, {16, 16, 3}, {0, 0})},
        {at_origin(1, 0x5BB0, {32, 32, 3}, {0, 0}, 1), at_origin(1, 0x5BB1, {16, 32, 3}, {16, 0}),
         at_origin(2, 0x5BB2, {16, 16, 3}, {0, 0}), corner(4, {16, 16}), at_origin(0, 0x5BB3, {32, 32, 1}, {0, 0})},
    },
    // Track type 134.
    {
        {at_origin(0, 0x5B94, {32, 32, 3}, {0, 0}, 0), at_origin(0, 0x5B95, {32, 16, 3}, {0, 16}),
         at_origin(2, 0x5B96, {16, 16, 3}, {0, 0}), corner(4, {16, 16}), at_origin(1, 0x5B97, {32, 32, 1}, {0, 0})},
        {at_origin(1, 0x5B98, {32, 32, 3}, {0, 0}), at_origin(1, 0x5B99, {16, 32, 3}, {16, 0}),
         at_origin(3, 0x5B9A, {16, 16, 3}, {0, 16}), corner(5, {16, 0}), at_origin(0, 0x5B9B, {16, 16, 3}, {0, 0})},
        {at_origin(0, 0x5B9C, {32, 32, 3}, {0, 0}), at_origin(0, 0x5B9D, {34, 16, 3}, {0, 0}),
         at_origin(4, 0x5B9E, {28, 28, 3}, {4, 4}), corner(2, {0, 0}), at_origin(1, 0x5B9F, {32, 34, 1}, {0, 0})},
        {at_origin(1, 0x5BA0, {32, 32, 3}, {0, 0}, 1), at_origin(1, 0x5BA1, {16, 32, 3}, {0, 0}),
         at_origin(5, 0x5BA2, {16, 16, 3}, {16, 0}), corner(3, {0, 16}), at_origin(0, 0x5BA3, {30, 30, 1}, {0, 0})},
    },
};
constexpr List to_diagonal_133(int i) { return tile(TO_DIAGONAL[0][i / 5][i % 5]); }
constexpr List to_diagonal_134(int i) { return tile(TO_DIAGONAL[1][i / 5][i % 5]); }

// ---- Turns off the diagonal (track types 135 and 136): their own diagonal entry tile --------------

constexpr Tile entry(uint32_t image, TrackPaintXYZ length, TrackPaintXY box) {
    Tile t;
    t.m_Kind = TILE_BOX;
    t.m_Image = image;
    t.m_Length = length;
    t.m_Box = {box.m_X, box.m_Y, 0};
    t.m_General = -1;
    return t;
}
constexpr Tile FROM_DIAGONAL_ENTRY[2][4] = {
    {entry(0x5B9F, {16, 18, 3}, {0, 16}), entry(0x5BA3, {14, 14, 3}, {16, 16}), entry(0x5B97, {16, 16, 3}, {16, 0}),
     entry(0x5B9B, {16, 16, 3}, {0, 0})},
    {entry(0x5BB3, {16, 16, 3}, {0, 16}), entry(0x5BA7, {14, 14, 3}, {16, 16}), entry(0x5BAB, {18, 16, 3}, {16, 0}),
     entry(0x5BAF, {16, 16, 3}, {0, 0})},
};
constexpr List from_diagonal_135(int d) { return tile(FROM_DIAGONAL_ENTRY[0][d]); }
constexpr List from_diagonal_136(int d) { return tile(FROM_DIAGONAL_ENTRY[1][d]); }

// ---- Diagonal pieces (track types 141, 142, 144, 147, 148, 150, 153) ------------------------------

// One layout for all seven: per direction the tile with the track and the column of every
// tile; the types differ in images, heights and the variant column on the half tiles.
struct DiagonalTile {
    int8_t m_Support;  // -1 none
    bool m_Track;
    TrackPaintXYZ m_Length;  // the underlay's, without track
    TrackPaintXY m_Box;
};
constexpr DiagonalTile DIAGONAL_LAYOUT[4][4] = {
    {{-1, false, {}, {}}, {2, true, {}, {}}, {4, false, {16, 16, 1}, {16, 16}}, {0, false, {32, 32, 1}, {0, 0}}},
    {{-1, false, {}, {}}, {3, false, {16, 16, 1}, {0, 16}}, {5, false, {16, 16, 1}, {16, 0}}, {1, true, {}, {}}},
    {{-1, false, {}, {}}, {4, false, {16, 16, 1}, {16, 16}}, {2, true, {}, {}}, {0, false, {32, 32, 1}, {0, 0}}},
    {{-1, true, {}, {}},
     {5, false, {16, 16, 1}, {16, 0}},
     {3, false, {16, 16, 1}, {0, 16}},
     {1, false, {32, 32, 1}, {0, 0}}},
};
// Heights of one tile: the column's top, the underlay's and the track box's z above the piece.
struct DiagonalHeights {
    int8_t m_Support, m_Under, m_Box;
};
struct Diagonal {
    uint32_t m_Images[4];
    int m_General;
    bool m_VariantHalves;  // the half-tile columns (types 2-5) start from the ground
    DiagonalHeights m_Heights[4][4];
};
constexpr DiagonalHeights H0 = {0, 0, 0};
constexpr Diagonal level_diagonal(uint32_t i0, uint32_t i1, uint32_t i2, uint32_t i3, int general) {
    return {{i0, i1, i2, i3}, general, false, {{H0, H0, H0, H0}, {H0, H0, H0, H0}, {H0, H0, H0, H0}, {H0, H0, H0, H0}}};
}
constexpr Diagonal DIAGONAL_141 = level_diagonal(0x5BB4, 0x5BB5, 0x5BB6, 0x5BB7, 32);
constexpr Diagonal DIAGONAL_144 = level_diagonal(0x5BB8, 0x5BB9, 0x5BBA, 0x5BBB, 48);
constexpr Diagonal DIAGONAL_153 = level_diagonal(0x5BBA, 0x5BBB, 0x5BB8, 0x5BB9, 48);
// Rising: the columns of directions 1 and 3's half tiles stand 8 lower.
constexpr Diagonal rising_diagonal(uint32_t i0, uint32_t i1, uint32_t i2, uint32_t i3, int d1_s3_support) {
    return {{i0, i1, i2, i3},
            56,
            true,
            {{H0, {8, 8, 8}, {8, 8, 0}, {8, 8, 0}},
             {H0, {-8, -8, 0}, {-8, -8, 0}, {int8_t(d1_s3_support), 8, 0}},
             {H0, {8, 8, 0}, {8, 8, 8}, {8, 8, 0}},
             {{0, 0, 8}, {-8, -8, 0}, {-8, -8, 0}, {8, 8, 0}}}};
}
constexpr Diagonal DIAGONAL_142 = rising_diagonal(0x5BC0, 0x5BC1, 0x5BC2, 0x5BC3, 8);
constexpr Diagonal DIAGONAL_147 = rising_diagonal(0x5BBC, 0x5BBD, 0x5BBE, 0x5BBF, 0);
// Falling: a column at + 16 carries its underlay at + 8, one at the piece's height at - 8.
constexpr Diagonal falling_diagonal(uint32_t i0, uint32_t i1, uint32_t i2, uint32_t i3, int d1_s3_support,
                                    int d2_support) {
    return {{i0, i1, i2, i3},
            56,
            true,
            {{H0, {16, 8, 0}, {16, 8, 0}, {0, -8, 0}},
             {H0, {-8, -8, 0}, {-8, -8, 0}, {int8_t(d1_s3_support), -8, 8}},
             {H0, {int8_t(d2_support), 8, 0}, {int8_t(d2_support), 8, 8}, {0, -8, 0}},
             {{0, 0, 8}, {-8, -8, 0}, {-8, -8, 0}, {-8, -8, 0}}}};
}
constexpr Diagonal DIAGONAL_150 = falling_diagonal(0x5BBE, 0x5BBF, 0x5BBC, 0x5BBD, -8, 8);
constexpr Diagonal DIAGONAL_148 = falling_diagonal(0x5BC2, 0x5BC3, 0x5BC0, 0x5BC1, 0, 16);

// Painter (d, s) of i = 4d + s.
constexpr List diagonal(const Diagonal& g, int i) {
    const int d = i / 4;
    const int s = i % 4;
    const DiagonalTile& t = DIAGONAL_LAYOUT[d][s];
    const DiagonalHeights& h = g.m_Heights[d][s];
    Tile out;
    out.m_General = int16_t(s == 0 ? -1 : g.m_General);
    if (t.m_Support >= 0) {
        out.m_Support = t.m_Support;
        out.m_Variant = g.m_VariantHalves && t.m_Support >= 2;
        out.m_SupportDz = h.m_Support;
    }
    out.m_UnderDz = h.m_Under;
    if (t.m_Track) {
        out.m_Kind = t.m_Support >= 0 ? TILE_TRACK : TILE_BOX;
        out.m_Image = g.m_Images[d];
        out.m_Offset = {-16, -16};
        out.m_Length = {32, 32, 3};
        out.m_Box = {-16, -16, h.m_Box};
    } else if (t.m_Support >= 0) {
        out.m_Kind = TILE_UNDERLAY;
        out.m_Image = UNDERLAY[t.m_Support];
        out.m_Length = t.m_Length;
        out.m_Box = {t.m_Box.m_X, t.m_Box.m_Y, 0};
    }
    return tile(out);
}

// ---- The table -------------------------------------------------------------------------------------

// Directions 0 and 2 share one painter, 1 and 3 another.
constexpr auto FLAT = track_axis_painters<flat>();
constexpr auto STATION_PAINTERS = track_station_piece_painters<station>();
constexpr auto TURN_LARGE_PAINTERS = track_list_painters<turn_large, 28>();
constexpr auto S_CURVE_38 = track_list_painters<s_curve_38, 8>();
constexpr auto S_CURVE_39 = track_list_painters<s_curve_39, 8>();
constexpr auto TURN_SMALL_PAINTERS = track_list_painters<turn_small, 16>();
constexpr auto TO_DIAGONAL_133 = track_list_painters<to_diagonal_133, 20>();
constexpr auto TO_DIAGONAL_134 = track_list_painters<to_diagonal_134, 20>();
constexpr auto FROM_DIAGONAL_ENTRY_135 = track_list_painters<from_diagonal_135, 4>();
constexpr auto FROM_DIAGONAL_ENTRY_136 = track_list_painters<from_diagonal_136, 4>();

// Tiles 1-4 of a turn off the diagonal in direction d are tiles 2, 3, 1, 0 of the turn onto it
// in direction d + k.
constexpr uint8_t FROM_DIAGONAL_TILES[5] = {0, 2, 3, 1, 0};
template <size_t N>
constexpr std::array<TrackPainter, 20> from_diagonal(const std::array<TrackPainter, 4>& entry,
                                                     const std::array<TrackPainter, N>& onto, int k) {
    std::array<TrackPainter, 20> out{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 5; ++s)
            out[size_t(5 * d + s)] =
                s == 0 ? entry[size_t(d)] : onto[size_t(5 * ((d + k) & 3) + FROM_DIAGONAL_TILES[s])];
    return out;
}
constexpr auto FROM_DIAGONAL_135 = from_diagonal(FROM_DIAGONAL_ENTRY_135, TO_DIAGONAL_134, 2);
constexpr auto FROM_DIAGONAL_136 = from_diagonal(FROM_DIAGONAL_ENTRY_136, TO_DIAGONAL_133, 3);

constexpr auto DIAGONAL_PAINTERS = track_tables_painters<diagonal, 16, DIAGONAL_141, DIAGONAL_142, DIAGONAL_144,
                                                         DIAGONAL_147, DIAGONAL_148, DIAGONAL_150, DIAGONAL_153>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS = track_tables_painters<slope, 4, SLOPE_4, SLOPE_6, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT5_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_LARGE_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_CURVE_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_CURVE_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_SMALL_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134),
    track_row(TRACK_TYPE_FROM_DIAGONAL_LEFT, FROM_DIAGONAL_135),
    track_row(TRACK_TYPE_FROM_DIAGONAL_RIGHT, FROM_DIAGONAL_136),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(5, RT5_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
