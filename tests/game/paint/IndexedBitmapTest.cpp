/*
 * Checks how an indexed bitmap chooses the memory that is drawn into and how its palette is
 * edited. A clip size or a selected region sets the start, width, height and pitch of the drawing
 * area, and the tests read these back through the getters. The pitch is the width rounded up to a
 * multiple of 4, so the two are checked apart. Pointers to pixels and palette are taken once and
 * reread after later calls, so the tests also rely on both staying in place while the size is
 * unchanged.
 */
#include "game/paint/IndexedBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

// Groups the getters' results so that one comparison covers width, height and pitch together.
struct Area {
    int32_t m_Offset;
    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Pitch;
    bool operator==(const Area&) const = default;
};

}  // namespace

TEST(IndexedBitmap, ClipSizeAndPitch) {
    IndexedBitmap b(1024, 512);
    struct Case {
        int32_t m_Width, m_Height;
        Area m_Area;
    };
    // A negative size asks for the full bitmap and a larger one is cut to it, but 0 is a real,
    // empty clip with pitch 0. Width 1001 needs a pitch of 1004, the next multiple of 4.
    const Case cases[] = {
        {-1, -1, {0, 1024, 512, 1024}},
        {2000, 600, {0, 1024, 512, 1024}},
        {1000, 100, {0, 1000, 100, 1000}},
        {1001, 100, {0, 1001, 100, 1004}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        b.SetClipSize(c.m_Width, c.m_Height);
        EXPECT_EQ((Area{0, b.GetClipWidth(), b.GetClipHeight(), b.GetPitch()}), c.m_Area) << c.m_Width;
    }
}

TEST(IndexedBitmap, RegionsSelectTheirAreaOrTheFullBitmap) {
    IndexedBitmap b(1024, 512);
    uint8_t* base = b.GetPixels();
    // The width of 2000 is cut to the bitmap's 1024 while the 10 rows are kept.
    b.DefineRegion(0, 4096, 2000, 10);
    // A negative offset leaves the region without an area of its own, so selecting it gives the
    // full bitmap in spite of the 64 x 64 size.
    b.DefineRegion(1, -1, 64, 64);
    b.DefineRegion(2, 100, 40, 20);
    b.DefineRegion(9, 100, 40, 20);  // ignored
    b.SelectRegion(0);
    EXPECT_EQ(b.GetPixels(), base + 4096);
    EXPECT_EQ((Area{0, b.GetClipWidth(), b.GetClipHeight(), b.GetPitch()}), (Area{0, 1024, 10, 1024}));
    b.SelectRegion(2);
    EXPECT_EQ(b.GetPixels(), base + 100);
    EXPECT_EQ((Area{0, b.GetClipWidth(), b.GetClipHeight(), b.GetPitch()}), (Area{0, 40, 20, 40}));
    for (int32_t r : {1, 8, 9}) {
        // Region 2 is selected first so that the fall back to the full bitmap has to undo a
        // visible offset and clip.
        b.SelectRegion(2);
        b.SelectRegion(r);
        EXPECT_EQ(b.GetPixels(), base) << r;
        EXPECT_EQ(b.GetClipWidth(), 1024);
        EXPECT_EQ(b.GetClipHeight(), 512);
    }
    // Clip changes keep the region offset.
    b.SelectRegion(2);
    b.SetClipSize(20, 10);
    EXPECT_EQ(b.GetPixels(), base + 100);
    // Once the regions are reset, number 2 no longer has an area and selecting it gives the start
    // of the bitmap.
    b.ResetRegions();
    b.SelectRegion(2);
    EXPECT_EQ(b.GetPixels(), base);
}

TEST(IndexedBitmap, AnAreaLeavingTheBufferSelectsTheFullBitmap) {
    IndexedBitmap b(64, 32);
    uint8_t* base = b.GetPixels();
    struct Case {
        int32_t m_Offset, m_Width, m_Height;
        bool m_Fits;
    };
    // The buffer holds 64 * 32 = 2048 bytes. Offset 1984 plus one row of 64 ends exactly there and
    // fits; one byte further does not. Nine rows from 1536 would end at 2112.
    const Case cases[] = {
        {64 * 31, 64, 1, true},  {64 * 31 + 1, 64, 1, false}, {-2, 8, 8, false},
        {64 * 24, 64, 9, false}, {0, 64, 32, true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message logged for an earlier row from counting
        // for this one.
        LogCapture log;
        b.DefineRegion(3, c.m_Offset, c.m_Width, c.m_Height);
        b.SelectRegion(3);
        EXPECT_EQ(b.GetPixels(), c.m_Fits ? base + c.m_Offset : base) << c.m_Offset;
        EXPECT_EQ(log.Contains("leaves the 64x32 buffer"), !c.m_Fits);
    }
    // Growing the clip of a region past the end falls back too.
    b.DefineRegion(3, 64 * 30, 64, 2);
    b.SelectRegion(3);
    b.SetClipSize(64, 10);
    EXPECT_EQ(b.GetPixels(), base);
}

TEST(IndexedBitmap, PaletteSetters) {
    IndexedBitmap b(4, 4);
    const uint8_t* p = b.GetPalette();
    EXPECT_EQ((std::vector<uint8_t>(p + 4 * 200, p + 4 * 201)), (std::vector<uint8_t>{200, 144, 32, 255}));

    // Entry 0 gets alpha 0 beforehand to show that SetPaletteAlpha starts at entry 1 and leaves
    // entry 0 alone.
    b.SetPaletteEntry(0, 9, 9, 9, 0);
    b.SetPaletteAlpha(128);
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[4 * 1 + 3], 128);
    EXPECT_EQ(p[4 * 255 + 3], 128);

    std::vector<uint8_t> rgbx(256 * 4), bgr(256 * 3);
    for (int i = 0; i < 256 * 4; ++i)
        rgbx[size_t(i)] = uint8_t(i * 3);
    for (int i = 0; i < 256 * 3; ++i)
        bgr[size_t(i)] = uint8_t(i * 5);
    // Both ends of the range are included, and the source is indexed by entry number, not from the
    // start of the range. Entry 10 reads bytes 40 to 42, giving 120, 123 and 126; the fourth
    // source byte is ignored and alpha becomes 255.
    b.SetPaletteFromRgbx(rgbx.data(), 10, 11);
    EXPECT_EQ((std::vector<uint8_t>(p + 40, p + 48)), (std::vector<uint8_t>{120, 123, 126, 255, 132, 135, 138, 255}));
    b.SetPaletteFromBgr(bgr.data(), 250, 400);  // clamped to 255
    // Entry 255 reads source bytes 765 to 767 in reverse order, because the source is blue first.
    // Cut to 8 bits, the result is 251, 246, 241.
    EXPECT_EQ((std::vector<uint8_t>(p + 4 * 255, p + 1024)),
              (std::vector<uint8_t>{uint8_t(767 * 5), uint8_t(766 * 5), uint8_t(765 * 5), 255}));
    const std::vector<uint8_t> before(p, p + 1024);
    // A range whose end lies before its start, or one wholly below 0, must change nothing.
    b.SetPaletteFromBgr(bgr.data(), 20, 19);
    b.SetPaletteFromRgbx(rgbx.data(), -5, -1);
    EXPECT_EQ(std::vector<uint8_t>(p, p + 1024), before);
}

TEST(IndexedBitmap, GreyPalette) {
    IndexedBitmap b(4, 4);
    const uint8_t* p = b.GetPalette();
    b.SetPaletteEntry(1, 255, 255, 255, 7);
    b.SetPaletteEntry(2, 0, 255, 0, 255);
    const std::vector<uint8_t> before(p, p + 1024);
    // Strength 0 leaves the palette as it was, rather than grey at full brightness.
    b.GreyPalette(0);
    EXPECT_EQ(std::vector<uint8_t>(p, p + 1024), before);
    // Even strength 1 makes the three channels equal and darkens white from 255 to 254. Alpha 7 is
    // kept.
    b.GreyPalette(1);
    EXPECT_EQ((std::vector<uint8_t>(p + 4, p + 8)), (std::vector<uint8_t>{254, 254, 254, 7}));
    // The call with strength 1 has already turned this entry grey, so pure green is put back
    // before the next strength is measured.
    b.SetPaletteEntry(2, 0, 255, 0, 255);
    b.GreyPalette(128);
    EXPECT_EQ((std::vector<uint8_t>(p + 8, p + 12)), (std::vector<uint8_t>{91, 91, 91, 255}));
}

TEST(IndexedBitmap, CopyRowsAndClear) {
    IndexedBitmap b(8, 3);
    b.DefineRegion(0, 4, 2, 2);
    b.SelectRegion(0);  // CopyRows writes the full bitmap whatever is selected
    std::vector<uint8_t> source(5 * 4);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(i + 1);
    // The source has 5 x 4 bytes and the bitmap 8 x 3: rows land 8 bytes apart, the last 3 bytes
    // of each stay 0 and the fourth source row is dropped.
    b.CopyRows(source.data(), 5, 4);
    b.SelectRegion(8);
    const uint8_t* px = b.GetPixels();
    EXPECT_EQ((std::vector<uint8_t>(px, px + 24)),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0, 6, 7, 8, 9, 10, 0, 0, 0, 11, 12, 13, 14, 15, 0, 0, 0}));
    // A zero or negative size copies nothing, so the first pixel keeps its 1.
    b.CopyRows(source.data(), 0, 3);
    b.CopyRows(source.data(), -4, 3);
    b.CopyRows(source.data(), 5, 0);
    EXPECT_EQ(px[0], 1);
    b.Clear();
    EXPECT_EQ(std::vector<uint8_t>(px, px + 24), std::vector<uint8_t>(24, 0));
    // Resizing also widens the clip and the pitch, not just the stored width.
    b.Resize(16, 2);
    EXPECT_EQ(b.GetWidth(), 16);
    EXPECT_EQ(b.GetClipWidth(), 16);
    EXPECT_EQ(b.GetPitch(), 16);
}

TEST(IndexedBitmap, CopyRowsToAreaFillsTheDrawingAreaAsItIsUploaded) {
    // A clip narrower than the bitmap: the area's rows are its own pitch apart.
    IndexedBitmap b(8, 4);
    b.SetClipSize(4, 2);
    std::vector<uint8_t> source(6 * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(i + 1);
    // The clip is 4 wide, so its pitch is 4 and not the bitmap's 8. Source row 2 starts with 7 and
    // must land at byte 4, directly behind row 1.
    b.CopyRowsToArea(source.data(), 6, 3);
    const uint8_t* px = b.GetPixels();
    EXPECT_EQ((std::vector<uint8_t>(px, px + 8)), (std::vector<uint8_t>{1, 2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ((std::vector<uint8_t>(px + 8, px + 32)), std::vector<uint8_t>(24, 0)) << "nothing past the area";
    // A region: from its offset, its own pitch (width rounded up to 4) apart.
    b.Clear();
    b.DefineRegion(0, 16, 2, 2);
    b.SelectRegion(0);
    b.CopyRowsToArea(source.data(), 6, 2);
    b.SelectRegion(8);
    // The region is 2 wide with a pitch of 4, so two untouched zero bytes separate 1, 2 from 7, 8.
    EXPECT_EQ((std::vector<uint8_t>(b.GetPixels() + 16, b.GetPixels() + 22)), (std::vector<uint8_t>{1, 2, 0, 0, 7, 8}));
    // A null source, a zero width and a zero height must each return without copying.
    b.CopyRowsToArea(nullptr, 6, 2);
    b.CopyRowsToArea(source.data(), 0, 2);
    b.CopyRowsToArea(source.data(), 6, 0);
}

TEST(IndexedBitmap, EveryDrawingAreaLiesInsideTheBuffer) {
    // Widths off the 4-byte pitch: the full bitmap, a clip and a region are each drawn
    // through whole, pitch x rows, as the view and the upload walk them.
    for (int32_t width : {1, 2, 3, 5, 1001}) {
        IndexedBitmap b(width, 7);
        // Touches the area the way a drawing routine does, with the getters read anew on each
        // call. The fills compare nothing; their purpose is to reach the last byte of the area,
        // where a buffer sized by width instead of pitch would be overrun.
        const auto fill = [&b]() {
            uint8_t* p = b.GetPixels();
            for (int32_t y = 0; y < b.GetClipHeight(); ++y)
                std::memset(p + size_t(y) * size_t(b.GetPitch()), 9, size_t(b.GetClipWidth()));
        };
        fill();
        b.SetClipSize(width, 3);
        fill();
        // Starting one row down, six rows end exactly at the buffer's seventh. For width 5 that is
        // 8 + 6 * 8 = 56 = 8 * 7.
        b.DefineRegion(0, b.GetPitch(), width, 6);
        b.SelectRegion(0);
        EXPECT_EQ(b.GetClipWidth(), width);
        fill();
        // The region is still selected here and was measured for seven rows. At width 5 it would
        // end at byte 56, while the new bitmap of 7 x 5 has 8 * 5 = 40, so the fill shows that the
        // area follows the new size.
        b.Resize(width + 2, 5);
        fill();
        b.ResetRegions();
        fill();
        b.Clear();
    }
}
