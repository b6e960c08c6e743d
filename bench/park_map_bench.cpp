// The park map image on a full 256 x 256 map: one update (16 tile rows), a whole picture
// (16 updates) and the overlay with 5,000 guests (the image copied and the dots drawn),
// beside a plain memcpy of the 512 x 512 image and a plain walk of the same tiles. The
// frame's picture with 5,000 guests of whom a sixteenth step a tile each frame, composed into
// the map's surface where it changed, beside the floor of composing it whole in the same loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_session.h"
#include "game/core/sprite.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/park_map.h"
#include "game/peeps/peep_record.h"

namespace {

constexpr int LAND = 14;
constexpr int GUESTS = 5000;

// Every tile an owned surface; inside the border a path on every third tile and small
// scenery on every fifth, in tile order as a loaded park holds them.
void lay_busy_map() {
    game_state_clear();
    map_init();
    map_set_size(MAP_SIZE_MAX);
    TileElement* store = g_GameState.m_Elements;
    std::memset(store, 0, MAP_ELEMENT_STORE_BYTES);
    uint32_t w = 0;
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        const int col = t % MAP_TILE_COLUMNS;
        const int row = t / MAP_TILE_COLUMNS;
        TileElement& s = store[w++];
        tile_element_set_base(&s, LAND);
        tile_element_set_clearance(&s, LAND);
        surface_element_set_style(&s, t % 14);
        surface_element_set_ownership(&s, (t % 7) ? OWNERSHIP_OWNED : 0);
        const bool inside = col > 0 && row > 0 && col < MAP_TILE_COLUMNS - 1 && row < MAP_TILE_COLUMNS - 1;
        TileElement* last = &s;
        if (inside && t % 3 == 0) {
            TileElement& p = store[w++];
            tile_element_set_kind(&p, TILE_ELEMENT_KIND_PATH);
            tile_element_set_base(&p, LAND);
            tile_element_set_clearance(&p, LAND + 4);
            last = &p;
        }
        if (inside && t % 5 == 0) {
            TileElement& q = store[w++];
            tile_element_set_kind(&q, TILE_ELEMENT_KIND_SMALL_SCENERY);
            tile_element_set_base(&q, LAND);
            tile_element_set_clearance(&q, LAND + 2);
            last = &q;
        }
        tile_element_set_last(last, true);
    }
    map_rebuild_tile_pointers();
}

void add_guests() {
    sprite_pool_reset();
    for (int i = 0; i < GUESTS; ++i) {
        SpriteRecord* s = sprite_allocate(0);
        if (s == nullptr)
            break;
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move(s, 64 + (i * 37) % 8000, 64 + (i * 91) % 8000, LAND * 8);
    }
}

int walk_tile(int x, int y) {
    int sum = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        sum += tile_element_get_kind(e) + tile_element_get_byte(e, 7);
    return sum;
}

void BM_ParkMapUpdate(benchmark::State& state) {
    lay_busy_map();
    park_map_reset_image_state();
    park_map_open(512, 512, 1.0f);
    park_map_update();
    for (auto _ : state) {
        park_map_update();
        benchmark::DoNotOptimize(park_map_image());
    }
    park_map_close();
}

void BM_ParkMapWholePicture(benchmark::State& state) {
    lay_busy_map();
    park_map_reset_image_state();
    park_map_open(512, 512, 1.0f);
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i)
            park_map_update();
        benchmark::DoNotOptimize(park_map_image());
    }
    park_map_close();
}

void BM_ParkMapOverlay5000Guests(benchmark::State& state) {
    lay_busy_map();
    add_guests();
    park_map_reset_image_state();
    park_map_open(512, 512, 1.0f);
    for (int i = 0; i < 16; ++i)
        park_map_update();
    std::vector<uint8_t> picture(PARK_MAP_SIZE * PARK_MAP_SIZE);
    for (auto _ : state) {
        std::memcpy(picture.data(), park_map_image(), picture.size());
        park_map_draw_peeps(picture.data());
        benchmark::DoNotOptimize(picture.data());
    }
    park_map_close();
}

void BM_MemcpyImage(benchmark::State& state) {
    std::vector<uint8_t> from(PARK_MAP_SIZE * PARK_MAP_SIZE, 10);
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// The tiles of one update: 16 rows of 256.
void BM_PlainWalk16Rows(benchmark::State& state) {
    lay_busy_map();
    int row = 0;
    for (auto _ : state) {
        int sum = 0;
        for (int r = 0; r < 16; ++r, row = (row + 1) & 255)
            for (int col = 0; col < MAP_TILE_COLUMNS; ++col)
                sum += walk_tile(row * MAP_TILE_SIZE, col * MAP_TILE_SIZE);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_PlainWalkWholeMap(benchmark::State& state) {
    lay_busy_map();
    for (auto _ : state) {
        int sum = 0;
        for (int row = 0; row < MAP_TILE_COLUMNS; ++row)
            for (int col = 0; col < MAP_TILE_COLUMNS; ++col)
                sum += walk_tile(row * MAP_TILE_SIZE, col * MAP_TILE_SIZE);
        benchmark::DoNotOptimize(sum);
    }
}

double elapsed_ns(std::chrono::steady_clock::time_point since) {
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - since).count());
}

// Each iteration: a sixteenth of the guests step a tile (back and forth), the frame's picture
// is composed (the figure), then the floor: the image copied, the dots drawn and the copy put
// row by row into a surface-sized buffer, as a whole picture costs.
void BM_ParkMapPictureWalkingGuests(benchmark::State& state) {
    game_session_create()->CreateGame(0);
    lay_busy_map();
    add_guests();
    std::vector<SpriteRecord*> people;
    peep_for_each([&](SpriteRecord& s) { people.push_back(&s); });
    park_map_reset_image_state();
    const ParkMapRecord* map = park_map_open(176, 128, 1.0f);
    for (int i = 0; i < 16; ++i)
        park_map_update();
    park_map_draw_overlay(0, 0);
    if (map->m_View < 0 || people.size() != GUESTS) {
        state.SkipWithError("the map has no surface or the guests are missing");
        game_session_destroy();
        return;
    }
    std::vector<uint8_t> picture(PARK_MAP_SIZE * PARK_MAP_SIZE), surface(picture.size());
    double picture_ns = 0, whole_ns = 0, rows = 0, moved = 0, pictures = 0;
    uint32_t stamp = map->m_PictureStamp;
    int frame = 0;
    for (auto _ : state) {
        const int dx = (frame / 16) % 2 ? -32 : 32;
        for (size_t i = size_t(frame % 16); i < people.size(); i += 16, ++moved)
            sprite_move(people[i], int16_t(people[i]->m_X + dx), people[i]->m_Y, people[i]->m_Z);
        ++frame;
        auto t0 = std::chrono::steady_clock::now();
        park_map_draw_overlay(0, 0);
        benchmark::ClobberMemory();
        picture_ns += elapsed_ns(t0);
        if (map->m_PictureStamp != stamp) {
            ++pictures;
            stamp = map->m_PictureStamp;
            if (map->m_PictureChangeCount < 0)
                rows += PARK_MAP_SIZE;
            for (int i = 0; i < map->m_PictureChangeCount; ++i)
                rows += map->m_PictureChanges[i][3];
        }
        t0 = std::chrono::steady_clock::now();
        std::memcpy(picture.data(), park_map_image(), picture.size());
        park_map_draw_peeps(picture.data());
        for (int r = 0; r < PARK_MAP_SIZE; ++r)  // row by row, as into the surface's drawing area
            std::memcpy(surface.data() + r * PARK_MAP_SIZE, picture.data() + r * PARK_MAP_SIZE, PARK_MAP_SIZE);
        benchmark::ClobberMemory();
        whole_ns += elapsed_ns(t0);
    }
    const double n = double(state.iterations());
    state.counters["picture_us"] = picture_ns / n / 1000.0;
    state.counters["whole_us"] = whole_ns / n / 1000.0;
    state.counters["x_whole"] = whole_ns > 0 ? picture_ns / whole_ns : 0.0;
    state.counters["guests"] = double(people.size());
    state.counters["moved"] = moved / n;
    state.counters["new_pictures"] = pictures / n;
    state.counters["changed_rows"] = rows / n;  // of the texture's 512, to upload a frame
    park_map_close();
    game_session_destroy();
}

}  // namespace

BENCHMARK(BM_ParkMapUpdate);
BENCHMARK(BM_ParkMapWholePicture);
BENCHMARK(BM_ParkMapOverlay5000Guests);
BENCHMARK(BM_ParkMapPictureWalkingGuests);
BENCHMARK(BM_MemcpyImage);
BENCHMARK(BM_PlainWalk16Rows);
BENCHMARK(BM_PlainWalkWholeMap);
