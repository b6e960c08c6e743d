#pragma once
// A texture tinted by one colour (sprites, textured widgets); positions and texture
// coordinates go through buffers this object keeps.

#include "engine/HXShader.h"

class HXShaderTexColor : public HXShader {
public:
    HXShaderTexColor() { m_Kind = 1; }
    ~HXShaderTexColor() override { DeleteBuffers(&m_PosVBO, &m_TexCoordVBO); }

    void Draw() override;
    // Builds "TextureUniColor" and looks up its locations.
    static void SetupProgram();

    uint32_t m_PosVBO = 0;  // 0 until the first Draw
    uint32_t m_TexCoordVBO = 0;
};
