#pragma once
// What the census expects of ride types 68 and 51 (two coasters sharing their pieces'
// shapes), shared by their rtNN and rtNN-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// Station platforms and plates, and the on-ride photo's plate, posts and cameras.
#define RT68_51_COMMON_IMAGES \
    {22401, 22471}, { 25662, 25673 }

inline TrackPaintCensusExpectation rt68_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 68;
    e.m_Length = 249;
    e.m_Painted = {{0, 39},    {42, 49},   {87, 100},  {110, 111}, {114, 116},
                   {118, 119}, {121, 123}, {133, 153}, {158, 171}, {216, 248}};
    e.m_Images = {{18111, 18776}, RT68_51_COMMON_IMAGES};
    e.m_Dispatchers = 296;
    e.m_Entries = -1;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt51_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 51;
    e.m_Length = 253;
    e.m_Painted = {{0, 49},    {56, 61},   {87, 100},  {110, 111}, {114, 116}, {118, 119}, {121, 122},
                   {126, 131}, {133, 153}, {158, 171}, {174, 186}, {207, 208}, {216, 252}};
    e.m_Images = {{17181, 18110}, RT68_51_COMMON_IMAGES};
    e.m_Dispatchers = 380;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
