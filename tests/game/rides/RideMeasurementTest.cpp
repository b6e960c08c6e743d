/*
 * Checks how ride measurements are handed out, sampled, paused, restarted and dropped. A ride asks
 * for a record through ride_get_measurement, after which the update routine fills it from the
 * state of the ride's head vehicle. The tests steer that vehicle by writing its status and
 * velocity directly, then run a number of ticks and read the record. Asking must come before
 * ticking, because record_of follows the index that the ride got from that first request.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/vehicle.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

constexpr int RIDE = 5;
constexpr int HEAD_SPRITE = 100;

struct RideMeasure : ::testing::Test {
    int m_Type = -1;

    void SetUp() override {
        game_state_clear();
        rides_reset_all();
        // The first argument lists flags the type must have and the second flags it must not have,
        // so the test works with whichever type fits.
        m_Type = track_test_find_ride_type(RIDE_TYPE_FLAG_HAS_MEASUREMENT | RIDE_TYPE_FLAG_HAS_G_FORCES, 0);
        ASSERT_GE(m_Type, 0);
    }

    Ride& add(int index) { return track_test_add_ride(index, m_Type); }

    // A ride with one built train whose head is slot HEAD_SPRITE.
    Vehicle& add_with_train(uint8_t status) {
        Ride& ride = add(RIDE);
        for (uint16_t& t : ride.m_Trains)
            t = RIDE_SPRITE_NONE;
        ride.m_Trains[0] = HEAD_SPRITE;
        ride.m_NumTrains = 1;
        ride.m_Lifecycle = RIDE_LIFECYCLE_TRAINS_BUILT;
        // The head is a plain sprite slot seen as a vehicle. Only the fields that sampling reads
        // in these tests are filled in.
        Vehicle& head = *vehicle_of(&g_GameState.m_Sprites[HEAD_SPRITE]);
        head.m_Status = status;
        head.m_Velocity = 4 << 16;
        reinterpret_cast<SpriteRecord&>(head).m_Z = 160;
        return head;
    }

    // The update runs before the counter moves on, as sampling depends on the tick number: two
    // calls give one sample.
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            ride_measurements_update();
            ++g_GameState.m_Date.m_TickCounter;
        }
    }
    // Valid only while the ride holds a record, since the ride's m_Measurement is used as an index
    // without a check.
    static const RideMeasurement& record_of(int ride) {
        return g_GameState.m_Park.m_RideMeasurements[g_GameState.m_Park.m_Rides[ride].m_Measurement];
    }
};

TEST_F(RideMeasure, TextsBeforeATrainIsMeasured) {
    const int none = track_test_find_ride_type(0, RIDE_TYPE_FLAG_HAS_MEASUREMENT);
    ASSERT_GE(none, 0);
    track_test_add_ride(2, none);
    EXPECT_EQ(ride_get_measurement(2).m_Value, 1412);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[2].m_Measurement, RIDE_MEASUREMENT_NONE);
    add(RIDE);
    // The lookup reports nothing found but still assigns a record, whose flags are read at the end
    // of this test.
    const RideMeasurementLookup got = ride_get_measurement(RIDE);
    EXPECT_FALSE(got.m_Found);
    EXPECT_EQ(got.m_Value, 1413);
    const RideTypeNounsEntry* nouns = ride_type_nouns(m_Type);
    uint16_t args[2];
    // The format arguments are raw bytes, so they are copied out as two 16-bit values.
    std::memcpy(args, g_CommonFormatArgs.m_Bytes, sizeof args);
    EXPECT_EQ(args[0], nouns->m_TrainBase);
    EXPECT_EQ(args[1], nouns->m_ThirdBase);
    EXPECT_EQ(record_of(RIDE).m_Flags, RIDE_MEASUREMENT_FLAG_G_FORCES);
}

TEST_F(RideMeasure, NinthRideTakesTheOldestRecordTiesToTheHigherIndex) {
    // Rides 0-7 at ticks 10, 20, ... except that records 2 and 6 share the oldest tick.
    const uint32_t stamps[8] = {30, 40, 5, 50, 60, 70, 5, 80};
    for (int r = 0; r < 8; ++r) {
        add(r);
        g_GameState.m_Date.m_TickCounter = stamps[r];
        ride_get_measurement(r);
        // Free records are given out in order, so here the record number equals the ride number.
        // The checks below depend on that.
        ASSERT_EQ(g_GameState.m_Park.m_Rides[r].m_Measurement, r);
    }
    add(8);
    g_GameState.m_Date.m_TickCounter = 100;
    EXPECT_EQ(ride_get_measurement(8).m_Value, 1413);
    // Records 2 and 6 both carry tick 5, and the higher index loses its owner, which must then
    // hold no record.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[8].m_Measurement, 6);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[6].m_Measurement, RIDE_MEASUREMENT_NONE);
    // The old owner asks again: TEXT_WAITING_FOR_TEST_RUN, and now record 2 is the oldest.
    g_GameState.m_Date.m_TickCounter = 101;
    EXPECT_EQ(ride_get_measurement(6).m_Value, 1413);
    // Record 6 now carries tick 100, which leaves record 2 with tick 5 as the single oldest.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[6].m_Measurement, 2);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[2].m_Measurement, RIDE_MEASUREMENT_NONE);
}

TEST_F(RideMeasure, NoSamplesWhileTheTrainStandsInTheStation) {
    add_with_train(1);
    ride_get_measurement(RIDE);
    ticks(200);
    EXPECT_EQ(record_of(RIDE).m_Flags & RIDE_MEASUREMENT_FLAG_RUNNING, 0);
    EXPECT_EQ(ride_measurement_get_num_samples(record_of(RIDE)), 0);
    EXPECT_FALSE(ride_get_measurement(RIDE).m_Found);
}

TEST_F(RideMeasure, OneSamplePerTwoTicksUpTo4800) {
    Vehicle& head = add_with_train(3);
    ride_get_measurement(RIDE);
    ticks(4800);
    const RideMeasurement& m = record_of(RIDE);
    // Once samples exist the lookup succeeds, unlike the first call, which only reserved the
    // record.
    EXPECT_TRUE(ride_get_measurement(RIDE).m_Found);
    EXPECT_EQ(ride_measurement_get_num_samples(m), 2400);
    EXPECT_EQ(m.m_Speed[0], (4 * 5) >> 0);  // 4 << 16 times 5, shifted down 16
    EXPECT_EQ(m.m_Height[0], 20);
    EXPECT_EQ(m.m_VerticalG[0], 12);  // the level 100 over 8
    head.m_Status = 4;
    ticks(9600);
    // 9600 more ticks add 4800 steps to the first 2400. The position runs on to 7200, but the
    // number of stored samples stops at 4800, so the two values part here.
    EXPECT_EQ(ride_measurement_get_num_samples(m), 4800);
    EXPECT_EQ(ride_measurement_get_current_sample(m), 7200);
}

TEST_F(RideMeasure, NoSamplesOnALiftAtSpeedZero) {
    Vehicle& head = add_with_train(3);
    // The track type sits above the two direction bits, which stay 0 here.
    head.m_TrackTypeDir = TRACK_TYPE_GENTLE_UP_TO_FLAT << 2;
    head.m_Velocity = 0;
    ride_get_measurement(RIDE);
    ticks(100);
    EXPECT_EQ(ride_measurement_get_num_samples(record_of(RIDE)), 0);
    // The smallest speed above zero is enough to sample again: 100 ticks give 50 samples, all from
    // after the stop.
    head.m_Velocity = 1;
    ticks(100);
    EXPECT_EQ(ride_measurement_get_num_samples(record_of(RIDE)), 50);
}

TEST_F(RideMeasure, UnloadingWaitsAndTheNextDepartureFromTheStartRestarts) {
    Vehicle& head = add_with_train(3);
    ride_get_measurement(RIDE);
    ticks(100);
    head.m_Status = 6;
    ticks(100);
    const RideMeasurement& m = record_of(RIDE);
    EXPECT_NE(m.m_Flags & RIDE_MEASUREMENT_FLAG_UNLOADING, 0);
    // 50 samples came from the first 100 ticks, and the 100 ticks of unloading added none.
    EXPECT_EQ(ride_measurement_get_current_sample(m), 50);
    head.m_Status = 22;
    ticks(2);
    // The position starts again from 0 and takes one sample in two ticks. The count stays at 50,
    // so the older samples remain readable until the new run passes them.
    EXPECT_EQ(ride_measurement_get_current_sample(m), 1);
    EXPECT_EQ(ride_measurement_get_num_samples(m), 50);
}

TEST_F(RideMeasure, ClearDropsTheRecordTheResultsAndTheTestingHead) {
    Vehicle& head = add_with_train(3);
    Ride& ride = g_GameState.m_Park.m_Rides[RIDE];
    ride_get_measurement(RIDE);
    // The record index is kept, because clearing wipes it from the ride and the record's owner is
    // checked afterwards.
    const int record = ride.m_Measurement;
    ride.m_Excitement = 500;
    ride.m_Lifecycle |= RIDE_LIFECYCLE_TESTED | RIDE_LIFECYCLE_TEST_RUNNING;
    head.m_UpdateFlags = VEHICLE_UPDATE_TESTING | VEHICLE_UPDATE_ON_LIFT;
    ride_clear_measurement(RIDE);
    EXPECT_EQ(ride.m_Measurement, RIDE_MEASUREMENT_NONE);
    EXPECT_EQ(g_GameState.m_Park.m_RideMeasurements[record].m_Ride, RIDE_INDEX_NONE);
    EXPECT_EQ(ride.m_Excitement, RIDE_RATING_NONE);
    // Only the two test bits may go. The built trains and the head's lift flag must survive the
    // clear.
    EXPECT_EQ(ride.m_Lifecycle, RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(head.m_UpdateFlags, VEHICLE_UPDATE_ON_LIFT);
    // A loaded byte past the table counts as none.
    ride.m_Measurement = 9;
    ride_drop_measurement(RIDE);
    EXPECT_EQ(ride.m_Measurement, RIDE_MEASUREMENT_NONE);
}

TEST_F(RideMeasure, TheEditorTakesNoSamples) {
    add_with_train(3);
    ride_get_measurement(RIDE);
    // The train has the status that gives samples in the tests above, so the mode flags alone stop
    // the sampling.
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 2;
    ticks(10);
    EXPECT_EQ(record_of(RIDE).m_Flags & RIDE_MEASUREMENT_FLAG_RUNNING, 0);
}

}  // namespace
