#pragma once
// What the census expects of ride types 0 and 87 (one pool of painters, two tables of 249
// entries), shared by their rt0 and rt87 tests. Ride type 87 lacks track types 209 and 210.
#include <vector>

#include "tests/game/paint/tracks/TrackPaintCensus.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt0_census(int ride_type) {
    const bool both = ride_type == 0;
    TrackPaintCensusExpectation e;
    e.m_RideType = ride_type;
    e.m_Length = 249;
    e.m_Painted = {{0, 39}, {42, 49}, {87, 99}, {110, 111}, {114, 116}, {133, 153}, {158, 171}, {216, 248}};
    if (both)
        e.m_Painted.push_back({209, 210});
    // Every image of the track, 0x4959 to 0x4BB0 (ride type 87 stops before the turns of 209 and
    // 210), the platforms, the floors of the stations and of 114, and 114's uprights.
    e.m_Images = {{0x4959, both ? 0x4BB0u : 0x4BA0u},
                  {0x5781, 0x578E},
                  {0x5793, 0x579E},
                  {0x57C1, 0x57C2},
                  {0x57C7, 0x57C7},
                  {0x643E, 0x6449}};
    // Seven tiles on 16, 17, 22, 23, 34-37 and 221-224; four on 38, 39, 42-49, 141-153, 158-171,
    // 217-220 (and 209, 210); five on 133-140; eight on 87-90; fourteen on 91-94.
    const int four = both ? 43 : 41;
    e.m_Dispatchers = 4 * (12 + four + 8 + 4 + 4);
    e.m_Entries = 4 * (12 * 7 + four * 4 + 8 * 5 + 4 * 8 + 4 * 14);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
