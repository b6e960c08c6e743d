// The test park run headless with staff hired through the hire command: a handyman walks
// the paths and sweeps up the litter lying on them; a mechanic sent to the broken ride
// finds its exit, works through the repair and goes back to patrolling.
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/rides/ride_table.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using StaffPark = TestParkTest;

bool on_path(const Peep& m) {
    for (const TileElement* e = map_get_first_element_at(m.m_X, m.m_Y); e != nullptr;
         e = map_next_element(const_cast<TileElement*>(e)))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
            return true;
    return false;
}

// A mechanic hired by the park's paths, once it has begun its patrol.
Peep* hire_patrolling_mechanic() {
    const int sprite = test_park_hire_staff(STAFF_TYPE_MECHANIC, 64, 68);
    if (sprite < 0)
        return nullptr;
    Peep& m = *peep_of(sprite_get(sprite));
    for (int t = 0; t < 200 && m.m_State != PEEP_STATE_PATROLLING; ++t)
        update_all_guests();
    return m.m_State == PEEP_STATE_PATROLLING ? &m : nullptr;
}

// The call as the ride code makes it: the mechanic heads for the ride's station 0 (state
// heading: answering a breakdown or heading to inspect).
void send_mechanic(Peep& m, uint8_t ride_index, uint8_t heading) {
    Ride& ride = g_GameState.m_Park.m_Rides[ride_index];
    if (heading == PEEP_STATE_ANSWERING) {
        ride.m_Lifecycle |= RIDE_LIFECYCLE_BROKEN_DOWN;
        ride.m_BreakdownReason = 0;
    } else {
        ride.m_Lifecycle |= RIDE_LIFECYCLE_INSPECTION_DUE;
    }
    ride.m_MechanicStatus = RIDE_MECHANIC_HEADING;
    ride.m_Mechanic = m.m_Index;
    peep_set_state(m, heading);
    m.m_SubState = 0;
    m.m_CurrentRide = ride_index;
    m.m_CurrentStation = 0;
}

TEST_F(StaffPark, AHiredHandymanSweepsThePaths) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const int sprite = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    ASSERT_GE(sprite, 0);
    // Litter on every path tile but the queue.
    for (const TestParkPath& p : TEST_PARK_PATHS)
        if (!p.m_Queue)
            litter_create(p.m_X * 32 + 16, p.m_Y * 32 + 16, TEST_PARK_LAND * 8, 0, 0);
    const int dropped = sprite_list_count(SPRITE_LIST_LITTER);
    ASSERT_GE(dropped, 5);

    bool patrolled = false;
    for (int t = 0; t < 20000 && sprite_list_count(SPRITE_LIST_LITTER) > 0; ++t) {
        ++g_GameState.m_Park.m_ScenarioTicks;
        update_all_guests();
        const Peep* h = peep_get(uint16_t(sprite));
        ASSERT_NE(h, nullptr);
        ASSERT_LT(h->m_State, PEEP_STATE_COUNT);
        patrolled |= h->m_State == PEEP_STATE_PATROLLING;
    }
    const Peep& h = *peep_of(sprite_get(sprite));
    EXPECT_TRUE(patrolled);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_LITTER), 0);
    EXPECT_GE(staff_counter(h, STAFF_COUNTER_LITTER), dropped);
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(StaffPark, AMechanicSentToTheRideRepairsIt) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    Peep* mechanic = hire_patrolling_mechanic();
    ASSERT_NE(mechanic, nullptr);
    Peep& m = *mechanic;
    const uint16_t sprite = m.m_Index;
    send_mechanic(m, builder.Park().m_Ride, PEEP_STATE_ANSWERING);

    bool fixing = false;
    for (int t = 0; t < 20000 && !(fixing && m.m_State == PEEP_STATE_PATROLLING); ++t) {
        ++g_GameState.m_Park.m_ScenarioTicks;
        update_all_guests();
        ASSERT_NE(peep_get(uint16_t(sprite)), nullptr);
        fixing |= m.m_State == PEEP_STATE_FIXING;
    }
    EXPECT_TRUE(fixing);
    EXPECT_EQ(m.m_State, PEEP_STATE_PATROLLING);
    EXPECT_EQ(staff_counter(m, STAFF_COUNTER_RIDES_FIXED), 1);
}

// The walk turns everyone round at a ride exit; a mechanic that has found the exit of its
// ride must face it again, or it works on the path with its back to the ride and, walking
// "out", leaves past the exit into the ride and off the paths for good.
TEST_F(StaffPark, AMechanicWorksInTheStationAndWalksBackToThePath) {
    struct Case {
        const char* m_Name;
        uint8_t m_Heading;
        uint8_t m_Working;
    };
    const Case cases[] = {
        {"repair", PEEP_STATE_ANSWERING, PEEP_STATE_FIXING},
        {"inspection", PEEP_STATE_HEADING_TO_INSPECT, PEEP_STATE_INSPECTING},
    };
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Peep* mechanic = hire_patrolling_mechanic();
        ASSERT_NE(mechanic, nullptr);
        Peep& m = *mechanic;
        const uint16_t sprite = m.m_Index;
        send_mechanic(m, builder.Park().m_Ride, c.m_Heading);

        bool worked = false, in_station = false;
        for (int t = 0; t < 20000 && !(worked && m.m_State == PEEP_STATE_PATROLLING); ++t) {
            ++g_GameState.m_Park.m_ScenarioTicks;
            update_all_guests();
            ASSERT_NE(peep_get(uint16_t(sprite)), nullptr);
            if (m.m_State == c.m_Working) {
                worked = true;
                // Steps 1 to 11 are the work itself; 12 and later go in and out through the exit.
                if (m.m_SubState >= 1 && m.m_SubState <= 11)
                    in_station |= m.m_Y / 32 == TEST_PARK_STATION_Y;
            }
        }
        EXPECT_TRUE(worked);
        EXPECT_TRUE(in_station) << "the work was done outside the station";
        ASSERT_EQ(m.m_State, PEEP_STATE_PATROLLING);
        // A few more steps of patrolling: it walks the paths.
        for (int t = 0; t < 400; ++t)
            update_all_guests();
        EXPECT_TRUE(on_path(m)) << "off the paths at " << m.m_X / 32 << "," << m.m_Y / 32;
        sprite_remove(peep_sprite(m));
    }
}

}  // namespace
