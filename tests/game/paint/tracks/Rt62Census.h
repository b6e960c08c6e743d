#pragma once
// What the census expects of ride types 62 and 64 (one table), shared by the rt62 and
// rt62-complete tests: every piece in its upright and, where it has one, its alternate form.
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt62_census(int ride_type) {
    TrackPaintCensusExpectation e;
    e.m_RideType = ride_type;
    e.m_Length = 217;
    e.m_Painted = {{0, 49}, {87, 99}, {114, 114}, {133, 153}, {158, 171}, {187, 196}, {216, 216}};
    // Track upright and alternate; the stations' platforms, fences of both sets, the
    // alternate track's underside, and the floors.
    e.m_Images = {{16259, 16272}, {26602, 26607}, {22401, 22414}, {22419, 22436},
                  {22461, 22462}, {22465, 22466}, {22469, 22470}};
    // One-tile slopes and banks: upright with the lift set 28 on, alternate with its lift set 52 on.
    e.m_Images.insert(e.m_Images.end(), {{16273, 16368}, {26608, 26635}, {26660, 26671}, {26704, 26731}});
    // Seven-tile curves and the quarter turns on two by two tiles, upright and alternate.
    e.m_Images.insert(e.m_Images.end(), {{16369, 16436}, {26732, 26795}, {16565, 16580}, {26960, 26975}});
    // S-bends in both forms, the loops in one.
    e.m_Images.insert(e.m_Images.end(), {{16437, 16452}, {26688, 26703}, {16597, 16628}});
    // Half turns, one form.
    e.m_Images.push_back({16453, 16524});
    // Diagonal pieces in both forms, with the lift's sets.
    e.m_Images.insert(e.m_Images.end(), {{16669, 16758}, {26828, 26871}, {26916, 26943}});
    // Turns between a tile axis and the diagonal, level and banked, in both forms.
    e.m_Images.insert(e.m_Images.end(), {{16759, 16822}, {26796, 26827}, {26884, 26915}});
    // Steep quarter turns in both forms; track type 114's floor and posts.
    e.m_Images.insert(e.m_Images.end(), {{16581, 16596}, {26944, 26959}, {22471, 22471}, {25662, 25673}});
    // Sloped seven-tile curves in both forms.
    e.m_Images.insert(e.m_Images.end(), {{16525, 16564}, {26976, 27015}});
    // The transitions between the two positions, one form.
    e.m_Images.insert(e.m_Images.end(), {{16629, 16668}, {27016, 27039}});
    // 73 types of several tiles; the alternate painters are reached through their upright ones.
    e.m_Dispatchers = 4 * 73;
    e.m_Entries = 1536;
    e.m_Own = 984;
    e.m_Reused = 700;
    e.m_Distinct = 984;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    e.m_Variants.push_back(tracked_ride_census_alternate_lift);
    return e;
}
