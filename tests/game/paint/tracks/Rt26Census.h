#pragma once
// What the census expects of ride type 26 (one piece of five tiles in a row, track type 116),
// shared by its rt26 and rt26-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt26_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 26;
    e.m_Length = 117;
    e.m_Painted = {{116, 116}};
    e.m_Images = {{22033, 22036}, {22401, 22414}, {22465, 22466}};
    // Without a vehicle: the structure's first picture of each side.
    e.m_ObjectFrames = {{0, 0}, {9, 9}};
    e.m_Dispatchers = 4;
    e.m_Entries = 4 * 5;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
