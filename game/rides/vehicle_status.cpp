// The vehicle status machine.
#include "game/rides/vehicle_status.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/misc_sprites.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_test.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_update.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_flat_ride.h"
#include "game/rides/vehicle_free_move.h"
#include "game/rides/vehicle_gforce.h"
#include "game/rides/vehicle_motion.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Caps the walk along m_NextCar in for_each_car, so a chain that loops back on itself still ends.
// A longer train would have its cars past the 256th left out of every walk.
constexpr int TRAIN_CARS_MAX = 256;
constexpr int32_t CREEP = VEHICLE_STATION_CREEP_SPEED;
constexpr int32_t CREEP_ACCELERATION = 3298;
constexpr int32_t LIFT_ACCELERATION = 15539;
// Velocity for one unit of a ride's lift speed: lift_rule turns a lift speed of 5 into a limit of
// 5 x 31079 = 155395.
constexpr int32_t LIFT_SPEED_UNIT = 31079;
// A train faster than this is not held up. Above it, update_moving_to_end and update_arriving set
// their counters of blocked updates back to zero.
constexpr int32_t ARRIVAL_SLOW = 98955;
// Updates a train may spend travelling before train_check_lost reports it. The count restarts in
// leave_station, so it measures one run and not the train's whole life.
constexpr uint16_t LOST_TICKS = 9600;
constexpr uint16_t LOST_TICKS_LONG = 15360;
constexpr int RIDE_TYPE_LOST_LONG = 8;
constexpr int RIDE_TYPE_NO_DESIGNER_RUN = 41;
constexpr int RIDE_TYPE_LAST_TRAIN_ONLY = 67;
constexpr int RIDE_TYPE_FAST_LAUNCH = 75;
constexpr uint8_t THOUGHT_DEPARTURE = 173;
constexpr uint32_t PEEP_FLAG_DEPARTURE_THOUGHT = 1u << 28;
// Lifecycle bit 11: a lost train has been reported.
constexpr uint32_t LIFECYCLE_TRAIN_LOST = 1u << 11;

enum : uint8_t {
    SOUND_CRASH = 14,
    SOUND_WATER_CRASH = 16,
    SOUND_DEPARTURE = 19,
    SOUND_LAUNCH = 22,
    SOUND_TOWER = 23,
    SOUND_DERAIL = 47,
    SOUND_DEPARTURE_ALT = 59,
};

// Scratch list of the stations beside the one last tested. train_can_depart_synchronised empties
// it by zeroing s_SyncCount and refills it through sync_try_add_station. Entries at or past
// s_SyncCount are left over from earlier tests and mean nothing.
SyncRecord s_Sync[VEHICLE_SYNC_RECORDS_MAX];
int s_SyncCount = 0;

// Views a car as the sprite record it lives in, which gives access to its position, orientation
// and extents. The cast depends on both structs describing the same sprite slot.
SpriteRecord* sp(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

// The modes without a run along the track. The set must match the STARTS table in
// start_flat_status: a mode found here but not there would be left in the departing status, which
// moves trains along track.
bool flat_mode(int m) { return m == 13 || m == 14 || (m >= 16 && m <= 22) || (m >= 24 && m <= 30) || m == 32; }
bool tower_mode(int m) { return m == 6 || m == 7 || m == 31 || m == 33; }
// A ride on a tower layout: its car runs up the tower from the one station at its foot.
bool tower_ride(const Ride& r) {
    const RideTypeLayoutEntry* layout = ride_type_layout(r.m_Type);
    return layout != nullptr && layout->m_Kind == RIDE_LAYOUT_TOWER;
}
// Modes driven out of the station towards a speed set by the ride's operation option; see
// update_departing.
bool launch_mode(int m) { return m == 3 || m == 6 || m == 23 || m == 35 || m == 36; }
// Modes in which a leaving train does not set the station's departure counter, and in which trains
// are not reported as lost.
bool block_mode(int m) { return m == 34 || m == 36; }
// Modes that load and unload one pair of seats at a time, the pair at the bottom of the turning
// car.
bool seat_pair_mode(int m) { return m == 17 || m == 18; }

// The link to the next car is read after f returns, so f must neither free the car nor change its
// m_NextCar.
template <typename F>
void for_each_car(Vehicle* head, F f) {
    int n = 0;
    for (Vehicle* car = head; car && n < TRAIN_CARS_MAX; car = vehicle_get(car->m_NextCar), ++n)
        f(car);
}

// Totals over a whole train. m_Taken counts claimed seats and m_Riders the guests aboard, so the
// two differ while somebody is still getting in or out. Loading and unloading both wait for them
// to agree.
struct Seats {
    int m_Riders = 0;
    int m_Taken = 0;
    int m_Seats = 0;
};

Seats seats_of(Vehicle* head) {
    Seats s;
    for_each_car(head, [&s](Vehicle* car) {
        s.m_Riders += car->m_RiderCount;
        s.m_Taken += car->m_SeatsTaken;
        // Bit 7 of the seat count is not part of the number: 0x84 stands for 4 seats.
        s.m_Seats += car->m_SeatCount & 0x7F;
    });
    return s;
}

// The guest in a seat, checked against the pool and the sprite kind.
Peep* rider_at(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    SpriteRecord* s = sprite_get(index);
    if (s->m_Kind != SPRITE_KIND_PERSON)
        return nullptr;
    Peep* p = peep_of(s);
    return p->m_PeepType == PEEP_TYPE_GUEST ? p : nullptr;
}

Ride* ride_of(const Vehicle* head) { return ride_get_used(head->m_Ride); }

uint8_t station_of(const Vehicle* head) { return head->m_CurrentStation & 3; }

// The train's place in the ride's list, or -1 when it is not there. The same number is kept in
// m_TrainAtStation as the station's claim.
int train_slot(const Ride& r, const Vehicle* head) {
    const uint16_t index = vehicle_index(head);
    for (int i = 0; i < RIDE_TRAIN_COUNT; ++i)
        if (r.m_Trains[i] == index)
            return i;
    return -1;
}

bool powered(const Vehicle* car) { return (vehicle_entry_flags(car) & VEHICLE_ENTRY_FLAG_POWERED) != 0; }

uint8_t running_state(const Ride& r) { return vehicle_running_state(r); }

int circuits(const Ride& r) { return std::max<int>(r.m_NumCircuits, 1); }

void play_at_car(int sound, Vehicle* car) {
    const SpriteRecord* s = sp(car);
    play_sound_at_position(sound, s->m_X, s->m_Y, s->m_Z);
}

// The seat pair at the bottom of a turning car.
int bottom_seat(const Vehicle* car) { return (((-int(car->m_Pitch)) / 8) & 15) * 2; }

// The car's 32 seats form 16 pairs, and bottom_seat picks one by pitch: pitch 0 gives seats 0 and
// 1, pitch 8 gives (-1 & 15) x 2 = 30, so seats 30 and 31. One occupied seat is enough.
bool bottom_pair_occupied(const Vehicle* car) {
    const int seat = bottom_seat(car);
    return car->m_Riders[seat] != 0xFFFF || car->m_Riders[seat + 1] != 0xFFFF;
}

// Writes the low seven bits and keeps bit 7, the go signal that update_waiting_to_depart reads.
// The counter stays within 3 to 127 so that it can't spill into that bit: a minimum wait of 200 is
// stored as 127, one of 0 as 3.
void set_departure_counter(Ride& r, int station, bool use_min_wait) {
    int value = std::max(use_min_wait && (r.m_DepartFlags & RIDE_DEPART_MIN_WAIT) ? int(r.m_MinWaitingTime) : 0, 3);
    value = std::min(value, 127);
    r.m_StationDepart[station] = uint8_t((r.m_StationDepart[station] & 0x80) | value);
}

// A train in status 6 or 0 at the same station as `head`.
bool another_train_arrived(const Ride& r, const Vehicle* head) {
    for (uint16_t t : r.m_Trains) {
        const Vehicle* other = vehicle_get(t);
        if (!other || other == head || other->m_CurrentStation != head->m_CurrentStation)
            continue;
        if (other->m_Status == VEHICLE_STATUS_UNLOADING || other->m_Status == VEHICLE_STATUS_MOVING_TO_END_OF_STATION)
            return true;
    }
    return false;
}

// Codes 0, 1 and 2 ask for a quarter, half and three quarters of the seats, 4 for any rider, and
// other codes for a full train. With 16 seats the thresholds are 4, 8 and 12. A full train meets
// every code.
bool load_met(int code, const Seats& s) {
    const int r = s.m_Riders;
    const int n = s.m_Seats;
    if (r == n)
        return true;
    switch (code) {
    case 4: return r > 0;
    case 0:
        // Below four seats n / 4 is 0 and an empty train would pass, so small trains drop through
        // to the half rule. Three seats then need 3 / 2 = 1 rider.
        if (n >= 4 && r >= n / 4)
            return true;
        [[fallthrough]];
    case 1:
        if (n >= 2 && r >= n / 2)
            return true;
        [[fallthrough]];
    // Three quarters in whole numbers, rounded down: 10 seats need (10 + 5) / 2 = 7 riders.
    case 2: return r >= (n + n / 2) / 2;
    default: return false;
    }
}

// Gives up the station's claim as the train starts to unload, so that
// update_waiting_for_passengers no longer holds back another train at this station.
void unload_start(Ride& r, Vehicle* head) {
    r.m_TrainAtStation[station_of(head)] = RIDE_TRAIN_NONE;
    vehicle_set_status(head, VEHICLE_STATUS_UNLOADING);
    head->m_SubState = 0;
}

// ---- Statuses 0 and 1 ----

void update_moving_to_end(Ride& r, Vehicle* head) {
    // A flat ride has no track to roll along, so it is at its loading place at once and always
    // uses station 0.
    if (flat_mode(r.m_Mode)) {
        head->m_CurrentStation = 0;
        head->m_Velocity = 0;
        head->m_Acceleration = 0;
        vehicle_set_status(head, VEHICLE_STATUS_WAITING_FOR_PASSENGERS);
        head->m_SubState = 0;
        return;
    }
    // A tower's car (the lift's cabin too, which runs back and forth) settles at the tower's foot.
    if (tower_mode(r.m_Mode) || tower_ride(r)) {
        // Negative velocity runs back down towards the foot. A car faster than the creep loses a
        // sixteenth per update, so -320000 becomes -300000; a slower one is pushed down until the
        // motion reports the end of the track.
        if (head->m_Velocity < -CREEP) {
            head->m_Velocity += std::abs(head->m_Velocity) / 16;
            head->m_Acceleration = 0;
        } else {
            head->m_Acceleration = -CREEP_ACCELERATION;
        }
        if (vehicle_update_track_motion(head, nullptr) & MOTION_TRACK_END) {
            head->m_CurrentStation = 0;
            head->m_Velocity = 0;
            vehicle_set_status(head, VEHICLE_STATUS_WAITING_FOR_PASSENGERS);
            head->m_SubState = 0;
        }
        return;
    }
    // A powered car at or below the creep is left to its own drive. Other trains are pushed up to
    // the creep, and faster ones lose a sixteenth of their speed per update.
    if (!(powered(head) && head->m_Velocity <= CREEP)) {
        head->m_Acceleration = CREEP_ACCELERATION;
        if (head->m_Velocity > CREEP) {
            head->m_Velocity -= head->m_Velocity / 16;
            head->m_Acceleration = 0;
        }
    }
    const uint32_t result = vehicle_update_track_motion(head, nullptr);
    // In this status the sub-state counts updates blocked by a vehicle ahead. In mode 12 the 40th
    // makes the vehicle load where it stands, so a queue of vehicles doesn't wait for the front
    // one to clear the stop.
    if (result & MOTION_HIT_AHEAD) {
        head->m_Velocity = 0;
        ++head->m_SubState;
        if (r.m_Mode == 12 && head->m_SubState > 39) {
            vehicle_set_status(head, VEHICLE_STATUS_WAITING_FOR_PASSENGERS);
            head->m_SubState = 0;
        }
    } else if (head->m_Velocity > ARRIVAL_SLOW) {
        head->m_SubState = 0;
    }
    if (result & MOTION_AT_STATION_STOP) {
        // A negative station means the motion met none, and the station known so far is kept.
        if (const int station = vehicle_motion_station(); station >= 0)
            head->m_CurrentStation = uint8_t(station);
        head->m_Velocity = 0;
        vehicle_set_status(head, VEHICLE_STATUS_WAITING_FOR_PASSENGERS);
        head->m_SubState = 0;
    }
}

// Lets a train flagged for a designer run leave without meeting the loading rules. For
// RIDE_TYPE_LAST_TRAIN_ONLY just the train in the highest used slot may do so; all slots are
// searched because the list may have gaps.
bool designer_run_goes(const Ride& r, const Vehicle* head) {
    if (!(head->m_UpdateFlags & VEHICLE_UPDATE_DESIGNER_RUN) || r.m_Type == RIDE_TYPE_NO_DESIGNER_RUN)
        return false;
    if (r.m_Type != RIDE_TYPE_LAST_TRAIN_ONLY)
        return true;
    int last = -1;
    for (int i = 0; i < RIDE_TRAIN_COUNT; ++i)
        if (r.m_Trains[i] != 0xFFFF)
            last = i;
    return last >= 0 && r.m_Trains[last] == vehicle_index(head);
}

void depart_from_loading(Ride& r, Vehicle* head) {
    r.m_TrainAtStation[station_of(head)] = RIDE_TRAIN_NONE;
    head->m_SubState = 2;
}

// Loads in three sub-states: 0 opens the restraints and claims the station, 1 takes on guests
// until the departure rules are met, 2 closes the restraints and passes the train on to wait for
// its signal. The velocity is cleared on every update so that the train stands still throughout.
void update_waiting_for_passengers(Ride& r, Vehicle* head) {
    head->m_Velocity = 0;
    const int station = station_of(head);
    if (head->m_SubState == 0) {
        if (!train_open_restraints(head))
            return;
        // Without an entrance nobody can board, so the train skips loading and leaves the station
        // unclaimed.
        if (r.m_Entrances[station] == RIDE_TILE_NONE) {
            r.m_TrainAtStation[station] = RIDE_TRAIN_NONE;
            head->m_SubState = 2;
            return;
        }
        const int slot = train_slot(r, head);
        // Another train holds the claim and is loading here. This one stays in sub-state 0 with
        // open restraints and tries again on the next update.
        if (r.m_TrainAtStation[station] != RIDE_TRAIN_NONE && r.m_TrainAtStation[station] != slot)
            return;
        r.m_TrainAtStation[station] = uint8_t(slot);
        head->m_SubState = 1;
        head->m_StatusTimer = 0;
        return;
    }
    if (head->m_SubState == 1) {
        // The timer stops at its top value instead of wrapping, since a return to 0 would start
        // the waiting times afresh.
        if (head->m_StatusTimer != 0xFFFF)
            ++head->m_StatusTimer;
        // Readiness is worked out anew on each update, so it is lost again when its condition no
        // longer holds.
        head->m_UpdateFlags &= ~VEHICLE_UPDATE_READY;
        const Seats s = seats_of(head);
        const bool load_options = ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_HAS_LOAD_OPTIONS);
        // The departure rules count from the 20th update on, which gives guests time to start
        // boarding. Types with bit 11 apply them as soon as one rider is aboard.
        const bool rules =
            (ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_BIT_11) && s.m_Riders > 0) || head->m_StatusTimer >= 20;
        if (rules) {
            bool ready = false;
            bool hold = false;
            if (load_options) {
                // Waiting times are in units of 32 updates, so a minimum of 10 holds the train for
                // 320. The hold outranks the other rules, including a full load or another train
                // arriving behind.
                if ((r.m_DepartFlags & RIDE_DEPART_MIN_WAIT) && head->m_StatusTimer < r.m_MinWaitingTime * 32)
                    hold = true;
                else if ((r.m_DepartFlags & RIDE_DEPART_MAX_WAIT) && head->m_StatusTimer > r.m_MaxWaitingTime * 32)
                    ready = true;
            }
            if (!hold && !ready && (r.m_DepartFlags & RIDE_DEPART_LEAVE_ON_ARRIVAL) && another_train_arrived(r, head))
                ready = true;
            if (!hold && !ready) {
                if (load_options && (r.m_DepartFlags & RIDE_DEPART_WAIT_FOR_LOAD))
                    ready = load_met(r.m_DepartFlags & RIDE_DEPART_LOAD_MASK, s);
                else
                    ready = true;
            }
            if (ready)
                head->m_UpdateFlags |= VEHICLE_UPDATE_READY;
        }
        // A guest has claimed a seat but isn't in it yet. Leaving now would close the restraints
        // on a half-boarded train, so this test comes before every way out of loading, breakdowns
        // included.
        if (s.m_Riders != s.m_Taken)
            return;
        if (!designer_run_goes(r, head) && r.m_Status == RIDE_STATUS_OPEN &&
            !(head->m_UpdateFlags & VEHICLE_UPDATE_READY) && !(r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN))
            return;
        if (!(r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN)) {
            // On a working ride the train goes unless the ride is closed. A closed ride that still
            // counts riders sends it out too, except in mode 5. What falls through is a closed
            // ride or a broken one, whose trains unload instead.
            if (r.m_Status != RIDE_STATUS_CLOSED || (r.m_NumRiders != 0 && r.m_Mode != 5)) {
                depart_from_loading(r, head);
                return;
            }
        }
        if (seat_pair_mode(r.m_Mode)) {
            // Unloading serves just the bottom pair. When that pair is empty but others are
            // aboard, the car departs with them instead of opening an unloading that could let
            // nobody out.
            if (!bottom_pair_occupied(head)) {
                if (head->m_RiderCount > 0)
                    depart_from_loading(r, head);
                return;
            }
            unload_start(r, head);
            return;
        }
        // With nobody aboard, or no exit to send them to, the train stays here in the loading
        // sub-state.
        if (s.m_Riders == 0 || r.m_Exits[station] == RIDE_TILE_NONE)
            return;
        unload_start(r, head);
        return;
    }
    if (!train_close_restraints(head))
        return;
    head->m_Velocity = 0;
    vehicle_set_status(head, VEHICLE_STATUS_WAITING_TO_DEPART);
    head->m_SubState = 0;
    if (r.m_DepartFlags & RIDE_DEPART_SYNC_ADJACENT)
        head->m_UpdateFlags |= VEHICLE_UPDATE_WAIT_ADJACENT;
    else
        head->m_UpdateFlags &= ~VEHICLE_UPDATE_WAIT_ADJACENT;
}

// ---- Status 2 ----

// The flat statuses each mode leaves the station into.
void start_flat_status(Ride& r, Vehicle* head) {
    struct Start {
        uint8_t m_Mode;
        uint8_t m_Status;
        uint8_t m_SubState;
    };
    // Several modes share a status and differ in the sub-state they start from: modes 20, 25 and
    // 26 all enter status 15, with sub-states 0, 1 and 2. The modes listed must be those of
    // flat_mode.
    static constexpr Start STARTS[] = {
        {13, 10, 0}, {14, 11, 0}, {16, 12, 0}, {17, 13, 0}, {18, 13, 0}, {19, 14, 0},
        {24, 14, 1}, {20, 15, 0}, {25, 15, 1}, {26, 15, 2}, {21, 16, 0}, {22, 17, 0},
        {27, 17, 1}, {28, 17, 2}, {29, 18, 0}, {30, 19, 0}, {32, 20, 0},
    };
    for (const Start& s : STARTS)
        if (s.m_Mode == r.m_Mode) {
            vehicle_set_status(head, s.m_Status);
            head->m_SubState = s.m_SubState;
            if (s.m_Status == VEHICLE_STATUS_DODGEMS)
                head->m_LapCount = 0;
            else
                vehicle_flat_ride_start(head);
            return;
        }
    // Not a flat mode: the caller has already set the departing status. Sub-state 0 makes
    // update_departing do its once-only work, and the laps are counted afresh for this run.
    head->m_SubState = 0;
    head->m_LapCount = 0;
}

void update_waiting_to_depart(Ride& r, Vehicle* head) {
    const int station = station_of(head);
    const uint8_t kind = r.m_BreakdownPending;
    // A broken-down ride holds its trains unless the breakdown is of kinds 1 to 4, which let them
    // go on. Being stopped only adds a chance to unload; the tests below still apply.
    const bool stopped =
        r.m_Status == RIDE_STATUS_CLOSED || ((r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) && (kind < 1 || kind > 4));
    if (stopped) {
        const Seats s = seats_of(head);
        if (seat_pair_mode(r.m_Mode)) {
            if (bottom_pair_occupied(head)) {
                unload_start(r, head);
                return;
            }
        } else if (s.m_Riders > 0 && r.m_Exits[station] != RIDE_TILE_NONE) {
            unload_start(r, head);
            return;
        }
    }
    // Bit 7 is the station's go signal. It is tested before the neighbours because
    // train_can_depart_synchronised clears waiting flags when it succeeds, which would release the
    // other trains while this one still had to stay.
    if (!(r.m_StationDepart[station] & 0x80))
        return;
    if (ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_BIT_5) && (r.m_DepartFlags & RIDE_DEPART_SYNC_ADJACENT) &&
        (head->m_UpdateFlags & VEHICLE_UPDATE_WAIT_ADJACENT) && !train_can_depart_synchronised(head))
        return;
    vehicle_set_status(head, VEHICLE_STATUS_DEPARTING);
    // When the next track piece is the cable lift's run, the train must be fetched by the lift.
    // The departing status set above is then replaced, and update_waiting_for_cable_lift takes
    // over.
    if (r.m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT) {
        TrackNext next;
        TileElement* e = vehicle_track_element(head);
        if (e && track_block_get_next(head->m_TrackX, head->m_TrackY, e, &next) &&
            track_element_is_cable_lift_run(next.m_Element)) {
            vehicle_set_status(head, VEHICLE_STATUS_WAITING_FOR_CABLE_LIFT);
            head->m_SubState = 0;
            return;
        }
    }
    start_flat_status(r, head);
}

// ---- Lifts ----

// The pull of a running lift (statuses 3 and 4 differ in a few details).
void lift_rule(Ride& r, Vehicle* head, uint32_t result, bool travelling) {
    if (!(result & MOTION_ON_LIFT))
        return;
    // In mode 2 the lift pulls backwards, and there the same limit is used with its sign turned.
    const int32_t limit = int32_t(r.m_LiftSpeed) * LIFT_SPEED_UNIT;
    const bool stopped = running_state(r) == 0;
    if (r.m_Mode != 2) {
        head->m_SoundFlags |= 2;
        if (head->m_Velocity <= limit)
            head->m_Acceleration = LIFT_ACCELERATION;
        // With the ride's running state at zero, a train still moving on the lift is flagged as
        // held on every update, and a travelling one loses its lift sound.
        if (head->m_Velocity != 0) {
            if (stopped) {
                head->m_UpdateFlags |= VEHICLE_UPDATE_HELD;
                if (travelling)
                    head->m_SoundFlags &= ~2u;
            }
        } else if (travelling) {
            head->m_SoundFlags &= ~2u;
        }
        return;
    }
    // In mode 2 the lift pulls in sub-state 0. update_travelling sets the sub-state to 1 at the
    // lift's change, and from then on the train runs free.
    if (travelling && head->m_SubState != 0)
        return;
    if (!travelling || head->m_Velocity != 0)
        head->m_SoundFlags |= 2;
    // The velocity is negative while climbing backwards, so the pull lasts until it falls below
    // -limit. On the last lap the travelling train is not pulled up again.
    if (head->m_Velocity >= -limit && !(travelling && (head->m_UpdateFlags & VEHICLE_UPDATE_LAST_LAP)))
        head->m_Acceleration = -LIFT_ACCELERATION;
    if (head->m_Velocity == 0) {
        head->m_SoundFlags &= ~2u;
    } else if (stopped) {
        head->m_UpdateFlags |= VEHICLE_UPDATE_HELD;
        head->m_SoundFlags &= ~2u;
    }
}

// ---- Status 3 ----

// The tower piece continues above the current element.
bool tower_continues(Vehicle* head) {
    TileElement* e = vehicle_track_element(head);
    if (!e || tile_element_is_last(e))
        return false;
    TileElement* n = map_next_element(e);
    // Looks no further than the two elements stored after this one, for a track piece of type 67
    // whose base is exactly this element's clearance. A gap in height counts as the top of the
    // tower.
    for (int i = 0; i < 2 && n; ++i, n = tile_element_is_last(n) ? nullptr : map_next_element(n))
        if (tile_element_get_kind(n) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(n) == 67 &&
            tile_element_get_base(n) == tile_element_get_clearance(e))
            return true;
    return false;
}

void leave_station(Ride& r, Vehicle* head) {
    if (r.m_Mode != 12 && !block_mode(r.m_Mode))
        set_departure_counter(r, station_of(head), true);
    vehicle_set_status(head, VEHICLE_STATUS_TRAVELLING);
    // The sub-state tells update_travelling how the train left: 0 backwards, 1 forwards. At the
    // end of the track this decides between another run and a crash.
    head->m_SubState = head->m_Velocity < 0 ? 0 : 1;
    head->m_LostTimer = 0;
}

// A hire boat leaves the track for the open water.
void leave_track_as_boat(Ride& r, Vehicle* head) {
    const SpriteRecord* s = sp(head);
    // The 32 headings fall into four quarters of eight, so heading 16 gives quarter 2. The boat
    // keeps the full heading in m_TrackProgress, since the track fields no longer describe a track
    // piece.
    const int quarter = (s->m_Orientation >> 3) & 3;
    head->m_TrackProgress = s->m_Orientation;
    head->m_TrackX = uint16_t(s->m_X & ~31);
    head->m_TrackY = uint16_t(s->m_Y & ~31);
    const int tx = (head->m_TrackX + DIRECTION_STEP[quarter].m_X) / 32;
    const int ty = (head->m_TrackY + DIRECTION_STEP[quarter].m_Y) / 32;
    // The tile the boat heads for, packed as x + 256 x y: tile (10, 20) becomes 5130.
    head->m_TrackTypeDir = uint16_t(tx + 256 * ty);
    vehicle_set_status(head, VEHICLE_STATUS_HIRE_BOAT);
    head->m_RemainingDistance += 27924;
    (void)r;
}

// Drives the train until it has cleared its station, or the top of the tower, and then hands it to
// update_travelling through leave_station. Sub-state 0 does the once-only work: breakdown report,
// thoughts, sounds and ride test. Further laps enter with sub-state 1 and skip it.
void update_departing(Ride& r, Vehicle* head) {
    const int mode = r.m_Mode;
    // Mode 31 climbs slowly on its first pass and is launched on the second, so most mode 31 rules
    // here depend on the lap count.
    const bool after_first_lap = head->m_LapCount > 0;
    if (head->m_SubState == 0) {
        // The train stays in sub-state 0, so it stands in the station and tries to depart again
        // once the flag is cleared.
        if (head->m_UpdateFlags & VEHICLE_UPDATE_MALFUNCTION) {
            vehicle_report_breakdown(head);
            head->m_Velocity = 0;
            return;
        }
        head->m_SubState = 1;
        train_riders_departure_thought(head);
        const RideObject* o = ride_object_record(head->m_RideObject);
        if (o && (o->Flags() & RIDE_OBJECT_FLAG_DEPARTURE_SOUND))
            play_at_car(o->Entry(0).m_Bytes[VEHICLE_ENTRY_SCREAM_KIND] == 4 ? SOUND_DEPARTURE_ALT : SOUND_DEPARTURE,
                        head);
        if (mode == 6 || (mode == 31 && after_first_lap))
            play_at_car(SOUND_TOWER, head);
        ride_test_departure_step(head, head->m_Ride);
    }
    if (launch_mode(mode)) {
        // The operation option sets both the target and the push: option 20 aims at 20 x 65536 =
        // 1310720 with an acceleration of 20 x 4096 = 81920, or double that for the fast launch
        // type.
        if (head->m_Velocity < int32_t(r.m_OperationOption) * 65536)
            head->m_Acceleration = int32_t(r.m_OperationOption) * (r.m_Type == RIDE_TYPE_FAST_LAUNCH ? 8192 : 4096);
    } else if (mode == 31 && after_first_lap) {
        if (head->m_Velocity < VEHICLE_CRASH_SPEED)
            head->m_Acceleration = 57344;
    } else if (mode == 1 || mode == 5 || mode == 7 || mode == 33 || mode == 34 || mode == 31) {
        if (!powered(head) && head->m_Velocity < CREEP + 1)
            head->m_Acceleration = CREEP_ACCELERATION;
    } else if (mode == 2) {
        if (head->m_Velocity >= -CREEP)
            head->m_Acceleration = -CREEP_ACCELERATION;
    }
    const uint32_t result = vehicle_update_track_motion(head, nullptr);
    bool reversed = false;
    if (result & (MOTION_TRACK_END | MOTION_TOWER_END)) {
        if (mode == 5) {
            set_departure_counter(r, station_of(head), true);
            head->m_LostTimer = 0;
            leave_track_as_boat(r, head);
            return;
        }
        if (mode == 4) {
            head->m_UpdateFlags ^= VEHICLE_UPDATE_BACKWARDS;
            return;
        }
        // The train has reached the end backwards and is turned to run forwards at the same speed.
        // It then skips the lift and station tests and counts as having left.
        if (mode == 2) {
            head->m_Velocity = -head->m_Velocity;
            reversed = true;
        }
    }
    if (!reversed) {
        lift_rule(r, head, result, false);
        if (mode != 33 && (mode != 31 || after_first_lap)) {
            // While any of the motion still touches its own station the train has not left.
            // Reaching the end of the track inside the station derails it, except in the modes
            // that turn there or with the operation locked.
            if ((result & MOTION_ON_STATION) && vehicle_motion_station() == station_of(head)) {
                if ((result & MOTION_TRACK_END) && mode != 4 && mode != 5 && mode != 7 &&
                    !(r.m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED))
                    train_crash_derail(head);
                return;
            }
        } else {
            // The slow tower climb stays in this status while there is tower above. Mode 33 counts
            // its climb in m_AnimationFrame, which update_travelling then uses as a pause.
            if (mode == 33)
                ++head->m_AnimationFrame;
            if (tower_continues(head))
                return;
        }
    }
    // A launch is held in this status until it reaches full speed, so the launch sound plays once,
    // just before the train leaves.
    if (mode == 6) {
        if (head->m_Velocity < int32_t(r.m_OperationOption) * 65536)
            return;
        play_at_car(SOUND_LAUNCH, head);
    } else if (mode == 31 && after_first_lap) {
        if (head->m_Velocity < VEHICLE_CRASH_SPEED)
            return;
        play_at_car(SOUND_LAUNCH, head);
    }
    leave_station(r, head);
}

// ---- Status 4 ----

void update_travelling(Ride& r, Vehicle* head) {
    const int mode = r.m_Mode;
    train_check_lost(head);
    // In mode 7 a running state of zero stops the cabin where it is, at any height.
    if (mode == 7 && running_state(r) == 0) {
        head->m_Velocity = 0;
        return;
    }
    // Sub-state 2 is mode 7's rest at the top. It runs down the 150 updates set on arrival there
    // and then turns to sub-state 0, the way down.
    if (head->m_SubState == 2) {
        head->m_Velocity = 0;
        if (head->m_StatusTimer > 0)
            --head->m_StatusTimer;
        if (head->m_StatusTimer == 0)
            head->m_SubState = 0;
        return;
    }
    // The counter started during the climb keeps running with the car held still, until it comes
    // round to 0 and the car is let go.
    if (mode == 33 && head->m_AnimationFrame != 0) {
        ++head->m_AnimationFrame;
        head->m_Velocity = 0;
        return;
    }
    const uint32_t result = vehicle_update_track_motion(head, nullptr);
    // Mode 2 has been pulled backwards to the lift's change. Stopping the train and leaving
    // sub-state 0 ends the pull in lift_rule, so the train starts its run from rest.
    if ((result & MOTION_LIFT_CHANGE) && mode == 2 && head->m_SubState == 0) {
        head->m_SubState = 1;
        head->m_Velocity = 0;
    }
    if (result & MOTION_DERAILED) {
        train_crash_derail(head);
        return;
    }
    if (result & MOTION_CRASH_COLLISION) {
        train_crash_collision(head);
        return;
    }
    if (result & (MOTION_TRACK_END | MOTION_TOWER_END)) {
        if (mode == 7 && head->m_SubState <= 1) {
            vehicle_set_status(head, VEHICLE_STATUS_ARRIVING);
            head->m_SubState = 1;
            head->m_StatusTimer = 0;
            return;
        }
        if (mode == 5) {
            leave_track_as_boat(r, head);
            return;
        }
        if (mode == 4) {
            head->m_UpdateFlags ^= VEHICLE_UPDATE_BACKWARDS;
            return;
        }
        // Without a locked operation, a train that left backwards (sub-state 0) is stopped and set
        // to run forwards again, while one in any other sub-state derails. With the operation
        // locked it turns round and never crashes here.
        if (!(r.m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED)) {
            if (head->m_SubState != 0) {
                train_crash_derail(head);
                return;
            }
            head->m_SubState = 1;
            head->m_Velocity = 0;
        } else {
            if (head->m_SubState != 0) {
                head->m_UpdateFlags ^= VEHICLE_UPDATE_BACKWARDS;
                return;
            }
            head->m_SubState = 1;
            return;
        }
    }
    // Mode 7's cabin goes down in sub-state 0 at no more than the creep, and climbs in sub-state 1
    // while tower_continues finds a piece above. At the top it rests in sub-state 2.
    if (mode == 7) {
        if (head->m_SubState == 0) {
            if (head->m_Velocity < -CREEP)
                head->m_Velocity = -CREEP;
            else
                head->m_Acceleration = -CREEP_ACCELERATION;
        } else if (head->m_SubState == 1) {
            if (tower_continues(head)) {
                if (head->m_Velocity < CREEP + 1)
                    head->m_Acceleration = CREEP_ACCELERATION;
            } else {
                head->m_Velocity = 0;
                head->m_SubState = 2;
                head->m_StatusTimer = 150;
            }
        }
    }
    lift_rule(r, head, result, true);
    if (!(result & MOTION_ON_STATION))
        return;
    // Shuttles pass their station in both directions, so touching it isn't always an arrival. Mode
    // 3 must be moving forwards or standing; mode 2 must not be moving forwards, unless it is on
    // its last lap.
    const bool arrive = mode == 3
                            ? head->m_Velocity >= 0
                            : (mode != 2 || head->m_Velocity < 1 || (head->m_UpdateFlags & VEHICLE_UPDATE_LAST_LAP));
    if (!arrive)
        return;
    vehicle_set_status(head, VEHICLE_STATUS_ARRIVING);
    if (const int station = vehicle_motion_station(); station >= 0)
        head->m_CurrentStation = uint8_t(station);
    head->m_SubState = head->m_Velocity < 0 ? 1 : 0;
    head->m_StatusTimer = 0;
}

// ---- Status 5 ----

void update_arriving(Ride& r, Vehicle* head) {
    if (flat_mode(r.m_Mode)) {
        vehicle_set_status(head, VEHICLE_STATUS_UNLOADING);
        head->m_SubState = 0;
        return;
    }
    // The brakes fail at one station, the one recorded for the mechanic, and until the mechanic
    // has fixed them. Trains at the ride's other stations still brake.
    const bool brakes_failed = (r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) &&
                               r.m_BreakdownPending == BREAKDOWN_BRAKES_FAILED &&
                               r.m_InspectionStation == station_of(head) && r.m_MechanicStatus != RIDE_MECHANIC_FIXED;
    const int laps = circuits(r);
    const RideTypeDefaultsEntry* d = ride_type_defaults(r.m_Type);
    const bool stop_on_last = d && (d->m_FlagsB & RIDE_DEFAULTS_B_CIRCUITS);
    if (head->m_SubState == 1) {
        if (!powered(head) && head->m_Velocity > -CREEP)
            head->m_Acceleration = -CREEP_ACCELERATION;
        // Braking waits for the final lap. With 3 laps, m_LapCount is 2 on the last arrival and 2
        // + 1 >= 3 holds; earlier arrivals run through.
        if (head->m_Velocity < -CREEP && !brakes_failed && head->m_LapCount + 1 >= laps) {
            // Instead of braking backwards, the train is marked for one more pass. The flag makes
            // the test for more laps below accept m_LapCount == laps once.
            if (stop_on_last && r.m_Mode != 4 && r.m_Mode != 35) {
                head->m_UpdateFlags |= VEHICLE_UPDATE_LAST_LAP;
            } else {
                const int32_t v = head->m_Velocity;
                // Fast trains lose an eighth per update and slower ones a sixteenth: -1600000
                // becomes -1400000, and -800000 becomes -750000. The forward branch does the same
                // with the sign turned.
                head->m_Velocity += std::abs(v) / (v < -1572863 ? 8 : 16);
                head->m_Acceleration = 0;
            }
        }
    } else if (!(r.m_Mode == 12 && (r.m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING))) {
        // Keeps the train from stalling short of the stop, whatever lap it is on.
        if (head->m_Velocity < CREEP + 1) {
            head->m_Acceleration = CREEP_ACCELERATION;
        } else if (!brakes_failed && (laps == 1 || head->m_LapCount + 1 >= laps)) {
            const int32_t v = head->m_Velocity;
            head->m_Velocity -= v / (v > 1572863 ? 8 : 16);
            head->m_Acceleration = 0;
        }
    }
    const uint32_t result = vehicle_update_track_motion(head, nullptr);
    // Without brakes the train may hit one standing in the station. If it reaches the stop it
    // departs again at once, with its riders still aboard and no lap counted.
    if (brakes_failed) {
        if (result & MOTION_CRASH_COLLISION) {
            train_crash_collision(head);
            return;
        }
        if (result & MOTION_AT_STATION_STOP) {
            vehicle_set_status(head, VEHICLE_STATUS_DEPARTING);
            head->m_SubState = 1;
        }
        return;
    }
    if (!(result & (MOTION_AT_STATION_STOP | MOTION_HIT_AHEAD | MOTION_TRACK_END))) {
        if (head->m_Velocity > ARRIVAL_SLOW)
            head->m_StatusTimer = 0;
        return;
    }
    if (head->m_StatusTimer != 0xFFFF)
        ++head->m_StatusTimer;
    // A go-kart behind another counts as arrived after 40 blocked updates; a shorter touch is
    // ignored.
    if ((result & MOTION_HIT_AHEAD) && (vehicle_entry_flags(head) & VEHICLE_ENTRY_FLAG_GO_KART) &&
        head->m_StatusTimer < 40)
        return;
    if (const TileElement* e = vehicle_track_element(head)) {
        const int s = track_element_get_station(e);
        if (s < RIDE_STATION_COUNT)
            head->m_CurrentStation = uint8_t(s);
    }
    // One arrival ends one lap. The tests that follow send the train straight out again or let it
    // unload, and those that send it out use sub-state 1 so the departure sounds and thoughts
    // aren't repeated.
    ++head->m_LapCount;
    const bool more =
        head->m_SubState == 1
            ? (head->m_LapCount < laps || (head->m_LapCount == laps && (head->m_UpdateFlags & VEHICLE_UPDATE_LAST_LAP)))
            : (laps != 1 && head->m_LapCount < laps);
    if (more) {
        vehicle_set_status(head, VEHICLE_STATUS_DEPARTING);
        head->m_SubState = 1;
        return;
    }
    // These modes need two passes: the first return makes the count 1 and starts the launch, and
    // the second makes it 2 and unloads.
    if ((r.m_Mode == 6 || r.m_Mode == 31) && head->m_LapCount < 2) {
        play_at_car(SOUND_TOWER, head);
        head->m_Velocity = 0;
        vehicle_set_status(head, VEHICLE_STATUS_DEPARTING);
        head->m_SubState = 1;
        return;
    }
    // While the race is on, a finished lap leads straight into the next one, whatever the lap
    // setting says.
    if (r.m_Mode == 12 && (r.m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING)) {
        vehicle_set_status(head, VEHICLE_STATUS_DEPARTING);
        head->m_SubState = 1;
        return;
    }
    head->m_UpdateFlags &= ~VEHICLE_UPDATE_LAST_LAP;
    // Back and forth on a tower, the one station at its foot is both ends of the run: the car,
    // back down, leaves it upwards again (backwards it would only meet the tower's foot).
    if (r.m_Mode == 4 && tower_ride(r))
        head->m_UpdateFlags &= ~VEHICLE_UPDATE_BACKWARDS;
    head->m_Velocity = 0;
    vehicle_set_status(head, VEHICLE_STATUS_UNLOADING);
    head->m_SubState = 0;
}

// ---- Status 6 ----

// Sends the seat's rider out; false when the seat is empty or its rider is already leaving.
bool rider_leaves(Vehicle* car, int seat) {
    Peep* p = rider_at(car->m_Riders[seat]);
    if (!p || p->m_State == PEEP_STATE_LEAVING_RIDE)
        return false;
    peep_leave_ride_count(*p);
    p->m_State = PEEP_STATE_LEAVING_RIDE;
    p->m_SubState = 7;
    peep_state_changed(*p);
    return true;
}

void update_unloading(Ride& r, Vehicle* head) {
    // Opening takes many updates. Cars whose restraints are fully open already let their riders
    // out below, before the rest of the train is done.
    if (head->m_SubState == 0 && train_open_restraints(head))
        head->m_SubState = 1;
    const int station = station_of(head);
    if (seat_pair_mode(r.m_Mode)) {
        if (head->m_RestraintPosition == 255 && bottom_pair_occupied(head)) {
            // The pair stays in its seats until both have climbed out: it is counted once.
            // Only the riders sent out give their seats back: a pair with one rider takes
            // off one, or the seats taken fall below the riders aboard and the unloading,
            // which waits for the two to agree, never ends.
            const int seat = bottom_seat(head);
            const int out = int(rider_leaves(head, seat)) + int(rider_leaves(head, seat + 1));
            head->m_SeatsTaken = uint8_t(std::max(0, head->m_SeatsTaken - out));
        }
    } else if (r.m_Exits[station] != RIDE_TILE_NONE) {
        for_each_car(head, [](Vehicle* car) {
            if (car->m_RestraintPosition != 255 || car->m_SeatsTaken == 0)
                return;
            // Clearing the count first makes sure this car's riders are sent out once, since a car
            // with no seats taken is skipped above. m_RiderCount is left alone here and falls as
            // the guests climb out.
            car->m_SeatsTaken = 0;
            for (int seat = 0; seat < 32; ++seat)
                if (car->m_Riders[seat] != 0xFFFF)
                    rider_leaves(car, seat);
        });
    }
    if (head->m_SubState != 1)
        return;
    bool emptied = true;
    // Equal counts mean nobody is still climbing out, not that the car is empty: pairs higher up a
    // turning car, or riders of a station without an exit, stay aboard and the train moves on with
    // them.
    for_each_car(head, [&emptied](Vehicle* car) { emptied = emptied && car->m_RiderCount == car->m_SeatsTaken; });
    if (!emptied)
        return;
    ride_test_unloaded(head, head->m_Ride);
    vehicle_set_status(head, VEHICLE_STATUS_MOVING_TO_END_OF_STATION);
    head->m_SubState = 0;
}

// ---- Cable lift ----

void update_waiting_for_cable_lift(Ride& r, Vehicle* head) {
    Vehicle* lift = vehicle_get(r.m_CableLiftVehicle);
    // The lift is free only while it waits for passengers. Setting its status claims it, so a
    // second waiting train finds it busy.
    if (!lift || lift->m_Status != VEHICLE_STATUS_WAITING_FOR_PASSENGERS)
        return;
    lift->m_Status = VEHICLE_STATUS_WAITING_TO_DEPART;
    // The lift carries the index of the train it is to fetch in its status timer.
    lift->m_StatusTimer = vehicle_index(head);
}

void update_on_cable_lift(Ride& r, Vehicle* head) {
    if (head->m_SubState == 0) {
        if (head->m_UpdateFlags & VEHICLE_UPDATE_MALFUNCTION) {
            vehicle_report_breakdown(head);
            head->m_Velocity = 0;
            return;
        }
        head->m_SubState = 1;
        train_riders_departure_thought(head);
        ride_test_departure_step(head, head->m_Ride);
    }
    // Pushed gently up to 439800 and left to coast above that.
    if (head->m_Velocity <= 439800)
        head->m_Acceleration = 4398;
    const uint32_t result = vehicle_update_track_motion(head, nullptr);
    if (result & MOTION_CABLE_LIFT) {
        vehicle_set_status(head, VEHICLE_STATUS_TRAVELLING);
        head->m_SubState = 1;
        head->m_LostTimer = 0;
        return;
    }
    // Sub-state 2 means the train has cleared its station and the departure counter is set.
    // Setting it again on later updates would keep putting off the next train.
    if (head->m_SubState == 2)
        return;
    if ((result & MOTION_ON_STATION) && vehicle_motion_station() == station_of(head))
        return;
    if (!block_mode(r.m_Mode))
        set_departure_counter(r, station_of(head), true);
    head->m_SubState = 2;
}

// ---- Crashes ----

// The wreck a crashed car becomes.
void make_wreck(Vehicle* car) {
    SpriteRecord* s = sp(car);
    car->m_SpriteFlags |= 0x80;
    car->m_AnimationFrame = 0;
    car->m_AnimationTimer = 0;
    s->m_HalfWidth = 13;
    s->m_ExtentAbove = 45;
    s->m_ExtentBelow = 5;
    sprite_move(s, s->m_X, s->m_Y, s->m_Z);
}

// Runs for every car that comes down, but notifies and closes the ride just for the first, guarded
// by the crashed flag. Riders are killed from the leading car, whose call covers the whole train.
void crash_bookkeeping(Vehicle* car) {
    Ride* r = ride_of(car);
    if (!r)
        return;
    if (!(r->m_Lifecycle & RIDE_LIFECYCLE_CRASHED)) {
        Vehicle* head = vehicle_train_head(car);
        const int slot = head ? train_slot(*r, head) : -1;
        ride_crash_notify(car->m_Ride, slot);
        if (r->m_Status != RIDE_STATUS_CLOSED)
            game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, car->m_Ride,
                               RIDE_STATUS_CLOSED);
    }
    // The ride is looked up again because the notice and the status command above may have changed
    // it.
    r = ride_of(car);
    if (!r)
        return;
    r->m_Lifecycle |= RIDE_LIFECYCLE_CRASHED;
    r->m_WindowRefresh |= RIDE_REFRESH_STATUS;
    if (!car->m_IsTrailingCar)
        train_kill_riders(car);
}

void debris(Vehicle* car, int count, int dx, int dy) {
    const SpriteRecord* s = sp(car);
    for (int i = 0; i < count; ++i)
        misc_create_crash_particle(s->m_X + dx, s->m_Y + dy, s->m_Z, car->m_MainColour, car->m_AdditionalColour);
}

void crash_on_land(Vehicle* car) {
    car->m_Status = VEHICLE_STATUS_CRASHED;
    crash_bookkeeping(car);
    car->m_SubState = 2;
    const SpriteRecord* s = sp(car);
    play_sound_at_position(SOUND_CRASH, s->m_X, s->m_Y, s->m_Z);
    misc_create_explosion_cloud(s->m_X, s->m_Y, s->m_Z);
    misc_create_explosion_flare(s->m_X, s->m_Y, s->m_Z);
    // The amount of debris follows the car's own width, with at least 7 pieces, so it must come
    // before make_wreck overwrites that width.
    debris(car, std::max<int>(s->m_HalfWidth, 7), 0, 0);
    make_wreck(car);
    car->m_SwingSpeed = 0;
}

void crash_in_water(Vehicle* car) {
    car->m_Status = VEHICLE_STATUS_CRASHED;
    crash_bookkeeping(car);
    car->m_SubState = 2;
    const SpriteRecord* s = sp(car);
    play_sound_at_position(SOUND_WATER_CRASH, s->m_X, s->m_Y, s->m_Z);
    static constexpr int8_t SPLASHES[5][2] = {{0, 0}, {-8, -9}, {11, -9}, {11, 8}, {-4, 8}};
    for (const auto& o : SPLASHES)
        misc_create_crash_splash(s->m_X + o[0], s->m_Y + o[1], s->m_Z);
    debris(car, 10, -4, 8);
    make_wreck(car);
    car->m_SwingSpeed = -1;
}

// One axis of the flight: speed x 256 in 16.16, the fraction kept in `fraction`.
int16_t fly(int16_t position, int16_t speed, uint16_t& fraction) {
    // A speed of 256 is one map unit per update. From 100 with no fraction, speed 384 gives 101
    // and fraction 32768; speed -128 gives 99 and fraction 32768. The fraction never goes negative
    // because the shift rounds down.
    const int64_t whole = int64_t(position) * 65536 + fraction + int64_t(speed) * 256;
    fraction = uint16_t(whole & 0xFFFF);
    return int16_t(whole >> 16);
}

// Flies one derailed car and then animates its wreck. Sub-state 0 is a car still inside a map
// element, 1 one that has come clear, 2 a wreck. In flight m_SpinSpeed, m_StatusTimer and
// m_SwingSpeed hold the x, y and z speeds, and the track position fields the fractions.
void update_crashing_car(Vehicle* car) {
    SpriteRecord* s = sp(car);
    if (car->m_SubState < 2) {
        // A derailed car starts inside its own track, so touching an element counts as a hit only
        // after the car has once been clear of everything.
        if (!map_get_element_at_point(s->m_X, s->m_Y, s->m_Z)) {
            car->m_SubState = 1;
        } else if (car->m_SubState == 1) {
            crash_on_land(car);
            return;
        }
        // Called for the land and water heights it leaves in the globals read below.
        land_get_height_and_slope(s->m_X, s->m_Y);
        const int water = g_WaterHeightAtPoint;
        if (water != 0 && s->m_Z <= water && water - s->m_Z < 20) {
            crash_in_water(car);
            return;
        }
        // The difference is taken as unsigned, so a car above the land wraps to a large number and
        // flies on: land 100 and car 130 give 65506. From level to 19 below the land counts as a
        // hit, while a car deeper down, as in a tunnel, also flies on.
        if (s->m_Z >= 16 && uint16_t(g_LandHeightAtPoint - s->m_Z) >= 20) {
            const int16_t x = fly(s->m_X, car->m_SpinSpeed, car->m_TrackX);
            const int16_t y = fly(s->m_Y, int16_t(car->m_StatusTimer), car->m_TrackY);
            const int16_t z = fly(s->m_Z, car->m_SwingSpeed, car->m_TrackZ);
            // The map is 256 tiles of 32 units. A car about to leave it crashes at its last
            // position inside.
            if (x < 0 || y < 0 || x >= 8192 || y >= 8192) {
                crash_on_land(car);
                return;
            }
            sprite_move(s, x, y, z);
            invalidate_entity(s);
            land_get_height_and_slope(x, y);
            // Tested again at the new position, so the car becomes a wreck where it lands and
            // isn't drawn falling further.
            if (uint16_t(g_LandHeightAtPoint - z) < 20 || z < 16) {
                crash_on_land(car);
                return;
            }
        } else {
            crash_on_land(car);
            return;
        }
        // Gravity acts only once the car is clear of its track; until then it keeps the direction
        // it left with.
        if (car->m_SubState == 1)
            car->m_SwingSpeed = int16_t(car->m_SwingSpeed - 20);
        return;
    }
    // The wreck smokes until its counter, now kept in m_SwingSpeed, reaches 97. The chance is 2731
    // in 32768 per update, about one in twelve, and other bits of the same random number shift the
    // cloud by one unit.
    if (car->m_SwingSpeed < 97) {
        ++car->m_SwingSpeed;
        const uint32_t rnd = game_random();
        if (((rnd >> 1) & 0x7FFF) <= 2730)
            misc_create_explosion_cloud(s->m_X - ((rnd >> 23) & 1), s->m_Y - ((rnd >> 31) & 1), s->m_Z);
    }
    // Adds 7281 per update and steps to the next of eight frames when 16 bits overflow, which is
    // about every nine updates.
    const uint32_t timer = (car->m_AnimationTimer & 0xFFFF) + 7281;
    if (timer > 0xFFFF)
        car->m_AnimationFrame = uint8_t((car->m_AnimationFrame + 1) & 7);
    car->m_AnimationTimer = timer & 0xFFFF;
}

void update_crash(Vehicle* head) {
    for_each_car(head, [](Vehicle* car) { update_crashing_car(car); });
}

// The train leaves the ride's ring of cars.
void leave_ring(Vehicle* head) {
    Vehicle* tail = vehicle_train_tail(head);
    Vehicle* before = vehicle_get(head->m_PrevOnRide);
    Vehicle* after = vehicle_get(tail->m_NextOnRide);
    // When the train is alone in the ring, the car before its head is its own tail and there is
    // nothing to join. Either way the train is then closed into a ring of its own, so walks over
    // the ride's cars no longer meet it.
    if (before && after && before != tail) {
        before->m_NextOnRide = vehicle_index(after);
        after->m_PrevOnRide = vehicle_index(before);
    }
    head->m_PrevOnRide = vehicle_index(tail);
    tail->m_NextOnRide = vehicle_index(head);
}

}  // namespace

// ---- Status machine ----

void vehicle_set_status(Vehicle* head, uint8_t status) {
    // Sets just the car given. The sub-state is left as it was, so callers must set it as well, or
    // the new status starts in the middle of its steps.
    head->m_Status = status;
    post_window_update(WINDOW_UPDATE_RIDE, head->m_Ride);
}

// Runs one update of the train's status through its head car. The status is read once, so a change
// made by a handler takes effect on the next update. A train whose ride is gone does nothing.
void vehicle_update_status(Vehicle* head) {
    Ride* r = ride_of(head);
    if (!r)
        return;
    switch (head->m_Status) {
    case VEHICLE_STATUS_MOVING_TO_END_OF_STATION: update_moving_to_end(*r, head); break;
    case VEHICLE_STATUS_WAITING_FOR_PASSENGERS: update_waiting_for_passengers(*r, head); break;
    case VEHICLE_STATUS_WAITING_TO_DEPART: update_waiting_to_depart(*r, head); break;
    case VEHICLE_STATUS_DEPARTING: update_departing(*r, head); break;
    case VEHICLE_STATUS_TRAVELLING: update_travelling(*r, head); break;
    case VEHICLE_STATUS_ARRIVING: update_arriving(*r, head); break;
    case VEHICLE_STATUS_UNLOADING: update_unloading(*r, head); break;
    case VEHICLE_STATUS_CRASHING:
    case VEHICLE_STATUS_CRASHED: update_crash(head); break;
    case VEHICLE_STATUS_WAITING_FOR_CABLE_LIFT: update_waiting_for_cable_lift(*r, head); break;
    case VEHICLE_STATUS_ON_CABLE_LIFT: update_on_cable_lift(*r, head); break;
    case VEHICLE_STATUS_DODGEMS: vehicle_update_dodgems_status(head); break;
    case VEHICLE_STATUS_HIRE_BOAT: vehicle_update_boat_status(head); break;
    default:
        if (vehicle_status_is_flat_ride(head->m_Status))
            vehicle_update_flat_ride(head);
        break;
    }
}

// ---- Restraints ----

bool train_open_restraints(Vehicle* head) {
    // Takes every car one step further per call and returns true once none has anything left to
    // do, so callers repeat it on each update. A car first stops spinning, then finishes its
    // doors, and only then raises its restraints.
    bool done = true;
    Ride* r = ride_of(head);
    for_each_car(head, [&](Vehicle* car) {
        car->m_SwingImage = 0;
        car->m_SwingAngle = 0;
        car->m_SwingSpeed = 0;
        const RideVehicleEntry* e = vehicle_entry_of(car);
        const uint32_t f = e ? e->Flags() : 0;
        if (f & VEHICLE_ENTRY_FLAG_SPINNING) {
            if (std::abs(car->m_SpinSpeed) > 700) {
                // Above 700 the spin loses a 256th per update, so 1024 becomes 1020. Below that
                // the car is turned on to a loading position instead of being stopped at a random
                // angle.
                car->m_SpinSpeed = int16_t(car->m_SpinSpeed - car->m_SpinSpeed / 256);
                done = false;
                return;
            }
            const bool aligned =
                !(car->m_SpinPosition & 0x30) && (!(f & VEHICLE_ENTRY_FLAG_32_FRAMES) || car->m_SpinPosition <= 7);
            if (!aligned) {
                // Too slow a spin might never reach the position, so it is kept at 600 or more,
                // which moves 600 >> 8 = 2 positions per update, or -3 when turning the other way.
                if (std::abs(car->m_SpinSpeed) < 600)
                    car->m_SpinSpeed = int16_t(car->m_SpinSpeed < 0 ? -600 : 600);
                car->m_SpinPosition = uint8_t(car->m_SpinPosition + (car->m_SpinSpeed >> 8));
                done = false;
                return;
            }
            car->m_SpinSpeed = 0;
        }
        if (e && e->m_Bytes[VEHICLE_ENTRY_ANIMATION_KIND] == 6 && car->m_AnimationFrame != 0) {
            // Once the doors are moving a frame lasts four updates, as 4 x 13107 = 52428; the
            // excess is carried over.
            const uint32_t timer = (car->m_AnimationTimer & 0xFFFF) + 13107;
            if (timer > 52428) {
                // Eight frames; the doors are open again at frame 0.
                car->m_AnimationFrame = uint8_t((car->m_AnimationFrame + 1) & 7);
                car->m_AnimationTimer = timer - 52428;
            } else {
                car->m_AnimationTimer = timer;
            }
            done = false;
            return;
        }
        if ((car->m_UpdateFlags & VEHICLE_UPDATE_RESTRAINTS_STUCK) && r &&
            (r->m_BreakdownPending == BREAKDOWN_RESTRAINTS_STUCK_SHUT ||
             r->m_BreakdownPending == BREAKDOWN_DOORS_STUCK_SHUT)) {
            // The pending breakdown becomes a real one when the train first tries to open here.
            // The car reports itself unfinished for as long as it is stuck, which keeps the train
            // in its status.
            vehicle_report_breakdown(head);
            done = false;
            return;
        }
        if (car->m_RestraintPosition == 255)
            return;
        done = false;
        // 255 is fully open and 0 fully closed. The limit of 234 stops the byte from wrapping: 240
        // + 20 would become 4. From closed it takes 13 steps, twelve to 240 and one to 255.
        car->m_RestraintPosition = car->m_RestraintPosition > 234 ? 255 : uint8_t(car->m_RestraintPosition + 20);
    });
    return done;
}

// The counterpart of train_open_restraints, stepping from 255 down to 0 in 13 calls. A car with
// restraints or doors stuck open reports the breakdown and keeps the train from departing.
bool train_close_restraints(Vehicle* head) {
    bool done = true;
    Ride* r = ride_of(head);
    for_each_car(head, [&](Vehicle* car) {
        if ((car->m_UpdateFlags & VEHICLE_UPDATE_RESTRAINTS_STUCK) && r &&
            (r->m_BreakdownPending == BREAKDOWN_RESTRAINTS_STUCK_OPEN ||
             r->m_BreakdownPending == BREAKDOWN_DOORS_STUCK_OPEN)) {
            vehicle_report_breakdown(head);
            done = false;
            return;
        }
        if (car->m_RestraintPosition == 0)
            return;
        done = false;
        car->m_RestraintPosition = car->m_RestraintPosition <= 20 ? 0 : uint8_t(car->m_RestraintPosition - 20);
    });
    return done;
}

// Turns the pending breakdown into an actual one and calls the mechanic to the train's station.
// Stuck trains call this on every update; the test for a ride already broken down keeps the
// message from repeating.
void vehicle_report_breakdown(Vehicle* head) {
    Ride* r = ride_of(head);
    if (!r || (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN))
        return;
    r->m_Lifecycle |= RIDE_LIFECYCLE_BROKEN_DOWN;
    ride_post_breakdown_message(head->m_Ride);
    r->m_WindowRefresh |= RIDE_REFRESH_BREAKDOWN;
    r->m_MechanicStatus = RIDE_MECHANIC_CALLING;
    r->m_InspectionStation = station_of(head);
    r->m_BreakdownReason = r->m_BreakdownPending;
}

// ---- Synchronised departure ----

bool sync_try_add_station(int x, int y, int height) {
    // A false result ends the walk to that side, so a full list, the map's edge and a tile without
    // a matching station all stop it alike.
    if (s_SyncCount >= VEHICLE_SYNC_RECORDS_MAX || !map_coords_valid(x, y))
        return false;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK ||
            track_element_get_type(e) != TRACK_TYPE_STATION_FRONT || std::abs(tile_element_get_base(e) - height) > 2)
            continue;
        const int ride = track_element_get_ride(e);
        const Ride* r = ride_get_used(ride);
        if (!r || !(r->m_DepartFlags & RIDE_DEPART_SYNC_ADJACENT))
            continue;
        const int station = track_element_get_station(e);
        if (station >= RIDE_STATION_COUNT)
            continue;
        SyncRecord& rec = s_Sync[s_SyncCount++];
        rec.m_Ride = uint8_t(ride);
        rec.m_Station = uint8_t(station);
        // 0xFFFF means no train of that station is ready. A train counts as ready when it waits to
        // depart and still has its waiting flag.
        rec.m_Train = 0xFFFF;
        for (uint16_t t : r->m_Trains) {
            const Vehicle* v = vehicle_get(t);
            if (v && v->m_Status == VEHICLE_STATUS_WAITING_TO_DEPART && v->m_SubState == 0 &&
                (v->m_UpdateFlags & VEHICLE_UPDATE_WAIT_ADJACENT) && v->m_CurrentStation == station) {
                rec.m_Train = t;
                break;
            }
        }
        return true;
    }
    return false;
}

int sync_record_count() { return s_SyncCount; }
const SyncRecord* sync_records() { return s_Sync; }

// Walks outwards from the station on both sides, recording the stations of synchronised rides in
// s_Sync, then decides whether this train may go. On success it clears the waiting flags, so a
// true result changes state and should be followed by the departure.
bool train_can_depart_synchronised(Vehicle* head) {
    Ride* r = ride_of(head);
    if (!r)
        return false;
    const int station = station_of(head);
    const uint16_t start = r->m_StationStarts[station];
    s_SyncCount = 0;
    if (start == RIDE_TILE_NONE)
        return false;
    // The station's start is packed with x in the low byte and y in the high one: 0x140A is tile
    // (10, 20), or map position (320, 640).
    const int x = (start & 0xFF) * 32;
    const int y = (start >> 8) * 32;
    const int height = r->m_StationHeights[station];
    int direction = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(e) == height) {
            direction = track_element_get_direction(e);
            break;
        }
    // The two sides are a quarter turn either way: for direction 1 they are 2 and 0. Each walk
    // goes on until the first tile without a matching station, so a gap hides the stations beyond
    // it.
    for (int side : {(direction + 1) & 3, (direction + 3) & 3}) {
        int sx = x;
        int sy = y;
        for (;;) {
            sx += DIRECTION_STEP[side].m_X;
            sy += DIRECTION_STEP[side].m_Y;
            if (!sync_try_add_station(sx, sy, height))
                break;
        }
    }
    if (s_SyncCount == 0)
        return false;
    if (block_mode(r->m_Mode) && !(r->m_StationDepart[station] & 0x80)) {
        for (int i = 0; i < s_SyncCount; ++i)
            if (s_Sync[i].m_Ride != s_Sync[0].m_Ride)
                return false;
        const Ride* other = ride_get_used(s_Sync[0].m_Ride);
        if (other)
            for (uint16_t t : other->m_Trains) {
                const Vehicle* v = vehicle_get(t);
                if (v && v->m_Status != VEHICLE_STATUS_WAITING_TO_DEPART && v->m_Velocity != 0)
                    return false;
            }
        head->m_UpdateFlags &= ~VEHICLE_UPDATE_WAIT_ADJACENT;
        return true;
    }
    bool all = true;
    for (int i = 0; i < s_SyncCount; ++i) {
        const Ride* other = ride_get_used(s_Sync[i].m_Ride);
        // A neighbour that is closed, broken down or crashed isn't waited for, or it would hold up
        // its whole row.
        const bool idle = !other || other->m_Status == RIDE_STATUS_CLOSED ||
                          (other->m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED));
        if (!idle && s_Sync[i].m_Train == 0xFFFF)
            all = false;
    }
    if (all) {
        // Releases all the ready trains together. If only this one were released, the others would
        // look for it on their next update and find it gone.
        for (int i = 0; i < s_SyncCount; ++i)
            if (Vehicle* v = vehicle_get(s_Sync[i].m_Train))
                v->m_UpdateFlags &= ~VEHICLE_UPDATE_WAIT_ADJACENT;
        head->m_UpdateFlags &= ~VEHICLE_UPDATE_WAIT_ADJACENT;
        return true;
    }
    // The one neighbour is another station of the same ride. The train may leave alone while fewer
    // than half the trains are out: with 4 trains, 1 travelling passes (2 < 4) and 2 do not. Any
    // train neither travelling nor coming up or waiting at this station forbids it.
    if (s_SyncCount == 1 && s_Sync[0].m_Ride == head->m_Ride) {
        int travelling = 0;
        int trains = 0;
        for (uint16_t t : r->m_Trains) {
            const Vehicle* v = vehicle_get(t);
            if (!v)
                continue;
            ++trains;
            if (v->m_Status == VEHICLE_STATUS_TRAVELLING)
                ++travelling;
            else if (!(v->m_CurrentStation == station && (v->m_Status == VEHICLE_STATUS_MOVING_TO_END_OF_STATION ||
                                                          v->m_Status == VEHICLE_STATUS_WAITING_TO_DEPART)))
                return false;
        }
        if (travelling * 2 < trains) {
            head->m_UpdateFlags &= ~VEHICLE_UPDATE_WAIT_ADJACENT;
            return true;
        }
    }
    return false;
}

// ---- Lost trains and crashes ----

void train_check_lost(Vehicle* head) {
    Ride* r = ride_of(head);
    if (!r || (r->m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED)) || block_mode(r->m_Mode) ||
        !ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_BIT_27))
        return;
    if (head->m_LostTimer != 0xFFFF)
        ++head->m_LostTimer;
    const uint16_t limit = r->m_Type == RIDE_TYPE_LOST_LONG ? LOST_TICKS_LONG : LOST_TICKS;
    if (head->m_LostTimer <= limit || (r->m_Lifecycle & LIFECYCLE_TRAIN_LOST))
        return;
    // The flag keeps the news to one report for the ride, whichever of its trains is lost, until
    // it is cleared.
    r->m_Lifecycle |= LIFECYCLE_TRAIN_LOST;
    const RideTypeNounsEntry* nouns = ride_type_nouns(r->m_Type);
    game_text_args_clear(g_CommonFormatArgs);
    game_text_args_set_u16(g_CommonFormatArgs, 0, nouns ? nouns->m_TrainBase : 0);
    // Slots count from 0 and the message from 1. The arguments are the noun at 0, the number at 2
    // and the ride's name from 4.
    game_text_args_set_u16(g_CommonFormatArgs, 2, uint16_t(train_slot(*r, head) + 1));
    ride_set_name_args(*r, g_CommonFormatArgs, 4);
    news_add_item(NEWS_TYPE_RIDE, TEXT_NEWS_TRAIN_STUCK, head->m_Ride);
}

// Throws each car off on a flight of its own, which update_crashing_car then carries out. The
// riders aren't killed here but when the leading car comes down.
void train_crash_derail(Vehicle* head) {
    vehicle_set_status(head, VEHICLE_STATUS_CRASHING);
    if (seats_of(head).m_Riders > 0)
        play_at_car(SOUND_DERAIL, head);
    // Converts track velocity to the units of fly: 1048576 becomes 1024, which is 4 map units per
    // update.
    const int32_t v = head->m_Velocity / 1024;
    for_each_car(head, [v](Vehicle* car) {
        car->m_Status = VEHICLE_STATUS_CRASHING;
        car->m_SubState = 0;
        const int direction = (sp(car)->m_Orientation >> 3) & 3;
        // Headings 0 to 3 travel -x, +y, +x, -y.
        static constexpr int8_t DX[4] = {-1, 0, 1, 0};
        static constexpr int8_t DY[4] = {0, 1, 0, -1};
        const int64_t cos_pitch = vehicle_pitch_cosine(car->m_Pitch);
        // The pitch splits the speed into a level and an upward part; sine and cosine are scaled
        // so that 2^31 stands for one. A random -8 to 7 on each axis then scatters the cars.
        const int64_t horizontal = (int64_t(v) * cos_pitch) >> 31;
        const int64_t vertical = (int64_t(v) * vehicle_pitch_sine(car->m_Pitch)) >> 31;
        const int rx = int(game_random() & 15) - 8;
        const int ry = int(game_random() & 15) - 8;
        const int rz = int(game_random() & 15) - 8;
        car->m_SpinSpeed = int16_t(std::clamp<int64_t>(horizontal * DX[direction] + rx, INT16_MIN, INT16_MAX));
        car->m_StatusTimer =
            uint16_t(int16_t(std::clamp<int64_t>(horizontal * DY[direction] + ry, INT16_MIN, INT16_MAX)));
        car->m_SwingSpeed = int16_t(std::clamp<int64_t>(vertical + rz, INT16_MIN, INT16_MAX));
        // These fields held the track position and become the flight's fractions, so they must
        // start from zero.
        car->m_TrackX = 0;
        car->m_TrackY = 0;
        car->m_TrackZ = 0;
    });
    leave_ring(head);
    head->m_Velocity = 0;
}

// Turns the whole train into wrecks on the spot, with no flight. Sub-state 2 takes
// update_crashing_car straight to the wreck's animation.
void train_crash_collision(Vehicle* head) {
    vehicle_set_status(head, VEHICLE_STATUS_CRASHED);
    crash_bookkeeping(head);
    for_each_car(head, [](Vehicle* car) {
        car->m_Status = VEHICLE_STATUS_CRASHED;
        car->m_SubState = 2;
        const SpriteRecord* s = sp(car);
        play_sound_at_position(SOUND_CRASH, s->m_X, s->m_Y, s->m_Z);
        misc_create_explosion_cloud(s->m_X, s->m_Y, s->m_Z);
        debris(car, 10, 0, 0);
        make_wreck(car);
        const uint32_t rnd = game_random();
        // A random frame and timer keep the wrecks of one train from animating in step.
        car->m_AnimationTimer = rnd & 0xFFFF;
        car->m_AnimationFrame = uint8_t((rnd >> 16) & 7);
        car->m_SwingSpeed = 0;
    });
    leave_ring(head);
    head->m_Velocity = 0;
}

// Returns the number of riders aboard, also when the ride is gone and nothing else is done. They
// are counted first, because the seats are emptied further down.
int train_kill_riders(Vehicle* head) {
    Ride* r = ride_of(head);
    int casualties = 0;
    for_each_car(head, [&casualties](Vehicle* car) { casualties += car->m_RiderCount; });
    if (!r)
        return casualties;
    // The crash timer is only ever raised, so a later crash without casualties can't shorten the
    // one running.
    r->m_CrashTimer = std::max<uint8_t>(r->m_CrashTimer, casualties > 0 ? 8 : 2);
    if (casualties > 0 && !(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_CRASH_NEWS)) {
        game_text_args_clear(g_CommonFormatArgs);
        game_text_args_set_u16(g_CommonFormatArgs, 0, uint16_t(casualties));
        ride_set_name_args(*r, g_CommonFormatArgs, 2);
        news_add_item(NEWS_TYPE_RIDE, TEXT_NEWS_RIDE_CRASH_CASUALTIES, head->m_Ride);
        // The penalty grows by 200 per deadly crash while it is below 500, so it can reach 699
        // this way and no more. The park flag above suppresses it along with the news.
        if (g_GameState.m_Park.m_RatingPenalty <= 499)
            g_GameState.m_Park.m_RatingPenalty = uint16_t(g_GameState.m_Park.m_RatingPenalty + 200);
    }
    for_each_car(head, [](Vehicle* car) {
        // A car with a guest still getting in or out is skipped, since its two counts differ.
        if (car->m_RiderCount == 0 || car->m_RiderCount != car->m_SeatsTaken)
            return;
        for (uint16_t& seat : car->m_Riders) {
            Peep* p = rider_at(seat);
            // seat refers to the car's own entry, so the seat is empty before its guest is
            // removed, and an index that is not a guest is cleared too.
            seat = 0xFFFF;
            if (!p)
                continue;
            if (!p->m_OutsidePark && g_GameState.m_Park.m_GuestsInPark > 0)
                --g_GameState.m_Park.m_GuestsInPark;
            // The removal takes the rider off the ride's count.
            peep_remove(*p);
        }
        car->m_RiderCount = 0;
        car->m_SeatsTaken = 0;
    });
    return casualties;
}

void train_riders_departure_thought(Vehicle* head) {
    for_each_car(head, [](Vehicle* car) {
        // Looks at the first m_RiderCount seats, bounded by the 32 a car has.
        for (int seat = 0; seat < car->m_RiderCount && seat < 32; ++seat) {
            Peep* p = rider_at(car->m_Riders[seat]);
            if (p && (p->m_PeepFlags & PEEP_FLAG_DEPARTURE_THOUGHT))
                peep_insert_thought(*p, THOUGHT_DEPARTURE, 255);
        }
    });
}
