#pragma once
// Cars that leave the track and move freely: dodgems inside their arena and hire boats on
// open water. The arena of each flat-ride piece and the fixed table of unit moves they step
// over.
#include <cstdint>

struct Vehicle;

// A unit move and what it costs, indexed by (direction & 30) | alternation bit.
struct FreeMoveStep {
    int16_t m_Dx;
    int16_t m_Dy;
    int32_t m_Cost;
};
constexpr int FREE_MOVE_STEP_COUNT = 32;
const FreeMoveStep& free_move_step(int index);

// The arena of a flat-ride piece: offsets from the car's track_x, track_y; all zero
// for pieces without one.
struct ArenaBounds {
    uint8_t m_MinX;
    uint8_t m_MinY;
    uint8_t m_MaxX;
    uint8_t m_MaxY;
};
ArenaBounds arena_bounds(int track_type);

// True when a dodgem at (x, y) would stand outside its arena (`other` 0xFFFF) or too
// close to another car of its ride (`other` that car).
bool dodgem_spot_blocked(const Vehicle* car, int x, int y, uint16_t* other);

// Speed from which a dodgem hitting something pushes (the other car and itself) away.
constexpr int32_t DODGEM_PUSH_SPEED = 131072;

// One tick of a dodgem's drive: steering, bounces, pushes and the unit moves.
void vehicle_update_dodgems(Vehicle* car);
// Status 10: driving while the ride's dodgem run lasts, then unloading.
void vehicle_update_dodgems_status(Vehicle* car);

// ---- Hire boats ----

// A boat drives home once its trip has lasted this long, for objects that keep boats out.
constexpr uint16_t BOAT_RETURN_TICKS = 1920;

// Whether a boat (at its track_z) may float on tile (x, y) (world units): every element
// there is the water surface at its height or lies clear above or below it.
bool boat_tile_is_open_water(const Vehicle* car, int x, int y);
// Picks the boat's next target tile (track_type_dir), heading home (sub-state 1) when the
// return tile lies one step ahead in the ride's return direction.
void boat_choose_next_tile(Vehicle* car);
// One tick of a boat's drive: steering towards its target, the unit moves, and the way
// back onto the track at the ride's return point.
void vehicle_update_boat(Vehicle* car);
// Status 7: the lost check, then the drive.
void vehicle_update_boat_status(Vehicle* car);
