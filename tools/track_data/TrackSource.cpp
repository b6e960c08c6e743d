/*
 * Builds, on first use, a table of source rows for each track set and type, and hands out pointers
 * into it. Constant tables give the ends, heights, marks and printed tile footprints; make_sources
 * copies them into the standard rows and then adds shape, size, side and special values type by
 * type. The order of its steps matters: the alternative copies are taken from finished standard
 * rows, the flat-ride set is copied from the result, and the types the flat-ride set owns are
 * reset before they get their own footprints. Rows keep pointers to the footprint tables, so these
 * must live as long as the program.
 */
#include "tools/track_data/TrackSource.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/rides/track_data.h"

namespace {

// Slopes and banks are all plain uint8_t, so the compiler does not notice one used in place of the
// other. In STANDARD the slope names belong in the third and fourth columns and the bank names in
// the fifth and sixth.
constexpr uint8_t F = TRACK_SLOPE_FLAT;
constexpr uint8_t GU = TRACK_SLOPE_GENTLE_UP;
constexpr uint8_t SU = TRACK_SLOPE_STEEP_UP;
constexpr uint8_t GD = TRACK_SLOPE_GENTLE_DOWN;
constexpr uint8_t SD = TRACK_SLOPE_STEEP_DOWN;
constexpr uint8_t VU = TRACK_SLOPE_VERTICAL_UP;
constexpr uint8_t VD = TRACK_SLOPE_VERTICAL_DOWN;
constexpr uint8_t N = TRACK_BANK_NONE;
constexpr uint8_t L = TRACK_BANK_LEFT;
constexpr uint8_t R = TRACK_BANK_RIGHT;
constexpr uint8_t U = TRACK_BANK_UPSIDE_DOWN;

// Puts two marks on a row at once. The rows that carry it have an upside-down bank at one end or
// both, except 40, 41, 199 and 200, which go over and come back upright within the piece.
constexpr uint16_t BIG = TRACK_MARK_LARGE | TRACK_MARK_INVERSION;
constexpr uint16_t HELIX = TRACK_MARK_HELIX;

// Special pieces of one ride type only.
constexpr uint8_t only(int ride_type) { return uint8_t(128 + ride_type); }

// Text ids of the special-piece names: brakes and booster, and the run TRACK_SPECIAL_NAME of the
// texts for every other piece the special-piece list offers (an unnamed one showed an empty row).
constexpr uint16_t TEXT_BRAKES = 1763;
constexpr uint16_t TEXT_BOOSTER = 1673;
// The name numbers below are added to this id: type 38 has name 1 and so gets text 2601.
constexpr uint16_t TEXT_TRACK_SPECIAL_NAME = 2600;
struct SpecialName {
    uint8_t m_Type;
    uint8_t m_Name;  // within TRACK_SPECIAL_NAME
};
// Types may share a name: 52 and 54 both use 5, and 207, 253 and 255 all use 65. The order of
// entries has no effect, as each writes the row of its own type. Types 99 and 100 stay out of the
// list, because the loop over it runs after their brake and booster texts are set and would
// replace them.
constexpr SpecialName SPECIAL_NAMES[] = {
    {1, 0},    {38, 1},   {39, 2},   {40, 3},   {41, 4},   {52, 5},   {53, 6},   {54, 5},   {55, 6},   {56, 7},
    {57, 8},   {58, 9},   {59, 10},  {60, 9},   {61, 10},  {66, 11},  {67, 12},  {87, 13},  {88, 14},  {89, 15},
    {90, 16},  {91, 17},  {92, 18},  {93, 19},  {94, 20},  {102, 21}, {103, 22}, {104, 23}, {105, 24}, {106, 25},
    {107, 26}, {108, 27}, {109, 28}, {112, 29}, {113, 30}, {114, 31}, {117, 32}, {120, 33}, {123, 34}, {124, 35},
    {125, 36}, {132, 37}, {172, 38}, {173, 39}, {174, 40}, {175, 41}, {176, 40}, {177, 41}, {182, 42}, {183, 43},
    {184, 44}, {185, 45}, {186, 46}, {187, 47}, {188, 48}, {189, 49}, {190, 50}, {191, 7},  {192, 8},  {193, 51},
    {194, 52}, {195, 53}, {196, 54}, {197, 55}, {198, 56}, {199, 57}, {200, 58}, {201, 59}, {202, 60}, {203, 61},
    {204, 62}, {205, 63}, {206, 64}, {207, 65}, {208, 66}, {209, 67}, {210, 68}, {211, 69}, {212, 70}, {213, 71},
    {214, 72}, {215, 73}, {216, 74}, {253, 65}, {254, 64}, {255, 65},
};

// One line of STANDARD. The lines are positional brace lists, so the members must stay in the
// order of the columns; exchanging two of the uint8_t members would still compile.
struct Declared {
    uint8_t m_Type;
    // Signed, with falling pieces negative. The values run from -280 (185, 186) to 280 (183, 184),
    // more than eight bits can hold.
    int16_t m_Height;
    uint8_t m_EntrySlope, m_ExitSlope, m_EntryBank, m_ExitBank;
    // Plain groups in the table go up to 54, which leaves 128 and above to only(): only(67) is
    // stored as 195. Ride types above 127 would not fit, since the sum wraps in a uint8_t.
    uint8_t m_Group;
    uint16_t m_Marks;
};

// The numbering of track types, standard set: type, height, entry slope, exit slope, entry
// bank, exit bank, group, marks (the block counts are the track types', track_types.h).
constexpr Declared STANDARD[] = {
    {0, 0, F, F, N, N, 0, 0},
    {1, 0, F, F, N, N, 2, 0},
    {2, 0, F, F, N, N, 0, 0},
    {3, 0, F, F, N, N, 0, 0},
    {4, 16, GU, GU, N, N, 0, 0},
    {5, 64, SU, SU, N, N, 0, 0},
    {6, 8, F, GU, N, N, 0, 0},
    {7, 32, GU, SU, N, N, 0, 0},
    {8, 32, SU, GU, N, N, 0, 0},
    {9, 8, GU, F, N, N, 0, 0},
    {10, -16, GD, GD, N, N, 0, 0},
    {11, -64, SD, SD, N, N, 0, 0},
    {12, -8, F, GD, N, N, 0, 0},
    {13, -32, GD, SD, N, N, 0, 0},
    {14, -32, SD, GD, N, N, 0, 0},
    {15, -8, GD, F, N, N, 0, 0},
    {16, 0, F, F, N, N, 0, 0},
    {17, 0, F, F, N, N, 0, 0},
    {18, 0, F, F, N, L, 0, 0},
    {19, 0, F, F, N, R, 0, 0},
    {20, 0, F, F, L, N, 0, 0},
    {21, 0, F, F, R, N, 0, 0},
    {22, 0, F, F, L, L, 0, 0},
    {23, 0, F, F, R, R, 0, 0},
    {24, 8, F, GU, L, N, 0, 0},
    {25, 8, F, GU, R, N, 0, 0},
    {26, 8, GU, F, N, L, 0, 0},
    {27, 8, GU, F, N, R, 0, 0},
    {28, -8, F, GD, L, N, 0, 0},
    {29, -8, F, GD, R, N, 0, 0},
    {30, -8, GD, F, N, L, 0, 0},
    {31, -8, GD, F, N, R, 0, 0},
    {32, 0, F, F, L, L, 0, 0},
    {33, 0, F, F, R, R, 0, 0},
    {34, 64, GU, GU, N, N, 0, 0},
    {35, 64, GU, GU, N, N, 0, 0},
    {36, -64, GD, GD, N, N, 0, 0},
    {37, -64, GD, GD, N, N, 0, 0},
    {38, 0, F, F, N, N, 13, 0},
    {39, 0, F, F, N, N, 13, 0},
    {40, 0, GU, GD, N, N, 7, BIG},
    {41, 0, GU, GD, N, N, 7, BIG},
    {42, 0, F, F, N, N, 0, 0},
    {43, 0, F, F, N, N, 0, 0},
    {44, 0, F, F, L, L, 0, 0},
    {45, 0, F, F, R, R, 0, 0},
    {46, 32, GU, GU, N, N, 0, 0},
    {47, 32, GU, GU, N, N, 0, 0},
    {48, -32, GD, GD, N, N, 0, 0},
    {49, -32, GD, GD, N, N, 0, 0},
    {50, 0, F, F, N, N, 0, 0},
    {51, 0, F, F, N, N, 0, 0},
    {52, 16, F, F, N, U, 17, BIG},
    {53, 16, F, F, N, U, 17, BIG},
    {54, -16, F, F, U, N, 17, BIG},
    {55, -16, F, F, U, N, 17, BIG},
    {56, 152, GU, F, N, U, 18, BIG},
    {57, -152, F, GD, U, N, 18, BIG},
    {58, 80, F, F, N, U, 19, BIG},
    {59, 80, F, F, N, U, 19, BIG},
    {60, -80, F, F, U, N, 19, BIG},
    {61, -80, F, F, U, N, 19, BIG},
    {62, 24, F, SU, N, N, 0, 0},
    {63, 24, SU, F, N, N, 0, 0},
    {64, -24, F, SD, N, N, 0, 0},
    {65, -24, SD, F, N, N, 0, 0},
    {66, 96, F, VU, N, N, 20, 0},
    {67, 32, VU, VU, N, N, 20, 0},
    // 68 to 86: filled from the pieces they stand for (below).
    {87, 16, F, F, L, L, 21, HELIX},
    {88, 16, F, F, R, R, 21, HELIX},
    {89, -16, F, F, L, L, 21, HELIX},
    {90, -16, F, F, R, R, 21, HELIX},
    {91, 16, F, F, L, L, 21, HELIX},
    {92, 16, F, F, R, R, 21, HELIX},
    {93, -16, F, F, L, L, 21, HELIX},
    {94, -16, F, F, R, R, 21, HELIX},
    {95, 64, SU, SU, N, N, 0, 0},
    {96, 64, SU, SU, N, N, 0, 0},
    {97, -64, SD, SD, N, N, 0, 0},
    {98, -64, SD, SD, N, N, 0, 0},
    {99, 0, F, F, N, N, 24, 0},
    {100, 0, F, F, N, N, 47, 0},
    {101, 0, F, F, N, N, 0, 0},
    {102, 16, F, F, L, L, 22, HELIX},
    {103, 16, F, F, R, R, 22, HELIX},
    {104, -16, F, F, L, L, 22, HELIX},
    {105, -16, F, F, R, R, 22, HELIX},
    {106, 16, F, F, N, N, 23, HELIX},
    {107, 16, F, F, N, N, 23, HELIX},
    {108, -16, F, F, N, N, 23, HELIX},
    {109, -16, F, F, N, N, 23, HELIX},
    {110, 16, GU, GU, L, L, 0, 0},
    {111, 16, GU, GU, R, R, 0, 0},
    {112, 0, F, F, N, N, only(24), 0},
    {113, 0, F, F, N, N, 52, 0},
    {114, 0, F, F, N, N, 26, 0},
    {115, -16, GD, GD, L, L, 0, 0},
    {116, -16, GD, GD, R, R, 0, 0},
    {117, 0, F, F, N, N, 27, 0},
    {118, 88, F, SU, N, N, 0, 0},
    {119, 88, SU, F, N, N, 0, 0},
    {120, 0, F, F, N, N, only(24), 0},
    {121, -88, SD, F, N, N, 0, 0},
    {122, -88, F, SD, N, N, 0, 0},
    {123, -96, GU, SD, N, N, 43, 0},
    {124, 240, F, VU, N, N, 36, 0},
    {125, 80, VU, VU, N, N, 36, 0},
    {126, 32, VU, VU, N, N, 0, 0},
    {127, -32, VD, VD, N, N, 0, 0},
    {128, 56, SU, VU, N, N, 0, 0},
    {129, -56, VD, SD, N, N, 0, 0},
    {130, 56, VU, SU, N, N, 0, 0},
    {131, -56, SD, VD, N, N, 0, 0},
    {132, -24, F, SD, N, N, only(44), 0},
    {133, 0, F, F, N, N, 0, 0},
    {134, 0, F, F, N, N, 0, 0},
    {135, 0, F, F, N, N, 0, 0},
    {136, 0, F, F, N, N, 0, 0},
    {137, 0, F, F, L, L, 0, 0},
    {138, 0, F, F, R, R, 0, 0},
    {139, 0, F, F, L, L, 0, 0},
    {140, 0, F, F, R, R, 0, 0},
    {141, 0, F, F, N, N, 0, 0},
    {142, 16, GU, GU, N, N, 0, 0},
    {143, 64, SU, SU, N, N, 0, 0},
    {144, 8, F, GU, N, N, 0, 0},
    {145, 32, GU, SU, N, N, 0, 0},
    {146, 32, SU, GU, N, N, 0, 0},
    {147, 8, GU, F, N, N, 0, 0},
    {148, -16, GD, GD, N, N, 0, 0},
    {149, -64, SD, SD, N, N, 0, 0},
    {150, -8, F, GD, N, N, 0, 0},
    {151, -32, GD, SD, N, N, 0, 0},
    {152, -32, SD, GD, N, N, 0, 0},
    {153, -8, GD, F, N, N, 0, 0},
    {154, 24, F, SU, N, N, 0, 0},
    {155, 24, SU, F, N, N, 0, 0},
    {156, -24, F, SD, N, N, 0, 0},
    {157, -24, SD, F, N, N, 0, 0},
    {158, 0, F, F, N, L, 0, 0},
    {159, 0, F, F, N, R, 0, 0},
    {160, 0, F, F, L, N, 0, 0},
    {161, 0, F, F, R, N, 0, 0},
    {162, 8, F, GU, L, N, 0, 0},
    {163, 8, F, GU, R, N, 0, 0},
    {164, 8, GU, F, N, L, 0, 0},
    {165, 8, GU, F, N, R, 0, 0},
    {166, -8, F, GD, L, N, 0, 0},
    {167, -8, F, GD, R, N, 0, 0},
    {168, -8, GD, F, N, L, 0, 0},
    {169, -8, GD, F, N, R, 0, 0},
    {170, 0, F, F, L, L, 0, 0},
    {171, 0, F, F, R, R, 0, 0},
    {172, 0, F, F, N, N, 33, 0},
    {173, 0, F, F, N, N, 46, 0},
    {174, 32, F, F, N, U, 29, BIG},
    {175, 32, F, F, N, U, 29, BIG},
    {176, -32, F, F, U, N, 29, BIG},
    {177, -32, F, F, U, N, 29, BIG},
    {178, 24, F, GU, L, N, 0, 0},
    {179, 24, F, GU, R, N, 0, 0},
    {180, -24, GD, F, N, L, 0, 0},
    {181, -24, GD, F, N, R, 0, 0},
    {182, 16, GU, GU, N, N, 30, 0},
    {183, 280, GU, F, N, U, 31, BIG},
    {184, 280, GU, F, N, U, 31, BIG},
    {185, -280, F, GD, U, N, 31, BIG},
    {186, -280, F, GD, U, N, 31, BIG},
    {187, -16, F, F, N, U, 48, BIG},
    {188, -16, F, F, N, U, 48, BIG},
    {189, 16, F, F, N, U, 49, BIG},
    {190, 16, F, F, N, U, 49, BIG},
    {191, 120, GU, F, N, U, 53, BIG},
    {192, -120, F, GD, U, U, 54, BIG},
    {193, 48, F, F, N, U, only(62), BIG},
    {194, 48, F, F, N, U, only(62), BIG},
    {195, -48, F, F, N, U, only(64), BIG},
    {196, -48, F, F, N, U, only(64), BIG},
    {197, 32, F, F, N, N, only(66), 0},
    {198, -32, F, F, N, N, only(66), 0},
    {199, 0, F, F, N, N, 34, BIG},
    {200, 0, F, F, N, N, 34, BIG},
    {201, 0, F, F, N, N, only(67), 0},
    {202, 0, F, F, N, N, only(67), 0},
    {203, 0, F, F, N, N, only(67), 0},
    {204, 0, F, F, N, N, only(67), 0},
    {205, 0, F, F, N, N, only(67), 0},
    {206, -96, F, VD, N, U, 51, BIG},
    {207, 128, VU, F, N, U, 45, BIG},
    {208, -128, F, VD, U, N, 45, BIG},
    {209, 16, F, F, N, N, 44, 0},
    {210, 16, F, F, N, N, 44, 0},
    {211, 0, F, F, N, N, 35, 0},
    {212, 0, F, F, N, N, 35, 0},
    {213, 0, VU, VD, N, N, 37, 0},
    {214, -80, VD, VD, N, N, 37, 0},
    {215, -240, VD, F, N, N, 37, 0},
    {216, 0, F, F, N, N, 38, 0},
    {217, 32, GU, GU, L, L, 0, 0},
    {218, 32, GU, GU, R, R, 0, 0},
    {219, -32, GD, GD, L, L, 0, 0},
    {220, -32, GD, GD, R, R, 0, 0},
    {221, 64, GU, GU, L, L, 0, 0},
    {222, 64, GU, GU, R, R, 0, 0},
    {223, -64, GD, GD, L, L, 0, 0},
    {224, -64, GD, GD, R, R, 0, 0},
    {225, 16, GU, GU, N, L, 0, 0},
    {226, 16, GU, GU, N, R, 0, 0},
    {227, 16, GU, GU, L, N, 0, 0},
    {228, 16, GU, GU, R, N, 0, 0},
    {229, -16, GD, GD, N, L, 0, 0},
    {230, -16, GD, GD, N, R, 0, 0},
    {231, -16, GD, GD, L, N, 0, 0},
    {232, -16, GD, GD, R, N, 0, 0},
    {233, 8, F, GU, L, L, 0, 0},
    {234, 8, F, GU, R, R, 0, 0},
    {235, 8, GU, F, L, L, 0, 0},
    {236, 8, GU, F, R, R, 0, 0},
    {237, -8, F, GD, L, L, 0, 0},
    {238, -8, F, GD, R, R, 0, 0},
    {239, -8, GD, F, L, L, 0, 0},
    {240, -8, GD, F, R, R, 0, 0},
    {241, 8, F, GU, N, L, 0, 0},
    {242, 8, F, GU, N, R, 0, 0},
    {243, 8, GU, F, L, N, 0, 0},
    {244, 8, GU, F, R, N, 0, 0},
    {245, -8, F, GD, N, L, 0, 0},
    {246, -8, F, GD, N, R, 0, 0},
    {247, -8, GD, F, L, N, 0, 0},
    {248, -8, GD, F, R, N, 0, 0},
    {249, 96, VU, VU, N, N, 0, 0},
    {250, 96, VU, VU, N, N, 0, 0},
    {251, -96, VD, VD, N, N, 0, 0},
    {252, -96, VD, VD, N, N, 0, 0},
    {253, 96, VU, F, N, U, 50, BIG},
    {254, -128, F, VD, N, U, 50, BIG},
    {255, 128, VU, F, N, U, 51, BIG},
};

// The flat-ride set differs at these types; 118 and 121 are single tiles, the others are
// footprints of 4, 5, 8, 9 or 16 tiles whose rows come with the rides that build them.
constexpr uint8_t FLAT_RIDE_OWN[] = {66,  95,  110, 111, 113, 115, 116, 118, 119, 121, 122, 123,
                                     127, 129, 173, 187, 188, 189, 190, 191, 192, 206, 207, 208};

// ---- Printed footprints ----

using Given = TrackGivenBlock;

// Seven-tile quarter turns rising 64 (right; the left ones mirror them) and falling 64,
// whose origin is their lower end.
constexpr Given RISING_TURN_3[] = {{0, 0, 0},     {0, 32, 16},   {-32, 0, 16}, {-32, 32, 24},
                                   {-32, 64, 48}, {-64, 32, 32}, {-64, 64, 48}};
// The heights are those of RISING_TURN_3 read from its far end: tile (x, y) here has the height of
// tile (y - 64, x + 64) there. The entry tile (0, 0) thus takes the 48 of (-64, 64), and the exit
// tile (-64, 64) takes the 0 of (0, 0). A change to one table needs the matching change in the
// other.
constexpr Given FALLING_TURN_3[] = {{0, 0, 48},    {0, 32, 48},   {-32, 0, 32}, {-32, 32, 24},
                                    {-32, 64, 16}, {-64, 32, 16}, {-64, 64, 0}};
// Four-tile quarter turns: level, rising 32 and falling 32 (right; the left ones mirror them).
constexpr Given LEVEL_TURN_2[] = {{0, 0, 0}, {0, 32, 0}, {-32, 0, 0}, {-32, 32, 0}};
constexpr Given RISING_TURN_2[] = {{0, 0, 0}, {0, 32, 16}, {-32, 0, 16}, {-32, 32, 16}};
// Again the rising table from the other end, so the one tile at height 0 is the exit tile (-32,
// 32) and no longer the entry tile.
constexpr Given FALLING_TURN_2[] = {{0, 0, 16}, {0, 32, 16}, {-32, 0, 16}, {-32, 32, 0}};

// Half helices of two quarter turns rising 16 (right; the left ones mirror them), the
// second quarter a step higher; the falling ones stand on their lower end.
constexpr Given SMALL_HELIX_UP[] = {{0, 0, 0},    {0, 32, 0}, {-32, 0, 0},  {-32, 32, 0},
                                    {-32, 64, 8}, {0, 64, 8}, {-32, 96, 8}, {0, 96, 8}};
// Same tiles in the same order as SMALL_HELIX_UP with 0 and 8 exchanged, as the higher quarter now
// comes first.
constexpr Given SMALL_HELIX_DOWN[] = {{0, 0, 8},    {0, 32, 8}, {-32, 0, 8},  {-32, 32, 8},
                                      {-32, 64, 0}, {0, 64, 0}, {-32, 96, 0}, {0, 96, 0}};
// Two seven-tile quarters, the first seven blocks at 0 and the last seven at 8. With 14 blocks
// this is close to the 16 a piece may have.
constexpr Given LARGE_HELIX_UP[] = {{0, 0, 0},     {0, 32, 0},   {-32, 0, 0},   {-32, 32, 0}, {-32, 64, 0},
                                    {-64, 32, 0},  {-64, 64, 0}, {-64, 96, 8},  {-32, 96, 8}, {-64, 128, 8},
                                    {-32, 128, 8}, {0, 128, 8},  {-32, 160, 8}, {0, 160, 8}};
constexpr Given LARGE_HELIX_DOWN[] = {{0, 0, 8},     {0, 32, 8},   {-32, 0, 8},   {-32, 32, 8}, {-32, 64, 8},
                                      {-64, 32, 8},  {-64, 64, 8}, {-64, 96, 0},  {-32, 96, 0}, {-64, 128, 0},
                                      {-32, 128, 0}, {0, 128, 0},  {-32, 160, 0}, {0, 160, 0}};
// Quarter helices over 3 x 3 (right), all blocks at the origin's height.
constexpr Given QUARTER_HELIX[] = {{0, 0, 0},    {0, 32, 0},   {-32, 0, 0}, {-32, 32, 0},
                                   {-32, 64, 0}, {-64, 32, 0}, {-64, 64, 0}};

// Five-tile turns between straight and diagonal (left; the right ones mirror them), and
// the diagonal 2 x 2 layout.
constexpr Given TO_DIAGONAL_LEFT[] = {{0, 0, 0}, {-32, 0, 0}, {-32, -32, 0}, {-64, 0, 0}, {-64, -32, 0}};
constexpr Given FROM_DIAGONAL_LEFT[] = {{0, 0, 0}, {-32, 0, 0}, {0, 32, 0}, {-32, 32, 0}, {-64, 32, 0}};
// Not the mirror image of FROM_DIAGONAL_LEFT. Both pieces start on the diagonal 2 x 2 layout,
// which lies on the +y side of the origin whichever way the piece then turns, so the two tables
// share those four tiles and differ in the fifth: (-64, 32) for left, (-32, 64) for right.
constexpr Given FROM_DIAGONAL_RIGHT[] = {{0, 0, 0}, {0, 32, 0}, {-32, 0, 0}, {-32, 32, 0}, {-32, 64, 0}};

// Loops and inversions (left; the right ones mirror them).
constexpr Given LOOP_LEFT[] = {{0, 0, 0},   {-32, 0, 16},  {-64, 0, 32},  {-32, 0, 120}, {-32, -32, 120},
                               {0, 0, 120}, {0, -32, 120}, {32, -32, 32}, {0, -32, 16},  {-32, -32, 0}};
// All tiles lie on the line y = 0, so mirroring would change nothing and the left and right twists
// use the same table.
constexpr Given TWIST_UP[] = {{0, 0, 0}, {-32, 0, 0}, {-64, 0, 16}};
// TWIST_UP from its far end, with the climb of 16 taken off: 16, 0, 0 becomes 0, -16, -16. Here
// the origin is the higher end, unlike in the falling turns above.
constexpr Given TWIST_DOWN[] = {{0, 0, 0}, {-32, 0, -16}, {-64, 0, -16}};
// Tile (-32, 0) is listed twice, at 16 on the way out and at 120 where the track comes back over
// itself. A tile may therefore repeat within a footprint as long as the heights differ.
constexpr Given HALF_LOOP_UP[] = {{0, 0, 0}, {-32, 0, 16}, {-64, 0, 32}, {-32, 0, 120}};
// HALF_LOOP_UP backwards, less the 152 that type 56 climbs: 120, 32, 16, 0 become -32, -120, -136,
// -152. The x values move by 32 so that the entry tile is the origin.
constexpr Given HALF_LOOP_DOWN[] = {{0, 0, -32}, {-32, 0, -120}, {0, 0, -136}, {32, 0, -152}};
constexpr Given CORKSCREW_UP_LEFT[] = {{0, 0, 0}, {-32, 0, 24}, {-32, -32, 48}};
// CORKSCREW_UP_LEFT backwards, less its climb of 80: 48, 24, 0 become -32, -56, -80.
constexpr Given CORKSCREW_DOWN_LEFT[] = {{0, 0, -32}, {-32, 0, -56}, {-32, -32, -80}};
// The dive onto a column two tiles on: its first tile and the exit mark beyond the column.
constexpr Given DIVE_UPSIDE_DOWN[] = {
    {0, 0, -32}, {-32, 0, TRACK_GIVEN_BY_RULE}, {-64, 0, TRACK_GIVEN_BY_RULE}, {-96, 0, -128}};
// The tower base: the column on the centre, the platform around it.
constexpr Given TOWER_BASE[] = {{0, 0, 0},  {-32, -32, 0}, {-32, 0, 0}, {-32, 32, 0}, {0, -32, 0},
                                {0, 32, 0}, {32, -32, 0},  {32, 32, 0}, {32, 0, 0}};

// Flat-ride footprints, as their painters place the tiles: rows of four (x 0, -64, -32, +32)
// and five, a 2 x 2 square, a 3 x 3 square about the centre and a 4 x 4 square.
constexpr Given ROW_OF_FOUR[] = {{0, 0, 0}, {-64, 0, 0}, {-32, 0, 0}, {32, 0, 0}};
constexpr Given ROW_OF_FIVE[] = {{0, 0, 0}, {-64, 0, 0}, {-32, 0, 0}, {32, 0, 0}, {64, 0, 0}};
constexpr Given SQUARE_OF_FOUR[] = {{0, 0, 0}, {0, 32, 0}, {32, 0, 0}, {32, 32, 0}};
// Numbers the tiles of a four-wide square row by row: the quotient by 4 steps x and the remainder
// steps y, 32 units each. Tile 6 is at (32, 64) and tile 15 at (96, 96).
constexpr Given square_tile(int s) { return {int16_t((s / 4) * 32), int16_t((s % 4) * 32), 0}; }
constexpr Given SQUARE_OF_SIXTEEN[] = {square_tile(0),  square_tile(1),  square_tile(2),  square_tile(3),
                                       square_tile(4),  square_tile(5),  square_tile(6),  square_tile(7),
                                       square_tile(8),  square_tile(9),  square_tile(10), square_tile(11),
                                       square_tile(12), square_tile(13), square_tile(14), square_tile(15)};

// A right-hand footprint and its mirror image, for the left-hand piece.
struct Mirrored {
    // Has room for the largest footprint; entries from m_Count on are filler and must not be read
    // as tiles.
    std::array<Given, TRACK_BLOCK_MAX> m_Blocks{};
    uint8_t m_Count = 0;
};

// Flips a footprint about the line y = 0. The parameter's name notwithstanding, it serves both
// ways: some tables below are written left-handed and give their right-hand piece here. A table
// longer than TRACK_BLOCK_MAX stops the compilation, because the results are constexpr and an
// out-of-range write is not allowed in a constant expression.
template <size_t N>
constexpr Mirrored mirrored(const Given (&right)[N]) {
    Mirrored m;
    // Order and heights are kept, so block i of the left piece corresponds to block i of the right
    // one: {-32, 64, 48} turns into {-32, -64, 48}. The cast is needed because negation gives an
    // int, which a braced list will not narrow by itself.
    for (size_t i = 0; i < N; i++)
        m.m_Blocks[i] = {right[i].m_X, int16_t(-right[i].m_Y), right[i].m_Z};
    m.m_Count = uint8_t(N);
    return m;
}

constexpr Mirrored RISING_TURN_3_LEFT = mirrored(RISING_TURN_3);
constexpr Mirrored FALLING_TURN_3_LEFT = mirrored(FALLING_TURN_3);
constexpr Mirrored LEVEL_TURN_2_LEFT = mirrored(LEVEL_TURN_2);
constexpr Mirrored RISING_TURN_2_LEFT = mirrored(RISING_TURN_2);
constexpr Mirrored FALLING_TURN_2_LEFT = mirrored(FALLING_TURN_2);
constexpr Mirrored SMALL_HELIX_UP_LEFT = mirrored(SMALL_HELIX_UP);
constexpr Mirrored SMALL_HELIX_DOWN_LEFT = mirrored(SMALL_HELIX_DOWN);
constexpr Mirrored LARGE_HELIX_UP_LEFT = mirrored(LARGE_HELIX_UP);
constexpr Mirrored LARGE_HELIX_DOWN_LEFT = mirrored(LARGE_HELIX_DOWN);
constexpr Mirrored QUARTER_HELIX_LEFT = mirrored(QUARTER_HELIX);
// From here on the source tables are the left-hand ones, so the mirrored result belongs to the
// right-hand piece.
constexpr Mirrored TO_DIAGONAL_RIGHT = mirrored(TO_DIAGONAL_LEFT);
constexpr Mirrored LOOP_RIGHT = mirrored(LOOP_LEFT);
constexpr Mirrored CORKSCREW_UP_RIGHT = mirrored(CORKSCREW_UP_LEFT);
constexpr Mirrored CORKSCREW_DOWN_RIGHT = mirrored(CORKSCREW_DOWN_LEFT);

// The diagonal layout at one height, the piece's lowest.
constexpr Given diagonal_block(int index, int z) {
    // Bit 1 of the index picks x and bit 0 picks y, so indices 0 to 3 give (0, 0), (0, 32), (-32,
    // 0) and (-32, 32). The z is the same for the four tiles of a piece.
    return {int16_t(index >= 2 ? -32 : 0), int16_t(index & 1 ? 32 : 0), int16_t(z)};
}
// Serves level and rising diagonals alike, because a rising piece has its lowest point at the
// entry, at height 0.
constexpr Given DIAGONAL_LEVEL[] = {diagonal_block(0, 0), diagonal_block(1, 0), diagonal_block(2, 0),
                                    diagonal_block(3, 0)};
constexpr Given DIAGONAL_DOWN_8[] = {diagonal_block(0, -8), diagonal_block(1, -8), diagonal_block(2, -8),
                                     diagonal_block(3, -8)};
constexpr Given DIAGONAL_DOWN_16[] = {diagonal_block(0, -16), diagonal_block(1, -16), diagonal_block(2, -16),
                                      diagonal_block(3, -16)};
constexpr Given DIAGONAL_DOWN_24[] = {diagonal_block(0, -24), diagonal_block(1, -24), diagonal_block(2, -24),
                                      diagonal_block(3, -24)};
constexpr Given DIAGONAL_DOWN_32[] = {diagonal_block(0, -32), diagonal_block(1, -32), diagonal_block(2, -32),
                                      diagonal_block(3, -32)};
constexpr Given DIAGONAL_DOWN_64[] = {diagonal_block(0, -64), diagonal_block(1, -64), diagonal_block(2, -64),
                                      diagonal_block(3, -64)};

// Stores a pointer to the table and its length, not the tiles themselves, so the array passed in
// must have static lifetime. The length comes from the array type and cannot drift from the table.
template <size_t N>
void give(TrackSourceRow& row, const Given (&blocks)[N]) {
    row.m_Footprint = blocks;
    row.m_FootprintCount = uint8_t(N);
}

// The row ends up pointing inside `blocks`. A const reference would also bind to a temporary, as
// in give(row, mirrored(...)), and leave the row with a dangling pointer, so pass one of the named
// constants above.
void give(TrackSourceRow& row, const Mirrored& blocks) {
    row.m_Footprint = blocks.m_Blocks.data();
    row.m_FootprintCount = blocks.m_Count;
}

// The rows of both sets, indexed by set and then type. Each set has TRACK_TYPE_COUNT places,
// though the flat-ride set is filled just up to TRACK_FLAT_RIDE_TYPE_COUNT.
struct Sources {
    std::array<TrackSourceRow, TRACK_TYPE_COUNT> m_Rows[TRACK_SET_COUNT];
};

// Changes these three fields and leaves the rest of the row alone. What `size` measures depends on
// the shape: for a turn it is the radius in units, for a straight or a twist the length in tiles.
// `side` is -1 for left, +1 for right and 0 for pieces without a hand.
void set_shape(TrackSourceRow& row, uint8_t shape, int size, int side) {
    row.m_Shape = shape;
    row.m_Size = int16_t(size);
    row.m_Side = int8_t(side);
}

// Fills both sets from scratch. Later steps overwrite or copy what earlier ones wrote, so a new
// setting for a standard type belongs before the alternative copies; placed after them, it would
// be missing from the alternative piece and perhaps from the flat-ride set.
Sources make_sources() {
    Sources sources;
    std::array<TrackSourceRow, TRACK_TYPE_COUNT>& standard = sources.m_Rows[TRACK_SET_STANDARD];
    // Rows are placed by their declared type and not by position, so the gap from 68 to 86 does no
    // harm; those rows keep their default values until the alternative copies are made.
    for (const Declared& d : STANDARD) {
        TrackSourceRow& row = standard[d.m_Type];
        row.m_Set = TRACK_SET_STANDARD;
        row.m_Type = d.m_Type;
        row.m_Blocks = TRACK_TYPE_FACTS[d.m_Type].m_Blocks;
        row.m_Height = d.m_Height;
        row.m_EntrySlope = d.m_EntrySlope;
        row.m_ExitSlope = d.m_ExitSlope;
        row.m_EntryBank = d.m_EntryBank;
        row.m_ExitBank = d.m_ExitBank;
        row.m_Group = d.m_Group;
        row.m_Marks = d.m_Marks;
    }

    // ---- Straights, slopes and banks ----
    for (int type : {0, 1, 2, 3, 99, 100, 216, 182})
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);
    for (int type = 4; type <= 15; type++)
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);
    // 22 and 23 lie in the middle of this range but are banked quarter turns, shaped further down.
    for (int type = 18; type <= 33; type++)
        if (type != 22 && type != 23)
            set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);
    for (int type : {110, 111, 115, 116})
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);
    for (int type = 225; type <= 248; type++)
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);

    // ---- Turns: left first, rising before falling ----
    auto turn = [&standard](int left, int radius) {
        // Relies on the numbering that puts the right-hand piece directly after its left-hand
        // twin: turn(42, 48) gives 42 the side -1 and 43 the side +1. Pass the left number, or the
        // two hands are exchanged.
        set_shape(standard[left], TRACK_SHAPE_TURN, radius, -1);
        set_shape(standard[left + 1], TRACK_SHAPE_TURN, radius, +1);
    };
    // A radius of 80 is two and a half tiles of 32: the curve runs from the edge of the origin
    // tile to the middle of the third one. The 48 and 16 below reach the middle of the second and
    // of the first tile in the same way.
    for (int left : {16, 22, 34, 36, 221, 223})
        turn(left, 80);
    for (int left : {42, 44, 46, 48, 178, 180, 209, 217, 219})
        turn(left, 48);
    for (int left : {50, 95, 97})
        turn(left, 16);
    set_shape(standard[38], TRACK_SHAPE_S_BEND, 0, -1);
    set_shape(standard[39], TRACK_SHAPE_S_BEND, 0, +1);
    // Falling two- and three-tile turns stand on their lower end, as their rising
    // counterparts travelled the other way do.
    for (int type : {36, 37, 223, 224})
        standard[type].m_EntryHeight = 64;
    // The entry height is the row's height with its sign reversed, so that the exit comes out at
    // 0: type 48 enters at 32 and falls by 32.
    for (int type : {48, 49, 219, 220})
        standard[type].m_EntryHeight = 32;
    // The sloped quarter turns reach their high end more gently than they leave the low
    // one, so that the track stays over the printed heights of their tiles.
    for (int type : {34, 35, 221, 222})
        standard[type].m_ExitEase = 65;
    // A falling turn has its high end at the entry, so the value its rising counterpart has on the
    // exit goes on the entry here. The two-tile turns below follow the same pattern with 62.
    for (int type : {36, 37, 223, 224})
        standard[type].m_EntryEase = 65;
    for (int type : {46, 47, 217, 218})
        standard[type].m_ExitEase = 62;
    for (int type : {48, 49, 219, 220})
        standard[type].m_EntryEase = 62;
    // Bank has no influence on the tiles, so the banked turns 221 and 222 share the tables of 34
    // and 35. Building a piece fails if its curve contradicts its printed footprint, so radius,
    // entry height, ease and table have to be changed together.
    for (int left : {34, 221}) {
        give(standard[left], RISING_TURN_3_LEFT);
        give(standard[left + 1], RISING_TURN_3);
    }
    for (int left : {36, 223}) {
        give(standard[left], FALLING_TURN_3_LEFT);
        give(standard[left + 1], FALLING_TURN_3);
    }
    for (int left : {42, 44}) {
        give(standard[left], LEVEL_TURN_2_LEFT);
        give(standard[left + 1], LEVEL_TURN_2);
    }
    for (int left : {46, 217}) {
        give(standard[left], RISING_TURN_2_LEFT);
        give(standard[left + 1], RISING_TURN_2);
    }
    for (int left : {48, 219}) {
        give(standard[left], FALLING_TURN_2_LEFT);
        give(standard[left + 1], FALLING_TURN_2);
    }

    // ---- Helices ----
    auto half_turn = [&standard](int left, int radius) {
        set_shape(standard[left], TRACK_SHAPE_HALF_TURN, radius, -1);
        set_shape(standard[left + 1], TRACK_SHAPE_HALF_TURN, radius, +1);
    };
    half_turn(87, 48);
    half_turn(89, 48);
    half_turn(91, 80);
    half_turn(93, 80);
    // These are single quarters, so they are ordinary turns of radius 80 and not half turns; the
    // helix mark comes from their lines in STANDARD.
    for (int left : {102, 104, 106, 108})
        turn(left, 80);
    // The falling helices drop 16, so entering at 16 they leave at 0, the height of their lowest
    // printed blocks.
    for (int type : {89, 90, 93, 94, 104, 105, 108, 109})
        standard[type].m_EntryHeight = 16;
    give(standard[87], SMALL_HELIX_UP_LEFT);
    give(standard[88], SMALL_HELIX_UP);
    give(standard[89], SMALL_HELIX_DOWN_LEFT);
    give(standard[90], SMALL_HELIX_DOWN);
    give(standard[91], LARGE_HELIX_UP_LEFT);
    give(standard[92], LARGE_HELIX_UP);
    give(standard[93], LARGE_HELIX_DOWN_LEFT);
    give(standard[94], LARGE_HELIX_DOWN);
    // One pair of tables serves rising and falling pieces alike, since the blocks all stand at 0
    // whichever end is the higher.
    for (int left : {102, 104, 106, 108}) {
        give(standard[left], QUARTER_HELIX_LEFT);
        give(standard[left + 1], QUARTER_HELIX);
    }
    // Two quarters of the three-tile turn, which is set to 124 below: 2 x 124 = 248.
    for (int type = 91; type <= 94; type++)
        standard[type].m_Length = 248;

    // ---- Transitions between flat and steep ----
    for (int type : {62, 63, 64, 65, 132})
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);
    for (int type : {118, 119, 121, 122})
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 4, 0);

    // ---- Diagonals ----
    set_shape(standard[133], TRACK_SHAPE_TO_DIAGONAL, 0, -1);
    set_shape(standard[134], TRACK_SHAPE_TO_DIAGONAL, 0, +1);
    set_shape(standard[135], TRACK_SHAPE_FROM_DIAGONAL, 0, -1);
    set_shape(standard[136], TRACK_SHAPE_FROM_DIAGONAL, 0, +1);
    // 137 to 140 have the curves of 133 to 136 and differ in being banked at both ends.
    set_shape(standard[137], TRACK_SHAPE_TO_DIAGONAL, 0, -1);
    set_shape(standard[138], TRACK_SHAPE_TO_DIAGONAL, 0, +1);
    set_shape(standard[139], TRACK_SHAPE_FROM_DIAGONAL, 0, -1);
    set_shape(standard[140], TRACK_SHAPE_FROM_DIAGONAL, 0, +1);
    // Each group of four runs to-left, to-right, from-left, from-right, so the offsets 0 to 3
    // choose the table.
    for (int left : {133, 137}) {
        give(standard[left], TO_DIAGONAL_LEFT);
        give(standard[left + 1], TO_DIAGONAL_RIGHT);
        give(standard[left + 2], FROM_DIAGONAL_LEFT);
        give(standard[left + 3], FROM_DIAGONAL_RIGHT);
    }
    for (int type = 141; type <= 171; type++) {
        TrackSourceRow& row = standard[type];
        set_shape(row, TRACK_SHAPE_DIAGONAL, 0, 0);
        // Rising and level pieces are both brought to 0, falling ones keep their height: +64
        // selects the level layout and -64 the one at -64. The template argument is needed because
        // m_Height is an int16_t and the literal an int.
        switch (std::min<int>(row.m_Height, 0)) {
        case -8: give(row, DIAGONAL_DOWN_8); break;
        case -16: give(row, DIAGONAL_DOWN_16); break;
        case -24: give(row, DIAGONAL_DOWN_24); break;
        case -32: give(row, DIAGONAL_DOWN_32); break;
        case -64: give(row, DIAGONAL_DOWN_64); break;
        // Meant for height 0. A falling diagonal of a new height needs its own case and table, as
        // it would otherwise end up here with its blocks at the entry's level.
        default: give(row, DIAGONAL_LEVEL); break;
        }
    }

    // ---- Verticals ----
    auto shape = [&standard](int type, uint8_t kind, int size, int side) {
        set_shape(standard[type], kind, size, side);
    };
    for (int type : {125, 126, 127, 214})
        shape(type, TRACK_SHAPE_VERTICAL, 0, 0);
    shape(67, TRACK_SHAPE_TOWER_SECTION, 0, 0);
    // Vertical pieces with a side; 0 in the loop above means the track goes straight up or down
    // without turning.
    for (int left : {249, 251}) {
        shape(left, TRACK_SHAPE_VERTICAL, 0, -1);
        shape(left + 1, TRACK_SHAPE_VERTICAL, 0, +1);
    }
    // The shape tells which end is vertical, and the row's slopes and height tell up from down:
    // 128 goes from steep up to vertical up, 131 from steep down to vertical down. The two shapes
    // below split 129 and 130 in the same way.
    shape(128, TRACK_SHAPE_TO_VERTICAL, 0, 0);
    shape(131, TRACK_SHAPE_TO_VERTICAL, 0, 0);
    shape(129, TRACK_SHAPE_FROM_VERTICAL, 0, 0);
    shape(130, TRACK_SHAPE_FROM_VERTICAL, 0, 0);
    shape(124, TRACK_SHAPE_LONG_TO_VERTICAL, 6, 0);
    shape(215, TRACK_SHAPE_LONG_FROM_VERTICAL, 7, 0);
    shape(213, TRACK_SHAPE_OVER_THE_TOP, 0, 0);
    shape(66, TRACK_SHAPE_TOWER_BASE, 0, 0);
    // The base covers 3 x 3 tiles while the track itself stands on the centre one, which is why
    // this row needs both a platform flag and a printed footprint.
    standard[66].m_Platform = true;
    give(standard[66], TOWER_BASE);

    // ---- Loops and inversions ----
    shape(40, TRACK_SHAPE_LOOP, 0, -1);
    shape(41, TRACK_SHAPE_LOOP, 0, +1);
    give(standard[40], LOOP_LEFT);
    give(standard[41], LOOP_RIGHT);
    auto twist = [&standard](int left, uint8_t kind, int tiles, int roll) {
        // The right-hand piece gets the opposite roll, as roll counts left as positive: twist(52,
        // ..., 180) stores 180 in row 52 and -180 in row 53. The tile count goes into the size.
        set_shape(standard[left], kind, tiles, -1);
        set_shape(standard[left + 1], kind, tiles, +1);
        standard[left].m_Roll = int16_t(roll);
        standard[left + 1].m_Roll = int16_t(-roll);
    };
    twist(52, TRACK_SHAPE_TWIST, 3, 180);
    twist(54, TRACK_SHAPE_TWIST_DOWN, 3, 180);
    twist(174, TRACK_SHAPE_TWIST, 3, 180);
    twist(176, TRACK_SHAPE_TWIST_DOWN, 3, 180);
    // 187 falls by 16 and still takes TRACK_SHAPE_TWIST. The choice follows the bank and not the
    // height: rows with this shape enter upright, those with TRACK_SHAPE_TWIST_DOWN enter upside
    // down.
    twist(187, TRACK_SHAPE_TWIST, 3, 180);
    twist(189, TRACK_SHAPE_TWIST, 3, 180);
    // A full turn over twice the length of the half twists, which is why these rows have no bank
    // at either end.
    twist(199, TRACK_SHAPE_TWIST, 6, 360);
    for (int type : {52, 53})
        give(standard[type], TWIST_UP);
    for (int type : {54, 55})
        give(standard[type], TWIST_DOWN);
    shape(56, TRACK_SHAPE_HALF_LOOP, 0, 0);
    shape(57, TRACK_SHAPE_HALF_LOOP_DOWN, 0, 0);
    give(standard[56], HALF_LOOP_UP);
    give(standard[57], HALF_LOOP_DOWN);
    shape(191, TRACK_SHAPE_HALF_LOOP, 0, 0);
    shape(192, TRACK_SHAPE_HALF_LOOP_DOWN, 0, 0);
    // Type 57 enters upside down and leaves upright, whereas 192 is declared upside down at both
    // ends; the extra half roll accounts for the difference.
    standard[192].m_Roll = 180;
    // Size 1 and a side set these four, which climb or fall 280, apart from 56, 57, 191 and 192,
    // where both are 0.
    shape(183, TRACK_SHAPE_HALF_LOOP, 1, -1);
    shape(184, TRACK_SHAPE_HALF_LOOP, 1, +1);
    shape(185, TRACK_SHAPE_HALF_LOOP_DOWN, 1, -1);
    shape(186, TRACK_SHAPE_HALF_LOOP_DOWN, 1, +1);
    // 193 and 195 take the shape of 58 with heights of 48 and -48. 195 falls but enters upright,
    // so it is not a TRACK_SHAPE_CORKSCREW_DOWN, whose rows enter upside down. The printed tables
    // below cover 58 to 61 alone, so these two pairs have no footprint to be checked against.
    for (int left : {58, 193, 195}) {
        shape(left, TRACK_SHAPE_CORKSCREW, 0, -1);
        shape(left + 1, TRACK_SHAPE_CORKSCREW, 0, +1);
    }
    shape(60, TRACK_SHAPE_CORKSCREW_DOWN, 0, -1);
    shape(61, TRACK_SHAPE_CORKSCREW_DOWN, 0, +1);
    give(standard[58], CORKSCREW_UP_LEFT);
    give(standard[59], CORKSCREW_UP_RIGHT);
    give(standard[60], CORKSCREW_DOWN_LEFT);
    give(standard[61], CORKSCREW_DOWN_RIGHT);
    // Dives go from flat to vertical down and the rises below from vertical up to flat. The banks
    // differ within a shape: 208 enters upside down, while 206 and 254 leave that way.
    for (int type : {206, 208, 254})
        shape(type, TRACK_SHAPE_DIVE, 0, 0);
    // The two middle tiles carry TRACK_GIVEN_BY_RULE in place of a height, so this table fixes
    // their position but not their level.
    give(standard[254], DIVE_UPSIDE_DOWN);
    for (int type : {207, 253, 255})
        shape(type, TRACK_SHAPE_RISE_OVER, 0, 0);

    // ---- Special pieces ----
    for (int type : {101, 112, 113, 114, 120, 173})
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 1, 0);
    set_shape(standard[211], TRACK_SHAPE_STRAIGHT, 6, 0);
    set_shape(standard[212], TRACK_SHAPE_STRAIGHT, 6, 0);
    // The water splash dips to its origin from 16 above it.
    set_shape(standard[117], TRACK_SHAPE_SPLASH, 5, 0);
    standard[117].m_EntryHeight = 16;
    set_shape(standard[172], TRACK_SHAPE_REVERSER, 1, 0);
    standard[172].m_Length = 16;
    // Both pieces have the same side; what separates them is the height in STANDARD, 32 for 197
    // and -32 for 198.
    set_shape(standard[197], TRACK_SHAPE_TURN_BACK, 0, +1);
    set_shape(standard[198], TRACK_SHAPE_TURN_BACK, 0, +1);
    // Mini golf holes: straights of two tiles and quarter turns over three, right first.
    for (int type : {201, 202, 203})
        set_shape(standard[type], TRACK_SHAPE_STRAIGHT, 2, 0);
    // Written out by hand because turn() would give the lower number the left side, and here the
    // lower number is the right-hand piece.
    set_shape(standard[204], TRACK_SHAPE_SHORT_TURN, 0, +1);
    set_shape(standard[205], TRACK_SHAPE_SHORT_TURN, 0, -1);

    // The cable-lift piece climbs on over a crest and drops steeply; its run reaches well
    // past the release point 160 (about 180 points) and the lift starts at point 164.
    set_shape(standard[123], TRACK_SHAPE_HILL, 4, 0);
    // The row enters gently rising and leaves steeply falling, 96 lower. Its two ends cannot show
    // how far it climbs before the drop, so that is given separately.
    standard[123].m_Crest = 16;

    // ---- Transcribed values ----
    for (int type : {1, 2, 3})
        standard[type].m_Sides = 0x5A;
    standard[101].m_Sides = 0x1F;
    standard[173].m_Sides = 0x40;
    standard[99].m_SpecialName = TEXT_BRAKES;
    standard[100].m_SpecialName = TEXT_BOOSTER;
    for (const SpecialName& n : SPECIAL_NAMES)
        standard[n.m_Type].m_SpecialName = uint16_t(TEXT_TRACK_SPECIAL_NAME + n.m_Name);
    // Each half twist proposes the one that completes it on the same hand: 52 leaves flat and
    // upside down, which is how 54 is entered.
    standard[52].m_FollowSpecial = TRACK_FOLLOW_SPECIAL + 54;
    standard[53].m_FollowSpecial = TRACK_FOLLOW_SPECIAL + 55;
    // A tower goes on up in sections, not in a coaster's vertical track.
    standard[66].m_FollowSpecial = TRACK_FOLLOW_SPECIAL + 67;
    standard[67].m_FollowSpecial = TRACK_FOLLOW_SPECIAL + 67;
    for (int type : {1, 2, 3})
        standard[type].m_PriceExtra = 4;
    standard[99].m_PriceExtra = 8;
    standard[216].m_PriceExtra = 12;
    standard[100].m_PriceExtra = 16;
    standard[182].m_PriceExtra = 24;
    // The three-tile quarter turns measure 124 whatever their run costs.
    standard[16].m_Length = 124;
    standard[17].m_Length = 124;

    // ---- Alternative copies (68 to 86) of the types that have one ----
    for (int original = 0; original < TRACK_TYPE_COUNT; original++) {
        // A type without an alternative gets its own number back, and is skipped so that it does
        // not mark itself as having no lift.
        const int copy = track_type_alternative(original);
        if (copy == original)
            continue;
        // A copy by value of the finished row: shape, lengths, prices, names and footprint pointer
        // all carry over, and the lines below change what must differ. The type has to be
        // replaced, or the row would still name the original.
        TrackSourceRow row = standard[original];
        row.m_Type = uint8_t(copy);
        row.m_Marks |= TRACK_MARK_NO_LIFT;
        // The S-bends are in group 13, and their copies leave it for group 0; other copies keep
        // the group of their original.
        if (original == TRACK_TYPE_S_BEND_LEFT || original == TRACK_TYPE_S_BEND_RIGHT)
            row.m_Group = 0;
        standard[copy] = row;
    }

    // ---- Flat-ride set ----
    std::array<TrackSourceRow, TRACK_TYPE_COUNT>& flat = sources.m_Rows[TRACK_SET_FLAT_RIDE];
    // Starts the set as a full copy, the alternative pieces included, so that the types not listed
    // in FLAT_RIDE_OWN behave as in the standard set. The flag tells such rows from the set's own.
    for (int t = 0; t < TRACK_FLAT_RIDE_TYPE_COUNT; t++) {
        flat[t] = standard[t];
        flat[t].m_Set = TRACK_SET_FLAT_RIDE;
        flat[t].m_StandardCopy = true;
    }
    for (uint8_t own : FLAT_RIDE_OWN) {
        // A fresh row and not the copy made above, so no height, slope, group or name of the
        // standard piece lingers under a number that means something else here.
        TrackSourceRow row;
        row.m_Set = TRACK_SET_FLAT_RIDE;
        row.m_Type = own;
        row.m_StandardCopy = false;
        // The counts for 95, 111 and 123 are written again with their footprints below. For 66,
        // which gets no footprint in this set, the 9 set here is the final value.
        row.m_Blocks = own == 95 ? 4 : own == 111 ? 16 : own == 66 || own == 123 ? 9 : 0;
        flat[own] = row;
    }
    // Flat rides on their footprints: 95 (ride type 77) a row of four as its painter places
    // it, where the numbering says 2 by 2; 110 the 2 x 2 square, 111 4 x 4, 116 a row of
    // five, 119 and 122 rows of four, 123 the 3 x 3 square with the station on the centre.
    // Their outer sides take entrances and exits; bit 5 stays clear, as footpaths join the
    // tiles that have it (a stall's front), and guests reach a flat ride only through its
    // entrance and exit.
    auto footprint = [&flat](int type, const Given* blocks, int count) {
        // Has to run after the loop over FLAT_RIDE_OWN, which replaces the whole row and would
        // discard what is set here.
        set_shape(flat[type], TRACK_SHAPE_FOOTPRINT, 0, 0);
        flat[type].m_Footprint = blocks;
        flat[type].m_FootprintCount = uint8_t(count);
        // The count is taken from the footprint, because a build whose number of blocks differs
        // from the row's is rejected.
        flat[type].m_Blocks = uint8_t(count);
        flat[type].m_Sides = 0;
    };
    footprint(95, ROW_OF_FOUR, 4);
    footprint(110, SQUARE_OF_FOUR, 4);
    footprint(111, SQUARE_OF_SIXTEEN, 16);
    footprint(116, ROW_OF_FIVE, 5);
    footprint(119, ROW_OF_FOUR, 4);
    footprint(122, ROW_OF_FOUR, 4);
    footprint(123, TOWER_BASE, 9);
    // Stalls and facilities: a station of one tile that serves guests (and joins the
    // footpath) on its front side.
    for (int single : {118, 121}) {
        flat[single].m_Blocks = 1;
        // Single tiles get size 1 and no footprint table, where the footprints above have size 0
        // and a table.
        set_shape(flat[single], TRACK_SHAPE_FOOTPRINT, 1, 0);
        // Contains bit 5 (0x20), the footpath bit that the rides above leave clear.
        flat[single].m_Sides = 0x31;
    }
    // The standard value 0x5A without bit 6. This must come after the copy of the set, which
    // brings 0x5A along.
    for (int t : {1, 2, 3})
        flat[t].m_Sides = 0x1A;
    return sources;
}

// The static local is built by the first call, and the language guarantees a single initialisation
// even if several threads arrive together. Nothing changes it afterwards, so addresses of rows
// stay valid until the program ends.
const Sources& sources() {
    static const Sources s_Sources = make_sources();
    return s_Sources;
}

}  // namespace

// Gives the row of a type, or null if the set or type is out of range. A row that is returned need
// not have a shape: type 66 of the flat-ride set has a block count and nothing to derive a curve
// from.
const TrackSourceRow* track_source_row(int set, int type) {
    if (set < 0 || set >= TRACK_SET_COUNT || type < 0)
        return nullptr;
    // The limit depends on the set. The flat-ride array has places beyond its own count, but they
    // were never filled, so they are refused here and not returned as blank rows.
    if (type >= (set == TRACK_SET_FLAT_RIDE ? TRACK_FLAT_RIDE_TYPE_COUNT : TRACK_TYPE_COUNT))
        return nullptr;
    return &sources().m_Rows[set][type];
}
