// Least bodies until the file lists land: every list is empty.
#include "game/files/scenario_list.h"

void file_lists_refresh() {}
void scenario_list_link_records(bool) {}
void scenario_list_build_groups() {}
ScenarioListEntry* scenario_list_group_head(int) { return nullptr; }
ScenarioListEntry* scenario_list_sorted_head(int) { return nullptr; }
FileListEntry* landscape_list_head() { return nullptr; }
FileListEntry* workspace_list_head() { return nullptr; }
FileListEntry* scenario_file_list_head() { return nullptr; }
FileListEntry* saved_games_head() { return nullptr; }
void scenario_list_scan() {}
void saved_games_list_clear() {}
void saved_games_list_scan() {}
ScenarioListEntry* scenario_list_entry_next(const ScenarioListEntry*) { return nullptr; }
bool scenario_list_entry_completed(const ScenarioListEntry*) { return false; }
