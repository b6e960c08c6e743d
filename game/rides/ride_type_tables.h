#pragma once
// The constant per-ride-type tables read outside the ride code: the property flags
// and the vehicle data whose byte 6 is the type's attraction value. Ride types from a
// loaded park are checked here: a type outside 0 to 90 reads as all zeros.
#include <cstdint>

constexpr int RIDE_TYPE_COUNT = 91;

// Property flag bits read by the park and finance code.
enum : uint32_t {
    RIDE_TYPE_FLAG_HAS_MEASUREMENT = 0x00000200,
    RIDE_TYPE_FLAG_NO_ENTRANCE = 0x00020000,  // stalls and facilities
    RIDE_TYPE_FLAG_SELLS_FOOD = 0x00800000,   // also counts as a stall for the awards
    RIDE_TYPE_FLAG_SAVEABLE = 0x10000000,     // can be saved as a design
    // Excluded from the ride list of marketing campaigns.
    RIDE_TYPE_MARKETING_EXCLUDED = 0x03820000,
    // Both bits: the attraction bonus of a park with limited guest generation.
    RIDE_TYPE_GUEST_BONUS = 0x10000200,
};

struct RideTypePropertiesEntry {
    uint32_t m_Flags;
    uint8_t m_OperationOptionMin;
    uint8_t m_OperationOptionMax;
    uint8_t m_Byte6;
    uint8_t m_Byte7;
};
static_assert(sizeof(RideTypePropertiesEntry) == 8);

struct RideTypeVehicleDataEntry {
    uint8_t m_Bytes[8];  // byte 6: attraction value
};
static_assert(sizeof(RideTypeVehicleDataEntry) == 8);

extern const RideTypePropertiesEntry g_RideTypeProperties[RIDE_TYPE_COUNT];
extern const RideTypeVehicleDataEntry g_RideTypeVehicleData[RIDE_TYPE_COUNT];

// The property flags of a type; 0 for a type outside the table.
uint32_t ride_type_flags(int type);
// Byte 6 of the type's vehicle data; 0 for a type outside the table.
uint8_t ride_type_attraction(int type);
