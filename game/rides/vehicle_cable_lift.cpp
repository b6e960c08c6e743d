// The cable lift: building, its status ticks and its own motion step. Its cars walk the
// same motion points as trains but without collisions, stations or lifts.
#include "game/rides/vehicle_cable_lift.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_check.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"

namespace {

// Runs a cable lift as a small train of its own: it is built on the cable lift piece, rolls back
// to the station front, waits, meets a train, couples, hauls it up and lets go. The head car holds
// the status, and a tick handles the current status and usually moves the cars one step. The
// motion step walks each car along its piece's motion points and returns flags that the status
// code uses to change state. Two chains link the cars: m_NextCar ends at the last car, while the
// on-ride links form a ring, so the head reaches the tail directly.
constexpr int32_t ROLL_BACK_SPEED = -439800;
constexpr int32_t ROLL_BACK_ACCELERATION = -2932;
constexpr int32_t MEET_SPEED = -58640;
constexpr int32_t MEET_ACCELERATION = -14660;
constexpr int32_t HAUL_SPEED_MAX = 439800;
// The coupling counter is tested before it is raised, so 15 ticks wait and the sixteenth starts
// the haul. The release counter is raised first, so its last tick is the sixty-fourth.
constexpr int COUPLING_TICKS = 15;
constexpr int RELEASE_TICKS = 64;
constexpr int MEET_DISTANCE = 2;
constexpr int32_t CAR_SPACING = 87160;
// Bounds the walk of one car in one step, even if points were to cost nothing.
constexpr int POINTS_PER_CAR_MAX = 65536;
constexpr int RIDE_MODE_CONTINUOUS = 1;
constexpr int RIDE_MODE_BLOCK_SECTIONED = 34;

SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

int car_type(const Vehicle* v) { return v->m_TrackTypeDir >> 2; }

// A car of the cable lift of `ride`: a vehicle of that ride without a ride object.
Vehicle* lift_car(uint16_t index, int ride) {
    // The car must belong to the ride and have no ride object, which tells it from the ride's own
    // trains. A stale link therefore ends a walk instead of reaching a foreign sprite.
    Vehicle* v = vehicle_get(index);
    return v && v->m_Ride == ride && v->m_RideObject == RIDE_OBJECT_NONE ? v : nullptr;
}

// The train head a cable lift serves; null when the link is broken or names no train of the ride.
Vehicle* served_train(const Vehicle* head) {
    // On a lift head m_StatusTimer is no timer but the sprite index of the train it serves.
    Vehicle* v = vehicle_get(head->m_StatusTimer);
    return v && v->m_Ride == head->m_Ride && v->m_RideObject != RIDE_OBJECT_NONE && !v->m_IsTrailingCar ? v : nullptr;
}

// Every phase starts from rest with its counter at 0; coupling and releasing count in m_SubState
// and rely on this.
void set_lift_status(Vehicle* head, uint8_t status) {
    head->m_Status = status;
    head->m_SubState = 0;
    head->m_Velocity = 0;
    head->m_Acceleration = 0;
}

// Speeds up by a sixteenth of the velocity's magnitude once faster than `limit`
// (both negative), otherwise pulls with `pull`.
void roll(Vehicle* head, int32_t limit, int32_t pull) {
    if (head->m_Velocity < limit) {
        // The velocity is negative here, so adding a part of its magnitude moves it towards zero:
        // -480000 becomes -450000.
        head->m_Velocity += std::abs(head->m_Velocity) / 16;
        head->m_Acceleration = 0;
    } else {
        // Replaces the acceleration that the last motion step left, so gravity and drag do not
        // build up while the lift rolls.
        head->m_Acceleration = pull;
    }
}

// ---- Motion ----

struct LiftStep {
    int m_Set = TRACK_SET_STANDARD;
    int m_HeightOffset = 0;
    uint32_t m_Result = 0;
};

// Finds the first block of a piece. Several track elements can share a tile, so ride, height, type
// and direction must all agree.
TileElement* find_block0(int x, int y, int base, int type, int direction, int ride) {
    TileElement* e = map_get_first_element_at(x, y);
    for (; e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
            track_element_get_sequence(e) == 0 && tile_element_get_base(e) == base &&
            track_element_get_type(e) == type && track_element_get_direction(e) == direction)
            return e;
    return nullptr;
}

// Moves the car's piece reference but not its point index or sprite; the walking code sets those
// once the new point is known.
void enter(Vehicle* car, TileElement* e, int x, int y, int z) {
    car->m_TrackX = uint16_t(x);
    car->m_TrackY = uint16_t(y);
    car->m_TrackZ = uint16_t(z);
    car->m_TrackTypeDir = uint16_t(track_element_get_type(e) * 4 + track_element_get_direction(e));
}

// Returns false with the car unchanged when the track ends. The height is passed on in units of 8.
bool step_forward_piece(const LiftStep& s, Vehicle* car) {
    TrackNext n;
    TileElement* current = vehicle_track_element(car);
    if (!current || !track_block_get_next(car->m_TrackX, car->m_TrackY, current, &n))
        return false;
    const int type = track_element_get_type(n.m_Element);
    enter(car, n.m_Element, n.m_X & ~31, n.m_Y & ~31, vehicle_piece_origin_z(s.m_Set, type, n.m_Z / 8));
    return true;
}

// Back onto the previous piece when its exit profile meets this piece's entry.
bool step_backward_piece(const LiftStep& s, Vehicle* car) {
    TrackPrevious p;
    TileElement* current = vehicle_track_element(car);
    const TrackPieceProfile* here = track_piece_profile(s.m_Set, car_type(car));
    if (!current || !here || !track_block_get_previous(car->m_TrackX, car->m_TrackY, current, &p))
        return false;
    const int type = track_element_get_type(p.m_Element);
    const TrackPieceProfile* there = track_piece_profile(s.m_Set, type);
    // Slope and bank must match at the joint, otherwise the track counts as ended for a car
    // rolling back.
    if (!there || there->m_ExitSlope != here->m_EntrySlope || there->m_ExitBank != here->m_EntryBank)
        return false;
    TileElement* e0 = find_block0(p.m_OriginX, p.m_OriginY, p.m_Z / 8, type, track_element_get_direction(p.m_Element),
                                  track_element_get_ride(p.m_Element));
    if (!e0)
        return false;
    enter(car, e0, p.m_OriginX & ~31, p.m_OriginY & ~31, vehicle_piece_origin_z(s.m_Set, type, p.m_Z / 8));
    return true;
}

// Point `index` of the car's piece and its cost from where the car stands; -1 without it.
int32_t point_cost(const LiftStep& s, Vehicle* car, int index, VehicleMotionPoint& pt) {
    // Fails when the piece has no point of that index, which the callers treat as the end of the
    // track.
    if (!vehicle_motion_point(vehicle_motion_data_get(0, car->m_TrackTypeDir), index, pt))
        return -1;
    const SpriteRecord* sp = sprite_of(car);
    const int x = car->m_TrackX + pt.m_X;
    const int y = car->m_TrackY + pt.m_Y;
    const int z = car->m_TrackZ + pt.m_Z + s.m_HeightOffset;
    // One bit per axis that changes, so a move along x and z gives 5. The cost depends on which
    // axes move.
    const int changed = (x != sp->m_X ? 1 : 0) | (y != sp->m_Y ? 2 : 0) | (z != sp->m_Z ? 4 : 0);
    return vehicle_point_cost(changed, false);
}

void take_point(const LiftStep& s, Vehicle* car, const VehicleMotionPoint& pt) {
    SpriteRecord* sp = sprite_of(car);
    sp->m_Orientation = pt.m_Direction;
    car->m_Pitch = pt.m_Pitch;
    car->m_Bank = pt.m_Bank;
    // Must use the same height offset as the cost; otherwise a level move would look like a change
    // in z.
    sprite_move(sp, car->m_TrackX + pt.m_X, car->m_TrackY + pt.m_Y, car->m_TrackZ + pt.m_Z + s.m_HeightOffset);
}

int run_count(const Vehicle* car) { return vehicle_motion_data_get(0, car->m_TrackTypeDir).m_Count; }

// Spends the car's distance point by point until less than one step budget is left, and adds the
// pitch gravity of points passed on the way.
void car_forwards(LiftStep& s, Vehicle* car, int64_t& gravity, int& points) {
    for (int visited = 0; car->m_RemainingDistance >= VEHICLE_STEP_BUDGET && visited < POINTS_PER_CAR_MAX; ++visited) {
        // Tested before the car moves on, so the flag is raised as a car leaves the release point,
        // not when it arrives there.
        if (car_type(car) == TRACK_TYPE_CABLE_LIFT && car->m_TrackProgress == CABLE_LIFT_RELEASE_POINT)
            s.m_Result |= CABLE_LIFT_AT_RELEASE;
        int next = car->m_TrackProgress + 1;
        if (next >= run_count(car)) {
            if (!step_forward_piece(s, car)) {
                s.m_Result |= CABLE_LIFT_TRACK_END;
                // Leaves the car on its last point, with a distance below the budget so that it
                // does not try again in this step.
                car->m_RemainingDistance = -1;
                return;
            }
            next = 0;
        }
        VehicleMotionPoint pt;
        const int32_t cost = point_cost(s, car, next, pt);
        if (cost < 0) {
            s.m_Result |= CABLE_LIFT_TRACK_END;
            car->m_RemainingDistance = -1;
            return;
        }
        car->m_TrackProgress = uint16_t(next);
        take_point(s, car, pt);
        car->m_RemainingDistance -= cost;
        // The point where the car comes to rest is not counted here; the next step starts its
        // average with it.
        if (car->m_RemainingDistance > VEHICLE_STEP_BUDGET - 1) {
            gravity += vehicle_pitch_gravity(car->m_Pitch);
            ++points;
        }
    }
}

// The mirror of the forward walk: a negative distance is a debt, and the cost of each point taken
// backwards pays it off.
void car_backwards(LiftStep& s, Vehicle* car, int64_t& gravity, int& points) {
    for (int visited = 0; car->m_RemainingDistance < 0 && visited < POINTS_PER_CAR_MAX; ++visited) {
        int previous = car->m_TrackProgress - 1;
        if (car->m_TrackProgress == 0) {
            if (!step_backward_piece(s, car)) {
                s.m_Result |= CABLE_LIFT_TRACK_END;
                // At the end of the track the car gets exactly one budget and is sent forwards, so
                // it steps off the end again.
                car->m_RemainingDistance = VEHICLE_STEP_BUDGET;
                car_forwards(s, car, gravity, points);
                return;
            }
            // Raised when a car backs onto the station front piece, the signal that the roll back
            // is over.
            if (car_type(car) == TRACK_TYPE_STATION_FRONT)
                s.m_Result |= CABLE_LIFT_AT_FOOT;
            previous = run_count(car) - 1;
        }
        VehicleMotionPoint pt;
        // A piece without points gives index -1, which is handled as a missing point.
        const int32_t cost = previous < 0 ? -1 : point_cost(s, car, previous, pt);
        if (cost < 0) {
            s.m_Result |= CABLE_LIFT_TRACK_END;
            car->m_RemainingDistance = 0;
            return;
        }
        car->m_TrackProgress = uint16_t(previous);
        take_point(s, car, pt);
        car->m_RemainingDistance += cost;
        if (car->m_RemainingDistance < 0) {
            gravity += vehicle_pitch_gravity(car->m_Pitch);
            ++points;
        }
    }
}

}  // namespace

// ---- Building ----

bool ride_create_cable_lift(int ride, bool apply) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return false;
    if (r->m_Mode != RIDE_MODE_CONTINUOUS && r->m_Mode != RIDE_MODE_BLOCK_SECTIONED) {
        g_GameCommandErrorReason = TEXT_CABLE_LIFT_WRONG_MODE;
        return false;
    }
    if (r->m_NumCircuits > 1) {
        g_GameCommandErrorReason = TEXT_ONE_CIRCUIT_ONLY;
        return false;
    }
    // Needs more free sprites than the lift has cars, so at least one is left over.
    if (sprite_spare_count() <= CABLE_LIFT_CAR_COUNT) {
        g_GameCommandErrorReason = TEXT_TOO_MANY_VEHICLES;
        return false;
    }
    if (!track_mark_cable_lift_run(apply, ride))
        return false;
    if (!apply)
        return true;
    // Read after the run has been marked; building starts from the piece at this place and height.
    const int x = r->m_CableLiftX;
    const int y = r->m_CableLiftY;
    const int base = r->m_CableLiftZ;
    TileElement* piece = map_get_first_element_at(x, y);
    for (; piece; piece = map_next_element(piece))
        if (tile_element_get_kind(piece) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(piece) == base)
            break;
    if (!piece) {
        g_GameCommandErrorReason = TEXT_CABLE_LIFT_INVALID;
        return false;
    }
    const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(r->m_Type);
    const int direction = track_element_get_direction(piece);
    const int set = track_ride_table_set(ride);
    Vehicle* first = nullptr;
    Vehicle* last = nullptr;
    for (int i = 0; i < CABLE_LIFT_CAR_COUNT; ++i) {
        SpriteRecord* s = sprite_allocate(0);
        // Running out of sprites ends the lift early; the cars made so far are still linked and
        // used.
        if (!s)
            break;
        Vehicle* v = vehicle_of(s);
        const uint16_t index = sprite_index_of(s);
        v->m_Kind = SPRITE_KIND_VEHICLE;
        v->m_Ride = uint8_t(ride);
        v->m_RideObject = RIDE_OBJECT_NONE;
        v->m_Entry = 0;
        v->m_IsTrailingCar = i == 0 ? 0 : 1;
        v->m_HalfLength = 85;
        v->m_Mass = 100;
        s->m_HalfWidth = 10;
        s->m_ExtentAbove = 10;
        s->m_ExtentBelow = 10;
        v->m_SeatCount = 0;
        v->m_Velocity = 0;
        v->m_Acceleration = 0;
        // All cars start on the same point, each with a larger debt: -43580, -130740, -217900 and
        // so on. The first backward step pays the debts and so spreads the cars one spacing apart.
        v->m_RemainingDistance = -43580 - CAR_SPACING * i;
        v->m_SwingImage = 0;
        v->m_SwingAngle = 0;
        v->m_SwingSpeed = 0;
        v->m_RestraintPosition = 0;
        v->m_SpinSpeed = 0;
        v->m_SpinPosition = 0;
        v->m_SoundFlags = 0;
        v->m_Sound1Id = VEHICLE_SOUND_NONE;
        v->m_Sound2Id = VEHICLE_SOUND_NONE;
        v->m_ScreamSound = 255;
        v->m_NextCar = 0xFFFF;
        v->m_TopSpeed = 20;
        v->m_Power = 80;
        for (uint16_t& rider : v->m_Riders)
            rider = 0xFFFF;
        v->m_MotionKind = 0;
        v->m_TrackX = uint16_t(x);
        v->m_TrackY = uint16_t(y);
        v->m_TrackZ = uint16_t(vehicle_piece_origin_z(set, TRACK_TYPE_CABLE_LIFT, base));
        s->m_Orientation = uint8_t(direction * 8);
        sprite_move(s, 16, 16, base * 8 + (data ? data->m_HeightOffset : 0));
        v->m_TrackTypeDir = uint16_t(TRACK_TYPE_CABLE_LIFT * 4 + direction);
        v->m_TrackProgress = 164;
        v->m_UpdateFlags = VEHICLE_UPDATE_COLLISIONS_OFF;
        v->m_Status = CABLE_LIFT_ROLLING_BACK;
        v->m_SubState = 0;
        v->m_RiderCount = 0;
        v->m_SeatsTaken = 0;
        v->m_StatusTimer = 0xFFFF;
        // The first car alone goes into the vehicle list and is stored on the ride; the others are
        // reached through its links.
        if (!first) {
            first = v;
            sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
            r->m_CableLiftVehicle = index;
        } else {
            last->m_NextCar = index;
            last->m_NextOnRide = index;
            v->m_PrevOnRide = vehicle_index(last);
        }
        last = v;
    }
    if (!first)
        return false;
    // Closes the ring. The head's previous link now names the tail, where backward motion starts
    // and which meets the train. A lift of one car links to itself.
    first->m_PrevOnRide = vehicle_index(last);
    last->m_NextOnRide = vehicle_index(first);
    r->m_Lifecycle |= RIDE_LIFECYCLE_CABLE_LIFT_BUILT;
    cable_lift_update_track_motion(first);
    return true;
}

void ride_remove_cable_lift(int ride) {
    Ride* r = ride_get_used(ride);
    // The lifecycle bit makes a second removal do nothing.
    if (!r || !(r->m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT))
        return;
    r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_CABLE_LIFT_BUILT);
    uint16_t i = r->m_CableLiftVehicle;
    for (int n = 0; n < CABLE_LIFT_CAR_COUNT; ++n) {
        Vehicle* v = lift_car(i, ride);
        if (!v)
            break;
        // The link must be read before the slot is freed. The count in the loop ends the walk even
        // if the links form a circle.
        i = v->m_NextCar;
        sprite_remove(sprite_of(v));
    }
    r->m_CableLiftVehicle = 0xFFFF;
}

// ---- Motion ----

uint32_t cable_lift_update_track_motion(Vehicle* head) {
    LiftStep s;
    s.m_Set = track_ride_table_set(head->m_Ride);
    const Ride* r = ride_get_used(head->m_Ride);
    const RideTypeVehicleDataEntry* data = r ? ride_type_vehicle_data(r->m_Type) : nullptr;
    s.m_HeightOffset = data ? data->m_HeightOffset : 0;
    head->m_Velocity += head->m_Acceleration;
    // The division comes first and drops the remainder: 439800 gives 429 and so 18018, and a speed
    // below 1024 either way gives no movement.
    const int32_t d = (head->m_Velocity / 1024) * 42;
    const bool backwards = d < 0;
    int64_t accelerations = 0;
    int64_t mass = 0;
    int cars = 0;
    // Cars move in the order of travel: tail first when backing, head first otherwise.
    Vehicle* car = backwards ? lift_car(head->m_PrevOnRide, head->m_Ride) : head;
    for (; car && cars < CABLE_LIFT_CAR_COUNT; ++cars) {
        int64_t gravity = vehicle_pitch_gravity(car->m_Pitch);
        // The car's current pitch is the first sample, so the average below has at least one point
        // to divide by.
        int points = 1;
        car->m_RemainingDistance += d;
        if (backwards)
            car_backwards(s, car, gravity, points);
        else
            car_forwards(s, car, gravity, points);
        car->m_Acceleration = int32_t(gravity / points);
        accelerations += car->m_Acceleration;
        mass += car->m_Mass;
        // Stops at the head, because its previous link leads round to the tail again.
        if (backwards)
            car = car == head ? nullptr : lift_car(car->m_PrevOnRide, head->m_Ride);
        else
            car = lift_car(car->m_NextCar, head->m_Ride);
    }
    if (cars > 0) {
        const int64_t v = head->m_Velocity;
        const int64_t shifted = v >> 8;
        // Drag grows with the square of the speed and takes its sign. At 439800 it is 1717 squared
        // over 16, or 184255, before the division by the mass.
        int64_t drag = (shifted * shifted) >> 4;
        if (v < 0)
            drag = -drag;
        const int64_t a = (accelerations / cars) * 21 / 512 - v / 4096 - drag / std::max<int64_t>(mass, 1);
        // Overwrites the head's own average from the loop. With no car found the old acceleration
        // stays.
        head->m_Acceleration = int32_t(std::clamp<int64_t>(a, INT32_MIN, INT32_MAX));
    }
    return s.m_Result;
}

// ---- Status ----

void cable_lift_update(Vehicle* head) {
    // One tick of the lift. A state that needs a train rolls the lift back as soon as the link to
    // that train fails.
    switch (head->m_Status) {
    case CABLE_LIFT_ROLLING_BACK:
        roll(head, ROLL_BACK_SPEED, ROLL_BACK_ACCELERATION);
        if (cable_lift_update_track_motion(head) & CABLE_LIFT_AT_FOOT)
            set_lift_status(head, CABLE_LIFT_WAITING);
        break;
    // The lift stands still and nothing here ends the wait; another status has to be set from
    // outside this function.
    case CABLE_LIFT_WAITING: break;
    case CABLE_LIFT_MEETING_TRAIN: {
        Vehicle* train = served_train(head);
        if (!train) {
            set_lift_status(head, CABLE_LIFT_ROLLING_BACK);
            break;
        }
        roll(head, MEET_SPEED, MEET_ACCELERATION);
        cable_lift_update_track_motion(head);
        // The lift backs towards the train, so its tail is the car that meets the train's head.
        const Vehicle* tail = lift_car(head->m_PrevOnRide, head->m_Ride);
        const SpriteRecord* a = tail ? reinterpret_cast<const SpriteRecord*>(tail) : nullptr;
        const SpriteRecord* b = reinterpret_cast<const SpriteRecord*>(train);
        // Sums the x and y gaps and ignores height; 1 and 1 still count as met, 2 and 1 do not.
        if (a && std::abs(a->m_X - b->m_X) + std::abs(a->m_Y - b->m_Y) <= MEET_DISTANCE)
            set_lift_status(head, CABLE_LIFT_COUPLING);
        break;
    }
    case CABLE_LIFT_COUPLING: {
        Vehicle* train = served_train(head);
        if (!train) {
            set_lift_status(head, CABLE_LIFT_ROLLING_BACK);
            break;
        }
        if (head->m_SubState++ < COUPLING_TICKS)
            break;
        set_lift_status(head, CABLE_LIFT_HAULING);
        // The train's status changes in the same tick as the lift's, so both enter the haul
        // together.
        train->m_Status = VEHICLE_STATUS_ON_CABLE_LIFT;
        train->m_SubState = 0;
        break;
    }
    case CABLE_LIFT_HAULING: {
        Vehicle* train = served_train(head);
        if (!train) {
            set_lift_status(head, CABLE_LIFT_ROLLING_BACK);
            break;
        }
        // The train sets the pace and the lift copies it up to the limit. There is no lower bound,
        // so a train that rolls back takes the lift with it.
        head->m_Velocity = std::min(train->m_Velocity, HAUL_SPEED_MAX);
        head->m_Acceleration = 0;
        const Ride* r = ride_get_used(head->m_Ride);
        // While the ride is broken down and this train has the malfunction, the motion step is
        // skipped and the lift holds its place.
        if (r && (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) && (train->m_UpdateFlags & VEHICLE_UPDATE_MALFUNCTION))
            break;
        if (cable_lift_update_track_motion(head) & CABLE_LIFT_AT_RELEASE)
            set_lift_status(head, CABLE_LIFT_RELEASING);
        break;
    }
    case CABLE_LIFT_RELEASING:
        // The lift rests for the release time before it rolls back, and does not move while it
        // counts.
        if (++head->m_SubState >= RELEASE_TICKS)
            set_lift_status(head, CABLE_LIFT_ROLLING_BACK);
        break;
    // An unknown status value falls back to rolling to the foot, from where the cycle can start
    // again.
    default: set_lift_status(head, CABLE_LIFT_ROLLING_BACK); break;
    }
}
