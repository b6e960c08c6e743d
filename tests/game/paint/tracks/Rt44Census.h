#pragma once
// What the census expects of ride type 44: 253 entries, the 159 types it paints, its track
// and station images; station variants for the platforms' images.
#include "tests/game/paint/tracks/TrackedRideCensus.h"

inline TrackPaintCensusExpectation rt44_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 44;
    e.m_Painted = {{0, 49}, {62, 65}, {87, 99}, {110, 111}, {114, 116}, {126, 171}, {178, 181}, {216, 252}};
    e.m_Images = {{17181, 17488}, {17523, 17554}, {17567, 17662}, {17751, 17768}, {17825, 17930},
                  {17995, 18066}, {22409, 22410}, {22451, 22456}, {22465, 22466}};
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}
