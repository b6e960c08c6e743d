/*
 * Keeps a buffer of palette indices, its palette and a drawing area that can be moved around
 * inside the buffer. Choosing a clip or a region allocates nothing: it only sets offset, clip size
 * and pitch, which painters then read through GetPixels and GetPitch. The pitch follows the clip
 * width, not the buffer width, so a smaller area is packed tightly. Resize, SetClipSize and
 * SelectRegion end in CheckArea, which returns to the full bitmap if the area would leave the
 * buffer. Palette changes never touch the pixels.
 */
#include "game/paint/IndexedBitmap.h"

#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"

namespace {

int32_t non_negative(int32_t v) { return v < 0 ? 0 : v; }

// Rows of the full bitmap are drawn and uploaded at its pitch: the buffer holds whole
// pitch-wide rows. The buffer comes zeroed from calloc, which leaves fresh pages untouched:
// views are made at their largest size and most draw a smaller area, or none at all, so
// the pages never drawn are never resident.
uint8_t* zeroed(int32_t pitch, int32_t height) {
    const size_t size = size_t(pitch) * size_t(height);
    // An empty bitmap still asks for one byte, because calloc may return null for size 0 and null
    // has to mean that memory ran out.
    return static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
}

}  // namespace

IndexedBitmap::IndexedBitmap(int32_t width, int32_t height)
    : m_Width(non_negative(width)),
      m_Height(non_negative(height)),
      m_RegionOffset(0),
      m_Pixels(nullptr),
      m_Palette(nullptr),
      m_ClipWidth(0),
      m_Pitch(0),
      m_ClipHeight(0),
      m_Regions{} {
    // Allocation comes before ResetRegions: if it fails it sets the width and height to 0, and the
    // clip must be taken from those final values.
    AllocatePixels();
    InitPalette();
    ResetRegions();
}

IndexedBitmap::~IndexedBitmap() {
    std::free(m_Pixels);
    delete[] m_Palette;
}

// The old pixels are lost, and pointers from an earlier GetPixels are stale afterwards. The region
// offset survives, so the area needs checking: an offset of 1000 kept while shrinking to 20x20, a
// 400-byte buffer, falls back to the full bitmap.
void IndexedBitmap::Resize(int32_t width, int32_t height) {
    std::free(m_Pixels);
    m_Width = non_negative(width);
    m_Height = non_negative(height);
    AllocatePixels();
    m_ClipWidth = m_Width;
    m_ClipHeight = m_Height;
    m_Pitch = PitchOf(m_ClipWidth);
    CheckArea();
}

void IndexedBitmap::AllocatePixels() {
    m_Pixels = zeroed(PitchOf(m_Width), m_Height);
    if (m_Pixels != nullptr)
        return;
    engine_log("IndexedBitmap: no memory for %d x %d pixels; the bitmap is empty", m_Width, m_Height);
    // A 0x0 bitmap makes later copies and clears do nothing, so callers need no test of their own
    // after a failed allocation.
    m_Width = 0;
    m_Height = 0;
    m_Pixels = zeroed(0, 0);
}

void IndexedBitmap::InitPalette() {
    delete[] m_Palette;
    m_Palette = new uint8_t[1024];
    for (int i = 0; i < 256; ++i) {
        m_Palette[i * 4] = uint8_t(i);
        // The casts wrap on purpose: entry 130 becomes (130, 4, 8, 255).
        m_Palette[i * 4 + 1] = uint8_t(2 * i);
        m_Palette[i * 4 + 2] = uint8_t(4 * i);
        m_Palette[i * 4 + 3] = 255;
    }
}

void IndexedBitmap::SelectFull() {
    m_RegionOffset = 0;
    m_ClipWidth = m_Width;
    m_ClipHeight = m_Height;
    m_Pitch = PitchOf(m_ClipWidth);
}

void IndexedBitmap::ResetRegions() {
    for (Region& r : m_Regions)
        r = Region{-1, 0, 0};
    SelectFull();
}

void IndexedBitmap::CheckArea() {
    // An empty area touches no byte, so any offset is accepted for it.
    if (m_ClipWidth == 0 || m_ClipHeight == 0)
        return;
    // One past the last byte used; the final row counts only its clip width, not the padding. In a
    // 100x50 bitmap of 5000 bytes, a 20x10 region at 4000 ends at 4200 and fits, while one at 4900
    // would end at 5100 and is rejected. The sum is made in 64 bits so that a large offset cannot
    // wrap.
    const int64_t last = int64_t(m_RegionOffset) + int64_t(m_Pitch) * (m_ClipHeight - 1) + m_ClipWidth;
    if (m_RegionOffset >= 0 && last <= int64_t(BufferBytes()))
        return;
    engine_log("IndexedBitmap: drawing area at %d (%dx%d, pitch %d) leaves the %dx%d buffer: full bitmap selected",
               int(m_RegionOffset), int(m_ClipWidth), int(m_ClipHeight), int(m_Pitch), int(m_Width), int(m_Height));
    SelectFull();
}

void IndexedBitmap::SetClipSize(int32_t width, int32_t height) {
    m_ClipWidth = (width < 0 || width > m_Width) ? m_Width : width;
    m_ClipHeight = (height < 0 || height > m_Height) ? m_Height : height;
    // A new clip width usually moves the rows: 101 gives a pitch of 104. Pixels drawn under the
    // old pitch no longer line up.
    m_Pitch = PitchOf(m_ClipWidth);
    CheckArea();
}

void IndexedBitmap::DefineRegion(int32_t region, int32_t offset, int32_t width, int32_t height) {
    if (region < 0 || region >= REGION_COUNT)
        return;
    // Stored as given; size and position are judged only when the region is selected, against the
    // buffer as it is then.
    m_Regions[region] = Region{offset, width, height};
}

void IndexedBitmap::SelectRegion(int32_t region) {
    if (region < 0 || region >= REGION_COUNT || m_Regions[region].m_Offset == -1) {
        SelectFull();
        return;
    }
    const Region& r = m_Regions[region];
    m_RegionOffset = r.m_Offset;
    m_ClipWidth = (r.m_Width < 0 || r.m_Width > m_Width) ? m_Width : r.m_Width;
    m_ClipHeight = (r.m_Height < 0 || r.m_Height > m_Height) ? m_Height : r.m_Height;
    m_Pitch = PitchOf(m_ClipWidth);
    CheckArea();
}

void IndexedBitmap::SetPaletteEntry(uint8_t index, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = m_Palette + size_t(index) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

void IndexedBitmap::SetPaletteAlpha(uint8_t a) {
    for (int i = 1; i < 256; ++i)
        m_Palette[i * 4 + 3] = a;
}

void IndexedBitmap::SetPaletteFromRgbx(const uint8_t* source, int32_t first, int32_t last) {
    if (!source)
        return;
    // The source is indexed by entry number, not from `first`: entries 10 to 20 are read from byte
    // 40 on, so the pointer must stand for entry 0.
    for (int32_t i = first < 0 ? 0 : first; i <= last && i < 256; ++i)
        SetPaletteEntry(uint8_t(i), source[i * 4], source[i * 4 + 1], source[i * 4 + 2], 255);
}

void IndexedBitmap::SetPaletteFromBgr(const uint8_t* source, int32_t first, int32_t last) {
    if (!source)
        return;
    for (int32_t i = first < 0 ? 0 : first; i <= last && i < 256; ++i)
        SetPaletteEntry(uint8_t(i), source[i * 3 + 2], source[i * 3 + 1], source[i * 3], 255);
}

void IndexedBitmap::GreyPalette(uint8_t a) {
    if (a == 0)
        return;
    for (int i = 0; i < 256; ++i) {
        uint8_t* p = m_Palette + i * 4;
        // The entries are changed in place and alpha is kept, so a second call darkens the result
        // of the first. With a = 128, white becomes 127.
        const float luma = float(p[2]) * 0.0722f + (float(p[0]) * 0.2126f + float(p[1]) * 0.7152f);
        const uint8_t grey = uint8_t((int(luma) * (256 - int(a))) >> 8);
        p[0] = p[1] = p[2] = grey;
    }
}

void IndexedBitmap::CopyRows(const uint8_t* source, int32_t source_pitch, int32_t rows) {
    const int32_t n = rows < m_Height ? rows : m_Height;
    if (!source || n < 1 || source_pitch < 1)
        return;
    const size_t bytes = size_t(source_pitch < m_Width ? source_pitch : m_Width);
    // Rows go to the start of the buffer at the full bitmap's pitch, whatever clip or region is
    // selected. CopyRowsToArea is the one that follows the selection.
    for (int32_t i = 0; i < n; ++i)
        std::memcpy(m_Pixels + size_t(i) * size_t(PitchOf(m_Width)), source + size_t(i) * size_t(source_pitch), bytes);
}

void IndexedBitmap::CopyRowsToArea(const uint8_t* source, int32_t source_pitch, int32_t rows) {
    const int32_t n = rows < m_ClipHeight ? rows : m_ClipHeight;
    if (!source || n < 1 || source_pitch < 1)
        return;
    const size_t bytes = size_t(source_pitch < m_ClipWidth ? source_pitch : m_ClipWidth);
    uint8_t* area = GetPixels();
    for (int32_t i = 0; i < n; ++i)
        std::memcpy(area + size_t(i) * size_t(m_Pitch), source + size_t(i) * size_t(source_pitch), bytes);
}

void IndexedBitmap::Clear() { std::memset(m_Pixels, 0, BufferBytes()); }
