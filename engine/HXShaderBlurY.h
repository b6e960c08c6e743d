#pragma once
// Vertical blur.

#include "engine/HXShader.h"

class HXShaderBlurY : public HXShader {
public:
    HXShaderBlurY() { m_Kind = 8; }

    void Draw() override;
    // Builds "BlurY" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // one texel's height in texture coordinates; not owned, read at every Draw
};
