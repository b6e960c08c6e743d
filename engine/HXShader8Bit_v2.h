#pragma once
// The palette lookup of HXShader8Bit with the second program variant, reading the caller's
// arrays directly.

#include "engine/HXShader.h"

class HXShader8Bit_v2 : public HXShader {
public:
    HXShader8Bit_v2() { m_Kind = -1; }

    void Draw() override;
    // Builds "8Bit_v2" unless it exists already.
    static void SetupProgram();
};
