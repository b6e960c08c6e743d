#pragma once
// The terms a ride's excitement, intensity and nausea are summed from, and the three
// adjustments that close most calculations. All of it is 32-bit arithmetic that wraps:
// products are formed in 64 bits and cut to 32, so the numbers are reproducible on any
// host without relying on overflow.
#include <cstdint>

#include "game/rides/ride_types.h"

// Excitement, intensity and nausea of one term routine, before the caller's weights.
struct RideRatingTerms {
    uint32_t m_Excitement;
    uint32_t m_Intensity;
    uint32_t m_Nausea;
};

struct RideShelteredEighths {
    uint8_t m_Eighths;       // what the ride stores (7 for a covered object)
    uint8_t m_TrackEighths;  // the measured share alone
};

// ---- Arithmetic ---------------------------------------------------------------------------------

// (x * m) >> 16 on the wrapped 32-bit product.
inline uint32_t ride_ratings_mul_shr16(uint32_t x, uint32_t m) { return uint32_t(uint64_t(x) * m) >> 16; }
// The x10 weight: ((5 * value) mod 32768) * 2, value * 10 below 6554.
inline uint32_t ride_ratings_ten_times(uint32_t value) { return ((5u * value) & 0x7FFFu) * 2u; }

// The 32-bit sums of the four segment lengths (16.16) and times.
uint32_t ride_ratings_total_length(const Ride& ride);
uint32_t ride_ratings_total_time(const Ride& ride);

// ---- Term routines ------------------------------------------------------------------------------

RideRatingTerms ride_ratings_gforce_terms(const Ride& ride);
// Special pieces, helices, turns and inversions.
RideRatingTerms ride_ratings_turn_terms(const Ride& ride);
RideRatingTerms ride_ratings_drop_terms(const Ride& ride);
RideRatingTerms ride_ratings_shelter_terms(const Ride& ride);
// Excitement from the surroundings the ratings cycle counted.
uint32_t ride_ratings_proximity_score(const uint16_t (&counters)[RIDE_RATINGS_PROXIMITY_COUNT]);
// Excitement from the scenery around the first station: 40 underground, else 5 per
// item within five tiles, at most 235.
uint32_t ride_ratings_scenery_score(const Ride& ride);

// ---- Adjustments --------------------------------------------------------------------------------

// A quarter of the excitement off at intensity 1000, and again at 1100, 1200, 1320, 1450.
void ride_ratings_intensity_penalty(uint32_t& excitement, uint32_t& intensity);
// The ride object's three factors, then air time for the types that record it. A ride
// whose object slot is empty counts as an object with factors 0 and no flags.
void ride_ratings_apply_object_adjustments(const Ride& ride, uint32_t& excitement, uint32_t& intensity,
                                           uint32_t& nausea);
RideShelteredEighths ride_ratings_sheltered_eighths(const Ride& ride);
// Eighths into bits 5-7 of the inversions byte, the inversions kept.
void ride_ratings_store_eighths(Ride& ride, uint8_t eighths);
