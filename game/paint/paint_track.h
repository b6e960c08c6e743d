#pragma once
// The track element painter (element kind 2): suppression, the height marker, the colour
// words, then the dispatch ride type -> element table -> quad -> painter
// (tracks/track_paint.h holds the painters' side of it).
#include <cstdint>

struct TileElement;

// Slot 2 of the element painter table.
void paint_track_element(TileElement* element, int direction, int height);

// Which tiles (bit n: sequence n) of a track type carry a height marker.
uint32_t track_paint_height_marker_mask(int track_type);

// The station state set by track_paint_setup_station_images.
struct TrackStationImages {
    uint32_t m_Wall;
    uint32_t m_Roof;
    uint16_t m_Height;
};
extern TrackStationImages g_TrackStationImages;
