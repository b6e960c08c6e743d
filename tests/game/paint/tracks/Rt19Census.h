#pragma once
// What the census expects of ride type 19, shared by its rt19 and rt19-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt19_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 19;
    e.m_Length = 217;
    e.m_Painted = {{0, 49}, {56, 61}, {87, 99}, {114, 114}, {118, 119}, {121, 122}, {133, 153}, {158, 171}, {216, 216}};
    // The track; the stations' platforms and floor; track type 114's plate and posts.
    e.m_Images = {{16259, 16854}, {22401, 22414}, {22419, 22430}, {22465, 22466}, {22471, 22471}, {25662, 25673}};
    // 73 types of several tiles, 388 tiles between them.
    e.m_Dispatchers = 292;
    e.m_Entries = 1552;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
