/*
 * Tests the cable lift, a five-car vehicle that fetches a waiting train and hauls it up the hill.
 * Its status runs from rolling back to waiting, meeting the train, coupling, hauling, releasing
 * and rolling back again, and cable_lift_update moves it on tick by tick. A train starts the round
 * by calling the lift from its own status update, and the lift then keeps that train's sprite
 * index in m_StatusTimer. The first fixture places a short line and fills in the ride's fields by
 * hand, while the second lays a full circuit and lets the open command build the lift.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/rides/ride_commands.h"
#include "game/rides/train.h"
#include "game/rides/vehicle_cable_lift.h"
#include "game/rides/vehicle_status.h"
#include "game/rides/vehicle_update.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 160, 0};
// Station, the climb to the cable-lift piece, the drop and a level run out.
const std::vector<int> LINE = {1, 6, 4, 123, 14, 10, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Index into LINE and m_Pieces of the type 123 piece; it has to move with that piece if LINE
// changes.
constexpr int LIFT_PIECE = 3;

// A ride on LINE, ready for ride_create_cable_lift to be called on it. The pieces are placed one
// by one, so the lift position, the hill flag and the station start are written here by hand. A
// failed ASSERT in SetUp keeps the test body from running.
struct VehicleCableLift : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        vehicle_test_make_object(0);
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
        r.m_Object = 0;
        r.m_Mode = 1;
        r.m_NumCircuits = 1;
        TrackCursor c = AT;
        for (int type : LINE) {
            // Stored before the cursor moves on, so m_Pieces[i] is where LINE[i] begins.
            m_Pieces.push_back(c);
            track_test_put_piece(TRACK_TEST_RIDE, TRACK_SET_STANDARD, type, c);
            c = track_test_advance(TRACK_SET_STANDARD, type, c);
        }
        const TileElement* lift =
            track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, TRACK_TYPE_CABLE_LIFT, m_Pieces[LIFT_PIECE]);
        ASSERT_NE(lift, nullptr);
        r.m_CableLiftX = uint16_t(m_Pieces[LIFT_PIECE].x);
        r.m_CableLiftY = uint16_t(m_Pieces[LIFT_PIECE].y);
        r.m_CableLiftZ = uint8_t(tile_element_get_base(lift));
        r.m_Lifecycle |= RIDE_LIFECYCLE_CABLE_LIFT_HILL;
        const TileElement* station = track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 1, m_Pieces[0]);
        ASSERT_NE(station, nullptr);
        // Map units become tiles by dividing by 32: 2048 >> 5 is 64, and x and y pack into 64 | 64
        // << 8 = 0x4040.
        r.m_StationStarts[0] = uint16_t((m_Pieces[0].x >> 5) | (m_Pieces[0].y >> 5) << 8);
        r.m_StationHeights[0] = uint8_t(tile_element_get_base(station));
    }
    Ride& R() { return g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE]; }
    std::vector<TrackCursor> m_Pieces;
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

TEST_F(VehicleCableLift, BuildingIsRefusedForModeCircuitsAndRoom) {
    struct Case {
        uint8_t m_Mode;
        uint8_t m_Circuits;
        bool m_Crowded;
        uint16_t m_Reason;
    };
    // Each case breaks one condition and keeps the others good. The crowded case uses mode 34,
    // which shows that this mode is accepted and that the refusal comes from the lack of room.
    for (const Case& c : {Case{8, 1, false, TEXT_CABLE_LIFT_WRONG_MODE}, Case{1, 2, false, TEXT_ONE_CIRCUIT_ONLY},
                          Case{34, 1, true, TEXT_TOO_MANY_VEHICLES}}) {
        sprite_pool_reset();
        R().m_Mode = c.m_Mode;
        R().m_NumCircuits = c.m_Circuits;
        // Fills the pool until five slots are left. The ASSERT also ends the loop if an allocation
        // fails, which would otherwise leave the count stuck above five.
        while (c.m_Crowded && sprite_spare_count() > 5)
            ASSERT_NE(sprite_allocate(0), nullptr);
        // Reset to a value that is none of the expected reasons, so a reason left by the case
        // before cannot pass for this one.
        g_GameCommandErrorReason = 0xFFFF;
        EXPECT_FALSE(ride_create_cable_lift(TRACK_TEST_RIDE, true)) << int(c.m_Mode);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason) << int(c.m_Mode);
        EXPECT_FALSE(R().m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT);
    }
    sprite_pool_reset();
    R().m_Mode = 34;
    R().m_NumCircuits = 1;
    // Six spare slots are enough where five were refused, which fixes the limit at one more than
    // the five cars.
    while (sprite_spare_count() > 6)
        ASSERT_NE(sprite_allocate(0), nullptr);
    EXPECT_TRUE(ride_create_cable_lift(TRACK_TEST_RIDE, false));
}

TEST_F(VehicleCableLift, BuildsFiveCarsInARingAndRemovesThem) {
    ASSERT_TRUE(ride_create_cable_lift(TRACK_TEST_RIDE, true));
    ASSERT_TRUE(R().m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT);
    Vehicle* head = vehicle_get(R().m_CableLiftVehicle);
    ASSERT_NE(head, nullptr);
    int cars = 0;
    // m_NextCar ends after the last car, so the walk stops by itself; the ring that closes is the
    // one through m_NextOnRide and m_PrevOnRide, checked below.
    for (Vehicle* v = head; v; v = vehicle_get(v->m_NextCar), ++cars) {
        EXPECT_EQ(v->m_RideObject, RIDE_OBJECT_NONE);
        EXPECT_EQ(v->m_IsTrailingCar, cars == 0 ? 0 : 1);
        EXPECT_EQ(v->m_TrackTypeDir >> 2, TRACK_TYPE_CABLE_LIFT);
    }
    EXPECT_EQ(cars, CABLE_LIFT_CAR_COUNT);
    EXPECT_EQ(vehicle_get(vehicle_get(head->m_PrevOnRide)->m_NextOnRide), head);
    const uint16_t used = sprite_list_count(SPRITE_LIST_VEHICLES);
    ride_remove_trains(TRACK_TEST_RIDE);
    EXPECT_FALSE(R().m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT);
    // The count drops by one, not five, because the whole lift stands in the vehicle list as a
    // single entry.
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), used - 1);
}

// Coupling takes 16 ticks and hands the train to the lift, releasing 64; a served train
// that is gone sends the lift back down.
TEST_F(VehicleCableLift, CouplesReleasesAndRollsBackWithoutItsTrain) {
    ASSERT_TRUE(ride_create_cable_lift(TRACK_TEST_RIDE, true));
    Vehicle* lift = vehicle_get(R().m_CableLiftVehicle);
    ASSERT_NE(lift, nullptr);
    Vehicle* train = vehicle_test_add_car(TRACK_TEST_RIDE, 1, m_Pieces[0], 8);
    ASSERT_NE(train, nullptr);
    train->m_Status = VEHICLE_STATUS_WAITING_FOR_CABLE_LIFT;

    // A waiting train nearby is not enough: the lift stays put until the train's own status update
    // calls it, which this test never runs.
    lift->m_Status = CABLE_LIFT_WAITING;
    cable_lift_update(lift);
    EXPECT_EQ(lift->m_Status, CABLE_LIFT_WAITING);

    lift->m_Status = CABLE_LIFT_COUPLING;
    lift->m_SubState = 0;
    // While the lift serves a train, this field holds the train's sprite index and not a time.
    lift->m_StatusTimer = vehicle_index(train);
    int ticks = 0;
    // The tick that changes the status is counted too, so ticks ends at 16 when the sixteenth call
    // starts the hauling. The limit of 100 keeps a stuck lift from looping forever.
    for (; ticks < 100 && lift->m_Status == CABLE_LIFT_COUPLING; ++ticks)
        cable_lift_update(lift);
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(lift->m_Status, CABLE_LIFT_HAULING);
    EXPECT_EQ(train->m_Status, VEHICLE_STATUS_ON_CABLE_LIFT);

    lift->m_Status = CABLE_LIFT_RELEASING;
    lift->m_SubState = 0;
    for (ticks = 0; ticks < 100 && lift->m_Status == CABLE_LIFT_RELEASING; ++ticks)
        cable_lift_update(lift);
    EXPECT_EQ(ticks, 64);
    EXPECT_EQ(lift->m_Status, CABLE_LIFT_ROLLING_BACK);

    for (uint8_t status : {CABLE_LIFT_MEETING_TRAIN, CABLE_LIFT_COUPLING, CABLE_LIFT_HAULING}) {
        lift->m_Status = status;
        // 0xFFFF names no vehicle, which stands for a train that was removed. The velocity is set
        // to something other than 0 so that the stop can be seen.
        lift->m_StatusTimer = 0xFFFF;
        lift->m_Velocity = 12345;
        cable_lift_update(lift);
        EXPECT_EQ(lift->m_Status, CABLE_LIFT_ROLLING_BACK) << int(status);
        EXPECT_EQ(lift->m_Velocity, 0);
    }
}

// The whole round: the lift rolls down to the foot, a train in status 21 calls it, it
// meets and couples to the train, hauls it onto the lift piece, lets it go at point 160
// and rolls back down to wait again.
TEST_F(VehicleCableLift, HaulsATrainUpAndReleasesItAtPoint160) {
    ASSERT_TRUE(ride_create_cable_lift(TRACK_TEST_RIDE, true));
    Vehicle* lift = vehicle_get(R().m_CableLiftVehicle);
    ASSERT_NE(lift, nullptr);
    // The cars form a ring, so the one before the head is the last car.
    Vehicle* tail = vehicle_get(lift->m_PrevOnRide);
    ASSERT_NE(tail, nullptr);
    int ticks = 0;
    // A newly built lift starts out rolling back, and must reach the foot before a train can call
    // it.
    for (; ticks < 5000 && lift->m_Status == CABLE_LIFT_ROLLING_BACK; ++ticks)
        cable_lift_update(lift);
    ASSERT_EQ(lift->m_Status, CABLE_LIFT_WAITING);
    EXPECT_EQ(tail->m_TrackTypeDir >> 2, TRACK_TYPE_STATION_FRONT);

    Vehicle* train = vehicle_test_add_car(TRACK_TEST_RIDE, TRACK_TYPE_STATION_FRONT, m_Pieces[0], 8);
    ASSERT_NE(train, nullptr);
    train->m_Status = VEHICLE_STATUS_WAITING_FOR_CABLE_LIFT;
    // This single update is the call: it sets the lift to meeting the train and stores the train's
    // index in it.
    vehicle_update_status(train);
    ASSERT_EQ(lift->m_Status, CABLE_LIFT_MEETING_TRAIN);
    EXPECT_EQ(lift->m_StatusTimer, vehicle_index(train));

    std::vector<uint8_t> lift_statuses{lift->m_Status};
    std::vector<uint8_t> train_statuses{train->m_Status};
    // The lead car's points before and after the tick that lets go.
    int release_from = -1;
    int release_to = -1;
    // Ends when the lift waits again after more than four recorded statuses, so an early return to
    // waiting does not count as a finished round.
    for (ticks = 0; ticks < 20000 && !(lift_statuses.size() > 4 && lift->m_Status == CABLE_LIFT_WAITING); ++ticks) {
        // Read before the update, because the release happens inside it. It is -1 while the lead
        // car is not on the lift piece.
        const int before = lift->m_TrackTypeDir >> 2 == TRACK_TYPE_CABLE_LIFT ? lift->m_TrackProgress : -1;
        cable_lift_update(lift);
        // The train is no longer updated once it travels, so its recorded statuses end there.
        if (train->m_Status != VEHICLE_STATUS_TRAVELLING)
            vehicle_update_status(train);
        // Only changes are recorded, so the list holds the order of statuses however many ticks
        // each one lasts.
        if (lift->m_Status != lift_statuses.back()) {
            lift_statuses.push_back(lift->m_Status);
            if (lift->m_Status == CABLE_LIFT_RELEASING) {
                release_from = before;
                release_to = lift->m_TrackProgress;
            }
        }
        if (train->m_Status != train_statuses.back())
            train_statuses.push_back(train->m_Status);
    }
    const std::vector<uint8_t> lift_round{CABLE_LIFT_MEETING_TRAIN, CABLE_LIFT_COUPLING,     CABLE_LIFT_HAULING,
                                          CABLE_LIFT_RELEASING,     CABLE_LIFT_ROLLING_BACK, CABLE_LIFT_WAITING};
    EXPECT_EQ(lift_statuses, lift_round);
    const std::vector<uint8_t> train_round{VEHICLE_STATUS_WAITING_FOR_CABLE_LIFT, VEHICLE_STATUS_ON_CABLE_LIFT,
                                           VEHICLE_STATUS_TRAVELLING};
    EXPECT_EQ(train_statuses, train_round);
    EXPECT_LE(release_from, CABLE_LIFT_RELEASE_POINT);
    EXPECT_GE(release_to, CABLE_LIFT_RELEASE_POINT);
    // The lead car must pass point 160 within one tick and start it at 152 or later; going from
    // 157 to 161 would do. The lower bound also fails on -1, a release off the lift piece.
    EXPECT_GE(release_from, CABLE_LIFT_RELEASE_POINT - 8);
    EXPECT_EQ(tail->m_TrackTypeDir >> 2, TRACK_TYPE_STATION_FRONT);
}

// ---- Opening ----

namespace {

constexpr int CABLE_LIFT_RIDE_TYPE = 68;  // the type whose defaults build a cable lift

// Adds no ride in SetUp: the test creates its own, so that laying the track and opening the ride
// set up the lift without help from the fixture.
struct VehicleCableLiftOpening : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
    }
    // A circuit whose climb from the station ends in the cable-lift piece: the station, a
    // climb of 136, the hill and the drop back down, then turns and a straight back.
    std::vector<int> Circuit() {
        std::vector<int> types = {1, 1, 1, 6};
        types.insert(types.end(), 8, 4);
        for (int t : {123, 14, 15, 0, 16, 0, 16})
            types.push_back(t);
        types.insert(types.end(), 20, 0);
        for (int t : {16, 0, 16, 0})
            types.push_back(t);
        return types;
    }
};

}  // namespace

TEST_F(VehicleCableLiftOpening, OpeningARideWithItsHillBuildsTheLift) {
    const int index = ride_create(CABLE_LIFT_RIDE_TYPE, RIDE_OBJECT_NONE);
    ASSERT_NE(index, RIDE_INDEX_NONE);
    Ride& r = g_GameState.m_Park.m_Rides[index];
    track_test_lay(index, Circuit(), {64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0});
    // Laying the circuit sets this flag itself, and it is what the opening below relies on to
    // build the lift.
    ASSERT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_HILL);
    r.m_Mode = 1;
    r.m_Entrances[0] = uint16_t(64 | 63 << 8);
    r.m_Exits[0] = uint16_t(64 | 65 << 8);
    ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, index, RIDE_STATUS_OPEN,
                                 0, 0, nullptr, nullptr),
              0);
    ASSERT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT);
    const Vehicle* lift = vehicle_get(r.m_CableLiftVehicle);
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->m_RideObject, RIDE_OBJECT_NONE);
    // Closed and opened again, the ride has one lift of five cars.
    ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, index, RIDE_STATUS_CLOSED,
                                 0, 0, nullptr, nullptr),
              0);
    ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, index, RIDE_STATUS_OPEN,
                                 0, 0, nullptr, nullptr),
              0);
    int cars = 0;
    // Searches the whole sprite pool instead of following the ride's lift, so a second lift left
    // behind by the reopening would be found and give ten cars.
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const SpriteRecord* s = sprite_get(uint16_t(i));
        if (s->m_Kind == SPRITE_KIND_VEHICLE && vehicle_of(s)->m_Ride == index &&
            vehicle_of(s)->m_RideObject == RIDE_OBJECT_NONE)
            ++cars;
    }
    EXPECT_EQ(cars, CABLE_LIFT_CAR_COUNT);
}
