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
    e.m_Images = {{22401, 22414}, {22419, 22430}};
    rt52_pairs(e, 23536, 23643);
    rt52_pairs(e, 23788, 23803);
    rt52_pairs(e, 23990, 24017);
    rt52_pairs(e, 23764, 23787);
    rt52_pairs(e, 23644, 23703);
    rt52_pairs(e, 23804, 23865);
    rt52_pairs(e, 24344, 24405);
    rt52_pairs(e, 24268, 24291);
    rt52_pairs(e, 24304, 24343);
    rt52_pairs(e, 23866, 23901);
    rt52_pairs(e, 23938, 23989);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
