#pragma once
// The park map image shown by the park map window.
#include <cstdint>

// What the renderer reads of the park map's state to place its 512 x 512 bitmap and the
// rectangle of the main view on it.
struct ParkMapRecord {
    float m_CentreX;  // map pixels
    float m_CentreY;
    float m_Scale;
    int32_t m_DisplayWidth;
    int32_t m_DisplayHeight;
    int32_t m_MarkerX;  // map pixels
    int32_t m_MarkerY;
    int32_t m_MarkerHalfWidth;
    int32_t m_MarkerHalfHeight;
};

// Releases the view the map draws on and clears the open flag; nothing when closed.
void park_map_close();
