#pragma once
// The game-side models of the guest, staff and ride lists (window updates tell them
// what changed; the list windows read the records), and the choice list and value
// range that fill dropdown menus and number steppers.
#include <cstdint>

#include "game/core/locator_preview.h"
#include "game/rides/ride_types.h"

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

GuestListModel* guest_list_model();
StaffListModel* staff_list_model();

void list_models_reset_all();
// The same, and the ride list's cached ride names are rebuilt.
void list_models_reset_and_name_rides();

// Once per unpaused tick: the guest regrouping and the ride windows' refresh requests.
void list_models_tick();

// Refreshes for one entry (sprite index) or for all (0xFFFF).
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

// ---- Ride list -----------------------------------------------------------------------------------
// The rides of one class, sorted by one of eleven keys, a page of rows showing one
// information column, and the display names of all ride slots.

constexpr int RIDE_LIST_ROWS = 32;
constexpr int RIDE_LIST_VALUE_BYTES = 128;
constexpr int RIDE_LIST_NAME_BYTES = 64;
constexpr int RIDE_LIST_TABS = 3;
constexpr uint8_t RIDE_LIST_CLOSED = 255;

// Info columns and sort keys share these numbers; shops, stalls and facilities use 0 to 3.
enum : uint8_t {
    RIDE_LIST_STATUS = 0,  // sorts by name
    RIDE_LIST_POPULARITY = 1,
    RIDE_LIST_SATISFACTION = 2,
    RIDE_LIST_PROFIT = 3,
    RIDE_LIST_QUEUE_LENGTH = 4,
    RIDE_LIST_QUEUE_TIME = 5,
    RIDE_LIST_RELIABILITY = 6,
    RIDE_LIST_DOWN_TIME = 7,
    RIDE_LIST_FAVOURITE = 8,
    RIDE_LIST_AGE = 9,
    RIDE_LIST_RUNNING_COST = 10,
    RIDE_LIST_COLUMN_COUNT = 11,
};

struct RideListRow {
    const char* m_Name;  // the ride's entry in the name cache
    char m_Value[RIDE_LIST_VALUE_BYTES];
    uint8_t m_Ride;
    uint8_t m_Changed;
    uint8_t m_Crashed;     // a vehicle crashed
    uint8_t m_BrokenDown;  // a breakdown in progress
};

struct RideListModel {
    ObjectPreviewRecord m_TabImages[RIDE_LIST_TABS];  // rides, shops and stalls, facilities
    uint8_t m_ListChanged;                            // the set or its order changed: the window reloads
    uint8_t m_RowsChanged;
    uint8_t m_Class;       // 0 rides, 1 shops and stalls, 2 facilities; RIDE_LIST_CLOSED
    uint8_t m_InfoColumn;  // kept from one opening to the next
    uint8_t m_SortKey;     // likewise
    int32_t m_Count;
    uint32_t m_Hash;           // hash * 33 ^ ride index over the listed rides
    uint8_t m_SortOrder[256];  // list positions in display order
    int32_t m_FirstRow;
    int32_t m_RowCount;
    RideListRow m_Rows[RIDE_LIST_ROWS];
    uint8_t m_Listed[256];             // ride indices in ride-index order
    int32_t m_SortValues[RIDE_COUNT];  // by list position
};

RideListModel* ride_list_model();
// The tab images set up, then class 0 selected.
void ride_list_open();
void ride_list_close();
// A class above 2 selects 0. Shops and facilities drop an info column of 4 or more, and
// the sort key with it, to 0.
void ride_list_select_class(int listClass);
// For shops and facilities the column and key are stored as at most 3.
void ride_list_set_info_type(int infoType);
void ride_list_set_sort(int key);
// Game command 8 for every listed ride in display order; refusals leave a ride as it is.
void ride_list_open_close_all(int open);
// Up to 32 rows from list position `first`; fewer past the end, none for count below 1.
void ride_list_fill_rows(int first, int count);
void ride_list_clear_changes();

// The ride list's display name of a ride (64 bytes, "-blank-" for a free slot), cached on
// first use; empty for an index outside the table. The pointer stays valid for the run.
const char* ride_list_cached_ride_name(int ride);
// Re-caches one ride's name (after a rename); re-sorts only when the list sorts by name.
void ride_list_update_ride_name(int ride);
// Window update for a ride (its name re-cached, its rows refilled) or for all (0xFFFF,
// every name re-cached). A changed set reloads the list; changed values never re-sort it.
void ride_list_on_window_update(uint16_t ride);
// The icon of tab record->m_Kind.
void ride_list_tab_image(ObjectPreviewRecord* record, int animate, uint32_t clock);

// For the shared entry points of list_models.cpp: the reset state (column and key kept),
// with the name cache emptied or filled; the ride part of the tick.
void ride_list_reset(bool name_rides);
void ride_list_tick();
