#pragma once
// Ride types 62 and 64: the one-tile slopes, slope changes and banks (track types 4-9, 18, 19,
// 24-27, 32; the others are these run the other way). Upright: the track at the element's
// height, a centre column with the piece's extension, then the segments. Alternate: the track
// 24 higher, the segments, then a column beside the track (none on the two steepest pieces).
#include <array>

#include "game/paint/tracks/track_paint_op_list.h"

namespace rt62 {

using SlopeList = TrackPaintOpList<8>;
constexpr int SLOPE_SUPPORT = 11;
constexpr int SLOPE_ALTERNATE_Z = 24;

struct SlopeSprite {
    uint32_t m_Image;  // 0: none
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
// Segments the alternate form takes: the straight three, or six on one side.
enum SlopeBlock : uint8_t { SLOPE_BLOCK_STRAIGHT, SLOPE_BLOCK_P, SLOPE_BLOCK_Q };
// Where the alternate column stands: beside the track, at the centre, or none.
enum SlopeColumn : uint8_t { SLOPE_COLUMN_SIDE, SLOPE_COLUMN_CENTRE, SLOPE_COLUMN_NONE };

struct SlopePiece {
    uint32_t m_First;           // upright, direction 0
    TrackPaintTunnel m_A, m_B;  // types and offsets of the two ends
    int8_t m_Extension;
    int16_t m_Top;
    bool m_Lift;                // the upright lift set 28 on
    uint32_t m_AlternateFirst;  // 0: the sprites are listed
    int8_t m_AlternateBoxZ;
    int8_t m_AlternateColumnZ;
    SlopeBlock m_Block;
    SlopeColumn m_Column;
    bool m_AlternateLift;  // the alternate lift set 52 on
};

constexpr TrackPaintTunnel end(int type, int offset) { return {0, uint8_t(type), int8_t(offset)}; }

// Track types 4, 5, 6, 7, 8, 9, 18, 19, 24, 25, 26, 27, 32.
constexpr SlopePiece SLOPE_PIECES[13] = {
    {16321, end(1, -8), end(2, 8), 8, 56, true, 26616, 16, 51, SLOPE_BLOCK_STRAIGHT, SLOPE_COLUMN_SIDE, true},
    {16337, end(1, -8), end(2, 56), 32, 104, true, 0, 0, 0, SLOPE_BLOCK_STRAIGHT, SLOPE_COLUMN_NONE, false},
    {16313, end(0, 0), end(2, 0), 3, 48, true, 26608, 8, 43, SLOPE_BLOCK_STRAIGHT, SLOPE_COLUMN_SIDE, true},
    {16325, end(1, -8), end(2, 24), 12, 72, true, 0, 0, 0, SLOPE_BLOCK_STRAIGHT, SLOPE_COLUMN_NONE, false},
    {16331, end(1, -8), end(2, 24), 20, 72, true, 0, 0, 65, SLOPE_BLOCK_STRAIGHT, SLOPE_COLUMN_SIDE, false},
    {16317, end(0, -8), end(12, 8), 6, 40, true, 26612, 8, 41, SLOPE_BLOCK_STRAIGHT, SLOPE_COLUMN_SIDE, true},
    {16273, end(0, 0), end(0, 0), 0, 32, false, 26704, -2, 33, SLOPE_BLOCK_P, SLOPE_COLUMN_CENTRE, false},
    {16277, end(0, 0), end(0, 0), 0, 32, false, 26708, -2, 33, SLOPE_BLOCK_Q, SLOPE_COLUMN_CENTRE, false},
    {16285, end(0, 0), end(2, 0), 3, 48, false, 26712, 8, 41, SLOPE_BLOCK_P, SLOPE_COLUMN_SIDE, false},
    {16291, end(0, 0), end(2, 0), 3, 48, false, 26716, 8, 41, SLOPE_BLOCK_Q, SLOPE_COLUMN_SIDE, false},
    {16297, end(0, -8), end(12, 8), 6, 40, false, 26720, 8, 41, SLOPE_BLOCK_P, SLOPE_COLUMN_SIDE, false},
    {16303, end(0, -8), end(12, 8), 6, 40, false, 26724, 8, 41, SLOPE_BLOCK_Q, SLOPE_COLUMN_SIDE, false},
    {16309, end(0, 0), end(0, 0), 0, 32, false, 26728, -2, 33, SLOPE_BLOCK_P, SLOPE_COLUMN_CENTRE, false},
};

constexpr TrackPaintXYZ wall_x(int z) { return {32, 1, int16_t(z)}; }
constexpr TrackPaintXYZ wall_y(int z) { return {1, 32, int16_t(z)}; }
constexpr TrackPaintBox WALL_X_AT = {0, 27, 0};
constexpr TrackPaintBox WALL_Y_AT = {27, 0, 0};

// The upright sprites of a piece by direction: the main one on the flat box unless replaced,
// and the walls and tall sides some add after it.
struct SlopeExtra {
    uint8_t m_Piece, m_Direction;
    bool m_Replace;  // the main sprite's box; else a second sprite
    SlopeSprite m_Sprite;
};
constexpr SlopeExtra SLOPE_EXTRAS[] = {
    {1, 1, true, {0, wall_y(99), WALL_Y_AT}},       {1, 2, true, {0, wall_x(99), WALL_X_AT}},
    {3, 1, false, {16329, wall_y(67), WALL_Y_AT}},  {3, 2, false, {16330, wall_x(67), WALL_X_AT}},
    {4, 1, false, {16335, wall_y(67), WALL_Y_AT}},  {4, 2, false, {16336, wall_x(67), WALL_X_AT}},
    {6, 0, false, {16281, wall_x(27), WALL_X_AT}},  {6, 1, false, {16282, wall_y(27), WALL_Y_AT}},
    {7, 2, false, {16283, wall_x(27), WALL_X_AT}},  {7, 3, false, {16284, wall_y(27), WALL_Y_AT}},
    {8, 0, false, {16289, wall_x(35), WALL_X_AT}},  {8, 1, false, {16290, wall_y(35), WALL_Y_AT}},
    {9, 2, false, {16295, wall_x(35), WALL_X_AT}},  {9, 3, false, {16296, wall_y(35), WALL_Y_AT}},
    {10, 0, false, {16301, wall_x(35), WALL_X_AT}}, {10, 1, false, {16302, wall_y(35), WALL_Y_AT}},
    {11, 2, false, {16307, wall_x(35), WALL_X_AT}}, {11, 3, false, {16308, wall_y(35), WALL_Y_AT}},
    {12, 0, true, {0, wall_x(27), WALL_X_AT}},      {12, 1, true, {0, wall_y(27), WALL_Y_AT}},
};

// The alternate sprites of the three steepest pieces, listed (two on the tall sides of 7 and 8).
struct SlopeListed {
    uint8_t m_Piece, m_Direction;
    SlopeSprite m_Sprite;
};
constexpr SlopeListed SLOPE_LISTED[] = {
    {1, 0, {26632, {32, 20, 4}, {0, 6, 64}}},  {1, 1, {26633, {2, 32, 82}, {4, 0, -18}}},
    {1, 2, {26634, {32, 2, 82}, {0, 4, -18}}}, {1, 3, {26635, {20, 32, 4}, {6, 0, 64}}},
    {3, 0, {26620, {32, 20, 4}, {0, 6, 32}}},  {3, 1, {26624, {10, 32, 50}, {10, 0, -18}}},
    {3, 1, {26621, {2, 32, 50}, {4, 0, -18}}}, {3, 2, {26625, {32, 10, 50}, {0, 10, -18}}},
    {3, 2, {26622, {32, 2, 50}, {0, 4, -18}}}, {3, 3, {26623, {20, 32, 4}, {6, 0, 32}}},
    {4, 0, {26626, {32, 20, 4}, {0, 6, 32}}},  {4, 1, {26630, {10, 32, 50}, {10, 0, -18}}},
    {4, 1, {26627, {2, 32, 50}, {4, 0, -18}}}, {4, 2, {26631, {32, 10, 50}, {0, 10, -18}}},
    {4, 2, {26628, {32, 2, 50}, {0, 4, -18}}}, {4, 3, {26629, {20, 32, 4}, {6, 0, 32}}},
};

// Directions 0 and 3 open at end A, 1 and 2 at end B; the side follows the axis.
constexpr TrackPaintTunnel slope_tunnel(const SlopePiece& p, int d) {
    TrackPaintTunnel t = (d == 0 || d == 3) ? p.m_A : p.m_B;
    t.m_Side = int8_t(d & 1);
    return t;
}

constexpr uint16_t slope_alternate_block(SlopeBlock b, int d) {
    constexpr uint16_t P[4] = {track_segs(2, 3, 4, 6, 7, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(0, 1, 4, 5, 6, 7),
                               track_segs(0, 2, 4, 5, 6, 8)};
    if (b == SLOPE_BLOCK_STRAIGHT)
        return track_straight_segs(d);
    return P[b == SLOPE_BLOCK_P ? d : (d + 2) & 3];
}

constexpr SlopeList slope_alternate(int piece, int d) {
    const SlopePiece& p = SLOPE_PIECES[piece];
    SlopeList l;
    const TrackPaintVariant v = p.m_AlternateLift ? track_lift(52) : TrackPaintVariant{};
    if (p.m_AlternateFirst != 0) {
        l.Add(track_op_box(TRACK_COLOUR_T, p.m_AlternateFirst + uint32_t(d), SLOPE_ALTERNATE_Z, {0, 0},
                           track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6, p.m_AlternateBoxZ), v));
    } else {
        for (const SlopeListed& s : SLOPE_LISTED)
            if (s.m_Piece == piece && s.m_Direction == d)
                l.Add(track_op_box(TRACK_COLOUR_T, s.m_Sprite.m_Image, SLOPE_ALTERNATE_Z, {0, 0}, s.m_Sprite.m_Length,
                                   s.m_Sprite.m_Box));
    }
    l.Add(track_op_block(slope_alternate_block(p.m_Block, d)));
    constexpr int SIDE[4] = {6, 8, 7, 5};
    if (p.m_Column != SLOPE_COLUMN_NONE)
        l.Add(track_op_metal_alternate(p.m_Column == SLOPE_COLUMN_SIDE ? SIDE[d] : 4, SLOPE_SUPPORT,
                                       p.m_AlternateColumnZ));
    track_add_tunnel(l, slope_tunnel(p, d));
    l.Add(track_op_general(p.m_Top));
    return l;
}

template <int PIECE>
constexpr SlopeList slope_alternate_of(int d) {
    return slope_alternate(PIECE, d);
}
template <int PIECE>
constexpr auto SLOPE_ALTERNATE = track_list_painters<slope_alternate_of<PIECE>, 4>();

template <int PIECE>
constexpr SlopeList slope_upright(int d) {
    const SlopePiece& p = SLOPE_PIECES[PIECE];
    const TrackPaintVariant v = p.m_Lift ? track_lift(28) : TrackPaintVariant{};
    SlopeList l;
    l.Add(track_op_hand_over(SLOPE_ALTERNATE<PIECE>[size_t(d)]));
    SlopeSprite main = {p.m_First + uint32_t(d), track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)};
    SlopeSprite second = {};
    for (const SlopeExtra& x : SLOPE_EXTRAS)
        if (x.m_Piece == PIECE && x.m_Direction == d) {
            if (x.m_Replace) {
                main.m_Length = x.m_Sprite.m_Length;
                main.m_Box = x.m_Sprite.m_Box;
            } else {
                second = x.m_Sprite;
            }
        }
    l.Add(track_op_box(TRACK_COLOUR_T, main.m_Image, 0, {0, 0}, main.m_Length, main.m_Box, v));
    if (second.m_Image != 0)
        l.Add(track_op_box(TRACK_COLOUR_T, second.m_Image, 0, {0, 0}, second.m_Length, second.m_Box, v));
    l.Add(track_op_metal_alternate(4, SLOPE_SUPPORT, 0, p.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, slope_tunnel(p, d));
    l.Add(track_op_general(p.m_Top));
    return l;
}

constexpr auto SLOPE_4 = track_list_painters<slope_upright<0>, 4>();
constexpr auto SLOPE_5 = track_list_painters<slope_upright<1>, 4>();
constexpr auto SLOPE_6 = track_list_painters<slope_upright<2>, 4>();
constexpr auto SLOPE_7 = track_list_painters<slope_upright<3>, 4>();
constexpr auto SLOPE_8 = track_list_painters<slope_upright<4>, 4>();
constexpr auto SLOPE_9 = track_list_painters<slope_upright<5>, 4>();
constexpr auto BANK_18 = track_list_painters<slope_upright<6>, 4>();
constexpr auto BANK_19 = track_list_painters<slope_upright<7>, 4>();
constexpr auto BANK_24 = track_list_painters<slope_upright<8>, 4>();
constexpr auto BANK_25 = track_list_painters<slope_upright<9>, 4>();
constexpr auto BANK_26 = track_list_painters<slope_upright<10>, 4>();
constexpr auto BANK_27 = track_list_painters<slope_upright<11>, 4>();
constexpr auto BANK_32 = track_list_painters<slope_upright<12>, 4>();

}  // namespace rt62
