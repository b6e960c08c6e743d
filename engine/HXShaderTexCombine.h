#pragma once
// A picture plus its blurred bright parts (texture unit 1).

#include "engine/HXShader.h"

class HXShaderTexCombine : public HXShader {
public:
    HXShaderTexCombine() { m_Kind = 10; }

    void Draw() override;
    // Builds "BloomCombine" and looks up its locations.
    static void SetupProgram();

    const float* m_pParam = nullptr;  // bloom intensity; not owned, read at every Draw
};
