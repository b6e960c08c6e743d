#pragma once
// The game-side models of the guest, staff and ride lists (window updates tell them
// what changed; the list windows read the records), and the choice list and value
// range that fill dropdown menus and number steppers.
#include <cstdint>

#include "game/core/locator_preview.h"

struct GuestListModel;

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
