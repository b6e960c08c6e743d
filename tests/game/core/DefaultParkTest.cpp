#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/default_park.h"
#include "game/core/editor_map_tools.h"
#include "game/core/game_memory.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/research.h"
#include "game/map/research_types.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"
#include "game/rides/research_texts.h"
#include "game/rides/research_texts_types.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

// The generated objects of the build's resource folder, listed.
struct FirstPark : ObjectTestFolders {
    void SetUp() override {
        ObjectTestFolders::SetUp();
        game_state_clear();
        for (const char* name : DENSE_PARK_OBJECT_FILES)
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
    std::vector<uint8_t> Render(int rotation, int zoom, int32_t* left, int32_t* top, uint16_t paint_flags = 0) {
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
        game_view_render(target, VIEW, uint32_t(rotation), paint_flags);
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

// A convex outline on the view's bitmap: the hull of projected world points.
struct Outline {
    std::vector<std::pair<double, double>> m_Points;  // counter-clockwise on screen

    // Distance of (x, y) inside the outline (negative outside).
    double Inside(double x, double y) const {
        double d = 1e9;
        for (size_t i = 0; i < m_Points.size(); ++i) {
            const auto& a = m_Points[i];
            const auto& b = m_Points[(i + 1) % m_Points.size()];
            const double ex = b.first - a.first, ey = b.second - a.second;
            d = std::min(d, (ex * (y - a.second) - ey * (x - a.first)) / std::hypot(ex, ey));
        }
        return d;
    }
};

// The hull of the map's square (its edge ring left out when `inner`) between heights z0
// and z1, on the bitmap of a view at (left, top), `rotation` and `zoom`.
Outline map_outline(bool inner, int z0, int z1, int rotation, int zoom, int32_t left, int32_t top) {
    std::vector<std::pair<double, double>> points;
    const int near = inner ? 32 : 0;
    const int edge = (map_get_size() - (inner ? 1 : 0)) * 32;
    for (int z : {z0, z1})
        for (int corner = 0; corner < 4; ++corner) {
            int32_t sx = 0, sy = 0;
            paint_world_to_screen(uint16_t(corner & 1 ? edge : near), uint16_t(corner & 2 ? edge : near), uint16_t(z),
                                  &sx, &sy, uint8_t(rotation));
            points.emplace_back(double(sx - left) / (1 << zoom), double(sy - top) / (1 << zoom));
        }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto cross = [](const auto& o, const auto& a, const auto& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    Outline hull;
    std::vector<std::pair<double, double>>& h = hull.m_Points;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = h.size();
        for (size_t k = 0; k < points.size(); ++k) {
            const auto& p = pass == 0 ? points[k] : points[points.size() - 1 - k];
            while (h.size() >= start + 2 && cross(h[h.size() - 2], h.back(), p) <= 0)
                h.pop_back();
            h.push_back(p);
        }
        h.pop_back();
    }
    return hull;
}

// The lowest land inside the edge ring (which is not drawn) and the highest top of
// anything on the map, in height units.
void map_heights(int* lowest, int* highest) {
    *lowest = 255 * 8;
    *highest = 0;
    for (int row = 0; row < map_get_size(); ++row)
        for (int col = 0; col < map_get_size(); ++col)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e; e = map_next_element(e)) {
                const bool ring = row == 0 || col == 0 || row == map_get_size() - 1 || col == map_get_size() - 1;
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE && !ring)
                    *lowest = std::min(*lowest, tile_element_get_base(e) * 8);
                *highest = std::max(*highest, tile_element_get_clearance(e) * 8);
            }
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

// The parks shrink the new map in one go, where the editor shrinks it a tile at a time:
// both end in the same game state, byte for byte.
TEST_F(FirstPark, OneResizeEndsWhereShrinkingTileByTileEnds) {
    for (int size : {DEFAULT_PARK_SIZE, DENSE_PARK_SIZE, 149}) {
        SCOPED_TRACE(size);
        game_state_clear();
        map_init();
        while (map_get_size() > size)
            editor_change_map_size(-1);
        const auto* state = reinterpret_cast<const uint8_t*>(&g_GameState);
        const std::vector<uint8_t> stepwise(state, state + sizeof(GameState));
        game_state_clear();
        map_init();
        ASSERT_TRUE(map_shrink_to(size));
        EXPECT_EQ(map_get_size(), size);
        EXPECT_TRUE(std::vector<uint8_t>(state, state + sizeof(GameState)) == stepwise);
    }
    EXPECT_FALSE(map_shrink_to(map_get_size() + 1));
    EXPECT_FALSE(map_shrink_to(0));
}

// The title park is kept as a snapshot of the park state and restored from it: every
// tile keeps its elements, though the park was built by commands in no tile order.
TEST_F(FirstPark, ComesBackWholeFromTheFrontEndSnapshot) {
    cGame_Utils_Memory::Create();
    ASSERT_TRUE(default_park_build());
    const std::vector<uint8_t> built = map_bytes();
    ASSERT_TRUE(game_front_end_snapshot());
    EXPECT_TRUE(game_front_end_restore());
    EXPECT_TRUE(map_bytes() == built);
    game_front_end_free_snapshot();
    cGame_Utils_Memory::Destroy();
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
    // The raised stretch stands over sloped land, its ramps on the flat land.
    for (int k = 0; k < 4; ++k) {
        const TileElement* s = surface(DEFAULT_PARK_BRIDGE[0] + k, DEFAULT_PARK_BRIDGE[1]);
        const bool level = k == 1 || k == 2;
        EXPECT_EQ(surface_element_get_slope(s) != 0, level) << k;
        EXPECT_EQ(tile_element_get_base(s), level ? flat - 2 : flat) << k;
    }
    int sloped = 0;
    for (int d = -6; d <= 6; ++d)
        sloped += surface_element_get_slope(surface(10 + d, 10)) != 0;
    EXPECT_GT(sloped, 2);
}

// The park researches nothing, and says so: the invention list is the empty one and nothing was
// invented last (the list map_init left held 500 entries of scenery group 0 without markers, and
// the ride selector named that group as the last invention). Its trees stay offered.
TEST_F(FirstPark, ResearchesNothingAndHasInventedNothing) {
    ASSERT_TRUE(default_park_build());
    EXPECT_EQ(research_list_item(0), RESEARCH_ITEM_DIVIDER);
    EXPECT_EQ(research_list_item(1), RESEARCH_ITEM_END_OF_RESEARCH);
    EXPECT_EQ(research_list_item(2), RESEARCH_ITEM_END_OF_LIST);
    research_update_remaining_categories();
    EXPECT_EQ(research_remaining_categories(), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Research.m_LastInventedItem, -1);
    ResearchStatusTexts texts{};
    research_get_status_texts(&texts);
    EXPECT_EQ(texts.m_LastKind, RESEARCH_LAST_NONE);
    int trees = 0;
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_SMALL_SCENERY]; ++slot)
        if (plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, slot) != nullptr) {
            ++trees;
            EXPECT_TRUE(research_scenery_item_is_invented(uint16_t(SCENERY_ITEM_SMALL | slot))) << slot;
        }
    EXPECT_EQ(trees, 3);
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

// A render of the park, and where its background shows: the background's colour there, and
// colour 0 in the same render under the paint flag that draws no sprites and the other
// background (the park has no guests: it changes nothing else, as Check below holds). The
// art draws with the background's colour too: the darkest shade of its grey is the colour of
// the ticket windows of the gate.
struct ParkFrame {
    std::vector<uint8_t> m_Pixels;
    std::vector<uint8_t> m_Other;

    bool Background(size_t i) const { return m_Pixels[i] == FirstParkRender::OUTSIDE && m_Other[i] == 0; }
    void Check() const {
        size_t differ = 0;
        for (size_t i = 0; i < m_Pixels.size(); ++i)
            differ += m_Pixels[i] != m_Other[i] && !Background(i);
        EXPECT_EQ(differ, 0u) << "pixels the other background changed besides its own";
    }
};

// Each render of the park at every rotation and at zoom 0 and 2, passed to `check` with
// the outlines of the map's ground at its lowest land and of the map's volume (from the
// floor, where the edge faces end, to the highest top).
template <typename Check>
void for_each_render(FirstParkRender& t, Check check, std::initializer_list<int> zooms = {0, 2}) {
    int lowest = 0, highest = 0;
    map_heights(&lowest, &highest);
    for (int zoom : zooms)
        for (int rotation = 0; rotation < 4; ++rotation) {
            SCOPED_TRACE(std::to_string(rotation) + " zoom " + std::to_string(zoom));
            int32_t left = 0, top = 0;
            ParkFrame frame;
            frame.m_Pixels = t.Render(rotation, zoom, &left, &top);
            frame.m_Other = t.Render(rotation, zoom, &left, &top, PAINT_FLAG_NO_SPRITES);
            frame.Check();
            check(frame, map_outline(true, lowest, lowest, rotation, zoom, left, top),
                  map_outline(false, 0, highest, rotation, zoom, left, top));
        }
}

// No background shows through a hole in the ground.
void expect_no_hole(const ParkFrame& frame, const Outline& ground, const Outline&) {
    int holes = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (frame.Background(size_t(y) * 1024 + size_t(x)) && ground.Inside(x + 0.5, y + 0.5) >= 2.0 &&
                ++holes <= 5)
                ADD_FAILURE() << "hole at " << x << "," << y;
    EXPECT_EQ(holes, 0);
}

TEST_F(FirstParkRender, CoversTheGroundCloseUp) { for_each_render(*this, expect_no_hole, {0}); }

TEST_F(FirstParkRender, CoversTheGroundFromAfar) { for_each_render(*this, expect_no_hole, {2}); }

// Nothing is drawn outside the map's volume.
TEST_F(FirstParkRender, DrawsNothingOutsideTheMap) {
    for_each_render(*this, [](const ParkFrame& frame, const Outline&, const Outline& volume) {
        int strays = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                const size_t i = size_t(y) * 1024 + size_t(x);
                if (!frame.Background(i) && volume.Inside(x + 0.5, y + 0.5) < -2.0 && ++strays <= 5)
                    ADD_FAILURE() << "drawn outside the map at " << x << "," << y << ": " << int(frame.m_Pixels[i]);
            }
        EXPECT_EQ(strays, 0);
    });
}

// The measuring park: its size, and paths and trees each on some third of its tiles.
TEST_F(FirstPark, DenseParkHoldsPathsAndTrees) {
    ASSERT_TRUE(dense_park_build());
    EXPECT_EQ(map_get_size(), DENSE_PARK_SIZE);
    int paths = 0, trees = 0, water = 0;
    for (int row = 0; row < map_get_size(); ++row)
        for (int col = 0; col < map_get_size(); ++col)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e; e = map_next_element(e)) {
                paths += tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH;
                trees += tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY;
                water += tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE && surface_element_get_water_level(e);
            }
    const int tiles = DENSE_PARK_SIZE * DENSE_PARK_SIZE;
    EXPECT_GT(paths, tiles / 5);
    EXPECT_GT(trees, tiles / 5);
    EXPECT_GT(water, 0);
}
