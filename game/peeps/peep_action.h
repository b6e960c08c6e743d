#pragma once
// A person's state and one-shot action as map code uses them (a clock stops a walking
// guest to check the time).
#include <cstdint>

#include "game/peeps/peep_types.h"

struct SpriteRecord;

constexpr int PEEP_FIELD_ANIM_FRAME = 112;   // u8: frame of the current image
constexpr int PEEP_FIELD_ACTION = 113;       // u8: the running action, 254 and 255 none
constexpr int PEEP_FIELD_ACTION_STEP = 114;  // u8: frame counter of the action

constexpr uint8_t PEEP_ACTION_CHECK_TIME = 0;

uint8_t peep_get_state(const SpriteRecord& peep);
uint8_t peep_get_action(const SpriteRecord& peep);
// The action is 254 or 255.
bool peep_has_no_action(const SpriteRecord& peep);
// The action becomes `action` with its frame and step 0.
void peep_start_action(SpriteRecord& peep, uint8_t action);
// Picks the animation group from the action and updates the sprite's bounds, redrawing
// the person before and after.
void peep_update_action_sprite(SpriteRecord* peep);
