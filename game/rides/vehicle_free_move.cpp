// Free-moving cars: the arena test dodgems start and move by, dodgems and hire boats.
#include "game/rides/vehicle_free_move.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_animation.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"

namespace {

// Moves dodgems and hire boats freely over the ground in small steps instead of along track. A
// tick turns the speed into a distance budget, and steps along the heading spend a fixed cost from
// it until too little is left; the rest carries over. Dodgems steer by random turns, bounces and
// pushes inside an arena, while boats steer towards a target tile and pick a new one when near it
// or blocked. Both pack two bytes of their own into m_TrackProgress, and boats keep the target
// tile in m_TrackTypeDir until boat_return puts them on track.
constexpr FreeMoveStep FREE_MOVE_STEPS[FREE_MOVE_STEP_COUNT] = {
    {-1, 0, 8716},   {-1, 0, 8716},   {-1, 0, 8716},  {-1, 1, 12327},  {-1, 1, 12327}, {-1, 1, 12327}, {0, 1, 8716},
    {-1, 1, 12327},  {0, 1, 8716},    {0, 1, 8716},   {0, 1, 8716},    {1, 1, 12327},  {1, 1, 12327},  {1, 1, 12327},
    {1, 0, 8716},    {1, 1, 12327},   {1, 0, 8716},   {1, 0, 8716},    {1, 0, 8716},   {1, -1, 12327}, {1, -1, 12327},
    {1, -1, 12327},  {0, -1, 8716},   {1, -1, 12327}, {0, -1, 8716},   {0, -1, 8716},  {0, -1, 8716},  {-1, -1, 12327},
    {-1, -1, 12327}, {-1, -1, 12327}, {-1, 0, 8716},  {-1, -1, 12327},
};

// The tile itself and its eight neighbours. A car up to 32 units away on both axes stands on one
// of them, even when the tested spot lies at a tile's edge.
constexpr int8_t SEARCH_TILES[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

// Entries come in pairs per even heading, and alternating between the two gives the directions in
// between: heading 2 mixes (-1, 0) and (-1, 1). A diagonal step costs about 1.41 times a straight
// one, so the speed over the ground is the same in both. The mask lets an index run past 31 and
// wrap.
const FreeMoveStep& free_move_step(int index) { return FREE_MOVE_STEPS[index & (FREE_MOVE_STEP_COUNT - 1)]; }

ArenaBounds arena_bounds(int track_type) {
    switch (track_type) {
    case 110: return {4, 4, 59, 59};
    case 111: return {4, 4, 123, 123};
    case 115: return {4, 4, 59, 123};
    // An unlisted track type has an empty arena, so a car with a radius above 0 is blocked
    // everywhere in it.
    default: return {0, 0, 0, 0};
    }
}

// Tests the arena's walls first, then the other cars of the same ride, using square outlines. When
// the result is true, other tells the two apart: 0xFFFF means a wall, any other value is the
// sprite index of the car in the way.
bool dodgem_spot_blocked(const Vehicle* car, int x, int y, uint16_t* other) {
    if (other)
        *other = 0xFFFF;
    const ArenaBounds b = arena_bounds(car->m_TrackTypeDir >> 2);
    // The radius in map units: a half length of 128 gives 7.
    const int r = car->m_HalfLength * 30 / 512;
    const auto u16 = [](int v) { return uint16_t(v); };
    if (u16(x - r) < u16(car->m_TrackX + b.m_MinX) || u16(y - r) < u16(car->m_TrackY + b.m_MinY) ||
        u16(x + r) > u16(car->m_TrackX + b.m_MaxX) || u16(y + r) > u16(car->m_TrackY + b.m_MaxY))
        return true;
    const int tx = x >> 5;
    const int ty = y >> 5;
    for (const auto& offset : SEARCH_TILES) {
        const int sx = (tx + offset[0]) * 32;
        const int sy = (ty + offset[1]) * 32;
        if (!map_coords_valid(sx, sy))
            continue;
        // The slot count bounds the walk, so a chain of sprites that loops cannot hang the game.
        for (uint16_t i = sprite_first_on_tile(sx, sy), n = 0; i != SPRITE_INDEX_NONE && n < SPRITE_SLOT_COUNT; ++n) {
            const SpriteRecord* s = sprite_get(i);
            i = s->m_NextInTile;
            if (s->m_Kind != SPRITE_KIND_VEHICLE)
                continue;
            const Vehicle* o = vehicle_of(s);
            if (o == car || o->m_Ride != car->m_Ride)
                continue;
            // Roughly the sum of both radii: two cars with a half length of 128 block each other
            // when closer than 15 units on both axes.
            const int limit = ((car->m_HalfLength + o->m_HalfLength) / 2) * 30 / 256;
            if (std::max(std::abs(x - s->m_X), std::abs(y - s->m_Y)) < limit) {
                if (other)
                    *other = s->m_Index;
                return true;
            }
        }
    }
    return false;
}

// ---- Dodgems ----

namespace {

// A step is taken only while the budget is above this. Both step costs are smaller, so the budget
// stays positive after a step: 13962 less a diagonal 12327 leaves 1635.
constexpr int32_t STEP_BUDGET_LAST = 13961;
// Compared with 16 random bits, this gives 2850 chances in 65536, or a turn about every 23 ticks.
constexpr uint32_t TURN_CHANCE = 2849;
constexpr int STEPS_PER_CAR_MAX = 65536;

SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

// For a dodgem the low byte of m_TrackProgress is a signed count of bounce turns still to make and
// the high byte counts steps. Each setter has to keep the other half.
int8_t bounce_of(const Vehicle* car) { return int8_t(car->m_TrackProgress & 0xFF); }
uint8_t steps_of(const Vehicle* car) { return uint8_t(car->m_TrackProgress >> 8); }
void set_bounce(Vehicle* car, int8_t b) {
    car->m_TrackProgress = uint16_t((car->m_TrackProgress & 0xFF00) | uint8_t(b));
}
void set_steps(Vehicle* car, uint8_t s) { car->m_TrackProgress = uint16_t((car->m_TrackProgress & 0x00FF) | s << 8); }

// Headings run from 0 to 31 and wrap both ways: turning 0 by -2 gives 30.
void turn(Vehicle* car, int by) {
    SpriteRecord* s = sprite_of(car);
    s->m_Orientation = uint8_t((s->m_Orientation + by) & 31);
}

int32_t free_move_acceleration(const Vehicle* car) {
    // 64-bit arithmetic keeps the products and the square of the speed from overflowing before the
    // final clamp.
    const int64_t v = car->m_Velocity;
    int64_t drive = 0;
    const uint32_t flags = vehicle_entry_flags(car);
    if (flags & VEHICLE_ENTRY_FLAG_POWERED) {
        int64_t target = int64_t(car->m_TopSpeed) * 16384;
        if (car->m_UpdateFlags & VEHICLE_UPDATE_BACKWARDS)
            target = -target;
        const int64_t divisor = int64_t(car->m_TopSpeed) * car->m_Mass / 4;
        // The drive shrinks as the speed nears the target. With top speed 20, mass 100, power 50
        // and the car at rest, the target is 327680, the divisor 500 and the drive 65536. A
        // divisor of 0 gives no drive.
        drive = divisor != 0 ? int64_t(car->m_Power) * (target - v) * 2 / divisor : 0;
    }
    int64_t drag = 0;
    if (car->m_Mass != 0) {
        const int64_t q = v / 256;
        // A square part plus a linear part, both with the sign of the speed, so drag works against
        // the motion in either direction. At a speed of 327680 and mass 100 it is 2150.
        drag = ((v < 0 ? -q * q : q * q) / 32 + v / 2) / car->m_Mass;
    }
    return int32_t(std::clamp<int64_t>(drive - drag, INT32_MIN, INT32_MAX));
}

}  // namespace

void vehicle_update_dodgems(Vehicle* car) {
    const Ride* r = ride_get_used(car->m_Ride);
    const bool stopped = r && vehicle_running_state(*r) == 0;
    car->m_Velocity += car->m_Acceleration;
    // Cleared after the acceleration was added, so what the previous tick left over cannot move a
    // stopped car.
    if (stopped)
        car->m_Velocity = 0;
    const int32_t d = (car->m_Velocity / 1024) * 42;
    car->m_Acceleration = 0;
    SpriteRecord* s = sprite_of(car);
    if (!stopped) {
        // A bounce turns the car two headings on each odd tick until it is used up: 6 makes six
        // turns, 12 of the 32 headings. Random turns wait until then.
        const int8_t bounce = bounce_of(car);
        if (bounce != 0) {
            if (g_GameState.m_Park.m_ScenarioTicks & 1) {
                set_bounce(car, int8_t(bounce < 0 ? bounce + 1 : bounce - 1));
                turn(car, bounce < 0 ? -2 : 2);
            }
        } else if ((game_random() & 0xFFFF) <= TURN_CHANCE) {
            // Bit 6 of the step count flips after every 64 steps, so the random turns change sides
            // now and then.
            turn(car, (steps_of(car) & 0x40) ? -2 : 2);
        }
    }
    int x = s->m_X;
    int y = s->m_Y;
    // A push received earlier moves the car by both steps of its pair at once. It is cleared
    // before the test, so a push into a blocked spot is dropped rather than kept for later.
    if (car->m_BumpState != 0) {
        const int p = car->m_BumpState & 30;
        car->m_BumpState = 0;
        const int nx = x + free_move_step(p).m_Dx + free_move_step(p + 1).m_Dx;
        const int ny = y + free_move_step(p).m_Dy + free_move_step(p + 1).m_Dy;
        if (!dodgem_spot_blocked(car, nx, ny, nullptr)) {
            x = nx;
            y = ny;
        }
    }
    car->m_RemainingDistance += d;
    // Kept because a hit zeroes the velocity before the push is decided.
    const int32_t speed_before = car->m_Velocity;
    for (int n = 0; car->m_RemainingDistance > STEP_BUDGET_LAST && n < STEPS_PER_CAR_MAX; ++n) {
        const int direction = s->m_Orientation & 30;
        // The parity of the step count picks the entry of the pair, the second one on even counts.
        const FreeMoveStep& step = free_move_step(direction | ((steps_of(car) & 1) ^ 1));
        set_steps(car, uint8_t(steps_of(car) + 1));
        const int nx = x + step.m_Dx;
        const int ny = y + step.m_Dy;
        uint16_t other = 0xFFFF;
        if (dodgem_spot_blocked(car, nx, ny, &other)) {
            car->m_RemainingDistance = 0;
            car->m_Velocity = 0;
            // A wall turns the car far round, 12 headings, while another car turns it by only two;
            // the side is random in both cases.
            if (other == 0xFFFF)
                set_bounce(car, int8_t((game_random() & (1u << 29)) ? -6 : 6));
            else
                set_bounce(car, int8_t((game_random() & (1u << 22)) ? -1 : 1));
            if (speed_before >= DODGEM_PUSH_SPEED) {
                // Setting bit 0 keeps the push nonzero even for heading 0, since 0 means no push.
                // Flipping bit 4 reverses it: heading 5 moves the car that was hit by (-2, 2) and
                // this one by (2, -2).
                const uint8_t push = uint8_t(s->m_Orientation | 1);
                Vehicle* hit = vehicle_get(other);
                if (hit && hit->m_Ride == car->m_Ride)
                    hit->m_BumpState = push;
                car->m_BumpState = uint8_t(push ^ 16);
            }
            break;
        }
        // Reached only for a free spot, so a blocked car stays where its last good step ended.
        x = nx;
        y = ny;
        car->m_RemainingDistance -= step.m_Cost;
    }
    sprite_move(s, x, y, s->m_Z);
    invalidate_entity(s);
    car->m_Acceleration = free_move_acceleration(car);
}

void vehicle_update_dodgems_status(Vehicle* car) {
    const Ride* r = ride_get_used(car->m_Ride);
    if (!r || !(r->m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING)) {
        car->m_AnimationFrame = 0;
        car->m_Velocity = 0;
        vehicle_set_status(car, VEHICLE_STATUS_UNLOADING);
        // The sub-state counted the run's ticks; unloading starts from 0 (from another value
        // it never opened the restraints nor ended, and the dodgems took nobody again).
        car->m_SubState = 0;
        return;
    }
    if (vehicle_entry_flags(car) & VEHICLE_ENTRY_FLAG_DRIVE_FRAME)
        car->m_AnimationFrame = 1;
    vehicle_update_dodgems(car);
    // The sub-state counts ticks, and the lap count goes up each time it wraps round to 0.
    if (++car->m_SubState == 0)
        ++car->m_LapCount;
}

// ---- Hire boats ----

namespace {

// Measured as the sum of both axis distances to the middle of the target tile, so a new target is
// chosen shortly before the boat gets there.
constexpr int BOAT_NEAR_TARGET = 12;
constexpr int MAP_TILES = 256;
constexpr int TILE_ELEMENTS_MAX = 4096;

// Tile steps of directions 0 to 3 (-x, +y, +x, -y).
constexpr int8_t TILE_STEP[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Boats use the same two bytes differently from dodgems: the low one is the wanted heading, the
// high one a step counter that also paces the turning.
uint8_t boat_wanted(const Vehicle* car) { return uint8_t(car->m_TrackProgress & 0xFF); }
uint8_t boat_counter(const Vehicle* car) { return uint8_t(car->m_TrackProgress >> 8); }
void set_boat_wanted(Vehicle* car, uint8_t d) { car->m_TrackProgress = uint16_t((car->m_TrackProgress & 0xFF00) | d); }
void set_boat_counter(Vehicle* car, uint8_t c) {
    car->m_TrackProgress = uint16_t((car->m_TrackProgress & 0x00FF) | c << 8);
}

int clamp_tile(int t) { return std::clamp(t, 0, MAP_TILES - 1); }
// Packs x into the low byte and y into the high one: tile (3, 5) becomes 0x0503. Clamping keeps a
// neighbour outside the map from spilling into the other byte.
uint16_t tile_word(int tx, int ty) { return uint16_t(clamp_tile(tx) + MAP_TILES * clamp_tile(ty)); }

// The quarter the boat faces (0 -x, 1 +y, 2 +x, 3 -y).
int facing(const Vehicle* car) { return ((reinterpret_cast<const SpriteRecord*>(car)->m_Orientation + 4) >> 3) & 3; }

bool open_at_tile(const Vehicle* car, int tx, int ty) { return boat_tile_is_open_water(car, tx * 32, ty * 32); }

// The target tile chosen as if the boat faced `quarter`.
void choose_facing(Vehicle* car, int quarter) {
    SpriteRecord* s = sprite_of(car);
    const uint8_t kept = s->m_Orientation;
    // boat_choose_next_tile reads the facing from the sprite, so the heading is swapped for the
    // call and put back afterwards; the boat itself does not turn here.
    s->m_Orientation = uint8_t(quarter * 8);
    boat_choose_next_tile(car);
    s->m_Orientation = kept;
}

// The octant (0 -x, 1 -x +y, 2 +y, ... 7 -x -y) towards (dx, dy), as a heading.
uint8_t heading_towards(int dx, int dy) {
    // A direction counts as straight when one axis is more than four times the other. For (-20, 4)
    // the result is heading 0, for (-20, 6) it is the diagonal heading 4.
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    int octant;
    if (ay * 4 < ax)
        octant = dx < 0 ? 0 : 4;
    else if (ax * 4 < ay)
        octant = dy > 0 ? 2 : 6;
    else if (dx < 0)
        octant = dy > 0 ? 1 : 7;
    else
        octant = dy > 0 ? 3 : 5;
    return uint8_t(octant * 4);
}

// The boat at the return tile: lines up with the tile's centre line, then takes the track.
// True once it is on the track (or cannot be and stops); false while it still lines up.
bool boat_return(Vehicle* car, const Ride& r, int& x, int& y) {
    const int direction = r.m_BoatReturnDirection & 3;
    // Directions 1 and 3 run along y, so x is the axis to centre, and the other way round. As a
    // reference it moves the caller's position: an x of 70 goes one unit per call towards 80.
    int& along = (direction & 1) ? x : y;
    const int centre = (along & ~31) + 16;
    if (along != centre) {
        along += along < centre ? 1 : -1;
        car->m_RemainingDistance -= free_move_step(0).m_Cost;
        return false;
    }
    const int tx = r.m_BoatReturnPosition & 0xFF;
    const int ty = r.m_BoatReturnPosition >> 8;
    TileElement* e = map_coords_valid(tx * 32, ty * 32) ? map_get_first_element_at(tx * 32, ty * 32) : nullptr;
    for (int n = 0; e && n < TILE_ELEMENTS_MAX; ++n) {
        // The element must belong to this ride and lie at the boat's height, since other track can
        // share the tile.
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == car->m_Ride &&
            tile_element_get_base(e) * 8 == car->m_TrackZ) {
            car->m_TrackX = uint16_t(tx * 32);
            car->m_TrackY = uint16_t(ty * 32);
            // From here the field holds track type and direction again instead of a target tile,
            // and the progress is cleared of the boat's heading and counter.
            car->m_TrackTypeDir = uint16_t(track_element_get_type(e) * 4 + direction);
            car->m_TrackProgress = 0;
            vehicle_set_status(car, VEHICLE_STATUS_TRAVELLING);
            return true;
        }
        e = tile_element_is_last(e) ? nullptr : map_next_element(e);
    }
    // No track to take at the boat's height: it waits there.
    car->m_RemainingDistance = 0;
    return true;
}

}  // namespace

bool boat_tile_is_open_water(const Vehicle* car, int x, int y) {
    if (!map_coords_valid(x, y))
        return false;
    // Heights are compared in units of 8. For a track height of 112, h is 14: the water level must
    // be 7, and anything else on the tile must start at 16 or higher or end at 12 or lower.
    const int h = car->m_TrackZ / 8;
    TileElement* e = map_get_first_element_at(x, y);
    for (int n = 0; e && n < TILE_ELEMENTS_MAX; ++n) {
        const bool fits = tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE
                              ? surface_element_get_water_level(e) * 2 == h
                              : tile_element_get_base(e) - 2 >= h || tile_element_get_clearance(e) + 2 <= h;
        if (!fits)
            return false;
        e = tile_element_is_last(e) ? nullptr : map_next_element(e);
    }
    return true;
}

void boat_choose_next_tile(Vehicle* car) {
    const Ride* r = ride_get_used(car->m_Ride);
    const int bx = car->m_TrackX / 32;
    const int by = car->m_TrackY / 32;
    if (r) {
        const int rd = r->m_BoatReturnDirection & 3;
        const int rx = r->m_BoatReturnPosition & 0xFF;
        const int ry = r->m_BoatReturnPosition >> 8;
        // One step before the return tile the boat heads straight for it, with no random choice.
        // Sub-state 1 is what later allows vehicle_update_boat to enter that tile although it is
        // not open water.
        if (bx + TILE_STEP[rd][0] == rx && by + TILE_STEP[rd][1] == ry) {
            car->m_SubState = 1;
            car->m_TrackTypeDir = tile_word(rx, ry);
            return;
        }
    }
    car->m_SubState = 0;
    const uint32_t random = game_random();
    int g = int(random & 3);
    const RideObject* o = ride_object_record(car->m_RideObject);
    const bool late = o && (o->Flags() & RIDE_OBJECT_FLAG_BOATS_RETURN_LATE);
    // About half of the choices steer for home. Objects with the late flag do so only once the
    // lost timer has reached BOAT_RETURN_TICKS.
    if (r && (random & 0x8000) && (!late || car->m_LostTimer >= BOAT_RETURN_TICKS)) {
        // Towards the approach tile, one step before the return tile.
        const int rd = r->m_BoatReturnDirection & 3;
        const int dx = (r->m_BoatReturnPosition & 0xFF) - TILE_STEP[rd][0] - bx;
        const int dy = (r->m_BoatReturnPosition >> 8) - TILE_STEP[rd][1] - by;
        if (std::abs(dx) > std::abs(dy))
            g = dx < 0 ? 0 : 2;
        else
            g = dy > 0 ? 1 : 3;
    }
    // Turning back is the last resort, so this direction is left out of the search even when it is
    // the preferred one.
    const int behind = (facing(car) + 2) & 3;
    int chosen = -1;
    for (int d : {g, (g + 1) & 3, (g + 3) & 3}) {
        if (d != behind && open_at_tile(car, bx + TILE_STEP[d][0], by + TILE_STEP[d][1])) {
            chosen = d;
            break;
        }
    }
    // If the preferred direction was the one behind, its opposite is straight ahead and still
    // untried. Going back is accepted without testing for water, so a target is found in any case.
    if (chosen < 0) {
        const int opposite = (g + 2) & 3;
        chosen = opposite != behind && open_at_tile(car, bx + TILE_STEP[opposite][0], by + TILE_STEP[opposite][1])
                     ? opposite
                     : behind;
    }
    car->m_TrackTypeDir = tile_word(bx + TILE_STEP[chosen][0], by + TILE_STEP[chosen][1]);
}

void vehicle_update_boat(Vehicle* car) {
    car->m_Velocity += car->m_Acceleration;
    const int32_t d = (car->m_Velocity / 1024) * 42;
    if (vehicle_entry_flags(car) & (VEHICLE_ENTRY_FLAG_ANIMATED | VEHICLE_ENTRY_FLAG_ANIMATED_UNCOUNTED))
        vehicle_update_animation(car, car->m_Velocity);
    car->m_Acceleration = 0;
    car->m_RemainingDistance += d;
    const Ride* r = ride_get_used(car->m_Ride);
    SpriteRecord* s = sprite_of(car);
    int x = s->m_X;
    int y = s->m_Y;
    for (int n = 0; car->m_RemainingDistance > STEP_BUDGET_LAST && n < STEPS_PER_CAR_MAX; ++n) {
        const int tx = (car->m_TrackTypeDir & 0xFF) * 32 + 16;
        const int ty = (car->m_TrackTypeDir >> 8) * 32 + 16;
        // Worked out anew at each step, because the octant towards the target changes as the boat
        // moves.
        set_boat_wanted(car, heading_towards(tx - x, ty - y));
        set_boat_counter(car, uint8_t(boat_counter(car) + 1));
        if (std::abs(tx - x) + std::abs(ty - y) <= BOAT_NEAR_TARGET)
            boat_choose_next_tile(car);
        const uint8_t wanted = boat_wanted(car);
        // Far from the wanted heading, the counter lets the boat turn on two steps out of four,
        // which gives a wide curve. Once close, it is set back by one after a turn, so the next
        // step turns again and the boat lines up quickly.
        if (!(boat_counter(car) & 2) && (s->m_Orientation & 31) != wanted) {
            // A difference below 16 is shorter in the positive direction; exactly half a circle
            // turns the negative way.
            const int relative = (wanted - s->m_Orientation) & 31;
            turn(car, relative < 16 ? 2 : -2);
            const int left = (wanted - s->m_Orientation) & 31;
            if (left > 24 || left < 7)
                set_boat_counter(car, uint8_t(boat_counter(car) - 1));
        }
        const bool straight = (s->m_Orientation & 31) == wanted;
        const FreeMoveStep& step = free_move_step((s->m_Orientation & 30) | (boat_counter(car) & 1));
        const int nx = x + step.m_Dx;
        const int ny = y + step.m_Dy;
        if (vehicle_check_collision(car, nx, ny, s->m_Z, 0xFFFF, nullptr)) {
            car->m_RemainingDistance = 0;
            // A boat still turning keeps its target and tries again next tick. One already lined
            // up picks a tile as if it faced backwards, which rules out the direction of the
            // obstacle.
            if (straight)
                choose_facing(car, (facing(car) + 2) & 3);
            break;
        }
        // Water is tested only when the step enters another tile than the one recorded in m_TrackX
        // and m_TrackY.
        if ((nx >> 5) != (car->m_TrackX >> 5) || (ny >> 5) != (car->m_TrackY >> 5)) {
            if (!boat_tile_is_open_water(car, nx, ny)) {
                const uint16_t there = uint16_t((nx >> 5) + MAP_TILES * (ny >> 5));
                if (r && car->m_SubState == 1 && there == r->m_BoatReturnPosition) {
                    if (boat_return(car, *r, x, y))
                        break;
                    // The return moved x or y itself and paid for it, so the step to nx, ny is
                    // skipped while the boat lines up.
                    continue;
                }
                car->m_RemainingDistance = 0;
                if (straight)
                    boat_choose_next_tile(car);
                break;
            }
            car->m_TrackX = uint16_t(nx & ~31);
            car->m_TrackY = uint16_t(ny & ~31);
        }
        x = nx;
        y = ny;
        car->m_RemainingDistance -= step.m_Cost;
    }
    sprite_move(s, x, y, s->m_Z);
    invalidate_entity(s);
    car->m_Acceleration = free_move_acceleration(car);
}

void vehicle_update_boat_status(Vehicle* car) {
    train_check_lost(car);
    vehicle_update_boat(car);
}
