#pragma once
// The ride table: checked access to its 255 slots, the station fields with a bounded
// station index, the fields by their saved-record offset, and the build-date rebase of
// a park start. The record itself: ride_types.h.
#include <cstddef>
#include <cstdint>

#include "game/core/GameState.h"
#include "game/rides/ride_types.h"

// ---- Slots ----------------------------------------------------------------------------------------

inline bool ride_is_used(const Ride& ride) { return ride.m_Type != RIDE_TYPE_NONE; }

// The ride at an index, null for a free slot or an index outside 0 to 254. Inline: the
// tick asks for a train's or a guest's ride many times over.
inline Ride* ride_get_used(int index) {
    if (index < 0 || index >= RIDE_COUNT)
        return nullptr;
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    return ride_is_used(ride) ? &ride : nullptr;
}
// Whether the index names a used slot.
bool ride_is_valid(int index);
// The first station tile of the ride (not a stall or facility) with the most riders and guests
// queuing, of those whose station tile is on the map and holds their track; false, leaving the
// tile as it was, in a park without such a ride.
bool ride_find_busiest_station(int* tileX, int* tileY);
// The lowest free slot, RIDE_INDEX_NONE when all 255 are used.
uint8_t ride_get_free_slot();

// ---- Stations -------------------------------------------------------------------------------------

// A station outside 0 to 3 reads as none: tile RIDE_TILE_NONE, height 0.
uint16_t ride_get_station_start(const Ride& ride, int station);
uint8_t ride_get_station_height(const Ride& ride, int station);
uint16_t ride_get_entrance(const Ride& ride, int station);
uint16_t ride_get_exit(const Ride& ride, int station);

// ---- Fields by record offset ----------------------------------------------------------------------

// Offsets of fields in the saved record, for code that names a field by where files
// keep it; ride code uses the named members.
enum RideField : int {
    RIDE_FIELD_OBJECT = 1,
    RIDE_FIELD_STATUS = 73,
    RIDE_FIELD_NAME = 74,
    RIDE_FIELD_NAME_ARG = 76,
    RIDE_FIELD_NAME_NUMBER = 78,
    RIDE_FIELD_NUM_STATIONS = 199,
    RIDE_FIELD_STATION_LENGTHS = 228,  // u32 x 4: station_ride_lengths
    RIDE_FIELD_CUSTOMER_HISTORY = 292,
    RIDE_FIELD_PRICE = 312,
    RIDE_FIELD_EXCITEMENT = 320,
    RIDE_FIELD_INTENSITY = 322,
    RIDE_FIELD_VALUE = 326,
    RIDE_FIELD_POPULARITY = 344,
    RIDE_FIELD_BUILD_DATE = 384,
    RIDE_FIELD_RUNNING_COST = 386,
    RIDE_FIELD_DOWNTIME = 409,
    RIDE_FIELD_CRASH_TIMER = 430,
    RIDE_FIELD_TRACK_MAIN_COLOURS = 444,
    RIDE_FIELD_LIFECYCLE = 464,
};
static_assert(RIDE_FIELD_OBJECT == offsetof(Ride, m_Object));
static_assert(RIDE_FIELD_STATUS == offsetof(Ride, m_Status));
static_assert(RIDE_FIELD_NAME == offsetof(Ride, m_Name));
static_assert(RIDE_FIELD_NAME_ARG == offsetof(Ride, m_NameArg));
static_assert(RIDE_FIELD_NAME_NUMBER == offsetof(Ride, m_NameNumber));
static_assert(RIDE_FIELD_NUM_STATIONS == offsetof(Ride, m_NumStations));
static_assert(RIDE_FIELD_STATION_LENGTHS == offsetof(Ride, m_StationRideLengths));
static_assert(RIDE_FIELD_CUSTOMER_HISTORY == offsetof(Ride, m_CustomerHistory));
static_assert(RIDE_FIELD_PRICE == offsetof(Ride, m_Price));
static_assert(RIDE_FIELD_EXCITEMENT == offsetof(Ride, m_Excitement));
static_assert(RIDE_FIELD_INTENSITY == offsetof(Ride, m_Intensity));
static_assert(RIDE_FIELD_VALUE == offsetof(Ride, m_Value));
static_assert(RIDE_FIELD_POPULARITY == offsetof(Ride, m_Popularity));
static_assert(RIDE_FIELD_BUILD_DATE == offsetof(Ride, m_BuildDate));
static_assert(RIDE_FIELD_RUNNING_COST == offsetof(Ride, m_RunningCost));
static_assert(RIDE_FIELD_DOWNTIME == offsetof(Ride, m_Downtime));
static_assert(RIDE_FIELD_CRASH_TIMER == offsetof(Ride, m_CrashTimer));
static_assert(RIDE_FIELD_TRACK_MAIN_COLOURS == offsetof(Ride, m_TrackMainColours));
static_assert(RIDE_FIELD_LIFECYCLE == offsetof(Ride, m_Lifecycle));

// Little-endian reads and writes; offsets outside 1 to 607 (less the width) read 0
// and write nothing.
uint8_t ride_field_u8(const Ride& ride, int offset);
uint16_t ride_field_u16(const Ride& ride, int offset);
uint32_t ride_field_u32(const Ride& ride, int offset);
void ride_set_field_u8(Ride& ride, int offset, uint8_t value);
void ride_set_field_u16(Ride& ride, int offset, uint16_t value);
void ride_set_field_u32(Ride& ride, int offset, uint32_t value);

// ---- Park start -----------------------------------------------------------------------------------

// Subtracts the current month counter from every used ride's build date (16-bit
// wrap), before a park start restarts the counter, so that rides keep their age.
void rides_rebase_build_dates();
// The ride's age in months, counted in 16 bits so that a rebased build date (above the
// counter) still ages.
uint16_t ride_age_months(const Ride& ride);
