// One game tick of 10,000 people walking across the map: every sprite takes a step, and
// about one step in sixteen crosses a tile edge and relinks its tile chain.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"

namespace {

constexpr int SPRITES = 10000;

struct Walker {
    SpriteRecord* m_Sprite;
    int m_Dx;
    int m_Dy;
};

uint32_t next_random(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

std::vector<Walker> populate() {
    game_state_clear();
    sprite_pool_reset();
    view_set_rotation_cache(0, 0);
    uint32_t seed = 12345;
    std::vector<Walker> walkers;
    walkers.reserve(SPRITES);
    for (int i = 0; i < SPRITES; ++i) {
        SpriteRecord* s = sprite_allocate(0);
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        // Crowded like a park: a 64 x 64 tile area around the middle of the map.
        int x = 3072 + int(next_random(seed) % 2048);
        int y = 3072 + int(next_random(seed) % 2048);
        sprite_move(s, x, y, 112);
        int dx = int(next_random(seed) % 5) - 2;
        int dy = int(next_random(seed) % 5) - 2;
        walkers.push_back({s, dx == 0 && dy == 0 ? 1 : dx, dy});
    }
    return walkers;
}

void step(Walker& w) {
    SpriteRecord* s = w.m_Sprite;
    int x = s->m_X + w.m_Dx;
    int y = s->m_Y + w.m_Dy;
    if (x < 3072 || x >= 5120)
        w.m_Dx = -w.m_Dx;
    if (y < 3072 || y >= 5120)
        w.m_Dy = -w.m_Dy;
    sprite_move(s, s->m_X + w.m_Dx, s->m_Y + w.m_Dy, s->m_Z);
}

void BM_SpriteMoveTick(benchmark::State& state) {
    std::vector<Walker> walkers = populate();
    for (auto _ : state) {
        for (Walker& w : walkers)
            step(w);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SPRITES);
}
BENCHMARK(BM_SpriteMoveTick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// As the people update does it: the old box and the new box marked dirty around each step.
// The main view covers part of the crowd; with range(0) > 1, small views (a person's or a
// ride's window) look at other parts of the map.
void BM_SpriteMoveTickWithInvalidation(benchmark::State& state) {
    std::vector<Walker> walkers = populate();
    ViewDrawingArea area;
    area.m_Left = -2048;
    area.m_Top = 2048;
    area.m_Width = 2048;
    area.m_Height = 1536;
    area.m_Zoom = 0;
    view_cache_set(0, &area);
    for (int view = 1; view < state.range(0); ++view) {
        ViewDrawingArea small;
        small.m_Left = int16_t(-6000 + view * 400);
        small.m_Top = 600;
        small.m_Width = 200;
        small.m_Height = 160;
        small.m_Zoom = 0;
        view_cache_set(view, &small);
    }
    for (auto _ : state) {
        views_clear_dirty();
        for (Walker& w : walkers) {
            invalidate_entity(w.m_Sprite);
            step(w);
            invalidate_entity(w.m_Sprite);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SPRITES);
}
BENCHMARK(BM_SpriteMoveTickWithInvalidation)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
