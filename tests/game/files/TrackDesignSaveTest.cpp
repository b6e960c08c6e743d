#include "game/files/track_design_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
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

struct TrackDesignSave : TestParkTest {
    TempDir m_Documents;
    int m_TreeSlot = -1;
    int m_FootpathSlot = -1;

    void SetUp() override {
        TestParkTest::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        game_command_reset_pass_mismatches();
    }
    void TearDown() override {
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
        plugin_find_loaded(tree_header, &type, &m_TreeSlot);
        plugin_find_loaded(path_header, &type, &m_FootpathSlot);
        EXPECT_TRUE(builder.Land());
        EXPECT_TRUE(builder.Paths());
        EXPECT_TRUE(builder.Ride());
        const int ride = builder.Park().m_Ride;
        Rate(ride);
        EXPECT_NE(Tree(TEST_PARK_STATION_X + 1, TEST_PARK_SIDE_Y), nullptr);
        return ride;
    }

    TileElement* Tree(int tx, int ty) {
        if (!TreeAt(tx, ty))
            game_command_issue(GAME_COMMAND_PLACE_SMALL_SCENERY, tx * 32, ty * 32, GAME_COMMAND_FLAG_APPLY,
                               TEST_PARK_LAND * 8, m_TreeSlot, 0, 0);
        return TreeAt(tx, ty);
    }
    static TileElement* TreeAt(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY)
                return e;
        return nullptr;
    }

    static void Rate(int ride, const Ride* like = nullptr) {
        Ride& r = *ride_get_used(ride);
        r.m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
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
        track_design_scenery_select_begin(ride);
        TrackDesignScenerySelectPick pick;
        pick.m_Found = true;
        pick.m_Kind = TRACK_DESIGN_PICK_SMALL_SCENERY;
        pick.m_X = tx * 32;
        pick.m_Y = ty * 32;
        pick.m_Element = TreeAt(tx, ty);
        uint8_t result[TRACK_DESIGN_RESULT_BYTES] = {};
        track_design_scenery_toggle(result, pick);
        EXPECT_EQ(result[0], 1);
        EXPECT_EQ(track_design_scenery_count(), 1);
        track_design_scenery_select_end();
        track_design_save(result, 1, name);
        EXPECT_EQ(result[0], 1) << reinterpret_cast<const char*>(result + 1);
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
    EXPECT_EQ((lists.m_Entrances - 1 - lists.m_Pieces) / TRACK_DESIGN_PIECE_BYTES, 22u);
    EXPECT_EQ((lists.m_Scenery - lists.m_Entrances) / TRACK_DESIGN_ENTRANCE_BYTES, 2u);
    EXPECT_EQ((lists.m_SceneryEnd - lists.m_Scenery) / TRACK_DESIGN_SCENERY_BYTES, 1u);
    EXPECT_NE(g_TrackDesign[TD_FOOTPRINT_X], TRACK_DESIGN_FOOTPRINT_NONE);

    // Measuring on the scratch map leaves the park as it was.
    std::vector<uint8_t> state(sizeof(GameState));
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
    Rate(copy, ride_get_used(ride));
    const int dx = s_CopyX - TEST_PARK_STATION_X;
    const int dy = s_CopyY - TEST_PARK_STATION_Y;
    ASSERT_NE(TreeAt(TEST_PARK_STATION_X + 1 + dx, TEST_PARK_SIDE_Y + dy), nullptr);
    const std::vector<uint8_t> second = SaveWithTree(copy, TEST_PARK_STATION_X + 1 + dx, TEST_PARK_SIDE_Y + dy, "Copy");
    for (size_t i = 0; i < TRACK_DESIGN_BYTES; ++i)
        ASSERT_EQ(first[i], second[i]) << "byte " << i;
}
