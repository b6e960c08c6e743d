#pragma once
// How a person moves over the map: the two-unit step towards its destination with the
// animation that goes with it, the walk step that decides what a newly entered tile means,
// a guest's choice of direction at a tile centre, the check that the ground is still
// there, and the choice of sprite set and animation group.
#include <cstdint>

#include "game/peeps/peep_types.h"

struct TileElement;

// Walk result flags of the last walk step.
enum : uint8_t {
    PEEP_WALK_ARRIVED = 0x01,
    PEEP_WALK_OFF_MAP = 0x02,
    PEEP_WALK_RIDE_EXIT = 0x04,
    PEEP_WALK_RIDE_ENTRANCE = 0x08,
};
uint8_t peep_walk_result();
// The entrance element of the last walk step's exit or entrance result, null when none.
TileElement* peep_walk_element();

// 1 arrived (no action running and within dest_tolerance), else 0 with the next position.
// Also advances a running action.
int peep_step_towards_destination(Peep& peep, int* x, int* y, int* distance);
// One step with tile handling; 1 only when a guest has just entered a walk-in facility.
int peep_walk_step(Peep& peep);
// A guest's new destination at a tile centre: 0 when it cannot choose.
int peep_choose_direction_guest(Peep& guest);
// 1 fine, 0 the person has been set falling (once every 16 calls it looks at the ground).
// Inline, as every step of every walker starts with it and most return at once.
int peep_check_ground(Peep& peep);
inline int peep_check_still_on_path(Peep& peep) {
    ++peep.m_PathCheckCounter;
    if ((peep.m_PathCheckCounter & 15) != (peep.m_Index & 15))
        return 1;
    return peep_check_ground(peep);
}

// The animation group from the action or activity, and the sprite's bounds from it.
void peep_update_action_sprite(Peep& peep);
// The sprite set from what the guest carries and how it feels; may let a balloon go.
void peep_update_sprite_set(Peep& guest);
// The animation shown when no action runs (0 normal).
void peep_set_activity_sprite(Peep& peep, uint8_t activity);
// Takes pending_anim as the animation group with its bounds.
void peep_apply_sprite_set(Peep& peep);

// Whether a sprite set shows a slow walker.
bool peep_sprite_set_is_slow(int sprite_set);
