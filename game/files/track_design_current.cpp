// The track design in memory, as far as the object selection reads it.
#include "game/files/track_design_current.h"

#include <vector>

namespace {

// A copy of the list, separate from the design buffer it was taken from.
std::vector<uint8_t> s_Scenery;
uint8_t s_EditorVehicle = 255;
uint8_t s_EditorRideType = 255;

}  // namespace

const uint8_t* track_design_current_scenery(size_t* length) {
    if (length)
        *length = s_Scenery.size();
    // The pointer holds until the scenery is next set; the length is written even when null is
    // returned.
    return s_Scenery.empty() ? nullptr : s_Scenery.data();
}

void track_design_current_set_scenery(const uint8_t* entries, size_t length) {
    // Copies the bytes, so the caller may reuse its buffer afterwards.
    if (entries && length)
        s_Scenery.assign(entries, entries + length);
    else
        s_Scenery.clear();
}

void track_design_set_editor_vehicle(uint8_t objectSlot, uint8_t rideType) {
    s_EditorVehicle = objectSlot;
    s_EditorRideType = rideType;
}

uint8_t track_design_editor_vehicle() { return s_EditorVehicle; }
uint8_t track_design_editor_ride_type() { return s_EditorRideType; }
