#include "game/core/GameState.h"

#include <gtest/gtest.h>

// The byte ranges park files carry, as offsets from the start of the block.
TEST(GameStateLayout, FileRangesSitWhereFilesExpectThem) {
    EXPECT_EQ(sizeof(GameState), 5901696u);
    EXPECT_EQ(offsetof(GameState, m_Date.m_RandomS0), 8u);
    EXPECT_EQ(offsetof(GameState, m_Date.m_RandomS1), 12u);
    EXPECT_EQ(offsetof(GameState, m_Elements), 16u);
    EXPECT_EQ(offsetof(GameState, m_StateWord), 16u + 0x180000u);
    EXPECT_EQ(offsetof(GameState, m_Park) - offsetof(GameState, m_StateWord), 4u + 15000u * 256u);
    // A scenario file's last piece runs from the objective outcome to the end.
    EXPECT_EQ(sizeof(GameState) - (offsetof(GameState, m_Park) + offsetof(ParkState, m_ObjectiveOutcome)), 483816u);
}

TEST(GameStateLayout, ClearZeroesTheWholeBlock) {
    g_GameState.m_Park.m_Rides[254].m_Raw520[87] = 7;
    g_GameState.m_Date.m_RandomS1 = 9;
    game_state_clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&g_GameState);
    size_t nonzero = 0;
    for (size_t i = 0; i < sizeof(g_GameState); ++i)
        nonzero += bytes[i] != 0;
    EXPECT_EQ(nonzero, 0u);
}

// The free room docs/game-state.md reports: what neither a fixed field nor a planned record takes.
TEST(GameStateLayout, PlannedRecordsLeaveTheDocumentedRoom) {
    uint32_t fixed = 0;
    for (const ParkRegion& r : PARK_FIXED_REGIONS)
        fixed += r.m_Size;
    uint32_t planned = 0;
    for (const ParkRegion& r : PARK_PLANNED_REGIONS)
        planned += r.m_Size;
    EXPECT_EQ(sizeof(ParkState) - fixed, 271974u);
    EXPECT_EQ(planned, 264052u);
    EXPECT_EQ(sizeof(ParkState) - fixed - planned, 7922u);
}
