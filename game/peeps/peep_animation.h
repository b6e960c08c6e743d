#pragma once
// The person animation table (made by the build from tools/peep_animations): for every
// sprite set and animation group its first image, its frame list and its bounds. Every
// look-up bounds its indices, since sets and groups come from park files.
#include <cstdint>

#include "game/peeps/peep_types.h"

struct PeepAnimationGroup {
    uint32_t m_FirstImage;   // then the four view directions, frames 4 images apart
    uint16_t m_FrameOffset;  // into PEEP_ANIMATION_FRAMES: a count, the frames, 255 after actions
    uint8_t m_Width;
    uint8_t m_HeightBelow;
    uint8_t m_HeightAbove;
    uint8_t m_IsAction;
};

extern const uint8_t PEEP_ANIMATION_FRAMES[];
extern const int PEEP_ANIMATION_FRAME_BYTES;
extern const PeepAnimationGroup PEEP_ANIMATION_TABLE[PEEP_SPRITE_SET_COUNT][PEEP_ANIM_GROUP_COUNT];

// The group of a set; set 0 and group 0 stand in for indices outside the table.
const PeepAnimationGroup& peep_animation_group(int sprite_set, int group);
// Number of frames of the group (the loop length, or the action's length before its end).
int peep_animation_frame_count(int sprite_set, int group);
// Frame `step` of the group: a frame number, or PEEP_FRAME_END past an action's end (a
// looping group wraps).
uint8_t peep_animation_frame(int sprite_set, int group, int step);
// A walk's step: `step` one on, back to 0 at the frame count, and the frame there.
uint8_t peep_animation_advance_loop(int sprite_set, int group, uint8_t& step);

// Animation group of an action 0 to 30 (255 for anything else), and of an activity sprite.
uint8_t peep_action_anim_group(uint8_t action);
uint8_t peep_activity_anim_group(uint8_t activity);
