// The ratings calculators: the tracked skeleton with each tracked type's numbers and
// requirements, the simple formulas, and the running-cost-only entries.
#include "game/rides/ride_ratings_calc.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/rides/ride_rating_terms.h"
#include "game/rides/ride_running_cost.h"
#include "game/rides/ride_types.h"

namespace {

// ---- Tracked rows -------------------------------------------------------------------------------

// A weight the row leaves at the column's default, and the x10 weight.
constexpr uint32_t D = 0xFFFFFFFFu;
// Both markers sit at the very top of the 32-bit range, which leaves zero free as a real weight
// that switches a term off. Only weigh_speed recognises this one, so it belongs in the maximum and
// average speed columns; anywhere else it would be used as an enormous multiplier.
constexpr uint32_t X10 = 0xFFFFFFFEu;

// Each kind names a shortfall, so a condition that holds costs the ride points. The empty kind has
// to stay at zero, because the unused slots of a row's requirement array are zero-filled and that
// is how the loop in calculate_tracked finds the end of the list.
enum RatingsRequirementKind : uint8_t {
    RATINGS_REQ_NONE,
    // The bound is inclusive here, while the kinds ending in BELOW use a strict comparison.
    RATINGS_REQ_HIGHEST_DROP_AT_MOST,
    RATINGS_REQ_MAX_SPEED_BELOW,      // whole speed units
    RATINGS_REQ_NEGATIVE_G_ABOVE,     // hundredths of g
    RATINGS_REQ_LATERAL_G_BELOW,      // hundredths of g
    RATINGS_REQ_FIRST_SEGMENT_BELOW,  // whole length units of station 0's segment
    RATINGS_REQ_DROPS_BELOW,
    // This kind and the two after it test a plain fact about the ride or the cycle state and
    // ignore m_Value, which their rows leave at 0.
    RATINGS_REQ_NO_INVERSIONS,
    RATINGS_REQ_NO_REVERSERS,
    RATINGS_REQ_SPECIAL_5_CLEAR,
};

// When the condition holds (and, if asked, the ride has no inversions) the three values
// are shifted right by their amounts.
struct RatingsRequirement {
    RatingsRequirementKind m_Kind;
    // In the unit of the chosen kind, as a whole number; the fixed-point ride fields are reduced
    // to whole units before they are compared with it.
    int32_t m_Value;
    // Lets a ride with at least one inversion escape this requirement whatever the measured value
    // is.
    bool m_NoInversions;
    // A shift of 1 halves, 2 quarters and 3 leaves an eighth, while 0 leaves the value alone.
    // Several rows punish excitement only, with 0 for the other two.
    uint8_t m_ShiftE;
    uint8_t m_ShiftI;
    uint8_t m_ShiftN;
};

// Bits for the few rows whose arithmetic departs from the common skeleton. They combine freely, as
// in the row for type 18, which sets three of them.
enum : uint16_t {
    RATINGS_SPECIAL_SHELTER_SUBTRACTS = 1u << 0,  // the shelter's excitement is taken off
    RATINGS_SPECIAL_SHELTER_SIGNED = 1u << 1,     // ... as a signed, floored product
    RATINGS_SPECIAL_LIFT_PLUS_OPTION = 1u << 2,   // the lift term counts the option too
    RATINGS_SPECIAL_ONE_STATION = 1u << 3,        // one station: no excitement, half the intensity
    RATINGS_SPECIAL_LENGTH_AND_RACE = 1u << 4,    // half the length up to 700, and the race bonus
    RATINGS_SPECIAL_REVERSER_BONUS = 1u << 5,
    RATINGS_SPECIAL_INVERSION_BONUS = 1u << 6,
    RATINGS_SPECIAL_G_SIGNED = 1u << 7,  // the G excitement itself, as a signed 16-bit value
};

// Tells the calculators to store the measured sheltered eighths instead of a number fixed by the
// row. It shares its value with the "no second type" marker but is a separate convention.
constexpr uint8_t RATINGS_EIGHTHS_MEASURED = 255;
// The rows for types 9 and 76 fill all six slots and so have no empty entry at the end; the loop
// over them stops at the array bound instead.
constexpr int RATINGS_REQUIREMENTS_MAX = 6;

// Arrays of three run excitement, intensity, nausea. Arrays of two are either a cap and a weight,
// or excitement and intensity, depending on the column. Apart from the start values, the sync
// amounts and the caps, the numbers are multipliers with 16 fraction bits, so 65536 stands for
// one.
struct TrackedRow {
    uint8_t m_Types[2];  // 255: no second type
    uint8_t m_Unreliability;
    // Rows without an alternative put 255 here. Type 15 has a base of 15 that becomes 20 in mode
    // 3, and type 73 goes from 21 to 31 in mode 2.
    uint8_t m_AltMode;  // in this mode the unreliability base is m_AltUnreliability
    uint8_t m_AltUnreliability;
    uint32_t m_Start[3];
    // The cap applies to the whole-unit length before weighting. With the defaults, any length
    // from 6000 up gives 6000 x 764 / 65536, which is 69 after truncation.
    uint32_t m_Length[2];  // cap, weight
    // Flat points for excitement and intensity, added as they stand and not multiplied by
    // anything.
    uint32_t m_Sync[2];
    // Excitement per car after the first, with 16 fraction bits. The default of 187245 is about
    // 2.86 points a car.
    uint32_t m_Train;
    uint32_t m_MaxSpeed[3];
    // Excitement and intensity; average speed adds nothing to nausea.
    uint32_t m_AverageSpeed[2];
    // Feeds excitement only. The default cap of 150 with the weight 26214, about 0.4, limits this
    // term to 59 points.
    uint32_t m_Duration[2];  // cap, weight
    uint32_t m_GForces[3];
    uint32_t m_Turns[3];
    uint32_t m_Drops[3];
    // The first weight is applied by its own code in calculate_tracked, because two special bits
    // turn it into a deduction. The table stores it as a positive number even then.
    uint32_t m_Shelter[3];
    uint32_t m_Proximity;
    uint32_t m_Scenery;
    // Filled from the front, with no gaps: the first empty kind ends the list, and an entry placed
    // after it would have no effect.
    RatingsRequirement m_Requirements[RATINGS_REQUIREMENTS_MAX];
    // Compared with the track eighths, not with the eighths value that is stored on the ride.
    uint8_t m_AfterEighths;  // 0: none; stored excitement shifted when the track eighths reach it
    uint8_t m_AfterShift;
    // Type 61 is the one tracked row with a fixed number here, 6; the others store what was
    // measured.
    uint8_t m_Eighths;  // RATINGS_EIGHTHS_MEASURED or the fixed number
    uint16_t m_Special;
};

// Column defaults.
constexpr uint32_t LENGTH_DEFAULT[2] = {6000, 764};
// Excitement, then intensity.
constexpr uint32_t SYNC_DEFAULT[2] = {40, 5};
constexpr uint32_t TRAIN_DEFAULT = 187245;
constexpr uint32_t MAX_SPEED_DEFAULT[3] = {44281, 88562, 35424};
// About 4.44 points of excitement and 6.67 of intensity for each whole unit of average speed.
constexpr uint32_t AVERAGE_SPEED_DEFAULT[2] = {291271, 436906};
constexpr uint32_t DURATION_DEFAULT[2] = {150, 26214};
constexpr uint32_t G_DEFAULT[3] = {24576, 35746, 49648};
constexpr uint32_t TURNS_DEFAULT[3] = {26749, 34767, 45749};
constexpr uint32_t DROPS_DEFAULT[3] = {29127, 46811, 49152};
constexpr uint32_t SHELTER_DEFAULT[3] = {15420, 32768, 35108};
constexpr uint32_t PROXIMITY_DEFAULT = 20130;
constexpr uint32_t SCENERY_DEFAULT = 6693;

// clang-format off
constexpr TrackedRow TRACKED_ROWS[] = {
    // 0
    {{0, 255}, 14, 255, 0, {330, 30, 30}, {D, 819}, {D, D}, 140434, {51366, 85019, D}, {364088, 400497}, {D, D},
     {36864, 30384, D}, {28235, D, D}, {43690, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 1
    {{1, 255}, 17, 255, 0, {250, 300, 300}, {D, D}, {D, D}, D, {D, 123987, D}, {D, D}, {D, D},
     {D, D, 59578}, {D, D, D}, {34952, D, D}, {12850, 28398, 30427}, 17893, 5577,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 50, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 2
    {{2, 255}, 18, 255, 0, {330, 290, 350}, {D, D}, {D, 10}, D, {D, D, D}, {D, D}, {D, D},
     {32768, 23831, 79437}, {D, D, 48036}, {D, D, D}, {D, D, D}, D, 6971,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 7, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 12, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 60, false, 1, 1, 1}, {RATINGS_REQ_LATERAL_G_BELOW, 150, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 370, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 3
    {{3, 255}, 17, 255, 0, {360, 280, 320}, {D, D}, {42, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 29789, 55606}, {D, 29552, 57186}, {D, 39009, D}, {D, 15291, D}, 15657, 8366,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 30, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 4
    {{4, 255}, 13, 255, 0, {240, 250, 180}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {20480, 23831, D}, {D, D, D}, {D, D, D}, {25700, 30583, D}, D, 9760,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 5, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 1, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 5
    {{5, 255}, 11, 255, 0, {250, 0, 0}, {D, D}, {0, 0}, 140434, {D, D, D}, {D, D}, {D, D},
     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {6425, 6553, 23405}, 8946, 20915,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 200, false, 1, 1, 1}}, 5, 2, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_SHELTER_SUBTRACTS},
    // 6
    {{6, 255}, 14, 255, 0, {200, 0, 0}, {D, D}, {0, 0}, 93622, {D, 70849, D}, {D, 218453}, {D, 21845},
     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {5140, 6553, 18724}, 8946, 16732,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 170, false, 1, 1, 1}}, 4, 2, RATINGS_EIGHTHS_MEASURED, 0},
    // 7
    {{7, 255}, 15, 255, 0, {280, 250, 270}, {D, D}, {45, 15}, D, {D, D, D}, {D, D}, {D, D},
     {D, D, D}, {34179, D, D}, {58254, D, D}, {19275, D, D}, D, 13943,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 5, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 8, false, 1, 1, 1}, {RATINGS_REQ_LATERAL_G_BELOW, 130, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 200, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 9
    {{9, 255}, 14, 255, 0, {290, 290, 210}, {D, 873}, {D, 8}, D, {D, D, D}, {364088, X10}, {D, D},
     {102400, D, D}, {29721, 43458, D}, {40777, D, D}, {16705, 30583, D}, 17893, 5577,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 7, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, false, 1, 1, 1}, {RATINGS_REQ_LATERAL_G_BELOW, 150, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 170, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 3, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 10
    {{10, 255}, 14, 255, 0, {270, 240, 180}, {D, D}, {75, 9}, D, {D, D, D}, {D, D}, {D, D},
     {20480, 20852, D}, {D, D, D}, {D, D, D}, {25700, 30583, D}, D, 9760,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 3, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 8, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 50, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 240, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 11
    {{11, 255}, 12, 255, 0, {200, 50, 0}, {D, D}, {15, 8}, D, {D, D, D}, {D, D}, {D, D},
     {0, 0, 0}, {14860, 0, 11437}, {8738, 0, 0}, {12850, 6553, 4681}, 11183, 8366,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 200, false, 3, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 13
    {{13, 255}, 16, 255, 0, {280, 320, 250}, {D, D}, {20, 0}, D, {D, D, D}, {D, D}, {D, D},
     {65536, 23831, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, 5577,
     {{RATINGS_REQ_MAX_SPEED_BELOW, 12, false, 1, 1, 1}, {RATINGS_REQ_LATERAL_G_BELOW, 120, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 370, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_G_SIGNED},
    // 15
    {{15, 255}, 15, 3, 20, {300, 50, 20}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, D, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 13, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 16
    {{16, 255}, 13, 255, 0, {270, 200, 150}, {D, D}, {50, D}, D, {D, D, D}, {D, D}, {D, D},
     {65536, 29789, D}, {D, D, D}, {D, D, D}, {D, D, D}, 11183, 5577,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 140, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_G_SIGNED},
    // 17
    {{17, 255}, 16, 255, 0, {290, 230, 210}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {40960, D, D}, {29721, D, D}, {D, D, D}, {19275, D, D}, 21472, 16732,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 7, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 370, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 18
    {{18, 255}, 14, 255, 0, {160, 40, 50}, {D, D}, {0, 0}, D, {D, D, D}, {D, D}, {D, D},
     {0, 0, 0}, {7430, 3476, 4574}, {0, 0, 0}, {19275, 21845, 23405}, 11183, 25098,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 150, false, 1, 1, 1}}, 4, 2, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_SHELTER_SIGNED | RATINGS_SPECIAL_LIFT_PLUS_OPTION | RATINGS_SPECIAL_ONE_STATION},
    // 19
    {{19, 255}, 22, 255, 0, {300, 50, 20}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, D, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 22
    {{22, 255}, 16, 255, 0, {142, 173, 40}, {0, 0}, {0, 0}, 0, {0, 0, 0}, {0, 0}, {0, 0},
     {0, 0, 0}, {4458, 3476, 5718}, {8738, 5461, 6553}, {2570, 8738, 2340}, 11183, 16732,
     {}, 6, 1, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_LENGTH_AND_RACE},
    // 23
    {{23, 255}, 15, 255, 0, {150, 55, 30}, {2000, 7208}, {D, D}, 0, {531372, X10, 301111}, {0, 0}, {300, 13107},
     {0, 0, 0}, {22291, 20860, 4574}, {69905, 62415, D}, {16705, 30583, D}, 22367, 11155,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 5, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 24
    {{24, 255}, 16, 255, 0, {120, 70, 50}, {2000, 6225}, {30, D}, 0, {115130, 159411, 106274}, {0, 0}, {500, 13107},
     {0, 0, 0}, {29721, 22598, 5718}, {40777, D, D}, {16705, 30583, D}, 31314, 13943,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 1, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 200, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 42
    {{42, 255}, 25, 255, 0, {200, 320, 280}, {D, 327}, {60, 15}, 0, {436906, 436906, 320398}, {0, 0}, {0, 0},
     {D, 41704, 59578}, {0, 0, 0}, {0, 0, 0}, {12850, 28398, 11702}, 17893, 11155,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 33, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 44
    {{44, 255}, 16, 255, 0, {320, 80, 30}, {4000, 1146}, {D, D}, 0, {97418, 141699, 70849}, {D, D}, {D, D},
     {40960, D, D}, {D, D, D}, {58254, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 19, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 1, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 50
    {{50, 255}, 12, 255, 0, {200, 20, 3}, {D, D}, {15, 0}, 0, {D, D, D}, {D, D}, {D, D},
     {0, 0, 0}, {14860, 0, 11437}, {8738, 0, 0}, {25700, 6553, 4681}, 11183, 8366,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 180, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 51
    {{51, 255}, 15, 255, 0, {350, 40, 30}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 32768, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 52
    {{52, 255}, 19, 255, 0, {320, 260, 200}, {D, 873}, {D, D}, D, {D, D, D}, {364088, X10}, {D, D},
     {40960, 34555, D}, {D, 43458, D}, {40777, D, D}, {16705, 30583, D}, 22367, 11155,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 370, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 53
    {{53, 255}, 19, 255, 0, {250, 200, 150}, {D, 873}, {D, D}, D, {D, D, D}, {364088, X10}, {D, D},
     {28672, D, D}, {D, 43458, D}, {40777, D, D}, {16705, 30583, D}, 22367, 11155,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 5, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 5, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 250, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 54
    {{54, 255}, 14, 255, 0, {280, 250, 210}, {D, 873}, {D, 8}, D, {D, D, D}, {364088, X10}, {D, D},
     {102400, D, D}, {29721, 43458, D}, {40777, D, D}, {16705, 30583, D}, 17893, 5577,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 5, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_LATERAL_G_BELOW, 150, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 170, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 59
    {{59, 255}, 19, 255, 0, {210, 190, 370}, {D, 873}, {D, D}, D, {D, D, D}, {364088, X10}, {D, D},
     {110592, 29789, 59578}, {52012, 26075, D}, {43690, D, D}, {16705, 30583, D}, 22367, 11155,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 210, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 60
    {{60, 255}, 15, 255, 0, {146, 35, 30}, {2000, 7208}, {D, D}, 0, {797059, X10, 301111}, {0, 0}, {500, 13107},
     {0, 0, 0}, {22291, 20860, 4574}, {87381, 93622, 62259}, {16705, 30583, D}, 22367, 11155,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 5, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 61
    {{61, 255}, 12, 255, 0, {160, 40, 0}, {D, D}, {15, 0}, D, {D, D, D}, {D, D}, {D, D},
     {0, 0, 0}, {14860, 0, 4574}, {8738, 0, 0}, {12850, 6553, 4681}, 8946, 8366,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 160, false, 1, 1, 1}}, 0, 0, 6, 0},
    // 62, 64
    {{62, 64}, 18, 255, 0, {385, 115, 275}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 38130, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_NO_INVERSIONS, 0, false, 2, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 55, 56
    {{55, 56}, 18, 255, 0, {375, 195, 479}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 38130, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_NO_INVERSIONS, 0, false, 2, 0, 0}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 0, 0}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 0, 0}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 0, 0}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 57, 58
    {{57, 58}, 17, 255, 0, {435, 185, 433}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 38130, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_NO_INVERSIONS, 0, false, 1, 0, 0}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 0, 0}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 0, 0}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 0, 0}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 63
    {{63, 255}, 14, 255, 0, {215, 23, 8}, {D, D}, {0, 0}, 93622, {D, 70849, D}, {D, 218453}, {D, 21845},
     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {5140, 6553, 18724}, 12525, 25098,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 170, false, 1, 1, 1}}, 4, 2, RATINGS_EIGHTHS_MEASURED, 0},
    // 65
    {{65, 255}, 20, 255, 0, {240, 180, 170}, {D, 873}, {45, D}, D, {D, D, D}, {364088, X10}, {D, D},
     {28672, 23831, D}, {D, 43458, D}, {40777, D, D}, {16705, 30583, D}, 22367, 11155,
     {{RATINGS_REQ_NO_REVERSERS, 0, false, 3, 0, 0}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 200, false, 1, 0, 0}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 0, 0}}, 0, 0, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_REVERSER_BONUS},
    // 66
    {{66, 255}, 18, 255, 0, {140, 170, 165}, {D, D}, {20, 4}, D, {97418, 123987, 70849}, {D, D}, {D, D},
     {D, 44683, 89367}, {D, 52150, 57186}, {D, 53052, 55705}, {D, 34952, D}, 9841, 3904,
     {{RATINGS_REQ_NO_INVERSIONS, 0, false, 2, 0, 0}, {RATINGS_REQ_DROPS_BELOW, 1, false, 2, 0, 0}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 67
    {{67, 255}, 0, 255, 0, {150, 90, 0}, {D, 873}, {0, 0}, 0, {0, 0, 0}, {0, 0}, {0, 0},
     {0, 0, 0}, {14860, 0, 0}, {0, 0, 0}, {5140, 6553, 4681}, 15657, 27887,
     {{RATINGS_REQ_NO_INVERSIONS, 0, false, 3, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, RATINGS_SPECIAL_INVERSION_BONUS},
    // 68
    {{68, 255}, 14, 255, 0, {385, 40, 35}, {D, 819}, {D, D}, 140434, {51366, 85019, D}, {364088, 400497}, {D, D},
     {36864, 30384, D}, {28235, D, D}, {43690, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 15, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 40, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 72
    {{72, 255}, 4, 255, 0, {140, 20, 0}, {D, 873}, {15, 0}, D, {D, D, D}, {D, D}, {D, D},
     {0, 0, 0}, {14860, 0, 4574}, {8738, 0, 0}, {5140, 6553, 2340}, 8946, 11155,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 140, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 73
    {{73, 255}, 21, 2, 31, {315, 280, 320}, {D, D}, {42, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 30980, 55606}, {D, 29552, 57186}, {D, 39009, D}, {D, 15291, D}, 15657, 8366,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 11, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 30, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 74
    {{74, 255}, 14, 255, 0, {270, 280, 210}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {20480, 23831, D}, {D, D, D}, {D, D, D}, {25700, 30583, D}, D, 9760,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 7, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 1, false, 1, 1, 1}, {RATINGS_REQ_SPECIAL_5_CLEAR, 0, false, 3, 0, 0}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 75
    {{75, 255}, 28, 255, 0, {413, 250, 280}, {D, 327}, {60, D}, 0, {509724, 364088, 320398}, {0, 0}, {0, 0},
     {D, D, 59578}, {0, 0, 0}, {0, 0, 0}, {D, 21845, 11702}, 17893, 11155,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 33, false, 2, 0, 0}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 76
    {{76, 255}, 14, 255, 0, {300, 265, 225}, {D, 873}, {D, 8}, D, {D, D, D}, {364088, X10}, {D, D},
     {102400, D, D}, {29721, 43458, D}, {40777, D, D}, {16705, 30583, D}, 17893, 5577,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 7, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, false, 1, 1, 1}, {RATINGS_REQ_LATERAL_G_BELOW, 150, false, 1, 1, 1}, {RATINGS_REQ_FIRST_SEGMENT_BELOW, 170, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 3, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 79
    {{79, 255}, 12, 255, 0, {145, 25, 34}, {2000, 7208}, {D, D}, 0, {531372, X10, 301111}, {0, 0}, {500, 13107},
     {0, 0, 0}, {22291, 20860, 4574}, {78643, 93622, 62259}, {16705, 30583, D}, 13420, 11155,
     {}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 86
    {{86, 255}, 20, 255, 0, {400, 300, 320}, {D, D}, {42, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, 29789, 55606}, {D, 29552, 57186}, {D, 39009, D}, {D, 15291, D}, 15657, 8366,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 19, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 87
    {{87, 255}, 13, 255, 0, {255, 240, 185}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {20480, 23831, D}, {D, D, D}, {D, D, D}, {25700, 30583, D}, D, 9760,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 7, false, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 7, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 50, false, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 88
    {{88, 255}, 16, 255, 0, {275, 100, 180}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {40960, 29789, D}, {29721, D, D}, {D, D, D}, {19275, D, D}, 21472, 16732,
     {{RATINGS_REQ_FIRST_SEGMENT_BELOW, 270, false, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
    // 90
    {{90, 255}, 22, 255, 0, {290, 150, 220}, {D, D}, {D, D}, D, {D, D, D}, {D, D}, {D, D},
     {D, D, D}, {D, D, D}, {D, D, D}, {D, D, D}, D, D,
     {{RATINGS_REQ_HIGHEST_DROP_AT_MOST, 9, true, 1, 1, 1}, {RATINGS_REQ_MAX_SPEED_BELOW, 10, false, 1, 1, 1}, {RATINGS_REQ_NEGATIVE_G_ABOVE, 10, true, 1, 1, 1}, {RATINGS_REQ_DROPS_BELOW, 2, true, 1, 1, 1}}, 0, 0, RATINGS_EIGHTHS_MEASURED, 0},
};
// clang-format on
constexpr int TRACKED_ROW_COUNT = int(std::size(TRACKED_ROWS));

// Zero passes through unchanged, so a row can switch a term off without falling back to the
// default. Only the exact marker D selects the default.
uint32_t pick(uint32_t value, uint32_t fallback) { return value == D ? fallback : value; }

// The weights carry 16 fraction bits, as the explicit shifts in the train and signed shelter terms
// show. Every call drops its own fraction, so merging two terms into one product can change a
// rating by a point.
uint32_t mul(uint32_t x, uint32_t m) { return ride_ratings_mul_shr16(x, m); }

// A speed weighted by its multiplier, or ten times the speed for the x10 weight.
uint32_t weigh_speed(uint32_t speed, uint32_t m, uint32_t fallback) {
    // The default is resolved first and the ten-times marker tested second. The marker must be
    // caught before the multiplication, which would otherwise take it as an ordinary weight.
    const uint32_t w = pick(m, fallback);
    return w == X10 ? ride_ratings_ten_times(speed) : mul(speed, w);
}

// Adds one group of terms to the three running totals; all four arguments use the order
// excitement, intensity, nausea. A caller that has already handled one channel itself passes 0 for
// that channel as both term and weight.
void add_weighted(uint32_t* acc, const RideRatingTerms& t, const uint32_t* m, const uint32_t* fallback) {
    acc[0] += mul(t.m_Excitement, pick(m[0], fallback[0]));
    acc[1] += mul(t.m_Intensity, pick(m[1], fallback[1]));
    acc[2] += mul(t.m_Nausea, pick(m[2], fallback[2]));
}

// 2 x (lift hill speed - the type's default), on the byte values.
int lift_term(const Ride& ride, bool plus_option) {
    // A type without a settings entry gets a reference of 0, so the ride's whole lift speed then
    // counts.
    const RideTypeSettingsEntry* settings = ride_type_settings(ride.m_Type);
    const int reference = settings ? settings->m_LiftSpeedDefault : 0;
    // A lift speed of 7 against a default of 5 gives 4, and a speed below the default gives a
    // negative number. That is why this returns a signed int, which the callers add to the row's
    // base before narrowing the sum to a byte.
    return 2 * (ride.m_LiftSpeed + (plus_option ? ride.m_OperationOption : 0) - reference);
}

// True means that the ride falls short and the row's shifts are to be applied. It reads the
// measurements on the ride and the cycle state, not the running totals, so one requirement cannot
// influence whether another holds.
bool requirement_holds(const RatingsRequirement& r, const Ride& ride, const RideRatingsState& ratings) {
    // Only the low five bits of the field are the count, so the rest has to be masked off before
    // the test for zero.
    const bool no_inversions = (ride.m_Inversions & 0x1F) == 0;
    if (r.m_NoInversions && !no_inversions)
        return false;
    switch (r.m_Kind) {
    // With a value of 11, a highest drop of 11 is still punished and 12 escapes.
    case RATINGS_REQ_HIGHEST_DROP_AT_MOST: return ride.m_HighestDropHeight <= r.m_Value;
    // The speed has 16 fraction bits and is cut to whole units first. For a value of 10, a speed
    // of 9.9 becomes 9 and is punished, while 10.0 escapes.
    case RATINGS_REQ_MAX_SPEED_BELOW: return (ride.m_MaxSpeed >> 16) < uint32_t(r.m_Value);
    // A lower figure means a stronger effect, so the comparison runs the other way from the
    // lateral one. For a value of 40 the ride must get down to 0.40 g or less to escape; 0.41 g is
    // punished.
    case RATINGS_REQ_NEGATIVE_G_ABOVE: return ride.m_MaxNegativeG > r.m_Value;
    case RATINGS_REQ_LATERAL_G_BELOW: return ride.m_MaxLateralG < r.m_Value;
    // Looks at station 0's segment alone. A long ride split over several stations can still be
    // punished when its first segment is short.
    case RATINGS_REQ_FIRST_SEGMENT_BELOW: return (ride.m_StationRideLengths[0] >> 16) < uint32_t(r.m_Value);
    // The drop count is in the low six bits. A value of 1 therefore punishes only a ride with no
    // drops at all.
    case RATINGS_REQ_DROPS_BELOW: return (ride.m_Drops & 0x3F) < r.m_Value;
    case RATINGS_REQ_NO_INVERSIONS: return no_inversions;
    // The count comes from the cycle's state record, not from the ride, so that record must belong
    // to the ride being rated.
    case RATINGS_REQ_NO_REVERSERS: return ratings.m_ReverserCount == 0;
    case RATINGS_REQ_SPECIAL_5_CLEAR: return (ride.m_TestFeatures & 0x20) == 0;
    case RATINGS_REQ_NONE: break;
    }
    // Reached for the empty kind and for a value outside the enum; neither costs the ride
    // anything.
    return false;
}

// Keeps the low 16 bits of each total. The totals stay 32 bits wide until this point, so
// intermediate sums have room that the ride's own fields do not.
void store_ratings(Ride& ride, uint32_t e, uint32_t i, uint32_t n) {
    ride.m_Excitement = uint16_t(e);
    ride.m_Intensity = uint16_t(i);
    ride.m_Nausea = uint16_t(n);
}

// Runs in a fixed order: add up the weighted terms, add the special bonuses, apply the requirement
// shifts, then the intensity penalty and the object adjustments, and only then write to the ride.
// A new additive term belongs before the shifts, or a ride that misses its requirements would get
// it in full.
void calculate_tracked(const TrackedRow& row, Ride& ride, const RideRatingsState& ratings) {
    // Leaves before anything is written, so an untested ride keeps its unreliability, ratings,
    // running cost and eighths as they were.
    if (!(ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED))
        return;
    const uint8_t base = ride.m_Mode == row.m_AltMode ? row.m_AltUnreliability : row.m_Unreliability;
    // The option is counted only for rows that set the special bit, which is type 18 alone.
    ride.m_Unreliability = uint8_t(base + lift_term(ride, row.m_Special & RATINGS_SPECIAL_LIFT_PLUS_OPTION));

    // Index 0 is excitement, 1 intensity and 2 nausea in everything below. The totals are
    // unsigned, and a deduction relies on wrap-around: it comes out right when the total is at
    // zero or above again before the shifts.
    uint32_t v[3] = {row.m_Start[0], row.m_Start[1], row.m_Start[2]};
    const uint32_t length = ride_ratings_total_length(ride) >> 16;
    // This branch ignores the row's length cap and weight, which is why type 22 can list zeros
    // there. A length of 900 is cut to 700 and adds 350.
    if (row.m_Special & RATINGS_SPECIAL_LENGTH_AND_RACE)
        v[0] += std::min(length, 700u) / 2;
    else
        v[0] +=
            mul(std::min(length, pick(row.m_Length[0], LENGTH_DEFAULT[0])), pick(row.m_Length[1], LENGTH_DEFAULT[1]));
    // Needs the ride's flag to be set; the amounts do not depend on how many neighbours there are.
    if (ride.m_DepartFlags & RIDE_DEPART_SYNC_ADJACENT) {
        v[0] += pick(row.m_Sync[0], SYNC_DEFAULT[0]);
        v[1] += pick(row.m_Sync[1], SYNC_DEFAULT[1]);
    }
    const uint32_t train = pick(row.m_Train, TRAIN_DEFAULT);
    // Subtracting one weight makes the first car free, so a single car adds nothing. The shift
    // comes after the multiplication, to keep the fractions together: four cars at the default
    // give 3 x 187245 = 561735, which shifts down to 8, where three separately truncated cars
    // would give 6.
    v[0] += (uint32_t(uint64_t(ride.m_NumCarsPerTrain) * train) - train) >> 16;

    const uint32_t top = ride.m_MaxSpeed >> 16;
    // At a top speed of 20 the default weights add 13 to excitement, 27 to intensity and 10 to
    // nausea, each cut down from 13.5, 27.03 and 10.8.
    for (int k = 0; k < 3; ++k)
        v[k] += weigh_speed(top, row.m_MaxSpeed[k], MAX_SPEED_DEFAULT[k]);
    const uint32_t average = ride.m_AverageSpeed >> 16;
    for (int k = 0; k < 2; ++k)
        v[k] += weigh_speed(average, row.m_AverageSpeed[k], AVERAGE_SPEED_DEFAULT[k]);
    // The cap is taken before the weight, so riding longer than it earns nothing more.
    v[0] += mul(std::min(ride_ratings_total_time(ride), pick(row.m_Duration[0], DURATION_DEFAULT[0])),
                pick(row.m_Duration[1], DURATION_DEFAULT[1]));

    const RideRatingTerms g = ride_ratings_gforce_terms(ride);
    // Types 13 and 16 take this path. Their table weight for G excitement is 65536, exactly one,
    // so the term is added directly and m_GForces[0] is not read here.
    if (row.m_Special & RATINGS_SPECIAL_G_SIGNED) {
        // The casts keep the low 16 bits, read them as signed and widen them again. A term of -30
        // thus becomes 0xFFFFFFE2, and adding that to the unsigned total takes 30 off.
        v[0] += uint32_t(int32_t(int16_t(uint16_t(g.m_Excitement))));
        // The first weight must be a plain 0 and not D, since D would bring the default back.
        const uint32_t rest[3] = {0, row.m_GForces[1], row.m_GForces[2]};
        add_weighted(v, {0, g.m_Intensity, g.m_Nausea}, rest, G_DEFAULT);
    } else {
        add_weighted(v, g, row.m_GForces, G_DEFAULT);
    }
    add_weighted(v, ride_ratings_turn_terms(ride), row.m_Turns, TURNS_DEFAULT);
    add_weighted(v, ride_ratings_drop_terms(ride), row.m_Drops, DROPS_DEFAULT);

    const RideRatingTerms shelter = ride_ratings_shelter_terms(ride);
    const uint32_t shelter_e = pick(row.m_Shelter[0], SHELTER_DEFAULT[0]);
    // Type 5 takes the shelter term off here; type 18 does so in the next branch, with different
    // rounding.
    if (row.m_Special & RATINGS_SPECIAL_SHELTER_SUBTRACTS) {
        v[0] -= mul(shelter.m_Excitement, shelter_e);
    } else if (row.m_Special & RATINGS_SPECIAL_SHELTER_SIGNED) {
        // The weight is negative: a signed 32-bit product, floored by the shift.
        const int64_t product = int64_t(int32_t(shelter.m_Excitement)) * -int64_t(shelter_e);
        // An arithmetic shift rounds a negative product down, away from zero. With a term of 10
        // and the weight 19275 the product is -192750, about -2.94 after the shift, so 3 points
        // go, where the branch above would take 2.
        v[0] += uint32_t(int32_t(uint32_t(uint64_t(product))) >> 16);
    } else {
        v[0] += mul(shelter.m_Excitement, shelter_e);
    }
    // Intensity and nausea are added in the ordinary way whichever branch handled excitement.
    const uint32_t shelter_rest[3] = {0, row.m_Shelter[1], row.m_Shelter[2]};
    add_weighted(v, {0, shelter.m_Intensity, shelter.m_Nausea}, shelter_rest, SHELTER_DEFAULT);

    // The proximity counts are those the walk gathered in the state record, so this term is
    // meaningful only once the walk round this ride has filled them in. Scenery in the next line
    // is scored from the ride itself. Both raise excitement only.
    v[0] += mul(ride_ratings_proximity_score(ratings.m_Proximity), pick(row.m_Proximity, PROXIMITY_DEFAULT));
    v[0] += mul(ride_ratings_scenery_score(ride), pick(row.m_Scenery, SCENERY_DEFAULT));

    // Applies to type 22 in mode 12 with at least three trains.
    if ((row.m_Special & RATINGS_SPECIAL_LENGTH_AND_RACE) && ride.m_Mode == 12 && ride.m_NumTrains >= 3) {
        // Counts from an option of 1, where the bonus is 0 and only the flat 140 and 50 are added.
        // At an option of 3 the bonus is 60, which makes 200 excitement and 80 intensity.
        const uint32_t bonus = 30u * ride.m_OperationOption - 30u;
        v[0] += bonus + 140;
        v[1] += bonus / 2 + 50;
    }
    if (row.m_Special & RATINGS_SPECIAL_REVERSER_BONUS) {
        // Only the first six count, so the bonus stops at 120. All three values receive it: four
        // reversers add 80 to each.
        const uint32_t bonus = 20u * std::min<uint32_t>(ratings.m_ReverserCount, 6);
        for (uint32_t& x : v)
            x += bonus;
    }
    // Only type 67 has this: three inversions add 15 excitement.
    if (row.m_Special & RATINGS_SPECIAL_INVERSION_BONUS)
        v[0] += 5u * (ride.m_Inversions & 0x1F);

    // The requirements accumulate. A type 0 ride that meets all four conditions is halved four
    // times, so an excitement of 800 ends at 50. Since the conditions do not read the totals and
    // truncating shifts add up, the order of entries in a row does not change the result.
    for (const RatingsRequirement& r : row.m_Requirements) {
        if (r.m_Kind == RATINGS_REQ_NONE)
            break;
        if (!requirement_holds(r, ride, ratings))
            continue;
        v[0] >>= r.m_ShiftE;
        v[1] >>= r.m_ShiftI;
        v[2] >>= r.m_ShiftN;
    }

    // Works on the intensity left after the shifts and before the object adjustments, so moving
    // either step would change the final excitement. It is the excitement argument that comes back
    // changed.
    ride_ratings_intensity_penalty(v[0], v[1]);
    ride_ratings_apply_object_adjustments(ride, v[0], v[1], v[2]);
    // Comes after every other adjustment so that nothing can add excitement back on top of the
    // zero.
    if ((row.m_Special & RATINGS_SPECIAL_ONE_STATION) && ride.m_NumStations == 1) {
        v[0] = 0;
        v[1] >>= 1;
    }
    store_ratings(ride, v[0], v[1], v[2]);
    ride_compute_upkeep(ride, ratings, 0);

    // Measured even when the row has a fixed number, because the check at the end needs the track
    // eighths.
    const RideShelteredEighths eighths = ride_ratings_sheltered_eighths(ride);
    ride_ratings_store_eighths(ride, row.m_Eighths == RATINGS_EIGHTHS_MEASURED ? eighths.m_Eighths : row.m_Eighths);
    // Acts on the stored field, so it must follow store_ratings. For type 5, with a threshold of 5
    // and a shift of 2, a stored excitement of 400 drops to 100 once five eighths of the track are
    // covered; intensity and nausea stay as they are.
    if (row.m_AfterEighths && eighths.m_TrackEighths >= row.m_AfterEighths)
        ride.m_Excitement = uint16_t(ride.m_Excitement >> row.m_AfterShift);
}

// A calculator is called with just the ride and the cycle state, so the row has to be built into
// the function. Each row index therefore gets an instance of its own.
template <int ROW>
void tracked_calculator(Ride& ride, const RideRatingsState& ratings) {
    calculate_tracked(TRACKED_ROWS[ROW], ride, ratings);
}

// Expands the index sequence into function pointers in order, so element k runs row k. build_table
// depends on that match.
template <int... ROWS>
constexpr std::array<RideRatingsCalculator, sizeof...(ROWS)> tracked_calculators(std::integer_sequence<int, ROWS...>) {
    return {tracked_calculator<ROWS>...};
}

// The length follows the table, so a new row gets its calculator without a further edit here.
constexpr auto TRACKED_CALCULATORS = tracked_calculators(std::make_integer_sequence<int, TRACKED_ROW_COUNT>{});

// ---- Simple formulas ----------------------------------------------------------------------------

enum : uint8_t {
    // Types 8 and 78 carry neither flag: they are rated whether tested or not, and their tested
    // mark is left alone.
    SIMPLE_NEEDS_TEST = 1u << 0,  // untested rides are left alone
    SIMPLE_SETS_RATED = 1u << 1,  // marks the ride tested and rated without a test run
};

// Holds the bookkeeping around a formula; the formula itself is the case for the same type in
// simple_ratings.
struct SimpleRow {
    uint8_t m_Type;
    uint8_t m_Flags;
    uint8_t m_Unreliability;
    uint8_t m_Eighths;       // RATINGS_EIGHTHS_MEASURED or the fixed number
    uint8_t m_AfterEighths;  // 0: none; stored excitement / 4 when the track eighths reach it
};

// Adding a type takes a row here and a case in simple_ratings; with the row alone the formula
// falls to the default and gives zero for all three values. The order of rows does not matter.
constexpr SimpleRow SIMPLE_ROWS[] = {
    {8, 0, 7, 0, 0},
    {78, 0, 7, 0, 0},
    {12, SIMPLE_NEEDS_TEST, 16, RATINGS_EIGHTHS_MEASURED, 0},
    {14, SIMPLE_NEEDS_TEST, 15, 7, 5},
    {43, SIMPLE_NEEDS_TEST, 15, 7, 5},
    {69, SIMPLE_NEEDS_TEST, 24, RATINGS_EIGHTHS_MEASURED, 0},
    {20, SIMPLE_SETS_RATED, 8, 0, 0},
    {21, SIMPLE_SETS_RATED, 16, 2, 0},
    {25, SIMPLE_SETS_RATED, 16, 7, 0},
    {70, SIMPLE_SETS_RATED, 32, 0, 0},
    {26, SIMPLE_SETS_RATED, 16, 0, 0},
    {27, SIMPLE_SETS_RATED, 16, 0, 0},
    {77, SIMPLE_SETS_RATED, 16, 0, 0},
    {33, SIMPLE_SETS_RATED, 16, 7, 0},
    {37, SIMPLE_SETS_RATED, 16, 0, 0},
    {46, SIMPLE_SETS_RATED, 16, 0, 0},
    {81, SIMPLE_SETS_RATED, 22, 3, 0},
    {38, SIMPLE_SETS_RATED, 21, 7, 0},
    {39, SIMPLE_SETS_RATED, 13, 7, 0},
    {40, SIMPLE_SETS_RATED, 19, 0, 0},
    {41, SIMPLE_SETS_RATED, 7, 0, 0},
    {47, SIMPLE_SETS_RATED, 8, 7, 0},
    {49, SIMPLE_SETS_RATED, 9, 7, 0},
    {71, SIMPLE_SETS_RATED, 5, 7, 0},
};
constexpr int SIMPLE_ROW_COUNT = int(std::size(SIMPLE_ROWS));

struct Ratings3 {
    uint32_t m_E;
    uint32_t m_I;
    uint32_t m_N;
};

// The first mode wins if both were equal, and any mode other than the two gets the last value.
uint32_t by_mode(uint8_t mode, uint8_t mode_a, uint32_t a, uint8_t mode_b, uint32_t b, uint32_t otherwise) {
    return mode == mode_a ? a : mode == mode_b ? b : otherwise;
}

// Computes the raw values without changing the ride; penalty, adjustments and storing are left to
// calculate_simple. Scenery and proximity, where a type uses them, go into excitement only.
Ratings3 simple_ratings(uint8_t type, const Ride& ride, const RideRatingsState& ratings) {
    const uint32_t s = ride.m_OperationOption;
    const uint32_t ln = ride_ratings_total_length(ride) >> 16;
    const uint8_t mode = ride.m_Mode;
    const bool four_trains = ride.m_NumTrains >= 4;
    // The scores are wrapped in lambdas so that they are worked out only for the types whose
    // formula asks for them.
    auto prox = [&](uint32_t m) { return mul(ride_ratings_proximity_score(ratings.m_Proximity), m); };
    auto scen = [&](uint32_t m) { return mul(ride_ratings_scenery_score(ride), m); };
    switch (type) {
    case 8: {
        // This type can be rated before its test, and until then it gets 20 extra excitement that
        // disappears once the tested flag is set.
        const uint32_t untested = (ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED) ? 0 : 20;
        return {198 + untested + prox(11183) + scen(22310), 80, 90};
    }
    // The length part is capped at 6000 and so adds at most 69.
    case 78: return {298 + mul(std::min(ln, 6000u), 764) + prox(11183) + scen(22310), 180, 140};
    case 12: {
        const bool m31 = mode == 31;
        // Shifting by 17 drops the 16 fraction bits and halves in one step, with no cap on the
        // length. The two option weights are about 20.7 and 6.9, so an option of 10 adds 206 to
        // intensity and 68 to nausea.
        return {270 + (m31 ? 30u : 0u) + (ride_ratings_total_length(ride) >> 17) + prox(20130) + scen(25098),
                300 + (m31 ? 65u : 0u) + mul(s, 1355917), 350 + (m31 ? 45u : 0u) + mul(s, 451972)};
    }
    // The weights lie just under 0.7 and 0.4 and the products are cut, so a length of 500 adds 349
    // and 199, not 350 and 200. The length has no cap here.
    case 14: return {150 + prox(20130) + mul(ln, 45875) + scen(83662), 0, 10 + mul(ln, 26214)};
    case 43: return {111 + prox(11183) + mul(ln, 45875) + scen(83662), 35, 30 + mul(ln, 26214)};
    case 69: {
        // Roughly 3.2 points per unit of length, cut once and then doubled for intensity and
        // nausea. A length of 50 gives 159, hence 318 for those two.
        const uint32_t t = mul(ln, 209715);
        return {280 + prox(11183) + t + scen(25098), 350 + 2 * t, 350 + 2 * t};
    }
    case 20: {
        // The count stops at 100, which limits the gain to 100 excitement and 50 intensity.
        const uint32_t m = std::min<uint32_t>(ride.m_SlideGuest, 100);
        return {130 + m + scen(22310), 50 + m / 2, 0};
    }
    case 21: {
        const bool m10 = mode == 10;
        return {150 + (m10 ? 40u : 0u) + scen(25098), m10 ? 160u : 140u, m10 ? 115u : 90u};
    }
    // The 80 points are all or nothing: three trains give none, and more than four give no more
    // than four do.
    case 25: return {130 + s + (four_trains ? 80u : 0u) + scen(5577), 50 + s / 2, 35};
    case 70: return {240 + s + (four_trains ? 80u : 0u) + scen(5577), 55 + s / 2, 39};
    case 26: return {150 + 5 * s + scen(16732), 190 + 5 * s, 141 + 10 * s};
    case 27: return {250 + 11 * s + scen(11155), 270 + 22 * s, 274 + 22 * s};
    case 77: return {245 + 10 * s + scen(11155), 160 + 20 * s, 260 + 20 * s};
    case 33: return {60 + 5 * s + scen(19521), 15 + 5 * s, 30 + 5 * s};
    case 37: return {60 + 25 * s + scen(41831), 25 + 25 * s, 30 + 25 * s};
    case 46: return {113 + 20 * s + scen(13943), 97 + 20 * s, 190 + 20 * s};
    // One step of the option adds 1 to excitement but 16 to intensity and to nausea, so a high
    // setting mostly makes the ride harsher.
    case 81: return {360 + s + scen(19521), 455 + 16 * s, 572 + 16 * s};
    case 38: return {mode == 24 ? 325u : 290u, mode == 24 ? 410u : 350u, mode == 24 ? 330u : 300u};
    case 39:
        // Mode 25 gives 400, 265 and 155, mode 26 gives 420, 260 and 148, and any other mode takes
        // the last figure of each group. Neither scenery nor the option counts.
        return {by_mode(mode, 25, 400, 26, 420, 350), by_mode(mode, 25, 265, 26, 260, 240),
                by_mode(mode, 25, 155, 26, 148, 140)};
    case 40:
        return {by_mode(mode, 27, 300, 28, 320, 200) + scen(11155), by_mode(mode, 27, 575, 28, 680, 480),
                by_mode(mode, 27, 664, 28, 794, 574)};
    case 41: return {150 + scen(25098), 210, 650};
    // Constant, as for the next two types: the ride's settings and surroundings have no influence
    // on the raw values.
    case 47: return {341, 153, 10};
    case 49: return {210, 30, 0};
    case 71: return {215, 62, 34};
    default: return {0, 0, 0};
    }
}

// Follows the same closing order as calculate_tracked: penalty, object adjustments, store, running
// cost, eighths. The lift term here leaves the operation option out for every row.
void calculate_simple(const SimpleRow& row, Ride& ride, const RideRatingsState& ratings) {
    // As with the tracked rides, nothing on the ride is touched before its test is done.
    if ((row.m_Flags & SIMPLE_NEEDS_TEST) && !(ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED))
        return;
    if (row.m_Flags & SIMPLE_SETS_RATED)
        ride.m_Lifecycle |= RIDE_LIFECYCLE_TESTED | RIDE_LIFECYCLE_RATED_WITHOUT_TEST;
    Ratings3 r = simple_ratings(row.m_Type, ride, ratings);
    ride.m_Unreliability = uint8_t(row.m_Unreliability + lift_term(ride, false));
    ride_ratings_intensity_penalty(r.m_E, r.m_I);
    ride_ratings_apply_object_adjustments(ride, r.m_E, r.m_I, r.m_N);
    store_ratings(ride, r.m_E, r.m_I, r.m_N);
    ride_compute_upkeep(ride, ratings, 0);
    // m_AfterEighths is honoured only in this branch, so a row that stores the measured eighths
    // cannot use it. Types 14 and 43 store a fixed 7 and set the threshold at 5.
    if (row.m_Eighths != RATINGS_EIGHTHS_MEASURED) {
        ride_ratings_store_eighths(ride, row.m_Eighths);
        // The track is measured only for rows with a threshold. Once reached, a stored excitement
        // of 300 becomes 75; the value must already be on the ride for this to work.
        if (row.m_AfterEighths && ride_ratings_sheltered_eighths(ride).m_TrackEighths >= row.m_AfterEighths)
            ride.m_Excitement = uint16_t(ride.m_Excitement >> 2);
    } else {
        ride_ratings_store_eighths(ride, ride_ratings_sheltered_eighths(ride).m_Eighths);
    }
}

// Binds a row index into the function in the same way as tracked_calculator.
template <int ROW>
void simple_calculator(Ride& ride, const RideRatingsState& ratings) {
    calculate_simple(SIMPLE_ROWS[ROW], ride, ratings);
}

template <int... ROWS>
constexpr std::array<RideRatingsCalculator, sizeof...(ROWS)> simple_calculators(std::integer_sequence<int, ROWS...>) {
    return {simple_calculator<ROWS>...};
}

// Built separately from the tracked array, so an index here refers to SIMPLE_ROWS and the two must
// not be mixed up.
constexpr auto SIMPLE_CALCULATORS = simple_calculators(std::make_integer_sequence<int, SIMPLE_ROW_COUNT>{});

// ---- Running cost only --------------------------------------------------------------------------

void upkeep_only_calculator(Ride& ride, const RideRatingsState& ratings) { ride_compute_upkeep(ride, ratings, 0); }

// These types keep whatever ratings are on the ride, as their calculator does nothing but refresh
// the running cost.
constexpr uint8_t UPKEEP_ONLY_TYPES[] = {28, 29, 30, 31, 32, 34, 35, 36, 45, 48};

// ---- Table --------------------------------------------------------------------------------------

constexpr std::array<RideRatingsCalculator, RIDE_TYPE_COUNT> build_table() {
    // Starts with null pointers throughout, and a type that none of the three lists names stays
    // null. ride_ratings_calculate depends on this to recognise types it cannot rate.
    std::array<RideRatingsCalculator, RIDE_TYPE_COUNT> table{};
    // The range test skips the 255 that marks a missing second type. Rows such as 62 and 64 put
    // the same function into two slots.
    for (int row = 0; row < TRACKED_ROW_COUNT; ++row)
        for (uint8_t type : TRACKED_ROWS[row].m_Types)
            if (type < RIDE_TYPE_COUNT)
                table[type] = TRACKED_CALCULATORS[size_t(row)];
    // There is no range test for this list or the next, so each type in them must be below
    // RIDE_TYPE_COUNT. A type named in more than one list would end up with the calculator written
    // last; at present the lists do not overlap.
    for (int row = 0; row < SIMPLE_ROW_COUNT; ++row)
        table[SIMPLE_ROWS[row].m_Type] = SIMPLE_CALCULATORS[size_t(row)];
    for (uint8_t type : UPKEEP_ONLY_TYPES)
        table[type] = upkeep_only_calculator;
    return table;
}

}  // namespace

// A writable global, and the lookup below reads it on every call, so replacing an entry at run
// time changes how that type is rated.
std::array<RideRatingsCalculator, RIDE_TYPE_COUNT> g_RideTypeRatingsCalculator = build_table();

// Null has two causes: a type that fails the validity test, or a valid one without a calculator.
// Callers have to check before calling.
RideRatingsCalculator ride_ratings_calculator(int type) {
    return ride_type_is_valid(type) ? g_RideTypeRatingsCalculator[size_t(type)] : nullptr;
}

// True says that a calculator was called, not that new ratings were stored: an untested tracked
// ride returns true with nothing changed, and so does a type that only has its running cost
// refreshed.
bool ride_ratings_calculate(Ride& ride, const RideRatingsState& ratings) {
    const RideRatingsCalculator calculator = ride_ratings_calculator(ride.m_Type);
    if (!calculator)
        return false;
    calculator(ride, ratings);
    return true;
}
