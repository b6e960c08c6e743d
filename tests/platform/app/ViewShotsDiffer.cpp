// Checks that two screenshots of one window show different views: both readable RGB or RGBA
// PNGs of one size, differing in at least a fifth of their pixels (a moved or zoomed park,
// not walking guests or a changed bar). Exit 0 when they do; each failure is printed.
#include <cstdio>

#include "tests/support/PngReadBack.h"

namespace {

int channels_of(const PngReadBack& png) {
    if (png.m_BitDepth != 8)
        return 0;
    return png.m_ColorType == 6 ? 4 : png.m_ColorType == 2 ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: view_shots_differ BEFORE.png AFTER.png\n");
        return 2;
    }
    const PngReadBack a = png_read_back(argv[1]);
    const PngReadBack b = png_read_back(argv[2]);
    const int ca = channels_of(a), cb = channels_of(b);
    if (!a.m_Ok || !b.m_Ok || ca == 0 || cb == 0) {
        std::printf("the screenshots are not both readable 8-bit RGB or RGBA PNGs\n");
        return 1;
    }
    if (a.m_Width != b.m_Width || a.m_Height != b.m_Height || a.m_Width == 0 || a.m_Height == 0) {
        std::printf("sizes differ: %ux%u and %ux%u\n", unsigned(a.m_Width), unsigned(a.m_Height), unsigned(b.m_Width),
                    unsigned(b.m_Height));
        return 1;
    }
    const size_t count = size_t(a.m_Width) * a.m_Height;
    if (a.m_Pixels.size() < count * size_t(ca) || b.m_Pixels.size() < count * size_t(cb)) {
        std::printf("a screenshot holds fewer pixels than its size says\n");
        return 1;
    }
    size_t differing = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* pa = &a.m_Pixels[i * size_t(ca)];
        const uint8_t* pb = &b.m_Pixels[i * size_t(cb)];
        if (pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2])
            ++differing;
    }
    std::printf("%zu of %zu pixels differ\n", differing, count);
    return differing * 5 >= count ? 0 : 1;
}
