#pragma once
// What the census expects of ride type 61, shared by its rt61 and rt61-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt61_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 61;
    e.m_Length = 52;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {42, 43}, {50, 51}};
    // The track's block; the stations' platforms, edges, end caps and floor.
    e.m_Images = {{0x4209, 0x4226}, TRACKED_RIDE_STATION_IMAGES};
    // The turn's sequence tables.
    e.m_Dispatchers = 8;
    e.m_Entries = 8 * 4;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
