#pragma once
// Vehicle track motion: one fixed-point physics step per train and tick. The head's
// velocity moves every car along the motion points of its piece, from piece to piece
// through the track navigation; each car gathers the gravity of the points it passes
// and the train's next acceleration comes from gravity, friction, drag, drives and
// special pieces. The step reports what happened as MotionResult bits.
//
// Sections: constants; car and piece helpers; the step; collisions; test seams.
#include <cstdint>

#include "game/core/GameState.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"

struct Ride;
struct TileElement;
struct RideVehicleEntry;

// ---- Constants ----

enum MotionResult : uint32_t {
    MOTION_AT_STATION_STOP = 0x1,  // the head reached a station's stopping point
    MOTION_HIT_AHEAD = 0x2,
    MOTION_HIT_BEHIND = 0x4,
    MOTION_ON_STATION = 0x8,  // the station index is returned
    MOTION_ON_LIFT = 0x10,
    MOTION_TRACK_END = 0x20,
    MOTION_DERAILED = 0x40,
    MOTION_CRASH_COLLISION = 0x80,
    MOTION_LIFT_CHANGE = 0x200,
    MOTION_BLOCK_HELD = 0x400,  // replaces every other bit but MOTION_DERAILED
    MOTION_CABLE_LIFT = 0x800,
    MOTION_TOWER_END = 0x1000,
};

// A car moves on by one point while its budget is at least this.
constexpr int32_t VEHICLE_STEP_BUDGET = 13962;
// Head velocities further apart than this crash when the trains meet.
constexpr int32_t VEHICLE_CRASH_SPEED = 917504;
constexpr int32_t VEHICLE_STATION_CREEP_SPEED = 131940;
constexpr uint8_t VEHICLE_MOTION_KIND_LAST = 16;

// The gravity a car standing on a pitch code feels (0 outside the table).
int32_t vehicle_pitch_gravity(int pitch);
// The distance a point costs: bit 0 x, bit 1 y, bit 2 z changed; `heavy` the reverser
// bogies' second row.
int32_t vehicle_point_cost(int changed, bool heavy);

// ---- Car and piece helpers ----

// The vehicle in a sprite slot; null for 0xFFFF, an index outside the pool or a slot
// of another kind. Inline: the walks along a train's links call them for every car.
inline Vehicle* vehicle_get(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    // In range: the slot itself, as sprite_get gives it.
    SpriteRecord* s = &g_GameState.m_Sprites[index];
    return s->m_Kind == SPRITE_KIND_VEHICLE ? vehicle_of(s) : nullptr;
}
inline uint16_t vehicle_index(const Vehicle* car) { return reinterpret_cast<const SpriteRecord*>(car)->m_Index; }
// The car's vehicle entry in its ride object; null when the object is not loaded.
const RideVehicleEntry* vehicle_entry_of(const Vehicle* car);
// The entry's flags; 0 without an entry.
uint32_t vehicle_entry_flags(const Vehicle* car);
// The first car of the train `car` belongs to (walks the ride ring backwards).
Vehicle* vehicle_train_head(Vehicle* car);
// The last car of a train.
Vehicle* vehicle_train_tail(Vehicle* head);

// The element of block 0 of the car's current piece; null when the piece is gone.
TileElement* vehicle_track_element(const Vehicle* car);
// A piece's origin height (its frame's height 0, what track_z holds) from its block 0's base.
int vehicle_piece_origin_z(int set, int type, int block0_base);

// Whether a piece counts as a block piece in the block modes: 1, 123, 216 always, 9,
// 63, 147, 155 when they carry the lift.
bool track_piece_is_block_piece(const TileElement* e);

// The ride's running state for the tick: 255 normally, the breakdown kind while a
// breakdown is pending or the ride is broken down. 0 stops drives, chairlifts and flat rides.
uint8_t vehicle_running_state(const Ride& ride);

// ---- The step ----

// One motion step of the train (its head). `station`, when not null, gets the index of the
// first station element a car stands on, -1 for none.
uint32_t vehicle_update_track_motion(Vehicle* head, int* station);
// That index for the last step, looked up on the first call after it: a caller that needs
// it only now and then passes no `station` and asks here before the next step.
int vehicle_motion_station();

// ---- Collisions ----

// Whether `car` at (x, y, z) runs into `other` (entries that test only one car) or
// into any nearby car (entries testing all nearby); the car hit goes to `hit`.
bool vehicle_check_collision(Vehicle* car, int x, int y, int z, uint16_t other, uint16_t* hit);

// ---- Test seams ----

// [For tests] Where the step looks up motion runs for the guard's life.
using VehicleMotionRunLookup = VehicleMotionRun (*)(int kind, int type_and_direction);
class VehicleMotionRunsGuard {
public:
    explicit VehicleMotionRunsGuard(VehicleMotionRunLookup lookup);
    ~VehicleMotionRunsGuard();
    VehicleMotionRunsGuard(const VehicleMotionRunsGuard&) = delete;
    VehicleMotionRunsGuard& operator=(const VehicleMotionRunsGuard&) = delete;

private:
    VehicleMotionRunLookup m_Previous;
};
