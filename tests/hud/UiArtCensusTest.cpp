// The built UI art against its census, through the engine's own loader on a headless GL
// harness: every row is an explicit frame of its size, icons and glyphs have ink, frames
// have opaque edges, unused indices are empty, every animation name loads, and a walk over
// every registered screen reads only regions the census names.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataObjectAnimSet.h"
#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "game/core/locator_types.h"
#include "game/core/news.h"
#include "game/rides/ride_construction.h"
#include "gui/GUIGlyphTable.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/HudHarness.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"
#include "tools/assetgen/ContentUi.h"

namespace {

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

// A census that fails to parse marks the running test failed but still returns, because gtest's
// ASSERT macros need a function returning void. Callers then go on with whatever rows were filled
// in.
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
    // A set, so characters that share a glyph count once; entries with a negative index are left
    // out.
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

// Corners are fractions of the sheet: 0 and 2 are the left and right x, 5 and 1 the smaller and
// larger y. On a sheet 256 wide, 0.25 and 0.375 give x 64 and width 32. Rounding instead of
// truncating keeps a product such as 63.9999 from landing one pixel short. The region is
// dereferenced at once, so the index must be one the texture has.
Rect region_rect(const DataTexture* texture, int index) {
    const DataTextureRegion* r = texture->GetRegion(index);
    const float w = texture->GetTexturePixelWidth(), h = texture->GetTexturePixelHeight();
    return Rect{int(std::lround(r->m_Corners[0] * w)), int(std::lround(r->m_Corners[5] * h)),
                int(std::lround((r->m_Corners[2] - r->m_Corners[0]) * w)),
                int(std::lround((r->m_Corners[1] - r->m_Corners[5]) * h))};
}

struct Sheet {
    PngReadBack m_Png;
    // Four bytes a pixel, alpha last: on a sheet 64 wide, pixel (3, 2) reads byte (2 * 64 + 3) * 4
    // + 3 = 527. Coordinates are not checked, so a rectangle passed to Count has to lie inside the
    // sheet.
    uint8_t Alpha(int x, int y) const { return m_Png.m_Pixels[(size_t(y) * m_Png.m_Width + size_t(x)) * 4 + 3]; }
    // Pixels of the rectangle with alpha at least `min`.
    int Count(const Rect& r, uint8_t min) const {
        // A `min` of 1 counts every pixel that is not fully transparent. An empty rectangle gives
        // 0, so it passes a "no ink" check and fails an "ink" one.
        int n = 0;
        for (int y = r.m_Y; y < r.m_Y + r.m_H; ++y)
            for (int x = r.m_X; x < r.m_X + r.m_W; ++x)
                n += Alpha(x, y) >= min ? 1 : 0;
        return n;
    }
};

// Colour type 6 is PNG's truecolour with alpha, the layout that the four-byte step in Alpha relies
// on.
Sheet read_sheet(const std::string& name) {
    Sheet s{png_read_back(RESOURCES + "/" + name + ".png")};
    EXPECT_TRUE(s.m_Png.m_Ok && s.m_Png.m_ColorType == 6) << name;
    return s;
}

// Out of 255, so a pixel slightly short of solid still counts as opaque.
constexpr uint8_t OPAQUE = 200;

// The option is set in the constructor because gtest builds the fixture before it calls SetUp.
struct UiArtCensus : HudHarness {
    UiArtCensus() { m_Options.m_Gl = true; }

    // An item's texture as the resource manager loads it.
    DataTexture* Load(int item) {
        DataTexture* t = Engine()->LoadTexture(content_ui_item_name(item), "png", 0, 0, true, 0);
        // Item 6 gets its regions from this grid, so it must be set before a caller asks for a
        // region or a count. A failed load comes back as null for the caller to assert on.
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
        // Each item is loaded once, however many rows it has.
        if (textures.count(row.m_Item) == 0)
            textures[row.m_Item] = Load(row.m_Item);
        DataTexture* t = textures[row.m_Item];
        ASSERT_NE(t, nullptr) << content_ui_item_name(row.m_Item);
        // This has to stop the test: the size calls below would otherwise be made with an index
        // past the last region.
        ASSERT_LT(row.m_Index, t->GetRegionCount());
        EXPECT_EQ(t->GetRegSourceWidth(row.m_Index), float(row.m_Width));
        EXPECT_EQ(t->GetRegSourceHeight(row.m_Index), float(row.m_Height));
        // The source size must match the census exactly, while the region's own size may be off by
        // a hundredth of a pixel to allow for float rounding.
        EXPECT_NEAR(t->GetRegWidth(row.m_Index), float(row.m_Width), 0.01f);
        EXPECT_NEAR(t->GetRegHeight(row.m_Index), float(row.m_Height), 0.01f);
    }
    for (int item : {0, 1}) {
        DataTexture* font = Load(item);
        ASSERT_NE(font, nullptr);
        // Glyph indices start at 0, so a font needs one region more than its highest index.
        EXPECT_EQ(font->GetRegionCount(), GUI_GLYPH_HIGHEST + 1);
    }
}

TEST_F(UiArtCensus, IconsAndGlyphsHaveInkFramesHaveOpaqueEdgesBlanksNone) {
    const std::vector<ContentUiRow> rows = census_rows();
    for (int item : {4, 5}) {
        DataTexture* t = Load(item);
        ASSERT_NE(t, nullptr);
        // The texture supplies only the rectangles; the pixels come from the PNG of the same name,
        // so both must describe the same layout.
        const Sheet sheet = read_sheet(content_ui_item_name(item));
        std::set<int> named;
        for (const ContentUiRow& row : rows) {
            if (row.m_Item != item)
                continue;
            // Recorded before the kind is looked at, so blank rows count as named too and escape
            // the one-pixel check further down.
            named.insert(row.m_Index);
            SCOPED_TRACE(row.m_Name);
            const Rect r = region_rect(t, row.m_Index);
            // A shadow frame is soft throughout, so it falls to the last branch, where a single
            // pixel of alpha 1 is enough.
            if (row.m_Kind == UI_KIND_FRAME9 && row.m_Shape != "shadow") {
                // Every outer cell of the 3 x 3 cut is opaque somewhere, and so is the middle of
                // each edge, just inside it.
                for (int cy = 0; cy < 3; ++cy)
                    for (int cx = 0; cx < 3; ++cx)
                        if (cx != 1 || cy != 1) {
                            // Multiplying before dividing spreads the remainder: a frame 32 wide
                            // has cells starting at 0, 10 and 21, each 10 wide, which leaves
                            // columns 20 and 31 in no cell.
                            const Rect cell{r.m_X + cx * r.m_W / 3, r.m_Y + cy * r.m_H / 3, r.m_W / 3, r.m_H / 3};
                            EXPECT_GT(sheet.Count(cell, OPAQUE), 0) << "cell " << cx << "," << cy;
                        }
                // One pixel in from the border, so the outermost row or column may be softened.
                // For a 32 x 32 frame at the origin the four points are (16, 1), (16, 30), (1, 16)
                // and (30, 16).
                EXPECT_GE(sheet.Alpha(r.m_X + r.m_W / 2, r.m_Y + 1), OPAQUE);
                EXPECT_GE(sheet.Alpha(r.m_X + r.m_W / 2, r.m_Y + r.m_H - 2), OPAQUE);
                EXPECT_GE(sheet.Alpha(r.m_X + 1, r.m_Y + r.m_H / 2), OPAQUE);
                EXPECT_GE(sheet.Alpha(r.m_X + r.m_W - 2, r.m_Y + r.m_H / 2), OPAQUE);
            } else if (row.m_Kind == UI_KIND_BAR3) {
                // For this kind A and B are the widths of the end caps, and the middle is what
                // remains: 30 wide with caps of 8 and 6 leaves 16. Caps that leave no middle fail,
                // since an empty rectangle has no ink.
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
        // Walks every index rather than just the named ones, so a glyph drawn where the character
        // table has no entry is caught as well.
        for (int g = 0; g <= GUI_GLYPH_HIGHEST; ++g) {
            const Rect r = region_rect(font, g);
            if (glyphs.count(g) == 0) {
                EXPECT_EQ(sheet.Count(r, 1), 0) << "glyph " << g;
                continue;
            }
            // The space is held to both size checks too; it is excused only from having ink.
            EXPECT_GT(font->GetRegSourceWidth(g), 0.0f) << "glyph " << g;
            EXPECT_EQ(font->GetRegSourceHeight(g), float(CONTENT_UI_LINE_HEIGHT)) << "glyph " << g;
            if (g != 68) {  // the space
                EXPECT_GT(sheet.Count(r, OPAQUE), 0) << "glyph " << g;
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
        // Being found is not enough: an animation that loaded with fewer than two states has
        // nothing to move between.
        EXPECT_GE(anim->GetStateCount(0), 2) << name;
    }
    // Every animation of the source loaded, none dropped.
    const std::string source = read_file(std::string(PW_SOURCE_DIR) + "/tools/assetgen/ui_anims.txt");
    // Only "anim " at the start of a line counts, so indented or mid-line mentions do not. The
    // match needs a newline before it, so an animation must not sit on the source's very first
    // line.
    int count = 0;
    for (size_t at = source.find("\nanim "); at != std::string::npos; at = source.find("\nanim ", at + 1))
        ++count;
    EXPECT_EQ(set->GetAnimCount(), count);
}

namespace {

// What the walk saw: each (texture file, index) read.
struct RegionReads {
    // A set, because a screen reads the same region again on each frame it is drawn.
    std::set<std::pair<std::string, int>> m_Reads;
    // Static so that it can be passed as a plain function pointer, with the record arriving
    // through `user`. The folder is cut before the extension, so "art.v2/UI.png" becomes "UI" and
    // a dot in a folder name does no harm.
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

// Opens a registered type through the first open call its entry allows, with harmless
// arguments: empty texts, zeros, a blank locator and blank records.
HudLayout* open_any(HudLayoutManager* layouts, int type, uint32_t forms) {
    // Static storage, so a screen that keeps the address of one of these still points at live
    // memory during the frames that follow.
    static const Locator locator{};
    static const NewsDisplayRecord message{};
    static const RideConstructionState construction{};
    static const uint64_t blank[512] = {};
    // The order of these tests decides the form: an entry that allows both a plain open and a
    // dialog is opened only the plain way.
    if (forms & HUD_OPEN_LAYOUT)
        return layouts->OpenLayout(type, false);
    if (forms & HUD_OPEN_WITH_ARG)
        return layouts->OpenLayoutWithArg(type, 0, false);
    if (forms & HUD_OPEN_WITH_STRING)
        return layouts->OpenLayoutWithString(type, "", false);
    if (forms & HUD_OPEN_WITH_TWO_ARGS)
        return layouts->OpenLayoutWithTwoArgs(type, 0, 0, false);
    if (forms & HUD_OPEN_WARNING)
        return layouts->OpenWarning(type, "UiArt", false, 1.0f);
    if (forms & HUD_OPEN_WARNING_AT)
        return layouts->OpenWarningAt(type, "UiArt", 0, 0, 0, false, 1.0f);
    if (forms & HUD_OPEN_SELECTOR)
        return layouts->OpenSelector(type, "UiArt", 0, 0, false);
    if (forms & HUD_OPEN_DIALOG)
        return layouts->OpenDialog(type, "UiArt", 0, false);
    if (forms & HUD_OPEN_YES_NO_DIALOG)
        return layouts->OpenYesNoDialog(type, "UiArt", "UiArt", 0, false);
    if (forms & HUD_OPEN_KEYBOARD)
        return layouts->OpenKeyboard(type, "UiArt", "", 16, 0, false);
    if (forms & HUD_OPEN_INFO_LAYOUT)
        return layouts->OpenInfoLayout(type, locator, false);
    if (forms & HUD_OPEN_PARK_WINDOW)
        return layouts->OpenParkWindow(type, locator, 0, false);
    if (forms & HUD_OPEN_INFO_LAYOUT_FOR_OBJECT)
        return layouts->OpenInfoLayoutForObject(type, blank, false);
    if (forms & HUD_OPEN_GUEST_WINDOW_AT_TAB)
        return layouts->OpenGuestWindowAtTab(type, blank, 0, false);
    if (forms & HUD_OPEN_RIDE_CONSTRUCTION)
        return layouts->OpenRideConstruction(type, construction, false);
    if (forms & HUD_OPEN_MESSAGE_WINDOW)
        return layouts->OpenMessageWindow(type, message, false);
    // None of the forms above is allowed; the walk takes null as a screen that did not open and
    // moves on.
    return nullptr;
}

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
    // Fetched after LoadResources, so this is the texture built from the files.
    DataTexture* sheet = resources->GetItem(HUD_ITEM_UI);

    // The observer reports file names while the census goes by item number, so this maps one back
    // to the other.
    std::map<std::string, int> items;
    for (int item = 0; item < HudResourceManager::ITEM_COUNT; ++item)
        if (content_ui_item_name(item) != nullptr)
            items[content_ui_item_name(item)] = item;
    std::set<std::pair<int, int>> census;
    for (const ContentUiRow& row : census_rows())
        census.insert({row.m_Item, row.m_Index});
    // Both fonts may be read at any glyph the character table names, whether or not a census row
    // lists it.
    for (int g : named_glyphs()) {
        census.insert({0, g});
        census.insert({1, g});
    }

    RegionReads reads;
    // The observer holds a pointer to the local `reads` until it is cleared below. Use EXPECT
    // rather than ASSERT in between: an early return would leave that pointer dangling.
    data_texture_set_region_observer(&RegionReads::Observe, &reads);
    // Drops what loading logged, so the log checks at the end speak for the walk alone.
    Logs().Clear();
    int walked = 0;
    for (int type = HudLayoutRegistry::FIRST_TYPE; type <= HudLayoutRegistry::LAST_TYPE; ++type) {
        const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
        // Types need not be contiguous; a number with no entry is passed over.
        if (entry == nullptr)
            continue;
        HudLayout* layout = open_any(Layouts(), type, entry->m_Forms);
        // Regions are read as the screen runs, so it gets a few frames before it is closed, and
        // one more after that before the next type opens.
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
    // The width call above is itself a read of region 51. Without this check, an observer that
    // never fired would leave the set empty and the loop below would pass having tested nothing.
    EXPECT_EQ(reads.m_Reads.count({"UI", 51}), 1u);
    data_texture_set_region_observer(nullptr, nullptr);

    for (const auto& [file, index] : reads.m_Reads) {
        const auto item = items.find(file);
        if (item == items.end())
            continue;  // not one of the HUD's items (the harness's own, the park's)
        EXPECT_TRUE(census.count({item->second, index}) == 1)
            << file << " region " << index << " is read but no census row names it";
    }
    // These match the wording of log messages, so a change to that wording must be carried over
    // here or the checks pass without looking at anything.
    EXPECT_FALSE(Logs().Contains("too large")) << "a region index past a texture's end";
    EXPECT_FALSE(Logs().Contains("Missing Texture"));
    RecordProperty("screens_walked", walked);
}
