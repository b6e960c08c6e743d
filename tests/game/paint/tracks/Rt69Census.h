#pragma once
// What the census expects of ride type 69 (a three by three base, track type 66, and tower
// sections, 67), shared by its rt69 and rt69-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt69_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 69;
    e.m_Length = 68;
    e.m_Painted = {{66, 67}};
    e.m_Images = {{14593, 14598}, {15024, 15028}};
    e.m_Dispatchers = 8;
    e.m_Entries = 4 * (9 + 2);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
