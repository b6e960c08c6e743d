#pragma once
// What the census expects of ride type 18 (one-tile pieces, stations with an animated end),
// shared by its rt18 and rt18-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt18_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 18;
    e.m_Length = 52;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {50, 51}};
    e.m_Images = {{14602, 14606}, {20539, 20586}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    // The end piece's four frames.
    for (uint16_t counter : {0x0000, 0x4000, 0x8000, 0xC000})
        e.m_Variants.push_back([counter](TrackPaintFixture& f) { f.TheRide().m_EndWheelRotation = counter; });
    return e;
}
