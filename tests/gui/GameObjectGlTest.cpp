// Sprites drawn on a headless OpenGL ES 2 context (64 x 48 pixels, screen projection) and
// read back over a known background.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/DataTexture.h"
#include "engine/HelixEngineConfig.h"
#include "gui/GameObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Compares red, green and blue and leaves alpha out. The tolerance takes up the rounding of 8-bit
// blending.
bool rgb_near(const Rgba& got, int r, int g, int b, int tolerance = 3) {
    return abs(got.r - r) <= tolerance && abs(got.g - g) <= tolerance && abs(got.b - b) <= tolerance;
}

// A 2 x 2 texture of half-transparent red.
bool make_red(DataTexture& texture) {
    uint8_t pixels[16];
    for (int i = 0; i < 4; ++i) {
        pixels[i * 4 + 0] = 255;
        pixels[i * 4 + 1] = 0;
        pixels[i * 4 + 2] = 0;
        pixels[i * 4 + 3] = 128;
    }
    return texture.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 2, 2, true, 2.0f, 2.0f);
}

}  // namespace

TEST(GlGuiSprite, BlendModesOverABlueBackground) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    gl.Engine()->RenderToBackBuffer();  // the screen projection
    DataTexture texture;
    ASSERT_TRUE(make_red(texture));
    struct Case {
        const char* what;
        bool additive, premultiplied;
        int r, g, b;
    };
    // Red 255 with alpha 128 over blue 255. Alpha blending gives red 255 * 128 / 255 = 128 and
    // keeps 127 of the blue; additive blending adds the same 128 and keeps the whole blue;
    // premultiplied blending adds the red unscaled and still reduces the blue.
    const Case cases[] = {
        {"alpha", false, false, 128, 0, 127},
        {"additive", true, false, 128, 0, 255},
        {"premultiplied", false, true, 255, 0, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled for each case, since blending depends on what the last one left in the buffer.
        gl.Fill(0, 0, 1, 1);
        GameObjectSprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetSize(32, 32);
        sprite.SetPosition(32, 24, 0);
        sprite.SetAdditiveBlend(c.additive);
        sprite.SetPremultipliedAlpha(c.premultiplied);
        sprite.Draw();
        EXPECT_TRUE(rgb_near(gl.PixelAt(32, 24), c.r, c.g, c.b));
        EXPECT_TRUE(rgb_near(gl.PixelAt(18, 10), c.r, c.g, c.b));  // inside the 32 x 32 quad
        EXPECT_TRUE(rgb_near(gl.PixelAt(14, 24), 0, 0, 255));      // outside it
    }
}

TEST(GlGuiSprite, GlowPassAddsTheLitColourAroundTheOrigin) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    gl.Engine()->RenderToBackBuffer();
    DataTexture texture;
    ASSERT_TRUE(make_red(texture));
    struct Case {
        float intensity;
        int r;
    };
    // The red added is the texture's alpha times the intensity, 128 * 0.5 = 64 in the second case,
    // and the blue stays at 255 because the pass is additive. The glow covers x 24 to 40, so 44 is
    // outside it.
    const Case cases[] = {{1.0f, 128}, {0.5f, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intensity);
        gl.Fill(0, 0, 1, 1);
        GameObjectSprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetSize(32, 32);
        sprite.SetPosition(32, 24, 0);
        sprite.SetGlowSize(0.5f);  // a 16 x 16 glow
        sprite.DrawLightPass(c.intensity);
        EXPECT_TRUE(rgb_near(gl.PixelAt(32, 24), c.r, 0, 255));
        EXPECT_TRUE(rgb_near(gl.PixelAt(44, 24), 0, 0, 255));  // inside the sprite, outside its glow
    }
}

// The fixed-function renderer: an alpha-only texture is drawn in the sprite's own colour
// (REPLACE), every other one tinted by it (COMBINE).
TEST(GlGuiSprite, TextureEnvironmentOnTheFixedFunctionApi) {
    HelixEngineConfig config = helix_startup_config();
    // The renderer is chosen from the configuration, so it has to be set before the engine is
    // built from it.
    config.m_GraphicsAPI = 0;
    HeadlessEngine gl(64, 48, &config);
    ASSERT_NE(gl.View(), nullptr);
    gl.Engine()->RenderToBackBuffer();
    DataTexture mask, red;
    // ALPHA8 has one byte per pixel, so four bytes fill the 2 x 2 texture.
    const uint8_t opaque[4] = {255, 255, 255, 255};
    ASSERT_TRUE(mask.CreateGLTexture(opaque, TEXTURE_FORMAT_ALPHA8, 2, 2, true, 2.0f, 2.0f));
    ASSERT_TRUE(make_red(red));
    struct Case {
        const char* what;
        DataTexture* texture;
        int r, g, b;
    };
    // Tinting multiplies: red by green is black, and its alpha of 128 halves the blue to 127. The
    // mask comes a second time to show that the environment set for the colour texture does not
    // stick.
    const Case cases[] = {
        {"alpha only: the sprite's colour", &mask, 0, 255, 0},
        {"colour texture: tinted", &red, 0, 0, 127},
        {"alpha only again", &mask, 0, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gl.Fill(0, 0, 1, 1);
        GameObjectSprite sprite;
        sprite.SetTexture(c.texture);
        sprite.SetSize(32, 32);
        sprite.SetPosition(32, 24, 0);
        sprite.SetColor(0, 1, 0, 1);
        sprite.Draw();
        EXPECT_TRUE(rgb_near(gl.PixelAt(32, 24), c.r, c.g, c.b));
    }
}
