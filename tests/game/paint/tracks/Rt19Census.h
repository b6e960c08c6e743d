#pragma once
// What the census expects of ride type 19, shared by its rt19 tests (and rt19-complete once
// every piece is painted).
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt19_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 19;
    e.m_Length = 217;
    e.m_Painted = {{0, 49}, {56, 61}, {87, 99}, {114, 114}, {118, 119}, {121, 122}, {133, 153}, {158, 171}, {216, 216}};
    // The track; the stations' platforms and floor.
    e.m_Images = {{16259, 16854}, {22401, 22414}, {22419, 22430}, {22465, 22466}};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
