#pragma once
// PNG files made at test time: every colour type, bit depth and interlacing, with a known
// pixel pattern and the RGBA value each pixel must decode to.

#include <cstdint>
#include <string>

struct PngFixture {
    int m_Width = 64;
    int m_Height = 64;
    int m_ColorType = 6;  // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey-alpha, 6 RGBA
    int m_BitDepth = 8;
    bool m_Interlaced = false;
    bool m_Transparency = false;  // a tRNS chunk (grey, RGB or palette)
};

// The encoded PNG file. Empty when libpng refuses the combination.
std::string png_fixture_encode(const PngFixture& fixture);

// The 8-bit RGBA value pixel (x, y) decodes to after expansion to RGB or RGBA (alpha 255
// for images without alpha).
void png_fixture_expected(const PngFixture& fixture, int x, int y, uint8_t rgba[4]);

// True when the decoded image carries alpha (RGBA or grey-alpha, or any tRNS).
bool png_fixture_has_alpha(const PngFixture& fixture);

// A short description ("rgba8 64x64 interlaced") for test messages.
std::string png_fixture_name(const PngFixture& fixture);

// An RGBA8 PNG of the given size whose pixels come from `rgba` (width * height * 4 bytes).
std::string png_encode_rgba(int width, int height, const uint8_t* rgba);
