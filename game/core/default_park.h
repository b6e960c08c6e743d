#pragma once
// The park the game shows at start-up until the front end loads its title park: a small
// map shaped through game commands only, with the same layout every time.
#include <cstdint>

constexpr int DEFAULT_PARK_SIZE = 50;  // tiles a side, the edge ring included

// A lake of tiles (x0..x1, y0..y1), inclusive, dug and filled.
constexpr int DEFAULT_PARK_LAKE[4] = {28, 28, 37, 37};
constexpr int DEFAULT_PARK_LAKE_DEPTH = 2;  // land steps below the land around it
// The path loop's corners (x0, y0, x1, y1); a queue leaves its +x side halfway.
constexpr int DEFAULT_PARK_LOOP[4] = {6, 20, 24, 26};
// The trees planted.
constexpr int DEFAULT_PARK_TREES = 30;

// Builds the park: a new map, the footpath "TARMAC" and the trees "TG1", "TRF" and "TSH0"
// loaded from the object list (which must list them), then the land, the lake, the paths
// and the trees. False when an object is missing or a command was refused; the reason
// is logged.
bool default_park_build();
