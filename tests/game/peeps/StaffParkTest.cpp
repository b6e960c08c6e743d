// The test park run headless with a handyman hired through the hire command: it walks
// the paths and sweeps up the litter lying on them.
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/map/litter.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using StaffPark = TestParkTest;

TEST_F(StaffPark, AHiredHandymanSweepsThePaths) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const int sprite = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    ASSERT_GE(sprite, 0);
    // Litter on every path tile but the queue.
    for (const TestParkPath& p : TEST_PARK_PATHS)
        if (!p.m_Queue)
            litter_create(p.m_X * 32 + 16, p.m_Y * 32 + 16, TEST_PARK_LAND * 8, 0, 0);
    const int dropped = sprite_list_count(SPRITE_LIST_LITTER);
    ASSERT_GE(dropped, 5);

    bool patrolled = false;
    for (int t = 0; t < 20000 && sprite_list_count(SPRITE_LIST_LITTER) > 0; ++t) {
        ++g_GameState.m_Park.m_ScenarioTicks;
        update_all_guests();
        const Peep* h = peep_get(uint16_t(sprite));
        ASSERT_NE(h, nullptr);
        ASSERT_LT(h->m_State, PEEP_STATE_COUNT);
        patrolled |= h->m_State == PEEP_STATE_PATROLLING;
    }
    const Peep& h = *peep_of(sprite_get(sprite));
    EXPECT_TRUE(patrolled);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_LITTER), 0);
    EXPECT_GE(staff_counter(h, STAFF_COUNTER_LITTER), dropped);
    EXPECT_TRUE(sprite_pool_check());
}

}  // namespace
