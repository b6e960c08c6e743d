#pragma once
// The scenario list: the scenario, landscape and workspace files of the resource and
// documents folders, the built-in scenarios joined to their table (ten groups of rising
// difficulty and a bonus group), each linked to its completion record and unlocked by
// the progression rule, and the lists the screens show. Also file_init, the start-up of
// the file code. Main thread only.
#include <cstdint>

#include "game/files/park_file_info.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list_types.h"
// The rows in table order (BUILTIN_SCENARIO_COUNT of them).
const BuiltinScenario* builtin_scenarios();
// The row of a file name (compared without its extension, exactly), null when none.
const BuiltinScenario* builtin_scenario_find(const char* file_name);

// Start-up: the records head emptied, the cloud exchange cleared.
void file_init();
// Rescans the file lists when they changed (nothing yet: they are rescanned on change).
void file_lists_refresh();
// Rebuilds every list from the two folders.
void scenario_list_scan();
// Links entries to their completion records and unlocks by the progression rule; with
// `announce`, a newly completed scenario's unlocks go out as news.
void scenario_list_link_records(bool announce);
// The name-sorted lists again.
void scenario_list_build_groups();
// Reports every completed group to the achievement service.
void scenario_groups_report_completion();
// Group lists 0 to 10 and category lists 0 to 4: heads, null out of range or empty.
ScenarioListEntry* scenario_list_group_head(int group);
ScenarioListEntry* scenario_list_sorted_head(int category);
// Name-sorted lists of finished scenarios (ungrouped or unlocked), landscapes, workspaces.
ScenarioListEntry* scenario_file_list_head();
ScenarioListEntry* landscape_list_head();
ScenarioListEntry* workspace_list_head();
// Every entry of the last scan.
int scenario_list_count();
ScenarioListEntry* scenario_list_entry(int n);
// The next entry of a group's or category's list (null at its end), and whether the
// entry's scenario has been completed.
ScenarioListEntry* scenario_list_entry_next(const ScenarioListEntry* entry);
bool scenario_list_entry_completed(const ScenarioListEntry* entry);
// Whether a saved park may be played: not when it was started from a locked built-in one.
bool scenario_is_enabled(const char* saved_park, int location);
// Case-insensitive order with runs of digits compared by value (park 9 before park 10).
int file_name_compare(const char* a, const char* b);
// Whether the name's extension (after its last ".") is exactly `extension`, any case.
bool file_has_extension(const char* name, const char* extension);
