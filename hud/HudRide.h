#pragma once
// The ride construction tool, as far as the park HUD reaches it: made for a ride and deleted
// by HudGame. Its construction comes with the construction tools; this is its least form
// until then. Published in g_HudRide while one exists.

class HudRide;
inline HudRide* g_HudRide = nullptr;

class HudRide {
public:
    explicit HudRide(int ride) : m_Ride(ride) { g_HudRide = this; }
    ~HudRide() {
        if (g_HudRide == this)
            g_HudRide = nullptr;
    }
    HudRide(const HudRide&) = delete;
    HudRide& operator=(const HudRide&) = delete;

    int GetRide() const { return m_Ride; }

private:
    int m_Ride;
};
