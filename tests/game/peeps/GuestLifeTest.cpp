// The test park run headless for several game days with an entrance fee: guests arrive
// outside the gate, pay, wander the paths, sit on a bench, use a bin and go home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr uint16_t FEE = 50;
constexpr int TICKS_PER_DAY = DATE_TICKS_PER_MONTH / 31;
constexpr int DAYS = 5;
// A guest decides to go home by chance, on one in twenty of its needs checks (one every
// 512 ticks, about one a day) while it walks: too few in five days for one to be sure to
// leave, so the run goes on until one that came in has left, up to this day.
constexpr int LAST_DAY = 30;
constexpr int BENCH_SLOT = 0;
constexpr int BIN_SLOT = 1;

TileElement* path_at(int tx, int ty) {
    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == TEST_PARK_LAND)
            return e;
    return nullptr;
}

void install_addition(int slot, uint16_t flags) {
    const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION];
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    data[PATH_ADDITION_FLAGS] = uint8_t(flags);
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_PATH_ADDITION;
    plugin_install_in_slot(OBJECT_TYPE_PATH_ADDITION, slot, data, length, header);
}

struct Seen {
    std::set<uint16_t> m_Generated;
    std::set<uint16_t> m_Entered;
    std::set<uint16_t> m_Sat;
    std::set<uint16_t> m_UsedBin;
    std::set<uint16_t> m_Left;
};

// Everyone arrives with a drink that lasts a while (and leaves a cup to throw away).
void observe(Seen& seen) {
    peep_for_each([&](SpriteRecord& sprite) {
        Peep& p = *peep_of(&sprite);
        if (seen.m_Generated.insert(p.m_Index).second) {
            peep_set_item(p, SHOP_ITEM_DRINK, true);
            p.m_ConsumeTime = 30;
        }
        if (p.m_OutsidePark == 0)
            seen.m_Entered.insert(p.m_Index);
        if (p.m_State == PEEP_STATE_SITTING && p.m_SubState == 1)
            seen.m_Sat.insert(p.m_Index);
        if (p.m_State == PEEP_STATE_USING_BIN && p.m_SubState == 1)
            seen.m_UsedBin.insert(p.m_Index);
        if (p.m_State == PEEP_STATE_LEAVING_PARK && seen.m_Entered.count(p.m_Index))
            seen.m_Left.insert(p.m_Index);
    });
}

void check_day(int day, int32_t start_cash) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    int inside = 0;
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        EXPECT_LT(p.m_State, PEEP_STATE_COUNT);
        if (p.m_PeepType == PEEP_TYPE_GUEST && p.m_OutsidePark == 0)
            ++inside;
    });
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, inside);
    EXPECT_TRUE(sprite_pool_check());
    const auto& admissions = g_GameState.m_Park.m_Admissions;
    EXPECT_EQ(admissions.m_Income, admissions.m_EnteredTotal * FEE);
    EXPECT_EQ(finance_get_cash(), start_cash + int32_t(admissions.m_Income));
}

using GuestLife = TestParkTest;

TEST_F(GuestLife, FiveDaysOfAParkWithAnEntranceFee) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    ASSERT_TRUE(builder.Arrivals(FEE));
    // A bench beside the path to the gate and a bin on the path from the exit.
    install_addition(BENCH_SLOT, 0x0002);
    install_addition(BIN_SLOT, 0x0001);
    path_element_set_addition(path_at(62, 69), BENCH_SLOT + 1);
    TileElement* bin = path_at(64, 67);
    path_element_set_addition(bin, BIN_SLOT + 1);
    path_element_set_addition_status(bin, 0xFF);
    GuestValues& values = g_GameState.m_Park.m_GuestValues;
    values.m_NewGuestCash = 60;
    values.m_NewGuestHappiness = 40;
    values.m_NewGuestHunger = 128;
    values.m_NewGuestThirst = 128;

    const int32_t start_cash = finance_get_cash();
    Seen seen;
    const auto run_day = [&](int day) {
        for (int t = 0; t < TICKS_PER_DAY; ++t) {
            ++g_GameState.m_Date.m_TickCounter;
            ++g_GameState.m_Park.m_ScenarioTicks;
            // The park's own chance of a guest needs rated rides: the fixture asks the
            // generator itself.
            if (day <= 3 && (t & 63) == 0)
                park_generate_new_guest();
            update_all_guests();
            observe(seen);
        }
        check_day(day, start_cash);
    };
    for (int day = 1; day <= DAYS; ++day)
        run_day(day);
    EXPECT_GE(seen.m_Generated.size(), 20u);
    EXPECT_GE(seen.m_Entered.size(), 10u);
    EXPECT_GT(g_GameState.m_Park.m_Admissions.m_Income, 0u);
    EXPECT_FALSE(seen.m_Sat.empty());
    EXPECT_FALSE(seen.m_UsedBin.empty());
    for (int day = DAYS + 1; day <= LAST_DAY && seen.m_Left.empty(); ++day)
        run_day(day);
    EXPECT_FALSE(seen.m_Left.empty()) << "no guest left in " << LAST_DAY << " days";
}

}  // namespace
