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
// The raised stretch: a ramp up at x0, level tiles x0 + 1 and x0 + 2 one land step up over
// land sloping away beneath them, and a ramp down at x0 + 3, on row y.
constexpr int DEFAULT_PARK_BRIDGE[2] = {8, DEFAULT_PARK_LOOP[3] + 3};
// The tile the stored main view centres on: the lake, the second hill, the loop and trees
// in sight.
constexpr int DEFAULT_PARK_VIEW[2] = {26, 30};
// The trees planted.
constexpr int DEFAULT_PARK_TREES = 30;

// Builds the park: a new map, the footpath "TARMAC" and the trees "TG1", "TRF" and "TSH0"
// loaded from the object list (which must list them) with an empty invention list, then the
// land, the lake, the paths and the trees; the base palette loaded and the main view stored.
// False when an object is missing or a command was refused; the reason is logged.
bool default_park_build();

// Why the last build or object load failed ("the object TARMAC could not be loaded"); empty
// after a build that worked.
const char* default_park_failure_reason();

// The object of `type` (an OBJECT_TYPE_*) named `identifier` from the object list, loaded:
// its slot, or -1 (logged).
int default_park_load_object(int type, const char* identifier);
