/*
 * Covers the life of a staff member: hiring, orders, wages, firing, and the checks made when a
 * park starts or is loaded. Hire and Command send their requests through the command executor, and
 * the tests then read the peep record, the staff slots and the park's money directly. Staff share
 * the peep record with guests, so several fields carry another meaning here: m_RidesRidden is the
 * staff type, m_TargetRide the slot and m_TargetTimer the orders.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/sprite.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "tests/support/ParkTestSupport.h"

namespace {

struct StaffTest : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        staff_reset_patrol_areas();
        // The mismatch count is global, so it starts from zero for TearDown to judge this test
        // alone.
        game_command_reset_pass_mismatches();
    }
    void TearDown() override {
        // Holds for every test of this fixture: the passes of a command must agree, for refused
        // commands as well as accepted ones.
        EXPECT_EQ(game_command_pass_mismatches(), 0);
        ParkTest::TearDown();
    }

    // Hires through the executor; the sprite index, or -1 when refused.
    static int Hire(int type, int x = 0x8000, int y = 0, int z = 0) {
        int32_t sprite = -1;
        const int32_t cost = execute_game_command(GAME_COMMAND_HIRE_STAFF, x, y, GAME_COMMAND_FLAG_APPLY, z, type, -1,
                                                  -1, &sprite, nullptr);
        // A refusal is told by the returned cost, not by the sprite index.
        return cost == GAME_COMMAND_FAILURE ? -1 : sprite;
    }
    // The sprite and the value travel in the two arguments after the flags; the position is unused
    // and stays 0.
    static int32_t Command(int command, int sprite, int value = 0) {
        return execute_game_command(command, 0, 0, GAME_COMMAND_FLAG_APPLY, sprite, value, 0, 0, nullptr, nullptr);
    }
    static Peep& Member(int sprite) { return *peep_of(sprite_get(sprite)); }
};

TEST_F(StaffTest, HireSetsTheTypeRowAndTakesASlot) {
    g_GameState.m_Park.m_Values.m_StaffColours[0] = 7;
    // Entry 1 is left alone, so type 1 is expected to show 0. Types 2 and 3 share this entry, so
    // both rows expect 9.
    g_GameState.m_Park.m_Values.m_StaffColours[2] = 9;
    g_GameState.m_Date.m_MonthYear = 13;
    struct Row {
        int m_Type;
        uint8_t m_SpriteSet;
        uint16_t m_Name;
        uint8_t m_Orders;
        uint8_t m_Colour;
    };
    // The sprite set is the type plus 1 and the name is 768 plus the type; for type 2 that makes 3
    // and 770.
    const Row rows[] = {{0, 1, 768, 7, 7}, {1, 2, 769, 3, 0}, {2, 3, 770, 0, 9}, {3, 4, 771, 0, 9}};
    int slot = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.m_Type);
        const int sprite = Hire(row.m_Type);
        ASSERT_GE(sprite, 0);
        const Peep& p = Member(sprite);
        EXPECT_EQ(p.m_PeepType, PEEP_TYPE_STAFF);
        EXPECT_EQ(p.m_RidesRidden, row.m_Type);
        EXPECT_EQ(p.m_SpriteSet, row.m_SpriteSet);
        EXPECT_EQ(p.m_NameId, row.m_Name);
        EXPECT_EQ(p.m_TargetTimer, row.m_Orders);
        EXPECT_EQ(p.m_ShirtColour, row.m_Colour);
        EXPECT_EQ(p.m_TrousersColour, row.m_Colour);
        // Numbers count within a type, so each of these first hires is number 1, while the slots
        // run on from 0 to 3 across the types.
        EXPECT_EQ(p.m_GuestId, 1u);
        EXPECT_EQ(p.m_TargetRide, slot);
        EXPECT_EQ(p.m_ParkEntryTime, 13u);
        EXPECT_EQ(p.m_Energy, 96);
        // Hired into the player's hand.
        EXPECT_EQ(p.m_State, PEEP_STATE_PICKED_UP);
        EXPECT_EQ(g_GameState.m_Park.m_StaffSlots.m_Flags[slot], STAFF_SLOT_IN_USE);
        ++slot;
    }
    EXPECT_EQ(staff_count(), 4);
    const int placed = Hire(0, 320, 320, 112);
    ASSERT_GE(placed, 0);
    EXPECT_EQ(Member(placed).m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(Member(placed).m_X, 320);
}

TEST_F(StaffTest, HireTestPassChangesNothing) {
    const uint16_t people = sprite_list_count(SPRITE_LIST_PEOPLE);
    // Without the apply flag the command only reports whether it would succeed: it returns 0 here,
    // and no sprite or slot may be taken.
    EXPECT_EQ(execute_game_command(GAME_COMMAND_HIRE_STAFF, 0x8000, 0, 0, 0, 0, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), people);
    EXPECT_EQ(g_GameState.m_Park.m_StaffSlots.m_Flags[0], 0);
}

TEST_F(StaffTest, HireRefusals) {
    // Cycling through the four types shows that the limit counts all staff together, not each
    // type.
    for (int i = 0; i < STAFF_SLOT_COUNT; ++i)
        ASSERT_GE(Hire(i % 4), 0);
    EXPECT_EQ(Hire(0), -1);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_MANY_STAFF);
    // Fewer than 400 free sprite slots come first.
    while (sprite_free_count() >= STAFF_HIRE_FREE_SLOTS)
        ASSERT_NE(sprite_allocate(0), nullptr);
    // The staff slots are still all taken, so the changed reason shows that the sprite check runs
    // before the slot check.
    EXPECT_EQ(Hire(0), -1);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_MANY_PEOPLE);
    EXPECT_EQ(Hire(4), -1);
    EXPECT_EQ(staff_count(), STAFF_SLOT_COUNT);
}

TEST_F(StaffTest, FiringFreesTheNumberAndTheSlot) {
    const int first = Hire(0);
    const int second = Hire(0);
    const int mechanic = Hire(1);
    ASSERT_GE(mechanic, 0);
    EXPECT_EQ(Member(second).m_GuestId, 2u);
    EXPECT_EQ(Member(mechanic).m_GuestId, 1u);
    EXPECT_EQ(Command(GAME_COMMAND_FIRE_STAFF, first), 0);
    EXPECT_EQ(peep_get(uint16_t(first)), nullptr);
    EXPECT_EQ(g_GameState.m_Park.m_StaffSlots.m_Flags[0], 0);
    const int again = Hire(0);
    ASSERT_GE(again, 0);
    // Both the number and the slot are the lowest free ones. The second handyman keeps number 2
    // and slot 1 and the mechanic slot 2, so the new hire gets number 1 and slot 0.
    EXPECT_EQ(Member(again).m_GuestId, 1u);
    EXPECT_EQ(Member(again).m_TargetRide, 0);
    // Only staff can be fired.
    SpriteRecord* guest = park_test_add_guest();
    EXPECT_EQ(Command(GAME_COMMAND_FIRE_STAFF, guest->m_Index), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Command(GAME_COMMAND_FIRE_STAFF, 0xFFFF), GAME_COMMAND_FAILURE);
}

TEST_F(StaffTest, OrdersAndCostumes) {
    const int entertainer = Hire(3);
    const int handyman = Hire(0);
    ASSERT_GE(handyman, 0);
    EXPECT_EQ(Command(GAME_COMMAND_SET_STAFF_ORDERS, handyman, 0x09), 0);
    EXPECT_EQ(Member(handyman).m_TargetTimer, 0x09);
    Member(entertainer).m_TargetTimer = 5;
    // The top bit marks a costume instead of orders. The low bits of 0x82 are 2, and counted from
    // the entertainer's first sprite set, 4, that gives set 6; the orders stay at 5.
    EXPECT_EQ(Command(GAME_COMMAND_SET_STAFF_ORDERS, entertainer, 0x82), 0);
    EXPECT_EQ(Member(entertainer).m_SpriteSet, 6);
    EXPECT_EQ(Member(entertainer).m_TargetTimer, 5);
    // A costume past the sprite sets is refused in both passes.
    EXPECT_EQ(Command(GAME_COMMAND_SET_STAFF_ORDERS, entertainer, 0xFF), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Member(entertainer).m_SpriteSet, 6);
}

TEST_F(StaffTest, WagesEachQuarterMonth) {
    Hire(0);
    Hire(1);
    Hire(2);
    Hire(3);
    const int32_t before = finance_get_cash();
    staff_pay_wages();
    // The monthly wages add up to 2450, and 2450 / 4 is 612 in whole numbers. Rounding each wage
    // down first gives 125 + 200 + 150 + 137, also 612.
    EXPECT_EQ(before - finance_get_cash(), (500 + 800 + 600 + 550) / 4);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    const int32_t without = finance_get_cash();
    staff_pay_wages();
    EXPECT_EQ(finance_get_cash(), without);
}

TEST_F(StaffTest, WagesRunOnTheQuarterMonth) {
    Hire(1);
    date_jobs_restore();
    // Just below 0x4000, a quarter of 0x10000, so that the single tick crosses into the next
    // quarter of the month.
    g_GameState.m_Date.m_MonthProgress = 0x3FFC;
    date_tick();
    // Wages are booked as a negative amount, here -200 for one mechanic.
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][STAFF_EXPENDITURE_WAGES], -800 / 4);
}

TEST_F(StaffTest, ParkStartResetsCountersAndSortsNames) {
    const int a = Hire(1);
    const int b = Hire(0);
    Member(a).m_EntrySpending = 4;
    Member(a).m_ItemSpendingTally2 = 9;
    g_GameState.m_Date.m_MonthYear = 30;
    staff_reset_stats_on_start();
    // The start moves the hiring month to the current one, so time employed counts from the
    // opening of the park.
    EXPECT_EQ(Member(a).m_ParkEntryTime, 30u);
    EXPECT_EQ(staff_counter(Member(a), 0), 0);
    EXPECT_EQ(staff_counter(Member(a), 3), 0);
    staff_update_names();
    EXPECT_EQ(staff_count(), 2);
    EXPECT_EQ(Member(a).m_SpriteFlags & 0x100, 0);
    EXPECT_EQ(Member(b).m_SpriteFlags & 0x100, 0);
}

TEST_F(StaffTest, LoadChecksSlotsAndTypes) {
    const int sprite = Hire(0);
    EXPECT_TRUE(staff_validate_after_load());
    struct Case {
        uint8_t m_Type;
        uint8_t m_Slot;
        uint8_t m_SlotFlags;
    };
    // One fault in each row: a type past 3, slot number 200, and a slot that is not in use. Every
    // row writes all three values, so nothing carries over from the row before.
    const Case faults[] = {{4, 0, STAFF_SLOT_IN_USE}, {0, 200, STAFF_SLOT_IN_USE}, {0, 0, 0}};
    for (const Case& c : faults) {
        Member(sprite).m_RidesRidden = c.m_Type;
        Member(sprite).m_TargetRide = c.m_Slot;
        g_GameState.m_Park.m_StaffSlots.m_Flags[0] = c.m_SlotFlags;
        EXPECT_FALSE(staff_validate_after_load());
    }
}

}  // namespace
