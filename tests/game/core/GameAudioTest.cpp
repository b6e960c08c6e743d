#include "game/core/game_audio.h"

#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/window_update.h"

// The painters read the same bit to hide entrances while front-end screens cover the park.
TEST(GameAudioSuppression, IsBit1OfTheViewRestrictionByte) {
    game_state_clear();
    uint8_t& restriction = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    restriction = 0x01;  // the design scenery selection keeps its bit
    views_clear_dirty();
    game_set_game_audio_suppressed(true);
    EXPECT_EQ(restriction, 0x03);
    EXPECT_TRUE(game_is_game_audio_suppressed());
    EXPECT_TRUE(view_column_is_dirty(0, 0));  // the dirty records are reset: all redrawn
    game_set_game_audio_suppressed(false);
    EXPECT_EQ(restriction, 0x01);
    EXPECT_FALSE(game_is_game_audio_suppressed());

    restriction = 0x02;
    EXPECT_TRUE(game_is_game_audio_suppressed());
    game_state_clear();
    views_clear_dirty();
}
