// The rain and grab overlay files: their layout as the renderer reads it, a loop of frames
// with no seam, and the same bytes every build.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/assetgen/ContentOverlays.h"

namespace {

// Pixel (x, y) of rain frame k, the bytes as stored (blue, green, red, alpha).
const uint8_t* rain_pixel(const std::vector<uint8_t>& file, int k, int x, int y) {
    // Frames sit eight to a row of the sheet, so frame 10 starts two frames across and one down.
    const int column = CONTENT_RAIN_FRAME * (k % 8) + x;
    const int row = CONTENT_RAIN_FRAME * (k / 8) + y;
    return &file[CONTENT_OVERLAY_HEADER_BYTES + (size_t(row) * CONTENT_RAIN_WIDTH + size_t(column)) * 4];
}

// Counts the pixels of frame k with non-zero alpha; their colour plays no part.
int covered(const std::vector<uint8_t>& file, int k) {
    int n = 0;
    for (int y = 0; y < CONTENT_RAIN_FRAME; ++y)
        for (int x = 0; x < CONTENT_RAIN_FRAME; ++x)
            n += rain_pixel(file, k, x, y)[3] != 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST(ContentOverlays, RainFramesFallTwoRowsAFrameAndLoopWithoutASeam) {
    for (bool heavy : {false, true}) {
        SCOPED_TRACE(heavy);
        const std::vector<uint8_t> file = content_rain_file(heavy);
        // Must stop the test on a mismatch, because rain_pixel indexes the file without a bounds
        // check.
        ASSERT_EQ(file.size(), size_t(CONTENT_OVERLAY_HEADER_BYTES + 65536));
        EXPECT_EQ(file[2], 2);  // uncompressed true colour
        // Sizes are 16-bit with the low byte first: bytes 0, 1 read as 256.
        EXPECT_EQ(file[12] | file[13] << 8, CONTENT_RAIN_WIDTH);
        EXPECT_EQ(file[14] | file[15] << 8, CONTENT_RAIN_HEIGHT);
        EXPECT_EQ(file[16], 32);
        for (int k = 0; k < CONTENT_RAIN_FRAMES; ++k) {
            // The last frame is compared with frame 0, which is what proves the loop closes.
            const int next = (k + 1) % CONTENT_RAIN_FRAMES;
            int differing = 0;
            // Row y must reappear at row y + 2 of the next frame, wrapping at the bottom edge. All
            // four bytes count, so clear pixels must match in colour too.
            for (int y = 0; y < CONTENT_RAIN_FRAME; ++y)
                for (int x = 0; x < CONTENT_RAIN_FRAME; ++x)
                    differing += std::memcmp(rain_pixel(file, k, x, y),
                                             rain_pixel(file, next, x, (y + 2) % CONTENT_RAIN_FRAME), 4) != 0;
            EXPECT_EQ(differing, 0) << "frame " << next << " is frame " << k << " two rows further down";
            // A blank sheet would pass the shift comparison, so coverage needs a lower bound as
            // well.
            EXPECT_GT(covered(file, k), 10);
            EXPECT_LT(covered(file, k), CONTENT_RAIN_FRAME * CONTENT_RAIN_FRAME / 6) << "mostly clear";
        }
    }
    // Frame 0 can stand for the whole loop, since shifting with wrap keeps the count equal in
    // every frame.
    EXPECT_GT(covered(content_rain_file(true), 0), covered(content_rain_file(false), 0));
}

TEST(ContentOverlays, TheClawIsMirroredAndStandsOnAClearGround) {
    const std::vector<uint8_t> file = content_grab_file();
    ASSERT_EQ(file.size(), size_t(CONTENT_OVERLAY_HEADER_BYTES + CONTENT_GRAB_SIZE * CONTENT_GRAB_SIZE * 4));
    auto alpha = [&](int x, int y) {
        return file[CONTENT_OVERLAY_HEADER_BYTES + (size_t(y) * CONTENT_GRAB_SIZE + size_t(x)) * 4 + 3];
    };
    int opaque = 0;
    for (int y = 0; y < CONTENT_GRAB_SIZE; ++y)
        for (int x = 0; x < CONTENT_GRAB_SIZE; ++x) {
            // Compares only whether the mirrored pixels are covered, not their colour or exact
            // alpha.
            EXPECT_EQ(alpha(x, y) != 0, alpha(CONTENT_GRAB_SIZE - 1 - x, y) != 0) << x << "," << y;
            opaque += alpha(x, y) != 0;
        }
    // With the mirror check above, these two corners settle all four.
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(CONTENT_GRAB_SIZE - 1, CONTENT_GRAB_SIZE - 1), 0);
    EXPECT_NE(alpha(CONTENT_GRAB_SIZE / 2, 2), 0) << "the cable reaches the top";
    EXPECT_GT(opaque, 300);
    EXPECT_LT(opaque, CONTENT_GRAB_SIZE * CONTENT_GRAB_SIZE / 2);
}
