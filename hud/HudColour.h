#pragma once
// A colour of the HUD: four floats r, g, b, a in 0..1, passed to the widgets as an array
// (GameObject::SetColorV).

struct HudColour {
    float m_Rgba[4];

    bool operator==(const HudColour& other) const {
        return m_Rgba[0] == other.m_Rgba[0] && m_Rgba[1] == other.m_Rgba[1] && m_Rgba[2] == other.m_Rgba[2] &&
               m_Rgba[3] == other.m_Rgba[3];
    }
};
