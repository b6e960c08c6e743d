/*
 * Uploads pixels into an OpenGL ES texture, records which blocks of it are opaque or of one
 * colour, and keeps a table of sub-rectangles (regions) with their texture coordinates.
 * CreateGLTexture settles the image size and the share of the texture it fills (m_MaxU, m_MaxV);
 * the region grid, the older XML format and the pixel-size getters all work from these, so they
 * must be known before regions are built. Region tables come from a grid or from an XML document
 * in one of two formats, and each new table replaces the last. The accessors check the index and
 * report it to an optional process-wide observer.
 */
#include "engine/DataTexture.h"

#include <GLES2/gl2.h>
#include <tinyxml.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/ResourceParse.h"

#ifndef GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG
#define GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG 0x8C02
#endif

namespace {

bool gl_has_extension(const char* name) {
    // glGetString gives null when no GL context is current; the extension then counts as absent.
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (list == nullptr || name == nullptr || name[0] == '\0')
        return false;
    size_t length = strlen(name);
    // A bare strstr would also accept a longer name that merely contains this one, so a hit counts
    // only between spaces or the ends of the list. After a false hit the search resumes one
    // character later.
    for (const char* at = strstr(list, name); at != nullptr; at = strstr(at + 1, name)) {
        bool startsWord = at == list || at[-1] == ' ';
        bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// Deletes the texture, first clearing the engine's bound-texture cache if it names it.
void delete_texture(uint32_t& name) {
    if (name == 0)
        return;
    // GL may hand the deleted name out again, and a stale cache entry would then claim that the
    // new texture is already bound.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && engine->GetBoundTexture() == name)
        engine->SetBoundTexture(0);
    GLuint n = name;
    glDeleteTextures(1, &n);
    name = 0;
}

}  // namespace

// Gives 0 for unknown formats and also for PVRTC4, whose 4 bits per pixel are no whole number of
// bytes.
int texture_format_bytes_per_pixel(uint32_t format) {
    switch (format) {
    case TEXTURE_FORMAT_RGBA8888: return 4;
    case TEXTURE_FORMAT_RGBA4444:
    case TEXTURE_FORMAT_RGB565:
    case TEXTURE_FORMAT_RGBA5551: return 2;
    case TEXTURE_FORMAT_ALPHA8: return 1;
    case TEXTURE_FORMAT_RGB888: return 3;
    default: return 0;
    }
}

// Returns false and leaves both outputs untouched for a format that glTexImage2D cannot take here,
// which includes PVRTC4; CreateGLTexture handles that one before calling this.
bool texture_format_gl(uint32_t format, uint32_t* glFormat, uint32_t* glType) {
    switch (format) {
    case TEXTURE_FORMAT_RGBA8888:
        *glFormat = GL_RGBA;
        *glType = GL_UNSIGNED_BYTE;
        return true;
    case TEXTURE_FORMAT_RGBA4444:
        *glFormat = GL_RGBA;
        *glType = GL_UNSIGNED_SHORT_4_4_4_4;
        return true;
    case TEXTURE_FORMAT_RGB565:
        *glFormat = GL_RGB;
        *glType = GL_UNSIGNED_SHORT_5_6_5;
        return true;
    case TEXTURE_FORMAT_RGBA5551:
        *glFormat = GL_RGBA;
        *glType = GL_UNSIGNED_SHORT_5_5_5_1;
        return true;
    case TEXTURE_FORMAT_ALPHA8:
        *glFormat = GL_ALPHA;
        *glType = GL_UNSIGNED_BYTE;
        return true;
    case TEXTURE_FORMAT_RGB888:
        *glFormat = GL_RGB;
        *glType = GL_UNSIGNED_BYTE;
        return true;
    default: return false;
    }
}

DataTexture::DataTexture() { m_Kind = DATA_KIND_TEXTURE; }

// Needs a current GL context if a texture is held, because delete_texture calls into GL.
DataTexture::~DataTexture() {
    delete_texture(m_GLName);
    FreeRegions();
}

// Replaces the texture and its extents. A bad size or unsupported PVRTC is refused before the old
// texture is deleted, so the object stays as it was; if no new name can be generated, the old
// texture is already gone. GL errors during the upload are logged but do not change the result.
bool DataTexture::CreateGLTexture(const void* pixels, uint32_t format, int textureWidth, int textureHeight,
                                  bool makeDefaultRegion, float imageWidth, float imageHeight) {
    // Reading the error here also clears it, so that a fault of earlier GL calls is reported apart
    // from one of this upload.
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
    delete_texture(m_GLName);
    HelixEngine* engine = HelixEngine::GetInstance();
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        engine_log("ERROR: Failed to generate OGL Texture");
        return false;
    }
    // The binding is restored at the end, so the engine's cache stays true without being written.
    // It has to be read after delete_texture: if the old texture was the bound one, the cache now
    // holds 0 and not a dead name.
    GLint previous = 0;
    if (engine != nullptr)
        previous = static_cast<GLint>(engine->GetBoundTexture());
    else
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With repeat wrapping, a sample at the border blends in texels from the opposite side, which
    // is why BlocksRead turns down rectangles that touch it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Rows of RGB or odd-width 16-bit images are not 4-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLsizei w = textureWidth;
    GLsizei h = textureHeight;
    GLenum glFormat = 0, glType = 0;
    if (format == TEXTURE_FORMAT_PVRTC4) {
        // Four bits per texel make w * h / 2 bytes: 256 x 256 takes 32768. The product is formed
        // in 64 bits so that it cannot overflow an int first. Null pixels upload nothing.
        if (pixels != nullptr)
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, w, h, 0,
                                   static_cast<GLsizei>(static_cast<int64_t>(w) * h / 2), pixels);
    } else if (texture_format_gl(format, &glFormat, &glType)) {
        // OpenGL ES 2 wants the internal format to equal the pixel format, hence glFormat twice.
        // Null pixels reserve the storage with undefined contents.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), w, h, 0, glFormat, glType, pixels);
    } else {
        engine_print("broken pixel format!");
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    if (glGetError() != GL_NO_ERROR)
        engine_log("Texture Create GL Error!");

    m_GLName = name;
    m_Format = format;
    BuildOpacity(pixels, format, textureWidth, textureHeight);
    // Deferred extents give the fraction and the image size follows: 0.75 of a 1024-wide texture
    // is 768 pixels. Otherwise the image size is given and the fraction follows: 768 / 1024 is
    // 0.75. Two zero fractions count as not given.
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
    // Must come after the extents are set, since SetRegionGrid computes its cells from them.
    if (makeDefaultRegion)
        SetRegionGrid(1, 1);
    return true;
}

// One counter serves all textures, so two builds do not share a stamp, even across threads.
// Counting starts at 1, which leaves 0 unused. Relaxed order is enough because the number guards
// no other data.
uint64_t DataTexture::NextOpacityStamp() {
    static std::atomic<uint64_t> s_Last{0};
    return s_Last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Cuts the image into squares of OPAQUE_BLOCK texels and stores one opacity bit per square, plus a
// list of the squares that have a single colour. RGBA8888 and RGB888 are scanned; RGB565 has no
// alpha and is marked opaque unscanned, with no colours listed. Other formats, and null pixels,
// leave both tables empty, which the queries answer with false.
void DataTexture::BuildOpacity(const void* pixels, uint32_t format, int width, int height) {
    m_OpacityStamp = NextOpacityStamp();
    m_OpaqueBlocks.clear();
    m_OneColourBlocks.clear();
    const int bytes = format == TEXTURE_FORMAT_RGBA8888 ? 4 : format == TEXTURE_FORMAT_RGB888 ? 3 : 0;
    const bool solid = format == TEXTURE_FORMAT_RGB565 || format == TEXTURE_FORMAT_RGB888;
    if (pixels == nullptr || (bytes == 0 && !solid))
        return;
    // Rounds up so that a partial block at the right or bottom edge still counts: if a block were
    // 16 texels, a width of 100 would give (100 + 15) / 16 = 7 columns.
    const int columns = (width + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK, rows = (height + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
    const size_t count = size_t(columns) * size_t(rows);
    m_OpaqueBlocks.assign((count + 7) / 8, solid ? 0xFF : 0x00);
    m_OpaqueColumns = columns, m_OpaqueRows = rows, m_OpaqueWidth = width, m_OpaqueHeight = height;
    if (bytes == 0)
        return;
    // A block row at a time: a column stays opaque while every alpha seen in it is 255, and
    // one colour while every texel equals its first.
    const auto* p = static_cast<const uint8_t*>(pixels);
    // Packs a texel with its first byte lowest and alpha on top: 10, 20, 30, 255 becomes
    // 0xFF1E140A. RGB888 gets alpha 255 and so passes the opacity test. Rows are taken as tightly
    // packed, matching the unpack alignment of 1 used for the upload.
    const auto texel = [&](int x, int y) {
        const uint8_t* t = p + (size_t(y) * size_t(width) + size_t(x)) * size_t(bytes);
        return uint32_t(t[0]) | uint32_t(t[1]) << 8 | uint32_t(t[2]) << 16 | uint32_t(bytes == 4 ? t[3] : 255) << 24;
    };
    std::vector<uint8_t> blockOpaque(static_cast<size_t>(columns)), blockOne(static_cast<size_t>(columns));
    std::vector<uint32_t> blockColour(static_cast<size_t>(columns));
    for (int by = 0; by < rows; ++by) {
        std::fill(blockOpaque.begin(), blockOpaque.end(), uint8_t(1));
        std::fill(blockOne.begin(), blockOne.end(), uint8_t(1));
        const int y0 = by * OPAQUE_BLOCK, y1 = std::min(height, y0 + OPAQUE_BLOCK);
        // The top left texel of each block is the colour that the others are compared with. Since
        // the last column starts inside the image, this read stays in range.
        for (int bx = 0; bx < columns; ++bx)
            blockColour[size_t(bx)] = texel(bx * OPAQUE_BLOCK, y0);
        for (int y = y0; y < y1; ++y) {
            for (int bx = 0; bx < columns; ++bx) {
                const int x0 = bx * OPAQUE_BLOCK, x1 = std::min(width, x0 + OPAQUE_BLOCK);
                const uint32_t first = blockColour[size_t(bx)];
                uint8_t all = 1, one = 1;
                for (int x = x0; x < x1; ++x) {
                    const uint32_t t = texel(x, y);
                    all &= uint8_t(t >> 24 == 255);
                    one &= uint8_t(t == first);
                }
                // Each texel row can only clear the flags, so one failing row settles the block
                // until the next block row resets them.
                blockOpaque[size_t(bx)] &= all;
                blockOne[size_t(bx)] &= one;
            }
        }
        for (int bx = 0; bx < columns; ++bx) {
            // Blocks are numbered row by row: row 2, column 3 of 7 columns is number 17, stored in
            // byte 2 as bit 1. The loops visit them in rising order, which keeps m_OneColourBlocks
            // sorted for the binary search in IsAreaOneColour.
            const size_t bit = size_t(by) * size_t(columns) + size_t(bx);
            if (blockOpaque[size_t(bx)])
                m_OpaqueBlocks[bit / 8] |= uint8_t(1u << (bit % 8));
            if (blockOne[size_t(bx)])
                m_OneColourBlocks.push_back(OneColourBlock{uint32_t(bit), blockColour[size_t(bx)]});
        }
    }
}

// Turns a texture-coordinate rectangle into the inclusive block range {left, top, right, bottom}
// that linear sampling of it can touch. Corners may come in either order. With width 256, u from
// 0.25 to 0.5 covers texels 63 to 129, which would be blocks 3 to 8 if a block were 16 texels. The
// output is written only on success.
bool DataTexture::BlocksRead(float u0, float v0, float u1, float v1, int (&blocks)[4]) const {
    if (m_OpaqueBlocks.empty())
        return false;
    const float w = float(m_OpaqueWidth), h = float(m_OpaqueHeight);
    // A linear sample reads the texel under it and its neighbours: one texel more each way. A
    // rectangle reaching the border would wrap to the other side, so it is not known.
    const float fx0 = std::floor(std::min(u0, u1) * w) - 1.0f, fx1 = std::ceil(std::max(u0, u1) * w) + 1.0f;
    const float fy0 = std::floor(std::min(v0, v1) * h) - 1.0f, fy1 = std::ceil(std::max(v0, v1) * h) + 1.0f;
    // Written as negated comparisons so that a NaN bound fails as well. Passing them also keeps
    // the int conversions and the block numbers within the table.
    if (!(fx0 >= 0.0f) || !(fy0 >= 0.0f) || !(fx1 < w) || !(fy1 < h))
        return false;
    blocks[0] = int(fx0) / OPAQUE_BLOCK, blocks[2] = int(fx1) / OPAQUE_BLOCK;
    blocks[1] = int(fy0) / OPAQUE_BLOCK, blocks[3] = int(fy1) / OPAQUE_BLOCK;
    return true;
}

// True is a firm answer, while false can also mean unknown: no opacity data, or a rectangle too
// near the border.
bool DataTexture::IsAreaOpaque(float u0, float v0, float u1, float v1) const {
    int b[4];
    if (!BlocksRead(u0, v0, u1, v1, b))
        return false;
    for (int by = b[1]; by <= b[3]; ++by)
        for (int bx = b[0]; bx <= b[2]; ++bx) {
            const size_t bit = size_t(by) * size_t(m_OpaqueColumns) + size_t(bx);
            if (!(m_OpaqueBlocks[bit / 8] & (1u << (bit % 8))))
                return false;
        }
    return true;
}

// Succeeds only if each touched block is in the one-colour list and all of them share the same
// colour. Areas above 4096 blocks are refused to bound the walk, so 64 x 64 blocks still pass. On
// failure rgba is left unwritten.
bool DataTexture::IsAreaOneColour(float u0, float v0, float u1, float v1, uint8_t (&rgba)[4]) const {
    int b[4];
    if (m_OneColourBlocks.empty() || !BlocksRead(u0, v0, u1, v1, b) ||
        int64_t(b[2] - b[0] + 1) * int64_t(b[3] - b[1] + 1) > 4096)
        return false;
    uint32_t colour = 0;
    for (int by = b[1]; by <= b[3]; ++by) {
        // The row's blocks lie one after another in the sorted list.
        const uint32_t first = uint32_t(by) * uint32_t(m_OpaqueColumns) + uint32_t(b[0]);
        auto it = std::lower_bound(m_OneColourBlocks.begin(), m_OneColourBlocks.end(), first,
                                   [](const OneColourBlock& block, uint32_t at) { return block.m_Block < at; });
        // The iterator and bx advance together, so a block absent from the list shows up as a
        // number that does not match.
        for (int bx = b[0]; bx <= b[2]; ++bx, ++it) {
            const uint32_t at = uint32_t(by) * uint32_t(m_OpaqueColumns) + uint32_t(bx);
            if (it == m_OneColourBlocks.end() || it->m_Block != at)
                return false;
            // The first block sets the colour that the rest must equal.
            if (by == b[1] && bx == b[0])
                colour = it->m_Colour;
            else if (it->m_Colour != colour)
                return false;
        }
    }
    // Undoes the packing done in BuildOpacity, lowest byte first.
    for (int c = 0; c < 4; ++c)
        rgba[c] = uint8_t(colour >> (8 * c));
    return true;
}

// Touches neither GL nor m_MaxU and m_MaxV, so the pixel size that the getters derive from the
// image size changes along with it.
void DataTexture::SetFormatAndSize(uint32_t format, float width, float height) {
    m_Format = format;
    m_ImageWidth = width;
    m_ImageHeight = height;
}

// Call this before CreateGLTexture: the next creation that succeeds uses the fractions in place of
// its image size arguments and then clears the flag.
void DataTexture::SetDeferredExtents(float maxU, float maxV) {
    m_MaxU = maxU;
    m_MaxV = maxV;
    m_DeferredExtents = true;
}

// Recovers the full texture width from the image part: 768 / 0.75 is 1024. It is 0 while the
// extents are unknown.
float DataTexture::GetTexturePixelWidth() const { return m_MaxU != 0.0f ? m_ImageWidth / m_MaxU : 0.0f; }

float DataTexture::GetTexturePixelHeight() const { return m_MaxV != 0.0f ? m_ImageHeight / m_MaxV : 0.0f; }

bool DataTexture::IsDoubleResolution() const { return m_Variant == 1 || m_Variant == 3; }

void DataTexture::FreeRegions() {
    free(m_Regions);
    m_Regions = nullptr;
    m_RegionCount = 0;
}

// The old table is dropped even when the new one cannot be made. calloc zeroes the entries, so
// regions that a file fails to supply read as empty rectangles.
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

// Splits the used part of the texture, not its padding, into equal cells numbered row by row. A
// bad or oversized grid returns before the old table is touched.
void DataTexture::SetRegionGrid(int columns, int rows) {
    if (columns < 1 || rows < 1)
        return;
    // Two large ints could overflow when multiplied, so the limit is checked on a 64-bit product.
    int64_t count = static_cast<int64_t>(columns) * rows;
    if (count > MAX_REGION_INFO_COUNT) {
        engine_log("DataTexture: region grid %d x %d is too large for %s", columns, rows, m_FileName);
        return;
    }
    if (!AllocateRegions(static_cast<int>(count)))
        return;
    // For a 1024-wide texture with m_MaxU 0.75, four columns give du = 0.1875 and a cell width of
    // 192 pixels.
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
            // Corners are u, v pairs in the order far left, far right, near left, near right. The
            // parsers below use the same order, and GetRegWidth and GetRegHeight pick fixed
            // elements out of it.
            float corners[8] = {u0, vFar, u1, vFar, u0, vNear, u1, vNear};
            memcpy(reg.m_Corners, corners, sizeof(corners));
            reg.m_SourceWidth = cellWidth;
            reg.m_SourceHeight = cellHeight;
            reg.m_OffsetX = 0.0f;
            reg.m_OffsetY = 0.0f;
        }
    }
}

// Sets the filters on this texture and puts the earlier binding back, asking GL for it instead of
// the engine's cache. Modes outside 0 to 2 leave the matching filter unchanged.
void DataTexture::GenerateMipmaps(int minMode, int magMode) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, m_GLName);
    switch (minMode) {
    case 0: glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR); break;
    case 1: glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST); break;
    case 2:
        // Smaller levels mix texels far apart: nothing is known to be opaque any more.
        ForgetOpacity();
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        break;
    default: break;
    }
    switch (magMode) {
    // GL has no mipmapped magnification filter, so mode 2 falls back to plain linear here.
    case 0:
    case 2: glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR); break;
    case 1: glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST); break;
    default: break;
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

// ---- Region accessors ------------------------------------------------------------------------

namespace {

std::atomic<DataTextureRegionObserver> s_RegionObserver{nullptr};
std::atomic<void*> s_RegionObserverUser{nullptr};

// Runs for each index asked of GetRegion or CheckIndex, before validation, so the observer also
// gets to see bad indexes.
void observe_region(const char* file, int index) {
    const DataTextureRegionObserver observer = s_RegionObserver.load(std::memory_order_acquire);
    if (observer != nullptr)
        observer(s_RegionObserverUser.load(std::memory_order_acquire), file, index);
}

}  // namespace

void data_texture_set_region_observer(DataTextureRegionObserver observer, void* user) {
    // The observer is switched off while the user pointer changes and is stored last. Its release
    // pairs with the acquire in observe_region, so a thread that sees the new observer also sees
    // the user pointer stored before it.
    s_RegionObserver.store(nullptr, std::memory_order_release);
    s_RegionObserverUser.store(user, std::memory_order_release);
    s_RegionObserver.store(observer, std::memory_order_release);
}

// Guards the accessors below. A negative index, or a texture with no regions, is logged with the
// same message as one past the end.
bool DataTexture::CheckIndex(int index, const char* operation) const {
    observe_region(m_FileName, index);
    if (index >= 0 && index < m_RegionCount && m_Regions != nullptr)
        return true;
    engine_log("DataTexture: %s() RegIndex %d too large in %s", operation, index, m_FileName);
    return false;
}

// Unlike the other accessors it says nothing in the log for a bad index. The pointer leads into
// the region table and dies when that is freed or rebuilt.
const DataTextureRegion* DataTexture::GetRegion(int index) const {
    observe_region(m_FileName, index);
    if (index < 0 || index >= m_RegionCount || m_Regions == nullptr)
        return nullptr;
    return &m_Regions[index];
}

// out8 needs room for eight floats; null turns the call into a plain index check.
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
    // Second u minus first u, scaled to pixels: (0.375 - 0.1875) * 1024 is 192. The absolute value
    // keeps mirrored regions positive.
    return fabsf(GetTexturePixelWidth() * (c[2] - c[0]));
}

float DataTexture::GetRegHeight(int index) const {
    if (!CheckIndex(index, "GetRegHeight"))
        return 0.0f;
    const float* c = m_Regions[index].m_Corners;
    // Element 3 is the far v and element 5 the near v, so this is the vertical extent.
    return fabsf(GetTexturePixelHeight() * (c[3] - c[5]));
}

// Returns the width stored when the table was built. For a plist that is the file's own source
// size, which may differ from what GetRegWidth measures between the corners.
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

// ---- Region description files ----------------------------------------------------------------

namespace {

constexpr int PLIST_KEY_CAPACITY = 64;     // 63 characters kept
constexpr int PLIST_FRAME_CAPACITY = 128;  // 127 characters kept
constexpr int PLIST_POINT_CAPACITY = 128;  // 127 characters kept

// Copies at most capacity - 1 bytes of text (null gives "").
void copy_bounded(char* out, size_t capacity, const char* text) {
    // There would be no room even for the terminator, and capacity - 1 would wrap round to a huge
    // length.
    if (capacity == 0)
        return;
    size_t length = text != nullptr ? strnlen(text, capacity - 1) : 0;
    if (length > 0)
        memcpy(out, text, length);
    out[length] = '\0';
}

// atoi without its undefined overflow: the value is clamped to the int range.
int clamped_atoi(const char* text) {
    if (text == nullptr)
        return 0;
    long long value = strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

// Turns a null element or one without text into "", so callers can pass the result on without a
// null check.
const char* element_text(const TiXmlElement* element) {
    const char* text = element != nullptr ? element->GetText() : nullptr;
    return text != nullptr ? text : "";
}

// Collects one frame's numbers before the table size is known. m_HasRect tells listed frames from
// gaps in the numbering.
struct PlistFrame {
    bool m_HasRect = false;
    int m_Rect[4] = {0, 0, 0, 0};
    int m_Offset[2] = {0, 0};
    int m_Source[2] = {0, 0};
};

}  // namespace

// Dropping the braces lets one routine read points, sizes and rectangles: "{{2,3},{64,32}}"
// becomes "2,3,64,32" and yields four values. Returns how many were written; the rest of out keeps
// its contents. An empty piece in the middle counts as 0.
int DataTexture::ParsePlistPoint(const char* text, int* out, int maxValues) {
    if (text == nullptr || out == nullptr || maxValues <= 0)
        return 0;
    char stripped[PLIST_POINT_CAPACITY];
    size_t length = 0;
    for (const char* at = text; *at != '\0' && length < sizeof(stripped) - 1; ++at)
        if (*at != '{' && *at != '}')
            stripped[length++] = *at;
    stripped[length] = '\0';
    // Pieces end at each ","; the empty piece after a final "," is not one.
    int taken = 0;
    const char* piece = stripped;
    while (taken < maxValues && *piece != '\0') {
        out[taken++] = clamped_atoi(piece);
        const char* comma = strchr(piece, ',');
        if (comma == nullptr)
            break;
        piece = comma + 1;
    }
    return taken;
}

bool DataTexture::LoadRegionFile(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return false;
    return ParseRegionDocument(nullptr, 0, false, path);
}

bool DataTexture::LoadRegionData(const char* bytes, size_t size) {
    if (bytes == nullptr || size == 0)
        return false;
    return ParseRegionDocument(bytes, size, true, nullptr);
}

bool DataTexture::ParseRegionDocument(const char* bytes, size_t size, bool fromMemory, const char* path) {
    // Declared out here because bytes points into it until the XML has been parsed.
    std::string fileBytes;
    if (!fromMemory) {
        if (!resource_read_file(path, fileBytes))
            return false;
        bytes = fileBytes.data();
        size = fileBytes.size();
    }
    TiXmlDocument document;
    if (!resource_parse_xml(document, bytes, size))
        return false;
    const TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr) {
        engine_log("XML error: no root found");
        return false;
    }
    // Reached only once a root element exists, so an unreadable or rootless document keeps the old
    // regions. If the steps after this fail, the texture is left with none.
    FreeRegions();
    if (root->ValueStr() == "regionInfo") {
        engine_log("OLD XML FORMAT DETECTED IN %s! PLEASE UPDATE THIS REGION XML!!!!", m_FileName);
        return ParseXMLRegion(root);
    }
    return ParsePlistRegion(root);
}

// Reads the older format, whose coordinates are fractions of the image and not of the whole
// texture. The count in the header sizes the table.
bool DataTexture::ParseXMLRegion(const TiXmlElement* root) {
    FreeRegions();
    if (root == nullptr)
        return false;
    int count = 0;
    if (root->QueryIntAttribute("count", &count) != TIXML_SUCCESS || count <= 0) {
        engine_log("XML error: Region count is zero");
        return false;
    }
    if (count > MAX_REGION_INFO_COUNT) {
        engine_log("XML error: Region count %d is too large in %s", count, m_FileName);
        return false;
    }
    if (!AllocateRegions(count))
        return false;
    float pixelWidth = GetTexturePixelWidth();
    float pixelHeight = GetTexturePixelHeight();
    int read = 0;
    for (const TiXmlElement* region = root->FirstChildElement("region"); region != nullptr;
         region = region->NextSiblingElement("region"), ++read) {
        if (read >= count)
            continue;  // only counted: the table holds the header's count
        // Coordinates that are absent or unreadable stay 0. An unreadable one still uses up its
        // place, so those after it do not shift.
        float p[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        int k = 0;
        for (const TiXmlElement* coord = region->FirstChildElement("coord"); coord != nullptr && k < 8;
             coord = coord->NextSiblingElement("coord"), ++k) {
            double value = 0.0;
            if (coord->QueryDoubleAttribute("value", &value) == TIXML_SUCCESS)
                p[k] = resource_to_float(value);
        }
        // Rescales from image to texture fractions: 0.5 with m_MaxU 0.75 becomes 0.375. The sizes
        // below rely on the scaled values.
        for (int i = 0; i < 8; i += 2) {
            p[i] *= m_MaxU;
            p[i + 1] *= m_MaxV;
        }
        DataTextureRegion& reg = m_Regions[read];
        // The file lists the left edge's two points, then the right edge's.
        float corners[8] = {p[0], p[1], p[4], p[5], p[2], p[3], p[6], p[7]};
        memcpy(reg.m_Corners, corners, sizeof(corners));
        reg.m_SourceWidth = pixelWidth * (p[4] - p[0]);
        reg.m_SourceHeight = pixelHeight * (p[5] - p[3]);
        reg.m_OffsetX = 0.0f;
        reg.m_OffsetY = 0.0f;
    }
    // One region too few passes silently: for a header of 10, 9 is accepted quietly while 8 or 11
    // is logged. The load succeeds in each case.
    if (read < count - 1 || read > count)
        engine_log("Region XML count mismatch in %s (%d in header, %d in data)", m_FileName, count, read);
    return true;
}

// In a plist dict a key element comes before its value, so the loops remember the last key and
// judge the next element by it. The frames and metadata dicts are located first, because the sheet
// size is needed whichever of them the file lists first.
bool DataTexture::ParsePlistRegion(const TiXmlElement* root) {
    FreeRegions();
    if (root == nullptr)
        return false;
    const TiXmlElement* top = root->FirstChildElement("dict");
    const TiXmlElement* frames = nullptr;
    const TiXmlElement* metadata = nullptr;
    char key[PLIST_KEY_CAPACITY] = {};
    for (const TiXmlElement* e = top != nullptr ? top->FirstChildElement() : nullptr; e != nullptr;
         e = e->NextSiblingElement()) {
        if (e->ValueStr() == "key") {
            copy_bounded(key, sizeof(key), element_text(e));
        } else if (e->ValueStr() == "dict") {
            if (strcmp(key, "frames") == 0)
                frames = e;
            else if (strcmp(key, "metadata") == 0)
                metadata = e;
        }
    }

    float W = 0.0f;
    float H = 0.0f;
    if (metadata != nullptr) {
        // The buffer still holds the last key of the outer dict, which must not be taken for one
        // of the metadata's.
        key[0] = '\0';
        for (const TiXmlElement* e = metadata->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
            if (e->ValueStr() == "key") {
                copy_bounded(key, sizeof(key), element_text(e));
            } else if (strcmp(key, "size") == 0) {
                int size[2] = {0, 0};
                if (ParsePlistPoint(element_text(e), size, 2) == 2) {
                    W = static_cast<float>(size[0]);
                    H = static_cast<float>(size[1]);
                }
                key[0] = '\0';
            }
        }
    }
    if (!(W > 0.0f) || !(H > 0.0f)) {
        // No usable sheet size: the texture's own pixel size stands in for it.
        W = GetTexturePixelWidth();
        H = GetTexturePixelHeight();
    }

    // Sized for the highest accepted index, so frames may arrive in any order and can be stored
    // without growing the table.
    std::vector<PlistFrame> table(static_cast<size_t>(MAX_PLIST_FRAME_INDEX) + 1);
    char frameName[PLIST_FRAME_CAPACITY] = {};
    int highest = 0;
    int frameIndex = -1;
    bool ignoredLogged = false;
    for (const TiXmlElement* e = frames != nullptr ? frames->FirstChildElement() : nullptr; e != nullptr;
         e = e->NextSiblingElement()) {
        if (e->ValueStr() == "key") {
            copy_bounded(frameName, sizeof(frameName), element_text(e));
            // The number after the last underscore is the region index: "walk_12.png" gives 12,
            // and "7.png", having no underscore, gives 7.
            const char* underscore = strrchr(frameName, '_');
            frameIndex = clamped_atoi(underscore != nullptr ? underscore + 1 : frameName);
            // Without this limit one stray name could ask for an index outside the table. Only the
            // first such frame is logged, and its dict is skipped through the index of -1.
            if (frameIndex > MAX_PLIST_FRAME_INDEX) {
                if (!ignoredLogged)
                    engine_log("Region XML frame %s has an index above %d in %s; ignored", frameName,
                               MAX_PLIST_FRAME_INDEX, m_FileName);
                ignoredLogged = true;
                frameIndex = -1;
            } else if (frameIndex > highest) {
                highest = frameIndex;
            }
            continue;
        }
        if (e->ValueStr() != "dict" || frameIndex < 0)
            continue;
        PlistFrame& frame = table[static_cast<size_t>(frameIndex)];
        char property[PLIST_KEY_CAPACITY] = {};
        for (const TiXmlElement* p = e->FirstChildElement(); p != nullptr; p = p->NextSiblingElement()) {
            if (p->ValueStr() == "key") {
                copy_bounded(property, sizeof(property), element_text(p));
                continue;
            }
            const char* text = element_text(p);
            // Each property is accepted under two names; other properties are passed over.
            if (strcmp(property, "frame") == 0 || strcmp(property, "textureRect") == 0) {
                // Parsing into a zeroed local means a short text leaves zeros, not numbers from an
                // earlier dict with the same index.
                int rect[4] = {0, 0, 0, 0};
                ParsePlistPoint(text, rect, 4);
                memcpy(frame.m_Rect, rect, sizeof(rect));
                frame.m_HasRect = true;
            } else if (strcmp(property, "offset") == 0 || strcmp(property, "spriteOffset") == 0) {
                ParsePlistPoint(text, frame.m_Offset, 2);
            } else if (strcmp(property, "sourceSize") == 0 || strcmp(property, "spriteSize") == 0) {
                ParsePlistPoint(text, frame.m_Source, 2);
            }
            property[0] = '\0';
        }
        // A dict that follows without a key of its own is ignored.
        frameIndex = -1;
    }

    // The table runs from 0 to the highest index, gaps included: a highest index of 5 makes six
    // regions.
    int count = highest > 0 ? highest + 1 : 0;
    if (count == 0) {
        engine_log("XML error: Region count is zero: %s", frameName);
        return false;
    }
    // The fallback size is 0 when the texture's extents are unknown, and the divisions below would
    // then give infinities or NaN.
    if (!(W > 0.0f) || !(H > 0.0f) || !std::isfinite(W) || !std::isfinite(H)) {
        engine_log("XML error: no sheet size for the regions of %s", m_FileName);
        return false;
    }
    if (!AllocateRegions(count))
        return false;
    for (int i = 0; i < count; ++i) {
        const PlistFrame& frame = table[static_cast<size_t>(i)];
        DataTextureRegion& reg = m_Regions[i];
        if (frame.m_HasRect) {
            float x = static_cast<float>(frame.m_Rect[0]);
            float y = static_cast<float>(frame.m_Rect[1]);
            float w = static_cast<float>(frame.m_Rect[2]);
            float h = static_cast<float>(frame.m_Rect[3]);
            // On a 512 x 256 sheet, the rectangle 64, 32, 128, 64 spans u from 0.125 to 0.375 and
            // v from 0.125 to 0.375, with the far edge y + h listed first. These are fractions of
            // the sheet, so m_MaxU and m_MaxV are not applied.
            float corners[8] = {x / W, (y + h) / H, (x + w) / W, (y + h) / H, x / W, y / H, (x + w) / W, y / H};
            memcpy(reg.m_Corners, corners, sizeof(corners));
            reg.m_SourceWidth = static_cast<float>(frame.m_Source[0]);
            reg.m_SourceHeight = static_cast<float>(frame.m_Source[1]);
            reg.m_OffsetX = static_cast<float>(frame.m_Offset[0]);
            reg.m_OffsetY = static_cast<float>(frame.m_Offset[1]);
        } else {
            // An index that the file does not describe gets the whole sheet, so its size is never
            // zero.
            float corners[8] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
            memcpy(reg.m_Corners, corners, sizeof(corners));
            reg.m_SourceWidth = W;
            reg.m_SourceHeight = H;
            reg.m_OffsetX = 0.0f;
            reg.m_OffsetY = 0.0f;
        }
    }
    return true;
}
