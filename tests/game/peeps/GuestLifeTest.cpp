// A small park run headless for several game days: guests arrive at the map edge, pay
// the entrance fee, wander the paths, sit on a bench, use a bin and go home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int ROW = 20;
constexpr int GATE = 4;   // the entrance tile; tiles west of it lie outside the park
constexpr int LAST = 14;  // the path runs east to here
constexpr int BENCH = 8;
constexpr int BIN = 11;
constexpr uint16_t FEE = 50;
constexpr int TICKS_PER_DAY = DATE_TICKS_PER_MONTH / 31;
constexpr int DAYS = 5;

struct GuestLife : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        plugin_data_init();
        InstallAddition(0, 0x0002);  // bench
        InstallAddition(1, 0x0001);  // bin
        // Outside the park: not owned.
        for (int tx = 1; tx <= GATE; ++tx)
            surface_element_set_ownership(map_get_surface_element_at(tx * 32, ROW * 32), 0);
        Route({{1, ROW}, {2, ROW}, {3, ROW}});
        Link(3, ROW, Ground(), 2);
        Link(1, ROW, Ground(), 0);
        TileElement* gate = AddElement(GATE, ROW, TILE_ELEMENT_KIND_ENTRANCE);
        entrance_element_set_entrance_kind(gate, ENTRANCE_KIND_PARK_ENTRANCE);
        entrance_element_set_direction(gate, 2);
        for (int tx = GATE + 1; tx <= LAST; ++tx) {
            AddPath(tx, ROW, 0);
            if (tx > GATE + 1)
                Link(tx - 1, ROW, Ground(), 2);
            Link(tx, ROW, Ground(), 0);
        }
        Link(LAST - 1, ROW, Ground(), 2);
        path_element_set_addition(FindPath(BENCH, ROW, Ground()), 1);
        TileElement* bin = FindPath(BIN, ROW, Ground());
        path_element_set_addition(bin, 2);
        path_element_set_addition_status(bin, 0xFF);

        ParkHead& head = g_GameState.m_Park.m_Head;
        for (ParkEntrance& e : head.m_Entrances)
            e.m_X = SPRITE_LOCATION_NULL;
        head.m_Entrances[0] = {GATE * 32, ROW * 32, int16_t(Ground() * 8), 2, 0};
        head.m_Flags |= PARK_FLAG_OPEN;
        head.m_EntranceFee = FEE;
        map_set_spawn_point(0, 1 * 32 + 16, ROW * 32 + 16, Ground() / 2, 0);
        g_GameState.m_Park.m_GuestValues.m_NewGuestCash = 60;
        g_GameState.m_Park.m_GuestValues.m_NewGuestHappiness = 60;
        g_GameState.m_Park.m_GuestValues.m_NewGuestHunger = 128;
        g_GameState.m_Park.m_GuestValues.m_NewGuestThirst = 128;
    }
    void TearDown() override {
        plugin_data_init();
        PeepTest::TearDown();
    }
    static void InstallAddition(int slot, uint16_t flags) {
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

    // Everyone arrives with a drink that lasts a while, and leaves a cup behind.
    static void Observe(Seen& seen) {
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

    static void CheckDay(int day, int32_t start_cash) {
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
};

TEST_F(GuestLife, FiveDaysOfAParkWithAnEntranceFee) {
    const int32_t start_cash = finance_get_cash();
    Seen seen;
    for (int day = 1; day <= DAYS; ++day) {
        for (int t = 0; t < TICKS_PER_DAY; ++t) {
            ++g_GameState.m_Date.m_TickCounter;
            ++g_GameState.m_Park.m_ScenarioTicks;
            // Without rides the park's own chance of a guest is next to nothing: the
            // fixture asks the generator itself.
            if (day <= 3 && (t & 63) == 0)
                park_generate_new_guest();
            update_all_guests();
            Observe(seen);
        }
        CheckDay(day, start_cash);
    }
    EXPECT_GE(seen.m_Generated.size(), 20u);
    EXPECT_GE(seen.m_Entered.size(), 10u);
    EXPECT_GT(g_GameState.m_Park.m_Admissions.m_Income, 0u);
    EXPECT_FALSE(seen.m_Sat.empty());
    EXPECT_FALSE(seen.m_UsedBin.empty());
    EXPECT_FALSE(seen.m_Left.empty());
}

}  // namespace
