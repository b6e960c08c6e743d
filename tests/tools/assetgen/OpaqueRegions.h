#pragma once
// How many 8-connected regions a picture's opaque pixels make: the zoom tests count them to
// tell a picture that holds together from one broken into specks.
#include <cstddef>
#include <vector>

#include "tools/assetgen/ContentImages.h"

inline int opaque_regions(const ContentPicture& p) {
    std::vector<int> seen(p.m_Pixels.size(), 0);
    int regions = 0;
    for (size_t seed = 0; seed < p.m_Pixels.size(); ++seed) {
        if (p.m_Pixels[seed] == 0 || seen[seed])
            continue;
        ++regions;
        std::vector<size_t> queue{seed};
        seen[seed] = 1;
        for (size_t q = 0; q < queue.size(); ++q) {
            const int x = int(queue[q] % size_t(p.m_Width)), y = int(queue[q] / size_t(p.m_Width));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= p.m_Width || v >= p.m_Height)
                        continue;
                    const size_t at = size_t(v) * size_t(p.m_Width) + size_t(u);
                    if (p.m_Pixels[at] != 0 && !seen[at]) {
                        seen[at] = 1;
                        queue.push_back(at);
                    }
                }
        }
    }
    return regions;
}
