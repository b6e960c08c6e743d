#pragma once
// Ride objects (object type 0): trains, cars and flat-ride vehicles. Only the object
// handlers' strings, images and listing word are here so far; the vehicle entries and the
// ride-type map come with the vehicles (the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Strings (name, description, capacity), the colour preset list's offset, the image
// table; while the object list is built, the listing word (ride types in bits 0-23,
// the own-name flag in bit 24). The next free image id.
uint32_t ride_object_load(uint8_t* object, uint32_t length, int slot);
void ride_object_unload(uint8_t* object, uint32_t length, int slot);
// The three rating factors are at most 75.
bool ride_object_validate(const uint8_t* object, uint32_t length);
// Mode non-zero: the description into the buffer; mode 0 draws nothing yet.
void ride_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int mode, char* text,
                               size_t text_length);
// Empties the map from ride type to loaded objects (none is kept yet).
void ride_type_object_map_reset();
