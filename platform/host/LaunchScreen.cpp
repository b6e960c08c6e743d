/*
 * Draws one still picture as a textured quad over black. Open remembers the drawable, decodes the
 * file through ReadPicture and builds a shader program and a texture; Draw uses them for each
 * frame and Close deletes them. A zero m_Texture or m_Program means there is no still to draw, so
 * a failure after the drawable is accepted leaves a black screen and not an error. The drawable is
 * borrowed and must outlive its use here, up to Close or the destructor.
 */
#include "platform/host/LaunchScreen.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/RegularFile.h"

namespace host {

namespace {

// Positions arrive in clip space already (-1 to 1), as Draw computes them, so no matrix is needed.
const char* const VERTEX_SHADER =
    "attribute vec2 a_Position;\n"
    "attribute vec2 a_TexCoord;\n"
    "varying vec2 v_TexCoord;\n"
    "void main() {\n"
    "    v_TexCoord = a_TexCoord;\n"
    "    gl_Position = vec4(a_Position, 0.0, 1.0);\n"
    "}\n";

// Alpha is multiplied in here because Draw turns blending off: transparent parts fade to the black
// behind them and the output stays opaque. White with alpha 0.5 at brightness 0.5 comes out as
// 0.25 grey.
const char* const FRAGMENT_SHADER =
    "precision mediump float;\n"
    "uniform sampler2D u_Still;\n"
    "uniform float u_Brightness;\n"
    "varying vec2 v_TexCoord;\n"
    "void main() {\n"
    "    vec4 c = texture2D(u_Still, v_TexCoord);\n"
    "    gl_FragColor = vec4(c.rgb * c.a * u_Brightness, 1.0);\n"
    "}\n";

// Returns 0 on failure, with the shader object already deleted, so Open has nothing to free for
// it.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[256] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        engine_warn("Launch screen: shader not compiled: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

LaunchScreen::~LaunchScreen() { Close(); }

bool LaunchScreen::ReadPicture(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height) {
    std::FILE* file = open_regular_file(path.c_str());
    if (file == nullptr) {
        if (errno != ENOENT)
            engine_warn("Launch still %s cannot be read", path.c_str());
        return false;
    }
    png_image image;
    // libpng's simplified reader refuses an image whose version is not set or whose opaque pointer
    // is not null, so both are prepared before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    bool ok = png_image_begin_read_from_stdio(&image, file) != 0;
    // Checked when only the PNG header has been read, before memory is set aside for the pixels.
    // At the limit the buffer is 4096 x 4096 x 4 bytes, or 64 MiB.
    if (ok && (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE)) {
        engine_warn("Launch still %s is %ux%u; at most %d on a side is shown", path.c_str(), image.width, image.height,
                    MAX_SIDE);
        ok = false;
    }
    if (ok) {
        // Must be set before PNG_IMAGE_SIZE, which depends on it; libpng converts other colour
        // types and depths to this format. The row stride of 0 below asks for rows packed without
        // gaps, top row first.
        image.format = PNG_FORMAT_RGBA;
        rgba.assign(PNG_IMAGE_SIZE(image), 0);
        ok = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    }
    if (!ok) {
        // A plain size refusal leaves this at zero; it was logged above and is not a libpng error.
        if (image.warning_or_error != 0)
            engine_warn("Launch still %s is not a picture: %s", path.c_str(), image.message);
        // Needed when reading stopped after the header, since libpng then still holds its read
        // state. It does not close a FILE handed to it, so that is done separately.
        png_image_free(&image);
        rgba.clear();
        std::fclose(file);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    png_image_free(&image);
    std::fclose(file);
    return true;
}

bool LaunchScreen::Open(HostDrawable& drawable, const std::string& stillPath) {
    // Frees what an earlier Open made while the old drawable is still known, so Open may be called
    // again.
    Close();
    if (!drawable.IsValid() || !drawable.MakeCurrent())
        return false;
    // Set before the picture is read, so that Draw can clear and present black even when there is
    // no still.
    m_Drawable = &drawable;
    std::vector<uint8_t> rgba;
    if (!ReadPicture(stillPath, rgba, m_Width, m_Height))
        return true;  // black
    GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vertex != 0 && fragment != 0) {
        m_Program = glCreateProgram();
        glAttachShader(m_Program, vertex);
        glAttachShader(m_Program, fragment);
        glLinkProgram(m_Program);
        GLint linked = 0;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        if (linked == 0) {
            engine_warn("Launch screen: program not linked");
            glDeleteProgram(m_Program);
            m_Program = 0;
        }
    }
    // An attached shader is only marked here and goes away with the program. This also frees the
    // one that compiled when the other did not.
    if (vertex != 0)
        glDeleteShader(vertex);
    if (fragment != 0)
        glDeleteShader(fragment);
    if (m_Program == 0)
        return true;
    m_PositionSlot = glGetAttribLocation(m_Program, "a_Position");
    m_TexCoordSlot = glGetAttribLocation(m_Program, "a_TexCoord");
    m_BrightnessSlot = glGetUniformLocation(m_Program, "u_Brightness");
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // The default minifying filter expects mipmaps, and only one level is uploaded. In OpenGL ES 2
    // a texture whose sides are not powers of two also needs clamping and a filter without
    // mipmaps, or it samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Back to the GL default, because other code uses this context afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    // A failed upload, for lack of memory for instance, drops the texture: HasStill becomes false
    // and Draw shows black.
    if (glGetError() != GL_NO_ERROR) {
        engine_warn("Launch still %s could not be made a texture", stillPath.c_str());
        glDeleteTextures(1, &m_Texture);
        m_Texture = 0;
    }
    return true;
}

void LaunchScreen::Draw(float brightness) {
    if (m_Drawable == nullptr || !m_Drawable->MakeCurrent())
        return;
    const int width = m_Drawable->GetPixelWidth();
    const int height = m_Drawable->GetPixelHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Drawable->GetFrameBuffer());
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_Texture != 0 && m_Program != 0 && brightness > 0.0f && width > 0 && height > 0) {
        // Fitted whole into the drawable, centred.
        const float still = float(m_Width) / float(m_Height);
        const float view = float(width) / float(height);
        // The tighter axis fills the view and the other shrinks. A 1000 x 500 still in a 1000 x
        // 1000 view has ratios 2 and 1, so sx = 1 and sy = 0.5, with bars above and below; a 500 x
        // 1000 still gives sx = 0.5 and sy = 1.
        const float sx = still > view ? 1.0f : still / view;
        const float sy = still > view ? view / still : 1.0f;
        const GLfloat positions[] = {-sx, -sy, sx, -sy, -sx, sy, sx, sy};
        // The first uploaded row is the picture's top, so the lower corners take v = 1 and the
        // upper ones v = 0. Both arrays list the corners in strip order: bottom left, bottom
        // right, top left, top right.
        const GLfloat texCoords[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glUseProgram(m_Program);
        glUniform1f(m_BrightnessSlot, brightness > 1.0f ? 1.0f : brightness);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        // With no buffer bound, the pointers below are read as memory addresses; with one bound
        // they would be taken as offsets into it. The local arrays only have to last until
        // glDrawArrays.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(GLuint(m_PositionSlot));
        glEnableVertexAttribArray(GLuint(m_TexCoordSlot));
        glVertexAttribPointer(GLuint(m_PositionSlot), 2, GL_FLOAT, GL_FALSE, 0, positions);
        glVertexAttribPointer(GLuint(m_TexCoordSlot), 2, GL_FLOAT, GL_FALSE, 0, texCoords);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableVertexAttribArray(GLuint(m_PositionSlot));
        glDisableVertexAttribArray(GLuint(m_TexCoordSlot));
        glBindTexture(GL_TEXTURE_2D, 0);
        glUseProgram(0);
    }
    // Outside the condition, so a frame without a still is presented as black.
    m_Drawable->Present();
}

void LaunchScreen::Close() {
    // GL names belong to their own context, so they are deleted only once it is current; in
    // another context the same numbers could name other objects. The fields are reset in any case,
    // which makes a second Close do nothing.
    if (m_Drawable != nullptr && (m_Texture != 0 || m_Program != 0) && m_Drawable->MakeCurrent()) {
        glUseProgram(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        if (m_Texture != 0)
            glDeleteTextures(1, &m_Texture);
        if (m_Program != 0)
            glDeleteProgram(m_Program);
    }
    m_Texture = 0;
    m_Program = 0;
    m_Drawable = nullptr;
}

}  // namespace host
