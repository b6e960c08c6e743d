#pragma once
// What the census expects of ride type 73, shared by its rt73 and rt73-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt73_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 73;
    e.m_Length = 217;
    e.m_Painted = {{0, 49}, {52, 61}, {95, 99}, {102, 105}, {114, 114}, {126, 131}, {133, 153}, {158, 171}, {216, 216}};
    // The track in three runs (lift images among them); the stations' platforms, underside
    // and floor, the brake's ground plate and posts.
    e.m_Images = {{0x67EA, 0x68F7}, {0x6904, 0x6987}, {0x69A0, 0x6A27}, {0x5781, 0x5788}, {0x578D, 0x578E},
                  {0x5793, 0x5798}, {0x579B, 0x57A4}, {0x57BD, 0x57BE}, {0x57C5, 0x57C7}, {0x643E, 0x6449}};
    // Sequence tables of 7 (12 types), 10 (2), 4 (39), 5 (8) and 3 (8).
    e.m_Dispatchers = 4 * 69;
    e.m_Entries = 4 * (12 * 7 + 2 * 10 + 39 * 4 + 8 * 5 + 8 * 3);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
