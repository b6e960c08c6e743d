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

inline TrackPaintCensusExpectation rt72_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 72;
    e.m_Length = 44;
    e.m_Painted = {{0, 3}, {16, 17}, {38, 39}, {42, 43}};
    e.m_Images = {{0x41D7, 0x4208}, {0x57C3, 0x57C4}, PLATFORM_RIDE_COMMON_PLATFORMS};
    // Seven tiles on 16 and 17, four on 38, 39, 42 and 43.
    e.m_Dispatchers = 4 * 6;
    e.m_Entries = 4 * (2 * 7 + 4 * 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt65_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 65;
    e.m_Length = 213;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 17}, {38, 39}, {42, 43}, {99, 99}, {211, 212}};
    e.m_Images = {{0x5427, 0x548C}, {0x57C1, 0x57C2}, PLATFORM_RIDE_COMMON_PLATFORMS};
    // Seven tiles on 16 and 17, four on 38, 39, 42 and 43, six on 211 and 212.
    e.m_Dispatchers = 4 * 8;
    e.m_Entries = 4 * (2 * 7 + 4 * 4 + 2 * 6);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt76_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 76;
    e.m_Length = 217;
    e.m_Painted = {{0, 15}, {42, 43}, {46, 51}, {62, 65}, {99, 99}, {216, 216}};
    // The track; the piece under the station track; the floor; the slabs and end caps of the
    // common set with roof edges of their own.
    e.m_Images = {{0x42A5, 0x431C}, {0x57BB, 0x57BC}, {0x57C5, 0x57C6}, {0x5781, 0x5788},
                  {0x578D, 0x578E}, {0x5793, 0x5798}, {0x579B, 0x57A4}};
    // Four tiles on 42, 43 and 46-49.
    e.m_Dispatchers = 4 * 6;
    e.m_Entries = 4 * 6 * 4;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt5_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 5;
    e.m_Length = 154;
    e.m_Painted = {{0, 4},     {6, 6},     {9, 10},    {12, 12},   {15, 17},   {38, 39},  {42, 43},
                   {133, 136}, {141, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}};
    // The track; the columns' underlays; the station floor; the platforms.
    e.m_Images = {{0x5B54, 0x5BC3}, {0xD63, 0xD64}, {0xD69, 0xD6C}, {0x57C1, 0x57C2}, PLATFORM_RIDE_COMMON_PLATFORMS};
    // Seven tiles on 16 and 17, four on 38, 39, 42, 43 and the seven diagonals, five on 133-136.
    e.m_Dispatchers = 4 * 17;
    e.m_Entries = 4 * (2 * 7 + 4 * 4 + 4 * 5 + 7 * 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt16_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 16;
    e.m_Length = 87;
    e.m_Painted = {{0, 17}, {38, 39}, {42, 43}, {68, 86}};
    // Level and station track; the rest of both sets; the station floor; the platforms.
    e.m_Images = {{0x4D2F, 0x4D3C}, {0x4D3F, 0x4E7A}, {0x57C3, 0x57C4}, PLATFORM_RIDE_COMMON_PLATFORMS};
    // Seven tiles on 16, 17, 81 and 82, four on 38, 39, 42, 43 and 83-86.
    e.m_Dispatchers = 4 * 12;
    e.m_Entries = 4 * (4 * 7 + 8 * 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
