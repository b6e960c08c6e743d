// A person's state and action, read from the person record.
#include "game/peeps/peep_action.h"

#include "game/core/sprite_types.h"
#include "game/core/window_update.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_walk.h"

uint8_t peep_get_state(const SpriteRecord& peep) { return peep_of(&peep)->m_State; }

uint8_t peep_get_action(const SpriteRecord& peep) { return peep_of(&peep)->m_Action; }

// The two values for no action sit at the top of the byte range, so one comparison covers both.
bool peep_has_no_action(const SpriteRecord& peep) { return peep_get_action(peep) >= PEEP_ACTION_NONE_IDLE; }

// Frame and step restart together, so the new action does not resume partway through the previous
// one's frames.
void peep_start_action(SpriteRecord& peep, uint8_t action) {
    Peep& p = *peep_of(&peep);
    p.m_Action = action;
    p.m_AnimFrame = 0;
    p.m_ActionStep = 0;
    peep_motion_touch(p);
}

// A null person is ignored; otherwise the Peep overload picks the group and the redraw follows it.
void peep_update_action_sprite(SpriteRecord* peep) {
    if (peep == nullptr)
        return;
    peep_update_action_sprite(*peep_of(peep));
    invalidate_entity(peep);
}
