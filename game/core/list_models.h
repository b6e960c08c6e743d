#pragma once
// The game-side models of the guest, staff and ride lists. Window updates tell them
// what changed; the list windows read the records.
#include <cstdint>

struct GuestListModel {
    uint8_t m_Changed;  // set by a refresh, cleared by the window
    uint32_t m_RefreshCount;
    uint16_t m_LastRefresh;  // sprite index of the last refresh, 0xFFFF: all
};

struct StaffListModel {
    uint8_t m_Changed;
    uint32_t m_RefreshCount;
    uint16_t m_LastRefresh;  // sprite index, 0xFFFF: all
};

struct RideListModel {
    uint8_t m_Changed;
    uint32_t m_RefreshCount;
    uint16_t m_LastRefresh;  // ride index, 0xFFFF: all
};

GuestListModel* guest_list_model();
StaffListModel* staff_list_model();
RideListModel* ride_list_model();

void list_models_reset_all();

// Refreshes for one entry (ride or sprite index) or for all (0xFFFF).
void ride_list_on_window_update(uint16_t ride);
void guest_list_on_window_update(uint16_t sprite);
void staff_list_on_window_update(uint16_t sprite);
