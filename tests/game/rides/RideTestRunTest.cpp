/*
 * Drives the test-run measurements by hand: a departure call opens a segment, each measurement
 * call stands for one tick, and an unloading or finish call closes the run. The fixture places two
 * vehicles straight into the global sprite array and adds one ride, so the tests set speed, track
 * piece and flags directly and read the results from the ride record. Measurement depends on the
 * testing flag that the departure sets on the head, so the tests call the departure step before
 * any ticks. The G-force source is a global function pointer that the fixture swaps before each
 * test and restores afterwards.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_test.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

constexpr int RIDE = 4;

// The first standard track type whose flags hold all of `with` and none of `without`.
int find_track_type(uint16_t with, uint16_t without) {
    // Returns -1 when no type fits. Callers assert on that before they shift the number into a
    // track field, where -1 would turn into a meaningless piece.
    for (int t = 0; t < 256; ++t) {
        const uint16_t f = track_piece_flags(TRACK_SET_STANDARD, t);
        if ((f & with) == with && (f & without) == 0)
            return t;
    }
    return -1;
}

struct RideTestRun : ::testing::Test {
    Vehicle* m_Head = nullptr;
    Vehicle* m_Second = nullptr;
    Ride* m_Ride = nullptr;

    void SetUp() override {
        game_state_clear();
        // Level G-forces keep the vertical and lateral results steady for tests that are about
        // something else. The pointer outlives the fixture, hence the reset in TearDown.
        g_VehicleGForceSource = vehicle_g_forces_level;
        rides_reset_all();
        const int type = track_test_find_ride_type(RIDE_TYPE_FLAG_HAS_G_FORCES, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK);
        ASSERT_GE(type, 0);
        m_Ride = &track_test_add_ride(RIDE, type);
        m_Ride->m_NumStations = 1;
        // Both stations get an entrance because a test station without one records no speeds or
        // drops. Packed tiles hold x in the low byte and y in the high byte.
        m_Ride->m_Entrances[0] = 0x0202;
        m_Ride->m_Entrances[1] = 0x0404;
        m_Head = vehicle_of(&g_GameState.m_Sprites[10]);
        m_Second = vehicle_of(&g_GameState.m_Sprites[20]);
        m_Head->m_TrackX = 32 * 10;
        m_Head->m_TrackY = 32 * 10;
        m_Head->m_TrackZ = 14 * 8;
    }
    void TearDown() override { g_VehicleGForceSource = vehicle_g_forces_of_car; }

    // The head moves onto a piece of `type` at tile (x, y) and height z with `velocity`.
    void onto(int type, int x, int y, int z, int32_t velocity) {
        // The low two bits hold the direction, so the shift leaves the piece facing direction 0.
        m_Head->m_TrackTypeDir = uint16_t(type << 2);
        m_Head->m_TrackX = uint16_t(x * 32);
        m_Head->m_TrackY = uint16_t(y * 32);
        m_Head->m_TrackZ = uint16_t(z);
        // The sprite height follows the piece height, so the car sits exactly on the piece it has
        // moved to.
        reinterpret_cast<SpriteRecord*>(m_Head)->m_Z = int16_t(z);
        m_Head->m_Velocity = velocity;
        vehicle_update_test_measurements(m_Head, RIDE);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            vehicle_update_test_measurements(m_Head, RIDE);
    }
};

TEST_F(RideTestRun, OneStationBeginsAtDepartureAndEndsAfterUnloading) {
    // Leftovers from an earlier run, planted to show that the departure clears them: the length
    // returns to 0 and the largest positive G to its starting value of 100.
    m_Ride->m_StationRideLengths[0] = 99;
    m_Ride->m_MaxPositiveG = 7;
    ride_test_departure_step(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TEST_RUNNING);
    EXPECT_NE(m_Head->m_UpdateFlags & VEHICLE_UPDATE_TESTING, 0);
    EXPECT_EQ(m_Ride->m_StationRideLengths[0], 0u);
    EXPECT_EQ(m_Ride->m_MaxPositiveG, 100);
    // 0xFFFF and 255 stand for no tile and no height yet, so the first piece reached counts as a
    // new one.
    EXPECT_EQ(m_Ride->m_TestLastTile, 0xFFFF);
    EXPECT_EQ(m_Ride->m_TestLastHeight, 255);
    ride_test_unloaded(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TESTED);
    EXPECT_EQ(m_Head->m_UpdateFlags & VEHICLE_UPDATE_TESTING, 0);
    // Tested: a later departure does nothing.
    ride_test_departure_step(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TESTED);
}

// The run ends when as many segments are done as there are stations. The first unloading leaves
// one of two, so the lifecycle stays at running until the second departure and unloading.
TEST_F(RideTestRun, TwoStationsMeasureOneSegmentPerDeparture) {
    m_Ride->m_NumStations = 2;
    ride_test_departure_step(m_Head, RIDE);
    ride_test_unloaded(m_Head, RIDE);  // at the second station: a segment is left
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TEST_RUNNING);
    m_Head->m_CurrentStation = 1;
    ride_test_departure_step(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_TestSegment, 1);
    EXPECT_EQ(m_Ride->m_TestStation, 1);
    ride_test_unloaded(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TESTED);
}

TEST_F(RideTestRun, DepartureWithEverySegmentDoneFinishes) {
    ride_test_departure_step(m_Head, RIDE);
    // The single station's segment is already used up, so a second departure closes the run even
    // though no unloading came between.
    ride_test_departure_step(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TESTED);
}

TEST_F(RideTestRun, SecondTrainNeitherBeginsNorStepsATest) {
    m_Ride->m_NumStations = 2;
    ride_test_departure_step(m_Head, RIDE);
    m_Second->m_CurrentStation = 1;
    ride_test_departure_step(m_Second, RIDE);
    // The flag marks the one train under test. Without it, neither the departure nor the unloading
    // of the second train may move the segment, the station or the lifecycle.
    EXPECT_EQ(m_Second->m_UpdateFlags & VEHICLE_UPDATE_TESTING, 0);
    EXPECT_EQ(m_Ride->m_TestSegment, 0);
    EXPECT_EQ(m_Ride->m_TestStation, 0);
    ride_test_unloaded(m_Second, RIDE);
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TEST_RUNNING);
}

TEST_F(RideTestRun, EmptySegmentsMoveBackInOnePass) {
    m_Ride->m_NumStations = 4;
    ride_test_departure_step(m_Head, RIDE);
    // One pass swaps an empty entry with a following entry that has a time. Times 0,5,0,7 become
    // 5,0,0,7 and then 5,0,7,0. The two neighbouring zeros are not swapped, which is why length 10
    // stays in place 1, and the lengths move along with their times.
    const uint16_t times[4] = {0, 5, 0, 7};
    for (int i = 0; i < 4; ++i) {
        m_Ride->m_StationRideTimes[i] = times[i];
        m_Ride->m_StationRideLengths[i] = uint32_t(10 * (i + 1));
    }
    m_Ride->m_AverageSpeed = 1200;
    ride_test_finish(m_Head, RIDE);
    const uint16_t want_times[4] = {5, 0, 7, 0};
    const uint32_t want_lengths[4] = {20, 10, 40, 30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_Ride->m_StationRideTimes[i], want_times[i]) << i;
        EXPECT_EQ(m_Ride->m_StationRideLengths[i], want_lengths[i]) << i;
    }
    // The speed sum is divided by the total time: 1200 / (5 + 0 + 7 + 0) = 100.
    EXPECT_EQ(m_Ride->m_AverageSpeed, 100u);
}

TEST_F(RideTestRun, SpeedsAtOrBelow32768AreNeverSampled) {
    ride_test_departure_step(m_Head, RIDE);
    // The maximum uses the absolute speed and still records 32768, while the sampler wants more
    // than that. With no samples the time stays 0, and finishing must give an average of 0 instead
    // of dividing by it.
    m_Head->m_Velocity = -32768;
    ticks(200);
    EXPECT_EQ(m_Ride->m_MaxSpeed, 32768u);
    ride_test_finish(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_AverageSpeed, 0u);
    EXPECT_EQ(m_Ride->m_StationRideTimes[0], 0);
}

TEST_F(RideTestRun, LengthsOnTheFirstLapOnlyTimesEveryLap) {
    ride_test_departure_step(m_Head, RIDE);
    m_Head->m_Velocity = 2 << 16;
    // A second is 32 ticks, so 64 ticks add 2 to the time. Each tick adds (131072 >> 10) * 42 =
    // 128 * 42 to the length.
    ticks(64);
    EXPECT_EQ(m_Ride->m_StationRideTimes[0], 2);
    EXPECT_EQ(m_Ride->m_StationRideLengths[0], 64u * 128 * 42);
    // From lap 1 on the length stands still while the time runs on to 4. Speed is sampled along
    // with the time, so the average of a steady run equals its speed.
    m_Head->m_LapCount = 1;
    ticks(64);
    EXPECT_EQ(m_Ride->m_StationRideTimes[0], 4);
    EXPECT_EQ(m_Ride->m_StationRideLengths[0], 64u * 128 * 42);
    ride_test_finish(m_Head, RIDE);
    EXPECT_EQ(m_Ride->m_AverageSpeed, uint32_t(2 << 16));
}

TEST_F(RideTestRun, NoEntranceAtTheTestStationMeasuresNothing) {
    m_Ride->m_Entrances[0] = RIDE_TILE_NONE;
    ride_test_departure_step(m_Head, RIDE);
    onto(find_track_type(TRACK_FLAG_DESCENDS, 0), 11, 10, 112, 5 << 16);
    ticks(64);
    EXPECT_EQ(m_Ride->m_MaxSpeed, 0u);
    EXPECT_EQ(m_Ride->m_Drops, 0);
    // The tile is tracked even while nothing is measured, as y * 256 + x = 2571.
    EXPECT_EQ(m_Ride->m_TestLastTile, 10 * 256 + 11);
}

TEST_F(RideTestRun, RollBackDownALiftCountsOneDrop) {
    const int up =
        find_track_type(TRACK_FLAG_ASCENDS, TRACK_FLAG_DESCENDS | TRACK_FLAG_TURN_LEFT | TRACK_FLAG_TURN_RIGHT);
    ASSERT_GE(up, 0);
    ride_test_departure_step(m_Head, RIDE);
    m_Head->m_UpdateFlags |= VEHICLE_UPDATE_ON_LIFT;
    onto(up, 11, 10, 112, 1 << 16);
    onto(up, 12, 10, 128, 1 << 16);
    onto(up, 13, 10, 144, 1 << 16);
    // The low six bits count drops and the lift sections are counted from bit 6 up, so one lift
    // section reads as 64.
    EXPECT_EQ(m_Ride->m_Drops, 64);  // one lift section, no drop
    // It rolls back down the ascending pieces and leaves them at the bottom.
    m_Head->m_UpdateFlags &= uint16_t(~VEHICLE_UPDATE_ON_LIFT);
    onto(up, 12, 10, 128, -(1 << 16));
    onto(up, 11, 10, 112, -(1 << 16));
    onto(0, 10, 10, 96, -(1 << 16));
    EXPECT_EQ(m_Ride->m_Drops, 64 + 1);
    // The drop opens on the first piece entered backwards, at 128, and not at the highest point,
    // 144. Its height is (128 - 96) / 8 = 4.
    EXPECT_EQ(m_Ride->m_HighestDropHeight, 4);  // from 128 down to 96
    EXPECT_EQ(m_Ride->m_TestState & (TEST_STATE_DROP | TEST_STATE_ROLL_BACK), 0u);
}

TEST_F(RideTestRun, LeftTurnThenRightCountsOnlyTheLeft) {
    const uint16_t other = TRACK_FLAG_BANKED_TURN | TRACK_FLAG_SLOPED_TURN | TRACK_FLAG_ASCENDS | TRACK_FLAG_DESCENDS;
    const int left = find_track_type(TRACK_FLAG_TURN_LEFT, other | TRACK_FLAG_TURN_RIGHT);
    const int right = find_track_type(TRACK_FLAG_TURN_RIGHT, other | TRACK_FLAG_TURN_LEFT);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    ride_test_departure_step(m_Head, RIDE);
    onto(left, 11, 10, 112, 1 << 16);
    onto(left, 12, 10, 112, 1 << 16);  // a two-piece left turn
    onto(right, 13, 10, 112, 1 << 16);
    // Leaving the turns for a plain piece closes whatever turn is still open. The right turn
    // followed the left one directly and adds nothing, so the low eleven bits hold just the one
    // left turn.
    onto(0, 14, 10, 112, 1 << 16);
    EXPECT_EQ(m_Ride->m_UnbankedTurns & 0x7FF, 1 << 5);
    EXPECT_EQ(m_Ride->m_TestState & (TEST_STATE_TURN_LEFT | TEST_STATE_TURN_RIGHT), 0u);
    EXPECT_EQ(m_Ride->m_BankedTurns, 0);
    EXPECT_EQ(m_Ride->m_SlopedTurns, 0);
}

TEST_F(RideTestRun, SmoothedGForcesAndAirTime) {
    g_VehicleGForceSource = [](const Vehicle*) { return VehicleGForces{-50, -300}; };
    ride_test_departure_step(m_Head, RIDE);
    // Two ticks are needed because each value is averaged with the one before. The first gives 25,
    // still positive; the second gives -13, the one tick of air time. The largest positive G keeps
    // its starting 100.
    ticks(2);
    // (-50 + 100) / 2 = 25, then (-50 + 25) >> 1 = -13.
    EXPECT_EQ(m_Ride->m_MaxPositiveG, 100);
    EXPECT_EQ(m_Ride->m_MaxNegativeG, -13);
    EXPECT_EQ(m_Ride->m_AirTime, 1);
    EXPECT_EQ(m_Ride->m_MaxLateralG, 225);  // |(-300 + -150) >> 1|
}

TEST_F(RideTestRun, ShelterCountsSectionsAndTheDistanceUnderCover) {
    // The fixture sets up no map, and the shelter check needs one to look for elements above the
    // car.
    map_init();
    SpriteRecord* s = reinterpret_cast<SpriteRecord*>(m_Head);
    s->m_X = 20 * 32 + 16;
    s->m_Y = 20 * 32 + 16;
    s->m_Z = TRACK_TEST_GROUND;
    // Element heights are in units of 8, hence the division. The roof starts 8 units above the
    // ground and covers all four quarters of the tile.
    TileElement* roof = map_insert_element(s->m_X, s->m_Y, TRACK_TEST_GROUND / 8 + 8, 15);
    ASSERT_NE(roof, nullptr);
    tile_element_set_kind(roof, TILE_ELEMENT_KIND_PATH);
    tile_element_set_clearance(roof, TRACK_TEST_GROUND / 8 + 12);
    ride_test_departure_step(m_Head, RIDE);
    m_Head->m_Velocity = 1 << 16;
    m_Head->m_Pitch = 2;
    ticks(10);
    // The low bits count sections, and 0x20 notes that the car was pitched while under cover. That
    // bit stays set after the pitch returns to 0. The length grows by 64 * 42 in each of the ten
    // ticks.
    EXPECT_EQ(m_Ride->m_ShelteredSections, 1 | 0x20);
    EXPECT_EQ(m_Ride->m_ShelteredLength, 10u * 64 * 42);
    // Out from under it and back in: a second section.
    s->m_Y += 32;
    ticks(1);
    EXPECT_EQ(m_Ride->m_TestState & TEST_STATE_SHELTERED, 0u);
    s->m_Y -= 32;
    m_Head->m_Pitch = 0;
    ticks(1);
    EXPECT_EQ(m_Ride->m_ShelteredSections, 2 | 0x20);
    // Off the map nothing shelters.
    s->m_X = int16_t(0x8000);
    ticks(1);
    EXPECT_EQ(m_Ride->m_TestState & TEST_STATE_SHELTERED, 0u);
}

TEST_F(RideTestRun, HireBoatOnOpenWaterEndsWithoutResults) {
    ride_test_departure_step(m_Head, RIDE);
    m_Head->m_Status = 7;
    m_Head->m_Velocity = 5 << 16;
    ticks(1);
    // The exact comparison also proves that the running bit is gone. The test ends before the
    // speed is read, so the maximum stays 0 despite the high velocity.
    EXPECT_EQ(m_Ride->m_Lifecycle, RIDE_LIFECYCLE_TESTED | RIDE_LIFECYCLE_RATED_WITHOUT_TEST);
    EXPECT_EQ(m_Head->m_UpdateFlags & VEHICLE_UPDATE_TESTING, 0);
    EXPECT_EQ(m_Ride->m_MaxSpeed, 0u);
}

}  // namespace
