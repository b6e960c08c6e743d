#pragma once
// A FakeEngine that records every draw and scissor call instead of drawing, for tests of
// what the GUI draws: primitive, count, texture, colour, the blend and the scissor in force,
// the first vertices and texture coordinates, the model matrix, a shader's own 4x4 matrix and
// (light map) the shader's parameter. The projection it hands out can be set, and it can play
// a pointer device whose position the test sets.

#include <cstring>
#include <vector>

#include "engine/HXShader.h"
#include "engine/HXShaderLightmap.h"
#include "platform/IPhoneDeviceUtils.h"
#include "tests/support/FakeEngine.h"

struct DrawRecord {
    static constexpr int MAX_VERTICES = 8;

    bool m_WithShader = false;  // DrawWithShader; else DrawVertList
    int m_ShaderKind = 0;
    int m_Primitive = 0;
    int m_Count = 0;
    int m_Components = 0;
    DataTexture* m_Texture = nullptr;
    bool m_HasColor = false;
    float m_Color[4] = {};
    int m_Blend = -1;  // the last SetDrawBlend before the draw, -1 for none
    const DataTexture* m_BlendTexture = nullptr;
    int m_VertexCount = 0;  // vertices copied below (at most MAX_VERTICES)
    float m_Vertices[MAX_VERTICES * 4] = {};
    bool m_HasUVs = false;
    float m_UVs[MAX_VERTICES * 2] = {};
    bool m_HasModel = false;
    MthMatrix m_Model;
    bool m_HasProjection = false;
    MthMatrix m_Projection;
    bool m_HasParam = false;
    float m_Param = 0.0f;
    bool m_HasMVP = false;  // the shader's own matrix (column-major), which replaces the model
    float m_MVP[16] = {};
    bool m_Scissored = false;  // the scissor rectangle in force at the draw
    int m_Scissor[4] = {};

    // Vertex i, component c (0 for a vertex or component not copied).
    float Vertex(int i, int c) const {
        return i < m_VertexCount && c < m_Components ? m_Vertices[i * m_Components + c] : 0.0f;
    }
    float U(int i) const { return i < m_VertexCount ? m_UVs[i * 2] : 0.0f; }
    float V(int i) const { return i < m_VertexCount ? m_UVs[i * 2 + 1] : 0.0f; }
};

struct ScissorRecord {
    bool m_Clear = false;
    int m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
};

class RecordingEngine : public FakeEngine {
public:
    explicit RecordingEngine(const HelixEngineConfig* config = nullptr) : FakeEngine(config) {
        MthMatrix_Identity(m_ProjectionMatrix);
    }

    std::vector<DrawRecord> m_Draws;
    std::vector<ScissorRecord> m_Scissors;
    int m_Blend = -1;
    const DataTexture* m_BlendTexture = nullptr;
    DataTexture* m_PostProcess[2] = {};
    MthMatrix m_ProjectionMatrix;
    ScissorRecord m_ScissorInForce{true, 0, 0, 0, 0};
    bool m_PointerDevice = false;  // a mouse drives the GUI: touch 0 follows the pointer

    std::vector<int> m_CursorShapes;  // every shape the HUD asked for, in order

    // Pictures go to the photo library as the platform engine's do; off, they are refused.
    bool m_PhotoLibrary = false;
    bool SaveImageToPhotos(const void* pixels, int length, int width, int height) override {
        return m_PhotoLibrary && IPhoneDeviceUtils::SaveImageToPhotos(pixels, length, width, height);
    }

    bool HasPointerDevice() override { return m_PointerDevice; }
    void SetCursorShape(int cursorId) override { m_CursorShapes.push_back(cursorId); }
    void SetPointerPosition(const MthVector2& position) override { m_PointerPosition = position; }

    void Clear() {
        m_Draws.clear();
        m_Scissors.clear();
    }

    void SetDrawBlend(int blend, const DataTexture* texture) override {
        m_Blend = blend;
        m_BlendTexture = texture;
    }

    void DrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture) override {
        DrawRecord r = Begin(primitive, count, texture);
        r.m_WithShader = true;
        if (shader != nullptr) {
            r.m_ShaderKind = shader->m_Kind;
            int verts = shader->m_NumVerts > 0 && shader->m_NumVerts < count ? shader->m_NumVerts : count;
            Copy(r, shader->m_pVertices, verts, shader->m_NumComponents, shader->m_pTexCoords);
            CopyColor(r, shader->m_pColor);
            if (shader->m_pModelMatrix != nullptr) {
                r.m_HasModel = true;
                r.m_Model = *shader->m_pModelMatrix;
            }
            if (shader->m_pMVP != nullptr) {
                r.m_HasMVP = true;
                memcpy(r.m_MVP, shader->m_pMVP, sizeof r.m_MVP);
            }
            if (shader->m_Kind == 11) {
                const float* param = static_cast<HXShaderLightmap*>(shader)->m_pParam;
                r.m_HasParam = param != nullptr;
                r.m_Param = param != nullptr ? *param : 0.0f;
            }
        }
        m_Draws.push_back(r);
    }

    void DrawVertList(const float* vertices, int count, int components, int primitive, const float* color,
                      DataTexture* texture, const float* texCoords, const MthMatrix* model,
                      const MthMatrix* projection) override {
        DrawRecord r = Begin(primitive, count, texture);
        Copy(r, vertices, count, components, texCoords);
        CopyColor(r, color);
        if (model != nullptr) {
            r.m_HasModel = true;
            r.m_Model = *model;
        }
        if (projection != nullptr) {
            r.m_HasProjection = true;
            r.m_Projection = *projection;
        }
        m_Draws.push_back(r);
    }

    void SetScissorRect(int x, int y, int width, int height) override {
        m_ScissorInForce = ScissorRecord{false, x, y, width, height};
        m_Scissors.push_back(m_ScissorInForce);
    }
    void ClearScissorRect() override {
        m_ScissorInForce = ScissorRecord{true, 0, 0, 0, 0};
        m_Scissors.push_back(m_ScissorInForce);
    }
    void GetProjectionMatrix(MthMatrix* out) override {
        if (out != nullptr)
            *out = m_ProjectionMatrix;
    }
    DataTexture* GetPostProcessTexture(int index) override {
        return index >= 0 && index < 2 ? m_PostProcess[index] : nullptr;
    }

private:
    DrawRecord Begin(int primitive, int count, DataTexture* texture) const {
        DrawRecord r;
        r.m_Primitive = primitive;
        r.m_Count = count;
        r.m_Texture = texture;
        r.m_Blend = m_Blend;
        r.m_BlendTexture = m_BlendTexture;
        r.m_Scissored = !m_ScissorInForce.m_Clear;
        r.m_Scissor[0] = m_ScissorInForce.m_X;
        r.m_Scissor[1] = m_ScissorInForce.m_Y;
        r.m_Scissor[2] = m_ScissorInForce.m_Width;
        r.m_Scissor[3] = m_ScissorInForce.m_Height;
        return r;
    }
    static void Copy(DrawRecord& r, const float* vertices, int count, int components, const float* uvs) {
        if (vertices == nullptr || components < 1 || components > 4 || count <= 0)
            return;
        r.m_Components = components;
        r.m_VertexCount = count < DrawRecord::MAX_VERTICES ? count : DrawRecord::MAX_VERTICES;
        memcpy(r.m_Vertices, vertices, sizeof(float) * static_cast<size_t>(r.m_VertexCount * components));
        if (uvs != nullptr) {
            r.m_HasUVs = true;
            memcpy(r.m_UVs, uvs, sizeof(float) * static_cast<size_t>(r.m_VertexCount * 2));
        }
    }
    static void CopyColor(DrawRecord& r, const float* color) {
        if (color == nullptr)
            return;
        r.m_HasColor = true;
        memcpy(r.m_Color, color, sizeof r.m_Color);
    }
};
