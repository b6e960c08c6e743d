#pragma once
// What the census expects of ride type 8, shared by its rt8 and rt8-complete tests.
#include "tests/game/paint/tracks/TrackPaintCensus.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt8_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 8;
    e.m_Length = 52;
    e.m_Painted = {{0, 3}, {50, 51}};
    e.m_Images = {{0x57AB, 0x57B2}, {0x6F9C, 0x6FA7}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
