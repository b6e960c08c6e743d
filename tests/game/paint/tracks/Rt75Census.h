#pragma once
// Ride type 75's census: 216 entries, 20 painted types, 36 sequence dispatchers with 200
// entries over the turns, the climb and the towers.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt75_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 75;
    e.m_Length = 216;
    e.m_Painted = {{0, 3}, {16, 23}, {32, 33}, {99, 99}, {124, 125}, {213, 215}};
    e.m_Images = {{3427, 3428}, {22265, 22400}, RT42_RT79_STATION_IMAGES};
    e.m_Dispatchers = 36;
    e.m_Entries = 200;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
