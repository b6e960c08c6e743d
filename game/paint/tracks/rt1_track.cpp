// Ride type 1: track on metal columns of type 0, the one-tile pieces' columns on every
// other tile; stations on a slab between two platforms. The lift shows other images on the
// level and sloped pieces and the climbing turns; track types 1 and 216 show the closed
// block. The pieces of several tiles are in the group's headers (rt1_*.h).
#include "game/paint/tracks/rt1_diagonals.h"
#include "game/paint/tracks/rt1_half_turns.h"
#include "game/paint/tracks/rt1_inversions.h"
#include "game/paint/tracks/rt1_loops.h"
#include "game/paint/tracks/rt1_turns.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using namespace rt1_paint;

// ---- One-tile pieces (track types 0, 4-9, 18, 19, 24-27, 32, 99, 216; the others through them) --

// A sprite of a one-tile piece with its own lift step (the lift images are not one block on).
struct SingleSprite {
    Sprite m_Sprite;
    // Lift image minus normal image; 0 means there is none, so a lift image equal to its normal
    // image could not be expressed here.
    int16_t m_Lift = 0;
};
// Everything single_ops needs for one piece: sprites and tunnels by direction, and one column
// extension and general height shared by the four directions.
struct Single {
    // Direction first, then drawing slot. single() fills slot 0 only; slot 1 keeps its default
    // unless steep_join sets it.
    SingleSprite m_Sprites[4][2];
    TrackPaintVariant m_Variant;  // of every sprite, when the sprites have no lift
    int16_t m_Extension;
    int16_t m_General;
    Tunnel m_Tunnels[4];
};

// Odd directions run along y, so the 6 unit inset that centres the 20 wide track on a 32 wide tile
// moves from y to x: 6 + 20 + 6 = 32.
constexpr Sprite straight(uint32_t image, int d) {
    return spr(image, d & 1 ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6}, track_axis_lengths(d, 32, 20, 4));
}

// One straight sprite per direction; `lifted` its lift image (0: none).
constexpr Single single(const uint32_t (&images)[4], const uint32_t (&lifted)[4], int extension, int general,
                        const Tunnel (&tunnels)[4], TrackPaintVariant v = {}) {
    Single p{};
    for (int d = 0; d < 4; ++d) {
        // The difference is stored instead of the image, so it has to fit 16 bits. FLAT gives
        // 25430 - 25276 = 154 in direction 0 but 25500 - 25276 = 224 in direction 2, which is why
        // every sprite carries its own step.
        p.m_Sprites[d][0] = {straight(images[d], d), int16_t(lifted[d] != 0 ? lifted[d] - images[d] : 0)};
        p.m_Tunnels[d] = tunnels[d];
    }
    p.m_Variant = v;
    p.m_Extension = int16_t(extension);
    p.m_General = int16_t(general);
    return p;
}
constexpr uint32_t NO_LIFT[4] = {0, 0, 0, 0};

// Turns a Single into its list of paint operations for direction d. The Single is a template
// argument by reference, so it must be a constexpr object at namespace scope, and the list is
// worked out from it alone.
template <const Single& P>
constexpr List single_ops(int d) {
    List l;
    for (const SingleSprite& s : P.m_Sprites[d]) {
        const Sprite& p = s.m_Sprite;
        // A sprite's own lift step wins over the piece's variant, so a variant given together with
        // lift images would be ignored for those sprites.
        const TrackPaintVariant v = s.m_Lift != 0 ? track_lift(s.m_Lift) : P.m_Variant;
        // A slot whose call is neither of these two kinds adds no operation, so pieces with one
        // sprite need no count.
        if (p.m_Call == TRACK_TILE_SPRITE)
            l.Add(track_op_sprite(T, p.m_Image, 0, p.m_Offset, p.m_Length, v));
        else if (p.m_Call == TRACK_TILE_BOX)
            l.Add(track_op_box(T, p.m_Image, 0, p.m_Offset, p.m_Length, p.m_Box, v));
    }
    // The column comes before the segments are blocked. It stands on segment 4, and a column that
    // finds its segment already taken changes to the crossbeam form.
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, P.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, P.m_Tunnels[d]);
    // The general height comes last and is one value for all directions, such as 32 for level
    // track and 104 for SLOPE_5.
    l.Add(track_op_general(P.m_General));
    return l;
}

// Directions 0 and 2 share an image, as do 1 and 3, but their lift images differ, so the four
// directions are not interchangeable in pairs.
constexpr Single FLAT = single({25276, 25277, 25276, 25277}, {25430, 25431, 25500, 25501}, 0, 32, LEVEL_TUNNELS);
constexpr Single LEVEL_99 = single({25616, 25617, 25616, 25617}, NO_LIFT, 0, 32, LEVEL_TUNNELS);
// With NO_LIFT every step is 0, which lets the closed block variant reach the sprites of all four
// directions.
constexpr Single LEVEL_216 = single({25618, 25619, 25618, 25619}, NO_LIFT, 0, 32, LEVEL_TUNNELS, track_block_closed(2));

// For these three slopes every lift image lies 154 after its normal image, for example 25432 -
// 25278. What differs between them is the column extension, the general height and the tunnels.
constexpr Single SLOPE_4 = single({25278, 25290, 25282, 25292}, {25432, 25444, 25436, 25446}, 8, 56, GENTLE_UP);
constexpr Single SLOPE_6 = single({25280, 25294, 25284, 25296}, {25434, 25448, 25438, 25450}, 3, 48, UP_TO_GENTLE);
constexpr Single SLOPE_9 = single({25288, 25300, 25286, 25298}, {25442, 25454, 25440, 25452}, 6, 40, GENTLE_TO_FLAT);

// The steep pieces stand up in directions 1 and 2 as tall boxes; 7 and 8 add a second
// sprite behind the first there.
constexpr Single SLOPE_5 = [] {
    Single p = single({25279, 25291, 25283, 25293}, {25433, 25445, 25437, 25447}, 32, 104, STEEP_UP);
    // Only the sprite is replaced. The lift step that single() worked out from 25291 and 25445
    // stays, so the box has to keep the image passed above.
    p.m_Sprites[1][0].m_Sprite = box(25291, {10, 1, 76}, {10, 29, 0}, {6, 0});
    p.m_Sprites[2][0].m_Sprite = box(25283, {1, 10, 76}, {29, 10, 0}, {0, 6});
    return p;
}();
// Builds the pieces that need two sprites in directions 1 and 2. Each two-entry array holds
// direction 1 first, then direction 2; directions 0 and 3 stay plain straight sprites.
constexpr Single steep_join(uint32_t d0, uint32_t d3, uint32_t d0_lift, uint32_t d3_lift, const uint32_t (&front)[2],
                            const uint32_t (&back)[2], const uint32_t (&front_lift)[2],
                            const uint32_t (&back_lift)[2]) {
    // The zeros for directions 1 and 2 are placeholders. The loop must overwrite slot 0 of both,
    // or image 0 would be drawn there.
    Single p = single({d0, 0, 0, d3}, {d0_lift, 0, 0, d3_lift}, 12, 72, STEEP_JOIN);
    for (int a = 0; a < 2; ++a) {
        const int d = a + 1;  // directions 1 and 2
        const bool along_y = d == 1;
        // The front box covers 10 to 20 across the track and the back one 4 to 6. They do not
        // overlap, so the two sprites can be sorted apart from each other.
        p.m_Sprites[d][0] = {box(front[a], along_y ? TrackPaintXYZ{10, 32, 44} : TrackPaintXYZ{32, 10, 44},
                                 along_y ? TrackPaintBox{10, 0, 0} : TrackPaintBox{0, 10, 0},
                                 along_y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6}),
                             int16_t(front_lift[a] - front[a])};
        // The two slots need separate lift steps: in SLOPE_7 direction 1 the front gives 25458 -
        // 25324 = 134, the back 25449 - 25295 = 154.
        p.m_Sprites[d][1] = {box(back[a], along_y ? TrackPaintXYZ{2, 32, 44} : TrackPaintXYZ{32, 2, 44},
                                 along_y ? TrackPaintBox{4, 0, 0} : TrackPaintBox{0, 4, 0},
                                 along_y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6}),
                             int16_t(back_lift[a] - back[a])};
    }
    return p;
}
constexpr Single SLOPE_7 =
    steep_join(25281, 25297, 25435, 25451, {25324, 25322}, {25295, 25285}, {25458, 25456}, {25449, 25439});
constexpr Single SLOPE_8 = [] {
    Single p = steep_join(25289, 25299, 25443, 25453, {25325, 25323}, {25301, 25287}, {25459, 25457}, {25455, 25441});
    // Replaces the 12 set by steep_join; the general height of 72 and the tunnels stay common to
    // both pieces.
    p.m_Extension = 20;
    return p;
}();

// Unlike FLAT, the pieces from here to LEVEL_32 have a different image in each direction, and none
// has a lift image.
constexpr Single LEVEL_18 = single({25328, 25333, 25327, 25330}, NO_LIFT, 0, 32, LEVEL_TUNNELS);
constexpr Single LEVEL_19 = single({25326, 25331, 25329, 25332}, NO_LIFT, 0, 32, LEVEL_TUNNELS);
// Extension, general height and tunnels of 24 and 25 equal those of SLOPE_6, so a change to one
// probably belongs in all three.
constexpr Single SLOPE_24 = single({25362, 25363, 25364, 25365}, NO_LIFT, 3, 48, UP_TO_GENTLE);
constexpr Single SLOPE_25 = single({25366, 25367, 25368, 25369}, NO_LIFT, 3, 48, UP_TO_GENTLE);
// Likewise 26 and 27 share the extension, general height and tunnels of SLOPE_9.
constexpr Single SLOPE_26 = single({25358, 25359, 25360, 25361}, NO_LIFT, 6, 40, GENTLE_TO_FLAT);
constexpr Single SLOPE_27 = single({25354, 25355, 25356, 25357}, NO_LIFT, 6, 40, GENTLE_TO_FLAT);
constexpr Single LEVEL_32 = single({25370, 25371, 25372, 25373}, NO_LIFT, 0, 32, LEVEL_TUNNELS);

// ---- Track type 114: level track on a fixed-colour plate between two columns, three posts ---------

constexpr TrackPaintOpList<10> plate_114(int d) { return plate(d, {25276, {0, 6}, 2}); }

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_99_PAINTERS = track_axis_painters<single_ops<LEVEL_99>>();
// Directions 2 and 3 repeat the images of 0 and 1 and have no lift step, as in LEVEL_99. FLAT
// repeats its images too, but its lift steps differ, so it takes the four-direction form below.
constexpr auto LEVEL_216_PAINTERS = track_axis_painters<single_ops<LEVEL_216>>();
// The name is both the Single passed to single_ops and the prefix of the painters' name, so
// SLOPE_4 yields SLOPE_4_PAINTERS with one painter for each of the four directions.
#define RT1_SINGLE(NAME) constexpr auto NAME##_PAINTERS = track_list_painters<single_ops<NAME>, 4>()
RT1_SINGLE(FLAT);
RT1_SINGLE(SLOPE_4);
RT1_SINGLE(SLOPE_5);
RT1_SINGLE(SLOPE_6);
RT1_SINGLE(SLOPE_7);
RT1_SINGLE(SLOPE_8);
RT1_SINGLE(SLOPE_9);
RT1_SINGLE(LEVEL_18);
RT1_SINGLE(LEVEL_19);
RT1_SINGLE(SLOPE_24);
RT1_SINGLE(SLOPE_25);
RT1_SINGLE(SLOPE_26);
RT1_SINGLE(SLOPE_27);
RT1_SINGLE(LEVEL_32);
#undef RT1_SINGLE
constexpr auto STATION_PAINTERS = track_station_painters<1>();

// Tile tables run direction by direction: tile s of direction d in TURN_17_TILES is entry d * 7 +
// s, so direction 2 starts at 14 of 28.
constexpr auto TURN_17_PAINTERS = painters<TURN_17_TILES>();
constexpr auto TURN_23_PAINTERS = painters<TURN_23_TILES>();
constexpr auto TURN_35_PAINTERS = painters<TURN_35_TILES>();
constexpr auto TURN_37_PAINTERS = painters<TURN_37_TILES>();
// The S-bend tables hold 8 tiles, directions 0 and 1 only. Their rows therefore use
// track_row_both_ends, which covers directions 2 and 3 by running the piece backwards.
constexpr auto BEND_38_PAINTERS = painters<BEND_38_TILES>();
constexpr auto BEND_39_PAINTERS = painters<BEND_39_TILES>();
constexpr auto HALF_LOOP_56_PAINTERS = painters<HALF_LOOP_56_TILES>();
constexpr auto CORKSCREW_58_PAINTERS = painters<CORKSCREW_58_TILES>();
constexpr auto CORKSCREW_59_PAINTERS = painters<CORKSCREW_59_TILES>();
constexpr auto PLATE_PAINTERS = track_list_painters<plate_114, 4>();
// Sixteen painters, four half-sets of four, while a piece is 8 tiles long. Direction 1 uses
// entries 4 to 11; direction 3 uses 12 to 15 and then wraps round to 0 to 3.
constexpr auto HALF_88_PAINTERS = painters<HALF_88_RING>();
constexpr auto HALF_90_PAINTERS = painters<HALF_90_RING>();
// The same ring with halves of seven: 28 painters for pieces of 14 tiles, so direction 3 uses 21
// to 27 and then 0 to 6.
constexpr auto HALF_92_PAINTERS = painters<HALF_92_RING>();
constexpr auto HALF_94_PAINTERS = painters<HALF_94_RING>();
constexpr auto CURVE_133_PAINTERS = painters<CURVE_133_TILES>();
constexpr auto CURVE_134_PAINTERS = painters<CURVE_134_TILES>();
constexpr auto CURVE_137_PAINTERS = painters<CURVE_137_TILES>();
constexpr auto CURVE_138_PAINTERS = painters<CURVE_138_TILES>();
#define RT1_DIAGONAL(N) constexpr auto DIAGONAL_##N##_PAINTERS = painters<DIAGONAL_##N##_TILES>()
RT1_DIAGONAL(141);
RT1_DIAGONAL(142);
RT1_DIAGONAL(143);
RT1_DIAGONAL(144);
RT1_DIAGONAL(145);
RT1_DIAGONAL(146);
RT1_DIAGONAL(147);
RT1_DIAGONAL(148);
RT1_DIAGONAL(149);
RT1_DIAGONAL(150);
RT1_DIAGONAL(151);
RT1_DIAGONAL(152);
RT1_DIAGONAL(153);
RT1_DIAGONAL(158);
RT1_DIAGONAL(159);
RT1_DIAGONAL(160);
RT1_DIAGONAL(161);
RT1_DIAGONAL(162);
RT1_DIAGONAL(163);
RT1_DIAGONAL(164);
RT1_DIAGONAL(165);
RT1_DIAGONAL(166);
RT1_DIAGONAL(167);
RT1_DIAGONAL(168);
RT1_DIAGONAL(169);
RT1_DIAGONAL(170);
RT1_DIAGONAL(171);
#undef RT1_DIAGONAL
constexpr auto LOOP_40_PAINTERS = loop_painters(painters<LOOP_40_TILES>());
constexpr auto LOOP_41_PAINTERS = loop_painters(painters<LOOP_41_TILES>());
// TURN_43 is a style for the common quarter turn and not a tile table, so it goes through
// track_quarter_turn; 16 is four directions of four tiles.
constexpr auto TURN_43_PAINTERS = track_table_painters<track_quarter_turn, TURN_43, 16>();
constexpr auto TURN_45_PAINTERS = painters<TURN_45_TILES>();
constexpr auto TURN_47_PAINTERS = painters<TURN_47_TILES>();
constexpr auto TURN_49_PAINTERS = painters<TURN_49_TILES>();

// Joining leaves one run of painters without marks between the types, so the order here has to
// agree with the type list given to track_rows_family below.
constexpr auto DIAGONAL_PAINTERS = track_painters_join(
    DIAGONAL_141_PAINTERS, DIAGONAL_142_PAINTERS, DIAGONAL_143_PAINTERS, DIAGONAL_144_PAINTERS, DIAGONAL_145_PAINTERS,
    DIAGONAL_146_PAINTERS, DIAGONAL_147_PAINTERS, DIAGONAL_148_PAINTERS, DIAGONAL_149_PAINTERS, DIAGONAL_150_PAINTERS,
    DIAGONAL_151_PAINTERS, DIAGONAL_152_PAINTERS, DIAGONAL_153_PAINTERS);
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    DIAGONAL_158_PAINTERS, DIAGONAL_159_PAINTERS, DIAGONAL_160_PAINTERS, DIAGONAL_161_PAINTERS, DIAGONAL_162_PAINTERS,
    DIAGONAL_163_PAINTERS, DIAGONAL_164_PAINTERS, DIAGONAL_165_PAINTERS, DIAGONAL_166_PAINTERS, DIAGONAL_167_PAINTERS,
    DIAGONAL_168_PAINTERS, DIAGONAL_169_PAINTERS, DIAGONAL_170_PAINTERS, DIAGONAL_171_PAINTERS);
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
// Four painters per piece make 24 in all, with those of track type 5 at 4 to 7. A piece added,
// dropped or moved shifts all that follow it.
constexpr auto SLOPE_SET_PAINTERS = track_painters_join(SLOPE_4_PAINTERS, SLOPE_5_PAINTERS, SLOPE_6_PAINTERS,
                                                        SLOPE_7_PAINTERS, SLOPE_8_PAINTERS, SLOPE_9_PAINTERS);
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS =
    track_painters_join(LEVEL_18_PAINTERS, LEVEL_19_PAINTERS, SLOPE_24_PAINTERS, SLOPE_25_PAINTERS, SLOPE_26_PAINTERS,
                        SLOPE_27_PAINTERS, LEVEL_32_PAINTERS);
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Rows for the types that the families do not supply. The ring rows state their length, 8 or 14,
// because it is two half-sets and not a quarter of the painters.
constexpr TrackPaintRow RT1_ROWS[] = {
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
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, PLATE_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216_PAINTERS),
};

}  // namespace

// Joins the single rows and the five families under ride type 1; a new family has to be listed
// here as well to take part.
TRACK_PAINT_RIDE_TYPE_ROWS(1, RT1_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
