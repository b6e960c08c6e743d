/*
 * Checks how many trains and cars a ride gets, which car entry each place in a train uses, and how
 * opening, closing and demolishing a ride builds and removes its vehicles. The tests share one
 * ride object record in a static buffer, which the object lookup returns for slot 0. A test fills
 * that buffer first, then sets up a ride that uses slot 0, and then calls the sizing code or
 * issues the status command. Because the lookup hands out the buffer itself, bytes changed later
 * in a test take effect on the next call.
 */
#include <gtest/gtest.h>

#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/train.h"
#include "game/rides/vehicle.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

// Tile (64, 64), 16 height units above the test ground, facing direction 0.
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;

uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];

// Slot 0 is the one object that exists; a null result stands for an empty slot.
const uint8_t* test_object(int slot) { return slot == 0 ? s_Object : nullptr; }

void make_object(uint8_t fixed, uint8_t min_cars, uint8_t max_cars, uint32_t spacing) {
    // Clearing the whole record keeps one case's values from leaking into the next.
    std::memset(s_Object, 0, sizeof s_Object);
    s_Object[RIDE_OBJECT_MIN_CARS] = min_cars;
    s_Object[RIDE_OBJECT_MAX_CARS] = max_cars;
    s_Object[RIDE_OBJECT_FIXED_TRAIN_COUNT] = fixed;
    // All four special places start at the default, so a train is made of entry 0 until a test
    // names another entry.
    for (uint32_t e : {RIDE_OBJECT_FIRST_CAR_ENTRY, RIDE_OBJECT_SECOND_CAR_ENTRY, RIDE_OBJECT_LAST_CAR_ENTRY,
                       RIDE_OBJECT_THIRD_CAR_ENTRY})
        s_Object[e] = RIDE_OBJECT_CAR_ENTRY_DEFAULT;
    write_le16(s_Object + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED);
    write_le32(s_Object + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_CAR_SPACING, spacing);
}

struct RideTrains : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        // Gives each test a fresh sprite pool, which the vehicle counts and the spare-slot limit
        // below are measured against.
        sprite_pool_reset();
    }
    Ride& Add(int mode) {
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
        r.m_Object = 0;
        r.m_Mode = uint8_t(mode);
        // The proposals of 32 trains and 15 cars lie above every result expected below, so the
        // limits decide the outcome and not the request.
        r.m_ProposedNumTrains = 32;
        r.m_ProposedNumCarsPerTrain = 15;
        r.m_StationStarts[0] = uint16_t(64 | 64 << 8);
        r.m_StationLengths[0] = 3;
        r.m_NumStations = 1;
        return r;
    }
    // Being a member, the guard is in place before SetUp runs and lasts until the fixture is
    // destroyed.
    RideObjectLookupGuard m_Objects{test_object};
};

}  // namespace

TEST_F(RideTrains, SizesFollowTheObjectTheStationsAndTheMode) {
    struct Case {
        const char* m_What;
        uint8_t m_Fixed;
        uint8_t m_Mode;
        uint8_t m_StationLength;
        uint8_t m_Stations;
        uint8_t m_BlockSections;
        uint8_t m_Trains;
        uint8_t m_Cars;
    };
    // A fixed count of 255 means that the object sets none. Six fixed trains are taken as they
    // are, and mode 4 allows one train even with a station of length 3. In mode 34, two stations
    // and three block sections give 4 trains, one less than their sum. Each train has one car
    // because the object's minimum and maximum are both 1.
    const Case CASES[] = {
        {"fixed count", 6, 1, 3, 1, 0, 6, 1},
        {"station of length 1", 255, 1, 1, 1, 0, 4, 1},
        {"mode 4", 255, 4, 3, 1, 0, 1, 1},
        {"block sections", 255, 34, 3, 2, 3, 4, 1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        make_object(c.m_Fixed, 1, 1, 50000);
        Ride& r = Add(c.m_Mode);
        r.m_StationLengths[0] = c.m_StationLength;
        r.m_NumStations = c.m_Stations;
        r.m_NumBlockSections = c.m_BlockSections;
        ride_update_max_trains(TRACK_TEST_RIDE);
        EXPECT_EQ(r.m_NumTrains, c.m_Trains);
        EXPECT_EQ(r.m_NumCarsPerTrain, c.m_Cars);
    }
}

TEST_F(RideTrains, CarLayoutRules) {
    make_object(255, 1, 4, 1000);
    s_Object[RIDE_OBJECT_LAST_CAR_ENTRY] = 2;
    s_Object[RIDE_OBJECT_FIRST_CAR_ENTRY] = 1;
    // Place 0 takes the first-car entry and place 3 the last-car entry, while place 1 falls back
    // to entry 0. The end marker follows the fourth car, so readers need no separate length.
    const uint8_t* four = ride_build_car_layout(0, 4);
    EXPECT_EQ(four[0], 1);
    EXPECT_EQ(four[1], 0);
    EXPECT_EQ(four[3], 2);
    EXPECT_EQ(four[4], RIDE_CAR_LAYOUT_END);
    // The first-car rule wins over the last-car rule in a train of one.
    EXPECT_EQ(ride_build_car_layout(0, 1)[0], 1);
    // An entry beyond the object's four reads as entry 0.
    s_Object[RIDE_OBJECT_FIRST_CAR_ENTRY] = 9;
    EXPECT_EQ(ride_build_car_layout(0, 2)[0], 0);
}

TEST_F(RideTrains, OpeningBuildsColouredTrainsAndClosingTwiceRemovesThem) {
    // Three fixed trains of exactly two cars make six vehicles, the number that the ring walk and
    // the sprite shortage test rely on.
    make_object(3, 2, 2, 20000);
    const uint8_t index = ride_create(0, 0);
    ASSERT_NE(index, RIDE_INDEX_NONE);
    Ride& r = g_GameState.m_Park.m_Rides[index];
    track_test_lay(index, track_test_circuit_types(), AT);
    // The entrance and the exit stand on either side of the station tile (64, 64), at y 63 and y
    // 65.
    r.m_Entrances[0] = uint16_t(64 | 63 << 8);
    r.m_Exits[0] = uint16_t(64 | 65 << 8);
    // Under scheme 1 the colours are looked up by train: entry 2 colours both cars of the third
    // train, and entry 0 the first.
    r.m_VehicleColourScheme = 1;
    r.m_VehicleColours[0][0] = 5;
    r.m_VehicleColours[2][0] = 7;
    const uint16_t before = sprite_list_count(SPRITE_LIST_VEHICLES);
    ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN), 0);
    EXPECT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(r.m_NumTrains, 3);
    // The vehicle list grows by the three train heads, although six cars are built. The second car
    // of each train is reached through its head.
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), before + 3);
    ASSERT_NE(r.m_Trains[2], 0xFFFF);
    const Vehicle* head0 = vehicle_of(sprite_get(r.m_Trains[0]));
    const Vehicle* head2 = vehicle_of(sprite_get(r.m_Trains[2]));
    EXPECT_EQ(head0->m_MainColour, 5);
    EXPECT_EQ(head2->m_MainColour, 7);
    ASSERT_NE(head2->m_NextCar, 0xFFFF);
    EXPECT_EQ(vehicle_of(sprite_get(head2->m_NextCar))->m_MainColour, 7);
    EXPECT_EQ(vehicle_of(sprite_get(head2->m_NextCar))->m_NextCar, 0xFFFF);
    // The ring runs through all six cars back to the first.
    uint16_t i = r.m_Trains[0];
    for (int n = 0; n < 6; ++n)
        i = vehicle_of(sprite_get(i))->m_NextOnRide;
    EXPECT_EQ(i, r.m_Trains[0]);

    ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_CLOSED), 0);
    // The first close keeps the trains and the second removes them, so the list count falls only
    // after the repeated command.
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), before + 3);
    ASSERT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_CLOSED), 0);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), before);
    EXPECT_EQ(r.m_Trains[0], 0xFFFF);
    // Demolishing is compared with the failure code alone, whereas the status commands have to
    // return exactly 0.
    ASSERT_NE(game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, APPLY, index), GAME_COMMAND_FAILURE);
    EXPECT_EQ(r.m_Type, RIDE_TYPE_NONE);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(RideTrains, OneSpriteSlotShortRefusesToOpen) {
    make_object(3, 2, 2, 20000);
    const uint8_t index = ride_create(0, 0);
    ASSERT_NE(index, RIDE_INDEX_NONE);
    Ride& r = g_GameState.m_Park.m_Rides[index];
    track_test_lay(index, track_test_circuit_types(), AT);
    r.m_Entrances[0] = uint16_t(64 | 63 << 8);
    r.m_Exits[0] = uint16_t(64 | 65 << 8);
    // Three trains of two cars need six spare slots; leave five.
    while (sprite_spare_count() > 5)
        ASSERT_NE(sprite_allocate(0), nullptr);
    // A value that is not the expected reason, so the check below passes only if the refused
    // command has written its own.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_MANY_VEHICLES);
    // A refusal must leave the ride as it was: closed, and not marked as having trains.
    EXPECT_FALSE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(r.m_Status, RIDE_STATUS_CLOSED);
}
