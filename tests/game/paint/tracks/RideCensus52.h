#pragma once
// What the census expects of ride type 52, shared by its rt52 and rt52-complete tests.
#include "tests/game/paint/tracks/RideCensus4To79.h"

// A lower layer's index and its upper layer's, 870 on.
inline void rt52_pairs(TrackPaintCensusExpectation& e, uint32_t first, uint32_t last) {
    e.m_Images.push_back({first, last});
    e.m_Images.push_back({first + 870, last + 870});
}

inline TrackPaintCensusExpectation rt52_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 52;
    e.m_Length = 253;
    e.m_Painted = {{0, 49}, {87, 99}, {110, 111}, {114, 117}, {133, 153}, {158, 171}, {178, 181}, {216, 248}};
    // Stations, the water run's surface, the loops' track and the posts (single images), then
    // every pair from the level track to the banked slopes.
    e.m_Images = {{22401, 22414}, {22419, 22430}, {5083, 5083}, {5088, 5088}, {23492, 23535}};
    // The lift's pairs of the gentle slopes leave 23622-23637 free.
    rt52_pairs(e, 23536, 23621);
    rt52_pairs(e, 23638, 24405);
    // 76 types of several tiles; the loops' two top tiles between the drawn halves share a painter.
    e.m_Dispatchers = 4 * 76;
    e.m_Entries = 4 * (12 * 7 + 45 * 4 + 2 * 10 + 4 * 8 + 4 * 14 + 9 * 5);
    e.m_Own = 1102;
    e.m_Reused = 826;
    e.m_Distinct = 1102 - 4;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
