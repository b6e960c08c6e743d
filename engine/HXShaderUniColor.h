#pragma once
// One colour (untextured widgets, lines); positions go through a buffer this object keeps.

#include "engine/HXShader.h"

class HXShaderUniColor : public HXShader {
public:
    HXShaderUniColor() { m_Kind = 3; }
    ~HXShaderUniColor() override { DeleteBuffers(&m_PosVBO, nullptr); }

    void Draw() override;
    // Builds "UniColor" and looks up its locations.
    static void SetupProgram();

    uint32_t m_PosVBO = 0;  // 0 until the first Draw
};
