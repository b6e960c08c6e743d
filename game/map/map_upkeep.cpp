// Tile upkeep.
#include "game/map/map_upkeep.h"

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/misc_sprites.h"
#include "game/map/plugin.h"
#include "game/map/small_scenery.h"

namespace {

// The grass byte packs three values: the length in bits 0-2, a toggle in bit 3 and a visit counter
// in bits 4-7. Adding GRASS_COUNTER_STEP therefore counts a visit without touching the length.
constexpr int GRASS_LENGTH_MASK = 0x07;
constexpr int GRASS_TOGGLE = 0x08;
constexpr int GRASS_COUNTER_STEP = 0x10;
constexpr int GRASS_COUNTER_LAST = 0xF0;
constexpr uint32_t GRASS_RANDOM_COUNTER = 0x70;
constexpr int GRASS_REACH = 2;        // an element this far above the land (height units) mows it
constexpr int GRASS_REACH_STEEP = 4;  // on a steep slope
constexpr int SLOPE_STEEP = 0x10;
constexpr uint16_t ADDITION_JETS_A = 0x10;
constexpr uint16_t ADDITION_JETS_B = 0x20;

void mow(int x, int y, TileElement* surface) {
    if ((surface_element_get_grass(surface) & GRASS_LENGTH_MASK) == GRASS_LENGTH_MOWN)
        return;
    surface_element_set_grass(surface, GRASS_LENGTH_MOWN);
    invalidate_tile(x, y);
}

void update_grass(int x, int y, TileElement* surface) {
    if (surface_element_get_style(surface) != 0)
        return;
    const int base = tile_element_get_base(surface);
    // Water levels count 16 world units and bases count 8, hence the doubling: level 7 covers a
    // base of 12 because 14 > 12.
    if (surface_element_get_water_level(surface) * 2 > base) {
        surface_element_set_grass(surface, GRASS_LENGTH_MOWN);
        invalidate_tile(x, y);
        return;
    }
    if (!land_is_owned(x, y)) {
        mow(x, y, surface);
        return;
    }
    const int reach = base + ((surface_element_get_slope(surface) & SLOPE_STEEP) ? GRASS_REACH_STEEP : GRASS_REACH);
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE || kind == TILE_ELEMENT_KIND_WALL)
            continue;
        // An element counts when it ends above the land and starts within reach of it. With flat
        // land at base 14 the reach is 16, so a path at base 16 keeps the grass mown and one at 17
        // lets it grow.
        if (tile_element_get_clearance(e) > base && tile_element_get_base(e) <= reach) {
            mow(x, y, surface);
            return;
        }
    }
    const int old = surface_element_get_grass(surface);
    int grass = (old + GRASS_COUNTER_STEP) & 0xFF;
    // The length grows on every second wrap of the counter. 0xF2 wraps to 0x02 and the toggle
    // makes it 0x0A, with a random counter of 0-7; 0xFA later wraps to 0x0A, the toggle clears and
    // length 2 becomes 3. One step thus takes 25 to 32 visits.
    if (old >= GRASS_COUNTER_LAST) {
        grass ^= GRASS_TOGGLE;
        if (grass & GRASS_TOGGLE) {
            grass = (grass & 0x0F) | int(game_random() & GRASS_RANDOM_COUNTER);
        } else if ((grass & GRASS_LENGTH_MASK) < GRASS_LENGTH_MAX) {
            ++grass;
            invalidate_tile(x, y);
        }
    }
    surface_element_set_grass(surface, grass);
}

uint16_t addition_flags(const TileElement* path) {
    const int addition = path_element_get_addition(path);
    if (addition == 0 || path_element_is_addition_ghost(path))
        return 0;
    // Addition numbers start at 1 and plugin slots at 0. A missing or too short record counts as
    // having no flags.
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_PATH_ADDITION, addition - 1);
    if (data == nullptr ||
        plugin_slot_length(OBJECT_TYPE_PATH_ADDITION, addition - 1) < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return 0;
    return read_le16(data + PATH_ADDITION_FLAGS);
}

}  // namespace

void map_upkeep_tile_of(uint16_t counter, int* column, int* row) {
    int c = 0;
    int r = 0;
    for (int i = 0; i < 8; ++i) {
        // Low counter bits land in high tile bits: counter 1 gives column 128, 2 gives row 128, 3
        // gives both and 4 gives column 64.
        c |= ((counter >> (2 * i)) & 1) << (7 - i);
        r |= ((counter >> (2 * i + 1)) & 1) << (7 - i);
    }
    *column = c;
    *row = r;
}

void map_update_tile(int x, int y) {
    TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr)
        return;
    update_grass(x, y, surface);
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        switch (tile_element_get_kind(e)) {
        case TILE_ELEMENT_KIND_PATH: {
            const uint16_t flags = addition_flags(e);
            if (flags & ADDITION_JETS_A)
                fountain_start_jets_a(x, y, e);
            else if (flags & ADDITION_JETS_B)
                fountain_start_jets_b(x, y, e);
            break;
        }
        case TILE_ELEMENT_KIND_SMALL_SCENERY: small_scenery_age_tick(x, y, e); break;
        default: break;
        }
    }
}

void map_update_tiles_step() {
    if (editor_mode_active())
        return;
    uint16_t& counter = g_GameState.m_Park.m_Map.m_TileUpdateCounter;
    for (int i = 0; i < MAP_UPKEEP_TILES_PER_TICK; ++i) {
        int column = 0;
        int row = 0;
        map_upkeep_tile_of(counter, &column, &row);
        map_update_tile(column * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
        // The 16-bit counter wraps from 65535 to 0 by itself, which starts the next round; a tile
        // comes up about every 1,524 ticks.
        ++counter;
    }
}
