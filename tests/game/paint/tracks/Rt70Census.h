#pragma once
// What the census expects of ride type 70, shared by its rt70 and rt70-complete tests.
#include "tests/game/paint/tracks/TrackPaintCensus.h"

inline TrackPaintCensusExpectation rt70_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 70;
    e.m_Length = 124;
    e.m_Painted = {{111, 111}};
    // The floor plate and the four fences.
    e.m_Images = {{21959, 21963}};
    e.m_Dispatchers = 4;
    e.m_Entries = 64;
    e.m_Distinct = 32;
    return e;
}
