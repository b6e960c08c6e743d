// The measurement records and their per-tick sampling.
#include "game/rides/ride_measurement.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/rides/ride_test.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr uint8_t GAME_MODE_SCENARIO_EDITOR_BIT = 0x02;
constexpr uint16_t TEXT_NO_MEASUREMENT = TEXT_NO_TEST_RESULTS;
constexpr uint16_t TEXT_MEASUREMENT_WAITING = TEXT_WAITING_FOR_TEST_RUN;
constexpr uint8_t STATUS_DEPARTING = 3;
constexpr uint8_t STATUS_UNLOADING = 6;
constexpr uint8_t STATUS_ON_CABLE_LIFT = 22;

RideMeasurement* records() { return g_GameState.m_Park.m_RideMeasurements; }

bool leaving_station(const Vehicle* car) {
    return car->m_Status == STATUS_DEPARTING || car->m_Status == STATUS_ON_CABLE_LIFT;
}

// Lift pieces where a train waits at speed 0: no flat stretch in the curves.
bool waits_on_lift(const Vehicle* car) {
    if (car->m_Velocity != 0)
        return false;
    // The low two bits hold the direction; shifting them out leaves the track type that the cases
    // name.
    switch (car->m_TrackTypeDir >> 2) {
    case TRACK_TYPE_GENTLE_UP_TO_FLAT:
    case TRACK_TYPE_STEEP_UP_TO_FLAT:
    case TRACK_TYPE_CABLE_LIFT:
    case TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT:
    case TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT:
    case TRACK_TYPE_BLOCK_BRAKES: return true;
    default: return false;
    }
}

// An eighth of the input, held to -127..127 so that it fits a signed byte evenly on both sides:
// 200 gives 25, 2000 gives 250 and is cut to 127. The shift rounds down, so -1 stays -1.
int8_t g_sample(int32_t g) {
    const int32_t v = g >> 3;
    return int8_t(v < -127 ? -127 : v > 127 ? 127 : v);
}

// Two ticks make one sample. The even tick stores its reading, the odd tick averages its own with
// it and moves the index on: speeds 40 then 43 leave (43 + 40) / 2 = 41.
void take_sample(RideMeasurement& m, const Vehicle* car) {
    const uint16_t i = ride_measurement_get_current_sample(m);
    const bool odd = (g_GameState.m_Date.m_TickCounter & 1) != 0;
    // Past the last slot nothing is stored, yet the index below keeps counting until a new lap
    // sets it back to 0.
    if (i < RIDE_MEASUREMENT_MAX_SAMPLES) {
        if ((m.m_Flags & RIDE_MEASUREMENT_FLAG_G_FORCES) != 0) {
            const VehicleGForces g = g_VehicleGForceSource(car);
            const int8_t vertical = g_sample(g.m_Vertical);
            const int8_t lateral = g_sample(g.m_Lateral);
            m.m_VerticalG[i] = odd ? int8_t((vertical + m.m_VerticalG[i]) >> 1) : vertical;
            m.m_LateralG[i] = odd ? int8_t((lateral + m.m_LateralG[i]) >> 1) : lateral;
        }
        // Widened to 64 bits so the product cannot overflow. A velocity of 1048576 gives 5242880
        // >> 16 = 80, and -1048576 gives 80 as well.
        const int64_t units = std::abs((int64_t(car->m_Velocity) * 5) >> 16);
        const int32_t speed = units > 255 ? 255 : int32_t(units);
        const int z = reinterpret_cast<const SpriteRecord*>(car)->m_Z;
        const int height = z >= 2040 ? 255 : z / 8;
        m.m_Speed[i] = odd ? uint8_t((speed + m.m_Speed[i]) / 2) : uint8_t(speed);
        m.m_Height[i] = odd ? uint8_t((height + m.m_Height[i]) / 2) : uint8_t(height);
        // The count only grows here, so after a restart at index 0 a shorter lap keeps the tail of
        // the longer one before it.
        if (odd && ride_measurement_get_num_samples(m) < i + 1)
            ride_measurement_set_num_samples(m, uint16_t(i + 1));
    }
    if (odd)
        ride_measurement_set_current_sample(m, uint16_t(i + 1));
}

// Order matters: first a train is picked, then the unloading pause is handled, and a sample is
// taken only when neither step ends the tick. A train picked in this tick can be sampled in the
// same tick.
void update_record(RideMeasurement& m) {
    const Ride& ride = g_GameState.m_Park.m_Rides[m.m_Ride];
    if ((ride.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) == 0)
        return;
    if ((m.m_Flags & RIDE_MEASUREMENT_FLAG_RUNNING) == 0) {
        const int trains = ride.m_NumTrains < RIDE_TRAIN_COUNT ? ride.m_NumTrains : RIDE_TRAIN_COUNT;
        int chosen = -1;
        for (int t = 0; t < trains && chosen < 0; ++t) {
            const Vehicle* head = ride_get_train_head(ride, t);
            if (head != nullptr && leaving_station(head))
                chosen = t;
        }
        if (chosen < 0)
            return;
        m.m_Train = uint8_t(chosen);
        // The head is not null here, as the loop above chose the train only after testing it.
        m.m_StartStation = ride_get_train_head(ride, chosen)->m_CurrentStation;
        m.m_Flags = uint8_t((m.m_Flags | RIDE_MEASUREMENT_FLAG_RUNNING) & ~RIDE_MEASUREMENT_FLAG_UNLOADING);
    }
    const Vehicle* car = ride_get_train_head(ride, m.m_Train);
    if (car == nullptr)
        return;
    if ((m.m_Flags & RIDE_MEASUREMENT_FLAG_UNLOADING) != 0) {
        if (!leaving_station(car))
            return;
        m.m_Flags &= uint8_t(~RIDE_MEASUREMENT_FLAG_UNLOADING);
        // Only a departure from the station where the measurement began starts the curve over.
        // Leaving another station carries on at the old index, so one curve spans the whole
        // circuit.
        if (car->m_CurrentStation == m.m_StartStation)
            ride_measurement_set_current_sample(m, 0);
    }
    if (car->m_Status == STATUS_UNLOADING) {
        m.m_Flags |= RIDE_MEASUREMENT_FLAG_UNLOADING;
        return;
    }
    // A stop on these pieces takes no sample, so waiting does not stretch the curve.
    if (waits_on_lift(car))
        return;
    take_sample(m, car);
}

}  // namespace

Vehicle* ride_get_train_head(const Ride& ride, int train) {
    if (train < 0 || train >= RIDE_TRAIN_COUNT || ride.m_Trains[train] == RIDE_SPRITE_NONE)
        return nullptr;
    SpriteRecord* s = sprite_get(ride.m_Trains[train]);
    if (s == nullptr || s->m_Kind != SPRITE_KIND_VEHICLE)
        return nullptr;
    return vehicle_of(s);
}

RideMeasurementLookup ride_get_measurement(int index) {
    RideMeasurementLookup out;
    if (index < 0 || index >= RIDE_COUNT)
        return out;
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    if (!ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_HAS_MEASUREMENT)) {
        out.m_Value = TEXT_NO_MEASUREMENT;
        return out;
    }
    const uint32_t now = g_GameState.m_Date.m_TickCounter;
    const RideTypeNounsEntry* nouns = ride_type_nouns(ride.m_Type);
    // Written before the search because a record that is not running yet and a newly allocated one
    // both answer with the waiting text. A found record overwrites the shared block too.
    game_text_args_set_u16(g_CommonFormatArgs, 0, nouns ? nouns->m_TrainBase : 0);
    game_text_args_set_u16(g_CommonFormatArgs, 2, nouns ? nouns->m_ThirdBase : 0);
    out.m_Value = TEXT_MEASUREMENT_WAITING;
    RideMeasurement* all = records();
    for (int i = 0; i < RIDE_MEASUREMENT_COUNT; ++i) {
        if (all[i].m_Ride != index)
            continue;
        ride.m_Measurement = uint8_t(i);
        // Each query renews the stamp, which keeps a record in demand from being the one reused.
        ride_measurement_set_last_use(all[i], now);
        if ((all[i].m_Flags & RIDE_MEASUREMENT_FLAG_RUNNING) != 0) {
            out.m_Found = true;
            out.m_Value = uint16_t(i);
        }
        return out;
    }
    int slot = -1;
    for (int i = 0; i < RIDE_MEASUREMENT_COUNT && slot < 0; ++i)
        if (all[i].m_Ride == RIDE_INDEX_NONE)
            slot = i;
    if (slot < 0) {
        // The least recently used; of equal ones the last.
        slot = 0;
        // With stamps 50, 20, 20 and the rest higher, slot ends at 2.
        for (int i = 1; i < RIDE_MEASUREMENT_COUNT; ++i)
            if (ride_measurement_get_last_use(all[i]) <= ride_measurement_get_last_use(all[slot]))
                slot = i;
        // The old owner must lose its link, or dropping its measurement later would free the
        // record now held by the new ride.
        if (all[slot].m_Ride < RIDE_COUNT)
            g_GameState.m_Park.m_Rides[all[slot].m_Ride].m_Measurement = RIDE_MEASUREMENT_NONE;
    }
    RideMeasurement& m = all[slot];
    m.m_Ride = uint8_t(index);
    ride.m_Measurement = uint8_t(slot);
    // Assigned, not or-ed: the previous owner's running and unloading bits go, so the next update
    // picks a train afresh.
    m.m_Flags = ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_HAS_G_FORCES) ? RIDE_MEASUREMENT_FLAG_G_FORCES : 0;
    ride_measurement_set_num_samples(m, 0);
    ride_measurement_set_current_sample(m, 0);
    ride_measurement_set_last_use(m, now);
    return out;
}

void ride_drop_measurement(int index) {
    if (index < 0 || index >= RIDE_COUNT)
        return;
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    // A loaded byte past the table names no record.
    if (ride.m_Measurement < RIDE_MEASUREMENT_COUNT)
        records()[ride.m_Measurement].m_Ride = RIDE_INDEX_NONE;
    ride.m_Measurement = RIDE_MEASUREMENT_NONE;
}

void ride_clear_measurement(int index) {
    if (index < 0 || index >= RIDE_COUNT)
        return;
    ride_drop_measurement(index);
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    ride.m_Excitement = RIDE_RATING_NONE;
    ride.m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TESTED | RIDE_LIFECYCLE_TEST_RUNNING);
    if ((ride.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) == 0)
        return;
    // Test state sits on each train's head car as well as on the ride, so both must be cleared;
    // slots without a vehicle are skipped.
    for (int t = 0; t < RIDE_TRAIN_COUNT; ++t)
        if (Vehicle* head = ride_get_train_head(ride, t))
            head->m_UpdateFlags &= uint16_t(~VEHICLE_UPDATE_TESTING);
}

void ride_measurements_update() {
    if ((g_GameState.m_Park.m_Mode.m_GameModeFlags & GAME_MODE_SCENARIO_EDITOR_BIT) != 0)
        return;
    for (int i = 0; i < RIDE_MEASUREMENT_COUNT; ++i) {
        RideMeasurement& m = records()[i];
        // Keeps update_record from indexing past the ride table.
        if (m.m_Ride < RIDE_COUNT)
            update_record(m);
    }
}
