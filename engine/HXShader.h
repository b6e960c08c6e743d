// The base of every ES 2 draw: a shader object points at the caller's vertex data,
// matrices and colour and, in Draw, makes its program current and binds those inputs.
// The caller issues the draw call.
#pragma once

#include "engine/Mth.h"

class HXShader {
public:
    HXShader() = default;
    virtual ~HXShader() = default;
    HXShader(const HXShader&) = delete;
    HXShader& operator=(const HXShader&) = delete;

    // Makes the program current and binds the inputs; issues no draw call.
    virtual void Draw() = 0;

    // Takes each data pointer and count this object lacks from `other` (null changes nothing).
    void CopyUnsetFrom(const HXShader* other) {
        if (other == nullptr)
            return;
        if (m_pVertices == nullptr)
            m_pVertices = other->m_pVertices;
        if (m_NumComponents <= 0 && other->m_NumComponents > 0)
            m_NumComponents = other->m_NumComponents;
        if (m_NumVerts <= 0 && other->m_NumVerts > 0)
            m_NumVerts = other->m_NumVerts;
        if (m_pTexCoords == nullptr)
            m_pTexCoords = other->m_pTexCoords;
        if (m_pModelMatrix == nullptr)
            m_pModelMatrix = other->m_pModelMatrix;
        if (m_pColor == nullptr)
            m_pColor = other->m_pColor;
        if (m_pMVP == nullptr)
            m_pMVP = other->m_pMVP;
    }

    int m_Kind = 0;
    const float* m_pVertices = nullptr;      // m_NumComponents floats per vertex; not owned
    int m_NumComponents = 0;
    const float* m_pTexCoords = nullptr;     // 2 floats per vertex; not owned
    const MthMatrix* m_pModelMatrix = nullptr;
    const float* m_pColor = nullptr;         // R, G, B, A
    const float* m_pMVP = nullptr;           // 4x4 column-major; when set, the model matrix is ignored
    int m_NumVerts = 0;
};
