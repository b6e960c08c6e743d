#pragma once
// The ride construction tool, as far as the park HUD and the ride window reach it: made for a
// ride and deleted by HudGame, it keeps the construction state the construction screen (layout
// 29) reads and opens that screen. Published in g_HudRide while one exists. Main thread only.

#include <cstdint>

#include "game/rides/ride_construction.h"

class HudLayout;
class HudRide;
inline HudRide* g_HudRide = nullptr;

class HudRide {
public:
    explicit HudRide(int ride);
    ~HudRide();
    HudRide(const HudRide&) = delete;
    HudRide& operator=(const HudRide&) = delete;

    int GetRide() const { return m_Ride; }
    // The last construction state the game answered with.
    const RideConstructionState& GetState() const { return m_State; }
    // Set while the construction screen builds a ride.
    bool IsActive() const { return m_Active != 0; }
    void SetActive(bool active) { m_Active = active ? 1 : 0; }
    int GetMode() const { return m_Mode; }
    uint64_t GetSubject() const { return m_Subject; }

    // The game's answer kept, the state active for its ride in `mode`, and the construction
    // screen opened on it (an open one is raised instead). The screen, or null.
    HudLayout* OpenRideConstruction(const RideConstructionState& state, int mode, uint64_t subject);

private:
    int m_Ride;
    RideConstructionState m_State{};
    uint8_t m_Active = 0;
    int m_Mode = 0;
    uint64_t m_Subject = 0;
};
