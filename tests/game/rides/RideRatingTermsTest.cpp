/*
 * Pins the numeric edges of the ride rating terms: clamps, caps, floors, thresholds and 16-bit
 * wrap. Tests build a zeroed ride with blank_ride, set just the fields one term reads, and compare
 * the result with worked numbers. Tests that depend on a ride object also route lookups to the
 * shared s_Object buffer, which set_object must fill before the term is called. The scenery test
 * instead works on the global map, so it resets that first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_rating_terms.h"
#include "game/rides/ride_types.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr uint8_t TYPE_WITH_AIR_TIME = 0;
constexpr uint8_t TYPE_WITHOUT_AIR_TIME = 28;

uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];

// Slot 0 is the one object that exists here, so a ride sees s_Object only after its m_Object is
// set to 0.
const uint8_t* test_object(int slot) { return slot == 0 ? s_Object : nullptr; }

void set_object(uint8_t factor, uint32_t flags) {
    // Clearing first keeps factors and flags of an earlier case from leaking into the next one.
    std::memset(s_Object, 0, sizeof s_Object);
    s_Object[RIDE_OBJECT_EXCITEMENT_FACTOR] = factor;
    s_Object[RIDE_OBJECT_INTENSITY_FACTOR] = factor;
    s_Object[RIDE_OBJECT_NAUSEA_FACTOR] = factor;
    // Copied bytewise because the flags sit inside a plain byte array, where a uint32_t access
    // need not be aligned.
    std::memcpy(s_Object + RIDE_OBJECT_FLAGS, &flags, sizeof flags);
}

Ride blank_ride(uint8_t type) {
    Ride r;
    std::memset(&r, 0, sizeof r);
    r.m_Type = type;
    // Zero from the memset would mean object slot 0, and below it tile (0, 0), so the "none"
    // values have to be written explicitly.
    r.m_Object = RIDE_OBJECT_NONE;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        r.m_StationStarts[s] = RIDE_TILE_NONE;
        r.m_Entrances[s] = RIDE_TILE_NONE;
    }
    return r;
}

}  // namespace

TEST(RideRatingTerms, GForceEdges) {
    struct Case {
        const char* m_What;
        int16_t m_P;
        int16_t m_Q;
        int16_t m_L;
        RideRatingTerms m_Want;
    };
    // Columns are positive, negative and lateral G in hundredths, then the wanted terms. A level
    // ride has 100 in the second column because standing still is 1.00 G, not 0.
    const Case CASES[] = {
        {"level ride", 0, 100, 0, {0, 0, 0}},
        // The excitement clamps the negative G at -2.50; intensity and nausea do not.
        {"negative G -3.00", 0, -300, 0, {59, 319, 88}},
        {"negative G -2.50", 0, -250, 0, {59, 279, 77}},
        {"lateral 3.10 keeps the excitement", 0, 100, 310, {59, 685, 303}},
        {"lateral 3.11 halves it", 0, 100, 311, {29, 1536, 703}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        Ride r = blank_ride(0);
        r.m_MaxPositiveG = c.m_P;
        r.m_MaxNegativeG = c.m_Q;
        r.m_MaxLateralG = c.m_L;
        const RideRatingTerms t = ride_ratings_gforce_terms(r);
        EXPECT_EQ(t.m_Excitement, c.m_Want.m_Excitement);
        EXPECT_EQ(t.m_Intensity, c.m_Want.m_Intensity);
        EXPECT_EQ(t.m_Nausea, c.m_Want.m_Nausea);
    }
}

TEST(RideRatingTerms, SlopedTurnCountsAreCapped) {
    Ride r = blank_ride(0);
    r.m_SlopedTurns = 7 << 5;  // seven two-piece turns count as six
    const uint32_t seven = ride_ratings_turn_terms(r).m_Excitement;
    r.m_SlopedTurns = 6 << 5;
    EXPECT_EQ(seven, ride_ratings_turn_terms(r).m_Excitement);
    // The product is 1441788, 4 short of 22 x 65536, so the shift floors it to 21.
    EXPECT_EQ(seven, (6u * 240298u) >> 16);
}

TEST(RideRatingTerms, ProximityHasABaseAndCountsOnce) {
    uint16_t counters[RIDE_RATINGS_PROXIMITY_COUNT] = {};
    EXPECT_EQ(ride_ratings_proximity_score(counters), 50u);
    counters[6] = 9;  // a flat 40 however often it counted
    EXPECT_EQ(ride_ratings_proximity_score(counters), 90u);
    counters[6] = 0;
    // The base of 50 is (8 x 409600) >> 16; the capped 4 raises that 8 to 12.
    counters[5] = 100;  // capped at 4: (12 x 409600) >> 16
    EXPECT_EQ(ride_ratings_proximity_score(counters), 75u);
}

TEST(RideRatingTerms, IntensityPenaltySteps) {
    struct Case {
        uint32_t m_Intensity;
        uint32_t m_Excitement;
    };
    // Each threshold reached takes a floored quarter off the excitement: 1000, 750, 563, 423, 318,
    // 239. So 1449 has passed four of them and 1450 is the fifth.
    const Case CASES[] = {{999, 1000}, {1000, 750}, {1449, 318}, {1450, 239}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_Intensity);
        uint32_t e = 1000;
        uint32_t i = c.m_Intensity;
        ride_ratings_intensity_penalty(e, i);
        EXPECT_EQ(e, c.m_Excitement);
        EXPECT_EQ(i, c.m_Intensity);
    }
}

TEST(RideRatingTerms, ObjectFactorsAndAirTime) {
    RideObjectLookupGuard objects(test_object);
    struct Case {
        const char* m_What;
        uint8_t m_Type;
        uint8_t m_Factor;
        uint32_t m_Flags;
        uint16_t m_AirTime;
        uint32_t m_E;
        uint32_t m_N;
    };
    const uint32_t LIMITED = RIDE_OBJECT_FLAG_AIR_TIME_PENALTY;
    // Factors are in 128ths, so 75 on a rating of 128 adds exactly 75. Nausea gains a sixteenth of
    // the air time: 336 / 16 = 21. With the flag only the part above 96 counts, 240 / 16 = 15, and
    // the excitement falls instead of rising.
    const Case CASES[] = {
        {"factors of 75", TYPE_WITHOUT_AIR_TIME, 75, 0, 500, 128 + 75, 128 + 75},
        {"air time, unlimited", TYPE_WITH_AIR_TIME, 0, 0, 96 + 240, 128 + 25, 128 + 21},
        {"air time 95, limited", TYPE_WITH_AIR_TIME, 0, LIMITED, 95, 128, 128},
        {"air time 336, limited", TYPE_WITH_AIR_TIME, 0, LIMITED, 96 + 240, 128 - 25, 128 + 15},
        {"a type without air time", TYPE_WITHOUT_AIR_TIME, 0, 0, 336, 128, 128},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        set_object(c.m_Factor, c.m_Flags);
        Ride r = blank_ride(c.m_Type);
        r.m_Object = 0;
        r.m_AirTime = c.m_AirTime;
        uint32_t e = 128;
        uint32_t i = 128;
        uint32_t n = 128;
        ride_ratings_apply_object_adjustments(r, e, i, n);
        EXPECT_EQ(e, c.m_E);
        EXPECT_EQ(n, c.m_N);
    }
    // The limited rule never takes the excitement below 0.
    set_object(0, LIMITED);
    Ride r = blank_ride(TYPE_WITH_AIR_TIME);
    r.m_Object = 0;
    r.m_AirTime = 1000;
    // Smaller than the deduction for this air time; without the floor the unsigned value would
    // wrap to a huge rating.
    uint32_t e = 10;
    uint32_t i = 0;
    uint32_t n = 0;
    ride_ratings_apply_object_adjustments(r, e, i, n);
    EXPECT_EQ(e, 0u);
}

TEST(RideRatingTerms, ShelteredEighths) {
    RideObjectLookupGuard objects(test_object);
    set_object(0, 0);
    Ride r = blank_ride(0);
    r.m_Object = 0;
    // Both station lengths add up to 800, so one eighth is 100 and 300 sheltered gives 3.
    r.m_StationRideLengths[0] = 600u << 16;
    r.m_StationRideLengths[1] = 200u << 16;
    r.m_ShelteredLength = 300u << 16;  // exactly 3/8
    EXPECT_EQ(ride_ratings_sheltered_eighths(r).m_Eighths, 3);
    // One 65536th below the boundary is enough to drop an eighth, as the division floors.
    r.m_ShelteredLength -= 1;
    EXPECT_EQ(ride_ratings_sheltered_eighths(r).m_Eighths, 2);
    // The flag lifts the overall figure to 7 while m_TrackEighths still reports the 2 measured
    // from the track.
    set_object(0, RIDE_OBJECT_FLAG_SHELTERED);
    const RideShelteredEighths covered = ride_ratings_sheltered_eighths(r);
    EXPECT_EQ(covered.m_Eighths, 7);
    EXPECT_EQ(covered.m_TrackEighths, 2);
    // The low five bits are all set to show that storing the eighths in the top three leaves them
    // alone: 31 + 160 = 191.
    r.m_Inversions = 0x1F;
    ride_ratings_store_eighths(r, 5);
    EXPECT_EQ(r.m_Inversions, 0x1F | 5 << 5);
}

TEST(RideRatingTerms, SceneryScore) {
    game_state_clear();
    map_init();
    constexpr int TX = 40;
    constexpr int TY = 40;
    Ride r = blank_ride(0);
    EXPECT_EQ(ride_ratings_scenery_score(r), 0u);  // no station
    // A tile packs x in the low byte and y in the high one. Station 0 stays unset, so the score
    // has to find the first station that has a start.
    r.m_StationStarts[1] = uint16_t(TX | TY << 8);
    r.m_StationHeights[1] = 14;  // on the fresh map's land
    EXPECT_EQ(ride_ratings_scenery_score(r), 0u);
    // Items within five tiles count, ghosts and items further away do not.
    map_test_add((TX + 5) * 32, (TY - 5) * 32, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 16, 15);
    map_test_add(TX * 32, TY * 32, TILE_ELEMENT_KIND_LARGE_SCENERY, 14, 16, 15);
    map_test_add(TX * 32, TY * 32, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 16, 15, true);
    map_test_add((TX + 6) * 32, TY * 32, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 16, 15);
    // Two items count, at 5 each.
    EXPECT_EQ(ride_ratings_scenery_score(r), 10u);
    // Fills rows of 11 tiles inside the five-tile range. The 62 items would give 310, so the 235
    // below is the ceiling, reached at 47 items.
    for (int k = 0; k < 60; ++k)
        map_test_add((TX - 5 + k % 11) * 32, (TY - 5 + k / 11) * 32, TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 22, 15);
    EXPECT_EQ(ride_ratings_scenery_score(r), 235u);
    r.m_StationHeights[1] = 13;  // below the land: underground
    // Underground the score is a flat 40, despite all the scenery around.
    EXPECT_EQ(ride_ratings_scenery_score(r), 40u);
    // The maze looks from its entrance instead.
    Ride maze = blank_ride(20);
    // Far from the scenery, so that only a search around the entrance can reach 235.
    maze.m_StationStarts[0] = uint16_t(100 | 100 << 8);
    maze.m_Entrances[0] = uint16_t(TX | TY << 8);
    maze.m_StationHeights[0] = 14;
    EXPECT_EQ(ride_ratings_scenery_score(maze), 235u);
}

TEST(RideRatingTerms, TenTimesWrapsAt16Bits) {
    // The largest argument whose tenfold still fits 16 bits; 65540 for the next one is 4 past
    // 65536.
    EXPECT_EQ(ride_ratings_ten_times(6553), 65530u);
    EXPECT_EQ(ride_ratings_ten_times(6554), 4u);  // 32770 mod 32768, doubled
}
