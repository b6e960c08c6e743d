#pragma once
// What the census expects of ride type 2, shared by its rt2 tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt2_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 2;
    e.m_Length = 217;
    e.m_Painted = {{0, 17}, {34, 39}, {42, 43}, {46, 49}, {99, 99}, {106, 109}, {133, 136}, {141, 153}, {216, 216}};
    // The track's block (lift images among it); the stations' platforms, underside and floor.
    e.m_Images = {{0x6598, 0x66A1}, {0x5781, 0x5788}, {0x578D, 0x578E}, {0x5793, 0x5798},
                  {0x579B, 0x57A4}, {0x57A7, 0x57A8}, {0x57C5, 0x57C6}};
    // Sequence tables of 7 (10 types), 4 (21) and 5 (4).
    e.m_Dispatchers = 4 * 35;
    e.m_Entries = 4 * (10 * 7 + 21 * 4 + 4 * 5);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
