/*
 * Creates a small offscreen GL context, clears it in two colours and reads the pixels back to
 * check their size, channel order and row order, then checks that a zero width is refused.
 */
#include "platform/host/HeadlessGL.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

TEST(GlHeadlessContext, ClearsAndReadsBack) {
    host::HeadlessGL gl;
    ASSERT_TRUE(gl.Create(33, 17));
    EXPECT_FALSE(host::HeadlessGL::Renderer().empty());
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);  // bottom-left pixel green: read back as the last row
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(host::HeadlessGL::ReadPixels(33, 17, rgba));
    ASSERT_EQ(rgba.size(), 33u * 17u * 4u);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
    // Row 16 is the last of 17, so its first pixel starts at byte 16 * 33 * 4 = 2112.
    size_t lastRow = static_cast<size_t>(16) * 33 * 4;
    EXPECT_EQ(rgba[lastRow + 0], 0);
    EXPECT_EQ(rgba[lastRow + 1], 255);
    gl.Destroy();
    EXPECT_FALSE(gl.IsValid());
}

TEST(GlHeadlessContext, RefusesBadSizes) {
    host::HeadlessGL gl;
    EXPECT_FALSE(gl.Create(0, 10));
    EXPECT_FALSE(gl.IsValid());
}
