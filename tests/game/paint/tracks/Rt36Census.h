#pragma once
// What the stall types 36 and 48 paint: one table of 119 types, only 118 painted, the two
// base plates and six pictures of the ride's object.
#include "tests/game/paint/tracks/TrackPaintCensus.h"

inline TrackPaintCensusExpectation rt36_census(int ride_type) {
    TrackPaintCensusExpectation e;
    e.m_RideType = ride_type;
    e.m_Length = 119;
    e.m_Painted = {{118, 118}};
    e.m_Images = {{0xD63, 0xD64}};
    e.m_ObjectFrames = {{0, 5}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    return e;
}
