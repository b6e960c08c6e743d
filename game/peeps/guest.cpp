// Least body until the guest module lands: a guest is a person sprite in the right
// place and state, with none of its needs, looks or money drawn yet.
#include "game/peeps/guest.h"

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"

namespace {

constexpr int GUEST_CREATE_FREE_SLOTS = 400;

}  // namespace

SpriteRecord* guest_create(int x, int y, int z) {
    if (sprite_free_count() < GUEST_CREATE_FREE_SLOTS)
        return nullptr;
    SpriteRecord* guest = sprite_allocate(0);
    if (!guest)
        return nullptr;
    sprite_move_to_list(guest, SPRITE_LIST_PEOPLE);
    guest->m_Kind = SPRITE_KIND_PERSON;
    peep_set_field_u8(*guest, PEEP_FIELD_OUTSIDE_PARK, 1);
    peep_set_field_u8(*guest, PEEP_FIELD_STATE, PEEP_STATE_FALLING);
    peep_set_field_u8(*guest, PEEP_FIELD_TYPE, PEEP_TYPE_GUEST);
    peep_set_field_u8(*guest, PEEP_FIELD_TARGET_RIDE, 255);
    peep_set_field_u8(*guest, PEEP_FIELD_THOUGHT_TYPE, PEEP_THOUGHT_NONE);
    sprite_move(guest, x, y, z);
    uint16_t& heading = g_GameState.m_Park.m_GuestsHeadingForPark;
    if (heading < UINT16_MAX)
        ++heading;
    return guest;
}

void peep_applaud_scenario_complete() {}
