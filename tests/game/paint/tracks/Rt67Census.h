#pragma once
// Ride type 67's census: 206 entries, 17 painted types, the elements of two and three tiles
// (201-205) through 20 sequence dispatchers of 48 tiles.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt67_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 67;
    e.m_Length = 206;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {50, 51}, {201, 205}};
    // The underlays of the long elements, the ride's own track and sides.
    e.m_Images = {{3427, 3428}, {14439, 14591}};
    e.m_Dispatchers = 20;
    e.m_Entries = 4 * (3 * 2 + 2 * 3);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
