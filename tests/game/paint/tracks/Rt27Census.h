#pragma once
// What the census expects of ride type 27 (one track type of four tiles in a row, track type 119),
// shared by its rt27 and rt27-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt27_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 27;
    e.m_Length = 120;
    e.m_Painted = {{119, 119}};
    e.m_Images = {{22037, 22040}, {22401, 22402}, {22471, 22471}};
    // Without a vehicle: the vehicle at rest on each side.
    e.m_ObjectFrames = {{0, 0}, {16, 16}};
    e.m_Dispatchers = 4;
    e.m_Entries = 4 * 4;
    e.m_Own = 16;
    e.m_Reused = 0;
    e.m_Distinct = 16;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
