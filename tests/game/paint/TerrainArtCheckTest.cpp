// The build's land and water as the game shows it: a field of every surface style the
// terraform tool offers (each a patch with a hill in it), grass of every length, a lake with
// sloped banks, ponds with straight banks, and blocks raised with each edge style, drawn with
// the build's sprite data through the screenshot path's renderer at two rotations and, for the
// lake, two palette clocks (terrain_art_check_<styles or field>_<rotation>.png,
// terrain_art_check_water.png, terrain_art_check_sets.png and
// terrain_art_check_ponds_<zoom>_<rotation>.png beside the test binary). No pixel of the field
// is left undrawn, and the lake alone moves with the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/game_tick.h"
#include "game/core/screenshot.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "platform/host/PngFile.h"
#include "tests/support/PhotoEngine.h"

namespace {

constexpr int LAND = 14;  // base height of the field
constexpr int FIELD_X = 40, FIELD_Y = 40;
constexpr int FIELD = 48;  // tiles each way
constexpr int PATCH = 6;   // tiles of one style, a hill in the middle
constexpr int LAKE_X = FIELD_X + 2, LAKE_Y = FIELD_Y + 26;
constexpr int LAKE_W = 10, LAKE_H = 6;
constexpr int POND_X = FIELD_X + 1, POND_Y = FIELD_Y + 36;  // dug a land step into the grass
constexpr int POND = 4;
constexpr int POND_STEP = 6;                              // the ponds of the four edge styles side by side along x
constexpr int EDGE_STYLES = 4;                            // earth, stone, planks, bricks
constexpr int DEEP_X = POND_X + POND_STEP * EDGE_STYLES;  // then ponds three land steps deep
constexpr int DEEP = 3;
constexpr int WIDTH = 1920, HEIGHT = 1088;  // whole multiples of 32, as pictures are taken

TileElement* surface_at(int x, int y) { return map_get_surface_element_at(x * 32, y * 32); }

void set_tile(int x, int y, int base, int slope, int style, int edge = 0) {
    TileElement* s = surface_at(x, y);
    tile_element_set_base(s, base);
    tile_element_set_clearance(s, base);
    surface_element_set_slope(s, slope);
    surface_element_set_style(s, style);
    surface_element_set_edge_style(s, edge);
    surface_element_set_grass(s, 0);
    surface_element_set_water_level(s, 0);
}

// A hill one land step high on the tile (cx, cy), its slopes on the eight round it.
void hill(int cx, int cy, int base, int style) {
    set_tile(cx, cy, base + 2, 0, style);
    constexpr struct {
        int m_X, m_Y, m_Slope;
    } RING[8] = {{1, 0, 12}, {-1, 0, 3}, {0, 1, 6}, {0, -1, 9}, {1, 1, 4}, {-1, -1, 1}, {1, -1, 8}, {-1, 1, 2}};
    for (const auto& r : RING)
        set_tile(cx + r.m_X, cy + r.m_Y, base, r.m_Slope, style);
}

// A pond of `edge` style beside the field's first (edge 0, laid with the field): its bed `depth`
// land steps down with straight banks, water up to the field; the grass round it in the same
// edge style. The deep ones follow the four shallow ones along x.
void lay_pond(int edge, int depth = 1) {
    for (int y = -1; y <= POND; ++y)
        for (int x = -1; x <= POND; ++x) {
            const int px = (depth > 1 ? DEEP_X : POND_X) + POND_STEP * edge + x, py = POND_Y + y;
            const bool bed = x >= 0 && y >= 0 && x < POND && y < POND;
            if (!bed && edge == 0)
                continue;
            set_tile(px, py, bed ? LAND - 2 * depth : LAND, 0, 0, edge);
            if (bed)
                surface_element_set_water_level(surface_at(px, py), LAND / 2);
        }
}

void lay_out_field() {
    for (int y = 0; y < FIELD; ++y)
        for (int x = 0; x < FIELD; ++x)
            set_tile(FIELD_X + x, FIELD_Y + y, LAND, 0, 0);
    // Fourteen styles in two rows of seven patches.
    for (int style = 0; style < 14; ++style) {
        const int px = FIELD_X + (style % 7) * PATCH, py = FIELD_Y + (style / 7) * PATCH;
        for (int y = 0; y < PATCH; ++y)
            for (int x = 0; x < PATCH; ++x)
                set_tile(px + x, py + y, LAND, 0, style);
        hill(px + 2, py + 2, LAND, style);
    }
    // Grass of each length 0-7, two rows of tiles each.
    for (int length = 0; length < 8; ++length)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 20; ++x)
                surface_element_set_grass(surface_at(FIELD_X + 22 + x, FIELD_Y + 12 + 2 * length + y), length);
    // The lake: its bed a land step down, the tiles round it sloping up to the field: a
    // corner shared with no bed tile stands at the field's height.
    for (int y = -1; y <= LAKE_H; ++y)
        for (int x = -1; x <= LAKE_W; ++x) {
            const auto raised = [&](int cx, int cy) { return cx < 0 || cy < 0 || cx > LAKE_W || cy > LAKE_H; };
            const int slope = (raised(x + 1, y + 1) ? 1 : 0) | (raised(x + 1, y) ? 2 : 0) | (raised(x, y) ? 4 : 0) |
                              (raised(x, y + 1) ? 8 : 0);
            set_tile(LAKE_X + x, LAKE_Y + y, LAND - 2, slope, (x + y) % 5 == 0 ? 1 : 0);
            surface_element_set_water_level(surface_at(LAKE_X + x, LAKE_Y + y), LAND / 2);
        }
    // A pond: its bed a land step down with straight banks, water up to the field.
    lay_pond(0);
    // Blocks three land steps high with each edge style.
    for (int edge = 0; edge < 4; ++edge)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                set_tile(FIELD_X + 24 + 5 * edge + x, FIELD_Y + 32 + y, LAND + 6, 0, edge == 0 ? 3 : 0, edge);
}

struct TerrainArtCheck : ::testing::Test, PhotoShoot {
    void SetUp() override {
        Open();
        game_state_clear();
        plugin_data_init();
        map_init();
        lay_out_field();
    }
    void TearDown() override {
        map_init();
        game_state_clear();
        Close();
    }

    // The field round tile (cx, cy) at the rotation, WIDTH x HEIGHT screen pixels at zoom 0
    // (halved at each zoom), top row first.
    std::vector<uint8_t> Shot(int rotation, int cx, int cy, int zoom = 0) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(cx * 32), uint16_t(cy * 32), uint16_t(LAND * 8), &sx, &sy, uint8_t(rotation));
        const ScreenshotArea area{int16_t(sx - WIDTH / 2), int16_t(sy - HEIGHT / 2), WIDTH, HEIGHT, uint16_t(zoom)};
        ScreenshotResult result{};
        m_Engine.m_Pixels.clear();
        take_screenshot(area, rotation, 0, SCREENSHOT_SIZE_VIEW, &result);
        EXPECT_EQ(result.m_Result, 1);
        return m_Engine.TopRowFirst(WIDTH >> zoom, HEIGHT >> zoom);
    }

    // The four ponds from tile `first_x` side by side at both zooms and the four rotations,
    // for the eye (terrain_art_check_<name>_<zoom>_<rotation>.png).
    void ShootPonds(int first_x, const std::string& name) {
        for (int zoom = 0; zoom < 2; ++zoom)
            for (int rotation = 0; rotation < 4; ++rotation) {
                const std::vector<uint8_t> all =
                    Shot(rotation, first_x + POND_STEP * EDGE_STYLES / 2, POND_Y + POND / 2, zoom);
                EXPECT_TRUE(host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/terrain_art_check_" + name + "_" +
                                                     std::to_string(zoom) + "_" + std::to_string(rotation) + ".png",
                                                 all.data(), all.size(), WIDTH >> zoom, HEIGHT >> zoom, false));
            }
    }

    // The shot round the pond at tile `px` and its far banks (the land behind the water): each
    // bank's ends on the zoom-0 screen, the upper first.
    struct FarBanks {
        std::vector<uint8_t> m_Rgba;
        int m_Left = 0, m_Top = 0, m_Zoom = 0;
        std::vector<std::array<int, 4>> m_Banks;
        // The colour at a zoom-0 screen point.
        uint32_t At(int sx, int sy) const {
            const size_t row = size_t((sy - m_Top) >> m_Zoom), col = size_t((sx - m_Left) >> m_Zoom);
            const size_t k = row * size_t(WIDTH >> m_Zoom) + col;
            return uint32_t(m_Rgba[k * 4]) << 16 | uint32_t(m_Rgba[k * 4 + 1]) << 8 | m_Rgba[k * 4 + 2];
        }
    };
    FarBanks FarBanksOf(int px, int zoom, int rotation) {
        FarBanks f;
        f.m_Zoom = zoom;
        f.m_Rgba = Shot(rotation, px + POND / 2, POND_Y + POND / 2, zoom);
        EXPECT_EQ(f.m_Rgba.size(), size_t(WIDTH >> zoom) * size_t(HEIGHT >> zoom) * 4);
        const int z = LAND * 8;
        int32_t cx = 0, cy = 0;
        paint_world_to_screen(uint16_t((px + POND / 2) * 32), uint16_t((POND_Y + POND / 2) * 32), uint16_t(z), &cx, &cy,
                              uint8_t(rotation));
        f.m_Left = cx - WIDTH / 2;
        f.m_Top = cy - HEIGHT / 2;
        const int x0 = px * 32, y0 = POND_Y * 32, x1 = x0 + POND * 32, y1 = y0 + POND * 32;
        const int banks[4][4] = {{x0, y0, x0, y1}, {x1, y0, x1, y1}, {x0, y0, x1, y0}, {x0, y1, x1, y1}};
        for (const auto& bank : banks) {
            int32_t ax = 0, ay = 0, bx = 0, by = 0;
            paint_world_to_screen(uint16_t(bank[0]), uint16_t(bank[1]), uint16_t(z), &ax, &ay, uint8_t(rotation));
            paint_world_to_screen(uint16_t(bank[2]), uint16_t(bank[3]), uint16_t(z), &bx, &by, uint8_t(rotation));
            if ((ay + by) / 2 >= cy)
                continue;  // a near bank: the land in front of the water
            if (ay > by) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            f.m_Banks.push_back({ax, ay, bx, by});
        }
        return f;
    }
};

uint32_t rgb(const std::vector<uint8_t>& rgba, size_t pixel) {
    return uint32_t(rgba[pixel * 4]) << 16 | uint32_t(rgba[pixel * 4 + 1]) << 8 | rgba[pixel * 4 + 2];
}

}  // namespace

TEST_F(TerrainArtCheck, EveryPixelOfTheFieldIsDrawnAtBothRotations) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    palette_set_default();
    palette_load_base();
    const PaletteEntry& outside = game_palette[10];
    const uint32_t outside_rgb = uint32_t(outside.m_Red) << 16 | uint32_t(outside.m_Green) << 8 | outside.m_Blue;
    // The styles' patches, and the grass, lake and cliffs beyond them.
    const struct {
        const char* m_Name;
        int m_X, m_Y;
    } views[] = {{"styles", FIELD_X + 21, FIELD_Y + 6}, {"field", FIELD_X + 22, FIELD_Y + 28}};
    for (int rotation = 0; rotation < 2; ++rotation)
        for (const auto& view : views) {
            SCOPED_TRACE(std::string(view.m_Name) + " at rotation " + std::to_string(rotation));
            const std::vector<uint8_t> rgba = Shot(rotation, view.m_X, view.m_Y);
            ASSERT_EQ(rgba.size(), size_t(WIDTH) * HEIGHT * 4);
            const std::string path = std::string(PW_TEST_BINARY_DIR) + "/terrain_art_check_" + view.m_Name + "_" +
                                     std::to_string(rotation) + ".png";
            ASSERT_TRUE(host::png_write_rgba(path, rgba.data(), rgba.size(), WIDTH, HEIGHT, false));
            // The field fills the picture: nothing of it shows the colour outside the map or black.
            size_t undrawn = 0, first = 0;
            for (size_t k = 0; k < size_t(WIDTH) * HEIGHT; ++k) {
                const uint32_t c = rgb(rgba, k);
                if (c == outside_rgb || c == 0)
                    first = undrawn++ == 0 ? k : first;
            }
            EXPECT_EQ(undrawn, 0u) << "the first at " << first % WIDTH << ", " << first / WIDTH;
        }
}

TEST_F(TerrainArtCheck, TheLakeAloneMovesWithThePaletteClock) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    palette_set_default();
    palette_load_base();
    std::vector<std::vector<uint8_t>> frames;
    for (uint32_t clock : {0u, 140u}) {
        palette_clock = clock;
        palette_update();
        frames.push_back(Shot(0, LAKE_X + LAKE_W / 2, LAKE_Y + LAKE_H / 2));
        ASSERT_EQ(frames.back().size(), size_t(WIDTH) * HEIGHT * 4);
    }
    std::vector<uint8_t> both(frames[0]);
    both.insert(both.end(), frames[1].begin(), frames[1].end());
    ASSERT_TRUE(host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/terrain_art_check_water.png", both.data(),
                                     both.size(), WIDTH, HEIGHT * 2, false));
    // The lake's middle changes; the field far from it does not.
    int32_t lx = 0, ly = 0;
    paint_world_to_screen(uint16_t((LAKE_X + LAKE_W / 2) * 32), uint16_t((LAKE_Y + LAKE_H / 2) * 32),
                          uint16_t(LAND * 8), &lx, &ly, 0);
    size_t lake_changed = 0, lake_area = 0, field_changed = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const size_t k = size_t(y) * WIDTH + size_t(x);
            const bool changed = rgb(frames[0], k) != rgb(frames[1], k);
            const int dx = x - WIDTH / 2, dy = y - HEIGHT / 2;
            if (std::abs(dx) < 96 && std::abs(dy) < 40) {
                ++lake_area;
                lake_changed += changed;
            } else if (std::abs(dy) > 200) {
                field_changed += changed;
            }
        }
    EXPECT_GT(lake_changed * 10, lake_area);
    EXPECT_EQ(field_changed, 0u);
    palette_set_default();
}

// Every ground and grass set's 19 slopes and the water shapes, laid out in rows for a
// person to look at (terrain_art_check_sets.png); every image drawn.
TEST_F(TerrainArtCheck, EveryGroundGrassAndWaterImageIsDrawn) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    palette_set_default();
    palette_load_base();
    constexpr int CELL_W = 72, CELL_H = 72, ROWS = 36 + 20 + 1;
    constexpr int W = CELL_W * 19, H = CELL_H * ROWS;
    std::vector<uint8_t> pixels(size_t(W) * H, 10);
    const DrawingTarget target{pixels.data(), 0, 0, uint16_t(W), uint16_t(H), uint16_t(W), 0};
    for (int row = 0; row < ROWS; ++row)
        for (int slope = 0; slope < 19; ++slope) {
            uint32_t image = row < 36   ? 1947 + 19 * uint32_t(row) + uint32_t(slope)
                             : row < 56 ? 2695 + 19 * uint32_t(row - 36) + uint32_t(slope)
                                        : 0;
            if (row == 56) {
                if (slope >= 10)
                    continue;
                image = slope < 5 ? (0x610013DB - 5083 + 5083 + uint32_t(slope)) : 5083 + uint32_t(slope);
            }
            const SpriteEntry* e = sprite_table_get(image & 0x7FFFF);
            ASSERT_NE(e, nullptr) << image;
            EXPECT_GT(e->m_Width, 0) << (image & 0x7FFFF);
            draw_sprite(target, image, slope * CELL_W + CELL_W / 2, row * CELL_H + 36, 0, false);
        }
    std::vector<uint8_t> rgba;
    for (uint8_t v : pixels) {
        const PaletteEntry& p = game_palette[v];
        rgba.insert(rgba.end(), {p.m_Red, p.m_Green, p.m_Blue, 255});
    }
    ASSERT_TRUE(host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/terrain_art_check_sets.png", rgba.data(),
                                     rgba.size(), W, H, false));
}

// The pond's four banks at each rotation: along every bank, just below its line on the screen,
// a shore colour (sand or earth: the rim and lip of the land in front of the water, the wet
// sand at the waterline of the land behind it), where a hard line ran straight from grass to
// water; and along its far banks the water over the submerged bank is the light cycle, the
// shallows.
TEST_F(TerrainArtCheck, APondsBanksShowAShoreOnEverySideAtEachRotation) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    palette_set_default();
    palette_load_base();
    palette_update();
    const auto colour_of = [](int v) {
        const PaletteEntry& e = game_palette[v];
        return uint32_t(e.m_Red) << 16 | uint32_t(e.m_Green) << 8 | e.m_Blue;
    };
    std::vector<uint32_t> shore, light;
    for (int shade = 0; shade < 12; ++shade)
        for (int ramp : {1, 17})  // earth, sand
            shore.push_back(colour_of(10 + 12 * ramp + shade));
    for (int v = 235; v < 240; ++v)
        light.push_back(colour_of(v));
    const auto in = [](const std::vector<uint32_t>& set, uint32_t c) {
        return std::find(set.begin(), set.end(), c) != set.end();
    };
    const int z = LAND * 8;
    const int x0 = POND_X * 32, y0 = POND_Y * 32, x1 = x0 + POND * 32, y1 = y0 + POND * 32;
    const struct {
        const char* m_Name;
        int m_X0, m_Y0, m_X1, m_Y1;
    } banks[] = {{"-x", x0, y0, x0, y1}, {"+x", x1, y0, x1, y1}, {"-y", x0, y0, x1, y0}, {"+y", x0, y1, x1, y1}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        const std::vector<uint8_t> rgba = Shot(rotation, POND_X + POND / 2, POND_Y + POND / 2);
        ASSERT_EQ(rgba.size(), size_t(WIDTH) * HEIGHT * 4);
        int32_t cx = 0, cy = 0;
        paint_world_to_screen(uint16_t((POND_X + POND / 2) * 32), uint16_t((POND_Y + POND / 2) * 32), uint16_t(z), &cx,
                              &cy, uint8_t(rotation));
        const int left = cx - WIDTH / 2, top = cy - HEIGHT / 2;
        const auto pixel = [&](int sx, int sy) { return rgb(rgba, size_t(sy - top) * WIDTH + size_t(sx - left)); };
        for (const auto& bank : banks) {
            SCOPED_TRACE(std::string(bank.m_Name) + " bank at rotation " + std::to_string(rotation));
            int32_t mx = 0, my = 0;
            paint_world_to_screen(uint16_t((bank.m_X0 + bank.m_X1) / 2), uint16_t((bank.m_Y0 + bank.m_Y1) / 2),
                                  uint16_t(z), &mx, &my, uint8_t(rotation));
            const bool far = my < cy;  // the land behind the water
            constexpr int SAMPLES = 40;
            int shored = 0, shallow = 0;
            for (int k = 0; k < SAMPLES; ++k) {
                // The bank's middle, clear of the corners.
                const float t = 0.1f + 0.8f * float(k) / float(SAMPLES - 1);
                int32_t sx = 0, sy = 0;
                paint_world_to_screen(uint16_t(bank.m_X0 + int(float(bank.m_X1 - bank.m_X0) * t)),
                                      uint16_t(bank.m_Y0 + int(float(bank.m_Y1 - bank.m_Y0) * t)), uint16_t(z), &sx,
                                      &sy, uint8_t(rotation));
                bool s = false, l = false;
                for (int dy = -1; dy <= 4; ++dy)
                    s = s || in(shore, pixel(sx, sy + dy));
                for (int dy = 0; dy <= 8; ++dy)
                    l = l || in(light, pixel(sx, sy + dy));
                shored += s;
                shallow += l;
            }
            EXPECT_GE(shored * 10, SAMPLES * 9) << shored << " of " << SAMPLES << " places show a shore";
            if (far) {
                EXPECT_GE(shallow * 10, SAMPLES * 9) << shallow << " of " << SAMPLES << " places show shallows";
            }
        }
    }
}

// The far banks of a pond of each edge style at each rotation, zoomed in and out one step: in
// nearly every column along the bank, just below its line, the wet sand the water makes of the
// bank's rim, one unbroken waterline, where stone, planks and bricks met the water with none
// and the earth's broke into dots half size; and above the line the land, where half size the
// water's edge lay over it at every step of a bank falling to the right.
TEST_F(TerrainArtCheck, APondsFarBanksShowAWaterlineOfWetSandInEveryEdgeStyleAtBothZooms) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    palette_set_default();
    palette_load_base();
    palette_update();
    const PaletteEntry& w = game_palette[10 + 12 * 17 + 5];  // sand shade 5, the wet sand
    const uint32_t wet = uint32_t(w.m_Red) << 16 | uint32_t(w.m_Green) << 8 | w.m_Blue;
    std::vector<uint32_t> water;  // both cycles
    for (int v = 230; v < 240; ++v)
        water.push_back(uint32_t(game_palette[v].m_Red) << 16 | uint32_t(game_palette[v].m_Green) << 8 |
                        game_palette[v].m_Blue);
    const auto in = [](const std::vector<uint32_t>& set, uint32_t c) {
        return std::find(set.begin(), set.end(), c) != set.end();
    };
    for (int edge = 1; edge < EDGE_STYLES; ++edge)
        lay_pond(edge);
    ShootPonds(POND_X, "ponds");
    for (int edge = 0; edge < EDGE_STYLES; ++edge)
        for (int zoom = 0; zoom < 2; ++zoom)
            for (int rotation = 0; rotation < 4; ++rotation) {
                const FarBanks f = FarBanksOf(POND_X + POND_STEP * edge, zoom, rotation);
                ASSERT_FALSE(f.m_Banks.empty());
                for (const auto& [ax, ay, bx, by] : f.m_Banks) {
                    SCOPED_TRACE(testing::Message() << "edge style " << edge << ", zoom " << zoom << ", rotation "
                                                    << rotation << ", far bank from " << ax << "," << ay);
                    // Every column of the bank's middle, clear of the corners, at the zoom's scale.
                    const int from = std::min(ax, bx), to = std::max(ax, bx), span = to - from;
                    int columns = 0, lined = 0, notched = 0;
                    for (int sx = from + span / 10; sx < to - span / 10; sx += 1 << zoom) {
                        const int sy = ay + (by - ay) * (sx - ax) / (bx - ax);
                        int found = -1;
                        for (int dy = -1; dy <= 4 && found < 0; ++dy)
                            found = f.At(sx, sy + (dy << zoom)) == wet ? dy : -1;
                        ++columns;
                        lined += found >= 0;
                        // The land behind meets the line: no water over it above the line.
                        notched += found >= 0 && in(water, f.At(sx, sy + ((found - 1) << zoom)));
                    }
                    ASSERT_GT(columns, 0);
                    EXPECT_GE(lined * 20, columns * 19) << lined << " of " << columns << " columns show wet sand";
                    EXPECT_LE(notched * 10, columns)
                        << notched << " of " << columns << " columns show water over the line";
                }
            }
}

// A pond three land steps deep of each edge style at each rotation, zoomed in and out one
// step: its far banks show the waterline at the top and, under it, faces the water shows as
// one bed, where every step's top showed a line of wet sand, a ring at each step down
// (terrain_art_check_deep_<zoom>_<rotation>.png).
TEST_F(TerrainArtCheck, ADeepPondsFarBanksShowOneWaterlineInEveryEdgeStyleAtBothZooms) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    palette_set_default();
    palette_load_base();
    palette_update();
    const PaletteEntry& w = game_palette[10 + 12 * 17 + 5];  // sand shade 5, the wet sand
    const uint32_t wet = uint32_t(w.m_Red) << 16 | uint32_t(w.m_Green) << 8 | w.m_Blue;
    for (int edge = 0; edge < EDGE_STYLES; ++edge)
        lay_pond(edge, DEEP);
    ShootPonds(DEEP_X, "deep");
    for (int edge = 0; edge < EDGE_STYLES; ++edge)
        for (int zoom = 0; zoom < 2; ++zoom)
            for (int rotation = 0; rotation < 4; ++rotation) {
                const FarBanks f = FarBanksOf(DEEP_X + POND_STEP * edge, zoom, rotation);
                ASSERT_FALSE(f.m_Banks.empty());
                for (const auto& [ax, ay, bx, by] : f.m_Banks) {
                    SCOPED_TRACE(testing::Message() << "edge style " << edge << ", zoom " << zoom << ", rotation "
                                                    << rotation << ", far bank from " << ax << "," << ay);
                    // From the pond's far corner along the bank, while the near bank lies a
                    // whole face's depth below it.
                    const int step = ax < bx ? 1 << zoom : -(1 << zoom);
                    int columns = 0, lined = 0, ringed = 0;
                    for (int sx = ax + (bx - ax) / 10; std::abs(sx - ax) * 20 < std::abs(bx - ax) * 11; sx += step) {
                        const int sy = ay + (by - ay) * (sx - ax) / (bx - ax);
                        const auto at = [&](int dy) { return f.At(sx, sy + dy); };
                        bool line = false, ring = false;
                        for (int dy = -2; dy <= 8 && !line; dy += 1 << zoom)
                            line = at(dy) == wet;
                        for (int dy = 10; dy < DEEP * 16 - 4 && !ring; dy += 1 << zoom)
                            ring = at(dy) == wet;
                        ++columns;
                        lined += line;
                        ringed += ring;
                    }
                    ASSERT_GT(columns, 0);
                    EXPECT_GE(lined * 20, columns * 19) << lined << " of " << columns << " columns show the waterline";
                    EXPECT_LE(ringed * 20, columns) << ringed << " of " << columns << " columns show wet sand deeper";
                }
            }
}
