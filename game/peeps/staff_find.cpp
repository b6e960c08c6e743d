/*
 * Scans the peeps for the closest staff member of a type, first among those whose own patrol area
 * lets them work at the point, then, if none qualifies, among all on the map.
 */
#include "game/peeps/staff_find.h"

#include "game/core/sprite_types.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff_patrol.h"

uint16_t staff_find_nearest(int type, int32_t x, int32_t y, bool patrol_only) {
    uint16_t best = STAFF_NONE;
    int64_t best_distance = 0;
    peep_for_each([&](const SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_PeepType != PEEP_TYPE_STAFF || p.m_RidesRidden != type || p.m_X == SPRITE_LOCATION_NULL)
            return;
        // Members without an area would pass staff_can_work_at, hence the separate test.
        if (patrol_only && (!staff_has_patrol_area(p) || !staff_can_work_at(p, x, y)))
            return;
        // Two differences of -32768 give 2147483648, one past int32_t, hence 64 bits.
        const int64_t dx = int16_t(p.m_X - x);
        const int64_t dy = int16_t(p.m_Y - y);
        const int64_t distance = dx * dx + dy * dy;
        // The first found keeps a tie.
        if (best == STAFF_NONE || distance < best_distance) {
            best = p.m_Index;
            best_distance = distance;
        }
    });
    return best;
}

uint16_t staff_find_nearest_of_type(int type, int32_t x, int32_t y) {
    const uint16_t found = staff_find_nearest(type, x, y, true);
    return found != STAFF_NONE ? found : staff_find_nearest(type, x, y, false);
}
