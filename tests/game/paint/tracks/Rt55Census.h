/*
 * Builds the expected census for one ride type table: its length, painted ranges, images,
 * dispatchers and entries. The variants start from the shared station set and gain two that
 * repaint the track in its inverted form, one with the lift and one with a closed block.
 */
#pragma once
// What the census expects of ride types 55 and 56 (one table).
#include "tests/game/paint/tracks/TrackPaintCensus.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt55_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 55;
    e.m_Length = 256;
    e.m_Painted = {{0, 33},    {38, 39},   {42, 45},   {87, 94},   {99, 99},   {114, 114}, {126, 131},
                   {133, 153}, {158, 171}, {187, 190}, {206, 206}, {216, 216}, {253, 255}};
    e.m_Images = {{0x3DE1, 0x3F82}, {0x57C7, 0x57C7}, {0x643E, 0x6449}, {0x66A2, 0x67E9}};
    e.m_Dispatchers = 236;
    e.m_Entries = 6 * 4 * 4 + 4 * 4 * 7 + 4 * 4 * 8 + 4 * 4 * 14 + 8 * 4 * 5 + 13 * 4 * 4 + 14 * 4 * 4 + 4 * 4 * 3 +
                  4 * 4 + 4 * 3;
    // The lambdas added below stay in the list after the loop ends, so each captures its own copy
    // of lift.
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    // The twins have images of their own for the lift (the diagonals) and a held train (216).
    for (bool lift : {true, false})
        e.m_Variants.push_back([lift](TrackPaintFixture&) {
            using F = TrackPaintFixture;
            for (TileElement* t = map_get_first_element_at(F::COL * MAP_TILE_SIZE, F::ROW * MAP_TILE_SIZE);
                 t != nullptr; t = map_next_element(t))
                if (tile_element_get_kind(t) == TILE_ELEMENT_KIND_TRACK) {
                    // One flag drives both bits in opposite senses, so two variants cover the
                    // inverted lift and the inverted closed block.
                    track_element_set_lift(t, lift);
                    track_element_set_block_closed(t, !lift);
                    track_element_set_inverted(t, true);
                }
        });
    return e;
}
