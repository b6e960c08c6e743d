#pragma once
// What the census expects of ride type 12, shared by its rt12 and rt12-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt12_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 12;
    e.m_Length = 68;
    e.m_Painted = {{66, 67}};
    // The column's foot, section and cap, the floor and the four fences.
    e.m_Images = {{0x3907, 0x390E}};
    // Nine base tiles by place, the section and its empty second tile.
    e.m_Distinct = 11;
    e.m_Dispatchers = 8;
    e.m_Entries = 4 * (9 + 2);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
