#pragma once
// What the census expects of ride type 14: 68 entries, the base (66) and the section (67);
// the floor, fences, the tower's foot, column and cap.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt14_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 14;
    e.m_Length = 68;
    e.m_Painted = {{66, 67}};
    e.m_Images = {{15021, 15028}};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
