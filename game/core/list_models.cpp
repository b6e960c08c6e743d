// Least body until the list windows land: a refresh only marks the model changed.
#include "game/core/list_models.h"

namespace {
GuestListModel s_Guests;
StaffListModel s_Staff;
RideListModel s_Rides;

template <typename Model>
void refresh(Model& model, uint16_t id) {
    model.m_Changed = 1;
    ++model.m_RefreshCount;
    model.m_LastRefresh = id;
}
}  // namespace

GuestListModel* guest_list_model() { return &s_Guests; }
StaffListModel* staff_list_model() { return &s_Staff; }
RideListModel* ride_list_model() { return &s_Rides; }

void list_models_reset_all() {
    s_Guests = GuestListModel{};
    s_Staff = StaffListModel{};
    s_Rides = RideListModel{};
}

void ride_list_on_window_update(uint16_t ride) { refresh(s_Rides, ride); }
void guest_list_on_window_update(uint16_t sprite) { refresh(s_Guests, sprite); }
void staff_list_on_window_update(uint16_t sprite) { refresh(s_Staff, sprite); }
