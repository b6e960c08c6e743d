// The harness on a headless GL engine: a stub's panel drawn by the engine's own frame reads
// back in its colour, beside its white button, and the frame saves as a PNG.
#include <gtest/gtest.h>

#include "hud/HudLayoutManager.h"
#include "tests/support/HudHarness.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"

TEST_F(HudHarness, OnGlAStubPanelReadsBackInItsColour) {
    Restart(HudHarnessOptions{true});
    ASSERT_NE(Gl(), nullptr);
    Stub(LAYOUT_PAUSE);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
    Frames(1);
    // The panel spans 412..612 x 324..444; the button its middle half.
    EXPECT_TRUE(rgba_near(Pixel(420, 384), 51, 102, 204, 255, 2));
    EXPECT_TRUE(rgba_near(Pixel(512, 384), 255, 255, 255, 255, 2));
    EXPECT_TRUE(rgba_near(Pixel(100, 100), 0, 0, 0, 255, 2));
    TempDir dir;
    const std::string path = dir.Path() + "/frame.png";
    ASSERT_TRUE(SavePng(path));
    const PngReadBack png = png_read_back(path);
    ASSERT_TRUE(png.m_Ok);
    EXPECT_EQ(png.m_Width, 1024u);
    EXPECT_EQ(png.m_Height, 768u);
    // Rows top to bottom: screen y 384 is row 383.
    const size_t at = (size_t(768 - 1 - 384) * 1024 + 420) * 3;
    ASSERT_GT(png.m_Pixels.size(), at + 2);
    EXPECT_NEAR(png.m_Pixels[at + 2], 204, 2);
}
