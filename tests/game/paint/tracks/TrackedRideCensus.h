#pragma once
// What the census expects of the tracked ride types 11, 50, 54, 63 and 66 and of the shops
// and stalls: each ride type's table length, painted types, images and dispatcher counts,
// shared by its rtNN and rtNN-complete tests.
#include <functional>
#include <vector>

#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_table.h"
#include "tests/game/paint/tracks/TrackPaintCensus.h"

// The station images: strip A beside the station's entrance (the tile at y - 1 of an
// x-axis piece in rotation 0) or exit (x - 1 of a y-axis piece), each with and without the
// station signal; the last leaves the station without either for the census's own states.
inline void tracked_ride_census_station(TrackPaintFixture& f, bool beside, bool signal) {
    using F = TrackPaintFixture;
    if (beside)
        f.SetStation(0, F::Key(F::COL, F::ROW - 1), F::Key(F::COL - 1, F::ROW));
    else
        f.SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    for (TileElement* e = map_get_first_element_at(F::COL * MAP_TILE_SIZE, F::ROW * MAP_TILE_SIZE); e != nullptr;
         e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
            track_element_set_station_signal(e, signal);
}
inline const std::vector<std::function<void(TrackPaintFixture&)>> TRACKED_RIDE_CENSUS_STATIONS = {
    [](TrackPaintFixture& f) { tracked_ride_census_station(f, true, false); },
    [](TrackPaintFixture& f) { tracked_ride_census_station(f, true, true); },
    [](TrackPaintFixture& f) { tracked_ride_census_station(f, false, true); },
};

// The census's element in the alternate form (byte 6 bit 2) with the lift's sprites, for the
// ride types whose alternate forms have lift images of their own.
inline void tracked_ride_census_alternate_lift(TrackPaintFixture&) {
    using F = TrackPaintFixture;
    for (TileElement* e = map_get_first_element_at(F::COL * MAP_TILE_SIZE, F::ROW * MAP_TILE_SIZE); e != nullptr;
         e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK) {
            track_element_set_lift(e, true);
            track_element_set_inverted(e, true);
        }
}

// Platforms, fences and the floor of the stations with the fences of the roof's first set.
#define TRACKED_RIDE_STATION_IMAGES \
    {0x5781, 0x578E}, {0x5793, 0x579E}, { 0x57C3, 0x57C4 }

inline TrackPaintCensusExpectation rt11_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 11;
    e.m_Length = 174;
    e.m_Painted = {{0, 15}, {42, 43}, {50, 51}, {113, 113}, {173, 173}};
    e.m_Images = {{0x7096, 0x70C5}, {0x70F2, 0x7101}, TRACKED_RIDE_STATION_IMAGES};
    e.m_Dispatchers = 8;
    e.m_Entries = 32;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt50_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 50;
    e.m_Length = 174;
    e.m_Painted = {{0, 4}, {6, 6}, {9, 10}, {12, 12}, {15, 15}, {42, 43}, {50, 51}, {99, 99}, {173, 173}};
    e.m_Images = {{0x70C6, 0x7103}, TRACKED_RIDE_STATION_IMAGES};
    e.m_Dispatchers = 8;
    e.m_Entries = 32;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt54_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 54;
    e.m_Length = 217;
    e.m_Painted = {{0, 15}, {42, 43}, {46, 51}, {62, 65}, {99, 100}, {216, 216}};
    e.m_Images = {{0x4227, 0x42A4}, TRACKED_RIDE_STATION_IMAGES};
    e.m_Dispatchers = 24;
    e.m_Entries = 96;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt63_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 63;
    e.m_Length = 154;
    e.m_Painted = {{0, 4},     {6, 6},     {9, 10},    {12, 12},   {15, 17},   {38, 39},  {42, 43},
                   {133, 136}, {141, 142}, {144, 144}, {147, 148}, {150, 150}, {153, 153}};
    // The raised track and its underside; the platforms without the roof's first fences.
    e.m_Images = {{0x652C, 0x6597}, {0x5781, 0x5788}, {0x578D, 0x578E}, {0x5793, 0x5798},
                  {0x579B, 0x57A4}, {0x57B9, 0x57BA}, {0x57C5, 0x57C6}};
    // Sequence tables of 7 (16, 17), 4 (38, 39, 42, 43 and the seven diagonals) and 5 (133-136).
    e.m_Dispatchers = 4 * 17;
    e.m_Entries = 4 * (2 * 7 + 11 * 4 + 4 * 5);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt66_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 66;
    e.m_Length = 201;
    e.m_Painted = {{0, 15}, {197, 200}};
    e.m_Images = {{0x5355, 0x53F8}, {0x4D3B, 0x4D3C}, TRACKED_RIDE_STATION_IMAGES};
    // Four tiles on 197 and 198, six on 199 and 200.
    e.m_Dispatchers = 16;
    e.m_Entries = 4 * (2 * 4 + 2 * 6);
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation shop_census(int ride_type) {
    TrackPaintCensusExpectation e;
    e.m_RideType = ride_type;
    e.m_Length = 122;
    e.m_Painted = {{118, 118}, {121, 121}};
    e.m_Images = {{0xD63, 0xD64}};
    e.m_ObjectFrames = {{0, 3}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    return e;
}

// The shops and stalls: twelve ride types on one table.
constexpr int SHOP_RIDE_TYPES[12] = {28, 29, 30, 31, 32, 34, 35, 45, 80, 82, 83, 84};
