// The game's per-tick sound work over a busy park in view: 500 cars (100 trains of five)
// and 5,000 guests, beside a plain loop over the same sprites' screen boxes, so the
// cost of the sound decisions can be read against the bare walk. No sound manager is
// attached: the requests end in the bridge, as in a run without audio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map_setup.h"
#include "game/rides/vehicle.h"

namespace {

constexpr int TRAINS = 100;
constexpr int CARS_PER_TRAIN = 5;
constexpr int GUESTS = 5000;
constexpr int GROUND = 112;
// Every sprite stands in a 2048-unit square whose screen box this view holds.
const GameAudioView VIEW{-2048, 2960, 4096, 2048};

uint32_t next_random(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

void place(SpriteRecord* s, uint32_t& seed) {
    const int x = 3072 + int(next_random(seed) % 2048);
    const int y = 3072 + int(next_random(seed) % 2048);
    sprite_move(s, x, y, GROUND);
}

void populate() {
    game_state_clear();
    map_init();
    sprite_pool_reset();
    view_set_rotation_cache(0, 0);
    game_config_defaults();
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON | GAME_SOUND_MUSIC);
    g_EditorModeFlags = 0;
    g_GameState.m_Date.m_TickCounter = 100;
    uint32_t seed = 4242;
    for (int t = 0; t < TRAINS; ++t) {
        SpriteRecord* previous = nullptr;
        for (int c = 0; c < CARS_PER_TRAIN; ++c) {
            SpriteRecord* s = sprite_allocate(0);
            std::memset(s->m_Body, 0, sizeof s->m_Body);
            s->m_Kind = SPRITE_KIND_VEHICLE;
            s->m_Subtype = c == 0 ? 0 : 1;
            if (previous)
                vehicle_set_next_car(previous, s->m_Index);
            else
                sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
            vehicle_set_next_car(s, SPRITE_INDEX_NONE);
            vehicle_set_mass(s, uint16_t(200 + next_random(seed) % 400));
            vehicle_set_velocity(s, int32_t(next_random(seed) % (1 << 21)));
            vehicle_set_sound1(s, 1, 200);
            vehicle_set_sound2(s, c == 0 ? 16 : VEHICLE_SOUND_NONE, 200);
            place(s, seed);
            previous = s;
        }
    }
    for (int g = 0; g < GUESTS; ++g) {
        SpriteRecord* s = sprite_allocate(0);
        std::memset(s->m_Body, 0, sizeof s->m_Body);
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        s->m_Body[43 - 36] = uint8_t(next_random(seed) % 8);  // state
        place(s, seed);
    }
    game_audio_init();
    game_audio_set_view(VIEW, 0, 0);
}

bool meets(const SpriteRecord& s, int left, int top, int right, int bottom) {
    return s.m_BoxLeft != SPRITE_LOCATION_NULL &&
           !(s.m_BoxRight < left || s.m_BoxLeft > right || s.m_BoxBottom < top || s.m_BoxTop > bottom);
}

// The same lists, the same links and the same box test, with nothing decided.
int plain_box_loop() {
    const int left = VIEW.m_X, top = VIEW.m_Y;
    const int right = VIEW.m_X + VIEW.m_Width, bottom = VIEW.m_Y + VIEW.m_Height;
    int met = 0;
    for (uint16_t i = sprite_list_head(SPRITE_LIST_VEHICLES); i < SPRITE_SLOT_COUNT;) {
        const SpriteRecord* head = sprite_get(i);
        i = head->m_Next;
        for (uint16_t c = head->m_Index; c < SPRITE_SLOT_COUNT;) {
            const SpriteRecord* car = sprite_get(c);
            met += meets(*car, left, top, right, bottom);
            c = vehicle_get_next_car(car);
        }
    }
    for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i < SPRITE_SLOT_COUNT;) {
        const SpriteRecord* peep = sprite_get(i);
        met += meets(*peep, left, top, right, bottom);
        i = peep->m_Next;
    }
    return met;
}

void BM_PlainBoxLoop(benchmark::State& state) {
    populate();
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_box_loop());
    state.SetItemsProcessed(state.iterations() * (TRAINS * CARS_PER_TRAIN + GUESTS));
}
BENCHMARK(BM_PlainBoxLoop);

void BM_UpdateVehicleSounds(benchmark::State& state) {
    populate();
    for (auto _ : state)
        update_vehicle_sounds();
    state.SetItemsProcessed(state.iterations() * TRAINS * CARS_PER_TRAIN);
}
BENCHMARK(BM_UpdateVehicleSounds);

void BM_UpdateCrowd(benchmark::State& state) {
    populate();
    for (auto _ : state)
        game_audio_update_crowd();
    state.SetItemsProcessed(state.iterations() * GUESTS);
}
BENCHMARK(BM_UpdateCrowd);

// Both, as one tick runs them.
void BM_SoundTick(benchmark::State& state) {
    populate();
    for (auto _ : state) {
        update_vehicle_sounds();
        game_audio_update_crowd();
    }
    state.SetItemsProcessed(state.iterations() * (TRAINS * CARS_PER_TRAIN + GUESTS));
}
BENCHMARK(BM_SoundTick);

}  // namespace
