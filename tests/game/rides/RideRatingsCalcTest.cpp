#include <gtest/gtest.h>

#include <cstring>

#include "game/rides/ride_ratings_calc.h"
#include "game/rides/ride_types.h"

namespace {

constexpr uint8_t NO_CALCULATOR[] = {80, 82, 83, 84, 85, 89};
constexpr uint8_t UPKEEP_ONLY[] = {28, 29, 30, 31, 32, 34, 35, 36, 45, 48};
constexpr uint8_t TRACKED[] = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 13, 15, 16, 17, 18, 19,
                               22, 23, 24, 42, 44, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                               62, 63, 64, 65, 66, 67, 68, 72, 73, 74, 75, 76, 79, 86, 87, 88, 90};

RideRatingsState no_counts() {
    RideRatingsState s;
    std::memset(&s, 0, sizeof s);
    return s;
}

// A tested ride of the type with no station, object or surroundings, whose other test
// results keep every requirement of the tracked types from applying.
Ride tested_ride(uint8_t type) {
    Ride r;
    std::memset(&r, 0, sizeof r);
    r.m_Type = type;
    r.m_Object = RIDE_OBJECT_NONE;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        r.m_StationStarts[s] = RIDE_TILE_NONE;
        r.m_Entrances[s] = RIDE_TILE_NONE;
    }
    r.m_Lifecycle = RIDE_LIFECYCLE_TESTED;
    r.m_Excitement = RIDE_RATING_NONE;
    r.m_Value = RIDE_VALUE_NONE;
    r.m_RunningCost = RIDE_RUNNING_COST_NONE;
    r.m_NumCarsPerTrain = 1;
    r.m_NumStations = 1;
    r.m_MaxSpeed = 20u << 16;
    r.m_StationRideLengths[0] = 400u << 16;
    r.m_Drops = 3;
    r.m_HighestDropHeight = 40;
    r.m_MaxLateralG = 200;
    r.m_Inversions = 1;
    r.m_TestFeatures = 0x20;
    return r;
}

struct Rated {
    uint16_t m_E;
    uint16_t m_I;
    uint16_t m_N;
};

Rated rate(Ride& r, const RideRatingsState& counts = no_counts()) {
    EXPECT_TRUE(ride_ratings_calculate(r, counts));
    return {r.m_Excitement, r.m_Intensity, r.m_Nausea};
}

}  // namespace

TEST(RideRatingsCalc, TableKinds) {
    for (uint8_t t : NO_CALCULATOR) {
        EXPECT_EQ(ride_ratings_calculator(t), nullptr) << int(t);
        Ride r = tested_ride(t);
        const Ride before = r;
        EXPECT_FALSE(ride_ratings_calculate(r, no_counts()));
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
    int with = 0;
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        with += ride_ratings_calculator(t) != nullptr;
    EXPECT_EQ(with, RIDE_TYPE_COUNT - int(std::size(NO_CALCULATOR)));
    EXPECT_EQ(ride_ratings_calculator(RIDE_TYPE_NONE), nullptr);
    EXPECT_EQ(ride_ratings_calculator(55), ride_ratings_calculator(56));
    EXPECT_EQ(ride_ratings_calculator(57), ride_ratings_calculator(58));
    EXPECT_EQ(ride_ratings_calculator(62), ride_ratings_calculator(64));
    EXPECT_NE(ride_ratings_calculator(0), ride_ratings_calculator(1));
    EXPECT_NE(ride_ratings_calculator(55), ride_ratings_calculator(57));
}

TEST(RideRatingsCalc, UntestedTrackedRideKeepsEveryField) {
    for (uint8_t t : TRACKED) {
        SCOPED_TRACE(int(t));
        Ride r = tested_ride(t);
        r.m_Lifecycle = 0;
        r.m_Excitement = 512;
        r.m_Unreliability = 3;
        r.m_RunningCost = 77;
        const Ride before = r;
        ride_ratings_calculate(r, no_counts());
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
}

TEST(RideRatingsCalc, TrackedSkeleton) {
    // Type 0 worked through: start 330/30/30, speed 10, G terms of a level ride, one
    // turn term for 2 inversions, drops 2 of height 5, proximity base 50.
    Ride r = tested_ride(0);
    r.m_MaxSpeed = 10u << 16;
    r.m_StationRideLengths[0] = 0;
    r.m_Drops = 2;
    r.m_HighestDropHeight = 5;
    r.m_MaxLateralG = 0;
    r.m_TestFeatures = 0;
    r.m_Inversions = 2;
    r.m_LiftSpeed = 8;  // one above the default: L = 2
    Rated v = rate(r);
    EXPECT_EQ(v.m_E, 389);
    EXPECT_EQ(v.m_I, 153);
    EXPECT_EQ(v.m_N, 96);
    EXPECT_EQ(r.m_Unreliability, 16);
    EXPECT_NE(r.m_RunningCost, RIDE_RUNNING_COST_NONE);
    // Without inversions the low drop halves all three.
    r.m_Inversions = 0;
    v = rate(r);
    EXPECT_EQ(v.m_E, 183);
    EXPECT_EQ(v.m_I, 50);
    EXPECT_EQ(v.m_N, 33);
}

TEST(RideRatingsCalc, RequirementsNameTheirValues) {
    // Type 11: a first segment under 200 costs 7/8 of the excitement, half the rest.
    Ride long_ride = tested_ride(11);
    long_ride.m_StationRideLengths[0] = 300u << 16;
    Ride short_ride = tested_ride(11);
    short_ride.m_StationRideLengths[0] = 100u << 16;
    short_ride.m_StationRideLengths[1] = 200u << 16;
    const Rated l = rate(long_ride);
    const Rated s = rate(short_ride);
    EXPECT_EQ(s.m_E, l.m_E >> 3);
    EXPECT_EQ(s.m_I, l.m_I >> 1);
    EXPECT_EQ(s.m_N, l.m_N >> 1);

    // Without inversions 55/56 and 57/58 keep intensity and nausea; 62/64 halve them.
    // The three rows differ only in their start values.
    Ride a = tested_ride(55);
    a.m_Inversions = 0;
    Ride b = a;
    b.m_Type = 57;
    Ride c = a;
    c.m_Type = 62;
    Ride d = a;
    d.m_Type = 64;
    const Rated ra = rate(a);
    const Rated rb = rate(b);
    const Rated rc = rate(c);
    const Rated rd = rate(d);
    EXPECT_EQ(rc.m_I, (ra.m_I - 195 + 115) >> 1);
    EXPECT_EQ(rc.m_N, (ra.m_N - 479 + 275) >> 1);
    EXPECT_EQ(rb.m_I, ra.m_I - 195 + 185);
    EXPECT_EQ(rb.m_N, ra.m_N - 479 + 433);
    EXPECT_EQ(rd.m_I, rc.m_I);

    // Type 65 without a reverser keeps 1/8 of its excitement (each reverser adds 20).
    Ride e = tested_ride(65);
    RideRatingsState one = no_counts();
    one.m_ReverserCount = 1;
    const Rated with = rate(e, one);
    const Rated without = rate(e);
    EXPECT_EQ(without.m_E, (with.m_E - 20) >> 3);
    EXPECT_EQ(without.m_I, with.m_I - 20);
}

TEST(RideRatingsCalc, TypeRules) {
    // Type 18: one station stores excitement 0 and half the intensity.
    Ride two = tested_ride(18);
    two.m_NumStations = 2;
    Ride one = tested_ride(18);
    const Rated r2 = rate(two);
    const Rated r1 = rate(one);
    EXPECT_NE(r2.m_E, 0);
    EXPECT_EQ(r1.m_E, 0);
    EXPECT_EQ(r1.m_I, r2.m_I >> 1);

    // Type 22 racing in mode 12 with 3 trains: option 1 adds 140/50, option 2 170/65.
    struct Race {
        uint8_t m_Trains;
        uint8_t m_Option;
        int m_E;
        int m_I;
    };
    Ride base = tested_ride(22);
    base.m_Mode = 12;
    base.m_NumTrains = 2;
    const Rated plain = rate(base);
    for (const Race& c : {Race{3, 1, 140, 50}, Race{3, 2, 170, 65}, Race{2, 2, 0, 0}}) {
        SCOPED_TRACE(int(c.m_Option));
        Ride r = base;
        r.m_NumTrains = c.m_Trains;
        r.m_OperationOption = c.m_Option;
        const Rated v = rate(r);
        EXPECT_EQ(v.m_E - plain.m_E, c.m_E);
        EXPECT_EQ(v.m_I - plain.m_I, c.m_I);
    }

    // Shelter excitement is taken off for type 5 and weighed negatively, floored, for
    // type 18 (-37.9 floors to -38): 11 sheltered sections give a shelter excitement of 129.
    struct Shelter {
        uint8_t m_Type;
        int m_Change;
    };
    for (const Shelter& c : {Shelter{5, -12}, Shelter{18, -38}}) {
        SCOPED_TRACE(int(c.m_Type));
        Ride open_ride = tested_ride(c.m_Type);
        open_ride.m_NumStations = 2;
        Ride sheltered = open_ride;
        sheltered.m_ShelteredSections = 11;
        const Rated a = rate(open_ride);
        const Rated b = rate(sheltered);
        EXPECT_EQ(b.m_E - a.m_E, c.m_Change);
        EXPECT_EQ(b.m_I, a.m_I);
    }

    // Type 61 stores six eighths whatever the shelter.
    Ride covered = tested_ride(61);
    rate(covered);
    EXPECT_EQ(covered.m_Inversions >> 5, 6);
}

TEST(RideRatingsCalc, SimpleFormulas) {
    // The maze counts at most 100 tiles and marks itself rated without a test.
    Ride maze = tested_ride(20);
    maze.m_Lifecycle = 0;
    maze.m_SlideGuest = 150;
    const Rated m150 = rate(maze);
    EXPECT_EQ(maze.m_Lifecycle, RIDE_LIFECYCLE_TESTED | RIDE_LIFECYCLE_RATED_WITHOUT_TEST);
    maze.m_SlideGuest = 100;
    const Rated m100 = rate(maze);
    EXPECT_EQ(m150.m_E, m100.m_E);
    EXPECT_EQ(m150.m_I, m100.m_I);
    EXPECT_EQ(m100.m_E, 230);
    EXPECT_EQ(m100.m_I, 100);
    maze.m_SlideGuest = 99;
    EXPECT_EQ(rate(maze).m_E, 229);

    // Type 8 rates 20 higher before a test and does not mark itself tested.
    Ride untested = tested_ride(8);
    untested.m_Lifecycle = 0;
    Ride tested = tested_ride(8);
    EXPECT_EQ(rate(untested).m_E, rate(tested).m_E + 20);
    EXPECT_EQ(untested.m_Lifecycle, 0u);

    // A tested-only simple type leaves an untested ride alone.
    Ride slide = tested_ride(12);
    slide.m_Lifecycle = 0;
    const Ride before = slide;
    ride_ratings_calculate(slide, no_counts());
    EXPECT_EQ(std::memcmp(&slide, &before, sizeof slide), 0);

    // Modes pick the numbers of type 39.
    Ride flat = tested_ride(39);
    flat.m_Mode = 26;
    const Rated v = rate(flat);
    EXPECT_EQ(v.m_E, 420);
    EXPECT_EQ(v.m_I, 260);
    EXPECT_EQ(v.m_N, 148);
    EXPECT_EQ(flat.m_Inversions >> 5, 7);
}

TEST(RideRatingsCalc, ShopsGetOnlyARunningCost) {
    for (uint8_t t : UPKEEP_ONLY) {
        SCOPED_TRACE(int(t));
        Ride r = tested_ride(t);
        r.m_NumTrains = 1;
        const Ride before = r;
        ride_ratings_calculate(r, no_counts());
        EXPECT_EQ(r.m_Excitement, RIDE_RATING_NONE);
        EXPECT_EQ(r.m_Value, RIDE_VALUE_NONE);
        EXPECT_EQ(r.m_Unreliability, before.m_Unreliability);
        EXPECT_NE(r.m_RunningCost, RIDE_RUNNING_COST_NONE);
        r.m_RunningCost = before.m_RunningCost;
        r.m_WindowRefresh = before.m_WindowRefresh;
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
}

TEST(RideRatingsCalc, PlausibleTrackedRide) {
    // A small tracked ride after an ordinary test run.
    Ride r = tested_ride(72);
    r.m_MaxSpeed = 12u << 16;
    r.m_AverageSpeed = 6u << 16;
    r.m_StationRideLengths[0] = 350u << 16;
    r.m_StationRideTimes[0] = 60;
    r.m_MaxPositiveG = 150;
    r.m_MaxNegativeG = 20;
    r.m_MaxLateralG = 80;
    r.m_UnbankedTurns = 4 | 2 << 5;
    r.m_Drops = 3;
    r.m_HighestDropHeight = 4;
    r.m_Inversions = 0;
    r.m_NumCarsPerTrain = 4;
    r.m_NumTrains = 1;
    r.m_LiftSpeed = 5;
    RideRatingsState counts = no_counts();
    counts.m_Proximity[4] = 30;
    counts.m_PiecesScored = 30;
    const Rated v = rate(r, counts);
    EXPECT_GT(v.m_E, 100);
    EXPECT_LT(v.m_E, 1000);
    EXPECT_GT(v.m_I, 0);
    EXPECT_LT(v.m_I, 1000);
    EXPECT_LT(v.m_N, 1000);
    EXPECT_EQ(r.m_Unreliability, 4);
    EXPECT_NE(r.m_RunningCost, RIDE_RUNNING_COST_NONE);
}
