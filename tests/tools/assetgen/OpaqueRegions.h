#pragma once
// How many 8-connected regions a picture's opaque pixels make: the zoom tests count them to
// tell a picture that holds together from one broken into specks; the regions of some of its
// colours, with their boxes, for the checks that measure a part by its colours.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "tools/assetgen/ContentImages.h"

// The 8-connected regions of the pixels `in` takes, each with its box (end exclusive) and size.
struct PixelRegion {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0, m_Pixels = 0;
};
inline std::vector<PixelRegion> pixel_regions(const ContentPicture& p, const std::function<bool(uint8_t)>& in) {
    std::vector<int> seen(p.m_Pixels.size(), 0);
    std::vector<PixelRegion> regions;
    for (size_t seed = 0; seed < p.m_Pixels.size(); ++seed) {
        if (!in(p.m_Pixels[seed]) || seen[seed])
            continue;
        PixelRegion r{p.m_Width, p.m_Height, 0, 0, 0};
        std::vector<size_t> queue{seed};
        seen[seed] = 1;
        for (size_t q = 0; q < queue.size(); ++q) {
            const int x = int(queue[q] % size_t(p.m_Width)), y = int(queue[q] / size_t(p.m_Width));
            r = {std::min(r.m_X0, x), std::min(r.m_Y0, y), std::max(r.m_X1, x + 1), std::max(r.m_Y1, y + 1),
                 r.m_Pixels + 1};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= p.m_Width || v >= p.m_Height)
                        continue;
                    const size_t at = size_t(v) * size_t(p.m_Width) + size_t(u);
                    if (in(p.m_Pixels[at]) && !seen[at]) {
                        seen[at] = 1;
                        queue.push_back(at);
                    }
                }
        }
        regions.push_back(r);
    }
    return regions;
}

inline int opaque_regions(const ContentPicture& p) {
    return int(pixel_regions(p, [](uint8_t v) { return v != 0; }).size());
}
