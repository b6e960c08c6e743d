#pragma once
// The track design in memory and the editor's current vehicle: as much of them as the
// object selection reads. Until ride designs are read from files the design holds no
// scenery, and tests put entries in.
#include <cstddef>
#include <cstdint>

// A scenery entry of a design: the object's 16-byte header first; the list ends at an
// entry whose first byte is 0xFF.
constexpr size_t TRACK_DESIGN_SCENERY_ENTRY_BYTES = 22;
constexpr uint8_t TRACK_DESIGN_SCENERY_END = 0xFF;

// The design's scenery entries and their bytes (the end mark included, when present);
// null with 0 when the design has none.
const uint8_t* track_design_current_scenery(size_t* length);
// Replaces them (null or 0 bytes: none).
void track_design_current_set_scenery(const uint8_t* entries, size_t length);

// The ride object slot and ride type the object-only editor works on (255 none).
void track_design_set_editor_vehicle(uint8_t objectSlot, uint8_t rideType);
uint8_t track_design_editor_vehicle();
uint8_t track_design_editor_ride_type();
