#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/peeps/peep_buy.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

using PeepBuy = PeepTest;

TEST_F(PeepBuy, PaymentNeverTakesCashBelowZero) {
    struct Case {
        uint32_t m_Cash;
        int32_t m_Amount;
        bool m_NoMoney;
        uint32_t m_CashAfter;
        uint32_t m_Spent;
        int32_t m_Income;
    };
    const Case cases[] = {
        {100, 30, false, 70, 30, 30},
        {20, 50, false, 0, 50, 50},
        {100, 30, true, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Amount);
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = c.m_NoMoney ? (flags | PARK_FLAG_NO_MONEY) : (flags & ~PARK_FLAG_NO_MONEY);
        Peep& p = AddGuest(10, 10);
        p.m_Cash = c.m_Cash;
        p.m_CashSpent = 0;
        p.m_EntrySpending = 0xFFF0;
        const int32_t cash = finance_get_cash();
        peep_spend_cash(p, c.m_Amount, PEEP_SPEND_PARK_ENTRY, &p.m_EntrySpending);
        EXPECT_EQ(p.m_Cash, c.m_CashAfter);
        EXPECT_EQ(p.m_CashSpent, c.m_Spent);
        EXPECT_EQ(p.m_EntrySpending, c.m_Spent == 0 ? 0xFFF0 : 0xFFFF);
        EXPECT_EQ(finance_get_cash(), cash + c.m_Income);
        EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][PEEP_SPEND_PARK_ENTRY], c.m_Income);
        g_GameState.m_Park.m_Expenditure[0][PEEP_SPEND_PARK_ENTRY] = 0;
    }
}

}  // namespace
