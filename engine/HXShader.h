#pragma once
// The base of every ES 2 draw: a shader object points at the caller's vertex data,
// matrices and colour and, in Draw, makes its program current and binds those inputs.
// The caller issues the draw call.
//
// Each kind belongs to one GL program, built once per GL context from the resources
// "shaders/<Program>.vshader" and ".fshader"; the program table below keeps each program's
// name and the locations of its attributes and uniforms.

#include <cstdint>

#include "engine/Mth.h"

// The fifteen programs, in the order the view builds the first twelve.
enum HXProgramId : int {
    HX_PROGRAM_TEXTURE_UNI_COLOR = 0,  // "TextureUniColor"
    HX_PROGRAM_TEX_COLOR_MOD,          // "TexColorMod"
    HX_PROGRAM_TEX_MONOCHROME,         // "TexMonochrome"
    HX_PROGRAM_UNI_COLOR,              // "UniColor"
    HX_PROGRAM_VERT_COLOR,             // "VertColor"
    HX_PROGRAM_TEXTURE_VERT_COLOR,     // "TextureVertColor"
    HX_PROGRAM_BLUR_X,                 // "BlurX"
    HX_PROGRAM_BLUR_Y,                 // "BlurY"
    HX_PROGRAM_BRIGHT_PASS,            // "BrightPass"
    HX_PROGRAM_BLOOM_COMBINE,          // "BloomCombine"
    HX_PROGRAM_LIGHTMAP,               // "Lightmap"
    HX_PROGRAM_LIGHTMAP_COMBINE,       // "LightmapCombine"
    HX_PROGRAM_8BIT,                   // "8Bit"
    HX_PROGRAM_8BIT_V2,                // "8Bit_v2"
    HX_PROGRAM_8BIT_V3,                // "8Bit_v3"
    HX_PROGRAM_COUNT
};

// A program's GL name (0 until built) and its locations (-1 when the program lacks the name).
struct HXShaderProgram {
    const char* m_pName = "";
    uint32_t m_Program = 0;
    int32_t a_Position = -1;
    int32_t a_TexCoord = -1;
    int32_t a_Color = -1;
    int32_t u_ModelViewProjection = -1;
    int32_t u_Texture = -1;
    int32_t u_Color = -1;
    int32_t u_ColorMod = -1;
    int32_t u_Saturation = -1;
    int32_t u_Scale = -1;
    int32_t u_Threshold = -1;
    int32_t u_BloomTexture = -1;
    int32_t u_Intensity = -1;
    int32_t u_Contrast = -1;
    int32_t u_Palette = -1;
    int32_t u_LightmapTexture = -1;
    int32_t u_AmbientColor = -1;
    // Uniforms of this program already reported as skipped for a null pointer: a caller that
    // leaves one unset does so every frame, so the line comes once.
    mutable uint32_t m_NullUniformsReported = 0;
};

// The program table entry of `id` (a bad id gives an empty entry that is never built).
HXShaderProgram& hx_shader_program(int id);
// Builds the program through the engine (HelixEngine::CreateShaderProgram) and looks up
// its locations. Without an engine nothing happens.
void hx_shader_setup_program(int id);
// Forgets every program name: called when the GL context they belonged to goes away.
void hx_shader_programs_forget();

// The three programs no shader kind draws with.
void SetupVertColorProgram();
void SetupTextureVertColorProgram();
void SetupLightmapCombineProgram();

// The model transform followed by the projection (no model: the projection alone), as a
// column-major 4x4 for u_ModelViewProjection.
void hx_model_view_projection(const MthMatrix& projection, const MthMatrix* model, float (&out)[16]);

// Counts GL contexts: GL objects made in one context are never deleted in another.
uint32_t hx_gl_context_generation();
void hx_gl_context_changed();

class HXShader {
public:
    HXShader() = default;
    virtual ~HXShader() = default;
    HXShader(const HXShader&) = delete;
    HXShader& operator=(const HXShader&) = delete;

    // Makes the program current and binds the inputs; issues no draw call.
    virtual void Draw() = 0;

    // Takes each data pointer and count this object lacks from `other` (null changes nothing).
    void CopyUnsetFrom(const HXShader* other) {
        if (other == nullptr)
            return;
        if (m_pVertices == nullptr)
            m_pVertices = other->m_pVertices;
        if (m_NumComponents <= 0 && other->m_NumComponents > 0)
            m_NumComponents = other->m_NumComponents;
        if (m_NumVerts <= 0 && other->m_NumVerts > 0)
            m_NumVerts = other->m_NumVerts;
        if (m_pTexCoords == nullptr)
            m_pTexCoords = other->m_pTexCoords;
        if (m_pModelMatrix == nullptr)
            m_pModelMatrix = other->m_pModelMatrix;
        if (m_pColor == nullptr)
            m_pColor = other->m_pColor;
        if (m_pMVP == nullptr)
            m_pMVP = other->m_pMVP;
    }

    // Positions to draw with: a vertex pointer and 1 to 4 components per vertex.
    bool HasPositions() const { return m_pVertices != nullptr && m_NumComponents >= 1 && m_NumComponents <= 4; }
    // True when the last Draw bound this object's own positions, so a draw call may follow.
    bool IsReadyToDraw() const { return m_bReadyToDraw; }

    int m_Kind = 0;
    const float* m_pVertices = nullptr;  // m_NumComponents floats per vertex; not owned
    int m_NumComponents = 0;
    const float* m_pTexCoords = nullptr;  // 2 floats per vertex; not owned
    const MthMatrix* m_pModelMatrix = nullptr;
    const float* m_pColor = nullptr;  // R, G, B, A
    const float* m_pMVP = nullptr;    // 4x4 column-major; when set, the model matrix is ignored
    int m_NumVerts = 0;

protected:
    // The steps every kind shares: program current, the data check (when `checkName` is
    // given), the attribute arrays, positions, texture coordinates (when `textured`) and the
    // matrix. Buffer-object kinds pass their buffer names; client-array kinds pass null.
    // An array whose data is missing stays disabled, so nothing reads through a null pointer
    // or through the arrays of an earlier draw; a buffer kind without a vertex count has
    // nothing to upload and is skipped (one line per object). False when there is no engine to draw with.
    bool DrawCommon(const HXShaderProgram& program, bool textured, const char* checkName, bool checkColor,
                    uint32_t* posVBO, uint32_t* texCoordVBO);
    // Deletes buffers made by this object in the current GL context; zeroes the names.
    void DeleteBuffers(uint32_t* posVBO, uint32_t* texCoordVBO);
    // Uniform helpers that skip a null pointer, with a line naming the kind and uniform the
    // first time for this program and uniform.
    static void SetColorUniform(const HXShaderProgram& program, int32_t location, const float* rgba,
                                const char* kindName, const char* uniformName);
    static void SetFloatUniform(const HXShaderProgram& program, int32_t location, const float* value,
                                const char* kindName, const char* uniformName);
    static void SetSampler(int32_t location, int unit);

    uint32_t m_BufferGeneration = 0;  // GL context in which this object's buffers were made
    bool m_bReadyToDraw = false;
    bool m_bReportedNoVertices = false;
};
