/*
 * Checks which ride, facility or stall a guest chooses as its target. Each test places rides at
 * chosen distances, sets what the guest carries or has ridden, calls a pick function and reads
 * m_TargetRide. Picks write to the guest, so tests clear the target where an old value could pass
 * for a new one.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/peeps/peep_choice.h"
#include "game/peeps/peep_ride_decision.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr uint8_t RIDE_TYPE_PLAIN = 0;
constexpr uint8_t RIDE_TYPE_FIRST_AID = 48;
constexpr uint8_t RIDE_TYPE_TOILET = 36;
// Masks for m_ItemsLow, where the bit number is the item index.
constexpr uint32_t ITEM_MAP = 1u << 2;
constexpr uint32_t ITEM_DRINK = 1u << 5;

struct PeepChoice : PeepTest {
    // A ride with one track tile at (tx, ty), its first station starting there.
    static Ride& AddRideAt(int index, uint8_t type, int tx, int ty, uint16_t excitement = 500) {
        TestRide t;
        t.m_Type = type;
        t.m_Excitement = excitement;
        t.m_Intensity = 300;
        Ride& r = park_test_add_ride(index, t);
        // Marks the queues as having no last guest, so no sprite index left there is taken for
        // one.
        for (uint16_t& q : r.m_LastGuestInQueue)
            q = SPRITE_INDEX_NONE;
        // The x tile goes in the low byte and y in the high byte: (12, 10) becomes 0x0A0C.
        r.m_StationStarts[0] = uint16_t(tx | ty << 8);
        TileElement* e = AddElement(tx, ty, TILE_ELEMENT_KIND_TRACK);
        track_element_set_ride(e, index);
        return r;
    }
    static Peep& Guest(int tx, int ty) {
        Peep& p = AddGuest(tx, ty);
        p.m_Cash = 1000;
        p.m_IntensityPref = 0xA0;
        p.m_NauseaTolerance = 3;
        p.m_TargetRide = RIDE_INDEX_NONE;
        p.m_Nausea = 200;
        p.m_Toilet = 255;
        return p;
    }
};

TEST_F(PeepChoice, AMapWidensTheSearchButNeverToARiddenRide) {
    AddRideAt(1, RIDE_TYPE_PLAIN, 12, 10, 400);
    AddRideAt(2, RIDE_TYPE_PLAIN, 60, 60, 900);
    Peep& p = Guest(10, 10);
    peep_pick_ride(p);
    EXPECT_EQ(p.m_TargetRide, 1);
    p.m_TargetRide = RIDE_INDEX_NONE;
    p.m_ItemsLow |= ITEM_MAP;
    peep_pick_ride(p);
    EXPECT_EQ(p.m_TargetRide, 2);
    EXPECT_EQ(p.m_TargetTimer, 200);
    p.m_TargetRide = RIDE_INDEX_NONE;
    // The bit number is the ride index, so this marks ride 2 as ridden and leaves the duller ride
    // 1.
    p.m_RidesRiddenMask[0] |= 1u << 2;
    peep_pick_ride(p);
    EXPECT_EQ(p.m_TargetRide, 1);
}

TEST_F(PeepChoice, EqualExcitementGoesToTheHigherIndexAndUnratedNever) {
    AddRideAt(1, RIDE_TYPE_PLAIN, 12, 10, 500);
    AddRideAt(2, RIDE_TYPE_PLAIN, 13, 10, 500);
    AddRideAt(3, RIDE_TYPE_PLAIN, 14, 10, RIDE_RATING_NONE);
    Peep& p = Guest(10, 10);
    peep_pick_ride(p);
    EXPECT_EQ(p.m_TargetRide, 2);
    // Only the unrated one is left.
    p.m_TargetRide = RIDE_INDEX_NONE;
    // Both rated rides are now ridden, and the map rules out distance as the reason for finding
    // nothing.
    p.m_RidesRiddenMask[0] |= (1u << 1) | (1u << 2);
    p.m_ItemsLow |= ITEM_MAP;
    peep_pick_ride(p);
    EXPECT_EQ(p.m_TargetRide, RIDE_INDEX_NONE);
}

TEST_F(PeepChoice, FoodOrDrinkPicksNoRide) {
    AddRideAt(1, RIDE_TYPE_PLAIN, 12, 10);
    Peep& p = Guest(10, 10);
    // The ride is near and unridden, so the drink is what stops the pick.
    p.m_ItemsLow |= ITEM_DRINK;
    peep_pick_ride(p);
    EXPECT_EQ(p.m_TargetRide, RIDE_INDEX_NONE);
}

TEST_F(PeepChoice, AHungryGuestWithFoodKeepsItsStall) {
    AddRideAt(1, RIDE_TYPE_TOILET, 11, 10);
    AddRideAt(2, RIDE_TYPE_TOILET, 30, 30);
    Peep& p = Guest(10, 10);
    p.m_TargetRide = 2;
    p.m_ItemsLow |= ITEM_DRINK;
    // The guest already carries something, so the call leaves the target set by hand instead of
    // choosing again.
    peep_pick_facility(p, RIDE_TYPE_FLAG_SELLS_FOOD);
    EXPECT_EQ(p.m_TargetRide, 2);
    // A toilet need is not put off by the drink: the nearer one wins.
    peep_pick_facility(p, RIDE_TYPE_FLAG_IS_TOILET);
    EXPECT_EQ(p.m_TargetRide, 1);
}

TEST_F(PeepChoice, ASickGuestLooksForFirstAidOnlyNearby) {
    AddRideAt(1, RIDE_TYPE_FIRST_AID, 60, 60);
    Peep& p = Guest(10, 10);
    // The map does not widen this search: a first aid room 50 tiles off on each axis is missed,
    // while one 5 tiles off is found.
    p.m_ItemsLow |= ITEM_MAP;
    peep_pick_stall(p, RIDE_TYPE_FIRST_AID);
    EXPECT_EQ(p.m_TargetRide, RIDE_INDEX_NONE);
    AddRideAt(2, RIDE_TYPE_FIRST_AID, 15, 15);
    peep_pick_stall(p, RIDE_TYPE_FIRST_AID);
    EXPECT_EQ(p.m_TargetRide, 2);
}

}  // namespace
