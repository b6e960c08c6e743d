// Free-moving cars: the arena test dodgems start and move by.
#include "game/rides/vehicle_free_move.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"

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
