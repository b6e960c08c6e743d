#pragma once
// An 8-bit surface the park is painted into: palette indices, its own 256-entry RGBA
// palette, a clip and up to eight sub-regions, each a packed image of its own width and
// height stored at its offset in the buffer. The full bitmap's rows are its width rounded
// up to 4 bytes apart; the current drawing area's rows are pitch bytes apart from the
// region offset, and every drawing area lies inside the buffer.
#include <cstddef>
#include <cstdint>

class IndexedBitmap {
public:
    static constexpr int REGION_COUNT = 8;

    // A zeroed buffer of height rows of the width rounded up to 4 (a negative side counts
    // as 0), the initial palette, every region undefined and the full bitmap selected.
    IndexedBitmap(int32_t width, int32_t height);
    ~IndexedBitmap();
    IndexedBitmap(const IndexedBitmap&) = delete;
    IndexedBitmap& operator=(const IndexedBitmap&) = delete;

    // A zeroed buffer of the new size and the clip at full size; the region offset stays.
    void Resize(int32_t width, int32_t height);
    // Entry i becomes (i, 2i mod 256, 4i mod 256, 255).
    void InitPalette();
    // Every region undefined, region offset 0, clip at full size.
    void ResetRegions();
    // Clip width and height; a value that is negative or larger than the full size gives
    // the full size. The region offset stays.
    void SetClipSize(int32_t width, int32_t height);
    // Stores region 0 to 7 (offset -1: undefined); other numbers are ignored.
    void DefineRegion(int32_t region, int32_t offset, int32_t width, int32_t height);
    // Selects a defined region (its width and height clamped to the full size) or, for a
    // number above 7 or an undefined region, the full bitmap. A drawing area that would
    // leave the buffer selects the full bitmap instead (logged).
    void SelectRegion(int32_t region);

    int32_t GetWidth() const { return m_Width; }
    int32_t GetHeight() const { return m_Height; }
    int32_t GetClipWidth() const { return m_ClipWidth; }
    int32_t GetClipHeight() const { return m_ClipHeight; }
    // Bytes per row of the drawing area: the clip width rounded up to a multiple of 4.
    int32_t GetPitch() const { return m_Pitch; }
    // The drawing area's first pixel.
    uint8_t* GetPixels() { return m_Pixels + m_RegionOffset; }
    const uint8_t* GetPixels() const { return m_Pixels + m_RegionOffset; }
    // 256 entries of red, green, blue, alpha.
    uint8_t* GetPalette() { return m_Palette; }
    const uint8_t* GetPalette() const { return m_Palette; }

    void SetPaletteEntry(uint8_t index, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Alpha of entries 1 to 255; entry 0 (the background) keeps its own.
    void SetPaletteAlpha(uint8_t a);
    // Entries first to last (clamped to 0-255; nothing when last < first) from source
    // records numbered like the entries: 4 bytes red, green, blue, unused / 3 bytes blue,
    // green, red. Alpha 255.
    void SetPaletteFromRgbx(const uint8_t* source, int32_t first, int32_t last);
    void SetPaletteFromBgr(const uint8_t* source, int32_t first, int32_t last);
    // Every entry a grey of its luma, darkened by a / 256; a = 0 changes nothing.
    void GreyPalette(uint8_t a);
    // Copies min(rows, height) rows of min(width, source pitch) bytes into the full bitmap;
    // nothing for a source pitch below 1. The source holds rows x source pitch bytes.
    void CopyRows(const uint8_t* source, int32_t source_pitch, int32_t rows);
    // The same into the drawing area, the layout the renderer uploads: min(rows, clip height)
    // rows of min(clip width, source pitch) bytes, pitch bytes apart from the region offset.
    void CopyRowsToArea(const uint8_t* source, int32_t source_pitch, int32_t rows);
    // Every byte of the buffer 0.
    void Clear();

private:
    struct Region {
        int32_t m_Offset;
        int32_t m_Width;
        int32_t m_Height;
    };

    // A zeroed buffer of the current size; an empty bitmap when the heap refuses it (logged).
    void AllocatePixels();
    void SelectFull();
    // Falls back to the full bitmap when the drawing area leaves the buffer.
    void CheckArea();
    static int32_t PitchOf(int32_t width) { return (width + 3) & ~3; }
    size_t BufferBytes() const { return size_t(PitchOf(m_Width)) * size_t(m_Height); }

    int32_t m_Width;
    int32_t m_Height;
    int32_t m_RegionOffset;
    uint8_t* m_Pixels;
    uint8_t* m_Palette;
    int32_t m_ClipWidth;
    int32_t m_Pitch;
    int32_t m_ClipHeight;
    Region m_Regions[REGION_COUNT];
};
