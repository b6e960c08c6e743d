#pragma once
// A box of screen pixels (end exclusive) that the art checks grow by screen points or by the
// corners of world boxes as the main view projects them.
#include <algorithm>
#include <cstdint>

#include "game/paint/paint_session.h"

struct ScreenBox {
    int m_X0 = INT32_MAX, m_Y0 = INT32_MAX, m_X1 = INT32_MIN, m_Y1 = INT32_MIN;
    void Add(int x, int y) {
        m_X0 = std::min(m_X0, x);
        m_Y0 = std::min(m_Y0, y);
        m_X1 = std::max(m_X1, x + 1);
        m_Y1 = std::max(m_Y1, y + 1);
    }
    // The world box (x0..x1, y0..y1, z0..z1) at view rotation `rotation`.
    void AddWorld(int x0, int y0, int z0, int x1, int y1, int z1, int rotation = 0) {
        for (int c = 0; c < 8; ++c) {
            int32_t sx = 0, sy = 0;
            paint_world_to_screen(uint16_t(c & 1 ? x1 : x0), uint16_t(c & 2 ? y1 : y0), uint16_t(c & 4 ? z1 : z0), &sx,
                                  &sy, uint8_t(rotation));
            Add(sx, sy);
        }
    }
    bool Holds(int x, int y, int slack) const {
        return x >= m_X0 - slack && x < m_X1 + slack && y >= m_Y0 - slack && y < m_Y1 + slack;
    }
};
