#pragma once
// What the census expects of ride type 71: the three-by-three flat rides' element table
// (124 entries, only track type 123), floors 22173-22176 and fences 22177-22180, the
// structure's frame of each direction.
#include "tests/game/paint/tracks/Flat3x3Census.h"

inline TrackPaintCensusExpectation rt71_census() { return flat3x3_census(71); }
