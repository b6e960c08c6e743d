#pragma once
// Ride type 6's census: 154 entries, 27 painted types, 68 sequence dispatchers over the turns,
// shifts, five-tile turns onto the diagonal and the diagonals.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt6_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 6;
    e.m_Length = 154;
    e.m_Painted = {{0, 4},     {6, 6},     {9, 10},    {12, 12},   {15, 17},   {38, 39},  {42, 43},
                   {133, 136}, {141, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}};
    e.m_Images = {{22401, 22414}, {22419, 22430}, {22467, 22468}, {23270, 23379}};
    // Seven tiles on 16, 17; four on 38, 39, 42, 43 and the seven diagonals; five on 133-136.
    e.m_Dispatchers = 68;
    e.m_Entries = 4 * (2 * 7 + 4 * 4 + 4 * 5 + 7 * 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
