// The program table, program set-up and the draw steps every shader kind shares.
#include "engine/HXShader.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

namespace {

// Indexed by HXProgramId, so the order must follow the enum. A program added there without a name
// here would compile and leave a null entry.
const char* const PROGRAM_NAMES[HX_PROGRAM_COUNT] = {
    "TextureUniColor",  "TexColorMod",     "TexMonochrome", "UniColor",   "VertColor",
    "TextureVertColor", "BlurX",           "BlurY",         "BrightPass", "BloomCombine",
    "Lightmap",         "LightmapCombine", "8Bit",          "8Bit_v2",    "8Bit_v3",
};

HXShaderProgram s_Programs[HX_PROGRAM_COUNT];
HXShaderProgram s_NoProgram;
// Starts at 1 while a shader object's m_BufferGeneration starts at 0, so the first buffered draw
// of a new object finds a mismatch and takes on the current number.
uint32_t s_ContextGeneration = 1;

}  // namespace

HXShaderProgram& hx_shader_program(int id) {
    if (id < 0 || id >= HX_PROGRAM_COUNT) {
        engine_log("hx_shader_program: no program %d", id);
        // Callers get a writable reference, so the spare entry is cleared on each bad lookup;
        // otherwise it could show what an earlier caller stored in it.
        s_NoProgram = HXShaderProgram{};
        return s_NoProgram;
    }
    HXShaderProgram& p = s_Programs[id];
    // Set on each lookup, so an entry has its name for log lines even before its program is built.
    p.m_pName = PROGRAM_NAMES[id];
    return p;
}

void hx_shader_setup_program(int id) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || id < 0 || id >= HX_PROGRAM_COUNT)
        return;
    HXShaderProgram& p = hx_shader_program(id);
    const char* name = p.m_pName;
    // Clears the locations and the null-uniform report bits of an earlier build. If the build
    // below fails, the entry keeps its name, program 0 and -1 for each location, which the draw
    // steps skip.
    p = HXShaderProgram{};
    p.m_pName = name;
    p.m_Program = engine->CreateShaderProgram(name);
    if (p.m_Program == 0)
        return;
    GLuint program = p.m_Program;
    // A name the program lacks gives -1, so every name can be looked up for every program.
    p.a_Position = glGetAttribLocation(program, "a_Position");
    p.a_TexCoord = glGetAttribLocation(program, "a_TexCoord");
    p.a_Color = glGetAttribLocation(program, "a_Color");
    p.u_ModelViewProjection = glGetUniformLocation(program, "u_ModelViewProjection");
    p.u_Texture = glGetUniformLocation(program, "u_Texture");
    p.u_Color = glGetUniformLocation(program, "u_Color");
    p.u_ColorMod = glGetUniformLocation(program, "u_ColorMod");
    p.u_Saturation = glGetUniformLocation(program, "u_Saturation");
    p.u_Scale = glGetUniformLocation(program, "u_Scale");
    p.u_Threshold = glGetUniformLocation(program, "u_Threshold");
    p.u_BloomTexture = glGetUniformLocation(program, "u_BloomTexture");
    p.u_Intensity = glGetUniformLocation(program, "u_Intensity");
    p.u_Contrast = glGetUniformLocation(program, "u_Contrast");
    p.u_Palette = glGetUniformLocation(program, "u_Palette");
    p.u_LightmapTexture = glGetUniformLocation(program, "u_LightmapTexture");
    p.u_AmbientColor = glGetUniformLocation(program, "u_AmbientColor");
}

void hx_shader_programs_forget() {
    for (int i = 0; i < HX_PROGRAM_COUNT; ++i) {
        s_Programs[i] = HXShaderProgram{};
        s_Programs[i].m_pName = PROGRAM_NAMES[i];
    }
}

void SetupVertColorProgram() { hx_shader_setup_program(HX_PROGRAM_VERT_COLOR); }
void SetupTextureVertColorProgram() { hx_shader_setup_program(HX_PROGRAM_TEXTURE_VERT_COLOR); }
void SetupLightmapCombineProgram() { hx_shader_setup_program(HX_PROGRAM_LIGHTMAP_COMBINE); }

void hx_model_view_projection(const MthMatrix& projection, const MthMatrix* model, float (&out)[16]) {
    // Without a model this copy is already the result; with one, the product overwrites it and the
    // caller's projection stays untouched.
    MthMatrix combined = projection;
    if (model != nullptr)
        MthMatrix_Multiply(combined, *model, projection);
    MthMatrix_ToMatrix44(combined, out);
}

uint32_t hx_gl_context_generation() { return s_ContextGeneration; }
// Raising the number outdates the buffer names of every shader object at once, with no list of
// objects to visit: each compares its own number when it next draws from buffers or deletes them.
void hx_gl_context_changed() { ++s_ContextGeneration; }

namespace {

// Uploads the data to the buffer (made on first use) and points the attribute at it.
void upload_attribute(uint32_t* vbo, int32_t location, const float* data, int components, int verts) {
    if (*vbo == 0) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        *vbo = name;
    }
    glBindBuffer(GL_ARRAY_BUFFER, *vbo);
    // The whole store is replaced on each call, so the vertex count may change between draws. Four
    // vertices of 2 components take 4 * 2 * 4 = 32 bytes.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(static_cast<size_t>(components) * static_cast<size_t>(verts) * sizeof(float)),
                 data, GL_DYNAMIC_DRAW);
    // With a buffer bound, the last argument is an offset into it, here 0, and not an address. The
    // bind above therefore has to come first.
    glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// GL takes `data` as an address only while no array buffer is bound, and reads it when the draw
// call is issued. The caller's array must stay alive until then.
void point_attribute(int32_t location, const float* data, int components) {
    glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, 0, data);
}

}  // namespace

// The result and m_bReadyToDraw say different things: true means there was an engine to work with,
// while readiness also needs positions that were bound. A draw call should depend on
// IsReadyToDraw.
bool HXShader::DrawCommon(const HXShaderProgram& program, bool textured, const char* checkName, bool checkColor,
                          uint32_t* posVBO, uint32_t* texCoordVBO) {
    // Cleared before the early return, so a draw without an engine does not keep the readiness of
    // the previous one.
    m_bReadyToDraw = false;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return false;
    engine->UseShaderProgram(program.m_Program);

    // This check only logs; the draw goes on, and the conditions further down leave out whatever
    // is missing.
    if (checkName != nullptr &&
        (m_pVertices == nullptr || m_NumComponents < 2 || (m_pMVP == nullptr && m_pModelMatrix == nullptr) ||
         (textured && m_pTexCoords == nullptr) || (checkColor && m_pColor == nullptr)))
        engine_log("%s: DATA NULL ERROR!", checkName);

    // Buffer kinds upload m_NumVerts vertices; client arrays are read for the drawn count.
    const bool enoughVerts = posVBO == nullptr || m_NumVerts > 0;
    if (!enoughVerts && HasPositions() && !m_bReportedNoVertices) {
        // Drawn again each frame: once is enough.
        m_bReportedNoVertices = true;
        engine_log("%s: no vertices, draw skipped", checkName != nullptr ? checkName : program.m_pName);
    }
    const bool havePositions = HasPositions() && enoughVerts && program.a_Position >= 0;
    const bool haveTexCoords = textured && m_pTexCoords != nullptr && enoughVerts && program.a_TexCoord >= 0;
    // Holds just the arrays that will get data, besides failed lookups. With a_Position 0,
    // a_TexCoord 1 and null texture coordinates, the list is {0} and the count 1.
    int locations[2];
    int count = 0;
    // A failed location lookup is passed on, so the vertex-array cache reports it.
    if (havePositions || program.a_Position < 0)
        locations[count++] = program.a_Position;
    if (haveTexCoords || (textured && program.a_TexCoord < 0))
        locations[count++] = program.a_TexCoord;
    if (count > 0)
        engine->ActivateVertexArrays(locations, count);
    else
        engine->DisableVertexArrays();

    if (posVBO != nullptr) {
        // Has to run before the uploads: upload_attribute makes a buffer only when the name is 0,
        // and would otherwise bind a number from the old context.
        if (m_BufferGeneration != hx_gl_context_generation()) {
            // Names made in a context that is gone mean nothing in this one.
            *posVBO = 0;
            if (texCoordVBO != nullptr)
                *texCoordVBO = 0;
            m_BufferGeneration = hx_gl_context_generation();
        }
        if (havePositions)
            upload_attribute(posVBO, program.a_Position, m_pVertices, m_NumComponents, m_NumVerts);
        if (haveTexCoords && texCoordVBO != nullptr)
            upload_attribute(texCoordVBO, program.a_TexCoord, m_pTexCoords, 2, m_NumVerts);
    } else {
        // A buffer still bound from another draw would turn the pointers below into offsets into
        // it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        if (havePositions)
            point_attribute(program.a_Position, m_pVertices, m_NumComponents);
        if (haveTexCoords)
            point_attribute(program.a_TexCoord, m_pTexCoords, 2);
    }

    if (program.u_ModelViewProjection >= 0) {
        if (m_pMVP != nullptr) {
            // ES 2 requires GL_FALSE for the transpose flag, so the matrix must already be
            // column-major.
            glUniformMatrix4fv(program.u_ModelViewProjection, 1, GL_FALSE, m_pMVP);
        } else {
            MthMatrix projection;
            engine->GetProjectionMatrix(&projection);
            // Without a model matrix (already reported by the data check) the projection
            // stands alone.
            float mvp[16];
            hx_model_view_projection(projection, m_pModelMatrix, mvp);
            glUniformMatrix4fv(program.u_ModelViewProjection, 1, GL_FALSE, mvp);
        }
    }
    // Missing texture coordinates do not prevent readiness; only positions count.
    m_bReadyToDraw = havePositions;
    return true;
}

void HXShader::DeleteBuffers(uint32_t* posVBO, uint32_t* texCoordVBO) {
    // After a context change the same numbers may belong to other buffers, so they are then zeroed
    // without a delete call. Zeroing also makes a second call harmless.
    bool sameContext = m_BufferGeneration == hx_gl_context_generation();
    uint32_t* names[2] = {posVBO, texCoordVBO};
    for (uint32_t* name : names) {
        if (name == nullptr || *name == 0)
            continue;
        if (sameContext) {
            GLuint n = *name;
            glDeleteBuffers(1, &n);
        }
        *name = 0;
    }
}

namespace {

void report_null_uniform(const HXShaderProgram& program, const char* kindName, const char* uniformName) {
    static const char* const NULLABLE[] = {"u_Color",     "u_ColorMod",  "u_Saturation", "u_Scale",
                                           "u_Threshold", "u_Intensity", "u_Contrast"};
    // A listed name gets the bit of its position: u_Scale, at index 3, has bit value 8. All other
    // names share bit 31, so one line covers them together; a name needing its own line belongs in
    // the list.
    uint32_t bit = 1u << 31;  // any other name
    for (size_t i = 0; i < sizeof NULLABLE / sizeof NULLABLE[0]; ++i) {
        if (strcmp(NULLABLE[i], uniformName) == 0)
            bit = 1u << i;
    }
    if ((program.m_NullUniformsReported & bit) != 0)
        return;
    program.m_NullUniformsReported |= bit;
    engine_log("%s: %s pointer is null, uniform skipped", kindName, uniformName);
}

}  // namespace

void HXShader::SetColorUniform(const HXShaderProgram& program, int32_t location, const float* rgba,
                               const char* kindName, const char* uniformName) {
    // Tested before the pointer, so a null value for a uniform the program lacks is not reported.
    // When a null is skipped, the uniform keeps the value last set in that program.
    if (location < 0)
        return;
    if (rgba == nullptr) {
        report_null_uniform(program, kindName, uniformName);
        return;
    }
    // Writes to the program current in GL, so DrawCommon must have run for this program first.
    glUniform4fv(location, 1, rgba);
}

void HXShader::SetFloatUniform(const HXShaderProgram& program, int32_t location, const float* value,
                               const char* kindName, const char* uniformName) {
    if (location < 0)
        return;
    if (value == nullptr) {
        report_null_uniform(program, kindName, uniformName);
        return;
    }
    glUniform1f(location, *value);
}

// `unit` is a plain index such as 0 or 1, not GL_TEXTURE0 plus an index.
void HXShader::SetSampler(int32_t location, int unit) {
    if (location >= 0)
        glUniform1i(location, unit);
}
