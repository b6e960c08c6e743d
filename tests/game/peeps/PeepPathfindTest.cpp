/*
 * Lays small path networks on a test map and checks which way the guest pathfinder, its
 * look-ahead, its height and land tests and the editor's entrance trace answer. Inputs go in
 * partly as arguments and partly through the shared g_PeepPathfind, which has to be filled before
 * a search starts. Directions count 0 west (x - 1), 2 east (x + 1) and 3 north (y - 1). Tile
 * coordinates times 32 give world units, and path heights times 8 give world heights. The table
 * tests call SetUp again for every case because their layouts use the same tiles.
 */
#include <gtest/gtest.h>

#include "game/peeps/peep_pathfind.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int JX = 50;
constexpr int JY = 50;

// Layout helpers are static so that the captureless lambdas in the case tables, which convert to
// plain function pointers, can call them.
struct PeepPathfindTest : PeepTest {
    // Ride 5 is the ride that the case with an allowed queue passes as m_Ride; the two numbers
    // must agree.
    static void Queue(TileElement* e) {
        path_element_set_queue(e, true);
        path_element_set_ride(e, 5);
    }
    static void Wide(TileElement* e) { path_element_set_wide(e, true); }
    // An entrance of ride 7 on (53, 50).
    static void Entrance(int kind, int direction) {
        TileElement* e = AddElement(53, 50, TILE_ELEMENT_KIND_ENTRANCE);
        entrance_element_set_entrance_kind(e, kind);
        entrance_element_set_direction(e, direction);
        entrance_element_set_ride(e, 7);
    }
    // Lays a long west branch that ends at (49, 45) and a short east one that ends at (51, 49),
    // then applies `first` to the west branch's first tile. With the goal at (50, 40) the answer
    // is 0 when that tile may be entered and 2 when it is refused.
    static void NorthPair(void (*first)(TileElement*)) {
        Route({{JX, JY}, {49, 50}, {49, 49}, {49, 48}, {49, 47}, {49, 46}, {49, 45}});
        Route({{JX, JY}, {51, 50}, {51, 49}});
        first(FindPath(49, 50, Ground()));
    }
    // Asks for the way from the junction to the goal tile (gx, gy). The goal is stored in world
    // units, so tile 60 becomes 1920, and its height is the ground's. By default the queue rule is
    // on and no test queue's ride matches 255.
    uint8_t Direction(Peep& p, int gx, int gy, uint8_t rule = 1, uint8_t ride = 255) {
        g_PeepPathfind.m_GoalX = uint16_t(gx * 32);
        g_PeepPathfind.m_GoalY = uint16_t(gy * 32);
        g_PeepPathfind.m_GoalZ = uint8_t(Ground());
        g_PeepPathfind.m_QueueRule = rule;
        g_PeepPathfind.m_QueueRide = ride;
        return peep_pathfind_direction(p, JX * 32, JY * 32, Ground());
    }
};

// Each layout around the junction (JX, JY) and the direction expected towards the goal.
TEST_F(PeepPathfindTest, DirectionChoices) {
    struct Case {
        const char* m_Name;
        void (*m_Lay)();
        int m_GoalX, m_GoalY;
        uint8_t m_Rule, m_Ride;
        bool m_Staff;
        uint8_t m_Expected;
    };
    const Case cases[] = {
        {"ties go to the lower direction",
         [] {
             // Both branches end on y = 45, one tile either side of the goal's x = 50, after the
             // same number of steps, so neither score nor length tells them apart.
             Route({{JX, JY}, {49, 50}, {49, 49}, {49, 48}, {49, 47}, {49, 46}, {49, 45}});
             Route({{JX, JY}, {51, 50}, {51, 49}, {51, 48}, {51, 47}, {51, 46}, {51, 45}});
         },
         50, 40, 1, 255, false, 0},
        {"equal scores go to the nearer best tile",
         [] {
             // The detour over x = 48 makes the west branch 8 steps long against 6 in the east.
             // Both still end equally far from the goal, so the shorter one wins although its
             // direction is higher.
             Route({{JX, JY}, {49, 50}, {48, 50}, {48, 49}, {49, 49}, {49, 48}, {49, 47}, {49, 46}, {49, 45}});
             Route({{JX, JY}, {51, 50}, {51, 49}, {51, 48}, {51, 47}, {51, 46}, {51, 45}});
         },
         50, 40, 1, 255, false, 2},
        {"the goal needs no path",
         [] {
             Route({{JX, JY}, {49, 50}, {48, 50}, {47, 50}});
             // Opens the west edge of the last tile onto (46, 50), the goal, where no path is
             // laid.
             Link(47, 50, Ground(), 0);
             Route({{JX, JY}, {51, 50}, {52, 50}, {53, 50}});
         },
         46, 50, 1, 255, false, 0},
        // West leads north towards the goal past a first tile that may be refused; east
        // ends one tile north (every first tile is scored, path or not).
        {"another ride's queue is not entered", [] { NorthPair(Queue); }, 50, 40, 1, 255, false, 2},
        {"the allowed ride's queue is entered", [] { NorthPair(Queue); }, 50, 40, 1, 5, false, 0},
        {"queues are paths without the queue rule", [] { NorthPair(Queue); }, 50, 40, 0, 255, false, 0},
        {"a banner stops guests",
         [] {
             Route({{49, 50}, {JX, JY}, {51, 50}});
             // 0xFE clears bit 0 only, which closes direction 0, the way to the goal in the west.
             // The guest is left with east.
             TileElement* b = AddElement(JX, JY, TILE_ELEMENT_KIND_BANNER, Ground() + 1);
             banner_element_set_allowed_edges(b, 0xFE);
         },
         40, 50, 1, 255, false, 2},
        {"a banner never stops staff",
         [] {
             Route({{49, 50}, {JX, JY}, {51, 50}});
             TileElement* b = AddElement(JX, JY, TILE_ELEMENT_KIND_BANNER, Ground() + 1);
             banner_element_set_allowed_edges(b, 0xFE);
         },
         40, 50, 1, 255, true, 0},
        {"a level wide path is not entered", [] { NorthPair(Wide); }, 50, 40, 1, 255, false, 2},
        {"a wide path is entered at its high end",
         [] {
             Route({{JX, JY}, {51, 50}, {51, 49}});
             Link(JX, JY, Ground(), 0);
             // The tile starts two units below the junction and slopes up towards direction 2, so
             // its high end meets the junction at Ground(). Its edges are east (bit 2) and north
             // (bit 3), and the route goes on at the lower height.
             AddPath(49, 50, (1 << 2) | (1 << 3), Ground() - 2, 2);
             path_element_set_wide(FindPath(49, 50, Ground() - 2), true);
             Route({{49, 50}, {49, 49}, {49, 48}, {49, 47}, {49, 46}, {49, 45}}, Ground() - 2);
         },
         50, 40, 1, 255, false, 0},
        {"no path at the tile", [] {}, 40, 50, 1, 255, false, PATHFIND_NO_DIRECTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        SetUp();
        c.m_Lay();
        Peep& p = AddGuest(JX, JY);
        p.m_PeepType = c.m_Staff ? PEEP_TYPE_STAFF : PEEP_TYPE_GUEST;
        EXPECT_EQ(Direction(p, c.m_GoalX, c.m_GoalY, c.m_Rule, c.m_Ride), c.m_Expected);
    }
}

TEST_F(PeepPathfindTest, JunctionMemory) {
    // A single edge is the answer without a search, and is remembered.
    Route({{JX, JY}, {49, 50}, {48, 50}});
    Peep& p = AddGuest(JX, JY);
    EXPECT_EQ(Direction(p, 60, 50), 0);
    EXPECT_EQ(p.m_PathGoal.m_X, 60);
    EXPECT_EQ(p.m_PathGoal.m_NextSlot, 1);
    EXPECT_EQ(p.m_Junctions[0].m_X, JX);
    // The mask starts with all four edges, 15, and loses the bit of the direction taken: 15 - 1 =
    // 14.
    EXPECT_EQ(p.m_Junctions[0].m_Untried, 14);

    // Every edge taken under the same goal: none is left until the goal changes.
    Route({{JX, JY}, {51, 50}});
    // The goal is the same, so the junction is found in its slot again and edge 0 counts as used.
    // Taking edge 2 clears bit 2: 14 - 4 = 10.
    EXPECT_EQ(Direction(p, 60, 50), 2);
    EXPECT_EQ(p.m_Junctions[0].m_Untried, 10);
    p.m_Junctions[0].m_Untried = 0;
    EXPECT_EQ(Direction(p, 60, 50), PATHFIND_NO_DIRECTION);
    // Moving the goal by one tile is enough to forget the used edges.
    EXPECT_NE(Direction(p, 61, 50), PATHFIND_NO_DIRECTION);
    EXPECT_EQ(p.m_PathGoal.m_X, 61);
}

TEST_F(PeepPathfindTest, LookAheadAndWideTest) {
    struct Case {
        const char* m_Name;
        void (*m_Lay)();
        int m_Expected;
    };
    const Case cases[] = {
        {"dead end",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}});
         },
         PATH_AHEAD_DEAD_END},
        {"junction",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}, {53, 50}});
             Route({{52, 50}, {52, 51}});
         },
         PATH_AHEAD_JUNCTION},
        {"wide",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}});
             path_element_set_wide(FindPath(52, 50, Ground()), true);
         },
         PATH_AHEAD_WIDE},
        {"park entrance facing away",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}});
             // Opens the last tile's east edge onto (53, 50), where Entrance puts its element;
             // without the edge the walk would stop at (52, 50) as a dead end.
             Link(52, 50, Ground(), 2);
             Entrance(ENTRANCE_KIND_PARK_ENTRANCE, 0);
         },
         PATH_AHEAD_PARK_ENTRANCE},
        {"ride entrance facing the walk",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}});
             Link(52, 50, Ground(), 2);
             // Direction 2 is the direction of the walk. A ride entrance turned to 0 counts as a
             // dead end, whereas the park entrance above is reported at 0.
             Entrance(ENTRANCE_KIND_RIDE_ENTRANCE, 2);
         },
         PATH_AHEAD_RIDE_ENTRANCE},
        {"ride entrance facing away",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}});
             Link(52, 50, Ground(), 2);
             Entrance(ENTRANCE_KIND_RIDE_ENTRANCE, 0);
         },
         PATH_AHEAD_DEAD_END},
        {"ride exit facing the walk",
         [] {
             Route({{JX, JY}, {51, 50}, {52, 50}});
             Link(52, 50, Ground(), 2);
             Entrance(ENTRANCE_KIND_RIDE_EXIT, 2);
         },
         PATH_AHEAD_RIDE_EXIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        SetUp();
        c.m_Lay();
        // Starts as a value no case expects, so the 7 checked below must have been written by the
        // look-ahead.
        uint8_t ride = 255;
        const TileElement* start = FindPath(JX, JY, Ground());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(peep_path_look_ahead(start, JX * 32, JY * 32, Ground(), 2, &ride), c.m_Expected);
        if (c.m_Expected == PATH_AHEAD_RIDE_ENTRANCE || c.m_Expected == PATH_AHEAD_RIDE_EXIT) {
            EXPECT_EQ(ride, 7);
        }
        const bool wide = c.m_Expected == PATH_AHEAD_WIDE;
        // Starts one tile further on than the look-ahead, since the wide tile, when there is one,
        // is (52, 50) and this asks about the next tile.
        EXPECT_EQ(peep_path_is_wide_ahead(FindPath(51, 50, Ground()), 51 * 32, 50 * 32, Ground(), 2),
                  wide ? PATH_AHEAD_WIDE : 0);
    }
}

TEST_F(PeepPathfindTest, HeightOnSlopesAndOpenLand) {
    Peep& p = AddGuest(40, 40);
    p.m_NextZ = 10;
    p.m_NextFlags = PEEP_NEXT_SLOPED | 2;  // rises towards +x
    // The low edge lies at 10 * 8 = 80, and the height grows by half the distance in x: 31 / 2
    // gives 15, so 95 at the far side. The y offset of 5 changes nothing on this slope.
    EXPECT_EQ(peep_get_height_at(p, 40 * 32, 40 * 32 + 5), 80);
    EXPECT_EQ(peep_get_height_at(p, 40 * 32 + 31, 40 * 32), 95);
    p.m_NextFlags = PEEP_NEXT_SURFACE;
    EXPECT_EQ(peep_get_height_at(p, 40 * 32 + 3, 40 * 32), Ground() * 8);

    EXPECT_EQ(peep_land_is_walkable(40 * 32, 40 * 32), 1);
    EXPECT_EQ(peep_land_is_walkable(-32, 40 * 32), 0);
    // 9000 / 32 is tile 281, past the far side of the map as -32 is before the near one.
    EXPECT_EQ(peep_land_is_walkable(9000, 40 * 32), 0);
    AddElement(41, 40, TILE_ELEMENT_KIND_TRACK);
    EXPECT_EQ(peep_land_is_walkable(41 * 32, 40 * 32), 0);
}

TEST_F(PeepPathfindTest, EditorTraceFromAnEntrance) {
    struct Case {
        const char* m_Name;
        void (*m_Lay)();
        int16_t m_Result;
        bool m_Found;
    };
    const Case cases[] = {
        {"paths reach the map edge",
         [] {
             Route({{3, 60}, {2, 60}, {1, 60}});
             Link(1, 60, Ground(), 0);
         },
         0, true},
        {"paths end before the edge",
         [] {
             Route({{3, 60}, {2, 60}});
         },
         -1, true},
        {"no path at all", [] {}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        SetUp();
        c.m_Lay();
        // Stays -1 unless the trace gets to the edge of the map, which gives 0; a path that merely
        // ends leaves the two outcomes to be told apart by the found flag.
        int16_t result = -1;
        g_PeepPathfind.m_JunctionAllowance = 16;
        g_PeepPathfind.m_QueueRule = 1;
        g_PeepPathfind.m_CorridorSteps = 0;
        // The found flag is read after the trace, so it must be cleared here: the last case
        // expects it unset right after a case that sets it.
        g_PeepPathfind.m_SearchFlags = 0;
        footpath_trace_from_entrance(4 * 32, 60 * 32, Ground(), 0, 0, &result);
        EXPECT_EQ(result, c.m_Result);
        EXPECT_EQ((g_PeepPathfind.m_SearchFlags & PATHFIND_FLAG_TRACE_FOUND_PATH) != 0, c.m_Found);
    }
}

}  // namespace
