#pragma once
// The tunnel openings the pieces of one tile punch into the land's side faces: a list for
// the left and one for the right edge as seen from the view, and one slot for a vertical
// opening. The tile painter empties them for every tile; the land's edge painter draws them.
#include <cstdint>

constexpr int PAINT_TUNNEL_CAPACITY = 64;
constexpr uint8_t PAINT_TUNNEL_END = 0xFF;  // height byte after a list's last entry, or of an empty slot

struct PaintTunnel {
    uint8_t m_Height;  // world z >> 4
    uint8_t m_Type;
};

struct TunnelList {
    PaintTunnel m_Left[PAINT_TUNNEL_CAPACITY + 1];
    PaintTunnel m_Right[PAINT_TUNNEL_CAPACITY + 1];
    uint8_t m_LeftCount;
    uint8_t m_RightCount;
    PaintTunnel m_Single;
};

extern TunnelList g_PaintTunnels;

// Both lists empty, the single slot empty.
void paint_tunnels_reset();
