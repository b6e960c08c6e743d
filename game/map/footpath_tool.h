#pragma once
// The footpath construction tool's selected type, kept across mode changes.

// Copies the selected footpath type to its saved copy and back.
void footpath_save_selected_type();
void footpath_restore_selected_type();
