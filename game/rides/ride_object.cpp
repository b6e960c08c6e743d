// Least body until the object manager hands its ride object slots over.
#include "game/rides/ride_object.h"

namespace {

RideObjectLookup s_Lookup = nullptr;

}  // namespace

const uint8_t* ride_object_get(int slot) {
    if (slot < 0 || slot >= RIDE_OBJECT_SLOT_COUNT || !s_Lookup)
        return nullptr;
    return s_Lookup(slot);
}

bool ride_object_has_category(int slot, uint8_t category) {
    const uint8_t* data = ride_object_get(slot);
    return data &&
           (data[RIDE_OBJECT_FIELD_CATEGORIES] == category || data[RIDE_OBJECT_FIELD_CATEGORIES + 1] == category);
}

uint8_t ride_object_shop_item(int slot) {
    const uint8_t* data = ride_object_get(slot);
    return data ? data[RIDE_OBJECT_FIELD_SHOP_ITEM] : SHOP_ITEM_NONE;
}

RideObjectLookupGuard::RideObjectLookupGuard(RideObjectLookup lookup) : m_Previous(s_Lookup) { s_Lookup = lookup; }

RideObjectLookupGuard::~RideObjectLookupGuard() { s_Lookup = m_Previous; }
