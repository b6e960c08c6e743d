#pragma once
// What the staff, guest and ride list windows ask of their models (list_models.h): the
// selection, the collected entries and the visible rows. Main thread only.

// 1 staff list, 2 guest list (0 neither): the park map highlights the list's people while
// it is in front.
void list_windows_mark_open(int list);

// The staff list: list_models.h.

// Sets up the tab icons, rebuilds the summary and filters the list.
void guest_list_open();
// 0 list view, 1 summary view (nobody highlighted).
void guest_list_set_view_mode(int mode);
// Thoughts or actions.
void guest_list_set_summary_kind(int kind);
// Types 0 to 5 (0 with ride 0 clears the filter); other types list nobody.
void guest_list_set_ride_filter(int filter, int ride);
void guest_list_set_thought_filter(int thought);
// The group at that sorted position; a position at or past the group count clears the filter.
void guest_list_filter_by_group(int row);
// Up to 32 rows from `first`; positions past the list are skipped.
void guest_list_fill_rows(int first, int count);
void guest_list_close();
void guest_list_clear_changes();

// The ride list: list_models.h.
