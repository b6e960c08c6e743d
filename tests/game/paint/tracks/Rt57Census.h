#pragma once
// What the census expects of ride types 57 and 58 (one table), shared by the rt57 tests: the
// table's length and the types it paints, and the images of every track type in both forms.
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt57_census(int ride_type) {
    TrackPaintCensusExpectation e;
    e.m_RideType = ride_type;
    e.m_Length = 249;
    // 144 types with painters; the other 105 share the empty quad.
    e.m_Painted = {{0, 39},    {42, 49},   {87, 99},   {102, 105}, {110, 111},
                   {114, 116}, {133, 153}, {158, 171}, {187, 192}, {216, 248}};
    // Level track, stations and the block track (with the closed block and the lift), and the
    // station's floors, underside, platforms and fences of both sets.
    e.m_Images = {{0x431D, 0x4324}, {0x4327, 0x4328}, {0x4473, 0x4476}, {0x6A28, 0x6A2B}, {0x6AF8, 0x6AF9},
                  {0x57C1, 0x57C2}, {0x57C5, 0x57C6}, {0x57A5, 0x57A6}, {0x5781, 0x578E}, {0x5793, 0x57A4}};
    // One-tile banks and slopes, level and banked quarter turns, normal and alternate (the alternate
    // slopes' lift set 0x1C on).
    e.m_Images.insert(e.m_Images.end(), {{0x4329, 0x4386}, {0x6A7C, 0x6AF7}});
    // Seven-tile curves in both forms and the raised seven-tile turns (the alternate sloped curves and
    // S-bends lie among the alternate slopes above).
    e.m_Images.insert(e.m_Images.end(), {{0x4387, 0x43B0}, {0x6A2C, 0x6A7B}});
    // Sloped curves and S-bends, quarter turns (normal and alternate) with the raised straights after
    // them, the climb of 191.
    e.m_Images.insert(e.m_Images.end(), {{0x43C1, 0x4408}, {0x6B2A, 0x6B69}, {0x44FF, 0x450E}});
    // Turns onto the diagonal, level and banked, normal and alternate.
    e.m_Images.insert(e.m_Images.end(), {{0x449F, 0x44DE}, {0x6B92, 0x6BD1}});
    // Track over two-by-two blocks, level, sloped and banked, normal and alternate, with their lift sets.
    e.m_Images.insert(e.m_Images.end(), {{0x45A1, 0x45BC}, {0x45C5, 0x45E6}, {0x45E7, 0x4602}, {0x6BD2, 0x6C19}});
    // The pairs of one-tile slopes and the climbing quarter turns, normal and alternate.
    e.m_Images.insert(e.m_Images.end(), {{0x460B, 0x4672}, {0x4683, 0x4692}, {0x6C5E, 0x6CCD}});
    // Wide turns of groups; the tall one-tile types, normal and alternate; 114's posts and plate.
    e.m_Images.insert(e.m_Images.end(),
                      {{0x4409, 0x4450}, {0x43B1, 0x43C0}, {0x6AFA, 0x6B09}, {0x643E, 0x6449}, {0x57C7, 0x57C7}});
    // 79 types of several tiles.
    e.m_Dispatchers = 4 * 79;
    e.m_Entries = 1696;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    e.m_Variants.push_back(tracked_ride_census_alternate_lift);
    return e;
}
