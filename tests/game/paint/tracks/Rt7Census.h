#pragma once
// What the census expects of ride type 7, shared by its rt7 tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt7_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 7;
    e.m_Length = 154;
    e.m_Painted = {{0, 4},     {6, 6},     {9, 10},    {12, 12},   {15, 17},   {38, 39},  {42, 43},
                   {133, 136}, {141, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}};
    // The track's block (lift images among it); the stations' platforms, underside and floor.
    e.m_Images = {{0x6F10, 0x6F9B}, {0x5781, 0x5788}, {0x578D, 0x578E}, {0x5793, 0x5798},
                  {0x579B, 0x57A4}, {0x57A9, 0x57AA}, {0x57C5, 0x57C6}};
    // Sequence tables of 7 (2 types), 4 (11) and 5 (4).
    e.m_Dispatchers = 4 * 17;
    e.m_Entries = 4 * (2 * 7 + 11 * 4 + 4 * 5);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
