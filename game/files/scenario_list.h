#pragma once
// The lists of scenario, landscape, workspace and saved-park files the load and save
// screens show.

// List entries as the file code keeps them (opaque here).
struct ScenarioListEntry;
struct FileListEntry;

// Rescans the file lists when they changed.
void file_lists_refresh();
// Reads the scenario files into the scenario list again.
void scenario_list_scan();
// Empties and refills the saved-park list.
void saved_games_list_clear();
void saved_games_list_scan();
// Links the scenario entries to their completion records (with `all`: every entry).
void scenario_list_link_records(bool all);
// Sorts the scenario entries into their groups again.
void scenario_list_build_groups();
// First entry of a scenario group (0 to 10), null when empty.
ScenarioListEntry* scenario_list_group_head(int group);
// Entry n of the scenario list in sorted order, null past the end.
ScenarioListEntry* scenario_list_sorted_head(int n);
// Heads of the landscape, workspace, scenario file and saved-park lists; null when empty.
FileListEntry* landscape_list_head();
FileListEntry* workspace_list_head();
FileListEntry* scenario_file_list_head();
FileListEntry* saved_games_head();
// The next entry of a scenario group's list (null at its end), and whether the entry's
// scenario has been completed.
ScenarioListEntry* scenario_list_entry_next(const ScenarioListEntry* entry);
bool scenario_list_entry_completed(const ScenarioListEntry* entry);
