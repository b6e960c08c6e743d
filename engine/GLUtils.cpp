// Draw utilities over the shader kinds (ES 2) or the fixed-function pipeline (ES 1).
#include "engine/GLUtils.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/GLES1.h"
#include "engine/HXShader.h"
#include "engine/HXShader8Bit.h"
#include "engine/HXShader8Bit_v2.h"
#include "engine/HXShader8Bit_v3.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngine.h"

namespace {

HXShaderTexColor* s_SharedTexColor = nullptr;
HXShaderUniColor* s_SharedUniColor = nullptr;

const float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};

GLDrawStats* s_DrawStats = nullptr;

constexpr int KIND_TEX_COLOR = 1;  // HXShaderTexColor
constexpr int KIND_UNI_COLOR = 3;  // HXShaderUniColor
constexpr int KIND_PALETTE = -1;   // the 8-bit kinds: an index texture (unit 0) through a palette (unit 1)

// A box in window pixels (x0, y0, x1, y1), the ends excluded from the inside.
struct WindowBox {
    float m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    bool Empty() const { return !(m_X1 > m_X0) || !(m_Y1 > m_Y0); }
};

// Two boxes share pixels only when they overlap by some area: boxes that only touch do not,
// since a pixel whose centre lies on a shared edge is drawn by one side only.
bool overlap(const WindowBox& a, const WindowBox& b) {
    return a.m_X0 < b.m_X1 && b.m_X0 < a.m_X1 && a.m_Y0 < b.m_Y1 && b.m_Y0 < a.m_Y1;
}

// The box around both.
WindowBox bounds_of(const WindowBox& a, const WindowBox& b) {
    return WindowBox{std::min(a.m_X0, b.m_X0), std::min(a.m_Y0, b.m_Y0), std::max(a.m_X1, b.m_X1),
                     std::max(a.m_Y1, b.m_Y1)};
}

WindowBox intersect(const WindowBox& a, const WindowBox& b) {
    return WindowBox{std::max(a.m_X0, b.m_X0), std::max(a.m_Y0, b.m_Y0), std::min(a.m_X1, b.m_X1),
                     std::min(a.m_Y1, b.m_Y1)};
}

// What the draws of one joined draw share.
struct HeldState {
    int m_Kind = 0;
    uint32_t m_Texture = 0;  // GL name; 0 for the plain-colour kind
    int m_Program = 0;       // of the palette kind: its program, and the palette's GL name
    uint32_t m_Palette = 0;
    bool m_Opaque = false;  // every held draw is opaque: drawn with blending off
    int m_Blend = 0;        // HXBlendMode
    // The scissor the draws need: none when each lies wholly inside the one it was made under.
    bool m_Scissored = false;
    int32_t m_Scissor[4] = {};
    float m_MVP[16] = {};
};

bool same_state(const HeldState& a, const HeldState& b) {
    if (a.m_Kind != b.m_Kind || a.m_Texture != b.m_Texture || a.m_Opaque != b.m_Opaque || a.m_Blend != b.m_Blend ||
        a.m_Scissored != b.m_Scissored || a.m_Program != b.m_Program || a.m_Palette != b.m_Palette)
        return false;
    if (a.m_Scissored && std::memcmp(a.m_Scissor, b.m_Scissor, sizeof a.m_Scissor) != 0)
        return false;
    // By value: a matrix made one way may hold -0 where one made another holds 0, the same
    // transform (a NaN matches nothing, so such a draw joins none).
    return std::equal(a.m_MVP, a.m_MVP + 16, b.m_MVP);
}

// Draws held for one joined draw, and the state they share.
struct HeldBatch {
    HeldState m_State;
    std::vector<float> m_Positions, m_TexCoords, m_Colors;
    int m_Vertices = 0;
    WindowBox m_Bounds;              // around every box below
    std::vector<WindowBox> m_Boxes;  // where the held draws may draw
};

// The draws held while joining, in the order they go to GL. A draw joins the last batch of its
// state (texture, opacity, blend, matrix and the scissor it needs) unless a later batch may draw
// where it draws (then a new batch begins at the end), so every pixel sees its draws in the
// order they were made. Each batch is drawn under its own blend and scissor, and the ones in
// force are set again after.
struct DrawBatch {
    bool m_On = false;
    std::vector<HeldBatch> m_Held;
    size_t m_Count = 0;  // of m_Held, in use
};
constexpr size_t MAX_HELD = 64;
DrawBatch s_Batch;

// The draw held last, at the end of its batch's arrays: an opaque draw of whole quads held right
// after it that covers every pixel it may draw leaves it out (a view's background under a box
// drawn over all of it), the same pixels without filling them twice.
struct LastHeld {
    bool m_Valid = false;
    size_t m_Batch = 0;            // in s_Batch.m_Held
    int m_First = 0, m_Count = 0;  // its vertices there
    WindowBox m_Bounds;            // around where it may draw
    // Where its batch drew before it (bounds, boxes kept and the last of them), set again when
    // it is left out, so that it keeps no later draw from joining a batch before it.
    WindowBox m_BatchBounds, m_BatchLastBox;
    size_t m_BatchBoxes = 0;
    // The batch was begun for it, or moved to the end for it from this place (else SIZE_MAX).
    bool m_BatchMade = false;
    size_t m_BatchMovedFrom = SIZE_MAX;
    // What the draw counts took for it, to be taken back if it is left out.
    GLDrawStats* m_Stats = nullptr;
    uint64_t m_Pixels = 0;
    bool m_Opaque = false, m_Plain = false;
};
LastHeld s_LastHeld;
int s_Blend = -1;  // the blend last set through gl_utils_set_blend (-1: unknown)

// The scissor and the blend function in force, as set through gl_utils_set_scissor,
// gl_utils_blend_function and gl_utils_set_blend; each read back from GL once when not known
// (at first use and after gl_utils_forget_state).
struct TrackedState {
    bool m_ScissorKnown = false, m_FunctionKnown = false;
    bool m_ScissorOn = false;
    int32_t m_Scissor[4] = {};
    uint32_t m_Function[4] = {};  // source and destination of colour, then of alpha
};
TrackedState s_State;

const TrackedState& tracked_state() {
    TrackedState& t = s_State;
    if (!t.m_ScissorKnown) {
        t.m_ScissorOn = glIsEnabled(GL_SCISSOR_TEST) != 0;
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        for (int i = 0; i < 4; ++i)
            t.m_Scissor[i] = box[i];
        t.m_ScissorKnown = true;
    }
    if (!t.m_FunctionKnown) {
        const GLenum names[4] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
        for (int i = 0; i < 4; ++i) {
            GLint value = 0;
            glGetIntegerv(names[i], &value);
            t.m_Function[i] = uint32_t(value);
        }
        t.m_FunctionKnown = true;
    }
    return t;
}

// Whether every pixel of the draw comes out fully opaque, so that blending it over what is
// there gives the source itself: the alpha or premultiplied blend of one colour at alpha 1,
// alone or times texels that all have alpha 1 wherever a linear sample of each triangle reads.
// Drawn with blending off, its pixels are the same, and the rasteriser neither reads nor mixes
// what lies under it. Known only for the plain texture-colour and plain-colour kinds.
bool draw_is_opaque(int primitive, int count, const HXShader* shader, const DataTexture* texture) {
    if ((s_Blend != HX_BLEND_ALPHA && s_Blend != HX_BLEND_PREMULTIPLIED) || shader == nullptr ||
        shader->m_pColor == nullptr || shader->m_pColor[3] != 1.0f || shader->m_NumComponents < 2 || count < 3)
        return false;
    if (shader->m_Kind == KIND_UNI_COLOR)
        return texture == nullptr;
    if (shader->m_Kind != KIND_TEX_COLOR || texture == nullptr || shader->m_pTexCoords == nullptr)
        return false;
    // A triangle list is judged triangle by triangle; any other primitive by all its vertices.
    const int step = primitive == 1 && count % 3 == 0 ? 3 : count;
    const float* uv = shader->m_pTexCoords;
    for (int first = 0; first < count; first += step) {
        float u0 = uv[first * 2], v0 = uv[first * 2 + 1], u1 = u0, v1 = v0;
        for (int i = first + 1; i < first + step; ++i) {
            u0 = std::min(u0, uv[i * 2]), u1 = std::max(u1, uv[i * 2]);
            v0 = std::min(v0, uv[i * 2 + 1]), v1 = std::max(v1, uv[i * 2 + 1]);
        }
        if (!texture->IsAreaOpaque(u0, v0, u1, v1))
            return false;
    }
    return true;
}

// glDrawArrays, with blending off for an opaque draw while it is on.
void draw_arrays(uint32_t mode, int count, bool opaque) {
    const bool off = opaque && glIsEnabled(GL_BLEND);
    if (off)
        glDisable(GL_BLEND);
    glDrawArrays(mode, 0, count);
    if (off)
        glEnable(GL_BLEND);
}

// The bounding box of vertices first..last in window pixels, clipped to `clip`.
uint64_t box_pixels(const HXShader* shader, const float* m, int first, int last, const GLint (&vp)[4],
                    const float (&clip)[4]) {
    float lx = 1e30f, ly = 1e30f, hx = -1e30f, hy = -1e30f;
    for (int i = first; i < last; ++i) {
        const float* v = shader->m_pVertices + i * shader->m_NumComponents;
        const float z = shader->m_NumComponents > 2 ? v[2] : 0.0f;
        const float cx = m[0] * v[0] + m[4] * v[1] + m[8] * z + m[12];
        const float cy = m[1] * v[0] + m[5] * v[1] + m[9] * z + m[13];
        float cw = m[3] * v[0] + m[7] * v[1] + m[11] * z + m[15];
        if (cw == 0.0f)
            cw = 1.0f;
        const float wx = float(vp[0]) + (cx / cw + 1.0f) * 0.5f * float(vp[2]);
        const float wy = float(vp[1]) + (cy / cw + 1.0f) * 0.5f * float(vp[3]);
        lx = std::min(lx, wx), ly = std::min(ly, wy), hx = std::max(hx, wx), hy = std::max(hy, wy);
    }
    lx = std::max(lx, clip[0]), ly = std::max(ly, clip[1]), hx = std::min(hx, clip[2]), hy = std::min(hy, clip[3]);
    if (hx <= lx || hy <= ly)
        return 0;
    return uint64_t((hx - lx) * (hy - ly));
}

// The pixels a draw covers, counted as the boxes of its quads (six vertices of a triangle
// list, else the whole draw) inside the viewport and the scissor: for the benchmarks' counts.
uint64_t draw_pixels(const HXShader* shader, int primitive, int count) {
    if (shader == nullptr || shader->m_pVertices == nullptr ||
        (shader->m_pMVP == nullptr && shader->m_pModelMatrix == nullptr) || shader->m_NumComponents < 2 || count <= 0)
        return 0;
    // Its matrix, or the one its shader makes from its model matrix.
    float made[16];
    const float* m = shader->m_pMVP;
    if (m == nullptr) {
        MthMatrix projection;
        HelixEngine::GetInstance()->GetProjectionMatrix(&projection);
        hx_model_view_projection(projection, shader->m_pModelMatrix, made);
        m = made;
    }
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    float clip[4] = {float(vp[0]), float(vp[1]), float(vp[0] + vp[2]), float(vp[1] + vp[3])};
    if (const TrackedState& t = tracked_state(); t.m_ScissorOn) {
        const int32_t* sc = t.m_Scissor;
        clip[0] = std::max(clip[0], float(sc[0])), clip[1] = std::max(clip[1], float(sc[1]));
        clip[2] = std::min(clip[2], float(sc[0] + sc[2])), clip[3] = std::min(clip[3], float(sc[1] + sc[3]));
    }
    if (primitive != 1 || count % 6 != 0)
        return box_pixels(shader, m, 0, count, vp, clip);
    uint64_t pixels = 0;
    for (int i = 0; i < count; i += 6)
        pixels += box_pixels(shader, m, i, i + 6, vp, clip);
    return pixels;
}

bool is_es2(const HelixEngine* engine) { return engine->GetConfig().m_GraphicsAPI != 0; }

// Binds the texture on the current unit unless the engine's cache says it is bound already.
void bind_texture(HelixEngine* engine, DataTexture* texture) {
    uint32_t name = texture->GetGLName();
    if (engine->GetBoundTexture() == name)
        return;
    glBindTexture(GL_TEXTURE_2D, name);
    engine->SetBoundTexture(name);
}

void draw_vert_list_es1(const float* vertices, int count, int components, int primitive, const float* color,
                        DataTexture* texture, const float* texCoords, const MthMatrix* model) {
    const GLES1Functions* gl1 = gles1_functions();
    if (gl1 == nullptr || vertices == nullptr || components < 2 || components > 4)
        return;
    if (texture == nullptr)
        glDisable(GL_TEXTURE_2D);
    const float* c = color != nullptr ? color : WHITE;
    gl1->Color4f(c[0], c[1], c[2], c[3]);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl1->VertexPointer(components, GL_FLOAT, 0, vertices);
    // Without coordinates of its own the draw must not read a pointer left by an earlier one.
    const bool withTexCoords = texture != nullptr && texCoords != nullptr;
    if (withTexCoords)
        gl1->TexCoordPointer(2, GL_FLOAT, 0, texCoords);
    else
        gl1->DisableClientState(GLES1_TEXTURE_COORD_ARRAY);
    if (model != nullptr) {
        float m[16];
        MthMatrix_ToMatrix44(*model, m);
        gl1->PushMatrix();
        gl1->LoadMatrixf(m);
    }
    glDrawArrays(gl_utils_primitive(primitive), 0, count);
    if (model != nullptr)
        gl1->PopMatrix();
    if (!withTexCoords)
        gl1->EnableClientState(GLES1_TEXTURE_COORD_ARRAY);
    if (texture == nullptr)
        glEnable(GL_TEXTURE_2D);
}

}  // namespace

uint32_t gl_utils_primitive(int index) {
    switch (index) {
    case 0: return GL_TRIANGLE_STRIP;
    case 1: return GL_TRIANGLES;
    case 2: return GL_TRIANGLE_FAN;
    case 3: return GL_LINES;
    case 4: return GL_LINE_LOOP;
    case 5: return GL_LINE_STRIP;
    case 6: return GL_POINTS;
    default: return GL_LINES;
    }
}

namespace {

// The GL function of an HXBlendMode (others: the alpha blend): source and destination.
void blend_factors(int blend, uint32_t& source, uint32_t& destination) {
    switch (blend) {
    case HX_BLEND_ADDITIVE: source = GL_SRC_ALPHA, destination = GL_ONE; break;
    case HX_BLEND_PREMULTIPLIED: source = GL_ONE, destination = GL_ONE_MINUS_SRC_ALPHA; break;
    default: source = GL_SRC_ALPHA, destination = GL_ONE_MINUS_SRC_ALPHA; break;
    }
}

// The scissor and blend function a flush sets for its batches: only what differs from what GL
// holds is sent.
struct FlushState {
    bool m_ScissorOn = false;
    int32_t m_Scissor[4] = {};
    uint32_t m_Function[4] = {};

    void Scissor(bool on, const int32_t* box) {
        if (on != m_ScissorOn) {
            if (on)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
            m_ScissorOn = on;
        }
        if (on && std::memcmp(box, m_Scissor, sizeof m_Scissor) != 0) {
            glScissor(box[0], box[1], box[2], box[3]);
            std::memcpy(m_Scissor, box, sizeof m_Scissor);
        }
    }
    void Function(const uint32_t (&f)[4]) {
        if (std::memcmp(f, m_Function, sizeof m_Function) == 0)
            return;
        glBlendFuncSeparate(GLenum(f[0]), GLenum(f[1]), GLenum(f[2]), GLenum(f[3]));
        std::memcpy(m_Function, f, sizeof m_Function);
    }
};

void batch_draw_held() {
    DrawBatch& all = s_Batch;
    if (all.m_Count == 0)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    // The scissor and blend function in force, set again once the batches are drawn under their own.
    const TrackedState& before = tracked_state();
    FlushState gl;
    gl.m_ScissorOn = before.m_ScissorOn;
    std::memcpy(gl.m_Scissor, before.m_Scissor, sizeof gl.m_Scissor);
    std::memcpy(gl.m_Function, before.m_Function, sizeof gl.m_Function);
    // The palette bound on unit 1, set again once a palette batch has bound its own.
    GLint palette = -1;
    // Blending on for the blended batches and off for the opaque ones, switched only where the
    // next batch differs, and left as it was found.
    const bool blendingWas = glIsEnabled(GL_BLEND) != 0;
    bool blending = blendingWas;
    for (size_t i = 0; i < all.m_Count && engine != nullptr; ++i) {
        HeldBatch& held = all.m_Held[i];
        const HeldState& b = held.m_State;
        uint32_t function[4];
        blend_factors(b.m_Blend, function[0], function[1]);
        function[2] = function[0], function[3] = function[1];
        gl.Function(function);
        gl.Scissor(b.m_Scissored, b.m_Scissor);
        if (blending == b.m_Opaque) {
            blending = !b.m_Opaque;
            if (blending)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (b.m_Kind == KIND_PALETTE) {
            const HXShaderProgram& p = hx_shader_program(b.m_Program);
            engine->UseShaderProgram(p.m_Program);
            const int locations[2] = {p.a_Position, p.a_TexCoord};
            engine->ActivateVertexArrays(locations, 2);
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glVertexAttribPointer(GLuint(p.a_Position), 2, GL_FLOAT, GL_FALSE, 0, held.m_Positions.data());
            glVertexAttribPointer(GLuint(p.a_TexCoord), 2, GL_FLOAT, GL_FALSE, 0, held.m_TexCoords.data());
            if (engine->GetBoundTexture() != b.m_Texture) {
                glBindTexture(GL_TEXTURE_2D, b.m_Texture);
                engine->SetBoundTexture(b.m_Texture);
            }
            glActiveTexture(GL_TEXTURE1);
            if (palette < 0)
                glGetIntegerv(GL_TEXTURE_BINDING_2D, &palette);
            glBindTexture(GL_TEXTURE_2D, b.m_Palette);
            glActiveTexture(GL_TEXTURE0);
            if (p.u_Texture >= 0)
                glUniform1i(p.u_Texture, 0);
            if (p.u_Palette >= 0)
                glUniform1i(p.u_Palette, 1);
            if (p.u_ModelViewProjection >= 0)
                glUniformMatrix4fv(p.u_ModelViewProjection, 1, GL_FALSE, b.m_MVP);
            glDrawArrays(GL_TRIANGLES, 0, held.m_Vertices);
            if (s_DrawStats != nullptr) {
                ++s_DrawStats->m_Draws;
                s_DrawStats->m_OpaqueDraws += b.m_Opaque ? 1 : 0;
            }
            continue;
        }
        const HXShaderProgram& p =
            hx_shader_program(b.m_Kind == KIND_TEX_COLOR ? HX_PROGRAM_TEXTURE_VERT_COLOR : HX_PROGRAM_VERT_COLOR);
        engine->UseShaderProgram(p.m_Program);
        const bool textured = b.m_Kind == KIND_TEX_COLOR;
        int locations[3] = {p.a_Position, textured ? p.a_TexCoord : p.a_Color, p.a_Color};
        engine->ActivateVertexArrays(locations, textured ? 3 : 2);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(GLuint(p.a_Position), 2, GL_FLOAT, GL_FALSE, 0, held.m_Positions.data());
        glVertexAttribPointer(GLuint(p.a_Color), 4, GL_FLOAT, GL_FALSE, 0, held.m_Colors.data());
        if (textured) {
            glVertexAttribPointer(GLuint(p.a_TexCoord), 2, GL_FLOAT, GL_FALSE, 0, held.m_TexCoords.data());
            if (engine->GetBoundTexture() != b.m_Texture) {
                glBindTexture(GL_TEXTURE_2D, b.m_Texture);
                engine->SetBoundTexture(b.m_Texture);
            }
            if (p.u_Texture >= 0)
                glUniform1i(p.u_Texture, 0);
        }
        if (p.u_ModelViewProjection >= 0)
            glUniformMatrix4fv(p.u_ModelViewProjection, 1, GL_FALSE, b.m_MVP);
        glDrawArrays(GL_TRIANGLES, 0, held.m_Vertices);
        if (s_DrawStats != nullptr) {
            ++s_DrawStats->m_Draws;
            s_DrawStats->m_OpaqueDraws += b.m_Opaque ? 1 : 0;
        }
    }
    if (blending != blendingWas) {
        if (blendingWas)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (palette >= 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, GLuint(palette));
        glActiveTexture(GL_TEXTURE0);
    }
    gl.Function(before.m_Function);
    gl.Scissor(before.m_ScissorOn, before.m_Scissor);
    for (size_t i = 0; i < all.m_Count; ++i) {
        HeldBatch& b = all.m_Held[i];
        b.m_Positions.clear();
        b.m_TexCoords.clear();
        b.m_Colors.clear();
        b.m_Boxes.clear();
        b.m_Vertices = 0;
    }
    all.m_Count = 0;
    s_LastHeld.m_Valid = false;
}

// The colour a texel comes out in times a draw's colour, when the rasteriser cannot round that
// product otherwise, alpha as the rest: the blend then sees the same bytes. A texel of 0 or 255
// reads back as 0 or 1, so the product is 0 or the colour, and a colour half-way between two
// byte values comes out as the upper one, as the rasteriser rounds the textured draw; any other
// texel's product must lie well away from half-way (the texel it reads is not exactly the byte
// over 255).
bool one_colour_of(const uint8_t (&texel)[4], const float* colour, float (&out)[4]) {
    for (int c = 0; c < 4; ++c) {
        if (texel[c] == 0) {
            out[c] = 0.0f;
            continue;
        }
        out[c] = float(texel[c]) / 255.0f * colour[c];
        const float bytes = out[c] * 255.0f;
        if (std::fabs(bytes - std::floor(bytes) - 0.5f) >= 0.02f)
            continue;
        if (texel[c] != 255)
            return false;
        out[c] = (std::floor(bytes) + 1.0f) / 255.0f;
    }
    return true;
}

// A draw of texels all of one colour, as the one colour it comes out in (texel times the draw's
// colour): drawn plain, it fills the same pixels without reading the texture.
bool draw_one_colour(int count, const HXShader* shader, const DataTexture* texture, float (&colour)[4]) {
    const float* uv = shader->m_pTexCoords;
    float u0 = uv[0], v0 = uv[1], u1 = u0, v1 = v0;
    for (int i = 1; i < count; ++i) {
        u0 = std::min(u0, uv[i * 2]), u1 = std::max(u1, uv[i * 2]);
        v0 = std::min(v0, uv[i * 2 + 1]), v1 = std::max(v1, uv[i * 2 + 1]);
    }
    uint8_t texel[4];
    return texture->IsAreaOneColour(u0, v0, u1, v1, texel) && one_colour_of(texel, shader->m_pColor, colour);
}

// The window position of a vertex through the draw's matrix and the viewport.
void to_window(const float* m, const GLint (&vp)[4], float x, float y, float& wx, float& wy) {
    const float cx = m[0] * x + m[4] * y + m[12];
    const float cy = m[1] * x + m[5] * y + m[13];
    float cw = m[3] * x + m[7] * y + m[15];
    if (cw == 0.0f)
        cw = 1.0f;
    wx = float(vp[0]) + (cx / cw + 1.0f) * 0.5f * float(vp[2]);
    wy = float(vp[1]) + (cy / cw + 1.0f) * 0.5f * float(vp[3]);
}

WindowBox window_box(const float* m, const GLint (&vp)[4], const float* xy, int first, int last) {
    WindowBox b{1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = first; i < last; ++i) {
        float wx, wy;
        to_window(m, vp, xy[i * 2], xy[i * 2 + 1], wx, wy);
        b.m_X0 = std::min(b.m_X0, wx), b.m_Y0 = std::min(b.m_Y0, wy);
        b.m_X1 = std::max(b.m_X1, wx), b.m_Y1 = std::max(b.m_Y1, wy);
    }
    return b;
}

// One quad of a draw: six vertices of a triangle list (or a strip of four, as its two
// triangles) that fill a box square to the window.
struct Quad {
    WindowBox m_Box;    // where it draws, clipped
    WindowBox m_Whole;  // its own corners, unclipped
    int m_Corners[6];   // each vertex's corner of m_Whole: 1 right, 2 top
};

// Whether vertices v[0..5] (as indices into the draw) make two triangles that together fill a
// box square to the window, and that box.
bool square_quad(const float* m, const GLint (&vp)[4], const float* xy, const int (&v)[6], Quad& q) {
    float wx[6], wy[6];
    for (int i = 0; i < 6; ++i)
        to_window(m, vp, xy[v[i] * 2], xy[v[i] * 2 + 1], wx[i], wy[i]);
    const WindowBox b{*std::min_element(wx, wx + 6), *std::min_element(wy, wy + 6), *std::max_element(wx, wx + 6),
                      *std::max_element(wy, wy + 6)};
    if (b.Empty())
        return false;
    int corners[6];
    for (int i = 0; i < 6; ++i) {
        const bool right = wx[i] == b.m_X1, top = wy[i] == b.m_Y1;
        if ((!right && wx[i] != b.m_X0) || (!top && wy[i] != b.m_Y0))
            return false;
        corners[i] = (right ? 1 : 0) | (top ? 2 : 0);
    }
    // Each triangle three corners, the two sharing a diagonal (corners 0 and 3, or 1 and 2).
    for (int t = 0; t < 6; t += 3)
        if (corners[t] == corners[t + 1] || corners[t] == corners[t + 2] || corners[t + 1] == corners[t + 2])
            return false;
    const int missing0 = 6 - corners[0] - corners[1] - corners[2];
    const int missing1 = 6 - corners[3] - corners[4] - corners[5];
    if (missing0 + missing1 != 3 || missing0 == missing1)
        return false;
    q.m_Whole = b;
    std::memcpy(q.m_Corners, corners, sizeof q.m_Corners);
    return true;
}

// Whether a quad (its box `w`, the texture coordinates at its lower left corner and their steps a
// pixel) lays each texel of a texture `texels` wide and high over a whole number of pixels, texel
// edges on pixel edges, as a texture read texel by texel must be for a cut by its corners to read
// the same texels: every pixel centre then lies half a pixel's worth of texel or more from a
// texel's edge, far past any rounding of the moved corners. At fractions of a texel a pixel,
// centres fall on texels' edges, where the least rounding reads the neighbour.
bool whole_texels(const WindowBox& w, const float* uv0, const float (&dX)[2], const float (&dY)[2],
                  const float* texels) {
    const auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1.0f / 1024.0f; };
    if (dX[1] != 0.0f || dY[0] != 0.0f || dX[0] == 0.0f || dY[1] == 0.0f || !(texels[0] > 0.0f) || !(texels[1] > 0.0f))
        return false;
    const float perTexelX = 1.0f / std::fabs(dX[0] * texels[0]), perTexelY = 1.0f / std::fabs(dY[1] * texels[1]);
    return whole(w.m_X0) && whole(w.m_Y0) && whole(w.m_X1) && whole(w.m_Y1) && whole(perTexelX) && whole(perTexelY) &&
           perTexelX >= 1.0f - 1.0f / 1024.0f && perTexelY >= 1.0f - 1.0f / 1024.0f && whole(uv0[0] * texels[0]) &&
           whole(uv0[1] * texels[1]);
}

// Quads cut to the scissor by their geometry in place of the scissor: each quad's corners
// moved to the box it draws in, its texture coordinates with them. Only where that draws the
// same pixels: a matrix without rotation or perspective (window x from x alone, y from y), each
// corner one position and one texture coordinate, and texture coordinates that run evenly over
// the quad (its two triangles on one plane), so the rasteriser samples the same texels at every
// pixel centre. The moves are steps along the quad's own gradients from its lower left corner,
// exact where the quad maps texels to whole pixels. With `texels` (the size of a texture read
// texel by texel, as an index texture is), only quads that lay each texel over whole pixels
// (whole_texels). False when a quad cannot be cut so.
bool cut_quads(const float* m, const float* xy, const float* uv, const int* index, const Quad* quads, int count,
               float* xyOut, float* uvOut, const float* texels) {
    if (m[1] != 0.0f || m[4] != 0.0f || m[3] != 0.0f || m[7] != 0.0f || m[0] == 0.0f || m[5] == 0.0f)
        return false;
    for (int g = 0; g < count; ++g) {
        const Quad& q = quads[g];
        const int* v = index + g * 6;
        // Each corner's vertex: every vertex at one corner must carry the same data.
        int at[4] = {-1, -1, -1, -1};
        for (int i = 0; i < 6; ++i) {
            int& c = at[q.m_Corners[i]];
            if (c < 0) {
                c = v[i];
                continue;
            }
            if (xy[c * 2] != xy[v[i] * 2] || xy[c * 2 + 1] != xy[v[i] * 2 + 1] ||
                (uv != nullptr && (uv[c * 2] != uv[v[i] * 2] || uv[c * 2 + 1] != uv[v[i] * 2 + 1])))
                return false;
        }
        if (at[0] < 0 || at[1] < 0 || at[2] < 0 || at[3] < 0)
            return false;
        const WindowBox& w = q.m_Whole;
        const float spanX = w.m_X1 - w.m_X0, spanY = w.m_Y1 - w.m_Y0;
        const float* p0 = xy + at[0] * 2;
        const float dxdX = (xy[at[1] * 2] - p0[0]) / spanX, dydY = (xy[at[2] * 2 + 1] - p0[1]) / spanY;
        float dX[2] = {}, dY[2] = {};
        if (uv != nullptr) {
            const float* u0 = uv + at[0] * 2;
            const float* u1 = uv + at[1] * 2;
            const float* u2 = uv + at[2] * 2;
            const float* u3 = uv + at[3] * 2;
            for (int k = 0; k < 2; ++k) {
                if (u3[k] - u2[k] != u1[k] - u0[k] || u3[k] - u1[k] != u2[k] - u0[k])
                    return false;
                dX[k] = (u1[k] - u0[k]) / spanX;
                dY[k] = (u2[k] - u0[k]) / spanY;
            }
            if (texels != nullptr && !whole_texels(w, u0, dX, dY, texels))
                return false;
        }
        for (int i = 0; i < 6; ++i) {
            // From the vertex's own corner, a step along each axis its edge moves by.
            const int c = q.m_Corners[i];
            const bool right = (c & 1) != 0, top = (c & 2) != 0;
            const float moveX = right ? q.m_Box.m_X1 - w.m_X1 : q.m_Box.m_X0 - w.m_X0;
            const float moveY = top ? q.m_Box.m_Y1 - w.m_Y1 : q.m_Box.m_Y0 - w.m_Y0;
            const int src = at[c];
            float* out = xyOut + (g * 6 + i) * 2;
            out[0] = moveX == 0.0f ? xy[src * 2] : xy[src * 2] + moveX * dxdX;
            out[1] = moveY == 0.0f ? xy[src * 2 + 1] : xy[src * 2 + 1] + moveY * dydY;
            if (uv == nullptr)
                continue;
            float* t = uvOut + (g * 6 + i) * 2;
            for (int k = 0; k < 2; ++k) {
                t[k] = uv[src * 2 + k];
                if (moveX != 0.0f)
                    t[k] += moveX * dX[k];
                if (moveY != 0.0f)
                    t[k] += moveY * dY[k];
            }
        }
    }
    return true;
}

bool batch_overlaps(const HeldBatch& b, const WindowBox* boxes, int count) {
    for (int i = 0; i < count; ++i) {
        if (!overlap(b.m_Bounds, boxes[i]))
            continue;
        if (b.m_Boxes.empty())
            return true;  // only its bounds are kept
        for (const WindowBox& held : b.m_Boxes)
            if (overlap(held, boxes[i]))
                return true;
    }
    return false;
}

// Whether two held batches may draw on a pixel in common.
bool batches_overlap(const HeldBatch& a, const HeldBatch& b) {
    if (!overlap(a.m_Bounds, b.m_Bounds))
        return false;
    if (a.m_Boxes.empty())
        return b.m_Boxes.empty() || batch_overlaps(b, &a.m_Bounds, 1);
    return batch_overlaps(b, a.m_Boxes.data(), int(a.m_Boxes.size()));
}

// The draw's pairs (positions or texture coordinates) in index order (or in their own order
// without one) after the batch's: grown once, then written in place.
void append_pairs(std::vector<float>& to, const float* pairs, const int* index, int n) {
    const size_t at = to.size();
    to.resize(at + size_t(n) * 2);
    float* p = to.data() + at;
    if (index == nullptr) {
        std::memcpy(p, pairs, size_t(n) * 2 * sizeof(float));
        return;
    }
    for (int i = 0; i < n; ++i, p += 2) {
        const int v = index[i];
        p[0] = pairs[v * 2], p[1] = pairs[v * 2 + 1];
    }
}

float area_of(const WindowBox& b) { return b.Empty() ? 0.0f : (b.m_X1 - b.m_X0) * (b.m_Y1 - b.m_Y0); }

// Widens `kept` to take in `r` when their union is at most a quarter larger than the two: the
// union is around every pixel either may draw, a little more besides.
bool widen_by(WindowBox& kept, const WindowBox& r) {
    if (kept.Empty() || r.Empty())
        return false;
    const WindowBox u = bounds_of(kept, r);
    if (area_of(u) > 1.25f * (area_of(kept) + area_of(r)))
        return false;
    kept = u;
    return true;
}

// Holds triangles (vertices `index` of the arrays, or the first `n` without one) for the batch
// of their state: the last one of that state, unless a batch after it may draw where they draw.
void hold(const HeldState& state, const float* xy, const float* uv, const float* colour, const int* index, int n,
          const WindowBox* boxes, int boxCount) {
    const int kind = state.m_Kind;
    DrawBatch& all = s_Batch;
    HeldBatch* into = nullptr;
    size_t movedFrom = SIZE_MAX;
    for (size_t j = all.m_Count; j-- > 0;) {
        HeldBatch& b = all.m_Held[j];
        if (same_state(b.m_State, state)) {
            into = &b;
            break;
        }
        if (batch_overlaps(b, boxes, boxCount))
            break;
    }
    if (into == nullptr) {
        // The last batch of this state, when no batch held after it may draw where it draws,
        // moves to the end and the draw joins it there: every pixel still sees its draws in
        // order (the draws it passes share none with it), and one GL draw fewer is made.
        for (size_t j = all.m_Count; j-- > 0;) {
            if (!same_state(all.m_Held[j].m_State, state))
                continue;
            bool free = true;
            for (size_t k = j + 1; k < all.m_Count && free; ++k)
                free = !batches_overlap(all.m_Held[j], all.m_Held[k]);
            if (free) {
                const auto first = all.m_Held.begin() + std::ptrdiff_t(j);
                std::rotate(first, first + 1, all.m_Held.begin() + std::ptrdiff_t(all.m_Count));
                into = &all.m_Held[all.m_Count - 1];
                movedFrom = j;
            }
            break;
        }
    }
    const bool made = into == nullptr;
    if (made) {
        if (all.m_Count == MAX_HELD)
            batch_draw_held();
        if (all.m_Held.size() <= all.m_Count)
            all.m_Held.emplace_back();
        into = &all.m_Held[all.m_Count++];
        into->m_State = state;
        into->m_Bounds = WindowBox{1e30f, 1e30f, -1e30f, -1e30f};
    }
    HeldBatch& b = *into;
    LastHeld& last = s_LastHeld;
    last = LastHeld{};
    last.m_BatchMade = made;
    last.m_BatchMovedFrom = movedFrom;
    last.m_BatchBounds = b.m_Bounds;
    last.m_BatchBoxes = b.m_Boxes.size();
    if (!b.m_Boxes.empty())
        last.m_BatchLastBox = b.m_Boxes.back();
    append_pairs(b.m_Positions, xy, index, n);
    if (kind != KIND_UNI_COLOR)
        append_pairs(b.m_TexCoords, uv, index, n);
    if (kind != KIND_PALETTE) {
        const size_t c = b.m_Colors.size();
        b.m_Colors.resize(c + size_t(n) * 4);
        float* r = b.m_Colors.data() + c;
        for (int i = 0; i < n; ++i, r += 4)
            std::memcpy(r, colour, 4 * sizeof(float));
    }
    b.m_Vertices += n;
    last.m_Valid = true;
    last.m_Batch = size_t(into - all.m_Held.data());
    last.m_First = b.m_Vertices - n, last.m_Count = n;
    last.m_Bounds = WindowBox{1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = 0; i < boxCount; ++i)
        last.m_Bounds = bounds_of(last.m_Bounds, boxes[i]);
    // A batch keeps up to 64 boxes; past that, their bounds alone. A box that adds little area
    // to the last one kept (the next glyph of a line of text, the next quad of a row) widens
    // that one instead, so a batch of many texts still knows where their lines lie.
    const bool boxesKept = b.m_Vertices == n || !b.m_Boxes.empty();
    for (int i = 0; i < boxCount; ++i) {
        const WindowBox& r = boxes[i];
        b.m_Bounds = bounds_of(b.m_Bounds, r);
        if (boxesKept && (b.m_Boxes.empty() || !widen_by(b.m_Boxes.back(), r)))
            b.m_Boxes.push_back(r);
    }
    if (b.m_Boxes.size() > 64)
        b.m_Boxes.clear();
}

// The program of an 8-bit palette kind, or -1.
int palette_program(const HXShader* shader) {
    if (dynamic_cast<const HXShader8Bit*>(shader) != nullptr)
        return HX_PROGRAM_8BIT;
    if (dynamic_cast<const HXShader8Bit_v2*>(shader) != nullptr)
        return HX_PROGRAM_8BIT_V2;
    if (dynamic_cast<const HXShader8Bit_v3*>(shader) != nullptr)
        return HX_PROGRAM_8BIT_V3;
    return -1;
}

// Whether the blend function in force is the one of `blend`: a palette draw's blend is not set
// through gl_utils_set_blend, so it joins blended only when that is the blend in force.
bool blend_function_of(int blend) {
    uint32_t source = 0, destination = 0;
    blend_factors(blend, source, destination);
    const uint32_t* f = tracked_state().m_Function;
    return f[0] == source && f[1] == destination && f[2] == source && f[3] == destination;
}

// What a draw comes to once held: its state, and the triangles it adds in their order, with
// where they draw; or nothing, when the scissor or the viewport clips it to nothing.
struct TakeOutcome {
    HeldState m_State;
    bool m_Dropped = false;
    bool m_Opaque = false, m_Plain = false;  // drawn unblended; drawn plain in its one colour
    float m_Colour[4] = {};
    std::vector<float> m_XY, m_UV;  // no texture coordinates for the plain-colour kind
    std::vector<WindowBox> m_Boxes;
    bool m_Quads = false;  // the boxes are its quads: it draws every pixel inside them
    int Vertices() const { return int(m_XY.size() / 2); }
};

// The triangles of a draw of `state` (its kind, matrix and blend set) as held: its quads cut to
// the scissor in place of it where they can be, the scissor it needs, where it draws.
void work_out_triangles(int primitive, int count, const float* xy, const float* uv, const float* colour,
                        const GLint (&vp)[4], bool scissorOn, const int32_t (&scissor)[4], TakeOutcome& out,
                        const float* texels = nullptr) {
    HeldState& state = out.m_State;
    std::memcpy(out.m_Colour, colour, sizeof out.m_Colour);
    out.m_XY.clear();
    out.m_UV.clear();
    out.m_Boxes.clear();
    out.m_Dropped = false;
    out.m_Quads = false;
    WindowBox clip{float(vp[0]), float(vp[1]), float(vp[0] + vp[2]), float(vp[1] + vp[3])};
    if (scissorOn) {
        std::memcpy(state.m_Scissor, scissor, sizeof state.m_Scissor);
        const int32_t* sc = state.m_Scissor;
        clip = intersect(clip, WindowBox{float(sc[0]), float(sc[1]), float(sc[0] + sc[2]), float(sc[1] + sc[3])});
    }
    // Whether the scissor cuts anything of the draw: one that lies wholly inside needs none.
    bool cut = false;
    const auto inside = [&clip](const WindowBox& b) {
        return b.m_X0 >= clip.m_X0 && b.m_Y0 >= clip.m_Y0 && b.m_X1 <= clip.m_X1 && b.m_Y1 <= clip.m_Y1;
    };
    const float* m = state.m_MVP;
    // A strip of four is the triangles (0, 1, 2) and (2, 1, 3): the same two the strip makes.
    static const int STRIP[6] = {0, 1, 2, 2, 1, 3};
    const int n = primitive == 0 ? 6 : count;
    constexpr int MAX_QUADS = 16;
    int index[MAX_QUADS * 6];
    Quad quads[MAX_QUADS];
    int quadCount = 0;
    bool allQuads = n % 6 == 0 && n / 6 <= MAX_QUADS;
    for (int g = 0; allQuads && g < n / 6; ++g) {
        int v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = index[g * 6 + i] = primitive == 0 ? STRIP[i] : g * 6 + i;
        Quad& q = quads[quadCount++];
        if (!square_quad(m, vp, xy, v, q)) {
            allQuads = false;
            break;
        }
        q.m_Box = intersect(q.m_Whole, clip);
        cut = cut || !inside(q.m_Whole);
    }
    // Where it draws: its quads, or its triangles' boxes (a hair wider, as they may reach a
    // pixel's centre on their edge), or past eight of those their bounds.
    WindowBox boxes[MAX_QUADS];
    int boxCount = 0;
    if (allQuads) {
        for (int i = 0; i < quadCount; ++i)
            boxes[boxCount++] = quads[i].m_Box;
    } else {
        const int step = primitive == 1 && count / 3 <= 8 ? 3 : n;
        for (int first = 0; first < count; first += step) {
            WindowBox b = primitive == 0 ? window_box(m, vp, xy, 0, 4) : window_box(m, vp, xy, first, first + step);
            b = WindowBox{b.m_X0 - 1.0f / 64.0f, b.m_Y0 - 1.0f / 64.0f, b.m_X1 + 1.0f / 64.0f, b.m_Y1 + 1.0f / 64.0f};
            cut = cut || !inside(b);
            boxes[boxCount++] = intersect(b, clip);
        }
    }
    // One the scissor or the viewport clips to nothing draws nothing.
    if (std::all_of(boxes, boxes + boxCount, [](const WindowBox& b) { return b.Empty(); })) {
        out.m_Dropped = true;
        return;
    }
    // Outside the viewport nothing is drawn with or without a scissor.
    state.m_Scissored = scissorOn && cut;
    out.m_Quads = allQuads;
    if (allQuads && state.m_Scissored) {
        // Cut by their corners in place of the scissor, so that they join draws made under
        // other scissors; quads the scissor leaves nothing of are left out.
        Quad kept[MAX_QUADS];
        int keptIndex[MAX_QUADS * 6];
        int keptCount = 0;
        WindowBox keptBoxes[MAX_QUADS];
        for (int g = 0; g < quadCount; ++g) {
            if (quads[g].m_Box.Empty())
                continue;
            kept[keptCount] = quads[g];
            std::memcpy(keptIndex + keptCount * 6, index + g * 6, 6 * sizeof(int));
            keptBoxes[keptCount++] = quads[g].m_Box;
        }
        float cutXY[MAX_QUADS * 12], cutUV[MAX_QUADS * 12];
        if (cut_quads(m, xy, uv, keptIndex, kept, keptCount, cutXY, cutUV, texels)) {
            state.m_Scissored = false;
            out.m_XY.assign(cutXY, cutXY + keptCount * 12);
            if (uv != nullptr)
                out.m_UV.assign(cutUV, cutUV + keptCount * 12);
            out.m_Boxes.assign(keptBoxes, keptBoxes + keptCount);
            return;
        }
    }
    out.m_Boxes.assign(boxes, boxes + boxCount);
    if (allQuads) {
        append_pairs(out.m_XY, xy, index, n);
        if (uv != nullptr)
            append_pairs(out.m_UV, uv, index, n);
    } else if (primitive == 0) {
        append_pairs(out.m_XY, xy, STRIP, n);
        if (uv != nullptr)
            append_pairs(out.m_UV, uv, STRIP, n);
    } else {
        append_pairs(out.m_XY, xy, nullptr, n);
        if (uv != nullptr)
            append_pairs(out.m_UV, uv, nullptr, n);
    }
}

bool contains(const WindowBox& outer, const WindowBox& inner) {
    return inner.m_X0 >= outer.m_X0 && inner.m_Y0 >= outer.m_Y0 && inner.m_X1 <= outer.m_X1 && inner.m_Y1 <= outer.m_Y1;
}

// Holds a draw as batch_take worked it out, under `state`; the draw held just before it is left
// out first when this one is drawn unblended (or opaque) over every pixel that one may draw:
// each of those pixels then comes out as this draw alone. The draw counts take its pixels back.
void hold_taken(const HeldState& state, const TakeOutcome& out, const float* uv, uint64_t pixels, bool opaque,
                bool plain) {
    LastHeld& last = s_LastHeld;
    DrawBatch& all = s_Batch;
    if (last.m_Valid && state.m_Opaque && out.m_Quads && last.m_Batch < all.m_Count &&
        std::any_of(out.m_Boxes.begin(), out.m_Boxes.end(),
                    [&last](const WindowBox& b) { return contains(b, last.m_Bounds); })) {
        HeldBatch& b = all.m_Held[last.m_Batch];
        if (b.m_Vertices == last.m_First + last.m_Count) {
            const size_t first = size_t(last.m_First);
            b.m_Positions.resize(first * 2);
            if (b.m_State.m_Kind != KIND_UNI_COLOR)
                b.m_TexCoords.resize(first * 2);
            if (b.m_State.m_Kind != KIND_PALETTE)
                b.m_Colors.resize(first * 4);
            b.m_Vertices = last.m_First;
            // Where the batch drew before it; boxes dropped at its hold (past 64) stay dropped,
            // the bounds then standing for them.
            b.m_Bounds = last.m_BatchBounds;
            if (b.m_Boxes.size() >= last.m_BatchBoxes) {
                b.m_Boxes.resize(last.m_BatchBoxes);
                if (!b.m_Boxes.empty())
                    b.m_Boxes.back() = last.m_BatchLastBox;
            }
            // And where it stood: a batch begun for it goes, one moved to the end goes back.
            if (last.m_Batch + 1 == all.m_Count) {
                if (last.m_BatchMade && b.m_Vertices == 0) {
                    --all.m_Count;
                } else if (last.m_BatchMovedFrom < last.m_Batch) {
                    const auto held = all.m_Held.begin();
                    std::rotate(held + std::ptrdiff_t(last.m_BatchMovedFrom), held + std::ptrdiff_t(last.m_Batch),
                                held + std::ptrdiff_t(all.m_Count));
                }
            }
            if (last.m_Stats != nullptr && last.m_Stats == s_DrawStats) {
                GLDrawStats& st = *s_DrawStats;
                st.m_Pixels -= last.m_Pixels;
                st.m_OpaquePixels -= last.m_Opaque ? last.m_Pixels : 0;
                st.m_OneColourPixels -= last.m_Plain ? last.m_Pixels : 0;
                ++st.m_CoveredDraws;
            }
        }
    }
    hold(state, out.m_XY.data(), uv, out.m_Colour, nullptr, out.Vertices(), out.m_Boxes.data(),
         int(out.m_Boxes.size()));
    last.m_Stats = s_DrawStats;
    last.m_Pixels = pixels, last.m_Opaque = opaque, last.m_Plain = plain;
}

// A draw of the plain kinds as batch_take worked it out, with every input it depends on: a
// widget makes the same draw frame after frame while nothing about it changes, and then its
// opacity, its one colour and its quads are not worked out again. Kept by shader and vertex
// array, since each widget draws through shaders and arrays of its own; the inputs are compared
// whole, so whatever the addresses belong to now, an answer found is the one working it out
// again would give.
struct TakeMemo {
    int m_Primitive = -1, m_Count = 0, m_Kind = 0, m_Blend = 0;
    uint32_t m_TextureName = 0;
    uint64_t m_TextureStamp = 0;  // DataTexture::GetOpacityStamp, 0 without a texture
    GLint m_Viewport[4] = {};
    bool m_ScissorOn = false;
    int32_t m_Scissor[4] = {};
    float m_Colour[4] = {}, m_MVP[16] = {};
    std::vector<float> m_XY, m_UV;
    TakeOutcome m_Out;
    // The draw's pixels for the draw counts, once asked for (they follow from the same inputs).
    bool m_PixelsKnown = false;
    uint64_t m_Pixels = 0;
};
// By shader and vertex array: a frame draws each part through one shader from its own vertices.
struct TakeKey {
    const HXShader* m_Shader;
    const float* m_Vertices;
    bool operator==(const TakeKey& o) const { return m_Shader == o.m_Shader && m_Vertices == o.m_Vertices; }
};
struct TakeKeyHash {
    size_t operator()(const TakeKey& k) const {
        return std::hash<const void*>()(k.m_Shader) ^ (std::hash<const void*>()(k.m_Vertices) * 31u);
    }
};
// A few a key: a frame's parts go through one shader from one array, a draw for each kind of
// part and each scissor around a hole.
struct TakeMemos {
    std::vector<TakeMemo> m_Kept;
    size_t m_Next = 0;  // the one a new answer replaces once all are in use
};
constexpr size_t TAKE_MEMOS_A_KEY = 8;
std::unordered_map<TakeKey, TakeMemos, TakeKeyHash> s_TakeMemos;
constexpr size_t MAX_TAKE_MEMOS = 4096;  // widgets come and go: past this, all are forgotten

bool same_floats(const std::vector<float>& kept, const float* now, size_t n) {
    return kept.size() == n && (n == 0 || std::memcmp(kept.data(), now, n * sizeof(float)) == 0);
}

// Held for the joined draw when the draw can be; false when it must be drawn on its own.
// With draw counts on, `pixelsOut` gets the draw's pixels (draw_pixels).
bool batch_take(int primitive, int count, HXShader* shader, DataTexture* texture, bool* opaqueOut, bool* plainOut,
                uint64_t* pixelsOut) {
    DrawBatch& all = s_Batch;
    if (!all.m_On || shader == nullptr || shader->m_pVertices == nullptr || shader->m_NumComponents != 2 ||
        shader->m_pColor == nullptr || s_Blend < 0)
        return false;
    if (!(primitive == 0 && count == 4) && !(primitive == 1 && count % 3 == 0))
        return false;
    GLint vp[4] = {};
    const TrackedState& inForce = tracked_state();
    if (shader->m_Kind == KIND_PALETTE) {
        // Its matrix as the shader's own draw makes it, and the palette it reads.
        const int program = palette_program(shader);
        // One made with blending off is drawn with it off.
        const bool blending = glIsEnabled(GL_BLEND) != 0;
        if (program < 0 || texture == nullptr || texture->GetGLName() == 0 || shader->m_pTexCoords == nullptr ||
            (shader->m_pMVP == nullptr && shader->m_pModelMatrix == nullptr) ||
            (blending && !blend_function_of(s_Blend)))
            return false;
        const HXShaderProgram& p = hx_shader_program(program);
        if (p.m_Program == 0 || p.a_Position < 0 || p.a_TexCoord < 0)
            return false;
        static TakeOutcome s_Palette;
        TakeOutcome& out = s_Palette;
        HeldState& state = out.m_State;
        state = HeldState{};
        state.m_Blend = s_Blend;
        if (shader->m_pMVP == nullptr) {
            MthMatrix projection;
            HelixEngine::GetInstance()->GetProjectionMatrix(&projection);
            hx_model_view_projection(projection, shader->m_pModelMatrix, state.m_MVP);
        } else {
            std::memcpy(state.m_MVP, shader->m_pMVP, sizeof state.m_MVP);
        }
        GLint active = 0, bound = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        if (active != GL_TEXTURE0)
            return false;
        glActiveTexture(GL_TEXTURE1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glActiveTexture(GL_TEXTURE0);
        state.m_Kind = KIND_PALETTE;
        state.m_Opaque = !blending;
        state.m_Program = program;
        state.m_Palette = uint32_t(bound);
        state.m_Texture = texture->GetGLName();
        glGetIntegerv(GL_VIEWPORT, vp);
        *opaqueOut = !blending;
        *plainOut = false;
        if (s_DrawStats != nullptr)
            *pixelsOut = draw_pixels(shader, primitive, count);
        const float texels[2] = {texture->GetTexturePixelWidth(), texture->GetTexturePixelHeight()};
        work_out_triangles(primitive, count, shader->m_pVertices, shader->m_pTexCoords, shader->m_pColor, vp,
                           inForce.m_ScissorOn, inForce.m_Scissor, out, texels);
        if (!out.m_Dropped)
            hold_taken(state, out, out.m_UV.data(), *pixelsOut, *opaqueOut, false);
        return true;
    }
    const bool textured = shader->m_Kind == KIND_TEX_COLOR;
    if (shader->m_pMVP == nullptr ||
        (textured ? (texture == nullptr || shader->m_pTexCoords == nullptr || texture->GetGLName() == 0)
                  : (shader->m_Kind != KIND_UNI_COLOR || texture != nullptr)))
        return false;
    glGetIntegerv(GL_VIEWPORT, vp);
    // The kept answer for this shader, when every input is the same as then.
    const size_t floats = size_t(count) * 2;
    const float* uv = textured ? shader->m_pTexCoords : nullptr;
    const uint32_t textureName = textured ? texture->GetGLName() : 0;
    const uint64_t stamp = textured ? texture->GetOpacityStamp() : 0;
    const TakeKey key{shader, shader->m_pVertices};
    if (s_TakeMemos.size() >= MAX_TAKE_MEMOS && s_TakeMemos.find(key) == s_TakeMemos.end())
        s_TakeMemos.clear();
    TakeMemos& memos = s_TakeMemos[key];
    const auto same_inputs = [&](const TakeMemo& memo) {
        return memo.m_Primitive == primitive && memo.m_Count == count && memo.m_Kind == shader->m_Kind &&
               memo.m_Blend == s_Blend && memo.m_TextureName == textureName && memo.m_TextureStamp == stamp &&
               std::memcmp(memo.m_Viewport, vp, sizeof vp) == 0 && memo.m_ScissorOn == inForce.m_ScissorOn &&
               (!inForce.m_ScissorOn || std::memcmp(memo.m_Scissor, inForce.m_Scissor, sizeof memo.m_Scissor) == 0) &&
               std::memcmp(memo.m_Colour, shader->m_pColor, sizeof memo.m_Colour) == 0 &&
               std::memcmp(memo.m_MVP, shader->m_pMVP, sizeof memo.m_MVP) == 0 &&
               same_floats(memo.m_XY, shader->m_pVertices, floats) &&
               (uv == nullptr ? memo.m_UV.empty() : same_floats(memo.m_UV, uv, floats));
    };
    TakeMemo* found = nullptr;
    for (TakeMemo& memo : memos.m_Kept)
        if (same_inputs(memo)) {
            found = &memo;
            break;
        }
    const bool kept = found != nullptr;
    if (!kept) {
        if (memos.m_Kept.size() < TAKE_MEMOS_A_KEY) {
            memos.m_Kept.emplace_back();
            found = &memos.m_Kept.back();
        } else {
            found = &memos.m_Kept[memos.m_Next];
            memos.m_Next = (memos.m_Next + 1) % TAKE_MEMOS_A_KEY;
        }
    }
    TakeMemo& memo = *found;
    TakeOutcome& out = memo.m_Out;
    if (!kept) {
        memo.m_Primitive = primitive, memo.m_Count = count, memo.m_Kind = shader->m_Kind, memo.m_Blend = s_Blend;
        memo.m_TextureName = textureName, memo.m_TextureStamp = stamp;
        std::memcpy(memo.m_Viewport, vp, sizeof vp);
        memo.m_ScissorOn = inForce.m_ScissorOn;
        std::memcpy(memo.m_Scissor, inForce.m_Scissor, sizeof memo.m_Scissor);
        std::memcpy(memo.m_Colour, shader->m_pColor, sizeof memo.m_Colour);
        std::memcpy(memo.m_MVP, shader->m_pMVP, sizeof memo.m_MVP);
        memo.m_XY.assign(shader->m_pVertices, shader->m_pVertices + floats);
        if (uv != nullptr)
            memo.m_UV.assign(uv, uv + floats);
        else
            memo.m_UV.clear();
        memo.m_PixelsKnown = false;
        HeldState& state = out.m_State;
        state = HeldState{};
        state.m_Blend = s_Blend;
        std::memcpy(state.m_MVP, shader->m_pMVP, sizeof state.m_MVP);
        out.m_Opaque = draw_is_opaque(primitive, count, shader, texture);
        float plain[4];
        out.m_Plain = textured && draw_one_colour(count, shader, texture, plain);
        state.m_Kind = textured && !out.m_Plain ? KIND_TEX_COLOR : KIND_UNI_COLOR;
        state.m_Texture = state.m_Kind == KIND_TEX_COLOR ? textureName : 0;
        state.m_Opaque = out.m_Opaque;
        work_out_triangles(primitive, count, shader->m_pVertices, state.m_Kind == KIND_TEX_COLOR ? uv : nullptr,
                           out.m_Plain ? plain : shader->m_pColor, vp, inForce.m_ScissorOn, inForce.m_Scissor, out);
    }
    const bool texturedDraw = out.m_State.m_Kind == KIND_TEX_COLOR;
    const HXShaderProgram& p = hx_shader_program(texturedDraw ? HX_PROGRAM_TEXTURE_VERT_COLOR : HX_PROGRAM_VERT_COLOR);
    if (p.m_Program == 0 || p.a_Position < 0 || p.a_Color < 0 || (texturedDraw && p.a_TexCoord < 0))
        return false;
    // One made with blending off is drawn with it off, whatever its texels.
    const bool blending = glIsEnabled(GL_BLEND) != 0;
    *opaqueOut = out.m_Opaque || !blending;
    *plainOut = out.m_Plain;
    if (s_DrawStats != nullptr) {
        if (!memo.m_PixelsKnown) {
            memo.m_Pixels = draw_pixels(shader, primitive, count);
            memo.m_PixelsKnown = true;
        }
        *pixelsOut = memo.m_Pixels;
    }
    if (out.m_Dropped)
        return true;
    HeldState state = out.m_State;
    state.m_Opaque = state.m_Opaque || !blending;
    hold_taken(state, out, texturedDraw ? out.m_UV.data() : nullptr, *pixelsOut, *opaqueOut, *plainOut);
    return true;
}

}  // namespace

void gl_utils_batch_join(bool on) { s_Batch.m_On = on; }

bool gl_utils_batch_joining() { return s_Batch.m_On; }

void gl_utils_batch_flush() { batch_draw_held(); }

void gl_utils_batch_flush_reading(uint32_t texture) {
    const DrawBatch& all = s_Batch;
    for (size_t i = 0; i < all.m_Count; ++i) {
        const HeldState& b = all.m_Held[i].m_State;
        if (all.m_Held[i].m_Vertices > 0 &&
            (b.m_Texture == texture || (b.m_Kind == KIND_PALETTE && b.m_Palette == texture))) {
            batch_draw_held();
            return;
        }
    }
}

void GLUtilsDrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture) {
    if (shader != nullptr && shader->m_pColor != nullptr && shader->m_pColor[3] <= 0.0f) {
        engine_log("GLUtilsDrawWithShader: Zero alpha draw skipped!");
        return;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || count <= 0)
        return;
    if (!is_es2(engine)) {
        // The fixed-function path needs the shader's data.
        if (shader == nullptr)
            return;
        GLUtilsDrawVertList(shader->m_pVertices, count, shader->m_NumComponents, primitive, shader->m_pColor, texture,
                            shader->m_pTexCoords, shader->m_pModelMatrix, nullptr);
        return;
    }
    if (shader != nullptr && shader->m_NumVerts > 0 && count > shader->m_NumVerts) {
        engine_log("GLUtilsDrawWithShader: %d vertices asked for, the shader holds %d", count, shader->m_NumVerts);
        count = shader->m_NumVerts;
    }
    bool opaque = false, plain = false;
    uint64_t pixels = 0;
    if (s_Batch.m_On && batch_take(primitive, count, shader, texture, &opaque, &plain, &pixels)) {
        if (s_DrawStats != nullptr) {
            s_DrawStats->m_Pixels += pixels;
            s_DrawStats->m_OpaquePixels += opaque ? pixels : 0;
            s_DrawStats->m_OneColourPixels += plain ? pixels : 0;
        }
        return;
    }
    batch_draw_held();
    if (texture != nullptr)
        bind_texture(engine, texture);
    if (shader != nullptr) {
        shader->Draw();
        if (!shader->IsReadyToDraw())
            return;  // nothing of its own to draw from (the shader has said why)
    }
    // Only the widgets' pass sets its blend through gl_utils_set_blend before every draw, so
    // only there is the blend in force known.
    opaque = s_Batch.m_On && draw_is_opaque(primitive, count, shader, texture);
    if (s_DrawStats != nullptr) {
        pixels = draw_pixels(shader, primitive, count);
        const bool unblended = opaque || !glIsEnabled(GL_BLEND);  // or its caller turned blending off
        ++s_DrawStats->m_Draws;
        s_DrawStats->m_Pixels += pixels;
        s_DrawStats->m_OpaqueDraws += unblended ? 1 : 0;
        s_DrawStats->m_OpaquePixels += unblended ? pixels : 0;
    }
    draw_arrays(gl_utils_primitive(primitive), count, opaque);
}

void GLUtilsDrawVertList(const float* vertices, int count, int components, int primitive, const float* color,
                         DataTexture* texture, const float* texCoords, const MthMatrix* model,
                         const MthMatrix* projection) {
    if (color != nullptr && color[3] <= 0.0f) {
        engine_log("GLUtilsDrawVertList: Zero alpha draw skipped!");
        return;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || count <= 0)
        return;
    if (texture != nullptr)
        bind_texture(engine, texture);
    if (!is_es2(engine)) {
        draw_vert_list_es1(vertices, count, components, primitive, color, texture, texCoords, model);
        return;
    }
    HXShader* shader;
    if (texture != nullptr) {
        if (s_SharedTexColor == nullptr)
            s_SharedTexColor = new HXShaderTexColor();
        shader = s_SharedTexColor;
    } else {
        if (s_SharedUniColor == nullptr)
            s_SharedUniColor = new HXShaderUniColor();
        shader = s_SharedUniColor;
    }
    float rgba[4];
    memcpy(rgba, color != nullptr ? color : WHITE, sizeof rgba);
    MthMatrix proj;
    if (projection != nullptr)
        proj = *projection;
    else
        engine->GetProjectionMatrix(&proj);
    float mvp[16];
    hx_model_view_projection(proj, model, mvp);

    shader->m_pVertices = vertices;
    shader->m_NumVerts = count;
    shader->m_NumComponents = components;
    shader->m_pColor = rgba;
    shader->m_pTexCoords = texCoords;
    shader->m_pModelMatrix = nullptr;
    shader->m_pMVP = mvp;
    GLUtilsDrawWithShader(primitive, count, shader, texture);
    // The shared objects must not keep pointers into this call's stack.
    shader->m_pVertices = nullptr;
    shader->m_pColor = nullptr;
    shader->m_pTexCoords = nullptr;
    shader->m_pMVP = nullptr;
}

void gl_utils_set_blend(int blend, const DataTexture* texture) {
    if (blend != HX_BLEND_ADDITIVE && blend != HX_BLEND_PREMULTIPLIED)
        blend = HX_BLEND_ALPHA;
    // Held draws keep the blend they were made under.
    s_Blend = blend;
    uint32_t source = 0, destination = 0;
    blend_factors(blend, source, destination);
    gl_utils_blend_function(source, destination);
    HelixEngine* engine = HelixEngine::GetInstance();
    if (texture == nullptr || engine == nullptr || is_es2(engine))
        return;
    const GLES1Functions* gl1 = gles1_functions();
    if (gl1 == nullptr)
        return;
    GLenum mode = texture->GetPixelFormat() == TEXTURE_FORMAT_ALPHA8 ? GL_REPLACE : GLES1_COMBINE;
    gl1->TexEnvi(GLES1_TEXTURE_ENV, GLES1_TEXTURE_ENV_MODE, static_cast<GLint>(mode));
}

void gl_utils_set_draw_stats(GLDrawStats* stats) { s_DrawStats = stats; }

void gl_utils_set_scissor(const int32_t* box) {
    TrackedState& t = s_State;
    if (box == nullptr) {
        glDisable(GL_SCISSOR_TEST);
        t.m_ScissorOn = false;
        if (!t.m_ScissorKnown) {
            GLint kept[4] = {};
            glGetIntegerv(GL_SCISSOR_BOX, kept);
            for (int i = 0; i < 4; ++i)
                t.m_Scissor[i] = kept[i];
        }
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
        t.m_ScissorOn = true;
        std::memcpy(t.m_Scissor, box, sizeof t.m_Scissor);
    }
    t.m_ScissorKnown = true;
}

bool gl_utils_scissor_in_force(int32_t (&box)[4]) {
    const TrackedState& t = tracked_state();
    std::memcpy(box, t.m_Scissor, sizeof box);
    return t.m_ScissorOn;
}

void gl_utils_blend_function(uint32_t source, uint32_t destination) {
    glBlendFunc(GLenum(source), GLenum(destination));
    TrackedState& t = s_State;
    t.m_Function[0] = t.m_Function[2] = source;
    t.m_Function[1] = t.m_Function[3] = destination;
    t.m_FunctionKnown = true;
}

void gl_utils_forget_state() {
    s_State.m_ScissorKnown = false;
    s_State.m_FunctionKnown = false;
}

void gl_utils_release_shared() {
    gl_utils_forget_state();
    s_TakeMemos.clear();
    delete s_SharedTexColor;
    s_SharedTexColor = nullptr;
    delete s_SharedUniColor;
    s_SharedUniColor = nullptr;
}

void gl_draw_line(const MthVector2& from, const MthVector2& to, const float color[4]) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    const float vertices[6] = {from.x, from.y, 0.0f, to.x, to.y, 0.0f};
    engine->DrawVertList(vertices, 2, 3, 3, color, nullptr, nullptr, nullptr, nullptr);
}

void gl_draw_gradient_quad(const float color[4], float x, float y, float width, float height) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    const float vertices[12] = {x, y, 0.0f, x + width, y, 0.0f, x, y + height, 0.0f, x + width, y + height, 0.0f};
    engine->DrawVertList(vertices, 4, 3, 0, color, nullptr, nullptr, nullptr, nullptr);
}

bool gl_utils_error_check_enabled() {
    static const bool enabled = [] {
        const char* value = getenv("PW_GL_CHECK");
        return value != nullptr && strcmp(value, "1") == 0;
    }();
    return enabled;
}

int gl_utils_check_error() {
    if (!gl_utils_error_check_enabled())
        return 0;
    return static_cast<int>(glGetError());
}
