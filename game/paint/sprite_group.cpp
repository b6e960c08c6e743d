// Sprite groups.
#include "game/paint/sprite_group.h"

#include <algorithm>

#include "game/paint/sprite_data.h"

namespace {

// The image index of an image id (the bits above carry colours and flags).
constexpr uint32_t IMAGE_INDEX_MASK = 0x7FFFF;

}  // namespace

// Each box is the union of its images' rectangles, an image lying at its entry's offset plus the
// group's. An entry offset of -10 moved by 4 with width 20 spans -6 to 14.
void sprite_group_compute_bounds(SpriteGroup* groups, int count) {
    if (groups == nullptr)
        return;
    for (int g = 0; g < count; ++g) {
        SpriteGroup& group = groups[g];
        const int images = std::min<int>(group.m_Count, SPRITE_GROUP_IMAGE_MAX);
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool any = false;
        for (int i = 0; i < images; ++i) {
            const SpriteEntry* e = sprite_table_get(group.m_Images[i] & IMAGE_INDEX_MASK);
            if (e == nullptr)
                continue;
            const int l = e->m_XOffset + group.m_OffsetX[i];
            const int t = e->m_YOffset + group.m_OffsetY[i];
            const int r = l + e->m_Width;
            const int b = t + e->m_Height;
            // The first image found replaces the starting zeros, so a box wholly to one side of
            // the origin isn't stretched back to it.
            left = any ? std::min(left, l) : l;
            top = any ? std::min(top, t) : t;
            right = any ? std::max(right, r) : r;
            bottom = any ? std::max(bottom, b) : b;
            any = true;
        }
        // The sums are made in int and limited only here, so extreme offsets saturate instead of
        // wrapping round.
        group.m_Left = int16_t(std::clamp(left, -32768, 32767));
        group.m_Top = int16_t(std::clamp(top, -32768, 32767));
        group.m_Width = int16_t(std::clamp(right - left, 0, 32767));
        group.m_Height = int16_t(std::clamp(bottom - top, 0, 32767));
    }
}
