#pragma once
// The game-side models of the guest, staff and ride lists (window updates tell them
// what changed; the list windows read the records), and the choice list and value
// range that fill dropdown menus and number steppers.
#include <cstdint>

#include "game/core/list_models_types.h"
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

// Empties the list; the title becomes TEXT_LIST_TITLE_DEFAULT.
void dropdown_list_reset(DropdownList& list);
// A full list is left as it is.
void dropdown_list_add_text(DropdownList& list, const char* text, int32_t value);
void dropdown_list_add_string_id(DropdownList& list, uint16_t id, int32_t value);
// Selects the first entry with the value; unchanged when none has it.
void dropdown_list_select_value(DropdownList& list, int32_t value);
void value_range_init(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step);

// ---- Ride list -----------------------------------------------------------------------------------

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
