#pragma once
// What the census expects of ride type 88, shared by its rt88 and rt88-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt88_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 88;
    e.m_Length = 172;
    e.m_Painted = {{0, 4},     {6, 6},     {9, 10},    {12, 12},   {15, 33},   {38, 39},   {42, 45},  {87, 94},
                   {114, 114}, {133, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}, {158, 171}};
    // The track; the stations' platforms and floor; track type 114's plate and posts.
    e.m_Images = {{19377, 19700}, {22401, 22414}, {22419, 22430}, {22465, 22466}, {22471, 22471}, {25662, 25673}};
    // Sequence tables of 7 (4 types), 4 (6 + 1 + 20), 8 (4), 14 (4) and 5 (8).
    e.m_Dispatchers = 188;
    e.m_Entries = 4 * (4 * 7 + 27 * 4 + 4 * 8 + 4 * 14 + 8 * 5);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
