// Vehicle G-forces.
#include "game/rides/vehicle_gforce.h"

#include <cstdlib>

#include "game/rides/vehicle.h"

namespace {

// Turns a car's pitch, bank, piece, progress and speed into vertical and lateral G-forces.
// vehicle_get_g_forces starts from gravity scaled by the pitch and bank cosines, asks
// vehicle_g_force_curve for two divisors and adds speed divided by them, so a smaller divisor
// means a tighter curve and a stronger force. Pieces whose curvature changes along their length
// get divisors computed from the progress; the others are looked up in a table expanded at compile
// time from the grouped rows.
constexpr int32_t PITCH_COSINE[60] = {
    2147483647,  2106585154,  1985590284,  1636362342,  1127484953,  2106585154,  1985590284,  1636362342,  1127484953,
    58579923,    0,           -555809667,  -1073741824, -1518500249, -1859775391, -2074309916, -2147483647, 58579923,
    0,           -555809667,  -1073741824, -1518500249, -1859775391, -2074309916, 1859775393,  1073741824,  0,
    -1073741824, -1859775393, 1859775393,  1073741824,  0,           -1073741824, -1859775393, 1859775393,  1073741824,
    0,           -1073741824, -1859775393, 1859775393,  1073741824,  0,           -1073741824, -1859775393, 2144540595,
    2139311823,  2144540595,  2139311823,  2135719507,  2135719507,  2125953864,  2061796213,  1411702590,  2125953864,
    2061796213,  1411702590,  1985590284,  1636362342,  1127484953,  2115506168,
};

constexpr int32_t PITCH_SINE[60] = {
    0,           417115092,   817995863,   1390684831,  1827693544,  -417115092,  -817995863,  -1390684831, -1827693544,
    2066040965,  2147483647,  2074309916,  1859775393,  1518500249,  1073741824,  555809666,   0,           -2066040965,
    -2147483647, -2074309916, -1859775393, -1518500249, -1073741824, -555809666,  1073741824,  1859775393,  2147483647,
    1859775393,  1073741824,  -1073741824, -1859775393, -2147483647, -1859775393, -1073741824, 1073741824,  1859775393,
    2147483647,  1859775393,  1073741824,  -1073741824, -1859775393, -2147483647, -1859775393, -1073741824, 112390610,
    187165532,   -112390610,  -187165532,  224473165,   -224473165,  303325208,   600568389,   1618265062,  -303325208,
    -600568389,  -1618265062, -817995863,  -1390684831, -1827693544, 369214930,
};

constexpr int32_t BANK_COSINE[20] = {
    2147483647,  2096579710,  1946281152,  2096579710, 1946281152, 1380375879, 555809667,
    -372906620,  -1231746017, -1859775391, 1380375879, 555809667,  -372906620, -1231746017,
    -1859775391, 0,           2096579710,  1946281152, 2096579710, 1946281152,
};

// Fixed curves: the listed track types share one pair of divisors.
struct FixedCurve {
    int16_t m_Vertical;
    int16_t m_Lateral;
    // Unused places are zero-filled by the initialiser. A row may use all twelve places, so a
    // reader must stop at the array bound and not rely on finding a 0.
    uint8_t m_Types[12];  // ended by 0 (type 0 has no curve)
};

constexpr FixedCurve FIXED_CURVES[] = {
    {-103, 0, {9, 12, 26, 27, 28, 29, 74, 77, 123, 235, 236, 237}},
    {-103, 0, {238, 243, 244, 245, 246}},
    {103, 0, {6, 15, 24, 25, 30, 31, 71, 80, 233, 234, 239, 240}},
    {103, 0, {241, 242, 247, 248}},
    {113, 0, {144, 153, 162, 163, 168, 169}},
    {-113, 0, {147, 150, 164, 165, 166, 167}},
    {82, 0, {7, 14, 72, 79}},
    {-82, 0, {8, 13, 73, 78}},
    {56, 0, {62, 65}},
    {-56, 0, {63, 64, 132}},
    {160, 0, {118, 121}},
    {-160, 0, {119, 122}},
    {120, 0, {124, 215}},
    {110, 0, {128, 129}},
    {-110, 0, {130, 131}},
    {95, 0, {145, 152}},
    {-95, 0, {146, 151}},
    {60, 0, {154, 157}},
    {-60, 0, {155, 156, 213}},
    {200, 160, {22, 91, 93, 102, 104, 221, 223}},
    {200, -160, {23, 92, 94, 103, 105, 222, 224}},
    {52, 70, {58, 61, 193, 196}},
    {52, -70, {59, 60, 194, 195}},
    {100, 100, {44, 87, 89}},
    {100, -100, {45, 88, 90}},
    {270, 200, {137, 139}},
    {270, -200, {138, 140}},
    {170, 115, {174, 176}},
    {170, -115, {175, 177}},
    {200, 100, {217, 219}},
    {200, -100, {218, 220}},
    {0, 59, {42, 46, 48, 85, 209}},
    {0, -59, {43, 47, 49, 86, 210}},
    {0, 98, {16, 34, 36, 52, 54, 81, 106, 108, 187, 189, 199}},
    {0, -98, {17, 35, 37, 53, 55, 82, 107, 109, 188, 190, 200}},
    {0, 88, {95, 97}},
    {0, -88, {96, 98}},
    {0, 137, {133, 135}},
    {0, -137, {134, 136}},
    {0, 45, {50}},
    {0, -45, {51}},
};

// The fixed pairs by track type, built once from the rows above.
struct FixedTable {
    GForceCurve m_Curves[256] = {};
    constexpr FixedTable() {
        // Later rows overwrite earlier ones if a type is listed twice. Zeros are skipped because
        // they are padding: stored, they would give type 0 the divisors of the last row, {0, -45}.
        for (const FixedCurve& c : FIXED_CURVES)
            for (uint8_t t : c.m_Types)
                if (t != 0)
                    m_Curves[t] = {c.m_Vertical, c.m_Lateral};
    }
};
constexpr FixedTable FIXED_TABLE;

// The five-section pieces (117, 197, 198): sign of the vertical divisor by 32-point section.
int32_t sectioned(int p, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    // With the values of type 117, p = 20 gives -150, p = 40 gives 150 and p = 70 gives 0, which
    // means no vertical term in the middle section. From 128 on the last value holds.
    return p < 32 ? a : p < 64 ? b : p < 96 ? c : p < 128 ? d : e;
}

}  // namespace

// A code outside the table falls back to entry 0, so cosine 1 here and in the bank lookup, and
// sine 0 in the pitch one.
int32_t vehicle_pitch_cosine(int pitch) { return pitch >= 0 && pitch < 60 ? PITCH_COSINE[pitch] : PITCH_COSINE[0]; }
int32_t vehicle_pitch_sine(int pitch) { return pitch >= 0 && pitch < 60 ? PITCH_SINE[pitch] : PITCH_SINE[0]; }
int32_t vehicle_bank_cosine(int bank) { return bank >= 0 && bank < 20 ? BANK_COSINE[bank] : BANK_COSINE[0]; }

// The computed cases are ramps along the piece. For type 56 the divisor falls from 105 at p = 0 to
// 28 at p = 155, then becomes 0 and the force stops; type 40 falls the same way but climbs again
// after 155.
GForceCurve vehicle_g_force_curve(int type, int p) {
    switch (type) {
    case 178:
    case 180: return {134 - (p >> 1), 90};
    case 179:
    case 181: return {134 - (p >> 1), -90};
    case 38:
    case 83: return {0, p < 48 ? 98 : -98};
    case 39:
    case 84: return {0, p < 48 ? -98 : 98};
    case 40:
    case 41: return {(std::abs(p - 155) >> 1) + 28, 0};
    case 56:
    case 191: return {p <= 155 ? ((155 - p) >> 1) + 28 : 0, 0};
    case 57:
    case 192: return {(p >> 1) + 28, 0};
    case 183:
    case 184: return {((311 - p) >> 2) + 46, 0};
    case 185:
    case 186: return {(p >> 2) + 46, 0};
    case 206:
    case 208:
    case 254: return {(p >> 2) + 55, 0};
    case 207:
    case 253:
    case 255: return {((137 - p) >> 2) + 55, 0};
    case 117: return {sectioned(p, -150, 150, 0, 150, -150), 0};
    case 197: return {sectioned(p, 103, -103, 0, 103, -103), 0};
    case 198: return {sectioned(p, -103, 103, 0, -103, 103), 0};
    default: return type >= 0 && type < 256 ? FIXED_TABLE.m_Curves[type] : GForceCurve{0, 0};
    }
}

void vehicle_get_g_forces(const Vehicle* car, int16_t* vertical, int16_t* lateral) {
    // 2621440 is 40 * 65536, and each shift by 32 of a 2^31 fraction halves the result, leaving
    // about 10 * 65536. A level, unbanked car gets 655359, which reads as 99 after the final
    // scaling.
    int64_t b = (int64_t(vehicle_pitch_cosine(car->m_Pitch)) * 2621440) >> 32;
    b = (b * vehicle_bank_cosine(car->m_Bank)) >> 32;
    // The absolute speed is taken, so rolling backwards through a curve gives the same force as
    // going forwards. The product is 64-bit because a 32-bit one could overflow.
    const int64_t s = std::llabs(int64_t(car->m_Velocity)) * 98;
    const GForceCurve curve = vehicle_g_force_curve(car->m_TrackTypeDir >> 2, car->m_TrackProgress);
    int64_t v = b;
    // A divisor of 0 means no curve, so it must be tested before dividing.
    if (curve.m_Vertical != 0)
        v += s / curve.m_Vertical;
    // At velocity 655360, s is 64225280; a lateral divisor of 98 gives 655360, times 10 is
    // 6553600, and the shift by 16 returns 100.
    const int64_t l = curve.m_Lateral != 0 ? (s / curve.m_Lateral) * 10 : 0;
    // Either output may be null when the caller wants just the other one.
    if (vertical)
        *vertical = int16_t((v * 10) >> 16);
    if (lateral)
        *lateral = int16_t(l >> 16);
}
