// Shader programs and kinds on a headless OpenGL ES 2 context.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/GLUtils.h"
#include "engine/HXShader.h"
#include "engine/HXShader8Bit.h"
#include "engine/HXShader8Bit_v2.h"
#include "engine/HXShader8Bit_v3.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderTexColorMod.h"
#include "engine/HXShaderUniColor.h"
#include "engine/iPhoneEAGLView.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

void screen_mvp(int width, int height, float (&out)[16]) {
    MthMatrix ortho;
    MthMatrix_Ortho(ortho, 0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    MthMatrix_ToMatrix44(ortho, out);
}

// Uploads an image to the texture bound on the active unit, sampled nearest and clamped, as the
// game's index images and palettes are.
void upload_nearest(GLenum format, int width, int height, const uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, p, GL_NEAREST);
    for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
}

// A 16 x 16 index image of pictures, an index for each texel.
bool make_pictures(DataTexture& pictures) {
    std::vector<uint8_t> index(16 * 16);
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = uint8_t((i * 29) & 0xff);
    return pictures.CreateGLTexture(index.data(), TEXTURE_FORMAT_ALPHA8, 16, 16, true, 16.0f, 16.0f);
}

// A picture shader over a quad of four vertices (set by the caller) with these texture
// coordinates, matrix and colour.
void picture_quad(HXShader& shader, const float* uv, const float* mvp, const float* colour) {
    shader.m_NumComponents = 2;
    shader.m_NumVerts = 4;
    shader.m_pTexCoords = uv;
    shader.m_pMVP = mvp;
    shader.m_pColor = colour;
}

// Copies the real shader sources into `dir`/shaders, leaving out `skip` and replacing the
// file `replace` by `text`.
void copy_shaders(const TempDir& dir, const std::string& skip, const std::string& replace, const std::string& text) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(host::resource_root() + "/shaders")) {
        std::string name = e.path().filename().string();
        if (name == skip)
            continue;
        std::string bytes = name == replace ? text : read_file(e.path().string());
        ASSERT_TRUE(dir.Write("shaders/" + name, bytes));
    }
}

}  // namespace

TEST(GlShaderPrograms, EveryProgramCompilesAndLinks) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    HXShader8Bit::SetupProgram();
    HXShader8Bit_v2::SetupProgram();
    HXShader8Bit_v3::SetupProgram();
    for (int id = 0; id < HX_PROGRAM_COUNT; ++id) {
        const HXShaderProgram& p = hx_shader_program(id);
        SCOPED_TRACE(p.m_pName);
        EXPECT_NE(p.m_Program, 0u);
        EXPECT_GE(p.a_Position, 0);
        EXPECT_GE(p.u_ModelViewProjection, 0);
        bool textured = id != HX_PROGRAM_UNI_COLOR && id != HX_PROGRAM_VERT_COLOR;
        EXPECT_EQ(p.a_TexCoord >= 0, textured);
        if (textured) {
            EXPECT_GE(p.u_Texture, 0);
        }
    }
    // The interface the kinds rely on.
    EXPECT_GE(hx_shader_program(HX_PROGRAM_TEXTURE_UNI_COLOR).u_Color, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_TEX_COLOR_MOD).u_ColorMod, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_TEX_MONOCHROME).u_Saturation, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_BLUR_X).u_Scale, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_BLUR_Y).u_Scale, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_BRIGHT_PASS).u_Threshold, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_BLOOM_COMBINE).u_BloomTexture, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_BLOOM_COMBINE).u_Intensity, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_LIGHTMAP).u_Contrast, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_VERT_COLOR).a_Color, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_TEXTURE_VERT_COLOR).a_Color, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_LIGHTMAP_COMBINE).u_LightmapTexture, 0);
    EXPECT_GE(hx_shader_program(HX_PROGRAM_LIGHTMAP_COMBINE).u_AmbientColor, 0);
    for (int id : {HX_PROGRAM_8BIT, HX_PROGRAM_8BIT_V2, HX_PROGRAM_8BIT_V3})
        EXPECT_GE(hx_shader_program(id).u_Palette, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlShaderPrograms, LayoutBuildsTheTwelveAndLeavesTheLastCurrent) {
    HeadlessEngine gl;
    for (int id = 0; id <= HX_PROGRAM_LIGHTMAP_COMBINE; ++id)
        EXPECT_NE(hx_shader_program(id).m_Program, 0u) << hx_shader_program(id).m_pName;
    // The palette programs wait for the game view.
    for (int id = HX_PROGRAM_8BIT; id <= HX_PROGRAM_8BIT_V3; ++id)
        EXPECT_EQ(hx_shader_program(id).m_Program, 0u);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<uint32_t>(current), hx_shader_program(HX_PROGRAM_LIGHTMAP_COMBINE).m_Program);
}

TEST(GlShaderPrograms, PaletteSetupBuildsOnce) {
    HeadlessEngine gl;
    HXShader8Bit::SetupProgram();
    uint32_t first = hx_shader_program(HX_PROGRAM_8BIT).m_Program;
    ASSERT_NE(first, 0u);
    HXShader8Bit::SetupProgram();
    EXPECT_EQ(hx_shader_program(HX_PROGRAM_8BIT).m_Program, first);
    EXPECT_EQ(glIsProgram(first), GL_TRUE);
}

TEST(GlShaderPrograms, FixedFunctionApiBuildsNothing) {
    HelixEngineConfig config = helix_startup_config();
    config.m_GraphicsAPI = 0;
    HeadlessEngine gl(64, 48, &config);
    ASSERT_NE(gl.View(), nullptr);
    for (int id = 0; id < HX_PROGRAM_COUNT; ++id)
        EXPECT_EQ(hx_shader_program(id).m_Program, 0u);
}

// A missing source, a compile error and a link error each end the process with status 1.
TEST(GlShaderProgramsDeathTest, BrokenSourcesExitWithStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        const char* skip;
        const char* replace;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"missing file", "BlurY.fshader", "", "", "Error loading shader: .*BlurY.fshader"},
        {"compile error", "", "UniColor.fshader", "void main() { this is not a shader; }\n", ".+"},
        {"link error", "", "TexMonochrome.fshader",
         "precision mediump float;\nvarying vec3 v_NotWritten;\n"
         "void main() { gl_FragColor = vec4(v_NotWritten, 1.0); }\n",
         ".+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        copy_shaders(dir, c.skip, c.replace, c.text);
        EXPECT_EXIT(
            {
                host::resource_root_set(dir.Path());
                HeadlessEngine gl;
                exit(0);
            },
            testing::ExitedWithCode(1), c.message);
    }
}

TEST(GlShaderPrograms, SameProgramTwiceSwitchesOnce) {
    HeadlessEngine gl;
    const float quad[8] = {0, 0, 4, 0, 0, 4, 4, 4};
    const float colour[4] = {1, 0, 0, 1};
    float mvp[16];
    screen_mvp(64, 48, mvp);
    HXShaderUniColor shader;
    shader.m_pVertices = quad;
    shader.m_NumComponents = 2;
    shader.m_NumVerts = 4;
    shader.m_pColor = colour;
    shader.m_pMVP = mvp;
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<uint32_t>(current), hx_shader_program(HX_PROGRAM_UNI_COLOR).m_Program);
    // Behind the cache's back: a second draw of the same kind must not switch again.
    glUseProgram(0);
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
}

TEST(GlShaderKinds, NullUniformPointersAreSkippedWithALine) {
    HeadlessEngine gl;
    const float quad[8] = {0, 0, 4, 0, 0, 4, 4, 4};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    float mvp[16];
    screen_mvp(64, 48, mvp);
    HXShaderTexColorMod shader;
    shader.m_pVertices = quad;
    shader.m_NumComponents = 2;
    shader.m_NumVerts = 4;
    shader.m_pTexCoords = uv;
    shader.m_pMVP = mvp;
    LogCapture log;
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    EXPECT_EQ(log.Count("HXShaderTexColorMod: u_Color pointer is null"), 1);
    EXPECT_EQ(log.Count("HXShaderTexColorMod: u_ColorMod pointer is null"), 1);
    // Once per program and uniform, not once per draw or per object.
    HXShaderTexColorMod other;
    other.CopyUnsetFrom(&shader);
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    gl.Engine()->DrawWithShader(0, 4, &other, nullptr);
    EXPECT_EQ(log.Count("HXShaderTexColorMod: u_Color pointer is null"), 1);
    EXPECT_EQ(log.Count("HXShaderTexColorMod: u_ColorMod pointer is null"), 1);
    const float white[4] = {1, 1, 1, 1};
    const float mod[4] = {0, 0, 0, 0};
    shader.m_pColor = white;
    shader.m_pParam = mod;
    log.Clear();
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    EXPECT_EQ(log.Count("pointer is null"), 0);
}

TEST(GlShaderKinds, DataCheckLogsAndDrawsNothingWithoutPositions) {
    HeadlessEngine gl;
    gl.Fill(0, 0, 0, 1);
    const float colour[4] = {1, 1, 1, 1};
    HXShaderUniColor shader;  // no vertices, no matrix
    shader.m_pColor = colour;
    shader.m_NumVerts = 4;
    LogCapture log;
    gl.Engine()->DrawWithShader(0, 4, &shader, nullptr);
    EXPECT_EQ(log.Count("HXShaderUniColor: DATA NULL ERROR!"), 1);
    EXPECT_TRUE(rgba_near(gl.PixelAt(1, 1), 0, 0, 0, 255));
}

// A buffer kind without a vertex count has nothing of its own to draw: the arrays of the
// previous draw must neither be drawn through nor stay enabled.
TEST(GlShaderKinds, BufferKindWithoutVerticesSkipsTheDraw) {
    HeadlessEngine gl;
    const float quad[8] = {8, 8, 24, 8, 8, 24, 24, 24};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    const float white[4] = {1, 1, 1, 1};
    const float red[4] = {1, 0, 0, 1};
    float mvp[16];
    screen_mvp(64, 48, mvp);
    HXShaderUniColor previous;
    previous.m_pVertices = quad;
    previous.m_NumComponents = 2;
    previous.m_NumVerts = 4;
    previous.m_pColor = white;
    previous.m_pMVP = mvp;

    HXShaderUniColor uniColor;
    HXShaderTexColor texColor;
    struct Case {
        HXShader* shader;
        const char* line;
    } cases[] = {{&uniColor, "HXShaderUniColor: no vertices, draw skipped"},
                 {&texColor, "HXShaderTexColor: no vertices, draw skipped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        gl.Engine()->DrawWithShader(0, 4, &previous, nullptr);
        ASSERT_TRUE(rgba_near(gl.PixelAt(16, 16), 255, 255, 255, 255));
        gl.Fill(0, 0, 0, 1);
        c.shader->m_pVertices = quad;
        c.shader->m_NumComponents = 2;
        c.shader->m_pTexCoords = uv;
        c.shader->m_pColor = red;
        c.shader->m_pMVP = mvp;
        LogCapture log;
        gl.Engine()->DrawWithShader(0, 4, c.shader, nullptr);
        gl.Engine()->DrawWithShader(0, 4, c.shader, nullptr);
        EXPECT_EQ(log.Count("no vertices, draw skipped"), 1);
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_TRUE(rgba_near(gl.PixelAt(16, 16), 0, 0, 0, 255));
        for (int i = 0; i < 8; ++i)
            EXPECT_FALSE(gl.View()->IsVertexArrayActive(i)) << i;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// An 8-bit index image through a 256-entry palette gives exactly the palette's colours, for
// each of the three variants (odd width, rows not 4-byte aligned).
TEST(GlPalette, IndexImageThroughPaletteIsExact) {
    const int w = 33, h = 25;
    HeadlessEngine gl(64, 48);
    HXShader8Bit::SetupProgram();
    HXShader8Bit_v2::SetupProgram();
    HXShader8Bit_v3::SetupProgram();

    std::vector<uint8_t> index(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            index[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>((x * 7 + y * 13) & 0xff);
    index[0] = 0;
    index[1] = 255;
    index[2] = 128;
    std::vector<uint8_t> palette(256 * 4);
    for (int k = 0; k < 256; ++k) {
        palette[static_cast<size_t>(k * 4 + 0)] = static_cast<uint8_t>(k);
        palette[static_cast<size_t>(k * 4 + 1)] = static_cast<uint8_t>(255 - k);
        palette[static_cast<size_t>(k * 4 + 2)] = static_cast<uint8_t>((k * 37) & 0xff);
        palette[static_cast<size_t>(k * 4 + 3)] = 255;
    }
    GLuint textures[2];
    glGenTextures(2, textures);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    upload_nearest(GL_RGBA, 256, 1, palette.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    upload_nearest(GL_ALPHA, w, h, index.data());
    gl.Engine()->SetBoundTexture(textures[0]);

    const float quad[8] = {
        0, 0, static_cast<float>(w), 0, 0, static_cast<float>(h), static_cast<float>(w), static_cast<float>(h)};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    float mvp[16];
    screen_mvp(64, 48, mvp);
    HXShader8Bit v1;
    HXShader8Bit_v2 v2;
    HXShader8Bit_v3 v3;
    HXShader* variants[3] = {&v1, &v2, &v3};
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v + 1);
        HXShader* s = variants[v];
        s->m_pVertices = quad;
        s->m_NumComponents = 2;
        s->m_NumVerts = 4;
        s->m_pTexCoords = uv;
        s->m_pMVP = mvp;
        gl.Fill(0, 0, 0, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, gl.View()->GetViewFrameBuffer());
        glViewport(0, 0, 64, 48);
        gl.Engine()->DrawWithShader(0, 4, s, nullptr);
        if (v == 1) {
            // The client-array kind after a buffer kind reads the caller's memory.
            GLint arrayBuffer = -1;
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
            EXPECT_EQ(arrayBuffer, 0);
        }
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        int wrong = 0;
        for (int i = 0; i < w * h; ++i) {
            const uint8_t* want = &palette[static_cast<size_t>(index[static_cast<size_t>(i)]) * 4];
            const uint8_t* got = &px[static_cast<size_t>(i) * 4];
            if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != want[3])
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    glDeleteTextures(2, textures);
    gl.Engine()->SetBoundTexture(0);
}

// While joining, pictures through a palette join by program, index texture and the palette on
// unit 1, across the plain draws under them that they share no pixel with: the pixels are those
// of the draws made one by one, and the palette bound on unit 1 stays the last one bound.
TEST(GlPalette, PictureDrawsJoinByPaletteWithTheSamePixels) {
    HeadlessEngine gl(64, 48);
    HXShader8Bit::SetupProgram();
    HXShader8Bit_v2::SetupProgram();
    DataTexture pictures;
    ASSERT_TRUE(make_pictures(pictures));
    GLuint palettes[2];
    glGenTextures(2, palettes);
    glActiveTexture(GL_TEXTURE1);
    for (int k = 0; k < 2; ++k) {
        std::vector<uint8_t> colours(256 * 4);
        for (int c = 0; c < 256; ++c) {
            const uint8_t rgba[4] = {uint8_t(c), uint8_t(k ? 255 - c : c / 2), uint8_t(k * 90), uint8_t(c | 64)};
            std::copy(rgba, rgba + 4, colours.begin() + c * 4);
        }
        glBindTexture(GL_TEXTURE_2D, palettes[k]);
        upload_nearest(GL_RGBA, 256, 1, colours.data());
    }
    glActiveTexture(GL_TEXTURE0);
    float mvp[16];
    screen_mvp(64, 48, mvp);
    MthMatrix identity;
    MthMatrix_Identity(identity);
    const float white[4] = {1, 1, 1, 1}, back[4] = {0.2f, 0.6f, 0.3f, 0.5f};
    const float uv[8] = {0.1f, 0.2f, 0.9f, 0.2f, 0.1f, 0.8f, 0.9f, 0.8f};
    // A button background, then its picture over it; four side by side, the third through the
    // second palette and the fourth with the other program.
    struct Picture {
        float x;
        int palette;
        bool second;
    };
    const Picture row[] = {{2, 0, false}, {18, 0, false}, {34, 1, false}, {50, 0, true}};
    std::vector<uint8_t> frames[2];
    uint64_t draws[2] = {};
    for (int join = 0; join < 2; ++join) {
        gl.Fill(0, 0, 0, 1);
        GLDrawStats stats;
        gl_utils_set_draw_stats(&stats);
        gl_utils_batch_join(join != 0);
        gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
        for (const Picture& p : row) {
            const float square[8] = {p.x, 4, p.x + 12, 4, p.x, 40, p.x + 12, 40};
            HXShaderUniColor plain;
            plain.m_pVertices = square;
            plain.m_NumComponents = 2;
            plain.m_NumVerts = 4;
            plain.m_pColor = back;
            plain.m_pMVP = mvp;
            gl.Engine()->DrawWithShader(0, 4, &plain, nullptr);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, palettes[p.palette]);
            glActiveTexture(GL_TEXTURE0);
            const float picture[8] = {p.x + 1, 8, p.x + 11, 8, p.x + 1, 30, p.x + 11, 30};
            HXShader8Bit first;
            HXShader8Bit_v2 second;
            HXShader* shader = p.second ? static_cast<HXShader*>(&second) : static_cast<HXShader*>(&first);
            shader->m_pVertices = picture;
            shader->m_NumComponents = 2;
            shader->m_NumVerts = 4;
            shader->m_pTexCoords = uv;
            shader->m_pModelMatrix = &identity;  // the matrix made as the picture cache makes it
            shader->m_pColor = white;
            gl.Engine()->DrawWithShader(0, 4, shader, &pictures);
        }
        gl_utils_batch_join(false);
        gl_utils_batch_flush();
        gl_utils_set_draw_stats(nullptr);
        GLint bound = 0;
        glActiveTexture(GL_TEXTURE1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glActiveTexture(GL_TEXTURE0);
        EXPECT_EQ(GLuint(bound), palettes[0]);
        draws[join] = stats.m_Draws;
        ASSERT_TRUE(gl.ReadPixels(frames[join]));
    }
    EXPECT_EQ(draws[0], 8u);
    EXPECT_EQ(draws[1], 4u);  // the backgrounds, the first palette's two, the second's, the other program's
    EXPECT_TRUE(frames[0] == frames[1]) << "joining the pictures changed pixels";
    glDeleteTextures(2, palettes);
}

// While joining, a palette about to be written is drawn first only by the held pictures that
// read it: writing another palette leaves them held, and the frame is the one drawn picture by
// picture with the same write between the pictures.
TEST(GlPalette, HeldPicturesReadingAPaletteAreDrawnBeforeItIsWritten) {
    HeadlessEngine gl(64, 48);
    HXShader8Bit::SetupProgram();
    DataTexture pictures;
    ASSERT_TRUE(make_pictures(pictures));
    const auto colours = [](int k) {
        std::vector<uint8_t> out(256 * 4);
        for (int c = 0; c < 256; ++c) {
            const uint8_t rgba[4] = {uint8_t(c), uint8_t(k * 70 + c / 2), uint8_t(k * 90), 255};
            std::copy(rgba, rgba + 4, out.begin() + c * 4);
        }
        return out;
    };
    GLuint palettes[2];
    glGenTextures(2, palettes);
    const auto put = [&](GLuint palette, int k, bool whole) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, palette);
        if (whole)
            upload_nearest(GL_RGBA, 256, 1, colours(k).data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 1, GL_RGBA, GL_UNSIGNED_BYTE, colours(k).data());
        glBindTexture(GL_TEXTURE_2D, palettes[0]);
        glActiveTexture(GL_TEXTURE0);
    };
    float mvp[16];
    screen_mvp(64, 48, mvp);
    const float white[4] = {1, 1, 1, 1};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    struct Case {
        const char* what;
        int written;           // the palette written between the two pictures
        uint64_t drawnBefore;  // GL draws made before the write, joined
    };
    const Case cases[] = {{"the one they read", 0, 1}, {"another", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t before[2] = {};
        for (int join = 0; join < 2; ++join) {
            put(palettes[0], 0, true);
            put(palettes[1], 1, true);
            gl.Fill(0, 0, 0, 1);
            GLDrawStats stats;
            gl_utils_set_draw_stats(&stats);
            gl_utils_batch_join(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
            HXShader8Bit shader;
            picture_quad(shader, uv, mvp, white);
            const float left[8] = {4, 4, 20, 4, 4, 20, 20, 20}, right[8] = {40, 4, 56, 4, 40, 20, 56, 20};
            shader.m_pVertices = left;
            gl.Engine()->DrawWithShader(0, 4, &shader, &pictures);
            gl_utils_batch_flush_reading(palettes[c.written]);
            before[join] = stats.m_Draws;
            put(palettes[c.written], 2, false);
            shader.m_pVertices = right;
            gl.Engine()->DrawWithShader(0, 4, &shader, &pictures);
            gl_utils_batch_join(false);
            gl_utils_batch_flush();
            gl_utils_set_draw_stats(nullptr);
            ASSERT_TRUE(gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(before[0], 1u);
        EXPECT_EQ(before[1], c.drawnBefore);
        EXPECT_TRUE(frames[0] == frames[1]) << "a held picture read the palette as written after it";
    }
    glDeleteTextures(2, palettes);
}

// While joining, a picture through a palette that the scissor cuts is cut by its corners only
// where each texel covers whole pixels from a pixel's edge; elsewhere a pixel centre may lie on a
// texel's edge, where the least rounding of moved corners reads the neighbour, so the picture
// keeps its scissor and a picture beside it, outside the scissor, cannot join it. Pictures drawn
// with blending off join as unblended draws, blending on again for the plain draw held before
// them. The pixels are those of the draws made one by one in every case.
TEST(GlPalette, PicturesCutByTheScissorOrUnblendedJoinWithTheSamePixels) {
    HeadlessEngine gl(64, 48);
    HXShader8Bit::SetupProgram();
    std::vector<uint8_t> index(64 * 64);
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = uint8_t(((i % 64) * 7 + (i / 64) * 13) & 0xff);
    DataTexture pictures;
    ASSERT_TRUE(pictures.CreateGLTexture(index.data(), TEXTURE_FORMAT_ALPHA8, 64, 64, true, 64.0f, 64.0f));
    GLuint palette = 0;
    glGenTextures(1, &palette);
    glActiveTexture(GL_TEXTURE1);
    std::vector<uint8_t> colours(256 * 4);
    for (int c = 0; c < 256; ++c) {
        const uint8_t rgba[4] = {uint8_t(c), uint8_t(255 - c), uint8_t(c * 3), uint8_t(c | 96)};
        std::copy(rgba, rgba + 4, colours.begin() + c * 4);
    }
    glBindTexture(GL_TEXTURE_2D, palette);
    upload_nearest(GL_RGBA, 256, 1, colours.data());
    glActiveTexture(GL_TEXTURE0);
    float mvp[16];
    screen_mvp(64, 48, mvp);
    const float white[4] = {1, 1, 1, 1}, back[4] = {0.2f, 0.6f, 0.3f, 0.5f};
    struct Case {
        const char* what;
        float x0, y0, x1, y1;  // the picture's corners in pixels
        float texels;          // texels across it each way, from (0.125, 0.125) of the texture
        bool unblended;
        uint64_t draws;  // joined: the plain square under both, then the pictures' one or two
    };
    const Case cases[] = {
        {"a texel a pixel", 4, 4, 36, 36, 32, false, 2},
        {"two pixels a texel", 4, 4, 36, 36, 16, false, 2},
        {"two texels a pixel", 4, 4, 28, 28, 48, false, 3},
        {"a texel over 1.5 pixels", 4, 4, 40, 40, 24, false, 3},
        {"off the pixel grid", 4.5f, 4, 36.5f, 36, 32, false, 3},
        {"both with blending off", 4, 4, 36, 36, 32, true, 2},
    };
    const int32_t scissor[4] = {9, 7, 20, 21};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> frames[2];
        uint64_t draws[2] = {};
        for (int join = 0; join < 2; ++join) {
            gl.Fill(0.1f, 0.1f, 0.4f, 1);
            GLDrawStats stats;
            gl_utils_set_draw_stats(&stats);
            gl_utils_batch_join(join != 0);
            gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
            const float square[8] = {0, 0, 64, 0, 0, 48, 64, 48};
            HXShaderUniColor plain;
            plain.m_pVertices = square;
            plain.m_NumComponents = 2;
            plain.m_NumVerts = 4;
            plain.m_pColor = back;
            plain.m_pMVP = mvp;
            gl.Engine()->DrawWithShader(0, 4, &plain, nullptr);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, palette);
            glActiveTexture(GL_TEXTURE0);
            const float t0 = 0.125f, t1 = 0.125f + c.texels / 64.0f;
            const float uv[8] = {t0, t0, t1, t0, t0, t1, t1, t1};
            const float cut[8] = {c.x0, c.y0, c.x1, c.y0, c.x0, c.y1, c.x1, c.y1};
            const float beside[8] = {44, 30, 60, 30, 44, 46, 60, 46};
            HXShader8Bit shader;
            picture_quad(shader, uv, mvp, white);
            if (c.unblended)
                glDisable(GL_BLEND);
            gl_utils_set_scissor(scissor);
            shader.m_pVertices = cut;
            gl.Engine()->DrawWithShader(0, 4, &shader, &pictures);
            gl_utils_set_scissor(nullptr);
            shader.m_pVertices = beside;
            gl.Engine()->DrawWithShader(0, 4, &shader, &pictures);
            glEnable(GL_BLEND);
            gl_utils_batch_join(false);
            gl_utils_batch_flush();
            gl_utils_set_draw_stats(nullptr);
            EXPECT_TRUE(glIsEnabled(GL_BLEND));
            EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
            draws[join] = stats.m_Draws;
            ASSERT_TRUE(gl.ReadPixels(frames[join]));
        }
        EXPECT_EQ(draws[0], 3u);
        EXPECT_EQ(draws[1], c.draws);
        EXPECT_TRUE(frames[0] == frames[1]) << "joining the pictures changed pixels";
    }
    glDeleteTextures(1, &palette);
}
