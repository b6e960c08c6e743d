#pragma once
// What the census expects of ride types 55 and 56 (one table) as far as they are painted.
#include "tests/game/paint/tracks/TrackPaintCensus.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt55_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 55;
    e.m_Length = 256;
    e.m_Painted = {{0, 33},    {38, 39},   {42, 45},   {87, 94},   {99, 99},  {114, 114},
                   {126, 131}, {133, 153}, {158, 171}, {187, 190}, {216, 216}};
    e.m_Images = {{0x3DE1, 0x3F70}, {0x3F7D, 0x3F82}, {0x57C7, 0x57C7},
                  {0x643E, 0x6449}, {0x66A2, 0x67D7}, {0x67E4, 0x67E9}};
    e.m_Dispatchers = 57 * 4;
    e.m_Entries = 6 * 4 * 4 + 4 * 4 * 7 + 4 * 4 * 8 + 4 * 4 * 14 + 8 * 4 * 5 + 13 * 4 * 4 + 14 * 4 * 4 + 4 * 4 * 3;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
