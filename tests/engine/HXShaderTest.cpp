// Shader objects without GL: kind numbers and the data hand-over between shaders.
#include <gtest/gtest.h>

#include <memory>

#include "engine/HXShader8Bit.h"
#include "engine/HXShader8Bit_v2.h"
#include "engine/HXShader8Bit_v3.h"
#include "engine/HXShaderBlurX.h"
#include "engine/HXShaderBlurY.h"
#include "engine/HXShaderBrightPass.h"
#include "engine/HXShaderLightmap.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderTexColorMod.h"
#include "engine/HXShaderTexCombine.h"
#include "engine/HXShaderTexMonochrome.h"
#include "engine/HXShaderUniColor.h"

TEST(HXShaderKinds, KindNumbers) {
    struct Case {
        std::unique_ptr<HXShader> shader;
        int kind;
    };
    // The three 8-bit shaders share -1, so code that picks by kind cannot tell them apart.
    Case cases[] = {
        {std::make_unique<HXShaderTexColor>(), 1},   {std::make_unique<HXShaderTexColorMod>(), 2},
        {std::make_unique<HXShaderUniColor>(), 3},   {std::make_unique<HXShaderTexMonochrome>(), 6},
        {std::make_unique<HXShaderBlurX>(), 7},      {std::make_unique<HXShaderBlurY>(), 8},
        {std::make_unique<HXShaderBrightPass>(), 9}, {std::make_unique<HXShaderTexCombine>(), 10},
        {std::make_unique<HXShaderLightmap>(), 11},  {std::make_unique<HXShader8Bit>(), -1},
        {std::make_unique<HXShader8Bit_v2>(), -1},   {std::make_unique<HXShader8Bit_v3>(), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shader->m_Kind, c.kind);
        // New shaders must start with null and 0, because CopyUnsetFrom takes exactly those values
        // as unset.
        EXPECT_EQ(c.shader->m_pVertices, nullptr);
        EXPECT_EQ(c.shader->m_NumVerts, 0);
    }
}

TEST(HXShaderKinds, CopyUnsetFromKeepsWhatIsSet) {
    // Both arrays hold the same zeros; the checks below compare addresses, not contents.
    const float a[4] = {}, b[4] = {};
    MthMatrix model;
    HXShaderTexColor old;
    old.m_pVertices = a;
    old.m_NumComponents = 3;
    old.m_NumVerts = 4;
    old.m_pTexCoords = a;
    old.m_pModelMatrix = &model;
    old.m_pColor = a;
    HXShaderUniColor fresh;
    fresh.m_pColor = b;
    fresh.m_NumVerts = 6;
    // Fields are filled one at a time: the component count goes from 0 to 3, while the vertex
    // count of 6 is kept although the source has 4.
    fresh.CopyUnsetFrom(&old);
    EXPECT_EQ(fresh.m_pVertices, a);
    EXPECT_EQ(fresh.m_NumComponents, 3);
    EXPECT_EQ(fresh.m_NumVerts, 6);  // its own count stays
    EXPECT_EQ(fresh.m_pColor, b);
    EXPECT_EQ(fresh.m_pModelMatrix, &model);
    // Unset on both sides, so it stays null, and the draw code still has to supply it.
    EXPECT_EQ(fresh.m_pMVP, nullptr);
    fresh.CopyUnsetFrom(nullptr);
    EXPECT_EQ(fresh.m_pVertices, a);
    // The kind belongs to the shader's own type and is not replaced by the source's 1.
    EXPECT_EQ(fresh.m_Kind, 3);
}
