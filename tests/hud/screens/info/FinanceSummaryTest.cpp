// The finance window's frame and summary page in a played park.
#include <gtest/gtest.h>

#include "tests/hud/screens/info/FinanceHarness.h"

namespace {

using FinanceSummary = FinanceHarness;

}  // namespace

TEST_F(FinanceSummary, OpensAsAnInformationWindowWithSixTabs) {
    PlayPark();
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
    for (int i = 0; i < ::LoFinance::TAB_COUNT; ++i)
        EXPECT_NE(window->GetWidget(::LoFinance::TAB_SLOT + i), nullptr) << i;
}
