#pragma once
// What the editor's file screens share about the scenario, landscape and workspace entries
// they list: the entry at a row's place in its list, the name a row shows, and the name delete
// and rename act on.
//
// Delete and rename go to the entry's own file, never to a name made from what the row shows:
// "a.b.sc6" shows "a.b" and its own name is "a.b", while a name cut at the first "." would be
// "a", another file. Only files of the documents folder are offered them; the application's
// own files cannot be changed.

#include <cstddef>

struct ScenarioListEntry;

// The entry at `position` of scenario group list `group` (0..4, walked along the group links),
// or null when the list is shorter.
const ScenarioListEntry* editor_group_entry_at(int group, int position);
// The entry at `position` of the workspace list (name order), or null.
const ScenarioListEntry* editor_workspace_entry_at(int position);

// The entry's file name without its last extension (no extension: the whole name).
void editor_file_shown_name(const ScenarioListEntry& entry, char* out, size_t capacity);
// The entry's own name for delete and rename (its file name without ".<extension>"): false
// (and `out` empty) for a file outside the documents folder or of another extension.
bool editor_file_own_name(const ScenarioListEntry& entry, const char* extension, char* out, size_t capacity);
