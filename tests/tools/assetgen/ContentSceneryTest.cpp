// The catalogue's walls, fences, large scenery, banners, path additions and flags on poles:
// each loads through the object manager with every image its painter reaches drawn, each
// feature reaches its images, the pictures hold no lone pixels or holes, and rows asking
// images their recipe lacks are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/scenery_group.h"
#include "game/map/scenery_lists.h"
#include "game/paint/sprite_data.h"
#include "tests/support/TempDir.h"
#include "tests/tools/assetgen/ContentCatalogueFixture.h"
#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentScenery.h"
#include "tools/common/ToolFiles.h"

namespace {

using ContentSceneryLoad = ContentObjectFolders;

bool is_new_kind(const ContentCatalogueRow& row) {
    return row.m_Type == OBJECT_TYPE_WALL || row.m_Type == OBJECT_TYPE_LARGE_SCENERY ||
           row.m_Type == OBJECT_TYPE_BANNER || row.m_Type == OBJECT_TYPE_PATH_ADDITION || row.m_Recipe == "flag";
}

// The picture's pixel at (x, y), 0 outside it.
uint8_t at(const ContentPicture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.m_Width || y >= p.m_Height)
        return 0;
    return p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)];
}

}  // namespace

// Every wall, large piece, banner, addition and flag loads and validates; every image of its
// table is drawn and stored (none the one-pixel placeholder); its group holds it.
TEST_F(ContentSceneryLoad, EveryObjectLoadsWithEveryImageDrawn) {
    std::vector<ObjectHeader> headers;
    ASSERT_NO_FATAL_FAILURE(LoadCatalogue(headers));
    int checked = 0;
    for (const ContentCatalogueRow& row : built_catalogue().m_Rows) {
        if (!is_new_kind(row))
            continue;
        SCOPED_TRACE(row.m_Identifier);
        const ContentObject* o = catalogue_object(row.m_Identifier);
        ASSERT_NE(o, nullptr);
        const size_t k = size_t(o - built_catalogue().m_Objects.data());
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        EXPECT_EQ(type, row.m_Type);
        ASSERT_FALSE(o->m_Recorded.Uses().empty());
        // Every type keeps its first image at byte 2; large scenery with lettering has its
        // glyphs before it.
        uint32_t first = read_le32(plugin_slot_data(type, slot) + 2);
        first -= content_scenery_glyph_images(row);
        for (uint32_t index = 0; index < o->m_Pictures.size(); ++index) {
            const SpriteEntry* e = sprite_table_get(first + index);
            ASSERT_NE(e, nullptr) << index;
            EXPECT_GT(e->m_DataSize, 1u) << index;
            EXPECT_GT(int(e->m_Width) * int(e->m_Height), 2) << index;
        }
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

// The catalogue prices every kind in whole money units: the selector (and the placing command,
// which charges the same) asks ten times that in the game's tenths, for walls, banners and path
// additions, whose objects hold tenths, as for small and large scenery, whose objects hold whole
// units. A bench read as tenths costs "$0".
TEST_F(ContentSceneryLoad, EveryItemCostsItsCataloguePriceInWholeUnits) {
    std::vector<ObjectHeader> headers;
    ASSERT_NO_FATAL_FAILURE(LoadCatalogue(headers));
    const struct {
        int m_Type;
        void (*m_Item)(ScenerySelectorItem&, const uint8_t*);
    } kinds[] = {
        {OBJECT_TYPE_SMALL_SCENERY, scenery_selector_item_small},
        {OBJECT_TYPE_LARGE_SCENERY, scenery_selector_item_large},
        {OBJECT_TYPE_WALL, scenery_selector_item_wall},
        {OBJECT_TYPE_BANNER, scenery_selector_item_banner},
        {OBJECT_TYPE_PATH_ADDITION, scenery_selector_item_addition},
    };
    std::set<int> seen;
    for (size_t k = 0; k < built_catalogue().m_Objects.size(); ++k) {
        const ContentCatalogueRow* row = nullptr;
        for (const ContentCatalogueRow& r : built_catalogue().m_Rows)
            if (catalogue_object(r.m_Identifier) == &built_catalogue().m_Objects[k])
                row = &r;
        if (row == nullptr)
            continue;
        for (const auto& kind : kinds) {
            if (row->m_Type != kind.m_Type)
                continue;
            SCOPED_TRACE(row->m_Identifier);
            int type = -1, slot = -1;
            ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
            ScenerySelectorItem item{};
            kind.m_Item(item, plugin_slot_data(type, slot));
            EXPECT_EQ(item.m_Price, std::max(row->m_Price, 1) * 10);
            seen.insert(kind.m_Type);
        }
    }
    EXPECT_EQ(seen.size(), std::size(kinds));
}

// A row per feature: the images the painter reaches for it were recorded and drawn.
TEST(ContentScenery, EachFeatureReachesItsImages) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    struct Case {
        const char* m_Identifier;
        const char* m_Feature;
        std::vector<uint32_t> m_Reached;  // first, last pairs
    } cases[] = {
        {"WBR1A", "brick wall, straight and slanted both ways", {0, 5}},
        {"WST1", "stone wall", {0, 5}},
        {"WTB1", "timber wall in a remap colour", {0, 5}},
        {"WGL1", "glass wall: frames and the two-sided glass", {0, 11}},
        {"WDR1", "door: 16 frames of two images in each direction", {0, 127}},
        {"WSG1", "sign wall", {0, 5}},
        {"WPF1", "fence with back images, no slant", {0, 1, 6, 7}},
        {"LGBLOCK1", "large scenery of one tile", {4, 7}},
        {"LGWARE1", "building cut by tile (3 x 2)", {4, 27}},
        {"LGHOUSE1", "building in two remap colours (2 x 1)", {4, 11}},
        {"LGSCRL1", "sign board", {4, 7}},
        {"BN1", "banner: two poles on each side", {0, 7}},
        {"LAMP1", "lamps (addition 0): whole and broken", {1, 8}},
        {"LITTER1", "bins (addition 1): full, broken, empty", {1, 12}},
        {"BENCH1", "benches (addition 2): whole and broken", {1, 8}},
        {"JUMPFNT1", "fountain nozzles (addition 3)", {1, 4}},
        {"TFL1", "frame sequence (flag 15), shifted past the pole", {0, 35}},
        {"TFL2", "frame sequence (flag 15) over the base images", {0, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Identifier) + ": " + c.m_Feature);
        const ContentObject* o = catalogue_object(c.m_Identifier);
        ASSERT_NE(o, nullptr);
        for (size_t k = 0; k + 1 < c.m_Reached.size(); k += 2)
            for (uint32_t i = c.m_Reached[k]; i <= c.m_Reached[k + 1]; ++i) {
                EXPECT_TRUE(o->m_Recorded.Uses().count(i)) << i;
                ASSERT_LT(i, o->m_Pictures.size());
                EXPECT_GT(o->m_Pictures[i].m_Width * o->m_Pictures[i].m_Height, 4) << i;
            }
    }
    // Lettering: four glyph images a character before the board's own, all drawn.
    const ContentObject* board = catalogue_object("LGSIGN1");
    ASSERT_NE(board, nullptr);
    const ContentCatalogueRow* row = nullptr;
    for (const ContentCatalogueRow& r : built_catalogue().m_Rows)
        if (r.m_Identifier == "LGSIGN1")
            row = &r;
    ASSERT_NE(row, nullptr);
    const uint32_t glyphs = content_scenery_glyph_images(*row);
    EXPECT_GE(glyphs, 4u * 37);
    ASSERT_EQ(board->m_Pictures.size(), size_t(glyphs + 8));
    for (uint32_t i = 0; i < glyphs + 8; ++i)
        EXPECT_GT(board->m_Pictures[i].m_Width * board->m_Pictures[i].m_Height, 3) << i;
    // Image 0 of every addition is its icon (the scenery lists draw it); previews of large
    // scenery are the whole piece.
    for (const char* id : {"LAMP1", "LITTER1", "BENCH1", "JUMPFNT1"}) {
        const ContentObject* o = catalogue_object(id);
        ASSERT_NE(o, nullptr);
        EXPECT_GT(o->m_Pictures[0].m_Width * o->m_Pictures[0].m_Height, 4) << id;
    }
    const ContentObject* ware = catalogue_object("LGWARE1");
    ASSERT_NE(ware, nullptr);
    EXPECT_GT(ware->m_Pictures[0].m_Width, ware->m_Pictures[4].m_Width) << "the preview shows the whole piece";
}

// Object images get no zoomed-out chains, so their recipes keep features two pixels or more:
// no opaque pixel stands alone, and no lone transparent pixel is left inside a body.
TEST(ContentScenery, PicturesHaveNoLonePixelsOrHoles) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    for (const ContentCatalogueRow& row : built_catalogue().m_Rows) {
        if (!is_new_kind(row))
            continue;
        const ContentObject* o = catalogue_object(row.m_Identifier);
        ASSERT_NE(o, nullptr) << row.m_Identifier;
        for (uint32_t i = content_scenery_glyph_images(row); i < o->m_Pictures.size(); ++i) {
            const ContentPicture& p = o->m_Pictures[i];
            int lone = 0, holes = 0;
            for (int y = 0; y < p.m_Height; ++y)
                for (int x = 0; x < p.m_Width; ++x) {
                    const int around = (at(p, x - 1, y) != 0) + (at(p, x + 1, y) != 0) + (at(p, x, y - 1) != 0) +
                                       (at(p, x, y + 1) != 0);
                    if (at(p, x, y) != 0 && around == 0)
                        ++lone;
                    if (at(p, x, y) == 0 && around == 4)
                        ++holes;
                }
            EXPECT_EQ(lone, 0) << row.m_Identifier << " image " << i;
            EXPECT_LE(holes, 1) << row.m_Identifier << " image " << i;
        }
    }
}

// The walls and the path addition the object selection always selects are drawn objects of
// their types, and each scenery group holds items of the kinds its theme names.
TEST(ContentScenery, TheListedIdentifiersArePresent) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    const std::pair<const char*, int> listed[] = {
        {"WMF", OBJECT_TYPE_WALL},
        {"WBR1A", OBJECT_TYPE_WALL},
        {"BENCH1", OBJECT_TYPE_PATH_ADDITION},
    };
    for (const auto& [id, type] : listed) {
        const ContentObject* o = catalogue_object(id);
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->m_Writer.Type(), type) << id;
        EXPECT_FALSE(o->m_Recorded.Uses().empty()) << id << " is drawn, not the writer's placeholder";
    }
    std::set<std::string> ids;
    for (const ContentObject& o : built_catalogue().m_Objects)
        EXPECT_TRUE(ids.insert(catalogue_id_of(o)).second) << catalogue_id_of(o) << " twice";
    const std::pair<const char*, int> themes[] = {
        {"SCGWALLS", OBJECT_TYPE_WALL},          {"SCGFENCE", OBJECT_TYPE_WALL},
        {"SCGPATHX", OBJECT_TYPE_PATH_ADDITION}, {"SCGPATHX", OBJECT_TYPE_BANNER},
        {"SCGINDUS", OBJECT_TYPE_LARGE_SCENERY}, {"SCGWALLS", OBJECT_TYPE_LARGE_SCENERY},
    };
    for (const auto& [group, type] : themes) {
        const ContentCatalogueRow* g = nullptr;
        for (const ContentCatalogueRow& r : built_catalogue().m_Rows)
            if (r.m_Identifier == group)
                g = &r;
        ASSERT_NE(g, nullptr) << group;
        bool found = false;
        for (const std::string& m : g->m_Parameters) {
            const ContentObject* o = catalogue_object(m);
            found = found || (o != nullptr && o->m_Writer.Type() == type);
        }
        EXPECT_TRUE(found) << group << " holds no object of type " << type;
    }
}

// Rows whose flags ask images their recipe lacks, or which are malformed for their type, stop
// the build with their file and line.
TEST(ContentScenery, BadRowsAreRefusedWithTheirLine) {
    const std::string good =
        "group | GA | A | - | - | 0 | 0 | - | tab | WA1 | grey\n"
        "wall | WA1 | A | - | - | 32 | 1 | GA | brick | - | red\n";
    struct Case {
        const char* m_Line;
        const char* m_Reason;
    } cases[] = {
        {"wall | WB1 | B | glass | - | 32 | 1 | - | brick | - | red", "flag glass asks images recipe brick lacks"},
        {"wall | WB1 | B | door | - | 32 | 1 | - | fence | - | red", "flag door asks images recipe fence lacks"},
        {"wall | WB1 | B | glass backs | - | 32 | 1 | - | glass | - | red", "the same images"},
        {"wall | WB1 | B | withers | - | 32 | 1 | - | brick | - | red", "unknown flag"},
        {"wall | WB1 | B | - | full | 32 | 1 | - | brick | - | red", "only small and large scenery have a size"},
        {"wall | WB1 | B | - | - | 32 | 1 | - | round | - | red", "unknown recipe"},
        {"large | LB1 | B | lettering | 2x1 | 32 | 1 | - | board | - | grey", "flag lettering"},
        {"large | LB1 | B | lettering | 1x1 | 32 | 1 | - | building | - | grey", "flag lettering"},
        {"large | LB1 | B | - | 5x1 | 32 | 1 | - | building | - | grey", "is not AxB tiles"},
        {"addition | AB1 | B | - | - | 0 | 1 | - | teapot | - | grey", "unknown recipe"},
        {"small | TB1 | B | sequence | quarter | 32 | 1 | - | block | 2 0,1 2 | grey", "flag sequence asks images"},
        {"small | TB1 | B | - | quarter | 32 | 1 | - | flag | 2 | grey", "needs flag sequence"},
        {"small | TB1 | B | sequence | quarter | 32 | 1 | - | flag | 2 0,1,2 2 | grey", "2, 4, ... 64 frames"},
        {"small | TB1 | B | sequence | quarter | 32 | 1 | - | flag | 2 | grey", "its frames and delay"},
        {"small | TB1 | B | - | full | 4 | 1 | - | block | 10 | grey", "height 4 is below 8 units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Line);
        TempDir dir;
        ASSERT_TRUE(dir.Write("catalogue.txt", good + c.m_Line + "\n"));
        std::vector<ContentObject> objects;
        std::string error;
        EXPECT_FALSE(content_build_objects(&objects, &error, dir.File("catalogue.txt")));
        EXPECT_NE(error.find("catalogue.txt:3: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
        EXPECT_TRUE(objects.empty());
    }
    TempDir dir;
    ASSERT_TRUE(dir.Write("catalogue.txt", good));
    std::vector<ContentObject> objects;
    std::string error;
    EXPECT_TRUE(content_build_objects(&objects, &error, dir.File("catalogue.txt"))) << error;
}

// Small scenery named for what it is made of shows it, not a plain box: the brick block's
// courses and the crates' seams run as lines along the face nearest the viewer's +a side,
// and the hedge block is leaves in many shades.
TEST(ContentScenery, BlocksShowWhatTheyAreMadeOf) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    // Lines along the +a face: heights at which the face's pixels differ from its commonest
    // colour at three points a line along it joins.
    const auto lines_on_face = [](const char* identifier) {
        const ContentObject& o = *catalogue_object(identifier);
        float reach = 0;
        for (const ContentCatalogueRow& row : built_catalogue().m_Rows)
            if (row.m_Identifier == identifier && !row.m_Parameters.empty())
                reach = float(std::atof(row.m_Parameters[0].c_str()));
        const ContentUse& u = o.m_Recorded.Uses().at(0);
        const ContentPicture& p = o.m_Pictures[0];
        const float ca = float(u.m_BoxX0 + u.m_BoxX1) * 0.5f;
        const float cb = float(u.m_BoxY0 + u.m_BoxY1) * 0.5f;
        // The body's half-width is its row's first parameter; its box is the painter's thin one.
        const float h = reach - 1.0f;
        const auto pixel = [&](float a, float b, float z) {
            return at(p, int(std::lround(b - a)) - p.m_XOffset, int(std::lround((a + b) * 0.5f - z)) - p.m_YOffset);
        };
        std::map<uint8_t, int> counts;
        for (int z = 1; z < u.m_BoxZ1; ++z)
            ++counts[pixel(ca + h, cb + 0.4f * h, float(z))];
        uint8_t common = 0;
        for (const auto& [v, n] : counts)
            if (v != 0 && (common == 0 || n > counts[common]))
                common = v;
        // A line may fall a row apart at the three points, as the projection rounds them.
        const auto differs = [&](float t, int z) {
            for (int dz = -1; dz <= 1; ++dz) {
                const uint8_t v = pixel(ca + h, cb + t * h, float(z + dz));
                if (v != 0 && v != common)
                    return true;
            }
            return false;
        };
        int lines = 0;
        bool in_line = false;
        for (int z = 1; z < u.m_BoxZ1; ++z) {
            const bool line = pixel(ca + h, cb + 0.4f * h, float(z)) != common &&
                              pixel(ca + h, cb + 0.4f * h, float(z)) != 0 && differs(0.2f, z) && differs(0.6f, z);
            lines += line && !in_line;
            in_line = line;
        }
        return lines;
    };
    for (const char* id : {"TWB1", "TIC1", "TSH4"})
        ASSERT_NE(catalogue_object(id), nullptr) << id;
    const ContentObject* hedge = catalogue_object("TSH4");
    EXPECT_GE(lines_on_face("TWB1"), 5) << "brick courses";
    EXPECT_GE(lines_on_face("TIC1"), 2) << "crate seams";
    std::set<uint8_t> shades(hedge->m_Pictures[0].m_Pixels.begin(), hedge->m_Pictures[0].m_Pixels.end());
    shades.erase(0);
    EXPECT_GE(shades.size(), 6u) << "hedge leaves";
}

// The signpost holds its arrow boards out from its post: in the upper half of each of its
// four views it spreads far wider than a post.
TEST(ContentScenery, TheSignpostShowsItsBoards) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    const ContentObject* sign = catalogue_object("TPS1");
    ASSERT_NE(sign, nullptr);
    for (uint32_t view = 0; view < 4; ++view) {
        const ContentPicture& p = sign->m_Pictures[view];
        int widest = 0;
        for (int y = 0; y < p.m_Height / 2; ++y) {
            int x0 = p.m_Width, x1 = -1;
            for (int x = 0; x < p.m_Width; ++x)
                if (at(p, x, y) != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
            widest = std::max(widest, x1 - x0 + 1);
        }
        EXPECT_GE(widest, 12) << "view " << view;
    }
}

// The fountain nozzles stand at a path's four corners and must read on any path: each is a
// ring with a spout, at least 8 pixels across and 10 high, where a small ring with a drop
// was lost on grey and pale paths. (That none reaches past its tile, where a neighbour's
// ground covers it in one picture and not in another, SceneryArt's removals check.)
TEST(ContentScenery, FountainNozzlesStandOutOnThePath) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    const ContentObject* nozzles = catalogue_object("JUMPFNT1");
    ASSERT_NE(nozzles, nullptr);
    for (uint32_t corner = 1; corner <= 4; ++corner) {
        const ContentPicture& p = nozzles->m_Pictures[corner];
        int x0 = p.m_Width, x1 = -1, y0 = p.m_Height, y1 = -1;
        for (int y = 0; y < p.m_Height; ++y)
            for (int x = 0; x < p.m_Width; ++x)
                if (at(p, x, y) != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        EXPECT_GE(x1 - x0 + 1, 8) << "corner " << corner;
        EXPECT_GE(y1 - y0 + 1, 10) << "corner " << corner;
    }
}
