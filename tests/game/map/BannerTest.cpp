#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/map/banner.h"

namespace {

struct BannerTable : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        banner_reset_all();
    }
};

}  // namespace

TEST_F(BannerTable, AllocatesTheFirstFreeSlotAndInitialisesOnlyWhenAsked) {
    EXPECT_EQ(banner_allocate(0), 0);
    EXPECT_FALSE(banner_is_used(0));  // a test pass takes nothing

    ASSERT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), 0);
    const Banner* b = banner_get(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_Object, 0);
    EXPECT_EQ(b->m_Flags, 0);
    EXPECT_EQ(b->m_TextId, BANNER_DEFAULT_TEXT);
    EXPECT_EQ(b->m_Colour, 2);
    EXPECT_EQ(b->m_TextColour, 2);
    EXPECT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), 1);

    banner_free(0);
    EXPECT_FALSE(banner_is_used(0));
    EXPECT_EQ(banner_allocate(0), 0);
}

TEST_F(BannerTable, AFullTableAnswersNone) {
    for (int i = 0; i < BANNER_COUNT; ++i)
        ASSERT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), i);
    EXPECT_FALSE(banner_can_allocate());
    EXPECT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), BANNER_INDEX_NONE);
    banner_free(249);
    EXPECT_TRUE(banner_can_allocate());
}

TEST_F(BannerTable, SlotsOutsideTheTableFindNothing) {
    for (int index : {-1, 250, 255, 1000}) {
        EXPECT_EQ(banner_get(index), nullptr) << index;
        EXPECT_FALSE(banner_is_used(index)) << index;
        banner_free(index);  // ignored
    }
}

TEST_F(BannerTable, FreeingReleasesTheUserText) {
    const uint16_t text = user_string_find_slot("Main Street", 0);
    ASSERT_GE(text, STRING_ID_USER_FIRST);
    const uint8_t slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    banner_get(slot)->m_TextId = text;
    banner_free(slot);
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[text & 0x3FF][0], 0);
    // A second free of the same slot leaves a user text taken since alone.
    const uint16_t again = user_string_find_slot("Main Street", 0);
    ASSERT_EQ(again, text);
    banner_free(slot);
    EXPECT_NE(g_GameState.m_Park.m_UserStrings[text & 0x3FF][0], 0);
}
