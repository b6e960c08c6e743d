// The ride record registry, unique ids and positions, zoom targets, random camera
// targets, trains and stations.
#include "game/core/locator_registry.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/locator_objects.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"

namespace {

constexpr int TILE_HALF = 16;
// Turns the stored base heights of tile elements and stations into world z.
constexpr int HEIGHT_UNIT = 8;
// A bare tile value of the ride record: x | y << 8.
constexpr int TILE_BITS = 8;
constexpr uint8_t PEEP_STATE_QUEUING_ON_RIDE = PEEP_STATE_ON_RIDE;
// Byte 7 of a ride type's properties: entrances and exits report no station.
constexpr uint8_t PROPERTY_NO_ENTRANCE_STATION = 0x80;

// Only the first m_Count slots are valid, and their order means nothing because removal reshuffles
// them. The records belong to their callers.
struct Registry {
    WorldInfoRecord* m_Records[LOCATOR_REGISTRY_CAPACITY];
    int m_Count;
};
Registry s_Registry;

// The two camera generators, seeded from the game's generator on first use.
struct ViewGenerators {
    bool m_Seeded;
    uint32_t m_Guest[2];
    uint32_t m_Ride[2];
};
ViewGenerators s_Generators;

// A null output is skipped, so callers may ask for just some of the coordinates.
void put(int32_t* out, int32_t value) {
    if (out)
        *out = value;
}

void put_point(int32_t* x, int32_t* y, int32_t* z, int32_t vx, int32_t vy, int32_t vz) {
    put(x, vx);
    put(y, vy);
    put(z, vz);
}

// Persons get the vehicle kind byte too, as the id really names a sprite slot: slot 5 becomes 5 *
// 256 + 14 = 1294 whichever it holds.
int64_t unique_id_of(const SpriteRecord* sprite) {
    return int64_t(sprite_index_of(sprite)) * 256 + LOCATOR_UNIQUE_KIND_VEHICLE;
}

// The range is checked before the slot is read, and the kind afterwards, since a slot number alone
// does not tell what the slot holds now.
SpriteRecord* sprite_of_kind(int64_t index, uint8_t kind) {
    if (index < 0 || index >= SPRITE_SLOT_COUNT)
        return nullptr;
    SpriteRecord* s = sprite_get(int(index));
    return s->m_Kind == kind ? s : nullptr;
}

Ride* locator_ride(const Locator& locator) {
    const uint64_t index = locator_index(locator);
    // The index is compared at its full 64 bits before it is narrowed, so an oversized one cannot
    // wrap round to a valid ride number.
    return index < uint64_t(RIDE_COUNT) ? ride_get_used(int(index)) : nullptr;
}

// The low byte is the tile's x and the high byte its y: 0x0A05 is tile 5, 10. Adding TILE_HALF
// moves the point from the tile's corner to its middle.
void tile_centre(uint16_t tile, int32_t* x, int32_t* y) {
    *x = (tile & 0xFF) * MAP_TILE_SIZE + TILE_HALF;
    *y = (tile >> TILE_BITS) * MAP_TILE_SIZE + TILE_HALF;
}

// The secondary index selects what to centre on: below 256 the ride as a whole, 256 to 511 a
// station, 512 and up a train. Failing leaves the outputs untouched, and locator_zoom_target does
// the logging and clearing.
bool zoom_to_ride(const Ride& ride, uint32_t secondary, int32_t* x, int32_t* y, int32_t* z) {
    if (secondary < LOCATOR_SECONDARY_STATION) {
        if (ride.m_OverallView == RIDE_TILE_NONE)
            return false;
        int32_t cx = 0, cy = 0;
        tile_centre(ride.m_OverallView, &cx, &cy);
        const TileElement* first = map_get_first_element_at(cx, cy);
        put_point(x, y, z, cx, cy, first ? tile_element_get_base(first) * HEIGHT_UNIT : 0);
        return true;
    }
    if (secondary < LOCATOR_SECONDARY_TRAIN) {
        uint32_t n = secondary - LOCATOR_SECONDARY_STATION;
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            const uint16_t start = ride_get_station_start(ride, s);
            if (start == RIDE_TILE_NONE)
                continue;
            // n counts only stations that exist, not station slots. If slots 0, 2 and 3 are in
            // use, secondary 257 gives n = 1 and finds slot 2.
            if (n-- != 0)
                continue;
            int32_t cx = 0, cy = 0;
            tile_centre(start, &cx, &cy);
            put_point(x, y, z, cx, cy, ride_get_station_height(ride, s) * HEIGHT_UNIT);
            return true;
        }
        return false;
    }
    const uint32_t train = secondary - LOCATOR_SECONDARY_TRAIN;
    if (train >= uint32_t(RIDE_TRAIN_COUNT))
        return false;
    const uint16_t index = ride.m_Trains[train];
    // A train slot without a usable sprite number is refused here, before sprite_get is asked for
    // it.
    if (index >= SPRITE_SLOT_COUNT)
        return false;
    const SpriteRecord* car = sprite_get(index);
    if (car->m_Kind != SPRITE_KIND_VEHICLE) {
        engine_log("NOT TRAIN!");
        return false;
    }
    // A car with this x is not on the map, so its coordinates are no place to look at.
    if (car->m_X == SPRITE_LOCATION_NULL)
        return false;
    put_point(x, y, z, car->m_X, car->m_Y, car->m_Z);
    return true;
}

// The train of the ride whose cars include `vehicle`, -1 when none does.
int train_of(const Ride& ride, const SpriteRecord* vehicle) {
    for (int t = 0; t < RIDE_TRAIN_COUNT; ++t) {
        const SpriteRecord* car = ride_train_first_car(ride, t);
        // The step limit ends the walk even if the chain of cars loops back on itself.
        for (int i = 0; car != nullptr && i < RIDE_INFO_CAR_WALK_MAX; ++i, car = vehicle_next_car(car))
            if (car == vehicle)
                return t;
    }
    return -1;
}

// A random guest: riding guests are refused while `skipRiding`.
SpriteRecord* try_guest(bool skipRiding) {
    uint32_t count = 0;
    peep_for_each([&](SpriteRecord& p) {
        if (peep_field_u8(p, PEEP_FIELD_TYPE) == PEEP_TYPE_GUEST)
            ++count;
    });
    if (count == 0)
        return nullptr;
    uint32_t n = game_random_seeded(s_Generators.m_Guest[0], s_Generators.m_Guest[1]) % count;
    SpriteRecord* chosen = nullptr;
    peep_for_each([&](SpriteRecord& p) {
        // Once a guest is chosen the remaining visits return at once, which also stops n from
        // being decremented below zero and wrapping.
        if (chosen || peep_field_u8(p, PEEP_FIELD_TYPE) != PEEP_TYPE_GUEST)
            return;
        if (n-- == 0)
            chosen = &p;
    });
    if (chosen && skipRiding && peep_field_u8(*chosen, PEEP_FIELD_STATE) == PEEP_STATE_QUEUING_ON_RIDE)
        return nullptr;
    return chosen;
}

// The first train whose first car travels, -1 for none.
int moving_train(const Ride& ride) {
    for (int t = 0; t < RIDE_TRAIN_COUNT; ++t) {
        const SpriteRecord* car = ride_train_first_car(ride, t);
        if (car && vehicle_get_status(car) == VEHICLE_STATUS_TRAVELLING)
            return t;
    }
    return -1;
}

// Both pairs start from the same two words of the game's generator. Those are only copied, never
// written back, so camera picks do not disturb the game's own random sequence.
void seed_generators() {
    if (s_Generators.m_Seeded)
        return;
    s_Generators.m_Seeded = true;
    const GameDateRecord& d = g_GameState.m_Date;
    s_Generators.m_Guest[0] = s_Generators.m_Ride[0] = d.m_RandomS0;
    s_Generators.m_Guest[1] = s_Generators.m_Ride[1] = d.m_RandomS1;
}

}  // namespace

// ---- Registry -----------------------------------------------------------------------------------

void locator_registry_clear() { s_Registry.m_Count = 0; }

// Null, a record of another type and a full registry are all ignored without telling the caller.
void locator_registry_add(WorldInfoRecord* record) {
    Registry& r = s_Registry;
    if (record == nullptr || record->m_Type != LOCATOR_KIND_RIDE || r.m_Count >= LOCATOR_REGISTRY_CAPACITY)
        return;
    // Duplicates must be kept out because removal deletes only the first match; a second copy
    // would stay behind as a stale pointer.
    if (std::find(r.m_Records, r.m_Records + r.m_Count, record) != r.m_Records + r.m_Count)
        return;
    r.m_Records[r.m_Count++] = record;
}

void locator_registry_remove(WorldInfoRecord* record) {
    Registry& r = s_Registry;
    for (int i = 0; i < r.m_Count; ++i) {
        if (r.m_Records[i] != record)
            continue;
        // Removing A from A, B, C leaves C, B. For the last entry this copies it onto itself and
        // just shortens the list.
        r.m_Records[i] = r.m_Records[--r.m_Count];
        return;
    }
}

// Writes through every stored pointer, so a record must be removed from the registry before its
// memory goes away.
void locator_registry_invalidate() {
    for (int i = 0; i < s_Registry.m_Count; ++i)
        s_Registry.m_Records[i]->m_Ride.m_Refresh = -1;
}

int locator_registry_count() { return s_Registry.m_Count; }

// ---- Unique ids and positions -------------------------------------------------------------------

int64_t locator_unique_id(const Locator& locator, uint32_t secondary) {
    const uint8_t kind = locator_kind(locator);
    if (kind == LOCATOR_KIND_PERSON) {
        const SpriteRecord* person = sprite_of_kind(int64_t(locator_index(locator)), SPRITE_KIND_PERSON);
        if (person == nullptr)
            return LOCATOR_UNIQUE_NONE;
        // A person on the map is followed directly. One who is off it can only be followed through
        // the car they ride in, and only while that car is on the map itself.
        if (person->m_X != SPRITE_LOCATION_NULL)
            return unique_id_of(person);
        if (!peep_is_on_ride(*person))
            return LOCATOR_UNIQUE_NONE;
        const SpriteRecord* car = peep_get_car(*person);
        return car && car->m_X != SPRITE_LOCATION_NULL ? unique_id_of(car) : LOCATOR_UNIQUE_NONE;
    }
    // A ride as a whole or one of its stations has no sprite to follow, so secondary indices below
    // 512 fall through to LOCATOR_UNIQUE_NONE.
    if (kind == LOCATOR_KIND_RIDE && secondary >= LOCATOR_SECONDARY_TRAIN) {
        const Ride* ride = locator_ride(locator);
        const SpriteRecord* car =
            ride ? ride_train_first_car(*ride, int(secondary - LOCATOR_SECONDARY_TRAIN)) : nullptr;
        return car ? unique_id_of(car) : LOCATOR_UNIQUE_NONE;
    }
    return LOCATOR_UNIQUE_NONE;
}

bool locator_position_of_unique_id(int64_t uniqueId, int32_t* x, int32_t* y, int32_t* z) {
    put_point(x, y, z, 0, 0, 0);
    const int kind = int(uniqueId & 0xFF);
    // LOCATOR_UNIQUE_NONE is -1, whose low byte is 255, so it is turned away here and logged.
    if (kind != LOCATOR_UNIQUE_KIND_VEHICLE && kind != LOCATOR_KIND_PERSON) {
        engine_log("No location for unique ID to possible for this type yet!");
        return false;
    }
    // Undoes unique_id_of: 1294 has low byte 14 and index 5. From here on the sprite's own kind
    // decides, and the kind byte of the id is not compared with it.
    const int64_t index = uniqueId >> 8;
    if (index < 0 || index >= SPRITE_SLOT_COUNT)
        return false;
    const SpriteRecord* sprite = sprite_get(int(index));
    if (sprite->m_Kind == SPRITE_KIND_FREE)
        return false;
    if (sprite->m_X == SPRITE_LOCATION_NULL) {
        if (sprite->m_Kind != SPRITE_KIND_PERSON || !peep_is_on_ride(*sprite))
            return false;
        // The car takes the person's place, so the coordinates written below are the car's.
        sprite = peep_get_car(*sprite);
        if (sprite == nullptr || sprite->m_X == SPRITE_LOCATION_NULL)
            return false;
    }
    put_point(x, y, z, sprite->m_X, sprite->m_Y, sprite->m_Z);
    return true;
}

bool locator_zoom_target(const Locator& locator, uint32_t secondary, int32_t* x, int32_t* y, int32_t* z) {
    put_point(x, y, z, 0, 0, 0);
    bool found = false;
    switch (locator_kind(locator)) {
    case LOCATOR_KIND_MAP_POSITION:
    // These locators carry their own point, so they return at once and skip the shared failure
    // handling below.
    case LOCATOR_KIND_PARK: put_point(x, y, z, locator.m_X, locator.m_Y, locator.m_Z); return true;
    case LOCATOR_KIND_RIDE: {
        const Ride* ride = locator_ride(locator);
        found = ride && zoom_to_ride(*ride, secondary, x, y, z);
        break;
    }
    case LOCATOR_KIND_PERSON: {
        const int64_t index = int64_t(locator_index(locator));
        const SpriteRecord* person = sprite_of_kind(index, SPRITE_KIND_PERSON);
        if (person == nullptr)
            engine_log("NOT MAN!");
        else
            found = peep_get_display_position(*person, x, y, z);
        break;
    }
    default: break;
    }
    if (!found) {
        engine_log("No zoom to possible for this type yet!");
        // Clears the outputs again in case a helper wrote to them before it failed, which keeps
        // the promise of 0, 0, 0 on failure.
        put_point(x, y, z, 0, 0, 0);
    }
    return found;
}

// ---- Camera targets -----------------------------------------------------------------------------

void locator_view_target_reset() { s_Generators = ViewGenerators{}; }

void locator_pick_view_target(int kind, ViewTargetRecord* target) {
    if (target == nullptr)
        return;
    // With the record zeroed first and m_Found set last, every early return below reports that
    // nothing was found.
    std::memset(target, 0, sizeof(*target));
    seed_generators();
    Locator& l = target->m_Locator;
    if (kind == LOCATOR_VIEW_TARGET_GUEST) {
        SpriteRecord* guest = nullptr;
        // Up to ten draws refuse a riding guest. If they all fail, one last draw accepts any
        // guest, so a null after it means the park has none.
        for (int i = 0; i < LOCATOR_VIEW_TARGET_TRIES && guest == nullptr; ++i)
            guest = try_guest(true);
        if (guest == nullptr)
            guest = try_guest(false);
        if (guest == nullptr)
            return;
        // The kind sits in the low byte and the index above it: sprite 5 gives 8 + 5 * 256 = 1288.
        l.m_Id = LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(guest)) << 8;
        l.m_PickKind = LOCATOR_PICK_SPRITE;
        l.m_X = guest->m_X;
        l.m_Y = guest->m_Y;
        l.m_Z = guest->m_Z;
        l.m_Pointer = guest;
        target->m_Found = 1;
        return;
    }
    if (kind != LOCATOR_VIEW_TARGET_RIDE && kind != LOCATOR_VIEW_TARGET_MOVING_TRAIN)
        return;
    uint8_t rides[RIDE_COUNT];
    int count = 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* ride = ride_get_used(i);
        if (ride == nullptr)
            continue;
        // True when the ride type's flags meet the mask. LOCATOR_VIEW_TARGET_RIDE takes such rides
        // whatever their status; LOCATOR_VIEW_TARGET_MOVING_TRAIN takes the others, and only when
        // open with a travelling train.
        const bool tracked = (ride_type_flags(ride->m_Type) & LOCATOR_VIEW_TARGET_RIDE_MASK) != 0;
        if (kind == LOCATOR_VIEW_TARGET_RIDE
                ? tracked
                : (!tracked && ride->m_Status == RIDE_STATUS_OPEN && moving_train(*ride) >= 0))
            rides[count++] = uint8_t(i);
    }
    // Also guards the modulo below against a division by zero.
    if (count == 0)
        return;
    const int index = rides[game_random_seeded(s_Generators.m_Ride[0], s_Generators.m_Ride[1]) % uint32_t(count)];
    Ride* ride = ride_get_used(index);
    const int x = (ride->m_OverallView & 0xFF) * MAP_TILE_SIZE;
    const int y = (ride->m_OverallView >> TILE_BITS) * MAP_TILE_SIZE;
    // The heights come back through two globals, so this call must directly precede their use
    // below. Taking the larger one puts the target on the water surface where the land is flooded.
    land_get_height_and_slope(x, y);
    l.m_Id = LOCATOR_KIND_RIDE | uint64_t(index) << 8;
    l.m_PickKind = LOCATOR_PICK_RIDE;
    l.m_X = int16_t(x);
    l.m_Y = int16_t(y);
    l.m_Z = int16_t(std::max(g_LandHeightAtPoint, g_WaterHeightAtPoint));
    l.m_Pointer = ride;
    if (kind == LOCATOR_VIEW_TARGET_MOVING_TRAIN)
        target->m_Secondary = LOCATOR_SECONDARY_TRAIN + uint32_t(moving_train(*ride));
    target->m_Found = 1;
}

// ---- Trains and stations ------------------------------------------------------------------------

int locator_train_head(const Locator& locator) {
    const SpriteRecord* vehicle = locator_sprite(locator);
    if (vehicle == nullptr || vehicle->m_Kind != SPRITE_KIND_VEHICLE)
        return -1;
    const Ride* ride = ride_get_used(vehicle_get_ride(vehicle));
    return ride ? train_of(*ride, vehicle) : -1;
}

void locator_train_cars(const Locator& locator, TrainCarList* list) {
    if (list == nullptr)
        return;
    std::memset(list, 0, sizeof(*list));
    const int train = locator_train_head(locator);
    if (train < 0)
        return;
    // A train number of 0 or more already proves that the locator names a vehicle and that its
    // ride is in use, so neither pointer needs another check.
    const Ride* ride = ride_get_used(vehicle_get_ride(locator_sprite(locator)));
    // Capped at the capacity of the list. The loop also stops at the end of the chain, so a train
    // with fewer cars than the ride's setting gives a shorter list.
    const int cars = std::min(ride_cars_per_train(*ride), LOCATOR_TRAIN_CARS_MAX);
    SpriteRecord* car = ride_train_first_car(*ride, train);
    for (int i = 0; i < cars && car != nullptr; ++i, car = vehicle_next_car(car)) {
        Locator& c = list->m_Cars[list->m_Count++];
        // The id carries the person kind although the slot holds a vehicle, so locator_unique_id
        // finds no person there and returns LOCATOR_UNIQUE_NONE. Use the pointer or the index to
        // reach the car.
        c.m_Id = LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(car)) << 8;
        c.m_PickKind = LOCATOR_PICK_SPRITE;
        // Every car gets the position of the locator asked about, not its own, and z stays 0 from
        // the memset.
        c.m_X = locator.m_X;
        c.m_Y = locator.m_Y;
        c.m_Pointer = car;
    }
}

void locator_car_riders(const Locator& locator, CarRiderList* list) {
    if (list == nullptr)
        return;
    std::memset(list, 0, sizeof(*list));
    const SpriteRecord* car = locator_sprite(locator);
    if (car == nullptr || car->m_Kind != SPRITE_KIND_VEHICLE)
        return;
    const Vehicle* v = vehicle_of(car);
    // The stored seat count is capped at the length of the rider array, so a larger value cannot
    // read past it.
    const int seats = std::min<int>(v->m_SeatCount, int(sizeof v->m_Riders / sizeof v->m_Riders[0]));
    for (int seat = 0; seat < seats && list->m_Count < uint32_t(CAR_RIDERS_MAX); ++seat) {
        const uint16_t index = v->m_Riders[seat];
        // An empty seat is skipped rather than ending the loop, so riders in later seats are still
        // found. The list is therefore packed, and a rider's place in it need not be the seat
        // number.
        if (index >= SPRITE_SLOT_COUNT)
            continue;
        const SpriteRecord* person = sprite_get(index);
        // A seat may still name someone who has left or is no guest.
        if (person->m_Kind != SPRITE_KIND_PERSON || peep_of(person)->m_PeepType != PEEP_TYPE_GUEST)
            continue;
        Locator& rider = list->m_Riders[list->m_Count++];
        rider.m_Id = LOCATOR_KIND_PERSON | uint64_t(index) << 8;
        rider.m_PickKind = LOCATOR_PICK_SPRITE;
        rider.m_X = person->m_X;
        rider.m_Y = person->m_Y;
        rider.m_Z = person->m_Z;
        rider.m_Pointer = const_cast<SpriteRecord*>(person);
    }
}

int locator_station_entrance(const Locator& locator) {
    // Without this flag the locator does not name a map element, so there is none to look up.
    if (locator.m_ElementFlag != 1)
        return -1;
    const TileElement* e = locator_element(locator);
    if (e == nullptr)
        return -1;
    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE) {
        // Entrance kinds from the park entrance upward belong to no ride, so they are refused
        // before the ride and station are read from the element.
        if (entrance_element_get_entrance_kind(e) >= ENTRANCE_KIND_PARK_ENTRANCE)
            return -1;
        const Ride* ride = ride_get_used(entrance_element_get_ride(e));
        const RideTypePropertiesEntry* p = ride ? ride_type_properties(ride->m_Type) : nullptr;
        if (p && (p->m_Byte7 & PROPERTY_NO_ENTRANCE_STATION))
            return -1;
        return entrance_element_get_station(e);
    }
    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK) {
        const int type = track_element_get_type(e);
        // Only track types 1 to 3 count as station pieces here; every other piece gives -1.
        return type >= 1 && type <= 3 ? track_element_get_station(e) : -1;
    }
    return -1;
}

// The origin search of the track code is not in the game yet: a track piece of the ride
// is taken as resolved.
int locator_ride_entrance_at(const Locator& locator, int ride, int) {
    if (locator.m_ElementFlag != 1)
        return 0;
    const TileElement* e = locator_element(locator);
    // The order matters: the null test comes first, and the kind is confirmed before the ride
    // number is read, as that field only has meaning on a track element.
    if (e == nullptr || tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
        return 0;
    return 1;
}
