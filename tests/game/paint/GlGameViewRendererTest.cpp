// The view renderer on a headless OpenGL ES 2 context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/iPhoneEAGLView.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_renderer.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int W = 64;
constexpr int H = 48;

// Index of bitmap pixel (x, y): every row and column differs.
uint8_t index_at(int x, int y) { return uint8_t(1 + (y * 5 + x * 3) % 250); }

void fill_bitmap(IndexedBitmap& bitmap) {
    for (int y = 0; y < bitmap.GetClipHeight(); ++y)
        for (int x = 0; x < bitmap.GetClipWidth(); ++x)
            bitmap.GetPixels()[y * bitmap.GetPitch() + x] = index_at(x, y);
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(uint8_t(i), uint8_t(i), uint8_t(255 - i), uint8_t((i * 7) & 255), 255);
}

// Every pixel of the frame shows its bitmap pixel's colour, the bitmap's row 0 on top.
int wrong_pixels(const HeadlessEngine& gl) {
    int wrong = 0;
    for (int y = 0; y < H; y += 3) {
        for (int x = 0; x < W; x += 3) {
            const int i = index_at(x, y);
            if (!rgba_near(gl.PixelAt(x, H - 1 - y), i, 255 - i, (i * 7) & 255, 255))
                ++wrong;
        }
    }
    return wrong;
}

}  // namespace

TEST(GlGameViewRenderer, TheShaderTestRunsOnceAndEveryPassingVariantShowsThePalette) {
    HeadlessEngine gl(W, H);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();  // the world pass: screen pixels, y upwards
    LogCapture log;
    GameViewRenderer renderer;
    renderer.Setup();
    ASSERT_TRUE(renderer.IsActive());
    IndexedBitmap bitmap(W, H);
    fill_bitmap(bitmap);

    gl.Fill(0, 0, 0, 1);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);
    EXPECT_EQ(log.Count("Trying to identify shader to use"), 1);
    EXPECT_TRUE(log.Contains("Shader pick 0 - no error"));
    EXPECT_TRUE(log.Contains("SHADERUSE:0_eps[]_0_"));
    EXPECT_EQ(renderer.GetChosenVariant(), 0);
    EXPECT_EQ(wrong_pixels(gl), 0);

    // Variants whose test read back without error draw the same picture.
    const std::vector<std::string> lines = log.Lines();
    int variant = 0;
    for (const std::string& line : lines) {
        if (line.rfind("Errors per shader ", 0) != 0)
            continue;
        const bool passed = line == "Errors per shader 0";
        SCOPED_TRACE(variant);
        if (passed && renderer.UseVariant(variant)) {
            gl.Fill(0, 0, 0, 1);
            renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);
            EXPECT_EQ(wrong_pixels(gl), 0);
        }
        ++variant;
    }
    EXPECT_EQ(variant, 3);
    EXPECT_EQ(log.Count("Trying to identify shader to use"), 1);
    EXPECT_EQ(renderer.Counts().m_ShaderTests, 1);

    // Rain and the blank frame draw over the rectangle.
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_HEAVY_RAIN);
    EXPECT_EQ(renderer.Counts().m_RainOverlays, 1);
    renderer.DrawBlank();
    EXPECT_TRUE(rgba_near(gl.PixelAt(W / 2, H / 2), 0, 0, 0, 255));
}

TEST(GlGameViewRenderer, AZeroDeviceSizeDrawsNothing) {
    struct NoSizeEngine : public HelixEngineiPhone {
        using HelixEngineiPhone::HelixEngineiPhone;
        void GetWindowSize(int* w, int* h) override { *w = *h = 0; }
    };
    HeadlessEngine gl(W, H, nullptr, true,
                      [](const HelixEngineConfig* c) -> HelixEngineiPhone* { return new NoSizeEngine(c); });
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();  // the world pass: screen pixels, y upwards
    LogCapture log;
    GameViewRenderer renderer;
    renderer.Setup();
    EXPECT_TRUE(log.Contains("FAKING RESOLUTIONS!!!"));
    EXPECT_FALSE(renderer.IsActive());
    IndexedBitmap bitmap(W, H);
    fill_bitmap(bitmap);
    gl.Fill(0, 1, 0, 1);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_LIGHT_RAIN);
    renderer.DrawBlank();
    EXPECT_TRUE(rgba_near(gl.PixelAt(W / 2, H / 2), 0, 255, 0, 255));
    EXPECT_FALSE(log.Contains("Trying to identify shader to use"));
}
