// Draw utilities on a headless OpenGL ES 2 context (64 x 48 pixels, screen projection).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/GLUtils.h"
#include "engine/HXShader.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngine.h"
#include "engine/iPhoneEAGLView.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

MthMatrix screen_projection() {
    MthMatrix ortho;
    MthMatrix_Ortho(ortho, 0.0f, 64.0f, 0.0f, 48.0f, -1.0f, 1.0f);
    return ortho;
}

void quad(float x, float y, float size, float (&out)[12]) {
    const float v[12] = {x, y, 0, x + size, y, 0, x, y + size, 0, x + size, y + size, 0};
    for (int i = 0; i < 12; ++i)
        out[i] = v[i];
}

}  // namespace

TEST(GlDrawVertList, QuadsReadBackTheirColour) {
    HeadlessEngine gl;
    const MthMatrix projection = screen_projection();
    struct Case {
        const char* what;
        const float* colour;
        int r, g, b;
    };
    const float blueish[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    const Case cases[] = {{"given colour", blueish, 64, 128, 191},
                          {"no colour is opaque white", nullptr, 255, 255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gl.Fill(0, 0, 0, 1);
        float v[12];
        quad(8, 8, 16, v);
        gl.Engine()->DrawVertList(v, 4, 3, 0, c.colour, nullptr, nullptr, nullptr, &projection);
        EXPECT_TRUE(rgba_near(gl.PixelAt(16, 16), c.r, c.g, c.b, 255));
        EXPECT_TRUE(rgba_near(gl.PixelAt(30, 30), 0, 0, 0, 255));
    }
}

TEST(GlDrawVertList, ModelMatrixAppliesBeforeTheProjection) {
    HeadlessEngine gl;
    gl.Fill(0, 0, 0, 1);
    const MthMatrix projection = screen_projection();
    MthMatrix model;
    MthMatrix_Identity(model);
    MthMatrix_SetTranslationXYZ(model, 20.0f, 10.0f, 0.0f);
    float v[12];
    quad(0, 0, 8, v);
    const float red[4] = {1, 0, 0, 1};
    gl.Engine()->DrawVertList(v, 4, 3, 0, red, nullptr, nullptr, &model, &projection);
    EXPECT_TRUE(rgba_near(gl.PixelAt(24, 14), 255, 0, 0, 255));
    EXPECT_TRUE(rgba_near(gl.PixelAt(4, 4), 0, 0, 0, 255));
}

TEST(GlDrawVertList, GivenProjectionWithoutModelIsTheMatrixExactly) {
    HeadlessEngine gl;
    MthMatrix projection;
    MthMatrix_Ortho(projection, 3.0f, 50.0f, -2.0f, 40.0f, -1.0f, 1.0f);
    float v[12];
    quad(8, 8, 4, v);
    const float green[4] = {0, 1, 0, 1};
    gl.Engine()->DrawVertList(v, 4, 3, 0, green, nullptr, nullptr, nullptr, &projection);
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_UNI_COLOR);
    float got[16];
    glGetUniformfv(p.m_Program, p.u_ModelViewProjection, got);
    float want[16];
    MthMatrix_ToMatrix44(projection, want);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(got[i], want[i]) << i;
}

// Lines: the helper, and a primitive index outside the table, both draw lines.
TEST(GlDrawVertList, LinesAndGradientQuad) {
    HeadlessEngine gl;
    const float white[4] = {1, 1, 1, 1};
    gl.Fill(0, 0, 0, 1);
    gl_draw_line(MthVector2{0.0f, 5.5f}, MthVector2{40.0f, 5.5f}, white);
    EXPECT_TRUE(rgba_near(gl.PixelAt(10, 5), 255, 255, 255, 255));
    EXPECT_TRUE(rgba_near(gl.PixelAt(10, 20), 0, 0, 0, 255));

    gl.Fill(0, 0, 0, 1);
    const float vertical[6] = {30.5f, 0.0f, 0.0f, 30.5f, 40.0f, 0.0f};
    gl.Engine()->DrawVertList(vertical, 2, 3, 9, white, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(rgba_near(gl.PixelAt(30, 20), 255, 255, 255, 255));
    EXPECT_EQ(gl_utils_primitive(9), static_cast<uint32_t>(GL_LINES));
    EXPECT_EQ(gl_utils_primitive(2), static_cast<uint32_t>(GL_TRIANGLE_FAN));

    gl.Fill(0, 0, 0, 1);
    const float blue[4] = {0, 0, 1, 1};
    gl_draw_gradient_quad(blue, 40.0f, 30.0f, 10.0f, 10.0f);
    EXPECT_TRUE(rgba_near(gl.PixelAt(45, 35), 0, 0, 255, 255));
    EXPECT_TRUE(rgba_near(gl.PixelAt(35, 35), 0, 0, 0, 255));
}

TEST(GlDrawVertList, ZeroAlphaDrawsAreSkippedWithALine) {
    HeadlessEngine gl;
    float v[12];
    quad(8, 8, 16, v);
    gl.Fill(0, 0, 0, 1);
    LogCapture log;
    const float clear[4] = {1, 1, 1, 0};
    const float negative[4] = {1, 1, 1, -0.5f};
    gl.Engine()->DrawVertList(v, 4, 3, 0, clear, nullptr, nullptr, nullptr, nullptr);
    gl.Engine()->DrawVertList(v, 4, 3, 0, negative, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(log.Count("GLUtilsDrawVertList: Zero alpha draw skipped!"), 2);
    EXPECT_TRUE(rgba_near(gl.PixelAt(16, 16), 0, 0, 0, 255));

    log.Clear();
    const float faint[4] = {1, 1, 1, 0.01f};
    gl.Engine()->DrawVertList(v, 4, 3, 0, faint, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(log.Count("Zero alpha draw skipped!"), 0);
    EXPECT_GE(gl.PixelAt(16, 16).r, 1);

    HXShaderUniColor shader;
    shader.m_pVertices = v;
    shader.m_NumComponents = 3;
    shader.m_NumVerts = 4;
    shader.m_pColor = clear;
    log.Clear();
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    EXPECT_EQ(log.Count("GLUtilsDrawWithShader: Zero alpha draw skipped!"), 1);
}

TEST(GlDrawVertList, SameTextureIsBoundOnce) {
    HeadlessEngine gl;
    const uint8_t pixels[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    DataTexture first, second;
    ASSERT_TRUE(first.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 2, 2, true, 2.0f, 2.0f));
    ASSERT_TRUE(second.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 2, 2, true, 2.0f, 2.0f));
    float v[12];
    quad(8, 8, 16, v);
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    gl.Fill(0, 0, 0, 1);
    gl.Engine()->DrawVertList(v, 4, 3, 0, nullptr, &first, uv, nullptr, nullptr);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), first.GetGLName());
    EXPECT_EQ(gl.Engine()->GetBoundTexture(), first.GetGLName());
    EXPECT_TRUE(rgba_near(gl.PixelAt(16, 16), 255, 0, 0, 255));

    // Behind the cache's back: the second draw of the same texture must not bind it again.
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.Engine()->DrawVertList(v, 4, 3, 0, nullptr, &first, uv, nullptr, nullptr);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);

    gl.Engine()->DrawVertList(v, 4, 3, 0, nullptr, &second, uv, nullptr, nullptr);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), second.GetGLName());
}

// A headless context with the screen projection as a matrix, and the draws of a pass counted.
class GlDrawWithShader : public testing::Test {
protected:
    GlDrawWithShader() { MthMatrix_ToMatrix44(screen_projection(), m_MVP); }

    // The plain-colour shader over the strip `v` (x, y pairs) in that colour.
    void PlainQuad(HXShaderUniColor& shader, const float (&v)[8], const float* colour) {
        shader.m_pVertices = v;
        shader.m_NumComponents = 2;
        shader.m_NumVerts = 4;
        shader.m_pColor = colour;
        shader.m_pMVP = m_MVP;
    }
    // The texture-colour shader over the strip `v` with texture coordinates `uv`, in that colour.
    void TexturedQuad(HXShaderTexColor& shader, const float* v, const float* uv, const float* colour) {
        shader.m_pVertices = v;
        shader.m_pTexCoords = uv;
        shader.m_NumComponents = 2;
        shader.m_NumVerts = 4;
        shader.m_pColor = colour;
        shader.m_pMVP = m_MVP;
    }
    // Counting, and joining or not, from Begin to End; End draws what is held.
    void Begin(bool join) {
        m_Stats = GLDrawStats{};
        gl_utils_set_draw_stats(&m_Stats);
        gl_utils_batch_join(join);
    }
    void End() {
        gl_utils_batch_join(false);
        gl_utils_batch_flush();
        gl_utils_set_draw_stats(nullptr);
    }

    HeadlessEngine m_Gl;
    float m_MVP[16] = {};
    GLDrawStats m_Stats;
};

TEST_F(GlDrawWithShader, CountIsHeldToTheShadersVertices) {
    float v[12];
    quad(8, 8, 16, v);
    const float white[4] = {1, 1, 1, 1};
    HXShaderUniColor shader;
    shader.m_pVertices = v;
    shader.m_NumComponents = 3;
    shader.m_NumVerts = 4;
    shader.m_pColor = white;
    shader.m_pMVP = m_MVP;
    LogCapture log;
    m_Gl.Engine()->DrawWithShader(0, 400, &shader, nullptr);
    EXPECT_EQ(log.Count("400 vertices asked for, the shader holds 4"), 1);
    EXPECT_TRUE(rgba_near(m_Gl.PixelAt(16, 16), 255, 255, 255, 255));
}

// While joining, a draw whose every pixel comes out opaque goes to GL with blending off; the
// pixel is the blended one either way, and blending is on again after it.
TEST_F(GlDrawWithShader, OpaqueDrawsWhileJoiningAreDrawnWithoutBlending) {
    uint8_t solid[16 * 16 * 4], holed[16 * 16 * 4];
    for (int i = 0; i < 16 * 16; ++i) {
        const uint8_t px[4] = {200, 100, 50, 255};
        std::memcpy(solid + i * 4, px, 4);
        std::memcpy(holed + i * 4, px, 4);
    }
    holed[(8 * 16 + 8) * 4 + 3] = 128;  // one translucent texel in the sampled area, away from (10, 10)
    DataTexture opaqueTexture, translucentTexture;
    ASSERT_TRUE(opaqueTexture.CreateGLTexture(solid, TEXTURE_FORMAT_RGBA8888, 16, 16, true, 16.0f, 16.0f));
    ASSERT_TRUE(translucentTexture.CreateGLTexture(holed, TEXTURE_FORMAT_RGBA8888, 16, 16, true, 16.0f, 16.0f));
    float v[12];
    quad(8, 8, 16, v);
    const float uv[8] = {0.25f, 0.25f, 0.75f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f};
    const float whole[4] = {1, 1, 1, 1}, half[4] = {1, 1, 1, 0.5f};
    struct Case {
        const char* what;
        bool join;
        int blend;
        const float* colour;
        DataTexture* texture;
        bool opaque;
        int r, g, b, a;  // over magenta
    };
    const Case cases[] = {
        {"one colour at alpha 1", true, HX_BLEND_ALPHA, whole, nullptr, true, 255, 255, 255, 255},
        {"premultiplied", true, HX_BLEND_PREMULTIPLIED, whole, nullptr, true, 255, 255, 255, 255},
        {"opaque texels", true, HX_BLEND_ALPHA, whole, &opaqueTexture, true, 200, 100, 50, 255},
        {"half alpha", true, HX_BLEND_ALPHA, half, nullptr, false, 255, 128, 255, 191},
        {"additive", true, HX_BLEND_ADDITIVE, whole, nullptr, false, 255, 255, 255, 255},
        {"a translucent texel", true, HX_BLEND_ALPHA, whole, &translucentTexture, false, 200, 100, 50, 255},
        {"not joining", false, HX_BLEND_ALPHA, whole, nullptr, false, 255, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Gl.Fill(1, 0, 1, 1);
        Begin(c.join);
        gl_utils_set_blend(c.blend, c.texture);
        m_Gl.Engine()->DrawVertList(v, 4, 3, 0, c.colour, c.texture, c.texture != nullptr ? uv : nullptr, nullptr,
                                    nullptr);
        End();
        gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
        EXPECT_EQ(m_Stats.m_OpaqueDraws, c.opaque ? 1u : 0u);
        EXPECT_EQ(m_Stats.m_OpaquePixels > 0, c.opaque);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(rgba_near(m_Gl.PixelAt(10, 10), c.r, c.g, c.b, c.a));
    }
}

// While joining, a plain draw made with blending switched off is held to be drawn with it off
// (its translucent colour written as it is), beside a blended one that keeps blending; and draws
// whose matrices differ only in the sign of a zero (one made by the widgets, one by the game's
// renderer) join. The pixels are those of the draws made one by one, and blending is on after.
TEST_F(GlDrawWithShader, PlainDrawsWithBlendingOffOrOtherZerosJoinWithTheSamePixels) {
    float signed0[16];
    std::memcpy(signed0, m_MVP, sizeof signed0);
    for (float& f : signed0)
        f = f == 0.0f ? -0.0f : f;
    struct Case {
        const char* what;
        bool firstUnblended;
        const float* secondMatrix;
        uint64_t draws;  // joined
    };
    const Case cases[] = {
        {"the first with blending off", true, m_MVP, 2},
        {"the second's zeros signed", false, signed0, 1},
    };
    const float left[8] = {4, 4, 28, 4, 4, 40, 28, 40}, right[8] = {36, 4, 60, 4, 36, 40, 60, 40};
    const float colour[4] = {0.9f, 0.5f, 0.2f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t draws[2] = {};
        for (int join = 0; join < 2; ++join) {
            m_Gl.Fill(0.1f, 0.3f, 0.6f, 1);
            Begin(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
            HXShaderUniColor shader;
            PlainQuad(shader, left, colour);
            if (c.firstUnblended)
                glDisable(GL_BLEND);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
            glEnable(GL_BLEND);
            PlainQuad(shader, right, colour);
            shader.m_pMVP = c.secondMatrix;
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
            End();
            EXPECT_TRUE(glIsEnabled(GL_BLEND));
            draws[join] = m_Stats.m_Draws;
            ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(draws[0], 2u);
        EXPECT_EQ(draws[1], c.draws);
        EXPECT_TRUE(frames[0] == frames[1]) << "joining changed pixels";
    }
}

// While joining, a draw whose texels are all one colour is drawn as that colour times its own,
// without the texture, where the bytes cannot round otherwise: every pixel is the one drawn
// textured (joining off), tints whose product falls half-way between two bytes included (white
// texels take the upper byte, as the textured draw does; others are drawn textured), and
// translucent texels blended over what is there.
TEST_F(GlDrawWithShader, OneColourTexelsAreDrawnPlainWithTheSamePixels) {
    // Left half one colour, right half a gradient; one column of white and one of black.
    uint8_t pixels[32 * 32 * 4];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = pixels + (y * 32 + x) * 4;
            const uint8_t left[4] = {200, 100, 50, 255}, right[4] = {uint8_t(x * 7), uint8_t(y * 5), 90, 255};
            std::memcpy(p, x < 16 ? left : right, 4);
        }
    DataTexture texture, white, black, translucent;
    ASSERT_TRUE(texture.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    uint8_t rgba[4];
    EXPECT_TRUE(texture.IsAreaOneColour(0.1f, 0.1f, 0.4f, 0.9f, rgba));
    EXPECT_EQ(rgba[0], 200);
    EXPECT_FALSE(texture.IsAreaOneColour(0.1f, 0.1f, 0.5f, 0.9f, rgba));  // reads the gradient
    EXPECT_FALSE(texture.IsAreaOneColour(0.6f, 0.1f, 0.9f, 0.9f, rgba));
    std::memset(pixels, 255, sizeof pixels);
    ASSERT_TRUE(white.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    for (int i = 0; i < 32 * 32; ++i)
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 0;
    ASSERT_TRUE(black.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    for (int i = 0; i < 32 * 32; ++i) {
        const uint8_t shade[4] = {200, 100, 50, 128};
        std::memcpy(pixels + i * 4, shade, 4);
    }
    ASSERT_TRUE(translucent.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    const float v[8] = {3.3f, 4.6f, 47.5f, 4.6f, 3.3f, 40.2f, 47.5f, 40.2f};  // off the pixel grid
    const float leftUV[8] = {0.1f, 0.1f, 0.4f, 0.1f, 0.1f, 0.9f, 0.4f, 0.9f};
    const float rightUV[8] = {0.6f, 0.1f, 0.9f, 0.1f, 0.6f, 0.9f, 0.9f, 0.9f};
    struct Case {
        const char* what;
        DataTexture* texture;
        const float* uv;
        float colour[4];
        bool plain;
    };
    const Case cases[] = {
        {"one colour, untinted", &texture, leftUV, {1, 1, 1, 1}, true},
        {"one colour, tinted", &texture, leftUV, {0.75f, 0.7f, 0.655f, 1}, true},
        {"a product half-way between bytes", &texture, leftUV, {0.3025f, 1, 1, 1}, false},
        {"white texels, tinted", &white, leftUV, {0.6f, 0.45f, 0.36f, 1}, true},
        {"white texels, a tint half-way (the upper byte)", &white, leftUV, {0.5f, 0.45f, 0.36f, 1}, true},
        {"black texels", &black, leftUV, {0.5f, 0.3f, 0.36f, 1}, true},
        {"a gradient", &texture, rightUV, {0.75f, 0.7f, 0.65f, 1}, false},
        {"translucent texels, a shadow's tint", &translucent, leftUV, {1, 1, 1, 0.75f}, true},
        {"translucent texels, tinted", &translucent, leftUV, {0.6f, 0.45f, 0.36f, 0.9f}, true},
        {"translucent, an alpha half-way between bytes",
         &translucent,
         leftUV,
         {1, 1, 1, 0.0039216f * 0.5f / 0.502f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t plainPixels[2] = {};
        for (int join = 0; join < 2; ++join) {
            m_Gl.Fill(1, 0, 1, 1);
            HXShaderTexColor shader;
            shader.m_pVertices = v;
            shader.m_NumComponents = 2;
            shader.m_NumVerts = 4;
            shader.m_pTexCoords = c.uv;
            shader.m_pColor = c.colour;
            shader.m_pMVP = m_MVP;
            Begin(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, c.texture);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, c.texture);
            End();
            plainPixels[join] = m_Stats.m_OneColourPixels;
            ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(plainPixels[0], 0u);
        EXPECT_EQ(plainPixels[1] > 0, c.plain);
        EXPECT_TRUE(frames[0] == frames[1]) << "the plain draw changed pixels";
    }
}

// While joining, a draw the scissor clips to nothing is not sent; one it clips in part is.
TEST_F(GlDrawWithShader, JoinedDrawsClippedToNothingAreNotSent) {
    const float white[4] = {1, 1, 1, 1};
    struct Case {
        const char* what;
        int32_t scissor[4];
        uint64_t draws;
    };
    const Case cases[] = {
        {"wholly outside", {40, 30, 10, 10}, 0},
        {"an empty scissor", {10, 10, 0, 0}, 0},
        {"in part inside", {20, 20, 10, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Gl.Fill(0, 0, 0, 1);
        gl_utils_set_scissor(c.scissor);
        const float v[8] = {8, 8, 40, 8, 8, 40, 40, 40};
        HXShaderUniColor shader;
        PlainQuad(shader, v, white);
        Begin(true);
        gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
        m_Gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
        End();
        gl_utils_set_scissor(nullptr);
        EXPECT_EQ(m_Stats.m_Draws, c.draws);
        EXPECT_TRUE(rgba_near(m_Gl.PixelAt(24, 24), c.draws ? 255 : 0, c.draws ? 255 : 0, c.draws ? 255 : 0, 255));
    }
}

// While joining, draws made under other scissors and blends join where each lies wholly inside
// its scissor or is cut to it by its corners, and each batch is drawn under its own blend. The
// pixels are those of the draws made one by one, and the blend and scissor in force are set
// again after: those set through the engine's calls, or, once forgotten, those GL holds.
TEST_F(GlDrawWithShader, DrawsUnderOtherScissorsAndBlendsJoinWithTheSamePixels) {
    struct Draw {
        float x, y, size;
        int32_t scissor[4];  // width 0: no scissor
        int blend;
        float colour[4];
    };
    const Draw draws[] = {
        {4, 4, 8, {0, 0, 32, 32}, HX_BLEND_ALPHA, {1, 0.5f, 0, 0.5f}},             // inside its scissor
        {20, 4, 8, {16, 0, 48, 48}, HX_BLEND_ALPHA, {1, 0.5f, 0, 0.5f}},           // inside another: joins
        {36, 4, 16, {40, 0, 8, 48}, HX_BLEND_ALPHA, {1, 0.5f, 0, 0.5f}},           // cut to its scissor: joins
        {38, 10, 8, {0, 0, 0, 0}, HX_BLEND_PREMULTIPLIED, {0, 0.4f, 0.4f, 0.4f}},  // over it, another blend
        {4, 24, 8, {0, 0, 64, 48}, HX_BLEND_ADDITIVE, {0.2f, 0.2f, 0.6f, 0.5f}},
        {20, 24, 8, {0, 0, 64, 48}, HX_BLEND_ALPHA, {1, 0.5f, 0, 0.5f}},  // joins the first two
    };
    struct Pass {
        const char* what;
        bool join;
        bool setOnGl;  // the state in force set on GL directly, then forgotten
    };
    const Pass passes[] = {{"one by one", false, false}, {"joined", true, false}, {"joined, read back", true, true}};
    std::vector<uint8_t> frames[3];
    uint64_t glDraws[3] = {};
    for (int k = 0; k < 3; ++k) {
        const Pass& pass = passes[k];
        SCOPED_TRACE(pass.what);
        m_Gl.Fill(0.2f, 0.3f, 0.4f, 1);
        Begin(pass.join);
        for (const Draw& d : draws) {
            gl_utils_set_scissor(d.scissor[2] > 0 ? d.scissor : nullptr);
            const float v[8] = {d.x, d.y, d.x + d.size, d.y, d.x, d.y + d.size, d.x + d.size, d.y + d.size};
            HXShaderUniColor shader;
            PlainQuad(shader, v, d.colour);
            gl_utils_set_blend(d.blend, nullptr);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
        }
        // What is in force when the held draws go to GL.
        const int32_t inForce[4] = {1, 2, 30, 40};
        if (pass.setOnGl) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(1, 2, 30, 40);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            gl_utils_forget_state();
        } else {
            gl_utils_set_scissor(inForce);
            gl_utils_set_blend(HX_BLEND_ADDITIVE, nullptr);
        }
        End();
        GLint box[4] = {}, source = 0, destination = 0;
        glGetIntegerv(GL_SCISSOR_BOX, box);
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        glGetIntegerv(GL_BLEND_DST_RGB, &destination);
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
        EXPECT_EQ(box[0], 1);
        EXPECT_EQ(box[1], 2);
        EXPECT_EQ(box[2], 30);
        EXPECT_EQ(box[3], 40);
        EXPECT_EQ(source, GL_SRC_ALPHA);
        EXPECT_EQ(destination, GL_ONE);
        gl_utils_set_scissor(nullptr);
        gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
        glDraws[k] = m_Stats.m_Draws;
        ASSERT_TRUE(m_Gl.ReadPixels(frames[k]));
    }
    EXPECT_EQ(glDraws[0], 6u);
    EXPECT_EQ(glDraws[1], 3u);  // the four of the alpha blend as one, two other blends
    EXPECT_EQ(glDraws[2], 3u);
    EXPECT_TRUE(frames[0] == frames[1]) << "joining across scissors and blends changed pixels";
    EXPECT_TRUE(frames[0] == frames[2]) << "joining across scissors and blends changed pixels";
    // The cut draw kept to its scissor: nothing of it left of x = 40.
    EXPECT_TRUE(rgba_near(m_Gl.PixelAt(38, 6), 51, 77, 102, 255));
}

// While joining, a draw kept from the last batch of its state by a batch after it that it draws
// over joins that batch moved to the end when no batch after it shares a pixel with it: one
// GL draw fewer. A batch that shares pixels with one after it stays in its place. Either way
// the pixels are those of the draws made one by one.
TEST_F(GlDrawWithShader, ABatchMovesPastDrawsItSharesNoPixelWith) {
    struct Draw {
        float x, y, size;
        int blend;
    };
    const float orange[4] = {1, 0.5f, 0, 0.5f}, teal[4] = {0, 0.4f, 0.4f, 0.4f};
    struct Case {
        const char* what;
        Draw draws[3];
        uint64_t joined;  // GL draws
    };
    const Case cases[] = {
        {"the first apart from the second",
         {{4, 4, 8, HX_BLEND_ALPHA}, {20, 4, 8, HX_BLEND_PREMULTIPLIED}, {24, 8, 8, HX_BLEND_ALPHA}},
         2},
        {"the first under the second",
         {{4, 4, 8, HX_BLEND_ALPHA}, {8, 8, 8, HX_BLEND_PREMULTIPLIED}, {14, 14, 8, HX_BLEND_ALPHA}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t glDraws[2] = {};
        for (int join = 0; join < 2; ++join) {
            m_Gl.Fill(0.2f, 0.3f, 0.4f, 1);
            Begin(join != 0);
            for (const Draw& d : c.draws) {
                const float v[8] = {d.x, d.y, d.x + d.size, d.y, d.x, d.y + d.size, d.x + d.size, d.y + d.size};
                HXShaderUniColor shader;
                PlainQuad(shader, v, d.blend == HX_BLEND_ALPHA ? orange : teal);
                gl_utils_set_blend(d.blend, nullptr);
                m_Gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
            }
            End();
            gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
            glDraws[join] = m_Stats.m_Draws;
            ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(glDraws[0], 3u);
        EXPECT_EQ(glDraws[1], c.joined);
        EXPECT_TRUE(frames[0] == frames[1]) << "moving a batch changed pixels";
    }
}

// A batch of many draws (past the boxes it keeps one by one) still knows where its rows lie:
// a row of 70 narrow quads and one quad far above it, then a draw of another blend between
// them and one of the first blend over that draw; the batch moves past the draw between and
// the last joins it. The pixels are those of the draws made one by one.
TEST_F(GlDrawWithShader, ABatchOfManyDrawsKnowsWhereItsRowsLie) {
    const float orange[4] = {1, 0.5f, 0, 0.5f}, teal[4] = {0, 0.4f, 0.4f, 0.4f};
    std::vector<uint8_t> frames[2];
    uint64_t glDraws[2] = {};
    for (int join = 0; join < 2; ++join) {
        m_Gl.Fill(0.2f, 0.3f, 0.4f, 1);
        Begin(join != 0);
        const auto draw = [&](float x, float y, float w, float h, int blend) {
            const float v[8] = {x, y, x + w, y, x, y + h, x + w, y + h};
            HXShaderUniColor shader;
            PlainQuad(shader, v, blend == HX_BLEND_ALPHA ? orange : teal);
            gl_utils_set_blend(blend, nullptr);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
        };
        for (int i = 0; i < 70; ++i)
            draw(4.0f + 0.75f * float(i), 4, 0.75f, 3, HX_BLEND_ALPHA);
        draw(4, 40, 4, 4, HX_BLEND_ALPHA);
        draw(20, 16, 8, 8, HX_BLEND_PREMULTIPLIED);
        draw(24, 20, 8, 8, HX_BLEND_ALPHA);
        End();
        gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
        glDraws[join] = m_Stats.m_Draws;
        ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
    }
    EXPECT_EQ(glDraws[0], 73u);
    EXPECT_EQ(glDraws[1], 2u);
    EXPECT_TRUE(frames[0] == frames[1]) << "moving a batch changed pixels";
}

// While joining, a textured quad the scissor cuts is drawn as the part inside, its texture
// coordinates moved with its corners: the same texels at every pixel as under the scissor, on
// the pixel grid or off it, stretched, flipped or turned, and the cut quads join one draw. A
// quad whose texture coordinates do not run evenly over it keeps its scissor.
TEST_F(GlDrawWithShader, TexturedQuadsCutByTheScissorJoinWithTheSamePixels) {
    uint8_t pixels[32 * 32 * 4];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t p[4] = {uint8_t(x * 8), uint8_t(y * 8), uint8_t((x * 5 + y * 3) % 256), uint8_t(128 + x * 4)};
            std::memcpy(pixels + (y * 32 + x) * 4, p, 4);
        }
    DataTexture texture;
    ASSERT_TRUE(texture.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    struct Case {
        const char* what;
        float v[8];  // a strip of four
        float uv[8];
        int32_t scissor[4];
        uint64_t draws;  // joined, with a quad inside no scissor before it
    };
    const Case cases[] = {
        {"texel for pixel", {4, 4, 36, 4, 4, 36, 36, 36}, {0, 0, 1, 0, 0, 1, 1, 1}, {10, 7, 17, 20}, 1},
        {"stretched, off the grid",
         {3.3f, 4.6f, 47.5f, 4.6f, 3.3f, 40.2f, 47.5f, 40.2f},
         {0.1f, 0.2f, 0.7f, 0.2f, 0.1f, 0.9f, 0.7f, 0.9f},
         {9, 11, 23, 19},
         1},
        {"flipped", {2, 2, 62, 2, 2, 46, 62, 46}, {1, 1, 0, 1, 1, 0, 0, 0}, {5, 3, 50, 30}, 1},
        {"turned", {2, 2, 62, 2, 2, 46, 62, 46}, {0, 0, 0, 1, 1, 0, 1, 1}, {13, 17, 40, 25}, 1},
        {"uneven coordinates", {2, 2, 62, 2, 2, 46, 62, 46}, {0, 0, 1, 0, 0, 1, 0.5f, 0.5f}, {13, 17, 40, 25}, 2},
    };
    const float under[8] = {0, 0, 64, 0, 0, 48, 64, 48};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t draws[2] = {};
        for (int join = 0; join < 2; ++join) {
            m_Gl.Fill(0.2f, 0.3f, 0.4f, 1);
            Begin(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, &texture);
            const float tint[4] = {0.9f, 0.8f, 0.7f, 0.8f};
            HXShaderTexColor shader;
            TexturedQuad(shader, under, uv, tint);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, &texture);
            gl_utils_set_scissor(c.scissor);
            shader.m_pVertices = c.v;
            shader.m_pTexCoords = c.uv;
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, &texture);
            gl_utils_set_scissor(nullptr);
            End();
            draws[join] = m_Stats.m_Draws;
            ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(draws[0], 2u);
        EXPECT_EQ(draws[1], c.draws);
        EXPECT_TRUE(frames[0] == frames[1]) << "the cut quad changed pixels";
    }
}

// What the joining works out for a draw (its opacity, its one colour, its quads and their cuts)
// is kept between frames while its inputs stay: one shader drawn joined frame after frame from
// the same arrays, changed in place between frames, gives every frame the pixels of the draw
// not joined, however the change came (its arrays, colour or scissor, or its texture's pixels
// uploaded again or written by other means).
TEST_F(GlDrawWithShader, KeptAnswersFollowEveryChangeOfTheDraw) {
    // Left half one opaque colour, right half a translucent gradient.
    const auto image = [](uint8_t leftAlpha) {
        std::vector<uint8_t> pixels(32 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                uint8_t* p = pixels.data() + (y * 32 + x) * 4;
                const uint8_t left[4] = {200, 100, 50, leftAlpha}, right[4] = {uint8_t(x * 7), 60, 90, 128};
                std::memcpy(p, x < 16 ? left : right, 4);
            }
        return pixels;
    };
    DataTexture texture;
    ASSERT_TRUE(texture.CreateGLTexture(image(255).data(), TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    float v[8] = {4, 4, 28, 4, 4, 28, 28, 28};
    float uv[8] = {0.1f, 0.1f, 0.4f, 0.1f, 0.1f, 0.9f, 0.4f, 0.9f};
    float colour[4] = {1, 1, 1, 1};
    int32_t scissor[4] = {};
    bool scissored = false;
    HXShaderTexColor shader;
    shader.m_pVertices = v;
    shader.m_NumComponents = 2;
    shader.m_NumVerts = 4;
    shader.m_pTexCoords = uv;
    shader.m_pColor = colour;
    shader.m_pMVP = m_MVP;
    const auto frame = [&](bool join, std::vector<uint8_t>& out) {
        m_Gl.Fill(1, 0, 1, 1);
        Begin(join);
        gl_utils_set_scissor(scissored ? scissor : nullptr);
        gl_utils_set_blend(HX_BLEND_ALPHA, &texture);
        m_Gl.Engine()->DrawWithShader(0, 4, &shader, &texture);
        End();
        gl_utils_set_scissor(nullptr);
        return m_Gl.ReadPixels(out);
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"moved",
         [&] {
             for (int i = 0; i < 8; i += 2)
                 v[i] += 9.5f;
         }},
        {"a scissor across it",
         [&] {
             const int32_t box[4] = {20, 0, 10, 48};
             std::memcpy(scissor, box, sizeof box);
             scissored = true;
         }},
        {"tinted", [&] { colour[1] = 0.5f; }},
        {"translucent", [&] { colour[3] = 0.6f; }},
        {"opaque again, over the gradient",
         [&] {
             colour[3] = 1;
             for (int i = 0; i < 8; i += 2)
                 uv[i] += 0.5f;
         }},
        {"back on the one colour, no scissor",
         [&] {
             for (int i = 0; i < 8; i += 2)
                 uv[i] -= 0.5f;
             scissored = false;
         }},
        {"its texture uploaded again, translucent",
         [&] {
             ASSERT_TRUE(texture.CreateGLTexture(image(90).data(), TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32, 32));
         }},
        {"its texture uploaded again, opaque",
         [&] {
             ASSERT_TRUE(texture.CreateGLTexture(image(255).data(), TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32, 32));
         }},
        {"its pixels written by other means",
         [&] {
             const std::vector<uint8_t> pixels = image(40);
             glBindTexture(GL_TEXTURE_2D, texture.GetGLName());
             glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
             m_Gl.Engine()->SetBoundTexture(texture.GetGLName());
             texture.ForgetOpacity();
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        std::vector<uint8_t> joined, alone;
        ASSERT_TRUE(frame(true, joined));
        ASSERT_TRUE(frame(false, alone));
        EXPECT_TRUE(joined == alone) << "a kept answer outlived its inputs";
    }
}

// While joining, the draw held just before an opaque draw of whole quads (or one made with
// blending off) that covers every pixel it may draw is left out: a translucent textured quad
// (a view's background) under a plain box. It is not sent (its batch goes), its pixels leave
// the counts, and the frame is the one drawn draw by draw. A box that misses a row of it, one
// that is translucent, or a triangle around it (no quad, so not known to fill its box) keep it.
TEST_F(GlDrawWithShader, ADrawHeldUnderAnOpaqueBoxOverAllOfItIsLeftOut) {
    uint8_t pixels[32 * 32 * 4];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t p[4] = {uint8_t(x * 8), uint8_t(y * 8), 90, uint8_t(100 + x * 4)};
            std::memcpy(pixels + (y * 32 + x) * 4, p, 4);
        }
    DataTexture texture;
    ASSERT_TRUE(texture.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 32, 32, true, 32.0f, 32.0f));
    const float opaque[4] = {0.3f, 0.7f, 0.2f, 1}, half[4] = {0.3f, 0.7f, 0.2f, 0.5f};
    struct Case {
        const char* what;
        int32_t scissor[4];  // x, y, width, height, under which the background is drawn; width 0 for none
        float box[4];        // x0, y0, x1, y1
        const float* colour;
        bool unblended;  // the box drawn with blending off
        bool triangle;   // in place of the box, one triangle around it
        bool leftOut;
        uint64_t draws;  // joined (a translucent box joins the draw apart, moved past the background)
    };
    const Case cases[] = {
        {"an opaque box over all of it", {}, {8, 6, 44, 40}, opaque, false, false, true, 2},
        {"edge to edge", {}, {10, 8, 42, 38}, opaque, false, false, true, 2},
        {"over what the scissor leaves of it", {20, 4, 10, 36}, {18, 6, 32, 40}, opaque, false, false, true, 2},
        {"translucent, with blending off", {}, {10, 8, 42, 38}, half, true, false, true, 2},
        {"a row short", {}, {10, 9, 42, 38}, opaque, false, false, false, 3},
        {"translucent", {}, {8, 6, 44, 40}, half, false, false, false, 2},
        {"a triangle", {}, {8, 6, 44, 40}, opaque, false, true, false, 3},
    };
    const float under[8] = {10, 8, 42, 8, 10, 38, 42, 38};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    const float tint[4] = {0.9f, 0.8f, 0.7f, 0.8f}, apart[4] = {1, 0.5f, 0, 0.5f};
    const float aside[8] = {50, 2, 62, 2, 50, 14, 62, 14};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        GLDrawStats stats[2];
        for (int join = 0; join < 2; ++join) {
            m_Gl.Fill(0.2f, 0.3f, 0.4f, 1);
            Begin(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, &texture);
            // A plain draw apart first, so that the background begins a batch of its own.
            HXShaderUniColor plain;
            PlainQuad(plain, aside, apart);
            m_Gl.Engine()->DrawWithShader(0, 4, &plain, nullptr);
            if (c.scissor[2] > 0)
                gl_utils_set_scissor(c.scissor);
            HXShaderTexColor shader;
            TexturedQuad(shader, under, uv, tint);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, &texture);
            gl_utils_set_scissor(nullptr);
            const float* b = c.box;
            const float strip[8] = {b[0], b[1], b[2], b[1], b[0], b[3], b[2], b[3]};
            const float triangle[6] = {b[0], b[1], b[0] + 3 * (b[2] - b[0]), b[1], b[0], b[1] + 3 * (b[3] - b[1])};
            HXShaderUniColor box;
            PlainQuad(box, strip, c.colour);
            if (c.triangle) {
                box.m_pVertices = triangle;
                box.m_NumVerts = 3;
            }
            if (c.unblended)
                glDisable(GL_BLEND);
            m_Gl.Engine()->DrawWithShader(c.triangle ? 1 : 0, c.triangle ? 3 : 4, &box, nullptr);
            glEnable(GL_BLEND);
            End();
            stats[join] = m_Stats;
            ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
        }
        EXPECT_TRUE(frames[0] == frames[1]) << "leaving the background out changed pixels";
        EXPECT_EQ(stats[0].m_Draws, 3u);
        EXPECT_EQ(stats[1].m_CoveredDraws, c.leftOut ? 1u : 0u);
        EXPECT_EQ(stats[1].m_Draws, c.draws);
        // Its 30 x 32 pixels (or what the scissor leaves of them, 10 x 30) go from the counts.
        const uint64_t background = c.scissor[2] > 0 ? 10u * 30u : 32u * 30u;
        EXPECT_EQ(stats[1].m_Pixels, stats[0].m_Pixels - (c.leftOut ? background : 0u));
    }
}

// While joining, a texture about to be written is drawn first only by the held draws that read
// it: writing another leaves them held, to join what follows, and the frame is the one drawn
// draw by draw with the same writes between the draws.
TEST_F(GlDrawWithShader, HeldDrawsReadingATextureAreDrawnBeforeItIsWritten) {
    const auto image = [](uint8_t red) {
        std::vector<uint8_t> pixels(16 * 16 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const uint8_t p[4] = {red, 120, uint8_t(i / 8), 200};
            std::memcpy(pixels.data() + i, p, 4);
        }
        return pixels;
    };
    DataTexture read, other;
    ASSERT_TRUE(read.CreateGLTexture(image(30).data(), TEXTURE_FORMAT_RGBA8888, 16, 16, true, 16.0f, 16.0f));
    ASSERT_TRUE(other.CreateGLTexture(image(60).data(), TEXTURE_FORMAT_RGBA8888, 16, 16, true, 16.0f, 16.0f));
    const std::vector<uint8_t> written = image(220), kept = image(30);
    const auto write = [this](DataTexture& texture, const std::vector<uint8_t>& pixels) {
        glBindTexture(GL_TEXTURE_2D, texture.GetGLName());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, m_Gl.Engine()->GetBoundTexture());
        texture.ForgetOpacity();
    };
    struct Case {
        const char* what;
        DataTexture* texture;  // written between the two draws
        uint64_t drawnBefore;  // GL draws made before the write, joined
        uint64_t draws;        // joined, in all
    };
    const Case cases[] = {
        {"the one they read", &read, 1, 2},
        {"another", &other, 0, 1},
    };
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    const float first[8] = {4, 4, 28, 4, 4, 40, 28, 40}, second[8] = {36, 4, 60, 4, 36, 40, 60, 40};
    const float tint[4] = {1, 1, 1, 0.9f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t before[2] = {}, draws[2] = {};
        for (int join = 0; join < 2; ++join) {
            write(read, kept);
            m_Gl.Fill(0.2f, 0.3f, 0.4f, 1);
            Begin(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, &read);
            HXShaderTexColor shader;
            TexturedQuad(shader, first, uv, tint);
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, &read);
            gl_utils_batch_flush_reading(c.texture->GetGLName());
            before[join] = m_Stats.m_Draws;
            write(*c.texture, written);
            shader.m_pVertices = second;
            m_Gl.Engine()->DrawWithShader(0, 4, &shader, &read);
            End();
            draws[join] = m_Stats.m_Draws;
            ASSERT_TRUE(m_Gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(before[0], 1u);
        EXPECT_EQ(before[1], c.drawnBefore);
        EXPECT_EQ(draws[1], c.draws);
        EXPECT_TRUE(frames[0] == frames[1]) << "a held draw read the texture as written after it";
    }
}
