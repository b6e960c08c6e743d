// The painter over a view full of trains and guests: the dense park with cars (two rider
// sets each, pitches and banks spread over the standard program's groups) and guests
// (walking, idle, some with balloons) on every visible tile, drawn from the generated art
// (cars and people lend a picture until theirs are made) into a 1920 x 1080 bitmap at zoom 0, every strip dirty. The
// same view is painted in the same run with the vehicle and person painters taken out of the sprite painter table;
// x_off is the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/vehicle.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int VIEW = 1;
constexpr int CARS = 1200;
constexpr int GUESTS = 2400;
constexpr int SPREAD = 40;  // tiles on each side of the view's centre
// Cable-lift art of the base sprite file stands in for the cars and riders.
constexpr uint32_t CAR_FIRST = 29159;
constexpr uint32_t CAR_GENTLE = 29191;
constexpr uint32_t CAR_STEEP = 29263;
constexpr uint32_t CAR_END = 29400;
// The person animation table's image range.
constexpr uint32_t PERSON_FIRST = 6444;
constexpr uint32_t PERSON_END = 14256;

std::vector<uint8_t> s_SpriteData;
uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];
const uint8_t* bench_object(int slot) { return slot == 0 ? s_Object : nullptr; }

uint32_t s_Seed = 12345;
int next(int n) {
    s_Seed = s_Seed * 1103515245u + 12345u;
    return int((s_Seed >> 16) % uint32_t(n));
}

void make_object() {
    std::memset(s_Object, 0, sizeof s_Object);
    uint8_t* e = s_Object + RIDE_OBJECT_VEHICLE_ENTRIES;
    write_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS, 0x0007);
    write_le16(e + VEHICLE_ENTRY_IMAGES_PER_STEP, 1);
    write_le32(e + VEHICLE_ENTRY_FIRST_IMAGE, CAR_FIRST);
    write_le32(e + VEHICLE_ENTRY_GROUP_IMAGE_1, CAR_GENTLE);
    write_le32(e + VEHICLE_ENTRY_GROUP_IMAGE_1 + 4, CAR_STEEP);
    write_le32(e + VEHICLE_ENTRY_IMAGES_PER_CAR, 1);
    e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] = 2;
    e[VEHICLE_ENTRY_EXTRA_PAINT_KIND] = 1;
}

SpriteRecord* add_sprite(int kind, int list, int x, int y) {
    SpriteRecord* s = sprite_allocate(0);
    if (!s)
        return nullptr;
    std::memset(s->m_Body, 0, sizeof s->m_Body);
    s->m_Kind = uint8_t(kind);
    s->m_HalfWidth = 16;
    s->m_ExtentAbove = 32;
    s->m_ExtentBelow = 8;
    sprite_move_to_list(s, list);
    const TileElement* surface = map_get_surface_element_at(x, y);
    const int z = surface ? tile_element_get_base(surface) * 8 : 112;
    sprite_move(s, x, y, z);
    return s;
}

// The car and person art is not generated yet: their images borrow a car-sized picture
// of the base sprite file, so that the view draws what a finished one would.
void lend_images() {
    const SpriteEntry* donor = nullptr;
    for (const SpriteEntry& e : sprite_table)
        if (e.m_Width >= 24 && e.m_Width <= 40 && e.m_Height >= 24 && e.m_Height <= 48) {
            donor = &e;
            break;
        }
    if (donor == nullptr)
        return;
    auto lend = [donor](uint32_t first, uint32_t end) {
        for (uint32_t i = first; i < end; ++i)
            if (sprite_table[i].m_Width == 0)
                sprite_table[i] = *donor;
    };
    lend(PERSON_FIRST, PERSON_END);
    lend(CAR_FIRST, CAR_END);
}

void add_people_and_cars(int mid) {
    sprite_pool_reset();
    constexpr uint8_t PITCHES[] = {0, 0, 0, 2, 4, 6, 8};
    for (int i = 0; i < CARS; ++i) {
        const int x = mid + (next(2 * SPREAD) - SPREAD) * 32 + next(32);
        const int y = mid + (next(2 * SPREAD) - SPREAD) * 32 + next(32);
        SpriteRecord* s = add_sprite(SPRITE_KIND_VEHICLE, SPRITE_LIST_VEHICLES, x, y);
        if (!s)
            return;
        s->m_Orientation = uint8_t(next(32));
        Vehicle* v = vehicle_of(s);
        v->m_RideObject = 0;
        v->m_Pitch = PITCHES[next(int(sizeof PITCHES))];
        v->m_Bank = uint8_t(next(3) == 0 ? 2 : 0);
        v->m_MainColour = uint8_t(next(32));
        v->m_AdditionalColour = uint8_t(next(32));
        v->m_RiderCount = uint8_t(next(5));
        for (uint8_t& c : v->m_RiderColours)
            c = uint8_t(next(32));
        v->m_PrevOnRide = v->m_NextOnRide = SPRITE_INDEX_NONE;
    }
    for (int i = 0; i < GUESTS; ++i) {
        const int x = mid + (next(2 * SPREAD) - SPREAD) * 32 + next(32);
        const int y = mid + (next(2 * SPREAD) - SPREAD) * 32 + next(32);
        SpriteRecord* s = add_sprite(SPRITE_KIND_PERSON, SPRITE_LIST_PEOPLE, x, y);
        if (!s)
            return;
        s->m_Orientation = uint8_t(8 * next(4));
        Peep* p = peep_of(s);
        p->m_SpriteSet = uint8_t(next(6) == 0 ? 19 : 0);
        p->m_AnimGroup = 0;
        p->m_PendingAnim = 0;
        p->m_AnimFrame = uint8_t(next(4));
        p->m_Action = uint8_t(next(4) == 0 ? 254 : 255);
        p->m_ShirtColour = uint8_t(next(32));
        p->m_TrousersColour = uint8_t(next(32));
        p->m_BalloonColour = uint8_t(next(32));
    }
}

// The generated objects and art of the build's resource folder, and the park.
bool set_up(TempDir& resources, TempDir& extended) {
    return dense_park_set_up(resources.Path(), extended.Path(), s_SpriteData);
}

double render_ns(const DrawingTarget& target) {
    const auto t0 = std::chrono::steady_clock::now();
    view_mark_dirty(VIEW);
    game_view_render(target, VIEW, 0, 0);
    benchmark::ClobberMemory();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
}

void BM_PaintTrainsAndGuests(benchmark::State& state) {
    TempDir resources, extended;
    if (!set_up(resources, extended)) {
        state.SkipWithError("the dense park could not be built");
        return;
    }
    make_object();
    lend_images();
    RideObjectLookupGuard objects(bench_object);
    const int mid = map_get_size() * 16;
    add_people_and_cars(mid);
    IndexedBitmap bitmap(WIDTH, HEIGHT);
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, 0);
    const DrawingTarget target{bitmap.GetPixels(),
                               int16_t(sx - WIDTH / 2),
                               int16_t(sy - HEIGHT / 2),
                               uint16_t(WIDTH),
                               uint16_t(HEIGHT),
                               uint16_t(bitmap.GetPitch()),
                               0};
    const SpritePainterTable painters = g_SpritePainterTable;
    SpritePainterTable without = painters;
    without.m_Painters[SPRITE_KIND_VEHICLE] = nullptr;
    without.m_Painters[SPRITE_KIND_PERSON] = nullptr;
    double on_ns = 0;
    double off_ns = 0;
    for (auto _ : state) {
        g_SpritePainterTable = painters;
        on_ns += render_ns(target);
        state.PauseTiming();
        g_SpritePainterTable = without;
        off_ns += render_ns(target);
        state.ResumeTiming();
    }
    g_SpritePainterTable = painters;
    const double n = double(state.iterations());
    state.counters["with_ms"] = on_ns / n / 1e6;
    state.counters["without_ms"] = off_ns / n / 1e6;
    state.counters["x_off"] = on_ns / off_ns;
    views_clear_dirty();
    sprite_pool_reset();
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
}

}  // namespace

BENCHMARK(BM_PaintTrainsAndGuests)->Unit(benchmark::kMillisecond);
