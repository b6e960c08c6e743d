#pragma once
// A tinted texture pulled towards a modulation colour.

#include "engine/HXShader.h"

class HXShaderTexColorMod : public HXShader {
public:
    HXShaderTexColorMod() { m_Kind = 2; }

    void Draw() override;
    // Builds "TexColorMod" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // RGBA colour modulation (4 floats); not owned, read at every Draw
};
