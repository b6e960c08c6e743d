#pragma once
// What the census expects of ride type 20 (the maze, track type 101), shared by its rt20 and
// rt20-complete tests: every wall and post of each of the four styles.
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// Every maze tile of the block gets `walls` (the painted tile's low nibble is its sequence).
inline void rt20_census_walls(TrackPaintFixture& f, int walls, int style) {
    f.TheRide().m_TrackSupportColours[0] = uint8_t(style);
    for (TileElement* e =
             map_get_first_element_at(TrackPaintFixture::COL * MAP_TILE_SIZE, TrackPaintFixture::ROW * MAP_TILE_SIZE);
         e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
            track_element_set_maze_walls(e, walls);
}

inline TrackPaintCensusExpectation rt20_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 20;
    e.m_Length = 122;
    e.m_Painted = {{101, 101}};
    e.m_Images = {{2517, 2517}, {21977, 22028}};
    e.m_Dispatchers = 0;
    e.m_Entries = 0;
    for (int style = 0; style < 4; ++style)
        e.m_Variants.push_back([style](TrackPaintFixture& f) { rt20_census_walls(f, 0xFFF0, style); });
    return e;
}
