// The segment support block and the wooden supports' entry point.
#include "game/paint/paint_supports.h"

SegmentSupportBlock g_PaintSupports;

namespace {

// Quarter k of the painter's frame (the quarter numbering of the map) and its segments:
// 0 high x high y, 1 high x low y, 2 low x low y, 3 low x high y.
constexpr uint16_t QUARTER_SEGMENTS[4] = {
    PAINT_SEGMENT_CORNER_3 | PAINT_SEGMENT_EDGE_7 | PAINT_SEGMENT_EDGE_8,
    PAINT_SEGMENT_CORNER_1 | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_7,
    PAINT_SEGMENT_CORNER_0 | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_6,
    PAINT_SEGMENT_CORNER_2 | PAINT_SEGMENT_EDGE_6 | PAINT_SEGMENT_EDGE_8,
};

}  // namespace

void paint_supports_reset() {
    for (SegmentSupportEntry& e : g_PaintSupports.m_Entries)
        e = {PAINT_SUPPORT_HEIGHT_NONE, 0, 0};
}

void paint_set_segment_support_height(uint16_t segments, uint16_t height, uint8_t slope) {
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s) {
        if (segments & (1u << s))
            g_PaintSupports.m_Entries[s] = {height, slope, g_PaintSupports.m_Entries[s].m_Flags};
    }
}

void paint_set_general_support_height(uint16_t height, uint8_t slope) {
    SegmentSupportEntry& general = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL];
    if (height == PAINT_SUPPORT_HEIGHT_NONE) {
        general.m_Height = PAINT_SUPPORT_HEIGHT_NONE;
        return;
    }
    if (height <= general.m_Height)
        return;
    general.m_Height = height;
    general.m_Slope = slope;
}

uint16_t paint_quadrant_segments(int q) {
    // Element quadrant q lies in map quarter q XOR 2 (quadrant 0 is low x, low y).
    return QUARTER_SEGMENTS[(q ^ 2) & 3];
}

int paint_wooden_support_variant(uint16_t, uint32_t, uint32_t, uint32_t) { return 0; }
