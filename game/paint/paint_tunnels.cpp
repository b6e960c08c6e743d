/*
 * Collects the tunnel openings of the tile being painted in one shared set of lists. A reset must
 * come before a tile's first push, or openings of the previous tile would remain.
 */
#include "game/paint/paint_tunnels.h"

#include "game/paint/paint_session.h"

TunnelList g_PaintTunnels;

void paint_tunnels_reset() {
    TunnelList& t = g_PaintTunnels;
    t.m_Left[0] = {PAINT_TUNNEL_END, 0};
    t.m_Right[0] = {PAINT_TUNNEL_END, 0};
    t.m_LeftCount = 0;
    t.m_RightCount = 0;
    t.m_Single = {PAINT_TUNNEL_END, 0};
}

void paint_push_tunnel(uint32_t side, uint16_t height, uint8_t type, int32_t offset) {
    PaintCallScope c(PAINT_CALL_TUNNEL, {int32_t(side), height, type, offset});
    TunnelList& t = g_PaintTunnels;
    // The offset is applied before the shift: height 56 with offset -16 gives 40 >> 4 = 2.
    const uint8_t h = uint8_t((int32_t(height) + offset) >> 4);
    PaintTunnel* list = nullptr;
    uint8_t* count = nullptr;
    switch (side) {
    case PAINT_TUNNEL_SIDE_LEFT:
        list = t.m_Left;
        count = &t.m_LeftCount;
        break;
    case PAINT_TUNNEL_SIDE_RIGHT:
        list = t.m_Right;
        count = &t.m_RightCount;
        break;
    case PAINT_TUNNEL_SIDE_SINGLE: t.m_Single = {h, type}; return;
    default: return;
    }
    // Openings past the capacity are dropped; the arrays' extra entry leaves room for the end mark
    // after a full list.
    if (*count >= PAINT_TUNNEL_CAPACITY)
        return;
    list[*count] = {h, type};
    ++*count;
    list[*count] = {PAINT_TUNNEL_END, 0};
}
