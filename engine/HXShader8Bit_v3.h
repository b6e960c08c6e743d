#pragma once
// The palette lookup of HXShader8Bit with the third program variant, through buffers this
// object keeps.

#include "engine/HXShader.h"

class HXShader8Bit_v3 : public HXShader {
public:
    HXShader8Bit_v3() { m_Kind = -1; }
    ~HXShader8Bit_v3() override { DeleteBuffers(&m_PosVBO, &m_TexCoordVBO); }

    void Draw() override;
    // Builds "8Bit_v3" unless it exists already.
    static void SetupProgram();

    uint32_t m_PosVBO = 0;  // 0 until the first Draw
    uint32_t m_TexCoordVBO = 0;
};
