#include "hud/screens/construction/HudRide.h"

#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"

HudRide::HudRide(int ride) : m_Ride(ride) { g_HudRide = this; }

HudRide::~HudRide() {
    if (g_HudRide == this)
        g_HudRide = nullptr;
}

HudLayout* HudRide::OpenRideConstruction(const RideConstructionState& state, int mode, uint64_t subject) {
    m_State = state;
    m_Ride = state.m_Ride;
    m_Mode = mode;
    m_Subject = subject;
    m_Active = 1;
    if (g_HudLayoutManager == nullptr)
        return nullptr;
    if (HudLayout* open = g_HudLayoutManager->FindLayout(LAYOUT_RIDE_CONSTRUCTION)) {
        open->Raise();
        return open;
    }
    return g_HudLayoutManager->OpenRideConstruction(LAYOUT_RIDE_CONSTRUCTION, m_State, true);
}
