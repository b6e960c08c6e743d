/*
 * Checks how a car's swing, spin, animation frames, puffs and door triggers change when its update
 * functions are called directly. Car builds the object entry with the wanted flags and animation
 * kind and puts a car on it, and each test then calls one update function for a set number of
 * ticks and reads the car's fields. No train runs: velocity is passed in as a number, and the
 * track type is written into the car, with a real piece laid only for the door test.
 */
#include <gtest/gtest.h>

#include "game/rides/vehicle_animation.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};

struct VehicleAnimation : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        track_test_add_ride(TRACK_TEST_RIDE, 0).m_Object = 0;
    }
    // A car of an entry with `flags` standing on track type `type`.
    Vehicle* Car(uint32_t flags, int type, uint8_t animation_kind = 0) {
        // The object is one global buffer and the car uses its entry 0, so a later call also
        // changes the entry that earlier cars of the same test stand on.
        vehicle_test_make_object(flags);
        g_VehicleTestObject[RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_ANIMATION_KIND] = animation_kind;
        g_VehicleTestObject[RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_SPIN_FRICTION] = 4;
        Vehicle* car = vehicle_test_add_car(TRACK_TEST_RIDE, 0, AT, 0);
        // Only the type number is changed; times 4 leaves the two direction bits at 0. The car's
        // position stays at AT.
        car->m_TrackTypeDir = uint16_t(type * 4);
        return car;
    }
    Ride& R() { return g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE]; }
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

TEST_F(VehicleAnimation, SwingLimitsByEntryFlagsAndTrack) {
    struct Case {
        uint32_t m_Flags;
        int m_Type;
        int32_t m_Velocity;
        int16_t m_Angle;
    };
    // Type 16 at the same speed shows what the flags do: 5370 one-sided, 3185 plain and 1820
    // narrow. One-sided swing on type 22 is uneven, 10831 one way but only -819 the other.
    const Case cases[] = {
        {VEHICLE_ENTRY_FLAG_SWINGING, 1, 4000000, 0},  // a station holds it level
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED, 22, 4000000, 10831},
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED, 22, -4000000, -819},
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED, 16, 4000000, 5370},
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_NARROW, 16, 4000000, 1820},
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_WIDE, 16, -4000000, -5006},
        {VEHICLE_ENTRY_FLAG_SWINGING, 16, 4000000, 3185},
    };
    for (const Case& c : cases) {
        Vehicle* car = Car(c.m_Flags, c.m_Type);
        // The swing builds up over many ticks, so it is given 400 to come to rest before the exact
        // angle is compared.
        for (int t = 0; t < 400; ++t)
            vehicle_update_swing(car, c.m_Velocity);
        EXPECT_EQ(car->m_SwingAngle, c.m_Angle) << c.m_Type << " " << c.m_Velocity;
        EXPECT_LE(car->m_SwingImage, 12);
    }
}

TEST_F(VehicleAnimation, SpinOnTypeOneHundredTurnsBySpriteIndexParity) {
    Vehicle* a = Car(VEHICLE_ENTRY_FLAG_SPINNING, 100);
    Vehicle* b = Car(VEHICLE_ENTRY_FLAG_SPINNING, 100);
    // Direction depends on the lowest bit of the sprite index, so the two cars must differ in it
    // or one of the directions would go untested.
    ASSERT_NE(vehicle_index(a) & 1, vehicle_index(b) & 1);
    vehicle_update_spin(a, 1 << 20);
    vehicle_update_spin(b, 1 << 20);
    Vehicle* odd = (vehicle_index(a) & 1) ? a : b;
    Vehicle* even = odd == a ? b : a;
    EXPECT_GT(odd->m_SpinSpeed, 0);
    EXPECT_LT(even->m_SpinSpeed, 0);

    // Clamped, and stopped by the rotation-off flag or a type without a class.
    Vehicle* fast = Car(VEHICLE_ENTRY_FLAG_SPINNING, 120);
    vehicle_update_spin(fast, -(1 << 30));
    EXPECT_LE(fast->m_SpinSpeed, 1536);
    // With the flag set, the next update must bring the speed to exactly 0, not just stop adding
    // to it.
    fast->m_UpdateFlags |= VEHICLE_UPDATE_ROTATION_OFF;
    vehicle_update_spin(fast, -(1 << 30));
    EXPECT_EQ(fast->m_SpinSpeed, 0);
}

TEST_F(VehicleAnimation, PuffsStayAwayFromStyledStationsWhileArriving) {
    struct Case {
        uint8_t m_Style;
        uint8_t m_Status;
        bool m_Puffs;
    };
    for (const Case& c : {Case{0, 5, true}, Case{1, 5, false}, Case{1, 0, false}, Case{1, 4, true}}) {
        sprite_pool_reset();
        R().m_EntranceStyle = c.m_Style;
        Vehicle* car = Car(VEHICLE_ENTRY_FLAG_ANIMATED, 0, 1);
        car->m_Status = c.m_Status;
        // Counted after the car is made, so a higher count later can only come from the animation
        // update.
        const uint16_t before = sprite_list_count(SPRITE_LIST_EFFECTS);
        vehicle_update_animation(car, 1 << 21);  // frame 0 to 2
        EXPECT_EQ(car->m_AnimationFrame, 2);
        EXPECT_EQ(sprite_list_count(SPRITE_LIST_EFFECTS) > before, c.m_Puffs) << int(c.m_Style) << int(c.m_Status);
    }
}

TEST_F(VehicleAnimation, AnimationKindsStepTheirFrames) {
    struct Case {
        uint8_t m_Kind;
        int32_t m_Velocity;
        int m_Ticks;
        uint8_t m_Frame;
    };
    // Each kind has its own pace: one tick at 1 << 19 takes kind 2 to frame 2 and kind 5 to frame
    // 1, while kind 8 stays at 0. Kind 6 moves on with no velocity at all, after 6 ticks.
    const Case cases[] = {
        {2, 1 << 19, 1, 2}, {5, 1 << 19, 1, 1},  {6, 0, 6, 1},
        {7, 3 << 18, 1, 3}, {12, 1 << 18, 1, 1}, {8, 1 << 19, 1, 0},
    };
    for (const Case& c : cases) {
        Vehicle* car = Car(VEHICLE_ENTRY_FLAG_ANIMATED, 0, c.m_Kind);
        for (int t = 0; t < c.m_Ticks; ++t)
            vehicle_update_animation(car, c.m_Velocity);
        EXPECT_EQ(car->m_AnimationFrame, c.m_Frame) << int(c.m_Kind);
    }
    Vehicle* seats = Car(VEHICLE_ENTRY_FLAG_ANIMATED, 0, 9);
    seats->m_SeatRotation = 4;
    seats->m_TargetSeatRotation = 6;
    // Twenty ticks are far more than two steps from 4 to 6 need, so a rotation that ran past its
    // target would show. The frame is then (6 + 4) & 7 = 2.
    for (int t = 0; t < 20; ++t)
        vehicle_update_animation(seats, 0);
    EXPECT_EQ(seats->m_SeatRotation, 6);
    EXPECT_EQ(seats->m_AnimationFrame, (6 + 4) & 7);
}

TEST_F(VehicleAnimation, DoorsAheadOpenForLeadingCarsAndCloseAfterTheLast) {
    track_test_put_piece(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 0, AT);
    Vehicle* car = Car(VEHICLE_ENTRY_FLAG_DOORS, 0);
    // Element heights count in steps of 8 units, so this puts the wall level with the car's track.
    const int base = car->m_TrackZ / 8;
    TileElement* wall = map_insert_element(AT.x, AT.y, base, 0);
    ASSERT_NE(wall, nullptr);
    tile_element_set_kind(wall, TILE_ELEMENT_KIND_WALL);
    wall_element_set_edge(wall, 2);
    wall_element_set_door(wall, true);
    struct Case {
        uint16_t m_NextCar;
        uint8_t m_Byte7;
    };
    // Index 0 is a real next car, while 0xFFFF means there is none. The expected bytes are 0x8C
    // with a car following and 0xB4 for the last car.
    for (const Case& c : {Case{0, 0x88 | 4}, Case{0xFFFF, 0xB0 | 4}}) {
        car->m_NextCar = c.m_NextCar;
        vehicle_update_door_entering(car, nullptr);
        EXPECT_EQ(wall->m_Bytes[7], c.m_Byte7) << c.m_NextCar;
    }
    // A wall on another edge is no door of this piece.
    wall_element_set_edge(wall, 0);
    // Clears what the last case left in the byte, so an unchanged 4 shows that the wall was passed
    // over.
    wall->m_Bytes[7] = 4;
    vehicle_update_door_entering(car, nullptr);
    EXPECT_EQ(wall->m_Bytes[7], 4);
}
