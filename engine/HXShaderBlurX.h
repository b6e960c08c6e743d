#pragma once
// Horizontal blur.

#include "engine/HXShader.h"

class HXShaderBlurX : public HXShader {
public:
    HXShaderBlurX() { m_Kind = 7; }

    void Draw() override;
    // Builds "BlurX" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // one texel's width in texture coordinates; not owned, read at every Draw
};
