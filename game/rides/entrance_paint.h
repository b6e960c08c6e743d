#pragma once
// The painter of entrance elements: an optional height marker, then a ride entrance or
// exit (the two gate pieces of the ride's entrance style, glass children, the scrolling
// name sign over an entrance) or one tile of a park entrance, with the tunnel opening,
// the wooden supports under the element and the support heights it leaves.
#include <cstdint>

struct TileElement;

constexpr int ENTRANCE_STYLE_COUNT = 12;

// A ride entrance style: the first of its gate images (four view directions each: the
// entrance back and front pieces, the exit back and front pieces, then glass overlays
// of the same four for a glass style), the sign's height above the element and the
// sign's scrolling mode.
struct EntranceStyle {
    uint32_t m_ImageBase;
    int16_t m_SignHeight;
    uint16_t m_ScrollingMode;
};
extern const EntranceStyle g_EntranceStyles[ENTRANCE_STYLE_COUNT];

// Slot 4 of the element painter table; height = base height x 8.
void paint_entrance_element(TileElement* element, int direction, int height);
// The three painters it dispatches to by entrance kind.
void paint_ride_entrance(const TileElement* element, int direction, int height);
void paint_ride_exit(const TileElement* element, int direction, int height);
void paint_park_entrance(const TileElement* element, int direction, int height);
