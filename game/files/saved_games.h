#pragma once
// The saved-park list of the documents folder (1024 entries on an in-use and a free
// list) and the small file operations the screens offer on saved parks, scenarios and
// workspaces. A rename never replaces an existing file and refuses a new name whose
// safe form (file_names.h) differs from it. Main thread only.
#include <cstdint>

#include "game/files/park_file_info.h"
#include "game/files/saved_games_types.h"

void saved_games_list_clear();
// Tests: the list holds at most `limit` entries (1..SAVED_GAME_ENTRY_COUNT) from the next
// clear on; anything else puts the whole list back.
void saved_games_set_entry_limit_for_test(int limit);
// Adds the autosave, then every listed ".sv6" file, then sorts.
void saved_games_list_scan();
void saved_games_refresh();
// The list made again over calls, reading at most one file a call: the files whose reads
// are not kept (park_file_info.h) are read one a call, then the list is cleared and scanned
// (reading none). True once it is made; `begin` starts over from the folder's names.
bool saved_games_list_scan_step(bool begin);
SavedGameEntry* saved_games_head();
bool saved_games_has_free_entry();
// Fills the free list's first entry; a usable park moves to the head of the in-use list
// (null otherwise, or when no entry is free).
SavedGameEntry* saved_games_add(const char* file_name, int folder);
void saved_games_fill_entry(SavedGameEntry* entry);
void saved_games_sort();
int saved_games_count();

// "<name>.sv6" in the documents folder with a size above 0.
bool saved_game_exists(const char* name);
// Takes "<name>.sv6" off the list and deletes the file (listed or not).
void saved_games_remove_entry(const char* name);
// 0 when "<new>.sv6" exists, the new name is not safe or the rename fails; else 1 with
// the list refreshed.
int saved_game_rename(const char* old_name, const char* new_name);
bool scenario_file_exists(const char* name);
int scenario_file_rename(const char* old_name, const char* new_name);
bool scenario_file_delete(const char* name);
bool workspace_file_exists(const char* name);
int workspace_file_rename(const char* old_name, const char* new_name);
bool workspace_file_delete(const char* name);
