#pragma once
// Reads a PNG file back through libpng for tests of the writers: the header, the text
// chunks and, when asked, the pixels as written (no expansion).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct PngReadBack {
    bool m_Ok = false;  // the file was read to its end without a libpng error
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    int m_ColorType = -1;
    int m_BitDepth = 0;
    int m_Interlace = -1;
    std::vector<std::pair<std::string, std::string>> m_Texts;  // key, text
    std::vector<int> m_TextCompression;
    std::vector<uint8_t> m_Pixels;  // rows of width x channels bytes (when pixels were asked for)
};

// With `pixels` false only the header and the text chunks before the image are read.
PngReadBack png_read_back(const std::string& path, bool pixels = true);

// The pixels whose colour differs between two RGB or RGBA read-backs of one size (0 when
// their sizes differ).
int png_pixels_differing(const PngReadBack& a, const PngReadBack& b);
