/*
 * Checks placing a track design on the map, turning and mirroring it, the placing tool, the plan
 * and preview, and the choice of scenery saved with a design. Game commands don't run here: the
 * fixture installs a recorder that logs each call in g_MapCommandCalls and answers with
 * g_MapCommandReply, where 0 means success at no cost. Tests write a design into the global
 * g_TrackDesign, start an operation and read the log, or the status and result bytes. The scenery
 * tests put real elements on the map and select them.
 */
#include "game/files/track_design_place.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/files/track_design_file.h"
#include "game/files/track_design_preview.h"
#include "game/files/track_design_scenery.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

// Tile 64, 64 in map units of 32 to a tile, at height 112, which is 14 steps of 8.
constexpr int s_X = 64 * 32;
constexpr int s_Y = 64 * 32;
constexpr int s_Z = 14 * 8;

void put_header(uint8_t* at, const ObjectHeader& h) { object_header_encode(h, at); }

// A design of ride type 72: two flat pieces (the first with a lift, colour scheme 1 and
// value 5), one entrance, and scenery of each kind given.
size_t make_track_design(const std::vector<ObjectHeader>& scenery, uint8_t first_type = 0) {
    // The three lists follow one another, and each is found by the end mark of the one before it,
    // so they have to be written in this order. With two pieces of two bytes, the first end mark
    // is at offset 4 and the entrance starts at 5. Returns the length used.
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    g_TrackDesign[TD_RIDE_TYPE] = 72;
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
    uint8_t* p = g_TrackDesign + TRACK_DESIGN_ELEMENTS;
    *p++ = first_type;
    *p++ = 0x95;
    *p++ = 0;
    *p++ = 0;
    *p++ = TRACK_DESIGN_LIST_END;
    const uint8_t entrance[6] = {0, 3, 0, 0, 32, 0};
    std::memcpy(p, entrance, 6);
    p += 6;
    *p++ = TRACK_DESIGN_LIST_END;
    for (const ObjectHeader& h : scenery) {
        // An entry starts with the 16-byte object header, followed by its tile position, here 1,
        // 1.
        put_header(p, h);
        p[16] = 1;
        p[17] = 1;
        p[19] = uint8_t(h.Type() == OBJECT_TYPE_FOOTPATH ? 0x2A : 0x05);
        p += TRACK_DESIGN_SCENERY_BYTES;
    }
    *p++ = TRACK_DESIGN_LIST_END;
    return size_t(p - g_TrackDesign);
}

void make_maze_design() {
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    g_TrackDesign[TD_RIDE_TYPE] = TRACK_DESIGN_RIDE_TYPE_MAZE;
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
    // Each record is four bytes: tile x, tile y and two bytes of maze data. There are three maze
    // tiles, then one marked 8 and one marked 128, which the plan draws as stations, and a record
    // of zeros that ends the list. The end mark written after it closes the scenery list.
    const uint8_t tiles[] = {0, 0,    0x21, 0x84, 1, 0, 0x3C, 0x0F, 0, 1, 0xFF, 0x00,
                             0, 0xFF, 1,    8,    1, 1, 2,    128,  0, 0, 0,    0};
    std::memcpy(g_TrackDesign + TRACK_DESIGN_ELEMENTS, tiles, sizeof tiles);
    g_TrackDesign[TRACK_DESIGN_ELEMENTS + sizeof tiles] = TRACK_DESIGN_LIST_END;
}

struct TrackDesignPlace : ObjectTestFolders {
    std::optional<GameCommandIssuerGuard> m_Commands;
    std::vector<ObjectHeader> m_Scenery;  // small, wall, footpath
    int m_LargeSlot = -1;

    void SetUp() override {
        ObjectTestFolders::SetUp();
        game_state_clear();
        map_init();
        const std::vector<ObjectFileWriter> set = object_file_standard_set();
        ObjectFileWriter large(OBJECT_TYPE_LARGE_SCENERY, "TDBLOCK4", "Four block", 8);
        std::vector<uint8_t>& parts = large.Parts();
        // The writer's default parts are replaced by four tiles in a square. Tile i is at x = (i &
        // 1) * 32 and y = (i >> 1) * 32, so tile 3 is at 32, 32. The two 0xFF bytes end the tile
        // list.
        parts.clear();
        for (int i = 0; i < 4; ++i) {
            const int16_t x = int16_t((i & 1) * 32);
            const int16_t y = int16_t((i >> 1) * 32);
            const uint8_t entry[9] = {uint8_t(x), uint8_t(x >> 8), uint8_t(y), uint8_t(y >> 8), 0, 0, 48, 0, 0xF0};
            parts.insert(parts.end(), entry, entry + 9);
        }
        parts.push_back(0xFF);
        parts.push_back(0xFF);
        std::vector<ObjectHeader> loads = {Resource(set[OBJECT_TYPE_SMALL_SCENERY]), Resource(set[OBJECT_TYPE_WALL]),
                                           Resource(set[OBJECT_TYPE_FOOTPATH])};
        const ObjectHeader large_header = Resource(large);
        // The object files have to be written before the list is built, and the list has to exist
        // before anything is loaded from it.
        BuildList();
        for (const ObjectHeader& h : loads)
            EXPECT_EQ(plugin_load(h), 1);
        EXPECT_EQ(plugin_load(large_header), 1);
        plugin_reinit_all();
        // The slot is chosen by the loader, so it is looked up and kept for the tests that put the
        // block on the map.
        int type = -1;
        EXPECT_EQ(plugin_find_loaded(large_header, &type, &m_LargeSlot), 1);
        EXPECT_EQ(type, OBJECT_TYPE_LARGE_SCENERY);
        EXPECT_NE(plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, m_LargeSlot), nullptr);
        m_Scenery = loads;
        // The log and the reply are global, so both are set afresh before the recorder goes in.
        g_MapCommandCalls.clear();
        g_MapCommandReply = [](const MapCommandCall&) { return 0; };
        m_Commands.emplace(map_test_record_command);
        // Rotation and the choice to leave scenery out outlast a test and would change the next
        // one.
        track_design_set_rotation(0);
        track_design_set_place_without_scenery(false);
    }
    void TearDown() override {
        // The recorder goes before its reply is cleared, so that no command reaches it without a
        // reply to give.
        m_Commands.reset();
        g_MapCommandReply = nullptr;
        track_design_tool_end();
        track_design_scenery_select_end();
        ObjectTestFolders::TearDown();
    }
    // Gives null when the command wasn't issued. The result points into the log, so it must not be
    // used after the log is cleared.
    static const MapCommandCall* First(int command) {
        for (const MapCommandCall& c : g_MapCommandCalls)
            if (c.command == command)
                return &c;
        return nullptr;
    }
};

}  // namespace

TEST_F(TrackDesignPlace, EachModeIssuesItsCommandsWithItsFlags) {
    make_track_design(m_Scenery);
    struct Case {
        int m_Mode;
        uint32_t m_Track, m_Small, m_Wall, m_Path;
    };
    // Small scenery has the track's flags plus 0x80 in each mode: 0x69 becomes 0xE9. Footpaths
    // have the track's flags unchanged. Walls do too, except in scratch mode, where they also get
    // the 0x80.
    const Case cases[] = {
        {TRACK_DESIGN_MODE_TEST, 0, 0x80, 0, 0},
        {TRACK_DESIGN_MODE_BUILD, 1, 0x81, 1, 1},
        {TRACK_DESIGN_MODE_GHOST, 0x69, 0xE9, 0x69, 0x69},
        {TRACK_DESIGN_MODE_SCRATCH, 0x29, 0xA9, 0xA9, 0x29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Mode);
        g_MapCommandCalls.clear();
        int16_t lift = 0;
        // Starts at -1 so that the 0 below proves that the cost was written.
        int32_t cost = -1;
        track_design_place(s_X, s_Y, s_Z, c.m_Mode, 3, &lift, &cost);
        EXPECT_EQ(cost, 0);
        const MapCommandCall* track = First(GAME_COMMAND_PLACE_TRACK);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->flags, c.m_Track);
        // The first piece's byte 0x95 is spread over this word. Its low four bits, 5, appear in
        // the top four bits and again doubled, as 0x0A, from bit 16. Colour scheme 1 gives
        // 0x01000000, and the height 112 fills the low bits.
        EXPECT_EQ(uint32_t(track->v1), 0x500A0000u + 0x01000000u + uint32_t(s_Z));
        EXPECT_EQ(track->v3, 0x10000 | 3);
        EXPECT_EQ(map_test_count_calls(GAME_COMMAND_PLACE_TRACK), 2);
        ASSERT_NE(First(GAME_COMMAND_PLACE_SMALL_SCENERY), nullptr);
        EXPECT_EQ(First(GAME_COMMAND_PLACE_SMALL_SCENERY)->flags, c.m_Small);
        ASSERT_NE(First(GAME_COMMAND_PLACE_WALL), nullptr);
        EXPECT_EQ(First(GAME_COMMAND_PLACE_WALL)->flags, c.m_Wall);
        ASSERT_NE(First(GAME_COMMAND_PLACE_FOOTPATH), nullptr);
        EXPECT_EQ(First(GAME_COMMAND_PLACE_FOOTPATH)->flags, c.m_Path);
        if (c.m_Mode == TRACK_DESIGN_MODE_TEST) {
            const MapCommandCall* entrance = First(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT);
            ASSERT_NE(entrance, nullptr);
            EXPECT_EQ(entrance->flags, 0u);
            EXPECT_EQ(entrance->v4, 255);
            // The entrance command takes its height in steps of 16: 112 >> 4 is 7.
            EXPECT_EQ(entrance->v2, s_Z >> 4);
        }
    }

    g_MapCommandCalls.clear();
    int16_t lift = 0;
    int32_t cost = 0;
    track_design_place(s_X, s_Y, s_Z, TRACK_DESIGN_MODE_REMOVE_GHOST, 3, &lift, &cost);
    // Removal uses the flags of the ghost, 0x69, and here small scenery goes without the extra
    // 0x80.
    for (int command : {GAME_COMMAND_REMOVE_TRACK, GAME_COMMAND_REMOVE_SMALL_SCENERY, GAME_COMMAND_REMOVE_WALL,
                        GAME_COMMAND_REMOVE_FOOTPATH}) {
        ASSERT_NE(First(command), nullptr) << command;
        EXPECT_EQ(First(command)->flags, 0x69u) << command;
    }
    g_MapCommandCalls.clear();
    // Leaving scenery out is a bit added to the mode. The result flags report it, so a caller can
    // tell that the design is incomplete.
    track_design_place(s_X, s_Y, s_Z, TRACK_DESIGN_MODE_BUILD | TRACK_DESIGN_MODE_NO_SCENERY, 3, &lift, &cost);
    EXPECT_EQ(First(GAME_COMMAND_PLACE_SMALL_SCENERY), nullptr);
    EXPECT_TRUE(track_design_place_result_flags() & TRACK_DESIGN_RESULT_SCENERY_SKIPPED);
}

TEST_F(TrackDesignPlace, AFailingPieceEndsThePlacementAndAnUnknownPieceIsRefused) {
    make_track_design(m_Scenery);
    // Only track commands fail. One track call and no scenery call show that placing stops at the
    // first refusal and doesn't try the second piece.
    g_MapCommandReply = [](const MapCommandCall& c) {
        return c.command == GAME_COMMAND_PLACE_TRACK ? GAME_COMMAND_FAILURE : 0;
    };
    int16_t lift = 0;
    int32_t cost = 0;
    track_design_place(s_X, s_Y, s_Z, TRACK_DESIGN_MODE_BUILD, 3, &lift, &cost);
    EXPECT_EQ(cost, GAME_COMMAND_FAILURE);
    EXPECT_EQ(map_test_count_calls(GAME_COMMAND_PLACE_TRACK), 1);
    EXPECT_EQ(map_test_count_calls(GAME_COMMAND_PLACE_SMALL_SCENERY), 0);

    g_MapCommandReply = [](const MapCommandCall&) { return 0; };
    g_MapCommandCalls.clear();
    // 113 is a footprint no ride builds in the flat-ride set: no piece of a flat ride's.
    make_track_design(m_Scenery, 113);
    // Has to follow make_track_design, which sets ride type 72. The first type with the flat ride
    // flag will do.
    for (int t = 0; t < RIDE_TYPE_COUNT; t++)
        if (ride_type_has_flags(t, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK)) {
            g_TrackDesign[TD_RIDE_TYPE] = uint8_t(t);
            break;
        }
    track_design_place(s_X, s_Y, s_Z, TRACK_DESIGN_MODE_BUILD, 3, &lift, &cost);
    EXPECT_EQ(cost, GAME_COMMAND_FAILURE);
    EXPECT_TRUE(g_MapCommandCalls.empty());

    // A piece list without its end inside the buffer is refused before any command.
    std::memset(g_TrackDesign + TRACK_DESIGN_ELEMENTS, 0, TRACK_DESIGN_ELEMENT_BYTES);
    track_design_place(s_X, s_Y, s_Z, TRACK_DESIGN_MODE_BUILD, 3, &lift, &cost);
    EXPECT_EQ(cost, GAME_COMMAND_FAILURE);
    EXPECT_TRUE(g_MapCommandCalls.empty());
}

TEST_F(TrackDesignPlace, TheHeightPassLiftsOverWater) {
    make_track_design({});
    TileElement* s = map_get_surface_element_at(s_X, s_Y);
    ASSERT_NE(s, nullptr);
    surface_element_set_water_level(s, 10);  // 160 units, above the land at 112
    // Water levels count in steps of 16, so 10 gives 160.
    EXPECT_EQ(track_design_ground_height(s_X, s_Y), 160);
    EXPECT_EQ(track_design_tool_ghost_at(s_X, s_Y), 160);
    // With the water gone the height falls back to the land, whose base counts in steps of 8: 14 *
    // 8 = 112.
    surface_element_set_water_level(s, 0);
    EXPECT_EQ(track_design_tool_ghost_at(s_X, s_Y), tile_element_get_base(s) * 8);
}

TEST_F(TrackDesignPlace, MirroringTwiceAndTurningFourTimesChangeNothing) {
    make_track_design(m_Scenery, 16);
    // The pieces take two bytes each, so offset 0 is the type of the first and 2 that of the
    // second. The entrance starts at 5, which makes 6 its direction. Mirroring swaps types in
    // pairs, 16 with 17 and 58 with 59.
    g_TrackDesign[TRACK_DESIGN_ELEMENTS + 2] = 58;
    g_TrackDesign[TRACK_DESIGN_ELEMENTS + 6] = 1;  // an entrance facing an odd direction
    const std::vector<uint8_t> before(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES);
    track_design_mirror();
    EXPECT_EQ(g_TrackDesign[TRACK_DESIGN_ELEMENTS], 17);
    EXPECT_EQ(g_TrackDesign[TRACK_DESIGN_ELEMENTS + 2], 59);
    EXPECT_NE(std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES), before);
    track_design_mirror();
    EXPECT_EQ(std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES), before);

    // A maze has wall bits on tiles instead of pieces, so its mirroring is checked separately.
    make_maze_design();
    const std::vector<uint8_t> maze(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES);
    track_design_mirror();
    EXPECT_NE(std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES), maze);
    track_design_mirror();
    EXPECT_EQ(std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES), maze);

    TrackDesignPlaceStatus status;
    track_design_tool_begin(1, &status);
    const int start = track_design_rotation();
    // Each turn is a quarter, so four come back to the start.
    for (int i = 0; i < 4; ++i)
        track_design_tool_rotate_right();
    EXPECT_EQ(track_design_rotation(), start);
    track_design_tool_mirror();
    track_design_tool_mirror();
    EXPECT_EQ(track_design_rotation(), start);
    EXPECT_EQ(status.m_State, TRACK_DESIGN_TOOL_READY);
}

TEST_F(TrackDesignPlace, TheFootprintKeepsOnlyTilesOnTheMap) {
    make_track_design({});
    track_design_set_rotation(2);  // travels towards +x
    int16_t lift = 0;
    int32_t cost = 0;
    // Starts on the last tile column and travels off the map, so the second piece has no tile to
    // add. This mode collects tiles and bounds and issues no commands.
    track_design_place(MAP_WORLD_SIZE - 32, s_Y, s_Z, TRACK_DESIGN_MODE_FOOTPRINT, 0, &lift, &cost);
    EXPECT_TRUE(g_MapCommandCalls.empty());
    ASSERT_GE(track_design_footprint_count(), 1u);
    for (size_t i = 0; i < track_design_footprint_count(); ++i) {
        // A tile is packed with x in the low 16 bits and y in the high 16.
        const uint32_t t = track_design_footprint_tile(i);
        EXPECT_LT(int(t & 0xFFFF), MAP_WORLD_SIZE);
        EXPECT_LT(int(t >> 16), MAP_WORLD_SIZE);
    }
    EXPECT_LE(track_design_place_bounds().m_MaxX, MAP_WORLD_SIZE);
}

TEST_F(TrackDesignPlace, TheToolTriesSevenHeightsAndStopsAtARefusalForMoney) {
    make_track_design({});
    TrackDesignPlaceStatus status;
    track_design_tool_begin(0, &status);
    // Refuses each attempt for a reason other than money, so the tool goes on to the next height.
    // It tries seven, each 8 units higher, which puts the last 6 * 8 = 48 above the first.
    g_MapCommandReply = [](const MapCommandCall& c) {
        if (c.command != GAME_COMMAND_PLACE_TRACK_DESIGN)
            return 0;
        g_GameCommandErrorTitle = TEXT_CANT_CREATE_RIDE;
        g_GameCommandErrorReason = TEXT_GAME_PAUSED;
        return GAME_COMMAND_FAILURE;
    };
    track_design_tool_hover(s_X, s_Y);
    EXPECT_EQ(map_test_count_calls(GAME_COMMAND_PLACE_TRACK_DESIGN), TRACK_DESIGN_TOOL_HEIGHTS);
    EXPECT_EQ(status.m_State, TRACK_DESIGN_TOOL_ERROR);
    EXPECT_EQ(status.m_TextId, TRACK_DESIGN_TOOL_TEXT_IN_MESSAGE);
    // The message joins the error title and the reason with a line break.
    EXPECT_NE(std::strchr(status.m_Message, '\n'), nullptr);
    EXPECT_FALSE(track_design_tool_ghost_placed());
    const MapCommandCall* first = First(GAME_COMMAND_PLACE_TRACK_DESIGN);
    EXPECT_EQ(first->flags, 0x61u);
    EXPECT_EQ(g_MapCommandCalls.back().v1 - first->v1, 8 * (TRACK_DESIGN_TOOL_HEIGHTS - 1));

    g_MapCommandCalls.clear();
    // Accepts the ghost, which is sent with flags 0x61, and refuses the real placement for lack of
    // cash.
    g_MapCommandReply = [](const MapCommandCall& c) {
        if (c.command != GAME_COMMAND_PLACE_TRACK_DESIGN || c.flags == 0x61)
            return 0;
        g_GameCommandErrorReason = TEXT_NOT_ENOUGH_CASH;
        return GAME_COMMAND_FAILURE;
    };
    track_design_tool_hover(s_X, s_Y);
    EXPECT_TRUE(track_design_tool_ghost_placed());
    g_MapCommandCalls.clear();
    track_design_tool_place();
    // A different height wouldn't help with missing money, so there is one attempt. The ghost is
    // taken away as well.
    EXPECT_EQ(map_test_count_calls(GAME_COMMAND_PLACE_TRACK_DESIGN), 1);
    EXPECT_EQ(status.m_State, TRACK_DESIGN_TOOL_ERROR);
    EXPECT_FALSE(track_design_tool_ghost_placed());
}

// The zoom goes up by one at each full 1120 of the longer side, whichever side that is: 1119 gives
// 1, 1120 to 2239 give 2, and 2240 gives 3.
TEST_F(TrackDesignPlace, PreviewZoomFollowsTheLongerSide) {
    EXPECT_EQ(track_design_preview_zoom(1119, 200), 1);
    EXPECT_EQ(track_design_preview_zoom(200, 1120), 2);
    EXPECT_EQ(track_design_preview_zoom(2239, 0), 2);
    EXPECT_EQ(track_design_preview_zoom(2240, 10), 3);
}

// ---- Scenery selection ----

namespace {

using TrackDesignScenery = TrackDesignPlace;

TileElement* add_small(int tx, int ty, int slot) {
    // The element is good until the next insertion, which may move the elements of a tile.
    TileElement* e = map_test_add(tx * 32, ty * 32, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 18, 0xF);
    small_scenery_element_set_slot(e, slot);
    return e;
}

// Stands in for a click on the map. Tile numbers are turned into map units here.
TrackDesignScenerySelectPick pick_of(TileElement* e, int kind, int tx, int ty) {
    TrackDesignScenerySelectPick p;
    p.m_Found = true;
    p.m_Kind = uint8_t(kind);
    p.m_X = tx * 32;
    p.m_Y = ty * 32;
    p.m_Element = e;
    return p;
}

}  // namespace

// Two counts are kept: one for picked elements and one for entries in the design. They are the
// same for small scenery and differ for large items, where each tile is an element but the item is
// one entry.
TEST_F(TrackDesignScenery, TogglingTwiceChangesNothingAndALargeItemCountsItsTiles) {
    track_design_scenery_select_begin(3);
    EXPECT_TRUE(g_GameState.m_Park.m_Mode.m_PauseFlags & 0x04);
    TileElement* tree = add_small(70, 70, 0);
    uint8_t result[TRACK_DESIGN_RESULT_BYTES];
    track_design_scenery_toggle(result, pick_of(tree, TRACK_DESIGN_PICK_SMALL_SCENERY, 70, 70));
    EXPECT_EQ(track_design_scenery_count(), 1);
    EXPECT_EQ(track_design_scenery_entry_count(), 1);
    EXPECT_TRUE(track_design_scenery_is_selected(tree));
    // Takes the entry together with the end mark after it, so the later comparison also shows that
    // the list ends in the same place.
    const std::vector<uint8_t> one(g_TrackDesign + TRACK_DESIGN_SELECTION_STORE,
                                   g_TrackDesign + TRACK_DESIGN_SELECTION_STORE + TRACK_DESIGN_SCENERY_BYTES + 1);
    track_design_scenery_toggle(result, pick_of(tree, TRACK_DESIGN_PICK_SMALL_SCENERY, 70, 70));
    EXPECT_EQ(track_design_scenery_count(), 0);
    // Removing the sole entry moves the end mark back to the start of the store.
    EXPECT_EQ(g_TrackDesign[TRACK_DESIGN_SELECTION_STORE], TRACK_DESIGN_LIST_END);
    track_design_scenery_toggle(result, pick_of(tree, TRACK_DESIGN_PICK_SMALL_SCENERY, 70, 70));
    EXPECT_TRUE(std::equal(one.begin(), one.end(), g_TrackDesign + TRACK_DESIGN_SELECTION_STORE));

    // A four-tile block: four picked elements, one entry.
    track_design_scenery_clear();
    TileElement* tiles[4];
    for (int i = 0; i < 4; ++i) {
        tiles[i] =
            map_test_add((80 + (i & 1)) * 32, (80 + (i >> 1)) * 32, TILE_ELEMENT_KIND_LARGE_SCENERY, 14, 20, 0xF);
        large_scenery_element_set_slot(tiles[i], m_LargeSlot);
        large_scenery_element_set_tile_index(tiles[i], i);
    }
    for (int i = 0; i < 4; ++i)  // insertions move tile runs: find the elements again
        for (TileElement* e = map_get_first_element_at((80 + (i & 1)) * 32, (80 + (i >> 1)) * 32); e;
             e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY)
                tiles[i] = e;
    LargeSceneryInfo info;
    ASSERT_TRUE(large_scenery_get_info(m_LargeSlot, &info)) << m_LargeSlot;
    EXPECT_EQ(info.m_TileCount, 4);
    EXPECT_EQ(large_scenery_element_get_slot(tiles[3]), m_LargeSlot);
    EXPECT_EQ(large_scenery_element_get_tile_index(tiles[3]), 3);
    // Picking tile 3 selects the whole block.
    track_design_scenery_toggle(result, pick_of(tiles[3], TRACK_DESIGN_PICK_LARGE_SCENERY, 81, 81));
    EXPECT_EQ(result[0], 1);
    EXPECT_EQ(track_design_scenery_count(), 4);
    EXPECT_EQ(track_design_scenery_entry_count(), 1);
    EXPECT_EQ(g_TrackDesign[TRACK_DESIGN_SELECTION_STORE + 16], 80);  // the entry names tile 0
    // Any tile of the block takes all of it out again, so this one differs from the tile picked
    // first.
    track_design_scenery_toggle(result, pick_of(tiles[1], TRACK_DESIGN_PICK_LARGE_SCENERY, 81, 80));
    EXPECT_EQ(track_design_scenery_count(), 0);
    EXPECT_EQ(track_design_scenery_entry_count(), 0);
}

TEST_F(TrackDesignScenery, NearlyFullRefusesALargeItemButTakesASmallOne) {
    track_design_scenery_select_begin(3);
    // 374 blocks of four tiles: 1496 picked elements, 374 entries.
    for (int k = 0; k < 374; ++k) {
        // Blocks are two tiles wide and go 50 to a row, so none overlap. The last one, k = 373, is
        // at 66, 34, well away from the tiles used below.
        const int tx = 20 + (k % 50) * 2;
        const int ty = 20 + (k / 50) * 2;
        for (int i = 0; i < 4; ++i) {
            TileElement* e =
                map_test_add((tx + (i & 1)) * 32, (ty + (i >> 1)) * 32, TILE_ELEMENT_KIND_LARGE_SCENERY, 14, 20, 0xF);
            large_scenery_element_set_slot(e, m_LargeSlot);
            large_scenery_element_set_tile_index(e, i);
        }
        // The tile also holds its surface, so the walk goes on to the scenery element.
        TileElement* first = map_get_first_element_at(tx * 32, ty * 32);
        while (first && tile_element_get_kind(first) != TILE_ELEMENT_KIND_LARGE_SCENERY)
            first = map_next_element(first);
        ASSERT_EQ(track_design_scenery_set(0, first, TRACK_DESIGN_PICK_LARGE_SCENERY, tx * 32, ty * 32), 1) << k;
    }
    ASSERT_EQ(track_design_scenery_count(), 1496);
    TileElement* block = map_test_add(100 * 32, 100 * 32, TILE_ELEMENT_KIND_LARGE_SCENERY, 14, 20, 0xF);
    large_scenery_element_set_slot(block, m_LargeSlot);
    // One tile of the block stands here, but the object has four. 1496 + 4 is too many, while the
    // single element added below still fits.
    EXPECT_FALSE(track_design_scenery_can_add(block));
    uint8_t result[TRACK_DESIGN_RESULT_BYTES];
    track_design_scenery_toggle(result, pick_of(block, TRACK_DESIGN_PICK_LARGE_SCENERY, 100, 100));
    EXPECT_EQ(result[0], 0);
    // Byte 0 of the result tells whether the toggle worked, and the message starts at byte 1.
    EXPECT_NE(std::strchr(reinterpret_cast<char*>(result + 1), '\n'), nullptr);
    EXPECT_EQ(track_design_scenery_count(), 1496);
    TileElement* tree = add_small(101, 101, 0);
    track_design_scenery_toggle(result, pick_of(tree, TRACK_DESIGN_PICK_SMALL_SCENERY, 101, 101));
    EXPECT_EQ(result[0], 1);
    EXPECT_EQ(track_design_scenery_count(), 1497);
}

TEST_F(TrackDesignScenery, SelectNearSkipsTheQueuesOfOtherRides) {
    track_design_scenery_select_begin(3);
    TileElement* track = map_test_add(60 * 32, 60 * 32, TILE_ELEMENT_KIND_TRACK, 14, 16, 0xF);
    // The ride is set before the next element is added, since insertions can move elements.
    track_element_set_ride(track, 3);
    TileElement* own = map_test_add(61 * 32, 60 * 32, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);
    path_element_set_queue(own, true);
    path_element_set_ride(own, 3);
    TileElement* other = map_test_add(59 * 32, 60 * 32, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);
    path_element_set_queue(other, true);
    path_element_set_ride(other, 4);
    map_test_add(60 * 32, 61 * 32, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);  // an ordinary path
    add_small(59, 59, 0);
    track_design_scenery_select_near();
    // The queue of ride 3, the ordinary path and the small scenery on the diagonal tile. The queue
    // of ride 4 is left out, and so is the track itself.
    EXPECT_EQ(track_design_scenery_count(), 3);
    // Looked up again because elements were added after this one.
    for (TileElement* e = map_get_first_element_at(59 * 32, 60 * 32); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH) {
            EXPECT_FALSE(track_design_scenery_is_selected(e));
        }
    }
    track_design_scenery_select_end();
    // Ending the selection clears the pause bit that beginning it had set.
    EXPECT_FALSE(g_GameState.m_Park.m_Mode.m_PauseFlags & 0x04);
}

TEST_F(TrackDesignPlace, ThePlanDrawsAMazeAsDiamonds) {
    make_maze_design();
    constexpr int W = 64;
    constexpr int H = 32;
    std::vector<uint8_t> bits(W * H, 0);
    // The width is passed twice, the second time as the row length of the bitmap, and 0 is the
    // rotation.
    track_design_plan_draw(bits.data(), W, H, W, 0);
    int track = 0;
    int station = 0;
    for (uint8_t b : bits) {
        track += b == TRACK_DESIGN_PLAN_TRACK;
        station += b == TRACK_DESIGN_PLAN_STATION;
    }
    EXPECT_EQ(track, 3 * 16);  // three maze tiles of 16 pixels each
    EXPECT_EQ(station, 2 * 16);
    EXPECT_EQ(bits[0], TRACK_DESIGN_PLAN_BACKGROUND);
    // Too small a bitmap clips instead of writing past it.
    std::vector<uint8_t> tiny(4 * 2, 0);
    track_design_plan_draw(tiny.data(), 4, 2, 4, 3);
    EXPECT_EQ(tiny[0] == TRACK_DESIGN_PLAN_BACKGROUND || tiny[0] == TRACK_DESIGN_PLAN_TRACK ||
                  tiny[0] == TRACK_DESIGN_PLAN_STATION,
              true);
}
