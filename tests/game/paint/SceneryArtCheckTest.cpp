// The build's scenery as the game shows it: a park made by game commands with every scenery
// object the content generator wrote and a ride entrance and exit of every entrance style
// (SceneryParkBuilder), drawn with the build's sprite data and texts through the
// screenshot path's renderer at each view rotation. Taking each item
// away again changes the picture inside the item's projected box and nowhere round it; two
// builds give the same PNGs (scenery_art_check_<rotation>.png beside the test binary).
// Zoomed out, bare grass is no rougher than the full-size view box filtered to that size,
// and each tree keeps its share of pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/font.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/screenshot.h"
#include "game/core/scrolling_text.h"
#include "game/map/large_scenery.h"
#include "game/map/plugin.h"
#include "game/map/scenery_lists.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_table.h"
#include "hud/screens/construction/SceneryTabList.h"
#include "platform/host/PngFile.h"
#include "tests/game/paint/ScreenBox.h"
#include "tests/support/PhotoEngine.h"
#include "tests/support/SceneryParkBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr int ROTATIONS = 4;
constexpr int MARGIN = 32;          // screen pixels round the park's tiles
constexpr int HILL_REACH = 6 * 32;  // world units round the hill's top tile its slopes reach
constexpr int HILL_HEIGHT = 64;
constexpr int WINDOW = 96;          // pixels round an item's box a removal is looked for in
constexpr int CHANGED_ENOUGH = 40;  // pixels an item's removal changes (or half its box)
constexpr int BOX_SLACK = 2;        // pixels past its box a removal may change
constexpr int GRASS_X = 56;         // a tile amid bare grass
constexpr int GRASS_Y = 46;

// Where a ride entrance's sign text can land at `rotation`: the columns of its style's
// scroll path in the sign image, whose corner stands on the tile's top corner at the sign's
// height, `slack` pixels round.
ScreenBox sign_band_box(int x, int y, int z, int style, int rotation, int slack) {
    int32_t cx = 0, cy = INT32_MAX;
    for (int c = 0; c < 4; ++c) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(x + (c & 1) * 32), uint16_t(y + (c >> 1) * 32),
                              uint16_t(z + g_EntranceStyles[style].m_SignHeight), &sx, &sy, uint8_t(rotation));
        if (sy < cy) {
            cx = sx;
            cy = sy;
        }
    }
    ScreenBox box;
    const ScrollPathEntry* path = scroll_path(g_EntranceStyles[style].m_ScrollingMode);
    for (int n = 0; path != nullptr && path[n].m_Target != SCROLL_PATH_END; ++n) {
        const int target = int16_t(path[n].m_Target);
        const int row = (target + SCROLLING_TEXT_WIDTH) / SCROLLING_TEXT_WIDTH - 1;
        const int col = target - row * SCROLLING_TEXT_WIDTH;
        box.m_X0 = std::min(box.m_X0, cx + col - slack);
        box.m_X1 = std::max(box.m_X1, cx + col + 1 + slack);
        box.m_Y0 = std::min(box.m_Y0, cy + row - slack);
        box.m_Y1 = std::max(box.m_Y1, cy + row + 8 + slack);
    }
    return box;
}

// The ride of the ride entrance an item holds, or null.
Ride* entrance_ride(const SceneryParkItem& item) {
    for (const SceneryParkElement& p : item.m_Elements) {
        const TileElement* e = &p.m_Element;
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
            entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_RIDE_ENTRANCE)
            return ride_get_used(entrance_element_get_ride(e));
    }
    return nullptr;
}

// The colours of an entrance board's plate under its text: the light half of the grey ramp
// (palette entries 16-21), whatever the ride's colours.
std::set<uint32_t> plate_colours() {
    std::set<uint32_t> out;
    for (int k = 16; k <= 21; ++k) {
        const PaletteEntry& e = game_palette[k];
        out.insert(uint32_t(e.m_Red) << 16 | uint32_t(e.m_Green) << 8 | e.m_Blue);
    }
    return out;
}

// A picture of the park at one rotation, top row first.
struct Frame {
    ScreenshotArea m_Area{};
    std::vector<uint32_t> m_Pixels;
};

struct SceneryArt : TestParkTest, PhotoShoot {
    void SetUp() override {
        TestParkTest::SetUp();
        Open();
        // The game's own texts: a new sign shows its default text.
        const std::string language = read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng");
        game_text_unload_language();
        ASSERT_TRUE(load_language_file_bytes(language.data(), language.size()));
    }
    void TearDown() override {
        game_text_unload_language();
        Close();
        TestParkTest::TearDown();
    }

    // The park built afresh with the build's sprite data.
    bool Build(SceneryParkBuilder* scenery) {
        test_park_clear();
        plugin_data_init();
        if (sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()) != 1) {
            ADD_FAILURE() << sprite_data_last_error();
            return false;
        }
        palette_set_default();
        TestParkBuilder park(m_Resources.Path());
        return park.Land() && scenery->Build();
    }

    // The screen area of a box at `rotation` with `margin` pixels round it.
    static ScreenshotArea AreaOf(const ScreenBox& box, int margin) {
        return ScreenshotArea{int16_t(box.m_X0 - margin), int16_t(box.m_Y0 - margin),
                              uint16_t(box.m_X1 - box.m_X0 + 2 * margin), uint16_t(box.m_Y1 - box.m_Y0 + 2 * margin),
                              0};
    }
    // The whole park at `rotation`: every item, the lake and the hill.
    static ScreenshotArea ParkArea(const SceneryParkBuilder& scenery, int rotation) {
        ScreenBox box;
        for (const SceneryParkItem& item : scenery.Placed())
            box.AddWorld(item.m_X0, item.m_Y0, item.m_Z0, item.m_X1, item.m_Y1, item.m_Z1, rotation);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0, hx = 0, hy = 0;
        SceneryParkBuilder::Lake(&x0, &y0, &x1, &y1);
        SceneryParkBuilder::Hill(&hx, &hy);
        box.AddWorld(x0 * 32, y0 * 32, 0, x1 * 32, y1 * 32, TEST_PARK_LAND * 8, rotation);
        box.AddWorld(hx * 32 - HILL_REACH, hy * 32 - HILL_REACH, TEST_PARK_LAND * 8, hx * 32 + HILL_REACH,
                     hy * 32 + HILL_REACH, TEST_PARK_LAND * 8 + HILL_HEIGHT, rotation);
        return AreaOf(box, MARGIN);
    }

    Frame Render(const ScreenshotArea& area, int rotation) {
        Frame f;
        f.m_Area = area;
        m_Engine.m_Pixels.clear();
        EXPECT_EQ(view_render_region(f.m_Area, rotation, 0), 1);
        const int w = f.m_Area.m_Width >> area.m_Zoom, h = f.m_Area.m_Height >> area.m_Zoom;
        if (m_Engine.m_Pixels.size() != size_t(w) * size_t(h) * 4)
            return f;
        // The photo is bottom row first.
        f.m_Pixels.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &m_Engine.m_Pixels[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4];
                f.m_Pixels[size_t(y) * size_t(w) + size_t(x)] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            }
        return f;
    }

    // The frame as a PNG file beside the test binary: its bytes.
    static std::string Png(const Frame& f, int rotation) {
        std::vector<uint8_t> rgba;
        rgba.reserve(f.m_Pixels.size() * 4);
        for (uint32_t c : f.m_Pixels)
            for (uint8_t b : {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(255)})
                rgba.push_back(b);
        const std::string path =
            std::string(PW_TEST_BINARY_DIR) + "/scenery_art_check_" + std::to_string(rotation) + ".png";
        if (!host::png_write_rgba(path, rgba.data(), rgba.size(), f.m_Area.m_Width, f.m_Area.m_Height, false))
            return {};
        return read_file(path);
    }
};

}  // namespace

TEST_F(SceneryArt, TakingEachItemAwayChangesItsProjectedBoxOnlyAtEachRotation) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    SceneryParkBuilder scenery(m_Resources.Path());
    ASSERT_TRUE(Build(&scenery));
    const std::vector<SceneryParkItem>& items = scenery.Placed();
    // Every loaded object stands in the park.
    std::set<std::string> placed;
    for (const SceneryParkItem& item : items)
        placed.insert(item.m_Identifier);
    for (const std::string& id : scenery.Loaded())
        EXPECT_TRUE(placed.count(id)) << id << " is not in the park";
    // A ride entrance and a ride exit of every entrance style, each an item of its own.
    std::set<std::pair<int, int>> gates;
    for (const SceneryParkItem& item : items) {
        int held = 0;
        for (const SceneryParkElement& p : item.m_Elements) {
            const TileElement* e = &p.m_Element;
            if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE ||
                entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE)
                continue;
            ++held;
            const Ride* ride = ride_get_used(entrance_element_get_ride(e));
            ASSERT_NE(ride, nullptr) << item.m_Label;
            gates.insert({ride->m_EntranceStyle, entrance_element_get_entrance_kind(e)});
        }
        EXPECT_LE(held, 1) << item.m_Label;
    }
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style)
        for (int kind : {ENTRANCE_KIND_RIDE_ENTRANCE, ENTRANCE_KIND_RIDE_EXIT})
            EXPECT_TRUE(gates.count({style, kind}))
                << "no ride " << (kind ? "exit" : "entrance") << " of style " << style;

    // Taken away last first, so nothing an item stands on goes before it; each rotation's
    // picture round the item before and after.
    for (size_t k = items.size(); k-- > 0;) {
        const SceneryParkItem item = items[k];
        std::vector<ScreenBox> boxes(ROTATIONS);
        std::vector<Frame> before;
        for (int r = 0; r < ROTATIONS; ++r) {
            boxes[size_t(r)].AddWorld(item.m_X0, item.m_Y0, item.m_Z0, item.m_X1, item.m_Y1, item.m_Z1, r);
            // An entrance's sign board stands where the game draws its text, off the tile.
            if (const Ride* ride = entrance_ride(item)) {
                const ScreenBox sign = sign_band_box(item.m_X0, item.m_Y0, item.m_Z0, ride->m_EntranceStyle, r, 3);
                ScreenBox& b = boxes[size_t(r)];
                b = ScreenBox{std::min(b.m_X0, sign.m_X0), std::min(b.m_Y0, sign.m_Y0), std::max(b.m_X1, sign.m_X1),
                              std::max(b.m_Y1, sign.m_Y1)};
            }
            before.push_back(Render(AreaOf(boxes[size_t(r)], WINDOW), r));
            ASSERT_FALSE(before.back().m_Pixels.empty()) << item.m_Label << " at rotation " << r;
        }
        ASSERT_TRUE(scenery.Remove(k)) << item.m_Label;
        for (int r = 0; r < ROTATIONS; ++r) {
            const Frame after = Render(before[size_t(r)].m_Area, r);
            ASSERT_EQ(after.m_Pixels.size(), before[size_t(r)].m_Pixels.size());
            const ScreenBox& box = boxes[size_t(r)];
            const ScreenshotArea& a = after.m_Area;
            int inside = 0, area = 0, outside = 0, reach = 0;
            for (int y = 0; y < a.m_Height; ++y)
                for (int x = 0; x < a.m_Width; ++x) {
                    const int sx = x + a.m_Left, sy = y + a.m_Top;
                    const size_t i = size_t(y) * a.m_Width + size_t(x);
                    const bool changed = after.m_Pixels[i] != before[size_t(r)].m_Pixels[i];
                    if (box.Holds(sx, sy, 0)) {
                        ++area;
                        inside += changed;
                    } else if (changed && !box.Holds(sx, sy, BOX_SLACK)) {
                        ++outside;
                        reach = std::max({reach, box.m_X0 - sx, sx - box.m_X1 + 1, box.m_Y0 - sy, sy - box.m_Y1 + 1});
                    }
                }
            EXPECT_GE(inside, std::min(CHANGED_ENOUGH, area / 2))
                << item.m_Label << " at rotation " << r << ": " << inside << " of " << area << " pixels changed";
            EXPECT_EQ(outside, 0) << item.m_Label << " at rotation " << r << ": " << outside
                                  << " pixels changed past its box, up to " << reach << " beyond it";
        }
    }
}

// Each ride entrance's sign, closed and open, at each rotation: every pixel its text draws
// lies on its board (a pixel of its light plate in the same frame without the text).
// The frames of all styles side by side are written as entrance_signs_<state>_<rotation>.png.
TEST_F(SceneryArt, EachEntranceSignTextLiesOnItsBoardAtEachRotation) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    SceneryParkBuilder scenery(m_Resources.Path());
    ASSERT_TRUE(Build(&scenery));
    // The same frame with the sign's text and without it (no glyph of any width).
    build_font_glyph_tables();
    const std::vector<int8_t> widths(g_FontGlyphWidths, g_FontGlyphWidths + std::size(g_FontGlyphWidths));
    const std::vector<int8_t> none(widths.size(), 0);
    const auto render = [&](const ScreenshotArea& area, int r, bool text) {
        const std::vector<int8_t>& w = text ? widths : none;
        std::copy(w.begin(), w.end(), g_FontGlyphWidths);
        scrolling_text_invalidate_all();
        return Render(area, r);
    };
    constexpr int W = 176, H = 150;
    std::set<int> styles;
    for (const bool open : {false, true})
        for (int r = 0; r < ROTATIONS; ++r) {
            std::vector<uint8_t> strip;
            int shown = 0;
            std::vector<Frame> frames;
            for (const SceneryParkItem& item : scenery.Placed()) {
                Ride* ride = entrance_ride(item);
                if (ride == nullptr)
                    continue;
                styles.insert(ride->m_EntranceStyle);
                ride->m_Status = open ? RIDE_STATUS_OPEN : RIDE_STATUS_CLOSED;
                SCOPED_TRACE(testing::Message() << item.m_Label << (open ? " open" : " closed") << ", rotation " << r);
                // Other signs in the frame are not this one's.
                const ScreenBox band = sign_band_box(item.m_X0, item.m_Y0, item.m_Z0, ride->m_EntranceStyle, r, 3);
                const ScreenshotArea area{int16_t(band.m_X0 - 72), int16_t(band.m_Y0 - 50), W, H, 0};
                const Frame bare = render(area, r, false), signed_ = render(area, r, true);
                ASSERT_EQ(bare.m_Pixels.size(), size_t(W) * H);
                ASSERT_EQ(signed_.m_Pixels.size(), bare.m_Pixels.size());
                const std::set<uint32_t> board = plate_colours();
                int text = 0, off = 0;
                for (size_t i = 0; i < bare.m_Pixels.size(); ++i) {
                    const int x = area.m_Left + int(i % W), y = area.m_Top + int(i / W);
                    if (bare.m_Pixels[i] == signed_.m_Pixels[i] || !band.Holds(x, y, 0))
                        continue;
                    ++text;
                    off += board.count(bare.m_Pixels[i]) == 0;
                }
                EXPECT_GT(text, 20) << "the sign shows no text";
                EXPECT_EQ(off, 0) << off << " of the text's " << text << " pixels lie off its board";
                frames.push_back(signed_);
                ++shown;
            }
            ASSERT_GT(shown, 0);
            // The styles side by side, a dark column between them.
            const int width = shown * (W + 2);
            strip.assign(size_t(width) * H * 4, 0);
            for (int k = 0; k < shown; ++k)
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const uint32_t c = frames[size_t(k)].m_Pixels[size_t(y) * W + size_t(x)];
                        uint8_t* out = &strip[(size_t(y) * size_t(width) + size_t(k * (W + 2) + x)) * 4];
                        out[0] = uint8_t(c >> 16);
                        out[1] = uint8_t(c >> 8);
                        out[2] = uint8_t(c);
                        out[3] = 255;
                    }
            const std::string path = std::string(PW_TEST_BINARY_DIR) + "/entrance_signs_" +
                                     (open ? "open_" : "closed_") + std::to_string(r) + ".png";
            EXPECT_TRUE(host::png_write_rgba(path, strip.data(), strip.size(), width, H, false));
        }
    EXPECT_EQ(styles.size(), size_t(ENTRANCE_STYLE_COUNT));
}

TEST_F(SceneryArt, TwoBuildsGiveTheSamePictureAtEachRotation) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        SceneryParkBuilder scenery(m_Resources.Path());
        ASSERT_TRUE(Build(&scenery));
        for (int r = 0; r < ROTATIONS; ++r) {
            const std::string png = Png(Render(ParkArea(scenery, r), r), r);
            ASSERT_FALSE(png.empty()) << "rotation " << r;
            if (run == 0)
                first.push_back(png);
            else
                EXPECT_TRUE(png == first[size_t(r)]) << "two builds, two pictures at rotation " << r;
        }
    }
}

namespace {

constexpr int ZOOMS = 4;
constexpr int ZOOM_GRID = 1 << (ZOOMS - 1);  // areas on the most zoomed-out pixel grid

// An area of whole pixels at every zoom: its edges on the zoom-3 grid.
ScreenshotArea zoomable(const ScreenshotArea& a, uint16_t zoom) {
    const int x0 = int(a.m_Left) & ~(ZOOM_GRID - 1), y0 = int(a.m_Top) & ~(ZOOM_GRID - 1);
    const int x1 = (int(a.m_Left) + a.m_Width + ZOOM_GRID - 1) & ~(ZOOM_GRID - 1);
    const int y1 = (int(a.m_Top) + a.m_Height + ZOOM_GRID - 1) & ~(ZOOM_GRID - 1);
    return ScreenshotArea{int16_t(x0), int16_t(y0), uint16_t(x1 - x0), uint16_t(y1 - y0), zoom};
}

// Luma relative to white (0-1), as the eye weighs the colours.
double luminance(uint32_t rgb) {
    return (299.0 * double((rgb >> 16) & 255) + 587.0 * double((rgb >> 8) & 255) + 114.0 * double(rgb & 255)) /
           (255.0 * 1000.0);
}

// The mean luminance step between horizontal neighbours of a w x h picture.
double mean_step(const std::vector<double>& l, int w, int h) {
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x + 1 < w; ++x)
            sum += std::fabs(l[size_t(y) * size_t(w) + size_t(x) + 1] - l[size_t(y) * size_t(w) + size_t(x)]);
    return sum / double(h * (w - 1));
}

}  // namespace

TEST_F(SceneryArt, ZoomedOutGrassIsNoRougherThanItsReductionAndTreesKeepTheirShare) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    SceneryParkBuilder scenery(m_Resources.Path());
    ASSERT_TRUE(Build(&scenery));
    // Bare grass: the middle of a block of tiles nothing stands on.
    int32_t cx = 0, cy = 0;
    paint_world_to_screen(uint16_t(GRASS_X * 32), uint16_t(GRASS_Y * 32), uint16_t(TEST_PARK_LAND * 8), &cx, &cy, 0);
    const ScreenshotArea grass = zoomable(ScreenshotArea{int16_t(cx - 128), int16_t(cy - 64), 256, 128, 0}, 0);
    const Frame full = Render(grass, 0);
    ASSERT_FALSE(full.m_Pixels.empty());
    for (int z = 1; z < ZOOMS; ++z) {
        SCOPED_TRACE(testing::Message() << "zoom " << z);
        const int n = 1 << z, w = grass.m_Width >> z, h = grass.m_Height >> z;
        ScreenshotArea zoomed = grass;
        zoomed.m_Zoom = uint16_t(z);
        const Frame out = Render(zoomed, 0);
        ASSERT_EQ(out.m_Pixels.size(), size_t(w) * size_t(h));
        std::vector<double> shown, reduced;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                shown.push_back(luminance(out.m_Pixels[size_t(y) * size_t(w) + size_t(x)]));
                double sum = 0;
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx)
                        sum += luminance(full.m_Pixels[size_t(y * n + dy) * grass.m_Width + size_t(x * n + dx)]);
                reduced.push_back(sum / double(n * n));
            }
        EXPECT_LE(mean_step(shown, w, h), 1.25 * mean_step(reduced, w, h));
    }
    // Each tree: the pixels its removal changes at each zoom against its zoom-0 count.
    int trees = 0;
    for (size_t k = 0; k < scenery.Placed().size(); ++k) {
        const SceneryParkItem& item = scenery.Placed()[k];
        if (item.m_Identifier != "TG1" && item.m_Identifier != "TRF" && item.m_Identifier != "TSH0")
            continue;
        ++trees;
        ScreenBox box;
        box.AddWorld(item.m_X0, item.m_Y0, item.m_Z0, item.m_X1, item.m_Y1, item.m_Z1, 0);
        std::vector<Frame> with;
        for (int z = 0; z < ZOOMS; ++z)
            with.push_back(Render(zoomable(AreaOf(box, ZOOM_GRID), uint16_t(z)), 0));
        const std::string id = item.m_Identifier;
        ASSERT_TRUE(scenery.Remove(k)) << id;
        int count[ZOOMS] = {};
        for (int z = 0; z < ZOOMS; ++z) {
            const Frame without = Render(with[size_t(z)].m_Area, 0);
            ASSERT_EQ(without.m_Pixels.size(), with[size_t(z)].m_Pixels.size()) << id;
            for (size_t i = 0; i < without.m_Pixels.size(); ++i)
                count[z] += without.m_Pixels[i] != with[size_t(z)].m_Pixels[i];
        }
        ASSERT_GT(count[0], 0) << id;
        for (int z = 1; z < ZOOMS; ++z) {
            const double share = double(count[z]) * double(1 << (2 * z)) / double(count[0]);
            EXPECT_GE(share, 0.6) << id << " at zoom " << z << ": " << count[z] << " pixels, " << count[0] << " at 0";
            EXPECT_LE(share, 1.4) << id << " at zoom " << z << ": " << count[z] << " pixels, " << count[0] << " at 0";
        }
    }
    EXPECT_EQ(trees, 3);
}

// ---- The scenery window's pictures beside the built items ----

namespace {

// One picture or built item at one rotation: its pixels' colours (0 where it shows nothing).
struct Look {
    int m_Width = 0, m_Height = 0;
    std::vector<uint32_t> m_Rgb;
    std::vector<bool> m_Shown;
    int Count() const { return int(std::count(m_Shown.begin(), m_Shown.end(), true)); }
    // The rows and columns it shows anything in (end exclusive).
    ScreenBox Extent() const {
        ScreenBox b;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                if (m_Shown[size_t(y) * size_t(m_Width) + size_t(x)])
                    b.Add(x, y);
        return b;
    }
};

uint32_t rgb_of(uint8_t index) {
    const PaletteEntry& e = game_palette[index];
    return uint32_t(e.m_Red) << 16 | uint32_t(e.m_Green) << 8 | e.m_Blue;
}

// The item's picture for the tool's rotation `frame`, painted as the window's preview cache
// paints it in the placed items' colours.
Look window_picture(const SceneryTabItem& item, int frame) {
    SpritePreviewRecord one = item.m_Preview;
    const int frames = std::clamp<int>(item.m_Preview.m_FrameCount, 1, SPRITE_PREVIEW_FRAMES);
    const int f = frame % frames;
    one.m_FrameCount = 1;
    one.m_Width[0] = item.m_Preview.m_Width[f];
    one.m_Height[0] = item.m_Preview.m_Height[f];
    for (int i = 0; i < SPRITE_PREVIEW_IMAGES; ++i) {
        one.m_Images[0][i] = item.m_Preview.m_Images[f][i];
        one.m_PlacedX[0][i] = item.m_Preview.m_PlacedX[f][i];
        one.m_PlacedY[0][i] = item.m_Preview.m_PlacedY[f][i];
    }
    SpritePreviewCache cache;
    cache.SetRemapColours(uint8_t(SCENERY_PARK_COLOURS[0]), uint8_t(SCENERY_PARK_COLOURS[1]),
                          uint8_t(SCENERY_PARK_COLOURS[2]));
    Look out;
    if (cache.Allocate(&one) < 0)
        return out;
    const IndexedBitmap& s = cache.Scratch();
    out.m_Width = s.GetClipWidth();
    out.m_Height = s.GetClipHeight();
    for (int y = 0; y < out.m_Height; ++y)
        for (int x = 0; x < out.m_Width; ++x) {
            const uint8_t v = s.GetPixels()[y * s.GetPitch() + x];
            out.m_Rgb.push_back(v != 0 ? rgb_of(v) : 0);
            out.m_Shown.push_back(v != 0);
        }
    return out;
}

// What an item's removal took away from a frame, cut to what changed.
Look built_look(const Frame& with, const Frame& without) {
    const int w = with.m_Area.m_Width;
    ScreenBox b;
    for (size_t i = 0; i < with.m_Pixels.size(); ++i)
        if (with.m_Pixels[i] != without.m_Pixels[i])
            b.Add(int(i % size_t(w)), int(i / size_t(w)));
    Look out;
    if (b.m_X1 <= b.m_X0)
        return out;
    out.m_Width = b.m_X1 - b.m_X0;
    out.m_Height = b.m_Y1 - b.m_Y0;
    for (int y = b.m_Y0; y < b.m_Y1; ++y)
        for (int x = b.m_X0; x < b.m_X1; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            out.m_Shown.push_back(with.m_Pixels[i] != without.m_Pixels[i]);
            out.m_Rgb.push_back(with.m_Pixels[i]);
        }
    return out;
}

// The share of the picture's pixels whose colour the built item shows too.
double colours_shared(const Look& picture, const Look& built) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i < built.m_Rgb.size(); ++i)
        if (built.m_Shown[i])
            seen.insert(built.m_Rgb[i]);
    int shared = 0, all = 0;
    for (size_t i = 0; i < picture.m_Rgb.size(); ++i)
        if (picture.m_Shown[i]) {
            ++all;
            shared += seen.count(picture.m_Rgb[i]) != 0;
        }
    return all > 0 ? double(shared) / all : 0.0;
}

// The build's scenery groups copied into the park's object folder (before the object list is
// made): their headers.
std::vector<ObjectHeader> copy_scenery_groups(const std::string& folder) {
    const std::string resources = PW_RESOURCE_DIR_DEFAULT;
    std::ifstream manifest(resources + "/objects.manifest");
    std::vector<ObjectHeader> groups;
    for (std::string file; std::getline(manifest, file);) {
        std::ifstream in(resources + "/" + file, std::ios::binary);
        uint8_t raw[OBJECT_HEADER_BYTES] = {};
        if (file.empty() || !in.read(reinterpret_cast<char*>(raw), sizeof raw))
            continue;
        const ObjectHeader h = object_header_decode(raw);
        if (h.Type() != OBJECT_TYPE_SCENERY_GROUP)
            continue;
        std::error_code ec;
        std::filesystem::copy_file(resources + "/" + file, folder + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        groups.push_back(h);
    }
    return groups;
}

// The share of the picture's pixels that the built item shows in the same colour at the same
// place, the two laid together where they agree best within a few pixels of their extents'
// top-left corners (what the built item shares with the ground round it is not in its extent).
double pixels_alike(const Look& picture, const Look& built) {
    constexpr int SLIDE = 3;
    const ScreenBox pe = picture.Extent(), be = built.Extent();
    double best = 0.0;
    for (int dy = -SLIDE; dy <= SLIDE; ++dy)
        for (int dx = -SLIDE; dx <= SLIDE; ++dx) {
            int alike = 0, all = 0;
            for (int y = pe.m_Y0; y < pe.m_Y1; ++y)
                for (int x = pe.m_X0; x < pe.m_X1; ++x) {
                    if (!picture.m_Shown[size_t(y) * size_t(picture.m_Width) + size_t(x)])
                        continue;
                    ++all;
                    const int bx = x - pe.m_X0 + be.m_X0 + dx, by = y - pe.m_Y0 + be.m_Y0 + dy;
                    if (bx >= 0 && by >= 0 && bx < built.m_Width && by < built.m_Height)
                        alike += built.m_Rgb[size_t(by) * size_t(built.m_Width) + size_t(bx)] ==
                                 picture.m_Rgb[size_t(y) * size_t(picture.m_Width) + size_t(x)];
                }
            if (all > 0)
                best = std::max(best, double(alike) / all);
        }
    return best;
}

// The element of the item's own kind (what placing it may have changed beside it aside).
const TileElement* own_element(const SceneryParkItem& item) {
    const int kind = item.m_Type == OBJECT_TYPE_SMALL_SCENERY   ? TILE_ELEMENT_KIND_SMALL_SCENERY
                     : item.m_Type == OBJECT_TYPE_LARGE_SCENERY ? TILE_ELEMENT_KIND_LARGE_SCENERY
                     : item.m_Type == OBJECT_TYPE_WALL          ? TILE_ELEMENT_KIND_WALL
                     : item.m_Type == OBJECT_TYPE_BANNER        ? TILE_ELEMENT_KIND_BANNER
                                                                : TILE_ELEMENT_KIND_PATH;
    for (const SceneryParkElement& p : item.m_Elements)
        if (tile_element_get_kind(&p.m_Element) == kind)
            return &p.m_Element;
    return &item.m_Elements.front().m_Element;
}

// Whether the park shows an item otherwise than its picture by design: a small scenery item
// whose painter adds animation images (the picture shows one frame, the park another) or glass
// (tinted by the item's colour in the park, by the fixed glass map in the picture), a large
// one that carries the player's text.
bool shown_otherwise(const SceneryTabItem& item) {
    if (item.m_Kind == SCENERY_TAB_LARGE) {
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, item.m_Variant);
        return data != nullptr && data[LARGE_SCENERY_SCROLL_MODE] != LARGE_SCENERY_NOT_A_SIGN;
    }
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, item.m_Variant);
    return data != nullptr &&
           (read_le32(data + SMALL_SCENERY_FLAGS) & (SMALL_SCENERY_FLAGS_ANIMATION | SMALL_SCENERY_FLAG_GLASS)) != 0;
}

bool is_clock(const SceneryTabItem& item) {
    const uint8_t* data =
        item.m_Kind == SCENERY_TAB_SMALL ? plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, item.m_Variant) : nullptr;
    return data != nullptr && (read_le32(data + SMALL_SCENERY_FLAGS) & SMALL_SCENERY_FLAG_CLOCK) != 0;
}

// The colours that cover a dozen pixels or more of the built item and none of its picture.
int colours_missing(const Look& picture, const Look& built) {
    std::map<uint32_t, int> counts;
    for (size_t i = 0; i < built.m_Rgb.size(); ++i)
        if (built.m_Shown[i])
            ++counts[built.m_Rgb[i]];
    std::set<uint32_t> pictured;
    for (size_t i = 0; i < picture.m_Rgb.size(); ++i)
        if (picture.m_Shown[i])
            pictured.insert(picture.m_Rgb[i]);
    int missing = 0;
    for (const auto& [c, n] : counts)
        missing += n >= 12 && pictured.count(c) == 0;
    return missing;
}

int object_type_of(uint8_t kind) {
    switch (kind) {
    case SCENERY_TAB_SMALL: return OBJECT_TYPE_SMALL_SCENERY;
    case SCENERY_TAB_PATH_ADDITION: return OBJECT_TYPE_PATH_ADDITION;
    case SCENERY_TAB_WALL: return OBJECT_TYPE_WALL;
    case SCENERY_TAB_LARGE: return OBJECT_TYPE_LARGE_SCENERY;
    default: return OBJECT_TYPE_BANNER;
    }
}

// Looks side by side, each a column: the picture above the built item, on a dark ground.
void write_sheet(const std::string& path, const std::vector<std::pair<Look, Look>>& columns) {
    constexpr int GAP = 6;
    int width = GAP, top = 0, bottom = 0;
    for (const auto& [p, b] : columns) {
        width += std::max(p.m_Width, b.m_Width) + GAP;
        top = std::max(top, p.m_Height);
        bottom = std::max(bottom, b.m_Height);
    }
    const int height = GAP + top + GAP + bottom + GAP;
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 40);
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    const auto put = [&](const Look& l, int x0, int y0) {
        for (int y = 0; y < l.m_Height; ++y)
            for (int x = 0; x < l.m_Width; ++x) {
                const size_t i = size_t(y) * size_t(l.m_Width) + size_t(x);
                const uint32_t c = l.m_Shown[i] ? l.m_Rgb[i] : 0x505050;
                uint8_t* o = &rgba[(size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 4];
                o[0] = uint8_t(c >> 16), o[1] = uint8_t(c >> 8), o[2] = uint8_t(c);
            }
    };
    int x = GAP;
    for (const auto& [p, b] : columns) {
        put(p, x, GAP + top - p.m_Height);
        put(b, x, GAP + top + GAP);
        x += std::max(p.m_Width, b.m_Width) + GAP;
    }
    EXPECT_TRUE(host::png_write_rgba(path, rgba.data(), rgba.size(), width, height, false)) << path;
}

}  // namespace

// Every item of every scenery group the window lists, its picture as the window paints it
// beside what placing it built (what its removal takes away), at each rotation: the picture
// shows the item the park shows, in its colours and at its size. A sheet a group is written
// as scenery_window_<tab>_<rotation>.png.
TEST_F(SceneryArt, TheWindowsPicturesShowTheItemsThatAreBuilt) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    SceneryParkBuilder scenery(m_Resources.Path());
    const std::vector<ObjectHeader> groups = copy_scenery_groups(m_Resources.Path());
    ASSERT_FALSE(groups.empty());
    ASSERT_TRUE(Build(&scenery));
    for (const ObjectHeader& h : groups)
        ASSERT_EQ(plugin_load(h), 1);
    plugin_reinit_all();
    scenery_mark_all_invented();
    scenery_group_build_selector();
    static SceneryTabList tabs;
    scenery_tab_list_read(*scenery_selector_tabs(), tabs);
    ASSERT_GT(scenery_tab_count(&tabs), 0);
    // Each listed item's place among the built ones.
    const std::vector<SceneryParkItem>& placed = scenery.Placed();
    std::vector<std::pair<int, int>> listed(placed.size(), {-1, -1});
    for (int t = 0; t < scenery_tab_count(&tabs); ++t)
        for (int i = 0; i < scenery_tab_item_count(scenery_tab_at(&tabs, t)); ++i) {
            const SceneryTabItem* item = scenery_tab_item_at(scenery_tab_at(&tabs, t), i);
            const auto at = std::find_if(placed.begin(), placed.end(), [&](const SceneryParkItem& p) {
                return p.m_Type == object_type_of(item->m_Kind) && p.m_Slot == item->m_Variant;
            });
            ASSERT_NE(at, placed.end()) << item->m_Name << " is listed but not built";
            listed[size_t(at - placed.begin())] = {t, i};
        }
    // The built looks, taken away last first.
    std::vector<std::vector<Look>> built(placed.size());
    std::vector<int> direction(placed.size(), 0);
    for (size_t k = placed.size(); k-- > 0;) {
        if (listed[k].first < 0)
            continue;
        const SceneryParkItem item = placed[k];
        direction[k] = tile_element_get_direction(own_element(item));
        std::vector<Frame> with;
        for (int r = 0; r < ROTATIONS; ++r) {
            ScreenBox box;
            box.AddWorld(item.m_X0, item.m_Y0, item.m_Z0, item.m_X1, item.m_Y1, item.m_Z1, r);
            with.push_back(Render(AreaOf(box, WINDOW), r));
        }
        ASSERT_TRUE(scenery.Remove(k)) << item.m_Label;
        for (int r = 0; r < ROTATIONS; ++r)
            built[k].push_back(built_look(with[size_t(r)], Render(with[size_t(r)].m_Area, r)));
    }
    for (int t = 0; t < scenery_tab_count(&tabs); ++t)
        for (int r = 0; r < ROTATIONS; ++r) {
            std::vector<std::pair<Look, Look>> sheet;
            for (size_t k = 0; k < placed.size(); ++k) {
                if (listed[k].first != t)
                    continue;
                const SceneryTabItem* item = scenery_tab_item_at(scenery_tab_at(&tabs, t), listed[k].second);
                // The window turns its picture with the tool's rotation as the painter turns the item.
                const Look picture = window_picture(*item, (direction[k] + r) & 3);
                const Look& b = built[k][size_t(r)];
                const ScreenBox pe = picture.Extent(), be = b.Extent();
                SCOPED_TRACE(testing::Message() << item->m_Name << " at rotation " << r);
                ASSERT_GT(picture.Count(), 0) << "no picture";
                ASSERT_GT(b.Count(), 0) << "nothing built";
                const int pw = pe.m_X1 - pe.m_X0, ph = pe.m_Y1 - pe.m_Y0, bw = be.m_X1 - be.m_X0,
                          bh = be.m_Y1 - be.m_Y0;
                if (item->m_Kind == SCENERY_TAB_SMALL || item->m_Kind == SCENERY_TAB_LARGE) {
                    // The picture is the item itself: its whole size (an animation's parts too) and
                    // its pixels.
                    EXPECT_GE(4 * pw, 3 * bw) << "picture " << pw << " wide, the item " << bw;
                    EXPECT_GE(10 * ph, 9 * bh) << "picture " << ph << " high, the item " << bh;
                    if (!shown_otherwise(*item)) {
                        EXPECT_GE(pixels_alike(picture, b), 0.9);
                    }
                    if (is_clock(*item)) {
                        // Its hands too, which the painter lays over the tower by the time.
                        EXPECT_EQ(colours_missing(picture, b), 0) << "colours of the clock not in its picture";
                    }
                } else {
                    // One piece of a run or the addition on one side, whose face the park shows lit
                    // as the picture's at one of the view's turns: in the built item's colours.
                    double shared = 0.0;
                    for (const Look& turned : built[k])
                        shared = std::max(shared, colours_shared(picture, turned));
                    EXPECT_GE(shared, 0.8);
                }
                sheet.emplace_back(picture, b);
            }
            write_sheet(std::string(PW_TEST_BINARY_DIR) + "/scenery_window_" + std::to_string(t) + "_" +
                            std::to_string(r) + ".png",
                        sheet);
        }
}
