/*
 * Pins down what a ride costs to run, the penalty for settings out of range, and the fortnightly
 * charge. The cost tests build a zeroed ride and a set of rating counts by hand and pass both
 * straight to the calculation. The settings and fortnight tests instead place a ride in slot 4 of
 * the shared game state, run the update by index or for the whole table, and read the results
 * through the reference they kept. The settings tests also depend on the map of objects listed per
 * ride type, which they reset themselves because its entries outlive a single case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/map/plugin.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_running_cost.h"
#include "tests/support/ObjectFileBuilder.h"
#include "tests/support/ParkTestSupport.h"

namespace {

constexpr int RIDE = 4;
constexpr uint8_t EXPENDITURE_RUNNING_COSTS = 1;

Ride blank_ride(uint8_t type) {
    Ride r;
    std::memset(&r, 0, sizeof r);
    r.m_Type = type;
    r.m_Object = RIDE_OBJECT_NONE;
    return r;
}

RideRatingsState counts(uint16_t brakes, uint16_t reversers, uint16_t scored) {
    RideRatingsState s;
    std::memset(&s, 0, sizeof s);
    s.m_BrakeCount = brakes;
    s.m_ReverserCount = reversers;
    s.m_PiecesScored = scored;
    return s;
}

// Lists a ride object of `type` in the ride-type map under `slot`.
void register_object(uint8_t type, int slot) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, "LISTED", "Car");
    w.SetU8(RIDE_OBJECT_RIDE_TYPES, type);
    // The two spare entries hold 255, so the object is listed for `type` alone.
    w.SetU8(RIDE_OBJECT_RIDE_TYPES + 1, 255);
    w.SetU8(RIDE_OBJECT_RIDE_TYPES + 2, 255);
    w.SetU32(RIDE_OBJECT_FLAGS, 0);
    w.Parts() = {0, 0};
    w.SetPlaceholderImages(0);
    std::vector<uint8_t> data = w.Data();
    plugin_data_init();
    ride_object_load(data.data(), uint32_t(data.size()), slot);
    plugin_data_init();
}

}  // namespace

TEST(RideRunningCost, Examples) {
    struct Case {
        const char* m_What;
        uint8_t m_Type;
        uint8_t m_Mode;
        bool m_Photo;
        uint16_t m_Brakes;
        uint16_t m_Reversers;
        uint16_t m_Want;
    };
    // A brake and a reverser add 80 + 20 = 100 before the sum is scaled by five eighths. An
    // unscaled 308 gives 192 and 408 gives 255: the fraction is dropped once, from the whole sum,
    // so the step is 63 and not 62.
    const Case CASES[] = {
        {"a shop", 28, 0, false, 0, 0, 31},
        {"a coaster", 0, 0, true, 0, 0, 192},
        {"mode 23 adds 200 after scaling", 0, 23, true, 0, 0, 392},
        {"a brake and a reverser", 0, 0, true, 1, 1, 255},
        {"type 65's cheap reversers", 65, 0, false, 0, 2, 178},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        Ride r = blank_ride(c.m_Type);
        r.m_Mode = c.m_Mode;
        if (c.m_Type == 28) {
            r.m_NumTrains = 1;
        } else {
            // The 2 sits above the low six bits, which stay 0.
            r.m_Drops = 2 << 6;
            // Lengths are held in the upper 16 bits. The 1000 in total is split over entries 0 and
            // 2, although the ride has one station.
            r.m_StationRideLengths[0] = 600u << 16;
            r.m_StationRideLengths[2] = 400u << 16;
            r.m_NumTrains = 2;
            r.m_NumCarsPerTrain = 6;
            r.m_NumStations = 1;
        }
        if (c.m_Photo)
            r.m_Lifecycle = RIDE_LIFECYCLE_PHOTO_SECTION;
        // With 100 pieces scored, the one or two brakes and reversers of these cases stay under
        // the bound that the next test exercises.
        ride_compute_upkeep(r, counts(c.m_Brakes, c.m_Reversers, 100), 0);
        EXPECT_EQ(r.m_RunningCost, c.m_Want);
        EXPECT_TRUE(r.m_WindowRefresh & RIDE_REFRESH_PROFIT);
    }
}

TEST(RideRunningCost, SavedCountsBeyondTheScoredPiecesAreBounded) {
    Ride r = blank_ride(45);  // base 40 only
    // Both counts of 60000 are cut to the 2 scored pieces. The 240 worked out below is then scaled
    // by five eighths to 150.
    ride_compute_upkeep(r, counts(60000, 60000, 2), 0);
    // 40 + 2 x 80 + 2 x 20 = 240
    EXPECT_EQ(r.m_RunningCost, 150);
    Ride none = blank_ride(RIDE_TYPE_NONE);
    // An arbitrary value that must survive, since a ride without a type is left untouched.
    none.m_RunningCost = 7;
    ride_compute_upkeep(none, counts(0, 0, 0), 0);
    EXPECT_EQ(none.m_RunningCost, 7);
}

struct RideRunningCostSettings : ParkTest {
    Ride& Add(uint8_t type) {
        TestRide t;
        t.m_Type = type;
        t.m_Object = 9;
        Ride& r = park_test_add_ride(RIDE, t);
        // 25855 is 0x64FF, the same value a never opened ride is given by the fortnightly update.
        r.m_Reliability = 25855;
        r.m_Unreliability = 14;
        r.m_NumTrains = 1;
        r.m_MaxTrains = 1;
        r.m_LiftSpeed = 7;
        return r;
    }
    void TearDown() override {
        ride_type_object_map_reset();
        ParkTest::TearDown();
    }
};

TEST_F(RideRunningCostSettings, FirstFailurePenalises) {
    struct Case {
        const char* m_What;
        uint8_t m_Mode;
        uint8_t m_Option;
        uint8_t m_Trains;
        uint8_t m_LiftSpeed;
        bool m_Listed;
        bool m_Fails;
    };
    // Type 0: lift hill speed at most 7.
    const Case CASES[] = {
        {"all in range", 0, 0, 1, 7, true, false},
        {"lift one above the maximum", 0, 0, 1, 8, true, true},
        {"more trains than the stations take", 0, 0, 2, 7, true, true},
        {"option above the maximum in mode 3", 3, 255, 1, 7, true, true},
        {"option unchecked in mode 0", 0, 255, 1, 7, true, false},
        {"object not listed for the type", 0, 0, 1, 7, false, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        // Entries left by the previous case would still list object 9 for type 0 and let the "not
        // listed" case pass.
        ride_type_object_map_reset();
        register_object(c.m_Listed ? 0 : 1, 9);
        Ride& r = Add(0);
        r.m_Mode = c.m_Mode;
        r.m_OperationOption = c.m_Option;
        r.m_NumTrains = c.m_Trains;
        r.m_LiftSpeed = c.m_LiftSpeed;
        ride_check_settings(RIDE);
        // A failure leaves an eighth of the reliability: 25855 / 8 = 3231, fraction dropped. A
        // second penalty in the same call would leave 403.
        EXPECT_EQ(r.m_Reliability, c.m_Fails ? 3231 : 25855);
        EXPECT_EQ(r.m_Unreliability, c.m_Fails ? 255 : 14);
    }
}

TEST_F(RideRunningCostSettings, TypeWithoutObjectsFailsForEveryObject) {
    ride_type_object_map_reset();
    Ride& r = Add(27);
    r.m_LiftSpeed = 0;
    ride_check_settings(RIDE);
    EXPECT_EQ(r.m_Unreliability, 255);
    // A free slot is left alone.
    ride_check_settings(RIDE + 1);
}

struct RideFortnight : ParkTest {
    Ride& Add(uint8_t status, uint32_t lifecycle) {
        TestRide t;
        t.m_Type = 0;
        t.m_Status = status;
        t.m_RunningCost = 100;
        t.m_Lifecycle = lifecycle;
        t.m_CrashTimer = 2;
        Ride& r = park_test_add_ride(RIDE, t);
        r.m_BuildDate = 1;
        r.m_Reliability = 1000;
        return r;
    }
    // Row 0 is the current month; a new month moves it on to row 1. Payments are entered as
    // negative amounts.
    int32_t Ledger() const { return g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_RUNNING_COSTS]; }
};

TEST_F(RideFortnight, OpenRidePaysItsRunningCost) {
    Ride& r = Add(RIDE_STATUS_OPEN, RIDE_LIFECYCLE_OPENED_ONCE);
    const int32_t cash = finance_get_cash();
    rides_update_fortnightly();
    EXPECT_EQ(finance_get_cash(), cash - 100);
    EXPECT_EQ(Ledger(), -100);
    EXPECT_EQ(r.m_TotalProfit, -100);
    EXPECT_TRUE(r.m_WindowRefresh & RIDE_REFRESH_PROFIT);
    EXPECT_EQ(r.m_CrashTimer, 1);
    EXPECT_EQ(r.m_BuildDate, 1);
    EXPECT_EQ(r.m_Reliability, 1000);
}

TEST_F(RideFortnight, NothingIsPaidWithoutMoneyOrWhileClosed) {
    Ride& r = Add(RIDE_STATUS_OPEN, RIDE_LIFECYCLE_OPENED_ONCE);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    rides_update_fortnightly();
    EXPECT_EQ(Ledger(), 0);
    EXPECT_EQ(r.m_TotalProfit, 0);
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_NO_MONEY;
    r.m_Status = RIDE_STATUS_CLOSED;
    rides_update_fortnightly();
    // Reopened so that the missing running cost is the sole reason left for not paying.
    r.m_Status = RIDE_STATUS_OPEN;
    r.m_RunningCost = RIDE_RUNNING_COST_NONE;
    rides_update_fortnightly();
    EXPECT_EQ(Ledger(), 0);
    EXPECT_EQ(r.m_CrashTimer, 0);  // counted down twice, then held at 0
}

TEST_F(RideFortnight, NeverOpenedRideIsRestamped) {
    Ride& r = Add(RIDE_STATUS_TESTING, 0);
    g_GameState.m_Date.m_MonthYear = 37;
    rides_update_fortnightly();
    EXPECT_EQ(r.m_BuildDate, 37);
    // 0x64FF replaces the 1000 set by the fixture, so the ride does not age before its first
    // opening.
    EXPECT_EQ(r.m_Reliability, 0x64FF);
    EXPECT_EQ(Ledger(), -100);  // a testing ride is not closed: it pays
}

TEST_F(RideFortnight, PaysOncePerHalfMonthOnTheDate) {
    Add(RIDE_STATUS_OPEN, RIDE_LIFECYCLE_OPENED_ONCE);
    date_jobs_restore();
    date_reset();
    for (int tick = 0; tick < DATE_TICKS_PER_MONTH / 2; ++tick)
        date_tick();
    EXPECT_EQ(Ledger(), -100);
    // Stops one tick short of the month's end, while row 0 still holds this month's payments.
    for (int tick = 0; tick < DATE_TICKS_PER_MONTH / 2 - 1; ++tick)
        date_tick();
    // The second half month's job runs at the month's last tick, which moves the
    // ledger on to a new month.
    EXPECT_EQ(Ledger(), -100);
    date_tick();
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[1][EXPENDITURE_RUNNING_COSTS], -200);
}
