/*
 * Builds the sample ride type at compile time. Most pieces are constant lists of paint operations
 * that track_paint_ops turns into painters, while the stations use one ordinary function that
 * decides at paint time. ROWS ties track types to those painters or to another row's,
 * TrackPaintExpansion makes the tables from it, and the declaration at the end is what other files
 * use.
 */
#include "tests/game/paint/tracks/TrackPaintSample.h"

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

// Image numbers below are offsets from this base, so the whole set moves with it.
constexpr uint32_t I = TRACK_PAINT_SAMPLE_FIRST_IMAGE;
constexpr uint16_t ALONG_X = track_segs(4, 6, 7);
constexpr uint16_t ALONG_Y = track_segs(4, 5, 8);

// Flat: sprites 0x5000-0x5001 (0x5002-0x5003 with the lift).
constexpr TrackPaintOp FLAT_X[] = {
    track_op_box(TRACK_COLOUR_T, I + 0, 0, {0, 6}, {32, 20, 3}, {0, 6, 0}, track_lift(2)),
    track_op_box(TRACK_COLOUR_FIXED, 0x20000000 | TRACK_PAINT_SAMPLE_FLOOR, 0, {0, 0}, {32, 32, 1}, {0, 0, 0}),
    track_op_metal_alternate(4, 11),
    track_op_block(ALONG_X),
    track_op_tunnel(0, 0),
    track_op_general(32),
};
// FLAT_X with x and y exchanged and the tunnel on side 1. It has no floor box, so the fixed-colour
// floor appears in directions 0 and 2 alone.
constexpr TrackPaintOp FLAT_Y[] = {
    track_op_box(TRACK_COLOUR_T, I + 1, 0, {6, 0}, {20, 32, 3}, {6, 0, 0}, track_lift(2)),
    track_op_metal_alternate(4, 11),
    track_op_block(ALONG_Y),
    track_op_tunnel(1, 0),
    track_op_general(32),
};
// Two lists serve four directions, as opposite directions look alike.
constexpr TrackPainter FLAT[4] = {track_paint_ops<FLAT_X>, track_paint_ops<FLAT_Y>, track_paint_ops<FLAT_X>,
                                  track_paint_ops<FLAT_Y>};

// Stations: the platform beside an entrance or exit (0x5010/0x5011) or not (0x5012/0x5013).
void station(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    const bool y = direction & 1;
    // The answer for this side picks the platform sprite: direction 1 without an entrance or exit
    // gives 0x10 + 2 + 1, image 0x5013.
    const bool entry = track_paint_station_is_entry(element, track_paint_station_side(direction));
    if (!entry)
        track_paint_next_station_image();
    paint_add_sprite(track_paint_supports_colour() | (I + 0x10 + (entry ? 0 : 2) + (y ? 1 : 0)), height + 5, 0, 0,
                     y ? 8 : 32, y ? 32 : 8, 2);
    track_paint_station_wall(height + 5, y, 5);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(y, uint16_t(height), 6, 0);
    // The roof is drawn only if one of the two low flag bits of the general support entry is set,
    // and the test comes before this tile raises that support.
    if (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 3)
        track_paint_station_roof(height + 7, y ? 2 : 3, 7);
    paint_raise_general_support(uint16_t(height + 32));
}
// One function fills all four places because it reads the direction from its argument.
constexpr TrackPainter STATION[4] = {station, station, station, station};

// Gentle slope up: 0x5020-0x5023 (+28 with the lift); down is up from the other end.
template <int D>
constexpr TrackPaintOp SLOPE_OPS[] = {
    track_op_box(TRACK_COLOUR_T, I + 0x20 + D, 0, {0, 0}, {D & 1 ? 20 : 32, D & 1 ? 32 : 20, 3},
                 {D & 1 ? 6 : 0, D & 1 ? 0 : 6, 0}, track_lift(28)),
    track_op_metal_alternate(4, 11, 8),
    track_op_block(D & 1 ? ALONG_Y : ALONG_X),
    track_op_tunnel(D & 1, 1, D >= 2 ? 8 : -8),
    track_op_general(56),
};
// Odd directions exchange the box's x and y, and directions 2 and 3 have the tunnel at +8 instead
// of -8. Direction 3 draws 0x5023 in a box 20 by 32 with its tunnel on side 1.
constexpr TrackPainter SLOPE[4] = {track_paint_ops<SLOPE_OPS<0>>, track_paint_ops<SLOPE_OPS<1>>,
                                   track_paint_ops<SLOPE_OPS<2>>, track_paint_ops<SLOPE_OPS<3>>};

// The seven-tile turn: one sprite per drawing tile, 0x5040 + 7d + s; tiles 1 and 4 draw
// no track and only raise the general support.
template <int N>
constexpr TrackPaintOp TURN_OPS[] = {
    track_op_box(TRACK_COLOUR_T, I + 0x40 + N, 0, {0, 0}, {32, 32, 3}, {0, 0, 0}),
    track_op_metal(4, 11),
    track_op_block(PAINT_SEGMENTS_ALL),
    track_op_general(32),
};
constexpr TrackPaintOp TURN_EMPTY[] = {track_op_general(32)};
// The position must equal the template number, as both are 7d + s: TURN_OPS<16> is tile 2 of
// direction 2 and draws 0x5050. The empty tiles stand at s = 1 and 4 in each group of seven.
constexpr TrackPainter TURN[28] = {
    track_paint_ops<TURN_OPS<0>>,  track_paint_ops<TURN_EMPTY>,   track_paint_ops<TURN_OPS<2>>,
    track_paint_ops<TURN_OPS<3>>,  track_paint_ops<TURN_EMPTY>,   track_paint_ops<TURN_OPS<5>>,
    track_paint_ops<TURN_OPS<6>>,  track_paint_ops<TURN_OPS<7>>,  track_paint_ops<TURN_EMPTY>,
    track_paint_ops<TURN_OPS<9>>,  track_paint_ops<TURN_OPS<10>>, track_paint_ops<TURN_EMPTY>,
    track_paint_ops<TURN_OPS<12>>, track_paint_ops<TURN_OPS<13>>, track_paint_ops<TURN_OPS<14>>,
    track_paint_ops<TURN_EMPTY>,   track_paint_ops<TURN_OPS<16>>, track_paint_ops<TURN_OPS<17>>,
    track_paint_ops<TURN_EMPTY>,   track_paint_ops<TURN_OPS<19>>, track_paint_ops<TURN_OPS<20>>,
    track_paint_ops<TURN_OPS<21>>, track_paint_ops<TURN_EMPTY>,   track_paint_ops<TURN_OPS<23>>,
    track_paint_ops<TURN_OPS<24>>, track_paint_ops<TURN_EMPTY>,   track_paint_ops<TURN_OPS<26>>,
    track_paint_ops<TURN_OPS<27>>,
};

// Type 10 in direction 1 paints as type 4 in direction 3. Tile 0 of type 17 in direction 0 is tile
// 6 of type 16 in direction 1, entry 13, image 0x504D. The map exchanges tiles 1 and 4, so the
// mirrored turn is empty at the same places.
constexpr TrackPaintRow ROWS[] = {
    track_row(0, FLAT),  track_row(1, STATION),     track_row(2, STATION),  track_row(3, STATION),
    track_row(4, SLOPE), track_row_reuse(10, 4, 2), track_row(16, 7, TURN), track_row_reuse(17, 16, 1, TRACK_MAP_M7),
};

using Sample = TrackPaintExpansion<ROWS>;

}  // namespace

// A const object at namespace scope is private to its file by default; the extern declaration in
// the included header makes this one visible to others.
const TrackPaintDeclaration g_TrackPaintSample = Sample::DECLARATION;
