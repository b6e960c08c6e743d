#pragma once
// What the park's files share: walks over the rides, the guests in the park and the
// litter, and the position park-wide news items carry.
#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"

namespace park_detail {

inline ParkState& park() { return g_GameState.m_Park; }

inline int32_t clamp_i32(int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

inline bool money_disabled() { return (park().m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }

inline bool ride_is_open(const Ride& ride) { return ride.m_Status == RIDE_STATUS_OPEN; }

// Every used ride, in index order.
template <typename Fn>
void for_each_used_ride(Fn&& fn) {
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride& ride = park().m_Rides[i];
        if (ride_is_used(ride))
            fn(ride, i);
    }
}

// Every guest inside the park (staff and guests outside it left out).
template <typename Fn>
void for_each_guest_in_park(Fn&& fn) {
    peep_for_each([&](SpriteRecord& peep) {
        if (peep_field_u8(peep, PEEP_FIELD_TYPE) == PEEP_TYPE_GUEST &&
            peep_field_u8(peep, PEEP_FIELD_OUTSIDE_PARK) == 0)
            fn(peep);
    });
}

// Every litter sprite, bounded like the people walk.
template <typename Fn>
void for_each_litter(Fn&& fn) {
    uint16_t index = sprite_list_head(SPRITE_LIST_LITTER);
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(index);
        if (sprite->m_Kind != SPRITE_KIND_LITTER)
            return;
        index = sprite->m_Next;
        fn(*sprite);
    }
}

// The news subject of the first park entrance in use (x | y << 16); none in use gives
// a subject outside the map, which offers no jump.
inline uint32_t first_entrance_subject() {
    for (const ParkEntrance& e : park().m_Head.m_Entrances)
        if (e.m_X != PARK_ENTRANCE_NONE)
            return uint32_t(uint16_t(e.m_X)) | uint32_t(uint16_t(e.m_Y)) << 16;
    return 0xFFFFFFFFu;
}

}  // namespace park_detail
