#pragma once
// Light sprites drawn into the light map.

#include "engine/HXShader.h"

class HXShaderLightmap : public HXShader {
public:
    HXShaderLightmap() { m_Kind = 11; }

    void Draw() override;
    // Builds "Lightmap" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // contrast; not owned, read at every Draw
};
