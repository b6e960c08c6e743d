// A ride's trains.
#include "game/rides/train.h"

#include <algorithm>

#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"

namespace {

constexpr int TRAINS_MAX = 31;
constexpr int START_OFFSETS[4][2] = {{0, 16}, {16, 31}, {31, 16}, {16, 0}};
constexpr uint8_t RIDER_COLOUR_DEFAULT = 17;

uint8_t s_Layout[RIDE_CAR_LAYOUT_MAX + 1];

struct TrainSums {
    int64_t m_Spacing;
    int64_t m_Mass;
};

TrainSums train_sums(const RideObject& o, int slot, int cars) {
    TrainSums sums{0, 0};
    for (const uint8_t* e = ride_build_car_layout(slot, cars); *e != RIDE_CAR_LAYOUT_END; ++e) {
        sums.m_Spacing += o.Entry(*e).CarSpacing();
        sums.m_Mass += o.Entry(*e).CarMass();
    }
    return sums;
}

bool mode_single_train(int mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 23 || mode == 35; }
bool mode_block_sections(int mode) { return mode == 34 || mode == 36; }

}  // namespace

const uint8_t* ride_build_car_layout(int ride_object, int cars) {
    const RideObject* o = ride_object_record(ride_object);
    cars = std::clamp(cars, 1, RIDE_CAR_LAYOUT_MAX);
    if (!o) {
        s_Layout[0] = RIDE_CAR_LAYOUT_END;
        return s_Layout;
    }
    // An entry above 3 in the object reads as entry 0.
    auto entry = [](uint8_t e) { return uint8_t(e < RIDE_OBJECT_VEHICLE_ENTRY_COUNT ? e : 0); };
    for (int i = 0; i < cars; ++i)
        s_Layout[i] = entry(o->DefaultEntry());
    if (o->LastCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[cars - 1] = entry(o->LastCarEntry());
    if (o->FirstCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[0] = entry(o->FirstCarEntry());
    if (cars > 1 && o->SecondCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[1] = entry(o->SecondCarEntry());
    if (cars > 2 && o->ThirdCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[2] = entry(o->ThirdCarEntry());
    s_Layout[cars] = RIDE_CAR_LAYOUT_END;
    return s_Layout;
}

void ride_update_max_trains(int ride) {
    Ride* r = ride_get_used(ride);
    const RideObject* o = r ? ride_object_record(r->m_Object) : nullptr;
    if (!o)
        return;
    const uint8_t old_cars = r->m_NumCarsPerTrain;
    const uint8_t old_trains = r->m_NumTrains;
    int cars = 0;
    int most_trains = 0;
    if (o->FixedTrainCount() != RIDE_OBJECT_FIXED_TRAINS_NONE) {
        most_trains = o->FixedTrainCount();
        cars = o->MaxCars();
        r->m_MinMaxCarsPerTrain = uint8_t(o->MinCars() << 4 | (o->MaxCars() & 0x0F));
    } else {
        r->m_NumCarsPerTrain = std::max(r->m_NumCarsPerTrain, o->MinCars());
        int shortest = -1;
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            if (r->m_StationStarts[s] != RIDE_TILE_NONE) {
                const int length = r->m_StationLengths[s] & 0x0F;
                shortest = shortest < 0 ? length : std::min(shortest, length);
            }
        if (shortest < 0)
            return;
        const int64_t capacity = int64_t(shortest) * TRAIN_STATION_TILE_CAPACITY - TRAIN_STATION_CAPACITY_OFFSET;
        const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(r->m_Type);
        const int64_t mass_limit = int64_t(data ? data->m_MassLimit : 0) * 256;
        int n = o->MaxCars();
        for (; n >= 2; --n) {
            const TrainSums sums = train_sums(*o, r->m_Object, n);
            if (sums.m_Spacing <= capacity && sums.m_Mass <= mass_limit)
                break;
        }
        n = std::max(n, 1);
        const int most_cars = std::max<int>(n, o->MinCars());
        cars = std::min(most_cars, std::max<int>(r->m_ProposedNumCarsPerTrain, o->MinCars()));
        r->m_MinMaxCarsPerTrain = uint8_t(o->MinCars() << 4 | (most_cars & 0x0F));
        const int64_t spacing = train_sums(*o, r->m_Object, cars).m_Spacing;
        const int64_t first = cars != 1 ? spacing / 4 : spacing / 2;
        int k = 1;
        while (spacing > 0 && first + k * spacing < capacity && k < 32)
            ++k;
        most_trains = std::min(k, TRAINS_MAX);
        if (mode_single_train(r->m_Mode))
            most_trains = 1;
        if (mode_block_sections(r->m_Mode))
            most_trains = std::clamp(r->m_NumStations + r->m_NumBlockSections - 1, 1, TRAINS_MAX);
    }
    r->m_MaxTrains = uint8_t(most_trains);
    r->m_NumCarsPerTrain = uint8_t(cars);
    r->m_NumTrains = uint8_t(std::min<int>(r->m_ProposedNumTrains, most_trains));
    if (r->m_NumCarsPerTrain != old_cars || r->m_NumTrains != old_trains)
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(ride));
}

bool ride_create_trains(int ride, int x, int y, TileElement* station, bool apply) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return false;
    ride_update_max_trains(ride);
    const RideObject* o = ride_object_record(r->m_Object);
    if (!o)
        return true;
    if (sprite_spare_count() < int(r->m_NumTrains) * r->m_NumCarsPerTrain) {
        g_GameCommandErrorReason = TEXT_TOO_MANY_VEHICLES;
        return false;
    }
    if (!apply || !station)
        return true;
    const int direction = tile_element_get_direction(station);
    const int base = tile_element_get_base(station);
    const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(r->m_Type);
    const int height_offset = data ? data->m_HeightOffset : 0;
    Vehicle* first_car = nullptr;
    Vehicle* last_car = nullptr;
    int32_t distance = 0;
    for (int train = 0; train < r->m_NumTrains; ++train) {
        if (mode_block_sections(r->m_Mode))
            distance = 0;
        const uint8_t* layout = ride_build_car_layout(r->m_Object, r->m_NumCarsPerTrain);
        Vehicle* previous_in_train = nullptr;
        for (int c = 0; layout[c] != RIDE_CAR_LAYOUT_END; ++c) {
            SpriteRecord* s = sprite_allocate(0);
            if (!s)
                break;
            const RideVehicleEntry& e = o->Entry(layout[c]);
            Vehicle* v = vehicle_of(s);
            const uint16_t index = sprite_index_of(s);
            v->m_Kind = SPRITE_KIND_VEHICLE;
            v->m_Ride = uint8_t(ride);
            v->m_RideObject = r->m_Object;
            v->m_Entry = layout[c];
            v->m_IsTrailingCar = c == 0 ? 0 : 1;
            if (c == 0) {
                sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
                for (uint16_t& slot : r->m_Trains)
                    if (slot == 0xFFFF) {
                        slot = index;
                        break;
                    }
            }
            v->m_HalfLength = uint16_t(e.CarSpacing() / 1024);
            v->m_RemainingDistance = distance - int32_t(e.CarSpacing() / 2);
            v->m_Mass = e.CarMass();
            v->m_SeatCount = e.SeatCount();
            v->m_TopSpeed = e.PoweredTopSpeed();
            v->m_Power = e.PoweredAcceleration();
            v->m_Sound1Id = VEHICLE_SOUND_NONE;
            v->m_Sound2Id = VEHICLE_SOUND_NONE;
            v->m_ScreamSound = 255;
            v->m_NextCar = 0xFFFF;
            v->m_SeatRotation = 4;
            v->m_TargetSeatRotation = 4;
            for (uint16_t& rider : v->m_Riders)
                rider = 0xFFFF;
            v->m_RiderColours[0] = RIDER_COLOUR_DEFAULT;
            v->m_RiderColours[1] = RIDER_COLOUR_DEFAULT;
            v->m_TrackX = uint16_t(x & ~31);
            v->m_TrackY = uint16_t(y & ~31);
            v->m_TrackZ = uint16_t(base * 8);
            v->m_TrackTypeDir = uint16_t(track_element_get_type(station) * 4 + direction);
            v->m_TrackProgress = 31;
            v->m_UpdateFlags = VEHICLE_UPDATE_COLLISIONS_OFF;
            sprite_move(s, (x & ~31) + START_OFFSETS[direction][0], (y & ~31) + START_OFFSETS[direction][1],
                        base * 8 + height_offset);
            if (previous_in_train)
                previous_in_train->m_NextCar = index;
            if (last_car) {
                last_car->m_NextOnRide = index;
                v->m_PrevOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(last_car));
            }
            if (!first_car)
                first_car = v;
            last_car = v;
            previous_in_train = v;
            distance -= int32_t(e.CarSpacing());
        }
    }
    if (first_car) {
        first_car->m_PrevOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(last_car));
        last_car->m_NextOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(first_car));
    }
    r->m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    for (uint8_t& depart : r->m_StationDepart)
        depart = uint8_t((depart & 0x80) | 1);
    ride_apply_vehicle_colours(ride);
    return true;
}

void ride_apply_vehicle_colours(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    int train = 0;
    for (uint16_t head : r->m_Trains) {
        if (head == 0xFFFF)
            continue;
        int car = 0;
        for (uint16_t i = head; i != 0xFFFF && car < RIDE_CAR_LAYOUT_MAX; ++car) {
            SpriteRecord* s = sprite_get(i);
            if (s->m_Kind != SPRITE_KIND_VEHICLE)
                break;
            Vehicle* v = vehicle_of(s);
            const int scheme = r->m_VehicleColourScheme & 3;
            const int set = std::min(scheme == 0 ? 0 : scheme == 1 ? train : car, RIDE_COLOUR_SET_COUNT - 1);
            v->m_MainColour = r->m_VehicleColours[set][0];
            v->m_AdditionalColour = r->m_VehicleColours[set][1];
            v->m_ThirdColour = r->m_VehicleThirdColours[set];
            i = v->m_NextCar;
        }
        ++train;
    }
}

void ride_remove_trains(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    ride_clear_measurement(ride);
    r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_BROKEN_DOWN);
    r->m_WindowRefresh |= 0x0C;
    if (r->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) {
        r->m_Lifecycle &= ~uint32_t(0x805);
        for (uint16_t& head : r->m_Trains) {
            for (uint16_t i = head, n = 0; i != 0xFFFF && n < RIDE_CAR_LAYOUT_MAX; ++n) {
                SpriteRecord* s = sprite_get(i);
                if (s->m_Kind != SPRITE_KIND_VEHICLE || vehicle_of(s)->m_Ride != ride)
                    break;
                i = vehicle_of(s)->m_NextCar;
                sprite_remove(s);
            }
            head = 0xFFFF;
        }
    }
    for (uint8_t& t : r->m_TrainAtStation)
        t = RIDE_TRAIN_NONE;
}
