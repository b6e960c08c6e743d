#pragma once
// What the census expects of the tracked ride types with the platform station block (24,
// 65, 5, 72, 76 and 16): each ride type's table length, painted types, images and
// dispatcher counts, shared by its rtNN and rtNN-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// The common platform set: slabs, roof edges, end caps and the signal's slabs.
#define PLATFORM_RIDE_COMMON_PLATFORMS \
    {0x5781, 0x578E}, { 0x5793, 0x579E }

inline TrackPaintCensusExpectation rt24_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 24;
    e.m_Length = 121;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {50, 51}, {112, 114}, {120, 120}};
    // Track, slopes, turns and the animated frames; the fittings; the wide slabs and roof edges.
    e.m_Images = {{0x52B3, 0x5354}, {0x643E, 0x6449}, {0x57B3, 0x57B8}, {0x5789, 0x578A}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
