/*
 * Opens a ride on freshly laid track and checks where its trains are put, then checks that a
 * damaged car record is reported. Each test makes the vehicle object first and then calls Open,
 * which creates the ride, lays the pieces and opens it through the status command. Heads then
 * collects the first car of each train, and the cars behind are reached through m_NextCar. The
 * tests work on the global game state, so SetUp empties the sprite pool before each one.
 */
#include <gtest/gtest.h>

#include "game/rides/ride_commands.h"
#include "game/rides/train.h"
#include "game/rides/vehicle_status.h"
#include "game/rides/vehicle_validate.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;

struct TrainPlacement : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
    }
    // A ride of type 0 on `types` from AT, opened in `mode`.
    Ride* Open(const std::vector<int>& types, int mode) {
        const uint8_t index = ride_create(0, 0);
        if (index == RIDE_INDEX_NONE)
            return nullptr;
        m_Ride = index;
        Ride& r = g_GameState.m_Park.m_Rides[index];
        track_test_lay(index, types, AT);
        r.m_Mode = uint8_t(mode);
        // Asks for more trains than the track takes: the first two tests find 3 and 2, so the
        // request is only an upper limit.
        r.m_ProposedNumTrains = 32;
        // Tile x is in the low byte and tile y in the high byte. AT is tile 64, 64, so the
        // entrance at 64, 63 and the exit at 64, 65 lie on either side of the first station tile.
        r.m_Entrances[0] = uint16_t(64 | 63 << 8);
        r.m_Exits[0] = uint16_t(64 | 65 << 8);
        // A fatal ASSERT cannot stand in a function that returns a value, so a refused opening is
        // recorded here and the ride is still returned.
        EXPECT_EQ(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN), 0)
            << "reason " << g_GameCommandErrorReason;
        return &r;
    }
    std::vector<Vehicle*> Heads(const Ride& r) {
        std::vector<Vehicle*> heads;
        for (uint16_t t : r.m_Trains)
            if (Vehicle* h = vehicle_get(t))
                heads.push_back(h);
        return heads;
    }
    int m_Ride = -1;
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

TEST_F(TrainPlacement, TrainsStartOnTheStationAndSpreadBehindEachOther) {
    vehicle_test_make_object(0, 2, 20000, 2, 2, 3);
    Ride* r = Open(track_test_circuit_types(), 1);
    ASSERT_NE(r, nullptr);
    const std::vector<Vehicle*> heads = Heads(*r);
    ASSERT_EQ(heads.size(), 3u);
    std::vector<const SpriteRecord*> cars;
    for (Vehicle* head : heads) {
        EXPECT_EQ(head->m_Status, VEHICLE_STATUS_MOVING_TO_END_OF_STATION);
        for (Vehicle* car = head; car; car = vehicle_get(car->m_NextCar)) {
            EXPECT_FALSE(car->m_UpdateFlags & VEHICLE_UPDATE_COLLISIONS_OFF);
            EXPECT_EQ(car->m_MotionKind, 0);
            cars.push_back(reinterpret_cast<const SpriteRecord*>(car));
        }
    }
    // Every car moved back from the station's start by its place in the line.
    for (size_t a = 0; a < cars.size(); ++a)
        for (size_t b = a + 1; b < cars.size(); ++b)
            EXPECT_FALSE(cars[a]->m_X == cars[b]->m_X && cars[a]->m_Y == cars[b]->m_Y && cars[a]->m_Z == cars[b]->m_Z)
                << a << " " << b;
    EXPECT_TRUE(vehicles_validate_after_load());
}

TEST_F(TrainPlacement, BlockSectionTrainsWaitAtTheirBlocks) {
    vehicle_test_make_object(0, 2, 20000, 2, 2);
    const std::vector<int> types = {1, 1, 1, 6, 4, 9, 0, 16, 216, 16, 0, 12, 10, 15, 0, 0, 216, 0, 16, 0, 16, 0};
    Ride* r = Open(types, 34);
    ASSERT_NE(r, nullptr);
    const std::vector<Vehicle*> heads = Heads(*r);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0]->m_Status, VEHICLE_STATUS_MOVING_TO_END_OF_STATION);
    // The track type sits above two direction bits, so type 216 is stored as 864 to 867 and the
    // shift drops the direction.
    EXPECT_TRUE(track_type_is_station(heads[0]->m_TrackTypeDir >> 2));
    // The second train drove round to the block brake behind the station and waits there.
    EXPECT_EQ(heads[1]->m_Status, VEHICLE_STATUS_TRAVELLING);
    EXPECT_EQ(heads[1]->m_TrackTypeDir >> 2, 216);
    const TileElement* brake = vehicle_track_element(heads[1]);
    ASSERT_NE(brake, nullptr);
    EXPECT_TRUE(track_element_is_block_closed(brake));
    EXPECT_TRUE(vehicles_validate_after_load());
}

TEST_F(TrainPlacement, ALoadedCarOffItsPieceIsReported) {
    vehicle_test_make_object(0, 2, 20000, 2, 2, 1);
    Ride* r = Open(track_test_circuit_types(), 1);
    ASSERT_NE(r, nullptr);
    Vehicle* head = Heads(*r).at(0);
    struct Case {
        const char* m_What;
        void (*m_Break)(Vehicle*);
    };
    const Case CASES[] = {
        {"entry 4", [](Vehicle* v) { v->m_Entry = 4; }},
        {"motion kind 17", [](Vehicle* v) { v->m_MotionKind = 17; }},
        {"point past the run", [](Vehicle* v) { v->m_TrackProgress = 500; }},
        {"piece gone", [](Vehicle* v) { v->m_TrackZ = uint16_t(v->m_TrackZ + 64); }},
        {"link outside the pool", [](Vehicle* v) { v->m_NextOnRide = 20000; }},
    };
    for (const Case& c : CASES) {
        // The whole record is put back after each case, so only one field is wrong at a time.
        const Vehicle saved = *head;
        c.m_Break(head);
        EXPECT_FALSE(vehicles_validate_after_load()) << c.m_What;
        *head = saved;
    }
    // Passing again shows that the failures came from the broken fields alone.
    EXPECT_TRUE(vehicles_validate_after_load());
}
