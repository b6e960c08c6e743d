#pragma once
// The square flat rides of ride types 40 and 81 share their floor's fences and the way a
// corner tile leaves three segments at floor height.
#include <cstdint>

#include "game/paint/paint_supports.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace rt40 {

// The near fences (low x, low y) are left out beside the station's entrance or exit.
enum Fence : uint8_t { NONE, LOW_X, LOW_Y, HIGH_X, HIGH_Y, HIGH_X_SHORT, HIGH_Y_SHORT };

inline void paint_fence(Fence fence, const TileElement* element, int32_t height) {
    const uint32_t third = track_paint_third_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    switch (fence) {
    case LOW_X:
        if (!track_paint_station_is_entry(element, rotation))
            paint_add_sprite_child(third | 0x56A1, height, 0, 0, 1, 32, 8, 2, 0, 2);
        break;
    case LOW_Y:
        if (!track_paint_station_is_entry(element, rotation + 1))
            paint_add_sprite_child(third | 0x56A4, height, 0, 0, 32, 1, 8, 0, 2, 2);
        break;
    case HIGH_X: paint_add_sprite_box(third | 0x56A3, height, 0, 0, 1, 32, 8, 30, 0, 2); break;
    case HIGH_Y: paint_add_sprite_box(third | 0x56A2, height, 0, 0, 32, 1, 8, 0, 30, 2); break;
    case HIGH_X_SHORT: paint_add_sprite_box(third | 0x56A3, height, 0, 0, 1, 28, 8, 29, 0, 3); break;
    case HIGH_Y_SHORT: paint_add_sprite_box(third | 0x56A2, height, 0, 0, 28, 1, 8, 0, 29, 3); break;
    case NONE: break;
    }
}

// The segments of `raised` at height + 2 (a corner's three), the others taken.
inline void paint_floor_segments(uint16_t raised, int32_t height) {
    if (raised != 0) {
        const uint16_t top = uint16_t(height + 2);
        if (top != PAINT_SUPPORT_HEIGHT_NONE) {
            paint_set_segment_support_height(raised, top, PAINT_SUPPORT_SLOPE_FLAT);
        } else {
            // No height left: the segments are taken, their slopes as they were.
            for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
                if (raised & (1u << s))
                    paint_set_segment_support_height(uint16_t(1u << s), top, g_PaintSupports.m_Entries[s].m_Slope);
        }
    }
    paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~raised));
}

}  // namespace rt40
