#pragma once
// Guest pathfinding: the search a guest or staff member runs to choose a way at a path
// tile, and the trace the scenario editor runs from a park entrance along the paths to
// the map edge. One search runs at a time through the one shared context.
#include <cstdint>

// Bits of the context's search flags.
enum : uint8_t {
    PEEP_PATHFIND_IGNORE_BANNERS = 0x80,          // staff walk past no-entry banners
    PEEP_PATHFIND_TRACE_FOUND_PATH = 0x40,        // the trace met at least one path
    PEEP_PATHFIND_TRACE_CLEARS_OWNERSHIP = 0x20,  // the trace clears the land under the paths
};

struct PeepPathfindContext {
    uint16_t m_GoalX;  // world units
    uint16_t m_GoalY;
    uint8_t m_GoalZ;             // height units
    uint8_t m_QueueRule;         // 1: queues only of the allowed ride
    uint8_t m_AllowedQueueRide;  // 255 none
    int32_t m_InitialBudget;
    int32_t m_RemainingBudget;
    int8_t m_JunctionAllowance;
    int16_t m_CorridorSteps;
    uint8_t m_BestDepth;
    uint8_t m_SearchFlags;  // PEEP_PATHFIND_*
};

extern PeepPathfindContext g_PeepPathfindContext;

// The editor's trace from (x, y, z height units) in `direction`: `*result` becomes 0
// when the paths reach the map edge. Set the junction allowance, queue rule, corridor
// steps and search flags of the context first.
void footpath_trace_from_entrance(int x, int y, int z, int direction, int depth, int16_t* result);
