// The after-load check of the cars.
#include "game/rides/vehicle_validate.h"

#include "engine/EngineLog.h"
#include "game/core/sprite.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"

namespace {

bool link_ok(uint16_t link) { return link == SPRITE_INDEX_NONE || link < SPRITE_SLOT_COUNT; }

// Statuses in which a car follows the motion points of its piece.
bool on_track_status(uint8_t status) { return status <= 6 || status == 21 || status == 22; }

}  // namespace

bool vehicles_validate_after_load() {
    bool ok = true;
    // Refusing only notes the failure; the scan goes on, so one load logs all the bad values it
    // finds.
    const auto refuse = [&ok](int index, const char* what, unsigned value) {
        engine_log("Vehicle %d: %s %u out of range", index, what, value);
        ok = false;
    };
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord* s = sprite_get(i);
        // Free slots may still carry the vehicle kind, so the list is tested too.
        if (s->m_Kind != SPRITE_KIND_VEHICLE || s->m_List == SPRITE_LIST_FREE)
            continue;
        const Vehicle* v = vehicle_of(s);
        if (v->m_Entry >= RIDE_OBJECT_VEHICLE_ENTRY_COUNT)
            refuse(i, "entry", v->m_Entry);
        if (v->m_MotionKind > VEHICLE_MOTION_KIND_LAST)
            refuse(i, "motion kind", v->m_MotionKind);
        if (!link_ok(v->m_NextCar))
            refuse(i, "next car", v->m_NextCar);
        if (!link_ok(v->m_PrevOnRide))
            refuse(i, "previous car", v->m_PrevOnRide);
        if (!link_ok(v->m_NextOnRide))
            refuse(i, "next car on ride", v->m_NextOnRide);
        // The remaining checks need a piece with motion points, so cars without a ride or ride
        // object, off the track, on flat rides or in dodgems stop here. The motion kind is tested
        // again because the refusal above does not leave the loop, and a bad kind must not reach
        // the lookup of the run.
        const Ride* r = ride_get_used(v->m_Ride);
        if (!r || v->m_RideObject == RIDE_OBJECT_NONE || !on_track_status(v->m_Status) ||
            v->m_MotionKind > VEHICLE_MOTION_KIND_LAST ||
            ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ||
            (vehicle_entry_flags(v) & VEHICLE_ENTRY_FLAG_DODGEMS))
            continue;
        const VehicleMotionRun run = vehicle_motion_data_get(v->m_MotionKind, v->m_TrackTypeDir);
        // An empty run is tested first, as any progress would fail against a count of 0. A run of
        // 32 points allows progress 0 to 31. The element is looked up only when both hold.
        if (run.m_Count == 0)
            refuse(i, "piece without a run", v->m_TrackTypeDir);
        else if (v->m_TrackProgress >= run.m_Count)
            refuse(i, "track progress", v->m_TrackProgress);
        else if (!vehicle_track_element(v))
            refuse(i, "piece gone at track type and direction", v->m_TrackTypeDir);
    }
    return ok;
}
