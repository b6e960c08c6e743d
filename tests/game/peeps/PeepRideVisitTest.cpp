#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/rides/ride_update.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int RIDE = 4;

struct PeepRideVisit : PeepTest {
    static Ride& AddRide(uint8_t type) {
        TestRide t;
        t.m_Type = type;
        Ride& r = park_test_add_ride(RIDE, t);
        for (uint16_t& q : r.m_LastGuestInQueue)
            q = SPRITE_INDEX_NONE;
        return r;
    }
    static Peep& Visitor(uint8_t sub_state) {
        Peep& p = AddGuest(10, 10);
        p.m_State = PEEP_STATE_ENTERING_RIDE;
        p.m_SubState = sub_state;
        p.m_CurrentRide = RIDE;
        p.m_CurrentStation = 0;
        return p;
    }
};

TEST_F(PeepRideVisit, WalkInFacilitiesEndByTheirOwnRules) {
    struct Case {
        uint8_t m_Type;
        uint8_t m_Nausea;
        uint8_t m_Toilet;
        int m_CallsInside;  // calls that keep the guest inside
    };
    const Case cases[] = {
        {48, 37, 0, 1},  // 37 -> 36 stays, 36 -> 35 leaves
        {48, 35, 0, 0},
        {36, 0, 3, 3},  // 3, 2, 1 -> 0 stay; at 0 the guest leaves
        {36, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Type) << " " << int(c.m_Nausea) << " " << int(c.m_Toilet));
        AddRide(c.m_Type);
        Peep& p = Visitor(20);
        p.m_Nausea = c.m_Nausea;
        p.m_NauseaTarget = c.m_Nausea;
        p.m_Toilet = c.m_Toilet;
        p.m_HappinessTarget = 100;
        for (int i = 0; i < c.m_CallsInside; ++i) {
            peep_update_ride_visit(p);
            EXPECT_EQ(p.m_SubState, 20);
        }
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_SubState, 21);
        EXPECT_EQ(p.m_HappinessTarget, 130);
        if (c.m_Type == 48) {
            EXPECT_LT(p.m_Nausea, 36);
        } else {
            EXPECT_EQ(p.m_Toilet, 0);
        }
        // Back on its path tile the guest walks on and the facility counts it.
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_State, PEEP_STATE_WALKING);
        EXPECT_EQ(g_GameState.m_Park.m_Rides[RIDE].m_PeriodCustomers, 1);
        peep_remove(p);
    }
}

TEST_F(PeepRideVisit, GoingOutThroughTheExitCountsACustomer) {
    Ride& r = AddRide(0);
    Peep& p = Visitor(18);
    p.m_State = PEEP_STATE_LEAVING_RIDE;
    p.m_DestX = int16_t(p.m_X + 4);
    p.m_DestY = p.m_Y;
    p.m_DestTolerance = 0;
    for (int i = 0; i < 10 && p.m_State == PEEP_STATE_LEAVING_RIDE; ++i)
        peep_update_ride_visit(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(r.m_TotalCustomers, 1u);
    EXPECT_EQ(p.m_LastEntranceRide, RIDE_INDEX_NONE);
}

TEST_F(PeepRideVisit, AGoneRideSendsTheGuestBackToThePath) {
    Peep& p = Visitor(4);
    peep_update_ride_visit(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
}

TEST_F(PeepRideVisit, TheSlideEndsARunEveryFourthTickAfter48Steps) {
    Ride& r = AddRide(21);
    for (uint16_t& s : r.m_StationStarts)
        s = RIDE_TILE_NONE;
    Peep& p = Visitor(15);
    p.m_DestX = 2;
    r.m_SlideInUse = 1;
    r.m_SlideGuest = p.m_Index;
    r.m_SlideProgress = 47;
    g_GameState.m_Park.m_ScenarioTicks = 1;
    ride_update_all();
    EXPECT_EQ(r.m_SlideProgress, 47);
    g_GameState.m_Park.m_ScenarioTicks = 4;
    ride_update_all();
    EXPECT_EQ(r.m_SlideInUse, 0);
    EXPECT_EQ(p.m_DestX, 3);
}

}  // namespace
