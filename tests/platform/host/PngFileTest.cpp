/*
 * These tests write a small image with host::png_write_rgba and read it back through libpng, so
 * the encoder is checked by a decoder that shares none of its code. The helper read_png hands back
 * pixels, size and whether the stored file has an alpha channel. The second test covers refusals:
 * short input, null input and a path that cannot be opened.
 */
#include "platform/host/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// Reads a PNG back as RGBA8 through libpng's simplified reader.
bool read_png(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height, bool& hasAlpha) {
    // The simplified API wants a zeroed struct with the version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // The alpha flag must be read before the next line replaces the file's own format with the one
    // asked for.
    hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // The size macro uses the format, so the buffer is sized after RGBA is chosen: 3 x 2 pixels
    // give 24 bytes.
    rgba.resize(PNG_IMAGE_SIZE(image));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

TEST(HostPngFile, RoundTripsRgbAndRgba) {
    TempDir dir;
    const uint8_t pixels[3 * 2 * 4] = {255, 0, 0, 255, 0,   255, 0,   128, 0, 0, 255, 255,
                                       1,   2, 3, 4,   250, 251, 252, 253, 9, 8, 7,   6};
    for (bool keepAlpha : {false, true}) {
        SCOPED_TRACE(keepAlpha);
        std::string path = dir.File(keepAlpha ? "rgba.png" : "rgb.png");
        ASSERT_TRUE(host::png_write_rgba(path, pixels, sizeof pixels, 3, 2, keepAlpha));
        // The working copy must be gone after a successful write.
        EXPECT_TRUE(read_file(path + ".tmp").empty());
        std::vector<uint8_t> got;
        int w = 0, h = 0;
        bool alpha = false;
        ASSERT_TRUE(read_png(path, got, w, h, alpha));
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(alpha, keepAlpha);
        for (size_t i = 0; i < sizeof pixels; ++i) {
            // Without alpha the reader fills in 255, so byte 7 (128 in the source) is expected as
            // 255, while bytes 4 to 6 match the source.
            uint8_t want = (i % 4 == 3 && !keepAlpha) ? 255 : pixels[i];
            EXPECT_EQ(got[i], want) << i;
        }
    }
}

TEST(HostPngFile, RefusesShortImagesAndUnwritablePaths) {
    TempDir dir;
    const uint8_t pixels[8] = {};
    // A 3 x 2 image needs 24 bytes and only 8 are given.
    EXPECT_FALSE(host::png_write_rgba(dir.File("short.png"), pixels, sizeof pixels, 3, 2, false));
    EXPECT_FALSE(host::png_write_rgba(dir.File("none.png"), nullptr, 0, 1, 1, false));
    // Eight bytes are enough for 1 x 1, so only the missing folder can make this fail.
    EXPECT_FALSE(host::png_write_rgba(dir.File("no/such/folder/x.png"), pixels, sizeof pixels, 1, 1, false));
    EXPECT_TRUE(read_file(dir.File("short.png")).empty());
    // A failed write leaves an existing file as it was.
    ASSERT_TRUE(dir.Write("keep.png", "old"));
    EXPECT_FALSE(host::png_write_rgba(dir.File("keep.png"), pixels, sizeof pixels, 4, 4, false));
    EXPECT_EQ(read_file(dir.File("keep.png")), "old");
}
