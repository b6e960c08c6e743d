// A person's state and action.
#include "game/peeps/peep_action.h"

#include "game/core/sprite_types.h"
#include "game/core/window_update.h"
#include "game/peeps/peep_record.h"

uint8_t peep_get_state(const SpriteRecord& peep) { return peep_field_u8(peep, PEEP_FIELD_STATE); }

uint8_t peep_get_action(const SpriteRecord& peep) { return peep_field_u8(peep, PEEP_FIELD_ACTION); }

bool peep_has_no_action(const SpriteRecord& peep) { return peep_get_action(peep) >= PEEP_ACTION_NONE_IDLE; }

void peep_start_action(SpriteRecord& peep, uint8_t action) {
    peep_set_field_u8(peep, PEEP_FIELD_ACTION, action);
    peep_set_field_u8(peep, PEEP_FIELD_ANIM_FRAME, 0);
    peep_set_field_u8(peep, PEEP_FIELD_ACTION_STEP, 0);
}

void peep_update_action_sprite(SpriteRecord* peep) {
    if (peep != nullptr)
        invalidate_entity(peep);
}
