#pragma once
// The footpath construction tool's selected type, kept across mode changes.

// The selected footpath type (object slot 0-15).
int footpath_tool_get_selected_type();
void footpath_tool_set_selected_type(int slot);

// Copies the selected footpath type to its saved copy and back.
void footpath_save_selected_type();
void footpath_restore_selected_type();

// Rebuilds the tool's type list from the loaded footpath objects (research makes new ones available).
void footpath_tool_build_type_list();
