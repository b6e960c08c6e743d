#pragma once
// What the census expects of ride types 15 and 90, one pool of painters for two tables:
// the tables' lengths, the types each paints, the images and the sequence tables, shared by
// the rt15 and rt90 tests.
#include "tests/game/paint/tracks/PlatformRideCensus.h"

inline TrackPaintCensusExpectation rt15_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 15;
    e.m_Length = 249;
    e.m_Painted = {{0, 49}, {87, 100}, {110, 111}, {114, 116}, {133, 153}, {158, 171}, {216, 248}};
    // The track; the station floors and the trigger's slab and posts; the platforms.
    e.m_Images = {{0x3ABF, 0x3ACC}, {0x3AD3, 0x3C3E}, {0x3C5F, 0x3C8F}, {0x3C91, 0x3D70},
                  {0x57C3, 0x57C4}, {0x57C7, 0x57C7}, {0x643E, 0x6449}, PLATFORM_RIDE_COMMON_PLATFORMS};
    // Four-tile types 41, seven-tile 12, five-tile 8, the loops 2, the half turns 4 and 4.
    e.m_Dispatchers = 4 * (41 + 12 + 8 + 2 + 4 + 4);
    e.m_Entries = 4 * (41 * 4 + 12 * 7 + 8 * 5 + 2 * 10 + 4 * 8 + 4 * 14);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt90_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 90;
    e.m_Length = 253;
    e.m_Painted = {{0, 49},    {52, 55},   {58, 61},   {87, 99},   {110, 111}, {114, 116},
                   {126, 131}, {133, 153}, {158, 171}, {207, 208}, {216, 252}};
    // As ride type 15 but its own stations and loops, and the upright and covered track.
    e.m_Images = {{0x3ABF, 0x3AC4}, {0x3ACD, 0x3C16}, {0x3C3F, 0x3C8F}, {0x3C91, 0x3D7E},
                  {0x3D80, 0x3D81}, {0x3D83, 0x3D84}, {0x3D86, 0x3D8B}, {0x3D8D, 0x3DE0},
                  {0x57C3, 0x57C4}, {0x57C7, 0x57C7}, {0x643E, 0x6449}, PLATFORM_RIDE_COMMON_PLATFORMS};
    // As ride type 15 and 208 (four tiles), 207 and the covered track (three tiles).
    e.m_Dispatchers = 4 * (42 + 12 + 9 + 8 + 2 + 4 + 4);
    e.m_Entries = 4 * (42 * 4 + 12 * 7 + 9 * 3 + 8 * 5 + 2 * 10 + 4 * 8 + 4 * 14);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
