// Free-moving cars: the arena test dodgems start and move by.
#include "game/rides/vehicle_free_move.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"

namespace {

constexpr FreeMoveStep FREE_MOVE_STEPS[FREE_MOVE_STEP_COUNT] = {
    {-1, 0, 8716},   {-1, 0, 8716},   {-1, 0, 8716},  {-1, 1, 12327},  {-1, 1, 12327}, {-1, 1, 12327}, {0, 1, 8716},
    {-1, 1, 12327},  {0, 1, 8716},    {0, 1, 8716},   {0, 1, 8716},    {1, 1, 12327},  {1, 1, 12327},  {1, 1, 12327},
    {1, 0, 8716},    {1, 1, 12327},   {1, 0, 8716},   {1, 0, 8716},    {1, 0, 8716},   {1, -1, 12327}, {1, -1, 12327},
    {1, -1, 12327},  {0, -1, 8716},   {1, -1, 12327}, {0, -1, 8716},   {0, -1, 8716},  {0, -1, 8716},  {-1, -1, 12327},
    {-1, -1, 12327}, {-1, -1, 12327}, {-1, 0, 8716},  {-1, -1, 12327},
};

constexpr int8_t SEARCH_TILES[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

const FreeMoveStep& free_move_step(int index) { return FREE_MOVE_STEPS[index & (FREE_MOVE_STEP_COUNT - 1)]; }

ArenaBounds arena_bounds(int track_type) {
    switch (track_type) {
    case 110: return {4, 4, 59, 59};
    case 111: return {4, 4, 123, 123};
    case 115: return {4, 4, 59, 123};
    default: return {0, 0, 0, 0};
    }
}

bool dodgem_spot_blocked(const Vehicle* car, int x, int y, uint16_t* other) {
    if (other)
        *other = 0xFFFF;
    const ArenaBounds b = arena_bounds(car->m_TrackTypeDir >> 2);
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
        for (uint16_t i = sprite_first_on_tile(sx, sy), n = 0; i != SPRITE_INDEX_NONE && n < SPRITE_SLOT_COUNT; ++n) {
            const SpriteRecord* s = sprite_get(i);
            i = s->m_NextInTile;
            if (s->m_Kind != SPRITE_KIND_VEHICLE)
                continue;
            const Vehicle* o = vehicle_of(s);
            if (o == car || o->m_Ride != car->m_Ride)
                continue;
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

constexpr int32_t STEP_BUDGET_LAST = 13961;
constexpr uint32_t TURN_CHANCE = 2849;
constexpr int STEPS_PER_CAR_MAX = 65536;

SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

int8_t bounce_of(const Vehicle* car) { return int8_t(car->m_TrackProgress & 0xFF); }
uint8_t steps_of(const Vehicle* car) { return uint8_t(car->m_TrackProgress >> 8); }
void set_bounce(Vehicle* car, int8_t b) {
    car->m_TrackProgress = uint16_t((car->m_TrackProgress & 0xFF00) | uint8_t(b));
}
void set_steps(Vehicle* car, uint8_t s) { car->m_TrackProgress = uint16_t((car->m_TrackProgress & 0x00FF) | s << 8); }

void turn(Vehicle* car, int by) {
    SpriteRecord* s = sprite_of(car);
    s->m_Orientation = uint8_t((s->m_Orientation + by) & 31);
}

int32_t free_move_acceleration(const Vehicle* car) {
    const int64_t v = car->m_Velocity;
    int64_t drive = 0;
    const uint32_t flags = vehicle_entry_flags(car);
    if (flags & VEHICLE_ENTRY_FLAG_POWERED) {
        int64_t target = int64_t(car->m_TopSpeed) * 16384;
        if (car->m_UpdateFlags & VEHICLE_UPDATE_BACKWARDS)
            target = -target;
        const int64_t divisor = int64_t(car->m_TopSpeed) * car->m_Mass / 4;
        drive = divisor != 0 ? int64_t(car->m_Power) * (target - v) * 2 / divisor : 0;
    }
    int64_t drag = 0;
    if (car->m_Mass != 0) {
        const int64_t q = v / 256;
        drag = ((v < 0 ? -q * q : q * q) / 32 + v / 2) / car->m_Mass;
    }
    return int32_t(std::clamp<int64_t>(drive - drag, INT32_MIN, INT32_MAX));
}

}  // namespace

void vehicle_update_dodgems(Vehicle* car) {
    const Ride* r = ride_get_used(car->m_Ride);
    const bool stopped = r && vehicle_running_state(*r) == 0;
    car->m_Velocity += car->m_Acceleration;
    if (stopped)
        car->m_Velocity = 0;
    const int32_t d = (car->m_Velocity / 1024) * 42;
    car->m_Acceleration = 0;
    SpriteRecord* s = sprite_of(car);
    if (!stopped) {
        const int8_t bounce = bounce_of(car);
        if (bounce != 0) {
            if (g_GameState.m_Park.m_ScenarioTicks & 1) {
                set_bounce(car, int8_t(bounce < 0 ? bounce + 1 : bounce - 1));
                turn(car, bounce < 0 ? -2 : 2);
            }
        } else if ((game_random() & 0xFFFF) <= TURN_CHANCE) {
            turn(car, (steps_of(car) & 0x40) ? -2 : 2);
        }
    }
    int x = s->m_X;
    int y = s->m_Y;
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
    const int32_t speed_before = car->m_Velocity;
    for (int n = 0; car->m_RemainingDistance > STEP_BUDGET_LAST && n < STEPS_PER_CAR_MAX; ++n) {
        const int direction = s->m_Orientation & 30;
        const FreeMoveStep& step = free_move_step(direction | ((steps_of(car) & 1) ^ 1));
        set_steps(car, uint8_t(steps_of(car) + 1));
        const int nx = x + step.m_Dx;
        const int ny = y + step.m_Dy;
        uint16_t other = 0xFFFF;
        if (dodgem_spot_blocked(car, nx, ny, &other)) {
            car->m_RemainingDistance = 0;
            car->m_Velocity = 0;
            if (other == 0xFFFF)
                set_bounce(car, int8_t((game_random() & (1u << 29)) ? -6 : 6));
            else
                set_bounce(car, int8_t((game_random() & (1u << 22)) ? -1 : 1));
            if (speed_before >= DODGEM_PUSH_SPEED) {
                const uint8_t push = uint8_t(s->m_Orientation | 1);
                Vehicle* hit = vehicle_get(other);
                if (hit && hit->m_Ride == car->m_Ride)
                    hit->m_BumpState = push;
                car->m_BumpState = uint8_t(push ^ 16);
            }
            break;
        }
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
        return;
    }
    if (vehicle_entry_flags(car) & VEHICLE_ENTRY_FLAG_DRIVE_FRAME)
        car->m_AnimationFrame = 1;
    vehicle_update_dodgems(car);
    if (++car->m_SubState == 0)
        ++car->m_LapCount;
}
