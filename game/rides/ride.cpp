/*
 * Answers questions about the ride table and repairs or refuses its contents after a load.
 * Positions are stored as packed tiles, and helpers turn these into world coordinates before the
 * map's element lists are walked. The look-ups go from a map position to a ride index, first by
 * track and then by distance. The checks count stations, entrances and exits, and report a refusal
 * through one shared error reason. The load steps go over the whole table and skip free slots.
 */
#include "game/rides/ride.h"

#include "game/rides/entrance.h"

#include <cstdlib>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/map/footpath_connections.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Modes that run with one station only, and the mode that needs two.
constexpr uint8_t MODE_SINGLE_RUN = 2;
constexpr uint8_t MODE_LAUNCH = 3;
constexpr uint8_t MODE_BACK_AND_FORTH = 4;
constexpr uint8_t MODE_SINGLE_STATION_RUN = 19;
constexpr uint8_t MODE_POWERED_LAUNCH = 35;
// Types that run with one station only.
constexpr uint8_t TYPE_RACING_CIRCUIT = 22;
constexpr uint8_t TYPE_MINI_GOLF = 67;

// A packed tile holds its x in the low byte and its y in the high byte, so 0x0502 is column 2, row
// 5.
int tile_world_x(uint16_t tile) { return (tile & 0xFF) * MAP_TILE_SIZE; }
int tile_world_y(uint16_t tile) { return (tile >> 8) * MAP_TILE_SIZE; }

bool is_stall_or_facility(const Ride& ride) { return ride_type_is_stall_or_facility(ride.m_Type); }

// A tower's one station at its foot is both ends of its back-and-forth run: the cabin climbs to
// the top of the tower and comes back down to it (the tower's sections hold no station).
bool shuttles_within_a_tower(const Ride& ride) {
    // A type without a layout entry is treated as no tower, so it gets no exception from the
    // two-station rule.
    const RideTypeLayoutEntry* layout = ride_type_layout(ride.m_Type);
    return layout != nullptr && layout->m_Kind == RIDE_LAYOUT_TOWER;
}

bool one_station_only(const Ride& ride) {
    return ride.m_Mode == MODE_SINGLE_RUN || ride.m_Mode == MODE_LAUNCH || ride.m_Mode == MODE_SINGLE_STATION_RUN ||
           ride.m_Mode == MODE_POWERED_LAUNCH || ride.m_Type == TYPE_RACING_CIRCUIT || ride.m_Type == TYPE_MINI_GOLF;
}

// Sets the shared reason and returns the 0 that the checks pass on. A check that returns 0 for an
// unused ride does not come through here, so the reason then keeps its earlier value.
int fail(uint16_t reason) {
    g_GameCommandErrorReason = reason;
    return 0;
}

// The 16-bit distance of the nearest-ride rule.
uint16_t distance16(int tile, int world) { return uint16_t(std::abs(int16_t(uint16_t(tile * 32 - world)))); }

}  // namespace

// ---- Whole table ----------------------------------------------------------------------------------

void vehicle_motion_data_init() { entrance_animations_register(); }

// Only the type byte of a ride is written. The other fields keep their old contents, so code that
// walks the table has to test for a used slot before reading them.
void rides_reset_all() {
    ParkState& park = g_GameState.m_Park;
    for (Ride& ride : park.m_Rides)
        ride.m_Type = RIDE_TYPE_NONE;
    park.m_RideRatings.m_CurrentRide = 0;
    park.m_RideRatings.m_State = 0;
    for (RideMeasurement& m : park.m_RideMeasurements)
        m.m_Ride = RIDE_INDEX_NONE;
}

// ---- Look-ups -------------------------------------------------------------------------------------

void ride_update_entrance_connections(int ride) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return;
    for (int station = 0; station < RIDE_STATION_COUNT; ++station) {
        const uint16_t tile = r->m_Entrances[station];
        if (tile == RIDE_TILE_NONE)
            continue;
        const int x = tile_world_x(tile);
        const int y = tile_world_y(tile);
        for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
            // Several elements can share a tile, so both kind and height must match; otherwise an
            // entrance at another level could be linked to this station.
            if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE ||
                tile_element_get_base(e) != r->m_StationHeights[station])
                continue;
            footpath_link_ride_entrance(e, x, y, ride, station, entrance_element_get_direction(e) ^ 2);
            break;
        }
    }
}

// The output is written only on success, so a caller must not read it after false.
bool ride_get_show(const Ride& ride, RideShow* show) {
    if (ride.m_SlideInUse == 0 || peep_get(ride.m_SlideGuest) == nullptr)
        return false;
    // A colour past the palette's 32 would spill into the image's flag bits.
    *show = {ride.m_SlideProgress, uint8_t(ride.m_SlideShirtColour & 31)};
    return true;
}

uint8_t ride_find_track_at(int x, int y, int z) {
    if (!map_coords_valid(x, y))
        return RIDE_INDEX_NONE;
    // A miss on one element does not end the search: stalls, unowned pieces and track that is too
    // low are passed over, and a later element on the same tile can still match.
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
            continue;
        // A piece whose ride byte names no used slot belongs to no ride a sign could name.
        const Ride* ride = ride_get_used(track_element_get_ride(e));
        if (ride == nullptr || is_stall_or_facility(*ride))
            continue;
        // With a clearance of 10 the limit is 10 * 8 + 32 = 112: a z of 111 matches this piece,
        // while 112 moves on to the next element.
        if (z < tile_element_get_clearance(e) * 8 + 32)
            return uint8_t(track_element_get_ride(e));
    }
    return RIDE_INDEX_NONE;
}

uint8_t ride_find_nearest(int x, int y, int z) {
    // The order is part of the result, since the first probe with a hit wins. Track on the tile at
    // x + 32 therefore beats track on the sign's own tile, which is tried last.
    static constexpr int PROBES[9][2] = {{32, 0},   {-32, 0}, {0, 32},   {0, -32}, {-32, -32},
                                         {32, -32}, {32, 32}, {-32, 32}, {0, 0}};
    for (const auto& probe : PROBES) {
        const uint8_t hit = ride_find_track_at(x + probe[0], y + probe[1], z);
        if (hit != RIDE_INDEX_NONE)
            return hit;
    }
    // RIDE_INDEX_NONE doubles as "no candidate yet", so the starting distance of 0 is never
    // compared with a real one.
    uint8_t best = RIDE_INDEX_NONE;
    uint16_t bestDistance = 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride& ride = g_GameState.m_Park.m_Rides[i];
        if (!ride_is_used(ride) || is_stall_or_facility(ride) || ride.m_OverallView == RIDE_TILE_NONE)
            continue;
        // The distance is the sum of both axes. For view tile 0x0A05 and a sign at (100, 300) it
        // is |160 - 100| + |320 - 300| = 80.
        const uint16_t d = uint16_t(distance16(ride.m_OverallView & 0xFF, x) + distance16(ride.m_OverallView >> 8, y));
        if (best == RIDE_INDEX_NONE || d < bestDistance) {
            best = uint8_t(i);
            bestDistance = d;
        }
    }
    return best;
}

// ---- Checks ---------------------------------------------------------------------------------------

int ride_check_station_count(int ride) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return 0;
    int stations = 0;
    // Counts the filled entries over the whole array instead of reading m_NumStations, so gaps
    // between stations do not matter.
    for (uint16_t start : r->m_StationStarts)
        stations += start != RIDE_TILE_NONE ? 1 : 0;
    if (one_station_only(*r) && stations > 1)
        return fail(TEXT_ONE_STATION_ONLY);
    // One station is enough for a tower in this mode, but none at all is refused even there.
    if (r->m_Mode == MODE_BACK_AND_FORTH && stations < 2 && !(stations == 1 && shuttles_within_a_tower(*r)))
        return fail(TEXT_NEEDS_TWO_STATIONS);
    return 1;
}

// Judges the ride as a whole: with an entrance only at station 0 and an exit only at station 1 it
// passes, because guests' way in and way out both exist somewhere. A third station with neither
// makes it fail.
int ride_check_entrances_exits(int ride) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return 0;
    if (is_stall_or_facility(*r))
        return 1;
    bool anyStation = false;
    bool anyEntrance = false;
    bool anyExit = false;
    bool bare = false;  // a station with neither
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        if (r->m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        const bool entrance = r->m_Entrances[s] != RIDE_TILE_NONE;
        const bool exit = r->m_Exits[s] != RIDE_TILE_NONE;
        anyStation = true;
        anyEntrance |= entrance;
        anyExit |= exit;
        bare |= !entrance && !exit;
    }
    // The missing entrance is tested before the missing exit, so a ride that lacks both reports
    // the entrance.
    if (!anyStation || !anyEntrance)
        return fail(TEXT_NEEDS_ENTRANCE);
    if (!anyExit)
        return fail(TEXT_NEEDS_EXIT);
    if (bare)
        return fail(TEXT_NEEDS_ENTRANCE);
    return 1;
}

// Judges each station by itself. The ride with an entrance only at station 0 and an exit only at
// station 1, which the looser check accepts, fails here at station 0 for want of an exit.
int ride_check_entrances_exits_strict(int ride) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return 0;
    if (is_stall_or_facility(*r))
        return 1;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        if (r->m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        if (r->m_Entrances[s] == RIDE_TILE_NONE)
            return fail(TEXT_NEEDS_ENTRANCE);
        if (r->m_Exits[s] == RIDE_TILE_NONE)
            return fail(TEXT_NEEDS_EXIT);
    }
    return 1;
}

// ---- After a load ---------------------------------------------------------------------------------

void rides_clamp_cars_per_train_after_load() {
    for (Ride& ride : g_GameState.m_Park.m_Rides) {
        // Rides that are not closed keep their train length as loaded. The object test comes
        // before the look-up because none is no slot to look up.
        if (!ride_is_used(ride) || ride.m_Status != RIDE_STATUS_CLOSED || ride.m_Object == RIDE_OBJECT_NONE)
            continue;
        const uint8_t fewest = ride_object_min_cars(ride.m_Object);
        // The count is only ever raised; a longer train is left alone.
        if (ride.m_NumCarsPerTrain < fewest)
            ride.m_NumCarsPerTrain = fewest;
    }
}

namespace {

// An index byte that is either none (255) or below the count.
bool index_ok(uint8_t value, int count) { return value == 255 || value < count; }

}  // namespace

bool rides_validate_after_load() {
    bool ok = true;
    // Refusing records the failure without stopping, so one pass logs every bad byte of every used
    // ride.
    const auto refuse = [&ok](int index, const char* what, unsigned value) {
        engine_log("Ride %d: %s %u out of range", index, what, value);
        ok = false;
    };
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride& ride = g_GameState.m_Park.m_Rides[i];
        if (!ride_is_used(ride))
            continue;
        if (!ride_type_is_valid(ride.m_Type))
            refuse(i, "type", ride.m_Type);
        // A mode has no "none" value, so unlike the index bytes below it gets no exception for
        // 255.
        if (ride.m_Mode >= RIDE_MODE_COUNT)
            refuse(i, "mode", ride.m_Mode);
        if (!index_ok(ride.m_Object, RIDE_OBJECT_SLOT_COUNT))
            refuse(i, "object", ride.m_Object);
        if (!index_ok(ride.m_Measurement, RIDE_MEASUREMENT_COUNT))
            refuse(i, "measurement", ride.m_Measurement);
        // This is a count, not an index, so a value equal to RIDE_STATION_COUNT is still valid.
        if (ride.m_NumStations > RIDE_STATION_COUNT)
            refuse(i, "station count", ride.m_NumStations);
        if (!index_ok(ride.m_InspectionStation, RIDE_STATION_COUNT))
            refuse(i, "inspection station", ride.m_InspectionStation);
        if (!index_ok(ride.m_TestStation, RIDE_STATION_COUNT))
            refuse(i, "test station", ride.m_TestStation);
    }
    return ok;
}
