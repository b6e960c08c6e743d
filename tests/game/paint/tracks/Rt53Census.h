#pragma once
// Ride type 53's census: 154 entries, 28 painted types, 68 sequence dispatchers over the
// turns, S-bends, five-tile curves and diagonals.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt53_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 53;
    e.m_Length = 154;
    e.m_Painted = {{0, 4},   {6, 6},     {9, 10},    {12, 12},   {15, 17},   {38, 39},   {42, 43},
                   {99, 99}, {133, 136}, {141, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}};
    e.m_Images = {{21645, 21676}, {21701, 21908}, {21927, 21958}, {22401, 22414}, {22419, 22430}};
    // Seven tiles on 16, 17; four on 38, 39, 42, 43 and the seven diagonals; five on 133-136.
    e.m_Dispatchers = 68;
    e.m_Entries = 4 * (2 * 7 + 4 * 4 + 4 * 5 + 7 * 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
