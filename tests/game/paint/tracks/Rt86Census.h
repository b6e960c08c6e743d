#pragma once
// Ride type 86's census: stations, level and rising track, and the steep climbs drawn whole
// from their first tile (direct rows: no sequence dispatchers).
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt86_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 86;
    e.m_Length = 253;
    e.m_Painted = {{0, 15}, {126, 131}, {249, 252}};
    // 19754 and 19755 sit between the climbs' second sprites and are drawn by none.
    e.m_Images = {{19701, 19753}, {19756, 19758}, {22401, 22408}, {22413, 22414},
                  {22419, 22424}, {22427, 22436}, {22463, 22464}, {22469, 22470}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
