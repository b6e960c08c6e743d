/*
 * Checks where staff may work: areas painted with the patrol tool, the overlay the tool shows, and
 * the search for the nearest member of a type. Hire goes through the command executor; Paint then
 * selects the member and toggles one cell of its area. The cells are kept in the member's slot and
 * also gathered into a map for the staff type, so the tests read both after painting, firing and
 * loading. World coordinates run 32 to a tile and 128 to a patrol cell.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_find.h"
#include "game/peeps/staff_patrol.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

struct StaffPatrolTest : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        staff_reset_patrol_areas();
    }
    void TearDown() override {
        // The tool's selection outlives the fixture, so it is ended here; otherwise the next test
        // would start with a member still selected.
        staff_patrol_tool_end();
        PeepTest::TearDown();
    }

    // A member of `type` standing at the world point.
    static Peep& Hire(int type, int x, int y) {
        // The executor writes the new sprite index here; starting from -1 makes a hire that writes
        // nothing fail the check below.
        int32_t sprite = -1;
        execute_game_command(GAME_COMMAND_HIRE_STAFF, x, y, GAME_COMMAND_FLAG_APPLY, Ground() * 8, type, 0, 0, &sprite,
                             nullptr);
        EXPECT_GE(sprite, 0);
        return *peep_of(sprite_get(sprite));
    }
    // Toggles, so a second call within the same cell erases what the first one painted. The tool
    // stays on this member afterwards.
    static void Paint(const Peep& staff, int x, int y) {
        staff_patrol_tool_select(staff.m_Index);
        staff_toggle_patrol_tile(x, y);
    }
    // For staff, m_TargetRide holds the index of the member's slot, not a ride.
    static uint8_t SlotFlags(const Peep& staff) { return g_GameState.m_Park.m_StaffSlots.m_Flags[staff.m_TargetRide]; }
};

TEST_F(StaffPatrolTest, PaintedThenErasedIsNoArea) {
    Peep& h = Hire(0, 1000, 1000);
    Paint(h, 1000, 1000);
    EXPECT_TRUE(SlotFlags(h) & STAFF_SLOT_HAS_PATROL);
    // A cell is 4 x 4 tiles: (1000, 1000) and (1020, 1010) share one.
    EXPECT_EQ(staff_can_work_at(h, 1020, 1010), 1);
    // 1200 / 128 is 9 while 1000 / 128 is 7, so this point lies outside the one painted cell.
    EXPECT_EQ(staff_can_work_at(h, 1200, 1000), 0);
    const uint32_t* type_map = staff_type_patrol_map(0);
    int word;
    uint32_t bit;
    ASSERT_TRUE(staff_patrol_cell(1000, 1000, &word, &bit));
    // 1000 / 128 is 7, which gives word 14: two 32-bit words for each step of 128 units.
    EXPECT_EQ(word, 2 * (1000 / 128) + 0);
    EXPECT_TRUE(type_map[word] & bit);
    Paint(h, 1020, 1010);
    // Erasing the last cell has to drop the flag as well, because a member without the flag may
    // work anywhere, as the last check shows.
    EXPECT_FALSE(SlotFlags(h) & STAFF_SLOT_HAS_PATROL);
    EXPECT_FALSE(type_map[word] & bit);
    EXPECT_EQ(staff_can_work_at(h, 1200, 1000), 1);
}

TEST_F(StaffPatrolTest, OutsideTheAreaEveryDirectionIsAllowed) {
    Peep& h = Hire(0, 1000, 1000);
    Paint(h, 4000, 4000);
    EXPECT_EQ(staff_get_allowed_directions(h, 1000 & ~31, 1000 & ~31), 15);
    EXPECT_EQ(staff_allowed_directions(), 15);
    // On the last tile of the cell (3968 to 4095) only the way out towards +x is refused.
    EXPECT_EQ(staff_get_allowed_directions(h, 4064, 4000), 0x0B);
}

TEST_F(StaffPatrolTest, UnownedLandIsNeverAllowed) {
    Peep& h = Hire(0, 1000, 1000);
    surface_element_set_ownership(map_get_surface_element_at(1200, 1000), 0);
    EXPECT_EQ(staff_can_work_at(h, 1200, 1000), 0);
    Paint(h, 1200, 1000);
    EXPECT_EQ(staff_can_work_at(h, 1200, 1000), 0);
    // The same cell as 1200 (1250 / 128 is also 9) but another tile, 39 instead of 37: ownership
    // is judged by tile, the area by cell.
    EXPECT_EQ(staff_can_work_at(h, 1250, 1010), 1);
}

TEST_F(StaffPatrolTest, ToolForAWholeTypeChangesNothing) {
    Peep& h = Hire(0, 1000, 1000);
    staff_patrol_tool_begin(0);
    EXPECT_EQ(staff_patrol_tool_selection(), 0x8000);
    staff_toggle_patrol_tile(1000, 1000);
    EXPECT_FALSE(SlotFlags(h) & STAFF_SLOT_HAS_PATROL);
    EXPECT_EQ(staff_patrol_overlay_colour(1000, 1000), 0u);
    // A member held off the map is not edited either.
    Peep& held = Hire(0, 0x8000, 0);
    Paint(held, 1000, 1000);
    EXPECT_FALSE(SlotFlags(held) & STAFF_SLOT_HAS_PATROL);
    staff_patrol_tool_end();
    EXPECT_EQ(staff_patrol_tool_selection(), STAFF_PATROL_TOOL_NONE);
}

TEST_F(StaffPatrolTest, OverlayShowsOwnAreaThenTheTypes) {
    Peep& a = Hire(0, 1000, 1000);
    Peep& b = Hire(0, 2000, 2000);
    Paint(a, 1000, 1000);
    Paint(b, 2000, 2000);
    staff_patrol_tool_select(a.m_Index);
    EXPECT_EQ(staff_patrol_overlay_colour(1000, 1000), 0x20380000u);
    EXPECT_EQ(staff_patrol_overlay_colour(2000, 2000), 0x20080000u);
    EXPECT_EQ(staff_patrol_overlay_colour(3000, 3000), 0u);
    staff_patrol_tool_begin(0);
    // With the whole type selected, its map takes the colour that a single member's own area had
    // before.
    EXPECT_EQ(staff_patrol_overlay_colour(2000, 2000), 0x20380000u);
}

TEST_F(StaffPatrolTest, FiringTakesTheAreaOutOfTheTypeMap) {
    Peep& a = Hire(0, 1000, 1000);
    Peep& b = Hire(0, 2000, 2000);
    Paint(a, 1000, 1000);
    Paint(b, 2000, 2000);
    // Read before firing, since the member's record is gone afterwards.
    const uint16_t slot = a.m_TargetRide;
    execute_game_command(GAME_COMMAND_FIRE_STAFF, 0, 0, GAME_COMMAND_FLAG_APPLY, a.m_Index, 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(g_GameState.m_Park.m_StaffSlots.m_Flags[slot], 0);
    int word;
    uint32_t bit;
    ASSERT_TRUE(staff_patrol_cell(1000, 1000, &word, &bit));
    EXPECT_FALSE(staff_type_patrol_map(0)[word] & bit);
    ASSERT_TRUE(staff_patrol_cell(2000, 2000, &word, &bit));
    EXPECT_TRUE(staff_type_patrol_map(0)[word] & bit);
}

TEST_F(StaffPatrolTest, LoadRebuildsTheTypeMaps) {
    Peep& h = Hire(0, 1000, 1000);
    Paint(h, 1000, 1000);
    int word;
    uint32_t bit;
    ASSERT_TRUE(staff_patrol_cell(1000, 1000, &word, &bit));
    // As if another park's slots had been loaded over this one's.
    g_GameState.m_Park.m_StaffSlots.m_Patrol[h.m_TargetRide][word] = 0;
    g_GameState.m_Park.m_StaffSlots.m_Flags[h.m_TargetRide] = STAFF_SLOT_IN_USE;
    // The type map is kept apart from the slots: changing a slot directly leaves the old bit
    // standing until the load check rebuilds it.
    EXPECT_TRUE(staff_type_patrol_map(0)[word] & bit);
    EXPECT_TRUE(staff_validate_after_load());
    EXPECT_FALSE(staff_type_patrol_map(0)[word] & bit);
}

TEST_F(StaffPatrolTest, NearestMechanicPrefersItsArea) {
    Peep& near = Hire(1, 1100, 1000);
    Peep& covering = Hire(1, 3000, 3000);
    Paint(covering, 1000, 1000);
    // The covering mechanic wins from 2000 units away on each axis, although the other one stands
    // only 100 units off.
    EXPECT_EQ(staff_find_nearest_of_type(1, 1000, 1000), covering.m_Index);
    EXPECT_EQ(staff_find_nearest(1, 1000, 1000, false), near.m_Index);
    // Nobody covers this point: the nearest of all.
    EXPECT_EQ(staff_find_nearest_of_type(1, 6000, 6000), covering.m_Index);
    EXPECT_EQ(staff_find_nearest_of_type(2, 1000, 1000), STAFF_NONE);
}

TEST_F(StaffPatrolTest, NearestTieGoesToTheEarlierOnTheList) {
    Peep& a = Hire(1, 1000, 900);
    Peep& b = Hire(1, 1000, 1100);
    const uint16_t first = peep_list_first();
    // Both stand 100 units away, so list order decides. It is read from the list itself, so the
    // test does not depend on where a new hire is inserted.
    const uint16_t expected = first == a.m_Index ? a.m_Index : b.m_Index;
    EXPECT_EQ(staff_find_nearest_of_type(1, 1000, 1000), expected);
}

}  // namespace
