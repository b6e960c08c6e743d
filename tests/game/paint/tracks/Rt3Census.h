#pragma once
// What the census expects of ride type 3 (its rt3 and rt3-complete tests): 253 entries, 146
// painted types, the images of its stations, track, lift and 114's plate and posts, and 324
// dispatchers over tiles of 3, 4, 5, 7 and 10.
#include "tests/game/paint/tracks/RideCensus4To79.h"

inline TrackPaintCensusExpectation rt3_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 3;
    e.m_Length = 253;
    e.m_Painted = {{0, 49},    {52, 61},   {95, 99},   {102, 105}, {110, 111},
                   {114, 116}, {133, 153}, {158, 171}, {183, 186}, {216, 248}};
    e.m_Images = {{22401, 22408}, {22413, 22414}, {22419, 22424}, {22427, 22438},
                  {22469, 22471}, {25662, 25673}, {27176, 27673}, {27686, 27853}};
    // Seven tiles on 16, 17, 22, 23, 34-37, 102-105, 183-186, 221-224; ten on 40, 41; four on
    // 38, 39, 42-49, 56, 57, 217-220 and the 27 diagonals; three on 52-55, 58-61; five on 133-140.
    e.m_Dispatchers = 4 * (20 + 2 + 43 + 8 + 8);
    e.m_Entries = 4 * (20 * 7 + 2 * 10 + 43 * 4 + 8 * 3 + 8 * 5);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
