#pragma once
// The game view's 8-bit index image (alpha texture, unit 0) turned into colour through a
// 256 x 1 RGBA palette (unit 1); positions and texture coordinates go through buffers this
// object keeps.

#include "engine/HXShader.h"

class HXShader8Bit : public HXShader {
public:
    HXShader8Bit() { m_Kind = -1; }
    ~HXShader8Bit() override { DeleteBuffers(&m_PosVBO, &m_TexCoordVBO); }

    void Draw() override;
    // Builds "8Bit" unless it exists already.
    static void SetupProgram();

    uint32_t m_PosVBO = 0;  // 0 until the first Draw
    uint32_t m_TexCoordVBO = 0;
};
