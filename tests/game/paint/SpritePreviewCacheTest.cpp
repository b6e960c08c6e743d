#include "game/paint/sprite_preview_cache.h"

#include <gtest/gtest.h>

#include "game/paint/IndexedBitmap.h"
#include "game/paint/sprite_group.h"
#include "game/paint/sprite_preview.h"
#include "tests/game/paint/PaintTestSupport.h"
#include "tests/support/LogCapture.h"

namespace preview_cache_tests {
namespace {

constexpr uint32_t IMG_SMALL = 20700;   // 65 boxes of 8 x 8
constexpr uint32_t IMG_64 = 20800;      // 64 x 64
constexpr uint32_t IMG_65 = 20801;      // 65 x 10
constexpr uint32_t IMG_256 = 20802;     // 256 x 256
constexpr uint32_t IMG_257 = 20803;     // 257 x 1
constexpr uint32_t IMG_PERSON = 20805;  // 8 x 12 of remap colour 245 at offsets (-5, -20), as a person
constexpr uint32_t IMG_OFFSET = 20804;  // 16 x 12, its point 8 right of and 10 below its top-left

// The suite is named after the class; the class itself is ::SpritePreviewCache here.
struct SpritePreviewCache : SpriteTableTest {
    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_numbered_boxes(w, IMG_SMALL, 65, 8, 8, 0, 0);
        sprite_data_add_numbered_boxes(w, IMG_64, 1, 64, 64, 0, 0);
        sprite_data_add_numbered_boxes(w, IMG_65, 1, 65, 10, 0, 0);
        sprite_data_add_numbered_boxes(w, IMG_256, 1, 256, 256, 0, 0);
        sprite_data_add_numbered_boxes(w, IMG_257, 1, 257, 1, 0, 0);
        const std::vector<uint8_t> person(8 * 12, 245);
        w.SetRle(IMG_PERSON, 8, 12, -5, -20, person.data());
        sprite_data_add_numbered_boxes(w, IMG_OFFSET, 1, 16, 12, -8, -10);
        LoadTable(w);
    }
    static SpritePreviewRecord one(uint32_t image) {
        SpritePreviewRecord r{};
        r.m_FrameCount = 1;
        r.m_ImagesPerFrame = 1;
        r.m_TopLeft = 1;
        r.m_Images[0][0] = image;
        sprite_group_compute_bounds(r, 0);
        return r;
    }
};

}  // namespace

TEST_F(SpritePreviewCache, SizeClassesAndTheRefusedFrame) {
    ::SpritePreviewCache cache;
    cache.BeginFrame();
    LogCapture log;
    struct Case {
        uint32_t m_Image;
        int m_Class;
    };
    const Case cases[] = {{IMG_64, 0}, {IMG_65, 1}, {IMG_256, 2}, {IMG_257, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Image);
        const SpritePreviewRecord r = one(c.m_Image);
        EXPECT_EQ(cache.Find(&r), -1);
        const int code = cache.Allocate(&r);
        EXPECT_EQ(code < 0 ? -1 : code >> 16, c.m_Class);
        if (code >= 0) {
            EXPECT_EQ(cache.Find(&r), code);
        }
    }
    EXPECT_EQ(log.Count("Cannot fit in JIT map"), 1);
    // The picture was painted at its size: the 64-pixel box fills the scratch area.
    const SpritePreviewRecord r = one(IMG_64);
    cache.Allocate(&r);
    EXPECT_EQ(cache.Scratch().GetClipWidth(), 64);
    EXPECT_EQ(cache.Scratch().GetPixels()[63 * cache.Scratch().GetPitch() + 63], sprite_data_numbered_box_colour(0));
}

// A picture with its own colours (a window's tab image: a uniform, a guest's shirt) is drawn
// in the colour map its id names whatever the preset colours; without, the preset colour.
TEST_F(SpritePreviewCache, APictureWithItsOwnColoursKeepsTheMapItsIdNames) {
    ::SpritePreviewCache cache;
    cache.BeginFrame();
    cache.SetRemapColours(9, 9, 9);
    SpriteGroup group{};
    group.m_Count = 1;
    group.m_Images[0] = 0x20000000u | 5u << 19 | IMG_PERSON;
    for (const uint8_t own : {1, 0}) {
        SCOPED_TRACE(int(own));
        SpritePreviewRecord r{};
        sprite_preview_from_group(group, 1, 2, &r);
        r.m_OwnColours = own;
        ASSERT_EQ(r.m_Width[0], 8);
        ASSERT_EQ(r.m_Height[0], 12);
        ASSERT_GE(cache.Allocate(&r), 0);
        const uint8_t expected = sprite_data_test_map_entry(own ? 5 : 9, 245);
        int matching = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 8; ++x)
                matching += cache.Scratch().GetPixels()[y * cache.Scratch().GetPitch() + x] == expected ? 1 : 0;
        EXPECT_EQ(matching, 8 * 12);
    }
}

// A group's picture holds the images' own offsets in its placements: it fills its box from
// corner to corner, however far the image's point lies from its top-left.
TEST_F(SpritePreviewCache, APictureMadeFromAGroupFillsItsBox) {
    ::SpritePreviewCache cache;
    cache.BeginFrame();
    SpriteGroup group{};
    group.m_Count = 1;
    group.m_Images[0] = IMG_OFFSET;
    SpritePreviewRecord r;
    sprite_preview_from_group(group, 1, 2, &r);
    ASSERT_EQ(r.m_Width[0], 16);
    ASSERT_EQ(r.m_Height[0], 12);
    ASSERT_GE(cache.Allocate(&r), 0);
    const IndexedBitmap& scratch = cache.Scratch();
    const uint8_t colour = sprite_data_numbered_box_colour(0);
    EXPECT_EQ(scratch.GetPixels()[0], colour);
    EXPECT_EQ(scratch.GetPixels()[11 * scratch.GetPitch() + 15], colour);
}

TEST_F(SpritePreviewCache, APictureIsPaintedOnceAndAFullFrameReplacesSlotZero) {
    ::SpritePreviewCache cache;
    cache.BeginFrame();
    SpritePreviewRecord records[65];
    for (int i = 0; i < 65; ++i)
        records[i] = one(IMG_SMALL + uint32_t(i));
    cache.Draw(&records[0], 0, 0, 0, 0, 8, 8);
    cache.Draw(&records[0], 0, 1, 0, 0, 8, 8);
    EXPECT_EQ(cache.Counts().m_Paints, 1);
    for (int i = 1; i < 64; ++i)
        cache.Draw(&records[i], 0, 0, 0, 0, 8, 8);
    EXPECT_EQ(cache.Find(&records[63]), 63);
    EXPECT_EQ(cache.Allocate(&records[64]), 0);
    EXPECT_EQ(cache.Find(&records[0]), -1);

    // Next frame an older slot goes first.
    cache.BeginFrame();
    cache.BeginFrame();
    cache.Draw(&records[0], 0, 0, 0, 0, 8, 8);
    EXPECT_EQ(cache.Find(&records[0]), 0);  // slot 0 had age 2 like the rest
}

TEST_F(SpritePreviewCache, IdentitiesReplaceTheirOwnSlotAndRemapsMakeNewEntries) {
    ::SpritePreviewCache cache;
    cache.BeginFrame();
    SpritePreviewRecord owned = one(IMG_SMALL);
    owned.m_IdentityA = 3;
    owned.m_IdentityWord = 77;
    SpritePreviewRecord other = one(IMG_SMALL + 9);
    cache.Draw(&other, 0, 0, 0, 0, 8, 8);
    const int first = cache.Allocate(&owned);
    owned.m_Images[0][0] = IMG_SMALL + 1;
    EXPECT_EQ(cache.Allocate(&owned), first);

    SpritePreviewRecord plain = one(IMG_SMALL + 2);
    cache.SetRemapColours(1, 2, 3);
    const int before = cache.Allocate(&plain);
    cache.SetRemapColour(0, 4 | 32);
    EXPECT_EQ(cache.RemapColour(0), 4);
    EXPECT_EQ(cache.Find(&plain), -1);
    const int after = cache.Allocate(&plain);
    EXPECT_NE(after, before);
    cache.SetRemapColour(0, 1);
    EXPECT_EQ(cache.Find(&plain), before);  // the old entry stays to age

    // Frame count 2 and frame counter 5 draw frame 1.
    SpritePreviewRecord two = one(IMG_SMALL + 3);
    two.m_FrameCount = 2;
    two.m_Images[1][0] = IMG_SMALL + 4;
    sprite_group_compute_bounds(two, 0);
    cache.SetFrame(5);
    cache.Draw(&two, 0, 0, 0, 0, 8, 8);
    EXPECT_EQ(cache.CurrentFrame(), 1);
}

TEST_F(SpritePreviewCache, PaletteBackgroundAndAlphaMarkTheUploadDue) {
    ::SpritePreviewCache cache;
    uint8_t palette[1024] = {};
    palette[0] = 9;
    cache.SetPalette(palette);
    EXPECT_EQ(cache.BackgroundColour(), 0xFF000009u);
    const SpritePreviewRecord r = one(IMG_SMALL);
    cache.Draw(&r, 0, 0, 0, 0, 8, 8);  // no renderer: nothing uploaded, the flag stays
    cache.BeginFrame();
    EXPECT_TRUE(cache.PaletteChanged());
    cache.SetBackgroundColour(0xFF000009u);  // written again after a new frame
    EXPECT_EQ(cache.Scratch().GetPalette()[0], 9);
    cache.SetAlpha(128);
    EXPECT_EQ(cache.Scratch().GetPalette()[7 * 4 + 3], 128);
    EXPECT_EQ(cache.Scratch().GetPalette()[3], 255);  // entry 0 keeps its own
}

}  // namespace preview_cache_tests
