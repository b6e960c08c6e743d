#include <gtest/gtest.h>

#include "game/rides/vehicle_animation.h"
#include "game/rides/vehicle_free_move.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr int ARENA_SMALL = 110;

struct VehicleFreeMove : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
        track_test_add_ride(TRACK_TEST_RIDE, 0).m_Object = 0;
        vehicle_test_make_object(VEHICLE_ENTRY_FLAG_DODGEMS);
    }
    // A dodgem of the arena piece at AT; its reach is 171 x 30 / 512 = 10 units.
    Vehicle* Car() {
        Vehicle* car = vehicle_test_add_car(TRACK_TEST_RIDE, 0, AT, 0);
        car->m_TrackTypeDir = uint16_t(ARENA_SMALL * 4);
        car->m_HalfLength = 171;
        return car;
    }
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

TEST_F(VehicleFreeMove, ArenaEdgesAllowTheInnerEdgeOnly) {
    Vehicle* car = Car();
    sprite_move(reinterpret_cast<SpriteRecord*>(car), 0x8000, 0, 0);
    const int x0 = AT.x;
    const int y0 = AT.y;
    struct Case {
        int m_X;
        int m_Y;
        bool m_Blocked;
    };
    const Case cases[] = {
        {x0 + 14, y0 + 30, false}, {x0 + 13, y0 + 30, true}, {x0 + 49, y0 + 30, false}, {x0 + 50, y0 + 30, true},
        {x0 + 30, y0 + 14, false}, {x0 + 30, y0 + 13, true}, {x0 + 30, y0 + 49, false}, {x0 + 30, y0 + 50, true},
    };
    for (const Case& c : cases) {
        uint16_t other = 0;
        EXPECT_EQ(dodgem_spot_blocked(car, c.m_X, c.m_Y, &other), c.m_Blocked) << c.m_X - x0 << "," << c.m_Y - y0;
        EXPECT_EQ(other, 0xFFFF);
        EXPECT_EQ(vehicle_free_spot_is_free(car, c.m_X, c.m_Y), !c.m_Blocked);
    }
}

TEST_F(VehicleFreeMove, AnotherCarOfTheRideBlocksWithinReach) {
    Vehicle* car = Car();
    sprite_move(reinterpret_cast<SpriteRecord*>(car), 0x8000, 0, 0);
    Vehicle* other = Car();
    sprite_move(reinterpret_cast<SpriteRecord*>(other), AT.x + 25, AT.y + 25, AT.z);
    // Reach between the two: 171 x 30 / 256 = 20 units by the larger axis.
    uint16_t hit = 0xFFFF;
    EXPECT_TRUE(dodgem_spot_blocked(car, AT.x + 25 + 19, AT.y + 25, &hit));
    EXPECT_EQ(hit, vehicle_index(other));
    EXPECT_FALSE(dodgem_spot_blocked(car, AT.x + 25 + 20, AT.y + 25 - 10, &hit));
    other->m_Ride = TRACK_TEST_RIDE + 1;
    EXPECT_FALSE(dodgem_spot_blocked(car, AT.x + 25 + 19, AT.y + 25, &hit));
}

TEST_F(VehicleFreeMove, AHitPushesOnlyFromThePushSpeed) {
    for (int32_t speed : {DODGEM_PUSH_SPEED - 1, DODGEM_PUSH_SPEED}) {
        Vehicle* car = Car();
        SpriteRecord* s = reinterpret_cast<SpriteRecord*>(car);
        s->m_Orientation = 0;  // towards -x, at the arena's inner edge
        sprite_move(s, AT.x + 14, AT.y + 30, AT.z);
        car->m_Velocity = speed;
        car->m_Acceleration = 0;
        car->m_RemainingDistance = 20000;
        vehicle_update_dodgems(car);
        EXPECT_EQ(s->m_X, AT.x + 14) << speed;
        EXPECT_EQ(car->m_Velocity, 0) << speed;
        EXPECT_NE(int8_t(car->m_TrackProgress & 0xFF), 0) << speed;  // bouncing off the edge
        EXPECT_EQ(car->m_BumpState != 0, speed >= DODGEM_PUSH_SPEED) << speed;
        sprite_remove(s);
    }
}
