#include "game/rides/ride_table.h"

#include "game/core/GameState.h"
#include "game/core/le_fields.h"

namespace {

bool in_record(int offset, int width) { return offset >= 1 && offset + width <= int(sizeof(Ride)); }

const uint8_t* field(const Ride& ride, int offset) { return &ride.m_Raw[offset - 1]; }
uint8_t* field(Ride& ride, int offset) { return &ride.m_Raw[offset - 1]; }

}  // namespace

uint8_t ride_field_u8(const Ride& ride, int offset) { return in_record(offset, 1) ? *field(ride, offset) : 0; }

uint16_t ride_field_u16(const Ride& ride, int offset) {
    return in_record(offset, 2) ? read_le16(field(ride, offset)) : 0;
}

uint32_t ride_field_u32(const Ride& ride, int offset) {
    return in_record(offset, 4) ? read_le32(field(ride, offset)) : 0;
}

void ride_set_field_u8(Ride& ride, int offset, uint8_t value) {
    if (in_record(offset, 1))
        *field(ride, offset) = value;
}

void ride_set_field_u16(Ride& ride, int offset, uint16_t value) {
    if (in_record(offset, 2))
        write_le16(field(ride, offset), value);
}

void ride_set_field_u32(Ride& ride, int offset, uint32_t value) {
    if (in_record(offset, 4))
        write_le32(field(ride, offset), value);
}

Ride* ride_get_used(int index) {
    if (index < 0 || index >= RIDE_COUNT)
        return nullptr;
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    return ride_is_used(ride) ? &ride : nullptr;
}

void rides_rebase_build_dates() {
    const uint16_t now = g_GameState.m_Date.m_MonthYear;
    for (Ride& ride : g_GameState.m_Park.m_Rides)
        if (ride_is_used(ride))
            ride_set_field_u16(ride, RIDE_FIELD_BUILD_DATE,
                               uint16_t(ride_field_u16(ride, RIDE_FIELD_BUILD_DATE) - now));
}
