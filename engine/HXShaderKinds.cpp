// Draw and program set-up of each shader kind.
#include <GLES2/gl2.h>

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

namespace {

// The palette programs are built once; the others whenever their set-up runs.
void setup_once(int id) {
    // OpenGL ES never gives out 0 as a program name, so 0 here means "not built". A call tries
    // again as long as m_Program stays 0; once it is set, further calls do nothing.
    if (hx_shader_program(id).m_Program == 0)
        hx_shader_setup_program(id);
}

}  // namespace

// The id given here has to be the one that Draw of the same class looks up; with a different id,
// Draw would read the record of another program.
void HXShaderTexColor::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_TEXTURE_UNI_COLOR); }
void HXShaderTexColorMod::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_TEX_COLOR_MOD); }
void HXShaderUniColor::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_UNI_COLOR); }
void HXShaderTexMonochrome::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_TEX_MONOCHROME); }
void HXShaderBlurX::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_BLUR_X); }
void HXShaderBlurY::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_BLUR_Y); }
void HXShaderBrightPass::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_BRIGHT_PASS); }
void HXShaderTexCombine::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_BLOOM_COMBINE); }
void HXShaderLightmap::SetupProgram() { hx_shader_setup_program(HX_PROGRAM_LIGHTMAP); }
void HXShader8Bit::SetupProgram() { setup_once(HX_PROGRAM_8BIT); }
void HXShader8Bit_v2::SetupProgram() { setup_once(HX_PROGRAM_8BIT_V2); }
void HXShader8Bit_v3::SetupProgram() { setup_once(HX_PROGRAM_8BIT_V3); }

void HXShaderTexColor::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_TEXTURE_UNI_COLOR);
    // This comes before the uniforms, because glUniform calls act on the program in use; on false,
    // Draw leaves without setting them. The buffer ids go in by address so that they can be
    // created on the first Draw and then kept in the object.
    if (!DrawCommon(p, true, "HXShaderTexColor", true, &m_PosVBO, &m_TexCoordVBO))
        return;
    // A sampler uniform holds the number of a texture unit, not a texture name.
    SetSampler(p.u_Texture, 0);
    // Without a colour the program keeps the colour it was last given.
    if (m_pColor != nullptr && p.u_Color >= 0)
        glUniform4fv(p.u_Color, 1, m_pColor);
}

void HXShaderTexColorMod::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_TEX_COLOR_MOD);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    SetColorUniform(p, p.u_Color, m_pColor, "HXShaderTexColorMod", "u_Color");
    // Both pointers lead to four floats but fill different uniforms: m_pColor the tint, m_pParam
    // the colour the result is pulled towards.
    SetColorUniform(p, p.u_ColorMod, m_pParam, "HXShaderTexColorMod", "u_ColorMod");
}

void HXShaderUniColor::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_UNI_COLOR);
    // No texture is read, hence the false and the null in place of a coordinate buffer.
    if (!DrawCommon(p, false, "HXShaderUniColor", true, &m_PosVBO, nullptr))
        return;
    // Null must not reach glUniform4fv, which reads four floats, and a location below 0 means the
    // program has no such uniform. With a null colour the value set by an earlier Draw stays in
    // effect.
    if (m_pColor != nullptr && p.u_Color >= 0)
        glUniform4fv(p.u_Color, 1, m_pColor);
}

void HXShaderTexMonochrome::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_TEX_MONOCHROME);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    SetFloatUniform(p, p.u_Saturation, m_pParam, "HXShaderTexMonochrome", "u_Saturation");
}

void HXShaderBlurX::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_BLUR_X);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    // The step between neighbouring columns: for a picture 256 texels wide the value is 1/256,
    // about 0.0039.
    SetFloatUniform(p, p.u_Scale, m_pParam, "HXShaderBlurX", "u_Scale");
}

void HXShaderBlurY::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_BLUR_Y);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    // The uniform has the same name as in the horizontal blur but sits in another program, so the
    // two values do not disturb each other. For a picture 128 texels high it is 1/128, about
    // 0.0078.
    SetFloatUniform(p, p.u_Scale, m_pParam, "HXShaderBlurY", "u_Scale");
}

void HXShaderBrightPass::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_BRIGHT_PASS);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    SetFloatUniform(p, p.u_Threshold, m_pParam, "HXShaderBrightPass", "u_Threshold");
}

void HXShaderTexCombine::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_BLOOM_COMBINE);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    // The two samplers need different units: with the same unit in both, the picture would be
    // added to itself instead of to its blurred bright parts.
    SetSampler(p.u_BloomTexture, 1);
    SetFloatUniform(p, p.u_Intensity, m_pParam, "HXShaderTexCombine", "u_Intensity");
}

void HXShaderLightmap::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_LIGHTMAP);
    if (!DrawCommon(p, true, nullptr, false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    SetColorUniform(p, p.u_Color, m_pColor, "HXShaderLightmap", "u_Color");
    SetFloatUniform(p, p.u_Contrast, m_pParam, "HXShaderLightmap", "u_Contrast");
}

void HXShader8Bit::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_8BIT);
    if (!DrawCommon(p, true, "HXShader8Bit", false, &m_PosVBO, &m_TexCoordVBO))
        return;
    SetSampler(p.u_Texture, 0);
    // The value read through unit 0 picks one of the 256 colours on unit 1; with the units
    // swapped, palette entries would be taken for indexes.
    SetSampler(p.u_Palette, 1);
}

void HXShader8Bit_v2::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_8BIT_V2);
    // Null for both buffers: this variant keeps none, so its class has nothing to delete.
    if (!DrawCommon(p, true, "HXShader8Bit_v2", false, nullptr, nullptr))
        return;
    SetSampler(p.u_Texture, 0);
    SetSampler(p.u_Palette, 1);
}

void HXShader8Bit_v3::Draw() {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_8BIT_V3);
    // These buffers belong to this object alone; nothing is shared with an HXShader8Bit, though
    // the members have the same names.
    if (!DrawCommon(p, true, "HXShader8Bit_v3", false, &m_PosVBO, &m_TexCoordVBO))
        return;
    SetSampler(p.u_Texture, 0);
    SetSampler(p.u_Palette, 1);
}
