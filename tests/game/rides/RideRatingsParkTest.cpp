#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/rides/ride.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_ratings.h"
#include "game/rides/ride_running_cost.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_test.h"
#include "game/rides/track_check.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"

#include "tests/support/TestParkBuilder.h"

namespace {

using RideRatingsPark = TestParkTest;

TEST_F(RideRatingsPark, TheBuildersRideIsTestedOnItsTrainAndWalkedEveryPass) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const int index = builder.Park().m_Ride;
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    Vehicle* head = ride_get_train_head(ride, 0);
    ASSERT_NE(head, nullptr);

    // The departure of its train starts the test; the train's motion feeds it.
    ride_test_departure_step(head, index);
    EXPECT_NE(ride.m_Lifecycle & RIDE_LIFECYCLE_TEST_RUNNING, 0u);
    head->m_Velocity = 3 << 16;
    head->m_Acceleration = 0;
    for (int i = 0; i < 96; ++i)
        vehicle_update_test_measurements(head, index);
    ride_test_unloaded(head, index);
    EXPECT_NE(ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED, 0u);
    EXPECT_EQ(ride.m_Lifecycle & RIDE_LIFECYCLE_TEST_RUNNING, 0u);
    EXPECT_EQ(ride.m_MaxSpeed, uint32_t(3 << 16));
    EXPECT_EQ(ride.m_AverageSpeed, uint32_t(3 << 16));
    EXPECT_EQ(ride.m_StationRideTimes[0], 3);
    EXPECT_EQ(ride.m_StationRideLengths[0], 96u * 192 * 42);

    // Two passes of the cycle over the whole table: each scores all 22 pieces.
    const int pieces = track_count_ride_pieces(index);
    ASSERT_EQ(pieces, 22);
    RideRatingsState& s = g_GameState.m_Park.m_RideRatings;
    int passes = 0;
    for (int tick = 0; tick < 2 * (RIDE_COUNT + pieces + 3) && passes < 2; ++tick) {
        ride_ratings_update();
        if (s.m_State == RIDE_RATINGS_STATE_CALCULATE) {
            EXPECT_EQ(s.m_CurrentRide, index);
            EXPECT_EQ(s.m_PiecesScored, pieces);
            ++passes;
        }
    }
    EXPECT_EQ(passes, 2);
}

// Opened empty, the ride's own train runs its test through the vehicle update: the test
// ends with the ride tested and its speed, length and time measured.
TEST_F(RideRatingsPark, OpenedTheBuildersRideIsTestedRatedAndChargedOnItsOwn) {
    track_data_init_motion();
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    Ride& ride = g_GameState.m_Park.m_Rides[builder.Park().m_Ride];
    ride.m_DepartFlags = 0;  // leave without waiting for riders
    int ticks = 0;
    for (; ticks < 40000 && !(ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED); ++ticks) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        vehicles_update_all();
        ride_update_all();
    }
    ASSERT_NE(ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED, 0u) << "after " << ticks << " ticks";
    EXPECT_EQ(ride.m_Lifecycle & RIDE_LIFECYCLE_TEST_RUNNING, 0u);
    EXPECT_GT(ride.m_MaxSpeed, 0u);
    EXPECT_GT(ride.m_StationRideLengths[0], 0u);
    EXPECT_GT(ride.m_StationRideTimes[0], 0);
    EXPECT_EQ(ride.m_Lifecycle & RIDE_LIFECYCLE_CRASHED, 0u);

    // The cycle then rates it and gives it a value and a running cost, which the half
    // month charges.
    for (int tick = 0; tick < 4 * (RIDE_COUNT + 64) && ride.m_Excitement == RIDE_RATING_NONE; ++tick)
        ride_ratings_update();
    EXPECT_NE(ride.m_Excitement, RIDE_RATING_NONE);
    EXPECT_NE(ride.m_Value, RIDE_VALUE_NONE);
    ASSERT_NE(ride.m_RunningCost, RIDE_RUNNING_COST_NONE);
    ASSERT_GT(ride.m_RunningCost, 0);
    const int32_t cash = finance_get_cash();
    rides_update_fortnightly();
    EXPECT_EQ(finance_get_cash(), cash - ride.m_RunningCost);
}

}  // namespace
