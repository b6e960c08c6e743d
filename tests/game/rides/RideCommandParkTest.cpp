#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/map/map.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_check.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using RideCommandPark = TestParkTest;

int kind_count(int tx, int ty, int kind) {
    int n = 0;
    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
        n += tile_element_get_kind(e) == kind;
    return n;
}

}  // namespace

TEST_F(RideCommandPark, TheBuilderOpensARideReachedByPathFromTheParkEntrance) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const TestPark& park = builder.Park();
    EXPECT_GE(park.m_CarSlot, 0);
    EXPECT_GE(park.m_StallSlot, 0);
    EXPECT_GE(park.m_ParkEntranceSlot, 0);
    const Ride* r = ride_get_used(park.m_Ride);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_Type, TestParkBuilder::RIDE_TYPE);
    EXPECT_EQ(r->m_Object, park.m_CarSlot);
    EXPECT_EQ(r->m_Status, RIDE_STATUS_OPEN);
    EXPECT_EQ(track_count_ride_pieces(park.m_Ride), 22);
    EXPECT_EQ(r->m_Entrances[0], uint16_t(TEST_PARK_ENTRANCE_X | TEST_PARK_SIDE_Y << 8));
    EXPECT_EQ(r->m_Exits[0], uint16_t(TEST_PARK_EXIT_X | TEST_PARK_SIDE_Y << 8));
    EXPECT_TRUE(r->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_NE(r->m_Trains[0], 0xFFFF);
    EXPECT_EQ(g_GameState.m_Park.m_Head.m_Entrances[0].m_X, TEST_PARK_GATE_X * 32);
    for (int dx = -1; dx <= 1; ++dx)
        EXPECT_EQ(kind_count(TEST_PARK_GATE_X + dx, TEST_PARK_GATE_Y, TILE_ELEMENT_KIND_ENTRANCE), 1) << dx;
    for (const TestParkPath& path : TEST_PARK_PATHS)
        EXPECT_EQ(kind_count(path.m_X, path.m_Y, TILE_ELEMENT_KIND_PATH), 1) << path.m_X << "," << path.m_Y;
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}
