// The editor's map tools: the ownership brush, guest spawns, the entrance placer and
// the map size, with the commands they send recorded.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "game/core/editor.h"
#include "game/core/editor_map_tools.h"
#include "game/core/game_text.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/map/land_ownership.h"
#include "game/map/tile_element.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/MapTestSupport.h"

namespace {

// Fixture for tests that drive a map tool and then read the sent commands from g_MapCommandCalls.
// The base fixture is set up first and torn down last, so both editor resets run while the test
// map still stands.
struct EditorMapTools : MapTest {
    void SetUp() override {
        MapTest::SetUp();
        game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
        editor_reset_state();
        // Answers every recorded command with 0, the same value entrance_row reports for success,
        // so no tool here meets a refusal unless a test installs its own row.
        g_MapCommandReply = [](const MapCommandCall&) { return 0; };
    }
    void TearDown() override {
        editor_reset_state();
        game_mode_set_editor_flags(0);
        game_text_unload_language();
        MapTest::TearDown();
    }

    // Turns the recorded calls into tile coordinates, so x 320 becomes tile 10, and checks on the
    // way that each one is an ownership command with the same flags and v1. Because the result is
    // a set, the order in which the brush visits its tiles does not matter.
    static std::set<std::pair<int, int>> ownership_tiles() {
        std::set<std::pair<int, int>> tiles;
        for (const MapCommandCall& c : g_MapCommandCalls) {
            EXPECT_EQ(c.command, GAME_COMMAND_SET_LAND_OWNERSHIP);
            EXPECT_EQ(c.flags, 33u);
            EXPECT_EQ(c.v1, 6);
            tiles.insert({c.x / 32, c.y / 32});
        }
        return tiles;
    }

    // Takes tile coordinates, not map units. The height 14 matters to GhostPlacementAndRemoval,
    // where the removal command is expected to carry half of it, 7, as v1.
    static TileElement* add_park_entrance(int tx, int ty) {
        TileElement* e = map_insert_element(tx * 32, ty * 32, 14, 0xF);
        tile_element_set_kind(e, TILE_ELEMENT_KIND_ENTRANCE);
        entrance_element_set_entrance_kind(e, ENTRANCE_KIND_PARK_ENTRANCE);
        return e;
    }
};

// The point 320, 320 lies in tile 10, 10. Size 1 covers that tile, size 2 grows only towards
// higher x and y, and size 3 is centred on it, reaching from 9 to 11.
TEST_F(EditorMapTools, OwnershipSquares) {
    struct Case {
        int m_Size;
        std::set<std::pair<int, int>> m_Tiles;
    };
    const Case cases[] = {
        {1, {{10, 10}}},
        {2, {{10, 10}, {11, 10}, {10, 11}, {11, 11}}},
        {3, {{9, 9}, {10, 9}, {11, 9}, {9, 10}, {10, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}}},
    };
    editor_begin_land_ownership_tool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Size);
        // ownership_tiles reads the whole record, so calls left from the previous size would add
        // tiles to this one.
        g_MapCommandCalls.clear();
        editor_set_land_ownership_tool_area(320, 320, c.m_Size);
        EXPECT_TRUE(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE);
        EXPECT_EQ(g_MapSelection.m_MarkerKind, 4);
        editor_apply_land_ownership();
        EXPECT_EQ(ownership_tiles(), c.m_Tiles);
    }
}

// Checks which code each ownership type sends as v2, then two cases that must send nothing: a type
// past the last one and a position off the map.
TEST_F(EditorMapTools, OwnershipTypeCodes) {
    const int codes[5] = {0, 2, 1, 8, 4};
    editor_begin_land_ownership_tool();
    editor_set_land_ownership_tool_area(320, 320, 1);
    for (int type = 0; type < 5; ++type) {
        g_MapCommandCalls.clear();
        // The area was set once before the loop, so this also shows that changing the type keeps
        // the chosen tile.
        editor_set_land_ownership_type(type);
        editor_apply_land_ownership();
        ASSERT_EQ(g_MapCommandCalls.size(), 1u);
        EXPECT_EQ(g_MapCommandCalls[0].v2, codes[type]);
    }
    g_MapCommandCalls.clear();
    editor_set_land_ownership_type(5);
    editor_apply_land_ownership();
    // Back to a valid type, so that the silence of the next apply comes from the position -1 and
    // not from type 5.
    editor_set_land_ownership_type(1);
    editor_set_land_ownership_tool_area(-1, 0, 1);
    EXPECT_FALSE(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE);
    editor_apply_land_ownership();
    EXPECT_TRUE(g_MapCommandCalls.empty());
}

// Moves the spawn tool over one tile per case. Any ownership bit tested here, even rights for sale
// alone, or a park entrance on the tile rules it out as a candidate.
TEST_F(EditorMapTools, SpawnRefusals) {
    struct Case {
        const char* m_Name;
        int m_X;
        int m_Ownership;
        bool m_Entrance;
        bool m_Accepted;
    };
    const Case cases[] = {
        {"unowned", 320, 0, false, true},       {"rights for sale only", 320, 0x40, false, false},
        {"owned", 320, 0x20, false, false},     {"entrance", 320, 0, true, false},
        {"off the map", 8192, 0, false, false},
    };
    editor_begin_guest_spawn_tool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A fresh map for each case, otherwise the ownership or entrance of the one before would
        // decide the result.
        map_init();
        g_MapCommandCalls.clear();
        // 8192 is 256 tiles of 32 units, just past the largest map, so there is no surface element
        // to change there.
        if (c.m_X < 8192)
            surface_element_set_ownership(map_get_surface_element_at(c.m_X, 320), c.m_Ownership);
        if (c.m_Entrance)
            add_park_entrance(c.m_X / 32, 10);
        editor_set_guest_spawn_tool_position(c.m_X, 320, 32, 1);
        EXPECT_EQ(editor_guest_spawn_candidate(), c.m_Accepted);
        // Hovering over a refused tile is not an error: the only sign is the missing arrow, and no
        // command goes out.
        EXPECT_TRUE(editor_valid());
        EXPECT_EQ((editor_tool_marker().m_Flags & EDITOR_MARKER_ARROW) != 0, c.m_Accepted);
        EXPECT_TRUE(g_MapCommandCalls.empty());
    }
}

// The newest spawn takes slot 0 and pushes the earlier one to slot 1. Each point sits at the tile
// centre, 16 units in, shifted 15 units by its direction: direction 0 gives x 320 - 15 + 16 = 321,
// direction 1 gives y 320 + 15 + 16 = 351. Heights are stored divided by 16, so 48 becomes 3.
TEST_F(EditorMapTools, TwoPlacementsKeepTheFirstAsSecondSpawn) {
    editor_begin_guest_spawn_tool();
    editor_set_guest_spawn_tool_position(320, 640, 32, 0);
    // The arrow is drawn half a turn from the direction passed in, while the stored spawn keeps
    // the direction itself, 0.
    EXPECT_EQ(editor_tool_marker().m_ArrowDirection, 2);
    editor_place_guest_spawn();
    editor_set_guest_spawn_tool_position(960, 320, 48, 1);
    editor_place_guest_spawn();
    const MapSpawnPoint* newest = map_get_spawn_point(0);
    const MapSpawnPoint* older = map_get_spawn_point(1);
    EXPECT_EQ(newest->m_X, 960 + 16);
    EXPECT_EQ(newest->m_Y, 320 + 15 + 16);
    EXPECT_EQ(newest->m_Z, 3);
    EXPECT_EQ(newest->m_Direction, 1);
    EXPECT_EQ(older->m_X, 320 - 15 + 16);
    EXPECT_EQ(older->m_Y, 640 + 16);
    EXPECT_EQ(older->m_Z, 2);
    EXPECT_EQ(older->m_Direction, 0);
    EXPECT_EQ(editor_tool_marker().m_Flags, 0);
}

// Rows in place of the entrance commands, which their module has not built: the apply
// passes are recorded; the executor runs in between.
bool s_EntranceRowsRefuse = false;

// The command number is a template argument because the row's signature does not carry it, yet the
// record needs it. Only apply passes are recorded, so the call counts in the tests leave out the
// query passes.
template <int COMMAND>
void entrance_row(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t* cost,
                  int32_t*, int32_t*) {
    if (flags & GAME_COMMAND_FLAG_APPLY)
        g_MapCommandCalls.push_back({COMMAND, x, y, flags, v1, v2, v3, v4, 0, 0});
    // A refusal without a reason text leaves only the editor's own title in the error, which
    // RefusedGhostWritesTheError compares exactly.
    if (s_EntranceRowsRefuse)
        g_GameCommandErrorReason = STRING_ID_NONE;
    *cost = s_EntranceRowsRefuse ? GAME_COMMAND_FAILURE : 0;
}

struct EditorEntranceTool : EditorMapTools {
    void SetUp() override {
        EditorMapTools::SetUp();
        // The switch is a global, so a refusal set by an earlier test would otherwise carry over
        // into this one.
        s_EntranceRowsRefuse = false;
        m_Executor.emplace(nullptr);
    }
    void TearDown() override {
        m_Executor.reset();
        EditorMapTools::TearDown();
    }
    GameCommandRowGuard m_Place{GAME_COMMAND_PLACE_PARK_ENTRANCE, entrance_row<GAME_COMMAND_PLACE_PARK_ENTRANCE>};
    GameCommandRowGuard m_Remove{GAME_COMMAND_REMOVE_PARK_ENTRANCE, entrance_row<GAME_COMMAND_REMOVE_PARK_ENTRANCE>};
    // Optional so that it can start after the base set-up and end before the base tear-down, while
    // the two row guards last as long as the fixture object.
    std::optional<GameCommandIssuerGuard> m_Executor;
};

// Follows one ghost through its life by the growing call count: 1 after hovering, 3 after turning,
// 5 after placing. The last part picks an entrance that already stands on the map and removes it.
TEST_F(EditorEntranceTool, GhostPlacementAndRemoval) {
    editor_begin_park_entrance_tool();
    Locator at{};
    at.m_Id = LOCATOR_KIND_MAP_POSITION;
    // Not on a tile edge on purpose: the command must carry 320, the start of the tile that holds
    // 330.
    at.m_X = 330;
    at.m_Y = 640;
    editor_update_park_entrance_tool(at);
    ASSERT_EQ(g_MapCommandCalls.size(), 1u);
    const MapCommandCall ghost = g_MapCommandCalls[0];
    EXPECT_EQ(ghost.command, GAME_COMMAND_PLACE_PARK_ENTRANCE);
    // The ghost's flags are the 33 of the final placement plus 64.
    EXPECT_EQ(ghost.flags, 97u);
    EXPECT_EQ(ghost.x, 320);
    EXPECT_EQ(ghost.y, 640);
    EXPECT_EQ(ghost.v1, tile_element_get_base(map_get_surface_element_at(320, 640)) / 2);
    EXPECT_EQ(editor_park_entrance_tool_state(), EDITOR_ENTRANCE_TOOL_GHOST);
    const EditorToolMarker& m = editor_tool_marker();
    // Unturned, the entrance spans three tiles along y: 608, 640 and 672. The entry after them
    // closes the list.
    EXPECT_EQ(m.m_TileX[1], 320);
    EXPECT_EQ(m.m_TileY[1], 640 - 32);
    EXPECT_EQ(m.m_TileY[2], 640 + 32);
    EXPECT_EQ(m.m_TileX[3], -1);
    EXPECT_TRUE(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_TILE_LIST);
    EXPECT_EQ(g_MapSelection.m_Tiles[2].m_Y, 640 + 32);
    EXPECT_EQ(g_MapSelection.m_Tiles[3].m_X, MAP_SELECTION_TILE_LIST_END);

    editor_rotate_park_entrance_tool(1);  // ghost removed, placed again turned
    ASSERT_EQ(g_MapCommandCalls.size(), 3u);
    EXPECT_EQ(g_MapCommandCalls[1].command, GAME_COMMAND_REMOVE_PARK_ENTRANCE);
    EXPECT_EQ(g_MapCommandCalls[1].flags, 41u);
    EXPECT_EQ(g_MapCommandCalls[2].v2, 1);

    editor_place_park_entrance();
    // The ghost is taken away before the real entrance is placed, so one click adds two calls, and
    // the turn chosen for the ghost is kept in v2.
    ASSERT_EQ(g_MapCommandCalls.size(), 5u);
    EXPECT_EQ(g_MapCommandCalls[3].command, GAME_COMMAND_REMOVE_PARK_ENTRANCE);
    EXPECT_EQ(g_MapCommandCalls[4].command, GAME_COMMAND_PLACE_PARK_ENTRANCE);
    EXPECT_EQ(g_MapCommandCalls[4].flags, 33u);
    EXPECT_EQ(g_MapCommandCalls[4].v2, 1);
    editor_place_park_entrance();  // no ghost any more
    EXPECT_EQ(g_MapCommandCalls.size(), 5u);

    TileElement* e = add_park_entrance(20, 20);
    Locator picked{};
    picked.m_Id = LOCATOR_KIND_RIDE;
    picked.m_ElementFlag = 1;
    // The key's height is the element's base times 8, here 14 * 8 = 112, and has to match the
    // element for the tool to find it.
    picked.m_Key = {640, 640, int16_t(tile_element_get_base(e) * 8), tile_element_get_byte(e, 0), {}};
    editor_update_park_entrance_tool(picked);
    EXPECT_EQ(editor_park_entrance_tool_state(), EDITOR_ENTRANCE_TOOL_EXISTING);
    g_MapCommandCalls.clear();
    editor_remove_park_entrance_with_tool();
    ASSERT_EQ(g_MapCommandCalls.size(), 1u);
    EXPECT_EQ(g_MapCommandCalls[0].command, GAME_COMMAND_REMOVE_PARK_ENTRANCE);
    EXPECT_EQ(g_MapCommandCalls[0].flags, 41u);
    EXPECT_EQ(g_MapCommandCalls[0].x, 640);
    EXPECT_EQ(g_MapCommandCalls[0].v1, 7);
}

TEST_F(EditorEntranceTool, RefusedGhostWritesTheError) {
    const std::string file = make_language_file({{1811, "No entrance"}, {1158, "No removal"}});
    load_language_file_bytes(file.data(), file.size());
    // Has to follow SetUp, which turns refusals off.
    s_EntranceRowsRefuse = true;
    editor_begin_park_entrance_tool();
    editor_park_entrance_ghost_at(320, 320, 0);
    EXPECT_EQ(editor_park_entrance_tool_state(), EDITOR_ENTRANCE_TOOL_NONE);
    EXPECT_FALSE(editor_valid());
    EXPECT_STREQ(editor_error_text(), "No entrance");
    editor_end_park_entrance_tool();  // no ghost: nothing to remove
    EXPECT_EQ(map_test_count_calls(GAME_COMMAND_REMOVE_PARK_ENTRANCE), 0);
}

// The size stays within 50 and 256. A step past either end leaves it there and reports an error,
// while a step that just reaches the limit, such as 51 to 50, is accepted.
TEST_F(EditorMapTools, MapSizeLimits) {
    const std::string file = make_language_file({{3218, "small"}, {3219, "large"}});
    load_language_file_bytes(file.data(), file.size());
    struct Case {
        int m_Size;
        int m_Step;
        int m_Result;
        const char* m_Error;
    };
    const Case cases[] = {
        {50, -1, 50, "small"},  {51, -1, 50, nullptr},  {256, 1, 256, "large"},
        {255, 1, 256, nullptr}, {150, 1, 151, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Size);
        ASSERT_TRUE(map_set_size(c.m_Size));
        editor_change_map_size(c.m_Step);
        EXPECT_EQ(map_get_size(), c.m_Result);
        // The limit is one tile short of the full width: size 151 gives 151 * 32 - 32 = 4800.
        EXPECT_EQ(map_get_playable_limit(), c.m_Result * 32 - 32);
        if (c.m_Error)
            EXPECT_STREQ(editor_error_text(), c.m_Error);
        else
            EXPECT_TRUE(editor_valid());
    }
}

}  // namespace
