#pragma once
// The game-side models of the guest, staff and ride lists (window updates tell them
// what changed; the list windows read the records), and the choice list and value
// range that fill dropdown menus and number steppers.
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
// The same, and the ride list's cached ride names are rebuilt.
void list_models_reset_and_name_rides();

constexpr int RIDE_LIST_NAME_BYTES = 64;
// The ride list's display name of a ride (64 bytes, cached on first use); empty for an
// index outside the table or a free slot. The pointer stays valid for the whole run.
const char* ride_list_cached_ride_name(int ride);
// Re-caches one ride's name (after a rename) and marks the ride list changed.
void ride_list_update_ride_name(int ride);
// Once per unpaused tick: every ride whose window_refresh byte is set gets its window
// refreshed, and the byte is cleared.
void list_models_tick();

// Refreshes for one entry (ride or sprite index) or for all (0xFFFF). A ride list
// refresh also re-caches the names it covers.
void ride_list_on_window_update(uint16_t ride);
void guest_list_on_window_update(uint16_t sprite);
void staff_list_on_window_update(uint16_t sprite);

constexpr int DROPDOWN_LIST_MAX = 64;
constexpr int DROPDOWN_TEXT_BYTES = 64;
constexpr uint8_t DROPDOWN_NONE = 255;

struct DropdownEntry {
    char m_Text[DROPDOWN_TEXT_BYTES];
    int32_t m_Value;
    uint8_t m_Flag;
};

struct DropdownList {
    uint8_t m_Count;
    uint8_t m_Selected;
    DropdownEntry m_Entries[DROPDOWN_LIST_MAX];
    char m_Title[DROPDOWN_TEXT_BYTES];
};

// Empties the list; the title becomes the text of string 2414.
void dropdown_list_reset(DropdownList& list);
// A full list is left as it is.
void dropdown_list_add_text(DropdownList& list, const char* text, int32_t value);
void dropdown_list_add_string_id(DropdownList& list, uint16_t id, int32_t value);
// Selects the first entry with the value; unchanged when none has it.
void dropdown_list_select_value(DropdownList& list, int32_t value);

struct ValueRange {
    int32_t m_Current;
    int32_t m_Minimum;
    int32_t m_Maximum;
    int32_t m_Step;
    uint8_t m_Flag;
};
void value_range_init(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step);
