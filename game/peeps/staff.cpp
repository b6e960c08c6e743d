// Least body until the staff module lands: staff are counted, names and work
// counters are not kept yet.
#include "game/peeps/staff.h"

#include "game/core/sprite_types.h"
#include "game/peeps/peep_record.h"

int staff_count() {
    int count = 0;
    peep_for_each([&](const SpriteRecord& peep) {
        if (peep_field_u8(peep, PEEP_FIELD_TYPE) == PEEP_TYPE_STAFF)
            ++count;
    });
    return count;
}

void staff_update_names() {}
void staff_reset_stats_on_start() {}

// Least bodies until staff behaviour lands.
int staff_choose_direction(Peep&) { return 0; }
void staff_update_security_sprite(Peep&) {}
void staff_window_refresh() {}
void staff_build_patrol_bitmaps() {}
