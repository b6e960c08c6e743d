/*
 * Writes small palette pictures through PngWriter and reads them back from disk to check size,
 * colour format, title, pixels and log lines. The fixture makes a temporary directory search path
 * 1, so a file the writer opens in path 1 is found again through m_Dir. A successful run goes
 * through Open, WriteRows in one or more strips, and Close, and the picture is read only after
 * Close has answered 1. The failure tests check what Open and Close answer and that a failed write
 * leaves an earlier file unchanged.
 */
#include "game/core/png_writer.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/files/filer.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"

namespace {

// Entry i is (i, 255 - i, i ^ 0x55) with a fourth byte the writer must not read.
std::vector<uint8_t> synthetic_palette() {
    std::vector<uint8_t> p(256 * 4);
    for (int i = 0; i < 256; ++i) {
        p[size_t(i) * 4 + 0] = uint8_t(i);
        p[size_t(i) * 4 + 1] = uint8_t(255 - i);
        p[size_t(i) * 4 + 2] = uint8_t(i ^ 0x55);
        // A writer that stepped by three bytes or copied this one would give colours that fail the
        // pixel comparison.
        p[size_t(i) * 4 + 3] = 0xEE;
    }
    return p;
}

std::vector<uint8_t> index_image(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height));
    // The value wraps at 256: the last pixel of a 33 by 7 picture is 32 * 7 + 6 * 37 = 446, stored
    // as 190. Neighbours differ by 7 and rows by 37, so a shifted or repeated row shows up.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] = uint8_t(x * 7 + y * 37);
    return pixels;
}

class PngWriterFile : public ::testing::Test {
protected:
    void SetUp() override {
        cGame_Utils_Memory::Create();
        // The tests pass 1 as the path number, which leads the writer to this directory.
        filer_set_search_path(1, m_Dir.Path().c_str());
    }

    TempDir m_Dir;
    std::vector<uint8_t> m_Palette = synthetic_palette();
};

}  // namespace

TEST_F(PngWriterFile, WritesRgbRowsOfThePaletteAndTheTitle) {
    const int w = 33;
    const int h = 7;
    std::vector<uint8_t> pixels = index_image(w, h);
    LogCapture log;
    {
        PngWriter writer("shot.png", 1, w, h, "EntireParkScreenshot");
        ASSERT_EQ(writer.Open(), 1);
        writer.WriteRows(pixels.data(), m_Palette.data(), w, 3);  // in two strips
        // The second strip starts 3 * 33 = 99 bytes into the picture and holds the other 4 rows,
        // so the writer has to continue at row 3.
        writer.WriteRows(pixels.data() + 3 * w, m_Palette.data(), w, h - 3);
        EXPECT_EQ(writer.Close(), 1);
        EXPECT_EQ(writer.Close(), 0);  // a second close has nothing left to do
    }
    EXPECT_TRUE(log.Contains("PNG Open file shot.png in path 1"));
    EXPECT_TRUE(log.Contains("PNG Open succeed"));

    PngReadBack png = png_read_back(m_Dir.File("shot.png"));
    ASSERT_TRUE(png.m_Ok);
    EXPECT_EQ(png.m_Width, uint32_t(w));
    EXPECT_EQ(png.m_Height, uint32_t(h));
    EXPECT_EQ(png.m_ColorType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(png.m_BitDepth, 8);
    EXPECT_EQ(png.m_Interlace, PNG_INTERLACE_NONE);
    ASSERT_EQ(png.m_Texts.size(), 1u);
    EXPECT_EQ(png.m_Texts[0].first, "Title");
    EXPECT_EQ(png.m_Texts[0].second, "EntireParkScreenshot");
    EXPECT_EQ(png.m_TextCompression[0], PNG_TEXT_COMPRESSION_NONE);
    // Three bytes a pixel without row padding: 33 * 7 * 3 = 693.
    ASSERT_EQ(png.m_Pixels.size(), size_t(w) * h * 3);
    // Index 44, at x = 1 and y = 1, must come back as (44, 211, 121), its palette entry.
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t v = pixels[i];
        ASSERT_EQ(png.m_Pixels[i * 3 + 0], v) << i;
        ASSERT_EQ(png.m_Pixels[i * 3 + 1], uint8_t(255 - v)) << i;
        ASSERT_EQ(png.m_Pixels[i * 3 + 2], uint8_t(v ^ 0x55)) << i;
    }
}

TEST_F(PngWriterFile, WithoutATitleTheFileHasNoTextChunk) {
    std::vector<uint8_t> pixels = index_image(5, 3);
    // Both rounds write the same name, so the second also replaces a finished picture.
    for (const char* title : {static_cast<const char*>(nullptr), ""}) {
        PngWriter writer("plain.png", 1, 5, 3, title);
        ASSERT_EQ(writer.Open(), 1);
        writer.WriteRows(pixels.data(), m_Palette.data(), 5, 3);
        ASSERT_EQ(writer.Close(), 1);
        PngReadBack png = png_read_back(m_Dir.File("plain.png"));
        ASSERT_TRUE(png.m_Ok);
        EXPECT_TRUE(png.m_Texts.empty());
    }
}

// Rows wider than the writer are cut to its width; the source still steps by the row
// width passed.
TEST_F(PngWriterFile, PixelsBeyondTheWritersWidthAreIgnored) {
    const int wide = 8;
    std::vector<uint8_t> pixels = index_image(wide, 3);
    PngWriter writer("narrow.png", 1, 5, 3, nullptr);
    ASSERT_EQ(writer.Open(), 1);
    writer.WriteRows(pixels.data(), m_Palette.data(), wide, 3);
    ASSERT_EQ(writer.Close(), 1);
    PngReadBack png = png_read_back(m_Dir.File("narrow.png"));
    ASSERT_TRUE(png.m_Ok);
    ASSERT_EQ(png.m_Pixels.size(), size_t(5 * 3 * 3));
    // Red equals the palette index here, so comparing one channel is enough. Row 1 starts at
    // source pixel 8 but at output pixel 5.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(png.m_Pixels[size_t(y * 5 + x) * 3], pixels[size_t(y * wide + x)]);
}

TEST_F(PngWriterFile, ASecondOpenIsRefused) {
    PngWriter writer("twice.png", 1, 4, 4, nullptr);
    ASSERT_EQ(writer.Open(), 1);
    // Capturing starts after the first Open, so the line found must come from the second.
    LogCapture log;
    EXPECT_EQ(writer.Open(), 0);
    EXPECT_TRUE(log.Contains("PNG file already open"));
}

TEST_F(PngWriterFile, AFileThatCannotBeOpenedIsReported) {
    PngWriter writer("no/such.png", 1, 4, 4, nullptr);
    LogCapture log;
    EXPECT_EQ(writer.Open(), 0);
    EXPECT_TRUE(log.Contains("PNG Open failed!"));
    // Close after a failed Open has no picture to finish and answers 0.
    EXPECT_EQ(writer.Close(), 0);
}

// Whatever goes wrong, the screenshot written before stays as it was and no temporary
// is left behind.
TEST_F(PngWriterFile, AFailedWriteLeavesTheOldFile) {
    struct Case {
        const char* name;
        int32_t width, height;
        int rows;  // rows written
        AtomicFileStep fault;
        int open;  // what Open answers
        const char* line;
    };
    // Only the last case fails in Open. In the others Open answers 1 and the failure comes out by
    // the time Close answers 0, even for a height of 0 or for 2 rows out of 4.
    const Case cases[] = {
        {"disk write fails", 6, 4, 4, AtomicFileStep::Write, 1, "PNG Create error occurred"},
        {"rename fails", 6, 4, 4, AtomicFileStep::Rename, 1, "cannot replace"},
        {"libpng refuses the header", 6, 0, 0, AtomicFileStep::None, 1, "PNG Create error occurred"},
        {"rows missing", 6, 4, 2, AtomicFileStep::None, 1, nullptr},
        {"row memory too large", INT32_MAX, 4, 0, AtomicFileStep::None, 0, "PNG Create could not allocate row memory"},
    };
    std::vector<uint8_t> pixels = index_image(6, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same old content, so a file damaged by one case cannot affect
        // the next.
        ASSERT_TRUE(m_Dir.Write("old.png", "previous picture"));
        LogCapture log;
        {
            // The writer is destroyed before the files are checked, so whatever its destructor
            // does is covered too.
            PngWriter writer("old.png", 1, c.width, c.height, "title");
            if (c.fault == AtomicFileStep::Write)
                atomic_file_fail_next(c.fault);
            EXPECT_EQ(writer.Open(), c.open);
            writer.WriteRows(pixels.data(), m_Palette.data(), 6, c.rows);
            // The rename fault is armed only now, because Close is what puts the finished file in
            // place of the old one.
            if (c.fault == AtomicFileStep::Rename)
                atomic_file_fail_next(c.fault);
            EXPECT_EQ(writer.Close(), 0);
        }
        // Disarms a fault that did not fire, which would otherwise hit the next case's writes.
        atomic_file_fail_next(AtomicFileStep::None);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        EXPECT_EQ(read_file(m_Dir.File("old.png")), "previous picture");
        EXPECT_EQ(read_file(m_Dir.File("old.png.tmp")), "");
    }
}
