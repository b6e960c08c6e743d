// The test park run headless for a game year: every invariant holds at the end of every
// day, the ride is tested, rated, paid for and ridden, the stall sells, the trails fill,
// and a forced breakdown is mended by the hired mechanic. Two runs agree byte for byte.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_table.h"
#include "tests/support/BusyParkBuilder.h"
#include "tests/support/HeadlessParkTest.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {

constexpr int YEAR_DAYS = (HEADLESS_TICKS_PER_YEAR + HEADLESS_TICKS_PER_DAY - 1) / HEADLESS_TICKS_PER_DAY;
constexpr int BREAKDOWN_DAY = 60;
constexpr int EXPENDITURE_RIDE_RUNNING_COSTS = 1;

// Years of the determinism check: 1, or PW_HEADLESS_YEARS (a whole number 1 to 50) for a
// longer run by hand; any other value is a mistake of the run and fails it (0).
int determinism_years() {
    const char* text = std::getenv("PW_HEADLESS_YEARS");
    if (text == nullptr)
        return 1;
    char* end = nullptr;
    errno = 0;
    const long years = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || years < 1 || years > 50) {
        ADD_FAILURE() << "PW_HEADLESS_YEARS must be a whole number from 1 to 50, not '" << text << "'";
        return 0;
    }
    return int(years);
}

int64_t ledger_category(int category) {
    int64_t sum = 0;
    for (const auto& month : g_GameState.m_Park.m_Expenditure)
        sum += month[category];
    return sum;
}

using HeadlessPark = HeadlessParkTest;

constexpr int BUSY_GUESTS = 40;

// Every ride's and then every stall's customers so far.
std::vector<uint32_t> customers(const BusyPark& park) {
    std::vector<uint32_t> counts;
    for (const std::vector<uint8_t>* list : {&park.m_Rides, &park.m_Stalls})
        for (uint8_t r : *list)
            counts.push_back(g_GameState.m_Park.m_Rides[r].m_TotalCustomers);
    return counts;
}

// The park's own arrivals, and one more called in every 512 ticks while it holds few guests.
void busy_arrivals(int, int tick) {
    if ((tick & 511) == 0 && g_GameState.m_Park.m_GuestsInPark < 2 * BUSY_GUESTS)
        park_generate_new_guest();
}

TEST_F(HeadlessPark, AYearKeepsEveryInvariantAndTheParkWorks) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun run;
    int cost_payments = 0;
    int64_t running_costs = ledger_category(EXPENDITURE_RIDE_RUNNING_COSTS);
    std::set<int> trail_events;
    const Peep& mechanic = *peep_of(sprite_get(Park().m_Mechanic));
    for (int day = 1; day <= YEAR_DAYS; ++day) {
        if (day == BREAKDOWN_DAY)
            ride_start_breakdown(Park().m_Ride, BREAKDOWN_SAFETY_STOP);
        ASSERT_TRUE(RunDays(run, 1));
        const int64_t costs = ledger_category(EXPENDITURE_RIDE_RUNNING_COSTS);
        cost_payments += costs != running_costs ? 1 : 0;
        running_costs = costs;
        peep_for_each([&](SpriteRecord& sprite) {
            const Peep& p = *peep_of(&sprite);
            if (p.m_PeepType != PEEP_TYPE_GUEST)
                return;
            for (const GuestTrailEvent& e : guest_trail_record(p.m_Index).m_Events)
                if (e.m_Type != TRAIL_EVENT_EMPTY)
                    trail_events.insert(e.m_Type);
        });
    }
    const Ride& ride = g_GameState.m_Park.m_Rides[Park().m_Ride];
    // The year's cost follows the guests: the figure for the closing note.
    RecordProperty("guests_entered", int(g_GameState.m_Park.m_Admissions.m_EnteredTotal));
    EXPECT_TRUE(ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED);
    EXPECT_NE(ride.m_Excitement, RIDE_RATING_NONE);
    EXPECT_NE(ride.m_Value, RIDE_VALUE_NONE);
    // Running costs fall due each half month: sixteen in the eight months.
    EXPECT_GE(cost_payments, 15);
    EXPECT_LT(running_costs, 0);
    EXPECT_GT(ride.m_TotalCustomers, 0u);
    EXPECT_GT(g_GameState.m_Park.m_Rides[Park().m_Stall].m_TotalCustomers, 0u);
    EXPECT_TRUE(trail_events.count(TRAIL_EVENT_RIDE));
    EXPECT_TRUE(trail_events.count(TRAIL_EVENT_ENTER_PARK));
    EXPECT_GE(staff_counter(mechanic, STAFF_COUNTER_RIDES_FIXED), 1);
    EXPECT_FALSE(ride.m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_BREAKDOWN_PENDING));
}

TEST_F(HeadlessPark, TwoRunsFromOneSeedEndByteIdentical) {
    const int years = determinism_years();
    ASSERT_GT(years, 0);
    std::string difference;
    ASSERT_TRUE(PlayTwice(years * YEAR_DAYS, {}, &difference));
    EXPECT_TRUE(difference.empty()) << difference;
}

// The people list is kept in name order and the tick walks it in that order, so names that
// sort otherwise in another language (here its staff before its guests) must not reorder it.
TEST_F(HeadlessPark, ThePlayIsTheSameInAnotherLanguage) {
    const auto another_language = [] {
        game_text_unload_language();
        const std::string language = make_language_file({
            {767, "Visitor \x7C"},
            {768, "Caretaker \x7C"},
            {769, "Engineer \x7C"},
            {770, "Warden \x7C"},
            {771, "Clown \x7C"},
        });
        return load_language_file_bytes(language.data(), language.size());
    };
    std::string difference;
    ASSERT_TRUE(PlayTwice(40, another_language, &difference));
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(HeadlessPark, ManyRidesSideBySideKeepEveryInvariantForAWeek) {
    constexpr int RIDES = 4;
    research_list_set_empty();
    TestParkBuilder builder(m_Resources.Path());
    builder.SetMapSize(TEST_PARK_STATION_X + RIDES * TestParkBuilder::RideSpacing() + 8);
    ASSERT_TRUE(builder.Objects() && builder.SetUpObjects() && builder.Land() && builder.ParkEntrance() &&
                builder.Paths() && builder.Ride() && builder.Open() && builder.Arrivals(FEE) &&
                builder.ManyRides(RIDES, STALL_PRICE));
    const TestPark& park = builder.Park();
    ASSERT_EQ(park.m_MoreRides.size(), size_t(RIDES - 1));
    ASSERT_EQ(park.m_MoreStalls.size(), size_t(RIDES - 1));
    HeadlessParkRun run;
    ASSERT_TRUE(RunDays(run, 7));
    int ridden = 0;
    for (uint8_t r : park.m_MoreRides)
        ridden += g_GameState.m_Park.m_Rides[r].m_TotalCustomers > 0 ? 1 : 0;
    EXPECT_GT(ridden, 0);
    int sold = 0;
    for (uint8_t r : park.m_MoreStalls)
        sold += g_GameState.m_Park.m_Rides[r].m_TotalCustomers > 0 ? 1 : 0;
    EXPECT_GT(sold, 0);
}

// The busy park: rows of rides with queues, food and drink stalls and toilets, staff,
// guests placed inside and more arriving through the gate. Every year both runs cover the
// rides are ridden and every kind of stall is used, and the two runs end byte for byte alike.
// The park charges at the gate and its rides are free. A guest weighs a ride's price
// against twice its value, a quarter of the value once it has paid at the gate, and the
// value falls with age: these three mild rides of one kind are worth 32 while new, 17 from
// five months and 9 from thirteen. At 2.00 a ride the guests who came through the gate
// refuse them as soon as they are rated and the guests placed inside from month thirteen,
// so a run of more than two years would find them empty; free, they are ridden however old.
TEST_F(HeadlessPark, ABusyParkStaysBusyAndTwoRunsEndByteIdentical) {
    BusyParkLayout layout;
    layout.m_Rides = 3;
    layout.m_RidesPerRow = 3;
    layout.m_RidesPerStaff = 3;
    layout.m_RidePrice = 0;
    std::optional<BusyParkBuilder> builder;
    const auto build = [this, &layout, &builder] {
        research_list_set_empty();
        builder.emplace(m_Resources.Path());
        if (!builder->Build(layout))
            return false;
        const int placed = builder->AddGuests(BUSY_GUESTS, 11);
        EXPECT_EQ(placed, BUSY_GUESTS);
        return placed == BUSY_GUESTS;
    };
    const auto every_year_busy = [&builder](HeadlessParkRun& run) {
        const BusyPark& park = builder->Park();
        for (int year = 0; year < determinism_years(); ++year) {
            SCOPED_TRACE(year);
            const std::vector<uint32_t> before = customers(park);
            if (!run.RunDays(YEAR_DAYS, busy_arrivals)) {
                ADD_FAILURE() << run.Failure();
                return false;
            }
            const std::vector<uint32_t> after = customers(park);
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_GT(after[i], before[i]) << (i < park.m_Rides.size() ? "ride " : "stall ") << i;
        }
        return true;
    };
    std::string difference;
    ASSERT_TRUE(PlayTwiceWith(build, every_year_busy, {}, &difference));
    EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace
