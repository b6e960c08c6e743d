#pragma once
// Cars placed by hand on small tracks for the vehicle tests: a test ride object with one
// vehicle entry, and single cars set on a piece at a chosen point.

#include <cstring>
#include <initializer_list>
#include <vector>

#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/rides/ride_object.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "tests/game/rides/TrackTestSupport.h"

inline uint8_t g_VehicleTestObject[RIDE_OBJECT_RECORD_BYTES];

inline const uint8_t* vehicle_test_object(int slot) { return slot == 0 ? g_VehicleTestObject : nullptr; }

// Object slot 0: trains of `min_cars` to `max_cars` cars of entry 0.
inline void vehicle_test_make_object(uint32_t entry_flags, uint8_t seats = 4, uint32_t spacing = 200000,
                                     uint8_t min_cars = 1, uint8_t max_cars = 1, uint8_t fixed_trains = 255) {
    uint8_t* o = g_VehicleTestObject;
    std::memset(o, 0, RIDE_OBJECT_RECORD_BYTES);
    o[RIDE_OBJECT_MIN_CARS] = min_cars;
    o[RIDE_OBJECT_MAX_CARS] = max_cars;
    o[RIDE_OBJECT_FIXED_TRAIN_COUNT] = fixed_trains;
    for (uint32_t e : {RIDE_OBJECT_FIRST_CAR_ENTRY, RIDE_OBJECT_SECOND_CAR_ENTRY, RIDE_OBJECT_LAST_CAR_ENTRY,
                       RIDE_OBJECT_THIRD_CAR_ENTRY})
        o[e] = RIDE_OBJECT_CAR_ENTRY_DEFAULT;
    uint8_t* entry = o + RIDE_OBJECT_VEHICLE_ENTRIES;
    write_le16(entry + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED);
    write_le32(entry + VEHICLE_ENTRY_CAR_SPACING, spacing);
    write_le16(entry + VEHICLE_ENTRY_CAR_MASS, 1000);
    entry[VEHICLE_ENTRY_SEAT_COUNT] = seats;
    write_le32(entry + VEHICLE_ENTRY_FLAGS, entry_flags);
}

// One car, a train of its own, on the piece whose entry lies at `c`, at point `progress`.
inline Vehicle* vehicle_test_add_car(int ride, int type, const TrackCursor& c, int progress) {
    SpriteRecord* s = sprite_allocate(0);
    if (!s)
        return nullptr;
    Vehicle* v = vehicle_of(s);
    const uint16_t index = sprite_index_of(s);
    std::memset(s->m_Body, 0, sizeof s->m_Body);
    v->m_Kind = SPRITE_KIND_VEHICLE;
    v->m_IsTrailingCar = 0;
    sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
    v->m_Ride = uint8_t(ride);
    v->m_RideObject = 0;
    v->m_Entry = 0;
    v->m_HalfLength = 200;
    v->m_Mass = 1000;
    v->m_NextCar = 0xFFFF;
    v->m_PrevOnRide = index;
    v->m_NextOnRide = index;
    v->m_Sound1Id = VEHICLE_SOUND_NONE;
    v->m_Sound2Id = VEHICLE_SOUND_NONE;
    v->m_ScreamSound = 255;
    for (uint16_t& rider : v->m_Riders)
        rider = 0xFFFF;
    v->m_TrackX = uint16_t(c.x);
    v->m_TrackY = uint16_t(c.y);
    v->m_TrackZ = uint16_t(track_test_origin_z(track_ride_table_set(ride), type, c));
    v->m_TrackTypeDir = uint16_t(type * 4 + c.dir);
    v->m_TrackProgress = uint16_t(progress);
    VehicleMotionPoint pt{};
    vehicle_motion_point(vehicle_motion_data_get(0, v->m_TrackTypeDir), progress, pt);
    s->m_Orientation = pt.m_Direction;
    v->m_Pitch = pt.m_Pitch;
    v->m_Bank = pt.m_Bank;
    const Ride* r = ride_get_used(ride);
    const RideTypeVehicleDataEntry* data = r ? ride_type_vehicle_data(r->m_Type) : nullptr;
    sprite_move(s, v->m_TrackX + pt.m_X, v->m_TrackY + pt.m_Y,
                v->m_TrackZ + pt.m_Z + (data ? data->m_HeightOffset : 0));
    return v;
}

// Joins single-car trains into one ride ring in the order given.
inline void vehicle_test_ring(std::initializer_list<Vehicle*> cars) {
    std::vector<Vehicle*> list(cars);
    for (size_t i = 0; i < list.size(); ++i) {
        Vehicle* next = list[(i + 1) % list.size()];
        list[i]->m_NextOnRide = vehicle_index(next);
        next->m_PrevOnRide = vehicle_index(list[i]);
    }
}
