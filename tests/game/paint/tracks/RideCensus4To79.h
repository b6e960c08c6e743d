#pragma once
// What the census expects of ride types 4, 22, 42, 49, 78 and 79: each ride type's table
// length, painted types, images and dispatcher counts, shared by its rtNN and rtNN-complete
// tests; and the recorder's spelling of an image given by its decimal index.
#include <cstdio>
#include <string>

#include "tests/game/paint/tracks/TrackedRideCensus.h"

// "T|0x4F0B" for track_image("T", 20235): the recorder's text of colour word | index.
inline std::string track_image(const char* colour, uint32_t index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s|0x%X", colour, index);
    return buf;
}

inline TrackPaintCensusExpectation rt22_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 22;
    e.m_Length = 52;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {50, 51}};
    e.m_Images = {{20791, 20842}, {20844, 20858}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

// The platforms of ride types 42 and 79.
#define RT42_RT79_STATION_IMAGES \
    {22409, 22410}, {22451, 22456}, { 22467, 22468 }

inline TrackPaintCensusExpectation rt42_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 42;
    e.m_Length = 126;
    e.m_Painted = {{0, 3}, {124, 125}};
    e.m_Images = {{3427, 3428}, {22201, 22264}, RT42_RT79_STATION_IMAGES};
    // Seven tiles on 124, two on 125.
    e.m_Dispatchers = 8;
    e.m_Entries = 4 * (7 + 2);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt79_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 79;
    e.m_Length = 40;
    e.m_Painted = {{0, 3}, {16, 17}, {38, 39}};
    e.m_Images = {{20859, 20866}, {20927, 21034}, RT42_RT79_STATION_IMAGES};
    e.m_Dispatchers = 16;
    e.m_Entries = 4 * (7 + 7 + 4 + 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt78_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 78;
    e.m_Length = 52;
    e.m_Painted = {{0, 3}, {42, 43}, {50, 51}};
    e.m_Images = {{16905, 16918}, {16931, 16934}, {22443, 22450}};
    e.m_Dispatchers = 8;
    e.m_Entries = 4 * (4 + 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt49_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 49;
    e.m_Length = 124;
    e.m_Painted = {{123, 123}};
    e.m_Images = {{22173, 22180}};
    e.m_ObjectFrames = {{0, 3}};
    e.m_Dispatchers = 4;
    e.m_Entries = 4 * 9;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt4_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 4;
    e.m_Length = 217;
    e.m_Painted = {{0, 4},     {6, 6},     {9, 10},    {12, 12},   {15, 39},   {42, 49},   {87, 94},  {99, 100},
                   {133, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}, {158, 171}, {216, 216}};
    e.m_Images = {{22401, 22414}, {22419, 22430}, {22467, 22468}, {27854, 27856}, {27880, 27899}, {27904, 27959},
                  {27960, 27962}, {27990, 28029}, {28044, 28261}, {28282, 28297}, {28334, 28431}};
    // The slopes' images are every other one, with and without the lift.
    for (uint32_t i = 27858; i <= 27878; i += 2) {
        e.m_Images.push_back({i, i});
        e.m_Images.push_back({i + 106, i + 106});
    }
    // Seven tiles on 16, 17, 22, 23, 34-37; four on 38, 39, 42-49 and the 21 diagonals; eight
    // on 87-90, fourteen on 91-94, five on 133-140.
    e.m_Dispatchers = 4 * (8 + 2 + 8 + 4 + 4 + 8 + 21);
    e.m_Entries = 4 * (8 * 7 + 2 * 4 + 8 * 4 + 4 * 8 + 4 * 14 + 8 * 5 + 21 * 4);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
