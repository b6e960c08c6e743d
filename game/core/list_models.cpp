#include "game/core/list_models.h"

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/window_update.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// The list windows are not built yet: a refresh marks the model changed, and the ride
// list keeps only its name cache (no sorted rows exist to re-sort).
namespace {
StaffListModel s_Staff;
RideListModel s_Rides;

struct RideNameCache {
    uint8_t m_Cached[RIDE_COUNT];
    char m_Names[RIDE_COUNT][RIDE_LIST_NAME_BYTES];
};
RideNameCache s_RideNames;
char s_NoName[RIDE_LIST_NAME_BYTES];

void cache_ride_name(int ride) {
    char* out = s_RideNames.m_Names[ride];
    out[0] = 0;
    if (const Ride* r = ride_get_used(ride))
        ride_format_name(*r, out, RIDE_LIST_NAME_BYTES);
    s_RideNames.m_Cached[ride] = 1;
}

void forget_ride_names() { s_RideNames = RideNameCache{}; }

template <typename Model>
void refresh(Model& model, uint16_t id) {
    model.m_Changed = 1;
    ++model.m_RefreshCount;
    model.m_LastRefresh = id;
}
}  // namespace

StaffListModel* staff_list_model() { return &s_Staff; }
RideListModel* ride_list_model() { return &s_Rides; }

void list_models_reset_all() {
    guest_list_reset();
    s_Staff = StaffListModel{};
    s_Rides = RideListModel{};
    forget_ride_names();
}

void list_models_reset_and_name_rides() {
    list_models_reset_all();
    for (int i = 0; i < RIDE_COUNT; ++i)
        cache_ride_name(i);
}

const char* ride_list_cached_ride_name(int ride) {
    if (ride < 0 || ride >= RIDE_COUNT) {
        s_NoName[0] = 0;
        return s_NoName;
    }
    if (!s_RideNames.m_Cached[ride])
        cache_ride_name(ride);
    return s_RideNames.m_Names[ride];
}

void ride_list_update_ride_name(int ride) {
    if (ride < 0 || ride >= RIDE_COUNT)
        return;
    cache_ride_name(ride);
    refresh(s_Rides, uint16_t(ride));
}

void list_models_tick() {
    guest_list_tick();
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride& ride = g_GameState.m_Park.m_Rides[i];
        if (!ride_is_used(ride) || ride.m_WindowRefresh == 0)
            continue;
        ride.m_WindowRefresh = 0;
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(i));
    }
}

void ride_list_on_window_update(uint16_t ride) {
    if (ride == 0xFFFF)
        forget_ride_names();
    else if (ride < RIDE_COUNT)
        cache_ride_name(ride);
    refresh(s_Rides, ride);
}
void staff_list_on_window_update(uint16_t sprite) { refresh(s_Staff, sprite); }

void dropdown_list_reset(DropdownList& list) {
    list.m_Count = 0;
    list.m_Selected = 0;
    get_string(TEXT_LIST_TITLE_DEFAULT, list.m_Title, sizeof(list.m_Title));
}

void dropdown_list_add_text(DropdownList& list, const char* text, int32_t value) {
    if (list.m_Count >= DROPDOWN_LIST_MAX)
        return;
    DropdownEntry& entry = list.m_Entries[list.m_Count++];
    string_copy_bounded(entry.m_Text, text ? text : "", sizeof(entry.m_Text));
    entry.m_Value = value;
    entry.m_Flag = 0;
}

void dropdown_list_add_string_id(DropdownList& list, uint16_t id, int32_t value) {
    if (list.m_Count >= DROPDOWN_LIST_MAX)
        return;
    char text[DROPDOWN_TEXT_BYTES];
    get_string(id, text, sizeof(text));
    dropdown_list_add_text(list, text, value);
}

void dropdown_list_select_value(DropdownList& list, int32_t value) {
    const int count = list.m_Count < DROPDOWN_LIST_MAX ? list.m_Count : DROPDOWN_LIST_MAX;
    for (int i = 0; i < count; ++i) {
        if (list.m_Entries[i].m_Value == value) {
            list.m_Selected = uint8_t(i);
            return;
        }
    }
}

void value_range_init(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step) {
    range.m_Current = current;
    range.m_Minimum = minimum;
    range.m_Maximum = maximum;
    range.m_Step = step;
    range.m_Flag = 0;
}
