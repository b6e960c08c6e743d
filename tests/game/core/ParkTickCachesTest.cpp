// What the tick keeps beside the sprite pool and never saves (the people's formatted
// names, the index of their list in name order, the tile chains' slot-before links) only
// saves time: the busy park run with it dropped before every tick ends byte for byte as
// the run that kept it.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameState.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/research.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_name_order.h"
#include "tests/support/BusyParkBuilder.h"
#include "tests/support/HeadlessParkTest.h"

namespace {

using ParkTickCaches = HeadlessParkTest;

constexpr int DAYS = (2000 + HEADLESS_TICKS_PER_DAY - 1) / HEADLESS_TICKS_PER_DAY;
constexpr int PLACED_GUESTS = 60;
constexpr int GUEST_LIMIT = 160;

struct RunResult {
    std::vector<uint8_t> m_Bytes;
    int m_Arrivals = 0;
    int m_IndexedTicks = 0;  // ticks after which the kept index was in use
};

// Guests come in every 8 ticks up to the limit; the name display switches to generated
// names on the second day and back to numbers on the fourth, each moving every guest.
RunResult run_busy_park(const std::string& folder, bool drop_before_every_tick) {
    RunResult result;
    research_list_set_empty();
    BusyParkBuilder builder(folder);
    if (!builder.Build(BusyParkLayout{}) || builder.AddGuests(PLACED_GUESTS, 5) != PLACED_GUESTS) {
        ADD_FAILURE() << "the busy park was not built";
        return result;
    }
    HeadlessParkRun run;
    const bool ran = run.RunDays(DAYS, [&](int day, int tick) {
        if (peep_name_order_indexed())
            ++result.m_IndexedTicks;
        if (drop_before_every_tick) {
            peep_name_order_reset();
            sprite_tile_links_forget();
        }
        if (tick == 100 && (day == 1 || day == 3))
            peep_set_generated_names(day == 3);
        if ((tick & 7) == 0 && g_GameState.m_Park.m_GuestsInPark < GUEST_LIMIT && park_generate_new_guest())
            ++result.m_Arrivals;
    });
    EXPECT_TRUE(ran) << run.Failure();
    result.m_Bytes = headless_park_state_bytes();
    return result;
}

TEST_F(ParkTickCaches, DroppedBeforeEveryTickOrKeptTheBusyParkEndsByteIdentical) {
    const RunResult kept = run_busy_park(m_Resources.Path(), false);
    TearDown();
    SetUp();
    const RunResult dropped = run_busy_park(m_Resources.Path(), true);
    // The kept run did use its index, and guests arrived into the list through it.
    EXPECT_GT(kept.m_IndexedTicks, DAYS * HEADLESS_TICKS_PER_DAY / 2);
    EXPECT_GT(kept.m_Arrivals, 40);
    EXPECT_EQ(kept.m_Arrivals, dropped.m_Arrivals);
    const std::string difference = headless_park_first_difference(kept.m_Bytes, dropped.m_Bytes);
    EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace
