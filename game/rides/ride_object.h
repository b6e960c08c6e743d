#pragma once
// Ride objects as the object manager holds them: the 450-byte record at the start of
// each loaded object's data, in 128 slots.
#include <cstdint>

constexpr int RIDE_OBJECT_SLOT_COUNT = 128;
constexpr int RIDE_OBJECT_RECORD_BYTES = 450;

// Offsets of the record read outside the ride module.
enum : int {
    RIDE_OBJECT_FIELD_FLAGS = 8,         // u32
    RIDE_OBJECT_FIELD_CATEGORIES = 446,  // u8 x 2: the classes counted by awards and objectives
    RIDE_OBJECT_FIELD_SHOP_ITEM = 448,   // u8; 255 none
};
constexpr uint8_t SHOP_ITEM_NONE = 255;

// The record of the ride object loaded in a slot, null for an empty slot or a slot
// outside 0 to 127. Until the object manager hands its slots over, every slot is empty.
const uint8_t* ride_object_get(int slot);

// Whether the object in the slot has the class in either class byte.
bool ride_object_has_category(int slot, uint8_t category);
// The item its rides sell, SHOP_ITEM_NONE when none (or no object).
uint8_t ride_object_shop_item(int slot);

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
