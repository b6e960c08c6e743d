#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/font.h"
#include "game/core/game_memory.h"
#include "game/core/game_tick.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/map/scenery_group.h"
#include "game/paint/default_palette.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "tests/tools/assetgen/ContentCatalogueFixture.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRecord.h"

namespace {

// One build shared by the tests that only read it.
struct Built {
    SpriteDataWriter m_Writer;
    ContentRecorder m_Recorder;
    ContentFontAdvances m_Advances;
    std::vector<uint8_t> m_Bytes;
    std::vector<ContentObject> m_Objects;
    std::string m_Error;
    bool m_Ok = false;
};

const Built& built() {
    static Built* s_Built = [] {
        auto* b = new Built;
        b->m_Ok = content_build_sprite_data(b->m_Writer, &b->m_Error, &b->m_Recorder, &b->m_Advances) &&
                  content_build_objects(&b->m_Objects, &b->m_Error);
        b->m_Bytes = b->m_Writer.Bytes();
        return b;
    }();
    return *s_Built;
}

const std::vector<uint8_t>& table(uint32_t map) { return built().m_Writer.Data(colour_map_table[map]); }

int luma(int i) {
    const DefaultPaletteColour& c = PALETTE_DEFAULT[size_t(i)];
    return 299 * c.m_Red + 587 * c.m_Green + 114 * c.m_Blue;
}

bool in_land_or_water(uint32_t index) {
    return (index >= 1947 && index <= 2630) || (index >= 2695 && index <= 3074) || (index >= 5083 && index <= 5092);
}

const ContentObject* object_named(const char* identifier) {
    const size_t n = std::string(identifier).size();
    for (const ContentObject& o : built().m_Objects)
        if (std::string(o.m_Writer.FinalHeader().m_Identifier, 8).rfind(identifier, 0) == 0 &&
            (n >= 8 || o.m_Writer.FinalHeader().m_Identifier[n] == ' '))
            return &o;
    return nullptr;
}

// The transparent columns at the left of a run-length image: the generator widens images
// on the left to a column grid, so only the opaque part is held to the box.
int32_t clear_columns_at_left(uint32_t image) {
    const SpriteEntry* e = sprite_table_get(image);
    if (e == nullptr || !(e->m_Flags & SPRITE_FLAG_RLE) || e->m_Pixels == nullptr)
        return 0;
    int32_t first = e->m_Width;
    for (size_t row = 0; row < size_t(e->m_Height) && row * 2 + 1 < e->m_DataSize; ++row) {
        size_t at = size_t(read_le16(e->m_Pixels + row * 2));
        for (bool last = false; !last && at + 1 < e->m_DataSize;) {
            const size_t count = e->m_Pixels[at] & 0x7F;
            last = (e->m_Pixels[at] & 0x80) != 0;
            if (count > 0)
                first = std::min<int32_t>(first, e->m_Pixels[at + 1]);
            at += 2 + count;
        }
    }
    return first < e->m_Width ? first : 0;
}

// Where `image`, put at the recorded sprite point, reaches past its box as the game
// projects it, grown by the margin; empty when it fits.
std::string outside_box(uint32_t image, const ContentUse& use, int sides, int below, int above) {
    constexpr int ORIGIN = 4096;  // keeps the projected points' coordinates positive
    int32_t px = 0, py = 0;
    paint_world_to_screen(uint16_t(ORIGIN + use.m_AnchorX), uint16_t(ORIGIN + use.m_AnchorY), uint16_t(ORIGIN), &px,
                          &py, 0);
    px += use.m_ScreenDX;
    py += use.m_ScreenDY;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    sprite_bounds(image, px, py, &left, &top, &right, &bottom);
    left += clear_columns_at_left(image);
    int32_t bl = INT32_MAX, bt = INT32_MAX, br = INT32_MIN, bb = INT32_MIN;
    for (int corner = 0; corner < 8; ++corner) {
        const int a = use.m_AnchorX + ((corner & 1) ? use.m_BoxX1 + sides : use.m_BoxX0 - sides);
        const int b = use.m_AnchorY + ((corner & 2) ? use.m_BoxY1 + sides : use.m_BoxY0 - sides);
        const int z = (corner & 4) ? use.m_BoxZ1 + above : use.m_BoxZ0 - below;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(ORIGIN + a), uint16_t(ORIGIN + b), uint16_t(ORIGIN + z), &sx, &sy, 0);
        bl = std::min(bl, sx);
        bt = std::min(bt, sy);
        br = std::max(br, sx);
        bb = std::max(bb, sy);
    }
    std::string where;
    if (left < bl)
        where += " left";
    if (top < bt)
        where += " top";
    if (right > br)
        where += " right";
    if (bottom > bb)
        where += " bottom";
    return where;
}

}  // namespace

// ---- Palette and maps ----

TEST(ContentPalette, BuildsAndMatchesTheDefaultPalette) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const std::vector<uint8_t>& base = built().m_Writer.Data(SPRITE_BASE_PALETTE);
    ASSERT_EQ(base.size(), 256u * 3u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(base[size_t(i) * 3], PALETTE_DEFAULT[size_t(i)].m_Blue) << i;
        EXPECT_EQ(base[size_t(i) * 3 + 2], PALETTE_DEFAULT[size_t(i)].m_Red) << i;
    }
    for (int ramp = 0; ramp < 18; ++ramp)
        for (int shade = 1; shade < 12; ++shade)
            EXPECT_GT(luma(10 + 12 * ramp + shade), luma(10 + 12 * ramp + shade - 1)) << ramp << " " << shade;
}

TEST(ContentPalette, NoMapSendsAColourToTransparent) {
    for (uint32_t map = 0; map < uint32_t(COLOUR_MAP_COUNT); ++map) {
        const std::vector<uint8_t>& t = table(map);
        ASSERT_GE(t.size(), 256u) << map;
        const size_t rows = map == 32 ? 255 : 1;
        for (size_t row = 0; row < rows; ++row)
            for (size_t i = map == 32 ? 0 : 1; i < 256; ++i)
                ASSERT_NE(t[row * 256 + i], 0) << "map " << map << " entry " << i;
    }
}

TEST(ContentPalette, RemapMapsRebuildOnlyTheirRampAroundTheRideColour) {
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    for (uint32_t k = 0; k < 32; ++k) {
        const std::vector<uint8_t>& t = table(k);
        for (int i = 0; i < 256; ++i) {
            if (i < 243 || i > 254) {
                ASSERT_EQ(t[size_t(i)], i) << "map " << k;
            }
        }
        const uint8_t* c = CONTENT_RIDE_COLOURS[k];
        EXPECT_EQ(t[249], content_nearest_colour(bgr, c[0], c[1], c[2])) << "map " << k;
    }
}

TEST(ContentPalette, NearestColourIsTrulyNearest) {
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    const int probes[][3] = {{0, 0, 0}, {255, 255, 255}, {200, 30, 30}, {30, 200, 30}, {12, 40, 160}};
    for (const auto& p : probes) {
        const int got = content_nearest_colour(bgr, p[0], p[1], p[2]);
        ASSERT_NE(got, 0);
        auto d = [&](int i) {
            const int dr = bgr[size_t(i) * 3 + 2] - p[0], dg = bgr[size_t(i) * 3 + 1] - p[1],
                      db = bgr[size_t(i) * 3] - p[2];
            return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        };
        for (int i = 1; i < 256; ++i)
            EXPECT_LE(d(got), d(i)) << i;
    }
}

// A glass map (115 + ride colour: entrances, station glass, glass walls) shows what lies behind
// it, its middle and dark tones no darker, and the land (green) in its own hue: red glass drew
// grass half way to red, a brown-orange panel in place of a pane.
TEST(ContentPalette, GlassMapsShowWhatLiesBehindLighterInItsOwnHue) {
    constexpr int GLASS = 115, LEAD = 40, DARKER = 8000, LIGHT = 170000;  // luma in thousandths
    const auto channel = [](int i, int k) {
        const DefaultPaletteColour& c = PALETTE_DEFAULT[size_t(i)];
        return k == 0 ? c.m_Red : k == 1 ? c.m_Green : c.m_Blue;
    };
    const auto green = [&](int i) { return channel(i, 1) >= std::max(channel(i, 0), channel(i, 2)) + LEAD; };
    for (int colour = 0; colour < 32; ++colour) {
        SCOPED_TRACE(colour);
        const std::vector<uint8_t>& t = table(uint32_t(GLASS + colour));
        for (int i = 10; i < 226; ++i) {
            const int behind = t[size_t(i)];
            if (luma(i) <= LIGHT) {
                EXPECT_GE(luma(behind), luma(i) - DARKER) << "entry " << i << " darkened to " << behind;
            }
            if (green(i)) {
                EXPECT_GE(channel(behind, 1), std::max(channel(behind, 0), channel(behind, 2)))
                    << "entry " << i << " to " << behind;
            }
        }
    }
}

// The park map's fixed legend colours show the hue they name.
TEST(ContentPalette, MapLegendIndicesHaveTheirHues) {
    const DefaultPaletteColour grass = PALETTE_DEFAULT[0x49];
    const DefaultPaletteColour water = PALETTE_DEFAULT[0xC3];
    const DefaultPaletteColour outside = PALETTE_DEFAULT[10];
    EXPECT_GT(grass.m_Green, grass.m_Red);
    EXPECT_GT(grass.m_Green, grass.m_Blue);
    EXPECT_GT(water.m_Blue, water.m_Red);
    EXPECT_GT(water.m_Blue, water.m_Green);
    EXPECT_LT(luma(10), luma(0x11));
    EXPECT_EQ(outside.m_Red, outside.m_Blue);
}

// ---- Recording ----

TEST(ContentRecord, LandUsesEverySlopeOfTheGroundGrassAndWater) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const ContentRecorder& r = built().m_Recorder;
    const std::pair<uint32_t, uint32_t> runs[] = {
        {1947, 1965},                  // style 0
        {1966, 1984},                  // style 0 with the grid
        {2695, 2770},                  // mown grass by rotation and grid
        {5083, 5083},                  // flat water
        {22911, 22912},                // park fences
        {3075, 3131},                  // selection overlays
        {2657, 2694},                  // owned land and owned construction rights
        {3156, 3156},                  // the shortest metal column
        {1607, 1610},                  // the vertical tunnel's floor pieces
        {1611, 1621},                  // edge style 0: front faces, back faces over water (their slanted
        {1624, 1626},                  // tops only at the map's edge), see-through faces
        {1629, 1631},   {1641, 1646},  // its back outlines
        {1647, 1694},                  // tunnel set 0, every type's halves on both front edges
        {3143, 3150},                  // the construction arrow
        {28932, 29013},                // blend masks and style 0's colour images
        {2655, 2655},                  // the designers' flat land
    };
    for (const auto& [first, last] : runs)
        for (uint32_t id = first; id <= last; ++id)
            EXPECT_TRUE(r.Uses().count(id)) << id;
    const ContentUse& flat = r.Uses().at(1947);
    EXPECT_EQ(flat.m_AnchorX, 0);
    EXPECT_EQ(flat.m_AnchorZ, 0);
    EXPECT_EQ(flat.m_BoxX1, 32);
}

// The observer hears of an add the session refuses (no target) and of attachments, with
// the box seen from the sprite point.
TEST(ContentRecord, ObserverSeesAddsBeforeTheyAreRefused) {
    ContentRecorder r;
    const PaintObserver observer{[](void* user, const PaintObservedAdd& a) {
                                     static_cast<ContentRecorder*>(user)->Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY,
                                                                              a.m_LenX, a.m_LenY, a.m_LenZ, a.m_BoxX,
                                                                              a.m_BoxY, a.m_BoxZ);
                                 },
                                 [](void* user, uint32_t image, int16_t x, int16_t y) {
                                     static_cast<ContentRecorder*>(user)->Attach(image, x, y);
                                 },
                                 &r};
    g_PaintSession.m_Target = nullptr;
    paint_session_reset();
    paint_session_set_observer(&observer);
    r.SetHeight(64);
    EXPECT_EQ(paint_add_sprite_box(0x20000000 | 3000, 80, 2, 4, 10, 12, 6, 1, 1, 3), 0);
    r.Attach(3001, 0, -16);
    paint_session_set_observer(nullptr);
    EXPECT_EQ(paint_add_sprite(3002, 80, 0, 0, 1, 1, 1), 0);
    ASSERT_EQ(r.Uses().size(), 2u);
    const ContentUse& u = r.Uses().at(3000);
    EXPECT_EQ(u.m_AnchorX, 2);
    EXPECT_EQ(u.m_AnchorZ, 16);
    EXPECT_EQ(u.m_BoxZ0, 3);
    EXPECT_EQ(u.m_BoxX1, 9);  // measured from the sprite point
    EXPECT_EQ(r.Uses().at(3001).m_BoxZ0, 3 - 16);
}

// ---- Images ----

// The loader needs the game's memory pool.
struct ContentImages : ::testing::Test {
    void SetUp() override { cGame_Utils_Memory::Create(); }
    void TearDown() override { cGame_Utils_Memory::Destroy(); }
};

TEST_F(ContentImages, FileLoadsAndEveryRecordedImageIsDrawable) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1) << sprite_data_last_error();
    for (const auto& [index, use] : built().m_Recorder.Uses()) {
        const SpriteEntry* e = sprite_table_get(index);
        ASSERT_NE(e, nullptr) << index;
        EXPECT_GT(e->m_Width, 0) << index;
        EXPECT_GT(e->m_Height, 0) << index;
        EXPECT_GT(e->m_DataSize, 0u) << index;
    }
}

// Every image, put at its recorded sprite point, stays inside its box as the game
// projects it, grown by its recipe's margin.
TEST_F(ContentImages, EveryImageLiesInsideItsProjectedBox) {
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    for (const auto& [index, use] : built().m_Recorder.Uses()) {
        const ContentMargin m = content_margin(index);
        EXPECT_EQ(outside_box(index, use, m.m_Sides, m.m_Below, m.m_Above), "") << index;
    }
}

// A run-length image's pixels by place (x, y from the sprite point; 0 where clear).
struct Decoded {
    int m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Pixels;
    uint8_t At(int x, int y) const {
        x -= m_X;
        y -= m_Y;
        return x >= 0 && y >= 0 && x < m_Width && y < m_Height ? m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] : 0;
    }
};

Decoded decoded(uint32_t index) {
    const SpriteFileEntry& e = built().m_Writer.Entry(index);
    Decoded d;
    if ((e.m_Flags & SPRITE_FLAG_RLE) == 0)
        return d;
    d.m_X = e.m_XOffset;
    d.m_Y = e.m_YOffset;
    d.m_Width = e.m_Width;
    d.m_Height = e.m_Height;
    d.m_Pixels.assign(size_t(d.m_Width) * size_t(d.m_Height), 0);
    const std::vector<uint8_t>& data = built().m_Writer.Data(index);
    for (size_t row = 0; row < size_t(e.m_Height) && row * 2 + 1 < data.size(); ++row) {
        size_t at = size_t(data[row * 2]) | size_t(data[row * 2 + 1]) << 8;
        for (bool last = false; !last && at + 1 < data.size();) {
            const size_t count = data[at] & 0x7F;
            const size_t x = data[at + 1];
            last = (data[at] & 0x80) != 0;
            for (size_t i = 0; i < count && at + 2 + i < data.size() && x + i < size_t(d.m_Width); ++i)
                d.m_Pixels[row * size_t(d.m_Width) + x + i] = data[at + 2 + i];
            at += 2 + count;
        }
    }
    return d;
}

// The tile overlays: each recorded, hatched so what lies under shows, and inside its tile
// as the painter places it (land of any slope rises up to two land steps, a sloped path
// falls one from its sprite point). Patrol areas are in the first remap colour (the
// overlay's map gives it the area's colour); owned land and owned rights are drawn plain,
// each in a ramp of its own.
TEST_F(ContentImages, TileOverlaysAreHatchedTilesInTheirColours) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    const struct {
        uint32_t m_First, m_Last;
        int m_Low, m_High;  // the colours it is drawn in
    } sets[] = {
        {CONTENT_PATROL_FIRST, CONTENT_PATROL_LAST, 243, 254},
        {CONTENT_OWNED_FIRST, CONTENT_RIGHTS_FIRST - 1, 58, 69},  // yellow
        {CONTENT_RIGHTS_FIRST, CONTENT_OWNED_LAST, 130, 141},     // sky blue
    };
    for (const auto& set : sets)
        for (uint32_t id = set.m_First; id <= set.m_Last; ++id) {
            const auto it = built().m_Recorder.Uses().find(id);
            ASSERT_NE(it, built().m_Recorder.Uses().end()) << id;
            const bool path = id >= CONTENT_PATROL_PATH && id <= CONTENT_PATROL_LAST;
            ContentUse tile = it->second;
            tile.m_BoxX0 = -tile.m_AnchorX;
            tile.m_BoxY0 = -tile.m_AnchorY;
            tile.m_BoxX1 = 32 - tile.m_AnchorX;
            tile.m_BoxY1 = 32 - tile.m_AnchorY;
            tile.m_BoxZ0 = path && id > CONTENT_PATROL_PATH ? -16 : 0;
            tile.m_BoxZ1 = path ? 0 : 32;
            EXPECT_EQ(outside_box(id, tile, 1, 1, 1), "") << id;
            const Decoded d = decoded(id);
            ASSERT_GT(d.m_Width, 16) << id;
            ASSERT_GT(d.m_Height, 0) << id;
            size_t opaque = 0;
            for (uint8_t v : d.m_Pixels)
                if (v != 0) {
                    ++opaque;
                    EXPECT_TRUE(v >= set.m_Low && v <= set.m_High) << id << " " << int(v);
                }
            EXPECT_GT(opaque, d.m_Pixels.size() / 10) << id;
            // A flat tile fills half its box, the hatch less; a steep slope seen edge-on is a
            // sliver, all outline.
            if (d.m_Height >= 8) {
                EXPECT_LT(opaque, d.m_Pixels.size() / 2) << id;
            }
        }
}

TEST_F(ContentImages, OutsideIsDarkerThanAnyLandOrWaterPixel) {
    const int outside = luma(10);
    for (const auto& [index, use] : built().m_Recorder.Uses()) {
        if (!in_land_or_water(index))
            continue;
        const SpriteFileEntry& e = built().m_Writer.Entry(index);
        ASSERT_EQ(e.m_Flags & SPRITE_FLAG_RLE, SPRITE_FLAG_RLE) << index;
        for (const uint8_t v : decoded(index).m_Pixels) {
            if (v != 0) {
                ASSERT_LT(outside, luma(v)) << index;
            }
        }
    }
}

// ---- Terrain ----

// Luma relative to white (0-1), as the eye weighs the palette's colours.
double relative_luma(int i) { return double(luma(i)) / (255.0 * 1000.0); }

uint8_t commonest(const Decoded& d) {
    int count[256] = {};
    for (const uint8_t v : d.m_Pixels)
        ++count[v];
    count[0] = 0;
    return uint8_t(std::max_element(std::begin(count), std::end(count)) - std::begin(count));
}

bool in_ground_or_grass(uint32_t index) { return (index >= 1947 && index <= 2630) || (index >= 2695 && index <= 3074); }

// The ambient floor: no ground, grass, face, tunnel or edge block is darker than shade 3
// of the darkest ramp.
TEST(ContentTerrain, NoLandPixelFallsBelowTheAmbientFloor) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    int images = 0;
    for (const auto& [index, use] : built().m_Recorder.Uses()) {
        if (!in_ground_or_grass(index) && !(index >= 1607 && index <= 1946))
            continue;
        ++images;
        for (const uint8_t v : decoded(index).m_Pixels) {
            if (v != 0) {
                ASSERT_GE(relative_luma(v), 0.12) << index << " value " << int(v);
            }
        }
    }
    EXPECT_GT(images, 700);
}

// The waterline's colour, which water turns to wet sand, is the earth face's rim and no
// ground's or grass's: a bed under water shows no sand specks.
TEST(ContentTerrain, OnlyTheEarthFacesRimTakesTheWaterlinesColour) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    int rims = 0;
    for (const auto& [index, use] : built().m_Recorder.Uses()) {
        const std::vector<uint8_t>& px = decoded(index).m_Pixels;
        const int n = int(std::count(px.begin(), px.end(), CONTENT_WATERLINE));
        if (in_ground_or_grass(index))
            EXPECT_EQ(n, 0) << index;
        else if (index >= 1611 && index <= 1620)
            rims += n > 0;
    }
    EXPECT_EQ(rims, 10);  // every front piece of edge style 0
}

// A hill of gentle slopes, in every ground and grass set: its sides rising towards +a, -b,
// -a and +b (slope images 3, 9, 12, 6; the land painter turns each view's sides into
// these) light in two pairs, as the land painter's blends class them: 3 and 9 alike, 12
// and 6 alike, the pairs 0.05 or more apart. A slope that bends shows its fold: a crest lighter
// than both its faces, a valley darker, in a narrow line through the tile's middle (which a
// slope rising towards the viewer shows edge-on, at the image's edge).
TEST(ContentTerrain, HillSidesLightInPairsAndFoldsStandOutFromBothFaces) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    struct Fold {
        int m_Offset;
        int m_Z;  // height of the fold's middle
        bool m_Crest;
    };
    constexpr Fold FOLDS[] = {{1, 0, false}, {2, 0, false},  {4, 0, false},  {8, 0, false},  {5, 0, false},
                              {7, 16, true}, {11, 16, true}, {13, 16, true}, {14, 16, true}, {10, 0, false}};
    std::vector<uint32_t> sets;
    for (uint32_t first = 1947; first <= 2630; first += 19)
        sets.push_back(first);
    for (uint32_t first = 2695; first <= 3074; first += 19)
        sets.push_back(first);
    int seen = 0;
    for (const uint32_t first : sets) {
        if (!built().m_Recorder.Uses().count(first + 3))
            continue;
        // The ground comes in threes (plain, grid, the grid over see-through land: an outline
        // alone, not ground); grass sets alternate plain and grid.
        const uint32_t set = (first - (first >= 2695 ? 2695 : 1947)) / 19;
        const bool ground = first < 2695;
        if (ground && set % 3 == 2)
            continue;
        ++seen;
        double sides[4];
        const int offsets[4] = {3, 9, 12, 6};
        for (int k = 0; k < 4; ++k)
            sides[k] = relative_luma(commonest(decoded(first + uint32_t(offsets[k]))));
        EXPECT_EQ(sides[0], sides[1]) << first;
        EXPECT_EQ(sides[2], sides[3]) << first;
        for (int k = 0; k < 2; ++k)
            for (int m = 2; m < 4; ++m)
                EXPECT_GE(std::abs(sides[k] - sides[m]), 0.05)
                    << first << " sides " << offsets[k] << ", " << offsets[m];
        // Grid sets outline the tile, which takes a fold seen edge-on.
        const bool grid = ground ? set % 3 == 1 : set % 2 == 1;
        for (const Fold& f : FOLDS) {
            if (grid)
                break;
            const Decoded d = decoded(first + uint32_t(f.m_Offset));
            // The fold's line runs between two rows (or columns): either may be the edge.
            const uint8_t fold = d.At(0, 16 - f.m_Z) != 0 ? d.At(0, 16 - f.m_Z) : d.At(0, 15 - f.m_Z);
            const uint8_t face = commonest(d);
            const auto same = std::count(d.m_Pixels.begin(), d.m_Pixels.end(), fold);
            const auto area = std::count_if(d.m_Pixels.begin(), d.m_Pixels.end(), [](uint8_t v) { return v != 0; });
            SCOPED_TRACE(std::to_string(first) + " offset " + std::to_string(f.m_Offset));
            ASSERT_NE(fold, 0);
            // Neither face has the fold's colour: a face covers far more than a narrow line.
            EXPECT_LE(same * 100, area * 15);
            if (f.m_Crest)
                EXPECT_GT(relative_luma(fold), relative_luma(face));
            else
                EXPECT_LT(relative_luma(fold), relative_luma(face));
        }
    }
    EXPECT_GE(seen, 20);
}

// Where two tiles of land meet at a change of shading, the land painter draws the
// neighbour's ground through a mask along the shared side, taking the colour image of the
// shading class its tables give that side of the neighbour's slope. For every side of every
// slope of the first style's ground, the band the mask covers (as the neighbour's side it
// is) has the shade of its class's colour image, so the band continues the neighbour's
// slope instead of standing out in a shade of neither tile.
TEST(ContentTerrain, BlendBandsHaveTheShadeOfTheSlopeTheyContinue) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    // The classes by slope image of the sides in the masks' order (-a, +b, +a, -b).
    constexpr uint8_t CLASSES[4][19] = {{2, 2, 2, 4, 0, 0, 1, 1, 3, 4, 3, 5, 1, 2, 2, 3, 1, 5, 0},
                                        {2, 2, 1, 4, 0, 0, 1, 2, 2, 4, 1, 5, 1, 3, 2, 3, 1, 5, 0},
                                        {2, 5, 1, 4, 2, 5, 1, 2, 2, 4, 1, 2, 1, 3, 0, 3, 1, 5, 0},
                                        {2, 5, 2, 4, 2, 5, 1, 1, 3, 4, 3, 2, 1, 2, 0, 3, 1, 5, 0}};
    // The sides whose face falls away from the viewer at the land's own pitch, seen edge-on:
    // what the mask covers there is a corner of the face beyond (slope image 16, whose
    // front corner is drawn a little low, is such a face on every side).
    const auto edge_on = [](int side, int offset) {
        return offset == 16 || ((offset == 2 || offset == 10) && (side == 1 || side == 2)) ||
               (offset == 7 && (side == 0 || side == 3));
    };
    constexpr uint32_t GROUND = 1947, MASKS = 28932, COLOURS = 29008;
    const auto commonest_of = [](const std::vector<uint8_t>& pixels) {
        int count[256] = {};
        for (const uint8_t v : pixels)
            ++count[v];
        count[0] = 0;
        return int(std::max_element(std::begin(count), std::end(count)) - std::begin(count));
    };
    int bands = 0;
    for (int side = 0; side < 4; ++side)
        for (int offset = 0; offset < 19; ++offset) {
            const uint32_t mask = MASKS + uint32_t(side * 19 + offset);
            const SpriteFileEntry& m = built().m_Writer.Entry(mask);
            const std::vector<uint8_t>& bits = built().m_Writer.Data(mask);
            const Decoded ground = decoded(GROUND + uint32_t(offset));
            std::vector<uint8_t> band;
            for (int y = 0; y < m.m_Height; ++y)
                for (int x = 0; x < m.m_Width; ++x)
                    if (bits[size_t(y) * size_t(m.m_Width) + size_t(x)] != 0)
                        band.push_back(ground.At(x + m.m_XOffset, y + m.m_YOffset));
            if (edge_on(side, offset))
                continue;
            ++bands;
            const int u = CLASSES[side][offset];
            EXPECT_EQ(commonest_of(band), commonest_of(built().m_Writer.Data(COLOURS + uint32_t(u))))
                << "side " << side << " slope image " << offset << " class " << u;
        }
    EXPECT_EQ(bands, 66);
}

// Both tiles at a side draw the other's ground through their masks: a mask that covers a
// solid band swaps the two grounds in stripes along the side. On level ground each mask
// covers about half the pixels next to the side and thins towards its inner edge, so the
// grounds mix evenly at the side and fade into their own.
TEST(ContentTerrain, BlendMasksThinFromTheSideSoTwoGroundsMix) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    for (int side = 0; side < 4; ++side) {
        const uint32_t mask = 28932 + uint32_t(side * 19);
        const SpriteFileEntry& m = built().m_Writer.Entry(mask);
        const std::vector<uint8_t>& bits = built().m_Writer.Data(mask);
        int on[4] = {}, all[4] = {};  // by depth from the side: 0-2, 2-4, 4-6, 6-8 units
        for (int y = 0; y < m.m_Height; ++y)
            for (int x = 0; x < m.m_Width; ++x) {
                // The painter-frame point of a pixel of level ground.
                const float sx = float(x + m.m_XOffset) + 0.5f, sy = float(y + m.m_YOffset) + 0.5f;
                const float a = sy - sx * 0.5f, b = sy + sx * 0.5f;
                if (a < 0 || b < 0 || a >= 32 || b >= 32)
                    continue;
                const float depth = side == 0 ? a : side == 1 ? 32 - b : side == 2 ? 32 - a : b;
                if (depth >= 8)
                    continue;
                ++all[int(depth / 2)];
                on[int(depth / 2)] += bits[size_t(y) * size_t(m.m_Width) + size_t(x)] != 0;
            }
        SCOPED_TRACE("side " + std::to_string(side));
        ASSERT_GT(all[0], 0);
        EXPECT_GE(on[0] * 4, all[0]);
        EXPECT_LE(on[0] * 4, all[0] * 3);
        for (int k = 1; k < 4; ++k)
            EXPECT_LT(on[k] * all[0], on[0] * all[k]) << "depth " << 2 * k;
    }
}

// Both faces of a cliff are textured: each shows at least two shades, with strata rows
// a shade darker every 8 units of height.
TEST(ContentTerrain, CliffFacesAreTexturedOnBothSides) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    for (const uint32_t image : {1611u, 1616u}) {
        const Decoded d = decoded(image);
        const uint8_t face = commonest(d);
        int darker = 0, area = 0;
        for (const uint8_t v : d.m_Pixels) {
            area += v != 0;
            darker += v != 0 && luma(v) < luma(face);
        }
        ASSERT_GT(area, 0) << image;
        EXPECT_GE(darker * 100, area * 8) << image;
    }
}

// A 4 x 4 patch of flat ground, one of a plane of sloped ground, and cliffs of straight
// faces four tiles long and four land steps high on the +a and the +b side, drawn by the
// game's blitters: every pixel inside the patch's outline is drawn exactly once.
TEST_F(ContentImages, GroundPatchesAndCliffsHaveNoHoleAndNoDoublePixel) {
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    constexpr int W = 320, H = 240, OX = 160, OY = 60;
    struct Patch {
        const char* name;
        uint32_t image;
        // Painter-frame sprite point of piece (i, j).
        int m_A[3];  // a = m_A[0] + m_A[1] * i + m_A[2] * j, and likewise b and z
        int m_B[3];
        int m_Z[3];
    };
    const Patch patches[] = {
        {"flat", 1947, {0, 32, 0}, {0, 0, 32}, {0, 0, 0}},
        {"plane sloping down along a", 1947 + 12, {0, 32, 0}, {0, 0, 32}, {48, -16, 0}},
        {"cliff on the +a side", 1611, {30, 0, 0}, {0, 0, 32}, {0, 16, 0}},
        {"cliff on the +b side", 1616, {0, 0, 32}, {30, 0, 0}, {0, 16, 0}},
    };
    for (const Patch& p : patches) {
        std::vector<int> count(size_t(W) * H, 0);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                std::vector<uint8_t> tile(size_t(W) * H, 0);
                const DrawingTarget target{tile.data(), 0, 0, uint16_t(W), uint16_t(H), uint16_t(W), 0};
                const int a = p.m_A[0] + p.m_A[1] * i + p.m_A[2] * j;
                const int b = p.m_B[0] + p.m_B[1] * i + p.m_B[2] * j;
                const int z = p.m_Z[0] + p.m_Z[1] * i + p.m_Z[2] * j;
                draw_sprite(target, p.image, OX + b - a, OY + (a + b) / 2 - z, 0, false);
                for (size_t k = 0; k < tile.size(); ++k)
                    count[k] += tile[k] != 0 ? 1 : 0;
            }
        for (int y = 0; y < H; ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < W; ++x) {
                const int c = count[size_t(y) * W + size_t(x)];
                ASSERT_LE(c, 1) << p.name << " at " << x << ", " << y;
                if (c == 1) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            }
            for (int x = first; first >= 0 && x <= last; ++x)
                ASSERT_EQ(count[size_t(y) * W + size_t(x)], 1) << p.name << " hole at " << x << ", " << y;
        }
    }
}

// The game measures the generator's advances; the sign font stays inside its cell with
// pixel values 1-4 only.
TEST_F(ContentImages, FontWidthsAreTheAdvancesAndTheSignFontFitsItsCell) {
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    build_font_glyph_tables();
    for (int font = 0; font < FONT_COUNT; ++font)
        for (int c = 32; c < 256; ++c) {
            const int expected = c >= 123 && c <= 158 ? 0 : built().m_Advances.m_Advance[font][c - 32];
            ASSERT_EQ(g_FontGlyphWidths[font * FONT_GLYPH_COUNT + c - 32], expected) << font << " " << c;
            if (c == 'A') {
                EXPECT_GT(expected, 2) << font;
            }
        }
    for (int c = 32; c < 256; ++c) {
        uint8_t cell[10 * 10] = {};
        const DrawingTarget target{cell + 11, 0, 0, 8, 8, 10, 0};
        draw_sprite(target, FONT_SPRITE_BASE[2] + uint32_t(c - 32), -1, 0, 0, false);
        for (uint8_t v : cell)
            ASSERT_LE(v, 4) << c;
        const SpriteEntry* e = sprite_table_get(FONT_SPRITE_BASE[2] + uint32_t(c - 32));
        if (e->m_Width == 0)
            continue;
        ASSERT_LE(e->m_XOffset - 1 + e->m_Width, 8) << c;
        ASSERT_GE(e->m_XOffset - 1, 0) << c;
        ASSERT_LE(e->m_YOffset + e->m_Height, 8) << c;
    }
}

// The painter's fonts' "+" (the sign font's cell keeps the font's own): a plus whose arms are
// equal, its bar on the middle row of the digits beside it.
TEST_F(ContentImages, TheFontsPlusHasEqualArmsOnTheDigitsMiddle) {
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    struct Ink {
        int m_Top = 99, m_Bottom = -1, m_Left = 99, m_Right = -1;
        std::vector<int> m_Rows = std::vector<int>(24, 0), m_Columns = std::vector<int>(24, 0);
    };
    const auto ink = [](int font, int c) {
        uint8_t cell[24 * 24] = {};
        const DrawingTarget target{cell, 0, 0, 24, 24, 24, 0};
        draw_sprite(target, FONT_SPRITE_BASE[font] + uint32_t(c - 32), -1, 0, 0, false);
        Ink k;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (cell[y * 24 + x] == 1) {  // the text colour, not its edge
                    k.m_Top = std::min(k.m_Top, y);
                    k.m_Bottom = std::max(k.m_Bottom, y);
                    k.m_Left = std::min(k.m_Left, x);
                    k.m_Right = std::max(k.m_Right, x);
                    ++k.m_Rows[size_t(y)];
                    ++k.m_Columns[size_t(x)];
                }
        return k;
    };
    // The rows (or columns) holding the bar (or the stem): those of the most ink.
    const auto thickest = [](const std::vector<int>& v, int* first, int* last) {
        const int most = *std::max_element(v.begin(), v.end());
        *first = int(std::find(v.begin(), v.end(), most) - v.begin());
        *last = int(v.rend() - std::find(v.rbegin(), v.rend(), most)) - 1;
    };
    for (const int font : {0, 1, 3}) {
        SCOPED_TRACE(font);
        const Ink digit = ink(font, '0'), plus = ink(font, '+');
        ASSERT_GE(digit.m_Bottom, 0);
        ASSERT_GE(plus.m_Bottom, 0);
        int barFirst = 0, barLast = 0, stemFirst = 0, stemLast = 0;
        thickest(plus.m_Rows, &barFirst, &barLast);
        thickest(plus.m_Columns, &stemFirst, &stemLast);
        // As tall as wide, the bar halving the stem and the stem the bar.
        EXPECT_EQ(plus.m_Bottom - plus.m_Top, plus.m_Right - plus.m_Left);
        EXPECT_EQ(barFirst - plus.m_Top, plus.m_Bottom - barLast);
        EXPECT_EQ(stemFirst - plus.m_Left, plus.m_Right - stemLast);
        EXPECT_EQ(barLast - barFirst, stemLast - stemFirst);
        // The bar's middle is the digits' middle.
        EXPECT_EQ(barFirst + barLast, digit.m_Top + digit.m_Bottom);
    }
}

// The painter's fonts' "=": two bars in the text colour, each one row and as long as the plus
// is wide, over the same columns, a row or two apart and evenly about the digits' middle.
TEST_F(ContentImages, TheFontsEqualsHasTwoBarsAboutTheDigitsMiddle) {
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    // The rows of text colour in a glyph's image, each as the columns it covers (first, last).
    const auto rows = [](int font, int c) {
        uint8_t cell[24 * 24] = {};
        const DrawingTarget target{cell, 0, 0, 24, 24, 24, 0};
        draw_sprite(target, FONT_SPRITE_BASE[font] + uint32_t(c - 32), -1, 0, 0, false);
        std::map<int, std::pair<int, int>> inked;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (cell[y * 24 + x] == 1) {
                    auto it = inked.find(y);
                    if (it == inked.end())
                        inked[y] = {x, x};
                    else
                        it->second.second = x;
                }
        return inked;
    };
    for (const int font : {0, 1, 3}) {
        SCOPED_TRACE(font);
        const auto digit = rows(font, '0'), plus = rows(font, '+'), equals = rows(font, '=');
        ASSERT_FALSE(digit.empty());
        ASSERT_FALSE(plus.empty());
        ASSERT_EQ(equals.size(), 2u) << "two bars a row thick";
        const auto upper = *equals.begin(), lower = *equals.rbegin();
        EXPECT_GE(lower.first - upper.first, 2) << "a row or more between them";
        EXPECT_LE(lower.first - upper.first, 3);
        EXPECT_EQ(upper.second, lower.second) << "over the same columns";
        EXPECT_EQ(upper.first + lower.first, digit.begin()->first + digit.rbegin()->first)
            << "about the digits' middle";
        int plusLeft = 99, plusRight = -1;
        for (const auto& [y, span] : plus) {
            plusLeft = std::min(plusLeft, span.first);
            plusRight = std::max(plusRight, span.second);
        }
        EXPECT_EQ(upper.second.second - upper.second.first, plusRight - plusLeft) << "as long as the plus is wide";
        // Every column between the bar's ends is inked.
        const auto cell = [&](int y) {
            uint8_t c[24 * 24] = {};
            const DrawingTarget target{c, 0, 0, 24, 24, 24, 0};
            draw_sprite(target, FONT_SPRITE_BASE[font] + uint32_t('=' - 32), -1, 0, 0, false);
            int n = 0;
            for (int x = 0; x < 24; ++x)
                n += c[y * 24 + x] == 1 ? 1 : 0;
            return n;
        };
        EXPECT_EQ(cell(upper.first), upper.second.second - upper.second.first + 1);
    }
}

// ---- Surface styles, grass and water ----

// The flat ground the land painter draws for each surface style (its colour map applied:
// styles 8-11 share one set), as palette indices by place.
struct StyleGround {
    int m_Style;
    uint32_t m_Image;
    int m_Map;  // -1: drawn as it is
};
constexpr StyleGround STYLE_GROUNDS[] = {
    {0, 1947, -1}, {1, 2118, -1},  {2, 2517, -1},  {3, 2574, -1},  {4, 2346, -1},
    {5, 2403, -1}, {6, 2232, -1},  {7, 2175, -1},  {8, 2289, 28},  {9, 2289, 18},
    {10, 2289, 5}, {11, 2289, 14}, {12, 2061, -1}, {13, 2004, -1}, {14, 2460, -1},
};
constexpr uint32_t GRID_OF[15] = {1966, 2137, 2536, 2593, 2365, 2422, 2251, 2194,
                                  2308, 2308, 2308, 2308, 2080, 2023, 2479};

std::vector<uint8_t> mapped(const Decoded& d, int map) {
    std::vector<uint8_t> out = d.m_Pixels;
    if (map >= 0)
        for (uint8_t& v : out)
            v = v != 0 ? table(uint32_t(map))[v] : 0;
    return out;
}

// The pixels on a flat tile's rim (a clear pixel beside them) and those inside it.
void rim_and_inside(const Decoded& d, std::vector<uint8_t>* rim, std::vector<uint8_t>* inside) {
    for (int y = 0; y < d.m_Height; ++y)
        for (int x = 0; x < d.m_Width; ++x) {
            const uint8_t v = d.m_Pixels[size_t(y) * size_t(d.m_Width) + size_t(x)];
            if (v == 0)
                continue;
            const auto clear = [&](int cx, int cy) {
                return cx < 0 || cy < 0 || cx >= d.m_Width || cy >= d.m_Height ||
                       d.m_Pixels[size_t(cy) * size_t(d.m_Width) + size_t(cx)] == 0;
            };
            (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1) ? rim : inside)->push_back(v);
        }
}

double mean_luma(const std::vector<uint8_t>& pixels) {
    double sum = 0;
    for (uint8_t v : pixels)
        sum += relative_luma(v);
    return pixels.empty() ? 0.0 : sum / double(pixels.size());
}

// Each style the terraform tool offers, and the two the painter swaps in at odd rotations,
// looks like no other: their flat tiles differ pixel for pixel in a third of the tile or
// more, and in their mean colour.
TEST_F(ContentImages, EachSurfaceStyleHasItsOwnGround) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    std::vector<std::vector<uint8_t>> grounds;
    for (const StyleGround& g : STYLE_GROUNDS)
        grounds.push_back(mapped(decoded(g.m_Image), g.m_Map));
    for (size_t i = 0; i < grounds.size(); ++i)
        for (size_t j = i + 1; j < grounds.size(); ++j) {
            SCOPED_TRACE("styles " + std::to_string(STYLE_GROUNDS[i].m_Style) + " and " +
                         std::to_string(STYLE_GROUNDS[j].m_Style));
            ASSERT_EQ(grounds[i].size(), grounds[j].size());
            size_t differ = 0, area = 0;
            for (size_t k = 0; k < grounds[i].size(); ++k) {
                area += grounds[i][k] != 0;
                differ += grounds[i][k] != grounds[j][k];
            }
            EXPECT_GE(differ * 3, area);
        }
}

// Only the grid styles and the grid the player turns on draw lines round a tile: elsewhere
// the rim of a flat tile is as light as its inside, and the grid form's rim is darker.
TEST_F(ContentImages, OnlyTheGridsOutlineATile) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    for (size_t i = 0; i < std::size(STYLE_GROUNDS); ++i) {
        const StyleGround& g = STYLE_GROUNDS[i];
        SCOPED_TRACE("style " + std::to_string(g.m_Style));
        std::vector<uint8_t> rim, inside, grid_rim, grid_inside;
        Decoded plain = decoded(g.m_Image), grid = decoded(GRID_OF[i]);
        plain.m_Pixels = mapped(plain, g.m_Map);
        grid.m_Pixels = mapped(grid, g.m_Map);
        rim_and_inside(plain, &rim, &inside);
        rim_and_inside(grid, &grid_rim, &grid_inside);
        ASSERT_FALSE(rim.empty());
        ASSERT_FALSE(inside.empty());
        const auto commonest_of = [](const std::vector<uint8_t>& pixels) {
            int count[256] = {};
            for (uint8_t v : pixels)
                ++count[v];
            return int(std::max_element(count + 1, count + 256) - count);
        };
        const bool grid_style = g.m_Style >= 8 && g.m_Style <= 11;
        if (grid_style)  // lines of their own colour round the squares of the player's colour
            EXPECT_NE(commonest_of(rim), commonest_of(inside));
        else
            EXPECT_GT(mean_luma(rim), mean_luma(inside) - 0.03);
        EXPECT_LT(mean_luma(grid_rim), mean_luma(rim) - (grid_style ? 0.0 : 0.05));
    }
}

// Every image the grass tables reach (mown by rotation, long and longest by the tile's
// parity both ways, with and without the grid, on every slope) is recorded and drawn.
TEST_F(ContentImages, EveryGrassImageThePainterReachesIsDrawn) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const uint32_t tables[] = {2733, 2752, 2695, 2714, 2771, 2790, 2809, 2828, 2847, 2866,
                               2885, 2904, 2923, 2942, 2961, 2980, 2999, 3018, 3037, 3056};
    for (uint32_t first : tables)
        for (uint32_t slope = 0; slope < 19; ++slope) {
            const uint32_t id = first + slope;
            EXPECT_TRUE(built().m_Recorder.Uses().count(id)) << id;
            const SpriteFileEntry& e = built().m_Writer.Entry(id);
            EXPECT_GT(e.m_Width, 0) << id;
            EXPECT_GT(e.m_Height, 0) << id;
        }
}

// A lake's frames along the cycles' round: each clock step that moves the cycles changes
// the lake's colours, no frame repeats the one before, and none is the still lake's.
TEST_F(ContentImages, WaterFramesDifferAlongTheCycle) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const std::vector<uint8_t>& bytes = built().m_Bytes;
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1);
    constexpr int W = 320, H = 200, OX = 160, OY = 30;
    std::vector<uint8_t> lake(size_t(W) * H, 0);
    const DrawingTarget target{lake.data(), 0, 0, uint16_t(W), uint16_t(H), uint16_t(W), 0};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            draw_sprite(target, 1947, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
            draw_sprite(target, 0x610013DB, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
            draw_sprite(target, 5088, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
        }
    palette_set_default();
    palette_load_base();
    std::vector<std::vector<uint32_t>> frames;
    for (uint32_t clock = 0; clock < 15 * 70; clock += 70) {  // about one step of the cycle each
        palette_clock = clock;
        palette_update();
        std::vector<uint32_t> frame;
        for (uint8_t v : lake) {
            const PaletteEntry& p = game_palette[v];
            frame.push_back(uint32_t(p.m_Red) << 16 | uint32_t(p.m_Green) << 8 | p.m_Blue);
        }
        frames.push_back(std::move(frame));
    }
    size_t water = 0;
    for (uint8_t v : lake)
        water += v >= 230 && v <= 239;
    ASSERT_GT(water, lake.size() / 4);
    for (size_t f = 1; f < frames.size(); ++f) {
        size_t changed = 0;
        for (size_t k = 0; k < lake.size(); ++k)
            changed += frames[f][k] != frames[f - 1][k];
        EXPECT_GT(changed * 5, water) << "frame " << f;
    }
    palette_set_default();
}

// ---- Objects ----

// The footpath painter was seen to use every surface on its own (flush or without land)
// and as a queue, the railings, the underlays and support pieces; each tree its four views.
TEST(ContentRecord, ObjectsRecordTheirPaintersImages) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const ContentObject* path = object_named("TARMAC");
    ASSERT_NE(path, nullptr);
    const auto& uses = path->m_Recorded.Uses();
    for (uint32_t i = 0; i <= 50; ++i)
        EXPECT_TRUE(uses.count(i)) << "surface " << i;
    for (uint32_t i = 51; i <= 70; ++i)
        EXPECT_TRUE(uses.count(i)) << "queue surface " << i;
    for (uint32_t i : {71u, 72u, 73u, 74u, 79u, 83u, 87u, 93u, 101u, 108u, 109u + 49, 109u + 51})
        EXPECT_TRUE(uses.count(i)) << i;
    // Railings and posts keep thin boxes: no surface shares their images.
    for (uint32_t i = 73; i <= 100; ++i) {
        const auto it = uses.find(i);
        if (it == uses.end())
            continue;
        const ContentUse& u = it->second;
        EXPECT_LE(std::min(u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0), 4) << i;
    }
    for (const char* tree : {"TG1", "TSH0", "TRF"}) {
        const ContentObject* o = object_named(tree);
        ASSERT_NE(o, nullptr) << tree;
        EXPECT_EQ(o->m_Recorded.Uses().size(), 4u) << tree;
    }
}

// A path surface is outlined on the sides where it ends and not where it joins the next
// tile: surface e's sides open by its edge bits (-a, +b, +a, -b), as its recorded box shows.
TEST(ContentRecord, PathSurfacesAreOutlinedOnlyWhereTheyEnd) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const ContentObject* path = object_named("TARMAC");
    ASSERT_NE(path, nullptr);
    ContentMaterial tarmac;
    tarmac.m_ShadeShift = 1;
    const uint8_t outline = content_material_index(tarmac, 2);
    for (uint32_t edges = 0; edges < 16; ++edges) {
        const ContentUse& use = path->m_Recorded.Uses().at(edges);
        const ContentPicture& p = path->m_Pictures[edges];
        ASSERT_GT(p.m_Width, 0) << edges;
        const auto at = [&p](int x, int y) {
            x -= p.m_XOffset;
            y -= p.m_YOffset;
            return x >= 0 && y >= 0 && x < p.m_Width && y < p.m_Height ? p.m_Pixels[size_t(y * p.m_Width + x)] : 0;
        };
        // A side's points at t (0-1) along it, on the screen from the sprite point.
        const int32_t a[2] = {use.m_BoxX0, use.m_BoxX1}, b[2] = {use.m_BoxY0, use.m_BoxY1};
        const int32_t ends[4][2][2] = {{{a[0], b[0]}, {a[0], b[1]}},
                                       {{a[0], b[1]}, {a[1], b[1]}},
                                       {{a[1], b[0]}, {a[1], b[1]}},
                                       {{a[0], b[0]}, {a[1], b[0]}}};
        for (int side = 0; side < 4; ++side) {
            const bool open = (edges >> side) & 1;
            int marked = 0, samples = 0;
            for (int k = 3; k <= 7; ++k) {
                const float t = float(k) / 10.0f;
                const float pa = float(ends[side][0][0]) + t * float(ends[side][1][0] - ends[side][0][0]);
                const float pb = float(ends[side][0][1]) + t * float(ends[side][1][1] - ends[side][0][1]);
                const int sx = int(std::lround(pb - pa));
                const int sy = int(std::lround((pa + pb) * 0.5f - float(use.m_BoxZ0)));
                bool found = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -2; dy <= 2; ++dy)
                        found = found || at(sx + dx, sy + dy) == outline;
                marked += found ? 1 : 0;
                ++samples;
            }
            SCOPED_TRACE("surface " + std::to_string(edges) + " side " + std::to_string(side));
            if (open)
                EXPECT_EQ(marked, 0);
            else
                EXPECT_EQ(marked, samples);
        }
    }
}

// A path surface open on both sides of a corner it does not join to a diagonal neighbour
// (corner k between sides k and k + 1: -a/+b, +b/+a, +a/-b, -b/-a) leaves that corner's
// square, 3 units each way, as its neighbours' closed sides do, so a junction's inner corners
// continue its arms' sides, where the deck's corner stood out of them as a notch; a corner it
// joins is deck. Every flat surface with a corner, every footpath.
TEST(ContentRecord, PathSurfacesLeaveTheCornersTheyDoNotJoin) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    // Surface offsets 0-15 join no corner; 36-50 are the junction with corners 1-15.
    std::vector<std::pair<uint32_t, int>> surfaces;
    for (uint32_t e = 0; e < 16; ++e)
        surfaces.push_back({e, 0});
    for (int c = 1; c < 16; ++c)
        surfaces.push_back({uint32_t(35 + c), c});
    for (const char* name : {"TARMAC", "TARMACB", "PATHSPCE", "PATHDIRT", "PATHCRZY", "PATHASH"}) {
        const ContentObject* path = object_named(name);
        ASSERT_NE(path, nullptr) << name;
        for (const auto& [offset, joined] : surfaces) {
            const auto recorded = path->m_Recorded.Uses().find(offset);
            ASSERT_NE(recorded, path->m_Recorded.Uses().end()) << name << " surface " << offset;
            const ContentUse& use = recorded->second;
            const ContentPicture& p = path->m_Pictures[offset];
            const auto at = [&](float pa, float pb) {
                const int x = int(std::floor(pb - pa)) - p.m_XOffset;
                const int y = int(std::floor((pa + pb) * 0.5f - float(use.m_BoxZ0))) - p.m_YOffset;
                return x >= 0 && y >= 0 && x < p.m_Width && y < p.m_Height ? p.m_Pixels[size_t(y * p.m_Width + x)] : 0;
            };
            const int open = (use.m_BoxX0 <= 0 ? 1 : 0) | (use.m_BoxY1 >= 32 ? 2 : 0) | (use.m_BoxX1 >= 32 ? 4 : 0) |
                             (use.m_BoxY0 <= 0 ? 8 : 0);
            for (int k = 0; k < 4; ++k) {
                if (!(open & (1 << k)) || !(open & (1 << ((k + 1) & 3))))
                    continue;
                // The middle of the corner's square and of the deck diagonally inside it.
                const float ca = k == 1 || k == 2 ? 32.0f : 0.0f, cb = k == 0 || k == 1 ? 32.0f : 0.0f;
                const float in_a = ca == 0.0f ? 1.0f : -1.0f, in_b = cb == 0.0f ? 1.0f : -1.0f;
                SCOPED_TRACE(std::string(name) + " surface " + std::to_string(offset) + " corner " + std::to_string(k));
                EXPECT_EQ(at(ca + 1.5f * in_a, cb + 1.5f * in_b) != 0, ((joined >> k) & 1) != 0);
                EXPECT_NE(at(ca + 6.0f * in_a, cb + 6.0f * in_b), 0);
            }
        }
    }
}

// The objects load through the object manager; each recorded image is drawable,
// non-empty and inside its box as the game projects it, grown by its recipe's margin.
using ContentObjectLoad = ContentObjectFolders;

// A queue line's banner hangs across the queue's way in: between the two poles the painter
// stands on either side of the path's end, the two halves' pictures cover the line joining
// the poles at a height over the guests' heads, in every direction and every footpath.
// A sloped path's railing meets no railing at its ends (the flat path on the land beyond
// has none): it stands on a post at each end, where bars running on past the last post read
// as a row of letters. The tallest opaque run in each end's outer columns is a post's.
TEST(ContentRecord, SlopedRailingsEndInPosts) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    int pieces = 0;
    for (const ContentObject& o : built().m_Objects) {
        if (o.m_Writer.Type() != OBJECT_TYPE_FOOTPATH)
            continue;
        const std::string id(o.m_Writer.Header().m_Identifier, 8);
        for (const uint32_t piece : {79u, 80u, 81u, 82u, 93u, 94u, 95u, 96u}) {
            if (!o.m_Recorded.Uses().count(piece))
                continue;
            ++pieces;
            const ContentPicture& p = o.m_Pictures[piece];
            const auto tallest_run = [&](int x0, int x1) {
                int best = 0;
                for (int x = x0; x <= x1; ++x)
                    for (int y = 0, run = 0; y < p.m_Height; ++y) {
                        run = p.m_Pixels[size_t(y * p.m_Width + x)] != 0 ? run + 1 : 0;
                        best = std::max(best, run);
                    }
                return best;
            };
            // Images are widened on the left with clear columns: the ends are the opaque ones.
            int x0 = p.m_Width, x1 = -1;
            for (int x = 0; x < p.m_Width; ++x)
                if (tallest_run(x, x) > 0) {
                    x0 = std::min(x0, x);
                    x1 = x;
                }
            ASSERT_GE(x1 - x0, 8) << id << " piece " << piece;
            EXPECT_GE(tallest_run(x0, x0 + 1), 7) << id << " piece " << piece << " left end";
            EXPECT_GE(tallest_run(x1 - 1, x1), 7) << id << " piece " << piece << " right end";
        }
    }
    EXPECT_GE(pieces, 48);
}

TEST(ContentRecord, QueueBannersHangAcrossThePathBetweenTheirPoles) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    int paths = 0;
    for (const ContentObject& o : built().m_Objects) {
        if (o.m_Writer.Type() != OBJECT_TYPE_FOOTPATH)
            continue;
        ++paths;
        const std::string id(o.m_Writer.Header().m_Identifier, 8);
        for (uint32_t d = 0; d < 4; ++d) {
            const uint32_t first = 101 + 2 * d, second = first + 1;
            ASSERT_TRUE(o.m_Recorded.Uses().count(first) && o.m_Recorded.Uses().count(second)) << id << " " << d;
            const ContentUse& u0 = o.m_Recorded.Uses().at(first);
            const ContentUse& u1 = o.m_Recorded.Uses().at(second);
            const auto opaque = [&](uint32_t index, int x, int y) {
                const ContentPicture& p = o.m_Pictures[index];
                x -= p.m_XOffset;
                y -= p.m_YOffset;
                return x >= 0 && y >= 0 && x < p.m_Width && y < p.m_Height && p.m_Pixels[size_t(y * p.m_Width + x)];
            };
            const float a0 = float(u0.m_BoxX0 + u0.m_BoxX1) * 0.5f, b0 = float(u0.m_BoxY0 + u0.m_BoxY1) * 0.5f;
            const float a1 = float(u1.m_BoxX0 + u1.m_BoxX1) * 0.5f, b1 = float(u1.m_BoxY0 + u1.m_BoxY1) * 0.5f;
            const float z = float(u0.m_BoxZ0) + 16.0f;
            for (const float t : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
                const float pa = a0 + t * (a1 - a0), pb = b0 + t * (b1 - b0);
                const int sx = int(std::lround(pb - pa)), sy = int(std::lround((pa + pb) * 0.5f - z));
                EXPECT_TRUE(opaque(first, sx, sy) || opaque(second, sx, sy))
                    << id << " banner direction " << d << " at " << t << " of the way between its poles";
            }
        }
    }
    EXPECT_GE(paths, 6);
}

TEST_F(ContentObjectLoad, ObjectsLoadAndTheirImagesFitTheirBoxes) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    std::vector<ObjectHeader> headers;
    for (const ContentObject& o : built().m_Objects)
        headers.push_back(Resource(o.m_Writer));
    BuildList();
    for (const ObjectHeader& h : headers)
        ASSERT_EQ(plugin_load(h), 1) << std::string(h.m_Identifier, 8);
    plugin_reinit_all();
    for (size_t k = 0; k < headers.size(); ++k) {
        const ContentObject& o = built().m_Objects[k];
        // Vehicle images are sorted by the cars' own boxes (ContentRideObjects checks them).
        if (o.m_Recorded.Uses().empty() || o.m_Writer.Type() == OBJECT_TYPE_RIDE)
            continue;
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        const uint32_t field = type == OBJECT_TYPE_FOOTPATH ? FOOTPATH_FIRST_IMAGE : SMALL_SCENERY_FIRST_IMAGE;
        const uint32_t first = read_le32(plugin_slot_data(type, slot) + field);
        size_t chained = 0;
        for (const auto& [index, use] : o.m_Recorded.Uses()) {
            SCOPED_TRACE(std::string(headers[k].m_Identifier, 8) + " image " + std::to_string(index));
            const SpriteEntry* e = sprite_table_get(first + index);
            ASSERT_NE(e, nullptr);
            EXPECT_GT(e->m_Width, 0);
            EXPECT_GT(e->m_Height, 0);
            const ContentObjectMargin& m = o.m_Margins[index];
            EXPECT_EQ(outside_box(first + index, use, m.m_Sides, m.m_Below, m.m_Above), "");
            // Scenery seen zoomed out draws half-size images of its own, among the object's
            // zoomed-out images just below its first one.
            if (!(e->m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) || o.m_Writer.ZoomImages().empty())
                continue;
            ++chained;
            const uint32_t half = first + index - e->m_ZoomOffset;
            EXPECT_GE(half, first - uint32_t(o.m_Writer.ZoomImages().size()));
            EXPECT_LT(half, first);
            const SpriteEntry* h = sprite_table_get(half);
            ASSERT_NE(h, nullptr);
            EXPECT_LE(h->m_Width, e->m_Width / 2 + 1);
            EXPECT_LE(h->m_Height, e->m_Height / 2 + 1);
        }
        if (!o.m_Writer.ZoomImages().empty()) {
            EXPECT_GT(chained, 0u) << std::string(headers[k].m_Identifier, 8);
        }
    }
    // The tree group holds the three trees.
    for (size_t k = 0; k < headers.size(); ++k) {
        if (built().m_Objects[k].m_Writer.Type() != OBJECT_TYPE_SCENERY_GROUP ||
            std::string(headers[k].m_Identifier, 8) != "SCGTREES")
            continue;
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        EXPECT_EQ(scenery_group_item_count(slot), 3);
    }
}

// ---- Scenery group tabs ----

// Every scenery group's tab icon is drawn from one of its members: an icon of the tab's size
// whose every colour is one of the member's first view.
TEST(UiArtCensusGroups, EachSceneryGroupTabShowsAMember) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    const std::vector<ContentObject>& objects = built().m_Objects;
    int groups = 0;
    for (const ContentObject& group : objects) {
        if (group.m_Writer.Type() != OBJECT_TYPE_SCENERY_GROUP)
            continue;
        const std::string id(group.m_Writer.FinalHeader().m_Identifier, 8);
        SCOPED_TRACE(id);
        ++groups;
        ASSERT_FALSE(group.m_Pictures.empty());
        const ContentPicture& icon = group.m_Pictures[0];
        // Its opaque part fits the tab (the selector draws 30 x 26 pixels round its point).
        int x0 = icon.m_Width, x1 = -1, y0 = icon.m_Height, y1 = -1;
        for (int y = 0; y < icon.m_Height; ++y)
            for (int x = 0; x < icon.m_Width; ++x)
                if (icon.m_Pixels[size_t(y) * size_t(icon.m_Width) + size_t(x)] != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        ASSERT_GT(x1 - x0, 4);
        ASSERT_GT(y1 - y0, 4);
        EXPECT_LE(x1 - x0 + 1, 30);
        EXPECT_LE(y1 - y0 + 1, 26);
        std::set<uint8_t> colours(icon.m_Pixels.begin(), icon.m_Pixels.end());
        colours.erase(0);
        // Its members, from the member list of its parts.
        ObjectFileWriter writer = group.m_Writer;
        const std::vector<uint8_t>& parts = writer.Parts();
        std::vector<std::string> members;
        for (size_t at = 0; at + OBJECT_HEADER_BYTES <= parts.size() && parts[at] != SCENERY_GROUP_MEMBERS_END;
             at += OBJECT_HEADER_BYTES)
            members.emplace_back(object_header_decode(parts.data() + at).m_Identifier, 8);
        ASSERT_FALSE(members.empty());
        bool from_member = false;
        for (const ContentObject& member : objects) {
            const std::string member_id(member.m_Writer.FinalHeader().m_Identifier, 8);
            if (member.m_Pictures.empty() || std::find(members.begin(), members.end(), member_id) == members.end())
                continue;
            const std::vector<uint8_t>& p = member.m_Pictures[0].m_Pixels;
            const std::set<uint8_t> own(p.begin(), p.end());
            from_member = from_member || std::includes(own.begin(), own.end(), colours.begin(), colours.end());
        }
        EXPECT_TRUE(from_member);
    }
    EXPECT_GE(groups, 2);
}

// ---- Determinism ----

TEST(ContentDeterminism, TwoBuildsGiveIdenticalBytes) {
    SpriteDataWriter again;
    std::string error;
    ASSERT_TRUE(content_build_sprite_data(again, &error)) << error;
    EXPECT_TRUE(again.Bytes() == built().m_Bytes);
    std::vector<ContentObject> objects;
    ASSERT_TRUE(content_build_objects(&objects, &error)) << error;
    ASSERT_EQ(objects.size(), built().m_Objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_TRUE(objects[i].m_Writer.FileBytes() == built().m_Objects[i].m_Writer.FileBytes()) << i;
}
