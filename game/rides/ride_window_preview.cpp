// The mechanic a ride window zooms to; the vehicle previews are still a least body.
#include "game/rides/ride_window_preview.h"

#include <cstring>

#include "game/core/game_text.h"
#include "game/core/locator.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr uint8_t STAFF_TYPE_MECHANIC = 1;

void no_mechanic(RideMechanicResult* result) {
    result->m_Found = 0;
    format_string(TEXT_NO_MECHANIC_NEARBY, result->m_Text, sizeof(result->m_Text), nullptr);
}

void found_mechanic(RideMechanicResult* result, const Peep& mechanic) {
    result->m_Found = 1;
    SetLocatorResultFromTypeAndIndex(LOCATOR_KIND_PERSON, mechanic.m_Index, &result->m_Locator);
}

}  // namespace

void ride_get_mechanic_locator(int ride, RideMechanicResult* result) {
    if (!result)
        return;
    *result = RideMechanicResult{};
    const Ride* r = ride_get_used(ride);
    if (!r) {
        no_mechanic(result);
        return;
    }
    if ((r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) &&
        (r->m_MechanicStatus == RIDE_MECHANIC_HEADING || r->m_MechanicStatus == RIDE_MECHANIC_FIXING ||
         r->m_MechanicStatus == RIDE_MECHANIC_FIXED)) {
        const Peep* m = peep_get(r->m_Mechanic);
        if (m && m->m_PeepType == PEEP_TYPE_STAFF && m->m_RidesRidden == STAFF_TYPE_MECHANIC) {
            found_mechanic(result, *m);
            return;
        }
    }
    const Peep* nearest = ride_find_mechanic_for(ride, 0, false);
    if (nearest)
        found_mechanic(result, *nearest);
    else
        no_mechanic(result);
}

void ride_window_render_vehicle_preview(RideWindowData*, int, float) {}
