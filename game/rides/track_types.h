/*
 * Keeps one macro table with a row for each track type and expands it twice, first into the
 * TRACK_TYPE_ constants and then into the TRACK_TYPE_FACTS array, so a name and its facts come
 * from the same row and cannot drift apart. The lookup functions take a plain int, check its range
 * and read the array with the type as the index; the tile map of a reverse is either a fixed
 * shuffle or worked out from the piece's length. A compile-time check then walks the whole array
 * and compares each row with the rows it points to, which lets the lookups follow those links
 * without testing them again. Everything is constant, so there is no state to set up and no order
 * of calls to keep.
 */
#pragma once
// The track types: each of the 256 has its one name here, with the facts about it that
// construction, design mirroring, the painters and the track-data generator share: the
// tiles of its piece (standard set), its mirror image, and the piece that is it travelled
// the other way. The flat-ride set gives some types footprints of its own (track_data.h);
// the names and facts here are the standard set's.
#include <cstdint>

// Types run from 0 to 255, so each fits in the uint8_t that the enum and the facts use for it. The
// track curve kinds above TRACK_CURVE_SPECIAL rely on the same span: 0x100 + type covers 0x100 to
// 0x1FF and stays clear of TRACK_CURVE_NONE.
constexpr int TRACK_TYPE_COUNT = 256;

// How a type's tiles map onto its reverse's: tile s is the reverse's tile map[s]. The quarter
// and diagonal turns list their tiles so that the reverse's order is a shuffle of its own.
enum : uint8_t {
    // These values index TRACK_TILE_MAPS, so their order must match the order of its rows and
    // TRACK_TILES_KINDS must stay last as the count. A kind added here without a row there would
    // get a zero-filled map with count 0, which the table check rejects for any piece of several
    // tiles that uses it.
    TRACK_TILES_SAME,      // tile s is tile s (one-tile pieces)
    TRACK_TILES_REVERSED,  // tile s is tile blocks - 1 - s
    TRACK_TILES_M4,
    TRACK_TILES_M5,
    TRACK_TILES_M5_INVERSE,
    TRACK_TILES_M7,
    TRACK_TILES_M8,
    TRACK_TILES_M14,
    TRACK_TILES_KINDS,
};

// The size of the array in TrackTileMap and the upper limit the table check puts on a row's
// blocks. The longest pieces in the table are the large half helixes with 14 tiles; a piece of
// more than 16 needs this raised first.
constexpr int TRACK_TYPE_TILES_MAX = 16;

// A tile map: tile s by tile m_Tiles[s]; a count of 0 keeps every tile. The reverse of a
// type's reverse is the type again, its map the inverse map: each map but M5 is its own.
struct TrackTileMap {
    // How many entries of m_Tiles mean something; the rest are zero. Test it before reading an
    // entry: in an empty map each entry reads 0, which would send every tile to tile 0 instead of
    // leaving it in place.
    uint8_t m_Count;
    // Indexed by the tile of the type, giving the tile of its reverse. With M5 tile 1 becomes tile
    // 2, and M5_INVERSE at entry 2 gives 1 again, which is why the two types of such a pair name
    // different maps while an M7 pair names M7 on both sides.
    uint8_t m_Tiles[TRACK_TYPE_TILES_MAX];
};
// The shuffles by TRACK_TILES_* (SAME and REVERSED depend on the piece: none here).
inline constexpr TrackTileMap TRACK_TILE_MAPS[TRACK_TILES_KINDS] = {
    {},
    {},
    {4, {3, 1, 2, 0}},
    {5, {4, 2, 3, 1, 0}},
    {5, {4, 3, 1, 2, 0}},
    {7, {6, 4, 5, 3, 1, 2, 0}},
    {8, {7, 5, 6, 4, 3, 1, 2, 0}},
    {14, {13, 11, 12, 10, 8, 9, 7, 6, 4, 5, 3, 1, 2, 0}},
};

// One row a type:  type, name, blocks, mirror, reverse, shift, tiles, alternative.
// - blocks: the tiles of its piece (1: a one-tile piece, else a sequence).
// - mirror: the type that is its mirror image (left and right swapped); itself if none.
// - reverse: the type whose piece is this one travelled the other way, -1 where no other
//   type is: direction d, tile s of this type look like the reverse's direction
//   (d + shift) & 3, tile map[s]. Painters draw one of the two from the other's art.
// - alternative: the copy of the type that a ride may build in place of it (68 to 86, the
//   copies that take no lift hill); itself if none.
// Mirror and reverse go both ways (static checks below).
// clang-format off
#define TRACK_TYPE_TABLE(X) \
    /*  type  name                                  blocks mirror reverse shift tiles   alternative */ \
    X(  0, FLAT,                                   1,   0,  -1, 0, SAME,        68) \
    X(  1, STATION_FRONT,                          1,   1,  -1, 0, SAME,         1) \
    X(  2, STATION_BACK,                           1,   2,  -1, 0, SAME,         2) \
    X(  3, STATION_MIDDLE,                         1,   3,  -1, 0, SAME,         3) \
    X(  4, GENTLE_UP,                              1,   4,  10, 2, SAME,        69) \
    X(  5, STEEP_UP,                               1,   5,  11, 2, SAME,        70) \
    X(  6, FLAT_TO_GENTLE_UP,                      1,   6,  15, 2, SAME,        71) \
    X(  7, GENTLE_TO_STEEP_UP,                     1,   7,  14, 2, SAME,        72) \
    X(  8, STEEP_TO_GENTLE_UP,                     1,   8,  13, 2, SAME,        73) \
    X(  9, GENTLE_UP_TO_FLAT,                      1,   9,  12, 2, SAME,        74) \
    X( 10, GENTLE_DOWN,                            1,  10,   4, 2, SAME,        75) \
    X( 11, STEEP_DOWN,                             1,  11,   5, 2, SAME,        76) \
    X( 12, FLAT_TO_GENTLE_DOWN,                    1,  12,   9, 2, SAME,        77) \
    X( 13, GENTLE_TO_STEEP_DOWN,                   1,  13,   8, 2, SAME,        78) \
    X( 14, STEEP_TO_GENTLE_DOWN,                   1,  14,   7, 2, SAME,        79) \
    X( 15, GENTLE_DOWN_TO_FLAT,                    1,  15,   6, 2, SAME,        80) \
    X( 16, TURN_LARGE_LEFT,                        7,  17,  17, 1, M7,          81) \
    X( 17, TURN_LARGE_RIGHT,                       7,  16,  16, 3, M7,          82) \
    X( 18, FLAT_TO_BANK_LEFT,                      1,  19,  21, 2, SAME,        18) \
    X( 19, FLAT_TO_BANK_RIGHT,                     1,  18,  20, 2, SAME,        19) \
    X( 20, BANK_LEFT_TO_FLAT,                      1,  21,  19, 2, SAME,        20) \
    X( 21, BANK_RIGHT_TO_FLAT,                     1,  20,  18, 2, SAME,        21) \
    X( 22, BANKED_TURN_LARGE_LEFT,                 7,  23,  23, 1, M7,          22) \
    X( 23, BANKED_TURN_LARGE_RIGHT,                7,  22,  22, 3, M7,          23) \
    X( 24, BANK_LEFT_TO_GENTLE_UP,                 1,  25,  31, 2, SAME,        24) \
    X( 25, BANK_RIGHT_TO_GENTLE_UP,                1,  24,  30, 2, SAME,        25) \
    X( 26, GENTLE_UP_TO_BANK_LEFT,                 1,  27,  29, 2, SAME,        26) \
    X( 27, GENTLE_UP_TO_BANK_RIGHT,                1,  26,  28, 2, SAME,        27) \
    X( 28, BANK_LEFT_TO_GENTLE_DOWN,               1,  29,  27, 2, SAME,        28) \
    X( 29, BANK_RIGHT_TO_GENTLE_DOWN,              1,  28,  26, 2, SAME,        29) \
    X( 30, GENTLE_DOWN_TO_BANK_LEFT,               1,  31,  25, 2, SAME,        30) \
    X( 31, GENTLE_DOWN_TO_BANK_RIGHT,              1,  30,  24, 2, SAME,        31) \
    X( 32, BANK_LEFT,                              1,  33,  33, 2, SAME,        32) \
    X( 33, BANK_RIGHT,                             1,  32,  32, 2, SAME,        33) \
    X( 34, TURN_LARGE_UP_LEFT,                     7,  35,  37, 1, M7,          34) \
    X( 35, TURN_LARGE_UP_RIGHT,                    7,  34,  36, 3, M7,          35) \
    X( 36, TURN_LARGE_DOWN_LEFT,                   7,  37,  35, 1, M7,          36) \
    X( 37, TURN_LARGE_DOWN_RIGHT,                  7,  36,  34, 3, M7,          37) \
    X( 38, S_BEND_LEFT,                            4,  39,  -1, 0, SAME,        83) \
    X( 39, S_BEND_RIGHT,                           4,  38,  -1, 0, SAME,        84) \
    X( 40, LOOP_LEFT,                             10,  41,  -1, 0, SAME,        40) \
    X( 41, LOOP_RIGHT,                            10,  40,  -1, 0, SAME,        41) \
    X( 42, TURN_SMALL_LEFT,                        4,  43,  43, 1, M4,          85) \
    X( 43, TURN_SMALL_RIGHT,                       4,  42,  42, 3, M4,          86) \
    X( 44, BANKED_TURN_SMALL_LEFT,                 4,  45,  45, 1, M4,          44) \
    X( 45, BANKED_TURN_SMALL_RIGHT,                4,  44,  44, 3, M4,          45) \
    X( 46, TURN_SMALL_UP_LEFT,                     4,  47,  49, 1, M4,          46) \
    X( 47, TURN_SMALL_UP_RIGHT,                    4,  46,  48, 3, M4,          47) \
    X( 48, TURN_SMALL_DOWN_LEFT,                   4,  49,  47, 1, M4,          48) \
    X( 49, TURN_SMALL_DOWN_RIGHT,                  4,  48,  46, 3, M4,          49) \
    X( 50, TURN_TINY_LEFT,                         1,  51,  51, 1, SAME,        50) \
    X( 51, TURN_TINY_RIGHT,                        1,  50,  50, 3, SAME,        51) \
    X( 52, TWIST_UP_LEFT,                          3,  53,  54, 2, REVERSED,    52) \
    X( 53, TWIST_UP_RIGHT,                         3,  52,  55, 2, REVERSED,    53) \
    X( 54, TWIST_DOWN_LEFT,                        3,  55,  52, 2, REVERSED,    54) \
    X( 55, TWIST_DOWN_RIGHT,                       3,  54,  53, 2, REVERSED,    55) \
    X( 56, HALF_LOOP_UP,                           4,  56,  57, 0, REVERSED,    56) \
    X( 57, HALF_LOOP_DOWN,                         4,  57,  56, 0, REVERSED,    57) \
    X( 58, CORKSCREW_UP_LEFT,                      3,  59,  61, 1, REVERSED,    58) \
    X( 59, CORKSCREW_UP_RIGHT,                     3,  58,  60, 3, REVERSED,    59) \
    X( 60, CORKSCREW_DOWN_LEFT,                    3,  61,  59, 1, REVERSED,    60) \
    X( 61, CORKSCREW_DOWN_RIGHT,                   3,  60,  58, 3, REVERSED,    61) \
    X( 62, FLAT_TO_STEEP_UP,                       1,  62,  65, 2, SAME,        62) \
    X( 63, STEEP_UP_TO_FLAT,                       1,  63,  64, 2, SAME,        63) \
    X( 64, FLAT_TO_STEEP_DOWN,                     1,  64,  63, 2, SAME,        64) \
    X( 65, STEEP_DOWN_TO_FLAT,                     1,  65,  62, 2, SAME,        65) \
    X( 66, TOWER_BASE,                             9,  66,  -1, 0, SAME,        66) \
    X( 67, TOWER_SECTION,                          2,  67,  -1, 0, SAME,        67) \
    X( 68, ALT_FLAT,                               1,  68,  -1, 0, SAME,        68) \
    X( 69, ALT_GENTLE_UP,                          1,  69,  75, 2, SAME,        69) \
    X( 70, ALT_STEEP_UP,                           1,  70,  76, 2, SAME,        70) \
    X( 71, ALT_FLAT_TO_GENTLE_UP,                  1,  71,  80, 2, SAME,        71) \
    X( 72, ALT_GENTLE_TO_STEEP_UP,                 1,  72,  79, 2, SAME,        72) \
    X( 73, ALT_STEEP_TO_GENTLE_UP,                 1,  73,  78, 2, SAME,        73) \
    X( 74, ALT_GENTLE_UP_TO_FLAT,                  1,  74,  77, 2, SAME,        74) \
    X( 75, ALT_GENTLE_DOWN,                        1,  75,  69, 2, SAME,        75) \
    X( 76, ALT_STEEP_DOWN,                         1,  76,  70, 2, SAME,        76) \
    X( 77, ALT_FLAT_TO_GENTLE_DOWN,                1,  77,  74, 2, SAME,        77) \
    X( 78, ALT_GENTLE_TO_STEEP_DOWN,               1,  78,  73, 2, SAME,        78) \
    X( 79, ALT_STEEP_TO_GENTLE_DOWN,               1,  79,  72, 2, SAME,        79) \
    X( 80, ALT_GENTLE_DOWN_TO_FLAT,                1,  80,  71, 2, SAME,        80) \
    X( 81, ALT_TURN_LARGE_LEFT,                    7,  82,  82, 1, M7,          81) \
    X( 82, ALT_TURN_LARGE_RIGHT,                   7,  81,  81, 3, M7,          82) \
    X( 83, ALT_S_BEND_LEFT,                        4,  84,  -1, 0, SAME,        83) \
    X( 84, ALT_S_BEND_RIGHT,                       4,  83,  -1, 0, SAME,        84) \
    X( 85, ALT_TURN_SMALL_LEFT,                    4,  86,  86, 1, M4,          85) \
    X( 86, ALT_TURN_SMALL_RIGHT,                   4,  85,  85, 3, M4,          86) \
    X( 87, HALF_HELIX_SMALL_UP_LEFT,               8,  88,  90, 0, M8,          87) \
    X( 88, HALF_HELIX_SMALL_UP_RIGHT,              8,  87,  89, 0, M8,          88) \
    X( 89, HALF_HELIX_SMALL_DOWN_LEFT,             8,  90,  88, 0, M8,          89) \
    X( 90, HALF_HELIX_SMALL_DOWN_RIGHT,            8,  89,  87, 0, M8,          90) \
    X( 91, HALF_HELIX_LARGE_UP_LEFT,              14,  92,  94, 0, M14,         91) \
    X( 92, HALF_HELIX_LARGE_UP_RIGHT,             14,  91,  93, 0, M14,         92) \
    X( 93, HALF_HELIX_LARGE_DOWN_LEFT,            14,  94,  92, 0, M14,         93) \
    X( 94, HALF_HELIX_LARGE_DOWN_RIGHT,           14,  93,  91, 0, M14,         94) \
    X( 95, TURN_TINY_STEEP_UP_LEFT,                1,  96,  98, 1, SAME,        95) \
    X( 96, TURN_TINY_STEEP_UP_RIGHT,               1,  95,  97, 3, SAME,        96) \
    X( 97, TURN_TINY_STEEP_DOWN_LEFT,              1,  98,  96, 1, SAME,        97) \
    X( 98, TURN_TINY_STEEP_DOWN_RIGHT,             1,  97,  95, 3, SAME,        98) \
    X( 99, BRAKES,                                 1,  99,  -1, 0, SAME,        99) \
    X(100, BOOSTER,                                1, 100,  -1, 0, SAME,       100) \
    X(101, MAZE,                                   1, 101,  -1, 0, SAME,       101) \
    X(102, QUARTER_HELIX_BANKED_UP_LEFT,           7, 103, 105, 1, M7,         102) \
    X(103, QUARTER_HELIX_BANKED_UP_RIGHT,          7, 102, 104, 3, M7,         103) \
    X(104, QUARTER_HELIX_BANKED_DOWN_LEFT,         7, 105, 103, 1, M7,         104) \
    X(105, QUARTER_HELIX_BANKED_DOWN_RIGHT,        7, 104, 102, 3, M7,         105) \
    X(106, QUARTER_HELIX_UP_LEFT,                  7, 107, 109, 1, M7,         106) \
    X(107, QUARTER_HELIX_UP_RIGHT,                 7, 106, 108, 3, M7,         107) \
    X(108, QUARTER_HELIX_DOWN_LEFT,                7, 109, 107, 1, M7,         108) \
    X(109, QUARTER_HELIX_DOWN_RIGHT,               7, 108, 106, 3, M7,         109) \
    X(110, GENTLE_UP_BANK_LEFT,                    1, 111, 116, 2, SAME,       110) \
    X(111, GENTLE_UP_BANK_RIGHT,                   1, 110, 115, 2, SAME,       111) \
    X(112, ANIMATED_112,                           1, 112,  -1, 0, SAME,       112) \
    X(113, ANIMATED_113,                           1, 113,  -1, 0, SAME,       113) \
    X(114, ONE_PER_RIDE,                           1, 114,  -1, 0, SAME,       114) \
    X(115, GENTLE_DOWN_BANK_LEFT,                  1, 116, 111, 2, SAME,       115) \
    X(116, GENTLE_DOWN_BANK_RIGHT,                 1, 115, 110, 2, SAME,       116) \
    X(117, WATER_SPLASH,                           5, 117,  -1, 0, SAME,       117) \
    X(118, LONG_FLAT_TO_STEEP_UP,                  4, 118, 121, 2, REVERSED,   118) \
    X(119, LONG_STEEP_UP_TO_FLAT,                  4, 119, 122, 2, REVERSED,   119) \
    X(120, ANIMATED_120,                           1, 120,  -1, 0, SAME,       120) \
    X(121, LONG_STEEP_DOWN_TO_FLAT,                4, 121, 118, 2, REVERSED,   121) \
    X(122, LONG_FLAT_TO_STEEP_DOWN,                4, 122, 119, 2, REVERSED,   122) \
    X(123, CABLE_LIFT,                             4, 123,  -1, 0, SAME,       123) \
    X(124, LONG_FLAT_TO_VERTICAL_UP,               7, 124, 215, 2, REVERSED,   124) \
    X(125, VERTICAL_UP_LONG,                       2, 125, 214, 2, REVERSED,   125) \
    X(126, VERTICAL_UP,                            2, 126,  -1, 0, SAME,       126) \
    X(127, VERTICAL_DOWN,                          2, 127,  -1, 0, SAME,       127) \
    X(128, STEEP_TO_VERTICAL_UP,                   2, 128,  -1, 0, SAME,       128) \
    X(129, VERTICAL_TO_STEEP_DOWN,                 1, 129,  -1, 0, SAME,       129) \
    X(130, VERTICAL_TO_STEEP_UP,                   1, 130,  -1, 0, SAME,       130) \
    X(131, STEEP_TO_VERTICAL_DOWN,                 2, 131,  -1, 0, SAME,       131) \
    X(132, FLAT_TO_STEEP_DOWN_132,                 1, 132,  -1, 0, SAME,       132) \
    X(133, TO_DIAGONAL_LEFT,                       5, 134, 136, 1, M5_INVERSE, 133) \
    X(134, TO_DIAGONAL_RIGHT,                      5, 133, 135, 2, M5_INVERSE, 134) \
    X(135, FROM_DIAGONAL_LEFT,                     5, 136, 134, 2, M5,         135) \
    X(136, FROM_DIAGONAL_RIGHT,                    5, 135, 133, 3, M5,         136) \
    X(137, BANKED_TO_DIAGONAL_LEFT,                5, 138, 140, 1, M5_INVERSE, 137) \
    X(138, BANKED_TO_DIAGONAL_RIGHT,               5, 137, 139, 2, M5_INVERSE, 138) \
    X(139, BANKED_FROM_DIAGONAL_LEFT,              5, 140, 138, 2, M5,         139) \
    X(140, BANKED_FROM_DIAGONAL_RIGHT,             5, 139, 137, 3, M5,         140) \
    X(141, DIAG_FLAT,                              4, 141,  -1, 0, SAME,       141) \
    X(142, DIAG_GENTLE_UP,                         4, 142,  -1, 0, SAME,       142) \
    X(143, DIAG_STEEP_UP,                          4, 143,  -1, 0, SAME,       143) \
    X(144, DIAG_FLAT_TO_GENTLE_UP,                 4, 144,  -1, 0, SAME,       144) \
    X(145, DIAG_GENTLE_TO_STEEP_UP,                4, 145,  -1, 0, SAME,       145) \
    X(146, DIAG_STEEP_TO_GENTLE_UP,                4, 146,  -1, 0, SAME,       146) \
    X(147, DIAG_GENTLE_UP_TO_FLAT,                 4, 147,  -1, 0, SAME,       147) \
    X(148, DIAG_GENTLE_DOWN,                       4, 148,  -1, 0, SAME,       148) \
    X(149, DIAG_STEEP_DOWN,                        4, 149,  -1, 0, SAME,       149) \
    X(150, DIAG_FLAT_TO_GENTLE_DOWN,               4, 150,  -1, 0, SAME,       150) \
    X(151, DIAG_GENTLE_TO_STEEP_DOWN,              4, 151,  -1, 0, SAME,       151) \
    X(152, DIAG_STEEP_TO_GENTLE_DOWN,              4, 152,  -1, 0, SAME,       152) \
    X(153, DIAG_GENTLE_DOWN_TO_FLAT,               4, 153,  -1, 0, SAME,       153) \
    X(154, DIAG_FLAT_TO_STEEP_UP,                  4, 154,  -1, 0, SAME,       154) \
    X(155, DIAG_STEEP_UP_TO_FLAT,                  4, 155,  -1, 0, SAME,       155) \
    X(156, DIAG_FLAT_TO_STEEP_DOWN,                4, 156,  -1, 0, SAME,       156) \
    X(157, DIAG_STEEP_DOWN_TO_FLAT,                4, 157,  -1, 0, SAME,       157) \
    X(158, DIAG_FLAT_TO_BANK_LEFT,                 4, 159,  -1, 0, SAME,       158) \
    X(159, DIAG_FLAT_TO_BANK_RIGHT,                4, 158,  -1, 0, SAME,       159) \
    X(160, DIAG_BANK_LEFT_TO_FLAT,                 4, 161,  -1, 0, SAME,       160) \
    X(161, DIAG_BANK_RIGHT_TO_FLAT,                4, 160,  -1, 0, SAME,       161) \
    X(162, DIAG_BANK_LEFT_TO_GENTLE_UP,            4, 163,  -1, 0, SAME,       162) \
    X(163, DIAG_BANK_RIGHT_TO_GENTLE_UP,           4, 162,  -1, 0, SAME,       163) \
    X(164, DIAG_GENTLE_UP_TO_BANK_LEFT,            4, 165,  -1, 0, SAME,       164) \
    X(165, DIAG_GENTLE_UP_TO_BANK_RIGHT,           4, 164,  -1, 0, SAME,       165) \
    X(166, DIAG_BANK_LEFT_TO_GENTLE_DOWN,          4, 167,  -1, 0, SAME,       166) \
    X(167, DIAG_BANK_RIGHT_TO_GENTLE_DOWN,         4, 166,  -1, 0, SAME,       167) \
    X(168, DIAG_GENTLE_DOWN_TO_BANK_LEFT,          4, 169,  -1, 0, SAME,       168) \
    X(169, DIAG_GENTLE_DOWN_TO_BANK_RIGHT,         4, 168,  -1, 0, SAME,       169) \
    X(170, DIAG_BANK_LEFT,                         4, 171,  -1, 0, SAME,       170) \
    X(171, DIAG_BANK_RIGHT,                        4, 170,  -1, 0, SAME,       171) \
    X(172, REVERSER,                               1, 172,  -1, 0, SAME,       172) \
    X(173, ANIMATED_173,                           1, 173,  -1, 0, SAME,       173) \
    X(174, ROLL_UP_LEFT,                           3, 175,  -1, 0, SAME,       174) \
    X(175, ROLL_UP_RIGHT,                          3, 174,  -1, 0, SAME,       175) \
    X(176, ROLL_DOWN_LEFT,                         3, 177,  -1, 0, SAME,       176) \
    X(177, ROLL_DOWN_RIGHT,                        3, 176,  -1, 0, SAME,       177) \
    X(178, TURN_SMALL_BANK_TO_GENTLE_UP_LEFT,      4, 179, 181, 1, M4,         178) \
    X(179, TURN_SMALL_BANK_TO_GENTLE_UP_RIGHT,     4, 178, 180, 3, M4,         179) \
    X(180, TURN_SMALL_GENTLE_DOWN_TO_BANK_LEFT,    4, 181, 179, 1, M4,         180) \
    X(181, TURN_SMALL_GENTLE_DOWN_TO_BANK_RIGHT,   4, 180, 178, 3, M4,         181) \
    X(182, BOOSTER_PRICE,                          1, 182,  -1, 0, SAME,       182) \
    X(183, HALF_LOOP_LARGE_UP_LEFT,                7, 184, 186, 0, REVERSED,   183) \
    X(184, HALF_LOOP_LARGE_UP_RIGHT,               7, 183, 185, 0, REVERSED,   184) \
    X(185, HALF_LOOP_LARGE_DOWN_LEFT,              7, 186, 184, 0, REVERSED,   185) \
    X(186, HALF_LOOP_LARGE_DOWN_RIGHT,             7, 185, 183, 0, REVERSED,   186) \
    X(187, TWIST_FALLING_LEFT,                     3, 188, 189, 2, REVERSED,   187) \
    X(188, TWIST_FALLING_RIGHT,                    3, 187, 190, 2, REVERSED,   188) \
    X(189, TWIST_RISING_LEFT,                      3, 190, 187, 2, REVERSED,   189) \
    X(190, TWIST_RISING_RIGHT,                     3, 189, 188, 2, REVERSED,   190) \
    X(191, HALF_LOOP_TO_INVERTED_UP,               4, 191, 192, 0, REVERSED,   191) \
    X(192, HALF_LOOP_INVERTED_DOWN,                4, 192, 191, 0, REVERSED,   192) \
    X(193, CORKSCREW_INVERTING_UP_LEFT,            3, 194, 196, 1, REVERSED,   193) \
    X(194, CORKSCREW_INVERTING_UP_RIGHT,           3, 193, 195, 3, REVERSED,   194) \
    X(195, CORKSCREW_INVERTING_DOWN_LEFT,          3, 196, 194, 1, REVERSED,   195) \
    X(196, CORKSCREW_INVERTING_DOWN_RIGHT,         3, 195, 193, 3, REVERSED,   196) \
    X(197, TURN_BACK_UP,                           4, 197, 198, 0, M4,         197) \
    X(198, TURN_BACK_DOWN,                         4, 198, 197, 0, M4,         198) \
    X(199, ROLL_FULL_LEFT,                         6, 200,  -1, 0, SAME,       199) \
    X(200, ROLL_FULL_RIGHT,                        6, 199,  -1, 0, SAME,       200) \
    X(201, GOLF_HOLE_A,                            2, 201,  -1, 0, SAME,       201) \
    X(202, GOLF_HOLE_B,                            2, 202,  -1, 0, SAME,       202) \
    X(203, GOLF_HOLE_C,                            2, 203,  -1, 0, SAME,       203) \
    X(204, GOLF_HOLE_D,                            3, 205,  -1, 0, SAME,       204) \
    X(205, GOLF_HOLE_E,                            3, 204,  -1, 0, SAME,       205) \
    X(206, DIVE_96,                                4, 206,  -1, 0, SAME,       206) \
    X(207, RISE_OVER_128,                          3, 207,  -1, 0, SAME,       207) \
    X(208, DIVE_128_FROM_INVERTED,                 4, 208,  -1, 0, SAME,       208) \
    X(209, LIFT_TURN_LEFT,                         4, 210,  -1, 0, SAME,       209) \
    X(210, LIFT_TURN_RIGHT,                        4, 209,  -1, 0, SAME,       210) \
    X(211, LONG_STRAIGHT_211,                      6, 212,  -1, 0, SAME,       211) \
    X(212, LONG_STRAIGHT_212,                      6, 211,  -1, 0, SAME,       212) \
    X(213, VERTICAL_OVER_THE_TOP,                  4, 213,  -1, 0, SAME,       213) \
    X(214, VERTICAL_DOWN_LONG,                     2, 214, 125, 2, REVERSED,   214) \
    X(215, LONG_VERTICAL_DOWN_TO_FLAT,             7, 215, 124, 2, REVERSED,   215) \
    X(216, BLOCK_BRAKES,                           1, 216,  -1, 0, SAME,       216) \
    X(217, BANKED_TURN_SMALL_UP_LEFT,              4, 218, 220, 1, M4,         217) \
    X(218, BANKED_TURN_SMALL_UP_RIGHT,             4, 217, 219, 3, M4,         218) \
    X(219, BANKED_TURN_SMALL_DOWN_LEFT,            4, 220, 218, 1, M4,         219) \
    X(220, BANKED_TURN_SMALL_DOWN_RIGHT,           4, 219, 217, 3, M4,         220) \
    X(221, BANKED_TURN_LARGE_UP_LEFT,              7, 222, 224, 1, M7,         221) \
    X(222, BANKED_TURN_LARGE_UP_RIGHT,             7, 221, 223, 3, M7,         222) \
    X(223, BANKED_TURN_LARGE_DOWN_LEFT,            7, 224, 222, 1, M7,         223) \
    X(224, BANKED_TURN_LARGE_DOWN_RIGHT,           7, 223, 221, 3, M7,         224) \
    X(225, GENTLE_UP_TO_GENTLE_UP_BANK_LEFT,       1, 226, 232, 2, SAME,       225) \
    X(226, GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT,      1, 225, 231, 2, SAME,       226) \
    X(227, GENTLE_UP_BANK_LEFT_TO_GENTLE_UP,       1, 228, 230, 2, SAME,       227) \
    X(228, GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP,      1, 227, 229, 2, SAME,       228) \
    X(229, GENTLE_DOWN_TO_GENTLE_DOWN_BANK_LEFT,   1, 230, 228, 2, SAME,       229) \
    X(230, GENTLE_DOWN_TO_GENTLE_DOWN_BANK_RIGHT,  1, 229, 227, 2, SAME,       230) \
    X(231, GENTLE_DOWN_BANK_LEFT_TO_GENTLE_DOWN,   1, 232, 226, 2, SAME,       231) \
    X(232, GENTLE_DOWN_BANK_RIGHT_TO_GENTLE_DOWN,  1, 231, 225, 2, SAME,       232) \
    X(233, BANK_LEFT_TO_GENTLE_UP_BANK_LEFT,       1, 234, 240, 2, SAME,       233) \
    X(234, BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT,     1, 233, 239, 2, SAME,       234) \
    X(235, GENTLE_UP_BANK_LEFT_TO_BANK_LEFT,       1, 236, 238, 2, SAME,       235) \
    X(236, GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT,     1, 235, 237, 2, SAME,       236) \
    X(237, BANK_LEFT_TO_GENTLE_DOWN_BANK_LEFT,     1, 238, 236, 2, SAME,       237) \
    X(238, BANK_RIGHT_TO_GENTLE_DOWN_BANK_RIGHT,   1, 237, 235, 2, SAME,       238) \
    X(239, GENTLE_DOWN_BANK_LEFT_TO_BANK_LEFT,     1, 240, 234, 2, SAME,       239) \
    X(240, GENTLE_DOWN_BANK_RIGHT_TO_BANK_RIGHT,   1, 239, 233, 2, SAME,       240) \
    X(241, FLAT_TO_GENTLE_UP_BANK_LEFT,            1, 242, 248, 2, SAME,       241) \
    X(242, FLAT_TO_GENTLE_UP_BANK_RIGHT,           1, 241, 247, 2, SAME,       242) \
    X(243, GENTLE_UP_BANK_LEFT_TO_FLAT,            1, 244, 246, 2, SAME,       243) \
    X(244, GENTLE_UP_BANK_RIGHT_TO_FLAT,           1, 243, 245, 2, SAME,       244) \
    X(245, FLAT_TO_GENTLE_DOWN_BANK_LEFT,          1, 246, 244, 2, SAME,       245) \
    X(246, FLAT_TO_GENTLE_DOWN_BANK_RIGHT,         1, 245, 243, 2, SAME,       246) \
    X(247, GENTLE_DOWN_BANK_LEFT_TO_FLAT,          1, 248, 242, 2, SAME,       247) \
    X(248, GENTLE_DOWN_BANK_RIGHT_TO_FLAT,         1, 247, 241, 2, SAME,       248) \
    X(249, VERTICAL_TWIST_UP_LEFT,                 2, 250,  -1, 0, SAME,       249) \
    X(250, VERTICAL_TWIST_UP_RIGHT,                2, 249,  -1, 0, SAME,       250) \
    X(251, VERTICAL_TWIST_DOWN_LEFT,               2, 252,  -1, 0, SAME,       251) \
    X(252, VERTICAL_TWIST_DOWN_RIGHT,              2, 251,  -1, 0, SAME,       252) \
    X(253, RISE_OVER_96,                           3, 253,  -1, 0, SAME,       253) \
    X(254, DIVE_128,                               4, 254,  -1, 0, SAME,       254) \
    X(255, RISE_OVER_128_B,                        3, 255,  -1, 0, SAME,       255)
// clang-format on

enum : uint8_t {
// Turns a row into one enumerator, so row 16 becomes TRACK_TYPE_TURN_LARGE_LEFT = 16. All eight
// parameters have to be listed although only two are used, because the table hands every column to
// whichever macro it is given; a new column means changing this macro and TRACK_TYPE_ROW together.
#define TRACK_TYPE_NAME(type, name, blocks, mirror, reverse, shift, tiles, alternative) TRACK_TYPE_##name = type,
    // The value is written out from the row's first column and does not come from the row's
    // position, so moving a row leaves its constant as it was. The array below does go by
    // position, and the table check is what ties the two together.
    TRACK_TYPE_TABLE(TRACK_TYPE_NAME)
#undef TRACK_TYPE_NAME
};

// One row of the table without its name. The rows are filled by position, so the order of these
// fields must stay the order in which TRACK_TYPE_ROW lists its values; two neighbouring uint8_t
// fields swapped on one side only would still compile as an initializer.
struct TrackTypeFacts {
    // Always equal to the row's index in TRACK_TYPE_FACTS. It is stored so that the table check
    // can notice a row that is missing, doubled or out of place.
    uint8_t m_Type;
    // From 1 to TRACK_TYPE_TILES_MAX. The mirror, the reverse and the alternative of a type all
    // have the same number, so a tile index valid for one is valid for the others.
    uint8_t m_Blocks;
    // Never a "none" value: a type without a distinct mirror image holds its own number, so the
    // field can be used as an index as it is. Applying it twice gives the type again, as with 16,
    // 17, 16.
    uint8_t m_Mirror;
    // Signed and wider than the other fields because it has to hold -1 as well as the whole range
    // 0 to 255. Test it for a negative value before using it as an index.
    int16_t m_Reverse;  // -1: none
    // Quarter turns, 0 to 3, added to the direction when going over to the reverse. Type 16 has 1,
    // so its direction 3 looks like direction (3 + 1) & 3 = 0 of type 17; type 17 has 3, and (0 +
    // 3) & 3 = 3 leads back. It is 0 where there is no reverse.
    uint8_t m_ReverseShift;
    // Names a rule more than a table row: for TRACK_TILES_REVERSED the entry in TRACK_TILE_MAPS is
    // empty, so go through track_type_reverse_map, which knows the piece's length, and do not
    // index the maps with this directly.
    uint8_t m_ReverseTiles;  // TRACK_TILES_*
    // Leads to the copy in a single step, since a copy names itself here: 16 gives 81, and 81
    // gives 81. A type that has no copy also names itself, so comparing the field with the type
    // tells whether there is something else to build.
    uint8_t m_Alternative;
};

// Indexed by the type itself, which only works while the rows stand in order of their numbers. A
// row too many does not compile; a row too few would leave a zero-filled entry at the end, whose
// blocks of 0 the table check refuses. The values are braced constants, so one that does not fit
// its field is a compile error and is not cut down silently.
inline constexpr TrackTypeFacts TRACK_TYPE_FACTS[TRACK_TYPE_COUNT] = {
#define TRACK_TYPE_ROW(type, name, blocks, mirror, reverse, shift, tiles, alternative) \
    {type, blocks, mirror, reverse, shift, TRACK_TILES_##tiles, alternative},
    TRACK_TYPE_TABLE(TRACK_TYPE_ROW)
#undef TRACK_TYPE_ROW
};

// The gate in front of every array access by the lookups below. They take an int and not a uint8_t
// so that -1, used for "no type" by the reverse column and by the selection's result, arrives as
// -1 and fails here; narrowed to a byte it would turn into the valid type 255.
constexpr bool track_type_valid(int type) { return type >= 0 && type < TRACK_TYPE_COUNT; }

// The mirror image of a type (itself for a type out of range).
constexpr int track_type_mirror(int type) { return track_type_valid(type) ? TRACK_TYPE_FACTS[type].m_Mirror : type; }

// The alternative copy of a type (itself for none or out of range).
constexpr int track_type_alternative(int type) {
    // An invalid type comes back unchanged, so a -1 for "none" passes through and the caller can
    // still recognise it afterwards. Calling this on its own result changes nothing more, unlike
    // the mirror, where a second call swaps back.
    return track_type_valid(type) ? TRACK_TYPE_FACTS[type].m_Alternative : type;
}

// The tile map of a type onto its reverse (count 0 for a one-tile piece).
constexpr TrackTileMap track_type_reverse_map(int type) {
    // The empty map returned here is the same as for a one-tile piece or a type without a reverse.
    // A count of 0 therefore does not say whether a reverse exists: types 0 and 4 both give it,
    // yet 4 has the reverse 10. Read m_Reverse for that.
    if (!track_type_valid(type))
        return {};
    // A reference into the constant array, so nothing is copied; the range test above has to come
    // first.
    const TrackTypeFacts& f = TRACK_TYPE_FACTS[type];
    // Keeps the index below inside TRACK_TILE_MAPS. The table check calls this function before it
    // tests the kind itself, so a wrong kind has to come out as an empty map here for the check to
    // get as far as returning false.
    if (f.m_ReverseTiles >= TRACK_TILES_KINDS)
        return {};
    // SAME takes this path too: its entry in the table is empty, which gives the count of 0 that
    // stands for "every tile stays". Only REVERSED goes on, as its map depends on the length of
    // the piece.
    if (f.m_ReverseTiles != TRACK_TILES_REVERSED)
        return TRACK_TILE_MAPS[f.m_ReverseTiles];
    // The count comes from the piece because REVERSED serves several lengths, from 2 tiles (type
    // 125) to 7 (type 124). The empty braces zero the remaining entries, so the map has no
    // undefined values, which evaluation at compile time requires.
    TrackTileMap m{f.m_Blocks, {}};
    // For type 52 with 3 tiles this writes 2, 1, 0. Doing it twice restores the order, since 3 - 1
    // - (3 - 1 - s) is s, so both types of a pair can name REVERSED. The index stays inside
    // m_Tiles because the table check holds blocks to 16 at most.
    for (int s = 0; s < f.m_Blocks; ++s)
        m.m_Tiles[s] = uint8_t(f.m_Blocks - 1 - s);
    // Returned by value, so the caller owns its copy and nothing points back to the local; the
    // whole map is only 17 bytes.
    return m;
}

// Needs no range check, because it compares and never indexes: -1 or any other number outside the
// table is simply not a station.
inline bool track_type_is_station(int type) {
    // Spelled out by name, so it does not depend on the three constants being neighbours. A
    // further station type would have to be added here by hand, as no column of the table marks
    // stations.
    return type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_STATION_BACK || type == TRACK_TYPE_STATION_MIDDLE;
}

namespace track_type_detail {

// Looks at every row and stops at the first that breaks a rule. The row's own values are tested
// first, then its alternative, its mirror and its reverse, because the later steps use what the
// earlier ones established, such as the limit on blocks before a map is built. It is constexpr so
// that the static assertion below can run it; it costs nothing at run time.
constexpr bool table_holds() {
    // Going through all types means that each pair is looked at from both ends, so a rule tested
    // in one direction below holds in the other as well.
    for (int t = 0; t < TRACK_TYPE_COUNT; ++t) {
        const TrackTypeFacts& f = TRACK_TYPE_FACTS[t];
        // The row must stand at its own number, or every lookup by type would read another type's
        // facts. The blocks limit comes before any call to track_type_reverse_map, whose loop
        // writes one entry per block into an array of TRACK_TYPE_TILES_MAX.
        if (f.m_Type != t || f.m_Blocks < 1 || f.m_Blocks > TRACK_TYPE_TILES_MAX)
            return false;
        // The index needs no test: the field is a uint8_t and the array has 256 entries. The same
        // goes for the mirror below.
        const TrackTypeFacts& a = TRACK_TYPE_FACTS[f.m_Alternative];
        // The copy must be as long as the original and must be its own alternative, so that one
        // lookup is enough and chains cannot form. Type 42 passes with 85: both have 4 tiles and
        // 85 names itself. If 85 named a third type, row 42 would fail.
        if (a.m_Blocks != f.m_Blocks || (f.m_Alternative != t && a.m_Alternative != f.m_Alternative))
            return false;
        // For a type that is its own mirror this is the same row again, and both tests below hold
        // without a special case.
        const TrackTypeFacts& m = TRACK_TYPE_FACTS[f.m_Mirror];
        // The mirror has to point back, so mirroring twice gives the original piece: 133 names 134
        // and 134 names 133. Equal lengths let a design be mirrored without its pieces gaining or
        // losing tiles.
        if (m.m_Mirror != t || m.m_Blocks != f.m_Blocks)
            return false;
        // The negative value has to be dealt with before the reverse is used as an index further
        // down.
        if (f.m_Reverse < 0) {
            // Without a reverse the shift and the tile rule have no meaning, so they must hold
            // their neutral values. That makes track_type_reverse_map give the empty map for such
            // a type, even for one of several tiles like the S-bend 38.
            if (f.m_ReverseShift != 0 || f.m_ReverseTiles != TRACK_TILES_SAME)
                return false;
            // Moves on to the next type, as the remaining tests all read the reverse's row.
            continue;
        }
        // The field is wide enough for numbers beyond the table. Such an index would make the
        // evaluation at compile time invalid, so a reverse of 256 or more stops the build here and
        // does not read past the array.
        const TrackTypeFacts& r = TRACK_TYPE_FACTS[f.m_Reverse];
        // Turning there and back must add up to whole turns. Type 16 has shift 1, so its reverse
        // 17 needs (4 - 1) & 3 = 3. For shift 0 the mask turns 4 back into 0, so both ends of a
        // pair like 56 and 57 hold 0. The last condition keeps the shift within the four
        // directions.
        if (r.m_Reverse != t || r.m_Blocks != f.m_Blocks || r.m_ReverseShift != ((4 - f.m_ReverseShift) & 3) ||
            f.m_ReverseShift > 3)
            return false;
        // Built by the same function the callers use, so the check covers the maps as they are
        // handed out, including those worked out for REVERSED.
        const TrackTileMap there = track_type_reverse_map(t);
        // The map of the reverse type, taken from its own row. For type 133 the way there is
        // M5_INVERSE and this one, from type 136, is M5.
        const TrackTileMap back = track_type_reverse_map(f.m_Reverse);
        // Sends each tile over and back and expects it where it began: for type 133 tile 1 goes to
        // 3, and M5 at 3 gives 1. The target is compared with the other map's count first, so an
        // unfilled entry is never read as tile 0. Passing also proves that no two tiles share a
        // target. Empty maps skip the loop and are left to the next test.
        for (int s = 0; s < there.m_Count; ++s)
            if (there.m_Tiles[s] >= back.m_Count || back.m_Tiles[there.m_Tiles[s]] != s)
                return false;
        // The map must cover the piece exactly. Type 42 has 4 tiles and M4 has 4 entries; M7 there
        // would fail. A piece of several tiles marked SAME gives 0 and fails, and so does a
        // one-tile piece marked REVERSED, which gives 1 where 0 is expected. This closes the gap
        // left by the loop above, which accepts an empty map.
        if (f.m_ReverseTiles >= TRACK_TILES_KINDS ||
            track_type_reverse_map(t).m_Count != (f.m_Blocks > 1 ? f.m_Blocks : 0))
            return false;
    }
    // Reached only when no row has failed.
    return true;
}

}  // namespace track_type_detail

// Evaluated in every source file that includes this header, so a bad row stops the build before it
// can reach a painter or a saved design. The message does not say which row failed. Changing a
// mirror or a reverse takes edits to both rows of the pair, and to their old partners, before it
// compiles again. The rows are only compared with one another: whether a shift or a tile order
// fits the actual piece is beyond this check.
static_assert(track_type_detail::table_holds(),
              "each row in its place; mirror and reverse go both ways between types of as many tiles; the maps there "
              "and back inverse; a copy as long as its original");
