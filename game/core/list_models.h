#pragma once
// The game-side models of the guest, staff and ride lists (window updates tell them
// what changed; the list windows read the records), and the choice list and value
// range that fill dropdown menus and number steppers.
#include <cstdint>

#include "game/core/locator_preview.h"
#include "game/rides/ride_types.h"

struct GuestListModel;

struct StaffListModel;

GuestListModel* guest_list_model();
StaffListModel* staff_list_model();

void list_models_reset_all();
// The same, and the ride list's cached ride names are rebuilt.
void list_models_reset_and_name_rides();

// Once per unpaused tick: the guest regrouping and the ride windows' refresh requests.
void list_models_tick();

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
    const char* m_Name;                   // the ride's entry in the name cache
    char m_Value[RIDE_LIST_VALUE_BYTES];  // display (UTF-8) text, as the names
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

// ---- Guest list -----------------------------------------------------------------------------------
// The guests in the park (all, or those a filter matches), a page of at most 32 formatted
// rows, and a summary grouping them by what they do or think. Listed guests carry the
// sprite highlight flag for the park map while the list view is shown.

constexpr int GUEST_LIST_ROWS = 32;
constexpr int GUEST_LIST_GROUPS = 240;
constexpr int GUEST_LIST_GROUP_FACES = 64;
constexpr int GUEST_LIST_LISTED_MAX = 15000;
constexpr int GUEST_LIST_TITLE_BYTES = 128;
constexpr int GUEST_LIST_NAME_BYTES = 64;
constexpr int GUEST_LIST_TEXT_BYTES = 128;
constexpr uint8_t GUEST_LIST_NO_THOUGHT = 255;

enum : uint8_t {
    GUEST_FILTER_NONE = 0,
    GUEST_FILTER_STATUS = 1,
    GUEST_FILTER_THOUGHT = 2,
    GUEST_FILTER_ON_RIDE = 3,
    GUEST_FILTER_QUEUING = 4,
    GUEST_FILTER_THINKING_OF_RIDE = 5,
};

struct GuestListRow {
    char m_Name[GUEST_LIST_NAME_BYTES];
    char m_Text[GUEST_LIST_TEXT_BYTES];  // status or newest thought, by summary kind
    uint16_t m_Sprite;
    uint8_t m_Face;  // 0 to 12
    uint32_t m_ItemsLow;
    uint32_t m_ItemsHigh;
    uint8_t m_Tracked;
    uint8_t m_Changed;
};

struct GuestListGroup {
    uint16_t m_TextId;
    uint32_t m_Args[2];
    uint8_t m_ThoughtType;  // GUEST_LIST_NO_THOUGHT when grouping by actions
    char m_Name[GUEST_LIST_TEXT_BYTES];
    uint8_t m_Faces[GUEST_LIST_GROUP_FACES];  // of the first guests, in joining order
    int32_t m_FacesStored;
    int32_t m_GuestCount;
};

struct GuestListModel {
    ObjectPreviewRecord m_TabImages[2];  // list, summary
    uint8_t m_Open;
    uint8_t m_ListChanged;
    uint8_t m_GroupsChanged;
    uint8_t m_RowsChanged;
    uint8_t m_ViewMode;      // 0 list (listed guests highlighted), 1 summary
    uint8_t m_SummaryKind;   // 0 actions, 1 thoughts
    uint8_t m_FilterType;    // GUEST_FILTER_*
    uint16_t m_FilterValue;  // ride index or text id
    uint32_t m_FilterArgs[2];
    char m_FilterTitle[GUEST_LIST_TITLE_BYTES];
    int32_t m_ListedCount;
    uint32_t m_ListHash;
    int32_t m_RowCount;
    GuestListRow m_Rows[GUEST_LIST_ROWS];
    int32_t m_GroupCount;
    uint8_t m_GroupOrder[GUEST_LIST_GROUPS];  // largest group first
    GuestListGroup m_Groups[GUEST_LIST_GROUPS];
    uint16_t m_Listed[GUEST_LIST_LISTED_MAX];  // sprite indices, in people-list order
    uint8_t m_RegroupCountdown;
};

// The list hash: hash x 33 XOR id, over the ids in list order.
constexpr uint32_t guest_list_hash_step(uint32_t hash, uint16_t id) { return (hash * 33u) ^ id; }

// Reset at start-up and at every park start or load; the view mode and the regroup
// countdown are kept.
void guest_list_reset();
// While the list is open, the summary is rebuilt every 256 ticks.
void guest_list_tick();
// A guest changed (sprite index) or everything did (0xFFFF): the list is filtered again;
// a changed set reloads the whole list, an unchanged one refills that guest's rows.
void guest_list_on_window_update(uint16_t sprite);
// The tab icons (tab number in the record's kind); `clock` is the button's time x 32.
void guest_list_tab_image(ObjectPreviewRecord* record, int animate, uint32_t clock);
