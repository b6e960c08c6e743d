// The debug switch table: the shipped empty table and its out-of-range answers, and the
// combined mask rebuilt from an installed table, as the payment routine sees it.
#include <gtest/gtest.h>

#include "game/core/debug_option_list.h"
#include "game/core/debug_options.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"

namespace {

// A table in use for a scope, the shipped one back after it.
struct InstalledTable {
    explicit InstalledTable(DebugOption* table) {
        debug_options_install_table(table);
        debug_options_rebuild_mask();
    }
    ~InstalledTable() {
        debug_options_install_table(nullptr);
        debug_options_rebuild_mask();
    }
};

class DebugSwitch : public ::testing::Test {
protected:
    void SetUp() override { debug_options_rebuild_mask(); }
};

TEST_F(DebugSwitch, TheShippedTableIsEmptyAndAnswersTheDefaults) {
    EXPECT_EQ(debug_options_count(), 0);
    EXPECT_EQ(debug_options_mask(), 0u);
    for (int n : {-1, 0, 3}) {
        EXPECT_STREQ(debug_option_name(n), "NONE") << n;
        EXPECT_FALSE(debug_option_is_on(n)) << n;
        EXPECT_TRUE(debug_option_is_header(n)) << n;
    }
    for (uint32_t mask : {1u, 2u, 0xFFFFFFFFu})
        EXPECT_FALSE(debug_flag_is_set(mask)) << mask;
    LogCapture log;
    debug_option_press(3);
    EXPECT_EQ(log.Count("Invalid debug menu button pressed: 3"), 1);
}

TEST_F(DebugSwitch, ALaterSwitchThatIsOffClearsTheBitAnEarlierOneSet) {
    DebugOption table[] = {
        {"Free building", DEBUG_OPTION_NO_CHARGES, 0, 1},
        {"Charge again", DEBUG_OPTION_NO_CHARGES | 4u, 0, 0},
        {nullptr, 0, 0, 0},
    };
    const InstalledTable installed(table);
    EXPECT_EQ(debug_options_count(), 2);
    EXPECT_EQ(debug_options_mask(), 0u);
    EXPECT_FALSE(debug_flag_is_set(DEBUG_OPTION_NO_CHARGES));
    EXPECT_FALSE(debug_option_is_on(0));
    EXPECT_FALSE(debug_option_is_on(1));
    EXPECT_STREQ(debug_option_name(1), "Charge again");
}

TEST_F(DebugSwitch, SwitchesSharingABitWithTheMaskAreOnAndHeadersNeverAre) {
    DebugOption table[] = {
        {"Land", 0, 1, 0},
        {"Smooth land", DEBUG_OPTION_SMOOTH_LAND, 0, 1},
        {"Smooth and more", DEBUG_OPTION_SMOOTH_LAND | 8u, 0, 0},  // off: clears bit 1 until the last sets it
        {"Money", DEBUG_OPTION_NO_CHARGES | DEBUG_OPTION_SMOOTH_LAND, 1, 1},
        {"Smooth again", DEBUG_OPTION_SMOOTH_LAND, 0, 1},
        {nullptr, 0, 0, 0},
    };
    const InstalledTable installed(table);
    EXPECT_EQ(debug_options_count(), 5);
    // The heading's own bits and on-state add nothing.
    EXPECT_EQ(debug_options_mask(), uint32_t(DEBUG_OPTION_SMOOTH_LAND));
    EXPECT_FALSE(debug_flag_is_set(DEBUG_OPTION_NO_CHARGES));
    EXPECT_TRUE(debug_flag_is_set(DEBUG_OPTION_SMOOTH_LAND));
    const bool on[5] = {false, true, true, false, true};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(debug_option_is_on(n), on[n]) << n;
    EXPECT_TRUE(debug_option_is_header(0));
    EXPECT_TRUE(debug_option_is_header(3));
    EXPECT_FALSE(debug_option_is_header(4));
    // A press in range does nothing and logs nothing; past the end it is logged.
    LogCapture log;
    debug_option_press(4);
    debug_option_press(5);
    EXPECT_EQ(log.Count("Invalid debug menu button pressed"), 1);
    EXPECT_EQ(log.Count("Invalid debug menu button pressed: 5"), 1);
}

using DebugSwitchPayments = ParkTest;

TEST_F(DebugSwitchPayments, WhileNoChargesIsOnOnlyIncomeMovesTheCash) {
    DebugOption table[] = {{"Free building", DEBUG_OPTION_NO_CHARGES, 0, 1}, {nullptr, 0, 0, 0}};
    g_GameCommandExpenditureCategory = EXPENDITURE_PARK_ENTRANCE_TICKETS;
    const int32_t cash = finance_get_cash();
    {
        const InstalledTable installed(table);
        finance_payment(100);
        EXPECT_EQ(finance_get_cash(), cash);
        finance_payment(-100);
        EXPECT_EQ(finance_get_cash(), cash + 100);
    }
    finance_payment(100);
    EXPECT_EQ(finance_get_cash(), cash);
}

}  // namespace
