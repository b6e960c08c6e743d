#pragma once
// Ride type 23's census: 173 entries, 16 painted types, 16 sequence dispatchers over the
// S-bends and the quarter turns.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt23_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 23;
    e.m_Length = 173;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {38, 39}, {42, 43}, {114, 114}, {172, 172}};
    e.m_Images = {{21035, 21170}, {22401, 22414}, {22419, 22430}, {22467, 22468}, {22471, 22471}, {25662, 25673}};
    e.m_Dispatchers = 16;
    e.m_Entries = 4 * 4 * 4;
    e.m_Reused = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
