#pragma once
// What the open windows cover of the screen, for the boxes that make way for them (the hint
// panels, the warning bubble): one box per layered layout with a drawn root, in pixels from the
// bottom left, without taking memory on the frames a box shows.

#include "hud/HudLayoutManager.h"

class GUIObject;

struct HudWindowBox {
    float m_X0, m_Y0, m_X1, m_Y1;
    bool Overlaps(const HudWindowBox& other) const {
        return m_X0 < other.m_X1 && other.m_X0 < m_X1 && m_Y0 < other.m_Y1 && other.m_Y0 < m_Y1;
    }
};

struct HudWindowBoxes {
    // The root and every drawn widget under it, for a movable window's root is only the handle
    // its frame hangs from.
    HudWindowBox m_Boxes[HudLayoutManager::LAYOUT_SLOTS];
    HudWindowBox m_Handles[HudLayoutManager::LAYOUT_SLOTS];  // the roots alone: title, close, tabs
    int m_Count = 0;
};

// The open windows (layered, neither finished nor closing), the layout whose root is `leaveOut`
// left out; none without a layout manager.
HudWindowBoxes hud_open_window_boxes(const GUIObject* leaveOut);
