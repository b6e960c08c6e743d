#pragma once
// Ride type 60's census: level track, stations, turns and S-bends of ride type 79's kind
// with its rising and falling track, in one run of images.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt60_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 60;
    e.m_Length = 50;
    e.m_Painted = {{0, 17}, {38, 39}};
    e.m_Images = {{20859, 21034}, RT42_RT79_STATION_IMAGES};
    // Seven tiles on 16 and 17, four on 38 and 39.
    e.m_Dispatchers = 16;
    e.m_Entries = 4 * (7 + 7 + 4 + 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
