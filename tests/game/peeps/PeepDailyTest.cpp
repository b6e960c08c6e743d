/*
 * Checks the periodic passes over the guests: warnings about common complaints, days spent queuing
 * and the applause when a scenario is completed. The warning tests build a crowd with fresh hunger
 * thoughts, set the park's guest count by hand and run peep_check_park_problems. They read the
 * result from the hunger cooldown, which jumps to 4 when a warning is given. Tests that loop over
 * cases rebuild the park with TearDown and SetUp, as guests left from one case would count in the
 * next.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_daily.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

struct PeepDaily : PeepTest {
    static GuestValues& Values() { return g_GameState.m_Park.m_GuestValues; }
    static uint8_t HungerCooldown() { return Values().m_ProblemCooldowns[0]; }
    // `n` guests whose newest thought is `thought` at `freshness`.
    static Peep* Complaining(int n, uint8_t thought = 20, uint8_t freshness = 2) {
        Peep* last = nullptr;
        for (int i = 0; i < n; ++i) {
            // Fills rows of eight tiles from (10, 10), so the ninth guest stands at (10, 11).
            last = &AddGuest(10 + i % 8, 10 + i / 8);
            last->m_Thoughts[0] = {thought, 255, freshness, 0};
            // 255 means no target, so the guest is not taken to be on its way to food.
            last->m_TargetRide = 255;
        }
        return last;
    }
    // Looks up the first ride type that sells food instead of fixing a number here; -1 means that
    // there is none.
    static int FoodRideType() {
        for (int type = 0; type < 91; ++type)
            if (ride_type_has_flags(type, RIDE_TYPE_FLAG_SELLS_FOOD))
                return type;
        return -1;
    }
};

TEST_F(PeepDaily, HungerWarningNeedsCountAndShare) {
    const struct {
        uint16_t m_Guests;
        int m_Hungry;
        // 25 of 400 is 6.25% and warns, but 25 of 416 is about 6.0% and does not; 26 of 416 is
        // 6.25% again.
        bool m_Warns;
    } cases[] = {{400, 25, true}, {400, 24, false}, {416, 25, false}, {416, 26, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Guests * 100 + c.m_Hungry);
        TearDown();
        SetUp();
        Complaining(c.m_Hungry);
        // The count is set apart from the guests that exist, so a park of 400 needs only the
        // complaining ones to be added.
        g_GameState.m_Park.m_GuestsInPark = c.m_Guests;
        peep_check_park_problems();
        EXPECT_EQ(HungerCooldown(), c.m_Warns ? 4 : 0);
    }
}

TEST_F(PeepDaily, WarningRestsForFourChecks) {
    Complaining(30);
    g_GameState.m_Park.m_GuestsInPark = 30;
    peep_check_park_problems();
    // The four checks after the warning count down 3, 2, 1, 0 without a new one, though all 30
    // guests still complain. The next check warns again.
    for (int check = 3; check >= 0; --check) {
        peep_check_park_problems();
        EXPECT_EQ(HungerCooldown(), check);
    }
    peep_check_park_problems();
    EXPECT_EQ(HungerCooldown(), 4);
}

TEST_F(PeepDaily, StaleOrHeadedForFoodOrNotGuestsInParkNotCounted) {
    // One short of the 25 that a warning needs, so a single extra guest that was wrongly counted
    // would set it off.
    Complaining(24);
    Complaining(1, 20, 6);  // freshness 6: too old
    g_GameState.m_Park.m_GuestsInPark = 26;
    peep_check_park_problems();
    EXPECT_EQ(HungerCooldown(), 0);

    ASSERT_GE(FoodRideType(), 0);
    TestRide food;
    food.m_Type = uint8_t(FoodRideType());
    park_test_add_ride(7, food);
    struct Odd {
        void (*m_Make)(Peep&);
    };
    const Odd odd[] = {
        {[](Peep& p) { p.m_PeepType = PEEP_TYPE_STAFF; }},
        {[](Peep& p) { p.m_OutsidePark = 1; }},
        {[](Peep& p) { p.m_TargetRide = 7; }},
    };
    for (const Odd& o : odd) {
        Peep& last = *Complaining(1);
        o.m_Make(last);
        peep_check_park_problems();
        EXPECT_EQ(HungerCooldown(), 0);
        // Takes away this guest's complaint, so that the next odd guest is again the only possible
        // 25th.
        last.m_Thoughts[0].m_Type = 255;
    }
}

TEST_F(PeepDaily, EmptyParkCountsCooldownsDown) {
    for (uint8_t& c : Values().m_ProblemCooldowns)
        c = 3;
    peep_check_park_problems();
    for (uint8_t c : Values().m_ProblemCooldowns)
        EXPECT_EQ(c, 2);
    EXPECT_EQ(Values().m_LostComplaints, 0);
}

TEST_F(PeepDaily, QueueDaysCountForQueuingGuestsInPark) {
    Peep& queuing = AddGuest(10, 10);
    queuing.m_State = PEEP_STATE_QUEUING;
    queuing.m_QueueDays = 3;
    Peep& full = AddGuest(11, 10);
    full.m_State = PEEP_STATE_QUEUING;
    // 255 is the most the field can hold, and it must stay there instead of wrapping to 0.
    full.m_QueueDays = 255;
    Peep& outside = AddGuest(12, 10);
    outside.m_State = PEEP_STATE_QUEUING;
    outside.m_OutsidePark = 1;
    outside.m_QueueDays = 0;
    peep_update_queue_times();
    EXPECT_EQ(queuing.m_QueueDays, 4);
    EXPECT_EQ(full.m_QueueDays, 255);
    EXPECT_EQ(outside.m_QueueDays, 0);
}

TEST_F(PeepDaily, ApplauseLetsBalloonsGoAndIdleWalkersClap) {
    struct Case {
        uint8_t m_State;
        uint8_t m_Action;
        bool m_Outside;
        bool m_Staff;
        bool m_Claps;
    };
    const Case cases[] = {
        {PEEP_STATE_WALKING, PEEP_ACTION_NONE, false, false, true},
        {PEEP_STATE_QUEUING, PEEP_ACTION_NONE_IDLE, false, false, true},
        {PEEP_STATE_WALKING, 5, false, false, false},  // an action running
        {PEEP_STATE_SITTING, PEEP_ACTION_NONE, false, false, false},
        {PEEP_STATE_WALKING, PEEP_ACTION_NONE, true, false, false},
        {PEEP_STATE_WALKING, PEEP_ACTION_NONE, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_State) << " " << int(c.m_Action) << c.m_Outside << c.m_Staff);
        TearDown();
        SetUp();
        Peep& p = AddGuest(10, 10);
        p.m_State = c.m_State;
        p.m_Action = c.m_Action;
        p.m_OutsidePark = c.m_Outside ? 1 : 0;
        p.m_PeepType = c.m_Staff ? PEEP_TYPE_STAFF : PEEP_TYPE_GUEST;
        peep_set_item(p, SHOP_ITEM_BALLOON, true);
        // Losing the balloon depends only on being a guest in the park: one that sits or is busy
        // lets go of it too, but does not clap.
        const bool counted = !c.m_Outside && !c.m_Staff;
        const uint16_t effects = sprite_list_count(SPRITE_LIST_EFFECTS);
        peep_applaud_scenario_complete();
        EXPECT_EQ(p.m_Action, c.m_Claps ? 26 : c.m_Action);
        EXPECT_EQ(peep_has_item(p, SHOP_ITEM_BALLOON), !counted);
        // The released balloon shows up as one new sprite in the effects list.
        EXPECT_EQ(sprite_list_count(SPRITE_LIST_EFFECTS), effects + (counted ? 1 : 0));
    }
    // A guest off the map (on a ride) keeps its balloon.
    TearDown();
    SetUp();
    Peep& rider = AddGuest(10, 10);
    rider.m_State = PEEP_STATE_ON_RIDE;
    peep_set_item(rider, SHOP_ITEM_BALLOON, true);
    // The null location takes the guest off the map, as during a ride.
    sprite_move(peep_sprite(rider), SPRITE_LOCATION_NULL, 0, 0);
    peep_applaud_scenario_complete();
    EXPECT_TRUE(peep_has_item(rider, SHOP_ITEM_BALLOON));
}

}  // namespace
