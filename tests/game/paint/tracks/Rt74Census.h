#pragma once
// What the census expects of ride type 74: 217 entries, the 96 types it paints, its track,
// station and submerged images; station variants for the platforms' images.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt74_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 74;
    e.m_Length = 217;
    e.m_Painted = {{0, 39}, {42, 49}, {68, 68}, {81, 82}, {87, 94}, {99, 99}, {133, 153}, {158, 171}, {216, 216}};
    e.m_Images = {{20859, 20866}, {20927, 20986}, {22401, 22414}, {22419, 22430}, {22467, 22468}, {27854, 28431}};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
