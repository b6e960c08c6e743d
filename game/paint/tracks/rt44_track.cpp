// Ride type 44: track on metal columns of type 3 (on every other tile under the single
// tiles), stations between a far and a near platform over their own floor. The chain shows
// other images on the level element and the slopes; the block elements show the occupied block.
// Its level turns are in rt44_turns.h, its rising and falling turns in rt44_sloped_turns.h,
// its five-tile curves in rt44_curves.h, its diagonal elements in rt44_diagonals.h, its half
// turns, tall elements and 2 by 2 sloped turns in rt44_large_curves.h, its other short
// elements in rt44_short.h.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt44_curves.h"
#include "game/paint/tracks/rt44_diagonals.h"
#include "game/paint/tracks/rt44_large_curves.h"
#include "game/paint/tracks/rt44_short.h"
#include "game/paint/tracks/rt44_sloped_turns.h"
#include "game/paint/tracks/rt44_turns.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using namespace rt44_paint;
using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t SUPPORT = COLUMN;

// ---- Single tiles (track types 0, 4-9, 18, 19, 24-27, 32, 99, 216) ---------------------------------

// One sprite of a tile: the track box (`m_Side` 0) or the bank's side standing at the far
// edge, `m_Side` high. Image 0: none.
struct Sprite {
    uint32_t m_Image = 0;
    int16_t m_Side = 0;
};
// What one direction of a single-tile element draws. single() reads it at compile time, so a new
// element needs just a table of four of these.
struct Tile {
    Sprite m_First;
    Sprite m_Second;
    TrackPaintVariant m_Variant;  // of both sprites: the second is the first's picture moved on
    // Passed to the column as its extension, to reach track that lies above the tile's base
    // height.
    int16_t m_Extension;
    TrackPaintTunnel m_Tunnel;
    int m_General;
};
using Tiles = Tile[4];

// Turns a Sprite into a boxed operation. Height 0 selects the usual track box, 32 by 20 by 4 at y
// 6; any other height selects an upright sheet 32 by 1 at y 27, so BANK_32's direction 0 gets 32
// by 1 by 27. A side sprite left with height 0 would be boxed as track. The axis helpers fit the
// numbers, given for a track along x, to the direction.
constexpr TrackPaintOp sprite_op(const Sprite& s, int d, TrackPaintVariant v) {
    if (s.m_Side == 0)
        return track_op_box(T, s.m_Image, 0, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6), v);
    return track_op_box(T, s.m_Image, 0, {0, 0}, track_axis_lengths(d, 32, 1, s.m_Side), track_axis_box(d, 0, 27), v);
}

// Builds the list for direction d from its Tile. The table is a template argument, so each element
// gets a function of its own that the painter helpers can take by name; for that the table has to
// be a constant with static storage.
template <const Tiles& TILES>
constexpr List single(int d) {
    const Tile& t = TILES[d];
    List l;
    // Added without a test, so a direction that gets painted must have a first image. The second
    // sprite is optional and shares the first one's variant, so chain pictures have to lie equally
    // far on for both.
    l.Add(sprite_op(t.m_First, d, t.m_Variant));
    if (t.m_Second.m_Image != 0)
        l.Add(sprite_op(t.m_Second, d, t.m_Variant));
    // The column precedes the block operation, which takes the segments the straight track covers,
    // segment 4 being the one it stands on.
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, t.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}

// The side is the direction's parity, so opposite directions use the same side and differ only in
// type and offset. The offset is narrowed to eight signed bits; the largest used here is 56.
constexpr TrackPaintTunnel tunnel(int d, int type, int offset = 0) {
    return {int8_t(d & 1), uint8_t(type), int8_t(offset)};
}
// The common form of level track: one sprite in the track box, no column extension, a type 6
// tunnel at the base height and a general height of 32.
constexpr Tile level(uint32_t image, int d, TrackPaintVariant v) { return {{image}, {}, v, 0, tunnel(d, 6), 32}; }

// Without the chain two pictures serve four directions, but with it each direction has its own.
// The lift offsets make up the difference: 17181 + 342 = 17523 and 17182 + 342 = 17524 for
// directions 0 and 1, then 17181 + 344 = 17525 and 17182 + 344 = 17526 for 2 and 3.
constexpr Tiles LEVEL_0 = {level(17181, 0, track_lift(342)), level(17182, 1, track_lift(342)),
                           level(17181, 2, track_lift(344)), level(17182, 3, track_lift(344))};
// Only directions 0 and 1 are filled; the other two entries are empty, with image 0. The table
// must therefore go through the axis painters, as must LEVEL_216.
constexpr Tiles LEVEL_99 = {level(17183, 0, {}), level(17184, 1, {})};
constexpr Tiles LEVEL_216 = {level(17185, 0, track_block_closed(2)), level(17186, 1, track_block_closed(2))};

// The slopes: first image of direction 0, the second sprite's by direction (0: none), the
// column's extension, the tunnels' types and offsets by direction, the general height.
struct Slope {
    // The other directions follow by adding d, so the four pictures have to be consecutive.
    uint32_t m_Image;
    uint32_t m_Second[4];
    // Height of the second sprite's box and, where m_SideFar is set, of the main sprite's in
    // directions 1 and 2.
    int16_t m_Side;
    int16_t m_Extension;
    uint8_t m_Types[4];
    int8_t m_Offsets[4];
    int m_General;
    bool m_SideFar;  // directions 1 and 2 draw the main track as the side, m_Side high
};
// Spreads one Slope over four directions. The variant is the same for each of them, unlike
// LEVEL_0's, because the slopes already have a picture per direction.
constexpr std::array<Tile, 4> slope(const Slope& s, TrackPaintVariant v) {
    std::array<Tile, 4> out{};
    for (int d = 0; d < 4; ++d) {
        // In SLOPE_5 this puts direction 1's image 17258 in the upright sheet, 99 high, while
        // directions 0 and 3 keep the low track box.
        const bool far = s.m_SideFar && (d == 1 || d == 2);
        // The second sprite gets its height even where its image is 0; single() tests the image,
        // so the height is then unused. The casts are needed because a braced list does not accept
        // a narrowing from int.
        out[size_t(d)] = {{s.m_Image + uint32_t(d), int16_t(far ? s.m_Side : 0)},
                          {s.m_Second[d], s.m_Side},
                          v,
                          s.m_Extension,
                          tunnel(d, s.m_Types[d], s.m_Offsets[d]),
                          s.m_General};
    }
    return out;
}
// Defines NAME_A, the array a function can return, and NAME, the built-in array that single()
// takes as its template argument. A function can't return a built-in array, so the four entries
// are copied over by hand.
#define RT44_TILES(NAME, ...)                             \
    constexpr std::array<Tile, 4> NAME##_A = __VA_ARGS__; \
    constexpr Tiles NAME = {NAME##_A[0], NAME##_A[1], NAME##_A[2], NAME##_A[3]}
// Moves the whole run of slope pictures: 17233 + 294 = 17527 up to 17260 + 294 = 17554. The run
// starts right after LEVEL_0's last chain picture, 17526.
constexpr TrackPaintVariant CHAIN = track_lift(294);
// Directions 0 and 3 show the lower end, type 7 at -8, and directions 1 and 2 the upper end, type
// 8 at +8. The other slopes keep this split with their own types and offsets.
RT44_TILES(SLOPE_4, slope({17241, {}, 0, 8, {7, 8, 8, 7}, {-8, 8, 8, -8}, 56, false}, CHAIN));
RT44_TILES(SLOPE_5, slope({17257, {}, 99, 32, {7, 8, 8, 7}, {-8, 56, 56, -8}, 104, true}, CHAIN));
RT44_TILES(SLOPE_6, slope({17233, {}, 0, 3, {6, 8, 8, 6}, {}, 48, false}, CHAIN));
// The second sprites' images follow the four main ones: 17245 to 17248 are the track, 17249 and
// 17250 the upright parts of directions 1 and 2, each in a sheet 67 high. SLOPE_8 is laid out the
// same way from 17251.
RT44_TILES(SLOPE_7, slope({17245, {0, 17249, 17250, 0}, 67, 12, {7, 8, 8, 7}, {-8, 24, 24, -8}, 72, false}, CHAIN));
RT44_TILES(SLOPE_8, slope({17251, {0, 17255, 17256, 0}, 67, 20, {7, 8, 8, 7}, {-8, 24, 24, -8}, 72, false}, CHAIN));
// The upper end has a tunnel of type 14 here, as in OUT_TYPES and OUT_OF_GENTLE.
RT44_TILES(SLOPE_9, slope({17237, {}, 0, 6, {6, 14, 14, 6}, {-8, 8, 8, -8}, 40, false}, CHAIN));

// Banking elements: the track, and in two directions the bank's side (27 high on the level,
// 35 on the slopes).
constexpr uint8_t LEVEL_TYPES[4] = {6, 6, 6, 6};
constexpr uint8_t RISE_TYPES[4] = {6, 8, 8, 6};
constexpr uint8_t OUT_TYPES[4] = {6, 14, 14, 6};
constexpr int8_t OUT_OFFSETS[4] = {-8, 8, 8, -8};
// Like slope(), but the main sprite keeps the track box in every direction and no variant is set,
// so these elements look the same with or without a chain. The references to arrays of four make
// the compiler reject a table of another length.
constexpr std::array<Tile, 4> banked(uint32_t image, const std::array<uint32_t, 4>& sides, int16_t side,
                                     int16_t extension, const uint8_t (&types)[4], const int8_t (&offsets)[4],
                                     int general) {
    std::array<Tile, 4> out{};
    for (int d = 0; d < 4; ++d)
        out[size_t(d)] = {
            {image + uint32_t(d)}, {sides[size_t(d)], side}, {}, extension, tunnel(d, types[d], offsets[d]), general};
    return out;
}
constexpr int8_t NO_OFFSETS[4] = {};
// Direction 0 draws 17193 as track with 17201 as a side 27 high, while direction 2 draws 17195
// alone. BANK_19 has its sides in directions 2 and 3 instead, and the pairs 24 and 25, 26 and 27
// split the same way.
RT44_TILES(BANK_18, banked(17193, {17201, 17202, 0, 0}, 27, 0, LEVEL_TYPES, NO_OFFSETS, 32));
RT44_TILES(BANK_19, banked(17197, {0, 0, 17203, 17204}, 27, 0, LEVEL_TYPES, NO_OFFSETS, 32));
RT44_TILES(BANK_24, banked(17205, {17209, 17210, 0, 0}, 35, 3, RISE_TYPES, NO_OFFSETS, 48));
RT44_TILES(BANK_25, banked(17211, {0, 0, 17215, 17216}, 35, 3, RISE_TYPES, NO_OFFSETS, 48));
RT44_TILES(BANK_26, banked(17217, {17221, 17222, 0, 0}, 35, 6, OUT_TYPES, OUT_OFFSETS, 40));
RT44_TILES(BANK_27, banked(17223, {0, 0, 17227, 17228}, 35, 6, OUT_TYPES, OUT_OFFSETS, 40));

// The banked level element draws its first two directions as the side alone.
constexpr Tiles BANK_32 = {
    {{17229, 27}, {}, {}, 0, tunnel(0, 6), 32},
    {{17230, 27}, {}, {}, 0, tunnel(1, 6), 32},
    {{17231}, {}, {}, 0, tunnel(2, 6), 32},
    {{17232}, {}, {}, 0, tunnel(3, 6), 32},
};

// Banked slopes and the bank's changes on slopes (110, 111, 225-228, 233-236, 241-244): the
// track or, in the directions of `sides`, the bank's side alone; the second sprite (0: none)
// by direction.
struct BankedSlope {
    uint32_t m_Image;
    // One bit per direction, bit d for direction d: 0x2 is direction 1, 0x4 is direction 2 and 0x3
    // is directions 0 and 1.
    uint8_t m_Sides;
    // An overlay on top of the main sprite, in an upright sheet 35 high. In the tables below an
    // element uses either this or m_Sides, not both.
    uint32_t m_Second[4];
};
// The part of a slope that depends on its shape and not on its bank, kept apart so that several
// banked elements can share it.
struct SlopeEnds {
    int16_t m_Extension;
    uint8_t m_Types[4];
    int8_t m_Offsets[4];
    int m_General;
};
// These three repeat the extensions, tunnels and general heights of SLOPE_4, SLOPE_6 and SLOPE_9
// in that order. The values are written out twice, so a change to a plain slope does not reach its
// banked forms.
constexpr SlopeEnds GENTLE = {8, {7, 8, 8, 7}, {-8, 8, 8, -8}, 56};
constexpr SlopeEnds INTO_GENTLE = {3, {6, 8, 8, 6}, {}, 48};
constexpr SlopeEnds OUT_OF_GENTLE = {6, {6, 14, 14, 6}, {-8, 8, 8, -8}, 40};
// Combines an element's pictures with the ends of its slope. The height of both kinds of side is
// fixed at 35, and no chain variant is set.
constexpr std::array<Tile, 4> banked_slope(const BankedSlope& b, const SlopeEnds& e) {
    std::array<Tile, 4> out{};
    // The shift binds before the mask and the mask before the choice, so this tests bit d. For
    // BANKED_110 with 0x2, direction 1 puts 17952 in the sheet 35 high and the other three use the
    // track box.
    for (int d = 0; d < 4; ++d)
        out[size_t(d)] = {{b.m_Image + uint32_t(d), int16_t(b.m_Sides >> d & 1 ? 35 : 0)},
                          {b.m_Second[d], 35},
                          {},
                          e.m_Extension,
                          tunnel(d, e.m_Types[d], e.m_Offsets[d]),
                          e.m_General};
    return out;
}
RT44_TILES(BANKED_110, banked_slope({17951, 0x2, {}}, GENTLE));
RT44_TILES(BANKED_111, banked_slope({17955, 0x4, {}}, GENTLE));
// The track is drawn whole in each direction, and one direction adds the side: 17967 in direction
// 1 here, 17968 in direction 2 for BANKED_226. Both overlays come after the eight track pictures,
// 17959 to 17966.
RT44_TILES(BANKED_225, banked_slope({17959, 0, {0, 17967, 0, 0}}, GENTLE));
RT44_TILES(BANKED_226, banked_slope({17963, 0, {0, 0, 17968, 0}}, GENTLE));
RT44_TILES(BANKED_227, banked_slope({17969, 0, {0, 17977, 0, 0}}, GENTLE));
RT44_TILES(BANKED_228, banked_slope({17973, 0, {0, 0, 17978, 0}}, GENTLE));
// The two hands differ in how many directions use the sheet: two here and in 235, but only
// direction 2 in 234 and 236.
RT44_TILES(BANKED_233, banked_slope({17979, 0x3, {}}, INTO_GENTLE));
RT44_TILES(BANKED_234, banked_slope({17983, 0x4, {}}, INTO_GENTLE));
RT44_TILES(BANKED_235, banked_slope({17987, 0x3, {}}, OUT_OF_GENTLE));
RT44_TILES(BANKED_236, banked_slope({17991, 0x4, {}}, OUT_OF_GENTLE));
RT44_TILES(BANKED_241, banked_slope({17931, 0, {0, 17939, 0, 0}}, INTO_GENTLE));
RT44_TILES(BANKED_242, banked_slope({17935, 0, {0, 0, 17940, 0}}, INTO_GENTLE));
RT44_TILES(BANKED_243, banked_slope({17941, 0, {0, 17949, 0, 0}}, OUT_OF_GENTLE));
RT44_TILES(BANKED_244, banked_slope({17945, 0, {0, 0, 17950, 0}}, OUT_OF_GENTLE));
#undef RT44_TILES

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// Track over the floor, a column of type 3 at each end, every segment, the tunnel.
template <uint32_t TRACK, bool BLOCK>
constexpr List station_base(int a) {
    // The argument is the axis, 0 along x and 1 along y. It is added to the first image and
    // selects the columns' segments and the tunnel's side.
    List l;
    // The track's box starts at 3 and the floor's is 2 high, so the two do not overlap even though
    // the floor comes later in the list.
    l.Add(track_op_box(T, TRACK + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6, 3),
                       BLOCK ? track_block_closed(2) : TrackPaintVariant{}));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 22465 + uint32_t(a), 0, {0, 0}, {32, 32, 2}));
    // Along x the columns stand on segments 5 and 8, along y on 6 and 7. Both go in before the
    // whole tile is blocked.
    l.Add(track_op_metal(a ? 6 : 5, SUPPORT));
    l.Add(track_op_metal(a ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
// Type 1 uses the block element's pictures, 17185 and 17186, with the same block variant; type 2
// has its own pictures from 17191 and no variant.
constexpr List STATION_BASE_1[2] = {station_base<17185, true>(0), station_base<17185, true>(1)};
constexpr List STATION_BASE_2[2] = {station_base<17191, false>(0), station_base<17191, false>(1)};
constexpr TrackPlatform PLATFORM_X = {22455, 22453, 22451, 22409, 0, false};
// Each image is the one after its counterpart in PLATFORM_X.
constexpr TrackPlatform PLATFORM_Y = {22456, 22454, 22452, 22410, 0, false};
// The three rows are alike: even directions take the x platform and odd ones the y platform.
constexpr TrackPlatform PLATFORMS[3][4] = {{PLATFORM_X, PLATFORM_Y, PLATFORM_X, PLATFORM_Y},
                                           {PLATFORM_X, PLATFORM_Y, PLATFORM_X, PLATFORM_Y},
                                           {PLATFORM_X, PLATFORM_Y, PLATFORM_X, PLATFORM_Y}};

using Station1 = TrackPlatformStation<STATION_BASE_1, 9, PLATFORMS>;
using Station2 = TrackPlatformStation<STATION_BASE_2, 9, PLATFORMS>;

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_0_PAINTERS = track_list_painters<single<LEVEL_0>, 4>();
// Painted by axis because the table has only two filled entries; four painters by direction would
// reach entries without an image.
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<single<LEVEL_99>>();
constexpr auto LEVEL_216_PAINTERS = track_axis_painters<single<LEVEL_216>>();
constexpr auto STATION_1 = Station1::painters<1>();
// Also serves the middle station, whose row in RT44_ROWS reuses the back station's.
constexpr auto STATION_2 = Station2::painters<2>();

// One painter per entry of the tile table, in the table's order of direction first and tile
// second. The tables are for right-hand turns, and RT44_ROWS names just the right-hand types for
// them.
constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17>();
constexpr auto TURN_23_PAINTERS = track_tile_painters<TURN_23>();
constexpr auto S_BEND_38_PAINTERS = track_tile_painters<S_BEND_38>();
constexpr auto S_BEND_39_PAINTERS = track_tile_painters<S_BEND_39>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto TURN_45_PAINTERS = track_tile_painters<TURN_45>();
constexpr auto TURN_35_PAINTERS = track_tile_painters<TURN_35>();
constexpr auto TURN_37_PAINTERS = track_tile_painters<TURN_37>();
constexpr auto TURN_222_PAINTERS = track_tile_painters<TURN_222>();
constexpr auto TURN_224_PAINTERS = track_tile_painters<TURN_224>();
constexpr auto TURN_47_PAINTERS = track_tile_painters<TURN_47>();
constexpr auto TURN_49_PAINTERS = track_tile_painters<TURN_49>();
constexpr auto TURN_218_PAINTERS = track_tile_painters<TURN_218>();
constexpr auto TURN_220_PAINTERS = track_tile_painters<TURN_220>();
constexpr auto CURVE_133_PAINTERS = track_tile_painters<CURVE_133>();
constexpr auto CURVE_134_PAINTERS = track_tile_painters<CURVE_134>();
constexpr auto CURVE_137_PAINTERS = track_tile_painters<CURVE_137>();
constexpr auto CURVE_138_PAINTERS = track_tile_painters<CURVE_138>();
// These four elements have rows of their own in RT44_ROWS, while the diagonals before and after
// them go through the two families further down.
constexpr auto DIAGONAL_154_PAINTERS = track_tile_painters<DIAGONAL_154>();
constexpr auto DIAGONAL_155_PAINTERS = track_tile_painters<DIAGONAL_155>();
constexpr auto DIAGONAL_156_PAINTERS = track_tile_painters<DIAGONAL_156>();
constexpr auto DIAGONAL_157_PAINTERS = track_tile_painters<DIAGONAL_157>();

// The ten-tile elements' tiles 4 and 5 are one painter.
template <const auto& TILES>
constexpr auto tall_painters() {
    // Copies the table's painters and makes tile 5 share tile 4's, in direction 0 at 4 and 5 and
    // in direction 1 at 10 + 4 = 14 and 15. The entries behind them are equal, each raising the
    // general support to 48, so the picture does not change. The fixed indices hold for ten tiles
    // a direction.
    auto out = TILES;
    out[5] = out[4];
    out[15] = out[14];
    return out;
}
// Kept as a named constant because tall_painters() takes its input as a reference template
// argument.
constexpr auto TALL_40_TILES = track_tile_painters<TALL_40>();
constexpr auto TALL_41_TILES = track_tile_painters<TALL_41>();
constexpr auto TALL_40_PAINTERS = tall_painters<TALL_40_TILES>();
constexpr auto TALL_41_PAINTERS = tall_painters<TALL_41_TILES>();
// Sixteen painters serve a half turn of eight tiles, because its second quarter is the next
// direction's first. Direction 3's tile 7 is entry 12 + 7 = 19, which wraps around to 3 and draws
// 17419. The seven-tile sets work alike with 28 painters and 14 tiles.
constexpr auto HALF_88_RING = track_tile_painters<HALF_A>();
constexpr auto HALF_90_RING = track_tile_painters<HALF_B>();
constexpr auto HALF_92_RING = track_tile_painters<HALF_C>();
constexpr auto HALF_94_RING = track_tile_painters<HALF_D>();
constexpr auto QUARTER_179_PAINTERS = track_tile_painters<QUARTER_179>();
constexpr auto QUARTER_181_PAINTERS = track_tile_painters<QUARTER_181>();
constexpr auto BANKED_110_PAINTERS = track_list_painters<single<BANKED_110>, 4>();
constexpr auto BANKED_111_PAINTERS = track_list_painters<single<BANKED_111>, 4>();
constexpr auto BANKED_225_PAINTERS = track_list_painters<single<BANKED_225>, 4>();
constexpr auto BANKED_226_PAINTERS = track_list_painters<single<BANKED_226>, 4>();
constexpr auto BANKED_227_PAINTERS = track_list_painters<single<BANKED_227>, 4>();
constexpr auto BANKED_228_PAINTERS = track_list_painters<single<BANKED_228>, 4>();
constexpr auto BANKED_233_PAINTERS = track_list_painters<single<BANKED_233>, 4>();
constexpr auto BANKED_234_PAINTERS = track_list_painters<single<BANKED_234>, 4>();
constexpr auto BANKED_235_PAINTERS = track_list_painters<single<BANKED_235>, 4>();
constexpr auto BANKED_236_PAINTERS = track_list_painters<single<BANKED_236>, 4>();
constexpr auto BANKED_241_PAINTERS = track_list_painters<single<BANKED_241>, 4>();
constexpr auto BANKED_242_PAINTERS = track_list_painters<single<BANKED_242>, 4>();
constexpr auto BANKED_243_PAINTERS = track_list_painters<single<BANKED_243>, 4>();
constexpr auto BANKED_244_PAINTERS = track_list_painters<single<BANKED_244>, 4>();
constexpr auto STEEP_62_PAINTERS = track_list_painters<steep_62, 4>();
constexpr auto STEEP_63_PAINTERS = track_list_painters<steep_63, 4>();
constexpr auto STEEP_132_PAINTERS = track_list_painters<steep_132, 4>();
constexpr auto STEEP_TURN_96_PAINTERS = track_list_painters<steep_turn_96, 4>();
constexpr auto STEEP_TURN_98_PAINTERS = track_list_painters<steep_turn_98, 4>();
constexpr auto COUNTDOWN_114_PAINTERS = track_list_painters<countdown, 4>();
constexpr auto VERTICAL_126_PAINTERS = track_list_painters<vertical_126, 4>();
constexpr auto VERTICAL_129_PAINTERS = track_list_painters<vertical_129, 4>();
constexpr auto VERTICAL_130_PAINTERS = track_list_painters<vertical_130, 4>();
// Has to follow the painters of 129, which it calls: direction 0 here runs direction 2 there and
// draws 17555. VERTICAL_131 depends on the painters of 130 in the same way.
constexpr auto VERTICAL_128_PAINTERS = track_list_painters<forward<VERTICAL_129_PAINTERS>, 4>();
constexpr auto VERTICAL_131_PAINTERS = track_list_painters<forward<VERTICAL_130_PAINTERS>, 4>();
constexpr auto TWIST_249_PAINTERS = track_list_painters<twist_249, 4>();
constexpr auto TWIST_250_PAINTERS = track_list_painters<twist_250, 4>();

// The joined array keeps no element numbers, so position alone ties a painter to its type. The
// thirteen elements, sixteen painters each, have to stay in the order of
// TRACK_DIAGONAL_SLOPED_TYPES.
constexpr auto DIAGONAL_PAINTERS = track_painters_join(
    track_tile_painters<DIAGONAL_141>(), track_tile_painters<DIAGONAL_142>(), track_tile_painters<DIAGONAL_143>(),
    track_tile_painters<DIAGONAL_144>(), track_tile_painters<DIAGONAL_145>(), track_tile_painters<DIAGONAL_146>(),
    track_tile_painters<DIAGONAL_147>(), track_tile_painters<DIAGONAL_148>(), track_tile_painters<DIAGONAL_149>(),
    track_tile_painters<DIAGONAL_150>(), track_tile_painters<DIAGONAL_151>(), track_tile_painters<DIAGONAL_152>(),
    track_tile_painters<DIAGONAL_153>());
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
// Fourteen elements, the banking ones and then the level diagonals 170 and 171, in an order that
// has to agree with TRACK_DIAGONAL_BANKED_TYPES.
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    track_tile_painters<DIAGONAL_158>(), track_tile_painters<DIAGONAL_159>(), track_tile_painters<DIAGONAL_160>(),
    track_tile_painters<DIAGONAL_161>(), track_tile_painters<DIAGONAL_162>(), track_tile_painters<DIAGONAL_163>(),
    track_tile_painters<DIAGONAL_164>(), track_tile_painters<DIAGONAL_165>(), track_tile_painters<DIAGONAL_166>(),
    track_tile_painters<DIAGONAL_167>(), track_tile_painters<DIAGONAL_168>(), track_tile_painters<DIAGONAL_169>(),
    track_tile_painters<DIAGONAL_170>(), track_tile_painters<DIAGONAL_171>());
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
// Four painters per slope, one for each direction. A slope inserted or moved here needs the same
// change in TRACK_SLOPE_TYPES.
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, single<SLOPE_4>, single<SLOPE_5>, single<SLOPE_6>,
                                                         single<SLOPE_7>, single<SLOPE_8>, single<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, single<BANK_18>, single<BANK_19>, single<BANK_24>, single<BANK_25>, single<BANK_26>,
                         single<BANK_27>, single<BANK_32>>();
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
// Ties the remaining track types to their painters. The loops are listed for both ends because
// their tables hold directions 0 and 1 only. The direct rows with painters are the two-tile
// vertical elements, whose lists open with the gate for tile 0; 129 and 130 have no gate and use
// plain rows. Reuse rows hold no painters and name another type: the downward vertical takes the
// upward one's, and each downward twist takes the upward twist of the other hand.
constexpr TrackPaintRow RT44_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_2),
    track_row_reuse(TRACK_TYPE_STATION_MIDDLE, TRACK_TYPE_STATION_BACK, 0),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, TALL_40_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, TALL_41_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_STEEP_UP, STEEP_62_PAINTERS),
    track_row(TRACK_TYPE_STEEP_UP_TO_FLAT, STEEP_63_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94_RING),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, STEEP_TURN_96_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, STEEP_TURN_98_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, BANKED_110_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, BANKED_111_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, COUNTDOWN_114_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_UP, 2, VERTICAL_126_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_DOWN, TRACK_TYPE_VERTICAL_UP, 2),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_UP, 2, VERTICAL_128_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_DOWN, VERTICAL_129_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_UP, VERTICAL_130_PAINTERS),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_DOWN, 2, VERTICAL_131_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_STEEP_DOWN_132, STEEP_132_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138_PAINTERS),
    track_row(TRACK_TYPE_DIAG_FLAT_TO_STEEP_UP, DIAGONAL_154_PAINTERS),
    track_row(TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT, DIAGONAL_155_PAINTERS),
    track_row(TRACK_TYPE_DIAG_FLAT_TO_STEEP_DOWN, DIAGONAL_156_PAINTERS),
    track_row(TRACK_TYPE_DIAG_STEEP_DOWN_TO_FLAT, DIAGONAL_157_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_BANK_TO_GENTLE_UP_RIGHT, QUARTER_179_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_GENTLE_DOWN_TO_BANK_RIGHT, QUARTER_181_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, TURN_218_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_DOWN_RIGHT, TURN_220_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, TURN_222_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_DOWN_RIGHT, TURN_224_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, BANKED_225_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, BANKED_226_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, BANKED_227_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, BANKED_228_PAINTERS),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, BANKED_233_PAINTERS),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, BANKED_234_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, BANKED_235_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, BANKED_236_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, BANKED_241_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, BANKED_242_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, BANKED_243_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, BANKED_244_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 2, TWIST_249_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 2, TWIST_250_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_LEFT, TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 1),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_RIGHT, TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 3),
};

}  // namespace

// Registers the five sets of rows together for ride type 44. The slopes, the bank elements and
// most diagonals are in the family sets and not in RT44_ROWS, so a set left out here would take
// its track types with it.
TRACK_PAINT_RIDE_TYPE_ROWS(44, RT44_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS, BANK_SET_ROWS);
