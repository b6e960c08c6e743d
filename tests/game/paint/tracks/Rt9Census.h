#pragma once
// What the census expects of ride type 9: 66 entries, 28 painted types, 24 sequence
// dispatchers over the 2 x 2 turns, shared by its rt9 and rt9-complete tests.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt9_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 9;
    e.m_Length = 66;
    e.m_Painted = {{0, 15}, {42, 43}, {46, 51}, {62, 65}};
    // Flat and station track, the slopes and their lift images, the one-tile and flat 2 x 2
    // turns; the climbing and falling turns and their lift images; the station's slab, walls,
    // roof edges and end posts.
    e.m_Images = {{0x6FA8, 0x7009}, {0x63EE, 0x640D}, {0x57C3, 0x57C4}, {0x5781, 0x578E}, {0x5793, 0x579E}};
    // Four tiles on 42, 43 and 46-49.
    e.m_Dispatchers = 4 * 6;
    e.m_Entries = 4 * 6 * 4;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
