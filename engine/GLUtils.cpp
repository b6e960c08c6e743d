// Draw utilities over the shader kinds (ES 2) or the fixed-function pipeline (ES 1).
#include "engine/GLUtils.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/GLES1.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngine.h"

namespace {

HXShaderTexColor* s_SharedTexColor = nullptr;
HXShaderUniColor* s_SharedUniColor = nullptr;

const float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};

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
    if (texture != nullptr)
        bind_texture(engine, texture);
    if (shader != nullptr) {
        if (shader->m_NumVerts > 0 && count > shader->m_NumVerts) {
            engine_log("GLUtilsDrawWithShader: %d vertices asked for, the shader holds %d", count, shader->m_NumVerts);
            count = shader->m_NumVerts;
        }
        shader->Draw();
        if (!shader->IsReadyToDraw())
            return;  // nothing of its own to draw from (the shader has said why)
    }
    glDrawArrays(gl_utils_primitive(primitive), 0, count);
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
    switch (blend) {
    case HX_BLEND_ADDITIVE: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    case HX_BLEND_PREMULTIPLIED: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    default: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    if (texture == nullptr || engine == nullptr || is_es2(engine))
        return;
    const GLES1Functions* gl1 = gles1_functions();
    if (gl1 == nullptr)
        return;
    GLenum mode = texture->GetPixelFormat() == TEXTURE_FORMAT_ALPHA8 ? GL_REPLACE : GLES1_COMBINE;
    gl1->TexEnvi(GLES1_TEXTURE_ENV, GLES1_TEXTURE_ENV_MODE, static_cast<GLint>(mode));
}

void gl_utils_release_shared() {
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
