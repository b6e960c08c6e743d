#pragma once
// What the census expects of ride type 1, shared by its rt1 and rt1-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt1_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 1;
    e.m_Length = 217;
    e.m_Painted = {{0, 49}, {56, 61}, {87, 94}, {99, 99}, {114, 114}, {133, 153}, {158, 171}, {216, 216}};
    // The track by family (the half turns of track type 90 draw two past the block, at 25898
    // and 25899); the stations' platforms and floor; track type 114's plate.
    e.m_Images = {{25276, 25333}, {25354, 25899}, {22401, 22414}, {22419, 22430}, {22465, 22466}, {22471, 22471}};
    // 69 types of several tiles.
    e.m_Dispatchers = 276;
    e.m_Entries = 1488;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
