// The park's figures on a busy park: 5,000 guests, 255 rides and some litter. Each
// figure runs beside a plain loop that reads the same guest and ride bytes directly,
// so the ratio of the two says what the park code costs over touching the records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/misc_sprites.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"

namespace {

// Builds a crowded park from a fixed seed and times the rating, the guest probability and the
// periodic update on it. Every benchmark repopulates before its loop, so each starts from the same
// records whatever ran earlier. The plain loops follow the same sprite lists and ride array but
// only add up bytes; their sums mean nothing and exist so that the reads are kept.
constexpr int GUESTS = 5000;
constexpr int LITTER = 500;

// Advances the caller's state and returns its upper 24 bits. The low bits of such a generator
// repeat quickly (the lowest just alternates), which would show in the small remainders taken
// below.
uint32_t next_random(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// The resets come first, since the guests and litter are then allocated from the emptied sprite
// pool. The draws share one seed, so adding or removing a draw changes every value after it.
void populate() {
    game_state_clear();
    game_mode_set_editor_flags(0);
    sprite_pool_reset();
    rides_reset_all();
    finance_reset();
    uint32_t seed = 4242;
    for (int i = 0; i < GUESTS; ++i) {
        // Both coordinates fall between 2048 and 6143.
        SpriteRecord* guest =
            guest_create(int(next_random(seed) % 4096) + 2048, int(next_random(seed) % 4096) + 2048, 0);
        // About one guest in twenty is marked as outside the park.
        peep_set_field_u8(*guest, PEEP_FIELD_OUTSIDE_PARK, next_random(seed) % 20 == 0 ? 1 : 0);
        peep_set_field_u8(*guest, PEEP_FIELD_HAPPINESS, uint8_t(next_random(seed)));
        // Writes the whole flags word: about one guest in fifty has the leaving flag alone, the
        // others have none.
        peep_set_field_u32(*guest, PEEP_FIELD_FLAGS,
                           next_random(seed) % 50 == 0 ? uint32_t(PEEP_FLAG_LEAVING_PARK) : 0u);
        peep_set_field_u8(*guest, PEEP_FIELD_TARGET_TIMER, uint8_t(next_random(seed)));
    }
    // A fixed figure, not a tally of the outside marks set above.
    g_GameState.m_Park.m_GuestsInPark = GUESTS;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride& ride = g_GameState.m_Park.m_Rides[i];
        // Fields not assigned below stay zero, whatever an earlier run left in the slot.
        std::memset(&ride, 0, sizeof(ride));
        ride.m_Type = uint8_t(next_random(seed) % 91);
        ride.m_Status = next_random(seed) % 8 == 0 ? RIDE_STATUS_CLOSED : RIDE_STATUS_OPEN;
        ride.m_Excitement = uint16_t(next_random(seed) % 900);
        ride.m_Intensity = uint16_t(next_random(seed) % 900);
        ride.m_Value = uint16_t(next_random(seed) % 200);
        ride.m_Price = uint16_t(next_random(seed) % 50);
        ride.m_Downtime = uint8_t(next_random(seed) % 30);
        for (int k = 0; k < RIDE_CUSTOMER_HISTORY_COUNT; ++k)
            ride.m_CustomerHistory[k] = uint16_t(next_random(seed) % 100);
    }
    // Must agree with the base of the litter's creation ticks below: those run from 80,001 to
    // 100,000, so litter is 0 to 19,999 ticks old and never from the future.
    g_GameState.m_Park.m_ScenarioTicks = 100000;
    for (int i = 0; i < LITTER; ++i) {
        SpriteRecord* litter = sprite_allocate(0);
        // The litter walk starts from this list's head, so a piece left off it would not be read.
        sprite_move_to_list(litter, SPRITE_LIST_LITTER);
        litter->m_Kind = SPRITE_KIND_LITTER;
        peep_set_field_u32(*litter, LITTER_FIELD_CREATION_TICK, 100000 - next_random(seed) % 20000);
    }
    g_GameState.m_Park.m_ParkRating = 600;
}

const uint8_t* bytes_of(const SpriteRecord& s) { return reinterpret_cast<const uint8_t*>(&s); }

// Low byte first: bytes 0x34, 0x12 give 0x1234. Going byte by byte needs no alignment.
uint16_t raw16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The guest bytes the rating reads, walked the same way, with no park arithmetic.
int64_t plain_guest_read() {
    int64_t sum = 0;
    uint16_t index = sprite_list_head(SPRITE_LIST_PEOPLE);
    // The step limit ends the walk even if the links form a loop.
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        const SpriteRecord& s = g_GameState.m_Sprites[index];
        const uint8_t* b = bytes_of(s);
        // One byte of each field is enough to touch the record; the flags are four bytes wide but
        // only the first is added.
        sum += b[PEEP_FIELD_TYPE] + b[PEEP_FIELD_OUTSIDE_PARK] + b[PEEP_FIELD_HAPPINESS] + b[PEEP_FIELD_FLAGS] +
               b[PEEP_FIELD_TARGET_TIMER];
        index = s.m_Next;
    }
    return sum;
}

// The ride bytes the rating and the probability read.
int64_t plain_ride_read() {
    int64_t sum = 0;
    for (const Ride& ride : g_GameState.m_Park.m_Rides) {
        // Empty slots cost just the type check.
        if (ride.m_Type == RIDE_TYPE_NONE)
            continue;
        const uint8_t* raw = reinterpret_cast<const uint8_t*>(&ride);  // offsets count from the type byte
        sum += raw[RIDE_FIELD_STATUS] + raw[RIDE_FIELD_DOWNTIME] + raw16(raw + RIDE_FIELD_EXCITEMENT) +
               raw16(raw + RIDE_FIELD_INTENSITY) + raw16(raw + RIDE_FIELD_VALUE) + raw16(raw + RIDE_FIELD_PRICE) +
               raw[RIDE_FIELD_LIFECYCLE];
    }
    return sum;
}

int64_t plain_litter_read() {
    int64_t sum = 0;
    uint16_t index = sprite_list_head(SPRITE_LIST_LITTER);
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        const SpriteRecord& s = g_GameState.m_Sprites[index];
        sum += bytes_of(s)[LITTER_FIELD_CREATION_TICK];
        index = s.m_Next;
    }
    return sum;
}

void BM_ParkRating(benchmark::State& state) {
    populate();
    for (auto _ : state)
        benchmark::DoNotOptimize(park_calculate_rating());
}
BENCHMARK(BM_ParkRating)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_ParkRatingPlainLoop(benchmark::State& state) {
    populate();
    // The rating's counterpart covers guests, rides and litter; the probability's, further down,
    // reads the rides alone.
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_guest_read() + plain_ride_read() + plain_litter_read());
}
BENCHMARK(BM_ParkRatingPlainLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_ParkGuestProbability(benchmark::State& state) {
    populate();
    for (auto _ : state)
        benchmark::DoNotOptimize(park_guest_generation_probability());
}
BENCHMARK(BM_ParkGuestProbability)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_ParkGuestProbabilityPlainLoop(benchmark::State& state) {
    populate();
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_ride_read());
}
BENCHMARK(BM_ParkGuestProbabilityPlainLoop)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One tick of the park update: every 512th tick recomputes rating, value and
// probability. No spawn point, so the guest count stays as built.
void BM_ParkPeriodicUpdate(benchmark::State& state) {
    populate();
    for (auto _ : state) {
        // The benchmark moves the clock itself, as the update picks its work by tick. The figure
        // is an average over quiet and busy ticks: 51.2 microseconds on one tick in 512 adds 100
        // ns to each.
        ++g_GameState.m_Date.m_TickCounter;
        park_periodic_update();
    }
}
BENCHMARK(BM_ParkPeriodicUpdate)->Unit(benchmark::kNanosecond)->MinTime(2.0);

// The same records read on the same ticks: all of them every 512th tick.
void BM_ParkPeriodicUpdatePlainLoop(benchmark::State& state) {
    populate();
    int64_t sink = 0;
    for (auto _ : state) {
        // The mask keeps the low nine bits, which are zero at 512, 1024 and so on; tick 513 leaves
        // 1 and reads nothing.
        if ((++g_GameState.m_Date.m_TickCounter & 0x1FF) == 0)
            sink += plain_guest_read() + 2 * plain_ride_read() + plain_litter_read();
        // Runs on quiet ticks too, so the compiler cannot drop the sum or the loop.
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_ParkPeriodicUpdatePlainLoop)->Unit(benchmark::kNanosecond)->MinTime(2.0);

}  // namespace
