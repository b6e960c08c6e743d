// The built UI art against its census, through the engine's own loader on a headless GL
// harness: every row is an explicit frame of its size, icons and glyphs have ink, frames
// have opaque edges, unused indices are empty, every animation name loads, and a walk over
// every registered screen reads only regions the census names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataObjectAnimSet.h"
#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "game/core/locator_preview.h"
#include "game/core/locator_types.h"
#include "game/core/park.h"
#include "game/map/land.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "gui/GUIGlyphTable.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "platform/host/PngFile.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/support/HudHarness.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"
#include "tools/assetgen/ContentUi.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

std::vector<ContentUiRow> census_rows() {
    std::vector<ContentUiRow> rows;
    std::string error;
    EXPECT_TRUE(content_ui_read_census(read_file(std::string(PW_SOURCE_DIR) + "/tools/assetgen/ui_census.tsv"),
                                       "ui_census.tsv", &rows, &error))
        << error;
    return rows;
}

// The glyph indices the character table names.
std::set<int> named_glyphs() {
    std::set<int> glyphs;
    for (const GUIGlyphEntry& e : GUI_GLYPH_TABLE)
        if (e.m_Glyph >= 0)
            glyphs.insert(e.m_Glyph);
    return glyphs;
}

// A texture's region as a pixel rectangle of its sheet.
struct Rect {
    int m_X, m_Y, m_W, m_H;
};

Rect region_rect(const DataTexture* texture, int index) {
    const DataTextureRegion* r = texture->GetRegion(index);
    const float w = texture->GetTexturePixelWidth(), h = texture->GetTexturePixelHeight();
    return Rect{int(std::lround(r->m_Corners[0] * w)), int(std::lround(r->m_Corners[5] * h)),
                int(std::lround((r->m_Corners[2] - r->m_Corners[0]) * w)),
                int(std::lround((r->m_Corners[1] - r->m_Corners[5]) * h))};
}

struct Sheet {
    PngReadBack m_Png;
    uint8_t Alpha(int x, int y) const { return m_Png.m_Pixels[(size_t(y) * m_Png.m_Width + size_t(x)) * 4 + 3]; }
    // Pixels of the rectangle with alpha at least `min`.
    int Count(const Rect& r, uint8_t min) const {
        int n = 0;
        for (int y = r.m_Y; y < r.m_Y + r.m_H; ++y)
            for (int x = r.m_X; x < r.m_X + r.m_W; ++x)
                n += Alpha(x, y) >= min ? 1 : 0;
        return n;
    }
};

Sheet read_sheet(const std::string& name) {
    Sheet s{png_read_back(RESOURCES + "/" + name + ".png")};
    EXPECT_TRUE(s.m_Png.m_Ok && s.m_Png.m_ColorType == 6) << name;
    return s;
}

constexpr uint8_t OPAQUE = 200;

struct UiArtCensus : HudHarness {
    UiArtCensus() { m_Options.m_Gl = true; }

    // An item's texture as the resource manager loads it.
    DataTexture* Load(int item) {
        DataTexture* t = Engine()->LoadTexture(content_ui_item_name(item), "png", 0, 0, true, 0);
        if (t != nullptr && item == 6)
            t->SetRegionGrid(1, 2);
        return t;
    }
};

}  // namespace

TEST_F(UiArtCensus, EveryRowLoadsAsAnExplicitFrameOfItsSize) {
    std::map<int, DataTexture*> textures;
    for (const ContentUiRow& row : census_rows()) {
        SCOPED_TRACE(row.m_Name);
        if (textures.count(row.m_Item) == 0)
            textures[row.m_Item] = Load(row.m_Item);
        DataTexture* t = textures[row.m_Item];
        ASSERT_NE(t, nullptr) << content_ui_item_name(row.m_Item);
        ASSERT_LT(row.m_Index, t->GetRegionCount());
        EXPECT_EQ(t->GetRegSourceWidth(row.m_Index), float(row.m_Width));
        EXPECT_EQ(t->GetRegSourceHeight(row.m_Index), float(row.m_Height));
        EXPECT_NEAR(t->GetRegWidth(row.m_Index), float(row.m_Width), 0.01f);
        EXPECT_NEAR(t->GetRegHeight(row.m_Index), float(row.m_Height), 0.01f);
    }
    for (int item : {0, 1}) {
        DataTexture* font = Load(item);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetRegionCount(), GUI_GLYPH_HIGHEST + 1);
    }
}

TEST_F(UiArtCensus, IconsAndGlyphsHaveInkFramesHaveOpaqueEdgesBlanksNone) {
    const std::vector<ContentUiRow> rows = census_rows();
    for (int item : {4, 5}) {
        DataTexture* t = Load(item);
        ASSERT_NE(t, nullptr);
        const Sheet sheet = read_sheet(content_ui_item_name(item));
        std::set<int> named;
        for (const ContentUiRow& row : rows) {
            if (row.m_Item != item)
                continue;
            named.insert(row.m_Index);
            SCOPED_TRACE(row.m_Name);
            const Rect r = region_rect(t, row.m_Index);
            if (row.m_Kind == UI_KIND_FRAME9 && row.m_Shape != "shadow") {
                // Every outer cell of the 3 x 3 cut is opaque somewhere, and so is the middle of
                // each edge, just inside it.
                for (int cy = 0; cy < 3; ++cy)
                    for (int cx = 0; cx < 3; ++cx)
                        if (cx != 1 || cy != 1) {
                            const Rect cell{r.m_X + cx * r.m_W / 3, r.m_Y + cy * r.m_H / 3, r.m_W / 3, r.m_H / 3};
                            EXPECT_GT(sheet.Count(cell, OPAQUE), 0) << "cell " << cx << "," << cy;
                        }
                EXPECT_GE(sheet.Alpha(r.m_X + r.m_W / 2, r.m_Y + 1), OPAQUE);
                EXPECT_GE(sheet.Alpha(r.m_X + r.m_W / 2, r.m_Y + r.m_H - 2), OPAQUE);
                EXPECT_GE(sheet.Alpha(r.m_X + 1, r.m_Y + r.m_H / 2), OPAQUE);
                EXPECT_GE(sheet.Alpha(r.m_X + r.m_W - 2, r.m_Y + r.m_H / 2), OPAQUE);
            } else if (row.m_Kind == UI_KIND_BAR3) {
                const int left = int(row.m_A), right = int(row.m_B);
                EXPECT_GT(sheet.Count({r.m_X, r.m_Y, left, r.m_H}, OPAQUE), 0);
                EXPECT_GT(sheet.Count({r.m_X + left, r.m_Y, r.m_W - left - right, r.m_H}, OPAQUE), 0);
                EXPECT_GT(sheet.Count({r.m_X + r.m_W - right, r.m_Y, right, r.m_H}, OPAQUE), 0);
            } else if (row.m_Kind == UI_KIND_BLANK) {
                EXPECT_EQ(sheet.Count(r, 1), 0);
            } else {
                // Icons and the rest: ink a player can see (a soft fill at least some).
                const bool soft = row.m_Shape == "soft" || row.m_Shape == "glow" || row.m_Shape == "shadow";
                EXPECT_GT(sheet.Count(r, soft ? 1 : OPAQUE), 0);
            }
        }
        // Indices no row names are one transparent pixel.
        for (int i = 0; i < t->GetRegionCount(); ++i)
            if (named.count(i) == 0) {
                const Rect r = region_rect(t, i);
                EXPECT_EQ(r.m_W * r.m_H, 1) << "index " << i;
                EXPECT_EQ(sheet.Count(r, 1), 0) << "index " << i;
            }
    }
    const std::set<int> glyphs = named_glyphs();
    for (int item : {0, 1}) {
        DataTexture* font = Load(item);
        ASSERT_NE(font, nullptr);
        const Sheet sheet = read_sheet(content_ui_item_name(item));
        for (int g = 0; g <= GUI_GLYPH_HIGHEST; ++g) {
            const Rect r = region_rect(font, g);
            if (glyphs.count(g) == 0) {
                EXPECT_EQ(sheet.Count(r, 1), 0) << "glyph " << g;
                continue;
            }
            EXPECT_GT(font->GetRegSourceWidth(g), 0.0f) << "glyph " << g;
            EXPECT_EQ(font->GetRegSourceHeight(g), float(CONTENT_UI_LINE_HEIGHT)) << "glyph " << g;
            if (g != 68) {  // the space
                EXPECT_GT(sheet.Count(r, OPAQUE), 0) << "glyph " << g;
            }
        }
    }
}

// A census row's pixels as the sheet holds them, row by row.
std::vector<uint8_t> region_pixels(const Sheet& sheet, const Rect& r) {
    std::vector<uint8_t> out;
    for (int y = r.m_Y; y < r.m_Y + r.m_H; ++y) {
        const auto row =
            sheet.m_Png.m_Pixels.begin() + std::ptrdiff_t((size_t(y) * sheet.m_Png.m_Width + size_t(r.m_X)) * 4);
        out.insert(out.end(), row, row + std::ptrdiff_t(r.m_W) * 4);
    }
    return out;
}

// Icons with shapes of their own look different from each other, and a picture serves
// several buttons only where they do the same thing (or one shows in place of the other):
// a button sharing a shape beyond these is one a player cannot tell apart.
TEST_F(UiArtCensus, IconsOfTheirOwnShapeDifferAndOnlyTheseShareOne) {
    const std::map<std::string, std::string> SHARED = {
        {"wrench", "the mechanics' order to fix rides, and the scenery tool's repair"},
        {"track_normal", "the normal and the standard track buttons: a ride shows one or the other"},
        {"thought", "the ride window's guests' thoughts, and the trails' thought markers"},
        {"terrain", "the build menu's landscaping, and the landscaping window's land tab"},
        {"path", "the build menu's footpaths, and the footpath window's path tab"},
        {"laurel_left", "the scenario picker's laurels, tinted gold for one group"},
        {"laurel_right", "the scenario picker's laurels, tinted gold for one group"},
    };
    const std::vector<ContentUiRow> rows = census_rows();
    std::map<std::string, int> uses;
    for (const ContentUiRow& row : rows)
        if (row.m_Kind == UI_KIND_ICON)
            ++uses[row.m_Shape];
    for (const auto& [shape, count] : uses)
        EXPECT_EQ(count > 1, SHARED.count(shape) == 1) << shape << " serves " << count << " rows";
    for (int item : {4, 5}) {
        DataTexture* t = Load(item);
        ASSERT_NE(t, nullptr);
        const Sheet sheet = read_sheet(content_ui_item_name(item));
        std::vector<const ContentUiRow*> icons;
        std::vector<std::vector<uint8_t>> pixels;
        for (const ContentUiRow& row : rows)
            if (row.m_Item == item && row.m_Kind == UI_KIND_ICON) {
                icons.push_back(&row);
                pixels.push_back(region_pixels(sheet, region_rect(t, row.m_Index)));
            }
        for (size_t a = 0; a < icons.size(); ++a)
            for (size_t b = a + 1; b < icons.size(); ++b) {
                const bool comparable = icons[a]->m_Shape != icons[b]->m_Shape &&
                                        icons[a]->m_Width == icons[b]->m_Width &&
                                        icons[a]->m_Height == icons[b]->m_Height;
                if (comparable) {
                    EXPECT_NE(pixels[a], pixels[b]) << icons[a]->m_Name << " and " << icons[b]->m_Name << " look alike";
                }
            }
    }
}

TEST_F(UiArtCensus, EveryAnimationNameLoads) {
    DataObjectAnimSet* set = Engine()->LoadObjectAnimSet("HudObjectAnim", "xml");
    ASSERT_NE(set, nullptr);
    const char* names[] = {"AlphaInAnim",        "AlphaOutAnim",    "AlphaOffAnim",     "InstantInAnim",
                           "Highlight",          "HelpPopInUp",     "HelpPopInDown",    "MessageInAnim",
                           "TutorialHintInAnim", "HintOutAnim",     "HintOutFastAnim",  "PopDialogCenterOut",
                           "SlideInfoIn",        "SlideTopFrameIn", "SlideTopFrameOut", "SlideBotFrameIn",
                           "SlideBotFrameOut",   "SlideLogoIn",     "SlideLogoOut",     "SlideFEToolsIn",
                           "SlideFEToolsOut"};
    for (const char* name : names) {
        const HXObjectAnim* anim = set->FindAnim(name);
        ASSERT_NE(anim, nullptr) << name;
        EXPECT_GE(anim->GetStateCount(0), 2) << name;
    }
    // Every animation of the source loaded, none dropped.
    const std::string source = read_file(std::string(PW_SOURCE_DIR) + "/tools/assetgen/ui_anims.txt");
    int count = 0;
    for (size_t at = source.find("\nanim "); at != std::string::npos; at = source.find("\nanim ", at + 1))
        ++count;
    EXPECT_EQ(set->GetAnimCount(), count);
}

namespace {

// What the walk saw: each (texture file, index) read.
struct RegionReads {
    std::set<std::pair<std::string, int>> m_Reads;
    static void Observe(void* user, const char* file, int index) {
        std::string name = file != nullptr ? file : "";
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos)
            name = name.substr(slash + 1);
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name = name.substr(0, dot);
        static_cast<RegionReads*>(user)->m_Reads.insert({name, index});
    }
};

}  // namespace

TEST_F(UiArtCensus, TheWalkOverEveryRegisteredScreenReadsOnlyCensusRows) {
    ASSERT_TRUE(BuildTestPark());
    // The screens over the built files: the resource manager loads them in place of the
    // harness's own.
    HudResourceManager* resources = Hud()->GetResourceManager();
    ASSERT_NE(resources, nullptr);
    resources->LoadResources();
    for (int item = 0; item < HudResourceManager::ITEM_COUNT; ++item)
        ASSERT_NE(resources->GetItem(item), nullptr) << item;
    ASSERT_NE(resources->GetObjectAnimSet(0), nullptr);
    DataTexture* sheet = resources->GetItem(HUD_ITEM_UI);

    std::map<std::string, int> items;
    for (int item = 0; item < HudResourceManager::ITEM_COUNT; ++item)
        if (content_ui_item_name(item) != nullptr)
            items[content_ui_item_name(item)] = item;
    std::set<std::pair<int, int>> census;
    for (const ContentUiRow& row : census_rows())
        census.insert({row.m_Item, row.m_Index});
    for (int g : named_glyphs()) {
        census.insert({0, g});
        census.insert({1, g});
    }

    RegionReads reads;
    data_texture_set_region_observer(&RegionReads::Observe, &reads);
    Logs().Clear();
    int walked = 0;
    for (int type = HudLayoutRegistry::FIRST_TYPE; type <= HudLayoutRegistry::LAST_TYPE; ++type) {
        const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
        if (entry == nullptr)
            continue;
        CensusOpenArgs args;
        args.m_Message = args.m_Prefix = "UiArt";
        HudLayout* layout = census_open_by_forms(Layouts(), type, entry->m_Forms, args);
        Frames(3);
        if (layout != nullptr) {
            ++walked;
            layout->CloseNow();
        }
        Frames(1);
    }
    Frames(2);
    // The observer is live and names the sheet by its file.
    EXPECT_GT(sheet->GetRegWidth(51), 0.0f);
    EXPECT_EQ(reads.m_Reads.count({"UI", 51}), 1u);
    data_texture_set_region_observer(nullptr, nullptr);

    for (const auto& [file, index] : reads.m_Reads) {
        const auto item = items.find(file);
        if (item == items.end())
            continue;  // not one of the HUD's items (the harness's own, the park's)
        EXPECT_TRUE(census.count({item->second, index}) == 1)
            << file << " region " << index << " is read but no census row names it";
    }
    EXPECT_FALSE(Logs().Contains("too large")) << "a region index past a texture's end";
    EXPECT_FALSE(Logs().Contains("Missing Texture"));
    RecordProperty("screens_walked", walked);
}

// ---- The sprite file's icons the screens name ------------------------------------------------

namespace {

// A picture as a button draws it: each image of the group at its offset, its colours
// applied, into one buffer.
std::vector<uint8_t> composed(const SpriteGroup& g) {
    constexpr int SIZE = 96;
    std::vector<uint8_t> pixels(size_t(SIZE) * SIZE, 0);
    const DrawingTarget target{pixels.data(), 0, 0, uint16_t(SIZE), uint16_t(SIZE), uint16_t(SIZE), 0};
    for (int i = 0; i < g.m_Count && i < SPRITE_GROUP_IMAGE_MAX; ++i)
        draw_sprite(target, g.m_Images[i], 24 + g.m_OffsetX[i], 24 + g.m_OffsetY[i], 0, false);
    return pixels;
}

// Rows of 96 x 96 pictures, palette colours, twice their size.
void write_icon_sheet(const std::vector<std::vector<std::vector<uint8_t>>>& rows, const std::string& path) {
    constexpr int SIZE = 96, SCALE = 2;
    size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    const int w = int(columns) * SIZE * SCALE, h = int(rows.size()) * SIZE * SCALE;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 60);
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            for (int y = 0; y < SIZE * SCALE; ++y)
                for (int x = 0; x < SIZE * SCALE; ++x) {
                    const uint8_t v = rows[r][c][size_t(y / SCALE) * SIZE + size_t(x / SCALE)];
                    uint8_t* p = &rgba[((r * SIZE * SCALE + size_t(y)) * size_t(w) + c * SIZE * SCALE + size_t(x)) * 4];
                    if (v != 0) {
                        p[0] = bgr[size_t(v) * 3 + 2];
                        p[1] = bgr[size_t(v) * 3 + 1];
                        p[2] = bgr[size_t(v) * 3];
                    }
                    p[3] = 255;
                }
    host::png_write_rgba(path, rgba.data(), rgba.size(), w, h, false);
}

bool has_ink(uint32_t image) {
    const SpriteEntry* e = sprite_table_get(image & 0x7FFFF);
    return e != nullptr && e->m_Width > 0 && e->m_Height > 0 && sprite_data_bytes_from(*e) > 0;
}

// The tab rows whose tab i shows the game's picture of kind i in a category.
struct TabRow {
    const char* m_Screen;
    uint8_t m_Category;
    int m_Tabs;
    int m_First = 0;  // the tabs before it show the window's own subject (a ride, its cars)
};
constexpr TabRow TAB_ROWS[] = {
    {"park window", OBJECT_PREVIEW_PEEP_TYPES, 7}, {"finance window", OBJECT_PREVIEW_STAFF, 6},
    {"ride selector", OBJECT_PREVIEW_BANNER, 7},   {"park map", OBJECT_PREVIEW_MAP_GROUND, 2},
    {"ride list", OBJECT_PREVIEW_RIDE_TAB, 3},     {"guest list", OBJECT_PREVIEW_GUEST_TAB, 2},
    {"staff list", OBJECT_PREVIEW_STAFF_TAB, 4},   {"ride window", OBJECT_PREVIEW_RIDE, 10, 2},
};

}  // namespace

// Every frame of every tab icon these screens name has ink in the built sprite file, and
// within a row the tabs' still pictures differ from each other.
TEST_F(UiArtCensus, TabIconsTheScreensNameAreDrawnAndTellTheirTabsApart) {
    std::ifstream in(RESOURCES + "/g1.dat", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1) << sprite_data_last_error();
    // The staff tabs show their types in a new park's uniforms.
    park_reset_defaults();
    // Every row's still pictures side by side, written for a person to look at.
    std::vector<std::vector<std::vector<uint8_t>>> sheet;
    for (const TabRow& row : TAB_ROWS) {
        std::vector<std::vector<uint8_t>> stills;
        for (int tab = row.m_First; tab < row.m_Tabs; ++tab) {
            SCOPED_TRACE(std::string(row.m_Screen) + " tab " + std::to_string(tab));
            for (int animate = 0; animate < 2; ++animate)
                for (uint32_t t = 0; t < (animate ? 64u : 1u); ++t) {
                    ObjectPreviewRecord r{};
                    r.m_Category = row.m_Category;
                    r.m_Kind = uint8_t(tab);
                    object_button_image(&r, animate, t);
                    ASSERT_GE(r.m_Group.m_Count, 1);
                    for (int i = 0; i < r.m_Group.m_Count; ++i)
                        EXPECT_TRUE(has_ink(r.m_Group.m_Images[i])) << "image " << (r.m_Group.m_Images[i] & 0x7FFFF);
                    if (!animate)
                        stills.push_back(composed(r.m_Group));
                }
        }
        for (size_t a = 0; a < stills.size(); ++a)
            for (size_t b = a + 1; b < stills.size(); ++b)
                EXPECT_NE(stills[a], stills[b]) << row.m_Screen << ": tabs " << a << " and " << b << " look alike";
        sheet.push_back(stills);
    }
    // The land tool's buttons: every surface style and edge style its own picture.
    LandSurfaceList list{};
    land_tool_build_surface_list(&list);
    std::vector<std::vector<uint8_t>> buttons;
    for (const SpriteGroup& g : list.m_Styles)
        buttons.push_back(composed(g));
    for (const SpriteGroup& g : list.m_Edges)
        buttons.push_back(composed(g));
    sheet.push_back(buttons);
    write_icon_sheet(sheet, std::string(PW_TEST_BINARY_DIR) + "/ui_art_census_icons.png");
    for (size_t a = 0; a < buttons.size(); ++a) {
        EXPECT_TRUE(std::any_of(buttons[a].begin(), buttons[a].end(), [](uint8_t v) { return v != 0; }))
            << "land button " << a;
        for (size_t b = a + 1; b < buttons.size(); ++b)
            EXPECT_NE(buttons[a], buttons[b]) << "land buttons " << a << " and " << b << " look alike";
    }
}
