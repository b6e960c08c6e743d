// What the tick keeps beside the sprite pool and never saves (the people's formatted
// names, the index of their list in name order, the tile chains' slot-before links, the
// people's tick bits) only saves time: the busy park run with it dropped before every tick
// ends byte for byte as the run that kept it, the kept tick bits cover what the records
// say after every tick, and a park saved mid-run and loaded goes on as the unbroken run.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/research.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"
#include "tests/support/BusyParkBuilder.h"
#include "tests/support/HeadlessParkTest.h"

namespace {

using ParkTickCaches = HeadlessParkTest;

constexpr int DAYS = (2000 + HEADLESS_TICKS_PER_DAY - 1) / HEADLESS_TICKS_PER_DAY;
constexpr int PLACED_GUESTS = 60;
constexpr int GUEST_LIMIT = 160;

// Names that give a guest an effect on the guests around it.
constexpr const char* EFFECT_NAMES[] = {"Plum Penny", "Pizza Pip", "Sniffly Sid", "Jolly Jem", "Scoop Susie"};

struct RunResult {
    std::vector<uint8_t> m_Bytes;
    int m_Arrivals = 0;
    int m_IndexedTicks = 0;    // ticks after which the kept index was in use
    int m_UncoveredTicks = 0;  // ticks after which a kept tick bit was clear that its record sets
    int m_IdleGuestTicks = 0;  // guest ticks with every tick bit clear
    int m_EffectTicks = 0;     // ticks with a guest of an effect in the park
};

// The first guests on the list take the effect names, or plain names.
void rename_guests(bool effects) {
    std::vector<uint16_t> guests;
    peep_for_each([&](SpriteRecord& sprite) {
        if (peep_of(&sprite)->m_PeepType == PEEP_TYPE_GUEST && guests.size() < std::size(EFFECT_NAMES))
            guests.push_back(peep_of(&sprite)->m_Index);
    });
    for (size_t i = 0; i < guests.size(); ++i) {
        const std::string name = effects ? EFFECT_NAMES[i] : "Plain " + std::to_string(i);
        EXPECT_EQ(peep_rename(guests[i], name.c_str()), 1) << name;
    }
}

void count_bits(RunResult& result) {
    if (!peep_tick_bits_cover_pool())
        ++result.m_UncoveredTicks;
    bool effect = false;
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_PeepType != PEEP_TYPE_GUEST)
            return;
        result.m_IdleGuestTicks += peep_tick_bits_of(sprite) == 0 ? 1 : 0;
        effect = effect || (p.m_PeepFlags & (PEEP_FLAG_PURPLE | PEEP_FLAG_JOY));
    });
    result.m_EffectTicks += effect ? 1 : 0;
}

// Guests come in every 8 ticks up to the limit; the name display switches to generated
// names on the second day and back to numbers on the fourth, each moving every guest; on
// the third day a few guests take names with effects, on the fifth plain names again.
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
        if (!drop_before_every_tick && tick > 0)
            count_bits(result);
        if (drop_before_every_tick) {
            peep_name_order_reset();
            sprite_tile_links_forget();
            peep_tick_bits_drop();
        }
        if (tick == 100 && (day == 1 || day == 3))
            peep_set_generated_names(day == 3);
        if (tick == 200 && (day == 2 || day == 4))
            rename_guests(day == 2);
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
    // The kept bits skipped something, guests with effects walked the park, and no kept
    // bit was ever clear where its record said otherwise.
    EXPECT_GT(kept.m_IdleGuestTicks, 0);
    EXPECT_GT(kept.m_EffectTicks, HEADLESS_TICKS_PER_DAY);
    EXPECT_EQ(kept.m_UncoveredTicks, 0);
    const std::string difference = headless_park_first_difference(kept.m_Bytes, dropped.m_Bytes);
    EXPECT_TRUE(difference.empty()) << difference;
}

// The tick bits of the park that went on are not those of the saved one: the load drops
// them and the next tick builds them from the loaded records.
TEST_F(ParkTickCaches, AParkSavedMidRunAndLoadedGoesOnAsTheUnbrokenRun) {
    constexpr int SAVE_DAY = 20;
    constexpr int GO_ON_DAYS = 5;
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun a;
    ASSERT_TRUE(RunDays(a, SAVE_DAY));
    rename_guests(true);
    ASSERT_TRUE(SaveGame("mid_run.sv6"));
    ASSERT_TRUE(RunDays(a, GO_ON_DAYS));
    const std::vector<uint8_t> went_on = headless_park_state_bytes();

    ASSERT_TRUE(LoadGame("mid_run.sv6", false));
    HeadlessParkRun b;
    ASSERT_TRUE(RunDays(b, GO_ON_DAYS));
    EXPECT_TRUE(peep_tick_bits_cover_pool());
    const std::string difference = headless_park_first_difference(went_on, headless_park_state_bytes());
    EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace
