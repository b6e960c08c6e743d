#pragma once
// Which way a guest or staff member leaves a path tile to get nearer to a goal: a depth
// first search of the path network within fixed budgets, with a per-person memory of the
// directions already taken at four junctions. Also the look-ahead tests of the walk
// handlers, open-land walking, a person's height on a slope, and the scenario editor's
// trace from a park entrance to the map edge. Game thread only; one search at a time.
#include <cstdint>

struct Peep;
struct TileElement;

struct PeepPathfindContext {
    uint16_t m_GoalX;  // world units
    uint16_t m_GoalY;
    uint8_t m_GoalZ;          // height units
    uint8_t m_QueueRule;      // 1: a queue is entered only when it belongs to m_QueueRide
    uint8_t m_QueueRide;      // 255 none
    int32_t m_InitialBudget;  // steps behind one first direction
    int32_t m_RemainingBudget;
    int8_t m_JunctionAllowance;
    int16_t m_CorridorSteps;  // since the last junction on the branch
    uint8_t m_BestDepth;
    uint8_t m_SearchFlags;  // PATHFIND_FLAG_*
};
extern PeepPathfindContext g_PeepPathfind;

enum : uint8_t {
    PATHFIND_FLAG_IGNORE_BANNERS = 0x80,  // staff
    PATHFIND_FLAG_TRACE_FOUND_PATH = 0x40,
    PATHFIND_FLAG_TRACE_CLEAR_OWNERSHIP = 0x20,
};

constexpr int32_t PATHFIND_BUDGET_GUEST = 15000;
constexpr int32_t PATHFIND_BUDGET_STAFF = 50000;
constexpr int PATHFIND_MAX_DEPTH = 200;
constexpr int PATHFIND_TRACE_MAX_DEPTH = 250;
constexpr uint8_t PATHFIND_NO_DIRECTION = 255;

// Look-ahead codes.
enum : int {
    PATH_AHEAD_DEAD_END = 0,
    PATH_AHEAD_RIDE_EXIT = 1,
    PATH_AHEAD_RIDE_ENTRANCE = 2,
    PATH_AHEAD_JUNCTION = 3,
    PATH_AHEAD_PARK_ENTRANCE = 4,
    PATH_AHEAD_LONG_CORRIDOR = 5,
    PATH_AHEAD_WIDE = 6,
};

// The direction (0 to 3) to leave tile (x, y) at path height z (height units) towards the
// context's goal, 255 none. The caller sets the goal and queue fields first.
uint8_t peep_pathfind_direction(Peep& peep, int x, int y, int z);
// One branch of the search from (x, y, z) in `direction`.
void peep_pathfind_search(int x, int y, int z, int direction, int depth, uint16_t* best_score);
// How the path run from `path` on (x, y, z) in `direction` ends; `ride` gets the ride for
// the ride codes.
int peep_path_look_ahead(const TileElement* path, int x, int y, int z, int direction, uint8_t* ride);
// 6 when the path joined in `direction` is a wide path, else 0.
int peep_path_is_wide_ahead(const TileElement* path, int x, int y, int z, int direction);
// 1 when open land at the world point may be walked on.
int peep_land_is_walkable(int x, int y);
// World height of the person standing at (x, y).
int peep_get_height_at(const Peep& peep, int x, int y);
// The editor's trace from a park entrance along the paths; `result` becomes 0 when they
// reach the map edge.
void footpath_trace_from_entrance(int x, int y, int z, int direction, int depth, int16_t* result);

// Forgets the junction memory (a new goal).
void peep_reset_path_goal(Peep& peep);
