#pragma once
// The vertical and lateral G-force a car feels, in hundredths of a G (100 is one G),
// from its pitch, bank, piece, place on the piece and speed. The motion step derails
// on them, test runs and measurements record them.
#include <cstdint>

struct Vehicle;

// Fractions of 2^31 (2147483647 is 1) by pitch code 0-59 and bank code 0-19; codes
// outside the tables read as level.
int32_t vehicle_pitch_cosine(int pitch);
int32_t vehicle_pitch_sine(int pitch);
int32_t vehicle_bank_cosine(int bank);

// The curve of a track type at point `progress`: vertical and lateral divisors, 0 none.
struct GForceCurve {
    int32_t m_Vertical;
    int32_t m_Lateral;
};
GForceCurve vehicle_g_force_curve(int track_type, int progress);

void vehicle_get_g_forces(const Vehicle* car, int16_t* vertical, int16_t* lateral);
