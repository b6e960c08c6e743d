/*
 * Fills the dropdown list and the value range, looks up cached ride names, and checks what each
 * gives at its limits. The texts come from a small language file that each fixture builds in
 * memory and loads, with string 2414 as the dropdown's title. The ride name fixture replaces the
 * base set-up with its own strings and also clears the game state, but keeps the base tear-down,
 * which unloads the language.
 */
#include "game/core/list_models.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/window_update.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {
class ListModelsDropdown : public ::testing::Test {
protected:
    void SetUp() override {
        game_text_unload_language();
        set_game_language(0);
        // The two spaces before Five are there to be dropped: an entry added by string id shows
        // its text without them.
        const std::string file = make_language_file({{5, "  Five"}, {2414, "Choose"}});
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    }
    void TearDown() override { game_text_unload_language(); }
};
}  // namespace

TEST_F(ListModelsDropdown, FillsUpToSixtyFourEntriesAndSelectsByValue) {
    DropdownList list;
    // Filled with 0x55 first, so the zeros seen afterwards must come from the reset.
    std::memset(&list, 0x55, sizeof(list));
    dropdown_list_reset(list);
    EXPECT_EQ(list.m_Count, 0);
    EXPECT_EQ(list.m_Selected, 0);
    EXPECT_STREQ(list.m_Title, "Choose");
    dropdown_list_add_string_id(list, 5, 50);
    EXPECT_STREQ(list.m_Entries[0].m_Text, "Five");
    for (int i = 1; i < DROPDOWN_LIST_MAX; ++i)
        dropdown_list_add_text(list, ("item " + std::to_string(i)).c_str(), i * 10);
    ASSERT_EQ(list.m_Count, 64);
    // At 64 entries both ways of adding do nothing, and the last entry stays as it was.
    dropdown_list_add_text(list, "one too many", 999);
    dropdown_list_add_string_id(list, 5, 998);
    EXPECT_EQ(list.m_Count, 64);
    EXPECT_STREQ(list.m_Title, "Choose");
    EXPECT_STREQ(list.m_Entries[63].m_Text, "item 63");
    EXPECT_EQ(list.m_Entries[63].m_Flag, 0);

    // Entry i holds i * 10, so 420 finds entry 42. No entry holds 7, and a value that is not found
    // leaves the selection alone.
    dropdown_list_select_value(list, 420);
    EXPECT_EQ(list.m_Selected, 42);
    dropdown_list_select_value(list, 7);
    EXPECT_EQ(list.m_Selected, 42);
}

TEST_F(ListModelsDropdown, LongTextsAreCutToTheEntry) {
    DropdownList list;
    dropdown_list_reset(list);
    const std::string long_text(100, 'x');
    dropdown_list_add_text(list, long_text.c_str(), 1);
    // Of the 100 characters 63 are kept, followed by the terminating zero.
    EXPECT_EQ(std::strlen(list.m_Entries[0].m_Text), 63u);
}

TEST(ListModelsValueRange, InitSetsEveryFieldAndClearsTheFlag) {
    ValueRange range;
    // Starts at 9 so that the zero at the end must come from the init.
    range.m_Flag = 9;
    value_range_init(range, 2, 6, 2, 1);
    EXPECT_EQ(range.m_Minimum, 2);
    EXPECT_EQ(range.m_Maximum, 6);
    EXPECT_EQ(range.m_Current, 2);
    EXPECT_EQ(range.m_Step, 1);
    EXPECT_EQ(range.m_Flag, 0);
}

namespace {
class ListModelsRideNames : public ListModelsDropdown {
protected:
    void SetUp() override {
        game_text_unload_language();
        set_game_language(0);
        const std::string file = make_language_file({{5, "Wheel"}, {6, "Slide"}, {2414, "Choose"}});
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
        game_state_clear();
        rides_reset_all();
        list_models_reset_all();
    }
    Ride& Add(int index, uint16_t name) {
        Ride& ride = g_GameState.m_Park.m_Rides[index];
        // An all-zero record with a name counts as a ride in use, unlike slot 9, which stays as
        // the reset left it and reads as free.
        std::memset(&ride, 0, sizeof ride);
        ride.m_Name = name;
        return ride;
    }
};
}  // namespace

TEST_F(ListModelsRideNames, CachesUntilTheNameIsUpdated) {
    Ride& ride = Add(4, 5);
    EXPECT_STREQ(ride_list_cached_ride_name(4), "Wheel");
    ride.m_Name = 6;
    // The first lookup stored the text, so a new m_Name goes unseen until the update call for that
    // ride.
    EXPECT_STREQ(ride_list_cached_ride_name(4), "Wheel");
    ride_list_update_ride_name(4);
    EXPECT_STREQ(ride_list_cached_ride_name(4), "Slide");
    EXPECT_STREQ(ride_list_cached_ride_name(9), "-blank-");  // a free slot
    // An index outside the table gives an empty text, not the one for a free slot.
    EXPECT_STREQ(ride_list_cached_ride_name(-1), "");
    EXPECT_STREQ(ride_list_cached_ride_name(RIDE_COUNT), "");
    ride_list_update_ride_name(RIDE_COUNT);  // nothing to do
}
