#pragma once
// Ride type 13's census: 217 entries, 44 painted types, 72 sequence dispatchers over the
// seven- and four-tile turns, the S-bends and the half turns.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt13_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 13;
    e.m_Length = 217;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 33}, {38, 39}, {42, 45}, {87, 94}, {99, 99}, {216, 216}};
    e.m_Images = {{14607, 15020}, {22401, 22414}, {22419, 22430}, {22467, 22468}};
    // Seven tiles on 16, 17, 22, 23; four on 38, 39, 42-45; eight on 87-90; fourteen on 91-94.
    e.m_Dispatchers = 72;
    e.m_Entries = 4 * (4 * 7 + 6 * 4 + 4 * 8 + 4 * 14);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
