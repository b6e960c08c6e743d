/*
 * Tests the executor that runs game commands: a test pass, a cash check, an apply pass and a
 * charge, with rules for nesting, errors and editors. Most tests swap a scripted handler into the
 * command table with a row guard, set the costs and the reason it reports, run the command and
 * look at the result, the cash and the flags the handler saw. The scripts and the executor's own
 * state are global, so the fixture resets them before each test and afterwards checks that nesting
 * is back at zero and no pass mismatch is left. One test walks the real table, and the last ones
 * cover the issuer hook and the cutting of error text.
 */
#include "game/core/game_command.h"

#include <gtest/gtest.h>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/LogCapture.h"

namespace {

// A scripted handler: the cost each pass reports, the reason it leaves on failure,
// and an optional nested command it issues with its own flags' apply bit.
struct Script {
    int32_t m_TestCost = 0;
    int32_t m_ApplyCost = 0;
    // 0xFFFF is the value the executor itself uses for no reason given.
    uint16_t m_Reason = 0xFFFF;
    // A negative number means that the handler issues no nested command.
    int m_NestedCommand = -1;
    int32_t m_NestedCost = 0;
    // One entry per pass, so its length tells how many passes ran and its values in which order.
    std::vector<uint32_t> m_FlagsSeen;
    // The global flags as seen during each pass. They differ from the argument in the test pass:
    // the argument has lost the apply bit and the global still has it.
    std::vector<uint32_t> m_CurrentFlagsSeen;
    // Overwritten in each pass, as is the nested result below, so after an applied command both
    // describe the apply pass.
    uint32_t m_CurrentFlagsAfterNested = 0;
    int32_t m_NestedResult = 0;
};

// Globals, because handlers are plain functions with no argument that could carry a script. Two of
// them allow one command to be nested in another.
Script s_Outer;
Script s_Inner;

// Common body of the two scripted handlers. It records the flags first, then runs the nested
// command, and only then decides on its own cost, so a nested call takes place even when this pass
// goes on to fail.
void scripted(Script& s, uint32_t flags, int32_t* cost, int32_t* res1) {
    s.m_FlagsSeen.push_back(flags);
    s.m_CurrentFlagsSeen.push_back(g_GameCommandFlags);
    if (s.m_NestedCommand >= 0) {
        // Hands on nothing but the apply bit. In the test pass that is 0, so the nested command is
        // merely tested; in the apply pass it runs both of its passes.
        s.m_NestedResult = execute_game_command(s.m_NestedCommand, 0, 0, flags & GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0,
                                                nullptr, nullptr);
        s.m_CurrentFlagsAfterNested = g_GameCommandFlags;
    }
    const int32_t c = (flags & GAME_COMMAND_FLAG_APPLY) ? s.m_ApplyCost : s.m_TestCost;
    // A failing pass writes the reason and leaves cost and result as they came. The tests expect a
    // failure from this, so the executor has to hand in a cost that already means failure.
    if (c == GAME_COMMAND_FAILURE) {
        g_GameCommandErrorReason = s.m_Reason;
        return;
    }
    *res1 = 77;
    *cost = c;
}

void outer_handler(int32_t, int32_t, uint32_t flags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t* res1,
                   int32_t*) {
    scripted(s_Outer, flags, cost, res1);
}

void inner_handler(int32_t, int32_t, uint32_t flags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t* res1,
                   int32_t*) {
    scripted(s_Inner, flags, cost, res1);
}

void positioned_handler(int32_t x, int32_t y, uint32_t, int32_t z, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                        int32_t*) {
    game_command_set_position(x + 16, y + 16, z);
    *cost = 0;
}

// Issues its own command number again and would never end by itself. Only the executor's limit on
// nesting stops it.
void runaway_handler(int32_t, int32_t, uint32_t flags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                     int32_t*) {
    *cost = execute_game_command(40, 0, 0, flags, 0, 0, 0, 0, nullptr, nullptr);
}

int32_t run(int command, uint32_t flags, int32_t* res1 = nullptr) {
    return execute_game_command(command, 0, 0, flags, 0, 0, 0, 0, res1, nullptr);
}

// The error text the executor should hold for a refused title and reason: whatever
// the text module formats, cut to the error text's size.
std::string expected_error_text(uint16_t title, uint16_t reason) {
    char formatted[512];
    format_two_strings(title, reason, formatted, sizeof(formatted));
    game_command_set_error_text(formatted);
    std::string text = game_command_error_text();
    game_command_set_error_text("");
    return text;
}

// Cash of 100000 after the reset; a payment brings it to the amount wanted.
void set_cash(int32_t cash) {
    finance_reset();
    finance_payment(finance_get_cash() - cash);
}

// Starts each test with 100000 in cash, no editor mode, error title 900 and empty scripts. The
// checks after the test catch a command that returned without undoing its nesting.
struct GameCommandExecutor : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        finance_reset();
        g_EditorModeFlags = 0;
        g_GameCommandErrorTitle = 900;
        g_GameCommandFlags = 0;
        game_text_args_clear(g_CommonFormatArgs);
        game_command_reset_pass_mismatches();
        game_command_set_error_text("");
        s_Outer = {};
        s_Inner = {};
    }
    void TearDown() override {
        EXPECT_EQ(g_GameCommandNestLevel, 0);
        // A test that provokes a mismatch on purpose has to reset the counter before it ends, or
        // it fails here.
        EXPECT_EQ(game_command_pass_mismatches(), 0);
        game_command_reset_pass_mismatches();
    }
};

constexpr int OUTER = 2;  // rows swapped in by the tests
constexpr int INNER = 5;

}  // namespace

namespace {

// Every command number with the handler its row must name.
struct CommandName {
    GameCommandId m_Command;
    const char* m_Name;
};
constexpr const char* UNHANDLED = "game_command_unhandled";
// Indexed by command number, so the rows must stay in that order. The test asserts this row by
// row, and the size check below refuses to compile if a command is added without a row.
constexpr CommandName COMMAND_NAMES[] = {
    {GAME_COMMAND_SET_RIDE_APPEARANCE, "game_command_set_ride_appearance"},
    {GAME_COMMAND_SET_LAND_HEIGHT, "game_command_set_land_height"},
    {GAME_COMMAND_UNHANDLED_2, UNHANDLED},
    {GAME_COMMAND_PLACE_TRACK, "game_command_place_track"},
    {GAME_COMMAND_REMOVE_TRACK, "game_command_remove_track"},
    {GAME_COMMAND_UNHANDLED_5, UNHANDLED},
    {GAME_COMMAND_CREATE_RIDE, "game_command_create_ride"},
    {GAME_COMMAND_DEMOLISH_RIDE, "game_command_demolish_ride"},
    {GAME_COMMAND_SET_RIDE_STATUS, "game_command_set_ride_status"},
    {GAME_COMMAND_SET_RIDE_VEHICLES, "game_command_set_ride_vehicles"},
    {GAME_COMMAND_UNHANDLED_10, UNHANDLED},
    {GAME_COMMAND_SET_RIDE_OPERATION, "game_command_set_ride_operation"},
    {GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, "game_command_place_ride_entrance_exit"},
    {GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT, "game_command_remove_ride_entrance_exit"},
    {GAME_COMMAND_REMOVE_SMALL_SCENERY, "small_scenery_remove"},
    {GAME_COMMAND_PLACE_SMALL_SCENERY, "small_scenery_place"},
    {GAME_COMMAND_UNHANDLED_16, UNHANDLED},
    {GAME_COMMAND_MODIFY_FOOTPATH, "game_command_modify_footpath"},
    {GAME_COMMAND_PLACE_FOOTPATH, "game_command_place_footpath"},
    {GAME_COMMAND_REMOVE_FOOTPATH, "game_command_remove_footpath"},
    {GAME_COMMAND_SET_SURFACE_STYLE_AREA, "game_command_set_surface_style_area"},
    {GAME_COMMAND_SET_RIDE_PRICE, "game_command_set_ride_price"},
    {GAME_COMMAND_UNHANDLED_22, UNHANDLED},
    {GAME_COMMAND_RAISE_LAND_AREA, "game_command_raise_land_area"},
    {GAME_COMMAND_LOWER_LAND_AREA, "game_command_lower_land_area"},
    {GAME_COMMAND_SMOOTH_LAND_AREA, "game_command_smooth_land_area"},
    {GAME_COMMAND_RAISE_WATER, "game_command_raise_water"},
    {GAME_COMMAND_LOWER_WATER, "game_command_lower_water"},
    {GAME_COMMAND_UNHANDLED_28, UNHANDLED},
    {GAME_COMMAND_HIRE_STAFF, "game_command_hire_staff"},
    {GAME_COMMAND_UNHANDLED_30, UNHANDLED},
    {GAME_COMMAND_FIRE_STAFF, "game_command_fire_staff"},
    {GAME_COMMAND_SET_STAFF_ORDERS, "game_command_set_staff_orders"},
    {GAME_COMMAND_UNHANDLED_33, UNHANDLED},
    {GAME_COMMAND_PARK_CONTROL, "game_command_park_control"},
    {GAME_COMMAND_SET_LAND_OWNERSHIP, "game_command_set_land_ownership"},
    {GAME_COMMAND_PLACE_PARK_ENTRANCE, "game_command_place_park_entrance"},
    {GAME_COMMAND_REMOVE_PARK_ENTRANCE, "game_command_remove_park_entrance"},
    {GAME_COMMAND_MAZE_PLACE_TILE, "game_command_maze_place_tile"},
    {GAME_COMMAND_UNHANDLED_39, UNHANDLED},
    {GAME_COMMAND_UNHANDLED_40, UNHANDLED},
    {GAME_COMMAND_PLACE_WALL, "game_command_place_wall"},
    {GAME_COMMAND_REMOVE_WALL, "game_command_remove_wall"},
    {GAME_COMMAND_PLACE_LARGE_SCENERY, "game_command_place_large_scenery"},
    {GAME_COMMAND_REMOVE_LARGE_SCENERY, "game_command_remove_large_scenery"},
    {GAME_COMMAND_SET_LOAN, "game_command_set_loan"},
    {GAME_COMMAND_UNHANDLED_46, UNHANDLED},
    {GAME_COMMAND_PLACE_TRACK_DESIGN, "game_command_place_track_design"},
    {GAME_COMMAND_START_MARKETING_CAMPAIGN, "game_command_start_marketing_campaign"},
    {GAME_COMMAND_MAZE_SET_HEIGHT_TILE, "game_command_maze_set_height_tile"},
    {GAME_COMMAND_PLACE_BANNER, "game_command_place_banner"},
    {GAME_COMMAND_REMOVE_BANNER, "game_command_remove_banner"},
    {GAME_COMMAND_UNHANDLED_52, UNHANDLED},
    {GAME_COMMAND_UNHANDLED_53, UNHANDLED},
    {GAME_COMMAND_UNHANDLED_54, UNHANDLED},
    {GAME_COMMAND_UNHANDLED_55, UNHANDLED},
    {GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, "game_command_set_land_ownership_area"},
    {GAME_COMMAND_CLEAR_SCENERY_AREA, "game_command_clear_scenery_area"},
};
static_assert(std::size(COMMAND_NAMES) == GAME_COMMAND_COUNT);

}  // namespace

// Checks the name and handler of each row, then runs just the rows that are unhandled or not
// built. Those must fail with no side effect: results zeroed, no reason, no text, flags restored,
// and the game state the same byte for byte.
TEST_F(GameCommandExecutor, EveryRowNamesItsHandlerAndRowsWithoutOneFailCleanly) {
    // Earlier tests in this process (start-up, map set-up) may have issued some of them.
    game_command_reset_not_built_log();
    LogCapture log;
    // A raw copy of the whole game state, compared with memcmp after each command, so a change to
    // any field is noticed.
    const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&g_GameState),
                                      reinterpret_cast<const uint8_t*>(&g_GameState + 1));
    for (int command = 0; command < GAME_COMMAND_COUNT; ++command) {
        // Ends the test on a row out of place, since the names that follow would all be compared
        // with the wrong handlers.
        ASSERT_EQ(COMMAND_NAMES[command].m_Command, command);
        const GameCommandRow& row = game_command_row(command);
        ASSERT_NE(row.m_Handler, nullptr) << command;
        ASSERT_NE(row.m_Name, nullptr) << command;
        EXPECT_STREQ(row.m_Name, COMMAND_NAMES[command].m_Name) << command;
        const bool isUnhandled = std::strcmp(COMMAND_NAMES[command].m_Name, UNHANDLED) == 0;
        EXPECT_EQ(row.m_Handler == game_command_unhandled, isUnhandled) << command;
        // Rows filled by their modules are tested there.
        if (row.m_Handler != game_command_unhandled && row.m_Handler != game_command_not_built)
            continue;

        // The text, the flags and the two results start with values that are plainly wrong, so the
        // checks show that the executor really sets them.
        game_command_set_error_text("stale");
        g_GameCommandFlags = 0x1234;
        int32_t res1 = 5;
        int32_t res2 = 6;
        log.Clear();
        EXPECT_EQ(execute_game_command(command, 32, 64, GAME_COMMAND_FLAG_APPLY, 1, 2, 3, 4, &res1, &res2),
                  GAME_COMMAND_FAILURE)
            << command;
        EXPECT_EQ(res1, 0) << command;
        EXPECT_EQ(res2, 0) << command;
        EXPECT_EQ(g_GameCommandErrorReason, 0xFFFF) << command;
        EXPECT_STREQ(game_command_error_text(), "") << command;
        EXPECT_EQ(g_GameCommandFlags, 0x1234u) << command;
        EXPECT_EQ(g_GameCommandNestLevel, 0) << command;
        EXPECT_EQ(std::memcmp(before.data(), &g_GameState, before.size()), 0) << command << ": the park changed";
        // The two kinds of row log differently: unhandled ones report an event function, while
        // those not built give the name of the handler.
        EXPECT_EQ(log.Contains("Unhandled Event function"), isUnhandled) << command;
        if (!isUnhandled) {
            EXPECT_TRUE(log.Contains(row.m_Name)) << command;
            log.Clear();  // once per command: map set-up issues some for every edge tile
            EXPECT_EQ(run(command, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE) << command;
            EXPECT_FALSE(log.Contains(row.m_Name)) << command;
        }
    }
    EXPECT_EQ(finance_get_cash(), 100000);
}

// Tries the first number past the table, a negative one and a large one. They are refused before
// any state is set up, so the reason 1234 from before the calls must survive.
TEST_F(GameCommandExecutor, OutOfRangeNumbersAreRefusedWithoutTouchingTheExecutor) {
    LogCapture log;
    g_GameCommandErrorReason = 1234;
    for (int command : {GAME_COMMAND_COUNT, -1, 1000}) {
        EXPECT_EQ(run(command, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    }
    EXPECT_EQ(log.Count("Invalid event type"), 3);
    EXPECT_EQ(g_GameCommandErrorReason, 1234);
}

// Without the apply bit the handler runs once, and its cost of 400 is returned as an estimate. The
// cash stays at 100000.
TEST_F(GameCommandExecutor, TestOnlyCallRunsOnePassAndChargesNothing) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    s_Outer.m_TestCost = 400;
    int32_t res1 = 0;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_GHOST, &res1), 400);
    EXPECT_EQ(s_Outer.m_FlagsSeen, std::vector<uint32_t>{GAME_COMMAND_FLAG_GHOST});
    EXPECT_EQ(res1, 77);
    EXPECT_EQ(g_GameCommandTestCost, 400);
    EXPECT_EQ(finance_get_cash(), 100000);
}

TEST_F(GameCommandExecutor, ApplyRunsTestThenApplyAndChargesOnce) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 250;
    // 0x80 stands for a bit that the executor has no use for here. It has to reach the handler in
    // both passes.
    const uint32_t flags = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST | 0x80;
    EXPECT_EQ(run(OUTER, flags), 250);
    // The test pass sees the flags without the apply bit; the ghost and handler bits pass unchanged.
    EXPECT_EQ(s_Outer.m_FlagsSeen, (std::vector<uint32_t>{flags & ~1u, flags}));
    // The global keeps the apply bit even during the test pass, so a handler that reads it can
    // tell a trial before a real run from a mere estimate.
    EXPECT_EQ(s_Outer.m_CurrentFlagsSeen, (std::vector<uint32_t>{flags, flags}));
    EXPECT_EQ(finance_get_cash(), 100000 - 250);
}

// The outer command costs 500 of the 600 in cash, and the inner one reports 700. Only the outer
// cost is checked and charged, which leaves 100. A handler must therefore add the cost of its
// nested commands to its own if it is to be paid.
TEST_F(GameCommandExecutor, NestedCommandsAreNeitherCheckedNorChargedOnTheirOwn) {
    GameCommandRowGuard outer(OUTER, outer_handler);
    GameCommandRowGuard inner(INNER, inner_handler);
    set_cash(600);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 500;
    s_Outer.m_NestedCommand = INNER;
    // More than the park holds: checked on its own it would fail.
    s_Inner.m_TestCost = s_Inner.m_ApplyCost = 700;

    // A marker that the executor has to put back when the outermost command returns.
    g_GameCommandFlags = 0x1234;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), 500);
    EXPECT_EQ(finance_get_cash(), 100);
    EXPECT_EQ(s_Outer.m_NestedResult, 700);
    // Inner: test and apply inside the outer apply pass, one test pass inside the outer test pass.
    EXPECT_EQ(s_Inner.m_FlagsSeen, (std::vector<uint32_t>{0, 0, 1}));
    // The nested command gives the outer command its flags back.
    EXPECT_EQ(s_Outer.m_CurrentFlagsAfterNested, GAME_COMMAND_FLAG_APPLY);
    EXPECT_EQ(g_GameCommandFlags, 0x1234u);
}

TEST_F(GameCommandExecutor, CashCheckRefusesAtTheOutermostLevelWithTheCostInTheArguments) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    set_cash(600);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 601;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, STRING_NOT_ENOUGH_CASH);
    EXPECT_EQ(s_Outer.m_FlagsSeen.size(), 1u);  // the apply pass never ran
    // The cost is stored low byte first for the error text: 601 is 0x0259, so the bytes are 0x59
    // and 0x02.
    EXPECT_EQ(g_CommonFormatArgs.m_Bytes[0] | g_CommonFormatArgs.m_Bytes[1] << 8, 601);
    {
        // Read before the expected text is made: both use the one error buffer.
        const std::string text = game_command_error_text();
        EXPECT_EQ(text, expected_error_text(900, STRING_NOT_ENOUGH_CASH));
    }
    EXPECT_EQ(finance_get_cash(), 600);

    // Exactly the cash is enough.
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 600;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), 600);
    EXPECT_EQ(finance_get_cash(), 0);
}

// Follows one balance through the flags: 100 less 300 gives -200, the free command leaves it
// there, and the refund of 150 brings it to -50. Each step builds on the one before, so the order
// of the blocks matters.
TEST_F(GameCommandExecutor, CashFlagsAndRefunds) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    set_cash(100);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 300;
    // No cash check: allowed, still charged.
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_CASH_CHECK), 300);
    EXPECT_EQ(finance_get_cash(), -200);
    // Free: neither checked nor charged.
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE), 300);
    EXPECT_EQ(finance_get_cash(), -200);
    // A refund is never refused, even while spending is forbidden, and is booked as income.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_REFUSE_ALL_EXPENSES;
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = -150;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), -150);
    EXPECT_EQ(finance_get_cash(), -50);
    // Forbidden spending refuses any positive cost whatever the cash.
    set_cash(100000);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 1;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, STRING_NOT_ENOUGH_CASH);
}

// The cash stops at the limits of 32 bits instead of wrapping round. 100000 plus 2147483647 gives
// INT32_MAX, and -100 less the same amount gives INT32_MIN. The returned cost is not cut.
TEST_F(GameCommandExecutor, ChargesBeyond32BitsAreClampedInTheCash) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = -INT32_MAX;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), -INT32_MAX);
    EXPECT_EQ(finance_get_cash(), INT32_MAX);

    set_cash(-100);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = INT32_MAX;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_CASH_CHECK), INT32_MAX);
    EXPECT_EQ(finance_get_cash(), INT32_MIN);
}

// A dearer apply pass is charged in full, and a cheaper one still pays the tested price: 1000 and
// 800 charge 1000, 1000 and 1200 charge 1200, -500 and 700 charge 700. When both passes are
// refunds the tested amount stands, so -500 and -200 pay back 500.
TEST_F(GameCommandExecutor, ApplyPassNeverChargesLessThanTheTestPromised) {
    // The row is marked as allowed to differ, since otherwise the cases would count as mismatches
    // and fail the check in TearDown.
    GameCommandRowGuard guard(OUTER, outer_handler, GAME_COMMAND_ROW_PASSES_MAY_DIFFER);
    struct Case {
        int32_t m_Test, m_Apply, m_Charged;
    };
    for (const Case& c :
         {Case{1000, 800, 1000}, Case{1000, 1200, 1200}, Case{-500, -200, -500}, Case{-500, 700, 700}, Case{0, 0, 0}}) {
        // Each case starts again from 5000, so one charge does not carry over into the next.
        set_cash(5000);
        s_Outer.m_TestCost = c.m_Test;
        s_Outer.m_ApplyCost = c.m_Apply;
        EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), c.m_Charged) << c.m_Test << " " << c.m_Apply;
        EXPECT_EQ(finance_get_cash(), 5000 - c.m_Charged);
    }
}

#ifndef NDEBUG
// The row has no leave to differ here. The higher price of 1000 is still returned, but the
// disagreement is counted and logged with both costs.
TEST_F(GameCommandExecutor, PassesThatDisagreeAreReportedUnlessTheRowAllowsIt) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    s_Outer.m_TestCost = 1000;
    s_Outer.m_ApplyCost = 800;
    LogCapture log;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), 1000);
    EXPECT_EQ(game_command_pass_mismatches(), 1);
    EXPECT_TRUE(log.Contains("the test pass gave 1000, the apply pass 800"));
    game_command_reset_pass_mismatches();

    // An apply pass that fails after a successful test pass also counts as a disagreement.
    s_Outer.m_ApplyCost = GAME_COMMAND_FAILURE;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(game_command_pass_mismatches(), 1);
    game_command_reset_pass_mismatches();
}
#endif

// A refusal in the test pass ends the command after one pass and leaves both the reason and a text
// made from title 900 and that reason. The old text must be gone in either case, including the
// call that asks for no text.
TEST_F(GameCommandExecutor, RefusedTestPassLeavesTheReasonAndItsText) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    s_Outer.m_TestCost = GAME_COMMAND_FAILURE;
    s_Outer.m_Reason = 1726;
    game_command_set_error_text("stale");
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(s_Outer.m_FlagsSeen.size(), 1u);
    EXPECT_EQ(g_GameCommandErrorReason, 1726);
    {
        // Read before the expected text is made: both use the one error buffer.
        const std::string text = game_command_error_text();
        EXPECT_EQ(text, expected_error_text(900, 1726));
    }

    // No error text wanted: the reason is dropped and nothing is formatted.
    game_command_set_error_text("stale");
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, 0xFFFF);
    EXPECT_STREQ(game_command_error_text(), "");
}

// With a language loaded the error text is the title and the reason in display form,
// cut on a character boundary to fit its 128 bytes.
TEST_F(GameCommandExecutor, ErrorTextIsTitleAndReasonInUtf8) {
    // The expected strings depend on the small language file built below, so one left loaded by an
    // earlier test must go first.
    game_text_unload_language();
    // 246 is the game's o with diaeresis: two bytes in UTF-8.
    const std::string longReason = std::string(120, 'x') + std::string(5, char(246));
    const std::string file =
        make_language_file({{900, "Can't build this here"}, {1726, "Too high"}, {1727, longReason}});
    ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    GameCommandRowGuard guard(OUTER, outer_handler);
    s_Outer.m_TestCost = GAME_COMMAND_FAILURE;
    s_Outer.m_Reason = 1726;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_STREQ(game_command_error_text(), "Can't build this here\nToo high");

    g_GameCommandErrorTitle = STRING_ID_NONE;
    s_Outer.m_Reason = 1727;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    const std::string text = game_command_error_text();
    // No title: an empty first line. 127 bytes; a fourth two-byte letter would not fit.
    EXPECT_EQ(text, "\n" + longReason.substr(0, 120) + "\xC3\xB6\xC3\xB6\xC3\xB6");
    // Unloaded again, because the language is global and other tests would otherwise format their
    // texts with it.
    game_text_unload_language();
}

// Both levels fail with reason 1180. The text must hold the title and the reason once, as the
// outermost call formats them.
TEST_F(GameCommandExecutor, NestedRefusalLeavesTheTextToTheOutermostCall) {
    GameCommandRowGuard outer(OUTER, outer_handler);
    GameCommandRowGuard inner(INNER, inner_handler);
    s_Outer.m_NestedCommand = INNER;
    s_Outer.m_TestCost = GAME_COMMAND_FAILURE;  // the outer gives up when the inner does
    s_Outer.m_Reason = 1180;
    s_Inner.m_TestCost = GAME_COMMAND_FAILURE;
    s_Inner.m_Reason = 1180;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(s_Outer.m_NestedResult, GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, 1180);
    {
        // Read before the expected text is made: both use the one error buffer.
        const std::string text = game_command_error_text();
        EXPECT_EQ(text, expected_error_text(900, 1180));
    }
}

// A failure in the apply pass is treated differently from one in the test pass: both passes have
// run, the old error text is cleared, no new one is written, and the cash is untouched.
TEST_F(GameCommandExecutor, ApplyFailureReturnsFailureWithoutTextOrCharge) {
    GameCommandRowGuard guard(OUTER, outer_handler, GAME_COMMAND_ROW_PASSES_MAY_DIFFER);
    s_Outer.m_TestCost = 300;
    s_Outer.m_ApplyCost = GAME_COMMAND_FAILURE;
    s_Outer.m_Reason = 1726;
    game_command_set_error_text("stale");
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(s_Outer.m_FlagsSeen.size(), 2u);
    EXPECT_STREQ(game_command_error_text(), "");
    EXPECT_EQ(finance_get_cash(), 100000);
}

TEST_F(GameCommandExecutor, CommandsAreFreeInTheEditors) {
    GameCommandRowGuard guard(OUTER, outer_handler);
    // With no cash at all, a cost of 5000 can only pass if the editor skips the check.
    set_cash(0);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 5000;
    for (uint8_t mode : {0x02, 0x04, 0x08}) {
        g_EditorModeFlags = mode;
        EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), 0) << int(mode);
        // The estimate is free as well: a call without the apply bit returns 0 and not 5000.
        EXPECT_EQ(run(OUTER, 0), 0) << int(mode);
    }
    EXPECT_EQ(finance_get_cash(), 0);
    // The title-screen park is not an editor.
    g_EditorModeFlags = EDITOR_MODE_TITLE_PARK;
    // Here the cash check is back in force, and 5000 against a balance of 0 is refused.
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    // A failure stays a failure in the editors.
    g_EditorModeFlags = 0x02;
    s_Outer.m_TestCost = GAME_COMMAND_FAILURE;
    EXPECT_EQ(run(OUTER, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
}

TEST_F(GameCommandExecutor, LastPositionIsNoneUntilAHandlerSetsIt) {
    GameCommandRowGuard guard(OUTER, positioned_handler);
    GameCommandRowGuard other(INNER, outer_handler);
    // The handler adds 16 to x and y, so 64 and 96 become 80 and 112, while z is passed on as 40.
    EXPECT_EQ(execute_game_command(OUTER, 64, 96, GAME_COMMAND_FLAG_APPLY, 40, 0, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(g_GameCommandPosition.m_X, 80);
    EXPECT_EQ(g_GameCommandPosition.m_Y, 112);
    EXPECT_EQ(g_GameCommandPosition.m_Z, 40);
    // The scripted handler sets no position. The old one must be gone after this command, so a
    // caller has to read the position before it issues another.
    EXPECT_EQ(run(INNER, GAME_COMMAND_FLAG_APPLY), 0);
    EXPECT_EQ(g_GameCommandPosition.m_X, GAME_COMMAND_POSITION_NONE);

    // The coordinates are stored in 16 bits, and values out of range are cut to 32767 or -32767
    // instead of wrapping round.
    game_command_set_position(100000, -100000, 7);
    EXPECT_EQ(g_GameCommandPosition.m_X, 32767);
    EXPECT_EQ(g_GameCommandPosition.m_Y, -32767);  // never mistaken for "none"
}

// The first test pass drops the apply bit, and the handler hands its flags on, so each deeper
// level runs a single pass. The refusal travels back to the top before an apply pass can begin,
// which is why the message appears once. TearDown then checks that the nesting level is back at 0.
TEST_F(GameCommandExecutor, RunawayNestingStopsAndUnwinds) {
    GameCommandRowGuard guard(40, runaway_handler);
    LogCapture log;
    EXPECT_EQ(run(40, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(log.Count("nested 64 deep"), 1);
}

// Guards on the same row are undone in reverse order by their scopes: the inner one gives back the
// outer one's handler, and the outer one the original.
TEST_F(GameCommandExecutor, RowGuardsRestoreTheRowsTheyReplaced) {
    const GameCommandHandler original = game_command_row(45).m_Handler;
    {
        GameCommandRowGuard first(45, outer_handler);
        {
            GameCommandRowGuard second(45, inner_handler);
            EXPECT_EQ(game_command_row(45).m_Handler, inner_handler);
        }
        EXPECT_EQ(game_command_row(45).m_Handler, outer_handler);
    }
    EXPECT_EQ(game_command_row(45).m_Handler, original);
    LogCapture log;
    // 58 is one past the last command. The guard has to report it and leave the table alone.
    GameCommandRowGuard bad(58, outer_handler);
    EXPECT_TRUE(log.Contains("no command 58"));
}

namespace {

std::vector<int> s_Issued;

int32_t record_issue(int command, int32_t x, int32_t, uint32_t flags, int32_t v1, int32_t, int32_t, int32_t v4,
                     int32_t* res1, int32_t* res2) {
    s_Issued.push_back(command);
    EXPECT_EQ(x, 32);
    EXPECT_EQ(flags, GAME_COMMAND_FLAG_APPLY);
    EXPECT_EQ(v1, 7);
    EXPECT_EQ(v4, 0);  // values left out are 0
    EXPECT_EQ(res1, nullptr);
    EXPECT_EQ(res2, nullptr);
    return 123;
}

int32_t refuse_issue(int command, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*, int32_t*) {
    s_Issued.push_back(-command);
    return GAME_COMMAND_FAILURE;
}

}  // namespace

// The newest guard decides who receives a command, and each scope that ends brings back the one
// before.
TEST_F(GameCommandExecutor, IssuedCommandsReachTheExecutorUnlessAGuardSwapsTheIssuer) {
    GameCommandRowGuard row(OUTER, outer_handler);
    s_Outer.m_TestCost = s_Outer.m_ApplyCost = 40;
    s_Issued.clear();
    EXPECT_EQ(game_command_issue(OUTER, 32, 0, GAME_COMMAND_FLAG_APPLY, 7), 40);
    EXPECT_EQ(finance_get_cash(), 100000 - 40);
    {
        GameCommandIssuerGuard first(record_issue);
        EXPECT_EQ(game_command_issue(OUTER, 32, 0, GAME_COMMAND_FLAG_APPLY, 7), 123);
        {
            GameCommandIssuerGuard second(refuse_issue);
            EXPECT_EQ(game_command_issue(OUTER, 32, 0, GAME_COMMAND_FLAG_APPLY, 7), GAME_COMMAND_FAILURE);
            // A null issuer selects the real executor again, even inside the two other guards.
            GameCommandIssuerGuard executor(nullptr);
            EXPECT_EQ(game_command_issue(OUTER, 32, 0, GAME_COMMAND_FLAG_APPLY, 7), 40);
        }
        EXPECT_EQ(game_command_issue(OUTER, 32, 0, GAME_COMMAND_FLAG_APPLY, 7), 123);
    }
    EXPECT_EQ(game_command_issue(OUTER, 32, 0, GAME_COMMAND_FLAG_APPLY, 7), 40);
    EXPECT_EQ(s_Issued, (std::vector<int>{OUTER, -OUTER, OUTER}));
    // The calls outside the guards and the one under the null guard reach the handler, with a test
    // and an apply pass each. At 40 per command that also explains the 120 taken from the cash.
    EXPECT_EQ(s_Outer.m_FlagsSeen.size(), 6u);  // three commands reached the handler
    EXPECT_EQ(finance_get_cash(), 100000 - 120);
}

// The buffer holds 127 bytes and a terminator, and a UTF-8 character that does not fit whole is
// dropped whole. After 126 letters a two-byte character would end at 128, so 126 are kept. After
// 124 a three-byte one ends exactly at 127 and stays. After 120 the first four-byte character fits
// and the second does not, which gives 124.
TEST(GameCommandErrorText, IsCutOnACharacterBoundary) {
    struct Case {
        std::string m_Text;
        size_t m_Kept;
    };
    const std::string a126(126, 'a');
    const Case cases[] = {
        {std::string(127, 'a'), 127},
        {std::string(200, 'a'), 127},
        {a126 + "\xC3\xA9", 126},                             // two-byte character over the end
        {std::string(125, 'a') + "\xE2\x82\xAC" + "b", 125},  // three bytes from 125
        {std::string(124, 'a') + "\xE2\x82\xAC" + "b", 127},  // ends exactly at 127
        {std::string(120, 'a') + "\xF0\x9F\x8E\xA2\xF0\x9F\x8E\xA2", 124},
        {"", 0},
    };
    for (const Case& c : cases) {
        game_command_set_error_text(c.m_Text.c_str());
        EXPECT_EQ(std::strlen(game_command_error_text()), c.m_Kept) << c.m_Text.size();
        EXPECT_EQ(std::string(game_command_error_text()), c.m_Text.substr(0, c.m_Kept));
    }
    // A null pointer is accepted and empties the text.
    game_command_set_error_text(nullptr);
    EXPECT_STREQ(game_command_error_text(), "");
}
