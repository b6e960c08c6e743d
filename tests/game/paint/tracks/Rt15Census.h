#pragma once
// What the census expects of ride types 15 and 90, one pool of painters for two tables:
// the tables' lengths, the types each paints, the images, shared by the rt15 and rt90 tests.
#include "tests/game/paint/tracks/PlatformRideCensus.h"

inline TrackPaintCensusExpectation rt15_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 15;
    e.m_Length = 249;
    e.m_Painted = {{0, 15},    {16, 49},   {87, 100},  {110, 111}, {114, 116},
                   {133, 153}, {158, 171}, {216, 216}, {225, 248}};
    // Track and slopes; the station floors; the platforms.
    e.m_Images = {{0x3ABF, 0x3C3E}, {0x3C5F, 0x3C8F}, {0x3C91, 0x3C96}, {0x3C97, 0x3D38},
                  {0x57C3, 0x57C4}, {0x57C7, 0x57C7}, {0x643E, 0x6449}, PLATFORM_RIDE_COMMON_PLATFORMS};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt90_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 90;
    e.m_Length = 253;
    e.m_Painted = {{0, 15},    {16, 39},   {42, 49},   {87, 99},   {110, 111},
                   {114, 116}, {133, 153}, {158, 171}, {216, 216}, {225, 248}};
    e.m_Images = {{0x3ABF, 0x3C16}, {0x3C5F, 0x3C8F}, {0x3C91, 0x3C96}, {0x3C97, 0x3D38},
                  {0x57C3, 0x57C4}, {0x57C7, 0x57C7}, {0x643E, 0x6449}, PLATFORM_RIDE_COMMON_PLATFORMS};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
