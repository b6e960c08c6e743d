#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/default_park.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"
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

// The park drawn from the generated art: the sprite data of the build's resource folder.
struct FirstParkRender : FirstPark {
    void SetUp() override {
        cGame_Utils_Memory::Create();
        FirstPark::SetUp();
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        ASSERT_TRUE(default_park_build());
    }
    void TearDown() override {
        views_clear_dirty();
        FirstPark::TearDown();
        cGame_Utils_Memory::Destroy();
    }
    // A 1024 x 768 view centred on the park at `rotation` and `zoom`, every strip dirty.
    std::vector<uint8_t> Render(int rotation, int zoom, int32_t* left, int32_t* top) {
        constexpr int W = 1024, H = 768;
        std::vector<uint8_t> pixels(size_t(W) * H, OUTSIDE);
        const int mid = map_get_size() * 16;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, uint8_t(rotation));
        *left = sx - (W << zoom) / 2;
        *top = sy - (H << zoom) / 2;
        const DrawingTarget target{pixels.data(),       int16_t(*left), int16_t(*top), uint16_t(W << zoom),
                                   uint16_t(H << zoom), uint16_t(W),    uint16_t(zoom)};
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, uint32_t(rotation), 0);
        return pixels;
    }
    static constexpr int VIEW = 1;
    static constexpr uint8_t OUTSIDE = 10;
    std::vector<uint8_t> m_SpriteData;
};

// Counts the adds that name an image with nothing to draw.
int s_EmptyAdds = 0;
void count_empty(void*, const PaintObservedAdd& a) {
    const uint32_t index = a.m_Image & 0x7FFFF;
    const SpriteEntry* e = sprite_table_get(index);
    if (e == nullptr || e->m_Width == 0 || e->m_Height == 0)
        ++s_EmptyAdds;
}
void ignore_attach(void*, uint32_t, int16_t, int16_t) {}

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

// At every rotation and at zoom 0 and 2: each add names a drawn image, the lake shows
// water at the middle of its inner tiles (all in view from afar), and a second render
// gives the same bytes.
TEST_F(FirstParkRender, DrawsEveryImageAndShowsTheLake) {
    const PaintObserver observer{count_empty, ignore_attach, nullptr};
    const int* lake = DEFAULT_PARK_LAKE;
    for (int zoom : {0, 2})
        for (int rotation = 0; rotation < 4; ++rotation) {
            SCOPED_TRACE(std::to_string(rotation) + " zoom " + std::to_string(zoom));
            s_EmptyAdds = 0;
            paint_session_set_observer(&observer);
            int32_t left = 0, top = 0;
            const std::vector<uint8_t> pixels = Render(rotation, zoom, &left, &top);
            paint_session_set_observer(nullptr);
            EXPECT_EQ(s_EmptyAdds, 0);
            int seen = 0;
            for (int row = lake[1] + 2; row <= lake[3] - 2; ++row)
                for (int col = lake[0] + 2; col <= lake[2] - 2; ++col) {
                    const TileElement* s = map_get_surface_element_at(col * 32, row * 32);
                    int32_t sx = 0, sy = 0;
                    paint_world_to_screen(uint16_t(col * 32 + 16), uint16_t(row * 32 + 16),
                                          uint16_t(surface_element_get_water_level(s) * 16), &sx, &sy,
                                          uint8_t(rotation));
                    const int x = (sx - left) >> zoom, y = (sy - top) >> zoom;
                    if (x < 0 || y < 0 || x >= 1024 || y >= 768)
                        continue;  // close up, the view holds only the park's middle
                    ++seen;
                    const uint8_t v = pixels[size_t(y) * 1024 + size_t(x)];
                    EXPECT_TRUE((v >= 190 && v <= 201) || (v >= 230 && v <= 239))
                        << col << "," << row << ": " << int(v);
                }
            if (zoom == 2) {
                EXPECT_EQ(seen, (lake[2] - lake[0] - 3) * (lake[3] - lake[1] - 3));
            }
            int32_t l2 = 0, t2 = 0;
            EXPECT_TRUE(Render(rotation, zoom, &l2, &t2) == pixels);
        }
}
