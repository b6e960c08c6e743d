#pragma once
// The object manager: object slots and the list of object files. Only what the
// start-up steps call is declared so far.

// Start-up: clears every object slot table and sets the image counter.
void plugin_data_init();
// Takes the cached object list when it still matches the object folders: 1, else 0.
int plugin_list_load_cache();
// Starts building the object list from the object files.
void plugin_list_rebuild_begin();
// Adds up to 20 object files per call; 1 when the list is complete.
int plugin_list_rebuild_step();
