#pragma once
// A dense park for measuring the painter, built through game commands only: a map of
// DENSE_PARK_SIZE tiles a side with hills (sloped land) between flat land, small lakes,
// a path on every third row and trees on every third row. Needs the object list to hold
// the generated footpath "TARMAC" and the trees "TG1", "TRF" and "TSH0".

constexpr int DENSE_PARK_SIZE = 96;

// False when an object is missing or the land or the lakes were refused (logged); paths
// and trees that cannot stand on a tile (a slope, water) are left out.
bool dense_park_build();
