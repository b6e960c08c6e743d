// The scenery work of one game tick on a full 256 x 256 park: the tile upkeep (43 tiles:
// grass, path fountains, ageing trees) and the effect update (1,000 puffs, crash debris,
// explosions, splashes, balloons and ducks, plus the jets the fountains start), each
// beside a plain walk of the same 43 tiles and the same 1,000 sprite records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/map_upkeep.h"
#include "game/map/misc_sprites.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/small_scenery.h"

namespace {

constexpr int LAND = 14;
constexpr int WATER_LEVEL = 9;  // 144 units: over the land at 112
constexpr int LAKE_FIRST = 100;
constexpr int LAKE_LAST = 139;
constexpr int FOUNTAIN_BLOCK = 16;  // a row of fountains in every 16 x 16 block of tiles
constexpr int FOUNTAINS_IN_A_ROW = 4;
constexpr int TREE_STEP = 3;  // a tree on every third tile of a diagonal
constexpr int EFFECTS = 1000;
constexpr int TOP_UP_TICKS = 4;

// The mix of the 1,000 effects, kept by topping up what expired.
struct MixEntry {
    MiscSpriteType m_Type;
    int m_Count;
};
constexpr MixEntry MIX[] = {
    {MISC_SPRITE_RISING_PUFF, 150}, {MISC_SPRITE_CRASH_PARTICLE, 150},  {MISC_SPRITE_EXPLOSION_CLOUD, 100},
    {MISC_SPRITE_SPLASH, 100},      {MISC_SPRITE_EXPLOSION_FLARE, 100}, {MISC_SPRITE_BALLOON, 200},
    {MISC_SPRITE_DUCK, 200},
};
constexpr int mix_total() {
    int n = 0;
    for (const MixEntry& m : MIX)
        n += m.m_Count;
    return n;
}
static_assert(mix_total() == EFFECTS);

uint32_t s_Lcg = 1;
int next_in(int n) {
    s_Lcg = s_Lcg * 1664525u + 1013904223u;
    return int((s_Lcg >> 8) % uint32_t(n));
}

void install(int type, uint32_t length, void (*fill)(uint8_t*)) {
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    fill(data);
    ObjectHeader header;
    header.m_Flags = uint8_t(type);
    plugin_install_in_slot(type, 0, data, length, header);
}

bool is_fountain(int col, int row) { return row % FOUNTAIN_BLOCK == 1 && col % FOUNTAIN_BLOCK < FOUNTAINS_IN_A_ROW; }
bool is_tree_tile(int col, int row) { return (col + row) % TREE_STEP == 0; }
bool is_lake(int col, int row) {
    return col >= LAKE_FIRST && col <= LAKE_LAST && row >= LAKE_FIRST && row <= LAKE_LAST;
}

// Every tile an owned grass surface; short rows of jumping fountains on paths, one row in
// every 16 x 16 block (1,024 fountains); trees that need water; a lake in the middle. Runs in tile order, as a loaded
// park holds them.
void lay_park() {
    game_state_clear();
    plugin_data_init();
    game_mode_set_editor_flags(0);
    map_init();
    map_set_size(MAP_SIZE_MAX);
    sprite_pool_reset();
    install(OBJECT_TYPE_PATH_ADDITION, OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION],
            [](uint8_t* d) { write_le16(d + PATH_ADDITION_FLAGS, 0x10); });
    install(OBJECT_TYPE_SMALL_SCENERY, OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY], [](uint8_t* d) {
        write_le32(d + SMALL_SCENERY_FLAGS, SMALL_SCENERY_FLAG_NEEDS_WATER | SMALL_SCENERY_FLAG_WITHERS);
        d[SMALL_SCENERY_HEIGHT] = 40;
    });
    TileElement* store = g_GameState.m_Elements;
    std::memset(store, 0, MAP_ELEMENT_STORE_BYTES);
    uint32_t w = 0;
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        const int col = t % MAP_TILE_COLUMNS;
        const int row = t / MAP_TILE_COLUMNS;
        const bool inside = col > 0 && row > 0 && col < MAP_TILE_COLUMNS - 1 && row < MAP_TILE_COLUMNS - 1;
        TileElement* last = &store[w];
        TileElement& s = store[w++];
        tile_element_set_base(&s, LAND);
        tile_element_set_clearance(&s, LAND);
        surface_element_set_grass(&s, uint8_t(t & 0xF7));
        if (inside)
            surface_element_set_ownership(&s, OWNERSHIP_OWNED);
        if (inside && is_lake(col, row)) {
            surface_element_set_water_level(&s, WATER_LEVEL);
        } else if (inside && is_fountain(col, row)) {
            TileElement& p = store[w++];
            tile_element_set_kind(&p, TILE_ELEMENT_KIND_PATH);
            tile_element_set_base(&p, LAND);
            tile_element_set_clearance(&p, LAND + 4);
            tile_element_set_quarters(&p, 0x0F);
            path_element_set_edges(&p, 0x0A);
            path_element_set_ride(&p, 255);
            path_element_set_addition(&p, 1);
            last = &p;
        } else if (inside && is_tree_tile(col, row)) {
            TileElement& tree = store[w++];
            tile_element_set_kind(&tree, TILE_ELEMENT_KIND_SMALL_SCENERY);
            tile_element_set_base(&tree, LAND);
            tile_element_set_clearance(&tree, LAND + 5);
            tile_element_set_quarters(&tree, 0x0F);
            small_scenery_element_set_slot(&tree, 0);
            small_scenery_element_set_age(&tree, t & 0xFF);
            last = &tree;
        }
        tile_element_set_last(last, true);
    }
    map_rebuild_tile_pointers();
    s_Lcg = 1;
}

// A world point inside the map's border.
int inland() { return MAP_TILE_SIZE + next_in((MAP_TILE_COLUMNS - 2) * MAP_TILE_SIZE); }
int on_lake() { return LAKE_FIRST * MAP_TILE_SIZE + 16 + next_in((LAKE_LAST - LAKE_FIRST) * MAP_TILE_SIZE); }

// Counter-driven effects start part way through their lives so that they do not all end on
// the same tick.
void age(SpriteRecord* s, int first, int end) {
    if (s != nullptr)
        misc_set_field_u16(*s, MISC_FIELD_ANIMATION, uint16_t(first + next_in(end - first)));
}

void create(MiscSpriteType type) {
    const int ground = LAND * 8;
    switch (type) {
    case MISC_SPRITE_RISING_PUFF:
        age(misc_create_rising_puff(inland(), inland(), ground + next_in(64)), 256, 3584);
        break;
    case MISC_SPRITE_CRASH_PARTICLE: misc_create_crash_particle(inland(), inland(), ground + 64, 3, 5); break;
    case MISC_SPRITE_EXPLOSION_CLOUD: age(misc_create_explosion_cloud(inland(), inland(), ground), 0, 9 * 512); break;
    case MISC_SPRITE_SPLASH: age(misc_create_crash_splash(on_lake(), on_lake(), WATER_LEVEL * 16), 0, 7 * 1024); break;
    case MISC_SPRITE_EXPLOSION_FLARE: age(misc_create_explosion_flare(inland(), inland(), ground), 0, 31 * 256); break;
    case MISC_SPRITE_BALLOON:
        misc_create_balloon(inland(), inland(), ground + next_in(1800), false, next_in(32));
        break;
    case MISC_SPRITE_DUCK: {
        // Put straight on the lake, swimming.
        SpriteRecord* duck = misc_create_duck(on_lake(), on_lake());
        if (duck != nullptr) {
            sprite_move(duck, on_lake(), on_lake(), WATER_LEVEL * 16);
            misc_set_field_u8(*duck, MISC_FIELD_DUCK_STATE, DUCK_STATE_SWIMMING);
            misc_set_field_u16(*duck, MISC_FIELD_DUCK_FRAME, 0);
        }
        break;
    }
    default: break;
    }
}

// Makes up the mix again: what expired since is created anew.
void top_up() {
    int have[MISC_SPRITE_TYPE_COUNT] = {};
    for (uint16_t i = sprite_list_head(SPRITE_LIST_EFFECTS); i != SPRITE_INDEX_NONE; i = sprite_get(i)->m_Next)
        ++have[sprite_get(i)->m_Subtype % MISC_SPRITE_TYPE_COUNT];
    for (const MixEntry& m : MIX)
        for (int n = have[m.m_Type]; n < m.m_Count; ++n)
            create(m.m_Type);
}

void lay_park_with_effects() {
    lay_park();
    top_up();
}

int walk_tile(int x, int y) {
    int sum = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        sum += tile_element_get_kind(e) + tile_element_get_base(e) + tile_element_get_byte(e, 5) +
               tile_element_get_byte(e, 6);
    return sum;
}

// The 43 tiles one upkeep step visits, walked plainly (the counter moves on as the
// upkeep's does).
int walk_upkeep_tiles(uint16_t& counter) {
    int sum = 0;
    for (int i = 0; i < MAP_UPKEEP_TILES_PER_TICK; ++i, ++counter) {
        int col = 0;
        int row = 0;
        map_upkeep_tile_of(counter, &col, &row);
        sum += walk_tile(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
    }
    return sum;
}

// The first 1,000 records of the effects list, walked plainly: the link and the fields an
// update reads first.
int walk_effect_records() {
    int sum = 0;
    uint16_t i = sprite_list_head(SPRITE_LIST_EFFECTS);
    for (int n = 0; n < EFFECTS && i != SPRITE_INDEX_NONE; ++n) {
        const SpriteRecord* s = sprite_get(i);
        sum += s->m_Subtype + s->m_X + s->m_Y + s->m_Z + misc_field_u16(*s, MISC_FIELD_ANIMATION);
        i = s->m_Next;
    }
    return sum;
}

// The effects counter is the list's length at the end (none for the upkeep alone, whose
// jets are cleared every 256 ticks).
void finish(benchmark::State& state, int64_t items_per_tick, bool count_effects = true) {
    state.SetItemsProcessed(int64_t(state.iterations()) * items_per_tick);
    if (count_effects)
        state.counters["effects"] = double(sprite_list_count(SPRITE_LIST_EFFECTS));
}

// ---- Tile upkeep ----------------------------------------------------------------------------

void BM_TileUpkeepStep(benchmark::State& state) {
    lay_park();
    int ticks = 0;
    for (auto _ : state) {
        map_update_tiles_step();
        ++g_GameState.m_Date.m_TickCounter;
        // The jets the fountains start go every so often, as their update would take them.
        if (++ticks % 256 == 0) {
            state.PauseTiming();
            sprite_pool_reset();
            state.ResumeTiming();
        }
    }
    finish(state, MAP_UPKEEP_TILES_PER_TICK, false);
}
BENCHMARK(BM_TileUpkeepStep)->Unit(benchmark::kMicrosecond);

void BM_WalkUpkeepTiles(benchmark::State& state) {
    lay_park();
    uint16_t counter = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(walk_upkeep_tiles(counter));
    finish(state, MAP_UPKEEP_TILES_PER_TICK, false);
}
BENCHMARK(BM_WalkUpkeepTiles)->Unit(benchmark::kMicrosecond);

// ---- Effects --------------------------------------------------------------------------------

void BM_EffectsUpdate(benchmark::State& state) {
    lay_park_with_effects();
    int ticks = 0;
    for (auto _ : state) {
        misc_update_all();
        ++g_GameState.m_Date.m_TickCounter;
        if (++ticks % TOP_UP_TICKS == 0) {
            state.PauseTiming();
            top_up();
            state.ResumeTiming();
        }
    }
    finish(state, EFFECTS);
}
BENCHMARK(BM_EffectsUpdate)->Unit(benchmark::kMicrosecond);

void BM_WalkEffectRecords(benchmark::State& state) {
    lay_park_with_effects();
    for (auto _ : state)
        benchmark::DoNotOptimize(walk_effect_records());
    finish(state, EFFECTS);
}
BENCHMARK(BM_WalkEffectRecords)->Unit(benchmark::kMicrosecond);

// ---- Both, as the tick runs them ------------------------------------------------------------

void BM_SceneryTick(benchmark::State& state) {
    lay_park_with_effects();
    int ticks = 0;
    for (auto _ : state) {
        map_update_tiles_step();
        misc_update_all();
        ++g_GameState.m_Date.m_TickCounter;
        if (++ticks % TOP_UP_TICKS == 0) {
            state.PauseTiming();
            top_up();
            state.ResumeTiming();
        }
    }
    finish(state, MAP_UPKEEP_TILES_PER_TICK + EFFECTS);
}
BENCHMARK(BM_SceneryTick)->Unit(benchmark::kMicrosecond);

void BM_WalkTickTilesAndRecords(benchmark::State& state) {
    lay_park_with_effects();
    uint16_t counter = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk_upkeep_tiles(counter));
        benchmark::DoNotOptimize(walk_effect_records());
    }
    finish(state, MAP_UPKEEP_TILES_PER_TICK + EFFECTS);
}
BENCHMARK(BM_WalkTickTilesAndRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
