/*
 * Builds a ride or a maze in a test park, saves it as a .td6 design, loads that file back and
 * checks what the design holds. The round-trip tests place the loaded design elsewhere in the
 * park, save the result and compare both files byte by byte. Other tests cover refused saves,
 * renaming, deleting and previews. Nearly everything passes through the global g_TrackDesign
 * buffer, which capturing and loading overwrite, so helpers return a copy of its bytes. A ride
 * must be rated before it is saved, and the user designs must be listed before one is used by
 * index.
 */
#include "game/files/track_design_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/files/filer.h"
#include "game/files/track_design_file.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_preview.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_check.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr int s_CopyX = 120;  // where the design is built again (tiles)
constexpr int s_CopyY = 120;

// GoogleTest makes a new fixture for each test, so each one saves into its own temporary folder
// and names such as "One" can be used again without clashing.
struct TrackDesignSave : TestParkTest {
    TempDir m_Documents;
    // Stays -1 until BuildRide has loaded the tree object. Tree passes it to the placement
    // command, so BuildRide has to come first.
    int m_TreeSlot = -1;
    int m_FootpathSlot = -1;

    void SetUp() override {
        TestParkTest::SetUp();
        // Set after the base class's SetUp, so that this test's folder is the documents path in
        // force when the designs are saved.
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        // The count is global. Clearing it here lets a test expect 0 after its own commands,
        // whatever ran earlier.
        game_command_reset_pass_mismatches();
    }
    void TearDown() override {
        // The selection and the index outlive the fixture object. TearDown also runs after a
        // failed ASSERT has left a test early, so a half-finished selection is ended here too.
        track_design_scenery_select_end();
        track_design_index_load();
        TestParkTest::TearDown();
    }

    // The test park's ride, closed, tested and rated, with a tree beside its station.
    int BuildRide(TestParkBuilder& builder) {
        const ObjectFileWriter tree(OBJECT_TYPE_SMALL_SCENERY, "TDTREE", "Design tree", 0);
        const ObjectHeader tree_header = Resource(tree);
        const ObjectHeader path_header = Resource(object_file_standard_set()[OBJECT_TYPE_FOOTPATH]);
        EXPECT_TRUE(builder.Objects());
        EXPECT_EQ(plugin_load(tree_header), 1);
        EXPECT_EQ(plugin_load(path_header), 1);
        int type = -1;
        // The slots are looked up only once both objects are loaded, as the slot number is what
        // the placement commands take.
        plugin_find_loaded(tree_header, &type, &m_TreeSlot);
        plugin_find_loaded(path_header, &type, &m_FootpathSlot);
        EXPECT_TRUE(builder.SetUpObjects());
        EXPECT_TRUE(builder.Land());
        EXPECT_TRUE(builder.Paths());
        EXPECT_TRUE(builder.Ride());
        const int ride = builder.Park().m_Ride;
        // The ride is never run. Its ratings are written straight into the record, because a ride
        // without them is refused by the save.
        Rate(ride);
        EXPECT_NE(Tree(TEST_PARK_STATION_X + 1, TEST_PARK_SIDE_Y), nullptr);
        return ride;
    }

    // Places a tree only if the tile has none. The command's own result is not looked at: a failed
    // placement shows as the null that TreeAt returns.
    TileElement* Tree(int tx, int ty) {
        if (!TreeAt(tx, ty))
            game_command_issue(GAME_COMMAND_PLACE_SMALL_SCENERY, tx * 32, ty * 32, GAME_COMMAND_FLAG_APPLY,
                               TEST_PARK_LAND * 8, m_TreeSlot, 0, 0);
        return TreeAt(tx, ty);
    }
    // Returns the first small scenery element on the tile, or null if there is none. Takes tile
    // coordinates, which are multiplied by 32 for the map.
    static TileElement* TreeAt(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY)
                return e;
        return nullptr;
    }

    // Marks the ride as tested and gives it either fixed figures or those of another ride. The
    // ride must exist, since its record is used unchecked.
    static void Rate(int ride, const Ride* like = nullptr) {
        Ride& r = *ride_get_used(ride);
        r.m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
        // A rebuilt ride takes the figures of the ride it came from. They end up in the design, so
        // any difference here would show in the byte comparison.
        if (like) {
            const Ride& o = *like;
            r.m_Excitement = o.m_Excitement;
            r.m_Intensity = o.m_Intensity;
            r.m_Nausea = o.m_Nausea;
            r.m_MaxSpeed = o.m_MaxSpeed;
            std::memcpy(r.m_StationRideLengths, o.m_StationRideLengths, sizeof r.m_StationRideLengths);
            r.m_RunningCost = o.m_RunningCost;
            r.m_Drops = o.m_Drops;
            return;
        }
        r.m_Excitement = 512;
        r.m_Intensity = 301;
        r.m_Nausea = 99;
        r.m_MaxSpeed = 0x00120000;
        r.m_StationRideLengths[0] = 0x00300000;
        r.m_RunningCost = 45;
        r.m_Drops = 2;
    }

    // Selects the tree on the tile and saves the ride under the name: the saved file's
    // design.
    std::vector<uint8_t> SaveWithTree(int ride, int tx, int ty, const char* name) {
        // This call is also what names the ride to save; save_plain uses
        // track_design_set_source_ride for that instead.
        track_design_scenery_select_begin(ride);
        // The pick is filled in by hand, as if the player had clicked the tree. The tree must
        // already stand on the tile, otherwise m_Element is null.
        TrackDesignScenerySelectPick pick;
        pick.m_Found = true;
        pick.m_Kind = TRACK_DESIGN_PICK_SMALL_SCENERY;
        pick.m_X = tx * 32;
        pick.m_Y = ty * 32;
        pick.m_Element = TreeAt(tx, ty);
        // Byte 0 is 1 for success and 0 for refusal; on a refusal the message text starts at byte
        // 1.
        uint8_t result[TRACK_DESIGN_RESULT_BYTES] = {};
        track_design_scenery_toggle(result, pick);
        EXPECT_EQ(result[0], 1);
        EXPECT_EQ(track_design_scenery_count(), 1);
        track_design_scenery_select_end();
        // The 1 asks for the selected scenery to be saved with the ride; save_plain passes 0.
        track_design_save(result, 1, name);
        EXPECT_EQ(result[0], 1) << reinterpret_cast<const char*>(result + 1);
        // Loading replaces the buffer with what the file holds, so the bytes returned have been
        // through writing and reading and are not just the captured ones.
        EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, (std::string(name) + ".td6").c_str()), 1);
        return std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES);
    }
};

}  // namespace

TEST_F(TrackDesignSave, ARideRoundTripsThroughItsFileAndCommand47) {
    TestParkBuilder builder(m_Resources.Path());
    const int ride = BuildRide(builder);
    const std::vector<uint8_t> first = SaveWithTree(ride, TEST_PARK_STATION_X + 1, TEST_PARK_SIDE_Y, "Loop");
    TrackDesignLists lists;
    ASSERT_TRUE(track_design_find_lists(&lists));
    // One byte between the last piece and the first entrance is the end mark of the piece list,
    // hence the - 1 before dividing.
    EXPECT_EQ((lists.m_Entrances - 1 - lists.m_Pieces) / TRACK_DESIGN_PIECE_BYTES, 22u);
    EXPECT_EQ((lists.m_Scenery - lists.m_Entrances) / TRACK_DESIGN_ENTRANCE_BYTES, 2u);
    EXPECT_EQ((lists.m_SceneryEnd - lists.m_Scenery) / TRACK_DESIGN_SCENERY_BYTES, 1u);
    EXPECT_NE(g_TrackDesign[TD_FOOTPRINT_X], TRACK_DESIGN_FOOTPRINT_NONE);

    // Measuring on the scratch map leaves the park as it was.
    std::vector<uint8_t> state(sizeof(GameState));
    // Tile grid and guest trails are held outside GameState, so each gets its own snapshot and
    // comparison.
    std::memcpy(state.data(), &g_GameState, state.size());
    const std::vector<uint8_t> trails(guest_trail_store(), guest_trail_store() + GUEST_TRAIL_STORE_BYTES);
    const TileGrid grid = g_TileGrid;
    EXPECT_EQ(track_design_measure(), 1);
    EXPECT_GT(track_design_measure_cost(), 0);
    EXPECT_EQ(std::memcmp(state.data(), &g_GameState, state.size()), 0);
    EXPECT_TRUE(std::equal(trails.begin(), trails.end(), guest_trail_store()));
    EXPECT_EQ(std::memcmp(&grid, &g_TileGrid, sizeof grid), 0);

    // Built again elsewhere, the same way round, and captured again.
    track_design_set_rotation(0);
    // The new ride's index comes back through the second result pointer, while creating a ride
    // returns it through the first.
    int32_t copy = RIDE_INDEX_NONE;
    const int32_t cost = game_command_issue(GAME_COMMAND_PLACE_TRACK_DESIGN, s_CopyX * 32, s_CopyY * 32,
                                            GAME_COMMAND_FLAG_APPLY, TEST_PARK_LAND * 8, 0, 0, 0, nullptr, &copy);
    ASSERT_NE(cost, GAME_COMMAND_FAILURE) << g_GameCommandErrorReason;
    ASSERT_TRUE(ride_is_valid(copy));
    EXPECT_NE(copy, ride);
    EXPECT_EQ(track_count_ride_pieces(copy), 22);
    EXPECT_NE(ride_get_entrance(*ride_get_used(copy), 0), RIDE_TILE_NONE);
    EXPECT_NE(ride_get_exit(*ride_get_used(copy), 0), RIDE_TILE_NONE);
    EXPECT_TRUE(ride_get_used(copy)->m_Lifecycle & RIDE_LIFECYCLE_FROM_DESIGN);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
    // Placing the design does not test the new ride. Without these figures the second save would
    // be refused.
    Rate(copy, ride_get_used(ride));
    // The whole design moves by the same offset. The tree was one tile past the station in x, so
    // it is now looked for at x = 120 + 1 = 121.
    const int dx = s_CopyX - TEST_PARK_STATION_X;
    const int dy = s_CopyY - TEST_PARK_STATION_Y;
    ASSERT_NE(TreeAt(TEST_PARK_STATION_X + 1 + dx, TEST_PARK_SIDE_Y + dy), nullptr);
    const std::vector<uint8_t> second = SaveWithTree(copy, TEST_PARK_STATION_X + 1 + dx, TEST_PARK_SIDE_Y + dy, "Copy");
    // ASSERT stops at the first byte that differs and names its offset, rather than reporting
    // every later one.
    for (size_t i = 0; i < TRACK_DESIGN_BYTES; ++i)
        ASSERT_EQ(first[i], second[i]) << "byte " << i;
}

namespace {

// A maze of three tiles in a row with its entrance and exit on the +y side, facing it.
int build_maze(int tx, int ty) {
    int32_t ride = RIDE_INDEX_NONE;
    // A maze has no vehicles, so it is created without a ride object.
    EXPECT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY, TRACK_DESIGN_RIDE_TYPE_MAZE,
                                 RIDE_OBJECT_NONE, 0, 0, &ride),
              GAME_COMMAND_FAILURE);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(game_command_issue(GAME_COMMAND_MAZE_SET_HEIGHT_TILE, (tx + i) * 32, ty * 32, GAME_COMMAND_FLAG_APPLY,
                                     TEST_PARK_LAND * 8, ride, 0x21 + i, 0x84),
                  GAME_COMMAND_FAILURE)
            << i << " reason " << g_GameCommandErrorReason;
    // The value after the ride index tells the two apart: 0 places the entrance, 1 the exit.
    EXPECT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, tx * 32, (ty + 1) * 32, GAME_COMMAND_FLAG_APPLY,
                                 3, ride, 0, 0),
              GAME_COMMAND_FAILURE)
        << "entrance, reason " << g_GameCommandErrorReason;
    EXPECT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, (tx + 2) * 32, (ty + 1) * 32,
                                 GAME_COMMAND_FLAG_APPLY, 3, ride, 1, 0),
              GAME_COMMAND_FAILURE)
        << "exit, reason " << g_GameCommandErrorReason;
    return ride;
}

// Saves the ride without scenery and returns the design as read back from its file. The design
// also stays in g_TrackDesign, ready to be placed.
std::vector<uint8_t> save_plain(int ride, const char* name) {
    track_design_set_source_ride(ride);
    uint8_t result[TRACK_DESIGN_RESULT_BYTES] = {};
    track_design_save(result, 0, name);
    EXPECT_EQ(result[0], 1) << reinterpret_cast<const char*>(result + 1);
    EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, (std::string(name) + ".td6").c_str()), 1);
    return std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES);
}

}  // namespace

TEST_F(TrackDesignSave, AMazeRoundTripsAndNeedsItsExit) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Objects());
    ASSERT_TRUE(builder.SetUpObjects());
    ASSERT_TRUE(builder.Land());
    const int maze = build_maze(80, 80);
    Rate(maze);
    const std::vector<uint8_t> first = save_plain(maze, "Maze");
    EXPECT_EQ(first[TD_RIDE_TYPE], TRACK_DESIGN_RIDE_TYPE_MAZE);
    // The maze fills x 80 to 82 at y 80, and its entrance and exit stand at y 81, which makes 3 by
    // 2 tiles.
    EXPECT_EQ(first[TD_FOOTPRINT_X], 3);
    EXPECT_EQ(first[TD_FOOTPRINT_Y], 2);

    track_design_set_rotation(0);
    int32_t copy = RIDE_INDEX_NONE;
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_TRACK_DESIGN, 100 * 32, 100 * 32, GAME_COMMAND_FLAG_APPLY,
                                 TEST_PARK_LAND * 8, 0, 0, 0, nullptr, &copy),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    EXPECT_EQ(game_command_pass_mismatches(), 0);
    Rate(copy, ride_get_used(maze));
    EXPECT_NE(ride_get_entrance(*ride_get_used(copy), 0), RIDE_TILE_NONE);
    EXPECT_NE(ride_get_exit(*ride_get_used(copy), 0), RIDE_TILE_NONE);
    // The header's unused bytes keep nothing of the design held before the capture.
    g_TrackDesign[TD_RIDE_TYPE + 1] = 0xAA;
    g_TrackDesign[TD_V0_TRACK_MAIN] = 0xAA;
    EXPECT_EQ(track_design_capture(copy), 1);
    const std::vector<uint8_t> second = save_plain(copy, "Maze2");
    EXPECT_EQ(second[TD_RIDE_TYPE + 1], 0);
    EXPECT_EQ(second[TD_V0_TRACK_MAIN], 0);
    for (size_t i = 0; i < TRACK_DESIGN_BYTES; ++i)
        ASSERT_EQ(first[i], second[i]) << "byte " << i;

    // Without its exit the maze cannot be captured.
    Ride& r = *ride_get_used(maze);
    // Only the ride's record is changed; the exit itself still stands on the map. The save has to
    // go by the record, and must leave no file behind when it refuses.
    r.m_Exits[0] = RIDE_TILE_NONE;
    track_design_set_source_ride(maze);
    uint8_t result[TRACK_DESIGN_RESULT_BYTES] = {};
    track_design_save(result, 0, "NoExit");
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(track_design_file_exists("NoExit"), 0);
}

TEST_F(TrackDesignSave, UntestedUnratedOrFarRidesAreRefused) {
    TestParkBuilder builder(m_Resources.Path());
    const int ride = BuildRide(builder);
    track_design_set_source_ride(ride);
    Ride& r = *ride_get_used(ride);
    uint8_t result[TRACK_DESIGN_RESULT_BYTES];
    char expected[256];
    // The message expected is the general "can't save" text joined with the reason.
    format_two_strings(TEXT_CANT_SAVE_DESIGN, TEXT_DESIGN_NOT_CAPTURED, expected, sizeof expected);

    r.m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TESTED);
    track_design_save(result, 0, "Untested");
    EXPECT_EQ(result[0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(result + 1), expected);
    r.m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
    r.m_Excitement = RIDE_RATING_NONE;
    track_design_save(result, 0, "Unrated");
    EXPECT_EQ(result[0], 0);
    // The ride is tested and rated again, so the name with its path separator is the only thing
    // left to refuse.
    r.m_Excitement = 500;
    track_design_save(result, 0, "../Escape");
    EXPECT_EQ(result[0], 0);

    // The entrance's height from the origin: one step down is stored as 0x80; 128 steps fail.
    struct Case {
        int m_Base;
        bool m_Saved;
        uint8_t m_Stored;
    };
    // Upward steps go up to 127. As a byte, 128 would be 0x80, which already means one step down,
    // so that case has to fail.
    const Case cases[] = {
        {TEST_PARK_LAND + 16, true, 16}, {TEST_PARK_LAND - 1, true, 0x80}, {TEST_PARK_LAND + 128, false, 0}};
    // The tile is packed in 16 bits, x in the low byte and y in the high byte.
    const uint16_t tile = ride_get_entrance(r, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Base);
        // With no exits the entrance is the sole entry, so its height is the first byte of the
        // list. Unlike a maze, a tracked ride can be captured this way.
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            r.m_Exits[s] = RIDE_TILE_NONE;
        for (TileElement* e = map_get_first_element_at((tile & 0xFF) * 32, (tile >> 8) * 32); e;
             e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE)
                tile_element_set_base(e, c.m_Base);
        const uint8_t height = r.m_StationHeights[0];
        // The station's height moves along with the entrance element so that the two agree during
        // the capture, and is put back before the next case.
        r.m_StationHeights[0] = uint8_t(c.m_Base);
        const int captured = track_design_capture(ride);
        r.m_StationHeights[0] = height;
        EXPECT_EQ(captured, c.m_Saved ? 1 : 0);
        if (!c.m_Saved)
            continue;
        TrackDesignLists lists;
        ASSERT_TRUE(track_design_find_lists(&lists));
        EXPECT_EQ(g_TrackDesign[lists.m_Entrances], c.m_Stored);
    }
}

TEST_F(TrackDesignSave, SceneryFarFromTheOriginFailsTheSave) {
    TestParkBuilder builder(m_Resources.Path());
    const int ride = BuildRide(builder);
    track_design_scenery_select_begin(ride);
    // Writes a selection entry directly into its store inside g_TrackDesign, because no real
    // scenery stands this far away. Bytes 16 and 17 are the tile and byte 18 the height; the end
    // mark follows the entry.
    uint8_t* entry = g_TrackDesign + TRACK_DESIGN_SELECTION_STORE;
    std::memset(entry, 0, TRACK_DESIGN_SCENERY_BYTES);
    entry[0] = OBJECT_TYPE_SMALL_SCENERY;
    entry[16] = uint8_t(TEST_PARK_STATION_X + 128);
    entry[17] = uint8_t(TEST_PARK_STATION_Y);
    entry[18] = TEST_PARK_LAND;
    entry[TRACK_DESIGN_SCENERY_BYTES] = TRACK_DESIGN_LIST_END;
    track_design_scenery_select_end();
    uint8_t result[TRACK_DESIGN_RESULT_BYTES];
    track_design_save(result, 1, "Far");
    EXPECT_EQ(result[0], 0);
    // 127 tiles is the furthest offset that fits, against 128 just before. Only x is changed, so
    // the failed save must have left the rest of the selection in place.
    entry[16] = uint8_t(TEST_PARK_STATION_X + 127);
    track_design_save(result, 1, "Near");
    EXPECT_EQ(result[0], 1);
}

TEST_F(TrackDesignSave, RenameAndDeleteKeepToUserDesigns) {
    TestParkBuilder builder(m_Resources.Path());
    const int ride = BuildRide(builder);
    save_plain(ride, "One");
    save_plain(ride, "Two");
    ASSERT_EQ(track_design_list_user(), 2);
    // Each refusal has its own code: -3 for a name that cannot be used, -2 for an index outside
    // the list, -1 for a name already taken.
    EXPECT_EQ(track_design_rename(0, ""), -3);
    EXPECT_EQ(track_design_rename(0, "a/b"), -3);
    EXPECT_EQ(track_design_rename(5, "Three"), -2);
    EXPECT_EQ(track_design_rename(0, "Two"), -1);
    EXPECT_EQ(track_design_file_exists("One"), 2);
    EXPECT_EQ(track_design_rename(0, "Three"), 0);
    EXPECT_EQ(track_design_file_exists("One"), 0);
    EXPECT_EQ(track_design_file_exists("Three"), 2);
    // The list is read again after the rename. "Three" is still at index 0, so the delete below
    // removes that one and "Two" remains.
    ASSERT_EQ(track_design_list_user(), 2);
    EXPECT_EQ(track_design_delete(9), -1);
    EXPECT_EQ(track_design_delete(0), 0);
    EXPECT_EQ(track_design_file_exists("Three"), 0);
    EXPECT_EQ(track_design_list_user(), 1);
}

// The rename never replaces: a file of the new name that the check does not see (here an
// empty one) stays, and a rename that fails is reported, both files as they were.
TEST_F(TrackDesignSave, ARenameThatCannotHappenReplacesNothingAndSaysSo) {
    TestParkBuilder builder(m_Resources.Path());
    const int ride = BuildRide(builder);
    save_plain(ride, "One");
    save_plain(ride, "Two");
    ASSERT_EQ(track_design_list_user(), 2);
    const std::string one = read_file(m_Documents.File("One.td6"));
    ASSERT_TRUE(m_Documents.Write("Late.td6", std::string()));
    EXPECT_EQ(track_design_rename(0, "Late"), -1);
    EXPECT_EQ(read_file(m_Documents.File("One.td6")), one);
    EXPECT_EQ(read_file(m_Documents.File("Late.td6")), "");

    // The listed file went behind the list's back.
    ASSERT_TRUE(filer_delete("Two.td6", FILER_PATH_DOCUMENTS));
    // The list still has an entry at index 1, so this fails on the file and gives -1, not the -2
    // of a bad index.
    EXPECT_EQ(track_design_rename(1, "Three"), -1);
    EXPECT_EQ(track_design_file_exists("Three"), 0);
    EXPECT_EQ(track_design_rename(0, "Three"), 0);
    EXPECT_EQ(read_file(m_Documents.File("Three.td6")), one);
}

namespace {

// Counts refused track pieces; the test sets it to 0 just before measuring.
int s_ScratchTrackTries = 0;

// Every command as the executor runs it, but no track piece fits on the scratch map.
int32_t refuse_scratch_track(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                             int32_t v4, int32_t* res1, int32_t* res2) {
    // Track placed with any other flags, and every other command, goes on to the real executor.
    if (command == GAME_COMMAND_PLACE_TRACK && flags == 0x29) {
        ++s_ScratchTrackTries;
        return GAME_COMMAND_FAILURE;
    }
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}

}  // namespace

TEST_F(TrackDesignSave, AListedDesignPreviewsWithItsStatisticsEvenWithoutItsVehicle) {
    TestParkBuilder builder(m_Resources.Path());
    const int ride = BuildRide(builder);
    save_plain(ride, "Loop");
    ASSERT_EQ(track_design_list_user(), 1);
    TrackDesignPreview preview{};
    ASSERT_EQ(track_design_load_at(&preview, 0, 1, 1), 1);
    EXPECT_STREQ(preview.m_Name, "Loop");
    EXPECT_EQ(preview.m_Loaded, 1);
    EXPECT_EQ(preview.m_Rotation, 1);
    EXPECT_EQ(preview.m_Measured, 1);
    EXPECT_GT(preview.m_Cost, 0);
    // The ride was rated 512. The design keeps no more than tens, so 510 comes back.
    EXPECT_EQ(preview.m_Excitement, 510);
    // Comparing with the full mask requires both flags; a plain truth test would pass with just
    // one.
    EXPECT_EQ(preview.m_Statistics & (TRACK_DESIGN_STAT_SPEEDS | TRACK_DESIGN_STAT_LENGTH),
              TRACK_DESIGN_STAT_SPEEDS | TRACK_DESIGN_STAT_LENGTH);
    EXPECT_TRUE(preview.m_Statistics & TRACK_DESIGN_STAT_FOOTPRINT);
    EXPECT_EQ(preview.m_VehicleMissing, 0);
    EXPECT_EQ(track_design_load_at(&preview, 1, 0, 1), 0);

    // Copied out of the slot, as the unload that takes this header also empties the slot.
    const ObjectHeader car = *plugin_slot_header(OBJECT_TYPE_RIDE, builder.Park().m_CarSlot);
    ASSERT_EQ(plugin_unload(car), 1);
    ASSERT_EQ(track_design_load_at(&preview, 0, 0, 0), 1);
    EXPECT_EQ(preview.m_Measured, 1);
    EXPECT_EQ(preview.m_VehicleMissing, 1);

    // A design that fits at none of the sixteen heights is not measured.
    s_ScratchTrackTries = 0;
    // From here to the end of the test, commands go through refuse_scratch_track.
    GameCommandIssuerGuard refuse(refuse_scratch_track);
    EXPECT_EQ(track_design_measure(), 0);
    // Each height is given up at its first refused piece. Trying further pieces of this 22-piece
    // ride would push the count past 16.
    EXPECT_EQ(s_ScratchTrackTries, 16);
    // The earlier measurement gave a cost above zero, so a failed one must clear it.
    EXPECT_EQ(track_design_measure_cost(), 0);
}

TEST_F(TrackDesignSave, AMazePreviewShowsNoSpeedsOrLength) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Objects());
    ASSERT_TRUE(builder.SetUpObjects());
    ASSERT_TRUE(builder.Land());
    const int maze = build_maze(80, 80);
    // Rate also gives the maze a speed, a ride length and drops, so the flags missing below are
    // due to its being a maze and not to empty figures.
    Rate(maze);
    save_plain(maze, "Maze");
    ASSERT_EQ(track_design_list_user(), 1);
    TrackDesignPreview preview{};
    ASSERT_EQ(track_design_load_at(&preview, 0, 0, 1), 1);
    EXPECT_EQ(preview.m_Measured, 1);
    EXPECT_EQ(preview.m_Statistics & (TRACK_DESIGN_STAT_SPEEDS | TRACK_DESIGN_STAT_LENGTH |
                                      TRACK_DESIGN_STAT_INVERSIONS | TRACK_DESIGN_STAT_HOLES),
              0);
}
