#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/default_park.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

// The generated objects of the build's resource folder, listed.
struct FirstPark : ObjectTestFolders {
    void SetUp() override {
        ObjectTestFolders::SetUp();
        game_state_clear();
        for (const char* name : {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob", "scgtrees.pob"})
            std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name,
                                       m_Resources.Path() + "/" + name);
        BuildList();
    }
};

// Every element's bytes, tile by tile.
std::vector<uint8_t> map_bytes() {
    std::vector<uint8_t> bytes;
    for (int row = 0; row < map_get_size(); ++row)
        for (int col = 0; col < map_get_size(); ++col)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e; e = map_next_element(e))
                bytes.insert(bytes.end(), e->m_Bytes, e->m_Bytes + sizeof(e->m_Bytes));
    return bytes;
}

}  // namespace

TEST_F(FirstPark, BuildsTheSameParkEveryTime) {
    LogCapture log;
    const bool built = default_park_build();
    for (const std::string& line : log.Lines())
        ADD_FAILURE() << line;
    ASSERT_TRUE(built);
    EXPECT_EQ(map_get_size(), DEFAULT_PARK_SIZE);
    const std::vector<uint8_t> first = map_bytes();
    game_state_clear();
    plugin_unload_all();
    ASSERT_TRUE(default_park_build());
    EXPECT_TRUE(map_bytes() == first);
}

// The lake holds water over land lower than around it; the hills and the plateau rise
// over the flat land, the hills' sides sloped; the loop, its queue and the trees stand.
TEST_F(FirstPark, HasALakeHillsAPlateauPathsAndTrees) {
    ASSERT_TRUE(default_park_build());
    const auto surface = [](int col, int row) { return map_get_surface_element_at(col * 32, row * 32); };
    const int flat = tile_element_get_base(surface(2, 45));
    const int* lake = DEFAULT_PARK_LAKE;
    for (int row = lake[1]; row <= lake[3]; ++row)
        for (int col = lake[0]; col <= lake[2]; ++col) {
            const TileElement* s = surface(col, row);
            EXPECT_LT(tile_element_get_base(s), flat) << col << "," << row;
            EXPECT_GT(surface_element_get_water_level(s) * 2, tile_element_get_base(s)) << col << "," << row;
        }
    EXPECT_GT(tile_element_get_base(surface(10, 10)), flat);
    EXPECT_GT(tile_element_get_base(surface(16, 34)), flat);
    EXPECT_GT(tile_element_get_base(surface(38, 10)), flat);
    // The paths and the trees.
    int paths = 0, trees = 0, queues = 0;
    for (int row = 0; row < map_get_size(); ++row)
        for (int col = 0; col < map_get_size(); ++col)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e; e = map_next_element(e)) {
                paths += tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH;
                queues += tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && path_element_is_queue(e);
                trees += tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY;
            }
    EXPECT_EQ(trees, DEFAULT_PARK_TREES);
    EXPECT_EQ(queues, 4);
    EXPECT_GT(paths,
              2 * (DEFAULT_PARK_LOOP[2] - DEFAULT_PARK_LOOP[0]) + 2 * (DEFAULT_PARK_LOOP[3] - DEFAULT_PARK_LOOP[1]));
    int sloped = 0;
    for (int d = -6; d <= 6; ++d)
        sloped += surface_element_get_slope(surface(10 + d, 10)) != 0;
    EXPECT_GT(sloped, 2);
}
