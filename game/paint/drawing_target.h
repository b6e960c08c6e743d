#pragma once
// The surface every painter writes: 8-bit palette indices, one byte a pixel. Callers build
// their own (views, previews, glyph scratch, the one-pixel pick target); width and height
// are multiples of 2^zoom, or 1 for a pick target, whose buffer holds one pixel.
#include <cstdint>

struct DrawingTarget {
    uint8_t* m_Bits;  // first pixel
    int16_t m_X;      // screen position of the top-left pixel, in full-size (zoom 0) units
    int16_t m_Y;
    uint16_t m_Width;  // full-size units: the surface holds width >> zoom by height >> zoom pixels
    uint16_t m_Height;
    uint16_t m_Pitch;  // bytes from one pixel row to the next
    uint16_t m_Zoom;   // 0 to 3: the world at 1 / 2^zoom size
};
