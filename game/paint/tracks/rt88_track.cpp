// Ride type 88: track on metal columns. One-tile pieces stand their column at the tile's
// centre on alternate tiles, pieces of several tiles on each tile where the track runs
// straight or crosses off the centre; stations stand on two columns per tile. Mirror
// images and pieces entered from the other end reuse their partners' painters.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt88.h"
#include "game/paint/tracks/rt88_curves.h"
#include "game/paint/tracks/rt88_diagonals.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using namespace rt88;

// ---- One-tile pieces (track types 0, 4, 6, 9, 18, 19, 24-27, 32) ----------------------------------

// A one-tile painter: the rail (none: 0), a thin sprite along the far edge of height
// m_ThinZ (none: 0), the column's extension, the tunnel and the general height.
struct Single {
    // Each type has four rows in SINGLES, one for each direction 0 to 3, and the direction is also
    // the tile's index in the array single_tiles builds.
    int m_Type, m_Direction;
    uint32_t m_Rail, m_Thin;
    // m_ThinZ counts only where m_Thin is set. The tunnel type and offset are cut to 8 bits in
    // single_tile, so they must stay within 0 to 255 and -128 to 127.
    int m_ThinZ, m_Extension, m_TunnelType, m_TunnelOffset, m_General;
};
// {9, 1, 19424, 0, 0, 12, 14, 8, 40} reads as type 9 in direction 1: rail 19424, no thin sprite,
// column extension 12, tunnel type 14 at offset 8, general height 40. Banked rows repeat the
// extension, tunnel and height of a plain piece and differ only in sprites: 18, 19 and 32 follow
// type 0, 24 and 25 follow type 6, 26 and 27 follow type 9. Keep them in step when changing one.
constexpr Single SINGLES[] = {
    {0, 0, 19377, 0, 0, 6, 6, 0, 32},         {0, 1, 19378, 0, 0, 6, 6, 0, 32},
    {0, 2, 19377, 0, 0, 6, 6, 0, 32},         {0, 3, 19378, 0, 0, 6, 6, 0, 32},
    {4, 0, 19427, 0, 0, 14, 7, -8, 56},       {4, 1, 19428, 0, 0, 14, 8, 8, 56},
    {4, 2, 19429, 0, 0, 14, 8, 8, 56},        {4, 3, 19430, 0, 0, 14, 7, -8, 56},
    {6, 0, 19419, 0, 0, 9, 6, 0, 48},         {6, 1, 19420, 0, 0, 9, 8, 0, 48},
    {6, 2, 19421, 0, 0, 9, 8, 0, 48},         {6, 3, 19422, 0, 0, 9, 6, 0, 48},
    {9, 0, 19423, 0, 0, 12, 6, -8, 40},       {9, 1, 19424, 0, 0, 12, 14, 8, 40},
    {9, 2, 19425, 0, 0, 12, 14, 8, 40},       {9, 3, 19426, 0, 0, 12, 6, -8, 40},
    {18, 0, 19379, 19387, 27, 6, 6, 0, 32},   {18, 1, 19380, 19388, 27, 6, 6, 0, 32},
    {18, 2, 19381, 0, 0, 6, 6, 0, 32},        {18, 3, 19382, 0, 0, 6, 6, 0, 32},
    {19, 0, 19383, 0, 0, 6, 6, 0, 32},        {19, 1, 19384, 0, 0, 6, 6, 0, 32},
    {19, 2, 19385, 19389, 27, 6, 6, 0, 32},   {19, 3, 19386, 19390, 27, 6, 6, 0, 32},
    {24, 0, 19391, 19395, 35, 9, 6, 0, 48},   {24, 1, 19392, 19396, 35, 9, 8, 0, 48},
    {24, 2, 19393, 0, 0, 9, 8, 0, 48},        {24, 3, 19394, 0, 0, 9, 6, 0, 48},
    {25, 0, 19397, 0, 0, 9, 6, 0, 48},        {25, 1, 19398, 0, 0, 9, 8, 0, 48},
    {25, 2, 19399, 19401, 35, 9, 8, 0, 48},   {25, 3, 19400, 19402, 35, 9, 6, 0, 48},
    {26, 0, 19403, 19407, 35, 12, 6, -8, 40}, {26, 1, 19404, 19408, 35, 12, 14, 8, 40},
    {26, 2, 19405, 0, 0, 12, 14, 8, 40},      {26, 3, 19406, 0, 0, 12, 6, -8, 40},
    {27, 0, 19409, 0, 0, 12, 6, -8, 40},      {27, 1, 19410, 0, 0, 12, 14, 8, 40},
    {27, 2, 19411, 19413, 35, 12, 14, 8, 40}, {27, 3, 19412, 19414, 35, 12, 6, -8, 40},
    {32, 0, 0, 19415, 27, 6, 6, 0, 32},       {32, 1, 0, 19416, 27, 6, 6, 0, 32},
    {32, 2, 19417, 0, 0, 6, 6, 0, 32},        {32, 3, 19418, 0, 0, 6, 6, 0, 32},
};

constexpr Tile single_tile(const Single& p) {
    const int d = p.m_Direction;
    Sprite sprites[2] = {NO_SPRITE, NO_SPRITE};
    // Sprites are packed from slot 0, so type 32 in direction 0, which has no rail, gets its thin
    // sprite 19415 in the first slot and NO_SPRITE in the second.
    int n = 0;
    // The rail's box is 20 wide from 6, so it ends at 26 and stays clear of the thin sprite's box,
    // one wide at 27. Odd directions swap the two axes.
    if (p.m_Rail != 0)
        sprites[n++] = box(p.m_Rail, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6));
    if (p.m_Thin != 0)
        sprites[n++] = box(p.m_Thin, track_axis_lengths(d, 32, 1, p.m_ThinZ), track_axis_box(d, 0, 27));
    const Tunnel tunnel = {int8_t(d & 1), uint8_t(p.m_TunnelType), int8_t(p.m_TunnelOffset)};
    // The 1 or 2 given to MA goes by axis: directions 0 and 2 pass 1, directions 1 and 3 pass 2.
    // plate_track makes the same choice for its columns.
    return tile(sprites[0], sprites[1], track_straight_segs(d), MA(4, (d & 1) ? 2 : 1, p.m_Extension), tunnel,
                p.m_General);
}
// Scans the whole table at compile time and places each match by its direction, so the order of a
// type's rows does not matter.
constexpr std::array<Tile, 4> single_tiles(int type) {
    std::array<Tile, 4> t{};
    int found = 0;
    for (const Single& p : SINGLES)
        if (p.m_Type == type) {
            t[size_t(p.m_Direction)] = single_tile(p);
            ++found;
        }
    // A throw reached during constant evaluation stops the build, so a type with a missing row
    // cannot end up with a default tile. The count is of rows, so the four directions must also be
    // distinct.
    if (found != 4)
        throw "a one-tile piece without its four directions";
    return t;
}
// These arrays are named constants because track_tile_painters takes them as template arguments.
constexpr auto FLAT = single_tiles(0);
constexpr auto SLOPE_4 = single_tiles(4);
constexpr auto SLOPE_6 = single_tiles(6);
constexpr auto SLOPE_9 = single_tiles(9);
constexpr auto BANK_18 = single_tiles(18);
constexpr auto BANK_19 = single_tiles(19);
constexpr auto BANKED_SLOPE_24 = single_tiles(24);
constexpr auto BANKED_SLOPE_25 = single_tiles(25);
constexpr auto BANKED_SLOPE_26 = single_tiles(26);
constexpr auto BANKED_SLOPE_27 = single_tiles(27);
constexpr auto BANKED_32 = single_tiles(32);
constexpr auto FLAT_PAINTERS = track_tile_painters<FLAT>();

// ---- Stations (track types 1, 2, 3) ---------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<88>();

// ---- Track type 114: level track on a plate with three posts ---------------------------------------

// The plate keeps its own colour bits whatever the colour words hold.
constexpr uint32_t PLATE = 0x20000000 | 22471;
// The first index is the axis, the second picks one of the two columns: directions 0 and 2 stand
// on 5 and 8, directions 1 and 3 on 6 and 7.
constexpr uint8_t PLATE_COLUMNS[2][2] = {{5, 8}, {6, 7}};

// The list is built at compile time, once per direction. Its operations, posts included, have to
// fit the capacity of 12.
constexpr TrackPaintOpList<12> plate_track(int d) {
    const int a = d & 1;
    TrackPaintOpList<12> l;
    l.Add(track_op_tunnel(a, 6));
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, PLATE, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(PLATE_COLUMNS[a][0], a ? 2 : 1, 0, 6));
    l.Add(track_op_metal(PLATE_COLUMNS[a][1], a ? 2 : 1, 0, 6));
    // The plate covers the full 32 x 32 tile, so every segment is taken, where single_tile blocks
    // only those of the straight track.
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    // The rail uses the flat piece's images, 19377 or 19378 by axis. Its box spans heights 3 to 4,
    // above the plate's 0 to 2; a lower one would overlap the plate.
    l.Add(track_op_box(TRACK_COLOUR_T, 19377 + uint32_t(a), 0, {0, 0}, track_axis_lengths(d, 32, 20, 1),
                       track_axis_box(d, 0, 6, 3)));
    // The posts take d itself, not the axis, which is why there are four lists and not two.
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}
constexpr auto PLATE_TRACK = track_list_painters<plate_track, 4>();

// ---- Pieces across the square ----------------------------------------------------------------------

// ---- The table -------------------------------------------------------------------------------------

constexpr uint8_t FIRST_TWO = 0b0011;

// track_rows_family pairs painters with track types by position, so the sets must stay in the
// order of TRACK_DIAGONAL_GENTLE_TYPES.
constexpr auto DIAGONAL_PAINTERS =
    track_painters_join(diagonal_painters<0>(), diagonal_painters<1>(), diagonal_painters<2>(), diagonal_painters<3>(),
                        diagonal_painters<4>(), diagonal_painters<5>(), diagonal_painters<6>());
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    diagonal_painters<7>(), diagonal_painters<8>(), diagonal_painters<9>(), diagonal_painters<10>(),
    diagonal_painters<11>(), diagonal_painters<12>(), diagonal_painters<13>(), diagonal_painters<14>(),
    diagonal_painters<15>(), diagonal_painters<16>(), diagonal_painters<17>(), diagonal_painters<18>(),
    diagonal_painters<19>(), diagonal_painters<20>());
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
// With four painters per type in the order 4, 6, 9, type 6 in direction 1 is painter 4 + 1 = 5.
// Two sets swapped by mistake would still compile and draw the wrong slopes.
constexpr auto SLOPE_SET_PAINTERS =
    track_painters_join(track_tile_painters<SLOPE_4>(), track_tile_painters<SLOPE_6>(), track_tile_painters<SLOPE_9>());
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS = track_painters_join(
    track_tile_painters<BANK_18>(), track_tile_painters<BANK_19>(), track_tile_painters<BANKED_SLOPE_24>(),
    track_tile_painters<BANKED_SLOPE_25>(), track_tile_painters<BANKED_SLOPE_26>(),
    track_tile_painters<BANKED_SLOPE_27>(), track_tile_painters<BANKED_32>());
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// The S bends have painters of their own for directions 0 and 1 only, as FIRST_TWO says.
// Directions 2 and 3 are the same piece turned by 2 with its four tiles read backwards, so
// direction 2, tile 0 is painted by direction 0, tile 3.
constexpr TrackPaintRow RT88_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row_with_source(TRACK_TYPE_S_BEND_LEFT, 4, FIRST_TWO, SHIFT_38_PAINTERS, TRACK_TYPE_S_BEND_LEFT, 2,
                          track_map_reversed(4)),
    track_row_with_source(TRACK_TYPE_S_BEND_RIGHT, 4, FIRST_TWO, SHIFT_39_PAINTERS, TRACK_TYPE_S_BEND_RIGHT, 2,
                          track_map_reversed(4)),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, PLATE_TRACK),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, TO_DIAGONAL_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, TO_DIAGONAL_138_PAINTERS),
};

}  // namespace

// The ride type's table is put together from these row sets, so a new set has to be named here as
// well before its track types are painted.
TRACK_PAINT_RIDE_TYPE_ROWS(88, RT88_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
