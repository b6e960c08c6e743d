#include "game/paint/paint_tunnels.h"

TunnelList g_PaintTunnels;

void paint_tunnels_reset() {
    TunnelList& t = g_PaintTunnels;
    t.m_Left[0] = {PAINT_TUNNEL_END, 0};
    t.m_Right[0] = {PAINT_TUNNEL_END, 0};
    t.m_LeftCount = 0;
    t.m_RightCount = 0;
    t.m_Single = {PAINT_TUNNEL_END, 0};
}
