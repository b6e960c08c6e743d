/*
 * Checks how a texture's region table is built and read, without creating a GL object. Each test
 * gives the texture its sizes, fills the table from a grid or from XML text, and reads it back
 * through the accessors. Corners are texture coordinates from 0 to 1 with v growing downwards,
 * stored as bottom left, bottom right, top left, top right; source sizes and offsets are in
 * pixels. Sizes have to be set before regions are loaded, because coordinates and source sizes are
 * derived from them.
 */
#include "engine/DataTexture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// A texture with sizes but no GL object: the image is imageW x imageH, covering the given
// share of the texture.
void set_sizes(DataTexture& texture, float imageWidth, float imageHeight, float maxU, float maxV) {
    // Nothing is uploaded, so image size and share together imply the texture size: an image 32
    // wide with a share of 0.5 stands for a texture 64 wide.
    texture.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, imageWidth, imageHeight);
    texture.SetDeferredExtents(maxU, maxV);
}

// Flattens a region into 12 floats: eight corner values, then source width and height, then the x
// and y offset. An index without a region gives an empty vector.
std::vector<float> region_floats(const DataTexture& texture, int index) {
    const DataTextureRegion* r = texture.GetRegion(index);
    if (r == nullptr)
        return {};
    std::vector<float> out(r->m_Corners, r->m_Corners + 8);
    out.push_back(r->m_SourceWidth);
    out.push_back(r->m_SourceHeight);
    out.push_back(r->m_OffsetX);
    out.push_back(r->m_OffsetY);
    return out;
}

void expect_regions_near(const DataTexture& a, const DataTexture& b) {
    // A failing ASSERT leaves just this helper, not the calling test. It is needed before the
    // loops because they index both textures by the first one's count.
    ASSERT_EQ(a.GetRegionCount(), b.GetRegionCount());
    for (int i = 0; i < a.GetRegionCount(); ++i) {
        std::vector<float> fa = region_floats(a, i);
        std::vector<float> fb = region_floats(b, i);
        // Guards the fixed indexing below, since a refused region comes back empty.
        ASSERT_EQ(fa.size(), 12u);
        ASSERT_EQ(fb.size(), 12u);
        for (size_t k = 0; k < 12; ++k)
            EXPECT_NEAR(fa[k], fb[k], 1e-5f) << "region " << i << " value " << k;
    }
}

// The values of a frame are index, x, y, width, height, x offset, y offset, source width and
// source height, in sheet pixels.
const std::vector<SheetFrame> LAYOUT = {
    {0, 0, 0, 16, 16, 0, 0, 16, 16},
    {1, 16, 0, 32, 16, 0, 0, 32, 16},
    {2, 0, 16, 8, 40, 0, 0, 8, 40},
    {3, 48, 32, 16, 32, 0, 0, 16, 32},
};

}  // namespace

TEST(DataTextureGrid, EvenGridOverHalfWidthImage) {
    DataTexture texture;
    set_sizes(texture, 32.0f, 64.0f, 0.5f, 1.0f);
    // Zero columns are refused, so no cell width is ever computed from them and the table stays
    // empty.
    texture.SetRegionGrid(0, 4);
    EXPECT_EQ(texture.GetRegionCount(), 0);
    texture.SetRegionGrid(4, 2);
    ASSERT_EQ(texture.GetRegionCount(), 8);
    float c[8] = {};
    // Cells are numbered row by row: 5 = 1 * 4 + 1. The image covers half the texture, so a column
    // spans 0.5 / 4 = 0.125 and column 1 runs from 0.125 to 0.25; a row spans 0.5, so row 1 runs
    // from 0.5 to 1.
    ASSERT_TRUE(texture.GetTexCoordsForReg(c, 5));  // column 1, row 1
    const float expected[8] = {0.125f, 1.0f, 0.25f, 1.0f, 0.125f, 0.5f, 0.25f, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(c[i], expected[i]) << i;
    // Source sizes come from the image and not the texture: 32 / 4 = 8 and 64 / 2 = 32 pixels.
    EXPECT_FLOAT_EQ(texture.GetRegSourceWidth(5), 8.0f);
    EXPECT_FLOAT_EQ(texture.GetRegSourceHeight(5), 32.0f);
    EXPECT_FLOAT_EQ(texture.GetRegWidth(5), 8.0f);
    EXPECT_FLOAT_EQ(texture.GetRegHeight(5), 32.0f);
    // Starts at 9 so that the zeros below prove the offset was written.
    float offset[2] = {9.0f, 9.0f};
    ASSERT_TRUE(texture.GetTexOffsetForReg(offset, 5));
    EXPECT_EQ(offset[0], 0.0f);
    EXPECT_EQ(offset[1], 0.0f);
    // A second grid replaces the first; (0, 4) leaves it.
    texture.SetRegionGrid(1, 1);
    EXPECT_EQ(texture.GetRegionCount(), 1);
    texture.SetRegionGrid(-1, 3);
    EXPECT_EQ(texture.GetRegionCount(), 1);
}

TEST(DataTextureAccessors, OutOfRangeIndicesAreRefusedWithTheirMessages) {
    DataTexture texture;
    texture.SetFileName("ui_sheet.png");
    set_sizes(texture, 64.0f, 64.0f, 1.0f, 1.0f);
    texture.SetRegionGrid(2, 1);
    // Index 2 is the first one past the two regions. The smallest int is written as a subtraction
    // because 2147483648 does not fit an int literal.
    for (int index : {2, -1, -2147483647 - 1, 1000000}) {
        LogCapture log;
        // The sevens reveal whether a refused call wrote to the caller's arrays.
        float coords[8] = {7, 7, 7, 7, 7, 7, 7, 7};
        float offset[2] = {7, 7};
        EXPECT_FALSE(texture.GetTexCoordsForReg(coords, index));
        EXPECT_FALSE(texture.GetTexOffsetForReg(offset, index));
        EXPECT_EQ(texture.GetRegWidth(index), 0.0f);
        EXPECT_EQ(texture.GetRegHeight(index), 0.0f);
        EXPECT_EQ(texture.GetRegSourceWidth(index), 0.0f);
        EXPECT_EQ(texture.GetRegSourceHeight(index), 0.0f);
        EXPECT_EQ(texture.GetRegion(index), nullptr);
        EXPECT_EQ(coords[0], 7.0f);
        EXPECT_EQ(offset[1], 7.0f);
        std::string i = std::to_string(index);
        // Six accessors each log one line with their own name, the index and the file name.
        // GetRegion refuses the same indices with a null pointer and is not expected in the log
        // here.
        for (const char* op : {"GetTexCoordsForReg", "GetTexOffsetForReg", "GetRegWidth", "GetRegHeight",
                               "GetRegSourceWidth", "GetRegSourceHeight"})
            EXPECT_EQ(log.Count(std::string("DataTexture: ") + op + "() RegIndex " + i + " too large in ui_sheet.png"),
                      1)
                << op << " " << index;
    }
}

TEST(DataTextureAccessors, DoubleResolutionOnlyForTheTwoDoubleVariants) {
    DataTexture texture;
    // Indexed by variant: 1 and 3 are the double-resolution ones.
    const bool expected[5] = {false, true, false, true, false};
    for (uint32_t variant = 0; variant < 5; ++variant) {
        texture.SetVariant(variant);
        EXPECT_EQ(texture.IsDoubleResolution(), expected[variant]) << variant;
    }
    EXPECT_EQ(texture.GetKind(), static_cast<uint32_t>(DATA_KIND_TEXTURE));
}

TEST(DataTextureRegionFile, BothFormatsGiveTheSameRegions) {
    DataTexture plist;
    DataTexture info;
    DataTexture aliases;
    for (DataTexture* t : {&plist, &info, &aliases})
        set_sizes(*t, 64.0f, 64.0f, 1.0f, 1.0f);
    LogCapture log;
    // The text is built twice, once for the pointer and once for the length. Both temporaries live
    // until the end of the full expression, so the pointer is valid during the call.
    ASSERT_TRUE(plist.LoadRegionData(region_plist(LAYOUT, 64, 64).c_str(), region_plist(LAYOUT, 64, 64).size()));
    std::string infoText = region_info(LAYOUT, 64, 64);
    ASSERT_TRUE(info.LoadRegionData(infoText.c_str(), infoText.size()));
    std::string aliasText = region_plist(LAYOUT, 64, 64, true, true);
    ASSERT_TRUE(aliases.LoadRegionData(aliasText.c_str(), aliasText.size()));
    EXPECT_EQ(plist.GetRegionCount(), 4);
    // The texts describe the same layout in different ways, so coordinates are compared within a
    // small tolerance instead of bit for bit.
    expect_regions_near(plist, info);
    expect_regions_near(plist, aliases);
    // One capture spans the three loads, so exactly one of them reports the old format.
    EXPECT_EQ(log.Count("OLD XML FORMAT DETECTED IN"), 1);
    // Frame 2: x 0, y 16, 8 x 40 on a 64 x 64 sheet.
    float c[8];
    ASSERT_TRUE(plist.GetTexCoordsForReg(c, 2));
    EXPECT_FLOAT_EQ(c[0], 0.0f);
    // The bottom edge is y plus height, 16 + 40 = 56, and the top edge, found in c[5], is y = 16.
    EXPECT_FLOAT_EQ(c[1], 56.0f / 64.0f);
    EXPECT_FLOAT_EQ(c[2], 8.0f / 64.0f);
    EXPECT_FLOAT_EQ(c[5], 16.0f / 64.0f);
    EXPECT_FLOAT_EQ(plist.GetRegWidth(2), 8.0f);
    EXPECT_FLOAT_EQ(plist.GetRegHeight(2), 40.0f);
}

TEST(DataTextureRegionFile, RegionInfoScalesByTheImageShare) {
    DataTexture texture;
    set_sizes(texture, 32.0f, 64.0f, 0.5f, 1.0f);  // a 32 x 64 image in a 64 x 64 texture
    std::string text = region_info({{0, 0, 0, 16, 32, 0, 0, 16, 32}}, 32, 64);
    ASSERT_TRUE(texture.LoadRegionData(text.c_str(), text.size()));
    float c[8];
    ASSERT_TRUE(texture.GetTexCoordsForReg(c, 0));
    // The right edge is 16 / 32 of the image times the share 0.5, which is 0.25. The full share of
    // 1 leaves the bottom edge at 32 / 64 = 0.5.
    EXPECT_FLOAT_EQ(c[2], 0.25f);  // half the image = a quarter of the texture
    EXPECT_FLOAT_EQ(c[1], 0.5f);
    EXPECT_FLOAT_EQ(texture.GetRegSourceWidth(0), 16.0f);
    EXPECT_FLOAT_EQ(texture.GetRegSourceHeight(0), 32.0f);
}

TEST(DataTextureRegionFile, RegionInfoCountMismatch) {
    std::vector<SheetFrame> frames;
    for (int i = 0; i < 6; ++i)
        frames.push_back({i, i * 8, 0, 8, 8, 0, 0, 8, 8});
    struct Case {
        int elements;
        bool logged;
        int stored;
    };
    // The header announces 5 regions throughout, and the table gets that size whatever follows.
    // One missing element passes without a message, two missing or one extra are logged, and a
    // sixth element does not enlarge the table.
    for (Case c : {Case{5, false, 5}, Case{4, false, 5}, Case{3, true, 5}, Case{6, true, 5}}) {
        DataTexture texture;
        texture.SetFileName("sheet.png");
        set_sizes(texture, 64.0f, 64.0f, 1.0f, 1.0f);
        std::vector<SheetFrame> some(frames.begin(), frames.begin() + c.elements);
        std::string text = region_info(some, 64, 64, 5);
        LogCapture log;
        ASSERT_TRUE(texture.LoadRegionData(text.c_str(), text.size()));
        EXPECT_EQ(texture.GetRegionCount(), c.stored);
        std::string line =
            "Region XML count mismatch in sheet.png (5 in header, " + std::to_string(c.elements) + " in data)";
        EXPECT_EQ(log.Contains(line), c.logged) << c.elements;
        if (c.elements < 5) {
            // Regions the file did not give stay zeroed.
            EXPECT_EQ(texture.GetRegSourceWidth(4), 0.0f);
        }
    }
}

TEST(DataTextureRegionFile, PlistGapsCoverTheWholeTexture) {
    DataTexture texture;
    set_sizes(texture, 128.0f, 64.0f, 1.0f, 1.0f);
    // Frames 1 and 3 are given, so the table runs to the highest index and has four entries. The
    // gaps 0 and 2 stay usable: they show the whole texture and take its 128 x 64 pixels as source
    // size.
    std::string text =
        region_plist({{1, 0, 0, 32, 32, 2, -3, 40, 36}, {3, 32, 0, 32, 32, 0, 0, 32, 32}}, 128, 64, true, false, "a_");
    ASSERT_TRUE(texture.LoadRegionData(text.c_str(), text.size()));
    ASSERT_EQ(texture.GetRegionCount(), 4);
    for (int i : {0, 2}) {
        float c[8];
        ASSERT_TRUE(texture.GetTexCoordsForReg(c, i));
        const float whole[8] = {0, 1, 1, 1, 0, 0, 1, 0};
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(c[k], whole[k]) << i << " " << k;
        EXPECT_EQ(texture.GetRegSourceWidth(i), 128.0f);
        EXPECT_EQ(texture.GetRegSourceHeight(i), 64.0f);
    }
    float offset[2];
    ASSERT_TRUE(texture.GetTexOffsetForReg(offset, 1));
    EXPECT_EQ(offset[0], 2.0f);
    // A negative offset keeps its sign.
    EXPECT_EQ(offset[1], -3.0f);
    EXPECT_EQ(texture.GetRegSourceWidth(1), 40.0f);
    EXPECT_EQ(texture.GetRegSourceHeight(1), 36.0f);
}

TEST(DataTextureRegionFile, PlistWithoutSizeUsesTheTexturePixelSize) {
    DataTexture texture;
    set_sizes(texture, 64.0f, 64.0f, 0.5f, 1.0f);  // texture 128 x 64 pixels
    // The text carries no sheet size, so frame positions are divided by the texture's pixel size,
    // 64 / 0.5 = 128 wide and 64 / 1 = 64 high. The right edge is then (32 + 32) / 128 = 0.5.
    std::string text = region_plist({{1, 32, 0, 32, 16, 0, 0, 32, 16}}, 0, 0, false);
    ASSERT_TRUE(texture.LoadRegionData(text.c_str(), text.size()));
    ASSERT_EQ(texture.GetRegionCount(), 2);
    float c[8];
    ASSERT_TRUE(texture.GetTexCoordsForReg(c, 1));
    EXPECT_FLOAT_EQ(c[0], 32.0f / 128.0f);
    EXPECT_FLOAT_EQ(c[2], 64.0f / 128.0f);
    EXPECT_FLOAT_EQ(c[1], 16.0f / 64.0f);

    // Without a size and without a texture size there is nothing to divide by: refused.
    DataTexture bare;
    LogCapture log;
    EXPECT_FALSE(bare.LoadRegionData(text.c_str(), text.size()));
    EXPECT_EQ(bare.GetRegionCount(), 0);
    EXPECT_TRUE(log.Contains("XML error: no sheet size"));
}

TEST(DataTextureRegionFile, PlistFrameIndicesAboveTheCapAreIgnored) {
    DataTexture texture;
    set_sizes(texture, 64.0f, 64.0f, 1.0f, 1.0f);
    std::string text = region_plist({{2, 0, 0, 8, 8, 0, 0, 8, 8},
                                     {1023, 8, 0, 8, 8, 0, 0, 8, 8},
                                     {1024, 0, 8, 8, 8, 0, 0, 8, 8},
                                     {99999999, 0, 8, 8, 8, 0, 0, 8, 8}},
                                    64, 64);
    LogCapture log;
    ASSERT_TRUE(texture.LoadRegionData(text.c_str(), text.size()));
    // Index 1023 is the highest one accepted and makes 1024 entries. The two larger ones are
    // skipped without failing the load and share a single message, so a huge index cannot inflate
    // the table.
    EXPECT_EQ(texture.GetRegionCount(), 1024);
    EXPECT_EQ(log.Count("has an index above 1023"), 1);
    EXPECT_FLOAT_EQ(texture.GetRegWidth(1023), 8.0f);
}

TEST(DataTextureRegionFile, FilesThatCannotBeReadChangeNothing) {
    TempDir dir;
    DataTexture texture;
    set_sizes(texture, 64.0f, 64.0f, 1.0f, 1.0f);
    // The single region from this grid shows whether a failed load left the old table alone.
    texture.SetRegionGrid(1, 1);
    LogCapture log;
    EXPECT_FALSE(texture.LoadRegionFile(dir.File("absent.xml").c_str()));
    // The elements are never closed, so this fails in the XML parser, before the table is touched.
    ASSERT_TRUE(dir.Write("broken.xml", "<regionInfo count=\"3\"><region>"));
    EXPECT_FALSE(texture.LoadRegionFile(dir.File("broken.xml").c_str()));
    EXPECT_EQ(texture.GetRegionCount(), 1);
    // Has to come before the zero-count file, which writes to the same capture.
    EXPECT_TRUE(log.Lines().empty());

    // A file that parses and then fails empties the table.
    ASSERT_TRUE(dir.Write("zero.xml", "<regionInfo count=\"0\"/>"));
    EXPECT_FALSE(texture.LoadRegionFile(dir.File("zero.xml").c_str()));
    EXPECT_EQ(texture.GetRegionCount(), 0);
    EXPECT_TRUE(log.Contains("XML error: Region count is zero"));

    std::string good = region_plist(LAYOUT, 64, 64);
    ASSERT_TRUE(dir.Write("good.xml", good));
    EXPECT_TRUE(texture.LoadRegionFile(dir.File("good.xml").c_str()));
    EXPECT_EQ(texture.GetRegionCount(), 4);
}

TEST(DataTextureRegionFile, MalformedFilesAreRefusedWithTheirLines) {
    for (const MalformedFixture& f : malformed_fixtures()) {
        if (f.m_Kind != MalformedKind::RegionFile)
            continue;
        DataTexture texture;
        texture.SetFileName("malformed.png");
        set_sizes(texture, 64.0f, 64.0f, 1.0f, 1.0f);
        // One region beforehand makes the two failure kinds visible: a count of 1 means the table
        // was kept, 0 that it was emptied.
        texture.SetRegionGrid(1, 1);
        LogCapture log;
        EXPECT_FALSE(texture.LoadRegionData(f.m_Bytes.data(), f.m_Bytes.size())) << f.m_Name;
        // An empty expected line stands for a file that must be refused silently with the old
        // table kept.
        if (f.m_LogLine[0] != '\0') {
            EXPECT_TRUE(log.Contains(f.m_LogLine)) << f.m_Name;
            // Without a root the table stays as it was; after a root it is emptied.
            bool noRoot = strcmp(f.m_LogLine, "XML error: no root found") == 0;
            EXPECT_EQ(texture.GetRegionCount(), noRoot ? 1 : 0) << f.m_Name;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << f.m_Name;
            EXPECT_EQ(texture.GetRegionCount(), 1) << f.m_Name;
        }
    }
}

TEST(DataTextureRegionFile, ParsePlistPoint) {
    struct Case {
        const char* text;
        int max;
        int taken;
        std::vector<int> values;
    };
    // Nested braces are flattened into one run of numbers, and reading stops at the given maximum.
    // A missing number between two commas counts as 0, while empty braces give nothing. A number
    // too large for an int is clamped to 2147483647.
    const Case cases[] = {
        {"{{1,2},{3,4}}", 4, 4, {1, 2, 3, 4}},
        {"{{1,2},{3,4}}", 2, 2, {1, 2}},
        {"{-5,17}", 4, 2, {-5, 17}},
        {"{7}", 2, 1, {7}},
        {"", 2, 0, {}},
        {"{}", 2, 0, {}},
        {"{1,,3}", 4, 3, {1, 0, 3}},
        {"{99999999999999999999,1}", 2, 2, {2147483647, 1}},
    };
    for (const Case& c : cases) {
        int out[4] = {-9, -9, -9, -9};
        EXPECT_EQ(DataTexture::ParsePlistPoint(c.text, out, c.max), c.taken) << c.text;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(out[i], c.values[i]) << c.text << " " << i;
        // The slot after the last value taken must still hold -9. With four values there is no
        // such slot, so the comparison is between out[3] and itself.
        EXPECT_EQ(out[c.taken < 4 ? c.taken : 3], c.taken < 4 ? -9 : out[3]);
    }
    // Only the first 127 characters are read.
    std::string longText = "{" + std::string(200, '1') + ",5}";
    int out[2] = {0, 0};
    // The limit leaves the brace and 126 digits, so the comma and the 5 are out of reach and one
    // value is taken.
    EXPECT_EQ(DataTexture::ParsePlistPoint(longText.c_str(), out, 2), 1);
    EXPECT_EQ(DataTexture::ParsePlistPoint(nullptr, out, 2), 0);
}
