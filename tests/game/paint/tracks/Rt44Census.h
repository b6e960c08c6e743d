#pragma once
// What the census expects of ride type 44: 253 entries, the 159 types it paints (79 of them
// dispatched over their tiles), its track, station, floor and signal images; station
// variants for the platforms' images.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt44_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 44;
    e.m_Length = 253;
    e.m_Painted = {{0, 49}, {62, 65}, {87, 99}, {110, 111}, {114, 116}, {126, 171}, {178, 181}, {216, 252}};
    e.m_Images = {{17181, 17188}, {17191, 17512}, {17517, 17662}, {17751, 17768}, {17825, 18036},
                  {18038, 18039}, {18041, 18042}, {18044, 18049}, {18051, 18066}, {22409, 22410},
                  {22451, 22456}, {22465, 22466}, {22471, 22471}, {25662, 25673}};
    e.m_Dispatchers = 316;
    e.m_Entries = 1712;
    e.m_Own = 1196;
    e.m_Reused = 836;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
