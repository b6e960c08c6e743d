#pragma once
// What the census expects of ride type 17, shared by its rt17 and rt17-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt17_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 17;
    e.m_Length = 217;
    e.m_Painted = {{0, 39}, {42, 49}, {87, 94}, {99, 99}, {114, 114}, {133, 153}, {158, 171}, {216, 216}};
    // The track, the posts of 114 in the third word, the stations' platforms.
    e.m_Images = {{0x4E7B, 0x503A}, {0x643E, 0x6449}, TRACKED_RIDE_STATION_IMAGES};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
