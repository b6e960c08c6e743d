#pragma once
// The bright parts of a picture.

#include "engine/HXShader.h"

class HXShaderBrightPass : public HXShader {
public:
    HXShaderBrightPass() { m_Kind = 9; }

    void Draw() override;
    // Builds "BrightPass" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // brightness threshold; not owned, read at every Draw
};
