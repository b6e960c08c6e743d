/*
 * Resolves animation steps through the bounded table look-ups of the header and maps actions and
 * activities to animation groups.
 */
#include "game/peeps/peep_animation.h"

int peep_animation_frame_count(int sprite_set, int group) {
    return peep_animation_count_of(peep_animation_group(sprite_set, group));
}

uint8_t peep_animation_frame(int sprite_set, int group, int step) {
    const PeepAnimationGroup& g = peep_animation_group(sprite_set, group);
    return peep_animation_frame_of(g, peep_animation_count_of(g), step);
}

uint8_t peep_action_anim_group(uint8_t action) {
    static constexpr uint8_t LOW_ACTIONS[7] = {1, 3, 4, 5, 8, 9, 10};
    if (action < 7)
        return LOW_ACTIONS[action];
    // Actions from 7 on are consecutive: 7 gives group 13 and 30 gives 36.
    if (action < PEEP_ACTION_COUNT)
        return uint8_t(action + 6);
    // As a group index this lies outside the table, so a look-up falls back to set 0, group 0.
    return PEEP_ANIM_GROUP_NONE;
}

uint8_t peep_activity_anim_group(uint8_t activity) {
    switch (activity) {
    case 1: return 6;
    case 2: return 12;
    default: return 0;
    }
}
