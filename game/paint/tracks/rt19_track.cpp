// Ride type 19: track on metal columns of type 0, drawn as boxes at the tile's origin; the
// one-tile pieces' columns on every other tile; stations on a slab between two platforms.
// The lift shows other images on the level and sloped one-tile pieces; track type 1 shows
// the closed block. Its pieces of several tiles are in rt19_turns.h.
//
// The table lists every track type the ride type has; the types of several tiles come
// from the headers of the group (rt19_*.h).
#include "game/paint/tracks/rt19_curves.h"
#include "game/paint/tracks/rt19_diagonals.h"
#include "game/paint/tracks/rt19_half_turns.h"
#include "game/paint/tracks/rt19_long_slopes.h"
#include "game/paint/tracks/rt19_turns.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

// Inside the group's namespace, so that its own tables come before ride type 1's of the
// same name.
namespace rt19_paint {
namespace {

// ---- One-tile pieces (track types 0, 4-9, 18, 19, 24-27, 32, 99; the others through them) ------

// The boxes of a one-tile piece: the track along x or y, and thin walls of a given height
// at the far edge.
constexpr Sprite X(uint32_t image) { return box(image, {32, 20, 4}, {0, 6, 0}); }
constexpr Sprite Y(uint32_t image) { return box(image, {20, 32, 4}, {6, 0, 0}); }
constexpr Sprite XW(uint32_t image, int lz) { return box(image, {32, 1, int16_t(lz)}, {0, 27, 0}); }
constexpr Sprite YW(uint32_t image, int lz) { return box(image, {1, 32, int16_t(lz)}, {27, 0, 0}); }

struct Single {
    Sprite m_Sprites[4][2];
    int16_t m_Lift[4];  // the lift's image step by direction
    int16_t m_Extension;
    int16_t m_General;
    const Tunnel (&m_Tunnels)[4];
};

// One track box per direction, along x in directions 0 and 2.
constexpr Single straight(uint32_t first, const Tunnel (&tunnels)[4], int extension, int general, int lift = 0) {
    return {{{X(first)}, {Y(first + 1)}, {X(first + 2)}, {Y(first + 3)}},
            {int16_t(lift), int16_t(lift), int16_t(lift), int16_t(lift)},
            int16_t(extension),
            int16_t(general),
            tunnels};
}
// A second sprite in the directions `second` names (0: none).
constexpr Single with_walls(Single p, const Sprite (&second)[4]) {
    for (int d = 0; d < 4; ++d)
        p.m_Sprites[d][1] = second[d];
    return p;
}

template <const Single& P>
constexpr List single_ops(int d) {
    Tile t = tile(P.m_Sprites[d][0], track_straight_segs(d), column(4, P.m_Extension, TRACK_OP_METAL_ALTERNATE),
                  P.m_Tunnels[d], P.m_General, P.m_Sprites[d][1]);
    t.m_Variant = lift(P.m_Lift[d]);
    return track_tile_ops(t);
}

constexpr Single FLAT = [] {
    Single p = straight(16259, LEVEL_TUNNELS, 0, 32);
    p.m_Sprites[2][0] = X(16259);
    p.m_Sprites[1][0] = p.m_Sprites[3][0] = Y(16260);
    p.m_Lift[0] = p.m_Lift[1] = 2;  // 16261-16264 by direction
    p.m_Lift[2] = p.m_Lift[3] = 4;
    return p;
}();
constexpr Single LEVEL_99 = {{{X(16265)}, {Y(16266)}, {X(16265)}, {Y(16266)}}, {}, 0, 32, LEVEL_TUNNELS};

constexpr int SLOPE_LIFT = 28;
constexpr Single SLOPE_6 = straight(16313, UP_TO_GENTLE, 3, 48, SLOPE_LIFT);
constexpr Single SLOPE_9 = straight(16317, GENTLE_TO_FLAT, 6, 40, SLOPE_LIFT);
constexpr Single SLOPE_4 = straight(16321, GENTLE_UP, 8, 56, SLOPE_LIFT);
constexpr Single SLOPE_7 =
    with_walls(straight(16325, STEEP_JOIN, 12, 72, SLOPE_LIFT), {{}, YW(16329, 67), XW(16330, 67), {}});
constexpr Single SLOPE_8 =
    with_walls(straight(16331, STEEP_JOIN, 20, 72, SLOPE_LIFT), {{}, YW(16335, 67), XW(16336, 67), {}});
// The steep slope stands up in directions 1 and 2 as one thin box.
constexpr Single SLOPE_5 = [] {
    Single p = straight(16337, STEEP_UP, 32, 104, SLOPE_LIFT);
    p.m_Sprites[1][0] = YW(16338, 99);
    p.m_Sprites[2][0] = XW(16339, 99);
    return p;
}();

constexpr Single LEVEL_18 = with_walls(straight(16273, LEVEL_TUNNELS, 0, 32), {XW(16281, 27), YW(16282, 27), {}, {}});
constexpr Single LEVEL_19 = with_walls(straight(16277, LEVEL_TUNNELS, 0, 32), {{}, {}, XW(16283, 27), YW(16284, 27)});
// Track type 32 is the wall alone in directions 0 and 1.
constexpr Single LEVEL_32 = [] {
    Single p = straight(16309, LEVEL_TUNNELS, 0, 32);
    p.m_Sprites[0][0] = XW(16309, 27);
    p.m_Sprites[1][0] = YW(16310, 27);
    return p;
}();
constexpr Single SLOPE_24 = with_walls(straight(16285, UP_TO_GENTLE, 3, 48), {XW(16289, 35), YW(16290, 35), {}, {}});
constexpr Single SLOPE_25 = with_walls(straight(16291, UP_TO_GENTLE, 3, 48), {{}, {}, XW(16295, 35), YW(16296, 35)});
constexpr Single SLOPE_26 = with_walls(straight(16297, GENTLE_TO_FLAT, 6, 40), {XW(16301, 35), YW(16302, 35), {}, {}});
constexpr Single SLOPE_27 = with_walls(straight(16303, GENTLE_TO_FLAT, 6, 40), {{}, {}, XW(16307, 35), YW(16308, 35)});

// Track type 216 shows the closed block; it stands on a column on its own tile.
constexpr Tile LEVEL_216_TILES[2] = {
    [] {
        Tile t = tile(X(16267), track_straight_segs(0), column(4), L(0), 32);
        t.m_Variant = track_block_closed(2);
        return t;
    }(),
    [] {
        Tile t = tile(Y(16268), track_straight_segs(1), column(4), R(0), 32);
        t.m_Variant = track_block_closed(2);
        return t;
    }(),
};

// ---- Tall one-tile track (types 96, 98; 97, 95 through them) ----------------------------------------

// A base and a cap 99 above it (the base's image + 4) on a 28 x 28 footprint; no column, every
// segment taken. The openings differ by direction and none shows in direction 2.
constexpr Tile tall(uint32_t base, Tunnel first, Tunnel second = NO_TUNNEL) {
    Tile t = tile(box(base, {28, 28, 4}, {2, 2, 0}), PAINT_SEGMENTS_ALL, NO_COLUMN, first, 104,
                  box(base + 4, {28, 28, 2}, {2, 2, 99}));
    t.m_Tunnels[1] = second;
    return t;
}
constexpr Tile TALL_96_TILES[4] = {tall(0x40C5, L(1, -8), R(1, 56)), tall(0x40C6, L(2, 56)), tall(0x40C7, NO_TUNNEL),
                                   tall(0x40C8, R(1, -8))};
constexpr Tile TALL_98_TILES[4] = {tall(0x40CD, L(1, 56), R(1, -8)), tall(0x40CE, L(2, -8)), tall(0x40CF, NO_TUNNEL),
                                   tall(0x40D0, R(1, 56))};

// ---- Track type 114: level track on a fixed-colour plate between two columns, three posts ---------

constexpr TrackPaintOpList<10> plate_114(int d) { return plate(d, {0x3F83, {0, 0}, 1}); }

// ---- The table -------------------------------------------------------------------------------------

#define RT19_SINGLE(NAME) constexpr auto NAME##_PAINTERS = track_list_painters<single_ops<NAME>, 4>()
RT19_SINGLE(FLAT);
RT19_SINGLE(SLOPE_4);
RT19_SINGLE(SLOPE_5);
RT19_SINGLE(SLOPE_6);
RT19_SINGLE(SLOPE_7);
RT19_SINGLE(SLOPE_8);
RT19_SINGLE(SLOPE_9);
RT19_SINGLE(LEVEL_18);
RT19_SINGLE(LEVEL_19);
RT19_SINGLE(SLOPE_24);
RT19_SINGLE(SLOPE_25);
RT19_SINGLE(SLOPE_26);
RT19_SINGLE(SLOPE_27);
RT19_SINGLE(LEVEL_32);
#undef RT19_SINGLE
// Level pieces: one painter for directions 0 and 2, another for 1 and 3.
template <const auto& AXES>
constexpr std::array<TrackPainter, 4> by_axis() {
    return {AXES[0], AXES[1], AXES[0], AXES[1]};
}
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<single_ops<LEVEL_99>>();
constexpr auto LEVEL_216_AXES = painters<LEVEL_216_TILES>();
constexpr auto LEVEL_216_PAINTERS = by_axis<LEVEL_216_AXES>();
constexpr auto TALL_96_PAINTERS = painters<TALL_96_TILES>();
constexpr auto TALL_98_PAINTERS = painters<TALL_98_TILES>();
constexpr auto PLATE_PAINTERS = track_list_painters<plate_114, 4>();
constexpr auto STATION_PAINTERS = track_station_painters<19>();

constexpr auto TURN_17_PAINTERS = painters<TURN_17_TILES>();
constexpr auto TURN_23_PAINTERS = painters<TURN_23_TILES>();
constexpr auto TURN_35_PAINTERS = painters<TURN_35_TILES>();
constexpr auto TURN_37_PAINTERS = painters<TURN_37_TILES>();
constexpr auto BEND_38_PAINTERS = painters<BEND_38_TILES>();
constexpr auto BEND_39_PAINTERS = painters<BEND_39_TILES>();
constexpr auto LOOP_40_PAINTERS = loop_painters(painters<LOOP_40_TILES>());
constexpr auto LOOP_41_PAINTERS = loop_painters(painters<LOOP_41_TILES>());
constexpr auto TURN_43_PAINTERS = track_table_painters<track_quarter_turn, TURN_43, 16>();
constexpr auto TURN_45_PAINTERS = painters<TURN_45_TILES>();
constexpr auto TURN_47_PAINTERS = painters<TURN_47_TILES>();
constexpr auto TURN_49_PAINTERS = painters<TURN_49_TILES>();
constexpr auto RING_88_PAINTERS = painters<RING_88_TILES>();
constexpr auto RING_90_PAINTERS = painters<RING_90_TILES>();
constexpr auto RING_92_PAINTERS = painters<RING_92_TILES>();
constexpr auto RING_94_PAINTERS = painters<RING_94_TILES>();
constexpr auto CURVE_133_PAINTERS = painters<CURVE_133_TILES>();
constexpr auto CURVE_134_PAINTERS = painters<CURVE_134_TILES>();
constexpr auto CURVE_137_PAINTERS = painters<CURVE_137_TILES>();
constexpr auto CURVE_138_PAINTERS = painters<CURVE_138_TILES>();
#define RT19_SQUARE(N) constexpr auto SQUARE_##N##_PAINTERS = painters<SQUARE_##N##_TILES>()
RT19_SQUARE(142);
RT19_SQUARE(143);
RT19_SQUARE(144);
RT19_SQUARE(145);
RT19_SQUARE(146);
RT19_SQUARE(147);
RT19_SQUARE(148);
RT19_SQUARE(149);
RT19_SQUARE(150);
RT19_SQUARE(151);
RT19_SQUARE(152);
RT19_SQUARE(153);
RT19_SQUARE(158);
RT19_SQUARE(159);
RT19_SQUARE(160);
RT19_SQUARE(161);
RT19_SQUARE(162);
RT19_SQUARE(163);
RT19_SQUARE(164);
RT19_SQUARE(165);
RT19_SQUARE(166);
RT19_SQUARE(167);
RT19_SQUARE(168);
RT19_SQUARE(169);
RT19_SQUARE(170);
RT19_SQUARE(171);
#undef RT19_SQUARE
constexpr auto LONG_SLOPE_118_PAINTERS = painters<LONG_SLOPE_118_TILES>();
constexpr auto LONG_SLOPE_119_PAINTERS = painters<LONG_SLOPE_119_TILES>();
constexpr auto HALF_LOOP_56_PAINTERS = painters<HALF_LOOP_56_TILES>();
constexpr auto CORKSCREW_58_PAINTERS = painters<CORKSCREW_58_TILES>();
constexpr auto CORKSCREW_59_PAINTERS = painters<CORKSCREW_59_TILES>();

constexpr auto DIAGONAL_PAINTERS = track_painters_join(
    painters<DIAGONAL_141_TILES>(), SQUARE_142_PAINTERS, SQUARE_143_PAINTERS, SQUARE_144_PAINTERS, SQUARE_145_PAINTERS,
    SQUARE_146_PAINTERS, SQUARE_147_PAINTERS, SQUARE_148_PAINTERS, SQUARE_149_PAINTERS, SQUARE_150_PAINTERS,
    SQUARE_151_PAINTERS, SQUARE_152_PAINTERS, SQUARE_153_PAINTERS);
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    SQUARE_158_PAINTERS, SQUARE_159_PAINTERS, SQUARE_160_PAINTERS, SQUARE_161_PAINTERS, SQUARE_162_PAINTERS,
    SQUARE_163_PAINTERS, SQUARE_164_PAINTERS, SQUARE_165_PAINTERS, SQUARE_166_PAINTERS, SQUARE_167_PAINTERS,
    SQUARE_168_PAINTERS, SQUARE_169_PAINTERS, SQUARE_170_PAINTERS, SQUARE_171_PAINTERS);
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS = track_painters_join(SLOPE_4_PAINTERS, SLOPE_5_PAINTERS, SLOPE_6_PAINTERS,
                                                        SLOPE_7_PAINTERS, SLOPE_8_PAINTERS, SLOPE_9_PAINTERS);
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS =
    track_painters_join(LEVEL_18_PAINTERS, LEVEL_19_PAINTERS, SLOPE_24_PAINTERS, SLOPE_25_PAINTERS, SLOPE_26_PAINTERS,
                        SLOPE_27_PAINTERS, LEVEL_32_PAINTERS);
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT19_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, BEND_39_PAINTERS),
    track_row_with_source(TRACK_TYPE_LOOP_LEFT, 10, 0x3, LOOP_40_PAINTERS, TRACK_TYPE_LOOP_LEFT, 2, LOOP_BACKWARDS),
    track_row_with_source(TRACK_TYPE_LOOP_RIGHT, 10, 0x3, LOOP_41_PAINTERS, TRACK_TYPE_LOOP_RIGHT, 2, LOOP_BACKWARDS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row(TRACK_TYPE_HALF_LOOP_UP, HALF_LOOP_56_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_LEFT, CORKSCREW_58_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_RIGHT, CORKSCREW_59_PAINTERS),
    // Half turns of 8 and 14 tiles.
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, RING_88_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, RING_90_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, RING_92_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, RING_94_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, TALL_96_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, TALL_98_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, PLATE_PAINTERS),
    track_row(TRACK_TYPE_LONG_FLAT_TO_STEEP_UP, LONG_SLOPE_118_PAINTERS),
    track_row(TRACK_TYPE_LONG_STEEP_UP_TO_FLAT, LONG_SLOPE_119_PAINTERS),
    // Turns onto the diagonal and the pieces along it.
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216_PAINTERS),
};
constexpr auto RT19_TABLE_ROWS = track_rows_with_reverses<RT19_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS,
                                                          SLOPE_SET_ROWS, BANK_SET_ROWS>();

}  // namespace
}  // namespace rt19_paint

using Rt19Table = TrackPaintExpansion<rt19_paint::RT19_TABLE_ROWS>;
TRACK_PAINT_RIDE_TYPE(19, Rt19Table);
