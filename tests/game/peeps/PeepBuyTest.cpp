/*
 * Checks how a guest decides on an item at a stall and how the sale or refusal is booked. Each
 * buying test starts from a contented guest with money, changes the field under test and calls
 * peep_buy_item, which returns 1 for a sale and 0 for a refusal. The effects are then read from
 * the guest, the ride and the park's finances. Where the decision depends on chance, the generator
 * is seeded first, right before the purchase.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_random.h"
#include "game/peeps/peep_buy.h"
#include "game/rides/shop_item.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

struct PeepBuy : PeepTest {
    static constexpr int STALL = 5;
    void SetUp() override {
        PeepTest::SetUp();
        TestRide stall;
        stall.m_Type = 28;
        park_test_add_ride(STALL, stall);
        // Dry and 15 degrees lies between the warm and cold limits used in the umbrella test, so
        // item values are those of a mild day unless a test changes the weather.
        Climate().m_CurrentTemperature = 15;
        Climate().m_CurrentRain = 0;
    }
    static ClimateState& Climate() { return g_GameState.m_Park.m_Climate; }
    static Peep& Buyer() {
        Peep& p = AddGuest(10, 10);
        p.m_Cash = 1000;
        p.m_Hunger = 50;
        p.m_Thirst = 50;
        p.m_Happiness = 255;
        p.m_RidesRidden = 5;
        return p;
    }
    // Seeds the generator so that the next draw's low three bits are `bits`.
    static void NextDrawLowBits(uint32_t bits) {
        GameDateRecord& d = g_GameState.m_Date;
        // The draw is masked to three bits, so `bits` must be 0 to 7; a larger value would never
        // match and the loop would not end.
        for (uint32_t seed = 1;; ++seed) {
            // The trial draw gets copies, so the untouched seed can be stored below and the game's
            // next draw repeats the trial.
            uint32_t s0 = seed, s1 = seed * 7919u;
            if ((game_random_seeded(s0, s1) & 7) == bits) {
                d.m_RandomS0 = seed;
                d.m_RandomS1 = seed * 7919u;
                return;
            }
        }
    }
};

TEST_F(PeepBuy, DrinkHolderRefusesFoodWithThought6) {
    Peep& p = Buyer();
    peep_set_item(p, 5, true);
    EXPECT_EQ(peep_buy_item(p, STALL, 6, 10), 0);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 6);
    EXPECT_EQ(p.m_Thoughts[0].m_Argument, 5);
    EXPECT_FALSE(peep_has_item(p, 6));
    // A refusal returns before the stall counts a customer.
    EXPECT_EQ(ride_get_used(STALL)->m_TotalCustomers, 0u);
}

TEST_F(PeepBuy, UmbrellaValueFollowsTemperatureAndRain) {
    struct Case {
        int m_Temperature;
        bool m_Rain;
        int m_Price;
        int m_Bought;
    };
    // Value 25 above 21 degrees, 50 at 11 or below; a happy guest refuses anything 32 or
    // more above the value whatever the draw; rain sells at any price.
    const Case cases[] = {
        {25, false, 25, 1}, {25, false, 60, 0}, {10, false, 50, 1}, {10, false, 90, 0}, {15, true, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Price);
        Climate().m_CurrentTemperature = int8_t(c.m_Temperature);
        Climate().m_CurrentRain = c.m_Rain ? 1 : 0;
        // A new buyer for each case holds no umbrella from the case before.
        Peep& p = Buyer();
        // 60 is 35 above the value of 25, and 90 is 40 above 50. Both pass the limit of 32, so no
        // seeded draw is needed.
        EXPECT_EQ(peep_buy_item(p, STALL, 4, c.m_Price), c.m_Bought);
    }
}

TEST_F(PeepBuy, SouvenirAfterTwoRidesNeverSells) {
    // The eight values cover each result of the low three bits, so the refusal does not rest on a
    // lucky draw, even at a price of 1.
    for (uint32_t bits = 0; bits < 8; ++bits) {
        Peep& p = Buyer();
        p.m_RidesRidden = 2;
        NextDrawLowBits(bits);
        EXPECT_EQ(peep_buy_item(p, STALL, 1, 1), 0);
    }
}

TEST_F(PeepBuy, FreeItemVoucherChargesStockAndBooksProfit) {
    Peep& p = Buyer();
    // Item 14 is the voucher itself; the type and target set next make it good for a free item 2.
    peep_set_item(p, 14, true);
    p.m_VoucherType = 3;
    p.m_VoucherTarget = 2;
    const int32_t cash = finance_get_cash();
    EXPECT_EQ(peep_buy_item(p, STALL, 2, 5), 1);
    EXPECT_TRUE(peep_has_item(p, 2));
    EXPECT_FALSE(peep_has_item(p, 14));
    EXPECT_EQ(p.m_Cash, 1000u);
    EXPECT_EQ(finance_get_cash(), cash - int32_t(shop_item_cost(2)));
    // The stall is credited with the price of 5 less the stock cost although the guest paid
    // nothing, while the park's cash falls by the cost alone.
    EXPECT_EQ(ride_get_used(STALL)->m_TotalProfit, 5 - int32_t(shop_item_cost(2)));
    EXPECT_EQ(ride_get_used(STALL)->m_TotalCustomers, 1u);
}

TEST_F(PeepBuy, PriceTwoOverValueRefusedByHappinessBand) {
    // Item 2 is worth 7 on a mild day; at 9 it is 2 too dear.
    const struct {
        uint8_t m_Happiness;
        int m_Refusals;
    } bands[] = {{100, 2}, {150, 1}, {200, 0}};
    for (const auto& band : bands) {
        SCOPED_TRACE(int(band.m_Happiness));
        int refusals = 0;
        // Running through the eight low-bit values once turns the odds into an exact count: two
        // refusals in eight at happiness 100, one at 150 and none at 200.
        for (uint32_t bits = 0; bits < 8; ++bits) {
            Peep& p = Buyer();
            p.m_Happiness = band.m_Happiness;
            NextDrawLowBits(bits);
            if (peep_buy_item(p, STALL, 2, 9) == 0) {
                ++refusals;
                // The thought for a price that is too high is 72 plus the item index.
                EXPECT_EQ(p.m_Thoughts[0].m_Type, 72 + 2);
                EXPECT_EQ(p.m_Thoughts[0].m_Argument, STALL);
            }
        }
        EXPECT_EQ(refusals, band.m_Refusals);
    }
}

TEST_F(PeepBuy, SaleBooksStockCostAndIncome) {
    Peep& p = Buyer();
    const int32_t cash = finance_get_cash();
    ASSERT_EQ(peep_buy_item(p, STALL, 2, 7), 1);
    EXPECT_EQ(p.m_Cash, 993u);
    EXPECT_EQ(finance_get_cash(), cash + 7 - int32_t(shop_item_cost(2)));
    // Income and stock cost go to separate columns, the cost as a negative amount.
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][6], 7);
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][7], -int32_t(shop_item_cost(2)));
    EXPECT_EQ(p.m_PurchaseCounts[2], 1);  // a map counts as a souvenir purchase
    EXPECT_EQ(ride_get_used(STALL)->m_PeriodCustomers, 1);
}

// A sale scores the stall by the item's value less its price: 0 up to -8, 1 up to -3, 2 up
// to 3, above that 3.
TEST_F(PeepBuy, ASaleScoresTheStallByValueLessPrice) {
    const int value = shop_item_value(6, shop_item_temperature_band(15));
    // The cheapest case asks for the value less 4, so this keeps the prices well above zero.
    ASSERT_GE(value, 9);
    struct Case {
        int m_ValueLessPrice;
        int m_Score;
    };
    // The cases sit on both sides of each limit: -8 and -7, -3 and -2, 3 and 4.
    for (const Case c : {Case{-9, 0}, Case{-8, 0}, Case{-7, 1}, Case{-3, 1}, Case{-2, 2}, Case{3, 2}, Case{4, 3}}) {
        SCOPED_TRACE(c.m_ValueLessPrice);
        Ride& stall = *ride_get_used(STALL);
        // Cleared so that the score read below comes from this one sale.
        stall.m_SatisfactionNext = 0;
        stall.m_SatisfactionTimeout = 0;
        Peep& p = Buyer();
        NextDrawLowBits(7);  // no refusal for the price
        ASSERT_EQ(peep_buy_item(p, STALL, 6, value - c.m_ValueLessPrice), 1);
        EXPECT_EQ(stall.m_SatisfactionNext, c.m_Score);
        peep_remove(p);
    }
}

TEST_F(PeepBuy, PaymentNeverTakesCashBelowZero) {
    struct Case {
        uint32_t m_Cash;
        int32_t m_Amount;
        bool m_NoMoney;
        uint32_t m_CashAfter;
        uint32_t m_Spent;
        int32_t m_Income;
    };
    // In the second case 20 in cash meets a charge of 50: the cash stops at 0, yet the full 50
    // counts as spent and as income.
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
        // 0xFFF0 is 65520, so adding 30 or 50 would pass 65535; the total must stop at 0xFFFF
        // instead of wrapping.
        p.m_EntrySpending = 0xFFF0;
        const int32_t cash = finance_get_cash();
        peep_spend_cash(p, c.m_Amount, PEEP_SPEND_PARK_ENTRY, &p.m_EntrySpending);
        EXPECT_EQ(p.m_Cash, c.m_CashAfter);
        EXPECT_EQ(p.m_CashSpent, c.m_Spent);
        EXPECT_EQ(p.m_EntrySpending, c.m_Spent == 0 ? 0xFFF0 : 0xFFFF);
        EXPECT_EQ(finance_get_cash(), cash + c.m_Income);
        EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][PEEP_SPEND_PARK_ENTRY], c.m_Income);
        // The cases share one park, so the column is emptied before the next one.
        g_GameState.m_Park.m_Expenditure[0][PEEP_SPEND_PARK_ENTRY] = 0;
    }
}

}  // namespace
