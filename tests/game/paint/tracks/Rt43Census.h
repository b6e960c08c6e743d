#pragma once
// What the census expects of ride type 43: 68 entries, the base (66) and the tower's section
// (67); the floor, fences and the tower's posts.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt43_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 43;
    e.m_Length = 68;
    e.m_Painted = {{66, 67}};
    e.m_Images = {{15024, 15038}};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
