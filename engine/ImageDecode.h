#pragma once
// The general image decoder behind textures that the PNG texture path does not take (any
// size): it turns encoded image bytes into a pixel buffer laid out in a power-of-two canvas.
//
// Only PNG data is understood; other data fails with a log line. The canvas rules:
// - the texture size is each side raised to the next power of two (1 and powers of two stay);
// - an image with alpha (RGBA, grey-alpha or a transparency key) becomes premultiplied RGBA
//   bytes (format 1); any other image becomes 16-bit 565 (format 3);
// - the canvas is cleared and the image put unscaled into its top-left corner, top row first.
// An alpha-only canvas (format 5) is for images without a colour space, which PNG never has.
// Runs on any thread.

#include <cstddef>
#include <cstdint>

struct ImageTextureData {
    void* m_Pixels = nullptr;  // malloc'd; the caller frees it
    uint32_t m_Format = 0;
    int m_TextureWidth = 0;
    int m_TextureHeight = 0;
    float m_ImageWidth = 0.0f;
    float m_ImageHeight = 0.0f;
};

// Images larger than this on either side are refused (the canvas would not fit a texture).
constexpr int IMAGE_DECODE_MAX_SIDE = 8192;

// Decodes `size` bytes; false (out untouched, logged) on failure.
bool ImageDecodeTextureData(const void* bytes, size_t size, ImageTextureData* out);

// Reads a whole file and decodes it; false (logged) when it cannot be read or decoded.
bool ImageDecodeTextureFile(const char* path, ImageTextureData* out);

// Packs 8-bit RGB or RGBA pixels (channels 3 or 4) to 16-bit values of a format code 2
// (4444), 3 (565) or 4 (5551), one uint16_t per pixel in host order as GL reads them.
// A 3-channel source gives full alpha. False for another format or channel count.
bool image_pack_16bit(const uint8_t* source, int channels, size_t pixelCount, uint32_t format, uint16_t* out);
