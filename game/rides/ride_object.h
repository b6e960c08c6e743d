#pragma once
// Ride objects (object type 0): trains, cars and flat-ride vehicles. Only the object
// handlers' strings, images and listing word are here so far; the vehicle entries and the
// ride-type map come with the vehicles (the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

#include "game/map/plugin_types.h"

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

constexpr int RIDE_OBJECT_SLOT_COUNT = 128;
constexpr int RIDE_OBJECT_RECORD_BYTES = 450;

constexpr uint8_t SHOP_ITEM_NONE = 255;

// The record of the ride object loaded in a slot, null for an empty slot or a slot
// outside 0 to 127.
const uint8_t* ride_object_get(int slot);

// Whether the object in the slot has the class in either class byte.
bool ride_object_has_category(int slot, uint8_t category);
// The item its rides sell, SHOP_ITEM_NONE when none (or no object).
uint8_t ride_object_shop_item(int slot);
// The fewest cars per train of the object's trains; 0 when the slot holds no object.
uint8_t ride_object_min_cars(int slot);

// [For tests] Where ride_object_get looks for the slots (null: nowhere) for the life of
// the guard; guards nest.
using RideObjectLookup = const uint8_t* (*)(int slot);
class RideObjectLookupGuard {
public:
    explicit RideObjectLookupGuard(RideObjectLookup lookup);
    ~RideObjectLookupGuard();
    RideObjectLookupGuard(const RideObjectLookupGuard&) = delete;
    RideObjectLookupGuard& operator=(const RideObjectLookupGuard&) = delete;

private:
    RideObjectLookup m_Previous;
};
