/*
 * Exercises the life of a ride's breakdown: reliability wears down, a kind of breakdown is chosen
 * and started, a mechanic is called, and a repair or inspection raises reliability again. Most
 * tests put a ride in one fixed slot on a type picked by its breakdown mask, set the record's
 * fields by hand, run the ride update or a single step of it, and read the record back. Ticks,
 * months, staff slots and the random state are shared through the global game state, so they are
 * set before the call that reads them. The last test builds a whole park and follows one breakdown
 * while trains run.
 */
#include <gtest/gtest.h>

#include "game/core/park_start.h"
#include "game/map/plugin_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_running_cost.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle_status.h"
#include "tests/game/rides/RideUpkeepTestSupport.h"
#include "tests/support/TestParkBuilder.h"

namespace {

// The index also fixes when the breakdown state step runs: at the tick within each 256 that equals
// it. Ticks that are multiples of 256 therefore reach the wear checks without that step for this
// ride.
constexpr int RIDE = 5;
// Breakdown masks hold one bit per kind, at the position of the kind's number.
constexpr uint32_t BRAKES = 1u << BREAKDOWN_BRAKES_FAILED;

using RideBreakdownReliability = RideUpkeepTest;
using RideBreakdownChoice = RideUpkeepTest;
using RideBreakdownStart = RideUpkeepTest;
using RideBreakdownState = RideUpkeepTest;
using RideBreakdownMechanic = RideUpkeepTest;
using RideBreakdownInspection = RideUpkeepTest;

// One pass of the ride update at scenario tick `tick`.
void update_at(uint32_t tick) {
    // The tick is written, not counted up, so a test can jump straight to a boundary such as 256
    // or 8192. The date's own tick counter is left as it is.
    g_GameState.m_Park.m_ScenarioTicks = tick;
    ride_update_all();
}

// A seed whose first draw makes the choice for the ride return `kind`.
uint32_t seed_choosing(int ride, uint8_t kind) {
    // Zero is kept out of the search because it is the result for "not found". The ride must
    // already be in a state that permits the kind, since the choice also looks at its age and
    // reliability.
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        ride_upkeep_seed(seed);
        // The choice uses up the random state, so a caller has to seed again with the returned
        // value before repeating the draw.
        if (ride_choose_breakdown(ride) == kind)
            return seed;
    }
    return 0;
}

// A type with an empty breakdown mask is used so that the pass only wears the ride and cannot
// start a breakdown.
TEST_F(RideBreakdownReliability, FallsByUnreliabilityAndTheAgePenalty) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    ASSERT_GE(type, 0);
    // The age is in months and the drop is unreliability plus age penalty. At 24 months the
    // penalty is half of 64, so 64 + 32 = 96. Both ends of each age band are listed, so a limit
    // shifted by one month fails a case.
    struct Case {
        int m_Age;
        int m_Drop;
    };
    // Unreliability 64: penalties 0, 8, 16, 32, 64 and 128.
    const Case CASES[] = {{0, 64},  {7, 64},  {8, 72},   {15, 72},  {16, 80},  {23, 80},
                          {24, 96}, {39, 96}, {40, 128}, {63, 128}, {64, 192}, {200, 192}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_Age);
        Ride& r = AddRide(RIDE, type);
        r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE;
        r.m_Unreliability = 64;
        r.m_Reliability = 10000;
        g_GameState.m_Date.m_MonthYear = 300;
        // The age is set through the difference of the two dates: for 24 months the build date is
        // 300 - 24 = 276.
        r.m_BuildDate = uint16_t(300 - c.m_Age);
        update_at(256);
        EXPECT_EQ(r.m_Reliability, 10000 - c.m_Drop);
        EXPECT_TRUE(r.m_WindowRefresh & RIDE_REFRESH_MAINTENANCE);
    }
}

TEST_F(RideBreakdownReliability, ARideBuiltYearsIntoTheParkStartsAtAgeZero) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    Ride& r = AddRide(RIDE, type);
    r.m_Status = RIDE_STATUS_CLOSED;
    r.m_Unreliability = 40;
    g_GameState.m_Date.m_MonthYear = 80;  // ten years of eight months
    // The fortnightly update moves the build date of this ride up to the current month, so the 80
    // months already on the counter do not count as its age.
    rides_update_fortnightly();
    EXPECT_EQ(r.m_BuildDate, 80);
    // The high byte of reliability is a percentage: 0x64 is 100, and with the low byte at 255 the
    // value is 25855.
    EXPECT_EQ(r.m_Reliability, 0x64FF);
    r.m_Status = RIDE_STATUS_OPEN;
    // Wear applies only to a ride that has been opened at least once, so the flag is needed before
    // the pass.
    r.m_Lifecycle |= RIDE_LIFECYCLE_OPENED_ONCE;
    update_at(256);
    // At age zero there is no penalty and the drop is the bare 40. Counted from month 0 the age
    // would be 80, the penalty 80 and the drop 120.
    EXPECT_EQ(r.m_Reliability, 0x64FF - 40);
}

TEST_F(RideBreakdownReliability, ABuildDateRebasedAboveTheCounterStillAges) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    ASSERT_GE(type, 0);
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE;
    r.m_Unreliability = 64;
    r.m_Reliability = 10000;
    g_GameState.m_Date.m_MonthYear = 4;
    // The age has to be taken modulo 65536: 4 - 65532 wraps to 8. Eight months add a penalty of 64
    // / 8 = 8, which gives the drop of 72.
    r.m_BuildDate = 65532;  // built 8 months before a park start
    update_at(256);
    EXPECT_EQ(r.m_Reliability, 10000 - 72);
}

TEST_F(RideBreakdownReliability, CountsByTheScenarioTicksNotTheDateCounter) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    ASSERT_GE(type, 0);
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE;
    r.m_Unreliability = 64;
    r.m_Reliability = 10000;
    // A park start zeroes the date's counter but not the scenario's.
    g_GameState.m_Date.m_TickCounter = 256;
    // The date counter sits on a multiple of 256 and the scenario counter does not, so a fall here
    // would mean the wrong counter is read. The second half swaps the roles with 1 and 512.
    g_GameState.m_Park.m_ScenarioTicks = 257;
    ride_update_all();
    EXPECT_EQ(r.m_Reliability, 10000);
    g_GameState.m_Date.m_TickCounter = 1;
    g_GameState.m_Park.m_ScenarioTicks = 512;
    ride_update_all();
    EXPECT_EQ(r.m_Reliability, 10000 - 64);
}

TEST_F(RideBreakdownReliability, OnlyEvery256TicksOfAnOpenedRideThatIsRunning) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    // The first case meets every condition for wear, and each later one differs from it in a
    // single field, so a failure points at one condition.
    struct Case {
        const char* m_What;
        uint32_t m_Tick;
        uint32_t m_Lifecycle;
        uint8_t m_Status;
        uint8_t m_Editor;
        bool m_Falls;
    };
    const Case CASES[] = {
        {"running", 512, RIDE_LIFECYCLE_OPENED_ONCE, RIDE_STATUS_OPEN, 0, true},
        {"between", 513, RIDE_LIFECYCLE_OPENED_ONCE, RIDE_STATUS_OPEN, 0, false},
        {"never opened", 512, 0, RIDE_STATUS_OPEN, 0, false},
        {"closed", 512, RIDE_LIFECYCLE_OPENED_ONCE, RIDE_STATUS_CLOSED, 0, false},
        {"broken down", 512, RIDE_LIFECYCLE_OPENED_ONCE | RIDE_LIFECYCLE_BROKEN_DOWN, RIDE_STATUS_OPEN, 0, false},
        {"pending", 512, RIDE_LIFECYCLE_OPENED_ONCE | RIDE_LIFECYCLE_BREAKDOWN_PENDING, RIDE_STATUS_OPEN, 0, false},
        {"track designer", 512, RIDE_LIFECYCLE_OPENED_ONCE, RIDE_STATUS_OPEN, EDITOR_MODE_TRACK_DESIGNER, false},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        Ride& r = AddRide(RIDE, type);
        r.m_Lifecycle = c.m_Lifecycle;
        r.m_Status = c.m_Status;
        r.m_Unreliability = 10;
        // Reliability is below the unreliability of 10, so a fall must stop at 0. Plain 16-bit
        // subtraction would wrap 5 - 10 to 65531 and make the worn ride look highly reliable.
        r.m_Reliability = 5;
        game_mode_set_editor_flags(c.m_Editor);
        update_at(c.m_Tick);
        EXPECT_EQ(r.m_Reliability, c.m_Falls ? 0 : 5);
        // The editor flags are global, so they are put back before the next case or test.
        game_mode_set_editor_flags(0);
    }
}

TEST_F(RideBreakdownReliability, AMaskOfNoKindsNeverBreaksButWears) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    ASSERT_GE(type, 0);
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE;
    r.m_Unreliability = 100;
    r.m_Reliability = 1000;
    // Interval 0 asks for an inspection after 10 units and the count already stands at 200, so a
    // type that can break would be due at tick 2048.
    r.m_InspectionInterval = 0;
    r.m_LastInspection = 200;
    // This makes 32 passes. At 100 or more points each, the 1000 are gone after ten at the latest,
    // and the rest run at reliability zero, where a breakable type is made to choose a breakdown.
    for (uint32_t tick = 256; tick <= 8192; tick += 256)
        update_at(tick);
    EXPECT_EQ(r.m_Reliability, 0);
    EXPECT_EQ(r.m_Lifecycle & (RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_INSPECTION_DUE), 0u);
}

TEST_F(RideBreakdownReliability, ReliabilityZeroForcesAChoice) {
    // Types whose brakes can fail are left out because that kind is refused for a young ride, and
    // the choice would then give none.
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0 && !(mask & BRAKES); });
    ASSERT_GE(type, 0);
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE;
    r.m_Reliability = 0;
    update_at(256);
    EXPECT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_BREAKDOWN_PENDING);
    EXPECT_LT(r.m_BreakdownPending, BREAKDOWN_KIND_COUNT);
    // Which kind comes up depends on the draw, so the test only asks that it is one the type's
    // mask allows.
    EXPECT_TRUE(ride_type_breakdowns(type) & (1u << r.m_BreakdownPending));
}

TEST_F(RideBreakdownReliability, HighReliabilityDrawsNoBreakdown) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE;
    // Above 25856 no draw can come under the limit.
    for (uint32_t tick = 256; tick <= 256 * 64; tick += 256) {
        // Reliability is set again before each pass because the pass itself wears it, and many
        // passes could bring it down to where a draw succeeds.
        r.m_Reliability = 26000;
        update_at(tick);
    }
    EXPECT_FALSE(r.m_Lifecycle & RIDE_LIFECYCLE_BREAKDOWN_PENDING);
}

TEST_F(RideBreakdownReliability, DowntimeEvery8192TicksFromTheHistory) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_OPENED_ONCE | RIDE_LIFECYCLE_BROKEN_DOWN;
    const uint8_t history[RIDE_DOWNTIME_HISTORY_COUNT] = {0, 30, 30, 30, 30, 30, 30, 30};
    std::memcpy(r.m_DowntimeHistory, history, sizeof history);
    // Tick 7936 is a multiple of 256 but not of 8192: the broken-down ride adds one to the newest
    // history entry, while the downtime figure stays as it was.
    update_at(8192 - 256);
    EXPECT_EQ(r.m_DowntimeHistory[0], 1);
    EXPECT_EQ(r.m_Downtime, 0);
    update_at(8192);
    // (2 + 7 x 30) / 2 = 106, at most 100; the history moves on with a fresh newest entry.
    EXPECT_EQ(r.m_Downtime, 100);
    // The entries move one place towards the old end and the oldest drops out. The newest, raised
    // from 1 to 2 by this same pass, is now at place 1.
    EXPECT_EQ(r.m_DowntimeHistory[0], 0);
    EXPECT_EQ(r.m_DowntimeHistory[1], 2);
    EXPECT_EQ(r.m_DowntimeHistory[7], 30);
}

TEST_F(RideBreakdownChoice, BrakesAreRefusedAndNothingElseIsDrawn) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return (mask & BRAKES) != 0; });
    ASSERT_GE(type, 0);
    Ride& r = AddRide(RIDE, type);
    g_GameState.m_Date.m_MonthYear = 100;
    // Sixteen months is the youngest age at which the brakes may fail; the first case moves the
    // date by one month to fall short of it.
    r.m_BuildDate = 84;  // 16 months
    r.m_Reliability = 0;
    // The seed is searched for while the brakes are still permitted. Each case then repeats the
    // same draw, so a different result can only come from the condition it changed.
    const uint32_t seed = seed_choosing(RIDE, BREAKDOWN_BRAKES_FAILED);
    ASSERT_NE(seed, 0u);
    struct Case {
        const char* m_What;
        std::function<void(Ride&)> m_Set;
    };
    const Case CASES[] = {
        {"15 months old", [](Ride& ride) { ride.m_BuildDate = 85; }},
        {"reliable", [](Ride& ride) { ride.m_Reliability = 12801; }},
        {"locked operation", [](Ride& ride) { ride.m_Lifecycle |= RIDE_LIFECYCLE_OPERATION_LOCKED; }},
        {"block sections with two trains",
         [](Ride& ride) {
             ride.m_Mode = 34;
             ride.m_NumTrains = 2;
         }},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        // The whole record is copied and put back after the case, so the conditions do not add up.
        Ride saved = r;
        c.m_Set(r);
        ride_upkeep_seed(seed);
        // A separate pair of state words is moved on by one draw. If the game's pair matches it
        // afterwards, the refusal used exactly one draw and did not pick another kind.
        uint32_t s0 = seed;
        uint32_t s1 = 0x9E3779B9u;
        game_random_seeded(s0, s1);
        EXPECT_EQ(ride_choose_breakdown(RIDE), BREAKDOWN_NONE);
        EXPECT_EQ(g_GameState.m_Date.m_RandomS0, s0);
        EXPECT_EQ(g_GameState.m_Date.m_RandomS1, s1);
        r = saved;
    }
    // Sixteen months across a park start's rebase: the brakes may fail.
    g_GameState.m_Date.m_MonthYear = 4;
    // The cast wraps 4 - 16 to 65524, and the 16-bit difference from month 4 is 16 again. With
    // 65525 below it is 15, which is refused.
    r.m_BuildDate = uint16_t(4 - 16);
    ride_upkeep_seed(seed);
    EXPECT_EQ(ride_choose_breakdown(RIDE), BREAKDOWN_BRAKES_FAILED);
    r.m_BuildDate = uint16_t(4 - 15);
    ride_upkeep_seed(seed);
    EXPECT_EQ(ride_choose_breakdown(RIDE), BREAKDOWN_NONE);
    g_GameState.m_Date.m_MonthYear = 100;
    r.m_BuildDate = 84;
    ride_upkeep_seed(seed);
    // The mode does not rule out the brakes by itself: with a single train they may still fail.
    r.m_Mode = 36;
    r.m_NumTrains = 1;
    EXPECT_EQ(ride_choose_breakdown(RIDE), BREAKDOWN_BRAKES_FAILED);
}

TEST_F(RideBreakdownChoice, OnlyKindsOfTheMaskAndNoneForAnObjectThatNeverBreaks) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0 && !(mask & BRAKES); });
    Ride& r = AddRide(RIDE, type);
    for (uint32_t seed = 1; seed < 300; ++seed) {
        ride_upkeep_seed(seed);
        const uint8_t kind = ride_choose_breakdown(RIDE);
        // The bound is asserted before the kind is used as a shift count in the next line.
        ASSERT_LT(kind, BREAKDOWN_KIND_COUNT);
        ASSERT_TRUE(ride_type_breakdowns(type) & (1u << kind));
    }
    park_test_ride_objects().Set(0, 0);
    // The flags are stored low byte first, so 0x40 in the second byte is bit 8 + 6 = 14.
    park_test_ride_objects().m_Data[0][RIDE_OBJECT_FLAGS + 1] = 0x40;  // bit 14
    // The ride keeps its breakable type and changes only its object, so the refusal comes from the
    // object's flag.
    r.m_Object = 0;
    EXPECT_EQ(ride_choose_breakdown(RIDE), BREAKDOWN_NONE);
}

TEST_F(RideBreakdownStart, TheCarOrStationOfEachKind) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    for (uint8_t kind = 0; kind < BREAKDOWN_KIND_COUNT; ++kind) {
        SCOPED_TRACE(int(kind));
        // The cars of the previous kind must go first, or the ride's trains would grow with every
        // pass.
        sprite_pool_reset();
        Ride& r = AddRide(RIDE, type);
        // Station 2 is given the exit, so it is the station that a breakdown located at a station
        // has to name.
        r.m_Exits[2] = 0x0101;
        r.m_NumCarsPerTrain = 2;
        Vehicle* cars[4];
        // A car added without a predecessor heads a new train. The array thus holds two trains of
        // two, and car c of train t is at t x 2 + c.
        cars[0] = AddCar(RIDE);
        cars[1] = AddCar(RIDE, cars[0]);
        cars[2] = AddCar(RIDE);
        cars[3] = AddCar(RIDE, cars[2]);
        // These leftovers of earlier trouble, and the inspection flag below, must be cleared when
        // a new breakdown starts.
        r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
        r.m_BreakdownSound = 9;
        r.m_NotFixedTimer = 9;
        r.m_Lifecycle |= RIDE_LIFECYCLE_INSPECTION_DUE;
        ride_upkeep_seed(777);
        // The same draw is made on a private copy of the state, so the train and car can be worked
        // out independently.
        uint32_t s0 = 777;
        uint32_t s1 = 0x9E3779B9u;
        const uint32_t draw = game_random_seeded(s0, s1);
        ride_start_breakdown(RIDE, kind);
        EXPECT_EQ(r.m_Lifecycle & (RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_INSPECTION_DUE),
                  uint32_t(RIDE_LIFECYCLE_BREAKDOWN_PENDING));
        EXPECT_EQ(r.m_BreakdownPending, kind);
        EXPECT_EQ(r.m_MechanicStatus, RIDE_MECHANIC_NONE);
        EXPECT_EQ(r.m_BreakdownSound, 0);
        EXPECT_EQ(r.m_NotFixedTimer, 0);
        if (kind >= 1 && kind <= 4) {
            // One byte of the draw is scaled to the number of trains: 0 to 127 gives train 0 and
            // 128 to 255 gives train 1. The car uses the third byte in the same way, and exactly
            // that car gets the stuck restraints.
            EXPECT_EQ(r.m_BrokenTrain, ((draw & 0xFF) * 2) >> 8);
            EXPECT_EQ(r.m_BrokenCar, (((draw >> 16) & 0xFF) * 2) >> 8);
            const Vehicle* hit = cars[r.m_BrokenTrain * 2 + r.m_BrokenCar];
            for (const Vehicle* v : cars)
                EXPECT_EQ((v->m_UpdateFlags & VEHICLE_UPDATE_RESTRAINTS_STUCK) != 0, v == hit);
        } else if (kind == 5) {
            // This kind is not placed by the draw: it marks the head of the first train and leaves
            // the second train alone.
            EXPECT_EQ(r.m_BrokenTrain, 0);
            EXPECT_TRUE(cars[0]->m_UpdateFlags & VEHICLE_UPDATE_MALFUNCTION);
            EXPECT_FALSE(cars[2]->m_UpdateFlags & VEHICLE_UPDATE_MALFUNCTION);
        } else {
            EXPECT_EQ(r.m_InspectionStation, 2);
        }
    }
}

TEST_F(RideBreakdownStart, NothingWhileTroubledOrAMechanicIsAtWork) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    // An inspection gives way to a breakdown while the inspector is still walking. Once he has
    // arrived or is at work, no breakdown starts.
    struct Case {
        const char* m_What;
        uint32_t m_Lifecycle;
        uint8_t m_Status;
        bool m_AtRide;
        bool m_Starts;
    };
    const Case CASES[] = {
        {"pending", RIDE_LIFECYCLE_BREAKDOWN_PENDING, 0, false, false},
        {"broken down", RIDE_LIFECYCLE_BROKEN_DOWN, 1, false, false},
        {"crashed", RIDE_LIFECYCLE_CRASHED, 0, false, false},
        {"inspection being made", RIDE_LIFECYCLE_INSPECTION_DUE, RIDE_MECHANIC_FIXING, false, false},
        {"inspector arrived", RIDE_LIFECYCLE_INSPECTION_DUE, RIDE_MECHANIC_HEADING, true, false},
        {"inspector on the way", RIDE_LIFECYCLE_INSPECTION_DUE, RIDE_MECHANIC_HEADING, false, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        sprite_pool_reset();
        Ride& r = AddRide(RIDE, type);
        Peep* m = AddMechanic(100, 100, 3, PEEP_STATE_HEADING_TO_INSPECT);
        // Sub-state 4 stands for a mechanic who has reached the ride, 2 for one still under way.
        // The ride must name him, as his state is found through its mechanic index.
        m->m_SubState = c.m_AtRide ? 4 : 2;
        r.m_Mechanic = m->m_Index;
        r.m_Lifecycle = c.m_Lifecycle;
        r.m_MechanicStatus = c.m_Status;
        ride_start_breakdown(RIDE, BREAKDOWN_SAFETY_STOP);
        // Where nothing may start, even the pending kind has to stay unset.
        EXPECT_EQ(r.m_BreakdownPending, c.m_Starts ? BREAKDOWN_SAFETY_STOP : BREAKDOWN_NONE);
    }
}

TEST_F(RideBreakdownState, KindsThatStopTheRideAtOnce) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    for (uint8_t kind = 0; kind < BREAKDOWN_KIND_COUNT; ++kind) {
        SCOPED_TRACE(int(kind));
        // The news is counted for each kind, so messages of the previous pass are removed.
        news_clear();
        Ride& r = AddRide(RIDE, type);
        r.m_Lifecycle = RIDE_LIFECYCLE_BREAKDOWN_PENDING;
        r.m_BreakdownPending = kind;
        ride_update_breakdown_state(RIDE);
        // These three kinds break the ride down in the first step, with a call and a news item.
        // The others stay pending here, without a call, a reason or news.
        const bool now = kind == 0 || kind == 6 || kind == 7;
        EXPECT_EQ((r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) != 0, now);
        EXPECT_EQ(r.m_MechanicStatus, now ? RIDE_MECHANIC_CALLING : RIDE_MECHANIC_NONE);
        EXPECT_EQ(r.m_BreakdownReason, now ? kind : 0);
        EXPECT_EQ(NewsCount(TEXT_NEWS_RIDE_BROKEN_DOWN), now ? 1 : 0);
    }
}

TEST_F(RideBreakdownState, StillNotFixedEvery32StepsUntilFixed) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_BROKEN_DOWN;
    r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
    // Through the ride update: one step per 256 ticks, at the tick of the ride's index.
    for (uint32_t tick = RIDE; tick < 8192 * 2; ++tick)
        update_at(tick);
    // Ticks 5, 261, 517 and so on up to 16133 make 64 steps. News is due at 32 and at 64, hence
    // two messages.
    EXPECT_EQ(r.m_NotFixedTimer, 64);
    EXPECT_EQ(NewsCount(TEXT_NEWS_RIDE_STILL_BROKEN), 2);
    ride_fixed_by_mechanic(RIDE);
    // Another 64 steps would bring two more messages if the repair had left the ride broken down.
    for (int step = 0; step < 64; ++step)
        ride_update_breakdown_state(RIDE);
    EXPECT_EQ(NewsCount(TEXT_NEWS_RIDE_STILL_BROKEN), 2);
}

TEST_F(RideBreakdownState, TheTimerWrapsTo224AndAFixingMechanicSilencesIt) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
    r.m_MechanicStatus = RIDE_MECHANIC_FIXED;
    r.m_NotFixedTimer = 255;
    ride_update_breakdown_state(RIDE);
    // The timer goes from 255 to 224 and not to 0. As 224 is 7 x 32, the rhythm of 32 steps is
    // kept, and a message would fall due right here but for the mechanic's status.
    EXPECT_EQ(r.m_NotFixedTimer, 224);
    EXPECT_EQ(NewsCount(TEXT_NEWS_RIDE_STILL_BROKEN), 0);
}

TEST_F(RideBreakdownState, ALostOrBusyMechanicIsCalledAgain) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    // A heading mechanic must be answering this very ride, while for a fixing one the ride number
    // is not compared. In both situations he must still be a mechanic.
    struct Case {
        const char* m_What;
        uint8_t m_Status;
        uint8_t m_State;
        int m_Ride;
        int m_StaffType;
        bool m_Kept;
    };
    const Case CASES[] = {
        {"answering this ride", RIDE_MECHANIC_HEADING, PEEP_STATE_ANSWERING, RIDE, 1, true},
        {"answering another ride", RIDE_MECHANIC_HEADING, PEEP_STATE_ANSWERING, RIDE + 1, 1, false},
        {"gone patrolling", RIDE_MECHANIC_HEADING, PEEP_STATE_PATROLLING, RIDE, 1, false},
        {"fixing", RIDE_MECHANIC_FIXING, PEEP_STATE_FIXING, RIDE + 1, 1, true},
        {"walking", RIDE_MECHANIC_FIXING, PEEP_STATE_WALKING, RIDE, 1, false},
        {"no longer a mechanic", RIDE_MECHANIC_FIXING, PEEP_STATE_FIXING, RIDE, 0, false},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        sprite_pool_reset();
        Ride& r = AddRide(RIDE, type);
        r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
        Peep* m = AddMechanic(100, 100, 0, c.m_State);
        // For staff, this peep field holds the staff type, and 1 is a mechanic.
        m->m_RidesRidden = uint8_t(c.m_StaffType);
        m->m_CurrentRide = uint8_t(c.m_Ride);
        r.m_Mechanic = m->m_Index;
        r.m_MechanicStatus = c.m_Status;
        ride_update_breakdown_state(RIDE);
        EXPECT_EQ(r.m_MechanicStatus, c.m_Kept ? c.m_Status : uint8_t(RIDE_MECHANIC_CALLING));
    }
}

TEST_F(RideBreakdownState, ALoadedMechanicIndexIsCheckedBeforeItIsRead) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    SpriteRecord* guest = park_test_add_guest();
    ASSERT_NE(guest, nullptr);
    // The guest gets the state and ride of a mechanic on his way, so only the check for a mechanic
    // can turn him down.
    peep_of(guest)->m_State = PEEP_STATE_ANSWERING;
    peep_of(guest)->m_CurrentRide = RIDE;
    for (uint16_t index : {uint16_t(0xFFFF), uint16_t(14999), uint16_t(15000), guest->m_Index}) {
        SCOPED_TRACE(index);
        Ride& r = AddRide(RIDE, type);
        r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
        r.m_Mechanic = index;
        r.m_MechanicStatus = RIDE_MECHANIC_HEADING;
        ride_update_breakdown_state(RIDE);
        EXPECT_EQ(r.m_MechanicStatus, RIDE_MECHANIC_CALLING);
    }
}

TEST_F(RideBreakdownState, ATypeThatCannotBreakLosesItsFlags) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    Ride& r = AddRide(RIDE, type);
    r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_INSPECTION_DUE;
    r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
    ride_update_breakdown_state(RIDE);
    // The state step drops all three trouble flags for such a type, so a loaded ride does not wait
    // for a mechanic forever.
    EXPECT_EQ(r.m_Lifecycle, 0u);
}

// A broken-down ride calling from its station 1 exit at tile (20, 20), facing -x: the
// mechanic is wanted at (20 x 32 + 32 + 16, 20 x 32 + 16).
struct RideBreakdownCall : RideUpkeepTest {
    static constexpr int TX = 20 * 32 + 48;
    static constexpr int TY = 20 * 32 + 16;
    void SetUp() override {
        RideUpkeepTest::SetUp();
        m_Type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
        Ride& r = AddRide(RIDE, m_Type);
        // A tile is packed with x in the low byte and y in the high byte, giving 0x1414 here.
        r.m_Exits[1] = uint16_t(20 | 20 << 8);
        r.m_InspectionStation = 1;
        r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
        // The ride is already calling, so a single state step goes straight to the search for a
        // mechanic.
        r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
        // The exit must also exist as a map element, because the place to walk to is found from
        // the element at the station's height.
        ASSERT_NE(AddEntrance(20, 20, 0), nullptr);
    }
    int m_Type = 0;
};

TEST_F(RideBreakdownCall, TheNearestFreeMechanicWithTheOrderIsSent) {
    Peep* far = AddMechanic(TX + 100, TY, 2, PEEP_STATE_PATROLLING, 0);
    // He stands closer than the one who is sent, but order 1 covers inspections only; a repair
    // needs order 2.
    Peep* inspector = AddMechanic(TX + 10, TY, 1, PEEP_STATE_PATROLLING, 1);
    Peep* busy = AddMechanic(TX, TY + 5, 2, PEEP_STATE_FIXING, 2);
    Peep* near = AddMechanic(TX - 40, TY + 60, 2, PEEP_STATE_HEADING_TO_INSPECT, 3);
    // A mechanic on his way to an inspection still counts as free for a breakdown until he
    // arrives. Being sent then restarts his sub-state at 0.
    near->m_SubState = 3;
    ride_update_breakdown_state(RIDE);
    const Ride& r = R(RIDE);
    EXPECT_EQ(r.m_MechanicStatus, RIDE_MECHANIC_HEADING);
    EXPECT_EQ(r.m_Mechanic, near->m_Index);
    EXPECT_EQ(near->m_State, PEEP_STATE_ANSWERING);
    EXPECT_EQ(near->m_SubState, 0);
    EXPECT_EQ(near->m_CurrentRide, RIDE);
    EXPECT_EQ(near->m_CurrentStation, 1);
    EXPECT_EQ(far->m_State, PEEP_STATE_PATROLLING);
    EXPECT_EQ(inspector->m_State, PEEP_STATE_PATROLLING);
    EXPECT_EQ(busy->m_State, PEEP_STATE_FIXING);
}

TEST_F(RideBreakdownCall, AnInspectionTakesOnlyPatrollingInspectors) {
    Ride& r = R(RIDE);
    r.m_Lifecycle = RIDE_LIFECYCLE_INSPECTION_DUE;
    Peep* fixer = AddMechanic(TX + 5, TY, 2, PEEP_STATE_PATROLLING, 0);
    // Unlike a breakdown, an inspection does not take a mechanic away from another inspection, so
    // the farther one on patrol is chosen.
    Peep* heading = AddMechanic(TX + 6, TY, 1, PEEP_STATE_HEADING_TO_INSPECT, 1);
    Peep* inspector = AddMechanic(TX + 50, TY, 1, PEEP_STATE_PATROLLING, 2);
    ride_update_breakdown_state(RIDE);
    EXPECT_EQ(r.m_Mechanic, inspector->m_Index);
    EXPECT_EQ(inspector->m_State, PEEP_STATE_HEADING_TO_INSPECT);
    EXPECT_EQ(fixer->m_State, PEEP_STATE_PATROLLING);
    EXPECT_NE(r.m_Mechanic, heading->m_Index);
}

TEST_F(RideBreakdownCall, ATieGoesToTheEarlierOnThePeopleList) {
    // Both stand 30 units from the target, one along each axis, so distance cannot decide.
    Peep* first = AddMechanic(TX + 30, TY, 2, PEEP_STATE_PATROLLING, 0);
    Peep* second = AddMechanic(TX, TY - 30, 2, PEEP_STATE_PATROLLING, 1);
    // The list is kept by name; whichever comes first there is sent.
    const uint16_t head = peep_list_first();
    ride_update_breakdown_state(RIDE);
    EXPECT_EQ(R(RIDE).m_Mechanic, head);
    EXPECT_TRUE(head == first->m_Index || head == second->m_Index);
}

TEST_F(RideBreakdownCall, OnParkLandThePatrolAreaDecides) {
    TileElement* surface = map_get_surface_element_at(TX, TY);
    ASSERT_NE(surface, nullptr);
    // With the target on owned land, a mechanic is eligible only if his patrol area covers it,
    // even when he stands closest.
    surface_element_set_ownership(surface, OWNERSHIP_OWNED);
    Peep* near = AddMechanic(TX + 10, TY, 2, PEEP_STATE_PATROLLING, 0);
    Peep* far = AddMechanic(TX + 200, TY, 2, PEEP_STATE_PATROLLING, 1);
    StaffSlotTable& slots = g_GameState.m_Park.m_StaffSlots;
    // The near one patrols a cell elsewhere, the far one the cell of the target.
    int word = 0;
    uint32_t bit = 0;
    ASSERT_TRUE(staff_patrol_cell(0, 0, &word, &bit));
    slots.m_Flags[0] |= STAFF_SLOT_HAS_PATROL;
    // One bit of one word stands for a patrol cell, so this area holds the cell of the map's
    // corner and not the target's.
    slots.m_Patrol[0][word] = bit;
    ASSERT_TRUE(staff_patrol_cell(TX, TY, &word, &bit));
    slots.m_Flags[1] |= STAFF_SLOT_HAS_PATROL;
    slots.m_Patrol[1][word] = bit;
    // Nearer still, but holding a loaded staff slot beyond the table or one not in use.
    Peep* beyond = AddMechanic(TX + 1, TY, 2, PEEP_STATE_PATROLLING, 6);
    // For staff this field is the slot number. It has to be checked against the table's size
    // before flags or patrol words are read with it.
    beyond->m_TargetRide = 250;
    Peep* unused = AddMechanic(TX + 2, TY, 2, PEEP_STATE_PATROLLING, 5);
    slots.m_Flags[5] = 0;
    ride_update_breakdown_state(RIDE);
    EXPECT_EQ(R(RIDE).m_Mechanic, far->m_Index);
    EXPECT_EQ(near->m_State, PEEP_STATE_PATROLLING);
    EXPECT_EQ(beyond->m_State, PEEP_STATE_PATROLLING);
    EXPECT_EQ(unused->m_State, PEEP_STATE_PATROLLING);
}

TEST_F(RideBreakdownCall, NobodyIsSentWithoutATarget) {
    // The mechanic stands exactly on the target, so distance is no reason for leaving him out.
    Peep* m = AddMechanic(TX, TY, 2);
    struct Case {
        const char* m_What;
        std::function<void(Ride&)> m_Set;
    };
    const Case CASES[] = {
        {"station beyond the four", [](Ride& r) { r.m_InspectionStation = 7; }},
        {"no exit or entrance", [](Ride& r) { r.m_Exits[1] = RIDE_TILE_NONE; }},
        {"no element at the station's height", [](Ride& r) { r.m_StationHeights[1] = 20; }},
        {"mechanic off the map", [m](Ride&) { sprite_move(peep_sprite(*m), int16_t(0x8000), 0, 0); }},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        // The copy restores the ride only. The last case moves the mechanic himself, so a case
        // placed after it would find him off the map.
        Ride saved = R(RIDE);
        c.m_Set(R(RIDE));
        ride_update_breakdown_state(RIDE);
        EXPECT_EQ(R(RIDE).m_MechanicStatus, RIDE_MECHANIC_CALLING);
        EXPECT_EQ(m->m_State, PEEP_STATE_PATROLLING);
        R(RIDE) = saved;
    }
}

TEST_F(RideBreakdownInspection, DueByIntervalEvery2048Ticks) {
    const int breaks = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    const int never = ride_upkeep_find_type([](uint32_t mask) { return mask == 0; });
    // The step adds one unit before comparing: 9 becomes 10 and is due at interval 0, and 119
    // becomes 120 at interval 5, while 18 becomes 19 and falls short at interval 1.
    struct Case {
        const char* m_What;
        int m_Type;
        uint8_t m_Interval;
        uint8_t m_Last;
        uint32_t m_Tick;
        uint32_t m_Lifecycle;
        bool m_Due;
    };
    const Case CASES[] = {
        {"10 units reached", breaks, 0, 9, 2048, 0, true},
        {"not yet", breaks, 1, 18, 2048, 0, false},
        {"120 units", breaks, 5, 119, 4096, 0, true},
        {"between", breaks, 0, 20, 2049, 0, false},
        {"interval never", breaks, 6, 254, 2048, 0, false},
        {"loaded interval beyond the table", breaks, 200, 254, 2048, 0, false},
        {"type never breaks", never, 0, 254, 2048, 0, false},
        {"broken down", breaks, 0, 254, 2048, RIDE_LIFECYCLE_BROKEN_DOWN, false},
        {"crashed", breaks, 0, 254, 2048, RIDE_LIFECYCLE_CRASHED, false},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        Ride& r = AddRide(RIDE, c.m_Type);
        r.m_Exits[3] = 0x0202;
        r.m_InspectionInterval = c.m_Interval;
        r.m_LastInspection = c.m_Last;
        r.m_Lifecycle = c.m_Lifecycle;
        update_at(c.m_Tick);
        EXPECT_EQ((r.m_Lifecycle & RIDE_LIFECYCLE_INSPECTION_DUE) != 0, c.m_Due);
        if (c.m_Due) {
            EXPECT_EQ(r.m_MechanicStatus, RIDE_MECHANIC_CALLING);
            EXPECT_EQ(r.m_InspectionStation, 3);
        }
    }
    Ride& r = AddRide(RIDE, breaks);
    // The count stops at 255. Wrapping to 0 would make a long neglected ride look freshly
    // inspected.
    r.m_LastInspection = 255;
    update_at(2048);
    EXPECT_EQ(r.m_LastInspection, 255);
}

TEST_F(RideBreakdownInspection, InspectedAndFixedRaiseReliability) {
    const int type = ride_upkeep_find_type([](uint32_t mask) { return mask != 0; });
    Ride& r = AddRide(RIDE, type);
    Vehicle* head = AddCar(RIDE);
    Vehicle* tail = AddCar(RIDE, head);
    // A repair must clear the hold and the malfunction but keep the lift flag, which belongs to
    // normal running. The tail's flag shows that the whole train is visited.
    head->m_UpdateFlags = VEHICLE_UPDATE_HELD | VEHICLE_UPDATE_MALFUNCTION | VEHICLE_UPDATE_ON_LIFT;
    tail->m_UpdateFlags = VEHICLE_UPDATE_RESTRAINTS_STUCK;
    r.m_Reliability = 60 << 8;
    r.m_LastInspection = 40;
    r.m_Lifecycle |= RIDE_LIFECYCLE_INSPECTION_DUE;
    ride_upkeep_seed(4242);
    uint32_t s0 = 4242;
    uint32_t s1 = 0x9E3779B9u;
    // The draws are taken in the order of the two calls below: the inspection uses the first and
    // the repair the second.
    const uint32_t first = game_random_seeded(s0, s1) & 0xFF;
    const uint32_t second = game_random_seeded(s0, s1) & 0xFF;
    ride_inspected_by_mechanic(RIDE);
    EXPECT_FALSE(r.m_Lifecycle & RIDE_LIFECYCLE_INSPECTION_DUE);
    EXPECT_EQ(r.m_LastInspection, 0);
    // With a draw of 200, for example, 15360 rises by 10 x 200 to 17360, whose high byte is 67
    // percent.
    EXPECT_EQ(r.m_Reliability, (60 << 8) + 10 * first);
    const uint16_t before = r.m_Reliability;
    r.m_Lifecycle |= RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_BREAKDOWN_PENDING;
    ride_fixed_by_mechanic(RIDE);
    EXPECT_EQ(r.m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_BREAKDOWN_PENDING), 0u);
    // The gain is half of what is missing to 100 percent, rounded down, times the draw. From 67
    // percent that is 33 / 2 = 16 for each point.
    EXPECT_EQ(r.m_Reliability, uint16_t(before + ((100 - (before >> 8)) / 2) * second));
    EXPECT_EQ(head->m_UpdateFlags, VEHICLE_UPDATE_ON_LIFT);
    EXPECT_EQ(tail->m_UpdateFlags, 0);
    EXPECT_EQ(r.m_WindowRefresh & RIDE_REFRESH_BREAKDOWN, RIDE_REFRESH_BREAKDOWN);
}

}  // namespace

namespace {

using RideBreakdownPark = TestParkTest;

// One tick of the parts of the game tick that move trains and keep rides.
void tick_rides() {
    ++g_GameState.m_Date.m_TickCounter;
    // The breakdown steps go by the scenario ticks, so this counter has to advance along with the
    // date's.
    ++g_GameState.m_Park.m_ScenarioTicks;
    vehicles_update_all();
    ride_update_all();
}

// Whether any train's first car moves within `ticks` ticks.
bool a_train_moves(const Ride& r, int ticks) {
    int32_t before[RIDE_TRAIN_COUNT][2] = {};
    for (int i = 0; i < RIDE_TRAIN_COUNT; ++i)
        if (const Vehicle* head = vehicle_get(r.m_Trains[i])) {
            before[i][0] = reinterpret_cast<const SpriteRecord*>(head)->m_X;
            before[i][1] = reinterpret_cast<const SpriteRecord*>(head)->m_Y;
        }
    // All ticks are run before comparing, so the call also moves the park on by that many ticks.
    // Only the first and last positions count, not the way between them.
    for (int t = 0; t < ticks; ++t)
        tick_rides();
    for (int i = 0; i < RIDE_TRAIN_COUNT; ++i)
        if (const Vehicle* head = vehicle_get(r.m_Trains[i])) {
            const SpriteRecord* sprite = reinterpret_cast<const SpriteRecord*>(head);
            if (sprite->m_X != before[i][0] || sprite->m_Y != before[i][1])
                return true;
        }
    return false;
}

TEST_F(RideBreakdownPark, AMechanicIsSentToTheExitAndTheRideRunsAgainWhenFixed) {
    track_data_init_motion();
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const int ride = builder.Park().m_Ride;
    Ride* r = ride_get_used(ride);
    ASSERT_NE(r, nullptr);
    // A mechanic patrolling the path from the exit, made from its record fields.
    SpriteRecord* s = park_test_add_staff(1);
    ASSERT_NE(s, nullptr);
    Peep* m = peep_of(s);
    sprite_move(s, TEST_PARK_EXIT_X * 32 + 16, 68 * 32 + 16, TEST_PARK_LAND * 8);
    m->m_State = PEEP_STATE_PATROLLING;
    m->m_TargetTimer = 3;
    // This is his staff slot, which has to agree with the slot marked as in use below.
    m->m_TargetRide = 0;
    g_GameState.m_Park.m_StaffSlots.m_Flags[0] = STAFF_SLOT_IN_USE;
    // The trains are seen moving first; without this, the standstill checked later would prove
    // nothing.
    ASSERT_TRUE(a_train_moves(*r, 200));

    ride_start_breakdown(ride, BREAKDOWN_SAFETY_STOP);
    EXPECT_EQ(r->m_InspectionStation, 0);
    ride_update_breakdown_state(ride);
    EXPECT_TRUE(r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN);
    EXPECT_EQ(r->m_MechanicStatus, RIDE_MECHANIC_CALLING);
    // The first step only breaks the ride down and raises the call. The mechanic is looked for in
    // the next one.
    ride_update_breakdown_state(ride);
    EXPECT_EQ(r->m_MechanicStatus, RIDE_MECHANIC_HEADING);
    EXPECT_EQ(r->m_Mechanic, s->m_Index);
    EXPECT_EQ(m->m_State, PEEP_STATE_ANSWERING);
    EXPECT_EQ(m->m_CurrentRide, ride);

    // The safety cut-out holds the trains where they are (the mechanic's walk and repair
    // are the staff code's, not run here).
    for (int t = 0; t < 500; ++t)
        tick_rides();
    EXPECT_FALSE(a_train_moves(*r, 2000));
    ride_fixed_by_mechanic(ride);
    EXPECT_FALSE(r->m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_BREAKDOWN_PENDING));
    EXPECT_TRUE(a_train_moves(*r, 2000));
}

}  // namespace
