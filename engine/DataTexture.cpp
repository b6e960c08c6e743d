#include "engine/DataTexture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

#ifndef GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG
#define GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG 0x8C02
#endif

namespace {

bool gl_has_extension(const char* name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (list == nullptr || name == nullptr || name[0] == '\0')
        return false;
    size_t length = strlen(name);
    for (const char* at = strstr(list, name); at != nullptr; at = strstr(at + 1, name)) {
        bool startsWord = at == list || at[-1] == ' ';
        bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

}  // namespace

int texture_format_bytes_per_pixel(uint32_t format) {
    switch (format) {
    case TEXTURE_FORMAT_RGBA8888:
        return 4;
    case TEXTURE_FORMAT_RGBA4444:
    case TEXTURE_FORMAT_RGB565:
    case TEXTURE_FORMAT_RGBA5551:
        return 2;
    case TEXTURE_FORMAT_ALPHA8:
        return 1;
    case TEXTURE_FORMAT_RGB888:
        return 3;
    default:
        return 0;
    }
}

DataTexture::DataTexture() { m_Kind = DATA_KIND_TEXTURE; }

DataTexture::~DataTexture() {
    if (m_GLName != 0) {
        HelixEngine* engine = HelixEngine::GetInstance();
        if (engine != nullptr && engine->GetBoundTexture() == m_GLName)
            engine->SetBoundTexture(0);
        GLuint name = m_GLName;
        glDeleteTextures(1, &name);
        m_GLName = 0;
    }
    FreeRegions();
}

bool DataTexture::CreateGLTexture(const void* pixels, uint32_t format, int textureWidth, int textureHeight,
                                  bool makeDefaultRegion, float imageWidth, float imageHeight) {
    if (glGetError() != GL_NO_ERROR)
        engine_log("Before Texture Create GL Error!");
    if (textureWidth <= 0 || textureHeight <= 0) {
        engine_log("DataTexture: bad texture size %d x %d in %s", textureWidth, textureHeight, m_FileName);
        return false;
    }
    if (format == TEXTURE_FORMAT_PVRTC4 && !gl_has_extension("GL_IMG_texture_compression_pvrtc")) {
        engine_log("DataTexture: PVRTC textures are not supported by this GL (%s)", m_FileName);
        return false;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_GLName != 0) {
        if (engine != nullptr && engine->GetBoundTexture() == m_GLName)
            engine->SetBoundTexture(0);
        GLuint old = m_GLName;
        glDeleteTextures(1, &old);
        m_GLName = 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        engine_log("ERROR: Failed to generate OGL Texture");
        return false;
    }
    GLint previous = 0;
    if (engine != nullptr)
        previous = static_cast<GLint>(engine->GetBoundTexture());
    else
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Rows of RGB or odd-width 16-bit images are not 4-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLsizei w = textureWidth;
    GLsizei h = textureHeight;
    switch (format) {
    case TEXTURE_FORMAT_RGBA8888:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        break;
    case TEXTURE_FORMAT_RGBA4444:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, pixels);
        break;
    case TEXTURE_FORMAT_RGB565:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
        break;
    case TEXTURE_FORMAT_RGBA5551:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, pixels);
        break;
    case TEXTURE_FORMAT_ALPHA8:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, w, h, 0, GL_ALPHA, GL_UNSIGNED_BYTE, pixels);
        break;
    case TEXTURE_FORMAT_PVRTC4:
        if (pixels != nullptr)
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, w, h, 0,
                                   static_cast<GLsizei>(static_cast<int64_t>(w) * h / 2), pixels);
        break;
    case TEXTURE_FORMAT_RGB888:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
        break;
    default:
        engine_print("broken pixel format!\n");
        break;
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    if (glGetError() != GL_NO_ERROR)
        engine_log("Texture Create GL Error!");

    m_GLName = name;
    m_Format = format;
    if (m_DeferredExtents && (m_MaxU != 0.0f || m_MaxV != 0.0f)) {
        m_ImageWidth = m_MaxU * static_cast<float>(textureWidth);
        m_ImageHeight = m_MaxV * static_cast<float>(textureHeight);
    } else {
        m_ImageWidth = imageWidth;
        m_ImageHeight = imageHeight;
        m_MaxU = imageWidth / static_cast<float>(textureWidth);
        m_MaxV = imageHeight / static_cast<float>(textureHeight);
    }
    // The deferred extents are used once; a later re-creation takes its own arguments.
    m_DeferredExtents = false;
    if (makeDefaultRegion)
        SetRegionGrid(1, 1);
    return true;
}

void DataTexture::SetFormatAndSize(uint32_t format, float width, float height) {
    m_Format = format;
    m_ImageWidth = width;
    m_ImageHeight = height;
}

void DataTexture::SetDeferredExtents(float maxU, float maxV) {
    m_MaxU = maxU;
    m_MaxV = maxV;
    m_DeferredExtents = true;
}

float DataTexture::GetTexturePixelWidth() const { return m_MaxU != 0.0f ? m_ImageWidth / m_MaxU : 0.0f; }

float DataTexture::GetTexturePixelHeight() const { return m_MaxV != 0.0f ? m_ImageHeight / m_MaxV : 0.0f; }

bool DataTexture::IsDoubleResolution() const { return m_Variant == 1 || m_Variant == 3; }

void DataTexture::FreeRegions() {
    free(m_Regions);
    m_Regions = nullptr;
    m_RegionCount = 0;
}

bool DataTexture::AllocateRegions(int count) {
    FreeRegions();
    if (count <= 0)
        return false;
    m_Regions = static_cast<DataTextureRegion*>(calloc(static_cast<size_t>(count), sizeof(DataTextureRegion)));
    if (m_Regions == nullptr) {
        engine_log("DataTexture: cannot allocate %d regions for %s", count, m_FileName);
        return false;
    }
    m_RegionCount = count;
    return true;
}

void DataTexture::SetRegionGrid(int columns, int rows) {
    if (columns < 1 || rows < 1)
        return;
    int64_t count = static_cast<int64_t>(columns) * rows;
    if (count > kMaxRegionInfoCount) {
        engine_log("DataTexture: region grid %d x %d is too large for %s", columns, rows, m_FileName);
        return;
    }
    if (!AllocateRegions(static_cast<int>(count)))
        return;
    float du = m_MaxU / static_cast<float>(columns);
    float dv = m_MaxV / static_cast<float>(rows);
    float cellWidth = du * GetTexturePixelWidth();
    float cellHeight = dv * GetTexturePixelHeight();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            DataTextureRegion& reg = m_Regions[r * columns + c];
            float u0 = du * static_cast<float>(c);
            float u1 = du * static_cast<float>(c + 1);
            float vNear = dv * static_cast<float>(r);
            float vFar = dv * static_cast<float>(r + 1);
            float corners[8] = {u0, vFar, u1, vFar, u0, vNear, u1, vNear};
            memcpy(reg.m_Corners, corners, sizeof(corners));
            reg.m_SourceWidth = cellWidth;
            reg.m_SourceHeight = cellHeight;
            reg.m_OffsetX = 0.0f;
            reg.m_OffsetY = 0.0f;
        }
    }
}

void DataTexture::GenerateMipmaps(int minMode, int magMode) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, m_GLName);
    switch (minMode) {
    case 0:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        break;
    case 1:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        break;
    case 2:
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        break;
    default:
        break;
    }
    switch (magMode) {
    case 0:
    case 2:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        break;
    case 1:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        break;
    default:
        break;
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

// ---- Region accessors ------------------------------------------------------------------------

bool DataTexture::CheckIndex(int index, const char* operation) const {
    if (index >= 0 && index < m_RegionCount && m_Regions != nullptr)
        return true;
    engine_log("DataTexture: %s() RegIndex %d too large in %s", operation, index, m_FileName);
    return false;
}

const DataTextureRegion* DataTexture::GetRegion(int index) const {
    if (index < 0 || index >= m_RegionCount || m_Regions == nullptr)
        return nullptr;
    return &m_Regions[index];
}

bool DataTexture::GetTexCoordsForReg(float* out8, int index) const {
    if (!CheckIndex(index, "GetTexCoordsForReg"))
        return false;
    if (out8 != nullptr)
        memcpy(out8, m_Regions[index].m_Corners, sizeof(m_Regions[index].m_Corners));
    return true;
}

bool DataTexture::GetTexOffsetForReg(float* out2, int index) const {
    if (!CheckIndex(index, "GetTexOffsetForReg"))
        return false;
    if (out2 != nullptr) {
        out2[0] = m_Regions[index].m_OffsetX;
        out2[1] = m_Regions[index].m_OffsetY;
    }
    return true;
}

float DataTexture::GetRegWidth(int index) const {
    if (!CheckIndex(index, "GetRegWidth"))
        return 0.0f;
    const float* c = m_Regions[index].m_Corners;
    return fabsf(GetTexturePixelWidth() * (c[2] - c[0]));
}

float DataTexture::GetRegHeight(int index) const {
    if (!CheckIndex(index, "GetRegHeight"))
        return 0.0f;
    const float* c = m_Regions[index].m_Corners;
    return fabsf(GetTexturePixelHeight() * (c[3] - c[5]));
}

float DataTexture::GetRegSourceWidth(int index) const {
    if (!CheckIndex(index, "GetRegSourceWidth"))
        return 0.0f;
    return m_Regions[index].m_SourceWidth;
}

float DataTexture::GetRegSourceHeight(int index) const {
    if (!CheckIndex(index, "GetRegSourceHeight"))
        return 0.0f;
    return m_Regions[index].m_SourceHeight;
}
