/*
 * Drives guests through their per-tick and periodic updates and checks when state handlers run,
 * how needs and moods move, and what removal and validation do. Real state handlers are swapped
 * for counting or removing ones through HandlerGuard, which puts the old one back at the end of
 * its scope. The handlers are plain functions, so they report through the file's globals s_Calls
 * and s_Victim, which a test must set before it ticks. Periodic tests choose which step runs by
 * writing the scenario tick count themselves.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

int s_Calls;
void count_call(Peep&) { ++s_Calls; }

// Relies on peep_set_state_handler returning the handler it replaces. Restoring in the destructor
// also covers a test that leaves early on a failed ASSERT, so no stub leaks into the next test.
struct HandlerGuard {
    int m_State;
    PeepStateHandler m_Old;
    HandlerGuard(int state, PeepStateHandler handler) : m_State(state), m_Old(peep_set_state_handler(state, handler)) {}
    ~HandlerGuard() { peep_set_state_handler(m_State, m_Old); }
};

using PeepUpdateTest = PeepTest;

// The expected calls in 256 ticks equal the budget gained per tick, as if the handler ran each
// time the budget passed 256. A walker gains its energy, halved for slow walking and again on a
// slope: 100 becomes 50, then 25. A queuing guest gains at least 95, ignores slow walking, and on
// a slope keeps three quarters: 128 becomes 96.
TEST_F(PeepUpdateTest, MovementBudgetCallsTheHandler) {
    struct Case {
        uint8_t m_Energy;
        uint8_t m_State;
        bool m_Slow;
        bool m_Sloped;
        int m_Calls;  // in 256 ticks
    };
    const Case cases[] = {
        {128, PEEP_STATE_WALKING, false, false, 128}, {40, PEEP_STATE_QUEUING, false, false, 95},
        {128, PEEP_STATE_WALKING, true, false, 64},   {128, PEEP_STATE_QUEUING, true, false, 128},
        {128, PEEP_STATE_WALKING, false, true, 64},   {128, PEEP_STATE_QUEUING, false, true, 96},
        {100, PEEP_STATE_WALKING, true, true, 25},    {40, PEEP_STATE_QUEUING, true, false, 95},
        {40, PEEP_STATE_WALKING, false, false, 40},   {100, PEEP_STATE_QUEUING, false, false, 100},
    };
    for (const Case& c : cases) {
        Peep& p = AddGuest(40, 40);
        p.m_Energy = c.m_Energy;
        p.m_State = c.m_State;
        p.m_PeepFlags = c.m_Slow ? uint32_t(PEEP_FLAG_SLOW_WALK) : 0u;
        p.m_NextFlags = c.m_Sloped ? uint8_t(PEEP_NEXT_SLOPED) : uint8_t(0);
        // Without this the tick would still see the bits from before the direct write to
        // m_PeepFlags, and the slow cases would run at full pace.
        peep_tick_bits_note(p);  // the flags were set past their setters
        HandlerGuard guard(c.m_State, count_call);
        s_Calls = 0;
        for (int t = 0; t < 256; ++t)
            guest_update_tick(p);
        EXPECT_EQ(s_Calls, c.m_Calls) << "energy " << int(c.m_Energy) << " state " << int(c.m_State);
        peep_remove(p);
    }
}

// The tick halves a walker's gain by the slow-walk tick bit alone, so the bit must be the
// flag's: a new person in a slow walker's slot walks at full pace.
TEST_F(PeepUpdateTest, ASlowWalkersSlotTakenByANewGuestWalksAtFullPace) {
    Peep& slow = AddGuest(40, 40);
    slow.m_PeepFlags = PEEP_FLAG_SLOW_WALK;
    peep_tick_bits_note(slow);
    ASSERT_NE(peep_tick_bits(*peep_sprite(slow)) & PEEP_TICK_SLOW_WALK, 0);
    // Read before the removal, since the record no longer belongs to this guest afterwards.
    const uint16_t slot = slow.m_Index;
    peep_remove(slow);
    Peep& next = AddGuest(40, 40);
    ASSERT_EQ(next.m_Index, slot);  // the slot freed last is taken first
    // AddGuest writes neither the flags nor the tick bits, so a clear bit here has to come from
    // the removal or from guest creation.
    EXPECT_EQ(peep_tick_bits(*peep_sprite(next)) & PEEP_TICK_SLOW_WALK, 0);
    EXPECT_TRUE(peep_tick_bits_cover_pool());
    next.m_State = PEEP_STATE_WALKING;
    next.m_Energy = 128;
    HandlerGuard guard(PEEP_STATE_WALKING, count_call);
    s_Calls = 0;
    for (int t = 0; t < 256; ++t)
        guest_update_tick(next);
    EXPECT_EQ(s_Calls, 128);
}

TEST_F(PeepUpdateTest, NeedsAndMoods) {
    // A 512-tick call (tick 512, place 0) and a plain 128-tick call (tick 128).
    Peep& p = AddGuest(40, 40);
    p.m_State = PEEP_STATE_SITTING;
    p.m_Hunger = 0;
    g_GameState.m_Park.m_ScenarioTicks = 512;
    // Thirst 9 falls by 4 to 5 and adds 3 to the toilet need, 10 to 13; thirst 3 is too low to be
    // used and leaves both alone.
    for (int thirst : {3, 9}) {
        p.m_Thirst = uint8_t(thirst);
        p.m_Toilet = 10;
        guest_update_periodic(p, 0);
        EXPECT_EQ(p.m_Thirst, thirst == 3 ? 3 : 5);
        EXPECT_EQ(p.m_Toilet, thirst == 3 ? 10 : 13);
    }

    g_GameState.m_Park.m_ScenarioTicks = 128;
    p.m_Nausea = 10;
    p.m_NauseaTarget = 12;
    // Nausea moves in steps of 4 and doesn't stop at its target: 10 is below 12 and goes to 14,
    // which is above 12 and goes back to 10.
    for (int expected : {14, 10, 14, 10}) {
        guest_update_periodic(p, 0);
        EXPECT_EQ(p.m_Nausea, expected);
    }

    // Starts outside the range (20 and 200) must be brought into 32 to 128 by a single call, and
    // targets beyond it (0, 130, 255) must not pull energy out again.
    const struct { uint8_t m_Energy, m_Target; } energies[] = {{20, 255}, {200, 0}, {128, 130}, {32, 0}, {90, 91}};
    for (const auto& e : energies) {
        p.m_Energy = e.m_Energy;
        p.m_EnergyTarget = e.m_Target;
        guest_update_periodic(p, 0);
        EXPECT_GE(p.m_Energy, 32);
        EXPECT_LE(p.m_Energy, 128);
    }
}

// At the 512-tick step the nausea target falls by 2; a walker still at 128 or more may be
// sick, certainly at nausea 127 (a chance of 255 in 256).
TEST_F(PeepUpdateTest, AWalkerWithANauseaTargetOf128IsSick) {
    struct Case {
        uint8_t m_State;
        uint8_t m_Target;
        bool m_Sick;
    };
    // A target of 130 drops to 128 and just qualifies, while 129 drops to 127 and misses. The
    // sitting guest has target to spare, so only its state keeps it well.
    const Case cases[] = {
        {PEEP_STATE_WALKING, 130, true},
        {PEEP_STATE_WALKING, 129, false},
        {PEEP_STATE_SITTING, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_State) << " " << int(c.m_Target));
        Peep& p = AddGuest(40, 40);
        p.m_State = c.m_State;
        p.m_Nausea = 127;
        p.m_NauseaTarget = c.m_Target;
        p.m_Action = PEEP_ACTION_NONE;
        g_GameState.m_Park.m_ScenarioTicks = 512;
        guest_update_periodic(p, 0);
        EXPECT_EQ(p.m_Action == PEEP_ACTION_SICK, c.m_Sick);
        peep_remove(p);
    }
}

TEST_F(PeepUpdateTest, FoodIsUsedUpAtTheNextCall) {
    Peep& p = AddGuest(40, 40);
    g_GameState.m_Park.m_ScenarioTicks = 128;
    peep_set_item(p, SHOP_ITEM_BURGER, true);
    p.m_ConsumeTime = 0;
    guest_update_periodic(p, 0);
    EXPECT_FALSE(peep_has_item(p, SHOP_ITEM_BURGER));
    EXPECT_TRUE(peep_has_item(p, 12));  // the box it came in
    EXPECT_NE(p.m_WindowFlags & PEEP_WINDOW_INVENTORY, 0);
}

TEST_F(PeepUpdateTest, ExplodingGuestLowersTheCountOnce) {
    Peep& p = AddGuest(40, 40);
    p.m_PeepFlags = PEEP_FLAG_EXPLODE;
    // Set after AddGuest, so whatever creation did to the counter is overwritten. Ending at
    // exactly 4 shows that the explosion was counted once over the 600 ticks.
    g_GameState.m_Park.m_GuestsInPark = 5;
    g_GameState.m_Park.m_ScenarioTicks = 1024;
    // The guest is freed somewhere in this loop, so p must not be used from here on.
    for (int t = 0; t < 600; ++t) {
        update_all_guests();
        ++g_GameState.m_Park.m_ScenarioTicks;
    }
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 4);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 0);

    // Staff removed where they stand change no park counters.
    SpriteRecord* staff = park_test_add_staff(0);
    ASSERT_NE(staff, nullptr);
    const uint16_t heading = g_GameState.m_Park.m_GuestsHeadingForPark;
    peep_remove_from_park(*peep_of(staff));
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 4);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsHeadingForPark, heading);
}

uint16_t s_Victim = SPRITE_INDEX_NONE;
void remove_self(Peep& p) { peep_remove(p); }
void remove_victim(Peep&) {
    if (Peep* v = peep_get(s_Victim))
        peep_remove(*v);
    // Cleared so that a later call can't remove whoever has taken the slot by then.
    s_Victim = SPRITE_INDEX_NONE;
}

TEST_F(PeepUpdateTest, RemovalDuringTheWalkIsSafe) {
    // A budget of 200 plus a gain of 128 passes 256, so the handler runs on the very first tick.
    for (int i = 0; i < 3; ++i)
        AddGuest(40 + i, 40).m_StepBudget = 200;
    {
        HandlerGuard guard(PEEP_STATE_WALKING, remove_self);
        for (int t = 0; t < 4; ++t)
            update_all_guests();
    }
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 0);

    // The next person on the list goes: the walk stops for the tick.
    Peep& first = AddGuest(40, 40);
    Peep& second = AddGuest(41, 40);
    first.m_StepBudget = second.m_StepBudget = 200;
    const uint16_t head = sprite_list_head(SPRITE_LIST_PEOPLE);
    // The victim is whichever guest isn't at the head, so the test doesn't depend on the order in
    // which new people join the list. The head's handler then removes the person the walk would
    // visit next.
    s_Victim = head == first.m_Index ? second.m_Index : first.m_Index;
    HandlerGuard guard(PEEP_STATE_WALKING, remove_victim);
    update_all_guests();
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
}

TEST_F(PeepUpdateTest, ValidateAfterLoadReportsEachFault) {
    struct Case {
        void (*m_Break)(Peep&);
    };
    const Case cases[] = {
        {[](Peep& p) { p.m_State = 24; }},          {[](Peep& p) { p.m_SpriteSet = 48; }},
        {[](Peep& p) { p.m_AnimGroup = 37; }},      {[](Peep& p) { p.m_Action = 31; }},
        {[](Peep& p) { p.m_NextInQueue = 15000; }},
    };
    for (const Case& c : cases) {
        Peep& p = AddGuest(40, 40);
        p.m_AnimGroup = 0;
        // Passing before the break shows that the one changed field causes the failure after it.
        EXPECT_TRUE(peeps_validate_after_load());
        c.m_Break(p);
        EXPECT_FALSE(peeps_validate_after_load());
        // The tables bound the index anyway.
        p.m_StepBudget = 255;
        // With the budget at 255 this tick reaches the state handler, so the bad value is put to
        // use and not merely stored.
        guest_update_tick(p);
        // Every field that a case can break is put back before removal, so peep_remove doesn't
        // work from a bad index.
        p.m_State = PEEP_STATE_WALKING;
        p.m_NextInQueue = SPRITE_INDEX_NONE;
        p.m_Action = PEEP_ACTION_NONE;
        p.m_SpriteSet = 0;
        p.m_AnimGroup = 0;
        peep_remove(p);
    }
}

}  // namespace
