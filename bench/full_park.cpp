/*
 * Fills the element store, the sprite pool and the guest trail store in turn, after resetting the
 * game state they belong to. The command guard is set up before the other resets and stays in
 * scope until the build returns.
 */
#include "bench/full_park.h"

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride.h"

int32_t bench_refuse_command(int, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*, int32_t*) {
    return 0;
}

void bench_full_park_build() {
    game_state_clear();
    const GameCommandIssuerGuard commands(bench_refuse_command);
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    finance_reset();
    guest_trails_restart();
    research_list_set_empty();
    // Walls on every tile, layer by layer, until the store is nearly full.
    for (int z = 2; z < 200 && g_TileGrid.m_End + 1024 < g_TileGrid.m_Capacity; z += 2) {
        for (int y = 0; y < 256 * 32 && g_TileGrid.m_End + 1024 < g_TileGrid.m_Capacity; y += 32)
            for (int x = 0; x < 256 * 32; x += 32) {
                TileElement* e = map_insert_element(x, y, z, 0x1);
                if (e)
                    tile_element_set_kind(e, TILE_ELEMENT_KIND_WALL);
            }
        map_defragment_elements();
    }
    sprite_pool_extend();
    // Runs until sprite_allocate returns null, so the pool's size sets the count.
    for (int i = 0; SpriteRecord* s = sprite_allocate(0); ++i) {
        s->m_Kind = SPRITE_KIND_LITTER;
        sprite_move_to_list(s, SPRITE_LIST_LITTER);
        // Rows of 4000 pieces, 32 units apart: i = 4001 lands at (65, 96).
        sprite_move(s, 64 + (i % 4000), 64 + (i / 4000) * 32, 16);
    }
    // Touches one byte in 97, storing the offset's low byte: offset 291 gets 35.
    for (uint32_t i = 0; i < GUEST_TRAIL_STORE_BYTES; i += 97)
        guest_trail_store()[i] = uint8_t(i);
}
