#include "game/peeps/peep_animation.h"

namespace {

bool in_table(int sprite_set, int group) {
    return sprite_set >= 0 && sprite_set < PEEP_SPRITE_SET_COUNT && group >= 0 && group < PEEP_ANIM_GROUP_COUNT;
}

int frame_count_of(const PeepAnimationGroup& g) {
    return g.m_FrameOffset < PEEP_ANIMATION_FRAME_BYTES ? PEEP_ANIMATION_FRAMES[g.m_FrameOffset] : 1;
}

uint8_t frame_of(const PeepAnimationGroup& g, int count, int step) {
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

}  // namespace

const PeepAnimationGroup& peep_animation_group(int sprite_set, int group) {
    if (!in_table(sprite_set, group))
        return PEEP_ANIMATION_TABLE[0][0];
    return PEEP_ANIMATION_TABLE[sprite_set][group];
}

int peep_animation_frame_count(int sprite_set, int group) {
    return frame_count_of(peep_animation_group(sprite_set, group));
}

uint8_t peep_animation_frame(int sprite_set, int group, int step) {
    const PeepAnimationGroup& g = peep_animation_group(sprite_set, group);
    return frame_of(g, frame_count_of(g), step);
}

uint8_t peep_animation_advance_loop(int sprite_set, int group, uint8_t& step) {
    const PeepAnimationGroup& g = peep_animation_group(sprite_set, group);
    const int count = frame_count_of(g);
    if (++step >= count)
        step = 0;
    return frame_of(g, count, step);
}

uint8_t peep_action_anim_group(uint8_t action) {
    static constexpr uint8_t LOW_ACTIONS[7] = {1, 3, 4, 5, 8, 9, 10};
    if (action < 7)
        return LOW_ACTIONS[action];
    if (action < PEEP_ACTION_COUNT)
        return uint8_t(action + 6);
    return PEEP_ANIM_GROUP_NONE;
}

uint8_t peep_activity_anim_group(uint8_t activity) {
    switch (activity) {
    case 1: return 6;
    case 2: return 12;
    default: return 0;
    }
}
