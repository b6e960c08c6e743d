/*
 * Looks up rides in the park's array in g_GameState and bounds access to the fields of a single
 * record. The station getters go through station_ok and the offset accessors through in_record, so
 * a bad index or offset reads a neutral value and a bad write is dropped. The busiest-station
 * search checks ride records against the map's tile elements, as a record alone doesn't prove that
 * track is there. The two build-date functions share 16-bit wrapping arithmetic, so the rebase
 * must run while the old month counter is still in place.
 */
#include "game/rides/ride_table.h"

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_type_tables.h"

namespace {

// Offset 0 is refused, and the whole width must fit: a four-byte field can start no later than
// sizeof(Ride) - 4.
bool in_record(int offset, int width) { return offset >= 1 && offset + width <= int(sizeof(Ride)); }

const uint8_t* field(const Ride& ride, int offset) { return reinterpret_cast<const uint8_t*>(&ride) + offset; }
uint8_t* field(Ride& ride, int offset) { return reinterpret_cast<uint8_t*>(&ride) + offset; }

bool station_ok(int station) { return station >= 0 && station < RIDE_STATION_COUNT; }

// Whether the tile lies on the map and holds a piece of the ride's track: a ride record can
// name a station the map does not hold (a damaged file, a map laid anew under the table).
bool track_of_ride_at(int ride, int tileX, int tileY) {
    const int n = map_get_size();
    // Only the upper edge needs a test, as the caller unpacks both coordinates from an unsigned
    // tile word.
    if (tileX >= n || tileY >= n)
        return false;
    for (const TileElement* e = map_get_first_element_at(tileX * 32, tileY * 32); e != nullptr;
         e = map_next_element(const_cast<TileElement*>(e)))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride)
            return true;
    return false;
}

}  // namespace

// ---- Slots ----------------------------------------------------------------------------------------

bool ride_is_valid(int index) { return ride_get_used(index) != nullptr; }

bool ride_find_busiest_station(int* tileX, int* tileY) {
    // Starting below zero lets a ride with no riders and no queue still win.
    int busiest = -1;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* r = ride_get_used(i);
        if (r == nullptr || ride_type_is_stall_or_facility(r->m_Type) || r->m_StationStarts[0] == RIDE_TILE_NONE)
            continue;
        // A packed tile has x in the low byte and y in the high byte: 0x0C05 is x 5, y 12.
        const int x = r->m_StationStarts[0] & 0xFF, y = r->m_StationStarts[0] >> 8;
        const int crowd = r->m_NumRiders + r->m_QueueLengths[0];
        // The cheap comparison comes first, so a tile is scanned only for a ride that would take
        // the lead. On a tie the lower slot stays.
        if (crowd > busiest && track_of_ride_at(i, x, y)) {
            busiest = crowd;
            *tileX = x;
            *tileY = y;
        }
    }
    return busiest >= 0;
}

uint8_t ride_get_free_slot() {
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (!ride_is_used(g_GameState.m_Park.m_Rides[i]))
            return uint8_t(i);
    return RIDE_INDEX_NONE;
}

// ---- Stations -------------------------------------------------------------------------------------

uint16_t ride_get_station_start(const Ride& ride, int station) {
    return station_ok(station) ? ride.m_StationStarts[station] : RIDE_TILE_NONE;
}

uint8_t ride_get_station_height(const Ride& ride, int station) {
    return station_ok(station) ? ride.m_StationHeights[station] : 0;
}

uint16_t ride_get_entrance(const Ride& ride, int station) {
    return station_ok(station) ? ride.m_Entrances[station] : RIDE_TILE_NONE;
}

uint16_t ride_get_exit(const Ride& ride, int station) {
    return station_ok(station) ? ride.m_Exits[station] : RIDE_TILE_NONE;
}

// ---- Fields by record offset ----------------------------------------------------------------------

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

// ---- Park start -----------------------------------------------------------------------------------

void rides_rebase_build_dates() {
    const uint16_t now = g_GameState.m_Date.m_MonthYear;
    // With the counter at 20, a build date of 15 becomes 65531; once the counter restarts at 0,
    // ride_age_months gives 0 - 65531, which wraps to 5. A second run before the restart would
    // subtract the counter again.
    for (Ride& ride : g_GameState.m_Park.m_Rides)
        if (ride_is_used(ride))
            ride.m_BuildDate = uint16_t(ride.m_BuildDate - now);
}

uint16_t ride_age_months(const Ride& ride) { return uint16_t(g_GameState.m_Date.m_MonthYear - ride.m_BuildDate); }
