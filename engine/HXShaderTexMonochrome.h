#pragma once
// The saturation effect.

#include "engine/HXShader.h"

class HXShaderTexMonochrome : public HXShader {
public:
    HXShaderTexMonochrome() { m_Kind = 6; }

    void Draw() override;
    // Builds "TexMonochrome" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // saturation, 0 grey to 1 unchanged; not owned, read at every Draw
};
