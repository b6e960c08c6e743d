#pragma once
// What the census expects of ride type 59: 52 entries, its 14 painted types, its track and
// lift images and the stations' platforms and base.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt59_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 59;
    e.m_Length = 52;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {42, 43}, {50, 51}};
    e.m_Images = {{21497, 21542}, {22401, 22414}, {22419, 22430}, {22467, 22468}};
    e.m_Dispatchers = 8;
    e.m_Entries = 32;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
