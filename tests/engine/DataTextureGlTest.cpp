// Texture uploads checked by drawing each texture over a frame buffer and reading it back.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/ImageDecode.h"
#include "platform/host/HeadlessGL.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceTestEngine.h"
#include "tests/support/TempDir.h"

namespace {

// The v coordinate is (1 - y) / 2, so the top edge y = 1 samples v = 0, the first uploaded row,
// and y = -1 samples v = 1. Tests compare bytes in upload order, which therefore relies on
// ReadPixels handing back the top row first.
const char* VERTEX_SHADER =
    "#version 100\n"
    "attribute vec2 a_Position;\n"
    "varying vec2 v_UV;\n"
    "void main() {\n"
    "  v_UV = vec2((a_Position.x + 1.0) * 0.5, (1.0 - a_Position.y) * 0.5);\n"  // top row: v = 0
    "  gl_Position = vec4(a_Position, 0.0, 1.0);\n"
    "}\n";

// The sample is written unchanged, so a byte that differs after read-back points to the upload or
// the sampling and not to shading.
const char* FRAGMENT_SHADER =
    "#version 100\n"
    "precision highp float;\n"
    "uniform sampler2D u_Texture;\n"
    "varying vec2 v_UV;\n"
    "void main() { gl_FragColor = texture2D(u_Texture, v_UV); }\n";

// Returns 0 when compilation fails. GL never uses 0 as a shader name, so Create can test the
// result directly.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

// A GL context whose frame buffer is w x h and a program that copies a texture onto it.
class TextureDrawer {
public:
    // The context has to come first, since the GL calls after it need one that is current. On
    // false the drawer must not be used: the program may be missing or unlinked.
    bool Create(int width, int height) {
        if (!m_GL.Create(width, height))
            return false;
        GLuint vs = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
        GLuint fs = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
        if (vs == 0 || fs == 0)
            return false;
        m_Program = glCreateProgram();
        glAttachShader(m_Program, vs);
        glAttachShader(m_Program, fs);
        // Attribute locations take effect at link time, so this must precede glLinkProgram; Draw
        // feeds its vertices to location 0 without looking it up.
        glBindAttribLocation(m_Program, 0, "a_Position");
        glLinkProgram(m_Program);
        // The shaders are still attached, so this just marks them for deletion; they go away
        // together with the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
        m_Width = width;
        m_Height = height;
        return ok != 0;
    }

    // Draws the texture over the whole frame buffer (nearest sampling) and reads it back.
    std::vector<uint8_t> Draw(const DataTexture& texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_GL.GetFrameBuffer());
        glViewport(0, 0, m_Width, m_Height);
        // The grey clear lets a pixel that the quad misses show up as roughly 128 in each channel
        // instead of passing for a black or white texel.
        glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Blending would mix texels of alpha 0 with the grey background, while the tests expect
        // their colour bytes back as they are.
        glDisable(GL_BLEND);
        glUseProgram(m_Program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture.GetGLName());
        // GL's default minifying filter needs mipmaps, and a texture without them would sample as
        // black. The filters are stored in the texture itself, so they stay changed after the
        // draw; the wrap modes are left as they were.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glUniform1i(glGetUniformLocation(m_Program, "u_Texture"), 0);
        // Strip order: bottom left, bottom right, top left, top right.
        const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
        // With no array buffer bound, the pointer below is read as client memory; otherwise GL
        // would take it for an offset into the buffer. The local array is enough because
        // glDrawArrays fetches the vertices before it returns.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindTexture(GL_TEXTURE_2D, 0);
        std::vector<uint8_t> pixels;
        host::HeadlessGL::ReadPixels(m_Width, m_Height, pixels);
        return pixels;
    }

    // The body runs before the member m_GL is destroyed, so the context still exists when the
    // program is deleted. The guards cover a Create that failed early.
    ~TextureDrawer() {
        if (m_Program != 0 && m_GL.IsValid())
            glDeleteProgram(m_Program);
    }

private:
    host::HeadlessGL m_GL;
    GLuint m_Program = 0;
    int m_Width = 0;
    int m_Height = 0;
};

// Counts differing bytes, not pixels, and a difference equal to the tolerance still passes.
// Buffers of unequal size give -1, which fails a comparison with 0 and avoids indexing past the
// shorter one.
int count_differences(const std::vector<uint8_t>& got, const std::vector<uint8_t>& expected, int tolerance) {
    if (got.size() != expected.size())
        return -1;
    int wrong = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        int d = static_cast<int>(got[i]) - static_cast<int>(expected[i]);
        wrong += (d > tolerance || d < -tolerance) ? 1 : 0;
    }
    return wrong;
}

}  // namespace

TEST(GlDataTexture, PngTextureUploadsAndReadsBack) {
    TextureDrawer drawer;
    ASSERT_TRUE(drawer.Create(64, 64));
    TempDir dir;
    // The three colour types also spread two other PNG features: the RGB image is interlaced and
    // the palette image carries transparency.
    for (int type : {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_PALETTE}) {
        PngFixture f;
        f.m_ColorType = type;
        f.m_Transparency = type == PNG_COLOR_TYPE_PALETTE;
        f.m_Interlaced = type == PNG_COLOR_TYPE_RGB;
        ASSERT_TRUE(dir.Write("tex.png", png_fixture_encode(f)));
        DataTexture* texture = nullptr;
        ASSERT_TRUE(PNGLoadTexture(dir.File("tex.png").c_str(), &texture, true)) << png_fixture_name(f);
        ASSERT_NE(texture, nullptr);
        EXPECT_NE(texture->GetGLName(), 0u);
        EXPECT_EQ(texture->GetRawData(), nullptr);  // the pixels were freed after the upload
        EXPECT_EQ(texture->GetRegionCount(), 1);
        // GetTextureWidth is the share of the texture that the image covers, while GetImageWidth
        // is in pixels: 64 of 64 gives 1.0 and 64.0.
        EXPECT_EQ(texture->GetTextureWidth(), 1.0f);
        EXPECT_EQ(texture->GetImageWidth(), 64.0f);
        std::vector<uint8_t> expected(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                png_fixture_expected(f, x, y, &expected[(static_cast<size_t>(y) * 64 + x) * 4]);
        // Image and frame buffer are both 64 x 64, so each pixel shows exactly one texel and no
        // tolerance is needed.
        EXPECT_EQ(count_differences(drawer.Draw(*texture), expected, 0), 0) << png_fixture_name(f);
        delete texture;
    }
    // A GL error stays recorded until it is read, so one check after the loop covers the three
    // uploads.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlDataTexture, EveryUncompressedFormatUploads) {
    TextureDrawer drawer;
    ASSERT_TRUE(drawer.Create(4, 2));
    // Eight texels per format, with values every format holds exactly.
    const uint8_t rgba[8][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},   {255, 255, 255, 255},
                                {0, 0, 0, 255},   {255, 255, 0, 0}, {0, 255, 255, 255}, {255, 0, 255, 0}};
    // Formats 1 and 7 take four and three bytes a texel, 5 takes the alpha byte alone, and 2, 3
    // and 4 are packed into 16 bits. Four texels a row make 16, 12, 4 or 8 bytes, each a multiple
    // of four, so row padding plays no part here; the odd-width test covers it.
    for (uint32_t format : {1u, 2u, 3u, 4u, 5u, 7u}) {
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> expected;
        for (const auto& p : rgba) {
            // Formats without alpha read back as opaque, whatever alpha the source texel had.
            bool hasAlpha = format != 3 && format != 7;
            uint8_t a = hasAlpha ? p[3] : 255;
            if (format == 5) {
                // An alpha-only texture samples as black with its alpha, so the colour of the
                // source texel is expected to vanish.
                expected.insert(expected.end(), {0, 0, 0, p[3]});
                pixels.push_back(p[3]);
            } else if (format == 1 || format == 7) {
                expected.insert(expected.end(), {p[0], p[1], p[2], a});
                pixels.insert(pixels.end(), p, p + (format == 1 ? 4 : 3));
            } else {
                expected.insert(expected.end(), {p[0], p[1], p[2], a});
                uint16_t v = 0;
                image_pack_16bit(p, 4, 1, format, &v);
                // GL reads 16-bit texels in the machine's own byte order, so the two bytes are
                // copied as they lie in memory.
                const uint8_t* b = reinterpret_cast<const uint8_t*>(&v);
                pixels.insert(pixels.end(), b, b + 2);
            }
        }
        DataTexture texture;
        ASSERT_TRUE(texture.CreateGLTexture(pixels.data(), format, 4, 2, true, 4.0f, 2.0f)) << format;
        EXPECT_EQ(texture.GetPixelFormat(), format);
        EXPECT_EQ(count_differences(drawer.Draw(texture), expected, 0), 0) << "format " << format;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlDataTexture, OddRowsUploadWithoutPadding) {
    // Three RGB texels per row are 9 bytes: the upload must not expect 4-byte rows.
    TextureDrawer drawer;
    ASSERT_TRUE(drawer.Create(3, 2));
    // With GL's default row alignment of 4, the second row would be read from byte 12 instead of
    // byte 9: its first red value would be 40, not 10, and the read would run past the 18 bytes.
    const uint8_t pixels[18] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    DataTexture texture;
    ASSERT_TRUE(texture.CreateGLTexture(pixels, TEXTURE_FORMAT_RGB888, 3, 2, false, 3.0f, 2.0f));
    std::vector<uint8_t> got = drawer.Draw(texture);
    ASSERT_EQ(got.size(), 24u);
    // Read-back has four bytes a pixel, so row 1 starts at 3 * 4 = 12 and its third pixel at 20.
    // Byte 23 is that pixel's alpha, opaque because the format has none.
    EXPECT_EQ(got[12], 10);
    EXPECT_EQ(got[13], 20);
    EXPECT_EQ(got[20], 70);
    EXPECT_EQ(got[23], 255);
    EXPECT_EQ(texture.GetRegionCount(), 0);  // no default region asked for
}

TEST(GlDataTexture, SizesDefaultRegionAndDeferredExtents) {
    host::HeadlessGL gl;
    ASSERT_TRUE(gl.Create(8, 8));
    DataTexture texture;
    // Null pixels reserve storage without filling it, which is enough when just the sizes are
    // checked. The default region takes the image size of 100 x 60, not the texture size of 128 x
    // 64.
    ASSERT_TRUE(texture.CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, 128, 64, true, 100.0f, 60.0f));
    EXPECT_FLOAT_EQ(texture.GetTextureWidth(), 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(texture.GetTextureHeight(), 60.0f / 64.0f);
    EXPECT_FLOAT_EQ(texture.GetTexturePixelWidth(), 128.0f);
    ASSERT_EQ(texture.GetRegionCount(), 1);
    EXPECT_FLOAT_EQ(texture.GetRegWidth(0), 100.0f);
    EXPECT_FLOAT_EQ(texture.GetRegHeight(0), 60.0f);
    EXPECT_FLOAT_EQ(texture.GetRegSourceWidth(0), 100.0f);

    // A deferred upload: the decoder's share gives the image size once.
    DataTexture deferred;
    deferred.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, 128.0f, 128.0f);
    deferred.SetDeferredExtents(100.0f / 128.0f, 0.5f);
    // The deferred shares override the image size passed here: 128 * 100/128 = 100 wide and 128 *
    // 0.5 = 64 high. They are used up by this call, so the next creation computes 32 / 64 = 0.5
    // from its own arguments.
    ASSERT_TRUE(deferred.CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, 128, 128, true, 128.0f, 128.0f));
    EXPECT_FLOAT_EQ(deferred.GetImageWidth(), 100.0f);
    EXPECT_FLOAT_EQ(deferred.GetImageHeight(), 64.0f);
    // Re-created later, it takes its new arguments.
    ASSERT_TRUE(deferred.CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, 64, 64, false, 32.0f, 64.0f));
    EXPECT_FLOAT_EQ(deferred.GetImageWidth(), 32.0f);
    EXPECT_FLOAT_EQ(deferred.GetTextureWidth(), 0.5f);
}

TEST(GlDataTexture, PvrtcAndUnknownFormats) {
    host::HeadlessGL gl;
    ASSERT_TRUE(gl.Create(8, 8));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    bool hasPvrtc = extensions != nullptr && strstr(extensions, "GL_IMG_texture_compression_pvrtc") != nullptr;
    // At four bits a texel, 8 x 8 texels need 32 bytes; another 32 follow them.
    std::vector<uint8_t> data(8 * 8 / 2 + 32, 0);
    {
        LogCapture log;
        DataTexture texture;
        bool ok = texture.CreateGLTexture(data.data(), TEXTURE_FORMAT_PVRTC4, 8, 8, true, 8.0f, 8.0f);
        // The expected outcome depends on the driver: without the extension creation has to fail
        // and leave no texture name behind.
        EXPECT_EQ(ok, hasPvrtc);
        if (!hasPvrtc) {
            EXPECT_EQ(texture.GetGLName(), 0u);
            EXPECT_TRUE(log.Contains("PVRTC textures are not supported"));
        }
    }
    {
        LogCapture log;
        DataTexture texture;
        // An unknown format is logged but still counts as success and yields a texture name,
        // unlike unsupported PVRTC.
        EXPECT_TRUE(texture.CreateGLTexture(data.data(), 9, 8, 8, true, 8.0f, 8.0f));
        EXPECT_TRUE(log.Contains("broken pixel format!"));
        EXPECT_NE(texture.GetGLName(), 0u);
    }
    // Reads and drops one recorded GL error without judging it, as these uploads may raise one.
    glGetError();
}

TEST(GlDataTexture, BindingAndFiltersAndTheEngineCache) {
    host::HeadlessGL gl;
    ASSERT_TRUE(gl.Create(8, 8));
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    {
        DataTexture texture;
        ASSERT_TRUE(texture.CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, 64, 64, true, 64.0f, 64.0f));
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), other);  // the previous binding is back

        // The two arguments choose the minifying and the magnifying filter by separate codes: 2
        // and 1 give trilinear and nearest, while 1 and 0 further down give nearest and linear.
        texture.GenerateMipmaps(2, 1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), other);
        // Filter queries answer for the bound texture, so it is bound by hand. The later
        // GenerateMipmaps calls restore whatever was bound before them, which is now this texture,
        // so the queries after them still reach it.
        glBindTexture(GL_TEXTURE_2D, texture.GetGLName());
        GLint minFilter = 0;
        GLint magFilter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
        EXPECT_EQ(magFilter, GL_NEAREST);
        texture.GenerateMipmaps(7, 7);  // unknown modes leave both
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
        texture.GenerateMipmaps(1, 0);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        EXPECT_EQ(minFilter, GL_NEAREST);
        EXPECT_EQ(magFilter, GL_LINEAR);
    }
    glDeleteTextures(1, &other);

    // With an engine, the cached binding is restored and a destroyed texture leaves the cache.
    ResourceTestEngine engine;
    // Allocated by hand because the moment of destruction is what is tested: deleting the texture
    // named in the engine's cache must reset that entry to 0.
    auto* texture = new DataTexture();
    engine->SetBoundTexture(other);
    ASSERT_TRUE(texture->CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, 64, 64, true, 64.0f, 64.0f));
    EXPECT_EQ(engine->GetBoundTexture(), other);  // not written by the creation
    engine->SetBoundTexture(texture->GetGLName());
    delete texture;
    EXPECT_EQ(engine->GetBoundTexture(), 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlDataTexture, DecoderCanvasUploads) {
    TextureDrawer drawer;
    ASSERT_TRUE(drawer.Create(128, 128));
    PngFixture f;
    f.m_Width = 100;
    f.m_Height = 100;
    f.m_ColorType = PNG_COLOR_TYPE_RGB;
    std::string bytes = png_fixture_encode(f);
    ImageTextureData data;
    // The decoder places the 100 x 100 image on a 128 x 128 canvas and allocates the pixels; the
    // caller has to release them with free.
    ASSERT_TRUE(ImageDecodeTextureData(bytes.data(), bytes.size(), &data));
    DataTexture texture;
    ASSERT_TRUE(texture.CreateGLTexture(data.m_Pixels, data.m_Format, data.m_TextureWidth, data.m_TextureHeight, true,
                                        data.m_ImageWidth, data.m_ImageHeight));
    // Freeing before the draw is fine because glTexImage2D copies the data during the call.
    free(data.m_Pixels);
    EXPECT_FLOAT_EQ(texture.GetTextureWidth(), 100.0f / 128.0f);
    std::vector<uint8_t> got = drawer.Draw(texture);
    ASSERT_EQ(got.size(), 128u * 128u * 4u);
    // 565 keeps the top bits of each channel; the padding is black.
    uint8_t e[4];
    png_fixture_expected(f, 10, 20, e);
    // The row stride is the canvas width of 128, not the image width of 100: pixel (10, 20) starts
    // at byte (20 * 128 + 10) * 4 = 10280.
    const uint8_t* p = &got[(20 * 128 + 10) * 4];
    // Red and blue keep five bits and green six, so neighbouring levels are about 8 and 4 apart,
    // which gives the two tolerances.
    EXPECT_NEAR(p[0], e[0], 8);
    EXPECT_NEAR(p[1], e[1], 4);
    EXPECT_NEAR(p[2], e[2], 8);
    const uint8_t* pad = &got[(110 * 128 + 110) * 4];
    EXPECT_EQ(pad[0], 0);
    EXPECT_EQ(pad[3], 255);
}
