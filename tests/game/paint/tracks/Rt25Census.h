#pragma once
// What the census expects of ride type 25 (one piece of four by four tiles, track type 111),
// shared by its rt25 and rt25-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt25_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 25;
    e.m_Length = 124;
    e.m_Painted = {{111, 111}};
    e.m_Images = {{21964, 21976}};
    e.m_Dispatchers = 4;
    e.m_Entries = 4 * 16;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
