#pragma once
// The texture resource: one GL ES 2 texture object, the bookkeeping that lets an image of any
// size live in a power-of-two texture, and the region table (the sub-rectangles that sprites,
// widgets and fonts draw).
//
// Regions come from an even grid over the image (SetRegionGrid) or from a region description
// file beside the texture (LoadRegionFile). Texture coordinates run 0..1 over the whole
// texture; v = 0 is the first stored row, the top row of the image.
//
// GL work (CreateGLTexture, GenerateMipmaps, the destructor) runs on the frame thread; the
// decoders and LoadRegionFile may also run on the loader thread while the load state hands
// the texture over (see DataBase.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/DataBase.h"

class TiXmlElement;

enum DataTextureFormat : uint32_t {
    TEXTURE_FORMAT_NONE = 0,
    TEXTURE_FORMAT_RGBA8888 = 1,  // GL_RGBA, GL_UNSIGNED_BYTE
    TEXTURE_FORMAT_RGBA4444 = 2,  // GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4
    TEXTURE_FORMAT_RGB565 = 3,    // GL_RGB, GL_UNSIGNED_SHORT_5_6_5
    TEXTURE_FORMAT_RGBA5551 = 4,  // GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1
    TEXTURE_FORMAT_ALPHA8 = 5,    // GL_ALPHA, GL_UNSIGNED_BYTE
    TEXTURE_FORMAT_PVRTC4 = 6,    // compressed 4 bits per pixel, width * height / 2 bytes
    TEXTURE_FORMAT_RGB888 = 7,    // GL_RGB, GL_UNSIGNED_BYTE
};

// Bytes per pixel of an uncompressed format code; 0 for none, PVRTC and unknown codes.
int texture_format_bytes_per_pixel(uint32_t format);
// The GL pixel format and type of an uncompressed format code; false (outputs unchanged) for
// none, PVRTC and unknown codes.
bool texture_format_gl(uint32_t format, uint32_t* glFormat, uint32_t* glType);

// One region: four corners (u, v) in the order left-far, right-far, left-near, right-near
// (near = smaller v), the untrimmed source size in pixels and the trim offset in pixels.
struct DataTextureRegion {
    float m_Corners[8];
    float m_SourceWidth;
    float m_SourceHeight;
    float m_OffsetX;
    float m_OffsetY;
};
static_assert(sizeof(DataTextureRegion) == 12 * sizeof(float), "a region is twelve floats");

class DataTexture : public DataBase {
public:
    // Region-info files announce their count; anything above this is refused as too large.
    static constexpr int MAX_REGION_INFO_COUNT = 65536;
    // Property-list frame indices above this are ignored (logged).
    static constexpr int MAX_PLIST_FRAME_INDEX = 1023;

    DataTexture();
    ~DataTexture() override;

    // Creates (or re-creates) the GL texture of textureWidth x textureHeight and uploads the
    // pixels (null: storage only), which must hold the whole texture in the given format.
    // The image size is the given one, unless SetDeferredExtents ran before, in which case
    // the stored extents give it. makeDefaultRegion: one region covering the image.
    // False when no texture could be made (logged); a PVRTC upload without the GL extension
    // is refused with a log line.
    bool CreateGLTexture(const void* pixels, uint32_t format, int textureWidth, int textureHeight,
                         bool makeDefaultRegion, float imageWidth, float imageHeight);
    // Stores the format and the image size without touching GL (upload deferred).
    void SetFormatAndSize(uint32_t format, float width, float height);
    // The image's share of the texture (image size / texture size) for a deferred upload: the
    // next CreateGLTexture derives the image size from it once.
    void SetDeferredExtents(float maxU, float maxV);
    // The requested format, set by the loader before decoding (0: the image's own).
    void SetPixelFormat(uint32_t format) { m_Format = format; }

    // An even grid of columns x rows regions over the image; nothing unless both are >= 1.
    void SetRegionGrid(int columns, int rows);
    // minMode 0 linear, 1 nearest, 2 mipmaps (linear-mipmap-linear); magMode 0 and 2 linear,
    // 1 nearest; other values leave that filter.
    void GenerateMipmaps(int minMode, int magMode);

    // Region accessors: a valid index is 0 <= index < GetRegionCount(); any other logs the
    // out-of-range line and gives false or 0 (the output is left unchanged).
    bool GetTexCoordsForReg(float* out8, int index) const;
    bool GetTexOffsetForReg(float* out2, int index) const;
    float GetRegWidth(int index) const;
    float GetRegHeight(int index) const;
    float GetRegSourceWidth(int index) const;
    float GetRegSourceHeight(int index) const;
    // Null for an index out of range (no message).
    const DataTextureRegion* GetRegion(int index) const;

    // Whether every texel a linear sample inside the rectangle (texture coordinates over the
    // whole texture, either corner first) can read is fully opaque. Known only for textures
    // uploaded whole from RGBA or RGB pixels and not since changed or mipmapped; false
    // otherwise. The HUD leaves out what such pixels cover.
    bool IsAreaOpaque(float u0, float v0, float u1, float v1) const;
    // Whether every texel a linear sample inside the rectangle can read is one and the same
    // colour, and which (red, green, blue, alpha bytes). Known as IsAreaOpaque is, for areas of
    // up to 4096 blocks.
    bool IsAreaOneColour(float u0, float v0, float u1, float v1, uint8_t (&rgba)[4]) const;
    // Pixels written by other means than CreateGLTexture: nothing is known to be opaque.
    void ForgetOpacity() {
        m_OpaqueBlocks.clear();
        m_OneColourBlocks.clear();
        m_OpacityStamp = NextOpacityStamp();
    }
    // Changes whenever what the two questions above answer may change, and is never the same
    // for two textures: answers kept for a stamp hold while it stays.
    uint64_t GetOpacityStamp() const { return m_OpacityStamp; }

    int GetRegionCount() const { return m_RegionCount; }
    uint32_t GetGLName() const { return m_GLName; }
    uint32_t GetPixelFormat() const { return m_Format; }
    uint32_t GetFormat() const { return m_Format; }
    float GetImageWidth() const { return m_ImageWidth; }
    float GetImageHeight() const { return m_ImageHeight; }
    // The image's share of the texture (max U and max V), not pixels.
    float GetTextureWidth() const { return m_MaxU; }
    float GetTextureHeight() const { return m_MaxV; }
    // The texture's size in pixels (image size / share); 0 while unknown.
    float GetTexturePixelWidth() const;
    float GetTexturePixelHeight() const;
    // True for the "@2x" and "@2x~tablet" variants.
    bool IsDoubleResolution() const;

    // Reads a region description file (region-info or property-list XML) into the region
    // table. An unreadable or unparsable file changes nothing, silently. True when the
    // table was replaced by at least one region.
    bool LoadRegionFile(const char* path);
    // The same from bytes in memory (the file reader and the fuzz target use it).
    bool LoadRegionData(const char* bytes, size_t size);
    // Reads the region-info format below its root into the table.
    bool ParseXMLRegion(const TiXmlElement* root);
    // Reads the property-list format below its root into the table.
    bool ParsePlistRegion(const TiXmlElement* root);
    // Removes "{" and "}", splits the rest (at most 127 characters) at "," and converts up to
    // maxValues pieces with atoi into out; returns the number taken.
    static int ParsePlistPoint(const char* text, int* out, int maxValues);

private:
    void FreeRegions();
    // Replaces the table by `count` zeroed records; false (table empty) when out of memory.
    bool AllocateRegions(int count);
    bool CheckIndex(int index, const char* operation) const;
    bool ParseRegionDocument(const char* bytes, size_t size, bool fromMemory, const char* path);

    uint32_t m_GLName = 0;
    uint32_t m_Format = TEXTURE_FORMAT_NONE;
    float m_ImageWidth = 0.0f;
    float m_ImageHeight = 0.0f;
    float m_MaxU = 0.0f;
    float m_MaxV = 0.0f;
    DataTextureRegion* m_Regions = nullptr;
    int m_RegionCount = 0;
    // A bit per OPAQUE_BLOCK x OPAQUE_BLOCK texels, set when every texel there is opaque.
    static constexpr int OPAQUE_BLOCK = 4;
    void BuildOpacity(const void* pixels, uint32_t format, int width, int height);
    std::vector<uint8_t> m_OpaqueBlocks;
    // The opaque blocks whose texels are all one colour, by block index (row by row), with
    // that colour (bytes in memory order); few in a sheet of pictures, so kept sparse.
    struct OneColourBlock {
        uint32_t m_Block;
        uint32_t m_Colour;
    };
    std::vector<OneColourBlock> m_OneColourBlocks;
    // The blocks a linear sample inside the rectangle can read; false when not known.
    bool BlocksRead(float u0, float v0, float u1, float v1, int (&blocks)[4]) const;
    int m_OpaqueColumns = 0, m_OpaqueRows = 0, m_OpaqueWidth = 0, m_OpaqueHeight = 0;
    static uint64_t NextOpacityStamp();
    uint64_t m_OpacityStamp = NextOpacityStamp();
    bool m_DeferredExtents = false;
};

// A test hook: sees every region read through the accessors above (the texture's file name and
// the index asked for, before the range check). Null (the default) in the game.
using DataTextureRegionObserver = void (*)(void* user, const char* file, int index);
void data_texture_set_region_observer(DataTextureRegionObserver observer, void* user);

// Decodes a PNG file whose sides are each 64, 128, 256, 512, 1024 or 2048 pixels into
// *texture (a new DataTexture when *texture is null; the caller owns it). Grey, palette,
// transparency-keyed and 16-bit images are expanded to 8-bit RGB or RGBA. The texture's
// format on entry is the requested one (0: RGB gives 7, others 1; 2, 3, 4: packed to 16 bit).
// createNow: upload at once; else the pixels become the texture's raw data and only the
// format and size are stored. False on any failure (no new texture is left behind).
bool PNGLoadTexture(const char* path, DataTexture** texture, bool createNow);
