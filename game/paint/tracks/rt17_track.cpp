// Ride type 17: track on wooden columns. This file holds the ride type's table and its
// one-tile pieces: level track (with the lift, a plain form and a block section), the
// slopes, and the level piece with its three posts that light while a car passes. Slopes
// along the view's right hand hang their column's special piece on the track sprite. The
// turns, shifts and pieces with tall sprites are in rt17_turns.h.
#include "game/paint/tracks/rt17_half_turns.h"
#include "game/paint/tracks/rt17_turns.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
// The standard box takes 20 of a tile's 32 units across the track, 6 in from each edge (6 + 20 +
// 6). The y box is the same with its axes swapped, so all four constants have to change together.
constexpr TrackPaintXYZ X_BOX = {32, 20, 2};
constexpr TrackPaintXYZ Y_BOX = {20, 32, 2};
constexpr TrackPaintBox X_AT = {0, 6, 0};
constexpr TrackPaintBox Y_AT = {6, 0, 0};
constexpr TrackPaintXY O = {0, 0};

// The track sprite of a level tile: the x or y box.
constexpr TrackPaintOp level_sprite(uint32_t image, int d, TrackPaintVariant v = {}) {
    const bool y = d & 1;
    return track_op_box(T, image, 0, O, y ? Y_BOX : X_BOX, y ? Y_AT : X_AT, v);
}

// ---- Level pieces (track types 0, 99, 216) -----------------------------------------------------

constexpr List level(uint32_t image_x, uint32_t image_y, int d, TrackPaintVariant v) {
    const bool y = d & 1;
    List l;
    l.Add(level_sprite(y ? image_y : image_x, d, v));
    l.Add(track_op_wooden(y ? 7 : 6));
    l.Add(track_op_tunnel(y, 6));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(32));
    return l;
}
// The lift's images lie 2 on along the near directions and 4 along the far ones.
constexpr List flat(int d) { return level(0x4E7B, 0x4E7C, d, track_lift(d < 2 ? 2 : 4)); }
constexpr List level_99(int d) { return level(0x4E81, 0x4E82, d, {}); }
constexpr List level_216(int d) { return level(0x4E83, 0x4E84, d, track_block_closed(2)); }

// ---- Slopes (track types 4 to 9; 10 to 15 are them reversed) --------------------------------------

struct Slope {
    // Where m_Lift is set, the lift images lie 28 further on: 0x4E89 gives 0x4EA5 and 0x4E94 gives
    // 0x4EB0, a run that begins right after the last steep image, 0x4EA4.
    uint32_t m_Images[4];
    bool m_Lift;                     // +28 with the lift
    // With the direction added, each table covers four numbers of its own: SLOPE_6 takes 1 to 4,
    // SLOPE_9 5 to 8, SLOPE_4 9 to 12, STEEP_7 13 to 16, STEEP_8 17 to 20 and STEEP_5 21 to 24.
    int m_Special;                   // of direction 0; one on per direction
    // Only the type and offset are read from these. slope() works the side out from the direction,
    // so the leading 0 in the tables has no effect.
    TrackPaintTunnel m_Low, m_High;  // directions 0 and 3, 1 and 2 (side by axis)
    int m_General;
    // Directions 1 and 2: the first sprite's box when not the standard one, and a second sprite.
    TrackPaintXYZ m_Length[2];
    TrackPaintBox m_At[2];
    // Zero means no second sprite, and its box and position are then not read.
    uint32_t m_Second[2];
    TrackPaintXYZ m_SecondLength[2];
    TrackPaintBox m_SecondAt[2];
};

// The tables are filled by position, so a field added in the middle of Slope shifts the meaning of
// the values after it. Empty braces leave zeros, which slope() takes as the standard box and no
// second sprite.
constexpr Slope SLOPE_6 = {{0x4E89, 0x4E8A, 0x4E8B, 0x4E8C}, true, 1, {0, 6, 0}, {0, 8, 0}, 48, {}, {}, {}, {}, {}};
constexpr Slope SLOPE_9 = {{0x4E8D, 0x4E8E, 0x4E8F, 0x4E90}, true, 5, {0, 6, -8}, {0, 14, 8}, 40, {}, {}, {}, {}, {}};
constexpr Slope SLOPE_4 = {{0x4E91, 0x4E92, 0x4E93, 0x4E94}, true, 9, {0, 7, -8}, {0, 8, 8}, 56, {}, {}, {}, {}, {}};
// Directions 1 and 2 keep the standard box for the track and add an upright sprite one unit thick
// and 67 high: in direction 1 it is image 0x4E99, along y at x 27.
constexpr Slope STEEP_7 = {{0x4E95, 0x4E96, 0x4E97, 0x4E98},
                           false,
                           13,
                           {0, 7, -8},
                           {0, 8, 24},
                           72,
                           {},
                           {},
                           {0x4E99, 0x4E9A},
                           {{1, 32, 67}, {32, 1, 67}},
                           {{27, 0, 0}, {0, 27, 0}}};
constexpr Slope STEEP_8 = {{0x4E9B, 0x4E9C, 0x4E9D, 0x4E9E},
                           false,
                           17,
                           {0, 7, -8},
                           {0, 8, 24},
                           72,
                           {{1, 24, 62}, {24, 1, 62}},
                           {{29, 4, -16}, {4, 29, -16}},
                           {0x4E9F, 0x4EA0},
                           {{2, 32, 67}, {32, 2, 67}},
                           {{4, 0, 0}, {0, 4, 0}}};
constexpr Slope STEEP_5 = {
    {0x4EA1, 0x4EA2, 0x4EA3, 0x4EA4}, false, 21, {0, 7, -8}, {0, 8, 56}, 104, {{32, 1, 99}, {1, 32, 99}},
    {{0, 27, 0}, {27, 0, 0}},         {},    {}, {}};

constexpr List slope(const Slope& s, int d) {
    const bool y = d & 1;
    const bool right = d == 1 || d == 2;
    // This gives -1 for direction 0 and 2 for direction 3, both outside the two-row tables, so
    // each use must stay behind a test of right.
    const int r = d - 1;  // the second table's row in directions 1 and 2
    const TrackPaintVariant lift = s.m_Lift ? track_lift(28) : TrackPaintVariant{};
    List l;
    // A zero x length marks a row without a box of its own: SLOPE_6 in direction 1 falls through
    // to the standard y box.
    if (right && s.m_Length[r].m_X != 0)
        l.Add(track_op_box(T, s.m_Images[d], 0, O, s.m_Length[r], s.m_At[r], lift));
    else
        l.Add(level_sprite(s.m_Images[d], d, lift));
    if (right) {
        // The anchor goes in straight after the track sprite and ahead of the second one, so that
        // it follows the sprite the column's special piece belongs to.
        l.Add(track_op_anchor());
        if (s.m_Second[r] != 0)
            l.Add(track_op_box(T, s.m_Second[r], 0, O, s.m_SecondLength[r], s.m_SecondAt[r]));
    }
    l.Add(track_op_wooden(y ? 7 : 6, s.m_Special + d));
    // For SLOPE_9, direction 3 gives type 6 at -8 on side 1, and direction 2 gives type 14 at +8
    // on side 0.
    const TrackPaintTunnel& t = right ? s.m_High : s.m_Low;
    l.Add(track_op_tunnel(y, t.m_Type, t.m_Offset));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Level track with posts (track type 114) ---------------------------------------------------

constexpr List posts(int d) {
    const bool y = d & 1;
    List l;
    l.Add(level_sprite(y ? 0x4E7C : 0x4E7B, d));
    l.Add(track_op_wooden(y ? 7 : 6));
    l.Add(track_op_tunnel(y, 6));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_posts(l, d, TRACK_COLOUR_3, 2);
    l.Add(track_op_general(48));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
// The axis form fits these two because they look at d only through its lowest bit. flat needs four
// painters, since its lift step changes from 2 to 4 at direction 2.
constexpr auto LEVEL_99 = track_axis_painters<level_99>();
constexpr auto LEVEL_216 = track_axis_painters<level_216>();
constexpr auto STATION_PAINTERS = track_station_painters<17>();
constexpr auto POSTS_114 = track_list_painters<posts, 4>();
// 28 is four directions of seven sequences, and turn_ops splits the index by the same 7. A larger
// count would run past direction 3, the end of the turn tables.
constexpr auto TURN_17 = track_list_painters<rt17::turn_ops<rt17::LEVEL_17>, 28>();
constexpr auto TURN_23 = track_list_painters<rt17::turn_ops<rt17::LEVEL_23>, 28>();
constexpr auto TURN_35 = track_list_painters<rt17::turn_ops<rt17::RISING_35>, 28>();
constexpr auto TURN_37 = track_list_painters<rt17::turn_ops<rt17::RISING_37>, 28>();
// Only directions 0 and 1 have painters here, four sequences each, which is why these two types
// use track_row_both_ends below.
constexpr auto SHIFT_38 = track_list_painters<rt17::shift_ops<false>, 8>();
constexpr auto SHIFT_39 = track_list_painters<rt17::shift_ops<true>, 8>();
constexpr auto QUARTER_43 = track_list_painters<rt17::quarter_ops<rt17::LEVEL_43>, 16>();
constexpr auto QUARTER_45 = track_list_painters<rt17::quarter_ops<rt17::LEVEL_45>, 16>();
constexpr auto QUARTER_47 = track_list_painters<rt17::quarter_ops<rt17::CLIMB_47>, 16>();
constexpr auto QUARTER_49 = track_list_painters<rt17::quarter_ops<rt17::DESCENT_49>, 16>();
constexpr auto CURVE_133 = track_list_painters<rt17::curve_ops<133>, 20>();
constexpr auto CURVE_134 = track_list_painters<rt17::curve_ops<134>, 20>();
constexpr auto CURVE_137 = track_list_painters<rt17::curve_ops<137>, 20>();
constexpr auto CURVE_138 = track_list_painters<rt17::curve_ops<138>, 20>();
template <int TYPE>
constexpr auto DIAGONAL = track_list_painters<rt17::diagonal_ops<TYPE>, 16>();
template <int TYPE>
constexpr auto BANK = track_list_painters<rt17::bank_ops<TYPE>, 16>();
// The counts are twice the ring lengths given to track_row_ring below, 16 for 8 and 28 for 14, and
// must change together with them.
constexpr auto HALF_88 = rt17::half_ring<rt17::HALF_Q>(std::make_index_sequence<16>{});
constexpr auto HALF_90 = rt17::half_ring<rt17::HALF_R>(std::make_index_sequence<16>{});
constexpr auto HALF_92 = rt17::half_ring<rt17::HALF_S>(std::make_index_sequence<28>{});
constexpr auto HALF_94 = rt17::half_ring<rt17::HALF_T>(std::make_index_sequence<28>{});

// The painters are joined in rising type order, 16 for each of 13 types. Position ties a block to
// its type: type 145, the fifth, starts at painter 4 x 16 = 64.
constexpr auto DIAGONAL_PAINTERS = track_painters_join(
    DIAGONAL<141>, DIAGONAL<142>, DIAGONAL<143>, DIAGONAL<144>, DIAGONAL<145>, DIAGONAL<146>, DIAGONAL<147>,
    DIAGONAL<148>, DIAGONAL<149>, DIAGONAL<150>, DIAGONAL<151>, DIAGONAL<152>, DIAGONAL<153>);
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS =
    track_painters_join(BANK<158>, BANK<159>, BANK<160>, BANK<161>, BANK<162>, BANK<163>, BANK<164>, BANK<165>,
                        BANK<166>, BANK<167>, BANK<168>, BANK<169>, BANK<170>, BANK<171>);
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
// Listed by track type from 4 to 9, not in the order the tables are defined above. A swap would
// hand one slope another's sprites, tunnels and heights.
constexpr auto SLOPE_SET_PAINTERS =
    track_tables_painters<slope, 4, SLOPE_4, STEEP_5, SLOPE_6, STEEP_7, STEEP_8, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
// Seven types of four painters: 18, 19, 24 to 27 and 32. The numbers have gaps, so a type's place
// in the list can't be worked out from its number.
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, rt17::tall_level_ops<18>, rt17::tall_level_ops<19>, rt17::tall_slope_ops<24>,
                         rt17::tall_slope_ops<25>, rt17::tall_slope_ops<26>, rt17::tall_slope_ops<27>,
                         rt17::tall_level_ops<32>>();
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Turns and helices are listed by their right hand alone, while the S-bends and the curves to the
// diagonal have a row for each hand, with images of their own.
constexpr TrackPaintRow RT17_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_37),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, QUARTER_43),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, QUARTER_45),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, QUARTER_47),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, QUARTER_49),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99),
    track_row(TRACK_TYPE_ONE_PER_RIDE, POSTS_114),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216),
};

}  // namespace

// The rows written out above and the five families together make up the ride type. A family left
// out here would have its painters built but not registered by this line.
TRACK_PAINT_RIDE_TYPE_ROWS(17, RT17_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
