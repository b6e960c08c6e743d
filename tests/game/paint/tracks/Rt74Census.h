#pragma once
// What the census expects of ride type 74: 217 entries, the 96 types it paints (63 of them
// dispatched over their tiles), its track, station and submerged images; station variants
// for the platforms' images.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt74_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 74;
    e.m_Length = 217;
    e.m_Painted = {{0, 39}, {42, 49}, {68, 68}, {81, 82}, {87, 94}, {99, 99}, {133, 153}, {158, 171}, {216, 216}};
    e.m_Images = {{20859, 20866}, {20927, 20986}, {22401, 22414}, {22419, 22430}, {22467, 22468},
                  {27854, 27959}, {28030, 28147}, {28164, 28243}, {28246, 28273}, {28318, 28431}};
    e.m_Dispatchers = 252;
    e.m_Entries = 1384;
    e.m_Own = 928;
    e.m_Reused = 588;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
