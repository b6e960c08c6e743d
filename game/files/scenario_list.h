#pragma once
// The lists of scenario, landscape, workspace and saved-park files the load and save
// screens show.

// List entries as the file code keeps them (opaque here).
struct ScenarioListEntry;
struct FileListEntry;

// Rescans the file lists when they changed.
void file_lists_refresh();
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
