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
inline const PeepAnimationGroup& peep_animation_group(int sprite_set, int group) {
    if (sprite_set < 0 || sprite_set >= PEEP_SPRITE_SET_COUNT || group < 0 || group >= PEEP_ANIM_GROUP_COUNT)
        return PEEP_ANIMATION_TABLE[0][0];
    return PEEP_ANIMATION_TABLE[sprite_set][group];
}
// The group's frame count as its list gives it (1 for an offset outside the list).
inline int peep_animation_count_of(const PeepAnimationGroup& g) {
    return g.m_FrameOffset < PEEP_ANIMATION_FRAME_BYTES ? PEEP_ANIMATION_FRAMES[g.m_FrameOffset] : 1;
}
// Frame `step` of a group of `count` frames.
inline uint8_t peep_animation_frame_of(const PeepAnimationGroup& g, int count, int step) {
    if (count <= 0 || step < 0)
        return g.m_IsAction ? PEEP_FRAME_END : 0;
    if (step >= count) {
        if (g.m_IsAction)
            return PEEP_FRAME_END;
        step %= count;
    }
    const int at = g.m_FrameOffset + 1 + step;
    return at < PEEP_ANIMATION_FRAME_BYTES ? PEEP_ANIMATION_FRAMES[at] : 0;
}
// Number of frames of the group (the loop length, or the action's length before its end).
int peep_animation_frame_count(int sprite_set, int group);
// Frame `step` of the group: a frame number, or PEEP_FRAME_END past an action's end (a
// looping group wraps).
uint8_t peep_animation_frame(int sprite_set, int group, int step);
// A walk's step: `step` one on, back to 0 at the frame count, and the frame there. Inline:
// every walker's step takes it.
inline uint8_t peep_animation_advance_loop(int sprite_set, int group, uint8_t& step) {
    const PeepAnimationGroup& g = peep_animation_group(sprite_set, group);
    const int count = peep_animation_count_of(g);
    const int next = step + 1;
    step = uint8_t(next >= count ? 0 : next);
    return peep_animation_frame_of(g, count, step);
}

// Animation group of an action 0 to 30 (255 for anything else), and of an activity sprite.
uint8_t peep_action_anim_group(uint8_t action);
uint8_t peep_activity_anim_group(uint8_t activity);
