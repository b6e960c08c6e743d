#pragma once
// The records of the guest and ride lists the list windows read, and the choice list and
// value range that fill dropdown menus and number steppers.
#include <cstdint>

#include "game/core/locator_preview_types.h"
#include "game/rides/ride_types.h"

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

struct ValueRange {
    int32_t m_Current;
    int32_t m_Minimum;
    int32_t m_Maximum;
    int32_t m_Step;
    uint8_t m_Flag;
};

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
