// The test park run headless with the whole simulation tick: guests arrive by the park's
// arrival routine, queue at the ride, pay, board, ride, get out and leave by the exit.
// Invariants are checked once per game day; two runs from one start end in one state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr uint16_t FEE = 50;
constexpr uint16_t PRICE = 20;
constexpr uint16_t STALL_PRICE = 12;
constexpr int TICKS_PER_DAY = DATE_TICKS_PER_MONTH / 31;
constexpr int DAYS = 8;
constexpr int EXPENDITURE_RIDE_TICKETS = 5;
constexpr int EXPENDITURE_DRINK_SALES = 8;

int32_t ledger_sum() {
    int64_t sum = 0;
    for (const auto& month : g_GameState.m_Park.m_Expenditure)
        for (int32_t cell : month)
            sum += cell;
    return int32_t(sum);
}

struct Seen {
    bool m_Stall = false;                // the park has the builder's stall
    std::set<uint16_t> m_TrailRide;      // guests whose trail holds a ride event
    std::set<uint16_t> m_TrailPurchase;  // and a purchase
    std::set<uint16_t> m_Queued;
    int m_QueueDays = 0;  // the most days a queuing guest has counted
    std::set<uint16_t> m_Rode;
    std::set<uint16_t> m_GotOut;
    std::set<uint16_t> m_LeftByExit;
};

void observe(Seen& seen, int ride) {
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_CurrentRide != ride)
            return;
        if (p.m_State == PEEP_STATE_QUEUING) {
            seen.m_Queued.insert(p.m_Index);
            seen.m_QueueDays = std::max<int>(seen.m_QueueDays, p.m_QueueDays);
        }
        if (p.m_State == PEEP_STATE_ON_RIDE)
            seen.m_Rode.insert(p.m_Index);
        if (p.m_State == PEEP_STATE_LEAVING_RIDE && p.m_SubState >= 8)
            seen.m_GotOut.insert(p.m_Index);
        if (p.m_State == PEEP_STATE_LEAVING_RIDE && p.m_SubState == 18)
            seen.m_LeftByExit.insert(p.m_Index);
    });
}

// The ride and purchase events in the trails of the guests now in the park.
void observe_trails(Seen& seen) {
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        const GuestTrail& trail = guest_trail_record(p.m_Index);
        for (const GuestTrailEvent& e : trail.m_Events) {
            if (e.m_Type == TRAIL_EVENT_RIDE)
                seen.m_TrailRide.insert(p.m_Index);
            if (e.m_Type == int(TRAIL_EVENT_ITEM_FIRST) + int(SHOP_ITEM_DRINK))
                seen.m_TrailPurchase.insert(p.m_Index);
        }
    });
}

void check_day(int day, int ride, int32_t start_cash, int32_t start_ledger) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    const Ride& r = g_GameState.m_Park.m_Rides[ride];
    int inside = 0;
    int riders = 0;
    int queued[RIDE_STATION_COUNT] = {};
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        EXPECT_LT(p.m_State, PEEP_STATE_COUNT);
        if (p.m_PeepType == PEEP_TYPE_GUEST && p.m_OutsidePark == 0)
            ++inside;
        if (p.m_CurrentRide != ride)
            return;
        if (p.m_State == PEEP_STATE_ON_RIDE || p.m_State == PEEP_STATE_ENTERING_RIDE)
            ++riders;
        // A guest at the front stays in the queue until a car takes it.
        if (p.m_State == PEEP_STATE_QUEUING || p.m_State == PEEP_STATE_QUEUING_FRONT)
            ++queued[p.m_CurrentStation & 3];
    });
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, inside);
    EXPECT_EQ(r.m_NumRiders, riders);
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        EXPECT_EQ(r.m_QueueLengths[s], queued[s]) << "station " << s;
    EXPECT_TRUE(sprite_pool_check());
    EXPECT_EQ(finance_get_cash() - start_cash, ledger_sum() - start_ledger);
}

uint64_t state_hash() {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&g_GameState);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < sizeof(g_GameState); ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

struct PeepRideVisitPark : TestParkTest {
    // Builds the park, runs DAYS days and returns the final state's hash.
    uint64_t Run(Seen& seen) {
        track_data_init_motion();
        TestParkBuilder builder(m_Resources.Path());
        EXPECT_TRUE(builder.Build());
        EXPECT_TRUE(builder.Arrivals(FEE));
        if (seen.m_Stall) {
            EXPECT_TRUE(builder.Stall(STALL_PRICE));
        }
        const int ride = builder.Park().m_Ride;
        EXPECT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_PRICE, 0, 0, GAME_COMMAND_FLAG_APPLY, ride, 0, PRICE, 0,
                                     nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        GuestValues& values = g_GameState.m_Park.m_GuestValues;
        values.m_NewGuestCash = 1000;
        values.m_NewGuestHappiness = 128;
        values.m_NewGuestThirst = 40;
        const int32_t start_cash = finance_get_cash();
        const int32_t start_ledger = ledger_sum();
        for (int day = 1; day <= DAYS; ++day) {
            for (int t = 0; t < TICKS_PER_DAY; ++t) {
                ++g_GameState.m_Date.m_TickCounter;
                ++g_GameState.m_Park.m_ScenarioTicks;
                // The park's own arrival chance grows with rated rides; the fixture calls the
                // arrival routine itself for the first days.
                if (day <= 3 && (t & 31) == 0)
                    park_generate_new_guest();
                game_slots_run(game_tick_slots().m_Unpaused);
                observe(seen, ride);
            }
            check_day(day, ride, start_cash, start_ledger);
            observe_trails(seen);
        }
        const Ride& r = g_GameState.m_Park.m_Rides[ride];
        EXPECT_GT(r.m_TotalCustomers, 0u);
        // Every guest carried paid on the platform: the ledger's ride tickets cover them.
        int64_t tickets = 0;
        for (const auto& month : g_GameState.m_Park.m_Expenditure)
            tickets += month[EXPENDITURE_RIDE_TICKETS];
        EXPECT_GE(tickets, int64_t(r.m_TotalCustomers) * PRICE);
        EXPECT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_TESTED);
        EXPECT_NE(r.m_Excitement, RIDE_RATING_NONE);
        if (seen.m_Stall)
            CheckStall(builder.Park().m_Stall);
        return state_hash();
    }
    static void CheckStall(int stall) {
        const Ride& s = g_GameState.m_Park.m_Rides[stall];
        EXPECT_GT(s.m_TotalCustomers, 0u);
        int64_t sales = 0;
        int64_t stock = 0;
        for (const auto& month : g_GameState.m_Park.m_Expenditure) {
            sales += month[EXPENDITURE_DRINK_SALES];
            stock += month[EXPENDITURE_FOOD_DRINK_STOCK];
        }
        EXPECT_EQ(sales, int64_t(s.m_TotalCustomers) * STALL_PRICE);
        EXPECT_LT(stock, 0);
        EXPECT_EQ(s.m_TotalProfit, sales + stock);
    }
};

using PeepBuyPark = PeepRideVisitPark;

TEST_F(PeepRideVisitPark, GuestsQueueRideAndLeaveByTheExit) {
    Seen seen;
    Run(seen);
    EXPECT_FALSE(seen.m_Queued.empty());
    EXPECT_FALSE(seen.m_Rode.empty());
    EXPECT_FALSE(seen.m_GotOut.empty());
    EXPECT_FALSE(seen.m_LeftByExit.empty());
}

TEST_F(PeepRideVisitPark, TwoRunsFromOneStartEndInOneState) {
    Seen first;
    const uint64_t a = Run(first);
    TearDown();
    SetUp();
    Seen second;
    const uint64_t b = Run(second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.m_Rode, second.m_Rode);
}

TEST_F(PeepBuyPark, GuestsBuyAtTheStallAndTheirTrailsRecordIt) {
    Seen seen;
    seen.m_Stall = true;
    Run(seen);
    EXPECT_FALSE(seen.m_Rode.empty());
    EXPECT_FALSE(seen.m_TrailRide.empty());
    EXPECT_FALSE(seen.m_TrailPurchase.empty());
    // The daily count of queue days reached the queue times.
    EXPECT_GT(seen.m_QueueDays, 0);
    EXPECT_GT(g_GameState.m_Park.m_Rides[0].m_QueueTimes[0], 0);
}

}  // namespace
